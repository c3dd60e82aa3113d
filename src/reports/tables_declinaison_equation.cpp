// The two simplest tables of the half-year grid: the Sun's declination and the
// equation of time.
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "reports/cadre_annuel.h"
#include "reports/explications_soleil.h"
#include "reports/tables_soleil.h"

namespace {

// The Sun of the cell's date at the hour `he`.
void SoleilDeLaCellule(Etat& e, double he) {
    e.instant.He = he;
    JourJulien(e);
    Ephemerides(e);
}

}  // namespace

void Table_Declinaison_Soleil(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Oui);
    std::string& r = e.rapport.TexteRapport;
    const double An = AnneeDeLaTable(e, VarianteAnnee::Courante);
    e.instant.He = 12;
    const double heure = HeureDeLaTable(e, " Heure UT ", "12", Repli::Garder);

    r += CrLfSeul + Tab + " Table de la déclinaison du Soleil." + CrLf;
    LigneTab(r, " Année : " + ArrondiTexte(An, 0) + " à " + SexaHm(e, heure));
    r += CrLfSeul;
    LigneTab(r, " Sur la sphère céleste c'est distance du Soleil en degrés  de l'équateur céleste.");
    LigneTab(r, " vers le pôle céleste NORD, comptée positivement. (Inversement vers le SUD).");

    cadre.Sablier();
    PremierJanvier(e);
    GrilleSemestrielle(e, {2, FormeEntete::Simple, Blancs(12) + Tab, 1}, [heure](Etat& et) {
        SoleilDeLaCellule(et, heure);
        return Tab + SexaDm(et, et.astre.De) + Blancs(7);
    });
    PiedCalculEffectue(e, false);
    cadre.Terminer();
}

void Table_EquationDuTemps(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Oui);
    std::string& r = e.rapport.TexteRapport;
    const double An = AnneeDeLaTable(e, VarianteAnnee::Suivante);
    e.instant.He = 12;
    const double heure = HeureDeLaTable(e, " Eq du T,  an : " + TexteNombre(An), "12", Repli::Replier);

    r += CrLfSeul + Tab + " Table de l'équation du Temps." + Tab + " Année : " + ArrondiTexte(An, 0) + Tab +
         "Heure UT : " + ArrondiTexte(heure, 0) + CrLf;
    LigneTab(r, " Différence entre le temps solaire vrai et le temps uniforme obtenu par les étoiles ou des horloges "
                "précises.");
    LigneTab(r, TexteTempsAAjouter);
    LigneTab(r, " L'équation du temps  en heure  est  obtenue par la  formule  Eq = (Ad - Lm) / 15 + 12.");
    LigneTab(r, " avec Eq l'équation temps en heure, Ad l'ascension droite du Soleil, Lm le temps sidéral, en "
                "degrés.");
    LigneTab(r, "  Une formule analogue permet de trouver la différence entre l'heure lunaire vraie et  le temps "
                "uniforme. ");
    LigneTab(r, TexteHeureLegale);
    LigneTab(r, " Année : " + ArrondiTexte(An, 0));

    cadre.Sablier();
    PremierJanvier(e);
    GrilleSemestrielle(e, {1, FormeEntete::Ajustee, Blancs(12) + Tab, 1}, [heure](Etat& et) {
        SoleilDeLaCellule(et, heure);
        return Tab + SexaMnS(et, et.astre.Eq) + Blancs(4);
    });
    PiedCalculEffectue(e, false);
    cadre.Terminer();
}
