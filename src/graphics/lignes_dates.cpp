#include "graphics/lignes_dates.h"

#include <cmath>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/soleil.h"

int CouleurMois(double mois) {
    if (mois == 2) return 9;
    return std::floor(mois / 2) == mois / 2 ? 10 : 12;
}

void Couleur_Ligne_Date(Etat& e, double jour, double mois, int& couleur, int& compte, int& style) {
    e.noyau.TexteProvisoire = NomDuMois(e, mois);
    couleur = CouleurMois(mois);
    const OptionsLignes& o = e.cadran.lignes;
    if (o.Allege != 0) {
        couleur = 9;
        return;
    }
    if (jour == 1 || jour == 11 || jour == 21) {
        couleur = 15;
        ++compte;
        if (o.Effaces != 0) style = 5;
    }
}

bool JourRepere(const Etat& e) {
    const double j = e.instant.JoInv;
    return j == 1 || j == 10 || j == 11 || j == 20 || j == 21 || j == e.instant.NbJoursMois;
}

void Soleil_Jour_Repere(Etat& e) {
    EtatInstant& i = e.instant;
    if (!JourRepere(e)) return;
    const double he = i.He;
    i.Jo = i.JoInv;
    i.Mo = i.MoInv;
    i.He = 12;
    JourJulien(e);
    Ephemerides(e);
    i.He = he;
}
