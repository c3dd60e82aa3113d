// A dial is drawn alike whatever the program computed before, and a report
// says the same whatever was drawn before it. In one program: the default
// dial (type 700 at Paris, Dg -28, Z 90, its indication 3030) and the
// horizontal square polar-style dial 250 (3030) drawn fresh; then every
// registered report, table and tool run one after the other, every box
// answered with what it proposes (Yes to the questions), each followed by
// both dials drawn again, whose point files must be the fresh ones. The same
// actions run in a second program without the drawings between them must
// give the same texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/dispatch.h"
#include "app/parametres.h"
#include "banc_tests_procedures.h"
#include "dialogues_proposition.h"
#include "catalogue/tableau_indications.h"
#include "core/erreurs.h"
#include "core/plan_cadran.h"
#include "dial/saisie_parametres.h"
#include "drawing/fichier_xy.h"
#include "graphics/families/banc_style_ponctuel.h"

namespace {

// Where two texts part: the line of each from there.
std::string PremiereDiff(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    std::size_t d = a.rfind('\n', i == 0 ? 0 : i - 1);
    d = d == std::string::npos ? 0 : d + 1;
    return "\n  A: " + a.substr(d, 160) + "\n  B: " + b.substr(d, 160);
}

// The actions that page 3's confirmation runs.
bool DePage3(const std::string& nom) {
    if (nom == "Orthodromie_Deux_Lieux" || nom == "Table_Orientation") return true;
    for (int code = 0; code <= 30; ++code)
        if (LigneDuCode(code)->procedure == nom) return true;
    return false;
}

// The program: the drawing bench with every family and the parameters file,
// page 3's instant and place, and every registered computing action.
struct Programme : banc_style::Banc {
    banc_tp::RepertoireCourant rep{dossier.Chemin()};
    TableActions actions;
    DialoguesProposition d;
    // The set-up of each dial, as its entry left it.
    std::map<int, Parametres22> cadrans;

    Programme() {
        EnregistrerGraphismes(e);
        e.dimensions.liens.Parametres_Ecrire = Parametres_Ecrire;
        EnregistrerActionsCalcul(actions);
        e.textes.liens.ZoneRapport = [](const std::string&) {};
        banc_tp::PreparerCommePage3(e, {2026, 6, 21, 10});
        e.reglages.DossierFichiers = dossier.Donnees().string();
        e.ui = &d;
        // The default dial: the set-up of a first start.
        cadrans[700] = ParametresParDefaut();
        // The square dial on a horizontal plane at Paris, its side as proposed.
        Cadran(250, 48.83, 0, 0);
        Saisie_Parametres_Repartition(e);
        cadrans[250] = ParametresDepuisEtat(e);
        Parametres_Ecrire(e);
    }
    ~Programme() { e.ui = &t.dialogues; }

    // The point file of the dial `type` drawn alone with its indication 3030;
    // the set-up in force is put back after it, as the user would take it
    // again (the drawing is no set-up of the reports).
    std::string Dessin(int type) {
        const Parametres22 avant = ParametresDepuisEtat(e);
        const TablesIndications table = e.cadran.Catalogue_Indications;
        const int fami = e.cadran.Fami, indication = e.cadran.Numéro_Indication;
        Reglage(cadrans.at(type));
        EcrireTout(Fichier(), "");
        e.graphismes.EnteteEcrit = 0;
        e.graphismes.ContourTrace = 0;
        Dessiner(3030);
        Reglage(avant);
        e.cadran.Catalogue_Indications = table;
        e.cadran.Fami = fami;
        e.cadran.Numéro_Indication = indication;
        return Contenu();
    }
    void Reglage(const Parametres22& p) {
        ParametresVersEtat(p, e);
        Coordonnées_CHE(e);
        Tableau(e);
    }

    // The text of an action run by its road: page 3 commits its instant and
    // place before the actions of its requests; page 1 runs the others as
    // they find the state.
    std::string Rapport(const std::string& nom) {
        if (DePage3(nom)) banc_tp::PreparerCommePage3(e, {2026, 6, 21, 10});
        e.rapport.TexteRapport.clear();
        d.boites = 0;
        actions.Executer(e, nom);
        return e.rapport.TexteRapport;
    }
};

TEST(DessinsEtRapports, AucunEtatLaisseNePasseDeLUnALAutre) {
    Programme avec;
    const std::string frais700 = avec.Dessin(700), frais250 = avec.Dessin(250);
    ASSERT_GT(banc_style::Records(frais700).size(), 150u);
    ASSERT_GT(banc_style::Records(frais250).size(), 150u);

    // The same actions, no dial drawn between them.
    Programme sans;
    const std::vector<std::string> noms = avec.actions.Noms();
    ASSERT_GT(noms.size(), 40u);
    std::size_t rapports = 0;  // the actions that wrote a text
    for (const std::string& nom : noms) {
        SCOPED_TRACE(nom);
        const std::string texte = avec.Rapport(nom);
        rapports += texte.size() > 200;
        const std::string d7 = avec.Dessin(700), d2 = avec.Dessin(250);
        EXPECT_TRUE(d7 == frais700) << "cadran 700 après " << nom << PremiereDiff(d7, frais700);
        EXPECT_TRUE(d2 == frais250) << "cadran 250 après " << nom << PremiereDiff(d2, frais250);
        const std::string ts = sans.Rapport(nom);
        EXPECT_TRUE(ts == texte) << "texte de " << nom << " après un dessin" << PremiereDiff(texte, ts);
    }
    EXPECT_GT(rapports, 30u);
}

}  // namespace
