/*
 * Writes the one-instant report, Sun first. Small helpers set He, recompute Jj and the ephemeris,
 * then read the semi-diurnal arc that ArcSemiDiurne leaves in aH for an altitude put in Al.
 * DureesDuJour and LeverCoucher derive day, twilight and rise and set times from those arcs, at
 * fixed hours of the date. Both move He, so the entry hour is saved and restored between steps.
 * After the Sun's rows, the planets' section returns its heliocentric block, which is appended
 * only after the Moon's row and notes.
 */
#include "reports/rapport_instant.h"

#include "bodies/lune.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "reports/cadre_annuel.h"

namespace {

// The shared column separator of the position table, used in every row.
const std::string& S = SeparateurInstant;

// The answer decides both the altitude used for rises and sets and the refraction flag used by
// later height computations.
const std::string QuestionMode = "Mode de calcul  des éphémérides ?  " + CrLf +
                                 " Si NON  :hauteur sans la réfraction atmosphérique, levers et couchers vrai" + CrLf +
                                 " Si OUI   : hauteur avec la réfraction atmosphérique, levers et couchers observés";

// The altitude of the observed upper limb in the day and twilight lengths.
constexpr double BordObserveJour = -0.84;

// JourJulien and Ephemerides at the hour he of the instant's date.
void Evaluer(Etat& e, double he) {
    e.instant.He = he;
    JourJulien(e);
    Ephemerides(e);
}

// The Sun's semi-diurnal arc (degrees) for the altitude h.
double Arc(Etat& e, double h) {
    e.noyau.Al = h;
    ArcSemiDiurne(e);
    return e.astre.aH;
}

// The local true noon in hours of UT.
double MidiVrai(const Etat& e) { return 12 + e.astre.Eq + e.lieu.Lg / 15; }

// The Sun's rise (sens -1) or set (+1) at the altitude al, in two passes from
// the hour `depart`: hours of UT, reduced.
double LeverCoucher(Etat& e, double depart, double sens, double al) {
    // The first pass estimates the hour from the Sun at `depart`. The second pass recomputes the
    // Sun at that estimate and refines it. For example, with noon at 12.2 h and an arc of 90°, the
    // first estimate of the rise is 12.2 - 6 = 6.2 h.
    Evaluer(e, depart);
    e.astre.TP = MidiVrai(e);
    e.instant.He = e.astre.TP + sens * Arc(e, al) / 15;
    JourJulien(e);
    Ephemerides(e);
    e.astre.TP = MidiVrai(e);
    return Reduire24(e.astre.TP + sens * Arc(e, al) / 15);
}

struct JourSoleil {
    double civil = 0, astronomique = 0;  // twilight lengths, hours
    double debutNuit = 0, finNuit = 0;   // the dark night, hours of UT
    double jourVrai = 0, jourObserve = 0;
};

// The day and twilight lengths of the date, always for the limb at -0.84.
JourSoleil DureesDuJour(Etat& e) {
    // Each twilight length is one side only: the difference between the arc at the twilight's
    // altitude and the arc at the observed limb, in hours.
    JourSoleil j;
    Evaluer(e, 18);
    // An arc of 105° at -6 and 93° at -0.84 gives (105 - 93) / 15 = 0.8 h of civil twilight.
    j.civil = (Arc(e, -6) - Arc(e, BordObserveJour)) / 15;
    Evaluer(e, 18);
    j.astronomique = (Arc(e, -18) - Arc(e, BordObserveJour)) / 15;
    // The night uses the Sun at 24 h. Noon plus the -18° arc is the evening end of dark twilight,
    // and noon minus it is the morning start. With noon at 12 h and an arc of 120°, that gives 20
    // h and 4 h.
    Evaluer(e, 24);
    e.astre.TP = MidiVrai(e);
    const double a18 = Arc(e, -18) / 15;
    j.debutNuit = Reduire24(e.astre.TP + a18);
    j.finNuit = Reduire24(e.astre.TP - a18);
    Evaluer(e, 12);
    // Dividing by 7.5 doubles the half-arc in hours, so an arc of 90° gives a 12 h day.
    j.jourVrai = Arc(e, 0) / 7.5;
    j.jourObserve = Arc(e, BordObserveJour) / 7.5;
    return j;
}

}  // namespace

std::string NomDeLigne(std::string nom) { return Cadrer_Droite(nom, 10); }

// For 400 the result is 40; for 200 it is -160.
double AngleHoraireReduit(double aH) {
    aH -= 360 * Int(aH / 360);
    return aH > 180 ? aH - 360 : aH;
}

void Rapport_Ephemerides_Instant(Etat& e) {
    EtatInstant& t = e.instant;
    EtatAstre& s = e.astre;
    const double entree = t.He;

    // DureesDuJour leaves He at 12, so the entry hour is put back before the rises are computed.
    const JourSoleil jour = DureesDuJour(e);
    t.He = entree;

    // Any answer but No (a box closed without a button gives No) is the observed mode.
    const bool observe = TexteNombreSansBlanc(e.ui->MsgBox(QuestionMode, Boutons::OuiNon, "Réfraction, demi-diamètre")) != "7";
    // The observed altitude combines refraction and the upper limb. The true mode uses the centre
    // at 0°.
    const double al = observe ? -0.84293 : 0;
    e.noyau.AvecRefraction = observe ? -1 : 0;

    // The rise is searched from 6 h and the set from 18 h, so each pass starts on the right side
    // of noon.
    const double R = LeverCoucher(e, 6, -1, al);
    const double C = LeverCoucher(e, 18, 1, al);
    Evaluer(e, 12);
    const double TP12 = MidiVrai(e);

    std::string& r = e.rapport.TexteRapport;
    r = CrLf;

    // The day length at 24 h minus that at 0 h gives its change over the date, printed as minutes
    // and seconds.
    Evaluer(e, 0);
    const double d0 = Arc(e, al) / 7.5;
    Evaluer(e, 24);
    const double variation = Arc(e, al) / 7.5 - d0;

    // This block is built now, while its values are at hand, but it is appended after the Sun's
    // ephemeris lines.
    std::string blocJour;
    blocJour += "Variation  de la durée du jour :               " + Tab + SexaMnS(e, variation) + CrLf;
    blocJour += "Durée du jour  observé  " + Blancs(18) + Tab + SexaHm(e, jour.jourObserve) + CrLf;
    blocJour += "Durée du jour  vrai          " + Blancs(18) + Tab + SexaHm(e, jour.jourVrai) + CrLf;
    blocJour += "Durée du crépuscule civil : " + Blancs(24) + Tab + SexaHm(e, jour.civil) + CrLf;
    blocJour += "Durée du crépuscule astronomique : " + Blancs(7) + Tab + SexaHm(e, jour.astronomique) + CrLf;
    blocJour += " Nuit noire de :                                           " + Tab + SexaHm(e, jour.debutNuit) +
                "  à " + SexaHm(e, jour.finNuit) + CrLf;
    // Jj is recomputed for the entry hour so the Sun's lines that follow are for the instant
    // itself.
    t.He = entree;
    JourJulien(e);
    blocJour += "Jour Julien de l'instant  : " + Blancs(20) + Tab + TexteNombre(t.Jj) + CrLf + CrLf;

    // The Sun at the instant.
    Ephemerides(e);
    s.TP = MidiVrai(e);
    // The hour angle in degrees is 15 times the time since true noon, so Az and ha are the Sun's
    // at the instant.
    s.aH = 15 * (t.He - s.TP);
    Azimut_et_hauteur(e);

    const double Lg = e.lieu.Lg;
    r += S + (observe ? " Levers et couchers du Soleil  calculés pour l'instant où son bord haut  observé passe "
                        "l'horizon astronomique."
                      : " Levers et couchers du Soleil  calculés pour l'instant où son centre  vrai se  passe "
                        "l'horizon astronomique.") +
         CrLf + CrLf;
    r += S + " Lever du Soleil  :  " + SexaHm(e, R) + "UT" + Tab + " coucher : " + SexaHm(e, C) + "UT" + CrLf + CrLf;
    r += Tab + " Lieu :  " + e.lieu.Lieu + CrLf;
    r += Tab + " Latitude : " + SexaDm(e, e.lieu.Phi) + CrLf;
    r += Tab + " Longitude retenue :    " + SexaDm(e, Lg) + CrLf;
    // Only longitudes within 7.5° of Greenwich get the note about converting UT to French legal
    // time.
    if (Lg > -7.5 && Lg < 7.5) {
        r += Tab + " Temps exprimé en Temps Universel." + CrLf;
        r += Tab + " Pour convertir  en Temps Légal Français ajouter 1 heure en hiver, 2 en été " + CrLf + CrLf;
    }
    r += S + " Hauteur, pour le Soleil, donnée  pour  son centre." + CrLf + CrLf;
    r += " Calcul pour l'instant                          " + Tab + t.Dat + CrLf;
    r += " Longitude écliptique moyenne:       " + Tab + SexaDms(e, s.Lm) + CrLf;
    r += " Longitude écliptique vraie :             " + Tab + SexaDms(e, s.Lv) + CrLf;
    r += " Anomalie vraie  :                               " + Tab + SexaDms(e, s.Mv) + CrLf;
    r += " Ascension droite du Soleil:              " + Tab + SexaDms(e, s.Ad) + " = " + SexaHms(e, s.Ad / 15) + CrLf;
    r += " Temps sidéral à Greenwich à 0 h : " + Tab + SexaHms(e, s.Ts) + CrLf;
    r += " Temps sidéral local à l'instant :       " + Tab + SexaHms(e, s.Ts1) + CrLf;
    // RST is in astronomical units, and 149589479 km per unit converts it to km.
    const double km = s.RST * 149589479;
    r += " Distance Terre / Soleil :                  " + Tab + ArrondiTexte(km, 0) + " km.  (" +
         ArrondiTexte(km / 1000000, 0) + ".millions de km. =" + TexteNombreRegional(Arrondi(s.RST, 3)) + " UA )" + CrLf;
    r += " Semi-diamètre  du  Soleil :                  " + Tab + SexaDms(e, s.SemidiametersD) + " = " +
         ArrondiTexte(s.SemidiametersD, 8) + "° " + CrLf;
    r += " Equation du temps :                        " + Tab + SexaMnS(e, s.Eq) + CrLf;
    r += " Réduction à l'équateur :                  " + Tab + SexaMnS(e, s.Re) + CrLf;
    r += " Réduction au centre :                      " + Tab + SexaMnS(e, s.Rc) + CrLf;
    // aH / 15 + 12 is the local true solar time. At He = 14 with noon at 12.2 h, it shows 13.8 h.
    r += " Angle horaire :                                 " + Tab + SexaMnS(e, s.aH / 15 + 12) + CrLf;
    r += "Longitude du lieu                              " + Tab + SexaMnS(e, Lg / 15) + "  (En degrés : " +
         SexaDms(e, Lg) + ")" + CrLf;
    r += "Longitude + Equation du temps :   " + Tab + SexaMnS(e, Lg / 15 + s.Eq) + CrLf + CrLf;
    r += blocJour;

    r += NomDeLigne("Astre") + S + " Ascension. droite." + S + " Décli. " + S + "Azimut" + S + "Hauteur" + S +
         "  Lever" + S + "  Coucher" + S + "     TP    " + S + "           Magnitude" + CrLf;
    // The Sun's magnitude is a fixed -27, not computed.
    r += NomDeLigne("Soleil") + S + SexaHms(e, s.Ad / 15) + S + SexaDm(e, s.De) + S + SexaDm(e, s.Az) + S +
         SexaDm(e, s.ha) + S + SexaHm(e, R) + Tab + SexaHm(e, C) + S + SexaHms(e, TP12) + S + ArrondiTexte(-27, 1) +
         CrLf;
    // A second row repeats the Sun's values in decimal degrees and hours.
    r += NomDeLigne("===") + S + ArrondiTexte(s.Ad, 5) + "°" + S + ArrondiTexte(s.De, 5) + "°" + S +
         ArrondiTexte(s.Az, 5) + "°" + S + ArrondiTexte(s.ha, 5) + "°" + S + ArrondiTexte(R, 3) + "h." + S +
         ArrondiTexte(C, 3) + "h." + S + ArrondiTexte(TP12, 3) + "h." + S + " " + CrLf + CrLf;

    // The planets' rows and the Moon's row must follow the Sun's in this order. The heliocentric
    // block waits until SectionFinale, after the Moon's notes.
    const std::string blocHeliocentrique = SectionPlanetes(e, observe);
    SectionLune(e, observe, entree);
    SectionFinale(e, blocHeliocentrique);
}
