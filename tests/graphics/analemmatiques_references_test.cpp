// Golden point files of the analemmatic dials: for a fixed set-up, instant
// and clock, the whole text that a sequence of indications writes into the
// point file (header, records, separators) compared with the reference kept
// in tests/graphics/references. The references were checked, when first
// written, against the counts that the other tests of the family assert
// (marks, ticks, circles, curves) and by their pictures.
#include <gtest/gtest.h>

#include <string>

#include "banc_fami4.h"
#include "core/textes.h"
#include "graphics/graphismes.h"

using namespace banc_fami4;

namespace {

const std::string QuestionCercle = "Voulez-vous le cercle d'azimut, décoratif ? ";
const std::string QuestionForme = "Voulez-vous un analematique normal, heures par des points  ? ";

}  // namespace

// Type 900 at Paris: hour marks, Lambert circles, zodiac scale, ovoid scale
// with its decorative circle, azimuth construction, mean-noon figure-eight
// and the mark of one date.
TEST(ReferencesAnalemmatiques, Ordinaire) {
    Banc b(900, 48.83, 50);
    b.e.cadran.lignes.Allege = -1;
    for (int indication : {3030, 3230, 3360, 3700, 3440}) b.Dessiner(indication);
    b.t.dialogues.Message(QuestionCercle, Reponse::Oui);
    b.Dessiner(3380);
    auto& d = b.t.dialogues;
    d.Saisie(" Heure UT ? ", "11");
    d.Saisie(" Jour dans le mois ? ", "16");
    d.Saisie(" Mois ? ( pour un seul donner son N° ) ", "6");
    d.SaisieContenant("  Préférer la prochaine année bissextile + 2  : ", "1939");
    d.SaisieContenant(" Du Jour : ", "");
    d.MessageContenant(" Date double : ");
    b.Dessiner(3370);
    ComparerAuFichierDeReference("analemmatique_900.txt", b.fichier);
}

// Types 910 and 920 at Paris: the line form of the hour points, the date
// scale, the sign date lines, the style laid down, the equinoctial circle.
TEST(ReferencesAnalemmatiques, EnCercles) {
    Banc b(910, 48.83, 50);
    b.t.dialogues.Message(QuestionForme, Reponse::Non);
    for (int indication : {3030, 3360, 3340, 4340}) b.Dessiner(indication);
    b.Type(920);
    b.Dessiner(4350);
    ComparerAuFichierDeReference("analemmatique_910_920.txt", b.fichier);
}

// Types 930 and 950 south of the equator: the curve of one hour, the sign
// date lines and one date's ellipse from page 7.
TEST(ReferencesAnalemmatiques, EllipsesDatees) {
    Banc b(930, -35, 50);
    b.e.cadran.lignes.Allege = -1;
    b.t.dialogues.Saisie(QuestionHeuresCourbes, "10");
    b.Dessiner(3290);
    b.Dessiner(3340);
    b.Type(950);
    b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"9", "1", "3", "2026"}; };
    b.t.dialogues.SaisieContenant(" Du Jour : ", "-7.5");
    b.t.dialogues.MessageContenant(" Date double : ");
    b.Dessiner(3350);
    ComparerAuFichierDeReference("analemmatique_930_950.txt", b.fichier);
}

// Type 970 on a polar plane declining 30 degrees, and type 980.
TEST(ReferencesAnalemmatiques, PolaireEtMultilatitudes) {
    Banc b(970, 48.83, 50);
    b.e.plan.Dg = 30;
    b.e.plan.Z = 52.86158;
    Coordonnées_CHE(b.e);
    b.e.cadran.lignes.Allege = -1;
    for (int indication : {3030, 3360, 3380}) b.Dessiner(indication);
    b.t.dialogues.MessageContenant("Les quarts d'astroïde");
    b.Dessiner(4000);
    b.Type(980);
    b.Lieu(45);
    b.Dessiner(3030);
    ComparerAuFichierDeReference("analemmatique_970_980.txt", b.fichier);
}
