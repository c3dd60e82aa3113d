// What the maker of a polar-style dial cuts or sets up: the styles folded
// onto the dial, the polar style parallel to the plane, and the flat keel of
// the armillary dial.
#include <cmath>
#include <string>

#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami1_cas.h"
#include "graphics/styles_polaires.h"

using namespace fami1;

// The triangle dial centre - foot of the straight style - tip of the polar
// style, folded onto the dial about the sub-style line; the letters C, G
// and S; the line of greatest slope from the centre.
void Graphisme6540(Etat& e) {
    const double U = e.dimensions.Unite, Ro = e.plan.Ro;
    const StylesRabattus st = StylesRabattusSurLeCadran(Ro, e.plan.Psi);
    const PointMm G{Arrondi(sinD(Ro + 180) * st.R * U, 2), Arrondi(-cosD(Ro + 180) * st.R * U, 2)};
    // On a plane parallel to the equator the polar style is perpendicular
    // to the dial and endless: only the straight style to its foot.
    if (Arrondi(std::fabs(e.plan.Psi), 6) != 90) {
        const PointMm S{Arrondi(sinD(st.A) * st.F * U, 2), -Arrondi(cosD(st.A) * st.F * U, 2)};
        Trait(e, {0, 0}, S, 12, 2, 0, " Style polaire ", " Style polaire ", " Style polaire ");
        Ecrire(e, G, 12, 0, 1, " Style droit ");
        StockerLettrePoint(e, 'S', S.x * 1.01, -S.y * 1.01);
    } else {
        Trait(e, {0, 0}, G, 12, 1, 0, " Style droit ", " Style droit ", " Style droit ");
    }
    const double d = e.graphismes.DemiCroix;
    StockerLettrePoint(e, 'C', d, d);
    StockerLettrePoint(e, 'G', G.x * 1.01, -G.y * 1.01);
    Trait(e, {0, 0}, {0, -2 * U}, 0, 1, 2, " PGPD ", " PGPD ", " PGPD ");
}

// The straight style along the sub-style of a polar dial, the polar style
// through its tip parallel to the plane, and the sub-style line; the
// drawing stays turned by Ro.
void Graphisme6550(Etat& e) {
    const double U = e.dimensions.Unite, Ro = e.plan.Ro;
    const PointMm S{Arrondi(cosD(Ro) * U, 2), Arrondi(sinD(Ro) * U, 2)};
    Trait(e, {0, 0}, S, 12, 2, 0, " Style droit ", " Style droit ", " Style droit ");
    StockerLettrePoint(e, 'S', S.x * 1.01, -S.y * 1.01);
    StockerLettrePoint(e, 'G', 0, 0);
    e.noyau.AngleRotation = Ro;
    auto tourne = [&](double x, double y) {
        e.point.Xk = x;
        e.point.Yk = y;
        RotationXY_Symetrique(e);
        return PointMm{Arrondi(e.point.Xk, 2), Arrondi(e.point.Yk, 2)};
    };
    const std::string polaire = " Style polaire ", sousStylaire = " Ligne sous stylaire  ";
    Trait(e, tourne(-U, -1.35 * U), tourne(-U, 1.35 * U), 12, 2, 0, polaire, polaire, polaire);
    Trait(e, tourne(0, -1.35 * U), tourne(0, 1.35 * U), 13, 2, 0, sousStylaire, sousStylaire, sousStylaire);
}

// The flat keel held in an armillary dial to read mean time: its two edges
// follow the equation of time from solstice to solstice, one through the
// spring and one through the autumn; the date lines join the two dates of
// one declination.
void Graphisme6200(Etat& e) {
    EtatAstre& s = e.astre;
    const double K = e.dimensions.Unite;
    // Half the keel's thickness, about 0.1614 K; none for a unit of 0.
    const double ecart = Arrondi(sinD(AsinD(K != 0 ? (K / 10) / K : 0.0) + 3.55) * K, 3);
    const double r = K != 0 ? ecart / K : 0.0;
    // Up the keel is towards the raised pole; on the equator as in the north
    // (a sign of 0 there would flatten the keel onto its axis).
    const double sens = Hemisphere(e.lieu.Phi);
    // The point of the date of longitude lv on the edge of the spring side
    // (`printemps`) or of the autumn side.
    auto point = [&](double lv, bool printemps) {
        DatLV(e, lv);
        const double M = printemps ? AsinD(-r) + 15 * s.Eq : AsinD(r) - 15 * s.Eq;
        return PointMm{Arrondi(K * tanD(M), 2), Arrondi(tanD(s.De) * K / cosD(M) * sens, 2)};
    };
    BouclePour<int>(1, 2, 1, [&](int bord) {
        int style = 5;
        BouclePour<double>(0, 180, 1, [&](double l) {
            const double lv = bord == 1 ? l - 90 : 270 - l;
            const PointMm p = point(lv, lv <= 90);
            if (!PointValide(e)) {
                style = 5;
                return true;
            }
            Ecrire(e, p, bord == 1 ? 12 : 10, style, 2, " Quille plane" + std::string(" Lv: ") + SexaDm(e, lv));
            style = 0;
            return true;
        });
        return true;
    });
    PointMm solstice;
    BouclePour<double>(0, 180, 10, [&](double l) {
        const PointMm a = point(l - 90, true);
        if (Entier((l - 10) / 30)) StockerSigneZodiaque(e, SigneDeLaLongitude(l - 90), 0, a.x * 1.5, a.y);
        const PointMm b = point(270 - l, false);
        if (Entier((l + 10) / 30)) StockerSigneZodiaque(e, SigneDeLaLongitude(270 - l), 0, b.x * 1.3, b.y);
        solstice = a;
        if (!PointValide(e)) return true;
        const std::string c = " Quille plane  position zodiacales " + std::string(" Lv: ") + SexaDm(e, s.Lv);
        const bool plein = Entier(l / 30);
        Ecrire(e, b, 0, 5, 2, c);
        Ecrire(e, b, 0, plein ? 0 : 2, plein ? 2 : 1, c);
        Ecrire(e, a, 0, plein ? 0 : 2, plein ? 2 : 1, c);
        return true;
    });
    // The keel's outline (a = 5 to 190 degrees about the summer solstice's
    // point, turned by -10 degrees) is not drawn; the drawing is left turned
    // as it, with the current point at its last point.
    e.noyau.AngleRotation = -10;
    e.point.Xk = 1.5 * solstice.x * cosD(190) - solstice.x / 1.5;
    e.point.Yk = -2.5 * solstice.x * sinD(190) + solstice.y;
    RotationXY_Symetrique(e);
}
