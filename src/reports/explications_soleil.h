#pragma once
// Explanation lines that several Sun tables write in their title block.
#include <string>

inline const std::string TexteEquationDuTemps =
    " L'équation du temps est la différence entre le temps solaire vrai et le temps uniforme obtenu par les étoiles "
    "ou des horloges précises.";
inline const std::string TexteTempsAAjouter =
    " C'est le temps à ajouter à l'heure vraie solaire locale observée pour obtenir le temps solaire moyen local.";
inline const std::string TexteHeureLegale =
    " Ajouter aussi 1 heure en hiver 2 en été si l'heure légale française actuelle est à obtenir ";

// The block of the line-a-day tables: a bare CR LF, then, each after a Tab
// and ended by CrLf, the equation of time explained, the legal-time note, the
// calendar's imperfection and `derniere`; then an empty line.
void LignesEquationDuTemps(std::string& r, const std::string& derniere);
