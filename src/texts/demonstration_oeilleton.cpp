// Demonstration 1: the figure-eights of an eyelet's light spot on a south-east
// wall, with the Sun from a short mean-orbit model written out in place.
#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "drawing/dessin_ecran.h"
#include "graphics/ajout_point_xy.h"
#include "platform/palette.h"
#include "platform/surface.h"
#include "texts/cadre_demonstrations.h"
#include "texts/demonstrations.h"

using namespace demonstration;

namespace {

constexpr int CouleurApercu = 13;

// The Sun of day NumJour at hour He (UT): the mean longitude from day 0, the
// equation of the centre, the declination, the right ascension and the
// equation of time; then the hour angle from the UT of true noon (taken as
// 12 h exactly for the 12 h line).
void SoleilDuJour(Etat& e) {
    EtatAstre& s = e.astre;
    s.C1Copie = 1.9142;
    s.C2Copie = 0.02;
    s.C3Copie = 0.0003;
    s.Epsi = 23.4381;
    s.Pe = 283.0906;
    s.Lm0 = 280.2893;

    s.Lm = e.reglages.NumJour * 360 / 365.25 + s.Lm0;
    s.Mm = s.Lm - s.Pe;
    s.Lv = s.Lm + s.C1Copie * sinD(s.Mm) + s.C2Copie * sinD(2 * s.Mm) + s.C3Copie * sinD(3 * s.Mm);
    s.Lv -= 360 * Int(s.Lv / 360);

    s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
    s.Ad = Atan2D(sinD(s.Lv) * cosD(s.Epsi), cosD(s.Lv));
    s.Eq = (s.Ad - s.Lm) / 15 + 12;
    s.Eq = s.Eq - 24 * Int(s.Eq / 24) - 12;

    e.cadran.Numéro_Indication = 3250;
    s.TP = 12 + e.lieu.Lg / 15 + s.Eq;
    if (e.instant.He == 12) s.TP = 12;
    s.aH = 15 * (e.instant.He - s.TP);
}

// Colour of a day: 15 on days 1, 2 and every thirtieth day, 10 while the Sun
// is within 0.75 degree of the equator, else 12.
int CouleurDuJour(double NumJour, double De) {
    int c = 12;
    if (NumJour == 1 || NumJour == 2 || std::fmod(NumJour, 30) == 0) c = 15;
    if (ArrondiPair(De / 1.5) == 0) c = 10;
    return c;
}

// The written point drawn at once on page 8's picture, in light magenta,
// from the previous preview point.
void Apercu(Etat& e, double x, double y, int style, int largeur) {
    Surface* s = ImagePage8(e);
    if (!s) return;
    const double W = s->LargeurMm(), H = s->HauteurMm();
    s->Echelle(0, 0, W, H);
    const EtatDimensions& d = e.dimensions;
    FeuillePanneau& f = e.dessin.feuille;
    f.Apercu_X = x * d.Echelle / 100 + W / 2 - d.Decalage_X;
    f.Apercu_Y = H / 2 - y * d.Echelle / 100 - d.Decalage_Y;
    s->EpaisseurTrait(largeur);
    s->StyleTrait(style);
    EtatDessin& g = e.dessin;
    s->Ligne(g.Apercu_X_Precedent, g.Apercu_Y_Precedent, f.Apercu_X, f.Apercu_Y, CouleurPalette(CouleurApercu));
    g.Apercu_X_Precedent = f.Apercu_X;
    g.Apercu_Y_Precedent = f.Apercu_Y;
}

// One day of one hour: the light spot written when the Sun is up and lights
// the wall; the pen lifted otherwise.
void PointDuJour(Etat& e, int& style, int& couleur) {
    EtatAstre& s = e.astre;
    EtatPoint& p = e.point;
    SoleilDuJour(e);
    SoleilVuDuPlan(e);
    OmbreDuStyleDroit(e);
    const int largeur = 2;
    couleur = CouleurDuJour(e.reglages.NumJour, s.De);
    if (!p.EtatPoint.empty() || !p.EtatJour.empty()) {
        style = 5;
        return;
    }
    double x = Mm(e, p.Xk);
    const double y = Mm(e, p.Yk);
    std::string com =
        SexaHm(e, e.instant.He) + "   Eq = " + SexaMnS(e, s.Eq) + "  Lv = " + SexaDm(e, s.Lv);
    AjoutPointXY(e, x, y, couleur, style, largeur, com);
    Apercu(e, x, y, style, largeur);
    style = 0;
}

}  // namespace

void Cadran_Oeilleton_700_Huit_UT(Etat& e) {
    Expliquer(e, {
        "Voici repris le dessin du premier cadran calculé par la méthode Calculs complets  automatisés, tracé "
        "par son auteur sur la maison du Clos. ",
        "Ce premier programme, écrit en 1985, a été transcrit dans le langage de ce logiciel : il tient en entier "
        "dans la procédure Cadran_Oeilleton_700_Huit_UT. ",
        "Chaque formule y est écrite en clair, de la position du Soleil jusqu'aux points du fichier. Le dessin des "
        "lignes ",
        "horaires   peut être obtenu à l'écran sans écriture sur le disque dur. Le but de cette procédure  est ",
        "uniquement de documenter un éventuel programmeur-repreneur de Tarvelum. ",
        "Ce logiciel, écrit en 1985, est un des premiers logiciels à dessiner les graphismes des cadrans. ",
    });
    Imposer(e, {700, 2, "Oeilleton", -45.0, 90, "Côté  du cadran.", 50, DecalageDesMurs(90), 0});
    Enregistrer(e);
    // The preview starts from the picture's corner, whatever ran before: its
    // first segment is drawn with the pen up, so only where it starts differs.
    e.dessin.Apercu_X_Precedent = e.dessin.Apercu_Y_Precedent = 0;

    // The hour and the day number are the shared ones: they are left one
    // step past their loops (13 and 366).
    int couleur = 12;
    e.instant.He = BouclePour(4.0, 12.0, 1.0, [&](double He) {
        e.instant.He = He;
        int style = 5;
        e.reglages.NumJour = BouclePour(1.0, 365.0, 1.0, [&](double NumJour) {
            e.reglages.NumJour = NumJour;
            PointDuJour(e, style, couleur);
            return true;
        });
        return true;
    });

    // The horizon, in the colour of the last day, and the eyelet's foot G.
    const double U = e.dimensions.Unite;
    std::string horizon = "Ligne horizon";
    double x = -Arrondi(4 * U, 2);
    AjoutPointXY(e, x, 0, couleur, 5, 2, horizon);
    AjoutPointXY(e, x, 0, couleur, 0, 2, horizon);
    x = Arrondi(2 * U, 2);
    AjoutPointXY(e, x, 0, couleur, 0, 2, horizon);
    std::string pied = "G";
    x = 0;
    AjoutPointXY(e, x, U / 5, 9, 5, 2, pied);
    AjoutPointXY(e, x, U / 5, 9, 0, 2, pied);
    AjoutPointXY(e, x, -U / 5, 9, 0, 2, pied);

    Terminer(e);
}
