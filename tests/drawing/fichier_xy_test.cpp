// The point file: the flush of the buffers, the erase with its copy and the
// state it resets, failures that lose nothing, and the listing of page 1.
#include "drawing/fichier_xy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banc_dessin.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "drawing/dessin_ecran.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/point_xy.h"

using namespace banc_dessin;

namespace {

void Ecrire(Etat& e, double x, double y, int style, const std::string& commentaire) {
    std::string c = commentaire;
    AjoutPointXY(e, x, y, 4, style, 1, c);
}

TEST(FichierXY, Vidage) {
    Banc b;
    // Missing: created with its empty line, then the records and two empty lines.
    Ecrire(b.e, 1, 2, 5, "a");
    Ecrire(b.e, 3, 4, 0, "b");
    Fichier_XY_Ecrire(b.e);
    const std::string un = Lignes({"", " ", " ", " 1,\t 2,\t 4,\t 5,\t 1,\ta", " 3,\t 4,\t 4,\t 0,\t 1,\tb", "", ""});
    EXPECT_EQ(b.Contenu(), un);
    EXPECT_TRUE(b.e.graphismes.BufXY3.empty());
    // Two flushes with nothing between them: four empty lines.
    Fichier_XY_Ecrire(b.e);
    Fichier_XY_Ecrire(b.e);
    EXPECT_EQ(b.Contenu(), un + "\r\n\r\n\r\n\r\n");
}

TEST(FichierXY, OrdreDesTamponsDansLeFichier) {
    Banc b;
    for (int i = 0; i < 600; ++i) Ecrire(b.e, i, -i, i % 7 == 0 ? 5 : 0, "p" + std::to_string(i));
    ASSERT_FALSE(b.e.graphismes.BufXY1.empty());
    ASSERT_FALSE(b.e.graphismes.BufXY2.empty());
    ASSERT_FALSE(b.e.graphismes.BufXY3.empty());
    Fichier_XY_Ecrire(b.e);
    int attendu = 0;
    for (const std::string& l : DecouperLignes(b.Contenu())) {
        const auto p = LirePointXY(l);
        if (!p) continue;
        EXPECT_EQ(p->Commentaire, "p" + std::to_string(attendu));
        EXPECT_EQ(p->x, attendu);
        ++attendu;
    }
    EXPECT_EQ(attendu, 600);
}

TEST(FichierXY, DossierSupprimePendantLaSession) {
    Banc b;
    Ecrire(b.e, 1, 2, 5, "gardé");
    fs::remove_all(b.dossier.Donnees());
    b.t.dialogues.Message(MessageEcritureXYImpossible + CrLf + b.Fichier().string());
    Fichier_XY_Ecrire(b.e);
    EXPECT_FALSE(fs::exists(b.Fichier()));
    Ecrire(b.e, 3, 4, 0, "suivant");
    // The folder back: the next flush writes both runs, nothing lost.
    fs::create_directories(b.dossier.Donnees());
    Fichier_XY_Ecrire(b.e);
    EXPECT_EQ(b.Contenu(), Lignes({"", " ", " ", " 1,\t 2,\t 4,\t 5,\t 1,\tgardé", "", "",
                                   " 3,\t 4,\t 4,\t 0,\t 1,\tsuivant", "", ""}));
    // The erase says so too.
    fs::remove_all(b.dossier.Donnees());
    b.t.dialogues.Message(" Adresse du fichier xy      " + b.Fichier().string());
    b.t.dialogues.Message(MessageVidageXYImpossible + CrLf + b.Fichier().string());
    Fichier_XY_Effacer(b.e);
}

// The records that the point file's reader hands over, by their comments.
std::vector<std::string> Lus(Banc& b) {
    std::vector<std::string> lus;
    ParcourirFichierXY(b.e, [&](const PointXY& p) { lus.push_back(p.Commentaire + "@" + TexteNombreSansBlanc(p.x)); });
    return lus;
}

TEST(FichierXY, DerniereLigneCoupeeParUnArret) {
    // A kill during an append leaves the file's last line cut. Its reader does
    // not take it as a record, and says so; the next flush ends it before its
    // own records, which then read whole.
    struct Cas {
        const char* quoi;
        std::string coupee;
        std::vector<std::string> apres;  // the records read once the next drawing is written
    };
    const std::string commentaireCoupe = " 175.12346,\t 12.5,\t 4,\t 0,\t 1,\tLigne de mi";
    const Cas cas[] = {
        {"dans un nombre", " 175", {"a@1", "suivant@17"}},
        {"dans le commentaire", commentaireCoupe, {"a@1", "Ligne de mi@175.12346", "suivant@17"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Banc b;
        Ecrire(b.e, 1, 2, 5, "a");
        Fichier_XY_Ecrire(b.e);
        const std::string avant = b.Contenu();
        EcrireTout(b.Fichier(), avant + c.coupee);

        b.t.dialogues.Message(MessageLigneCoupeeXY + "« " + c.coupee + " »" + CrLf + b.Fichier().string());
        EXPECT_EQ(Lus(b), std::vector<std::string>{"a@1"});
        EXPECT_TRUE(b.t.dialogues.Epuise());
        // Read again as it stands (a scale, a rotation, a printing replay it):
        // the same cut line of the same file is not named twice.
        const std::size_t dites = b.t.dialogues.Journal().size();
        EXPECT_EQ(Lus(b), std::vector<std::string>{"a@1"});
        EXPECT_EQ(b.t.dialogues.Journal().size(), dites);
        // Another kill cuts another line: that one is named.
        EcrireTout(b.Fichier(), avant + c.coupee + "9");
        b.t.dialogues.Message(MessageLigneCoupeeXY + "« " + c.coupee + "9 »" + CrLf + b.Fichier().string());
        EXPECT_EQ(Lus(b), std::vector<std::string>{"a@1"});
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EcrireTout(b.Fichier(), avant + c.coupee);

        Ecrire(b.e, 17, 100.12346, 0, "suivant");
        Fichier_XY_Ecrire(b.e);
        EXPECT_EQ(b.Contenu(), avant + c.coupee + "\r\n" + Lignes({EnregistrementXY(17, 100.12346, 4, 0, 1, "suivant"), "", ""}));
        EXPECT_EQ(Lus(b), c.apres);  // and no message: the script holds none
    }
    {
        // Cut between its CR and its LF, the last record is whole: it is read,
        // and only its LF is added before the next records.
        Banc b;
        const std::string entier = Lignes({"", EnregistrementXY(3, 4, 4, 0, 1, "entier")});
        EcrireTout(b.Fichier(), entier.substr(0, entier.size() - 1));
        EXPECT_EQ(Lus(b), std::vector<std::string>{"entier@3"});
        Ecrire(b.e, 5, 6, 0, "suivant");
        Fichier_XY_Ecrire(b.e);
        EXPECT_EQ(b.Contenu(), entier + Lignes({EnregistrementXY(5, 6, 4, 0, 1, "suivant"), "", ""}));
    }
}

// Marks every part of the state that an erase resets.
void EtatDUnDessin(Etat& e) {
    TablesEtiquettes& t = e.dessin.Tables_Etiquettes;
    *t.TabChiffresHoraires.Cellule(12, 0, 1, 0) = 1;
    *t.TabChiffresHoraires.Cellule(12, 0, 0, 0) = 55;
    *t.TabSignesZodiaque.Cellule(3, 0, 1, 1) = 1;
    *t.TabLettresPoints.Cellule(65, 0, 0, 1) = 1;
    *t.TabNomsEtoilesPos.Cellule(150, 0, 1) = 1;
    *t.TabDisquesEtoiles.Cellule(0, 0, 1) = 1;
    *t.TabNombresGraphisme.Cellule(90, 0, 1, 5) = 1;
    e.cadran.Composition_Dessin = " 3030 ";
    e.cadran.Liste_Composition = "Liste";
    e.cadran.TempsTrace = " 3 s.";
    e.cadran.DureePrecedente = 3;
    e.graphismes.TempsDialogues = 2;
    e.dessin.Rotation_Active = -1;
    e.noyau.AngleRotation = 30;
    e.graphismes.EnteteEcrit = -1;
    e.graphismes.ContourTrace = -1;
    e.graphismes.PrismeUniversel.UniverselDejaDemande = -1;
}

TEST(FichierXY, Effacement) {
    struct Cas {
        std::string contenu;  // "" : no file
        bool efface;
    };
    const std::string neuf = "\r\n123456\r\n";  // 10 bytes
    for (Cas c : {Cas{"", false}, Cas{"\r\n1234567", false}, Cas{neuf, true}, Cas{"\r\n", false}}) {
        Banc b;
        int images = 0;
        b.e.dessin.EffacerImagePage8 = [&] { ++images; };
        EtatDUnDessin(b.e);
        Ecrire(b.e, 1, 2, 0, "en mémoire");
        const std::string tampon = b.e.graphismes.BufXY1.texte;
        b.e.dimensions.Echelle = 140;
        if (c.contenu.empty()) b.t.dialogues.Message(" Adresse du fichier xy      " + b.Fichier().string());
        else EcrireTout(b.Fichier(), c.contenu);
        Fichier_XY_Effacer(b.e);

        const Etat& e = b.e;
        const TablesEtiquettes& t = e.dessin.Tables_Etiquettes;
        EXPECT_EQ(fs::exists(Fichier_XY_Efface(e)), c.efface) << c.contenu.size();
        EXPECT_EQ(b.Contenu(), c.efface || c.contenu.empty() ? "\r\n" : c.contenu);
        if (c.efface) {
            EXPECT_EQ(LireTout(Fichier_XY_Efface(e)), c.contenu);
        }
        const bool garde = !c.efface;
        EXPECT_EQ(t.TabChiffresHoraires.Lire(12, 0, 1, 0), garde ? 1 : 0);
        EXPECT_EQ(t.TabChiffresHoraires.Lire(12, 0, 0, 0), 55);  // coordinates kept
        EXPECT_EQ(t.TabSignesZodiaque.Lire(3, 0, 1, 1), garde ? 1 : 0);
        EXPECT_EQ(t.TabLettresPoints.Lire(65, 0, 0, 1), garde ? 1 : 0);
        EXPECT_EQ(t.TabNomsEtoilesPos.Lire(150, 0, 1), garde ? 1 : 0);
        EXPECT_EQ(t.TabDisquesEtoiles.Lire(0, 0, 1), garde ? 1 : 0);
        EXPECT_EQ(t.TabNombresGraphisme.Lire(90, 0, 1, 5), garde ? 1 : 0);
        EXPECT_EQ(e.cadran.Composition_Dessin, garde ? " 3030 " : "");
        EXPECT_EQ(e.cadran.Liste_Composition, garde ? "Liste" : "");
        EXPECT_EQ(e.cadran.TempsTrace, garde ? " 3 s." : "");
        EXPECT_EQ(e.cadran.DureePrecedente, garde ? 3 : 0);
        EXPECT_EQ(e.graphismes.TempsDialogues, garde ? 2 : 0);
        EXPECT_EQ(e.dessin.Rotation_Active, garde ? -1 : 0);
        EXPECT_EQ(e.noyau.AngleRotation, garde ? 30 : 0);
        EXPECT_EQ(e.graphismes.EnteteEcrit, garde ? -1 : 0);
        EXPECT_EQ(e.graphismes.ContourTrace, garde ? -1 : 0);
        EXPECT_EQ(e.graphismes.PrismeUniversel.UniverselDejaDemande, garde ? -1 : 0);
        EXPECT_EQ(images, garde ? 0 : 1);
        // Never touched: the buffers and the view.
        EXPECT_EQ(e.graphismes.BufXY1.texte, tampon);
        EXPECT_EQ(e.dimensions.Echelle, 140);
    }
}

TEST(FichierXY, CopieImpossibleLaisseLeFichier) {
    Banc b;
    EtatDUnDessin(b.e);
    const std::string dessin = "\r\n 1,\t 2,\t 4,\t 0,\t 1,\ta\r\n";
    EcrireTout(b.Fichier(), dessin);
    // A folder stands where the copy goes: the copy cannot be made.
    fs::create_directories(Fichier_XY_Efface(b.e) / "occupé");
    b.t.dialogues.Message(MessageCopieXYImpossible + CrLf + Fichier_XY_Efface(b.e).string());
    Fichier_XY_Effacer(b.e);
    EXPECT_EQ(b.Contenu(), dessin);
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, -1);
    EXPECT_EQ(b.e.cadran.Composition_Dessin, " 3030 ");
    EXPECT_FALSE(b.e.graphismes.EnCours);
}

// The erased copy keeps the drawing it was made of, whatever the point file
// receives afterwards: records appended, a second erase (which makes it the
// second drawing), or an erase whose emptying fails (the file stays, and
// records appended to it later never reach the copy).
TEST(FichierXY, CopieEffaceeIndependanteDuFichier) {
    Banc b;
    EtatDUnDessin(b.e);
    const std::string premier = "\r\n 1,\t 2,\t 4,\t 0,\t 1,\tpremier\r\n";
    EcrireTout(b.Fichier(), premier);
    Fichier_XY_Effacer(b.e);
    EXPECT_EQ(LireTout(Fichier_XY_Efface(b.e)), premier);
    Ecrire(b.e, 3, 4, 0, "second");
    Fichier_XY_Ecrire(b.e);
    const std::string second = b.Contenu();
    EXPECT_NE(second.find("second"), std::string::npos);
    EXPECT_EQ(LireTout(Fichier_XY_Efface(b.e)), premier);
    Fichier_XY_Effacer(b.e);
    EXPECT_EQ(b.Contenu(), "\r\n");
    EXPECT_EQ(LireTout(Fichier_XY_Efface(b.e)), second);

    // A folder where the new file is prepared: the emptying fails.
    EcrireTout(b.Fichier(), premier);
    fs::create_directories(FichierEnPreparation(b.Fichier()) / "occupé");
    b.t.dialogues.Message(MessageVidageXYImpossible + CrLf + b.Fichier().string());
    Fichier_XY_Effacer(b.e);
    EXPECT_EQ(b.Contenu(), premier);
    Ecrire(b.e, 5, 6, 0, "apres");
    Fichier_XY_Ecrire(b.e);
    EXPECT_NE(b.Contenu().find("apres"), std::string::npos);
    EXPECT_EQ(LireTout(Fichier_XY_Efface(b.e)), premier);
}

TEST(FichierXY, EffacementDesTablesDEtiquettes) {
    Banc b;
    TablesEtiquettes& t = b.e.dessin.Tables_Etiquettes;
    for (int h = 0; h <= 25; ++h)
        for (int c = 0; c <= 5; ++c) *t.TabChiffresHoraires.Cellule(h, 0, 1, c) = 1;
    for (int z = 0; z <= 13; ++z)
        for (int j = 0; j <= 1; ++j) *t.TabSignesZodiaque.Cellule(z, 0, 1, j) = 1;
    *t.TabChiffresHoraires.Cellule(4, 1, 1, 2) = 1;  // a cell that is no flag
    Tables_Etiquettes_Effacer(b.e);
    for (int h = 0; h <= 25; ++h) {
        for (int c = 0; c <= 4; ++c) EXPECT_EQ(t.TabChiffresHoraires.Lire(h, 0, 1, c), 0) << h << " " << c;
        EXPECT_EQ(t.TabChiffresHoraires.Lire(h, 0, 1, 5), 1) << h;  // layer 5 is no writer's
    }
    for (int z = 0; z <= 12; ++z) EXPECT_EQ(t.TabSignesZodiaque.Lire(z, 0, 1, 1), 0) << z;
    EXPECT_EQ(t.TabSignesZodiaque.Lire(13, 0, 1, 0), 1);
    EXPECT_EQ(t.TabSignesZodiaque.Lire(13, 0, 1, 1), 1);
    EXPECT_EQ(t.TabChiffresHoraires.Lire(4, 1, 1, 2), 1);
    // Outside the tables: nothing, and reads 0.
    EXPECT_EQ(t.TabChiffresHoraires.Cellule(26, 0, 1, 0), nullptr);
    EXPECT_EQ(t.TabChiffresHoraires.Cellule(0, 0, 1, -1), nullptr);
    EXPECT_EQ(t.TabLettresPoints.Lire(131, 0, 0, 1), 0);
}

}  // namespace

namespace {

std::string Tete(const Banc& b) {
    return CrLf + Tab + " Listing du fichier de points des graphismes en mémoire." + CrLf + CrLf + Tab +
           " Adresse du fichier utilisé pour dessiner : " + b.Fichier().string() + CrLf;
}

const std::string Soulignement =
    CrLf + "__________________________________________________________________________ " + CrLf;

TEST(ListeFichierXY, CadranDeType700) {
    Banc b;
    EcrireTout(b.Fichier(), "\r\n \r\n \r\n-0,\t-0,\t 0,\t 5,\t 1,\tTitre\r\n 1,\t 2,\t 4,\t 0,\t 1,\tMidi \xE9t\xE9\r\n"
                            " \r\n \r\n 3,\t 4,\t 4,\t 5,\t 1,\tSuite\r\n\r\n\r\n");
    std::vector<std::string> zone;
    b.t.dialogues.Message(MessageConseilTableau);
    Liste_Fichier_XY(b.e, [&](const std::string& t) { zone.push_back(t); });
    const std::string entete = "x," + Tab + "y," + Tab + "Couleur," + Tab + "Pointillés," + Tab + "Gras/maigre," +
                               Tab + "Commentaires." + CrLf;
    const std::string attendu =
        Tete(b) + CrLf + Tab + " Type du cadran :  700, CID à oeilleton (dit cadran à style droit)" + CrLf + Tab +
        " Type du cadran, nom complet : " + b.e.cadran.Catalogue_Cadrans.Denomination(700) + CrLf + Tab +
        " Famille du cadran :  Famille n°2. A style ponctuel.  (Style polaire réduit à un point.). " + CrLf + Tab +
        " Lieu de réalisation : Paris (Observatoire) " + CrLf + Tab + " Latitude :   48° 50' " + Tab +
        "  ( 48.83°)" + CrLf + Tab + " Longitude :  -2° 20' " + Tab + "(-2.33°)" + CrLf + Tab +
        " Epoque  pour laquelle le calcul est valide:  2026" + CrLf +
        // Family 2, type 700: both lines, then the orientation block; Psi
        // negative: its sign on its degrees as on its decimal value.
        CrLf + " cadrans à style polaire et oeilletons " + CrLf +
        " Origine des axes x y : G pied du style droit (a)" + CrLf + " D ou Dg, Déclinaison gnomonique -28°  0' " +
        Tab + "(-28°)" + CrLf + " Z, inclinaison gnomonique  90°  0' " + Tab + "( 90°)" + CrLf +
        " Unité : Longueur du style droit." + Tab + " 30" + CrLf +
        " Ro, Rotation ligne sous-stylaire depuis  le pied du style droit :   157° 41' " + Tab + "( 157.679°)" +
        CrLf + " S' ou Sprim, Rotation ligne sous-stylaire  depuis  le pied du style polaire :  -22° 19' " + Tab +
        "(-22.321°)" + CrLf + " f ou Psi,  Angle  style polaire / cadran  -35° 32' " + Tab + "(-35.538°)" + CrLf +
        " S ou Sigma, angle horaire à la sous stylaire :  -35° 14' " + Tab + "(-35.235°)" + CrLf + Soulignement +
        // The file, each run of records under its column header.
        "" + CrLf + " " + CrLf + " " + CrLf + entete + "-0,\t-0,\t 0,\t 5,\t 1,\tTitre" + CrLf +
        " 1,\t 2,\t 4,\t 0,\t 1,\tMidi été" + CrLf + " " + CrLf + " " + CrLf + entete +
        " 3,\t 4,\t 4,\t 5,\t 1,\tSuite" + CrLf + CrLf + CrLf;
    EXPECT_EQ(b.e.rapport.TexteRapport, attendu);
    EXPECT_EQ(zone, (std::vector<std::string>{" ", attendu}));
    EXPECT_EQ(b.t.systeme.bips, 1);
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK | Boutons::Information);
}

TEST(ListeFichierXY, FichierAbsentOuSansSeparateur) {
    Banc b;
    b.Type(1500);
    b.e.cadran.Fami = 0;
    b.e.rapport.TexteCompteurs = "Navicula.";
    // Missing: the head and one line; the file is not created.
    const std::string tete = TexteListeFichierXY(b.e);
    EXPECT_EQ(b.e.cadran.Fami, 10);
    const std::string fin = " Cadrans de hauteur  " + CrLf + " Unité : Longueur du style droit." + Tab + " 30" +
                            CrLf + "Navicula." + Soulignement + MessageFichierXYAbsent + CrLf;
    ASSERT_GE(tete.size(), fin.size());
    EXPECT_EQ(tete.substr(tete.size() - fin.size()), fin);
    EXPECT_EQ(tete.rfind(Tete(b), 0), 0u);
    EXPECT_FALSE(fs::exists(b.Fichier()));
    // Records that no separator line precedes get no column header.
    EcrireTout(b.Fichier(), "\r\n 1,\t 2,\t 4,\t 0,\t 1,\ta\r\n");
    const std::string liste = TexteListeFichierXY(b.e);
    EXPECT_EQ(liste.find("Commentaires."), std::string::npos);
    const std::string queue = Soulignement + CrLf + " 1,\t 2,\t 4,\t 0,\t 1,\ta" + CrLf;
    ASSERT_GE(liste.size(), queue.size());
    EXPECT_EQ(liste.substr(liste.size() - queue.size()), queue);
}

// Every angle of the listing shows one value: its degrees and minutes carry
// the sign its decimal value carries, north and south of the equator, for
// each family's lines (before, Psi's degrees lost their minus: at Sydney
// "33° 52'" beside "(-33.87°)").
TEST(ListeFichierXY, AnglesDeMemeSigne) {
    for (double phi : {48.83, -33.87})
        for (int type : {700, 250, 800, 1300}) {
            Banc b;
            b.Type(type);
            b.e.lieu.Phi = phi;
            b.e.lieu.Lg = -151.2;
            const std::string t = TexteListeFichierXY(b.e);
            int angles = 0;
            for (std::size_t fin = t.find("°)"); fin != std::string::npos; fin = t.find("°)", fin + 1)) {
                const std::size_t ouvre = t.rfind('(', fin), debut = t.rfind(CrLf, ouvre);
                const std::string ligne = t.substr(debut, fin - debut);
                const std::string dm = ligne.substr(0, ligne.rfind(Tab));
                const bool moinsDecimal = t[ouvre + 1] == '-' && LireNombre(t.substr(ouvre + 1)) != 0;
                EXPECT_EQ(dm.find("° ") != std::string::npos && dm.find(" -") != std::string::npos, moinsDecimal)
                    << type << " " << phi << " :" << ligne;
                ++angles;
            }
            EXPECT_GE(angles, 3) << type;
        }
}

TEST(ListeFichierXY, LignesDesFamilles) {
    struct Cas {
        int type;
        double phi;
        std::string extrait;  // between the epoch line and the underscores
    };
    const std::string u1 = CrLf + " Unité : Longueur du style droit." + Tab + " 30";
    const std::string u2 = CrLf + "Longueur du style droit.  30";
    const std::vector<Cas> cas = {
        // South of the equator the fixed style leans by (90 - |Phi|) / 2.
        {910, -40,
         CrLf + " Cadrans analemmatiques " + CrLf + Tab + "Pour la latitude de Paris (Observatoire)  : " + CrLf +
             Tab + "Style fixe éloigné de la verticale  de:   25°  0'  côté pôle céleste, plan du cadran horizontal." +
             CrLf},
        {910, 50,
         CrLf + " Cadrans analemmatiques " + CrLf + Tab + "Pour la latitude de Paris (Observatoire)  : " + CrLf +
             Tab + "Style fixe éloigné de la verticale  de:   20°  0'  côté pôle céleste, plan du cadran horizontal." +
             CrLf},
        {900, 48.83, CrLf + " Cadrans analemmatiques "},
        {1300, 48.83, CrLf + " Cadrans de Freeman " + CrLf + " Z, inclinaison gnomonique  90°  0' " + Tab + "( 90°)" + u2},
        {1400, 48.83, CrLf + " Cadrans de hauteur  " + u2},
        {1930, 48.83, u1},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.Type(c.type);
        b.e.lieu.Phi = c.phi;
        const std::string t = TexteListeFichierXY(b.e);
        const std::size_t debut = t.find("2026" + CrLf) + 4 + CrLf.size();
        const std::size_t fin = t.find(Soulignement);
        ASSERT_NE(fin, std::string::npos);
        EXPECT_EQ(t.substr(debut, fin - debut), c.extrait) << c.type;
    }
    // Type 250: the polar style's foot; the bifilar dials: the upper wire in mm and the two rotations.
    Banc b;
    b.Type(250);
    EXPECT_NE(TexteListeFichierXY(b.e).find(CrLf + " cadrans à style polaire et oeilletons " + CrLf +
                                            " Origine des axes x y : G pied du style polaire " + CrLf +
                                            " D ou Dg, Déclinaison gnomonique"),
              std::string::npos);
    b.Type(800);
    b.e.dimensions.Va1 = 1.5;
    b.e.dimensions.Va2 = 30;
    const std::string t = TexteListeFichierXY(b.e);
    EXPECT_NE(t.find(u2 + ",  2ème fil orthogonal, supérieur  45" + CrLf +
                     " Rotation du fil 1, inférieur, depuis la PGPG, Va2    30°  0' " + Tab + "( 30°)" + CrLf +
                     " Rotation du fil 2, supérieur, depuis la PGPG, Va3    0°  0' " + Tab + "( 0°)" + CrLf + CrLf +
                     " Ro, Rotation"),
              std::string::npos);
}

}  // namespace
