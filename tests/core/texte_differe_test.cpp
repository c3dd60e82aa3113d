// The texts of the instant are built only when read: whatever the order of the
// calls and the reads, a reader must see the texts of the last instant set,
// and a copy or an assignment must behave as with plain texts.
#include "core/texte_differe.h"

#include <gtest/gtest.h>

#include <string>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "support/plateforme_scriptee.h"

namespace {

struct Instant { double An, Mo, Jo, He; };

void Poser(Etat& e, Instant i) {
    e.instant.An = i.An;
    e.instant.Mo = i.Mo;
    e.instant.Jo = i.Jo;
    e.instant.He = i.He;
    JourJulien(e);
}

// The texts an instant must show, made here from other paths: the day of the
// week left by the same call, the date as typed and the hour through the
// stand-alone sexagesimal conversions (which also leave the part texts).
struct Attendu {
    std::string DateTexte, Dat, DatHm, SexaDeg, SexaMin, SexaSec;
};

Attendu TextesAttendus(const Etat& e, Instant i) {
    Attendu a;
    const std::string date = e.instant.Js + TexteNombreSansBlanc(i.Jo) + "." + TexteNombreSansBlanc(i.Mo) + "." +
                             TexteNombreSansBlanc(i.An);
    a.DateTexte = " " + date;
    while (a.DateTexte.size() < 15) a.DateTexte += " ";
    a.Dat = date + SexaHms(i.He);
    a.DatHm = date + SexaHm(i.He);
    EtatDeTest t;
    SexaHms(t.e, i.He);
    a.SexaDeg = t.e.noyau.SexaDeg.str();
    a.SexaMin = t.e.noyau.SexaMin.str();
    a.SexaSec = t.e.noyau.SexaSec.str();
    return a;
}

void VerifierTextes(const Etat& e, Instant i) {
    const Attendu a = TextesAttendus(e, i);
    EXPECT_EQ(e.instant.DateTexte, a.DateTexte) << i.An;
    EXPECT_EQ(e.instant.DateAlignee, a.DateTexte) << i.An;
    EXPECT_EQ(e.instant.Dat, a.Dat) << i.An;
    EXPECT_EQ(e.instant.DatHm, a.DatHm) << i.An;
    EXPECT_EQ(e.noyau.SexaDeg, a.SexaDeg) << i.An;
    EXPECT_EQ(e.noyau.SexaMin, a.SexaMin) << i.An;
    EXPECT_EQ(e.noyau.SexaSec, a.SexaSec) << i.An;
}

const Instant Instants[] = {
    {2000, 1, 1, 12}, {1957, 10, 4, 19.44}, {1582, 10, 4, 23.999}, {2026, 6, 21, 0}, {-500, 3, 15, 6.5},
};

// Each instant after another: read at once, read only after the next call, or
// set twice without reading between.
TEST(TextesDeLInstant, SuiventLeDernierInstant) {
    for (const Instant& premier : Instants) {
        for (const Instant& second : Instants) {
            {
                EtatDeTest t;
                Poser(t.e, premier);
                VerifierTextes(t.e, premier);
                Poser(t.e, second);
                VerifierTextes(t.e, second);
            }
            {
                EtatDeTest t;
                Poser(t.e, premier);
                Poser(t.e, second);
                VerifierTextes(t.e, second);
            }
        }
    }
}

// A copy taken before a new instant keeps the old texts, read before or after.
TEST(TextesDeLInstant, UneCopieGardeSonInstant) {
    EtatDeTest t;
    Poser(t.e, {1957, 10, 4, 19.44});
    const TexteDiffere copie = t.e.instant.Dat;
    const std::string texte = t.e.instant.DatHm;
    const EtatInstant instantCopie = t.e.instant;
    Poser(t.e, {2000, 1, 1, 12});
    EXPECT_EQ(copie, "Ve.4.10.1957  19h 26m 24s ");
    EXPECT_EQ(texte, "Ve.4.10.1957  19h 26m ");
    EXPECT_EQ(instantCopie.DateTexte, " Ve.4.10.1957  ");
    EXPECT_EQ(t.e.instant.Dat, "Sa.1.1.2000  12h 0m 00s ");
    // And it may be put back, as a procedure that borrows the instant does.
    t.e.instant.Dat = copie;
    Poser(t.e, {2000, 1, 1, 12});
    t.e.instant.Dat = copie;
    EXPECT_EQ(t.e.instant.Dat, "Ve.4.10.1957  19h 26m 24s ");
}

// What is written over a waiting text wins, whoever writes it.
TEST(TextesDeLInstant, UneEcritureRemplaceLeTexteEnAttente) {
    EtatDeTest t;
    Poser(t.e, {1957, 10, 4, 19.44});
    ASSERT_TRUE(t.e.instant.Dat.EnAttente());
    t.e.instant.Dat = " Pas de date.";
    EXPECT_FALSE(t.e.instant.Dat.EnAttente());
    EXPECT_EQ(t.e.instant.Dat, " Pas de date.");

    // The inverse conversion writes its own aligned date.
    const std::string texte = JourJulien_Inverse(t.e, 2451545.0);
    EXPECT_EQ(t.e.instant.DateAlignee, "Sa.1.1.2000       ");
    EXPECT_EQ(texte.rfind("Sa.1.1.2000 à 12h", 0), 0u) << texte;

    // A later sexagesimal conversion leaves its own part texts.
    Poser(t.e, {1957, 10, 4, 19.44});
    SexaDm(t.e, 48.5);
    EXPECT_EQ(t.e.noyau.SexaDeg + t.e.noyau.SexaMin, " 48 30");

    // Padding in place works on the waiting text.
    Poser(t.e, {2000, 1, 1, 12});
    Cadrer_Droite(t.e.instant.DateAlignee, 18);
    EXPECT_EQ(t.e.instant.DateAlignee, " Sa.1.1.2000      ");
}

// Nothing is built when nothing reads: the point of the whole thing.
TEST(TextesDeLInstant, RienNEstConstruitSansLecture) {
    EtatDeTest t;
    Poser(t.e, {2026, 6, 21, 10.25});
    EXPECT_TRUE(t.e.instant.Dat.EnAttente());
    EXPECT_TRUE(t.e.instant.DatHm.EnAttente());
    EXPECT_TRUE(t.e.noyau.SexaSec.EnAttente());
    EXPECT_EQ(t.e.instant.DatHm.size(), std::string("Di.21.6.2026  10h 15m ").size());
    EXPECT_FALSE(t.e.instant.DatHm.EnAttente());
    EXPECT_TRUE(t.e.instant.Dat.EnAttente());
    // The part texts of any sexagesimal conversion, likewise.
    SexaDm(t.e, -12.75);
    EXPECT_TRUE(t.e.noyau.SexaMin.EnAttente());
    EXPECT_EQ(t.e.noyau.SexaDeg + t.e.noyau.SexaMin, " 12 45");
}

}  // namespace
