// The Bedos de Celles tables in true solar time and in UT: their header and
// columns, the date of each longitude found by a day search, the altitudes
// and azimuths against the Sun as a vector, and the rows left out at night.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_tables.h"
#include "core/calendrier.h"
#include "core/sexagesimal.h"
#include "reports/bedos_de_celles.h"
#include "sphere_essai.h"

using namespace banc_tables;
using namespace sphere_essai;

namespace {

const std::string Q = "    ";
bool Contient(const std::string& texte, const std::string& morceau) { return texte.find(morceau) != std::string::npos; }

// Degrees and minutes of a text such as "  -5° 31' " or " 270°  0' ".
double DegresDuTexte(const std::string& texte) {
    const std::string t = SansBlancsAuxBouts(texte);
    const std::size_t p = t.find("°");
    EXPECT_NE(p, std::string::npos) << texte;
    const double d = LireNombre(t.substr(0, p)), m = LireNombre(t.substr(p + 2));
    return (t[0] == '-' ? -1 : 1) * (std::fabs(d) + m / 60);
}

struct Rangee {
    double heure = 0, Lv = 0, aH = 0, De = 0, ha = 0, Az = 0;
    DateTexte date;
};
// The blocks of hours, each a list of rows.
std::vector<std::vector<Rangee>> Blocs(const std::string& texte, bool ut) {
    std::vector<std::vector<Rangee>> blocs;
    for (const std::string& l : Lignes(texte)) {
        const std::vector<std::string> c = Champs(l);
        if (c.size() >= 2 && SansBlancsAuxBouts(c[0]) == "Heures") {
            blocs.emplace_back();
            continue;
        }
        if (blocs.empty() || c.size() != (ut ? 7u : 5u)) continue;
        Rangee r;
        EXPECT_TRUE(HeureDuTexte(c[0], r.heure)) << l;
        r.Lv = DegresDuTexte(c[1]);
        EXPECT_TRUE(DateDuTexte(c[2], r.date)) << l;
        if (ut) {
            r.aH = DegresDuTexte(c[3]);
            r.De = DegresDuTexte(c[4]);
        }
        r.ha = DegresDuTexte(c[ut ? 5 : 3]);
        r.Az = DegresDuTexte(c[ut ? 6 : 4]);
        blocs.back().push_back(r);
    }
    return blocs;
}

std::string Lancer(Banc& b, bool ut, const std::string& annee = "2026") {
    b.t.dialogues.SaisieContenant("bissextile", annee);
    if (ut) Tables_BedosDeCelles_UT(b.e);
    else Tables_BedosDeCelles(b.e);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    return b.e.rapport.TexteRapport;
}

}  // namespace

TEST(BedosDeCelles, EnTetesColonnesEtEtatLaisse) {
    for (bool ut : {false, true}) {
        Banc b;
        const std::string texte = Lancer(b, ut);
        const auto& j = b.t.dialogues.Journal();
        ASSERT_EQ(j.size(), 1u);
        EXPECT_EQ(j[0].prompt, "   Préférer la prochaine année bissextile + 2  :  2026");
        EXPECT_EQ(j[0].defaut, " 2024") << "the current year";

        std::string r = "\r\n" + Tab +
                        (ut ? " Extension de tables dites de Bedos de Celles pour obtenir des heure UT "
                            : " Tables dites de Bedos de Celles pour cadrans de berger, araignée, volcan etc.") +
                        CrLf + "\r\n" + Tab +
                        (ut ? "  Pour cadrans  qui se construisent à partir de tables donnant pour un lieu donné "
                            : "  Ces cadrans se construisent à partir de tables donnant pour un lieu donné ") +
                        CrLf;
        r += Tab + " Heure par heure, entre le lever et le coucher du Soleil. " + CrLf;
        r += Tab + " De 10° en 10° de longitude écliptique." + CrLf;
        r += Tab + "  La hauteur du Soleil au-dessus de l'horizon, comptée positivement  de l'horizon vers le zénith." + CrLf;
        r += Tab + " L'azimut à partir du Sud, compté positivement vers l'OUEST." + CrLf;
        if (ut) r += Tab + " L'angle horaire et la déclinaison du Soleil." + CrLf;
        r += Tab + " Les dates étant exprimées en utilisant le  calendrier zodiacal : la longitude écliptique du Soleil " + CrLf;
        r += Tab + " En raison des imperfections des calendriers les dates calendaires varient  avec les époques. " + CrLf;
        r += Tab + " La Page 3 permet de choisir un lieu géographique autre que Paris " + CrLf;
        r += Tab + (ut ? " Temps Universel  : " : " Heure vraie (angle horaire, origine midi, heure de 15° : ") +
             SexaHms(0.0) + CrLf;
        r += Tab + "  " + CrLf;
        if (ut) {
            r += Tab + " Lieu : Paris" + CrLf;
        } else {
            r += Tab + " Lieu :  Paris" + CrLf + Tab + " Latitude : " + SexaDm(48.8333) + CrLf + Tab +
                 " Longitude retenue :    " + SexaDm(-2.3372) + CrLf;
        }
        r += Tab + " Année :  2026" + CrLf + CrLf;
        std::string colonnes = CrLf + " Heures " + Tab + Q + " Longitudes écliptiques" + Tab + " Dates calendaires " + Q + Tab;
        if (ut) colonnes += Q + " Angle H " + Q + Tab + Q + " Déclinaison " + Q + Tab;
        colonnes += Q + " Hauteurs " + Q + Tab + Q + " Azimuts " + Q + CrLf;
        r += colonnes;
        EXPECT_EQ(texte.substr(0, r.size()), r) << ut;
        // The heading opens each of the 17 hours' blocks.
        std::size_t n = 0;
        for (std::size_t p = texte.find(colonnes); p != std::string::npos; p = texte.find(colonnes, p + 1)) ++n;
        EXPECT_EQ(n, 17u);
        const std::string fin = CrLf + CrLf + LigneCalcul + Tab + "          Fin" + CrLf;
        EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);

        // A row as written: the noon row of the March equinox.
        const std::string ligne = Q + SexaHm(12.0) + Q + Tab + Q + SexaDm(0.0) + Q + Tab + Q + "Ve.20.3.2026      " + Q + Tab;
        EXPECT_TRUE(Contient(texte, ligne)) << ut;

        // The year typed stays; the last row is 20 h at 270 degrees.
        EXPECT_EQ(b.e.instant.An, 2026);
        EXPECT_EQ(b.e.instant.Jo, 1);
        EXPECT_EQ(b.e.instant.Mo, 1);
        EXPECT_EQ(b.e.instant.He, 20);
        EXPECT_EQ(b.e.astre.Lv, 270);
        EXPECT_EQ(b.t.systeme.bips, 1);
        EXPECT_FALSE(b.t.systeme.sablier);
    }
}

TEST(BedosDeCelles, DateDeChaqueLongitude) {
    // At noon every row is written: 37 longitudes from the December solstice
    // round to it again, each on the day of the year on which the Sun's
    // apparent longitude reaches it (searched here day by day at 0 h UT).
    for (const char* annee : {"2026", "2028", "2031"}) {
        Banc b;
        const auto blocs = Blocs(Lancer(b, false, annee), false);
        ASSERT_EQ(blocs.size(), 17u);
        const std::vector<Rangee>& midi = blocs[8];
        ASSERT_EQ(midi.size(), 37u);
        const int an = static_cast<int>(LireNombre(annee));
        EtatDeTest s;
        std::vector<double> Lvs;  // at 0 h of each day of the year and of 1 January after
        for (double j = JourJulienDeLaDate(an, 1, 1, 0); j <= JourJulienDeLaDate(an + 1, 1, 1, 0); ++j) {
            const DateJulienne d = DateDuJourJulien(j);
            InstantEtSoleil(s.e, d.An, d.Mo, d.Jo, 0);
            Lvs.push_back(s.e.astre.Lvs);
        }
        for (std::size_t k = 0; k < midi.size(); ++k) {
            const Rangee& r = midi[k];
            EXPECT_EQ(r.Lv, std::fmod(270 + 10.0 * static_cast<double>(k), 360)) << k;
            int trouve = -1;
            for (std::size_t d = 0; d + 1 < Lvs.size(); ++d)
                if (std::remainder(Lvs[d] - r.Lv, 360) <= 0 && std::remainder(Lvs[d + 1] - r.Lv, 360) > 0)
                    trouve = static_cast<int>(d);
            ASSERT_GE(trouve, 0) << annee << " " << r.Lv << " " << r.date.jo << "." << r.date.mo;
            const DateJulienne d = DateDuJourJulien(JourJulienDeLaDate(an, 1, 1, 0) + trouve);
            EXPECT_EQ(r.date.jo, d.Jo) << annee << " " << r.Lv;
            EXPECT_EQ(r.date.mo, d.Mo) << annee << " " << r.Lv;
            EXPECT_EQ(r.date.an, an) << r.Lv;
        }
        // The first and the last row are the same solstice.
        EXPECT_EQ(midi.front().date.jo, midi.back().date.jo);
        EXPECT_EQ(midi.front().date.mo, 12);
    }
}

TEST(BedosDeCelles, HauteursEtAzimutsParLaSphere) {
    // The declination from the row's longitude (on the ecliptic), the hour
    // angle from the true hour, or for UT from the transit of the row's date.
    struct Lieu {
        double phi, lg;
    };
    for (const Lieu& l : {Lieu{48.8333, -2.3372}, Lieu{-33.9, -151.2}, Lieu{10, 67}}) {
        for (bool ut : {false, true}) {
            Banc b(l.phi, l.lg);
            const auto blocs = Blocs(Lancer(b, ut), ut);
            SoleilAuLieu soleil(l.phi, l.lg);
            int rangees = 0;
            for (const auto& bloc : blocs) {
                for (const Rangee& r : bloc) {
                    InstantEtSoleil(soleil.s.e, r.date.an, r.date.mo, r.date.jo, 12);
                    const double epsilon = soleil.s.e.astre.Epsi;
                    const double De = std::asin(std::sin(epsilon * Rad) * std::sin(r.Lv * Rad)) / Rad;
                    double H = 15 * (r.heure - 12);
                    if (ut) {
                        // The transit of that day moves by less than 30 s.
                        H -= 15 * soleil.s.e.astre.Eq + l.lg;
                        EXPECT_NEAR(r.aH, H, 0.15) << r.heure << " " << r.Lv;
                        EXPECT_NEAR(r.De, De, 1.5 / 60) << r.Lv;
                        H = r.aH;
                    }
                    double az = 0, alt = 0;
                    AzimutParLaSphere(l.phi, De, H, az, alt);
                    EXPECT_NEAR(r.ha, alt, 1.5 / 60) << l.phi << " " << r.heure << " " << r.Lv;
                    // Near the zenith the azimuth turns fast: only there is it left out.
                    // The azimuth moves up to a few times faster than the
                    // declination near the east and west points at low latitude.
                    if (std::fabs(l.phi - De) > 1 || std::fabs(H) > 5) {
                        EXPECT_LT(std::fabs(std::remainder(r.Az - az, 360)), 4.0 / 60)
                            << l.phi << " " << r.heure << " " << r.Lv;
                    }
                    EXPECT_GE(r.ha, -6.02);
                    ++rangees;
                }
            }
            EXPECT_GT(rangees, 200) << l.phi << " " << ut;
        }
    }
}

TEST(BedosDeCelles, RefractionEtNuit) {
    // Refraction on: every altitude is raised by it (above 5 degrees by
    // 1.02' / tan(h + 10.3 / (h + 5.11)) within a minute of arc).
    Banc geo, refr;
    refr.e.noyau.AvecRefraction = -1;
    const auto a = Blocs(Lancer(geo, false), false);
    const auto c = Blocs(Lancer(refr, false), false);
    ASSERT_EQ(a.size(), c.size());
    for (std::size_t h = 0; h < a.size(); ++h) {
        for (std::size_t k = 0; k < a[h].size() && k < c[h].size(); ++k) {
            if (a[h][k].Lv != c[h][k].Lv || a[h][k].ha < 5) continue;
            const double h0 = a[h][k].ha;
            const double R = 1.02 / std::tan((h0 + 10.3 / (h0 + 5.11)) * Rad) / 60;
            EXPECT_NEAR(c[h][k].ha - h0, R, 1.0 / 60) << h0;
        }
    }
    // At Paris the rows of a Sun more than 6 degrees down are left out: in
    // winter at 4 h and 20 h true time; rows down to -6 degrees are written.
    int negatives = 0;
    for (std::size_t h : {std::size_t{0}, std::size_t{16}}) {
        EXPECT_LT(a[h].size(), 37u);
        EXPECT_GT(a[h].size(), 5u);
        bool solsticeEte = false, solsticeHiver = false;
        for (const Rangee& r : a[h]) {
            EXPECT_GE(r.ha, -6.02);
            negatives += r.ha < 0;
            solsticeEte = solsticeEte || r.Lv == 90;
            solsticeHiver = solsticeHiver || r.Lv == 270;
        }
        EXPECT_TRUE(solsticeEte && !solsticeHiver) << h;
    }
    EXPECT_GT(negatives, 0);
    for (std::size_t h = 4; h <= 12; ++h) EXPECT_EQ(a[h].size(), 37u) << h;
    // With the hour lines going on at night, every block has every row.
    Banc nuit;
    nuit.e.noyau.HeuresAllongeesNuit = -1;
    for (const auto& bloc : Blocs(Lancer(nuit, false), false)) EXPECT_EQ(bloc.size(), 37u);
}

TEST(BedosDeCelles, AngleHoraireNonReplieLoinALOuest) {
    // At 150 degrees west, 4 h UT is late afternoon of the day before: the
    // hour angle is written as computed, below -180 degrees.
    Banc b(40, 150);
    const auto blocs = Blocs(Lancer(b, true), true);
    ASSERT_FALSE(blocs[0].empty());
    for (const Rangee& r : blocs[0]) {
        EXPECT_LT(r.aH, -180) << r.Lv;
        EXPECT_GT(r.aH, -300) << r.Lv;
    }
}

TEST(BedosDeCelles, AnneeZeroOuVide) {
    // The year 0 is a year like any other: its table is made.
    for (bool ut : {false, true}) {
        Banc b;
        const std::string texte = Lancer(b, ut, "0");
        EXPECT_NE(texte.find(Tab + " Année : " + ArrondiTexte(0, 0) + CrLf), std::string::npos);
        const auto blocs = Blocs(texte, ut);
        ASSERT_EQ(blocs.size(), 17u);
        EXPECT_EQ(blocs[8].size(), 37u);
        EXPECT_EQ(blocs[8][0].date.an, 0);
        EXPECT_EQ(b.e.instant.An, 0);
    }
    // An empty answer, as Cancel gives, abandons: no table.
    for (bool ut : {false, true}) {
        Banc b;
        b.e.rapport.TexteRapport = "avant";
        EXPECT_THROW(Lancer(b, ut, ""), ActionAbandonnee);
        EXPECT_EQ(b.e.rapport.TexteRapport, "");
        EXPECT_EQ(b.e.instant.An, 2024);
    }
}
