// Two ornaments a dial maker may paint on a dial, each drawn alone in the
// point file: a star of n branches in a circle, and the Moon at an age, its
// lit part tilted as seen from the place's latitude, above a horizon in a
// frame. Fixed sizes in millimetres.
#include <cstdint>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/trigo.h"
#include "graphics/accessoires.h"
#include "graphics/contrat_generateur.h"

namespace {

// The erase asked before a drawing that stands alone: true after Yes, once
// the file is erased (the frame's label record, still in the buffer, then
// opens the new drawing). Only that answer counts its time.
bool EffacerPourDessinSeul(Etat& e, const std::string& question) {
    DemarrerChronoDialogues(e);
    if (e.ui->MsgBox(question, Boutons::OuiNon, TitreEffacementDessinSeul) != Reponse::Oui) return false;
    if (e.graphismes.Fichier_XY_Effacer) e.graphismes.Fichier_XY_Effacer(e);
    CompterChronoDialogues(e);
    return true;
}

// A circle of one record a degree from 0 to 361 (the last degree drawn twice).
void Cercle361(Etat& e, double rayon, int styleTrace, const std::string& suffixe) {
    BouclePour<double>(0, 361, 1, [&](double a) {
        AjoutPointCom(e, Arrondi(rayon * cosD(a), 3), Arrondi(rayon * sinD(a), 3), 0, a == 0 ? 5 : styleTrace, 1,
                         TexteNombre(a) + suffixe);
        return true;
    });
}

}  // namespace

void Etoile_Decorative(Etat& e) {
    if (!EffacerPourDessinSeul(e, QuestionEffacementEtoile)) return;
    double v = ArrondiPair(
        DemanderNombreGraphisme(e, QuestionBranches, TitreBranches, " 8", {"le nombre de branches", "8"}).Ou(0));
    // Held in 16 bits: at least 2 branches, at most 32767.
    if (v < 2) v = 2;
    if (v > 32767) v = 32767;
    const int n = static_cast<int>(v);
    constexpr double R = 50;
    float a = Simple(19.1 + n - 5);
    if (a > 0.8 * R) a = Simple(0.8 * R);

    const std::string com = "Etoile";
    auto pointe = [&](double t, int style) {
        AjoutPointCom(e, Arrondi(R * cosD(t), 3), Arrondi(R * sinD(t), 3), 0, style, 1, com);
    };
    auto creux = [&](double u) { AjoutPointCom(e, Arrondi(a * cosD(u), 3), Arrondi(a * sinD(u), 3), 0, 0, 1, com); };
    BouclePour<int>(0, n, 1, [&](int i) {
        const double t = i * 360.0 / n, u = t + 180.0 / n;
        AjoutPointCom(e, 0, 0, 0, i == 0 ? 5 : 0, 1, com);
        AjoutPointCom(e, 0, 0, 0, 0, 1, com);
        pointe(t, 0);
        creux(u);
        AjoutPointCom(e, 0, 0, 0, 0, 1, com);
        creux(u);
        pointe((i + 1) * 360.0 / n, 0);
        return true;
    });
    Cercle361(e, 60, 0, "° du cercle entourant l'étoile ");
}

void Lune_Decorative(Etat& e) {
    if (!EffacerPourDessinSeul(e, QuestionEffacementLune)) return;
    const std::string bord = "° du bord de la Lune ";
    Cercle361(e, 40, 6, bord);

    double age =
        DemanderNombreGraphisme(e, QuestionAgeLune, TitreAgeLune, "3", {"l'âge de la Lune en jours", "3"}).Ou(0);
    if (age < 0.1) age = 0.1;
    if (age > 29.4) age = 29.4;
    const double phase = age / 29.5 * 360;
    std::int32_t rot = 90 - static_cast<std::int32_t>(ArrondiPair(e.lieu.Phi));
    if (age > 14.75) rot = -rot;

    // The terminator, a half-ellipse whose hidden half depends on the quarter
    // of the lunation, turned by rot degrees clockwise.
    BouclePour<double>(0, 360, 1, [&](double a) {
        double& xk = e.point.Xk;
        double& yk = e.point.Yk;
        xk = Arrondi(40 * sinD(a) * cosD(phase), 3);
        yk = Arrondi(40 * cosD(a), 3);
        bool cache;
        if (age <= 7.375) cache = xk < 0;
        else if (age <= 14.75) cache = xk > 0;
        else if (age <= 22.125) cache = xk < 0;
        else cache = xk > 0;
        e.noyau.AngleRotation = rot;
        RotationXY_Symetrique(e);
        AjoutPointCom(e, Arrondi(-xk, 3), Arrondi(yk, 3), 0, a == 0 || cache ? 5 : 0, 1, TexteNombre(a) + bord);
        return true;
    });

    const double h = 10 * Sgn(rot);
    AjoutPointCom(e, -70 + h, -50, 0, 5, 2, " Horizon");
    AjoutPointCom(e, -70 + h, -50, 0, 0, 2, " Horizon");
    AjoutPointCom(e, 70 + h, -50, 0, 0, 2, " Horizon");
    AjoutPointCom(e, -70 + h, 100, 0, 5, 2, " cadre");
    for (auto [x, y] : {std::pair{-70.0, 100.0}, {70.0, 100.0}, {70.0, -100.0}, {-70.0, -100.0}, {-70.0, 100.0}})
        AjoutPointCom(e, x + h, y, 0, 0, 2, " cadre");
}
