// The entry dispatcher: the unit box (prompt, title, proposal, answers), the
// scale and its rounding, the second wire of the bifilar dials, the families
// without a dialogue, and the entries that are refused or abandoned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "saisie_essai.h"

using namespace saisie_essai;

namespace {

// This is the unit-box prompt for type 260, whose unit name is " Longueur des droites horaires. ".
const std::string QuestionDroites =
    " Donner la valeur du segment pris\r\n  pour unité en millimètres : \r\n Pour ce type de cadrans :  Longueur des "
    "droites horaires. ";

}  // namespace

// The raw scale is 100 × default / unit. 25 goes to 20 and 35 to 40, 5.5 goes to 10 while 5 stays
// 5, and 1/300 of 100 keeps three decimals as 0.333.
TEST(SaisieParametres, EchelleArrondieAuxDizainesOuATroisDecimales) {
    struct Cas {
        double defaut, unite, echelle;
    } cas[] = {{5.5, 100, 10}, {5, 100, 5}, {1, 300, 0.333}, {25, 100, 20}, {35, 100, 40}, {50, 1000, 5}};
    for (const Cas& c : cas) {
        const auto r = EchelleEcran(c.defaut, c.unite);
        // The result is checked before it is dereferenced below.
        ASSERT_TRUE(r) << c.defaut;
        EXPECT_DOUBLE_EQ(r->echelle, c.echelle) << c.defaut;
        EXPECT_DOUBLE_EQ(r->brute, 100 * c.defaut / c.unite) << c.defaut;
    }
}

// Type 260 (default 30 mm) on a south wall at 48.83: no orientation message.
TEST(SaisieParametres, BoiteDeLUniteEtEchelle) {
    const std::string impossible =
        " Unité impossible (négative, ou trop grande pour donner une échelle) : la valeur par défaut, 30 mm, est "
        "reprise.";
    // Each row gives the prior unit and flag, the answer, the proposal the box must show and the
    // unit and scale expected.
    struct Cas {
        const char* quoi;
        double uniteAvant;
        int dejaSaisie;
        std::string reponse;  // "-" : no box
        std::string proposition;
        bool message;
        double unite, echelle;
        // A typed text that is not a length: refused, the box asked again
        // with it; then an empty answer keeps the proposal.
        bool refusee = false;
    } cas[] = {
        {"proposition acceptée", 0, 0, " 30 mm", " 30 mm", false, 30, 100},
        {"unité d'une saisie précédente", 40, 0, " 40 mm", " 40 mm", false, 40, 80},
        {"réponse vide", 40, 0, "", " 40 mm", false, 30, 100},
        {"50", 0, 0, "50", " 30 mm", false, 50, 60},
        {"45: 66.67 arrondi", 0, 0, "45", " 30 mm", false, 45, 70},
        {"nombre suivi de lettres", 0, 0, "25abc", " 30 mm", false, 30, 100, true},
        {"lettres", 0, 0, "abc", " 30 mm", false, 30, 100, true},
        {"600: 5 reste 5", 0, 0, "600", " 30 mm", false, 600, 5},
        {"négative", 0, 0, "-20", " 30 mm", false, 30, 100, true},
        {"trop grande pour le fichier des points", 0, 0, "1e9", " 30 mm", false, 30, 100, true},
        {"unité négative d'avant remise à 0", -5, 0, "", " 30 mm", false, 30, 100},
        {"déjà saisie: pas de boîte", 60, -1, "-", "", false, 60, 50},
        {"déjà saisie, négative d'avant", -5, -1, "-", "", false, 30, 100},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Saisie s(260, 48.83, 0, 90);
        s.e.dimensions.Unite = c.uniteAvant;
        s.e.dimensions.Unite_Deja_Saisie = c.dejaSaisie;
        // The column count is preset to "3" to check it is cleared in every row.
        s.e.dimensions.Nombre_Colonnes_Panneau = "3";
        if (c.reponse != "-") s.d.Saisie(QuestionDroites, c.reponse);
        const std::string tapez = " : tapez la longueur du segment unité en mm, ou 0 pour l'unité par défaut";
        // The refusal text depends on the answer: out of range for -20 and 1e9, trailing letters
        // for "25abc", and not a number otherwise.
        const std::string refus =
            c.reponse == "-20" || c.reponse == "1e9"
                ? "« " + c.reponse + " » est hors des limites" + tapez + ", entre 0 et 10000, par exemple 40"
            : c.reponse == "25abc"
                ? "« 25abc » : « abc » ne convient pas après le nombre" + tapez + ", par exemple 40"
                : "« " + c.reponse + " » n'est pas un nombre" + tapez + ", par exemple 40";
        // A refused answer adds its message and the same box again, answered empty, which keeps
        // the proposal 30.
        if (c.refusee) s.d.Message(refus).Saisie(QuestionDroites, "");
        if (c.message) s.d.Message(impossible);
        Saisie_Parametres_Repartition(s.e);
        const EtatDimensions& d = s.e.dimensions;
        if (c.reponse != "-") {
            EXPECT_EQ(s.Boite(0).titre, "PRIS   POUR   UNITE ");
            EXPECT_EQ(s.Boite(0).defaut, c.proposition);
        }
        // The journal counts one entry for the unit box, one for a message and two for a refusal.
        EXPECT_EQ(s.t.dialogues.Journal().size(),
                  (c.reponse != "-" ? 1u : 0u) + (c.message ? 1u : 0u) + (c.refusee ? 2u : 0u));
        if (c.refusee) {
            EXPECT_EQ(s.Boite(1).titre, TitreSaisieRefusee);
            // The box asked again proposes the rejected text.
            EXPECT_EQ(s.Boite(2).defaut, c.reponse);
        }
        EXPECT_EQ(d.Unite, c.unite);
        EXPECT_DOUBLE_EQ(d.Echelle, c.echelle);
        // For example, unit 45 gives 3000 / 45 = 66.67, shown as 70.
        EXPECT_DOUBLE_EQ(d.Echelle_Brute, 100 * 30 / c.unite);
        EXPECT_EQ(d.Unite_Defaut, 30);
        EXPECT_EQ(d.Nom_Unite, " Longueur des droites horaires. ");
        EXPECT_EQ(d.Decalage_Y, 27);
        // The already-entered flag is reset to 0 after every row.
        EXPECT_EQ(d.Unite_Deja_Saisie, 0);
        EXPECT_EQ(d.Nombre_Colonnes_Panneau, "");
        EXPECT_EQ(d.Cas_Impossible, 0);
        EXPECT_EQ(s.e.cadran.Fami, 1);
    }
}

TEST(SaisieParametres, DeuxiemeFilDuBifilaire) {
    Saisie s(810, 48.83, 0, 90);
    s.e.dimensions.Unite = 0;
    // The bifilar dial first asks the upper wire's distance, answered 1.5, then the unit for the
    // lower wire, answered 20, and shows the other wire at 30 mm.
    s.d.Message("La distance du fil vertical, supérieur, proposée, rend le cadran équiangulaire")
        .SaisieContenant("donner la distance du fil vertical", "1.5")
        .Saisie(
            " Donner la valeur du segment pris\r\n  pour unité en millimètres : \r\n Pour ce type de cadrans : "
            "Distance cadran  /  fil linférieur, horizontal ",
            "20")
        .Message(" Autre fil à :  30mm ");
    Saisie_Parametres_Repartition(s.e);
    EXPECT_EQ(s.Boite(1).defaut, " 1.519");  // the equiangular distance proposed
    EXPECT_EQ(s.Boite(2).defaut, " 20 mm");
    EXPECT_EQ(s.Boite(3).titre, "                    2e fil                     ");
    // A scale of 100 means the answer 20 matches the default unit of type 810.
    EXPECT_EQ(s.e.dimensions.Echelle, 100);
}

TEST(SaisieParametres, OrientationRefuseeNeChangeRien) {
    // Z 120 is far from the vertical that type 710 needs, so both orientation messages come before
    // any unit box.
    Saisie s(710, 48.83, 0, 120);
    EtatDimensions& d = s.e.dimensions;
    s.e.cadran.Fami = 5;
    d.Unite = 12;
    d.Echelle = 33;
    d.Nombre_Colonnes_Panneau = "3";
    s.d.Message(" Obligatoirement proche vertical").Message(" Inclinaison  trop éloignée de 90° ");
    Saisie_Parametres_Repartition(s.e);
    // Cas_Impossible becomes -1 while the family, unit, scale, columns and plane all keep their
    // prior values.
    EXPECT_EQ(d.Cas_Impossible, -1);
    EXPECT_EQ(s.e.cadran.Fami, 5);
    EXPECT_EQ(d.Unite, 12);
    EXPECT_EQ(d.Echelle, 33);
    EXPECT_EQ(d.Nombre_Colonnes_Panneau, "3");
    EXPECT_EQ(s.e.plan.Z, 120);  // the plane typed stays
}

// A family without a dialogue: its message, then the unit box with the name
// and the default of the previous set-up.
TEST(SaisieParametres, FamilleSansDialogue) {
    // Each case gives a type, the family forced on it in the catalogue, and the message expected
    // first.
    struct Cas {
        int type, famille;
        std::string message;
    } cas[] = {
        {2970, 14, " ZidIrAdad : Aucun cadran de cette famille développé."},
        {2950, 0, " ZidIrAdad procédure Saisie des paramètres du cadran Répartition"},
    };
    for (const Cas& c : cas) {
        Saisie s(c.type, 48.83, 0, 90);
        s.e.cadran.Catalogue_Cadrans.FixerFamille(c.type, c.famille);
        s.e.dimensions.Nom_Unite = "Nom d'avant";
        s.e.dimensions.Unite_Defaut = 40;
        // With the unit at 0, the box proposes the previous default 40, and an empty answer takes
        // it.
        s.e.dimensions.Unite = 0;
        s.d.Message(c.message).Saisie(
            " Donner la valeur du segment pris\r\n  pour unité en millimètres : \r\n Pour ce type de cadrans : Nom "
            "d'avant",
            "");
        Saisie_Parametres_Repartition(s.e);
        EXPECT_EQ(s.Boite(1).defaut, " 40 mm") << c.type;
        EXPECT_EQ(s.e.dimensions.Unite, 40) << c.type;
        EXPECT_EQ(s.e.dimensions.Echelle, 100) << c.type;
        EXPECT_EQ(s.e.cadran.Fami, c.famille);
    }
}

// Without a default unit the scale cannot be computed: the entry is refused
// as an impossible plane is, and the set-up stays as it was.
TEST(SaisieParametres, SansUniteParDefautLaSaisieEstRefusee) {
    // Whether the answer is empty or 25, a zero default unit gives the refusal message and
    // Cas_Impossible -1.
    for (const std::string reponse : {"", "25"}) {
        Saisie s(2970, 48.83, 0, 90);
        s.e.cadran.Catalogue_Cadrans.FixerFamille(2970, 14);
        EtatDimensions& d = s.e.dimensions;
        d.Unite_Defaut = 0;
        d.Unite = 0;
        d.Echelle = 60;
        d.Nombre_Colonnes_Panneau = "2";
        s.e.cadran.Fami = 2;
        s.d.Message(" ZidIrAdad : Aucun cadran de cette famille développé.")
            .SaisieContenant("Donner la valeur du segment pris", reponse)
            .Message(" ZidIrAdad : longueur par défaut de l'unité nulle, échelle incalculable. Saisie refusée.");
        Saisie_Parametres_Repartition(s.e);
        EXPECT_EQ(d.Cas_Impossible, -1);
        EXPECT_EQ(d.Unite, 0);
        EXPECT_EQ(d.Echelle, 60);
        EXPECT_EQ(d.Nombre_Colonnes_Panneau, "2");
        EXPECT_EQ(s.e.cadran.Fami, 2);
    }
}

// Type 2040 without a radius: the entry is abandoned and the plane that the
// orientation test forced, the unit and its default are put back.
TEST(SaisieParametres, SaisieAbandonneeRemetLeReglage) {
    Saisie s(2040, 48.83, -28, 70);
    EtatDimensions& d = s.e.dimensions;
    d.Unite = 12;
    d.Unite_Defaut = 30;
    d.Nom_Unite = "Nom d'avant";
    // The orientation message forces the plane before the cylinder dialogue. The empty radius
    // answer then abandons.
    s.d.Message("Vertical uniquement ").MessageContenant("Le poncif calculé").Saisie(" Rayon du cylindre  ? ", "");
    // The entry must throw ActionAbandonnee; ADD_FAILURE flags a normal return.
    try {
        Saisie_Parametres_Repartition(s.e);
        ADD_FAILURE() << "saisie non abandonnée";
    } catch (const ActionAbandonnee& a) {
        EXPECT_EQ(a.Prompt(), " Rayon du cylindre non donné : saisie du cadran abandonnée.");
    }
    // Dg -28 and Z 70 are the plane typed before the orientation forced it, put back by the
    // abandon.
    EXPECT_EQ(s.e.plan.Dg, -28);
    EXPECT_EQ(s.e.plan.Z, 70);
    EXPECT_EQ(d.Unite, 12);
    EXPECT_EQ(d.Unite_Defaut, 30);
    EXPECT_EQ(d.Nom_Unite, "Nom d'avant");
}
