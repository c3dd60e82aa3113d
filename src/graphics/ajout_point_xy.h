#pragma once
// The point writer: every line of a dial's drawing reaches the point file
// through AjoutPointXY, one point at a time, in millimetres. It applies the
// drawing rules of the run (night points, forced colours and widths, dotted
// lines, coordinates beyond +-100000 mm), makes the record and appends it to
// the three-level buffer e.graphismes.BufXY1..3; the driver's flush writes
// the buffer to the file at the end of the run.
#include <string>

struct Etat;

inline constexpr double LimiteCoordonnee = 100000;

// Appends the point (x, y) with its colour, line style, pen width and comment.
// The rules, in order:
// - an empty comment becomes " " in the caller's variable;
// - a comment holding a comma: the warning (once per run of the driver) and
//   the comma written as ";" (the caller's text keeps it); control
//   characters are written as blanks;
// - x or y not a number: nothing is written and the next record written
//   becomes a pen-up (a new polyline);
// - |x| or |y| > 100000: the record becomes a pen-up and the point is
//   brought back along its direction from the origin onto the square of
//   +-100000 mm (an infinite coordinate: along its axis), so that a line
//   drawn from it keeps the direction of the far point it stands for; the
//   caller's x beyond +-100000 becomes +-100000, as its own coordinate;
// - the Sun's altitude e.astre.ha below -0.01 (night): colour 0, width 1,
//   and style 2 (dotted) unless it is 5;
// - a colour other than 7 takes the forced colours of page 6 (the last set
//   of black, blue, green, red, magenta, yellow wins);
// - forced widths multiply the width by CoefGrosseur (1 when it is 1);
// - dotted lines: style 0 is written 2 with width 1.
// A pen-up record is preceded by two lines of one blank. BufXY1 moves to
// BufXY2 when it holds more than 1000 characters, BufXY2 to BufXY3 beyond
// 10000.
void AjoutPointXY(Etat& e, double& x, double y, int couleur, int style, int largeur, std::string& commentaire);
