// What page 8's output menus compute and ask: the copy's caption for a
// fixed clock, the refusals of a turned drawing, the printer set-up chosen or
// failing, the export's name and the author's name.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "banc_dessin.h"
#include "core/textes.h"
#include "drawing/sorties_page8.h"

using namespace banc_dessin;

TEST(SortiesPage8, LegendeDeLaCopie) {
    Banc b;
    b.e.cadran.Composition_Dessin = "3030,  3040,  ";
    b.e.dimensions.Echelle = 60;
    const std::string nom = b.e.cadran.Catalogue_Cadrans.NomVulgaire(700);
    ASSERT_FALSE(nom.empty());
    EXPECT_EQ(LegendeCopie(b.e), "Phi  48.83,  Lg -2.33,  Paris (Observatoire) ,  Dg -28,  Z  90, Unité 30mm.,  Typ.   "
                                 "700,  " + nom + " Umbrafex le 12/12/2026 à 11:30:00" + CrLf + Tab +
                                     "3030,  3040,   Echl : 60");
    b.e.dimensions.AuteurDessin = " © Jeanne Dupré";
    EXPECT_NE(LegendeCopie(b.e).find(nom + " Umbrafex © Jeanne Dupré le 12/12/2026"), std::string::npos);
    EXPECT_EQ(MessageDessinCopie(), "L'image est copiée dans le presse-papier,  " + CrLf +
                                        " par Ctrl V  elle peut se coller dans MsPaint. " + CrLf +
                                        " Sauvegardée  au format.JPG elle peut s'expédier par e. mail");
}

// The sheets refuse while the angle typed in the rotation menu is not 0, on
// every call; the panel refuses while page 8's rotation is in force, which
// its refusal ends, so once only; an angle a generator left refuses nothing.
TEST(SortiesPage8, RefusDUnDessinTourne) {
    Banc b;
    Etat& e = b.e;
    auto tourner = [&](double saisi, double enVigueur) {
        e.dessin.AngleRotationSaisi = saisi;
        e.noyau.AngleRotation = enVigueur;
        e.dessin.Rotation_Active = -1;
    };
    tourner(30, 30);
    for (int i = 0; i < 2; ++i) {
        b.t.dialogues.Message(MessageSansRotation);
        EXPECT_TRUE(RefusRotationFeuille(e));
        EXPECT_EQ(e.noyau.AngleRotation, 0);
        EXPECT_EQ(e.dessin.Rotation_Active, 0);
        EXPECT_EQ(e.dessin.AngleRotationSaisi, 30);
    }
    tourner(30, 30);
    b.t.dialogues.Message(MessageSansRotation);
    EXPECT_TRUE(RefusRotationPanneau(e));
    EXPECT_FALSE(RefusRotationPanneau(e));
    tourner(0, 15);  // an angle left by a generator
    EXPECT_FALSE(RefusRotationFeuille(e));
    EXPECT_FALSE(RefusRotationPanneau(e));
    EXPECT_TRUE(b.t.dialogues.Epuise());
    for (const auto& boite : b.t.dialogues.Journal()) {
        EXPECT_EQ(boite.titre, "");
        EXPECT_EQ(boite.boutons, Boutons::OK);
    }
}

// The printer set-up: landscape chosen, then portrait, then a set-up that
// fails (the orientation chosen before stays).
TEST(SortiesPage8, OrientationDeLImprimante) {
    Banc b;
    auto& imprimante = b.t.imprimante;
    imprimante.reglage = 2;
    EXPECT_TRUE(Orientation_Imprimante(b.e));
    EXPECT_EQ(b.e.dessin.feuille.OrientationImprimante, 2);
    EXPECT_EQ(imprimante.orientation, 2);
    imprimante.reglage = 1;
    EXPECT_TRUE(Orientation_Imprimante(b.e));
    EXPECT_EQ(b.e.dessin.feuille.OrientationImprimante, 1);
    imprimante.reglage = 2;
    Orientation_Imprimante(b.e);
    imprimante.reglage = std::nullopt;
    b.t.dialogues.Message(MessageConfigurationImprimante);
    EXPECT_FALSE(Orientation_Imprimante(b.e));
    EXPECT_EQ(b.e.dessin.feuille.OrientationImprimante, 2);
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK | Boutons::Exclamation);
    EXPECT_EQ(imprimante.reglages, 4);
}

// The export's name: the common name accepted, a name typed, or Cancel.
TEST(SortiesPage8, NomDuFichierXYZ) {
    Banc b;
    Etat& e = b.e;
    e.instant.Dat = "Sa.12.12.2026  11h 30m 00s ";
    const std::string nom = e.cadran.Catalogue_Cadrans.NomVulgaire(700);
    const std::string question = "Voullons nous ce nom pour le fichier ? " + CrLf + nom;
    const std::string proposition = " 700 Paris (Observatoire)  Sa.12.12.2026  11h 30m 00s";
    struct Cas {
        int reponse;
        std::string saisie;  // typed after a No
        std::string attendu;
    };
    for (const Cas& c : {Cas{Reponse::Oui, "", nom}, Cas{Reponse::Non, "mon cadran", "mon cadran"},
                         Cas{Reponse::Non, "", ""}}) {
        e.dessin.NomFichierXYZ = "ancien";
        b.t.dialogues.Message(question, c.reponse);
        if (c.reponse == Reponse::Non) b.t.dialogues.Saisie(QuestionNomXYZ, c.saisie);
        Nom_Fichier_XYZ(e);
        EXPECT_EQ(e.dessin.NomFichierXYZ, c.attendu);
        const auto& j = b.t.dialogues.Journal();
        if (c.reponse == Reponse::Non) {
            EXPECT_EQ(j.back().titre, " NOM du fichier XYZ ");
            EXPECT_EQ(j.back().defaut, proposition);
            EXPECT_EQ(j[j.size() - 2].titre, " NOM du fichier XYZ");
        }
    }
}

// The author: " © " and the name typed, whatever it holds (a pasted line
// break becomes a blank); an empty answer or Cancel removes it; the box
// always opens empty.
TEST(SortiesPage8, AuteurDuDessin) {
    Banc b;
    struct Cas {
        std::string saisie;
        std::string attendu;
    };
    const Cas cas[] = {
        {"Jeanne Dupré", " © Jeanne Dupré"},
        {"Dupont, Durand", " © Dupont, Durand"},
        {"l'atelier \"Gnomon\"", " © l'atelier \"Gnomon\""},
        {"première\r\nseconde", " © première  seconde"},
        {"©", " © ©"},
        {"", ""},
    };
    for (const Cas& c : cas) {
        b.t.dialogues.Saisie(QuestionAuteur, c.saisie);
        Auteur_Du_Dessin(b.e);
        EXPECT_EQ(b.e.dimensions.AuteurDessin, c.attendu) << c.saisie;
        EXPECT_EQ(b.t.dialogues.Journal().back().defaut, "");
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreAuteur);
    }
}
