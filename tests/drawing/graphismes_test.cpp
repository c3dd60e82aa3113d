// The graphism driver end to end with stand-in generators: the file it
// writes, its header once per file, its roads by family, its questions,
// abandoned and re-entered runs, the set-up put back and its timing.
#include "graphics/graphismes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "banc_dessin.h"
#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "dial/calculs_xy.h"
#include "drawing/fichier_etiquettes.h"
#include "graphics/ajout_point_xy.h"

using namespace banc_dessin;

namespace {

// Expected text of ResumeCadran for the bench's default dial; it is checked directly in the second
// test and is the text field of the first header record.
const std::string Resume =
    "  700  48.83 -2.33 -28  90  30 CID à oeilleton (dit cadran à style droit) 12/12/2026";

// The header records and the origin cross of a 30 mm unit.
std::vector<std::string> Entete() {
    // Each record is x, y, colour, style, width and text, separated by comma and tab; a pair of
    // single-space lines comes before each new group, and the axes run from -30 to 30 in the
    // bench's 30 mm unit.
    return {" ",
            " ",
            "-0,\t-0,\t 0,\t 5,\t 1,\t" + Resume,
            " ",
            " ",
            "-0,\t-0,\t 0,\t 5,\t 1,\t" + TexteOrigine,
            " ",
            " ",
            "-30,\t-0,\t 13,\t 5,\t 1,\t Abscisse",
            "-30,\t-0,\t 13,\t 1,\t 1,\t ",
            " 30,\t-0,\t 13,\t 1,\t 1,\t ",
            " ",
            " ",
            "-0,\t-30,\t 13,\t 5,\t 1,\tOrdonnées",
            "-0,\t-30,\t 13,\t 1,\t 1,\t ",
            "-0,\t 30,\t 13,\t 1,\t 1,\t "};
}

// What the stand-in writes for indication n, then the two empty lines of the flush.
std::vector<std::string> Graphisme(const std::string& libelle, int n) {
    // The comment text carries the indication number, which is how the two runs of the first test
    // are told apart in the file.
    const std::string c = "Ligne " + std::to_string(n);
    // Points scale by the unit: (0.5, -1) gives 15, -30 and (0.6, -1.1) gives 18, -33. The third
    // point, at night, is dropped and breaks the line: two single-space records follow, and (0.8,
    // -1.3) restarts at 24, -39 with style 5 instead of 0.
    return {" ", " ", "-0,\t-0,\t 0,\t 5,\t 1,\t" + libelle, " ", " ", " 15,\t-30,\t 4,\t 5,\t 2,\t" + c,
            " 18,\t-33,\t 4,\t 0,\t 2,\t" + c, " ", " ", " 24,\t-39,\t 4,\t 5,\t 2,\t" + c,
            " 27,\t-42,\t 4,\t 0,\t 2,\t" + c, "", ""};
}

// Flattens the record groups in order into one list and lets Lignes join them into the file's
// expected text.
std::string Concatener(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> tout;
    for (auto& p : parts) tout.insert(tout.end(), p.begin(), p.end());
    return Lignes(tout);
}

// The stand-in of the bench, with five points of which the third is at night.
void RemplacantCinqPoints(Banc& b, int fami) {
    // Captures the bench by reference, so the generator must not outlive it; each call records
    // "famille" so the tests can see which road ran.
    EnregistrerGenerateurFamille(b.e, fami, [&b](Etat& e) {
        b.appels.push_back("famille");
        OuvrirGraphisme(e);
        LigneOmbre l;
        l.couleur = 4;
        l.largeur = 2;
        const double points[][2] = {{0.5, -1}, {0.6, -1.1}, {0.7, -1.2}, {0.8, -1.3}, {0.9, -1.4}};
        for (int i = 0; i < 5; ++i) {
            e.point.Xk = points[i][0];
            e.point.Yk = points[i][1];
            // Only the third point (i == 2) is marked "N.E.", which is why Graphisme leaves a gap
            // where (0.7, -1.2) would be.
            e.point.EtatPoint = i == 2 ? "N.E." : "";
            // Cleared at each point, so EtatPoint alone decides whether a point is drawn.
            e.point.EtatJour.clear();
            // Read at each point from the current indication, so the same generator serves 3030
            // and 3160.
            std::string com = "Ligne " + std::to_string(e.cadran.Numéro_Indication);
            EcrirePointOmbre(e, l, com);
        }
        // Ends the line after the fifth point.
        l.Lever();
    });
}

// Two runs into the same file: the header appears once, ahead of the first run's records.
TEST(Graphismes, DeuxIndicationsUnEntete) {
    Banc b;
    RemplacantCinqPoints(b, 2);
    b.e.cadran.Numéro_Indication = 3030;
    Graphismes_Répartition(b.e);
    b.e.cadran.Numéro_Indication = 3160;
    Graphismes_Répartition(b.e);
    // The leading empty string stands for the file's first empty line; each Graphisme block ends
    // with the two empty lines of its own flush.
    const std::string attendu =
        Concatener({{""}, Entete(),
                    Graphisme(" Temps Vrai Local  (Angle horaire en heure de 15° -  divisé en 60 minutes.)", 3030),
                    Graphisme(" Heure babylonique -   comptées depuis le lever -  heures  de 15°.", 3160)});
    EXPECT_EQ(b.Contenu(), attendu);
    // -1 is the true value these flags use: the header counts as written for later runs.
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, -1);
    EXPECT_EQ(b.e.cadran.Fami, 2);
    // The driver keeps the state of the last run, here indication 3160.
    EXPECT_EQ(b.e.graphismes.NumGraphisme, b.e.cadran.Catalogue_Indications.Graphisme(3160));
    EXPECT_EQ(b.e.graphismes.TexteCom, " Heure babylonique -   comptées depuis le lever -  heures  de 15°.");
    // All three point buffers are emptied by the flush at the end of the run.
    EXPECT_TRUE(b.e.graphismes.BufXY1.empty() && b.e.graphismes.BufXY2.empty() && b.e.graphismes.BufXY3.empty());
    // The hourglass is turned off again when the run ends.
    EXPECT_FALSE(b.t.systeme.sablier);
}

TEST(Graphismes, ResumeDuCadranEtEnteteAvecOptions) {
    Banc b;
    EXPECT_EQ(ResumeCadran(b.e), Resume);
    // The origin cross keeps width 1 under forced widths; the two summary
    // records take them, and the forced colour holds for all.
    b.Remplacant(2);
    // Forced width, width coefficient 3 and forced colour are combined in one run so that a single
    // header shows how each option applies.
    b.e.cadran.lignes.GrosseurForcee = -1;
    b.e.cadran.lignes.CoefGrosseur = 3;
    b.e.cadran.lignes.ToutVert = -1;
    b.e.astre.ha = -20;  // night left by an earlier computation: the header is drawn by day
    Graphismes_Répartition(b.e);
    const std::string c = b.Contenu();
    // The summary record's colour 0 and width 1 become 10 and 3 under the forced options.
    EXPECT_NE(c.find("-0,\t-0,\t 10,\t 5,\t 3,\t" + Resume), std::string::npos);
    // The axis record takes the forced colour 10 but keeps width 1.
    EXPECT_NE(c.find("-30,\t-0,\t 10,\t 1,\t 1,\t "), std::string::npos);
    // The run reads the coefficient without changing it.
    EXPECT_EQ(b.e.cadran.lignes.CoefGrosseur, 3);
}

TEST(Graphismes, RoutesParFamille) {
    struct Cas {
        int type;
        int fami;          // family given to the type (14 and 16 have no type of their own)
        double deLimite;
        std::vector<std::string> appels;
        std::string message;  // "" none
    };
    // Families 5, 7 and 9 draw contours before their generator; family 5 asks its entry dialogue
    // first only while De_Limite is 0 (-41 skips it). Families 14 and 16 and an unknown family 0
    // run nothing and show a message.
    const std::vector<Cas> cas = {
        {700, 2, 0, {"famille 2"}, ""},
        {900, 4, 0, {"famille 4"}, ""},
        {1000, 5, 0, {"saisie 5", "contours", "famille 5"}, ""},
        {1000, 5, -41, {"contours", "famille 5"}, ""},
        {1200, 7, 0, {"contours", "famille 7"}, ""},
        {1400, 9, 0, {"contours", "famille 9"}, ""},
        {1930, 15, 0, {"famille 15"}, ""},
        {700, 14, 0, {}, MessageFamilleSansGraphisme},
        {700, 16, 0, {}, MessageFamilleSansGraphisme},
        {700, 0, 0, {}, MessageGraphismesFamilleInconnue},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.Type(c.type);
        // Overrides the catalogue so that each type maps to the family under test.
        b.e.cadran.Catalogue_Cadrans.FixerFamille(c.type, c.fami);
        b.e.dimensions.De_Limite = c.deLimite;
        for (int f = 1; f <= 16; ++f) b.Remplacant(f);
        EnregistrerRoute(b.e, Route::Contours, b.Trace("contours"));
        EnregistrerRoute(b.e, Route::SaisieFami5, b.Trace("saisie 5"));
        // Queued before the run: the bench's dialogues expect exactly this message.
        if (!c.message.empty()) b.t.dialogues.Message(c.message);
        b.e.cadran.Numéro_Indication = 3030;
        Graphismes_Répartition(b.e);
        EXPECT_EQ(b.appels, c.appels) << c.type << " famille " << c.fami;
        EXPECT_EQ(b.e.cadran.Fami, c.fami);
        // The header is written and the flush runs whatever the family.
        const std::string contenu = b.Contenu();
        EXPECT_NE(contenu.find(TexteOrigine), std::string::npos) << c.fami;
        // The flush's two empty records end the file with two CRLFs even when no generator ran.
        EXPECT_EQ(contenu.substr(contenu.size() - 4), "\r\n\r\n") << c.fami;
        // Indication text appears only when a generator wrote points.
        EXPECT_EQ(contenu.find("Ligne 3030") != std::string::npos, !c.appels.empty()) << c.fami;
    }
}

TEST(Graphismes, RouteNonEnregistreeNeTouchePasAuFichier) {
    struct Cas {
        int indication;
        int type;
        bool contours, saisie5;
    };
    // Each road missing in turn: the family's generator, the contours of
    // family 7, the entry dialogue of family 5, the study of hour angles, the
    // accessory graphisms; and 3070 asks nothing before saying so.
    for (Cas c : {Cas{3030, 700, true, true}, Cas{3070, 700, true, true}, Cas{3030, 1200, false, true},
                  Cas{3030, 1000, true, false}, Cas{3094, 700, true, true}, Cas{4800, 700, true, true}}) {
        Banc b;
        b.Type(c.type);
        const int fami = b.e.cadran.Catalogue_Cadrans.Famille(c.type);
        if (c.type != 700) b.Remplacant(fami);
        if (c.contours) EnregistrerRoute(b.e, Route::Contours, b.Trace("contours"));
        if (c.saisie5) EnregistrerRoute(b.e, Route::SaisieFami5, b.Trace("saisie 5"));
        // The file is seeded with one CRLF so the test can prove it is left byte for byte.
        EcrireTout(b.Fichier(), "\r\n");
        b.e.cadran.Numéro_Indication = c.indication;
        // One "not available" message per case, and nothing else may be shown.
        b.t.dialogues.Message(MessageNonDisponible);
        Graphismes_Répartition(b.e);
        EXPECT_TRUE(b.appels.empty()) << c.indication << " " << c.type;
        EXPECT_EQ(b.Contenu(), "\r\n");
        // A refused run does not mark the header as written.
        EXPECT_EQ(b.e.graphismes.EnteteEcrit, 0);
        EXPECT_TRUE(b.e.graphismes.BufXY1.empty());
    }
    // Without the point file's flush nothing is available either.
    Banc b;
    b.Remplacant(2);
    // Clearing the flush road makes the run refuse before it creates the file.
    EnregistrerRoute(b.e, Route::FichierXYEcrire, nullptr);
    b.t.dialogues.Message(MessageNonDisponible);
    Graphismes_Répartition(b.e);
    EXPECT_TRUE(b.appels.empty());
    EXPECT_FALSE(fs::exists(b.Fichier()));
}

TEST(Graphismes, EtudeDesAnglesHorairesSansEntete) {
    Banc b;
    // The study road takes its points through AjoutPointXY, bypassing the family generators.
    EnregistrerRoute(b.e, Route::EtudeAnglesHoraires, [&b](Etat& e) {
        b.appels.push_back("étude");
        double x = 1;
        std::string c = "étude";
        AjoutPointXY(e, x, 2, 0, 5, 1, c);
    });
    // Indication 3094 selects the study of hour angles.
    b.e.cadran.Numéro_Indication = 3094;
    // Set to 0 so the check after the run shows the Julian day is left alone.
    b.e.instant.Jj = 0;
    Graphismes_Répartition(b.e);
    EXPECT_EQ(b.appels, (std::vector<std::string>{"étude"}));
    // No header on this road: only the file's opening empty line, the group break, the point and
    // the flush.
    EXPECT_EQ(b.Contenu(), Lignes({"", " ", " ", " 1,\t 2,\t 0,\t 5,\t 1,\tétude", "", ""}));
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, 0);
    EXPECT_EQ(b.e.instant.Jj, 0);  // no Julian day on this road
    // The clock is never advanced, so the elapsed time reads 0.
    EXPECT_EQ(b.e.graphismes.TexteTempsCalcul, " Temps de calcul :  0 secondes");
}

TEST(Graphismes, GraphismeAccessoire) {
    Banc b;
    b.Remplacant(2);
    EnregistrerRoute(b.e, Route::Accessoires, [&b](Etat& e) {
        b.appels.push_back("accessoire");
        // Advances the bench clock by 1.25 s, so the elapsed time shows up in the report text.
        b.t.horloge.secondes += 1.25;
        AjoutPointFixe(e, 5, 5, 10, 5, 1, "Quadrillage");
    });
    b.e.cadran.Numéro_Indication = 4800;
    // Guards that 4800 still maps to a graphism number of at least 6700, the case this road is
    // chosen for.
    ASSERT_GE(b.e.cadran.Catalogue_Indications.Graphisme(4800), 6700);
    // Call counting is on, yet slot 2 must stay empty because this road is not counted.
    b.e.noyau.CompterAppels = -1;
    // A sentinel that shows this road leaves TexteTempsCalcul alone.
    b.e.graphismes.TexteTempsCalcul = "avant";
    b.e.rapport.TexteRapport = "Rapport.";
    // A leftover night mark that the run must clear.
    b.e.point.EtatPoint = "N.E.";
    Graphismes_Répartition(b.e);
    EXPECT_EQ(b.appels, (std::vector<std::string>{"accessoire"}));
    EXPECT_EQ(b.Contenu(), Lignes({"", " ", " ", " 5,\t 5,\t 10,\t 5,\t 1,\tQuadrillage", "", ""}));
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, 0);
    // On this road the elapsed time is appended to the report text instead.
    EXPECT_EQ(b.e.rapport.TexteRapport, "Rapport. Temps de calcul :  0 1.25secondes");
    EXPECT_EQ(b.e.graphismes.TexteTempsCalcul, "avant");
    EXPECT_EQ(b.e.noyau.CompteursAppels[2], "");
    EXPECT_EQ(b.e.point.EtatPoint, "");
    EXPECT_NE(b.e.instant.Jj, 0);  // the Julian day is computed on this road
}

TEST(Graphismes, TempsDeCalcul) {
    struct Cas {
        double debut, duree;
        std::string texte;
    };
    // In the third case the clock goes from 86399.5 to 0.75 past midnight, yet the text still
    // reads 1.25 s, so the driver adds a day when the end time is earlier.
    for (Cas c : {Cas{41400, 0.25, " Temps de calcul : +0.25 secondes"}, Cas{41400, 12.5, " Temps de calcul :  12.5 secondes"},
                  Cas{86399.5, 1.25, " Temps de calcul :  1.25 secondes"}}) {
        Banc b;
        b.t.horloge.secondes = c.debut;
        EnregistrerGenerateurFamille(b.e, 2, [&](Etat&) {
            b.t.horloge.secondes += c.duree;
            // Models the clock's wrap at 86400 seconds.
            if (b.t.horloge.secondes >= 86400) b.t.horloge.secondes -= 86400;  // midnight passed
        });
        b.e.noyau.CompterAppels = -1;
        Graphismes_Répartition(b.e);
        EXPECT_EQ(b.e.graphismes.TexteTempsCalcul, c.texte);
        // Counter slot 2 records one call of the graphism algorithms.
        EXPECT_EQ(b.e.noyau.CompteursAppels[2], " 1  Algorithmes de graphismes  ");
    }
}

TEST(Graphismes, LongitudeDeLAutreLieu) {
    // A text that is no longitude: the French message naming it, the box
    // asked again with it; the answer that follows is the one kept (an empty
    // one, as Cancel, is 0).
    struct Cas {
        std::string reponse;
        bool refusee;
        std::string ensuite;
        double lg;
    };
    // Examples: an empty reply gives 0; "2.35 E" gives -2.35 (east is negative); " 12,5 " accepts
    // the comma; "391" is refused and the retry "-3" is kept; "200" and "-180.5" are accepted.
    const std::vector<Cas> cas = {
        {"", false, "", 0},           {"ouest", true, "", 0},        {"  12.5 degrés", true, "12.5", 12.5},
        {"-180", false, "", -180},    {"200", false, "", 200},       {"-180.5", false, "", -180.5},
        {"391", true, "-3", -3},      {"2.35 E", false, "", -2.35},  {"2.35 N", true, "", 0},
        {" 12,5 ", false, "", 12.5},  {"12.5.3", true, "1", 1},      {"1e400", true, "", 0},
        {"20x6", true, "", 0},        {"-", true, "", 0},            {"+3", false, "", 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("« " + c.reponse + " »");
        Banc b;
        b.Remplacant(2);
        // Becomes the question's default, shown as " 7".
        b.e.graphismes.LgAutreLieu = 7;
        b.e.cadran.Numéro_Indication = 3070;
        b.t.dialogues.Saisie(QuestionLgAutreLieu, c.reponse);
        if (c.refusee) {
            // After a refusal the refusal message comes first, then the same question again with
            // the queued second answer.
            b.t.dialogues.Message(RefusSaisie(c.reponse, AttenduLongitude())).Saisie(QuestionLgAutreLieu, c.ensuite);
        }
        Graphismes_Répartition(b.e);
        // Every queued dialogue must be used, so an extra or missing question fails the test.
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.e.graphismes.LgAutreLieu, c.lg);
        const auto& j = b.t.dialogues.Journal();
        ASSERT_FALSE(j.empty());
        EXPECT_EQ(j.front().titre, TitreLgAutreLieu);
        // The first question always offers the current value as its default.
        EXPECT_EQ(j.front().defaut, " 7");
        if (c.refusee) {
            ASSERT_EQ(j.size(), 3u);
            EXPECT_EQ(j[1].titre, TitreSaisieRefusee);
            // The second question offers the refused text as its default, so the user can correct
            // it.
            EXPECT_EQ(j[2].defaut, c.reponse);
        }
        // The generator runs once whatever the reply, including after a refusal.
        EXPECT_EQ(b.appels.size(), 1u);
    }
}

TEST(Graphismes, PassageAbandonneNeLaisseRienDansLeFichier) {
    Banc b;
    // Writes a contour point and marks the contour as drawn, so the test can check that both are
    // undone.
    EnregistrerRoute(b.e, Route::Contours, [](Etat& e) {
        AjoutPointFixe(e, 1, 1, 0, 5, 1, "Contour");
        e.graphismes.ContourTrace = -1;
    });
    // Changes location and dimensions, then throws as the Asind check does when |sin| exceeds 1.
    EnregistrerGenerateurFamille(b.e, 7, [](Etat& e) {
        OuvrirGraphisme(e);
        e.lieu.Phi = 10;
        e.dimensions.Va2 = 3;
        throw ActionAbandonnee(" Abs (Si) > 1 ", Boutons::OKAnnuler, "Fonction Asind");
    });
    // Type 1200 is family 7, which takes the contours road first.
    b.Type(1200);
    // Saved to prove that the abandon puts the latitude back.
    const double phi = b.e.lieu.Phi;
    EXPECT_THROW(Graphismes_Répartition(b.e), ActionAbandonnee);
    // Records are only buffered until the flush, so an abandoned run never creates the file.
    EXPECT_FALSE(fs::exists(b.Fichier()));
    EXPECT_TRUE(b.e.graphismes.BufXY1.empty());
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, 0);
    EXPECT_EQ(b.e.graphismes.ContourTrace, 0);
    EXPECT_EQ(b.e.lieu.Phi, phi);
    EXPECT_EQ(b.e.dimensions.Va2, 0);
    EXPECT_FALSE(b.e.graphismes.EnCours);
    EXPECT_FALSE(b.t.systeme.sablier);
    // The next run starts a whole drawing: header and contour again.
    b.Remplacant(7);
    Graphismes_Répartition(b.e);
    const std::string c = b.Contenu();
    // Header and contour come back because the abandon reset EnteteEcrit and ContourTrace.
    EXPECT_NE(c.find(TexteOrigine), std::string::npos);
    EXPECT_NE(c.find("Contour"), std::string::npos);
}

TEST(Graphismes, PassageAbandonneRendLesEtiquettesQuIlAvaitPosees) {
    // An earlier drawing with its hour 9; a run stores its hour 10, then is
    // abandoned (without, then after an erase of the point file of its own).
    for (const bool effacement : {false, true}) {
        SCOPED_TRACE(effacement ? "après un effacement" : "sans effacement");
        Banc b;
        b.Remplacant(2);
        *b.e.dessin.Tables_Etiquettes.TabChiffresHoraires.Cellule(9, 0, 1, 0) = 1;
        // First, complete run; it stores hour 9 and leaves it in the point file.
        Graphismes_Répartition(b.e);
        // Copy of the label tables after the good run, compared once the abandoned run is over.
        const TablesEtiquettes avant = b.e.dessin.Tables_Etiquettes;
        EnregistrerGenerateurFamille(b.e, 2, [effacement](Etat& e) {
            if (effacement) Fichier_XY_Effacer(e);
            *e.dessin.Tables_Etiquettes.TabChiffresHoraires.Cellule(10, 0, 1, 0) = 1;
            throw ActionAbandonnee(" Abs (Si) > 1 ", Boutons::OKAnnuler, "Fonction Asind");
        });
        EXPECT_THROW(Graphismes_Répartition(b.e), ActionAbandonnee);
        const TablesEtiquettes& t = b.e.dessin.Tables_Etiquettes;
        // The hour stored by the abandoned run is removed.
        EXPECT_EQ(t.TabChiffresHoraires.Lire(10, 0, 1, 0), 0);
        // Hour 9 survives unless the abandoned run had erased the file that held its line.
        EXPECT_EQ(t.TabChiffresHoraires.Lire(9, 0, 1, 0), effacement ? 0 : 1);
        if (!effacement) {
            EXPECT_TRUE(t == avant);
        }

        // The next run writes the labels of the lines the file holds only.
        b.Remplacant(2);
        // A complete run whose label file must list only hours whose lines the point file still
        // holds.
        Graphismes_Répartition(b.e);
        const std::string etiquettes = LireTout(Fichier_Etiquettes(b.e));
        EXPECT_EQ(etiquettes.find("ChiffresHoraires,10,0,1,0,1"), std::string::npos);
        EXPECT_EQ(etiquettes.find("ChiffresHoraires,9,0,1,0,1") != std::string::npos, !effacement);
    }
}

TEST(Graphismes, ReglageRemisApresLePassage) {
    Banc b;
    // Values set before the run; the driver must put them back.
    b.e.dimensions.Va1 = 1.5;
    b.e.dimensions.Decalage_Y = 30;
    b.e.dimensions.Nombre_Colonnes_Panneau = "";
    // Read through this reference after the run, so the checks see the restored state.
    const Etat& e = b.e;
    // Copy of the derived plan values, which Coordonnées_CHE recomputes inside the generator.
    const EtatPlan plan = e.plan;
    EnregistrerGenerateurFamille(b.e, 2, [](Etat& et) {
        et.lieu.Lieu = "Ailleurs";
        et.lieu.Phi = -10;
        et.lieu.Lg = 100;
        et.plan.Dg = 45;
        et.plan.Z = 30;
        // Recomputes the plan's derived angles from the changed values; the checks on Psi, Ro,
        // Sigma, Sprim and Xc show these are restored too.
        Coordonnées_CHE(et);
        et.dimensions.Nom_Unite = "Rayon";
        et.dimensions.Unite = 99;
        et.dimensions.Unite_Defaut = 98;
        et.dimensions.Echelle = 12;
        et.dimensions.Va1 = et.dimensions.Va2 = et.dimensions.Va3 = et.dimensions.Va4 = 7;
        et.dimensions.Va5 = et.dimensions.Va6 = 8;
        et.dimensions.Decalage_Y = -5;
        et.dimensions.Nombre_Colonnes_Panneau = "3";  // changed on purpose: stays
        et.noyau.AngleRotation = 30;                  // a generator may leave it
    });
    Graphismes_Répartition(b.e);
    // Location and plane values return to the bench's defaults.
    EXPECT_EQ(e.lieu.Lieu, "Paris (Observatoire) ");
    EXPECT_EQ(e.lieu.Phi, 48.83);
    EXPECT_EQ(e.lieu.Lg, -2.33);
    EXPECT_EQ(e.plan.Dg, -28);
    EXPECT_EQ(e.plan.Z, 90);
    EXPECT_EQ(e.plan.Psi, plan.Psi);
    EXPECT_EQ(e.plan.Ro, plan.Ro);
    EXPECT_EQ(e.plan.Sigma, plan.Sigma);
    EXPECT_EQ(e.plan.Sprim, plan.Sprim);
    EXPECT_EQ(e.plan.Xc, plan.Xc);
    EXPECT_EQ(e.dimensions.Nom_Unite, "Longueur du style droit.");
    EXPECT_EQ(e.dimensions.Unite, 30);
    EXPECT_EQ(e.dimensions.Unite_Defaut, 30);
    EXPECT_EQ(e.dimensions.Echelle, 60);
    // Restored to the 1.5 set before the run, not reset to 0.
    EXPECT_EQ(e.dimensions.Va1, 1.5);
    // Va4 and Va6 had no value set before the run, so they return to 0.
    EXPECT_EQ(e.dimensions.Va4, 0);
    EXPECT_EQ(e.dimensions.Va6, 0);
    EXPECT_EQ(e.dimensions.Decalage_Y, 30);
    // Both values stay as the generator left them, as their comments in the generator say.
    EXPECT_EQ(e.dimensions.Nombre_Colonnes_Panneau, "3");
    EXPECT_EQ(e.noyau.AngleRotation, 30);
}

TEST(Graphismes, DialogueDeLaFamille5GardeSesValeurs) {
    // Family 5's entry dialogue sets the unit on purpose: it is not undone.
    Banc b;
    b.Type(1000);
    b.Remplacant(5);
    EnregistrerRoute(b.e, Route::Contours, b.Trace("contours"));
    // The dialogue's own values survive the run, unlike the generator's changes in the previous
    // test.
    EnregistrerRoute(b.e, Route::SaisieFami5, [](Etat& e) {
        e.dimensions.De_Limite = -41;
        e.dimensions.Unite = 100;
    });
    Graphismes_Répartition(b.e);
    EXPECT_EQ(b.e.dimensions.De_Limite, -41);
    EXPECT_EQ(b.e.dimensions.Unite, 100);
}

TEST(Graphismes, DeuxiemeClicPendantLePassageIgnore) {
    Banc b;
    int passages = 0;
    EnregistrerGenerateurFamille(b.e, 2, [&](Etat& e) {
        ++passages;
        OuvrirGraphisme(e);
        // A click on an express button or an erase reaches the program
        // through the event pump while a question is open.
        Graphismes_Répartition(e);
        // The erase request is ignored too while EnCours is set.
        Fichier_XY_Effacer_Demande(e);
        EXPECT_TRUE(e.graphismes.EnCours);
    });
    // Earlier content that must still be there after the run.
    EcrireTout(b.Fichier(), "\r\nune ancienne ligne de dessin\r\n");
    Graphismes_Répartition(b.e);
    EXPECT_EQ(passages, 1);
    const std::string c = b.Contenu();
    // Offset 2 is just after the opening CRLF: the old line is still first, so no erase took
    // place.
    EXPECT_EQ(c.find("une ancienne ligne de dessin"), 2u);  // not erased
    // The first and last positions match, so the header was written once.
    EXPECT_EQ(c.find(TexteOrigine), c.rfind(TexteOrigine));
    EXPECT_FALSE(b.e.graphismes.EnCours);
}

TEST(Graphismes, GenerateurQuiCommenceUnDessinSeul) {
    // A generator that stands alone in the file erases it first (after its
    // own question) during the run: the erase is done and its records start
    // the new file.
    Banc b;
    EnregistrerRoute(b.e, Route::Accessoires, [](Etat& e) {
        // An erase inside the run clears EnteteEcrit, so no header goes before the record.
        Fichier_XY_Effacer(e);
        AjoutPointFixe(e, 1, 1, 14, 5, 1, "Étoile");
    });
    EcrireTout(b.Fichier(), "\r\nune ancienne ligne de dessin\r\n");
    // Pretends a header is already written; the erase must clear the flag.
    b.e.graphismes.EnteteEcrit = -1;
    b.e.cadran.Numéro_Indication = 4800;
    Graphismes_Répartition(b.e);
    EXPECT_EQ(b.Contenu(), Lignes({"", " ", " ", " 1,\t 1,\t 14,\t 5,\t 1,\tÉtoile", "", ""}));
    // The erase moves the old content to the erased-file copy.
    EXPECT_EQ(LireTout(Fichier_XY_Efface(b.e)), "\r\nune ancienne ligne de dessin\r\n");
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, 0);

    // Abandoned after its erase: the cleared flags stay cleared.
    EnregistrerRoute(b.e, Route::Accessoires, [](Etat& e) {
        Fichier_XY_Effacer(e);
        // Abandons after the erase, which is not undone.
        throw ActionAbandonnee(" Abs (CO) > 1 ", Boutons::OKAnnuler, "fonction Acosd");
    });
    EcrireTout(b.Fichier(), "\r\nun autre dessin\r\n");
    b.e.graphismes.EnteteEcrit = -1;
    b.e.graphismes.ContourTrace = -1;
    EXPECT_THROW(Graphismes_Répartition(b.e), ActionAbandonnee);
    // The erase left the file as a single CRLF, and the abandon added nothing.
    EXPECT_EQ(b.Contenu(), "\r\n");
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, 0);
    EXPECT_EQ(b.e.graphismes.ContourTrace, 0);
}

// Dialogues that run something while a message is open, as a click through
// the event pump does.
class DialoguesAvecClic final : public Dialogues {
public:
    // Runs while a message is open, as a click through the event pump would.
    std::function<void()> clic;
    int messages = 0;
    // Counts each message, runs the click if one is set, and answers OK.
    int MsgBox(const std::string&, int, const std::string&) override {
        ++messages;
        if (clic) clic();
        return Reponse::OK;
    }
    // Every input box is answered empty.
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
};

TEST(Graphismes, EffacementPasReentre) {
    Banc b;
    b.Remplacant(2);
    DialoguesAvecClic d;
    // Copies the bench's platform and swaps only the dialogues before plugging it in.
    Plateforme p = b.e.plateforme;
    p.ui = &d;
    b.e.Brancher(p);
    // The missing file's message is open: an erase or an express run clicked
    // meanwhile does nothing.
    d.clic = [&] {
        // Both calls happen while the first erase's message is open and must do nothing.
        Fichier_XY_Effacer_Demande(b.e);
        Graphismes_Répartition(b.e);
    };
    // The file does not exist, so the erase shows its message, during which the click runs.
    Fichier_XY_Effacer_Demande(b.e);
    // Exactly one message: the nested erase showed none.
    EXPECT_EQ(d.messages, 1);
    EXPECT_TRUE(b.appels.empty());
    EXPECT_EQ(b.Contenu(), "\r\n");
    // The flag is cleared once the outer erase returns.
    EXPECT_FALSE(b.e.graphismes.EffacementEnCours);
}

TEST(Graphismes, MessagesUneFoisParPassage) {
    Banc b;
    EnregistrerGenerateurFamille(b.e, 2, [](Etat& e) {
        // Each comment holds a comma, which would clash with the field separator.
        for (int i = 0; i < 3; ++i) AjoutPointFixe(e, i, i, 0, 0, 1, "12 h, TSV");
    });
    // Queued once per run: the warning must appear once per run, not once per point.
    b.t.dialogues.MessageContenant("virgule dans les commentaires");
    Graphismes_Répartition(b.e);
    b.t.dialogues.MessageContenant("virgule dans les commentaires");
    Graphismes_Répartition(b.e);
    // The first comma is a field separator, so no comma is left in the text.
    EXPECT_EQ(b.Contenu().find(','), b.Contenu().find(",\t"));
    // The comma in the comment is written as a semicolon.
    EXPECT_NE(b.Contenu().find("12 h; TSV"), std::string::npos);
}

TEST(Graphismes, PlumeLeveeParUnPointIndefini) {
    Banc b;
    EnregistrerGenerateurFamille(b.e, 2, [](Etat& e) {
        AjoutPointFixe(e, 1, 1, 4, 0, 1, "a");
        // A NaN coordinate lifts the pen instead of being written.
        AjoutPointFixe(e, std::nan(""), 2, 4, 0, 1, "a");
        AjoutPointFixe(e, 3, 3, 4, 0, 1, "a");
    });
    Graphismes_Répartition(b.e);
    const std::string c = b.Contenu();
    EXPECT_EQ(c.find("nan"), std::string::npos);
    // The undefined point leaves two single-space records, and (3, 3) restarts the line with style
    // 5 instead of 0.
    EXPECT_NE(c.find(" 1,\t 1,\t 4,\t 0,\t 1,\ta\r\n \r\n \r\n 3,\t 3,\t 4,\t 5,\t 1,\ta\r\n"), std::string::npos);
}

}  // namespace
