// The hour curves and date lines of the analemmatic dials whose ellipse
// follows the date (types 930, 940, 950): an hour is a curve over the year,
// and each date has its own ellipse of hour points.
#include <cmath>

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/saisie_parties.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/analemmatiques.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami4_outils.h"

namespace fami4 {

namespace {

// The noon (UT, hours) and the name of the time scale of an hour curve; any
// other indication says so once in the run and keeps the previous noon.
void EchelleDeTemps(Etat& e, std::string& libelle) {
    EtatAstre& s = e.astre;
    const double Lg = e.lieu.Lg;
    switch (e.cadran.Numéro_Indication) {
        case 3030:
            s.TP = 12;
            libelle = "Vraie locale  ";
            break;
        case 3070:
            s.TP = Arrondi(12 + Lg / 15 - e.graphismes.LgAutreLieu / 15, 4);
            libelle = "Heure du Soleil  ";
            break;
        case 3250:
            s.TP = Lg / 15 + 12 + s.Eq;
            libelle = "UT : HUIT ou Sinueuse ";
            break;
        case 3290:
            s.TP = 12 + s.Eq;
            libelle = "TM local  : HUIT ou Sinueuse ";
            break;
        default:
            MessageUneFoisParPassage(e, MessageErreurIndication, Boutons::OK, "");
    }
}

}  // namespace

// The curve of one hour over the year (a figure-eight or a sinuous line),
// for the hour chosen or for every hour 0 to 23, in the time scale of the
// indication; each curve's numeral by its last point.
void CourbesHoraires(Etat& e) {
    const ReponseNombre reponse =
        DemanderNombreChronometre(e, QuestionHeuresCourbes, TitreHeuresCourbes, ReponseToutesHeures,
                                  AttenduHeureOuToutes(ReponseToutesHeures), {ReponseToutesHeures}, "h");
    e.dessin.Page7.Pointeur(true);
    double premiere = 0, derniere = 23;
    if (reponse.texte != ReponseToutesHeures) {
        premiere = derniere = Int(reponse.Ou(0));
        if (premiere < 0 || premiere > 25) {
            e.ui->MsgBox(MessageHeureHorsTable, Boutons::OK | Boutons::Exclamation, TitreHeuresCourbes);
            return;
        }
    }
    EtatAstre& s = e.astre;
    std::string libelle;
    ReglesAnnee regles = ReglesAnneeOrdinaires(e, 360, -90);
    regles.marques = true;  // the 1st, 11th and 21st at either step
    e.instant.He = BouclePour(premiere, derniere, 1.0, [&](double& He) {
        e.instant.He = He;
        LigneOmbre ligne;
        BoucleAnnee(e, regles, ligne.style, [&](const PasAnnee& a) {
            ligne.couleur = a.couleur;
            ligne.largeur = a.largeur;
            EchelleDeTemps(e, libelle);
            s.aH = (He - s.TP) * 15;
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            Calculs_xy_Répartition(e);
            e.graphismes.TexteCom = libelle + SexaHm(He) + e.instant.DateAlignee;
            if (EcrirePointOmbre(e, ligne, e.graphismes.TexteCom)) {
                AncreHeure(e, He, 1.1 * Mm(e, e.point.Xk) - 2, 1.02 * Mm(e, e.point.Yk));
            }
        });
        return true;
    });
}

// The date lines of the entries into the twelve signs, across the day, and
// the anchors of the signs' symbols, 28 minutes before noon on the lines of
// the rising half of the year and 28 minutes after on the others.
void LignesSignes(Etat& e) {
    EtatAstre& s = e.astre;
    BouclePour(0.0, 360.0, 30.0, [&](double& p) {
        s.Lv = p - 90;
        DatLV(e, s.Lv);
        s.Lv = p - 90;
        LigneOmbre ligne;
        e.instant.He = BouclePour(0.0, 24.0, 0.1, [&](double& He) {
            e.instant.He = He;
            s.aH = (He - 12) * 15;
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            Angle_YCK(e);
            s.Lv = p - 90;
            Calculs_xy_Répartition(e);
            std::string libelle = "Arc du calendrier zodiacalLv : " + SexaDm(s.Lv) + " ";
            if (ligne.style == 5) libelle = Signe_Zodiaque(e, s.Lv) + e.instant.Dat;
            ligne.largeur = s.Lv == 90 ? 2 : 1;
            ligne.couleur = Int(s.Lv / 90) == s.Lv / 90 ? 12 : 3;
            e.graphismes.TexteCom = libelle + " Heure vr. : " + SexaHm(He);
            EcrirePointOmbre(e, ligne, e.graphismes.TexteCom);
            return true;
        });
        return true;
    });
    BouclePour(0.0, 11.0, 1.0, [&](double& k) {
        e.graphismes.JeuSignesZodiaque = 0;
        s.Lv = 30 * k - 90;
        s.aH = s.Lv > 80 ? 7 : -7;
        s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        Angle_YCK(e);
        Calculs_xy_Répartition(e);
        const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
        const double signe = static_cast<double>((static_cast<long>(k) + 9) % 12 + 1);
        StockerSigneZodiaque(e, signe, 0, 1.05 * x, 1.05 * y, 1);
        return true;
    });
}

// The ellipse of hour points of one date, read from page 7's instant; the
// user may accept the declination of that day or give another. The
// fixed-style dial (type 960) draws its own ellipse of the date the same way.
void EllipseDUneDate(Etat& e) {
    EtatInstant& i = e.instant;
    EtatAstre& s = e.astre;
    const InstantPage7 c = ValeurOuAbandon(LireInstantPage7(e.dessin.Page7.Lire()));
    i.He = c.He;
    PoserDate(i, c.date);
    JourJulien(e);
    Ephemerides(e);
    DemanderDeclinaisonDeLaDate(e, "Ellipse coupant  les lignes horaires pour la déclinaison : ");
    s.TP = 12;
    LigneOmbre ligne;
    ligne.couleur = 9;
    ligne.largeur = 2;
    const std::string libelle = "Ellipse coupant  les lignes horaires pour la (ou les) dates :" + e.noyau.DeuxDates + " ";
    i.He = BouclePour(0.0, 24.0, 0.25, [&](double& He) {
        i.He = He;
        s.aH = (He - 12) * 15;
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        Calculs_xy_Répartition(e);
        e.graphismes.TexteCom = libelle + "H. vr. : " + SexaHm(He);
        EcrirePointOmbre(e, ligne, e.graphismes.TexteCom);
        return true;
    });
}

}  // namespace fami4
