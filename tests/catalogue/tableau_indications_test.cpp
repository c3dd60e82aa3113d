/*
 * Tests Tableau, which fills a dial state's indications table with indication-to-graphism pairs
 * chosen by the dial type Typca and by the plane's angles. Expected offers are built as maps,
 * starting either from the seven accessory entries or from the common set that Graphismes_Communs
 * writes. Avec then overrides or adds pairs. Each expected map is compared with a snapshot of
 * every non-zero entry. Prendre sets the type and the plane before it runs Tableau.
 * PrendreSelonPsi first picks the latitude that gives a wanted style angle Psi. Types without a
 * row expect one ANOMALIE message, either scripted or counted by a dialogue plugged in through
 * Brancher.
 */
#include "catalogue/tableau_indications.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/graphismes_noms.h"
#include "catalogue/indications.h"
#include "catalogue/indications_tables.h"
#include "core/plan_cadran.h"
#include "support/plateforme_scriptee.h"

namespace {

using Offre = std::map<int, int>;  // indication -> graphism

// Prompt of the anomaly box. Tests script it as the expected message, and the sweep compares the
// counted dialogue's last prompt with it, so it must match Tableau's text exactly, trailing space
// included.
const char* const Anomalie = "Type de cadran ne figurant pas dans le tableau. ";

// Every non-zero entry of the whole table, 0..4980.
Offre OffreActuelle(const Etat& e) {
    // A zero graphism is treated as "not offered" and left out of the map, so comparing two maps
    // checks both the offered pairs and that nothing else was written.
    Offre o;
    const TablesIndications& c = e.cadran.Catalogue_Indications;
    for (int n = TablesIndications::Premier; n <= TablesIndications::Dernier; ++n) {
        if (c.Graphisme(n) != 0) o[n] = c.Graphisme(n);
    }
    return o;
}

// operator[] assigns, so when an indication is given again the last graphism wins; Avec relies on
// this to override a base entry.
void Ajouter(Offre& o, std::initializer_list<int> indications, int graphisme) {
    for (int n : indications) o[n] = graphisme;
}

Offre Accessoires() {
    // Each accessory graphism is its indication plus 1980 (4790 gives 6770). These seven pairs are
    // expected after every run in these tests, even for type numbers with no row.
    return {{4790, 6770}, {4800, 6780}, {4810, 6790}, {4820, 6800}, {4830, 6810}, {4840, 6820}, {4850, 6830}};
}

Offre Communs() {
    // The 31 pairs expected from Graphismes_Communs. Several indications share one graphism, e.g.
    // 3030 and 3070 both get 5120.
    Offre o;
    Ajouter(o, {3030, 3070}, 5120);
    Ajouter(o, {3100, 3110, 3160, 3180}, 5260);
    Ajouter(o, {3190}, 5270);
    Ajouter(o, {3300}, 5380);
    Ajouter(o, {3250, 3290}, 5400);
    Ajouter(o, {3260, 3280}, 5420);
    Ajouter(o, {3270}, 5440);
    Ajouter(o, {3490}, 5740);
    Ajouter(o, {3500}, 5760);
    Ajouter(o, {3510}, 5780);
    Ajouter(o, {3520}, 5800);
    Ajouter(o, {3530}, 5820);
    Ajouter(o, {3550}, 5860);
    Ajouter(o, {3560}, 5900);
    Ajouter(o, {3570}, 5920);
    Ajouter(o, {3600}, 5960);
    Ajouter(o, {3710}, 6100);
    Ajouter(o, {3900, 3910, 3920, 3930, 3940, 3950}, 6160);
    Ajouter(o, {3960, 3970}, 6180);
    return o;
}

// base is taken by value, so the caller's map is untouched. Pairs are applied in order, so
// Avec(Communs(), {{{3030}, 5040}}) replaces 5120 with 5040 for 3030.
Offre Avec(Offre base, std::initializer_list<std::pair<std::initializer_list<int>, int>> paires) {
    for (const auto& p : paires) Ajouter(base, p.first, p.second);
    return base;
}

// Runs Tableau for `type` on the plane (Z, Dg, Psi).
void Prendre(EtatDeTest& t, int type, double Z = 90, double Dg = 0) {
    // The latitude is not set here, so whatever a caller put in lieu.Phi (PrendreSelonPsi, the
    // sweep) is what this run sees.
    t.e.cadran.Typca = type;
    t.e.plan.Z = Z;
    t.e.plan.Dg = Dg;
    Tableau(t.e);
}

// The type on a plane of inclination Z whose polar style makes the angle
// Psi with it: the latitude and the declination (0 or 180) that give it, the
// table deriving Psi from the place and the plane (within the rounding of
// its sines).
void PrendreSelonPsi(EtatDeTest& t, int type, double Z, double Psi) {
    // sin Psi = sin(Phi - Z) facing the equator, sin(Phi + Z) facing the pole.
    const bool face = std::fabs(Z + Psi) <= 90;
    // Example: Z 90, Psi -20 gives |70| <= 90, so the plane faces the equator with Phi 70. Z 95,
    // Psi 10.5 gives 105.5 > 90, so it faces the pole with Phi = 10.5 - 95 = -84.5, and sin(Phi +
    // Z) = sin 10.5.
    t.e.lieu.Phi = face ? Z + Psi : Psi - Z;
    // A fatal failure here returns from this helper only, so Tableau is not run for an unreachable
    // latitude.
    ASSERT_LE(std::fabs(t.e.lieu.Phi), 90) << "Z " << Z << " Psi " << Psi;
    // Declination 0 turns the plane towards the equator, 180 towards the pole, matching the two
    // sine formulas.
    Prendre(t, type, Z, face ? 0 : 180);
    // A style in a polar plane is taken 1e-7 degree above it.
    EXPECT_NEAR(AnglesDerivesDuPlan(t.e).Psi, Psi == 0 ? 1e-7 : Psi, 1e-9) << "Z " << Z;
}

// A dialogue that answers OK to everything and counts the boxes, for the
// sweeps over every type number where most numbers have no row.
class DialoguesComptes final : public Dialogues {
public:
    // Reset by the caller before each run, so a non-zero value means that run raised a box.
    int messages = 0;
    // Keeps only the last prompt; the sweep asserts there was just one box, so this is that box's
    // text.
    std::string dernier;
    // Answers OK to every box, whatever its buttons, so no run waits on a reply.
    int MsgBox(const std::string& prompt, int, const std::string&) override {
        ++messages;
        dernier = prompt;
        return Reponse::OK;
    }
    // No run in these tests asks for input; an empty string is returned if one does.
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
};

TEST(GraphismesCommuns, TrenteEtUnePairesSansToucherAuReste) {
    EtatDeTest t;
    TablesIndications& c = t.e.cadran.Catalogue_Indications;
    // 3020 is not among the common pairs and 3030 is. Presetting both shows that the function
    // overwrites its own entries and leaves others as they were.
    c.FixerGraphisme(3020, 1234);
    c.FixerGraphisme(3030, 1);
    Graphismes_Communs(t.e);
    Offre attendu = Communs();
    // Guards the helper itself, so a typo in Communs() cannot pass unnoticed.
    EXPECT_EQ(attendu.size(), 31u);
    attendu[3020] = 1234;  // left as it was
    EXPECT_EQ(OffreActuelle(t.e), attendu);
}

TEST(Tableau, TypeZeroDevient250) {
    EtatDeTest t;
    // Type 0 is replaced by 250, and the table written is 250's row: the accessories, 3030 to 3070
    // at 5100, and 4340 at 6540.
    Prendre(t, 0);
    EXPECT_EQ(t.e.cadran.Typca, 250);
    EXPECT_EQ(OffreActuelle(t.e), Avec(Accessoires(), {{{3030, 3050, 3060, 3070}, 5100}, {{4340}, 6540}}));
}

TEST(Tableau, OffresDeTypesChoisis) {
    struct Cas {
        int type;
        Offre offre;
    };
    const Offre acc = Accessoires();
    // Communs() has no accessory keys, so this is simply the common set joined with the seven
    // accessory pairs.
    const Offre communs = Avec(Communs(), {{{4790}, 6770}, {{4800}, 6780}, {{4810}, 6790}, {{4820}, 6800},
                                           {{4830}, 6810}, {{4840}, 6820}, {{4850}, 6830}});
    // 1430 and 1431 differ only by 3730 at 6000. 1950, 1920 and 2100 offer exactly the common set.
    const std::vector<Cas> cas = {
        {200, Avec(acc, {{{3030}, 5040}})},
        {260, Avec(acc, {{{3030}, 5100}, {{3280}, 5430}, {{3740}, 5590}, {{4340}, 6540}})},
        {310, Avec(acc, {{{3030, 3070, 3250, 3290}, 5320}, {{3340}, 5620}, {{3350}, 5900}, {{4340}, 6540}})},
        {600, Avec(communs, {{{4040}, 6240}, {{4060}, 6580}})},
        {810, Avec(communs, {{{4260}, 5630}})},
        {900, Avec(acc, {{{3030, 3070}, 5180},
                         {{3230}, 5220},
                         {{3370}, 5460},
                         {{3360}, 5480},
                         {{3380}, 5500},
                         {{3400, 3440}, 5540},
                         {{3700}, 6120}})},
        {1010, Avec(communs, {{{3020}, 5020}, {{3185}, 5260}, {{3450}, 5560}})},
        {1430, Avec(acc, {{{3110, 3160, 3180, 3210}, 5280},
                          {{3030, 3250}, 5340},
                          {{3340}, 5680},
                          {{3350}, 5900},
                          {{3600}, 5990},
                          {{4020}, 6340},
                          {{4090}, 6360},
                          {{3730}, 6000}})},
        {1431, Avec(acc, {{{3110, 3160, 3180, 3210}, 5280},
                          {{3030, 3250}, 5340},
                          {{3340}, 5680},
                          {{3350}, 5900},
                          {{3600}, 5990},
                          {{4020}, 6340},
                          {{4090}, 6360}})},
        {1800, Avec(acc, {{{4010}, 6200}})},
        {1950, communs},
        {1920, communs},
        {1930, Avec(communs, {{{3580}, 5940}, {{3720}, 6020}, {{3730}, 6040}})},
        {2050, Avec(acc, {{{3210}, 5280},
                          {{3110, 3160, 3180}, 5300},
                          {{3255}, 5320},
                          {{3030, 3250}, 5340},
                          {{3340}, 5680},
                          {{3350}, 5900},
                          {{3600}, 5990},
                          {{4200, 4210, 4220}, 6480}})},
        {2100, communs},
        {2110, Avec(communs, {{{3715}, 6115}})},
        {2148, Avec(acc, {{{3215}, 5305}})},
        {2400, Avec(acc, {{{3080}, 5190},
                          {{3340, 3390}, 5620},
                          {{3900, 3930, 3950}, 6160},
                          {{4570, 4580, 4590, 4600}, 6480},
                          {{4440, 4450}, 6490}})},
        {2500, Avec(acc, {{{4400}, 6600}, {{3340}, 6610}, {{4410, 4420, 4430}, 6620}, {{4540}, 6630}})},
        {2510, Avec(acc, {{{4400}, 6600}, {{4540, 4550}, 6630}, {{4560}, 6640}})},
        // Listed with an empty row: no message.
        {2141, acc},
        {2520, acc},
    };
    // Each case runs on a fresh state with the default plane (Z 90, Dg 0). Unlike 0, no listed
    // type is replaced by another.
    for (const Cas& k : cas) {
        EtatDeTest t;
        Prendre(t, k.type);
        EXPECT_EQ(OffreActuelle(t.e), k.offre) << "type " << k.type;
        EXPECT_EQ(t.e.cadran.Typca, k.type);
    }
}

TEST(Tableau, TypeSansLigneAnomalieEtAccessoiresSeuls) {
    // 2090 is a catalogued type without a row; the others are no type at all.
    for (int type : {2090, 100, 150, 2980, 5000, -3, 32767}) {
        EtatDeTest t;
        // Scripted once per type; the journal check below then demands exactly one box, titled "
        // ANOMALIE " with an OK button.
        t.dialogues.Message(Anomalie, Reponse::OK);
        Prendre(t, type);
        EXPECT_EQ(OffreActuelle(t.e), Accessoires()) << type;
        ASSERT_EQ(t.dialogues.Journal().size(), 1u) << type;
        EXPECT_EQ(t.dialogues.Journal()[0].titre, " ANOMALIE ");
        EXPECT_EQ(t.dialogues.Journal()[0].boutons, Boutons::OK);
        EXPECT_EQ(t.e.cadran.Typca, type);
    }
}

TEST(Tableau, LeTableauEstReconstruitAChaqueAppel) {
    EtatDeTest t;
    // Dg 0 with the default latitude puts 4240 in the table; the assertion makes sure the later
    // clearing is actually tested.
    Prendre(t, 700, 90, 0);  // many entries, 4240 among them (Psi -90 at the equator)
    ASSERT_EQ(OffreActuelle(t.e).count(4240), 1u);
    TablesIndications& c = t.e.cadran.Catalogue_Indications;
    // Entries outside 3000..4900 are never written.
    c.FixerGraphisme(2999, 77);
    c.FixerGraphisme(4910, 78);
    Prendre(t, 200);
    Offre attendu = Avec(Accessoires(), {{{3030}, 5040}});
    attendu[2999] = 77;
    attendu[4910] = 78;
    EXPECT_EQ(OffreActuelle(t.e), attendu);
}

TEST(Tableau, Type700SelonPsi) {
    // Offer shared by 700 and 710; only 4240 depends on the plane.
    Offre base = Avec(Communs(), {{{3090}, 5160},
                                  {{3092}, 5162},
                                  {{3094}, 5164},
                                  {{3085}, 5165},
                                  {{4250, 4260, 4270, 4280, 4290, 4300, 4310, 4320, 4330, 4340, 4350, 4360, 4370,
                                    4380, 4390},
                                   6590}});
    for (const auto& [n, g] : Accessoires()) base[n] = g;
    // 4.99 and 5.01 bracket the Psi threshold for 4240 from both sides. For Psi 4.99 on Z 90 the
    // plane faces the pole, with Phi -85.01 and Dg 180.
    const std::pair<double, bool> cas[] = {{0, false},    {4.99, false}, {-4.99, false},
                                           {5.01, true},  {-5.01, true}, {40, true}};
    for (int type : {700, 710}) {
        // Psi 0 gives Phi 90 and a derived Psi of 1e-7, below the threshold.
        for (const auto& [psi, avec] : cas) {
            EtatDeTest t;
            PrendreSelonPsi(t, type, 90, psi);
            Offre attendu = base;
            if (avec) attendu[4240] = 6590;
            EXPECT_EQ(OffreActuelle(t.e), attendu) << type << " Psi " << psi;
        }
    }
}

TEST(Tableau, Types500Et510SelonZEtPsi) {
    struct Cas {
        double Z, Psi;
        bool offre3080, offre4240;
    };
    // The cases place the 3080 bounds between 85 and 85.01 and between 94.99 and 95, and the 4240
    // bounds between 9.99 and 10.5 in magnitude of Psi.
    const Cas cas[] = {
        {85, 0, false, false},   {85.01, 0, true, false}, {90, 9.99, true, false}, {94.99, -9.99, true, false},
        {95, 10.5, false, true}, {60, -10.5, false, true}, {0, 0, false, false},
    };
    for (int type : {500, 510}) {
        for (const Cas& k : cas) {
            EtatDeTest t;
            PrendreSelonPsi(t, type, k.Z, k.Psi);
            const TablesIndications& c = t.e.cadran.Catalogue_Indications;
            EXPECT_EQ(c.Graphisme(3080), k.offre3080 ? 5140 : 0) << type << " Z " << k.Z;
            EXPECT_EQ(c.Graphisme(4240), k.offre4240 ? 6520 : 0) << type << " Psi " << k.Psi;
            // 4340 at 6550 and 3030 at 5320 do not depend on the plane for either type.
            EXPECT_EQ(c.Graphisme(4340), 6550);
            EXPECT_EQ(c.Graphisme(3030), 5320);
        }
    }
}

TEST(Tableau, PrieresChretiennesEtAzimutsSelonLePlan) {
    struct Cas {
        double Z, Dg;
        bool offre3200, offre3710;
    };
    // 3200 needs a near-vertical plane within 5 degrees of declination: 85.5 with Dg -4.9 offers
    // it, Z 85, Z 95 and Dg 5.01 do not. 3710 needs Z at most 0.5: 0.5 and -20 offer it, 0.51 does
    // not, and Dg does not matter.
    const Cas cas[] = {
        {90, 0, true, false},   {90, 5, true, false},     {90, -5, true, false},   {90, 5.01, false, false},
        {85, 0, false, false},  {95, 0, false, false},    {85.5, -4.9, true, false}, {0.5, 0, false, true},
        {0.51, 0, false, false}, {-20, 0, false, true},   {0, 90, false, true},
    };
    for (int type : {1600, 1610, 1620, 1700}) {
        for (const Cas& k : cas) {
            EtatDeTest t;
            Prendre(t, type, k.Z, k.Dg);
            const TablesIndications& c = t.e.cadran.Catalogue_Indications;
            EXPECT_EQ(c.Graphisme(3200), k.offre3200 ? 6060 : 0) << type << " Z " << k.Z << " Dg " << k.Dg;
            // 1700 never offers the azimuth lines.
            const bool azimuts = k.offre3710 && type != 1700;
            EXPECT_EQ(c.Graphisme(3710), azimuts ? 6100 : 0) << type << " Z " << k.Z;
        }
    }
    // 1630 offers the azimuth lines on every plane, never 3200.
    for (const Cas& k : cas) {
        EtatDeTest t;
        Prendre(t, 1630, k.Z, k.Dg);
        EXPECT_EQ(t.e.cadran.Catalogue_Indications.Graphisme(3710), 6100);
        EXPECT_EQ(t.e.cadran.Catalogue_Indications.Graphisme(3200), 0);
    }
}

TEST(Tableau, ChangementsDeNomsLibellesEtRaretesParType) {
    struct Cas {
        int type;
        int indication;
        const char* nom;
        const char* libelle;
        const char* rarete;
    };
    // For 700 both the name and the label of 4340 equal this text. For 910 only the label keeps it
    // while the name changes.
    const char* const Nom4340 = " Epure des  styles droit et  polaire rabattus sur le cadran.";
    const Cas cas[] = {
        {910, 4340, " Schéma du  style rabattu sur le cadran.", Nom4340, "Ordinaire"},
        {910, 4350, "  Ligne équatoriale par points horaires. (Cadran Foster Lambert)", "  Ligne équatoriale.", "Ordinaire"},
        {920, 4350, "  Cercle   des heures vraie par points horaires. (Cadran Foster Lambert)", "  Ligne équatoriale.",
         "Ordinaire"},
        {920, 3360, " Echelle de dates zodiacales pour placer le style mobile - pour  le cercle des équinoxes -.",
         " Echelle de dates zodiacales pour placer le style mobile.  ", "Ordinaire"},
        {2030, 4340, " Epure du style droit rabattu horizontalement sur  le plan tangent au cadran.",
         " Epure du style droit rabattu horizontalement sur le plan tangent au cadran. ", "Ordinaire"},
        {700, 4340, Nom4340, Nom4340, "Ordinaire"},
        {260, 3280,
         " HUIT de midi moyen local, par style ponctuel porté par un  style polaire, points jour par jour à midi. de "
         "dates julienne / grégorienne",
         " Temps moyen local. Anciens HUIT ou sinueuses-  points par dates julienne / grégorienne", "Ordinaire"},
        {380, 3480, "Echelle de latitudes pour savoir où lire l'heure.",
         "Heures vraies -  échelle dates / latitudes des navicula  -  contour.", "Ordinaire"},
        {900, 3230,
         " Cercles qui procurent les points horaires des levers et couchers sur les analemmatiques. (Cercles de "
         "Lambert) ",
         " Cercles qui procurent les points horaires des levers et couchers sur les analemmatiques. (Cercles de "
         "Lambert) ",
         "Rare"},
        {980, 4790, " Contour circulaire gradués en 360 degrés", " Contour circulaire gradués en 360 degrés", "Ordinaire"},
        {1420, 4840, " Calendrier  julien / grégorien circulaire.", " Calendrier  julien / grégorien circulaire.",
         "Ordinaire"},
        {1431, 3730,
         " Instument dit :  \"quart de cercle\"  permettant de mesurer l'angle hauteur d'un astre au dessus de "
         "l'horizon.",
         " Graduations de 0° à 90° pour hauteur ou autres angles.", "Ordinaire"},
        {1450, 3210,
         "  Heures  primitives  (hypothétiques), dites aussi  '' Repères des cadrans à marches''  ou '' babylonique / "
         "italique''.",
         "  Heures  primitives  (hypothétiques) -  dites aussi  '' Repères des cadrans à marches''  ou '' babylonique / "
         "italique''.",
         "Ordinaire"},
        {1460, 3210,
         "  Heures  primitives  (hypothétiques), dites aussi  '' Repères des cadrans à marches''  ou '' babylonique / "
         "italique''.",
         "  Heures  primitives  (hypothétiques) -  dites aussi  '' Repères des cadrans à marches''  ou '' babylonique / "
         "italique''.",
         "Rare"},
        {2015, 3340, "  Hiver- équinoxes - été ",
         "Courbes donnant  les emplacements de dates d'entrée en tiers de saison (signes) -  pour savoir où lire "
         "l'heure. ",
         "Ordinaire"},
        {2400, 3390, "  Echelle de dates moyennes à une époque  du calendrier julien / grégorien.",
         " ex 180   Echelle de dates -  pour le style mobile -  par dates du calendrier julien / grégorien.",
         "Ordinaire"},
        {2500, 3340,
         "Ligne verticales donnant - les entrées en tiers de saison (Signes) -leurs dates - les déclinaisons "
         "correspondantes",
         "Courbes donnant  les emplacements de dates d'entrée en tiers de saison (signes) -  pour savoir où lire "
         "l'heure. ",
         "Ordinaire"},
    };
    // Each case uses a fresh state, so a name seen here comes from that type's run alone, not from
    // a previous type.
    for (const Cas& k : cas) {
        EtatDeTest t;
        Prendre(t, k.type);
        const TablesIndications& c = t.e.cadran.Catalogue_Indications;
        EXPECT_EQ(c.Nom(k.indication), k.nom) << k.type << " " << k.indication;
        EXPECT_EQ(c.Libelle(k.indication), k.libelle) << k.type << " " << k.indication;
        EXPECT_EQ(c.Rarete(k.indication), k.rarete) << k.type << " " << k.indication;
    }
}

TEST(Tableau, LeTypeSuivantRendLeCatalogue) {
    EtatDeTest t;
    // Fills the reference catalogue. The values read right after are what the following runs must
    // restore.
    Typo_Indication_Nom(t.e);
    // c is a reference, so each later read sees the table as the last Prendre left it.
    const TablesIndications& c = t.e.cadran.Catalogue_Indications;
    const std::string nom4340 = c.Nom(4340), nom3360 = c.Nom(3360), libelle4340 = c.Libelle(4340);
    // 910 renames 4340; the next type, 700, must bring the reference name back. The same holds for
    // the label of 4340 after 2030 and then 1420.
    Prendre(t, 910);
    ASSERT_NE(c.Nom(4340), nom4340);
    Prendre(t, 700);
    EXPECT_EQ(c.Nom(4340), nom4340);
    EXPECT_EQ(c.Nom(3360), nom3360);
    Prendre(t, 2030);
    ASSERT_NE(c.Libelle(4340), libelle4340);
    Prendre(t, 1420);
    EXPECT_EQ(c.Libelle(4340), libelle4340);
    ASSERT_EQ(c.Rarete(4840), "Ordinaire");
    // A name blanked by a listing comes back too.
    t.e.cadran.Catalogue_Indications.FixerNom(3030, "");
    Prendre(t, 200);
    // The rarity of 4840 depends on the type: Ordinaire after 1420, Rare after 200.
    EXPECT_EQ(c.Rarete(4840), "Rare");
    EXPECT_EQ(c.Nom(3030), " Temps Vrai Local  (Angle horaire en heure de 15°, divisé en 60 minutes.)");
}

TEST(Tableau, LeStyleEnQuartDAstroideEstCeluiDu1431Seul) {
    // The astroid style is type 1431's: 1430 taken after it keeps its cycloid.
    EtatDeTest t;
    // One state is reused, so the astroid flag set by 1431 must be cleared by the next 1430 and by
    // 700.
    for (const auto& [type, astroide] : {std::pair{1430, false}, {1431, true}, {1430, false}, {700, false}}) {
        Prendre(t, type);
        EXPECT_EQ(StyleQuartDAstroide(t.e.cadran), astroide) << type;
    }
}

TEST(Tableau, CompteSesAppelsDansLaCase12) {
    EtatDeTest t;
    auto& cases = t.e.noyau.CompteursAppels;
    cases[12] = " 4 Arc Semi Diurne";
    // With 0, slot 12 is left as it was. With -1, the leading count goes from 4 to 5 and the text
    // becomes " 5 Tableau". An empty slot starts at 1.
    t.e.noyau.CompterAppels = 0;
    Prendre(t, 700);
    EXPECT_EQ(cases[12], " 4 Arc Semi Diurne");
    t.e.noyau.CompterAppels = -1;
    Prendre(t, 700);
    EXPECT_EQ(cases[12], " 5 Tableau");
    cases[12] = "";
    Prendre(t, 250);
    EXPECT_EQ(cases[12], " 1 Tableau");
    // Slots 0 to 20 other than 12 stay empty, so Tableau writes no other counter.
    for (int i = 0; i < 21; ++i) {
        if (i != 12) {
            EXPECT_EQ(cases[static_cast<std::size_t>(i)], "") << i;
        }
    }
}

// The catalogued dial types; 2090 is the only one without a row.
const int TypesCatalogues[] = {
    200,  250,  260,  270,  300,  310,  320,  330,  380,  500,  510,  580,  600,  700,  710,  800,  810,  820,
    830,  900,  910,  920,  930,  940,  950,  960,  970,  980,  1000, 1010, 1020, 1030, 1040, 1200, 1300, 1400,
    1410, 1420, 1430, 1431, 1440, 1450, 1460, 1470, 1500, 1600, 1610, 1620, 1630, 1700, 1750, 1800, 1900, 1910,
    1915, 1920, 1930, 1940, 1950, 1960, 1970, 1980, 1990, 2000, 2010, 2015, 2020, 2030, 2040, 2050, 2060, 2070,
    2080, 2090, 2100, 2110, 2120, 2130, 2140, 2145, 2148, 2150, 2160, 2170, 2180, 2190, 2400, 2500, 2510,
};

TEST(Tableau, ChaqueTypeCatalogueSaufLe2090ASaLigne) {
    // Guards the list itself: adding or dropping a type must change this count.
    EXPECT_EQ(std::size(TypesCatalogues), 89u);
    for (int type : TypesCatalogues) {
        EtatDeTest t;
        // Only 2090 expects the anomaly box; for other types an unscripted box is left to the test
        // dialogues.
        if (type == 2090) t.dialogues.Message(Anomalie);
        Prendre(t, type);
        const Offre o = OffreActuelle(t.e);
        // Every catalogued type offers the accessory indications, and all but
        // 2090 offer at least one of their own.
        for (const auto& [n, g] : Accessoires()) EXPECT_EQ(o.at(n), g) << type;
        if (type != 2090) {
            EXPECT_GT(o.size(), Accessoires().size()) << type;
        }
    }
}

// Over every type number and planes that open every condition: which
// indications and graphisms are ever used.
TEST(Tableau, IndicationsEtGraphismesJamaisOfferts) {
    // Collects every indication and graphism offered across 2981 type numbers on three planes.
    std::set<int> indications, graphismes;
    int anomalies = 0;
    // Z, Dg and the latitude: Psi -20 on the wall, 20 on the ground, 0 on the
    // polar plane.
    const double plans[][3] = {{90, 0, 70}, {0, 0, 20}, {45, 90, 0}};
    // One state for the whole sweep: each run rebuilds the table from scratch.
    EtatDeTest s;
    DialoguesComptes d;
    // The platform is copied with its ui swapped for the counting dialogue; Brancher installs it,
    // so boxes from type numbers without a row are counted instead of needing a scripted message
    // each.
    Plateforme pf = s.e.plateforme;
    pf.ui = &d;
    s.e.Brancher(pf);
    for (const auto& p : plans) {
        for (int type = 0; type <= 2980; ++type) {
            // Reset before each run so that each box is charged to the type that raised it.
            d.messages = 0;
            s.e.lieu.Phi = p[2];
            Prendre(s, type, p[0], p[1]);
            if (d.messages) {
                ASSERT_EQ(d.messages, 1);
                ASSERT_EQ(d.dernier, Anomalie);
                ++anomalies;
            }
            for (const auto& [n, g] : OffreActuelle(s.e)) {
                indications.insert(n);
                graphismes.insert(g);
            }
        }
    }
    // At least one number must reach the anomaly path, which proves the counting dialogue was
    // plugged in.
    EXPECT_GT(anomalies, 0);
    // A fresh reference catalogue; an indication is taken as catalogued when its name there is not
    // empty.
    EtatDeTest t;
    Typo_Indication_Nom(t.e);
    const TablesIndications& c = t.e.cadran.Catalogue_Indications;
    std::set<int> jamais;
    for (int n = TablesIndications::Premier; n <= TablesIndications::Dernier; ++n) {
        const bool catalogue = !c.Nom(n).empty();
        if (catalogue && !indications.count(n)) jamais.insert(n);
        // Nothing outside the catalogue is ever offered.
        if (!catalogue) {
            EXPECT_EQ(indications.count(n), 0u) << n;
        }
    }
    // The twelve catalogued indications no type offers on these three planes.
    EXPECT_EQ(jamais, (std::set<int>{3000, 3040, 3091, 3120, 3130, 3140, 3150, 3170, 3220, 3540, 3620, 4230}));
    // Every graphism used has a name; the named ones never used are these.
    std::set<int> inutilises;
    // Graphisms -1 to 7000 are scanned. A used one must have a name; the fifteen below are named
    // but never used.
    for (int g = -1; g <= 7000; ++g) {
        const bool nomme = !TexteNomGraphisme(g).empty();
        if (graphismes.count(g)) {
            EXPECT_TRUE(nomme) << g;
        }
        if (nomme && !graphismes.count(g)) inutilises.insert(g);
    }
    EXPECT_EQ(inutilises, (std::set<int>{5000, 5080, 5200, 5330, 5520, 5580, 5660, 5700, 5840, 5880, 6080, 6380, 6500,
                                          6650, 6700}));
}

}  // namespace
