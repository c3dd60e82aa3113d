/*
 * Draws the hour-angle study chosen by a code: the eyelet, the square polar dial, the curved-style
 * polar dial, the column and the universal dial of latitudes 30 to 60, each as polylines of
 * records in the point file. Each design sets the Sun's hour angle and declination in the state,
 * calls the shared chain Azimut_et_hauteur, Angles_YGK_Et_GKS and, on a plane,
 * Calculs_xy_Répartition, then writes the point Xk, Yk through a Polyligne that lifts the pen
 * where a status is set. Designs 30, 40 and 50 overwrite the latitude and the plane, which
 * Etudes_Angles_Horaires saves beforehand and restores afterwards.
 */
#include "graphics/etude_angles_horaires.h"

#include <cmath>
#include <string>

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/parties_sexa.h"

namespace {

// Joins the texts with CrLf between them, none before the first: {"a", "b"} gives "a" CrLf "b"; an
// empty list gives an empty string.
std::string Joindre(std::initializer_list<const char*> lignes) {
    std::string t;
    for (const char* l : lignes) t += (t.empty() ? "" : CrLf) + l;
    return t;
}

// A polyline of the study: a point with a status set is skipped and lifts
// the pen; the first point after a lift is written twice, as a pen-up record
// (with the design's pen-up comment) and with style 0.
struct Polyligne {
    // 5 while the pen is up: it starts up, so the first written point of every curve is doubled as
    // a pen-up record.
    int style = 5;
    void Point(Etat& e, bool valide, double x, double y, int couleur, int largeur, const std::string& com,
               const std::string& comLevee) {
        // An invalid point writes nothing but lifts the pen, so the curve breaks there instead of
        // joining across the gap.
        if (!valide) {
            style = 5;
            return;
        }
        if (style == 5) {
            AjoutPointCom(e, x, y, couleur, 5, largeur, comLevee);
            style = 0;
        }
        AjoutPointCom(e, x, y, couleur, 0, largeur, com);
    }
    // The current point Xk, Yk in millimetres (2 decimals), written unless a
    // status is set.
    void PointCourant(Etat& e, int couleur, int largeur, const std::string& com, const std::string& comLevee) {
        // Xk, Yk are in dial units; multiplying by Unite gives the millimetres written.
        const double u = e.dimensions.Unite;
        Point(e, e.point.EtatPoint.empty() && e.point.EtatJour.empty(), Arrondi(e.point.Xk * u, 2),
              Arrondi(e.point.Yk * u, 2), couleur, largeur, com, comLevee);
    }
};

// A point counts as drawable only when neither the point's nor the day's status text is set.
bool PointValide(const Etat& e) { return e.point.EtatPoint.empty() && e.point.EtatJour.empty(); }

// The YCK of the current Sun, 0 taken as 1e-9 (the tangent below divides by it).
double YckNonNul(Etat& e) {
    Angle_YCK(e);
    // An exact zero is replaced so the tangents of Carre never divide by zero; the replaced value
    // also stays in e.astre.YCK.
    if (e.astre.YCK == 0) e.astre.YCK = 0.000000001;
    return e.astre.YCK;
}

// The hour systems of the eyelet: the range of hours and the label.
struct SystemeHoraire {
    // The code the answer is matched against; it also picks the branch of the switch in Oeilleton.
    int code;
    double debut, fin;
    const char* label;
};
// Hour ranges in the system's own hours: for example code 40 runs from hour 0 to 17.
constexpr SystemeHoraire Systemes[] = {
    {10, 3, 21, "Vr L"},          {20, 7, 24, " Ita"}, {30, 7, 24, " Italienne"}, {40, 0, 17, " Baby"},
    {50, 0, 12, "Tempo Romaine.."}, {60, 0, 24, " T. Sidé. "}, {70, 3, 21, " TML"}, {80, 3, 21, " UT "},
};

// Design 10, the eyelet on the current plane: hour curves through the year
// in the chosen hour system, date lines, sub-style, styles and axes.
void Oeilleton(Etat& e) {
    EtatInstant& t = e.instant;
    EtatAstre& s = e.astre;
    const double reponse = DemanderNombreGraphisme(e, QuestionTypeHeureEtude(), TitreTypeHeureEtude, "10",
                                                   {"le code du système d'heures", "10"})
                               .Ou(0);
    // With no match, the message is shown and the first system (code 10) is drawn, since sys keeps
    // pointing at it.
    const SystemeHoraire* sys = &Systemes[0];
    bool trouve = false;
    for (const SystemeHoraire& h : Systemes) {
        if (reponse == h.code) {
            sys = &h;
            trouve = true;
        }
    }
    if (!trouve) e.ui->MsgBox(MessageTypeHeureEtudeInconnu, Boutons::OK, "");
    const double phi = e.lieu.Phi;

    // One curve per hour of the system; the value BouclePour returns is stored back into He, and
    // likewise for Mo, Jo and Lv below.
    t.He = BouclePour<double>(sys->debut, sys->fin, 1, [&](double he) {
        t.He = he;
        Polyligne ligne;
        // The hour's text, the same for every point of the curve, made once;
        // each point leaves the part texts of its conversion (the comment's
        // last one).
        std::string heure;
        PartiesSexa parties;
        bool heureFaite = false;
        auto Heure = [&] {
            if (!heureFaite) {
                heure = SexaHm(e, he);
                parties.Garder(e.noyau);
                heureFaite = true;
            }
            parties.Rendre(e.noyau);
        };
        t.Mo = BouclePour<double>(1, 12, 1, [&](double mo) {
            t.Mo = mo;
            // Days 1, 6, 11, 16, 21 and 26 of each month: six dates a month, stepping by 5.
            t.Jo = BouclePour<double>(1, 26, 5, [&](double jo) {
                t.Jo = jo;
                // The 6th and 11th of October 1582 were never: no point.
                if (!JourDuCalendrier(t.An, mo, jo)) return true;
                JourJulien(e);
                Ephemerides(e);
                // Altitude 0 gives co, the cosine of the hour angle of sunrise; dj = acos(co)/7.5
                // is then the day's length in hours. At declination 0, co = 0, acos = 90 and dj =
                // 12.
                e.noyau.Al = 0;
                double diviseur = cosD(phi) * cosD(s.De);
                // At a pole or a declination of ±90 the divisor would be 0.
                if (diviseur == 0) diviseur = 0.000000001;
                double co = (sinD(e.noyau.Al) - sinD(phi) * sinD(s.De)) / diviseur;
                // Clamped where the Sun never rises or never sets, so acos stays defined: dj
                // becomes 0 or 24.
                if (std::fabs(co) > 1) co = Sgn(co);
                e.noyau.Co = co;
                const double dj = AcosD(co) / 7.5;
                double f = 15;
                int couleur = 9;
                // TP is the system's hour at which the hour angle is 0, and f the degrees per
                // hour. Babylonian with dj = 12: TP = 6, so hour 6 gives aH = 0. Roman: hour 0
                // gives aH = -6·dj·15/12 = -acos(co), the sunrise, and hour 6 gives noon.
                switch (sys->code) {
                    case 10:
                        s.TP = 12;
                        break;
                    case 20:
                        s.TP = 24 - dj / 2;
                        couleur = 2;
                        break;
                    case 30:
                        s.TP = 24 - dj / 2 - 0.5;
                        couleur = 13;
                        break;
                    case 40:
                        s.TP = dj / 2;
                        couleur = 6;
                        break;
                    case 50:
                        s.TP = 6;
                        f = dj * 15 / 12;
                        couleur = 10;
                        break;
                    case 60:
                        // Sidereal time: TP is the right ascension in hours. The colour tells the
                        // Sun's longitudes between 90 and 270 from the others.
                        s.TP = s.Ad / 15;
                        couleur = s.Lv > 90 && s.Lv < 270 ? 0 : 10;
                        break;
                    case 70:
                        s.TP = 12 + s.Eq;
                        couleur = 11;
                        break;
                    default:
                        // Universal time adds the place's longitude in hours to mean local time.
                        s.TP = e.lieu.Lg / 15 + 12 + s.Eq;
                        couleur = 12;
                        break;
                }
                s.aH = (he - s.TP) * f;
                Azimut_et_hauteur(e);
                Angles_YGK_Et_GKS(e);
                Calculs_xy_Répartition(e);
                // Heure() is still called so the part texts are left as a written point would
                // leave them; empty comments and the status make PointCourant lift the pen.
                if (!PointValide(e)) {
                    // Not drawn: no comment, but the part texts of its hour
                    // conversion (the last one the comment makes) are left.
                    Heure();
                    ligne.PointCourant(e, couleur, he == 12 ? 2 : 1, {}, {});
                    return true;
                }
                Heure();
                std::string com = e.graphismes.LibelleLigne;
                com += heure;
                com += sys->label;
                com += "  Az :";
                com += SexaDm(s.Az);
                com += "   h :";
                com += SexaDm(s.ha);
                com += "   De :";
                com += SexaDm(s.De);
                com += "   aH  :";
                com += SexaDm(s.aH);
                // The noon curve is drawn with width 2, the other hours with width 1.
                ligne.PointCourant(e, couleur, he == 12 ? 2 : 1, com, com);
                return true;
            });
            return true;
        });
        return true;
    });

    // Date lines at ecliptic longitudes -90, -60, …, 90, with the declination derived from the
    // obliquity Epsi; the longitudes -90, 0 and 90 take colour 12.
    s.Lv = BouclePour<double>(-90, 90, 30, [&](double lv) {
        s.Lv = lv;
        s.De = AsinD(sinD(lv) * sinD(s.Epsi));
        const int couleur = Mod(lv, 90) == 0 ? 12 : 2;
        Polyligne ligne;
        // Quarter-hour steps across the whole day; the hours where no point is drawable just break
        // the line.
        t.He = BouclePour<double>(0, 24, 0.25, [&](double he) {
            t.He = he;
            s.aH = (he - 12) * 15;
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            Calculs_xy_Répartition(e);
            if (!PointValide(e)) {
                ligne.PointCourant(e, couleur, 1, {}, {});
                return true;
            }
            auto a3 = [](double v) { return ArrondiTexteFichierXY(v, 3); };
            const std::string com = "  aH = " + a3(s.aH) + "  De = " + a3(s.De) + " Ha = " + a3(s.ha) +
                                    "  Az = " + a3(s.Az) + "  GKS = " + a3(s.GKS) + "  Ygk= " + a3(s.Ygk);
            ligne.PointCourant(e, couleur, 1, com, com);
            return true;
        });
        return true;
    });

    const double u = e.dimensions.Unite;
    const double cx = e.plan.Xc * u, cy = e.plan.Yc * u;
    s.ha = 6;
    // Sub-style: from C through the origin to the opposite point -C, after one pen-up record at C.
    AjoutPointCom(e, cx, cy, 12, 5, 1, " Sous-stylaire");
    AjoutPointCom(e, cx, cy, 12, 0, 1, " Sous-stylaire-Segment CG prolongé  ");
    AjoutPointCom(e, -cx, -cy, 12, 0, 1, " Sous-stylaire");

    // The direction of the right style, turned 90 degrees from Ro towards zero; it is one unit
    // long.
    const double a = e.plan.Ro - 90 * Sgn(e.plan.Ro);
    const double sx = -sinD(a) * u, sy = cosD(a) * u;
    AjoutPointCom(e, 0, 0, 12, 5, 1, " Style droit");
    s.ha = 5;
    // The triangle origin, S, C is written twice over in width 4.
    for (int k = 0; k < 2; ++k) {
        AjoutPointCom(e, 0, 0, 12, 0, 4, " Style droit; Segment GS ");
        AjoutPointCom(e, sx, sy, 12, 0, 4, " Style droit");
        AjoutPointCom(e, cx, cy, 12, 0, 4, " Style polaire SC ");
    }

    const std::string axes = " Abscisse xx ";
    // Axes of ±10 units: a pen-up record, then each far end written twice with style 2.
    AjoutPointCom(e, -10 * u, 0, 0, 5, 1, axes);
    AjoutPointCom(e, 10 * u, 0, 0, 2, 1, axes);
    AjoutPointCom(e, 10 * u, 0, 0, 2, 1, axes);
    AjoutPointCom(e, 0, -10 * u, 0, 5, 1, axes);
    AjoutPointCom(e, 0, 10 * u, 0, 2, 1, axes);
    AjoutPointCom(e, 0, 10 * u, 0, 2, 1, axes);
}

// Design 20, the square polar dial: one stroke from the centre a hour.
void Carre(Etat& e) {
    EtatAstre& s = e.astre;
    const double u = e.dimensions.Unite;
    e.instant.He = BouclePour<double>(3, 21, 1, [&](double he) {
        e.instant.He = he;
        s.aH = (he - 12) * 15;
        // Tries declinations -24, 0 and 24 and stops at the first drawable point; if none is
        // drawable, the point status decides whether the hour is skipped.
        BouclePour<double>(-24, 48, 24, [&](double de) {
            s.De = de;
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            return !PointValide(e);
        });
        if (!e.point.EtatPoint.empty()) return true;
        const double yck = YckNonNul(e);
        double& xk = e.point.Xk;
        double& yk = e.point.Yk;
        // Puts the hour line's direction onto the square's border, half a unit wide and one unit
        // deep. For yck = 45: yk = -0.5, then xk = tan 45 · 1 = 1, clamped to 0.5, which is the
        // corner (0.5, -0.5).
        yk = -0.5 / tanD(std::fabs(yck));
        if (std::fabs(yk) > 1) yk = Sgn(yk);
        xk = tanD(yck) * Sgn(-yk);
        if (std::fabs(xk) > 0.5) xk = 0.5 * Sgn(xk);
        xk += e.plan.Xc;
        yk += e.plan.Yc;
        if (!PointValide(e)) return true;
        const std::string com = SexaHms(e, he);
        const double cx = e.plan.Xc * u, cy = e.plan.Yc * u;
        // Each hour is a separate stroke: a pen-up record at the centre, the centre again, then
        // the border point.
        AjoutPointCom(e, cx, cy, 9, 5, 1, com);
        AjoutPointCom(e, cx, cy, 9, 0, 1, com);
        AjoutPointCom(e, Arrondi(xk * u, 2), Arrondi(yk * u, 2), 9, 0, 1, com);
        return true;
    });
}

// Designs 30 and 40 draw for latitude 48 on a plane of their own, dated in
// 2012 at the spring equinox.
void PlanDeLEtude(Etat& e, double z) {
    // Sets Dg, Phi, Z and An, then recomputes the plane's coordinates; Lv = 0 dates the drawing at
    // the spring equinox through DatLV.
    e.plan.Dg = 0;
    e.lieu.Phi = 48;
    e.plan.Z = z;
    Coordonnées_CHE(e);
    e.astre.Lv = 0;
    e.instant.An = 2012;
    DatLV(e, 0);
}

// Design 30, the curved-style polar dial.
void Rupel(Etat& e) {
    EtatAstre& s = e.astre;
    PlanDeLEtude(e, 48);
    // Xk depends only on the hour angle and Yk on both angles; Xk is tan·|cos| and Yk is divided
    // by cos(ah), so the hour angles of ±90 reach the limits of the trigonometry.
    auto point = [&](double ah, double de) {
        e.point.Xk = tanD(ah) * std::fabs(cosD(ah));
        e.point.Yk = -tanD(de) * std::fabs(cosD(ah)) / cosD(ah) + sinD(std::fabs(ah));
    };
    s.aH = BouclePour<double>(-90, 90, 15, [&](double ah) {
        s.aH = ah;
        Polyligne ligne;
        const std::string levee = SexaHm(e, ah / 15 + 12);
        // Hour lines from declination -24 to 24 in steps of 4; each point is passed as valid, so a
        // line has no breaks.
        s.De = BouclePour<double>(-24, 24, 4, [&](double de) {
            s.De = de;
            point(ah, de);
            ligne.Point(e, true, Arrondi(e.point.Xk * e.dimensions.Unite, 2),
                        Arrondi(e.point.Yk * e.dimensions.Unite, 2), 0, 1, SexaDm(e, de), levee);
            return true;
        });
        return true;
    });
    s.Lv = BouclePour<double>(-90, 90, 30, [&](double lv) {
        DatLV(e, lv);
        s.De = AsinD(sinD(lv) * sinD(s.Epsi));
        Polyligne ligne;
        const std::string levee = SexaDm(e, lv) + e.instant.Dat;
        s.aH = BouclePour<double>(-90, 90, 15, [&](double ah) {
            s.aH = ah;
            // Statuses are cleared before each point so that every date-line point is written.
            e.point.EtatJour.clear();
            e.point.EtatPoint.clear();
            s.ha = 4;
            point(ah, s.De);
            ligne.PointCourant(e, 0, 1, SexaHm(e, ah / 15 + 12), levee);
            return true;
        });
        return true;
    });
}

// Design 40, the column (a vertical cylinder).
void Colonne(Etat& e) {
    EtatAstre& s = e.astre;
    PlanDeLEtude(e, 90);
    const double phi = e.lieu.Phi, sgnPhi = Hemisphere(phi);
    const std::string levee = SexaDm(e, s.Lv) + e.instant.Dat;
    // One line per hour from 3 to 21, with t running from 0 to 180 degrees around the cylinder.
    e.instant.He = BouclePour<double>(3, 21, 1, [&](double he) {
        e.instant.He = he;
        const double ah = (he - 12) * 15;
        s.aH = ah;
        Polyligne ligne;
        const std::string com = SexaHm(e, ah / 15 + 12);
        BouclePour<double>(0, 180, 1, [&](double t) {
            const double a = std::fabs(AcosD(cosD(phi) * sinD(ah)));
            double b = -Atan2D(sinD(std::fabs(phi)) * sinD(ah), cosD(ah));
            if (b <= -180) b += 360;
            // Sgn(ah) sends morning hours one way round the column and afternoon hours the other.
            const double u = t * Sgn(ah);
            double& xk = e.point.Xk;
            double& yk = e.point.Yk;
            xk = u * Pi / 180;
            yk = tanD(a) * sinD(b - u) * sgnPhi + tanD(phi);
            int largeur = 1;
            bool fin = false;
            // The noon line is drawn from the Sun's altitude instead: t is used as the
            // declination, capped at 24, where the loop stops; it runs down the column from the
            // origin with width 3.
            if (ArrondiPair(ah) == 0) {
                double de = t;
                if (de >= 24) {
                    de = 24;
                    fin = true;
                }
                s.De = de;
                Azimut_et_hauteur(e);
                xk = 0;
                yk = t == 0 ? 0 : -2 * tanD(s.ha) * sgnPhi;
                largeur = 3;
            }
            // Mirrors the drawing for the southern hemisphere through the sign Hemisphere gives
            // for the latitude.
            xk *= sgnPhi;
            yk *= sgnPhi;
            e.point.EtatPoint.clear();
            e.point.EtatJour.clear();
            // Points above 2.01·tan(phi) are marked "N.E." and lift the pen: at latitude 48, tan
            // 48 ≈ 1.111 puts the limit near 2.23.
            if (yk > 2.01 * tanD(phi)) e.point.EtatPoint = "N.E.";
            ligne.PointCourant(e, 4, largeur, com, levee);
            return !fin;
        });
        return true;
    });
}

// Design 50, the universal dial for latitudes 30 to 60: hour lines across
// the latitudes, each latitude on its circle.
void Ozanam(Etat& e) {
    EtatAstre& s = e.astre;
    e.plan.Z = 90;
    e.plan.Dg = 0;
    // Unit 50 makes the radii below 15 mm at latitude 30 and 50 mm at latitude 60.
    e.dimensions.Unite = 50;
    // The point of hour `he` at latitude `l`, written on `ligne`.
    auto point = [&](Polyligne& ligne, double he, double l, int couleur, int largeur) {
        e.lieu.Phi = l;
        Coordonnées_CHE(e);
        s.TP = 12;
        s.aH = (he - 12) * 15;
        // Tries declinations -24, 0 and 24 until a point is drawable; a Sun below the horizon sets
        // the day status so it counts as not drawable. If none is drawable, the last status stays
        // and the pen lifts.
        BouclePour<double>(-24, 24, 24, [&](double de) {
            s.De = de;
            Azimut_et_hauteur(e);
            if (s.ha < 0) e.point.EtatJour = "qq";
            Angles_YGK_Et_GKS(e);
            return !PointValide(e);
        });
        const double yck = YckNonNul(e);
        // Each latitude has its own circle: r = 0.3 at 30, 0.65 at 45 and 1 at 60.
        const double r = 0.3 + 0.7 * (l - 30) / 30;
        e.point.Xk = sinD(yck) * r;
        e.point.Yk = -cosD(yck) * r;
        const std::string com = " H. vr . : " + SexaHm(e, he) + Tab + " Latitude : " + SexaDm(e, e.lieu.Phi) +
                                " YCK : " + SexaDm(e, yck) + " Rayon " + ArrondiTexteFichierXY(r, 2);
        ligne.PointCourant(e, couleur, largeur, com, com);
    };
    e.instant.He = BouclePour<double>(3, 21, 1, [&](double he) {
        e.instant.He = he;
        Polyligne ligne;
        BouclePour<double>(30, 60, 1, [&](double l) {
            point(ligne, he, l, 9, he == 12 ? 2 : 1);
            return true;
        });
        return true;
    });
    // Latitude circles every 5 degrees: 45 in colour 12, 45 and the multiples of 10 in width 2.
    BouclePour<double>(30, 60, 5, [&](double l) {
        Polyligne ligne;
        const int couleur = l == 45 ? 12 : 4;
        const int largeur = l == 45 || Mod(l, 10) == 0 ? 2 : 1;
        e.instant.He = BouclePour<double>(3, 21, 0.25, [&](double he) {
            e.instant.He = he;
            point(ligne, he, l, couleur, largeur);
            return true;
        });
        return true;
    });
}

}  // namespace

std::string QuestionTypeCadranEtude() {
    // The menu of the study's designs; codes 60, 70 and 80 are shown with "?" and draw nothing.
    return Joindre({"10 Oeilleton  ", "  20 Carré   ", " 30 Rupel, ", "  40 Colonne    ", "  50 Ozanam,   ", " 60 ?  ",
                    " 70 ? .,   ", "  80   ?  "});
}

std::string QuestionTypeHeureEtude() {
    return Joindre({"10 Vr  L,  ", "  20 Ita,    ", " 30 Italienne, ", "  40 Baby,    ", "  50 Tempo Romaine,   ",
                    " 60 T. Sidéral  ", " 70 T. Moy. L .,   ", "  80   UT "});
}

void Etudes_Angles_Horaires(Etat& e) {
    // A missing answer falls back to 0, which matches no design, so nothing is drawn.
    const double dessin = DemanderNombreGraphisme(e, QuestionTypeCadranEtude(), TitreTypeCadranEtude, "10",
                                                  {"le code du type de cadran", "10"})
                              .Ou(0);
    if (dessin == 10) return Oeilleton(e);
    if (dessin == 20) return Carre(e);
    // Designs 10 and 20 use the current plane as it stands; only 30, 40 and 50 change it and need
    // the restore below.
    if (dessin != 30 && dessin != 40 && dessin != 50) return;
    const double phi = e.lieu.Phi, dg = e.plan.Dg, z = e.plan.Z;
    if (dessin == 30) Rupel(e);
    else if (dessin == 40) Colonne(e);
    else Ozanam(e);
    // Puts back the latitude, the Dg and Z of the plane, then recomputes the plane's coordinates
    // from them; the year, Lv and Unite the designs set are left as they are.
    e.lieu.Phi = phi;
    e.plan.Dg = dg;
    e.plan.Z = z;
    Coordonnées_CHE(e);
}
