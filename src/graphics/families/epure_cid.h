#pragma once
// The construction drawing ("épure") of a plane dial both inclined and
// declining, with a polar style or an eyelet at the tip of a straight style:
// one construction step per indication (4240 to 4390, graphism 6590), drawn
// about the foot G of the straight style, with the letters of its points and
// the explanation text that page 8's help button shows (TexteEpure).
//
// The family-2 front calls Epure_CID for the graphisms 6540, 6580 and 6590;
// only 6590 draws, the others answer with a message after the title record.
#include <string>

struct Etat;

void Epure_CID(Etat& e);

// A point of the drawing, millimetres, y upwards.
struct PointEpure {
    double x = 0, y = 0;
};

// The reference points that every step uses, computed at the start of a run
// from the plane, the place and the unit segment. Leaves the Sun and point
// variables as the computation leaves them, DemiCroix at 2 and ha at 0.
struct ReferencesEpure {
    PointEpure G, C, H, o, s, D, M, N, V, F, K, Q, S;
    double mu = 0;         // angle of the meridian line at the centre (YCK)
    double GN = 0;         // distance G to N, mm (-10000 on near-vertical planes)
    double GV = 0, VS = 0, GF = 0;
    double GK = 0, R = 0;  // G to the equinoctial point, radius of the equatorial dial
    double xDUnites = 0, yDUnites = 0;  // D in units, 8 decimals
    bool sansMidi = false, polaire = false, horizontal = false, equatorial = false;
};
ReferencesEpure CalculerReferencesEpure(Etat& e);

// Messages of the mends: a mirrored drawing, and the eyelet disc of a plane
// parallel to the polar axis.
inline const std::string MessageEpureInversee =
    " Épure non tracée : le dessin est inversé. Sur la page 7, choisir Non pour « Inverser les signes des X » "
    "et pour « Inverser les signes des Y », puis relancer le graphisme. ";
inline const std::string MessageDisqueOeilletonPlanPolaire =
    " Le plan du cadran est parallèle au style polaire (Psi = 0) : le disque-oeilleton ne peut pas être tracé. ";
