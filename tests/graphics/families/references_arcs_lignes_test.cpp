// The point files of the default dial (type 700 at Paris, wall declining 28
// degrees east, straight style of 20 mm, clock of 12 December 2026) for the
// arcs and lines of the point-style dials, header included, against their
// reference files: the zodiac arcs, the almucantars, the fajr prayer line
// with its trace, the Regiomontanus house lines, the arc of a chosen day;
// and the cycloid section of type 580 turned by 30 degrees. The geometry is
// checked against the vector model elsewhere.
#include <gtest/gtest.h>

#include "banc_style_ponctuel.h"
#include "core/plan_cadran.h"
#include "core/textes.h"

using namespace banc_style;
using banc_style::ComparerAuFichierDeReference;

namespace {

void CadranParDefaut(Banc& b) {
    b.e.dimensions.Unite = 20;
    b.e.dimensions.Unite_Defaut = 20;
}

}  // namespace

TEST(ReferencesArcsLignes, ArcsDuZodiaque) {
    Banc b;
    CadranParDefaut(b);
    b.t.dialogues.MessageContenant("tiers de saisons", Reponse::Oui);
    b.Dessiner(3490);
    ComparerAuFichierDeReference(b.Contenu(), "cadran_defaut_5740_tiers.txt");
}

TEST(ReferencesArcsLignes, Almucantars) {
    Banc b;
    CadranParDefaut(b);
    b.t.dialogues.SaisieContenant("Toutes les lignes de hauteur", "Toutes");
    b.Dessiner(3600);
    ComparerAuFichierDeReference(b.Contenu(), "cadran_defaut_5960_toutes.txt");
}

TEST(ReferencesArcsLignes, PriereFajrEtSaTrace) {
    Banc b;
    CadranParDefaut(b);
    b.Dessiner(3900);
    ComparerAuFichierDeReference(b.Contenu(), "cadran_defaut_6160_fajr.txt");
    ComparerAuFichierDeReference(b.e.rapport.TexteRapport, "cadran_defaut_6160_fajr_rapport.txt");
}

TEST(ReferencesArcsLignes, MaisonsRegiomontanus) {
    Banc b;
    CadranParDefaut(b);
    b.Dessiner(3970);
    ComparerAuFichierDeReference(b.Contenu(), "cadran_defaut_6180_regiomontanus.txt");
}

TEST(ReferencesArcsLignes, ArcDuSolstice) {
    Banc b;
    CadranParDefaut(b);
    b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{" 10", " 21", " 6", " 2026"}; };
    b.t.dialogues.MessageContenant(" Les déclinaisons sont calculées")
        .Saisie(" Jour dans le mois ? ", "21")
        .Saisie(" Mois ?  ", "6")
        .Saisie(CrLf + "  An : ", "2026")
        .MessageContenant(" date :");
    b.Dessiner(3570);
    ComparerAuFichierDeReference(b.Contenu(), "cadran_defaut_5920_solstice.txt");
}

TEST(ReferencesArcsLignes, SectionCycloideTournee) {
    Banc b;
    // The polar plane facing west: Sprim 41.17.
    b.Cadran(580, 48.83, 90, 90);
    CadranParDefaut(b);
    b.Dessiner(4020);
    ComparerAuFichierDeReference(b.Contenu(), "cycloide_580_6230_ouest.txt");
}
