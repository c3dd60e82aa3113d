// The astrolabes (family 5, types 1000 and 1010): the rete, a moving sky map
// with the brightest named stars precessed to the date, and the ecliptic
// ring graduated every 5° by zodiac signs. Every other graphism goes to the
// shared point-style generator.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bodies/etoiles_nommees.h"
#include "bodies/precession.h"
#include "core/dates_solaires.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/families/graphismes_fami2.h"
#include "graphics/families/graphismes_fami3_a_12.h"
#include "graphics/families/graphismes_fami3_a_12_cas.h"

bool EtoileSurAraignee(double Phi, double De_Astre, double De_Limite, double magnitude) {
    if (Hemisphere(Phi) > 0 ? De_Astre < De_Limite + 4 : De_Astre > De_Limite - 4) return false;
    return magnitude < 2.11;
}

double DiametreDisqueEtoile(double magnitude) { return std::clamp(2.2 - 0.8 * magnitude, 0.3, 2.2); }

namespace fami3a12 {

namespace {

// 5020: the rete's stars, each a disc and a symbol of four strokes, with
// its name beside it; the map is drawn mirrored.
void Graphisme_5020(Etat& e) {
    EtatAstres& a = e.astres;
    EtatAstre& s = e.astre;
    TablesEtiquettes& t = e.dessin.Tables_Etiquettes;
    const double U = e.dimensions.Unite, Phi = e.lieu.Phi, limite = e.dimensions.De_Limite;
    // The sky map shares these arrays: fill them again before reading.
    Table_Etoiles_Nommees(e);
    const int nb = std::min<int>(a.NbEtoiles, static_cast<int>(a.TabEtoiles.size()) - 1);
    for (int r = 1; r <= nb; ++r) {
        if (double* c = t.TabNomsEtoilesPos.Cellule(r, 0, 1)) *c = 0;
        if (double* c = t.TabDisquesEtoiles.Cellule(r, 0, 1)) *c = 0;
    }
    for (int r = 1; r <= nb; ++r) {
        a.Ad_Astre = a.TabEtoiles[r][1];
        a.De_Astre = a.TabEtoiles[r][2];
        Precession_Etoile(e);
        const double m = a.TabEtoiles[r][3];
        if (!EtoileSurAraignee(Phi, a.De_Astre, limite, m)) continue;
        s.De = a.De_Astre;
        s.aH = a.Ad_Astre + 90;
        Azimut_et_hauteur(e);
        Calculs_xy_Répartition(e);
        s.ha = 10;
        e.point.EtatJour = "";
        const double x = Arrondi(-e.point.Xk * U, 2), y = Arrondi(e.point.Yk * U, 2);
        const double d = DiametreDisqueEtoile(m);
        StockerNomEtoile(e, r, x - 2, 1 - y);
        StockerDisqueEtoile(e, r, x, -y, d);

        const double c = 0.7 * d;
        e.graphismes.LibelleLigne = "    étoile : " + std::string(" ");
        const std::string etoile = e.graphismes.LibelleLigne + a.TabEtoilesNoms[r][2] + ";  " + a.TabEtoilesNoms[r][3];
        auto v3 = [](double v) { return ArrondiTexteFichierXY(v, 3); };
        const std::string A = "       aH = " + v3(s.aH) + "  De = " + v3(s.De) + " Ha = " + v3(s.ha) + "  Az = " +
                              v3(s.Az) + "  GKS = " + v3(s.GKS) + "  Ygk= " + v3(s.Ygk) + "  Om= " +
                              v3(e.point.Rayon_Point * U);
        const std::string B = "       X =" + TexteNombre(x) + ";    Y=" + TexteNombre(y) + " ; Centre de l'étoile. ";
        auto trait = [&](double x1, double y1, double x2, double y2, const std::string& c2, const std::string& c3) {
            AjoutPointCom(e, x1, y1, 12, 5, 1, etoile);
            AjoutPointCom(e, x1, y1, 12, 0, 1, c2);
            AjoutPointCom(e, x2, y2, 12, 0, 1, c3);
        };
        trait(x - c, y - c, x + c, y + c, A, B);
        trait(x + c, y - c, x - c, y + c, "", "");
        trait(x - d, y, x + d, y, "", "");
        trait(x, y - d, x, y + d, "", "");
    }
}

// A value of the ecliptic ring: its point P, the inner ends of its mark Q
// and of the inner circle, mm, and its texts.
struct Graduation {
    double px, py, qx, qy, ix, iy;
    int couleur;
    std::string libelle, longitude;
};

// 5560: the ecliptic ring, marks every 5° in runs of one colour per sign,
// its outer circle, the line of the marks' inner ends and its inner circle;
// then the signs' anchors.
void Graphisme_5560(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double U = e.dimensions.Unite;
    std::vector<Graduation> v;
    BouclePour(0.0, 360.0, 5.0, [&](double& C) {
        const double lambda = C - 90;
        s.Lv = lambda;
        s.De = AsinD(sinD(lambda) * sinD(s.Epsi));
        s.aH = -C;
        const double k = Int((lambda - 5) / 30);
        g.LibelleLigne = Signe_Zodiaque(e, s.Lv) + " ";
        Azimut_et_hauteur(e);
        Calculs_xy_Répartition(e);
        const double X = e.point.Xk * U, Y = e.point.Yk * U;
        const double f = Multiple(s.Lv, 30) ? 0.86 : 0.92;
        v.push_back({Arrondi(X, 2), Arrondi(Y, 2), Arrondi(f * X, 2), Arrondi(f * Y, 2), Arrondi(0.859 * X, 2),
                     Arrondi(0.859 * Y, 2), std::fmod(k, 2) == 0 ? 12 : 3, g.LibelleLigne, SexaDm(e, s.Lv)});
        return true;
    });
    auto ecrire = [&](const Graduation& p, double x, double y, int style, const std::string& com) {
        s.ha = 1;
        AjoutPointCom(e, x, y, p.couleur, style, 1, com);
    };
    for (const Graduation& p : v) {
        ecrire(p, p.px, p.py, 5, p.libelle + p.longitude);
        ecrire(p, p.px, p.py, 0, "");
        ecrire(p, p.qx, p.qy, 0, " ");
    }
    for (const Graduation& p : v) ecrire(p, p.px, p.py, 0, p.libelle + " ");
    for (std::size_t i = 0; i < v.size(); ++i) ecrire(v[i], v[i].qx, v[i].qy, i == 0 ? 5 : 0, v[i].libelle + " ");
    for (std::size_t i = 0; i < v.size(); ++i) ecrire(v[i], v[i].ix, v[i].iy, i == 0 ? 5 : 0, v[i].libelle + " ");

    BouclePour(0.0, 11.0, 1.0, [&](double& C) {
        s.Lv = 30 * C + 8;
        s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
        s.aH = 270 - s.Lv - 2;
        Azimut_et_hauteur(e);
        Calculs_xy_Répartition(e);
        StockerSigneZodiaque(e, C + 1, 1, 0.88 * e.point.Xk * U, 0.88 * e.point.Yk * U + 2);
        return true;
    });
}

}  // namespace

}  // namespace fami3a12

void Graphismes_Fami5(Etat& e) {
    switch (OuvrirGraphisme(e)) {
        case 5020: fami3a12::Graphisme_5020(e); break;
        case 5560: fami3a12::Graphisme_5560(e); break;
        default: Graphismes_Fami2_3_5_6_7(e); break;
    }
}
