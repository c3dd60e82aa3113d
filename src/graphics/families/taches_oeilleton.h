#pragma once
// The study of the light spot of a circular eyelet (graphism 5162): the
// texts of its questions and of its formula cases.
#include <string>

// The prompt of the formula list for a plane of inclination Z: one line per
// case offered (number, tab, text).
std::string ListeFormulaires(double Z);

inline const std::string QuestionRefractionCourbe = "  Voulons-nous une courbe  réfraction comptée ?";
inline const std::string QuestionToroideRepere =
    "  Voulons-nous   le tracé de le toroïde repère, oeiulleon // au plan ? ";
// Case 7: its line of the list, the comment of its pen-up records, the
// closing line of its text.
inline const std::string TexteListeCas7 =
    " Cadran incliné et déclinant, oeilleton parallèle au cadran  ( étude par angle horaire et déclinaison )";
inline const std::string CommentaireCas7 =
    " Formulaire 7 : oeilleton parallèle au cadran incliné et déclinant ; tache par angle horaire et déclinaison";
inline const std::string FinTexteCas7 =
    " Cas 7,  Œilleton parallèle au cadran incliné et déclinant : tache calculée par angle horaire et déclinaison ";
// The closing boxes of cases 4, 41 and 5, and the closing line of case 41.
inline const std::string TitreCas4 = " Œilleton // cadran, horizontal , cas 4 ";
inline const std::string TitreCas41 = " Œilleton horizontal, cadran vertical , cas 41 ";
inline const std::string TitreCas5 = " Œilleton prolongeant le style polaire, cadran vertical , cas 5 ";
inline const std::string FinTexteCas41 =
    " Cas 41 , Œilleton  horizontal  : trou dans le plafond,  tache sur le mur vertical ";
