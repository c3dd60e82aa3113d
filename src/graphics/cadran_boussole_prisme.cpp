// The compass dial on a hexagonal prism: three vertical dials on the faces
// SE, S and SW (or NW, N and NE seen from the north) side by side, the
// horizontal top above the middle one, and the outline to cut the prism.
#include <array>
#include <cmath>
#include <string>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/prisme_universel_huit.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami1_cas.h"
#include "graphics/graphismes_fami1.h"
#include "graphics/styles_polaires.h"
#include "platform/dialogues.h"

using namespace fami1;

namespace {

// A face: its plane seen from the south and from the north, and where its
// centre stands on the sheet (unit segments).
struct Face {
    double DgSud, ZSud, DgNord, ZNord;
    double dx, dy;
};
const std::array<Face, 4> Faces{{
    {-45, 90, 135, 90, 3, 0},   // SE / NW, right panel
    {45, 90, -135, 90, -3, 0},  // SW / NE, left panel
    {0, 0, 180, 0, 0, 4},       // the top
    {0, 90, 180, 90, 0, 0},     // S / N, middle panel
}};

// The hour lines of one face, every five minutes from the face's centre
// (whole hours) or from a tick inside the edge, and the hour numerals in the
// face's layer.
void LignesHorairesDeLaFace(Etat& e, int q, const Face& f) {
    EtatGraphismes& g = e.graphismes;
    EtatAstre& s = e.astre;
    const double U = e.dimensions.Unite;
    g.TypeHeureChiffres = 0;
    if (e.cadran.Numéro_Indication != 3030) {
        SignalerIndicationNonProgrammee(e, 5100);
        return;
    }
    BouclePour<double>(0, 1440, 5, [&](double m) {
        s.TP = 12;
        const double he = m / 60;
        e.instant.He = he;
        s.aH = (he - s.TP) * 15;
        Calculs_xy_Répartition(e);
        e.point.Yk *= Hemisphere(e.lieu.Phi);
        s.ha = 6;  // fixed lines: the night rule stays off
        g.LibelleLigne = "H.vr." + SexaHm(e, he);
        const double Xk = e.point.Xk, Yk = e.point.Yk;
        // The inner end: the centre at whole hours, else a tick from 96 %,
        // quarter hours from 92 %, half hours from 84 % of the radius.
        double k = 0;
        if (!Entier(he)) {
            k = 0.96;
            if (Entier(m / 15)) k = 0.92;
            if (Entier(m / 30)) k = 0.84;
        }
        const double A = k * Xk + f.dx, B = k * Yk + f.dy;
        const double decX = Xk * U / 10, decY = Yk > 0 ? Yk * U / 8 : Yk * U / 20;
        const PointMm ext{Arrondi((Xk + f.dx) * U, 2), Arrondi((Yk + f.dy) * U, 2)};
        const PointMm in{Arrondi(A * U, 2), Arrondi(B * U, 2)};
        if (!PointValide(e)) return true;
        // Written whatever the unit segment: a long unit must still get its lines.
        Ecrire(e, ext, 9, 5, 1, g.LibelleLigne + Tab + "YCK = " + ArrondiTexteFichierXY(s.YCK, 1));
        Ecrire(e, ext, 9, 0, 1, " Cadre");
        Ecrire(e, in, 9, 0, 1, "Extrémité interne");
        g.TypeHeureChiffres = q;
        if (Entier(he)) StockerChiffreHoraire(e, he, ext.x + decX, ext.y + decY);
        return true;
    });
}

// The straight style and the polar style of one face folded onto it, the
// letters of its points and its line of greatest slope.
void StylesDeLaFace(Etat& e, const Face& f) {
    const double U = e.dimensions.Unite;
    const StylesRabattus st = StylesRabattusSurLeCadran(e.plan.Ro, e.plan.Psi);
    const PointMm centre{f.dx * U, f.dy * U};
    const PointMm pied{Arrondi((st.R * sinD(e.plan.Ro + 180) + f.dx) * U, 2),
                       Arrondi((-st.R * cosD(e.plan.Ro + 180) + f.dy) * U, 2)};
    Ecrire(e, centre, 12, 5, 2, " Style polaire ");
    Ecrire(e, centre, 12, 0, 2, " Style polaire ");
    // A face parallel to the equator holds the polar style upright: it has
    // no tip on the face, and no letter S.
    if (Arrondi(std::fabs(e.plan.Psi), 6) != 90) {
        const PointMm pointe{Arrondi((st.F * sinD(st.A) + f.dx) * U, 2), Arrondi((-st.F * cosD(st.A) + f.dy) * U, 2)};
        Ecrire(e, pointe, 12, 0, 2, " Style polaire ");
        StockerLettrePoint(e, 'S', 1.01 * pointe.x, -1.01 * pointe.y);
    }
    Ecrire(e, pied, 12, 0, 1, " Style droit ");
    Ecrire(e, centre, 12, 0, 1, " Style droit ");
    const double d = e.graphismes.DemiCroix;
    StockerLettrePoint(e, 'C', d, d);
    StockerLettrePoint(e, 'G', 1.01 * pied.x, -1.01 * pied.y);
    Ecrire(e, {0, 0}, 0, 5, 1, " PGPD ");
    Ecrire(e, {0, 0}, 0, 2, 1, " PGPD ");
    Ecrire(e, {0, -2 * U}, 0, 2, 1, " PGPD ");
}

// The outline to cut: the edges of the three panels and the hexagonal top.
void Decoupe(Etat& e) {
    const double U = e.dimensions.Unite;
    BouclePour<int>(0, 3, 1, [&](int s) {
        const double x = (3 * s - 4.5) * U;
        Ecrire(e, {x, -2 * U}, 0, 5, 2, "Découpe");
        Ecrire(e, {x, -2 * U}, 0, 0, 2, "Découpe");
        Ecrire(e, {x, 2 * U}, 0, 0, 2, "Découpe");
        return true;
    });
    const std::string faces = "Découpe : Faces verticales du prisme hexagonal " +
                              std::string(" : Dg =  - 45°    0°   + 45°  ") + " : Z = " + SexaDm(e, 90);
    BouclePour<int>(0, 1, 1, [&](int s) {
        const double y = s == 0 ? -2 * U : 2 * U;
        Ecrire(e, {-4.5 * U, y}, 0, 5, 2, faces);
        Ecrire(e, {-4.5 * U, y}, 0, 0, 2, faces);
        Ecrire(e, {4.5 * U, y}, 0, 0, 2, faces);
        return true;
    });
    const double a = 3 * U / std::sqrt(2.0);
    const std::string haut =
        "Découpe : coupe droite; haute; horizontale;  du prisme hexagonal" + std::string(" : Z = ") + SexaDm(e, 0);
    Ecrire(e, {1.5 * U, 2 * U}, 0, 5, 2, haut);
    for (const PointMm p :
         {PointMm{1.5 * U, 2 * U}, PointMm{1.5 * U + a, 2 * U + a}, PointMm{1.5 * U, 2 * U + 2 * a},
          PointMm{-1.5 * U, 2 * U + 2 * a}, PointMm{-1.5 * U - a, 2 * U + a}, PointMm{-1.5 * U, 2 * U}})
        Ecrire(e, p, 0, 0, 2, haut);
}

}  // namespace

void Cadran_Boussole_Prisme(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    int& vue = ReponsesDuCadran(e).ReponseVuePrisme;
    e.astre.ha = 0;
    Ecrire(e, {0, 0}, 0, 5, 1, OuvertureBoussole);
    // Not timed: the answer's time counts in the drawing's. A box closed
    // without a button is a No.
    if (vue == 0) vue = e.ui->MsgBox(QuestionVuePrisme, Boutons::OuiNon, TitreVuePrisme) == Reponse::Oui ? 6 : 7;
    const bool sud = vue == 6;

    BouclePour<int>(0, 3, 1, [&](int q) {
        const Face& f = Faces[static_cast<std::size_t>(q)];
        e.plan.Dg = sud ? f.DgSud : f.DgNord;
        e.plan.Z = sud ? f.ZSud : f.ZNord;
        Coordonnées_CHE(e);
        g.NumGraphisme = e.cadran.Catalogue_Indications.Graphisme(e.cadran.Numéro_Indication);
        switch (g.NumGraphisme) {
            case 5100: LignesHorairesDeLaFace(e, q, f); break;
            case 6540:
                StylesDeLaFace(e, f);
                if (q == 3) vue = 0;
                break;
            default: e.ui->MsgBox(MessageErreurBoussole, Boutons::OK, ""); break;
        }
        return true;
    });
    Decoupe(e);
    e.plan.Dg = 0;
}
