// The generator of family 2: the contour, the two graphisms of its own (the
// azimuth plane of the conical vase, the folded straight style of the column
// dial), and the hand-over to the shared point-style generator.
#include "graphics/families/graphismes_fami2.h"

#include <cmath>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/epure_cid.h"
#include "graphics/families/style_ponctuel_cas.h"

namespace {

// ModeAzimutFixe set for the time of one azimuth's line, and cleared however
// the line ends.
class AzimutFixe {
public:
    explicit AzimutFixe(Etat& e) : e_(e) { e_.graphismes.ModeAzimutFixe = -1; }
    ~AzimutFixe() { e_.graphismes.ModeAzimutFixe = 0; }
    AzimutFixe(const AzimutFixe&) = delete;
    AzimutFixe& operator=(const AzimutFixe&) = delete;

private:
    Etat& e_;
};

// Graphism 6115: the line the eyelet's shadow follows on a plate standing in
// the conical vase along one azimuth, while the Sun climbs that azimuth.
void Plan_Azimut_Vase(Etat& e) {
    OuvrirGraphisme(e);
    e.plateforme.systeme->Bip();
    const double az = DemanderNombreChronometre(
                          e,
                          "  Il n'est  que possible de dessiner les plans un par un. Choisir un azimut.\r Azimut  0  "
                          "(zéro) au SUD :  ",
                          "CHOIX DE L'AZIMUT ", "10", {"l'azimut en degrés", "10"})
                          .Ou(0);
    EtatAstre& s = e.astre;
    s.Az = az;
    AzimutFixe fixe(e);
    LigneOmbre l;
    l.couleur = 12;
    EtatGraphismes& g = e.graphismes;
    g.LibelleLigne = "  Azimut: " + SexaDm(e, s.Az) + " ";
    PourVariable(e.noyau.Al, 0, 88, 1, [&] {
        s.ha = e.noyau.Al;
        Angles_YGK_Et_GKS(e);
        Calculs_xy_Répartition(e);
        g.TexteCom = g.LibelleLigne + " Hauteur  " + SexaDm(e, s.ha);
        EcrirePointOmbre(e, l, g.TexteCom);
        return true;
    });
}

// A small cross of short dashes at (x, y), as the pierce points are marked.
void MarquePoint(Etat& e, double x, double y, int couleur, const std::string& com) {
    AjoutPointFixe(e, x + 0.01, y, couleur, 5, 5, com);
    AjoutPointFixe(e, x + 0.01, y, couleur, 1, 5, com);
    AjoutPointFixe(e, x - 0.01, y, couleur, 1, 5, com);
    AjoutPointFixe(e, x, y + 0.01, couleur, 5, 5, com);
    AjoutPointFixe(e, x, y + 0.01, couleur, 1, 3, com);
    AjoutPointFixe(e, x, y - 0.01, couleur, 1, 3, com);
}

// Graphism 6545: the column dial unrolled, its horizontal straight style
// folded down, and where the polar style through its tip enters and leaves
// the column.
void Style_Droit_Rabattu(Etat& e) {
    EtatAstre& s = e.astre;
    EtatPoint& p = e.point;
    const EtatDimensions& d = e.dimensions;
    const double u = d.Unite;
    s.ha = 10;
    const double x0 = Arrondi(d.Va2 * u, 2) * Sgn(-sinD(e.plan.Dg + 0.00001));
    const std::string style = " Schéma du style   droit rabattu   ";
    AjoutPointFixe(e, 0, 0, 12, 5, 2, style);
    AjoutPointFixe(e, 0, 0, 12, 0, 2, style);
    AjoutPointFixe(e, x0 + 0.01, 0, 12, 0, 2, style);
    AjoutPointFixe(e, x0 - 0.01, 0, 12, 0, 5, style);
    AjoutPointFixe(e, x0, 0.01, 12, 5, 5, style);
    AjoutPointFixe(e, x0, 0.01, 12, 1, 5, style);
    AjoutPointFixe(e, x0, -0.01, 12, 1, 5, style);

    // The shadow of the tip cast by a Sun at either celestial pole.
    struct Percee {
        double signe;
        int couleur;
        const char* com;
    };
    double x = 0, y = 0;
    for (const Percee& c : {Percee{1, 12, "Entrée style po."}, Percee{-1, 10, "Sortie style po."}}) {
        s.De = c.signe * Sgn(e.plan.Psi) * 90;
        s.aH = 0;
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        double P = s.Az - e.plan.Dg + 180;
        P = P - 360 * Int(P / 360) - 180;
        const double q = sinD(P) * (d.Va2 + 1);
        if (std::fabs(q) > 1) {
            p.EtatPoint = "N.E.";
            return;
        }
        const double a = AsinD(q);
        p.Xk = -(P - a) * Pi / 180;
        p.Yk = P == 0 ? -d.Va2 * tanD(s.ha) : -tanD(s.ha) * sinD(a - P) / sinD(P);
        x = Arrondi(p.Xk * u, 2);
        y = Arrondi(p.Yk * u, 2);
        s.ha = 10;
        p.EtatPoint.clear();
        p.EtatJour.clear();
        MarquePoint(e, x, y, c.couleur, c.com);
    }

    // A circle around the exit point.
    int st = 5;
    BouclePour(0.0, 370.0, 10.0, [&](double& t) {
        p.Xk = x + Arrondi(cosD(t) * d.Va2 / 5 * u, 2);
        p.Yk = y + Arrondi(sinD(t) * d.Va2 / 5 * u, 2);
        AjoutPointFixe(e, p.Xk, p.Yk, 10, st, 3, "Cercle  sortie style po.");
        st = 0;
        return true;
    });
}

}  // namespace

void Graphismes_Fami2(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    g.NumGraphisme = e.cadran.Catalogue_Indications.Graphisme(e.cadran.Numéro_Indication);
    if (g.NumGraphisme < 6540 && g.Contours) g.Contours(e);
    g.DemiCroix = 2;
    switch (g.NumGraphisme) {
        case 6115: Plan_Azimut_Vase(e); break;
        case 6545: Style_Droit_Rabattu(e); break;
        // The construction drawings of the inclined declining dial.
        case 6540: case 6580: case 6590: Epure_CID(e); break;
        default: Graphismes_Fami2_3_5_6_7(e); break;
    }
}
