/*
 * Builds the fixed pieces of the numeric-examples explanations. Each piece reads the state's
 * instant, place or plane and formats it with the shared number and sexagesimal helpers.
 * LigneExplication is the one way a line reaches the report.
 */
#include "core/explications.h"

#include "core/etat.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"

void LigneExplication(std::string& rapport, const std::string& contenu) { rapport += Tab + contenu + CrLf; }

// Reads only the day, month, year and decimal hour of the instant, so JourJulien need not have
// run; the hour goes through SexaMnS.
std::string DonneeDeLInstant(Etat& e) {
    const EtatInstant& i = e.instant;
    return " Donné :" + std::string(" Jo = ") + TexteNombre(i.Jo) + Tab + " Mo = " + TexteNombre(i.Mo) + Tab +
           " An= " + TexteNombre(i.An) + " Heure " + SexaMnS(e, i.He);
}

// All four lines go through LigneExplication; only the latitude and the two plane angles come from
// the state.
void LignesDuLieuEtDuPlan(Etat& e, std::string& rapport) {
    LigneExplication(rapport, " Latitudes  : " + SexaDms(e, e.lieu.Phi));
    LigneExplication(rapport, " Longitudes  négatives vers l'EST  : " + std::string(" Latitudes positives vers le NORD : "));
    LigneExplication(rapport, "  Déclinaison gnomonique, normale au plan à partir du SUD,  positive vers l'OUEST : " +
                                  SexaDms(e, e.plan.Dg));
    LigneExplication(rapport,
                     "  Inclinaison gnomonique, normale au plan à partir du ZENITH,  horizontal : 0°; vertical 90° :  " +
                         SexaDms(e, e.plan.Z));
}
