// Great circles: the course and distance of page 13's "Calculs" against the
// test's own haversine and initial bearing on a sphere of 20000/pi km, over
// pairs of the town table and typed places (equator, antipodes, poles); the
// azimuth-and-distance block; the orientation table's row seen from the
// origin; page 13's places by name and from the place file; the converters.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "lignes_rapport.h"

#include "app/dispatch.h"
#include "app/dossier_donnees.h"
#include "app/mes_lieux.h"
#include "app/villes.h"
#include "core/dates_solaires.h"
#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"
#include "tools/orthodromie.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Rad = Pi / 180;
constexpr double Rayon = 20000 / Pi;  // km: 20000 km from pole to pole

struct Lieu {
    std::string nom;
    double phi, lg;  // degrees, longitude + west
};

Lieu Ville(Etat& e, const std::string& nom) {
    const auto c = Coordonnees_Ville(e, nom);
    EXPECT_TRUE(c) << nom;
    return c ? Lieu{nom, c->Phi, c->Lg} : Lieu{nom, 0, 0};
}

// Haversine distance on the sphere.
double Distance(const Lieu& a, const Lieu& b) {
    const double dphi = (b.phi - a.phi) * Rad, dlg = (b.lg - a.lg) * Rad;
    const double h = std::pow(std::sin(dphi / 2), 2) +
                     std::cos(a.phi * Rad) * std::cos(b.phi * Rad) * std::pow(std::sin(dlg / 2), 2);
    return 2 * Rayon * std::asin(std::min(1.0, std::sqrt(h)));
}

// Initial bearing at a towards b, from the north clockwise, turned into
// degrees from the south, + west, in (-180, 180].
double AzimutSud(const Lieu& a, const Lieu& b) {
    const double est = (a.lg - b.lg) * Rad;  // longitude difference toward the east
    const double nord = std::atan2(std::sin(est) * std::cos(b.phi * Rad),
                                   std::cos(a.phi * Rad) * std::sin(b.phi * Rad) -
                                       std::sin(a.phi * Rad) * std::cos(b.phi * Rad) * std::cos(est)) /
                        Rad;
    double s = nord - 180;
    while (s <= -180) s += 360;
    while (s > 180) s -= 360;
    return s;
}

// The difference of two azimuths, the ends of the range being one direction.
double EcartAzimut(double a, double b) {
    double x = std::fmod(a - b, 360);
    if (x > 180) x -= 360;
    if (x <= -180) x += 360;
    return x;
}

void SansNombreImpossible(const std::map<std::string, std::string>& t) {
    for (const auto& [nom, texte] : t) {
        EXPECT_EQ(texte.find("nan"), std::string::npos) << nom << " " << texte;
        EXPECT_EQ(texte.find("inf"), std::string::npos) << nom << " " << texte;
    }
}

int Caracteres(const std::string& t) {
    int n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

TEST(Orthodromie, CapEtDistanceContreLaSphereDuTest) {
    EtatDeTest t;
    Etat& e = t.e;
    const Lieu paris = Ville(e, "Paris");
    const Lieu equateur{"équateur", 0, 0}, ouest{"ouest", 0, 30}, est{"est", 0, -30};
    const Lieu antipode{"antipode", -paris.phi, paris.lg - 180};
    const Lieu nord{"pôle Nord", 90, 0}, sud{"pôle Sud", -90, 0};
    struct Paire {
        Lieu a, b;
        bool azimut;  // the course is defined
    };
    const std::vector<Paire> paires = {
        {Ville(e, "Rennes"), Ville(e, "Bruz (p.Rennes)"), true},
        {Ville(e, "Brest"), Ville(e, "Montréal (Québec)"), true},
        {Ville(e, "Nouméa"), Ville(e, "Papeete, Tahiti "), true},
        {Ville(e, "Papeete, Tahiti "), Ville(e, "Nouméa"), true},
        {Ville(e, "Cap Nord (Norvège)"), Ville(e, "Le Cap (Af.Sud) "), true},
        {Ville(e, "Tokyo (Japon) "), Ville(e, "Seattle (Etats-Unis) "), true},
        {equateur, ouest, true},
        {equateur, est, true},
        {paris, nord, true},
        {paris, sud, true},
        {paris, paris, false},
        {paris, antipode, false},
        {nord, sud, false},
        {nord, paris, false},
    };
    for (const Paire& p : paires) {
        const auto champs = Calculs_Orthodromie(e, TexteNombre(p.a.phi), TexteNombre(p.a.lg), TexteNombre(p.b.phi),
                                                TexteNombre(p.b.lg));
        const std::string quoi = p.a.nom + " -> " + p.b.nom;
        SansNombreImpossible(champs);
        EXPECT_FALSE(std::isnan(e.astre.Az)) << quoi;
        EXPECT_NEAR(e.outils.ArcKm, Distance(p.a, p.b), 0.001) << quoi;
        if (p.azimut) {
            EXPECT_NEAR(EcartAzimut(e.outils.AzOrtho, AzimutSud(p.a, p.b)), 0, 1e-4) << quoi;
            EXPECT_NEAR(EcartAzimut(e.astre.Az, AzimutSud(p.a, p.b)), 0, 1e-4) << quoi;
        }
        EXPECT_GT(e.outils.AzOrtho, -180) << quoi;
        EXPECT_LE(e.outils.AzOrtho, 180) << quoi;
        // The fields: the distance as a plain number, the road estimates.
        EXPECT_EQ(champs.at("Text6"), TexteNombre(e.outils.ArcKm) + " km");
        EXPECT_EQ(champs.at("Text9"), ArrondiTexte(e.outils.ArcKm * 1.41, 3) + " km.");
        EXPECT_EQ(champs.at("Text15"), ArrondiTexte(e.outils.ArcKm * 1.73, 3) + " km.");
        EXPECT_EQ(champs.at("Text5"), ArrondiTexte(e.outils.AzOrtho, 3) + "  (degrés décimaux)");
        EXPECT_EQ(champs.at("Text14"), SexaDms(e.astre.Az) + "  (degrés sexagésimaux)");
    }
    // The same place: 0 km, and both roads 0, written without a sign.
    auto c = Calculs_Orthodromie(e, " 48.8333", "-2.3372", " 48.8333", "-2.3372");
    EXPECT_EQ(c.at("Text6"), " 0 km");
    EXPECT_EQ(c.at("Text9"), " 0 km.");
    EXPECT_EQ(c.at("Text15"), " 0 km.");
    // Antipodes: half the circumference.
    c = Calculs_Orthodromie(e, "10", "20", "-10", "-160");
    EXPECT_EQ(c.at("Text6"), " 20000 km");
    // Due west and due east on the equator.
    c = Calculs_Orthodromie(e, "0", "0", "0", "30");
    EXPECT_EQ(c.at("Text5"), " 90  (degrés décimaux)");
    EXPECT_EQ(c.at("Text14"), "  90° 0' 00''   (degrés sexagésimaux)");
    c = Calculs_Orthodromie(e, "0", "0", "0", "-30");
    EXPECT_EQ(c.at("Text5"), "-90  (degrés décimaux)");
}

TEST(Orthodromie, ChampsMalFormesEtLatitudesImpossibles) {
    EtatDeTest t;
    Etat& e = t.e;
    // An empty field, letters, a latitude beyond 90 degrees, a longitude too
    // large to mean one: the action abandoned with the refusal naming the
    // text, nothing computed.
    const std::string Lettres = " n'est pas un nombre : tapez ";
    const std::string Latitude = "la latitude en degrés décimaux";
    const std::string Longitude = "la longitude en degrés décimaux, comptée positive vers l'ouest";
    const std::string LimitesLat = " est hors des limites : tapez " + Latitude + " entre -90 et 90, par exemple 48.85";
    struct Cas {
        const char *l1, *g1, *l2, *g2;
        std::string refus;
    };
    const Cas cas[] = {
        {"", "0", "0", "30", "«  »" + Lettres + Latitude + ", par exemple 48.85"},
        {"0", "abc", "0", "30", "« abc »" + Lettres + Longitude + ", par exemple -2.35"},
        {"0", "0", "x", "30", "« x »" + Lettres + Latitude + ", par exemple 48.85"},
        {"0", "0", "0", "30°N", "« 30°N » : la lettre N ne convient pas, la lettre est O (ou W) ou E : tapez " +
                                     Longitude + ", par exemple -2.35"},
        {"12.5.3", "0", "0", "30", "« 12.5.3 »" + Lettres + Latitude + ", par exemple 48.85"},
        {"95", "0", "0", "0", "« 95 »" + LimitesLat},
        {"0", "0", "-90.01", "0", "« -90.01 »" + LimitesLat},
        {"1e308", "0", "10", "0", "« 1e308 »" + LimitesLat},
        {"10", "0", "-1e308", "0", "« -1e308 »" + LimitesLat},
        {"45", "1e308", "-45", "0",
         "« 1e308 » est hors des limites : tapez " + Longitude + ", entre -390 et 390, par exemple -2.35"},
    };
    for (const Cas& c : cas) {
        e.outils.ArcKm = 123;
        e.outils.AzOrtho = 45;
        try {
            Calculs_Orthodromie(e, c.l1, c.g1, c.l2, c.g2);
            ADD_FAILURE() << c.refus;
        } catch (const ActionAbandonnee& a) {
            EXPECT_EQ(a.Prompt(), c.refus);
        }
        EXPECT_EQ(e.outils.ArcKm, 123) << c.refus;
        EXPECT_EQ(e.outils.AzOrtho, 45) << c.refus;
    }
    // The same fields typed as numbers: a latitude 0 is taken as 1e-8.
    auto r = Calculs_Orthodromie(e, "0", " 0 ", "0,0", "30");
    EXPECT_EQ(e.outils.AzOrtho, 90);
    EXPECT_NEAR(e.outils.ArcKm, 30 * 20000.0 / 180, 0.001);
    SansNombreImpossible(r);
}

// The longitude fields read as every longitude field: the compass letter
// gives the side (E negative, O or W positive), the degree sign is taken, and
// a longitude has the range of one; "n'est pas un nombre" is said of a text
// holding no number only. Before, "2.35 E" was not a number and 1e14 was
// taken and folded.
TEST(Orthodromie, LongitudesCommeAilleurs) {
    EtatDeTest t;
    Etat& e = t.e;
    const std::string Longitude = "la longitude en degrés décimaux, comptée positive vers l'ouest";
    struct Cas {
        const char* tape;
        double lu;        // the longitude it reads, when taken
        std::string refus;  // else its refusal
    };
    const Cas cas[] = {
        {"2.35 E", -2.35, ""},
        {"2.35 e", -2.35, ""},
        {"2.35° E", -2.35, ""},
        {"151.2 O", 151.2, ""},
        {"151.2 W", 151.2, ""},
        {"-2.35", -2.35, ""},
        {"1e14", 0, "« 1e14 » est hors des limites : tapez " + Longitude + ", entre -390 et 390, par exemple -2.35"},
        {"-391", 0, "« -391 » est hors des limites : tapez " + Longitude + ", entre -390 et 390, par exemple -2.35"},
        {"-2.35 E", -2.35, ""},
        {"+2.35 E", 0, "« +2.35 E » : la lettre E contredit le signe tapé : tapez " + Longitude + ", par exemple -2.35"},
        {"2.35 h", 0, "« 2.35 h » : « h » ne convient pas après le nombre : tapez " + Longitude + ", par exemple -2.35"},
        {"abc", 0, "« abc » n'est pas un nombre : tapez " + Longitude + ", par exemple -2.35"},
    };
    // The distance from (0, 0) along the equator gives the longitude read.
    for (const Cas& c : cas) {
        e.outils.ArcKm = 123;
        try {
            Calculs_Orthodromie(e, "0", "0", "0", c.tape);
            EXPECT_EQ(c.refus, "") << c.tape;
            EXPECT_NEAR(e.outils.ArcKm, std::fabs(c.lu) * 20000.0 / 180, 0.001) << c.tape;
            EXPECT_NEAR(e.outils.AzOrtho, c.lu > 0 ? 90 : -90, 1e-9) << c.tape;
        } catch (const ActionAbandonnee& a) {
            EXPECT_EQ(a.Prompt(), c.refus) << c.tape;
            EXPECT_EQ(e.outils.ArcKm, 123) << c.tape;
        }
    }
}

TEST(Orthodromie, BlocAzimutEtDistance) {
    // Due west and due east of a place on the equator: 90 from the south on
    // the west side, -90 from the north; and the other way round.
    struct Cas {
        double lgEloigne;
        const char* sud;
        const char* nord;
    };
    for (const Cas& c : {Cas{40, "Azimut orthodromique, origine SUD  90° W", "Azimut orthodromique, origine NORD -90° W"},
                         Cas{-20, "Azimut orthodromique, origine SUD -90° E",
                             "Azimut orthodromique, origine NORD  90° E"}}) {
        EtatDeTest t;
        Etat& e = t.e;
        e.rapport.TexteRapport = "avant";
        e.rapport.PhiOrigine = 0;
        e.rapport.LgOrigine = 10;
        e.rapport.LieuOrigine = "Origine";
        e.rapport.PhiEloigne = e.lieu.Phi = 0;
        e.rapport.LgEloigne = e.lieu.Lg = c.lgEloigne;
        e.lieu.Lieu = "Loin";
        Orthodromie_Deux_Lieux(e);
        const auto l = LignesDuRapport(e.rapport.TexteRapport);
        ASSERT_EQ(l.size(), 12u);
        EXPECT_EQ(l[0], "avant");
        EXPECT_EQ(l[6].substr(0, std::string(c.sud).size()), c.sud);
        EXPECT_EQ(l[8], std::string(c.nord));
        EXPECT_EQ(l[9], "Azimut orthodromique, origine NORD " + SexaDm(c.lgEloigne > 10 ? -90.0 : 90.0) +
                            (c.lgEloigne > 10 ? "W" : "E"));
        // The origin is the current place again.
        EXPECT_EQ(e.lieu.Lieu, "Origine");
        EXPECT_EQ(e.lieu.Lg, 10);
    }
}

TEST(Orthodromie, TableDOrientationVueDeLOrigine) {
    EtatDeTest t;
    Etat& e = t.e;
    const Lieu paris = Ville(e, "Paris"), loin = Ville(e, "Montréal (Québec)");
    e.instant.An = 2026;
    e.instant.Mo = 6;
    e.instant.Jo = 1;
    e.instant.He = 12;
    e.rapport.PhiOrigine = paris.phi;
    e.rapport.LgOrigine = paris.lg;
    e.rapport.LieuOrigine = "Paris";
    e.rapport.PhiEloigne = e.lieu.Phi = loin.phi;
    e.rapport.LgEloigne = e.lieu.Lg = loin.lg;
    e.lieu.Lieu = loin.nom;
    const double h = 2;
    t.dialogues.Saisie(" Almicantarat  du haut   de la montagne ? ", "2");
    Table_Orientation(e);

    const std::string entete = "Lieu origine      \t Lieu éloigné     \tAz.ortho.origine SUD \tArc en Km \t Route  " +
                               std::string(19, ' ') + "\t Les 2 dates L / C  " + std::string(20, ' ') +
                               "\tAmplitude , déclinaison" + CrLf;
    ASSERT_EQ(e.rapport.TexteRapport.substr(0, entete.size()), entete);
    const auto l = LignesDuRapport(e.rapport.TexteRapport);
    ASSERT_EQ(l.size(), 3u);
    const auto col = Colonnes(l[1]);
    ASSERT_EQ(col.size(), 7u);
    EXPECT_EQ(col[0], "Paris" + std::string(13, ' '));
    EXPECT_EQ(col[1], "Montréal (Québec) ");
    EXPECT_EQ(Caracteres(col[5]), 40);

    // The point seen at the course's azimuth (5 decimals) and the
    // almucantar, from the origin's latitude: its declination and its amplitude.
    const double az = e.outils.AzOrtho;
    EXPECT_NEAR(az, AzimutSud(paris, loin), 1e-4);
    const double de = std::asin(std::sin(h * Rad) * std::sin(paris.phi * Rad) -
                                std::cos(h * Rad) * std::cos(paris.phi * Rad) * std::cos(az * Rad)) /
                      Rad;
    const double amplitude = std::asin(std::sin(de * Rad) / std::cos(paris.phi * Rad)) / Rad;
    EXPECT_NEAR(e.astre.De, de, 1e-9);
    EXPECT_EQ(col[6], ArrondiTexte(amplitude, 3) + "° ,    " + SexaDms(de));
    EXPECT_NE(col[5].find(" et "), std::string::npos) << col[5];
    EXPECT_EQ(col[2], "     " + std::string(ArrondiTexte(e.outils.AzOrtho, 3) + "°") +
                          std::string(15 - Caracteres(ArrondiTexte(e.outils.AzOrtho, 3) + "°"), ' '));
    // The shared names are not padded; the origin is the current place.
    EXPECT_EQ(e.rapport.LieuOrigine, "Paris");
    EXPECT_EQ(e.lieu.Lieu, "Paris");
    EXPECT_EQ(e.lieu.Phi, paris.phi);

    // A second distant place: one more row, no second header.
    e.lieu.Lieu = "Nord";
    e.rapport.PhiEloigne = e.lieu.Phi = 80;
    e.rapport.LgEloigne = e.lieu.Lg = paris.lg;
    t.dialogues.Saisie(" Almicantarat  du haut   de la montagne ? ", "");
    Table_Orientation(e);
    const auto l2 = LignesDuRapport(e.rapport.TexteRapport);
    ASSERT_EQ(l2.size(), 4u);
    EXPECT_EQ(l2[0] + CrLf, entete);
    // Due north at the horizon from Paris: declination 41 degrees, no date.
    const auto col2 = Colonnes(l2[2]);
    EXPECT_EQ(col2[1], "Nord" + std::string(14, ' '));
    EXPECT_EQ(col2[5], DatePasTrouvee + std::string(40 - DatePasTrouvee.size(), ' '));
    EXPECT_NEAR(e.astre.De, 90 - paris.phi, 1e-6);
}

TEST(Orthodromie, AlmicantaratsExtremes) {
    // Cancel, the vertical either way: a row without impossible numbers.
    // Letters and altitudes beyond the vertical are refused and the box asked
    // again, the refused text proposed; Cancel then gives Cancel's row.
    const std::string Quoi = "la hauteur du haut de la montagne en degrés";
    struct Cas {
        const char* reponse;
        std::string refus;  // empty: the answer is taken
    };
    const std::string Limites = " est hors des limites : tapez " + Quoi + " entre -90 et 90, par exemple 2";
    const Cas cas[] = {{"", ""},
                       {"90", ""},
                       {"-90", ""},
                       {"abc", "« abc » n'est pas un nombre : tapez " + Quoi + ", par exemple 2"},
                       {"95", "« 95 »" + Limites},
                       {"-95", "« -95 »" + Limites},
                       {"1e308", "« 1e308 »" + Limites}};
    std::string ligneAnnulee;
    for (const Cas& c : cas) {
        EtatDeTest t;
        Etat& e = t.e;
        e.instant.An = 2026;
        e.instant.Mo = 1;
        e.instant.Jo = 1;
        e.rapport.PhiOrigine = 45;
        e.rapport.LieuOrigine = "Origine avec un nom de plus de dix-huit caractères";
        e.rapport.PhiEloigne = e.lieu.Phi = -30;
        e.rapport.LgEloigne = e.lieu.Lg = 60;
        e.lieu.Lieu = "Loin";
        t.dialogues.Saisie(" Almicantarat  du haut   de la montagne ? ", c.reponse);
        if (!c.refus.empty())
            t.dialogues.Message(c.refus).Saisie(" Almicantarat  du haut   de la montagne ? ", "");
        Table_Orientation(e);
        EXPECT_TRUE(t.dialogues.Epuise()) << c.reponse;
        const auto l = LignesDuRapport(e.rapport.TexteRapport);
        ASSERT_EQ(l.size(), 3u) << c.reponse;
        EXPECT_EQ(l[1].find("nan"), std::string::npos) << l[1];
        EXPECT_EQ(l[1].find("inf"), std::string::npos) << l[1];
        // A name of 18 characters or more is not padded.
        EXPECT_EQ(Colonnes(l[1])[0], e.rapport.LieuOrigine);
        if (*c.reponse == 0) ligneAnnulee = l[1];
        if (!c.refus.empty()) {
            EXPECT_EQ(t.dialogues.Journal().at(2).defaut, c.reponse);
            EXPECT_EQ(l[1], ligneAnnulee) << c.reponse;
        }
    }
}

TEST(Orthodromie, LieuxDeLaPage13) {
    BancDossier b;
    Etat& e = b.t.e;
    e.lieu = {"Ici", 1, 2};
    // A town of the table, as origin and as destination.
    auto c = Lieu_Depuis_Villes(e, "Nouméa", true);
    EXPECT_EQ(c, (ChampsOrthodromie{{"Text1", "-22.2667"}, {"Text2", "-166.45"}, {"Text7", "Nouméa"}}));
    c = Lieu_Depuis_Villes(e, "Paris", false);
    EXPECT_EQ(c, (ChampsOrthodromie{{"Text3", " 48.8333"}, {"Text4", "-2.3372"}, {"Text8", "Paris"}}));
    // The page's places: the place in force stays.
    const EtatLieu ici{"Ici", 1, 2};
    EXPECT_EQ(e.lieu, ici);
    // A name not in the table: the message.
    for (const char* nom : {"Parisx", "", "paris"}) {
        try {
            Lieu_Depuis_Villes(e, nom, true);
            ADD_FAILURE() << nom;
        } catch (const ActionAbandonnee& a) {
            EXPECT_EQ(a.Prompt(), MessageVilleAbsente);
        }
        EXPECT_EQ(e.lieu, ici);
    }

    // The place file (made with its sample places).
    e.reglages.Mode_Mon_Fichier = 3;
    Mon_Fichier_Lieux(e);
    c = Lieu_Depuis_Mon_Fichier(e, "Etampes (91)", false);
    EXPECT_EQ(c, (ChampsOrthodromie{{"Text3", " 48.433"}, {"Text4", "-2.162"}, {"Text8", "Etampes (91)"}}));
    // No pick: a message; a name no longer in the file: the file's message.
    try {
        Lieu_Depuis_Mon_Fichier(e, "", true);
        ADD_FAILURE();
    } catch (const ActionAbandonnee& a) {
        EXPECT_EQ(a.Prompt(), MessageAucunLieuChoisi);
    }
    b.t.dialogues.Message("Lieu précédent  introuvable, bien vérifier la longitude et la latitude ");
    EXPECT_TRUE(Lieu_Depuis_Mon_Fichier(e, "Disparu", true).empty());
    EXPECT_EQ(e.lieu, ici);
}

TEST(Orthodromie, Convertisseurs) {
    EXPECT_EQ(Decimaliser_Texte("48", "50", "11"), " 48.83639 °");
    EXPECT_EQ(Decimaliser_Texte("-2", "20", "14"), "-2.33722 °");
    EXPECT_EQ(Decimaliser_Texte("0", "-30", "0"), "-0.5 °");
    // Empty parts count as 0.
    EXPECT_EQ(Decimaliser_Texte("", "-30", ""), "-0.5 °");
    EXPECT_EQ(Sexagesimaliser_Texte("48.83639"), "  48° 50' 11''  ou   48h 50m 11s ");
    EXPECT_EQ(Sexagesimaliser_Texte("-2.5"), " -2° 30' 00''  ou  -2h 30m 00s ");
    // Letters, and values too large to mean an angle: the refusal naming the
    // text, no conversion.
    const std::string Grand = " est un nombre trop grand : tapez ";
    struct Refus {
        std::function<std::string()> convertir;
        std::string message;
    };
    const Refus refus[] = {
        {[] { return Decimaliser_Texte("", "abc", ""); },
         "« abc » n'est pas un nombre : tapez les minutes, par exemple 51"},
        {[] { return Decimaliser_Texte("48", "50", "11''"); },
         "« 11'' » : « '' » ne convient pas après le nombre : tapez les secondes, par exemple 24"},
        {[] { return Decimaliser_Texte("1e308", "0", "0"); },
         "« 1e308 »" + Grand + "les degrés, par exemple 48"},
        {[] { return Decimaliser_Texte("0", "-1e308", "0"); },
         "« -1e308 »" + Grand + "les minutes, par exemple 51"},
        {[] { return Sexagesimaliser_Texte("x"); },
         "« x » n'est pas un nombre : tapez la valeur en degrés ou en heures décimaux, par exemple 48.8566"},
        {[] { return Sexagesimaliser_Texte("1e308"); },
         "« 1e308 »" + Grand +
             "la valeur en degrés ou en heures décimaux, par exemple 48.8566"},
    };
    for (const Refus& r : refus) {
        try {
            const std::string texte = r.convertir();
            ADD_FAILURE() << r.message << " : " << texte;
        } catch (const ActionAbandonnee& a) {
            EXPECT_EQ(a.Prompt(), r.message);
        }
    }
    // The largest values accepted: a text without impossible numbers.
    EXPECT_EQ(Decimaliser_Texte("1e14", "0", "0").find("nan"), std::string::npos);
    for (const char* x : {"1e14", "-1e14"}) {
        const std::string s = Sexagesimaliser_Texte(x);
        EXPECT_EQ(s.find("nan"), std::string::npos) << s;
        EXPECT_EQ(s.find("inf"), std::string::npos) << s;
    }
}
