#pragma once
// State of the sky map: the view chosen on its page and the values its
// drawing layers share during a drawing.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/etat_noyau.h"
#include "platform/surface.h"

// The view: written by the page's handlers and the settings step, read by
// the layers.
struct VueCiel {
    // 1 north-east, 2 east, 3 south-east, 4 south, 5 south-west, 6 west,
    // 7 north-west, 8 north, 10 zenith (lying on one's back), 11 following
    // the Sun or the Moon.
    int Ciel_Vue = 0;
    std::string Ciel_NomVue;   // name of the last view chosen, in the title unless a body is followed
    double Ciel_AzVue = 0;     // azimuth (from the south, + west) of the point behind the observer
    double Ciel_HautVue = 0;   // the middle of the view lies at altitude -Ciel_HautVue
    double Ciel_Rayon = 0;     // radius of the projected sphere, mm
    double Ciel_DecalY = 0;    // downward offset of the projection centre, mm
    double Ciel_HautMin = 0;   // lowest altitude drawn (zenith view) or of the hour circles
    double Ciel_Taille = 0;    // size factor of the bodies
    int Ciel_SuivreLune = 0;   // -1: the view follows the Moon
    int Ciel_SuivreSoleil = 0; // -1: the view follows the Sun
    int Ciel_Stop = 0;         // -1 asks the animation to stop
    double Ciel_Vitesse = 0;   // speed code of the animation, 0 to 4
    int Ciel_NomsEtoiles = 0;        // -1: many star names
    int Ciel_NomsConstellations = 0; // -1: constellation names instead of star names
    std::string Ciel_Constellation;  // abbreviation (capitals) of the constellation to light
    bool operator==(const VueCiel&) const = default;
};

// One run of the animation: its running instant and its pace.
struct AnimationCiel {
    bool EnCours = false;      // a run is going on
    bool DansUnPas = false;    // a step is being computed (a box of it may be open)
    bool ArretDemande = false; // the stop came during a step: the run ends with it
    double t = 0;   // running instant, days from J2000.0 (the shown minute never feeds back)
    double p = 0.8; // pace of the next wait, s
    double s = 0;   // clock at the start of the step, s since midnight
    double d = 0;   // time the step's drawing took, s
    double D = 0;   // longest such time of the run, s
    bool operator==(const AnimationCiel&) const = default;
};

// A point of the map's fixed grid (the circles of declination and the hour
// circles) in horizontal coordinates, with everything it was computed from.
struct PointGrilleCiel {
    double De = 0, aH = 0, Phi = 0;
    int AvecRefraction = 0, HeuresAllongeesNuit = 0;
    double Az = 0, ha = 0, Si = 0;
    std::string EtatJour;
    bool operator==(const PointGrilleCiel&) const = default;
};

struct EtatCiel {
    VueCiel vue;
    AnimationCiel animation;
    // The map's own place: the place in force when the settings page was
    // loaded, then the one its fields give (named by the town picked, or by
    // its coordinates once a place field is edited). The map is drawn there;
    // the place in force stays as it was.
    EtatLieu Ciel_Lieu;
    // Hidden-point counter: every projection of a hidden point adds 1; the
    // layers note or reset it around their projections.
    int CompteurPoints = 0;
    Couleur Ciel_Couleur = 0;  // colour of the sky disc, also the Moon's shadow
    // The Sun's screen point (mm) and altitude of the current drawing.
    double Ciel_SoleilX = 0, Ciel_SoleilY = 0, Ciel_SoleilHaut = 0;
    // View azimuths that follow the Moon and the Sun.
    double Ciel_AzVueLune = 0, Ciel_AzVueSoleil = 0;
    std::string Ciel_NomEtoile;    // label of the star being drawn
    std::string Ciel_ConstEtoile;  // constellation (capitals) of the catalogue star being drawn
    // Names of the zodiac signs, slots 1 ("Bélier") to 12 ("Poissons").
    std::array<std::string, 13> SignesZodiaque;
    int NbPointsFigures = 0;  // rows of the constellation figures
    // Font size in force on the map's picture (points).
    double TaillePolice = 8;
    // Messages already shown in this drawing, or in this run of the
    // animation while MessagesParAnimation is set (the entry then does not
    // forget them at each drawing).
    std::set<std::string> MessagesMontres;
    bool MessagesParAnimation = false;
    // The grid's points of the last drawing, in drawing order: their
    // declination and hour angle do not move with time, so the next drawing
    // at the same place takes them back instead of computing them again.
    std::vector<PointGrilleCiel> Grille;
    bool operator==(const EtatCiel&) const = default;
};
