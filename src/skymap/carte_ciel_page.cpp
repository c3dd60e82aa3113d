/*
 * Makes the sky map's two pages on first request, loads them once, shows or unloads them on
 * demand, and answers the map's page queries from page 10's fields and list and page 9's options
 * and picture. A single-shot precise timer runs the animation: each start or step returns the wait
 * before the next step, and that wait rearms the timer. Stopping halts the timer before the
 * animation's own stop. Registration ties the map's request and page 10's epoch refresh to this
 * object; the destructor removes the refresh entry.
 */
#include "skymap/carte_ciel_page.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "app/dispatch.h"
#include "app/page1.h"
#include "app/page3.h"
#include "app/pages.h"
#include "core/etat.h"
#include "skymap/animation_ciel.h"
#include "skymap/carte_ciel.h"
#include "skymap/page10.h"
#include "skymap/page9.h"

namespace {
void Montrer(Formulaire& f) {
    f.show();
    f.raise();
    f.activateWindow();
}
}  // namespace

void Deselectionner(QRadioButton* option) {
    // Turning auto-exclusivity off first lets even the last checked button of a group be
    // unchecked; it is turned back on so the group keeps its usual behaviour.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

PagesCarteCiel::PagesCarteCiel(Etat& etat, LiensCiel l) : e(etat), liens(std::move(l)) {
    // Single-shot, so a step is scheduled only when the previous one gives a next wait and steps
    // never overlap.
    minuterie_.setSingleShot(true);
    minuterie_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { PasAnimation(); });
}

PagesCarteCiel::~PagesCarteCiel() {
    minuterie_.stop();
    // The refresh entry's lambda captures this, so it is removed before the object goes.
    e.reglages.affichage.pages.erase("Form10");
}

Form9& PagesCarteCiel::Page9() {
    if (!page9_) {
        page9_ = std::make_unique<Form9>(*this);
        page9_->Chargement();
    }
    return *page9_;
}

Form10& PagesCarteCiel::Page10() {
    if (!page10_) {
        page10_ = std::make_unique<Form10>(*this);
        page10_->Chargement();
    }
    return *page10_;
}

void PagesCarteCiel::MontrerPage9() { Montrer(Page9()); }
void PagesCarteCiel::MontrerPage10() { Montrer(Page10()); }

void PagesCarteCiel::DechargerPage9() {
    if (!page9_) return;
    // The picture goes with the page: a run still going ends first.
    ArreterAnimation();
    // Releasing clears the pointer at once, so a later Page9() makes and loads a fresh page.
    // Deletion waits for the event loop because a handler of this page may still be running.
    Form9* p = page9_.release();
    p->hide();
    p->deleteLater();
}

void PagesCarteCiel::DechargerPage10() {
    if (!page10_) return;
    Form10* p = page10_.release();
    p->hide();
    p->deleteLater();
}

void PagesCarteCiel::CarteDuCiel() {
    Form10& p10 = Page10();
    p10.hide();
    MontrerPage9();
    // The place box shows the place that page 10's load kept.
    AfficherLieu(e.ciel.Ciel_Lieu.Lieu);
    p10.EcrireEpoque();
    if (liens.CacherPages1Et3) liens.CacherPages1Et3();
}

void PagesCarteCiel::Armer(double secondes) {
    // Negative waits count as 0; the ceiling rounds up to whole milliseconds, e.g. 0.8 s gives 800
    // ms and 0.0004 s gives 1 ms.
    minuterie_.start(static_cast<int>(std::ceil(std::max(secondes, 0.0) * 1000)));
}

void PagesCarteCiel::DemarrerAnimation() {
    // No wait returned means no timer and no step.
    if (auto suite = VueDuCiel_Animation_Depart(e, *this)) Armer(*suite);
}

void PagesCarteCiel::PasAnimation() {
    if (auto suite = VueDuCiel_Animation(e, *this)) Armer(*suite);
}

void PagesCarteCiel::ArreterAnimation() {
    minuterie_.stop();
    VueDuCiel_Animation_Arret(e, *this);
}

void PagesCarteCiel::Fin() {
    // With page 9 loaded, its Command1 handler does the ending; otherwise the stop flag and zero
    // speed are set here first.
    if (Form9* p9 = Page9Chargee()) {
        p9->Command1_Click();
        return;
    }
    e.ciel.vue.Ciel_Stop = -1;
    e.ciel.vue.Ciel_Vitesse = 0;
    ArreterAnimation();
    if (liens.Quitter) liens.Quitter();
}

void PagesCarteCiel::Enregistrer(TableActions& actions) {
    e.reglages.affichage.pages["Form10"] = [this] {
        // A field that does not read gives no epoch to show.
        if (page10_) page10_->AfficherEpoque(EpoqueDesChampsCiel(LireChamps()));
    };
    actions.Enregistrer(ActionPage::CarteDuCiel, [this](Etat&) { CarteDuCiel(); });
}

// ---- What the map reads of its pages and writes back -----------------------

ChampsCiel PagesCarteCiel::LireChamps() {
    Form10& p = Page10();
    ChampsCiel c;
    c.Jour = p.LireTexte("Text1");
    c.Mois = p.LireTexte("Text2");
    c.An = p.LireTexte("Text3");
    c.Heure = p.LireTexte("Text4");
    c.Minutes = p.LireTexte("Text5");
    c.LatDegres = p.LireTexte("Text6");
    c.LatMinutes = p.LireTexte("Text7");
    c.LatLettre = p.LireTexte("Text8");
    c.LgDegres = p.LireTexte("Text9");
    c.LgMinutes = p.LireTexte("Text10");
    c.LgLettre = p.LireTexte("Text11");
    c.Constellation = p.LireTexte("Text13");
    // Whether the time fields hold a written value.
    c.HeureRemplie = p.ValeurEcrite(Form10::ChampsHeure);
    return c;
}

std::string PagesCarteCiel::LigneTaille() {
    QListWidgetItem* item = Page10().Liste("List3")->currentItem();
    // No current item, or one not selected, reads as an empty line.
    if (!item || !item->isSelected()) return "";
    return item->text().toStdString();
}

bool PagesCarteCiel::AspectNuitNoire() { return Page10().Option("Option3")->isChecked(); }
bool PagesCarteCiel::VueVersZenith() { return Page9().Option("Option11")->isChecked(); }
bool PagesCarteCiel::VueSousHorizon() { return Page9().Option("Option8")->isChecked(); }
Surface& PagesCarteCiel::Image() { return Page9().Dessin(); }
void PagesCarteCiel::AfficherLieu(const std::string& lieu) { Page9().EcrireTexte("Text12", lieu); }

void PagesCarteCiel::ActiverVitessesMinutes() {
    Form9& p = Page9();
    for (const char* nom : {"Option3", "Option4", "Option5"}) p.Option(nom)->setEnabled(true);
}

void PagesCarteCiel::EcrireInstant(const std::string& jour, const std::string& mois, const std::string& an,
                                   const std::string& heure, const std::string& minutes) {
    Page10().EcrireInstant(jour, mois, an, heure, minutes);
}

void PagesCarteCiel::MontrerStop() { Page9().Bouton("Command7")->setVisible(true); }

void PagesCarteCiel::DecocherSuivi() {
    Form9& p = Page9();
    p.Deselectionner("Option6");
    p.Deselectionner("Option7");
}

std::unique_ptr<PagesCarteCiel> EnregistrerPagesCiel(Pages& pages, TableActions& actions) {
    LiensCiel l;
    Pages* p = &pages;
    l.FermerPage1 = [p] { p->FermerPage1(); };
    l.MontrerPage1 = [p] { p->MontrerPage1(); };
    // Pages 1 and 3 are only hidden here, not unloaded.
    l.CacherPages1Et3 = [p] {
        p->Page1().hide();
        p->Page3().hide();
    };
    l.Quitter = [p] {
        if (p->Quitter) p->Quitter();
    };
    // The links hold the address of pages, so it must outlive the returned object.
    auto r = std::make_unique<PagesCarteCiel>(pages.e, std::move(l));
    r->Enregistrer(actions);
    return r;
}
