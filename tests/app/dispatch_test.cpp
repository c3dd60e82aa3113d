// The confirmation of the epoch and place, the dispatch of the requested action
// with its footer, and page 1's small computing helpers, without any window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/actions_enregistrees.h"
#include "app/dispatch.h"
#include "app/parametres.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"

namespace fs = std::filesystem;

namespace {

// Queued ahead of every Confirmer or Cliquer13 that gets as far as the question; the answer paired
// with it decides whether anything is committed or run.
const std::string Question = " Les, latitude, longitude géographique, date, heure,    \r\n  sont-elles correctes ? ";
// The refusal for a blank latitude, an empty longitude, or a place field holding only blanks
// around "Txt14"; all three give this same message.
const std::string Remplir = " Remplir les champs de coordonnées géographiques.";
// The latitude warning for a letter that disagrees with the sign, or is missing. Of the two
// longitude warnings in the cases below, the positive-with-E and "Ouest" ones have two blanks
// before "discordants" and the negative-with-O one has a single blank, so the expected texts must
// match the code blank for blank.
const std::string AvLat = " Lettre et signe latitude discordants ou lettre absente";

// Page 3's fields and page 1's report area, kept in memory.
class PagesMemoire final : public PagesCommande {
public:
    // The fields in the order An, Mois, Jour, Heure, Minutes, Secondes, Latitude, Longitude, Lieu:
    // Paris at 12 h on 21 June 2026. Each test overwrites only the field it is about.
    ChampsEpoqueLieu champs{" 2026", " 6", " 21", " 12", " 0", " 0", " 48.83°     N", "-2.33°     E", "Paris"};
    // zone starts as a text that ZoneRapport never writes, so a test can tell whether the report
    // area was touched. The code writes "*" there when no action ran.
    std::string longitudeSolaire, zone = "RichTextBox1", legende;
    // -1 means no colour was set. Command13 sets 0xFFFFC0 when asking for the far place and
    // 0x80FFFF on the clicks after it.
    long fond = -1;
    // Call counters: how often page 1 was shown and how often page 3 was recalled.
    int montrees = 0, rappels = 0;
    // Returns the current fields at each call, so a test may change them between two clicks and
    // the next click reads the new ones.
    ChampsEpoqueLieu LireChamps() override { return champs; }
    void EcrireLongitudeSolaire(const std::string& t) override { longitudeSolaire = t; }
    void ZoneRapport(const std::string& t) override { zone = t; }
    void MontrerPage1() override { ++montrees; }
    void RappelPage3() override { ++rappels; }
    void LegendeCommande13(const std::string& l) override { legende = l; }
    void FondCommande13(long c) override { fond = c; }
};

// A fresh state for each test, with its own folder for the parameters file, a table of fake or
// real actions, and the names of the fake actions in the order they ran.
struct Banc {
    fs::path dossier;
    EtatDeTest t;
    PagesMemoire pages;
    TableActions actions;
    std::vector<std::string> appels;
    Banc() {
        // The process id and the object's address make the name unique, so test processes running
        // in parallel and two Bancs alive at once never share a parameters file.
        dossier = fs::temp_directory_path() / ("umbrafex_dispatch_" + std::to_string(::getpid()) + "_" +
                                               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(dossier);
        // Fichier_Parametres(t.e) resolves inside this folder, so the file the code saves is the
        // one Parametres() reads back.
        t.e.reglages.DossierFichiers = dossier.string();
        // A dial type in force from the start, the same for every test.
        t.e.cadran.Typca = 700;
        // Both clock readings fall on 12 December 2026, so the footer date reads 12/12/2026
        // whichever of them the footer takes.
        t.horloge.local = {2026, 12, 12, 11, 0, 0};
        t.horloge.utc = {2026, 12, 12, 10, 0, 0};
    }
    ~Banc() {
        // The error_code overload reports a failed removal in ec instead of throwing, so the
        // destructor never throws.
        std::error_code ec;
        fs::remove_all(dossier, ec);
    }
    // An action that writes its name as its report.
    void Rapport(const std::string& nom, const std::string& texte) {
        // nom and texte are captured by value because the lambda outlives this call. The action
        // replaces the report text, and Commande13 appends its footer afterwards, as the footer
        // tests show.
        actions.Enregistrer(nom, [this, nom, texte](Etat& e) {
            appels.push_back(nom);
            e.rapport.TexteRapport = texte;
        });
    }
    // Page 3's Command13 as its click runs it: one action of the user.
    void Cliquer13() {
        // The object is constructed before Commande13 and destroyed after it, so the whole click
        // runs inside its lifetime, as the page's own click does.
        const ActionDeLUtilisateur clic(t.e);
        Commande13(t.e, pages, actions);
    }
    std::string Parametres() const {
        // Binary mode keeps "\r\n" as written. When nothing was saved the file is absent and the
        // stream fails, so streaming its rdbuf inserts nothing and this returns "", which the
        // tests read as "not saved".
        std::ifstream f(Fichier_Parametres(t.e), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

// Page 3's confirmation of the fields in `b.pages`: taken after a Yes when
// `refus` is empty; otherwise refused with the message `refus`, no question
// asked and the answer of the last one (ReponseTexte) kept.
void ConfirmerOuRefuser(Banc& b, const std::string& refus) {
    // Preset to the Yes code so a refusal can be shown to leave it untouched. The code itself
    // stores "6" after a Yes and "7" after a No.
    b.t.e.reglages.ReponseTexte = "6";
    if (refus.empty()) {
        b.t.dialogues.Message(Question, Reponse::Oui);
        EXPECT_EQ(Confirmer(b.t.e, b.pages), Confirmation::Oui);
        return;
    }
    // Only the refusal is queued, with no question, so a check that asked the question anyway
    // would not match the script.
    b.t.dialogues.Message(refus);
    EXPECT_EQ(Confirmer(b.t.e, b.pages), Confirmation::Refusee);
    EXPECT_EQ(b.t.e.reglages.ReponseTexte, "6");
}

}  // namespace

// A warning arises only when the letter contradicts the sign or is missing. North and west go with
// positive values: -12.5 with N warns, -12.5 with S does not, and a bare 12.5 warns. A value of 0
// never warns, and an empty longitude field at 0 gives no warning.
TEST(LettresEtSignes, TableDesCas) {
    struct Cas {
        double v;
        std::string champ;
        bool latitude;
        std::string attendu;
    };
    const Cas cas[] = {
        {48.83, " 48.83°     N", true, ""},
        {-12.5, "-12.5°     N", true, AvLat},
        {-12.5, "-12.5°     S", true, ""},
        {12.5, "12.5", true, AvLat},                   // no letter
        {0, "0°     S", true, ""},                     // 0 is not tested
        {0, "", false, ""},
        {2.33, " 2.33°     E", false, " Lettre et signe longitude  discordants ou lettre absente"},
        {-2.33, "-2.33°     O", false, " Lettre et signe longitude discordants ou lettre absente"},
        {-2.33, "-2.33°     E", false, ""},
        {2.33, " 2.33°     O", false, ""},
        {2.33, " 2.33° o", false, ""},  // either case
        {2.33, " 2.33 W", false, ""},   // W for west, as O
        {-2.33, "-2.33 e", false, ""},
        {-12.5, "-12.5 s", true, ""},
        {2.33, " 2.33 Ouest", false, " Lettre et signe longitude  discordants ou lettre absente"},
    };
    for (const Cas& c : cas) {
        // The parsed value and the raw field are passed separately; the function compares the
        // letter found in the text with the sign of v.
        std::string r = c.latitude ? AvertissementLatitude(c.v, c.champ) : AvertissementLongitude(c.v, c.champ);
        EXPECT_EQ(r, c.attendu) << c.champ;
    }
}

// The bounds are inclusive: the years 0 through 4000 are near, while -1 and 4001 call for the
// far-year message.
TEST(AnneeEloignee, Bornes) {
    EXPECT_FALSE(AnneeEloignee(4000));
    EXPECT_FALSE(AnneeEloignee(0));
    EXPECT_TRUE(AnneeEloignee(4001));
    EXPECT_TRUE(AnneeEloignee(-1));
}

// E1 puts the date straight after the colon. E3 adds a leading line break. E4 takes its third
// argument, the report's own date text. E5 has no date, and E2 gives no footer at all. E1 and E3
// ignore the third argument.
TEST(PiedDePage, ChaqueFin) {
    EXPECT_EQ(PiedDePage(Fin::E1, "12/12/2026", "x"), "Umbrafex :12/12/2026 \r\n ");
    EXPECT_EQ(PiedDePage(Fin::E3, "12/12/2026", "x"), " \r\n Umbrafex :12/12/2026 \r\n ");
    EXPECT_EQ(PiedDePage(Fin::E4, "12/12/2026", "Sa.1.1.2000"), " \r\n  Umbrafex : Sa.1.1.2000 \r\n ");
    EXPECT_EQ(PiedDePage(Fin::E5, "12/12/2026", "x"), " \r\n  Umbrafex :  \r\n ");
    EXPECT_EQ(PiedDePage(Fin::E2, "12/12/2026", "x"), "");
}

// Yes is answered first, and the latitude warning comes after it. The typed sign wins over the
// letter, so Phi is -12.5.
TEST(Confirmation, OuiEngageLesChampsAvecSesAvertissements) {
    Banc b;
    b.pages.champs.Latitude = "-12.5°     N";
    b.t.dialogues.Message(Question, Reponse::Oui).Message(AvLat);
    EXPECT_EQ(Confirmer(b.t.e, b.pages), Confirmation::Oui);
    EXPECT_EQ(b.t.e.reglages.ReponseTexte, "6");
    EXPECT_DOUBLE_EQ(b.t.e.lieu.Phi, -12.5);
    EXPECT_DOUBLE_EQ(b.t.e.lieu.Lg, -2.33);
    EXPECT_EQ(b.t.e.lieu.Lieu, "Paris");
    EXPECT_EQ(b.t.e.instant.An, 2026);
    EXPECT_EQ(b.t.e.instant.Jo, 21);
    EXPECT_EQ(b.t.e.reglages.EpoqueEnVigueur, (Epoque{2026, 6, 21, 12, true}));
    // The Julian day is computed during confirmation; any date in the modern era lies above
    // 2400000.
    EXPECT_GT(b.t.e.instant.Jj, 2400000);
    // Near the June solstice the Sun's longitude is close to 90 degrees.
    ASSERT_FALSE(b.pages.longitudeSolaire.empty());
    // stod reads the leading number and ignores the degree sign that follows it. That sign takes
    // two bytes in UTF-8, which is why the suffix taken is two characters long.
    EXPECT_NEAR(std::stod(b.pages.longitudeSolaire), 90, 1);
    EXPECT_EQ(b.pages.longitudeSolaire.substr(b.pages.longitudeSolaire.size() - 2), "°");
    // The place confirmed is the set-up in force, saved in the same action.
    const auto lu = LireParametres(b.Parametres());
    ASSERT_TRUE(lu) << b.Parametres();
    EXPECT_EQ(lu->Phi, -12.5);
    EXPECT_EQ(lu->Lieu, "Paris");
}

TEST(Confirmation, NonNEngageRien) {
    Banc b;
    b.t.e.lieu.Phi = 10;
    b.t.e.instant.An = 1999;
    b.t.dialogues.Message(Question, Reponse::Non);
    EXPECT_EQ(Confirmer(b.t.e, b.pages), Confirmation::Non);
    // A No stores "7" and commits none of the typed fields; Epoque{} means no epoch in force.
    EXPECT_EQ(b.t.e.reglages.ReponseTexte, "7");
    EXPECT_EQ(b.t.e.lieu.Phi, 10);
    EXPECT_EQ(b.t.e.instant.An, 1999) << "the typed year 2026 is not committed";
    EXPECT_EQ(b.t.e.reglages.EpoqueEnVigueur, Epoque{});
}

TEST(Confirmation, ChampsRefuses) {
    struct Cas {
        std::string lat, lon, lieu, message;
    };
    const Cas cas[] = {
        {"   ", "-2.33°     E", "Paris", Remplir},
        {" 48.83°     N", "", "Paris", Remplir},
        {" 48.83°     N", "-2.33°     E", "   Txt14  ", Remplir},
        // A latitude beyond the poles and a longitude beyond any number: the
        // typed text refused, quoted as the page shows it.
        {" 95°     N", "-2.33°     E", "Paris",
         "« 95°     N » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85"},
        {"-90.5", "-2.33°     E", "Paris",
         "« -90.5 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85"},
        {" 48.83°     N", "-1e400", "Paris",
         "« -1e400 » est hors des limites : tapez la longitude en degrés décimaux, comptée positive vers l'ouest, entre -390 et 390, par exemple -2.35"},
        // A letter of the other axis.
        {" 48.83°     E", "-2.33°     E", "Paris",
         "« 48.83°     E » : la lettre E ne convient pas, la lettre est N ou S : tapez la latitude en degrés décimaux, par exemple 48.85"},
    };
    // A fresh Banc for each case: a refused confirmation commits nothing, so the place of a new
    // state stays an empty string.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lat + c.lon + c.lieu);
        Banc b;
        b.pages.champs.Latitude = c.lat;
        b.pages.champs.Longitude = c.lon;
        b.pages.champs.Lieu = c.lieu;
        ConfirmerOuRefuser(b, c.message);
        EXPECT_EQ(b.t.e.lieu.Lieu, "");
    }
}

// A day that its month does not have is refused as the range of a field is,
// the month's last day named, and nothing is committed; the days that exist
// (29 February of a leap year, 29 February 1500 in the Julian calendar) are
// taken. Before, 31/6/2026 and 30/2/2026 were committed as typed.
TEST(Confirmation, JoursQuiNExistentPas) {
    struct Cas {
        const char *an, *mois, *jour;
        std::string refus;  // "" when the date is taken
    };
    const std::string Exemple = ", par exemple 21";
    // Each refusal quotes the typed day and names the month's range: 1900 and 2100 are not
    // Gregorian leap years, 2024 is, and October 1582 skips from the 4th to the 15th.
    const Cas cas[] = {
        {" 1900", " 2", " 29", "« 29 » est hors des limites : en février 1900, tapez le jour du mois entre 1 et 28" + Exemple},
        {" 2026", " 6", " 31", "« 31 » est hors des limites : en juin 2026, tapez le jour du mois entre 1 et 30" + Exemple},
        {" 2026", " 2", "30", "« 30 » est hors des limites : en février 2026, tapez le jour du mois entre 1 et 28" + Exemple},
        {"2025", "11", "31", "« 31 » est hors des limites : en novembre 2025, tapez le jour du mois entre 1 et 30" + Exemple},
        {"2024", "2", "30", "« 30 » est hors des limites : en février 2024, tapez le jour du mois entre 1 et 29" + Exemple},
        // The days the Gregorian reform left out, and 29 February of a
        // Gregorian century.
        {"1582", "10", "10",
         "« 10 » est hors des limites : en octobre 1582, tapez le jour du mois entre 1 et 4 ou entre 15 et 31 (le 15 "
         "suit le 4 au passage au calendrier grégorien)" + Exemple},
        {"2100", "2", "29", "« 29 » est hors des limites : en février 2100, tapez le jour du mois entre 1 et 28" + Exemple},
        {"1582", "10", "4", ""},
        {"1582", "10", "15", ""},
        {"2024", "2", "29", ""},
        {"2000", "2", "29", ""},
        {"1500", "2", "29", ""},
        {"2026", "12", "31", ""},
    };
    // 29 February 1500 is taken because every fourth Julian year is a leap year; 29 February 2000
    // is taken as a Gregorian leap year.
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.jour) + "/" + c.mois + "/" + c.an);
        Banc b;
        b.pages.champs.An = c.an;
        b.pages.champs.Mois = c.mois;
        b.pages.champs.Jour = c.jour;
        ConfirmerOuRefuser(b, c.refus);
        // The committed day is compared with the typed day read as a number, so " 29" is expected
        // as 29.
        if (c.refus.empty())
            EXPECT_EQ(b.t.e.instant.Jo, std::stod(c.jour));
        else
            EXPECT_EQ(b.t.e.reglages.EpoqueEnVigueur, Epoque{});
    }
}

// The letter of a coordinate gives the sign of a number typed without one
// (either case, W for west); against a typed sign it is warned about and the
// typed sign kept; a longitude counted from a zone's meridian may pass 180;
// an empty hour, minutes or seconds field reads 0.
TEST(Confirmation, LettresEtHeuresVides) {
    // The longitude warning with a single blank, as shown after a negative value typed with O.
    const std::string AvLon = " Lettre et signe longitude discordants ou lettre absente";
    struct Cas {
        std::string lat, lon, heure, minutes, secondes;
        double phi, lg, he;
        std::vector<std::string> avertissements;
    };
    // East is negative and west positive: "151.2 e" becomes -151.2 and "70.6 W" becomes 70.6. In
    // the third case the hour is 14 + 50/60 + 40/3600, about 14.8444. A field of blanks or a tab
    // reads 0. In the last case the warnings come after the Yes, latitude first.
    const Cas cas[] = {
        {"33.87 S", "151.2 e", " 10", " 30", " 0", -33.87, -151.2, 10.5, {}},
        {"33.87 s", "70.6 W", "", "", "", -33.87, 70.6, 0, {}},
        {" 48.83°     N", "-2.33°     E", " 14 h. UT ", " 50 mn ", " 40 s.", 48.83, -2.33, 14 + 50 / 60.0 + 40 / 3600.0, {}},
        {" 48.83°     N", " 207.66283°     O", " 12", "   ", "\t", 48.83, 207.66283, 12, {}},
        {"-33.87 N", "-2.33 O", " 6", "", " 30", -33.87, -2.33, 6 + 30 / 3600.0, {AvLat, AvLon}},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.pages.champs.Latitude = c.lat;
        b.pages.champs.Longitude = c.lon;
        b.pages.champs.Heure = c.heure;
        b.pages.champs.Minutes = c.minutes;
        b.pages.champs.Secondes = c.secondes;
        b.t.dialogues.Message(Question, Reponse::Oui);
        for (const std::string& a : c.avertissements) b.t.dialogues.Message(a);
        EXPECT_EQ(Confirmer(b.t.e, b.pages), Confirmation::Oui) << c.lat << " " << c.lon;
        EXPECT_DOUBLE_EQ(b.t.e.lieu.Phi, c.phi) << c.lat;
        EXPECT_DOUBLE_EQ(b.t.e.lieu.Lg, c.lg) << c.lon;
        EXPECT_NEAR(b.t.e.instant.He, c.he, 1e-12) << c.heure << "|" << c.minutes << "|" << c.secondes;
        // Epuise fails if any queued box was never shown, so a warning that is expected but left
        // out is caught here.
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.lat << " " << c.lon;
    }
}

// The hour, minutes and seconds read as one time of day, and the value
// checked is the value committed: a decimal comma and the units in capitals
// are read as the check read them (before, "14,5 H" was checked and then read
// again as 14 h, "30,5 MN" as 30 minutes, "59,5 S" as 59 seconds). A time
// past 24 h is refused (before, 24 h 30 mn was committed as 24.5 h and 23 h
// 60 mn 60 s as 24.0167 h, both silently the next day).
TEST(Confirmation, HeureLueEntiere) {
    // The shared tail of a refused time of day: the whole time is quoted as "h mn s".
    const std::string hors = " est hors des limites : tapez une heure du jour de 0 h à 24 h, par exemple 14 h 30 mn";
    struct Cas {
        std::string heure, minutes, secondes;
        double he;
        std::string refus;  // "" when taken
    };
    // "24" alone is taken as 24.0, but 24 h 30 mn is refused. Minutes of 75 are refused on their
    // own range before the total is formed. For example, Decimaliser(14, 30.5, 0) gives 14 +
    // 30.5/60, about 14.5083.
    const Cas cas[] = {
        {"14,5 H", "", "", 14.5, ""},
        {"14,5 h. ut", " 0 mn ", " 0 s.", 14.5, ""},
        {"14,5 H.UT", "", "", 14.5, ""},
        {" 14 h. UT ", "30,5 MN", "", Decimaliser(14, 30.5, 0), ""},
        {" 14 h. UT ", " 30 mn ", "59,5 S", Decimaliser(14, 30, 59.5), ""},
        {"24", "", "", 24, ""},
        {"24", "30", "", 0, "« 24 h 30 mn 0 s »" + hors},
        {"23", "60", "60", 0, "« 23 h 60 mn 60 s »" + hors},
        {"12", "75", "", 0, "« 75 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.heure + "|" + c.minutes + "|" + c.secondes);
        Banc b;
        b.pages.champs.Heure = c.heure;
        b.pages.champs.Minutes = c.minutes;
        b.pages.champs.Secondes = c.secondes;
        ConfirmerOuRefuser(b, c.refus);
        if (c.refus.empty()) {
            EXPECT_DOUBLE_EQ(b.t.e.instant.He, c.he);
            EXPECT_DOUBLE_EQ(b.t.e.reglages.EpoqueEnVigueur.He, c.he);
            // The epoch set gives the same instant to a later action.
            b.t.e.instant.He = -1;
            InstantDesTextes(b.t.e);
            EXPECT_DOUBLE_EQ(b.t.e.instant.He, c.he);
        } else {
            EXPECT_EQ(b.t.e.reglages.EpoqueEnVigueur, Epoque{});
        }
        EXPECT_TRUE(b.t.dialogues.Epuise());
    }
}

// Selecteur codes choose the procedure by name. Codes 2 and 9 take the plain dated footer, 19
// takes none, and 22 and 24 take the footer preceded by a line break.
TEST(Commande13, RapportAvecSonPiedDePage) {
    struct Cas {
        int code;
        std::string procedure, pied;
    };
    const Cas cas[] = {
        {2, "Rapport_Ephemerides_Instant", "Umbrafex :12/12/2026 \r\n "},
        {9, "Table_CorrectionLune_SoleilMoyen", "Umbrafex :12/12/2026 \r\n "},
        {19, "Table_Levers_Couchers", ""},
        {22, "Horaires_Prieres", " \r\n Umbrafex :12/12/2026 \r\n "},
        {24, "Table_Lune", " \r\n Umbrafex :12/12/2026 \r\n "},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.Rapport(c.procedure, "RAPPORT");
        b.t.e.reglages.Selecteur = c.code;
        b.t.dialogues.Message(Question, Reponse::Oui);
        b.Cliquer13();
        EXPECT_EQ(b.appels, std::vector<std::string>{c.procedure});
        EXPECT_EQ(b.t.e.rapport.TexteRapport, "RAPPORT" + c.pied) << c.code;
        EXPECT_EQ(b.pages.zone, "RAPPORT" + c.pied) << c.code;
        EXPECT_GE(b.pages.montrees, 1);
        // One beep for each action that ran to its end.
        EXPECT_EQ(b.t.systeme.bips, 1);
        EXPECT_NE(b.Parametres().find("\"Paris\""), std::string::npos);
        // The code is left as it was; only the far-place route of code 12 moves it to 13.
        EXPECT_EQ(b.t.e.reglages.Selecteur, c.code);
    }
}

// Code 28 takes the E4 footer, which reads instant.Dat after the action has run, so a date the
// action sets is the one printed.
TEST(Commande13, PiedAvecLaDateDuRapport) {
    Banc b;
    b.actions.Enregistrer("Table_Passage_Azimut", [](Etat& e) {
        e.rapport.TexteRapport = "T";
        e.instant.Dat = "Di.21.6.2026";
    });
    b.t.e.reglages.Selecteur = 28;
    b.t.dialogues.Message(Question, Reponse::Oui);
    b.Cliquer13();
    EXPECT_EQ(b.pages.zone, "T \r\n  Umbrafex : Di.21.6.2026 \r\n ");
}

// A far year brings its own message before the question. Only a No stops the run: Annuler on -1
// still runs the action. " 4000" is near, so no year message is queued and its No stops the run.
TEST(Commande13, RepondreNonOuAnnulerAuDelaDeDeuxMilleAns) {
    struct Cas {
        std::string an;
        bool eloignee;
        int reponse;
        bool executee;
    };
    const Cas cas[] = {
        {" 4001", true, Reponse::Oui, true},  {" 4001", true, Reponse::Non, false},
        {"-1", true, Reponse::Annuler, true}, {" 4000", false, Reponse::Non, false},
        {" 2026", false, Reponse::Oui, true},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.Rapport("Rapport_Lune_Instant", "L");
        b.t.e.reglages.Selecteur = 3;
        b.pages.champs.An = c.an;
        if (c.eloignee) b.t.dialogues.Message(MessageAnneeEloignee);
        b.t.dialogues.Message(Question, c.reponse);
        b.Cliquer13();
        EXPECT_EQ(b.appels.size(), c.executee ? 1u : 0u) << c.an << " " << c.reponse;
        EXPECT_EQ(b.t.systeme.bips, c.executee ? 1 : 0);
        // The third argument is "" because E1 ignores it; "*" is what the report area shows when
        // no action ran.
        EXPECT_EQ(b.pages.zone, c.executee ? "L" + PiedDePage(Fin::E1, "12/12/2026", "") : "*");
        // The place typed is saved before the question, even after a No.
        EXPECT_NE(b.Parametres().find("\"Paris\""), std::string::npos);
    }
}

// A Yes left over from an earlier question must not let blank fields through: no action runs, no
// beep sounds, the old report stays, and nothing is saved.
TEST(Commande13, ChampsVidesApresUnOuiNeLancentRien) {
    Banc b;
    b.Rapport("Rapport_Lune_Instant", "L");
    b.t.e.reglages.Selecteur = 3;
    b.t.e.reglages.ReponseTexte = "6";  // the Yes of an earlier question
    b.t.e.rapport.TexteRapport = "ancien";
    b.pages.champs.Latitude = "  ";
    b.t.dialogues.Message(Remplir);
    b.Cliquer13();
    EXPECT_TRUE(b.appels.empty());
    EXPECT_EQ(b.t.systeme.bips, 0);
    EXPECT_EQ(b.t.e.rapport.TexteRapport, "ancien");
    EXPECT_TRUE(b.Parametres().empty()) << "nothing saved from blank fields";
}

// A latitude beyond 90 is refused before anything is committed or saved, so the place in force
// keeps 45.
TEST(Commande13, LatitudeImpossibleNiEngageeNiEnregistree) {
    Banc b;
    b.Rapport("Rapport_Lune_Instant", "L");
    b.t.e.reglages.Selecteur = 3;
    b.t.e.lieu.Phi = 45;
    b.pages.champs.Latitude = " 91°     N";
    b.t.dialogues.Message(
        "« 91°     N » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85");
    b.Cliquer13();
    EXPECT_TRUE(b.appels.empty());
    EXPECT_EQ(b.t.e.lieu.Phi, 45);
    EXPECT_TRUE(b.Parametres().empty());
}

// No action is registered for code 1's procedure: the not-available box is shown, there is no
// beep, and the area shows "*".
TEST(Commande13, ActionAbsenteDitQuElleNEstPasDisponible) {
    Banc b;
    b.t.e.reglages.Selecteur = 1;
    b.t.dialogues.Message(Question, Reponse::Oui).Message(MessageNonDisponible);
    b.Cliquer13();
    EXPECT_EQ(b.t.systeme.bips, 0);
    EXPECT_EQ(b.pages.zone, "*");
}

// The message of an abandoned action is shown in a box, and no beep sounds.
TEST(Commande13, ActionAbandonneeMontreSonMessage) {
    Banc b;
    b.actions.Enregistrer("Table_Lune", [](Etat&) { throw ActionAbandonnee(" Abs (Si) > 1 ", 0, "AsinD"); });
    b.t.e.reglages.Selecteur = 24;
    b.t.dialogues.Message(Question, Reponse::Oui).Message(" Abs (Si) > 1 ");
    b.Cliquer13();
    EXPECT_EQ(b.t.systeme.bips, 0);
}

// Code 31 lies beyond the table: its message is shown and a beep sounds, but page 1 is neither
// shown nor given a report.
TEST(Commande13, CodeHorsTable) {
    Banc b;
    b.t.e.reglages.Selecteur = 31;
    b.t.dialogues.Message(Question, Reponse::Oui).Message(" ZidIrAdad No table");
    b.Cliquer13();
    EXPECT_EQ(b.t.systeme.bips, 1);
    EXPECT_EQ(b.pages.montrees, 0);
    EXPECT_EQ(b.pages.zone, "*");
}

// Code 15 asks a second question after the Yes; a No to it stops the action, the beep and the
// showing of page 1.
TEST(Commande13, QuestionDeLObservation) {
    for (int reponse : {Reponse::Oui, Reponse::Non}) {
        Banc b;
        b.Rapport("Hauteur_Horizon_Terrestre", "H");
        b.t.e.reglages.Selecteur = 15;
        b.t.dialogues.Message(Question, Reponse::Oui)
            .Message("Avons-nous bien saisi date et heure du passage du bord supérieur à l'horizon géographique ? ",
                     reponse);
        b.Cliquer13();
        bool oui = reponse == Reponse::Oui;
        EXPECT_EQ(b.appels.size(), oui ? 1u : 0u);
        EXPECT_EQ(b.t.systeme.bips, oui ? 1 : 0);
        EXPECT_EQ(b.pages.montrees, oui ? 1 : 0);
    }
}

// The first click of code 12, with ModeOrthodromie 0, only records the origin, switches to code 13
// and recalls page 3 with its legend. Each later click runs the action for the typed far place.
// The fake action puts the origin back into the place in force, so Lieu stays "Paris".
TEST(Commande13, GrandCercleOrigineEtDeuxLieuxEloignes) {
    Banc b;
    b.t.e.rapport.ModeOrthodromie = 0;
    b.t.e.rapport.TexteRapport = "entete";
    b.actions.Enregistrer("Orthodromie_Deux_Lieux", [&](Etat& e) {
        e.rapport.TexteRapport += "[" + e.lieu.Lieu + "]";
        e.lieu.Phi = e.rapport.PhiOrigine;
        e.lieu.Lg = e.rapport.LgOrigine;
        e.lieu.Lieu = e.rapport.LieuOrigine;
    });
    b.t.e.reglages.Selecteur = 12;
    b.t.dialogues.Message(Question, Reponse::Oui);
    b.Cliquer13();
    EXPECT_EQ(b.t.e.reglages.Selecteur, 13);
    EXPECT_EQ(b.pages.rappels, 1);
    EXPECT_EQ(b.pages.legende, "Cmd 13 \r\n  \r\n Pour azimut orthodromique : lieu éloigné.  \r\n  \r\n  OK ");
    EXPECT_EQ(b.pages.fond, 0xFFFFC0);
    EXPECT_EQ(b.t.e.rapport.LieuOrigine, "Paris");
    EXPECT_EQ(b.t.e.rapport.TexteRapport, "entete");
    EXPECT_EQ(b.pages.montrees, 0);

    for (const char* lieu : {"Rome", "Tunis  "}) {
        b.pages.champs.Lieu = lieu;
        b.pages.champs.Latitude = " 41.9°     N";
        b.pages.champs.Longitude = "-12.5°     E";
        b.t.dialogues.Message(Question, Reponse::Oui);
        b.Cliquer13();
        EXPECT_EQ(b.t.e.reglages.Selecteur, 13);
        EXPECT_EQ(b.pages.fond, 0x80FFFF);
        EXPECT_EQ(b.t.e.lieu.Lieu, "Paris");
    }
    // The earlier report text is not cleared between clicks: each run appends its bracket to it.
    EXPECT_EQ(b.t.e.rapport.TexteRapport, "entete[Rome][Tunis  ]");
    EXPECT_EQ(b.pages.zone, "entete[Rome][Tunis  ]");
    EXPECT_DOUBLE_EQ(b.t.e.rapport.PhiEloigne, 41.9);
}

TEST(Commande13, ExemplesNumeriquesPiedSansDate) {
    Banc b;
    b.actions.Enregistrer("Exemples_Numeriques", [](Etat& e) {
        e.noyau.ModeExemples = 6;
        e.noyau.AvecRefraction = -1;
        e.rapport.TexteRapport = "JourJulien ...";
    });
    b.t.e.reglages.Selecteur = 30;
    b.t.dialogues.Message(Question, Reponse::Oui);
    b.Cliquer13();
    // Code 30 takes the footer without a date, and after the action Commande13 sets both example
    // switches back to 0.
    EXPECT_EQ(b.pages.zone, "JourJulien ... \r\n  Umbrafex :  \r\n ");
    EXPECT_EQ(b.t.e.noyau.ModeExemples, 0);
    EXPECT_EQ(b.t.e.noyau.AvecRefraction, 0);
}

TEST(Commande13, RouteDuCadranEnregistreAvantLaPage4) {
    Banc b;
    std::string vu;
    // The action reads the parameters file while it runs, which proves that the place was saved
    // before the action started.
    b.actions.Enregistrer("Form4", [&](Etat&) { vu = b.Parametres(); });
    b.t.e.reglages.Selecteur = 10;
    b.t.dialogues.Message(Question, Reponse::Oui);
    b.Cliquer13();
    EXPECT_NE(vu.find("\"Paris\""), std::string::npos);
    EXPECT_EQ(b.pages.montrees, 0) << "no report, page 1 stays where it is";
    EXPECT_EQ(b.t.systeme.bips, 1);
}

TEST(ValiderEtRetour, MessagesEtEnregistrement) {
    {
        Banc b;
        b.t.dialogues.Message(" Les  latitude, longitude  géographique, date, heure,  saisies. ");
        // A valid set of fields gives one acknowledgement box, the commit, the save and one
        // showing of page 1.
        ValiderEtRetour(b.t.e, b.pages);
        EXPECT_EQ(b.pages.montrees, 1);
        EXPECT_DOUBLE_EQ(b.t.e.lieu.Phi, 48.83);
        EXPECT_NE(b.Parametres().find("48.83"), std::string::npos);
    }
    // A date field empty or not a number: refused with its message, the
    // epoch kept, nothing saved and page 1 not shown.
    struct Refus {
        // A pointer to member picks which field of the page receives the bad text, so one loop
        // covers the year, the month and the hour.
        std::string ChampsEpoqueLieu::*champ;
        std::string tape, message;
    };
    for (const Refus& r : {
             // An empty year is quoted with the blanks around nothing, as «  ».
             Refus{&ChampsEpoqueLieu::An, "", "«  » n'est pas un nombre : tapez l'année, par exemple 2026"},
             Refus{&ChampsEpoqueLieu::Mois, "abc", "« abc » n'est pas un nombre : tapez le mois, par exemple 6"},
             Refus{&ChampsEpoqueLieu::Heure, "x", "« x » n'est pas un nombre : tapez l'heure UT, par exemple 10"},
         }) {
        Banc b;
        b.t.e.instant.An = 1999;
        b.t.e.instant.Mo = 3;
        b.t.e.instant.He = 7;
        b.pages.champs.*r.champ = r.tape;
        b.t.dialogues.Message(r.message);
        ValiderEtRetour(b.t.e, b.pages);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << r.tape;
        EXPECT_EQ(b.t.e.instant.An, 1999);
        EXPECT_EQ(b.t.e.instant.Mo, 3);
        EXPECT_EQ(b.t.e.instant.He, 7);
        EXPECT_EQ(b.pages.montrees, 0);
        EXPECT_TRUE(b.Parametres().empty());
    }
    {
        Banc b;
        // A year of 4500 only brings the far-year message; the scripted box is all this block
        // checks.
        b.pages.champs.An = " 4500";
        b.t.dialogues.Message(MessageAnneeEloignee);
        ValiderEtRetour(b.t.e, b.pages);
    }
    {
        Banc b;
        b.pages.champs.Longitude = "";
        b.t.dialogues.Message(Remplir);
        ValiderEtRetour(b.t.e, b.pages);
        EXPECT_EQ(b.pages.montrees, 0);
        EXPECT_TRUE(b.Parametres().empty());
    }
}

// The check of page 3's fields returns the latitude and the longitude it
// checked, and the commit uses them: the place is read once, as checked
// (a decimal comma, a degree sign, a letter in either case, W, "(E)", a
// letter that only warns against a typed sign).
TEST(ChampsValides, RendLeLieuVerifie) {
    struct Cas {
        std::string lat, lon;
        double phi, lg;
    };
    const Cas cas[] = {
        {" 48,83°     N", "-2,33°     E", 48.83, -2.33},
        {"33.87 s", "151.2 e", -33.87, -151.2},
        {"\t48.83 n\t", "70.6 W", 48.83, 70.6},
        {"  12.5 ", " 2.35 (E) ", 12.5, -2.35},
        {"-33.87 N", "-2.33 O", -33.87, -2.33},
        {" 90°     S", " 207.66283°     O", -90, 207.66283},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lat + "|" + c.lon);
        Banc b;
        b.pages.champs.Latitude = c.lat;
        b.pages.champs.Longitude = c.lon;
        // ChampsValides returns the place and the epoch as it read them, or nothing on a refusal.
        // A comma decimal, either case of letter, W, and "(E)" are all read, as in " 2.35 (E) "
        // giving -2.35.
        const std::optional<EpoqueLieuLus> lus = ChampsValides(b.t.e, b.pages.champs);
        ASSERT_TRUE(lus);
        EXPECT_DOUBLE_EQ(lus->Phi, c.phi);
        EXPECT_DOUBLE_EQ(lus->Lg, c.lg);
        // DateSaisie is laid out day, month, year.
        EXPECT_EQ(lus->date, (DateSaisie{21, 6, 2026}));
        EXPECT_DOUBLE_EQ(lus->He, 12);
        b.t.dialogues.Message(" Les  latitude, longitude  géographique, date, heure,  saisies. ");
        ValiderEtRetour(b.t.e, b.pages);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_DOUBLE_EQ(b.t.e.lieu.Phi, c.phi);
        EXPECT_DOUBLE_EQ(b.t.e.lieu.Lg, c.lg);
    }
}

TEST(Requetes, LegendeDuBoutonDeConfirmation) {
    // With true, the blank line between the text and "OK" is left out.
    EXPECT_EQ(LegendeRequete("Pour cadrans solaires", true), "Cmd 13 \r\n  \r\n Pour cadrans solaires \r\n  OK ");
    EXPECT_EQ(LegendeRequete("Table pour astrolabe."), "Cmd 13 \r\n  \r\n Table pour astrolabe. \r\n  \r\n  OK ");
}

TEST(Page1Calculs, EchelleEtAnneeSuggeree) {
    struct Cas {
        double unite, echelle, brute;
    };
    for (const Cas& c : {Cas{50, 60, 60}, Cas{45, 70, 100.0 * 30 / 45}, Cas{1000, 3, 3}, Cas{30, 100, 100},
                         Cas{400, 10, 7.5}, Cas{600, 5, 5}, Cas{4000, 0.75, 0.75}}) {
        // brute is 100 × default / unit; for example 100 × 30 / 45 is about 66.67, shown as 70,
        // and 100 × 30 / 400 is 7.5, shown as 10. A zero default or a zero unit gives no scale.
        auto r = EchelleEcran(30, c.unite);
        ASSERT_TRUE(r.has_value());
        EXPECT_DOUBLE_EQ(r->echelle, c.echelle) << c.unite;
        EXPECT_DOUBLE_EQ(r->brute, c.brute) << c.unite;
    }
    EXPECT_FALSE(EchelleEcran(30, 0).has_value());
    EXPECT_FALSE(EchelleEcran(0, 30).has_value());
    // A year is suggested at or above the one given, among 2010, 2014 and 2018: 2011 through 2014
    // give 2014, and 2015 gives 2018.
    EXPECT_EQ(AnneeSuggeree(2010), 2010);
    for (double an : {2011.0, 2012.0, 2013.0, 2014.0}) EXPECT_EQ(AnneeSuggeree(an), 2014);
    EXPECT_EQ(AnneeSuggeree(2015), 2018);
}

TEST(Page1Calculs, ReaffichageEtCompteurs) {
    EtatDeTest t;
    t.e.rapport.TexteRapport = "dernier rapport";
    t.e.noyau.CompterAppels = -1;
    t.e.noyau.CompteursAppels[3] = " 12 JourJulien";
    t.e.rapport.TexteCompteurs = "explication";
    // With counting on, the first call returns the table of counters and clears the counters, the
    // switch and the explanation, so the second call returns the last report.
    std::string premier = TexteReaffichage(t.e);
    EXPECT_EQ(premier.substr(0, 3), CrLf.substr(0, 3));
    EXPECT_NE(premier.find(" N°  3   \t 12 JourJulien \r\n "), std::string::npos);
    EXPECT_NE(premier.find(" N°  20   \t \r\n "), std::string::npos);
    EXPECT_EQ(t.e.noyau.CompteursAppels[3], "");
    EXPECT_EQ(t.e.noyau.CompterAppels, 0);
    EXPECT_EQ(t.e.rapport.TexteCompteurs, "");
    EXPECT_EQ(TexteReaffichage(t.e), "dernier rapport");
}

TEST(Page1Calculs, TexteAProposNeutre) {
    std::string t = TexteAPropos();
    int lignes = 1;
    // Counting the CrLf separators plus one gives the number of lines; the text must hold no link,
    // mail address or web prefix.
    for (std::size_t i = 0; (i = t.find(CrLf, i)) != std::string::npos; i += CrLf.size()) ++lignes;
    EXPECT_EQ(lignes, 17);
    EXPECT_NE(t.find("Umbrafex"), std::string::npos);
    EXPECT_EQ(t.find("http"), std::string::npos);
    EXPECT_EQ(t.find("@"), std::string::npos);
    EXPECT_EQ(t.find("www"), std::string::npos);
}

TEST(ActionsCalcul, EnregistreesParLeurNom) {
    TableActions t;
    EnregistrerActionsCalcul(t);
    for (const char* n : {"DatLV", "Exemples_Numeriques", "Table_Lune", "Systeme_Classification",
                          "Table_Declinaison_Soleil", "Table_EquationDuTemps", "Table_TempsDePassage_Soleil",
                          "Table_Passage_Azimut", "Table_De_Eq_DureeJour", "Table_De_Eq_PetitCalendrier",
                          "Table_Astrolabe_Lv_Ad", "Table_Conversion_HeureVraie_Legale",
                          "Calendrier_Zodiacal_TiersDeSaison", "Calendrier_Ordinaire", "Horaires_Prieres",
                          "Vendredis_13", "Liste_PaquesPrecoces_AscensionsTardives"})
        EXPECT_TRUE(t.Existe(n)) << n;
    // A name that was never registered is absent from the table.
    EXPECT_FALSE(t.Existe("Table_Sans_Procedure"));
}

TEST(Commande13, ExemplesNumeriquesDesProceduresDeBase) {
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    b.t.e.reglages.Selecteur = 30;
    b.t.e.plan.Dg = -28;
    b.t.e.plan.Z = 90;
    // Refraction is answered Yes, the declination box answered 15, and the inclination box left
    // empty.
    b.t.dialogues.Message(Question, Reponse::Oui)
        .Message(" Réfraction atmosphérique ?  ", Reponse::Oui)
        .Saisie(" 0° : SUD,  90° : OUEST,  déclinaison gnomonique  : ", "15")
        .Saisie(" 0° :  Horizontal ;  90° : vertical, à partir du ZENITH : ", "");
    b.Cliquer13();
    const auto& journal = b.t.dialogues.Journal();
    ASSERT_GE(journal.size(), 4u);
    // Entries 0 and 1 of the journal are the confirmation and the refraction question; 2 and 3 are
    // the two input boxes, whose defaults come from the plane in force.
    EXPECT_EQ(journal[2].defaut, "-28");
    EXPECT_EQ(journal[2].titre, " Orientation du plan ");
    EXPECT_EQ(journal[3].defaut, " 90");
    EXPECT_EQ(b.t.e.plan.Dg, 15);
    EXPECT_EQ(b.t.e.plan.Z, 90) << "an empty answer keeps the proposed inclination";
    const std::string& r = b.pages.zone;
    // The explained procedures, each under its title line (quoted with its
    // blanks), in the order of the run: the Julian day starts the report, the
    // refraction's example stands inside the horizontal coordinates', and the
    // obliquity, already worked out for this year by the confirmation, is not
    // explained again.
    std::vector<std::string> titres;
    // Each title follows a tab and a blank and runs up to the next " \r\n ". Starting the
    // substring one character after the tab keeps the title's leading blank.
    for (std::size_t i = 0; (i = r.find("\t ", i)) != std::string::npos; ++i) {
        const std::size_t fin = r.find(" \r\n ", i);
        const std::string ligne = r.substr(i + 1, fin - i - 1);
        if (ligne.rfind(" Procédure", 0) == 0 || ligne.rfind(" Function", 0) == 0) titres.push_back(ligne);
    }
    EXPECT_EQ(titres, (std::vector<std::string>{
                          " Procédure JourJulien ",
                          " Procédure Ephémérides",
                          " Procédure  Azimut_et_hauteur ",
                          " Function Réfraction_pour_h_vraie(h)",
                          " Procédure  Angles_YGK_Et_GKS ",
                          " Procédure  ArcSemiDiurne ",
                          " Procédure Coordonnées_CHE ",
                          " Procédure  ArcdeScaphé  ",
                      }));
    // The report opens with blank lines and then the tab, so the Julian day's title sits at offset
    // 0.
    EXPECT_EQ(r.find(" \r\n  \r\n \t Procédure JourJulien "), 0u) << "the Julian day's explanation starts the report";
    const std::string pied = " \r\n  Umbrafex :  \r\n ";
    ASSERT_GE(r.size(), pied.size());
    EXPECT_EQ(r.substr(r.size() - pied.size()), pied);
    EXPECT_EQ(b.t.e.noyau.ModeExemples, 0);
    EXPECT_EQ(b.t.e.noyau.AvecRefraction, 0);
    // The declination and the inclination stand side by side in the saved line, so the answered 15
    // and the kept 90 read ",15,90,".
    EXPECT_NE(b.Parametres().find(",15,90,"), std::string::npos) << "the plane saved before the examples";
}

TEST(Commande13, LettreDiscordanteAvertieAvantEtApresLaQuestion) {
    Banc b;
    b.Rapport("Rapport_Ephemerides_Instant", "P");
    b.t.e.reglages.Selecteur = 2;
    b.pages.champs.Longitude = "-2.33°     O";
    const std::string av = " Lettre et signe longitude discordants ou lettre absente";
    // A longitude typed with a sign that disagrees with its letter is warned about while the
    // fields are checked, and again after the Yes; the action still runs with the typed sign.
    b.t.dialogues.Message(av).Message(Question, Reponse::Oui).Message(av);
    b.Cliquer13();
    EXPECT_EQ(b.appels.size(), 1u) << "a warning changes nothing";
    EXPECT_DOUBLE_EQ(b.t.e.lieu.Lg, -2.33);
}
