#include "core/sexagesimal.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/etat.h"
#include "core/nombres.h"

namespace {

// Seconds with tenths in precise mode, in the regional form; under 10 s
// padded to two digits with `bourre` (a blank, or a 0).
std::string SecondesPrecises(double v, char bourre) {
    const std::string t = TexteNombreRegional(v == std::floor(v) ? v : Arrondi(v, 1));
    if (std::fabs(v) < 1) return "0" + t;
    if (std::fabs(v) < 10) return bourre + t;
    return t;
}

// A part text, from the value kept for it.
std::string TexteDeLaPartie(const TexteDiffere::Valeurs& v) { return TexteNombre(v[0]); }

// Which of the three texts to build: a caller of one form does not pay for
// the other two.
enum Forme : unsigned { FormeT1 = 1, FormeT2 = 2, FormeT3 = 4, Toutes = 7 };

// The number text without its leading blank. The parts are whole numbers:
// their digits are written directly (the number text writes them so).
void AjouterSansBlanc(std::string& t, double v) {
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
        if (v < 0) t += '-';
        char chiffres[24];
        const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, static_cast<long long>(std::fabs(v))).ptr;
        t.append(chiffres, fin);
        return;
    }
    const std::string n = TexteNombre(v);
    t.append(n, !n.empty() && n[0] == ' ' ? 1 : 0);
}

// A seconds (or minutes) value as two characters, appended: "00", " 7", "42";
// a single digit padded with `bourre` (a blank, or a 0: "07").
void AjouterDeuxCaracteres(std::string& t, double s, bool zeroDouble, char bourre = ' ') {
    if (s == 0 && zeroDouble) {
        t += "00";
        return;
    }
    if (s >= 0 && s < 10 && s == std::trunc(s)) {
        t += bourre;
        t += static_cast<char>('0' + static_cast<int>(s));
        return;
    }
    const std::size_t debut = t.size();
    AjouterSansBlanc(t, s);
    if (t.size() - debut < 2) t.insert(debut, 1, ' ');
}

TextesSexa Construire(double x, const std::string& u1, std::string& u2, const std::string& u3, bool precis,
                      unsigned formes, ChiffresSecondes chiffres = ChiffresSecondes::Blanc) {
    const char bourre = chiffres == ChiffresSecondes::Zero ? '0' : ' ';
    const bool degres = u1 == "° ";
    const char* signe = x < 0 ? " -" : "  ";
    double a = std::fabs(x) + 0.01 / 3600;
    double D = Fix(a);
    double f = a - D;

    double m = ArrondiPair(60 * f);
    double d = D;
    if (m == 60) { m = 0; d += 1; }
    if (degres && d == 360) d = 0;

    double mt = Fix(60 * f);
    double s = Fix(3600 * f - 60 * mt + 0.5);

    TextesSexa r;
    r.SexaDeg.Differer(TexteDeLaPartie, {d});
    r.SexaMin.Differer(TexteDeLaPartie, {m});
    r.SexaSec.Differer(TexteDeLaPartie, {s});

    if (s >= 60) { s = 0; mt += 1; }
    if (mt >= 60) { mt = 0; D += 1; }
    if (degres && D == 360) D = 0;

    // The short forms fit in a text's own storage: no reservation, which
    // would take memory from the heap at every conversion.
    if (formes & FormeT1) {
        r.t1 = signe;
        AjouterSansBlanc(r.t1, d);
        r.t1 += u1;
        AjouterDeuxCaracteres(r.t1, m, false);
        r.t1 += u2;
    }
    std::string secondes;
    if (formes & (FormeT2 | FormeT3)) AjouterDeuxCaracteres(secondes, s, true, bourre);
    // t2 is made of the values and the unit as they are here; t3 repeats it
    // when the value holds whole units.
    std::string t2;
    if (formes & (FormeT2 | FormeT3)) {
        t2.reserve(48);
        t2 = signe;
        AjouterSansBlanc(t2, D);
        t2 += u1;
        AjouterSansBlanc(t2, mt);
        t2 += u2;
        t2 += secondes;
        t2 += u3;
    }

    if (u2 == "m ") u2 = "mn ";
    if (formes & FormeT3) {
        std::string sec = secondes;
        if (precis) {
            // Tenths of a second: rounded first, then carried into the minutes
            // and the hours, so that the text shows one instant (14 min 59.97 s
            // is 15 min 0 s, never 15 min and a negative second).
            const double dixiemes = ArrondiPair(10 * (3600 * f + 0.05));
            mt = Fix(dixiemes / 600);
            D = Fix(a) + Fix(mt / 60);
            mt -= 60 * Fix(mt / 60);
            sec = SecondesPrecises((dixiemes - 600 * mt) / 10, bourre);
        }
        if (D != 0) {
            r.t3 = t2;
        } else {
            r.t3 = x < 0 ? " -" : " +";
            AjouterSansBlanc(r.t3, mt);
            r.t3 += u2;
            r.t3 += sec;
            r.t3 += u3;
        }
    }
    if (formes & FormeT2) r.t2 = std::move(t2);
    return r;
}

}  // namespace

TextesSexa Sexagesimal(double x, const std::string& u1, std::string& u2, const std::string& u3, bool precis) {
    return Construire(x, u1, u2, u3, precis, Toutes);
}

namespace {

const std::string UniteHeures = "h ", UniteSecondes = "s ", UniteDegres = "° ", UniteSecondesArc = "'' ";

TextesSexa Heures(double x, bool precis, unsigned formes, ChiffresSecondes chiffres = ChiffresSecondes::Blanc) {
    std::string u2 = "m ";
    return Construire(x, UniteHeures, u2, UniteSecondes, precis, formes, chiffres);
}

TextesSexa Degres(double x, unsigned formes) {
    std::string u2 = "' ";
    return Construire(x, UniteDegres, u2, UniteSecondesArc, false, formes);
}

// The part texts left in the state, and the text asked for.
std::string Garder(Etat& e, TextesSexa&& r, std::string TextesSexa::*texte) {
    e.noyau.SexaDeg = std::move(r.SexaDeg);
    e.noyau.SexaMin = std::move(r.SexaMin);
    e.noyau.SexaSec = std::move(r.SexaSec);
    return std::move(r.*texte);
}

}  // namespace

std::string SexaHm(double x) { return std::move(Heures(x, false, FormeT1).t1); }
std::string SexaHms(double x) { return std::move(Heures(x, false, FormeT2).t2); }
std::string SexaMnS(double x, bool precis) { return std::move(Heures(x, precis, FormeT3).t3); }
std::string SexaDm(double x) { return std::move(Degres(x, FormeT1).t1); }
std::string SexaDms(double x) { return std::move(Degres(x, FormeT2).t2); }

std::string SexaHm(Etat& e, double x) { return Garder(e, Heures(x, false, FormeT1), &TextesSexa::t1); }
std::string SexaHms(Etat& e, double x, ChiffresSecondes chiffres) {
    return Garder(e, Heures(x, false, FormeT2, chiffres), &TextesSexa::t2);
}
std::string SexaMnS(Etat& e, double x, ChiffresSecondes chiffres) {
    return Garder(e, Heures(x, e.noyau.ModePrecis != 0, FormeT3, chiffres), &TextesSexa::t3);
}
std::string SexaDm(Etat& e, double x) { return Garder(e, Degres(x, FormeT1), &TextesSexa::t1); }
std::string SexaDms(Etat& e, double x) { return Garder(e, Degres(x, FormeT2), &TextesSexa::t2); }
