#include "dial/calculs_xy.h"

#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"
#include "dial/calculs_xy_familles.h"
#include "dial/outils_xy.h"

void EnregistrerCalculFamille(Etat& e, int fami, CalculFamille calcul) {
    if (fami < 1 || fami >= static_cast<int>(e.point.CalculsFamilles.size())) return;
    e.point.CalculsFamilles[static_cast<std::size_t>(fami)] = std::move(calcul);
}

void CommencerPassage(Etat& e) { e.point.MessagesMontres.clear(); }

int MessageUneFoisParPassage(Etat& e, const std::string& prompt, int boutons, const std::string& titre,
                             int reponseSiDejaMontre) {
    if (!e.point.MessagesMontres.insert(titre + '\n' + prompt).second) return reponseSiDejaMontre;
    return e.ui->MsgBox(prompt, boutons, titre);
}

namespace {

// A message path that computes nothing: the message once per run, the point
// left as it was and marked so that a generator does not draw it again.
void SansCalcul(Etat& e, const std::string& message) {
    MessageUneFoisParPassage(e, message, Boutons::OK, "");
    e.point.EtatPoint = EtatNonProgramme;
}

// A coordinate that is not a finite number (0/0, a tangent of 90 degrees) gets
// its axis's range status and is replaced by 0, so no reader ever sees it.
void GarderFini(double& v, std::string& etat, const char* statut) {
    if (std::isfinite(v)) return;
    v = 0;
    etat = statut;
}

}  // namespace

void Calculs_xy_Répartition(Etat& e) {
    EtatPoint& p = e.point;
    p.Morceau = {};
    const int fami = e.cadran.Catalogue_Cadrans.Famille(e.cadran.Typca);
    e.cadran.Fami = fami;

    const bool dansLaTable = fami >= 1 && fami < static_cast<int>(p.CalculsFamilles.size());
    if (fami == 8) {
        // Nothing computed, no message: the point stays as it was.
    } else if (fami == 14) {
        SansCalcul(e, " ZidIrAdad : calculs xy non développés");
    } else if (dansLaTable && p.CalculsFamilles[static_cast<std::size_t>(fami)]) {
        p.CalculsFamilles[static_cast<std::size_t>(fami)](e);
    } else if (dansLaTable) {
        // A family whose computation is not in this build.
        SansCalcul(e, " ZidIrAdad : calculs xy non développés");
    } else {
        SansCalcul(e, " ZidIrAdad procédure Calculs_xy_Répartition  Fami " + TexteNombre(fami) + " Typca : " +
                          TexteNombre(e.cadran.Typca));
    }

    // The rules that hold for every family, whatever the family step did.
    GarderFini(p.Xk, p.EtatPoint, "x trop grand");
    GarderFini(p.Yk, p.EtatPoint, "y trop grand");
    if (e.dessin.InverserX == -1) p.Xk = -p.Xk;
    if (e.dessin.InverserY == -1) p.Yk = -p.Yk;
    if (std::fabs(p.Xk) > LimitePointXY) p.EtatPoint = "x trop grand";
    if (std::fabs(p.Yk) > LimitePointXY) p.EtatPoint = "y trop grand";
}

bool Joignables(const MorceauDeveloppe& a, const MorceauDeveloppe& b) {
    using G = MorceauDeveloppe::Genre;
    if (a.genre != b.genre) return true;
    switch (a.genre) {
        case G::Couture:
            return std::fabs(a.angle - b.angle) <= 180;
        case G::Fuseaux: {
            if (a.angle == b.angle) return true;
            const double gores = std::fabs(xy::Replie180(a.angle - b.angle)) / 10;
            const double saut = gores * xy::EnRadians(10.0) * std::fmax(a.ecart, b.ecart);
            return saut < 1e-4;
        }
        case G::Entier:
            break;
    }
    return true;
}

void EnregistrerGeometrieCadran(Etat& e) {
    e.noyau.Calculs_xy_Répartition = Calculs_xy_Répartition;
    static constexpr struct {
        int fami;
        void (*calcul)(Etat&);
    } familles[] = {{1, Calcul_xy_Fami1},   {2, Calcul_xy_Fami2},   {3, Calcul_xy_Fami3},   {4, Calcul_xy_Fami4},
                    {5, Calcul_xy_Fami5},   {6, Calcul_xy_Fami6},   {7, Calcul_xy_Fami7},   {9, Calcul_xy_Fami9},
                    {10, Calcul_xy_Fami10}, {11, Calcul_xy_Fami11}, {12, Calcul_xy_Fami12}, {13, Calcul_xy_Fami13},
                    {15, Calcul_xy_Fami15}};
    for (const auto& f : familles) EnregistrerCalculFamille(e, f.fami, f.calcul);
}
