/*
 * Appends to a Sun table's title text the shared block explaining the equation of time and legal
 * time, ended by the caller's own line.
 */
#include "reports/explications_soleil.h"

#include "core/textes.h"
#include "reports/cadre_annuel.h"

void LignesEquationDuTemps(std::string& r, const std::string& derniere) {
    r += CrLfSeul;
    LigneTab(r, TexteEquationDuTemps);
    LigneTab(r, TexteTempsAAjouter);
    LigneTab(r, TexteHeureLegale);
    LigneTab(r, " En raison des imperfections des calendriers les dates varient de positions ");
    LigneTab(r, derniere);
    r += CrLf;
}
