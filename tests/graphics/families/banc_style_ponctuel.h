#pragma once
// A bench for the point-style generators: the drawing pipeline's bench with
// the whole dial geometry and family 2's generator registered. The records
// written are read back and cut into lines (a pen-up record starts a line).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dossier_temporaire.h"
#include "drawing/banc_dessin.h"
#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/plan_cadran.h"
#include "core/soleil.h"
#include "dial/calculs_xy.h"
#include "drawing/fichier_xy.h"
#include "graphics/families/graphismes_fami2.h"
#include "graphics/graphismes.h"
#include "graphics/point_xy.h"
#include "support/plateforme_scriptee.h"

namespace banc_style {

namespace fs = std::filesystem;

// The records of a text of the point file or of the point writer's buffer.
inline std::vector<PointXY> Records(const std::string& texte) {
    std::vector<PointXY> r;
    for (std::size_t debut = 0; debut < texte.size();) {
        std::size_t fin = texte.find("\r\n", debut);
        if (fin == std::string::npos) fin = texte.size();
        if (auto p = LirePointXY(std::string_view(texte).substr(debut, fin - debut))) r.push_back(*p);
        debut = fin + 2;
    }
    return r;
}

// A line: the records from one pen-up record to the next.
using Ligne = std::vector<PointXY>;
inline std::vector<Ligne> Lignes(const std::vector<PointXY>& records) {
    std::vector<Ligne> l;
    for (const PointXY& p : records) {
        if (p.Pointilles == 5 || l.empty()) l.emplace_back();
        l.back().push_back(p);
    }
    return l;
}

inline bool Commence(const std::string& t, const std::string& debut) { return t.rfind(debut, 0) == 0; }
inline bool Contient(const std::string& t, const std::string& extrait) {
    return t.find(extrait) != std::string::npos;
}

// The drawing pipeline's bench (type 700 at Paris, Dg -28, Z 90, unit 30 mm,
// 21 June 2026 at 10 h, the clock of 12 December 2026, the point file's
// flush plugged in) with the whole dial geometry and family 2's generator.
struct Banc : banc_dessin::Banc {
    Banc() {
        EnregistrerGeometrieCadran(e);
        EnregistrerGenerateurFamille(e, 2, Graphismes_Fami2);
    }

    // The type, the latitude and the plane, with the plane's angles and the
    // type's table of indications.
    void Cadran(int type, double phi, double dg, double z) {
        e.cadran.Typca = type;
        e.cadran.Fami = e.cadran.Catalogue_Cadrans.Famille(type);
        e.lieu.Phi = phi;
        e.plan.Dg = dg;
        e.plan.Z = z;
        Coordonnées_CHE(e);
        Tableau(e);
    }

    // One indication run by the driver into the point file.
    void Dessiner(int indication) {
        e.cadran.Numéro_Indication = indication;
        Graphismes_Répartition(e);
    }
    // The same straight into the shared generator (for the families whose
    // fronts are not here): the records it leaves in the buffers.
    std::vector<PointXY> Partage(int indication) {
        e.cadran.Numéro_Indication = indication;
        e.cadran.Fami = e.cadran.Catalogue_Cadrans.Famille(e.cadran.Typca);
        e.graphismes.BufXY1.Vider();
        e.graphismes.BufXY2.Vider();
        e.graphismes.BufXY3.Vider();
        CommencerPassage(e);
        Graphismes_Fami2_3_5_6_7(e);
        return RecordsDesTampons();
    }
    // The records in the point writer's buffers, in the order of the file.
    std::vector<PointXY> RecordsDesTampons() const {
        const EtatGraphismes& g = e.graphismes;
        return Records(g.BufXY3.texte + g.BufXY2.texte + g.BufXY1.texte);
    }

    // The hour numeral's anchor of hour h in layer `couche`.
    struct Ancre {
        double x = 0, y = 0, drapeau = 0;
    };
    Ancre AncreHeure(int h, int couche) const {
        const auto& t = e.dessin.Tables_Etiquettes.TabChiffresHoraires;
        return {t.Lire(h, 0, 0, couche), t.Lire(h, 1, 0, couche), t.Lire(h, 0, 1, couche)};
    }
    // The number of hour numerals flagged, over the whole table.
    int AncresPosees() const {
        int n = 0;
        for (int h = 0; h < 26; ++h)
            for (int c = 0; c < 6; ++c) n += AncreHeure(h, c).drapeau == 1;
        return n;
    }

    std::vector<PointXY> RecordsDuFichier() const { return Records(Contenu()); }
    // The records of the last run of `indication` in the file, from its
    // opening record (included) on.
    std::vector<PointXY> RecordsDe(int indication) const {
        const std::vector<PointXY> r = RecordsDuFichier();
        const std::string ouverture = CommentaireSur(e.cadran.Catalogue_Indications.Libelle(indication));
        for (std::size_t i = r.size(); i-- > 0;)
            if (r[i].Commentaire == ouverture && r[i].Pointilles == 5) return {r.begin() + i, r.end()};
        return {};
    }
    // Its lines, the opening record left out.
    std::vector<Ligne> LignesDe(int indication) const {
        std::vector<PointXY> r = RecordsDe(indication);
        if (!r.empty()) r.erase(r.begin());
        return Lignes(r);
    }
};

// The point file `contenu` against the reference file `nom` of the tests'
// folder fichiers_reference/, byte for byte. When they differ, the text
// obtained is left in `dossier` (by default beside the test programs) as
// <nom>.obtenu.txt and the first line that differs is shown.
inline void ComparerAuFichierDeReference(const std::string& contenu, const std::string& nom,
                                         const fs::path& dossier = fs::current_path()) {
    const fs::path reference = fs::path(UMBRAFEX_SOURCES) / "tests/graphics/families/fichiers_reference" / nom;
    const std::string attendu = LireTout(reference);
    if (contenu == attendu) return;
    const fs::path obtenu = dossier / (nom + ".obtenu.txt");
    EcrireTout(obtenu, contenu);
    std::size_t ligne = 1, i = 0;
    while (i < contenu.size() && i < attendu.size() && contenu[i] == attendu[i]) ligne += contenu[i++] == '\n';
    ADD_FAILURE() << nom << " differs from line " << ligne << " (" << contenu.size() << " bytes for "
                  << attendu.size() << "); obtained: " << obtenu;
}

// The records that draw (not pen up).
inline std::size_t Traces(const Ligne& l) {
    std::size_t n = 0;
    for (const PointXY& p : l) n += p.Pointilles != 5;
    return n;
}
// No record of the text holds a value that is not a finite number: not in
// its coordinates, nor in its comment (where the number texts write them
// " NaN" and " 1.#INF").
inline bool SansNonNombre(const std::string& texte) {
    for (const char* mauvais : {"NaN", "#INF"})
        if (texte.find(mauvais) != std::string::npos) return false;
    for (const PointXY& p : Records(texte))
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

}  // namespace banc_style
