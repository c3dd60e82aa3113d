#pragma once
// The point file "XYUmbr.txt" of the data folder: the one hand-over from the
// dial graphics to every output. The driver's flush appends the records of
// each run; the erase keeps a copy ("UmbrEffacé.tmp") and starts a new
// drawing; the listing shows the file on page 1 with a description of the
// current dial.
//
// The file is UTF-8 with CR LF line ends; its readers also take the
// Windows-1252 lines of an older copy (graphics/point_xy.h reads a record).
#include <filesystem>
#include <functional>
#include <string>

struct Etat;

inline const std::string NomFichierXY = "XYUmbr.txt";
inline const std::string NomFichierXYEfface = "UmbrEffacé.tmp";

std::filesystem::path Fichier_XY(const Etat& e);
std::filesystem::path Fichier_XY_Efface(const Etat& e);

// Makes Fichier_XY_Ecrire the flush of the graphism driver, and
// Fichier_XY_Effacer the erase that the generators reach.
void BrancherFichierXY(Etat& e);

// The flush: BufXY1 to the end of BufXY2, BufXY2 to the end of BufXY3, then
// BufXY3 appended to the file (created holding one empty line when missing)
// followed by two empty lines; a last line that a kill cut is ended first. When the file cannot take them (data folder
// removed, disc full) it is left as it was, a message says so and the
// records stay in BufXY3 for the next flush. Once the file is written, the
// label tables are written beside it (drawing/fichier_etiquettes.h).
void Fichier_XY_Ecrire(Etat& e);

// The erase. A missing file: the message with its path, then it is created
// with one empty line. A file of 10 bytes or more: copied to the erased copy
// (through a temporary file), emptied to one empty line, and the state of
// the drawing reset (label flags, composition, times, rotation, header,
// contour and universal-dial flags, page 8's picture). A shorter file is
// left as it is. When the copy or the emptying fails, a message says so and
// the file and the state stay as they were. A file created or emptied gets
// the label tables in force written beside it (drawing/fichier_etiquettes.h). Not re-entered while it runs
// (its messages let clicks through). Generators that start a drawing of
// their own call it during the driver's run.
void Fichier_XY_Effacer(Etat& e);
// The erase as the user asks it (buttons and menus of the pages): ignored
// while the driver computes a graphism.
void Fichier_XY_Effacer_Demande(Etat& e);

// The listing's text for the set-up in force: the description of the dial,
// then the file's lines, each run of records under its column header. A
// missing file is described in one line and not created. Sets Fami from the
// type and the plane's angles.
std::string TexteListeFichierXY(Etat& e);
// The listing as page 1 shows it: its report area first " ", then the text
// (also in TexteRapport), the arrow pointer, a beep and the tip on copying.
void Liste_Fichier_XY(Etat& e, const std::function<void(const std::string&)>& zoneRapport);

inline const std::string MessageFichierXYAbsent =
    " Le fichier de points n'existe pas encore : aucun graphisme n'y a été écrit.";
inline const std::string MessageConseilTableau =
    " Pour obtenir un tableau, copier, coller dans Word, transformer en tableau";
// Failures, each followed by the path concerned.
inline const std::string MessageEcritureXYImpossible =
    " ZidIrAdad procédure Fichier_XY_Ecrire : le fichier de points n'a pas pu être complété ; les points "
    "calculés sont gardés pour la prochaine écriture. ";
inline const std::string MessageCopieXYImpossible =
    " ZidIrAdad procédure Fichier_XY_Effacer : la copie du fichier de points n'a pas pu être faite ; il n'est "
    "pas effacé. ";
// A last line that a kill cut, followed by the line quoted and the path.
inline const std::string MessageLigneCoupeeXY =
    " ZidIrAdad : la dernière ligne du fichier de points est coupée (écriture interrompue) ; elle n'est pas lue : ";
inline const std::string MessageVidageXYImpossible =
    " ZidIrAdad procédure Fichier_XY_Effacer : le fichier de points n'a pas pu être vidé ni créé. ";
