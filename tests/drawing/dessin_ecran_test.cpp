// The replay of the point file on a recording surface: how each line is read,
// where each point lands, in which colour, style and width, and what the
// replay leaves behind; the mapping checked against a rotation computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "banc_dessin.h"
#include "core/nombres.h"
#include "drawing/dessin_ecran.h"
#include "graphics/point_xy.h"
#include "platform/palette.h"

using namespace banc_dessin;

namespace {

// Builds one record line through TextePointXY, so each case writes the same text the point writer
// writes. The comment defaults to "c".
std::string Rec(double x, double y, int couleur, int style, int largeur, const std::string& com = "c") {
    return TextePointXY({x, y, couleur, style, largeur, com});
}

// A test bench whose recording surface is 200 by 100, at 100 % with no offsets. A file point (x,
// y) lands at (100 + x, 50 - y) unless a case changes the view; for example, Rec(10, 20) lands at
// (110, 30).
struct BancEcran : Banc {
    SurfaceEnregistree surface{200, 100};  // the file's origin at (100, 50) at 100 %
    BancEcran() {
        e.dimensions.Echelle = 100;
        e.dimensions.Decalage_X = 0;
        e.dimensions.Decalage_Y = 0;
        // These flags use -1 for on and 0 for off, as Gras and Rotation_Active do in the cases
        // below.
        e.dessin.FondClair = -1;
    }
    void Fichier(const std::vector<std::string>& lignes) { EcrireTout(Banc::Fichier(), Lignes(lignes)); }
    // Clears the record first, so the returned segments hold only this replay's lines and none
    // from an earlier replay on the same bench.
    std::vector<std::string> Rejouer() {
        surface.appels.clear();
        Dessin_Fichier_XY_Ecran(e, surface);
        return Segments(surface);
    }
};

// One replay case: the view change applied before the file is written, the file's lines, and the
// segments the surface must receive, each as "x1 y1 x2 y2 c= s= w=".
struct CasRejeu {
    const char* nom;
    std::function<void(Etat&)> vue;  // the view, besides 100 % and the light background
    std::vector<std::string> lignes;
    std::vector<std::string> segments;
};

}  // namespace

TEST(DessinEcran, LectureEtPlacementDesPoints) {
    // In these cases the first segment starts at the surface's corner (0, 0). Blank lines add no
    // point, and a first point with style 5 puts that first segment under a pen lift.
    const std::vector<CasRejeu> cas = {
        {"que des lignes vides et de séparation", {}, {"", " ", " ", "", ""}, {}},
        {"le premier segment part du coin, invisible sous un lever de plume",
         {},
         {"", Rec(10, 20, 0, 5, 1), Rec(-10, 0, 0, 0, 1)},
         {"0 0 110 30 c=0 s=5 w=1", "110 30 90 50 c=0 s=0 w=1"}},
        {"un premier point visible trace depuis le coin", {}, {Rec(10, 20, 2, 0, 1)}, {"0 0 110 30 c=2 s=0 w=1"}},
        {"cadre du panneau : 12 pointillé, 10 plein",
         {},
         {Rec(0, 0, 10, 12, 1), Rec(5, 0, 10, 10, 1)},
         {"0 0 100 50 c=10 s=2 w=1", "100 50 105 50 c=10 s=0 w=1"}},
        {"fond sombre : noir et gris en blanc, bleu marine en bleu, les claires gardées",
         [](Etat& e) { e.dessin.FondClair = 0; },
         {Rec(0, 0, 0, 0, 1), Rec(1, 0, 8, 0, 1), Rec(2, 0, 1, 0, 1), Rec(3, 0, 7, 0, 1), Rec(4, 0, 12, 0, 1),
          Rec(5, 0, 15, 0, 1)},
         {"0 0 100 50 c=15 s=0 w=1", "100 50 101 50 c=15 s=0 w=1", "101 50 102 50 c=9 s=0 w=1",
          "102 50 103 50 c=15 s=0 w=1", "103 50 104 50 c=12 s=0 w=1", "104 50 105 50 c=15 s=0 w=1"}},
        {"fond clair : seul le blanc change, en noir",
         {},
         {Rec(0, 0, 15, 0, 1), Rec(1, 0, 1, 0, 1), Rec(2, 0, 8, 0, 1)},
         {"0 0 100 50 c=0 s=0 w=1", "100 50 101 50 c=1 s=0 w=1", "101 50 102 50 c=8 s=0 w=1"}},
        {"gras : le pointillé garde sa largeur, le plein double",
         [](Etat& e) { e.dessin.Gras = -1; },
         {Rec(0, 0, 0, 2, 1), Rec(1, 0, 0, 0, 2)},
         {"0 0 100 50 c=0 s=2 w=1", "100 50 101 50 c=0 s=0 w=4"}},
        {"un point placé à X = 12000 est tenu à 10000, plume levée ; le suivant a son style",
         {},
         {Rec(0, 0, 0, 5, 1), Rec(11900, 10, 0, 0, 1), Rec(0, 10, 0, 1, 1)},
         {"0 0 100 50 c=0 s=5 w=1", "100 50 10000 40 c=0 s=5 w=1", "10000 40 100 40 c=0 s=1 w=1"}},
        {"Y aussi, vers le haut", {}, {Rec(0, 20000, 3, 0, 1)}, {"0 0 100 -10000 c=3 s=5 w=1"}},
        {"une virgule dans un commentaire reste dans le commentaire",
         {},
         {Rec(1, 1, 0, 5, 1), Rec(2, 2, 0, 0, 1) + ", 7 au-delà"},
         {"0 0 101 49 c=0 s=5 w=1", "101 49 102 48 c=0 s=0 w=1"}},
        {"à 100 % sans décalage l'origine est au centre, y vers le haut devient y vers le bas",
         {},
         {Rec(0, 0, 0, 5, 1), Rec(0, 30, 0, 0, 1)},
         {"0 0 100 50 c=0 s=5 w=1", "100 50 100 20 c=0 s=0 w=1"}},
        {"échelle et décalages",
         [](Etat& e) {
             // Worked case: Rec(20, 10) at 50 % gives X = 100 + 20 × 0.5 - 10 = 100 and Y = 50 -
             // 10 × 0.5 + 4 = 49. So Decalage_X is subtracted from X and Decalage_Y from Y.
             e.dimensions.Echelle = 50;
             e.dimensions.Decalage_X = 10;
             e.dimensions.Decalage_Y = -4;
         },
         {Rec(20, 10, 0, 0, 1)},
         {"0 0 100 49 c=0 s=0 w=1"}},
        {"rotation de 90 degrés : un point à droite de l'origine passe au-dessus",
         [](Etat& e) {
             // At 90 degrees the point (30, 0) is placed at (100, 50 - 30) = (100, 20), above the
             // origin on a y-down surface.
             e.dessin.Rotation_Active = -1;
             e.dessin.AngleRotationSaisi = 90;
         },
         {Rec(0, 0, 0, 5, 1), Rec(30, 0, 0, 0, 1)},
         {"0 0 100 50 c=0 s=5 w=1", "100 50 100 20 c=0 s=0 w=1"}},
        {"trois décimales", {}, {Rec(0.12345, -0.98765, 0, 0, 1)}, {"0 0 100.123 50.988 c=0 s=0 w=1"}},
        // Lines that the writer never writes.
        {"moins de six champs : ignorée",
         {},
         {Rec(0, 0, 0, 5, 1), " 40,\t 40,\t 0,\t 0,\t 1", "40, 40", Rec(1, 0, 0, 0, 1)},
         {"0 0 100 50 c=0 s=5 w=1", "100 50 101 50 c=0 s=0 w=1"}},
        {"couleur, style et largeur hors de ce qu'écrit le rédacteur",
         {},
         {Rec(0, 0, 99, 0, 1), Rec(1, 0, -3, 0, 1), Rec(2, 0, 16, 7, 1), Rec(3, 0, 4, -2, 1), Rec(4, 0, 4, 99, 1),
          Rec(5, 0, 4, 0, 1000)},
         {"0 0 100 50 c=0 s=0 w=1", "100 50 101 50 c=0 s=0 w=1", "101 50 102 50 c=0 s=0 w=1",
          "102 50 103 50 c=4 s=0 w=1", "103 50 104 50 c=4 s=0 w=1", "104 50 105 50 c=4 s=0 w=64"}},
        {"un point sans place (pas un nombre) lève la plume jusqu'au suivant",
         [](Etat& e) {
             // At angle 0 the points take the turning path without moving. The record whose y is
             // -1e999 gets no finite place, so the segment to the next point keeps the pen-lift
             // style 5 instead of that point's own style 0.
             e.dessin.Rotation_Active = -1;
             e.dessin.AngleRotationSaisi = 0;
         },
         {Rec(1, 0, 0, 5, 1), "0,\t-1e999,\t 0,\t 0,\t 1,\t infini", Rec(2, 0, 0, 0, 1), Rec(3, 0, 0, 0, 1)},
         {"0 0 101 50 c=0 s=5 w=1", "101 50 102 50 c=0 s=5 w=1", "102 50 103 50 c=0 s=0 w=1"}},
    };
    // Each case gets a fresh bench, so the flags, messages and recorded calls of one case cannot
    // carry into the next.
    for (const CasRejeu& c : cas) {
        BancEcran b;
        if (c.vue) c.vue(b.e);
        b.Fichier(c.lignes);
        EXPECT_EQ(b.Rejouer(), c.segments) << c.nom;
        // Each replay in these cases beeps twice and leaves no hourglass set. Its first call sets
        // the surface's scale to the full 200 by 100 extent, even for a file of blank lines.
        EXPECT_EQ(b.t.systeme.bips, 2) << c.nom;
        EXPECT_FALSE(b.t.systeme.sablier) << c.nom;
        EXPECT_EQ(b.surface.appels.front(), "Echelle 0 0 200 100") << c.nom;
    }
}

// With Gras on, widths 0 and -5 are drawn one dot wide and 2 doubles to 4. The invalid widths
// raise MessageGrasErrone once for the whole replay, with OK and critical buttons.
TEST(DessinEcran, LargeurNulleUnMessageParRejeuEtUnPoint) {
    BancEcran b;
    b.e.dessin.Gras = -1;
    b.Fichier({Rec(0, 0, 0, 0, 0), Rec(1, 0, 0, 0, -5), Rec(2, 0, 0, 0, 2)});
    b.t.dialogues.Message(MessageGrasErrone);
    EXPECT_EQ(b.Rejouer(), (std::vector<std::string>{"0 0 100 50 c=0 s=0 w=1", "100 50 101 50 c=0 s=0 w=1",
                                                     "101 50 102 50 c=0 s=0 w=4"}));
    EXPECT_EQ(b.t.dialogues.Journal().at(0).boutons, Boutons::OK | Boutons::Critique);
    // The next replay says it again, once.
    b.t.dialogues.Message(MessageGrasErrone);
    b.Rejouer();
    EXPECT_EQ(b.t.dialogues.Journal().size(), 2u);
}

// Runs once with a file of blank lines and once with no file. Either way the replay resets the
// colour-forcing flags, the forced width, the dotted option and the declination limit to 0.
// CoefGrosseur and HeuresAllongees keep their values.
TEST(DessinEcran, FinDuRejeuEffaceLesOptionsDUnDessin) {
    for (const bool fichier : {true, false}) {
        BancEcran b;
        if (fichier) b.Fichier({"", " ", " "});
        OptionsLignes& o = b.e.cadran.lignes;
        o.ToutRouge = o.ToutVert = o.ToutNoir = o.ToutBleu = o.ToutMagenta = o.ToutJaune = -1;
        o.GrosseurForcee = -1;
        o.CoefGrosseur = 3;
        o.Pointilles = -1;
        o.HeuresAllongees = -1;
        b.e.graphismes.LimiteDeclinaisons = 2;
        EXPECT_TRUE(b.Rejouer().empty());
        // Even with nothing to draw, the replay beeps twice.
        EXPECT_EQ(b.t.systeme.bips, 2);
        for (int v : {o.ToutRouge, o.ToutVert, o.ToutNoir, o.ToutBleu, o.ToutMagenta, o.ToutJaune, o.GrosseurForcee,
                      o.Pointilles, b.e.graphismes.LimiteDeclinaisons})
            EXPECT_EQ(v, 0) << fichier;
        EXPECT_EQ(o.CoefGrosseur, 3);
        EXPECT_EQ(o.HeuresAllongees, -1);
        // A missing file is not created by the replay.
        EXPECT_EQ(fs::exists(b.Banc::Fichier()), fichier);
    }
}

// Files that no writer made: nothing may crash, and every place given to the
// surface is a number.
TEST(DessinEcran, FichiersMalformes) {
    std::string binaire;
    // 4096 bytes from (i × 37 + 11) mod 256, the same on every run, make a file that is not text
    // and ends inside a line.
    for (int i = 0; i < 4096; ++i) binaire += static_cast<char>((i * 37 + 11) % 256);
    // A single line whose x field is two million digits, followed by an ordinary record.
    const std::string longue = std::string(2'000'000, '7') + ",\t 1,\t 0,\t 0,\t 1,\t x";
    const std::vector<std::string> contenus = {
        "",
        binaire,
        longue + "\r\n" + Rec(1, 1, 0, 0, 1) + "\r\n",
        "nan,\t nan,\t nan,\t nan,\t nan,\t nan\r\n" + Rec(1, 1, 0, 0, 1) + "\r\n",
        "1e999,\t -1e999,\t 1e999,\t 1e999,\t 1e999,\t grand\r\n-1e999,\t 1e999,\t 0,\t 0,\t 1,\t x\r\n",
        std::string(1000, ',') + "\n" + std::string(10, '\0') + ",,,,,\r\n",
    };
    // Each content is replayed twice, with rotation off and on, at 250 %.
    for (const bool rotation : {false, true}) {
        for (std::size_t i = 0; i < contenus.size(); ++i) {
            BancEcran b;
            b.e.dimensions.Echelle = 250;
            b.e.dessin.Rotation_Active = rotation ? -1 : 0;
            // An angle of 1e308 degrees must still yield finite places when rotation is on.
            b.e.dessin.AngleRotationSaisi = 1e308;
            EcrireTout(b.Banc::Fichier(), contenus[i]);
            // Lines read as a width of 0 (no number there) say so, once.
            if (i >= 3) b.t.dialogues.Message(MessageGrasErrone);
            // The bytes end within a line: that cut line is named, not read.
            if (i == 1) b.t.dialogues.MessageContenant(MessageLigneCoupeeXY);
            b.Rejouer();
            // Checks each recorded call for the texts "nan", "NaN" and "inf", any of which would
            // show that a non-finite value reached the surface.
            for (const std::string& a : b.surface.appels) {
                EXPECT_EQ(a.find("nan"), std::string::npos) << i << " " << a;
                EXPECT_EQ(a.find("NaN"), std::string::npos) << i << " " << a;
                EXPECT_EQ(a.find("inf"), std::string::npos) << i << " " << a;
            }
            for (const std::string& s : Segments(b.surface)) {
                double v[4];
                ASSERT_EQ(std::sscanf(s.c_str(), "%lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]), 4) << s;
                // Every segment end must stay within ±10000, the bound seen in the X = 12000 case
                // above.
                for (double d : v) EXPECT_LE(std::fabs(d), 10000) << i << " " << s;
            }
        }
    }
}

// On a light background only 15 changes, to 0. On a dark one, 0, 7 and 8 become 15, 1 to 6 gain 8
// (1 → 9, 6 → 14), and 9 to 15 stay.
TEST(DessinEcran, CouleursSurFond) {
    // (record, light background, dark background)
    const int attendu[16][3] = {{0, 0, 15},  {1, 1, 9},    {2, 2, 10},   {3, 3, 11},  {4, 4, 12},  {5, 5, 13},
                                {6, 6, 14},  {7, 7, 15},   {8, 8, 15},   {9, 9, 9},   {10, 10, 10}, {11, 11, 11},
                                {12, 12, 12}, {13, 13, 13}, {14, 14, 14}, {15, 0, 15}};
    for (const auto& a : attendu) {
        EXPECT_EQ(CouleurSurFond(a[0], true), a[1]) << a[0];
        EXPECT_EQ(CouleurSurFond(a[0], false), a[2]) << a[0];
    }
    // Codes outside 0 to 15, up to 1 << 30, map to 0 on a light background and to 15 on a dark
    // one.
    for (int hors : {-1, 16, 255, 1 << 30}) {
        EXPECT_EQ(CouleurSurFond(hors, true), 0);
        EXPECT_EQ(CouleurSurFond(hors, false), 15);
    }
}

// The rotation of the mapping against a plane rotation computed here: on the
// screen (y down) a turn by A anticlockwise takes (x, y) to
// (x cos A + y sin A, -x sin A + y cos A).
TEST(DessinEcran, PlacementTourneContreUnCalculIndependant) {
    // A bare bench and a hand-built view: 300 by 200 with centre (150, 100), scale 80 %, and
    // offsets 12 and -7. The expected place is the turned point × 0.8 + 150 - 12 across and + 100
    // + 7 down. Rounding is off, so the 1e-9 comparison holds.
    Banc b;
    Vue v;
    v.largeur = 300;
    v.hauteur = 200;
    v.echelle = 80;
    v.decalageX = 12;
    v.decalageY = -7;
    v.tourner = true;
    v.arrondir = false;
    const double points[][2] = {{30, 0}, {0, -25}, {-17.5, 42}, {3, 4}};
    for (double angle : {0.0, 30.0, 90.0, 135.0, 180.0, 200.0, -45.0, 725.0}) {
        b.e.dessin.AngleRotationSaisi = angle;
        // Degrees to radians, with acos(-1) as pi. Under this formula 725 degrees turns as 5, so
        // the mapping must agree past a full turn.
        const double a = angle * std::acos(-1.0) / 180;
        for (const auto& p : points) {
            const PointPlace q = PlacerPoint(b.e, p[0], p[1], v);
            const double x = p[0] * std::cos(a) + p[1] * std::sin(a), y = -p[0] * std::sin(a) + p[1] * std::cos(a);
            EXPECT_NEAR(q.X, x * 0.8 + 150 - 12, 1e-9) << angle;
            EXPECT_NEAR(q.Y, y * 0.8 + 100 + 7, 1e-9) << angle;
            EXPECT_FALSE(q.limite);
            // The shared current point keeps the last point turned.
            EXPECT_NEAR(b.e.point.Xk, x, 1e-9);
            EXPECT_NEAR(b.e.point.Yk, y, 1e-9);
        }
    }
}

// A 100 by 100 view with centre (50, 50) and limits of 2000 across and 100 down.
TEST(DessinEcran, PlacementLimitesEtArrondi) {
    Banc b;
    Vue v;
    v.largeur = 100;
    v.hauteur = 100;
    v.limiteX = 2000;
    v.limiteY = 100;
    // X = 3000 + 50 = 3050 passes the 2000 limit and is held at 2000, which sets limite. This y is
    // added to the centre without a change of sign.
    PointPlace q = PlacerPoint(b.e, 3000, -60.00049, v);
    EXPECT_EQ(q.X, 2000);
    EXPECT_EQ(q.Y, -10);  // -60.00049 + 50 to 3 decimals
    EXPECT_TRUE(q.limite);
    // 1e300 × 1e10 overflows to infinity. With a limit set, the infinite y is held at 100 and the
    // place still counts as finite.
    q = PlacerPoint(b.e, 0, 1e300 * 1e10, v);
    EXPECT_EQ(q.Y, 100);
    EXPECT_TRUE(q.limite && q.fini);
    // Without a limit an infinite place has no place.
    v.limiteX = v.limiteY = 0;
    // With both limits at 0 nothing holds the value, so -infinity and NaN leave fini false, the
    // case the replay treats as a point with no place.
    q = PlacerPoint(b.e, -1e300 * 1e10, 0, v);
    EXPECT_FALSE(q.fini);
    q = PlacerPoint(b.e, std::nan(""), 0, v);
    EXPECT_FALSE(q.fini);
}

// The standard pass calls the layers in registration order. The rotation pass calls hours first,
// then signs, letters, names and discs, with the numbers last.
TEST(DessinEcran, CouchesDansLeursOrdres) {
    Banc b;
    std::vector<std::string> ordre;
    const std::pair<CoucheEtiquettes, const char*> couches[] = {
        {CoucheEtiquettes::ChiffresHoraires, "heures"},   {CoucheEtiquettes::NombresGraphisme, "nombres"},
        {CoucheEtiquettes::NomsEtoiles, "noms"},          {CoucheEtiquettes::DisquesEtoiles, "disques"},
        {CoucheEtiquettes::SignesZodiaque, "signes"},     {CoucheEtiquettes::LettresPoints, "lettres"},
    };
    Ecritures_Sur_Dessin(b.e);  // none registered: nothing written, nothing fails
    // Each callback captures its own name, so ordre records the order in which the pass calls the
    // layers.
    for (const auto& [c, nom] : couches) EnregistrerCouche(b.e, c, [&ordre, n = nom](Etat&) { ordre.push_back(n); });
    Ecritures_Sur_Dessin(b.e);
    EXPECT_EQ(ordre, (std::vector<std::string>{"heures", "nombres", "noms", "disques", "signes", "lettres"}));
    ordre.clear();
    Ecritures_Sur_Dessin_Rotation(b.e);
    EXPECT_EQ(ordre, (std::vector<std::string>{"heures", "signes", "lettres", "noms", "disques", "nombres"}));
}

// Page 8's picture reached by the computing code: the replay without a
// surface draws on it, and the erase of the point file clears it.
TEST(DessinEcran, ImageDeLaPage8ParSonAcces) {
    // With no accessor for page 8, ImagePage8 gives nullptr, and the one-argument replay returns
    // without drawing or beeping.
    BancEcran b;
    EXPECT_EQ(ImagePage8(b.e), nullptr);
    Dessin_Fichier_XY_Ecran(b.e);  // no page 8: nothing happens
    EXPECT_EQ(b.t.systeme.bips, 0);

    int acces = 0;
    // The accessor counts its calls: one from the replay and one from the erase, as the final
    // count of 2 shows.
    BrancherImagePage8(b.e, [&]() -> Surface& {
        ++acces;
        return b.surface;
    });
    b.Fichier({"", Rec(0, 0, 0, 5, 1), Rec(5, 5, 0, 0, 1)});
    Dessin_Fichier_XY_Ecran(b.e);
    EXPECT_EQ(Segments(b.surface).size(), 2u);
    b.surface.appels.clear();
    // Erasing the point file clears page 8's picture with a single Effacer call.
    Fichier_XY_Effacer(b.e);
    EXPECT_EQ(b.surface.appels, (std::vector<std::string>{"Effacer"}));
    EXPECT_EQ(acces, 2);
}
