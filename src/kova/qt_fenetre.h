// KOVA's one window on screen. The program runs its dialogue in a thread of
// its own and draws on the canvas; the interface thread shows the canvas,
// blinks the caret and turns keys into the typed line, so the window stays
// responsive during a long drawing pass. Keys typed while the program is
// drawing are kept and taken by the next line input.
#pragma once

#include <QScrollArea>
#include <QWidget>
#include <condition_variable>
#include <deque>
#include <memory>
#include <vector>

#include "kova/qt_toile.h"

class QApplication;
class QKeyEvent;


namespace kova {

// Installs Qt's own French translations in the program (whatever Qt itself
// may show, such as the standard buttons); false when they are not installed.
bool TraduireQtEnFrancais(QApplication& app);

// The frame a window manager adds around the window, as far as the program
// knows it before the window is on screen: a title bar and thin borders, on
// the generous side of the usual desktops. Where the window system tells a
// larger frame, that one is used.
inline const QMargins CadreKovaSuppose{4, 32, 4, 6};

// The scale a canvas of size `toile` is shown at in a content of size
// `zone`: 1 where it fits whole, else as large as fits.
double EchelleDeLaToile(const QSize& zone, const QSize& toile);

// Where the window opens on a screen whose available area is `zone`: its
// content rectangle, in the middle of the zone with the frame `cadre` inside
// it, and the scale the canvas of size `toile` is shown at there: 1 where it
// fits whole, else as large as fits.
struct PlaceFenetre {
  QRect contenu;
  double echelle = 1;
};
PlaceFenetre PlacerFenetre(const QRect& zone, const QMargins& cadre, const QSize& toile);

class FenetreQt;

// The content of the window: the canvas at full size, one pixel a pixel, or
// scaled down when the window is smaller than it.
class VueKova : public QWidget {
 public:
  VueKova(FenetreQt& fenetre, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  FenetreQt& fenetre_;
  bool caretVisible_ = true;
};

class FenetreQt : public ToileQt {
 public:
  // Builds the window (not yet shown); call from the interface thread.
  FenetreQt();
  ~FenetreQt() override;

  void ouvrir(const std::string& titre, int largeur, int hauteur) override;

  // Interface thread: one key typed, with the text it produces.
  void touche(int cle, const QString& texte);
  // Interface thread: paints the canvas within `zone` (scaled down when it
  // is smaller) and, while a line is typed, the caret.
  void peindre(QPainter& peintre, const QSize& zone, bool caret);
  // True while the program waits for a typed line.
  bool enSaisie() const;

  QWidget* fenetre() const { return cadre_.get(); }
  VueKova* vue() const { return vue_; }

  static constexpr int LongueurMax = 255;

 protected:
  std::string saisir() override;

 private:
  void toucheVerrouille(int cle, const QString& texte);

  std::unique_ptr<QScrollArea> cadre_;
  VueKova* vue_ = nullptr;
  std::condition_variable fini_;
  bool enSaisie_ = false;
  bool ligneFinie_ = false;
  QString saisie_;
  std::vector<QRect> echos_;  // the cell of each echoed character
  std::deque<std::pair<int, QString>> enAvance_;
};

}  // namespace kova
