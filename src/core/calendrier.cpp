/*
 * Converts calendar dates to Julian days and back, and builds the instant's date texts. Calculer
 * does the date-to-day arithmetic; CalculerDate keeps its result and the weekday for the last date
 * asked, per thread, so JourJulien, which writes the instant's Julian day, century powers and
 * calendar name, redoes it only when the date changes. The date and hour texts are registered as
 * deferred texts built from five numbers, made only when read. DateDuJourEntier goes the other way
 * for DateDuJourJulien and JourJulien_Inverse, and JourDuCalendrier checks a date by a round trip
 * through both directions.
 */
#include "core/calendrier.h"

#include <array>
#include <bit>
#include <cmath>

#include "core/compteurs.h"
#include "core/etat.h"
#include "core/explications.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"

namespace {

// Two letters of the day k (0 Monday to 6 Sunday) and a point. A day number
// that is not 0 to 6 (a fractional date, or the rounding left by a year very far
// from 2000) is brought back into the week; a day that is not a number (a year
// so far that its Julian day overflows) has no letters, only the point.
const std::string& JourSemaine(double k) {
    // The eighth entry, a lone point, serves a day number that is not finite.
    static const std::string jours[8] = {"Lu.", "Ma.", "Me.", "Je.", "Ve.", "Sa.", "Di.", "."};
    if (!std::isfinite(k)) return jours[7];
    // fmod keeps the sign of its argument, so -1 gives -1, which is shifted to 6, Sunday.
    double n = std::fmod(ArrondiPair(k), 7);
    if (n < 0) n += 7;
    return jours[static_cast<int>(n)];
}

std::string DateCourte(double Jo, double Mo, double An) {
    // No padding: 1 January 2000 gives "1.1.2000".
    return TexteNombreSansBlanc(Jo) + "." + TexteNombreSansBlanc(Mo) + "." + TexteNombreSansBlanc(An);
}

struct Calcul {
    double Dx, J1, M1, A1, Xju, Yju, Jj0;
    bool gregorien;
};

Calcul Calculer(double An, double Mo, double Jo) {
    Calcul c{};
    // Dx packs the date as yyyymmdd for comparison: 5 October 1582 gives 15821005, the first date
    // treated as Gregorian.
    c.Dx = 100 * Mo + Jo + 10000 * An;
    c.J1 = Jo;
    c.M1 = Mo;
    c.A1 = An;
    // January and February count as months 13 and 14 of the year before, so the leap day falls at
    // the end of the counted year.
    if (Mo < 3) {
        c.A1 = An - 1;
        c.M1 = Mo + 12;
    }
    c.gregorien = c.Dx >= 15821005;
    // For A1 = 1999, Yju = 19 and Xju = 2 - 19 + 4 = -13; in the Julian case Xju and Yju stay 0
    // from the zeroed Calcul.
    if (c.gregorien) {
        c.Yju = Int(c.A1 / 100);
        c.Xju = 2 - c.Yju + Int(c.Yju / 4);
    }
    // For 1 January 2000: A1 = 1999, M1 = 13, Int(730134.75) = 730134, Int(428.414) = 428, plus 1,
    // -13 and 1720994.5 gives 2451544.5, midnight of that day.
    c.Jj0 = Int(365.25 * c.A1) + Int(30.601 * (c.M1 + 1)) + Jo + c.Xju + 1720994.5;
    return c;
}

// The texts of the instant, built when first read from the numbers kept for
// them: day, month, year, hour and day of the week (Valeurs 0 to 4).
std::string DateDeLInstant(const TexteDiffere::Valeurs& v) {
    // Values 0 to 2 hold day, month and year, 3 the hour, 4 the weekday number.
    return JourSemaine(v[4]) + DateCourte(v[0], v[1], v[2]);
}

TextesSexa HeureDeLInstant(const TexteDiffere::Valeurs& v) {
    std::string u2 = "m ";
    return Sexagesimal(v[3], "h ", u2, "s ");
}

std::string DateTexteDe(const TexteDiffere::Valeurs& v) {
    std::string t = " " + DateDeLInstant(v);
    // A leading blank, then Cadrer_Droite to 15 places.
    Cadrer_Droite(t, 15);
    return t;
}
std::string DatDe(const TexteDiffere::Valeurs& v) { return DateDeLInstant(v) + HeureDeLInstant(v).t2; }
std::string DatHmDe(const TexteDiffere::Valeurs& v) { return DateDeLInstant(v) + HeureDeLInstant(v).t1; }
std::string SexaDegDe(const TexteDiffere::Valeurs& v) { return HeureDeLInstant(v).SexaDeg.str(); }
std::string SexaMinDe(const TexteDiffere::Valeurs& v) { return HeureDeLInstant(v).SexaMin.str(); }
std::string SexaSecDe(const TexteDiffere::Valeurs& v) { return HeureDeLInstant(v).SexaSec.str(); }

}  // namespace

double JourJulienDeLaDate(double An, double Mo, double Jo, double He) {
    // He / 24 adds the fraction of the day: noon adds 0.5.
    return Calculer(An, Mo, Jo).Jj0 + He / 24;
}

namespace {

// The calendar of the last date asked, its day of the week: consecutive calls
// mostly share the date and change the hour only. Dates compared bit for bit.
struct DateMemorisee {
    // Bit patterns rather than values: -0.0 and 0.0 count as different dates, and a NaN date still
    // matches itself.
    std::array<unsigned long long, 3> date{};
    bool valide = false;
    Calcul c{};
    double S2 = 0;
    const std::string* Js = nullptr;
};

const DateMemorisee& CalculerDate(double An, double Mo, double Jo) {
    // thread_local: each thread keeps its own last date and its calendar.
    thread_local DateMemorisee m;
    const std::array<unsigned long long, 3> date{std::bit_cast<unsigned long long>(An),
                                                 std::bit_cast<unsigned long long>(Mo),
                                                 std::bit_cast<unsigned long long>(Jo)};
    if (!m.valide || date != m.date) {
        m.c = Calculer(An, Mo, Jo);
        // S1 is the whole day number and its remainder by 7 is 0 on Monday: 2451545 - 350220 x 7 =
        // 5, Saturday, for 1 January 2000.
        const double S1 = m.c.Jj0 + 0.5;
        m.S2 = S1 - Int(S1 / 7) * 7;
        // JourSemaine returns an entry of its static array, so the pointer kept here outlives this
        // call.
        m.Js = &JourSemaine(m.S2);
        m.date = date;
        m.valide = true;
    }
    return m;
}

}  // namespace

void JourJulien(Etat& e) {
    EtatInstant& i = e.instant;
    const DateMemorisee& m = CalculerDate(i.An, i.Mo, i.Jo);
    const Calcul& c = m.c;
    static const std::string gregorien = "Grégorien", julien = "Julien";
    i.Calendrier = c.gregorien ? gregorien : julien;

    const double S2 = m.S2;
    i.Js = *m.Js;

    // The date and hour texts, and the part texts of the hour's conversion,
    // are made only if something reads them: most callers want the Sun alone.
    const TexteDiffere::Valeurs v{i.Jo, i.Mo, i.An, i.He, S2};
    i.DateTexte.Differer(DateTexteDe, v);
    i.DateAlignee.Differer(DateTexteDe, v);
    i.Dat.Differer(DatDe, v);
    i.DatHm.Differer(DatHmDe, v);
    e.noyau.SexaDeg.Differer(SexaDegDe, v);
    e.noyau.SexaMin.Differer(SexaMinDe, v);
    e.noyau.SexaSec.Differer(SexaSecDe, v);

    // Julian centuries from day 2451545: 1 January 2000 at 12 h UT gives (2451544.5 - 2451545 +
    // 0.5) / 36525 = 0.
    i.T1 = ((c.Jj0 - 2451545) + i.He / 24) / 36525;
    i.T2 = i.T1 * i.T1;
    i.T3 = i.T2 * i.T1;
    i.T4 = i.T3 * i.T1;
    i.Jj = c.Jj0 + i.He / 24;

    // The report text is replaced, not appended to, starting with two line breaks.
    if (ExemplesChiffres(e)) {
        std::string& r = e.rapport.TexteRapport;
        r = CrLf + CrLf;
        LigneExplication(r, " Procédure JourJulien ");
        r += " Données : Jour, mois, An, heure UT. Renvoyé : jour julien, compté de midi à midi." + CrLf;
        LigneExplication(r, DonneeDeLInstant(e));
        LigneExplication(r, " Lieu  pour les exemples chiffrés suivants : " + e.lieu.Lieu);
        LigneExplication(r, " Longitude : " + SexaDms(e, e.lieu.Lg) + " Latitude : " + SexaDms(e, e.lieu.Phi));
        LignesDuLieuEtDuPlan(e, r);
        LigneExplication(r, " Dx forme numérique de la date pouvant être comparée pour détermine le calendrier la contenant " +
                     TexteNombre(c.Dx));
        LigneExplication(r, " Dat1 forme de la date pour affichages " + DateCourte(i.Jo, i.Mo, i.An));
        LigneExplication(r, " Jour, mois, An, mis en J1, M1, A1 modifié avant le 1er mars.");
        LigneExplication(r, " Obtenu :" + std::string(" J1 = ") + TexteNombre(c.J1) + Tab + " M1= " + TexteNombre(c.M1) + Tab +
                     " A1= " + TexteNombre(c.A1));
        LigneExplication(r, " Xju , Yju correctif si la date est Grégorienne " + std::string(" Yju = ") + TexteNombre(c.Yju) +
                     Tab + " Xju = " + TexteNombre(c.Xju));
        LigneExplication(r, " Si la date est antérieure au 05 /10 / 1582 le calendrier est Julien, il y a saut de lignes, Xju = 0 ");
        LigneExplication(r, " Formule de calcul du jour julien à zéro heure : Jj = Int(365.25 * A1) + Int(30.601 * (M1 + 1)) + Jo "
                 "+ Xju + 1720994.5");
        LigneExplication(r, " A zéro heure UT , jour julien Jj = " + TexteNombre(c.Jj0));
        LigneExplication(r, " Jours de la semaine, Lundi étant le jour zéro : " + std::string(" Semaine = LuMaMeJeVeSaDi "));
        LigneExplication(r, " Calculer le numéro du jour de la semaine : S2 = S1 - Int(S1 / 7) * 7 avec S1 = Jj + 0.5, S2 = " +
                     TexteNombre(S2));
        LigneExplication(r, " Trouver l'abréviation du jour de la semaine : Js = Mid(Semaine, S2 * 2 + 1, 2) + \".\" , Js = " +
                     i.Js);
        LigneExplication(r, " Trouver une forme de la date à afficher : Dat = Js + Dat1 + SexaHms(He), dat = " + i.Dat);
        LigneExplication(r, " Calculer T1 temps en siècle julien (36525 jours), origine 2000 ( 01 janvier à 12 h UT) et ses "
                 "puissancesT1, T2, E3, T4, T5");
        LigneExplication(r, " Formule T1 = T1 = (Jj - 2451545) + He / 24, T1 = " + TexteNombre(i.T1));
        LigneExplication(r, " T2 = " + TexteNombre(i.T2) + " T3 = " + TexteNombre(i.T3) + " T4 = " + TexteNombre(i.T4));
        LigneExplication(r, " Débutant à midi, jour julien Jj = " + TexteNombre(c.Jj0 + 0.5));
        LigneExplication(r, " A l'heure He, (" + SexaHms(e, i.He) + ") le jour julien Jj est = " + TexteNombre(i.Jj));
        r += CrLf;
    }
    CompterAppel(e, Compteur::JourJulien, "Jour Julien");
}

namespace {

struct JourMoisAn {
    double Jo, Mo, An;
};

// The date of the day that begins at the Julian day Z - 0.5 (Z whole): Julian
// calendar before the day 2299161 (1582 October 15), Gregorian from it.
JourMoisAn DateDuJourEntier(double Z) {
    double A;
    // Before the reform A is Z itself; from it, alpha counts the century leap days the Gregorian
    // calendar drops, less the ones divisible by 400.
    if (Z < 2299161) {
        A = Z;
    } else {
        const double alpha = Int((Z - 1867216.25) / 36524.25);
        A = Z + 1 + alpha - Int(alpha / 4);
    }
    const double B = A + 1524;
    const double C = Int((B - 122.1) / 365.25);
    const double D = Int(365.25 * C);
    const double E = Int((B - D) / 30.6001);
    // E runs from 4 in March to 15 in February; E of 14 or 15 gives month 1 or 2, whose year is C
    // - 4715 rather than C - 4716.
    const double Mo = E > 13.5 ? E - 13 : E - 1;
    // For Z = 2451545: alpha = 15, A = 2451558, B = 2453082, C = 6715, D = 2452653, E = 14, so day
    // 429 - 428 = 1, month 1, year 2000.
    return {B - D - Int(30.6001 * E), Mo, Mo < 2.5 ? C - 4715 : C - 4716};
}

}  // namespace

DateJulienne DateDuJourJulien(double J) {
    DateJulienne d;
    // Julian days begin at noon; adding 0.5 makes Z the day that begins at midnight and F the
    // hours since it: J = 2451545.0 gives Z = 2451545 and F = 12.
    const double x = J + 0.5;
    const double Z = Int(x);
    const double F = (x - Z) * 24;
    d.Js = JourSemaine(Z - Int(Z / 7) * 7);

    const JourMoisAn jma = DateDuJourEntier(Z);
    d.Jo = jma.Jo;
    d.Mo = jma.Mo;
    d.An = jma.An;
    d.HeInt = Int(F);
    // He is rounded to five decimals while HeBrute keeps F unrounded for the time text.
    d.He = Arrondi(F, 5);
    d.HeBrute = F;

    d.DateAlignee = d.Js + DateCourte(d.Jo, d.Mo, d.An);
    // Texte uses the unpadded date; DateAlignee is padded to 18 only afterwards.
    d.Texte = d.DateAlignee + " à " + SansBlancsAuxBouts(SexaHm(F));
    Cadrer_Droite(d.DateAlignee, 18);
    return d;
}

std::string JourJulien_Inverse(Etat& e, double J) {
    DateJulienne d = DateDuJourJulien(J);
    EtatInstant& i = e.instant;
    i.AnInv = d.An;
    i.MoInv = d.Mo;
    i.JoInv = d.Jo;
    i.HeIntInv = d.HeInt;
    i.HeInv = d.He;
    i.Js = d.Js;
    i.DateAlignee = d.DateAlignee;
    SexaHm(e, d.HeBrute);  // leaves the part texts of the time, as the text was made
    CompterAppel(e, Compteur::JourJulien_Inverse, "JourJulien_Inverse ");
    return d.Texte;
}

bool JourDuCalendrier(double An, double Mo, double Jo) {
    // At noon the Julian day is whole: it is the Z of that day.
    const JourMoisAn d = DateDuJourEntier(Int(JourJulienDeLaDate(An, Mo, Jo, 12) + 0.5));
    // A day that does not exist comes back as another date: 31 April 2026 gives 1 May; a day from
    // 5 to 14 October 1582 is counted as Gregorian one way and read back as Julian the other, so
    // the comparison fails.
    return d.An == An && d.Mo == Mo && d.Jo == Jo;
}

int DernierJourDuMois(double An, double Mo) {
    // Tries 31, 30 and 29, then falls back to 28, which every month has: February 2024 stops at
    // 29.
    for (int jour = 31; jour > 28; --jour)
        if (JourDuCalendrier(An, Mo, jour)) return jour;
    return 28;
}

std::string NomDuMoisMinuscule(double Mo) {
    static const char* const noms[12] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                         "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    // Any other month gives its number as text; a value such as 3.5 gives "mars", since the cast
    // truncates.
    return Mo >= 1 && Mo <= 12 ? noms[static_cast<int>(Mo) - 1] : TexteNombreSansBlanc(Mo);
}

std::string NomDuMois(double m, double An, double& nbJours) {
    struct Mois { const char* nom; int jours; };
    static const Mois mois[12] = {
        {"Janvier     ", 31},       {" Février         ", 28}, {" Mars        ", 31},
        {" Avril        ", 30},     {" Mai          ", 31},     {" Juin        ", 30},
        {" Juillet       ", 31},    {" Août         ", 31},     {" Septembre    ", 30},
        {" Octobre    ", 31},       {" Novembre    ", 30},      {"Décembre  ", 31},
    };
    for (int k = 1; k <= 12; ++k) {
        if (m != k) continue;
        nbJours = mois[k - 1].jours;
        if (k == 2) {
            // Every fourth year is leap; after 1582 a century year is leap only when divisible by
            // 400: 1900 gives 28, 2000 gives 29, and 1500 keeps 29 under the Julian rule.
            if (An / 4 == Int(An / 4)) nbJours = 29;
            if (An > 1582 && An / 100 == Int(An / 100)) nbJours = An / 400 == Int(An / 400) ? 29 : 28;
        }
        return mois[k - 1].nom;
    }
    return TexteNombre(m) + "(ZidIrAdad n°)   ";
}

std::string NomDuMois(Etat& e, double m) { return NomDuMois(m, e.instant.An, e.instant.NbJoursMois); }
