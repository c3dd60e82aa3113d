#include "dial/saisie_commune.h"

#include <cmath>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"

void UniteDuType(Etat& e, const std::string& nom, double defaut, double decalageY) {
    e.dimensions.Nom_Unite = nom;
    UniteParDefaut(e, defaut);
    e.dimensions.Decalage_Y = Simple(decalageY);
}

std::string Demander(Etat& e, const std::string& prompt, const std::string& titre, const std::string& proposition) {
    std::string r = e.ui->InputBox(prompt, titre, proposition);
    return r.empty() ? proposition : r;
}

double DemanderNombre(Etat& e, const std::string& prompt, const std::string& titre, const std::string& proposition) {
    return LireNombre(Demander(e, prompt, titre, proposition));
}

double DemanderDansBoucle(Etat& e, const std::string& prompt, const std::string& titre,
                          const std::string& proposition) {
    const std::string r = e.ui->InputBox(prompt, titre, proposition);
    if (r.empty()) AbandonnerSaisie(titre);
    return LireNombre(r);
}

void AbandonnerSaisie(const std::string& titre) {
    throw ActionAbandonnee(" Saisie des paramètres du cadran abandonnée.", Boutons::Information, titre);
}

int DemanderOuiNon(Etat& e, const std::string& prompt, const std::string& titre) {
    return e.ui->MsgBox(prompt, Boutons::OuiNon, titre);
}

void SaisirUnite(Etat& e) {
    EtatDimensions& d = e.dimensions;
    const std::string proposee = PropositionUnite(d.Unite, d.Unite_Defaut);
    d.Unite = LireNombre(e.ui->InputBox(QuestionUnite(d.Nom_Unite), TitreUnite, proposee));
    if (d.Unite == 0) d.Unite = d.Unite_Defaut;
}

void Refuser(Etat& e, const std::string& message) { e.ui->MsgBox(message, Boutons::Exclamation, ""); }
