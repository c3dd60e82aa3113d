#include "platform/qt/colonnes_texte.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <map>

std::vector<QList<QTextOption::Tab>> TabulationsDesLignes(const QStringList& lignes, const QFont& police) {
    const QFontMetricsF m(police);
    const double ecart = m.horizontalAdvance(QStringLiteral("  "));
    // For each number of tabs, the widest k-th field of the lines that hold it.
    std::map<qsizetype, std::vector<double>> largeurs;
    std::vector<QStringList> champs;
    champs.reserve(static_cast<std::size_t>(lignes.size()));
    for (const QString& ligne : lignes) {
        champs.push_back(ligne.split(QChar('\t')));
        const QStringList& c = champs.back();
        const qsizetype n = c.size() - 1;
        if (n == 0) continue;
        std::vector<double>& l = largeurs[n];
        l.resize(static_cast<std::size_t>(n), 0.0);
        for (qsizetype k = 0; k < n; ++k)
            l[static_cast<std::size_t>(k)] = std::max(l[static_cast<std::size_t>(k)], m.horizontalAdvance(c[k]));
    }
    // The stops of each number of tabs, one column after the other.
    std::map<qsizetype, QList<QTextOption::Tab>> arrets;
    for (const auto& [n, l] : largeurs) {
        QList<QTextOption::Tab>& a = arrets[n];
        double x = 0;
        for (double largeur : l) {
            x += largeur + ecart;
            a.append(QTextOption::Tab(x, QTextOption::LeftTab));
        }
    }
    std::vector<QList<QTextOption::Tab>> r;
    r.reserve(champs.size());
    for (const QStringList& c : champs) r.push_back(c.size() > 1 ? arrets[c.size() - 1] : QList<QTextOption::Tab>());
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
