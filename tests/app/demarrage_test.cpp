#include "app/demarrage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/parametres.h"
#include "core/etat.h"
#include "dossier_temporaire.h"
#include "support/plateforme_scriptee.h"

namespace fs = std::filesystem;

namespace {

std::string MessageNouvelleAdresse(const fs::path& repertoire) {
    return " Adresse du fichier Fichiers_Umbrafex : " + (repertoire / "Fichiers_Umbrafex").string() +
           "\r\n Eventuellement  copier   le contenu de l'ancien dossier \"Fichiers_Umbrafex\" et le coller "
           "dans celui-ci.";
}

TEST(Demarrage, PremierLancementSansDossier) {
    DossierTemporaire d;
    EtatDeTest t;
    auto& e = t.e;
    const fs::path parametres = d.Donnees() / "Paramètres.txt";
    t.dialogues.Message(MessageNouvelleAdresse(d.Chemin()))
        .Message(" Création fichier paramètres " + parametres.string())
        .Message("Absence de paramètre précédemment enregistrés.");

    t.horloge.utc = {2027, 3, 10, 9, 30, 0};
    const std::string petiteBoite = Chargement_Form1(e, d.Chemin());

    // The folder, and the parameters file, made with one empty line, then
    // holding the set-up of a first start, which is the one in force.
    EXPECT_TRUE(fs::is_directory(d.Donnees()));
    EXPECT_EQ(e.reglages.DossierFichiers, d.Donnees().string());
    EXPECT_EQ(LireTout(parametres), LigneParametres(ParametresParDefaut()));
    EXPECT_EQ(LigneParametres(ParametresDepuisEtat(e)), LireTout(parametres));
    const auto& journal = t.dialogues.Journal();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].titre, " Nouvelle adresse");
    EXPECT_EQ(journal[0].boutons, Boutons::OK | Boutons::Information);
    EXPECT_EQ(journal[1].boutons, Boutons::OK);
    EXPECT_EQ(journal[1].titre, "");
    EXPECT_EQ(journal[2].boutons, Boutons::OK | Boutons::Information);

    // The defaults of a first start in force and saved, the clock read: its
    // instant is the epoch in force from the first start.
    EXPECT_EQ(e.reglages.Suite_Parametres, "");
    EXPECT_EQ(e.reglages.LieuDejaSaisi, -1);
    EXPECT_EQ(e.reglages.DateDuJourPrise, -1);
    EXPECT_EQ(e.reglages.EpoqueEnVigueur, (Epoque{2027, 3, 10, 9.5, true}));
    EXPECT_EQ(e.lieu.Lieu, "Paris (Observatoire) ");
    EXPECT_EQ(e.lieu.Phi, 48.83);
    EXPECT_EQ(e.lieu.Lg, -2.33);
    EXPECT_EQ(e.plan.Dg, -28);
    EXPECT_EQ(e.plan.Z, 90);
    EXPECT_EQ(e.cadran.Typca, 700);
    EXPECT_EQ(e.cadran.Numéro_Indication, 3030);
    EXPECT_EQ(e.dimensions.Nom_Unite, "Longueur du style droit.");
    EXPECT_EQ(e.dimensions.Unite_Defaut, 30);
    EXPECT_EQ(e.dimensions.Unite, 30);
    EXPECT_EQ(e.dimensions.Echelle, 60);
    EXPECT_EQ(e.dimensions.Decalage_Y, 30.0f);
    // Both catalogues filled, and the per-type table of type 700 built.
    EXPECT_FALSE(e.cadran.Catalogue_Cadrans.NomVulgaire(700).empty());
    EXPECT_FALSE(e.cadran.Catalogue_Indications.Nom(3030).empty());
    EXPECT_EQ(e.cadran.Catalogue_Indications.Graphisme(3030), 5120);
    EXPECT_EQ(e.cadran.Catalogue_Indications.Graphisme(4850), 6830);
    // The plane's angles of the default wall: the polar style rises over a
    // vertical plane declining by D at asin(cos(latitude) cos(D)).
    EXPECT_NEAR(std::fabs(e.plan.Psi), 35.5378, 1e-3);
    // The small box: the place, then a blank and the year of the epoch in
    // force, the clock's at a first start too.
    EXPECT_EQ(petiteBoite, "Paris (Observatoire)  \r\n 2027");

    // A place the user then puts in force (a town, page 5's commit) stays in
    // force through the next actions, which start from the constants, and
    // is the one saved.
    e.lieu.Lieu = "Lyon";
    e.lieu.Phi = 45.76;
    e.lieu.Lg = -4.84;
    Parametres_Ecrire(e);
    Constantes(e);
    EXPECT_EQ(e.lieu.Lieu, "Lyon");
    EXPECT_EQ(e.lieu.Phi, 45.76);
    EXPECT_EQ(LigneParametres(ParametresDepuisEtat(e)), LireTout(parametres));
    const std::string lyon = LireTout(parametres);

    // A second start in the same directory finds the folder and reads the
    // set-up saved, without a word.
    EtatDeTest t2;
    Chargement_Form1(t2.e, d.Chemin());
    EXPECT_TRUE(t2.dialogues.Journal().empty());
    EXPECT_EQ(t2.e.reglages.Suite_Parametres, "");
    EXPECT_EQ(LigneParametres(ParametresDepuisEtat(t2.e)), lyon);
    EXPECT_EQ(t2.e.lieu.Lieu, "Lyon");
}

TEST(Demarrage, EcrituresInterrompuesRetireesAuLancement) {
    // A kill while a file of the data folder was being replaced left its
    // temporary file: the next start removes it; the file itself is whole.
    DossierTemporaire d;
    fs::create_directories(d.Donnees());
    const fs::path parametres = d.Donnees() / "Paramètres.txt";
    Parametres22 p = ParametresParDefaut();
    p.Lieu = "Village du Col ";
    EcrireTout(parametres, LigneParametres(p));
    EcrireTout(FichierEnPreparation(parametres), "\"Village");
    EcrireTout(FichierEnPreparation(d.Donnees() / "UmbrEffacé.tmp"), "");
    EtatDeTest t;
    Chargement_Form1(t.e, d.Chemin());
    EXPECT_EQ(t.e.lieu.Lieu, "Village du Col ");
    EXPECT_FALSE(fs::exists(FichierEnPreparation(parametres)));
    EXPECT_FALSE(fs::exists(FichierEnPreparation(d.Donnees() / "UmbrEffacé.tmp")));
}

TEST(Demarrage, SuppressionDeLieuxInterrompueEntreSesDeuxRenommages) {
    // An older copy deleted a place through " MonFichierTemps.txt", renamed
    // twice; a kill between the two renames left it, holding the places
    // without the one deleted, beside the place file still whole as it was.
    const std::string ancien = "\"Col\",\"45\",\"-6\"\r\n\"Lac\",\"46\",\"-7\"\r\n";
    const std::string nouveau = "\"Lac\",\"46\",\"-7\"\r\n";
    for (const bool fichierPresent : {true, false}) {
        SCOPED_TRACE(fichierPresent ? "fichier des lieux présent" : "fichier des lieux absent");
        DossierTemporaire d;
        fs::create_directories(d.Donnees());
        EcrireTout(d.Donnees() / "Paramètres.txt", LigneParametres(ParametresParDefaut()));
        const fs::path lieux = d.Donnees() / "MonFichier.txt", temporaire = d.Donnees() / " MonFichierTemps.txt";
        if (fichierPresent) EcrireTout(lieux, ancien);
        EcrireTout(temporaire, nouveau);
        EtatDeTest t;
        Chargement_Form1(t.e, d.Chemin());
        // The start removes it and the place file stays as it was; with no
        // place file, it is the only copy of the places: it becomes the file.
        EXPECT_FALSE(fs::exists(temporaire));
        EXPECT_EQ(LireTout(lieux), fichierPresent ? ancien : nouveau);
    }
}

TEST(Demarrage, DossierSousLeRepertoireCourant) {
    DossierTemporaire d;
    const fs::path avant = fs::current_path();
    fs::current_path(d.Chemin());
    EtatDeTest t;
    t.dialogues.MessageContenant(" Adresse du fichier Fichiers_Umbrafex : ");
    AdresseSurDisqueDur(t.e);
    fs::current_path(avant);
    EXPECT_TRUE(fs::is_directory(d.Donnees()));
    EXPECT_EQ(fs::path(t.e.reglages.DossierFichiers).filename(), "Fichiers_Umbrafex");
    EXPECT_TRUE(fs::equivalent(t.e.reglages.DossierFichiers, d.Donnees()));
}

TEST(Demarrage, UnSecondLancementApresEnregistrement) {
    DossierTemporaire d;
    {
        EtatDeTest t;
        t.dialogues.MessageContenant("Fichiers_Umbrafex").MessageContenant("Création").MessageContenant("Absence");
        Chargement_Form1(t.e, d.Chemin());
        t.e.lieu.Lieu = "Village du Col ";
        t.e.lieu.Phi = 44.5;
        t.e.cadran.Typca = 710;
        Parametres_Ecrire(t.e);
    }
    EtatDeTest t;
    t.horloge.utc = {2024, 6, 21, 10, 0, 0};
    const std::string boite = Chargement_Form1(t.e, d.Chemin());
    EXPECT_EQ(t.e.lieu.Lieu, "Village du Col ");
    EXPECT_EQ(t.e.lieu.Phi, 44.5);
    EXPECT_EQ(t.e.cadran.Typca, 710);
    // The plane's angles recomputed for the place read (latitude 44.5).
    EXPECT_NEAR(std::fabs(t.e.plan.Psi), 39.0326, 1e-3);
    EXPECT_EQ(t.e.reglages.LieuDejaSaisi, -1);
    EXPECT_EQ(t.e.reglages.Suite_Parametres, "");
    // The first good read also read the clock.
    EXPECT_EQ(t.e.reglages.DateDuJourPrise, -1);
    EXPECT_EQ(boite, "Village du Col  \r\n 2024");

    // Page 1 created anew: the constants only, the file again, not the clock.
    t.horloge.utc = {2030, 1, 1, 0, 0, 0};
    Chargement_Form1(t.e, d.Chemin());
    EXPECT_EQ(t.e.instant.An, 2024);
    EXPECT_EQ(t.e.lieu.Lieu, "Village du Col ");
}

TEST(Constantes, PlaceEnVigueurOuNon) {
    EtatDeTest t;
    auto& e = t.e;
    // With a place in force, nothing of the set-up changes.
    e.reglages.LieuDejaSaisi = -1;
    e.lieu.Lieu = "Ailleurs";
    e.lieu.Phi = 10;
    e.plan.Dg = 5;
    Constantes(e);
    EXPECT_EQ(e.lieu.Lieu, "Ailleurs");
    EXPECT_EQ(e.lieu.Phi, 10);
    EXPECT_EQ(e.plan.Dg, 5);
    EXPECT_EQ(e.cadran.Typca, 0);

    // Without one, the place and the plane go back to the defaults, but a dial
    // type already set keeps its own unit and scale.
    e.reglages.LieuDejaSaisi = 0;
    e.cadran.Typca = 710;
    e.dimensions.Nom_Unite = "Rayon";
    e.dimensions.Echelle = 25;
    Constantes(e);
    EXPECT_EQ(e.lieu.Lieu, "Paris (Observatoire) ");
    EXPECT_EQ(e.lieu.Phi, 48.83);
    EXPECT_EQ(e.lieu.Lg, -2.33);
    EXPECT_EQ(e.plan.Dg, -28);
    EXPECT_EQ(e.plan.Z, 90);
    EXPECT_EQ(e.cadran.Typca, 710);
    EXPECT_EQ(e.dimensions.Nom_Unite, "Rayon");
    EXPECT_EQ(e.dimensions.Echelle, 25);
}

TEST(Constantes, UniteDejaDonneeGardee) {
    EtatDeTest t;
    t.e.dimensions.Unite = 45;
    Constantes(t.e);
    EXPECT_EQ(t.e.dimensions.Unite_Defaut, 30);
    EXPECT_EQ(t.e.dimensions.Unite, 45);
    t.e.cadran.Typca = 0;
    t.e.dimensions.Unite = 0;
    Constantes(t.e);
    EXPECT_EQ(t.e.dimensions.Unite, 30);
}

}  // namespace
