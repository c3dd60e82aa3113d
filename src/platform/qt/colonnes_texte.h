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
// the start of the line. The lines of one table share their columns: a table
// gathers the lines that hold the same number of tabs, from a line that holds
// another number to the next such line (lines without a tab between them, as
// blank lines, are passed over). The text of the k-th field of every one of
// its lines, after the field's leading blanks, starts at its k-th column, which
// stands past the end of the (k-1)-th field of every line by the width of two
// blanks at least: each value stands under its heading's words, whatever the
// widths of the fields before it and the blanks before the words. A line's
// stop is its column less the width of its field's leading blanks. A line
// without a tab has no stop.
std::vector<QList<QTextOption::Tab>> TabulationsDesLignes(const QStringList& lignes, const QFont& police);

// One such line laid out on one line (no wrapping) with its tab stops, its
// left end at x = 0.
std::unique_ptr<QTextLayout> LigneDisposee(const QString& ligne, const QFont& police,
                                           const QList<QTextOption::Tab>& tabulations);
