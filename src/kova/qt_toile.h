// KOVA's window content drawn with Qt: an image of the window's size on which
// text is written at a text position (opaque, white cell behind each letter)
// and points, lines and circles are drawn with a square pen. Console text (a
// prompt, an answer, a message written on its line) wraps at the right edge,
// at a blank where it can; a label written at a drawn point does not. Safe to
// call from the program's thread while the interface thread shows the image.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <mutex>

#include "kova/fenetre.h"

namespace kova {

QColor CouleurQt(const Couleur& c);

class ToileQt : public Fenetre {
 public:
  ToileQt();

  void ouvrir(const std::string& titre, int largeur, int hauteur) override;
  void tailleTexte(int taille) override;
  void effacer() override;
  void ecrireTexte(const std::string& texte) override;
  void finLigne() override;
  void couleur(const Couleur& c) override;
  void crayon(int taille) override;
  void marquerPoint(int x, int y) override;
  void tracerLigne(int x, int y) override;
  void cercle(int x, int y, int rayon) override;
  std::string lireLigne(const std::string& invite) override;

  // A copy of the content as it stands.
  QImage image() const;
  // Set by every change of the content, cleared by the caller that shows it.
  bool prendreChangement();

 protected:
  // Waits for the typed line (echo included) once the prompt is written. A
  // bare canvas has no keyboard.
  virtual std::string saisir();

  // The text's margin on each side of the content.
  static constexpr int Marge = 4;

  // The following expect the lock to be held.
  // Writes at the text position, wrapping console text; the cell of the last
  // piece written.
  QRect ecrire(const QString& texte);
  // One piece on the current line; its cell.
  QRect ecrireMorceau(const QString& texte);
  // The text position to x = Marge one line lower, the content scrolling up one
  // line at the bottom.
  void nouvelleLigne();
  int hauteurLigne() const;
  QFont police() const;

  mutable std::mutex verrou_;
  QImage image_;
  QString titre_;
  int taille_ = 12;
  QColor couleur_ = Qt::black;
  int crayon_ = 1;
  QPoint dernier_{0, 0};
  QPoint texte_{Marge, 16};
  // The text position comes from the console (a clearing, a line's end), not
  // from a drawn point.
  bool console_ = true;
  int defile_ = 0;  // pixels the content has scrolled up, in all
  bool change_ = false;
};

}  // namespace kova
