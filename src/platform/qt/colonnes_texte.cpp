#include "platform/qt/colonnes_texte.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

namespace {

// A field of a line: the width of its leading blanks, and of the rest.
struct Champ {
    double blancs = 0, reste = 0;
};

}  // namespace

std::vector<QList<QTextOption::Tab>> TabulationsDesLignes(const QStringList& lignes, const QFont& police) {
    const QFontMetricsF m(police);
    const double ecart = m.horizontalAdvance(QStringLiteral("  "));
    // The tables of the text, one after the other: each gathers the lines
    // that hold its number of tabs up to a line that holds another number
    // (lines without a tab are passed over).
    std::vector<std::vector<std::size_t>> tables;
    std::vector<std::vector<Champ>> champs(static_cast<std::size_t>(lignes.size()));
    qsizetype tabsDeLaTable = 0;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QStringList c = lignes[i].split(QChar('\t'));
        const qsizetype n = c.size() - 1;
        if (n == 0) continue;
        if (n != tabsDeLaTable) {
            tables.emplace_back();
            tabsDeLaTable = n;
        }
        tables.back().push_back(static_cast<std::size_t>(i));
        std::vector<Champ>& l = champs[static_cast<std::size_t>(i)];
        for (const QString& champ : c) {
            qsizetype debut = 0;
            while (debut < champ.size() && champ[debut] == QChar(' ')) ++debut;
            const double blancs = m.horizontalAdvance(champ.left(debut));
            l.push_back({blancs, m.horizontalAdvance(champ) - blancs});
        }
    }
    // Each table's columns, one after the other: the text of the k-th field of
    // every line (after its leading blanks) starts at the k-th column, which
    // stands the width of two blanks past the end of every (k-1)-th field. A
    // line's stop stands before its column by the width of its field's leading
    // blanks, past the end of its previous field: a heading written with
    // blanks before its words has them over the values of the column before.
    std::vector<QList<QTextOption::Tab>> r(static_cast<std::size_t>(lignes.size()));
    for (const std::vector<std::size_t>& t : tables) {
        const std::size_t n = champs[t.front()].size() - 1;
        std::vector<double> fin(t.size());  // where each line's previous field ends
        for (std::size_t j = 0; j < t.size(); ++j) {
            const Champ& premier = champs[t[j]][0];
            fin[j] = premier.blancs + premier.reste;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            double colonne = 0;
            for (std::size_t j = 0; j < t.size(); ++j)
                colonne = std::max(colonne, fin[j] + std::max(ecart, champs[t[j]][k].blancs + ecart / 2));
            for (std::size_t j = 0; j < t.size(); ++j) {
                const Champ& c = champs[t[j]][k];
                r[t[j]].append(QTextOption::Tab(colonne - c.blancs, QTextOption::LeftTab));
                fin[j] = colonne + c.reste;
            }
        }
    }
    return r;
}

std::unique_ptr<QTextLayout> LigneDisposee(const QString& ligne, const QFont& police,
                                           const QList<QTextOption::Tab>& tabulations) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabs(tabulations);
    auto l = std::make_unique<QTextLayout>(ligne, police);
    l->setTextOption(option);
    l->beginLayout();
    QTextLine t = l->createLine();
    if (t.isValid()) {
        t.setLineWidth(1e6);
        t.setPosition(QPointF(0, 0));
    }
    l->endLayout();
    return l;
}
