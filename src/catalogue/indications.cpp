/*
 * Loads the indication tables from the fixed records, writing name, rarity, group and label one
 * table at a time. It also gives the text of a group number.
 */
#include "catalogue/indications.h"

#include "catalogue/indications_donnees.h"
#include "core/etat.h"

using DonneesIndications::Fiches;

void Typo_Indication_Nom(Etat& e) {
    TablesIndications& t = e.cadran.Catalogue_Indications;
    for (const auto& f : Fiches) t.FixerNom(f.Numero, f.Nom);
    Raretes_Indications(e);
    Groupes_Indications(e);
    Libelles_Indications(e);
}

void Raretes_Indications(Etat& e) {
    TablesIndications& t = e.cadran.Catalogue_Indications;
    for (const auto& f : Fiches) t.FixerRarete(f.Numero, f.Rarete);
}

void Groupes_Indications(Etat& e) {
    TablesIndications& t = e.cadran.Catalogue_Indications;
    for (const auto& f : Fiches) t.FixerGroupe(f.Numero, f.Groupe);
}

void Libelles_Indications(Etat& e) {
    TablesIndications& t = e.cadran.Catalogue_Indications;
    // An indication without a label of its own is labelled by its catalogue name.
    for (const auto& f : Fiches) t.FixerLibelle(f.Numero, f.Nom);
    // This runs after the name pass, so every distinct label overwrites the name written just
    // before.
    for (const auto& l : DonneesIndications::Libelles) t.FixerLibelle(l.Numero, l.Texte);
}

std::string Nom_Groupe_Indications(Etat& e, const int& groupe) {
    // The error text stays when no group number matches.
    std::string texte = "ZidIrAdad : Numéro de nom de famille erroné";
    // Only while the current type is 380 does group 27 get this text instead of its table text.
    if (groupe == 27 && e.cadran.Typca == 380) {
        texte = "Lignes de latitude";
    } else {
        for (const auto& g : DonneesIndications::NomsGroupes) {
            if (g.Numero == groupe) {
                texte = g.Texte;
                break;
            }
        }
    }
    // Every call, error included, also leaves its text here.
    e.noyau.TexteProvisoire = texte;
    return texte;
}
