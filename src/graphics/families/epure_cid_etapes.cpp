// The sixteen construction steps of the drawing of an inclined declining
// dial. Each writes its records about G in millimetres and stores the letters
// of the points it draws.
#include "graphics/families/epure_cid_etapes.h"

#include <algorithm>
#include <cmath>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/style_ponctuel_cas.h"

namespace {

// Pen codes passed to AjoutPointXY. Each figure opens with a Haut record at its first point, then
// repeats that point in Plein or Tirets, so the stroke starts there.
constexpr int Haut = 5, Plein = 0, Tirets = 2;

// Holds references to the state, the references and the label for one call only. EtapeEpure builds
// a fresh instance each time, so it never outlives them.
class Etapes {
public:
    Etapes(Etat& e, const ReferencesEpure& r, const std::string& libelle)
        : e(e), r(r), u(e.dimensions.Unite), libelle(libelle) {}

    // Returns false only for numbers other than 4240 to 4390 in steps of 10. Nothing is drawn
    // then.
    bool Executer(int indication) {
        switch (indication) {
            case 4240: DisqueOeilleton(); return true;
            case 4250: Trigone(); return true;
            case 4260: Origine(); return true;
            case 4270: PlusGrandesPentes(); return true;
            case 4280: Horizon(); return true;
            case 4290: StyleNordSud(); return true;
            case 4300: NadirZenith(); return true;
            case 4310: Meridienne(); return true;
            case 4320: LigneGF(); return true;
            case 4330: TriangleMeridien(); return true;
            case 4340: StylesRabattus(); return true;
            case 4350: Equatoriale(); return true;
            case 4360: SousStylaire(); return true;
            case 4370: CadranEquatorial(); return true;
            case 4380: HeureSurEquatorial(); return true;
            case 4390: HeureSurCadran(); return true;
            default: return false;
        }
    }

private:
    Etat& e;
    const ReferencesEpure& r;
    // Unite is read once, when the instance is built. Every length below is a number of units
    // times u.
    const double u;
    const std::string& libelle;

    // One record; the comment goes through the point writer's rules on a copy.
    void Rec(double x, double y, int couleur, int style, int largeur, const std::string& com) {
        std::string c = com;
        AjoutPointXY(e, x, y, couleur, style, largeur, c);
    }
    void Rec(PointEpure p, int couleur, int style, int largeur, const std::string& com) {
        Rec(p.x, p.y, couleur, style, largeur, com);
    }
    // A letter's anchor, y downwards.
    void Lettre(char c, double x, double yBas) { StockerLettrePoint(e, static_cast<unsigned char>(c), x, yBas); }
    // Letter anchors use y pointing down, while points use y pointing up. The y is flipped and
    // both are pushed out by 1 %. For example, M at (20, -30) is anchored at (20.2, 30.3).
    void Lettre(char c, PointEpure p) { Lettre(c, 1.01 * p.x, -1.01 * p.y); }
    double DemiCroix() const { return e.graphismes.DemiCroix; }

    // The shadow point of the Sun (De, aH) of the state.
    PointEpure OmbreDuSoleil() {
        // Starts from De and aH and derives Az and ha first. Ombre, in the other file, starts from
        // Az and ha.
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        return OmbreEpure(e);
    }
    // A point of a line that follows the Sun: left out (the pen lifted) when
    // the plane is not lit or the point lies beyond the window (in units;
    // 0 for none); else written with ha := 1, a pen-up record at the start of
    // each run of points. True when written.
    bool PointSuivi(PointEpure p, LigneOmbre& l, double fenetre, const std::string& com) {
        // For example, a window of 5 with u = 40 marks "QQ" any point beyond 200 mm on either
        // axis. Any flag, "N.E." included, then lifts the pen.
        if (fenetre > 0 && (std::fabs(p.x) > fenetre * u || std::fabs(p.y) > fenetre * u))
            e.point.EtatPoint = "QQ";
        if (!e.point.EtatPoint.empty()) {
            l.Lever();
            return false;
        }
        e.astre.ha = 1;
        std::string c = com;
        EcrirePointMm(e, l, p.x, p.y, c);
        return true;
    }
    // The loop over the declinations -lim..lim at the hour angle aH of the state.
    void LigneDeclinaisons(double lim, LigneOmbre l, double fenetre, const std::string& com) {
        // De steps by 1 degree, so a limit of 88 gives 177 points. Each point goes through
        // PointSuivi with the same LigneOmbre l.
        PourVariable(e.astre.De, -lim, lim, 1, [&] {
            PointSuivi(OmbreDuSoleil(), l, fenetre, com);
            return true;
        });
    }
    // A question of a number timed as the steps time theirs: asked again
    // after each refusal, an empty answer giving 0. A length may be followed
    // by " mm", as its proposal is.
    double Question(const std::string& prompt, const std::string& titre, const std::string& defaut,
                    const NombreAttendu& a) {
        return DemanderNombreChronometre(e, prompt, titre, defaut, a, {}, "mm").Ou(0);
    }

    // 4240: the eyelet disc pierced for a polar style.
    void DisqueOeilleton() {
        // An exactly zero sine would make the hole's y semi-axis infinite. The step stops with a
        // message instead.
        const double sPsi = sinD(e.plan.Psi);
        if (sPsi == 0) {
            e.ui->MsgBox(MessageDisqueOeilletonPlanPolaire, Boutons::OK | Boutons::Exclamation, "");
            return;
        }
        const std::string com = " Disque à style polaire";
        // A diameter whose disc would overflow is taken as the one proposed
        // (else the disc's own proposal would not be a number).
        const double lu = Question("Diamètre, en millimètres, du style polaire ? ", " Perçage.",
                                   TexteNombre(8) + " mm", {"le diamètre en millimètres", "8"});
        // A finite diameter whose 2·lu/sin(Psi) overflows is replaced by 8, the proposal.
        const double d = std::isfinite(2 * lu / sPsi) ? lu : 8;
        int st = Haut;
        // The hole is an ellipse with semi-axes d/2 in x and d/(2·sin(Psi)) in y: the cut of a
        // style of diameter d crossing the plane at the angle Psi. For example, d = 8 and Psi = 30
        // give 4 by 8 mm. Only the first of the 361 points is pen-up.
        BouclePour(0.0, 360.0, 1.0, [&](double& a) {
            Rec(cosD(a) * d / 2, sinD(a) / sPsi * d / 2, 0, st, 1, com);
            st = Plein;
            return true;
        });
        // A plane almost polar makes a proposal beyond any length: the box
        // then proposes nothing rather than a number it would refuse.
        const double defaut = Int(2 * d / std::fabs(sPsi));
        const std::string propose = NombreSaisiUtilisable(defaut) ? TexteNombre(defaut) + " mm" : "";
        const double D = Question("Diamètre, en millimètres, du disque oeilleton ? ", " Contour.", propose,
                                  {"le diamètre en millimètres", "30"});
        st = Haut;
        // The outline is a plain circle of diameter D about the same origin, drawn with width 2.
        BouclePour(0.0, 360.0, 1.0, [&](double& a) {
            Rec(cosD(a) * D / 2, sinD(a) * D / 2, 0, st, 2, com);
            st = Plein;
            return true;
        });
    }

    // 4250: the trigon, a tracing sheet for the arcs of the zodiac signs.
    void Trigone() {
        // Asked before any record. Only the answer text "6", with an eraser installed, clears the
        // file. Otherwise the trigon is added to the existing records.
        const int rep = MsgBoxChronometree(e, " Voulons-nous vraiment effacer le fichier ? ", Boutons::OuiNon,
                                           "Oui / Non ? ");
        e.reglages.ReponseTexte = TexteNombreSansBlanc(rep);
        if (e.reglages.ReponseTexte == "6" && e.graphismes.Fichier_XY_Effacer) e.graphismes.Fichier_XY_Effacer(e);
        // |Psi| is clamped to 0.1 and the length capped at 8 units. For example, Psi = 30 and u =
        // 40 give LT = 80 and C at (-80, 0). A nearly polar plane gives 320.
        const double psi = std::max(std::fabs(e.plan.Psi), 0.1);
        const double LT = u * std::min(1 / sinD(psi), 8.0);
        const double xC = Arrondi(-LT, 2);
        const std::string com = " Trigone_calque à tracer les arcs des signes ";
        Rec(xC, 0, 0, Haut, 1, com);
        Rec(xC, 0, 0, Plein, 1, com);
        Rec(0, 0, 0, Plein, 1, com);
        Lettre('C', 1.01 * xC, -2 * DemiCroix());
        Lettre('S', 2, -DemiCroix());
        EtatAstre& s = e.astre;
        // Seven values of Lv, from -90 to 90 in steps of 30. Each gives a ray of 5 units from G at
        // angle De from straight down. Only De exactly 0 is drawn with width 2.
        PourVariable(s.Lv, -90, 90, 30, [&] {
            s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
            const PointEpure E{Arrondi(sinD(s.De) * 5 * u, 2), Arrondi(-cosD(s.De) * 5 * u, 2)};
            const int largeur = s.De == 0 ? 2 : 1;
            const std::string c = " Trigone_calque  de = " + SexaDm(e, s.De);
            Rec(0, 0, 0, Haut, largeur, c);
            Rec(0, 0, 0, Plein, largeur, c);
            Rec(E, 0, Plein, largeur, c);
            return true;
        });
    }

    // 4260: the origin, four straight styles laid flat, and the axis x'x.
    void Origine() {
        const std::string com = " Origine par 4 styles droits rabattus  sur le plan du cadran";
        // A cross of four arms, one unit each, about G, in colour 15 and width 3.
        Rec(-u, 0, 15, Haut, 3, com);
        Rec(-u, 0, 15, Plein, 3, com);
        Rec(u, 0, 15, Plein, 3, com);
        Rec(0, u, 15, Haut, 3, com);
        Rec(0, u, 15, Plein, 3, com);
        Rec(0, -u, 15, Plein, 3, com);
        Lettre('G', DemiCroix(), 2);
        const std::string axe = " x' x";
        // The dashed axis runs from -5 to 5 units through G.
        Rec(-5 * u, 0, 0, Haut, 1, axe);
        Rec(-5 * u, 0, 0, Tirets, 1, axe);
        Rec(0, 0, 0, Tirets, 1, axe);
        Rec(5 * u, 0, 0, Tirets, 1, axe);
    }

    // 4270: the lines of greatest slope through G and through C.
    void PlusGrandesPentes() {
        EtatPoint& p = e.point;
        const double Sprim = e.plan.Sprim;
        // A point 5 units along Sprim is rotated by Sprim through the shared AngleRotation. That
        // point and its mirror in x'x form one dashed line through G.
        p.Xk = 5 * sinD(Sprim);
        p.Yk = -5 * cosD(Sprim);
        e.noyau.AngleRotation = Sprim;
        RotationXY_Symetrique(e);
        const PointEpure P{Arrondi(p.Xk * u, 2), Arrondi(p.Yk * u, 2)};
        const std::string com = "PGPD";
        Rec(P.x, -P.y, 0, Haut, 1, com);
        Rec(P.x, -P.y, 0, Tirets, 1, com);
        Rec(0, 0, 0, Tirets, 1, com);
        Rec(P, 0, Tirets, 1, com);
        // The vertical line through C, from 5 units up to 5 units down, is drawn only when |Psi|
        // exceeds 1 degree.
        if (std::fabs(e.plan.Psi) > 1) {
            const double yT = Arrondi(-5 * u, 2);
            Rec(r.C.x, -yT, 0, Haut, 1, com);
            Rec(r.C.x, -yT, 0, Tirets, 1, com);
            Rec(r.C, 0, Tirets, 1, com);
            Rec(r.C.x, yT, 0, Tirets, 1, com);
        }
    }

    // 4280: the horizontal style laid flat and the horizon line.
    void Horizon() {
        if (r.horizontal) return;
        // The report text is set even though nothing else in this step reads it.
        e.rapport.TexteRapport =
            " En partant d'une extrémité d'un style droit horizontal  on trace une ligne jusqu'à l'axe des Y "
            " Angle =90 - Z  On obtient le point H point de la ligne \"Horizon\" ";
        const std::string com = " Style horizontal (rabattu sur le plan point S / ligne horizon). et ligne horizon ";
        Rec(r.s, 9, Haut, 1, com);
        Rec(r.s, 9, Plein, 1, com);
        Rec(r.H, 9, Plein, 1, com);
        Lettre('s', 1.01 * u, DemiCroix());
        Lettre('H', 0, -1.01 * r.H.y);
        Lettre('G', DemiCroix(), 2);
        LigneOmbre l;
        l.couleur = 12;
        EtatAstre& s = e.astre;
        // Azimuth runs from Dg-80 to Dg+80 in steps of 1 degree at height 0, and AhDe_f_haAz
        // derives the matching Sun. The 5-unit window is tested only when no flag is set yet.
        // Unlike PointSuivi, ha is not set to 1.
        PourVariable(s.Az, e.plan.Dg - 80, e.plan.Dg + 80, 1, [&] {
            s.ha = 0;
            AhDe_f_haAz(e);
            Angles_YGK_Et_GKS(e);
            const PointEpure p = OmbreEpure(e);
            if (e.point.EtatPoint.empty() && (std::fabs(p.x) > 5 * u || std::fabs(p.y) > 5 * u))
                e.point.EtatPoint = "QQ";
            if (!e.point.EtatPoint.empty()) {
                l.Lever();
                return true;
            }
            std::string c = " Ligne horizon  ";
            EcrirePointMm(e, l, p.x, p.y, c);
            return true;
        });
    }

    // 4290: the horizontal north-south style and the point D.
    void StyleNordSud() {
        // The step draws H, then the eyelet o, then the north-south segment from o to D.
        // Horizontal planes have no H, so nothing is drawn.
        if (r.horizontal) return;
        Rec(r.H, 9, Haut, 1, "Point H ");
        Rec(r.H, 9, Plein, 1, "Point H ");
        Rec(r.o, 9, Plein, 1, "Point oeilleton  ");
        Lettre('o', 0, -1.01 * r.o.y);
        const std::string com =
            "segment  OD  NORD/SUD  sur plan horizontal;  D 1er  point obtenu de la méridienne ";
        Rec(r.o, 9, Haut, 1, com);
        Rec(r.o, 9, Plein, 1, com);
        Rec(r.D, 9, Plein, 1, com);
        Lettre('D', 1.01 * r.D.x, -1.01 * r.D.y - DemiCroix());
    }

    // 4300: the eyelet to the nadir (or the zenith) of the plane.
    void NadirZenith() {
        const double Z = e.plan.Z;
        char lettre = 0;
        // N marks Z strictly between 0.1 and 89.9, and Z marks 90.1 to 179.9. Horizontal planes,
        // vertical planes and Z outside 0.1 to 179.9 draw nothing.
        if (0.1 < Z && Z < 89.9) lettre = 'N';
        else if (90.1 < Z && Z < 179.9) lettre = 'Z';
        if (!lettre) return;
        e.astre.Az = 0;
        e.astre.ha = 90;
        // The plane angles are set straight from Az and ha, as Ombre does in the other file.
        Angles_YGK_Et_GKS(e);
        const PointEpure N = OmbreEpure(e);
        e.astre.ha = 90;
        const std::string com = " Ligne style ponctuel / point nadir  N ";
        Rec(r.s, 0, Haut, 1, com);
        Rec(r.s, 0, Tirets, 1, com);
        Rec(N, 0, Tirets, 1, com);
        Lettre(lettre, N);
    }

    // 4310: the meridian line, above and below the centre.
    void Meridienne() {
        // One half is drawn at aH 0 and the other at aH 180, each over declinations ±88 inside a
        // 5-unit window. bas takes haut's settings and changes only the colour.
        if (r.sansMidi) return;
        LigneOmbre haut;
        haut.couleur = 10;
        haut.largeur = 2;
        e.astre.aH = 0;
        LigneDeclinaisons(88, haut, 5, "Ligne méridienne");
        LigneOmbre bas = haut;
        bas.couleur = 2;
        e.astre.aH = 180;
        LigneDeclinaisons(88, bas, 5, "Ligne méridienne");
    }

    // G to V to F, in colour 10 and width 2. Steps 4320 and 4330 share it.
    void SegmentGF() {
        Rec(r.G, 10, Haut, 2, " Ligne GF  point G ");
        Rec(r.G, 10, Plein, 2, " Ligne GF ");
        Rec(r.V, 10, Plein, 2, " Ligne GF ");
        Rec(r.F, 10, Plein, 2, " Ligne GF ");
    }

    // 4320: the line GF, and the straight style laid flat about GD.
    void LigneGF() {
        if (r.sansMidi) return;
        SegmentGF();
        // The 1e-6 keeps the quotient finite when H.y is 0. For example, D.x = 30 and H.y = 40
        // give alpha 36.87. s2 then lies one unit from G at (0.8u, -0.6u).
        const double alpha = std::fabs(atnD(r.D.x / (r.H.y + 0.000001)));
        const PointEpure s2{u * cosD(alpha) * Sgn(r.D.x), u * sinD(alpha) * Sgn(-r.H.y)};
        Rec(r.G, 10, Haut, 1, " Ligne Gs et sF  point G ");
        Rec(r.G, 10, Tirets, 1, " Ligne Gs et sF ");
        Rec(s2, 10, Tirets, 1, " Ligne Gs et sF ");
        Rec(r.D, 10, Tirets, 1, " Ligne Gs et sF ");
        Lettre('F', r.F);
        Lettre('V', 1.01 * r.V.x, -1.01 * r.V.y + DemiCroix());
    }

    // The polar style of a polar plane: the line parallel to the sub-style
    // at `cote` units from G, from parameter -1000 to 1000.
    void StylePolaireDuPlanPolaire(double cote, double rotation, int largeur, const std::string& com) {
        EtatPoint& p = e.point;
        int st = Haut;
        BouclePour(-1000.0, 1000.0, 10.0, [&](double& t) {
            p.Xk = t * u;
            p.Yk = cote * u;
            e.noyau.AngleRotation = rotation;
            RotationXY_Symetrique(e);
            Rec(Arrondi(p.Xk, 2), Arrondi(p.Yk, 2), 12, st, largeur, com);
            st = Plein;
            return true;
        });
    }

    // 4330: the meridian triangle.
    void TriangleMeridien() {
        if (r.horizontal) return;
        // Any plane not near polar gets the meridian triangle and its lines. Near-polar planes
        // instead get an unwindowed meridian and the style parallel to the plane.
        if (std::fabs(e.plan.Psi) > 0.1) {
            const std::string tri = " Triangle méridien CFD; angle F = Phi ";
            Rec(r.C, 12, Haut, 2, tri);
            Rec(r.C, 12, Plein, 2, tri);
            Rec(r.F, 12, Plein, 2, tri);
            Rec(r.D, 9, Plein, 1, tri);
            Rec(r.C, 9, Plein, 1, tri);
            Rec(r.C, 12, Haut, 1, " Ligne CG ");
            Rec(r.C, 12, Tirets, 1, " Ligne CG ");
            Rec(r.Q, 12, Tirets, 1, " Ligne CG ");
            const std::string cm = " Ligne CM; méridienne  horizon / point M  ";
            Rec(r.D, 9, Haut, 1, cm);
            Rec(r.D, 9, Plein, 1, cm);
            Rec(r.V, 9, Plein, 1, cm);
            Rec(r.M, 10, Plein, 2, cm);
            SegmentGF();
            const std::string gd =
                " Ligne GD;  D point de la  méridienne; point bas de la charnière du triangle méridien ";
            Rec(r.G, 10, Haut, 2, gd);
            Rec(r.G, 10, Plein, 2, gd);
            Rec(r.D, 10, Plein, 2, gd);
            Lettre('F', r.F);
            Lettre('C', 1.01 * r.C.x, -1.01 * r.C.y - 2 * DemiCroix());
            Lettre('V', 1.01 * r.V.x, -1.01 * r.V.y + DemiCroix());
            Lettre('D', 1.01 * r.D.x, -1.01 * r.D.y - DemiCroix());
            Lettre('M', r.M);
            Lettre('G', 0.1, -2);
            return;
        }
        if (!r.sansMidi) {
            LigneOmbre l;
            l.couleur = 9;
            e.astre.aH = 0;
            LigneDeclinaisons(88, l, 0, "Ligne méridienne");
        }
        StylePolaireDuPlanPolaire(-1, e.plan.Ro + 90 + 180, 1, " Tracé du  style polaire  du plan méridien");
        Lettre('M', r.M);
    }

    // 4340: the straight and polar styles laid flat, and the sub-style.
    void StylesRabattus() {
        const EtatPlan& p = e.plan;
        // Le is the length of the sub-style segment: the distance G to C in units, capped at 10.
        // Polar planes use 10. The segment runs from T through Q to -T.
        const double Le = std::fabs(p.Psi) > 0.1 ? std::min(std::hypot(p.Xc, p.Yc), 10.0) : 10.0;
        Rec(r.G, 12, Haut, 1, " Tracé du segment dit style droit");
        Rec(r.G, 12, Plein, 1, "  ");
        Rec(r.S, 12, Plein, 1, " Tracé du segment dit style droit");
        const PointEpure T{Arrondi(sinD(p.Ro) * Le * u, 2), Arrondi(-cosD(p.Ro) * Le * u, 2)};
        Rec(T, 12, Haut, 1, " Tracé du segment de sous stylaire ");
        Rec(T, 12, Tirets, 1, "  ");
        Rec(r.Q, 12, Tirets, 1, "  ");
        Rec(-T.x, -T.y, 12, Tirets, 1, " Tracé du segment de sous stylaire ");
        const std::string polaire = " Tracé du  style polaire ";
        // The polar style goes from S to C, except on polar planes, where it never meets the plane
        // and is drawn as a parallel line.
        if (!r.polaire) {
            Rec(r.S, 12, Haut, 2, polaire);
            Rec(r.S, 12, Plein, 2, polaire);
            Rec(r.C, 12, Plein, 2, polaire);
        } else {
            StylePolaireDuPlanPolaire(1, p.Ro + 270, 1, polaire);
        }
        Rec(r.G, 0, Haut, 1, "PGPD");
        Rec(r.G, 0, Tirets, 1, "PGPD");
        // The line of greatest slope runs from G straight down 5 units.
        Rec(0, -5 * u, 0, Tirets, 1, "PGPD");
        if (r.polaire) {
            LigneOmbre l;
            l.styleTrace = Tirets;
            // On a polar plane, the dashed line at hour angle Sigma is drawn over declinations
            // ±89, with no window.
            e.astre.aH = p.Sigma;
            LigneDeclinaisons(89, l, 0, "Ligne méridienne");
        }
        Lettre('G', DemiCroix(), -2);
        // The letter C is placed only when |Psi| exceeds 5 degrees.
        if (std::fabs(p.Psi) > 5) Lettre('C', 1.01 * r.C.x, -1.01 * r.C.y - 2);
        Lettre('S', r.S);
        Lettre('Q', r.Q);
    }

    // 4350: the equinoctial line, its colour alternating by degree of hour angle.
    void Equatoriale() {
        if (r.equatorial) return;
        Rec(r.S, 12, Haut, 1, "Point E");
        Rec(r.S, 12, Tirets, 1, "Point E");
        Rec(r.K, 12, Tirets, 1, "Point E");
        LigneOmbre l;
        EtatAstre& s = e.astre;
        PourVariable(s.aH, -180, 180, 1, [&] {
            // Hour angle steps by 1 degree from -180. Even degrees get colour 13 and odd degrees
            // colour 12, so the line alternates.
            l.couleur = s.aH / 2 == std::floor(s.aH / 2) ? 13 : 12;
            s.De = 0;
            // The flag is taken before PointSuivi, for the first point only.
            const bool premier = s.aH == -180;
            if (PointSuivi(OmbreDuSoleil(), l, 6, "Ligne équatoriale") && premier) {
                std::string c = "Ligne équatoriale";
                const PointEpure p{Arrondi(e.point.Xk * u, 2), Arrondi(e.point.Yk * u, 2)};
                // The first point of the loop is written again drawn.
                l.style = Plein;
                EcrirePointMm(e, l, p.x, p.y, c);
            }
            return true;
        });
    }

    // 4360: the sub-style extended.
    void SousStylaire() {
        LigneOmbre l;
        l.couleur = 12;
        e.astre.aH = e.plan.Sigma;
        LigneDeclinaisons(88, l, 5, " Ligne sous stylaire allongée.");
    }

    // 4370: the auxiliary equatorial dial laid flat.
    void CadranEquatorial() {
        // Kept as copies, so the equatorial case can centre on G with M one unit below.
        PointEpure Q = r.Q, M = r.M;
        if (!r.equatorial) {
            int st = Haut;
            BouclePour(0.0, 360.0, 1.0, [&](double& a) {
                Rec(Arrondi(sinD(a) * r.R + Q.x, 2), Arrondi(cosD(a) * r.R + Q.y, 2), 0, st, 1,
                    "Circonférence cadran équatorial auxiliaire rabattu");
                st = Plein;
                return true;
            });
            // The first ray points from Q toward M. Atan2D(dx, dy) measures the angle from +y
            // toward +x, matching the sin/cos used for x and y. On polar planes it is 90-Ro
            // instead. Reducing modulo 15 makes one ray pass through M. For example, 37 becomes 7,
            // giving rays at 7, 22, ..., 352.
            double p = r.polaire ? 90 - e.plan.Ro : Atan2D(M.x - Q.x, M.y - Q.y);
            p = p - 15 * std::floor(p / 15);
            const std::string heures = "Droites d'heures du cadran équatorial auxiliaire ";
            BouclePour(p, 360.0, 15.0, [&](double& a) {
                Rec(Q, 0, Haut, 1, heures);
                Rec(Q, 0, Tirets, 1, heures);
                Rec(Arrondi(sinD(a) * r.R + Q.x, 2), Arrondi(cosD(a) * r.R + Q.y, 2), 0, Tirets, 1, heures);
                return true;
            });
            const std::string sq = " Ligne SQ   rabattre les points   XS et YS  en   XQ et YQ ";
            Rec(r.S, 12, Haut, 1, sq);
            Rec(r.S, 12, Tirets, 1, sq);
            Rec(Q, 12, Tirets, 1, sq);
            const std::string se = " Ligne SE;   Rayon de l'équatorial  ";
            Rec(r.S, 12, Haut, 1, se);
            Rec(r.S, 12, Tirets, 1, se);
            Rec(r.K, 12, Tirets, 1, se);
        } else {
            int st = Haut;
            BouclePour(0.0, 360.0, 1.0, [&](double& a) {
                // An equatorial plane shows only a unit circle about G, labelled with the
                // catalogue label.
                Rec(Arrondi(sinD(a) * u, 2), Arrondi(cosD(a) * u, 2), 0, st, 1, libelle);
                st = Plein;
                return true;
            });
            Q = r.G;
            M = {0, -u};
        }
        const std::string qm = " Ligne QM; midi sur l'équatorial   ";
        Rec(Q, 9, Haut, 1, qm);
        Rec(Q, 9, Plein, 1, qm);
        Rec(M, 9, Plein, 1, qm);
        if (!r.equatorial) {
            Lettre('Q', Q);
            Lettre('E', 1.01 * r.K.x - 1, -1.01 * r.K.y);
        }
        Lettre('M', M);
    }

    // The hour asked by steps 4380 and 4390, into He.
    double Heure(const std::string& titre) {
        // The default hour is Sigma/30+12, rounded by ArrondiPair. For example, Sigma 0 proposes
        // 12. The answer is also kept in the state's He.
        const std::string defaut = TexteNombre(ArrondiPair(e.plan.Sigma / 30 + 12));
        e.instant.He = Question(" Heure vraie décimalisée, intervalle 0/24, 12 à midi ? ", titre, defaut,
                                {"l'heure vraie en heures décimales", "12"});
        return e.instant.He;
    }
    // Only a finite whole hour gets a numeral.
    static bool Entiere(double h) { return std::isfinite(h) && h == std::floor(h); }

    // 4380: the line of one hour on the equatorial dial laid flat.
    void HeureSurEquatorial() {
        if (r.equatorial) return;
        const double He = Heure(" Choic de l'heure");
        EtatAstre& s = e.astre;
        // Equinox Sun at the chosen hour angle: (He-12)·15 degrees. For example, He 15 gives 45.
        s.TP = 12;
        s.aH = (He - s.TP) * 15;
        s.De = 0;
        const PointEpure P = OmbreDuSoleil();
        const std::string com = " Ligne d'heure  sur 'équatorial  " + SexaHm(e, He);
        // The segment from Q to the shadow is written only when the shadow exists.
        if (e.point.EtatPoint.empty()) {
            Rec(r.Q, 2, Haut, 1, com);
            Rec(r.Q, 2, Plein, 1, com);
            Rec(P, 2, Plein, 1, com);
        }
        // Numeral type 0 is used here and type 1 in step 4390.
        e.graphismes.TypeHeureChiffres = 0;
        // An hour outside the numeral table stores nothing.
        if (Entiere(He)) StockerChiffreHoraire(e, He, 1.1 * P.x - 1, 1.02 * P.y);
    }

    // 4390: the line of one hour on the dial.
    void HeureSurCadran() {
        if (r.equatorial) return;
        const double He = Heure(" Choix de l'heure");
        EtatAstre& s = e.astre;
        PointEpure dernier;
        if (!r.polaire) {
            // Seven declinations, from -24 to 24 in steps of 8, each drawn as a segment from C to
            // its shadow. The numeral goes at the last shadow computed.
            PourVariable(s.De, -24, 24, 8, [&] {
                s.TP = 12;
                s.aH = (He - s.TP) * 15;
                const PointEpure P = OmbreDuSoleil();
                dernier = P;
                const std::string com =
                    " Ligne d'heure  centre / solstice d'été " + SexaHm(e, He) + " " + SexaDm(e, s.De);
                if (e.point.EtatPoint.empty()) {
                    Rec(r.C, 5, Haut, 1, com);
                    Rec(r.C, 5, Plein, 1, com);
                    Rec(P, 5, Plein, 1, com);
                }
                return true;
            });
        } else {
            // On a polar plane, one segment joins the two solstice shadows, ordered by the sign of
            // Psi. The numeral goes at the second one.
            s.TP = 12;
            s.aH = (He - 12) * 15;
            s.De = 23.44 * Sgn(e.plan.Psi);
            const PointEpure P1 = OmbreDuSoleil();
            s.De = 23.44 * Sgn(-e.plan.Psi);
            const PointEpure P2 = OmbreDuSoleil();
            dernier = P2;
            const std::string com = " Ligne d'heure    entre solstices " + SexaHm(e, He);
            if (e.point.EtatPoint.empty()) {
                Rec(P1, 5, Haut, 1, com);
                Rec(P1, 5, Plein, 1, com);
                Rec(P2, 5, Plein, 1, com);
            }
        }
        e.graphismes.TypeHeureChiffres = 1;
        if (Entiere(He)) StockerChiffreHoraire(e, He, 1.01 * dernier.x, 1.02 * dernier.y);
    }
};

}  // namespace

// Builds a temporary Etapes for this single call and returns whether the indication was handled.
bool EtapeEpure(Etat& e, const ReferencesEpure& r, int indication, const std::string& libelle) {
    return Etapes(e, r, libelle).Executer(indication);
}
