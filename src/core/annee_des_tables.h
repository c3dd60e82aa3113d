#pragma once
// What the yearly tables share with page 1 and the yearly Moon table: the year
// suggested by the year question, the question's text, the check of the year
// typed, and the line that dates a computed table.
#include <string>

struct Etat;
class Dialogues;

// The year two years after the last year divisible by 4 that is not later than
// An + 1: Int((An + 1) / 4) x 4 + 2 (2026 for 2023 to 2026, 2030 for 2027),
// brought back by fours within the years a box takes (7998 for 8000).
double AnneeSuggeree(double An);
// The year after An, or the last year a box takes.
double AnneeSuivante(double An);

// The year question's prompt, the suggested year last: "   Préférer la
// prochaine année bissextile + 2  :  2026".
std::string QuestionAnnee(double suggeree);
inline const std::string TitreQuestionAnnee = "Année ";

// The largest year, either way, that a computation accepts from the state:
// far beyond it the Julian day no longer holds a day exactly and the dates
// come back wrong. A typed year is held to the narrower range of the models
// (AttenduAnnee, core/saisie_nombres.h).
inline constexpr double AnneeLimite = 1e9;

inline const std::string MessageAnneeNonEntiere =
    " Année non valable : donner une année entière (par exemple 2026). La table n'est pas calculée. ";
inline const std::string MessageAnneeTropEloignee =
    " Année trop éloignée : donner une année entre -1000000000 et 1000000000. La table n'est pas calculée. ";

inline const std::string MessageAnneeAbsente = " Aucune année donnée : la table n'est pas calculée. ";

// Abandons the action (ActionAbandonnee, title "Année ") when the year has a
// decimal part (every date would be shifted) or lies beyond AnneeLimite;
// returns it otherwise.
double AnneeVerifiee(double an);

// A typed year: the input box (title "Année ") asked until its answer is a
// whole year within the models' range (AttenduAnnee), each refusal shown in
// between. An empty answer or Cancel abandons the action (MessageAnneeAbsente)
// before anything is changed.
double AnneeTapee(Dialogues& ui, const std::string& prompt, const std::string& defaut);

// The system's short date of today, from the local clock: "07/03/2026".
std::string DateCourte(Etat& e);
// The time of day of the local clock: "14:05:09".
std::string HeureDuJour(Etat& e);

// " Calcul effectué par le logiciel Umbrafex le : 07/03/2026 à   14h  5m " and
// CrLf: the date and the time of day of the local clock.
std::string LigneCalculEffectue(Etat& e);
