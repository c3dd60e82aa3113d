// KOVA: the bifilar-dial plotter. One object holds the whole run's state; its
// procedures take no arguments and work on that state, as the program's
// dialogue calls them. Every quantity is held in 32 bits (float); expressions
// are evaluated in double and stored back, which fixes the point counts of
// the sweeps. The wires and the time zone are held as typed (double): they
// are shown back as typed, and an angle typed close to 90 stays apart from
// 90, the parallel wire.
//
//   soleil.cpp    the compact Sun model and its times
//   ombres.cpp    pillars, wire shadows, their crossing, the phantom filter
//   trace.cpp     the point plotter and the five curve families
//   dialogue.cpp  start-up, new dial, drawing pass, legend and menu
#pragma once

#include <cstdint>
#include <string>

#include "kova/fenetre.h"

namespace kova {

// The article that presents the program and its parameters, delivered with
// it, as the banner names it (relative to the program's source tree).
inline constexpr const char* ArticleKova = "docs/kova.md";

class Kova {
 public:
  explicit Kova(Fenetre& fenetre);

  // The whole life of the program: banner, place and plane, wires, drawing,
  // menu. Returns the exit status (0) when the user quits.
  int main();

  // --- Sun model and times ---
  void constantesSoleil();
  void calculhoraire();
  void calculastro();
  // Whether a legal time lies in the day's hours of the last calculastro:
  // from half an hour after the rise to half an hour before the set, also
  // when that span runs past midnight; every hour when the Sun does not set.
  bool dansLesHeuresDuJour(float heure) const;
  void hauteursoleilfn();
  void ROTrautourz();
  void Rotrautoury();
  // The legal time heure (no minutes) on the day and month already set, and
  // the three procedures above run for it.
  void soleilA(float heure);

  // --- Pillars, shadows and their crossing ---
  void placementDesPiliers();
  void calculOmbrePilier();
  void calclcadran();
  void correctionalphbeta();
  void filtrepointsfantomes();
  void filtrepointsfantomesbis();
  // Whether the ray from (X1, Y1) in direction alph meets the ray from
  // (X3, Y3) in direction beta: sets reponse to "OUI" when it does.
  void filtreDesRayons(float X1, float Y1, float X3, float Y3);
  void faceEclairee();  // the lit-face test: sets pendage

  // --- Plotting ---
  void dessin();
  void dessindateszodiaque();
  void dessindeshuits();
  void dessinligneshorairessolaires();
  void debutjour();
  void Finjour();
  // Half an hour after sunrise (apresLever) or before sunset, November to June.
  void courbeDuJour(int couleur, bool apresLever);
  void dessinDesPiliers();
  // The days without rise or set that the pass met, said above the drawing,
  // on the "SUITE ?" line to its right, where nothing else is written.
  void joursSansLeverNiCoucher();

  // --- Dialogue ---
  void demarrage();
  void nouveauCadran();
  void passeDeDessin();
  void legende();
  // Shows the menu, reads the answer and acts on it; false when the program ends.
  bool menu();

  // Degrees shown for the place and the plane: the values as typed,
  // truncated to hundredths.
  double degresAffiches(float degres) const;

  Fenetre& fenetre;

  // Constants of the Sun model.
  float VitesseAngMoy = 0, NbrJQdPresSoleil = 0, NbrJQdPtVernal = 0, exentricite = 0, obliquite = 0;
  float NbPI = 0, ht = 0;

  // Place.
  float longitude = 0, lattitude = 0;
  double fuseau = 0;
  // The place and the plane as typed, in degrees, for the legend and the menu.
  float longitudeTapee = 0, lattitudeTapee = 0, declinaisonTapee = 0, inclinaisonTapee = 0;

  // The instant handed to the Sun model.
  float numeroJour = 0, numeroMois = 0, heureLegale = 0, minutHLegale = 0;

  // Results of the Sun model.
  float h = 0, tempsUniversel = 0, NbrJdepuisMars = 0, anomalie = 0, LongitMoy = 0, LongitVrai = 0;
  float x = 0, y = 0, z = 0, EQ = 0, Declinaison = 0;
  float pm = 0, pmmemoire = 0, HS = 0, cs = 0, ah = 0, DEB = 0, DEBmem = 0, FIN = 0, FINmem = 0;
  // Whether the current drawing pass met a day without rise, or without
  // set: the pass says each once, when its curves are drawn.
  bool sansLeverDit = false, sansCoucherDit = false;
  float anglehoraire = 0, a1 = 0, hauteursoleil = 0, azimut = 0;
  float r = 0, rx = 0, ry = 0, rz = 0;

  // The table.
  float declinaisonCadran = 0, inclnaisonCadran = 0, anglPole = 0;
  float typeCadran = 0;

  // Pillars 1 to 4 (index 0 unused): the feet that end the wires' ground
  // lines, and the tops the wires pass through, as the point of the table
  // under each top and its height.
  float XBasePilier[5] = {}, YBasePilier[5] = {}, styleDroittt[5] = {};
  float XSousSommet[5] = {}, YSousSommet[5] = {};

  // Wires.
  double Az1 = 0, Az2 = 0, angli1 = 0, angli2 = 0, distancefil1 = 0, distancefil2 = 0;
  double x20 = 0, y20 = 0;
  float longueurprojfil = 800;
  float Az1Rad = 0, Az2Rad = 0, angli1Rad = 0, angli2Rad = 0;

  // Shadows and crossing.
  float Xombrgonon[5] = {}, Yombrgonon[5] = {};
  float alph = 0, beta = 0;
  int Xcadran = 0, Ycadran = 0, XPombre = 0, YPombre = 0;
  std::string reponse = "NON", pendage = "NON";
  float styleDroit = 0, Xcent = 0, Ycent = 0, Xcadran2 = 0, Ycadran2 = 0, prov1 = 0, prov2 = 0;
  int nu = 0;
  float gama = 0, absint = 0, ordint = 0;

  // Plotting.
  float compte = 1;
  std::string balise;
  float ih = 0;
  std::int16_t n = 0;
  float nm = 0, nj = 0, decalage = 0;

  // The last menu answer.
  std::string f;
};

}  // namespace kova
