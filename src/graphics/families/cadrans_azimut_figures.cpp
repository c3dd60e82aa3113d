// The figures of the azimuth dials that are not hour or date lines: the
// azimuth graduations, the sectors of the Christian prayer times and the
// lines of equal azimuth.
#include <cmath>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/cadrans_azimut.h"
#include "graphics/families/cadrans_azimut_cas.h"

namespace azimut {

// 6020: a tick every degree around the spider, longer every 5 and 10
// degrees; the tick at 360 repeats the one at 0.
void GraduationsAzimut(Etat& e) {
    BouclePour(0.0, 360.0, 1.0, [&](double& a) {
        const double interieur = std::fmod(a, 10) == 0 ? 1.08 : (std::fmod(a, 5) == 0 ? 1.14 : 1.18);
        const double xo = Mm(e, 1.2 * sinD(a)), yo = Mm(e, -1.2 * cosD(a));
        const double xi = Mm(e, interieur * sinD(a)), yi = Mm(e, -interieur * cosD(a));
        const std::string com = " Cercle à table d'orientation. " + SexaDm(a);
        AjoutPointFixe(e, xo, yo, 0, 5, 1, com);
        AjoutPointFixe(e, xo, yo, 0, 0, 1, com);
        AjoutPointFixe(e, xi, yi, 0, 0, 1, com);
        return true;
    });
}

// 6060: thirteen radii 15 degrees apart over the lower half of the dial,
// longer at the canonical hours 0, 3, 6, 9 and 12, with their numerals.
void SecteursPrieres(Etat& e) {
    BouclePour(0.0, 12.0, 1.0, [&](double& h) {
        const double t = 15 * h;
        const double interieur = std::fmod(h, 3) == 0 ? 0.4 : 0.8;
        const double xo = Mm(e, -cosD(t)), yo = Mm(e, -sinD(t));
        const double xi = Mm(e, -interieur * cosD(t)), yi = Mm(e, -interieur * sinD(t));
        const double xl = Mm(e, -cosD(t + 5)), yl = Mm(e, -sinD(t + 5));
        const std::string com = " Canoniale. " + SexaDm(h - 1);
        AjoutPointFixe(e, xo, yo, 0, 5, 2, com);
        AjoutPointFixe(e, xo, yo, 0, 0, 2, com);
        AjoutPointFixe(e, xi, yi, 0, 0, 2, com);
        e.graphismes.TypeHeureChiffres = 4;
        StockerChiffreHoraire(e, h, 1.01 * xl, yl);
        return true;
    });
}

// The azimuths asked for the azimuth lines: every 10 degrees from 0 to 360,
// or one.
struct PlageAzimuts {
    double debut = 0, fin = 360;
};
static PlageAzimuts DemanderAzimuts(Etat& e) {
    const ReponseNombre r = DemanderNombreChronometre(e, QuestionLignesAzimut, TitreLignesAzimut, ReponseToutes,
                                                      AttenduAzimutOuToutes(ReponseToutes), {ReponseToutes});
    if (r.texte == ReponseToutes) return {};
    const double a = r.Ou(0);
    return {a, a};
}

// 6100 (family 11): the line of one azimuth over the year, the Sun put at
// that azimuth for each date from the altitude of the previous point.
void LignesAzimutAraignee(Etat& e) {
    if (TypeSansGeometrie(e)) return;
    const PlageAzimuts p = DemanderAzimuts(e);
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const Variante& v = VarianteFami11();
    BouclePour(p.debut, p.fin, 10.0, [&](double& A) {
        g.LibelleLigne = "   Ligne d'azimut " + SexaDm(A) + " ";
        LigneOmbre ligne;
        ligne.couleur = 6;
        ligne.largeur = std::fmod(A, 90) == 0 ? 2 : 1;
        s.aH = 180;
        BouclePour(0.0, 360.0, 3.0, [&](double& a) {
            const double lambda = a - 90;
            s.Lv = lambda;
            s.De = AsinD(sinD(lambda) * sinD(s.Epsi));
            Azimut_et_hauteur(e);
            s.Az = A;
            AhDe_f_haAz(e);
            Angles_YGK_Et_GKS(e);
            Calculs_xy_Répartition(e);
            AppliquerOptions(e, v);
            g.TexteCom = g.LibelleLigne + " Lv : " + SexaDm(s.Lv);
            EcrirePointOmbre(e, ligne, g.TexteCom);
            return true;
        });
        return true;
    });
}

}  // namespace azimut
