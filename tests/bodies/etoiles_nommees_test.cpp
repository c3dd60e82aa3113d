#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bodies/catalogue_etoiles.h"
#include "bodies/etoiles_nommees.h"
#include "core/etat.h"
#include "core/trigo.h"

namespace {

void Construire(Etat& e, double avecPointVernal) {
    e.astres.Avec_Point_Vernal = avecPointVernal;
    Table_Etoiles_Nommees(e);
}

const std::string& Texte(const Etat& e, int ligne, int colonne) {
    return e.astres.TabEtoilesNoms[ligne][colonne];
}
double Nombre(const Etat& e, int ligne, int colonne) { return e.astres.TabEtoiles[ligne][colonne]; }

TEST(TableEtoilesNommees, SansPointVernal126LignesDeAlphaCepheeAEpsilonCygne) {
    for (double drapeau : {0.0, 2.0, 0.5, -1.0, 1.0000001}) {
        Etat e;
        Construire(e, drapeau);
        EXPECT_EQ(e.astres.NbEtoiles, 126) << drapeau;
        EXPECT_EQ(Texte(e, 1, 2), "Alpha Céphée") << drapeau;
        EXPECT_EQ(Texte(e, 126, 2), "Epsilon Cygne") << drapeau;
        EXPECT_EQ(Texte(e, 127, 2), "") << drapeau;
    }
}

TEST(TableEtoilesNommees, AvecPointVernalLaPremiereLigneEstLePrintemps) {
    Etat e;
    Construire(e, 1);
    EXPECT_EQ(e.astres.NbEtoiles, 127);
    EXPECT_EQ(Texte(e, 1, 1), "Printemps");
    EXPECT_EQ(Texte(e, 1, 2), "Point vernal ");
    EXPECT_EQ(Texte(e, 1, 3), "Gamma");
    EXPECT_EQ(Texte(e, 1, 4), "Gamma");
    EXPECT_EQ(Nombre(e, 1, 1), 0);
    EXPECT_EQ(Nombre(e, 1, 2), 0);
    EXPECT_EQ(Nombre(e, 1, 3), 0);
    EXPECT_EQ(Texte(e, 2, 2), "Alpha Céphée");
    EXPECT_EQ(Texte(e, 127, 2), "Epsilon Cygne");
    EXPECT_EQ(e.astres.Avec_Point_Vernal, 1);  // the builder only reads the flag
}

TEST(TableEtoilesNommees, LignesRemarquables) {
    struct Ligne {
        int etoile;
        const char* designation;
        double ad, de, magnitude;
    };
    const Ligne lignes[] = {
        {1, "Alpha Céphée", 319.6450000, 62.5855556, 2.6},
        {8, "Alpha Andromède", 2.0970833, 29.0905556, 2.1},
        {21, "Alfa Petite Ourse", 37.9529167, 89.2641667, 2.1},
        {33, "Delta Orion", 83.0016667, -0.2991667, 2.5},
        {43, "Alpha Carène", 95.9879167, -52.6958333, -0.9},
        {45, "Apha Grand Chien ", 101.2870833, -16.7161111, -1.4},
        {59, "Bêta Carène", 138.3000000, -69.7172222, 1.8},
        {87, "Alpha Bouvier", 213.9154167, 19.1825000, -0.2},
        {102, "Dzêta Ophiucus", 249.2895833, -10.5667222, 2.7},
        {104, "Epsilonn Petite Ourse", 251.7416667, 82.0547222, 4.2},
        {126, "Epsilon Cygne", 311.5529167, 33.9702778, 2.6},
    };
    for (double drapeau : {0.0, 1.0}) {
        Etat e;
        Construire(e, drapeau);
        const int decalage = drapeau == 1 ? 1 : 0;
        for (const Ligne& l : lignes) {
            const int i = l.etoile + decalage;
            EXPECT_EQ(Texte(e, i, 2), l.designation) << l.etoile;
            EXPECT_NEAR(Nombre(e, i, 1), l.ad, 5e-8) << l.etoile;
            EXPECT_NEAR(Nombre(e, i, 2), l.de, 5e-8) << l.etoile;
            EXPECT_EQ(Nombre(e, i, 3), l.magnitude) << l.etoile;
        }
    }
}

TEST(TableEtoilesNommees, CompteDesTirets_DesCroix_EtTextesJamaisVides) {
    Etat e;
    Construire(e, 0);
    int sansNom = 0, nomLong = 0;
    for (int i = 1; i <= 126; ++i) {
        for (int c = 1; c <= 4; ++c) EXPECT_FALSE(Texte(e, i, c).empty()) << i << " " << c;
        if (Texte(e, i, 3) == Texte(e, i, 2)) ++sansNom;
        if (Texte(e, i, 3) != Texte(e, i, 4)) ++nomLong;
    }
    EXPECT_EQ(sansNom, 54);
    EXPECT_EQ(nomLong, 19);
}

TEST(TableEtoilesNommees, TextesGardesTelsQuels) {
    struct Cellule {
        int etoile, colonne;
        const char* texte;
    };
    const Cellule cellules[] = {
        {25, 2, "Dzêta  Persée"},
        {74, 2, "Gamma  Croix du SUD"},
        {28, 2, "Bêta Orion "},
        {30, 2, "Gamma Orion."},
        {125, 2, "Alpha Cygne."},
        {78, 3, "Alioth "},
        {87, 4, "Arcturus "},
        {117, 4, "Véga "},
        {30, 4, "Bellatrix :"},
        {41, 4, "Bételgeuse :"},
        {43, 4, "Canopus :"},
        {87, 3, "Arcturus : du grec: arctos et ouros garde de l'ours."},
        {62, 3, "Alphard : '' Le Coeur de l'Hydre '' "},
        {125, 3, "Déneb :  de l' arabe   La Queue"},
        {125, 4, "Déneb Cygne"},
        {7, 3, "Markab : arabe  la selle."},
        {7, 4, "Markab : arabe  la selle."},
        {21, 1, "La Polaire"},
        {21, 3, "La Polaire"},
        {73, 1, "Croix du SUD"},
        // The comma stays in the name; whoever writes it into a
        // comma-separated record replaces it there.
        {84, 3, "Agena, Hadar"},
        {84, 4, "Agena, Hadar"},
        {86, 3, "Rigil_Kent"},
        {16, 3, "Delta Cassiopée"},
        {16, 4, "Delta Cassiopée"},
    };
    Etat e;
    Construire(e, 0);
    for (const Cellule& c : cellules) EXPECT_EQ(Texte(e, c.etoile, c.colonne), c.texte) << c.etoile;
}

TEST(TableEtoilesNommees, BornesDesValeursEtExtremes) {
    Etat e;
    Construire(e, 0);
    int plusBrillante = 0, plusFaible = 0, plusAuNord = 0, plusAuSud = 0, plusPetiteAd = 0;
    std::vector<int> negatives;
    for (int i = 1; i <= 126; ++i) {
        EXPECT_GE(Nombre(e, i, 1), 0) << i;
        EXPECT_LT(Nombre(e, i, 1), 360) << i;
        if (Nombre(e, i, 3) < 0) negatives.push_back(i);
        if (plusBrillante == 0 || Nombre(e, i, 3) < Nombre(e, plusBrillante, 3)) plusBrillante = i;
        if (plusFaible == 0 || Nombre(e, i, 3) > Nombre(e, plusFaible, 3)) plusFaible = i;
        if (plusAuNord == 0 || Nombre(e, i, 2) > Nombre(e, plusAuNord, 2)) plusAuNord = i;
        if (plusAuSud == 0 || Nombre(e, i, 2) < Nombre(e, plusAuSud, 2)) plusAuSud = i;
        if (plusPetiteAd == 0 || Nombre(e, i, 1) < Nombre(e, plusPetiteAd, 1)) plusPetiteAd = i;
    }
    EXPECT_EQ(plusBrillante, 45);
    EXPECT_EQ(plusFaible, 104);
    EXPECT_EQ(plusAuNord, 21);
    EXPECT_EQ(plusAuSud, 59);
    EXPECT_EQ(plusPetiteAd, 8);
    EXPECT_EQ(negatives, (std::vector<int>{43, 45, 87}));
}

// Right ascensions to 0.1 s of time, declinations to the second of arc but
// for the two stars given to a fraction of a second.
TEST(TableEtoilesNommees, PrecisionDesValeursDonnees) {
    for (const EtoileNommee& s : EtoilesNommees()) {
        const double dixiemes = s.ad[2] * 10;
        EXPECT_EQ(dixiemes, std::round(dixiemes)) << s.designation;
        EXPECT_GE(s.ad[0], 0);
        EXPECT_LT(s.ad[0], 24);
        const double dixiemesDe = s.magnitude * 10;
        EXPECT_NEAR(dixiemesDe, std::round(dixiemesDe), 1e-9) << s.designation;
    }
    // "Dzêta Ophiucus" is given to 0.2".
    EXPECT_EQ(EtoilesNommees()[101].de[2], 0.2);
    int fractionnaires = 0;
    for (const EtoileNommee& s : EtoilesNommees())
        if (s.de[2] != std::round(s.de[2])) ++fractionnaires;
    EXPECT_LE(fractionnaires, 2);
}

// The list runs in increasing right ascension from 21 h 18 min through 0 h to
// 20 h 46 min, but for neighbouring pairs set the other way round.
TEST(TableEtoilesNommees, OrdreDesLignes) {
    Etat e;
    Construire(e, 0);
    std::vector<int> aRebours;
    int passagesDe0h = 0;
    for (int i = 2; i <= 126; ++i) {
        const double avant = Nombre(e, i - 1, 1), apres = Nombre(e, i, 1);
        if (avant > 300 && apres < 60) {
            ++passagesDe0h;
            EXPECT_EQ(i, 8);
        } else if (apres < avant) {
            aRebours.push_back(i - 1);
        }
    }
    EXPECT_EQ(passagesDe0h, 1);
    // "Bêta Cocher" before "Dzêta Orion", "Alpha Centaure" before "Alpha
    // Bouvier". ("Kappa Scorpion" and "Bêta Ophiucus" stand in increasing
    // order with these positions.)
    EXPECT_EQ(aRebours, (std::vector<int>{38, 86}));
    EXPECT_EQ(Texte(e, 111, 2), "Kappa Scorpion");
    EXPECT_EQ(Texte(e, 112, 2), "Bêta Ophiucus");
}

TEST(TableEtoilesNommees, RemetSesLignesSansToucherAuxAutres) {
    Etat e;
    // What the constellation figures and the catalogue may have left.
    for (int i = 0; i <= 398; ++i) {
        for (int c = 0; c <= 4; ++c) {
            e.astres.TabEtoiles[i][c] = 1000 + i + c / 10.0;
            e.astres.TabEtoilesNoms[i][c] = "figure " + std::to_string(i);
        }
    }
    e.astres.NbEtoiles = 1628;
    Construire(e, 0);
    EXPECT_EQ(e.astres.NbEtoiles, 126);
    EXPECT_EQ(Texte(e, 45, 4), "Sirius");
    EXPECT_NEAR(Nombre(e, 45, 1), 101.2870833, 5e-8);
    // Row 0, columns 0 and 4 of the numbers, column 0 of the texts, the rows
    // above the table: as they were.
    EXPECT_EQ(Texte(e, 0, 2), "figure 0");
    EXPECT_EQ(Nombre(e, 0, 1), 1000.1);
    EXPECT_EQ(Nombre(e, 45, 0), 1045);
    EXPECT_EQ(Nombre(e, 45, 4), 1045.4);
    EXPECT_EQ(Texte(e, 45, 0), "figure 45");
    EXPECT_EQ(Texte(e, 127, 2), "figure 127");
    EXPECT_EQ(Nombre(e, 398, 3), 1398.3);

    // With the vernal point, then without: row 127 keeps the last star of the
    // earlier build, since nothing is cleared.
    Construire(e, 1);
    EXPECT_EQ(Texte(e, 127, 2), "Epsilon Cygne");
    Construire(e, 0);
    EXPECT_EQ(e.astres.NbEtoiles, 126);
    EXPECT_EQ(Texte(e, 127, 2), "Epsilon Cygne");
    EXPECT_EQ(Texte(e, 128, 2), "figure 128");
}

TEST(TableEtoilesNommees, ApresLeCatalogueLeCompteRevientAuxEtoilesNommees) {
    Etat e;
    Construire(e, 0);
    Remplir_Catalogue_Etoiles(e);
    EXPECT_EQ(e.astres.NbEtoiles, 1628);
    EXPECT_EQ(Texte(e, 1, 2), "Alpha Céphée");  // the catalogue leaves the arrays alone
    Construire(e, 0);
    EXPECT_EQ(e.astres.NbEtoiles, 126);
}

// Angular distance in seconds of arc between two positions in degrees.
double Ecart(double ad1, double de1, double ad2, double de2) {
    const double c = sinD(de1) * sinD(de2) + cosD(de1) * cosD(de2) * cosD(ad1 - ad2);
    return std::acos(std::min(1.0, c)) / DegRad * 3600;
}

// A few named stars against their records in the star catalogue.
TEST(TableEtoilesNommees, PositionsConfronteesAuCatalogue) {
    struct Paire {
        int etoile;
        int emplacement;
        const char* lettre;
        const char* constellation;
        double ecartMax;  // seconds of arc
    };
    const Paire paires[] = {
        {45, 444, "alf", "CMa", 0.5},   // Sirius: the same values
        {21, 68, "alf", "UMi", 1},      // the pole star, 1.8 s of time apart at 89 deg
        {8, 2, "alf", "And", 2},        // 0.1 s of time apart
        {86, 974, "alf1", "Cen", 2},    // 0.2 s of time apart
        {117, 0, "alf", "Lyr", 1},
        {122, 0, "alf", "Aql", 1},
        {28, 0, "bet", "Ori", 1},
        {41, 0, "alf", "Ori", 1},
        {125, 0, "alf", "Cyg", 1},
        {100, 0, "alf", "Sco", 1},
    };
    Etat e;
    Construire(e, 0);
    const auto& enregistrements = EnregistrementsCatalogue();
    for (const Paire& p : paires) {
        // The record: at its slot when given, else found by letter and constellation.
        EtoileCatalogue s;
        int trouves = 0;
        for (int k = 1; k <= NbEnregistrementsCatalogue; ++k) {
            if (p.emplacement != 0 && k != p.emplacement) continue;
            const EtoileCatalogue r = LireEnregistrementCatalogue(enregistrements[k - 1]);
            if (r.Lettre == p.lettre && r.Constellation == p.constellation) {
                s = r;
                ++trouves;
            }
        }
        ASSERT_EQ(trouves, 1) << p.etoile;
        EXPECT_LT(Ecart(Nombre(e, p.etoile, 1), Nombre(e, p.etoile, 2), s.Ad, s.De), p.ecartMax) << p.etoile;
    }
}

// Every named star has a catalogue record within a few seconds of arc, but
// "Epsilonn Petite Ourse", whose values as the table has always carried them
// lie about 2' from the catalogue's.
TEST(TableEtoilesNommees, ChaqueEtoileNommeeEstAuCatalogue) {
    Etat e;
    Construire(e, 0);
    std::vector<EtoileCatalogue> catalogue;
    for (const char* r : EnregistrementsCatalogue()) catalogue.push_back(LireEnregistrementCatalogue(r));
    for (int i = 1; i <= 126; ++i) {
        double meilleur = 1e9;
        for (const EtoileCatalogue& s : catalogue)
            meilleur = std::min(meilleur, Ecart(Nombre(e, i, 1), Nombre(e, i, 2), s.Ad, s.De));
        if (i == 104) {
            EXPECT_GT(meilleur, 100);
            EXPECT_LT(meilleur, 200);
        } else {
            EXPECT_LT(meilleur, 5) << i << " " << Texte(e, i, 2);
        }
    }
}

}  // namespace
