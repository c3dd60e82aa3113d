// Bad data folders: a data file that is a folder, a pipe, a device, a huge
// file, a file that cannot be read, and a data folder that is a plain file.
// The program never crashes, never waits forever, never loses the set-up
// kept in the file, and says what it met.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/mes_lieux.h"
#include "app/parametres.h"
#include "dossier_donnees.h"

namespace fs = std::filesystem;

namespace {

struct Banc : BancDossier {
    Banc() { t.horloge.utc = {2024, 3, 20, 12, 0, 0}; }
    fs::path Parametres() const { return d.Donnees() / "Paramètres.txt"; }
    fs::path MesLieux() const { return d.Donnees() / "MonFichier.txt"; }
    ListeMesLieux Lieux(int mode) {
        t.e.reglages.Mode_Mon_Fichier = mode;
        return Mon_Fichier_Lieux(t.e);
    }
};

// Runs f in a thread of its own: false when it has not ended within a few
// seconds (a read blocked on a pipe); `debloquer` then frees it before the
// test goes on, so that nothing outlives the test.
bool FinitATemps(const std::function<void()>& f, const std::function<void()>& debloquer) {
    std::packaged_task<void()> tache(f);
    auto fin = tache.get_future();
    std::thread(std::move(tache)).detach();
    if (fin.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    debloquer();
    fin.wait();
    return false;
}

// A writer that opens the pipe and closes it at once: a reader blocked on it sees its end.
void LibererTube(const fs::path& tube) {
    const int fd = ::open(tube.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
}

const std::string MessageAbsence = "Absence de paramètre précédemment enregistrés.";

bool EstRoot() { return ::geteuid() == 0; }

TEST(FichiersDeDonnees, ParametresEnDossierAuDemarrage) {
    // The start-up itself: no stream exception, a message naming the file,
    // and the set-up of a first start goes on.
    Banc b;
    fs::create_directories(b.Parametres());
    b.t.dialogues.MessageContenant("ZidIrAdad : " + b.Parametres().string() + " n'est pas un fichier ordinaire");
    std::string boite;
    EXPECT_NO_THROW(boite = Chargement_Form1(b.t.e, b.d.Chemin()));
    EXPECT_EQ(boite.rfind("Paris (Observatoire) ", 0), 0u);
    EXPECT_EQ(b.t.e.reglages.Suite_Parametres, "");
    EXPECT_EQ(b.t.e.reglages.LieuDejaSaisi, -1) << "the end of the reading runs";
    EXPECT_EQ(b.t.e.reglages.DateDuJourPrise, -1);
    EXPECT_EQ(b.t.e.instant.An, 2024);

    // Saving does not touch the folder: it says that it cannot write.
    b.t.dialogues.MessageContenant("écriture impossible du fichier des paramètres " + b.Parametres().string());
    Parametres_Ecrire(b.t.e);
    EXPECT_TRUE(fs::is_directory(b.Parametres()));
}

TEST(FichiersDeDonnees, MonFichierEnDossier) {
    for (int mode : {1, 2, 3, 4}) {
        Banc b;
        fs::create_directories(b.MesLieux());
        b.t.e.lieu.Lieu = "Arpajon (91) ";
        b.t.e.lieu.Phi = 7;
        b.t.dialogues.MessageContenant("ZidIrAdad : " + b.MesLieux().string() + " n'est pas un fichier ordinaire");
        ListeMesLieux l;
        EXPECT_NO_THROW(l = b.Lieux(mode)) << mode;
        EXPECT_TRUE(l.noms.empty()) << mode;
        EXPECT_EQ(b.t.e.lieu.Phi, 7) << mode;
        EXPECT_TRUE(fs::is_directory(b.MesLieux())) << mode;
        EXPECT_FALSE(fs::exists(b.d.Donnees() / " MonFichierTemps.txt")) << mode;
    }
}

TEST(FichiersDeDonnees, FichiersTropGrosRefusesAvantLaLecture) {
    // Far beyond any real file: refused at once, nothing taken from it.
    Banc b;
    Constantes(b.t.e);
    const std::string gros(kLimiteParametres + 1, ',');
    EcrireTout(b.Parametres(), gros);
    b.t.e.lieu.Lieu = "En mémoire";
    b.t.dialogues.MessageContenant("ZidIrAdad : le fichier " + b.Parametres().string() + " dépasse 1024 Ko")
        .MessageContenant("il est gardé sous le nom");
    Parametres_Lire(b.t.e);
    EXPECT_EQ(b.t.e.lieu.Lieu, "En mémoire");
    EXPECT_EQ(b.t.e.reglages.LieuDejaSaisi, -1);
    // Kept whole under another name; the file holds the set-up in force.
    EXPECT_EQ(LireTout(b.Parametres().parent_path() / "Paramètres illisible.txt"), gros);
    EXPECT_EQ(LireTout(b.Parametres()), LigneParametres(ParametresDepuisEtat(b.t.e)));

    EcrireTout(b.MesLieux(), std::string(kLimiteMesLieux + 1, ','));
    b.t.dialogues.MessageContenant("ZidIrAdad : le fichier " + b.MesLieux().string() + " dépasse 4096 Ko");
    EXPECT_TRUE(b.Lieux(3).noms.empty());
    // At the limit itself the file is read (and is no set-up): kept under
    // another name.
    EcrireTout(b.Parametres(), std::string(kLimiteParametres, ','));
    b.t.dialogues.MessageContenant("Fichier des paramètres illisible ou incomplet")
        .MessageContenant("il est gardé sous le nom");
    Parametres_Lire(b.t.e);
}

TEST(FichiersDeDonnees, TubesEtPeripheriquesNeBloquentPas) {
    // A pipe would block the first read until something writes to it; a
    // device such as /dev/zero would feed it for ever.
    {
        Banc b;
        ASSERT_EQ(::mkfifo(b.Parametres().c_str(), 0600), 0);
        b.t.dialogues.MessageContenant(b.Parametres().string() + " n'est pas un fichier ordinaire");
        EXPECT_TRUE(FinitATemps([&] { Parametres_Lire(b.t.e); }, [&] { LibererTube(b.Parametres()); }));
        EXPECT_EQ(b.t.e.reglages.LieuDejaSaisi, -1);
    }
    {
        Banc b;
        ASSERT_EQ(::mkfifo(b.MesLieux().c_str(), 0600), 0);
        b.t.dialogues.MessageContenant(b.MesLieux().string() + " n'est pas un fichier ordinaire");
        EXPECT_TRUE(FinitATemps([&] { b.Lieux(3); }, [&] { LibererTube(b.MesLieux()); }));
    }
    {
        Banc b;
        fs::create_symlink("/dev/zero", b.MesLieux());
        b.t.e.lieu.Lieu = "Arpajon (91) ";
        b.t.dialogues.MessageContenant(b.MesLieux().string() + " n'est pas un fichier ordinaire");
        EXPECT_TRUE(FinitATemps([&] { b.Lieux(4); }, [] {}));
    }
}

// A parameters file that is there but cannot be read: a link that loops (for
// any user) and a file without read permission (not for root, who reads it anyway).
void ParametresIllisibles(Banc& b, const std::function<void()>& rendreLisible) {
    Constantes(b.t.e);
    b.t.e.lieu.Lieu = "En mémoire";
    b.t.dialogues.MessageContenant("ZidIrAdad : le fichier " + b.Parametres().string() +
                                   " existe mais ne peut pas être lu");
    Parametres_Lire(b.t.e);
    // Not the short-file road: the set-up in memory goes on, the end of the reading runs.
    for (const auto& boite : b.t.dialogues.Journal()) EXPECT_NE(boite.prompt, MessageAbsence);
    EXPECT_EQ(b.t.e.reglages.Suite_Parametres, "");
    EXPECT_EQ(b.t.e.reglages.LieuDejaSaisi, -1);
    EXPECT_EQ(b.t.e.reglages.DateDuJourPrise, -1);
    EXPECT_EQ(b.t.e.lieu.Lieu, "En mémoire");

    // The next save keeps the unreadable file under another name, then writes.
    const fs::path cote = b.d.Donnees() / "Paramètres illisible.txt";
    b.t.dialogues.MessageContenant("il est gardé sous le nom " + cote.string());
    Parametres_Ecrire(b.t.e);
    EXPECT_TRUE(fs::exists(fs::symlink_status(cote)));
    ASSERT_TRUE(fs::is_regular_file(b.Parametres()));
    EXPECT_EQ(LireTout(b.Parametres()).rfind("\"En mémoire\",700,", 0), 0u);
    rendreLisible();
}

TEST(FichiersDeDonnees, ParametresEnLienQuiBoucle) {
    Banc b;
    fs::create_symlink("Paramètres.txt", b.Parametres());  // a link to itself
    ParametresIllisibles(b, [] {});
}

TEST(FichiersDeDonnees, ParametresSansDroitDeLecture) {
    if (EstRoot()) {
        GTEST_SKIP() << "run as root: a file without read permission is read all the same";
    }
    Banc b;
    const std::string garde = LigneParametres(ParametresParDefaut());
    EcrireTout(b.Parametres(), garde);
    fs::permissions(b.Parametres(), fs::perms::none);
    ParametresIllisibles(b, [&] {
        const fs::path cote = b.d.Donnees() / "Paramètres illisible.txt";
        fs::permissions(cote, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(LireTout(cote), garde) << "the user's set-up is kept whole";
    });
}

TEST(FichiersDeDonnees, DossierDeDonneesQuiEstUnFichier) {
    DossierTemporaire d;
    EtatDeTest t;
    EcrireTout(d.Donnees(), "pas un dossier");
    t.dialogues.MessageContenant("ZidIrAdad : " + d.Donnees().string() + " existe mais n'est pas un dossier")
        .Message(" Absense adresse  disque dur pour lecture paramètres.");
    Chargement_Form1(t.e, d.Chemin());
    for (const auto& boite : t.dialogues.Journal())
        EXPECT_EQ(boite.prompt.find("Création fichier paramètres"), std::string::npos);
    EXPECT_EQ(t.e.reglages.DossierFichiers, "");
    EXPECT_EQ(LireTout(d.Donnees()), "pas un dossier");
}

TEST(FichiersDeDonnees, ExceptionImpreveueDansUneAction) {
    // The last resort of the dispatcher: any standard exception is shown and
    // abandons the action; the program goes on.
    EtatDeTest t;
    TableActions actions;
    actions.Enregistrer("Fautive", [](Etat&) { throw std::runtime_error("flux en erreur"); });
    t.dialogues.MessageContenant("ZidIrAdad").MessageContenant("flux en erreur");
    bool ok = true;
    EXPECT_NO_THROW(ok = actions.Executer(t.e, "Fautive"));
    EXPECT_FALSE(ok);
    EXPECT_NO_THROW(ok = actions.Executer(t.e, "Fautive"));
    ASSERT_EQ(t.dialogues.Journal().size(), 2u);
    EXPECT_EQ(t.dialogues.Journal()[0].boutons, Boutons::OK | Boutons::Critique);
}

}  // namespace
