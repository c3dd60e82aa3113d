#include "graphics/lignes_dates.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/soleil.h"

int CouleurMois(double mois) {
    if (mois == 2) return 9;
    return std::floor(mois / 2) == mois / 2 ? 10 : 12;
}

namespace {

// The month's name and length of the last month asked, for the next point of
// the same month and year: the lines of dates ask it point after point.
struct MoisConnu {
    bool fait = false;
    std::uint64_t mois = 0, an = 0;
    // A month 1 to 12 also sets the number of days.
    bool valide = false;
    double jours = 0;
    std::string nom;
};

void NomDuMoisConnu(Etat& e, double mois) {
    thread_local MoisConnu connu;
    const auto m = std::bit_cast<std::uint64_t>(mois), an = std::bit_cast<std::uint64_t>(e.instant.An);
    if (connu.fait && connu.mois == m && connu.an == an) {
        if (connu.valide) e.instant.NbJoursMois = connu.jours;
        if (e.noyau.TexteProvisoire != connu.nom) e.noyau.TexteProvisoire = connu.nom;
        return;
    }
    e.noyau.TexteProvisoire = NomDuMois(e, mois);
    connu.fait = true;
    connu.mois = m;
    connu.an = an;
    connu.valide = mois >= 1 && mois <= 12 && mois == std::floor(mois);
    connu.jours = e.instant.NbJoursMois;
    connu.nom = e.noyau.TexteProvisoire;
}

}  // namespace

void Couleur_Ligne_Date(Etat& e, double jour, double mois, int& couleur, int& compte, int& style) {
    NomDuMoisConnu(e, mois);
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
