// The entry: the instant and the place read from the settings page's fields,
// the letters' messages, and what is written back to the pages.
#include <cmath>

#include "banc_ciel.h"
#include "core/sexagesimal.h"

using namespace banc_ciel;

namespace {

const std::string MessageHemisphere = "Il y a une ZidIrAdadde lettre pour l''hémisphère.";
const std::string MessageLongitude = "Il y a une ZidIrAdad de lettre pour la longitude";

ChampsCiel Champs(const char* latD, const char* latM, const char* latL, const char* lgD, const char* lgM,
                  const char* lgL) {
    return {"21", "3", "2001", "22", "30", latD, latM, latL, lgD, lgM, lgL, ""};
}

}  // namespace

TEST(EntreeCiel, LatitudeEtLongitude) {
    struct Cas {
        ChampsCiel champs;
        double phi, lg;
    };
    const Cas cas[] = {
        // The equator is a hair north whatever its letter (with S it was
        // -0.00001, a map of the south).
        {Champs("0", "0", "N", "0", "0", "E"), 0.00001, 0},
        {Champs("0", "0", "S", "0", "0", "E"), 0.00001, 0},
        {Champs("-48", "30", "S", "-2", "30", "E"), -48.5, -2.5},
        {Champs("+48", "30", "N", "+2", "30", "O"), 48.5, 2.5},
        {Champs("48", "30", "s", "2", "30", "w"), -48.5, 2.5},
        {Champs("33", "54", "S", "18", "25", "e"), -33.9, -18.4166666666667},
        {Champs("48.85", "", "N", "2.35", "", "E"), 48.85, -2.35},
        {Champs("48", "60", "N", "2", "60", "E"), 49, -3},
        {Champs(" 48 ° ", " 50 ' ", "N", " 2 ° ", " 20 ' ", "E"), 48.8333333333333, -2.33333333333333},
        {Champs("90", "0", "N", "180", "0", "W"), 90, 180},
        {Champs("", "   ' ", "n", " ° ", "", "o"), 0.00001, 0},
        {Champs("0", "", "s", "", "0", "o"), 0.00001, 0},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        Etat& e = t.e;
        e.noyau.AvecRefraction = -1;
        SurfaceEnregistree s(289, 102);
        PagesCielSimples pages(s);
        pages.champs = c.champs;
        VueDuCiel_Reglages(e, pages);
        VueDuCiel(e, pages);
        EXPECT_NEAR(e.ciel.Ciel_Lieu.Phi, c.phi, 1e-12) << c.champs.LatDegres;
        EXPECT_EQ(std::signbit(e.ciel.Ciel_Lieu.Phi), c.phi < 0) << c.champs.LatDegres << c.champs.LatLettre;
        EXPECT_NEAR(e.ciel.Ciel_Lieu.Lg, c.lg, 1e-12) << c.champs.LgDegres;
        // The map's own place: the place in force stays.
        EXPECT_EQ(e.lieu, EtatLieu{}) << c.champs.LatDegres;
        EXPECT_EQ(e.instant.He, 22.5);
        EXPECT_EQ(e.instant.An, 2001);
        EXPECT_FALSE(s.appels.empty()) << c.champs.LatDegres;
        EXPECT_TRUE(t.dialogues.Journal().empty());
    }
}

// The equator typed with S is the equator typed with N: the same map, call
// for call, title included (an S made it the map of 0.00001 S, titled
// "-0°  0'", its declination circles drawn from the other pole).
TEST(EntreeCiel, EquateurQuelleQueSoitSaLettre) {
    std::vector<std::string> cartes[2];
    for (int k = 0; k < 2; ++k) {
        EtatDeTest t;
        Etat& e = t.e;
        e.noyau.AvecRefraction = -1;
        SurfaceEnregistree s(289, 102);
        PagesCielSimples pages(s);
        pages.champs = Champs("0", "0", k == 0 ? "N" : "S", "2", "20", "E");
        VueDuCiel_Reglages(e, pages);
        VueDuCiel(e, pages);
        EXPECT_EQ(e.ciel.Ciel_Lieu.Lieu, "Phi = " + SexaDm(0.0) + " Lg = " + SexaDm(-2 - 20.0 / 60));
        cartes[k] = s.appels;
    }
    ASSERT_GT(cartes[0].size(), 1000u);
    EXPECT_TRUE(cartes[0] == cartes[1]);
}

// A place field that is not a number, degrees and minutes that make no angle
// with their letter (before, "-48" ° "51" ' N was drawn at 47.15 N, "48" °
// "-51" ' N at 48.85, "48" ° "75" ' N at 49.25, "2" ° "90" ' E at -3.5 and
// "48.5" ° "30" ' N at 49), a date the calendar lacks (31 April was drawn as
// 1 May) or a time past 24 h: its refusal, a beep, nothing drawn, and neither
// the instant nor the place changed.
TEST(EntreeCiel, ChampDuLieuQuiNEstPasUnNombre) {
    struct Cas {
        ChampsCiel champs;
        std::string refus;
    };
    const Cas cas[] = {
        {Champs("48", "x", "N", "2", "0", "E"), "« x » n'est pas un nombre : tapez les minutes, par exemple 30"},
        {Champs("48", "0", "N", "abc", "0", "E"),
         "« abc » n'est pas un nombre : tapez les degrés de longitude, par exemple 2"},
        {Champs("48 30", "0", "N", "2", "0", "E"),
         "« 48 30 » n'est pas un nombre : tapez les degrés de latitude, par exemple 48"},
        {Champs("48", "0", "N", "2", "1e400 '", "E"),
         "« 1e400 ' » est hors des limites : tapez les minutes entre 0 et 60"},
        {Champs("-48", "51", "N", "2", "0", "E"),
         "« -48 » : la lettre N contredit le signe tapé : tapez les degrés de latitude, par exemple 48"},
        {Champs("48", "-51", "N", "2", "0", "E"),
         "« -51 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30"},
        {Champs("48", "75", "N", "2", "0", "E"),
         "« 75 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30"},
        {Champs("48", "0", "N", "2", "90", "E"),
         "« 90 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30"},
        {Champs("48.5", "30", "N", "2", "0", "E"),
         "« 48.5 » n'est pas un nombre entier : tapez les degrés de latitude en nombre entier quand les minutes sont "
         "données, par exemple 48"},
        {Champs("48", "0", "N", "+2", "0", "E"),
         "« +2 » : la lettre E contredit le signe tapé : tapez les degrés de longitude, par exemple 2"},
        // The letter as the user typed it (before, a W was quoted as O).
        {Champs("48", "0", "N", "-2", "0", "W"),
         "« -2 » : la lettre W contredit le signe tapé : tapez les degrés de longitude, par exemple 2"},
        {Champs("48", "0", "N", "-2", "0", " w"),
         "« -2 » : la lettre W contredit le signe tapé : tapez les degrés de longitude, par exemple 2"},
        {{"31", "4", "2026", "22", "30", "48", "0", "N", "2", "0", "E", ""},
         "« 31 » est hors des limites : en avril 2026, tapez le jour du mois entre 1 et 30, par exemple 21"},
        {{"21", "3", "2001", "24", "30", "48", "0", "N", "2", "0", "E", ""},
         "« 24 h 30 mn » est hors des limites : tapez une heure du jour de 0 h à 24 h, par exemple 14 h 30 mn"},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        Etat& e = t.e;
        e.ciel.Ciel_Lieu.Phi = 10;
        e.ciel.Ciel_Lieu.Lg = 20;
        e.instant.An = 1800;
        SurfaceEnregistree s(289, 102);
        PagesCielSimples pages(s);
        pages.champs = c.champs;
        t.dialogues.MessageContenant(c.refus);
        VueDuCiel(e, pages);
        EXPECT_TRUE(t.dialogues.Epuise()) << c.refus;
        ASSERT_EQ(t.dialogues.Journal().size(), 1u);
        EXPECT_EQ(t.dialogues.Journal()[0].prompt.rfind(c.refus, 0), 0u) << t.dialogues.Journal()[0].prompt;
        EXPECT_EQ(t.systeme.bips, 1);
        EXPECT_TRUE(s.appels.empty());
        EXPECT_EQ(e.instant.An, 1800);
        EXPECT_EQ(e.ciel.Ciel_Lieu.Phi, 10);
        EXPECT_EQ(e.ciel.Ciel_Lieu.Lg, 20);
    }
}

// The epoch set, the constellation to light, the place box and the
// minute speeds; a place with no name is named by its coordinates, in the
// title of this drawing and in the place box from the next one on.
TEST(EntreeCiel, MiroirsConstellationEtNomDuLieu) {
    EtatDeTest t;
    Etat& e = t.e;
    SurfaceEnregistree s(289, 102);
    PagesCielSimples pages(s);
    pages.champs = {"5", "12", "1999", "3", "07", "45", "30", "N", "1", "15", "O", "  ori "};
    VueDuCiel_Reglages(e, pages);
    VueDuCiel(e, pages);
    EXPECT_TRUE(pages.vitessesActives);
    EXPECT_EQ(pages.lieuAffiche, "");
    EXPECT_EQ(pages.lieuxAffiches, 2);
    const std::string lieu = "Phi = " + SexaDm(45.5) + " Lg = " + SexaDm(1.25);
    EXPECT_EQ(e.ciel.Ciel_Lieu.Lieu, lieu);
    EXPECT_EQ(e.ciel.vue.Ciel_Constellation, "ORI");
    // The instant drawn is the epoch in force.
    EXPECT_EQ(e.reglages.EpoqueEnVigueur, (Epoque{1999, 12, 5, 3 + 7.0 / 60, true}));
    EXPECT_NEAR(e.instant.He, 3 + 7.0 / 60, 1e-12);
    const auto textes = DuGenre(Lire(s), "Texte");
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes[0].texte, " Vue du ciel      à " + lieu);  // no view name yet
    s.appels.clear();
    VueDuCiel(e, pages);
    EXPECT_EQ(pages.lieuAffiche, lieu);
}

// A wrong letter: its message (the first one only), a beep, and nothing
// drawn; the instant is already the new one, the place and the rest are not.
// A latitude beyond 90 degrees is refused the same way.
TEST(EntreeCiel, MauvaiseLettreOuLatitude) {
    struct Cas {
        const char *latD, *latL, *lgL;
        std::string message;
        bool sablier;
    };
    const Cas cas[] = {
        {"48", "X", "E", MessageHemisphere, false},
        {"48", "", "Q", MessageHemisphere, false},
        {"48", "N", "", MessageLongitude, true},
        {"48", "n", "EST", MessageLongitude, true},
        {"91", "N", "E", "Il y a une ZidIrAdad de latitude : elle ne peut dépasser 90°. Carte non dessinée.", true},
        {"90", "S", "E", "Il y a une ZidIrAdad de latitude : elle ne peut dépasser 90°. Carte non dessinée.", true},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        Etat& e = t.e;
        e.ciel.Ciel_Lieu.Phi = 10;
        e.ciel.Ciel_Lieu.Lg = 20;
        e.ciel.Ciel_Lieu.Lieu = "Ici";
        e.reglages.EpoqueEnVigueur = EpoqueDe(1800, 1, 2, 3);
        e.ciel.vue.Ciel_Constellation = "CYG";
        t.systeme.sablier = true;
        SurfaceEnregistree s(289, 102);
        PagesCielSimples pages(s);
        pages.champs = {"2", "4", "2010", "20", "15", c.latD, "30", c.latL, "3", "0", c.lgL, "Ori"};
        t.dialogues.Message(c.message);
        VueDuCiel(e, pages);
        ASSERT_EQ(t.dialogues.Journal().size(), 1u) << c.message;
        EXPECT_EQ(t.dialogues.Journal()[0].titre, "ZidIrAdad");
        EXPECT_EQ(t.systeme.bips, 1);
        EXPECT_EQ(t.systeme.sablier, c.sablier);
        EXPECT_TRUE(s.appels.empty());
        EXPECT_EQ(e.instant.Jo, 2);
        EXPECT_EQ(e.instant.Mo, 4);
        EXPECT_EQ(e.instant.An, 2010);
        EXPECT_EQ(e.instant.He, 20.25);
        EXPECT_EQ(e.ciel.Ciel_Lieu.Phi, 10);
        EXPECT_EQ(e.ciel.Ciel_Lieu.Lg, 20);
        EXPECT_EQ(e.ciel.Ciel_Lieu.Lieu, "Ici");
        EXPECT_EQ(e.reglages.EpoqueEnVigueur, EpoqueDe(1800, 1, 2, 3));
        EXPECT_EQ(e.ciel.vue.Ciel_Constellation, "CYG");
    }
}
