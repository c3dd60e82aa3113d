#pragma once
// The drawing printed on one page, at the scale and with the offsets of page
// 8, centred on the paper instead of the picture.
#include <string>

struct Etat;
class Surface;

// Prints the point file on one page through the platform's printer: each
// record placed as the screen places it (the page's size in whole
// millimetres, turned while the drawing is), white drawn black and yellow
// olive, widths times 4 (8 in bold; a width below 1 prints 1 dot wide),
// dashed and dotted records 1 dot wide and black unless red; then the point
// letters, index numbers, hour numerals and zodiac signs on the page (and on
// page 8's picture), and the three-line caption 20 mm from the left and 50 mm
// above the foot. A missing point file prints the labels and the caption.
//
// True when the page went to the printer. A cancelled print dialog, or a
// document that fails, gives false and no closing beep; the printing state is
// back at rest (no printer page, the pointer an arrow) in every case.
bool Dessin_Fichier_XY_Imprimante(Etat& e);

// A drawing being printed: the printer's document begun, and the printing
// state brought back to rest however the printing ends (no printer page, the
// label writers on the picture only, the document ended if it was begun, the
// arrow pointer).
class ImpressionEnCours {
public:
    explicit ImpressionEnCours(Etat& e) : e_(e) {}
    ~ImpressionEnCours();
    ImpressionEnCours(const ImpressionEnCours&) = delete;
    ImpressionEnCours& operator=(const ImpressionEnCours&) = delete;
    // The document's first page, in millimetres from the paper's corner;
    // nullptr when the print dialog was cancelled or the printer failed.
    Surface* Commencer(const std::string& titre);
    // Ends the document: true, after a beep, when it went to the printer.
    bool Terminer();

private:
    Etat& e_;
    bool commence_ = false;
};

// The colour printed for a record: white black, yellow olive, whatever the
// background of the screen.
int CouleurImprimee(int couleur);

// The caption of a printed page: the place, the plane and the unit, then the
// type, the author and the clock's date and time, then the composition and
// the scale, the lines joined by CrLf.
std::string LegendeImpression(Etat& e);
