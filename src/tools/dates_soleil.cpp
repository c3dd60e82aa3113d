/*
 * Two reports on the dates when the Sun reaches a given declination. The first uses the
 * declination of the chosen instant and runs over the years around the chosen one. The second uses
 * a direction (azimuth and altitude) that the user types for the place in force. Both fill
 * e.rapport.TexteRapport and rely on DeuxDatesDelaDe, which reads e.astre.De and e.instant.An and
 * leaves its two dates in e.noyau.DeuxDatesCourtes and e.noyau.DeuxDates.
 */
#include "tools/dates_soleil.h"

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_unites.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"

void Dates_Declinaison_Millenaire(Etat& e) {
    double& An = e.instant.An;
    const double A0 = An;
    JourJulien(e);
    Ephemerides(e);
    // D0 is the declination at the chosen date and hour, and it is the target of every year's
    // search.
    const double D0 = e.astre.De;

    std::string& r = e.rapport.TexteRapport;
    r = CrLf;
    r += Tab + "  Données : une date et une heure" + CrLf;
    r += " Calculé : pour le millénaire qui précède l'année choisie" + CrLf;
    r += " les dates auxquelles le Soleil a la déclinaison  de l'instant choisi." + CrLf;
    r += " Exemple : calculer les dates auxquelles le rayon de Soleil" + CrLf;
    r += " illumine Notre Dame d'Orcival, à notre époque le 15 août à midi." + CrLf;
    r += CrLf;
    r += " Les deux dates avec heures précisent l'instant ou la même déclinaison est retrouvée avec précision." + CrLf;
    r += CrLf;

    // The year is given back however the loop ends (a year too large to be
    // stepped by one abandons it).
    struct RendreAn {
        double& an;
        double a0;
        ~RendreAn() { an = a0; }
    } rendre{An, A0};
    // The years run from A0 - 1000 to A0 + 100 by one: for A0 = 2024 that is 1024 to 2124, 1101
    // rows.
    BouclePour<double>(A0 - 1000, A0 + 100, 1, [&](double& Y) {
        An = Y;
        // De is set back to D0 before each search, because the search leaves the declination of
        // the last date it found.
        e.astre.De = D0;
        DeuxDatesDelaDe(e);
        // An empty line comes before each year that is a multiple of 10: Y = 1990 gives Int(199) =
        // 199, equal to 199.
        if (Int(Y / 10) == Y / 10) r += CrLf;
        r += TexteNombre(Y) + "       " + Tab + e.noyau.DeuxDatesCourtes + "       " + Tab + e.noyau.DeuxDates + CrLf;
        return true;
    });
    r += CrLf + " Calculs effectués par le logiciel Umbrafex" + CrLf + CrLf;
}

void Dates_Par_Azimut_Hauteur(Etat& e) {
    EtatAstre& s = e.astre;
    JourJulien(e);
    const std::string T0 = e.instant.Dat;
    Ephemerides(e);
    // TP is the UT of true noon, 12 + Eq + Lg / 15 hours, and aH is the hour angle, 15 degrees per
    // hour from it.
    const double TP = 12 + s.Eq + e.lieu.Lg / 15;
    s.aH = (e.instant.He - TP) * 15;
    // The azimuth and altitude shown in the prompts are computed with AvecRefraction at -1, and it
    // is then put back to 0.
    e.noyau.AvecRefraction = -1;
    Azimut_et_hauteur(e);
    e.noyau.AvecRefraction = 0;

    // The proposals write the degree sign after the number; each empty answer
    // or Cancel gives 0.
    s.Az = DemanderNombreUnite(*e.ui,
                               "Azimut du centre du Soleil : " + CrLf + "A l'instant saisi  az = " +
                                   ArrondiTexte(s.Az, 10) + "°",
                               "Azimut pour calculs heure vraie et dates ", TexteNombre(90) + "°",
                               AttenduAngle("l'azimut en degrés, compté depuis le sud, positif vers l'ouest", "90"),
                               "°")
               .value_or(0);
    // The observed altitude must lie between -90 and 90; the refraction proposed next is computed
    // from this value.
    const double h0 = DemanderNombreUnite(*e.ui,
                                          " Hauteur observée du centre du Soleil à prendre ? " + CrLf +
                                              "A l'instant saisi h = " + ArrondiTexte(s.ha, 10) + "°",
                                          "Almicantarat  pour calculs heure vraie et dates ", TexteNombre(5) + "°",
                                          {"la hauteur observée en degrés", "5", -90, 90}, "°")
                          .value_or(0);
    const double R = Réfraction_pour_h_observée(h0);
    // The true altitude is the observed one less the refraction given in the answer; answering 0
    // keeps the observed altitude.
    s.ha = h0 - DemanderNombreUnite(*e.ui, "Voulons-nous soustraire la réfraction  (zéro si NON)  ? ",
                                    "Obtenir la hauteur vraie", ArrondiTexte(R, 5) + "°",
                                    AttenduAngle("la réfraction en degrés", "0.5"), "°")
                    .value_or(0);
    // From ha and Az, AhDe_f_haAz gives the hour angle aH and the declination De that are sought.
    AhDe_f_haAz(e);
    // This is the local true hour, counted from noon: aH = 60° gives 16 h.
    const double T = s.aH / 15 + 12;
    // The date search leaves the Sun of the last date found; the declination
    // shown and left is the one of the direction.
    const double De = s.De;
    DeuxDatesDelaDe(e);
    s.De = De;

    const EtatNoyau& n = e.noyau;
    std::string& r = e.rapport.TexteRapport;
    r = CrLf;
    r += " Il existe deux dates possibles, en négligeant une très grande précision de la déclinaison." + CrLf + CrLf;
    r += " Données : latitude et  longitude géographiques, hauteur et azimut  du centre du Soleil tels que nous "
         "voulons les  observer " +
         CrLf + CrLf;
    r += " Restitué :  La déclinaison  et  l'angle horaire  du Soleil  que nous cherchons obtenus  par "
         "transformation de coordonnées. " +
         CrLf;
    r += "  Pour une déclinaison donnée il existe deux dates par an, elles sont calculées pour l'an donné." + CrLf +
         CrLf;
    r += " Exemple pris : calculer  à quelles dates et heures on peut voir le Soleil à 5° de hauteur, exactement à  "
         "l'ouest  (Az 90°)." +
         CrLf;
    r += " Pour le lieu que nous avons saisi.  " + CrLf + CrLf;
    r += " L'instant affiché lors de la saisie du lieu et ses coordonnées est :" + T0 + CrLf;
    r += " Les dates calculées donnent  les instants (2 par an)  où l'on peut voir le Soleil  en ce point choisi en  " +
         TexteNombre(e.instant.An) + CrLf + CrLf;
    r += " Données : " + Tab + " Choisi  Az = " + SexaDm(e, s.Az) + Tab + "Choisi  ha = " + SexaDm(e, h0) + "  " +
         Tab + " An : " + TexteNombre(e.reglages.EpoqueEnVigueur.An) + Tab + "  Latitude : " + SexaDm(e, e.lieu.Phi) + Tab + e.lieu.Lieu +
         CrLf;
    // DeuxDatesCourtes and DeuxDates come from the search run for the direction's declination.
    r += " Restitué : " + Tab + n.DeuxDatesCourtes + Tab + "  Heure vraie  locale : " + SexaHm(e, T) +
         ", La déclinaison  est   égale à :" + SexaDms(e, s.De) + CrLf;
    r += " Ne pas oublier : pour obtenir l'heure UT ajouter les équations du temps  des dates respectives et la "
         "longitude." +
         CrLf + CrLf;
    r += "  La déclinaison du Soleil, avec grande précision, découlant de ces Az  et h  est trouvée aux dates UT : " +
         Tab + n.DeuxDates + CrLf;
}
