// Arcs of constant solar declination on the point-style dials: the seasons
// or zodiac signs, the right ascensions, the ecliptic-longitude curve, the
// whole-hour day lengths, the Nuremberg resetting arcs and the Moon's
// extreme declinations.
#include <cmath>

#include "core/dates_solaires.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/arcs_et_lignes_cas.h"
#include "graphics/parties_sexa.h"

namespace {

// The point left by the sweep, written by the line rule; true when written.
bool Ecrire(Etat& e, LigneOmbre& l, std::string& commentaire) { return EcrirePointOmbre(e, l, commentaire); }

// The declination of the days that last D hours (Sun's centre on the
// geometric horizon).
double DeclinaisonDeDuree(const Etat& e, double D) { return atnD(-cosD(15 * D / 2) / tanD(e.lieu.Phi)); }

// Day length in hours (aH / 7.5) at declination De; Al is left at 0.
double DureeJour(Etat& e, double De) {
    // DureeJour writes e.noyau.Al, e.astre.De and e.astre.aH, so a caller that reads those
    // afterwards must set them again; Arcs_Durees_Du_Jour and Arcs_Remise_Nuremberg set s.De for
    // every arc after calling it.
    e.noyau.Al = 0;
    e.astre.De = De;
    // ArcSemiDiurne reads the Al and De set just above. The aH it leaves is in degrees, and aH /
    // 7.5 = 2 · aH / 15 turns the half arc into a whole day in hours: aH = 90 gives 12 h, and aH =
    // 120 gives 16 h.
    ArcSemiDiurne(e);
    return e.astre.aH / 7.5;
}

// At the equator the day lasts 12 h at every declination: the day-length
// arcs have no declination to draw.
bool RefuserEquateur(Etat& e) {
    // Only an exact 0 is refused. DeclinaisonDeDuree divides by tanD(Phi), which is 0 here, so no
    // finite declination would come out.
    if (e.lieu.Phi != 0) return false;
    MsgBoxChronometree(e, MessageLatitudeNulleArcs, Boutons::OK | Boutons::Exclamation, "");
    return true;
}

}  // namespace

// Each sign start n = 1..12 gives Lv = 30·(n − 1): 0, 30, …, 330. aH and De use the same formulas
// as Courbe_Longitude_Ecliptique's point, so each anchor sits on that curve. For n = 4, Lv = 90,
// cos Lv = 0, so aH = Sigma and De = Epsi.
void AncresSignesZodiaque(Etat& e) {
    EtatAstre& s = e.astre;
    const double U = e.dimensions.Unite;
    for (int n = 1; n <= 12; ++n) {
        s.Lv = 30.0 * (n - 1);
        s.aH = AsinD(cosD(s.Lv) * sinD(s.Epsi)) + e.plan.Sigma;
        s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        Calculs_xy_Répartition(e);
        // The anchor is stored in millimetres (Xk, Yk times Unite) with no PointValide test.
        StockerSigneZodiaque(e, n, 0, e.point.Xk * U, e.point.Yk * U);
    }
}

void Arcs_Signes_Ou_Saisons(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const std::string prompt = "Voulons-nous les entrées en tiers de saisons ? " + CrLf +
                               " Si NON, nous aurons seulement les entrées en saison. ";
    g.ReponseOuiNon = MsgBoxChronometree(e, prompt, Boutons::OuiNon, " SAISONS OU TIERS DE SAISONS ? ");
    // 6 is the yes answer; any other answer, including a closed box, draws only the season
    // entries.
    const bool tiers = g.ReponseOuiNon == 6;

    // The comments' cycle goes on from where it stood; a value left outside
    // 0..3 by other work is brought back into it.
    int& compteur = e.ciel.CompteurPoints;
    // For example 7 becomes 3 and −5 becomes 0; the negative value is clamped, not folded.
    compteur = compteur < 0 ? 0 : compteur % 4;

    LigneOmbre l;
    // Lv runs from 90 to 270 by 30 (seven arcs) or by 90 (three arcs). sin Lv falls once from 1 to
    // −1 over that span, so each declination from +Epsi to −Epsi is drawn once, and
    // DeuxDatesDelaDe names the two dates that share it.
    PourVariable(s.Lv, 90, 270, tiers ? 30 : 90, [&] {
        const double Lv = s.Lv;
        s.De = AsinD(sinD(Lv) * sinD(s.Epsi));
        DeuxDatesDelaDe(e);
        // Lv is restored so the season test and the labels use the loop's longitude, whatever
        // DeuxDatesDelaDe leaves in s.Lv.
        s.Lv = Lv;
        // Lv 90, 180 and 270 are the two solstices and the equinox between them: colour 12 and
        // width 2. The thirds get colour 2 and width 1.
        const bool saison = Lv == 90 || Lv == 180 || Lv == 270;
        l.couleur = saison ? 12 : 2;
        l.largeur = saison ? 2 : 1;
        // The arc starts on a new run, as does every run after an invalid point below, so it is
        // not joined to the previous arc's last point.
        l.Lever();
        BalayageHoraire(e, 0.05, 24, [&] {
            // The counter advances before it is read, and the labels rotate from point to point.
            // Case 0 gives the sign with the two dates, case 1 the fixed title, case 2 De and Lv.
            // Case 3 keeps the case-2 label.
            if (++compteur >= 4) compteur = 0;
            switch (compteur) {
                case 0: {
                    double lv = s.Lv;
                    g.LibelleLigne = Signe_Zodiaque(e, lv) + " " + e.noyau.DeuxDatesCourtes + " ";
                    break;
                }
                case 1: g.LibelleLigne = "Arc du calendrier zodiacal" + std::string(" "); break;
                case 2: g.LibelleLigne = " De : " + SexaDm(e, s.De) + "  Lv : " + SexaDm(e, s.Lv) + " "; break;
                default: break;
            }
            const std::string heure = SexaHm(e, e.instant.He);
            g.TexteCom = g.LibelleLigne;
            g.TexteCom += " Heure vr. : ";
            g.TexteCom += heure;
            // On family 5 the fourth point of each cycle drops the hour text and carries the
            // astrolabe values instead.
            if (e.cadran.Fami == 5 && compteur == 3) {
                g.TexteCom = ValeursAstrolabe(e) + "  GKS = " + V3(s.GKS) + "  Ygk= " + V3(s.Ygk) +
                             "  Rayon = " + V3(e.point.Rayon_Point * e.dimensions.Unite);
            }
            // An invalid point writes nothing and ends the run, so the next valid point starts a
            // new one.
            if (!PointValide(e)) {
                l.Lever();
                return;
            }
            const PointMm p = EnMillimetres(e);
            EcrireEtReprendre(e, l, p, g.TexteCom);
        });
        return true;
    });
    if (tiers) AncresSignesZodiaque(e);
}

void Arcs_Ascensions_Droites(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    LigneOmbre l;
    BouclePour(0.0, 24.0, 1.0, [&](double& k) {
        const double a = 15 * k;
        // Atan2D keeps the longitude in the quadrant of the right ascension: k = 6 gives a = 90,
        // Atan2D(1, 0) = 90, so Lv = 90 and De = +Epsi.
        s.Lv = Atan2D(sinD(a), cosD(a) * cosD(s.Epsi));
        s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
        DeuxDatesDelaDe(e);
        g.LibelleLigne = " " + std::string(" Asc.  droite:: ") + SexaHm(e, k) + "    De : " + SexaDm(e, s.De) +
                         "     dates: " + e.noyau.DeuxDatesCourtes;
        // Each test overrides the one before; the equinox arcs last.
        auto teinte = [&](int couleur, int largeur) {
            l.couleur = couleur;
            l.largeur = largeur;
        };
        // The defaults are colour 9 and width 1. k = 6 is the +Epsi arc and k = 18 the −Epsi arc.
        // k = 0, 12 and 24 give a De that rounds to 0 and take colour 13.
        teinte(9, 1);
        if (k == 6) teinte(10, 2);
        if (k == 18) teinte(0, 2);
        if (ArrondiPair(s.De) == 0) teinte(13, 2);
        l.Lever();
        BalayageHoraire(e, 0.1, 24, [&] {
            const std::string heure = SexaHm(e, e.instant.He);
            g.TexteCom = g.LibelleLigne;
            g.TexteCom += "    H. vr. : ";
            g.TexteCom += heure;
            // The write's result is not needed here: the arc has no label that changes after its
            // first point.
            Ecrire(e, l, g.TexteCom);
        });
        return true;
    });
}

void Courbe_Longitude_Ecliptique(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double Sigma = e.plan.Sigma;
    LigneOmbre l;
    l.couleur = 12;
    l.largeur = 2;
    // The Sun point of the longitude Lv on an ecliptic of obliquity `eps`.
    auto point = [&](double eps, PointMm& p) {
        s.De = AsinD(sinD(s.Lv) * sinD(eps));
        s.aH = AsinD(cosD(s.Lv) * sinD(eps)) + Sigma;
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        Calculs_xy_Répartition(e);
        p = EnMillimetres(e);
        return PointValide(e);
    };
    auto signeEtDate = [&] {
        double lv = s.Lv;
        return Signe_Zodiaque(e, lv) + " " + e.instant.Dat;
    };
    // L runs from 0 to 360 by 10, 37 steps. DatLV gets s.Lv and the loop value is put back, so the
    // point and its labels use L itself.
    BouclePour(0.0, 360.0, 10.0, [&](double& L) {
        s.Lv = L;
        DatLV(e, s.Lv);
        s.Lv = L;
        PointMm P, T;
        const bool pValide = point(s.Epsi, P);
        // The morceau of P is kept before the tick's point overwrites e.point.Morceau, so the line
        // can return to P's morceau afterwards.
        const MorceauDeveloppe morceauP = e.point.Morceau;
        // While the line's style is 5 the comment carries the sign and date; otherwise it carries
        // Lv, the hour from aH (aH / 15 + 12) and the sidereal hour Lv / 15 + Re.
        g.LibelleLigne = l.style == 5 ? signeEtDate()
                                      : "  Lv = " + SexaDm(e, s.Lv) + "  A.H = " + SexaHms(e, s.aH / 15 + 12) +
                                            " H sid.= " + SexaHms(e, s.Lv / 15 + s.Re) + " ";
        if (pValide) {
            g.TexteCom = g.LibelleLigne + " Heure vr. : " + SexaHm(e, e.instant.He);
            EcrirePointCalcule(e, l, P, g.TexteCom);
        }
        // The tick: out to a point of a wider ecliptic and back.
        const double eps = s.Lv / 30 == Int(s.Lv / 30) ? s.Epsi + 1.5 : s.Epsi + 0.5;
        const bool tValide = point(eps, T);
        g.LibelleLigne = l.style == 5 ? signeEtDate() : "Arc du calendrier zodiacal" + ("Lv : " + SexaDm(e, s.Lv)) + " ";
        if (tValide) {
            g.TexteCom = g.LibelleLigne;
            EcrirePointCalcule(e, l, T, g.TexteCom);
            g.TexteCom = g.LibelleLigne;
            l.VersLeMorceau(morceauP);
            // P is written again after T, so the next step's segment starts from the curve and not
            // from the tick's end.
            EcrirePointMm(e, l, P.x, P.y, g.TexteCom);
        }
        return true;
    });
    // The anchors sit at each sign's start on this same curve.
    AncresSignesZodiaque(e);
}

void Arcs_Durees_Du_Jour(Etat& e) {
    if (RefuserEquateur(e)) return;
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double sgn = Hemisphere(e.lieu.Phi);

    // The hemisphere's winter solstice (−Epsi · sgn) gives the shortest day. Stepping down when
    // rounding went up makes dmin the whole hour at or below it: 8.6 rounds to 9, which is above
    // 8.6, so dmin is 8.
    const double court = DureeJour(e, -s.Epsi * sgn);
    double dmin = ArrondiPair(court);
    if (dmin > court) dmin -= 1;
    if (dmin < 0) dmin = 0;
    // The clamps keep dmin ≤ 10 and dmax ≥ 14 whatever the place's range, so the arcs from 10 h to
    // 14 h are always drawn.
    if (dmin > 10) dmin = 10;
    const double long_ = DureeJour(e, s.Epsi * sgn);
    double dmax = ArrondiPair(long_);
    // By the same rule at the summer solstice, dmax is the whole hour at or above the longest day,
    // at most 24.
    if (dmax < long_) dmax += 1;
    if (dmax > 24) dmax = 24;
    if (dmax < 14) dmax = 14;

    LigneOmbre l;
    BouclePour(dmin, dmax, 1.0, [&](double& D) {
        // At sunset cos H0 = −tan De · tan Phi, with H0 = 15·D/2. For D = 12, cos 90 = 0, so De =
        // 0. For D = 16 at Phi = 45, cos 120 = −0.5, tan De = 0.5, so De ≈ 26.57°.
        s.De = DeclinaisonDeDuree(e, D);
        DeuxDatesDelaDe(e);
        l.Lever();
        g.LibelleLigne = " " + std::string("Déclinaison de durée de jour : ") + SexaHm(e, D) + " De : ";
        bool premier = true;
        // The arc's declination text and the part texts of its conversion,
        // the comment's last one.
        double deFait = std::nan("");
        std::string de;
        PartiesSexa parties;
        BalayageHoraire(e, 0.1, 24, [&] {
            l.couleur = 6;
            l.largeur = 1;
            // The rule is rebuilt at each point: colour 6 and width 1, then colour 12 for the 12 h
            // arc (De rounds to 0), then colour 0 and width 2 for the two end arcs, which
            // override.
            if (ArrondiPair(s.De) == 0) l.couleur = 12;
            if (D == dmin || D == dmax) {
                l.couleur = 0;
                l.largeur = 2;
            }
            const std::string heure = SexaHm(e, e.instant.He);
            if (!(deFait == s.De)) {
                de = SexaDm(e, s.De);
                deFait = s.De;
                // De is converted only when it changes, and its part texts are kept in the parties
                // object.
                parties.Garder(e.noyau);
            }
            g.TexteCom = g.LibelleLigne;
            g.TexteCom += de;
            g.TexteCom += " H. vr. : ";
            g.TexteCom += heure;
            g.TexteCom += "   ";
            g.TexteCom += e.noyau.DeuxDatesCourtes;
            // Rendre comes after the hour's SexaHm and puts De's part texts back into e.noyau, as
            // if De's conversion had run last.
            parties.Rendre(e.noyau);
            // Only the first written point of each arc carries the long title; after it the label
            // shortens to the duration and "De :".
            if (Ecrire(e, l, g.TexteCom) && premier) {
                premier = false;
                g.LibelleLigne = SexaHm(e, D) + "  De : ";
            }
        });
        return true;
    });
}

void Arcs_Remise_Nuremberg(Etat& e) {
    if (RefuserEquateur(e)) return;
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double sgn = Hemisphere(e.lieu.Phi);
    g.LibelleLigne = " De changement heure du cadran de Nuremberg " + std::string(" ");

    // The range uses a fixed 23.4° and lands on half hours. L1 = 8.3 rounds to 8, so dmin is 7.5.
    // L2 = 15.6 rounds to 16, so dmax is 16.5; the arcs are then 7.5, 8.5, …, 16.5.
    const double L1 = DureeJour(e, -23.4 * sgn);
    double dmin = ArrondiPair(L1) - 0.5;
    if (L1 < dmin) dmin -= 1;
    if (dmin < 0) dmin = 0;
    const double L2 = DureeJour(e, 23.4 * sgn);
    double dmax = ArrondiPair(L2) + 0.5;
    if (L2 > dmax) dmax += 1;
    if (dmax > 24) dmax = 24;

    LigneOmbre l;
    l.couleur = 6;
    l.largeur = 1;
    bool premier = true;
    // The comment's part before the hour, the same along an arc, and the part
    // texts of the day length's conversion, the comment's last one.
    struct Debut {
        std::string libelle, texte;
        double D = std::nan(""), De = std::nan("");
        PartiesSexa parties;
    } debut;
    BouclePour(dmin, dmax, 1.0, [&](double& D) {
        s.De = DeclinaisonDeDuree(e, D);
        // A duration the Sun never gives maps beyond ±Epsi; it is drawn on the solstice arc of its
        // sign.
        if (std::fabs(s.De) > s.Epsi) s.De = s.Epsi * Sgn(s.De);
        s.TP = 12;
        // The cached start of the comment is rebuilt whenever the label, D or De changes. The NaN
        // start values force that on the first point, and again after the label is cleared below.
        BalayageHoraire(e, 0.05, 23, [&] {
            const std::string heure = SexaHm(e, e.instant.He);
            if (debut.libelle != g.LibelleLigne || debut.D != D || debut.De != s.De) {
                const std::string de = SexaDm(e, s.De);
                const std::string duree = SexaHm(e, D);
                debut.texte = g.LibelleLigne + " Durée du jour  vr. : " + duree + "  De = " + de + "  H  vr = ";
                debut.libelle = g.LibelleLigne;
                debut.D = D;
                debut.De = s.De;
                debut.parties.Garder(e.noyau);
            }
            g.TexteCom = debut.texte;
            g.TexteCom += heure;
            // Rendre puts the duration's part texts back after the hour's conversion, so e.noyau
            // holds them as if SexaHm(D) had run last.
            debut.parties.Rendre(e.noyau);
            // premier lives outside the arc loop, so only the first written point of the whole set
            // carries the title; every later comment starts from an empty label.
            if (Ecrire(e, l, g.TexteCom) && premier) {
                premier = false;
                g.LibelleLigne = "";
            }
        });
        // Each arc ends its run here, so the next arc does not join it.
        l.Lever();
        return true;
    });
}

void Arcs_Extremes_Lune(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double extreme = s.Epsi + Decimaliser(5, 18, 0);
    LigneOmbre l;
    l.couleur = 6;
    l.largeur = 2;
    // The two arcs sit at +extreme and −extreme, the same on both hemispheres.
    for (double signe : {1.0, -1.0}) {
        s.De = extreme * signe;
        l.Lever();
        g.LibelleLigne = " De extrêmes de la Lune" + std::string(" ");
        BalayageHoraire(e, 0.25, 24, [&] {
            // Inside the sweep aH = (He − 12)·15, so aH / 15 + 12 gives back He: He = 6 gives aH =
            // −90 and again 6.
            g.TexteCom = g.LibelleLigne + "H. vr. : " + SexaHm(e, s.aH / 15 + 12);
            Ecrire(e, l, g.TexteCom);
        });
    }
}
