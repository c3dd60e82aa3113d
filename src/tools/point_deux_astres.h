#pragma once
// The fix by two bodies: the observer's latitude and longitude from the true
// altitudes of two bodies, given each body's declination and Greenwich hour
// angle at the instant of its measurement. The two altitude circles meet in
// two points; the side option (body 2 to the right or to the left of body 1)
// picks one.
#include <array>
#include <string>

#include "core/saisie_nombres.h"
#include "core/textes.h"

struct Etat;

enum class ResultatPoint {
    Trouve,      // PhiTrouve, LgTrouve written
    Approche,    // the circles do not meet: the nearest point, written, after a message
    SansPoint,   // the bodies coincide, are opposite or 90 degrees apart: nothing written, after a message
    HorsDomaine  // an altitude or a declination beyond 90 degrees: nothing written, after a message
};

inline const std::string MessageCosinusArc = " | cos(E1E2)| >1";
inline const std::string MessageCerclesDisjoints =
    " Les deux cercles de hauteur ne se coupent pas : ces hauteurs ne conviennent pas à ces deux astres." + CrLf +
    " Le point affiché n'est qu'approché : c'est le plus proche, sur le grand cercle qui passe par les deux astres.";
inline const std::string MessageAstresConfondus =
    " Les deux astres sont confondus ou diamétralement opposés : leurs cercles de hauteur ne donnent pas de point." + CrLf +
    " Aucun point n'est calculé.";
inline const std::string MessageArcDroit =
    " Les deux astres sont exactement à 90° l'un de l'autre : ce cas n'est pas calculé." + CrLf +
    " Aucun point n'est calculé.";
inline const std::string MessageHorsDomaine =
    " Une hauteur ou une déclinaison dépasse 90° : corriger les champs des astres." + CrLf +
    " Aucun point n'est calculé.";
inline const std::string TitrePoint = " Point par deux astres";

// What each of the six fields of the two bodies expects, in the fields' order:
// body 1's altitude, declination and Greenwich hour angle, then body 2's.
NombreAttendu AttenduChampAstre(std::size_t champ);
// The six fields' texts read into HauteurAstre1 ... AhAstre2. A text that is
// not a number in its field's range abandons the action with its refusal
// (ActionAbandonnee) before anything is written.
void LireChampsAstres(Etat& e, const std::array<std::string, 6>& textes);

// Reads HauteurAstre1 ... AhAstre2 and CoteAstre2 of e.outils; writes PhiTrouve
// and LgTrouve when it finds a point. Its messages are shown here.
ResultatPoint Point_Deux_Astres(Etat& e);

// The result fields of page 12 after a fix: latitude and longitude found with
// their letters, and the great-circle azimuth and distance from the current
// place (left in AzOrtho and ArcKm).
struct TextesPoint {
    std::string Latitude, Longitude, Azimut, Distance;
};
TextesPoint TextesDuPoint(Etat& e);

// The refraction action: the question for body 1 or 2 with the refraction r
// (degrees) proposed, and the proposed answer.
std::string QuestionRefractionAstre(int astre, double r);
inline const std::string TitreRefractionAstre = "Refraction";

// The worked examples 1 to 3: the message shown (title "EXEMPLE") and the six
// field texts (altitude, declination and hour angle of body 1, then body 2).
std::string MessageExemplePoint(int n);
std::array<std::string, 6> ChampsExemplePoint(int n);
inline const std::string TitreExemplePoint = "EXEMPLE";

// The refraction action for body 1 or 2: the observed altitude read from its
// field's text (left in ha; a text that is not an altitude abandons the action
// with its refusal), the refraction proposed, the answer (Cancel or empty: 0;
// one that is not a number is refused and asked again) subtracted; returns the
// field's new text, with 4 decimals.
std::string CorrigerRefractionAstre(Etat& e, int astre, const std::string& champ);
