#pragma once
// What a user cannot read whole in a window as it stands on its screen: a
// control whose text does not hold in it (measured with the control's own
// font, wrapped where the control wraps it), a control that lies outside the
// part of the window one sees or outside the frame that holds it, a menu of
// the bar that is not shown.
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;
class QMenuBar;

// What of a control's text does not hold in it: empty when it holds, else
// the text, what it needs and what it has.
QString TexteCoupe(const QWidget& controle);

// The faults of the controls under `racine` (every visible descendant),
// each named by the control's name and what is cut. `visible` is the part
// of `racine` that the window shows, in `racine`'s coordinates.
QStringList ControlesCoupes(const QWidget& racine, const QRect& visible);

// The faults of a menu bar: an entry without a place on the bar (put away
// behind the bar's extension arrow), or out of the bar.
QStringList MenusCoupes(const QMenuBar& barre);

// A window's own faults on its screen: its frame (`cadre` added) out of the
// screen's available area, then the faults of its menu bar and of its
// controls in the part of it that shows.
QStringList FenetreCoupee(const QWidget& fenetre, const QRect& zone);
