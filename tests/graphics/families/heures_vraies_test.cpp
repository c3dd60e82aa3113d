// Hour lines of the point-style dials: true solar time (its hours, points,
// ranges, widths, colours, comments and numerals, on plane dials, other
// surfaces and the astrolabe), the meridian band, and sidereal time (the
// half-year proposals, the hour answers, the numerals by half-year).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "graphics/saisie_tapee.h"

using namespace banc_style;

namespace {

// The records of the run whose comment starts with `debut`.
std::vector<PointXY> Filtrer(const std::vector<PointXY>& r, const std::string& debut) {
    std::vector<PointXY> f;
    for (const PointXY& p : r)
        if (Commence(p.Commentaire, debut)) f.push_back(p);
    return f;
}

std::size_t PlumesLevees(const std::vector<PointXY>& r) {
    std::size_t n = 0;
    for (const PointXY& p : r) n += p.Pointilles == 5;
    return n;
}

const std::string EntreSolstices = "H. Vraies  entre solstices   ";
const std::string Entieres = "H. Vraies  entières   ";

}  // namespace

// Graphism 5120: the hours from the semi-diurnal arc of the summer solstice
// 6 degrees below the horizon (the loop's hour is left one past the last),
// the declinations of a line by 1 degree on plane dials and by 0.5 on other
// surfaces, from -28 to 24, or to 85 (from -85 to 28 south of the pole's
// side) with lengthened lines; the noon line counted where all its points
// are valid.
TEST(HeuresVraies, HeuresEtPointsDesLignes) {
    struct Cas {
        int type;
        double Phi, Dg, Z;
        bool allongees;
        double heureLaissee;   // the loop's hour after the run
        std::size_t points;    // of the noon line
        double premiere, derniere;  // its declinations
        double deLaisse;       // the declination after the run
    } cas[] = {
        {700, 48.83, 0, 0, false, 21, 53, -28, 24, 25},
        {700, 48.83, 0, 0, true, 21, 114, -28, 85, 86},
        {700, -33.9, 0, 0, true, 20, 114, -85, 28, 29},
        {700, 0, 0, 0, false, 19, 53, -28, 24, 25},
        {1920, 48.83, 0, 90, false, 21, 105, -28, 24, 24.5},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.Cadran(c.type, c.Phi, c.Dg, c.Z);
        b.e.cadran.lignes.HeuresAllongees = c.allongees ? -1 : 0;
        b.Dessiner(3030);
        EXPECT_EQ(b.e.instant.He, c.heureLaissee) << c.type << " " << c.Phi;
        EXPECT_EQ(b.e.astre.De, c.deLaisse) << c.type << " " << c.Phi;
        const std::string libelle = (c.allongees ? Entieres : EntreSolstices) + SexaHm(12.0);
        const std::vector<PointXY> midi = Filtrer(b.RecordsDe(3030), libelle);
        ASSERT_EQ(midi.size(), c.points) << c.type << " " << c.Phi;
        EXPECT_EQ(PlumesLevees(midi), 1u);
        EXPECT_TRUE(Contient(midi.front().Commentaire, "   De :" + SexaDm(c.premiere) + "   aH  :"));
        EXPECT_TRUE(Contient(midi.back().Commentaire, "   De :" + SexaDm(c.derniere) + "   aH  :"));
        EXPECT_TRUE(SansNonNombre(b.Contenu()));
    }
}

// The default dial: light blue lines, the 14 h line twice as thick over its
// whole length; the true time of another place draws black "Heure du Soleil"
// lines with the same widths. The night points take the point writer's night
// drawing. The centre's distance and angle on the whole tens of declination.
TEST(HeuresVraies, CouleursLargeursEtCommentaires) {
    for (int indication : {3030, 3070}) {
        Banc b;
        if (indication == 3070) b.t.dialogues.Saisie(QuestionLgAutreLieu, "-15");
        b.Dessiner(indication);
        const std::vector<PointXY> r = b.RecordsDe(indication);
        ASSERT_GT(r.size(), 400u);
        const std::string libelle = indication == 3030 ? EntreSolstices : "Heure du Soleil  ";
        int quatorze = 0, nuit = 0, centre = 0;
        for (std::size_t i = 1; i < r.size(); ++i) {
            const PointXY& p = r[i];
            ASSERT_TRUE(Commence(p.Commentaire, libelle)) << p.Commentaire;
            const bool deNuit = Contient(p.Commentaire, "   h : -");  // the writer's night rule below 0
            if (deNuit && p.Couleur == 0 && p.Gras == 1 && (p.Pointilles == 2 || p.Pointilles == 5)) {
                ++nuit;
                continue;
            }
            EXPECT_EQ(p.Couleur, indication == 3030 ? 9 : 0) << p.Commentaire;
            const bool a14 = Commence(p.Commentaire, libelle + SexaHm(14.0));
            EXPECT_EQ(p.Gras, a14 ? 2 : 1) << p.Commentaire;
            quatorze += a14;
            bool dizaine = false;
            for (double de : {-20, -10, 0, 10, 20}) dizaine |= Contient(p.Commentaire, "   De :" + SexaDm(de) + "   aH");
            EXPECT_EQ(Contient(p.Commentaire, " YCK = "), dizaine) << p.Commentaire;
            if (dizaine) {
                EXPECT_TRUE(Contient(p.Commentaire, "°)  CK = ")) << p.Commentaire;
                ++centre;
            }
        }
        EXPECT_GT(quatorze, 40);
        EXPECT_GT(nuit, 0);
        EXPECT_GT(centre, 10);
    }
    // A plane parallel to the polar axis has no centre to measure from.
    Banc b;
    b.Cadran(700, 48.83, 0, 48.83);
    b.Dessiner(3030);
    EXPECT_FALSE(Contient(b.Contenu(), " YCK = "));
}

// The hour numeral of each line: 1.02 x - 1 and 1.02 y of the last point
// that qualifies, in layer 0: any point of a plane dial; on a cone with its
// graphisms inside only a point of declination 0 or below; on the column
// only the solstices (24 degrees); on the astrolabe only -12 or below.
TEST(HeuresVraies, ChiffresHoraires) {
    struct Cas {
        int type;
        double Dg, Z;
        double deDuChiffre;  // the declination of the anchor's point on the noon line; 99: the last
    } cas[] = {{700, -28, 90, 99}, {2100, 180, 0, 0}, {2030, 0, 90, 24}};
    for (const Cas& c : cas) {
        Banc b;
        b.Cadran(c.type, 48.83, c.Dg, c.Z);
        b.e.dimensions.Va1 = 42;
        b.e.dimensions.Va2 = 0.1;
        b.Dessiner(3030);
        const std::vector<PointXY> midi = Filtrer(b.RecordsDe(3030), EntreSolstices + SexaHm(12.0));
        ASSERT_FALSE(midi.empty()) << c.type;
        PointXY p = midi.back();
        if (c.deDuChiffre != 99) {
            bool trouve = false;
            for (const PointXY& m : midi) {
                if (Contient(m.Commentaire, "   De :" + SexaDm(c.deDuChiffre) + "   aH")) {
                    p = m;
                    trouve = true;
                }
            }
            ASSERT_TRUE(trouve) << c.type;
        }
        const Banc::Ancre a = b.AncreHeure(12, 0);
        EXPECT_EQ(a.drapeau, 1) << c.type;
        EXPECT_NEAR(a.x, p.x * 1.02 - 1, 1e-9) << c.type;
        EXPECT_NEAR(a.y, p.y * 1.02, 1e-9) << c.type;
        EXPECT_EQ(b.e.graphismes.TypeHeureChiffres, 0);
    }
}

// The astrolabe through the shared generator: every hour 0 to 23, lines
// lengthened over -88 to 88 degrees by 1 (page 6's option of lengthened
// lines, the user's for every dial, left as it was), the numeric comment of
// the point, numerals only at -12 degrees or below.
TEST(HeuresVraies, Astrolabe) {
    Banc b;
    b.Cadran(1000, 48.83, 0, 0);
    b.e.dimensions.De_Limite = -23.44;
    const std::vector<PointXY> r = b.Partage(3030);
    EXPECT_EQ(b.e.instant.He, 24);
    EXPECT_EQ(b.e.astre.De, 89);
    EXPECT_EQ(b.e.cadran.lignes.HeuresAllongees, 0);
    ASSERT_GT(r.size(), 100u);
    for (std::size_t i = 1; i < r.size(); ++i) {
        ASSERT_TRUE(Commence(r[i].Commentaire, "  aH = ")) << r[i].Commentaire;
        EXPECT_TRUE(Contient(r[i].Commentaire, "  GKS = ") && Contient(r[i].Commentaire, "  Om= "));
    }
    // The first point drawn: its hour angle and whole declination, and the
    // radius of the plate's point to 3 decimals.
    const std::string& c = r[1].Commentaire;
    const double aH = LireNombre(c.substr(7));
    EXPECT_EQ(aH, std::round(aH / 15) * 15) << c;
    const double de = LireNombre(c.substr(c.find("  De = ") + 7));
    EXPECT_EQ(de, std::round(de)) << c;
    const std::string om = c.substr(c.find("  Om= ") + 6);
    EXPECT_EQ(om.size() - om.find('.'), 4u) << c;
    int chiffres = 0;
    for (int h = 0; h < 24; ++h) chiffres += b.AncreHeure(h, 0).drapeau == 1;
    EXPECT_GT(chiffres, 6);
    // The anchor of noon sits beyond the point of -12 degrees (the last
    // qualifying one), on the meridian.
    EXPECT_NEAR(b.AncreHeure(12, 0).x, -1, 1e-9);
}

// Graphism 5165 on the default dial: 25 lines (11:00 to 12:55 and 13:00),
// each of two points on the solstices, the first written twice; the noon
// line light red and 4 wide, the quarter hours 2 wide; numerals at the
// summer end of the whole hours. At 80 degrees north the winter points lie
// in the night and are still written, in the night drawing.
TEST(HeuresVraies, BandeMeridienne) {
    Banc b;
    b.Dessiner(3085);
    const std::vector<Ligne> l = b.LignesDe(3085);
    ASSERT_EQ(l.size(), 25u);
    EXPECT_EQ(b.e.instant.He, 14);
    for (std::size_t i = 0; i < l.size(); ++i) {
        const double h = i == 24 ? 13 : 11 + static_cast<double>(i / 12), m = i == 24 ? 0 : 5.0 * (i % 12);
        ASSERT_EQ(l[i].size(), 3u) << i;
        EXPECT_EQ(l[i][0].Commentaire, "  Méridienne" + SexaHm(h + m / 60) + "   De :" + SexaDm(-23.5) +
                                           "   aH  :" + SexaDm((h + m / 60 - 12) * 15));
        EXPECT_EQ(l[i][1].Pointilles, 0);
        EXPECT_EQ(l[i][1].x, l[i][0].x);
        EXPECT_EQ(l[i][1].y, l[i][0].y);
        const bool midi = h == 12 && m == 0;
        for (const PointXY& p : l[i]) {
            EXPECT_EQ(p.Couleur, midi ? 12 : 9) << i;
            EXPECT_EQ(p.Gras, midi ? 4 : std::fmod(m, 15) == 0 ? 2 : 1) << i;
        }
        if (m == 0) {
            const Banc::Ancre a = b.AncreHeure(static_cast<int>(h), 0);
            EXPECT_EQ(a.drapeau, 1);
            EXPECT_NEAR(a.x, l[i][2].x, 1e-9);
            EXPECT_NEAR(a.y, l[i][2].y * 1.1, 1e-9);
        }
    }

    Banc n;
    n.Cadran(700, 80, 0, 90);
    n.Dessiner(3085);
    const std::vector<Ligne> ln = n.LignesDe(3085);
    ASSERT_EQ(ln.size(), 25u);
    for (const Ligne& li : ln) {
        ASSERT_EQ(li.size(), 3u);
        EXPECT_EQ(li[1].Couleur, 0);
        EXPECT_EQ(li[1].Gras, 1);
        EXPECT_EQ(li[1].Pointilles, 2);
        EXPECT_NE(li[2].Couleur, 0);
    }
}

// Graphism 5380: the half-year proposed is the other one than the last
// answered (" 1" first); the hours "Toutes" exactly, or one hour (12 above
// 24); 121 points a line, the pen not lifted by an invalid point; numerals
// in the half-year's layer where the declination is -1 (half-year 1) or -8
// (half-year 2); a half-year or hour outside the table draws its line
// without a numeral.
// The half-year last given is the dial's: another dial is proposed the first
// half-year again, its next drawing the other one.
TEST(HeuresVraies, SemestreProposeAuMemeCadran) {
    const std::string semestre = "Donner le N° du semestre";
    const std::string heure = " Ligne pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ";
    Banc b;
    b.Cadran(700, 48.83, 0, 0);
    // The half-year proposed, the one proposed then given.
    auto dessiner = [&](const std::string& donne) {
        b.t.dialogues.Saisie(semestre, donne).Saisie(heure, "12");
        b.Dessiner(3300);
        const auto& j = b.t.dialogues.Journal();
        return j[j.size() - 2].defaut;
    };
    EXPECT_EQ(dessiner("1"), " 1");
    EXPECT_EQ(dessiner("2"), " 2");
    EXPECT_EQ(dessiner("1"), " 1");
    b.Cadran(700, 48.83, -28, 90);
    EXPECT_EQ(dessiner("1"), " 1") << "another dial: the first half-year";
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

TEST(HeuresVraies, TempsSideral) {
    const std::string semestre = "Donner le N° du semestre";
    const std::string heure = " Ligne pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ";
    struct Cas {
        const char* semestre;  // nullptr: the proposal taken
        const char* heure;
        double proposition;    // the half-year proposed to this run
        int lignes;
        double premiere;       // the first hour drawn
        int couche;            // the numerals' layer, -1 none
        int heureChiffre;      // an hour whose numeral is checked
    };
    Banc b;
    b.Cadran(700, 48.83, 0, 0);
    const Cas suite[] = {
        {nullptr, "Toutes", 1, 24, 0, 1, 0},
        {nullptr, "Toutes", 2, 24, 0, 2, 12},
        {nullptr, "toutes", 1, 1, 0, 1, 0},  // refused, then cancelled: the hour 0
        {"2", "25", 2, 1, 12, 2, 12},
        {"2", "1e9", 1, 1, 12, 2, 12},
        {"", "12", 1, 1, 12, 0, 12},         // half-year 0: the second, numerals in layer 0
        {nullptr, "TOUTES", 1, 1, 0, 1, 0},
        {nullptr, "Toutes", 2, 24, 0, 2, 12},
        {"-1", "15.7", 1, 1, 15, -1, 0},     // layer -1: no numeral
        {"7", "Toutes", 2, 24, 0, -1, 0},    // layer 7: none either
        {nullptr, "-3", 2, 1, -3, -1, 0},    // hour -3: none
    };
    int run = 0;
    for (const Cas& c : suite) {
        SCOPED_TRACE(run++);
        b.t.dialogues.Saisie(semestre, c.semestre ? c.semestre : TexteNombre(c.proposition));
        const std::string h = c.heure;
        const bool refusee = h != "Toutes" && TexteRefuse(h);
        if (refusee) {
            Taper(b.t.dialogues, heure, h);
        } else {
            b.t.dialogues.Saisie(heure, h);
        }
        b.e.dessin.Tables_Etiquettes = {};
        b.Dessiner(3300);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        const auto& j = b.t.dialogues.Journal();
        const std::size_t k = refusee ? 2 : 0;  // the refusal and the second asking
        EXPECT_EQ(j[j.size() - 2 - k].defaut, TexteNombre(c.proposition));
        EXPECT_EQ(j[j.size() - 2 - k].titre, " Séparation des semestres ");
        EXPECT_EQ(j[j.size() - 1 - k].titre, "CHOIX DE L'HEURE");
        EXPECT_EQ(j[j.size() - 1 - k].defaut, "Toutes");
        // One polyline per hour that has a valid point: an invalid point
        // does not lift the pen; the hour left one past the last.
        EXPECT_EQ(b.e.instant.He, c.premiere + c.lignes);
        const std::vector<Ligne> l = b.LignesDe(3300);
        ASSERT_FALSE(l.empty());
        ASSERT_LE(l.size(), static_cast<std::size_t>(c.lignes));
        std::string precedente;
        for (const Ligne& li : l) {
            const std::string ts = li[0].Commentaire.substr(0, li[0].Commentaire.find(" Ascension"));
            EXPECT_NE(ts, precedente);
            precedente = ts;
            for (const PointXY& p : li) EXPECT_TRUE(Commence(p.Commentaire, ts));
            EXPECT_LE(li.size(), 121u);
        }
        for (const Ligne& li : l) {
            const double ts = LireNombre(li[0].Commentaire.substr(21));
            const bool six = std::fmod(ts, 6) == 0;
            for (const PointXY& p : li) {
                if (p.Couleur == 0) continue;  // the night drawing
                EXPECT_EQ(p.Couleur, six ? 12 : 2);
                EXPECT_EQ(p.Gras, six ? 2 : 1);
            }
        }
        if (c.couche < 0) {
            EXPECT_EQ(b.AncresPosees(), 0);
            continue;
        }
        EXPECT_EQ(b.e.graphismes.TypeHeureChiffres, c.couche);
        // The numeral stands on a point of its line.
        const Banc::Ancre a = b.AncreHeure(c.heureChiffre, c.couche);
        ASSERT_EQ(a.drapeau, 1);
        bool surLaLigne = false;
        for (const Ligne& li : l) {
            if (!Commence(li[0].Commentaire, " Temps sidéral  TS : " + SexaHm(c.heureChiffre))) continue;
            for (const PointXY& p : li) surLaLigne |= std::fabs(p.x - a.x) <= 0.005 && std::fabs(p.y - a.y) <= 0.005;
        }
        EXPECT_TRUE(surLaLigne);
    }
}

// Lines of sidereal time on the astrolabe: every point of the half-year
// within the plate, 121 a line, never drawn as night.
TEST(HeuresVraies, TempsSideralSurLAstrolabe) {
    Banc b;
    b.Cadran(1000, 48.83, 0, 0);
    b.e.dimensions.De_Limite = -23.44;
    b.t.dialogues.SaisieContenant("semestre", "1").SaisieContenant("heure", "Toutes");
    std::vector<PointXY> r = b.Partage(3300);
    r.erase(r.begin());
    const std::vector<Ligne> l = Lignes(r);
    ASSERT_EQ(l.size(), 24u);
    for (const Ligne& li : l) {
        EXPECT_EQ(li.size(), 121u);
        for (const PointXY& p : li) EXPECT_TRUE(p.Couleur == 12 || p.Couleur == 2);
    }
}
