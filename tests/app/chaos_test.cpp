// A run of hostile answers: every catalogued dial type goes through its
// parameter entry and the graphism driver for the indications it offers, and
// every registered computing action runs, each box answered by a seeded draw
// over empty texts, Cancel, letters, overflowing numbers, zero, negatives,
// 90 and just over, a very long text, and texts with commas, quotes and line
// breaks. Nothing may crash nor ask without end (the dialogue gives up after
// a bound of boxes); the point file holds only finite numbers, no box shows a
// number that is not one, the parameters file always reads back and the
// place file is left alone.
//
// The short slice below runs at every test run with a fixed seed. A longer
// one: UMBRAFEX_CHAOS_GRAINE=<seed> UMBRAFEX_CHAOS_TOURS=<rounds>, each round
// running every indication of every type and every action three times.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/dispatch.h"
#include "app/mes_lieux.h"
#include "app/parametres.h"
#include "banc_entree.h"
#include "banc_tests_procedures.h"
#include "core/erreurs.h"
#include "dial/saisie_parametres.h"
#include "graphics/families/banc_style_ponctuel.h"
#include "support/dialogues_chaos.h"
#include "support/types_catalogues.h"

namespace {

using chaos::DialoguesChaos;

constexpr int kBorne = 400;
using banc_entree::kLieux;

struct BancChaos : banc_entree::Banc {
    // What every run must leave: the parameters file reads back, the set-up
    // in memory could be saved, the place file is as it was, no box showed a
    // number that is not one, and the bound was not reached.
    void Verifier(const DialoguesChaos& d, const std::string& cas) {
        EXPECT_FALSE(d.borneAtteinte) << cas << " : plus de " << kBorne << " boîtes" << d.Derniers();
        for (const auto& p : d.nonNombres) ADD_FAILURE() << cas << " : " << p;
        EXPECT_TRUE(LireParametres(LireTout(Fichier_Parametres(e))).has_value()) << cas;
        EXPECT_TRUE(ParametresFinis(ParametresDepuisEtat(e))) << cas;
        EXPECT_EQ(LireTout(Fichier_Mes_Lieux(e)), kLieux) << cas;
        EXPECT_TRUE(banc_style::SansNonNombre(Contenu())) << cas;
    }
};

// The indications the current type offers.
std::vector<int> Indications(const Etat& e) {
    std::vector<int> r;
    for (int n = 3000; n <= 4900; ++n)
        if (e.cadran.Catalogue_Indications.Graphisme(n) != 0) r.push_back(n);
    return r;
}

// One type: its entry, then the indications chosen (all, or `parType` drawn).
void UnType(int type, std::mt19937& g, int parType) {
    BancChaos b;
    Etat& e = b.e;
    const std::string cas0 = "type " + std::to_string(type);
    {
        DialoguesChaos d(g, kBorne);
        e.ui = &d;
        // (Type 2090 has no row in the table of indications: the table says so.)
        b.Cadran(type, 48.83, 0, 90);
        try {
            Saisie_Parametres_Repartition(e);
        } catch (const ActionAbandonnee&) {
        }
        b.Verifier(d, cas0 + " saisie");
        // The entry may move to a neighbour type; it stays a catalogued one.
        EXPECT_TRUE(e.cadran.Catalogue_Cadrans.Catalogue(e.cadran.Typca)) << cas0 << " -> " << e.cadran.Typca;
        Tableau(e);
        e.ui = &b.t.dialogues;
    }
    std::vector<int> ns = Indications(e);
    if (parType > 0 && static_cast<int>(ns.size()) > parType) {
        std::shuffle(ns.begin(), ns.end(), g);
        ns.resize(parType);
    }
    for (int n : ns) {
        DialoguesChaos d(g, kBorne);
        e.ui = &d;
        EcrireTout(b.Fichier(), "");
        e.graphismes.EnteteEcrit = 0;
        e.graphismes.ContourTrace = 0;
        try {
            b.Dessiner(n);
        } catch (const ActionAbandonnee&) {
        }
        b.Verifier(d, cas0 + " indication " + std::to_string(n));
    }
    e.ui = &b.t.dialogues;
}

void Actions(std::mt19937& g, int fois) {
    TableActions table;
    EnregistrerActionsCalcul(table);
    const std::vector<std::string> noms = table.Noms();
    ASSERT_FALSE(noms.empty());
    for (int k = 0; k < fois; ++k) {
        for (const std::string& nom : noms) {
            BancChaos b;
            Etat& e = b.e;
            banc_tp::RepertoireCourant rep(b.dossier.Chemin());
            banc_tp::PreparerCommePage3(e, {1992, 10, 13, 10});
            e.reglages.DossierFichiers = b.dossier.Donnees().string();
            e.textes.liens.ZoneRapport = [](const std::string&) {};
            DialoguesChaos d(g, kBorne);
            e.ui = &d;
            try {
                table.Executer(e, nom);
            } catch (const ActionAbandonnee&) {
            }
            b.Verifier(d, nom);
            e.ui = &b.t.dialogues;
        }
    }
}

}  // namespace

TEST(Chaos, TypesIndicationsEtActions) {
    const chaos::Reglage r = chaos::LireReglage();
    std::printf("  graine %u, tours %d\n", r.graine, r.tours);
    const std::vector<int> types = TypesCatalogues();
    ASSERT_GT(types.size(), 80u);
    std::mt19937 g(r.graine);
    if (r.tours == 0) {
        for (int type : types) UnType(type, g, 2);
        Actions(g, 1);
        return;
    }
    for (int t = 0; t < r.tours; ++t) {
        for (int type : types) UnType(type, g, 0);
        Actions(g, 3);
    }
}

TEST(Chaos, NonNombreReconnu) {
    // What the chaos runs take for a number that is not one, in a box or a
    // file: the program's own forms and a library's, as words of their own.
    const std::pair<const char*, bool> cas[] = {
        {" NaN", true},
        {"-1.#INF", true},
        {" 1.#INF", true},
        {"x = inf", true},
        {"-inf mm", true},
        {"(nan)", true},
        {"Infinity,2", true},
        {"12,-INF\r\n", true},
        {" 1.79769313486232E+308", false},
        {"information", false},
        {"infini", false},
        {"Inférieur", false},
        {"nanomètre", false},
        {"Sinfonia", false},
        {"", false},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(chaos::MontreUnNonNombre(texte), attendu) << texte;
}
