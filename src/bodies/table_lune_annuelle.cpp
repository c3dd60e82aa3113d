/*
 * Builds the yearly Moon table in the report text. After the year is asked, it walks the days from
 * noon of 1 January and computes, for each date, the Moon's right ascension and declination at 0 h
 * UT, its topocentric altitude and azimuth at transit, and the hours of rise, transit and set.
 * Each event search starts from the previous day's result, so the days must be run in order. Only
 * the year of the instant is put back at the end; the other instant fields keep the last day's
 * values.
 */
#include "bodies/table_lune_annuelle.h"

#include <cmath>

#include "bodies/evenements_lune.h"
#include "bodies/lune.h"
#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"

namespace {

const std::string Separateur = "        " + Tab;
const std::string PasCeJour = " = = = = = ";

// The cell of the day's event searched from `depart` (hours from 0 h of the
// day's date); leaves in `heureMontree` the hour found, reduced into [0, 24).
// The cell shows " = = = = = " when the event does not fall on the day's date
// (about once a lunation).
std::string Chercher(Etat& e, EvenementLune ev, double depart, const DateSaisie& date, double& heureMontree) {
    // The hour is reduced even when the event falls on another date, because the caller carries it
    // forward as the next day's starting estimate.
    const EvenementTrouve t = ChercherEvenementLune(e, ev, depart, date);
    heureMontree = Reduire24(t.heure);
    return t.duJour ? SexaHm(e, heureMontree) : PasCeJour;
}

// The year typed: asked again until it is a whole year the Moon's model holds
// for; an empty answer abandons the action.
double AnneeDemandee(Etat& e) {
    // The prompt and the text first shown in the box are both built from the year in force.
    const double an = e.instant.An;
    return AnneeTapee(*e.ui, QuestionAnnee(AnneeSuggeree(an)), TexteNombre(an));
}

}  // namespace

void Table_Lune(Etat& e) {
    EtatInstant& t = e.instant;
    std::string& r = e.rapport.TexteRapport;
    // Kept so that the year in force can be restored once the table is made.
    const double anAvant = t.An;
    const double annee = AnneeDemandee(e);
    t.An = annee;

    // Zero stands for 0 h UT, the hour at which each day's right ascension and declination are
    // given.
    const double HeSauvee = 0;
    t.Jo = 1;
    t.Mo = 1;
    // Noon falls midway between two Julian day boundaries, so premierMidi + i always converts back
    // to the intended date.
    t.He = 12;
    JourJulien(e);
    const double premierMidi = t.Jj;
    e.plateforme.systeme->Sablier(true);

    r = CrLf + Tab + " Table de Lune " + Tab + " Année : " + ArrondiTexte(annee, 0) + CrLf;
    r += Tab + " Lieu : " + e.lieu.Lieu + CrLf;
    r += Tab + "  h et Az pour  TP le temps de passage.  UI " + CrLf;
    r += Tab + "  Ad  et De pour  0 h  UT  " + CrLf;
    r += Tab + " Ajouter aussi 1 heure en hiver 2 en été si l'heure légale française actuelle est à obtenir " + CrLf;
    r += CrLf;

    // The first day's searches start at noon. After that, each estimate comes from the day before.
    double estimationLever = 12, estimationCoucher = 12, estimationPassage = 12;
    double moisPrecedent = 0;
    // There are 367 passes so that a leap year fits; the year test below ends the loop on 1
    // January of the next year.
    for (int i = 0; i <= 366; ++i) {
        t.Jj = premierMidi + i;
        JourJulien_Inverse(e, t.Jj);
        const std::string texteDate = t.DateAlignee;
        t.He = 12;
        t.Jo = t.JoInv;
        t.Mo = t.MoInv;
        t.An = t.AnInv;
        if (t.An != annee) break;
        const DateSaisie date{t.Jo, t.Mo, t.An};

        e.astres.planete.Planete_Nom = "Lune ";

        // Position at 0 h UT.
        t.He = HeSauvee;
        PoserDate(t, date);
        JourJulien(e);
        Ephemerides(e);
        AdDeLune(e);
        const std::string texteAd = SexaHms(e, e.astres.lune.Lune_Ad / 15);
        const std::string texteDe = SexaDm(e, e.astres.lune.Lune_De);

        // The horizon circle of the Moon's upper limb.
        e.noyau.Al = -Réfraction_pour_h_observée(0) - e.astres.lune.Lune_DemiDiam;
        e.noyau.AvecRefraction = -1;

        // Altitude and azimuth at the transit seen from the place.
        double& tp = e.astres.lune.Lune_TP;
        // The transit hour from the 0 h pass is reduced to [0, 24) and the Moon is recomputed
        // there twice. The second pass starts from the Lune_TP left by the first, and only that
        // pass is made topocentric.
        tp = Reduire24(tp);
        t.He = tp;
        JourJulien(e);
        Ephemerides(e);
        AdDeLune(e);
        tp = Reduire24(tp);
        t.He = tp;
        JourJulien(e);
        Ephemerides(e);
        AdDeLune(e);
        AdDeLune_Topocentrique(e);
        // At transit the hour angle is taken as 0, with the topocentric declination.
        e.astre.aH = 0;
        e.astre.De = e.astres.lune.Lune_DeCorr;
        Azimut_et_hauteur(e);
        const std::string texteH = SexaDm(e, e.astre.ha);
        const std::string texteAz = SexaDm(e, e.astre.Az);

        double heure = 0;
        // The rise search starts 0.1 h before the previous rise.
        const std::string texteLever = Chercher(e, EvenementLune::Lever, estimationLever - 0.1, date, heure);
        // Adding 25 and reducing moves the estimate one hour later, since the Moon rises later
        // each day. For example, a rise at 23.5 h gives 24.5, which reduces to 0.5.
        estimationLever = Reduire24(heure + 25);
        const std::string texteCoucher = Chercher(e, EvenementLune::Coucher, estimationCoucher, date, heure);
        estimationCoucher = Reduire24(heure + 25);
        const std::string textePassage = Chercher(e, EvenementLune::Passage, estimationPassage, date, heure);
        // The transit estimate is carried over unchanged.
        estimationPassage = heure;

        // The searches have changed the inverse-date fields, so day i is converted again before
        // its month and weekday are read.
        JourJulien_Inverse(e, premierMidi + i);
        // moisPrecedent starts at 0, so the first day always prints the January heading.
        if (t.MoInv != moisPrecedent) {
            r += CrLf + CrLf + Tab + NomDuMois(e, t.MoInv) + CrLf;
            r += "   Date         " + Separateur + "  Ad           " + Separateur + "  De       " + Separateur +
                 " h            " + Separateur + " Az            " + Separateur + " Levers            " +
                 Separateur + "   Tp              " + Separateur + " Coucher " + CrLf;
            moisPrecedent = t.MoInv;
        }
        // A blank line separates the weeks, before each Monday.
        if (t.Js == "Lu.") r += CrLf;
        r += texteDate + Tab + texteAd + Separateur + texteDe + Separateur + texteH + Separateur + texteAz +
             Separateur + texteLever + Separateur + textePassage + Separateur + texteCoucher + CrLf;
    }

    r += CrLf;
    r += LigneCalculEffectue(e);
    r += "          Fin" + CrLf;
    t.An = anAvant;
    e.plateforme.systeme->Bip();
}
