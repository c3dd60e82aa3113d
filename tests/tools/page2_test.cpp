// Page 2 offscreen: the self-test reading on the three boards, the limits of
// the chord and of the sheet, the Bedos board near noon and at night, every
// message with its title and icon, the worked examples, the stored results,
// the way back to page 1, the defaults through a trip to page 3, the
// parameters file at each hand-over, and bad input.
#include <QAction>

#include "banc_page2.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"

using namespace banc_page2;

namespace {

const std::string Manque = " Il manque une ou plusieurs données";
const std::string Cote = " Préciser de quel cöté la corde est mesurée, \r\n  puis vérifier aussi  toutes les données.";
const std::string ControleOk = " Si l'ordinateur n'est pas bugué on obtient  Dg =  44.6 °  O ";

// The Dg item (the fifth) of the parameters file's line.
double DgDuFichier(const Banc& b) {
    std::string l = b.Parametres();
    for (int i = 0; i < 4; ++i) l = l.substr(l.find(',') + 1);
    return LireNombre(l);
}

}  // namespace

// The self-test reading, computed with the circle board, the Bedos board and
// the millimetre sheet: about 44.6 degrees west each time, the Bedos instant
// near 16.55 h UT.
TEST(Page2, ControleParLesTroisPlanchettes) {
    BancPlanchette b;
    Form2& p = b.P2();
    b.t.dialogues.Message(ControleOk);
    Cliquer(p, "Command9");
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK | Boutons::Information);
    EXPECT_EQ(T(p, "Text1"), " 572.96 mm.");
    EXPECT_EQ(T(p, "Text2"), " 730 mm");
    EXPECT_EQ(T(p, "Text5"), " 54.61  s ");
    EXPECT_EQ(T(p, "Text13"), " Le Lignon");
    EXPECT_EQ(T(p, "Text17"), "  79.10623 mm  (x)");
    EXPECT_TRUE(p.Option("Option2")->isChecked());

    // A check of the computer: shown, the user's place, plane and instant left as they were.
    const EtatLieu lieu = b.e.lieu;
    const double Dg = b.e.plan.Dg, He = b.e.instant.He, An = b.e.instant.An;
    auto reglageInchange = [&](const char* quoi) {
        EXPECT_EQ(b.e.lieu.Lieu, lieu.Lieu) << quoi;
        EXPECT_EQ(b.e.lieu.Phi, lieu.Phi) << quoi;
        EXPECT_EQ(b.e.lieu.Lg, lieu.Lg) << quoi;
        EXPECT_EQ(b.e.plan.Dg, Dg) << quoi;
        EXPECT_EQ(b.e.instant.He, He) << quoi;
        EXPECT_EQ(b.e.instant.An, An) << quoi;
    };
    {
        // The Sun's azimuth and transit are the computation's working values:
        // compared before the click's action ends; the page puts the user's
        // set-up back itself.
        ActionDeLUtilisateur tenue(b.e);
        Cliquer(p, "Command1");
        EXPECT_NEAR(LireNombre(T(p, "Text11")), 44.6, 0.05);
        EXPECT_EQ(T(p, "Text11"), ArrondiTexte(p.Valeurs().DgResultat, 3) + "°");
        EXPECT_EQ(T(p, "Text12"), " 79.14 ° ");
        EXPECT_EQ(T(p, "Text15"), SexaDms(p.Valeurs().DgResultat));
        EXPECT_EQ(T(p, "Text16"), ArrondiTexte(p.Valeurs().AutreCorde, 2) + "mm.");
        EXPECT_EQ(T(p, "Text14"), SexaDms(b.e.astre.Az) + " (" + ArrondiTexte(b.e.astre.Az, 5) + "°)");
        EXPECT_EQ(T(p, "Text20"), SexaMnS(b.e.astre.TP));
        EXPECT_EQ(b.t.systeme.bips, 1);
        reglageInchange("circle board");
    }
    reglageInchange("circle board, the action ended");

    ActionDeLUtilisateur tenue(b.e);
    b.t.dialogues.MessageContenant(" H Ut :  ");
    Cliquer(p, "Command10");
    reglageInchange("Bedos board");
    EXPECT_NEAR(LireNombre(T(p, "Text11")), 44.6, 0.05);
    EXPECT_EQ(T(p, "Text15"), SexaDms(p.Valeurs().DgResultat));
    // The instant found, near 16.55 h UT, in the message and the hour fields.
    EXPECT_TRUE(Commence(b.t.dialogues.Journal().back().prompt, " H Ut :   16h 33m "));
    EXPECT_NE(b.t.dialogues.Journal().back().prompt.find("8.9.2010"), std::string::npos);
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK);
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "");
    EXPECT_EQ(T(p, "Text3"), "16h");
    EXPECT_EQ(T(p, "Text4"), "33mn");
    EXPECT_TRUE(p.Option("Option3")->isChecked());
    EXPECT_EQ(T(p, "Text1"), " Sans objet ");
    EXPECT_EQ(T(p, "Text2"), "Sans objet ");
    EXPECT_EQ(T(p, "Text12"), "");
    EXPECT_EQ(T(p, "Text16"), "");
    EXPECT_EQ(T(p, "Text20"), SexaHms(b.e.astre.TP) + " UT ");

    b.ModeFeuille();
    EXPECT_TRUE(p.Option("Option2")->isChecked());
    EXPECT_EQ(T(p, "Text1"), std::string(20, ' ') + " mm. ( x ) ");
    EXPECT_EQ(p.Etiquette("Label15")->text().toStdString(), " Hypothénuse  (Lb 15) ");
    b.t.dialogues.Message(ControleOk);
    Cliquer(p, "Command9");
    EXPECT_EQ(T(p, "Text1"), "-107.919 mm. ( x ) ");
    EXPECT_EQ(T(p, "Text2"), " 562.705 mm. ( y ) ");
    Cliquer(p, "Command1");
    EXPECT_NEAR(LireNombre(T(p, "Text11")), 44.6, 0.05);
    EXPECT_EQ(T(p, "Text12"), " 100.86");
    EXPECT_EQ(T(p, "Text16"), " 572.96mm.");
    reglageInchange("millimetre sheet");
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

// A reading of the user's wall is in force: its declination becomes the
// dial's at once. Its place, typed on the page, goes in force only when the
// result is stored: where it differs from the dial's, with the page's name
// and its coordinates; the set-up saved at the hand-over is that one. A
// reading that gives no declination changes nothing.
TEST(Page2, UnReleveEstEnVigueur) {
    struct Cas {
        const char* quoi;
        std::string lat, lon, nom, heure;
        bool resultat;
        std::string lieu;  // the place in force afterwards
    };
    const std::string latParis = TexteNombre(48 + 50.0 / 60), lonParis = TexteNombre(-(2 + 20.23 / 60));
    for (const Cas& c : {Cas{"another place", " 46.2 N", " -6.09 E", " Chez moi ", "13", true, "Chez moi"},
                         Cas{"another place, no name", " 46.2 N", " -6.09 E", "Text13", "13", true,
                             NomLieuSansNom},
                         Cas{"the dial's place", latParis, lonParis, "Ailleurs", "13", true, "Paris"},
                         Cas{"at night", " 46.2 N", " -6.09 E", "Chez moi", "2", false, "Paris"}}) {
        BancPlanchette b;
        Form2& p = b.P2();
        const EtatLieu avant = b.e.lieu;
        b.Instant("08", "09", "2010", c.heure, "6", "54.61", c.lat, c.lon);
        b.Corde("572.96", "730", "Option2");
        p.EcrireTexte("Text13", c.nom);
        Cliquer(p, "Command1");
        Cliquer(p, "Command4");
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.quoi;
        const auto lu = LireParametres(b.Parametres());
        ASSERT_TRUE(lu) << c.quoi;
        EXPECT_EQ(b.e.lieu, avant) << c.quoi;
        EXPECT_EQ(lu->Lieu, "Paris") << c.quoi;
        EXPECT_EQ(lu->Phi, avant.Phi) << c.quoi;
        if (!c.resultat) {
            EXPECT_EQ(T(p, "Text11"), "  (Nuit) ") << c.quoi;
            EXPECT_EQ(lu->Dg, -28) << c.quoi;
            continue;
        }
        EXPECT_EQ(Arrondi(b.e.plan.Dg, 5), p.Valeurs().DgResultat) << c.quoi;
        EXPECT_EQ(lu->Dg, b.e.plan.Dg) << c.quoi;
        // The result stored: the reading's place in force, and saved.
        Cliquer(p, "Command7");
        Cliquer(p, "Command4");
        const auto stocke = LireParametres(b.Parametres());
        ASSERT_TRUE(stocke) << c.quoi;
        EXPECT_EQ(b.e.lieu.Lieu, c.lieu) << c.quoi;
        EXPECT_EQ(stocke->Lieu, c.lieu) << c.quoi;
        EXPECT_EQ(stocke->Phi, c.lieu == "Paris" ? avant.Phi : 46.2) << c.quoi;
        EXPECT_EQ(stocke->Lg, c.lieu == "Paris" ? avant.Lg : -6.09) << c.quoi;
    }
}

// The diameter chord: a wall / shadow angle of 180 degrees and Dg = Az - 90
// from the right end; a chord 1 mm longer is refused and no result shown.
TEST(Page2, CordeDuDiametre) {
    BancPlanchette b;
    Form2& p = b.P2();
    b.Instant("08", "09", "2010", "15", "0", "0");
    b.Corde("500", "1000", "Option2");
    {
        // The Sun's azimuth is the computation's working value.
        ActionDeLUtilisateur tenue(b.e);
        Cliquer(p, "Command1");
        EXPECT_EQ(T(p, "Text12"), " 180 ° ");
        EXPECT_EQ(T(p, "Text11"), ArrondiTexte(Arrondi(b.e.astre.Az - 90, 5), 3) + "°");
    }
    EXPECT_EQ(T(p, "Text16"), " 0mm.");

    const double Dg = b.e.plan.Dg;
    b.Corde("500", "1001", "Option1");
    p.EcrireTexte("Text11", "avant");
    b.t.dialogues.Message("Erreur : La corde  est de longueur  plus grande que le diamètre  \r\n   1001 mm");
    Cliquer(p, "Command1");
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "Corde");
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK | Boutons::Critique);
    EXPECT_EQ(T(p, "Text11"), "avant");
    EXPECT_EQ(b.e.plan.Dg, Dg);
    EXPECT_EQ(b.t.systeme.bips, 1);
}

// On the sheet a single 0 is a coordinate and computes without a message (x
// = 0: the point straight away from the wall, Dg = Az); both 0 are no reading.
TEST(Page2, FeuilleCoordonneesNulles) {
    BancPlanchette b;
    Form2& p = b.P2();
    b.ModeFeuille();
    b.Instant("08", "09", "2010", "15", "0", "0");
    p.EcrireTexte("Text1", "0");
    p.EcrireTexte("Text2", "250");
    // The Sun's azimuth is the computation's working value: compared before
    // each click's action ends.
    {
        ActionDeLUtilisateur tenue(b.e);
        Cliquer(p, "Command1");
        EXPECT_NEAR(b.e.plan.Dg, b.e.astre.Az, 1e-8);
        EXPECT_EQ(T(p, "Text12"), " 90");
    }
    p.EcrireTexte("Text1", "120");
    p.EcrireTexte("Text2", "0");
    {
        ActionDeLUtilisateur tenue(b.e);
        Cliquer(p, "Command1");
        EXPECT_NEAR(b.e.plan.Dg, DemiTour(b.e.astre.Az - 90), 1e-9);
    }
    EXPECT_TRUE(b.t.dialogues.Journal().empty());

    const double Dg = b.e.plan.Dg;
    p.EcrireTexte("Text1", "0");
    p.EcrireTexte("Text2", " 0 mm");
    b.t.dialogues.Message(Manque);
    Cliquer(p, "Command1");
    EXPECT_EQ(T(p, "Text11"), " ");
    EXPECT_EQ(T(p, "Text15"), " ");
    EXPECT_EQ(b.e.plan.Dg, Dg);
    EXPECT_EQ(b.t.systeme.bips, 2);
}

// The Bedos board near noon: an approximate hour within 7 degrees is refused,
// a shadow of the Sun 5 degrees from the meridian too; at 10 degrees the
// message comes and the result is shown. A shadow tip above the style gives
// the night marks.
TEST(Page2, BedosPresDeMidiEtDeNuit) {
    const std::string approx = "  Donner une heure approximative plus éloignée de  midi vrai";
    const std::string proche = " Méthode inutilisable aux heures proches de midi vrai";
    const double TP = TransitEssai();
    auto Heure = [](double h) { return TexteNombreSansBlanc(h); };
    struct Cas {
        double Happrox, Hombre;
        std::string message;
        bool resultat;
    };
    for (const Cas& c : {Cas{6, 30, approx, false}, Cas{30, 5, proche, false}, Cas{30, 10, proche, true},
                         Cas{-30, 10, proche, true}}) {
        BancPlanchette b;
        Form2& p = b.P2();
        b.Instant("08", "09", "2010", Heure(TP + c.Happrox / 15), "0", "0");
        const Ombre o = OmbreMurSud(c.Hombre);
        b.Bedos(TexteNombre(o.x), TexteNombre(o.y), "100");
        p.EcrireTexte("Text11", "avant");
        b.t.dialogues.Message(c.message);
        if (c.resultat) b.t.dialogues.MessageContenant(" H Ut : ");
        // The Sun's hour angle is the computation's working value.
        ActionDeLUtilisateur tenue(b.e);
        Cliquer(p, "Command10");
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.Happrox << " " << c.Hombre;
        EXPECT_EQ(b.t.dialogues.Journal().front().boutons, Boutons::OK | Boutons::Critique);
        EXPECT_EQ(b.t.dialogues.Journal().front().titre, "");
        if (c.resultat) {
            // The side of noon is that of the approximate hour.
            EXPECT_NEAR(b.e.astre.aH, c.Happrox > 0 ? 10 : -10, 0.2);
            EXPECT_EQ(T(p, "Text11"), ArrondiTexte(b.e.plan.Dg, 3) + "°");
        } else {
            EXPECT_EQ(T(p, "Text11"), "avant");
            EXPECT_EQ(T(p, "Text3"), Heure(TP + c.Happrox / 15));
        }
    }
    BancPlanchette b;
    Form2& p = b.P2();
    b.Instant("08", "09", "2010", "16", "0", "0");
    b.Bedos("20", "30", "100");
    b.t.dialogues.MessageContenant(" H Ut : ");
    ActionDeLUtilisateur tenue(b.e);
    Cliquer(p, "Command10");
    EXPECT_EQ(T(p, "Text15"), " (Vérifier  signe Y )");
    EXPECT_EQ(T(p, "Text11"), "  (Nuit) ");
    EXPECT_LT(b.e.astre.ha, 0.01);
}

// A decimal comma is taken as the point, as on every page: each field read
// with one gives what the same number with a point gives, and no message.
// Before, each was refused with "Nombres décimaux : utiliser le point et non
// la virgule.500,5", the typed text glued on.
TEST(Page2, VirguleDecimale) {
    struct Cas {
        const char *champ, *virgule, *point, *bouton;
    };
    const Cas cas[] = {
        {"Text1", "500,5", "500.5", "Command1"},    {"Text2", "300,5 mm", "300.5 mm", "Command1"},
        {"Text9", "48,85", "48.85", "Command1"},    {"Text17", "50,5", "50.5", "Command10"},
        {"Text18", "-30,5", "-30.5", "Command10"},  {"Text19", "100,5", "100.5", "Command10"},
    };
    for (const Cas& c : cas) {
        std::string resultats[2];
        for (int k = 0; k < 2; ++k) {
            BancPlanchette b;
            Form2& p = b.P2();
            b.Instant("08", "09", "2010", "15", "0", "0");
            b.Corde("500", "300", "Option2");
            b.Bedos("50", "-30", "100");
            p.EcrireTexte(c.champ, k == 0 ? c.virgule : c.point);
            // The Bedos board says its hour; no refusal.
            if (std::string(c.bouton) == "Command10") b.t.dialogues.MessageContenant(" H Ut : ");
            Cliquer(p, c.bouton);
            EXPECT_TRUE(b.t.dialogues.Epuise()) << c.virgule;
            for (const auto& boite : b.t.dialogues.Journal()) resultats[k] += boite.prompt + "|";
            for (const char* r : {"Text11", "Text12", "Text14", "Text15", "Text16", "Text20"})
                resultats[k] += T(p, r) + "|";
        }
        EXPECT_EQ(resultats[0], resultats[1]) << c.virgule;
        // A result, not the emptied warnings.
        EXPECT_NE(resultats[0].find("°|"), std::string::npos) << resultats[0];
    }
}

// Every message of the page with its title and icon, a field that is not a
// number or beyond its range refused; each leaves the result fields without
// a result.
TEST(Page2, Messages) {
    struct Cas {
        std::string nom;
        std::function<void(BancPlanchette&)> preparer;
        const char* bouton;
        std::string prompt;
        std::string titre;
        int boutons;
    };
    auto Releve = [](BancPlanchette& b) {
        b.Instant("08", "09", "2010", "15", "0", "0");
        b.Corde("500", "300", "Option2");
        b.Bedos("50", "-30", "100");
    };
    const std::vector<Cas> cas = {
        {"côté", [&](BancPlanchette& b) { Releve(b), b.P2().Option("Option3")->setChecked(true); }, "Command1", Cote,
         "", Boutons::OK},
        {"rayon vide", [&](BancPlanchette& b) { Releve(b), b.P2().EcrireTexte("Text1", ""); }, "Command1",
         "«  » n'est pas un nombre : tapez le rayon de la planchette en millimètres, par exemple 500",
         TitreSaisieRefusee, Boutons::OK | Boutons::Exclamation},
        {"rayon 0", [&](BancPlanchette& b) { Releve(b), b.P2().EcrireTexte("Text1", " 0 mm"); }, "Command1", Manque,
         "", Boutons::OK},
        {"corde en lettres", [&](BancPlanchette& b) { Releve(b), b.P2().EcrireTexte("Text2", "abc"); }, "Command1",
         "« abc » n'est pas un nombre : tapez la corde en millimètres, par exemple 82", TitreSaisieRefusee,
         Boutons::OK | Boutons::Exclamation},
        {"latitude", [&](BancPlanchette& b) { Releve(b), b.P2().EcrireTexte("Text9", "95 N"); }, "Command1",
         "« 95 N » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85",
         TitreSaisieRefusee, Boutons::OK | Boutons::Exclamation},
        {"x nul", [&](BancPlanchette& b) { Releve(b), b.P2().EcrireTexte("Text17", "0"); }, "Command10", Manque, "",
         Boutons::OK},
        {"latitude Bedos", [&](BancPlanchette& b) { Releve(b), b.P2().EcrireTexte("Text9", "-90.5 S"); }, "Command10",
         "« -90.5 S » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85",
         TitreSaisieRefusee, Boutons::OK | Boutons::Exclamation},
        // The date read whole and the time of day as one value (before, 31
        // April was computed as 1 May and 24 h 30 mn as the next day).
        {"31 avril", [&](BancPlanchette& b) { Releve(b), b.Instant("31", "04", "2010", "15", "0", "0"); }, "Command1",
         "« 31 » est hors des limites : en avril 2010, tapez le jour du mois entre 1 et 30, par exemple 21",
         TitreSaisieRefusee, Boutons::OK | Boutons::Exclamation},
        {"29 février Bedos", [&](BancPlanchette& b) { Releve(b), b.Instant("29", "2", "1900", "15", "0", "0"); },
         "Command10",
         "« 29 » est hors des limites : en février 1900, tapez le jour du mois entre 1 et 28, par exemple 21",
         TitreSaisieRefusee, Boutons::OK | Boutons::Exclamation},
        {"24 h 30", [&](BancPlanchette& b) { Releve(b), b.Instant("08", "09", "2010", "24 h", "30 mn", "0"); },
         "Command1",
         "« 24 h 30 mn 0 s » est hors des limites : tapez une heure du jour de 0 h à 24 h, par exemple 14 h 30 mn",
         TitreSaisieRefusee, Boutons::OK | Boutons::Exclamation},
    };
    for (const Cas& c : cas) {
        BancPlanchette b;
        Form2& p = b.P2();
        c.preparer(b);
        p.EcrireTexte("Text11", "avant");
        b.e.plan.Dg = 12;
        b.e.lieu.Phi = 1;
        b.t.dialogues.Message(c.prompt);
        Cliquer(p, c.bouton);
        ASSERT_EQ(b.t.dialogues.Journal().size(), 1u) << c.nom;
        EXPECT_EQ(b.t.dialogues.Journal()[0].titre, c.titre) << c.nom;
        EXPECT_EQ(b.t.dialogues.Journal()[0].boutons, c.boutons) << c.nom;
        EXPECT_EQ(b.e.plan.Dg, 12) << c.nom;
        EXPECT_EQ(b.e.lieu.Phi, 1) << c.nom;
        // The warnings are cleared, except for a null x and for a field
        // refused: nothing is computed from it and the page stays as it was.
        const bool garde = c.nom == "x nul" || c.titre == TitreSaisieRefusee;
        EXPECT_EQ(T(p, "Text11"), garde ? "avant" : " ") << c.nom;
    }

    // The minutes and seconds that page 3 gave, untouched: a warning, and the
    // computation goes on.
    BancPlanchette b;
    Form2& p = b.P2();
    Releve(b);
    b.e.reglages.EpoqueEnVigueur = EpoqueDe(2010, 9, 8, 15);
    p.EcrireTexte("Text4", " 0 mn ");
    p.EcrireTexte("Text5", " 0 s.");
    b.t.dialogues.Message("  Bien vérifier dates et heures UT ");
    Cliquer(p, "Command1");
    EXPECT_EQ(b.t.dialogues.Journal()[0].titre, "DATES,  HEURE UT");
    EXPECT_EQ(b.t.dialogues.Journal()[0].boutons, Boutons::OK | Boutons::Exclamation);
    EXPECT_EQ(T(p, "Text11"), ArrondiTexte(b.e.plan.Dg, 3) + "°");
}

// The worked examples: each fills its chord and time and the common data;
// the five readings, made a few minutes apart on one wall, give one
// declination. The answers 6, 0 and empty change nothing; 2.5 fills the
// common data only.
TEST(Page2, ExemplesPublies) {
    BancPlanchette b;
    Form2& p = b.P2();
    const std::string prompt = " Exemple l'Astronomie n° 102 février 1988  \r\n  choisir un n° 1 à 5";
    std::vector<double> Dg;
    const EtatLieu enVigueur = b.e.lieu;
    const char* cordes[] = {" 82 mm", " 76 mm", " 73 mm", " 73 mm", " 70 mm"};
    for (int n = 1; n <= 5; ++n) {
        b.t.dialogues.Saisie(prompt, TexteNombreSansBlanc(n));
        Cliquer(p, "Command12");
        const auto& boite = b.t.dialogues.Journal().back();
        EXPECT_EQ(boite.titre, "EXEMPLE DONNE PAR l'auteur de l'article");
        EXPECT_EQ(boite.defaut, "1");
        EXPECT_EQ(T(p, "Text2"), cordes[n - 1]);
        EXPECT_EQ(T(p, "Text1"), " 500 mm.");
        EXPECT_EQ(T(p, "Text9"), " 48.36 N");
        EXPECT_EQ(T(p, "Text10"), " -4.51 E");
        EXPECT_EQ(T(p, "Text13"), " Radonvillier (Aube)");
        EXPECT_EQ(T(p, "Text21"), TexteNombreSansBlanc(n));
        EXPECT_TRUE(p.Option("Option1")->isChecked());
        Cliquer(p, "Command1");
        Dg.push_back(b.e.plan.Dg);
        EXPECT_EQ(LireNombre(T(p, "Text8")), 1985);
        // Computed at Radonvillier: the place in force stays.
        EXPECT_EQ(b.e.lieu, enVigueur);
    }
    EXPECT_EQ(T(p, "Text3") + T(p, "Text4") + T(p, "Text5"), "15 h 04 mn  31  s ");
    // A wall declining about 13.8 degrees east, read five times.
    for (double d : Dg) EXPECT_NEAR(d, -13.8, 0.15) << d;

    p.EcrireTexte("Text2", "x");
    for (const std::string r : {"6", "0", ""}) {
        b.t.dialogues.Saisie(prompt, r);
        p.EcrireTexte("Text9", "y");
        Cliquer(p, "Command12");
        EXPECT_EQ(T(p, "Text9"), "y") << r;
        EXPECT_EQ(T(p, "Text2"), "x") << r;
    }
    b.t.dialogues.Saisie(prompt, "2.5");
    Cliquer(p, "Command12");
    EXPECT_EQ(T(p, "Text9"), " 48.36 N");
    EXPECT_EQ(T(p, "Text21"), "2.5");
    EXPECT_EQ(T(p, "Text2"), "x");
}

// Two stored results, byte for byte; the Bedos lines only while the x field
// holds a number. The self-test's result stored is kept as a reading: its
// place, with its name, and its declination are in force.
TEST(Page2, StockerDeuxFois) {
    BancPlanchette b;
    Form2& p = b.P2();
    b.t.dialogues.Message(ControleOk);
    Cliquer(p, "Command9");
    p.EcrireTexte("Text21", "3 ème");
    Cliquer(p, "Command1");
    b.e.rapport.TexteRapport = "ancien";
    Cliquer(p, "Command7");
    const std::string fin = " Dg = " + ArrondiTexte(p.Valeurs().DgResultat, 3) + "° ou  " +
                            SexaDms(p.Valeurs().DgResultat) + "(O) " + CrLf;
    const std::string bloc =
        "Le Lignon,  Latitude :  46.2°  ou    46° 12' 00'' (N) ,  Longitude: -6.09°  ou   -6° 5' 24'' (E) \r\n "
        "Me.8.9.2010  13h 6m 55s  \r\n  Heure     13h 6m 55s  \r\n  Rayon de la planchette  572.96 mm. mm  \r\n  "
        "Corde   Droite  730 mm mm  \r\n \t Détection d'erreur probable de relevé :  \r\n \t N° ligne du relevé:  3 "
        "\r\n \t Autre corde, calculée :  883.31mm  \r\n \t Angle mur / ombre, calculé :  79.14 °  \r\n   Par "
        "planchette Bedos de Celles \r\n  x    =   79.10623 mm  (x) \r\n  y   =   -32.80897 mm  (y) \r\n Style  droit "
        "=  100 mm (Style droit) \r\n " +
        fin;
    const std::string& r = b.e.rapport.TexteRapport;
    EXPECT_EQ(r, CrLf + bloc);
    EXPECT_EQ(LireNombre(fin.substr(5)), Arrondi(p.Valeurs().DgResultat, 3));
    EXPECT_NEAR(p.Valeurs().DgResultat, 44.6, 0.05);
    EXPECT_EQ(b.e.lieu.Lieu, "Le Lignon");
    EXPECT_EQ(b.e.lieu.Phi, 46.2);
    EXPECT_EQ(Arrondi(b.e.plan.Dg, 5), p.Valeurs().DgResultat);
    const std::string un = r;
    // The second press adds the same block, after a line break.
    p.EcrireTexte("Text17", "Sans x");
    Cliquer(p, "Command7");
    const std::string& deux = b.e.rapport.TexteRapport;
    ASSERT_EQ(deux.rfind(un + CrLf, 0), 0u);
    const std::string bloc2 = deux.substr(un.size() + CrLf.size());
    EXPECT_EQ(bloc2.find("Bedos"), std::string::npos);
    EXPECT_EQ(bloc2, bloc.substr(0, bloc.find("  Par planchette")) + fin);
    EXPECT_EQ(p.Valeurs().TexteStocke, deux);
    // Nothing is shown until "Afficher".
    EXPECT_EQ(Texte(b.P1(), "RichTextBox1").find("Lignon"), std::string::npos);
    Cliquer(p, "Command4");
    EXPECT_EQ(Texte(b.P1(), "RichTextBox1"), deux);
}

// "Retour page une" adds its summary of the reading shown after the report
// text, shows it on page 1 and saves the set-up in force (the self-test's
// reading is not).
TEST(Page2, RetourPageUne) {
    BancPlanchette b;
    Form2& p = b.P2();
    b.t.dialogues.Message(ControleOk);
    Cliquer(p, "Command9");
    Cliquer(p, "Command1");
    b.e.rapport.TexteRapport = "Déjà là";
    p.Menu("MnuRetourPage1")->trigger();
    const std::string attendu = "Déjà là" + CrLf + "Le Lignon" + CrLf + " Heure     13h 6m 55s " + CrLf +
                                "Me.8.9.2010  13h 6m 55s " + CrLf + " Corde   730 mm  Droite " + CrLf + " Dg = " +
                                ArrondiTexte(p.Valeurs().DgResultat, 3) + "°" + CrLf;
    EXPECT_EQ(b.e.rapport.TexteRapport, attendu);
    EXPECT_EQ(Texte(b.P1(), "RichTextBox1"), attendu);
    EXPECT_EQ(DgDuFichier(b), -28);
    EXPECT_NE(b.Parametres().find("\"Paris\",700,"), std::string::npos) << b.Parametres();
}

// Each hand-over writes the parameters file, then reaches page 1, page 4 or
// page 3; the "X" buttons end the program.
TEST(Page2, PassagesDePage) {
    BancPlanchette b;
    Form2& p = b.P2();
    b.Rapport(ActionPage::Page4);
    struct Cas {
        const char* bouton;
        double Dg;
    };
    for (const Cas& c : {Cas{"Command4", 11.5}, Cas{"Command5", -22.25}, Cas{"Command6", 33.125}}) {
        b.e.plan.Dg = c.Dg;
        b.e.rapport.TexteRapport = c.bouton;
        Cliquer(p, c.bouton);
        EXPECT_EQ(DgDuFichier(b), c.Dg) << c.bouton;
    }
    EXPECT_EQ(Texte(b.P1(), "RichTextBox1"), "Command4");
    EXPECT_EQ(b.appels, std::vector<std::string>{ActionPage::Page4});
    EXPECT_TRUE(b.pages.Page3Chargee());
    Cliquer(p, "Command2");
    Cliquer(p, "Command8");
    EXPECT_EQ(b.quitte, 2);
}

// Through page 3: page 1's board button asks for the epoch and place; the
// confirmation shows page 2 with its figure, fills its fields once from the
// epoch and place and proposes the radius; a second "Par défault" keeps what
// the user typed; going to page 3 and confirming fills them again; page 1's
// button then opens page 2 directly.
TEST(Page2, DefautsParLaPage3) {
    BancPlanchette b;
    EnregistrerActionsCalcul(b.actions);
    Form1& p1 = b.P1();
    Cliquer(p1, "Command4");
    EXPECT_EQ(b.e.reglages.Selecteur, 11);
    EXPECT_FALSE(b.planchette->Page2Chargee());
    b.t.dialogues.Message(Question, Reponse::Oui);
    Cliquer(b.P3(), "Command13");
    ASSERT_TRUE(b.planchette->Page2Chargee());
    Form2& p = b.P2();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(b.e.reglages.Page2DejaAtteinte, -1);
    EXPECT_EQ(b.e.reglages.ChampsPage2Remplis, -1);
    EXPECT_EQ(T(p, "Text1"), "A saisir en mm.  ( 572.96) ? ");
    EXPECT_EQ(T(p, "Text2"), "  A saisir en mm.  ");
    EXPECT_TRUE(p.Option("Option3")->isChecked());
    const TextesEpoque epoque = TextesDeLEpoque(b.e.reglages.EpoqueEnVigueur);
    EXPECT_EQ(T(p, "Text8"), epoque.An);
    EXPECT_EQ(T(p, "Text4"), epoque.Minutes);
    EXPECT_EQ(T(p, "Text9"), TexteNombre(b.e.lieu.Phi));
    EXPECT_EQ(T(p, "Text10"), TexteNombre(b.e.lieu.Lg));
    EXPECT_EQ(T(p, "Text13"), b.e.lieu.Lieu);
    EXPECT_EQ(T(p, "Text17"), "  x          t x t  17");
    EXPECT_EQ(T(p, "Text19"), " Style droit          t x t  19 ");
    EXPECT_EQ(p.Valeurs().Corde, 730);
    // The figure is on the picture.
    EXPECT_EQ(p.Image("Picture1")->Image().pixelColor(Twips(50 * 56.7), Twips(16 * 56.7)), QColor(0, 0, 255));

    p.EcrireTexte("Text9", " 45 N");
    Cliquer(p, "Command3");
    EXPECT_EQ(T(p, "Text9"), " 45 N");

    Cliquer(p, "Command6");
    EXPECT_EQ(b.e.reglages.ChampsPage2Remplis, 0);
    EXPECT_TRUE(b.P3().isVisible());
    b.P3().EcrireTexte("Text12", " 43.5   N");
    b.t.dialogues.Message(Question, Reponse::Oui);
    Cliquer(b.P3(), "Command13");
    EXPECT_EQ(T(p, "Text9"), " 43.5");
    EXPECT_EQ(b.e.reglages.ChampsPage2Remplis, -1);

    p.hide();
    Cliquer(p1, "Command4");
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

// Page 1's menu item shows page 2 with its figure and fills nothing.
TEST(Page2, MenuDePageUne) {
    BancPlanchette b;
    Form1& p1 = b.P1();
    p1.Menu("MnuDg")->trigger();
    ASSERT_TRUE(b.planchette->Page2Chargee());
    Form2& p = b.P2();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(T(p, "Text9"), "");
    EXPECT_EQ(T(p, "Text17"), "");
    EXPECT_EQ(p.Texte("Text17")->placeholderText().toStdString(), "X");
    EXPECT_EQ(b.e.reglages.ChampsPage2Remplis, 0);
    EXPECT_EQ(p.Image("Picture1")->Image().pixelColor(Twips(50 * 56.7), Twips(16 * 56.7)), QColor(0, 0, 255));
    EXPECT_TRUE(b.t.dialogues.Journal().empty());
}

// Bad input: negative readings give the chord message or a result, never
// NaN; a reading beyond a double, a month 13 or an hour 30 is refused at its
// field with the range: nothing computed, the instant kept.
TEST(Page2, SaisiesIncorrectes) {
    struct Cas {
        std::string rayon, corde;
        bool refus;
    };
    for (const Cas& c : {Cas{"-500", "300", true}, Cas{"500", "-300", false}, Cas{"-500", "-300", true}}) {
        BancPlanchette b;
        Form2& p = b.P2();
        b.Instant("08", "09", "2010", "15", "0", "0");
        b.Corde(c.rayon, c.corde, "Option2");
        if (c.refus) b.t.dialogues.MessageContenant("plus grande que le diamètre");
        Cliquer(p, "Command1");
        EXPECT_TRUE(b.t.dialogues.Epuise());
        for (const char* champ : {"Text11", "Text12", "Text14", "Text15", "Text16", "Text20"}) {
            EXPECT_EQ(T(p, champ).find("NaN"), std::string::npos) << c.rayon << " " << champ;
            EXPECT_EQ(T(p, champ).find("nan"), std::string::npos) << c.rayon << " " << champ;
        }
        EXPECT_TRUE(std::isfinite(b.e.plan.Dg));
    }
    struct Refus {
        const char* mois;
        const char* heure;
        const char* rayon;
        std::string message;
    };
    const Refus refus[] = {
        {"09", "15", "1e400",
         "« 1e400 » est un nombre trop grand : tapez le rayon de la planchette en millimètres, par exemple 500"},
        {"13", "15", "500", "« 13 » est hors des limites : tapez le mois entre 1 et 12, par exemple 6"},
        {"09", "30", "500", "« 30 » est hors des limites : tapez l'heure UT entre 0 et 24, par exemple 10"},
    };
    for (const Refus& r : refus) {
        BancPlanchette b;
        Form2& p = b.P2();
        const EtatInstant avant = b.e.instant;
        const double Dg = b.e.plan.Dg;
        b.Instant("08", r.mois, "2010", r.heure, "0", "0");
        b.Corde(r.rayon, "300", "Option2");
        b.t.dialogues.Message(r.message);
        Cliquer(p, "Command1");
        EXPECT_TRUE(b.t.dialogues.Epuise()) << r.message;
        EXPECT_EQ(b.e.instant.Mo, avant.Mo) << r.message;
        EXPECT_EQ(b.e.instant.He, avant.He) << r.message;
        EXPECT_EQ(b.e.instant.Jj, avant.Jj) << r.message;
        EXPECT_EQ(b.e.plan.Dg, Dg) << r.message;
        EXPECT_TRUE(T(p, "Text11").empty()) << r.message;
    }
}

// Page 3's requests 15, 16 and 25 reach their reports and show them on page 1
// without a footer.
TEST(Page2, RapportsParLaPage3) {
    {
        Banc b;
        Form1& p = RequeteParLaPage3(b, "Mnu_Hauteur_Horizon", 15,
                                     "Pour hauteur  de l'horizon par instant  précis de lever ou coucher du Soleil ");
        b.t.dialogues.MessageContenant("bord supérieur à l'horizon géographique", Reponse::Oui);
        Cliquer(b.P3(), "Command13");
        EXPECT_TRUE(Commence(Texte(p, "RichTextBox1"), CrLf + "Hauteur d'un horizon terrestre"));
        EXPECT_TRUE(Finit(Texte(p, "RichTextBox1"), CrLf));
    }
    {
        Banc b;
        Form1& p = RequeteParLaPage3(b, "Mnu_Heure_Date", 16,
                                     "Pour heure vraie et dates par azimut et hauteur : latitude et année.");
        b.t.dialogues.SaisieContenant("Azimut", " 90°").SaisieContenant("Hauteur", " 5°").SaisieContenant("réfr", "0");
        Cliquer(b.P3(), "Command13");
        EXPECT_TRUE(Commence(Texte(p, "RichTextBox1"), CrLf + " Il existe deux dates possibles"));
    }
    Banc b;
    Form1& p = RequeteParLaPage3(b, "MnuDateDouble_De_Soleil_Millénaire", 25,
                                 " Pour le millénaire précédant, l' instant sera saisi.");
    Cliquer(b.P3(), "Command13");
    const std::string zone = Texte(p, "RichTextBox1");
    EXPECT_TRUE(Commence(zone, CrLf + Tab + "  Données : une date et une heure"));
    EXPECT_TRUE(Finit(zone, " Calculs effectués par le logiciel Umbrafex" + CrLf + CrLf));
}
