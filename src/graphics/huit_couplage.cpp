// Two drawings added to the radial polar-style dial: the figure-eight of
// local mean noon, cast by a nodus at the top of the straight style, and a
// polar diagram of the Sun that, set beside the dial, agrees with it only
// when the pair is well oriented (a compass dial).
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
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/prisme_universel_huit.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami1_cas.h"
#include "graphics/styles_polaires.h"
#include "platform/dialogues.h"

using namespace fami1;

namespace {

// The foot of the straight style, mm, and its length, unit segments.
struct PiedDuStyle {
    double l, fx, fy;
};
PiedDuStyle Pied(const Etat& e) {
    const double U = e.dimensions.Unite, Ro = e.plan.Ro;
    const double l = LongueurSousStylaire(Ro);
    return {l, Arrondi(l * sinD(Ro + 180) * U, 2), Arrondi(-l * cosD(Ro + 180) * U, 2)};
}

// The Sun of De and aH on the dial's plane: Ygk and GKS with the statuses.
void SoleilSurLePlan(Etat& e) {
    Azimut_et_hauteur(e);
    Angles_YGK_Et_GKS(e);
}

// The shadow of the nodus, hN mm above the foot: false when it is not to be
// drawn (plane not lit, deep night, or a Sun grazing the plane, whose shadow
// falls beyond the range every shadow point of the dial keeps).
bool OmbreDuNodus(Etat& e, const PiedDuStyle& pied, double hN, PointMm& p) {
    SoleilSurLePlan(e);
    const double f = 1 / tanD(e.astre.GKS);
    e.point.Xk = sinD(e.astre.Ygk) * f;
    e.point.Yk = -cosD(e.astre.Ygk) * f;
    p = {Arrondi(e.point.Xk * hN, 2) + pied.fx, Arrondi(e.point.Yk * hN, 2) + pied.fy};
    const double limite = LimitePointXY * e.dimensions.Unite;
    return PointValide(e) && std::fabs(p.x) <= limite && std::fabs(p.y) <= limite;
}

// The point of the polar diagram: the Sun's distance from the plane's normal
// as the radius, its azimuth on the plane as the direction.
bool PointDuDiagramme(Etat& e, const PiedDuStyle& pied, PointMm& p) {
    SoleilSurLePlan(e);
    const double r = (90 - e.astre.GKS) / 90, U = e.dimensions.Unite;
    e.point.Xk = r * sinD(e.astre.Ygk);
    e.point.Yk = -r * cosD(e.astre.Ygk);
    p = {Arrondi(e.point.Xk * pied.l * U, 2) + pied.fx, Arrondi(e.point.Yk * pied.l * U, 2) + pied.fy};
    return PointValide(e);
}

// The date line of longitude lv: its declination, its label with the two
// dates of that declination, and its colour (red at the solstices and
// equinoxes).
int DateDeLaLigne(Etat& e, double lv) {
    EtatAstre& s = e.astre;
    s.Lv = lv;
    s.De = AsinD(sinD(lv) * sinD(s.Epsi));
    DeuxDatesDelaDe(e);
    s.Lv = lv;
    s.De = AsinD(sinD(lv) * sinD(s.Epsi));
    double signe = lv;
    e.graphismes.LibelleLigne = Signe_Zodiaque(e, signe) + SexaDms(e, s.De) + e.noyau.DeuxDates;
    const bool rouge = lv == -90 || lv == 0 || lv == 90 || lv == 180 || lv == 270;
    return rouge ? 12 : 10;
}

// A valid point of a line: a pen-up record and a line record at the same
// place when it opens the line, else a line record.
void PointDeLigne(Etat& e, bool& ouvre, PointMm p, int couleur, int largeur, const std::string& commentaire) {
    if (ouvre) Ecrire(e, p, couleur, 5, largeur, commentaire);
    Ecrire(e, p, couleur, 0, largeur, commentaire);
    ouvre = false;
}

}  // namespace

void Huit_TM_Local(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& t = e.instant;
    EtatGraphismes& g = e.graphismes;
    const PiedDuStyle pied = Pied(e);
    const double hN = Arrondi(std::fabs(tanD(e.plan.Psi)) * pied.l * e.dimensions.Unite, 3);
    PointMm p;
    BouclePour<double>(12, 12, 1, [&](double H) {
        // Short arcs of the date lines about true noon.
        BouclePour<double>(90, 270, 30, [&](double lv) {
            const int couleur = DateDeLaLigne(e, lv);
            bool ouvre = true;
            t.He = BouclePour<double>(H - 0.3, H + 0.3, 0.05, [&](double he) {
                t.He = he;
                s.TP = 12;
                s.aH = (he - 12) * 15;
                if (!OmbreDuNodus(e, pied, hN, p)) {
                    ouvre = true;
                    return true;
                }
                PointDeLigne(e, ouvre, p, couleur, 1, g.LibelleLigne);
                return true;
            });
            return true;
        });
        // One point a day at local mean noon.
        bool ouvre = true;
        t.Mo = BouclePour<double>(1, 12, 1, [&](double mo) {
            t.Mo = mo;
            NomDuMois(e, mo);
            t.Jo = BouclePour<double>(1, t.NbJoursMois, 1, [&](double jo) {
                t.Jo = jo;
                // A day the year lacks (5 to 14 October 1582) has no point.
                if (!JourDuCalendrier(t.An, mo, jo)) return true;
                t.He = 12;
                JourJulien(e);
                Ephemerides(e);
                if (e.cadran.Numéro_Indication == 3280) {
                    s.TP = 12 + s.Eq;
                    g.LibelleLigne = "Huit TM local  : ";
                } else {
                    // Shown once per run; its time counts with the questions'.
                    ChronometreQuestions chrono(e);
                    MessageUneFoisParPassage(e, MessageErreurIndicationHuit, Boutons::OK, "");
                    chrono.Compter();
                }
                s.aH = (H - s.TP) * 15;
                if (!OmbreDuNodus(e, pied, hN, p)) {
                    ouvre = true;
                    return true;
                }
                int couleur = static_cast<long>(mo) % 2 == 1 ? 12 : 10;
                if (mo == 2) couleur = 9;
                int largeur = 1;
                if (jo == 1 || jo == 11 || jo == 21) {
                    couleur = 15;
                    largeur = 3;
                }
                const std::string c = g.LibelleLigne + SexaHm(e, H) + " " + t.DateAlignee + Tab +
                                      " De :" + SexaDms(e, s.De) + "        Eq =" + SexaMnS(e, s.Eq) + "  " +
                                      " Lv = " + ArrondiTexteFichierXY(s.Lv, 2) + "°  ";
                Ecrire(e, p, couleur, ouvre ? 5 : 0, largeur, c);
                ouvre = false;
                if (s.De > 23.3) {
                    g.TypeHeureChiffres = 0;
                    StockerChiffreHoraire(e, H, 1.1 * p.x - 2, 1.05 * p.y);
                }
                return true;
            });
            return true;
        });
        // The zodiac signs beside the curve, 20 minutes of time off mean noon.
        BouclePour<int>(0, 11, 1, [&](int k) {
            const double lv = 30 * k + 5;
            DatLV(e, lv);
            s.De = AsinD(sinD(lv) * sinD(s.Epsi));
            s.aH = (H - 12) * 15 - 5 * Sgn(s.Eq) - 15 * s.Eq;
            OmbreDuNodus(e, pied, hN, p);
            g.JeuSignesZodiaque = 0;
            StockerSigneZodiaque(e, k + 1, 0, 1.1 * p.x, p.y);
            return true;
        });
        return true;
    });
}

void Couplage_Deux_Cadrans(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& t = e.instant;
    EtatGraphismes& g = e.graphismes;
    const PiedDuStyle pied = Pied(e);
    PointMm p;
    // Date lines, alternating colour every quarter hour.
    s.Lv = BouclePour<double>(90, 270, 30, [&](double lv) {
        const int couleurLigne = DateDeLaLigne(e, lv);
        int c = 0;
        bool ouvre = true;
        t.He = BouclePour<double>(4, 20, 0.25, [&](double he) {
            t.He = he;
            s.TP = 12;
            s.aH = (he - 12) * 15;
            const bool valide = PointDuDiagramme(e, pied, p);
            int couleur = couleurLigne, largeur = 2;
            if (c == 1) {
                couleur = 15;
                largeur = 1;
            }
            c += 1;
            if (c == 2) c = 0;
            if (!valide) {
                ouvre = true;
                return true;
            }
            PointDeLigne(e, ouvre, p, couleur, largeur, g.LibelleLigne);
            return true;
        });
        return true;
    });
    // The zodiac signs, stored whatever the point's status.
    BouclePour<int>(0, 11, 1, [&](int k) {
        g.JeuSignesZodiaque = 0;
        s.Lv = 30 * k + 10;
        s.aH = AsinD(cosD(s.Lv) * sinD(s.Epsi)) + e.plan.Sigma;
        s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
        PointDuDiagramme(e, pied, p);
        StockerSigneZodiaque(e, k + 1, 0, p.x, 1.01 * p.y);
        return true;
    });
    // Hour lines across the declinations, their numerals at the southern end.
    t.He = BouclePour<double>(4, 20, 1, [&](double he) {
        t.He = he;
        bool ouvre = true;
        s.De = BouclePour<double>(24, -24, -1, [&](double de) {
            s.De = de;
            s.aH = (he - s.TP) * 15;
            if (!PointDuDiagramme(e, pied, p)) {
                ouvre = true;
                return true;
            }
            Ecrire(e, p, 12, ouvre ? 5 : 0, 1, g.LibelleLigne + SexaHm(e, he) + " - De :" + SexaDm(e, de));
            ouvre = false;
            g.TypeHeureChiffres = 1;
            StockerChiffreHoraire(e, he, 1.02 * p.x, 1.1 * p.y);
            return true;
        });
        return true;
    });
}
