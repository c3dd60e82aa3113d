// The horse-shoe altitude dials (types 1420, 1430, 1431): a disc turned to the
// Sun whose every line is drawn in polar coordinates, the date giving the
// direction from the centre and the Sun's altitude the distance.
#include <algorithm>
#include <cmath>

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/families/fami9_cas.h"
#include "graphics/families/graphismes_fami9.h"
#include "graphics/lignes_dates.h"

namespace {

bool Astroide(const Etat& e) { return StyleQuartDAstroide(e.cadran); }

// Distance from the centre of the altitude ha, unit segments.
double Rayon(const Etat& e, double ha) {
    const double Va2 = e.dimensions.Va2;
    // On type 1420 the distance is the cotangent of the altitude, with altitudes below 5 degrees
    // raised to 5 so the value stays finite: ha = 0 gives 1/tan 5 ≈ 11.43. Otherwise the astroid
    // profile gives 1 - cos ha + Va2 (1 + Va2 at 90), and the cycloid gives twice ha in radians
    // plus Va2 (π + Va2 at 90). Va2 must already be set, as Graphismes_Hhafirs does first.
    if (e.cadran.Typca == 1420) return 1 / tanD(std::max(ha, 5.0));
    return Astroide(e) ? 1 - cosD(ha) + Va2 : 2 * ha * DegRad + Va2;
}

// The Sun's highest noon altitude at the place, plus 20 degrees, at most 90.
double HauteurMaxi(const Etat& e) { return std::min(90 - std::fabs(e.lieu.Phi) + e.astre.Epsi + 20, 90.0); }

// Every day of the year at noon UT, January from its day 0; the days the
// year lacks (5 to 14 October 1582) are passed over.
template <class Corps>
void JoursDeLAnnee(Etat& e, Corps&& corps) {
    EtatInstant& i = e.instant;
    PourVariable(i.Mo, 1, 12, 1, [&] {
        NomDuMois(e, i.Mo);
        // Only January starts at day 0. The calendar check below is made only from day 1, so day 0
        // is always drawn.
        PourVariable(i.Jo, i.Mo == 1 ? 0 : 1, i.NbJoursMois, 1, [&] {
            if (i.Jo >= 1 && !JourDuCalendrier(i.An, i.Mo, i.Jo)) return true;
            i.He = 12;
            JourJulien(e);
            Ephemerides(e);
            // The body's result is handed back as the day loop's own result.
            return corps();
        });
        return true;
    });
}

void CourbesHoraires(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    // Indication 3250 draws Universal Time hours 1 to 23, with noon shifted by the equation of
    // time and the longitude, and asks for morning or evening. Any other indication draws true
    // solar hours 1 to 12 with noon at 12.
    const bool ut = e.cadran.Numéro_Indication == 3250;
    const Cote cote = ut ? DemanderCote(e, QuestionMatinSoir, " MATIN / SOIR ") : Cote::Matin;
    LigneOmbre l;
    BouclePour(1.0, ut ? 23.0 : 12.0, 1.0, [&](double& h) {
        l.Lever();
        g.LibelleLigne = " Sinusoïde  H Vr.  " + std::string(" ");
        JoursDeLAnnee(e, [&] {
            if (s.Lv > 180) s.Lv -= 360;
            s.TP = ut ? 12 + s.Eq + e.lieu.Lg / 15 : 12;
            // The hour angle in degrees: h = 9 with TP = 12 gives -45.
            s.aH = (h - s.TP) * 15;
            SoleilFaceAuCadran(e);
            l.largeur = 1;
            Couleur_Ligne_Date(e, i.Jo, i.Mo, l.couleur, l.largeur, l.style);
            FiltrerCote(e, cote, false);
            // JoursDeLAnnee left He at 12. The line's own hour is put back so the comment shows
            // it.
            i.He = h;
            g.TexteCom = g.LibelleLigne + " H. :  " + SexaHm(e, i.He) + "Lv : " + ArrondiTexteFichierXY(s.Lv, 1);
            // A point that is not written gets no numeral.
            if (!EcrirePointOmbre(e, l, g.TexteCom)) return true;
            const PointMm p = EnMillimetres(e);
            const bool pair = std::fmod(h, 2) == 0;
            // Even hours put their numeral on the day when Lv rounds to 86, odd hours on the day
            // when it rounds to 90, so neighbouring numerals are staggered.
            if (ArrondiPair(s.Lv) == (pair ? 86 : 90)) {
                g.TypeHeureChiffres = 0;
                StockerChiffreHoraire(e, h, 1.05 * p.x, 0.9 * p.y);
            }
            return true;
        });
        return true;
    });
}

void DatesZodiacales(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double U = e.dimensions.Unite;
    LigneOmbre l;
    l.largeur = 1;
    // From -90 to 270 by 30 gives 13 lines, the first and last on the same longitude.
    BouclePour(-90.0, 270.0, 30.0, [&](double& lambda) {
        DatLV(e, lambda);
        // Signe_Zodiaque works on a copy, so the loop's lambda stays as it is.
        double copie = lambda;
        const std::string signe = Signe_Zodiaque(e, copie);
        g.LibelleLigne = " Dates zodiacales  " + std::string(" ") + " Lv : " + SexaDm(e, lambda) + e.instant.Dat + " " + signe;
        // Multiples of 90 degrees (the solstices and equinoxes) take colour 12; the other sign
        // entries take colour 10.
        l.couleur = lambda / 90 == Int(lambda / 90) ? 12 : 10;
        l.Lever();
        // The loop runs on ha itself: on type 1420 the point routine raises
        // the first altitude to 5 degrees and the loop goes on from 6.
        PourVariableLiee(s.ha, 0, 89, 1, [&] {
            s.Lv = lambda;
            HauteurFaceAuCadran(e);
            e.point.EtatPoint.clear();
            e.point.EtatJour.clear();
            const bool debut = l.style == 5;
            g.TexteCom = debut ? g.LibelleLigne : " ";
            EcrirePointOmbre(e, l, g.TexteCom);
            // A line's first point (style 5) is written a second time.
            if (debut) EcrirePointOmbre(e, l, g.TexteCom);
            return true;
        });
        return true;
    });
    // The height at which the sign symbols stand: 5.8 on type 1420, otherwise 5 degrees above the
    // noon altitude at the December solstice.
    const double hauteur = e.cadran.Typca == 1420 ? 5.8 : 90 - std::fabs(e.lieu.Phi) + s.Epsi + 5;
    // Only up to 240, so each of the 12 signs is labelled once.
    BouclePour(-90.0, 240.0, 30.0, [&](double& lambda) {
        s.Lv = lambda;
        s.ha = hauteur;
        Calculs_xy_Répartition(e);
        const double n = ArrondiPair(lambda / 30);
        g.TypeHeureChiffres = 0;
        // n is folded by 12 and 1 is added, giving the sign's number.
        StockerSigneZodiaque(e, n - 12 * Int(n / 12) + 1, 0, 1.05 * e.point.Xk * U, 1.05 * e.point.Yk * U);
        return true;
    });
}

void InstantChoisi(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    // The year is saved here and put back after the month loop.
    const double an = i.An;
    const MoisChoisis mois = DemanderInstant(e);
    const double hmax = HauteurMaxi(e);
    LigneOmbre l;
    l.couleur = 0;
    l.largeur = 1;
    PourVariable(i.Mo, mois.premier, mois.dernier, 1, [&] {
        JourJulien(e);
        Ephemerides(e);
        l.Lever();
        // Two writes at the highest altitude start the line. The write at altitude 0 then draws
        // the date's radius inward.
        for (const double h : {hmax, hmax, 0.0}) {
            s.ha = h;
            Calculs_xy_Répartition(e);
            e.graphismes.TexteCom = i.Dat;
            EcrireFixe(e, l, EnMm(e, e.point.Xk), EnMm(e, e.point.Yk), e.graphismes.TexteCom);
        }
        return true;
    });
    i.An = an;
}

void Almicantarats(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const Hauteurs hauteurs = DemanderHauteurs(e, 0);
    LigneOmbre l;
    l.largeur = 1;
    BouclePour(hauteurs.premiere, hauteurs.derniere, 10.0, [&](double& h) {
        g.LibelleLigne = " Almicantarats " + std::string(" ") + " h: " + SexaDm(e, h) + " ";
        // The horizon takes colour 12, altitudes 40 and 50 take colour 13, and all others take
        // colour 3.
        l.couleur = h == 0 ? 12 : (h == 40 || h == 50) ? 13 : 3;
        l.Lever();
        // A full turn of longitude, one degree at a time, closes the circle of each altitude.
        PourVariable(s.Lv, -90, 270, 1, [&] {
            s.ha = h;
            s.Az = 0;
            e.plan.Dg = 0;
            Angles_YGK_Et_GKS(e);
            e.point.EtatPoint.clear();
            e.point.EtatJour.clear();
            Calculs_xy_Répartition(e);
            // Below the horizon, nothing.
            if (h < 0) e.point.EtatJour = " NE";
            g.TexteCom = l.style == 5 ? g.LibelleLigne : " ";
            EcrirePointOmbre(e, l, g.TexteCom);
            return true;
        });
        return true;
    });
}

void GraduationQuart(Etat& e) {
    // R is 1.28 times the dial's radius. Ticks end at 1.3 R.
    const double R = 1.28 * e.graphismes.CotePortable;
    LigneOmbre l;
    l.couleur = 0;
    BouclePour(0.0, 90.0, 1.0, [&](double& a) {
        const bool dix = a / 10 == Int(a / 10);
        // Tick lengths by degree: every 10 degrees starts at 1.2, every 5 at 1.24, and the rest at
        // 1.28. For example, a = 30 runs from 1.2·R to 1.3·R.
        double interieur = dix ? 1.2 : a / 5 == Int(a / 5) ? 1.24 : 1.28;
        // At 0 and 90 degrees the tick starts at the centre, drawing the two edges of the quarter.
        if (a == 0 || a == 90) interieur = 0;
        l.largeur = dix ? 2 : 1;
        // y is negated, so the quarter lies below the x axis.
        const double cx = cosD(a), cy = -sinD(a);
        const std::string com = " Graduation : " + TexteNombre(a);
        l.Lever();
        const double xi = Arrondi(cx * interieur * R, 2), yi = Arrondi(cy * interieur * R, 2);
        EcrireFixe(e, l, xi, yi, com);
        // Writing the inner end twice starts the tick there.
        EcrireFixe(e, l, xi, yi, com);
        EcrireFixe(e, l, Arrondi(cx * 1.3 * R, 2), Arrondi(cy * 1.3 * R, 2), com);
        return true;
    });
}

void ProfilDuStyle(Etat& e) {
    EtatPoint& p = e.point;
    const double U = e.dimensions.Unite, Va2 = e.dimensions.Va2;
    LigneOmbre l;
    l.couleur = 2;
    l.largeur = 2;
    const std::string point = " Style en forme de  cycloïde ou de quart d'astroïde";
    EcrireFixe(e, l, U / 10, 0, point);
    EcrireFixe(e, l, U / 10, 0, point);
    l.Lever();
    if (Astroide(e)) {
        l.couleur = 0;
        l.largeur = 1;
        BouclePour(0.0, 100.0, 1.0, [&](double& t) {
            p.Yk = t / 100;
            // The astroid quarter: y = 0 gives x = -Va2, and y = 1 gives x = -(1 + Va2).
            p.Xk = -(1 - std::pow(1 - std::pow(p.Yk, 2.0 / 3), 1.5) + Va2);
            const bool debut = l.style == 5;
            const std::string com = " Style en forme  de quart d'astroïde";
            EcrireFixe(e, l, EnMm(e, p.Xk), EnMm(e, p.Yk), com);
            if (debut) EcrireFixe(e, l, EnMm(e, p.Xk), EnMm(e, p.Yk), com);
            return true;
        });
        return;
    }
    BouclePour(-181.0, 0.0, 1.0, [&](double& t) {
        // t = -180 gives (-Va2, 0), and t = 0 gives (-π - Va2, 2). The first step, t = -181,
        // starts just past the lower end.
        p.Xk = -(t * DegRad - sinD(t) + Pi) - Va2;
        p.Yk = cosD(t) + 1;
        EcrireFixe(e, l, EnMm(e, p.Xk), EnMm(e, p.Yk), " Style en forme de cycloïde");
        // Only the first point keeps colour 2.
        l.couleur = 0;
        return true;
    });
}

void Contour(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    // On type 1420 the contour sits at the 5-degree distance plus Va2. Otherwise it sits at the
    // distance of HauteurMaxi.
    const double R = e.cadran.Typca == 1420 ? 1 / tanD(5) + e.dimensions.Va2 : Rayon(e, HauteurMaxi(e));
    LigneOmbre l;
    JoursDeLAnnee(e, [&] {
        // Months alternate between colours 10 and 12. Marked days are drawn in colour 15 at width
        // 2.
        l.couleur = std::fmod(i.Mo, 2) == 0 ? 10 : 12;
        l.largeur = 1;
        if (JourMarque(i.Jo)) {
            l.couleur = 15;
            l.largeur = 2;
        }
        e.graphismes.TexteCom = i.Dat + "   lv = " + ArrondiTexteFichierXY(s.Lv, 1) + " ( Contours R = " + ArrondiTexteFichierXY(R, 5) + ")";
        // The date's direction comes from its solar longitude: Lv = 0 points along +y, and Lv = 90
        // along -x.
        const double x = EnMm(e, -sinD(s.Lv) * R), y = EnMm(e, cosD(s.Lv) * R);
        const bool debut = l.style == 5;
        EcrireFixe(e, l, x, y, e.graphismes.TexteCom);
        if (debut) {
            l.largeur = 3;
            EcrireFixe(e, l, x, y, e.graphismes.TexteCom);
        }
        return true;
    });
}

}  // namespace

void Graphismes_Hhafirs(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    EtatDimensions& d = e.dimensions;
    g.NumGraphisme = e.cadran.Catalogue_Indications.Graphisme(e.cadran.Numéro_Indication);
    // Va2 must be set before Rayon is called on the next line.
    d.Va2 = Astroide(e) ? 0.1 : 0.5;
    // The dial's radius in millimetres, 1.01 times the outer distance (the 5-degree one on type
    // 1420).
    g.CotePortable = e.cadran.Typca == 1420 ? Arrondi(d.Unite * 1.01 / tanD(5), 3)
                                             : Arrondi(Rayon(e, HauteurMaxi(e)) * d.Unite * 1.01, 3);
    const int n = g.NumGraphisme;
    // Numbers 5280 to 5300 go to the shared hours-since-sunrise routine.
    if (n >= 5280 && n <= 5300) return Heures_Depuis_Lever_Commun(e, true);
    switch (n) {
        case 5340: CourbesHoraires(e); break;
        case 5680: DatesZodiacales(e); break;
        case 5900: InstantChoisi(e); break;
        case 5990: Almicantarats(e); break;
        case 6000: GraduationQuart(e); break;
        case 6340: ProfilDuStyle(e); break;
        case 6360: Contour(e); break;
        // Any other number only shows the error message.
        default: MsgBoxChronometree(e, MessageErreurHhafirs, Boutons::OK, ""); break;
    }
}
