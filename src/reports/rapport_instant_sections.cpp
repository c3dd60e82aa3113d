// The report of one instant after the Sun's rows: the planets, the Moon and
// the reference tables.
#include <cmath>

#include "bodies/essains_meteorites.h"
#include "bodies/evenements_lune.h"
#include "bodies/lune.h"
#include "bodies/planetes.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "reports/cadre_annuel.h"
#include "reports/rapport_instant.h"

namespace {

const std::string& S = SeparateurInstant;

// ---- The planets ----------------------------------------------------------------

// The rise and set texts of a body of declination `de` whose transit is at
// tp, for the arc of ArcSemiDiurne at Al; equal texts become the marks of a
// body that never sets (its declination on the side of the raised pole, the
// north on the equator) or never rises.
void TextesLeverCoucher(Etat& e, double tp, double de, std::string& lever, std::string& coucher) {
    e.astre.De = de;
    ArcSemiDiurne(e);
    const double A = e.astre.aH / 15;
    lever = SexaHm(e, Reduire24(tp - A));
    coucher = SexaHm(e, Reduire24(tp + A));
    if (lever != coucher) return;
    if (Sgn(de) == Hemisphere(e.lieu.Phi)) {
        lever = "   Astre ";
        coucher = "circumpolaire";
    } else {
        lever = "   Astre  sous";
        coucher = " l' horizon       ";
    }
}

// ---- The Moon -------------------------------------------------------------------

// The hour of the event on the epoch's date, as SexaHm, or `absent` when
// none falls on that date: searched from noon, each step from the transit
// nearest its own estimate (a transit near noon UT taken as it comes, folded
// to the nearest 0 h, would make the search swing between two transits).
std::string ChercherLune(Etat& e, EvenementLune ev, const std::string& absent) {
    const EvenementTrouve t = ChercherEvenementLune(e, ev, 12, DateDeLEpoque(e));
    const double heure = Reduire24(t.heure);
    if (ev == EvenementLune::Passage) e.astre.TP = heure;
    return t.duJour ? SexaHm(e, heure) : absent;
}

}  // namespace

std::string SectionPlanetes(Etat& e, bool observe) {
    EtatAstre& s = e.astre;
    std::string& r = e.rapport.TexteRapport;
    std::string helio = CrLf + " Positions des grosses planètes du système solaire : " + CrLf;
    // Far dates put every planet out of its ellipse: one message for the report.
    PourChaquePlanete(e, [&](const PositionPlanete& q) {
        const std::string nom = NomDeLigne(e.astres.planete.Planete_Nom);
        helio += nom + Tab + " Longit. hélio = " + SexaDm(e, q.l) + Tab + " Latit. hélio = " + SexaDm(e, q.b) + Tab +
                 " " + " Dist S. = " + ArrondiTexte(q.r, 2) + " " + Tab + " Longit. géocent. = " + SexaDm(e, q.lambda) +
                 Tab + "Latit. géocent. = " + SexaDm(e, q.beta) + Tab + " Dist T. = " + ArrondiTexte(q.Delta, 2) + CrLf;

        e.noyau.Al = observe ? -0.576 : 0;
        e.noyau.AvecRefraction = observe ? -1 : 0;
        s.TP = Reduire24((q.alpha - 15 * s.Ts + e.lieu.Lg) / 15);
        s.aH = AngleHoraireReduit(15 * (e.instant.He - s.TP));
        s.De = q.delta;
        Azimut_et_hauteur(e);
        const std::string az = SexaDm(e, s.Az), ha = SexaDm(e, s.ha);
        std::string lever, coucher;
        TextesLeverCoucher(e, s.TP, q.delta, lever, coucher);
        // Out of its ellipse a planet may get a negative distance, whose
        // logarithm makes no magnitude: the cell is left blank.
        const std::string magnitude = std::isfinite(q.m) ? ArrondiTexte(q.m, 1) : " ";
        r += nom + S + SexaHms(e, q.alpha / 15) + S + SexaDm(e, q.delta) + S + az + S + ha + S + lever + S + coucher +
             S + SexaHm(e, s.TP) + S + magnitude + CrLf;
    });
    return helio;
}

void SectionLune(Etat& e, bool observe, double heureEntree) {
    EtatAstre& s = e.astre;
    const PositionLune& l = e.astres.lune;
    std::string& r = e.rapport.TexteRapport;

    e.instant.He = heureEntree;
    DateDeLEpoqueEnVigueur(e);
    JourJulien(e);
    Ephemerides(e);
    AdDeLune(e);
    AdDeLune_Topocentrique(e);
    const std::string ad = SexaHms(e, l.Lune_Ad / 15), de = SexaDm(e, l.Lune_De);
    const std::string distance = ArrondiTexte(l.Lune_Dist, 0) + "Km";

    const double R0 = Réfraction_pour_h_observée(0);
    e.noyau.Al = observe ? -R0 - l.Lune_DemiDiam : 0;
    e.noyau.AvecRefraction = observe ? -1 : 0;

    s.TP = l.Lune_AdCorr / 15 - s.Ts + e.lieu.Lg / 15;
    s.aH = 15 * (e.instant.He - s.TP);
    s.De = l.Lune_DeCorr;
    Azimut_et_hauteur(e);
    const std::string ha = SexaDm(e, s.ha), az = SexaDm(e, s.Az);

    const std::string lever = ChercherLune(e, EvenementLune::Lever, "Sans lever");
    const std::string coucher = ChercherLune(e, EvenementLune::Coucher, "Sans coucher");
    const std::string passage = ChercherLune(e, EvenementLune::Passage, "Sans passage");
    r += NomDeLigne("Lune") + S + ad + S + de + S + az + S + ha + S + lever + S + coucher + S + passage + S +
         TexteNombreSansBlanc(-11) + CrLf;

    DateDeLEpoqueEnVigueur(e);
    e.instant.He = heureEntree;

    r += CrLf;
    r += Tab + " Lune : h, Az,  les levers couchers sont calculés avec Ad et De corrigées pour la parallaxe" + CrLf;
    r += Tab + " Almicantarat  centre Lune coucher / lever     " + Tab + SexaDms(e, e.noyau.Al) + " (" +
         ArrondiTexte(e.noyau.Al, 4) + ")" + CrLf;
    r += Tab + "Distance Terre / Lune en km :                      " + Tab + distance + CrLf + CrLf;
    r += Tab + " Demi-diamètre de la Lune :                        " + Tab + SexaDms(e, l.Lune_DemiDiam) + CrLf;
    r += Tab + " Réfraction  atmosphérique pour un astre observé à  la hauteur zéro degré : " + SexaDm(e, R0) + CrLf +
         CrLf;
}

void SectionFinale(Etat& e, const std::string& blocHeliocentrique) {
    std::string& r = e.rapport.TexteRapport;
    r += blocHeliocentrique + CrLf;
    r += " Distances des astres exprimées  en Unité Astronomique UA, 1 UA = distance Terre / Soleil.  (8m 19s lumière)" +
         CrLf;
    r += "Principaux éléments des planètes du système solaire :" + CrLf;

    const auto ligne = [&r](const std::string& nom, std::initializer_list<std::string> cellules) {
        r += nom;
        for (const std::string& c : cellules) r += Tab + c;
        r += CrLf;
    };
    ligne(NomDeLigne("Planètes"),
          {"Révolution", "Diamètre", "Volume     ", "Masse   ", "Pesanteur", "Satellites "});
    ligne(NomDeLigne("Mercure"), {" 88 jours  ", " 0.37      ", " 0.05      ", " 0.06       ", " 0.41       ", " "});
    ligne(NomDeLigne("Vénus"), {" 225 jours", " 0.97      ", " 0.90      ", "0.82        ", "0.91       ", " "});
    ligne(NomDeLigne("Terre"), {" 1 an        ", " 1           ", "1           ", "1            ", "1           ", " 1"});
    ligne(NomDeLigne("Mars"), {" 1. 9 an     ", "0.54       ", "0.16      ", "0.11       ", " 0.37       ", " "});
    ligne("Astéroïdes  ", {Blancs(15), Blancs(13), Blancs(12), Blancs(14), Blancs(14), " "});
    ligne(NomDeLigne("Jupiter"), {"11. 9 ans  ", "11.14     ", "1295     ", "318         ", "2.53       ", "9"});
    ligne(NomDeLigne("Saturne"), {"29. 5 ans  ", "9.4         ", "745       ", "95           ", "1.06      ", "10 "});
    ligne(NomDeLigne("Uranus"), {"84 ans      ", "4           ", "63          ", "14         ", "0.92        ", "4 "});
    ligne(NomDeLigne("Neptune"), {"164. 8 ans ", "4.3        ", "78         ", "17          ", "0.95      ", "1 "});
    ligne(NomDeLigne("Pluton"), {" 248.1 ans  ", Blancs(13), Blancs(12), Blancs(14), Blancs(14), " "});
    r += CrLf;

    ligne(NomDeLigne("Lune"), {"Révolution ", "Diamètre", "Volume    ", "Masse   ", "Pesanteur"});
    r += Blancs(19) + Tab + "29j.12h. 44m." + Tab + "  0.27           " + Tab + "  0.02          " + Tab + " 0.012     " +
         Tab + "0.17        " + CrLf + CrLf;

    ligne(NomDeLigne("Soleil"), {"Diamètre          ", "Volume     ", "Masse            ", "Pesanteur"});
    ligne("", {Blancs(10), "109             ", "1 301 200", " 333 432          ", "27.6        "});
    r += Essains_Meteorites();
}
