/*
 * Builds the report text of the two star tables for the place and an hour asked from the user.
 * Debut sets the horizon altitude and the refraction switch, asks the hour, computes the day's
 * quantities and writes the header. Each table then fills its star list, puts each star's
 * coordinates in Ad_Astre and De_Astre, precesses them, and lets Etoile append one row. Etoile
 * reads the sidereal time that Debut's header prints, so Debut must run first. FinDeTable closes
 * with the meteor showers, and Retablir clears the two switches however the table ends.
 */
#include "tools/tables_etoiles.h"

#include <cmath>
#include <vector>

#include "bodies/catalogue_etoiles.h"
#include "bodies/essains_meteorites.h"
#include "bodies/etoiles_nommees.h"
#include "bodies/lune.h"
#include "bodies/precession.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/saisie_unites.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"

namespace {

// What differs between the two tables.
struct Genre {
    std::string sep;   // header lines and rows
    std::string hsep;  // column heading
    // Column headings, joined in Debut with hsep between them and nothing before the first.
    std::vector<std::string> colonnes;
    std::string debutLigne;  // before the first cell of a row
    bool passageSecondes;    // transit with seconds
    // Decimals of the magnitude cell: 1 for the bright stars, 2 for the catalogue.
    int decimalesMagnitude;
};

// Bright-star layout: a tab separator, a 13-blank row start and transit in hours and minutes.
const Genre GenreBrillantes{"    \t",
                       "    \t",
                       {"Astre", " Asc. dr.", " Décli. ", "Angle horaire", "  Azimut", "Hauteur", "Lever",
                        "               Coucher", "     TP    ", "Magnitude"},
                       std::string(13, ' ') + "    \t",
                       false,
                       1};
const Genre GenreCatalogue{"        \t",
                      "\t       ",
                      {"Astre", " Asc. dr.", " Décli. ", "  A. Hor. ", "Azimut", "Hauteur", "Lever", "Coucher",
                       "     TP    ", "Magnitude"},
                      "        \t",
                      true,
                      2};

// The switches that the tables change while they run, put back on every way out.
class Retablir {
public:
    explicit Retablir(Etat& e) : e_(e) {}
    // Runs on every exit from the scope, exceptions included, so neither switch stays on after a
    // table.
    ~Retablir() {
        e_.noyau.AvecRefraction = 0;
        e_.astres.Avec_Point_Vernal = 0;
    }
    Retablir(const Retablir&) = delete;
    Retablir& operator=(const Retablir&) = delete;

private:
    Etat& e_;
};

// Steps 1 to 4: the switches, the hour, the instant and the header lines.
void Debut(Etat& e, const Genre& g) {
    // Altitude that Etoile puts into the rise/set cosine, so rise and set are computed for this
    // altitude rather than for 0°.
    e.noyau.Al = -0.566;
    e.noyau.AvecRefraction = -1;
    const double He = e.instant.He;
    // The hour may be typed with its "h"; an empty answer or Cancel gives 0 h.
    e.instant.He =
        DemanderNombreUnite(*e.ui, QuestionHeureEtoiles(He), TitreHeureEtoiles, ArrondiTexte(He, 2), AttenduHeure(), "h")
            .value_or(0);
    JourJulien(e);
    ObliquitéDeLécliptique(e);
    Ephemerides(e);

    std::string& r = e.rapport.TexteRapport;
    r = CrLf;
    r += g.sep + "Lieu : " + e.lieu.Lieu + CrLf;
    r += Tab + " Latitude " + SexaDms(e, e.lieu.Phi) + CrLf;
    r += Tab + " Longitude  " + SexaDms(e, e.lieu.Lg) + CrLf;
    r += Tab + " Réfraction  atmosphérique comptée, 760mm Hg, 10°C,  horizon   marin vu d'un navire" + CrLf;
    r += g.sep + " Calcul pour l'instant " + e.instant.Dat + CrLf;
    r += g.sep + "Temps sidéral vr. à Greenwich  à cet instant " + SexaMnS(e, e.astre.Ts) + CrLf;
    r += g.sep + " Equation du temps à cet instant (Ad -TS + 12) :  " + SexaMnS(e, e.astre.Eq) + CrLf + CrLf;
    for (std::size_t i = 0; i < g.colonnes.size(); ++i) r += (i == 0 ? "" : g.hsep) + g.colonnes[i];
    r += CrLf;
}

// One star of the date (Ad_Astre, De_Astre): its line of values after its
// name block.
void Etoile(Etat& e, const Genre& g, const std::string& blocNom, double magnitude) {
    EtatAstre& s = e.astre;
    const double Phi = e.lieu.Phi;
    const double ad = e.astres.Ad_Astre, de = e.astres.De_Astre;
    s.Ad = ad;
    s.De = de;
    // Transit time in hours, from (right ascension − 15·Ts + Lg)/15 brought into 24 h; with ad =
    // 90°, Ts = 6 h and Lg = 0 the result is 0 h.
    s.TP = Reduire24((ad - 15 * s.Ts + e.lieu.Lg) / 15);
    double HA = 15 * (e.instant.He - s.TP);
    // Brings the hour angle into [0, 360) and then into (−180, 180]; He = 3 and TP = 23 give −300,
    // which floor brings to 60.
    HA -= 360 * std::floor(HA / 360);
    if (HA > 180) HA -= 360;
    s.aH = HA;
    Azimut_et_hauteur(e);

    std::string lever, coucher;
    double D = cosD(de) * cosD(Phi);
    // Avoids a division by zero at a pole or at declination ±90°.
    if (D == 0) D = 1e-9;
    // Cosine of the hour angle at which the star reaches Al; below −1 the star never sets, and
    // above 1 it never rises.
    const double Co = (sinD(e.noyau.Al) - sinD(Phi) * sinD(de)) / D;
    e.noyau.Co = Co;
    if (Co < -1) {
        lever = "Astre ";
        coucher = "circumpolaire";
    } else if (Co > 1) {
        lever = "Astre sous ";
        coucher = "l' horizon";
    } else {
        const double H0 = AcosD(Co);
        // Rise and set are the transit time minus and plus H0/15 hours; Co = 0 gives H0 = 90°, so
        // 6 h either side of transit.
        lever = SexaHm(e, Reduire24(s.TP - H0 / 15));
        coucher = SexaHm(e, Reduire24(s.TP + H0 / 15));
    }

    const std::string& sep = g.sep;
    std::string& r = e.rapport.TexteRapport;
    // The hour-angle column shows HA/15 + 12 hours, so a star on the meridian (HA = 0) prints 12
    // h.
    r += blocNom + g.debutLigne + SexaHm(e, ad / 15) + sep + SexaDm(e, de) + sep + SexaHm(e, HA / 15 + 12) + sep +
         SexaDm(e, s.Az) + sep + SexaDm(e, s.ha) + sep + lever + sep + coucher + sep +
         (g.passageSecondes ? SexaHms(e, s.TP) : SexaHm(e, s.TP)) + sep + ArrondiTexte(magnitude, g.decimalesMagnitude) +
         CrLf;
}

void FinDeTable(Etat& e) {
    e.noyau.AvecRefraction = 0;
    e.rapport.TexteRapport += Essains_Meteorites();
}

}  // namespace

std::string QuestionHeureEtoiles(double He) { return " A" + SexaHm(He) + " heure UT"; }

void Table_Etoiles_Brillantes(Etat& e) {
    // Declared before any switch changes, so its destructor runs after everything else in this
    // function.
    Retablir retablir(e);
    e.astres.Avec_Point_Vernal = 1;
    Debut(e, GenreBrillantes);
    Table_Etoiles_Nommees(e);
    EtatAstres& a = e.astres;
    const int N = a.NbEtoiles;
    for (int i = 1; i <= N; ++i) {
        const auto& v = a.TabEtoiles[static_cast<std::size_t>(i)];
        const auto& noms = a.TabEtoilesNoms[static_cast<std::size_t>(i)];
        a.Ad_Astre = v[1];
        a.De_Astre = v[2];
        // The vernal point is the equinox of the date itself.
        if (i > 1) Precession_Etoile(e);
        std::string bloc = noms[2];
        // A second name goes on its own line only when it differs from the first.
        if (noms[3] != noms[2]) bloc += "   " + CrLf + noms[3];
        Etoile(e, GenreBrillantes, bloc + CrLf, v[3]);
    }
    FinDeTable(e);
}

void Table_Etoiles_Catalogue(Etat& e) {
    Retablir retablir(e);
    Debut(e, GenreCatalogue);
    Remplir_Catalogue_Etoiles(e);
    EtatAstres& a = e.astres;
    const int N = a.NbEtoiles;
    for (int i = 1; i <= N; ++i) {
        const EtoileCatalogue c = LireEnregistrementCatalogue(a.Catalogue[static_cast<std::size_t>(i)]);
        // Stars fainter than magnitude 4 are left out.
        if (c.Magnitude > 4) continue;
        a.Ad_Astre = c.Ad;
        a.De_Astre = c.De;
        Precession_Etoile(e);
        Etoile(e, GenreCatalogue, c.Lettre + " " + c.Constellation + CrLf, c.Magnitude);
    }
    FinDeTable(e);
}
