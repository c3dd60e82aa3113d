// The latitude-independent dial (family 8, type 1300): a horizontal plate
// with an hour circle, a scale that sets it by the Sun's declination, an
// azimuth circle and a style whose profile is a quarter of an astroid. Plain
// geometry in unit segments: nothing here depends on the place.
#include <cmath>

#include "core/dates_solaires.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "graphics/families/graphismes_fami3_a_12.h"
#include "graphics/families/graphismes_fami3_a_12_cas.h"

namespace fami3a12 {

namespace {

// A closed circle or arc, centred at (cx, cy), radius r: the point
// (sx * r * sin a + cx, sy * r * cos a + cy) or, with cosinusEnX, cos in x
// and sin in y; one line, every record carrying `com`. ha = 6 first, so the
// night rule cannot apply.
void Cercle(Etat& e, double a1, double a2, double cx, double cy, double fx, double fy, bool cosinusEnX, int couleur,
            int largeur, const std::string& com) {
    e.astre.ha = 6;
    int style = 5;
    BouclePour(a1, a2, 1.0, [&](double& a) {
        const double x = cosinusEnX ? fx * cosD(a) : fx * sinD(a);
        const double y = cosinusEnX ? fy * sinD(a) : fy * cosD(a);
        PointUnite(e, x + cx, y + cy, couleur, style, largeur, com);
        style = 0;
        return true;
    });
}

// 5040: the hour circle's five-minute ticks, its contour, the hour points
// carried up to the azimuth line, and that line.
void Graphisme_5040(Etat& e) {
    EtatAstre& s = e.astre;
    BouclePour(0.0, 1440.0, 5.0, [&](double& m) {
        e.instant.He = m / 60;
        s.TP = 12;
        s.aH = (e.instant.He - s.TP) * 15;
        const double f = Multiple(m, 60) ? 1 - 1.0 / 3 : (Multiple(m, 15) ? 1 - 1.0 / 9 : 1 - 1.0 / 27);
        const int couleur = std::nearbyint(e.instant.He) == 14 ? 12 : 0;
        const int largeur = Multiple(m, 60) ? 2 : 1;
        const double x = sinD(s.aH), y = cosD(s.aH);
        TraitUnite(e, x, y, f * x, f * y, couleur, largeur,
                   " Droite de cadran équatorial H.vr." + std::string(" ") + SexaHm(e, e.instant.He), "", "");
        return true;
    });
    Cercle(e, -1, 360, 0, 0, -1, -1, true, 0, 2, " Contour du cercle horaire." + std::string(" "));
    const double U = e.dimensions.Unite;
    BouclePour(6.0, 18.0, 1.0, [&](double& h) {
        e.instant.He = h;
        s.aH = (h - 12) * 15;
        const double x = Arrondi(-sinD(s.aH) * U, 2), y = -Arrondi(cosD(s.aH) * U, 2);
        AjoutPointCom(e, x, y, 0, 5, 1, " Droite point heure / ligne d'azimut." + std::string(" ") + SexaHm(e, h));
        AjoutPointCom(e, x, y, 0, 0, 1, "");
        AjoutPointCom(e, x, U, 0, 0, 1, "");
        return true;
    });
    AjoutPointCom(e, -U, U, 0, 2, 2, "");
    AjoutPointCom(e, -U, U, 0, 0, 2, "");
    AjoutPointCom(e, U, U, 0, 0, 2, "");
}

// 5680: the date marks of the setting scale at the Sun's declination of
// each sign entry, the signs' anchors, the scale's arc and the hour circle.
void Graphisme_5680(Etat& e) {
    EtatAstre& s = e.astre;
    BouclePour(-90.0, 270.0, 30.0, [&](double& lambda) {
        s.Lv = lambda;
        DatLV(e, s.Lv);
        const std::string com = " Dates zodiacales  " + std::string(" Lv : ") + SexaDm(e, s.Lv) + e.instant.Dat + " ";
        const int largeur = Multiple(lambda, 90) ? 2 : 1;
        int style = 5;
        for (double r : {2.0, 2.1, 2.2, 2.3}) {
            PointUnite(e, sinD(s.De) * r, -cosD(s.De) * r + 1, 3, style, largeur, com);
            style = 0;
        }
        return true;
    });
    const double U = e.dimensions.Unite;
    BouclePour(-90.0, 270.0, 30.0, [&](double& lambda) {
        s.Lv = lambda;
        DatLV(e, s.Lv);
        const double r = lambda > 90 && lambda < 270 ? 2.8 : 2.4;
        double signe = std::fmod(std::nearbyint(lambda / 30), 12.0);
        if (signe < 0) signe += 12;
        StockerSigneZodiaque(e, signe + 1, 0, 1.1 * sinD(s.De) * r * U - U / 8, (0.5 - cosD(s.De)) * r * U);
        return true;
    });
    e.graphismes.TypeHeureChiffres = 0;
    Cercle(e, -30, 30, 0, 1, -2, -2, false, 3, 2, " échelle de réglage du cercle des heures." + std::string(" "));
    Cercle(e, -1, 360, 0, 0, -1, -1, false, 0, 1, " Contour du cercle des heures." + std::string(" "));
}

// 6140: the azimuth circle's ticks every 10°, its contour, and the shadow
// lines from its upper half down to the hour points' line.
void Graphisme_6140(Etat& e) {
    EtatAstre& s = e.astre;
    e.astre.ha = 6;
    BouclePour(0.0, 360.0, 10.0, [&](double& az) {
        s.Az = az;
        TraitUnite(e, sinD(az), cosD(az) + 2.5, 0.2 * sinD(az), 0.2 * cosD(az) + 2.5, 3, 1,
                   " Droite d'azimut. Direction du style astroïde. " + std::string(" ") + SexaDm(e, az), "", "");
        return true;
    });
    Cercle(e, -1, 360, 0, 2.5, -1, -1, true, 0, 2, " Contour du cercle d'azimut." + std::string(" "));
    BouclePour(90.0, 270.0, 10.0, [&](double& az) {
        s.Az = az;
        const std::string com = " Droite ombre du style / lignes à  heure." + std::string(" ") + SexaDm(e, az);
        const double x = -sinD(az), y = -cosD(az) + 2.5;
        TraitUnite(e, x, y, x, 0.5, 3, 1, com, com, com);
        return true;
    });
}

// 6320: the style's profile, a quarter of the astroid from (2, 2.5) to
// (1, 3.5), closed into its square's corner.
void Graphisme_6320(Etat& e) {
    const std::string com = " Style en forme de quart d'astroïde";
    BouclePour(0.0, 100.0, 1.0, [&](double& t) {
        const double u = t / 100;
        const double x = 1 + std::pow(1 - std::pow(u, 2.0 / 3), 1.5), y = u + 2.5;
        if (t == 0) PointUnite(e, x, y, 4, 5, 3, com);
        PointUnite(e, x, y, 4, 0, 3, com);
        return true;
    });
    const double U = e.dimensions.Unite;
    AjoutPointCom(e, U, 3.5 * U, 4, 0, 3, com);
    AjoutPointCom(e, 2 * U, 3.5 * U, 4, 0, 3, com);
    AjoutPointCom(e, 2 * U, 2.5 * U, 4, 0, 3, com);
}

}  // namespace

}  // namespace fami3a12

void Graphismes_Fami8(Etat& e) {
    const int n = OuvrirGraphisme(e);
    switch (n) {
        case 5040: fami3a12::Graphisme_5040(e); break;
        case 5680: fami3a12::Graphisme_5680(e); break;
        case 6140: fami3a12::Graphisme_6140(e); break;
        case 6320: fami3a12::Graphisme_6320(e); break;
        default: e.ui->MsgBox(MessageNonProgrammeFamille(8, n), Boutons::OK, ""); break;
    }
}
