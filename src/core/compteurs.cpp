/*
 * Call counting and the numeric-examples test: each counter slot holds its count as text followed
 * by a label, incremented in place.
 */
#include "core/compteurs.h"

#include "core/etat.h"
#include "core/nombres.h"

void CompterAppel(Etat& e, int slot, std::string_view label) {
    if (e.noyau.CompterAppels == 0) return;
    if (slot < 0 || slot >= static_cast<int>(e.noyau.CompteursAppels.size())) return;
    std::string& s = e.noyau.CompteursAppels[static_cast<std::size_t>(slot)];
    // The leading number is read back and rewritten with this call's label: "3 Tableau" becomes "4
    // Tableau".
    double n = LireNombre(s);
    s = TexteNombre(n + 1) + " ";
    s += label;
}

bool ExemplesChiffres(const Etat& e) { return e.noyau.ModeExemples == 6; }

std::string TexteBooleen(bool v) { return v ? "Vrai" : "Faux"; }
