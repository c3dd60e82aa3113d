// The portable altitude dials from page 6 to page 8, offscreen: the type set
// up as its entry dialogue leaves it, several indications ticked on page 6
// and drawn by its express button, then page 8's picture with its labels
// saved in captures/ and a few pixels checked where the lines must be. Every
// other indication of the family's types runs from the same button.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/parametres.h"
#include "banc_style_ponctuel.h"
#include "catalogue/banc_catalogue.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "catalogue/tableau_indications.h"
#include "core/erreurs.h"
#include "core/plan_cadran.h"
#include "core/textes.h"
#include "dial/banc_page5.h"
#include "dial/calculs_xy.h"
#include "drawing/dessin_ecran.h"
#include "drawing/fichier_xy.h"
#include "drawing/page8.h"
#include "support/qt/dessin_fichier_xy.h"

using banc_catalogue::LigneDuNumero;
using banc_style::Commence;
using banc_style::Records;

namespace {

namespace fs = std::filesystem;

// The tests' folder (the benches work in a directory of their own).
const fs::path DossierCaptures = fs::current_path() / "captures";

const std::string QuestionCote = " Courbe pour avant midi ou après midi ? " + CrLf + " Oui, avant midi " + CrLf +
                                 "Non après midi  :  ";
const std::string QuestionHauteur = " Toutes les lignes de hauteur ou  une seule ? " + CrLf +
                                    " Pour une seule  choisir sa valeur, ex. 0 (zéro)  pour l'horizon :  ";

// The program at start-up, the dial of type `type` set up at Paris, page 6
// showing its indications.
struct Programme {
    banc_page5::Banc b;
    std::unique_ptr<PagesDessin> dessin;

    explicit Programme(int type) {
        EnregistrerGeometrieCadran(b.e);
        EnregistrerGraphismes(b.e);
        EnregistrerActionsDessin(b.actions, [this](const std::string& t) { b.pages.ZoneRapport(t); });
        dessin = EnregistrerPageDessin(b.pages, b.actions);
        Etat& e = b.e;
        e.instant.An = 2026;
        e.instant.Mo = 6;
        e.instant.Jo = 21;
        e.instant.He = 10;
        e.cadran.Typca = type;
        e.plan.Dg = 0;
        e.plan.Z = 90;
        EtatDimensions& d = e.dimensions;
        if (type == 2050) {
            d.Unite = d.Unite_Defaut = 30;
            d.Va1 = 60;
        } else {
            d.Unite = d.Unite_Defaut = 15;
        }
        Coordonnées_CHE(e);
        Tableau(e);
        Parametres_Ecrire(e);  // the set-up as page 5 leaves it saved
        b.pages.Executer(ActionCatalogue::Page6DepuisPage5);
    }

    Form6& P6() { return b.catalogue->Page6(); }

    // Ticks the indications and runs page 6's express drawing.
    void Tracer(const std::vector<int>& indications) {
        Form6& p6 = P6();
        for (int n : indications) {
            const int ligne = LigneDuNumero(p6.Lignes(), n);
            ASSERT_GE(ligne, 0) << n;
            p6.Cocher(ligne, true);
        }
        QTest::mouseClick(p6.Bouton("Command9"), Qt::LeftButton);
        EXPECT_TRUE(b.t.dialogues.Epuise());
    }

    // Page 8's picture, saved; the pixel colour at a point of the drawing.
    QImage image;
    double parMm = 0;
    void Capturer(const std::string& nom) {
        const fs::path sortie = DossierCaptures;
        fs::create_directories(sortie);
        ASSERT_TRUE(dessin->Page8Chargee());
        Form8& p8 = dessin->Page8();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p8));
        QApplication::processEvents();
        ASSERT_TRUE(p8.grab().toImage().save(QString::fromStdString((sortie / (nom + ".png")).string())));
        image = p8.Image("Picture1")->Image();
        parMm = image.width() / p8.Dessin().LargeurMm();
    }
    bool CouleurPres(double x, double y, int couleur) {
        Form8& p8 = dessin->Page8();
        const PointPlace q = PlacerPoint(b.e, x, -y, VueEcran(b.e, p8.Dessin()));
        const QColor c = CouleurPaletteQt(CouleurSurFond(couleur, true));
        const int px = static_cast<int>(std::lround(q.X * parMm)), py = static_cast<int>(std::lround(q.Y * parMm));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.valid(px + dx, py + dy) && image.pixelColor(px + dx, py + dy) == c) return true;
        return false;
    }
    std::vector<PointXY> Fichier() const { return Records(LireTout(Fichier_XY(b.e))); }
};

// The drawn records (solid, of colour `couleur`) of the polylines whose
// first record's comment starts with `debut`: the picture must show them.
std::vector<PointXY> Traces(const std::vector<PointXY>& r, const std::string& debut, int couleur) {
    std::vector<PointXY> t;
    bool dedans = false;
    for (const PointXY& p : r) {
        if (p.Pointilles == 5) dedans = Commence(p.Commentaire, debut);
        else if (dedans && p.Pointilles == 0 && p.Couleur == couleur) t.push_back(p);
    }
    return t;
}

}  // namespace

// The shepherd's cylinder: hour lines of true time, zodiac date lines, almucantars.
TEST(Fami9Captures, BergerDeLaPage6ALaPage8) {
    Programme p(2050);
    p.b.t.dialogues.Message("", Reponse::Oui).Saisie(QuestionHauteur, "Toutes");
    p.Tracer({3030, 3340, 3600});
    const std::vector<PointXY> r = p.Fichier();
    p.Capturer("page8_berger_2050");
    // Odd months of true time in colour 13, the zodiac lines 11, the
    // almucantars 3: most of their points show their colour.
    for (const auto& [debut, couleur] : std::vector<std::pair<std::string, int>>{
             {"  H Vr.  ", 13}, {" Dates zodiacales", 11}, {" Almicantarats", 3}}) {
        const std::vector<PointXY> t = Traces(r, debut, couleur);
        ASSERT_GT(t.size(), 10u) << debut;
        int vus = 0;
        for (const PointXY& q : t) vus += p.CouleurPres(q.x, q.y, couleur);
        EXPECT_GT(vus, static_cast<int>(t.size()) * 7 / 10) << debut << " " << vus << "/" << t.size();
    }
    // The hour numerals are anchored for the lines drawn.
    EXPECT_EQ(p.b.e.dessin.Tables_Etiquettes.TabChiffresHoraires.Lire(9, 0, 1, 0), 1);
}

// The horse-shoe with a cycloid: hour curves, date lines, graduation, the
// style's profile and the contour.
TEST(Fami9Captures, SabotDeLaPage6ALaPage8) {
    Programme p(1430);
    p.Tracer({3030, 3340, 3730, 4020, 4090});
    const std::vector<PointXY> r = p.Fichier();
    p.Capturer("page8_sabot_1430");
    for (const auto& [debut, couleur] : std::vector<std::pair<std::string, int>>{
             {" Sinusoïde  H Vr.  ", 12}, {" Dates zodiacales", 10}, {" Graduation", 0}, {" Style en forme de cycloïde", 0}}) {
        const std::vector<PointXY> t = Traces(r, debut, couleur);
        ASSERT_GT(t.size(), 10u) << debut;
        int vus = 0;
        for (const PointXY& q : t) vus += p.CouleurPres(q.x, q.y, couleur);
        EXPECT_GT(vus, static_cast<int>(t.size()) * 7 / 10) << debut << " " << vus << "/" << t.size();
    }
    // The contour: the records of the last day of each month, on the circle.
    int vus = 0, contour = 0;
    for (const PointXY& q : r)
        if (q.Commentaire.find("( Contours R =") != std::string::npos && q.Pointilles == 0 && q.Couleur != 15) {
            ++contour;
            vus += p.CouleurPres(q.x, q.y, q.Couleur);
        }
    EXPECT_GT(contour, 300);
    EXPECT_GT(vus, contour * 7 / 10);
}

// Every indication that the per-type table offers each of the family's
// types runs from page 6's express button, with the proposals of its questions.
class Fami9Page6 : public testing::TestWithParam<int> {};

TEST_P(Fami9Page6, ToutesLesIndications) {
    class Proposition final : public Dialogues {
    public:
        int MsgBox(const std::string&, int boutons, const std::string&) override {
            if (++boites > 400) throw ActionAbandonnee("trop de boîtes", 0, "");
            return (boutons & 7) == Boutons::OuiNon ? Reponse::Oui : Reponse::OK;
        }
        std::string InputBox(const std::string&, const std::string&, const std::string& defaut) override {
            ++boites;
            return defaut;
        }
        int boites = 0;
    };
    {
        const int type = GetParam();
        Programme p(type);
        Proposition reponses;
        p.b.e.ui = &reponses;
        p.b.e.cadran.lignes.Allege = -1;
        std::vector<int> offertes;
        for (const std::string& l : p.P6().Lignes()) {
            const int n = Numero_De_Ligne(l);
            const int g = p.b.e.cadran.Catalogue_Indications.Graphisme(n);
            if (g > 0 && g < 6700) offertes.push_back(n);
        }
        ASSERT_FALSE(offertes.empty()) << type;
        p.Tracer(offertes);
        const std::vector<PointXY> r = p.Fichier();
        for (int n : offertes) {
            const std::string ouverture = CommentaireSur(p.b.e.cadran.Catalogue_Indications.Libelle(n));
            bool ouverte = false;
            for (const PointXY& q : r) ouverte = ouverte || q.Commentaire == ouverture;
            EXPECT_TRUE(ouverte) << type << " " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, Fami9Page6,
                         testing::Values(1400, 1410, 1420, 1430, 1431, 1440, 1450, 1460, 1470, 2010, 2050, 2140, 2148,
                                         2180, 2190));
