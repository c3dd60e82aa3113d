// The zodiacal calendar of season thirds: the instants at which the Sun's
// longitude reaches each multiple of 30 degrees, then the feasts of the year.
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "reports/cadre_annuel.h"
#include "reports/calendriers.h"

// Writes the whole zodiacal report into TexteRapport, replacing any earlier text, then appends the
// year's feasts.
void Calendrier_Zodiacal_TiersDeSaison(Etat& e) {
    EtatInstant& t = e.instant;
    const EtatLieu& l = e.lieu;
    std::string& r = e.rapport.TexteRapport;
    // The year first, so that the header names the year computed.
    const double Y = AnneeDeLaTable(e, VarianteAnnee::Courante);
    t.He = 0;

    r = CrLf;
    r += Tab + " CALENDRIER ZODIACAL  DES   TIERS DE SAISON " + CrLf;
    r += Tab + TexteNombre(Y) + ",  " + Majuscules(l.Lieu) + CrLf;
    r += " Les tiers de saisons sont ici suivis  par : " + CrLf;
    r += "  les noms des mois du calendrier républicain français, qu'ils incluent en grande partie," + CrLf;
    r += "  puis par les noms des signes du calendrier zodiacal, utilisés pour les dénommer." + CrLf;
    r += "   (SVP ne pas confondre  \"signes\" qui sont des périodes et  \"constellations du Zodiaque\" )." + CrLf;
    r += "   Les amplitudes et les durées des jours sont  calculées pour ; " + l.Lieu + " Latitude :  " +
         SexaDm(e, l.Phi) + CrLf + CrLf;
    r += Tab + " Longitude retenue :    " + SexaDm(e, l.Lg) + CrLf;
    // The UT note is added only within 7.5 degrees of Greenwich, which is half an hour of time at
    // 15 degrees per hour.
    if (l.Lg > -7.5 && l.Lg < 7.5) {
        r += Tab + " Temps exprimé en Temps Universel." + CrLf;
        r += Tab + " Pour convertir  en Temps Légal Français ajouter 1 heure en hiver, 2 en été " + CrLf + CrLf;
    }

    // Asked once, before the loop: Oui gives the short line layout without amplitude or day
    // length.
    const bool simplifie =
        e.ui->MsgBox("   OUI pour une réponse simplifiée   : ", Boutons::OuiNon, "SIMPLIFICATION") == Reponse::Oui;

    // -60 and -30 stand for 300 and 330: the year's instants in date order.
    BouclePour<double>(-60, 270, 30, [&](double& Lv) {
        // An is set back to Y on every pass, before DatLV dates the longitude Lv.
        t.An = Y;
        DatLV(e, Lv);
        // Only Lv = 0, 90, 180 and 270 give a whole quotient, so only these four passes get a
        // blank line and the equinox or solstice lines.
        if (Lv / 90 == Int(Lv / 90)) {
            r += CrLf;
            EquinoxesEtSolstices_SiAnValide(e);
        }
        // Altitude 0 makes ArcSemiDiurne give the hour angle of the Sun's centre on the horizon.
        e.noyau.Al = 0;
        ArcSemiDiurne(e);
        // aH is in degrees, and twice aH divided by 15 is in hours; for example, aH = 90 gives 12
        // h.
        const double dureeJour = e.astre.aH / 7.5;
        std::string nom = Tiers_Saison(e, Lv);
        const std::string amplitude = SexaDm(e, Amplitude_Ortive(e));
        if (simplifie) {
            r += " " + Cadrer_Droite(nom, 64) + Tab + t.Dat + Tab + "      De : " + SexaDm(e, e.astre.De) + CrLf;
        } else {
            r += t.Dat + Tab + Cadrer_Droite(nom, 48) + Tab + " Amplitude :  " + amplitude + "  " + Tab +
                 " Durée du jour vrai : " + SexaHm(e, dureeJour) + Tab + " De : " + SexaDm(e, e.astre.De) + CrLf;
        }
        return true;
    });

    std::string fetes;
    // The calendar is chosen from An as the last pass left it: above 1582 it is Gregorian,
    // otherwise Julian.
    if (t.An > 1582) Fetes_Gregorien(e, fetes);
    else Fetes_Julien(e, fetes);
    r += fetes;
}
