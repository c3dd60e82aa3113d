// The analemmatic dials' generator: its frame, and the fixed figure of the
// ordinary dial (hour points, Lambert circles, construction by azimuths).
#include <cmath>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/analemmatiques.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami4_outils.h"

void Graphismes_Fami4(Etat& e) {
    const int graphisme = OuvrirGraphisme(e);
    const int type = e.cadran.Typca;
    if (type == 910 || type == 920) {
        Analemmatique_Cercles(e);
        return;
    }
    if (type == 970) {
        Analemmatique_Astroide(e);
        return;
    }
    switch (graphisme) {
        case 5180: fami4::HeuresPoints(e); break;
        case 5220: fami4::CerclesLambert(e); break;
        case 5320: fami4::CourbesHoraires(e); break;
        case 5460: fami4::RepereDate(e); break;
        case 5480: fami4::EchelleDates(e); break;
        case 5500: fami4::EchelleOvoide(e); break;
        case 5540: fami4::EchelleHuit(e); break;
        case 5620: fami4::LignesSignes(e); break;
        case 5640: fami4::EllipseDUneDate(e); break;
        case 6120: fami4::ConstructionAzimuts(e); break;
        // A graphism without a case (among them the fixed-style dial's
        // 5120, 5400 and 5740) writes the opening record alone.
        default: break;
    }
}

namespace fami4 {

namespace {

// The shadow point computed for another indication than the one drawn, put
// back afterwards.
class IndicationDuCalcul {
public:
    IndicationDuCalcul(Etat& e, int n) : e_(e), garde_(e.cadran.Numéro_Indication) {
        e_.cadran.Numéro_Indication = n;
    }
    ~IndicationDuCalcul() { e_.cadran.Numéro_Indication = garde_; }
    IndicationDuCalcul(const IndicationDuCalcul&) = delete;
    IndicationDuCalcul& operator=(const IndicationDuCalcul&) = delete;

private:
    Etat& e_;
    int garde_;
};

// Names of the Lambert circles by the longitude of their date.
std::string NomCercleLambert(double Lv) {
    if (Lv == -90) return "Capricorne                     ";
    if (Lv == -60) return " Verseau et Sagittaireé  ";
    if (Lv == -30) return " Poissons et Scorpion  ";
    if (Lv == 0) return " Bélier et Balance         ";
    if (Lv == 30) return " Taureau et  Vierge       ";
    if (Lv == 60) return " Gémeaux et Lion         ";
    if (Lv == 90) return " Cancer                       ";
    return "";
}

}  // namespace

// The hour points of the ellipse, each a square with its diagonals. The
// declination 24 towards the place's pole keeps the hours of the longest
// day; an hour whose Sun is more than 1 degree below the horizon then has no
// mark. Indication 3070 draws the hours of another place's true time.
void HeuresPoints(Etat& e) {
    if (e.cadran.Typca == 980) {
        Analemmatique_Correction(e);
        return;
    }
    EtatAstre& s = e.astre;
    const double u = e.dimensions.Unite;
    const double TP = e.cadran.Numéro_Indication == 3070
                          ? Arrondi(12 + e.lieu.Lg / 15 - e.graphismes.LgAutreLieu / 15, 4)
                          : 12;
    s.De = 24 * Hemisphere(e.lieu.Phi);
    const std::string libelle = "Analemmatique point H.vr. ";
    e.instant.He = BouclePour(0.0, 24.0, 0.25, [&](double& He) {
        e.instant.He = He;
        s.TP = TP;
        s.aH = (He - s.TP) * 15;
        Azimut_et_hauteur(e);
        if (s.ha < -1) e.point.EtatJour = " Nuit'";
        e.point.EtatPoint.clear();
        {
            IndicationDuCalcul pointHoraire(e, 3030);
            Calculs_xy_Répartition(e);
        }
        const int couleur = ArrondiPair(He) == 14 ? 12 : 9;
        const bool entiere = He == Int(He);
        const int largeur = entiere ? 2 : 1;
        e.graphismes.DemiCroix = (entiere ? 0.01 : 0.004) * u;
        const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
        if (PointValide(e)) {
            MarqueCarree(e, x, y, e.graphismes.DemiCroix, couleur, largeur,
                         {libelle + " H. vr  = " + SexaHm(He), libelle + " x= " + TexteNombre(x),
                          libelle + " y= " + TexteNombre(y), " ", " ", " ", " ", " ", " "});
            if (entiere) AncreHeure(e, He, 1.1 * x, 1.2 * y);
        }
        return true;
    });
}

// Seven Lambert circles, winter solstice to summer solstice: each passes
// through the foci of the ellipse and the style's place of its date, and cuts
// the ellipse at the hour points of sunrise and sunset. The equinox's is the
// straight line y = 0. South of the equator they are turned with the dial.
void CerclesLambert(Etat& e) {
    EtatAstre& s = e.astre;
    const double u = e.dimensions.Unite, sens = SensCadran(e);
    s.Lv = BouclePour(-90.0, 90.0, 30.0, [&](double& Lv) {
        s.Lv = Lv;
        const std::string nom = NomCercleLambert(Lv);
        e.noyau.Si = sinD(s.Epsi) * sinD(Lv);
        s.De = AsinD(e.noyau.Si);
        if (s.De == 0) s.De = 0.01;
        const double R = cosD(e.lieu.Phi) / sinD(2 * s.De);
        const double c = -cosD(e.lieu.Phi) / tanD(2 * s.De);
        const std::string com = " C. de Lambert;   " + nom + Tab + " R = " + ArrondiTexteFichierXY(R, 2);
        e.graphismes.TexteCom = com;
        if (ArrondiPair(Lv) == 0) {
            const double L = Arrondi(10 * u, 2);
            AjoutPointFixe(e, -L, 0, 6, 5, 1, com);
            AjoutPointFixe(e, -L, 0, 6, 0, 1, com);
            AjoutPointFixe(e, L, 0, 6, 0, 1, com);
            return true;
        }
        int style = 5;
        BouclePour(0.0, 360.0, 5.0, [&](double& t) {
            e.point.Xk = R * sinD(t);
            e.point.Yk = (c - R * cosD(t)) * sens;
            AjoutPointFixe(e, Mm(e, e.point.Xk), Mm(e, e.point.Yk), 6, style, 1, com);
            style = 0;
            return true;
        });
        return true;
    });
}

// The construction of the dial by azimuths: lines of the style scale by
// decans from the 6 h point of the x axis, and the directions of the shadows
// hour by hour from the style's places of the solstices and the equinox.
// South of the equator the construction is turned with the dial.
void ConstructionAzimuts(Etat& e) {
    EtatAstre& s = e.astre;
    const double u = e.dimensions.Unite, sens = SensCadran(e);
    double yS = 0;  // the summer solstice's line end
    BouclePour(0.0, 180.0, 10.0, [&](double& p) {
        s.Lv = p - 90;
        e.noyau.Si = sinD(s.Epsi) * sinD(s.Lv);
        s.De = AsinD(e.noyau.Si);
        s.aH = 90;
        Azimut_et_hauteur(e);
        // An azimuth of exactly 0 or 180 has no finite cotangent: no line.
        if (s.Az == 0 || std::fabs(s.Az) == 180) return true;
        const double cotangente = 1 / tanD(s.Az);
        e.point.Xk = 0;
        e.point.Yk = cotangente;
        const double y = Mm(e, e.point.Yk);
        if (s.Lv == 90) yS = y;
        const int couleur = Int(s.Lv / 30) == s.Lv / 30 ? 12 : 15;
        s.ha = 10;
        const std::string com = " Echelle du style. Lv : " + SexaDm(s.Lv);
        e.graphismes.TexteCom = com;
        AjoutPointFixe(e, -u * sens, 0, couleur, 5, 1, com);
        AjoutPointFixe(e, -u * sens, 0, couleur, 0, 1, com);
        AjoutPointFixe(e, 0, y * sens, couleur, 0, 1, com);
        return true;
    });
    BouclePour(-135.0, 135.0, 15.0, [&](double& aH) {
        BouclePour(-1.0, 1.0, 1.0, [&](double& solstice) {
            s.aH = aH;
            s.Lv = 90;
            e.noyau.Si = sinD(s.Epsi);
            s.De = solstice * AsinD(e.noyau.Si);
            Azimut_et_hauteur(e);
            // The Sun at the zenith (the equinox's noon on the equator) gives
            // the shadow no direction of its own: it takes the one that the
            // latitudes just north of the equator see, the Sun on the
            // meridian to the south, so that the line is theirs.
            if (s.ha > 90 - 1e-9) s.Az = 0;
            e.point.Xk = sinD(s.Az);
            e.point.Yk = cosD(s.Az);
            const double x = Arrondi(1.4 * u * e.point.Xk, 2);
            const double y = Arrondi(1.4 * u * e.point.Yk, 2) - solstice * yS;
            s.ha = 10;
            const double n = aH / 15;
            const int couleur = static_cast<int>(n - 5 * Int(n / 5));
            const std::string com = " Azimuts des ombres. Lv : " + SexaHm(n + 12);
            e.graphismes.TexteCom = com;
            const double y0 = -solstice * yS;
            AjoutPointFixe(e, 0, y0 * sens, couleur, 5, 1, com);
            AjoutPointFixe(e, 0, y0 * sens, couleur, 0, 1, com);
            AjoutPointFixe(e, x * sens, y * sens, couleur, 0, 1, com);
            return true;
        });
        return true;
    });
}

}  // namespace fami4
