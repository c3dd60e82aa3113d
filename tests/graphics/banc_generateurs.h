#pragma once
// A bench for the tests of the dial generators: a scripted state with the
// catalogues, the whole dial geometry, the real point file in a fresh data
// folder, the contours and the family-1 generator registered as the program
// registers them, a fixed clock and instant, and Paris as the place. Records
// are read back from the file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/dossier_temporaire.h"
#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy.h"
#include "drawing/fichier_xy.h"
#include "graphics/contours.h"
#include "graphics/graphismes.h"
#include "graphics/graphismes_fami1.h"
#include "graphics/point_xy.h"
#include "fichiers_reference.h"
#include "support/plateforme_scriptee.h"

namespace banc_generateurs {

namespace fs = std::filesystem;

struct Banc {
    DossierTemporaire dossier;
    EtatDeTest t;
    Etat& e = t.e;

    Banc() {
        fs::create_directories(dossier.Donnees());
        e.reglages.DossierFichiers = dossier.Donnees().string();
        Typo_Cadran_Noms(e);
        Typo_Indication_Nom(e);
        EnregistrerGeometrieCadran(e);
        BrancherFichierXY(e);
        EnregistrerRoute(e, Route::Contours, Contours_Et_Lignes_De_Realisation);
        EnregistrerGenerateurFamille(e, 1, Graphismes_Fami1);
        e.lieu.Lieu = "Paris (Observatoire) ";
        e.lieu.Phi = 48.83;
        e.lieu.Lg = -2.33;
        e.dimensions.Unite = 100;
        e.instant.An = 2026;
        e.instant.Mo = 3;
        e.instant.Jo = 11;
        e.instant.He = 10;
        e.reglages.EpoqueEnVigueur = EpoqueDe(2026, 3, 11, 10);
        t.horloge.local = {2026, 12, 12, 11, 30, 0};
        t.horloge.secondes = 41400;
        Cadran(250, 0, 0);
    }

    // The dial: type, plane and its angles, and the per-type table.
    Banc& Cadran(int type, double Dg, double Z) {
        e.cadran.Typca = type;
        e.plan.Dg = Dg;
        e.plan.Z = Z;
        Coordonnées_CHE(e);
        Tableau(e);
        return *this;
    }
    // A place and its horizontal plane, facing the equator as the entry
    // dialogue forces it.
    Banc& Horizontal(int type, double Phi) {
        e.lieu.Phi = Phi;
        return Cadran(type, 90 - 90 * (Phi > 0 ? 1 : (Phi < 0 ? -1 : 0)), 0);
    }
    Banc& Lieu(double Phi) {
        e.lieu.Phi = Phi;
        return Cadran(e.cadran.Typca, e.plan.Dg, e.plan.Z);
    }

    // A new drawing, as the erase of the point file leaves it: no file, no
    // header nor contour written, no label anchor.
    void NouveauFichier() {
        fs::remove(Fichier());
        e.graphismes.EnteteEcrit = 0;
        e.graphismes.ContourTrace = 0;
        e.dessin.Tables_Etiquettes = {};
    }

    // One run of the driver for the indication.
    void Dessiner(int indication) {
        e.cadran.Numéro_Indication = indication;
        Graphismes_Répartition(e);
    }

    fs::path Fichier() const { return Fichier_XY(e); }
    std::string Contenu() const { return LireTout(Fichier()); }
    // The records of the file, in order.
    std::vector<PointXY> Points() const {
        std::vector<PointXY> v;
        const std::string c = Contenu();
        std::size_t debut = 0;
        while (debut < c.size()) {
            std::size_t fin = c.find("\r\n", debut);
            if (fin == std::string::npos) fin = c.size();
            if (auto p = LirePointXY(std::string_view(c).substr(debut, fin - debut))) v.push_back(*p);
            debut = fin + 2;
        }
        return v;
    }
};

// The records whose comment begins with `debut`.
inline std::vector<PointXY> Commencant(const std::vector<PointXY>& v, const std::string& debut) {
    std::vector<PointXY> r;
    for (const PointXY& p : v)
        if (p.Commentaire.rfind(debut, 0) == 0) r.push_back(p);
    return r;
}

// How many records satisfy `p`.
template <class P>
std::size_t Compter(const std::vector<PointXY>& v, P p) {
    std::size_t n = 0;
    for (const PointXY& r : v) n += p(r) ? 1 : 0;
    return n;
}

// The index of the first record whose comment is `commentaire` (v.size() when none).
inline std::size_t Indice(const std::vector<PointXY>& v, const std::string& commentaire) {
    std::size_t i = 0;
    while (i < v.size() && v[i].Commentaire != commentaire) ++i;
    return i;
}

// No coordinate of the file is not a number or infinite.
inline bool SansNombreInvalide(const std::string& contenu) {
    for (const char* t : {"nan", "NaN", "inf", "Inf"})
        if (contenu.find(t) != std::string::npos) return false;
    return true;
}

// The anchor of an hour numeral in a layer, when its flag is set.
struct Ancre {
    double x, y;
};
inline std::optional<Ancre> AncreHoraire(const Etat& e, int heure, int couche) {
    const auto& t = e.dessin.Tables_Etiquettes.TabChiffresHoraires;
    if (t.Lire(heure, 0, 1, couche) != 1) return std::nullopt;
    return Ancre{t.Lire(heure, 0, 0, couche), t.Lire(heure, 1, 0, couche)};
}
inline std::optional<Ancre> AncreSigne(const Etat& e, int signe) {
    const auto& t = e.dessin.Tables_Etiquettes.TabSignesZodiaque;
    if (t.Lire(signe, 0, 1, 0) != 1) return std::nullopt;
    return Ancre{t.Lire(signe, 0, 0, 0), t.Lire(signe, 1, 0, 0)};
}
inline std::optional<Ancre> AncreLettre(const Etat& e, char lettre) {
    const auto& t = e.dessin.Tables_Etiquettes.TabLettresPoints;
    if (t.Lire(lettre, 0, 0, 1) != 1) return std::nullopt;
    return Ancre{t.Lire(lettre, 0, 0, 0), t.Lire(lettre, 0, 1, 0)};
}

}  // namespace banc_generateurs
