// The yearly tables of instants in the half-year grid: the Sun's transit in
// four hour systems, and its passage at a chosen azimuth.
#include <cmath>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "reports/cadre_annuel.h"
#include "reports/tables_soleil.h"

namespace {

// Yes: the instants to the second; No: to the minute.
bool ALaSeconde(Etat& e) {
    return e.ui->MsgBox("  OUI   arrondis à la seconde, NON à la minute.  " + CrLf +
                            "Les voulez-vous  les temps de passage à la seconde ? ",
                        Boutons::OuiNon, "Arrondis") == Reponse::Oui;
}

// The lines of the place shared by both tables' titles.
void LignesDuLieu(Etat& e, std::string& r) {
    LigneTab(r, " Lieu :          " + e.lieu.Lieu);
    LigneTab(r, " Latitude :    " + SexaDm(e, e.lieu.Phi));
    LigneTab(r, " Longitude retenue :    " + SexaDm(e, e.lieu.Lg));
}

// UT of the Sun's transit on the day of the instant, from its Eq.
double PassageUT(const Etat& e) { return ReplierHeure(12 + e.astre.Eq + e.lieu.Lg / 15); }

enum class SystemeHeure { UT, Italique, Babylonique, Sideral };

SystemeHeure LireSysteme(double n) {
    if (n == 1) return SystemeHeure::Italique;
    if (n == 2) return SystemeHeure::Babylonique;
    if (n == 3) return SystemeHeure::Sideral;
    return SystemeHeure::UT;
}

}  // namespace

void Table_TempsDePassage_Soleil(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Oui);
    std::string& r = e.rapport.TexteRapport;
    // Empty or Cancel: Universal Time, as any number other than 1, 2 or 3.
    const SystemeHeure systeme = LireSysteme(
        DemanderNombre(*e.ui, " 0 : UT,   1 : Ita,    2 : Baby ,   3 Sidé", "Type heure", "0",
                       {"le type d'heure (0 : UT, 1 : Ita, 2 : Baby, 3 : Sidé)", "0"})
            .value_or(0));
    const bool secondes = ALaSeconde(e);
    const double An = AnneeDeLaTable(e, VarianteAnnee::Courante);

    r += CrLf + Tab + " Table des temps de passage du Soleil." + CrLf;
    LigneTab(r, " Sur la sphère céleste c'est l'instant de passage du Soleil en heures au méridien supérieur.");
    LigneTab(r, " Année : " + ArrondiTexte(An, 0));
    LignesDuLieu(e, r);
    switch (systeme) {
        case SystemeHeure::UT:
            LigneTab(r, " Temps exprimé en Temps Universel.");
            if (PresDeGreenwich(e)) LigneTab(r, NoteHeureLegale);
            break;
        case SystemeHeure::Italique: LigneTab(r, " Temps exprimé en Temps Italique."); break;
        case SystemeHeure::Babylonique: LigneTab(r, " Temps exprimé en Temps Babylonique "); break;
        case SystemeHeure::Sideral: LigneTab(r, " Temps exprimé en Temps Sidéral."); break;
    }

    cadre.Sablier();
    PremierJanvier(e);
    GrilleSemestrielle(e, {2, FormeEntete::AjusteeLarge, Blancs(12) + Tab, 1}, [systeme, secondes](Etat& et) {
        et.instant.He = 12;
        JourJulien(et);
        Ephemerides(et);
        double T = 0;
        switch (systeme) {
            case SystemeHeure::UT: T = 12 + et.astre.Eq + et.lieu.Lg / 15; break;
            case SystemeHeure::Italique:
            case SystemeHeure::Babylonique:
                // Hours since the last sunset or since sunrise: the Sun's centre
                // on the horizon, without refraction.
                et.noyau.Al = 0;
                ArcSemiDiurne(et);
                T = systeme == SystemeHeure::Italique ? 24 - et.astre.aH / 15 : et.astre.aH / 15;
                break;
            case SystemeHeure::Sideral: T = et.astre.Ad / 15; break;
        }
        et.astre.TP = ReplierHeure(T);
        std::string texte = secondes ? SexaHms(et, et.astre.TP) : SexaHm(et, et.astre.TP);
        return Tab + Cadrer_Droite(texte, 10);
    });
    PiedFin(e);
    cadre.Terminer();
}

namespace {

const std::string MarqueNuit = "   (nuit)    ";
const std::string MarqueInexistant = " Inexistant ";

// The instant of one cell: halves the hour angle between the meridian and
// 180 degrees, on the side that the sign of `az` chooses, until the Sun's
// azimuth is `az` to 0.0001 degree, from the hour `depart` of the cell's date.
// Leaves the instant in He (the hour of the date, possibly out of 0 to 24);
// returns the mark shown when the Sun is not up at -1 degree.
//
// When the Sun transits south of the zenith, its azimuth moves away from the
// south as the hour angle grows; when it transits north of it (in the
// southern hemisphere, in the tropics part of the year), the azimuth comes
// back from the north towards the south, and the comparison that moves the
// bounds is turned round. Otherwise no azimuth would ever be found south of
// the tropic of Capricorn.
std::string ChercherAzimut(Etat& e, double az, double depart) {
    EtatAstre& s = e.astre;
    e.instant.He = depart;
    JourJulien(e);
    Ephemerides(e);
    s.TP = PassageUT(e);
    const bool passageAuNord = s.De > e.lieu.Phi;
    double bas = 0, haut = 180;
    std::string marque = MarqueNuit;
    for (int passe = 1;; ++passe) {
        s.aH = Sgn(az) * (std::fabs(bas) + std::fabs(haut)) / 2;
        e.instant.He = s.aH / 15 + s.TP;
        JourJulien(e);
        Ephemerides(e);
        s.TP = PassageUT(e);
        s.aH = Sgn(az) * (std::fabs(bas) + std::fabs(haut)) / 2;
        Azimut_et_hauteur(e);
        const bool pasEncore = passageAuNord ? std::fabs(az) < std::fabs(s.Az) : std::fabs(az) > std::fabs(s.Az);
        if (pasEncore) bas = s.aH;
        else haut = s.aH;
        const bool atteint = std::fabs(std::fabs(s.Az) - std::fabs(az)) <= 0.0001;
        // The interval is fixed and halved each pass: 25 passes bring it under
        // 1e-5 degree, so a 26th means the azimuth is not reached that day.
        if (passe > 25) {
            s.ha = -2;
            return MarqueInexistant;
        }
        if (atteint) return marque;
    }
}

}  // namespace

void Table_Passage_Azimut(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Oui);
    std::string& r = e.rapport.TexteRapport;
    const bool secondes = ALaSeconde(e);
    const double An = AnneeDeLaTable(e, VarianteAnnee::Courante);
    const double az = Arrondi(
        DemanderNombre(*e.ui,
                       "Azimut choisi, à partir du SUD,  négatif vers l'EST  : " + CrLf +
                           "(par exemple -21.4 : une direction à 21.4° à l'est du SUD)",
                       "Azimut ", TexteNombre(-21.4),
                       AttenduAngle("l'azimut en degrés, compté depuis le sud, négatif vers l'est", "-21.4"))
            .value_or(0),
        4);
    double depart = 12 + Sgn(az);

    r += CrLf + Tab + " Table des instants de passage du Soleil  à l azimut:  " + SexaDm(e, az) + CrLf;
    LigneTab(r, " Azimut compté à partir du SUD, négativement vers l'EST. " + Tab + " Année : " +
                    ArrondiTexte(An, 0));
    LignesDuLieu(e, r);
    if (PresDeGreenwich(e)) {
        LigneTab(r, " Temps exprimé en Temps Universel.");
        LigneTab(r, NoteHeureLegale);
    }

    cadre.Sablier();
    PremierJanvier(e);
    GrilleSemestrielle(e, {1, FormeEntete::Espacee, Blancs(16) + Tab, 1}, [az, secondes, &depart](Etat& et) {
        const std::string marque = ChercherAzimut(et, az, depart);
        depart = et.instant.He;
        if (et.astre.ha > -1) {
            return Tab + (secondes ? SexaHms(et, et.instant.He) + Blancs(5) : SexaHm(et, et.instant.He) + Blancs(3));
        }
        return Tab + marque + Blancs(3);
    });
    PiedCalculEffectue(e, false);
    cadre.Terminer();
}
