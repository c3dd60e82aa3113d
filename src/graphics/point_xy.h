#pragma once
// The drawing-point record of the point file, one text line of six fields:
//   x,<TAB>y,<TAB> couleur,<TAB> pointillés,<TAB> gras,<TAB>commentaire
// x and y in millimetres at full size (y upwards) as ArrondiTexteFichierXY writes them
// with 5 decimals; colour (palette index 0..15), line style (0 solid .. 5 pen
// up, 6; 10..16 the frame lines of the panel of sheets) and pen width as
// integer texts with their leading blank. The comment is never empty and
// holds no comma and no control character, so every record is one line that
// reads back field for field.
//
// One formatter and one parser serve the point writer and every reader of
// the file (listing, screen, printer, export).
#include <optional>
#include <string>
#include <string_view>

struct PointXY {
    double x = 0, y = 0;
    int Couleur = 0;
    int Pointilles = 0;  // line style of the segment that ends at this point
    int Gras = 0;        // pen width
    std::string Commentaire;
};

// Separator of the first five fields, and the end of every line of the file.
inline constexpr std::string_view SeparateurChamps = ",\t";
inline constexpr std::string_view FinDeLigne = "\r\n";

// The number of UTF-8 characters of a text (its bytes but the continuation
// bytes).
std::size_t CaracteresUtf8(std::string_view t);

// The comment as a record holds it: empty gives " ", a comma becomes ";",
// and a control character (CR, LF, TAB, ...) a blank.
std::string CommentaireSur(std::string_view commentaire);

// The record's line, without its CR LF. The comment is made safe as above.
// A coordinate that is not a number is written 0 and an infinite one
// +-100000 (the point writer never hands such values).
std::string TextePointXY(const PointXY& p);
// The same line appended to `t`, from the fields themselves.
void AjouterTextePointXY(std::string& t, double x, double y, int couleur, int pointilles, int gras,
                         std::string_view commentaire);

// Reads one line of the point file (UTF-8, or the Windows-1252 of an older
// copy). Lines shorter than 4 characters (the separator lines and the empty
// ones) give nothing. Otherwise the first five comma-separated fields are
// read as numbers from their start (blanks and TAB skipped, a text that is
// no number gives 0, the three integers taken to the nearest whole number,
// halves to even, 0 beyond 32 bits), and the comment is the rest of the line
// after the fifth comma and its TAB, commas included (an older copy let them
// through). A missing field reads 0, a missing comment "". Never throws.
std::optional<PointXY> LirePointXY(std::string_view ligne);
