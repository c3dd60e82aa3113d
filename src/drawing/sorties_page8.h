#pragma once
// What page 8's menus that take the drawing out of the page compute and ask:
// the caption of the copied picture, the refusals of a turned drawing, the
// printer set-up, the export's name and the author's name.
#include <string>

struct Etat;

// The caption written on the picture before it is copied: the place, the
// plane, the unit, the type, the author and the clock's date and time, then
// on a second line (after a TAB) the composition and the scale.
std::string LegendeCopie(Etat& e);
std::string MessageDessinCopie();

inline const std::string MessageSansRotation = "SVP, redessiner le graphisme, il doit être sans rotation.";
// The sheets of the panel are printed only from a drawing that is not
// turned: while the angle typed in the rotation menu is not 0, the rotation
// is put off, the message shown, and true returned (nothing to print).
bool RefusRotationFeuille(Etat& e);
// The panel is drawn only over a drawing that is not turned: the same test on
// the angle in force, which the refusal clears (the next click goes on).
bool RefusRotationPanneau(Etat& e);

// The printer set-up: the orientation the printer then stands in is kept in
// OrientationImprimante. A printer that cannot be set up: the message.
// True when the set-up was shown.
bool Orientation_Imprimante(Etat& e);
inline const std::string MessageConfigurationImprimante = " ZidIrAdad configuration imprimante";

// The export's name: the type's common name when the user accepts it, else
// the name typed (Cancel leaves it empty, so the export names it itself).
void Nom_Fichier_XYZ(Etat& e);
inline const std::string TitreNomXYZ = " NOM du fichier XYZ";
inline const std::string QuestionNomXYZ = "nom du fichier ? ";

// The author's name printed in the captions: " © " and the name typed, or
// nothing for an empty answer or Cancel; the box always opens empty. Line
// breaks of a pasted name become blanks (the captions and the parameters
// file hold one line).
void Auteur_Du_Dessin(Etat& e);
inline const std::string QuestionAuteur = "Votre nom d'auteur du dessin :";
inline const std::string TitreAuteur = "Copyrighth";
