/*
 * Writes the tables for altitude and azimuth dials into TexteRapport, in a true-hour form or a UT
 * form that share one routine. The routine opens a CadreAnnuel that keeps the typed year, asks the
 * year, and writes the title block from the place in e.lieu. It then writes one block per hour
 * from 4 to 20, each block having one row per 10 degrees of ecliptic longitude. For each row,
 * DatLV sets the date, the transit time and hour angle are worked out, and Azimut_et_hauteur fills
 * s.ha and s.Az. It ends with the footer and Terminer.
 */
#include "reports/bedos_de_celles.h"

#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "reports/cadre_annuel.h"

namespace {

// Every cell is framed by Q on both sides, so the columns stay apart even when Tab stops fall
// close together.
const std::string Q = "    ";  // the four blanks around each cell

// Both tables: `ut` adds the hour angle and the declination and counts the
// hours in UT.
void TablesBedos(Etat& e, bool ut) {
    // With RemiseAn::Non, An stays the year typed. The destructor still resets the pointer if the
    // year question is abandoned.
    CadreAnnuel cadre(e, RemiseAn::Non);
    EtatInstant& t = e.instant;
    EtatAstre& s = e.astre;
    std::string& r = e.rapport.TexteRapport;

    const double An = AnneeDeLaTable(e, VarianteAnnee::Courante);
    // The title's time line is written from He, so it shows 0 h before the loops set He to each
    // hour.
    t.He = 0;

    // The column header is written again at the top of each hour block.
    std::string colonnes = CrLf + " Heures " + Tab + Q + " Longitudes écliptiques" + Tab + " Dates calendaires " + Q + Tab;
    if (ut) colonnes += Q + " Angle H " + Q + Tab + Q + " Déclinaison " + Q + Tab;
    colonnes += Q + " Hauteurs " + Q + Tab + Q + " Azimuts " + Q + CrLf;

    r = CrLfSeul + Tab +
        (ut ? " Extension de tables dites de Bedos de Celles pour obtenir des heure UT "
            : " Tables dites de Bedos de Celles pour cadrans de berger, araignée, volcan etc.") +
        CrLf;
    r += CrLfSeul + Tab +
         (ut ? "  Pour cadrans  qui se construisent à partir de tables donnant pour un lieu donné "
             : "  Ces cadrans se construisent à partir de tables donnant pour un lieu donné ") +
         CrLf;
    LigneTab(r, " Heure par heure, entre le lever et le coucher du Soleil. ");
    LigneTab(r, " De 10° en 10° de longitude écliptique.");
    LigneTab(r, "  La hauteur du Soleil au-dessus de l'horizon, comptée positivement  de l'horizon vers le zénith.");
    LigneTab(r, " L'azimut à partir du Sud, compté positivement vers l'OUEST.");
    if (ut) LigneTab(r, " L'angle horaire et la déclinaison du Soleil.");
    LigneTab(r, " Les dates étant exprimées en utilisant le  calendrier zodiacal : la longitude écliptique du Soleil ");
    LigneTab(r, " En raison des imperfections des calendriers les dates calendaires varient  avec les époques. ");
    LigneTab(r, " La Page 3 permet de choisir un lieu géographique autre que Paris ");
    LigneTab(r, ut ? " Temps Universel  : " + SexaHms(e, t.He)
                   : " Heure vraie (angle horaire, origine midi, heure de 15° : " + SexaHms(e, t.He));
    LigneTab(r, "  ");
    if (ut) {
        LigneTab(r, " Lieu : " + e.lieu.Lieu);
    } else {
        LigneTab(r, " Lieu :  " + e.lieu.Lieu);
        LigneTab(r, " Latitude : " + SexaDm(e, e.lieu.Phi));
        LigneTab(r, " Longitude retenue :    " + SexaDm(e, e.lieu.Lg));
    }
    LigneTab(r, " Année : " + ArrondiTexte(An, 0));
    r += CrLf;
    cadre.Sablier();

    BouclePour<double>(4, 20, 1, [&](double& h) {
        r += colonnes;
        // Int rounds down here, so k = 0 gives Lv = -90 - 360 × (-1) = 270, and k = 360 gives 270
        // again.
        BouclePour<double>(0, 360, 10, [&](double& k) {
            // From the December solstice round to it again: 270, 280 ... 260, 270.
            double Lv = k - 90;
            Lv = Lv - 360 * Int(Lv / 360);
            DatLV(e, Lv);
            // h is a true solar hour, or an hour of UT from the transit of the
            // row's date.
            s.TP = ut ? 12 + s.Eq + e.lieu.Lg / 15 : 12;
            t.He = h;
            // Hour angle in degrees at 15° an hour: h = 9 with TP = 12 gives -45.
            s.aH = (t.He - s.TP) * 15;
            Azimut_et_hauteur(e);
            // When Azimut_et_hauteur leaves a state in EtatJour, the row is dropped and the loop
            // goes on to the next longitude.
            if (!e.point.EtatJour.empty()) return true;
            r += Q + SexaHm(e, t.He) + Q + Tab + Q + SexaDm(e, s.Lv) + Q + Tab + Q + t.DateAlignee + Q + Tab;
            if (ut) r += Q + SexaDm(e, s.aH) + Q + Tab + Q + SexaDm(e, s.De) + Q + Tab;
            r += Q + SexaDm(e, s.ha) + Q + Tab + Q + SexaDm(e, s.Az) + Q + CrLf;
            return true;
        });
        r += CrLf + CrLf;
        return true;
    });

    // A Tab goes before "Fin".
    PiedCalculEffectue(e, true);
    // Resets the pointer and beeps; An is left at the typed year.
    cadre.Terminer();
}

}  // namespace

void Tables_BedosDeCelles(Etat& e) { TablesBedos(e, false); }

void Tables_BedosDeCelles_UT(Etat& e) { TablesBedos(e, true); }
