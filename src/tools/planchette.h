#pragma once
// The gnomonic declination of a wall from one reading of the Sun's shadow at
// a known instant, by three board methods: the circle board (a chord measured
// on a horizontal circle against the wall), the millimetre sheet (the shadow
// point's coordinates) and the Bedos board (the shadow tip of a straight
// style held square to the wall, which also gives the instant). Each leaves
// the declination in Dg, in (-180, 180], with the Sun of the instant; page 2
// reads its fields into these values and shows what comes back.
#include <string>

struct Etat;
class Surface;

// Page 2's values, kept while the page is loaded.
struct ValeursPlanchette {
    double RayonPlanchette = 0;      // radius R of the circle board, mm
    double Corde = 0;                // chord c, mm
    double AutreCorde = 0;           // the other chord, or the sheet point's distance, mm
    std::string TexteAngleMurOmbre;  // the wall / shadow angle as shown
    double DgResultat = 0;           // the declination shown
    std::string CoteCorde;           // " Droite " or " Gauche "
    int CoteGauche = 0;              // -1: the chord was measured from the left end
    double OmbreX = 0, OmbreY = 0;   // Bedos board: shadow tip, mm, x right, y up
    double StyleDroit = 0;           // Bedos board: length of the straight style, mm
    std::string TexteStocke;         // the stored results, one block per storing
};

// The radius proposed for the circle board: one degree of arc is 10 mm.
double RayonParDefaut();

// An angle brought into (-180, 180].
double DemiTour(double a);

// The Sun for the instant of the reading (JourJulien already run): the
// ephemeris, the transit TP, the hour angle aH, then Az and ha.
void SoleilDeLaLecture(Etat& e);

// Circle board, from RayonPlanchette, Corde, CoteGauche and the instant. A
// chord longer than the diameter (or a diameter that is not positive) is
// refused with its message: false, nothing changed.
bool Dg_Par_Corde(Etat& e, ValeursPlanchette& v);

// Millimetre sheet: the shadow point (x, y) from the pin's foot, x along the
// wall, y away from it; an x of exactly 0 is taken as 1e-8.
void Dg_Par_Papier_Millimetre(Etat& e, ValeursPlanchette& v, double x, double y);

// Bedos board, from OmbreX, OmbreY, StyleDroit and the approximate instant
// (JourJulien already run): the instant found goes into He and Jj. Refused
// near true noon, with its message: false.
bool Dg_Par_Planchette_Bedos(Etat& e, ValeursPlanchette& v);

// The explanatory figure: a wall, the circle board in perspective, the pin
// and its shadow, the two chords and a plumb line with its bob.
void Figure_Planchette(Surface& s);

// The page's texts that a stored result quotes.
struct TextesReleve {
    std::string Rayon;          // radius field (x on the sheet)
    std::string Corde;          // chord field (y on the sheet)
    std::string AngleMurOmbre;  // wall / shadow angle result
    std::string X, Y, Style;    // Bedos fields
    std::string NumeroLigne;    // number of the reading in a series
};

// One more block of the reading appended to the stored results; the whole
// becomes the report text.
void Stocker_Resultat(Etat& e, ValeursPlanchette& v, const TextesReleve& t);

// The short summary that going back to page 1 appends to the report text:
// the place, hour and date of the reading.
void Resume_Planchette(Etat& e, const ValeursPlanchette& v, const std::string& lieu, double He,
                       const std::string& Dat);
