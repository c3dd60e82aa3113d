/*
 * Builds two reports on the Sun's declination. The yearly table walks 367 days from J0 at one
 * chosen UT hour and computes the Sun for each kept day. It pairs each date with the one DatLV
 * finds for longitude 180 - Lv. That longitude has the same sine, so the same declination. The
 * standing-stone tool turns an azimuth and altitude into that sighting's declination, its two
 * dates and the horizon point's rising amplitude, then appends one line to the report.
 */
#include "reports/meme_declinaison.h"

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/saisie_unites.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "reports/cadre_annuel.h"

void Table_Dates_MemeDeclinaison(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Non);
    EtatInstant& t = e.instant;
    EtatAstre& s = e.astre;
    std::string& r = e.rapport.TexteRapport;

    // The typed hour is kept as text to be offered again as the proposal. He is then zeroed so
    // that J0 is day 0 at 0 h.
    const std::string heureProposee = ArrondiTexte(t.He, 4);
    const double Y = AnneeDeLaTable(e, VarianteAnnee::Courante);
    t.He = 0;
    JourJulien(e);
    const double J0 = t.Jj;
    const double h = HeureDeLaTable(e, "  De 1ère date,  an : " + TexteNombre(t.An), heureProposee, Repli::Replier,
                                    " Heure U T  pour laquelle la déclinaison sera calculée  (en heure décimale) ");

    cadre.Sablier();
    r += CrLf + Tab + " Table des instants ayant la même déclinaison " + CrLf;
    LigneTab(r, " Année : " + ArrondiTexte(t.An, 0));
    r += CrLf;

    // No month number is 0, so the first kept day always opens a month heading.
    double moisPrecedent = 0;
    BouclePour<double>(0, 366, 1, [&](double& i) {
        JourJulien_Inverse(e, J0 + i);
        t.He = h;
        t.Jo = t.JoInv;
        t.Mo = t.MoInv;
        t.An = t.AnInv;
        // The last one or two days fall in the following year.
        if (t.An != Y) return true;
        if (t.MoInv != moisPrecedent) {
            r += CrLf + Tab + NomDuMois(e, t.Mo) + CrLf + " JDA" + Tab + "   De Soleil         " + Tab +
                 "  Les deux dates et heures " + CrLf;
            moisPrecedent = t.MoInv;
        }
        JourJulien(e);
        Ephemerides(e);
        std::string declinaison = SexaDms(e, s.De);
        Cadrer_Droite(declinaison, 18);
        // A blank line before each Monday groups the rows by week.
        if (t.Js == "Lu.") r += CrLf;
        // The first date is saved here because DatLV overwrites t.Dat.
        std::string premier = t.Dat;
        // The same declination at the longitude symmetric about the solstices.
        DatLV(e, 180 - s.Lv);
        // With Lv = 60 the partner longitude is 120, and sin 60 = sin 120, so both dates in the
        // row share the printed declination.
        r += TexteNombre(i + 1) + Tab + declinaison + Tab + Cadrer_Droite(premier, 35) + Tab + t.Dat + CrLf;
        return true;
    });

    r += CrLf;
    PiedCalculEffectue(e, false);
    // The last days walked and DatLV can leave another year in An, so the table's year is put
    // back.
    t.An = Y;
    cadre.Terminer();
}

void Menhir_Dates(Etat& e) {
    EtatAstre& s = e.astre;
    const double Phi = e.lieu.Phi;
    JourJulien(e);
    Ephemerides(e);

    // Each empty answer or Cancel gives 0.
    s.Az = DemanderNombre(*e.ui, "Azimut du centre du Soleil : ", "Menhir", " -90",
                          AttenduAngle("l'azimut en degrés, compté depuis le sud, positif vers l'ouest", "-90"))
               .value_or(0);
    s.ha = 0;
    s.ha = DemanderNombre(*e.ui, " Hauteur observée du centre du Soleil à prendre ? ", "Almicantarat", "0",
                          {"la hauteur observée en degrés", "0", -90, 90})
               .value_or(0);
    // R is only offered as the default. The amount actually removed is whatever the user answers,
    // and 0 keeps the observed altitude.
    const double R = Réfraction_pour_h_observée(s.ha);
    // The proposal writes the degree sign after the number.
    s.ha -= DemanderNombreUnite(*e.ui, "Voulons-nous soustraire la réfraction  (zéro si NON)  ? ",
                                "Obtenir la hauteur vraie", ArrondiTexte(R, 5) + "°",
                                AttenduAngle("la réfraction en degrés", "0.5"), "°")
                .value_or(0);
    const double a = s.ha;
    // An azimuth of exactly 0 is nudged to 0.0001 before the declinations and the amplitude are
    // computed.
    if (s.Az == 0) s.Az = 0.0001;

    // The declination of the sighting, then of the horizon point at the same azimuth.
    auto Declinaison = [&](double h) { return AsinD(sinD(h) * sinD(Phi) - cosD(h) * cosD(Phi) * cosD(s.Az)); };
    s.De = Declinaison(a);
    const double De1 = s.De;
    DeuxDatesDelaDe(e);
    // The second declination and Amplitude_Ortive are for the horizon point at the same azimuth.
    // De1 keeps the sighting's value for the report line.
    s.ha = 0;
    s.De = Declinaison(s.ha);
    const double amplitude = Amplitude_Ortive(e);

    e.rapport.TexteRapport += e.lieu.Lieu + Blancs(11) + Tab + " Az = " + SexaDm(e, s.Az) + Tab + " ha.= " +
                              SexaDm(e, a) + "  " + Tab + e.noyau.DeuxDatesCourtes + Tab + " Amplitude : " +
                              SexaDm(e, amplitude) + ", De = " + SexaDms(e, De1) + CrLf;
}
