#pragma once
// The sky map: the settings step and the entry that every drawing runs, the
// driver that draws the layers in their order, the two projections, and the
// layers themselves (background, Sun and Moon, constellation figures, stars
// and planets), each drawing on the surface it is given.
#include <optional>
#include <string>

#include "core/epoque.h"
#include "core/saisie_nombres.h"
#include "core/saisie_parties.h"
#include "platform/surface.h"

struct Etat;
class PagesCiel;
class Surface;
struct ChampsCiel;


// Settings step: stop flag cleared; size factor from the size list; the
// view's altitude from the view options; radius, centre offset and lowest
// altitude from the height of the picture (the zenith view has its own).
void VueDuCiel_Reglages(Etat& e, PagesCiel& pages);

// Entry: reads the instant and the place of the settings page and draws the
// map on the page's picture. A field refused (a date the calendar lacks, a
// time past 24 h, minutes beyond 0 to 60, degrees signed against their
// letter) shows its refusal and changes nothing; a wrong letter or a
// latitude beyond 90 degrees shows its message and draws nothing (the
// instant already read stays).
void VueDuCiel(Etat& e, PagesCiel& pages);

// The instant of the settings page's fields: Jo, Mo, An read as one date, and
// He, the hour and minutes read as one time of day (empty minutes: 0). A
// field that is not a number in its range, or a date or time that does not
// exist, abandons with its refusal (ActionAbandonnee) before anything is set.
void InstantDesChampsCiel(Etat& e, const ChampsCiel& c);
// The same instant as an epoch, without a word; none where a field does not
// read.
std::optional<Epoque> EpoqueDesChampsCiel(const ChampsCiel& c);
// What page 10's number fields take, with the units the page writes there
// (" 10h.UT ", " 30 mn ", " 28 ° ", " 45 ' "): the hour UT and its minutes,
// read as page 3 reads them (core/saisie_parties.h), the degrees and minutes
// (0 to 60) of the place.
AttenduHeureDuJour AttenduHeureCiel();
NombreAttendu AttenduMinutesLieuCiel();
NombreAttendu AttenduDegresLatitudeCiel();
NombreAttendu AttenduDegresLongitudeCiel();

// Driver: one drawing of every layer on `s`, after the entry has set the
// instant (JourJulien, Ephemerides) and the place.
void VueDuCiel_Dessin(Etat& e, Surface& s, bool aspectNuitNoire);

// Orthographic projection of (Az, ha) into Xk, Yk (unit sphere, x right, y
// up); a hidden point, or one that is not a finite number, adds 1 to
// CompteurPoints. Hands over to the zenith projection in the zenith view.
void VueDuCiel_Projection(Etat& e);
void VueDuCiel_ProjectionZenith(Etat& e);

// Forgets the messages shown, so that each shows again once. The entry does
// it at every drawing unless e.ciel.MessagesParAnimation is set; an animation
// sets that flag and calls this once at its start.
void CommencerPassageCiel(Etat& e);
// Shows a message once per drawing (or per animation run); the answer, or OK
// when it was already shown.
int MessageCiel(Etat& e, const std::string& prompt, int boutons, const std::string& titre);

// The layers: (R, cy, cx) are the radius of the projected sphere and the
// centre of the projection, in millimetres on the picture.
void VueDuCiel_Fond(Etat& e, Surface& s, double R, double cy, double cx);
void VueDuCiel_SuivreLune(Etat& e);
void VueDuCiel_SuivreSoleil(Etat& e);
void VueDuCiel_Soleil(Etat& e, Surface& s, double R, double cy, double cx);
void VueDuCiel_Lune(Etat& e, Surface& s, double R, double cy, double cx);
void VueDuCiel_Constellations(Etat& e, Surface& s, double R, double cy, double cx);
void VueDuCiel_Etoile(Etat& e, Surface& s, double R, double cy, double cx);
void VueDuCiel_Catalogue(Etat& e, Surface& s, double R, double cy, double cx);
void VueDuCiel_EtoilesPlanetes(Etat& e, Surface& s, double R, double cy, double cx);
void VueDuCiel_Planete(Etat& e, Surface& s, double R, double cy, double cx);

// The view's name in the map's title: the name of the last view chosen, or,
// while the view follows the Sun or the Moon, the eighth of the horizon that
// the middle of the picture faces and the body followed.
std::string NomVueEnVigueur(const Etat& e);

// The twelve zodiac-sign names into SignesZodiaque(1..12).
void Signes_Zodiaque_Tableau(Etat& e);
