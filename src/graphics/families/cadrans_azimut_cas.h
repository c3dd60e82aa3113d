#pragma once
// The cases of the azimuth and styleless dials, one function each, and what
// tells the two families apart in the cases they share.
#include <string>

#include "core/nombres.h"
#include "core/saisie_nombres.h"

struct Etat;

namespace azimut {

// The differences of family 13 from family 11 in the shared cases.
struct Variante {
    int famille = 11;
    bool bip = true;      // a beep before the hours' question
    bool options = true;  // the night and under-plane options clear the point's status
    std::string messageNonProgramme;
};
const Variante& VarianteFami11();
const Variante& VarianteFami13();

// A dial coordinate in unit segments to millimetres, to 2 decimals.
double Mm(const Etat& e, double v);
// Family 11: the lines of the night and of a Sun under the plane drawn on
// request (EtatJour, EtatPoint cleared).
void AppliquerOptions(Etat& e, const Variante& v);
// The generalised spider (1620) has no shadow point: its message once per
// run, and true (nothing is drawn).
bool TypeSansGeometrie(Etat& e);
// The chosen instant of 5900, taken as typed: only a year outside the years
// the models hold for (kAnneeSaisieMin to kAnneeSaisieMax) or an hour outside
// the day gets a message and false. The boxes and page 7 refuse them first.
bool DateTracable(Etat& e);
inline const std::string MessageDateHorsLimites = " Date impossible : l'année doit être entre " +
                                                  TexteNombreSansBlanc(kAnneeSaisieMin) + " et " +
                                                  TexteNombreSansBlanc(kAnneeSaisieMax) +
                                                  " et l'heure entre 0 et 24. ";

void CourbesHeures(Etat& e, const Variante& v);    // 5320
void LignesDates(Etat& e, const Variante& v);      // 5620
void ConiqueDUneDate(Etat& e, const Variante& v);  // 5900
void GraduationsAzimut(Etat& e);                   // 6020
void SecteursPrieres(Etat& e);                     // 6060
void LignesAzimutAraignee(Etat& e);                // 6100, family 11
void Cavite(Etat& e);                              // 5350
void Almucantars(Etat& e);                         // 5990
void LignesAzimutCylindre(Etat& e);                // 6100, family 13

}  // namespace azimut
