// The Islamic months of the tabular calendar and the yearly table of the six
// prayer times.
#include <array>
#include <cmath>

#include "bodies/phases_lune.h"
#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/saisie_unites.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "reports/cadre_annuel.h"
#include "reports/calendriers.h"

// ---- Islamic months ------------------------------------------------------------

const std::string& NomMoisMusulman(double mois) {
    static const std::array<std::string, 12> noms = {
        " Mouharram ",         " Safar ",           " Rabi'-oul-Aououal ", " Rabi'-out-Tani ",
        " Djoumada -l-Oula ",  " Djoumada-t-Tania ", " Radjab ",            " Cha' ban ",
        " Ramadam ",           "Chaououal ",         " Dou-l-Qa'da ",       " Dou'l-Hidjja ",
    };
    if (!(mois >= 1 && mois <= 12 && mois == Int(mois))) {
        throw ActionAbandonnee(" ZidIrAdad : mois musulman " + TexteNombre(mois) + " inexistant ", Boutons::OK,
                               "Mois_Musulmans");
    }
    return noms[static_cast<std::size_t>(mois - 1)];
}

DateMusulmane DateMusulmaneDuJourJulien(double J) {
    // Cycles of 30 years of 10631 days; months of 29.51 days on average, the
    // day count taken in half days.
    const double e = 30 * (J + 7664) + 14;
    DateMusulmane d;
    d.an = Int(e / 10631) - 5519;
    const double g = Int((e - 10631 * Int(e / 10631)) / 30);
    const double h = 2 * g + 0.21;
    const double q = Int(h / 59.02);
    d.jour = Int((h - 59.02 * q) / 2) + 1;
    d.mois = q + 1 - 12 * Int(q / 12);
    return d;
}

void Mois_Musulmans(Etat& e) {
    EtatInstant& t = e.instant;
    std::string& liste = e.calendriers.TexteMoisMusulmans;
    const DateMusulmane d = DateMusulmaneDuJourJulien(t.Jj);
    const std::string date = TexteNombre(d.jour) + NomMoisMusulman(d.mois) + TexteNombre(d.an);
    if (t.Mo == 1 && t.Jo == 1) {
        liste = CrLf + "        Dates d'entrée en  mois du calendrier musulman" + CrLf + CrLf;
        liste += date + "  le  :  " + t.DateAlignee + " au coucher du Soleil " + CrLf;
    }
    if (d.jour == 1) {
        liste += date + " le  :  " + t.DatHm;
        LunePhase(e);
        liste += Tab + " (Nlle Lune  : " + JourJulien_Inverse(e, e.astres.LunePhases[0]) + ")" + CrLf;
    }
}

// ---- Prayer times ----------------------------------------------------------------

namespace {

enum Priere { FAJR, SOBAH, DOHR, ASR, MAGREB, ICHA };

inline const std::string MessagePolaire = "Jour continu en été, nuit continue en hiver,  à cette latitute";
inline const std::string MessageDiviseurNul =
    " Division nulle impossible pour le DOHR : la division par défaut, 10000, est retenue. ";
constexpr double DiviseurDefaut = 10000;

// An, Phi and the pointer back on every exit of the table.
class RemiseAnPhi {
public:
    explicit RemiseAnPhi(Etat& e) : e_(e), an_(e.instant.An), phi_(e.lieu.Phi) {}
    ~RemiseAnPhi() {
        e_.instant.An = an_;
        e_.lieu.Phi = phi_;
        e_.plateforme.systeme->Sablier(false);
    }
    RemiseAnPhi(const RemiseAnPhi&) = delete;
    RemiseAnPhi& operator=(const RemiseAnPhi&) = delete;

private:
    Etat& e_;
    double an_, phi_;
};

// The altitude at which the noon shadow of a vertical unit rod, 1 / tan h0,
// has grown by `allongement`; 90 degrees when the shadow's length is 0.
double AltitudeOmbre(double allongement, double h0) {
    const double ombre = allongement + 1 / tanD(h0);
    return ombre == 0 ? 90 : atnD(1 / ombre);
}

// The six norms, by default or typed.
std::array<double, 6> Normes(Etat& e, double hm, double aI, double aF) {
    std::array<double, 6> n = {hm > -18.5 ? hm + 0.5 + aF : -18 + aF, -1.4, DiviseurDefaut, 1, -1.4,
                               hm > -17.5 ? hm - 0.5 + aI : -18 + aI};
    const int r = e.ui->MsgBox("Voulez-vous adopter des normes moyennes proposées ? " + CrLf + " (Si non vous les fixez) ",
                               Boutons::OuiNon, " Normes moyennes par défaut ");
    if (r == Reponse::Oui) return n;
    struct Question {
        const char* prompt;
        const char* titre;
    };
    static const Question q[6] = {
        {" Almicantarat adopté pour le début de l'aube,  FAJR ?  (-18°, - 17°, -16°.)", "  FAJR.(Fin nuit noire)"},
        {" Almicantarat adopté pour le lever, SOBAH ?  (-2°, - 1.4°, -0.8°.)", "SOBAH  (lever)"},
        {" Division de l'unité (homme, style droit.)  dont la longueur de l'ombre est augmentée depuis midi  pour le "
         "DOHR (ou ZUHR) ?  (8e, 16e, 32e, 64e, 128e, 256e, 512e.)",
         "DOHR (midi) "},
        {" Multiple  de l'unité (homme, style droit.)  dont la longueur de l'ombre est augmentée depuis midi  pour "
         "l'ASR ?  (1, 2.)",
         "ASR (Milieu de l'après-midi )"},
        {" Almicantarat adopté pour le coucher, MAGREB ?  (-2°, - 1.4°, -0.8°.)", "MAGREB  (coucher)"},
        {" Almicantarat adopté pour la  fin du crépuscule, ICHA ?  (-12°, -17°, - 18°.)", " ICHA  (Début  nuit noire)"},
    };
    const std::string defauts[6] = {TexteNombre(n[FAJR]), "-1.4°", "10000", "1", "-1.4°", TexteNombre(n[ICHA])};
    // An altitude beyond the vertical means nothing; an empty answer or Cancel
    // gives the norm 0. Some proposals write the degree sign after the number.
    const NombreAttendu altitude{"l'almicantarat en degrés", "-1.4", -90, 90};
    const NombreAttendu attendus[6] = {altitude, altitude, {"le diviseur de l'unité", "64"},
                                       {"le multiple de l'unité", "1"}, altitude, altitude};
    for (int k = 0; k < 6; ++k) {
        n[static_cast<std::size_t>(k)] =
            DemanderNombreUnite(*e.ui, q[k].prompt, q[k].titre, defauts[k], attendus[k], "°").value_or(0);
    }
    // 1 / N has no meaning for N = 0 (an empty answer or Cancel).
    if (n[DOHR] == 0) {
        e.ui->MsgBox(MessageDiviseurNul, Boutons::OK, q[DOHR].titre);
        n[DOHR] = DiviseurDefaut;
    }
    return n;
}

std::string EnTeteMois(Etat& e) {
    std::string t = CrLf;
    t += Tab + NomDuMois(e, e.instant.Mo) + CrLf;
    t += "   Date     " + Tab + " FAJR                   " + Tab + "SOBAH       " + Tab + "DOHR        " + Tab +
         "ASHR       " + Tab + "MAGREB      " + Tab + "ICHA" + CrLf;
    t += "                " + Tab + " Aube astronomique " + Tab + "Avant lever Soleil" + Tab + "Midi passé " + Tab +
         "Milieu après midi " + Tab + "Soleil couché " + Tab + "Crépuscule astronomique" + CrLf + CrLf;
    return t;
}

// The civil date of day J0 + i into Jo, Mo, An.
void DateDuJour(Etat& e, double J) {
    EtatInstant& t = e.instant;
    JourJulien_Inverse(e, J);
    t.Jo = t.JoInv;
    t.Mo = t.MoInv;
    t.An = t.AnInv;
}

}  // namespace

void Horaires_Prieres(Etat& e) {
    RemiseAnPhi remise(e);
    EtatInstant& t = e.instant;
    EtatLieu& l = e.lieu;
    EtatAstre& a = e.astre;
    EtatNoyau& n = e.noyau;
    std::string& r = e.rapport.TexteRapport;

    // Beyond 60 degrees the report is that of 60, on the same side.
    if (std::fabs(l.Phi) > 60) l.Phi = 60 * Sgn(l.Phi);
    // The Sun's altitude at lower culmination on the hemisphere's summer
    // solstice (the north's on the equator), with the refraction setting in
    // force.
    a.aH = 180;
    a.De = a.Epsi * Hemisphere(l.Phi);
    Azimut_et_hauteur(e);
    double hm = a.ha;
    if (hm > -5) {
        e.ui->MsgBox(MessagePolaire, Boutons::OK, "");
        hm = -5;
    }
    double aI = 0, aF = 0;
    if (std::fabs(l.Phi) > 31) {
        const double d = std::fabs(l.Phi) - 31;
        aI = Arrondi(0.16 * d, 1);
        aF = Arrondi(0.02 * d, 1);
    }

    r.clear();
    const double Y = AnneeTapee(*e.ui, "   Préférer vous l'an  prochain  : " + TexteNombre(AnneeSuivante(t.An)), TexteNombre(t.An));
    t.An = Y;
    t.Jo = 1;
    t.Mo = 1;
    t.He = 12;
    JourJulien(e);
    const double J0 = t.Jj;
    n.AvecRefraction = 0;

    r = CrLf;
    r += " Horaires de prières " + TexteNombre(Y) + CrLf;
    r += " Lieu : " + l.Lieu + CrLf;
    r += " Latitude : " + SexaDm(e, l.Phi) + CrLf;
    r += "  Longitude : " + SexaDm(e, l.Lg) + CrLf;
    r += " Le 1er jour du mois musulman  se repère dès le magreb, par un fin croissant  " + CrLf;
    r += " de la nouvelle Lune,  visible derrière le Soleil couché." + CrLf + CrLf;
    if (l.Lg > -7.5 && l.Lg < 7.5) {
        r += " Les heures sont en Temps Universel, pour convertir en temps légal Français : " + CrLf;
        r += " Durant la période heure d'hiver : Ajouter 1 heure. " + CrLf;
        r += " Durant la période heure d'été : Ajouter 2 heures. " + CrLf;
    }

    const std::array<double, 6> norme = Normes(e, hm, aI, aF);

    // Each prayer is computed with the Sun of its previous time. The times
    // stay unfolded, so that a prayer past 0 h UT takes the Sun of the next
    // (or the previous) UT date; only the texts are brought into 0 to 24 h.
    std::array<double, 6> graine = {3, 6, 12, 15, 18, 21};
    double moisPrecedent = 0;
    for (int i = 0; i <= 366; ++i) {
        DateDuJour(e, J0 + i);
        if (t.An != Y) break;
        t.He = graine[FAJR];
        JourJulien(e);
        Ephemerides(e);
        if (i == 0 || t.Mo != moisPrecedent) {
            r += EnTeteMois(e);
            moisPrecedent = t.Mo;
        }
        if (t.Js == "Lu.") r += CrLf;

        std::array<std::string, 6> texte;
        for (int p = FAJR; p <= ICHA; ++p) {
            const std::size_t k = static_cast<std::size_t>(p);
            if (p != FAJR) {
                t.He = graine[k];
                JourJulien(e);
                Ephemerides(e);
            }
            a.TP = 12 + a.Eq + l.Lg / 15;
            if (p == DOHR || p == ASR) {
                a.aH = 0;
                Azimut_et_hauteur(e);
                const double h0 = a.ha;
                n.Al = AltitudeOmbre(p == DOHR ? 1 / norme[DOHR] : norme[ASR], h0);
            } else {
                n.Al = norme[k];
            }
            ArcSemiDiurne(e);
            const double heure = p <= SOBAH ? a.TP - a.aH / 15 : a.TP + a.aH / 15;
            graine[k] = heure;
            const double montree = ReplierHeure(heure);
            std::string s = SexaHm(e, montree);
            texte[k] = Cadrer_Droite(s, 25);

            if (p == MAGREB) {
                // The Islamic date of the day's sunset, dated as the row shows it.
                t.He = montree;
                JourJulien(e);
                const std::string dateAlignee = t.DateAlignee, datHm = t.DatHm;
                t.He = heure;
                JourJulien(e);
                t.DateAlignee = dateAlignee;
                t.DatHm = datHm;
                Mois_Musulmans(e);
                DateDuJour(e, J0 + i);
            }
        }
        std::string date = t.DateAlignee;
        r += Cadrer_Droite(date, 18);
        for (const std::string& s : texte) r += Tab + s;
        r += CrLf;
    }

    r = e.calendriers.TexteMoisMusulmans + r + CrLf;
    PiedCalculEffectue(e, false);
    e.plateforme.systeme->Bip();
}
