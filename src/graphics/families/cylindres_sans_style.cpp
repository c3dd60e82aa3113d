// The styleless dials' own cases: the cavity's true-time and date lines,
// read on its developed wall (2015), the almucantars of the horizontal
// cylinder (2080) and the azimuth lines of the vertical cylinder (2070).
#include <cmath>

#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/cadrans_azimut.h"
#include "graphics/families/cadrans_azimut_cas.h"

namespace azimut {

namespace {

// The point of the cavity's wall where the rim's shadow meets the line of
// the hour: from the Sun's azimuth Az and altitude ha and the direction A
// of the hour on a horizontal plane. x is the arc along the developed wall,
// y the depth below the rim (unit segments).
void PointCavite(Etat& e) {
    EtatAstre& s = e.astre;
    // The rim point whose shadow is read stands a quarter turn from the
    // hour's line, on the side of the hour angle. An hour angle within the
    // rounding of noon (the date lines' tenths of an hour, added one by one,
    // reach noon give or take 1e-13 h) is noon, on the side the rounding
    // gives it: at noon the rim point's chord runs along the rim and its
    // shadow falls on the rim. Near the zenith the residue would turn the
    // Sun's azimuth by itself over the zenith distance and throw the shadow
    // down the wall by millimetres that a millionth of a degree of latitude
    // changed.
    const double cote = Sgn(s.aH);
    if (std::fabs(s.aH) < 1e-9) s.aH = 0;
    Azimut_et_hauteur(e);
    if (s.Az > 180) s.Az -= 360;
    const double sinPhi = sinD(std::fabs(e.lieu.Phi));
    double A = Atan2D(sinPhi * sinD(s.aH), cosD(s.aH));
    // On the equator the hour lines of the horizontal dial are those of the
    // latitudes just north of it: along the meridian, but for the 6 h and
    // 18 h line, east-west, whose hour angle's cosine is only rounding there.
    if (sinPhi == 0 && std::fabs(cosD(s.aH)) < 1e-12) A = Atan2D(sinD(s.aH), 0);
    if (A > 180) A -= 360;
    double B = 2 * s.Az - (A + 90 * cote);
    B = B - 360 * Int(B / 360);
    if (B > 180) B -= 360;
    e.point.Xk = B * Pi / 180;
    e.point.Yk = -2 * sinD(std::fabs(A - s.Az)) * tanD(s.ha);
}

// One record of the cavity, at the current point in millimetres; a point
// that opens a line is first written pen up.
void EcrireCavite(Etat& e, bool ouvre, int couleur, int style, int largeur, const std::string& com) {
    const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (ouvre) AjoutPointCom(e, x, y, couleur, 5, largeur, com);
    AjoutPointCom(e, x, y, couleur, style, largeur, com);
}

void HeuresCavite(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    i.He = BouclePour(4.0, 20.0, 1.0, [&](double& He) {
        i.He = He;
        bool ouvre = true;
        s.De = BouclePour(-24.0, 24.0, 2.0, [&](double& De) {
            s.De = De;
            s.TP = 12;
            s.aH = (He - 12) * 15;
            // At noon the line is moved just off the meridian, west of it
            // from -6 and east of it from 18.
            if (s.aH == 0) {
                if (De == -6 || De == -4) s.aH = -0.0003;
                if (De == 18 || De == 20) s.aH = 0.0003;
                if (De == -6 || De == 18) ouvre = true;
            }
            PointCavite(e);
            if (He == 12) {
                if (De == -4 || De == 20) e.point.Yk = -0.5;
                if (De == -2 || De == 22) {
                    e.point.Yk = 0;
                    ouvre = true;
                }
            }
            // The night is left out without breaking the line, and so is
            // the Sun at the zenith (the equinox's noon on the equator),
            // which casts the rim's shadow in no direction.
            if (s.ha < 0) {
                e.point.EtatJour = "nuit";
                return true;
            }
            if (s.ha > 90 - 1e-9) return true;
            const int couleur = s.aH <= 0 ? 9 : 10;
            EcrireCavite(e, ouvre, couleur, 0, 3, SexaHm(He) + SexaDm(De));
            ouvre = false;
            if (De == 20) {
                e.graphismes.TypeHeureChiffres = 0;
                StockerChiffreHoraire(e, He, 1.02 * Mm(e, e.point.Xk) - 1, 1.02 * Mm(e, e.point.Yk));
            }
            return true;
        });
        return true;
    });
    // The developed cavity: its rim, 2 pi long, and two generatrices 3 deep.
    s.ha = 6;
    const double X = Arrondi(Pi * e.dimensions.Unite, 2), fond = Arrondi(-3 * e.dimensions.Unite, 2);
    AjoutPointCom(e, -X, 0, 0, 5, 2, " Bord haut");
    AjoutPointCom(e, -X, 0, 0, 0, 2, " Bord haut");
    AjoutPointCom(e, X, 0, 0, 0, 2, " Bord haut");
    for (const double cote : {-X, X}) {
        AjoutPointCom(e, cote, 0, 0, 5, 2, " Génératrice");
        AjoutPointCom(e, cote, 0, 0, 0, 2, " Génératricet");
        AjoutPointCom(e, cote, fond, 0, 0, 2, " Génératrice");
    }
}

void DatesCavite(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    BouclePour(-90.0, 180.0, 30.0, [&](double& lambda) {
        s.De = AsinD(sinD(lambda) * sinD(s.Epsi));
        DatLV(e, lambda);
        s.Lv = lambda;
        const bool saison = std::fmod(lambda, 90) == 0;
        int couleur = 0, largeur = 1;
        if (lambda == -90) couleur = 13, largeur = 3;
        if (lambda == 0) couleur = 12, largeur = 5;
        if (lambda == 90) couleur = 9, largeur = 3;
        if (lambda == 180) couleur = 12, largeur = 3;
        bool ouvre = true;
        const double De = s.De;
        i.He = BouclePour(4.0, 20.0, 0.1, [&](double& He) {
            i.He = He;
            s.De = De;
            s.TP = 12;
            s.aH = (He - 12) * 15;
            PointCavite(e);
            if (s.ha < 0) {
                e.point.EtatJour = "nuit";
                ouvre = true;
                return true;
            }
            // The Sun at the zenith casts the rim's shadow in no direction:
            // left out, the line going on across it.
            if (s.ha > 90 - 1e-9) return true;
            // Each line breaks at noon.
            if (ArrondiPair(He * 5) == 60) ouvre = true;
            EcrireCavite(e, ouvre, couleur, saison ? 0 : 2, largeur, SexaHm(He) + SexaDm(s.De));
            ouvre = false;
            return true;
        });
        return true;
    });
}

}  // namespace

// 5350: the cavity's true-time lines (3030) or its date lines (3340).
void Cavite(Etat& e) {
    switch (e.cadran.Numéro_Indication) {
        case 3030: HeuresCavite(e); break;
        case 3340: DatesCavite(e); break;
        default: e.ui->MsgBox(MessageErreurCavite, Boutons::OK, ""); break;
    }
}

// 5990: the almucantars of the horizontal cylinder, every 10 degrees of
// altitude from -10 to 80, each point of the year written.
void Almucantars(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const ReponseNombre r = DemanderNombreChronometre(e, QuestionAlmucantars, TitreAlmucantars, ReponseToutes,
                                                      AttenduHauteurOuToutes(ReponseToutes), {ReponseToutes});
    double debut = -10, fin = 80;
    if (r.texte != ReponseToutes) debut = fin = r.Ou(0);
    BouclePour(debut, fin, 10.0, [&](double& h) {
        g.LibelleLigne = " Almicantarats " + std::string(" ") + " h: " + SexaDm(h);
        int style = 5;
        s.Lv = BouclePour(-90.0, 270.0, 10.0, [&](double& Lv) {
            s.Lv = Lv;
            s.ha = h;
            e.point.EtatPoint.clear();
            e.point.EtatJour.clear();
            Calculs_xy_Répartition(e);
            const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
            AjoutPointCom(e, x, y, h == 0 ? 12 : 3, style, 1, style == 5 ? g.LibelleLigne : " ");
            style = 0;
            return true;
        });
        return true;
    });
}

// 6100 (family 13): on the vertical cylinder, each azimuth's line joins its
// points at the two equinoxes and the two solstices, over the dial's year
// from one winter solstice to the next.
void LignesAzimutCylindre(Etat& e) {
    EtatAstre& s = e.astre;
    const ReponseNombre r = DemanderNombreChronometre(e, QuestionLignesAzimut, TitreLignesAzimut, ReponseToutes,
                                                      AttenduAzimutOuToutes(ReponseToutes), {ReponseToutes});
    double debut = 0, fin = 360;
    if (r.texte != ReponseToutes) debut = fin = r.Ou(0);
    s.Az = BouclePour(debut, fin, 10.0, [&](double& Az) {
        s.Az = Az;
        const int largeur = std::fmod(ArrondiPair(Az), 90) == 0 ? 3 : 1;
        int style = 5;
        s.Lv = BouclePour(-90.0, 270.0, 90.0, [&](double& Lv) {
            s.Lv = Lv;
            s.ha = 6;
            s.De = AsinD(sinD(Lv) * sinD(s.Epsi));
            e.point.EtatJour.clear();
            Calculs_xy_Répartition(e);
            if (!e.point.EtatPoint.empty()) return true;
            const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
            const std::string com = SexaDm(Az);
            AjoutPointCom(e, x, y, 2, style, largeur, com);
            if (Lv == -90) AjoutPointCom(e, x, y, 2, 0, largeur, com);
            style = 0;
            return true;
        });
        return true;
    });
}

}  // namespace azimut
