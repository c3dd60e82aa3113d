#include "core/etat_de_travail.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/erreurs.h"
#include "core/etat.h"
#include "support/etat_entier.h"
#include "support/plateforme_scriptee.h"

namespace {

// Values that no entry of the list lets pass, one per kind of group.
void ChangerCeQuiNePassePas(Etat& e) {
    e.plan.Psi = 12;
    e.astre.De = -23;
    e.noyau.AngleRotation = -35;
    e.noyau.AvecRefraction = -1;
    e.dimensions.Cas_Impossible = -1;
    e.graphismes.CotePortable = 40;
    e.point.Memoires.AngleDeveloppe2100 = 1;
    e.astres.NbEtoiles = 127;
    e.ciel.CompteurPoints = 3;
    e.outils.ArcKm = 900;
    e.cadran.Numéro_Indication = 4810;
    e.lieu = {"Ailleurs", 43.6, -1.44};
    e.plan.Dg = 150;
    e.dimensions.Va1 = 7;
    e.reglages.EpoqueEnVigueur = EpoqueDe(2027, 3, 4, 5);
    e.instant.An = 2027;
}

}  // namespace

TEST(PorteDesActions, RemetToutCeQuiNePassePasQuelleQueSoitLaFin) {
    // A normal end, an abandoned action, a refused one and an unforeseen
    // error: each leaves the state as found, field by field.
    const std::vector<std::pair<const char*, int>> fins = {{"normale", 0}, {"abandonnée", 1}, {"erreur", 2}};
    for (const auto& [nom, fin] : fins) {
        EtatDeTest t;
        if (fin == 1) t.dialogues.Message("non");
        if (fin == 2) t.dialogues.Message(" ZidIrAdad : action abandonnée après une erreur imprévue : imprévu");
        const EtatGroupes avant = t.e;
        ExecuterAction(t.e, [&, fin = fin] {
            ChangerCeQuiNePassePas(t.e);
            if (fin == 1) throw ActionAbandonnee("non", 0, "");
            if (fin == 2) throw std::runtime_error("imprévu");
        });
        EXPECT_EQ(etat_entier::CeQuiNePassePas(avant, t.e, ChoixDepuis(t.e)), std::vector<std::string>{}) << nom;
        // The door's count of the actions passes; nothing else changed.
        EXPECT_EQ(etat_entier::Differences(t.e, avant), std::vector<std::string>{"reglages.affichage"}) << nom;
    }
}

TEST(PorteDesActions, LaisserPasserLeReglageEnregistreEtLEpoqueChoisie) {
    EtatDeTest t;
    Etat& e = t.e;
    ExecuterAction(e, [&] {
        ChangerCeQuiNePassePas(e);
        ReglageEnregistre(e);
        EpoqueChoisie(e, e.reglages.EpoqueEnVigueur);
        // Changed after the save and the choice: put back to them.
        e.lieu.Phi = 0;
        e.plan.Dg = 0;
        e.reglages.EpoqueEnVigueur.An = 1999;
        e.instant.An = 1999;
    });
    EXPECT_EQ(e.lieu.Lieu, "Ailleurs");
    EXPECT_EQ(e.lieu.Phi, 43.6);
    EXPECT_EQ(e.plan.Dg, 150);
    EXPECT_EQ(e.dimensions.Va1, 7);
    EXPECT_EQ(e.reglages.EpoqueEnVigueur, EpoqueDe(2027, 3, 4, 5));
    EXPECT_EQ(e.instant.An, 2027);
    EXPECT_EQ(e.instant.He, 5);
    // What nothing lets pass is put back all the same.
    EXPECT_EQ(e.astre.De, 0);
    EXPECT_EQ(e.cadran.Numéro_Indication, 3030);
    EXPECT_EQ(e.noyau.AngleRotation, 0);
    // Said outside an action, it keeps nothing.
    ChoixDepuis(e);
    ReglageEnregistre(e);
    EXPECT_FALSE(ChoixDepuis(e).reglage);
}

// An epoch built by hand from another year (29 February 2028 taken to 2027)
// is set at the date the calendar has: the last day of that February.
TEST(PorteDesActions, LEpoqueChoisieEstUneDateDuCalendrier) {
    EtatDeTest t;
    Etat& e = t.e;
    ExecuterAction(e, [&] {
        Epoque ep = EpoqueDe(2028, 2, 29, 10.5);
        ep.An = 2027;
        EpoqueChoisie(e, ep);
    });
    EXPECT_EQ(e.reglages.EpoqueEnVigueur, (Epoque{2027, 2, 28, 10.5, true}));
    EXPECT_EQ(e.instant.Jo, 28);
    EXPECT_EQ(e.instant.Mo, 2);
    EXPECT_EQ(e.instant.An, 2027);
}

TEST(PorteDesActions, UneActionDansUneAutreNeRemetRienAvantLaFinDeLaPremiere) {
    EtatDeTest t;
    Etat& e = t.e;
    ExecuterAction(e, [&] {
        ExecuterAction(e, [&] { e.astre.De = 5; });
        EXPECT_EQ(e.astre.De, 5);
    });
    EXPECT_EQ(e.astre.De, 0);
}

TEST(PorteDesActions, LesPagesMontrentLEtatRemisEtCeQuEllesLancentEstRemis) {
    // A page brought up to date when the action ends sees the state put back,
    // and what it changes doing so is put back in turn.
    EtatDeTest t;
    Etat& e = t.e;
    double phiVue = -1;
    e.reglages.affichage.pages["essai"] = [&] {
        phiVue = e.lieu.Phi;
        e.astre.De = 12;
        e.cadran.Catalogue_Indications.FixerNom(3030, "");
    };
    const EtatGroupes avant = e;
    ExecuterAction(e, [&] { e.lieu.Phi = 45; });
    EXPECT_EQ(phiVue, 0);
    EXPECT_EQ(etat_entier::CeQuiNePassePas(avant, e, ChoixDepuis(e)), std::vector<std::string>{});
    EXPECT_EQ(e.astre.De, 0);
    EXPECT_EQ(e.cadran.Catalogue_Indications, avant.cadran.Catalogue_Indications);
}

TEST(PorteDesActions, LesGrandesTablesRemisesSaufLaTableDuTypeEnVigueur) {
    EtatDeTest t;
    Etat& e = t.e;
    e.cadran.Typca = 700;
    // The catalogues as read in at start.
    e.cadran.Catalogue_Cadrans.FixerFamille(700, 2);
    e.cadran.Catalogue_Indications.FixerNom(3030, "Heures vraies");
    ExecuterAction(e, [&] {
        e.astres.TabEtoiles[3][1] = 12.5;
        e.calendriers.TabCalendrier[1][1][0] = "Marie";
        e.cadran.Catalogue_Cadrans.FixerFamille(700, 9);
        e.cadran.Catalogue_Indications.FixerNom(3030, "");
    });
    EXPECT_EQ(e.astres.TabEtoiles[3][1], 0);
    EXPECT_EQ(e.calendriers.TabCalendrier[1][1][0], "");
    EXPECT_EQ(e.cadran.Catalogue_Cadrans.Famille(700), 2);
    EXPECT_EQ(e.cadran.Catalogue_Indications.Nom(3030), "Heures vraies");
    // The table made anew for the type in force (as Tableau does) stays,
    // and the next action finds it as it was left.
    ExecuterAction(e, [&] {
        e.cadran.Catalogue_Indications.FixerGraphisme(3030, 5120);
        ++e.cadran.TableauxFaits;
        e.cadran.TypeDuTableau = e.cadran.Typca;
    });
    EXPECT_EQ(e.cadran.Catalogue_Indications.Graphisme(3030), 5120);
    ExecuterAction(e, [&] { e.cadran.Catalogue_Indications.FixerGraphisme(3030, 0); });
    EXPECT_EQ(e.cadran.Catalogue_Indications.Graphisme(3030), 5120);
    // Made for another type (a listing of every type), it is put back.
    ExecuterAction(e, [&] {
        e.cadran.Catalogue_Indications.FixerGraphisme(3030, 5340);
        ++e.cadran.TableauxFaits;
        e.cadran.TypeDuTableau = 1400;
    });
    EXPECT_EQ(e.cadran.Catalogue_Indications.Graphisme(3030), 5120);
}
