// The generator contract: the opening record, the Sun to the shadow point and
// the record (checked against the shadow of a style computed here with
// vectors), the label stores with their index checks, and the timed questions.
#include "graphics/contrat_generateur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/point_xy.h"
#include "support/plateforme_scriptee.h"

namespace {

std::vector<PointXY> Records(const Etat& e) {
    std::vector<PointXY> r;
    const std::string& t = e.graphismes.BufXY1.texte;
    for (std::size_t debut = 0; debut < t.size();) {
        const std::size_t fin = t.find("\r\n", debut);
        if (auto p = LirePointXY(t.substr(debut, fin - debut))) r.push_back(*p);
        debut = fin + 2;
    }
    return r;
}

TEST(ContratGenerateur, OuvertureDuGraphisme) {
    EtatDeTest t;
    Typo_Cadran_Noms(t.e);
    Typo_Indication_Nom(t.e);
    t.e.cadran.Typca = 700;
    Tableau(t.e);
    t.e.cadran.Numéro_Indication = 3030;
    t.e.astre.ha = -30;
    EXPECT_EQ(OuvrirGraphisme(t.e), 5120);
    EXPECT_EQ(t.e.graphismes.NumGraphisme, 5120);
    EXPECT_EQ(t.e.astre.ha, 0);
    const std::string libelle = " Temps Vrai Local  (Angle horaire en heure de 15° -  divisé en 60 minutes.)";
    EXPECT_EQ(t.e.graphismes.TexteCom, libelle);
    EXPECT_EQ(t.e.graphismes.BufXY1.texte, " \r\n \r\n-0,\t-0,\t 0,\t 5,\t 1,\t" + libelle + "\r\n");
    // A fixed record is drawn by day whatever altitude was left.
    t.e.astre.ha = -20;
    AjoutPointFixe(t.e, 1, 2, 4, 0, 3, "Contour");
    EXPECT_EQ(Records(t.e).back().Couleur, 4);
    EXPECT_EQ(Records(t.e).back().Gras, 3);
}

// The shadow of the tip of a vertical style one unit high on a horizontal
// plane, from the Sun of declination de at hour angle ah (west positive) at
// latitude phi: x east, y north, in units. Computed with vectors in the frame
// (east, north, up).
struct Vecteur {
    double e, n, u;
};
Vecteur Ombre(double de, double ah, double phi) {
    const double r = std::acos(-1.0) / 180;
    const Vecteur pole{0, std::cos(phi * r), std::sin(phi * r)};
    const Vecteur meridien{0, -std::sin(phi * r), std::cos(phi * r)};  // the equator on the meridian
    const Vecteur ouest{-1, 0, 0};
    const double a = std::cos(de * r) * std::cos(ah * r), b = std::cos(de * r) * std::sin(ah * r),
                 c = std::sin(de * r);
    const Vecteur s{a * meridien.e + b * ouest.e + c * pole.e, a * meridien.n + b * ouest.n + c * pole.n,
                    a * meridien.u + b * ouest.u + c * pole.u};
    return {-s.e / s.u, -s.n / s.u, s.u};
}

TEST(ContratGenerateur, PointDuSoleilVersLeRecord) {
    EtatDeTest t;
    Etat& e = t.e;
    e.cadran.Typca = 700;
    e.cadran.Catalogue_Cadrans.FixerFamille(700, 2);
    e.lieu.Phi = 48.83;
    e.dimensions.Unite = 30;
    // A stand-in shadow point of family 2: the horizontal dial with a vertical
    // style, from the altitude and azimuth (from the south, west positive).
    EnregistrerCalculFamille(e, 2, [](Etat& et) {
        const double cot = cosD(et.astre.ha) / sinD(et.astre.ha);
        et.point.Xk = cot * sinD(et.astre.Az);
        et.point.Yk = cot * cosD(et.astre.Az);
        et.point.EtatPoint.clear();
    });
    LigneOmbre l;
    l.couleur = 12;
    l.largeur = 2;
    const double angles[] = {-45, -30, 0, 30, 180, 20, 45};  // 180: the night
    std::vector<double> ecrits;
    for (double ah : angles) {
        e.astre.De = 20;
        e.astre.aH = ah;
        std::string com = "De 20";
        const bool ecrit = PointOmbreDuSoleil(e, l, com);
        EXPECT_EQ(ecrit, ah != 180) << ah;
        if (ecrit) ecrits.push_back(ah);
    }
    const std::vector<PointXY> r = Records(e);
    ASSERT_EQ(r.size(), ecrits.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
        const Vecteur o = Ombre(20, ecrits[i], 48.83);
        ASSERT_GT(o.u, 0);
        EXPECT_NEAR(r[i].x, 30 * o.e, 0.005 + 1e-9) << ecrits[i];
        EXPECT_NEAR(r[i].y, 30 * o.n, 0.005 + 1e-9) << ecrits[i];
        EXPECT_EQ(r[i].x, std::round(r[i].x * 100) / 100);  // millimetres to 2 decimals
        EXPECT_EQ(r[i].Couleur, 12);
        EXPECT_EQ(r[i].Gras, 2);
        EXPECT_EQ(r[i].Commentaire, "De 20");
    }
    // The line opens with a pen-up, draws, and opens again after the night.
    std::vector<int> styles;
    for (const PointXY& p : r) styles.push_back(p.Pointilles);
    EXPECT_EQ(styles, (std::vector<int>{5, 0, 0, 0, 5, 0}));
    // Morning: the shadow falls west of the style (x < 0 east).
    EXPECT_LT(r[0].x, 0);
    EXPECT_EQ(l.style, 0);
    l.Lever();
    EXPECT_EQ(l.style, 5);
}

TEST(ContratGenerateur, StatutsDuPointOmbre) {
    struct Cas {
        std::string etatPoint, etatJour;
        bool ecrit;
    };
    for (Cas c : {Cas{"", "", true}, Cas{"N.E.", "", false}, Cas{"", " Nuit ", false},
                  Cas{" Non programmé", " Nuit ", false}}) {
        EtatDeTest t;
        t.e.dimensions.Unite = 30;
        t.e.point.Xk = 0.123456;
        t.e.point.Yk = -2;
        t.e.point.EtatPoint = c.etatPoint;
        t.e.point.EtatJour = c.etatJour;
        LigneOmbre l;
        l.style = 0;
        std::string com = "a";
        EXPECT_EQ(EcrirePointOmbre(t.e, l, com), c.ecrit);
        EXPECT_EQ(l.style, c.ecrit ? 0 : 5);
        EXPECT_EQ(t.e.graphismes.BufXY1.texte, c.ecrit ? " 3.7,\t-60,\t 0,\t 0,\t 1,\ta\r\n" : "");
    }
}

TEST(ContratGenerateur, EtiquettesDansLeursTables) {
    EtatDeTest t;
    Etat& e = t.e;
    const TablesEtiquettes& tab = e.dessin.Tables_Etiquettes;
    e.graphismes.TypeHeureChiffres = 3;
    EXPECT_TRUE(StockerChiffreHoraire(e, 12, 10, 20));
    EXPECT_EQ(tab.TabChiffresHoraires.Lire(12, 0, 0, 3), 10);
    EXPECT_EQ(tab.TabChiffresHoraires.Lire(12, 1, 0, 3), 20);
    EXPECT_EQ(tab.TabChiffresHoraires.Lire(12, 0, 1, 3), 1);
    // Whole-number indexes, halves to even: 24.5 is 24, 25.5 is 26 (outside).
    EXPECT_TRUE(StockerChiffreHoraire(e, 24.5, 1, 2, 0));
    EXPECT_EQ(tab.TabChiffresHoraires.Lire(24, 0, 0, 3), 1);
    EXPECT_EQ(tab.TabChiffresHoraires.Lire(24, 0, 1, 3), 0);

    struct Refus {
        const char* quoi;
        std::function<bool()> stocker;
    };
    const std::vector<Refus> refus = {
        {"heure 25.5", [&] { return StockerChiffreHoraire(e, 25.5, 1, 1); }},
        {"heure -1", [&] { return StockerChiffreHoraire(e, -1, 1, 1); }},
        {"heure indéfinie", [&] { return StockerChiffreHoraire(e, std::nan(""), 1, 1); }},
        {"x indéfini", [&] { return StockerChiffreHoraire(e, 3, std::nan(""), 1); }},
        {"nombre 91", [&] { return StockerNombreGraphisme(e, 91, 1, 1); }},
        {"signe 14", [&] { return StockerSigneZodiaque(e, 14, 0, 1, 1); }},
        {"jeu de signes 2", [&] { return StockerSigneZodiaque(e, 3, 2, 1, 1); }},
        {"lettre 131", [&] { return StockerLettrePoint(e, 131, 1, 1); }},
        {"étoile 151", [&] { return StockerNomEtoile(e, 151, 1, 1); }},
        {"disque -1", [&] { return StockerDisqueEtoile(e, -1, 1, 1, 2); }},
        {"disque de diamètre infini", [&] { return StockerDisqueEtoile(e, 5, 1, 1, INFINITY); }},
        {"indice énorme", [&] { return StockerLettrePoint(e, 1e300, 1, 1); }},
    };
    for (const Refus& r : refus) EXPECT_FALSE(r.stocker()) << r.quoi;
    e.graphismes.TypeHeureChiffres = 6;  // a layer outside the table
    EXPECT_FALSE(StockerChiffreHoraire(e, 3, 1, 1));
    EXPECT_FALSE(StockerNombreGraphisme(e, 3, 1, 1));
    // Nothing was stored by the refusals: only the five cells written above hold a value.
    int nonNuls = 0;
    for (int h = 0; h <= 25; ++h)
        for (int i = 0; i <= 1; ++i)
            for (int j = 0; j <= 1; ++j)
                for (int c = 0; c <= 5; ++c) nonNuls += tab.TabChiffresHoraires.Lire(h, i, j, c) != 0;
    EXPECT_EQ(nonNuls, 5);

    // The other tables at their own cells.
    e.graphismes.TypeHeureChiffres = 5;
    EXPECT_TRUE(StockerNombreGraphisme(e, 90, 3, 4));
    EXPECT_EQ(tab.TabNombresGraphisme.Lire(90, 0, 1, 5), 1);
    EXPECT_TRUE(StockerSigneZodiaque(e, 12, 1, 5, 6));
    EXPECT_EQ(tab.TabSignesZodiaque.Lire(12, 1, 0, 1), 6);
    EXPECT_EQ(e.graphismes.JeuSignesZodiaque, 1);
    EXPECT_TRUE(StockerLettrePoint(e, 'A', 7, -8));
    EXPECT_EQ(tab.TabLettresPoints.Lire(65, 0, 0, 0), 7);
    EXPECT_EQ(tab.TabLettresPoints.Lire(65, 0, 1, 0), -8);
    EXPECT_EQ(tab.TabLettresPoints.Lire(65, 0, 0, 1), 1);
    EXPECT_TRUE(StockerNomEtoile(e, 150, 9, -10));
    EXPECT_EQ(tab.TabNomsEtoilesPos.Lire(150, 1, 0), -10);
    EXPECT_EQ(tab.TabNomsEtoilesPos.Lire(150, 0, 1), 1);
    EXPECT_TRUE(StockerDisqueEtoile(e, 0, 11, -12, 1.4));
    EXPECT_EQ(tab.TabDisquesEtoiles.Lire(0, 2, 0), 1.4);
    EXPECT_EQ(tab.TabDisquesEtoiles.Lire(0, 0, 1), 1);
}

// A clock that gives its readings in turn.
class HorlogeSuite final : public Horloge {
public:
    std::deque<double> lectures;
    InstantHorloge MaintenantUTC() override { return {}; }
    InstantHorloge MaintenantLocal() override { return {}; }
    double SecondesDepuisMinuit() override {
        const double v = lectures.front();
        lectures.pop_front();
        return v;
    }
};

// A test state on that clock.
struct EtatChronometre {
    EtatDeTest t;
    HorlogeSuite h;
    EtatChronometre() {
        Plateforme p = t.e.plateforme;
        p.horloge = &h;
        t.e.Brancher(p);
    }
};

TEST(ContratGenerateur, QuestionsChronometrees) {
    EtatChronometre c;
    EtatDeTest& t = c.t;
    HorlogeSuite& h = c.h;
    t.e.graphismes.TempsDialogues = 1;
    h.lectures = {100, 102.12345, 86399, 1.5};  // the second question runs across midnight
    t.dialogues.Message("Continuer ?", Reponse::Oui).Saisie("Rayon ?", "12");
    EXPECT_EQ(MsgBoxChronometree(t.e, "Continuer ?", Boutons::OuiNon, ""), Reponse::Oui);
    EXPECT_EQ(t.e.graphismes.TimerDialogue, 100);
    EXPECT_EQ(InputBoxChronometree(t.e, "Rayon ?", "", "10"), "12");
    EXPECT_EQ(t.e.graphismes.TimerDialogue, 86399);
    EXPECT_DOUBLE_EQ(t.e.graphismes.TempsDialogues, 1 + 2.123 + 2.5);
    EXPECT_EQ(SecondesEcoulees(10, 9), 86399);
}

// A number box of a graphism: the typed texts that are no number of its kind
// are refused with the French message quoting them and the box asked again
// with the refused text; numbers in every accepted form give their value;
// the empty answer and the box's words come back as typed.
TEST(ContratGenerateur, BoiteDeNombre) {
    const NombreAttendu rayon{"le rayon en millimètres", "60"};
    struct Cas {
        std::string tape;
        bool refuse;
        double valeur;  // when accepted
    };
    const std::vector<Cas> cas = {
        {"abc", true, 0},   {" 12,5 ", false, 12.5}, {"12.5.3", true, 0}, {"1e400", true, 0},
        {"20x6", true, 0},  {"-", true, 0},          {"+3", false, 3},    {"-1e400", true, 0},
        {"2e3", false, 2000}, {"12 mm", true, 0},    {"\t7\t", false, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("« " + c.tape + " »");
        EtatDeTest t;
        t.dialogues.Saisie("Rayon ?", c.tape);
        if (c.refuse) {
            const std::string refus = RefusSaisie(c.tape, rayon);
            ASSERT_EQ(refus.rfind("« " + c.tape + " »", 0), 0u) << refus;
            t.dialogues.Message(refus).Saisie("Rayon ?", "");
        }
        const ReponseNombre r = DemanderNombreGraphisme(t.e, "Rayon ?", "Dimension", "10", rayon);
        EXPECT_TRUE(t.dialogues.Epuise());
        if (c.refuse) {
            EXPECT_TRUE(r.Vide());
            EXPECT_FALSE(r.valeur);
            // Asked again proposing the refused text, under the refusal's title.
            const auto& j = t.dialogues.Journal();
            ASSERT_EQ(j.size(), 3u);
            EXPECT_EQ(j[0].defaut, "10");
            EXPECT_EQ(j[1].titre, TitreSaisieRefusee);
            EXPECT_EQ(j[2].defaut, c.tape);
        } else {
            ASSERT_TRUE(r.valeur);
            EXPECT_EQ(*r.valeur, c.valeur);
            EXPECT_EQ(r.texte, c.tape);
        }
    }

    // A range: the bound named in the refusal, the bounds themselves taken.
    const NombreAttendu hauteur = AttenduHauteurOuToutes("Toutes");
    for (const char* tape : {"95", "-90.5"}) {
        EtatDeTest t;
        t.dialogues.Saisie("H ?", tape).MessageContenant("entre -90 et 90").Saisie("H ?", "-90");
        EXPECT_EQ(DemanderNombreGraphisme(t.e, "H ?", "", "Toutes", hauteur, {"Toutes"}).Ou(1), -90) << tape;
    }
    // The words as typed, nothing else: "toutes" is no number.
    {
        EtatDeTest t;
        t.dialogues.Saisie("H ?", "toutes").MessageContenant("« toutes » n'est pas un nombre").Saisie("H ?", "Toutes");
        const ReponseNombre r = DemanderNombreGraphisme(t.e, "H ?", "", "Toutes", hauteur, {"Toutes"});
        EXPECT_TRUE(r.Mot());
        EXPECT_EQ(r.texte, "Toutes");
        EXPECT_EQ(r.Ou(-1), -1);
        EXPECT_TRUE(t.dialogues.Epuise());
    }
    // A box proposing its unit takes the number with or without it; the
    // refusal quotes the whole answer.
    for (const auto& [tape, valeur] : {std::pair{" 18 mm ", 18.0}, {"12,5mm", 12.5}, {"7", 7.0}}) {
        EtatDeTest t;
        t.dialogues.Saisie("Marge ?", tape);
        EXPECT_EQ(DemanderNombreGraphisme(t.e, "Marge ?", "", " 18 mm ", rayon, {}, "mm").Ou(0), valeur) << tape;
    }
    {
        EtatDeTest t;
        t.dialogues.Saisie("Marge ?", "abc mm")
            .Message("« abc mm » n'est pas un nombre : tapez le rayon en millimètres, par exemple 60")
            .Saisie("Marge ?", "mm")
            .Message("« mm » n'est pas un nombre : tapez le rayon en millimètres, par exemple 60")
            .Saisie("Marge ?", "");
        EXPECT_TRUE(DemanderNombreGraphisme(t.e, "Marge ?", "", " 18 mm ", rayon, {}, "mm").Vide());
        EXPECT_TRUE(t.dialogues.Epuise());
    }
    // Several units, the longer first.
    EXPECT_EQ(SansUniteDeLaListe("2 colonnes ", "colonnes|colonne"), "2 ");
    EXPECT_EQ(SansUniteDeLaListe(" 1 colonne", "colonnes|colonne"), " 1 ");
    EXPECT_EQ(SansUniteDeLaListe("1 col", "colonnes|colonne"), "1 col");
    EXPECT_EQ(SansUniteDeLaListe("mm", "mm"), "");
    // The text kept for later readings gives the same number again.
    EXPECT_EQ((ReponseNombre{" 12,5 ", 12.5}).TexteRelu(), " 12.5");
    EXPECT_EQ((ReponseNombre{"+3", 3}).TexteRelu(), "+3");
    EXPECT_EQ((ReponseNombre{"45", 45}).TexteRelu(), "45");
    EXPECT_EQ((ReponseNombre{"Toutes", std::nullopt}).TexteRelu(), "Toutes");
}

// The timed form books the time of every asking, the refusals included.
TEST(ContratGenerateur, BoiteDeNombreChronometree) {
    EtatChronometre c;
    EtatDeTest& t = c.t;
    HorlogeSuite& h = c.h;
    h.lectures = {100, 107.5};
    t.dialogues.Saisie("Rayon ?", "abc").MessageContenant("« abc »").Saisie("Rayon ?", "4");
    EXPECT_EQ(DemanderNombreChronometre(t.e, "Rayon ?", "", "1", {"le rayon", "3"}).Ou(0), 4);
    EXPECT_DOUBLE_EQ(t.e.graphismes.TempsDialogues, 7.5);
}

}  // namespace
