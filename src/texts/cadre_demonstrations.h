#pragma once
// What the four demonstration dials of page 1 share: their explanation box,
// the fixed set-up that each imposes and saves, the Sun seen from a wall as
// the first two write it out, and their end (the flush of the points, the
// status texts, page 8's scale box). Each demonstration computes its points
// in place and hands them to the point writer, without the graphism driver:
// its point file holds no header and no origin cross.
#include <initializer_list>
#include <optional>
#include <string>

struct Etat;

namespace demonstration {

// The demonstration place: a real town near these coordinates. The program's
// own, as a first start's: neither the town table nor the user's place file
// names it, and nothing asks him to check it.
inline const std::string Lieu = "Ussel (Corrèze)";
inline constexpr double Phi = 45.5;
inline constexpr double Lg = -2.3;  // 2.3 degrees east

inline const std::string TitreExplication = "Documenter le programmeur";
// The two lines that end the explanations of demonstrations 2 to 4.
inline const std::string LigneBut = " Le but de cette procédure  est uniquement de documenter ";
inline const std::string LigneRepreneur = "un éventuel programmeur-repreneur de Tarvelum. ";

// One fixed set-up.
struct Reglage {
    int Typca = 0;
    int famille = 0;            // written into the type's catalogue entry
    std::string nomVulgaire;    // likewise
    std::optional<double> Dg;   // none: the declination in force is kept
    double Z = 0;
    std::string Nom_Unite;
    double Unite_Defaut = 0;    // the unit segment takes it
    float Decalage_Y = 0;
    double Va1 = 0;
};

// The vertical offset of the wall dials: the whole number nearest 0.3 Z.
float DecalageDesMurs(double Z);

// The explanation: TexteRapport := each line followed by CrLf, shown with the
// information icon, OK, and the title TitreExplication.
void Expliquer(Etat& e, std::initializer_list<std::string> lignes);

// The set-up: the type and its catalogue entry, the place, the plane, the
// unit segment (its default length), the offset, scale 100, the extra
// parameters (Va1 as given, the others 0). Then nothing is saved yet.
void Imposer(Etat& e, const Reglage& r);
// The set-up saved into the parameters file (through the state's link); the
// points that follow are a new run for the messages shown once per run.
void Enregistrer(Etat& e);

// A length in unit segments to millimetres, to 2 decimals.
double Mm(const Etat& e, double unites);

// The Sun of De, aH at the place, seen from the plane Dg, Z, as the wall
// demonstrations write it out: Az, ha (" Nuit " in EtatJour below -1 degree),
// Ygk, GKS ("N.E." in EtatPoint when the plane is not lit), with the guards
// that keep ha, GKS away from 0 and Ygk away from the multiples of 90.
void SoleilVuDuPlan(Etat& e);
// The shadow of a right style one unit long: Xk, Yk from Ygk and GKS.
void OmbreDuStyleDroit(Etat& e);

// The end: the buffered records appended to the point file, EtatPoint and
// EtatJour emptied, page 8's scale box given the text of Echelle.
void Terminer(Etat& e);

}  // namespace demonstration
