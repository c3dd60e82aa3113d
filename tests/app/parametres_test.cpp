#include "app/parametres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/saisie_nombres.h"
#include "dossier_donnees.h"

namespace fs = std::filesystem;

namespace {

const std::string kLigneParDefaut =
    "\"Paris (Observatoire) \",700,48.83,-2.33,-28,90,\"Longueur du style droit.\",30,30,60,0,0,0,0,0,0,0,0,30,"
    "\"\",\"\",\"\"\r\n";

// A state whose data folder exists (no message) in a fresh directory.
struct Banc : BancDossier {
    Banc() { t.horloge.utc = {2024, 3, 20, 12, 0, 0}; }
    fs::path Fichier() const { return d.Donnees() / "Paramètres.txt"; }
};

// What a save says of a parameters file it keeps under another name before
// writing in its place.
std::string MessageGardeSousUnAutreNom(const Banc& b) {
    return " ne pouvait pas être lu ; il est gardé sous le nom " + (b.d.Donnees() / "Paramètres illisible.txt").string();
}

void RemplirNonTrivial(Etat& e) {
    e.lieu.Lieu = "Mas \"Le Cadran\", 3 km ";
    e.cadran.Typca = 2500;
    e.lieu.Phi = -33.9166666666667;
    e.lieu.Lg = -(2 + 20.23 / 60);
    e.plan.Dg = 12.3456789;
    e.plan.Z = 0.5;
    e.dimensions.Nom_Unite = "Rayon du cercle.";
    e.dimensions.Unite_Defaut = 40;
    e.dimensions.Unite = 37.5;
    e.dimensions.Echelle = 81.0810810810811;
    e.dimensions.Va1 = 1;
    e.dimensions.Va2 = -2.5;
    e.dimensions.Va3 = 1e-7;
    e.dimensions.Va4 = 4;
    e.dimensions.VaLibre1 = 15;
    e.dimensions.Va5 = 5.25;
    e.dimensions.VaLibre2 = 17;
    e.dimensions.Va6 = 1.0 / 3;
    e.dimensions.Decalage_Y = 12.7f;
    e.dimensions.Nombre_Colonnes_Panneau = "4";
    e.dimensions.AuteurDessin = "L'atelier du mur sud";
    e.cadran.Composition_Dessin = " 3030, 3100, 3250";
}

void ExpectMemesParametres(const Parametres22& a, const Parametres22& b) {
    EXPECT_EQ(a.Lieu, b.Lieu);
    EXPECT_EQ(a.Typca, b.Typca);
    EXPECT_EQ(a.Phi, b.Phi);
    EXPECT_EQ(a.Lg, b.Lg);
    EXPECT_EQ(a.Dg, b.Dg);
    EXPECT_EQ(a.Z, b.Z);
    EXPECT_EQ(a.Nom_Unite, b.Nom_Unite);
    EXPECT_EQ(a.Unite_Defaut, b.Unite_Defaut);
    EXPECT_EQ(a.Unite, b.Unite);
    EXPECT_EQ(a.Echelle, b.Echelle);
    EXPECT_EQ(a.Va1, b.Va1);
    EXPECT_EQ(a.Va2, b.Va2);
    EXPECT_EQ(a.Va3, b.Va3);
    EXPECT_EQ(a.Va4, b.Va4);
    EXPECT_EQ(a.VaLibre1, b.VaLibre1);
    EXPECT_EQ(a.Va5, b.Va5);
    EXPECT_EQ(a.VaLibre2, b.VaLibre2);
    EXPECT_EQ(a.Va6, b.Va6);
    EXPECT_EQ(a.Decalage_Y, b.Decalage_Y);
    EXPECT_EQ(a.Nombre_Colonnes_Panneau, b.Nombre_Colonnes_Panneau);
    EXPECT_EQ(a.AuteurDessin, b.AuteurDessin);
    EXPECT_EQ(a.Composition_Dessin, b.Composition_Dessin);
}

TEST(Parametres, LigneDUnPremierLancement) {
    EXPECT_EQ(LigneParametres(ParametresParDefaut()), kLigneParDefaut);
    Banc b;
    Constantes(b.t.e);
    Parametres_Ecrire(b.t.e);
    EXPECT_EQ(LireTout(b.Fichier()), kLigneParDefaut);
}

TEST(Parametres, AllerEtRetour) {
    Banc b;
    RemplirNonTrivial(b.t.e);
    Parametres_Ecrire(b.t.e);
    const Parametres22 ecrits = ParametresDepuisEtat(b.t.e);

    // A new run in the same directory reads back every item exactly.
    EtatDeTest t2;
    t2.horloge.utc = {2024, 3, 20, 12, 0, 0};
    AdresseSurDisqueDur(t2.e, b.d.Chemin());
    Parametres_Lire(t2.e);
    ExpectMemesParametres(ParametresDepuisEtat(t2.e), ecrits);
    EXPECT_EQ(t2.e.reglages.LieuDejaSaisi, -1);
    EXPECT_EQ(t2.e.reglages.Suite_Parametres, "");
    EXPECT_EQ(t2.e.reglages.DateDuJourPrise, -1);
    EXPECT_EQ(t2.e.instant.An, 2024);

    // The same through the pure reader, and after a second write.
    auto relu = LireParametres(LireTout(b.Fichier()));
    ASSERT_TRUE(relu.has_value());
    ExpectMemesParametres(*relu, ecrits);
    Parametres_Ecrire(t2.e);
    EXPECT_EQ(LireTout(b.Fichier()), LigneParametres(ecrits));
}

TEST(Parametres, TexteAvecCaracteresDeControleRelu) {
    // A place name or an author text holding control characters (pasted, or
    // taken from a hand-edited place file) is saved so that the next start
    // still reads the whole set-up: each such character becomes a blank.
    Banc b;
    auto& e = b.t.e;
    Constantes(e);
    e.lieu.Lieu = std::string("Col\x01" "du\x7F" "Vent\r\nEst");
    e.dimensions.AuteurDessin = std::string("A\x1B" "[0m\tB");
    Parametres_Ecrire(e);

    EtatDeTest t2;
    t2.horloge.utc = {2024, 3, 20, 12, 0, 0};
    AdresseSurDisqueDur(t2.e, b.d.Chemin());
    Parametres_Lire(t2.e);  // no "unreadable" message: the script holds none
    EXPECT_EQ(t2.e.lieu.Lieu, "Col du Vent  Est");
    EXPECT_EQ(t2.e.dimensions.AuteurDessin, "A [0m\tB");
    EXPECT_EQ(t2.e.cadran.Typca, 700);
}

TEST(Parametres, NomDeLaCopieAvecSesDeuxBlancs) {
    EXPECT_EQ(NomCopieParametres("Paris (Observatoire) ", 700), "Paramètres Paris (Observatoire)  700.tmp");
    EXPECT_EQ(NomCopieParametres("Vichy", -5), "Paramètres Vichy-5.tmp");

    Banc b;
    EcrireTout(b.Fichier(), kLigneParDefaut);
    Parametres_Lire(b.t.e);
    const fs::path copie = b.d.Donnees() / "Paramètres Paris (Observatoire)  700.tmp";
    ASSERT_TRUE(fs::exists(copie));
    EXPECT_EQ(LireTout(copie), kLigneParDefaut);
    // An existing copy is replaced.
    EcrireTout(copie, "ancienne");
    Parametres_Lire(b.t.e);
    EXPECT_EQ(LireTout(copie), kLigneParDefaut);
}

TEST(Parametres, CopieGardeeDansLeDossier) {
    struct Cas { const char* lieu; const char* nomSur; };
    const Cas cas[] = {
        {"../../evasion", "Paramètres ____evasion 700.tmp"},
        {"a/b\\c", "Paramètres a_b_c 700.tmp"},
        {"St. Jean..", "Paramètres St. Jean_ 700.tmp"},
    };
    for (const auto& c : cas) {
        Banc b;
        Parametres22 p = ParametresParDefaut();
        p.Lieu = c.lieu;
        EcrireTout(b.Fichier(), LigneParametres(p));
        b.t.dialogues.MessageContenant(std::string("copie des paramètres enregistrée sous : ") + c.nomSur);
        Parametres_Lire(b.t.e);
        EXPECT_EQ(b.t.e.lieu.Lieu, c.lieu);
        EXPECT_EQ(b.t.e.reglages.LieuDejaSaisi, -1);
        EXPECT_TRUE(fs::exists(b.d.Donnees() / c.nomSur)) << c.lieu;
        // Only the parameters file and its copy: nothing made elsewhere.
        int n = 0;
        for (const auto& f : fs::recursive_directory_iterator(b.d.Chemin())) n += f.is_regular_file();
        EXPECT_EQ(n, 2) << c.lieu;
        // The message is not shown again for the same name.
        Parametres_Lire(b.t.e);
    }
}

TEST(Parametres, FichierIllisibleDonneLesValeursParDefaut) {
    const std::string bon = LigneParametres(ParametresParDefaut());
    auto sans = [&](int dernier) {  // the good line cut after `dernier` items
        std::size_t pos = 0;
        for (int i = 0; i < dernier; ++i) pos = bon.find(',', pos) + 1;
        return bon.substr(0, pos - 1) + "\r\n";
    };
    struct Cas { const char* quoi; std::string contenu; };
    const Cas cas[] = {
        {"21 items", sans(21)},
        {"1 item", sans(1)},
        {"23 items", bon.substr(0, bon.size() - 2) + ",5\r\n"},
        {"number that is not one", "\"Lieu\",700,abc,-2.33,-28,90,\"U\",30,30,60,0,0,0,0,0,0,0,0,30,\"\",\"\",\"\"\r\n"},
        {"type beyond 16 bits", "\"Lieu\",70000,48,-2,-28,90,\"U\",30,30,60,0,0,0,0,0,0,0,0,30,\"\",\"\",\"\"\r\n"},
        {"quoted number", "\"Lieu\",\"700\",48,-2,-28,90,\"U\",30,30,60,0,0,0,0,0,0,0,0,30,\"\",\"\",\"\"\r\n"},
        {"unclosed quote", "\"Lieu,700,48,-2,-28,90\r\n"},
        {"second line", bon + "encore\r\n"},
        {"five bytes", "abcde"},
        {"binary", std::string("\x00\x01\x02\xff\xfe\x00,,,\x7f", 11)},
        {"offset beyond single precision",
         "\"Lieu\",700,48,-2,-28,90,\"U\",30,30,60,0,0,0,0,0,0,0,0,1e300,\"\",\"\",\"\"\r\n"},
    };
    for (const auto& c : cas) {
        Banc b;
        auto& e = b.t.e;
        e.lieu.Lieu = "Avant";
        e.lieu.Phi = 1;
        e.cadran.Typca = 710;
        e.dimensions.Va1 = 9;
        e.dimensions.Nom_Unite = "Avant";
        EcrireTout(b.Fichier(), c.contenu);
        ASSERT_FALSE(LireParametres(c.contenu).has_value()) << c.quoi;
        b.t.dialogues.MessageContenant(" Fichier des paramètres illisible ou incomplet : ")
            .MessageContenant(MessageGardeSousUnAutreNom(b));
        Parametres_Lire(e);
        // Never a half-read set-up: the whole set-up of a first start, saved
        // in place of the file, which is kept as it was.
        ExpectMemesParametres(ParametresDepuisEtat(e), ParametresParDefaut());
        EXPECT_EQ(LireTout(b.Fichier()), LigneParametres(ParametresDepuisEtat(e))) << c.quoi;
        EXPECT_EQ(LireTout(b.d.Donnees() / "Paramètres illisible.txt"), c.contenu) << c.quoi;
        EXPECT_EQ(e.reglages.LieuDejaSaisi, -1) << c.quoi;
        EXPECT_EQ(e.reglages.Suite_Parametres, "") << c.quoi;
        // No snapshot of a bad file.
        EXPECT_FALSE(fs::exists(b.d.Donnees() / "Paramètres Paris (Observatoire)  700.tmp")) << c.quoi;
    }
}

TEST(Parametres, FormesAccepteesALaLecture) {
    // Blanks around items, numbers with or without their leading zero, an LF
    // line end, trailing empty lines, and a file of an older Windows copy.
    const std::string contenu =
        " \"Dr\xF4me\" , 700 , .5 , -0.25 ,-28,90,\"Longueur du style droit.\",30,30,60,0,0,0,0,0,0,0,0,30,\"\","
        "\"\",\"\"\n\r\n\n";
    auto p = LireParametres(contenu);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Lieu, "Drôme");
    EXPECT_EQ(p->Phi, 0.5);
    EXPECT_EQ(p->Lg, -0.25);
    EXPECT_EQ(p->Typca, 700);
}

TEST(Parametres, FichierCourt) {
    struct Cas { std::string contenu; bool lu; };
    const Cas cas[] = {{"", false}, {"\r\n", false}, {"1234", false}, {"12345", true}};
    for (const auto& c : cas) {
        Banc b;
        auto& e = b.t.e;
        e.lieu.Lieu = "Avant";
        e.cadran.Typca = 710;
        EcrireTout(b.Fichier(), c.contenu);
        if (c.lu) {
            // Five bytes are read, and fail.
            b.t.dialogues.MessageContenant("illisible").MessageContenant(MessageGardeSousUnAutreNom(b));
        } else {
            b.t.dialogues.Message("Absence de paramètre précédemment enregistrés.");
        }
        Parametres_Lire(e);
        // Five bytes and more: the default set-up taken. Fewer: none saved,
        // the set-up in memory is the one in force, and saved at once; the
        // clock not read.
        EXPECT_EQ(e.reglages.Suite_Parametres, "");
        EXPECT_EQ(e.lieu.Lieu, c.lu ? "Paris (Observatoire) " : "Avant");
        EXPECT_EQ(e.reglages.LieuDejaSaisi, -1);
        EXPECT_EQ(e.reglages.DateDuJourPrise, c.lu ? -1 : 0);
        if (!c.lu) {
            EXPECT_EQ(LireTout(b.Fichier()), LigneParametres(ParametresDepuisEtat(e)));
        }
    }
}

TEST(Parametres, TypesDesGraphes) {
    Banc b;
    auto& e = b.t.e;
    Constantes(e);
    // The graphs' pseudo types are saved as the set-up in force: the
    // equation of time's 2500, and the lunistices' 2510 as well.
    for (int type : {2500, 2510}) {
        e.cadran.Typca = type;
        Parametres_Ecrire(e);
        EXPECT_EQ(LireTout(b.Fichier()), LigneParametres(ParametresDepuisEtat(e))) << type;
        EXPECT_EQ(LireParametres(LireTout(b.Fichier()))->Typca, type);
    }
    e.cadran.Typca = 2500;
    Parametres_Ecrire(e);

    // The next start loads 2500; then nothing is read while it stays.
    EtatDeTest t2;
    t2.horloge.utc = {2024, 1, 1, 0, 0, 0};
    AdresseSurDisqueDur(t2.e, b.d.Chemin());
    Parametres_Lire(t2.e);
    EXPECT_EQ(t2.e.cadran.Typca, 2500);
    EcrireTout(b.Fichier(), "n'importe quoi");
    t2.e.lieu.Lieu = "Gardé";
    Parametres_Lire(t2.e);  // no message, nothing read
    EXPECT_EQ(t2.e.lieu.Lieu, "Gardé");
}

TEST(Parametres, TableauRefaitPourLeTypeLu) {
    // Each read rebuilds the per-type indication table for the type it loaded.
    Banc b;
    auto& e = b.t.e;
    Constantes(e);
    EXPECT_EQ(e.cadran.Catalogue_Indications.Graphisme(3090), 5160);  // type 700
    Parametres22 p = ParametresParDefaut();
    p.Typca = 580;
    EcrireTout(b.Fichier(), LigneParametres(p));
    Parametres_Lire(e);
    EXPECT_EQ(e.cadran.Typca, 580);
    EXPECT_EQ(e.cadran.Catalogue_Indications.Graphisme(3030), 5120);
    EXPECT_EQ(e.cadran.Catalogue_Indications.Graphisme(3090), 0);
    EXPECT_EQ(e.cadran.Catalogue_Indications.Graphisme(4790), 6770);

    // A catalogued type that the table does not list: its message at each read.
    p.Typca = 2090;
    EcrireTout(b.Fichier(), LigneParametres(p));
    b.t.dialogues.Message("Type de cadran ne figurant pas dans le tableau. ")
        .Message("Type de cadran ne figurant pas dans le tableau. ");
    Parametres_Lire(e);
    Parametres_Lire(e);
    EXPECT_EQ(e.cadran.Typca, 2090);
}

TEST(Parametres, ValeurHorsDeSonDomaineEndommageLeFichier) {
    // A file edited by hand with a value that no entry field takes is damaged,
    // as one holding a text where a number is due: the message names its line,
    // and the set-up of a first start is taken instead. The values the fields
    // take, up to their bounds, are read.
    auto avec = [](const std::function<void(Parametres22&)>& changer) {
        Parametres22 p = ParametresParDefaut();
        changer(p);
        return LigneParametres(p);
    };
    struct Cas {
        const char* quoi;
        std::string contenu;
        bool pris;
        std::size_t ligne = 1;  // the line named when not taken
        std::string raison = "";  // what the message says of it
    };
    const Cas cas[] = {
        {"latitude 95", avec([](Parametres22& p) { p.Phi = 95; }), false, 1,
         " Élément 3 (la latitude) : « 95 » est hors des limites, entre -90 et 90."},
        {"latitude -90.5", avec([](Parametres22& p) { p.Phi = -90.5; }), false, 1,
         " Élément 3 (la latitude) : « -90.5 » est hors des limites, entre -90 et 90."},
        {"longitude 1000", avec([](Parametres22& p) { p.Lg = 1000; }), false, 1,
         " Élément 4 (la longitude) : « 1000 » est hors des limites, entre -390 et 390."},
        {"déclinaison 1e300", avec([](Parametres22& p) { p.Dg = 1e300; }), false, 1,
         " Élément 5 (la déclinaison gnomonique) : « 1e+300 » est hors des limites, entre -360 et 360."},
        {"inclinaison -361", avec([](Parametres22& p) { p.Z = -361; }), false, 1,
         " Élément 6 (l'inclinaison gnomonique) : « -361 » est hors des limites, entre -360 et 360."},
        {"type 12345", avec([](Parametres22& p) { p.Typca = 12345; }), false, 1,
         " Élément 2 (le type de cadran) : « 12345 » n'est pas un type de cadran du catalogue."},
        {"type 99", avec([](Parametres22& p) { p.Typca = 99; }), false, 1,
         " Élément 2 (le type de cadran) : « 99 » n'est pas un type de cadran du catalogue."},
        {"type 0", avec([](Parametres22& p) { p.Typca = 0; }), false, 1,
         " Élément 2 (le type de cadran) : « 0 » n'est pas un type de cadran du catalogue."},
        {"unité -5", avec([](Parametres22& p) { p.Unite = -5; }), false, 1,
         " Élément 9 (l'unité) : « -5 » est hors des limites, d'au moins 0 (0 : à demander)."},
        {"unité 1e300", avec([](Parametres22& p) { p.Unite = 1e300; }), false, 1,
         " Élément 9 (l'unité) : « 1e+300 » est un nombre trop grand, moins de 1E+15 attendu."},
        {"unité par défaut 0", avec([](Parametres22& p) { p.Unite_Defaut = 0; }), false, 1,
         " Élément 8 (l'unité par défaut) : « 0 » doit être plus grand que 0."},
        {"unité par défaut -30", avec([](Parametres22& p) { p.Unite_Defaut = -30; }), false, 1,
         " Élément 8 (l'unité par défaut) : « -30 » doit être plus grand que 0."},
        {"échelle 0", avec([](Parametres22& p) { p.Echelle = 0; }), false, 1,
         " Élément 10 (l'échelle) : « 0 » doit être plus grand que 0."},
        {"échelle -60", avec([](Parametres22& p) { p.Echelle = -60; }), false, 1,
         " Élément 10 (l'échelle) : « -60 » doit être plus grand que 0."},
        {"colonnes du panneau 0", avec([](Parametres22& p) { p.Nombre_Colonnes_Panneau = "0"; }), false, 1,
         " Élément 20 (le nombre de colonnes du panneau) : « 0 » n'est pas un nombre de colonnes : vide, ou un "
         "nombre de 1 à 32767."},
        {"colonnes du panneau -3", avec([](Parametres22& p) { p.Nombre_Colonnes_Panneau = "-3"; }), false, 1,
         " Élément 20 (le nombre de colonnes du panneau) : « -3 » n'est pas un nombre de colonnes : vide, ou un "
         "nombre de 1 à 32767."},
        {"colonnes du panneau 40000", avec([](Parametres22& p) { p.Nombre_Colonnes_Panneau = "40000"; }), false, 1,
         " Élément 20 (le nombre de colonnes du panneau) : « 40000 » n'est pas un nombre de colonnes : vide, ou un "
         "nombre de 1 à 32767."},
        {"colonnes du panneau abc", avec([](Parametres22& p) { p.Nombre_Colonnes_Panneau = "abc"; }), false, 1,
         " Élément 20 (le nombre de colonnes du panneau) : « abc » n'est pas un nombre de colonnes : vide, ou un "
         "nombre de 1 à 32767."},
        // Not finite: the reader refuses it as a text that is no number.
        {"Va1 1e400", "\"Lieu\",700,48,-2,-28,90,\"U\",30,30,60,1e400,0,0,0,0,0,0,0,30,\"\",\"\",\"\"\r\n", false, 1,
         " Élément 11 (la dimension Va1) : « 1e400 » est un nombre trop grand."},
        {"origine inf", "\"Lieu\",700,48,-2,-28,90,\"U\",30,30,60,0,0,0,0,0,0,0,0,inf,\"\",\"\",\"\"\r\n", false, 1,
         " Élément 19 (l'origine verticale) : « inf » n'est pas un nombre."},
        // As a text where a number is due.
        {"latitude abc", "\"Lieu\",700,abc,-2.33,-28,90,\"U\",30,30,60,0,0,0,0,0,0,0,0,30,\"\",\"\",\"\"\r\n", false, 1,
         " Élément 3 (la latitude) : « abc » n'est pas un nombre."},
        {"seconde ligne", LigneParametres(ParametresParDefaut()) + "\r\nencore\r\n", false, 3,
         " Le fichier tient une seule ligne : celle-ci est de trop."},
        // At the bounds of the fields.
        {"latitude -90", avec([](Parametres22& p) { p.Phi = -90; }), true},
        {"longitude 390", avec([](Parametres22& p) { p.Lg = 390; }), true},
        {"déclinaison -360", avec([](Parametres22& p) { p.Dg = -360; }), true},
        {"unité 0, à demander", avec([](Parametres22& p) { p.Unite = 0; }), true},
        {"type 2500", avec([](Parametres22& p) { p.Typca = 2500; }), true},
        {"type 2510", avec([](Parametres22& p) { p.Typca = 2510; }), true},
        // The scale of page 8's box, and the one a unit gives beyond it.
        {"échelle 0.01", avec([](Parametres22& p) { p.Echelle = 0.01; }), true},
        {"échelle 100000", avec([](Parametres22& p) { p.Echelle = 100000; }), true},
        {"échelle d'une unité de 0.001 mm", avec([](Parametres22& p) { p.Echelle = 3000000; }), true},
        {"échelle 0.003", avec([](Parametres22& p) { p.Echelle = 0.003; }), true},
        {"colonnes du panneau à proposer", avec([](Parametres22& p) { p.Nombre_Colonnes_Panneau = ""; }), true},
        {"colonnes du panneau 1", avec([](Parametres22& p) { p.Nombre_Colonnes_Panneau = "1"; }), true},
        {"colonnes du panneau 32767", avec([](Parametres22& p) { p.Nombre_Colonnes_Panneau = "32767"; }), true},
        {"colonnes du panneau 2,5", avec([](Parametres22& p) { p.Nombre_Colonnes_Panneau = "2,5"; }), true},
        // The items no field bounds: any finite value.
        {"Va1 -1e300", avec([](Parametres22& p) { p.Va1 = -1e300; }), true},
        {"Va6 1e300", avec([](Parametres22& p) { p.Va6 = 1e300; }), true},
        {"réserve 1e300", avec([](Parametres22& p) { p.VaLibre2 = 1e300; }), true},
        {"origine -5000", avec([](Parametres22& p) { p.Decalage_Y = -5000; }), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Banc b;
        auto& e = b.t.e;
        e.lieu.Lieu = "Avant";
        e.cadran.Typca = 710;
        EcrireTout(b.Fichier(), c.contenu);
        if (!c.pris) {
            const std::string ligne = DecouperLignes(c.contenu).at(c.ligne - 1);
            b.t.dialogues.Message(MessageFichierIllisible("des paramètres", b.Fichier()) + "\r\n Ligne " +
                                  std::to_string(c.ligne) + " non lue : " + CiteSaisie(ligne) + "\r\n" +
                                  c.raison + "\r\n Les valeurs par défaut (lieu, cadran, dimensions) sont reprises.")
                .MessageContenant(MessageGardeSousUnAutreNom(b));
        }
        Parametres_Lire(e);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        if (c.pris) {
            ExpectMemesParametres(ParametresDepuisEtat(e), LireParametres(c.contenu).value());
        } else {
            ExpectMemesParametres(ParametresDepuisEtat(e), ParametresParDefaut());
            EXPECT_FALSE(fs::exists(b.d.Donnees() / "Paramètres Paris (Observatoire)  700.tmp"));
        }
        EXPECT_EQ(e.reglages.LieuDejaSaisi, -1);
    }
}

TEST(Parametres, LeMessageNommeLElementEtLaValeurRefuses) {
    // The line quoted by the message shows its first 60 characters: after a
    // long place name, the item at fault is well beyond them. The message
    // names it, with its value as the file holds it, wherever it stands.
    const std::string lieu = "\"Observatoire du plateau de Calern, Caussols, Alpes-Maritimes (06)\"";
    // The line of the default set-up after the place, item by item.
    const std::vector<std::string> bons = {"700", "48.83", "-2.33", "-28", "90", "\"Longueur du style droit.\"",
                                           "30",  "30",    "60",    "0",   "0",  "0",
                                           "0",   "0",     "0",     "0",   "0",  "30",
                                           "\"\"", "\"\"", "\"\""};
    // The line with item i (0: the place) given `valeur`.
    auto avec = [&](std::size_t i, const std::string& valeur) {
        std::string l = lieu;
        for (std::size_t k = 1; k < 22; ++k) l += "," + (k == i ? valeur : bons[k - 1]);
        return l + "\r\n";
    };
    const std::string bonne = avec(99, "");
    auto sans = [&](std::size_t n) {  // the first n items
        std::string l = lieu;
        for (std::size_t k = 1; k < n; ++k) l += "," + bons[k - 1];
        return l + "\r\n";
    };
    struct Cas {
        const char* quoi;
        std::string contenu;
        std::string raison;
    };
    const Cas cas[] = {
        {"unité -1", avec(8, "-1"),
         " Élément 9 (l'unité) : « -1 » est hors des limites, d'au moins 0 (0 : à demander)."},
        {"unité par défaut 0", avec(7, "0"),
         " Élément 8 (l'unité par défaut) : « 0 » doit être plus grand que 0."},
        {"unité 1e16", avec(8, "1e16"),
         " Élément 9 (l'unité) : « 1e16 » est un nombre trop grand, moins de 1E+15 attendu."},
        {"échelle 0", avec(9, "0"), " Élément 10 (l'échelle) : « 0 » doit être plus grand que 0."},
        {"origine verticale 1e39", avec(18, "1e39"),
         " Élément 19 (l'origine verticale) : « 1e39 » est un nombre trop grand : l'origine verticale va de "
         "-3.40282346638529E+38 à 3.40282346638529E+38."},
        {"colonnes abc", avec(19, "\"abc\""),
         " Élément 20 (le nombre de colonnes du panneau) : « abc » n'est pas un nombre de colonnes : vide, ou un "
         "nombre de 1 à 32767."},
        {"21 éléments", sans(21), " La ligne compte 21 éléments au lieu de 22."},
        {"23 éléments", bonne.substr(0, bonne.size() - 2) + ",5\r\n",
         " La ligne compte 23 éléments au lieu de 22."},
        {"type 700.5", avec(1, "700.5"),
         " Élément 2 (le type de cadran) : « 700.5 » n'est pas un nombre entier : un type de cadran est attendu, par "
         "exemple 700."},
        {"type entre guillemets", avec(1, "\"700\""),
         " Élément 2 (le type de cadran) : « \"700\" » est entre guillemets : un nombre est attendu."},
        {"octet nul dans l'auteur", avec(20, std::string("\"Jean\0Dupont\"", 13)),
         " Élément 21 (l'auteur du dessin) : « Jean[code 0]Dupont » contient un caractère de contrôle (code 0), "
         "refusé dans un texte du fichier."},
        {"octet nul dans un nombre", avec(12, std::string("1\0" "5", 3)),
         " Élément 13 (la dimension Va3) : « 1[code 0]5 » contient un caractère de contrôle (code 0) : un nombre est "
         "attendu."},
        {"guillemet non refermé", avec(21, "\"3030, 3100"),
         " Élément 22 (la composition du dessin) : « \"3030, 3100 » a un guillemet mal placé ou non refermé."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Banc b;
        auto& e = b.t.e;
        e.lieu.Lieu = "Avant";
        EcrireTout(b.Fichier(), c.contenu);
        // The line as the message quotes it: its control characters shown.
        std::string cite = DecouperLignes(c.contenu).at(0);
        if (const auto nul = cite.find('\0'); nul != std::string::npos) cite.replace(nul, 1, "[code 0]");
        b.t.dialogues
            .Message(MessageFichierIllisible("des paramètres", b.Fichier()) + "\r\n Ligne 1 non lue : " +
                     CiteSaisie(cite) + "\r\n" + c.raison +
                     "\r\n Les valeurs par défaut (lieu, cadran, dimensions) sont reprises.")
            .MessageContenant(MessageGardeSousUnAutreNom(b));
        Parametres_Lire(e);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        ExpectMemesParametres(ParametresDepuisEtat(e), ParametresParDefaut());
    }
    // The good line itself is read, the long place with it.
    Banc b;
    EcrireTout(b.Fichier(), bonne);
    Parametres_Lire(b.t.e);
    EXPECT_TRUE(b.t.dialogues.Journal().empty());
    EXPECT_EQ(b.t.e.lieu.Lieu, "Observatoire du plateau de Calern, Caussols, Alpes-Maritimes (06)");
}

TEST(Parametres, UnFichierEndommageEstGardeSousUnAutreNom) {
    // The user's set-up saved by an older copy of the program, which kept the
    // panel's columns as typed ("0"), or edited by hand (a latitude of 95):
    // the read does not take it, and the file is kept under another name
    // before the set-up taken is saved in its place. Nothing the user saved
    // is lost by the next action that saves.
    for (const auto& [quoi, changer] :
         {std::pair<const char*, std::function<void(Etat&)>>{"colonnes tapées 0",
                                                             [](Etat& e) { e.dimensions.Nombre_Colonnes_Panneau = "0"; }},
          {"latitude 95", [](Etat& e) { e.lieu.Phi = 95; }}}) {
        SCOPED_TRACE(quoi);
        Banc b;
        auto& e = b.t.e;
        Constantes(e);
        RemplirNonTrivial(e);
        e.cadran.Typca = 710;
        changer(e);
        const std::string sauve = LigneParametres(ParametresDepuisEtat(e));
        EcrireTout(b.Fichier(), sauve);
        const fs::path cote = b.d.Donnees() / "Paramètres illisible.txt";
        b.t.dialogues.MessageContenant(MessageFichierIllisible("des paramètres", b.Fichier()))
            .MessageContenant(MessageGardeSousUnAutreNom(b));
        Parametres_Lire(e);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        ExpectMemesParametres(ParametresDepuisEtat(e), ParametresParDefaut());
        // The set-up in force is the one the file holds; the user's is kept.
        EXPECT_EQ(LireTout(b.Fichier()), LigneParametres(ParametresDepuisEtat(e)));
        // The next action that saves (page 1's Cmd 7, page 8's scale...).
        e.dimensions.Echelle = 80;
        Parametres_Ecrire(e);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(LireTout(cote), sauve);
    }
}

TEST(Parametres, JamaisDeValeurNonNumeriqueDansLeFichier) {
    Banc b;
    auto& e = b.t.e;
    Constantes(e);
    Parametres_Ecrire(e);
    e.lieu.Lieu = "Autre";
    e.dimensions.Va3 = std::nan("");
    b.t.dialogues.MessageContenant("fichier des paramètres non modifié");
    Parametres_Ecrire(e);
    EXPECT_EQ(LireTout(b.Fichier()), kLigneParDefaut);
    e.dimensions.Va3 = 0;
    e.dimensions.Decalage_Y = std::numeric_limits<float>::infinity();
    b.t.dialogues.MessageContenant("fichier des paramètres non modifié");
    Parametres_Ecrire(e);
    EXPECT_EQ(LireTout(b.Fichier()), kLigneParDefaut);
}

TEST(Parametres, LieuVideEtDossierAbsent) {
    Banc b;
    auto& e = b.t.e;
    Constantes(e);
    e.lieu.Lieu = "";
    Parametres_Ecrire(e);
    EXPECT_EQ(e.lieu.Lieu, "?");
    EXPECT_EQ(LireTout(b.Fichier()).rfind("\"?\",700,", 0), 0u);

    // Without a data folder nothing is read (no place in force from it),
    // nor written; the set-up saved is still the one in force, "?" for an
    // empty place.
    EtatDeTest t;
    t.dialogues.Message(" Absense adresse  disque dur pour lecture paramètres.")
        .Message(" Absense adresse  disque dur,  pour écriture paramètres");
    Parametres_Lire(t.e);
    EXPECT_EQ(t.e.reglages.LieuDejaSaisi, 0);
    Parametres_Ecrire(t.e);
    EXPECT_EQ(t.e.reglages.LieuDejaSaisi, -1);
    EXPECT_EQ(t.e.lieu.Lieu, "?");
}

}  // namespace
