#pragma once
// What the tests of the construction drawing of the inclined declining dial
// share: the records of its last run in the point file, the letters it
// anchored, and the texts of its questions.
#include <cstddef>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"

namespace banc_epure {

inline const std::string TitreEpure =
    "Epure de cadran plan incliné et déclinant à style polaire (Style éventuellement ponctuel)";
inline const std::string QuestionHeure = " Heure vraie décimalisée, intervalle 0/24, 12 à midi ? ";
inline const std::string QuestionEffacer = " Voulons-nous vraiment effacer le fichier ? ";
inline const std::string QuestionStylePolaire = "Diamètre, en millimètres, du style polaire ? ";
inline const std::string QuestionDisque = "Diamètre, en millimètres, du disque oeilleton ? ";

// The records of the last construction run in the file, from its title on.
inline std::vector<PointXY> RecordsEpure(const std::vector<PointXY>& r) {
    for (std::size_t i = r.size(); i-- > 0;)
        if (r[i].Pointilles == 5 && r[i].Commentaire == TitreEpure)
            return {r.begin() + static_cast<std::ptrdiff_t>(i), r.end()};
    return {};
}
inline std::vector<PointXY> RecordsEpure(const banc_style::Banc& b) { return RecordsEpure(b.RecordsDuFichier()); }
// The step `n` run straight into the family's generator, past the driver
// that derives the plane's angles again: for angles set by hand that no
// plane gives (a Psi of exactly 0).
inline std::vector<PointXY> RecordsEpureDirects(banc_style::Banc& b, int n) {
    b.e.cadran.Numéro_Indication = n;
    b.e.graphismes.BufXY1.Vider();
    b.e.graphismes.BufXY2.Vider();
    b.e.graphismes.BufXY3.Vider();
    CommencerPassage(b.e);
    Graphismes_Fami2(b.e);
    return RecordsEpure(b.RecordsDesTampons());
}

// The letters whose anchor is flagged, in character order.
inline std::string LettresPosees(const Etat& e) {
    std::string l;
    for (int c = 0; c <= 130; ++c)
        if (e.dessin.Tables_Etiquettes.TabLettresPoints.Lire(c, 0, 0, 1) == 1) l += static_cast<char>(c);
    return l;
}

// A letter's anchor (x, y downwards).
struct Ancre {
    double x = 0, y = 0;
};
inline Ancre AncreLettre(const Etat& e, char c) {
    const auto& t = e.dessin.Tables_Etiquettes.TabLettresPoints;
    return {t.Lire(static_cast<int>(c), 0, 0, 0), t.Lire(static_cast<int>(c), 0, 1, 0)};
}

}  // namespace banc_epure
