// The frame of the four demonstration dials: the explanation box, the fixed
// set-up imposed and saved before any point, the catalogue entries, the end
// (flush, status texts, page 8's scale box); the options of pages 6 and 7 and
// of the Sun in force; the data folder lost before the flush.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "banc_demonstrations.h"
#include "core/nombres.h"

using namespace banc_demo;

namespace {

struct Demonstration {
    const char* nom;
    std::function<void(Etat&)> lancer;
    std::vector<std::string> explication;
    int Typca, famille;
    std::string nomVulgaire;
    double Dg, Z;
    std::string Nom_Unite;
    double Unite;
    float Decalage_Y;
    double Va1;
    std::optional<std::string> denomination;  // the type's description, when replaced
};

const std::vector<Demonstration>& Demonstrations() {
    static const std::vector<Demonstration> d = {
        {"Oeilleton", Cadran_Oeilleton_700_Huit_UT, ExplicationOeilleton(), 700, 2, "Oeilleton", -45, 90,
         "Côté  du cadran.", 50, 27, 0, std::nullopt},
        {"Carré", Cadran_Carré_250, ExplicationCarre(), 250, 1, "Carré'", -45, 90, "Côté du carré.", 50, 27, 0,
         std::nullopt},
        {"Analemmatique", Cadran_Analemmatique_900, ExplicationAnalemmatique(), 900, 4, "Analemmatique'", 0, 0,
         " Demi-grand axe de l'ellipse.", 50, -15, 0,
         "Analemmatique simple, plan, style mobile vertical,  heure par des points placés sur une ellipse, "
         "horizontal. (décrit pour la première fois en 1644)"},
        // The user's declination stays in the set-up.
        {"Berger", Cadran_De_Berger_2050, ExplicationBerger(), 2050, 9, "Berger de poche ", -28, 90,
         " Style droit sur le cadran.", 15, 50, 56,
         "Berger : portatif. Epure par table de hauteur. Probablement vestige de cadrans très anciens. "},
    };
    return d;
}

// One run in a fresh bench, `avant` applied first; the point file's text.
std::string Lancer(const Demonstration& d, const std::function<void(Etat&)>& avant = {}) {
    Banc b;
    if (avant) avant(b.e);
    b.Explication(d.explication);
    d.lancer(b.e);
    return b.Fichier();
}

bool Finis(const std::vector<PointXY>& r) {
    for (const PointXY& p : r)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

}  // namespace

// Each demonstration explains itself, imposes its row of the fixed set-ups
// and saves it before computing any point, writes its catalogue entries,
// and leaves that set-up in force with the statuses empty and " 100" in
// page 8's scale box; the point file holds its records only, the same on a
// second run into an erased file.
TEST(Demonstrations, CadreCommun) {
    for (const Demonstration& d : Demonstrations()) {
        SCOPED_TRACE(d.nom);
        Banc b;
        b.e.dimensions.Decalage_X = 4;
        const std::string autreDescription = b.e.cadran.Catalogue_Cadrans.Denomination(1000);
        const std::string description = b.e.cadran.Catalogue_Cadrans.Denomination(d.Typca);
        b.Explication(d.explication);
        d.lancer(b.e);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.t.dialogues.Journal().size(), 1u);  // the explanation only
        EXPECT_EQ(b.t.dialogues.Journal().at(0).titre, "Documenter le programmeur");
        EXPECT_EQ(b.t.dialogues.Journal().at(0).boutons, Boutons::OK | Boutons::Information);
        EXPECT_EQ(b.e.rapport.TexteRapport, Banc::Texte(d.explication));

        ASSERT_EQ(b.sauvegardes.size(), 1u);
        const Sauvegarde& s = b.sauvegardes[0];
        EXPECT_TRUE(s.tamponsVides);
        EXPECT_EQ(s.Typca, d.Typca);
        EXPECT_EQ(s.Lieu, "Ussel (Corrèze)");
        EXPECT_EQ(s.Phi, 45.5);
        EXPECT_EQ(s.Lg, -2.3);
        EXPECT_EQ(s.Dg, d.Dg);
        EXPECT_EQ(s.Z, d.Z);
        EXPECT_EQ(s.Nom_Unite, d.Nom_Unite);
        EXPECT_EQ(s.Unite, d.Unite);
        EXPECT_EQ(s.Unite_Defaut, d.Unite);
        EXPECT_EQ(s.Echelle, 100);
        EXPECT_EQ(s.Decalage_Y, d.Decalage_Y);
        EXPECT_EQ(s.Va1, d.Va1);
        EXPECT_EQ(s.autresVa, 0);

        // In force afterwards, as saved.
        const Etat& e = b.e;
        EXPECT_EQ(e.cadran.Typca, d.Typca);
        EXPECT_EQ(e.lieu.Lieu, s.Lieu);
        EXPECT_EQ(e.lieu.Phi, 45.5);
        EXPECT_EQ(e.plan.Dg, d.Dg);
        EXPECT_EQ(e.plan.Z, d.Z);
        EXPECT_EQ(e.dimensions.Unite, d.Unite);
        EXPECT_EQ(e.dimensions.Echelle, 100);
        EXPECT_EQ(e.dimensions.Decalage_Y, d.Decalage_Y);
        EXPECT_EQ(e.dimensions.Decalage_X, 4);
        EXPECT_EQ(e.dimensions.Va1, d.Va1);
        EXPECT_EQ(e.dimensions.Va2, 0);
        EXPECT_TRUE(e.point.EtatPoint.empty());
        EXPECT_TRUE(e.point.EtatJour.empty());
        EXPECT_EQ(b.echelles, std::vector<std::string>{" 100"});

        const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
        EXPECT_EQ(c.Famille(d.Typca), d.famille);
        EXPECT_EQ(c.NomVulgaire(d.Typca), d.nomVulgaire);
        EXPECT_EQ(c.Denomination(d.Typca), d.denomination.value_or(description));
        EXPECT_EQ(c.Denomination(1000), autreDescription);

        // Nothing but the run's records: no header, no origin cross.
        const std::string premier = b.Fichier();
        ASSERT_FALSE(Records(premier).empty());
        EXPECT_EQ(premier.substr(0, 2), "\r\n");
        EXPECT_TRUE(Finis(Records(premier)));
        EXPECT_TRUE(e.graphismes.BufXY1.empty() && e.graphismes.BufXY2.empty() && e.graphismes.BufXY3.empty());
        std::filesystem::remove(Fichier_XY(b.e));
        b.Explication(d.explication);
        d.lancer(b.e);
        EXPECT_EQ(b.Fichier(), premier);
    }
}

// The options in force: page 7's mirrors reach the shepherd's cylinder
// through the shadow-point procedure and leave the others as they are;
// page 6's one-shot colour paints every record; the refraction lifts the
// cylinder's Sun only; the hour lines drawn through the night give its
// midnight curve. Every coordinate stays a number.
TEST(Demonstrations, OptionsEnVigueur) {
    const std::vector<Demonstration>& d = Demonstrations();
    std::vector<std::vector<PointXY>> base;
    std::vector<std::string> textes;
    for (const Demonstration& x : d) {
        textes.push_back(Lancer(x));
        base.push_back(Records(textes.back()));
    }

    for (std::size_t i = 0; i < d.size(); ++i) {
        SCOPED_TRACE(d[i].nom);
        const bool berger = d[i].Typca == 2050;

        const std::vector<PointXY> miroir = Records(Lancer(d[i], [](Etat& e) {
            e.dessin.InverserX = -1;
            e.dessin.InverserY = -1;
        }));
        ASSERT_EQ(miroir.size(), base[i].size());
        for (std::size_t k = 0; k < miroir.size(); ++k) {
            EXPECT_EQ(miroir[k].x, berger ? -base[i][k].x : base[i][k].x) << k;
            EXPECT_EQ(miroir[k].y, berger ? -base[i][k].y : base[i][k].y) << k;
        }

        const std::vector<PointXY> rouge = Records(Lancer(d[i], [](Etat& e) { e.cadran.lignes.ToutRouge = -1; }));
        ASSERT_EQ(rouge.size(), base[i].size());
        for (std::size_t k = 0; k < rouge.size(); ++k) {
            EXPECT_EQ(rouge[k].Couleur, 12) << k;
            EXPECT_EQ(rouge[k].x, base[i][k].x) << k;
        }

        const std::string refraction = Lancer(d[i], [](Etat& e) { e.noyau.AvecRefraction = -1; });
        EXPECT_TRUE(Finis(Records(refraction)));
        if (berger) {
            const std::vector<PointXY> midi =
                Commencant(Records(refraction), std::string(" Sinusoïde  H Vr.  ") + "  H. :    12h  0m ");
            ASSERT_FALSE(midi.empty());
            // Noon of the summer solstice, lifted by the refraction (arc
            // minutes for the apparent height, solved by iteration).
            const double h = 90 - 45.5 + 23.44;
            double r = 0;
            for (int k = 0; k < 4; ++k) r = 1 / std::tan(g3::Rad(h + r + 7.31 / (h + r + 4.41))) / 60;
            EXPECT_NEAR(midi.back().y, -15 * std::tan(g3::Rad(h + r)), 0.006);
            EXPECT_LT(midi.back().y, -37.01);
        } else {
            EXPECT_EQ(refraction, textes[i]);
        }

        const std::string nuit = Lancer(d[i], [](Etat& e) { e.noyau.HeuresAllongeesNuit = -1; });
        EXPECT_TRUE(Finis(Records(nuit)));
        if (berger) {
            const std::vector<PointXY> minuit =
                Commencant(Records(nuit), std::string(" Sinusoïde  H Vr.  ") + "  H. :    0h  0m ");
            ASSERT_EQ(minuit.size(), 181u);
            for (const PointXY& p : minuit) EXPECT_EQ(p.Couleur, 0);
        } else {
            EXPECT_EQ(nuit, textes[i]);
        }
    }
}

// The data folder removed before the flush: the point file's message, no
// file made, the records kept for a later flush; the end goes on.
TEST(Demonstrations, DossierDisparuAvantLEcriture) {
    for (const Demonstration& d : Demonstrations()) {
        SCOPED_TRACE(d.nom);
        Banc b;
        const std::filesystem::path dossier = b.dossier.Donnees();
        b.e.textes.liens.Parametres_Ecrire = [&](Etat&) { std::filesystem::remove_all(dossier); };
        b.Explication(d.explication);
        b.t.dialogues.Message(MessageEcritureXYImpossible + CrLf + Fichier_XY(b.e).string());
        d.lancer(b.e);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_FALSE(std::filesystem::exists(dossier));
        EXPECT_FALSE(b.e.graphismes.BufXY3.empty());
        EXPECT_TRUE(Finis(Records(b.e.graphismes.BufXY3.texte)));
        EXPECT_EQ(b.echelles, std::vector<std::string>{" 100"});
    }
}

// Without a link to the parameters file (a bench, a build without it) the
// demonstration still draws.
TEST(Demonstrations, SansFichierDesParametres) {
    Banc b;
    b.e.textes.liens.Parametres_Ecrire = nullptr;
    b.Explication(ExplicationCarre());
    Cadran_Carré_250(b.e);
    EXPECT_FALSE(b.Records().empty());
    EXPECT_EQ(b.e.cadran.Typca, 250);
}
