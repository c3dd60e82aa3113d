// The point files of the default dial (type 700 at Paris, wall declining 28
// degrees east, straight style of 20 mm, clock of 12 December 2026) through
// the driver, header included, against their reference files: the true-time
// hour lines (indication 3030), the Italian hours (5260) and the
// figure-eight of noon UT (5400). The reference files were read against the
// rules of the graphisms; the vector checks of the geometry are elsewhere.
#include <gtest/gtest.h>

#include "banc_style_ponctuel.h"

using namespace banc_style;
using banc_style::ComparerAuFichierDeReference;

namespace {

void CadranParDefaut(Banc& b) {
    b.e.dimensions.Unite = 20;
    b.e.dimensions.Unite_Defaut = 20;
}

}  // namespace

TEST(FichiersReference, HeuresVraiesDuCadranParDefaut) {
    Banc b;
    CadranParDefaut(b);
    b.Dessiner(3030);
    ComparerAuFichierDeReference(b.Contenu(), "cadran_defaut_3030.txt");
}

TEST(FichiersReference, HeuresItaliques) {
    Banc b;
    CadranParDefaut(b);
    b.t.dialogues.SaisieContenant(" A quelle déclinaisons voulez vous limiter ces lignes", "");
    b.Dessiner(3110);
    ComparerAuFichierDeReference(b.Contenu(), "cadran_defaut_5260_italiques.txt");
}

TEST(FichiersReference, HuitDeMidi) {
    Banc b;
    CadranParDefaut(b);
    b.t.dialogues.SaisieContenant(" HUIT pour une seule heure", "12")
        .SaisieContenant("Secondes en plus", "")
        .SaisieContenant(" HUIT pour les deux semestres", "");
    b.Dessiner(3250);
    ComparerAuFichierDeReference(b.Contenu(), "cadran_defaut_5400_midi.txt");
}
