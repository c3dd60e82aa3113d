#include "core/sexagesimal.h"

#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"

namespace {

// A seconds (or minutes) value as two characters: "00", " 7", "42".
std::string DeuxCaracteres(double s, bool zeroDouble) {
    if (s == 0 && zeroDouble) return "00";
    std::string t = TexteNombreSansBlanc(s);
    return t.size() < 2 ? " " + t : t;
}

// Seconds with tenths in precise mode, in the regional form.
std::string SecondesPrecises(double v) {
    const std::string t = TexteNombreRegional(v == std::floor(v) ? v : Arrondi(v, 1));
    if (std::fabs(v) < 1) return "0" + t;
    if (std::fabs(v) < 10) return " " + t;
    return t;
}

// A part text, from the value kept for it.
std::string TexteDeLaPartie(const TexteDiffere::Valeurs& v) { return TexteNombre(v[0]); }

}  // namespace

TextesSexa Sexagesimal(double x, const std::string& u1, std::string& u2, const std::string& u3, bool precis) {
    const bool degres = u1 == "° ";
    std::string signe = x < 0 ? " -" : "  ";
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

    r.t1 = signe + TexteNombreSansBlanc(d) + u1 + DeuxCaracteres(m, false) + u2;
    const std::string secondes = DeuxCaracteres(s, true);
    r.t2 = signe + TexteNombreSansBlanc(D) + u1 + TexteNombreSansBlanc(mt) + u2 + secondes + u3;

    if (u2 == "m ") u2 = "mn ";
    std::string sec = secondes;
    if (precis) {
        // Tenths of a second: rounded first, then carried into the minutes
        // and the hours, so that the text shows one instant (14 min 59.97 s
        // is 15 min 0 s, never 15 min and a negative second).
        const double dixiemes = ArrondiPair(10 * (3600 * f + 0.05));
        mt = Fix(dixiemes / 600);
        D = Fix(a) + Fix(mt / 60);
        mt -= 60 * Fix(mt / 60);
        sec = SecondesPrecises((dixiemes - 600 * mt) / 10);
    }
    if (D != 0) {
        r.t3 = r.t2;
    } else {
        std::string signe3 = signe == "  " ? " +" : signe;
        r.t3 = signe3 + TexteNombreSansBlanc(mt) + u2 + sec + u3;
    }
    return r;
}

namespace {

TextesSexa Heures(double x, bool precis) {
    std::string u2 = "m ";
    return Sexagesimal(x, "h ", u2, "s ", precis);
}

TextesSexa Degres(double x) {
    std::string u2 = "' ";
    return Sexagesimal(x, "° ", u2, "'' ");
}

const TextesSexa& Garder(Etat& e, const TextesSexa& r) {
    e.noyau.SexaDeg = r.SexaDeg;
    e.noyau.SexaMin = r.SexaMin;
    e.noyau.SexaSec = r.SexaSec;
    return r;
}

}  // namespace

std::string SexaHm(double x) { return Heures(x, false).t1; }
std::string SexaHms(double x) { return Heures(x, false).t2; }
std::string SexaMnS(double x, bool precis) { return Heures(x, precis).t3; }
std::string SexaDm(double x) { return Degres(x).t1; }
std::string SexaDms(double x) { return Degres(x).t2; }

std::string SexaHm(Etat& e, double x) { return Garder(e, Heures(x, false)).t1; }
std::string SexaHms(Etat& e, double x) { return Garder(e, Heures(x, false)).t2; }
std::string SexaMnS(Etat& e, double x) { return Garder(e, Heures(x, e.noyau.ModePrecis != 0)).t3; }
std::string SexaDm(Etat& e, double x) { return Garder(e, Degres(x)).t1; }
std::string SexaDms(Etat& e, double x) { return Garder(e, Degres(x)).t2; }
