// The straight hour lines of the equatorial dial and of the square and
// radial polar-style plane dials.
#include <cmath>
#include <string>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami1_cas.h"
#include "graphics/graphismes_fami1.h"

using namespace fami1;

// Every five minutes of true time, a radial segment of the unit circle, the
// hours longest; the circle itself as contour.
void Graphisme5040(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double U = e.dimensions.Unite;
    const double kHeure = 1 - 1.0 / 3, kQuart = 1 - 1.0 / 9, kCinq = 1 - 1.0 / 27;
    BouclePour<double>(0, 1440, 5, [&](double m) {
        const double he = m / 60;
        e.instant.He = he;
        double k = kCinq;
        if (Entier(m / 15)) k = kQuart;
        if (Entier(m / 60)) k = kHeure;
        s.TP = 12;
        s.aH = (he - 12) * 15;
        Calculs_xy_Répartition(e);
        g.LibelleLigne = " Droite de cadran équatorial H.vr." + std::string(" ");
        const int largeur = Entier(m / 60) ? 2 : 1;
        const int couleur = ArrondiPair(he) == 14 ? 12 : 0;
        const double Xk = e.point.Xk, Yk = e.point.Yk;
        const PointMm ext{Arrondi(-Xk * U, 2), Arrondi(Yk * U, 2)};
        const PointMm in{Arrondi(-Xk * k * U, 2), Arrondi(Yk * k * U, 2)};
        CommentairesLigneHoraire c;
        c.court1 = g.LibelleLigne + SexaHm(e, he);
        c.premier = c.p9 = SexaHms(e, he);
        c.p8 = g.LibelleLigne;
        LigneHoraire(e, ext, in, couleur, largeur, c);
        if (Entier(he)) {
            g.TypeHeureChiffres = 0;
            StockerChiffreHoraire(e, he, ext.x * 0.6, ext.y * 0.6 + std::fabs(ext.y) / 80);
        }
        return true;
    });
    s.ha = 6;
    g.LibelleLigne = " Contour du cadran équatorial.";
    int style = 5;
    BouclePour<double>(-1, 360, 1, [&](double a) {
        Ecrire(e, {Arrondi(-cosD(a) * U, 2), Arrondi(-sinD(a) * U, 2)}, 0, style, 2, g.LibelleLigne);
        style = 0;
        return true;
    });
}

namespace {

// Minutes of the hour M and step between lines R (minutes) of 5100, by the
// indication; false for one it does not draw.
bool Subdivision(Etat& e, double& M, double& R) {
    switch (e.cadran.Numéro_Indication) {
        case 3030:
            M = 60;
            R = e.dessin.CarreAllegeDemiHeures != 0 ? 30 : 5;
            return true;
        case 3050:
            M = 60;
            R = 20;
            e.graphismes.TypeHeureChiffres = 3;
            return true;
        case 3060:
            M = 144;
            R = 14.4;
            return true;
        case 3070:
            M = 60;
            R = 5;
            return true;
        default:
            return false;
    }
}

// The shadow point of 5100: south of the equator the radial dial's point
// comes back mirrored in y; it is turned back so that both hemispheres (and
// the equator) get the square dial's lines.
void PointDuCadre(Etat& e) {
    Calculs_xy_Répartition(e);
    if (e.cadran.Typca == 260) e.point.Yk *= Hemisphere(e.lieu.Phi);
}

}  // namespace

// From the foot of the polar style to the dial's frame: the notes for
// drawing by hand, the lines of the hour system of the indication, their
// numerals, and type 250's frame.
void Graphisme5100(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double U = e.dimensions.Unite;
    const int n = e.cadran.Numéro_Indication;

    // The notes list, for every half hour lit, the angle at which to draw
    // the line by hand; they draw nothing.
    g.TypeHeureChiffres = 0;
    BouclePourHeure(e, 1, 24, 0.5, [&] {
        const double he = e.instant.He;
        s.TP = 12;
        s.aH = (he - 12) * 15;
        PointDuCadre(e);
        if (!PointValide(e)) return;
        Ecrire(e, {Arrondi(e.point.Xk * U, 2), Arrondi(e.point.Yk * U, 3)}, 0, 5, 1,
               " Pour tracé manuel   H. vr.   " + SexaHms(e, he) + "     Yck   " + ArrondiTexteFichierXY(s.YCK, 1) + "°" +
                   " Côté   du  carré " + TexteNombre(U) + " mm");
    });

    double M = 0, R = 0;
    if (Subdivision(e, M, R)) {
        BouclePour<double>(0, 1440, R, [&](double S) {
            const SystemeHoraire* systeme = SystemeHoraireFami1(e, 5100);
            const double degres = systeme ? systeme->degresParHeure : 15;
            int couleur = systeme ? systeme->couleur5100 : 9;
            const double he = ArrondiPair(S) / M;
            e.instant.He = he;
            s.aH = (he - s.TP) * degres;
            PointDuCadre(e);
            s.ha = 6;
            g.LibelleLigne = "H.vr." + SexaHm(e, he);
            if (ArrondiPair(s.aH / 10) == 3) couleur = 12;
            double p = 100;
            if (R == 5 && Entier(S / 5)) p = 96;
            if (R == 5 && Entier(S / 15)) p = 92;
            if (R == 5 && Entier(S / 30)) p = 84;
            if (R == 30 && Entier(S / 30)) p = 84;
            if (n == 3050) p = 84;
            if (n == 3060) p = 84;
            const double Xk = e.point.Xk, Yk = e.point.Yk;
            const double xi = Entier(he) ? 0 : Xk * p / 100, yi = Entier(he) ? 0 : Yk * p / 100;
            PointMm ext{Arrondi(Xk * U, 2), Arrondi(Yk * U, 2)};
            const PointMm in{Arrondi(xi * U, 2), Arrondi(yi * U, 2)};
            if (!PointValide(e)) return true;
            CommentairesLigneHoraire c;
            c.court1 = g.LibelleLigne + SexaHms(e, he);
            c.court2 = " Cadre" + std::string("  Yck :") + SexaDm(e, s.YCK);
            c.court3 = c.interne = "Extrémité interne";
            c.premier = c.p9 = SexaHms(e, he);
            c.second = "  Yck :" + SexaDm(e, s.YCK);
            c.p8 = e.cadran.Catalogue_Indications.Libelle(n);
            LigneHoraire(e, ext, in, couleur, 1, c);
            if (Entier(he)) {
                if (e.cadran.Typca == 260) ext.y *= 1.1;
                StockerChiffreHoraire(e, he, ext.x * 1.08 - 0.5, ext.y * 1.03);
            }
            return true;
        });
    } else {
        // No hour system: no line (its step would not be set).
        SignalerIndicationNonProgrammee(e, 5100);
    }

    if (e.cadran.Typca == 250) {
        s.ha = 6;
        const double d = U / 2;
        int style = 5;
        for (PointMm p : {PointMm{-d, U}, PointMm{-d, U}, PointMm{-d, -U}, PointMm{d, -U}, PointMm{d, U}, PointMm{-d, U}}) {
            Ecrire(e, p, 0, style, 2, " Cadre");
            style = 0;
        }
    }
}
