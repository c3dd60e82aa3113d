#pragma once
// The point-style dials: the generator of family 2 and the generator that the
// point-style families share (2, 3, 5, 6 and 7).
//
// Graphismes_Fami2 draws the type's contour (graphisms below 6540), then the
// azimuth plane of the conical vase (6115) and the straight style of the
// column dial folded down (6545) itself, and hands every other graphism to
// Graphismes_Fami2_3_5_6_7. The construction drawings (6540, 6580, 6590) go
// to Epure_CID (epure_cid.h).
//
// Graphismes_Fami2_3_5_6_7 writes its opening record, then draws by graphism
// number: the hour lines of true solar time (5120), the meridian band (5165),
// sidereal time (5380), the hours from sunrise or to sunset and the temporary
// hours (5260), the Nuremberg hours (5270) and the figure-eights of mean time
// and UT (5400, 5420, 5440), and the arcs, lines and figures declared in
// arcs_et_lignes_cas.h (5740 to 6400). The disc and eyelet spots (5160,
// 5162) abandon the run as not available in this version; a number it does not know gets its own message.
// Both follow graphics/contrat_generateur.h.
#include <string>

struct Etat;

void Graphismes_Fami2(Etat& e);
void Graphismes_Fami2_3_5_6_7(Etat& e);

// The message of a graphism number the shared generator does not know.
std::string MessageGraphismeNonProgramme(int numero);

// Texts of the mends: a formula that would divide by zero draws nothing.
inline const std::string MessageLatitudeNulleHeuresJour =
    " A l'équateur, la durée du jour ne donne pas la déclinaison : ces lignes horaires ne peuvent pas être "
    "tracées. ";
inline const std::string MessageDureesJourTropProches =
    " Les durées du jour aux deux limites sont trop proches : ces lignes horaires ne peuvent pas être tracées. ";
inline const std::string MessageJourTropCourtNuremberg =
    " Le jour le plus court dure moins d'une demi-heure : les heures de Nuremberg ne peuvent pas être tracées. ";
