#pragma once
// A bench for the entry dialogues: a fresh state with the type catalogue, and
// a script of boxes that checks each box's prompt, title, buttons or proposal
// exactly, in order, and gives its answer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/types_cadrans.h"
#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"

namespace banc_saisie {

// One expected box: a message (buttons, answer code) or an input box
// (proposal, answer text).
struct Boite {
    bool saisie = false;
    std::string prompt;
    std::string titre;
    int boutons = 0;
    std::string proposition;
    int reponse = Reponse::OK;
    std::string texte;
};

inline Boite Msg(std::string prompt, std::string titre = "", int boutons = Boutons::OK, int reponse = Reponse::OK) {
    return {false, std::move(prompt), std::move(titre), boutons, "", reponse, ""};
}
inline Boite OuiNon(std::string prompt, std::string titre, int reponse) {
    return Msg(std::move(prompt), std::move(titre), Boutons::OuiNon, reponse);
}
inline Boite Info(std::string prompt, std::string titre = "") {
    return Msg(std::move(prompt), std::move(titre), Boutons::Information);
}
// A typed text that is not a number the box accepts: the refusal, before
// the box is asked again with the refused text.
inline Boite Refusee(std::string prompt) {
    return Msg(std::move(prompt), TitreSaisieRefusee, Boutons::OK | Boutons::Exclamation);
}
inline Boite Saisie(std::string prompt, std::string titre, std::string proposition, std::string texte) {
    return {true, std::move(prompt), std::move(titre), 0, std::move(proposition), 0, std::move(texte)};
}

struct Banc {
    EtatDeTest t;
    Etat& e = t.e;
    explicit Banc(int type, double phi = 48.83) {
        Typo_Cadran_Noms(e);
        e.cadran.Typca = type;
        e.lieu.Phi = phi;
        e.dimensions.Unite = 0;
    }

    // Scripts the boxes, runs the action and checks every box shown against
    // the script: prompt, title, and buttons or proposal.
    void Jouer(const std::vector<Boite>& boites, const std::function<void()>& action) {
        for (const Boite& b : boites) {
            if (b.saisie) {
                t.dialogues.Saisie(b.prompt, b.texte);
            } else {
                t.dialogues.Message(b.prompt, b.reponse);
            }
        }
        action();
        const auto& journal = t.dialogues.Journal();
        ASSERT_EQ(journal.size(), boites.size());
        for (std::size_t i = 0; i < boites.size(); ++i) {
            const Boite& b = boites[i];
            const auto& j = journal[i];
            EXPECT_EQ(j.saisie, b.saisie) << i;
            EXPECT_EQ(j.prompt, b.prompt) << i;
            EXPECT_EQ(j.titre, b.titre) << i << " " << b.prompt;
            if (b.saisie) {
                EXPECT_EQ(j.defaut, b.proposition) << i << " " << b.prompt;
            } else {
                EXPECT_EQ(j.boutons, b.boutons) << i << " " << b.prompt;
            }
        }
    }

    // Runs the dialogue and expects it to be abandoned with its short message,
    // titled as the question left.
    void Abandon(const std::vector<Boite>& boites, const std::string& titre, const std::function<void(Etat&)>& saisie) {
        Jouer(boites, [&] {
            try {
                saisie(e);
                ADD_FAILURE() << "saisie non abandonnée";
            } catch (const ActionAbandonnee& a) {
                EXPECT_EQ(a.Prompt(), " Saisie des paramètres du cadran abandonnée.");
                EXPECT_EQ(a.Titre(), titre);
            }
        });
    }

    // No box shows a number that is not finite, and no dimension holds one.
    void VerifierFini() const {
        const EtatDimensions& d = e.dimensions;
        for (double v : {d.Va1, d.Va2, d.Va3, d.Va4, d.Va5, d.Va6, d.Unite, d.Unite_Defaut,
                         static_cast<double>(d.Decalage_Y), e.plan.Dg, e.plan.Z}) {
            EXPECT_TRUE(std::isfinite(v)) << e.cadran.Typca;
        }
        for (const auto& j : t.dialogues.Journal()) {
            for (const char* mauvais : {"#INF", "NaN"}) {
                EXPECT_EQ((j.prompt + j.defaut).find(mauvais), std::string::npos) << j.prompt;
            }
        }
    }
};

}  // namespace banc_saisie
