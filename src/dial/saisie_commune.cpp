#include "dial/saisie_commune.h"

#include <cmath>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"

int Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

double DeclinaisonHorizontale(double Phi) { return 90 - 90 * Sgn(Phi); }

double Replier180(double angle) {
    double a = angle - 360 * std::floor(angle / 360);
    if (a > 180) a -= 360;
    return a;
}

void RegleDefaut(Etat& e, double d) {
    e.dimensions.Unite_Defaut = d;
    if (e.dimensions.Unite == 0) e.dimensions.Unite = d;
}

void UniteDuType(Etat& e, const std::string& nom, double defaut, double decalageY) {
    e.dimensions.Nom_Unite = nom;
    RegleDefaut(e, defaut);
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
    const double proposee = d.Unite == 0 ? d.Unite_Defaut : d.Unite;
    const std::string prompt = " Donner la valeur du segment pris\r\n  pour unité en millimètres : \r\n Pour ce type de cadrans : " +
                               d.Nom_Unite;
    d.Unite = LireNombre(e.ui->InputBox(prompt, "PRIS   POUR   UNITE ", TexteNombre(proposee) + " mm"));
    if (d.Unite == 0) d.Unite = d.Unite_Defaut;
}

void Refuser(Etat& e, const std::string& message) { e.ui->MsgBox(message, Boutons::Exclamation, ""); }
