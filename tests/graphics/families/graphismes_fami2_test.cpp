// Family 2's generator and the frame of the shared point-style generator:
// the contour before the graphisms that want it, the dispatch by graphism
// number (the message of a number without a case, the abandon of those not
// in this version), the azimuth plane of the conical vase and the folded
// style of the column dial.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "graphics/contrat_generateur.h"

using namespace banc_style;

namespace {

// The label of indication n as the file holds it.
std::string Libelle(const Banc& b, int n) { return CommentaireSur(b.e.cadran.Catalogue_Indications.Libelle(n)); }

}  // namespace

// A graphism number without a case: the message (OK, no title) with the
// number in it, after the opening record; graphism 0 is an indication the
// type does not offer.
TEST(GraphismesFami2, NumeroSansCas) {
    struct Cas {
        int indication, graphisme;
        const char* message;
    } cas[] = {
        {3020, 0, "  Procédure  graphismes cadrans famille 2, 3, 5, 6, 7  0 non programmée. "},
        {3030, 5999, "  Procédure  graphismes cadrans famille 2, 3, 5, 6, 7  5999 non programmée. "},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.e.cadran.Catalogue_Indications.FixerGraphisme(c.indication, c.graphisme);
        b.t.dialogues.Message(c.message);
        b.Dessiner(c.indication);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, "");
        EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK);
        EXPECT_EQ(MessageGraphismeNonProgramme(c.graphisme), c.message);
        const std::vector<PointXY> r = b.RecordsDe(c.indication);
        ASSERT_EQ(r.size(), 1u) << c.graphisme;
        EXPECT_EQ(r[0].Pointilles, 5);
        EXPECT_EQ(r[0].Commentaire, Libelle(b, c.indication));
        EXPECT_EQ(b.e.graphismes.NumGraphisme, c.graphisme);
    }
}

// The contour of the type comes first, for the graphisms below 6540 only;
// DemiCroix is 2 for the cases.
TEST(GraphismesFami2, ContourAvantLesGraphismes) {
    for (int type : {700, 2030}) {
        Banc b;
        b.Cadran(type, 48.83, 0, 90);
        b.e.dimensions.Va2 = 0.1;
        int contours = 0;
        EnregistrerRoute(b.e, Route::Contours, [&](Etat& e) {
            ++contours;
            AjoutPointFixe(e, 1, 1, 0, 5, 1, "contour");
        });
        b.e.graphismes.DemiCroix = 7;
        b.Dessiner(type == 700 ? 3030 : 4340);  // 5120, or 6545 on the column
        const std::vector<PointXY> r = b.RecordsDuFichier();
        std::size_t contour = r.size(), ouverture = r.size();
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (r[i].Commentaire == "contour") contour = i;
            if (r[i].Commentaire == Libelle(b, 3030) || Commence(r[i].Commentaire, " Schéma du style")) {
                ouverture = std::min(ouverture, i);
            }
        }
        ASSERT_LT(ouverture, r.size());
        if (type == 700) {
            EXPECT_EQ(contours, 1);
            EXPECT_LT(contour, ouverture);
        } else {
            EXPECT_EQ(contours, 0);
        }
        EXPECT_EQ(b.e.graphismes.DemiCroix, 2);
    }
}

// Graphism 6115 on the conical vase with its eyelet on the rim: one plane
// per run, the azimuth asked (empty: 0, the south), a beep first, points in
// light red labelled with the azimuth and the height; the fixed-azimuth mode
// only while it draws, even when the run is abandoned.
TEST(GraphismesFami2, PlanDAzimutDuVase) {
    const std::string prompt =
        "  Il n'est  que possible de dessiner les plans un par un. Choisir un azimut.\r Azimut  0  (zéro) au SUD :  ";
    for (const char* reponse : {"", "25"}) {
        Banc b;
        b.Cadran(2110, 48.83, 0, 0);
        b.e.dimensions.Unite = 40;
        b.e.dimensions.Va1 = 30;
        ASSERT_EQ(b.e.cadran.Catalogue_Indications.Graphisme(3715), 6115);
        b.t.dialogues.Saisie(prompt, reponse);
        b.Dessiner(3715);
        const auto& boite = b.t.dialogues.Journal().at(0);
        EXPECT_EQ(boite.titre, "CHOIX DE L'AZIMUT ");
        EXPECT_EQ(boite.defaut, "10");
        EXPECT_EQ(b.t.systeme.bips, 1);
        EXPECT_EQ(b.e.graphismes.ModeAzimutFixe, 0);

        const double az = LireNombre(reponse);
        const std::string libelle = "  Azimut: " + SexaDm(az) + " ";
        const std::vector<PointXY> r = b.RecordsDe(3715);
        ASSERT_GT(r.size(), 10u) << reponse;
        EXPECT_LE(r.size(), 1u + 89u);
        std::size_t traces = 0;
        for (std::size_t i = 1; i < r.size(); ++i) {
            EXPECT_EQ(r[i].Couleur, 12);
            EXPECT_EQ(r[i].Gras, 1);
            EXPECT_TRUE(Commence(r[i].Commentaire, libelle + " Hauteur  ")) << r[i].Commentaire;
            traces += r[i].Pointilles == 0;
        }
        EXPECT_GT(traces, 5u);
        // The heights climb from 0 by degrees.
        EXPECT_EQ(r.back().Commentaire.substr(libelle.size()), " Hauteur  " + SexaDm(88));
    }

    Banc b;
    b.Cadran(2110, 48.83, 0, 0);
    b.e.dimensions.Va1 = 30;
    int modeVu = 0;
    EnregistrerCalculFamille(b.e, 2, [&](Etat& e) {
        modeVu = e.graphismes.ModeAzimutFixe;
        throw ActionAbandonnee(" arrêt ", Boutons::OK, "");
    });
    b.t.dialogues.Saisie(prompt, "10");
    EXPECT_THROW(b.Dessiner(3715), ActionAbandonnee);
    EXPECT_EQ(modeVu, -1);
    EXPECT_EQ(b.e.graphismes.ModeAzimutFixe, 0);
    EXPECT_FALSE(fs::exists(b.Fichier()));
}

// Graphism 6545 on the column dial: its own pen-up record at the origin, the
// straight style folded to the left for a column facing south (to the right
// facing west), the entry and exit points of the polar style through its tip,
// and a circle of Va2 / 5 radius around the exit; a polar style that misses
// the column stops the graphism after the folded style.
TEST(GraphismesFami2, StyleDroitRabattuDeLaColonne) {
    const std::string style = " Schéma du style   droit rabattu   ";
    struct Cas {
        double Dg;
        double x0;            // the folded style's tip, mm
        std::size_t records;  // 7 for the style, 6 per pierce point, 38 for the circle
    } cas[] = {{0, -10, 7 + 6 + 6 + 38}, {-30, 10, 7 + 6 + 6 + 38}, {80, -10, 7}};
    for (const Cas& c : cas) {
        Banc b;
        b.Cadran(2030, 48.83, c.Dg, 90);
        b.e.dimensions.Unite = 100;
        b.e.dimensions.Va2 = 0.1;
        ASSERT_EQ(b.e.cadran.Catalogue_Indications.Graphisme(4340), 6545);
        b.e.cadran.Numéro_Indication = 4340;
        b.e.graphismes.BufXY1.Vider();
        CommencerPassage(b.e);
        Graphismes_Fami2(b.e);
        const std::vector<PointXY> r = b.RecordsDesTampons();
        ASSERT_EQ(r.size(), c.records) << c.Dg;
        EXPECT_EQ(b.e.point.EtatPoint, c.records == 7 ? "N.E." : "") << c.Dg;
        const struct {
            double x, y;
            int style, largeur;
        } schema[] = {{0, 0, 5, 2},       {0, 0, 0, 2},          {c.x0 + 0.01, 0, 0, 2},  {c.x0 - 0.01, 0, 0, 5},
                      {c.x0, 0.01, 5, 5}, {c.x0, 0.01, 1, 5},    {c.x0, -0.01, 1, 5}};
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(r[i].x, schema[i].x, 1e-9) << c.Dg << " " << i;
            EXPECT_NEAR(r[i].y, schema[i].y, 1e-9);
            EXPECT_EQ(r[i].Pointilles, schema[i].style);
            EXPECT_EQ(r[i].Gras, schema[i].largeur);
            EXPECT_EQ(r[i].Couleur, 12);
            EXPECT_EQ(r[i].Commentaire, style);
        }
        if (c.records == 7) continue;
        for (int i = 7; i < 19; ++i) {
            EXPECT_EQ(r[i].Couleur, i < 13 ? 12 : 10);
            EXPECT_EQ(r[i].Commentaire, i < 13 ? "Entrée style po." : "Sortie style po.");
        }
        // The exit point is the centre of its mark.
        const double xs = (r[14].x + r[15].x) / 2, ys = r[14].y;
        EXPECT_NEAR(r[16].x, xs, 1e-9);
        for (std::size_t i = 19; i < r.size(); ++i) {
            EXPECT_EQ(r[i].Commentaire, "Cercle  sortie style po.");
            EXPECT_EQ(r[i].Pointilles, i == 19 ? 5 : 0);
            EXPECT_EQ(r[i].Gras, 3);
            EXPECT_NEAR(std::hypot(r[i].x - xs, r[i].y - ys), 0.1 / 5 * 100, 0.0075);  // both rounded to 0.01
        }
        EXPECT_EQ(b.e.astre.ha, 10);
    }
}
