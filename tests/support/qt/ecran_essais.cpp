/*
 * Reads the test screen's size and bottom panel from UMBRAFEX_ECRAN_ESSAIS, falling back to the
 * primary screen's size.
 */
#include "support/qt/ecran_essais.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QScreen>

EcranEssais LireEcranEssais() {
    EcranEssais r;
    QByteArray texte = qgetenv("UMBRAFEX_ECRAN_ESSAIS");
    const qsizetype tiret = texte.indexOf('-');
    if (tiret >= 0) {
        r.panneau = std::max(texte.mid(tiret + 1).toInt(), 0);
        texte.truncate(tiret);
    }
    const QList<QByteArray> taille = texte.split('x');
    // "1366x768-40" gives panneau 40 and then size 1366x768; a bad size, or a height not above the
    // panel, clears both.
    if (taille.size() == 2 && taille[0].toInt() > 0 && taille[1].toInt() > r.panneau)
        r.ecran = QSize(taille[0].toInt(), taille[1].toInt());
    else
        r.panneau = 0;
    return r;
}

QSize TailleEcranEntier() {
    const EcranEssais e = LireEcranEssais();
    if (!e.ecran.isEmpty()) return e.ecran;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry().size() : QSize();
}
