/*
 * Replays the drawing's XY file onto page 8's surface and writes the drawing's label layers.
 * Dessin_Fichier_XY_Ecran reads each record through ParcourirFichierXY and places it with
 * PlacerPoint, using a Vue built once by VueEcran (scale, offsets, optional rotation, holding
 * limit). It then draws a line from the previous point, with the pen up after an unplaceable point
 * or at a held one, and adapts the colour to the background with CouleurSurFond. Page 8's image
 * and scale text are callbacks stored in e.dessin, and label writers are registered per layer and
 * written in one of two fixed orders.
 */
#include "drawing/dessin_ecran.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/saisie_nombres.h"
#include "core/textes.h"
#include "drawing/fichier_xy.h"
#include "graphics/point_xy.h"
#include "platform/palette.h"
#include "platform/surface.h"

namespace {

// Beyond this many millimetres from the surface's corner a point is held and
// reached pen up.
constexpr double LimiteEcran = 10000;
// The widest pen drawn, in dots.
constexpr int LargeurMaximale = 64;
// The line style used for moves with the pen up. A record whose Pointilles gives 5 also draws with
// it.
constexpr int PlumeLevee = 5;

// Clamps v to plus or minus limite and sets tenu, which stays set for later calls. A limit of 0 or
// less holds nothing. Example: 12000 gives 10000 and minus infinity gives -10000.
double Tenir(double v, double limite, bool& tenu) {
    if (limite > 0 && std::fabs(v) > limite) {
        tenu = true;
        return std::copysign(limite, v);
    }
    return v;
}

}  // namespace

Vue VueEcran(const Etat& e, const Surface& s) {
    Vue v;
    v.largeur = s.LargeurMm();
    v.hauteur = s.HauteurMm();
    v.echelle = e.dimensions.Echelle;
    v.decalageX = e.dimensions.Decalage_X;
    v.decalageY = e.dimensions.Decalage_Y;
    // Rotation follows page 8's switch; the angle is read later, point by point.
    v.tourner = e.dessin.Rotation_Active != 0;
    v.limiteX = v.limiteY = LimiteEcran;
    return v;
}

PointPlace PlacerPoint(Etat& e, double x, double yBas, const Vue& v) {
    if (v.tourner) {
        // Page 8's rotation, as typed in its menu.
        e.noyau.AngleRotation = e.dessin.AngleRotationSaisi;
        // RotationXY works through e.point and e.noyau, so each rotated point passes through the
        // shared state and overwrites AngleRotation.
        e.point.Xk = x;
        e.point.Yk = yBas;
        RotationXY(e);
        x = e.point.Xk;
        yBas = e.point.Yk;
    }
    PointPlace p;
    // Millimetres at echelle / 100, centred on the surface and shifted by the offsets. Example: x
    // 50 at scale 200 on a 210 mm width with no offset gives 100 + 105 = 205.
    p.X = x * v.echelle / 100 + v.largeur / 2 - v.decalageX;
    p.Y = yBas * v.echelle / 100 + v.hauteur / 2 - v.decalageY;
    if (v.arrondir) {
        p.X = Arrondi(p.X, 3);
        p.Y = Arrondi(p.Y, 3);
    }
    // NaN cannot be held, so the point has no place and the caller lifts the pen.
    if (std::isnan(p.X) || std::isnan(p.Y)) {
        p.fini = false;
        return p;
    }
    // Y and X share one flag, so holding either marks the point.
    p.Y = Tenir(p.Y, v.limiteY, p.limite);
    p.X = Tenir(p.X, v.limiteX, p.limite);
    // An infinite value with no limit to hold it has no place either.
    p.fini = std::isfinite(p.X) && std::isfinite(p.Y);
    return p;
}

int CouleurSurFond(int couleur, bool fondClair) {
    // Colours are indices 0 to 15, and out-of-range values become 0. On a light background only 15
    // turns to 0. On a dark one, 0 and 8 turn to 15, 1 to 7 gain 8 (4 gives 12) and 9 to 15 stay.
    if (couleur < 0 || couleur > 15) couleur = 0;
    if (fondClair) return couleur == 15 ? 0 : couleur;
    if (couleur == 0 || couleur == 8) return 15;
    if (couleur <= 7) return couleur + 8;
    return couleur;
}

void EffacerOptionsUnDessin(Etat& e) {
    OptionsLignes& o = e.cadran.lignes;
    // These options apply to one drawing only.
    o.ToutRouge = o.ToutVert = o.ToutNoir = o.ToutBleu = o.ToutMagenta = o.ToutJaune = 0;
    o.GrosseurForcee = 0;
    o.Pointilles = 0;
    e.graphismes.LimiteDeclinaisons = 0;
}

bool ParcourirFichierXY(Etat& e, const std::function<void(const PointXY&)>& f) {
    // Returns false without a folder or with an unreadable file, true otherwise even when no
    // record was read. f receives each readable record in file order.
    if (e.reglages.DossierFichiers.empty()) return false;
    const std::filesystem::path chemin = Fichier_XY(e);
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return false;
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        // The writer ends every line: a last line without its end is what a
        // kill left of a record, no record (the next write ends it). Said
        // once for this state of the file, not at each replay of it.
        if (fichier.eof() && ligne.back() != '\r') {
            std::error_code erreur;
            const EtatDuFichierXY etat{chemin.string(), std::filesystem::file_size(chemin, erreur),
                                       std::filesystem::last_write_time(chemin, erreur).time_since_epoch().count()};
            auto& signalee = e.dessin.LigneCoupeeSignalee;
            // The cut line is remembered with the file's path, size and time, so the same cut is
            // announced only once.
            if (signalee.Pour(etat) != ligne) {
                e.ui->MsgBox(MessageLigneCoupeeXY + CiteSaisie(ligne) + CrLf + chemin.string(),
                             Boutons::OK | Boutons::Exclamation, "");
                signalee.Retenir(etat, ligne);
            }
            break;
        }
        // Lines end with CR LF, and the CR is dropped before parsing.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        // The writer always writes six fields; a shorter line is no record.
        if (std::count(ligne.begin(), ligne.end(), ',') < 5) continue;
        if (const std::optional<PointXY> p = LirePointXY(ligne)) f(*p);
    }
    return true;
}

int StyleDessine(int pointilles) {
    // Values above 6 lose 10 (12 gives 2). Anything then outside 0 to 6 draws as 0.
    const int style = pointilles > 6 ? pointilles - 10 : pointilles;
    return style < 0 || style > 6 ? 0 : style;
}

void Dessin_Fichier_XY_Ecran(Etat& e, Surface& s) {
    Systeme& systeme = *e.plateforme.systeme;
    systeme.Sablier(true);
    systeme.Bip();
    s.Echelle(0, 0, s.LargeurMm(), s.HauteurMm());
    const Vue vue = VueEcran(e, s);
    const bool fondClair = e.dessin.FondClair != 0;
    const bool gras = e.dessin.Gras != 0;

    double x0 = 0, y0 = 0;  // the previous point: the corner at the start
    bool leverPlume = false;
    bool largeurSignalee = false;
    ParcourirFichierXY(e, [&](const PointXY& p) {
        // The file's y is negated before placing.
        const PointPlace q = PlacerPoint(e, p.x, -p.y, vue);
        if (!q.fini) {
            leverPlume = true;
            return;
        }
        int style = StyleDessine(p.Pointilles);
        // Held points, and the first point after one with no place, are reached pen up.
        if (q.limite || leverPlume) style = PlumeLevee;
        leverPlume = false;

        int largeur = p.Gras;
        // A width below 1 is drawn as 1 and announced once per replay.
        if (largeur < 1) {
            if (!largeurSignalee) {
                largeurSignalee = true;
                e.ui->MsgBox(MessageGrasErrone, Boutons::OK | Boutons::Critique, "");
            }
            largeur = 1;
        } else {
            largeur = std::min(largeur, LargeurMaximale);
            // Bold doubles the width up to 64, except for style 2.
            if (gras && style != 2) largeur = std::min(largeur * 2, LargeurMaximale);
        }
        s.EpaisseurTrait(largeur);
        s.StyleTrait(style);
        s.Ligne(x0, y0, q.X, q.Y, CouleurPalette(CouleurSurFond(p.Couleur, fondClair)));
        x0 = q.X;
        y0 = q.Y;
    });
    systeme.Sablier(false);
    systeme.Bip();
    // The one-drawing options are cleared after each replay.
    EffacerOptionsUnDessin(e);
}

void Dessin_Fichier_XY_Ecran(Etat& e) {
    if (Surface* s = ImagePage8(e)) Dessin_Fichier_XY_Ecran(e, *s);
}

// Null until BrancherImagePage8 connects the page.
Surface* ImagePage8(Etat& e) { return e.dessin.ImagePage8 ? &e.dessin.ImagePage8() : nullptr; }

void EcrireEchellePage8(Etat& e, const std::string& texte) {
    if (e.dessin.EchellePage8) e.dessin.EchellePage8(texte);
}

void BrancherImagePage8(Etat& e, std::function<Surface&()> acces) {
    e.dessin.ImagePage8 = std::move(acces);
    // The callback captures e by reference, so the state must outlive it.
    e.dessin.EffacerImagePage8 = [&e] {
        if (Surface* s = ImagePage8(e)) s->Effacer();
    };
}

void EnregistrerCouche(Etat& e, CoucheEtiquettes c, std::function<void(Etat&)> ecrivain) {
    // One writer per layer; registering again replaces the previous one.
    e.dessin.CouchesEtiquettes[static_cast<std::size_t>(c)] = std::move(ecrivain);
}

namespace {

template <std::size_t N>
void Ecrire(Etat& e, const CoucheEtiquettes (&ordre)[N]) {
    for (CoucheEtiquettes c : ordre) {
        const auto& ecrivain = e.dessin.CouchesEtiquettes[static_cast<std::size_t>(c)];
        // Layers with no registered writer are skipped.
        if (ecrivain) ecrivain(e);
    }
}

}  // namespace

void Ecritures_Sur_Dessin(Etat& e) {
    using C = CoucheEtiquettes;
    static const C ordre[] = {C::ChiffresHoraires, C::NombresGraphisme, C::NomsEtoiles,
                              C::DisquesEtoiles,   C::SignesZodiaque,   C::LettresPoints};
    Ecrire(e, ordre);
}

void Ecritures_Sur_Dessin_Rotation(Etat& e) {
    using C = CoucheEtiquettes;
    // Rotated drawings write zodiac signs and point letters before the star names, and the graphic
    // numbers last.
    static const C ordre[] = {C::ChiffresHoraires, C::SignesZodiaque, C::LettresPoints,
                              C::NomsEtoiles,      C::DisquesEtoiles, C::NombresGraphisme};
    Ecrire(e, ordre);
}
