#include "platform/qt/colonnes_texte.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

std::vector<QList<QTextOption::Tab>> TabulationsDesLignes(const QStringList& lignes, const QFont& police) {
    const QFontMetricsF m(police);
    const double ecart = m.horizontalAdvance(QStringLiteral("  "));
    // The tables of the text, one after the other: each gathers the lines
    // that hold its number of tabs up to a line that holds another number
    // (lines without a tab are passed over); for each, the widest k-th field.
    std::vector<std::vector<double>> largeurs;
    std::vector<int> table(static_cast<std::size_t>(lignes.size()), -1);
    qsizetype tabsDeLaTable = 0;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QStringList c = lignes[i].split(QChar('\t'));
        const qsizetype n = c.size() - 1;
        if (n == 0) continue;
        if (n != tabsDeLaTable) {
            largeurs.emplace_back(static_cast<std::size_t>(n), 0.0);
            tabsDeLaTable = n;
        }
        table[static_cast<std::size_t>(i)] = static_cast<int>(largeurs.size()) - 1;
        std::vector<double>& l = largeurs.back();
        for (qsizetype k = 0; k < n; ++k)
            l[static_cast<std::size_t>(k)] = std::max(l[static_cast<std::size_t>(k)], m.horizontalAdvance(c[k]));
    }
    // The stops of each table, one column after the other.
    std::vector<QList<QTextOption::Tab>> arrets;
    for (const std::vector<double>& l : largeurs) {
        QList<QTextOption::Tab>& a = arrets.emplace_back();
        double x = 0;
        for (double largeur : l) {
            x += largeur + ecart;
            a.append(QTextOption::Tab(x, QTextOption::LeftTab));
        }
    }
    std::vector<QList<QTextOption::Tab>> r;
    r.reserve(table.size());
    for (int t : table) r.push_back(t < 0 ? QList<QTextOption::Tab>() : arrets[static_cast<std::size_t>(t)]);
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
