// The lines of one hour through the year (sinuous lines and figure-eights of
// the circle, half-circle and polar dials) and the hour ellipses of the
// column dial.
#include <string>

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami1_cas.h"
#include "graphics/graphismes_fami1.h"
#include "graphics/lignes_dates.h"
#include "platform/dialogues.h"

using namespace fami1;

namespace {

const std::string QuestionHeure = " Courbe pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ";
const std::string TitreHeure = "CHOIX DE L'HEURE";
const std::string MessageHeureHorsTable =
    " L'heure choisie doit être comprise entre 0 et 25 : aucune courbe n'est tracée. ";

}  // namespace

// For one hour of the indication's hour system, or for each of 4 to 21 h,
// the shadow's path through the year (0.9 degree of solar longitude a
// point, 5 when light), coloured by month, the 1st, 11th and 21st marked.
void Graphisme5320(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    const ReponseNombre reponse =
        DemanderNombreChronometre(e, QuestionHeure, TitreHeure, "Toutes", AttenduHeureOuToutes("Toutes"), {"Toutes"},
                                  "h");
    e.dessin.Page7.Pointeur(true);
    double premiere = 4, derniere = 21;
    if (reponse.texte != "Toutes") {
        premiere = derniere = Int(reponse.Ou(0));
        // Its numeral would fall outside the table of hours.
        if (premiere < 0 || premiere > 25) {
            e.ui->MsgBox(MessageHeureHorsTable, Boutons::OK | Boutons::Exclamation, TitreHeure);
            return;
        }
    }
    const bool allege = e.cadran.lignes.Allege != 0;
    BouclePourHeure(e, premiere, derniere, 1, [&] {
        int style = 5;
        BouclePour<double>(0, 360, allege ? 5 : 0.9, [&](double l) {
            DatLV(e, l - 90);
            int couleur = 0, largeur = 1, marques = 0;
            Couleur_Ligne_Date(e, i.JoInv, i.MoInv, couleur, marques, style);
            if (!allege) {
                // The lines that close or open a ten-day period are drawn for
                // the exact day; the 1st, 11th and 21st thick.
                Soleil_Jour_Repere(e);
                if (i.JoInv == 1 || i.JoInv == 11 || i.JoInv == 21) largeur = 2;
            }
            s.Lv = l - 90;
            if (const SystemeHoraire* systeme = SystemeHoraireFami1(e, 5320)) g.LibelleLigne = systeme->libelle5320;
            s.aH = (i.He - s.TP) * 15;
            PointDatéDuSoleil(e, l - 90);
            if (!PointValide(e)) {
                style = 5;
                return true;
            }
            const PointMm p = PointOmbreMm(e);
            Ecrire(e, p, couleur, style, largeur,
                   g.LibelleLigne + SexaHm(e, i.He) + " De :" + SexaDm(e, s.De) + " " + i.DateAlignee + " Lv =" +
                       ArrondiTexteFichierXY(s.Lv, 0) + "°  " + " Eq =" + SexaMnS(e, s.Eq));
            style = 0;
            // The numeral stands by the last point drawn of the line.
            g.TypeHeureChiffres = 0;
            StockerChiffreHoraire(e, i.He, p.x * 1.1 - 2, p.y * 1.02);
            return true;
        });
    });
}

// From 4 to 20 h, the ellipse in which the hour plane cuts the column,
// unrolled: 181 points around half the column; then the column's frame.
void Graphisme5360(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    const double U = e.dimensions.Unite;
    int couleur = 0, largeur = 1;
    BouclePourHeure(e, 4, 20, 1, [&] {
        int style = 5;
        BouclePour<double>(0, 180, 1, [&](double l) {
            // Degrees around the column, for its shadow point.
            e.dimensions.Va1 = l;
            if (const SystemeHoraire* systeme = SystemeHoraireFami1(e, 5360)) {
                couleur = systeme->couleur5360;
                largeur = i.He == 14 ? 2 : 1;
            }
            s.aH = (i.He - s.TP) * 15;
            s.De = 24;
            // The Sun's height at this hour decides the night rule; the
            // column's point keeps night hours, drawn dotted.
            Azimut_et_hauteur(e);
            Calculs_xy_Répartition(e);
            if (e.point.Yk > 0.05) couleur = 0;
            if (PointValide(e)) {
                Ecrire(e, PointOmbreMm(e), couleur, style, largeur, " Ellipses " + SexaHm(e, i.He));
                style = 0;
            } else {
                style = 5;
            }
            if (l == 90) {
                e.graphismes.TypeHeureChiffres = 0;
                StockerChiffreHoraire(e, i.He, U * e.point.Xk, U * e.point.Yk - 2);
            }
            return true;
        });
    });
    // The frame does not depend on the Sun: drawn by day whatever the last hour.
    const double x = Pi * U;
    int style = 5;
    for (PointMm p : {PointMm{x, -10 * U}, PointMm{x, 4 * U}, PointMm{-x, 4 * U}, PointMm{-x, -10 * U},
                      PointMm{x, -10 * U}, PointMm{x, 4 * U}}) {
        AjoutPointFixe(e, p.x, p.y, 0, style, 1, " Cadre ");
        style = 0;
    }
}
