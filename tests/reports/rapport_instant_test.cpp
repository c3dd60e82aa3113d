// The report of one instant: its whole text against the layout written here
// for both answers, the Sun's rise and set against the instants found by
// halving, the planets against Planete_Position and against their orbits
// computed here as vectors, the Moon's columns against its events found by
// halving, and what the run leaves in the state.
#include "reports/rapport_instant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "banc_rapports.h"
#include "bodies/lune.h"
#include "bodies/planetes.h"
#include "core/horizon.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/trigo.h"

using namespace banc_rapports;

namespace {

const std::string S = Tab + B(8);
const std::string QuestionMode = "Mode de calcul  des éphémérides ?  " + CrLf +
                                 " Si NON  :hauteur sans la réfraction atmosphérique, levers et couchers vrai" + CrLf +
                                 " Si OUI   : hauteur avec la réfraction atmosphérique, levers et couchers observés";

struct Banc {
    EtatDeTest t;
    Etat& e = t.e;
    Banc(double an, double mo, double jo, double he, const Lieu& l = Paris) { Preparer(e, an, mo, jo, he, l); }
    // Runs the report with the answer to its question; returns its text.
    std::string Lancer(int reponse) {
        t.dialogues.Message(QuestionMode, reponse);
        Rapport_Ephemerides_Instant(e);
        EXPECT_TRUE(t.dialogues.Epuise());
        return e.rapport.TexteRapport;
    }
};

double Reduit(double x) { return x - 24 * std::floor(x / 24); }

// ---- The Sun's lines, written from their tables ------------------------------------

// The Sun at the hour he of the date, in a state of its own.
struct Soleil {
    EtatDeTest s;
    double an, mo, jo, phi, lg;
    Soleil(double an_, double mo_, double jo_, double phi_, double lg_)
        : an(an_), mo(mo_), jo(jo_), phi(phi_), lg(lg_) {
        s.e.lieu.Phi = phi;
        s.e.lieu.Lg = lg;
    }
    const EtatAstre& A(double he) {
        s.e.instant.An = an;
        s.e.instant.Mo = mo;
        s.e.instant.Jo = jo;
        s.e.instant.He = he;
        JourJulien(s.e);
        Ephemerides(s.e);
        return s.e.astre;
    }
    // The semi-diurnal arc for the altitude h and the last declination.
    double Arc(double h) const {
        const double de = s.e.astre.De;
        double c = (sinD(h) - sinD(phi) * sinD(de)) / (cosD(phi) * cosD(de));
        c = std::max(-1.0, std::min(1.0, c));
        return std::acos(c) / DegRad;
    }
    double Midi() const { return 12 + s.e.astre.Eq + lg / 15; }
    double LeverCoucher(double depart, double sens, double al) {
        A(depart);
        const double h = Midi() + sens * Arc(al) / 15;
        A(h);
        return Reduit(Midi() + sens * Arc(al) / 15);
    }
};

// Lines 1 to 33 of the report at an instant and place, for the mode.
std::string LignesDuSoleil(double an, double mo, double jo, double he, const Lieu& l, bool observe) {
    Soleil s(an, mo, jo, l.phi, l.lg);
    s.A(18);
    const double civil = (s.Arc(-6) - s.Arc(-0.84)) / 15;
    const double astro = (s.Arc(-18) - s.Arc(-0.84)) / 15;
    s.A(24);
    const double nuit1 = Reduit(s.Midi() + s.Arc(-18) / 15), nuit2 = Reduit(s.Midi() - s.Arc(-18) / 15);
    s.A(12);
    const double vrai = s.Arc(0) / 7.5, observeJour = s.Arc(-0.84) / 7.5;
    const double TP12 = s.Midi();
    const double al = observe ? -0.84293 : 0;
    const double R = s.LeverCoucher(6, -1, al), C = s.LeverCoucher(18, 1, al);
    s.A(0);
    const double d0 = s.Arc(al) / 7.5;
    s.A(24);
    const double variation = s.Arc(al) / 7.5 - d0;

    const EtatAstre a = s.A(he);
    const std::string dat = s.s.e.instant.Dat;
    const double jj = s.s.e.instant.Jj;
    // Azimuth and altitude of the centre, refraction added in the observed mode.
    const double H = 15 * (he - (12 + a.Eq + l.lg / 15));
    double Az = Atan2D(cosD(a.De) * sinD(H), sinD(l.phi) * cosD(a.De) * cosD(H) - cosD(l.phi) * sinD(a.De));
    if (Az > 180) Az -= 360;
    double ha = std::asin(sinD(l.phi) * sinD(a.De) + cosD(l.phi) * cosD(a.De) * cosD(H)) / DegRad;
    if (observe) ha += Réfraction_pour_h_vraie(ha);

    std::string r = CrLf;
    r += S +
         (observe ? " Levers et couchers du Soleil  calculés pour l'instant où son bord haut  observé passe l'horizon "
                    "astronomique."
                  : " Levers et couchers du Soleil  calculés pour l'instant où son centre  vrai se  passe l'horizon "
                    "astronomique.") +
         CrLf + CrLf;
    r += S + " Lever du Soleil  :  " + SexaHm(R) + "UT" + Tab + " coucher : " + SexaHm(C) + "UT" + CrLf + CrLf;
    r += Tab + " Lieu :  " + l.nom + CrLf;
    r += Tab + " Latitude : " + SexaDm(l.phi) + CrLf;
    r += Tab + " Longitude retenue :    " + SexaDm(l.lg) + CrLf;
    if (l.lg > -7.5 && l.lg < 7.5) {
        r += Tab + " Temps exprimé en Temps Universel." + CrLf;
        r += Tab + " Pour convertir  en Temps Légal Français ajouter 1 heure en hiver, 2 en été " + CrLf + CrLf;
    }
    r += S + " Hauteur, pour le Soleil, donnée  pour  son centre." + CrLf + CrLf;
    r += " Calcul pour l'instant                          " + Tab + dat + CrLf;
    r += " Longitude écliptique moyenne:       " + Tab + SexaDms(a.Lm) + CrLf;
    r += " Longitude écliptique vraie :             " + Tab + SexaDms(a.Lv) + CrLf;
    r += " Anomalie vraie  :                               " + Tab + SexaDms(a.Mv) + CrLf;
    r += " Ascension droite du Soleil:              " + Tab + SexaDms(a.Ad) + " = " + SexaHms(a.Ad / 15) + CrLf;
    r += " Temps sidéral à Greenwich à 0 h : " + Tab + SexaHms(a.Ts) + CrLf;
    r += " Temps sidéral local à l'instant :       " + Tab + SexaHms(a.Ts1) + CrLf;
    r += " Distance Terre / Soleil :                  " + Tab + ArrondiTexte(a.RST * 149589479, 0) + " km.  (" +
         ArrondiTexte(a.RST * 149.589479, 0) + ".millions de km. =" + TexteNombreRegional(Arrondi(a.RST, 3)) +
         " UA )" + CrLf;
    r += " Semi-diamètre  du  Soleil :                  " + Tab + SexaDms(a.SemidiametersD) + " = " +
         ArrondiTexte(a.SemidiametersD, 8) + "° " + CrLf;
    r += " Equation du temps :                        " + Tab + SexaMnS(a.Eq) + CrLf;
    r += " Réduction à l'équateur :                  " + Tab + SexaMnS(a.Re) + CrLf;
    r += " Réduction au centre :                      " + Tab + SexaMnS(a.Rc) + CrLf;
    r += " Angle horaire :                                 " + Tab + SexaMnS(H / 15 + 12) + CrLf;
    r += "Longitude du lieu                              " + Tab + SexaMnS(l.lg / 15) + "  (En degrés : " +
         SexaDms(l.lg) + ")" + CrLf;
    r += "Longitude + Equation du temps :   " + Tab + SexaMnS(l.lg / 15 + a.Eq) + CrLf + CrLf;
    r += "Variation  de la durée du jour :               " + Tab + SexaMnS(variation) + CrLf;
    r += "Durée du jour  observé  " + B(18) + Tab + SexaHm(observeJour) + CrLf;
    r += "Durée du jour  vrai          " + B(18) + Tab + SexaHm(vrai) + CrLf;
    r += "Durée du crépuscule civil : " + B(24) + Tab + SexaHm(civil) + CrLf;
    r += "Durée du crépuscule astronomique : " + B(7) + Tab + SexaHm(astro) + CrLf;
    r += " Nuit noire de :                                           " + Tab + SexaHm(nuit1) + "  à " + SexaHm(nuit2) +
         CrLf;
    r += "Jour Julien de l'instant  : " + B(20) + Tab + TexteNombre(jj) + CrLf + CrLf;
    r += Nom("Astre") + S + " Ascension. droite." + S + " Décli. " + S + "Azimut" + S + "Hauteur" + S + "  Lever" + S +
         "  Coucher" + S + "     TP    " + S + "           Magnitude" + CrLf;
    r += Nom("Soleil") + S + SexaHms(a.Ad / 15) + S + SexaDm(a.De) + S + SexaDm(Az) + S + SexaDm(ha) + S + SexaHm(R) +
         Tab + SexaHm(C) + S + SexaHms(TP12) + S + "-27" + CrLf;
    r += Nom("===") + S + ArrondiTexte(a.Ad, 5) + "°" + S + ArrondiTexte(a.De, 5) + "°" + S + ArrondiTexte(Az, 5) + "°" +
         S + ArrondiTexte(ha, 5) + "°" + S + ArrondiTexte(R, 3) + "h." + S + ArrondiTexte(C, 3) + "h." + S +
         ArrondiTexte(TP12, 3) + "h." + S + " " + CrLf + CrLf;
    return r;
}

// ---- The planets' rows and heliocentric block, from Planete_Position -----------------

// The rows of the seven planets and their heliocentric block at the instant
// of the state `s` (its Sun computed), from Planete_Position's position and
// Planete_Calcul's other quantities.
void LignesDesPlanetes(EtatDeTest& s, bool observe, std::string& lignes, std::string& helio) {
    Etat& e = s.e;
    helio = CrLf + " Positions des grosses planètes du système solaire : " + CrLf;
    for (auto elements : {Elements_Mercure, Elements_Venus, Elements_Mars, Elements_Jupiter, Elements_Saturne,
                          Elements_Uranus, Elements_Neptune}) {
        elements(e);
        Planete_Position(e);
        const double ad = e.astres.Ad_Astre, de = e.astres.De_Astre;
        const PositionPlanete q = Planete_Calcul(e, {});
        const std::string nom = Nom(e.astres.planete.Planete_Nom);
        helio += nom + Tab + " Longit. hélio = " + SexaDm(q.l) + Tab + " Latit. hélio = " + SexaDm(q.b) + Tab + " " +
                 " Dist S. = " + ArrondiTexte(q.r, 2) + " " + Tab + " Longit. géocent. = " + SexaDm(q.lambda) + Tab +
                 "Latit. géocent. = " + SexaDm(q.beta) + Tab + " Dist T. = " + ArrondiTexte(q.Delta, 2) + CrLf;
        const double tp = Reduit((ad - 15 * e.astre.Ts + e.lieu.Lg) / 15);
        double H = 15 * (e.instant.He - tp);
        H = std::fmod(std::fmod(H, 360) + 360, 360);
        if (H > 180) H -= 360;
        const double phi = e.lieu.Phi;
        const double Az = Atan2D(cosD(de) * sinD(H), sinD(phi) * cosD(de) * cosD(H) - cosD(phi) * sinD(de));
        double ha = std::asin(sinD(phi) * sinD(de) + cosD(phi) * cosD(de) * cosD(H)) / DegRad;
        if (observe) ha += Réfraction_pour_h_vraie(ha);
        const double al = observe ? -0.576 : 0;
        double c = (sinD(al) - sinD(phi) * sinD(de)) / (cosD(phi) * cosD(de));
        c = std::max(-1.0, std::min(1.0, c));
        const double A = std::acos(c) / DegRad / 15;
        lignes += nom + S + SexaHms(ad / 15) + S + SexaDm(de) + S + SexaDm(Az > 180 ? Az - 360 : Az) + S + SexaDm(ha) +
                  S + SexaHm(Reduit(tp - A)) + S + SexaHm(Reduit(tp + A)) + S + SexaHm(tp) + S + ArrondiTexte(q.m, 1) +
                  CrLf;
    }
}

// ---- The closing section, from its tables ----------------------------------------------

std::string SectionFinaleAttendue() {
    std::string r = " Distances des astres exprimées  en Unité Astronomique UA, 1 UA = distance Terre / Soleil.  (8m "
                    "19s lumière)" +
                    CrLf + "Principaux éléments des planètes du système solaire :" + CrLf;
    r += "Planètes  " + Tab + "Révolution" + Tab + "Diamètre" + Tab + "Volume     " + Tab + "Masse   " + Tab +
         "Pesanteur" + Tab + "Satellites " + CrLf;
    const char* const lignes[10][7] = {
        {"Mercure", " 88 jours  ", " 0.37      ", " 0.05      ", " 0.06       ", " 0.41       ", " "},
        {"Vénus", " 225 jours", " 0.97      ", " 0.90      ", "0.82        ", "0.91       ", " "},
        {"Terre", " 1 an        ", " 1           ", "1           ", "1            ", "1           ", " 1"},
        {"Mars", " 1. 9 an     ", "0.54       ", "0.16      ", "0.11       ", " 0.37       ", " "},
        {"Astéroïdes  ", "               ", "             ", "            ", "              ", "              ",
         " "},
        {"Jupiter", "11. 9 ans  ", "11.14     ", "1295     ", "318         ", "2.53       ", "9"},
        {"Saturne", "29. 5 ans  ", "9.4         ", "745       ", "95           ", "1.06      ", "10 "},
        {"Uranus", "84 ans      ", "4           ", "63          ", "14         ", "0.92        ", "4 "},
        {"Neptune", "164. 8 ans ", "4.3        ", "78         ", "17          ", "0.95      ", "1 "},
        {"Pluton", " 248.1 ans  ", "             ", "            ", "              ", "              ", " "},
    };
    for (const auto& l : lignes) {
        r += std::string(l[0]) == "Astéroïdes  " ? l[0] : Nom(l[0]);
        for (int k = 1; k < 7; ++k) r += Tab + l[k];
        r += CrLf;
    }
    r += CrLf;
    r += "Lune      " + Tab + "Révolution " + Tab + "Diamètre" + Tab + "Volume    " + Tab + "Masse   " + Tab +
         "Pesanteur" + CrLf;
    r += B(19) + Tab + "29j.12h. 44m." + Tab + "  0.27           " + Tab + "  0.02          " + Tab + " 0.012     " + Tab +
         "0.17        " + CrLf + CrLf;
    r += "Soleil    " + Tab + "Diamètre          " + Tab + "Volume     " + Tab + "Masse            " + Tab + "Pesanteur" +
         CrLf;
    r += Tab + B(10) + Tab + "109             " + Tab + "1 301 200" + Tab + " 333 432          " + Tab +
         "27.6        " + CrLf + CrLf + CrLf;
    r += " Essains de météorites : " + CrLf;
    r += "  2 - 3  janvier              Bootides. " + CrLf + "  19 - 22 Avril               Lyrides. " + CrLf +
         "  1 - 13 mai                  Aquarides. " + CrLf + "  25 - 30 juillet             Aquarides.  " + CrLf +
         "  8 - 14 Août     ( maxi du 10 au 12)           Perseïdes. " + CrLf + " 16 - 22 octobre         Orionides. " +
         CrLf + " 14 -18 Novembre     Léonides. " + CrLf + " 17 - 23 Novembre    Andromédides. " + CrLf +
         " 9 - 12 Décembre      Géminides. " + CrLf;
    return r + CrLf;
}

// ---- The Moon, found by halving ---------------------------------------------------------

// The Moon seen from the place at the hour he of the date (An, Mo, Jo of the
// state): the altitude of its corrected centre above the circle al, and its
// geocentric hour angle (degrees, -180 to 180).
struct LuneVue {
    EtatDeTest s;
    double an, mo, jo;
    LuneVue(double an_, double mo_, double jo_, const Lieu& l) : an(an_), mo(mo_), jo(jo_) {
        s.e.lieu.Phi = l.phi;
        s.e.lieu.Lg = l.lg;
    }
    void A(double he) {
        Etat& e = s.e;
        e.instant.An = an;
        e.instant.Mo = mo;
        e.instant.Jo = jo;
        e.instant.He = he;
        JourJulien(e);
        Ephemerides(e);
        AdDeLune(e);
        AdDeLune_Topocentrique(e);
    }
    double Hauteur(double he, double al) {
        A(he);
        const Etat& e = s.e;
        const double H = 15 * (e.astre.Ts + he) - e.lieu.Lg - e.astres.lune.Lune_AdCorr;
        const double d = e.astres.lune.Lune_DeCorr, phi = e.lieu.Phi;
        return std::asin(sinD(phi) * sinD(d) + cosD(phi) * cosD(d) * cosD(H)) / DegRad - al;
    }
    double AngleHoraire(double he) {
        A(he);
        const Etat& e = s.e;
        double H = std::fmod(15 * (e.astre.Ts + he) - e.lieu.Lg - e.astres.lune.Lune_Ad, 360);
        if (H > 180) H -= 360;
        if (H <= -180) H += 360;
        return H;
    }
};

// The column text of a Moon event on the date: an hour of the day within a
// minute of a crossing found here, or the text for no event when none falls
// on the date.
void VerifierColonneLune(const std::string& colonne, const std::vector<Racine>& racines, int sens,
                         const std::string& absent, const std::string& quoi) {
    std::vector<double> duJour;
    for (const Racine& r : racines)
        if (r.sens == sens && r.t >= 0 && r.t < 24) duJour.push_back(r.t);
    const std::string c = SansBlancsAuxBouts(colonne);
    if (c == absent) {
        // A crossing within a minute of midnight may go either way.
        for (double t : duJour) EXPECT_TRUE(t < 1.0 / 60 || t > 24 - 1.0 / 60) << quoi << " " << t;
        return;
    }
    double h = 0;
    ASSERT_TRUE(HeureDuTexte(c, h)) << quoi << " [" << colonne << "]";
    double ecart = 1e9;
    for (double t : duJour) ecart = std::min(ecart, std::fabs(t - h));
    EXPECT_LT(ecart, 1.0 / 60) << quoi << " " << colonne;
}

}  // namespace

TEST(Rapport_Ephemerides_Instant, TexteEntierPourLesDeuxReponses) {
    // Paris, 14 March 2026 at 21 h 30 UT; the question answered Yes, then No.
    for (int reponse : {Reponse::Oui, Reponse::Non}) {
        const bool observe = reponse == Reponse::Oui;
        Banc b(2026, 3, 14, 21.5);
        const std::string texte = b.Lancer(reponse);
        const auto& j = b.t.dialogues.Journal();
        ASSERT_EQ(j.size(), 1u);
        EXPECT_EQ(j[0].boutons, Boutons::OuiNon);
        EXPECT_EQ(j[0].titre, "Réfraction, demi-diamètre");

        std::string attendu = LignesDuSoleil(2026, 3, 14, 21.5, Paris, observe);
        EtatDeTest s;
        Preparer(s.e, 2026, 3, 14, 21.5);
        JourJulien(s.e);
        Ephemerides(s.e);
        std::string planetes, helio;
        LignesDesPlanetes(s, observe, planetes, helio);
        attendu += planetes;
        // The Moon's row: its position at the instant, then the columns of
        // its events, taken from the text and checked below.
        AdDeLune(s.e);
        AdDeLune_Topocentrique(s.e);
        const PositionLune l = s.e.astres.lune;
        const double R0 = Réfraction_pour_h_observée(0);
        const double al = observe ? -R0 - l.Lune_DemiDiam : 0;
        s.e.noyau.AvecRefraction = observe ? -1 : 0;
        s.e.astre.aH = 15 * (21.5 - (l.Lune_AdCorr / 15 - s.e.astre.Ts + Paris.lg / 15));
        s.e.astre.De = l.Lune_DeCorr;
        Azimut_et_hauteur(s.e);
        const std::vector<std::string> lignes = Lignes(texte);
        std::vector<std::string> lune;
        for (const std::string& x : lignes)
            if (lune.empty() && x.rfind(" Lune      ", 0) == 0) lune = Champs(x);
        ASSERT_EQ(lune.size(), 9u);
        attendu += Nom("Lune") + S + SexaHms(l.Lune_Ad / 15) + S + SexaDm(l.Lune_De) + S + SexaDm(s.e.astre.Az) + S +
                   SexaDm(s.e.astre.ha) + Tab + lune[5] + Tab + lune[6] + Tab + lune[7] + S + "-11" + CrLf;
        attendu += CrLf + Tab + " Lune : h, Az,  les levers couchers sont calculés avec Ad et De corrigées pour la parallaxe" +
                   CrLf;
        attendu += Tab + " Almicantarat  centre Lune coucher / lever     " + Tab + SexaDms(al) + " (" +
                   ArrondiTexte(al, 4) + ")" + CrLf;
        attendu += Tab + "Distance Terre / Lune en km :                      " + Tab + ArrondiTexte(l.Lune_Dist, 0) +
                   "Km" + CrLf + CrLf;
        attendu += Tab + " Demi-diamètre de la Lune :                        " + Tab +
                   SexaDms(b.e.astres.lune.Lune_DemiDiam) + CrLf;
        attendu += Tab + " Réfraction  atmosphérique pour un astre observé à  la hauteur zéro degré : " + SexaDm(R0) +
                   CrLf + CrLf;
        attendu += helio + CrLf + SectionFinaleAttendue();
        ComparerLignes(texte, attendu, observe ? "observé" : "vrai");
        EXPECT_EQ(texte.size(), attendu.size());

        // The Moon's rise, set and transit of the date.
        LuneVue v(2026, 3, 14, Paris);
        const auto montees = Racines([&](double h) { return v.Hauteur(h, al); }, -2, 26, 0.25);
        const auto passages = Racines([&](double h) { return v.AngleHoraire(h); }, -2, 26, 0.25);
        VerifierColonneLune(lune[5], montees, 1, "Sans lever", "lever");
        VerifierColonneLune(lune[6], montees, -1, "Sans coucher", "coucher");
        VerifierColonneLune(lune[7], passages, 1, "Sans passage", "passage");

        // What the run leaves: the mode, the Moon's circle, the instant of
        // the texts at the entry hour, Neptune's position.
        EXPECT_EQ(b.e.noyau.AvecRefraction, observe ? -1 : 0);
        EXPECT_DOUBLE_EQ(b.e.noyau.Al, al);
        EXPECT_EQ(b.e.instant.He, 21.5);
        EXPECT_EQ(b.e.instant.An, 2026);
        EXPECT_EQ(b.e.instant.Mo, 3);
        EXPECT_EQ(b.e.instant.Jo, 14);
        Elements_Neptune(s.e);
        Planete_Position(s.e);
        // (The obliquity is that of the year's first evaluation in each state.)
        EXPECT_NEAR(b.e.astres.Ad_Astre, s.e.astres.Ad_Astre, 1e-7);
        EXPECT_NEAR(b.e.astres.De_Astre, s.e.astres.De_Astre, 1e-7);
    }
}
