/*
 * Checks the built-in star catalogue: how Remplir_Catalogue_Etoiles copies its records into the
 * state, the exact text of chosen records, how LireEnregistrementCatalogue splits a record into
 * right ascension, declination, letter, constellation and magnitude, and the form every record
 * must keep. Records are addressed by 1-based slot through Enregistrement, matching the Catalogue
 * array. Counts, extremes and the order by 1900 right ascension are pinned over all records, so
 * any edit to the table shows up here. Record 425 has an irregular layout and is skipped by the
 * checks it would fail.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "bodies/catalogue_etoiles.h"
#include "bodies/precession.h"
#include "core/etat.h"
#include "core/nombres.h"

namespace {

// Slot k holds the k-th record, so slots run from 1 to NbEnregistrementsCatalogue like the
// Catalogue array, and slot 0 is an empty text. The vector is built on the first call and shared
// by every test after it.
const std::string& Enregistrement(int emplacement) {
    static std::vector<std::string> textes = [] {
        std::vector<std::string> t{""};
        for (const char* r : EnregistrementsCatalogue()) t.emplace_back(r);
        return t;
    }();
    return textes[emplacement];
}

TEST(CatalogueEtoiles, RemplissageEtComptes) {
    Etat e;
    EXPECT_EQ(e.astres.NbCatalogue, 0);
    for (const std::string& s : e.astres.Catalogue) EXPECT_TRUE(s.empty());
    // NbEtoiles starts at the named stars' count, so the fill must overwrite it rather than add to
    // it.
    e.astres.NbEtoiles = 126;
    // Three fills in a row must leave the same state: the fill replaces rather than appends, slot
    // 0 stays empty, and slots 1629 to 1640 stay empty.
    for (int fois = 1; fois <= 3; ++fois) {
        Remplir_Catalogue_Etoiles(e);
        EXPECT_EQ(e.astres.NbCatalogue, 1628) << fois;
        EXPECT_EQ(e.astres.NbEtoiles, 1628) << fois;
        EXPECT_TRUE(e.astres.Catalogue[0].empty());
        for (int k = 1; k <= 1628; ++k) ASSERT_EQ(e.astres.Catalogue[k], Enregistrement(k)) << k;
        for (int k = 1629; k <= 1640; ++k) EXPECT_TRUE(e.astres.Catalogue[k].empty()) << k;
    }
    EXPECT_EQ(e.astres.Catalogue.size(), 1641u);
}

TEST(CatalogueEtoiles, EnregistrementsRemarquables) {
    struct Cas {
        int emplacement;
        const char* texte;
    };
    // Records 506 and 507 are identical, and 974 and 975 share a position under alf1 and alf2.
    // Record 425 is the irregular one: ".7" with no blank, a shifted letter, a two-letter
    // constellation and a one-decimal magnitude.
    const Cas cas[] = {
        {1, "\\1\\ 1.33375\\2\\-5.7075\\3\\     \\4\\ Psc\\5\\  4.61\\"},
        {2, "\\1\\ 2.09666666666667\\2\\29.0905555555556\\3\\ alf \\4\\ And\\5\\  2.06\\"},
        {39, "\\1\\ 13.2670833333333\\2\\61.1241666666667\\3\\     \\4\\    \\5\\  4.80\\"},
        {68, "\\1\\ 37.9604166666667\\2\\89.2641666666667\\3\\ alf \\4\\ UMi\\5\\  2.02\\"},
        {128, "\\1\\ 39.8704166666667\\2\\-0.328611111111111\\3\\ del \\4\\ Cet\\5\\  4.06\\"},
        {268, "\\1\\ 67.9691666666667\\2\\-4.41666666666667E-02\\3\\     \\4\\ Eri\\5\\  4.89\\"},
        {425, "\\1\\.7\\2\\-1.38888888888889E-03\\3\\  bet\\4\\  Mo\\5\\   4.6\\"},
        {444, "\\1\\ 101.287083333333\\2\\-16.7161111111111\\3\\ alf \\4\\ CMa\\5\\ -1.46\\"},
        {506, "\\1\\ 113.649583333333\\2\\31.8883333333333\\3\\ alf \\4\\ Gem\\5\\  1.58\\"},
        {507, "\\1\\ 113.649583333333\\2\\31.8883333333333\\3\\ alf \\4\\ Gem\\5\\  1.58\\"},
        {771, "\\1\\ 170.70625\\2\\43.4827777777778\\3\\     \\4\\ UMa\\5\\  5.03\\"},
        {948, "\\1\\ 216.728333333333\\2\\-83.6677777777778\\3\\ del \\4\\ Oct\\5\\  4.32\\"},
        {974, "\\1\\ 219.900833333333\\2\\-60.8352777777778\\3\\ alf1\\4\\ Cen\\5\\ -0.01\\"},
        {975, "\\1\\ 219.900833333333\\2\\-60.8352777777778\\3\\ alf2\\4\\ Cen\\5\\  1.33\\"},
        {1007, "\\1\\ 226.279583333333\\2\\-47.0511111111111\\3\\  pi \\4\\ Lup\\5\\  4.72\\"},
        {1526, "\\1\\ 337.208333333333\\2\\-0.02\\3\\ zet2\\4\\ Aqr\\5\\  4.42\\"},
        {1625, "\\1\\.399166666666667\\2\\-77.0658333333333\\3\\ tet \\4\\ Oct\\5\\  4.78\\"},
        {1628, "\\1\\ 1.125\\2\\-10.5097222222222\\3\\     \\4\\ Cet\\5\\  4.98\\"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Enregistrement(c.emplacement), c.texte) << c.emplacement;
}

TEST(CatalogueEtoiles, LectureDUnEnregistrement) {
    struct Cas {
        int emplacement;
        double ad, de;
        const char* lettre;
        const char* constellation;
        double magnitude;
    };
    // Letter and constellation come out without their blanks: " tet " gives "tet", "  bet" gives
    // "bet", and a blank field gives an empty text. Magnitudes must match exactly.
    const Cas cas[] = {
        {1625, 0.399166666666667, -77.0658333333333, "tet", "Oct", 4.78},
        {425, 0.7, -0.00138888888888889, "bet", "Mo", 4.6},
        {268, 67.9691666666667, -0.0441666666666667, "", "Eri", 4.89},
        {444, 101.287083333333, -16.7161111111111, "alf", "CMa", -1.46},
        {39, 13.2670833333333, 61.1241666666667, "", "", 4.80},
        {974, 219.900833333333, -60.8352777777778, "alf1", "Cen", -0.01},
        {128, 39.8704166666667, -0.328611111111111, "del", "Cet", 4.06},
    };
    for (const Cas& c : cas) {
        const EtoileCatalogue s = LireEnregistrementCatalogue(Enregistrement(c.emplacement));
        EXPECT_NEAR(s.Ad, c.ad, 1e-13) << c.emplacement;
        EXPECT_NEAR(s.De, c.de, 1e-13) << c.emplacement;
        EXPECT_EQ(s.Lettre, c.lettre) << c.emplacement;
        EXPECT_EQ(s.Constellation, c.constellation) << c.emplacement;
        EXPECT_EQ(s.Magnitude, c.magnitude) << c.emplacement;
    }
    // A text without its markers reads as nothing rather than out of bounds.
    const EtoileCatalogue vide = LireEnregistrementCatalogue("\\5\\");
    EXPECT_EQ(vide.Ad, 0);
    EXPECT_EQ(vide.Magnitude, 0);
    EXPECT_EQ(LireEnregistrementCatalogue("").Constellation, "");
}

// The form of every record: markers in order, field widths, number texts.
TEST(CatalogueEtoiles, FormeDesEnregistrements) {
    // Groups: 1 right ascension, 2 declination, 3 its optional exponent, 4 the 5-character letter
    // field, 5 the 4-character constellation, 6 the 6-character magnitude.
    const std::regex forme(R"(\\1\\([ .0-9]+)\\2\\(-?[0-9.]+(E-0[0-9])?)\\3\\(.{5})\\4\\(.{4})\\5\\(.{6})\\)");
    const std::regex lettre(R"(( [a-z]{3}|  [a-z]{2})[ 1-9]|     )");
    const std::regex constellation(R"( [A-Z][A-Za-z]{2}|    )");
    const std::regex magnitude(R"( *-?[0-9]\.[0-9]{2})");
    const std::set<std::string> grecques = {"alf", "bet", "gam", "del", "eps", "zet", "eta", "tet",
                                            "iot", "kap", "lam", "mu",  "nu",  "xi",  "omi", "pi",
                                            "ro",  "sig", "tau", "ups", "phi", "chi", "psi", "omg"};
    int avecExposant = 0;
    for (int k = 1; k <= NbEnregistrementsCatalogue; ++k) {
        const std::string& r = Enregistrement(k);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(r, m, forme)) << k << " " << r;
        const std::string ad = m[1], de = m[2];
        if (m[3].matched) ++avecExposant;
        const EtoileCatalogue s = LireEnregistrementCatalogue(r);
        // Right ascension: a time to 0.1 s times 15, one blank in front from 1 on.
        EXPECT_NEAR(s.Ad * 2400, std::round(s.Ad * 2400), 1e-6) << k;
        // A record reads " 1.125" from 1 on, but ".399166666666667" with no blank below 1.
        EXPECT_EQ(ad[0] == ' ', s.Ad >= 1) << k;
        EXPECT_EQ(ad, s.Ad >= 1 ? TexteNombre(s.Ad) : TexteNombreSansBlanc(s.Ad)) << k;
        // Declination: to the second of arc, no blank in front.
        EXPECT_NEAR(s.De * 3600, std::round(s.De * 3600), 1e-6) << k;
        EXPECT_NE(de.substr(0, 2), "-.") << k;
        // Its digits: the plain number text (15 significant digits, no
        // trailing zeros, exponent form below 0.1 when the fixed form runs
        // longer), with a 0 before a bare point.
        std::string attendueDe = TexteNombreSansBlanc(s.De);
        // If the plain text reads "-.328611111111111", it becomes "-0.328611111111111", as record
        // 128 stores it.
        if (attendueDe.rfind("-.", 0) == 0) attendueDe.insert(1, "0");
        if (attendueDe.rfind(".", 0) == 0) attendueDe.insert(0, "0");
        EXPECT_EQ(de, attendueDe) << k;
        // The number checks above still apply to 425. Only its letter, constellation and magnitude
        // fields break the patterns below.
        if (k == 425) continue;  // the irregular record
        EXPECT_TRUE(std::regex_match(std::string(m[4]), lettre)) << k;
        // A digit suffix is cut off before the lookup, so "alf1" is checked as "alf". When there
        // is no digit, find_first_of gives npos and substr keeps the whole letter.
        EXPECT_TRUE(s.Lettre.empty() || grecques.count(s.Lettre.substr(0, s.Lettre.find_first_of("123456789")))) << k;
        EXPECT_TRUE(std::regex_match(std::string(m[5]), constellation)) << k;
        EXPECT_TRUE(std::regex_match(std::string(m[6]), magnitude)) << k;
    }
    // Records 268 and 425 are two of the three written with an exponent.
    EXPECT_EQ(avecExposant, 3);
}

TEST(CatalogueEtoiles, RepartitionDesMagnitudesEtDesChamps) {
    std::map<std::string, int> classes;
    int auPlus4 = 0, avecLettre = 0, sansLettre = 0, niLettreNiConstellation = 0;
    std::set<std::string> constellations;
    double adMin = 1e9, adMax = -1e9, deMin = 1e9, deMax = -1e9, magMin = 1e9, magMax = -1e9;
    int plusBrillante = 0, plusAuSud = 0, plusAuNord = 0;
    for (int k = 1; k <= NbEnregistrementsCatalogue; ++k) {
        const EtoileCatalogue s = LireEnregistrementCatalogue(Enregistrement(k));
        const double m = s.Magnitude;
        // The bins are half-open, so 1.58 falls in "1-2" and -0.01 in "<0". The seven expected
        // counts sum to 1628.
        const char* classe = m < 0 ? "<0" : m < 1 ? "0-1" : m < 2 ? "1-2" : m < 3 ? "2-3" : m < 4 ? "3-4" : m < 5 ? "4-5" : "5+";
        ++classes[classe];
        // This bound is inclusive. 519 is five more than the 514 below 4 in the bins, so five
        // records read exactly 4.00.
        if (m <= 4) ++auPlus4;
        (s.Lettre.empty() ? sansLettre : avecLettre)++;
        if (s.Lettre.empty() && s.Constellation.empty()) ++niLettreNiConstellation;
        // Only three-letter names are counted, which leaves out empty fields and the irregular
        // "Mo".
        if (s.Constellation.size() == 3) constellations.insert(s.Constellation);
        adMin = std::min(adMin, s.Ad);
        adMax = std::max(adMax, s.Ad);
        if (s.De < deMin) { deMin = s.De; plusAuSud = k; }
        if (s.De > deMax) { deMax = s.De; plusAuNord = k; }
        // A strict comparison keeps the first record on ties, so 444 must be the first at -1.46.
        if (m < magMin) { magMin = m; plusBrillante = k; }
        magMax = std::max(magMax, m);
    }
    const std::map<std::string, int> attendu = {{"<0", 4},    {"0-1", 11},   {"1-2", 33}, {"2-3", 123},
                                                {"3-4", 343}, {"4-5", 1086}, {"5+", 28}};
    EXPECT_EQ(classes, attendu);
    EXPECT_EQ(auPlus4, 519);
    EXPECT_EQ(avecLettre, 1054);
    EXPECT_EQ(sansLettre, 574);
    EXPECT_EQ(niLettreNiConstellation, 250);
    EXPECT_EQ(constellations.size(), 87u);
    EXPECT_EQ(constellations.count("Men"), 0u);
    // TexteNombre puts a blank before a positive number and no 0 before a bare point.
    EXPECT_EQ(TexteNombre(adMin), " .399166666666667");
    EXPECT_EQ(TexteNombre(adMax), " 359.979166666667");
    EXPECT_EQ(TexteNombre(deMin), "-83.6677777777778");
    EXPECT_EQ(TexteNombre(deMax), " 89.2641666666667");
    EXPECT_EQ(magMin, -1.46);
    EXPECT_EQ(magMax, 5.03);
    EXPECT_EQ(plusBrillante, 444);
    EXPECT_EQ(LireEnregistrementCatalogue(Enregistrement(771)).Magnitude, 5.03);
    EXPECT_EQ(plusAuSud, 948);
    EXPECT_EQ(plusAuNord, 68);
}

// The records follow the right ascension of the equinox 1900: brought back a
// century by precession alone (proper motions left out, so close neighbours
// may swap by a few hundredths of a degree), they increase but for the
// irregular record; and the four stars below 1.33 deg of J2000 right ascension close
// the list.
TEST(CatalogueEtoiles, OrdreDesAscensionsDroitesDe1900) {
    std::vector<int> aRebours;
    // Starting at -1, below any 1900 value, means the first record is never flagged. A drop of up
    // to 0.1 degree is let through for neighbours that swap because proper motion is ignored.
    double avant = -1;
    for (int k = 1; k <= NbEnregistrementsCatalogue; ++k) {
        // Record 425 is skipped without updating avant, so record 426 is compared with 424.
        if (k == 425) continue;
        const EtoileCatalogue s = LireEnregistrementCatalogue(Enregistrement(k));
        const double ad1900 = Precession(s.Ad, s.De, -1, 1, -1).Ad;
        if (ad1900 < avant - 0.1) aRebours.push_back(k);
        avant = ad1900;
    }
    EXPECT_TRUE(aRebours.empty()) << aRebours.size() << " first " << (aRebours.empty() ? 0 : aRebours[0]);
    std::vector<int> sous133;
    for (int k = 1; k <= NbEnregistrementsCatalogue; ++k)
        if (k != 425 && LireEnregistrementCatalogue(Enregistrement(k)).Ad < 1.33) sous133.push_back(k);
    // The first loop allows no drop beyond 0.1, so these four must keep 1900 values at the top of
    // the circle instead of wrapping to near 0.
    EXPECT_EQ(sous133, (std::vector<int>{1625, 1626, 1627, 1628}));
    EXPECT_EQ(LireEnregistrementCatalogue(Enregistrement(1)).Ad, 1.33375);
}

TEST(CatalogueEtoiles, EtoilesDoublesEtRepetition) {
    EXPECT_EQ(Enregistrement(506), Enregistrement(507));
    int identiques = 0;
    // Only adjacent records are compared, and the single pair found must be 506 and 507.
    for (int k = 2; k <= NbEnregistrementsCatalogue; ++k)
        if (Enregistrement(k) == Enregistrement(k - 1)) ++identiques;
    EXPECT_EQ(identiques, 1);
    const EtoileCatalogue a = LireEnregistrementCatalogue(Enregistrement(974));
    const EtoileCatalogue b = LireEnregistrementCatalogue(Enregistrement(975));
    // The two components must share exactly the same position, since their records carry the same
    // number texts.
    EXPECT_EQ(a.Ad, b.Ad);
    EXPECT_EQ(a.De, b.De);
    EXPECT_EQ(a.Lettre, "alf1");
    EXPECT_EQ(b.Lettre, "alf2");
}

}  // namespace
