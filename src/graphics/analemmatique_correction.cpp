// The multi-latitude analemmatic dial (type 980): eleven hour ellipses, one
// per latitude from 20 to 70 degrees. The ellipse of latitude phi has the
// semi-major axis A = Unite cos 45 / cos phi, so that the style's place of a
// declination, tan De cos phi A = Unite cos 45 tan De, is the same for all:
// they share the date scale of latitude 45.
#include <cmath>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/analemmatiques.h"
#include "graphics/fami4_outils.h"

namespace {

// Colour of the ellipse of a latitude: red at 45, blue every ten degrees,
// green between.
int CouleurLatitude(double phi) {
    if (phi == 45) return 12;
    return Int(phi / 10) == phi / 10 ? 9 : 10;
}

}  // namespace

void Analemmatique_Correction(Etat& e) {
    using namespace fami4;
    EtatAstre& a = e.astre;
    e.graphismes.NumGraphisme = e.cadran.Catalogue_Indications.Graphisme(e.cadran.Numéro_Indication);
    const double PhiGarde = e.lieu.Phi;
    const std::string libelle = "Analemmatique point H.vr. ";
    BouclePour(20.0, 70.0, 5.0, [&](double& phi) {
        e.plan.Dg = 0;
        e.plan.Z = 0;
        e.lieu.Phi = phi;
        Coordonnées_CHE(e);
        const double A = e.dimensions.Unite * cosD(45) / cosD(phi);
        a.De = a.Epsi * Hemisphere(e.lieu.Phi);
        const int couleur = CouleurLatitude(phi);
        e.instant.He = BouclePour(0.0, 23.75, 0.25, [&](double& He) {
            e.instant.He = He;
            a.TP = 12;
            a.aH = (He - 12) * 15;
            Azimut_et_hauteur(e);
            if (a.ha < -1) e.point.EtatJour = " Nuit'";
            e.point.EtatPoint.clear();
            Calculs_xy_Répartition(e);
            const bool entiere = He == Int(He);
            const double d = e.graphismes.DemiCroix = Arrondi(A * (entiere ? 0.01 : 0.004), 4);
            const double x = Arrondi(e.point.Xk * A, 2), y = Arrondi(e.point.Yk * A, 2);
            if (!PointValide(e)) return true;
            MarqueCarree(e, x, y, d, couleur, 1,
                         {libelle + " H. vr  = " + SexaHm(He), " x= " + TexteNombre(x), " y= " + TexteNombre(y),
                          " + / - cc  = " + ArrondiTexteFichierXY(d, 2), "", "", "", "", ""});
            if (entiere && phi == 65) AncreHeure(e, He, 1.1 * x, 1.2 * y);
            return true;
        });
        return true;
    });
    e.lieu.Phi = PhiGarde;
    Coordonnées_CHE(e);
}
