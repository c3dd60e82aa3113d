// The hour curves and date lines of the analemmatic dials whose ellipse
// follows the date (types 930, 940, 950): the hour question and its bad
// answers, the curves' point counts and marked days, the time scales, the
// date lines of the sign entries with their anchors, and the ellipse of one
// date read from page 7, checked against the hour points of the type
// computed here with the type's date factor, and the fixed-style dial's
// ellipse of one date against the shadow of its upright style.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "banc_fami4.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/erreurs.h"
#include "core/saisie_nombres.h"
#include "core/soleil.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "graphics/contrat_generateur.h"
#include "support/instant_essai.h"

using namespace banc_fami4;

namespace {

// The hours (0..23) whose curve holds a point: those whose Sun is above the
// horizon on some day of the year, i.e. at the local summer solstice.
std::set<int> HeuresEclairees(double phi, double eps) {
    std::set<int> h;
    for (int He = 0; He < 24; ++He)
        if (Soleil(eps * (phi < 0 ? -1 : 1), (He - 12) * 15.0, phi).u > 0.01) h.insert(He);
    return h;
}

// The hours named in the comments of a run (the text after the scale's name).
std::set<int> HeuresTracees(const std::vector<PointXY>& r, const std::string& echelle) {
    std::set<int> h;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const std::string& c = r[i].Commentaire;
        if (c.rfind(echelle, 0) == 0) h.insert(static_cast<int>(LireNombre(c.substr(echelle.size()))));
    }
    return h;
}

std::size_t CompterContenant(const std::vector<PointXY>& r, const std::string& motif) {
    std::size_t n = 0;
    for (const PointXY& p : r) n += Contient(p.Commentaire, motif);
    return n;
}

}  // namespace

// The hour question: "Toutes" draws every hour that the Sun reaches, each
// curve opened by a pen-up; a number draws its whole hour alone; an empty
// answer or Cancel draw the hour 0 (night all year here), letters are refused
// and the box asked again; an hour outside the numerals' table is refused
// with a message and draws nothing.
TEST(CourbesHoraires, QuestionDeLHeure) {
    const double phi = 60;
    struct Cas {
        std::string reponse;
        std::set<int> heures;  // empty: every lit hour
        bool refusee;
    } cas[] = {{"Toutes", {}, false}, {"10.7", {10}, false}, {"abc", {}, false},
               {"", {}, false},       {"26", {}, true},      {"-1", {}, true},
               {"toutes", {}, false}, {" 10,7 ", {10}, false}, {"+10", {10}, false},
               {"20x6", {}, false},   {"1e400", {}, false}, {"-", {}, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE("réponse [" + c.reponse + "]");
        Banc b(930, phi, 50);
        b.e.cadran.lignes.Allege = -1;
        b.t.dialogues.Saisie(QuestionHeuresCourbes, c.reponse);
        // No number nor "Toutes": refused with the French message naming
        // it, the box asked again and cancelled (the hour 0).
        if (c.reponse != "Toutes" && !c.reponse.empty() &&
            !RefusSaisie(c.reponse, AttenduHeureOuToutes("Toutes")).empty()) {
            b.t.dialogues.Message(RefusSaisie(c.reponse, AttenduHeureOuToutes("Toutes")))
                .Saisie(QuestionHeuresCourbes, "");
        }
        if (c.refusee) b.t.dialogues.Message(MessageHeureHorsTable);
        bool sablier = false;
        b.e.dessin.Page7.Sablier = [&](bool s) { sablier = s; };
        const std::vector<PointXY> r = b.Dessiner(3030);
        EXPECT_TRUE(sablier);
        EXPECT_EQ(b.t.dialogues.Journal()[0].titre, TitreHeuresCourbes);
        EXPECT_EQ(b.t.dialogues.Journal()[0].defaut, "Toutes");
        const std::set<int> tracees = HeuresTracees(r, "Vraie locale  ");
        if (c.reponse == "Toutes") {
            EXPECT_EQ(tracees, HeuresEclairees(phi, ObliquiteDuBanc(b)));
            EXPECT_EQ(tracees.size(), 19u);  // 3 h to 21 h at latitude 60
            // Each curve starts with a pen-up record.
            for (std::size_t i = 2; i < r.size(); ++i) {
                if (LireNombre(r[i].Commentaire.substr(14)) != LireNombre(r[i - 1].Commentaire.substr(14))) {
                    EXPECT_EQ(r[i].Pointilles, 5) << r[i].Commentaire;
                }
            }
        } else {
            EXPECT_EQ(tracees, c.heures);
            if (c.heures.empty()) {
                EXPECT_EQ(r.size(), 1u);
            }
        }
    }
}

// The point counts of one curve that is lit all year (noon): 401 points at
// step 0.9 and 73 with the light drawing, the 1st, 11th and 21st white and
// wide at both steps; the numeral by the last point, 2 mm to the left.
// The Sun is recomputed at noon of the days that close a month (the 30th of
// a 30-day month, the 31st), not of the 30th of a 31-day month: those points
// carry the date text of the recomputed day.
TEST(CourbesHoraires, UneCourbeSurLAnnee) {
    for (bool allege : {false, true}) {
        SCOPED_TRACE(allege);
        Banc b(930, 48.83, 50);
        b.e.cadran.lignes.Allege = allege ? -1 : 0;
        b.t.dialogues.Saisie(QuestionHeuresCourbes, "12");
        const std::vector<PointXY> r = b.Dessiner(3030);
        ASSERT_EQ(r.size(), 1u + (allege ? 73 : 401));
        EXPECT_EQ(LevesDePlume(r), 2u);
        int blancs = 0;
        for (std::size_t i = 1; i < r.size(); ++i) {
            if (r[i].Couleur != 15) continue;
            ++blancs;
            EXPECT_EQ(r[i].Gras, 2);
            const std::string date = r[i].Commentaire.substr(std::string("Vraie locale    12h  0m ").size());
            const int jour = static_cast<int>(LireNombre(date.substr(date.find('.') + 1)));
            EXPECT_TRUE(jour == 1 || jour == 11 || jour == 21) << r[i].Commentaire;
        }
        EXPECT_GT(blancs, allege ? 0 : 35);
        const PointXY& dernier = r.back();
        const auto& t = b.e.dessin.Tables_Etiquettes.TabChiffresHoraires;
        EXPECT_DOUBLE_EQ(t.Lire(12, 0, 0, 0), 1.1 * dernier.x - 2);
        EXPECT_DOUBLE_EQ(t.Lire(12, 1, 0, 0), 1.02 * dernier.y);
        if (!allege) {
            EXPECT_EQ(CompterContenant(r, "0m  Ma.30.6.2026"), 1u);  // recomputed
            EXPECT_EQ(CompterContenant(r, "0m  Ve.31.7.2026"), 1u);  // recomputed
            EXPECT_GE(CompterContenant(r, "0m Je.30.7.2026"), 1u);   // not
            EXPECT_EQ(CompterContenant(r, "0m  Je.30.7.2026"), 0u);
        }
    }
}

// The time scales: the noon point of the curve of 12 h lies on the meridian
// in true time (3030); in local mean time (3290) and UT (3250) the curve is
// a figure-eight whose points are the true-time ellipse's hour point of the
// hour angle (12 - noon) x 15, noon taken from the equation of time;
// another place's true time (3070) shifts by the longitudes. Checked at the
// equinox's point of each curve, whose date factor is 1 + 90 / 270 (930).
TEST(CourbesHoraires, EchellesDeTemps) {
    const double U = 1000, phi = 48.83, Lg = -2.33;
    struct Cas {
        int indication;
        std::string echelle;
    } cas[] = {{3030, "Vraie locale  "}, {3070, "Heure du Soleil  "}, {3250, "UT : HUIT ou Sinueuse "},
               {3290, "TM local  : HUIT ou Sinueuse "}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.indication);
        Banc b(930, phi, U);
        b.e.cadran.lignes.Allege = -1;
        if (c.indication == 3070) b.t.dialogues.Saisie(QuestionLgAutreLieu, "-17.33");
        b.t.dialogues.Saisie(QuestionHeuresCourbes, "12");
        const std::vector<PointXY> r = b.Dessiner(c.indication);
        ASSERT_EQ(r.size(), 74u);
        // p = 90: the March equinox (Lv = 0), the 19th point.
        const PointXY& p = r[1 + 18];
        EXPECT_EQ(p.Commentaire.rfind(c.echelle + SexaHm(12), 0), 0u) << p.Commentaire;
        Banc s;
        DatLV(s.e, 0);
        const double Eq = s.e.astre.Eq;
        double TP = 12;
        if (c.indication == 3070) TP = std::nearbyint((12 + Lg / 15 + 17.33 / 15) * 10000) / 10000;
        if (c.indication == 3250) TP = Lg / 15 + 12 + Eq;
        if (c.indication == 3290) TP = 12 + Eq;
        const double H = (12 - TP) * 15;
        const double F = 1 + 90.0 / 270;
        EXPECT_NEAR(p.x, U * F * std::sin(Rad(H)), 0.01);
        EXPECT_NEAR(p.y, U * F * std::sin(Rad(phi)) * std::cos(Rad(H)), 0.01);
    }
}

// An indication outside the four time scales: "Erreur indication" once in
// the run, not at every point.
TEST(CourbesHoraires, IndicationHorsDesEchelles) {
    Banc b(930, 48.83, 50);
    b.e.cadran.lignes.Allege = -1;
    b.e.cadran.Catalogue_Indications.FixerGraphisme(3340, 5320);
    b.t.dialogues.Saisie(QuestionHeuresCourbes, "Toutes");
    b.t.dialogues.Message(MessageErreurIndication);
    b.Dessiner(3340);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().size(), 2u);
}

// The date lines of the sign entries: thirteen lines, the first point of
// each carrying the sign's name and the date, the others the hour; the
// solstices' and equinoxes' lines red, the summer solstice's wide; the lines
// of -90 and 270 the same; twelve anchors in set 0, 28 minutes before noon
// up to Gemini and after from Cancer on, at 105 % of the hour point of the
// type (computed here with its date factor).
TEST(CourbesHoraires, LignesDesSignes) {
    const double U = 1000, phi = 48.83;
    Banc b(930, phi, U);
    const std::vector<PointXY> r = b.Dessiner(3340);
    std::vector<std::vector<PointXY>> lignes;
    for (std::size_t i = 1; i < r.size(); ++i) {
        if (r[i].Pointilles == 5 && !Contient(r[i].Commentaire, "Arc du calendrier")) lignes.emplace_back();
        ASSERT_FALSE(lignes.empty());
        lignes.back().push_back(r[i]);
    }
    ASSERT_EQ(lignes.size(), 13u);
    const char* signes[] = {"Capricorne", "Verseau", "Poissons", "Bélier", "Taureau", "Gémeaux", "Cancer",
                            "Lion",       "Vierge",  "Balance",  "Scorpion", "Sagittaire", "Capricorne"};
    for (std::size_t k = 0; k < 13; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lignes[k][0].Commentaire.rfind(signes[k], 0), 0u) << lignes[k][0].Commentaire;
        for (std::size_t i = 1; i < lignes[k].size(); ++i) {
            EXPECT_TRUE(Contient(lignes[k][i].Commentaire, "Arc du calendrier zodiacalLv : "));
        }
        const bool cardinal = k % 3 == 0;
        EXPECT_EQ(lignes[k][1].Couleur, cardinal ? 12 : 3);
        EXPECT_EQ(lignes[k][1].Gras, k == 6 ? 2 : 1);
    }
    ASSERT_EQ(lignes[0].size(), lignes[12].size());
    for (std::size_t i = 0; i < lignes[0].size(); ++i) {
        EXPECT_EQ(lignes[0][i].x, lignes[12][i].x);
        EXPECT_EQ(lignes[0][i].y, lignes[12][i].y);
    }
    const auto& t = b.e.dessin.Tables_Etiquettes.TabSignesZodiaque;
    for (int k = 0; k < 12; ++k) {
        const double Lv = 30.0 * k - 90;
        const int signe = (k + 9) % 12 + 1;
        const double ah = Lv > 80 ? 7 : -7;
        const double A0 = std::fmod(Lv + 90 + 360, 360), F = 1 + (A0 > 180 ? 360 - A0 : A0) / 270;
        SCOPED_TRACE(signe);
        EXPECT_EQ(t.Lire(signe, 0, 1, 0), 1);
        EXPECT_NEAR(t.Lire(signe, 0, 0, 0), 1.05 * U * F * std::sin(Rad(ah)), 0.011);
        EXPECT_NEAR(t.Lire(signe, 1, 0, 0), 1.05 * U * F * std::sin(Rad(phi)) * std::cos(Rad(ah)), 0.011);
    }
}

// The ellipse of one date: the instant read from page 7's fields (empty or
// letters reading 0), the declination proposed and accepted, the two dates
// shown; the points are the type's hour points of that declination; the
// other date of the same pair gives the same ellipse.
TEST(CourbesHoraires, EllipseDUneDate) {
    const double U = 1000, phi = 48.83;
    auto dessiner = [&](Banc& b, const ChampsInstantPage7& champs, const std::string& declinaison) {
        b.e.dessin.Page7.LireInstant = [champs] { return champs; };
        b.t.dialogues.SaisieContenant(" Du Jour : ", declinaison);
        b.t.dialogues.MessageContenant(" Date double : ");
        return b.Dessiner(3350);
    };
    // The declination of the Sun of 2026-05-20 at 10 h UT, as proposed.
    Banc jour;
    InstantEtSoleil(jour.e, 2026, 5, 20, 10);
    const std::string duJour = ArrondiTexte(jour.e.astre.De, 6);

    Banc b(940, phi, U);
    const std::vector<PointXY> r = dessiner(b, {"10", "20", "5", "2026"}, duJour);
    const auto& j = b.t.dialogues.Journal();
    EXPECT_EQ(j[0].titre, "Ellipse coupant  les lignes horaires pour la déclinaison : ");
    EXPECT_EQ(j[0].defaut, duJour);
    const double de = LireNombre(duJour);
    EXPECT_TRUE(Contient(j[1].prompt, " et ")) << j[1].prompt;
    ASSERT_GT(r.size(), 40u);
    const double eps = b.e.astre.Epsi;
    const double F = 1 + (de + eps) / 70;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const std::string& c = r[i].Commentaire;
        ASSERT_TRUE(Contient(c, "Ellipse coupant  les lignes horaires pour la (ou les) dates :")) << c;
        const std::string heure = c.substr(c.find("H. vr. : ") + std::string("H. vr. : ").size());
        const double H = (LireNombre(heure) + LireNombre(heure.substr(heure.find('h') + 1)) / 60 - 12) * 15;
        EXPECT_NEAR(r[i].x, U * F * std::sin(Rad(H)), 0.02) << c;
        EXPECT_NEAR(r[i].y, U * F * std::sin(Rad(phi)) * std::cos(Rad(H)), 0.02) << c;
        EXPECT_EQ(r[i].Couleur, 9);
        EXPECT_EQ(r[i].Gras, 2);
    }
    // The other date with that declination, the same answer: the same ellipse.
    Banc autre(940, phi, U);
    const std::vector<PointXY> r2 = dessiner(autre, {"15", "24", "7", "2026"}, j[0].defaut);
    ASSERT_EQ(r2.size(), r.size());
    for (std::size_t i = 1; i < r.size(); ++i) {
        EXPECT_EQ(r2[i].x, r[i].x);
        EXPECT_EQ(r2[i].y, r[i].y);
    }
    // A field that is no number it takes, a date left empty (no day 0 of
    // month 0 of year 0) or one the calendar lacks: the graphism abandoned
    // with the French refusal naming the text, nothing asked, nothing written.
    for (const ChampsInstantPage7& c :
         {ChampsInstantPage7{"", "abc", "", "x"}, ChampsInstantPage7{"10", "20", "5", "20x6"},
          ChampsInstantPage7{"25", "20", "5", "2026"}, ChampsInstantPage7{"", "", "", ""},
          ChampsInstantPage7{"10", "31", "4", "2026"}}) {
        Banc refus(930, phi, U);
        refus.e.dessin.Page7.LireInstant = [c] { return c; };
        EXPECT_THROW(refus.Dessiner(3350), ActionAbandonnee);
        EXPECT_TRUE(refus.t.dialogues.Journal().empty());
        EXPECT_TRUE(refus.fichier.empty());
    }
}

// The fixed-style dial (type 960): its ellipse of one date is where the
// shadow of the style, standing upright at the dial's centre, meets the
// ordinary dial's ellipse moved along the meridian by the place the mobile
// style would take on that date. Each point is checked against the Sun as a
// vector (the shadow's direction) at both hemispheres, every point with the
// Sun up written, and the questions those of the other types.
TEST(CourbesHoraires, EllipseDUneDateStyleFixe) {
    const double U = 100, de = 15;
    for (double phi : {48.83, -33.9}) {
        SCOPED_TRACE(phi);
        Banc b(960, phi, U);
        b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"10", "20", "5", "2026"}; };
        b.t.dialogues.SaisieContenant(" Du Jour : ", TexteNombre(de));
        b.t.dialogues.MessageContenant(" Date double : ");
        const std::vector<PointXY> r = b.Dessiner(3350);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.t.dialogues.Journal().at(0).titre, "Ellipse coupant  les lignes horaires pour la déclinaison : ");
        // The dial is turned half a turn south of the equator.
        const double sens = phi < 0 ? -1 : 1;
        int leve = 0, levePlus = 0;
        for (double He = 0; He <= 24; He += 0.25) {
            const double u = Soleil(de, (He - 12) * 15, phi).u;
            leve += u > -0.01;
            levePlus += u > 0.01;
        }
        ASSERT_GE(r.size(), 1u + static_cast<std::size_t>(levePlus));
        EXPECT_LE(r.size(), 1u + static_cast<std::size_t>(leve));
        for (std::size_t i = 1; i < r.size(); ++i) {
            const std::string& c = r[i].Commentaire;
            ASSERT_TRUE(Contient(c, "Ellipse coupant  les lignes horaires pour la (ou les) dates :")) << c;
            const std::string heure = c.substr(c.find("H. vr. : ") + std::string("H. vr. : ").size());
            const double H = (LireNombre(heure) + LireNombre(heure.substr(heure.find('h') + 1)) / 60 - 12) * 15;
            const V3 s = Soleil(de, H, phi);
            EXPECT_GT(s.u, -0.01) << c;
            // East and north on the ground, in units.
            const double x = sens * r[i].x / U, y = sens * r[i].y / U;
            // Along the shadow of an upright style at the centre: opposite the
            // Sun's horizontal direction.
            EXPECT_NEAR(x * -s.n - y * -s.e, 0, 2e-4 * std::hypot(s.e, s.n)) << c;
            EXPECT_GT(x * -s.e + y * -s.n, 0) << c;
            // On the ordinary ellipse (semi-axes 1 and sin φ) once the date's
            // style place (cos φ tan δ north of the centre) is added back.
            const double yOrdinaire = y + std::cos(Rad(phi)) * std::tan(Rad(de));
            EXPECT_NEAR(x * x + std::pow(yOrdinaire / std::sin(Rad(phi)), 2), 1, 1e-3) << c;
            EXPECT_EQ(r[i].Couleur, 9);
            EXPECT_EQ(r[i].Gras, 2);
        }
    }
}
