#pragma once
// Reference tables of refraction: the atmospheric refraction of an observed
// and of a true altitude from -1 to 70 degrees at a temperature and pressure
// the user gives, and the altitude of a ray of each whole altitude after it
// enters still water.
#include <string>

#include "core/textes.h"

struct Etat;

// The separator of the columns of both tables: seven blanks and a tab.
inline const std::string SeparateurRefraction = "       \t";

inline const std::string QuestionTemperature = " Température degrés C.";
inline const std::string TitreTemperature = "Température d. Celcius";
inline const std::string QuestionPression = " Pression atmosphérique mm mercure ";
inline const std::string TitrePression = " Pression atmosphérique mm Hg ";
inline const std::string MessageConditionsImpossibles =
    " Température de -273 °C ou moins, ou pression et température hors de portée du calcul :" + CrLf +
    " la table est calculée pour 10 °C et 760 mm de mercure.";

// The factor that brings the standard refraction (760 mm of mercury, 10 °C)
// to the pressure P (mm) and temperature T (°C).
double FacteurRefraction(double T, double P);

// Asks T and P, then replaces the report text by the table. A temperature at
// or below -273 °C, or a factor that is not a finite number, is refused with
// a message and the table takes 10 °C and 760 mm.
void Table_Refraction(Etat& e);

// The altitude in water of a ray of altitude h (degrees) in air, by the law
// of refraction with the index of water 1.333.
double HauteurDansLEau(double h);

// Replaces the report text by the air-water table of h = 0 to 90 degrees.
void Table_Refraction_Air_Eau(Etat& e);
