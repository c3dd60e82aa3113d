// The driver and the entry as a whole: the night rules, the picture's
// radius, and bad input drawn without a crash, a hang or a NaN.
#include <cmath>

#include "banc_ciel.h"
#include "core/nombres.h"

using namespace banc_ciel;

namespace {

// Answers OK to every box and keeps its prompt.
struct DialoguesNotes final : Dialogues {
    std::vector<std::string> prompts;
    int MsgBox(const std::string& prompt, int, const std::string&) override {
        prompts.push_back(prompt);
        return Reponse::OK;
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string&) override {
        prompts.push_back(prompt);
        return "";
    }
    long Nombre(const std::string& prompt) const { return std::count(prompts.begin(), prompts.end(), prompt); }
};

struct Banc {
    DialoguesNotes notes;
    Etat e;
    Banc() {
        Plateforme p = PlateformeParDefaut();
        p.ui = &notes;
        e.Brancher(p);
        e.noyau.AvecRefraction = -1;
        e.ciel.vue.Ciel_Vue = 4;
        e.ciel.vue.Ciel_NomVue = " SUD";
        e.ciel.vue.Ciel_AzVue = 180;
    }
    std::vector<Appel> Dessiner(const ChampsCiel& champs, double largeur = 289.15, double hauteur = 102.65,
                                bool nuitNoire = false) {
        SurfaceEnregistree s(largeur, hauteur);
        PagesCielSimples pages(s);
        pages.champs = champs;
        pages.nuitNoire = nuitNoire;
        VueDuCiel_Reglages(e, pages);
        VueDuCiel(e, pages);
        for (const std::string& a : s.appels) {
            EXPECT_EQ(a.find("nan"), std::string::npos) << a;
            EXPECT_EQ(a.find("inf"), std::string::npos) << a;
        }
        return Lire(s);
    }
};

ChampsCiel Instant(const char* jo, const char* mo, const char* an, const char* he, const char* mn) {
    return {jo, mo, an, he, mn, "48", "50", "N", "2", "20", "E", ""};
}

const std::string DateEloignee = " Date trop éloignée.";

}  // namespace

// At night the bodies grow (1.1 below -5 degrees, 1.3 below -17) and the
// catalogue's stars show below -1 degree; by day they show only with the
// black-night aspect.
TEST(DessinCiel, ReglesDeLaNuit) {
    struct Cas {
        const char* heure;
        bool nuitNoire;
        double taille;
        bool catalogue;
    };
    const Cas cas[] = {
        {"12", false, 1, false}, {"12", true, 1, true}, {"18", false, 1, false}, {"19", false, 1.1, true},
        {"19", true, 1, true},   {"23", false, 1.3, true},
    };
    for (const Cas& c : cas) {
        Banc b;
        // The Sun's altitude is the drawing's working value: read before the
        // action that drew ends.
        ActionDeLUtilisateur tenue(b.e);
        const auto appels = b.Dessiner(Instant("21", "3", "2001", c.heure, "0"), 289.15, 102.65, c.nuitNoire);
        const double haut = b.e.ciel.Ciel_SoleilHaut;
        const double taille = haut < -17 ? 1.3 : (haut < -5 ? 1.1 : 1);
        EXPECT_EQ(b.e.ciel.vue.Ciel_Taille, c.nuitNoire ? 1 : taille) << c.heure;
        EXPECT_EQ(b.e.ciel.vue.Ciel_Taille, c.taille) << c.heure;
        EXPECT_EQ(DuGenre(appels, "Cercle").size() > 400, c.catalogue) << c.heure << " " << haut;
        EXPECT_TRUE(b.notes.prompts.empty());
    }
}

// A picture 7 mm high, or smaller, leaves no radius for the settings: the
// width rule takes over; an empty picture draws at a single point.
TEST(DessinCiel, RayonDUneImageTropPetite) {
    struct Cas {
        double largeur, hauteur, rayon;
    };
    for (const Cas& c : {Cas{289.15, 7, 289.15 * 56.7 / 200}, Cas{100, 3, 100 * 56.7 / 200}, Cas{0, 0, 0}}) {
        Banc b;
        const auto appels = b.Dessiner(Instant("21", "3", "2001", "22", "0"), c.largeur, c.hauteur);
        EXPECT_NEAR(b.e.ciel.vue.Ciel_Rayon, c.rayon, 1e-9);
        const auto cercles = DuGenre(appels, "Cercle");
        ASSERT_FALSE(cercles.empty());
        EXPECT_NEAR(cercles[0].nombres[2], c.rayon, 1e-9);
        for (const Appel& a : cercles) EXPECT_GE(a.nombres[2], 0);
    }
}

// Dates at the ends of the years the models hold for, the year 0, the pole
// and the equator: each draws the background whole, with no NaN, and a
// planet's remote date is said at most once per drawing. A field that is not
// a number, or out of its range (a day 40, a month 13, an hour 99, a year
// 1e12), is refused with its message: nothing drawn, the instant kept.
TEST(DessinCiel, EntreesExtremes) {
    ChampsCiel pole = Instant("21", "6", "2001", "0", "0");
    pole.LatDegres = "90";
    pole.LatMinutes = "0";
    ChampsCiel equateur = Instant("21", "6", "2001", "0", "0");
    equateur.LatDegres = "0";
    equateur.LatMinutes = "0";
    equateur.LatLettre = "S";
    const std::string jour = " : tapez le jour du mois";
    struct Cas {
        ChampsCiel champs;
        std::string refus;  // empty: drawn
    };
    const Cas cas[] = {
        {Instant("1", "1", "0", "12", "0"), ""},
        {Instant("1", "1", "-4000", "12", "0"), ""},
        {Instant("31", "12", "8000", "23", "59"), ""},
        {Instant("21", "6", "2001", "24", "0"), ""},
        {pole, ""},
        {equateur, ""},
        {Instant("", "", "", "", ""), "«  » n'est pas un nombre" + jour + ", par exemple 21"},
        {Instant("abc", "x", "y", "z", "w"), "« abc » n'est pas un nombre" + jour + ", par exemple 21"},
        {Instant("40", "13", "2001", "99", "500"), "« 40 » est hors des limites" + jour + " entre 1 et 31, par exemple 21"},
        {Instant("0", "0", "0", "-5", "-70"), "« 0 » est hors des limites" + jour + " entre 1 et 31, par exemple 21"},
        {Instant("1", "13", "2001", "12", "0"), "« 13 » est hors des limites : tapez le mois entre 1 et 12, par exemple 6"},
        {Instant("1", "1", "2001", "99", "0"), "« 99 » est hors des limites : tapez l'heure UT entre 0 et 24, par exemple 10"},
        {Instant("1", "1", "1e12", "12", "0"),
         "« 1e12 » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026"},
        {Instant("1", "1", "-1e12", "12", "0"),
         "« -1e12 » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026"},
        {Instant("1", "1", "8001", "12", "0"),
         "« 8001 » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026"},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.Dessiner(Instant("21", "3", "2001", "22", "0"));
        const EtatInstant avant = b.e.instant;
        b.notes.prompts.clear();
        const auto appels = b.Dessiner(c.champs);
        std::size_t lignes = 0;
        for (const Appel& a : appels) lignes += a.genre == "Ligne" && a.couleur != 0xFFFFFF && a.couleur != 0;
        if (c.refus.empty()) {
            EXPECT_LE(b.notes.Nombre(DateEloignee), 1) << c.champs.An;
            for (const std::string& p : b.notes.prompts) EXPECT_EQ(p, DateEloignee) << c.champs.An;
            EXPECT_EQ(lignes, 19u * 73 + 25 * 37 + 37 * 25 + 13 * 73) << c.champs.An << " " << c.champs.LatDegres;
        } else {
            EXPECT_EQ(b.notes.prompts, std::vector<std::string>{c.refus}) << c.champs.Jour << " " << c.champs.An;
            EXPECT_TRUE(appels.empty()) << c.refus;
            EXPECT_EQ(b.e.instant.Jo, avant.Jo) << c.refus;
            EXPECT_EQ(b.e.instant.An, avant.An) << c.refus;
            EXPECT_EQ(b.e.instant.He, avant.He) << c.refus;
            EXPECT_EQ(b.e.instant.Jj, avant.Jj) << c.refus;
        }
    }
}

// The remote date's message cannot be reached from the fields any more: the
// planets' elements keep an ellipse over every year the year field accepts,
// and a year beyond is refused at the field with the range. The letter
// messages of the entry keep the once-per-drawing, once-per-run rule.
TEST(DessinCiel, MessageUneFoisParDessinOuParAnimation) {
    Banc b;
    const std::string refus = "« 1e12 » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026";
    b.Dessiner(Instant("1", "1", "1e12", "12", "0"));
    EXPECT_EQ(b.notes.prompts, std::vector<std::string>{refus});
    for (const char* an : {"-4000", "-3999.0", "0", "8000"}) {
        b.notes.prompts.clear();
        b.Dessiner(Instant("1", "1", an, "12", "0"));
        EXPECT_TRUE(b.notes.prompts.empty()) << an;
    }
    const ChampsCiel proche = Instant("1", "1", "2001", "12", "0");
    b.notes.prompts.clear();
    ChampsCiel lettre = proche;
    lettre.LatLettre = "?";
    const std::string hemisphere = "Il y a une ZidIrAdadde lettre pour l''hémisphère.";
    b.Dessiner(lettre);
    b.Dessiner(lettre);
    EXPECT_EQ(b.notes.Nombre(hemisphere), 2);
    b.e.ciel.MessagesParAnimation = true;
    CommencerPassageCiel(b.e);
    b.Dessiner(lettre);
    b.Dessiner(lettre);
    EXPECT_EQ(b.notes.Nombre(hemisphere), 3);
    CommencerPassageCiel(b.e);
    b.Dessiner(lettre);
    EXPECT_EQ(b.notes.Nombre(hemisphere), 4);
}

// With the call counters on, the drawing computes every star and every grid
// point from the start (each call is counted). Counters off, it may leave
// out the stars surely behind the observer and take back the fixed grid of
// the previous drawing: the same calls on the surface, and the same state
// once the drawing is done, frame after frame, in every view and epoch.
TEST(DessinCiel, CommeLeCalculComplet) {
    struct Scene {
        int vue;
        double azVue;
        int refraction;
        ChampsCiel champs;
    };
    const Scene scenes[] = {
        {4, 180, -1, {"1", "1", "2026", "22", "0", "48", "50", "N", "2", "20", "E", "ORI"}},
        {2, 90, -1, {"10", "9", "2026", "19", "30", "48", "50", "N", "2", "20", "E", "CYG"}},
        {6, 270, 0, {"20", "7", "2026", "11", "45", "33", "52", "S", "151", "12", "E", "CRU"}},
        {10, 0, -1, {"15", "3", "2026", "21", "10", "48", "50", "N", "2", "20", "E", "UMA"}},
        {8, 0, -1, {"3", "11", "1650", "2", "0", "60", "0", "N", "25", "0", "W", ""}},
        {1, -135, -1, {"3", "6", "2350", "23", "30", "0", "1", "S", "70", "0", "O", "SCO"}},
    };
    for (const Scene& sc : scenes) {
        Banc rapide, complet;
        complet.e.noyau.CompterAppels = -1;
        for (Banc* b : {&rapide, &complet}) {
            b->e.noyau.AvecRefraction = sc.refraction;
            b->e.ciel.vue.Ciel_Vue = sc.vue;
            b->e.ciel.vue.Ciel_AzVue = sc.azVue;
            b->e.ciel.vue.Ciel_NomsEtoiles = -1;
        }
        for (int minute : {0, 1, 30}) {
            ChampsCiel c = sc.champs;
            c.Minutes = std::to_string(minute);
            const auto a = rapide.Dessiner(c, 289.15, 102.65, true);
            const auto b = complet.Dessiner(c, 289.15, 102.65, true);
            ASSERT_EQ(a.size(), b.size()) << sc.vue << " " << minute;
            int cercles = 0;
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].genre, b[i].genre) << i;
                EXPECT_EQ(a[i].nombres, b[i].nombres) << i;
                EXPECT_EQ(a[i].texte, b[i].texte) << i;
                EXPECT_EQ(a[i].couleur, b[i].couleur) << i;
                cercles += a[i].genre == "Cercle";
            }
            // Some stars shown, many behind the observer.
            EXPECT_GT(cercles, 150) << sc.vue;
            EXPECT_LT(cercles, 1628) << sc.vue;
            const Etat &x = rapide.e, &y = complet.e;
            EXPECT_EQ(x.astre.Az, y.astre.Az);
            EXPECT_EQ(x.astre.ha, y.astre.ha);
            EXPECT_EQ(x.astre.De, y.astre.De);
            EXPECT_EQ(x.astre.aH, y.astre.aH);
            EXPECT_EQ(x.astre.TP, y.astre.TP);
            EXPECT_EQ(x.noyau.Si, y.noyau.Si);
            EXPECT_EQ(x.noyau.Co, y.noyau.Co);
            EXPECT_EQ(x.point.Xk, y.point.Xk);
            EXPECT_EQ(x.point.Yk, y.point.Yk);
            EXPECT_EQ(x.point.EtatJour, y.point.EtatJour);
            EXPECT_EQ(x.ciel.CompteurPoints, y.ciel.CompteurPoints);
            EXPECT_EQ(x.ciel.Ciel_SoleilHaut, y.ciel.Ciel_SoleilHaut);
            EXPECT_EQ(x.astres.Ad_Astre, y.astres.Ad_Astre);
            EXPECT_EQ(x.astres.De_Astre, y.astres.De_Astre);
        }
    }
}
