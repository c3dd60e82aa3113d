// Every catalogued type goes through the entry of its parameters, each box
// answered with what it proposes (Yes to the questions): the entry ends,
// through its family's own dialogue, with a usable unit and scale.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/types_cadrans.h"
#include "core/erreurs.h"
#include "dial/saisie_parametres.h"
#include "support/plateforme_scriptee.h"
#include "support/types_catalogues.h"

namespace {

// Takes every proposal and answers Yes; counts the boxes so that a dialogue
// that never ends shows as a failure, not as a hang. With `premiere`, the
// first time a question is asked it gets that answer instead.
class DialoguesProposition final : public Dialogues {
public:
    explicit DialoguesProposition(std::string premiere = "") : premiere_(std::move(premiere)) {}
    std::vector<std::string> prompts;
    int MsgBox(const std::string& prompt, int boutons, const std::string&) override {
        Compter(prompt);
        return (boutons & 7) == Boutons::OuiNon || (boutons & 7) == Boutons::OuiNonAnnuler ? Reponse::Oui
                                                                                           : Reponse::OK;
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string& defaut) override {
        Compter(prompt);
        if (!premiere_.empty() && dejaVues_.insert(prompt).second) {
            propositions_[prompt] = defaut;
            return premiere_;
        }
        // A refused answer proposed again to mend: the user takes the box's
        // first proposal instead.
        if (!premiere_.empty() && defaut == premiere_) return propositions_[prompt];
        return defaut;
    }

private:
    std::string premiere_;
    std::set<std::string> dejaVues_;
    std::map<std::string, std::string> propositions_;
    void Compter(const std::string& prompt) {
        prompts.push_back(prompt);
        if (prompts.size() > 40) throw ActionAbandonnee("trop de boîtes", 0, "");
    }
};

// Each type's entry (of the given families, all when none are given), every
// question first answered `premiere` (then with its proposal), on a south
// wall and on the ground of Paris.
void ChaqueType(const std::string& premiere, const std::set<int>& familles = {}) {
    const std::vector<int> catalogues = TypesCatalogues();
    ASSERT_GT(catalogues.size(), 80u);
    for (double z : {90.0, 0.0}) {
        for (int type : catalogues) {
            EtatDeTest t;
            Etat& e = t.e;
            Typo_Cadran_Noms(e);
            const int fami = e.cadran.Catalogue_Cadrans.Famille(type);
            if (!familles.empty() && !familles.count(fami)) continue;
            DialoguesProposition dialogues(premiere);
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
                EXPECT_EQ(p.find("#INF"), std::string::npos) << type << p;
                EXPECT_EQ(p.find("NaN"), std::string::npos) << type << p;
            }
            const auto& d = e.dimensions;
            if (d.Cas_Impossible == -1) continue;
            EXPECT_EQ(e.cadran.Fami, fami) << type;
            EXPECT_GT(d.Unite, 0) << type;
            EXPECT_TRUE(d.Echelle > 0 && std::isfinite(d.Echelle)) << type;
            for (double v : {d.Va1, d.Va2, d.Va3, d.Va4, d.Va5, d.Va6, e.plan.Dg, e.plan.Z}) {
                EXPECT_TRUE(std::isfinite(v)) << type << " " << premiere;
            }
        }
    }
}

TEST(SaisieTousTypes, ChaqueTypeCatalogueAboutit) { ChaqueType(""); }

// Huge, tiny, negative and unreadable answers to the dialogues of the
// point-style dials and of families 9 to 15 are clamped, refused or taken,
// but never make a value that is not a number.
TEST(SaisieTousTypes, ReponsesExtremes) {
    for (const char* r : {"1e400", "-1e400", "1e-300", "abc", "0", "-5"}) ChaqueType(r, {2, 9, 10, 11, 12, 13, 15});
}

}  // namespace
