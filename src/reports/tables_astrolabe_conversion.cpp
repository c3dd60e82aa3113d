// The astrolabe maker's table (a line a day) and the table that turns a dial's
// true solar time into UT and French legal time.
#include "core/annee_des_tables.h"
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

// An angle to one decimal with its degree sign, in its column.
std::string ColonneDegres(double x) { return Colonne(4, ArrondiTexte(x, 1) + "°", 20); }

}  // namespace

void Table_Astrolabe_Lv_Ad(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Non);
    std::string& r = e.rapport.TexteRapport;
    const double An = AnneeDeLaTable(e, VarianteAnnee::Suivante);
    const double h = HeureDeLaTable(e, " Lv et Ad,  an : " + TexteNombre(An), "0", Repli::Garder);
    const double J0 = JourJulienPremierJanvier(e, h);

    r += CrLf + Lf + Tab + TexteNombre(An) + " à " + SexaHm(e, e.instant.He) + CrLf;
    r += Lf;
    LigneTab(r, " Table pour utilisation  de cercle écliptique d'un astrolabe.");
    LigneTab(r, " Sur la sphère céleste la  longitude écliptique  est comptée à partir du point gamma, printemps.");
    LignesEquationDuTemps(r, " pour une longitude écliptique d'une année à l'autre . ");

    cadre.Sablier();
    LignesDesJours(
        e, J0, h,
        [](Etat& et) {
            return CrLf + NomDuMois(et, et.instant.MoInv) + TexteNombreSansBlanc(et.instant.AnInv) + Tab +
                   Blancs(4) + " L.v. écliptique " + Tab + Blancs(4) + "Ascension dr. " + Tab + Blancs(4) +
                   " Temps sidéral            " + Tab + " Déclinaisons            " + Tab + " Equation du temps " +
                   Tab + CrLf;
        },
        [](Etat& et) {
            const std::string& Js = et.instant.Js;
            std::string l = "  " + Js + Blancs(4 - static_cast<int>(Js.size())) +
                            TexteNombreSansBlanc(et.instant.JoInv) + Blancs(20) + Tab;
            l += ColonneDegres(et.astre.Lv) + Tab;
            l += ColonneDegres(et.astre.Ad) + Tab;
            // The sidereal time turned from hours into degrees.
            l += ColonneDegres(et.astre.Ts * 15) + Tab;
            l += Colonne(11, SexaDm(et, et.astre.De), 25) + Tab;
            l += Colonne(12, SexaMnS(et, et.astre.Eq), 20);
            return l + CrLf;
        });

    r += CrLf + CrLf;
    PiedCalculEffectue(e, true);
    cadre.Terminer();
}

void Table_Conversion_HeureVraie_Legale(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Oui);
    EtatInstant& t = e.instant;
    std::string& r = e.rapport.TexteRapport;
    // The year suggested from the year after the current one, and proposed.
    const double suggeree = AnneeSuggeree(t.An + 1);
    const double An = AnneeDeLaTable(e, suggeree, suggeree);
    const double h = HeureDeLaTable(e, " De et Eq du T,  an : " + TexteNombre(An), "12", Repli::Garder);
    const double L = e.lieu.Lg / 15;

    r += CrLf + CrLf;
    LigneTab(r, "Table de Conversion de l'angle horaire  Heure Vraie   en  temps Légal.");
    LigneTab(r, TexteNombre(An) + " à " + SexaHm(e, h));
    LigneTab(r, " Lieu " + e.lieu.Lieu);
    LigneTab(r, " Longitude en temps : " + SexaMnS(e, L) + (e.lieu.Lg >= 0 ? " W" : " E"));
    LigneTab(r, " Pour convertir le temps solaire vrai d'un cadran  on ajoute  (attention au signe)  les temps "
                "donnés par cette table.");
    LigneTab(r, " Soit : L'équation du temps,  la longitude, 1 heure en hiver, 2 en été.");

    cadre.Sablier();
    bool premiere = true;
    double moisPrecedent = 0;
    // Mo and Jo are the loop variables and stay one step past their end.
    t.Mo = BouclePour<double>(1, 12, 1, [&](double& mo) {
        t.Mo = mo;
        NomDuMois(e, mo);
        t.Jo = BouclePour<double>(1, t.NbJoursMois, 10, [&](double& jo) {
            t.Jo = jo;
            // 11 October 1582 was never: no row.
            if (!JourDuCalendrier(t.An, mo, jo)) return true;
            JourJulien(e);
            Ephemerides(e);
            if (premiere || mo != moisPrecedent) {
                r += CrLf + Tab + NomDuMois(e, mo) + Tab + " Eq.du temps " + Blancs(4) + Tab + "      UT    " +
                     Blancs(4) + Tab + Blancs(4) + " H. d' Hiver " + Blancs(4) + Tab + Blancs(4) + " H. d.Eté " +
                     Blancs(4) + CrLf;
                moisPrecedent = mo;
                premiere = false;
            }
            const double Eq = e.astre.Eq;
            r += Tab + Blancs(4) + TexteNombre(jo) + Tab;
            r += Blancs(16) + SexaMnS(e, Eq) + Tab;
            r += Blancs(9) + SexaMnS(e, L + Eq) + Tab;
            r += Blancs(9) + SexaHm(e, L + Eq + 1) + Tab;
            r += Blancs(10) + SexaHm(e, L + Eq + 2) + CrLf;
            return true;
        });
        return true;
    });

    r += CrLf + CrLf;
    PiedCalculEffectue(e, true);
    cadre.Terminer();
}
