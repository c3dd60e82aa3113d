#pragma once
// The bench of the demonstration dials without pages: a scripted state with
// the catalogues and the dial geometry, a fresh data folder for the point
// file, a recording surface as page 8's picture, page 8's scale box and the
// parameters file's save replaced by recorders. The user's set-up before the
// run is type 700 at Paris on a wall declining -28.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/dossier_temporaire.h"
#include "catalogue/indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/textes.h"
#include "dial/calculs_xy.h"
#include "dial/geometrie_3d.h"
#include "drawing/fichier_xy.h"
#include "graphics/point_xy.h"
#include "support/plateforme_scriptee.h"
#include "support/records_xy.h"
#include "texts/cadre_demonstrations.h"
#include "texts/demonstrations.h"

namespace banc_demo {

namespace fs = std::filesystem;

// The set-up in force when the parameters file was asked to save it.
struct Sauvegarde {
    int Typca = 0;
    std::string Lieu, Nom_Unite;
    double Phi = 0, Lg = 0, Dg = 0, Z = 0, Unite = 0, Unite_Defaut = 0, Echelle = 0, Va1 = 0, autresVa = 0;
    float Decalage_Y = 0;
    bool tamponsVides = false;  // no record computed yet
};

inline const std::string Paris = "Paris";

struct Banc {
    EtatDeTest t;
    Etat& e = t.e;
    DossierTemporaire dossier;
    SurfaceEnregistree image{300, 200};  // page 8's picture
    std::vector<std::string> echelles;   // texts given to page 8's scale box
    std::vector<Sauvegarde> sauvegardes;

    Banc() {
        fs::create_directories(dossier.Donnees());
        e.reglages.DossierFichiers = dossier.Donnees().string();
        Typo_Cadran_Noms(e);
        Typo_Indication_Nom(e);
        EnregistrerGeometrieCadran(e);
        e.dessin.ImagePage8 = [this]() -> Surface& { return image; };
        e.dessin.EchellePage8 = [this](const std::string& texte) { echelles.push_back(texte); };
        e.textes.liens.Parametres_Ecrire = [this](Etat& et) {
            const EtatDimensions& d = et.dimensions;
            const EtatGraphismes& g = et.graphismes;
            sauvegardes.push_back({et.cadran.Typca, et.lieu.Lieu, d.Nom_Unite, et.lieu.Phi, et.lieu.Lg, et.plan.Dg,
                                   et.plan.Z, d.Unite, d.Unite_Defaut, d.Echelle, d.Va1,
                                   d.Va2 + d.Va3 + d.Va4 + d.Va5 + d.Va6 + d.VaLibre1 + d.VaLibre2, d.Decalage_Y,
                                   g.BufXY1.empty() && g.BufXY2.empty() && g.BufXY3.empty()});
        };
        e.cadran.Typca = 700;
        e.lieu.Lieu = Paris;
        e.lieu.Phi = 48.83;
        e.lieu.Lg = -2.33;
        e.plan.Dg = -28;
        e.plan.Z = 90;
        e.dimensions.Unite = e.dimensions.Unite_Defaut = 30;
        e.dimensions.Echelle = 60;
        e.dimensions.Decalage_Y = 30;
        e.dimensions.Va2 = 7;
    }

    // The explanation box, expected exactly: its lines each followed by CrLf.
    void Explication(const std::vector<std::string>& lignes) { t.dialogues.Message(Texte(lignes)); }
    static std::string Texte(const std::vector<std::string>& lignes) {
        std::string texte;
        for (const std::string& l : lignes) texte += l + CrLf;
        return texte;
    }

    std::string Fichier() const { return LireTout(Fichier_XY(e)); }

    // Runs a demonstration, its explanation expected; the records it wrote.
    std::vector<PointXY> Lancer(void (*demonstration)(Etat&), const std::vector<std::string>& explication) {
        Explication(explication);
        demonstration(e);
        return Records();
    }

    std::vector<PointXY> Records() const;
};

inline std::vector<PointXY> Records(const std::string& texte) { return RecordsDuTexte(texte); }
inline std::vector<PointXY> Banc::Records() const { return RecordsDuTexte(Fichier()); }

// The records whose comment starts with `debut`, in order.
inline std::vector<PointXY> Commencant(const std::vector<PointXY>& r, const std::string& debut) {
    std::vector<PointXY> choisis;
    for (const PointXY& p : r)
        if (p.Commentaire.rfind(debut, 0) == 0) choisis.push_back(p);
    return choisis;
}
inline bool Contient(const std::string& t, const std::string& motif) { return t.find(motif) != std::string::npos; }

// The test's own Sun: its unit vector in the ground frame of g3 (x south,
// y west, z up) for the declination de, the hour angle ah (degrees, + west)
// and the latitude phi.
inline g3::V3 SoleilHoraire(double de, double ah, double phi) {
    using g3::Rad;
    const double cd = std::cos(Rad(de)), sd = std::sin(Rad(de)), cp = std::cos(Rad(phi)), sp = std::sin(Rad(phi));
    return {sp * cd * std::cos(Rad(ah)) - cp * sd, cd * std::sin(Rad(ah)), sp * sd + cp * cd * std::cos(Rad(ah))};
}
// Its height above the horizon, degrees.
inline double Hauteur(const g3::V3& s) { return g3::Deg(std::asin(s.z)); }
// The declination of the solar longitude Lv for the obliquity eps.
inline double Declinaison(double Lv, double eps) {
    return g3::Deg(std::asin(std::sin(g3::Rad(Lv)) * std::sin(g3::Rad(eps))));
}

// The lines of each explanation, as the user must read them.
inline std::vector<std::string> ExplicationOeilleton() {
    return {"Voici repris le dessin du premier cadran calculé par la méthode Calculs complets  automatisés, tracé "
            "par son auteur sur la maison du Clos. ",
            "Ce premier programme, écrit en 1985, a été transcrit dans le langage de ce logiciel : il tient en "
            "entier dans la procédure Cadran_Oeilleton_700_Huit_UT. ",
            "Chaque formule y est écrite en clair, de la position du Soleil jusqu'aux points du fichier. Le dessin "
            "des lignes ",
            "horaires   peut être obtenu à l'écran sans écriture sur le disque dur. Le but de cette procédure  est ",
            "uniquement de documenter un éventuel programmeur-repreneur de Tarvelum. ",
            "Ce logiciel, écrit en 1985, est un des premiers logiciels à dessiner les graphismes des cadrans. "};
}
inline std::vector<std::string> ExplicationCarre() {
    return {"Dessin du cadran carré vertical déclinant sud-est, tracé sur le mur sud-est de la maison du Clos, à "
            "Ussel (Corrèze). ",
            " Le but de cette procédure  est uniquement de documenter ",
            "un éventuel programmeur-repreneur de Tarvelum. "};
}
inline std::vector<std::string> ExplicationAnalemmatique() {
    return {"Dessin d' un cadran analemmatique plan horizontal  à Ussel (Corrèze).",
            " Le but de cette procédure  est uniquement de documenter ",
            "un éventuel programmeur-repreneur de Tarvelum. "};
}
inline std::vector<std::string> ExplicationBerger() {
    return {"Dessin d' un cadran portatif de berger, cylindrique à axe vertical pour Ussel (Corrèze).",
            " Dispositif de capture des coordonnées du Soleil saisissant uniquement sa hauteur.",
            " Déclinaison gnomonique de ce cadran réglée manuellement égale à l'azimut du Soleil",
            " Le but de cette procédure  est uniquement de documenter ",
            "un éventuel programmeur-repreneur de Tarvelum. "};
}

}  // namespace banc_demo
