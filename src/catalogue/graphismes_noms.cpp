/*
 * Maps graphism numbers to names by a linear scan of the fixed name table. Nom_Graphisme turns 0
 * into 5000 first and shows a message for an unnamed number.
 */
#include "catalogue/graphismes_noms.h"

#include "catalogue/indications_donnees.h"
#include "core/etat.h"
#include "platform/dialogues.h"

std::string TexteNomGraphisme(int graphisme) {
    for (const auto& g : DonneesIndications::NomsGraphismes) {
        if (g.Numero == graphisme) return g.Texte;
    }
    return {};
}

std::string Nom_Graphisme(Etat& e, int& graphisme) {
    if (graphisme == 0) graphisme = 5000;
    std::string nom = TexteNomGraphisme(graphisme);
    if (nom.empty()) {
        e.ui->MsgBox(" ZidIrAdad  numéro / nom de graphismes  Typo graphismes noms ", Boutons::OK, "");
    }
    return nom;
}
