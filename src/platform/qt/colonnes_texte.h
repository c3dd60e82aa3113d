#pragma once
// The columns of a text whose fields are separated by tabs (the reports and
// tables): tab stops taken from the font's metrics, one layout for the screen's
// text areas and for the printed report.
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextOption>
#include <memory>
#include <vector>

class QTextLayout;

// The tab stops of each line of `lignes` laid out in `police`, in pixels from
// the start of the line. The lines of one table share their stops: a table
// gathers the lines that hold the same number of tabs, from a line that holds
// another number to the next such line (lines without a tab between them, as
// blank lines, are passed over). Its k-th stop stands past the end of the k-th
// field of every one of its lines (blanks included) by the width of two
// blanks, so that the k-th field of each row starts at the k-th column of its
// heading, whatever the width of the fields before it. A line without a tab
// has no stop.
std::vector<QList<QTextOption::Tab>> TabulationsDesLignes(const QStringList& lignes, const QFont& police);

// One such line laid out on one line (no wrapping) with its tab stops, its
// left end at x = 0.
std::unique_ptr<QTextLayout> LigneDisposee(const QString& ligne, const QFont& police,
                                           const QList<QTextOption::Tab>& tabulations);
