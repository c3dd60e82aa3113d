// The report of one instant: its whole text against the layout written here
// for both answers, the Sun's rise and set against the instants found by
// halving, the planets against Planete_Position and against their orbits
// computed here as vectors, the Moon's columns against its events found by
// halving, and what the run leaves in the state.
#include "reports/rapport_instant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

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
    // Runs the report with the answer to its question, and expects the
    // message on far dates when `dateEloignee`; returns its text.
    std::string Lancer(int reponse, bool dateEloignee = false) {
        t.dialogues.Message(QuestionMode, reponse);
        if (dateEloignee) t.dialogues.Message(" Date trop éloignée.");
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
        InstantEtSoleil(s.e, an, mo, jo, he);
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

TEST(Rapport_Ephemerides_Instant, LeverEtCoucherDuSoleilAUneMinutePres) {
    // Line 2 against the instants at which the Sun's centre crosses the
    // mode's altitude, found by halving with the same solar model.
    const Lieu loin_ouest{20, 150, "Pacifique"}, loin_est{-33.9, -151.2, "Sydney"};
    struct Cas {
        double an, mo, jo;
        Lieu lieu;
    };
    const Cas cas[] = {
        {2026, 3, 14, Paris}, {2026, 6, 21, Paris}, {2026, 12, 21, Paris}, {2025, 9, 30, {60.2, -24.9, "Helsinki"}},
        {2026, 1, 5, loin_ouest}, {2026, 7, 4, loin_est}, {1900, 2, 28, {0, 0, "Equateur"}},
    };
    for (const Cas& c : cas) {
        for (int reponse : {Reponse::Oui, Reponse::Non}) {
            const double al = reponse == Reponse::Oui ? -0.84293 : 0;
            Banc b(c.an, c.mo, c.jo, 10, c.lieu);
            const std::vector<std::string> l = Lignes(b.Lancer(reponse));
            const std::string& ligne2 = l[3];
            double lever = 0, coucher = 0;
            ASSERT_TRUE(HeureDuTexte(ligne2.substr(ligne2.find(":") + 1), lever)) << ligne2;
            ASSERT_TRUE(HeureDuTexte(ligne2.substr(ligne2.find("coucher :") + 9), coucher)) << ligne2;
            Soleil s(c.an, c.mo, c.jo, c.lieu.phi, c.lieu.lg);
            const auto racines = Racines(
                [&](double h) {
                    const EtatAstre& a = s.A(h);
                    const double H = 15 * (h - (12 + a.Eq + c.lieu.lg / 15));
                    const double phi = c.lieu.phi;
                    return std::asin(sinD(phi) * sinD(a.De) + cosD(phi) * cosD(a.De) * cosD(H)) / DegRad - al;
                },
                -12, 36, 0.25);
            for (auto [heure, sens, quoi] : {std::tuple{lever, 1, "lever"}, std::tuple{coucher, -1, "coucher"}}) {
                double ecart = 1e9;
                for (const Racine& r : racines)
                    if (r.sens == sens) ecart = std::min(ecart, std::fabs(Reduit(r.t) - heure));
                EXPECT_LT(ecart, 1.0 / 60) << quoi << " " << c.lieu.nom << " " << c.mo << "/" << c.jo << " " << ligne2;
            }
        }
    }
}

TEST(Rapport_Ephemerides_Instant, PlanetesCommePlanete_PositionEtCommeLeursOrbites) {
    // Each planet's row shows the position and whole magnitude that
    // Planete_Position gives; its heliocentric line the orbit computed here
    // as vectors: Kepler's equation solved by halving, the ellipse turned
    // into the ecliptic, the Earth taken opposite the Sun.
    for (double an : {1850.0, 2026.0, 2150.0}) {
        Banc b(an, 8, 3, 4.25);
        const std::vector<std::string> lignes = Lignes(b.Lancer(Reponse::Non));
        EtatDeTest s;
        Preparer(s.e, an, 8, 3, 4.25);
        JourJulien(s.e);
        Ephemerides(s.e);
        const double T = s.e.instant.T1;
        for (auto elements : {Elements_Mercure, Elements_Venus, Elements_Mars, Elements_Jupiter, Elements_Saturne,
                              Elements_Uranus, Elements_Neptune}) {
            elements(s.e);
            Planete_Position(s.e);
            const ElementsPlanete& p = s.e.astres.planete;
            const std::string nom = Nom(p.Planete_Nom);
            std::vector<std::string> ligne, helio;
            // The name heads the row, then the heliocentric line, then the row of physical data.
            for (const std::string& l : lignes) {
                if (l.rfind(" " + nom, 0) != 0 || !helio.empty()) continue;
                (ligne.empty() ? ligne : helio) = Champs(l);
            }
            ASSERT_EQ(ligne.size(), 9u) << nom;
            ASSERT_EQ(helio.size(), 7u) << nom;
            EXPECT_EQ(ligne[1], B(8) + SexaHms(s.e.astres.Ad_Astre / 15)) << nom;
            EXPECT_EQ(ligne[2], B(8) + SexaDm(s.e.astres.De_Astre)) << nom;
            // The tenth shown rounds to the whole magnitude (-1.46 shows -1.5 and is -1).
            EXPECT_NE(SansBlancsAuxBouts(ligne[8]), "");
            EXPECT_LE(std::fabs(LireNombre(ligne[8]) - s.e.astres.Astre_Mag), 0.55) << nom << " " << ligne[8];

            // The orbit, from the mean elements of the date.
            const double L = p.Pl_L0 + p.Pl_L1 * T + p.Pl_L2 * T * T + p.Pl_L3 * T * T * T;
            const double a = p.Pl_a0 + p.Pl_a1 * T;
            const double ex = p.Pl_e0 + p.Pl_e1 * T + p.Pl_e2 * T * T + p.Pl_e3 * T * T * T;
            const double inc = (p.Pl_i0 + p.Pl_i1 * T + p.Pl_i2 * T * T + p.Pl_i3 * T * T * T) * DegRad;
            const double Om = (p.Pl_N0 + p.Pl_N1 * T + p.Pl_N2 * T * T + p.Pl_N3 * T * T * T) * DegRad;
            const double Pe = (p.Pl_P0 + p.Pl_P1 * T + p.Pl_P2 * T * T + p.Pl_P3 * T * T * T) * DegRad;
            const double M = std::remainder(L * DegRad - Pe, 2 * Pi);
            double lo = -Pi, hi = Pi;
            for (int k = 0; k < 80; ++k) {
                const double E = (lo + hi) / 2;
                (E - ex * std::sin(E) < M ? lo : hi) = E;
            }
            const double E = (lo + hi) / 2;
            // In the orbit's plane, x towards the perihelion.
            const double xo = a * (std::cos(E) - ex), yo = a * std::sqrt(1 - ex * ex) * std::sin(E);
            const double w = Pe - Om;
            const double xp = xo * std::cos(w) - yo * std::sin(w), yp = xo * std::sin(w) + yo * std::cos(w);
            const double X = xp * std::cos(Om) - yp * std::cos(inc) * std::sin(Om);
            const double Y = xp * std::sin(Om) + yp * std::cos(inc) * std::cos(Om);
            const double Z = yp * std::sin(inc);
            const double r = std::sqrt(X * X + Y * Y + Z * Z);
            const double R = s.e.astre.RST, ls = s.e.astre.Lvs * DegRad;
            const double gx = X + R * std::cos(ls), gy = Y + R * std::sin(ls), gz = Z;
            const double D = std::sqrt(gx * gx + gy * gy + gz * gz);
            const auto degres = [](double rad) {
                const double d = std::fmod(rad / DegRad + 720, 360);
                return d;
            };
            const auto proche = [](const std::string& texte, double attendu, const std::string& quoi) {
                double v = 0;
                ASSERT_TRUE(AngleDuTexte(texte.substr(texte.find('=') + 1), v)) << quoi << texte;
                double d = std::fabs(std::remainder(v - attendu, 360));
                EXPECT_LT(d, 1.01 / 60) << quoi << " " << texte << " " << attendu;
            };
            proche(helio[1], degres(std::atan2(Y, X)), nom + " l");
            proche(helio[2], std::asin(Z / r) / DegRad, nom + " b");
            EXPECT_NEAR(LireNombre(helio[3].substr(helio[3].find('=') + 1)), r, 0.0051) << nom;
            proche(helio[4], degres(std::atan2(gy, gx)), nom + " lambda");
            proche(helio[5], std::asin(gz / D) / DegRad, nom + " beta");
            EXPECT_NEAR(LireNombre(helio[6].substr(helio[6].find('=') + 1)), D, 0.0051) << nom;
            // The decimal magnitude from the phase angle at the planet.
            const double phi = std::acos((X * gx + Y * gy + Z * gz) / (r * D)) / DegRad;
            const double lg = 5 * std::log10(r * D);
            double mag = 0;
            switch (p.Planete_Num) {
                case 1: mag = 1.16 + lg + 0.02838 * (phi - 50) + 0.0001023 * (phi - 50) * (phi - 50); break;
                case 2: mag = -4.00 + lg + 0.01322 * phi + 0.0000004247 * phi * phi * phi; break;
                case 4: mag = -1.30 + lg + 0.01486 * phi; break;
                case 5: mag = -8.93 + lg; break;
                case 6: mag = -8.68 + lg; break;
                case 7: mag = -6.85 + lg; break;
                default: mag = -7.05 + lg; break;
            }
            EXPECT_NEAR(LireNombre(ligne[8]), mag, 0.0501) << nom;
        }
    }
}

TEST(Rapport_Ephemerides_Instant, CasLimitesDuSoleil) {
    // The value after the Tab of the line that begins with `debut` (after
    // the blank that CrLf leaves at the start of a line), without the blank
    // that CrLf leaves at its end.
    const auto ligne = [](const std::vector<std::string>& l, const std::string& debut) -> std::string {
        for (const std::string& x : l)
            if (x.rfind(" " + debut, 0) == 0) return x.substr(x.find(Tab) + 1, x.size() - x.find(Tab) - 2);
        return "<absente>";
    };
    // The lines on Universal Time only strictly within 7.5 degrees of Greenwich.
    for (double lg : {-7.5, 7.5, -7.49, 7.49, 0.0, 10.0}) {
        Banc b(2026, 3, 14, 12, {45, lg, "Lieu"});
        const std::vector<std::string> l = Lignes(b.Lancer(Reponse::Oui));
        const bool present = std::find(l.begin(), l.end(), " " + Tab + " Temps exprimé en Temps Universel. ") != l.end();
        EXPECT_EQ(present, lg > -7.5 && lg < 7.5) << lg;
    }
    struct Cas {
        const char* quoi;
        double mo, jo, he;
        Lieu lieu;
        const char* jourObserve;
        const char* variation;
        const char* crepuscule;
        bool nuitDUneHeure;
    };
    const Cas cas[] = {
        // Beyond the polar circle in June the Sun never sets nor reaches -18 degrees.
        {"été polaire", 6, 21, 12, {70, -20, "Tromso"}, "  24h  0m ", " +0mn 00s ", "  0h  0m ", true},
        {"nuit polaire", 12, 21, 12, {80, -20, "Svalbard"}, "  0h  0m ", " +0mn 00s ", nullptr, false},
    };
    for (const Cas& c : cas) {
        Banc b(2026, c.mo, c.jo, c.he, c.lieu);
        const std::vector<std::string> l = Lignes(b.Lancer(Reponse::Oui));
        EXPECT_EQ(ligne(l, "Durée du jour  observé"), c.jourObserve) << c.quoi;
        EXPECT_EQ(ligne(l, "Variation  de la durée"), c.variation) << c.quoi;
        if (c.crepuscule) {
            EXPECT_EQ(ligne(l, "Durée du crépuscule astronomique"), c.crepuscule) << c.quoi;
        }
        const std::string nuit = ligne(l, " Nuit noire de");
        const std::size_t a = nuit.find("  à ");
        ASSERT_NE(a, std::string::npos) << nuit;
        EXPECT_EQ(nuit.substr(0, a) == nuit.substr(a + 5), c.nuitDUneHeure) << c.quoi << " " << nuit;
        // Rise and set print one hour: the transit, or the transit and 12 hours.
        const std::string lever = l[3];
        const std::size_t p1 = lever.find(":  ") + 3, p2 = lever.find("UT");
        EXPECT_EQ(lever.substr(p1, p2 - p1), lever.substr(lever.find("coucher : ") + 10, p2 - p1)) << lever;
    }
    // The apparent solar time of line 21 is not reduced: about 23 h in the
    // evening, negative just after 0 h UT far to the west.
    {
        Banc soir(2026, 3, 14, 23, Paris);
        double h = 0;
        ASSERT_TRUE(HeureDuTexte(ligne(Lignes(soir.Lancer(Reponse::Non)), " Angle horaire"), h));
        EXPECT_NEAR(h, 23.0, 0.2);
        Banc ouest(2026, 3, 14, 0.25, {20, 170, "Ouest"});
        ASSERT_TRUE(HeureDuTexte(ligne(Lignes(ouest.Lancer(Reponse::Non)), " Angle horaire"), h));
        EXPECT_NEAR(h, 0.25 - 170.0 / 15 - 0.15, 0.1);  // the equation of time is about 9 minutes
        EXPECT_LT(h, 0);
    }
}

TEST(Rapport_Ephemerides_Instant, QuestionFermeeDonneLeModeVrai) {
    // The box closed without a button answers No: the true mode, by the
    // report's own test of the answer "7"; any other answer is the observed one.
    for (int reponse : {Reponse::Non, Reponse::Annuler, Reponse::OK}) {
        Banc b(2026, 3, 14, 21.5);
        b.e.noyau.AvecRefraction = 5;
        const std::vector<std::string> l = Lignes(b.Lancer(reponse));
        const bool vrai = reponse == Reponse::Non;
        EXPECT_EQ(l[1].find(vrai ? "son centre  vrai se  passe" : "son bord haut  observé passe") != std::string::npos,
                  true)
            << reponse;
        EXPECT_EQ(b.e.noyau.AvecRefraction, vrai ? 0 : -1);
    }
}

TEST(Rapport_Ephemerides_Instant, LieuxExtremes) {
    // At the poles every planet is above the horizon all day or below it,
    // by the sign of its declination; at the equator each rises and sets.
    for (double phi : {90.0, -90.0, 0.0}) {
        for (double lg : {-180.0, 0.0, 180.0}) {
            Banc b(2026, 3, 14, 21.5, {phi, lg, "Extrême"});
            const std::vector<std::string> l = Lignes(b.Lancer(Reponse::Oui));
            int marques = 0;
            for (auto elements : {Elements_Mercure, Elements_Venus, Elements_Mars, Elements_Jupiter,
                                  Elements_Saturne, Elements_Uranus, Elements_Neptune}) {
                elements(b.e);
                const std::string nom = Nom(b.e.astres.planete.Planete_Nom);
                std::vector<std::string> ligne;
                for (const std::string& x : l)
                    if (ligne.empty() && x.rfind(" " + nom, 0) == 0) ligne = Champs(x);
                ASSERT_EQ(ligne.size(), 9u) << nom;
                double de = 0;
                ASSERT_TRUE(AngleDuTexte(ligne[2], de));
                if (phi == 0) {
                    double h = 0;
                    EXPECT_TRUE(HeureDuTexte(ligne[5], h)) << nom << ligne[5];
                    continue;
                }
                const bool visible = (de > 0) == (phi > 0);
                EXPECT_EQ(ligne[5], S.substr(1) + (visible ? "   Astre " : "   Astre  sous")) << nom << " " << phi;
                EXPECT_EQ(ligne[6], S.substr(1) + (visible ? "circumpolaire" : " l' horizon       ")) << nom;
                ++marques;
            }
            EXPECT_EQ(marques, phi == 0 ? 0 : 7);
            const std::string texte = b.e.rapport.TexteRapport;
            EXPECT_FALSE(banc_tables::NombreRate(texte)) << phi << " " << lg;
        }
    }
}

TEST(Rapport_Ephemerides_Instant, AnneesLointainesUnSeulMessage) {
    // Far from 2000 every planet may leave its ellipse: the message is shown
    // once for the whole report, which goes to its end with no number that is
    // not one.
    struct Cas {
        double an;
        bool message;
    };
    const Cas cas[] = {{-3000, false}, {5000, false}, {1e6, true}, {-1e6, true}, {1e12, true}, {-1e12, true}};
    for (const Cas& c : cas) {
        Banc b(c.an, 3, 14, 21.5);
        const std::string texte = b.Lancer(Reponse::Oui, c.message);
        EXPECT_NE(texte.find("Géminides."), std::string::npos) << c.an;
        EXPECT_FALSE(banc_tables::NombreRate(texte)) << c.an;
        EXPECT_EQ(b.e.instant.An, c.an);
    }
}

TEST(Rapport_Ephemerides_Instant, LeverCoucherPassageDeLaLuneSurUneLunaison) {
    // The Moon's columns on each day of a lunation: an hour within a minute of
    // the crossing found by halving (the corrected centre at the mode's
    // circle, the geocentric hour angle 0), or the mark of a day without one.
    // Around 18 April the transit falls just after noon UT, where a search
    // from the transit nearest 0 h would swing between two transits.
    int sans = 0;
    for (int jour = 1; jour <= 30; ++jour) {
        const bool observe = jour % 2 == 0;
        Banc b(2026, 4, jour, 7.75);
        const std::vector<std::string> l = Lignes(b.Lancer(observe ? Reponse::Oui : Reponse::Non));
        std::vector<std::string> lune;
        for (const std::string& x : l)
            if (lune.empty() && x.rfind(" Lune      ", 0) == 0) lune = Champs(x);
        ASSERT_EQ(lune.size(), 9u);
        LuneVue v(2026, 4, jour, Paris);
        v.A(7.75);
        const double al = observe ? -Réfraction_pour_h_observée(0) - v.s.e.astres.lune.Lune_DemiDiam : 0;
        const auto montees = Racines([&](double h) { return v.Hauteur(h, al); }, -2, 26, 0.25);
        const auto passages = Racines([&](double h) { return v.AngleHoraire(h); }, -2, 26, 0.25);
        const std::string quand = " le " + std::to_string(jour) + "/4";
        VerifierColonneLune(lune[5], montees, 1, "Sans lever", "lever" + quand);
        VerifierColonneLune(lune[6], montees, -1, "Sans coucher", "coucher" + quand);
        VerifierColonneLune(lune[7], passages, 1, "Sans passage", "passage" + quand);
        for (int k : {5, 6, 7}) sans += lune[static_cast<std::size_t>(k)].find("Sans") != std::string::npos;
    }
    // The month meets days without one of the events.
    EXPECT_GT(sans, 0);
}
