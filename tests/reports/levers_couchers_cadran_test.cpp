// The yearly table of rises and sets on the Earth and on the dial's plane:
// its questions and header, the plane typed after a No, the short table, and
// its instants and sunlit stretches checked against the Sun as a vector seen
// from the plane's normal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "banc_tables.h"
#include "core/annee_des_tables.h"
#include "core/erreurs.h"
#include "core/sexagesimal.h"
#include "reports/levers_couchers.h"
#include "sphere_essai.h"

using namespace banc_tables;
using namespace sphere_essai;

namespace {

const std::string Note = " Pour convertir  en Temps Légal Français ajouter 1 heure en hiver, 2 en été ";
bool Contient(const std::string& texte, const std::string& morceau) { return texte.find(morceau) != std::string::npos; }

std::string QuestionPlan(double Dg, double Z) {
    return "  Les paramètres du cadran  sont-ils exacts ? " + CrLf + " Déclinaison gnomonique : " + SexaDm(Dg) + CrLf +
           " Inclinaison  gnomonique : " + SexaDm(Z);
}

// A bench at a place with a plane, page 3's year 2026 (the suggested year,
// so no year is asked).
struct BancCadran : Banc {
    BancCadran(double phi, double lg, double Dg, double Z) : Banc(phi, lg) {
        e.instant.An = 2026;
        e.plan.Dg = Dg;
        e.plan.Z = Z;
    }
    std::string Lancer(bool dimanches = false) {
        t.dialogues.MessageContenant("dimanches", dimanches ? Reponse::Oui : Reponse::Non)
            .Message(QuestionPlan(e.plan.Dg, e.plan.Z), Reponse::Oui);
        Table_Levers_Couchers_Cadran(e);
        EXPECT_TRUE(t.dialogues.Epuise());
        return e.rapport.TexteRapport;
    }
};

// One day of the table: the sunlit stretches written (hours from, to), and
// the rise and set on the Earth and on the dial.
struct Jour {
    DateTexte date;
    std::string periodes;  // the text after the date
    std::vector<std::pair<double, double>> ensoleille;
    double leverTerre = 0, coucherTerre = 0, leverCadran = 0, coucherCadran = 0;
};

bool Paire(const std::string& t, double& a, double& b) {
    const std::size_t p = t.find('/');
    return p != std::string::npos && HeureDuTexte(t.substr(0, p), a) && HeureDuTexte(t.substr(p + 1), b);
}

std::vector<Jour> Jours(const std::string& texte) {
    std::vector<Jour> jours;
    const std::vector<std::string> l = Lignes(texte);
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
        const std::vector<std::string> c = Champs(l[i]);
        Jour j;
        if (c.size() < 2 || !DateDuTexte(c[0], j.date)) continue;
        j.periodes = l[i].substr(c[0].size() + 1);
        for (std::size_t k = 1; k < c.size(); ++k) {
            if (c[k].empty() || SansBlancsAuxBouts(c[k]) == "(Aucune)") continue;
            std::pair<double, double> p;
            EXPECT_TRUE(Contient(c[k], "  Ensoleillé")) << c[k];
            EXPECT_TRUE(Paire(c[k].substr(0, c[k].find("Ensoleillé")), p.first, p.second)) << c[k];
            j.ensoleille.push_back(p);
        }
        const std::vector<std::string> s = Champs(l[i + 1]);
        EXPECT_EQ(s.size(), 3u) << l[i + 1];
        if (s.size() != 3) continue;
        EXPECT_EQ(s[0], std::string(15, ' ')) << "the blank of CrLf and fourteen blanks";
        EXPECT_TRUE(Paire(s[1].substr(s[1].find(':') + 1), j.leverTerre, j.coucherTerre)) << s[1];
        EXPECT_TRUE(Paire(s[2].substr(s[2].find(':') + 1), j.leverCadran, j.coucherCadran)) << s[2];
        jours.push_back(j);
    }
    return jours;
}

}  // namespace

TEST(LeversCouchersCadran, QuestionsEnTeteEtEtatLaisse) {
    BancCadran b(48.8333, -2.3372, -28, 90);
    b.e.noyau.AvecRefraction = 0;
    const std::string texte = b.Lancer();
    const auto& j = b.t.dialogues.Journal();
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0].prompt, " Voulez-vous une table courte, limitée aux dimanches ? ");
    EXPECT_EQ(j[0].titre, "Table allégée");
    EXPECT_EQ(j[0].boutons, Boutons::OuiNon);
    EXPECT_EQ(j[1].titre, "Position du plan");
    EXPECT_EQ(j[1].boutons, Boutons::OuiNon);

    std::string entete = CrLf + Tab + " Table des levers et couchers locaux sur terre et sur plan de cadran." + CrLf;
    entete += Tab + " Lieu :  Paris" + CrLf + Tab + " Latitude : " + SexaDm(48.8333) + CrLf + Tab +
              " Longitude retenue :    " + SexaDm(-2.3372) + CrLf + Tab + " Déclinaison gnomonique du plan : " +
              SexaDm(-28) + CrLf + Tab + " Inclinaison gnomonique du plan : " + SexaDm(90) + CrLf + Tab +
              " Temps exprimé en Temps Universel." + CrLf + Tab + Note + CrLf + CrLf + Tab + " Année :  2026" + CrLf +
              CrLf;
    entete += "  Levers et couchers sur Terre :  disparition  ou apparition du  bord supérieur Soleil à l'horizon "
              "marin, demi diamètre et réfraction comptés" +
              CrLf + "  Levers et couchers sur cadran plan : Soleil entier au dessus du plan du cadran" + CrLf +
              " Les levers et couchers sur cadran  sont calculés pour la latitude du CHE (cadran horizontal "
              "équivalent)." +
              CrLf +
              " Le temps de passage (TP) est augmenté de la différence de longitude (Sigma) entre les deux cadrans." +
              CrLf + CrLf;
    entete += " Un algorithme de tri place dans leur ordre chronologique quatre instants : les levers et couchers" +
              CrLf + "du Soleil sur Terre et sur le cadran." + CrLf +
              " Ceci détermine trois périodes susceptibles d'ensoleiller le cadran." + CrLf +
              " Nous calculons les heures des milieux de ces périodes : moyenne  des deux heures qui les limitent." +
              CrLf + " Pour ces heures milieu de périodes nous calculons les hauteurs du Soleil au dessus de l'horizon" +
              CrLf + " et au dessus du cadran." + CrLf +
              " Si ces hauteurs sont supérieures à 1 degré le cadran est susceptible de procurer l'heure ainsi que" +
              CrLf + "d'autres coordonnées célestes du Soleil." + CrLf + CrLf + " Abréviations : L/C Levers et coucher." +
              CrLf;
    entete += CrLf + Tab + "Janvier        2026" + CrLf + "Date              " + Tab +
              "     Heures limites d'utilisations du cadran " + CrLf + " Je.1.1.2026      " + Tab;
    EXPECT_EQ(texte.substr(0, entete.size()), entete);
    const std::string fin = CrLf + CrLf + CrLf + LigneCalcul + "          Fin" + CrLf;
    EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);

    const std::vector<Jour> jours = Jours(texte);
    EXPECT_EQ(jours.size(), 365u);
    // The state left: the year back, the standard circle with the refraction
    // on, the place's latitude.
    EXPECT_EQ(b.e.instant.An, 2026);
    EXPECT_EQ(b.e.instant.Jo, 1);
    EXPECT_EQ(b.e.instant.Mo, 1);
    EXPECT_EQ(b.e.noyau.Al, -0.833);
    EXPECT_EQ(b.e.noyau.AvecRefraction, -1);
    EXPECT_EQ(b.e.lieu.Phi, 48.8333);
    EXPECT_EQ(b.t.systeme.bips, 1);
    EXPECT_FALSE(b.t.systeme.sablier);
}

TEST(LeversCouchersCadran, AnneeDemandeeSeulementHorsDeLaSuggeree) {
    // Page 3's 2024 is not the suggested 2026: the year is asked, with 2024
    // proposed; the table of the year typed, then 2024 is back.
    BancCadran b(48.8333, -2.3372, 0, 0);
    b.e.instant.An = 2024;
    b.t.dialogues.MessageContenant("dimanches", Reponse::Non)
        .Saisie(QuestionAnnee(2026), "2028")
        .MessageContenant("exacts", Reponse::Oui);
    Table_Levers_Couchers_Cadran(b.e);
    EXPECT_EQ(b.t.dialogues.Journal()[1].defaut, " 2024");
    const std::vector<Jour> jours = Jours(b.e.rapport.TexteRapport);
    ASSERT_EQ(jours.size(), 366u);
    EXPECT_EQ(jours.back().date.an, 2028);
    EXPECT_EQ(b.e.instant.An, 2024);

    // A year that is not whole is refused and asked again, the refused text
    // proposed; Cancel then leaves no table and the year as it was.
    BancCadran r(48.8333, -2.3372, 0, 0);
    r.e.instant.An = 2024;
    r.t.dialogues.MessageContenant("dimanches", Reponse::Non)
        .Saisie(QuestionAnnee(2026), "2026.5")
        .Message("« 2026.5 » n'est pas un nombre entier : tapez l'année, par exemple 2026")
        .Saisie(QuestionAnnee(2026), "");
    EXPECT_THROW(Table_Levers_Couchers_Cadran(r.e), ActionAbandonnee);
    EXPECT_TRUE(r.t.dialogues.Epuise());
    EXPECT_EQ(r.t.dialogues.Journal().at(3).defaut, "2026.5");
    EXPECT_EQ(r.e.instant.An, 2024);
    EXPECT_EQ(r.e.rapport.TexteRapport, "");

    // Letters in the year are refused; the year typed next gives the table.
    BancCadran l(48.8333, -2.3372, 0, 0);
    l.e.instant.An = 2024;
    l.t.dialogues.MessageContenant("dimanches", Reponse::Non)
        .Saisie(QuestionAnnee(2026), "20x6")
        .Message("« 20x6 » n'est pas un nombre : tapez l'année, par exemple 2026")
        .Saisie(QuestionAnnee(2026), "2028")
        .MessageContenant("exacts", Reponse::Oui);
    Table_Levers_Couchers_Cadran(l.e);
    EXPECT_TRUE(l.t.dialogues.Epuise());
    const std::vector<Jour> jl = Jours(l.e.rapport.TexteRapport);
    ASSERT_EQ(jl.size(), 366u);
    EXPECT_EQ(jl.front().date.an, 2028);
    EXPECT_EQ(l.e.instant.An, 2024);
}

TEST(LeversCouchersCadran, PlanSaisiApresUnNon) {
    struct Cas {
        const char *dg, *z;
        const char *dgRefus, *dgEnsuite;  // the refusal of `dg` and the answer typed after it
        double Dg, Z;
        bool divergente;  // the equivalent dial's own message on the sub-style
    };
    // Numbers and degree signs are taken; letters are refused and the box asked
    // again; an empty answer keeps the plane's value. The plane typed stays in
    // force and the table is written after the message of the equivalent dial,
    // if any.
    const Cas cas[] = {
        {"15°", "60", nullptr, nullptr, 15, 60, false},
        {"abc", "", "« abc » n'est pas un nombre : tapez la déclinaison gnomonique en degrés, par exemple -15", "0", 0,
         90, false},
        {"", "-60", nullptr, nullptr, -28, -60, true},
        {"20", "-60", nullptr, nullptr, 20, -60, true}};
    for (const Cas& c : cas) {
        BancCadran b(48.8333, -2.3372, -28, 90);
        b.t.dialogues.MessageContenant("dimanches", Reponse::Non)
            .Message(QuestionPlan(-28, 90), Reponse::Non)
            .Message("Saisir les paramètres du cadran")
            .Saisie(" Déclinaison gnomonique du plan : ", c.dg);
        if (c.dgRefus) b.t.dialogues.Message(c.dgRefus).Saisie(" Déclinaison gnomonique du plan : ", c.dgEnsuite);
        b.t.dialogues.Saisie(" Inclinaison  gnomonique du plan : ", c.z);
        if (c.divergente) b.t.dialogues.Message(" Rotation sous-stylaire : 2e solution divergente,  ");
        Table_Levers_Couchers_Cadran(b.e);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.dg;
        const auto& j = b.t.dialogues.Journal();
        const std::size_t refus = c.dgRefus ? 2 : 0;
        ASSERT_EQ(j.size(), (c.divergente ? 6u : 5u) + refus) << c.dg;
        EXPECT_EQ(j[2].boutons, Boutons::OK | Boutons::Critique);
        EXPECT_EQ(j[3].titre, "-28");
        EXPECT_EQ(j[3].defaut, "-28°");
        if (c.dgRefus) {
            // Asked again with the refused text proposed.
            EXPECT_EQ(j[5].titre, "-28");
            EXPECT_EQ(j[5].defaut, c.dg);
        }
        EXPECT_EQ(j[4 + refus].titre, " 90");
        EXPECT_EQ(j[4 + refus].defaut, " 90°");
        // The plane typed stays in force and heads the table.
        EXPECT_EQ(b.e.plan.Dg, c.Dg);
        EXPECT_EQ(b.e.plan.Z, c.Z);
        const std::string& texte = b.e.rapport.TexteRapport;
        EXPECT_TRUE(Contient(texte, " Déclinaison gnomonique du plan : " + SexaDm(c.Dg) + CrLf)) << c.dg;
        EXPECT_TRUE(Contient(texte, " Inclinaison gnomonique du plan : " + SexaDm(c.Z) + CrLf)) << c.z;
        EXPECT_FALSE(NombreRate(texte)) << c.dg;
        EXPECT_EQ(Jours(texte).size(), 365u);
    }
}

TEST(LeversCouchersCadran, AngleDuPlanTropGrandRefuse) {
    // An angle beyond a turn either way, up to one read as the largest double
    // ("1e400"), is refused at its box with the range and asked again, the
    // refused text proposed; the angle typed next, or the previous one on an
    // empty answer, is the table's. Before, an inclination of 1.8e308 stayed in
    // force and the drawing offset of the next entry overflowed, so that the
    // set-up could no longer be saved.
    const std::string LimitesDg = " est hors des limites : tapez la déclinaison gnomonique en degrés entre -360 et "
                                  "360, par exemple -15";
    const std::string LimitesZ = " est hors des limites : tapez l'inclinaison gnomonique en degrés entre -360 et "
                                 "360, par exemple 90";
    struct Cas {
        const char *dg, *dgEnsuite, *z, *zEnsuite;  // a null `...Ensuite`: the first answer is taken
        double Dg, Z;
    };
    const Cas cas[] = {{"1e400", "", "60", nullptr, -28, 60},
                       {"15", nullptr, "1e400", "", 15, 90},
                       {"-1e400", "10", "-1e300", "45", 10, 45},
                       {"1e15", "", "-1e15", "", -28, 90},
                       {"360.5", "360", "-999999999999999", "0", 360, 0}};
    for (const Cas& c : cas) {
        BancCadran b(48.8333, -2.3372, -28, 90);
        b.t.dialogues.MessageContenant("dimanches", Reponse::Non)
            .Message(QuestionPlan(-28, 90), Reponse::Non)
            .Message("Saisir les paramètres du cadran")
            .Saisie(" Déclinaison gnomonique du plan : ", c.dg);
        if (c.dgEnsuite)
            b.t.dialogues.Message(std::string("« ") + c.dg + " »" + LimitesDg)
                .Saisie(" Déclinaison gnomonique du plan : ", c.dgEnsuite);
        b.t.dialogues.Saisie(" Inclinaison  gnomonique du plan : ", c.z);
        if (c.zEnsuite)
            b.t.dialogues.Message(std::string("« ") + c.z + " »" + LimitesZ)
                .Saisie(" Inclinaison  gnomonique du plan : ", c.zEnsuite);
        Table_Levers_Couchers_Cadran(b.e);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.dg << " " << c.z;
        for (const auto& boite : b.t.dialogues.Journal())
            EXPECT_EQ(boite.prompt.find("trop grande"), std::string::npos) << boite.prompt;
        if (c.dgEnsuite) {
            EXPECT_EQ(b.t.dialogues.Journal().at(5).defaut, c.dg);
        }
        EXPECT_EQ(b.e.plan.Dg, c.Dg) << c.dg;
        EXPECT_EQ(b.e.plan.Z, c.Z) << c.z;
        const std::string& texte = b.e.rapport.TexteRapport;
        EXPECT_TRUE(Contient(texte, " Déclinaison gnomonique du plan : " + SexaDm(c.Dg) + CrLf)) << c.dg;
        EXPECT_TRUE(Contient(texte, " Inclinaison gnomonique du plan : " + SexaDm(c.Z) + CrLf)) << c.z;
        EXPECT_FALSE(NombreRate(texte)) << c.dg;
    }
}

TEST(LeversCouchersCadran, TableCourteDesDimanches) {
    BancCadran b(48.8333, -2.3372, -28, 90);
    const std::string texte = b.Lancer(true);
    const std::vector<Jour> jours = Jours(texte);
    ASSERT_EQ(jours.size(), 52u);
    for (const Jour& j : jours) EXPECT_EQ(j.date.js, "Di.");
    EXPECT_EQ(jours.front().date.jo, 4);
    // Every month still opens with its name, year and heading; no Monday
    // empty line is left.
    for (const char* mois : {"Janvier     ", " Février         ", " Juin        ", "Décembre  "})
        EXPECT_TRUE(Contient(texte, CrLf + Tab + mois + "   2026" + CrLf + "Date              " + Tab)) << mois;
    EXPECT_FALSE(Contient(texte, CrLf + CrLf + " Lu."));
}

// The instants of the table against those found here: the Sun's centre at
// -0.833 degree of altitude, and 0.257 degree above the plane (the Sun as a
// vector against the plane's normal); and each stretch between them written
// as sunlit exactly when the Sun at its middle stands more than 1 degree above
// both, the stretch across 0 h UT included.
struct Cadran {
    const char* nom;
    double phi, lg, Dg, Z;
};
class LeversCouchersCadranPlans : public ::testing::TestWithParam<Cadran> {};

TEST_P(LeversCouchersCadranPlans, InstantsEtPeriodesVerifiesParLaSphere) {
    const Cadran c = GetParam();
    BancCadran b(c.phi, c.lg, c.Dg, c.Z);
    const std::vector<Jour> jours = Jours(b.Lancer());
    ASSERT_EQ(jours.size(), 365u);
    SoleilAuLieu soleil(c.phi, c.lg);
    const Vecteur n = Normale(c.Dg, c.Z);
    double Hn = 0, Dn = 0;
    NormaleSurLEquateur(c.phi, n, Hn, Dn);
    int instants = 0, periodes = 0, lits = 0;
    for (std::size_t i = 1; i < jours.size(); ++i) {
        const Jour& j = jours[i];
        const DateTexte& d = j.date;
        const std::string quand = std::string(c.nom) + " " + std::to_string(d.jo) + "/" + std::to_string(d.mo);
        double De = 0, passage = 0;
        soleil.Midi(d.an, d.mo, d.jo, De, passage);
        auto hauteur = [&](double he) { return Hauteur(soleil(d.an, d.mo, d.jo, he)); };
        auto surPlan = [&](double he) { return HauteurSurPlan(soleil(d.an, d.mo, d.jo, he), n); };

        const double arcTerre = DemiArcEssai(c.phi, De, -0.833);
        if (arcTerre >= 15 && arcTerre <= 165) {
            auto f = [&](double he) { return hauteur(he) + 0.833; };
            EXPECT_LE(std::fabs(EcartHoraire(j.leverTerre, Croisement(f, passage - 12, passage))) * 60, 1.0) << quand;
            EXPECT_LE(std::fabs(EcartHoraire(j.coucherTerre, Croisement(f, passage, passage + 12))) * 60, 1.0) << quand;
            ++instants;
        }
        // The plane's own noon: the Sun at the hour angle of its normal.
        const double arcPlan = DemiArcEssai(Dn, De, 0.257);
        if (arcPlan >= 15 && arcPlan <= 165) {
            const double midi = passage + Hn / 15;
            auto f = [&](double he) { return surPlan(he) - 0.257; };
            EXPECT_LE(std::fabs(EcartHoraire(j.leverCadran, Croisement(f, midi - 12, midi))) * 60, 2.0) << quand;
            EXPECT_LE(std::fabs(EcartHoraire(j.coucherCadran, Croisement(f, midi, midi + 12))) * 60, 2.0) << quand;
            ++instants;
        }

        // The four instants in the order of the day, the stretches between
        // them, the last one running across 0 h UT into the next day.
        std::vector<double> x = {j.leverTerre, j.coucherTerre, j.leverCadran, j.coucherCadran};
        for (double& v : x) v -= 24 * std::floor(v / 24);
        std::sort(x.begin(), x.end());
        for (int p = 0; p < 4; ++p) {
            const double debut = x[static_cast<std::size_t>(p)];
            const double fin = p < 3 ? x[static_cast<std::size_t>(p) + 1] : x[0] + 24;
            if (fin - debut < 2.0 / 60) continue;
            // The Sun at the middle, on the date as the table counts it: the
            // instants lie within a day of the transit.
            double milieu = (debut + fin) / 2;
            milieu += 24 * std::round((passage - milieu) / 24);
            const double h = hauteur(milieu), g = surPlan(milieu);
            const double marge = std::fmin(std::fabs(h - 1), std::fabs(g - 1));
            if (marge < 0.3) continue;
            const bool eclaire = h > 1 && g > 1;
            bool ecrit = false;
            for (const auto& e : j.ensoleille)
                ecrit = ecrit || (std::fabs(EcartHoraire(e.first, debut)) < 0.01 && std::fabs(EcartHoraire(e.second, fin)) < 0.01);
            EXPECT_EQ(ecrit, eclaire) << quand << " " << debut << " - " << fin << " : " << j.periodes;
            ++periodes;
            lits += eclaire;
        }
    }
    EXPECT_GT(instants, 300) << c.nom;
    EXPECT_GT(periodes, 1000) << c.nom;
    EXPECT_GT(lits, 250) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(
    Plans, LeversCouchersCadranPlans,
    ::testing::Values(Cadran{"HorizontalParis", 48.83, -2.33, 0, 0}, Cadran{"MurSudParis", 48.83, -2.33, 0, 90},
                      Cadran{"InclineDeclinantParis", 48.83, -2.33, -35, 60},
                      Cadran{"InclineDeclinantSydney", -33.9, -151.2, 160, 50},

                      // Lit across 0 h UT: far east the days, far west the afternoons.
                      Cadran{"HorizontalEst140", 48.83, -140, 0, 0}, Cadran{"MurOuestOuest120", 40, 120, 90, 90}),
    [](const ::testing::TestParamInfo<Cadran>& i) { return std::string(i.param.nom); });

TEST(LeversCouchersCadran, HorizontalEclaireDuLeverAuCoucherSurLePlan) {
    // A horizontal dial is lit from its rise to its set on the plane, which
    // differ from those on the Earth only by the circle: near Greenwich the
    // stretch is the second one (after its Tab); at 140 degrees east it runs
    // across 0 h UT, comes last, and is written every day.
    for (double lg : {-2.33, -140.0}) {
        BancCadran b(48.83, lg, 0, 0);
        const std::vector<Jour> jours = Jours(b.Lancer());
        ASSERT_EQ(jours.size(), 365u);
        int aCheval = 0;
        for (const Jour& j : jours) {
            const std::string periode = SexaHm(j.leverCadran) + " / " + SexaHm(j.coucherCadran) + "  Ensoleillé";
            EXPECT_EQ(j.periodes, Tab + periode + " ") << j.date.jo << "/" << j.date.mo;
            const double avance = EcartHoraire(j.leverCadran, j.leverTerre) * 60;
            EXPECT_GE(avance, 3) << j.date.jo << "/" << j.date.mo;
            EXPECT_LE(avance, 15) << j.date.jo << "/" << j.date.mo;
            aCheval += j.leverCadran > j.coucherCadran;
        }
        EXPECT_EQ(aCheval, lg > -7.5 ? 0 : 365) << lg;
    }
}

TEST(LeversCouchersCadran, MurSudEnJuinUneSeulePeriode) {
    // A south wall at Paris near the June solstice: the Sun comes onto it
    // hours after its rise and leaves it hours before its set.
    BancCadran b(48.83, -2.33, 0, 90);
    for (const Jour& j : Jours(b.Lancer())) {
        if (j.date.mo != 6 || j.date.jo < 11) continue;
        ASSERT_EQ(j.ensoleille.size(), 1u) << j.periodes;
        EXPECT_GT(j.ensoleille[0].first - j.leverTerre, 2.5) << j.date.jo;
        EXPECT_GT(j.coucherTerre - j.ensoleille[0].second, 2.5) << j.date.jo;
    }
}

TEST(LeversCouchersCadran, EtenduesNullesJamaisEnsoleillees) {
    // Above these planes the Sun never sets in summer: the dial's rise and set
    // fall at one instant, and at 70 degrees north the Earth's rise and set
    // within seconds. A stretch between instants that show the same minute is
    // never written; the one that runs round the whole day from them is.
    struct Cas {
        double phi, lg, Dg, Z;
        int mois;
    };
    for (const Cas& c : {Cas{-33.9, -151.2, 0, 40, 1}, Cas{70, -20, 0, 0, 6}}) {
        BancCadran b(c.phi, c.lg, c.Dg, c.Z);
        int egaux = 0;
        for (const Jour& j : Jours(b.Lancer())) {
            const bool tousEgaux = j.leverTerre == j.coucherTerre && j.leverCadran == j.coucherCadran &&
                                   j.leverTerre == j.leverCadran;
            for (const auto& e : j.ensoleille) {
                if (e.first == e.second) {
                    EXPECT_TRUE(tousEgaux) << j.periodes;
                }
            }
            if (j.date.mo != c.mois || j.leverCadran != j.coucherCadran) continue;
            ++egaux;
            // The dial never leaves the Sun: it is lit from the Earth's rise to
            // its set, in one stretch, or in two that join at the dial's
            // instant when that falls by day.
            const auto& p = j.ensoleille;
            ASSERT_GE(p.size(), 1u) << j.periodes;
            ASSERT_LE(p.size(), 2u) << j.periodes;
            bool depuisLeLever = false, jusquAuCoucher = false;
            for (const auto& e : p) {
                depuisLeLever = depuisLeLever || e.first == j.leverTerre;
                jusquAuCoucher = jusquAuCoucher || e.second == j.coucherTerre;
            }
            EXPECT_TRUE(depuisLeLever && jusquAuCoucher) << c.phi << " " << j.date.jo << " : " << j.periodes;
            if (p.size() == 2) {
                EXPECT_TRUE(p[0].second == p[1].first || p[1].second == p[0].first) << j.periodes;
            }
        }
        EXPECT_GT(egaux, 25) << c.phi;
    }
}
