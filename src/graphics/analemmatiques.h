#pragma once
// The analemmatic dials (family 4): horizontal dials whose hour points lie on
// an ellipse (or, for the dials transformed into circles, on circles) and
// whose straight style stands on a date scale along the meridian line.
//
// Graphismes_Fami4 is the family's generator, registered for family 4: it
// writes the indication's opening record, hands types 910 and 920 to
// Analemmatique_Cercles and type 970 to Analemmatique_Astroide, and draws the
// other types' cases by the graphism of the indication:
//   5180 hour points (type 980: Analemmatique_Correction), 5220 Lambert
//   circles, 6120 construction by azimuths;
//   5460 mark of one date, 5480 zodiac date scale, 5500 circular or ovoid
//   date scale, 5540 figure-eight date scale;
//   5320 hour curves, 5620 date lines of the sign entries, 5640 ellipse of
//   one date (types 930, 940, 950).
// Coordinates are in units of the unit segment (the ellipse's semi-major
// axis, or the radius of the equinoctial circle) until they become
// millimetres. x runs east and y north; south of the equator the frame is
// turned half a turn, as the shadow point of the family turns it.
#include <string>

struct Etat;

void Graphismes_Fami4(Etat& e);
// Types 910 and 920: the style leans towards the pole by half the colatitude,
// and the hour points of each date lie on a circle.
void Analemmatique_Cercles(Etat& e);
// Type 970: the analemmatic dial on a polar plane with astroid styles.
void Analemmatique_Astroide(Etat& e);
// Type 980's hour points: eleven ellipses, latitudes 20 to 70, around one
// date scale (that of latitude 45).
void Analemmatique_Correction(Etat& e);

// The questions and messages of the family.
inline const std::string QuestionHeuresCourbes =
    " Courbe pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ";
inline const std::string TitreHeuresCourbes = "CHOIX DE L'HEURE";
inline const std::string ReponseToutesHeures = "Toutes";
// A single hour whose numeral would fall outside the hour table.
inline const std::string MessageHeureHorsTable =
    " L'heure choisie doit être comprise entre 0 et 25 : aucune courbe n'est tracée. ";
inline const std::string MessageErreurIndication = "Erreur indication";
inline const std::string MessageIndicationSansFacteur = " ZidIrAdad indication ";
inline const std::string MessageGraphismeCerclesInconnu = " Inconnu";
inline const std::string MessageGraphismeAstroideInconnu = " Fin Gtaphisme cadran de Parent !";
