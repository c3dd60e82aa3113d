// Demonstration 2: the square polar-style dial of a south-east wall, its
// centre and hour lines computed in place.
#include <algorithm>
#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"
#include "texts/cadre_demonstrations.h"
#include "texts/demonstrations.h"

using namespace demonstration;

namespace {

// The dial centre C (foot of the polar style) seen from the right style's
// foot G, with the angles of the equivalent horizontal dial. Returns the
// distance CG in units.
double CentreDuCadran(Etat& e) {
    EtatPlan& p = e.plan;
    const double Phi = e.lieu.Phi, Dg = p.Dg, Z = p.Z;

    p.Psi = AsinD(sinD(Phi) * cosD(Z) - cosD(Phi) * sinD(Z) * cosD(Dg));
    if (p.Psi == 0) p.Psi = 0.0000001;
    p.Sigma = Atan2D(sinD(Dg) * sinD(Z), cosD(Z) * cosD(Phi) + sinD(Z) * sinD(Phi) * cosD(Dg));
    if (p.Sigma > 180) p.Sigma -= 360;
    if (Arrondi(std::fabs(p.Psi), 2) == 90) p.Sigma = 0;

    if (Arrondi(std::fabs(p.Psi), 3) == 90) {
        p.Ro = 0;
    } else {
        const double s = Sgn(p.Psi);
        p.Ro = Arrondi(Atan2D(sinD(Dg) * cosD(Phi) * s, (sinD(Phi) * sinD(Z) + cosD(Phi) * cosD(Z) * cosD(Dg)) * s), 3);
        p.Ro -= 360 * Int(p.Ro / 360);
        p.Ro = Arrondi(p.Ro, 3);
        // The second way to the rotation, as a check.
        double R2 = Atan2D(cosD(Phi) * sinD(p.Sigma) * s,
                           (cosD(p.Psi) * sinD(Phi) - sinD(p.Psi) * cosD(-p.Sigma) * cosD(Phi)) * s);
        R2 -= 360 * Int(R2 / 360);
        R2 = Arrondi(R2, 3);
        if (Z == 0) R2 = p.Ro;
        if (Arrondi(R2, 2) != Arrondi(p.Ro, 2))
            e.ui->MsgBox(" Rotation de la sous-stylaire : 2e solution divergente,  ", Boutons::OK,
                         "Calculs coodonnées du  CHE");
    }
    if (p.Ro > 180) p.Ro -= 360;

    const double P = std::fabs(1 / tanD(p.Psi + 0.0000001));
    p.Xc = P * sinD(p.Ro);
    p.Yc = -P * cosD(p.Ro);
    p.Sprim = std::fabs(p.Ro) > 90 ? AsinD(sinD(p.Ro + 180)) : p.Ro;
    return std::sqrt(p.Xc * p.Xc + p.Yc * p.Yc);
}

// The first of the declinations -24, 0, +24 at which the Sun of the hour is
// up and lights the wall; the values of +24 stay when none does.
void JourEnsoleille(Etat& e) {
    e.astre.De = BouclePour(-24.0, 24.0, 24.0, [&](double De) {
        e.astre.De = De;
        SoleilVuDuPlan(e);
        return !(e.point.EtatPoint.empty() && e.point.EtatJour.empty());
    });
}

// The end of the hour line on the plate's border (|x| <= 0.5, |y| <= 1
// unit), from the line's angle YCK at the centre.
void BoutSurLeCadre(Etat& e) {
    EtatPoint& p = e.point;
    const double YCK = e.astre.YCK;
    p.Yk = -0.5 / tanD(std::fabs(YCK));
    if (std::fabs(p.Yk) > 1) p.Yk = Sgn(p.Yk);
    p.Xk = tanD(YCK) * Sgn(-p.Yk);
    if (std::fabs(p.Xk) > 0.5) p.Xk = 0.5 * Sgn(p.Xk);
}

// One hour line, from the border to the centre for whole hours, over its
// outer fifth for the quarters.
void LigneHoraire(Etat& e, double He) {
    EtatAstre& s = e.astre;
    EtatPoint& p = e.point;
    e.cadran.Numéro_Indication = 3030;
    s.TP = 12;
    int couleur = 9;
    s.aH = 15 * (He - s.TP);
    JourEnsoleille(e);
    OmbreDuStyleDroit(e);

    e.noyau.Si = p.Xk - e.plan.Xc;
    e.noyau.Co = p.Yk - e.plan.Yc;
    s.YCK = Atan2D(e.noyau.Si, -e.noyau.Co);
    if (s.YCK > 180) s.YCK -= 360;
    if (s.YCK == 0) s.YCK = 0.000000001;
    BoutSurLeCadre(e);

    s.ha = 6;
    int largeur = 1;
    e.graphismes.LibelleLigne = "H.vr." + SexaHm(e, He);
    if (ArrondiPair(He) == 14) {
        largeur = 2;
        couleur = 12;
    }
    const bool entiere = He == Int(He);
    const double k = entiere ? 0 : 0.8;
    if (!p.EtatPoint.empty() || !p.EtatJour.empty()) return;

    double x = Mm(e, p.Xk);
    const double y = Mm(e, p.Yk);
    double xi = Mm(e, k * p.Xk);
    const double yi = Mm(e, k * p.Yk);
    std::string libelle = e.graphismes.LibelleLigne, cadre = " Cadre", interne = "Extrémité interne";
    AjoutPointXY(e, x, y, couleur, 5, largeur, libelle);
    AjoutPointXY(e, x, y, couleur, 0, largeur, cadre);
    AjoutPointXY(e, xi, yi, couleur, 0, largeur, interne);
    if (entiere) {
        e.graphismes.TypeHeureChiffres = 0;
        StockerChiffreHoraire(e, He, x * 1.1 - 1, y * 1.02);
    }
}

void Bordure(Etat& e) {
    const double U = e.dimensions.Unite;
    e.astre.ha = 6;
    const double coins[6][2] = {{-U / 2, U}, {-U / 2, U}, {-U / 2, -U}, {U / 2, -U}, {U / 2, U}, {-U / 2, U}};
    for (int i = 0; i < 6; ++i) {
        double x = coins[i][0];
        std::string com = " Cadre";
        AjoutPointXY(e, x, coins[i][1], 0, i == 0 ? 5 : 0, 2, com);
    }
}

// The polar style laid flat on the plate from C to its tip S, the right style
// from S to its foot G, and the sub-style line back to C; the letters C, S
// and G beside them.
void Styles(Etat& e, double CG) {
    const EtatPlan& p = e.plan;
    const double U = e.dimensions.Unite;
    const double u = std::clamp(CG, 0.5, 3.0);
    const double L = u / cosD(std::fabs(p.Psi));
    const double a = p.Ro - std::fabs(p.Psi) * Sgn(p.Ro + 0.000001) + 180;
    double xS = Arrondi(sinD(a) * L * U, 2);
    const double yS = -Arrondi(cosD(a) * L * U, 2);
    double xG = Arrondi(sinD(p.Ro + 180) * u * U, 2);
    const double yG = Arrondi(-cosD(p.Ro + 180) * u * U, 2);

    std::string polaire = " Style polaire ", droit = " Style droit ", sousStylaire = "Ligne sous-stylaire ";
    double x0 = 0;
    AjoutPointXY(e, x0, 0, 12, 5, 3, polaire);
    AjoutPointXY(e, x0, 0, 12, 0, 3, polaire);
    AjoutPointXY(e, xS, yS, 12, 0, 3, polaire);
    AjoutPointXY(e, xG, yG, 12, 0, 2, droit);
    AjoutPointXY(e, x0, 0, 12, 0, 2, sousStylaire);

    StockerLettrePoint(e, 'C', 2, -6);
    StockerLettrePoint(e, 'S', xS * 1.01, -yS * 1.01);
    StockerLettrePoint(e, 'G', xG * 1.01, -yG * 1.01);
}

}  // namespace

void Cadran_Carré_250(Etat& e) {
    Expliquer(e, {
        "Dessin du cadran carré vertical déclinant sud-est, tracé sur le mur sud-est de la maison du Clos, à " +
            Lieu + ". ",
        LigneBut,
        LigneRepreneur,
    });
    Imposer(e, {250, 1, "Carré'", -45.0, 90, "Côté du carré.", 50, DecalageDesMurs(90), 0});
    Enregistrer(e);

    const double CG = CentreDuCadran(e);
    e.graphismes.NumGraphisme = 5100;
    e.instant.He = BouclePour(4.0, 15.0, 0.25, [&](double He) {
        e.instant.He = He;
        LigneHoraire(e, He);
        return true;
    });
    Bordure(e);
    Styles(e, CG);
    Terminer(e);
}
