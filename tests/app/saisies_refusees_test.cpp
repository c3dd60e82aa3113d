// Texts that are not numbers, typed into the boxes of the whole program: the
// parameter entry of every catalogued dial type and every registered
// computing action, each box that proposes a number answered in turn with
// each refused text (the other boxes with their proposal). A refused text is
// said in French, nothing computed from it reaches the set-up saved in the
// parameters file nor a report, and no box shows the arcsine guard's
// technical message, which is for programming faults only.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/dispatch.h"
#include "app/mes_lieux.h"
#include "app/parametres.h"
#include "banc_entree.h"
#include "banc_tests_procedures.h"
#include "core/erreurs.h"
#include "core/saisie_nombres.h"
#include "dial/nombres_champs.h"
#include "dial/saisie_parametres.h"
#include "graphics/families/banc_style_ponctuel.h"
#include "support/textes_sondes.h"
#include "support/types_catalogues.h"

namespace {

// Not numbers, or numbers no box accepts.
const std::vector<std::string> kRefuses = {"abc", "12.5.3", "1e400", "20x6", "-", ""};

constexpr int kBorne = 300;

// Every input box answered with the first proposal its question showed,
// except the `cible`-th box proposing a number, answered with `texte`; every
// message box with the first of its buttons that goes on (OK, Yes, Retry).
// Each input box must have said what it takes just before it is asked; what
// the numbered boxes declared is kept in their order.
class DialoguesSonde final : public Dialogues {
public:
    int cible = -1;
    std::string texte;
    int numeriques = 0;
    int refus = 0;
    int boites = 0;
    bool borneAtteinte = false;
    std::vector<std::string> gardes;  // boxes showing the arcsine guard
    std::vector<std::string> refusVus;  // the refusals shown
    std::string cibleVue;             // the question answered with `texte`
    std::vector<std::string> nonDeclarees;  // boxes that said nothing of what they take
    std::vector<NombreAttendu> declarees;   // what each box proposing a number takes

    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override {
        Compter();
        Garde(prompt, titre);
        if (titre == TitreSaisieRefusee) {
            ++refus;
            refusVus.push_back(prompt);
        }
        switch (boutons & 7) {
            case 2: return Reponse::Reessayer;
            case 3:
            case 4: return Reponse::Oui;
            case 5: return Reponse::Reessayer;
            default: return Reponse::OK;
        }
    }
    void Attente(const NombreAttendu* a) override {
        declaree_ = true;
        attendu_ = a ? std::optional<NombreAttendu>(*a) : std::nullopt;
    }
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) override {
        Compter();
        if (!declaree_) nonDeclarees.push_back(titre + " : " + prompt.substr(0, 100));
        const std::optional<NombreAttendu> attendu = attendu_;
        declaree_ = false;
        attendu_.reset();
        const std::string& proposee = propositions_.emplace(prompt + "\n" + titre, defaut).first->second;
        if (NombreDuChamp(proposee) || attendu) {
            if (attendu) declarees.push_back(*attendu);
            else declarees.push_back({});
            if (numeriques++ == cible) {
                cibleVue = prompt.substr(0, 100) + " [" + proposee + "]";
                return texte;
            }
        }
        return proposee;
    }
    void Garde(const std::string& prompt, const std::string& titre) {
        if (prompt.find("Abs (Si)") != std::string::npos || titre.find("Asind") != std::string::npos ||
            titre.find("Acosd") != std::string::npos)
            gardes.push_back(titre + " : " + prompt);
    }

private:
    std::map<std::string, std::string> propositions_;
    bool declaree_ = false;
    std::optional<NombreAttendu> attendu_;
    void Compter() {
        if (++boites > kBorne) {
            borneAtteinte = true;
            throw ActionAbandonnee("trop de boîtes", 0, "");
        }
    }
};

struct BancSaisie : banc_entree::Banc {
    std::string Parametres() const { return LireTout(Fichier_Parametres(e)); }
};

// What one run leaves: the parameters file, the report, and the dialogue.
struct Issue {
    std::string parametres, rapport;
    DialoguesSonde d;
};

Issue UnType(int type, int cible, const std::string& texte, std::string* avant = nullptr) {
    BancSaisie b;
    Etat& e = b.e;
    Issue r;
    r.d.cible = cible;
    r.d.texte = texte;
    // (Type 2090 has no row in the table of indications: the table says so.)
    e.ui = &r.d;
    b.Cadran(type, 48.83, 0, 90);
    if (avant) *avant = b.Parametres();
    try {
        Saisie_Parametres_Repartition(e);
    } catch (const ActionAbandonnee& a) {
        r.d.Garde(a.Prompt(), a.Titre());
    }
    e.ui = &b.t.dialogues;
    r.parametres = b.Parametres();
    return r;
}

Issue UneAction(const TableActions& table, const std::string& nom, int cible, const std::string& texte,
                std::string* avant = nullptr, const banc_tp::Instant& instant = {1992, 10, 13, 10},
                double Lg = -2.33) {
    BancSaisie b;
    Etat& e = b.e;
    banc_tp::RepertoireCourant rep(b.dossier.Chemin());
    banc_tp::PreparerCommePage3(e, instant, 48.83, Lg);
    e.reglages.DossierFichiers = b.dossier.Donnees().string();
    e.textes.liens.ZoneRapport = [](const std::string&) {};
    Parametres_Ecrire(e);
    if (avant) *avant = b.Parametres();
    Issue r;
    r.d.cible = cible;
    r.d.texte = texte;
    e.ui = &r.d;
    try {
        table.Executer(e, nom);
    } catch (const ActionAbandonnee& a) {
        r.d.Garde(a.Prompt(), a.Titre());
    }
    e.ui = &b.t.dialogues;
    r.parametres = b.Parametres();
    r.rapport = e.rapport.TexteRapport;
    return r;
}

// Runs `lancer` once with every proposal taken, then once for each refused
// text, the k-th text on the (k mod n)-th box proposing a number (n boxes in
// the first run), so that the texts spread over the boxes. Each refused run
// must leave the parameters file as before the run or as the run with the
// proposals left it, and a text that is not a number no report either:
// nothing typed reached them.
template <class Lancer>
void Sonder(const std::string& cas, Lancer lancer, int& boitesSondees) {
    std::string avant;
    const Issue base = lancer(-1, "", &avant);
    ASSERT_FALSE(base.d.borneAtteinte) << cas;
    for (const auto& g : base.d.gardes) ADD_FAILURE() << cas << " (propositions) : " << g;
    // What a box proposes, it takes.
    for (const auto& r : base.d.refusVus) ADD_FAILURE() << cas << " (proposition refusée) : " << r;
    // Every box says what it takes.
    for (const auto& b : base.d.nonDeclarees) ADD_FAILURE() << cas << " (boîte sans déclaration) : " << b;
    const int n = base.d.numeriques;
    if (n == 0) return;
    boitesSondees += n;
    // Each box that declares a number, answered with the texts made from its
    // declaration: refused (and nothing saved) or taken, as it declares.
    for (int k = 0; k < n; ++k) {
        const NombreAttendu& a = base.d.declarees[static_cast<std::size_t>(k)];
        if (a.quoi.empty()) {
            ADD_FAILURE() << cas << " : la boîte " << k << " propose un nombre sans le déclarer";
            continue;
        }
        for (const TexteSonde& s : TextesSondes(a)) {
            const Issue r = lancer(k, s.texte, nullptr);
            const std::string ici = cas + ", « " + s.texte + " » à " + r.d.cibleVue;
            EXPECT_FALSE(r.d.borneAtteinte) << ici;
            if (s.pris) {
                EXPECT_EQ(r.d.refus, 0) << ici << (r.d.refusVus.empty() ? "" : "\n" + r.d.refusVus[0]);
            } else {
                EXPECT_GT(r.d.refus, 0) << ici;
                EXPECT_TRUE(r.parametres == avant || r.parametres == base.parametres) << ici;
            }
        }
    }
    for (std::size_t k = 0; k < kRefuses.size(); ++k) {
        const int cible = static_cast<int>(k) % n;
        const std::string& texte = kRefuses[k];
        const Issue r = lancer(cible, texte, nullptr);
        const std::string ici = cas + ", « " + texte + " » à " + r.d.cibleVue;
        EXPECT_FALSE(r.d.borneAtteinte) << ici;
        for (const auto& g : r.d.gardes) ADD_FAILURE() << ici << " : " << g;
        EXPECT_TRUE(r.parametres == avant || r.parametres == base.parametres) << ici << "\n" << r.parametres;
        // A text that is not a number is said refused and no report comes
        // from it. An empty answer keeps the box's own meaning (the proposal,
        // an abandon, or the value the box gives it, such as "zéro si NON"),
        // so its report may differ; the set-up still may not.
        if (!texte.empty()) {
            EXPECT_TRUE(r.rapport.empty() || r.rapport == base.rapport) << ici << "\n" << r.rapport.substr(0, 300);
            EXPECT_GT(r.d.refus, 0) << ici;
        }
    }
}

}  // namespace

TEST(SaisiesRefusees, SaisieDesParametresDeChaqueType) {
    const std::vector<int> types = TypesCatalogues();
    ASSERT_GT(types.size(), 80u);
    int boites = 0;
    for (int type : types)
        Sonder(
            "type " + std::to_string(type),
            [type](int cible, const std::string& texte, std::string* avant) {
                return UnType(type, cible, texte, avant);
            },
            boites);
    // The entry asks numbers of most families: the probe reached them.
    EXPECT_GT(boites, 50);
}

TEST(SaisiesRefusees, ActionsEnregistrees) {
    TableActions table;
    EnregistrerActionsCalcul(table);
    const std::vector<std::string> noms = table.Noms();
    ASSERT_FALSE(noms.empty());
    int boites = 0;
    for (const std::string& nom : noms)
        Sonder(
            nom,
            [&](int cible, const std::string& texte, std::string* avant) {
                return UneAction(table, nom, cible, texte, avant);
            },
            boites);
    EXPECT_GT(boites, 20);
}

// Every box of every registered action takes what it proposes, also at the
// ends of the years the program holds (the tables propose the year after, or
// the next leap year plus two) and with a longitude counted from a zone's
// meridian beyond 180 degrees, as page 3 takes it.
TEST(SaisiesRefusees, PropositionsAcceptees) {
    TableActions table;
    EnregistrerActionsCalcul(table);
    const struct {
        banc_tp::Instant instant;
        double Lg;
    } epoques[] = {{{8000, 12, 31, 23.5}, 207.66}, {{-4000, 1, 1, 0}, -2.33}, {{2026, 6, 21, 24}, -195}};
    int boites = 0;
    for (const auto& ep : epoques)
        for (const std::string& nom : table.Noms()) {
            const Issue r = UneAction(table, nom, -1, "", nullptr, ep.instant, ep.Lg);
            const std::string ici = nom + " en " + std::to_string(static_cast<int>(ep.instant.An));
            EXPECT_FALSE(r.d.borneAtteinte) << ici;
            for (const auto& g : r.d.gardes) ADD_FAILURE() << ici << " : " << g;
            for (const auto& refus : r.d.refusVus) ADD_FAILURE() << ici << " (proposition refusée) : " << refus;
            boites += r.d.numeriques;
        }
    EXPECT_GT(boites, 60);
}
