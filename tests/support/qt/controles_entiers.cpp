#include "support/qt/controles_entiers.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include "platform/qt/formulaire.h"

namespace {

// The text as the screen shows it: a report's line break " \r\n " as a plain one.
QString Affiche(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.remove(QChar('\r'));
    return t;
}

QString Nom(const QWidget& w) {
    QString nom = w.objectName();
    for (const QWidget* p = w.parentWidget(); nom.isEmpty() && p; p = p->parentWidget())
        if (!p->objectName().isEmpty()) nom = p->objectName() + QStringLiteral(" (inside)");
    return nom.isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : nom;
}

QString Rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The box that the text takes when drawn in `place` with `drapeaux`.
QRect Boite(const QWidget& w, const QRect& place, int drapeaux, const QString& texte) {
    return QFontMetrics(w.font()).boundingRect(place, drapeaux, texte);
}

}  // namespace

QString TexteCoupe(const QWidget& w) {
    const QFontMetrics fm(w.font());
    // Across, the text holds in its place; up and down, the box of its lines
    // may pass the place by a pixel: at these sizes a line's box keeps a
    // blank row above the capitals and below the descenders.
    auto defaut = [&](const QString& texte, const QRect& besoin, const QRect& place) -> QString {
        if (place.adjusted(0, -1, 0, 1).contains(besoin)) return {};
        return QStringLiteral("text \"%1\" needs %2, has %3").arg(texte, Rect(besoin), Rect(place));
    };
    if (const auto* b = qobject_cast<const QPushButton*>(&w)) {
        const QString t = Affiche(b->text());
        if (t.isEmpty()) return {};
        // As the multi-line button draws it: wrapped in its rectangle less a small margin.
        const QRect place = b->rect().adjusted(3, 2, -3, -2);
        return defaut(t, Boite(w, place, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, t), b->rect());
    }
    if (const auto* c = qobject_cast<const QCheckBox*>(&w)) {
        const QString t = Affiche(c->text());
        if (t.isEmpty()) return {};
        QStyleOptionButton opt;
        opt.initFrom(c);
        opt.text = t;
        const QRect zone = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c);
        return defaut(t, Boite(w, zone, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, t), c->rect());
    }
    if (const auto* o = qobject_cast<const QRadioButton*>(&w)) {
        const QString t = Affiche(o->text());
        if (t.isEmpty()) return {};
        QStyleOptionButton opt;
        opt.initFrom(o);
        opt.text = t;
        const QRect zone = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, o);
        // The option buttons of the pages wrap a caption too long for one line.
        const int drapeaux = Qt::AlignLeft | Qt::AlignVCenter |
                             (qobject_cast<const OptionMultiligne*>(o) ? int(Qt::TextWordWrap) : 0);
        return defaut(t, Boite(w, zone, drapeaux, t), o->rect());
    }
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        const QString t = Affiche(l->text());
        if (t.isEmpty() || l->textFormat() == Qt::RichText) return {};
        // A label with a buddy shows its mnemonic's letter underlined, without the "&".
        const int drapeaux = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0) |
                             (l->buddy() ? int(Qt::TextShowMnemonic) : 0);
        return defaut(t, Boite(w, l->contentsRect(), drapeaux, t), l->rect());
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        const QString t = g->title();
        if (t.isEmpty()) return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = t;
        opt.textAlignment = g->alignment();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        return defaut(t, titre, g->rect());
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(&w)) {
        const QString t = e->text();
        if (t.isEmpty()) return {};
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        QRect zone = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        const QMargins m = e->textMargins();
        // The line edit keeps a margin of 2 pixels on each side of its text.
        zone = zone.adjusted(m.left() + 2, m.top(), -m.right() - 2, -m.bottom());
        const int largeur = fm.horizontalAdvance(t);
        const int hauteur = fm.ascent() + fm.descent();
        if (largeur <= zone.width() && hauteur <= zone.height() + 2) return {};
        return QStringLiteral("text \"%1\" needs %2 x %3, has %4").arg(t).arg(largeur).arg(hauteur).arg(Rect(zone));
    }
    return {};
}

QStringList ControlesCoupes(const QWidget& racine, const QRect& visible) {
    QStringList defauts;
    for (const QWidget* w : racine.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&racine)) continue;
        // What a list or a text area shows inside it scrolls: its own parts are its business.
        bool interieur = false;
        for (const QWidget* p = w->parentWidget(); p && p != &racine; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p)) interieur = true;
        if (interieur) continue;
        const QString texte = TexteCoupe(*w);
        if (!texte.isEmpty()) defauts << Nom(*w) + QStringLiteral(": ") + texte;
        if (w->objectName().isEmpty()) continue;
        // Within every frame that holds it, and within what the window shows.
        QRect r = w->rect();
        const QWidget* enfant = w;
        for (const QWidget* p = w->parentWidget(); p; enfant = p, p = p->parentWidget()) {
            r.translate(enfant->pos());
            const QRect dedans = p == &racine ? visible : p->rect();
            if (!dedans.contains(r)) {
                defauts << Nom(*w) + QStringLiteral(": at %1 out of %2 %3")
                                         .arg(Rect(r), p == &racine ? QStringLiteral("the visible window")
                                                                    : Nom(*p),
                                              Rect(dedans));
                break;
            }
            if (p == &racine) break;
        }
    }
    return defauts;
}

QStringList MenusCoupes(const QMenuBar& barre) {
    QStringList defauts;
    if (!barre.isVisible()) return defauts;
    for (QAction* a : barre.actions()) {
        if (!a->isVisible()) continue;
        const QRect r = barre.actionGeometry(a);
        if (r.isEmpty() || !barre.rect().contains(r))
            defauts << QStringLiteral("menu \"%1\" at %2 out of the bar %3").arg(a->text(), Rect(r), Rect(barre.rect()));
    }
    for (const QToolButton* fleche : barre.findChildren<QToolButton*>())
        if (fleche->isVisible())
            defauts << QStringLiteral("the menu bar %1 puts menus away behind its arrow").arg(Rect(barre.rect()));
    return defauts;
}

QStringList FenetreCoupee(const QWidget& fenetre, const QRect& zone) {
    QStringList defauts;
    // The frame as the window system tells it, at least the one assumed (the
    // offscreen platform tells none).
    const QRect g = fenetre.geometry(), f = fenetre.frameGeometry();
    const QMargins marges(std::max(g.left() - f.left(), CadreSuppose.left()),
                          std::max(g.top() - f.top(), CadreSuppose.top()),
                          std::max(f.right() - g.right(), CadreSuppose.right()),
                          std::max(f.bottom() - g.bottom(), CadreSuppose.bottom()));
    const QRect cadre = g.marginsAdded(marges);
    if (!zone.contains(cadre))
        defauts << QStringLiteral("the window with its frame %1 out of the screen's area %2").arg(Rect(cadre), Rect(zone));
    const QWidget* racine = &fenetre;
    QRect visible = fenetre.rect();
    if (const auto* principale = qobject_cast<const QMainWindow*>(&fenetre)) {
        if (principale->menuWidget())
            if (const auto* barre = qobject_cast<const QMenuBar*>(principale->menuWidget()))
                defauts << MenusCoupes(*barre);
        if (const auto* defilement = qobject_cast<const QScrollArea*>(principale->centralWidget());
            defilement && defilement->widget()) {
            racine = defilement->widget();
            const QWidget* vue = defilement->viewport();
            visible = QRect(racine->mapFrom(vue, QPoint(0, 0)), vue->size());
        }
    }
    defauts << ControlesCoupes(*racine, visible);
    return defauts;
}
