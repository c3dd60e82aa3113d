#pragma once
// The computing of the hour-conversion page: an hour given in one of seven
// hour systems turned into Universal Time for the page's date and place, that
// instant shown in every system beside the Sun's values, the computer clock
// read in UT, and the clock mode, one turn a second, stepped by the page's
// timer. Field texts in, field texts out; the page only moves them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/saisie_nombres.h"

struct Etat;

// The seven systems, in the page's row order.
enum class SystemeHeure { Vraie, Soleil, Italique, Babylonique, Temporaire, Sideral, Universel };

// The page's date and place fields, as typed (Text1 to Text5).
struct DateLieuHeures {
    std::string Jour, Mois, An, Latitude, Longitude;
};

// Texts of fields, by control name.
using TextesChamps = std::map<std::string, std::string>;

// The page's own values, kept while it is loaded.
struct EtatHeures {
    double DureeJour = 0;     // hours of daylight for the page's date and place
    double LargeurHeure = 15; // degrees of hour angle per hour of the system in work
    double UTObtenu = 0;      // the UT last shown, 0 to 24 h: the clock starts from it
    double MinutesOrdinateur = 0, SecondesOrdinateur = 0;  // of the clock's UT reading
    double DecalageLegal = 1; // hours from UT to French legal time: 1 in winter, 2 in summer

    // The clock mode: running flag (the page's Check1), the clock's reading
    // and the UT at the start, the last reading and the UT last shown.
    bool HorlogeEnMarche = false;
    double T0 = 0, U0 = 0, T = 0, U = 0;
};

// Shown when an instant leaves the range where the Sun can be computed.
inline const std::string MessageInstantHorsLimites =
    " Date ou heure hors des limites du calcul : corriger les champs de date et d'heure.";

// The Sun and the day length for the page's date and place at the He in
// force: Jo, Mo, An, Phi, Lg from the fields (the place for the computation
// in progress only: its caller keeps the place in force with a LieuDeLOutil),
// the Julian day, the ephemeris,
// DureeJour from the semi-diurnal arc (held at 0 or 24 h where the Sun does not
// rise or set), LargeurHeure 15. A field that is not a number in its range
// (a day 1 to 31, a month 1 to 12, a year of the models, a latitude -90 to 90,
// a longitude -180 to 180), a date the calendar lacks, or an instant whose
// Sun cannot be computed,
// abandons the action with its message before anything is changed.
void CooSoleilConv(Etat& e, EtatHeures& h, const DateLieuHeures& d);

// The instant of the hour angle aH in force shown in every system, with the
// equation of time, the declination, the sign and the longitude in it, the
// altitude and the azimuth; UTObtenu becomes the UT shown. With the clock
// running, Text34 gets the computer's time of day too. Leaves TP at the UT
// origin and aH in (-180, 180].
TextesChamps Distributeur(Etat& e, EtatHeures& h);

// The hour (and minutes) given in one system converted into UT, in two passes
// so that the Sun is taken at the instant found, then shown in every system,
// at the page's place: the place in force is left as it was.
// Stops the clock first. An hour (0 to 24) or minutes (0 to 60, empty for 0)
// that are not a number in range, or that together pass 24 h, abandon the
// action with their refusal.
// What the hour and the minutes given on a row of page 11 take.
NombreAttendu AttenduHeureDonnee();
NombreAttendu AttenduMinutesDonnees();
TextesChamps ConvertirHeure(Etat& e, EtatHeures& h, SystemeHeure s, const DateLieuHeures& d,
                            const std::string& heure, const std::string& minutes);

// The computer clock in UT: the date into An, Mo, Jo, the whole hour into He,
// the minute and second apart, and the legal offset of that day by the legal
// rule; the Julian day of that instant.
void UT_Par_Ordinateur(Etat& e, EtatHeures& h);
// The given UT row as the clock's reading writes it: Text24 the whole hour,
// Text25 the minutes with their seconds (2 decimals).
TextesChamps ChampsUTOrdinateur(const Etat& e, const EtatHeures& h);

// The load step: the town names for List1, and the fields of the date (the
// clock's UT date), the place in force, the legal offset and the clock's UT.
struct ChargementHeures {
    std::vector<std::string> villes;
    TextesChamps champs;
};
ChargementHeures Chargement_Heures(Etat& e, EtatHeures& h);

// A town picked in List1: its latitude, longitude (2 decimals) and name (the
// last row of that name) are the fields; the place in force stays.
TextesChamps Ville_Heures(Etat& e, const std::string& ligne);

// One turn of the clock, as the timer sees it: what to show (nothing when the
// second is not over yet) and the seconds before the next call (nothing once
// the clock has stopped).
struct PasHorloge {
    std::optional<TextesChamps> affichage;
    std::optional<double> attente;
};

// The clock started (or started again) from UTObtenu at the clock's reading:
// its first turn shows that UT. It stops at once when started in the two
// seconds after the computer's midnight.
PasHorloge DemarrerHorloge(Etat& e, EtatHeures& h, const DateLieuHeures& d);

// The timer's call: once a second has passed since the last turn, U = the
// start UT plus the seconds elapsed since the start, and its display. A
// reading lower than the last one means the computer's midnight has passed:
// that turn is shown (the seconds counted across midnight) and the clock
// stops, as it does on a reading in the two seconds after midnight.
PasHorloge Pas_Horloge(Etat& e, EtatHeures& h, const DateLieuHeures& d);

// The clock stopped (its box unticked).
void ArreterHorloge(EtatHeures& h);
