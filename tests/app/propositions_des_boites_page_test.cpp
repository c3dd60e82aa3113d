// What a box proposes, it takes. A box whose proposal is computed (the year
// after the epoch's, a length the set-up holds, an epoch proposed for later)
// proposes, at the edges of what the program takes, only what it then
// accepts: the user who takes the proposal as it stands is never refused.
#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/programme_frais.h"
#include "core/saisie_nombres.h"

namespace {

using namespace programme_frais;

// A user who takes every proposal (Yes, OK, the text proposed) except the
// answers given in advance for a box (its prompt or title holding some
// text, each answer used once); he notes every refusal, and every box that
// refused its own proposal taken as it stood. Such a box, asked again, is
// answered empty (Cancel) rather than with the same proposal.
class UtilisateurDesPropositions final : public Dialogues {
public:
    std::vector<std::string> refus;                 // every refusal shown
    std::vector<std::string> propositionsRefusees;  // "prompt [proposal] : refusal"

    void Repondre(const std::string& extrait, const std::string& reponse) { reponses_.Ajouter(extrait, reponse); }

    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override {
        Compter();
        const bool refusee = titre == TitreSaisieRefusee;
        if (refusee) {
            refus.push_back(prompt);
            if (proposition_) propositionsRefusees.push_back(*proposition_ + " : " + prompt);
        }
        redemandee_ = refusee;
        proposition_.reset();
        return ReponseProposee(boutons);
    }
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) override {
        Compter();
        const bool redemandee = std::exchange(redemandee_, false);
        proposition_.reset();
        if (auto r = reponses_.Prendre(prompt, titre)) return *r;
        if (redemandee) return "";
        proposition_ = titre + " : " + prompt.substr(0, 90) + " [" + defaut + "]";
        return defaut;
    }

private:
    void Compter() {
        if (++boites_ > 400) throw ActionAbandonnee("trop de boîtes", 0, "");
    }
    ReponsesPrevues reponses_;
    std::optional<std::string> proposition_;
    bool redemandee_ = false;
    int boites_ = 0;
};

// The program with that user, from page 1's bench (Paris saved, type 700),
// or started on the parameters file another run left.
struct Banc {
    Dossier dossier;
    Programme p;
    UtilisateurDesPropositions d;
    explicit Banc(std::string parametres = "")
        : dossier{std::move(parametres), ""}, p(dossier.parametres.empty() ? nullptr : &dossier) {
        p.e.ui = &d;
    }
};

// A set-up saved by an earlier copy of the program, whose boxes gave the unit
// segment of its type any length: 20 m here, beyond what a box takes now.
std::string ParametresUniteDe20m(int type, const std::string& nomUnite, const std::string& uniteDefaut,
                                 const std::string& echelle) {
    return "\"Paris (Observatoire) \"," + std::to_string(type) + ",48.83,-2.33,0,0,\"" + nomUnite + "\"," +
           uniteDefaut + ",20000," + echelle + ",0,0,0,0,0,0,0,0,30,\"\",\"\",\"\"\r\n";
}

// Page 1's Cmd 12, then page 5's Cmd 3: the dial's parameters asked again.
void ParametresRedemandes(Banc& b) {
    ASSERT_EQ(b.p.e.dimensions.Unite, 20000);
    b.p.P1().Bouton("Command12")->click();
    b.p.Evenements();
    ASSERT_TRUE(b.p.cadran->Page5Chargee());
    b.p.cadran->Page5().Bouton("Command3")->click();
    b.p.Evenements();
}

// Page 3's epoch and place typed, and confirmed by Cmd 9.
void EpoqueEtLieu(Banc& b, const std::string& jour, const std::string& mois, const std::string& an,
                  const std::string& latitude) {
    b.p.P1().Bouton("Command6")->click();
    b.p.Evenements();
    Form3& f = b.p.pages.Page3();
    for (const auto& [champ, texte] : {std::pair{"Text3", jour}, std::pair{"Text2", mois}, std::pair{"Text1", an},
                                       std::pair{"Text4", std::string("10")}, std::pair{"Text5", std::string("0")},
                                       std::pair{"Text6", std::string("0")}, std::pair{"Text12", latitude}})
        f.EcrireTexte(champ, texte);
    f.Bouton("Command9")->click();
    b.p.Evenements();
}

// A dial's parameters entered as the user enters them (the type on page 4,
// the plane on page 5, committed), the answers given for its boxes.
void Entree(Banc& b, int type, const std::string& dg, const std::string& z,
            const std::vector<std::pair<std::string, std::string>>& reponses) {
    for (const auto& [extrait, reponse] : reponses) b.d.Repondre(extrait, reponse);
    ASSERT_TRUE(TypeEtPlanTapes(b.p, b.p.P1(), type, dg, z)) << type;
}

struct Cas {
    std::string nom;
    std::function<void(Banc&)> faire;
    std::string parametres = "";  // the parameters file the program starts on, if any
};

}  // namespace

TEST(PropositionsDesBoites, ChaqueBoitePrendCeQuEllePropose) {
    const std::vector<Cas> cas = {
        // The curves' year of the equation of time, proposed the year after
        // the epoch's: at 8000 (the graph's year), the last year a box takes.
        {"l'année des courbes (4410) à l'époque 8000, latitude -33.87",
         [](Banc& b) {
             EpoqueEtLieu(b, "21", "6", "2026", "-33.87");
             b.d.Repondre("bissextile", "8000");
             b.p.Menu("MnuEqduT");
             ASSERT_TRUE(b.p.catalogue->Page6Chargee());
             Form6& p6 = b.p.catalogue->Page6();
             const int ligne = LigneDeLIndication(p6, 4410);
             ASSERT_GE(ligne, 0);
             for (int k = 0; k < p6.NombreLignes(); ++k) p6.Cocher(k, k == ligne);
             p6.Bouton("Command9")->click();
             b.p.Evenements();
         }},
        // The unit box proposes the unit in force, which the type's own box
        // gave just before: a length the unit box takes (at most 10 m).
        {"l'unité après le rayon du quart d'astroïde (1300)",
         [](Banc& b) { Entree(b, 1300, "0", "0", {{"astroïde ?", "20000"}, {"astroïde ?", "50"}}); }},
        {"l'unité après le rayon du cylindre (2040)",
         [](Banc& b) { Entree(b, 2040, "0", "90", {{"Rayon du cylindre", "20000"}, {"Rayon du cylindre", "30"}}); }},
        {"l'unité après le rayon du cylindre (2060)",
         [](Banc& b) {
             Entree(b, 2060, "0", "90", {{"rayon   du cylindre", "20000"}, {"rayon   du cylindre", "30"}});
         }},
        {"l'unité après le style du berger conique (2140)",
         [](Banc& b) { Entree(b, 2140, "0", "0", {{"longueur du style", "20000"}, {"longueur du style", "27.5"}}); }},
        {"l'unité après le rayon haut du pot de fleurs (2130)",
         [](Banc& b) {
             Entree(b, 2130, "0", "0", {{"(Haut )", "20000"}, {"(Haut )", "170"}, {"génératrice", "30000"}});
         }},
        {"l'unité après le rayon connu de la sphère (2150)",
         [](Banc& b) { Entree(b, 2150, "0", "0", {{"rayon de la sphére", "20000"}, {"rayon de la sphére", "115.7"}}); }},
        {"l'unité après le rayon calculé de la sphère (2150)",
         [](Banc& b) {
             Entree(b, 2150, "0", "0",
                    {{"rayon de la sphére", "Inconnu"}, {"FLECHE", "1"}, {"CORDE", "1000"}, {"FLECHE", "40"},
                     {"CORDE", "175"}});
         }},
        // Page 3's recall proposes the epoch of the next lunations, which its
        // confirmation then takes: none beyond the years a year field takes.
        {"le rappel de la page 3 après les phases de la Lune de novembre 8000",
         [](Banc& b) {
             EpoqueEtLieu(b, "15", "11", "8000", "48.83");
             b.p.Requete("MnuPhaseLune");
             b.p.P1().Bouton("Command6")->click();
             b.p.Evenements();
             Form3& f = b.p.pages.Page3();
             f.Bouton("Command10")->click();
             f.Bouton("Command9")->click();
             b.p.Evenements();
         }},
        // A unit saved longer than a box now takes (the file's reader takes
        // it, and draws with it): the boxes that propose the unit in force
        // propose the type's default instead.
        {"la boîte de l'unité sur un réglage sauvé avec une unité de 20 m (700)", ParametresRedemandes,
         ParametresUniteDe20m(700, "Longueur du style droit.", "30", "0.15")},
        {"le rayon du quart d'astroïde sur un réglage sauvé avec une unité de 20 m (1300)", ParametresRedemandes,
         ParametresUniteDe20m(1300, " Rayon du quart d'astroïde.", "30", "0.15")},
        {"le style du berger conique sur un réglage sauvé avec une unité de 20 m (2140)", ParametresRedemandes,
         ParametresUniteDe20m(2140, " Style horizontal.", "27.5", "0.1375")},
        {"le rayon du cylindre sur un réglage sauvé avec une unité de 20 m (2060)", ParametresRedemandes,
         ParametresUniteDe20m(2060, " Rayon du cadran.", "30", "0.15")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b(c.parametres);
        c.faire(b);
        EXPECT_EQ(b.d.propositionsRefusees, std::vector<std::string>{});
        // Nothing was typed that a box refuses, but for the lengths typed
        // beyond the unit's, refused where they are typed.
        for (const std::string& r : b.d.refus)
            EXPECT_NE(r.find("« 20000 » est hors des limites"), std::string::npos) << r;
    }
}
