#include "reports/rapports_lune.h"

#include <cmath>

#include "bodies/lune.h"
#include "bodies/phases_lune.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "reports/cadre_annuel.h"
#include "reports/rapport_instant.h"

// ---- The Moon at one instant ----------------------------------------------------

namespace {

// The Moon's rise (sens -1) or set (+1) of the lunar day whose transit falls
// at `passage` (hours from 0 h of the date): three passes from six hours
// before (after) it, each from the passage of the corrected Moon nearest to
// that transit. Returns the date and hour of the third pass's evaluation, as
// JourJulien_Inverse writes them, and leaves them in Dat.
std::string LeverCoucherLune(Etat& e, double passage, double sens) {
    EtatInstant& t = e.instant;
    EtatAstre& s = e.astre;
    t.He = passage + 6 * sens;
    e.noyau.Al = -0.833;
    for (int k = 0; k < 3; ++k) {
        JourJulien(e);
        Ephemerides(e);
        AdDeLune(e);
        AdDeLune_Topocentrique(e);
        s.TP = PassageLePlusProche(e.astres.lune.Lune_TP, passage);
        s.De = e.astres.lune.Lune_DeCorr;
        ArcSemiDiurne(e);
        t.He = s.TP + sens * s.aH / 15;
    }
    t.Dat = JourJulien_Inverse(e, t.Jj);
    return t.Dat;
}

}  // namespace

void Rapport_Lune_Instant(Etat& e) {
    EtatInstant& t = e.instant;
    EtatAstre& s = e.astre;
    const PositionLune& l = e.astres.lune;
    const std::string& lieu = e.lieu.Lieu;
    const double Lg = e.lieu.Lg;
    std::string& r = e.rapport.TexteRapport;

    JourJulien(e);
    Ephemerides(e);
    AdDeLune(e);
    const std::string distance = ArrondiTexte(l.Lune_Dist, 0) + " Km";

    r = "Lieu : " + lieu + CrLf;
    r += " Calcul pour l'instant " + t.Dat + CrLf;
    r += "Coordonnées écliptiques et équatoriale de la Lune " + CrLf + CrLf;
    r += "Longitude écliptique vraie de la Lune :    " + Tab + SexaDms(e, l.Lune_Lambda) + CrLf;
    r += "Latitude écliptique de la Lune :              " + Tab + SexaDms(e, l.Lune_Beta) + CrLf;
    r += "Déclinaison de la Lune :                        " + Tab + SexaDms(e, l.Lune_De) + CrLf;
    r += "Ascension droite de la Lune :                 " + Tab + SexaDms(e, l.Lune_Ad) + " = " +
         SexaHms(e, l.Lune_Ad / 15) + CrLf + CrLf;

    std::string soleil = CrLf + "Coordonnées écliptiques et équatoriales du Soleil  " + CrLf;
    soleil += "Déclinaison du Soleil :                         " + Tab + SexaDms(e, s.De) + CrLf;
    soleil += "Ascension droite du Soleil:                  " + Tab + SexaDms(e, s.Ad) + " = " + SexaHms(e, s.Ad / 15) +
              CrLf;
    soleil += "Temps sidéral  à Greenwich :              " + Tab + SexaHms(e, s.Ts) + CrLf;
    soleil += "Temps sidéral   local :                        " + Tab + SexaHms(e, s.Ts - Lg / 15) + CrLf;
    soleil += "Equation du temps :                           " + Tab + SexaMnS(e, s.Eq) + CrLf + CrLf;

    // The hour angle at Greenwich, then as seen from the place.
    s.TP = l.Lune_TP - Lg / 15;
    s.aH = AngleHoraireReduit(15 * (t.He - s.TP));
    r += " Angle horaire de la Lune à Greenwich  pour déterminer notre longitude: " + Tab + SexaDms(e, s.aH) + CrLf +
         CrLf;
    AdDeLune_Topocentrique(e);
    s.TP = l.Lune_TP;
    s.aH = AngleHoraireReduit(15 * (t.He - s.TP));
    const double retard = Reduire24(l.Lune_AdCorr / 15 - s.Ts + 12);
    s.De = l.Lune_DeCorr;
    e.noyau.AvecRefraction = -1;
    Azimut_et_hauteur(e);
    r += "Hauteur observée de la Lune au dessus de l'horizon à  " + lieu + " :   " + Tab + SexaDm(e, s.ha) + CrLf;
    r += "Azimut observé de la Lune à partir du SUD  à  " + lieu + " :               " + Tab + SexaDm(e, s.Az) + CrLf;
    e.noyau.AvecRefraction = 0;
    AhDe_f_haAz(e);
    r += " Angle horaire de la Lune  observé  à " + lieu + " :   " + Tab + SexaDms(e, s.aH) + CrLf;
    r += " Heure vraie lunaire observée à " + lieu + " :           " + Tab + SexaHm(e, s.aH / 15 + 12) + CrLf + CrLf;
    e.noyau.AvecRefraction = -1;
    r += " Correction  (Heure vraie lunaire) / (Temps Universel) à " + lieu + " :           " + Tab +
         SexaHm(e, Lg / 15 + retard) + CrLf;

    // The transit of the lunar day: the first estimate is folded into -6 to
    // 18 h of the date; the next ones take the transit nearest the estimate
    // before, so that the search settles on one transit even when none falls
    // in that window (about once a lunation).
    double passage = 0;
    for (int k = 0; k < 3; ++k) {
        const double tp = l.Lune_Ad / 15 - s.Ts + Lg / 15;
        if (k == 0) {
            passage = tp + 6;
            passage = passage - 24 * Int(passage / 24) - 6;
        } else {
            passage = PassageLePlusProche(tp, passage);
        }
        s.TP = passage;
        t.He = passage;
        JourJulien(e);
        Ephemerides(e);
        AdDeLune(e);
    }
    const std::string textePassage = JourJulien_Inverse(e, t.Jj);

    const std::string lever = LeverCoucherLune(e, passage, -1);
    r += CrLf + " Jour lunaire  (Lever à coucher lunaire ) concerné : " + CrLf;
    r += " Lever  de la Lune  pour le passage au méridien cité à " + lieu + " :           " + Tab + lever + CrLf;
    r += " Temps de  passage au méridien  pour le jour lunaire " + lieu + " :           " + Tab + textePassage + CrLf;
    const std::string coucher = LeverCoucherLune(e, passage, 1);
    r += " Coucher  de la Lune  pour le passage au méridien cité à " + lieu + " :           " + Tab + coucher + CrLf;

    r += " Distance Terre / Lune : " + Tab + distance + CrLf;
    r += " Diamètre de la Lune : " + Tab + SexaDms(e, 2 * l.Lune_DemiDiam) + CrLf;
    r += " Parallaxe horizontale :  " + Tab + SexaDms(e, l.Lune_Parallaxe) + CrLf;
    r += soleil + CrLf;
}

// ---- The phases ----------------------------------------------------------------------

double LunaisonSuivante(Etat& e, double nouvelleLune) {
    double& Jj = e.instant.Jj;
    LunePhase(e);
    // The date picks the lunation: a day on when it is still the one given,
    // a day back when it is already the one after the next.
    for (int pas = 0; pas < 60; ++pas) {
        const double ecart = e.astres.LunePhases[0] - nouvelleLune;
        if (ecart <= 15) {
            Jj += 1;
        } else if (ecart >= 45) {
            Jj -= 1;
        } else {
            break;
        }
        LunePhase(e);
    }
    return e.astres.LunePhases[0];
}

void Rapport_PhasesLune(Etat& e) {
    EtatInstant& t = e.instant;
    EtatReglages& g = e.reglages;
    std::string& r = e.rapport.TexteRapport;
    e.plateforme.systeme->Sablier(true);
    const std::string noms[4] = {Tab + "Nouvelle Lune " + Tab, Tab + "Premier  quart." + Tab,
                                 Tab + "Pleine    Lune " + Tab, Tab + "Dernier  quart." + Tab};

    r = CrLf + Tab + "Entrées en phases de la Lune, dates et heures UT " + CrLf + CrLf;
    r += Tab + "Lieu : " + e.lieu.Lieu + CrLf + CrLf;
    JourJulien(e);
    t.Jj -= 2;
    const int lunaisons = t.Mo == 1 ? 14 : 4;
    double nouvelleLune = 0;
    for (int n = 1; n <= lunaisons; ++n) {
        // Steps of 29 days, shorter than a lunation: each block is moved on
        // to the lunation after the one listed before, so that none is listed
        // twice (or skipped at the turn of a year).
        if (n == 1) {
            LunePhase(e);
        } else {
            LunaisonSuivante(e, nouvelleLune);
        }
        nouvelleLune = e.astres.LunePhases[0];
        for (std::size_t p = 0; p < 4; ++p) r += noms[p] + JourJulien_Inverse(e, e.astres.LunePhases[p]) + CrLf;
        t.Jj += 29;
        r += CrLf;
    }

    // The next run starts ten days before the following new Moon, its year
    // included.
    const double jj = t.Jj;
    const double suivante = LunaisonSuivante(e, nouvelleLune);
    t.Jj = jj;
    JourJulien_Inverse(e, suivante - 10);
    // Proposed for page 3's recall; the epoch stays until the user takes it.
    // Its whole hours and minutes. None past the years page 3 takes back.
    const Epoque suivanteProposee =
        EpoqueDe(t.AnInv, t.MoInv, t.JoInv, t.HeIntInv + Int((t.HeInv - t.HeIntInv) * 60) / 60);
    if (AnneeSaisissable(suivanteProposee.An))
        g.EpoqueProposee = suivanteProposee;
    else
        g.EpoqueProposee.reset();
}

// ---- The lunar correction table --------------------------------------------------------

void Table_CorrectionLune_SoleilMoyen(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Oui);
    const double he = HeureDeLaTable(e, " Heure UT ", "0", Repli::Replier);
    std::string& r = e.rapport.TexteRapport;
    const std::string& lieu = e.lieu.Lieu;

    r += CrLfSeul + Tab + " Table de la correction  Retard  Lune / Soleil Moyen." + CrLf;
    r += CrLfSeul + Tab +
         " Soit : Retard  Lune / Soleil Moyen =  Ascension droite Lune corrigée parallaxe +12 - Temps sidéral." + CrLf;
    LigneTab(r, " C'est le temps à ajouter à l'heure vraie lunaire observée pour obtenir le temps solaire moyen local.");
    LigneTab(r, " L'heure vraie lunaire est considérée relevée par un dispositif de visé monté  sur l'axe d'un cadran "
                "équatorial.");
    LigneTab(r, " Ceci pour la  simple raison  que s'il fait jour l'ombre d'un style par le clair de Lune n'existe pas.");
    r += CrLf;
    LigneTab(r, " Ce temps de correction inclus l'équation du temps.");
    LigneTab(r, "  Pour obtenir TU, ajouter  la correction de longitude : " + SexaHm(e, e.lieu.Lg / 15));
    r += CrLf;
    LigneTab(r, " Ajouter aussi 1 heure en hiver 2 en été si l'heure légale française actuelle est à obtenir ");
    LigneTab(r, " En raison de la parallaxe de la Lune cette correction est propre au lieu " + lieu + ".");
    LigneTab(r, " La Page 2 permet de choisir un lieu géographique autre que Paris ");
    LigneTab(r, " Heure UT : " + SexaHms(e, he));
    LigneTab(r, " Hors de cette heure TU cette  correction est à augmenter de 2 minutes par heure environ. ");
    LigneTab(r, " Lieu : " + lieu);
    LigneTab(r, " Année : " + ArrondiTexte(e.instant.An, 0));
    r += CrLf;
    cadre.Sablier();

    ReglagesGrille grille;
    grille.crlfAvantEntete = 2;
    grille.entete = FormeEntete::Simple;
    grille.remplissage = Blancs(24) + Tab;
    grille.crlfApresBloc = 2;
    GrilleSemestrielle(e, grille, [](Etat& et) {
        JourJulien(et);
        Ephemerides(et);
        AdDeLune(et);
        AdDeLune_Topocentrique(et);
        const double c = et.astres.lune.Lune_AdCorr / 15 - et.astre.Ts + 12;
        return Tab + SexaHm(et, c - Int(c / 24) * 24) + Blancs(4);
    });

    PiedCalculEffectue(e, true);
    cadre.Terminer();
}
