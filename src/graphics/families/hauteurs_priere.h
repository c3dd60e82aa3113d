#pragma once
// The Sun's altitudes that start the Islamic prayer periods, shared by the
// prayer lines of the point-style dials and by the clock face.

// The latitude correction c (degrees) added to the twilight altitudes:
// half of what |Phi| exceeds 35°, to one decimal, at most 13; 0 up to 35°.
double CorrectionLatitudePriere(double Phi);

// The twilight altitudes: fajr −19° + c (end of full night, morning) and
// icha −17° + c (end of evening twilight).
double HauteurFajr(double Phi);
double HauteurIcha(double Phi);

// The shadow ratio Om of the afternoon prayer: the noon shadow of an object
// of height 1 at declination De, plus that height (Om ≥ 1). On the equator
// the noon zenith distance is |De|, as it is just north of it.
double RapportOmbreAshr(double Phi, double De);

// The altitude at which a shadow equals the noon shadow plus the object's
// height: atnD(1 / Om), between 0° and 45°.
double HauteurAshr(double Phi, double De);
