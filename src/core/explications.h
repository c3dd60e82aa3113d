#pragma once
// Pieces shared by the explanation texts of the numeric-examples mode.
#include <string>

struct Etat;

// Appends one explanation line: Tab, its content and CrLf.
void LigneExplication(std::string& rapport, const std::string& contenu);

// The given instant as the explanations write it:
// " Donné : Jo =  4<Tab> Mo =  10<Tab> An=  1957 Heure   19h 26m 24s ".
std::string DonneeDeLInstant(Etat& e);

// The four lines on the latitude, the sign conventions and the plane's
// gnomonic declination and inclination, as in the explanations of the Julian
// day and of the dial-plane coordinates.
void LignesDuLieuEtDuPlan(Etat& e, std::string& rapport);
