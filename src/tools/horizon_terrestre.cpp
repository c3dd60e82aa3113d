#include "tools/horizon_terrestre.h"

#include <cmath>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"

namespace {

constexpr double DemiDiametre = 0.267;

// A value with four decimals, without a leading blank.
std::string Nombre(double v) { return TexteNombreSansBlanc(Arrondi(v, 4)); }

// The Sun at hour He of the date: its transit into TP, and the semi-diurnal
// arc at the altitude Al into aH.
void ArcDuJour(Etat& e) {
    JourJulien(e);
    Ephemerides(e);
    e.astre.TP = 12 + e.astre.Eq + e.lieu.Lg / 15;
    ArcSemiDiurne(e);
}

// Hours brought into [0, 24).
double Heure24(double h) { return h - 24 * std::floor(h / 24); }

}  // namespace

std::string TitreHauteurHorizon(double H) {
    return H > -10 && H < 30 ? "Horizon géographique  = h. centre Soleil + demi-diamètre+ réfraction  :  "
                             : "Almicantarat bord haut du Soleil = h. centre Soleil + demi-diamètre+ réfraction  :  ";
}

void Hauteur_Horizon_Terrestre(Etat& e) {
    EtatInstant& t = e.instant;
    EtatAstre& s = e.astre;
    const double heObservee = t.He;
    std::string& r = e.rapport.TexteRapport;
    r = CrLf + "Hauteur d'un horizon terrestre  par l'heure à laquelle le Bord haut du Soleil y passe." + CrLf + CrLf;

    // The true altitude of the Sun's centre at the instant of the observation.
    JourJulien(e);
    Ephemerides(e);
    s.TP = 12 + s.Eq + e.lieu.Lg / 15;
    s.aH = 15 * (t.He - s.TP);
    e.noyau.AvecRefraction = 0;
    Azimut_et_hauteur(e);
    const double hc = s.ha;
    // The refraction of the upper limb.
    const double R = Réfraction_pour_h_vraie(e, hc + DemiDiametre);

    r += e.lieu.Lieu + Tab + t.DateAlignee + SexaMnS(e, t.He) + Tab + "Hauteur vraie du centre du Soleil = " +
         SexaDm(e, hc) + CrLf;
    r += "Réfraction:       " + Tab + SexaDm(e, R) + " = " + Tab + Nombre(R) + " °" + CrLf;
    r += "Demi-diamètre : " + Tab + SexaDm(e, DemiDiametre) + " = " + Tab + Nombre(DemiDiametre) + " °" + CrLf;
    r += " Total :            " + Tab + SexaDm(e, R + DemiDiametre) + " = " + Tab + Nombre(R + DemiDiametre) + " °" +
         CrLf + CrLf;

    const double H = hc + R + DemiDiametre;
    s.ha = H;
    r += "  Données " + Tab + " H. UT " + SexaHm(e, t.He) + Tab + " Latitude : " + SexaDm(e, e.lieu.Phi) + Tab +
         " Longitude  : " + SexaDm(e, e.lieu.Lg) + CrLf;
    r += "  Restitué  " + Tab + " Hauteur vraie du centre du Soleil à cet instant : " + SexaDm(e, hc) + CrLf + CrLf;
    r += "  A la suite de corrections : " + CrLf;
    r += TitreHauteurHorizon(H) + SexaDms(e, H) + "=" + Tab + Nombre(H) + " °" + CrLf + CrLf;

    // Rise and set of the upper limb on the astronomical horizon, each from a
    // first guess refined once.
    e.noyau.Al = HauteurBordHautALHorizon;
    t.He = 6;
    ArcDuJour(e);
    t.He = s.TP - s.aH / 15;
    ArcDuJour(e);
    const double lever = Heure24(s.TP - s.aH / 15);
    t.He = 18;
    ArcDuJour(e);
    t.He = s.TP + s.aH / 15;
    ArcDuJour(e);
    const double coucher = Heure24(s.TP + s.aH / 15);
    r += " Informations complémentaires utiles à cette mesure : " + CrLf;
    r += " Instant du  passage du bord supérieur du Soleil  à l'horizon astronomique à cette date : " + CrLf;
    r += " Lever : " + SexaMnS(e, lever) + Tab + "Coucher : " + SexaMnS(e, coucher) + CrLf;

    // The day length at noon of the day before and of the date.
    t.He = -12;
    ArcDuJour(e);
    const double L0 = s.aH / 7.5;
    t.He = 12;
    ArcDuJour(e);
    const double L = s.aH / 7.5;
    r += " Variation quotidienne de la durée du jour : " + Tab + SexaMnS(e, L - L0) + Tab + "Durée du jour : " +
         SexaMnS(e, L) + CrLf;
    t.He = heObservee;
}
