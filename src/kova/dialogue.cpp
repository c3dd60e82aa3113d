// The life of the program: banner, place and plane asked once, then the wires,
// a drawing pass with its legend, and the menu that changes one parameter and
// redraws, starts a new dial at the same place, or quits.
#include <cmath>

#include "kova/kova.h"
#include "kova/nombres.h"

namespace kova {

namespace {
using D = double;

void Ligne(Fenetre& f, const std::string& texte) {
  f.ecrireTexte(texte);
  f.finLigne();
}

float Demander(Fenetre& f, const std::string& invite) { return NombreLu(ChampLu(f.lireLigne(invite))); }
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
  longitude = Demander(fenetre, "longitude = ");
  lattitude = Demander(fenetre, "latitude = ");
  fuseau = Demander(fenetre, "fuseau horaire = ");

  Ligne(fenetre, "CARACTERISTIQUES DU CADRAN");
  Ligne(fenetre, " type de lignes horaires: ");
  typeCadran = Demander(fenetre,
                        "1 = temps vrai (heures solaires); 2 = h. légales (HSol. + EqT. + Long° + fuseau); 3 = les "
                        "deux à la fois");
  declinaisonCadran = Demander(fenetre, "déclinaison du cadran");
  inclnaisonCadran = Demander(fenetre, "inclinaison du cadran");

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
  Az1 = Demander(fenetre, "Az1 = ");
  Az2 = Demander(fenetre, "Az2 = ");
  for (int k = 1; k <= 4; ++k) styleDroittt[k] = 0;
  Ligne(fenetre, "Si un seul fil // à la table (=90°) alors c'est le fil 1");
  angli1 = Demander(fenetre, "i1 = ");
  if (angli1 == 90) distancefil1 = Demander(fenetre, "distance du fil 1 à la table =   ");
  angli2 = Demander(fenetre, "i2 = ");
  if (angli2 == 90) distancefil2 = Demander(fenetre, "distance du fil 2 à la table =   ");
  if (!(angli1 == 90 && angli2 == 90)) {
    x20 = Demander(fenetre, "x20 = ");
    y20 = Demander(fenetre, "y20 = ");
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

void Kova::passeDeDessin() {
  placementDesPiliers();
  fenetre.effacer();
  dessindateszodiaque();
  if (typeCadran == 2 || typeCadran == 3) dessindeshuits();
  if (typeCadran == 1 || typeCadran == 3) dessinligneshorairessolaires();
  debutjour();
  Finjour();
  dessinDesPiliers();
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
    declinaisonTapee = Demander(fenetre, "nouvelle valeur de la déclinaison");
    inclinaisonTapee = Demander(fenetre, "nouvelle valeur de l'inclinaison");
    declinaisonCadran = static_cast<float>(D(declinaisonTapee) * D(NbPI) / 180.0);
    inclnaisonCadran = static_cast<float>(D(inclinaisonTapee) * D(NbPI) / 180.0);
  } else if (f == "1") {
    Az1 = Demander(fenetre, "nouvelle valeur de Az1");
  } else if (f == "2") {
    Az2 = Demander(fenetre, "nouvelle valeur de Az2");
  } else if (f == "3") {
    angli1 = Demander(fenetre, "nouvelle valeur de i1");
  } else if (f == "3b") {
    distancefil1 = Demander(fenetre, "nouvelle valeur de la d1");
  } else if (f == "4") {
    angli2 = Demander(fenetre, "nouvelle valeur de i2");
  } else if (f == "4b") {
    distancefil2 = Demander(fenetre, "nouvelle valeur de la d2");
  } else if (f == "5") {
    x20 = Demander(fenetre, "nouvelle valeur de x20");
  } else if (f == "6") {
    y20 = Demander(fenetre, "nouvelle valeur de y20");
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
