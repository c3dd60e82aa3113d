#include "graphics/ajout_point_xy.h"

#include <cmath>

#include "core/compteurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "graphics/point_xy.h"

namespace {

// Key of the comma warning in the memory of the messages shown in the run.
const std::string CleVirgule = "AjoutPointXY : virgule dans les commentaires";

void AvertirVirgule(Etat& e, const std::string& commentaire, std::size_t octet) {
    if (!e.point.MessagesMontres.insert(CleVirgule).second) return;
    double position = 1;
    for (std::size_t i = 0; i < octet; ++i)
        if ((static_cast<unsigned char>(commentaire[i]) & 0xC0) != 0x80) ++position;
    e.ui->MsgBox(" ZidIrAdad,  virgule dans les commentaires :" + TexteNombre(position) + "      (" + commentaire +
                     ")",
                 Boutons::OK | Boutons::Information, "");
}

int CouleurForcee(const OptionsLignes& o, int couleur) {
    if (couleur == 7) return couleur;
    if (o.ToutNoir != 0) couleur = 0;
    if (o.ToutBleu != 0) couleur = 9;
    if (o.ToutVert != 0) couleur = 10;
    if (o.ToutRouge != 0) couleur = 12;
    if (o.ToutMagenta != 0) couleur = 13;
    if (o.ToutJaune != 0) couleur = 14;
    return couleur;
}

// A point beyond the limit brought back along its direction from the
// origin: its larger coordinate to the limit, the other in proportion; an
// infinite coordinate gives the direction of its axis.
void RamenerDansLaLimite(double& x, double& y) {
    if (std::isinf(x) || std::isinf(y)) {
        x = std::isinf(x) ? std::copysign(LimiteCoordonnee, x) : 0;
        y = std::isinf(y) ? std::copysign(LimiteCoordonnee, y) : 0;
        return;
    }
    if (std::fabs(x) >= std::fabs(y)) {
        y *= LimiteCoordonnee / std::fabs(x);
        x = std::copysign(LimiteCoordonnee, x);
    } else {
        x *= LimiteCoordonnee / std::fabs(y);
        y = std::copysign(LimiteCoordonnee, y);
    }
}

}  // namespace

void AjoutPointXY(Etat& e, double& x, double y, int couleur, int style, int largeur, std::string& commentaire) {
    EtatGraphismes& g = e.graphismes;
    const OptionsLignes& o = e.cadran.lignes;
    if (commentaire.empty()) commentaire = " ";
    if (const std::size_t v = commentaire.find(','); v != std::string::npos) AvertirVirgule(e, commentaire, v);

    if (std::isnan(x) || std::isnan(y)) {
        g.PlumeLeveeAttendue = true;
        return;
    }
    // The caller's x is clamped on its own, as it always was (a caller may
    // read it back); the record keeps the far point's direction.
    double xr = x;
    if (std::fabs(x) > LimiteCoordonnee || std::fabs(y) > LimiteCoordonnee) {
        style = 5;
        RamenerDansLaLimite(xr, y);
        if (std::fabs(x) > LimiteCoordonnee) x = std::copysign(LimiteCoordonnee, x);
    }
    if (g.PlumeLeveeAttendue) {
        style = 5;
        g.PlumeLeveeAttendue = false;
    }

    if (e.astre.ha < -0.01) {
        couleur = 0;
        largeur = 1;
        if (style != 5) style = 2;
    }
    couleur = CouleurForcee(o, couleur);
    int w = largeur;
    if (o.GrosseurForcee == -1) w = o.CoefGrosseur == 1 ? 1 : largeur * o.CoefGrosseur;
    if (style == 0 && o.Pointilles == -1) {
        style = 2;
        w = 1;
    }

    // The record goes straight to the end of the first level.
    std::string& t = g.BufXY1.texte;
    const std::size_t debut = t.size();
    if (style == 5) t += " \r\n \r\n";
    AjouterTextePointXY(t, xr, y, couleur, style, w, commentaire);
    t += FinDeLigne;
    g.BufXY1.caracteres += CaracteresUtf8(std::string_view(t).substr(debut));
    if (g.BufXY1.caracteres > 1000) {
        g.BufXY2.Ajouter(g.BufXY1);
        g.BufXY1.Vider();
    }
    if (g.BufXY2.caracteres > 10000) {
        g.BufXY3.Ajouter(g.BufXY2);
        g.BufXY2.Vider();
    }
    CompterAppel(e, Compteur::AjoutPointXY, "Xy Cumul enRam ");
}
