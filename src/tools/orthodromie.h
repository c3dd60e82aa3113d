#pragma once
// Great-circle azimuths and distances between two places: the computing of
// page 13 (a place from the town table or from the place file, "Calculs",
// the two angle converters) and the two reports that page 3 builds for one
// origin and any number of distant places: the azimuth-and-distance block
// and the orientation table with the Sun's dates at each azimuth.
#include <map>
#include <string>

#include "core/saisie_nombres.h"

struct Etat;

// Texts of fields, by control name.
using ChampsOrthodromie = std::map<std::string, std::string>;

// The factors of the road estimates: roads, and small mountain roads.
inline constexpr double FacteurRoute = 1.41;
inline constexpr double FacteurMontagne = 1.73;

inline const std::string MessageVilleAbsente =
    " Ce nom n'est pas dans la table des villes : choisir une ville de la liste, ou taper ses coordonnées.";
inline const std::string MessageAucunLieuChoisi = " Choisir d'abord un lieu dans la liste de mon fichier de lieux.";
inline const std::string MessageValeurTropGrande = " Valeur trop grande pour être convertie.";

// The place of the origin (Text1, Text2, Text7) or of the destination (Text3,
// Text4, Text8): latitude and longitude with 4 decimals, and the name.
ChampsOrthodromie ChampsDuLieu(bool origine, double Phi, double Lg, const std::string& nom);

// A town named in the combo box (Cmd 3, Cmd 4): its fields are written; the
// place in force stays. A name that the town table does not hold abandons
// with a message; the fields stay as they were.
ChampsOrthodromie Lieu_Depuis_Villes(Etat& e, const std::string& nom, bool origine);

// A place of the user's place file picked in List2 (Cmd 9, Cmd 10): its
// fields are written; the place in force stays. No pick, or a name the file
// no longer holds (the file's own message), abandons: the fields stay.
ChampsOrthodromie Lieu_Depuis_Mon_Fichier(Etat& e, const std::string& nom, bool origine);

// "Calculs": the course and distance between the four coordinate fields
// (latitudes, longitudes + west), into AzOrtho and ArcKm, and the result
// fields: azimuth in decimal and sexagesimal degrees, distance, road and
// mountain-road estimates. A latitude beyond 90 degrees abandons with its
// message and nothing is computed.
ChampsOrthodromie Calculs_Orthodromie(Etat& e, const std::string& latOrigine, const std::string& lgOrigine,
                                      const std::string& latDestination, const std::string& lgDestination);

// The converters: degrees, minutes, seconds to decimal degrees (5 decimals,
// followed by " °"), and a decimal value to degrees and to hours, minutes,
// seconds. A value too large to convert abandons with a message.
std::string Decimaliser_Texte(const std::string& d, const std::string& m, const std::string& s);
// What the converters' fields take: the degrees (k 0), minutes (1) and
// seconds (2) to make decimal, and the decimal value to write in degrees
// and minutes.
NombreAttendu AttenduPartieDecimaliser(int k);
NombreAttendu AttenduSexagesimaliser();
std::string Sexagesimaliser_Texte(const std::string& x);

// The azimuth-and-distance block from the origin (PhiOrigine, LgOrigine,
// LieuOrigine) to the distant place (PhiEloigne, LgEloigne and the current
// Lieu), appended to the report; the origin is the current place again.
void Orthodromie_Deux_Lieux(Etat& e);

// One row of the orientation table for the distant place, after the header
// when the report was empty: the course and distance, the two dates of the
// year when the Sun stands at the course's azimuth and at the almucantar
// asked for (seen from the origin), and the amplitude with that declination.
// The origin is the current place again.
void Table_Orientation(Etat& e);
