#pragma once
// The study of hour angles (indication 3094), a drawing for the programmer:
// the hour lines of one of five dial designs, each point commented with the
// angles that produced it, to compare the formulas with the drawing and the
// point-file listing. The driver runs it without Julian day, header records
// or family dispatch; it asks the design (and for the eyelet the hour
// system), writes no opening label record and stores no label.
//
// Left changed: the instant's He, Jo, Mo (eyelet), the year 2012 (designs 30
// and 40), the Sun's values, Xk, Yk, the statuses and TexteCom. Designs 30,
// 40 and 50 put the latitude and the plane back; the unit of 50 mm that
// design 50 takes is put back by the driver with the rest of the set-up.
#include <string>

struct Etat;

void Etudes_Angles_Horaires(Etat& e);

inline const std::string TitreTypeCadranEtude = " TYPE CADRAN ";
inline const std::string TitreTypeHeureEtude = " TYPE HEURE  ";
std::string QuestionTypeCadranEtude();
std::string QuestionTypeHeureEtude();
inline const std::string MessageTypeHeureEtudeInconnu = " N° choisi non prgrammé  remplacé par Vr.L";
