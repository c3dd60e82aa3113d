// The point plotter and the five curve families. Counters that step by 0.01
// or 0.1 add the step to the previous value and store the sum in 32 bits:
// that fixes how many values each sweep takes and its last value.
#include <cmath>

#include "kova/kova.h"
#include "kova/nombres.h"

namespace kova {

namespace {
using D = double;

// Accepted area of a crossing, all bounds excluded.
constexpr int XMin = 50, XMax = 1250, YMin = 50, YMax = 700;

float Pas(float valeur, double pas) { return static_cast<float>(D(valeur) + pas); }

// January and February are months 13 and 14 of the model's year.
float MoisDuModele(float mois) { return mois < 3 ? static_cast<float>(D(mois) + 12.0) : mois; }
}  // namespace

void Kova::dessin() {
  faceEclairee();
  if (hauteursoleil < 0 || pendage == "NON") {
    compte = 1;
    return;
  }
  if (!dansLesHeuresDuJour(heureLegale)) {
    compte = 1;
    return;
  }
  calclcadran();
  if (!(Ycadran > YMin && Ycadran < YMax) || !(Xcadran > XMin && Xcadran < XMax)) {
    compte = 1;
    return;
  }
  // A wire is parallel to the table at exactly 90, anchored below 90 in size.
  const bool ancre2 = std::fabs(angli2) < 90;
  if (angli1 == 90 && angli2 == 90) {
    // Two parallel wires: every crossing is real.
  } else if ((angli1 == 90 || std::fabs(angli1) < 90) && ancre2) {
    // Wire 2 rises from its anchor; wire 1 is parallel (its shadow counts both
    // ways from its foot) or rises from its own anchor.
    correctionalphbeta();
    reponse = "NON";
    if (angli1 == 90)
      filtrepointsfantomesbis();
    else
      filtrepointsfantomes();
    if (reponse != "OUI") {
      compte = 1;
      return;
    }
  } else {
    // Wire 1 anchored with wire 2 parallel, or an angle beyond 90 in size: not handled.
    return;
  }
  if (compte == 1) {
    fenetre.marquerPoint(Xcadran, Ycadran);
    if (balise == "1") {
      fenetre.ecrireTexte(TexteNombre(ih));
      fenetre.finLigne();
    }
  } else {
    fenetre.tracerLigne(Xcadran, Ycadran);
  }
  compte = static_cast<float>(D(compte) + 1.0);
}

void Kova::dessindateszodiaque() {
  for (n = 6; n <= 12; ++n) {
    static constexpr int couleurs[] = {Rouge, Magenta, Jaune, Vert, Cyan, Bleu, Noir};
    fenetre.couleur(Couleur::Palette(couleurs[n - 6]));
    compte = 1;
    for (ih = 4; ih <= 22; ih = Pas(ih, 0.01)) {
      numeroJour = 21;
      numeroMois = MoisDuModele(n);
      soleilA(ih);
      dessin();
    }
    fenetre.couleur(Couleur::Palette(Noir));
  }
}

void Kova::dessindeshuits() {
  balise = "1";
  fenetre.crayon(2);
  for (ih = 4; ih <= 22; ih = Pas(ih, 1.0)) {
    compte = 1;
    for (nm = 1; nm <= 13; nm = Pas(nm, 0.1)) {
      fenetre.couleur(nm < 7 ? Couleur::Palette(Vert) : Couleur::RVB(30000, 30000, 40000));
      numeroJour = 1;
      numeroMois = MoisDuModele(nm);
      soleilA(ih);
      dessin();
    }
  }
  balise = " ";
  fenetre.crayon(1);
}

void Kova::dessinligneshorairessolaires() {
  for (ih = 4; ih <= 22; ih = Pas(ih, 1.0)) {
    balise = "1";
    compte = 1;
    for (nm = 1; nm <= 12; nm = Pas(nm, 1.0)) {
      fenetre.couleur(Couleur::Palette(Magenta));
      fenetre.crayon(1);
      for (nj = 1; nj <= 30; nj = Pas(nj, 1.0)) {
        numeroJour = nj;
        numeroMois = MoisDuModele(nm);
        soleilA(ih);
        // Legal time of this true solar hour on that day.
        decalage = static_cast<float>(D(pmmemoire) - 12.0);
        soleilA(static_cast<float>(D(decalage) + D(ih)));
        dessin();
      }
      fenetre.couleur(Couleur::Palette(Bleu));
      fenetre.crayon(1);
    }
    balise = "O";
  }
}

// The sunrise and sunset curves keep the day of the month that the family
// drawn before them left in numeroJour, and compute each month step once.
void Kova::debutjour() { courbeDuJour(Bleu, true); }

void Kova::Finjour() { courbeDuJour(Magenta, false); }

void Kova::courbeDuJour(int couleur, bool apresLever) {
  fenetre.couleur(Couleur::Palette(couleur));
  fenetre.crayon(2);
  compte = 1;
  for (nm = -1; nm <= 6; nm = Pas(nm, 0.1)) {
    numeroMois = MoisDuModele(nm);
    soleilA(12);  // the day's sunrise and sunset
    if (!std::isfinite(DEBmem) || !std::isfinite(FINmem)) {
      // No sunrise or no sunset that day: no point on the curve.
      compte = 1;
      continue;
    }
    soleilA(apresLever ? static_cast<float>(D(DEBmem) + 0.5) : static_cast<float>(D(FINmem) - 0.5));
    dessin();
  }
}

void Kova::dessinDesPiliers() {
  // A ground line from the first foot to the second; for a wire parallel to
  // the table also to the symmetric point, so that it is centred on the first.
  // Coordinates that are not usable pixels (from absurd typed values) are not drawn.
  auto ligneDeSol = [this](int premier, float angli) {
    const auto x1 = PixelTronque(XBasePilier[premier]);
    const auto y1 = PixelTronque(YBasePilier[premier]);
    const auto x2 = PixelTronque(XBasePilier[premier + 1]);
    const auto y2 = PixelTronque(YBasePilier[premier + 1]);
    if (x1 && y1 && x2 && y2) {
      fenetre.marquerPoint(*x1, *y1);
      fenetre.tracerLigne(*x2, *y2);
    }
    if (angli == 90) {
      const auto xs = PixelTronque(2.0 * D(XBasePilier[premier]) - D(XBasePilier[premier + 1]));
      const auto ys = PixelTronque(2.0 * D(YBasePilier[premier]) - D(YBasePilier[premier + 1]));
      if (x1 && y1 && xs && ys) {
        fenetre.marquerPoint(*x1, *y1);
        fenetre.tracerLigne(*xs, *ys);
      }
    }
  };
  fenetre.couleur(Couleur::Palette(Rouge));
  fenetre.crayon(2);
  const auto xp = PixelTronque(XBasePilier[1]);
  const auto yp = PixelTronque(YBasePilier[1]);
  if (xp && yp) {
    fenetre.cercle(*xp, *yp, 5);
    fenetre.cercle(*xp, *yp, 3);
  }
  fenetre.crayon(1);
  ligneDeSol(1, angli1);
  fenetre.couleur(Couleur::Palette(Noir));
  fenetre.couleur(Couleur::Palette(Bleu));
  ligneDeSol(3, angli2);
  fenetre.couleur(Couleur::Palette(Noir));
}

}  // namespace kova
