#include "core/dates_solaires.h"

#include <algorithm>
#include <cmath>

#include "core/calendrier.h"
#include "core/compteurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"

namespace {

// Mean instants of the equinoxes and solstices for the years +1000 to +3000:
// coefficients of Y^0 to Y^4, Y = (year - 2000) / 1000.
const double Polynomes[4][5] = {
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},  // March equinox
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},   // June solstice
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},   // September equinox
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},  // December solstice
};

// Periodic terms A cos(B + C T) of the correction of the mean instant.
struct Terme { double A, B, C; };
const Terme Termes[24] = {
    {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},   {182, 27.85, 445267.112},
    {156, 73.14, 45036.886}, {136, 171.52, 22518.443}, {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},  {58, 119.81, 33718.147},  {52, 297.17, 150.678},   {50, 21.02, 2281.226},
    {45, 247.54, 29929.562}, {44, 325.15, 31555.956},  {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},  {16, 198.04, 62894.029},  {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
    {12, 287.11, 31931.756}, {12, 320.81, 34777.259},  {9, 227.73, 1222.114},   {8, 15.45, 16859.074},
};

int NumeroSaison(double Lv, bool moins90) {
    if (Lv == 0) return 0;
    if (Lv == 90) return 1;
    if (Lv == 180) return 2;
    if (Lv == 270 || (moins90 && Lv == -90)) return 3;
    return -1;
}

const char* const NomsSaisons[4] = {
    "  Printemps  astronomique.",
    "  Eté  astronomique.",
    "  Automne  astronomique.",
    " Hiver  astronomique.",
};

// Computes the event into Jj and T1; returns the season number or -1 after the
// message (Jj and T1 then stay as they were).
int CalculerSaison(Etat& e, bool moins90, const std::string& message) {
    const int k = NumeroSaison(e.astre.Lv, moins90);
    if (k < 0) {
        e.ui->MsgBox(message, Boutons::OK, "");
        return -1;
    }
    const InstantSaison s = InstantEquinoxeSolstice(e.instant.An, e.astre.Lv);
    e.instant.T1 = s.T1;
    e.instant.Jj = s.Jj;
    return k;
}

struct Signe { const char* nom; const char* tiers; };
const Signe Signes[12] = {
    {"Bélier", " 1er tiers du printemps,  Germinal  ou  Bélier."},
    {"Taureau", " 2e tiers du printemps,  Floréal ou Taureau."},
    {"Gémeaux", " 3e tiers du printemps,  Prairial ou  Gémeaux. "},
    {"Cancer", " 1er tiers de l'été,  Messidor ou  Cancer."},
    {"Lion", " 2e tiers de l'été,  Thermidor ou  Lion."},
    {"Vierge", " 3e tiers de l'été,  Fructidor ou  Vierge. "},
    {"Balance", " 1er tiers de l'automne, Vendémiaire ou Balance."},
    {"Scorpion", " 2e tiers de l'automne,  Brumaire ou Scorpion."},
    {"Sagittaire", " 3e tiers de l'automne,  Frimaire ou Sagittaire."},
    {"Capricorne", " 1er  tiers de l'hiver,  Nivôse ou Capricorne."},
    {"Verseau", " 2e tiers de l'hiver,  Pluviôse ou Verseau."},
    {"Poissons", " 3e tiers de l'hiver,  Ventôse ou Poissons."},
};

// Bin of a whole degree, or -1 outside 0 to 359 (a value that is not a number).
int Case(double w) {
    for (int k = 0; k < 12; ++k) {
        if (w >= 30 * k && w <= 30 * k + 29.9) return k;
    }
    return -1;
}

// What DatLV keeps of a year between two searches.
struct AnneeDeRecherche {
    bool valide = false;
    double An = 0, lambda0 = 0, Pfin = 0;
};

}  // namespace

bool DatLV(Etat& e, double L) {
    EtatInstant& i = e.instant;
    const double He = i.He, Jo = i.Jo, Mo = i.Mo, An = i.An;
    const double Lcible = L;

    // The Sun's longitude at the start of the year, and the longitude it has
    // travelled by the year's end, depend on the year alone: they are kept
    // for the next search in the same year, where the search leaves nothing
    // else behind (no call counted, no explanation, no lunar nutation) and
    // the year's obliquity is already set. The Sun that their computation
    // leaves is then set again by the search, unless the longitude is not
    // reached: the year's end is computed again for that case below.
    const bool memoire = SoleilReutilisable(e);
    thread_local AnneeDeRecherche annee;
    const bool connue = memoire && annee.valide && annee.An == i.An && e.noyau.AnObliquite &&
                        *e.noyau.AnObliquite == i.An;

    i.Jo = 1;
    i.Mo = 1;
    i.He = 0;
    JourJulien(e);
    const double debut = i.Jj - 2451545;
    if (!connue) Ephemerides(e);
    const double lambda0 = connue ? annee.lambda0 : e.astre.Lvs;
    double delta = 360 - lambda0 + L;
    delta = delta - std::floor(delta / 360) * 360;

    i.Jo = 31;
    i.Mo = 12;
    i.He = 24;
    JourJulien(e);
    const double finAnnee = i.Jj - 2451545;

    // The longitude travelled since the start of the year at day t (days from
    // 2000 January 1 at 12 h), with the Sun set there. It is taken on the turn
    // that the Sun's mean motion gives: the true Sun never strays from the mean
    // one by more than a few degrees, so the count goes on past a full turn
    // (a leap year, or the last night of the year) and stays increasing.
    auto Parcouru = [&](double t) {
        i.Jj = t;
        i.T1 = t / 36525;
        i.T2 = i.T1 * i.T1;
        i.T3 = i.T2 * i.T1;
        i.T4 = i.T3 * i.T1;
        Ephemerides(e);
        const double moyen = (t - debut) * 360 / 365.2422;
        double ecart = e.astre.Lvs - lambda0 - moyen;
        ecart -= std::round(ecart / 360) * 360;
        return moyen + ecart;
    };

    double Pfin = 0;
    if (connue) {
        Pfin = annee.Pfin;
    } else {
        Pfin = Parcouru(finAnnee);
        if (memoire) annee = {true, i.An, lambda0, Pfin};
    }
    bool trouve = Pfin >= delta;
    double mid = finAnnee;
    if (trouve) {
        // The bracket narrowed on the Sun's speed, unless it misses the target
        // (the turn of the year, remote centuries, 1582): then the whole year.
        double lo = std::max(debut, debut + delta - 2);
        double hi = std::min(finAnnee, debut + delta * 366 / 360 + 2);
        double Plo = 0, Phi = 0;
        bool etroit = i.An != 1582 && lo < hi;
        if (etroit) {
            Plo = Parcouru(lo);
            etroit = Plo <= delta;
        }
        if (etroit) {
            Phi = Parcouru(hi);
            etroit = Phi >= delta;
        }
        if (!etroit) {
            lo = debut;
            hi = finAnnee;
        }
        // Within the narrowed bracket the longitude travelled is a smooth
        // function of the day, whose second derivative (the Sun's speed
        // changing with its anomaly) stays far below 2e-3 degree per day per
        // day: between two days where it was computed, it is known to within
        // 1e-3 (t - a) (b - t). A midpoint where that leaves no doubt on which
        // side of the target it falls is not computed; the last one always
        // is, for the Sun it leaves. Only where the search leaves nothing else
        // behind (no call counted, no explanation, no lunar nutation).
        const bool estimer = etroit && memoire;
        double a = lo, Pa = Plo, b = hi, Pb = Phi;
        for (int tour = 0; tour <= 100; ++tour) {
            mid = (lo + hi) / 2;
            const double pas = 1.0 / 24 / 60;
            const bool dernier = std::fabs(mid - lo) < pas || std::fabs(hi - mid) < pas;
            bool atteint = false;
            bool connu = false;
            if (estimer && !dernier && a < mid && mid < b) {
                const double interpole = Pa + (Pb - Pa) * ((mid - a) / (b - a));
                const double ecart = 1e-3 * (mid - a) * (b - mid) + 1e-7;
                if (interpole - ecart >= delta) connu = atteint = true;
                else if (interpole + ecart < delta) connu = true;
            }
            if (!connu) {
                const double P = Parcouru(mid);
                atteint = delta <= P;
                // The nearest days computed on each side of the target.
                if (atteint) { b = mid; Pb = P; }
                else { a = mid; Pa = P; }
            }
            if (atteint) hi = mid;
            else lo = mid;
            if (std::fabs(hi - lo) < 1.0 / 24 / 60) break;
        }
        i.Jj = mid + 2451545;
        i.Dat = "  " + JourJulien_Inverse(e, i.Jj);
    } else {
        // The Sun does not reach the longitude within the year (a common year
        // is a little shorter than the Sun's turn; 1582 lost ten days): no
        // date, and the Sun is left at the end of the year, where it came closest.
        Parcouru(finAnnee);
        i.Jj = finAnnee + 2451545;
        JourJulien_Inverse(e, i.Jj);
        i.Dat = DatePasTrouvee;
    }
    e.astre.Lv = Lcible;
    i.He = He;
    i.Jo = Jo;
    i.Mo = Mo;
    i.An = An;
    CompterAppel(e, Compteur::DatLV, "Dat Lv ");
    return trouve;
}

void DeuxDatesDelaDe(Etat& e) {
    EtatNoyau& n = e.noyau;
    e.instant.T1 = (e.instant.An - 2000) / 100;
    ObliquitéDeLécliptique(e);
    const double Epsi = e.astre.Epsi;
    const double De = e.astre.De;
    double d = De;
    if (ArrondiPair(std::fabs(De) * 1000) == ArrondiPair(Epsi * 1000)) d = De < 0 ? -Epsi : Epsi;
    if (std::fabs(d) > Epsi || std::isnan(d)) {
        n.DeuxDates = DatePasTrouvee;
        n.DeuxDatesCourtes = DatePasTrouvee;
        CompterAppel(e, Compteur::DeuxDatesDelaDe, "DeuxDatesDelaDe ");
        return;
    }
    n.Si = sinD(De) / sinD(Epsi);
    // Within the tolerance above a declination may pass the obliquity by a
    // hair: it is then the solstice's.
    if (std::fabs(n.Si) > 1) n.Si = n.Si < 0 ? -1 : 1;
    e.astre.Lv = AsinD(n.Si);
    const bool premiere = DatLV(e, e.astre.Lv);
    n.DeuxDates = e.instant.Dat;
    n.DeuxDatesCourtes = premiere ? e.instant.DateAlignee : DatePasTrouvee;

    e.astre.Lv = 180 - e.astre.Lv;
    // A date that the year does not hold (its longitude is not reached within
    // the year) is left out; the other one stands alone.
    if (DatLV(e, e.astre.Lv)) {
        if (!premiere) {
            n.DeuxDates = e.instant.Dat;
            n.DeuxDatesCourtes = e.instant.DateAlignee;
        } else {
            if (e.instant.Dat != n.DeuxDates) n.DeuxDates = n.DeuxDates + " et " + e.instant.Dat;
            if (e.instant.DateAlignee != n.DeuxDatesCourtes) {
                n.DeuxDatesCourtes =
                    SansBlancsAuxBouts(n.DeuxDatesCourtes) + " et " + SansBlancsAuxBouts(e.instant.DateAlignee);
            }
        }
    }
    CompterAppel(e, Compteur::DeuxDatesDelaDe, "DeuxDatesDelaDe ");
}

InstantSaison InstantEquinoxeSolstice(double An, double Lv) {
    InstantSaison s;
    const int k = NumeroSaison(Lv, true);
    if (k < 0) return s;
    const double Y = (An - 2000) / 1000;
    const double* p = Polynomes[k];
    s.JDE0 = p[0] + p[1] * Y + p[2] * Y * Y + p[3] * Y * Y * Y + p[4] * Y * Y * Y * Y;
    s.T1 = (s.JDE0 - 2451545) / 36525;
    const double W = 35999.373 * s.T1 - 2.47;
    const double dLambda = 1 + 0.0334 * cosD(W) + 0.0007 * cosD(2 * W);
    double S = 0;
    for (const Terme& t : Termes) S += t.A * cosD(t.B + t.C * s.T1);
    s.Jj = s.JDE0 + 0.00001 * S / dLambda;
    s.valide = true;
    return s;
}

void EquinoxesEtSolstices_dates(Etat& e) {
    const int k = CalculerSaison(e, false, " Erreur Sub EquinoxesEtSolstices_dates() ");
    e.instant.Dat = "  " + JourJulien_Inverse(e, e.instant.Jj);
    e.rapport.TexteRapport += Tab + (k < 0 ? std::string() : NomsSaisons[k]) + " :" + e.instant.Dat + CrLf;
}

void DaEquinoxesEtSolstices(Etat& e) { CalculerSaison(e, true, " ZidIrAdad Sub DaEquinoxesEtSolstices() "); }

void EquinoxesEtSolstices_SiAnValide(Etat& e) {
    const double Lv = e.astre.Lv;
    if (e.instant.An > 1000 && e.instant.An < 3000) EquinoxesEtSolstices_dates(e);
    e.astre.Lv = Lv;
}

std::string Signe_Zodiaque(Etat& e, double& x) {
    x = x - std::floor(x / 360) * 360;
    x = std::floor(x);
    const int k = Case(x);
    e.noyau.TexteProvisoire = k < 0 ? "ZidIrAdad" : Signes[k].nom;
    return e.noyau.TexteProvisoire;
}

std::string Tiers_Saison(Etat& e, double x) {
    const double w = std::floor(x - std::floor(x / 360) * 360);
    const int k = Case(w);
    if (k < 0) {
        e.ui->MsgBox("ZidIrAdad", Boutons::OK, "");
        return "";
    }
    return Signes[k].tiers;
}
