#pragma once
// State owned by the dial parameters: the unit segment and the current point.
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/lien.h"
#include "core/reponse_retenue.h"

struct Etat;

// The calls that the entry of a dial's parameters makes outside the dial
// library: the parameters file and page 5. Set at start-up by the program (and
// by the tests, with recorders); an unset link does nothing.
struct LiensSaisie {
    Lien<void(Etat&)> Parametres_Ecrire;
    // Page 5's button that shows the stored set-up (Command1).
    Lien<void(Etat&)> ValeursPage5;
    // Page 5's declination and inclination boxes := the two texts, when the
    // page is loaded.
    Lien<void(const std::string&, const std::string&)> OrientationPage5;
    bool operator==(const LiensSaisie&) const = default;
};

struct EtatDimensions {
    std::string Nom_Unite;    // name of the unit segment
    double Unite = 30;        // its length, millimetres
    double Unite_Defaut = 30; // the type's default length
    double Echelle = 60;      // screen scale, percent
    double Echelle_Brute = 0; // the scale before its rounding to tens
    // -1: the entry in progress does not ask the unit segment (page 5's
    // express right after a commit, a type that asks it in its own box);
    // set by the entry's caller for that entry.
    int Unite_Deja_Saisie = 0;
    // The unit segment entered by page 5's commit, with the dial it was
    // entered for: the next express entry of that same dial takes it without
    // its box. Any entry, page 5's next step or its reset of the unit
    // forgets it.
    ReponseRetenue<CadranDeLaReponse, double> UniteEntree;
    // The current type's own dimensions and options, and two reserved slots
    // kept in the parameters file.
    double Va1 = 0, Va2 = 0, Va3 = 0, Va4 = 0, Va5 = 0, Va6 = 0;
    double VaLibre1 = 0, VaLibre2 = 0;
    // The type whose entry, saved set-up or demonstration gave Va1 to Va6 (0:
    // none). An entry's boxes propose them to that type only: another type's
    // dimensions mean nothing to it.
    int TypeDesVa = 0;
    float Decalage_Y = 0;     // vertical offset of the dial on the drawing, mm
    float Decalage_X = 0;     // horizontal offset of the drawing on page 8, mm
    std::string Nombre_Colonnes_Panneau;  // sheet columns of the print panel, as text
    std::string AuteurDessin;             // author line printed on drawings
    // The entry of the parameters.
    int Cas_Impossible = 0;   // -1: the orientation test (or the scale) refused the dial
    double De_Limite = 0;     // limit declination of the astrolabe plate, degrees
    // The moved dial: great-circle course from the new place to the point
    // where the old plane is horizontal.
    double AzimutCHE = 0;     // degrees from the south, + west
    double KmCHE = 0;         // kilometres
    LiensSaisie liens;
    int Option_Fami11 = 0;    // -1: type 1630 draws mean time as figure-eights
    bool operator==(const EtatDimensions&) const = default;
};

// Type 600's quarter-circle style points down: its entry keeps the answer in
// Va6 (-1), saved with the set-up, and every reader derives it from there.
inline bool QuartDeCercleVersLeBas(const EtatDimensions& d) { return d.Va6 != 0; }

// What the family-2 shadow point keeps from one call to the next. 0 at start,
// never reset.
struct MemoiresFami2 {
    // The last developed angle on the conical vase: a point on its seam is
    // drawn on the edge of the point before it.
    double AngleDeveloppe2100 = 0;
    bool operator==(const MemoiresFami2&) const = default;
};

// Where a shadow point lies on a surface that is drawn cut open: the gores of
// a sphere, a cylinder or a cone unrolled along a seam, the cycloid's sheet
// whose two ends cast the shadow at the two ends of the drawing. Two points
// of a line that lie on either side of a cut are far apart on the sheet: the
// line is lifted between them, and the second point starts a new line.
struct MorceauDeveloppe {
    enum class Genre {
        Entier,   // a surface drawn in one piece
        Couture,  // `angle` about the surface's axis, in (-180, 180], the cut at +-180
        Fuseaux,  // the sphere in gores: `angle` the gore (a multiple of 10 degrees)
    };
    Genre genre = Genre::Entier;
    double angle = 0;
    // Gores: at the point's distance from the bottom, the gap between two
    // neighbouring gores per radian of gore (they meet at the bottom).
    double ecart = 0;
    bool operator==(const MorceauDeveloppe&) const = default;
};

struct EtatPoint {
    double Xk = 0, Yk = 0;
    std::string EtatPoint;  // "" valid, "N.E." plane not sunlit, ...
    std::string EtatJour;   // night mark
    // Side results of some families' shadow points.
    double Rayon_Point = 0;    // families 2 and 5
    double RayonAraignee = 0;  // family 11
    double RayonCone = 0, AngleCone = 0;  // family 2
    // The family computations of the shadow point, by family number (1..15).
    std::array<Lien<void(Etat&)>, 16> CalculsFamilles;
    // Messages already shown in the current run of points (prompt and title).
    std::set<std::string> MessagesMontres;
    MemoiresFami2 Memoires;
    // The piece of the drawing that the point lies on; set by each
    // computation (in one piece unless the type is drawn cut open).
    MorceauDeveloppe Morceau;
    bool operator==(const ::EtatPoint&) const = default;
};
