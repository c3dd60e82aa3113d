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

namespace kova {

namespace {

// The window has no close box; a request to close it is ignored, the program
// ends only from its menu.
class CadreKova : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

 protected:
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// The beep may be asked from the program's thread: it is made in the interface thread.
void Bip() {
  if (QCoreApplication::instance())
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QApplication::beep(); }, Qt::QueuedConnection);
}

constexpr std::size_t MaxEnAvance = 4096;

}  // namespace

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
  fenetre_.peindre(peintre, caretVisible_);
}

void VueKova::keyPressEvent(QKeyEvent* e) {
  fenetre_.touche(e->key(), e->text());
  e->accept();
}

FenetreQt::FenetreQt() : cadre_(std::make_unique<CadreKova>()) {
  vue_ = new VueKova(*this);
  vue_->setFixedSize(image_.size());
  cadre_->setWidget(vue_);
  cadre_->setWidgetResizable(false);
  cadre_->setFrameShape(QFrame::NoFrame);
  cadre_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

FenetreQt::~FenetreQt() = default;

void FenetreQt::ouvrir(const std::string& titre, int largeur, int hauteur) {
  ToileQt::ouvrir(titre, largeur, hauteur);
  QWidget* cadre = cadre_.get();
  VueKova* vue = vue_;
  const QString t = QString::fromStdString(titre);
  QMetaObject::invokeMethod(
      cadre,
      [cadre, vue, t, largeur, hauteur] {
        cadre->setWindowTitle(t);
        vue->setFixedSize(largeur, hauteur);
        cadre->resize(largeur, hauteur);
        if (QScreen* ecran = QGuiApplication::primaryScreen()) {
          const QRect zone = ecran->availableGeometry();
          cadre->move(zone.center() - QPoint(largeur / 2, hauteur / 2));
        }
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

void FenetreQt::peindre(QPainter& peintre, bool caret) {
  std::lock_guard<std::mutex> l(verrou_);
  peintre.drawImage(0, 0, image_);
  if (enSaisie_ && caret) {
    QFontMetrics m(police());
    peintre.setCompositionMode(QPainter::CompositionMode_Difference);
    peintre.fillRect(texte_.x(), texte_.y() - m.ascent(), 2, m.ascent() + m.descent(), Qt::white);
  }
}

void FenetreQt::touche(int cle, const QString& texte) {
  std::lock_guard<std::mutex> l(verrou_);
  if (!enSaisie_) {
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
    ligneFinie_ = true;
    fini_.notify_all();
    return;
  }
  if (cle == Qt::Key_Backspace || cle == Qt::Key_Delete) {
    if (!saisie_.isEmpty()) {
      saisie_.chop(1);
      const int largeur = largeurs_.back();
      largeurs_.pop_back();
      QFontMetrics m(police());
      texte_.rx() -= largeur;
      QPainter peintre(&image_);
      peintre.fillRect(texte_.x(), texte_.y() - m.ascent(), largeur, m.ascent() + m.descent(), Qt::white);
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
    const int avant = texte_.x();
    ecrire(QString(c));
    largeurs_.push_back(texte_.x() - avant);
  }
}

std::string FenetreQt::saisir() {
  std::unique_lock<std::mutex> l(verrou_);
  saisie_.clear();
  largeurs_.clear();
  ligneFinie_ = false;
  enSaisie_ = true;
  change_ = true;
  while (!enAvance_.empty() && !ligneFinie_) {
    const auto [cle, texte] = enAvance_.front();
    enAvance_.pop_front();
    toucheVerrouille(cle, texte);
  }
  fini_.wait(l, [this] { return ligneFinie_; });
  enSaisie_ = false;
  change_ = true;
  return saisie_.toStdString();
}

}  // namespace kova
