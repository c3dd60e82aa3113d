// The lines of the Islamic prayer periods across the year, and the
// boundaries of the astrological houses, on the point-style dials.
#include <cmath>

#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/arcs_et_lignes_cas.h"
#include "graphics/families/hauteurs_priere.h"

namespace {

std::string AT(double v, double n) { return ArrondiTexte(v, n); }

// The trace of a prayer point: the computation's values, for the report.
void TracerPriere(Etat& e, double L, double Om) {
    const EtatAstre& s = e.astre;
    std::string& r = e.rapport.TexteRapport;
    auto ligne = [&](const std::string& t) { r += t + CrLf; };
    ligne("3920  Début de période de la prière islamique  ASHR   cadran 1010");
    ligne("DeLiite = " + AT(e.dimensions.De_Limite, 5) + Tab + " Unité utilisée  :  " +
          " Rayon intérieur de la couronne de l'araignée.");
    ligne(Tab + " Formule    De = AsinD(sinD(Lv) * sinD(Epsi)) ");
    ligne(" i= " + AT(L, 3) + Tab + " Lv= " + AT(s.Lv, 5) + Tab + " De= " + AT(s.De, 5));
    ligne("Epsi= " + AT(s.Epsi, 5) + Tab + " Al= " + AT(e.noyau.Al, 3));
    ligne(Tab + " Formule    Om = tanD(Abs(Phi) - De * Sgn(Phi)) ");
    ligne("Om = " + AT(Om - 1, 5) + Tab + " On ajoute 1 à Om ");
    ligne(Tab + " Formule    Om = Abs(Om) + 1");
    ligne(Tab + " Formule    Al = atnD(1 / Om) ");
    ligne(Tab + " Formule    Call ArcSemiDiurne , donne aH ");
    ligne("Om = " + AT(Om, 5) + Tab + " Al= " + AT(e.noyau.Al, 3) + Tab + " aH= " + AT(s.aH, 5));
    ligne(Tab + "  Appels calculs azimut et hauteur  puis GKS et YGK      ");
    ligne("ha = " + AT(s.ha, 5) + Tab + " Az= " + AT(s.Az, 5));
    ligne("GKS= " + AT(s.GKS, 5) + Tab + " YGK= " + AT(s.Ygk, 5));
}

}  // namespace

void Lignes_Prieres(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const int indication = e.cadran.Numéro_Indication;
    const double Phi = e.lieu.Phi, U = e.dimensions.Unite;
    LigneOmbre l;
    l.largeur = 3;
    BouclePour(0.0, 180.0, 1.0, [&](double& L) {
        s.Lv = L - 90;
        s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
        double Om = 0;
        // The altitude of the event, then its hour angle: morning events
        // before noon, evening ones after.
        auto arc = [&](double Al, double signe) {
            e.noyau.Al = Al;
            ArcSemiDiurne(e);
            s.aH *= signe;
        };
        switch (indication) {
            case 3900: arc(HauteurFajr(Phi), -1); g.LibelleLigne = " Heure fajr = Fin nuit complète"; break;
            case 3910: arc(-2, -1); g.LibelleLigne = " Heure avant lever du Soleil."; break;
            case 3920: s.aH = 2; g.LibelleLigne = "Heure Zuhr (midi)"; break;
            case 3930:
                Om = RapportOmbreAshr(Phi, s.De);
                arc(HauteurAshr(Phi, s.De), 1);
                g.LibelleLigne = "Heure Ashr (milieu après midi) ";
                break;
            case 3940: arc(-2, 1); g.LibelleLigne = " Heure Magreb  (couchant) "; break;
            default: arc(HauteurIcha(Phi), 1); g.LibelleLigne = " Heure  Icha (Crépuscule astronomique) "; break;
        }
        Azimut_et_hauteur(e);
        e.point.EtatJour = "";
        Angles_YGK_Et_GKS(e);
        const bool trace = s.Lv / 30 == Int(s.Lv / 30);
        if (trace) {
            if (s.Lv == -90) e.rapport.TexteRapport = CrLf;
            TracerPriere(e, L, Om);
        }
        Calculs_xy_Répartition(e);
        const PointMm p = EnMillimetres(e, 3);
        if (trace) {
            e.rapport.TexteRapport += "Unité  =" + AT(U, 5) + Tab + " X =" + AT(p.x, 3) + Tab + " Y= " + AT(p.y, 3) +
                                      CrLf + CrLf;
        }
        l.couleur = s.ha < 0 ? 9 : 12;
        const double h = s.ha;
        s.ha = 1;
        if (!e.point.EtatPoint.empty()) {
            l.Lever();
            return true;
        }
        g.TexteCom = g.LibelleLigne + " h= " + SexaDm(e, h) + "H vr = " + SexaHm(e, s.aH / 15 + 12) + "De = " +
                     SexaDm(e, s.De);
        EcrirePointCalcule(e, l, p, g.TexteCom);
        return true;
    });
}

void Lignes_Maisons(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const bool campanus = e.cadran.Numéro_Indication == 3960;
    const double Phi = e.lieu.Phi;
    LigneOmbre l;
    BouclePour(1.0, 12.0, 1.0, [&](double& k) {
        const double B = (k + 2) * -30;
        l.Lever();
        double A = B;
        if (campanus) {
            l.couleur = 11;
            l.largeur = 2;
        } else {
            double d = cosD(B) * cosD(Phi);
            if (d == 0) d = 1e-9;
            A = Atan2D(sinD(B), d);
            if (A > 180) A -= 360;
            l.couleur = 15;
            l.largeur = 1;
        }
        if (A < -360) A += 360;
        // The point of parameter P along the circle, from the south point
        // through the prime vertical to the north point: its Sun.
        const auto soleil = [&](double P) {
            s.ha = AsinD(cosD(P) * cosD(A));
            double d = -sinD(P);
            if (d == 0) d = 1e-9;
            s.Az = Atan2D(sinD(A) * cosD(P), d);
            AhDe_f_haAz(e);
            Angles_YGK_Et_GKS(e);
            if (s.ha < -1) e.point.EtatJour = "nuit";
        };
        // Where the circle crosses the limit of an astrolabe's plate between
        // a point on it and one beyond it, the line ends on the limit circle
        // (not at its last point on the plate, up to a step short of it): the
        // crossing, to the point file's rounding, with the limit's declination.
        const auto bord = [&](double sur, double hors) {
            for (int i = 0; i < 60; ++i) {
                const double m = (sur + hors) / 2;
                soleil(m);
                Calculs_xy_Répartition(e);
                (e.point.EtatPoint == EtatHorsPlaque ? hors : sur) = m;
            }
            soleil(sur);
            s.De = e.dimensions.De_Limite;
            Calculs_xy_Répartition(e);
            EcrirePointOmbre(e, l, g.TexteCom);
        };
        double precedent = 0, dePrecedent = 0;
        bool surPrecedent = true;
        BouclePour(-90.0, 90.0, 2.0, [&](double& P) {
            soleil(P);
            if (Int(s.Az) == 180) l.Lever();
            Calculs_xy_Répartition(e);
            const bool surPlaque = e.point.EtatPoint != EtatHorsPlaque;
            const double De = s.De;
            // A point on the limit itself is the line's end already.
            if (P > -90 && surPlaque != surPrecedent &&
                (surPlaque ? De : dePrecedent) != e.dimensions.De_Limite) {
                bord(surPlaque ? P : precedent, surPlaque ? precedent : P);
                soleil(P);
                Calculs_xy_Répartition(e);
            }
            EcrirePointOmbre(e, l, g.TexteCom);
            precedent = P;
            dePrecedent = De;
            surPrecedent = surPlaque;
            return true;
        });
        return true;
    });
}
