// The life of the program: banner, place and plane asked once, then the wires,
// a drawing pass with its legend, and the menu that changes one parameter and
// redraws, starts a new dial at the same place, or quits.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "kova/kova.h"
#include "kova/nombres.h"

namespace kova {

namespace {
using D = double;

void Ligne(Fenetre& f, const std::string& texte) {
  f.ecrireTexte(texte);
  f.finLigne();
}

// What each question expects. The ranges keep out what would break the
// computation: a latitude beyond a pole, a wire lying on or under the table
// (a distance of 0, an angle of -90 from the normal or the same angle a turn
// away). The type of hour lines and the other angles keep every value: any
// other type draws neither family; a wire's angle is taken as its equivalent
// within a half turn either way, and one the plotter does not handle (a wire
// under the table) draws only the pillars. The place also takes the main
// program's forms: a compass letter, degrees and minutes.
const Attendu AttenduLongitude{
    "la longitude en degrés décimaux, comptée positive vers l'ouest", -2.35, -180, 180, false, {}, {},
    Lettres::OuestEst};
const Attendu AttenduLatitude{"la latitude en degrés décimaux", 48.85, -90, 90, false, {}, {}, Lettres::NordSud};
const Attendu AttenduFuseau{"le fuseau horaire en heures (heure légale moins temps universel)", 1, -12, 14};
const Attendu AttenduTypeLignes{"le type de lignes horaires (1, 2 ou 3)", 3};
const Attendu AttenduDeclinaison{"la déclinaison du cadran en degrés", 30, -360, 360};
const Attendu AttenduInclinaison{"l'inclinaison du cadran en degrés", 60, -360, 360};

// A number within a sentence: a wire's number, a bound.
std::string EnPhrase(double v) { return TexteNombre(v, FormeNombre::Phrase); }

Attendu AzimutDuFil(int fil) {
  return {"l'azimut Az" + EnPhrase(fil) + " du fil " + EnPhrase(fil) + " en degrés", 90, -360, 360};
}
Attendu AngleDuFil(int fil) {
  Attendu a{"l'angle i" + EnPhrase(fil) + " du fil " + EnPhrase(fil) +
                " avec la normale à la table en degrés (90 : parallèle)",
            45, -360, 360, false, {}, {-270, -90, 270}};
  a.bornes = " entre " + EnPhrase(a.min) + " et " + EnPhrase(a.max) + ", sauf " + EnPhrase(a.exclus[0]) + ", " +
             EnPhrase(a.exclus[1]) + " et " + EnPhrase(a.exclus[2]) + " qui couchent le fil sur la table";
  return a;
}
Attendu DistanceDuFil(int fil) {
  return {"la distance du fil " + EnPhrase(fil) + " à la table en pixels", 150, 0, LimiteSaisie, true,
          ", plus grande que 0 et d'au plus " + EnPhrase(LimiteSaisie)};
}

// A wire's angle as the plotter takes it: its equivalent from -180 to 180
// (320 is -40, the same wire). A value whose equivalent is 90 other than 90
// itself is refused by the question, so 90 stays the parallel wire.
double AngleDansLeTour(double angle) {
  double a = std::fmod(angle, 360.0);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}
Attendu PiedDuFil2(const char* nom) { return {std::string(nom) + " en pixels", 200}; }

// Asks `invite` until the answer is a number that `a` accepts: each refusal is
// written on its own line and the question comes again, nothing being changed
// meanwhile. An empty answer (nothing but blanks) gives nothing when
// `videAdmis`; otherwise it is refused like any text that is not a number.
std::optional<double> DemanderSinonRien(Fenetre& f, const std::string& invite, const Attendu& a, bool videAdmis) {
  for (;;) {
    const std::string ligne = f.lireLigne(invite);
    if (videAdmis && ReponseVide(ligne)) return std::nullopt;
    const std::string refus = Refus(ligne, a);
    if (refus.empty()) return *ValeurTapee(ligne, a);
    Ligne(f, refus);
  }
}

// A value asked at start-up (the place and the type of hour lines, which hold
// to the end, and the plane): an empty answer is refused.
double DemanderReglage(Fenetre& f, const std::string& invite, const Attendu& a) {
  return *DemanderSinonRien(f, invite, a, false);
}

// A value of the wires: an empty answer gives 0, unless 0 is outside the
// question's range (a distance), where it is refused.
double DemanderFil(Fenetre& f, const std::string& invite, const Attendu& a) {
  const bool zeroAdmis = Refus("0", a).empty();
  return DemanderSinonRien(f, invite, a, zeroAdmis).value_or(0.0);
}

double DemanderAngle(Fenetre& f, const std::string& invite, int fil) {
  return AngleDansLeTour(DemanderFil(f, invite, AngleDuFil(fil)));
}

// A wire made parallel from the menu floats at its distance: one never typed
// (0, which the question refuses) is asked.
void DistanceSiParallele(Fenetre& f, double angle, double& distance, int fil) {
  if (angle == 90 && !(distance > 0))
    distance = DemanderFil(f, "nouvelle valeur de la d" + EnPhrase(fil), DistanceDuFil(fil));
}
}  // namespace

double Kova::degresAffiches(float degres) const { return CentiemesTronques(degres); }

void Kova::demarrage() {
  fenetre.ouvrir("KOVA: Cadran Bifilaire incliné déclinant à fils quelconques", 1300, 800);
  constantesSoleil();
  fenetre.tailleTexte(14);
  fenetre.marquerPoint(5, 25);

  Ligne(fenetre, "Présenté par l'atelier de gnomonique Umbrafex");
  Ligne(fenetre, "Programme de dessin de cadrans solaires bifilaires inclinés déclinants à fils quelconques");
  Ligne(fenetre, "+++++++++++++++++++++++++KOVA-0.4+++++++++++++++++++++++++++++++");
  Ligne(fenetre, "Auteurs : l'équipe KOVA, joignable par le suivi des demandes du projet");
  fenetre.finLigne();
  Ligne(fenetre, "Pour la signification des paramètres et les limites à ne pas franchir.....*");
  Ligne(fenetre, "*voir l'article de présentation de KOVA, livré avec le programme : " + std::string(ArticleKova));
  fenetre.finLigne();
  fenetre.finLigne();
  Ligne(fenetre, "Programme expérimental sans aucune garantie !!");
  Ligne(fenetre, "Merci de nous faire part de toute constatation originale...");
  fenetre.finLigne();
  fenetre.finLigne();

  Ligne(fenetre, "CARACTERISTIQUES DU LIEU");
  longitude = static_cast<float>(DemanderReglage(fenetre, "longitude = ", AttenduLongitude));
  lattitude = static_cast<float>(DemanderReglage(fenetre, "latitude = ", AttenduLatitude));
  fuseau = DemanderReglage(fenetre, "fuseau horaire = ", AttenduFuseau);

  Ligne(fenetre, "CARACTERISTIQUES DU CADRAN");
  Ligne(fenetre, " type de lignes horaires: ");
  typeCadran = static_cast<float>(DemanderReglage(fenetre,
                               "1 = temps vrai (heures solaires); 2 = h. légales (HSol. + EqT. + Long° + fuseau); 3 = "
                               "les deux à la fois",
                               AttenduTypeLignes));
  declinaisonCadran = static_cast<float>(DemanderReglage(fenetre, "déclinaison du cadran", AttenduDeclinaison));
  inclnaisonCadran = static_cast<float>(DemanderReglage(fenetre, "inclinaison du cadran", AttenduInclinaison));

  longitudeTapee = longitude;
  lattitudeTapee = lattitude;
  declinaisonTapee = declinaisonCadran;
  inclinaisonTapee = inclnaisonCadran;
  longitude = static_cast<float>(D(longitude) * D(NbPI) / 180.0);
  anglPole = static_cast<float>((90.0 - D(lattitude)) * D(NbPI) / 180.0);
  lattitude = static_cast<float>(D(lattitude) * D(NbPI) / 180.0);
  declinaisonCadran = static_cast<float>(D(declinaisonCadran) * D(NbPI) / 180.0);
  inclnaisonCadran = static_cast<float>(D(inclnaisonCadran) * D(NbPI) / 180.0);
  ht = static_cast<float>(-0.8333333 * D(NbPI) / 180.0);
}

void Kova::nouveauCadran() {
  fenetre.effacer();
  Az1 = DemanderFil(fenetre, "Az1 = ", AzimutDuFil(1));
  Az2 = DemanderFil(fenetre, "Az2 = ", AzimutDuFil(2));
  for (int k = 1; k <= 4; ++k) styleDroittt[k] = 0;
  Ligne(fenetre, "Si un seul fil // à la table (=90°) alors c'est le fil 1");
  angli1 = DemanderAngle(fenetre, "i1 = ", 1);
  if (angli1 == 90) distancefil1 = DemanderFil(fenetre, "distance du fil 1 à la table =   ", DistanceDuFil(1));
  angli2 = DemanderAngle(fenetre, "i2 = ", 2);
  if (angli2 == 90) distancefil2 = DemanderFil(fenetre, "distance du fil 2 à la table =   ", DistanceDuFil(2));
  if (!(angli1 == 90 && angli2 == 90)) {
    x20 = DemanderFil(fenetre, "x20 = ", PiedDuFil2("x20"));
    y20 = DemanderFil(fenetre, "y20 = ", PiedDuFil2("y20"));
  } else {
    x20 = 0;
    y20 = 0;
  }
  XBasePilier[1] = 650;
  YBasePilier[1] = 350;
}

void Kova::legende() {
  fenetre.tailleTexte(14);
  fenetre.couleur(Couleur::Palette(Rouge));
  fenetre.marquerPoint(5, 700);
  fenetre.ecrireTexte("  Az1 =" + TexteNombre(Az1));
  if (angli1 == 90)
    fenetre.ecrireTexte(";   d1 =" + TexteNombre(distancefil1));
  else
    fenetre.ecrireTexte(";   i1 =" + TexteNombre(angli1));

  fenetre.couleur(Couleur::Palette(Bleu));
  fenetre.marquerPoint(5, 720);
  fenetre.ecrireTexte("  Az2 =" + TexteNombre(Az2));
  if (angli2 == 90) {
    fenetre.ecrireTexte(";   d2 =" + TexteNombre(distancefil2));
  } else {
    fenetre.ecrireTexte(";   i2 =" + TexteNombre(angli2) + ";   x20 =" + TexteNombre(x20) + ";   y20 =" +
                        TexteNombre(y20));
    fenetre.finLigne();
  }

  fenetre.couleur(Couleur::Palette(Noir));
  fenetre.marquerPoint(5, 740);
  Ligne(fenetre, "   longitude = " + TexteNombre(degresAffiches(longitudeTapee)) + ";  latitude = " +
                     TexteNombre(degresAffiches(lattitudeTapee)) + ";   fuseau = " + TexteNombre(fuseau));
  Ligne(fenetre, "   déclinaison= " + TexteNombre(degresAffiches(declinaisonTapee)) + ";   inclinaison = " +
                     TexteNombre(degresAffiches(inclinaisonTapee)));
}

void Kova::joursSansLeverNiCoucher() {
  fenetre.couleur(Couleur::Palette(Noir));
  // On the "SUITE ?" line (baseline 25), right of it: the answer typed
  // there is echoed on the next line and blanks nothing of them.
  int x = 100;
  for (const auto& [dit, message] : {std::pair{sansCoucherDit, "Le soleil ne se couche pas"},
                                     std::pair{sansLeverDit, "Le soleil ne se lève pas"}}) {
    if (!dit) continue;
    fenetre.marquerPoint(x, 25);
    fenetre.ecrireTexte(message);
    x += 300;
  }
}

void Kova::passeDeDessin() {
  sansLeverDit = false;
  sansCoucherDit = false;
  placementDesPiliers();
  fenetre.effacer();
  dessindateszodiaque();
  if (typeCadran == 2 || typeCadran == 3) dessindeshuits();
  if (typeCadran == 1 || typeCadran == 3) dessinligneshorairessolaires();
  debutjour();
  Finjour();
  dessinDesPiliers();
  joursSansLeverNiCoucher();
  legende();
  fenetre.marquerPoint(5, 25);
  Ligne(fenetre, "SUITE ?");
  f = fenetre.lireLigne("");
}

bool Kova::menu() {
  fenetre.effacer();
  fenetre.marquerPoint(5, 25);
  Ligne(fenetre, "q pour quitter");
  Ligne(fenetre, "n pour nouveau cadran au même lieu");
  Ligne(fenetre, "NUMERO d'ordre pour modifier un paramètre ");
  fenetre.finLigne();
  fenetre.tailleTexte(14);
  Ligne(fenetre, "Valeurs en mémoire: ");

  fenetre.couleur(Couleur::Palette(Noir));
  Ligne(fenetre, "  longitude = " + TexteNombre(degresAffiches(longitudeTapee)) + ";  latitude = " +
                     TexteNombre(degresAffiches(lattitudeTapee)) + ";   fuseau = " + TexteNombre(fuseau));
  Ligne(fenetre, "   (0) déclinaison= " + TexteNombre(degresAffiches(declinaisonTapee)) + "   inclinaison = " +
                     TexteNombre(degresAffiches(inclinaisonTapee)));
  fenetre.couleur(Couleur::Palette(Rouge));
  Ligne(fenetre, "   (1) Az1 =" + TexteNombre(Az1));
  fenetre.couleur(Couleur::Palette(Bleu));
  Ligne(fenetre, "   (2) Az2 =" + TexteNombre(Az2));
  fenetre.couleur(Couleur::Palette(Rouge));
  Ligne(fenetre, "   (3) i1 =" + TexteNombre(angli1));
  if (angli1 == 90) Ligne(fenetre, "   (3b) d1 =" + TexteNombre(distancefil1));
  fenetre.couleur(Couleur::Palette(Bleu));
  Ligne(fenetre, "   (4) i2 =" + TexteNombre(angli2));
  if (angli2 == 90) Ligne(fenetre, "   (4b) d2 =" + TexteNombre(distancefil2));
  fenetre.couleur(Couleur::Palette(Noir));
  if (angli2 < 90) {
    Ligne(fenetre, "   (5) x20 =" + TexteNombre(x20));
    Ligne(fenetre, "   (6) y20 =" + TexteNombre(y20));
  }
  fenetre.finLigne();

  f = ChampLu(fenetre.lireLigne("réponse (n, q, 0, 1, 2, 3, 3b, 4, 4b, 5 ou 6) ?"));
  if (f == "n") {
    nouveauCadran();
  } else if (f == "+0") {
    YBasePilier[1] = static_cast<float>(D(YBasePilier[1]) - 50.0);
  } else if (f == "-0") {
    YBasePilier[1] = static_cast<float>(D(YBasePilier[1]) + 50.0);
  } else if (f == "0") {
    // The plane holds to the end like the place: an empty answer keeps the
    // value in memory instead of reading 0.
    declinaisonTapee = static_cast<float>(
        DemanderSinonRien(fenetre, "nouvelle valeur de la déclinaison", AttenduDeclinaison, true)
            .value_or(declinaisonTapee));
    inclinaisonTapee = static_cast<float>(
        DemanderSinonRien(fenetre, "nouvelle valeur de l'inclinaison", AttenduInclinaison, true)
            .value_or(inclinaisonTapee));
    declinaisonCadran = static_cast<float>(D(declinaisonTapee) * D(NbPI) / 180.0);
    inclnaisonCadran = static_cast<float>(D(inclinaisonTapee) * D(NbPI) / 180.0);
  } else if (f == "1") {
    Az1 = DemanderFil(fenetre, "nouvelle valeur de Az1", AzimutDuFil(1));
  } else if (f == "2") {
    Az2 = DemanderFil(fenetre, "nouvelle valeur de Az2", AzimutDuFil(2));
  } else if (f == "3") {
    angli1 = DemanderAngle(fenetre, "nouvelle valeur de i1", 1);
    DistanceSiParallele(fenetre, angli1, distancefil1, 1);
  } else if (f == "3b") {
    distancefil1 = DemanderFil(fenetre, "nouvelle valeur de la d1", DistanceDuFil(1));
  } else if (f == "4") {
    angli2 = DemanderAngle(fenetre, "nouvelle valeur de i2", 2);
    DistanceSiParallele(fenetre, angli2, distancefil2, 2);
  } else if (f == "4b") {
    distancefil2 = DemanderFil(fenetre, "nouvelle valeur de la d2", DistanceDuFil(2));
  } else if (f == "5") {
    x20 = DemanderFil(fenetre, "nouvelle valeur de x20", PiedDuFil2("x20"));
  } else if (f == "6") {
    y20 = DemanderFil(fenetre, "nouvelle valeur de y20", PiedDuFil2("y20"));
  } else {
    // "q", and anything else, an empty answer included, ends the program.
    return false;
  }
  return true;
}

int Kova::main() {
  demarrage();
  nouveauCadran();
  do {
    passeDeDessin();
  } while (menu());
  return 0;
}

}  // namespace kova
