/*
 * Helpers for the demonstrations. Imposer loads a Reglage's dial type, names, place, plane and
 * dimensions into the state. SoleilVuDuPlan turns the Sun's declination and hour angle into
 * azimuth and height, then into a direction Ygk and height GKS over the dial plane.
 * OmbreDuStyleDroit must come after it, since it reads those two values, and Terminer writes the
 * points file and clears the night and point marks.
 */
#include "texts/cadre_demonstrations.h"

#include <cmath>

#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "drawing/dessin_ecran.h"
#include "drawing/fichier_xy.h"

namespace demonstration {

float DecalageDesMurs(double Z) { return Simple(ArrondiPair(0.3 * Z)); }

void Expliquer(Etat& e, std::initializer_list<std::string> lignes) {
    std::string& t = e.rapport.TexteRapport;
    t.clear();
    for (const std::string& l : lignes) t += l + CrLf;
    e.ui->MsgBox(t, Boutons::OK | Boutons::Information, TitreExplication);
}

void Imposer(Etat& e, const Reglage& r) {
    ChoisirType(e, r.Typca);
    CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    c.FixerNomVulgaire(r.Typca, r.nomVulgaire);
    c.FixerFamille(r.Typca, r.famille);
    e.lieu.Lieu = Lieu;
    e.lieu.Phi = Phi;
    e.lieu.Lg = Lg;
    // Without a Dg in the Reglage, the plane keeps its current declination.
    if (r.Dg) e.plan.Dg = *r.Dg;
    e.plan.Z = r.Z;
    EtatDimensions& d = e.dimensions;
    // Unite is cleared first, so the test below always takes the default and Unite ends equal to
    // r.Unite_Defaut.
    d.Unite = 0;
    d.Unite_Defaut = r.Unite_Defaut;
    if (d.Unite == 0) d.Unite = d.Unite_Defaut;
    d.Nom_Unite = r.Nom_Unite;
    d.Decalage_Y = r.Decalage_Y;
    d.Echelle = 100;
    d.Va1 = r.Va1;
    d.Va2 = d.Va3 = d.Va4 = d.Va5 = d.Va6 = 0;
    d.TypeDesVa = r.Typca;
    d.VaLibre1 = d.VaLibre2 = 0;
}

void Enregistrer(Etat& e) {
    if (e.textes.liens.Parametres_Ecrire) e.textes.liens.Parametres_Ecrire(e);
    // The points follow: a run of their own for the messages shown once.
    CommencerPassage(e);
}

double Mm(const Etat& e, double unites) { return Arrondi(unites * e.dimensions.Unite, 2); }

void SoleilVuDuPlan(Etat& e) {
    EtatAstre& s = e.astre;
    EtatPoint& p = e.point;
    const double Phi = e.lieu.Phi, Dg = e.plan.Dg, Z = e.plan.Z;

    double Az = Atan2D(cosD(s.De) * sinD(s.aH), sinD(Phi) * cosD(s.De) * cosD(s.aH) - cosD(Phi) * sinD(s.De));
    Az -= 360 * Int(Az / 360);
    if (Az > 180) Az -= 360;
    s.Az = Az;

    s.ha = AsinD(sinD(s.De) * sinD(Phi) + cosD(Phi) * cosD(s.De) * cosD(s.aH));
    p.EtatJour = s.ha < -1 ? " Nuit " : "";
    if (ArrondiPair(s.ha * 1000) == 0) s.ha = 0.0000001;

    s.Ygk = Atan2D(sinD(s.Az - Dg) * cosD(s.ha), sinD(Z) * sinD(s.ha) - cosD(Z) * cosD(s.ha) * cosD(s.Az - Dg));
    if (s.Ygk > 180) s.Ygk -= 360;
    s.GKS = AsinD(cosD(Z) * sinD(s.ha) + sinD(Z) * cosD(s.ha) * cosD(s.Az - Dg));
    // A plane height that rounds to zero at the thousandth becomes 1e-7, so the cotangent taken in
    // OmbreDuStyleDroit stays finite.
    if (ArrondiPair(s.GKS * 1000) == 0) s.GKS = 0.0000001;
    p.EtatPoint = s.GKS < 0 ? "N.E." : "";
    const double q = std::fabs(s.Ygk / 90);
    if (q == std::floor(q)) s.Ygk += 0.0000001;
}

void OmbreDuStyleDroit(Etat& e) {
    const EtatAstre& s = e.astre;
    // R is the cotangent of the height, for a style of one unit: GKS 45 and Ygk 90 give Xk 1 and
    // Yk about 0.
    const double R = 1 / tanD(s.GKS);
    e.point.Xk = R * sinD(s.Ygk);
    e.point.Yk = -R * cosD(s.Ygk);
}

void Terminer(Etat& e) {
    Fichier_XY_Ecrire(e);
    e.point.EtatPoint = "";
    e.point.EtatJour = "";
    EcrireEchellePage8(e, TexteNombre(e.dimensions.Echelle));
}

}  // namespace demonstration
