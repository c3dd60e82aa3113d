// Hour lines of the portable altitude dials: the sinuous lines of true local
// time and UT through the year (5340), of true, mean or universal time (5320),
// the hours counted from sunrise or to sunset (5280 to 5300), and the graph of
// the rise and set times beside the dial (6480).
#include <cmath>

#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/families/fami9_cas.h"
#include "graphics/lignes_dates.h"

void Sinueuses_Temps_Vrai(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    const bool ut = e.cadran.Numéro_Indication == 3250;
    bool soir;
    if (ut) {
        soir = DemanderCote(e, QuestionMatinSoir, " MATIN  oui / SOIR  non ") == Cote::Soir;
    } else {
        // Only the reply 7 (No) chooses the evening; any other reply keeps the morning.
        const int r = MsgBoxChronometree(e, "", Boutons::OuiNon, " MATIN : oui / SOIR : non ");
        e.reglages.ReponseTexte = TexteNombreSansBlanc(r);
        soir = e.reglages.ReponseTexte == "7";
    }
    // Noon, hour 12, belongs to both halves.
    const double premiere = soir ? 12 : 1, derniere = soir ? 23 : 12;
    g.LibelleLigne = std::string(ut ? "  H. UT  " : "  H Vr.  ") + " ";
    // In true time a point depends only on declination and hour angle, and the declinations repeat
    // between the two halves of the year, so winter to summer solstice with a degree beyond each
    // end suffices; UT adds the equation of time and needs the whole year.
    const double debut = ut ? -90 : -91, fin = ut ? 270 : 91;
    const double pas = e.cadran.lignes.Allege != 0 ? 1 : 0.9;

    LigneOmbre l;
    PourVariable(i.He, premiere, derniere, 1, [&] {
        const double h = i.He;
        l.Lever();
        BouclePour(debut, fin, pas, [&](double& lambda) {
            DateDeLaLongitude(e, lambda, l, true);
            if (ut) {
                // Transit in UT: hour h gives the hour angle (h - TP) * 15, so with Eq + Lg / 15
                // of 0.5, hour 14 gives 22.5 degrees.
                s.TP = 12 + s.Eq + e.lieu.Lg / 15;
            } else {
                s.TP = 12;
                if (l.couleur == 12) l.couleur = 13;
            }
            s.aH = (h - s.TP) * 15;
            SoleilFaceAuCadran(e);
            g.TexteCom = g.LibelleLigne + " H. :  " + SexaHm(e, i.He) + "Lv : " + ArrondiTexteFichierXY(s.Lv, 1);
            // A point that EcrirePointOmbre does not write gets no numeral either.
            if (!EcrirePointOmbre(e, l, g.TexteCom)) return true;
            const PointMm p = EnMillimetres(e);
            // Rounding finds the sample nearest the summer solstice when the step misses 90: from
            // -91 by 0.9, 89.9 rounds to 90 and 90.8 to 91.
            if (ArrondiPair(lambda) == 90) {
                g.TypeHeureChiffres = 0;
                StockerChiffreHoraire(e, h, 1.1 * p.x, 0.98 * p.y);
            }
            return true;
        });
        return true;
    });
}

void Sinueuses_Temps_Moyen(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    const int indication = e.cadran.Numéro_Indication;
    const Cote cote = DemanderCote(e, QuestionMatinSoir, " MATIN / SOIR ");
    const PlageHeures heures = DemanderHeures(
        e, " HUIT pour une seule heure ou plusieurs ? " + std::string("\r\n") + " Pour une seule la choisir :  ",
        "CHOIX DE L'HEURE", 1, 24);
    e.plateforme.systeme->Sablier(true);
    e.dessin.Page7.Pointeur(true);
    // The line's label names its hour system; its numerals go with true
    // time's, in layer 0.
    g.LibelleLigne = indication == 3255 ? "  H. UT  " : indication == 3290 ? "  H. TML  " : "  H Vr.  ";
    const bool allege = e.cadran.lignes.Allege != 0;

    LigneOmbre l;
    PourVariable(i.He, heures.premiere, heures.derniere, 1, [&] {
        const double h = i.He;
        l.Lever();
        // The whole year, lambda -90 to 270, because these hours shift with the equation of time;
        // the light step also drops the day marks.
        BouclePour(0.0, 360.0, allege ? 5.0 : 0.9, [&](double& q) {
            DateDeLaLongitude(e, q - 90, l, !allege);
            // Transit in UT for 3255, in mean local time for 3290, and true noon otherwise.
            s.TP = indication == 3255 ? 12 + e.lieu.Lg / 15 + s.Eq : indication == 3290 ? 12 + s.Eq : 12;
            s.aH = (h - s.TP) * 15;
            SoleilFaceAuCadran(e);
            // Applied only after the Sun is placed, because the filter reads its hour angle.
            FiltrerCote(e, cote);
            g.TexteCom = g.LibelleLigne + SexaHm(e, i.He) + i.DateAlignee;
            if (!EcrirePointOmbre(e, l, g.TexteCom)) return true;
            const PointMm p = EnMillimetres(e);
            // Tested on Lv, which DateDeLaLongitude leaves at lambda.
            if (ArrondiPair(s.Lv) == 90) {
                g.TypeHeureChiffres = 0;
                // An hour beyond the table's 0 to 25 is drawn without numeral.
                StockerChiffreHoraire(e, h, 1.1 * p.x, 0.9 * p.y);
            }
            return true;
        });
        return true;
    });
}

namespace {

// What each count of hours from sunrise or to sunset draws with.
struct HeuresDuJour {
    double premiere, derniere;
    bool question;
    int matin, soir;  // colours of each side
    int couche;       // layer of the numerals
};

// DJ is the longest day in hours. 3110 counts to sunset, ending at 24: DJ 16.2 gives hours 7 to
// 24. 3160 and the default count from sunrise, 0 to DJ. 3180 draws 0 to 12 and asks the side only
// for the horse-shoes.
HeuresDuJour HeuresDeLIndication(int indication, double DJ, bool ferACheval) {
    switch (indication) {
        case 3110: return {Int(24 - DJ), 24, true, 13, 5, 1};
        case 3160: return {0, DJ, true, 10, 2, 2};
        case 3180: return {0, 12, ferACheval, 0, 0, 4};
        default: return {0, DJ, false, 4, 4, 4};  // 3210, primitive hours
    }
}

// Transit hour and degrees per hour of the hour system, for a day arc of A degrees.
Transit TransitDuJour(int indication, double A) {
    // d is the day in hours. 3110 puts sunset at 24 and transit at 24 - d/2 (d 14 gives 17); 3160
    // puts sunrise at 0 and transit at d/2; 3180 splits the day arc into 12 equal hours with
    // transit at 6, so A 210 gives 17.5 degrees per hour.
    const double d = A / 15;
    switch (indication) {
        case 3110: return {24 - d / 2, 15};
        case 3160: return {d / 2, 15};
        case 3180: return {6, A / 12};
        default: return {std::fabs(A / 15) / 2, 15};
    }
}

}  // namespace

void Heures_Depuis_Lever(Etat& e) { Heures_Depuis_Lever_Commun(e, false); }

void Heures_Depuis_Lever_Commun(Etat& e, bool ferACheval) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    const int indication = e.cadran.Numéro_Indication;

    // The longest day of the place's hemisphere.
    s.De = AsinD(sinD(90 * Hemisphere(e.lieu.Phi)) * sinD(s.Epsi));
    e.noyau.Al = 0;
    ArcSemiDiurne(e);
    const double DJ = Arrondi(2 * s.aH / 15, 3);
    const HeuresDuJour systeme = HeuresDeLIndication(indication, DJ, ferACheval);
    Cote cote = Cote::Matin;
    // Without the question, the side stays Matin, and FiltrerCote below still applies it.
    if (systeme.question)
        cote = DemanderCote(e, QuestionMatinSoir, ferACheval ? " MATIN / SOIR " : " MATIN : Oui / SOIR : Non ");
    const bool allege = e.cadran.lignes.Allege != 0;
    g.TypeHeureChiffres = systeme.couche;

    LigneOmbre l;
    PourVariable(i.He, systeme.premiere, systeme.derniere, 1, [&] {
        const double h = i.He;
        l.Lever();
        g.LibelleLigne = " Sinusoïde  H Vr.  " + std::string(" ");
        BouclePour(-90.0, 270.0, allege ? 5.0 : 0.9, [&](double& lambda) {
            s.Lv = lambda;
            l.couleur = 9;
            l.largeur = 1;
            DatLV(e, lambda);
            if (!allege) Soleil_Jour_Repere(e);
            // Lv is set back to lambda after DatLV and Soleil_Jour_Repere.
            s.Lv = lambda;
            e.noyau.Al = 0;
            // This date's own day arc gives the transit and the hour length of the system.
            ArcSemiDiurne(e);
            const double A = 2 * s.aH;
            Transit t = TransitDuJour(indication, A);
            s.TP = t.TP;
            l.couleur = cote == Cote::Matin ? systeme.matin : systeme.soir;
            g.TypeHeureChiffres = systeme.couche;
            // Days 1, 11 and 21 are marked; the horse-shoes widen them instead of breaking the
            // line.
            if (JourMarque(i.JoInv)) {
                l.couleur = 15;
                l.largeur = ferACheval ? 3 : 2;
                if (!ferACheval && e.cadran.lignes.Effaces != 0) l.style = 5;
            }
            s.aH = (h - s.TP) * t.f;
            SoleilFaceAuCadran(e);
            FiltrerCote(e, cote);
            g.TexteCom = g.LibelleLigne + " H. :  " + SexaHm(e, i.He) + "Lv : " + SexaDm(e, s.Lv);
            if (!EcrirePointOmbre(e, l, g.TexteCom)) return true;
            PointMm p = EnMillimetres(e);

            // The numeral, near the summer solstice; the horse-shoes shift it
            // by the parity of the hour.
            const double n = ArrondiPair(lambda);
            // The numeral's place: other dials at rounded lambda 88 or 92 (with step 0.9, 88.2 and
            // 91.8); horse-shoes at 87 or 93 for even hours and 85 or 95 for odd ones.
            const double P = std::fmod(ArrondiPair(h), 2) == 0 ? 1 : 3;
            const bool ici = ferACheval ? (n == 88 - P || n == 92 + P) : (n == 88 || n == 92);
            if (!ici) return true;
            // Hour 6 of 3180 is transit and gets no numeral; the horse-shoes of 3210 number only
            // the hours up to 5.
            if (indication == 3180 && h == 6) return true;
            if (ferACheval && indication == 3210 && h > 5) return true;
            if (indication == 3180 || indication == 3210) {
                // For 3180 and 3210, the numeral is placed 0.4 hour later than the line's point:
                // transit 5.6 instead of 6, or the 3210 transit less 0.4.
                t = indication == 3180 ? Transit{5.6, A / 12} : Transit{std::fabs(A / 15) / 2 - 0.4, 15};
                s.TP = t.TP;
                s.aH = (h - s.TP) * t.f;
                Azimut_et_hauteur(e);
                // Hour 0 falls at sunrise in both systems; its numeral is placed at an altitude of
                // 7 degrees instead.
                if (h == 0) s.ha = 7;
                e.plan.Dg = s.Az;
                Angles_YGK_Et_GKS(e);
                Calculs_xy_Répartition(e);
                if (!ferACheval && indication == 3210 && h == 7) e.point.Xk *= 0.8;
                p = EnMillimetres(e);
            }
            StockerChiffreHoraire(e, h, (ferACheval ? 1.05 : 1.1) * p.x, 0.9 * p.y);
            return true;
        });
        return true;
    });
}

void Graphique_Levers_Couchers(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    const int indication = e.cadran.Numéro_Indication;
    const double Lg = e.lieu.Lg;
    // dL is the longitude beyond its last multiple of 15: Lg 22 gives 7.
    const double dL = Lg - Int(Lg / 15) * 15;
    const Cote cote = DemanderCote(e, QuestionMatinSoir, " MATIN / SOIR ");
    g.LibelleLigne = " Levers  et couchers  pour conversion primitive / UT  " + std::string(" ");
    // The graph's width, kept apart from the type's own dimensions.
    const double w = e.dimensions.Va1 / e.dimensions.Unite;
    s.ha = 0;

    LigneOmbre l;
    BouclePour(-90.0, 270.0, 1.0, [&](double& lambda) {
        s.Lv = lambda;
        s.De = AsinD(sinD(lambda) * sinD(s.Epsi));
        // Rise and set on the geometric horizon, as the dial's primitive hours count.
        e.noyau.Al = 0;
        ArcSemiDiurne(e);
        const double aH = s.aH;
        // u folds the year: lambda -90 gives Xk -w/2, lambda 90 gives w/2, and lambda 180 returns
        // to 0, so each half of the year runs across the graph.
        double u = lambda + 90;
        if (u > 180) u = 360 - u;
        e.point.Xk = (u - 90) * w / 180;
        DatLV(e, lambda);
        s.Lv = lambda;
        double demiArc = aH;
        // 4200 counts from true noon; 4210 adds the equation of time and the offset dL; 4220 uses
        // a fixed half-arc of 90 degrees.
        if (indication == 4200) {
            s.TP = 12;
            l.couleur = 6;
        } else {
            s.TP = 12 + s.Eq + (indication == 4210 ? dL / 15 : 0);
            if (indication == 4220) demiArc = 90;
            l.couleur = 9;
            // The later tests win: days 1 and 2 over even months, and even months over months
            // after 6.
            if (i.MoInv > 6) l.couleur = 12;
            if (std::fmod(i.MoInv, 2) == 0) l.couleur = 10;
            if (i.JoInv == 1 || i.JoInv == 2) l.couleur = 15;
        }
        s.aH = demiArc;
        double v;
        if (cote == Cote::Matin) {
            i.He = s.TP - s.aH / 15;
            // v falls as the hour grows: with TP 12 and aH 90 the rise is at 6, v is -2 and Yk
            // -3.667, on the grid line of h 2.
            v = 4 - i.He;
        } else {
            i.He = s.TP - (s.aH / 15 + 6);
            v = i.He - 4;
        }
        e.point.Yk = v / 3 - 3;
        l.largeur = 1;
        g.TexteCom = g.LibelleLigne + " H. :  " + SexaHm(e, i.He) + "Lv : " + SexaDm(e, s.Lv);
        EcrireFixe(e, l, EnMm(e, e.point.Xk), EnMm(e, e.point.Yk), g.TexteCom);
        return true;
    });

    // The grid of the hours, every quarter, its numerals on the right.
    PourVariable(i.He, 0, 6, 0.25, [&] {
        const double h = i.He;
        const bool entiere = h == Int(h);
        l.Lever();
        l.couleur = 0;
        l.largeur = 1;
        l.styleTrace = entiere ? 0 : 2;
        g.LibelleLigne = "Ligne des heures  " + std::string(" ");
        BouclePour(0.0, 180.0, 30.0, [&](double& t) {
            e.point.Xk = (t - 90) * w / 180;
            e.point.Yk = -h / 3 - 3;
            const double x = EnMm(e, e.point.Xk), y = EnMm(e, e.point.Yk);
            g.TexteCom = g.LibelleLigne + " H. :  " + SexaHm(e, i.He);
            g.TypeHeureChiffres = 0;
            const bool debut = l.style == 5;
            EcrireFixe(e, l, x, y, g.TexteCom);
            if (debut && t == 0) EcrireFixe(e, l, x, y, g.TexteCom);
            if (t == 180 && entiere) {
                g.TypeHeureChiffres = 1;
                // Grid line h is numbered h + 4, so the curve's rise at 6 meets the numeral 6.
                StockerChiffreHoraire(e, h + 4, 1.1 * x, y);
            }
            return true;
        });
        return true;
    });
}
