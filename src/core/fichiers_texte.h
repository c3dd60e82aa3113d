#pragma once
// Text files of the data folder: reading them whatever their origin (UTF-8 or
// the Windows-1252 of an older copy of the program, lines ended by CR LF or
// LF), writing them whole through a temporary file, and making the quoted
// comma-separated items that the parameters and place files hold.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// True when the bytes are valid UTF-8.
bool EstUtf8Valide(std::string_view octets);
// Bytes read as Windows-1252, given back as UTF-8.
std::string Windows1252VersUtf8(std::string_view octets);
// The bytes as UTF-8 text: kept when valid UTF-8, else read as Windows-1252.
std::string TexteDepuisOctets(std::string_view octets);

// The whole file as UTF-8 text; empty when it cannot be read.
std::optional<std::string> LireFichierTexte(const std::filesystem::path& chemin);
// The file's raw bytes; empty when it cannot be read (only a regular file is
// read, and a read never throws).
std::optional<std::string> LireFichierOctets(const std::filesystem::path& chemin);

// What stands at a data file's path.
enum class EntreeFichier {
    Absente,       // nothing there
    Fichier,       // a regular file that opens for reading
    Illisible,     // there, but it cannot be opened (rights, broken link)
    PasUnFichier,  // a folder, a pipe, a device
};
EntreeFichier Entree(const std::filesystem::path& chemin);

// A data file read whole, or why it was not.
enum class Lecture { Lue, Absente, Illisible, PasUnFichier, TropGrosse };
struct FichierLu {
    Lecture etat = Lecture::Absente;
    std::string octets;
};
// Reads a data file without ever blocking or throwing: only a regular file is
// read (a pipe or a device could feed it forever), and only up to `limite`
// bytes, far above any real file of the kind.
FichierLu LireFichierBorne(const std::filesystem::path& chemin, std::uintmax_t limite);
// The user's message for a read that failed: the tag, the reason and the path.
std::string MessageLecture(Lecture etat, const std::filesystem::path& chemin, std::uintmax_t limite);

// The first line of the message for a file that does not read to its end:
// " Fichier des paramètres illisible ou incomplet : " and the path, `quel`
// naming the file ("des paramètres", "des lieux").
std::string MessageFichierIllisible(const std::string& quel, const std::filesystem::path& chemin);
// The line of such a message that names a line of the file not read, after a
// CR LF: " Ligne 6 non lue : « "Lyon",45,76,4,84 »" (the line quoted as a
// refusal quotes a typed text).
std::string LigneNonLue(std::size_t numero, std::string_view ligne);
// The text without the UTF-8 byte order mark that an editor may put at its
// start.
std::string_view SansMarqueUtf8(std::string_view texte);

// The temporary name beside `chemin` under which its replacement is prepared.
std::filesystem::path FichierEnPreparation(const std::filesystem::path& chemin);
// Writes `contenu` to a temporary file in the same folder, then renames it over
// `chemin`; the file is replaced only when the whole write succeeded.
bool EcrireFichierParRemplacement(const std::filesystem::path& chemin, const std::string& contenu);
// Appends `contenu` at the end of the file (created when missing). When the
// append fails the file is cut back to its former length (removed when it
// was made here), so it never holds half of `contenu`.
bool AjouterAuFichier(const std::filesystem::path& chemin, const std::string& contenu);
// Appends whole lines: a file whose last line has no line end (a write cut by
// a kill, a hand edit) gets one first, so that the new lines do not run into
// it. Otherwise as AjouterAuFichier.
bool AjouterLignesAuFichier(const std::filesystem::path& chemin, const std::string& lignes);
// What ends the last line of a file whose last byte is `dernier` before lines
// are appended: nothing after a LF (or for an empty file, '\n'), the LF of a
// line cut between its CR and its LF, else CR LF.
std::string_view FinDeDerniereLigne(char dernier);
// The temporary files (FichierEnPreparation) that a write cut by a kill left in
// `dossier` are removed: the files they were to replace are still whole. Gives
// how many.
int RetirerEcrituresInterrompues(const std::filesystem::path& dossier);

// A name made safe as one file name of the data folder: path separators,
// ".." and control characters replaced by "_".
std::string NomCopieSur(const std::string& nom);

// The lines of a text, without their CR LF or LF ends.
std::vector<std::string> DecouperLignes(std::string_view texte);
// The lines of a file's raw bytes as UTF-8 text, each line read on its own
// (kept when valid UTF-8, else read as Windows-1252), so that a file of an
// older copy to which this program has added lines reads right throughout.
std::vector<std::string> LignesDepuisOctets(std::string_view octets);

// A text item between double quotes. A double quote inside is doubled, so the
// item always reads back; a CR, LF or other control character but the tab
// becomes a blank (a record is one line of printable text).
std::string TexteEntreGuillemets(std::string_view texte);

// One item of a comma-separated line as written by the program.
struct Element {
    std::string texte;
    bool entreGuillemets = false;
};
// Splits one line into its items: blanks around an item outside quotes are
// skipped; a quoted item runs to its closing quote (a doubled quote inside is
// one quote) and may hold commas. Empty when the line is malformed (an
// unclosed quote, or something other than a comma after a closing quote).
// For a malformed line, `faute` (when given) gets the item at fault: its
// number from 0 and where it starts in the line.
struct FauteDecoupage {
    std::size_t element = 0;
    std::size_t debut = 0;
};
std::optional<std::vector<Element>> DecouperElements(std::string_view ligne, FauteDecoupage* faute = nullptr);

// Reads a number item written as decimal text: an optional sign, digits with
// or without a point (".5" and "0.5" alike), an optional exponent, nothing
// else. Empty for any other text, and for an infinite or undefined value.
std::optional<double> LireNombreStrict(std::string_view texte);
// The shortest decimal text that reads back to the same double ("700",
// "-2.33", "48.83"); no blank, a point as separator.
std::string TexteNombreExact(double v);
std::string TexteNombreExact(float v);
