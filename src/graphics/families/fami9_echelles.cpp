// Parts of particular altitude instruments, each computing its own places:
// the hour points of the altitude disc (5240), the step circles of the
// conical vase and its pattern (5305), the quadrant's graduation (6000), the
// ring's outer date scale and eyelet slit (6420), and the hanging scale of
// the flame medal (6440).
#include <cmath>

#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "graphics/analemmatiques.h"
#include "graphics/families/fami9_cas.h"

namespace {

// Exact only when the quotient is a whole number, as for the whole degrees these loops step by:
// Multiple(40, 10) is true, Multiple(45, 10) false.
bool Multiple(double v, double de) { return v / de == Int(v / de); }

// A stroke of three records: a pen-up at a, then a and b drawn.
void Tiret(Etat& e, LigneOmbre& l, PointMm a, PointMm b, const std::string& commentaire) {
    // Lifting first starts a new stroke on each call, so successive Tiret calls on one LigneOmbre
    // never join their ends.
    l.Lever();
    EcrireFixe(e, l, a.x, a.y, commentaire);
    EcrireFixe(e, l, a.x, a.y, commentaire);
    EcrireFixe(e, l, b.x, b.y, commentaire);
}

}  // namespace

void Points_Horaires_Disque(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double U = e.dimensions.Unite;
    const ReponseNombre r =
        DemanderNombreChronometre(e, " Pour quelle heure ? " + CrLf, "CHOIX D'UNE SEULE HEURE ", ReponseToutesHeures,
                                  AttenduHeureOuToutes(ReponseToutesHeures), {ReponseToutesHeures}, "h");
    double premiere = 4, derniere = 12;
    // Any answer but the all-hours text draws its one hour; all hours give 4 to 12.
    if (r.texte != ReponseToutesHeures) premiere = derniere = r.Ou(0);
    const std::string nuage = "Nuage de point ";
    LigneOmbre l;
    PourVariable(e.instant.He, premiere, derniere, 1, [&] {
        const double h = e.instant.He;
        s.TP = 12;
        // Hour angle from noon: hour 9 gives -45 degrees.
        s.aH = (h - 12) * 15;
        const double n = Int(3 * h);
        // The colour cycles by thirds of an hour: hour 9 gives n 27, remainder 2, colour 11; hour
        // 5 gives n 15, remainder 0, colour 9.
        double reste = n - 5 * Int(n / 5);
        if (!(reste >= 0 && reste < 5)) reste = 0;  // an hour too large to have a remainder
        l.couleur = 9 + static_cast<int>(reste);
        l.largeur = 1;
        // Segments from the date's point on the disc along the Sun's ray: those
        // of one hour meet near its hour point.
        BouclePour(-90.0, 90.0, 30.0, [&](double& lambda) {
            // Seven dates from the winter to the summer solstice, lambda -90 to 90 by 30, each
            // placed by its declination alone.
            s.De = AsinD(sinD(s.Epsi) * sinD(lambda));
            Azimut_et_hauteur(e);
            // The date's point lies on the unit circle at twice the declination; q lies 5 units
            // further on, along the direction of the Sun's altitude.
            const double px = -cosD(2 * s.De), py = sinD(2 * s.De);
            const double qx = px + 5 * cosD(s.ha), qy = py - 5 * sinD(s.ha);
            e.point.EtatJour.clear();
            // Once q is known, the altitude is set to 1 and the day state cleared before the
            // records.
            s.ha = 1;
            Tiret(e, l, {EnMm(e, px), EnMm(e, py)}, {EnMm(e, qx), EnMm(e, qy)}, nuage);
            return true;
        });
        // Numerals only for hours 4 to 10, from the equinox Sun (De 0), placed 1.04 units out at
        // twice its altitude and raised by 0.05 unit.
        if (h > 3 && h < 11) {
            s.De = 0;
            s.TP = 12;
            s.aH = (h - 12) * 15;
            Azimut_et_hauteur(e);
            StockerChiffreHoraire(e, h, 1.04 * U * cosD(2 * s.ha), 1.04 * U * sinD(-2 * s.ha) + 0.05 * U);
        }
        return true;
    });
    // The disc's circle (dotted) and the outer circle.
    s.ha = 1;
    // Radius 1 with trace style 2 is the dotted disc; radius 1.6 with width 2 is the solid outer
    // circle.
    for (const auto& [rayon, largeur, trace] : {std::tuple{1.0, 1, 2}, std::tuple{1.6, 2, 0}}) {
        l.couleur = 6;
        l.largeur = largeur;
        l.styleTrace = trace;
        l.Lever();
        // Copied into the lambda: clang 14 cannot capture a structured binding.
        BouclePour(0.0, 360.0, 1.0, [&, rayon = rayon](double& q) {
            EcrireFixe(e, l, EnMm(e, -cosD(q) * rayon), EnMm(e, sinD(q) * rayon), nuage);
            return true;
        });
    }
    BouclePour(-90.0, 270.0, 30.0, [&](double& lambda) {
        // From 0 to 240, Int(lambda / 360) is 0 and the sign is lambda / 30 + 1: lambda 60 stores
        // sign 3.
        const double signe = lambda / 30 - 12 * Int(lambda / 360);
        s.De = AsinD(sinD(s.Epsi) * sinD(lambda));
        // Signs of longitude above 95 and up to 265 sit 1.3 units out, the others 1.15.
        const double k = lambda > 95 && lambda <= 265 ? 1.3 : 1.15;
        const double x = Arrondi(-cosD(2 * s.De) * U * k, 2), y = Arrondi(sinD(2 * s.De) * U * 1.01 + 2, 2);
        g.TypeHeureChiffres = 1;
        StockerSigneZodiaque(e, signe + 1, 1, x, y);
        return true;
    });
}

void Gradins_Vasque(Etat& e) {
    EtatAstre& s = e.astre;
    const double a = e.dimensions.Va1;
    const double c = cosD(a), k0 = c / tanD(a);
    const bool eau = e.dessin.AirEau != 0;
    // The day of longitude 60 (its summer side): its half length in hours.
    const double lambda = 60 * Hemisphere(e.lieu.Phi);
    s.De = AsinD(sinD(lambda) * sinD(s.Epsi));
    e.noyau.Al = 0;
    ArcSemiDiurne(e);
    // TP is half the day in hours: a semi-diurnal arc of 105 degrees gives 7.
    s.TP = s.aH / 15;

    LigneOmbre l;
    l.largeur = 1;
    BouclePour(0.0, 10.0, 1.0, [&](double& h) {
        // Returning false ends the loop at the first hour past TP, so the hours run from sunrise
        // (h 0) to noon.
        if (h > s.TP) return false;
        e.instant.He = h;
        l.couleur = h == 0 ? 12 : Multiple(h, 2) ? 6 : 9;
        s.aH = (h - s.TP) * 15;
        Azimut_et_hauteur(e);
        if (ArrondiPair(s.ha) == 0) l.couleur = 12;
        // With water, the zenith distance is refracted by the index 1.333: ha 30 has zenith
        // distance 60, sin 60 / 1.333 is about 0.65, asin about 40.5, so ha becomes 49.5.
        if (eau) s.ha = 90 - AsinD(sinD(90 - s.ha) / 1.333);
        s.GKS = a - s.ha;
        const double m = c * tanD(s.GKS) + k0;
        // The night test comes after m is computed; a night hour draws no circle, and the loop
        // goes on to the next hour.
        if (!e.point.EtatJour.empty()) return true;
        l.Lever();
        PourVariable(s.Az, -180, 180, 5, [&] {
            // Unrolling the cone scales each azimuth by sin a, so a full turn of azimuth spans 360
            // sin a degrees of the pattern.
            const double t = sinD(a) * s.Az;
            e.graphismes.TexteCom = "  H primitive  :  " + SexaHm(e, e.instant.He) + "Lv : " + SexaDm(e, s.Az);
            EcrireFixe(e, l, EnMm(e, m * sinD(t)), EnMm(e, m * cosD(t)), e.graphismes.TexteCom);
            return true;
        });
        return true;
    });

    // The cut-out pattern of the flattened cone, its apex at the origin.
    const double t = 180 * sinD(a), R = e.dimensions.Unite / sinD(a);
    const double X = R * sinD(t), Y = R * cosD(t);
    const std::string coupe = " Coupe";
    l.couleur = 0;
    l.largeur = 1;
    // The two radii of the sector, from the edge (X, Y) to the apex and out to (-X, Y).
    Tiret(e, l, {X, Y}, {0, 0}, coupe);
    EcrireFixe(e, l, -X, Y, coupe);
    // The dotted arc between the radii is drawn only with water.
    if (!eau) return;
    l.Lever();
    EcrireFixe(e, l, -X, Y, coupe);
    l.style = l.styleTrace = 2;
    BouclePour(-180.0, 180.0, 5.0, [&](double& th) {
        // th -180 gives (-X, Y) and th 180 gives (X, Y), so the arc joins the ends of the two
        // radii.
        EcrireFixe(e, l, R * sinD(th * sinD(a)), R * cosD(th * sinD(a)), coupe);
        return true;
    });
}

void Graduation_Quart_De_Cercle(Etat& e) {
    LigneOmbre l;
    l.couleur = 0;
    BouclePour(0.0, 90.0, 1.0, [&](double& q) {
        // Ticks end at 1.3 units: 0.1 unit long every 10 degrees (width 2), 0.05 every 5 and 0.01
        // otherwise; q 45 starts at 1.25.
        const double interieur = Multiple(q, 10) ? 1.2 : Multiple(q, 5) ? 1.25 : 1.29;
        l.largeur = Multiple(q, 10) ? 2 : 1;
        const double cx = cosD(q), cy = -sinD(q);
        Tiret(e, l, {EnMm(e, cx * interieur), EnMm(e, cy * interieur)}, {EnMm(e, cx * 1.3), EnMm(e, cy * 1.3)},
              " Graduation : " + TexteNombre(q));
        return true;
    });
}

void Echelle_Bague(Etat& e) {
    EtatAstre& s = e.astre;
    const double U = e.dimensions.Unite, Va1 = e.dimensions.Va1, Va2 = e.dimensions.Va2;
    LigneOmbre l;
    PointMm A, B;
    BouclePour(0.0, 180.0, 10.0, [&](double& q) {
        // q 0 to 180 covers winter to summer solstice, lambda -90 to 90.
        const double lambda = q - 90;
        DatLV(e, lambda);
        DeuxDatesDelaDe(e);
        // The x shift grows with the declination, at two thirds of a unit per radian.
        const double o = U / 3 * 2 * s.De * Pi / 180;
        const double y = Arrondi((Va2 * s.De + Va1) * Pi / 180 * U, 2);
        // Ticks every 30 degrees mark the entries of the signs and are 0.3 unit long; the others
        // are 0.1.
        const bool long_ = Multiple(q, 30);
        const double x0 = U + o, x1 = (long_ ? 1.3 : 1.1) * U + o;
        l.couleur = lambda == 90 ? 4 : 2;
        l.largeur = long_ ? 2 : 1;
        Tiret(e, l, {x0, y}, {x1, y}, e.noyau.DeuxDates);
        // The slit joins the inner ends of the two solstice ticks.
        if (q == 0) A = {x0, y};
        if (q == 180) B = {x0, y};
        return true;
    });
    l.couleur = 0;
    l.largeur = 5;
    Tiret(e, l, A, B, " Fente de l'oeilleton");
    BouclePour(0, 11, 1, [&](int& n) {
        // Each sign's name sits 10 degrees into it; n 9 to 11 give 280, 310 and 340, taken as -80,
        // -50 and -20.
        double lambda = 30 * n + 10;
        if (lambda > 270) lambda -= 360;
        s.De = AsinD(sinD(lambda) * sinD(s.Epsi));
        const double o = U / 3 * 2 * s.De * Pi / 180;
        double y = ArrondiPair((Va2 * s.De + Va1) * U * Pi / 180);
        double x = 1.3 * U + o;
        // Signs 4 to 9 (lambda 100 to 250) go inside at 0.8 unit and 5 % higher; the others go
        // outside the ticks at 1.3.
        if (n > 2 && n < 9) {
            x = 0.8 * U + o;
            y *= 1.05;
        }
        e.graphismes.TypeHeureChiffres = 1;
        StockerSigneZodiaque(e, n + 1, 1, x, y);
        return true;
    });
}

void Echelle_Medaille(Etat& e) {
    EtatAstre& s = e.astre;
    const double U = e.dimensions.Unite, signe = Hemisphere(e.lieu.Phi);
    LigneOmbre l;
    l.couleur = 0;
    l.largeur = 1;
    BouclePour(0.0, 360.0, 10.0, [&](double& q) {
        const double lambda = q + 90;
        DatLV(e, lambda);
        // At the solstice where signe * De equals Epsi, t is 0 and the point stands straight above
        // the centre; the other solstice gives -2 Epsi.
        const double t = signe * s.De - s.Epsi;
        // The tick's inner end, as a share of 0.93 units: 0.9 at solstices and equinoxes, 0.95 at
        // other sign entries and 0.98 every other 10 degrees.
        const double f = Multiple(lambda, 90) ? 0.9 : Multiple(lambda, 30) ? 0.95 : 0.98;
        const PointMm P{Arrondi(-sinD(t) * 0.93 * U, 2), Arrondi(cosD(t) * 0.93 * U, 2)};
        const PointMm I{Arrondi(-sinD(t) * 0.93 * U * f, 2), Arrondi(cosD(t) * 0.93 * U * f, 2)};
        Tiret(e, l, P, I, " point d'accrochage" + std::string("De = ") + SexaDm(e, s.De));
        if (!Multiple(lambda, 30)) return true;
        const double n = q / 30 + 3;
        // sg is the sign index 0 to 11: q 0 (lambda 90) gives 3, stored as sign 4; q 270 gives 0.
        const double sg = n - 12 * Int(n / 12);
        double x = P.x - 0.05 * U;
        // The solstice signs, at the ends of the arc, are pushed 0.05 unit sideways according to
        // the hemisphere.
        if (sg == 3) x -= 0.05 * U * signe;
        if (sg == 9) x += 0.05 * U * signe;
        const double k = sg <= 2 || sg >= 10 ? 0.78 : 0.88;
        StockerSigneZodiaque(e, sg + 1, 1, k * x, k * P.y);
        return true;
    });
}
