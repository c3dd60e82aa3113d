#include "core/saisie_parties.h"

#include <algorithm>
#include <cmath>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/nombres.h"

// ---- A date -------------------------------------------------------------

void PoserDate(EtatInstant& i, const DateSaisie& d) {
    i.Jo = d.Jo;
    i.Mo = d.Mo;
    i.An = d.An;
}

std::string RefusDate(const DateSaisie& d, const AttenduDate& a, std::string_view jour, std::string_view mois,
                      int& partie) {
    partie = -1;
    jour = SansBlancsDePartie(jour);
    mois = SansBlancsDePartie(mois);
    // The month the day is counted in: month 0 is the December before, 13
    // the January after; day 0 is the last day of the month before.
    double an = d.An, mo = d.Mo;
    if (mo == 0) {
        mo = 12;
        an -= 1;
    } else if (mo == 13) {
        mo = 1;
        an += 1;
    }
    if (d.Jo != 0) {
        if (!JourDuCalendrier(an, mo, d.Jo)) {
            partie = 0;
            const int dernier = DernierJourDuMois(an, mo);
            // Past the month's end, or in the days the Gregorian reform left
            // out (5 to 14 October 1582).
            const std::string jours = d.Jo > dernier ? " et " + TexteBorne(dernier)
                                                     : " et 4 ou entre 15 et " + TexteBorne(dernier) +
                                                           " (le 15 suit le 4 au passage au calendrier grégorien)";
            return CiteSaisie(jour) + " est hors des limites : en " + NomDuMoisMinuscule(mo) + " " + TexteBorne(an) +
                   ", tapez " + a.jour.quoi + " entre " + TexteBorne(a.jour.min) + jours + ", par exemple " +
                   a.jour.exemple;
        }
    }
    // A day 0 or a month 0 or 13 may carry the date out of the years a typed
    // year takes (the month 13 of 8000 is January 8001): the field that
    // carries it (the month, else the day) is refused, its range for that
    // year named.
    const double atteint = DateDuJourJulien(JourJulienDeLaDate(d.An, d.Mo, d.Jo, 12)).An;
    if (AnneeSaisissable(atteint)) return {};
    const std::string annee = TexteBorne(d.An);
    if (d.Mo == 0 || d.Mo == 13) {
        partie = 1;
        const bool apres = d.Mo == 13;
        return CiteSaisie(mois) + " est hors des limites : en " + annee + ", tapez le numéro du mois entre " +
               (apres ? "0 et 12 (13 serait janvier " : "1 et 13 (0 serait décembre ") + TexteBorne(atteint) +
               "), par exemple 6";
    }
    partie = 0;
    return CiteSaisie(jour) + " est hors des limites : en janvier " + annee +
           ", tapez le jour du mois entre 1 et 31 (0 serait le 31 décembre " + TexteBorne(atteint) +
           "), par exemple 21";
}

ValeurLue<DateSaisie> LireDate(std::string_view jour, std::string_view mois, std::string_view an,
                               const AttenduDate& a) {
    ValeurLue<DateSaisie> r;
    DateSaisie d;
    const struct {
        std::string_view texte;
        const NombreAttendu& attendu;
        double& valeur;
    } parties[] = {{jour, a.jour, d.Jo}, {mois, a.mois, d.Mo}, {an, a.an, d.An}};
    // The day first, then the month and the year, as the pages show them.
    for (int k = 0; k < 3; ++k) {
        const ValeurLue<double> v = LireChampNombre(parties[k].texte, parties[k].attendu, a.videZero);
        if (!v) {
            r.refus = v.refus;
            r.partie = k;
            return r;
        }
        parties[k].valeur = *v.valeur;
    }
    r.refus = RefusDate(d, a, jour, mois, r.partie);
    if (r.refus.empty()) r.valeur = d;
    return r;
}

// ---- A time of day ------------------------------------------------------

ValeurLue<double> LireHeureDuJour(std::string_view heures, std::string_view minutes, std::string_view secondes,
                                  const AttenduHeureDuJour& a, double* parties) {
    ValeurLue<double> r;
    double v[3];
    if (!LireSexagesimal(heures, minutes, secondes, a.heures, a.minutes, a.secondes, v, r)) return r;
    if (parties) std::copy(v, v + 3, parties);
    const double h = Decimaliser(v[0], v[1], v[2]);
    if (h > 24) {
        std::string cite = TexteBorne(v[0]) + " h " + TexteBorne(v[1]) + " mn";
        if (!a.secondes.quoi.empty()) cite += " " + TexteBorne(v[2]) + " s";
        r.refus = CiteSaisie(cite) + " est hors des limites : tapez une heure du jour de 0 h à 24 h, par exemple " +
                  "14 h 30 mn";
        r.partie = 0;
        return r;
    }
    r.valeur = h;
    return r;
}

// ---- The epoch the user set ---------------------------------------------

// The hour, minutes and seconds of the epoch, the same on every page that
// takes them (page 3, page 2, the sky map's settings): the units the program
// writes there (" 14h.UT ", " 30 mn ", " 0 s.") and the minute sign.
NombreAttendu AttenduHeureUT() { return {"l'heure UT", "10", 0, 24, false, Lettres::Aucune, false, {"h.UT", "h.", "h"}}; }
NombreAttendu AttenduMinutes() { return {"les minutes", "30", 0, 60, false, Lettres::Aucune, false, {"mn", "'"}}; }
NombreAttendu AttenduSecondes() { return {"les secondes", "0", 0, 60, false, Lettres::Aucune, false, {"s.", "s"}}; }
AttenduHeureDuJour AttenduHeureDuJourPage3() { return {AttenduHeureUT(), AttenduMinutes(), AttenduSecondes()}; }

DateSaisie DateDeLEpoque(const Etat& e) {
    const Epoque& ep = e.reglages.EpoqueEnVigueur;
    return {ep.Jo, ep.Mo, ep.An};
}

double HeureDeLEpoque(const Etat& e) { return e.reglages.EpoqueEnVigueur.He; }
