/*
 * Moves a right ascension and declination for precession by three angles, zeta, z and theta, each
 * a polynomial in T1 to T3. Precession_Etoile applies this to the current body's position, in
 * place.
 */
#include "bodies/precession.h"

#include "core/etat.h"
#include "core/nombres.h"
#include "core/trigo.h"

PositionPrecessee Precession(double ad0, double de0, double T1, double T2, double T3) {
    // The three angles, from seconds of arc to degrees.
    const double zeta = (2306.2181 * T1 + 0.30188 * T2 + 0.017998 * T3) / 3600;
    const double z = (2306.2181 * T1 + 1.09468 * T2 + 0.018203 * T3) / 3600;
    const double theta = (2004.3109 * T1 - 0.42665 * T2 - 0.041833 * T3) / 3600;

    PositionPrecessee p;
    const double cosDe0 = cosD(de0), sinDe0 = sinD(de0);
    const double cosAz = cosD(ad0 + zeta);
    p.A = cosDe0 * sinD(ad0 + zeta);
    p.B = cosD(theta) * cosDe0 * cosAz - sinD(theta) * sinDe0;
    double C = sinD(theta) * cosDe0 * cosAz + cosD(theta) * sinDe0;

    double ad = Atan2D(p.A, p.B) + z;
    // Adding z can carry ad past 360; this subtraction takes away whole turns as counted by Int.
    p.Ad = ad - 360 * Int(ad / 360);
    p.De = AsinD(C);
    return p;
}

void Precession_Etoile(Etat& e) {
    const PositionPrecessee p = Precession(e.astres.Ad_Astre, e.astres.De_Astre, e.instant.T1,
                                           e.instant.T2, e.instant.T3);
    // Si and Co receive A and B, the two arguments of the right ascension's Atan2D, not a sine and
    // cosine.
    e.noyau.Si = p.A;
    e.noyau.Co = p.B;
    e.astres.Ad_Astre = p.Ad;
    e.astres.De_Astre = p.De;
}
