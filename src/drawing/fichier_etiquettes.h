#pragma once
// The label tables of the drawing, kept beside the point file in
// "XYUmbrEtiquettes.txt": the hour numerals, index numbers, zodiac signs,
// point letters, star names (with the text of each row's name) and star discs
// that page 8 writes over the point file's lines. The file is written whole
// (temporary file, then rename) each time the point file is written or
// erased, and read at start, so that a new run shows and prints the drawing
// the user drew.
//
// It names the leading part of the point file it goes with: the size of that
// part and a 64-bit digest of its bytes, as the point file stood when the
// labels were written. The digest is carried on over each block the flush
// appends (drawing/empreinte_xy.h), so writing the labels never reads the
// point file again. At start the labels are taken only when the point file
// still begins with that part: points appended after it (a run killed
// between its flush and its labels) are drawn without labels, the earlier
// drawings with theirs; a point file replaced, shortened or edited inside
// that part (an older point file put back, a hand edit) is drawn without
// labels, never with another drawing's.
//
// Lines (CR LF), each of comma-separated items:
//   Etiquettes,2                          the kind and its version
//   Points,<size>,<digest in hex>         the leading part it goes with
//                                         (drawing/empreinte_xy.h; version 1
//                                         named it by its FNV-1a digest)
//   Etoiles,<NbEtoiles>
//   <table>,<index>,...,<value>           every cell that is not 0
//   Nom,<row>,"<star name>"               every row's name that is not empty
//   Fin,<the count of lines before it>
// The tables are named ChiffresHoraires, NombresGraphisme, SignesZodiaque,
// LettresPoints, NomsEtoiles and DisquesEtoiles, with the indexes of their
// cells (drawing/tables_etiquettes.h). A UTF-8 byte order mark that an editor
// put before the first line is passed over.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/empreinte_xy.h"
#include "drawing/tables_etiquettes.h"

struct Etat;

inline const std::string NomFichierEtiquettes = "XYUmbrEtiquettes.txt";
std::filesystem::path Fichier_Etiquettes(const Etat& e);

// The file's text for the tables and the point file they go with.
std::string TexteEtiquettes(const TablesEtiquettes& t, const EmpreinteXY& xy);
// The tables and the point file read back from a whole text; empty when any
// line is not as the writer writes it, or the closing line is missing (the
// tables are then not taken in part): `numero` gets that line's number from 1
// and `ligneFautive` its text (the last line for a text cut short).
struct EtiquettesLues {
    TablesEtiquettes tables;
    EmpreinteXY xy;
    int version = 0;  // of the file, from its first line
};
std::optional<EtiquettesLues> LireTexteEtiquettes(std::string_view texte, std::size_t& numero,
                                                  std::string& ligneFautive);

// The point file as it stands (e.dessin.FichierXY): the one the program last
// wrote or read when it still has that size, which costs no reading; else it
// is read once (a file changed by another hand, or not known yet). A missing
// file is the empty one. Empty when it cannot be read.
std::optional<FichierXYConnu> FichierXYEnVigueur(Etat& e);

// The point file known afresh (read, replaced, or no longer known): the
// label file is no longer known to name a leading part of it.
void ConnaitreFichierXY(Etat& e, const std::optional<FichierXYConnu>& connu);

// Writes the tables in force with the point file as it now stands; called by
// the point file's flush and erase once the point file is written. A failure
// says so (the next run would show the drawing without its labels). Nothing
// without a data folder or a point file. A label file that holds the same
// tables and names a leading part of the point file, which has only grown
// since, is left as it is: the next start shows the same drawing.
void Etiquettes_Ecrire(Etat& e);

// At start: the tables of the point file in force, when the point file begins
// with the part the label file names. A label file that does not read, or
// names another point file, is not taken: a message says so and the file is
// written again for the point file as it stands, with no label. No label
// file, or no point file: nothing said, nothing taken. The point file read
// here (only where there is a label file) is the one the program knows from
// then on (FichierXYEnVigueur).
void Etiquettes_Lire(Etat& e);

// A label file of this size or more is not read: no drawing's labels make it.
inline constexpr std::uintmax_t kLimiteEtiquettes = 8 << 20;

// Messages, each followed by the path concerned.
inline const std::string MessageEtiquettesNonEcrites =
    " ZidIrAdad procédure Etiquettes_Ecrire : les inscriptions du dessin (chiffres, signes, lettres, noms "
    "d'étoiles) n'ont pas pu être gardées avec le fichier de points ; au prochain lancement le dessin sera montré "
    "sans elles. ";
inline const std::string MessageEtiquettesAutreDessin =
    " Les inscriptions du dessin (chiffres, signes, lettres, noms d'étoiles) gardées avec le fichier de points "
    "sont celles d'un autre état de ce fichier (écrit ou remplacé depuis) : le dessin est montré sans elles. ";
inline const std::string MessageEtiquettesSansElles = "\r\n Le dessin est montré sans ses inscriptions.";
