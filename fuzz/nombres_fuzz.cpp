// Fuzzing of the number readers, through which every field, box and file
// number passes.
//
// The file reader: any text reads without fault to a finite number; blanks
// before it and anything after it that is no digit change nothing; the
// number's text reads back to the same number within its 15 significant
// digits; the 16-bit conversion keeps to the nearest whole number or refuses.
//
// The reader of what the user types takes a number or nothing: what it takes,
// the file reader reads the same (a decimal comma aside), and blanks around it
// change nothing.
//
// A field takes a typed number, then one of the units it declares ("°",
// "h.UT", "mn", "'"), then, where it takes them, a compass letter in either
// case (N or S for a latitude; O, W or E for a longitude), the letter giving
// the sign unless a sign is typed, which it must not contradict. Its value is
// that number's; it refuses exactly what does not read so or lies outside its
// range. So a number read alone reads the same with a unit written after it,
// and with a letter after that; and the case of the last letter typed changes
// nothing.
//
// A latitude or longitude field takes degrees and minutes too, read whole by
// the reader of such values: whole degrees read alone, then "° 30'", read
// half a degree further on their side; "° 61'" is refused.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/nombres.h"
#include "core/saisie_nombres.h"

namespace {

bool MemesBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool MemeLecture(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || MemesBits(*a, *b));
}

// The fields as the pages declare them: units, letters, whole numbers, a
// letter that only warns (page 3).
const std::vector<NombreAttendu>& Champs() {
    static const std::vector<NombreAttendu> champs = [] {
        std::vector<NombreAttendu> c = {AttenduLatitude(), AttenduLongitude(),
                                        AttenduAngle("la déclinaison gnomonique en degrés décimaux", "-28"),
                                        AttenduAnnee(), AttenduHeure()};
        NombreAttendu indicative = AttenduLatitude();
        indicative.lettreIndicative = true;
        c.push_back(indicative);
        c.push_back({"l'heure UT", "10", 0, 24, false, Lettres::Aucune, false, {"h.UT", "h.", "h"}});
        c.push_back({"les minutes", "30", 0, 60, false, Lettres::Aucune, false, {"mn", "'"}});
        c.push_back({"les secondes", "0", 0, 60, false, Lettres::Aucune, false, {"s.", "s"}});
        return c;
    }();
    return champs;
}

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The sign typed before the number: '+', '-' or 0.
char SigneTape(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && Blanc(t[i])) ++i;
    return i < t.size() && (t[i] == '+' || t[i] == '-') ? t[i] : 0;
}

char Basculee(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

bool Accepte(std::string_view texte, const NombreAttendu& a) { return RefusSaisie(texte, a).empty(); }

// A field's promise for a text: the reading and the refusal agree, and the
// value accepted lies in the range.
void VerifierChamp(const std::string& texte, const NombreAttendu& a, const std::optional<double>& tape) {
    const auto v = ValeurSaisie(texte, a);
    const bool accepte = Accepte(texte, a);
    if (accepte != (v && *v >= a.min && *v <= a.max && NombreSaisiUtilisable(*v) && (!a.entier || *v == std::floor(*v))))
        std::abort();
    if (!MemeLecture(ValeurSaisie(" " + texte + " ", a), v)) std::abort();

    // The case of the last letter: a unit's letters and a compass letter are
    // taken in either case.
    if (!texte.empty() && Basculee(texte.back()) != texte.back()) {
        std::string autre = texte;
        autre.back() = Basculee(autre.back());
        if (!MemeLecture(ValeurSaisie(autre, a), v) || Accepte(autre, a) != accepte) std::abort();
    }

    // A number read alone: the field reads it so, with each of its units after
    // it too, and with a compass letter after that.
    if (!tape) return;
    if (!MemeLecture(v, tape)) std::abort();
    if (a.sexagesimal && *tape == std::floor(*tape) && *tape >= a.min && *tape <= a.max) {
        const double demi = SigneTape(texte) == '-' ? *tape - 0.5 : *tape + 0.5;
        const auto lu = ValeurSaisie(texte + "° 30'", a);
        if (!lu || *lu != demi) std::abort();
        if (ValeurSaisie(texte + "° 61'", a)) std::abort();
    }
    std::vector<std::string> formes = {texte};
    for (const std::string& u : a.unites) {
        const std::string avecUnite = texte + u;
        if (!MemeLecture(ValeurSaisie(avecUnite, a), tape) || Accepte(avecUnite, a) != accepte) std::abort();
        formes.push_back(avecUnite);
    }
    if (a.lettres == Lettres::Aucune) return;
    const char signe = SigneTape(texte);
    const double x = *tape;
    const std::string positives = a.lettres == Lettres::NordSud ? "Nn" : "OoWw";
    const std::string negatives = a.lettres == Lettres::NordSud ? "Ss" : "Ee";
    for (const std::string& f : formes) {
        for (char l : positives + negatives) {
            const bool negative = negatives.find(l) != std::string::npos;
            // A typed sign against the letter is refused, unless the letter
            // only warns; zero has no side.
            const bool contraire = signe != 0 && (signe == '-') != negative && x != 0;
            const auto lu = ValeurSaisie(f + " " + l, a);
            if (contraire && !a.lettreIndicative) {
                if (lu) std::abort();
                continue;
            }
            const double attendu = signe == 0 && negative && x != 0 ? -x : x;
            if (!lu || *lu != attendu) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    const double v = LireNombre(texte);
    if (!std::isfinite(v)) std::abort();
    if (!MemesBits(LireNombre(" " + texte), v)) std::abort();
    if (!MemesBits(LireNombre(texte + "x"), v)) std::abort();

    const double relu = LireNombre(TexteNombre(v));
    if (!std::isfinite(relu) || std::fabs(relu - v) > 1e-14 * std::fabs(v)) std::abort();
    if (!MemesBits(LireNombre(TexteNombreSansBlanc(v)), relu)) std::abort();

    if (const auto entier = VersEntier16(v)) {
        if (std::fabs(*entier - v) > 0.5) std::abort();
    } else if (v >= -32768 && v <= 32767) {
        std::abort();
    }

    const auto tape = LireNombreTape(texte);
    const bool sansVirgule = texte.find(',') == std::string::npos;
    if (tape) {
        if (std::isfinite(*tape) && sansVirgule && !MemesBits(*tape, LireNombre(texte)) &&
            !(*tape == 0 && LireNombre(texte) == 0))
            std::abort();
        const auto entoure = LireNombreTape(" " + texte + " ");
        if (!entoure || !MemesBits(*entoure, *tape)) std::abort();
        if (LireNombreTape(texte + "x")) std::abort();
    }

    for (const NombreAttendu& a : Champs()) VerifierChamp(texte, a, tape);
    return 0;
}
