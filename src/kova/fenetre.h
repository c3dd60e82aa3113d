// The one window of KOVA, as the program sees it: a console (text output at a
// text position, line input) and a drawing surface counted in window pixels,
// x to the right and y downwards from the top-left corner of the content.
// These operations are the whole interface between the program and its
// platform; the Qt window and the tests' scripted window implement them.
#pragma once

#include <cstdint>
#include <string>

namespace kova {

// A colour: a number of the eight-colour palette (taken modulo 8) or red, green
// and blue components from 0 to 65535.
struct Couleur {
  bool directe = false;
  int palette = 7;
  std::uint16_t rouge = 0, vert = 0, bleu = 0;

  static Couleur Palette(int n) {
    Couleur c;
    c.palette = ((n % 8) + 8) % 8;
    return c;
  }
  static Couleur RVB(std::uint16_t r, std::uint16_t v, std::uint16_t b) {
    Couleur c;
    c.directe = true;
    c.palette = -1;
    c.rouge = r;
    c.vert = v;
    c.bleu = b;
    return c;
  }
  bool operator==(const Couleur&) const = default;
};

// Palette numbers used by the plotter.
enum : int { Blanc = 0, Jaune = 1, Vert = 2, Cyan = 3, Bleu = 4, Magenta = 5, Rouge = 6, Noir = 7 };

class Fenetre {
 public:
  virtual ~Fenetre() = default;

  // Opens the window (content largeur x hauteur) and makes it the target of all
  // text and drawing; pen 1 pixel, colour black, opaque text.
  virtual void ouvrir(const std::string& titre, int largeur, int hauteur) = 0;
  virtual void tailleTexte(int taille) = 0;
  // Erases the whole content; the text position goes to x = 4, one line
  // height from the top.
  virtual void effacer() = 0;

  // Writes a text at the text position (left end on the baseline), opaque, in
  // the current colour; the text position moves to its end.
  virtual void ecrireTexte(const std::string& texte) = 0;
  // Text position to x = 4 one line lower; at the bottom the content scrolls
  // up one line instead.
  virtual void finLigne() = 0;

  virtual void couleur(const Couleur& c) = 0;
  // Square pen of 1 or 2 pixels.
  virtual void crayon(int taille) = 0;
  // One dot of the pen at (x, y), which becomes the start of the next line and
  // the text position.
  virtual void marquerPoint(int x, int y) = 0;
  // A line from the last marked or reached point (whatever text was written
  // since) to (x, y), which becomes the last point and the text position.
  virtual void tracerLigne(int x, int y) = 0;
  // Circle outline; the centre becomes the last point and the text position.
  virtual void cercle(int x, int y, int rayon) = 0;

  // Writes the prompt at the text position, echoes what is typed after it (set
  // apart by SeparationReponse) and returns the typed line (without its end)
  // once Return is pressed; the text position is then on the next line.
  virtual std::string lireLigne(const std::string& invite) = 0;
};

// What the window writes between a prompt and the echo of its answer, so that
// the two read apart: one blank after a prompt that does not end with one
// ("déclinaison du cadran 30"); nothing after an empty prompt.
inline std::string SeparationReponse(const std::string& invite) {
  return invite.empty() || invite.back() == ' ' ? std::string() : std::string(" ");
}

}  // namespace kova
