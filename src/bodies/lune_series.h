#pragma once
// The periodic terms of the lunar series: rows 1 to 60, columns 1 to 4 the
// multiples of D, M, M' and F; TabLune_LR column 5 the longitude sine
// coefficient (1e-6 degree) and column 6 the distance cosine coefficient
// (1e-3 km); TabLune_B column 5 the latitude sine coefficient (1e-6 degree).
// Row 0 and column 0 hold 0 and take no part in the sums.

extern const double TabLune_LR[61][7];
extern const double TabLune_B[61][7];
