// The animation's steps on the fixed clock: the instant moved on and written
// into the settings page's fields, the pace of the waits (across midnight
// too, and corrected by the drawing's own time), a speed changed during a
// run, the stop and the beeps. Most instants are by day, when the map
// draws no catalogue star, to keep the many drawings quick.
#include <deque>
#include <optional>
#include <sstream>

#include "banc_ciel.h"
#include "core/nombres.h"
#include "skymap/animation_ciel.h"

using namespace banc_ciel;

namespace {

// The settings page and the map page of a run: the fields the animation
// writes, and a clock that each drawing moves on by its duration.
class PagesChrono final : public PagesCiel {
public:
    PagesChrono(Surface& s, HorlogeFixe& h) : simples(s), horloge(h) {}
    PagesCielSimples simples;
    HorlogeFixe& horloge;
    std::deque<double> durees;  // durations of the next drawings, s (0 when empty)
    int dessins = 0;

    ChampsCiel LireChamps() override { return simples.LireChamps(); }
    std::string LigneTaille() override { return simples.LigneTaille(); }
    bool AspectNuitNoire() override { return simples.AspectNuitNoire(); }
    bool VueVersZenith() override { return simples.VueVersZenith(); }
    bool VueSousHorizon() override { return simples.VueSousHorizon(); }
    Surface& Image() override { return simples.Image(); }
    void AfficherLieu(const std::string& lieu) override { simples.AfficherLieu(lieu); }
    // Called once at the start of every drawing by the entry.
    void ActiverVitessesMinutes() override {
        ++dessins;
        if (!durees.empty()) {
            horloge.secondes += durees.front();
            durees.pop_front();
        }
        simples.ActiverVitessesMinutes();
    }
    void EcrireInstant(const std::string& j, const std::string& m, const std::string& a, const std::string& h,
                       const std::string& mn) override {
        simples.EcrireInstant(j, m, a, h, mn);
    }
    void MontrerStop() override { simples.MontrerStop(); }
    void DecocherSuivi() override { simples.DecocherSuivi(); }

    std::string Champs() const {
        const ChampsCiel& c = simples.champs;
        return c.Jour + c.Mois + c.An + c.Heure + c.Minutes;
    }
};

// What a page does around the step: T the timer's call, V a speed option
// (the code, then the start that a running animation ignores), S the stop
// button (flag, speed 0, stop), F the flag alone, D a direction button's
// drawing.
struct Geste {
    double horloge;
    char quoi;
    double valeur = 0;
};

// One trace entry per gesture: the fields after it when they changed, then
// the delay until the next call ("fin" when the run ended, "-" when nothing
// is armed).
std::string Suite(const std::optional<double>& r, bool enCours) {
    if (r) return TexteNombre(Arrondi(*r, 6));
    return enCours ? "-" : "fin";
}

}  // namespace

TEST(AnimationCiel, PasSurLHorlogeFixe) {
    struct Cas {
        const char* nom;
        ChampsCiel champs;
        double code;
        double depart;               // clock at the first drawing
        std::vector<double> durees;  // drawing times, s
        std::vector<Geste> gestes;
        std::vector<std::string> trace;  // the start's, then one per gesture
        int bips;
        std::vector<std::string> messages = {};
    };
    auto champs = [](const char* j, const char* m, const char* a, const char* h, const char* mn) {
        return ChampsCiel{j, m, a, h, mn, "48", "50", "N", "2", "20", "E", ""};
    };
    const Cas cas[] = {
        {"jour suivant à la fin de l'année", champs("31", "12", "2000", "21", "30"), 4, 1000, {},
         {{1000.5, 'T'}, {1000.8, 'T'}, {1002.7, 'T'}, {1002.8, 'T'}},
         {" .8", " .3", " 1 1 2001 21 30 |  2", " .1", " 2 1 2001 21 30 |  2"}, 0},
        {"cinq minutes depuis la minute 3", champs("10", "3", "2024", "10", "3"), 2, 50, {},
         {{50.8, 'T'}, {51.6, 'T'}, {52.4, 'T'}},
         {" .8", " 10 3 2024 10 5 |  .8", " 10 3 2024 10 10 |  .8", " 10 3 2024 10 15 |  .8"}, 0},
        {"trente minutes, minute ramenée à 0 ou 30", champs("1", "6", "2010", "11", "20"), 3, 50, {},
         {{50.8, 'T'}, {51.6, 'T'}},
         {" .8", " 1 6 2010 11 30 |  .8", " 1 6 2010 12 0 |  .8"}, 0},
        {"un peu avant l'heure : 60 minutes sans retenue", champs("1", "1", "2000", "10", "59.7"), 0, 0, {},
         {{0.8, 'T'}}, {" .8", " 1 1 2000 10 60 |  .8"}, 0},
        {"point mort pendant la course : même instant, pas de bip", champs("5", "5", "2005", "5", "5"), 1, 0, {},
         {{0.8, 'T'}, {1.0, 'V', 0}, {1.6, 'T'}, {2.4, 'T'}},
         {" .8", " 5 5 2005 5 6 |  .8", "-", " 5 5 2005 5 6 |  .8", " 5 5 2005 5 6 |  .8"}, 0},
        {"attente à cheval sur minuit", champs("1", "1", "2000", "12", "0"), 1, 86399.5, {},
         {{0.1, 'T'}, {0.3, 'T'}},
         {" .8", " .2", " 1 1 2000 12 1 |  .8"}, 0},
        {"pas corrigé par la durée du dessin", champs("1", "1", "2000", "12", "0"), 1, 100, {0.3, 0.1, 0.2},
         {{100.8, 'T'}, {101.8, 'T'}},
         // s = 100, d = D = .3: the step ends at 100.8. s = 100.8, d = .1:
         // it ends at 100.8 + .8 + .3 - .1 = 101.8, .9 after its drawing.
         {" .5", " 1 1 2000 12 1 |  .9", " 1 1 2000 12 2 |  .7"}, 0},
        {"vitesse 1 puis 3 pendant l'attente, puis Stop", champs("1", "1", "2000", "12", "0"), 1, 0, {},
         {{0.8, 'T'}, {1.0, 'V', 3}, {1.6, 'T'}, {2.0, 'S'}},
         {" .8", " 1 1 2000 12 1 |  .8", "-", " 1 1 2000 12 30 |  .8", " 1 1 2000 12 31 | fin"}, 1},
        {"Stop pendant l'attente : minute 8 réécrite", champs("10", "3", "2024", "10", "3"), 2, 0, {},
         {{0.8, 'T'}, {1.0, 'S'}, {1.2, 'S'}, {1.6, 'T'}},
         {" .8", " 10 3 2024 10 5 |  .8", " 10 3 2024 10 8 | fin", "fin", "fin"}, 1},
        {"un jour par pas, puis Stop : un seul bip", champs("28", "2", "2024", "12", "0"), 4, 0, {},
         {{0.8, 'T'}, {2.8, 'T'}, {3.0, 'S'}},
         {" .8", " 29 2 2024 12 0 |  2", " 1 3 2024 12 0 |  2", " 1 3 2024 12 0 | fin"}, 1},
        {"vitesse cliquée vingt fois : une animation", champs("1", "1", "2000", "12", "0"), 1, 0, {},
         {{0.1, 'V', 1}, {0.1, 'V', 2}, {0.1, 'V', 1}, {0.1, 'V', 2}, {0.1, 'V', 1}, {0.1, 'V', 2}, {0.1, 'V', 1},
          {0.1, 'V', 2}, {0.1, 'V', 1}, {0.1, 'V', 2}, {0.1, 'V', 1}, {0.1, 'V', 2}, {0.1, 'V', 1}, {0.1, 'V', 2},
          {0.1, 'V', 1}, {0.1, 'V', 2}, {0.1, 'V', 1}, {0.1, 'V', 2}, {0.1, 'V', 1}, {0.1, 'V', 2}, {0.8, 'T'},
          {0.9, 'S'}},
         {" .8", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
          " 1 1 2000 12 5 |  .8", " 1 1 2000 12 5 | fin"},
         1},
        {"drapeau seul pendant l'attente : le pas s'achève, puis la fin", champs("1", "1", "2000", "12", "0"), 1, 0,
         {}, {{0.3, 'F'}, {0.4, 'T'}},
         {" .8", "-", " 1 1 2000 12 1 | fin"}, 1},
        {"drapeau effacé par un dessin du même lot : la course continue", champs("1", "1", "2000", "12", "0"), 1, 0,
         {}, {{0.3, 'F'}, {0.3, 'D'}, {0.8, 'T'}},
         {" .8", "-", "-", " 1 1 2000 12 1 |  .8"}, 0},
        {"code inconnu : message une fois, instant immobile", champs("1", "1", "2000", "12", "0"), 7, 0, {},
         {{0.8, 'T'}, {1.6, 'T'}, {2.0, 'S'}},
         {" .8", " 1 1 2000 12 0 |  .8", " 1 1 2000 12 0 |  .8", " 1 1 2000 12 0 | fin"}, 1,
         {MessageErreurVitesse}},
        // A field that is not a number in its range: its refusal, and no run
        // (no stop button, nothing drawn or written, no end-of-run bip).
        {"champs vides : refusés, pas de course", champs("", "", "", "", ""), 1, 0, {},
         {{0.8, 'T'}, {0.9, 'S'}},
         {"fin", "fin", "fin"}, 0, {"«  » n'est pas un nombre : tapez le jour du mois, par exemple 21"}},
        {"heure 99 : refusée, pas de course", champs("1", "1", "2000", "99", "0"), 1, 0, {},
         {{0.8, 'T'}, {0.9, 'S'}},
         {"fin", "fin", "fin"}, 0, {"« 99 » est hors des limites : tapez l'heure UT entre 0 et 24, par exemple 10"}},
        {"500 minutes : refusées, pas de course", champs("1", "1", "2000", "11", "500"), 1, 0, {},
         {{0.8, 'T'}},
         {"fin", "fin"}, 0, {"« 500 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30"}},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        Etat& e = t.e;
        e.noyau.AvecRefraction = -1;
        e.ciel.vue.Ciel_Vue = 4;
        e.ciel.vue.Ciel_AzVue = 180;
        for (const std::string& m : c.messages) t.dialogues.Message(m);
        SurfaceEnregistree s(289, 102);
        PagesChrono pages(s, t.horloge);
        pages.simples.champs = c.champs;
        pages.durees.assign(c.durees.begin(), c.durees.end());
        t.horloge.secondes = c.depart;
        e.ciel.vue.Ciel_Vitesse = c.code;
        const double jourAvant = e.instant.Jo, heureAvant = e.instant.He;
        std::vector<std::string> trace;
        trace.push_back(Suite(VueDuCiel_Animation_Depart(e, pages), e.ciel.animation.EnCours));
        const bool refusee = c.trace.front() == "fin";
        EXPECT_EQ(pages.simples.stopVisible, !refusee) << c.nom;
        if (refusee) {
            EXPECT_EQ(e.instant.Jo, jourAvant) << c.nom;
            EXPECT_EQ(e.instant.He, heureAvant) << c.nom;
            EXPECT_EQ(pages.simples.instantsEcrits, 0) << c.nom;
            EXPECT_TRUE(s.appels.empty()) << c.nom;
            EXPECT_FALSE(e.ciel.MessagesParAnimation) << c.nom;
        }
        for (const Geste& g : c.gestes) {
            t.horloge.secondes = g.horloge;
            const int ecrits = pages.simples.instantsEcrits;
            std::optional<double> r;
            switch (g.quoi) {
                case 'T': r = VueDuCiel_Animation(e, pages); break;
                case 'V':
                    e.ciel.vue.Ciel_Vitesse = g.valeur;
                    if (g.valeur != 0) r = VueDuCiel_Animation_Depart(e, pages);
                    break;
                case 'S':
                    e.ciel.vue.Ciel_Stop = -1;
                    e.ciel.vue.Ciel_Vitesse = 0;
                    VueDuCiel_Animation_Arret(e, pages);
                    break;
                case 'F': e.ciel.vue.Ciel_Stop = -1; break;
                case 'D':
                    VueDuCiel_Reglages(e, pages);
                    VueDuCiel(e, pages);
                    break;
            }
            const std::string champs = pages.simples.instantsEcrits > ecrits ? pages.Champs() + " | " : "";
            trace.push_back(champs + Suite(r, e.ciel.animation.EnCours));
        }
        EXPECT_EQ(trace, c.trace) << c.nom;
        EXPECT_EQ(t.systeme.bips, c.bips) << c.nom;
        EXPECT_TRUE(t.dialogues.Epuise()) << c.nom;
    }
}

// The follow options are dropped at each step once a direction was chosen,
// and kept while the view follows its body.
TEST(AnimationCiel, SuiviGardeOuAbandonne) {
    for (const int vue : {11, 4}) {
        EtatDeTest t;
        Etat& e = t.e;
        e.noyau.AvecRefraction = -1;
        VueCiel& v = e.ciel.vue;
        v.Ciel_Vue = vue;
        v.Ciel_AzVue = 180;
        v.Ciel_SuivreLune = -1;
        v.Ciel_Vitesse = 1;
        SurfaceEnregistree s(289, 102);
        PagesCielSimples pages(s);
        pages.champs = {"1", "1", "2000", "22", "0", "48", "50", "N", "2", "20", "E", ""};
        ASSERT_TRUE(VueDuCiel_Animation_Depart(e, pages));
        t.horloge.secondes = 0.8;
        ASSERT_TRUE(VueDuCiel_Animation(e, pages));
        EXPECT_EQ(v.Ciel_SuivreLune, vue == 11 ? -1 : 0) << vue;
        EXPECT_EQ(pages.suivisDecoches, vue == 11 ? 0 : 2) << vue;
        EXPECT_EQ(v.Ciel_SuivreSoleil, 0);
    }
}

// A wrong letter in the settings page: its message once in the run, every
// step going on; a drawing after the run shows it again.
TEST(AnimationCiel, MessagesUneFoisParCourse) {
    EtatDeTest t;
    Etat& e = t.e;
    e.noyau.AvecRefraction = -1;
    e.ciel.vue.Ciel_Vue = 4;
    e.ciel.vue.Ciel_Vitesse = 1;
    SurfaceEnregistree s(289, 102);
    PagesCielSimples pages(s);
    pages.champs = {"1", "1", "2000", "22", "0", "48", "50", "X", "2", "20", "E", ""};
    const std::string message = "Il y a une ZidIrAdadde lettre pour l''hémisphère.";
    t.dialogues.Message(message);
    ASSERT_TRUE(VueDuCiel_Animation_Depart(e, pages));
    for (double h : {0.8, 1.6, 2.4}) {
        t.horloge.secondes = h;
        ASSERT_TRUE(VueDuCiel_Animation(e, pages)) << h;
    }
    EXPECT_EQ(pages.champs.Minutes, " 3");
    // Every step refused by the letter: the epoch and the instant stay as they were.
    EXPECT_EQ(e.instant.He, 0);
    EXPECT_EQ(e.reglages.EpoqueEnVigueur, Epoque{});
    e.ciel.vue.Ciel_Vitesse = 0;
    VueDuCiel_Animation_Arret(e, pages);
    EXPECT_FALSE(e.ciel.MessagesParAnimation);
    EXPECT_TRUE(t.dialogues.Epuise());
    t.dialogues.Message(message);
    VueDuCiel_Reglages(e, pages);
    VueDuCiel(e, pages);
    EXPECT_TRUE(t.dialogues.Epuise());
    // One beep per refused drawing (the entry's), and the run's at its end.
    EXPECT_EQ(t.systeme.bips, 4 + 1 + 1);
}
