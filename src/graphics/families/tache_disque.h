#pragma once
// The spot that a small disc (or the light spot that a circular eyelet)
// centred on the tip of the straight style and parallel to the plane casts on
// the dial, blurred by the Sun's apparent diameter (graphism 5160): the
// style's shadow, the outer penumbra ellipse, the projected disc, the inner
// ellipse, and on request the small penumbra ellipses on the rim and their
// two envelopes (the toroids).
#include <string>

#include "core/etat.h"

void Tache_Disque(Etat& e);
// Graphism 5162: the study of the light spot of an eyelet at one hour.
void Taches_Oeilleton_Toroides(Etat& e);

// AvecRefraction put back however the graphism ends.
class RefractionGardee {
public:
    explicit RefractionGardee(Etat& e) : e_(e), avant_(e.noyau.AvecRefraction) {}
    ~RefractionGardee() { e_.noyau.AvecRefraction = avant_; }
    RefractionGardee(const RefractionGardee&) = delete;
    RefractionGardee& operator=(const RefractionGardee&) = delete;

private:
    Etat& e_;
    int avant_;
};

// The spot of the Sun of the state (Ygk, GKS, SemidiametersD) for an eyelet
// or disc of radius r units: its penumbra length Lp and width Tp (units),
// q = Tp / Lp, and its centre (mm) on the shadow line. False when the Sun
// gives no penumbra to construct.
struct TacheLocale {
    double U = 0, r = 0, Ygk = 0;
    double a1 = 0, a2 = 0, Lp = 0, Tp = 0, q = 0;
    double cx = 0, cy = 0;
    double sinYgk = 0, cosYgk = 1;
    bool Calculer(const Etat& e, double rayon);
    // A local point (u across, v along, mm) in the dial frame, rounded.
    void Placer(double u, double v, int decimales, double& X, double& Y) const;
};

// The two toroids of a spot (outer then inner), directions 0 to 360 by
// `pas`; `ajout` is added to the closed form's angle, a divergent point is
// drawn in colour 12 with width `largeurDivergence`; points rounded to
// `decimales`. `heure` is the hour text of the comments.
void TracerToroides(Etat& e, const TacheLocale& t, double pas, double ajout, int largeurDivergence, int decimales,
                    const std::string& heure);

// The toroid construction: on the small penumbra ellipse
// P(m) = (q cos m, sin m) (across, along; any scale), the parameter m whose
// outward normal points in direction t (degrees from the across axis towards
// the along axis), found by bisection, and w the direction reached.
struct NormaleToroide {
    double m = 0, w = 0;
    double mFormule = 0;     // the same parameter in closed form
    bool erreur = false;     // the bisection did not settle
    bool divergence = false; // bisection and closed form differ by more than 1 degree
    int passes = 0;
};
NormaleToroide NormaleDePetiteEllipse(double t, double q, double ajout = 0.00001);

// The messages of the construction, shown once per run.
void MessagesToroide(Etat& e, const NormaleToroide& n);

inline const std::string QuestionRayonTache = "Rayon du disque 0.05,  de  l'oeilleton 0.002  du style droit. ? ";
inline const std::string QuestionRefractionTache = "  Voulons-nous une ocelle  réfraction comptée ?";
inline const std::string QuestionHeureToroide = "Heure choisie  ayant  les limites par toroïde. ? ";
