#pragma once
// The user's place file "MonFichier.txt" of the data folder: one record a
// line, three quoted texts: the name, the latitude (positive north) and the
// longitude (positive west).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/saisie_nombres.h"

struct Etat;

// A place file of about forty bytes a place: one larger than this is not read.
inline constexpr std::uintmax_t kLimiteMesLieux = 4 << 20;

struct LieuEnregistre {
    std::string nom;
    std::string latitude;   // as written, e.g. " 48.83"
    std::string longitude;  // e.g. "-2.33"
};

std::filesystem::path Fichier_Mes_Lieux(const Etat& e);
// The name under which an older copy of the program prepared a delete before
// renaming it over the place file.
std::filesystem::path Fichier_Mes_Lieux_Temporaire(const Etat& e);
// At start: that file, left by a kill between its two renames, is removed (the
// place file stays whole as it was); it becomes the place file when there is
// none.
void RetirerTemporaireMesLieux(const Etat& e);

// One record's line, ended by CR LF (quotes in the name are doubled).
std::string LigneLieu(const LieuEnregistre& l);
// A line read back; empty for a line that is not a record of three texts.
std::optional<LieuEnregistre> LireLigneLieu(std::string_view ligne);
// A latitude or longitude of the file: the number as the program writes it
// there (" 48.83", "-2.33"), or a value edited by hand that reads whole with
// no doubt: a compass letter giving its side ("33.87 S", "151.2 E"), a
// decimal comma, degrees and minutes, with seconds or not ("48°51'",
// "-2°21'", "48°51'24\" N"), as a latitude or longitude field reads it.
// Empty for anything else (a letter against the sign, minutes beyond 60, a
// value out of the range of `a`): the value is then not taken in part.
std::optional<double> CoordonneeDuLieu(std::string_view texte, const NombreAttendu& a);

// Why a record is not read: its latitude or its longitude does not read as
// CoordonneeDuLieu reads them (" : la latitude « 91 » n'est pas lue (...)");
// empty when both read.
std::string RaisonLieuNonLu(const LieuEnregistre& l);

// A line of the file that is not a record whose place reads (blank lines
// aside): its number from 1, its text and why it is not read.
struct LigneLieuNonLue {
    std::size_t numero = 0;
    std::string texte;
    std::string raison;  // " : il manque un champ ..."
};
// Every record of a file's content whose latitude and longitude read, a
// UTF-8 byte order mark at its start skipped (an editor may put one there);
// the other lines, blank ones aside, go to `nonLues` when given.
std::vector<LieuEnregistre> LireLieux(std::string_view contenu, std::vector<LigneLieuNonLue>* nonLues = nullptr);
// The message of a listing that left lines out: each named (the first
// kLignesNonLuesNommees of them), with its reason.
std::string MessageLignesNonLues(const std::filesystem::path& fichier, const std::vector<LigneLieuNonLue>& nonLues);
inline constexpr std::size_t kLignesNonLuesNommees = 20;

// What a listing gives: the names in file order, and the list they go to
// (page 13's list when Liste_Page13 was -1, else page 3's). The lists sort
// themselves.
struct ListeMesLieux {
    std::vector<std::string> noms;
    bool pourPage13 = false;
    bool trouve = false;  // code 4: a record of the name was found
    bool nonLu = false;   // code 4: a record of the name was not read (its place not taken)
};

// Acts on the place file as Mode_Mon_Fichier asks (creating a missing file
// with its sample places first): 0 becomes 3; 1 adds the current place; 2
// deletes every record of its name; 3 lists the names, after a message naming
// every line that is not a record or whose place does not read; 4 loads Phi
// and Lg from the record of the name Lieu (a later record wins), with a
// message when there is none, and one for each record of the name whose
// place does not read, which changes nothing. The names are returned for
// code 3 only.
ListeMesLieux Mon_Fichier_Lieux(Etat& e);
