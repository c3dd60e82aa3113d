#pragma once
// The report of one instant (page 3's code 2): the Sun's rise and set, its
// ephemeris, the day and twilight lengths, a table of positions of the Sun,
// the seven planets and the Moon, notes on the Moon, the planets' heliocentric
// block, physical data and the meteor showers.
#include <string>

struct Etat;

// Asks whether heights and rises are observed (refraction, upper limb) or true
// (centre), then replaces e.rapport.TexteRapport by the whole report for the
// instant and place set by page 3 (An, Mo, Jo, He and the epoch of the
// same date). On return An, Mo, Jo are the epoch's date and He is the entry
// hour; AvecRefraction keeps the mode chosen (-1
// observed, 0 true) for later height computations; Al, TP, aH, De, Az, ha and
// the Sun's and Moon's values are those of the Moon's last computations.
// " Date trop éloignée." is shown at most once per run.
void Rapport_Ephemerides_Instant(Etat& e);

// ---- The steps of the report after the Sun's rows --------------------------------

// The table's column separator: a Tab and eight blanks.
inline const std::string SeparateurInstant = "\t        ";
// A row's name, filled with blanks to ten characters.
std::string NomDeLigne(std::string nom);
// An hour angle in degrees brought into (-180, 180].
double AngleHoraireReduit(double aH);

// Appends the rows of Mercure to Neptune to the report at the instant (Jj, T1
// to T4 and the Sun's values of the instant, He the entry hour) and returns
// their heliocentric block. `observe`: rises and sets at -0.576 degree and
// heights with refraction, else at 0 degree without. Leaves Neptune's position
// in Ad_Astre and De_Astre.
std::string SectionPlanetes(Etat& e, bool observe);

// Appends the Moon's row, found by searches of its rise, set and transit on
// the epoch's date, and the notes under it. Ends with An, Mo, Jo at the
// epoch's date and He := heureEntree.
void SectionLune(Etat& e, bool observe, double heureEntree);

// Appends the heliocentric block, the physical data of the planets, the Moon
// and the Sun, the meteor showers and a last CrLf.
void SectionFinale(Etat& e, const std::string& blocHeliocentrique);
