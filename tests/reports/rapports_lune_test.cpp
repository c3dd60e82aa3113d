// The Moon's reports: the report of the instant line by line and its lunar
// day against the crossings found by halving, the phases from every start
// date of two years, and the lunar correction table's title, cells and hours.
#include "reports/rapports_lune.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "banc_rapports.h"
#include "bodies/phases_lune.h"
#include "core/horizon.h"
#include "core/sexagesimal.h"
#include "reports/cadre_annuel.h"

using namespace banc_rapports;

namespace {

double Reduit(double x) { return x - 24 * std::floor(x / 24); }
double Reduit360(double x) {
    x = std::fmod(x, 360);
    if (x < 0) x += 360;
    return x > 180 ? x - 360 : x;
}

// The value after the label of a line of the report (its first Tab), without
// the blank that CrLf leaves at its end.
std::string Valeur(const std::string& ligne) {
    const std::size_t p = ligne.find(Tab);
    return p == std::string::npos ? "" : ligne.substr(p + 1, ligne.size() - p - 2);
}

// ---- The Moon at one instant -------------------------------------------------

// The lines of the report at an instant, written from its table, but for the
// rise, transit and set (lines 15 to 17), whose values are given.
std::string RapportLuneAttendu(double an, double mo, double jo, double he, const Lieu& l, const std::string& lever,
                               const std::string& passage, const std::string& coucher, double demiDiametre,
                               double parallaxe) {
    EtatDeTest s;
    Preparer(s.e, an, mo, jo, he, l);
    Etat& e = s.e;
    JourJulien(e);
    Ephemerides(e);
    AdDeLune(e);
    const PositionLune g = e.astres.lune;
    const EtatAstre soleil = e.astre;
    AdDeLune_Topocentrique(e);
    const PositionLune c = e.astres.lune;
    const std::string L = l.nom;

    std::string r = "Lieu : " + L + CrLf + " Calcul pour l'instant " + e.instant.Dat + CrLf;
    r += "Coordonnées écliptiques et équatoriale de la Lune " + CrLf + CrLf;
    r += "Longitude écliptique vraie de la Lune :    " + Tab + SexaDms(g.Lune_Lambda) + CrLf;
    r += "Latitude écliptique de la Lune :              " + Tab + SexaDms(g.Lune_Beta) + CrLf;
    r += "Déclinaison de la Lune :                        " + Tab + SexaDms(g.Lune_De) + CrLf;
    r += "Ascension droite de la Lune :                 " + Tab + SexaDms(g.Lune_Ad) + " = " + SexaHms(g.Lune_Ad / 15) +
         CrLf + CrLf;
    // Hour angles from the sidereal time of the instant, Ts + He.
    const double Hg = Reduit360(15 * (soleil.Ts + he) - g.Lune_Ad);
    r += " Angle horaire de la Lune à Greenwich  pour déterminer notre longitude: " + Tab + SexaDms(Hg) + CrLf + CrLf;
    e.astre.aH = Reduit360(15 * (soleil.Ts + he) - l.lg - c.Lune_AdCorr);
    e.astre.De = c.Lune_DeCorr;
    e.noyau.AvecRefraction = -1;
    Azimut_et_hauteur(e);
    r += "Hauteur observée de la Lune au dessus de l'horizon à  " + L + " :   " + Tab + SexaDm(e.astre.ha) + CrLf;
    r += "Azimut observé de la Lune à partir du SUD  à  " + L + " :               " + Tab + SexaDm(e.astre.Az) + CrLf;
    e.noyau.AvecRefraction = 0;
    AhDe_f_haAz(e);
    r += " Angle horaire de la Lune  observé  à " + L + " :   " + Tab + SexaDms(e.astre.aH) + CrLf;
    r += " Heure vraie lunaire observée à " + L + " :           " + Tab + SexaHm(e.astre.aH / 15 + 12) + CrLf + CrLf;
    r += " Correction  (Heure vraie lunaire) / (Temps Universel) à " + L + " :           " + Tab +
         SexaHm(l.lg / 15 + Reduit(c.Lune_AdCorr / 15 - soleil.Ts + 12)) + CrLf;
    r += CrLf + " Jour lunaire  (Lever à coucher lunaire ) concerné : " + CrLf;
    r += " Lever  de la Lune  pour le passage au méridien cité à " + L + " :           " + Tab + lever + CrLf;
    r += " Temps de  passage au méridien  pour le jour lunaire " + L + " :           " + Tab + passage + CrLf;
    r += " Coucher  de la Lune  pour le passage au méridien cité à " + L + " :           " + Tab + coucher + CrLf;
    r += " Distance Terre / Lune : " + Tab + ArrondiTexte(g.Lune_Dist, 0) + " Km" + CrLf;
    r += " Diamètre de la Lune : " + Tab + SexaDms(2 * demiDiametre) + CrLf;
    r += " Parallaxe horizontale :  " + Tab + SexaDms(parallaxe) + CrLf;
    r += CrLf + "Coordonnées écliptiques et équatoriales du Soleil  " + CrLf;
    r += "Déclinaison du Soleil :                         " + Tab + SexaDms(soleil.De) + CrLf;
    r += "Ascension droite du Soleil:                  " + Tab + SexaDms(soleil.Ad) + " = " + SexaHms(soleil.Ad / 15) +
         CrLf;
    r += "Temps sidéral  à Greenwich :              " + Tab + SexaHms(soleil.Ts) + CrLf;
    r += "Temps sidéral   local :                        " + Tab + SexaHms(soleil.Ts - l.lg / 15) + CrLf;
    r += "Equation du temps :                           " + Tab + SexaMnS(soleil.Eq) + CrLf + CrLf + CrLf;
    return r;
}

struct JourLunaire {
    double lever, passage, coucher;  // hours from 0 h of the report's date
};

// Lines 15 to 17 read as hours from 0 h of the date (an, mo, jo).
JourLunaire LireJourLunaire(const std::vector<std::string>& l, double an, double mo, double jo) {
    const double J0 = JourJulienDeLaDate(an, mo, jo, 0);
    JourLunaire j{};
    double* champs[3] = {&j.lever, &j.passage, &j.coucher};
    int n = 0;
    for (const std::string& x : l) {
        if (x.find("de la Lune  pour le passage") == std::string::npos &&
            x.find("Temps de  passage au méridien") == std::string::npos)
            continue;
        double jj = 0;
        EXPECT_TRUE(JourDuTexte(Valeur(x), jj)) << x;
        if (n < 3) *champs[n++] = (jj - J0) * 24;
    }
    EXPECT_EQ(n, 3);
    return j;
}

// ---- The phases ----------------------------------------------------------------------

struct Phases {
    int blocs = 0;
    std::vector<double> nouvellesLunes;  // Julian days, to the minute shown
    bool formes = true;                  // every block of four lines in its order
};

Phases LirePhases(const std::string& texte) {
    const std::string noms[4] = {"Nouvelle Lune ", "Premier  quart.", "Pleine    Lune ", "Dernier  quart."};
    Phases p;
    int attendue = 0;
    for (const std::string& l : Lignes(texte)) {
        const std::vector<std::string> c = Champs(l);
        if (c.size() != 3) continue;
        if (c[1] != noms[attendue]) p.formes = false;
        if (attendue == 0) {
            ++p.blocs;
            double jj = 0;
            EXPECT_TRUE(JourDuTexte(c[2], jj)) << l;
            p.nouvellesLunes.push_back(jj);
        }
        attendue = (attendue + 1) % 4;
    }
    return p;
}

}  // namespace

// ---- The Moon at one instant ---------------------------------------------------------

TEST(Rapport_Lune_Instant, TexteEntierEtEtatLaisse) {
    struct Cas {
        double an, mo, jo, he;
        Lieu lieu;
    };
    // Paris, and a place at Greenwich where the two sidereal times agree.
    const Cas cas[] = {{2026, 3, 14, 21.5, Paris}, {1999, 8, 11, 10.25, {51.48, 0, "Greenwich"}}};
    for (const Cas& c : cas) {
        EtatDeTest t;
        Preparer(t.e, c.an, c.mo, c.jo, c.he, c.lieu);
        t.e.rapport.TexteRapport = "ancien";
        Rapport_Lune_Instant(t.e);
        const std::string& texte = t.e.rapport.TexteRapport;
        const std::vector<std::string> l = Lignes(texte);
        ASSERT_GE(l.size(), 20u);
        const PositionLune fin = t.e.astres.lune;
        const std::string lever = Valeur(LigneDebutant(l, " Lever  de la Lune"));
        const std::string passage = Valeur(LigneDebutant(l, " Temps de  passage"));
        const std::string coucher = Valeur(LigneDebutant(l, " Coucher  de la Lune"));
        const std::string attendu = RapportLuneAttendu(c.an, c.mo, c.jo, c.he, c.lieu, lever, passage, coucher,
                                                       fin.Lune_DemiDiam, fin.Lune_Parallaxe);
        ComparerLignes(texte, attendu, c.lieu.nom);
        if (c.lieu.lg == 0) {
            EXPECT_EQ(Valeur(LigneDebutant(l, "Temps sidéral  à")), Valeur(LigneDebutant(l, "Temps sidéral   local")));
        }

        // The lunar day printed is one: the transit, the rise before it and
        // the set after it, each within a minute of its crossing.
        const JourLunaire j = LireJourLunaire(l, c.an, c.mo, c.jo);
        EXPECT_LT(j.lever, j.passage);
        EXPECT_LT(j.passage, j.coucher);
        EXPECT_LT(j.coucher - j.lever, 20.0);

        // What the run leaves.
        EXPECT_EQ(t.e.noyau.Al, -0.833);
        EXPECT_EQ(t.e.noyau.AvecRefraction, -1);
        EXPECT_EQ(t.e.instant.Dat, coucher);
        EXPECT_NEAR((t.e.instant.He - j.coucher), 0, 2.0 / 60);
        EXPECT_TRUE(t.dialogues.Journal().empty());
    }
}

TEST(Rapport_Lune_Instant, JourLunaireAUneMinutePresSurDeuxLunaisons) {
    // Every day of two lunations at 48.83 N, at an hour that turns through the
    // day: the transit within a minute of the geocentric hour angle 0, the
    // rise and set within a minute of the corrected centre at -0.833 degree,
    // the rise the last one before that transit and the set the first after.
    int apresMidi = 0, horsFenetre = 0;
    for (int n = 0; n < 59; ++n) {
        const DateJulienne d = DateDuJourJulien(JourJulienDeLaDate(2026, 5, 1, 0) + n);
        const double he = std::fmod(n * 5.5, 24);
        EtatDeTest t;
        Preparer(t.e, d.An, d.Mo, d.Jo, he);
        Rapport_Lune_Instant(t.e);
        const JourLunaire j = LireJourLunaire(Lignes(t.e.rapport.TexteRapport), d.An, d.Mo, d.Jo);
        const std::string quand = std::to_string(static_cast<int>(d.Jo)) + "/" + std::to_string(static_cast<int>(d.Mo));
        apresMidi += j.passage >= 12;
        horsFenetre += j.passage < -6 || j.passage >= 18;

        LuneVue v(d.An, d.Mo, d.Jo, Paris);
        const auto passages = Racines([&](double h) { return v.AngleHoraire(h); }, j.passage - 1, j.passage + 1, 0.25);
        double tp = 1e9;
        for (const Racine& r : passages)
            if (r.sens == 1 && std::fabs(r.t - j.passage) < std::fabs(tp - j.passage)) tp = r.t;
        EXPECT_LT(std::fabs(tp - j.passage), 1.0 / 60) << "passage " << quand << " " << j.passage;

        const auto hauteurs = Racines([&](double h) { return v.Hauteur(h, -0.833); }, tp - 14, tp + 14, 0.25);
        double lever = -1e9, coucher = 1e9;
        for (const Racine& r : hauteurs) {
            if (r.sens == 1 && r.t < tp) lever = std::max(lever, r.t);
            if (r.sens == -1 && r.t > tp) coucher = std::min(coucher, r.t);
        }
        EXPECT_LT(std::fabs(lever - j.lever), 1.0 / 60) << "lever " << quand << " " << j.lever << " " << lever;
        EXPECT_LT(std::fabs(coucher - j.coucher), 1.0 / 60) << "coucher " << quand << " " << j.coucher << " " << coucher;
    }
    // The days with a transit after noon UT, and those whose transit lies out
    // of -6 to 18 h, were met.
    EXPECT_GT(apresMidi, 0);
    EXPECT_GT(horsFenetre, 0);
}

TEST(Rapport_Lune_Instant, LieuxExtremesEtAnneesLointaines) {
    // Poles, equator and the date line, and years far from 2000: the report
    // ends, with no number that is not one.
    const Lieu lieux[] = {{90, 0, "Nord"}, {-90, 180, "Sud"}, {0, -180, "Equateur"}, {0, 0, "Golfe"}};
    for (const Lieu& l : lieux) {
        EtatDeTest t;
        Preparer(t.e, 2026, 3, 14, 21.5, l);
        Rapport_Lune_Instant(t.e);
        const std::string& texte = t.e.rapport.TexteRapport;
        EXPECT_NE(texte.find("Equation du temps"), std::string::npos) << l.nom;
        EXPECT_FALSE(banc_tables::NombreRate(texte)) << l.nom;
    }
    for (double an : {-3000.0, 3000.0, 1e6, -1e6, 1e12}) {
        EtatDeTest t;
        Preparer(t.e, an, 3, 14, 21.5);
        Rapport_Lune_Instant(t.e);
        EXPECT_NE(t.e.rapport.TexteRapport.find("Equation du temps"), std::string::npos) << an;
        EXPECT_TRUE(t.dialogues.Journal().empty());
    }
}

// ---- The phases -------------------------------------------------------------------------

TEST(Rapport_PhasesLune, TexteEtNouvelleEpoque) {
    EtatDeTest t;
    Preparer(t.e, 2026, 3, 14, 21.5);
    Rapport_PhasesLune(t.e);
    const std::string& r = t.e.rapport.TexteRapport;
    const std::string debut = CrLf + Tab + "Entrées en phases de la Lune, dates et heures UT " + CrLf + CrLf + Tab +
                              "Lieu : Paris" + CrLf + CrLf;
    ASSERT_EQ(r.substr(0, debut.size()), debut);
    // The first block: the lunation that the phases give for two days before
    // the epoch, each line a Tab, the name, a Tab and the instant.
    EtatDeTest s;
    s.e.instant.Jj = JourJulienDeLaDate(2026, 3, 14, 21.5) - 2;
    LunePhase(s.e);
    const std::string noms[4] = {"Nouvelle Lune ", "Premier  quart.", "Pleine    Lune ", "Dernier  quart."};
    std::string bloc;
    for (std::size_t p = 0; p < 4; ++p)
        bloc += Tab + noms[p] + Tab + DateDuJourJulien(s.e.astres.LunePhases[p]).Texte + CrLf;
    EXPECT_EQ(r.substr(debut.size(), bloc.size() + CrLf.size()), bloc + CrLf);
    EXPECT_EQ(r.substr(r.size() - 2 * CrLf.size()), CrLf + CrLf);
    // The hourglass stays for the caller to put back.
    EXPECT_TRUE(t.systeme.sablier);
    // The next epoch: ten days before the new Moon after the fourth lunation.
    const Phases p = LirePhases(r);
    ASSERT_EQ(p.blocs, 4);
    // Proposed, kept apart from the epoch.
    ASSERT_TRUE(t.e.reglages.EpoqueProposee);
    EXPECT_EQ(t.e.reglages.EpoqueEnVigueur, EpoqueDe(2026, 3, 14, 21.5));
    const Epoque& q = *t.e.reglages.EpoqueProposee;
    const double epoque = JourJulienDeLaDate(q.An, q.Mo, q.Jo, q.He);
    EXPECT_NEAR(epoque + 10 - p.nouvellesLunes.back(), 29.53, 0.4);
    // Whole minutes, as page 3 shows them.
    const double minutes = q.He * 60;
    EXPECT_NEAR(minutes, std::round(minutes), 1e-9);
    const TextesEpoque textes = TextesDeLEpoque(q);
    EXPECT_EQ(textes.Secondes, " 0 s.");
    EXPECT_EQ(textes.An, " 2026");
}

TEST(Rapport_PhasesLune, DeChaqueDateDeDeuxAnnees) {
    // From every date of 2025 and 2026: 14 blocks from a January epoch, 4
    // otherwise; each lunation after the one before (new Moons 29.2 to 29.9
    // days apart, none listed twice, none skipped at the turn of a year); the
    // new epoch ten days before the new Moon after the last lunation listed,
    // its year included.
    const double J0 = JourJulienDeLaDate(2025, 1, 1, 0);
    int debutsDAnnee = 0;
    for (int n = 0; n < 730; ++n) {
        const DateJulienne d = DateDuJourJulien(J0 + n);
        EtatDeTest t;
        Preparer(t.e, d.An, d.Mo, d.Jo, std::fmod(n * 7.3, 24));
        Rapport_PhasesLune(t.e);
        const Phases p = LirePhases(t.e.rapport.TexteRapport);
        const std::string quand = std::to_string(static_cast<int>(d.Jo)) + "/" + std::to_string(static_cast<int>(d.Mo)) +
                                  "/" + std::to_string(static_cast<int>(d.An));
        EXPECT_TRUE(p.formes) << quand;
        ASSERT_EQ(p.blocs, d.Mo == 1 ? 14 : 4) << quand;
        for (std::size_t k = 1; k < p.nouvellesLunes.size(); ++k) {
            const double ecart = p.nouvellesLunes[k] - p.nouvellesLunes[k - 1];
            EXPECT_GT(ecart, 29.2) << quand << " bloc " << k;
            EXPECT_LT(ecart, 29.9) << quand << " bloc " << k;
        }
        // The first lunation is the one of two days before the epoch.
        EtatDeTest s;
        s.e.instant.Jj = JourJulienDeLaDate(d.An, d.Mo, d.Jo, std::fmod(n * 7.3, 24)) - 2;
        LunePhase(s.e);
        EXPECT_NEAR(p.nouvellesLunes.front(), s.e.astres.LunePhases[0], 1.0 / 1440) << quand;

        ASSERT_TRUE(t.e.reglages.EpoqueProposee) << quand;
        const Epoque& g = *t.e.reglages.EpoqueProposee;
        const double epoque = JourJulienDeLaDate(g.An, g.Mo, g.Jo, g.He);
        // Ten days on, a new Moon, the one after the last listed.
        const double suivante = epoque + 10;
        const double ecart = suivante - p.nouvellesLunes.back();
        EXPECT_GT(ecart, 29.2) << quand;
        EXPECT_LT(ecart, 29.9) << quand;
        s.e.instant.Jj = suivante + 3;
        LunePhase(s.e);
        EXPECT_NEAR(s.e.astres.LunePhases[0], suivante, 1.5 / 1440) << quand;
        debutsDAnnee += g.An != d.An;
    }
    // Epochs that moved into the next year were met, and kept their year.
    EXPECT_GT(debutsDAnnee, 0);
}


// ---- The lunar correction table --------------------------------------------------------

namespace {

// The whole table of a year at the place, written from its layout: title
// block, then each half-year with two CrLf before its header, a row a day,
// twenty-four blanks and a Tab for a date the month does not have, two CrLf
// after it, and the footer with a Tab before "Fin".
std::string CorrectionAttendue(double an, double he, const Lieu& l) {
    const std::string crlf = "\r\n";
    std::string r = crlf + Tab + " Table de la correction  Retard  Lune / Soleil Moyen." + CrLf;
    r += crlf + Tab + " Soit : Retard  Lune / Soleil Moyen =  Ascension droite Lune corrigée parallaxe +12 - Temps sidéral." +
         CrLf;
    r += Tab + " C'est le temps à ajouter à l'heure vraie lunaire observée pour obtenir le temps solaire moyen local." + CrLf;
    r += Tab + " L'heure vraie lunaire est considérée relevée par un dispositif de visé monté  sur l'axe d'un cadran équatorial." +
         CrLf;
    r += Tab + " Ceci pour la  simple raison  que s'il fait jour l'ombre d'un style par le clair de Lune n'existe pas." +
         CrLf + CrLf;
    r += Tab + " Ce temps de correction inclus l'équation du temps." + CrLf;
    r += Tab + "  Pour obtenir TU, ajouter  la correction de longitude : " + SexaHm(l.lg / 15) + CrLf + CrLf;
    r += Tab + " Ajouter aussi 1 heure en hiver 2 en été si l'heure légale française actuelle est à obtenir " + CrLf;
    r += Tab + " En raison de la parallaxe de la Lune cette correction est propre au lieu " + l.nom + "." + CrLf;
    r += Tab + " La Page 2 permet de choisir un lieu géographique autre que Paris " + CrLf;
    r += Tab + " Heure UT : " + SexaHms(he) + CrLf;
    r += Tab + " Hors de cette heure TU cette  correction est à augmenter de 2 minutes par heure environ. " + CrLf;
    r += Tab + " Lieu : " + l.nom + CrLf;
    r += Tab + " Année : " + TexteNombre(an) + CrLf + CrLf;
    EtatDeTest s;
    Preparer(s.e, an, 1, 1, he, l);
    r += banc_tables::GrilleSimpleAttendue(an, 24, 2, [&](int m, int j) {
        s.e.instant.Mo = m;
        s.e.instant.Jo = j;
        JourJulien(s.e);
        Ephemerides(s.e);
        AdDeLune(s.e);
        AdDeLune_Topocentrique(s.e);
        const double retard = Reduit(s.e.astres.lune.Lune_AdCorr / 15 - s.e.astre.Ts + 12);
        return Tab + SexaHm(retard) + B(4);
    });
    return r + banc_tables::LigneCalcul + Tab + "          Fin" + CrLf;
}

struct BancTable {
    banc_tables::Banc b;
    explicit BancTable(double an) {
        b.e.lieu = {"Paris", Paris.phi, Paris.lg};
        b.e.instant.An = an;
    }
    std::string Lancer(const std::string& heure) {
        b.t.dialogues.Saisie(" Heure U T  pour laquelle la table sera calculée  (en heure décimale) ", heure);
        Table_CorrectionLune_SoleilMoyen(b.e);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        return b.e.rapport.TexteRapport;
    }
};

}  // namespace

TEST(Table_CorrectionLune_SoleilMoyen, TexteEntierALHeureRepliee) {
    // The year of the epoch (no year asked); the hour 30 computes every cell at 6 h.
    BancTable t(2025);
    t.b.e.instant.Mo = 5;
    t.b.e.instant.Jo = 9;
    const std::string texte = t.Lancer("30");
    ComparerLignes(texte, CorrectionAttendue(2025, 6, Paris), "table");
    const auto& j = t.b.t.dialogues.Journal();
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0].titre, " Heure UT ");
    EXPECT_EQ(j[0].defaut, "0");
    const Etat& e = t.b.e;
    EXPECT_EQ(e.instant.An, 2025);
    EXPECT_EQ(e.instant.Mo, 12);
    EXPECT_EQ(e.instant.Jo, 31);
    EXPECT_EQ(e.instant.He, 6);
    EXPECT_FALSE(t.b.t.systeme.sablier);
    EXPECT_EQ(t.b.t.systeme.bips, 1);
    // Cells never negative: a lag just under 0 shows nearly 24 hours.
    const banc_tables::Grille g = banc_tables::LireGrille(texte);
    int cellules = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) {
            if (g(m, d).empty()) continue;
            ++cellules;
            double h = 0;
            ASSERT_TRUE(HeureDuTexte(g(m, d), h)) << m << "/" << d;
            EXPECT_GE(h, 0);
            EXPECT_LE(h, 24);
        }
    EXPECT_EQ(cellules, 365);
}

TEST(Table_CorrectionLune_SoleilMoyen, HeuresTapees) {
    // Any number folds into 0 to 24 h (empty, as Cancel gives: 0 h); a text
    // that is not a number, or one too large to be an instant, is refused and
    // asked again, and nothing that is not a number is written.
    struct Cas {
        const char* reponse;
        double heure;
        bool refusee;
    };
    const Cas cas[] = {{"", 0, false},      {"30", 6, false},       {"-1", 23, false},
                       {" 12,5 ", 12.5, false}, {"+3", 3, false},   {"1e14", ReplierHeure(1e14), false},
                       {"abc", 12, true},   {"12.5h", 12, true},    {"12.5.3", 12, true},
                       {"-", 12, true},     {"1e300", 12, true},    {"-1e400", 12, true}};
    for (const Cas& c : cas) {
        BancTable t(2026);
        const std::string question = " Heure U T  pour laquelle la table sera calculée  (en heure décimale) ";
        if (c.refusee) t.b.t.dialogues.Saisie(question, c.reponse).MessageContenant("« " + std::string(c.reponse) + " »");
        const std::string texte = t.Lancer(c.refusee ? "12" : c.reponse);
        const double he = t.b.e.instant.He;
        EXPECT_EQ(he, c.heure) << c.reponse;
        EXPECT_NE(texte.find(" Heure UT : " + SexaHms(he)), std::string::npos) << c.reponse;
        EXPECT_FALSE(banc_tables::NombreRate(texte)) << c.reponse;
        EXPECT_NE(texte.find("          Fin"), std::string::npos);
    }
}

TEST(Table_CorrectionLune_SoleilMoyen, AnneesLointainesEtLieuxExtremes) {
    struct Cas {
        double an, phi, lg;
    };
    const Cas cas[] = {{-3000, 48.83, -2.33}, {3000, 48.83, -2.33}, {1e6, 48.83, -2.33}, {-1e6, 48.83, -2.33},
                       {1e12, 48.83, -2.33}, {2026, 90, 180},       {2026, -90, -180},   {2026, 0, 0}};
    for (const Cas& c : cas) {
        BancTable t(c.an);
        t.b.e.lieu.Phi = c.phi;
        t.b.e.lieu.Lg = c.lg;
        const std::string texte = t.Lancer("0");
        EXPECT_NE(texte.find("          Fin"), std::string::npos) << c.an;
        EXPECT_EQ(t.b.e.instant.An, c.an);
        EXPECT_FALSE(banc_tables::NombreRate(texte)) << c.an << " " << c.phi;
    }
}

TEST(Rapport_Lune_Instant, LuneSansLeverOuSansCoucher) {
    // At 80 N the Moon stays above the circle for days, then below it: the
    // rise and set lie 12 hours before and after its transit, or both at the
    // transit, with no mark.
    int auDessus = 0, auDessous = 0;
    for (int jour = 1; jour <= 28; ++jour) {
        EtatDeTest t;
        const Lieu nord{80, -15, "Svalbard"};
        Preparer(t.e, 2026, 2, jour, 12, nord);
        Rapport_Lune_Instant(t.e);
        const JourLunaire j = LireJourLunaire(Lignes(t.e.rapport.TexteRapport), 2026, 2, jour);
        LuneVue v(2026, 2, jour, nord);
        v.A(j.passage);
        const double de = v.s.e.astres.lune.Lune_DeCorr;
        // Beyond about 9 degrees of declination the circle is never crossed.
        if (std::fabs(de) < 10) continue;
        const bool dessus = de > 0;
        (dessus ? auDessus : auDessous)++;
        // The transit is taken where the Moon is evaluated, twelve hours
        // away, when it never sets: the Moon has moved by half an hour of
        // right ascension meanwhile.
        const double ecart = dessus ? 12 : 0, tolerance = dessus ? 0.75 : 0.25;
        EXPECT_NEAR(j.passage - j.lever, ecart, tolerance) << jour << " " << de;
        EXPECT_NEAR(j.coucher - j.passage, ecart, tolerance) << jour << " " << de;
    }
    EXPECT_GT(auDessus, 0);
    EXPECT_GT(auDessous, 0);
}

TEST(Rapport_PhasesLune, AnneesLointaines) {
    // Far from 2000 the phases lose their meaning; the report still lists its
    // blocks and ends.
    for (double an : {-3000.0, 3000.0, 1e6, -1e6, 1e12}) {
        EtatDeTest t;
        Preparer(t.e, an, 1, 14, 0);
        Rapport_PhasesLune(t.e);
        EXPECT_EQ(LirePhases(t.e.rapport.TexteRapport).blocs, 14) << an;
        EXPECT_TRUE(t.dialogues.Journal().empty());
    }
}
