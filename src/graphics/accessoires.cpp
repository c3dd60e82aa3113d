/*
 * Generates accessory graphisms into the point file and reads the printer's paper size. The
 * dispatcher clears the point and day states, then runs the generator that matches the code
 * OuvrirGraphisme returns. The protractor and the grid here append their records through
 * AjoutPointCom, each record carrying a pen code, with 5 starting a new stroke. The protractor's
 * radius is remembered per dial, so the next call proposes the last radius drawn.
 */
#include "graphics/accessoires.h"

#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/trigo.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"

void Graphisme_Quadrillage(Etat& e) {
    e.point.EtatPoint.clear();
    e.point.EtatJour.clear();
    switch (OuvrirGraphisme(e)) {
        case 6770: Rapporteur_Circulaire(e); break;
        case 6780: Quadrillage(e); break;
        case 6790: Panneau_Pages(e); break;
        case 6800: Etoile_Decorative(e); break;
        case 6810: Lune_Decorative(e); break;
        case 6820: Calendrier_Circulaire(e); break;
        case 6830: Figure_Lettres(e); break;
        // Any other code shows the message and draws nothing.
        default: e.ui->MsgBox(MessageGraphismeQuadrillageInconnu, Boutons::OK, ""); break;
    }
}

std::optional<PapierMm> PapierImprimanteMm(Etat& e) {
    const std::optional<FormatPapier> p = e.plateforme.imprimante->PapierParDefaut();
    if (!p || !std::isfinite(p->largeur) || !std::isfinite(p->hauteur)) return std::nullopt;
    // The printer reports whole twips (1440 an inch); the program counts 56.7 a millimetre.
    auto mm = [](double cote) { return ArrondiPair(ArrondiPair(cote * 1440 / 25.4) / TwipsParMm); };
    const double pw = mm(p->largeur), ph = mm(p->hauteur);
    // A side outside 1 to 32767 mm is refused as a whole (nullopt), so every size returned fits a
    // 16-bit integer.
    if (pw < 1 || ph < 1 || pw > 32767 || ph > 32767) return std::nullopt;
    return PapierMm{static_cast<int>(pw), static_cast<int>(ph)};
}

void Rapporteur_Circulaire(Etat& e) {
    // The last answer, where it was given for this dial; else the default.
    const CadranDeLaReponse cadran = CadranEnVigueur(e);
    double rayon = e.graphismes.RayonRapporteur.Pour(cadran).value_or(0);
    const double unite = e.dimensions.Unite;
    // For dial type 980 with a unit of 60: 60 × 0.7071 / 0.3420 × 1.05 ≈ 130.2, rounded to 130 mm.
    if (rayon == 0 && e.cadran.Typca == 980) rayon = ArrondiPair(unite * cosD(45) / cosD(70) * 1.05);
    // Otherwise 1.2 units, for example 72 mm for a unit of 60.
    if (rayon == 0) rayon = unite * 1.2;
    const double propose = rayon;
    double r = DemanderNombreGraphisme(e, QuestionRayonRapporteur, TitreRayonRapporteur, TexteNombre(propose),
                                       {"le rayon en millimètres", "60"}, {}, "mm")
                   .Ou(0);
    if (r == 0) {
        // Every point would fall on the centre: the radius proposed is drawn instead.
        e.ui->MsgBox(MessageRayonNul + TexteNombre(propose) + " mm. ", Boutons::OK | Boutons::Exclamation,
                     TitreRayonRapporteur);
        r = propose;
    }
    // The radius stored is the one drawn, so a zero answer is never remembered.
    e.graphismes.RayonRapporteur.Retenir(cadran, r);

    // Inner circle every 5°; only the point at 0° takes code 5, so the circle is one stroke.
    BouclePour<double>(0, 360, 5, [&](double a) {
        e.point.Xk = r * sinD(a);
        e.point.Yk = r * cosD(a);
        AjoutPointCom(e, Arrondi(e.point.Xk, 2), Arrondi(e.point.Yk, 2), 0, a == 0 ? 5 : 0, 1,
                         "Rapportteur cercle interieur  " + TexteNombre(a));
        return true;
    });
    BouclePour<double>(0, 360, 1, [&](double a) {
        e.point.Xk = r * sinD(a);
        e.point.Yk = r * cosD(a);
        // Multiples of 10° reach 1.16 r, other multiples of 5° reach 1.08 r, and the rest 1.02 r;
        // at 30° with r 72, the tick ends 83.52 mm from the centre.
        const double f = Mod(a, 10) == 0 ? 1.16 : (Mod(a, 5) == 0 ? 1.08 : 1.02);
        const std::string com = "Rapporteur graduations " + TexteNombre(a);
        const double px = Arrondi(e.point.Xk, 2), py = Arrondi(e.point.Yk, 2);
        // A pen-up at the circle point, the same point again, then the outer end, so each tick is
        // a stroke of its own from the circle outwards.
        AjoutPointCom(e, px, py, 0, 5, 1, com);
        AjoutPointCom(e, px, py, 0, 0, 1, com);
        AjoutPointCom(e, Arrondi(e.point.Xk * f, 2), Arrondi(e.point.Yk * f, 2), 0, 0, 1, com);
        return true;
    });
}

void Quadrillage(Etat& e) {
    e.astre.ha = 10;
    // The half-side is a multiple of 25: a unit of 60 gives 25 × 24 = 600 mm.
    double v = 25 * ArrondiPair(e.dimensions.Unite * 10 / 25);
    // Beyond the point file's range every line would be clamped to its edge:
    // the grid stops there, so that a huge unit cannot keep the loop going.
    if (std::fabs(v) > LimiteCoordonnee) v = std::copysign(LimiteCoordonnee, v);
    // One direction: six records a line, the first a pen-up.
    auto lignes = [&](bool verticales) {
        BouclePour<double>(0, 2 * v, 25, [&](double a) {
            const double c = a - v;
            // a steps by 25, so a multiple of 8 means a multiple of 200: every 200 mm from the
            // edge a line is drawn with width 2.
            const int largeur = Mod(a, 8) == 0 ? 2 : 1;
            for (int k = 0; k <= 2; ++k) {
                // k of 0, 1 and 2 places the line's points at −v, 0 and +v, each written twice;
                // only the first of the six starts a stroke.
                const double l = (k - 1) * v;
                const double x = verticales ? c : l, y = verticales ? l : c;
                AjoutPointCom(e, x, y, 6, k == 0 ? 5 : 2, largeur, "Quadrillage");
                AjoutPointCom(e, x, y, 6, 2, largeur, "Quadrillage");
            }
            return true;
        });
    };
    // Vertical lines first, then horizontal, both spanning −v to +v.
    lignes(true);
    lignes(false);
}
