// The classification report: its sections, the types of each family, the
// indications listed for the current type and the legends at its end.
#include <gtest/gtest.h>

#include <regex>

#include "catalogue/classification.h"
#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"

namespace {

// The lines of the report: the texts between the line ends " \r\n ".
std::vector<std::string> Lignes(const std::string& texte) {
    // The part after the last separator is always pushed. A report ending in CrLf therefore yields
    // a final empty line, and an empty text yields one empty line.
    std::vector<std::string> l;
    std::size_t debut = 0;
    for (;;) {
        const auto p = texte.find(CrLf, debut);
        if (p == std::string::npos) {
            l.push_back(texte.substr(debut));
            return l;
        }
        l.push_back(texte.substr(debut, p - debut));
        debut = p + CrLf.size();
    }
}

// Exact match only, first occurrence. A miss records a non-fatal failure and returns l.size() as a
// one-past-the-end marker, so some tests call it only for that failure check.
std::size_t Indice(const std::vector<std::string>& l, const std::string& ligne) {
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (l[i] == ligne) return i;
    }
    ADD_FAILURE() << "ligne absente : [" << ligne << "]";
    return l.size();
}

struct Classification : ::testing::Test {
    EtatDeTest t;
    // Names are loaded before Tableau, and Tableau runs after Typca is set, because Tableau builds
    // the indication table for the current type. Z = 90 selects the class-2 wording checked below,
    // and Z = 0 selects another.
    void SetUp() override {
        Typo_Cadran_Noms(t.e);
        Typo_Indication_Nom(t.e);
        t.e.plan.Z = 90;
        t.e.cadran.Typca = 700;
        Tableau(t.e);
    }
    std::string Rapport() {
        // The report must start with `debut`, so this seeded text proves that
        // Systeme_Classification replaces TexteRapport rather than appending to it.
        t.e.rapport.TexteRapport = "ancien texte";
        Systeme_Classification(t.e);
        return t.e.rapport.TexteRapport;
    }
};

TEST_F(Classification, DebutClassesEtFamilles) {
    const std::string r = Rapport();
    const std::string debut = CrLf + "\t Système de classification utilisé pour Umbrafex." + CrLf + CrLf +
                              "\t Les classes " + CrLf + CrLf +
                              " Critères  de classification  : la forme géométrique et la face concave ou convexe "
                              "du volume (ordre)." + CrLf;
    ASSERT_EQ(r.substr(0, debut.size()), debut);
    const auto l = Lignes(r);
    // Classes 1 to 13 sit at c1 to c1+12. After them come a blank line and the families heading at
    // c1+14. The family criteria are at c1+16 and c1+17, and family 1 is at c1+22, so the 16
    // family lines fill f1 to f1+15.
    const std::size_t c1 = Indice(l, "    1    Ligne droite ou courbe, graduée en heure.");
    EXPECT_EQ(l[c1 - 1], "");
    EXPECT_EQ(l[c1 + 1], "    2    Plan, graphismes sur la face définie par la déclinaison gnomonique. ");
    EXPECT_EQ(l[c1 + 12], "    13   Cadrans  primitifs");
    EXPECT_EQ(l[c1 + 13], "");
    EXPECT_EQ(l[c1 + 14], "\t Les familles de cadrans. ");
    EXPECT_EQ(l[c1 + 15], "");
    EXPECT_EQ(l[c1 + 16], " Critères  de classification : la forme du dispositif de capture des coordonnées "
                          "cosmographiques du Soleil et.");
    EXPECT_EQ(l[c1 + 17], " des formes géométriques des graphismes procurant le temps vrai (angle horaires) ");
    EXPECT_EQ(l[c1 + 21], "");
    const std::size_t f1 = c1 + 22;
    EXPECT_EQ(l[f1], "    Famille n°1. A styles polaires, l'ombre du style couvre les lignes de temps vrai. ");
    EXPECT_EQ(l[f1 + 15], "    Famille n°16.Cadrans partiellement erronés, totalement erronés, inconnus,  et absurdes.");
    EXPECT_EQ(l[f1 + 16], "");
    EXPECT_EQ(l[f1 + 17], "\t Les types de cadrans.");
    EXPECT_EQ(l[f1 + 18], "");
    EXPECT_EQ(l[f1 + 19], " Critères  de classification : Un même algorithme  de transformation  des coordonnées "
                          "cosmographiques du Soleil.");
    EXPECT_EQ(l[f1 + 20], " en coordonnées xy de point de ligne de graphisme procurant une indication. ");
}

TEST_F(Classification, Classe2SelonLInclinaison) {
    t.e.plan.Z = 0;
    const auto l = Lignes(Rapport());
    Indice(l, "    2    Plan, graphismes sur la face vers ciel. ");
}

TEST_F(Classification, TypesParFamille) {
    const auto l = Lignes(Rapport());
    // A type line has four spaces, its number, three spaces, its name, then "  : " and a tab
    // before the description. Family headings begin with a tab, so they never match this pattern.
    const std::regex type(R"(^    \d+   .*  : \t.+$)");
    int types = 0;
    std::vector<int> familleDe(3000, 0);
    int famille = 0;
    for (const auto& x : l) {
        // Each type is credited to the last heading seen. std::stoi stops at the dot, so "14.
        // Alignements…" gives 14. Types listed before any heading keep family 0.
        if (x.rfind("\t    Famille n°", 0) == 0) famille = std::stoi(x.substr(std::string("\t    Famille n°").size()));
        if (!std::regex_match(x, type)) continue;
        ++types;
        // Skips the four leading spaces. std::stoi stops at the spaces after the number, so "
        // 700   CID…" gives 700.
        const int n = std::stoi(x.substr(4));
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3000);
        familleDe[static_cast<std::size_t>(n)] = famille;
    }
    EXPECT_EQ(types, 78);
    EXPECT_EQ(familleDe[1910], 2);
    EXPECT_EQ(familleDe[1800], 1);
    EXPECT_EQ(familleDe[2510], 15);
    // Zero here means these numbers were never matched as type lines under a family heading.
    for (int n : {960, 1620, 1915, 1930, 2170}) EXPECT_EQ(familleDe[static_cast<std::size_t>(n)], 0) << n;
    Indice(l, "    700   CID à oeilleton (dit cadran à style droit)  : \tIncliné et déclinant. A style ponctuel,  "
              "bille, oeilleton, disque porté par un style droit, T.M. par des HUIT.) ");
    // Families 14 and 16 give their headings alone.
    const std::size_t f14 = Indice(l, "\t    Famille n°14. Alignements de styles sur un plan horizontal, selon les "
                                      "amplitudes du Soleil aux levers et couchers. ");
    // Family 14's heading is followed by a blank line and then family 15's heading, so no types
    // are listed under it.
    EXPECT_EQ(l[f14 + 1], "");
    EXPECT_EQ(l[f14 + 2].rfind("\t    Famille n°15", 0), 0u);
    const std::size_t f16 = Indice(l, "\t    Famille n°16.Cadrans partiellement erronés, totalement erronés, "
                                      "inconnus,  et absurdes.");
    EXPECT_EQ(l[f16 + 1], "");
    EXPECT_EQ(l[f16 + 2], "\t Les types d'indications figurant sur les cadrans. ");
}

TEST_F(Classification, IndicationsEtLegendes) {
    const auto l = Lignes(Rapport());
    const std::size_t voici = Indice(l, " Voici la liste des indications ou autres tracés faisant l'objet de "
                                        "graphismes dans Umbrafex pour un CID  : ");
    EXPECT_EQ(l[voici + 1], "");
    // One line per indication with a graphism, in number order.
    const std::regex indication(R"(^ .+\. N° :  (\d+)$)");
    std::size_t i = voici + 2;
    int precedent = 0;
    const TablesIndications& ind = t.e.cadran.Catalogue_Indications;
    // The loop stops at the first line that does not match. Each indication must carry a nonzero
    // graphism for type 700 and appear in strictly increasing order. Its text must also be the
    // catalogue name with TexteNombre's rendering of the number.
    for (std::smatch m; std::regex_match(l[i], m, indication); ++i) {
        const int n = std::stoi(m[1].str());
        EXPECT_GT(n, precedent);
        EXPECT_NE(ind.Graphisme(n), 0) << n;
        EXPECT_EQ(l[i], " " + ind.Nom(n) + ". N° : " + TexteNombre(n));
        precedent = n;
    }
    // At least one indication must be listed, and a blank line must end the list.
    EXPECT_GT(i, voici + 2);
    EXPECT_EQ(l[i], "");
    EXPECT_EQ(l[i + 1], "Abréviations utilisées dans la classification :");
    EXPECT_EQ(l[i + 2], "");
    const std::vector<std::string> legendes = {
        " De : déclinaison du Soleil.",
        " Ah ou H : angle horaire.",
        " Lv : longitude écliptique vraie du Soleil.",
        " Az : azimut, origine SUD.",
        " Ha ou h : Angle hauteur au dessus de l'horizon.",
        " GKS : hauteur su cadran.",
        " YGK : azimut sur cadran.",
        " YCK : angle PGPD / ombre du style polaire.",
        " DG : déclinaison gnomonique azimut de la normale de son plan. ",
        " Z : inclinaison du cadran, distance zénithale de la normale de son plan.",
        " Phi : latitude géographique.",
        "PGPD : Plus grande pente descendante.",
        "C  centre du cadran, intersection style polaire /cadran",
        ".  S : œilleton, style ponctuel, bille sur un style polaire, dans l'espace.",
        ".  S : œilleton, considéré dans le triangle sous-stylaire rabattu sur le cadran.",
        ". S  somment des  styles droit et polaire.",
        ". O  œilleton rabattu sur la PGPD, segment HS = segment HO, angle HOD = Dg",
        ".  F  œilleton considéré dans le triangle méridien rabattu, méridienne prise pour charnière, angle Phi.",
        "G  pied du segment de droite  cadran / œilleton.",
        "H  Point d'intersection de la ligne horizon et de la PGPD. Angle GSH = Z ",
        "D : point de contact d'une droite OD  horizontale partant de l'œilleton et du cadran.",
        "N : nadir, point de contact d'une droite ON verticale partant de l'œilleton et du cadran.",
        "Z : zénith, point de contact d'une droite OZ verticale partant de l'œilleton et du cadran.",
        "V point de rotation bas du triangle méridien.",
        "M : point \" midi \"  angle horaire zéro, déclinaison zéro",
        "E : intersection des lignes sous-stylaire et équatoriale, angle droit.",
        "Q : centre du cadran équatorial auxiliaire rabattu sur le cadran.",
        "K : point image du Soleil, ombre de l'œilleton.",
        "Segment CG et son prolongement : ligne sous-stylaire.",
        "Segment CS et son prolongement : style polaire.",
        "Segment CS style droit, droit dans le sens \" debout comme un homme \" ",
    };
    // Of the 31 legends, the first 11 come before the extra " Lg" line and the drawing heading.
    // The other 20 follow, so j ends at i+38 and the report has i+42 lines.
    std::size_t j = i + 3;
    for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(l[j + k], legendes[k]) << k;
    j += 11;
    EXPECT_EQ(l[j], " Lg longitude géographique ");
    EXPECT_EQ(l[j + 1], "");
    EXPECT_EQ(l[j + 2], "Sur l'épure, dénomination des points ou segments   :");
    EXPECT_EQ(l[j + 3], "");
    j += 4;
    for (std::size_t k = 11; k < legendes.size(); ++k) EXPECT_EQ(l[j + k - 11], legendes[k]) << k;
    j += legendes.size() - 11;
    EXPECT_EQ(l[j], "Segment CM et son prolongement : méridienne du cadran.");
    EXPECT_EQ(l[j + 1], "");
    EXPECT_EQ(l[j + 2], "\t FIN ");
    EXPECT_EQ(l[j + 3], "");
    // The final empty entry comes from the CrLf after "FIN ", and the size check proves that
    // nothing follows it.
    EXPECT_EQ(l.size(), j + 4);
}

TEST_F(Classification, DeuxRapportsIdentiquesEtTableReconstruite) {
    // Two reports in a row must be identical, so a report does not depend on what an earlier one
    // left behind.
    const std::string premier = Rapport();
    EXPECT_EQ(Rapport(), premier);
    Tableau(t.e);
    const auto graphismes = t.e.cadran.Catalogue_Indications.Graphisme_Indication;
    const auto noms = t.e.cadran.Catalogue_Indications.Nom_Indication;
    // A report run between two Tableau calls must not change what the second Tableau rebuilds.
    Rapport();
    Tableau(t.e);
    EXPECT_EQ(t.e.cadran.Catalogue_Indications.Graphisme_Indication, graphismes);
    EXPECT_EQ(t.e.cadran.Catalogue_Indications.Nom_Indication, noms);
}

// For a type outside the point-style dials, the report lists the common set
// with the type's own indications; the per-type table stays as Tableau makes
// it (the common graphisms added there would change the next drawings of the
// type, a name emptied there its next list).
TEST_F(Classification, LesIndicationsCommunesSontListeesSansResterALaTable) {
    t.e.cadran.Typca = 900;
    Tableau(t.e);
    // A full copy of the table as Tableau made it, compared after the report with operator==.
    const TablesIndications faite = t.e.cadran.Catalogue_Indications;
    const int communes[] = {3030, 3070, 3100, 3110, 3160, 3180, 3190, 3250, 3260, 3270, 3280, 3290, 3300,
                            3490, 3500, 3510, 3520, 3530, 3550, 3560, 3570, 3600, 3710, 3900, 3960, 3970};
    std::vector<int> absentes;
    for (int n : communes) {
        if (t.e.cadran.Catalogue_Indications.Graphisme(n) == 0) absentes.push_back(n);
    }
    // Without an indication that type 900 lacks, the checks below would prove nothing, so the test
    // stops here.
    ASSERT_FALSE(absentes.empty()) << "le type 900 offre déjà toutes les indications communes";
    const std::string nom = t.e.cadran.Catalogue_Indications.Nom(absentes.front());
    ASSERT_FALSE(nom.empty());
    const std::string r = Rapport();
    EXPECT_NE(r.find(" " + nom + ". N° : " + TexteNombre(absentes.front()) + CrLf), std::string::npos);
    // The report listed the missing common indication by name and number, yet each one still reads
    // 0 in the table.
    for (int n : absentes) EXPECT_EQ(t.e.cadran.Catalogue_Indications.Graphisme(n), 0) << n;
    EXPECT_TRUE(t.e.cadran.Catalogue_Indications == faite);
}

}  // namespace
