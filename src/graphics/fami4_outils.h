#pragma once
// What the cases of the analemmatic dials share: millimetres from unit
// segments, the validity of a shadow point, the square hour mark, the hour
// anchors, the year loop by solar longitude, the timed questions of a date
// and the cases themselves, one function each.
#include <array>
#include <functional>
#include <string>

struct Etat;

namespace fami4 {

// A coordinate in unit segments to millimetres, to 2 decimals.
double Mm(const Etat& e, double v);
// True when the current point has no status (EtatPoint and EtatJour empty).
bool PointValide(const Etat& e);
// The sign of Psi: -1 south of the equator, where the dial's frame is turned
// half a turn (Psi is never 0: the plane keeps 1e-7 in its place).
double SensCadran(const Etat& e);

// The square hour mark around (x, y), half side d: nine records, a pen-up at
// the top-left corner, then the four sides and both diagonals, each with its
// comment. Written under the point writer's rules as they stand (a mark of
// the night takes the night style).
void MarqueCarree(Etat& e, double x, double y, double d, int couleur, int largeur,
                  const std::array<std::string, 9>& commentaires);

// The hour-numeral anchor of hour `heure` (to the nearest integer) in layer 0.
void AncreHeure(Etat& e, double heure, double x, double y);

// The year loop by solar longitude: for p from 0 to `fin` by `pas`, the Sun at
// longitude Lv = p + decalage on its date of the year An (DatLV: Dat,
// DateAlignee, Eq, De, JoInv, MoInv), the month named (NbJoursMois), and the
// date's colour: odd months 12, even 10, February 9.
struct ReglesAnnee {
    double fin = 360;
    double decalage = 0;
    double pas = 0.9;
    // The Sun recomputed at noon of the days that open or close a ten-day period.
    bool jourRepere = true;
    // The 1st, 11th and 21st: colour 15, width 2, and with the erased marks
    // option the pen lifted (the line broken at the mark).
    bool marques = true;
    // Every point in colour 9.
    bool couleur9 = false;
};
// The common rules: step 0.9 degrees, or 5 with the light drawing (Allege),
// which also leaves out the recomputed days and the marks.
ReglesAnnee ReglesAnneeOrdinaires(const Etat& e, double fin, double decalage);

struct PasAnnee {
    double p = 0;
    int couleur = 0;
    int largeur = 1;
};
// Runs the loop; `style` is the caller's pen, lifted on an erased mark. Lv
// holds p + decalage when the body runs.
void BoucleAnnee(Etat& e, const ReglesAnnee& r, int& style, const std::function<void(const PasAnnee&)>& corps);

// The zodiac date scales: the Sun of the tick p (0 to 360 by 10), at
// Lv = p - 90 brought into [0, 360) and its declination; and their label.
void SoleilDuTrait(Etat& e, double p);
inline const std::string LibelleEchelleDates = "Analemmatique : échelle de dates  ";

// The declination of a date: the question that proposes the obliquity and the
// declination of the Sun of the instant, the answer taken to 6 decimals (a
// value beyond +-90: a message and the day's declination); then the dates of
// that declination (DeuxDates) shown, and page 7's hourglass.
void DemanderDeclinaisonDeLaDate(Etat& e, const std::string& titre);

// The cases of Graphismes_Fami4.
void HeuresPoints(Etat& e);        // 5180
void CerclesLambert(Etat& e);      // 5220
void ConstructionAzimuts(Etat& e); // 6120
void RepereDate(Etat& e);          // 5460
void EchelleDates(Etat& e);        // 5480
void EchelleOvoide(Etat& e);       // 5500
void EchelleHuit(Etat& e);         // 5540
void CourbesHoraires(Etat& e);     // 5320
void LignesSignes(Etat& e);        // 5620
void EllipseDUneDate(Etat& e);     // 5640

}  // namespace fami4
