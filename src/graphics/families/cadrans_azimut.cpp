// The azimuth dials (family 11) and the styleless cylinders (family 13): the
// cases that both draw, with each family's differences held in a Variante,
// and the cases of family 11 alone.
#include "graphics/families/cadrans_azimut.h"

#include <cmath>

#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/saisie_parties.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami4_outils.h"
#include "graphics/families/cadrans_azimut_cas.h"

namespace azimut {

const Variante& VarianteFami11() {
    // A function-local static is built once, on the first call, and returned by reference, so
    // callers may keep the reference for the whole drawing.
    static const Variante v{11, true, true, " Graphismes famille 11 :  N°  non progammé "};
    return v;
}
const Variante& VarianteFami13() {
    static const Variante v{13, false, false, " Graphismes famille 13 :  N°  non progammé "};
    return v;
}

// Unit length to millimetres, rounded to 2 decimals: with Unite 80, v = 0.5 gives 40.
double Mm(const Etat& e, double v) { return Arrondi(v * e.dimensions.Unite, 2); }

void AppliquerOptions(Etat& e, const Variante& v) {
    // A Variante without options (family 13) leaves the point's states as Calculs_xy_Répartition
    // set them.
    if (!v.options) return;
    if (e.noyau.HeuresAllongeesNuit != 0) e.point.EtatJour.clear();
    // The Sun under the plane is drawn on request; a shadow with no direction
    // has no point to draw.
    if (e.dessin.SoleilSousPlan != 0 && e.point.EtatPoint != EtatSansDirection) e.point.EtatPoint.clear();
}

bool TypeSansGeometrie(Etat& e) {
    // Type 1620 is announced once per pass; family 11's cases return at once when this is true.
    if (e.cadran.Typca != 1620) return false;
    MessageUneFoisParPassage(e, MessageAraigneeNonProgrammee + TexteNombre(e.cadran.Typca), Boutons::OK, "");
    return true;
}

namespace {

// One hour system of the hour lines: its origin and rate for the day of
// length DJ, its colour rule, its label and its numeral layer.
struct SystemeHoraire {
    // The hour line's hour angle is (He − TP) · degresParHeure, so TP is the hour He at which aH =
    // 0.
    double TP = 12;
    double degresParHeure = 15;
    // -1: the month colours; otherwise the colour of every point, or, with
    // `seulSurPairs`, the colour of the points whose month colour is 10.
    int couleur = -1;
    bool seulSurPairs = false;
    bool large14h = false;  // the whole 14 h line drawn 2 wide
    std::string libelle;
    // Copied into TypeHeureChiffres before each hour numeral is stored.
    int couche = 0;
    // False only for an indication the switch does not know; the caller then shows the family's
    // message and draws nothing.
    bool connu = true;
};

SystemeHoraire SystemeFami11(const Etat& e, int indication, double DJ) {
    const double Lg = e.lieu.Lg, Eq = e.astre.Eq;
    switch (indication) {
        // The initializers follow the field order: TP, rate, colour, seulSurPairs, large14h,
        // label, layer; connu keeps true.
        case 3030: return {12, 15, 6, true, false, "Vr. L. ", 0};
        // The other place's solar time: TP moves by the longitude difference divided by 15.
        case 3070: return {12 + Lg / 15 - e.graphismes.LgAutreLieu / 15, 15, 6, true, false, "Heure du Soleil ", 0};
        // Italian hours count 24 at sunset. With DJ = 10, TP = 19, and He = 24 gives aH = 75, the
        // sunset hour angle of a 10 h day.
        case 3110: return {Arrondi(24 - DJ / 2, 4), 15, 11, false, false, "Heure italique ", 1};
        // Babylonian hours count 0 at sunrise: He = 0 gives aH = −DJ/2 · 15.
        case 3160: return {DJ / 2, 15, 13, false, false, "Heure babylonique ", 2};
        // Temporary hours split the day into twelve: He = 6 gives aH = 0 (noon), and He = 0 and 12
        // give −DJ/2 · 15 and +DJ/2 · 15, sunrise and sunset.
        case 3180: return {6, DJ / 12 * 15, 5, false, false, "Heure temporaire romaine  ", 4};
        case 3250: return {12 + Lg / 15 + Eq, 15, -1, false, false, "Temps Universel (UT) ", 0};
        case 3290: return {12 + Eq, 15, 8, true, false, "Temps moyen local  (TML) ", 0};
        default: break;
    }
    SystemeHoraire s;
    s.connu = false;
    return s;
}

SystemeHoraire SystemeFami13(const Etat& e, int indication, double DJ) {
    const double Lg = e.lieu.Lg, Eq = e.astre.Eq;
    switch (indication) {
        case 3030: return {12, 15, -1, false, true, "Vraie locale  ", 0};
        case 3070:
            return {Arrondi(12 + Lg / 15 - e.graphismes.LgAutreLieu / 15, 4), 15, -1, false, true, "Heure du Soleil  ",
                    0};
        case 3110: return {Arrondi(24 - DJ / 2, 4), 15, 11, false, false, "Heure italique  ", 1};
        case 3160: return {DJ / 2, 15, 14, false, false, "Heure babylonique  ", 2};
        case 3180: return {6, DJ / 12 * 15, 13, false, false, "Heure temporaire romaine   ", 4};
        case 3250: return {12 + Lg / 15 + Eq, 15, -1, false, false, "Temps univesel (UT)  HUIT ou Sinueuse ", 0};
        case 3290: return {12 + Eq, 15, -1, false, false, "Temps moyen local HUIT ou Sinueuse ", 0};
        default: break;
    }
    SystemeHoraire s;
    s.connu = false;
    return s;
}

// Length of the day, hours, for the Sun of declination De at latitude Phi:
// 24 on a day without sunset, 0 on a day without sunrise.
double DureeDuJour(double De, double Phi) {
    // At sunset cos H0 = −tan De · tan Phi. Clamping to ±1 gives H0 = 0 or 180 when the Sun never
    // crosses the horizon, so AcosD / 7.5 is 0 h or 24 h. At Phi = 45 and De = 23.44, c ≈ −0.434,
    // H0 ≈ 115.7°, about 15.4 h.
    double c = tanD(-De) * tanD(Phi);
    if (std::fabs(c) > 1) c = Sgn(c);
    return AcosD(c) / 7.5;
}

}  // namespace

// 5320: each hour's line over one year, by solar longitude from one winter
// solstice to the next.
void CourbesHeures(Etat& e, const Variante& v) {
    if (v.famille == 11 && TypeSansGeometrie(e)) return;
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    const int indication = e.cadran.Numéro_Indication;
    if (v.bip) e.plateforme.systeme->Bip();
    const ReponseNombre reponse =
        DemanderNombreChronometre(e, QuestionHeuresAzimut, TitreHeuresAzimut, ReponseToutes,
                                  AttenduHeureOuToutes(ReponseToutes), {ReponseToutes}, "h");
    if (v.famille == 11) {
        e.plateforme.systeme->Sablier(true);
    } else {
        e.dessin.Page7.Pointeur(true);
    }
    auto systeme = [&](double DJ) {
        return v.famille == 11 ? SystemeFami11(e, indication, DJ) : SystemeFami13(e, indication, DJ);
    };
    // DJ only sets the numbers, not connu, so 0 is enough to test whether the indication is known.
    if (!systeme(0).connu) {
        e.ui->MsgBox(v.messageNonProgramme + TexteNombre(g.NumGraphisme), Boutons::OK, "");
        return;
    }
    double premiere = 0, derniere = 23;
    // A single hour draws one line: the answer's whole part, or 0 when the answer reads as no
    // number.
    if (reponse.texte != ReponseToutes) premiere = derniere = Int(reponse.Ou(0));
    fami4::ReglesAnnee regles = fami4::ReglesAnneeOrdinaires(e, 360, -90);
    regles.couleur9 = e.cadran.lignes.Allege != 0;
    i.He = BouclePour(premiere, derniere, 1.0, [&](double& He) {
        i.He = He;
        // Temporary hours run only from sunrise (0) to sunset (12).
        if (indication == 3180 && He > 12) return true;
        LigneOmbre ligne;
        fami4::BoucleAnnee(e, regles, ligne.style, [&](const fami4::PasAnnee& a) {
            // The step's longitude is kept and put back before Calculs_xy_Répartition, whatever
            // the two calls in between leave in s.Lv.
            const double lambda = s.Lv;
            // DJ is taken at each step's declination, so the Italian, Babylonian and temporary
            // origins follow the date along the year.
            const double DJ = DureeDuJour(s.De, e.lieu.Phi);
            const SystemeHoraire h = systeme(DJ);
            s.TP = h.TP;
            g.LibelleLigne = h.libelle;
            ligne.couleur = a.couleur;
            ligne.largeur = a.largeur;
            // With seulSurPairs the system colour replaces only the steps the year rules colour
            // 10; the other steps keep the month colours.
            if (h.couleur >= 0 && (!h.seulSurPairs || a.couleur == 10)) ligne.couleur = h.couleur;
            if (h.large14h && He == 14) ligne.largeur = 2;
            s.aH = (He - s.TP) * h.degresParHeure;
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            s.Lv = lambda;
            Calculs_xy_Répartition(e);
            AppliquerOptions(e, v);
            std::string com;
            if (v.famille == 11) {
                com = g.LibelleLigne + SexaHm(He) + "; Lv =" + ArrondiTexteFichierXY(s.Lv, 2) + "° " + " ; Az =" +
                      ArrondiTexteFichierXY(s.Az, 2) + "°  " + " ; " + i.Dat + " ; De :" + SexaDm(s.De) +
                      " ; Eq =" + SexaMnS(s.Eq);
                // The monofilar dial has no spider: no radius in its comments.
                if (e.cadran.Typca != 1630)
                    com += " ; R = " + ArrondiTexteFichierXY(e.point.RayonAraignee * e.dimensions.Unite, 2) + "mm";
            } else {
                com = g.LibelleLigne + SexaHm(He) + i.DateAlignee;
            }
            g.TexteCom = com;
            // A numeral position is stored only for a point the line rule actually wrote.
            if (EcrirePointOmbre(e, ligne, g.TexteCom)) {
                g.TypeHeureChiffres = h.couche;
                StockerChiffreHoraire(e, He, 1.1 * Mm(e, e.point.Xk) - 2, 1.02 * Mm(e, e.point.Yk));
            }
        });
        return true;
    });
}

// 5620: the date lines of the entries into the seasons or the signs across
// the day, and the signs' anchors.
void LignesDates(Etat& e, const Variante& v) {
    if (v.famille == 11 && TypeSansGeometrie(e)) return;
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    double pas = 30;
    if (v.famille == 11) {
        g.ReponseOuiNon = MsgBoxChronometree(e, QuestionTiersSaisons, Boutons::OuiNon, TitreTiersSaisons);
        // A yes draws every sign entry (every 30°), anything else only the season entries. Family
        // 13 always draws every 30°.
        pas = g.ReponseOuiNon == Reponse::Oui ? 30 : 90;
    }
    e.plateforme.systeme->Sablier(true);
    e.plateforme.systeme->Bip();
    // The label counter runs 0, 1, 2 from point to point; a value another
    // user left outside that range is first folded back into it.
    int& compteur = e.ciel.CompteurPoints;
    // Folding keeps the sign: −1 becomes 2 and 7 becomes 1.
    compteur = ((compteur % 3) + 3) % 3;
    // a runs from 0 to 360, so lambda runs from −90 to 270; both ends are the same solstice.
    BouclePour(0.0, 360.0, pas, [&](double& a) {
        const double lambda = a - 90;
        s.Lv = lambda;
        DatLV(e, s.Lv);
        LigneOmbre ligne;
        ligne.couleur = 3;
        // Family 11 colours the solstices and equinoxes 12. Family 13 colours the solstices 0 and
        // the equinoxes 12. Every other entry is 3.
        if (v.famille == 11) {
            if (lambda == -90 || lambda == 0 || lambda == 90 || lambda == 180 || lambda == 270) ligne.couleur = 12;
        } else if (lambda == -90 || lambda == 90 || lambda == 270) {
            ligne.couleur = 0;
        } else if (lambda == 0 || lambda == 180) {
            ligne.couleur = 12;
        }
        i.He = BouclePour(0.0, 24.0, 0.1, [&](double& He) {
            i.He = He;
            s.Lv = lambda;
            if (v.famille == 11) {
                // The counter advances before it is read, so the first point takes the label after
                // the stored value.
                compteur = compteur + 1 >= 3 ? 0 : compteur + 1;
                if (compteur == 0) {
                    g.LibelleLigne = Signe_Zodiaque(e, s.Lv) + " " + i.DateAlignee + " ";
                } else if (compteur == 1) {
                    g.LibelleLigne = "Arc du calendrier zodiacal ";
                } else {
                    g.LibelleLigne = " De : " + SexaDm(s.De) + "  Lv : " + SexaDm(s.Lv) + " ";
                }
            } else {
                g.LibelleLigne = "Arc du calendrier zodiacalLv : " + SexaDm(s.Lv) + " ";
            }
            s.aH = (He - 12) * 15;
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            s.Lv = lambda;
            Calculs_xy_Répartition(e);
            // The line's first record (style 5) carries the sign and date, replacing the rotating
            // label.
            if (ligne.style == 5) g.LibelleLigne = Signe_Zodiaque(e, s.Lv) + " " + i.Dat;
            AppliquerOptions(e, v);
            g.TexteCom = g.LibelleLigne + " Heure vr. : " + SexaHm(He);
            EcrirePointOmbre(e, ligne, g.TexteCom);
            return true;
        });
        return true;
    });
    BouclePour(0.0, 11.0, 1.0, [&](double& k) {
        // Family 11 sets each anchor 20° into its sign, and family 13 takes the declination at
        // mid-sign (lambda + 15). In both cases a lambda above 268 is brought down by 360: k = 9
        // gives 290, which becomes −70, in family 11.
        double lambda;
        if (v.famille == 11) {
            lambda = 30 * k + 20;
            if (lambda > 268) lambda -= 360;
            s.aH = lambda > 90 ? e.plan.Sigma - 4 : e.plan.Sigma + 3;
            s.De = AsinD(sinD(lambda) * sinD(s.Epsi));
        } else {
            lambda = 30 * k;
            if (lambda > 268) lambda -= 360;
            s.De = AsinD(sinD(lambda + 15) * sinD(s.Epsi));
            // In family 13, signs 4 to 9 (k = 3..8) are placed at aH 22 and the others at −19.
            s.aH = k >= 3 && k <= 8 ? 22 : -19;
        }
        s.Lv = lambda;
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        Calculs_xy_Répartition(e);
        const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
        if (v.famille == 11) {
            StockerSigneZodiaque(e, k + 1, 0, 0.98 * x, 1.02 * y);
        } else {
            StockerSigneZodiaque(e, k + 1, 0, x, y);
        }
        return true;
    });
}

// 5900: the line of one chosen date's declination across the day.
void ConiqueDUneDate(Etat& e, const Variante& v) {
    if (v.famille == 11 && TypeSansGeometrie(e)) return;
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    if (v.famille == 11) {
        ChronometreQuestions chrono(e);
        const double P = AnneeSuggeree(i.An);
        // The boxes take what page 7's fields take: a day 0 or a month 0 or
        // 13 is drawn as the calendar counts it.
        i.He = DemanderNombreGraphisme(e, " Heure UT ? ", "  Ligne de DATE : HEURE UT ", " 0 ", AttenduHeurePage7())
                   .Ou(0);
        DemanderDateDeLigne(e, [&] {
            i.Jo = DemanderNombreGraphisme(e, " Jour dans le mois ? ", " Ligne de DATE : JOUR 1 à 28  ", " 1 ",
                                           AttenduJourPage7())
                       .Ou(0);
            i.Mo = DemanderNombreGraphisme(e, " Mois ? ",
                                           " Ligne de DATE : Mois calendrier julien ou grégorien 1 à 12 ",
                                           TexteNombre(DateDeLEpoque(e).Mo), AttenduMoisPage7())
                       .Ou(0);
            i.An = DemanderNombreGraphisme(e, CrLf + "  Préférer la prochaine année bissextile + 2  : " +
                                                  TexteNombre(P),
                                           "Ligne de DATE : Année ", TexteNombre(i.An), AttenduAnneePage7())
                       .Ou(0);
            return i.Mo;
        });
        chrono.Compter();
    } else {
        // Family 13 takes the hour and date from page 7's fields; a reading that fails abandons
        // the drawing.
        const InstantPage7 lu = ValeurOuAbandon(LireInstantPage7(e.dessin.Page7.Lire()));
        i.He = lu.He;
        PoserDate(i, lu.date);
    }
    // The check comes before JourJulien and Ephemerides, which use the date just set.
    if (!DateTracable(e)) return;
    JourJulien(e);
    Ephemerides(e);
    // The instant's longitude is taken from the ephemerides before the declination question.
    const double LvDuJour = s.Lv;
    fami4::DemanderDeclinaisonDeLaDate(e, "Conique pour De choisie");
    // The two dates' search moves the Sun: the line keeps the chosen
    // declination and the instant's longitude.
    const double De = s.De;
    s.TP = 12;
    LigneOmbre ligne;
    ligne.couleur = 12;
    ligne.largeur = 2;
    g.LibelleLigne = "Anniversaire" + e.noyau.DeuxDates + " ";
    // The chosen De and the day's Lv are set again at every quarter hour, so nothing the per-point
    // calls leave behind carries over.
    i.He = BouclePour(0.0, 24.0, 0.25, [&](double& He) {
        i.He = He;
        s.De = De;
        s.Lv = LvDuJour;
        s.aH = (He - 12) * 15;
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        Calculs_xy_Répartition(e);
        AppliquerOptions(e, v);
        g.TexteCom = g.LibelleLigne + "H. vr. : " + SexaHm(He);
        EcrirePointOmbre(e, ligne, g.TexteCom);
        return true;
    });
}

bool DateTracable(Etat& e) {
    const EtatInstant& i = e.instant;
    // Only what the calendar cannot hold is refused; a day or month outside
    // the usual ranges counts on from the year (month 13 is next January).
    const bool ok = AnneeSaisissable(i.An) && i.He >= 0 && i.He <= 24;
    if (!ok) e.ui->MsgBox(MessageDateHorsLimites, Boutons::OK | Boutons::Exclamation, "");
    return ok;
}

}  // namespace azimut

void Graphismes_Fami11(Etat& e) {
    using namespace azimut;
    const int graphisme = OuvrirGraphisme(e);
    EtatGraphismes& g = e.graphismes;
    const int type = e.cadran.Typca;
    // Types 1600 and 1610 ask the size only while it is still 0. The answer plus 2 is clamped to
    // 1..7: 1 gives 3, 9 gives 7, and no number gives 2.
    if ((type == 1600 || type == 1610) && g.GrosseurAraignee == 0) {
        const double t = DemanderNombreChronometre(e, QuestionGrosseurAraignee, TitreGrosseurAraignee, "1",
                                                   {"la grosseur de l'araignée (1, 2 ou 3)", "2"})
                             .Ou(0);
        double taille = t + 2;
        if (!(taille >= 1)) taille = 1;
        if (taille > 7) taille = 7;
        g.GrosseurAraignee = taille;
    }
    const Variante& v = VarianteFami11();
    switch (graphisme) {
        case 5320: CourbesHeures(e, v); break;
        case 5620: LignesDates(e, v); break;
        case 5900: ConiqueDUneDate(e, v); break;
        case 6020: GraduationsAzimut(e); break;
        case 6060: SecteursPrieres(e); break;
        case 6100: LignesAzimutAraignee(e); break;
        default: e.ui->MsgBox(v.messageNonProgramme + TexteNombre(graphisme), Boutons::OK, ""); break;
    }
    // The hourglass is cleared after every case, including those that returned early.
    e.plateforme.systeme->Sablier(false);
}

void Graphismes_Fami13(Etat& e) {
    using namespace azimut;
    const int graphisme = OuvrirGraphisme(e);
    const Variante& v = VarianteFami13();
    switch (graphisme) {
        case 5320: CourbesHeures(e, v); break;
        case 5350: Cavite(e); break;
        case 5620: LignesDates(e, v); break;
        case 5900: ConiqueDUneDate(e, v); break;
        case 5990: Almucantars(e); break;
        case 6100: LignesAzimutCylindre(e); break;
        default: e.ui->MsgBox(v.messageNonProgramme + TexteNombre(graphisme), Boutons::OK, ""); break;
    }
}
