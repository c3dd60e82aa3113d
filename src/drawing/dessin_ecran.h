#pragma once
// The point file drawn on a surface: each record read by the one parser of
// graphics/point_xy.h, placed by the one mapping of the view (scale, offsets,
// rotation), coloured from the standard palette after the background, and
// joined to the previous point. Then the label layers over it, in their order.
#include <functional>
#include <string>

class Surface;
struct Etat;

// ---- The mapping of a drawing point onto a target ----------------------------

// How the file's points (millimetres at full size, the dial origin at 0, 0)
// land on a target of largeur x hauteur millimetres, y downwards:
//   X = x * echelle / 100 + largeur / 2 - decalageX
//   Y = y * echelle / 100 + hauteur / 2 - decalageY
// with y already pointing down, after the rotation when `tourner`.
struct Vue {
    double largeur = 0, hauteur = 0;      // the target, mm
    double echelle = 100;                 // percent
    double decalageX = 0, decalageY = 0;  // the origin moved left and up, mm
    bool tourner = false;                 // turned by RotationXY (e.noyau.AngleRotation)
    bool arrondir = true;                 // X and Y to 3 decimals
    // |X| beyond limiteX (|Y| beyond limiteY) is held at it with its sign;
    // 0: no limit.
    double limiteX = 0, limiteY = 0;
};

struct PointPlace {
    double X = 0, Y = 0;
    bool limite = false;  // held at a limit
    bool fini = true;     // false: no place (not a number), nothing to draw
};

// The view of the screen replay on a surface: its size, Echelle, the offsets
// of page 8, the rotation while Rotation_Active, 3 decimals, limits of 10000 mm.
Vue VueEcran(const Etat& e, const Surface& s);

// Maps one point (y pointing down). The rotation goes through the shared
// current point e.point.Xk, Yk, which keeps the last point turned.
PointPlace PlacerPoint(Etat& e, double x, double yBas, const Vue& v);

// ---- Colours -----------------------------------------------------------------

// The palette index drawn for a record's colour on a light or dark
// background: on a light one white becomes black; on a dark one black and
// grey become white and the dark colours 1..7 their light ones 9..15. An
// index outside 0..15 is drawn as 0.
int CouleurSurFond(int couleur, bool fondClair);

// ---- The replay ----------------------------------------------------------------

struct PointXY;

// Hands each record of the point file to `f`, in order; a line with fewer
// than six fields is no record. A last line without its line end (a write cut
// by a kill) is not read either: MessageLigneCoupeeXY says so, once for a
// state of the file. False when there is no file to read (nothing is created).
bool ParcourirFichierXY(Etat& e, const std::function<void(const PointXY&)>& f);
// The pen style drawn for a record's style: the frame styles 10..16 as 0..6,
// any other style outside 0..6 solid.
int StyleDessine(int pointilles);

// The message shown (once per replay) for a record whose width is below 1.
inline const std::string MessageGrasErrone = "Gras ou maigre des lignes de graphisme erronné ";

// Draws the whole point file on `s`, which it does not clear: the hourglass
// and a beep, each record from the previous point (the top-left corner at the
// start) in the record's style, colour and width, then the arrow, a beep,
// and the one-drawing options cleared (forced colours and width, dotted
// lines, the declination limit).
//
// Read as follows: a line with fewer than six fields is skipped; the frame
// styles 10..16 draw as 0..6 and any other style outside 0..6 draws solid; a
// width below 1 draws 1 dot wide (after one message per replay); bold doubles
// the width except for dotted lines; a width is held to 64 dots. A point
// placed beyond 10000 mm is held there and reached pen up; a point that has no
// place (not a number) draws nothing and the next one is reached pen up. A
// missing file draws nothing and is not created.
void Dessin_Fichier_XY_Ecran(Etat& e, Surface& s);
// The same on page 8's picture.
void Dessin_Fichier_XY_Ecran(Etat& e);

// Clears the options that last for one drawing (page 6's forced colours and
// width, its dotted lines) and the declination limit asked once per drawing.
void EffacerOptionsUnDessin(Etat& e);

// ---- Page 8's picture --------------------------------------------------------

// Page 8's picture, made with its page at the first use; nullptr when no
// page 8 is plugged in.
Surface* ImagePage8(Etat& e);
// Plugs in page 8's picture; the erase of the point file then clears it.
void BrancherImagePage8(Etat& e, std::function<Surface&()> acces);
// Page 8's scale box := texte (nothing when no page 8 is plugged in).
void EcrireEchellePage8(Etat& e, const std::string& texte);

// ---- Label layers ----------------------------------------------------------------

enum class CoucheEtiquettes {
    ChiffresHoraires,   // EcritureSurGraphismesChiffresHoraires
    NombresGraphisme,   // EcritureSurGraphismesChiffresGraphisme
    NomsEtoiles,        // Ecriture_Noms_Etoiles
    DisquesEtoiles,     // Dessin_Disques_Etoiles
    SignesZodiaque,     // Ecriture_Signes_Zodiaque
    LettresPoints,      // Ecriture_Lettres_Points
};

// Registers the writer of one layer.
void EnregistrerCouche(Etat& e, CoucheEtiquettes c, std::function<void(Etat&)> ecrivain);

// The six layers in the standard order: hour numerals, index numbers, star
// names, star discs, zodiac signs, point letters. A layer not registered
// writes nothing.
void Ecritures_Sur_Dessin(Etat& e);
// The order of page 8's rotation menu: hour numerals, zodiac signs, point
// letters, star names, star discs, index numbers.
void Ecritures_Sur_Dessin_Rotation(Etat& e);
