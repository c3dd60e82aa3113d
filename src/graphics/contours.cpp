#include "graphics/contours.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/styles_polaires.h"
#include "graphics/traits.h"

namespace {

// A length in unit segments to millimetres, 2 decimals.
double Mm(const Etat& e, double v) { return Arrondi(v * e.dimensions.Unite, 2); }
PointMm MmP(const Etat& e, double x, double y) { return {Mm(e, x), Mm(e, y)}; }

bool Entier(double q) { return q == ArrondiPair(q); }

void Ecrire(Etat& e, PointMm p, int couleur, int style, int largeur, const std::string& commentaire) {
    double x = p.x;
    std::string c = commentaire;
    AjoutPointXY(e, x, p.y, couleur, style, largeur, c);
}

// A polyline through the points: a pen-up record at the first, then the
// points with `style`.
void Polyligne(Etat& e, std::initializer_list<PointMm> points, int couleur, int style, int largeur,
               const std::string& commentaire) {
    int s = 5;
    for (PointMm p : points) {
        Ecrire(e, p, couleur, s, largeur, commentaire);
        s = style;
    }
}

// The point (x, y), in units, turned by AngleRotation and mirrored, in millimetres.
PointMm Tourne(Etat& e, double x, double y) {
    e.point.Xk = x;
    e.point.Yk = y;
    RotationXY_Symetrique(e);
    return MmP(e, e.point.Xk, e.point.Yk);
}

// Types 250 to 330: the sub-style line to the foot of the straight style,
// with a cross at its end.
void SousStylairePolaire(Etat& e) {
    const double Ro = e.plan.Ro;
    const double L = LongueurSousStylaire(Ro);
    const PointMm P = MmP(e, sinD(Ro) * L, -cosD(Ro) * L);
    e.graphismes.DemiCroix = 2;
    Croix(e, P, 0, 1, 0, {" Sous stylaire", " Croix du haut; trait horizotal", " "},
          {" Sous stylaire", " Croix du haut; trait vertical ", " Sous stylaire "});
    const double r = Arrondi(Ro, 2);
    const int s = r == 0 || r == 180 ? 2 : 0;
    Trait(e, {0, 0}, P, 0, 1, s, " Sous stylaire", " Haut", " ");
    Trait(e, {0, 0}, -P, 13, 2, s, " Sous stylaire", " Bas", " ");
}

// Type 600: the quarter-circle curved style and the sides of its support.
void StyleQuartDeCercle(Etat& e) {
    const EtatDimensions& d = e.dimensions;
    const double sens = QuartDeCercleVersLeBas(d) ? -1 : 1;
    auto tourne = [&](double x, double y) {
        e.noyau.AngleRotation = e.plan.Sprim;
        return Tourne(e, x, y);
    };
    Ecrire(e, {0, 0}, 12, 5, 1, "  Style");
    BouclePour<double>(0, 90, 1, [&](double t) {
        Ecrire(e, tourne(-sinD(t), cosD(t) * d.Va1 * sens), 12, 0, 2, "  Style courbe");
        return true;
    });
    Ecrire(e, {0, 0}, 12, 0, 1, "  Style");
    double L = 1.5 * d.Va1 * sens;
    if (d.Va2 != 90) L = 0.1;
    Trait(e, tourne(-1, -L), tourne(-1, L), 12, 1, 0, " Côté", " Côté", " Côté");
    Trait(e, tourne(1, -L), tourne(1, L), 12, 1, 0, " Côté ", " Côté", " Côté");
}

// Types 700 and 710: the sub-style line through the foot of the straight
// style, crosses at its ends (at most 8 units away); 710's border.
void StyleDroit(Etat& e) {
    const bool bord = e.cadran.Typca == 710;
    const EtatPlan& pl = e.plan;
    const double D = std::min(std::sqrt(pl.Xc * pl.Xc + pl.Yc * pl.Yc), 8.0);
    const PointMm P = MmP(e, sinD(pl.Ro) * D, -cosD(pl.Ro) * D);
    e.graphismes.DemiCroix = 2;
    const CommentairesTrait horizontal{" Sous stylaire", " Croix du haut; trait horizontal", " "};
    if (!bord) {
        for (PointMm c : {P, -P})
            Croix(e, c, 0, 1, 0, horizontal, {" Sous stylaire", " Croix du haut; trait vertical ", "  "});
        Trait(e, {0, 0}, P, 0, 1, 2, " Sous stylaire", " Pied  style droit / Haut", " ");
        Trait(e, {0, 0}, -P, 13, 1, 2, " Sous stylaire", " Pied  style droit / Bas", " ");
        return;
    }
    Croix(e, P, 0, 1, 1, horizontal, {" Sous stylaire", " Croix du haut; trait vertical ", " Sous stylaire "});
    Trait(e, {0, 0}, P, 0, 1, 2, " Sous stylaire", " Pied style droit / Haut", " ");
    Trait(e, {0, 0}, -P, 13, 1, 2, " Sous stylaire", "Pied style droit /  Bas", " ");
    const double U = e.dimensions.Unite;
    const double X = 5.3 * U + U, haut = 0.2 * 5.3 * U + U, bas = -0.7 * 5.3 * U - U;
    Ecrire(e, {-X, haut}, 0, 5, 3, " Bord du cadran - Horiz. haut");
    Ecrire(e, {-X, haut}, 0, 0, 3, "  ");
    Ecrire(e, {X, haut}, 0, 0, 3, "  ");
    Ecrire(e, {X, bas}, 0, 0, 3, " Bord du cadran - Ligne verticale droite");
    Ecrire(e, {-X, bas}, 0, 0, 3, "Bord du cadran - Horiz. bas");
    Ecrire(e, {-X, haut}, 0, 0, 3, " Bord du cadran -  Ligne verticale droite");
}

// Type 800: a cross at the dial centre, the shadow point of the pole.
void CentreBifilaire(Etat& e) {
    Point_Pole_Cadran(e);
    const double U = e.dimensions.Unite;
    e.graphismes.DemiCroix = 2;
    Croix(e, {e.astre.Xpole * U, e.astre.Ypole * U}, 0, 2, 0, {" croix centre", "du cadran.", " "},
          {" Croix centre", " du cadran. ", "  "}, true);
}

// Type 830: the two wires seen from above the plane, and the sub-style line.
// Each wire is drawn along the direction its shadow point assumes: Va2 (or
// Va3) clockwise from the plane's line of greatest slope, that is along
// (-sin, -cos) in the drawing's axes.
void FilsBifilaire(Etat& e) {
    const EtatDimensions& d = e.dimensions;
    const PointMm A = MmP(e, -sinD(d.Va2), -cosD(d.Va2));
    Trait(e, A, -A, 2, 2, 0, " Fil le plus proche; vert ", " ", " ");
    const PointMm B = MmP(e, -d.Va1 * sinD(d.Va3), -d.Va1 * cosD(d.Va3));
    Trait(e, B, -B, 14, 2, 0, " Fil le plus éloigné; jaune", " ", " ");
    Point_Pole_Cadran(e);
    const EtatAstre& s = e.astre;
    const double R = std::sqrt(s.Xpole * s.Xpole + s.Ypole * s.Ypole);
    const PointMm S{d.Unite * R * sinD(s.AnglePole), d.Unite * R * cosD(s.AnglePole)};
    Trait(e, S, -S, 5, 1, 0, "  Sous stylaire; magenta", " ", " ");
}

// Types 1000 and 1010: the crown of the rete (the limit declination's
// circle), two larger copies for the limb, and the degree and time
// graduations.
void Astrolabe(Etat& e) {
    const double U = e.dimensions.Unite;
    e.astre.De = e.dimensions.De_Limite;
    BouclePour<int>(0, 2, 1, [&](int i) {
        const std::string c = i < 2 ? "Couronne de l'araignée" : "Limbe gradué  ";
        const int couleur = i < 2 ? 6 : 9, largeur = i < 2 ? 2 : 1;
        int style = 5;
        BouclePour<double>(0, 360, 1, [&](double t) {
            e.instant.He = t / 15;
            e.astre.aH = t;
            Azimut_et_hauteur(e);
            Calculs_xy_Répartition(e);
            e.astre.ha = 10;
            const double k = U + U * i / 7;
            const PointMm p{Arrondi(k * e.point.Xk, 2), Arrondi(-k * e.point.Yk, 2)};
            Ecrire(e, p, couleur, style, largeur, c);
            Ecrire(e, p, couleur, 0, largeur, c);
            style = 0;
            return true;
        });
        return true;
    });
    const std::string c = "Graduation en degrés ";
    BouclePour<double>(0, 360, 1, [&](double t) {
        double f = 2.0 / 8;
        if (Entier(t / 5)) f = 2.0 / 9;
        if (Entier(t / 10)) f = 2.0 / 12;
        Trait(e, MmP(e, sinD(t) * 9 / 7, -cosD(t) * 9 / 7), MmP(e, sinD(t) * (1 + f), -cosD(t) * (1 + f)), 0, 1, 0, c,
              c, c);
        return true;
    });
    BouclePour<double>(0, 1440, 5, [&](double t) {
        double f = 1.0 / 64;
        if (Entier(t / 15)) f = 1.0 / 32;
        if (Entier(t / 30)) f = 1.0 / 16;
        if (Entier(t / 60)) f = 1.0 / 8;
        const double a = t / 4;
        Trait(e, MmP(e, sinD(a), -cosD(a)), MmP(e, sinD(a) * (1 + f), -cosD(a) * (1 + f)), 0, 1, 0, c, c, c);
        return true;
    });
}

// Type 1470: the medal's circle and the foot of its style. The medal hangs
// from its scale's mark of the day with its centre of mass, the circle's
// centre, below the mark; the scale and the lines are drawn for the origin
// below it: the circle is centred on the origin.
void MedailleFlamme(Etat& e) {
    int style = 5;
    BouclePour<double>(0, 360, 5, [&](double t) {
        Ecrire(e, {Mm(e, cosD(t)), Mm(e, sinD(t))}, 0, style, 1, " cadran de hauteur médaille di Flamme  CONTOUR");
        style = 0;
        return true;
    });
    e.graphismes.DemiCroix = 2;
    const CommentairesTrait pied{" Pied du style", " Pied du style", " Pied du style"};
    Croix(e, MmP(e, -0.4, 0.3), 0, 1, 0, pied, pied, true);
}

// Type 1910: where the two half-cylinders are cut.
void DemiCylindres(Etat& e) {
    e.astre.aH = 0;
    e.astre.De = 60;
    Calculs_xy_Répartition(e);
    const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
    const std::string c = " Découpe du cylindre";
    Trait(e, {x, y}, {x, -y}, 0, 1, 2, c, c, c);
    Trait(e, {-x, y}, {-x, -y}, 0, 1, 2, c, c, c);
    Trait(e, {0, y}, {0, -y}, 13, 1, 2, c, c, c);
}

// Type 1940: the edges of the cylinder with a polar cut, turned as the dial.
void CylindreCoupePolaire(Etat& e) {
    const double Dg = e.plan.Dg;
    e.noyau.AngleRotation = std::fabs(Dg) == 90 ? Dg : AcosD(cosD(e.lieu.Phi) * cosD(Dg));
    auto t = [&](double x, double y) { return Tourne(e, x, y); };
    const std::string c = " arrète du cylindre";
    Polyligne(e, {t(Pi, -8), t(Pi, -8), t(Pi, 0), t(0, 0), t(0, -8)}, 0, 2, 1, c);
    Polyligne(e, {t(-Pi, -8), t(-Pi, -8), t(-Pi, 0), t(0, 0)}, 0, 2, 1, c);
    const double centre = Pi / 2 * Sgn(e.dimensions.Va6);
    const PointMm debut = t(cosD(0) + centre, 1 - sinD(0));
    Ecrire(e, debut, 0, 5, 1, c);
    BouclePour<double>(0, 180, 10, [&](double a) {
        Ecrire(e, t(cosD(a) + centre, 1 - sinD(a)), 0, 2, 1, c);
        return true;
    });
    Ecrire(e, debut, 0, 2, 1, c);
}

// Type 1980: the edges of the scotia.
void Scotie(Etat& e) {
    const double x = Mm(e, 18), y = Mm(e, Pi);
    const std::string c = " Arête du cylindre";
    Trait(e, {x, y}, {-x, y}, 0, 1, 0, c, c, c);
    Trait(e, {x, 0}, {-x, 0}, 0, 1, 2, c, c, c);
    Trait(e, {x, -y}, {-x, -y}, 0, 1, 0, c, c, c);
}

// Type 1990: the edges of the half-cylinder; the drawing turned by Va5.
void DemiCylindreHorizontal(Etat& e) {
    e.noyau.AngleRotation = e.dimensions.Va5;
    const double x = Mm(e, Pi / 2), y = Mm(e, 18);
    const std::string c = " arrète du cylindre";
    Trait(e, {x, -y}, {x, y}, 0, 1, 2, c, c, c);
    Trait(e, {-x, -y}, {-x, y}, 0, 1, 2, c, c, c);
}

// Type 2060: the feet of the styles around the vertical cylinder, one per
// hour from 3 to 21.
void PiedsDesStyles(Etat& e) {
    const double U = e.dimensions.Unite, Phi = e.lieu.Phi;
    const std::string c = " Pied de style";
    e.instant.He = BouclePour<double>(3, 21, 1, [&](double he) {
        e.instant.He = he;
        e.astre.aH = (he - 12) * 15;
        double A = Atan2D(sinD(Phi) * sinD(e.astre.aH), cosD(e.astre.aH));
        if (A > 180) A -= 360;
        const double x = Arrondi(A * Pi / 180 * U, 2);
        Trait(e, {x, Mm(e, 0.05)}, {x, Mm(e, -0.05)}, 4, 3, 0, c, c, c);
        return true;
    });
}

// Type 2100: the developed conical vase, its empty angle named.
void VaseConique(Etat& e) {
    const std::string c = " Angle vide = " + SexaDm(e, 360 - 360 * sinD(e.dimensions.Va1));
    e.astre.GKS = 90;
    int style = 5;
    BouclePour<double>(0, 370, 5, [&](double t) {
        e.astre.Ygk = t - 185;
        Calculs_xy_Répartition(e);
        e.astre.GKS = t >= 365 ? 90 : 0;
        Ecrire(e, MmP(e, e.point.Xk, e.point.Yk), 0, style, 1, c);
        style = 2;
        return true;
    });
}

// Type 2110: the outline of the vase with its eyelet on the rim.
void VaseOeilleton(Etat& e) {
    const double s = sinD(e.dimensions.Va1), g = Sgn(e.plan.Psi);
    auto demi = [&](double debut, double sens) {
        int style = 5;
        BouclePour<double>(debut, 185, 5, [&](double t) {
            const double th = 90 - t * s;
            double x = sens * cosD(th) / s * g, y = sinD(th) / s * g;
            if (t >= 185) x = y = 0;
            Ecrire(e, MmP(e, x, y), 0, style, 1, "Contour");
            style = 2;
            return true;
        });
    };
    demi(-5, 1);
    demi(0, -1);
}

// Type 2130: the developed flower pot and its two radii.
void PotDeFleurs(Etat& e) {
    e.astre.ha = 6;
    const double U = e.dimensions.Unite;
    const double q = sinD(e.dimensions.Va4), R = 1 / q;
    const std::string c = " Contour du pot à fleurs. " + std::string(" Angle vide = ") + SexaDm(e, 360 - 360 * q) + " ";
    auto mm = [&](double x, double y) { return PointMm{Arrondi(U * x, 2), Arrondi(U * y, 2)}; };
    auto moitie = [&](double sens) {
        int style = 5;
        BouclePour<double>(0, 180, 5, [&](double t) {
            const double th = 90 - t * q;
            Ecrire(e, mm(sens * R * cosD(th), R - R * sinD(th)), 2, style, 1, c);
            style = 2;
            return true;
        });
        const double th = 90 - sens * 180 * q;
        Trait(e, mm(2 * R * cosD(th), R - 2 * R * sinD(th)), mm(0, R), 2, 1, 2, c, c, c);
    };
    moitie(1);
    moitie(-1);
}

// Type 2145: the developed sector of the Chinese hat.
void ChapeauChinois(Etat& e) {
    const double R = 14 * e.dimensions.Unite;
    const double limite = std::fabs(180 * cosD(e.dimensions.Va1));
    int style = 5;
    BouclePour<double>(0, 360, 5, [&](double t) {
        const double a = t > 180 ? t - 360 : t;
        EtatPoint& p = e.point;
        p.Xk = R * sinD(a);
        p.Yk = R * cosD(a);
        if (std::fabs(a) > limite) p.Xk = p.Yk = 0;
        p.Xk = Arrondi(p.Xk, 1);
        p.Yk = Arrondi(p.Yk, 1);
        Ecrire(e, {p.Xk, p.Yk}, 0, style, 2, "Contour");
        style = 0;
        return true;
    });
}

void CasDuType(Etat& e) {
    const int t = e.cadran.Typca;
    if (t >= 250 && t <= 330) SousStylairePolaire(e);
    else if (t == 600) StyleQuartDeCercle(e);
    else if (t == 700 || t == 710) StyleDroit(e);
    else if (t == 800) CentreBifilaire(e);
    else if (t == 830) FilsBifilaire(e);
    else if (t >= 1000 && t <= 1010) Astrolabe(e);
    else if (t == 1470) MedailleFlamme(e);
    else if (t == 1910) DemiCylindres(e);
    else if (t == 1940) CylindreCoupePolaire(e);
    else if (t == 1980) Scotie(e);
    else if (t == 1990) DemiCylindreHorizontal(e);
    else if (t == 2060) PiedsDesStyles(e);
    else if (t == 2100) VaseConique(e);
    else if (t == 2110) VaseOeilleton(e);
    else if (t == 2130) PotDeFleurs(e);
    else if (t == 2145) ChapeauChinois(e);
}

// Page 6's forced width multiplier and page 7's water option, held at 1 and
// off while the contour is written, and put back however it ends.
class OptionsTenues {
public:
    explicit OptionsTenues(Etat& e)
        : e_(e), coef_(e.cadran.lignes.CoefGrosseur), eau_(e.dessin.AirEau) {
        e_.cadran.lignes.CoefGrosseur = 1;
    }
    ~OptionsTenues() {
        e_.dessin.AirEau = eau_;
        e_.cadran.lignes.CoefGrosseur = coef_;
    }
    OptionsTenues(const OptionsTenues&) = delete;
    OptionsTenues& operator=(const OptionsTenues&) = delete;

private:
    Etat& e_;
    int coef_, eau_;
};

}  // namespace

void Contours_Et_Lignes_De_Realisation(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    if (e.cadran.Typca == 1940) g.ContourTrace = 0;
    if (g.ContourTrace != 0) return;
    {
        OptionsTenues tenues(e);
        e.astre.ha = 0;
        Ecrire(e, {0, 0}, 0, 5, 1, TexteContours);
        e.dessin.AirEau = 0;
        e.astre.ha = 6;
        CasDuType(e);
    }
    g.ContourTrace = -1;
}
