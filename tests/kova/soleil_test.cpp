// The compact Sun model, against the day counts, equinox and times it is
// meant to give, and against plain astronomy where no exact value is given.
#include <gtest/gtest.h>

#include <cmath>

#include "kova/fenetre_scriptee.h"
#include "kova/kova.h"
#include "kova/lieu_essai.h"

namespace kova {
namespace {

constexpr double Degre = 3.14159265358979 / 180.0;

class ModeleSoleil : public ::testing::Test {
 protected:
  ModeleSoleil() : k(fenetre) { k.constantesSoleil(); }

  void Lieu(double longitudeOuest, double latitude, float fuseau) {
    essai::PlacerLieu(k, longitudeOuest, latitude, fuseau);
  }
  void Instant(float jour, float mois, float heure) { essai::PlacerInstant(k, jour, mois, heure); }
  // The model at a given day count (from 1 March, 0 h UT).
  void CompteDeJours(double jours) {
    k.numeroJour = 1;
    k.numeroMois = 3;
    k.heureLegale = static_cast<float>(jours * 24.0 + k.fuseau);
    k.minutHLegale = 0;
    k.calculhoraire();
  }

  essai::FenetreScriptee fenetre;
  Kova k;
};

TEST_F(ModeleSoleil, CompteDeJoursDuPremierDeChaqueMois) {
  Lieu(0, 45, 1);
  const int attendus[] = {0, 31, 62, 92, 123, 153, 184, 215, 245, 276, 307, 337};
  for (int mois = 3; mois <= 14; ++mois) {
    Instant(1, static_cast<float>(mois), 1);  // 0 h UT in time zone +1
    EXPECT_EQ(k.NbrJdepuisMars, attendus[mois - 3]) << "mois " << mois;
  }
  // The legal time counts in hours of Universal Time.
  Instant(1, 3, 13);
  EXPECT_FLOAT_EQ(k.NbrJdepuisMars, 0.5f);
}

TEST_F(ModeleSoleil, LongitudeMoyenneNulleA21_55EtEquinoxeDeMarsA19_66) {
  Lieu(0, 45, 0);
  CompteDeJours(21.55);
  EXPECT_NEAR(k.LongitMoy, 0.0, 1e-6);
  const double e = k.exentricite, M = k.anomalie;
  EXPECT_NEAR(k.LongitVrai, 2 * e * std::sin(M) + 1.25 * e * e * std::sin(2 * M), 1e-6);

  // The true longitude, and with it the declination, changes sign at 19.66.
  double avant = 19.0, apres = 20.5;
  for (int i = 0; i < 40; ++i) {
    const double milieu = (avant + apres) / 2;
    CompteDeJours(milieu);
    (k.LongitVrai < 0 ? avant : apres) = milieu;
  }
  EXPECT_NEAR(avant, 19.66, 0.006);
  CompteDeJours(19.60);
  EXPECT_LT(k.Declinaison, 0);
  CompteDeJours(19.72);
  EXPECT_GT(k.Declinaison, 0);
}

TEST_F(ModeleSoleil, DeclinaisonAuxSolsticesEtEquationDuTemps) {
  Lieu(0, 45, 0);
  Instant(21, 6, 12);
  EXPECT_NEAR(k.Declinaison / Degre, 23.44, 0.05);
  Instant(21, 12, 12);
  EXPECT_NEAR(k.Declinaison / Degre, -23.44, 0.05);
  // True noon on 3 November comes some 16 minutes before mean noon, on
  // 12 February some 14 minutes after.
  Instant(3, 11, 12);
  EXPECT_NEAR((k.pmmemoire - 12) * 60, -16.4, 0.6);
  Instant(12, 14, 12);
  EXPECT_NEAR((k.pmmemoire - 12) * 60, 14.2, 0.6);
}

TEST_F(ModeleSoleil, MidiVraiSelonLaLongitude) {
  Lieu(0, 45, 0);
  CompteDeJours(100);
  k.EQ = 0;
  k.calculastro();
  EXPECT_EQ(k.pm, 12.0f);
  EXPECT_EQ(k.pmmemoire, 12.0f);

  Lieu(15, 45, 0);  // 15 degrees west
  CompteDeJours(100);
  k.EQ = 0;
  k.calculastro();
  EXPECT_NEAR(k.pm, 13.0, 1e-5);
}

TEST_F(ModeleSoleil, ArcSemiDiurneDroitQuandCsEstNul) {
  Lieu(0, 0, 0);
  k.ht = 0;
  CompteDeJours(40);
  k.calculastro();
  ASSERT_EQ(k.cs, 0.0f);
  EXPECT_EQ(k.ah, static_cast<float>(double(k.NbPI) / 2));
  EXPECT_NEAR(k.DEB, k.pmmemoire - 6.0, 1e-5);
  EXPECT_NEAR(k.FIN, k.pmmemoire + 6.0, 1e-5);
  EXPECT_TRUE(fenetre.lignes.empty());
}

TEST_F(ModeleSoleil, LeverEtCoucherRamenesDansLaJournee) {
  // Legal time far behind the place's solar time: the sunrise comes out
  // negative and is returned 24 hours later.
  Lieu(0, 45, -12);
  Instant(21, 3, 12);
  const double leverBrut = (double(k.EQ) - k.ah) / (double(k.NbPI) / 12) + (double(k.fuseau) + k.h);
  ASSERT_LT(leverBrut, 0);
  EXPECT_NEAR(k.DEB, leverBrut + 24, 1e-4);
  EXPECT_EQ(k.DEBmem, k.DEB);
  // Far ahead: the sunset goes beyond 24 h and is returned 24 hours earlier.
  Lieu(0, 45, 12);
  Instant(21, 3, 12);
  const double coucherBrut = (double(k.EQ) + k.ah) / (double(k.NbPI) / 12) + (double(k.fuseau) + k.h);
  ASSERT_GT(coucherBrut, 24);
  EXPECT_NEAR(k.FIN, coucherBrut - 24, 1e-4);
  EXPECT_EQ(k.FINmem, k.FIN);
}

TEST_F(ModeleSoleil, LeverEtCoucherAParis) {
  // Paris, 21 June, summer time (UT + 2): about 5:47 and 21:58.
  Lieu(-2.33, 48.83, 2);
  Instant(21, 6, 12);
  EXPECT_NEAR(k.DEBmem, 5.78, 0.05);
  EXPECT_NEAR(k.FINmem, 21.96, 0.05);
}

TEST_F(ModeleSoleil, HauteurEtAzimut) {
  Lieu(-2.33, 48.83, 2);
  Instant(21, 6, 12);
  const float midi = k.pmmemoire;
  Instant(21, 6, midi);
  EXPECT_NEAR(k.hauteursoleil / Degre, 90 - 48.83 + 23.44, 0.1);
  EXPECT_NEAR(k.azimut / Degre, 0, 0.2);
  EXPECT_NEAR(k.anglehoraire, 2 * 3.14159265, 1e-3);
  Instant(21, 6, midi - 3);
  EXPECT_LT(k.azimut, 0);  // morning: east
  EXPECT_GT(k.hauteursoleil, 0);
  Instant(21, 6, midi + 3);
  EXPECT_GT(k.azimut, 0);  // afternoon: west
  // Midnight, and the azimut stays within -pi to pi.
  Instant(21, 6, midi + 12);
  EXPECT_LT(k.hauteursoleil, 0);
  EXPECT_LE(std::fabs(k.azimut), k.NbPI);
  // Six hours after true noon on the day of the equinox the Sun sets in the west.
  Lieu(0, 45, 0);
  Instant(20, 3, 18);  // day count 19.75
  Instant(20, 3, 18 + (k.pmmemoire - 12));
  EXPECT_NEAR(k.HS, 18, 1e-3);
  EXPECT_NEAR(k.hauteursoleil / Degre, 0, 0.2);
  EXPECT_NEAR(k.azimut / Degre, 90, 0.3);
}

TEST_F(ModeleSoleil, NuitOuJourPolairesNotesPourLaPasseDeDessin) {
  // Up to the poles themselves: at 90 degrees the latitude in radians lies
  // just beyond a right angle, which must not turn midsummer into night. The
  // model notes a day without set or rise for the drawing pass, which says
  // it; it writes nothing itself, in the middle of the drawing.
  for (double latitude : {80.0, 89.99, 90.0, -90.0}) {
    SCOPED_TRACE(latitude);
    fenetre.lignes.clear();
    k.sansLeverDit = k.sansCoucherDit = false;
    Lieu(0, latitude, 0);
    const float ete = latitude > 0 ? 6 : 12, hiver = latitude > 0 ? 12 : 6;
    Instant(21, ete, 12);
    EXPECT_TRUE(k.sansCoucherDit);
    EXPECT_FALSE(k.sansLeverDit);
    // Every hour of the day is one of its hours; no rise nor set to draw from.
    for (float heure : {0.0f, 0.3f, 4.0f, 12.0f, 23.9f, -3.0f, 30.0f}) EXPECT_TRUE(k.dansLesHeuresDuJour(heure));
    EXPECT_FALSE(std::isfinite(k.DEBmem) || std::isfinite(k.FINmem));
    Instant(21, hiver, 12);
    EXPECT_TRUE(k.sansLeverDit);
    for (float heure : {0.0f, 4.0f, 12.0f, 23.9f}) EXPECT_FALSE(k.dansLesHeuresDuJour(heure));
    EXPECT_TRUE(fenetre.lignes.empty());
  }
}

TEST_F(ModeleSoleil, HeuresDuJourPassantMinuit) {
  // Paris with the legal time 12 hours behind Universal Time: the day runs
  // from the afternoon past midnight to the morning.
  Lieu(-2.35, 48.85, -12);
  Instant(21, 6, 12);
  ASSERT_GT(k.DEB, k.FIN);
  EXPECT_NEAR(k.DEB, 15.9, 0.2);
  EXPECT_NEAR(k.FIN, 7.9, 0.2);
  for (float heure : {17.0f, 23.5f, 0.0f, 3.0f, 7.0f, -2.0f, 27.0f}) EXPECT_TRUE(k.dansLesHeuresDuJour(heure)) << heure;
  for (float heure : {8.0f, 12.0f, 15.5f, 32.0f}) EXPECT_FALSE(k.dansLesHeuresDuJour(heure)) << heure;
  // Half an hour from the rise and the set, 0.49 h being the limit.
  EXPECT_FALSE(k.dansLesHeuresDuJour(static_cast<float>(k.DEB + 0.48)));
  EXPECT_TRUE(k.dansLesHeuresDuJour(static_cast<float>(k.DEB + 0.5)));
  EXPECT_TRUE(k.dansLesHeuresDuJour(static_cast<float>(k.FIN - 0.5)));
  EXPECT_FALSE(k.dansLesHeuresDuJour(static_cast<float>(k.FIN - 0.48)));
  // The same day in the time zone of the place: nothing past midnight.
  Lieu(-2.35, 48.85, 0);
  Instant(21, 6, 12);
  ASSERT_LT(k.DEB, k.FIN);
  EXPECT_TRUE(k.dansLesHeuresDuJour(12));
  EXPECT_FALSE(k.dansLesHeuresDuJour(0));
  EXPECT_FALSE(k.dansLesHeuresDuJour(23.5f));
}

TEST_F(ModeleSoleil, LesDeuxTournesGardentLeVecteurUnitaire) {
  k.x = 0.6f;
  k.y = 0.8f;
  k.z = 0;
  k.r = static_cast<float>(3.14159265 / 2);
  k.ROTrautourz();  // x' = y, y' = -x
  EXPECT_NEAR(k.x, 0.8, 1e-6);
  EXPECT_NEAR(k.y, -0.6, 1e-6);
  EXPECT_EQ(k.rx, k.x);
  EXPECT_EQ(k.ry, k.y);
  k.Rotrautoury();  // x' = -z, z' = x
  EXPECT_NEAR(k.x, 0, 1e-6);
  EXPECT_NEAR(k.z, 0.8, 1e-6);
  EXPECT_NEAR(k.y, -0.6, 1e-6);
  EXPECT_EQ(k.rz, k.z);
}

}  // namespace
}  // namespace kova
