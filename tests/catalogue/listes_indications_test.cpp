#include "catalogue/listes_indications.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/indications.h"
#include "catalogue/types_cadrans.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"

namespace {

struct Catalogues : EtatDeTest {
    Catalogues() {
        Typo_Cadran_Noms(e);
        Typo_Indication_Nom(e);
    }
};

int Numero(const std::string& ligne) { return Numero_De_Ligne(ligne); }

std::vector<int> Numeros(const ListeLignes& l) {
    std::vector<int> r;
    for (const auto& s : l)
        if (int n = Numero(s)) r.push_back(n);
    return r;
}

bool Contient(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

// The group of each heading line ("\t" followed by a group text), in order.
std::vector<int> GroupesDesTitres(Etat& e, const ListeLignes& l) {
    std::vector<int> r;
    for (const auto& s : l) {
        if (s.size() < 2 || s[0] != '\t') continue;
        const std::string titre = s.substr(1);
        int trouve = -1;
        for (int g = 18; g <= 39; ++g)
            if (Nom_Groupe_Indications(e, g) == titre) trouve = g;
        r.push_back(trouve);
    }
    return r;
}

TEST(ListeIndicationsOrdinaires, Type700TitresEtLignes) {
    Catalogues t;
    t.e.cadran.Typca = 700;
    ListeLignes l{"ligne d'avant"};  // the listing appends: the caller empties
    l.clear();
    std::string montre = "rien";
    Liste_Indications_Ordinaires(t.e, l, [&](const std::string& s) { montre = s; });

    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0], Tab);
    EXPECT_EQ(l[1], Tab);
    EXPECT_EQ(Numero(l[1]), 0);  // the second line is never an indication
    EXPECT_EQ(l.back(), " ");
    EXPECT_EQ(GroupesDesTitres(t.e, l), (std::vector<int>{20, 22, 23, 25, 28, 29, 30, 38, 20, 39}));

    const std::vector<int> n = Numeros(l);
    EXPECT_EQ(n.front(), 3030);
    EXPECT_EQ(n.back(), 4810);  // group 39 holds only 4810
    for (int absente : {3090, 3092, 4840, 4850}) EXPECT_FALSE(Contient(n, absente)) << absente;
    // 4350 comes back under its own group, after the construction lines.
    auto i4350 = std::find(l.begin(), l.end(), LigneEntree(4350, t.e.cadran.Catalogue_Indications.Nom(4350)));
    ASSERT_NE(i4350, l.end());
    EXPECT_EQ(*(i4350 - 1), Tab + Nom_Groupe_Indications(t.e, 20));
    EXPECT_EQ(*(i4350 - 2), Tab);

    // Indication line: number with its blank, " : ", the name.
    EXPECT_EQ(l[3], " 3030 : " + t.e.cadran.Catalogue_Indications.Nom(3030));
    // The report: headings after two line breaks and a tab, each line after one and a tab.
    const std::string& r = t.e.rapport.TexteRapport;
    EXPECT_EQ(r.rfind(CrLf + CrLf + Tab + Nom_Groupe_Indications(t.e, 20) + CrLf + Tab + " 3030 : ", 0), 0u);
    EXPECT_EQ(montre, r);
}

TEST(ListeIndicationsOrdinaires, NomsNonOffertsEffacesJusquAuRemplissage) {
    Catalogues t;
    t.e.cadran.Typca = 700;
    const TablesIndications& c = t.e.cadran.Catalogue_Indications;
    const TablesIndications avant = c;
    ListeLignes l;
    Liste_Indications_Ordinaires(t.e, l);
    int nonOfferte = 0;
    for (int i = 3000; i <= 4900; ++i) {
        if (c.Graphisme(i) != 0) continue;
        EXPECT_TRUE(c.Nom(i).empty()) << i;
        if (nonOfferte == 0 && !avant.Nom(i).empty()) nonOfferte = i;
    }
    ASSERT_NE(nonOfferte, 0);
    Typo_Indication_Nom(t.e);  // the refill gives the names back
    EXPECT_FALSE(c.Nom(nonOfferte).empty()) << nonOfferte;
}

TEST(ListeIndications, DebutsEtFinsSelonLaListe) {
    Catalogues t;
    t.e.cadran.Typca = 700;
    ListeLignes ordinaires, rares, toutes;
    Liste_Indications_Ordinaires(t.e, ordinaires);
    Liste_Indications_Ordinaires_Rares(t.e, rares);
    Liste_Toutes_Indications(t.e, toutes);

    // Ordinary and rare: no separate first tab line, the first heading's tab line comes first.
    ASSERT_GE(rares.size(), 3u);
    EXPECT_EQ(rares[0], Tab);
    EXPECT_EQ(rares[1].substr(0, 1), Tab);
    EXPECT_GT(rares[1].size(), 1u);
    // Every list: two heading lines in all, three in the complete one.
    ASSERT_GE(toutes.size(), 5u);
    EXPECT_EQ(toutes[0], Tab);
    EXPECT_EQ(toutes[1], Tab);
    EXPECT_EQ(toutes[2], Tab);
    EXPECT_EQ(toutes[3], Tab + Nom_Groupe_Indications(t.e, 20));
    for (const ListeLignes* l : {&ordinaires, &rares, &toutes}) EXPECT_EQ(l->back(), " ");

    const std::vector<int> no = Numeros(ordinaires), nr = Numeros(rares), nt = Numeros(toutes);
    // Each list holds the previous one.
    for (int n : no) EXPECT_TRUE(Contient(nr, n)) << n;
    for (int n : nr) EXPECT_TRUE(Contient(nt, n)) << n;
    EXPECT_GT(nr.size(), no.size());
    // 4850 only in the complete list; 4840 neither ordinary for 700.
    EXPECT_FALSE(Contient(no, 4850));
    EXPECT_FALSE(Contient(nr, 4850));
    EXPECT_TRUE(Contient(nt, 4850));
    // A line of two blanks before the line of 4340.
    auto i4340 = std::find_if(toutes.begin(), toutes.end(), [](const std::string& s) { return Numero(s) == 4340; });
    ASSERT_NE(i4340, toutes.end());
    EXPECT_EQ(*(i4340 - 1), "  ");
    // The complete list's report headings have no tab.
    EXPECT_EQ(t.e.rapport.TexteRapport.rfind(CrLf + CrLf + Nom_Groupe_Indications(t.e, 20) + CrLf + Tab, 0), 0u);
}

TEST(ListeIndications, Indication4840OrdinairePourLesTypesQuiLaRendentTelle) {
    struct Cas {
        int type;
        bool ordinaire;
    };
    for (Cas c : {Cas{1420, true}, Cas{1430, true}, Cas{1431, true}, Cas{700, false}, Cas{900, false}}) {
        Catalogues t;
        t.e.cadran.Typca = c.type;
        ListeLignes l;
        Liste_Indications_Ordinaires(t.e, l);
        EXPECT_EQ(Contient(Numeros(l), 4840), c.ordinaire) << c.type;
    }
}

TEST(ListeIndications, Indication3200SeulementDansLaListeComplete) {
    Catalogues t;
    t.e.cadran.Typca = 1600;
    t.e.plan.Z = 90;
    t.e.plan.Dg = 0;
    ListeLignes o, r, a;
    Liste_Indications_Ordinaires(t.e, o);
    Liste_Indications_Ordinaires_Rares(t.e, r);
    Liste_Toutes_Indications(t.e, a);
    EXPECT_FALSE(Contient(Numeros(o), 3200));
    EXPECT_FALSE(Contient(Numeros(r), 3200));
    EXPECT_TRUE(Contient(Numeros(a), 3200));
}

TEST(ListeGroupesIndications, GroupesSelonLOrdreDesNumeros) {
    struct Cas {
        int type;
        std::vector<int> groupes;
    };
    const Cas cas[] = {
        {700, {20, 22, 23, 25, 26, 28, 29, 30, 32, 33, 38, 39}},
        // 3730 (group 36) comes before 3900..3970: groups 32 and 33 are passed over.
        {1930, {20, 22, 23, 25, 26, 28, 29, 30, 36, 39}},
    };
    for (const Cas& c : cas) {
        Catalogues t;
        t.e.cadran.Typca = c.type;
        t.e.rapport.TexteRapport = "inchangé";
        ListeLignes l;
        Liste_Groupes_Indications(t.e, l);
        ASSERT_GE(l.size(), 2u);
        EXPECT_EQ(l.front(), Tab);
        EXPECT_EQ(l.back(), " ");
        EXPECT_EQ(Numeros(l), c.groupes) << c.type;
        EXPECT_EQ(l[1], TexteNombre(20) + " : " + Nom_Groupe_Indications(t.e, 20));
        EXPECT_EQ(t.e.rapport.TexteRapport, "inchangé");
    }
}

TEST(ListeIndicationsDuGroupe, UnGroupeEtUnNumeroQuiNEstPasUnGroupe) {
    Catalogues t;
    t.e.cadran.Typca = 700;
    t.e.cadran.Groupe_Choisi = 25;
    ListeLignes l;
    Liste_Indications_Du_Groupe(t.e, l);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], Tab);
    EXPECT_EQ(l[1], Tab + Nom_Groupe_Indications(t.e, 25));
    EXPECT_EQ(Numeros(l), (std::vector<int>{3250, 3260, 3270, 3280, 3290}));
    EXPECT_EQ(l.back(), " ");

    // An indication number read from a picked indication line.
    t.e.cadran.Groupe_Choisi = 3030;
    l.clear();
    Liste_Indications_Du_Groupe(t.e, l);
    EXPECT_EQ(l, (ListeLignes{Tab, Tab + "ZidIrAdad : Numéro de nom de famille erroné", " "}));
}

TEST(ListeIndications, TypeSansLigneDuTableau) {
    Catalogues t;
    t.e.cadran.Typca = 2090;
    t.dialogues.Message("Type de cadran ne figurant pas dans le tableau. ");
    ListeLignes l;
    Liste_Toutes_Indications(t.e, l);
    for (int n : Numeros(l)) EXPECT_TRUE(n >= 4790 && n <= 4850) << n;
}

// ---- Texts of pages 4 and 6 --------------------------------------------------

TEST(TextesPage6, NumerosEtBoites) {
    Catalogues t;
    EXPECT_EQ(TexteNumeroIndication(3030), "Indicaton n°  3030");
    EXPECT_EQ(TexteNumeroIndication(0), "Indicaton n°  0");
    EXPECT_EQ(TexteNumeroGraphisme(5120), " Graphisme n° 5120");
    EXPECT_EQ(TexteNumeroGraphisme(0), " Graphisme n° 0");
    t.e.plan.Dg = -28;
    t.e.plan.Z = 90;
    t.e.lieu.Phi = 48.83;
    EXPECT_EQ(TexteOrientation(t.e), " Dg = -28°,  Z =  90°,  Phi  =  48.83°");
    t.e.dimensions.Nom_Unite = "Longueur du style droit.";
    t.e.dimensions.Unite = 30;
    EXPECT_EQ(TexteUnite(t.e), "Unité : Longueur du style droit.   30 mm.");
    t.e.cadran.Typca = 700;
    EXPECT_EQ(TexteTypePage6(t.e),
              " 700 " + t.e.cadran.Catalogue_Cadrans.NomVulgaire(700) + "         Fami.:" +
                  TexteNombre(t.e.cadran.Catalogue_Cadrans.Famille(700)));
    t.e.dimensions.Echelle = 60;
    EXPECT_EQ(TexteEchellePage8(t.e), " 60   pour cent (%)");
}

TEST(TextesPage6, CoefficientDeGrosseur) {
    struct Cas {
        const char* reponse;
        int coef;
    };
    for (Cas c : {Cas{"7", 5}, Cas{"0", 1}, Cas{"", 1}, Cas{"2.5", 2}, Cas{"3.5", 4}, Cas{"2", 2}, Cas{"-3", 1},
                  Cas{"abc", 1}, Cas{"4.6 fois", 5}, Cas{"1e300", 5}, Cas{"1.49", 1}})
        EXPECT_EQ(CoefficientGrosseur(c.reponse), c.coef) << c.reponse;
}

TEST(TextesPage6, TempsCumuleDesTraces) {
    EtatDeTest t;
    t.e.graphismes.TempsDialogues = 1.25;
    CumulerTempsTrace(t.e, 100, 104.5);  // 4.5 s less 1.25 s of questions
    EXPECT_DOUBLE_EQ(t.e.cadran.DureePrecedente, 3.25);
    EXPECT_EQ(t.e.cadran.TempsTrace, " Temps pour tracer ces graphismes : 3.25 s.");
    t.e.graphismes.TempsDialogues = -2;  // a negative time of questions counts as none
    CumulerTempsTrace(t.e, 200, 201);
    EXPECT_DOUBLE_EQ(t.e.cadran.DureePrecedente, 4.25);
    EXPECT_EQ(t.e.graphismes.TempsDialogues, 0);
    // A run across midnight.
    t.e.graphismes.TempsDialogues = 0;
    CumulerTempsTrace(t.e, 86399.5, 0.5);
    EXPECT_DOUBLE_EQ(t.e.cadran.DureePrecedente, 5.25);
    EXPECT_EQ(t.e.cadran.TempsTrace, " Temps pour tracer ces graphismes : 5.25 s.");
    // Below one second the rounded text has its sign and its zero.
    EtatDeTest u;
    CumulerTempsTrace(u.e, 10, 10.5);
    EXPECT_EQ(u.e.cadran.TempsTrace, " Temps pour tracer ces graphismes : +0.5 s.");
    // A run too short to count (or a clock that did not move) reads 0, without a sign.
    for (double fin : {20.0, 20.004}) {
        EtatDeTest v;
        CumulerTempsTrace(v.e, 20, fin);
        EXPECT_EQ(v.e.cadran.TempsTrace, " Temps pour tracer ces graphismes : 0 s.") << fin;
    }
}

// The number of line ends " \r\n " in a text.
int FinsDeLigne(const std::string& s) {
    int n = 0;
    for (std::size_t p = s.find(CrLf); p != std::string::npos; p = s.find(CrLf, p + 1)) ++n;
    return n;
}

TEST(TextesPage4, DescriptionDuTypePris) {
    Catalogues t;
    const CatalogueCadrans& c = t.e.cadran.Catalogue_Cadrans;
    // 710: its genus line, family 2, class 2 of a plane that is not horizontal.
    t.e.plan.Z = 90;
    t.e.cadran.Typca = 710;
    Genre_Cadran(t.e);
    t.e.cadran.Classe_Ordre = 2;
    EXPECT_EQ(TexteTypePris(t.e, 710),
              CrLf + " 710 : " + c.NomVulgaire(710) + CrLf + Tab + c.Denomination(710) + CrLf + Tab +
                  " Exemple : Cadrans peints à fresque des Alpes." + CrLf + Tab +
                  " Famille n°2. A style ponctuel.  (Style polaire réduit à un point.). " + CrLf + Tab +
                  "Forme géométrique : " + " Plan, graphismes sur la face définie par la déclinaison gnomonique. ");
    // The class text follows the plane: a horizontal face turned to the sky.
    t.e.plan.Z = 0;
    const std::string horizontal = TexteTypePris(t.e, 710);
    EXPECT_EQ(horizontal.substr(horizontal.rfind(Tab)),
              Tab + "Forme géométrique : " + " Plan, graphismes sur la face vers ciel. ");

    // 1930 has no genus: no genus line, one line end fewer.
    t.e.cadran.Typca = 1930;
    Genre_Cadran(t.e);
    ASSERT_TRUE(t.e.cadran.Genre.empty());
    t.e.cadran.Classe_Ordre = c.Classe(1930);
    const std::string d = TexteTypePris(t.e, 1930);
    EXPECT_EQ(FinsDeLigne(d), 4);
    EXPECT_EQ(d.rfind(CrLf + " 1930 : " + c.NomVulgaire(1930) + CrLf + Tab + c.Denomination(1930) + CrLf + Tab +
                          Nom_Famille(t.e, c.Famille(1930)) + CrLf + Tab + "Forme géométrique : ",
                      0),
              0u);
}

TEST(TextesPage4, ChampsDeLaPage5) {
    Catalogues t;
    t.e.lieu.Phi = 48.83;
    t.e.lieu.Lg = -2.33;
    t.e.lieu.Lieu = "Paris (Observatoire) ";
    t.e.plan.Dg = -28;
    t.e.plan.Z = 90;
    t.e.cadran.Typca = 700;
    ChampsPage5 c = ChampsPourPage5(t.e);
    EXPECT_EQ(c.Latitude, ArrondiTexte(48.83, 5));
    EXPECT_EQ(c.Longitude, ArrondiTexte(-2.33, 5));
    EXPECT_EQ(c.Declinaison, ArrondiTexte(-28, 5));
    EXPECT_EQ(c.Inclinaison, ArrondiTexte(90, 5));
    EXPECT_EQ(c.Lieu, "Paris (Observatoire) ");
    EXPECT_EQ(c.Type, " 700 : CID à oeilleton (dit cadran à style droit)");
    EXPECT_EQ(c.Contrainte, t.e.cadran.Catalogue_Cadrans.Position(700));
}

}  // namespace
