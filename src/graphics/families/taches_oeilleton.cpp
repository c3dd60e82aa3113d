// Graphism 5162: the light spot of a circular eyelet at one hour, for seven
// dates: on request the reference toroids, then one formula case for an
// eyelet in a given position, with a table of sample values.
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/dates_solaires.h"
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
#include "graphics/families/style_ponctuel_cas.h"
#include "graphics/families/tache_disque.h"
#include "graphics/families/taches_oeilleton.h"
#include "graphics/parties_sexa.h"

namespace {

// Folds an angle into [0, 360): -5 gives 355 and 360 gives 0.
double Plier360(double a) { return a - 360 * std::floor(a / 360); }
// True when E / n is a whole number after ArrondiPair. E = 135 with n = 45 gives 3, so it is true;
// E = 100 gives false. It selects the rows of the sample table.
bool Multiple(double E, double n) { return E / n == ArrondiPair(E / n); }

// The plane's declination put back at the end of case 2.
class DgGardee {
public:
    // Keeps Dg on construction and puts it back in the destructor, so the declination asked for
    // case 2 is undone on every way out of that scope.
    explicit DgGardee(Etat& e) : e_(e), avant_(e.plan.Dg) {}
    ~DgGardee() { e_.plan.Dg = avant_; }
    DgGardee(const DgGardee&) = delete;
    DgGardee& operator=(const DgGardee&) = delete;

private:
    Etat& e_;
    double avant_;
};

void ToroidesReperes(Etat& e, double r, double aH0) {
    EtatAstre& s = e.astre;
    PourVariable(s.Lv, -90, 90, 30, [&] {
        DatLV(e, s.Lv);
        s.aH = aH0;
        Azimut_et_hauteur(e);
        if (s.ha < 0) return true;
        Angles_YGK_Et_GKS(e);
        if (!(s.GKS >= 2 && s.GKS <= 88)) return true;
        Calculs_xy_Répartition(e);
        const double U = e.dimensions.Unite;
        const std::string heure = SexaHm(e, 12 + s.aH / 15);
        std::string ombre = "Ombre style droit" + Tab + heure + Tab + SexaDm(e, s.Lv);
        e.graphismes.TexteCom = ombre;
        double x0 = 0;
        AjoutPointXY(e, x0, 0, 0, 5, 1, ombre);
        AjoutPointXY(e, x0, 0, 0, 2, 1, ombre);
        double x = Arrondi(1.1 * U * e.point.Xk, 3);
        AjoutPointXY(e, x, Arrondi(1.1 * U * e.point.Yk, 3), 0, 2, 1, ombre);
        TacheLocale t;
        if (!t.Calculer(e, r)) return true;
        TracerToroides(e, t, 1, 0.0000001, 10, 5, heure);
        return true;
    });
}

// One formula case: its number, colour and widths, its θ range, the texts.
struct CasFormule {
    int numero = 0;
    // largeurLevee is the width of the pen-up point (style 5) that starts each polyline; largeur
    // is the width of the drawn points.
    int couleur = 0, largeur = 2, largeurLevee = 2;
    // The first θ. The default -5 folds to E = 355, so with the loop running up to 360 the curve
    // closes on itself.
    double debut = -5;
    std::string texteDebut, texteFin, titre;
    // The number of spaces written after the X text in the table rows.
    int blancs = 4;
};

// The comment's part after the angle, the hour and the declination, the same
// for every point of one date: made at its first point, and given back with
// the part texts its conversions left, as long as the hour and declination
// are the same to the bit.
class FinCommentaire {
public:
    // Compares by bits, so a reuse needs exactly the same hour and declination. It is false until
    // Garder has run once.
    bool Pour(double h, double De) const {
        return fait_ && std::bit_cast<std::uint64_t>(h) == std::bit_cast<std::uint64_t>(h_) &&
               std::bit_cast<std::uint64_t>(De) == std::bit_cast<std::uint64_t>(De_);
    }
    // Keeps the comment's text and the part texts that the sexagesimal conversions left in
    // e.noyau.
    void Garder(const Etat& e, double h, double De, std::string t) {
        fait_ = true;
        h_ = h;
        De_ = De;
        texte = std::move(t);
        parties_.Garder(e.noyau);
    }
    // Puts those part texts back into e.noyau, so a reused comment leaves the state as a freshly
    // built one would.
    void Rendre(Etat& e) const { parties_.Rendre(e.noyau); }
    std::string texte;

private:
    bool fait_ = false;
    double h_ = 0, De_ = 0;
    PartiesSexa parties_;
};

}  // namespace

// The entries depend on Z being exactly 0 or exactly 90; entry 7 is always listed. Each entry is
// the number, a Tab, its text and CrLf.
std::string ListeFormulaires(double Z) {
    std::string p;
    auto L = [&p](const std::string& n, const std::string& t) { p += n + Tab + t + CrLf; };
    if (Z == 0) L("2", " Cadran horizontal, oeilleton vertical déclinant  ( trou dans un vitrail )");
    if (Z == 90) {
        L("3", " Cadran vertical, oeilleton parallèle au cadran  ( trou dans un vitrail )");
        L("31", " Cadran vertical, oeilleton verticaln  non parallèle au cadran  ( trou dans un vitrail )");
    }
    if (Z == 0) L("4 ", " Cadran horizontal, oeilleton horizontal  parallèle au cadran  ( trou dans le plafond )");
    if (Z == 90) {
        L("41", " Cadran vertical, oeilleton horizontal   perpendiculaire au cadran  ( trou dans un plafond )");
        L("5", " Cadran vertical, oeilleton prolongeant le style polaire.");
    }
    L("7", TexteListeCas7);
    return p;
}

namespace {

// Cases 2, 3, 31, 4, 41 and 5.
void CasDeFormule(Etat& e, const CasFormule& c, double r, double aH0) {
    EtatAstre& s = e.astre;
    const EtatPlan& p = e.plan;
    const double U = e.dimensions.Unite, Rr = r * U;
    std::string R = c.texteDebut;
    FinCommentaire fin;
    PourVariable(s.Lv, -90, 90, 30, [&] {
        DatLV(e, s.Lv);
        const double sd = s.SemidiametersD;
        // True at each new date and after each skipped point, so the next written point begins a
        // new polyline.
        bool lever = true;
        BouclePour(c.debut, 360.0, 5.0, [&](double& theta) {
            s.aH = aH0;
            Azimut_et_hauteur(e);
            // Each point takes the status of the Sun's centre on the plane.
            Angles_YGK_Et_GKS(e);
            const double E = Plier360(theta), C = Plier360(E + 180);
            // The limb point's altitude. E = 0 gives ha + sd (the top of the disc) and E = 180
            // gives ha - sd.
            const double I = s.ha + sd * cosD(E);
            // This is the spherical law of cosines for the arc sd between the centre (ha, Az) and
            // the limb point (I, Az + B), solved for cos B. At E = 0 the numerator equals cos(ha +
            // sd) * cos ha, so arg = 1 and B = 0.
            const double arg = (cosD(sd) - sinD(s.ha) * sinD(I)) / (cosD(s.ha) * cosD(I));
            // A Sun's disc reaching past the zenith has no azimuth offset.
            if (!std::isfinite(arg) || std::fabs(Arrondi(arg, 8)) > 1) {
                lever = true;
                return true;
            }
            double B = AcosD(arg);
            // For E from 180 to 360 (C below 180), the offset is taken to the other side of the
            // centre's azimuth.
            if (C < 180) B = -B;
            // AzB is the limb point's azimuth, and D is that azimuth measured from the plane's
            // declination Dg.
            const double AzB = s.Az + B, D = AzB - p.Dg;
            const double tI = tanD(I), cD = cosD(D);
            // X and Y stay empty when a case meets a zero divisor or the number has no case.
            std::optional<double> X, Y;
            switch (c.numero) {
                case 2: {
                    if (tI == 0) break;
                    const double H = U + Rr * cosD(C);
                    // The point is first placed in the eyelet's own frame, at height H, which the
                    // rim point at C shifts by Rr cos C. It is then rotated by Dg into the dial
                    // frame.
                    const double Xp = H * sinD(D) / tI - Rr * sinD(C), Yp = H * cosD(D) / tI;
                    X = Xp * cosD(p.Dg) + Yp * sinD(p.Dg);
                    Y = -Xp * sinD(p.Dg) + Yp * cosD(p.Dg);
                    break;
                }
                case 3: {
                    const double den = tanD(AzB) * sinD(p.Dg) + cosD(p.Dg);
                    if (den == 0 || cD == 0) break;
                    X = U * (cosD(p.Dg) * tanD(AzB) - sinD(p.Dg)) / den - Rr * sinD(C);
                    Y = -U * tI / cD + Rr * cosD(C);
                    break;
                }
                case 31: {
                    const double den = tanD(AzB) * tanD(p.Dg) + 1;
                    if (den == 0 || cD == 0) break;
                    const double Dp = U + Rr * sinD(p.Dg + 40) * sinD(C);
                    X = Dp * (tanD(AzB) - tanD(p.Dg)) / den - Rr * sinD(C) * cosD(p.Dg + 40);
                    Y = -Dp * tI / cD + Rr * cosD(C);
                    break;
                }
                case 4:
                    if (tI == 0) break;
                    X = U * sinD(AzB) / tI - Rr * sinD(C);
                    Y = U * cosD(AzB) / tI + Rr * cosD(C);
                    break;
                case 41: {
                    if (cD == 0) break;
                    // For the wall, the eyelet's distance U is shortened by the rim point's offset
                    // Rr cos C.
                    const double Dp = U - Rr * cosD(C);
                    X = Dp * tanD(D) - Rr * sinD(C);
                    Y = -Dp * tI / cD + Rr * cosD(C);
                    break;
                }
                case 5: {
                    const double den = tanD(AzB) * sinD(p.Dg) + cosD(p.Dg);
                    if (den == 0 || cD == 0) break;
                    const double Dp = U - Rr * sinD(p.Psi) * cosD(C);
                    X = Dp * (tanD(AzB) - sinD(p.Dg)) / den - Rr * cosD(p.Psi) * sinD(C + p.Ro);
                    Y = -Dp * tI / cD + Rr * cosD(p.Psi) * cosD(C + p.Ro);
                    break;
                }
                default: break;
            }
            // A divisor of exactly zero: the point is left out, the pen lifted.
            if (!X || !Y || !std::isfinite(*X) || !std::isfinite(*Y)) {
                lever = true;
                return true;
            }
            e.point.Xk = *X;
            e.point.Yk = *Y;
            // The coordinates' texts of the table, made only for its rows.
            const auto Xt = [&] { return ArrondiTexte(*X, 3) + std::string(static_cast<std::size_t>(c.blancs), ' '); };
            const auto Yt = [&] { return ArrondiTexte(*Y, 3); };
            switch (c.numero) {
                case 2:
                    // The rows of case 2: Lv = -90 every 90 degrees. Case 3 uses Lv = 90 every 45.
                    // Cases 31, 4, 41 and 5 use the default below.
                    if (s.Lv == -90 && Multiple(E, 90))
                        R += ArrondiTexte(C, 1) + Tab + Xt() + Tab + Yt() + "   De = " + ArrondiTexte(s.De, 3) +
                             "   az = " + ArrondiTexte(s.Az, 3) + "   ha+r.at = " + ArrondiTexte(s.ha, 3) +
                             "   da= " + ArrondiTexte(B, 3) + CrLf;
                    break;
                case 3:
                    if (s.Lv == 90 && Multiple(E, 45))
                        R += "AlphaPrim = " + Tab + ArrondiTexte(C, 1) + Tab + Xt() + Tab + Yt() + Tab + "Ah = " +
                             SexaDm(e, s.aH) + Tab + "De = " + SexaDms(e, s.De) + CrLf;
                    break;
                default: {
                    // Case 31 uses Lv = 90 every 45 degrees, case 4 uses Lv = -90 every 60, and
                    // cases 41 and 5 use Lv = 0 every 60; cases 41 and 5 also print De.
                    const double lv = c.numero == 31 ? 90 : c.numero == 4 ? -90 : 0;
                    const double n = c.numero == 31 ? 45 : 60;
                    if (s.Lv == lv && Multiple(E, n)) {
                        R += "AlphaPrim = " + Tab + ArrondiTexte(C, 1) + Tab + Xt() + Tab + Yt() + Tab + "Ah = " +
                             SexaDm(e, s.aH);
                        if (c.numero == 41 || c.numero == 5) R += Tab + "De = " + SexaDm(e, s.De);
                        R += CrLf;
                    }
                    break;
                }
            }
            // The table row above is already written, and lever is not set here.
            if (!e.point.EtatPoint.empty() || !e.point.EtatJour.empty()) return true;
            const std::string angle = " AlphaPrim =" + ArrondiTexteFichierXY(C, 1);
            std::string com;
            // The hour does not change within the run, so the tail is built at the first point of
            // a date and reused until De changes at the next date.
            if (fin.Pour(12 + s.aH / 15, s.De)) {
                com = angle + fin.texte;
                fin.Rendre(e);
            } else {
                com = angle + "          H vr = " + SexaHm(e, 12 + s.aH / 15) +
                      "           De = " + SexaDms(e, s.De);
                fin.Garder(e, 12 + s.aH / 15, s.De, com.substr(angle.size()));
            }
            // Only case 2 appends the raw θ to the comment.
            if (c.numero == 2) com += "  " + TexteNombre(theta);
            e.graphismes.TexteCom = com;
            double x = Arrondi(*X, 3);
            const double y = Arrondi(*Y, 3);
            // The first point after a lift is written pen up with largeurLevee, then again drawn
            // with largeur.
            if (lever) AjoutPointXY(e, x, y, c.couleur, 5, c.largeurLevee, com);
            lever = false;
            x = Arrondi(*X, 3);
            AjoutPointXY(e, x, y, c.couleur, 0, c.largeur, com);
            return true;
        });
        return true;
    });
    R += c.texteFin;
    e.ui->MsgBox(R, Boutons::OK | Boutons::Information, c.titre);
    // Only case 2 adds " Cas 2 " to the report text.
    e.rapport.TexteRapport = c.numero == 2 ? R + " Cas 2 " : R;
}

// Case 7: an eyelet parallel to an inclined declining dial.
void Cas7(Etat& e, double r, double aH0) {
    EtatAstre& s = e.astre;
    const double U = e.dimensions.Unite, Rr = r * U;
    std::string R;
    PourVariable(s.Lv, -90, 90, 30, [&] {
        DatLV(e, s.Lv);
        const double sd = s.SemidiametersD, De0 = s.De;
        BouclePour(0.0, 360.0, 5.0, [&](double& theta) {
            s.De = De0;
            s.aH = aH0;
            const double E = Plier360(theta);
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            // The shape q of the small penumbra ellipse of the Sun's centre.
            const double a1 = 1 / tanD(s.GKS - sd), a2 = 1 / tanD(s.GKS + sd);
            const double q = 2 * tanD(sd) / (tanD(s.GKS) * cosD(s.GKS)) / (a1 - a2);
            // A q that is not finite leaves C at E; the point still gets its table row but is not
            // drawn.
            const bool tache = std::isfinite(q);
            const double C = tache ? Plier360(Atan2D(q * sinD(E), cosD(E))) : E;
            s.De = s.De + sd * sinD(E);
            s.aH = s.aH + sd * cosD(E);
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            // Marks the point invalid so it is not drawn; its table row at Lv = 90 is still
            // written.
            if (s.GKS < 2 || s.GKS > 88) e.point.EtatPoint = "qq";
            const double L = 1 / tanD(s.GKS);
            // For example, C = 0 gives atan2(Rr, 0) = 90, so phi = 90 + aH. It is brought below
            // 180 by a single subtraction of 360.
            double phi = Atan2D(Rr * cosD(C), Rr * sinD(C)) + s.aH;
            if (phi > 180) phi -= 360;
            const double X = U * L * sinD(s.Ygk) + Rr * sinD(phi), Y = -U * L * cosD(s.Ygk) - Rr * cosD(phi);
            e.point.Xk = X;
            e.point.Yk = Y;
            if (s.Lv == 90 && Multiple(E, 45))
                R += ArrondiTexte(E, 1) + Tab + ArrondiTexte(X, 3) + "    " + Tab + ArrondiTexte(Y, 3) + Tab + "  lv   " +
                     TexteNombre(s.Lv) + CrLf;
            if (!tache || !std::isfinite(X) || !std::isfinite(Y)) return true;
            if (!e.point.EtatPoint.empty() || !e.point.EtatJour.empty()) return true;
            double x = Arrondi(X, 3);
            const double y = Arrondi(Y, 3);
            // The point at θ = 0 is first written pen up, in colour 12, with the case 7 title as
            // its comment.
            if (theta == 0) {
                std::string titre = CommentaireCas7;
                e.graphismes.TexteCom = titre;
                AjoutPointXY(e, x, y, 12, 5, 1, titre);
            }
            std::string com = " Heure        " + SexaHm(e, 12 + s.aH / 15) + "  De     " + SexaDms(e, s.De);
            e.graphismes.TexteCom = com;
            x = Arrondi(X, 3);
            // The last quarter, E above 270, is drawn in colour 11, and the rest in colour 12.
            AjoutPointXY(e, x, y, E > 270 ? 11 : 12, 0, 3, com);
            return true;
        });
        return true;
    });
    e.ui->MsgBox(R + FinTexteCas7, Boutons::OK | Boutons::Information,
                 " Œilleton parallèle au  cadran, Incli.  et Décli. ");
}

}  // namespace

// Asks, in order, the radius, the refraction, the hour and whether to draw the reference toroids,
// then the formula case. RefractionGardee puts AvecRefraction back on every return.
void Taches_Oeilleton_Toroides(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    const double U = e.dimensions.Unite;
    RefractionGardee refraction(e);
    std::optional<ChronometreQuestions> chrono(std::in_place, e);
    // The proposal names its unit after the number; the number alone, or
    // followed by that text, is taken.
    const std::string uniteRayon = "x  style droit .de " + TexteNombre(U) + " mm";
    const double lu = DemanderNombreGraphisme(e, QuestionRayonTache, "Rayon de l'oeilleton", " 0.01   " + uniteRayon,
                                              {"le rayon en unités du style droit", "0.01"}, {}, uniteRayon)
                          .Ou(0);
    // A radius that overflows once in millimetres is taken as the one proposed.
    const double r = std::isfinite(lu * U) ? lu : 0.01;
    e.ui->MsgBox("Rayon du  disque ou de l'oeilleton  " + ArrondiTexte(r * U, 8) + "  mm ", Boutons::OK,
                 "   Rayon de  l oeilleton   ");
    const int rep = e.ui->MsgBox(QuestionRefractionCourbe, Boutons::OuiNon, "REFRACTION ATMOSPHERIQUE ?");
    e.noyau.AvecRefraction = rep == Reponse::Oui ? -1 : 0;
    const CadranDeLaReponse cadran = CadranEnVigueur(e);
    // The hour answered for this dial is proposed again the next time; otherwise 9 h true time is
    // proposed.
    const std::string proposee = g.HeureToroide.Pour(cadran).value_or(" 9  H. vraie.");
    const double h = DemanderNombreGraphisme(e, QuestionHeureToroide, " Tache en forme de  toroïde ? ", proposee,
                                             {"l'heure vraie", "9"}, {}, "H. vraie.")
                         .Ou(0);
    // Unlike graphism 5160, h = 0 has no special meaning here: it gives -180.
    const double aH0 = (h - 12) * 15;
    g.HeureToroide.Retenir(cadran, TexteNombre(h) + "  H. vraie.");
    const int reperes = e.ui->MsgBox(QuestionToroideRepere, Boutons::OuiNon, " TOROIDE REPERE");
    chrono->Compter();
    // Any answer other than Non draws the reference toroids.
    if (reperes != Reponse::Non) ToroidesReperes(e, r, aH0);

    const double Z = e.plan.Z;
    // The proposed case is 4 for a horizontal dial, 3 for a vertical one, and empty otherwise.
    const std::string defaut = Z == 0 ? "4" : Z == 90 ? "3" : "";
    const double choix = DemanderNombreGraphisme(e, ListeFormulaires(Z), "Choix du formulaire", defaut,
                                                 {"le numéro du formulaire", "4"})
                             .Ou(0);
    // Any choice outside the list, including 0 when no number is read, runs case 2.
    CasFormule c;
    c.numero = 2;
    for (int n : {3, 31, 4, 41, 5, 7})
        if (choix == n) c.numero = n;
    switch (c.numero) {
        case 7: Cas7(e, r, aH0); return;
        case 2: {
            // Case 2 draws nothing unless the dial is horizontal.
            if (Z != 0) return;
            DgGardee dg(e);
            e.plan.Dg = DemanderNombreGraphisme(e, " Dg oeilleton ? ", " Dg oeuilleton ", "0 ",
                                                {"la déclinaison gnomonique du plan en degrés", "0"})
                            .Ou(0);
            c.couleur = 0;
            c.largeur = c.largeurLevee = 3;
            // Case 2 starts θ at 0, not -5.
            c.debut = 0;
            c.blancs = 3;
            c.texteDebut = " Test de l'exemple donné dans le document : Cas 2 " + CrLf;
            c.titre = " Œilleton // cadran, vertical ";
            CasDeFormule(e, c, r, aH0);
            return;
        }
        case 3:
            c.couleur = 0;
            c.largeur = 2;
            c.largeurLevee = 1;
            c.texteDebut = " Cas 3  donné dans le document  " + CrLf;
            c.texteFin = " Œilleton // cadran,  oeuilleton  et cadran  verticaux   cas 3 du texte ";
            c.titre = " Œilleton // cadran, vertical , cas 3 ";
            break;
        case 31:
            c.couleur = 3;
            c.largeur = c.largeurLevee = 2;
            c.texteDebut = " Cas 31  donné dans le document  " + CrLf;
            c.texteFin = " Cas 31   Œilleton  déclinanant , cadran, et oeilleton verticaux ";
            c.titre = " Œilleton // cadran, vertical , cas 31 ";
            break;
        case 4:
            c.couleur = 6;
            c.largeur = c.largeurLevee = 2;
            c.texteDebut = " Cas 4 , Œilleton  et  cadran  horizontaux : trou dans le plafond, tache au sol ";
            c.texteFin = " Cas 4 , Œilleton  et  cadran  horizontaux  : trou dans le plafond, tache au sol ";
            c.titre = TitreCas4;
            break;
        case 41:
            c.couleur = 6;
            c.largeur = c.largeurLevee = 3;
            c.texteDebut = " Cas 41 , Œilleton  horizontal  : trou dans le plafond,  tache sur le mur  ";
            c.texteFin = FinTexteCas41;
            c.titre = TitreCas41;
            break;
        case 5:
            c.couleur = 4;
            c.largeur = c.largeurLevee = 3;
            c.texteDebut = " Cas 5,  Cadran vertical, Œilleton  prolpngeant le style polaire,  tache sur le mur..  ";
            c.texteFin = " Cas 5,  Cadran vertical, Œilleton  prolpngeant le style polaire,  tache sur le mur.. ";
            c.titre = TitreCas5;
            break;
        default: break;
    }
    // Cases 3, 31, 4, 41 and 5 differ only in the settings of c above.
    CasDeFormule(e, c, r, aH0);
}
