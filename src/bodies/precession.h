#pragma once
// Precession of a star position from the mean equator and equinox of J2000.0
// to those of the instant: IAU 1976 angles zeta, z, theta and the rigorous
// rotation. Precession only: no nutation, aberration or proper motion.
struct Etat;

struct PositionPrecessee {
    double Ad = 0;  // right ascension of the date, [0, 360)
    double De = 0;  // declination of the date, [-90, 90]
    double A = 0;   // cos(de0) sin(ad0 + zeta)
    double B = 0;   // cos(theta) cos(de0) cos(ad0 + zeta) - sin(theta) sin(de0)
};

// ad0, de0 in degrees for J2000.0; T1 in Julian centuries from J2000.0, T2 and
// T3 its square and cube as the caller holds them.
PositionPrecessee Precession(double ad0, double de0, double T1, double T2, double T3);

// In place on Ad_Astre and De_Astre, with T1 to T3 of the instant; leaves A
// in Si and B in Co. Each call rotates what it finds: reload the J2000 values
// before every call.
void Precession_Etoile(Etat& e);
