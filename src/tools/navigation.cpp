/*
 * Builds the two navigation tables as report text: a shared header, the Sun's row, then either the
 * planets and the Moon or the named stars. Each body goes through the shared astre state. Its
 * transit TP, hour angle aH and declination are set, refraction is usually off, and
 * Azimut_et_hauteur fills ha and Az. The row reads those at once, before the next body overwrites
 * them. JourJulien and Ephemerides run first in both tables, before any row reads Eq or Ts.
 */
#include "tools/navigation.h"

#include <cmath>

#include "bodies/etoiles_nommees.h"
#include "bodies/lune.h"
#include "bodies/planetes.h"
#include "bodies/precession.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "reports/rapport_instant.h"  // AngleHoraireReduit

namespace {

// Lines 1 to 8, common to both tables; `date` is the date text of line 3.
std::string Entete(Etat& e, const std::string& sep, const std::string& date) {
    // The blank lines before and after set the header apart, and every header line starts with the
    // table's separator so it lines up with the columns.
    std::string r = CrLf;
    r += sep + "Lieu estimé : " + e.lieu.Lieu + CrLf;
    r += sep + " Calcul pour l'instant " + date + SexaHms(e, e.instant.He) + CrLf;
    r += sep + " Hauteurs vraies, pour le Soleil, pour  son centre." + CrLf;
    r += sep + " Pour faire le point nous devons mesurer les hauteurs de deux astres, noter l'instant UT des mesures. " +
         CrLf;
    r += sep + " Puis effectuer  les corrections de réfractions, demi-diamètre et dépression " + CrLf;
    r += sep + " Les angles horaires à Greenwich seront ceux des instants de mesures de hauteurs. " + CrLf;
    r += CrLf;
    return r;
}

// The Sun's true altitude and azimuth at the instant (refraction off), and
// its Greenwich hour angle, not reduced.
double SoleilNavigation(Etat& e) {
    EtatAstre& s = e.astre;
    // TP is the hour UT at which the Sun transits this longitude (+ west), so aH is its local hour
    // angle. At He 14, Eq 0.1 and Lg 2, TP is 12.233 and aH 26.5 degrees.
    s.TP = 12 + s.Eq + e.lieu.Lg / 15;
    s.aH = 15 * (e.instant.He - s.TP);
    e.noyau.AvecRefraction = 0;
    Azimut_et_hauteur(e);
    // The same hour angle taken at longitude 0: He 14 and Eq 0.1 give 28.5 degrees. It is not
    // reduced, so He 2 gives -151.5.
    return 15 * (e.instant.He - 12 - s.Eq);
}

// A body of right ascension `ad` and declination `de` of the date: its true
// altitude and azimuth (refraction off), and its Greenwich hour angle in
// (-180, 180].
double CorpsNavigation(Etat& e, double ad, double de) {
    EtatAstre& s = e.astre;
    const double He = e.instant.He;
    // ad is in degrees and Ts in hours, so ad/15 - Ts + Lg/15 is the hour of the body's transit
    // here. The Greenwich hour angle below is the same reckoning with Lg left out.
    s.TP = Reduire24((ad - 15 * s.Ts + e.lieu.Lg) / 15);
    s.aH = AngleHoraireReduit(15 * (He - s.TP));
    s.De = de;
    e.noyau.AvecRefraction = 0;
    Azimut_et_hauteur(e);
    return AngleHoraireReduit(15 * (He - Reduire24(ad / 15 - s.Ts)));
}

// Altitude and declination take decimalesHD decimals (4 at every call here), while hour angle and
// azimuth always take 4.
std::string Cellules(const std::string& sep, double h, double de, double gha, double az, int decimalesHD) {
    return ArrondiTexte(h, decimalesHD) + sep + ArrondiTexte(de, decimalesHD) + sep + ArrondiTexte(gha, 4) + sep +
           ArrondiTexte(az, 4);
}

}  // namespace

void Astres_Navigation(Etat& e) {
    const std::string& sep = SeparateurAstres;
    EtatAstre& s = e.astre;
    const PositionLune& l = e.astres.lune;
    const double He = e.instant.He;
    JourJulien(e);
    Ephemerides(e);
    std::string r = Entete(e, sep, e.instant.DateTexte);
    r += "Astre" + sep + sep + " Hauteur vraie" + sep + "Déclinaison" + sep + "AH Greenwich" + sep + "Azimut" + sep +
         "Magnitude " + CrLf;

    const double ghaSoleil = SoleilNavigation(e);
    // The Sun is listed down to -0.25 degree of true altitude; the planets below need at least 0,
    // and the stars more than 0.
    if (s.ha > -0.25)
        r += "Soleil" + sep + sep + Cellules(sep, s.ha, s.De, ghaSoleil, s.Az, 4) + CrLf;
    else
        r += "Soleil" + sep + " sous l'horizon" + CrLf;

    // Far dates put every planet out of its ellipse: one message for the table.
    PourChaquePlanete(e, [&](const PositionPlanete& q) {
        // The name is read from Planete_Nom as it stands at this call, and CorpsNavigation leaves
        // this planet's altitude and azimuth in s for its row.
        const std::string& nom = e.astres.planete.Planete_Nom;
        const double gha = CorpsNavigation(e, q.alpha, q.delta);
        if (s.ha >= 0) {
            // Out of its ellipse a planet may get a distance whose logarithm
            // makes no magnitude: the cell is left blank.
            const std::string magnitude = std::isfinite(q.m) ? ArrondiTexte(q.m, 1) : " ";
            r += nom + sep + sep + Cellules(sep, s.ha, q.delta, gha, s.Az, 4) + sep + magnitude + CrLf;
        } else {
            r += nom + sep + " sous l'horizon" + CrLf;
        }
    });

    // The Moon: geocentric true altitude h0, then the apparent altitude h1 of
    // its topocentric position with refraction.
    AdDeLune(e);
    // Geocentric first, with refraction off: h0 is the true altitude of the Moon's centre, used
    // both for its row and for the -0.25 gate.
    s.TP = l.Lune_TP;
    s.aH = 15 * (He - s.TP);
    s.De = l.Lune_De;
    e.noyau.AvecRefraction = 0;
    Azimut_et_hauteur(e);
    const double h0 = s.ha;
    // The Moon's right ascension less the sidereal time, shifted by 12 h around the reduction to
    // 24 h, then brought to an hour angle at Greenwich.
    const double U = (l.Lune_Ad - 15 * s.Ts) / 15 + 12;
    const double gha = AngleHoraireReduit(15 * (He - (Reduire24(U) - 12)));
    if (h0 > -0.25) {
        r += "Lune " + sep + sep + Cellules(sep, h0, l.Lune_De, gha, s.Az, 4) + CrLf + CrLf;
        // Topocentric position with refraction on, so s.ha becomes the apparent altitude an
        // observer measures; this also leaves the refraction switch on.
        AdDeLune_Topocentrique(e);
        s.TP = e.lieu.Lg / 15 + l.Lune_AdCorr / 15 - s.Ts;
        s.aH = 15 * (He - s.TP);
        s.De = l.Lune_DeCorr;
        e.noyau.AvecRefraction = -1;
        Azimut_et_hauteur(e);
        // D is the apparent altitude less the geocentric one; its opposite is the whole
        // correction, and the parallax is what remains once refraction is taken out. With h0 30,
        // apparent 29.2 and refraction 0.03, D is -0.8, the correction +0.8 and the parallax 0.83.
        const double D = s.ha - h0;
        const double refraction = Réfraction_pour_h_observée(s.ha);
        r += " Réfraction pour la Lune observée  : " + ArrondiTexte(-refraction, 4) + CrLf;
        r += " Parallaxe pour la Lune observée  : " + ArrondiTexte(refraction - D, 4) + CrLf;
        r += "Lune  correction  réfraction + parallaxe, ajouter à  la hauur observée du centre : " +
             ArrondiTexte(-D, 4) + CrLf;
    } else {
        r += "Lune " + sep + "sous l'horizon" + CrLf;
    }
    // The distance is written whether or not the Moon is above the horizon.
    r += " Distance Terre / Lune  : " + ArrondiTexte(l.Lune_Dist, 1) + " km ";
    e.rapport.TexteRapport = r;
}

void Etoiles_Navigation(Etat& e) {
    const std::string& sep = SeparateurEtoiles;
    EtatAstre& s = e.astre;
    EtatAstres& a = e.astres;
    // Refraction stays off for the whole table, so every altitude shown is true.
    e.noyau.AvecRefraction = 0;
    JourJulien(e);
    Ephemerides(e);
    std::string r = Entete(e, sep, e.instant.DateAlignee);
    r += "Astre" + sep + " Hauteur vraie" + sep + "Déclinaison" + sep + "AH Greenwich" + sep + "Azimut" + sep +
         "Magnitude " + CrLf;
    const double ghaSoleil = SoleilNavigation(e);
    r += "Soleil" + sep + ArrondiTexte(s.ha, 3) + sep + ArrondiTexte(s.De, 3) + sep + ArrondiTexte(ghaSoleil, 4) + sep +
         ArrondiTexte(s.Az, 4) + CrLf + CrLf;

    // Table_Etoiles_Nommees fills NbEtoiles and the two tables, read from index 1. Each star has
    // its right ascension, declination and magnitude in v[1] to v[3], and two names in noms[2] and
    // noms[3].
    Table_Etoiles_Nommees(e);
    std::string lignes;
    for (int i = 1; i <= a.NbEtoiles; ++i) {
        const auto& v = a.TabEtoiles[static_cast<std::size_t>(i)];
        const auto& noms = a.TabEtoilesNoms[static_cast<std::size_t>(i)];
        a.Ad_Astre = v[1];
        a.De_Astre = v[2];
        // Precession_Etoile works on Ad_Astre and De_Astre, which are read back after it as the
        // star's position of the date; the row shows that declination.
        Precession_Etoile(e);
        s.Ad = a.Ad_Astre;
        const double gha = CorpsNavigation(e, a.Ad_Astre, a.De_Astre);
        // Rows are joined with CrLf only between them, so the text ends on the last star's line.
        if (!lignes.empty()) lignes += CrLf;
        lignes += noms[2] + "   " + noms[3];
        // A star's values go on a second line, indented by 18 blanks, only when it is above 0
        // degree; otherwise the note follows its names on the same line.
        if (s.ha > 0)
            lignes += CrLf + std::string(18, ' ') + sep + Cellules(sep, s.ha, a.De_Astre, gha, s.Az, 4) + sep +
                      ArrondiTexte(v[3], 1);
        else
            lignes += Tab + "sous l'horizon";
    }
    e.noyau.AvecRefraction = 0;
    e.rapport.TexteRapport = r + lignes;
}
