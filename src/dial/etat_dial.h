#pragma once
// State owned by the dial parameters: the unit segment and the current point.
#include <string>

struct EtatDimensions {
    std::string Nom_Unite;    // name of the unit segment
    double Unite = 30;        // its length, millimetres
    double Unite_Defaut = 30; // the type's default length
    double Echelle = 60;      // screen scale, percent
};

struct EtatPoint {
    double Xk = 0, Yk = 0;
    std::string EtatPoint;  // "" valid, "N.E." plane not sunlit, ...
    std::string EtatJour;   // night mark
};
