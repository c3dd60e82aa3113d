// The portable altitude dials: the front's hand-over and fallbacks, the hour
// lines through the year, the hours from sunrise, the rise and set graph, the
// date lines and almucantars, the scales, and the horse-shoe dials, as counts,
// colours, anchors and exact texts of what they write.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "banc_fami9.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"

using namespace banc_fami9;
using banc_style::Lignes;
using banc_style::Commence;

namespace {

const std::string QuestionCote = " Courbe pour avant midi ou après midi ? " + CrLf + " Oui, avant midi " + CrLf +
                                 "Non après midi  :  ";
const std::string QuestionHauteur = " Toutes les lignes de hauteur ou  une seule ? " + CrLf +
                                    " Pour une seule  choisir sa valeur, ex. 0 (zéro)  pour l'horizon :  ";
const std::string QuestionHeure = " HUIT pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ";

// The whole hours named by the comments " H. :  <h>h" of the records.
std::set<int> HeuresNommees(const std::vector<PointXY>& r, const std::string& avant = " H. :  ") {
    std::set<int> h;
    for (const PointXY& p : r) {
        const std::size_t i = p.Commentaire.find(avant);
        if (i != std::string::npos) h.insert(static_cast<int>(LireNombre(p.Commentaire.substr(i + avant.size()))));
    }
    return h;
}

std::set<int> Plage(int a, int b) {
    std::set<int> s;
    for (int i = a; i <= b; ++i) s.insert(i);
    return s;
}

double Rayon(const PointXY& p) { return std::hypot(p.x, p.y); }

}  // namespace

// The horse-shoes go to their own generator after the first record; the
// type's Va2 and the plane are the user's again after the run, while the
// dial's size stays for the accessory graphisms.
TEST(Fami9Front, LesFersACheval) {
    struct Cas {
        int type;
        double cote;     // CotePortable, mm
        double rayon;    // of the contour, unit segments
    } cas[] = {
        {1420, Arrondi(20 * 1.01 / tanD(5), 3), 1 / tanD(5) + 0.5},
        {1430, 0, 0},
        {1431, 0, 0},
    };
    for (Cas c : cas) {
        BancFami9 b;
        b.Type(c.type);
        const double hmax = std::min(90 - 48.83 + b.e.astre.Epsi + 20, 90.0);
        if (c.type != 1420) {
            // The epoch's obliquity, as the driver computes it.
            JourJulien(b.e);
            ObliquitéDeLécliptique(b.e);
            const double h = std::min(90 - 48.83 + b.e.astre.Epsi + 20, 90.0);
            c.rayon = c.type == 1430 ? 2 * h * Pi / 180 + 0.5 : 1 - cosD(h) + 0.1;
            c.cote = Arrondi(c.rayon * b.e.dimensions.Unite * 1.01, 3);
        }
        (void)hmax;
        b.e.dimensions.Va2 = 0.77;
        b.e.plan.Dg = 12;
        const std::vector<PointXY> r = b.RecordsDe(4090);
        EXPECT_TRUE(r.empty());
        b.Dessiner(4090);
        const std::vector<PointXY> p = b.RecordsDe(4090);
        ASSERT_EQ(p.size(), 1u + 367) << c.type;  // January 0 twice, then every day of 2026
        EXPECT_EQ(p[0].Pointilles, 5);
        EXPECT_EQ(p[1].Pointilles, 5);
        EXPECT_EQ(p[2].Gras, 3);
        EXPECT_TRUE(Contient(p[1].Commentaire, ".0.1.2026")) << p[1].Commentaire;
        EXPECT_TRUE(Contient(p[1].Commentaire, " ( Contours R = " + ArrondiTexte(c.rayon, 5) + ")"))
            << p[1].Commentaire;
        for (std::size_t i = 1; i < p.size(); ++i)
            EXPECT_NEAR(Rayon(p[i]), c.rayon * b.e.dimensions.Unite, 0.01) << c.type << " " << i;
        EXPECT_DOUBLE_EQ(b.e.graphismes.CotePortable, c.cote) << c.type;
        EXPECT_EQ(b.e.dimensions.Va2, 0.77);
        EXPECT_EQ(b.e.plan.Dg, 12);
    }
}

// A graphism that the family does not draw: the front's message, or the
// horse-shoes' own; only the opening record is written.
TEST(Fami9Front, GraphismesNonDessines) {
    struct Cas {
        int type, indication;
        std::string message;
    } cas[] = {
        {1470, 3600, " Procédure graphismes cadrans fami 9 non programmée    1470 indication :  3600"},
        {2180, 3610, " Procédure graphismes cadrans fami 9 non programmée    2180 indication :  3610"},
        {2180, 3800, " Procédure graphismes cadrans fami 9 non programmée    2180 indication :  3800"},
        {2190, 3810, " Procédure graphismes cadrans fami 9 non programmée    2190 indication :  3810"},
        {1420, 3730, " Err. graphismes des Hhafirs"},
    };
    for (const Cas& c : cas) {
        BancFami9 b;
        b.Type(c.type);
        b.t.dialogues.Message(c.message);
        b.Dessiner(c.indication);
        const std::vector<PointXY> r = b.RecordsDe(c.indication);
        ASSERT_EQ(r.size(), 1u) << c.type << " " << c.indication;
        EXPECT_EQ(r[0].Pointilles, 5);
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, "");
    }
}

// 5340, true local time: the Yes/No box without prompt; No draws the hours 12
// to 23, each line by 0.9 degree of longitude from -91 to 91 (203 points where
// the Sun is up all year), its numeral at 89.9; the light drawing steps by 1
// degree and anchors at 90; the day marks stay, and with the erased marks
// they break the line.
TEST(Fami9HeuresVraies, SinueusesDuBerger) {
    struct Cas {
        int reponse;
        bool allege, effaces;
        std::set<int> heures;
        std::size_t points;  // of the hour 12 (or 9) line
        std::string ancre;   // the longitude text of the numeral's point
    } cas[] = {
        {Reponse::Non, false, false, Plage(12, 23), 203, "Lv :  89.9"},
        {Reponse::Oui, false, false, Plage(1, 12), 203, "Lv :  89.9"},
        {Reponse::Non, true, false, Plage(12, 23), 183, "Lv :  90"},
        {Reponse::Non, false, true, Plage(12, 23), 203, "Lv :  89.9"},
    };
    for (const Cas& c : cas) {
        BancFami9 b;
        b.Type(2050);
        b.e.cadran.lignes.Allege = c.allege ? -1 : 0;
        b.e.cadran.lignes.Effaces = c.effaces ? -1 : 0;
        b.t.dialogues.Message("", c.reponse);
        b.Dessiner(3030);
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, " MATIN : oui / SOIR : non ");
        EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OuiNon);
        EXPECT_EQ(b.e.reglages.ReponseTexte, c.reponse == Reponse::Non ? "7" : "6");
        const std::vector<PointXY> r = b.Points(3030);
        // Hours whose Sun sets for part of the year are cut, never added to.
        std::set<int> vues = HeuresNommees(r);
        for (int h : vues) EXPECT_TRUE(c.heures.count(h)) << h;
        const int pleine = c.reponse == Reponse::Non ? 12 : 9;
        std::vector<PointXY> ligne = Avec(r, " H. :  " + SexaHm(pleine));
        EXPECT_EQ(ligne.size(), c.points);
        EXPECT_TRUE(Commence(ligne[0].Commentaire, "  H Vr.    H. :  ")) << ligne[0].Commentaire;
        int marques = 0, coupures = 0;
        for (const PointXY& p : ligne) {
            marques += p.Couleur == 15;
            coupures += p.Couleur == 15 && p.Pointilles == 5;
            // True local time draws its odd months in colour 13.
            EXPECT_NE(p.Couleur, 12);
        }
        EXPECT_GT(marques, 0);
        EXPECT_EQ(coupures > 1, c.effaces);
        // The numeral of that hour, at the anchor's longitude.
        const std::vector<PointXY> a = Avec(ligne, c.ancre);
        ASSERT_EQ(a.size(), 1u) << c.ancre;
        const auto n = b.AncreHeure(pleine, 0);
        EXPECT_EQ(n.drapeau, 1);
        EXPECT_DOUBLE_EQ(n.x, 1.1 * a[0].x);
        EXPECT_DOUBLE_EQ(n.y, 0.98 * a[0].y);
    }
}

// 5320: "Toutes" exactly draws the hours 1 to 24, the same word in lower case
// the hour 0 alone; the light drawing steps by 5 degrees without day marks;
// the labels name the hour system; an hour beyond the numerals' table is
// drawn without numeral.
TEST(Fami9HeuresMoyennes, ToutesEtUneSeule) {
    struct Cas {
        int type, indication;
        std::string reponse;
        bool allege;
        std::set<int> heures;
        std::string libelle;
    } cas[] = {
        {1400, 3030, "Toutes", false, Plage(1, 24), "  H Vr.  "},
        {1400, 3030, "toutes", false, {0}, "  H Vr.  "},
        {1400, 3290, "9", true, {9}, "  H. TML  "},
        {2050, 3255, "Toutes", false, Plage(1, 24), "  H. UT  "},
        {1400, 3030, "-3", false, {-3}, "  H Vr.  "},
        {1400, 3030, " 9,0 ", false, {9}, "  H Vr.  "},
        {1400, 3030, "9 h", false, {9}, "  H Vr.  "},
    };
    for (const Cas& c : cas) {
        BancFami9 b;
        b.Type(c.type);
        b.e.cadran.lignes.Allege = c.allege ? -1 : 0;
        // The night drawn too, so that the hour 0 shows.
        b.e.cadran.lignes.HeuresAllongeesNuit = -1;
        b.t.dialogues.Message(QuestionCote, Reponse::Oui).Saisie(QuestionHeure, c.reponse);
        // Small letters are no "Toutes": refused, then the box cancelled (0).
        if (c.reponse == "toutes")
            b.t.dialogues.MessageContenant("« toutes » n'est pas un nombre").Saisie(QuestionHeure, "");
        b.Dessiner(c.indication);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.reponse;
        EXPECT_EQ(b.t.dialogues.Journal()[0].titre, " MATIN / SOIR ");
        EXPECT_EQ(b.t.dialogues.Journal()[1].titre, "CHOIX DE L'HEURE");
        EXPECT_EQ(b.t.dialogues.Journal()[1].defaut, "Toutes");
        // The hourglass of the run is off again after it.
        EXPECT_FALSE(b.t.systeme.sablier);
        const std::vector<PointXY> r = b.Points(c.indication);
        // The comment: label, hour, aligned date.
        std::set<int> vues = HeuresNommees(r, c.libelle);
        ASSERT_FALSE(vues.empty()) << c.reponse;
        for (int h : vues) EXPECT_TRUE(c.heures.count(h)) << c.reponse << " " << h;
        // An hour outside the numerals' table 0 to 25 is drawn without numeral.
        if (c.reponse == "-3") {
            EXPECT_EQ(b.AncresPosees(), 0);
        }
        int blancs = 0;
        for (const PointXY& p : r) blancs += p.Couleur == 15;
        // (The night hours are all drawn black.)
        if (c.reponse == "Toutes" || c.allege) {
            EXPECT_EQ(blancs > 0, !c.allege) << c.reponse;
        }
        if (c.allege) {
            // 0 to 360 by 5, the morning points of hour 9 only.
            EXPECT_LE(r.size(), 73u);
            EXPECT_EQ(b.AncreHeure(9, 0).drapeau, 1);
        }
    }
    // Morning chosen: no point of the afternoon hours.
    BancFami9 b;
    b.Type(1400);
    b.t.dialogues.Message(QuestionCote, Reponse::Oui).Saisie(QuestionHeure, "15");
    b.Dessiner(3030);
    EXPECT_TRUE(b.Points(3030).empty());
    EXPECT_EQ(b.AncresPosees(), 0);
}

// 5280 to 5300: the hours follow the longest day (12 h at the equator); the
// temporary and primitive hours ask nothing and keep the morning; 3180 never
// anchors its hour 6.
TEST(Fami9HeuresDuJour, HeuresParIndication) {
    struct Cas {
        int indication;
        std::set<int> heures;  // over both answers
    } cas[] = {
        {3110, Plage(12, 24)},
        {3160, Plage(0, 12)},
    };
    for (const Cas& c : cas) {
        std::set<int> toutes;
        for (int reponse : {Reponse::Oui, Reponse::Non}) {
            BancFami9 b;
            b.Type(2050, 0);
            b.t.dialogues.Message(QuestionCote, reponse);
            b.Dessiner(c.indication);
            EXPECT_EQ(b.t.dialogues.Journal()[0].titre, " MATIN : Oui / SOIR : Non ");
            for (int h : HeuresNommees(b.Points(c.indication))) toutes.insert(h);
        }
        EXPECT_EQ(toutes, c.heures) << c.indication;
    }
    for (int indication : {3180, 3210}) {
        BancFami9 b;
        b.Type(1400);
        b.Dessiner(indication);
        EXPECT_TRUE(b.t.dialogues.Journal().empty());
        const std::vector<PointXY> r = b.Points(indication);
        ASSERT_FALSE(r.empty());
        // Temporary hours: the morning's six; primitive ones: those before the
        // longest day's noon.
        const int derniere = indication == 3180 ? 6 : 7;
        EXPECT_EQ(HeuresNommees(r), Plage(0, derniere)) << indication;
        EXPECT_EQ(b.e.graphismes.TypeHeureChiffres, 4);
        for (int h = 0; h <= derniere; ++h)
            EXPECT_EQ(b.AncreHeure(h, 4).drapeau, indication == 3180 && h == 6 ? 0 : 1) << indication << " " << h;
        for (const PointXY& p : r) EXPECT_TRUE(p.Couleur == (indication == 3180 ? 0 : 4) || p.Couleur == 15);
    }
    // The light drawing anchors no numeral: no step falls on 88 or 92.
    BancFami9 b;
    b.Type(1400);
    b.e.cadran.lignes.Allege = -1;
    b.Dessiner(3210);
    EXPECT_EQ(b.AncresPosees(), 0);
    int marques = 0;
    for (const PointXY& p : b.Points(3210)) marques += p.Couleur == 15;
    EXPECT_GT(marques, 0);
}

// 6480: the equation of time's morning curve has He - 6 = Eq at every date;
// the grid has 25 lines from 0 to 6 h, dotted between the whole hours, with
// the numerals 4 to 10 on the right.
TEST(Fami9GraphiqueLevers, EquationDuTempsEtGrille) {
    BancFami9 b;
    b.Type(2050);
    b.t.dialogues.Message(QuestionCote, Reponse::Oui);
    b.Dessiner(4220);
    const std::vector<PointXY> r = b.Points(4220);
    const std::vector<PointXY> courbe = Avec(r, " Levers  et couchers ");
    ASSERT_EQ(courbe.size(), 361u);
    const double U = b.e.dimensions.Unite, w = 60 / U;
    Etat& e = b.e;
    e.instant.An = 2026;
    for (std::size_t k = 0; k < courbe.size(); k += 10) {
        const double lambda = -90.0 + static_cast<double>(k);
        DatLV(e, lambda);
        const double He = 4 - 3 * (courbe[k].y / U + 3);
        EXPECT_NEAR(He - 6, e.astre.Eq, 3 * 0.006 / U) << lambda;
        double u = lambda + 90;
        if (u > 180) u = 360 - u;
        EXPECT_NEAR(courbe[k].x, (u - 90) * w / 180 * U, 0.006);
    }
    const std::vector<Ligne> grille = Lignes(Avec(r, "Ligne des heures"));
    ASSERT_EQ(grille.size(), 25u);
    for (std::size_t i = 0; i < grille.size(); ++i) {
        const bool entiere = i % 4 == 0;
        ASSERT_EQ(grille[i].size(), 8u);
        EXPECT_EQ(grille[i][1].x, grille[i][0].x);
        EXPECT_EQ(grille[i][2].Pointilles, entiere ? 0 : 2);
    }
    for (int h = 0; h < 26; ++h) EXPECT_EQ(b.AncreHeure(h, 1).drapeau, h >= 4 && h <= 10 ? 1 : 0) << h;
    EXPECT_DOUBLE_EQ(b.AncreHeure(7, 1).x, 1.1 * grille[12].back().x);
    EXPECT_EQ(b.e.graphismes.TypeHeureChiffres, 1);
}

// 5680: 13 lines of 19 altitudes, the first point twice (pen up then drawn,
// both with the full label), the solstice and equinox lines red, the points
// under the horizon black and dotted; 12 sign anchors.
TEST(Fami9Dates, LignesZodiacalesDuBerger) {
    BancFami9 b;
    b.Type(1400);
    b.Dessiner(3340);
    const std::vector<Ligne> l = b.LignesDe(3340);
    ASSERT_EQ(l.size(), 13u);
    for (std::size_t i = 0; i < l.size(); ++i) {
        ASSERT_EQ(l[i].size(), 20u);
        const bool rouge = i % 3 == 0;
        EXPECT_EQ(l[i][0].Commentaire, l[i][1].Commentaire);
        EXPECT_TRUE(Commence(l[i][0].Commentaire, " Dates zodiacales    Lv : ")) << l[i][0].Commentaire;
        EXPECT_EQ(l[i][2].Commentaire, " ");
        EXPECT_EQ(l[i][1].Pointilles, 2);  // -10 degrees: the night look
        EXPECT_EQ(l[i][1].Couleur, 0);
        EXPECT_EQ(l[i][2].Pointilles, 2);  // -5 degrees
        EXPECT_EQ(l[i][3].Pointilles, 0);
        EXPECT_EQ(l[i][4].Couleur, rouge ? 12 : 11) << i;
        EXPECT_EQ(l[i][4].Gras, 2);
    }
    EXPECT_TRUE(Contient(l[0][0].Commentaire, "Capricorne"));
    EXPECT_TRUE(Contient(l[3][0].Commentaire, "Bélier"));
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(b.AncreSigne(s, 0).drapeau, 1) << s;
    EXPECT_EQ(b.e.plan.Dg, 0);
}

// 5690 on the ring: 13 date lines of 18 points, the solstices' and
// equinoxes' lines twice as wide.
TEST(Fami9Dates, LignesZodiacalesDeLaBague) {
    BancFami9 b;
    b.Type(2010);
    b.Dessiner(3340);
    const std::vector<Ligne> l = b.LignesDe(3340);
    ASSERT_EQ(l.size(), 13u);
    for (std::size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].size(), 18u);
        EXPECT_EQ(l[i][5].Gras, i % 3 == 0 ? 2 : 1) << i;
        EXPECT_EQ(l[i][5].Couleur, 3);
    }
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(b.AncreSigne(s, 0).drapeau, 1) << s;
}

// 5900: "TOUS" draws the same day and hour of each month (12 lines); the year
// proposed is the next leap year plus 2; the epoch's year comes back.
TEST(Fami9Dates, LigneDUnInstantChoisi) {
    struct Cas {
        double an;
        std::string propose;
    } cas[] = {{2024, " 2026"}, {2022, " 2022"}};
    for (const Cas& c : cas) {
        BancFami9 b;
        b.Type(2050);
        b.e.instant.An = c.an;
        b.t.dialogues.Saisie(" Heure UT ? ", "10")
            .Saisie(" Jour dans le mois ? ", "15")
            .Saisie(" Mois ? ( pour un seul donner son N° ) ", "TOUS")
            .Saisie(CrLf + "  Préférer la prochaine année bissextile + 2  : " + c.propose, "2026");
        b.Dessiner(3350);
        const auto& j = b.t.dialogues.Journal();
        ASSERT_EQ(j.size(), 4u);
        EXPECT_EQ(j[2].defaut, "TOUS");
        EXPECT_EQ(j[3].defaut, TexteNombre(c.an));
        EXPECT_EQ(j[3].titre, "Ligne de DATE : Année ");
        const std::vector<Ligne> l = b.LignesDe(3350);
        ASSERT_EQ(l.size(), 12u);
        for (std::size_t m = 0; m < 12; ++m) {
            EXPECT_TRUE(Contient(l[m][0].Commentaire, ".15." + std::to_string(m + 1) + ".2026")) << l[m][0].Commentaire;
            EXPECT_TRUE(Contient(l[m][0].Commentaire, "10h")) << l[m][0].Commentaire;
        }
        EXPECT_EQ(b.e.instant.An, c.an);
        EXPECT_EQ(b.e.instant.Mo, 13);
    }
}

// 5900: the day, month and year boxes make one date. A date the calendar
// lacks (a day past the month's end, in every month for "TOUS", a day the
// Gregorian reform left out) is refused in French and the three boxes asked
// again; a day 0 passes (the last day of the month before, its text as
// typed). The line is drawn for the date given at last.
TEST(Fami9Dates, DateDeLaLigneLueEntiere) {
    const std::string jourDuMois = " est hors des limites : en ";
    const std::string tapez = ", tapez le jour du mois (0 pour le dernier jour du mois d'avant) entre 0 et ";
    struct Cas {
        std::array<const char*, 3> refusee;  // day, month, year; "" for none
        std::string refus;
        std::array<const char*, 3> prise;
        std::size_t lignes;
        std::string date;  // in the first line's comment
    } cas[] = {
        {{"31", "4", "2026"}, "« 31 »" + jourDuMois + "avril 2026" + tapez + "30, par exemple 21", {"30", "4", "2026"},
         1, ".30.4.2026"},
        {{"29", "2", "2100"}, "« 29 »" + jourDuMois + "février 2100" + tapez + "28, par exemple 21",
         {"28", "2", "2100"}, 1, ".28.2.2100"},
        {{"10", "10", "1582"},
         "« 10 »" + jourDuMois + "octobre 1582" + tapez +
             "4 ou entre 15 et 31 (le 15 suit le 4 au passage au calendrier grégorien), par exemple 21",
         {"15", "10", "1582"}, 1, ".15.10.1582"},
        {{"30", "TOUS", "2024"}, "« 30 »" + jourDuMois + "février 2024" + tapez + "29, par exemple 21",
         {"29", "TOUS", "2024"}, 12, ".29.1.2024"},
        {{"", "", ""}, "", {"0", "3", "2024"}, 1, ".0.3.2024"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.refus);
        BancFami9 b;
        b.Type(2050);
        b.e.instant.An = 2022;
        b.t.dialogues.Saisie(" Heure UT ? ", "10");
        auto date = [&](const std::array<const char*, 3>& d) {
            b.t.dialogues.Saisie(" Jour dans le mois ? ", d[0])
                .Saisie(" Mois ? ( pour un seul donner son N° ) ", d[1])
                .SaisieContenant("  Préférer la prochaine année bissextile + 2  : ", d[2]);
        };
        if (!c.refus.empty()) {
            date(c.refusee);
            b.t.dialogues.Message(c.refus);
        }
        date(c.prise);
        b.Dessiner(3350);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        if (!c.refus.empty()) {
            const auto& j = b.t.dialogues.Journal();
            ASSERT_GE(j.size(), 5u);
            EXPECT_EQ(j[4].titre, TitreSaisieRefusee);
        }
        const std::vector<Ligne> l = b.LignesDe(3350);
        ASSERT_EQ(l.size(), c.lignes);
        EXPECT_TRUE(Contient(l[0][0].Commentaire, c.date)) << l[0][0].Commentaire;
    }
}

// 5990: "Toutes" draws 10 almucantars from -10 to 80, the first black and
// dotted; 0 the horizon alone, in red.
TEST(Fami9Dates, Almicantarats) {
    struct Cas {
        std::string reponse;
        std::size_t lignes;
        int couleur;  // of the first line's drawn points
        int style;
    } cas[] = {{"Toutes", 10, 0, 2}, {"0", 1, 12, 0}};
    for (const Cas& c : cas) {
        BancFami9 b;
        b.Type(2050);
        b.t.dialogues.Saisie(QuestionHauteur, c.reponse);
        b.Dessiner(3600);
        EXPECT_EQ(b.t.dialogues.Journal()[0].titre, "CHOIX DE LA HAUTEUR ");
        const std::vector<Ligne> l = b.LignesDe(3600);
        ASSERT_EQ(l.size(), c.lignes);
        ASSERT_GT(l[0].size(), 1u);
        EXPECT_EQ(l[0][1].Couleur, c.couleur);
        EXPECT_EQ(l[0][1].Pointilles, c.style);
        EXPECT_TRUE(Commence(l[0][0].Commentaire, " Almicantarats   h: ")) << l[0][0].Commentaire;
    }
}

// 5240: "Toutes" draws 9 hours of 7 segments, two circles of 361 points and
// the numerals 4 to 10; 7.5 draws one hour in colour 11, its numeral at 8.
TEST(Fami9Echelles, PointsHorairesDuDisque) {
    struct Cas {
        std::string reponse;
        std::size_t segments;
        std::set<int> chiffres;
        int couleur;  // of the first hour
    } cas[] = {{"Toutes", 63, Plage(4, 10), 11}, {"7.5", 7, {8}, 11}};
    for (const Cas& c : cas) {
        BancFami9 b;
        b.Type(1460);
        b.t.dialogues.Saisie(" Pour quelle heure ? " + CrLf, c.reponse);
        b.Dessiner(3030);
        const std::vector<PointXY> r = b.Points(3030);
        ASSERT_EQ(r.size(), 3 * c.segments + 2 * 361);
        EXPECT_EQ(r[0].Couleur, c.couleur);
        EXPECT_EQ(r[3 * c.segments + 1].Pointilles, 2);
        EXPECT_EQ(r[3 * c.segments + 361 + 1].Pointilles, 0);
        std::set<int> chiffres;
        for (int h = 0; h < 26; ++h)
            if (b.AncreHeure(h, 0).drapeau == 1) chiffres.insert(h);
        EXPECT_EQ(chiffres, c.chiffres) << c.reponse;
        EXPECT_EQ(b.AncreSigne(10, 1).drapeau, 1);
        EXPECT_EQ(b.e.graphismes.TypeHeureChiffres, 1);
        EXPECT_EQ(b.e.astre.ha, 1);
    }
}

// 5305: the south draws the north's figure; the water refracts the step
// circles and closes the pattern with a dotted rim.
TEST(Fami9Echelles, GradinsDeLaVasque) {
    auto dessin = [](double phi, bool eau) {
        BancFami9 b;
        b.Type(2148, phi);
        b.e.dessin.AirEau = eau ? -1 : 0;
        b.Dessiner(3215);
        return b.Points(3215);
    };
    const std::vector<PointXY> nord = dessin(48.83, false), sud = dessin(-48.83, false), eau = dessin(48.83, true);
    ASSERT_EQ(nord.size(), sud.size());
    for (std::size_t i = 0; i < nord.size(); ++i) EXPECT_EQ(TextePointXY(nord[i]), TextePointXY(sud[i]));
    EXPECT_EQ(Avec(nord, " Coupe").size(), 4u);
    EXPECT_EQ(Avec(eau, " Coupe").size(), 4u + 1 + 73);
    EXPECT_EQ(Avec(eau, " Coupe").back().Pointilles, 2);
    const std::vector<PointXY> h0 = Avec(nord, "H primitive  :    0h"), h0eau = Avec(eau, "H primitive  :    0h");
    ASSERT_EQ(h0.size(), 73u);
    ASSERT_EQ(h0eau.size(), 73u);
    EXPECT_GT(std::fabs(Rayon(h0[36]) - Rayon(h0eau[36])), 1);
    EXPECT_EQ(h0[1].Couleur, 12);
}

// The quadrant's 91 ticks, the ring's 19 (7 long) with its slit, the medal's 37.
TEST(Fami9Echelles, Graduations) {
    {
        BancFami9 b;
        b.Type(1400);
        b.Dessiner(3730);
        const std::vector<Ligne> l = b.LignesDe(3730);
        ASSERT_EQ(l.size(), 91u);
        for (std::size_t q = 0; q < l.size(); ++q) {
            const bool dix = q % 10 == 0;
            EXPECT_NEAR(Rayon(l[q][0]), (dix ? 1.2 : q % 5 == 0 ? 1.25 : 1.29) * 60, 0.01) << q;
            EXPECT_NEAR(Rayon(l[q][2]), 1.3 * 60, 0.01);
            EXPECT_EQ(l[q][1].Gras, dix ? 2 : 1);
            EXPECT_EQ(l[q][0].Commentaire, " Graduation : " + TexteNombre(static_cast<double>(q)));
        }
    }
    {
        BancFami9 b;
        b.Type(2010);
        b.Dessiner(4070);
        const std::vector<Ligne> l = b.LignesDe(4070);
        ASSERT_EQ(l.size(), 20u);
        int longues = 0;
        for (std::size_t q = 0; q < 19; ++q) {
            const double d = l[q][2].x - l[q][1].x;
            longues += std::fabs(d - 0.3 * 50) < 1e-6;
            EXPECT_EQ(l[q][1].Couleur, q == 18 ? 4 : 2);
        }
        EXPECT_EQ(longues, 7);
        EXPECT_EQ(l[19][1].Gras, 5);
        EXPECT_EQ(l[19][0].Commentaire, " Fente de l'oeilleton");
        EXPECT_EQ(l[19][1].x, l[0][1].x);
        EXPECT_EQ(l[19][2].y, l[18][1].y);
        EXPECT_EQ(b.e.graphismes.TypeHeureChiffres, 1);
        for (int s = 1; s <= 12; ++s) EXPECT_EQ(b.AncreSigne(s, 1).drapeau, 1);
    }
    {
        BancFami9 b;
        b.Type(1470);
        b.Dessiner(3470);
        const std::vector<Ligne> l = b.LignesDe(3470);
        ASSERT_EQ(l.size(), 37u);
        for (std::size_t q = 0; q < l.size(); ++q) {
            const double f = Rayon(l[q][2]) / Rayon(l[q][1]);
            const bool quart = (q * 10 + 90) % 90 == 0;
            if (quart) EXPECT_NEAR(f, 0.9, 0.002) << q;
            else EXPECT_GT(f, 0.93) << q;
        }
    }
}

// The horse-shoe with a straight style: the altitude 0 lies on the circle of
// 5 degrees and every date line starts there, 86 records (the loop goes on
// from 6); the lines of -90 and 270 are both drawn, with the same date; a
// negative almucantar writes nothing.
TEST(Fami9FersACheval, StyleDroit) {
    BancFami9 b;
    b.Type(1420);
    const double r5 = 20 / tanD(5);
    b.t.dialogues.Saisie(QuestionHauteur, "0");
    b.Dessiner(3600);
    const std::vector<PointXY> zero = b.Points(3600);
    ASSERT_EQ(zero.size(), 361u);
    for (const PointXY& p : zero) EXPECT_NEAR(Rayon(p), r5, 0.01);
    EXPECT_EQ(zero[0].Couleur, 12);

    b.Dessiner(3340);
    const std::vector<Ligne> l = b.LignesDe(3340);
    ASSERT_EQ(l.size(), 13u);
    for (const Ligne& d : l) {
        ASSERT_EQ(d.size(), 86u);
        EXPECT_NEAR(Rayon(d[0]), r5, 0.01);
        EXPECT_NEAR(Rayon(d[2]), 20 / tanD(6), 0.01);
    }
    const std::string& a = l[0][0].Commentaire;
    const std::string& z = l[12][0].Commentaire;
    EXPECT_EQ(a.substr(a.find('\'')), z.substr(z.find('\'')));
    EXPECT_EQ(l[0][0].x, l[12][0].x);

    for (const std::string a : {"-5", "-80"}) {
        b.t.dialogues.Saisie(QuestionHauteur, a);
        b.Dessiner(3600);
        EXPECT_TRUE(b.Points(3600).empty()) << a;
    }
    // 5340 from January's day 0, true local time asks nothing.
    b.Dessiner(3030);
    const std::vector<PointXY> h = b.Points(3030);
    ASSERT_FALSE(h.empty());
    EXPECT_TRUE(b.t.dialogues.Epuise());
    const std::vector<PointXY> midi = Avec(h, " H. :  " + SexaHm(12));
    ASSERT_EQ(midi.size(), 366u);
    EXPECT_EQ(midi[0].Couleur, 12);
    EXPECT_EQ(midi[1].Couleur, 15);  // the 1st of January
    EXPECT_EQ(midi[1].Gras, 2);
}

// 1582 had 355 days, 4 October followed by 15 October: the contour and the
// noon line of the horse-shoe have a point for each (and January's day 0),
// none dated 5 to 14 October, whose Julian days are those of other days;
// 1583 keeps its 365.
TEST(Fami9FersACheval, AnneeDeLaReforme) {
    for (const auto& [an, jours] : {std::pair{1582.0, std::size_t{355}}, {1583.0, std::size_t{365}}}) {
        SCOPED_TRACE(an);
        BancFami9 b;
        b.Type(1430);
        b.e.instant.An = an;
        b.Dessiner(4090);
        const std::vector<PointXY> contour = b.RecordsDe(4090);
        EXPECT_EQ(contour.size(), 1u + 2 + jours);  // the opening record, January 0 twice, the days
        for (const PointXY& p : contour)
            for (int j = 5; j <= 14; ++j)
                EXPECT_FALSE(Contient(p.Commentaire, "." + std::to_string(j) + ".10.1582")) << p.Commentaire;
        b.Dessiner(3030);
        EXPECT_EQ(Avec(b.Points(3030), " H. :  " + SexaHm(12)).size(), 1 + jours);
        EXPECT_EQ(b.e.instant.Mo, 13);
        EXPECT_EQ(b.e.instant.Jo, 32);
    }
}

// The cycloid and the astroid styles: their profiles, from the dot at a
// tenth of the unit.
TEST(Fami9FersACheval, ProfilsDuStyle) {
    for (int type : {1430, 1431}) {
        BancFami9 b;
        b.Type(type);
        b.Dessiner(4020);
        const std::vector<Ligne> l = b.LignesDe(4020);
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[0][0].x, b.e.dimensions.Unite / 10);
        EXPECT_EQ(l[0][1].Couleur, 2);
        EXPECT_EQ(l[1].size(), type == 1430 ? 182u : 102u);
        EXPECT_EQ(l[1][0].Couleur, type == 1430 ? 2 : 0);
        EXPECT_EQ(l[1][1].Couleur, 0);
    }
}
