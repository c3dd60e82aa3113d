#include "app/pages.h"

#include <QCoreApplication>
#include <QPushButton>

#include "app/horloge_legale.h"
#include "app/page1.h"
#include "app/page3.h"
#include "core/etat.h"
#include "reports/rapports_lune.h"

// The event loop left at once: a quit that first closes the windows would be
// refused by the pages without a close box (the sky map, page 7).
Pages::Pages(Etat& etat, TableActions& table)
    : Quitter([] { QCoreApplication::exit(0); }), e(etat), actions(table) {
    e.reglages.affichage.pages["Form1"] = [this] {
        if (page1_) page1_->AfficherReglage();
    };
    e.reglages.affichage.pages["Form3"] = [this] {
        if (page3_) page3_->AfficherReglage();
    };
}

Pages::~Pages() {
    e.reglages.affichage.pages.erase("Form1");
    e.reglages.affichage.pages.erase("Form3");
}

Form1& Pages::Page1() {
    if (!page1_) {
        page1_ = std::make_unique<Form1>(*this);
        if (placePage1_) page1_->Replacer(*placePage1_);
        page1_->Chargement();
    }
    return *page1_;
}

Form3& Pages::Page3() {
    if (!page3_) {
        page3_ = std::make_unique<Form3>(*this);
        page3_->Chargement();
    }
    return *page3_;
}

void Pages::MontrerPage3() {
    // The page shows the epoch in force: where none was set yet in this run,
    // the computer's clock gives it, as to the requests that read the clock.
    const bool sansEpoque = !e.reglages.EpoqueEnVigueur.Posee;
    if (sansEpoque) DateEtHeureParLOrdinateur(e);
    const bool chargee = Page3Chargee();
    Form3& p = Page3();
    // Its epoch fields show the epoch in force (its load step writes them).
    if (chargee) p.EcrireEpoque();
    p.showNormal();
    p.raise();
    p.activateWindow();
}

void Pages::FermerPage1() {
    if (!page1_) return;
    Form1* p = page1_.release();
    // Where its frame stands, as it is placed again.
    placePage1_ = p->CadreDeLaFenetre().topLeft();
    p->hide();
    p->deleteLater();  // a handler of the page may be running
}

bool Pages::Disponible(const std::string& nom) {
    if (actions.Existe(nom)) return true;
    return actions.Executer(e, nom);  // says that it is not available
}

ChampsEpoqueLieu Pages::LireChamps() {
    Form3& p = Page3();
    ChampsEpoqueLieu c;
    c.An = p.LireTexte("Text1");
    c.Mois = p.LireTexte("Text2");
    c.Jour = p.LireTexte("Text3");
    c.Heure = p.LireTexte("Text4");
    c.Minutes = p.LireTexte("Text5");
    c.Secondes = p.LireTexte("Text6");
    c.Latitude = p.LireTexte("Text12");
    c.Longitude = p.LireTexte("Text13");
    c.PhiEcrit = p.ValeurEcrite("Text12");
    c.LgEcrit = p.ValeurEcrite("Text13");
    c.Lieu = p.LireTexte("Text14");
    c.HeureRemplie = p.ValeurEcrite(Form3::ChampsHeure);
    return c;
}

void Pages::EcrireLongitudeSolaire(const std::string& texte) { Page3().EcrireTexte("Text7", texte); }

void Pages::ZoneRapport(const std::string& texte) { Page1().EcrireRapport(texte); }

void Pages::MontrerPage1() {
    e.plateforme.systeme->PomperEvenements();
    Form1& p = Page1();
    p.showNormal();
    p.raise();
    p.activateWindow();
}

// The place and epoch in force: a proposal that the recall button of page 3
// offers (the Moon's next phase) is the user's to take there, not the road's.
void Pages::RappelPage3() { Page3().MontrerEnVigueur(); }

void Pages::LegendeCommande13(const std::string& legende) { Page3().EcrireLegende("Command13", legende); }

void Pages::FondCommande13(long bbggrr) { Page3().Fond("Command13", bbggrr); }

void EnregistrerRapportsPage1(TableActions& actions, Pages& pages) {
    pages.e.textes.liens.ZoneRapport = [&pages](const std::string& texte) { pages.ZoneRapport(texte); };
    actions.Enregistrer("Rapport_PhasesLune", [&pages](Etat& e) {
        pages.ZoneRapport("");
        Rapport_PhasesLune(e);
    });
}
