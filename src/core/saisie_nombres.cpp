/*
 * Reads and checks numbers typed in boxes. Lire splits off a trailing compass letter, reads
 * degrees and minutes or strips a unit, parses the number with a point or a comma, then applies
 * the letter's sign. RefusSaisie turns each failed reading, each out-of-range value and each
 * fraction where a whole number is expected into one message quoting the text; an empty message
 * means the text is accepted. NombreSaisi, NombreSaisiOuAbandon and DemanderNombre get that
 * message first and only then read the value again through ValeurSaisie, so they return a value
 * only for an accepted text. The Attendu functions give the description, example, bounds and
 * options of the usual fields.
 */
#include "core/saisie_nombres.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "core/erreurs.h"
#include "core/saisie_parties.h"
#include "platform/dialogues.h"

namespace {

// Only these four characters count as blanks; any other byte, a non-breaking space for one, is
// part of the text.
bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// Case changes are ASCII only: other bytes, such as those of a UTF-8 "°", pass unchanged, so such
// units compare byte for byte.
char Minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool Lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// W is taken as a compass letter here; SeparerLettre reads it as O.
bool LettreCompas(char c) {
    const char m = Majuscule(c);
    return m == 'N' || m == 'S' || m == 'E' || m == 'O' || m == 'W';
}

std::string_view SansBlancsAFin(std::string_view t) {
    while (!t.empty() && Blanc(t.back())) t.remove_suffix(1);
    return t;
}

// W has already become O when this runs, so OuestEst checks only O and E; with Lettres::Aucune no
// letter is admitted.
bool LettreAdmise(char l, Lettres lettres) {
    if (lettres == Lettres::NordSud) return l == 'N' || l == 'S';
    if (lettres == Lettres::OuestEst) return l == 'O' || l == 'E';
    return false;
}

// The sign typed before the number: '+', '-' or 0.
char SigneTape(std::string_view t) {
    // Only the first non-blank character is looked at.
    std::size_t i = 0;
    while (i < t.size() && Blanc(t[i])) ++i;
    return i < t.size() && (t[i] == '+' || t[i] == '-') ? t[i] : 0;
}

// Each outcome other than Nombre has its own refusal text in RefusSaisie.
enum class LectureDuNombre { Nombre, PasUnNombre, LettreRefusee, LettreContraire, PartieRefusee };

// After a number at the start of the text (blanks, sign, digits with a
// decimal point or comma), what follows when it holds no digit: a unit or a
// letter typed after the number ("14 h", "2026 E"). Empty otherwise.
std::string_view SuiteDuNombre(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && Blanc(t[i])) ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t chiffres = 0;
    while (i < t.size() && Chiffre(t[i])) ++i, ++chiffres;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        while (i < t.size() && Chiffre(t[i])) ++i, ++chiffres;
    }
    // With no digit there is no number for anything to follow: "abc" gives nothing, and
    // RefusSaisie then says the text is not a number.
    if (chiffres == 0) return {};
    std::string_view suite = SansBlancsAFin(t.substr(i));
    while (!suite.empty() && Blanc(suite.front())) suite.remove_prefix(1);
    // A tail holding a digit is not taken for a unit: "1x3" gives nothing here, so the whole text
    // is called not a number.
    for (char c : suite)
        if (Chiffre(c)) return {};
    return suite;
}

// The reading of a typed text; `tapee` gets its compass letter as typed, and
// `refus` the refusal of a part of an angle in degrees and minutes.
LectureDuNombre Lire(std::string_view t, const NombreAttendu& a, double& v, char& tapee, std::string* refus = nullptr) {
    char lettre = 0;
    tapee = 0;
    std::string_view nombre = t;
    // The letter is split off only for fields that expect one; elsewhere "10 E" stays whole and
    // fails as a number.
    if (a.lettres != Lettres::Aucune) {
        const LettreSaisie l = SeparerLettre(t);
        if (l.lettre) {
            lettre = l.lettre;
            tapee = l.tapee;
            nombre = l.nombre;
        }
    }
    // Declared at this level because nombre may end up viewing this string, and SigneTape still
    // reads nombre after the loop.
    std::string sansUnite;
    // When DecouperAngle does not accept the text, a sexagesimal field reads a plain decimal like
    // any other field.
    if (a.sexagesimal && DecouperAngle(nombre)) {
        // Degrees, minutes and seconds, read whole by their own reader; the
        // sign typed before the degrees is the angle's.
        const ValeurLue<double> angle = LireAngleEcrit(nombre, a);
        if (!angle) {
            if (refus) *refus = angle.refus;
            return LectureDuNombre::PartieRefusee;
        }
        v = *angle.valeur;
    } else {
        // Only the first unit whose removal changes the text is stripped: "10 °" becomes "10 ".
        for (const std::string& u : a.unites) {
            sansUnite = SansUnite(nombre, u);
            if (sansUnite != nombre) {
                nombre = sansUnite;
                break;
            }
        }
        const auto lu = LireNombreTape(nombre);
        if (!lu) return LectureDuNombre::PasUnNombre;
        v = *lu;
    }
    // Without a letter the number keeps its own sign.
    if (!lettre) return LectureDuNombre::Nombre;
    if (!LettreAdmise(lettre, a.lettres)) return LectureDuNombre::LettreRefusee;
    // South and east give negative values, matching AttenduLongitude, which counts longitudes
    // positive towards the west: "2.35 E" reads as -2.35.
    const bool negative = lettre == 'S' || lettre == 'E';
    // A typed sign wins over the letter: "-2.35 E" stays -2.35, and the letter is only checked
    // against that sign.
    if (const char signe = SigneTape(nombre)) {
        // "-0° O", as a rounded text may read, contradicts nothing.
        if ((signe == '-') != negative && v != 0 && !a.lettreIndicative) return LectureDuNombre::LettreContraire;
        return LectureDuNombre::Nombre;
    }
    // The test v != 0 keeps a plain 0 from becoming -0.
    if (negative && v != 0) v = -v;
    return LectureDuNombre::Nombre;
}

}  // namespace

// Any value other than NordSud, Aucune included, names the west and east letters.
std::string LettresDuChamp(Lettres lettres) {
    return lettres == Lettres::NordSud ? "N ou S" : "O (ou W) ou E";
}

std::string SansUnite(std::string_view texte, std::string_view unite) {
    // Matched from the end, blanks ignored on both sides: " 10  Km" and
    // "mm  (x)" end with " Km" and "mm (x)".
    std::size_t i = texte.size(), j = unite.size();
    // Set once a non-blank character of the unit has matched; a unit made only of blanks leaves
    // the text unchanged.
    bool lettre = false;
    while (j > 0) {
        if (Blanc(unite[j - 1])) {
            --j;
            continue;
        }
        while (i > 0 && Blanc(texte[i - 1])) --i;
        // Characters are compared with ASCII case ignored, so "10 KM" loses the unit "Km"; on the
        // first mismatch the text is returned whole.
        if (i == 0 || Minuscule(texte[i - 1]) != Minuscule(unite[j - 1])) return std::string(texte);
        --i;
        --j;
        lettre = true;
    }
    if (!lettre) return std::string(texte);
    // The blanks before the unit are kept, and LireNombreTape trims them; no blank is required
    // either, so "10km" also loses "Km".
    return std::string(texte.substr(0, i));
}

// Gives the bound as a refusal shows it, with a 0 before a leading point: .25 becomes "0.25" and
// -.5 becomes "-0.5".
std::string TexteBorne(double v) {
    std::string t = TexteNombreSansBlanc(v);
    if (!t.empty() && t[0] == '.') t.insert(0, "0");
    if (t.size() > 1 && t[0] == '-' && t[1] == '.') t.insert(1, "0");
    return t;
}

LettreSaisie SeparerLettre(std::string_view texte) {
    const std::string_view t = SansBlancsAFin(texte);
    const std::size_t n = t.size();
    // "(E)", as the program writes a plane's declination towards the east.
    if (n >= 3 && t[n - 1] == ')' && t[n - 3] == '(' && LettreCompas(t[n - 2])) {
        const char l = Majuscule(t[n - 2]);
        // W is read as O, while the letter as typed is kept for the messages.
        return {SansBlancsAFin(t.substr(0, n - 3)), l == 'W' ? 'O' : l, l};
    }
    // A single compass letter at the end, standing alone or after a non-letter: "10 E" and "10E"
    // are split, "10 Est" is not.
    if (n >= 1 && LettreCompas(t[n - 1]) && (n == 1 || !Lettre(t[n - 2]))) {
        const char l = Majuscule(t[n - 1]);
        return {SansBlancsAFin(t.substr(0, n - 1)), l == 'W' ? 'O' : l, l};
    }
    // Without a letter the text comes back as given, trailing blanks included.
    return {texte, 0, 0};
}

// Reads again without any message; after an empty RefusSaisie it always returns a value.
std::optional<double> ValeurSaisie(std::string_view texte, const NombreAttendu& a) {
    double v = 0;
    char lettre = 0;
    if (Lire(texte, a, v, lettre) != LectureDuNombre::Nombre) return std::nullopt;
    return v;
}

std::string CiteSaisie(std::string_view texte) {
    // Quotes at most 60 characters of the first line; "…" marks a cut line, or more non-blank text
    // on the lines after it.
    constexpr std::size_t kCaracteres = 60;
    std::size_t fin = texte.find_first_of("\r\n");
    bool coupe = fin != std::string_view::npos && texte.find_first_not_of(" \t\r\n", fin) != std::string_view::npos;
    std::string_view ligne = texte.substr(0, fin);
    // Counted in characters, a character being whole in UTF-8.
    std::size_t caracteres = 0, i = 0;
    for (; i < ligne.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) belong to the character before them and are not
        // counted.
        if ((static_cast<unsigned char>(ligne[i]) & 0xC0) == 0x80) continue;
        // Stops at the lead byte of the 61st character, so no character is cut in half.
        if (caracteres == kCaracteres) break;
        ++caracteres;
    }
    if (i < ligne.size()) {
        ligne = ligne.substr(0, i);
        coupe = true;
    }
    return "« " + std::string(ligne) + (coupe ? "… »" : " »");
}

std::optional<double> LireNombreTape(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && Blanc(t[i])) ++i;
    while (n > i && Blanc(t[n - 1])) --n;
    // Builds a normalised copy for from_chars, which accepts neither a '+', a comma nor blanks:
    // "+1,5e3" becomes "1.5e3" and reads 1500.
    std::string s;
    bool negatif = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';
    if (negatif) s += '-';
    std::size_t chiffres = 0;
    while (i < n && Chiffre(t[i])) { s += t[i++]; ++chiffres; }
    // Point and comma both act as the decimal separator; "5." and ",5" each hold a digit and are
    // read.
    if (i < n && (t[i] == '.' || t[i] == ',')) {
        s += '.';
        ++i;
        while (i < n && Chiffre(t[i])) { s += t[i++]; ++chiffres; }
    }
    // A sign or a separator alone, such as "-" or ".", is not a number.
    if (chiffres == 0) return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) s += t[i++];
        std::size_t exposant = 0;
        while (i < n && Chiffre(t[i])) { s += t[i++]; ++exposant; }
        // An "e" with no exponent digits, as in "1e" or "1e+", refuses the whole text.
        if (exposant == 0) return std::nullopt;
    }
    // Anything left after the number refuses it: letters, a second separator or blanks inside the
    // number.
    if (i != n) return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // On out of range from_chars leaves v unmodified, so the text decides the value: "1e400" gives
    // infinity and "1e-400" gives 0 with the typed sign.
    if (r.ec == std::errc::result_out_of_range) {
        // Too large: an infinity of its sign, which every range refuses; too
        // small to hold: zero.
        if (!TexteTropGrandPourUnDouble(s)) return negatif ? -0.0 : 0.0;
        return negatif ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

NombreAttendu AttenduLatitude() {
    return {"la latitude en degrés décimaux", "48.85", -90, 90, false, Lettres::NordSud, false, {"°"}, true};
}
NombreAttendu AttenduLongitude() {
    return {"la longitude en degrés décimaux, comptée positive vers l'ouest", "-2.35", -kLongitudeMax, kLongitudeMax,
            false, Lettres::OuestEst, false, {"°"}, true};
}
NombreAttendu AttenduAnnee() { return {"l'année", "2026", kAnneeSaisieMin, kAnneeSaisieMax, true}; }
NombreAttendu AttenduMois() { return {"le mois", "6", 1, 12, true}; }
NombreAttendu AttenduJour() { return {"le jour du mois", "21", 1, 31, true}; }
NombreAttendu AttenduHeure() { return {"l'heure en heures décimales", "12.5", 0, 24, false}; }
// Angles may be typed from -360 to 360, with or without "°", and take no compass letter.
NombreAttendu AttenduAngle(std::string quoi, std::string exemple) {
    return {std::move(quoi), std::move(exemple), -360, 360, false, Lettres::Aucune, false, {"°"}};
}

std::string RefusSaisie(std::string_view texte, const NombreAttendu& a) {
    const std::string cite = CiteSaisie(texte);
    const std::string tapez = " : tapez " + a.quoi;
    const std::string exemple = ", par exemple " + a.exemple;
    double v = 0;
    char lettre = 0;
    std::string refusPartie;
    // A refusal goes through the same reading as the value itself, so each outcome gets its own
    // message and an accepted reading falls through to the bound checks.
    switch (Lire(texte, a, v, lettre, &refusPartie)) {
        case LectureDuNombre::PasUnNombre: {
            // When the field expects letters, the letter is split off first: for a latitude, "10 h
            // N" is reported as « h » not fitting after the number.
            const std::string_view suite = SuiteDuNombre(SeparerLettre(texte).lettre && a.lettres != Lettres::Aucune
                                                             ? SeparerLettre(texte).nombre
                                                             : texte);
            if (!suite.empty())
                return cite + " : " + CiteSaisie(suite) + " ne convient pas après le nombre" + tapez + exemple;
            return cite + " n'est pas un nombre" + tapez + exemple;
        }
        case LectureDuNombre::LettreRefusee:
            // The letter quoted is the one as typed, so a refused W is named W and not O.
            return cite + " : la lettre " + std::string(1, lettre) + " ne convient pas, la lettre est " +
                   LettresDuChamp(a.lettres) + tapez + exemple;
        case LectureDuNombre::LettreContraire:
            return cite + " : la lettre " + std::string(1, lettre) + " contredit le signe tapé" + tapez + exemple;
        case LectureDuNombre::PartieRefusee:
            return cite + " : " + refusPartie;
        case LectureDuNombre::Nombre: break;
    }
    // A bound at or beyond kNombreSaisiLimite in size counts as no bound and is never named.
    const bool minPropre = a.min > -kNombreSaisiLimite, maxPropre = a.max < kNombreSaisiLimite;
    // The negated test also refuses a NaN; a value of 1e15 or more in size is refused even inside
    // the bounds.
    if (!(v >= a.min && v <= a.max) || !NombreSaisiUtilisable(v)) {
        // Only a bound of the quantity is named; beyond any quantity the
        // number is said too large.
        std::string limites;
        // After a "quoi" that ends with a clause of its own ("…, comptée
        // positive vers l'ouest"), the range is set apart by a comma.
        const std::string avant = a.quoi.find(", ") != std::string::npos ? "," : "";
        // With AttenduAngle, "400" fails the bounds and the message ends "entre -360 et 360, par
        // exemple …"; a side with no real bound gets the "trop grand" message instead.
        if (minPropre && maxPropre)
            limites = avant + " entre " + TexteBorne(a.min) + " et " + TexteBorne(a.max);
        else if (minPropre && v < a.min)
            limites = avant + " d'au moins " + TexteBorne(a.min);
        else if (maxPropre && v > a.max)
            limites = avant + " d'au plus " + TexteBorne(a.max);
        else
            return cite + " est un nombre trop grand" + tapez + exemple;
        return cite + " est hors des limites" + tapez + limites + exemple;
    }
    // This check runs only after the bounds: for a month, "6.5" passes the range and is then said
    // not to be a whole number.
    if (a.entier && v != std::floor(v)) return cite + " n'est pas un nombre entier" + tapez + exemple;
    return {};
}

// A refused text shows its message in a box, and no value is returned.
std::optional<double> NombreSaisi(Dialogues& ui, std::string_view texte, const NombreAttendu& a) {
    const std::string refus = RefusSaisie(texte, a);
    if (refus.empty()) return ValeurSaisie(texte, a);
    ui.MsgBox(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    return std::nullopt;
}

// Runs the same check, but a refused text abandons the action through ActionAbandonnee, which
// carries the message, the buttons and the title.
double NombreSaisiOuAbandon(std::string_view texte, const NombreAttendu& a) {
    const std::string refus = RefusSaisie(texte, a);
    if (!refus.empty()) throw ActionAbandonnee(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    return *ValeurSaisie(texte, a);
}

std::optional<double> DemanderNombre(Dialogues& ui, const std::string& prompt, const std::string& titre,
                                     const std::string& defaut, const NombreAttendu& a) {
    std::string proposee = defaut;
    // Keeps asking until the answer is accepted or left blank; each refused answer shows its
    // message before the box opens again.
    for (;;) {
        ui.Attente(&a);
        const std::string r = ui.InputBox(prompt, titre, proposee);
        // Blanks alone are an emptied field, as far as the user can see.
        if (r.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
        if (const auto v = NombreSaisi(ui, r, a)) return v;
        // Asked again with the refused text, so that the user can mend it.
        proposee = r;
    }
}
