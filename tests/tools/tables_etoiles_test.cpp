// The star tables at an instant: the header, the 127 entries of the named
// stars and the 519 of the catalogue in their order with their name blocks,
// the values of each star against the test's own sphere, the stars that never
// set or never rise, a star on the meridian, the meteor showers, the state
// left on every way out, and bad hours and places.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bodies/catalogue_etoiles.h"
#include "bodies/essains_meteorites.h"
#include "bodies/etoiles_nommees.h"
#include "bodies/precession.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "support/instant_essai.h"
#include "support/plateforme_scriptee.h"
#include "tools/globe_essai.h"
#include "tools/lignes_rapport.h"
#include "tools/tables_etoiles.h"

using namespace globe_essai;

namespace {

const std::string SepB = "    \t";      // named stars
const std::string SepC = "        \t";  // catalogue

struct Lancement {
    EtatDeTest t;
    Etat& e = t.e;
    std::vector<std::string> lignes;

    // `refus`: the refusal expected for `heure`, after which the box is asked
    // again and answered with `ensuite`.
    Lancement(void (*table)(Etat&), const std::string& heure, double phi = 48.83, double lg = -2.33,
              const std::string& refus = "", const std::string& ensuite = "") {
        e.lieu = {"Paris", phi, lg};
        e.instant.An = 2026;
        e.instant.Mo = 3;
        e.instant.Jo = 20;
        e.instant.He = 14.5;
        t.dialogues.Saisie(" A  14h 30m  heure UT", heure);
        if (!refus.empty()) t.dialogues.Message(refus).Saisie(" A  14h 30m  heure UT", ensuite);
        table(e);
        EXPECT_TRUE(t.dialogues.Epuise());
        lignes = LignesDuRapport(e.rapport.TexteRapport);
    }
};

// The cells of a line of values after its start.
std::vector<std::string> Cellules(const std::string& ligne, const std::string& debut, const std::string& sep) {
    std::vector<std::string> c;
    std::size_t p = debut.size();
    for (std::size_t q; (q = ligne.find(sep, p)) != std::string::npos; p = q + sep.size()) c.push_back(ligne.substr(p, q - p));
    c.push_back(ligne.substr(p));
    return c;
}

// Hours (or degrees) of a sexagesimal text: "  12h 6m 47s ", " -8° 41' ".
double Sexa(const std::string& t) {
    const double signe = t.find('-') != std::string::npos ? -1 : 1;
    double v = std::fabs(LireNombre(t)), div = 60;
    for (std::size_t p = t.find_first_of("h°"); p != std::string::npos && div <= 3600; div *= 60) {
        p = t.find(' ', p);
        if (p == std::string::npos || p + 1 >= t.size()) break;
        const std::string reste = t.substr(p + 1);
        if (LireNombre(reste) == 0 && reste.find_first_of("0123456789") == std::string::npos) break;
        v += LireNombre(reste) / div;
        p = t.find_first_of("m'", p + 1);
        if (p == std::string::npos) break;
    }
    return signe * v;
}

// A star of the date as the table should show it, from its J2000 position,
// by the test's sphere: hour angle, azimuth and apparent altitude (true
// altitude plus the refraction), and whether it never sets or never rises.
struct Attendu {
    double ad, de, ha, az, h;
    std::string marque;  // "circumpolaire", "l' horizon" or ""
};

Attendu Calculer(const Etat& e, double ad0, double de0, bool precesser) {
    Attendu a;
    if (precesser) {
        const PositionPrecessee p = Precession(ad0, de0, e.instant.T1, e.instant.T2, e.instant.T3);
        a.ad = p.Ad;
        a.de = p.De;
    } else {
        a.ad = ad0;
        a.de = de0;
    }
    const Lieu l{e.lieu.Phi, e.lieu.Lg};
    const double gha = 15 * (e.instant.He + e.astre.Ts) - a.ad;
    a.ha = Ecart(gha - l.lg, 0);
    a.az = AzimutSud(l, a.de, gha);
    const double hv = Hauteur(l, a.de, gha);
    a.h = hv + Réfraction_pour_h_vraie(hv);
    // Lowest and highest altitudes of the day against the rise altitude.
    const double haute = 90 - std::fabs(l.phi - a.de), basse = std::fabs(l.phi + a.de) - 90;
    a.marque = basse > -0.566 ? "circumpolaire" : haute < -0.566 ? "l' horizon" : "";
    return a;
}

// Checks a line of values (its magnitude taken off) against the expected
// star; rise and set are
// checked on the sphere: at the rise hour the star stands at -0.566 degree.
void Verifier(const Lancement& l, const std::vector<std::string>& c, const Attendu& a, const std::string& quoi) {
    ASSERT_EQ(c.size(), 8u) << quoi;
    EXPECT_EQ(c[0], SexaHm(a.ad / 15)) << quoi;
    EXPECT_EQ(c[1], SexaDm(a.de)) << quoi;
    EXPECT_EQ(c[2], SexaHm(a.ha / 15 + 12)) << quoi;
    EXPECT_EQ(c[3], SexaDm(a.az)) << quoi;
    EXPECT_EQ(c[4], SexaDm(a.h)) << quoi;
    if (a.marque == "circumpolaire") {
        EXPECT_EQ(c[5] + "|" + c[6], "Astre |circumpolaire") << quoi;
    } else if (a.marque == "l' horizon") {
        EXPECT_EQ(c[5] + "|" + c[6], "Astre sous |l' horizon") << quoi;
    } else {
        const double tp = Sexa(c[7]);
        for (int k : {5, 6}) {
            double heures = Sexa(c[static_cast<std::size_t>(k)]) - tp;
            heures -= 24 * std::round(heures / 24);
            EXPECT_EQ(heures < 0, k == 5) << quoi;
            const double h = Hauteur({l.e.lieu.Phi, 0}, a.de, 15 * heures);
            EXPECT_NEAR(h, -0.566, 0.3) << quoi << " " << c[static_cast<std::size_t>(k)];
        }
    }
}

const std::string MeteoresAttendus =
    CrLf + CrLf + " Essains de météorites : " + CrLf + "  2 - 3  janvier              Bootides. " + CrLf +
    "  19 - 22 Avril               Lyrides. " + CrLf + "  1 - 13 mai                  Aquarides. " + CrLf +
    "  25 - 30 juillet             Aquarides.  " + CrLf + "  8 - 14 Août     ( maxi du 10 au 12)           Perseïdes. " +
    CrLf + " 16 - 22 octobre         Orionides. " + CrLf + " 14 -18 Novembre     Léonides. " + CrLf +
    " 17 - 23 Novembre    Andromédides. " + CrLf + " 9 - 12 Décembre      Géminides. " + CrLf + CrLf;

void VerifierEntete(const Lancement& l, const std::string& sep) {
    const std::vector<std::string> attendu = {
        "",
        sep + "Lieu : Paris",
        Tab + " Latitude " + SexaDms(48.83),
        Tab + " Longitude  " + SexaDms(-2.33),
        Tab + " Réfraction  atmosphérique comptée, 760mm Hg, 10°C,  horizon   marin vu d'un navire",
        sep + " Calcul pour l'instant Ve.20.3.2026  21h 0m 00s ",
        sep + "Temps sidéral vr. à Greenwich  à cet instant " + SexaMnS(l.e.astre.Ts),
        sep + " Equation du temps à cet instant (Ad -TS + 12) :  " + SexaMnS(l.e.astre.Eq),
        ""};
    for (std::size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(l.lignes.at(i), attendu[i]) << i;
}

}  // namespace

TEST(Table_Etoiles_Brillantes, LeveeDuPointVernalEtDes126Etoiles) {
    Lancement l(Table_Etoiles_Brillantes, "21");
    const auto& j = l.t.dialogues.Journal();
    EXPECT_EQ(j[0].titre, " h. UT");
    EXPECT_EQ(j[0].defaut, " 14.5");
    VerifierEntete(l, SepB);
    EXPECT_EQ(l.lignes.at(9), "Astre" + SepB + " Asc. dr." + SepB + " Décli. " + SepB + "Angle horaire" + SepB +
                                  "  Azimut" + SepB + "Hauteur" + SepB + "Lever" + SepB + "               Coucher" +
                                  SepB + "     TP    " + SepB + "Magnitude");
    // The vernal point, not precessed, then the stars in the table's order,
    // one name line when the name is the designation, two otherwise.
    const std::string debut = std::string(13, ' ') + SepB;
    std::size_t i = 10;
    int entrees = 0, uneLigne = 0, deuxLignes = 0;
    const auto entree = [&](const std::string& designation, const std::string& nom, double ad0, double de0,
                            double mag, bool precesser) {
        if (nom == designation) {
            EXPECT_EQ(l.lignes.at(i), designation);
            ++uneLigne;
        } else {
            EXPECT_EQ(l.lignes.at(i), designation + "   ");
            EXPECT_EQ(l.lignes.at(++i), nom);
            ++deuxLignes;
        }
        const std::string& v = l.lignes.at(++i);
        ASSERT_EQ(v.substr(0, debut.size()), debut) << designation;
        std::vector<std::string> c = Cellules(v, debut, SepB);
        ASSERT_EQ(c.size(), 9u) << v;
        EXPECT_EQ(c[8], ArrondiTexte(mag, 1)) << designation;
        c.pop_back();
        Verifier(l, c, Calculer(l.e, ad0, de0, precesser), designation);
        ++i;
        ++entrees;
    };
    entree("Point vernal ", "Gamma", 0, 0, 0, false);
    EXPECT_EQ(l.lignes.at(12).substr(debut.size(), SexaHm(0.0).size() + SepB.size() + SexaDm(0.0).size()),
              SexaHm(0.0) + SepB + SexaDm(0.0));
    for (const EtoileNommee& s : EtoilesNommees())
        entree(s.designation, s.nom, Decimaliser(s.ad[0], s.ad[1], s.ad[2]) * 15, Decimaliser(s.de[0], s.de[1], s.de[2]),
               s.magnitude, true);
    EXPECT_EQ(entrees, 127);
    EXPECT_GT(uneLigne, 5);
    EXPECT_GT(deuxLignes, 50);
    // Then the meteor showers, and nothing else.
    EXPECT_EQ(l.e.rapport.TexteRapport.substr(l.e.rapport.TexteRapport.size() - MeteoresAttendus.size()),
              MeteoresAttendus);
    EXPECT_EQ(i + LignesDuRapport(MeteoresAttendus).size(), l.lignes.size());
    EXPECT_EQ(Essains_Meteorites(), MeteoresAttendus);
}

TEST(Table_Etoiles_Catalogue, LesEtoilesJusquALaMagnitude4) {
    Lancement l(Table_Etoiles_Catalogue, "21");
    VerifierEntete(l, SepC);
    EXPECT_EQ(l.lignes.at(9), "Astre" + std::string("\t       ") + " Asc. dr." + "\t       " + " Décli. " +
                                  "\t       " + "  A. Hor. " + "\t       " + "Azimut" + "\t       " + "Hauteur" +
                                  "\t       " + "Lever" + "\t       " + "Coucher" + "\t       " + "     TP    " +
                                  "\t       " + "Magnitude");
    std::size_t i = 10;
    int listees = 0;
    bool avec400 = false, sans401 = true, sansLettre = false;
    for (const char* enregistrement : EnregistrementsCatalogue()) {
        const EtoileCatalogue s = LireEnregistrementCatalogue(enregistrement);
        if (s.Magnitude > 4) {
            if (s.Magnitude == 4.01 && l.lignes.at(i) == s.Lettre + " " + s.Constellation) sans401 = false;
            continue;
        }
        avec400 = avec400 || s.Magnitude == 4;
        sansLettre = sansLettre || s.Lettre.empty();
        EXPECT_EQ(l.lignes.at(i), s.Lettre + " " + s.Constellation);
        const std::string& v = l.lignes.at(i + 1);
        ASSERT_EQ(v.substr(0, SepC.size()), SepC);
        std::vector<std::string> c = Cellules(v, SepC, SepC);
        ASSERT_EQ(c.size(), 9u) << v;
        EXPECT_EQ(c[8], ArrondiTexte(s.Magnitude, 2));
        // The transit with its seconds.
        EXPECT_NE(c[7].find("s "), std::string::npos);
        if (listees % 10 == 0) {
            c.pop_back();
            Verifier(l, c, Calculer(l.e, s.Ad, s.De, true), enregistrement);
        }
        ++listees;
        i += 2;
    }
    EXPECT_EQ(listees, 519);
    EXPECT_TRUE(avec400 && sans401 && sansLettre);
    EXPECT_EQ(l.e.rapport.TexteRapport.substr(l.e.rapport.TexteRapport.size() - MeteoresAttendus.size()),
              MeteoresAttendus);
    EXPECT_EQ(l.e.astres.NbEtoiles, 1628);
}

TEST(TablesEtoiles, EtatLaisse) {
    for (auto table : {Table_Etoiles_Brillantes, Table_Etoiles_Catalogue}) {
        Lancement l(table, " 21.25 h");
        const Etat& e = l.e;
        EXPECT_EQ(e.instant.He, 21.25);
        EXPECT_EQ(e.noyau.Al, -0.566);
        EXPECT_EQ(e.noyau.AvecRefraction, 0);
        EXPECT_EQ(e.astres.Avec_Point_Vernal, 0);
        // The working values are the last star's.
        EXPECT_EQ(e.astre.Ad, e.astres.Ad_Astre);
        EXPECT_EQ(e.astre.De, e.astres.De_Astre);
        const Attendu a = Calculer(e, e.astre.Ad, e.astre.De, false);
        EXPECT_NEAR(Ecart(e.astre.aH, a.ha), 0, 1e-9);
        EXPECT_NEAR(e.astre.ha, a.h, 1e-9);
        const std::string& derniere = l.lignes.at(l.lignes.size() - 1 - LignesDuRapport(MeteoresAttendus).size());
        EXPECT_EQ(Cellules(derniere, "", table == Table_Etoiles_Brillantes ? SepB : SepC).at(1),
                  SexaHm(e.astre.Ad / 15));
    }
}

TEST(TablesEtoiles, CircumpolairesEtInvisiblesDepuisParis) {
    // From 48.83 degrees north a star of declination 50 degrees never sets and
    // one of -50 never rises; so for every star by its declination.
    Lancement l(Table_Etoiles_Catalogue, "21");
    const std::string debut = SepC;
    int circumpolaires = 0, invisibles = 0;
    double pres50 = 90, presMoins50 = 90;
    for (std::size_t i = 11; i < l.lignes.size(); i += 2) {
        if (l.lignes[i].rfind(debut, 0) != 0) break;
        const std::vector<std::string> c = Cellules(l.lignes[i], debut, SepC);
        const double de = Sexa(c.at(1));
        if (std::fabs(de - 41.2) < 0.5 || std::fabs(de + 41.2) < 0.5) continue;  // near the limits
        if (de > 41.2) {
            EXPECT_EQ(c[6], "circumpolaire") << l.lignes[i];
            ++circumpolaires;
        } else if (de < -41.2) {
            EXPECT_EQ(c[6], "l' horizon") << l.lignes[i];
            ++invisibles;
        } else {
            EXPECT_NE(c[5].find('h'), std::string::npos) << l.lignes[i];
        }
        pres50 = std::min(pres50, std::fabs(de - 50));
        presMoins50 = std::min(presMoins50, std::fabs(de + 50));
    }
    EXPECT_GT(circumpolaires, 50);
    EXPECT_GT(invisibles, 50);
    EXPECT_LT(pres50, 0.2);
    EXPECT_LT(presMoins50, 0.2);
}

TEST(TablesEtoiles, EtoileAuMeridien) {
    // The hour given is a star's transit: its hour angle shows 12 h and its
    // transit that hour (the sidereal time moves with the hour: two passes).
    std::string he = "21";
    for (int passe = 0; passe < 3; ++passe) {
        Lancement l(Table_Etoiles_Catalogue, he);
        const std::vector<std::string> c = Cellules(l.lignes.at(11), SepC, SepC);
        if (passe == 2) {
            EXPECT_EQ(c.at(2), "  12h  0m ");
            EXPECT_EQ(SexaHm(Sexa(c.at(7))), SexaHm(l.e.instant.He));
        }
        he = TexteNombre(Sexa(c.at(7)));
    }
}

TEST(TablesEtoiles, HeuresEtLieuxExtremes) {
    // An hour of letters is refused and asked again; emptied, the box gives 0 h.
    Lancement lettres(Table_Etoiles_Brillantes, "midi", 48.83, -2.33,
                      "« midi » n'est pas un nombre : tapez l'heure en heures décimales, par exemple 12.5", "");
    EXPECT_EQ(lettres.e.instant.He, 0);
    EXPECT_EQ(lettres.lignes.at(5), SepB + " Calcul pour l'instant Ve.20.3.2026  0h 0m 00s ");
    EXPECT_EQ(lettres.t.dialogues.Journal().at(2).defaut, "midi");
    // A huge hour is refused with the range; the hour typed next is the table's,
    // with its "h".
    Lancement enorme(Table_Etoiles_Brillantes, "1e20", 48.83, -2.33,
                     "« 1e20 » est hors des limites : tapez l'heure en heures décimales entre 0 et 24, par exemple 12.5",
                     " 21.25 h");
    EXPECT_EQ(enorme.e.instant.He, 21.25);
    EXPECT_EQ(enorme.lignes.at(5), SepB + " Calcul pour l'instant Ve.20.3.2026  21h 15m 00s ");
    EXPECT_EQ(enorme.e.noyau.AvecRefraction, 0);
    // At the pole every star either never sets or never rises.
    for (double phi : {90.0, -90.0}) {
        Lancement pole(Table_Etoiles_Catalogue, "21", phi, 0);
        int n = 0;
        for (std::size_t i = 11; i < pole.lignes.size() && pole.lignes[i].rfind(SepC, 0) == 0; i += 2, ++n) {
            const std::string coucher = Cellules(pole.lignes[i], SepC, SepC).at(6);
            EXPECT_TRUE(coucher == "circumpolaire" || coucher == "l' horizon") << pole.lignes[i];
        }
        EXPECT_EQ(n, 519);
    }
}

TEST(TablesEtoiles, AbandonRemetLesInterrupteurs) {
    // An hour so large that it would reach the arcsine guard is refused at the
    // box; Cancel then gives 0 h: the arcsine's message is never shown and the
    // switches are put back.
    for (auto table : {Table_Etoiles_Brillantes, Table_Etoiles_Catalogue}) {
        EtatDeTest t;
        t.e.lieu = {"Paris", 48.83, -2.33};
        t.e.instant.An = 2026;
        t.e.instant.Mo = 3;
        t.e.instant.Jo = 20;
        t.dialogues.SaisieContenant(" heure UT", "1e308")
            .MessageContenant("« 1e308 » est hors des limites")
            .SaisieContenant(" heure UT", "");
        EXPECT_TRUE(ExecuterAction(t.dialogues, [&] { table(t.e); }));
        EXPECT_EQ(t.e.instant.He, 0);
        for (const auto& b : t.dialogues.Journal()) EXPECT_EQ(b.prompt.find("Abs (Si)"), std::string::npos);
        EXPECT_TRUE(t.dialogues.Epuise());
        EXPECT_EQ(t.e.noyau.AvecRefraction, 0);
        EXPECT_EQ(t.e.astres.Avec_Point_Vernal, 0);
    }
}

// One star's line of the named-star table whole, as its layout lays it out:
// thirteen blanks and the separator (four blanks and a tab), then the nine
// cells with the separator between them: right ascension, declination, hour
// angle (counted from 12 h), azimuth, altitude, rise, set, transit, and the
// magnitude to one decimal. The vernal point from Paris on 20 March 2026 at
// 21 h UT: its cells are checked on the test's own sphere (hour angle,
// azimuth and apparent altitude; at the rise and the set, the altitude of
// the table's horizon), its transit from the sidereal time at 0 h.
TEST(Table_Etoiles_Brillantes, UneLigneEntiereSelonSaMiseEnPage) {
    const std::vector<std::string> cellules = {"  0h  0m ",  "  0°  0' ",  "  21h  3m ", "  127° 41' ", " -28°  6' ",
                                               "  5h 54m ", "  18h  0m ", "  11h 57m "};
    std::string attendu = std::string(13, ' ') + "    \t";
    for (const std::string& c : cellules) attendu += c + "    \t";
    attendu += " 0";

    Lancement l(Table_Etoiles_Brillantes, "21");
    ASSERT_EQ(l.lignes.at(10), "Point vernal    ");
    ASSERT_EQ(l.lignes.at(11), "Gamma");
    EXPECT_EQ(l.lignes.at(12), attendu);

    Verifier(l, cellules, Calculer(l.e, 0, 0, false), "Point vernal");
    double tp = -l.e.astre.Ts + l.e.lieu.Lg / 15;
    tp -= 24 * std::floor(tp / 24);
    EXPECT_LE(std::fabs(tp * 60 - (11 * 60 + 57)), 0.5);
}
