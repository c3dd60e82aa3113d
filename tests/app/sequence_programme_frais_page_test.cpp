// A user's session, step after step, each step against the same step in a
// fresh program. One program runs, in a seeded order, every computing action
// of page 1 that writes a report, by its road, and a set of page steps
// (demonstrations, dials drawn through pages 4, 5 and 6, page 4's type taken,
// page 7's composition, page 8's background and scale, page 3's typed
// instant, the sky map at a place and instant typed on its page, pages 2,
// 11, 12 and 13), every box answered as proposed. The test keeps by itself
// the epoch the user set: a step that sets one says which, as he typed it.
//
// Before each step, a fresh program is started on what the program left in
// its data folder (the parameters file, the point file) and given the epoch
// on page 3 (typed, or the clock's as the page shows it); it runs the same
// step. What the step shows (the boxes it opened, its report, its point file
// and page 8's picture, the sky map's picture, its page's fields) must be
// what the fresh program shows. And after each step, what a computation
// derives or sets for its own work and the working instant (written below)
// must be as the fresh program has them, and the indication table must be
// the one made for the type and plane it says it was made for.
//
// UMBRAFEX_SEQUENCE_FRAIS_GRAINE=<seed> for another order;
// UMBRAFEX_SEQUENCE_BAVARD=1 lists every step with its time;
// UMBRAFEX_SEQUENCE_IMAGES=<folder> keeps the two pictures of a step that
// differ there; UMBRAFEX_SEQUENCE_ETAT=1 names, for a step that differs, the
// fields of the state where the two programs stood apart before it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/menus_immediats.h"
#include "app/parametres.h"
#include "app/programme_frais.h"
#include "app/epoque_tapee_pages.h"
#include "catalogue/listes_indications.h"
#include "catalogue/tableau_indications.h"
#include "core/nombres.h"
#include "support/etat_entier.h"
#include "support/qt/pixels_compares.h"

namespace {

using namespace programme_frais;

// ---- What an action establishes for itself --------------------------------
//
// Values that a computation derives from the set-up, or sets for its own work
// and reads back, and the working instant: after an action of the user, each
// is as in a fresh program given the same data folder and epoch.

struct ValeurDerivee {
    const char* nom;
    double (*lire)(const Etat&);
};

const std::vector<ValeurDerivee>& ValeursDerivees() {
    static const std::vector<ValeurDerivee> v = {
        {"le cercle de hauteur de travail (Al)", [](const Etat& e) { return e.noyau.Al; }},
        {"l'angle Psi du plan", [](const Etat& e) { return e.plan.Psi; }},
        {"l'angle Sigma du plan", [](const Etat& e) { return e.plan.Sigma; }},
        {"l'angle Ro du plan", [](const Etat& e) { return e.plan.Ro; }},
        {"le centre Xc du cadran", [](const Etat& e) { return e.plan.Xc; }},
        {"le centre Yc du cadran", [](const Etat& e) { return e.plan.Yc; }},
        {"la sous-stylaire S' du plan", [](const Etat& e) { return e.plan.Sprim; }},
        {"la limite du tympan (De_Limite)", [](const Etat& e) { return e.dimensions.De_Limite; }},
        {"l'échelle brute", [](const Etat& e) { return e.dimensions.Echelle_Brute; }},
        {"l'option du type 1630 (Option_Fami11)",
         [](const Etat& e) { return static_cast<double>(e.dimensions.Option_Fami11); }},
        {"le refus du cadran (Cas_Impossible)",
         [](const Etat& e) { return static_cast<double>(e.dimensions.Cas_Impossible); }},
        {"la réfraction de travail", [](const Etat& e) { return static_cast<double>(e.noyau.AvecRefraction); }},
        {"le mode précis", [](const Etat& e) { return static_cast<double>(e.noyau.ModePrecis); }},
        {"le mode des exemples chiffrés", [](const Etat& e) { return static_cast<double>(e.noyau.ModeExemples); }},
        {"les heures de nuit de travail",
         [](const Etat& e) { return static_cast<double>(e.noyau.HeuresAllongeesNuit); }},
        {"l'angle de rotation de travail", [](const Etat& e) { return e.noyau.AngleRotation; }},
        {"l'année de l'instant de travail", [](const Etat& e) { return InstantEnMemoire(e).An; }},
        {"le mois de l'instant de travail", [](const Etat& e) { return InstantEnMemoire(e).Mo; }},
        {"le jour de l'instant de travail", [](const Etat& e) { return InstantEnMemoire(e).Jo; }},
        {"l'heure de l'instant de travail", [](const Etat& e) { return InstantEnMemoire(e).He; }},
    };
    return v;
}

std::vector<double> LireDerivees(const Etat& e) {
    std::vector<double> r;
    for (const ValeurDerivee& v : ValeursDerivees()) r.push_back(v.lire(e));
    return r;
}

// ---- What a step shows ---------------------------------------------------------

// Every text box of a page, by name.
std::string TextesDeLaPage(const Formulaire& f) {
    std::map<std::string, std::string> champs;
    for (const QLineEdit* t : f.findChildren<QLineEdit*>())
        champs[t->objectName().toStdString()] = t->text().toStdString();
    std::string r;
    for (const auto& [nom, texte] : champs) r += nom + " = " + texte + "\n";
    return r;
}

// ---- The steps -------------------------------------------------------------

struct Pas {
    std::string nom;
    // Runs the step; gives what it shows.
    std::function<Resultat(Programme&)> jouer;
    // The epoch the step sets as the user asked, as he typed it.
    std::optional<EpoqueTapee> epoque = std::nullopt;
};

// The requests whose confirmation opens a page rather than writing a
// report: their page's own steps run them.
bool OuvreUnePage(const std::string& requete) {
    for (const char* r : {"MnuCarteDuCiel", "Mnu_Conversions", "MnuFaireLePoint", "Command4", "Command6"})
        if (requete == r) return true;
    return false;
}

// Every registered computing action that writes a report, by the road the
// user takes to it: page 1's menu item of an immediate report, its help
// button, or page 1's request of its code confirmed on page 3. What it shows
// is page 1's report.
std::vector<Pas> PasDesRapports() {
    TableActions calcul;
    EnregistrerActionsCalcul(calcul);
    std::vector<Pas> r;
    for (const std::string& nom : calcul.Noms()) {
        std::function<void(Programme&)> jouer;
        std::optional<EpoqueTapee> epoque;
        std::string route;
        if (auto it = MenusImmediats().find(nom); it != MenusImmediats().end()) {
            const std::string menu = it->second;
            route = "menu " + menu;
            jouer = [menu](Programme& p) { p.Menu(menu); };
            // The small calendar's table takes the computer's date again: the
            // clock's instant is then the epoch in force.
            if (menu == "MnuPourPetitCalend_DeEq") epoque = EpoqueHorloge();
        } else if (nom == "Texte_Generalites") {
            route = "page 1, Cmd 1";
            jouer = [](Programme& p) {
                p.P1().Bouton("Command1")->click();
                p.Evenements();
            };
        } else {
            std::string requete;
            if (nom == "Orthodromie_Deux_Lieux") requete = "MnuAzOrto";
            else if (nom == "Table_Orientation") requete = "MnuTabOr";
            for (const auto& [controle, q] : TableRequetes()) {
                if (!requete.empty()) break;
                const LigneAction* ligne = LigneDuCode(q.code);
                if (ligne && ligne->procedure == nom) requete = controle;
            }
            if (requete.empty() || OuvreUnePage(requete)) continue;
            route = "requête " + requete;
            jouer = [requete](Programme& p) { p.Requete(requete); };
        }
        r.push_back({route + " (" + nom + ")",
                     [jouer](Programme& p) {
                         jouer(p);
                         return Resultat{p.Rapport(), {}};
                     },
                     epoque});
    }
    return r;
}

std::vector<Pas> TousLesPas() {
    std::vector<Pas> r = PasDesRapports();
    for (int n = 1; n <= 4; ++n) {
        r.push_back({"démonstration " + std::to_string(n), [n](Programme& p) { return Demonstration(p, n); }});
    }
    struct Plan {
        int type;
        std::string dg, z;
    };
    for (const Plan& c : {Plan{250, "0", "0"}, Plan{700, "0", "0"}, Plan{1000, "0", "0"}, Plan{1400, "0", "0"},
                          Plan{1420, "0", "0"}, Plan{700, "-28", "90"}}) {
        r.push_back({"cadran " + std::to_string(c.type) + " (" + c.dg + ", " + c.z + ") tracé",
                     [c](Programme& p) { return Cadran(p, c.type, c.dg, c.z, 3030); }});
    }
    r.push_back({"page 4 : le type 710 pris, sans passer à la page 5", [](Programme& p) {
                     p.P1().Bouton("Command9")->click();
                     Form4& p4 = p.catalogue->Page4();
                     p4.EcrireTexte("Text2", "710");
                     p4.Bouton("Command4")->click();
                     p.Evenements();
                     return Resultat{TextesDeLaPage(p4), {}};
                 }});
    // The day field emptied: the fill writes the epoch in force into the
    // instant fields (they otherwise keep an instant typed there before).
    r.push_back({"page 7 : l'indication en vigueur composée à l'époque en vigueur", [](Programme& p) {
                     p.Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7");
                     if (!p.composition->Page7Chargee()) return Resultat{"(page 7 non ouverte)", {}};
                     Form7& f = p.composition->Page7();
                     f.Bouton("Command4")->click();
                     f.EcrireTexte("Text19", "");
                     f.Bouton("Command2")->click();
                     f.Bouton("Command3")->click();
                     p.Evenements();
                     return Dessin(p, false);
                 }});
    // Its own drawing redrawn: the label layers of an earlier one are kept
    // in memory only, which a fresh program has not.
    r.push_back({"page 8 : cadran 250 tracé, puis fond blanc et échelle 80 tapée", [](Programme& p) {
                     Cadran(p, 250, "0", "0", 3030);
                     if (!p.dessin->Page8Chargee()) return Resultat{"(page 8 non ouverte)", {}};
                     Form8& f = p.dessin->Page8();
                     f.Bouton("Command5")->click();
                     f.EcrireTexte("Text1", "80");
                     emit f.Texte("Text1")->returnPressed();
                     p.Evenements();
                     return Dessin(p, true);
                 }});
    r.push_back({"page 11 : conversion d'une heure vraie à Toulouse", [](Programme& p) {
                     p.Requete("Mnu_Conversions");
                     Form11* f = p.navigation->Page11Chargee();
                     if (!f) return Resultat{"(page 11 non ouverte)", {}};
                     f->EcrireTexte("Text4", "43.6");
                     f->EcrireTexte("Text5", "-1.44");
                     f->EcrireTexte("Text6", "15");
                     f->EcrireTexte("Text7", "30");
                     f->Bouton("Command3")->click();
                     const std::string champs = TextesDeLaPage(*f);
                     f->Bouton("Command4")->click();
                     p.Evenements();
                     return Resultat{champs, {}};
                 }});
    r.push_back({"page 2 : auto-test de la lecture", [](Programme& p) {
                     p.Menu("MnuDg");
                     if (!p.planchette->Page2Chargee()) return Resultat{"(page 2 non ouverte)", {}};
                     Form2& f = p.planchette->Page2();
                     f.Bouton("Command9")->click();
                     f.Bouton("Command1")->click();
                     p.Evenements();
                     return Resultat{TextesDeLaPage(f), {}};
                 }});
    r.push_back({"page 12 : exemple 1 et le point", [](Programme& p) {
                     p.Requete("MnuFaireLePoint");
                     Form12* f = p.navigation->Page12Chargee();
                     if (!f) return Resultat{"(page 12 non ouverte)", {}};
                     f->Bouton("Command1")->click();
                     f->Bouton("Command5")->click();
                     f->Bouton("Command6")->click();
                     p.Evenements();
                     return Resultat{TextesDeLaPage(*f), {}};
                 }});
    r.push_back({"page 13 : calculs", [](Programme& p) {
                     p.Menu("MnuP13");
                     Form13* f = p.navigation->Page13Chargee();
                     if (!f) return Resultat{"(page 13 non ouverte)", {}};
                     f->Bouton("Command5")->click();
                     p.Evenements();
                     return Resultat{TextesDeLaPage(*f), {}};
                 }});
    r.push_back({"page 7 : instant du graphisme tapé (21/6/2027, 14,5 h), l'indication en vigueur composée",
                 [](Programme& p) {
                     p.Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7");
                     if (!p.composition->Page7Chargee()) return Resultat{"(page 7 non ouverte)", {}};
                     Form7& f = p.composition->Page7();
                     f.Bouton("Command4")->click();
                     TaperInstantPage7(f, "14.5", "21", "6", "2027");
                     f.Bouton("Command3")->click();
                     p.Evenements();
                     return Dessin(p, false);
                 },
                 EpoqueTapee{"2027", "6", "21", "14", "30", "0"}});
    r.push_back({"page 3 : instant tapé (3/3/2025, 9 h) pour le calendrier ordinaire",
                 [](Programme& p) {
                     p.Menu("Mnu_Calendrier_Ordinaire");
                     Form3& f = p.pages.Page3();
                     TaperEpoquePage3(f, "2025", "3", "3", "9", "0", "0");
                     p.Confirmer();
                     return Resultat{p.Rapport(), {}};
                 },
                 EpoqueTapee{"2025", "3", "3", "9", "0", "0"}});
    r.push_back({"carte du ciel : Bordeaux le 14/7/2026 à 21 h 15 tapés sur la page 10, la carte vers le sud",
                 [](Programme& p) {
                     p.Requete("MnuCarteDuCiel");
                     Form9* f = p.ciel->Page9Chargee();
                     if (!f) return Resultat{"(carte du ciel non ouverte)", {}};
                     f->Bouton("Command2")->click();
                     p.Evenements();
                     if (Form10* g = p.ciel->Page10Chargee()) {
                         for (const auto& [champ, texte] :
                              {std::pair{"Text1", "14"}, std::pair{"Text2", "7"}, std::pair{"Text3", "2026"},
                               std::pair{"Text4", "21"}, std::pair{"Text5", "15"}, std::pair{"Text6", "44"},
                               std::pair{"Text7", "50"}, std::pair{"Text8", "N"}, std::pair{"Text9", "0"},
                               std::pair{"Text10", "34"}, std::pair{"Text11", "O"}})
                             g->EcrireTexte(champ, texte);
                         g->Bouton("Command1")->click();
                         p.Evenements();
                     }
                     return Resultat{"", CarteAuSudPuisFermee(p)};
                 },
                 EpoqueTapee{"2026", "7", "14", "21", "15", "0"}});
    return r;
}

// ---- The comparison ---------------------------------------------------------


// Whether a step showed something: a text, or a picture with a drawing.
bool Montre(const Resultat& r) {
    return r.texte.find_first_not_of(" \r\n\t") != std::string::npos ||
           (!r.image.isNull() && PixelsDessines(r.image) >= 1000);
}

// Where what a step showed parts from what it showed in the fresh program:
// "" where it does not.
std::string Ecart(const Resultat& obtenu, const Resultat& frais) {
    std::string r;
    auto ajouter = [&r](const std::string& s) { r += (r.empty() ? "" : "\n      ") + s; };
    if (const std::string e = EcartDesTextes(obtenu.texte, frais.texte); !e.empty()) ajouter(e);
    if (obtenu.image.isNull() != frais.image.isNull()) {
        ajouter(std::string(obtenu.image.isNull() ? "pas d'image" : "une image") + ", " +
                (frais.image.isNull() ? "pas d'image" : "une image") + " dans le programme frais");
    } else if (!frais.image.isNull()) {
        const long n = PixelsDifferents(obtenu.image, frais.image);
        if (n != 0) ajouter("image : " + (n < 0 ? std::string("tailles différentes") : std::to_string(n) + " pixels différents"));
    }
    return r;
}

// ---- The run -----------------------------------------------------------------

class Sequence {
public:
    explicit Sequence(unsigned graine) : graine_(graine) {}

    void Lancer() {
        const bool bavard = std::getenv("UMBRAFEX_SEQUENCE_BAVARD") != nullptr;
        std::vector<Pas> pas = TousLesPas();
        std::mt19937 g(graine_);
        std::shuffle(pas.begin(), pas.end(), g);
        const Dossier depart = DossierDeDepart();
        // The program starts on the clock's instant, which the user confirms
        // on page 3 as the fresh programs are given it.
        EpoqueTapee epoque = EpoqueHorloge();
        Programme p(&depart, &epoque);
        std::string precedent = "le démarrage";
        int k = 0, montres = 0;
        for (const Pas& s : pas) {
            ++k;
            const auto t0 = std::chrono::steady_clock::now();
            const Dossier dossier = p.DossierLaisse();
            // A fresh program on what the program left, until the step
            // has run in it.
            std::vector<double> deriveesFraiches;
            Resultat attendu;
            std::vector<std::string> etatsDifferents;
            {
                Programme frais(&dossier, &epoque);
                deriveesFraiches = LireDerivees(frais.e);
                if (std::getenv("UMBRAFEX_SEQUENCE_ETAT")) etatsDifferents = etat_entier::Differences(p.e, frais.e);
                attendu = Jouer(frais, s);
            }
            // What the last step left in memory.
            VerifierDerivees(p, deriveesFraiches, k - 1, precedent);
            VerifierTableau(p, k - 1, precedent, dossier);
            // The step.
            const Resultat obtenu = Jouer(p, s);
            // A step that showed nothing here (a drawing redrawn before any
            // was made) is compared all the same; most must show something.
            if (Montre(attendu)) ++montres;
            if (const std::string e = Ecart(obtenu, attendu); !e.empty()) {
                ADD_FAILURE() << Lieu(k, s.nom) << "il diffère du même pas dans un programme frais de même dossier et "
                              << "même époque (" << epoque.Cle() << "), " << e;
                for (const std::string& champ : etatsDifferents) std::printf("      avant le pas : %s\n", champ.c_str());
                if (const char* d = std::getenv("UMBRAFEX_SEQUENCE_IMAGES"); d && !obtenu.image.isNull()) {
                    obtenu.image.save(QString::fromStdString(std::string(d) + "/pas" + std::to_string(k) + "_obtenu.png"));
                    if (!attendu.image.isNull())
                        attendu.image.save(QString::fromStdString(std::string(d) + "/pas" + std::to_string(k) + "_frais.png"));
                }
            }
            if (s.epoque) epoque = *s.epoque;
            precedent = s.nom;
            if (bavard) {
                std::printf("  pas %2d  %-70s %6ld ms\n", k, s.nom.c_str(),
                            static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - t0)
                                                  .count()));
                std::fflush(stdout);
            }
        }
        const Dossier dossier = p.DossierLaisse();
        std::vector<double> deriveesFraiches;
        {
            Programme frais(&dossier, &epoque);
            deriveesFraiches = LireDerivees(frais.e);
        }
        VerifierDerivees(p, deriveesFraiches, k, precedent);
        VerifierTableau(p, k, precedent, dossier);
        EXPECT_GE(montres * 4, k * 3) << montres << " pas sur " << k << " montrent quelque chose";
    }

private:
    // The step run: the boxes it showed, then what it shows.
    static Resultat Jouer(Programme& p, const Pas& s) {
        p.d.boites = 0;
        p.d.vues.clear();
        Resultat r;
        try {
            r = s.jouer(p);
        } catch (const ActionAbandonnee&) {
            p.Evenements();
            r = {"(abandonné : trop de boîtes)", {}};
        }
        std::string boites;
        for (const std::string& b : p.d.vues) boites += "boîte : " + b + "\n";
        r.texte = p.SansDossier(boites + r.texte);
        return r;
    }

    std::string Lieu(int k, const std::string& etape) const {
        return "graine " + std::to_string(graine_) + ", pas " + std::to_string(k) + " « " + etape + " » : ";
    }

    // The values of the list in the program, after step k, against the fresh
    // program started on the same data folder and epoch.
    void VerifierDerivees(Programme& p, const std::vector<double>& attendues, int k, const std::string& etape) {
        const std::vector<double> obtenues = LireDerivees(p.e);
        for (std::size_t i = 0; i < obtenues.size(); ++i)
            if (obtenues[i] != attendues[i])
                ADD_FAILURE() << Lieu(k, etape) << ValeursDerivees()[i].nom << " vaut " << TexteNombre(obtenues[i])
                              << " après ce pas, " << TexteNombre(attendues[i]) << " dans un programme frais";
    }

    // The indication table in memory against the one a fresh program makes
    // for the type and plane the table says it was made for.
    void VerifierTableau(Programme& p, int k, const std::string& etape, const Dossier& dossier) {
        const EtatCadran& c = p.e.cadran;
        if (c.TableauxFaits == 0) return;
        const std::string cle = TexteNombre(c.TypeDuTableau) + TexteNombre(c.PlanDuTableau.Phi) +
                                TexteNombre(c.PlanDuTableau.Dg) + TexteNombre(c.PlanDuTableau.Z);
        auto it = tableaux_.find(cle);
        if (it == tableaux_.end()) {
            Programme f(&dossier);
            f.e.cadran.Typca = c.TypeDuTableau;
            f.e.lieu.Phi = c.PlanDuTableau.Phi;
            f.e.plan.Dg = c.PlanDuTableau.Dg;
            f.e.plan.Z = c.PlanDuTableau.Z;
            Tableau(f.e);
            it = tableaux_.emplace(cle, f.e.cadran.Catalogue_Indications.Graphisme_Indication).first;
        }
        const std::vector<int>& graphismes = c.Catalogue_Indications.Graphisme_Indication;
        for (std::size_t n = 0; n < graphismes.size(); ++n)
            if (graphismes[n] != it->second[n]) {
                ADD_FAILURE() << Lieu(k, etape) << "la table des indications dit être celle du type "
                              << c.TypeDuTableau << " mais donne à l'indication " << n << " le graphisme "
                              << graphismes[n] << " quand un programme frais lui donne " << it->second[n];
                return;
            }
    }

    unsigned graine_;
    std::map<std::string, std::vector<int>> tableaux_;
};

unsigned Graine(unsigned fixe) {
    if (const char* g = std::getenv("UMBRAFEX_SEQUENCE_FRAIS_GRAINE"))
        return static_cast<unsigned>(std::strtoul(g, nullptr, 10));
    return fixe;
}

}  // namespace

TEST(SequenceContreProgrammeFrais, ChaquePasEstCeluiDUnProgrammeFraisDeMemeDossierEtMemeEpoque) {
    Sequence(Graine(7)).Lancer();
}
