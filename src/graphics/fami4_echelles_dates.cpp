// The date scales of the mobile style of the analemmatic dials: the zodiac
// scale along the meridian line, the circular or ovoid scale, the mark of
// one date, and the figure-eight scale that reads UT or local mean time.
#include <cmath>
#include <optional>

#include "core/annee_des_tables.h"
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
#include "dial/calculs_xy_familles.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/analemmatiques.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami4_outils.h"

namespace fami4 {

namespace {

// The text of the month proposed for a date: the epoch's month, or the
// instant's month (1 when it is 0) while no epoch is set.
std::string MoisPropose(const Etat& e) {
    if (!e.reglages.EpoqueEnVigueur.Posee) return TexteNombre(e.instant.Mo == 0 ? 1 : e.instant.Mo);
    return TexteNombre(DateDeLEpoque(e).Mo);
}

// The date factor of the ovoid scale: 1 for the ellipses of fixed size, the
// type's own factor for the dials whose ellipse follows the date; any other
// type says so once in the run and takes 1.
double FacteurEchelle(Etat& e) {
    const int type = e.cadran.Typca;
    if (type == 900 || type == 980) return 1;
    const EtatAstre& s = e.astre;
    if (const std::optional<double> F = FacteurDateFami4(type, s.Lv, s.De, s.Epsi, e.plan.Psi)) return *F;
    MessageUneFoisParPassage(e, MessageIndicationSansFacteur + TexteNombre(e.cadran.Numéro_Indication), Boutons::OK,
                             "");
    return 1;
}

}  // namespace

// The mark of one date typed by the user: a bar across the meridian at the
// style's place for the date's declination (or any other accepted instead).
void RepereDate(Etat& e) {
    EtatInstant& i = e.instant;
    EtatAstre& s = e.astre;
    ChronometreQuestions chrono(e);
    i.He = DemanderNombreGraphisme(e, " Heure UT ? ", "  Ligne de DATE : HEURE UT ", " 0 ", AttenduHeurePage7())
               .Ou(0);
    DemanderDateDeLigne(e, [&] {
        i.Jo = DemanderNombreGraphisme(e, " Jour dans le mois ? ", " Ligne de DATE : JOUR 1 à 28  ", " 1 ",
                                       AttenduJourPage7())
                   .Ou(0);
        i.Mo = DemanderNombreGraphisme(e, " Mois ? ( pour un seul donner son N° ) ",
                                       " Ligne de DATE : Mois calendrier julien ou grégorien 1 à 12 ", MoisPropose(e),
                                       AttenduMoisPage7())
                   .Ou(0);
        i.An = DemanderNombreGraphisme(
                   e, CrLf + "  Préférer la prochaine année bissextile + 2  : " + TexteNombre(AnneeSuggeree(i.An)),
                   "Ligne de DATE : Année ", TexteNombre(i.An), AttenduAnneePage7())
                   .Ou(0);
        return i.Mo;
    });
    chrono.Compter();
    JourJulien(e);
    Ephemerides(e);
    DemanderDeclinaisonDeLaDate(e, "La position du style sera pour la  déclinaison :  ");

    std::string com = " Dates de la déclinaison :  " + e.noyau.DeuxDates + " ";
    e.graphismes.TexteCom = com;
    s.TP = 12;
    s.aH = (i.He - 12) * 15;
    Azimut_et_hauteur(e);
    Angles_YGK_Et_GKS(e);
    Calculs_xy_Répartition(e);
    double x = Arrondi(e.dimensions.Unite / 5, 2);
    const double y = Mm(e, e.point.Yk);
    AjoutPointXY(e, x, y, 12, 5, 2, com);
    AjoutPointXY(e, x, y, 12, 0, 2, com);
    double moinsX = -x;
    AjoutPointXY(e, moinsX, y, 12, 0, 2, com);
}

// The zodiac date scale: a tick every 10 degrees of solar longitude at the
// style's place of the date, towards +x for the rising half of the year and
// towards -x (black) for the falling half; long and wide at the signs.
void EchelleDates(Etat& e) {
    EtatAstre& s = e.astre;
    const double u = e.dimensions.Unite;
    BouclePour(0.0, 360.0, 10.0, [&](double& p) {
        SoleilDuTrait(e, p);
        e.point.EtatPoint.clear();
        // The style's place on the dial's year, from the winter solstice
        // that opens it (p 0) to the one that closes it (p 360): a scale that
        // grows over the year (950) has one tick at each end.
        const double Lv = s.Lv;
        s.Lv = p - 90;
        Calculs_xy_Répartition(e);
        s.Lv = Lv;
        int couleur = 9;
        const bool signe = Int(s.Lv / 30) == s.Lv / 30;
        const int largeur = signe ? 2 : 1;
        double& d = e.graphismes.DemiCroix;
        d = signe ? u / 8 : u / 20;
        if (cosD(s.Lv) < 0) {
            d = -d;
            couleur = 0;
        }
        if (s.Lv == 90) couleur = 12;
        double x = Mm(e, e.point.Xk);
        const double y = Mm(e, e.point.Yk);
        const bool valide = PointValide(e);
        DeuxDatesDelaDe(e);
        s.Lv = p - 90;
        if (!valide) return true;
        std::string blanc = " ";
        AjoutPointXY(e, x, y, couleur, 5, largeur, blanc);
        std::string com = LibelleEchelleDates + "Lv = " + SexaDm(s.Lv) + e.noyau.DeuxDates;
        AjoutPointXY(e, x, y, couleur, 0, largeur, com);
        e.graphismes.TexteCom = "  ";
        double bout = x + d;
        AjoutPointXY(e, bout, y, couleur, 0, largeur, e.graphismes.TexteCom);
        return true;
    });
}

// The circular or ovoid date scale: the date's two points of the year pulled
// apart sideways (r cos Lv), at the ordinate of the date scaled by the type's
// date factor; month colours, marked days, sign ticks and sign anchors; then,
// on request, a decorative circle of azimuths.
void EchelleOvoide(Etat& e) {
    EtatAstre& s = e.astre;
    const double u = e.dimensions.Unite, Psi = e.plan.Psi, sg = Hemisphere(Psi);
    int style = 5;
    double r = 0;
    BoucleAnnee(e, ReglesAnneeOrdinaires(e, 359, 0), style, [&](const PasAnnee& a) {
        const double p = a.p;
        int couleur = a.couleur;
        e.graphismes.TexteCom = e.instant.DateAlignee + "   Lv = " + SexaDm(s.Lv);
        r = tanD(s.Epsi) * cosD(Psi);
        e.point.Yk = tanD(s.De) * cosD(Psi) * sg * FacteurEchelle(e);
        if (e.cadran.Typca == 950) {
            // The scale is broken where the factor jumps back.
            if (ArrondiPair(s.Lv) == 271) style = 5;
            if (ArrondiPair(s.Lv) == 270) couleur = 15;
        }
        const double y = Mm(e, e.point.Yk);
        auto ecrire = [&](double x) {
            AjoutPointXY(e, x, y, couleur, style, a.largeur, e.graphismes.TexteCom);
            style = 0;
        };
        if (ArrondiPair(p / 30) == ArrondiPair(p) / 30) {
            ecrire(Arrondi(r * cosD(p) * u, 2));
            if (p == 0) ecrire(Arrondi(r * cosD(p) * u, 2));
            ecrire(Arrondi(0.7 * r * cosD(p) * u, 2));
        }
        e.point.Xk = r * cosD(s.Lv);
        ecrire(Arrondi(e.point.Xk * u, 2));
        if (ArrondiPair((s.Lv - 10) / 30) == ArrondiPair(s.Lv - 10) / 30) {
            const double signe = static_cast<double>(Mod(ArrondiPair(p / 30), 12) + 1);
            const double kx = e.point.Xk < 0 ? 1.25 : 1.05, ky = e.point.Yk > 0 ? 1.25 : 1.05;
            StockerSigneZodiaque(e, signe, 1, kx * e.point.Xk * u, ky * e.point.Yk * u, 1);
        }
    });

    style = 5;
    ChronometreQuestions chrono(e);
    const int reponse =
        e.ui->MsgBox("Voulez-vous le cercle d'azimut, décoratif ? ", Boutons::OuiNon, "Cercle décoratif et d'azimut.");
    if (reponse != Reponse::Oui) return;
    chrono.Compter();
    BouclePour(0.0, 360.0, 2.0, [&](double& t) {
        double rayon = 2 * r;
        if (t / 10 == ArrondiPair(t / 10)) rayon *= 0.9;
        e.point.Xk = rayon * cosD(t);
        e.point.Yk = rayon * sinD(t);
        if (!e.point.EtatJour.empty()) return true;
        double x = Mm(e, e.point.Xk);
        const double y = Mm(e, e.point.Yk);
        AjoutPointXY(e, x, y, 9, style, 2, e.graphismes.TexteCom);
        style = 0;
        if (t == 0) AjoutPointXY(e, x, y, 9, style, 2, e.graphismes.TexteCom);
        return true;
    });
}

// The figure-eight date scale: where the style must stand on each day so
// that its shadow falls on the noon hour point at the chosen UT hour (3400)
// or at local mean noon (3440).
void EchelleHuit(Etat& e) {
    EtatAstre& s = e.astre;
    const int indication = e.cadran.Numéro_Indication;
    double heure = 12;
    if (indication == 3400) {
        const ReponseNombre lue = DemanderNombreGraphisme(e, " choisir une heure, de 9 à 15 ",
                                                          "HUIT pour quelle heure UT ? ", "12",
                                                          {"l'heure UT en heures décimales", "12"});
        const std::string& reponse = lue.texte;
        heure = lue.Ou(0);
        e.ui->MsgBox(reponse + "heure UT sera à lire sur le point  horaire 12 H. VR L  ", Boutons::OK, " LECTURE");
    }
    e.instant.He = BouclePour(heure, heure, 1.0, [&](double& He) {
        e.instant.He = He;
        int style = 5;
        ReglesAnnee regles = ReglesAnneeOrdinaires(e, 360, -90);
        regles.couleur9 = e.cadran.lignes.Allege != 0;
        BoucleAnnee(e, regles, style, [&](const PasAnnee& a) {
            s.TP = indication == 3400 ? e.lieu.Lg / 15 + 12 + s.Eq : 12 + s.Eq;
            s.aH = (He - s.TP) * 15;
            Angles_YGK_Et_GKS(e);
            Calculs_xy_Répartition(e);
            double x = Mm(e, e.point.Xk);
            const double y = Mm(e, e.point.Yk);
            AjoutPointXY(e, x, y, a.couleur, style, a.largeur, e.graphismes.TexteCom);
            style = 0;
            if (a.p == 0) AjoutPointXY(e, x, y, a.couleur, style, a.largeur, e.graphismes.TexteCom);
        });
        return true;
    });
}

}  // namespace fami4
