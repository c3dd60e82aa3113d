// The panel of print sheets: the borders of the printable parts of N x N
// sheets of the printer's paper drawn over the dial, so that the sheets
// printed one by one at full size and trimmed of their margins join edge to
// edge. The margin and the number of columns fixed here are those the
// printing of the sheets uses.
#include <cmath>
#include <cstdint>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "graphics/accessoires.h"
#include "graphics/contrat_generateur.h"

std::string QuestionColonnes() {
    return " Nombre impair  :  point origine  au milieu de la page centrale du tableau.   " + CrLf + CrLf +
           " Nombre pair  :   point origine  à un angle des pages. (contour en pointillé) ";
}

namespace {

bool Entier16(double v) { return v >= -32768 && v <= 32767; }

std::string TexteInformation(const PapierMm& p, int marge) {
    const double pw = p.PW, ph = p.PH, m2 = 2.0 * marge;
    return " Dimension du papier : " + ArrondiTexte(pw, 2) + "  X   " + ArrondiTexte(ph, 2) + " mm" + CrLf +
           " Dimension des feuilles à découper : " + ArrondiTexte(pw - m2, 1) + "  X   " + ArrondiTexte(ph - m2, 1) +
           " mm" + CrLf + " Marge droite + gauche = " + TexteNombre(m2) + " mm,  marge haut + bas  = " +
           TexteNombre(m2) + " mm, " + " Un recoupage permet le montage bord à bord.";
}

}  // namespace

void Panneau_Pages(Etat& e) {
    EtatDessin& d = e.dessin;
    std::string& colonnes = e.dimensions.Nombre_Colonnes_Panneau;
    const double unite = e.dimensions.Unite;

    DemarrerChronoDialogues(e);
    if (e.ui->MsgBox(QuestionPanneau, Boutons::OuiNon, TitrePanneau) != Reponse::Oui) {
        CompterChronoDialogues(e);
        return;
    }
    d.feuille.Marge_Feuille = 0;
    double marge = ArrondiPair(
        DemanderNombreGraphisme(e, QuestionMarge, TitreMarge, DefautMarge, {"la marge en millimètres", "18"}, {}, "mm")
            .Ou(0));
    d.Marge_Demandee = 18;
    CompterChronoDialogues(e);
    // A negative margin, or one no 16-bit integer holds, is never kept.
    if (marge < 0 || !Entier16(marge)) marge = -1;

    e.plateforme.systeme->Sablier(true);
    e.plateforme.systeme->Bip();
    const std::optional<PapierMm> papier = PapierImprimanteMm(e);
    if (!papier) {
        d.feuille.Marge_Feuille = static_cast<std::int16_t>(marge < 0 ? MargeFeuilleDefaut : marge);
        e.ui->MsgBox(MessageSansPapier, Boutons::OK | Boutons::Exclamation, TitreInformationPanneau);
        return;
    }
    const int pw = papier->PW, ph = papier->PH;
    if (marge < 0 || 2 * marge >= pw || 2 * marge >= ph) {
        // The default, or the whole paper where even that leaves nothing.
        marge = 2 * MargeFeuilleDefaut < std::min(pw, ph) ? MargeFeuilleDefaut : 0;
        e.ui->MsgBox(MessageMargeRefusee + TexteNombre(marge) + " mm. ", Boutons::OK | Boutons::Exclamation,
                     TitreMarge);
    }
    const int m = static_cast<int>(marge);
    d.feuille.Marge_Feuille = static_cast<std::int16_t>(m);

    double nDefaut = ArrondiPair(3 * unite / pw);
    if (nDefaut < 1) nDefaut = 1;
    if (nDefaut > 32767) nDefaut = 32767;
    if (colonnes.empty()) colonnes = TexteNombre(nDefaut);

    DemarrerChronoDialogues(e);
    e.ui->MsgBox(TexteInformation(*papier, m), Boutons::OK | Boutons::Information, TitreInformationPanneau);
    // An empty answer is kept empty: the next run proposes the default again.
    const ReponseNombre lue =
        DemanderNombreGraphisme(e, QuestionColonnes(), TitreColonnes, colonnes, {"le nombre de colonnes", "3"}, {},
                                "colonnes|colonne");
    colonnes = lue.TexteRelu();
    double n = ArrondiPair(lue.Ou(0));
    CompterChronoDialogues(e);
    // An empty answer draws the proposed number and is kept empty (the next
    // run proposes it again); a panel has at least one column.
    if (lue.Vide()) n = nDefaut;
    if (n < 1 || !Entier16(n)) {
        n = nDefaut;
        colonnes = TexteNombre(nDefaut);
        e.ui->MsgBox(MessageColonnesRefusees + colonnes + ". ", Boutons::OK | Boutons::Exclamation, TitreColonnes);
    }
    if (e.dimensions.liens.Parametres_Ecrire) e.dimensions.liens.Parametres_Ecrire(e);

    const int w = pw - 2 * m, h = ph - 2 * m;
    const float xw = Simple(n * w / 2), yh = Simple(n * h / 2);
    const bool pair = std::fmod(n, 2) == 0;
    const int couleur = pair ? 10 : 4, style = pair ? 12 : 10;

    const std::string bordsV = " Bords verticaux des partie de  pages imprimables";
    BouclePour<double>(-n / 2, n / 2, 1, [&](double i) {
        const double x = Arrondi(i * w, 2);
        AjoutPointCom(e, x, Arrondi(-yh, 2), couleur, 5, 1, bordsV);
        AjoutPointCom(e, x, Arrondi(-yh, 2), couleur, style, 1, bordsV);
        AjoutPointCom(e, x, Arrondi(yh, 2), couleur, style, 1, bordsV);
        return true;
    });
    const std::string bordsH = " Bords horizontaux  des partie de  pages imprimables";
    BouclePour<double>(-n / 2, n / 2, 1, [&](double i) {
        const double y = Arrondi(i * h, 4);
        AjoutPointCom(e, Arrondi(-xw, 4), y, couleur, 5, 1, bordsH);
        AjoutPointCom(e, Arrondi(-xw, 4), y, couleur, style, 1, bordsH);
        AjoutPointCom(e, Arrondi(xw, 4), y, couleur, style, 1, bordsH);
        return true;
    });

    const double l = unite / 10;
    AjoutPointCom(e, -l, 0, 13, 5, 1, " Abscisse");
    AjoutPointCom(e, -l, 0, 13, 0, 1, " ");
    AjoutPointCom(e, l, 0, 13, 0, 1, " ");
    AjoutPointCom(e, 0, -l, 13, 5, 1, "Ordonnées");
    AjoutPointCom(e, 0, -l, 13, 0, 1, " ");
    AjoutPointCom(e, 0, l, 13, 0, 1, " ");
}
