// The orientation test: for each constraint text of the catalogue, the
// messages shown (in order, with their titles), the plane it leaves and
// whether it refuses the dial.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/nombres.h"
#include "saisie_essai.h"

using namespace saisie_essai;

namespace {

// A line break framed by blanks, spliced into the expected prompts wherever the shown texts break
// lines.
const std::string CrLfT = " \r\n ";

// One expected box: its prompt is scripted before the call, and its title is compared with the
// journal afterwards.
struct Boite {
    std::string prompt, titre;
};

// The tail shared by both polar refusals, so Polaire and CoupePolaire differ only in their first
// sentence and in the option they advise.
const std::string PolaireFin =
    CrLfT + " Déterminer par le menu et l'onglet \"inclinaison\" sa déclinaison en fonction de son inclinaison " +
    CrLfT + " ou bien, par l'onglet \"déclinaison\" son inclinaison en fonction de sa déclinaison" + CrLfT;
const Boite Polaire{"Le cadran  doit obligatoirement être exactement polaire, et il ne l'est pas." + PolaireFin +
                        " Option conseillée :  01 - Polaire  : Inclinaison  calculée d'après l'angle horaire pointé.",
                    "           Test position polaire "};
const Boite CoupePolaire{
    "La coupe  droite  du cylindre  doit obligatoirement être exactement polaire, et elle  ne l'est pas." + PolaireFin +
        " Option conseillée : Polaire /  Polaire : Inclinaison  calculée d'après l'angle horaire pointé.",
    "           Test position polaire "};
const Boite Horizontal{" Horizontal,  L'inclinaison va être modifiée ", "Position"};
const Boite Equatorial{"Equatorial, face vers pôle céleste." + CrLfT + "Pour l'autre face, inverser  les x.",
                       "Position"};
const Boite ProcheVertical{" Obligatoirement proche vertical", "Position"};
const Boite TropEloignee{" Inclinaison  trop éloignée de 90° ", "Cas impossible"};
const Boite NonPolaire{" Obligatoirement non polaire", "Position"};
const Boite Multilatitudes380{
    " " + CrLfT + "  Multilatitudes, latitudes de de  5° en 5 °,  NORD,  fixées automaiquement" + CrLfT +
        " Si l'option allégée est choisie, latitudes de 30° N à 60° N " + CrLfT +
        "Ligne de 45° N en rouge, latitude la plus grande en magenta." + CrLfT +
        "Angle style / cadran à régler selon la latitute. " + CrLfT +
        " Si le cadran est déclinant, la sous stylaire est déplacée aussi, donc le cas est à rejeter",
    "Multilatitudes à style polaire règlable "};
const Boite Multilatitudes980{
    " " + CrLfT + "  Multilatitudes,latitudes de   5° en 5 °, de 20° N  à 70° N,  fixées automaiquement" + CrLfT +
        "Ligne de 45° N en rouge,",
    " Multilatitudes analemmatique"};

// One row: the dial type, latitude Phi, the plane given (Dg, Z), the boxes expected in order, the
// plane expected afterwards, and the expected Cas_Impossible (0 accepted, -1 refused).
struct Cas {
    const char* quoi;
    int type;
    double Phi, Dg, Z;
    std::vector<Boite> boites;
    // When these differ from Dg and Z, the plane was forced: "900 incliné" goes from 10, 30 to 0,
    // 0.
    double DgApres, ZApres;
    int impossible;
};

// With Dg 0 the angle between plane and polar axis is Phi - Z.
const std::vector<Cas>& Table() {
    // Rows come in pairs around each tolerance. "500 Psi 0.04" has Z 48.79, so Psi is 48.83 -
    // 48.79 = 0.04 and it is accepted; Z 48.77 gives 0.06 and is refused. For 250, Psi 5 passes
    // and 2.9 is refused. For 710, Z 100 passes while 100.01 and 79.99 are refused. Equatorial at
    // Phi -33.9 gives Z 56.1 = 90 - 33.9, and 1900 gives 123.9 = 90 + 33.9.
    static const std::vector<Cas> t = {
        {"700 incliné et déclinant", 700, 48.83, -28, 70, {}, -28, 70, 0},
        {"900 horizontal", 900, 48.83, -28, 0, {}, 0, 0, 0},
        {"900 incliné", 900, 48.83, 10, 30, {Horizontal}, 0, 0, 0},
        {"900 au sud", 900, -33, 10, 0, {}, 180, 0, 0},
        {"900 à l'équateur", 900, 0, 10, 0, {}, 0, 0, 0},
        {"200 au sud", 200, -33.9, 40, 20, {Equatorial}, 0, 56.1, 0},
        {"200 à l'équateur", 200, 0, 40, 20, {Equatorial}, 180, 90, 0},
        {"1900 au sud",
         1900,
         -33.9,
         0,
         90,
         {{" Coupe droite équatoriale, face ver ciel." + CrLfT + "Position modifiée.", "Position"}},
         180,
         123.9,
         0},
        {"1900 déjà équatorial", 1900, 48.83, 180, 90 - 48.83, {}, 180, 90 - 48.83, 0},
        {"710 à 100", 710, 48.83, 0, 100, {ProcheVertical}, 0, 100, 0},
        {"710 à 100.01", 710, 48.83, 0, 100.01, {ProcheVertical, TropEloignee}, 0, 100.01, -1},
        {"710 à 79.99", 710, 48.83, 0, 79.99, {ProcheVertical, TropEloignee}, 0, 79.99, -1},
        {"250 Psi 5", 250, 48.83, 0, 43.83, {NonPolaire}, 0, 43.83, 0},
        {"250 Psi 2.9", 250, 48.83, 0, 45.93, {NonPolaire}, 0, 45.93, -1},
        {"250 Psi 41", 250, 48.83, 0, 90, {}, 0, 90, 0},
        {"500 Psi 0.04", 500, 48.83, 0, 48.79, {}, 0, 48.79, 0},
        {"500 Psi 0.06", 500, 48.83, 0, 48.77, {Polaire}, 0, 48.77, -1},
        {"970 non polaire", 970, 48.83, 0, 0, {Polaire}, 0, 0, -1},
        {"1940 non polaire", 1940, 48.83, 0, 0, {CoupePolaire}, 0, 0, -1},
        {"1970 puits", 1970, -20, 30, 60, {{" Coupe droite horizontale", "Position"}}, 180, 0, 0},
        {"2040 vertical", 2040, 48.83, 30, 60, {{"Vertical uniquement ", "Position"}}, 30, 90, 0},
        {"1700 plein midi au sud", 1700, -33, 30, 60, {{"Plein midi, vertical", "Position"}}, 180, 90, 0},
        {"1000 azimut", 1000, 48.83, 30, 60, {{" Déclinaison gnomonique  = azimut du Soleil", "Position"}}, 30, 60, 0},
        {"820 polaire", 820, 48.83, 30, 60, {{"Obligatoirement  polaire, de déclinaisons quelconques", ""}}, 30, 60, 0},
        {"270 prisme",
         270,
         48.83,
         30,
         60,
         {{" Prisme vertical à 6 faces - coupe droite horizontale" + CrLfT +
               "  Les inclinaisons et déclinaisons gnomoniques sont fixées automaiquement" + CrLfT +
               " Le cadran se dessine en deux fois NORD et SUD",
           " 7 positions"}},
         30,
         60,
         0},
        {"980 incliné", 980, 48.83, 10, 30, {Horizontal, Multilatitudes980}, 0, 0, 0},
        {"380 Psi 5", 380, 48.83, 0, 43.83, {NonPolaire, Multilatitudes380}, 0, 43.83, 0},
        {"1300 sans contrainte testée", 1300, 48.83, 30, 60, {}, 30, 60, 0},
    };
    return t;
}

}  // namespace

// Each row runs in a fresh state, and SCOPED_TRACE labels any failure with the row's name.
TEST(TestPositionCadran, MessagesPlanEtRefusParContrainte) {
    for (const Cas& c : Table()) {
        SCOPED_TRACE(c.quoi);
        Saisie s(c.type, c.Phi, c.Dg, c.Z);
        // Preset to -1 so that a row expecting 0 proves the code cleared it, while a row expecting
        // -1 proves it was left or set.
        s.e.dimensions.Cas_Impossible = -1;  // cleared by the test
        // One scripted answer per expected box, in order; an accepted plane that still shows a box
        // needs its answer scripted too.
        for (const Boite& b : c.boites) s.d.Message(b.prompt);
        Test_Position_Cadran(s.e);
        // ASSERT keeps the indexed Boite(i) calls below in range; a failure here ends the whole
        // test rather than just the row.
        ASSERT_EQ(s.t.dialogues.Journal().size(), c.boites.size());
        for (std::size_t i = 0; i < c.boites.size(); ++i) EXPECT_EQ(s.Boite(i).titre, c.boites[i].titre) << i;
        // A tight tolerance, because the forced values in the table are exact.
        EXPECT_NEAR(s.e.plan.Dg, c.DgApres, 1e-9);
        EXPECT_NEAR(s.e.plan.Z, c.ZApres, 1e-9);
        EXPECT_EQ(s.e.dimensions.Cas_Impossible, c.impossible);
    }
}

TEST(TestPositionCadran, IconesReponseEtPsiDuPlanDonne) {
    // The polar refusal: information icon, its answer kept as text.
    Saisie s(500, 48.83, 0, 48.77);
    s.d.Message(Polaire.prompt);
    Test_Position_Cadran(s.e);
    // The polar refusal box shows only OK with an information icon; the flags are combined with |.
    EXPECT_EQ(s.Boite(0).boutons, Boutons::OK | Boutons::Information);
    // The answer to the refusal box is kept as text in the settings.
    EXPECT_EQ(s.e.reglages.ReponseTexte, "1");
    // Psi is that of the plane as given, against the vector computation.
    EXPECT_NEAR(s.e.plan.Psi, AnglePlanAxe(48.83, 0, 48.77), 1e-9);

    // Z 79.99 lies outside the band, so two boxes are shown; the second, the refusal, carries the
    // critical icon.
    Saisie h(710, 48.83, 0, 79.99);
    h.d.Message(ProcheVertical.prompt).Message(TropEloignee.prompt);
    Test_Position_Cadran(h.e);
    EXPECT_EQ(h.Boite(1).boutons, Boutons::OK | Boutons::Critique);

    // A forced plane keeps the Psi of the plane given: the caller recomputes.
    Saisie f(900, 48.83, 10, 30);
    f.d.Message(Horizontal.prompt);
    Test_Position_Cadran(f.e);
    // Psi is still that of the plane given (10, 30), not of the forced 0, 0.
    EXPECT_NEAR(f.e.plan.Psi, AnglePlanAxe(48.83, 10, 30), 1e-9);
}

TEST(TestPositionCadran, EquatorialEcritLesChampsDeLaPage5) {
    Saisie s(200, -33.9, 40, 20);
    s.d.Message(Equatorial.prompt);
    Test_Position_Cadran(s.e);
    // OrientationPage5 is called exactly once, with Dg and Z formatted as " value °".
    ASSERT_EQ(s.orientationsPage5.size(), 1u);
    EXPECT_EQ(s.orientationsPage5[0].first, " 0 °");
    // 56.1 is 90 minus the magnitude of the latitude, -33.9.
    EXPECT_EQ(s.orientationsPage5[0].second, " 56.1 °");
    // The plane it gives faces the celestial pole: its normal is the polar axis.
    EXPECT_NEAR(std::fabs(AnglePlanAxe(-33.9, s.e.plan.Dg, s.e.plan.Z)), 90, 1e-9);
    // Without the page (no link), nothing is written and nothing fails.
    Saisie n(200, 48.83, 40, 20);
    // With the page link cleared, the equatorial plane must still be computed without calling it.
    n.e.dimensions.liens.OrientationPage5 = nullptr;
    n.d.Message(Equatorial.prompt);
    Test_Position_Cadran(n.e);
    // The check uses latitude 48.83, the one this state was built with, not the -33.9 of the first
    // case.
    EXPECT_NEAR(std::fabs(AnglePlanAxe(48.83, n.e.plan.Dg, n.e.plan.Z)), 90, 1e-9);
}

// Every constraint text of the catalogue is one the test knows: a text off by
// a blank would pass every plane unchecked.
TEST(TestPositionCadran, TextesDuCatalogueConnus) {
    // Every text the catalogue may hold, including blank and empty ones; any other text, even one
    // off by a blank, fails the check.
    const std::set<std::string> connus = {
        "Polaire, toutes déclinaisons.", "Coupe droite polaire.", "Coupe droite horizontale", "Horizontal",
        "Equatorial.", "Coupe droite équatoriale", "Vertical", "Proche vertical", "Plein midi, vertical",
        "Obligatoirement non polaire", "Déclinaison = azimut du Soleil", "Obligatoirement polaire",
        "Multifaces - prisme hexagonal",
        // Texts that ask nothing of the test.
        "Incliné et déclinant", "Obligatoirement horizontal", "Polaire, plein midi.",
        "Déclinaison gnomonique = azimut du Soleil ", "Déclinaison gnomonique : azimut du Soleil ", " ", "  ", ""};
    // Built only to obtain a filled catalogue; the type and plane passed here play no part in this
    // test.
    Saisie s(700, 48.83, 0, 90);
    int types = 0;
    // Walks every type number from Premier to Dernier, skipping those that Catalogue(t) reports as
    // absent.
    for (int t = CatalogueCadrans::Premier; t <= CatalogueCadrans::Dernier; ++t) {
        if (!s.e.cadran.Catalogue_Cadrans.Catalogue(t)) continue;
        ++types;
        // The type number and its text in brackets are printed, so stray blanks show in the
        // failure message.
        EXPECT_TRUE(connus.count(s.e.cadran.Catalogue_Cadrans.Position(t)))
            << t << " [" << s.e.cadran.Catalogue_Cadrans.Position(t) << "]";
    }
    // Keeps the loop from passing vacuously on an empty or barely filled catalogue.
    EXPECT_GT(types, 80);
}
