// The daily declination and equation of time: a line a day with the day
// lengths, and the small calendar grid.
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "reports/cadre_annuel.h"
#include "reports/explications_soleil.h"
#include "reports/tables_soleil.h"

namespace {

// The year (next-year default) and the hour of both tables; returns the hour.
double AnneeEtHeure(Etat& e) {
    const double An = AnneeDeLaTable(e, VarianteAnnee::Suivante);
    return HeureDeLaTable(e, " De et Eq du T,  an : " + TexteNombre(An), "12", Repli::Garder);
}

// The day length for the altitude circle `Al` of the Sun's centre: twice the
// semi-diurnal arc, in hours.
std::string DureeDuJour(Etat& e, double Al) {
    e.noyau.Al = Al;
    ArcSemiDiurne(e);
    return SexaHm(e, e.astre.aH / 7.5);
}

}  // namespace

void Table_De_Eq_DureeJour(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Non, true);
    std::string& r = e.rapport.TexteRapport;
    const double h = AnneeEtHeure(e);
    const double J0 = JourJulienPremierJanvier(e, h);

    r += CrLf + Lf + Tab + TexteNombre(e.instant.An) + " à " + SexaHm(e, e.instant.He) + CrLf;
    r += Lf;
    LigneTab(r, " Table de la déclinaison du Soleil  et de l'équation du temps.");
    LigneTab(r, " Sur la sphère céleste la déclinaison est la distance du Soleil en degrés  de l'équateur céleste.");
    LigneTab(r, " comptée positivement vers le pôle céleste NORD.   (Inversement au SUD)");
    LignesEquationDuTemps(r, " par rapport aux longitudes écliptiques procurées par les cadrans solaires. ");

    cadre.Sablier();
    LignesDesJours(
        e, J0, h,
        [](Etat& et) {
            return CrLf + NomDuMois(et, et.instant.MoInv) + Tab + " Déclinaisons            " + Tab +
                   " Equation du temps " + Tab + " Durée du jour vrai  " + Tab + " Durée du jour observé " + Tab +
                   CrLf + CrLf;
        },
        [](Etat& et) {
            std::string l = et.instant.Js + " " + TexteNombreSansBlanc(et.instant.JoInv) + Tab;
            l += Colonne(11, SexaDms(et, et.astre.De), 20) + Tab;
            l += Colonne(12, SexaMnS(et, et.astre.Eq), 20) + Tab;
            // The true day: the Sun's centre on the horizon; the observed day:
            // 0.8 degree below it (refraction and semi-diameter).
            l += Colonne(10, DureeDuJour(et, 0), 20) + Tab;
            l += Colonne(10, DureeDuJour(et, -0.8), 20);
            return l + CrLf;
        });

    r += CrLf + CrLf;
    PiedCalculEffectue(e, true);
    cadre.Terminer();
}

void Table_De_Eq_PetitCalendrier(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Non);
    EtatInstant& t = e.instant;
    std::string& r = e.rapport.TexteRapport;
    const double h = AnneeEtHeure(e);

    r += CrLf + Tab + TexteNombre(t.An) + " à " + SexaHm(e, t.He) + CrLf;
    LigneTab(r, " Table de la déclinaison du Soleil  et de l'équation du temps.");
    r += "  Sur la sphère céleste la déclinaison du Soleil est sa distance en degrés  de l'équateur céleste." + CrLf;
    r += "comptée positivement vers le pôle céleste NORD. (Inversement au SUD)" + CrLf;
    r += "   l'équation du temps est la différence entre le temps solaire vrai et le temps uniforme obtenu par les "
         "étoiles ou des horloges précises." +
         CrLf;
    r += TexteTempsAAjouter + CrLf;
    r += " Mathématiquement l'équation du temps solaire est l'ascension droite du Soleil  diminuée du temps "
         "sidéral, augmentée de 12 h." +
         CrLf;
    r += "(L'équation du temps lunaire est l'ascension droite de la Lune  diminuée du temps sidéral, augmentée de "
         "12 h.)" +
         CrLf;
    r += "  Ajouter aussi  la longitude et 1 heure en hiver, 2 en été si l'heure légale française actuelle est à "
         "obtenir " +
         CrLf;
    r += "  En raison des imperfections des calendriers les dates  ne sont pas  toujours  les mêmes à une "
         "longitude écliptique donnée du Soleil. " +
         CrLf;
    r += CrLf + Tab;

    cadre.Sablier();
    for (int premier : {1, 7}) {
        const int dernier = premier + 5;
        for (int m = premier; m <= dernier; ++m) {
            r += Colonne(10, NomDuMois(e, m), 10);
            if (m < dernier) r += Tab;
        }
        r += CrLf;
        // Jo and Mo are the loop variables and stay one step past their end.
        t.Jo = BouclePour<double>(1, 31, 1, [&](double& jo) {
            t.Jo = jo;
            t.Mo = BouclePour<double>(premier, dernier, 1, [&](double& mo) {
                t.Mo = mo;
                // Every cell is computed, also for dates that do not exist.
                t.He = h;
                JourJulien(e);
                Ephemerides(e);
                if (mo == premier) r += TexteNombre(jo) + Tab;
                NomDuMois(e, mo);
                // A day the month lacks, past its end or left out by the
                // Gregorian reform (5 to 14 October 1582), is a blank cell.
                if (jo > t.NbJoursMois || !JourDuCalendrier(t.An, mo, jo)) {
                    r += Blancs(27);
                } else {
                    r += SansBlancsAuxBouts(SexaDm(e, e.astre.De)) + " | " + SansBlancsAuxBouts(SexaMnS(e, e.astre.Eq));
                }
                r += mo < dernier ? Tab : CrLf;
                return true;
            });
            return true;
        });
        r += premier == 1 ? CrLf + Tab : CrLf;
    }

    r += CrLf + CrLf;
    PiedCalculEffectue(e, true);
    cadre.Terminer();
}
