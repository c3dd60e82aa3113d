// Figure-eights of mean time and Universal Time on the point-style dials:
// at a fixed hour of mean time the shadow point moves through the year along
// an eight, by solar longitude (5400), by calendar date (5420), or day by day
// about a chosen date (5440). Colours mark the months.
#include <cmath>
#include <optional>
#include <vector>

#include "core/calendrier.h"
#include "core/compteurs.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/saisie_parties.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "dial/calculs_xy.h"
#include "graphics/families/style_ponctuel_cas.h"
#include "graphics/lignes_dates.h"
#include "graphics/parties_sexa.h"

namespace {

const std::string QuestionHuit = " HUIT pour une seule heure ou plusieurs ? " + CrLf + " Pour une seule la choisir :  ";
const std::string TitreHuitUT = "CHOIX DE L'HEURE  : TEMPS UNIVERSEL ";

// The Sun of e.astre.De at the hour h of a system whose transit is TP.
void PointALHeure(Etat& e, double h) {
    EtatAstre& s = e.astre;
    s.aH = (h - s.TP) * 15;
    Azimut_et_hauteur(e);
    Angles_YGK_Et_GKS(e);
    Calculs_xy_Répartition(e);
}

// The hour's numeral near the summer end of the eight.
void NumeroDuHuit(Etat& e, double h, const PointMm& p) {
    if (e.astre.De <= 23.3) return;
    e.graphismes.TypeHeureChiffres = 0;
    StockerChiffreHoraire(e, h, p.x * 1.1 - 2, p.y * 1.03);
}

bool JourMarque(double j) { return j == 1 || j == 11 || j == 21; }

// What the search of a date leaves for one point of the year (DatLV for a
// solar longitude, or JourJulien and Ephemerides for a calendar date): the
// date found and the Sun of that date, with the texts of its instant. The same
// for every hour of the eights, it is found for the first hour and given back
// to the next ones, with the part of the comments that the date fixes.
struct DateDeLongitude {
    double L;
    EtatInstant instant;
    EtatAstre astre;
    double Si, Co;
    TexteDiffere SexaDeg, SexaMin, SexaSec;
    std::optional<double> AnObliquite;
    // The Sun was set at noon of a marked day (Soleil_Jour_Repere): its day
    // and month are those of the instant kept.
    bool repere = false;
    // The comment's part after the hour, made at the first point drawn.
    std::string texte;
};

DateDeLongitude Garder(const Etat& e, double L) {
    return {L,           e.instant,         e.astre,           e.noyau.Si, e.noyau.Co,
            e.noyau.SexaDeg, e.noyau.SexaMin, e.noyau.SexaSec, e.noyau.AnObliquite, false, {}};
}

// Puts back what the search wrote, and only that: the day, month, year and
// hour it restores, and the Sun's other values, stay as they are now.
void Rendre(Etat& e, const DateDeLongitude& d) {
    EtatInstant& i = e.instant;
    const double An = i.An, Mo = i.Mo, Jo = i.Jo, He = i.He, NbJoursMois = i.NbJoursMois;
    i = d.instant;
    i.An = An;
    i.Mo = Mo;
    i.Jo = Jo;
    i.He = He;
    i.NbJoursMois = NbJoursMois;
    EtatAstre& s = e.astre;
    const EtatAstre& g = d.astre;
    s.Lm = g.Lm; s.Mm = g.Mm; s.Pe = g.Pe;
    s.C1Copie = g.C1Copie; s.C2Copie = g.C2Copie; s.C3Copie = g.C3Copie;
    s.Lv = g.Lv; s.Lvs = g.Lvs; s.Mv = g.Mv; s.RST = g.RST; s.SemidiametersD = g.SemidiametersD;
    s.Ad = g.Ad; s.De = g.De; s.Eq = g.Eq; s.Rc = g.Rc; s.Re = g.Re; s.Ts = g.Ts; s.Ts1 = g.Ts1;
    s.Epsi = g.Epsi;
    e.noyau.Si = d.Si;
    e.noyau.Co = d.Co;
    e.noyau.SexaDeg = d.SexaDeg;
    e.noyau.SexaMin = d.SexaMin;
    e.noyau.SexaSec = d.SexaSec;
    e.noyau.AnObliquite = d.AnObliquite;
}

// The comment's part before the date, "<label><hour>", the same for every
// point of one hour's eight, and the part texts its conversion leaves: the
// comment's conversion made last, whose part texts the state keeps after it.
class HeureDuHuit {
public:
    const std::string& Texte(Etat& e, double heure) {
        if (!fait_ || heure_ != heure || libelle_ != e.graphismes.LibelleLigne) {
            libelle_ = e.graphismes.LibelleLigne;
            heure_ = heure;
            texte_ = libelle_ + SexaHm(e, heure);
            parties_.Garder(e.noyau);
            fait_ = true;
        }
        return texte_;
    }
    // The part texts as the conversion of the hour left them.
    void Rendre(Etat& e) const { parties_.Rendre(e.noyau); }

private:
    bool fait_ = false;
    double heure_ = 0;
    std::string libelle_, texte_;
    PartiesSexa parties_;
};

// The comment of a point of an eight: the hour's part, then the date's,
// which is made once for a kept date; without one, both are made anew.
template <class PartieDate>
void Commenter(Etat& e, DateDeLongitude* date, HeureDuHuit& heure, PartieDate partieDate) {
    EtatGraphismes& g = e.graphismes;
    if (date) {
        if (date->texte.empty()) date->texte = partieDate();
        g.TexteCom = heure.Texte(e, e.instant.He);
        g.TexteCom += date->texte;
        heure.Rendre(e);
    } else {
        g.TexteCom = g.LibelleLigne + SexaHm(e, e.instant.He) + partieDate();
    }
}

}  // namespace

void Huits_Par_Longitude(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    const OptionsLignes& o = e.cadran.lignes;
    const int indication = e.cadran.Numéro_Indication;
    const PlageHeures heures = DemanderHeures(e, QuestionHuit, TitreHuitUT, 0, 23);
    const double secondes = DemanderNombreChronometre(e, "Secondes en plus  ? ", "Secondes entre heures", " 0 ",
                                                      {"le nombre de secondes", "30"})
                                .Ou(0);
    // The proposal "Les deux " (or the same without its blank) draws both.
    const double moitie =
        DemanderNombreChronometre(
            e, " HUIT pour les deux semestres ou un seul ? \r\n Pour un  seul donner son numéro (1 ou 2)   :  ",
            " DEMI-HUIT ou HUIT ENTIER(S) ", "Les deux ", {"le numéro du semestre, 1 ou 2, ou « Les deux »", "1"},
            {"Les deux ", "Les deux"})
            .Ou(0);
    const double debut = moitie == 2 ? 180 : 0, fin = moitie == 1 ? 180 : 360;
    // Extra seconds draw the eight black, thin and dotted, its day marks left out.
    const bool decale = ArrondiPair(secondes) != 0;
    e.dessin.Page7.Pointeur(true);

    LigneOmbre l;
    l.styleTrace = decale ? 2 : 0;
    // The dates are kept only where DatLV leaves nothing else behind: no call
    // counted, no explanation written, no lunar nutation computed.
    const bool garder = SoleilReutilisable(e);
    std::vector<DateDeLongitude> dates;
    HeureDuHuit heure;
    PourVariable(i.He, heures.premiere, heures.derniere, 1, [&] {
        const double h = i.He;
        l.Lever();
        std::size_t k = 0;
        BouclePour(debut, fin, o.Allege != 0 ? 5.0 : 0.9, [&](double& L) {
            DateDeLongitude* date = nullptr;
            if (garder && k < dates.size() && dates[k].L == L && dates[k].instant.An == i.An) {
                date = &dates[k];
                Rendre(e, *date);
            } else {
                DatLV(e, L - 90);
            }
            l.largeur = 1;
            int compte = 0;
            Couleur_Ligne_Date(e, i.JoInv, i.MoInv, l.couleur, compte, l.style);
            if (o.Allege == 0) {
                if (!date) {
                    // The Sun at noon of a marked day is kept with the date.
                    const bool repere = JourRepere(e);
                    Soleil_Jour_Repere(e);
                    if (garder && k == dates.size()) {
                        dates.push_back(Garder(e, L));
                        dates.back().repere = repere;
                        date = &dates.back();
                    }
                } else if (date->repere) {
                    i.Jo = date->instant.Jo;
                    i.Mo = date->instant.Mo;
                }
                if (JourMarque(i.JoInv)) {
                    l.largeur = 2;
                    if (decale) l.style = 5;
                }
            } else if (!date && garder && k == dates.size()) {
                dates.push_back(Garder(e, L));
                date = &dates.back();
            }
            ++k;
            s.Lv = L - 90;
            if (indication == 3290 && l.couleur == 12) l.couleur = 0;
            if (decale) {
                l.couleur = 0;
                l.largeur = 1;
            }
            s.TP = TransitDuSysteme(e, indication, 0, secondes).TP;
            g.LibelleLigne = indication == 3290 ? "Huit TML : " : "Huit UT : ";
            PointALHeure(e, h);
            if (!PointValide(e)) {
                l.Lever();
                return true;
            }
            const PointMm p = EnMillimetres(e, 3);
            // The comment's part that the date fixes.
            Commenter(e, date, heure, [&] {
                return " De :" + SexaDm(e, s.De) + " " + i.Dat + " Lv =" + ArrondiTexteFichierXY(s.Lv, 2) + "°  " +
                       " Eq =" + SexaMnS(e, s.Eq);
            });
            EcrireEtReprendre(e, l, p, g.TexteCom);
            NumeroDuHuit(e, h, p);
            return true;
        });
        return true;
    });
}

void Huits_Par_Date(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    const int indication = e.cadran.Numéro_Indication;
    const PlageHeures heures = DemanderHeures(e, QuestionHuit, TitreHuitUT, 1, 24);
    e.dessin.Page7.Pointeur(true);

    LigneOmbre l;
    // The Sun of each date is computed for the first hour only, as in
    // Huits_Par_Longitude.
    const bool garder = SoleilReutilisable(e);
    std::vector<DateDeLongitude> dates;
    HeureDuHuit heure;
    BouclePour(heures.premiere, heures.derniere, 1.0, [&](double& h) {
        l.Lever();
        std::size_t k = 0;
        PourVariable(i.Mo, 1, 12, 1, [&] {
            NomDuMois(e, i.Mo);
            PourVariable(i.Jo, 1, i.NbJoursMois, 1, [&] {
                // A day the year lacks (5 to 14 October 1582) has no point
                // and no place among the dates kept.
                if (!JourDuCalendrier(i.An, i.Mo, i.Jo)) return true;
                i.He = 0;
                DateDeLongitude* date = nullptr;
                if (garder && k < dates.size() && dates[k].instant.Jo == i.Jo && dates[k].instant.Mo == i.Mo &&
                    dates[k].instant.An == i.An) {
                    date = &dates[k];
                    Rendre(e, *date);
                } else {
                    JourJulien(e);
                    Ephemerides(e);
                    if (garder && k == dates.size()) {
                        dates.push_back(Garder(e, 0));
                        date = &dates.back();
                    }
                }
                ++k;
                s.TP = TransitDuSysteme(e, indication).TP;
                g.LibelleLigne = indication == 3280 ? "Huit TML : " : "Huit UT : ";
                PointALHeure(e, h);
                l.largeur = 1;
                const bool pair = std::floor(i.Jo / 2) == i.Jo / 2;
                l.couleur = std::floor(i.Mo / 2) == i.Mo / 2 ? 10 : 12;
                if (i.Mo == 1) l.couleur = pair ? 14 : 13;
                // A thick black dash across the first two days of each decade.
                const double j = i.Jo;
                if (JourMarque(j) || JourMarque(j - 1)) {
                    l.couleur = 0;
                    l.largeur = 3;
                }
                if (indication == 3280 && l.couleur == 12) l.couleur = 9;
                if (!PointValide(e)) {
                    l.Lever();
                    return true;
                }
                const PointMm p = EnMillimetres(e);
                i.He = h;
                // The comment's part that the date fixes.
                Commenter(e, date, heure, [&] {
                    return "  " + i.Dat + "  Lv = " + ArrondiTexteFichierXY(s.Lv, 2) + "°  " + "  Eq =" + SexaMnS(e, s.Eq) +
                           "  De :" + SexaDm(e, s.De);
                });
                EcrireEtReprendre(e, l, p, g.TexteCom);
                NumeroDuHuit(e, h, p);
                return true;
            });
            return true;
        });
        return true;
    });
}

void Huit_Autour_D_Une_Date(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    const PlageHeures heures = DemanderHeures(e, QuestionHuit, "CHOIX DE L'HEURE", 1, 24);
    double N = DemanderNombreChronometre(
                   e,
                   "Durée de la demi-période  en  nombre de jours (1 à 100 )   " + CrLf +
                       "  La date du jour  (cadre date de la page 7 ) sera au milieu de la période. ",
                   " Nombres de jours ? ", "30", {"le nombre de jours", "30"})
                   .Ou(0);
    if (!(N >= 1)) N = 1;
    if (N > 200) N = 200;
    e.dessin.Page7.Pointeur(true);

    const InstantPage7 champs = ValeurOuAbandon(LireInstantPage7(e.dessin.Page7.Lire()));
    PoserDate(i, champs.date);
    i.He = 0;
    JourJulien(e);
    Ephemerides(e);
    const double debut = i.Jj - N / 2;

    LigneOmbre l;
    PourVariable(i.He, heures.premiere, heures.derniere, 1, [&] {
        const double He = i.He;
        l.Lever();
        PourVariable(i.Jj, debut, debut + N, 1, [&] {
            // The Sun at the line's hour of the point's own date: the date's
            // 0 h, whatever half day the period starts on.
            const double zeroHeure = Int(i.Jj - 0.5) + 0.5;
            i.T1 = (zeroHeure - 2451545 + He / 24) / 36525;
            i.T2 = i.T1 * i.T1;
            i.T3 = i.T2 * i.T1;
            i.T4 = i.T3 * i.T1;
            JourJulien_Inverse(e, i.Jj);
            NomDuMois(e, i.MoInv);
            Ephemerides(e);
            s.TP = TransitDuSysteme(e, 3270).TP;
            PointALHeure(e, He);
            l.largeur = 1;
            l.couleur = CouleurMois(i.MoInv);
            if (JourMarque(i.JoInv)) {
                l.couleur = 15;
                l.largeur = 2;
                if (e.cadran.lignes.Effaces != 0) l.style = 5;
            }
            g.LibelleLigne = "Huit UT " + std::string(" ");
            g.TexteCom = g.LibelleLigne + SexaHm(e, He) + i.DateAlignee;
            EcrirePointOmbre(e, l, g.TexteCom);
            return true;
        });
        return true;
    });
}
