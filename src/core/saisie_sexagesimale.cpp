// The values of core/saisie_parties.h made of numbers alone (one field, the
// parts in degrees or hours, minutes and seconds, an angle): they need
// neither the calendar nor the state, so that the number reader, which reads
// an angle in degrees and minutes through them, stands with them alone.
#include "core/saisie_parties.h"

#include <cmath>
#include <optional>

#include "core/nombres.h"

namespace {

bool PartieVide(std::string_view t) { return t.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// An empty text, or one holding only a unit the field takes ("   ' " as the
// program writes a town's missing minutes).
bool SansNombre(std::string_view t, const NombreAttendu& a) {
    if (PartieVide(t)) return true;
    for (const std::string& u : a.unites)
        if (PartieVide(SansUnite(t, u))) return true;
    return false;
}

// One part: its value, or false with its refusal (quoting the text without
// the blanks around it, as the user sees it).
bool LirePartie(std::string_view texte, const NombreAttendu& a, bool videZero, double& v, std::string& refus) {
    const std::string_view t = SansBlancsDePartie(texte);
    if (videZero && SansNombre(t, a)) {
        v = 0;
        return true;
    }
    refus = RefusSaisie(t, a);
    if (!refus.empty()) return false;
    v = *ValeurSaisie(t, a);
    return true;
}

bool SansFraction(double v) { return v == std::floor(v); }

std::string RefusFraction(std::string_view texte, const NombreAttendu& a, const std::string& suivantes) {
    return CiteSaisie(SansBlancsDePartie(texte)) + " n'est pas un nombre entier : tapez " + a.quoi +
           " en nombre entier quand " + suivantes + " sont données, par exemple " + a.exemple;
}

// The sign typed before a number, after the blanks the number reader skips
// (a line break too): '+', '-' or 0.
char SigneAvantPartie(std::string_view t) {
    const std::size_t i = t.find_first_not_of(" \t\r\n");
    return i != std::string_view::npos && (t[i] == '+' || t[i] == '-') ? t[i] : 0;
}

}  // namespace

// ---- One number field ---------------------------------------------------

ValeurLue<double> LireChampNombre(std::string_view texte, const NombreAttendu& a, bool videZero) {
    ValeurLue<double> r;
    double v = 0;
    if (!LirePartie(texte, a, videZero, v, r.refus)) {
        r.partie = 0;
        return r;
    }
    r.valeur = v;
    return r;
}

// ---- Parts in degrees or hours, minutes and seconds ----------------------

bool LireSexagesimal(std::string_view premiere, std::string_view minutes, std::string_view secondes,
                     const NombreAttendu& a1, const NombreAttendu& am, const NombreAttendu& as, double v[3],
                     ValeurLue<double>& r) {
    const std::string_view textes[3] = {premiere, minutes, secondes};
    const NombreAttendu* attendus[3] = {&a1, &am, &as};
    const int parties = as.quoi.empty() ? 2 : 3;
    v[2] = 0;
    for (int k = 0; k < parties; ++k) {
        if (!LirePartie(textes[k], *attendus[k], true, v[k], r.refus)) {
            r.partie = k;
            return false;
        }
    }
    for (int k = 0; k < 2; ++k) {
        const bool suivantes = k == 0 ? v[1] != 0 || v[2] != 0 : v[2] != 0;
        if (suivantes && !SansFraction(v[k])) {
            r.refus = RefusFraction(textes[k], *attendus[k], k == 0 && v[1] != 0 ? "les minutes" : "les secondes");
            r.partie = k;
            return false;
        }
    }
    return true;
}

// ---- An angle in degrees, minutes and seconds ---------------------------

LettreSaisie LettreDuChamp(std::string_view texte, Lettres lettres) {
    const std::string_view t = SansBlancsDePartie(texte);
    if (t.size() != 1) return {texte, 0, 0};
    const LettreSaisie l = SeparerLettre(t);
    const bool admise = lettres == Lettres::NordSud   ? l.lettre == 'N' || l.lettre == 'S'
                        : lettres == Lettres::OuestEst ? l.lettre == 'O' || l.lettre == 'E'
                                                       : false;
    return admise ? LettreSaisie{{}, l.lettre, l.tapee} : LettreSaisie{texte, 0, 0};
}

std::string RefusLettreDuChamp(std::string_view texte, Lettres lettres, const std::string& quoi,
                               const std::string& exemple) {
    if (LettreDuChamp(texte, lettres).lettre) return {};
    const std::string_view t = SansBlancsDePartie(texte);
    const LettreSaisie autre = t.size() == 1 ? SeparerLettre(t) : LettreSaisie{};
    const std::string lettre = autre.lettre ? " : la lettre " + std::string(1, autre.tapee) : "";
    return CiteSaisie(t) + lettre + " ne convient pas, la lettre est " + LettresDuChamp(lettres) + " : tapez " +
           quoi + ", par exemple " + exemple;
}

ValeurLue<double> LireAngleParties(std::string_view degres, std::string_view minutes, std::string_view secondes,
                                   std::string_view lettre, const AttenduAngleParties& a) {
    ValeurLue<double> r;
    double v[3];
    if (!LireSexagesimal(degres, minutes, secondes, a.degres, a.minutes, a.secondes, v, r)) return r;
    const double grandeur = Decimaliser(std::fabs(v[0]), v[1], v[2]);
    const char signe = SigneAvantPartie(degres);
    bool negatif = signe == '-';
    if (const LettreSaisie l = LettreDuChamp(lettre, a.lettres); l.lettre) {
        const bool sud = l.lettre == 'S' || l.lettre == 'E';
        if (signe && (signe == '-') != sud && grandeur != 0) {
            r.refus = CiteSaisie(SansBlancsDePartie(degres)) + " : la lettre " + std::string(1, l.tapee) +
                      " contredit le signe tapé : tapez " + a.degres.quoi + ", par exemple " + a.degres.exemple;
            r.partie = 0;
            return r;
        }
        negatif = sud;
    }
    r.valeur = negatif ? -grandeur : grandeur;
    return r;
}

// ---- An angle in degrees, minutes and seconds in one text ---------------

namespace {

// The marks after the minutes and the seconds, as typed or as the program
// writes them; a seconds mark made of two minute marks comes first.
constexpr std::string_view kMarquesSecondes[] = {"''", "\xE2\x80\xB2\xE2\x80\xB2", "\xE2\x80\x99\xE2\x80\x99", "\"",
                                                 "\xE2\x80\xB3"};
constexpr std::string_view kMarquesMinutes[] = {"'", "\xE2\x80\xB2", "\xE2\x80\x99"};
constexpr std::string_view kDegre = "\xC2\xB0";

// The text without the blanks the number reader skips around a number (a
// line break too), so that a part of blanks alone is no part.
std::string_view SansBlancsNiSauts(std::string_view t) {
    const std::size_t debut = t.find_first_not_of(" \t\r\n");
    if (debut == std::string_view::npos) return {};
    return t.substr(debut, t.find_last_not_of(" \t\r\n") - debut + 1);
}

// The length of the mark of `marques` that `t` holds at `i`, 0 for none.
template <std::size_t N>
std::size_t MarqueA(std::string_view t, std::size_t i, const std::string_view (&marques)[N]) {
    for (std::string_view m : marques)
        if (t.substr(i, m.size()) == m) return m.size();
    return 0;
}

}  // namespace

std::optional<PartiesAngle> DecouperAngle(std::string_view texte) {
    const std::string_view t = SansBlancsNiSauts(texte);
    const std::size_t degre = t.find(kDegre);
    if (degre == std::string_view::npos) return std::nullopt;
    PartiesAngle p;
    p.degres = std::string(SansBlancsNiSauts(t.substr(0, degre)));
    std::string_view reste = SansBlancsNiSauts(t.substr(degre + kDegre.size()));
    if (p.degres.empty() || reste.empty()) return std::nullopt;
    // Each part up to its mark, in order: the minutes, then the seconds; a
    // last part without its mark is the one that comes next.
    int suivante = 1;  // 1 the minutes, 2 the seconds, 3 none
    const auto prendre = [&](int partie, std::string_view nombre) {
        nombre = SansBlancsNiSauts(nombre);
        if (partie < suivante || partie > 2 || nombre.empty()) return false;
        (partie == 1 ? p.minutes : p.secondes) = std::string(nombre);
        suivante = partie + 1;
        return true;
    };
    std::size_t debut = 0, i = 0;
    while (i < reste.size()) {
        std::size_t longueur = MarqueA(reste, i, kMarquesSecondes);
        const int partie = longueur ? 2 : (longueur = MarqueA(reste, i, kMarquesMinutes)) ? 1 : 0;
        if (!partie) {
            ++i;
            continue;
        }
        if (!prendre(partie, reste.substr(debut, i - debut))) return std::nullopt;
        i += longueur;
        debut = i;
    }
    if (!SansBlancsNiSauts(reste.substr(debut)).empty() && !prendre(suivante, reste.substr(debut)))
        return std::nullopt;
    return p;
}

ValeurLue<double> LireAngleEcrit(std::string_view texte, const NombreAttendu& a) {
    const std::optional<PartiesAngle> p = DecouperAngle(texte);
    if (!p) return {};
    AttenduAngleParties parties;
    parties.degres = {"les degrés", a.lettres == Lettres::OuestEst ? "2" : "48", a.min, a.max};
    parties.minutes = {"les minutes d'angle", "51", 0, 60};
    parties.secondes = {"les secondes d'angle", "24", 0, 60};
    return LireAngleParties(p->degres, p->minutes, p->secondes, "", parties);
}
