#include "skymap/animation_ciel.h"

#include <cmath>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "skymap/carte_ciel.h"
#include "skymap/pages_ciel.h"

namespace {

constexpr double J2000 = 2451545;

double Horloge(Etat& e) { return e.plateforme.horloge->SecondesDepuisMinuit(); }

// A step in progress: marked for the stop, unmarked on every way out.
class DansUnPas {
public:
    explicit DansUnPas(AnimationCiel& a) : a_(a) { a_.DansUnPas = true; }
    ~DansUnPas() { a_.DansUnPas = false; }
    DansUnPas(const DansUnPas&) = delete;
    DansUnPas& operator=(const DansUnPas&) = delete;

private:
    AnimationCiel& a_;
};

bool ArretVoulu(const Etat& e) { return e.ciel.vue.Ciel_Stop != 0 || e.ciel.animation.ArretDemande; }

void Finir(Etat& e) {
    e.ciel.animation = AnimationCiel{};
    e.ciel.MessagesParAnimation = false;
    e.plateforme.systeme->Bip();
}

// The step's drawing, timed: the follow options dropped when a direction
// was chosen, then the settings step and the entry.
void Dessiner(Etat& e, PagesCiel& pages) {
    AnimationCiel& a = e.ciel.animation;
    a.s = Horloge(e);
    VueCiel& v = e.ciel.vue;
    if (v.Ciel_Vue != 11) {
        pages.DecocherSuivi();
        v.Ciel_SuivreSoleil = 0;
        v.Ciel_SuivreLune = 0;
    }
    VueDuCiel_Reglages(e, pages);
    VueDuCiel(e, pages);
    a.d = SecondesEcoulees(a.s, Horloge(e));
    if (a.d > a.D) a.D = a.d;
}

// Seconds left of the wait: the step lasts p + D - d from its start, the
// comparison made in single precision.
double Reste(const AnimationCiel& a, double maintenant) {
    const double duree = a.p + a.D - a.d;
    const double ecoule = SecondesEcoulees(a.s, maintenant);
    if (Simple(duree) > Simple(ecoule)) return duree - ecoule;
    return 0;
}

// The step of the speed in force, and the instant written into the fields:
// day, month, year, the whole hour, and the minutes rounded on their own
// (a hair before the hour gives 60 beside the previous hour).
void Avancer(Etat& e, PagesCiel& pages) {
    AnimationCiel& a = e.ciel.animation;
    a.p = 0.8;
    const double code = e.ciel.vue.Ciel_Vitesse;
    if (code == 0) {
    } else if (code == 1) {
        a.t += 1.0 / 1440;
    } else if (code == 2) {
        a.t += 5.0 / 1440;
    } else if (code == 3) {
        a.t += 30.0 / 1440;
    } else if (code == 4) {
        a.t += 1;
        a.p = 2;
    } else {
        MessageCiel(e, MessageErreurVitesse, Boutons::OK, "");
    }
    JourJulien_Inverse(e, a.t + J2000);
    const EtatInstant& i = e.instant;
    double m = Arrondi((i.HeInv - i.HeIntInv) * 60, 0);
    if (code == 2) m = Int(m / 5) * 5;
    if (code == 3) m = Int(m / 30) * 30;
    pages.EcrireInstant(TexteNombre(i.JoInv), TexteNombre(i.MoInv), TexteNombre(i.AnInv), TexteNombre(i.HeIntInv),
                        TexteNombre(m));
}

// A drawing, then the wait that follows it; nothing when the run ended.
std::optional<double> DessinerEtAttendre(Etat& e, PagesCiel& pages) {
    AnimationCiel& a = e.ciel.animation;
    {
        DansUnPas pas(a);
        Dessiner(e, pages);
    }
    if (ArretVoulu(e)) {
        Finir(e);
        return std::nullopt;
    }
    return Reste(a, Horloge(e));
}

// A step abandoned by a procedure (its message shown) ends the run, so
// that the next speed option starts a new one.
template <class Etape>
std::optional<double> Proteger(Etat& e, Etape&& etape) {
    std::optional<double> suite;
    if (ExecuterAction(e, [&] { suite = etape(); })) return suite;
    if (e.ciel.animation.EnCours) Finir(e);
    return std::nullopt;
}

// The start: the stop button, the running instant from the fields, and the
// first drawing with no step before it.
std::optional<double> Depart(Etat& e, PagesCiel& pages) {
    InstantDesChampsCiel(e, pages.LireChamps());
    pages.MontrerStop();
    JourJulien(e);
    AnimationCiel& a = e.ciel.animation;
    a = AnimationCiel{};
    a.EnCours = true;
    a.t = e.instant.Jj - J2000;
    e.ciel.MessagesParAnimation = true;
    CommencerPassageCiel(e);
    return DessinerEtAttendre(e, pages);
}

// The timer's call: the rest of the wait (cut short by the stop flag), the
// step, and the next drawing unless the flag is set.
std::optional<double> Pas(Etat& e, PagesCiel& pages) {
    AnimationCiel& a = e.ciel.animation;
    if (!ArretVoulu(e)) {
        const double reste = Reste(a, Horloge(e));
        if (reste > 0) return reste;
    }
    {
        DansUnPas pas(a);
        Avancer(e, pages);
    }
    if (ArretVoulu(e)) {
        Finir(e);
        return std::nullopt;
    }
    return DessinerEtAttendre(e, pages);
}

}  // namespace

std::optional<double> VueDuCiel_Animation_Depart(Etat& e, PagesCiel& pages) {
    if (e.ciel.animation.EnCours) return std::nullopt;
    return Proteger(e, [&] { return Depart(e, pages); });
}

std::optional<double> VueDuCiel_Animation(Etat& e, PagesCiel& pages) {
    const AnimationCiel& a = e.ciel.animation;
    if (!a.EnCours || a.DansUnPas) return std::nullopt;
    return Proteger(e, [&] { return Pas(e, pages); });
}

void VueDuCiel_Animation_Arret(Etat& e, PagesCiel& pages) {
    AnimationCiel& a = e.ciel.animation;
    if (!a.EnCours) return;
    if (a.DansUnPas) {
        a.ArretDemande = true;
        return;
    }
    Proteger(e, [&] {
        {
            DansUnPas pas(e.ciel.animation);
            Avancer(e, pages);
        }
        Finir(e);
        return std::optional<double>();
    });
}
