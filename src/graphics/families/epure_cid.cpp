// The construction drawing of an inclined declining dial: its entry, its
// reference points, the dispatch to the construction steps and the
// explanation text.
#include "graphics/families/epure_cid.h"

#include <algorithm>
#include <cmath>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/epure_cid_etapes.h"

namespace {

// Title text written with the pen-up record that opens every run, before any check of the graphism
// or of the mirror options.
const std::string TitreEpure =
    "Epure de cadran plan incliné et déclinant à style polaire (Style éventuellement ponctuel)";

// Folds an angle in degrees into (-180, 180]. For example, 370 gives 10, 190 gives -170, 540 gives
// 180 and -190 gives 170.
double Plier(double a) {
    a = a - 360 * std::floor(a / 360);
    return a > 180 ? a - 360 : a;
}

// The rounded shadow point of the Sun (Az, ha) through Angles_YGK_Et_GKS.
PointEpure Ombre(Etat& e) {
    Angles_YGK_Et_GKS(e);
    return OmbreEpure(e);
}

}  // namespace

// Projects onto the plane from the angles YGK and GKS. The shadow lies 1/tan(GKS) units from G, in
// direction Ygk, with x = sin(Ygk)/t and y = -cos(Ygk)/t. For example, GKS 45, Ygk 0 and Unite 40
// give (0, -40) mm. The unrounded unit values stay in e.point.Xk/Yk for callers. This function
// only ever sets EtatPoint and never clears it.
PointEpure OmbreEpure(Etat& e) {
    const EtatAstre& s = e.astre;
    const double t = tanD(s.GKS);
    // A zero tangent would divide by zero and a non-finite one gives no number. Both cases return
    // (0, 0) with EtatPoint marked.
    if (t == 0 || !std::isfinite(t)) {
        // A Sun in the plane: no shadow point.
        e.point.EtatPoint = "N.E.";
        return {};
    }
    e.point.Xk = sinD(s.Ygk) / t;
    e.point.Yk = -cosD(s.Ygk) / t;
    const double u = e.dimensions.Unite;
    return {Arrondi(e.point.Xk * u, 2), Arrondi(e.point.Yk * u, 2)};
}

// Reuses the Sun state for four successive positions: equinox noon for the flags, the Sun at
// azimuth 0 on the horizon for D, equinox noon again for M and mu, and the Sun at the zenith for
// N. Each position is set before its projection, so the order of these blocks matters.
ReferencesEpure CalculerReferencesEpure(Etat& e) {
    ReferencesEpure r;
    EtatAstre& s = e.astre;
    const EtatPlan& p = e.plan;
    const double u = e.dimensions.Unite, Z = p.Z, Psi = p.Psi, Ro = p.Ro;

    // De 0 and aH 0 give the equinox Sun at true noon. Its GKS decides sansMidi, which makes steps
    // 4310 and 4320 draw nothing.
    s.aH = 0;
    s.De = 0;
    Azimut_et_hauteur(e);
    Angles_YGK_Et_GKS(e);
    r.sansMidi = std::fabs(s.GKS) > 89.9;
    // The thresholds are 0.1 degree for Psi (polar) and Z (horizontal), and 89.9 for Psi
    // (equatorial). Each flag makes some steps return early or change their figure.
    r.polaire = std::fabs(Psi) < 0.1;
    r.horizontal = std::fabs(Z) < 0.1;
    r.equatorial = std::fabs(Psi) > 89.9;
    // Half-size of the point crosses; the letter anchors in the steps are offset by it.
    e.graphismes.DemiCroix = 2;

    r.C = {Arrondi(p.Xc * u, 2), Arrondi(p.Yc * u, 2)};
    // A zero inclination is clamped to 0.01 so the tangent never divides by zero. Z = 0 then puts
    // H about 5730 units up.
    const double Zh = std::fabs(Z) < 0.01 ? 0.01 : Z;
    r.H = {0, Arrondi(u / tanD(Zh), 2)};
    // Z is clamped to at least 0.01, negatives included. For example, u = 40 and Z = 30 give H.y =
    // 69.28 and SH = 80, so o.y = -10.72.
    const double Zs = Z > 0.01 ? Z : 0.01;
    const double SH = u * Sgn(cosD(Z)) / sinD(Zs);
    r.o = {0, Arrondi(r.H.y - SH, 2)};
    r.s = {u, 0};

    // The Sun at azimuth 0 on the horizon gives D. Its unit coordinates are kept to 8 decimals for
    // the out-of-drawing check below.
    s.ha = 0;
    s.Az = 0;
    r.D = Ombre(e);
    r.xDUnites = Arrondi(e.point.Xk, 8);
    r.yDUnites = Arrondi(e.point.Yk, 8);

    // Azimut_et_hauteur is run again, because the block for D overwrote Az and ha.
    s.De = 0;
    s.aH = 0;
    Azimut_et_hauteur(e);
    // On the equator the equinox's noon Sun stands at the zenith, where its
    // azimuth is only rounding noise: it is taken 1e-7 degree south of the
    // zenith, where the latitudes just north of the equator see it, so that
    // M, and the side of the figures that follows it, are theirs.
    if (s.ha > 90 - 1e-9) {
        s.Az = 0;
        s.ha = 90 - 1e-7;
    }
    // Angle_YCK reads the state that this projection leaves, so mu must be taken right after M.
    r.M = Ombre(e);
    Angle_YCK(e);
    r.mu = s.YCK;

    // N is the shadow of the zenith Sun, with GN = u/tan(GKS). Outside this range of Z, N stays
    // (0, 0) and GN stays 0. Within 0.2 degree of vertical, GN is forced to -10000, and the GV
    // check below then uses GV itself.
    if (0.999 < Z && Z < 189.999) {
        s.Az = 0;
        s.ha = 90;
        r.N = Ombre(e);
        const double t = tanD(s.GKS);
        r.GN = t == 0 ? 0 : u / t;
        if (89.8 < Z && Z < 90.2) r.GN = -10000;
    }

    // Gives +1 or -1 in the usual cases. The side of M (offset by 0.1, so M.x = 0 counts as
    // positive) is multiplied by the sign of -Psi. For example, M.x = -5 and Psi = 30 give
    // (-1)·(-1) = +1. V, F and S are placed on that side.
    const double sensV = Sgn(r.M.x + 0.1) * Sgn(-Psi);
    if (!r.polaire) {
        // The warning is shown only when D lies more than 100 units from G. Drawing goes on
        // anyway.
        if (!r.horizontal && std::hypot(r.xDUnites, r.yDUnites) > 100)
            e.ui->MsgBox(" Point D (droite SD) hors de l'épure", Boutons::OK, "");
        // GC is the distance from G to the centre, with |Psi| clamped to 0.01 so the tangent is
        // never zero.
        const double GC = u / tanD(std::max(std::fabs(Psi), 0.01));
        const double GCV = Plier(Ro - r.mu - 180);
        const double CV = cosD(GCV) * GC;
        // GV is the distance from G to the meridian, taken at its foot V. CV is the distance from
        // C to V along the meridian.
        r.GV = std::fabs(GC * sinD(GCV));
        // This cross-checks GV along a second route, through N and the meridian angle. A gap over
        // 1 mm is reported rounded to one decimal, and the drawing continues.
        const double a1 = Plier(Arrondi(r.mu + 90 * Sgn(r.M.x + 0.1), 8));
        double g = std::fabs(r.GN * cosD(a1));
        if (89.8 < Z && Z < 90.2) g = r.GV;
        const double d = Arrondi(g - r.GV, 5);
        if (std::fabs(d) > 1) e.ui->MsgBox(" Divergence GV =  " + ArrondiTexte(d, 1) + " mm ", Boutons::OK, "");
        // CS = u/sin|Psi| is the length from C to S. fabs keeps the root defined when rounding
        // makes CS² slightly less than CV². F lies VS beyond V, on the ray from G.
        const double CS = u / sinD(std::max(std::fabs(Psi), 0.01));
        r.VS = std::sqrt(std::fabs(CS * CS - CV * CV));
        r.GF = r.GV + r.VS;
        // V and F lie on the ray of angle mu+90·sensV from G: x = sin(a) and y = -cos(a), because
        // y points up on the drawing.
        const double a = Plier(r.mu + 90 * sensV);
        r.V = {Arrondi(r.GV * sinD(a), 2), Arrondi(-r.GV * cosD(a), 2)};
        r.F = {Arrondi(r.GF * sinD(a), 2), Arrondi(-r.GF * cosD(a), 2)};
    }

    // GK = u·tan|Psi| places K along the sub-style direction Ro. Above 89.9 degrees the tangent is
    // replaced by -u.
    r.GK = std::fabs(Psi) < 89.9 ? u * tanD(std::fabs(Psi)) : -u;
    r.K = {Arrondi(-sinD(Ro) * r.GK, 2), Arrondi(cosD(Ro) * r.GK, 2)};
    // R = u/cos|Psi| is the radius of the equatorial dial laid flat, and 0 near equatorial. Q lies
    // R beyond K in the same direction.
    r.R = std::fabs(Psi) < 89.9 ? u / cosD(std::fabs(Psi)) : 0;
    r.Q = {Arrondi(-sinD(Ro) * (r.R + r.GK), 2), Arrondi(cosD(Ro) * (r.R + r.GK), 2)};
    // S lies one unit from G, perpendicular to the sub-style, on the side chosen by sensV.
    const double b = Plier(Ro + 90 * sensV);
    r.S = {Arrondi(u * sinD(b), 2), Arrondi(-u * cosD(b), 2)};
    s.ha = 0;
    return r;
}

namespace {

// The lines of the explanation text of each step.
void LignesEtape(int indication, const ReferencesEpure& r, std::string& t) {
    // Each line is followed by CrLf. Indications outside 4240 to 4390 add no lines.
    auto L = [&t](const std::string& ligne) { t += ligne + CrLf; };
    switch (indication) {
        case 4240:
            L(" Graphisme du disque-oeilleton percé pour un style polaire.");
            // A lone blank without CrLf, for step 4240 only.
            t += " ";
            break;
        case 4250:
            L(" Trigone-calqueà tracer les arcs des signes sur une épure.");
            L(" Utilisation  Placer le point C du trigone au point C du cadran");
            L(" Faire coïncider la ligne de déclinaison 0  du trigone à une intersectioo ligne ");
            L(" d'heure /équatoriale du cadran.  Les lignes du trigone coupent les droites d'heure  aux points d'arc "
              "des signes.  ");
            break;
        case 4260: L(" Marque du point origine, X>0 à droite, y< 0 vers le bas."); break;
        case 4270:
            L(" Deux PGPD son tracées : Origine C comme pour le cadrans à style polaire, ");
            L(" Origine G comme pour le cadrans à style droit. ");
            break;
        case 4280:
            L(" Style horizontal tombant sur y'y en H, segment horizontal point S /  épure, ");
            L(" obtenu en rabattant le style droit sur l'axe x'x ");
            L(" Angle au sommet GSH = 90° -Z, complément de l'inclinaison.");
            L(" Si le cadran et vertical  cette figure n'est pas visible.");
            if (r.horizontal) L(" Cas de cadran sans ligne horizon ");
            break;
        case 4290:
            L(" Style rectiligne, horizontal,  NORD -SUD  joignant le point S (oeilleton) à l'épure. ");
            L(" Il est tracé ici à partir du sommet du style horizontal rabattu verticalement  ");
            L(" sur l'épure du cadran. ");
            if (r.horizontal) L(" Cas de cadran sans ligne horizon ");
            break;
        case 4300:
            L(" Le style droit étant rabattu à gauche ou à droite sur l'épure ainsi que la verticale ");
            L(" par son sommet S, le dessin de la figure obtenue.");
            L(" Le point N est dit nadir du cadran,  Z est dit zénith du cadran.");
            break;
        case 4310:
            L(" Ligne méridienne ou ligne de midi vrai.");
            L("  La ligne méridienne  est la trace de l'intersection du plan méridien   ");
            L(" et de la surface du cadran.");
            L(" Si le plan du cadran est parallèle au plan méridien  il n'existe pas de  ");
            L(" ligne méridienne sur le cadran les lignes d'heures vraies sont des  ");
            L(" droites parallèles entre elles, et au style polaire");
            if (r.sansMidi) L(" Cas de cadran sans point midi à l'équinoxe  ");
            break;
        case 4320:
            L(" Le plan méridien du cadran est supposé mobile pour pouvoir être rabattu.");
            L(" Sa base nommée penture  est fixé au point F nommé gond.");
            L(" Le sommet de cette penture est le point S du style droit, ");
            L(" rabattu il devient le point F. L'angle CDF = CDS est égal à Phi ");
            L(" La penture tourne dans un plan perpendiculaire à la méridienne en V");
            L(" Ce plan passe par le point G ");
            break;
        case 4330:
            L(" Le triangle CVF, dans l'espace, est contenu dans le plan méridien.");
            L(" Le triangle CVG, est une partie du plan du cadran. ");
            L(" CF et CS sont le style polaire, CV la méridienne, CG la sous stylaire. ");
            L(" S est le style ponctuel. ");
            if (r.horizontal) L(" Cas de cadran sans ces figures. ");
            break;
        case 4340:
            L(" Schéma des  styles droit et  polaire rabattus sur le cadran.");
            L(" Si le cadran est polaire, le style est parallèle au cadran.");
            L(" L'angle style polaire /plan horizontal est égal à la latitude ");
            L(" Le style polaire est contenu dans un plan méridien.");
            break;
        case 4350:
            L(" Ligne absente sur les cadrans disque plans, équatoriaux. ");
            L(" Trace de l'intersection du plan équatorial céleste et de la surface du cadran. ");
            L(" (Equatorial : parallèle au plan équatorial terrestre.)");
            if (r.equatorial) L(" Cas de cadran sans ligne équatoriale (C. équatorial)  ");
            break;
        case 4360:
            L(" Ligne sous stylaire :  Projection orthogonale du style polaire sur l'épure. ");
            L("Si le plan du cadran est polaire, le style  polaire ne coupe jamais la ligne sous stylaire");
            L(" Le centre du cadran est rejeté hors de l'épure    Les lignes d'heures vraies ");
            L(" sont des droites parallèles entre elles, et au style polaire ");
            break;
        case 4370:
            L(" Cadran équatorial, disque plan, centre au point S, rayon  centre  / ligne équatoriale,");
            L("Rabattu sur l'épure, charnière : l'équatoriale, centre placé sur la sous stylaire.  ");
            L(" Origine midi : centre point M ");
            L(" Angle midi / sous stylaire : Sigma ");
            break;
        case 4380:
            L("Trace de l'ombre du style polaire sur la surface du disque en position équatorial à l'heure "
              "choisie.  ");
            break;
        case 4390:
            L("Trace de l'ombre du style polaire sur l'épure à l'heure choisie.  ");
            L(" On peut aussi dire  ; trace de l'intersection d'un plan horaire est de la surface du cadran");
            break;
        default: break;
    }
}

// The step's own lines come first, then four lines of place and plane angles in degrees and
// minutes. The rotation of the meridian line is mu from the references, not a plane field.
std::string TexteDeLEpure(Etat& e, const ReferencesEpure& r) {
    std::string t;
    LignesEtape(e.cadran.Numéro_Indication, r, t);
    const EtatPlan& p = e.plan;
    t += " Latitude (Phi): " + SexaDm(e, e.lieu.Phi) + ", Pour heure UT longitude (Lg) ): " + SexaDm(e, e.lieu.Lg) +
         CrLf;
    t += " Déclinaison gnmonique  (Dg): " + SexaDm(e, p.Dg) + ", lnclinaison (Z) ): " + SexaDm(e, p.Z) + CrLf;
    t += " Rotation de la méridienne : " + SexaDm(e, r.mu) + " Ro, Rotation  sous stylaire depuis G : " +
         SexaDm(e, p.Ro) + CrLf;
    t += " Psi, angfe Style / cadran  : " + SexaDm(e, p.Psi) + ",  Sigma, angle H à la sous-stylaire : " +
         SexaDm(e, p.Sigma) + CrLf;
    return t;
}

}  // namespace

void Epure_CID(Etat& e) {
    e.point.EtatJour.clear();
    e.point.EtatPoint.clear();
    // ha is set to 1 before the mirror check, so the early return leaves it at 1. A drawing run
    // resets it to 0.
    e.astre.ha = 1;
    if (e.dessin.InverserX || e.dessin.InverserY) {
        // A mirrored construction would mislead: nothing is drawn, and the
        // user is told which options to clear.
        MessageUneFoisParPassage(e, MessageEpureInversee, Boutons::OK | Boutons::Exclamation, "");
        return;
    }
    e.astre.ha = 0;
    double x0 = 0;
    std::string titre = TitreEpure;
    // A record at the origin that carries the title opens the file before any step.
    AjoutPointXY(e, x0, 0, 0, 5, 1, titre);

    // The references are computed before the dispatch, because every step reads both them and the
    // Sun state they leave.
    const ReferencesEpure r = CalculerReferencesEpure(e);
    const TablesIndications& cat = e.cadran.Catalogue_Indications;
    const int n = e.cadran.Numéro_Indication;
    EtatGraphismes& g = e.graphismes;
    g.NumGraphisme = cat.Graphisme(n);
    const std::string libelle = cat.Libelle(n);
    // Only graphism 6590 reaches the steps. A false result means the indication is not one of the
    // sixteen handled.
    if (g.NumGraphisme == 6590) {
        if (!EtapeEpure(e, r, n, libelle))
            e.ui->MsgBox("  Graphisme d'indication non programmée " + cat.Nom(n), Boutons::OK, "");
    } else {
        e.ui->MsgBox(" ZidIrAdad procédure épure de CID", Boutons::OK, "");
    }

    // Read again from the catalogue rather than kept from before the step. The text is cleared
    // first, so any other graphism ends with no text.
    g.NumGraphisme = cat.Graphisme(n);
    g.TexteEpure.clear();
    if (g.NumGraphisme == 6590) g.TexteEpure = TexteDeLEpure(e, r);
}
