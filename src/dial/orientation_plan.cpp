#include "dial/orientation_plan.h"

#include <cmath>

#include "core/nombres.h"
#include "core/trigo.h"
#include "dial/saisie_parametres.h"

std::optional<double> DeclinaisonRepliee(double Dg) {
    // Beyond this the folding loses the fraction of a degree.
    if (!(std::fabs(Dg) < 1e9)) return std::nullopt;
    Dg = Dg - 360 * std::floor(Dg / 360);
    if (Dg > 180) Dg -= 360;
    return Dg;
}

std::string MarqueurDeclinaison(double Dg) { return Dg >= 0 ? "     O" : "     (E)"; }
std::string MarqueurDeclinaisonExpress(double Dg) { return Dg >= 0 ? "     O" : "     E"; }

std::string TexteDeclinaison(double Dg) { return ArrondiTexte(Dg, 5) + "°" + MarqueurDeclinaison(Dg); }

double InclinaisonPolaire(double Phi, double Dg) {
    // On the equator the polar axis is horizontal: the plane that holds it
    // whatever its declination is the one that faces the sky.
    if (Phi == 0) return 0;
    const double s = Hemisphere(Phi);
    double Z = Atan2D(s * tanD(Phi), s * cosD(Dg));
    if (Z > 180) Z = 360 - Z;
    return Z;
}

std::optional<double> DeclinaisonPolaire(double Phi, double Dg, double Z) {
    if (Dg > 180) Dg = 360 - Dg;
    if (Dg == 0) Dg = 0.00000001;
    double travail = Z;
    if (travail == 90) travail = 89.99999999;
    if (travail == 0) travail = 0.001;
    const double rapport = tanD(Phi) / tanD(travail);
    if (!(std::fabs(rapport) < 1)) return std::nullopt;
    return Arrondi(AcosD(rapport) * Sgn(Dg), 5);
}

std::string TexteDecimalise(double d, double m, double s, bool positif) {
    const double v = Decimaliser(std::fabs(d), std::fabs(m), std::fabs(s));
    return ArrondiTexte(positif ? v : -v, 5);
}
