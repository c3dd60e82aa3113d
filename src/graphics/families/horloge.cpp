// The clock face of type 2400: a twelve-hour dial with a disc inside, on
// which the distance from the centre is the date (by solar longitude, from
// 0.2 at the December solstice to 0.98 at the next) and the direction the
// time read by the hour hand. Its curves give sunrise, sunset, the starts
// of the Islamic prayers and true noon for every date.
#include <cmath>
#include <functional>

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_parties.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/trigo.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/graphes_annee.h"
#include "graphics/families/hauteurs_priere.h"
#include "graphics/lignes_dates.h"

namespace graphes {

namespace {

// The point at radius r (unit segments) in the direction t degrees
// clockwise from twelve o'clock, in millimetres.
struct PointMm {
    double x, y;
};
PointMm SurCadran(const Etat& e, double r, double t) {
    const double U = e.dimensions.Unite;
    return {Arrondi(r * sinD(t) * U, 2), Arrondi(r * cosD(t) * U, 2)};
}

// The radius of the date of solar longitude Lv (-90 to 270).
double RayonDate(double Lv) { return 0.2 + 0.78 * (Lv + 90) / 360; }

double AnneeDuTexte(const Etat& e) { return e.graphismes.AnneeDesCourbes.value_or(DateDeLEpoque(e).An); }

// A circle at radius r, from a1 to a2 degrees by `pas`, as one line.
void Cercle(Etat& e, double r, double a1, double a2, double pas, int couleur, int largeur, const std::string& com) {
    int style = 5;
    BouclePour(a1, a2, pas, [&](double& a) {
        const PointMm p = SurCadran(e, r, a);
        AjoutPointFixe(e, p.x, p.y, couleur, style, largeur, com);
        style = 0;
        return true;
    });
}

void ContourDisque(Etat& e) { Cercle(e, 1, 1, 362, 1, 8, 1, " Contour  du disque ajouté "); }

// A radial tick: pen up at its inner end, drawn there and to its outer end.
void Trait(Etat& e, double t, double r1, double r2, int couleur, int largeur, const std::string& com) {
    const PointMm a = SurCadran(e, r1, t), b = SurCadran(e, r2, t);
    AjoutPointFixe(e, a.x, a.y, couleur, 5, largeur, com);
    AjoutPointFixe(e, a.x, a.y, couleur, 0, largeur, com);
    AjoutPointFixe(e, b.x, b.y, couleur, 0, largeur, com);
}

// The year loop of the curves: for the solar longitude from -89 to 270 by
// 0.9 degrees (5 with the light drawing), the Sun on its date of the year
// `annee` (at noon UT of the marked days, except with the light drawing),
// and the radius of that date. Lv holds the loop's longitude in the body.
void BoucleDisque(Etat& e, double annee, const std::function<void(double r)>& corps) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    const bool leger = e.cadran.lignes.Allege != 0;
    BouclePour(-89.0, 270.0, leger ? 5.0 : 0.9, [&](double& lambda) {
        i.An = annee;
        s.Lv = lambda;
        DatLV(e, lambda);
        NomDuMois(e, i.MoInv);
        if (!leger) Soleil_Jour_Repere(e);
        const double Lv = s.Lv > 270 ? s.Lv - 360 : s.Lv;
        s.Lv = lambda;
        corps(RayonDate(Lv));
        return true;
    });
}

bool JourMarque(const Etat& e) {
    const double j = e.instant.JoInv;
    return j == 1 || j == 11 || j == 21;
}

}  // namespace

// 5190: minute ticks, hour numerals and the clock's outer contour, and the
// contour of the disc.
void CadranHorloge(Etat& e) {
    BouclePour(1.0, 60.0, 1.0, [&](double& m) {
        Trait(e, 6 * m, 1.16, 1.18, 0, std::fmod(m, 5) == 0 ? 3 : 1, " Minutes  du cadran de l'horloge");
        return true;
    });
    int style = 5;
    e.instant.He = 0;
    BouclePour(1.0, 362.0, 1.0, [&](double& a) {
        e.instant.He = a / 30;
        e.graphismes.TypeHeureChiffres = 0;
        if (std::fmod(a, 30) == 0) {
            // The numeral's text starts left of its anchor by its angle's digits.
            const PointMm n = SurCadran(e, 1.08, a);
            StockerChiffreHoraire(e, a / 30, n.x - (a < 100 ? 2 : 3), n.y + 2);
        }
        const PointMm p = SurCadran(e, 1.19, a);
        AjoutPointFixe(e, p.x, p.y, 0, style, 1, "  Contour  du cadran de l'horloge");
        style = 0;
        return true;
    });
    ContourDisque(e);
}

// 5620: the date circles of the disc (sign entries for 3340, the first of
// each month for 3390), then the disc's quarter-hour ring and contour.
void CerclesDates(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    const double U = e.dimensions.Unite;
    const int indication = e.cadran.Numéro_Indication;
    if (indication == 3340) {
        BouclePour(-90.0, 270.0, 30.0, [&](double& lambda) {
            i.An = AnneeDuTexte(e);
            DatLV(e, lambda);
            s.Lv = lambda;
            const std::string com = "Dates " + i.Dat + Tab + " Lv " + SexaDm(lambda);
            Cercle(e, RayonDate(lambda), -1, 359, 5, std::fmod(lambda, 90) == 0 ? 12 : 9, 1, com);
            if (lambda < 270) {
                const double signe = static_cast<double>(((static_cast<long>(Int(lambda / 30)) % 12) + 12) % 12 + 1);
                StockerSigneZodiaque(e, signe, 0, Arrondi(RayonDate(lambda) * U, 2), Arrondi(-U / 100, 2));
            }
            return true;
        });
    } else if (indication == 3390) {
        i.An = AnneeDuTexte(e);
        DatLV(e, -90);
        s.Lv = -90;
        Cercle(e, 0.2, 0, 365, 5, 12, 2, "Dates " + i.Dat + Tab + " Lv " + SexaDm(-90.0));
        i.Mo = BouclePour(1.0, 12.0, 1.0, [&](double& mo) {
            i.An = AnneeDuTexte(e);
            i.Mo = mo;
            i.Jo = 1;
            i.He = 0;
            JourJulien(e);
            Ephemerides(e);
            if (s.Lv > 270) s.Lv -= 360;
            const double r = RayonDate(s.Lv);
            const int couleur = std::fmod(mo, 3) == 0 ? 13 : 10;
            int style = 5;
            BouclePour(0.0, 360.0, 5.0, [&](double& t) {
                const PointMm p = SurCadran(e, r, t);
                AjoutPointFixe(e, p.x, p.y, couleur, style, 1,
                               "Dates " + i.Dat + Tab + " Lv " + SexaDm(s.Lv) + "  i =" + TexteNombre(t));
                style = 0;
                return true;
            });
            e.graphismes.TypeHeureChiffres = 1;
            StockerChiffreHoraire(e, mo, 1.01 * Arrondi(r * U, 2), Arrondi(U / 15, 2));
            return true;
        });
    }
    BouclePour(1.0, 48.0, 1.0, [&](double& q) {
        Trait(e, 7.5 * q, std::fmod(q, 4) == 0 ? 0.2 : 0.974, 0.995, 0, 1,
              " Heures et quart d'heure   du cadran d'horloge ajouté ");
        return true;
    });
    ContourDisque(e);
}

namespace {

// One curve of the disc: at each date the time t (hours) that `heure`
// gives, at its radius; the marked days white and 2 wide, and with
// `trous` (the erased marks) left as gaps.
struct CourbeDisque {
    int couleur = 0;
    bool trous = false;
    std::string commentaire;
};

void TracerCourbe(Etat& e, double annee, const CourbeDisque& c, const std::function<double()>& heure,
                  const std::function<std::string()>& com) {
    int style = 5;
    BoucleDisque(e, annee, [&](double r) {
        const double t = heure();
        int couleur = c.couleur, largeur = 1;
        if (JourMarque(e)) {
            couleur = 15;
            largeur = 2;
            if (c.trous && e.cadran.lignes.Effaces != 0) style = 5;
        }
        const PointMm p = SurCadran(e, r, 30 * t);
        AjoutPointCom(e, p.x, p.y, couleur, style, largeur, com());
        style = 0;
    });
}

// The semi-diurnal arc H0 (degrees) at the altitude `al` for the current De.
double ArcA(Etat& e, double al) {
    e.noyau.Al = al;
    ArcSemiDiurne(e);
    return e.astre.aH;
}

double MidiUT(const Etat& e) { return 12 + e.lieu.Lg / 15 + e.astre.Eq; }

}  // namespace

// 6480: the times of true sunrise or sunset, or of the UT sunrise or sunset
// with refraction.
void LeversCouchers(Etat& e) {
    const int indication = e.cadran.Numéro_Indication;
    double al = 0;
    bool matin = true, vrai = true;
    CourbeDisque c;
    c.trous = true;
    std::string nom;
    switch (indication) {
        case 4570: c.couleur = 1, nom = " Levers vrais Dates "; break;
        case 4580: c.couleur = 4, matin = false, nom = " Couchers vrais Dates "; break;
        case 4590: c.couleur = 9, al = -0.8, vrai = false, nom = " Levers UT Date "; break;
        case 4600: c.couleur = 12, al = -0.8, vrai = false, matin = false, nom = " Couchers UT Date "; break;
        default: return;
    }
    EtatAstre& s = e.astre;
    TracerCourbe(
        e, AnneeDuTexte(e), c,
        [&] {
            const double H0 = ArcA(e, al);
            s.TP = vrai ? 12 : MidiUT(e);
            return matin ? s.TP - H0 / 15 : s.TP + H0 / 15;
        },
        [&] { return nom + e.instant.Dat + Tab + " Lv " + SexaDm(s.Lv); });
}

// 6160: the starts of the Islamic prayers fajr, asr and isha.
void PrieresIslam(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    EtatAstre& s = e.astre;
    const int indication = e.cadran.Numéro_Indication;
    const double Phi = e.lieu.Phi;
    g.LibelleLigne = " Repére début temps de prière islamique  ";
    CourbeDisque c;
    std::string nom;
    switch (indication) {
        case 3900: c.couleur = 3, nom = "Fajr = imstrac (Fin nuit complète) "; break;
        case 3930: c.couleur = 2, nom = "Ashr (milieu après midi) "; break;
        case 3950: c.couleur = 1, nom = "Icha (début nuit complète) "; break;
        default: return;
    }
    TracerCourbe(
        e, e.instant.An, c,
        [&] {
            const double al = indication == 3900   ? HauteurFajr(Phi)
                              : indication == 3930 ? HauteurAshr(Phi, s.De)
                                                   : HauteurIcha(Phi);
            const double H0 = ArcA(e, al);
            s.TP = MidiUT(e);
            return indication == 3900 ? s.TP - H0 / 15 : s.TP + H0 / 15;
        },
        [&] { return g.LibelleLigne + nom; });
}

// 6490: the band of true noon in UT, drawn wide in the month colours, then
// its centre line.
void Passages(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    const int indication = e.cadran.Numéro_Indication;
    if (indication != 4440 && indication != 4450) return;
    s.ha = 10;
    const bool large = indication == 4450;
    for (int passe = 1; passe <= 2; ++passe) {
        int style = 5;
        BoucleDisque(e, i.An, [&](double r) {
            i.Mo = i.MoInv;
            const bool impair = std::fmod(i.MoInv, 2) != 0;
            const bool marque = JourMarque(e);
            int couleur, largeur;
            if (passe == 1) {
                largeur = large ? 8 : 4;
                couleur = marque ? 15 : (large ? (impair ? 10 : 12) : (impair ? 11 : 13));
            } else {
                largeur = large ? 2 : 1;
                couleur = marque ? 7 : 0;
            }
            const double t = MidiUT(e);
            s.TP = 2 * (e.lieu.Lg / 15 + s.Eq);
            s.aH = 15 * s.TP;
            const PointMm p = SurCadran(e, r, 30 * t);
            AjoutPointCom(e, p.x, p.y, couleur, style, largeur,
                          " Eq du T Dates " + i.Dat + Tab + " Lv " + SexaDm(s.Lv));
            style = 0;
        });
    }
}

}  // namespace graphes
