#include "reports/levers_couchers.h"

#include <array>
#include <cmath>

#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/saisie_unites.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "reports/cadre_annuel.h"

namespace {

// The standard rise and set: the upper limb on the sea horizon, refraction and
// semi-diameter counted (true altitude of the Sun's centre).
constexpr double HauteurStandard = -0.833;
// The Sun's semi-diameter, degrees.
constexpr double DemiDiametre = 0.256;
constexpr double RayonTerre = 6378;  // km

// The time of an event as the tables show it, from 0 to 24 h.
std::string Heure(Etat& e, double h, int largeur) {
    std::string t = SexaHm(e, h);
    return Cadrer_Droite(t, largeur);
}

// The Julian day of 1 January of the table's year at 12 h, from which the
// days are counted (Jo = Mo = 1, He = 12).
double JourDeReference(Etat& e) {
    EtatInstant& t = e.instant;
    t.Jo = 1;
    t.Mo = 1;
    t.He = 12;
    JourJulien(e);
    return t.Jj;
}

// The day's date (left by JourJulien_Inverse in JoInv, MoInv, AnInv) into the
// instant at the hour `he` counted from that date, and the Sun of that
// instant; false, and nothing computed, when the date is past the year.
bool SoleilDuJour(Etat& e, double he, double annee) {
    EtatInstant& t = e.instant;
    t.He = he;
    t.Jo = t.JoInv;
    t.Mo = t.MoInv;
    t.An = t.AnInv;
    if (t.An != annee) return false;
    JourJulien(e);
    Ephemerides(e);
    return true;
}

// UT of the local true noon, hours from the date, for the Sun just computed.
double MidiVrai(const Etat& e) { return 12 + e.astre.Eq + e.lieu.Lg / 15; }

// The hour angle, degrees, at which the Sun of declination De crosses the
// altitude `Al` (ArcSemiDiurne), with the refraction switch as the table sets
// it for that pair.
double DemiArc(Etat& e, double Al, int refraction) {
    e.noyau.Al = Al;
    e.noyau.AvecRefraction = refraction;
    ArcSemiDiurne(e);
    return e.astre.aH;
}

// ---- The kinds of the second pair ------------------------------------------

enum class Genre { Aucun, Vrai, Avion, Almicantarat };

Genre LireGenre(const std::string& reponse) {
    if (reponse == "1") return Genre::Vrai;
    if (reponse == "2") return Genre::Avion;
    if (reponse == "3") return Genre::Almicantarat;
    return Genre::Aucun;
}

// The chosen pair's altitude of the Sun's centre, from the kind's question.
double HauteurChoisie(Etat& e, Genre genre) {
    switch (genre) {
        case Genre::Vrai: return 0;
        case Genre::Avion: {
            // Below sea level the horizon has no dip (no arccosine): refused.
            const double km = DemanderNombreUnite(*e.ui, "Eventuellement : Altitude en Km du lieu d'observation ?  ",
                                                  " Dépression  ", " 10 Km",
                                                  {"l'altitude en kilomètres", "10", 0, kNombreSaisiLimite}, "Km")
                                  .value_or(0);
            return HauteurVueDAvion(km);
        }
        case Genre::Almicantarat:
            return HauteurAlmicantarat(
                DemanderNombre(*e.ui, "Almicantarat auquel on observe le passage du  bord supérieur  du Soleil ",
                               " Almicantarat  ", "15", {"la hauteur observée en degrés", "15", -90, 90})
                    .value_or(0));
        case Genre::Aucun: break;
    }
    e.ui->MsgBox(" Erreur", Boutons::OK, "");
    return 0;
}

// The column heading of a month for the kind; none for an unknown kind.
std::string EnTeteColonnes(Genre genre) {
    struct Titres {
        const char* t[5];
        int largeur2;
    };
    static const Titres vrai = {{"       Levers", "       Couchers", "         Levers Vrais", "          Couchers Vrais",
                                 "   Durée du jour vrai"},
                                28};
    static const Titres avion = {{"       Levers ", "      Couchers ", "         Levers vu d'avion",
                                  "          Couchers vu d'avion", "  Durée du jour vrai"},
                                 28};
    static const Titres almicantarat = {{"       Levers ", "      Couchers ", "  Levers à l'almicantarat",
                                         " Couchers à l'almicantarat", " Durée du jour vrai"},
                                        25};
    const Titres* titres = genre == Genre::Vrai ? &vrai : genre == Genre::Avion ? &avion
                                                      : genre == Genre::Almicantarat ? &almicantarat
                                                                                     : nullptr;
    if (!titres) return "";
    std::string l = "   Date         ";
    for (int k = 0; k < 5; ++k) {
        std::string t = titres->t[k];
        l += Tab + Cadrer_Droite(t, k == 1 ? titres->largeur2 : 28);
    }
    return l + CrLf;
}

}  // namespace

double HauteurVueDAvion(double km) {
    // The dip of the horizon, then the upper limb seen on it.
    const double depression = -AcosD(RayonTerre / (RayonTerre + km));
    return Arrondi(depression - Réfraction_pour_h_observée(depression) - DemiDiametre, 4);
}

double HauteurAlmicantarat(double h0) { return Arrondi(h0 - Réfraction_pour_h_observée(h0) - DemiDiametre, 4); }

void Table_Levers_Couchers(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Non);
    EtatInstant& t = e.instant;
    EtatAstre& s = e.astre;
    std::string& r = e.rapport.TexteRapport;

    const double annee = AnneeDeLaTable(e, VarianteAnnee::Suivante);
    const double reference = JourDeReference(e);
    // Instants at which the Sun is computed for the rises and for the sets:
    // the previous day's chosen-kind events, hours from the previous date.
    double estimeLever = 6, estimeCoucher = 18;
    cadre.Sablier();

    // A text that is not a number is refused and the kind asked again; a
    // number other than 1, 2 or 3, or no answer, is the unknown kind.
    const auto choix = DemanderNombre(
        *e.ui, "Levers couchers" + CrLf + "Vrais   1 " + CrLf + "d'avion   2" + CrLf + " A un almicantarat  3",
        "Colonnes médiannes", "1", {"le numéro de la sorte de levers et couchers (1, 2 ou 3)", "1"});
    const Genre genre = choix ? LireGenre(TexteNombreSansBlanc(*choix)) : Genre::Aucun;
    const double hauteur = HauteurChoisie(e, genre);

    r = CrLf + Tab + " Table des levers et couchers locaux." + CrLf;
    r += " Lieu :  " + e.lieu.Lieu + CrLf;
    r += " Latitude : " + SexaDm(e, e.lieu.Phi) + CrLf;
    LigneTab(r, " Longitude retenue :    " + SexaDm(e, e.lieu.Lg));
    if (PresDeGreenwich(e)) {
        LigneTab(r, " Temps exprimé en Temps Universel.");
        LigneTab(r, NoteHeureLegale);
        r += CrLf;
    }
    LigneTab(r, " Année : " + ArrondiTexte(t.An, 0));
    r += CrLf;
    cadre.Sablier();

    // The column heading of each month; for an unknown kind the heading is
    // missing and its " Erreur" is not shown again at every month.
    const std::string colonnes = EnTeteColonnes(genre);
    double moisPrecedent = 0;
    BouclePour<double>(0, 366, 1, [&](double& i) {
        JourJulien_Inverse(e, reference + i);
        if (!SoleilDuJour(e, estimeLever, annee)) return false;
        if (t.MoInv != moisPrecedent) {
            r += CrLf + Tab + NomDuMois(e, t.Mo) + CrLf + colonnes;
            moisPrecedent = t.MoInv;
        }
        if (t.Js == "Lu.") r += CrLf;

        s.TP = MidiVrai(e);
        const double lever = s.TP - DemiArc(e, HauteurStandard, -1) / 15;
        const double leverChoisi = s.TP - DemiArc(e, hauteur, 0) / 15;
        estimeLever = leverChoisi;

        SoleilDuJour(e, estimeCoucher, annee);
        s.TP = MidiVrai(e);
        const double coucher = s.TP + DemiArc(e, HauteurStandard, -1) / 15;
        const double coucherChoisi = s.TP + DemiArc(e, hauteur, 0) / 15;
        estimeCoucher = coucherChoisi;
        const double duree = DemiArc(e, 0, 0) / 7.5;

        Cadrer_Droite(t.DateAlignee, 18);
        r += t.DateAlignee + Tab + Heure(e, ReplierHeure(lever), 25) + Tab + Heure(e, ReplierHeure(coucher), 28) +
             Tab + Heure(e, ReplierHeure(leverChoisi), 28) + Tab + Heure(e, ReplierHeure(coucherChoisi), 28) + Tab +
             Heure(e, duree, 28) + CrLf;
        return true;
    });

    r += CrLf;
    PiedCalculEffectue(e, false);
    t.An = annee;
    cadre.Terminer();
}

// ---- On the dial's plane ----------------------------------------------------------

namespace {

// The Sun's centre whole above the plane: its semi-diameter.
constexpr double HauteurSurPlan = 0.257;
// A stretch is sunlit when the Sun at its middle is more than this above both
// the horizon and the plane, degrees.
constexpr double HauteurEnsoleille = 1;

const char* const LignesExplication[] = {
    "  Levers et couchers sur Terre :  disparition  ou apparition du  bord supérieur Soleil à l'horizon marin, "
    "demi diamètre et réfraction comptés",
    "  Levers et couchers sur cadran plan : Soleil entier au dessus du plan du cadran",
    " Les levers et couchers sur cadran  sont calculés pour la latitude du CHE (cadran horizontal équivalent).",
    " Le temps de passage (TP) est augmenté de la différence de longitude (Sigma) entre les deux cadrans.",
    nullptr,
    " Un algorithme de tri place dans leur ordre chronologique quatre instants : les levers et couchers",
    "du Soleil sur Terre et sur le cadran.",
    " Ceci détermine trois périodes susceptibles d'ensoleiller le cadran.",
    " Nous calculons les heures des milieux de ces périodes : moyenne  des deux heures qui les limitent.",
    " Pour ces heures milieu de périodes nous calculons les hauteurs du Soleil au dessus de l'horizon",
    " et au dessus du cadran.",
    " Si ces hauteurs sont supérieures à 1 degré le cadran est susceptible de procurer l'heure ainsi que",
    "d'autres coordonnées célestes du Soleil.",
    nullptr,
    " Abréviations : L/C Levers et coucher.",
};

// The plane question; after a No the declination and the inclination are
// typed, and they stay in force (an angle too large to mean one is refused).
void QuestionDuPlan(Etat& e) {
    EtatPlan& p = e.plan;
    const int reponse = e.ui->MsgBox("  Les paramètres du cadran  sont-ils exacts ? " + CrLf +
                                         " Déclinaison gnomonique : " + SexaDm(e, p.Dg) + CrLf +
                                         " Inclinaison  gnomonique : " + SexaDm(e, p.Z),
                                     Boutons::OuiNon, "Position du plan");
    if (reponse != Reponse::Non) return;
    e.ui->MsgBox("Saisir les paramètres du cadran", Boutons::OK | Boutons::Critique, "");
    // An empty answer or Cancel keeps the plane's value.
    const std::string dg = TexteNombre(p.Dg);
    if (const auto v = DemanderNombreUnite(*e.ui, " Déclinaison gnomonique du plan : ", dg, dg + "°",
                                           AttenduAngle("la déclinaison gnomonique en degrés", "-15"), "°"))
        p.Dg = *v;
    const std::string z = TexteNombre(p.Z);
    if (const auto v = DemanderNombreUnite(*e.ui, " Inclinaison  gnomonique du plan : ", z, z + "°",
                                           AttenduAngle("l'inclinaison gnomonique en degrés", "90"), "°"))
        p.Z = *v;
}

// The semi-diurnal arc of the Sun's centre at HauteurSurPlan on the equivalent
// horizontal dial (latitude Psi), degrees from 0 to 180.
double DemiArcCadran(const Etat& e) {
    const double De = e.astre.De, Psi = e.plan.Psi;
    double denominateur = cosD(De) * cosD(Psi);
    if (denominateur == 0) denominateur = 1e-9;
    double co = (sinD(HauteurSurPlan) - sinD(Psi) * sinD(De)) / denominateur;
    if (std::fabs(co) > 1) co = co > 0 ? 1 : -1;
    return AcosD(co);
}

// The day's four instants, each from 48 to 72 h: 1 rise on the Earth, 2 rise
// on the dial, 3 set on the Earth, 4 set on the dial.
using Instants = std::array<double, 5>;  // index 0 unused

// The stretches between the sorted instants, and the one from the last
// instant across 0 h UT to the first of the next day: each one whose middle
// has the Sun above the horizon and the plane is written. A stretch between
// equal instants, or between instants that show the same minute (under a
// midnight Sun the two passes part by seconds), is none; the one round the
// day always has its length.
std::string PeriodesEnsoleillees(Etat& e, Instants x) {
    for (int j = 1; j <= 3; ++j)
        for (int k = j + 1; k <= 4; ++k)
            if (x[k] < x[j]) std::swap(x[j], x[k]);
    EtatAstre& s = e.astre;
    std::string periodes;
    for (int p = 1; p <= 4; ++p) {
        const double debut = x[p];
        const double fin = p < 4 ? x[p + 1] : x[1] + 24;
        const std::string texteDebut = SexaHm(debut - 48), texteFin = SexaHm((p < 4 ? fin : x[1]) - 48);
        if (p < 4 && texteDebut == texteFin) continue;
        double milieu = (debut + fin) / 2;
        if (p >= 3) milieu = ReplierHeure(milieu);
        e.instant.He = milieu;
        // TP carries the 48 hours of the instants: whole turns of hour angle.
        s.aH = 15 * (milieu - s.TP);
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        if (s.ha > HauteurEnsoleille && s.GKS > HauteurEnsoleille) {
            if (p >= 2) periodes += Tab;
            periodes += texteDebut + " / " + texteFin + "  Ensoleillé";
        }
    }
    return periodes;
}

}  // namespace

void Table_Levers_Couchers_Cadran(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Oui);
    EtatInstant& t = e.instant;
    EtatAstre& s = e.astre;
    std::string& r = e.rapport.TexteRapport;

    const bool court = e.ui->MsgBox(" Voulez-vous une table courte, limitée aux dimanches ? ", Boutons::OuiNon,
                                    "Table allégée") == Reponse::Oui;
    // Page 3's year is taken as it is when it is the suggested one.
    const double suggeree = AnneeSuggeree(t.An);
    if (suggeree != t.An) AnneeDeLaTable(e, suggeree, t.An);
    const double annee = t.An;
    const double reference = JourDeReference(e);
    double estimeLever = 6, estimeCoucher = 18;
    const double phiLieu = e.lieu.Phi;

    QuestionDuPlan(e);
    Coordonnées_CHE(e);

    r = CrLf + Tab + " Table des levers et couchers locaux sur terre et sur plan de cadran." + CrLf;
    LigneTab(r, " Lieu :  " + e.lieu.Lieu);
    LigneTab(r, " Latitude : " + SexaDm(e, e.lieu.Phi));
    LigneTab(r, " Longitude retenue :    " + SexaDm(e, e.lieu.Lg));
    LigneTab(r, " Déclinaison gnomonique du plan : " + SexaDm(e, e.plan.Dg));
    LigneTab(r, " Inclinaison gnomonique du plan : " + SexaDm(e, e.plan.Z));
    LigneTab(r, " Temps exprimé en Temps Universel.");
    if (PresDeGreenwich(e)) {
        LigneTab(r, NoteHeureLegale);
        r += CrLf;
    }
    LigneTab(r, " Année : " + ArrondiTexte(t.An, 0));
    r += CrLf;
    for (const char* ligne : LignesExplication) r += ligne ? ligne + CrLf : CrLf;
    cadre.Sablier();

    double moisPrecedent = 0;
    BouclePour<double>(0, 366, 1, [&](double& i) {
        JourJulien_Inverse(e, reference + i);
        if (!SoleilDuJour(e, estimeLever, annee)) return false;
        if (t.MoInv != moisPrecedent) {
            r += CrLf + Tab + NomDuMois(e, t.Mo) + "  " + TexteNombre(t.An) + CrLf + "Date              " + Tab +
                 "     Heures limites d'utilisations du cadran " + CrLf;
            moisPrecedent = t.MoInv;
        }
        if (court && t.Js != "Di.") return true;
        if (t.Js == "Lu.") r += CrLf;

        Instants x{};
        s.TP = MidiVrai(e) + 48;
        const double lever = s.TP - 48 - DemiArc(e, HauteurStandard, -1) / 15;
        estimeLever = lever;
        x[1] = ReplierHeure(lever) + 48;
        e.noyau.Al = HauteurSurPlan;
        e.noyau.AvecRefraction = 0;
        const double arcCadran = DemiArcCadran(e);
        const double midiCadran = s.TP + e.plan.Sigma / 15;
        x[2] = ReplierHeure(midiCadran - arcCadran / 15) + 48;

        SoleilDuJour(e, estimeCoucher, annee);
        e.lieu.Phi = phiLieu;
        s.TP = MidiVrai(e) + 48;
        const double coucher = s.TP - 48 + DemiArc(e, HauteurStandard, -1) / 15;
        estimeCoucher = coucher;
        x[3] = ReplierHeure(coucher) + 48;
        x[4] = ReplierHeure(midiCadran + arcCadran / 15) + 48;

        std::string periodes = PeriodesEnsoleillees(e, x);
        e.lieu.Phi = phiLieu;
        Cadrer_Droite(t.DateAlignee, 18);
        if (periodes.empty()) periodes = "     (Aucune)";
        r += t.DateAlignee + Tab + periodes + CrLf;
        r += Blancs(14) + Tab + " L/C Terre  : " + SexaHm(e, x[1] - 48) + "/" + SexaHm(e, x[3] - 48) + Blancs(14) +
             Tab + " L/C cadran  : " + SexaHm(e, x[2] - 48) + "/" + SexaHm(e, x[4] - 48) + CrLf + CrLf;
        return true;
    });

    r += CrLf;
    PiedCalculEffectue(e, false);
    cadre.Terminer();
}
