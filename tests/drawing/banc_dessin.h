#pragma once
// A bench for the tests of the drawing pipeline: a scripted state with the
// catalogues, type 700 at Paris (Dg -28, Z 90, unit 30 mm), a fixed clock, a
// data folder in a fresh directory with the point file's flush plugged into
// the driver, and stand-in generators that write a short line through the
// generator contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dossier_temporaire.h"
#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/plan_cadran.h"
#include "drawing/fichier_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/graphismes.h"
#include "graphics/point_xy.h"
#include "platform/palette.h"
#include "support/plateforme_scriptee.h"

namespace banc_dessin {

namespace fs = std::filesystem;

struct Banc {
    DossierTemporaire dossier;
    EtatDeTest t;
    Etat& e = t.e;
    std::vector<std::string> appels;  // the roads run, in order

    Banc() {
        fs::create_directories(dossier.Donnees());
        e.reglages.DossierFichiers = dossier.Donnees().string();
        Typo_Cadran_Noms(e);
        Typo_Indication_Nom(e);
        e.lieu.Lieu = "Paris (Observatoire) ";
        e.lieu.Phi = 48.83;
        e.lieu.Lg = -2.33;
        e.plan.Dg = -28;
        e.plan.Z = 90;
        e.dimensions.Nom_Unite = "Longueur du style droit.";
        e.dimensions.Unite = 30;
        e.dimensions.Unite_Defaut = 30;
        Coordonnées_CHE(e);
        // The type's table, made for the bench's dial (type and plane).
        Type(700);
        e.instant.An = 2026;
        e.instant.Mo = 6;
        e.instant.Jo = 21;
        e.instant.He = 10;
        t.horloge.local = {2026, 12, 12, 11, 30, 0};
        t.horloge.secondes = 41400;
        BrancherFichierXY(e);
    }

    void Type(int typca) {
        e.cadran.Typca = typca;
        Tableau(e);
    }

    // A stand-in generator for family `fami`: the opening record, then a
    // three-point line of which the second point is at night (pen lifted).
    void Remplacant(int fami, const std::string& nom = "") {
        const std::string n = nom.empty() ? "famille " + std::to_string(fami) : nom;
        EnregistrerGenerateurFamille(e, fami, [this, n](Etat& et) {
            appels.push_back(n);
            OuvrirGraphisme(et);
            LigneOmbre l;
            l.couleur = 4;
            l.largeur = 2;
            const double points[][2] = {{0.5, -1}, {0.6, -1.1}, {0.7, -1.2}};
            for (int i = 0; i < 3; ++i) {
                et.point.Xk = points[i][0];
                et.point.Yk = points[i][1];
                et.point.EtatPoint.clear();
                et.point.EtatJour = i == 1 ? " Nuit " : "";
                std::string com = "Ligne " + std::to_string(et.cadran.Numéro_Indication);
                EcrirePointOmbre(et, l, com);
            }
        });
    }

    // A road that only records that it ran.
    Generateur Trace(const std::string& nom) {
        return [this, nom](Etat&) { appels.push_back(nom); };
    }

    fs::path Fichier() const { return Fichier_XY(e); }
    std::string Contenu() const { return LireTout(Fichier()); }
};

// One record line of the point file.
inline std::string EnregistrementXY(double x, double y, int couleur, int style, int largeur,
                                    const std::string& commentaire = "c") {
    return TextePointXY({x, y, couleur, style, largeur, commentaire});
}

// The lines of a text ended by CR LF, the last one included.
inline std::string Lignes(const std::vector<std::string>& lignes) {
    std::string t;
    for (const std::string& l : lignes) t += l + "\r\n";
    return t;
}

// The drawn segments of a recording: "x1 y1 x2 y2 c=<palette index> s=<style> w=<width>".
inline std::vector<std::string> Segments(const SurfaceEnregistree& s) {
    std::vector<std::string> r;
    std::string style = "?", largeur = "?";
    for (const std::string& a : s.appels) {
        if (a.rfind("Style ", 0) == 0) style = a.substr(6);
        else if (a.rfind("Epaisseur ", 0) == 0) largeur = a.substr(10);
        else if (a.rfind("Ligne ", 0) == 0) {
            const std::size_t c = a.find(" c=");
            const long bbggrr = std::stol(a.substr(c + 3));
            const auto it = std::find(PaletteStandard.begin(), PaletteStandard.end(), bbggrr);
            r.push_back(a.substr(6, c - 6) + " c=" + std::to_string(it - PaletteStandard.begin()) + " s=" + style +
                        " w=" + largeur);
        }
    }
    return r;
}

// A text written on a recording surface, with the font and the position in
// force when it was written.
struct Ecrit {
    std::string texte;
    std::string police;
    double taille = 0;
    bool gras = false;
    double X = 0, Y = 0;
};

inline std::vector<Ecrit> Ecrits(const SurfaceEnregistree& s) {
    std::vector<Ecrit> r;
    Ecrit courant;
    for (const std::string& a : s.appels) {
        if (a.rfind("Police ", 0) == 0) {
            std::string reste = a.substr(7);
            courant.gras = reste.size() > 5 && reste.compare(reste.size() - 5, 5, " gras") == 0;
            if (courant.gras) reste.resize(reste.size() - 5);
            const std::size_t blanc = reste.rfind(' ');
            courant.police = reste.substr(0, blanc);
            courant.taille = std::stod(reste.substr(blanc + 1));
        } else if (a.rfind("Position ", 0) == 0) {
            const std::size_t blanc = a.find(' ', 9);
            courant.X = std::stod(a.substr(9, blanc - 9));
            courant.Y = std::stod(a.substr(blanc + 1));
        } else if (a.rfind("Texte [", 0) == 0) {
            courant.texte = a.substr(7, a.rfind("] c=") - 7);
            r.push_back(courant);
        }
    }
    return r;
}

// The texts alone, in the order written.
inline std::vector<std::string> Textes(const std::vector<Ecrit>& ecrits) {
    std::vector<std::string> r;
    for (const Ecrit& x : ecrits) r.push_back(x.texte);
    return r;
}

using ListeTextes = std::vector<std::string>;

}  // namespace banc_dessin
