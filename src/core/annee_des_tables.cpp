/*
 * Year helpers for the yearly tables: a suggested year kept within the years an input box takes,
 * the year question's text, the checks of a year, and local-clock date and time texts for the line
 * that dates a table. AnneeTapee and AnneeVerifiee signal a bad or missing year by throwing
 * ActionAbandonnee, so a caller computes nothing after it.
 */
#include "core/annee_des_tables.h"

#include <algorithm>
#include <cmath>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"

double AnneeSuggeree(double An) {
    // Kept within the years a box takes, four years apart as it goes.
    double suggeree = Int((An + 1) / 4) * 4 + 2;
    while (suggeree > kAnneeSaisieMax) suggeree -= 4;
    while (suggeree < kAnneeSaisieMin) suggeree += 4;
    return suggeree;
}

// Capped like AnneeSuggeree, so the default never passes the box's range.
double AnneeSuivante(double An) { return std::min(An + 1, kAnneeSaisieMax); }

std::string QuestionAnnee(double suggeree) {
    return "   Préférer la prochaine année bissextile + 2  : " + TexteNombre(suggeree);
}

double AnneeVerifiee(double an) {
    // Written as a negated test so that a NaN year also fails it and abandons the action.
    if (!(std::fabs(an) <= AnneeLimite)) {
        throw ActionAbandonnee(MessageAnneeTropEloignee, Boutons::OK, TitreQuestionAnnee);
    }
    // Tested after the range, so a year both too far and fractional is reported as too far.
    if (an != Int(an)) throw ActionAbandonnee(MessageAnneeNonEntiere, Boutons::OK, TitreQuestionAnnee);
    return an;
}

double AnneeTapee(Dialogues& ui, const std::string& prompt, const std::string& defaut) {
    const auto an = DemanderNombre(ui, prompt, TitreQuestionAnnee, defaut, AttenduAnnee());
    if (!an) throw ActionAbandonnee(MessageAnneeAbsente, Boutons::OK, TitreQuestionAnnee);
    return *an;
}

namespace {
// Values 0 to 9 get a leading zero: 7 gives "07".
std::string DeuxChiffres(int v) { return std::string(v < 10 ? "0" : "") + TexteNombreSansBlanc(v); }
}  // namespace

std::string DateCourte(Etat& e) {
    const InstantHorloge h = e.plateforme.horloge->MaintenantLocal();
    return DeuxChiffres(h.jour) + "/" + DeuxChiffres(h.mois) + "/" + TexteNombreSansBlanc(h.an);
}

std::string HeureDuJour(Etat& e) {
    const InstantHorloge h = e.plateforme.horloge->MaintenantLocal();
    return DeuxChiffres(h.heure) + ":" + DeuxChiffres(h.minute) + ":" + DeuxChiffres(h.seconde);
}

std::string LigneCalculEffectue(Etat& e) {
    return " Calcul effectué par le logiciel Umbrafex le : " + DateCourte(e) + " à " +
           SexaHm(e, e.plateforme.horloge->SecondesDepuisMinuit() / 3600) + CrLf;
}
