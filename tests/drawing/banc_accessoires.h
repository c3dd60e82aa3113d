#pragma once
// A bench for the accessory drawings and the study of hour angles: the
// drawing bench (type 700 at Paris, unit 30 mm, a fixed clock, a printer of
// A4 paper) with the driver's two roads plugged in and the dial geometry
// registered; one indication run through the driver; the point file read
// back record by record; and the expected point files kept beside the tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "banc_dessin.h"
#include "dial/calculs_xy.h"
#include "graphics/accessoires.h"
#include "graphics/etude_angles_horaires.h"
#include "graphics/point_xy.h"

namespace banc_accessoires {

using namespace banc_dessin;

// The records of a point file's text, as its readers read them.
inline std::vector<PointXY> PointsDe(const std::string& texte) {
    std::vector<PointXY> points;
    std::istringstream f(texte);
    for (std::string ligne; std::getline(f, ligne);) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (auto p = LirePointXY(ligne)) points.push_back(*p);
    }
    return points;
}

// Dialogues that take two seconds of the fixed clock for every box, to
// see the time spent in the questions counted.
class DialoguesLents final : public Dialogues {
public:
    DialoguesLents(Dialogues& d, HorlogeFixe& h) : d_(d), h_(h) {}
    int MsgBox(const std::string& p, int b, const std::string& t) override {
        h_.secondes += 2;
        return d_.MsgBox(p, b, t);
    }
    std::string InputBox(const std::string& p, const std::string& t, const std::string& d) override {
        h_.secondes += 2;
        return d_.InputBox(p, t, d);
    }

private:
    Dialogues& d_;
    HorlogeFixe& h_;
};

struct BancAccessoires : Banc {
    BancAccessoires() {
        EnregistrerGeometrieCadran(e);
        EnregistrerRoute(e, Route::Accessoires, Graphisme_Quadrillage);
        EnregistrerRoute(e, Route::EtudeAnglesHoraires, Etudes_Angles_Horaires);
    }
    // Runs the indication through the driver.
    void Lancer(int indication) {
        e.cadran.Numéro_Indication = indication;
        Graphismes_Répartition(e);
    }
    std::vector<PointXY> Points() const { return PointsDe(Contenu()); }
    std::string Libelle(int indication) const { return e.cadran.Catalogue_Indications.Libelle(indication); }
    // The star (4820) or the Moon (4830) over an earlier drawing, the erase
    // answered Yes and `reponse` typed to the case's question.
    // A refused answer is followed by the refusal and by `ensuite`, typed
    // in the box asked again.
    void DessinSeul(int indication, const std::string& reponse, const std::string* ensuite = nullptr) {
        EcrireTout(Fichier(), AncienDessin);
        const bool etoile = indication == 4820;
        const std::string& question = etoile ? QuestionBranches : QuestionAgeLune;
        t.dialogues.Message(etoile ? QuestionEffacementEtoile : QuestionEffacementLune, Reponse::Oui)
            .Saisie(question, reponse);
        if (ensuite) t.dialogues.MessageContenant("« " + reponse + " »").Saisie(question, *ensuite);
        Lancer(indication);
    }
    inline static const std::string AncienDessin = "\r\n un ancien dessin,\t-0,\t 0,\t 5,\t 1,\tgardé\r\n";
};

// True when no coordinate of the records is beyond the file's range (nor NaN).
inline bool CoordonneesFinies(const std::vector<PointXY>& points) {
    for (const PointXY& p : points)
        if (!(std::fabs(p.x) <= 100000 && std::fabs(p.y) <= 100000)) return false;
    return true;
}

// The point file compared, byte for byte, with its expected copy in
// tests/drawing/attendus. With UMBRAFEX_REECRIRE_ATTENDUS set in the
// environment the copy is written instead and the test fails, so that a
// rewritten copy is always looked at before it is kept.
inline void ComparerAuFichierAttendu(const std::string& contenu, const std::string& nom) {
    const std::filesystem::path attendu =
        std::filesystem::path(UMBRAFEX_SOURCES) / "tests" / "drawing" / "attendus" / nom;
    if (std::getenv("UMBRAFEX_REECRIRE_ATTENDUS")) {
        EcrireTout(attendu, contenu);
        ADD_FAILURE() << "fichier attendu réécrit : " << attendu;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(attendu)) << attendu;
    EXPECT_EQ(contenu, LireTout(attendu)) << "différent de " << attendu;
}

}  // namespace banc_accessoires
