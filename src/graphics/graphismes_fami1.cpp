#include "graphics/graphismes_fami1.h"

#include <array>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/horizon.h"
#include "core/textes.h"
#include "dial/calculs_xy.h"
#include "graphics/prisme_universel_huit.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contours.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami1_cas.h"
#include "platform/dialogues.h"

namespace {

// The hour systems, with what each case draws for them.
const std::array<SystemeHoraire, 6> SystemesHoraires{{
    {3030, 15, 9, " Heure vraie locale ", 1},                         // true local time
    {3050, 15, 5, nullptr, -1},                                       // Arabic true hours, thirds of 5 degrees
    {3060, 36, 4, nullptr, -1},                                       // decimal hours, ten a day
    {3070, 15, 3, "Heure du Soleil  (H.v. M.de référence) ", 6},      // true time of another place
    {3250, 15, -1, " Heure UT : ", -1},                               // Universal Time
    {3290, 15, -1, "heure TML : ", -1},                               // local mean time
}};

// Noon of the system, in its own hours.
double MidiDuSysteme(const Etat& e, int indication) {
    const double Lg = e.lieu.Lg, Eq = e.astre.Eq;
    switch (indication) {
        case 3060: return 5;
        case 3070: return Arrondi(12 + Lg / 15 - e.graphismes.LgAutreLieu / 15, 4);
        case 3250: return 12 + Lg / 15 + Eq;
        case 3290: return 12 + Eq;
        default: return 12;
    }
}

bool Dessine(const SystemeHoraire& s, int graphisme) {
    switch (graphisme) {
        case 5100: return s.couleur5100 >= 0;
        case 5320: return s.libelle5320 != nullptr;
        case 5360: return s.couleur5360 >= 0;
        default: return false;
    }
}

}  // namespace

std::string MessageIndicationNonProgrammee(int graphisme) {
    return " Numéro indication non programmé, graphisme " + std::to_string(graphisme) + ", cadrans famille 1 ";
}

const SystemeHoraire* SystemeHoraireFami1(Etat& e, int graphisme) {
    const int n = e.cadran.Numéro_Indication;
    for (const SystemeHoraire& s : SystemesHoraires) {
        if (s.indication != n || !Dessine(s, graphisme)) continue;
        e.astre.TP = MidiDuSysteme(e, n);
        return &s;
    }
    SignalerIndicationNonProgrammee(e, graphisme);
    return nullptr;
}

void SignalerIndicationNonProgrammee(Etat& e, int graphisme) {
    MessageUneFoisParPassage(e, MessageIndicationNonProgrammee(graphisme), Boutons::OK | Boutons::Critique,
                             TitreIndicationNonProgrammee);
}

void Graphismes_Fami1(Etat& e) {
    // The compass dial on a prism and the multi-latitude dial have generators
    // of their own, which draw everything of theirs.
    if (e.cadran.Typca == 270) {
        Cadran_Boussole_Prisme(e);
        return;
    }
    if (e.cadran.Typca == 380) {
        Cadran_Universel_Latitudes(e);
        return;
    }
    Contours_Et_Lignes_De_Realisation(e);
    switch (OuvrirGraphisme(e)) {
        case 5040: Graphisme5040(e); break;
        case 5100: Graphisme5100(e); break;
        case 5320: Graphisme5320(e); break;
        case 5360: Graphisme5360(e); break;
        case 5430: Huit_TM_Local(e); break;          // figure-eight of local mean noon
        case 5590: Couplage_Deux_Cadrans(e); break;  // coupling with a stereographic dial
        case 5620: Graphisme5620(e); break;
        case 5900: Graphisme5900(e); break;
        case 6200: Graphisme6200(e); break;
        case 6540: Graphisme6540(e); break;
        case 6550: Graphisme6550(e); break;
        default: break;
    }
}

namespace fami1 {

void PointDatéDuSoleil(Etat& e, double lv) {
    Azimut_et_hauteur(e);
    Angles_YGK_Et_GKS(e);
    // A Sun that grazes the plane (GKS nought to 3 decimals) counts as lit:
    // its shadow is taken just above the plane, on the lit side, whatever the
    // sign of the rounding error left in GKS (else the point jumps to the
    // other half of its line).
    if (ArrondiPair(e.astre.GKS * 1000) == 0) e.astre.GKS = 1e-7;
    Angle_YCK(e);
    e.astre.Lv = lv;
    Calculs_xy_Répartition(e);
}

int SigneDeLaLongitude(double lv) {
    const long k = static_cast<long>(Int(lv / 30)) % 12;
    return static_cast<int>(k < 0 ? k + 12 : k) + 1;
}

bool PointValide(const Etat& e) { return e.point.EtatPoint.empty() && e.point.EtatJour.empty(); }

PointMm PointOmbreMm(const Etat& e) {
    const double u = e.dimensions.Unite;
    return {Arrondi(e.point.Xk * u, 2), Arrondi(e.point.Yk * u, 2)};
}

void Ecrire(Etat& e, PointMm p, int couleur, int style, int largeur, const std::string& commentaire) {
    double x = p.x;
    std::string c = commentaire;
    AjoutPointXY(e, x, p.y, couleur, style, largeur, c);
}

void LigneHoraire(Etat& e, PointMm ext, PointMm in, int couleur, int largeur, const CommentairesLigneHoraire& c) {
    if (e.dimensions.Unite < 101) {
        Trait(e, ext, in, couleur, largeur, 0, c.court1, c.court2, c.court3);
        return;
    }
    Ecrire(e, ext, couleur, 5, largeur, c.premier);
    Ecrire(e, ext, couleur, 0, largeur, c.second);
    BouclePour<int>(1, 9, 1, [&](int t) {
        const PointMm p{Arrondi(ext.x + (in.x - ext.x) / 10 * t, 2), Arrondi(ext.y + t * (in.y - ext.y) / 10, 2)};
        Ecrire(e, p, couleur, 0, largeur, t == 8 ? c.p8 : t == 9 ? c.p9 : "");
        return true;
    });
    Ecrire(e, in, couleur, 0, largeur, c.interne);
}

}  // namespace fami1
