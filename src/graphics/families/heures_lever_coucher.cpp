// Hour lines whose hours depend on the length of the day: true time between
// the day-length limits, Italian and Babylonian hours, temporary hours, the
// astrolabe's unequal hours and the Nuremberg hours. A line is drawn by the
// day length d: the declination of the days that long gives the point.
#include <cmath>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/families/graphismes_fami2.h"
#include "graphics/families/style_ponctuel_cas.h"

namespace {

// Day length in hours (Sun's centre on the horizon, no refraction) of the
// declination `De` at the place.
double DureeDuJour(Etat& e, double De) {
    e.noyau.Al = 0;
    e.astre.De = De;
    ArcSemiDiurne(e);
    return e.astre.aH / 7.5;
}

// Declination of the days that last d hours.
double DeclinaisonDeLaDuree(const Etat& e, double d) {
    return atnD(-cosD(d / 2 * 15) / tanD(e.lieu.Phi));
}

// A formula of these lines that would divide by zero: the message, and
// nothing more is drawn.
void Refuser(Etat& e, const std::string& message) {
    MsgBoxChronometree(e, message, Boutons::OK | Boutons::Exclamation, "");
}

// What each hour system of graphism 5260 draws with.
struct SystemeHoraire {
    int couleur;
    double heureLarge;  // the line drawn twice as thick
    const char* libelle;
    int couche;         // layer of the numerals
};

SystemeHoraire SystemeDeLIndication(int indication) {
    switch (indication) {
        case 3110: return {6, 0, "Italique", 1};
        case 3160: return {5, 0, "Babylonique", 2};
        case 3180: return {4, 12, " Heure temporaire romaine", 4};
        case 3185: return {4, 12, " Heure inégales  sur astrolabe", 4};
        default: return {9, 0, "Heure Vraie Solaire Locale", 0};  // 3100
    }
}

}  // namespace

void Heures_Duree_Du_Jour(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const int indication = e.cadran.Numéro_Indication;
    const int type = e.cadran.Typca;
    const bool astrolabe = e.cadran.Fami == 5;
    const double phi = e.lieu.Phi, sgn = Hemisphere(phi);
    if (phi == 0) return Refuser(e, MessageLatitudeNulleHeuresJour);

    // Whole-hour day lengths just beyond the solstices.
    double dmin = Int(DureeDuJour(e, -s.Epsi * sgn));
    dmin = std::min(std::max(dmin, 0.0), 10.0);
    double dmax = std::ceil(DureeDuJour(e, s.Epsi * sgn));
    dmax = std::max(std::min(dmax, 24.0), 14.0);

    // The dialogue time is booked whether or not the limit is asked.
    ChronometreQuestions chrono(e);
    if (g.LimiteDeclinaisons == 0) {
        const std::string defaut = indication == 3180 ? "2" : indication == 3185 ? "3" : "1";
        const std::string prompt = " A quelle déclinaisons voulez vous limiter ces lignes : " + CrLf +
                                   " 1 Normale, durées de jours ayant un nombre entier " + CrLf + Tab +
                                   " d'heures immédiatement après les solstices." + CrLf +
                                   " 2 Les solstices de l'époque. " + CrLf + " 3 Les lunistices. ";
        const double r =
            ArrondiPair(DemanderNombreGraphisme(e, prompt, "Limite", defaut, {"le numéro de la limite (1, 2 ou 3)", "1"})
                            .Ou(0));
        g.LimiteDeclinaisons = r >= 1 && r <= 3 ? static_cast<int>(r) : 1;
    }
    chrono.Compter();
    if (g.LimiteDeclinaisons > 1) {
        const double limite = g.LimiteDeclinaisons == 2 ? s.Epsi : s.Epsi + Decimaliser(5, 18, 0);
        dmax = DureeDuJour(e, limite * sgn);
        dmin = DureeDuJour(e, -limite * sgn);
    }

    const double n = 4 * ArrondiPair(dmax - dmin);
    if (n == 0) return Refuser(e, MessageDureesJourTropProches);
    double pas = (dmax - 1e-10 - dmin) / n;
    if (type != 700 && type != 710) pas /= 3;

    const double derniere = indication == 3180 || indication == 3185 ? 12 : 23;
    const SystemeHoraire sys = SystemeDeLIndication(indication);
    const double L = indication == 3100   ? ArrondiPair(dmax - 1)
                     : indication == 3110 ? 13
                     : indication == 3160 ? 12
                                          : ArrondiPair(dmin + 1);
    long c = 0;
    LigneOmbre l;
    PourVariable(e.instant.He, 0, derniere, 1, [&] {
        const double He = e.instant.He;
        l.Lever();
        BouclePour(dmin, dmax, pas, [&](double& d) {
            d = Arrondi(d, 4);
            s.De = d == 24 ? s.Epsi * sgn : d == 0 ? -s.Epsi * sgn : DeclinaisonDeLaDuree(e, d);
            ++c;
            const Transit t = TransitDuSysteme(e, indication, d);
            s.TP = t.TP;
            l.couleur = c % 2 == 0 ? 11 : sys.couleur;
            l.largeur = He == sys.heureLarge ? 2 : 1;
            g.TypeHeureChiffres = sys.couche;
            g.LibelleLigne = Tab + sys.libelle + " ";
            s.aH = (He - s.TP) * t.f;
            s.aH -= 360 * Int(s.aH / 360);
            if (s.aH > 180) s.aH -= 360;

            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            const bool centre = d == Int(d) && std::fabs(e.plan.Psi) > 1 && type == 700;
            if (centre) Angle_YCK(e);
            Calculs_xy_Répartition(e);
            if (indication == 3185) {
                // The point opposite through the centre, never drawn as night.
                e.point.Xk = -e.point.Xk;
                e.point.Yk = -e.point.Yk;
                s.ha = 1;
            }
            if (!PointValide(e)) {
                l.Lever();
                return true;
            }
            PointMm p = EnMillimetres(e);
            if (astrolabe) {
                g.TexteCom = s.ha < -0.1 ? Tab + "Nuit" + SexaHm(e, He) + sys.libelle
                                         : Tab + SexaHm(e, He) + sys.libelle + " Tp" + SexaHm(e, s.TP) + " Dj" +
                                               SexaHm(e, d) + ValeursAstrolabe(e) + "  Rayon = " +
                                               V3(e.point.Rayon_Point * e.dimensions.Unite);
            } else {
                g.TexteCom = g.LibelleLigne + " H.: " + SexaHm(e, He) + "  D.j.:" + SexaHms(e, d) + " De. : " +
                             SexaDm(e, s.De) + "  aH  :" + SexaDm(e, s.aH);
                if (centre) {
                    g.TexteCom += "     YCK = " + SexaDm(e, s.YCK) + "   (" + ArrondiTexteFichierXY(s.YCK, 2) + "°)" +
                                  "  CK = " + ArrondiTexteFichierXY(s.DistCK * e.dimensions.Unite, 1) + "mm";
                }
            }
            EcrirePointCalcule(e, l, p, g.TexteCom);
            if (d == dmin) {
                std::string debut = Tab + " Extrémité de la ligne - début - ";
                EcrirePointMm(e, l, p.x, p.y, debut);
            }
            if (Int(d) == L) {
                // The temporary hours' numeral stands 0.4 of their hour later.
                if (indication == 3180 || indication == 3185) {
                    s.aH = (He - 5.6) * t.f;
                    Azimut_et_hauteur(e);
                    Angles_YGK_Et_GKS(e);
                    Calculs_xy_Répartition(e);
                    p = EnMillimetres(e);
                    if (indication == 3185) {
                        p.x = Arrondi(-e.dimensions.Unite * e.point.Xk, 2);
                        p.y = Arrondi(-e.dimensions.Unite * e.point.Yk, 2);
                    }
                }
                StockerChiffreHoraire(e, He, p.x * 1.01 - 1, p.y * 1.01);
            }
            return true;
        });
        l.Lever();
        return true;
    });
}

void Heures_Nuremberg(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double phi = e.lieu.Phi, sgn = Hemisphere(phi);
    if (phi == 0) return Refuser(e, MessageLatitudeNulleHeuresJour);
    const double dmin = Arrondi(DureeDuJour(e, -23.4 * sgn), 3);
    const double dmax = Arrondi(DureeDuJour(e, 23.4 * sgn), 3);
    const double derniere = Int(s.aH / 7.5 + 5);
    // Half the day in whole hours is 0 on a day shorter than half an hour.
    if (Int(dmin + 0.5) == 0) return Refuser(e, MessageJourTropCourtNuremberg);

    double p = 0;  // the previous point's half day in whole hours
    LigneOmbre l;
    PourVariable(e.instant.He, 0, derniere, 1, [&] {
        const double He = e.instant.He;
        l.Lever();
        BouclePour(dmin, dmax, 0.0625, [&](double& d) {
            s.De = DeclinaisonDeLaDuree(e, d);
            s.TP = TransitDuSysteme(e, 3190, d).TP;
            if (p == 0) p = s.TP;
            l.couleur = 6;
            l.largeur = 3;
            // The segment where the count of day hours changes: thin and dotted.
            if (p != s.TP && l.style != 5) {
                l.style = 2;
                l.largeur = 1;
            }
            p = s.TP;
            e.noyau.Al = 0;
            ArcSemiDiurne(e);
            const double f = s.aH / s.TP;
            g.TypeHeureChiffres = 4;
            g.LibelleLigne = "Heure temporaire de Nuremberg" + std::string(" ");
            s.aH = (He - s.TP) * f;
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            Calculs_xy_Répartition(e);
            const std::string heure = SexaHm(e, He);
            g.TexteCom = g.LibelleLigne;
            g.TexteCom += "H.: ";
            g.TexteCom += heure;
            if (!EcrirePointOmbre(e, l, g.TexteCom)) return true;
            if (Int(d) == 11) {
                const PointMm q = EnMillimetres(e);
                StockerChiffreHoraire(e, He, q.x + 2, q.y * 1.05 + 1);
            }
            return true;
        });
        return true;
    });
}
