/*
 * Shows the canvas in a window with no close box and turns keys into typed lines across two
 * threads. CadreKova places the window whole on its screen, and VueKova polls the canvas every 30
 * ms and blinks the caret. Keys reach touche under the canvas lock. They are echoed while saisir
 * waits on the program's thread, and queued otherwise. The next saisir replays the queued keys
 * before it waits on fini_ for Return.
 */
#include "kova/qt_fenetre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cmath>

namespace kova {

namespace {

// The margins of a window's frame: the window system's, each at least the
// one assumed.
QMargins MargesDuCadre(const QWidget& w) {
  const QRect cadre = w.frameGeometry(), g = w.geometry();
  // Each side is the larger of the reported frame and CadreKovaSuppose, so a frame reported
  // smaller than assumed still leaves the assumed room.
  return QMargins(std::max(g.left() - cadre.left(), CadreKovaSuppose.left()),
                  std::max(g.top() - cadre.top(), CadreKovaSuppose.top()),
                  std::max(cadre.right() - g.right(), CadreKovaSuppose.right()),
                  std::max(cadre.bottom() - g.bottom(), CadreKovaSuppose.bottom()));
}

// The window has no close box; a request to close it is ignored, the program
// ends only from its menu. It opens whole on its screen, frame included, and
// is placed again when the window system tells a frame larger than the one
// assumed.
class CadreKova : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

  // Placed for a canvas of size `toile`.
  void placer(const QSize& toile) {
    toile_ = toile;
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    marges_ = MargesDuCadre(*this);
    setGeometry(PlacerFenetre(ecran->availableGeometry(), marges_, toile).contenu);
  }

 protected:
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
  bool event(QEvent* e) override {
    const bool r = QScrollArea::event(e);
    // The window is placed again only when the measured frame differs from marges_. placer stores
    // the new margins before its setGeometry, so the Move and Resize events it causes stop the
    // cycle once the frame is stable.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && isVisible() && toile_.isValid() &&
        MargesDuCadre(*this) != marges_)
      placer(toile_);
    return r;
  }

 private:
  QSize toile_;
  QMargins marges_;
};

// The beep may be asked from the program's thread: it is made in the interface thread.
void Bip() {
  // The call is queued, so the beep runs in the interface thread whichever thread calls Bip, even
  // while the canvas lock is held.
  if (QCoreApplication::instance())
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QApplication::beep(); }, Qt::QueuedConnection);
}

constexpr std::size_t MaxEnAvance = 4096;

}  // namespace

double EchelleDeLaToile(const QSize& zone, const QSize& toile) {
  // E.g. a 1000 x 700 zone and a 1300 x 800 canvas give min(1, 0.769, 0.875) = 0.769; a smaller
  // canvas stays at 1 and is never enlarged.
  return std::min({1.0, double(zone.width()) / toile.width(), double(zone.height()) / toile.height()});
}

PlaceFenetre PlacerFenetre(const QRect& zone, const QMargins& cadre, const QSize& toile) {
  const QSize place = zone.size().shrunkBy(cadre).expandedTo(QSize(1, 1));
  PlaceFenetre p;
  p.echelle = EchelleDeLaToile(place, toile);
  // E.g. zone 1366 x 728 with frame 4, 32, 4, 6 leaves room 1358 x 690, giving scale 0.8625 and
  // content 1121 x 690 for a 1300 x 800 canvas; the min keeps rounding from passing the room.
  const QSize taille(std::min(place.width(), int(std::lround(toile.width() * p.echelle))),
                     std::min(place.height(), int(std::lround(toile.height() * p.echelle))));
  QRect exterieur(QPoint(), taille.grownBy(cadre));
  exterieur.moveCenter(zone.center());
  // The rectangle is clamped after centring so the frame's left and top stay inside the zone; a
  // frame wider than the zone starts at the zone's left edge.
  exterieur.moveLeft(std::max(zone.left(), std::min(exterieur.left(), zone.right() + 1 - exterieur.width())));
  exterieur.moveTop(std::max(zone.top(), std::min(exterieur.top(), zone.bottom() + 1 - exterieur.height())));
  p.contenu = QRect(exterieur.topLeft() + QPoint(cadre.left(), cadre.top()), taille);
  return p;
}

bool TraduireQtEnFrancais(QApplication& app) {
  auto* qtbase = new QTranslator(&app);
  const bool chargee = qtbase->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (chargee) QCoreApplication::installTranslator(qtbase);
  else delete qtbase;
  return chargee;
}

VueKova::VueKova(FenetreQt& fenetre, QWidget* parent) : QWidget(parent), fenetre_(fenetre) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  auto* rafraichir = new QTimer(this);
  connect(rafraichir, &QTimer::timeout, this, [this] {
    // prendreChangement reads and clears the flag under the lock, so a repaint is asked only after
    // the canvas has changed.
    if (fenetre_.prendreChangement()) update();
  });
  rafraichir->start(30);
  auto* clignoter = new QTimer(this);
  connect(clignoter, &QTimer::timeout, this, [this] {
    caretVisible_ = !caretVisible_;
    if (fenetre_.enSaisie()) update();
  });
  clignoter->start(250);
}

void VueKova::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  fenetre_.peindre(peintre, size(), caretVisible_);
}

void VueKova::keyPressEvent(QKeyEvent* e) {
  fenetre_.touche(e->key(), e->text());
  e->accept();
}

FenetreQt::FenetreQt() : cadre_(std::make_unique<CadreKova>()) {
  vue_ = new VueKova(*this);
  vue_->setMinimumSize(image_.size() / 8);
  cadre_->setWidget(vue_);
  // The canvas fills the window, scaled down when the window is smaller.
  cadre_->setWidgetResizable(true);
  cadre_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cadre_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cadre_->setFrameShape(QFrame::NoFrame);
  cadre_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

FenetreQt::~FenetreQt() = default;

void FenetreQt::ouvrir(const std::string& titre, int largeur, int hauteur) {
  // The base call resizes the canvas under the lock. The widget calls are then queued to cadre's
  // thread, since ouvrir may come from the program's thread.
  ToileQt::ouvrir(titre, largeur, hauteur);
  auto* cadre = static_cast<CadreKova*>(cadre_.get());
  VueKova* vue = vue_;
  const QString t = QString::fromStdString(titre);
  QMetaObject::invokeMethod(
      cadre,
      [cadre, vue, t, largeur, hauteur] {
        cadre->setWindowTitle(t);
        vue->setMinimumSize(largeur / 8, hauteur / 8);
        cadre->placer(QSize(largeur, hauteur));
        cadre->show();
        cadre->raise();
        cadre->activateWindow();
        vue->setFocus();
      },
      Qt::QueuedConnection);
}

bool FenetreQt::enSaisie() const {
  std::lock_guard<std::mutex> l(verrou_);
  return enSaisie_;
}

void FenetreQt::peindre(QPainter& peintre, const QSize& zone, bool caret) {
  std::lock_guard<std::mutex> l(verrou_);
  const double echelle = EchelleDeLaToile(zone, image_.size());
  peintre.fillRect(QRect(QPoint(), zone), QColor(128, 128, 128));
  peintre.setRenderHint(QPainter::SmoothPixmapTransform, echelle < 1);
  peintre.scale(echelle, echelle);
  peintre.drawImage(0, 0, image_);
  // The caret is drawn in canvas coordinates under the same scale, as a 2-pixel bar from the
  // baseline's ascent to its descent. Difference with white inverts the pixels below, so it shows
  // over any colour.
  if (enSaisie_ && caret) {
    QFontMetrics m(police());
    peintre.setCompositionMode(QPainter::CompositionMode_Difference);
    peintre.fillRect(texte_.x(), texte_.y() - m.ascent(), 2, m.ascent() + m.descent(), Qt::white);
  }
}

void FenetreQt::touche(int cle, const QString& texte) {
  std::lock_guard<std::mutex> l(verrou_);
  if (!enSaisie_) {
    // Keys are kept in order up to MaxEnAvance; any later ones are dropped.
    if (enAvance_.size() < MaxEnAvance) enAvance_.emplace_back(cle, texte);
    return;
  }
  toucheVerrouille(cle, texte);
}

void FenetreQt::toucheVerrouille(int cle, const QString& texte) {
  if (ligneFinie_) {
    // Keys after Return belong to the next line.
    if (enAvance_.size() < MaxEnAvance) enAvance_.emplace_back(cle, texte);
    return;
  }
  if (cle == Qt::Key_Return || cle == Qt::Key_Enter) {
    // Only the flag is set here. Until saisir wakes and clears enSaisie_, further keys take the
    // branch above into the queue.
    ligneFinie_ = true;
    fini_.notify_all();
    return;
  }
  if (cle == Qt::Key_Backspace || cle == Qt::Key_Delete) {
    // echos_ holds one cell per character of saisie_, so both lose their last entry together; on
    // an empty line nothing happens.
    if (!saisie_.isEmpty()) {
      saisie_.chop(1);
      const QRect cellule = echos_.back();
      echos_.pop_back();
      QPainter peintre(&image_);
      peintre.fillRect(cellule, Qt::white);
      texte_ = QPoint(cellule.left(), cellule.top() + QFontMetrics(police()).ascent());
      change_ = true;
    }
    return;
  }
  if (texte.isEmpty()) return;  // a key that types nothing (shift, arrows...)
  for (const QChar c : texte) {
    if (!c.isPrint()) {
      Bip();
      continue;
    }
    if (saisie_.size() >= LongueurMax) {
      Bip();
      continue;
    }
    saisie_.append(c);
    // A line that wraps may scroll the content: the cells echoed before move with it.
    const int avant = defile_;
    const QRect cellule = ecrire(QString(c));
    // If ecrire scrolled, defile_ grew by the line height, e.g. 17. Every earlier cell then moves
    // up 17 pixels with the image, so Backspace whitens the right place.
    for (QRect& r : echos_) r.translate(0, avant - defile_);
    echos_.push_back(cellule);
  }
}

std::string FenetreQt::saisir() {
  std::unique_lock<std::mutex> l(verrou_);
  saisie_.clear();
  echos_.clear();
  ligneFinie_ = false;
  enSaisie_ = true;
  change_ = true;
  // The replay stops at the first Return, leaving any later keys queued for the following line.
  while (!enAvance_.empty() && !ligneFinie_) {
    const auto [cle, texte] = enAvance_.front();
    enAvance_.pop_front();
    toucheVerrouille(cle, texte);
  }
  // The lock is released while waiting so touche can run; the wait ends at once if the replay
  // already finished the line.
  fini_.wait(l, [this] { return ligneFinie_; });
  enSaisie_ = false;
  change_ = true;
  return saisie_.toStdString();
}

}  // namespace kova
