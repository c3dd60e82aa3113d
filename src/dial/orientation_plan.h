#pragma once
// The computing behind page 5: the declination folded into (-180, 180] with
// its east/west marker, the planes that contain the polar axis, and the
// degrees-minutes-seconds converter.
#include <optional>
#include <string>

// Dg folded into (-180, 180]; empty when it is too large to fold (not a
// number the folding keeps exact).
std::optional<double> DeclinaisonRepliee(double Dg);

// "     O" (west, Dg >= 0) or "     (E)"; the express commit writes "     E".
std::string MarqueurDeclinaison(double Dg);
std::string MarqueurDeclinaisonExpress(double Dg);
// Dg with 5 decimals, "°" and its marker.
std::string TexteDeclinaison(double Dg);

// The inclination that makes the plane of declination Dg contain the polar
// axis at latitude Phi, 0 to 180.
double InclinaisonPolaire(double Phi, double Dg);

// The declination, of the sign of Dg, that makes the plane of inclination Z
// contain the polar axis; empty when no declination does.
std::optional<double> DeclinaisonPolaire(double Phi, double Dg, double Z);

// The converter: degrees, minutes and seconds (signs ignored) to decimal
// degrees, negative unless `positif`, as a text with 5 decimals.
std::string TexteDecimalise(double d, double m, double s, bool positif);
