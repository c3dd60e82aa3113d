/*
 * Keeps the canvas as a QImage guarded by verrou_: each public call locks it before touching the
 * image or the text state, and changes to the image set change_ for the view to collect through
 * prendreChangement. Text goes through ecrire, which wraps only in console mode, and through
 * nouvelleLigne, which advances or scrolls the image and counts the scroll in defile_. Drawing
 * calls leave console mode, so a label at a point stays on one line. lireLigne writes the prompt
 * and leaves the wait to saisir.
 */
#include "kova/qt_toile.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kova {

QColor CouleurQt(const Couleur& c) {
  // Direct components are cut from 16 to 8 bits, e.g. 30000 >> 8 = 117; any palette index not
  // listed comes out black.
  if (c.directe) return QColor::fromRgb(c.rouge >> 8, c.vert >> 8, c.bleu >> 8);
  switch (c.palette) {
    case Blanc: return QColor(255, 255, 255);
    case Jaune: return QColor(235, 200, 0);
    case Vert: return QColor(0, 160, 40);
    case Cyan: return QColor(0, 170, 220);
    case Bleu: return QColor(0, 0, 210);
    case Magenta: return QColor(220, 0, 140);
    case Rouge: return QColor(220, 0, 0);
    default: return QColor(0, 0, 0);
  }
}

ToileQt::ToileQt() : image_(1300, 800, QImage::Format_RGB32) { image_.fill(Qt::white); }

QFont ToileQt::police() const {
  QFont p(QStringLiteral("Liberation Sans"));
  p.setStyleHint(QFont::SansSerif);
  p.setPixelSize(taille_);
  return p;
}

int ToileQt::hauteurLigne() const {
  QFontMetrics m(police());
  return m.ascent() + m.descent() + m.leading();
}

void ToileQt::ouvrir(const std::string& titre, int largeur, int hauteur) {
  std::lock_guard<std::mutex> l(verrou_);
  titre_ = QString::fromStdString(titre);
  image_ = QImage(largeur, hauteur, QImage::Format_RGB32);
  image_.fill(Qt::white);
  couleur_ = Qt::black;
  crayon_ = 1;
  texte_ = QPoint(Marge, hauteurLigne());
  console_ = true;
  change_ = true;
}

void ToileQt::tailleTexte(int taille) {
  std::lock_guard<std::mutex> l(verrou_);
  taille_ = taille > 0 ? taille : 12;
}

void ToileQt::effacer() {
  std::lock_guard<std::mutex> l(verrou_);
  image_.fill(Qt::white);
  texte_ = QPoint(Marge, hauteurLigne());
  console_ = true;
  change_ = true;
}

QRect ToileQt::ecrireMorceau(const QString& texte) {
  const QFont p = police();
  QFontMetrics m(p);
  const int largeur = m.horizontalAdvance(texte);
  // The cell, from ascent above to descent below the baseline, is whitened first so the text stays
  // readable over a drawing.
  const QRect cellule(texte_.x(), texte_.y() - m.ascent(), largeur, m.ascent() + m.descent());
  QPainter peintre(&image_);
  peintre.fillRect(cellule, Qt::white);
  peintre.setFont(p);
  peintre.setPen(couleur_);
  peintre.drawText(texte_, texte);
  texte_.rx() += largeur;
  change_ = true;
  return cellule;
}

QRect ToileQt::ecrire(const QString& texte) {
  if (!console_) return ecrireMorceau(texte);
  QFontMetrics m(police());
  QString reste = texte;
  QRect cellule(texte_, QSize());
  while (!reste.isEmpty()) {
    const int place = image_.width() - Marge - texte_.x();
    if (m.horizontalAdvance(reste) <= place) return ecrireMorceau(reste);
    // The longest head that fits, cut at its last blank; a word longer than a
    // whole line is cut where the line ends.
    qsizetype tient = 0;
    while (tient < reste.size() && m.horizontalAdvance(reste.left(tient + 1)) <= place) ++tient;
    // The search runs back from the first character that does not fit. For "abc def" where "abc d"
    // fits, tient is 5 and the blank is at 3, so "abc" is written and "def" remains. A blank at
    // index 0 counts as none.
    const qsizetype blanc = reste.lastIndexOf(QLatin1Char(' '), tient);
    if (blanc > 0) {
      cellule = ecrireMorceau(reste.left(blanc));
      reste = reste.mid(blanc + 1);
    } else if (texte_.x() <= Marge) {
      const qsizetype coupe = std::max<qsizetype>(tient, 1);
      cellule = ecrireMorceau(reste.left(coupe));
      reste = reste.mid(coupe);
    }
    if (!reste.isEmpty()) nouvelleLigne();
  }
  return cellule;
}

void ToileQt::ecrireTexte(const std::string& texte) {
  std::lock_guard<std::mutex> l(verrou_);
  ecrire(QString::fromStdString(texte));
}

void ToileQt::nouvelleLigne() {
  const int hauteur = hauteurLigne();
  const int descente = QFontMetrics(police()).descent();
  // E.g. with line height 17 and descent 4, a baseline at 780 on 800 rows gives 801 > 800, so the
  // content scrolls instead.
  if (texte_.y() + hauteur + descente > image_.height()) {
    // Scroll the whole content up one line; the text position keeps its height.
    const qsizetype parLigne = image_.bytesPerLine();
    const int lignes = image_.height() - hauteur;
    if (lignes > 0) {
      uchar* bits = image_.bits();
      // Rows move up by hauteur rows of bytesPerLine bytes, then the freed bottom rows are
      // whitened; an image shorter than one line is cleared instead.
      std::memmove(bits, bits + parLigne * hauteur, static_cast<std::size_t>(parLigne * lignes));
      QPainter peintre(&image_);
      peintre.fillRect(0, lignes, image_.width(), hauteur, Qt::white);
    } else {
      image_.fill(Qt::white);
    }
    defile_ += hauteur;
    texte_ = QPoint(Marge, texte_.y());
  } else {
    texte_ = QPoint(Marge, texte_.y() + hauteur);
  }
  console_ = true;
  change_ = true;
}

void ToileQt::finLigne() {
  std::lock_guard<std::mutex> l(verrou_);
  nouvelleLigne();
}

void ToileQt::couleur(const Couleur& c) {
  std::lock_guard<std::mutex> l(verrou_);
  couleur_ = CouleurQt(c);
}

void ToileQt::crayon(int taille) {
  std::lock_guard<std::mutex> l(verrou_);
  crayon_ = taille < 1 ? 1 : taille;
}

void ToileQt::marquerPoint(int x, int y) {
  std::lock_guard<std::mutex> l(verrou_);
  QPainter peintre(&image_);
  peintre.fillRect(x, y, crayon_, crayon_, couleur_);
  dernier_ = texte_ = QPoint(x, y);
  console_ = false;
  change_ = true;
}

void ToileQt::tracerLigne(int x, int y) {
  std::lock_guard<std::mutex> l(verrou_);
  QPainter peintre(&image_);
  // The square pen hangs to the right of and below the point it is at.
  const double decalage = (crayon_ - 1) / 2.0;
  // The stroke's centre is shifted by (crayon_ - 1) / 2, e.g. 1 for a pen of 3, so it covers the
  // squares marquerPoint fills from each point.
  peintre.setPen(QPen(couleur_, crayon_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  peintre.drawLine(QPointF(dernier_.x() + decalage, dernier_.y() + decalage), QPointF(x + decalage, y + decalage));
  dernier_ = texte_ = QPoint(x, y);
  console_ = false;
  change_ = true;
}

void ToileQt::cercle(int x, int y, int rayon) {
  std::lock_guard<std::mutex> l(verrou_);
  QPainter peintre(&image_);
  peintre.setPen(QPen(couleur_, crayon_));
  peintre.setBrush(Qt::NoBrush);
  // Outline inside the square of side 2 x radius, as thick as the pen.
  const double bord = crayon_ / 2.0;
  // The rectangle is inset by half the pen, since the pen straddles the path. Radius 5 with pen 2
  // gives an 8-wide rectangle from x - 4 and an outer edge at x ± 5.
  peintre.drawEllipse(QRectF(x - rayon + bord, y - rayon + bord, 2.0 * rayon - crayon_, 2.0 * rayon - crayon_));
  dernier_ = texte_ = QPoint(x, y);
  console_ = false;
  change_ = true;
}

std::string ToileQt::lireLigne(const std::string& invite) {
  {
    std::lock_guard<std::mutex> l(verrou_);
    ecrire(QString::fromStdString(invite + SeparationReponse(invite)));
  }
  // saisir is called with the lock released, because it takes verrou_ itself and the interface
  // thread needs the lock to deliver keys.
  std::string ligne = saisir();
  {
    std::lock_guard<std::mutex> l(verrou_);
    nouvelleLigne();
  }
  return ligne;
}

std::string ToileQt::saisir() { throw std::logic_error("a bare canvas has no keyboard"); }

QImage ToileQt::image() const {
  std::lock_guard<std::mutex> l(verrou_);
  return image_.copy();
}

bool ToileQt::prendreChangement() {
  std::lock_guard<std::mutex> l(verrou_);
  // The flag is read and cleared under one lock, so a change made after this call is reported by
  // the next one.
  const bool c = change_;
  change_ = false;
  return c;
}

}  // namespace kova
