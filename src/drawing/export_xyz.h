#pragma once
// The export for drawing software: the polylines of the point file as x, y
// pairs, one point a line as the file holds them (millimetres at full size,
// y upwards), an empty line after each polyline, into "<name>.XYZ" of the
// data folder; the same points in the report text.
#include <functional>
#include <string>

struct Etat;

// The export name made one file name of the data folder: blank (or empty) gives
// the type number's text, path separators, ".." and control characters become
// "_", and a name too long for the file system is cut.
std::string NomFichierXYZSur(const std::string& nom, int Typca);

// Writes the export of the point file under e.dessin.NomFichierXYZ (left
// holding the name used) and leaves the points in TexteRapport, which
// `montrerRapport` shows on page 1. A missing point file is created holding
// one empty line. The file is written whole through a temporary file; the
// message gives its path, or says that it could not be written.
void Fichier_XYZ_Ecrire(Etat& e, const std::function<void(const std::string&)>& montrerRapport);

inline const std::string MessageNomXYZChange =
    " Le nom demandé ne peut pas être un nom de fichier du dossier des données ; le fichier XYZ est nommé : ";
inline const std::string MessageXYZImpossible =
    " ZidIrAdad procédure Fichier_XYZ_Ecrire : le fichier XYZ n'a pas pu être écrit : ";
inline const std::string MessageXYZEcrit = " Adresse du fichier XYZ écrit :    ";
