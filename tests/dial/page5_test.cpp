// Page 5 driven offscreen with scripted dialogues: its controls and menus,
// the commit (folding, refusal, abandon, file written), the express commit,
// the step marker, the orientation menus, the converter, the equivalent
// horizontal dial, the moved dial, and the road from page 4 and page 1 to
// page 5 and on to page 6.
#include <QListWidget>
#include <QRadioButton>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "banc_page5.h"
#include "catalogue/listes_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "dial/orientation_plan.h"
#include "dial/saisie_parametres.h"
#include "saisie_essai.h"
#include "support/latitudes_tapees.h"
#include "support/textes_compares.h"

using namespace banc_page5;

namespace {

const std::string Horizontal = " Horizontal,  L'inclinaison va être modifiée ";
const std::string DemiGrandAxe = " Demi-grand axe de l'ellipse.";

// A commit of type 900 from the south-east wall of Paris: forced horizontal,
// the unit box answered `unite`.
Form5& Commit900(Banc& b, const std::string& unite = "", const std::string& lieu = "Paris") {
    Form5& p = b.Remplie(900, "48.83", "-28", "90", lieu);
    b.t.dialogues.Message(QuestionCommit, Reponse::Oui).Message(Horizontal).Saisie(BoiteUnite(DemiGrandAxe), unite);
    p.Command3_Click();
    return p;
}

// After a commit from Paris, the plane typed in place "Ailleurs" and the
// commit answered Yes: refused with `refus` (shown with its title, nothing
// saved nor put in force, the field keeping the text), or, `refus` empty,
// taken with the default unit; the parameters then read back. The
// declination is read before the question.
std::optional<Parametres22> CommitTape(const std::string& lat, const std::string& dg, const std::string& z,
                                       const std::string& refus, bool question = true) {
    Banc b;
    Form5& p = Commit900(b);
    const std::string avant = b.Parametres();
    b.Remplie(900, lat, dg, z, "Ailleurs");
    if (question) b.t.dialogues.Message(QuestionCommit, Reponse::Oui);
    if (!refus.empty()) {
        b.t.dialogues.Message(refus);
        p.Command3_Click();
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreSaisieRefusee);
        EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
        EXPECT_EQ(p.LireTexte("Text1"), lat);
        EXPECT_EQ(b.e.lieu.Phi, 48.83);
        EXPECT_EQ(b.e.lieu.Lieu, "Paris");
        return std::nullopt;
    }
    b.t.dialogues.Message(Horizontal).Saisie(BoiteUnite(DemiGrandAxe), "");
    p.Command3_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    const auto lu = b.Lu();
    EXPECT_TRUE(lu);
    if (lu) {
        EXPECT_EQ(b.e.lieu.Phi, lu->Phi);
    }
    return lu;
}

// The texts of several boxes of a page.
void Textes(Formulaire& p, std::initializer_list<std::pair<const char*, std::string>> attendus) {
    for (const auto& [nom, texte] : attendus) EXPECT_EQ(p.LireTexte(nom), texte) << nom;
}

}  // namespace

TEST(Page5, ControlesEtMenus) {
    Banc b;
    Form5 f(*b.cadran);  // before its load step
    EXPECT_EQ(f.windowTitle().toStdString(), "Saisie des paramètres (positions et dimensions)  du cadran,      page 5");
    // The boxes that the load step fills show their names until then (the
    // commit refuses a page never filled); the others are empty until they
    // hold a value.
    for (int i = 1; i <= 23; ++i) {
        const std::string nom = "Text" + std::to_string(i);
        const bool remplieAuChargement = i <= 4 || i == 20 || i == 21;
        EXPECT_EQ(f.LireTexte(nom), remplieAuChargement ? nom : "") << nom;
    }
    const std::vector<std::pair<const char*, const char*>> boutons = {
        {"Command1", "Valeurs par défaut, déja saisies, lieu.              ( Cmd1 )"},
        {"Command2", "X"},
        {"Command3", "Saisir les paramètres    (Cmd3)"},
        {"Command4", " =  "},
        {"Command5", "Suite cadran      Cmd5"},
        {"Command6", " Remise à zéro de l'unité                  Cmd6"},
        {"Command7", " <--- Choix du type de cadran ,   page  4"},
        {"Command8", " Express     Liste des indications Cmd 8   --->"},
        {"Command9", "X"},
        {"Command10", "CHE             Cmd 10"},
    };
    for (const auto& [nom, legende] : boutons) EXPECT_EQ(banc::Legende(f, nom), legende) << nom;
    for (const char* nom : {"Command2", "Command9"}) EXPECT_EQ(f.Bouton(nom)->toolTip().toStdString(), "Quitter ");
    EXPECT_EQ(f.Bouton("Command8")->toolTip().toStdString(),
              "Les demandes de vérifications et les vérifications automatiques seront sautées");
    EXPECT_EQ(f.Bouton("Command10")->toolTip().toStdString(),
              "Calculs des paramètres du CHE (Cadran Horizontal Equivalent face vers ciel)");
    EXPECT_EQ(f.Texte("Text3")->toolTip().toStdString(), "(négative vers l'EST)");
    EXPECT_EQ(f.Texte("Text4")->toolTip().toStdString(), " ( Plan vertical 90°)");
    const std::vector<std::pair<const char*, const char*>> etiquettes = {
        {"Label1", "Latitude degrés décimaux    (négative hémisphère SUD)"},
        {"Label2", "Longitude  degrés décimaux  (négative EST Greenwich)"},
        {"Label3", "Déclinaison gnomonique  degrés décimaux"},
        {"Label4", "Inclinaison  gnomonique degrés décimaux"},
        {"Label5", "Lieu  (Lb  5)"},
        {"Label6", "Unités"},
        {"Label7", "Minutes"},
        {"Label8", "Secondes"},
        {"Label9", "Décimal"},
        {"Label10", "Hémisphère  SUD,   Longitude  EST "},
        // The page takes the decimal comma as the point (before, the label
        // said "à point et non à virgule").
        {"Label11", "Nombres décimaux à point ou à virgule. "},
        {"Label12", "Lb12        Psi"},
        {"Label13", "Lb13      Ro        ( 0° à +/- 180°)"},
        {"Label22", "Lb 22     Ro     ( 0°/360°)"},
        {"Label21", "Lb21  Sprim  (S')"},
        {"Label14", "Lb 14     Sigma"},
        {"Label15", "Lb15       Echelle"},
        {"Label16", "Lbl16           Unité"},
        {"Label17", "Lbl17           Va1"},
        {"Label20", "Lbl20         Va4"},
    };
    for (const auto& [nom, legende] : etiquettes) EXPECT_EQ(f.Etiquette(nom)->text().toStdString(), legende) << nom;
    EXPECT_EQ(f.Cadre("Frame1")->title().toStdString(), "Décimaliser ");
    EXPECT_EQ(f.Option("Option1")->text().toStdString(), "Signe +");
    EXPECT_EQ(f.Option("Option2")->text().toStdString(), "Signe -  ");
    EXPECT_TRUE(f.Option("Option2")->isChecked());
    EXPECT_EQ(f.CouleurBouton("Command5"), CouleurEtape::PasEncore);
    const std::vector<std::pair<const char*, const char*>> menus = {
        {"MnuRetourPage1", "Retour page une  |"},
        {"MnuPolaireAngleHoraire", "01 - Polaire : Inclinaison  calculée d'aprés l'angle horaire pointé."},
        {"MnuPolaireDeclinaison", "02 - Polaire  : Déclinaison calculée d'aprés l' inclinaison"},
        {"MnuPolaireInclinaison", "03 - Polaire : Inclinaison calculée d'aprés la déclinaison gnomonique."},
        {"MnuEquatorial", "Equatorial  Dg et Z  |"},
        {"MnuEquatorialFaceCiel", "04 - Inclinaison de la face vers ciel"},
        {"MnuNordEst", "05 - NORD EST"},
        {"MnuEst", "06 - EST"},
        {"MnuSudEst", "07 - SUD EST"},
        {"MnuSud", "08 - SUD"},
        {"MnuSudOuest", "09 - SUD OUEST"},
        {"MnuOuest", "10 - OUEST"},
        {"MnuNordOuest", "11 - NORD OUEST"},
        {"MnuNord", "12 - NORD"},
        {"MnuHorizontal", "13 - Horizontal , 0°"},
        {"MnuInclineCiel", "14 - Incliné, face vers ciel, 0 à 90° ( Par défaut 45°)"},
        {"MnuVertical", "15 - Vertical, 90°"},
        {"MnuInclineSol", "16 Incliné, face vers sol, 90 à 180° (Par défaut 135°)"},
        {"MnuCadranDemenage", "Cadran déménagé |"},
        {"MnuNoms1900", "Noms mode 1900 | "},
        {"MnuHorizontal1900", "Horizontal"},
        {"MnuMeridional", "Méridional"},
        {"MnuOccidental", "Occidental"},
        {"MnuOriental", "Oriental"},
        {"MnuSeptentrional", "Septentrional"},
    };
    for (const auto& [nom, legende] : menus) EXPECT_EQ(f.Menu(nom)->text().toStdString(), legende) << nom;
}

TEST(Page5, ChargementMontreLeReglageEnregistre) {
    Banc b;
    Form5& p = b.P5();
    Textes(p, {{"Text1", " 48.83333"},
               {"Text2", ArrondiTexte(b.e.lieu.Lg, 5)},
               {"Text3", "-28°     (E)"},
               {"Text4", " 90"},
               {"Text5", "Paris"},
               {"Text20", " 700 : CID à oeilleton (dit cadran à style droit)"},
               {"Text21", "Incliné et déclinant"}});
    EXPECT_EQ(b.t.systeme.bips, 1);
}

// The declination is folded and marked before the question; a No stops there.
TEST(Page5, DeclinaisonRepliee) {
    struct Cas {
        const char* tape;
        const char* montre;
        double Dg;
    } cas[] = {{"-200", " 160°     O", 160},           {"300", "-60°     (E)", -60}, {"-180", " 180°     O", 180},
               {"15 W", " 15°     O", 15},              {"-0°     O", " 0°     O", 0},
               {"28 (E)", "-28°     (E)", -28},          {"28 e", "-28°     (E)", -28},
               // The ends of the field's range fold like any other value
               // (a value within a degree written as the rounded texts are).
               {"360", " 0°     O", 0},                {"-360", " 0°     O", 0},
               {"359.5 E", "+0.5°     O", 0.5},         {"+0.5°     O", "+0.5°     O", 0.5},
               {"-28 °     (E)", "-28°     (E)", -28}};
    Banc b;
    for (const Cas& c : cas) {
        Form5& p = b.Remplie(900, "48.83", c.tape, "90");
        b.t.dialogues.Message(QuestionCommit, Reponse::Non);
        p.Command3_Click();
        EXPECT_EQ(p.LireTexte("Text3"), c.montre) << c.tape;
        EXPECT_EQ(LireNombre(p.LireTexte("Text3")), c.Dg) << c.tape;
        EXPECT_EQ(b.e.plan.Dg, -28) << c.tape << " : not committed, the plane in force stays";
    }
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, " Saisies");
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OuiNon);
    // Not a number (an empty field neither): refused before the question, the
    // field and the plane kept.
    const std::string avant = b.Parametres();
    for (const char* tape : {"abc", ""}) {
        Form5& p = b.Remplie(900, "48.83", tape, "90");
        b.t.dialogues.Message(std::string("« ") + tape +
                              " » n'est pas un nombre : tapez la déclinaison gnomonique en degrés décimaux, par "
                              "exemple -28");
        p.Command3_Click();
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreSaisieRefusee);
        EXPECT_EQ(p.LireTexte("Text3"), tape);
        EXPECT_EQ(b.e.plan.Dg, -28) << tape;
        EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
    }
    // Beyond a turn either way, or a letter against the sign: refused before
    // the question.
    const std::string quoi = "la déclinaison gnomonique en degrés décimaux";
    for (const auto& [tape, refus] : std::vector<std::pair<std::string, std::string>>{
             {"1e12", "« 1e12 » est hors des limites : tapez " + quoi + " entre -360 et 360, par exemple -28"},
             {"361", "« 361 » est hors des limites : tapez " + quoi + " entre -360 et 360, par exemple -28"},
             {"-28 O", "« -28 O » : la lettre O contredit le signe tapé : tapez " + quoi + ", par exemple -28"},
             {"28 N", "« 28 N » : la lettre N ne convient pas, la lettre est O (ou W) ou E : tapez " + quoi +
                          ", par exemple -28"}}) {
        Form5& p = b.Remplie(900, "48.83", tape, "90");
        b.t.dialogues.Message(refus);
        p.Command3_Click();
        EXPECT_EQ(p.LireTexte("Text3"), tape);
        EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
    }
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

TEST(Page5, AngleTropGrandRefuse) {
    // An inclination beyond any number ("1e400") or a declination too large
    // to be an angle: the commit, the express commit and the equivalent
    // horizontal dial refuse the typed text and change nothing. Before, the
    // commit took the inclination, the drawing offset taken from it
    // overflowed, and the set-up could no longer be saved.
    Banc b;
    Form5& p = b.P5();
    const std::string avant = b.Parametres();
    const double Z = b.e.plan.Z, Dg = b.e.plan.Dg;
    const std::string inclinaison =
        "« 1e400 » est hors des limites : tapez l'inclinaison du plan en degrés décimaux entre -360 et 360, par exemple 90";
    b.Remplie(900, "48.83", "-28", "1e400");
    b.t.dialogues.Message(QuestionCommit, Reponse::Oui).Message(inclinaison);
    p.Command3_Click();
    b.t.dialogues.Message(inclinaison);
    p.Command8_Click();
    b.t.dialogues.Message(inclinaison);
    p.Command10_Click();
    b.Remplie(900, "48.83", "-1e300", "90");
    b.t.dialogues.Message(
        "« -1e300 » est hors des limites : tapez la déclinaison gnomonique en degrés décimaux entre -360 et 360, par exemple -28");
    p.Command8_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
    EXPECT_EQ(b.e.plan.Z, Z);
    EXPECT_EQ(b.e.plan.Dg, Dg);
    EXPECT_FALSE(b.catalogue->Page6Chargee());
    // An angle is one within a turn either way: 1e9 is refused too.
    b.Remplie(900, "48.83", "-28", "1e9");
    b.t.dialogues.Message(
        "« 1e9 » est hors des limites : tapez l'inclinaison du plan en degrés décimaux entre -360 et 360, par exemple 90");
    p.Command8_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
}

// Type 900 typed at -28 on a wall of Paris: forced horizontal facing the
// equator, committed and saved; the step marker turns green.
TEST(Page5, CommitAnalemmatique) {
    Banc b;
    Form5& p = b.Remplie(900, "48.83", "-28", "90", "Saint-Jean, \"le haut\", rive");
    const int bips = b.t.systeme.bips;
    b.t.dialogues.Message(QuestionCommit, Reponse::Oui).Message(Horizontal).Saisie(BoiteUnite(DemiGrandAxe), "");
    QTest::mouseClick(p.Bouton("Command3"), Qt::LeftButton);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().back().defaut, " 30 mm");
    Textes(p, {{"Text3", " 0°     O"},
               {"Text4", " 0"},
               {"Text11", " 48.83"},
               {"Text12", " 0"},
               {"Text23", " 0"},
               {"Text22", " 0"},
               {"Text13", " 0"},
               {"Text14", " 100"},
               {"Text15", " 50"},
               {"Text10", ""}});
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::Suivante);
    EXPECT_EQ(b.e.dimensions.UniteEntree.Pour(CadranEnVigueur(b.e)), 50);
    EXPECT_EQ(b.t.systeme.bips, bips + 1);
    SansNonNombre(p);

    const auto lu = b.Lu();
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Typca, 900);
    EXPECT_EQ(lu->Phi, 48.83);
    EXPECT_EQ(lu->Dg, 0);
    EXPECT_EQ(lu->Z, 0);
    EXPECT_EQ(lu->Unite, 50);
    EXPECT_EQ(lu->Unite_Defaut, 50);
    EXPECT_EQ(lu->Echelle, 100);
    EXPECT_EQ(lu->Decalage_Y, -15);
    EXPECT_EQ(lu->Nom_Unite, DemiGrandAxe);
    EXPECT_EQ(lu->Lieu, "Saint-Jean, \"le haut\", rive");
    // Shown again from the file.
    p.Command1_Click();
    EXPECT_EQ(p.LireTexte("Text5"), "Saint-Jean, \"le haut\", rive");
}

TEST(Page5, CommitRefuseNeSauveRien) {
    Banc b;
    Form5& p = Commit900(b);
    const std::string avant = b.Parametres();
    const int bips = b.t.systeme.bips;
    b.Remplie(710, "48.83", "-28", "120");
    b.t.dialogues.Message(QuestionCommit, Reponse::Oui)
        .Message(" Obligatoirement proche vertical")
        .Message(" Inclinaison  trop éloignée de 90° ");
    p.Command3_Click();
    EXPECT_EQ(p.LireTexte("Text10"), "Cas impossible");
    EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::Suivante);
    EXPECT_EQ(b.t.systeme.bips, bips + 1);
    // The refused dial is not in force; a later good commit empties the status box.
    EXPECT_EQ(b.e.plan.Z, 0);
    EXPECT_EQ(b.e.lieu.Lieu, "Paris");
    Commit900(b, "", "Lyon");
    EXPECT_EQ(p.LireTexte("Text10"), "");
    EXPECT_NE(b.Parametres(), avant);
}

TEST(Page5, ChampsNonRemplisOuLatitudeImpossible) {
    Banc b;
    const std::string avant = b.Parametres();
    Form5& p = b.Remplie(900, "  Text1 ", "-28", "90");
    b.t.dialogues.Message(QuestionCommit, Reponse::Oui).Message(Remplir);
    p.Command3_Click();
    b.t.dialogues.Message(Remplir);
    p.Command8_Click();
    for (const std::string lat : {"95", "-90.5"}) {
        const std::string refus =
            "« " + lat + " » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85";
        b.Remplie(900, lat, "-28", "90");
        b.t.dialogues.Message(QuestionCommit, Reponse::Oui).Message(refus);
        p.Command3_Click();
        b.t.dialogues.Message(refus);
        p.Command8_Click();
        EXPECT_EQ(p.LireTexte("Text1"), lat);
    }
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
    EXPECT_EQ(b.e.lieu.Phi, 48 + 50.0 / 60);
    EXPECT_FALSE(b.catalogue->Page6Chargee());
}

// Texts typed as the latitude, then the commit answered Yes: a text that is
// not a latitude is refused with its French message, the field keeps it and
// the parameters file is not touched; a number with blanks, a decimal comma
// or a sign is taken and saved.
TEST(Page5, LatitudesTapees) {
    const std::string vide = "«  » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85";
    // The letters of the compass give the sign, either case; against a typed
    // sign, or of the other axis, they are refused.
    std::vector<LatitudeTapee> cas = LatitudesTapees(vide);
    const std::string tapez = " : tapez la latitude en degrés décimaux, par exemple 48.85";
    cas.push_back({"33.87 S", "", -33.87});
    cas.push_back({"33.87° s", "", -33.87});
    cas.push_back({"-33.5 °   S", "", -33.5});
    cas.push_back({"48.83 n", "", 48.83});
    cas.push_back({"-33.87 N", "« -33.87 N » : la lettre N contredit le signe tapé" + tapez, 0});
    cas.push_back({"2.35 E", "« 2.35 E » : la lettre E ne convient pas, la lettre est N ou S" + tapez, 0});
    for (const LatitudeTapee& c : cas) {
        SCOPED_TRACE("« " + c.tape + " »");
        const auto lu = CommitTape(c.tape, "-28", "90", c.refus);
        if (c.refus.empty() && lu) {
            EXPECT_EQ(lu->Phi, c.phi);
            EXPECT_EQ(lu->Lieu, "Ailleurs");
        }
    }
}

// Each field takes its own unit (the degree sign) and no other field's: a
// latitude in hours, an inclination in millimetres or seconds, a declination
// in minutes are refused at the commit and nothing is saved. Before, each was
// taken as its number and saved. The entry boxes read with the same reader.
TEST(Page5, UnitesDesAutresChampsRefusees) {
    struct Cas {
        const char *lat, *dg, *z;
        std::string refus;  // "" when taken
    };
    const std::string apres = " » ne convient pas après le nombre : tapez ";
    const Cas cas[] = {
        {"14 h", "-28", "90", "« 14 h » : « h" + apres + "la latitude en degrés décimaux, par exemple 48.85"},
        {"48.83", "-28", "30 mm",
         "« 30 mm » : « mm" + apres + "l'inclinaison du plan en degrés décimaux, par exemple 90"},
        {"48.83", "-28", "12 s", "« 12 s » : « s" + apres + "l'inclinaison du plan en degrés décimaux, par exemple 90"},
        {"48.83", "-28 mn", "90",
         "« -28 mn » : « mn" + apres + "la déclinaison gnomonique en degrés décimaux, par exemple -28"},
        {"48.83", "-28", "90 E",
         "« 90 E » : « E" + apres + "l'inclinaison du plan en degrés décimaux, par exemple 90"},
        {"48.83°", "-28°", "90°", ""},
        {"48.83° N", "28°     (E)", "90 °", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.lat) + " | " + c.dg + " | " + c.z);
        const auto lu = CommitTape(c.lat, c.dg, c.z, c.refus, std::string(c.dg) != "-28 mn");
        // (Type 900 is made horizontal: its plane is not the one typed.)
        if (c.refus.empty() && lu) {
            EXPECT_EQ(lu->Phi, 48.83);
            EXPECT_EQ(lu->Lieu, "Ailleurs");
        }
    }
    // An entry box: the unit segment in millimetres refuses an hour.
    Banc b;
    Form5& p = b.Remplie(900, "48.83", "-28", "90");
    const std::string avant = b.Parametres();
    b.t.dialogues.Message(QuestionCommit, Reponse::Oui)
        .Message(Horizontal)
        .Saisie(BoiteUnite(DemiGrandAxe), "40 h")
        .Message("« 40 h » : « h" + apres + "la longueur du segment unité en mm, ou 0 pour l'unité par défaut, par exemple 40")
        .Saisie(BoiteUnite(DemiGrandAxe), "40 mm");
    p.Command3_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.e.dimensions.Unite, 40);
}

// An entry abandoned on the way (no radius for type 2040) saves nothing and
// puts place, plane and dimensions back as they were before the commit.
TEST(Page5, CommitAbandonneRemetLeReglage) {
    Banc b;
    Form5& p = b.Remplie(2040, "45", "10", "60", "Ailleurs");
    const std::string avant = b.Parametres();
    const double uniteAvant = b.e.dimensions.Unite;
    b.t.dialogues.Message(QuestionCommit, Reponse::Oui)
        .Message("Vertical uniquement ")
        .MessageContenant("Le poncif calculé")
        .Saisie(" Rayon du cylindre  ? ", "")
        .Message(" Rayon du cylindre non donné : saisie du cadran abandonnée.");
    p.Command3_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
    EXPECT_EQ(b.e.lieu.Phi, 48 + 50.0 / 60);
    EXPECT_EQ(b.e.lieu.Lieu, "Paris");
    EXPECT_EQ(b.e.plan.Dg, -28);
    EXPECT_EQ(b.e.plan.Z, 90);
    EXPECT_EQ(b.e.dimensions.Unite, uniteAvant);
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore);
}

// Type 980 is drawn for latitude 45: it is saved and shown with it.
TEST(Page5, CommitMultilatitudesSauveLatitude45) {
    Banc b;
    Form5& p = b.Remplie(980, "48.83", "-28", "90");
    b.t.dialogues.Message(QuestionCommit, Reponse::Oui)
        .Message(Horizontal)
        .MessageContenant("Multilatitudes,latitudes de")
        .Saisie(BoiteUnite(DemiGrandAxe), "");
    p.Command3_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    const auto lu = b.Lu();
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Phi, 45);
    EXPECT_EQ(lu->Typca, 980);
    EXPECT_EQ(p.LireTexte("Text1"), " 45");
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::Suivante);
}

// The step marker: Command5 acts only when green; Command8 skips the unit box
// right after a commit, and asks it after Command5.
TEST(Page5, SuiteEtExpress) {
    Banc b;
    Form5& p = b.P5();
    b.e.dimensions.UniteEntree.Retenir(CadranEnVigueur(b.e), 30);
    // Grey: it says what to do first.
    b.t.dialogues.Message(MessageSuiteCadranPage5);
    QTest::mouseClick(p.Bouton("Command5"), Qt::LeftButton);
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "Suite cadran");
    EXPECT_FALSE(b.e.dimensions.UniteEntree.Pour(CadranEnVigueur(b.e)));
    EXPECT_FALSE(b.catalogue->Page6Chargee());

    Commit900(b);
    // Express right after the commit: no question, no unit box.
    QTest::mouseClick(p.Bouton("Command8"), Qt::LeftButton);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(p.LireTexte("Text3"), " 0°     O");
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore);
    EXPECT_FALSE(b.e.dimensions.UniteEntree.Pour(CadranEnVigueur(b.e)));
    ASSERT_TRUE(b.catalogue->Page6Chargee());
    EXPECT_TRUE(b.catalogue->Page6().isVisible());

    // Commit, Command5, then the express asks the unit again.
    Commit900(b, "40");
    QTest::mouseClick(p.Bouton("Command5"), Qt::LeftButton);
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore);
    b.t.dialogues.Saisie(BoiteUnite(DemiGrandAxe), "");
    p.Command8_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().back().defaut, " 40 mm");
    EXPECT_EQ(b.e.dimensions.Unite, 50);
    EXPECT_EQ(b.Lu()->Unite, 50);

    // The express marks the east without parentheses.
    b.Remplie(2020, "48.83", "-28", "90");
    b.t.dialogues.Message("Plein midi, vertical").Saisie(BoiteUnite("Rayon  du cylindre."), "");
    p.Command8_Click();
    EXPECT_EQ(p.LireTexte("Text3"), " 0°     O");
    b.Remplie(1030, "48.83", "-28", "90");
    b.t.dialogues.Saisie(BoiteUnite(" Rayon du cadran."), "");
    p.Command8_Click();
    EXPECT_EQ(p.LireTexte("Text3"), "-28°     E");
}

// Page 6 filled by the hand-over after a commit.
// The unit a commit entered is taken without its box by the next express
// entry of that same dial only: a type taken on page 4 and put aside does not
// take it from the dial in force, another dial asks its own, and a type that
// asks its unit in its own box is not asked it twice.
TEST(Page5, LUniteEntreeResteASonCadran) {
    const std::string colonne = " Rayon du cylindre. ";
    const std::string style =
        " L'unité est le rayon, donner la longueur du style droit en mm ( 0.05 à 0.4 rayon) ?  \r\n  Exemple :  6 mm";
    {
        // Type 710 taken on page 4, then its saved case brought back: the
        // dial in force keeps its answer, the express asks nothing.
        Banc b;
        Form5& p = b.P5();
        Commit900(b, "60");
        Form4& p4 = b.catalogue->Page4();
        p4.EcrireTexte("Text2", "710");
        p4.Command4_Click();
        p4.MnuCasPrécédant_Click();
        ASSERT_EQ(b.e.cadran.TypePris, 0);
        p.Command8_Click();
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.t.dialogues.Journal().size(), 3u);  // the commit's boxes only
        EXPECT_EQ(b.e.dimensions.Unite, 60);
        // Used once: the next express asks it.
        b.t.dialogues.Saisie(BoiteUnite(DemiGrandAxe), "");
        p.Command8_Click();
        EXPECT_TRUE(b.t.dialogues.Epuise());
    }
    {
        // Another dial (type 260 in the boxes) asks its unit.
        Banc b;
        Form5& p = b.P5();
        Commit900(b, "60");
        b.Remplie(260, "48.83", "0", "0");
        b.t.dialogues.Saisie(BoiteUnite(" Longueur des droites horaires. "), "45");
        p.Command8_Click();
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.e.dimensions.Unite, 45);
    }
    {
        // Type 2030 asks its unit in its own box, once, after a commit of
        // another type as after none.
        Banc b;
        Form5& p = b.P5();
        Commit900(b, "60");
        b.Remplie(2030, "48.83", "0", "90");
        b.t.dialogues.Message(QuestionCommit, Reponse::Oui)
            .Message("Vertical uniquement ")
            .Saisie(BoiteUnite(colonne), "60")
            .Saisie(style, "");
        p.Command3_Click();
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.e.dimensions.Unite, 60);
        EXPECT_EQ(b.Lu()->Typca, 2030);
    }
}

// Dial 700 committed at Dg -28 with a unit of 20 mm, then a declination of
// 10 typed and the express commit: that is another dial, whose unit box is
// shown (45 mm taken), as a fresh program given the same file shows it. With
// the declination left as committed, the express takes the 20 mm without the
// box.
TEST(Page5, LExpressDUnAutrePlanDemandeSonUnite) {
    for (const bool autrePlan : {false, true}) {
        Banc b;
        Form5& p = b.Remplie(700, "48.83", "-28", "90");
        b.t.dialogues.Message(QuestionCommit, Reponse::Oui).Saisie(BoiteUnite(" Longueur du style droit."), "20");
        p.Command3_Click();
        ASSERT_TRUE(b.t.dialogues.Epuise());
        ASSERT_EQ(b.e.dimensions.Unite, 20);
        if (autrePlan) {
            p.EcrireTexte("Text3", "10");
            b.t.dialogues.Saisie(BoiteUnite(" Longueur du style droit."), "45");
        }
        p.Command8_Click();
        EXPECT_TRUE(b.t.dialogues.Epuise()) << autrePlan;
        EXPECT_EQ(b.e.plan.Dg, autrePlan ? 10 : -28);
        EXPECT_EQ(b.e.dimensions.Unite, autrePlan ? 45 : 20) << autrePlan;
        EXPECT_EQ(b.Lu()->Unite, autrePlan ? 45 : 20) << autrePlan;
    }
}

TEST(Page5, PassageALaPage6) {
    Banc b;
    Form5& p = Commit900(b);
    p.Command5_Click();
    ASSERT_TRUE(b.catalogue->Page6Chargee());
    Form6& p6 = b.catalogue->Page6();
    EXPECT_TRUE(p6.isVisible());
    ListeLignes attendu;
    Liste_Indications_Ordinaires(b.e, attendu);
    EXPECT_EQ(p6.Lignes(), attendu);
    EXPECT_GT(attendu.size(), 3u);
    Textes(p6, {{"Text1", "Paris"},
                {"Text2", " 900 Analemmatique ordinaire          Fami.: 4"},
                {"Text5", " Dg =  0°,  Z =  0°,  Phi  =  48.83°"}});
    // Page 6's back button shows page 5 again.
    p.hide();
    p6.Command6_Click();
    EXPECT_TRUE(p.isVisible());
}

TEST(Page5, MenusPolairesEtEquatorial) {
    Banc b;
    Form5& p = b.P5();
    const std::string signe = " Le signe de la déclinaison gnomonique sera conservé ";
    // 02: too steep a plane cannot be polar.
    b.Remplie(700, "48.83", "10", "30");
    b.t.dialogues.Message(signe).Message(" ZidIrAdad, cas impossible pour cette inclinaison, vérifier et recommencer.");
    p.Menu("MnuPolaireDeclinaison")->trigger();
    EXPECT_EQ(p.LireTexte("Text4"), " 48.83");
    EXPECT_EQ(p.LireTexte("Text3"), " 0°");
    EXPECT_EQ(b.t.dialogues.Journal().at(0).boutons, Boutons::OK | Boutons::Information);
    // 02: Z 60, Dg -20.
    b.Remplie(700, "48.83", "-20", "60");
    b.t.dialogues.Message(signe);
    p.Menu("MnuPolaireDeclinaison")->trigger();
    EXPECT_EQ(p.LireTexte("Text3"), "-48.68494°");
    EXPECT_EQ(p.LireTexte("Text4"), "60");

    // 04: the face turned to the sky.
    b.Remplie(700, "-33.9", "10", "30");
    const double dgAvant = b.e.plan.Dg, zAvant = b.e.plan.Z;
    p.Menu("MnuEquatorialFaceCiel")->trigger();
    EXPECT_EQ(p.LireTexte("Text4"), " 56.1 ° ");
    EXPECT_EQ(p.LireTexte("Text3"), " 0°");
    EXPECT_EQ(b.e.plan.Dg, dgAvant);  // the boxes only
    EXPECT_EQ(b.e.plan.Z, zAvant);
    b.Remplie(700, "0", "10", "30");
    p.Menu("MnuEquatorialFaceCiel")->trigger();
    EXPECT_EQ(p.LireTexte("Text4"), " 90 ° ");
    EXPECT_EQ(p.LireTexte("Text3"), " 180°");

    // 01: the plane turned to the hour angle 30 contains the polar axis and
    // faces the Sun's azimuth on the equator at that hour.
    b.Remplie(700, "48.83", "10", "30");
    b.t.dialogues.Saisie("Donner l'angle horaire pointé sur l'équateur en degrés", "30");
    // The plane the menu computes, held over the menu (only its boxes outlast it).
    std::optional<ActionDeLUtilisateur> tenue(std::in_place, b.e);
    p.Menu("MnuPolaireAngleHoraire")->trigger();
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "Angle horaire à la sous stylaire");
    EXPECT_EQ(b.t.dialogues.Journal().back().defaut, "0°");
    const double r = std::acos(-1.0) / 180;
    EXPECT_NEAR(b.e.plan.Dg, std::atan2(std::sin(30 * r), std::sin(48.83 * r) * std::cos(30 * r)) / r, 1e-6);
    EXPECT_NEAR(saisie_essai::AnglePlanAxe(48.83, b.e.plan.Dg, b.e.plan.Z), 0, 1e-9);
    EXPECT_EQ(p.LireTexte("Text3"), ArrondiTexte(b.e.plan.Dg, 5) + "°");
    EXPECT_EQ(p.LireTexte("Text4"), ArrondiTexte(b.e.plan.Z, 5) + " ° ");

    // 03: from the declination, reflected above 180.
    b.Remplie(700, "48.83", "200", "30");
    p.Menu("MnuPolaireInclinaison")->trigger();
    EXPECT_EQ(b.e.plan.Dg, 160);
    EXPECT_NEAR(saisie_essai::AnglePlanAxe(48.83, 160, b.e.plan.Z), 0, 1e-9);
    EXPECT_EQ(p.LireTexte("Text4"), ArrondiTexte(b.e.plan.Z, 5) + " ° ");
    tenue.reset();
    EXPECT_EQ(b.e.plan.Dg, -28) << "the plane in force waits for the commit";

    // An unfilled page is refused, each menu with its own field.
    b.Remplie(700, "Text1", "10", "Text4");
    for (const char* m :
         {"MnuPolaireAngleHoraire", "MnuPolaireDeclinaison", "MnuPolaireInclinaison", "MnuEquatorialFaceCiel"}) {
        b.t.dialogues.Message(Remplir);
        p.Menu(m)->trigger();
    }
    // Not exactly the initial text: not a number, refused.
    b.Remplie(700, "48.83", "10", " Text4");
    b.t.dialogues.Message(signe).Message(
        "« Text4 » n'est pas un nombre : tapez l'inclinaison du plan en degrés décimaux, par exemple 90");
    p.Menu("MnuPolaireDeclinaison")->trigger();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    SansNonNombre(p);
}

TEST(Page5, MenusDeclinaisonsInclinaisonsEtNoms1900) {
    Banc b;
    Form5& p = b.Remplie(250, "48.83", "10", "30");
    struct Cas {
        const char* menu;
        const char* text3;
        const char* text4;
        double Dg, Z;
    } cas[] = {
        {"MnuNordEst", "-135°", "30", -135, 30},      {"MnuEst", "-90°", "30", -90, 30},
        {"MnuSudEst", "-45°", "30", -45, 30},         {"MnuSud", " 0°", "30", 0, 30},
        {"MnuSudOuest", " 45°", "30", 45, 30},        {"MnuOuest", " 90°", "30", 90, 30},
        {"MnuNordOuest", " 135°", "30", 135, 30},     {"MnuNord", " 180", "30", 180, 30},
        {"MnuHorizontal", " 0", " 0", 0, 0},          {"MnuInclineCiel", "10", " 45 ° ", 10, 45},
        {"MnuVertical", "10", " 90", 10, 90},         {"MnuInclineSol", "10", " 135 ° ", 10, 135},
        {"MnuHorizontal1900", " 0", " 0", 0, 0},      {"MnuMeridional", " 0", " 90", 0, 90},
        {"MnuOccidental", " 90", " 90", 90, 90},      {"MnuOriental", "-90", " 90", -90, 90},
        {"MnuSeptentrional", " 180", " 90", 180, 90},
    };
    for (const Cas& c : cas) {
        b.Remplie(250, "48.83", "10", "30");
        b.e.plan.Dg = 10;
        b.e.plan.Z = 30;
        b.e.lieu.Phi = 48.83;
        p.Menu(c.menu)->trigger();
        EXPECT_EQ(p.LireTexte("Text3"), c.text3) << c.menu;
        EXPECT_EQ(p.LireTexte("Text4"), c.text4) << c.menu;
        // What the commit will read.
        EXPECT_EQ(LireNombre(p.LireTexte("Text3")), c.Dg) << c.menu;
        EXPECT_EQ(LireNombre(p.LireTexte("Text4")), c.Z) << c.menu;
    }
    // Horizontal in the southern hemisphere (the shared latitude, not the box).
    b.e.lieu.Phi = -33;
    p.Menu("MnuHorizontal")->trigger();
    EXPECT_EQ(p.LireTexte("Text3"), " 180");
    // The old names are for the types known before 1900.
    b.Remplie(710, "48.83", "10", "30");
    b.e.plan.Dg = 10;
    for (const char* m : {"MnuHorizontal1900", "MnuMeridional", "MnuSeptentrional"}) {
        b.t.dialogues.Message(" type Inexistant avant le 20e siècle");
        p.Menu(m)->trigger();
        EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK | Boutons::Information);
    }
    EXPECT_EQ(p.LireTexte("Text3"), "10");
    EXPECT_EQ(b.e.plan.Dg, 10);
}

TEST(Page5, ConvertisseurCHEEtRemiseAZeroDeLUnite) {
    Banc b;
    Form5& p = b.P5();
    p.EcrireTexte("Text6", "48");
    p.EcrireTexte("Text7", "-30");
    p.EcrireTexte("Text8", "36");
    QTest::mouseClick(p.Bouton("Command4"), Qt::LeftButton);
    EXPECT_EQ(p.LireTexte("Text9"), "-48.51");
    p.Option("Option1")->click();
    p.Command4_Click();
    EXPECT_EQ(p.LireTexte("Text9"), " 48.51");

    // Command10: the equivalent horizontal dial only; nothing saved.
    Commit900(b);
    const std::string avant = b.Parametres();
    b.Remplie(900, "48.83", "0", "90");
    QTest::mouseClick(p.Bouton("Command10"), Qt::LeftButton);
    Textes(p, {{"Text11", "-41.17"}, {"Text13", " 0"}, {"Text12", " 180"}, {"Text23", " 180"}});
    EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::Suivante);
    b.Remplie(900, "91", "0", "90");
    b.t.dialogues.Message(
        "« 91 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85");
    p.Command10_Click();
    EXPECT_EQ(p.LireTexte("Text11"), "-41.17");

    // Command6: the unit and Va1..Va4 reset, the step marker grey.
    b.e.dimensions.Va1 = 3;
    const CadranDeLaReponse cadran = CadranEnVigueur(b.e);
    b.e.dimensions.UniteEntree.Retenir(cadran, b.e.dimensions.Unite);
    QTest::mouseClick(p.Bouton("Command6"), Qt::LeftButton);
    EXPECT_EQ(b.e.dimensions.Unite, 0);
    EXPECT_EQ(b.e.dimensions.Va1, 0);
    EXPECT_FALSE(b.e.dimensions.UniteEntree.Pour(cadran));
    for (const char* t : {"Text15", "Text16", "Text17", "Text18", "Text19"}) EXPECT_EQ(p.LireTexte(t), " 0") << t;
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore);
}

TEST(Page5, CadranDemenage) {
    Banc b;
    Form5& p = b.Remplie(700, "43.3", "0", "0");
    // No: only the equivalent horizontal dial of the boxes is shown.
    b.t.dialogues.Message("Latitude du lieu nouveau \r\n bien saisie dans son champs ?", Reponse::Non);
    p.Menu("MnuCadranDemenage")->trigger();
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "NOUVEAU DOMICILE SAISI ?");
    EXPECT_EQ(p.LireTexte("Text11"), " 43.3");
    EXPECT_EQ(p.LireTexte("Text3"), "0");

    // Yes: the horizontal dial of Paris carried to 43.3 degrees.
    const std::string avant = b.Parametres();
    b.t.dialogues.Message("Latitude du lieu nouveau \r\n bien saisie dans son champs ?", Reponse::Oui)
        .Saisie("Latitude du cadran avant son déménagement ? ", "48.83")
        .Saisie("Déclinaison gnomonique du cadran avant son déménagement ? ", "0")
        .Saisie("Inclinaison du cadran avant son déménagement ? ", "0")
        .MessageContenant(" Bien vérifier expérimentalement ")
        .MessageContenant("Lieu origine : ");
    p.Menu("MnuCadranDemenage")->trigger();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal()[2].defaut, TexteNombre(48 + 50.0 / 60));  // the saved dial proposed
    Textes(p, {{"Text3", " 180"}, {"Text4", " 5.53"}, {"Text11", " 48.83"}});
    EXPECT_NEAR(LireNombre(p.LireTexte("Text13")), 0, 1e-3);
    EXPECT_TEXTES_EGAUX(b.Parametres(), avant);  // committed only by the commit button
    SansNonNombre(p);

    // A new latitude beyond 90 degrees: refused before the question.
    b.Remplie(700, "120", "0", "0");
    b.t.dialogues.Message(
        "« 120 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85");
    p.Menu("MnuCadranDemenage")->trigger();
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

TEST(Page5, RoutesDepuisLesPages4Et1) {
    Banc b;
    // Page 4: the type taken, then the hand-over fills page 5.
    Form4& p4 = b.catalogue->Page4();
    p4.EcrireTexte("Text2", "900");
    p4.Command4_Click();
    b.t.dialogues.Message(" Voulons-nous effacer le fichier xy ? ", Reponse::Non);
    QTest::mouseClick(p4.Bouton("Command5"), Qt::LeftButton);
    ASSERT_TRUE(b.cadran->Page5Chargee());
    Form5& p = b.cadran->Page5();
    EXPECT_TRUE(p.isVisible());
    Textes(p, {{"Text20", " 900 : Analemmatique ordinaire "},
               {"Text21", "Horizontal"},
               {"Text1", " 48.83333"},
               {"Text3", "-28"},
               {"Text4", " 90"},
               {"Text5", "Paris"}});

    // On to page 6 through the commit, the unit asked with the type's default.
    b.t.dialogues.Message(QuestionCommit, Reponse::Oui).Message(Horizontal).Saisie(BoiteUnite(DemiGrandAxe), "60");
    p.Command3_Click();
    EXPECT_EQ(b.t.dialogues.Journal().back().defaut, " 50 mm");
    EXPECT_EQ(p.LireTexte("Text14"), " 80");
    p.Command5_Click();
    ASSERT_TRUE(b.catalogue->Page6Chargee());
    EXPECT_EQ(b.catalogue->Page6().LireTexte("Text2"), " 900 Analemmatique ordinaire          Fami.: 4");
    EXPECT_EQ(b.Lu()->Typca, 900);

    // Page 5's back button shows page 4.
    p4.hide();
    QTest::mouseClick(p.Bouton("Command7"), Qt::LeftButton);
    EXPECT_TRUE(p4.isVisible());
}

TEST(Page5, OuverturesDepuisLaPage1EtFin) {
    Banc b;
    Form1& p1 = b.P1();
    b.e.cadran.Typca = 700;
    p1.Command12_Click();
    ASSERT_TRUE(b.cadran->Page5Chargee());
    Form5& p = b.cadran->Page5();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.LireTexte("Text20"), " 700 : CID à oeilleton (dit cadran à style droit)");
    EXPECT_EQ(p.LireTexte("Text21"), "Incliné et déclinant");
    p.hide();
    p1.Menu("MnuParamétres")->trigger();
    EXPECT_TRUE(p.isVisible());
    p.hide();
    b.t.dialogues.Message("Atteindre : page 5 / Cadran déménagé \r\n  ou bien opérer comme pour tracer un cadran");
    p1.Menu("MnuCadranDéplacé")->trigger();
    EXPECT_TRUE(p.isVisible());

    // Page 8's menu: page 5 shown with the stored set-up.
    p.EcrireTexte("Text3", "12");
    EXPECT_TRUE(b.actions.Executer(b.e, ActionPage::Page5Valeurs));
    EXPECT_EQ(p.LireTexte("Text3"), "-28°     (E)");

    p1.hide();
    p.Menu("MnuRetourPage1")->trigger();
    EXPECT_TRUE(p1.isVisible());
    QTest::mouseClick(p.Bouton("Command2"), Qt::LeftButton);
    QTest::mouseClick(p.Bouton("Command9"), Qt::LeftButton);
    EXPECT_EQ(b.quitte, 2);
}
