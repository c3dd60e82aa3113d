#pragma once
// The spot that a small disc (or the light spot that a circular eyelet)
// centred on the tip of the straight style and parallel to the plane casts on
// the dial, blurred by the Sun's apparent diameter (graphism 5160): the
// style's shadow, the outer penumbra ellipse, the projected disc, the inner
// ellipse, and on request the small penumbra ellipses on the rim and their
// two envelopes (the toroids).
#include <string>

struct Etat;

void Tache_Disque(Etat& e);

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
NormaleToroide NormaleDePetiteEllipse(double t, double q);

// The messages of the construction, shown once per run.
void MessagesToroide(Etat& e, const NormaleToroide& n);

inline const std::string QuestionRayonTache = "Rayon du disque 0.05,  de  l'oeilleton 0.002  du style droit. ? ";
inline const std::string QuestionRefractionTache = "  Voulons-nous une ocelle  réfraction comptée ?";
inline const std::string QuestionHeureToroide = "Heure choisie  ayant  les limites par toroïde. ? ";
