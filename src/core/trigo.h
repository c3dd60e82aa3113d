#pragma once
#include <bit>
#include <cmath>
#include <numbers>
// Trigonometry in degrees, as sin(x * Pi / 180) with Pi = 4 atan(1) and no
// reduction to exact degrees (cosD(270) is -1.8e-16, and results depend on it).
// Pi is the double nearest to pi, which 4 atan(1) gives to the bit; both are
// constants, ready before any value computed at start-up reads them.

inline constexpr double Pi = std::numbers::pi;
inline constexpr double DegRad = Pi / 180.0;

double sinD(double x);
double cosD(double x);
double tanD(double x);
double atnD(double x);
// The sine and the cosine of one angle in one call, bit for bit those of sinD
// and cosD, for the procedures that need both at every point.
struct SinusCosinus {
    double s, c;
    bool operator==(const SinusCosinus&) const = default;
};
SinusCosinus SinCosD(double x);
// SinCosD of the last angle given, kept for a procedure that sees the same
// angle at almost every call (the place's latitude, the year's obliquity).
// The angle is compared bit for bit, so -0 and 0 or two NaN are not mixed up.
class SinCosMemorise {
public:
    SinusCosinus operator()(double x) {
        if (std::bit_cast<unsigned long long>(x) != angle_ || !valide_) {
            v_ = SinCosD(x);
            angle_ = std::bit_cast<unsigned long long>(x);
            valide_ = true;
        }
        return v_;
    }
    bool operator==(const SinCosMemorise&) const = default;

private:
    unsigned long long angle_ = 0;
    bool valide_ = false;
    SinusCosinus v_{};
};
// Arcsine and arccosine in degrees. A magnitude above 1 is first rounded to 8
// decimals, written back into x; when it still exceeds 1 the action is
// abandoned with the messages " Abs (Si) > 1 " / " Abs (CO) > 1 ".
double AsinD(double& x);
double AcosD(double& x);
inline double AsinD(const double& x) { double c = x; return AsinD(c); }
inline double AcosD(const double& x) { double c = x; return AcosD(c); }
// Direction of the vector (Co, Si), 0 to 360; (0, 0) gives 180.
double Atan2D(double Si, double Co);
