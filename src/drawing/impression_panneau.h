#pragma once
// One sheet of the panel printed at full size: a drawing larger than the
// paper is printed as N x N sheets centred on the dial's origin, trimmed of
// their margins and butted edge to edge. The sheet (column, row) prints the
// part of the point file that falls in its window with the margin band
// around it, marks the window's corners, has the printable label layers
// write their texts at full size, and on request shows itself reduced, alone
// on page 8's picture.
#include <functional>
#include <string>

struct Etat;

// The window of one sheet on a paper W x H mm with the margin M, for the
// panel of N columns: its left edge Feuille_X0 (drawing x) and top edge
// Feuille_Y0 (downwards, in -y), and the offsets that bring a drawing point
// (x, y) onto the paper at (x - oX, -y - oY).
struct FenetreFeuille {
    double Lw = 0, Lh = 0;             // the window's width and height
    double Feuille_X0 = 0, Feuille_Y0 = 0;
    double oX = 0, oY = 0;
};
FenetreFeuille CalculerFenetre(int W, int H, int M, int N, int colonne, int ligne);

// The preview's reduction R: twice the paper's width and height together,
// in twips, over the screen's width, without its fraction; at least 1, so
// that a screen wider than twice the paper still shows a preview.
int RapportImprimanteEcran(double largeurPapierMm, double hauteurPapierMm, double largeurEcranTwips);

// Prints one sheet, reading CadreTrace (-1: the frame records print, else
// they are pen-up moves), Apercu_Feuille (-1: the sheet is also drawn,
// reduced, alone on page 8's picture), OrientationImprimante and Gras.
//
// Asks, in order: the margin (while Marge_Demandee is 0), whether to change
// a printer that stands otherwise than the chosen orientation (Yes ends
// without printing), the column, the row. A point file without its panel
// (Nombre_Colonnes_Panneau empty) first gets it through `dessinerPanneau`
// (the graphism driver on indication 4810) and is redrawn on page 8; N is
// then 5 when the panel was not drawn.
//
// A margin that is negative or leaves no window on the paper, and a margin,
// N, column or row beyond 16 bits, are refused with a message and no sheet
// is printed. The pen starts at the paper's corner; Xk, Yk are left at the
// last point printed. The star layers are not part of the sheet.
//
// True when the sheet went to the printer. However it ends, Echelle,
// Impression_Page, Impression_Panneau and Apercu_Feuille are as they were
// before (the flags at 0), no printer page is left open and the pointer is
// the arrow.
bool Impression_Page_Panneau(Etat& e, const std::function<void()>& dessinerPanneau);

inline const std::string QuestionOrientationFeuille = " Orientation de l'imprimante Portrait.  Voullez-vous changer ? ";
inline const std::string TitreOrientationFeuille = "Imprimante";
inline const std::string QuestionColonne = "N° colonne verticale en partant de la gauche ? ";
inline const std::string TitreColonne = "  N° COLONNE ";
inline const std::string QuestionLigne = "N° ligne horizontale en partant du haut ? ";
inline const std::string TitreLigne = "  N° LIGNE  ";
inline const std::string MessageFeuilleSansPapier =
    " Aucune imprimante ne donne la taille de son papier : la feuille du panneau ne peut pas être imprimée. ";
inline const std::string MessageMargeFeuilleRefusee =
    " Marge refusée : elle doit être positive et laisser une partie imprimable sur la feuille. La feuille "
    "n'est pas imprimée. ";
inline const std::string MessageNombreColonnesHorsLimites =
    " Nombre de colonnes du panneau hors des limites (1 à 32767) : la feuille n'est pas imprimée. ";
inline const std::string MessageColonneHorsLimites =
    " N° de colonne hors des limites (-32768 à 32767) : la feuille n'est pas imprimée. ";
inline const std::string MessageLigneHorsLimites =
    " N° de ligne hors des limites (-32768 à 32767) : la feuille n'est pas imprimée. ";
