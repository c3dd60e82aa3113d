#include "app/mes_lieux.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dossier_donnees.h"

namespace fs = std::filesystem;

namespace {

const std::string kExemples =
    "\"Arpajon (91) \",\"48.583\",\"-2.25\"\r\n"
    "\"Maurecourt (78)\",\"48.983\",\"-2.067\"\r\n"
    "\"Vaugrigneuse (91)\",\"48.617\",\"-2.133\"\r\n"
    "\"Etampes (91)\",\"48.433\",\"-2.162\"\r\n"
    "\"Villemomble (93)\",\"48.883\",\"-2.428\"\r\n";

struct Banc : BancDossier {
    fs::path Fichier() const { return d.Donnees() / "MonFichier.txt"; }
    ListeMesLieux Demander(int mode) {
        t.e.reglages.Mode_Mon_Fichier = mode;
        return Mon_Fichier_Lieux(t.e);
    }
    void Ajouter(const std::string& nom, double phi, double lg) {
        t.e.lieu.Lieu = nom;
        t.e.lieu.Phi = phi;
        t.e.lieu.Lg = lg;
        Demander(1);
    }
};

using Noms = std::vector<std::string>;

TEST(MonFichier, CreationAvecLesExemples) {
    Banc b;
    const ListeMesLieux l = b.Demander(3);
    EXPECT_EQ(LireTout(b.Fichier()), kExemples);
    EXPECT_EQ(l.noms, (Noms{"Arpajon (91) ", "Maurecourt (78)", "Vaugrigneuse (91)", "Etampes (91)",
                            "Villemomble (93)"}));
    EXPECT_FALSE(l.pourPage13);
    // Listing again changes nothing in the file.
    b.Demander(3);
    EXPECT_EQ(LireTout(b.Fichier()), kExemples);
}

TEST(MonFichier, CodesZeroEtInconnu) {
    Banc b;
    // Code 0 lists and stays 3.
    EXPECT_EQ(b.Demander(0).noms.size(), 5u);
    EXPECT_EQ(b.t.e.reglages.Mode_Mon_Fichier, 3);
    // Another code only creates a missing file.
    Banc b2;
    b2.t.e.lieu.Lieu = "Arpajon (91) ";
    b2.t.e.lieu.Phi = 1;
    EXPECT_TRUE(b2.Demander(5).noms.empty());
    EXPECT_EQ(LireTout(b2.Fichier()), kExemples);
    EXPECT_EQ(b2.t.e.lieu.Phi, 1);
    // Listing for page 13.
    b.t.e.reglages.Liste_Page13 = -1;
    EXPECT_TRUE(b.Demander(3).pourPage13);
}

TEST(MonFichier, AjoutRechercheSuppression) {
    Banc b;
    auto& e = b.t.e;
    b.Ajouter("Col du Vent", 45.5, -6.25);
    EXPECT_EQ(LireTout(b.Fichier()), kExemples + "\"Col du Vent\",\" 45.5\",\"-6.25\"\r\n");

    // The same name twice: two records, the later one wins a search.
    b.Ajouter("Col du Vent", 45.75, 1.5);
    EXPECT_EQ(b.Demander(3).noms.size(), 7u);
    e.lieu.Lieu = "Col du Vent";
    e.lieu.Phi = 0;
    e.lieu.Lg = 0;
    b.Demander(4);
    EXPECT_EQ(e.lieu.Phi, 45.75);
    EXPECT_EQ(e.lieu.Lg, 1.5);

    // A deletion removes both and keeps the others in their order.
    b.Demander(2);
    EXPECT_EQ(LireTout(b.Fichier()), kExemples);
    EXPECT_FALSE(fs::exists(b.d.Donnees() / " MonFichierTemps.txt"));

    // Deleting a name that the file does not hold leaves it as it was.
    e.lieu.Lieu = "Nulle part";
    b.Demander(2);
    EXPECT_EQ(LireTout(b.Fichier()), kExemples);

    // A search for an unknown name keeps the coordinates and says so.
    e.lieu.Phi = 3;
    b.t.dialogues.Message("Lieu précédent  introuvable, bien vérifier la longitude et la latitude ");
    b.Demander(4);
    EXPECT_EQ(e.lieu.Phi, 3);
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK | Boutons::Information);
}

TEST(MonFichier, NomsAvecVirguleOuGuillemets) {
    Banc b;
    auto& e = b.t.e;
    const std::string virgule = "Papeete, Tahiti ";
    const std::string guillemets = "Le \"Grand\" Pré, sud";
    b.Ajouter(virgule, -17.55, 149.5667);
    b.Ajouter(guillemets, 46.25, -4.5);
    b.Ajouter("Après", 44, -5);

    Noms noms = b.Demander(3).noms;
    EXPECT_EQ(noms.size(), 8u);
    EXPECT_NE(std::find(noms.begin(), noms.end(), virgule), noms.end());
    EXPECT_NE(std::find(noms.begin(), noms.end(), guillemets), noms.end());
    EXPECT_EQ(noms.back(), "Après");

    e.lieu.Lieu = virgule;
    b.Demander(4);
    EXPECT_EQ(e.lieu.Phi, -17.55);
    EXPECT_EQ(e.lieu.Lg, 149.5667);
    e.lieu.Lieu = guillemets;
    b.Demander(4);
    EXPECT_EQ(e.lieu.Phi, 46.25);

    // Deleting the quoted name takes it alone; every other record still reads.
    b.Demander(2);
    noms = b.Demander(3).noms;
    EXPECT_EQ(noms.size(), 7u);
    EXPECT_EQ(std::find(noms.begin(), noms.end(), guillemets), noms.end());
    e.lieu.Lieu = virgule;
    b.Demander(2);
    EXPECT_EQ(LireTout(b.Fichier()), kExemples + "\"Après\",\" 44\",\"-5\"\r\n");
}

TEST(MonFichier, SuppressionSure) {
    Banc b;
    b.Ajouter("A garder", 1, 2);
    // A line that is not a record survives a deletion as it stands.
    {
        std::ofstream f(b.Fichier(), std::ios::binary | std::ios::app);
        f << "ligne abimee \"\r\n";
    }
    b.t.e.lieu.Lieu = "Arpajon (91) ";
    b.Demander(2);
    const std::string apres = LireTout(b.Fichier());
    EXPECT_EQ(apres.find("Arpajon"), std::string::npos);
    EXPECT_NE(apres.find("ligne abimee \"\r\n"), std::string::npos);
    EXPECT_NE(apres.find("\"A garder\""), std::string::npos);

    // When the temporary file cannot be written, the place file is untouched.
    fs::create_directories(FichierEnPreparation(b.Fichier()) / "occupe");
    b.t.e.lieu.Lieu = "A garder";
    b.t.dialogues.MessageContenant("écriture impossible du fichier");
    b.Demander(2);
    EXPECT_EQ(LireTout(b.Fichier()), apres);
}

TEST(MonFichier, SuppressionEnUnSeulRemplacement) {
    // The delete replaces the place file in one rename from the temporary
    // file of every safe write: it never goes through the name an older copy
    // renamed twice (taken here by something else), and leaves nothing beside
    // the place file.
    Banc b;
    b.Ajouter("A retirer", 1, 2);
    fs::create_directories(b.d.Donnees() / " MonFichierTemps.txt" / "autre");
    b.Demander(2);
    EXPECT_TRUE(b.t.dialogues.Journal().empty());
    EXPECT_EQ(LireTout(b.Fichier()), kExemples);
    EXPECT_FALSE(fs::exists(FichierEnPreparation(b.Fichier())));
}

TEST(MonFichier, FichierDUneAncienneCopie) {
    Banc b;
    // Windows-1252, LF line ends, unquoted numbers, an empty line.
    EcrireTout(b.Fichier(), "\"Ch\xE2teau\",\"45.1\",\"-5.2\"\n\n\"Gen\xE8ve\",46.2,-6.15\n");
    EXPECT_EQ(b.Demander(3).noms, (Noms{"Château", "Genève"}));
    b.t.e.lieu.Lieu = "Genève";
    b.Demander(4);
    EXPECT_EQ(b.t.e.lieu.Lg, -6.15);
    // Reading line by line gives the same records as the pure reader.
    const auto lieux = LireLieux(LireTout(b.Fichier()));
    ASSERT_EQ(lieux.size(), 2u);
    EXPECT_EQ(lieux[0].latitude, "45.1");
}

TEST(MonFichier, AjoutAUnFichierDUneAncienneCopie) {
    // A Windows-1252 file copied from an older copy, its last line without a
    // line end: the places added in UTF-8 and the old ones all read back.
    Banc b;
    auto& e = b.t.e;
    EcrireTout(b.Fichier(), "\"Ch\xE2teau\",\"45.1\",\"-5.2\"\r\n\"Gen\xE8ve\",\"46.2\",\"-6.15\"");
    b.Ajouter("Évian", 46.4, -6.59);
    b.Ajouter("Sète", 43.4, -3.7);
    EXPECT_EQ(b.Demander(3).noms, (Noms{"Château", "Genève", "Évian", "Sète"}));
    struct Cas { const char* nom; double phi, lg; };
    for (const Cas& c : {Cas{"Genève", 46.2, -6.15}, Cas{"Évian", 46.4, -6.59}, Cas{"Château", 45.1, -5.2}}) {
        e.lieu.Lieu = c.nom;
        e.lieu.Phi = e.lieu.Lg = 0;
        b.Demander(4);
        EXPECT_EQ(e.lieu.Phi, c.phi) << c.nom;
        EXPECT_EQ(e.lieu.Lg, c.lg) << c.nom;
    }
    // A deletion keeps every other name as it reads.
    e.lieu.Lieu = "Genève";
    b.Demander(2);
    EXPECT_EQ(b.Demander(3).noms, (Noms{"Château", "Évian", "Sète"}));
}

TEST(MonFichier, MarqueUtf8EnTete) {
    // Saved by an editor that starts its files with a byte order mark: the
    // first place is listed and loaded as the others, and deleting a place
    // keeps it.
    Banc b;
    auto& e = b.t.e;
    EcrireTout(b.Fichier(), "\xEF\xBB\xBF" + kExemples);
    EXPECT_EQ(b.Demander(3).noms.front(), "Arpajon (91) ");
    e.lieu.Lieu = "Arpajon (91) ";
    EXPECT_TRUE(b.Demander(4).trouve);  // no "Lieu précédent introuvable": the script holds none
    EXPECT_EQ(e.lieu.Phi, 48.583);
    EXPECT_EQ(e.lieu.Lg, -2.25);
    e.lieu.Lieu = "Etampes (91)";
    b.Demander(2);
    EXPECT_EQ(b.Demander(3).noms,
              (Noms{"Arpajon (91) ", "Maurecourt (78)", "Vaugrigneuse (91)", "Villemomble (93)"}));
}

TEST(MonFichier, LignesNonLuesNommees) {
    // Every line that is not a record of three texts is named when the places
    // are listed, with what is wrong; blank lines are nothing to say.
    const std::string manque = "\"Lyon\",\"45.76\"";
    const std::string enTrop = "\"Lyon\",\"45.76\",\"-4.84\",\"Rhône\"";
    const std::string virgules = "\"Lyon\",45,76,-4,84";
    const std::string guillemet = "\"Lyon,45.76,-4.84";
    Banc b;
    EcrireTout(b.Fichier(), kExemples + manque + "\r\n" + enTrop + "\r\n  \r\n" + virgules + "\r\n" + guillemet +
                                "\r\n\"Nice\",\"43.7\",\"-7.27\"\r\n");
    const std::string trois = " (il en faut trois : le nom, la latitude, la longitude)";
    b.t.dialogues.Message(" Fichier des lieux illisible ou incomplet : " + b.Fichier().string() +
                          "\r\n Ligne 6 non lue : « " + manque + " » : il manque un champ" + trois +
                          "\r\n Ligne 7 non lue : « " + enTrop + " » : champ en trop" + trois +
                          "\r\n Ligne 9 non lue : « " + virgules + " » : champ en trop" + trois +
                          " ; un nombre à virgule décimale s'écrit entre guillemets (\"48,83\")" +
                          "\r\n Ligne 10 non lue : « " + guillemet +
                          " » : guillemet non fermé, ou texte collé à un guillemet" +
                          "\r\n Les lieux de ces lignes ne sont pas listés.");
    EXPECT_EQ(b.Demander(3).noms, (Noms{"Arpajon (91) ", "Maurecourt (78)", "Vaugrigneuse (91)", "Etampes (91)",
                                        "Villemomble (93)", "Nice"}));
    EXPECT_TRUE(b.t.dialogues.Epuise());
    ASSERT_EQ(b.t.dialogues.Journal().size(), 1u);
    EXPECT_EQ(b.t.dialogues.Journal()[0].titre, " Mon fichier");

    // A file of many such lines: the first twenty are named, the others counted.
    std::string contenu;
    for (int i = 0; i < 25; ++i) contenu += manque + "\r\n";
    Banc c;
    EcrireTout(c.Fichier(), contenu);
    c.t.dialogues.MessageContenant("\r\n Ligne 20 non lue : ");
    EXPECT_TRUE(c.Demander(3).noms.empty());
    const std::string& m = c.t.dialogues.Journal().at(0).prompt;
    EXPECT_EQ(m.find("Ligne 21 non lue"), std::string::npos);
    EXPECT_NE(m.find("\r\n … et 5 autres lignes non lues.\r\n"), std::string::npos) << m;
}

// A record whose latitude or longitude does not read (out of range, not a
// number, "inf", "nan") is not listed: its line is named with the value at
// fault, as the lines that are not records are, and a click on a name cannot
// meet it. The places that read are listed as before.
TEST(MonFichier, LieuxIllisiblesNommesALaListe) {
    const std::string a = "\"A\",\"91\",\"0\"";
    const std::string b1 = "\"B\",\"inf\",\"0\"";
    const std::string c1 = "\"C\",\"45\",\"1e3\"";
    const std::string d1 = "\"D\",\"45\",\"nan\"";
    Banc b;
    EcrireTout(b.Fichier(), kExemples + a + "\r\n" + b1 + "\r\n\"Nice\",\"43° 42' N\",\"7° 16' E\"\r\n" + c1 +
                                "\r\n" + d1 + "\r\n");
    const std::string lat = " (en degrés de -90 à 90, positive au nord, par exemple 48.85, 48° 51' N ou 33.87 S)";
    const std::string lon =
        " (en degrés de -390 à 390, positive à l'ouest, par exemple -2.35, 2° 21' E ou 4.5 O)";
    b.t.dialogues.Message(" Fichier des lieux illisible ou incomplet : " + b.Fichier().string() +
                          "\r\n Ligne 6 non lue : « " + a + " » : la latitude « 91 » n'est pas lue" + lat +
                          "\r\n Ligne 7 non lue : « " + b1 + " » : la latitude « inf » n'est pas lue" + lat +
                          "\r\n Ligne 9 non lue : « " + c1 + " » : la longitude « 1e3 » n'est pas lue" + lon +
                          "\r\n Ligne 10 non lue : « " + d1 + " » : la longitude « nan » n'est pas lue" + lon +
                          "\r\n Les lieux de ces lignes ne sont pas listés.");
    EXPECT_EQ(b.Demander(3).noms, (Noms{"Arpajon (91) ", "Maurecourt (78)", "Vaugrigneuse (91)", "Etampes (91)",
                                        "Villemomble (93)", "Nice"}));
    EXPECT_TRUE(b.t.dialogues.Epuise());
    // The search of such a name says so and takes nothing.
    auto& e = b.t.e;
    e.lieu = {"A", 7, 8};
    b.t.dialogues.MessageContenant("Ligne 6 non lue : « " + a + " »");
    const ListeMesLieux l = b.Demander(4);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_FALSE(l.trouve);
    EXPECT_EQ(e.lieu, (EtatLieu{"A", 7, 8}));
    // Nice, written in degrees and minutes, is taken whole.
    e.lieu.Lieu = "Nice";
    EXPECT_TRUE(b.Demander(4).trouve);
    EXPECT_NEAR(e.lieu.Phi, 43 + 42 / 60.0, 1e-12);
    EXPECT_NEAR(e.lieu.Lg, -(7 + 16 / 60.0), 1e-12);
}

// A file edited by hand: a value that the file's reader cannot read whole is
// never taken in part. The compass letter and the degrees-minutes form are
// taken where they leave no doubt; anything else leaves the place as it was
// and names the line, as a damaged parameters file is reported. Before,
// "33.87 S" was read as 33.87 north, "151.2 E" as 151.2 west, "48°51'" as 48
// and "-2°21'" as -2, without a word.
TEST(MonFichier, ValeursEcritesALaMain) {
    struct Cas {
        const char *latitude, *longitude;
        double phi, lg;  // what is loaded
        bool lu;         // false: the line is named and nothing loaded
    };
    const Cas cas[] = {
        {"33.87 S", "151.2 E", -33.87, -151.2, true},
        {"33.87 s", "151.2 e", -33.87, -151.2, true},
        {"48.85 N", "2.35 O", 48.85, 2.35, true},
        {"48.85", "2.35 W", 48.85, 2.35, true},
        {"48°51'", "-2°21'", 48 + 51 / 60.0, -(2 + 21 / 60.0), true},
        {"48°51'24'' N", "2°21' E", 48 + 51 / 60.0 + 24 / 3600.0, -(2 + 21 / 60.0), true},
        {"48° 51' N", "2° 21'", 48 + 51 / 60.0, 2 + 21 / 60.0, true},
        {"48,85", "-2,35", 48.85, -2.35, true},
        {" 48.83", "-2.33", 48.83, -2.33, true},
        {"1E-05", "-1.5E+02", 1e-5, -150, true},
        // What cannot be read whole without a doubt.
        {"-33.87 N", "151.2", 0, 0, false},
        {"33.87", "151.2 N", 0, 0, false},
        {"48°75'", "2", 0, 0, false},
        {"48 51", "2", 0, 0, false},
        {"48.85x", "2", 0, 0, false},
        {"95", "2", 0, 0, false},
        {"", "2", 0, 0, false},
        {"48", "abc", 0, 0, false},
    };
    for (const Cas& c : cas) {
        Banc b;
        auto& e = b.t.e;
        const std::string ligne =
            "\"Ailleurs\",\"" + std::string(c.latitude) + "\",\"" + std::string(c.longitude) + "\"";
        EcrireTout(b.Fichier(), kExemples + ligne + "\r\n");
        e.lieu.Lieu = "Ailleurs";
        e.lieu.Phi = 7;
        e.lieu.Lg = 8;
        if (!c.lu)
            b.t.dialogues.Message(" Fichier des lieux illisible ou incomplet : " + b.Fichier().string() +
                                  "\r\n Ligne 6 non lue : « " + ligne + " »\r\n Le lieu n'en est pas repris.");
        const ListeMesLieux l = b.Demander(4);
        EXPECT_EQ(l.trouve, c.lu) << ligne;
        EXPECT_TRUE(b.t.dialogues.Epuise()) << ligne;
        EXPECT_NEAR(e.lieu.Phi, c.lu ? c.phi : 7, 1e-12) << ligne;
        EXPECT_NEAR(e.lieu.Lg, c.lu ? c.lg : 8, 1e-12) << ligne;
    }
}

}  // namespace
