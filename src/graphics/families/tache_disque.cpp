// Graphism 5160: the spot of a disc or eyelet parallel to the plane, for
// seven dates and one chosen hour (or every hour from 3 h to 21 h).
#include "graphics/families/tache_disque.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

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

namespace {

double Plier360(double a) { return a - 360 * std::floor(a / 360); }

// The direction of the outward normal of the small ellipse at the parameter m,
// from the chord of the parameters m - 0.5 and m + 0.5.
double DirectionNormale(double m, double q) {
    const SinusCosinus a = SinCosD(m - 0.5), b = SinCosD(m + 0.5);
    const double c1 = q * (a.c - b.c), c2 = a.s - b.s;
    return Plier360(Atan2D(c2, c1) + 90);
}

// The chord's direction is, up to rounding, that of the normal (cos m, q sin m)
// of the small ellipse: w(m) = atan2(q sin m, cos m), increasing from 0 to 360
// as m goes from 0 to 360, with the root m0 = atan2(sin t, q cos t). A pass of
// the bisection whose midpoint is so far from m0 that w is surely more than
// 1e-4 degree from t can neither stop the search nor be swayed by rounding:
// w > t there exactly when the midpoint is past m0, and the chord need not be
// computed. Only the passes near the root compute it.
class RacineNormale {
public:
    RacineNormale(double t, double q) : q_(q) {
        connue_ = t > 0 && t < 360 && q >= 1e-3 && q <= 1e3;
        if (!connue_) return;
        const SinusCosinus a = SinCosD(t);
        // The library's arc tangent: it keeps its accuracy next to 90 degrees.
        const double y = a.s, x = q * a.c;
        m0_ = Plier360(std::atan2(y, x) / DegRad);
        sin2_ = y * y / (y * y + x * x);
        penteMin_ = q < 1 ? q : 1 / q;
    }
    // Whether w(m) is certainly farther than 1e-4 degree from t.
    bool Loin(double m) const {
        if (!connue_) return false;
        // The root as computed is within far less than 1e-9 degree of the true one.
        const double d = std::fabs(m - m0_) - 1e-9;
        if (!(d > 0)) return false;
        // Far enough on the smallest slope of the whole ellipse.
        if (d * penteMin_ * 0.999999 > Seuil) return true;
        // dw/dm = q / (cos^2 + q^2 sin^2) is smallest, between m0 and m, where
        // sin^2 is smallest (q < 1) or largest (q > 1); sin^2 moves by at
        // most the angle in radians.
        const double marge = d * (3.14159265358979323846 / 180) * 1.000001 + 1e-12;
        double pente = 1;
        if (q_ < 1) pente = q_ / (1 - (1 - q_ * q_) * std::max(0.0, sin2_ - marge));
        else if (q_ > 1) pente = q_ / (1 + (q_ * q_ - 1) * std::min(1.0, sin2_ + marge));
        return d * pente * 0.999999 > Seuil;
    }
    double Racine() const { return m0_; }

private:
    // 1e-4 and a margin for the rounding of the chord's direction.
    static constexpr double Seuil = 1.001e-4 + 1e-7;
    double q_, m0_ = 0, sin2_ = 0, penteMin_ = 1;
    bool connue_ = false;
};

// The texts of the angles of a loop (rounded to `decimales`), by their rank,
// made at the first loop and made again for an angle that is not the same to
// the bit.
class TextesAngles {
public:
    explicit TextesAngles(int decimales) : decimales_(decimales) {}
    const std::string& Texte(std::size_t rang, double a) {
        if (rang >= textes_.size()) textes_.resize(rang + 1, {std::nan(""), {}});
        auto& [angle, texte] = textes_[rang];
        if (std::bit_cast<std::uint64_t>(angle) != std::bit_cast<std::uint64_t>(a)) {
            angle = a;
            texte = ArrondiTexteFichierXY(a, decimales_);
        }
        return texte;
    }

private:
    std::vector<std::pair<double, std::string>> textes_;
    int decimales_;
};

}  // namespace

NormaleToroide NormaleDePetiteEllipse(double t, double q, double ajout) {
    NormaleToroide r;
    if (t / 90 == std::floor(t / 90)) {
        r.m = t;
        r.w = t;
    } else {
        const RacineNormale racine(t, q);
        double lo = 0, hi = 360, m = 180, w = 0;
        int n = 0;
        for (;;) {
            m = (lo + hi) / 2;
            const double mPasse = m;
            // Far from the root, a direction on the right side, 1 degree away.
            const bool loin = n < 10000 && racine.Loin(m);
            if (loin) w = m > racine.Racine() ? t + 1 : t - 1;
            else w = DirectionNormale(m, q);
            const double loAvant = lo, hiAvant = hi;
            if (w > t) hi = m;
            else lo = m;
            m = (lo + hi) / 2;
            ++n;
            // A pass far from the root does not stop the search.
            if (loin && n <= 10000 && (lo != loAvant || hi != hiAvant)) continue;
            if (n > 10000) {
                r.erreur = true;
                break;
            }
            if (ArrondiPair(t * 10000) == ArrondiPair(w * 10000)) break;
            // An interval that no longer shrinks would only repeat the same m
            // up to the 10000th pass.
            if (lo == loAvant && hi == hiAvant) {
                r.erreur = true;
                n = 10001;
                if (loin) w = DirectionNormale(mPasse, q);
                break;
            }
        }
        r.m = m;
        r.w = w;
        r.passes = n;
    }
    if (r.m == 360) r.m = 0;
    const double qt = Plier360(t + 90) + ajout;
    double mB = Atan2D(1 / q, -tanD(qt));
    if (cosD(qt) > 0) mB += 180;
    r.mFormule = mB;
    r.divergence = !(std::fabs(r.m - mB) <= 1);
    return r;
}

void MessagesToroide(Etat& e, const NormaleToroide& n) {
    if (n.erreur) MessageUneFoisParPassage(e, " Erreur " + TexteNombre(n.passes), Boutons::OK, "");
    if (n.divergence)
        MessageUneFoisParPassage(e, " I_moyen = " + ArrondiTexte(n.m, 1) + Tab + " tB= " + ArrondiTexte(n.mFormule, 1),
                                 Boutons::OK | Boutons::Critique, "Divergences");
}

bool TacheLocale::Calculer(const Etat& e, double rayon) {
    const EtatAstre& s = e.astre;
    U = e.dimensions.Unite;
    r = rayon;
    Ygk = s.Ygk;
    const double sd = s.SemidiametersD;
    a1 = 1 / tanD(s.GKS - sd);
    a2 = 1 / tanD(s.GKS + sd);
    Lp = a1 - a2;
    Tp = 2 * tanD(sd) / (tanD(s.GKS) * cosD(s.GKS));
    if (!(Lp > 0) || !(Tp > 0) || !std::isfinite(Lp) || !std::isfinite(Tp)) return false;
    q = Tp / Lp;
    const double d = Arrondi(U * (a1 + a2) / 2, 5);
    const SinusCosinus y = SinCosD(Ygk);
    sinYgk = y.s;
    cosYgk = y.c;
    cx = d * sinYgk;
    cy = -d * cosYgk;
    return true;
}

void TacheLocale::Placer(double u, double v, int decimales, double& X, double& Y) const {
    X = Arrondi(cx + u * cosYgk + v * sinYgk, decimales);
    Y = Arrondi(cy + u * sinYgk - v * cosYgk, decimales);
}

void TracerToroides(Etat& e, const TacheLocale& t, double pas, double ajout, int largeurDivergence, int decimales,
                    const std::string& heure) {
    EtatAstre& s = e.astre;
    const double r = t.r, U = t.U;
    // The two toroids take the same normals, direction by direction.
    std::vector<NormaleToroide> normales;
    // The end of each direction's comment, the same on both toroids.
    std::vector<std::string> fins;
    // The part of the comments that the Sun fixes, made at the first point
    // written (the conversion leaves its part texts in the state then).
    std::string soleil;
    std::string& com = e.graphismes.TexteCom;
    // The directions' texts, the same for every spot drawn with the same step.
    thread_local TextesAngles directions(2);
    for (int passe = 1; passe <= 2; ++passe) {
        const std::string libelle = passe == 1 ? "@ Toroïde externe " : "@ @Toroïde interne ";
        std::size_t k = 0;
        BouclePour(0.0, 360.0, pas, [&](double& dir) {
            if (passe == 1) normales.push_back(NormaleDePetiteEllipse(dir, t.q, ajout));
            const std::size_t i = k++;
            const NormaleToroide& n = normales[i];
            MessagesToroide(e, n);
            const double bord = passe == 1 ? n.w : Plier360(n.w + 180);
            const SinusCosinus b = SinCosD(bord), c = SinCosD(n.m);
            double X = 0, Y = 0;
            t.Placer(r * U * b.c + t.Lp / 2 * t.q * U * c.c, r * U * b.s + t.Lp / 2 * U * c.s, decimales, X, Y);
            int couleur = static_cast<long long>(dir) % 2 == 0 ? 2 : 13, largeur = 3;
            if (n.divergence) {
                couleur = 12;
                largeur = largeurDivergence;
            }
            e.point.EtatPoint.clear();
            if (!e.point.EtatJour.empty()) return true;
            if (soleil.empty())
                soleil = Tab + heure + Tab + SexaDms(e, Réfraction_pour_h_vraie(s.ha)) + Tab + ArrondiTexteFichierXY(s.De, 3) +
                         Tab + " i_cercle ";
            if (i >= fins.size()) fins.resize(i + 1);
            if (fins[i].empty()) {
                fins[i] = directions.Texte(i, dir);
                fins[i] += Tab;
                fins[i] += " tB ";
                fins[i] += ArrondiTexteFichierXY(n.m, 2);
            }
            com = libelle;
            com += soleil;
            com += fins[i];
            if (dir == 0) AjoutPointXY(e, X, Y, couleur, 5, largeur, com);
            AjoutPointXY(e, X, Y, couleur, 0, largeur, com);
            return true;
        });
    }
}

void Tache_Disque(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double U = e.dimensions.Unite;
    ChronometreQuestions chrono(e);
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
    RefractionGardee refraction(e);
    const int rep = e.ui->MsgBox(QuestionRefractionTache, Boutons::OuiNon, "REFRACTION ATMOSPHERIQUE ?");
    e.noyau.AvecRefraction = rep == Reponse::Oui ? -1 : 0;
    const CadranDeLaReponse cadran = CadranEnVigueur(e);
    const std::string proposee = g.HeureToroide.Pour(cadran).value_or(" 9 H. vraie.");
    const double h = DemanderNombreGraphisme(e, QuestionHeureToroide, " Tache en forme de  toroïde ? ", proposee,
                                             {"l'heure vraie", "9"}, {}, "H. vraie.")
                         .Ou(0);
    const double aH0 = h == 0 ? -135 : (h - 12) * 15, aH1 = h == 0 ? 135 : aH0;
    g.HeureToroide.Retenir(cadran, TexteNombre(h) + "  H. vraie.");
    const int parties = e.ui->MsgBox("  Que voulons-nous  ?  " + CrLf + " OUI  Ocelles et  toroïdes repères, ? " + CrLf +
                                         " NON  Ocelles seules  ? " + CrLf + "Annulé l ;toroïde seule",
                                     Boutons::OuiNonAnnuler, " TOROIDES REPERES OEILLETON // PLAN");
    chrono.Compter();
    std::vector<int> k;
    if (parties == Reponse::Oui) k = {0, 1, 2, 3, 4};
    else if (parties == Reponse::Non) k = {0, 1, 2};
    else k = {3, 4};

    auto Rec = [&](double x, double y, int couleur, int style, int largeur, const std::string& com) {
        g.TexteCom = com;
        AjoutPointXY(e, x, y, couleur, style, largeur, g.TexteCom);
    };
    auto Valide = [&] { return e.point.EtatPoint.empty() && e.point.EtatJour.empty(); };
    // The curves' angle texts, the same at every date and hour; the comment
    // built in place.
    TextesAngles angles(0);
    std::string com;

    PourVariable(s.Lv, -90, 90, 30, [&] {
        DatLV(e, s.Lv);
        PourVariable(s.aH, aH0, aH1, 15, [&] {
            Azimut_et_hauteur(e);
            if (s.ha < 0) return true;
            Angles_YGK_Et_GKS(e);
            if (!(s.GKS >= 1 && s.GKS <= 88)) return true;
            Calculs_xy_Répartition(e);
            const std::string heure = SexaHm(e, 12 + s.aH / 15);
            const std::string ombre = "Ombre style droit" + Tab + heure + Tab + SexaDm(e, s.Lv);
            Rec(0, 0, 0, 5, 1, ombre);
            Rec(0, 0, 0, 2, 1, ombre);
            Rec(Arrondi(1.1 * U * e.point.Xk, 3), Arrondi(1.1 * U * e.point.Yk, 3), 0, 2, 1, ombre);

            TacheLocale t;
            // A Sun without a diameter gives no penumbra to construct.
            if (!t.Calculer(e, r)) return true;
            const std::string date = Tab + heure + Tab + SexaDm(e, s.De) + Tab + " Angle : ";

            // One closed curve of the parameter a from -5 to 360 (u, v of a).
            auto Courbe = [&](auto&& point, int couleur, int largeur, const std::string& libelle) {
                int style = 5;
                std::size_t k = 0;
                BouclePour(-5.0, 360.0, 5.0, [&](double& a) {
                    const std::size_t n = k++;
                    if (!Valide()) return true;
                    double u = 0, v = 0, X = 0, Y = 0;
                    point(a, u, v);
                    t.Placer(u, v, 3, X, Y);
                    com = libelle;
                    com += date;
                    com += angles.Texte(n, a);
                    Rec(X, Y, couleur, style, largeur, com);
                    style = 0;
                    return true;
                });
            };
            for (int partie : k) {
                if (partie <= 2) {
                    double A = 0, B = 0;
                    int couleur = 0, largeur = 2;
                    std::string libelle;
                    if (partie == 0) {
                        A = U * (2 * r + t.Lp);
                        B = U * (2 * r + t.Tp);
                        largeur = 3;
                        libelle = "  Ellipse  pénombre externe";
                    } else if (partie == 1) {
                        A = B = 2 * r * U;
                        libelle = "  Projection cercle ";
                    } else {
                        A = U * (2 * r - t.Lp);
                        B = U * (2 * r - t.Tp);
                        if (A <= 0) A = 0.1;
                        if (B <= 0) B = 0.1;
                        couleur = 12;
                        libelle = "  Ellipse  interne";
                    }
                    Courbe([&](double a, double& u, double& v) { u = B / 2 * cosD(a); v = A / 2 * sinD(a); },
                           couleur, largeur, libelle);
                } else if (partie == 3) {
                    BouclePour(0.0, 360.0, 30.0, [&](double& a) {
                        const double Ru = r * U * cosD(a), Rv = r * U * sinD(a);
                        int style = 5;
                        const std::string com =
                            "  Petites ellipses centrées sur cercle " + date + ArrondiTexteFichierXY(a, 0);
                        BouclePour(-5.0, 360.0, 5.0, [&](double& b) {
                            if (!Valide()) return true;
                            double X = 0, Y = 0;
                            t.Placer(Ru + t.Lp / 2 * t.q * U * cosD(b), Rv + t.Lp / 2 * U * sinD(b), 3, X, Y);
                            Rec(X, Y, 9, style, 1, com);
                            style = 0;
                            return true;
                        });
                        return true;
                    });
                } else {
                    TracerToroides(e, t, 3, 0.00001, 4, 3, heure);
                }
            }
            return true;
        });
        return true;
    });
}
