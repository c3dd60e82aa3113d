// Every catalogued type goes through the entry of its parameters, each box
// answered with what it proposes (Yes to the questions): the entry ends,
// through its family's own dialogue, with a usable unit and scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogue/types_cadrans.h"
#include "core/erreurs.h"
#include "dial/saisie_parametres.h"
#include "support/plateforme_scriptee.h"

namespace {

// Takes every proposal and answers Yes; counts the boxes so that a dialogue
// that never ends shows as a failure, not as a hang.
class DialoguesProposition final : public Dialogues {
public:
    std::vector<std::string> prompts;
    int MsgBox(const std::string& prompt, int boutons, const std::string&) override {
        Compter(prompt);
        return (boutons & 7) == Boutons::OuiNon || (boutons & 7) == Boutons::OuiNonAnnuler ? Reponse::Oui
                                                                                           : Reponse::OK;
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string& defaut) override {
        Compter(prompt);
        return defaut;
    }

private:
    void Compter(const std::string& prompt) {
        prompts.push_back(prompt);
        if (prompts.size() > 40) throw ActionAbandonnee("trop de boîtes", 0, "");
    }
};

TEST(SaisieTousTypes, ChaqueTypeCatalogueAboutit) {
    std::vector<int> catalogues;
    {
        EtatDeTest t;
        Typo_Cadran_Noms(t.e);
        for (int type = CatalogueCadrans::Premier; type <= CatalogueCadrans::Dernier; ++type) {
            if (t.e.cadran.Catalogue_Cadrans.Catalogue(type)) catalogues.push_back(type);
        }
    }
    ASSERT_GT(catalogues.size(), 80u);
    for (double z : {90.0, 0.0}) {
        for (int type : catalogues) {
            EtatDeTest t;
            Etat& e = t.e;
            Typo_Cadran_Noms(e);
            const int fami = e.cadran.Catalogue_Cadrans.Famille(type);
            DialoguesProposition dialogues;
            e.Brancher({&dialogues, &t.pressePapiers, &t.imprimante, &t.horloge, &t.systeme});
            e.cadran.Typca = type;
            e.lieu.Phi = 48.83;
            e.lieu.Lg = -2.33;
            e.plan.Dg = 0;
            e.plan.Z = z;
            e.dimensions.Unite = 0;
            try {
                Saisie_Parametres_Repartition(e);
            } catch (const ActionAbandonnee& a) {
                ADD_FAILURE() << type << " abandonné : " << a.Prompt();
                continue;
            }
            for (const auto& p : dialogues.prompts) {
                EXPECT_NE(p, MessageFamilleInconnue) << type;
            }
            const auto& d = e.dimensions;
            if (d.Cas_Impossible == -1) continue;
            EXPECT_EQ(e.cadran.Fami, fami) << type;
            EXPECT_GT(d.Unite, 0) << type;
            EXPECT_TRUE(d.Echelle > 0 && std::isfinite(d.Echelle)) << type;
            for (double v : {d.Va1, d.Va2, d.Va3, d.Va4, d.Va5, d.Va6, e.plan.Dg, e.plan.Z}) {
                EXPECT_TRUE(std::isfinite(v)) << type;
            }
        }
    }
}

}  // namespace
