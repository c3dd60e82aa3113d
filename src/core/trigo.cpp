#include "core/trigo.h"

#include <cmath>

#include "core/erreurs.h"
#include "core/nombres.h"

double sinD(double x) { return std::sin(DegRad * x); }
double cosD(double x) { return std::cos(DegRad * x); }
double tanD(double x) { return std::tan(DegRad * x); }
double atnD(double x) { return std::atan(x) / DegRad; }

SinusCosinus SinCosD(double x) {
    SinusCosinus r;
#ifdef __GLIBC__
    // The C library's joint routine shares the reduction and the kernels of
    // its sine and cosine: the same results for half the cost.
    ::sincos(DegRad * x, &r.s, &r.c);
#else
    r.s = sinD(x);
    r.c = cosD(x);
#endif
    return r;
}

double AsinD(double& x) {
    if (std::fabs(x) > 1) x = Arrondi(x, 8);
    if (std::fabs(x) > 1 || std::isnan(x)) {
        throw ActionAbandonnee(" Abs (Si) > 1 ", Boutons::OKAnnuler, "Fonction Asind");
    }
    if (std::fabs(x) == 1) return 90 * x;
    if (x == 0) return 0;
    return std::atan(x / std::sqrt(1 - x * x)) / DegRad;
}

double AcosD(double& x) {
    if (std::fabs(x) > 1) x = Arrondi(x, 8);
    if (std::fabs(x) > 1 || std::isnan(x)) {
        throw ActionAbandonnee(" Abs (CO) > 1 ", Boutons::OKAnnuler, "fonction Acosd");
    }
    if (x == 1) return 0;
    if (x == -1) return 180;
    if (x == 0) return 90;
    return (Pi / 2 - std::atan(x / std::sqrt(1 - x * x))) / DegRad;
}

double Atan2D(double Si, double Co) {
    double r;
    if (Co == 0) {
        r = Si > 0 ? 90 : (Si == 0 ? 180 : 270);
    } else {
        double a = std::atan(Si / Co);
        if (Co < 0) a += Pi;
        if (a < 0) a += 2 * Pi;
        r = a * 180 / Pi;
    }
    // Within half a hundred-thousandth of a degree of 90 it is 90 (rounded
    // half to even); the bounds only spare the rounding far from it.
    const double t = 100000 * r;
    if (t > 8999999 && t < 9000001 && std::fabs(ArrondiPair(t)) == 9000000) r = 90;
    return r;
}
