#pragma once
// The yearly meteor showers, as the reports of the sky at an instant end:
// an empty line after the text before, the title and the nine showers, one
// line each, and a last line end.
#include <string>

// The block to append as it is: two line ends, the ten lines each ended, one
// more line end.
std::string Essains_Meteorites();
