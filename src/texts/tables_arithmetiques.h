#pragma once
// Two workshop tables of page 1's menu "Divers": the whole-number right
// triangles (primitive Pythagorean triples) up to a hypotenuse of 1010 with
// the two numbers that generate each, and the addition, multiplication and
// power tables.
#include <string>

struct Etat;

// The triples: three title lines, then one line per triple ordered by
// hypotenuse, then by its generating x: Tab, x, ",", y, two Tab, the smaller
// leg, Tab, the larger leg, Tab, the hypotenuse. A triple whose legs differ by
// less than 5 comes after an empty line.
std::string TexteTriangles345();

// Kind 1 additions (tables 0 to 23), 2 multiplications (0 to 31), 3 powers of
// 0 to 10 (exponents 0 to 10); any other kind gives an empty text.
std::string TexteTableOperations(double genre);

// The report text := the triples.
void Table_Triangles_345(Etat& e);
// Asks the kind of table (the proposed answer " 2") and puts that table in the
// report text, which stays empty for any answer that is not 1, 2 or 3.
void Table_Multiplication(Etat& e);

inline const std::string InvitationGenreTable = "addi 1, multi 2,  exposant 3";
inline const std::string TitreGenreTable = "table";
inline const std::string GenreTablePropose = " 2";
