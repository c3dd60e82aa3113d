// The tests' window for KOVA: typed answers go in from a script, and every
// prompt must be the one the script expects; everything written and drawn is
// recorded page by page (a page starts at each clearing). It may also pass
// every operation on to another window (a Qt canvas, for a picture).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kova/fenetre.h"

namespace kova::essai {

// A prompt that was not expected, or a prompt when no answer is left.
struct ErreurScript : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// KOVA's prompts of the kind of hours and of its menu, which the scripts of
// several tests answer.
inline const std::string InviteType =
    "1 = temps vrai (heures solaires); 2 = h. légales (HSol. + EqT. + Long° + fuseau); 3 = les deux à la fois";
inline const std::string InviteMenu = "réponse (n, q, 0, 1, 2, 3, 3b, 4, 4b, 5 ou 6) ?";

struct Reponse {
  std::string invite;  // the exact prompt expected
  std::string texte;   // what the user types
  std::function<void()> action = {};  // run while the program waits for this answer
};

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// One run of joined points: a mark and the lines drawn on from it.
struct Polyligne {
  Couleur couleur;  // colour at the mark
  int crayon = 1;
  std::vector<Point> points;
  std::vector<Couleur> couleursTraits;  // colour of each line (points.size() - 1 of them)
  std::string etiquette;                // text written at the mark before any line
};

struct Cercle {
  int x = 0, y = 0, rayon = 0;
  Couleur couleur;
  int crayon = 1;
};

struct Page {
  std::vector<Polyligne> polylignes;
  std::vector<Cercle> cercles;
  // Text lines: a prompt followed by its answer is one; text written at a new
  // position (after a mark, a line or a circle) starts another.
  std::vector<std::string> lignes;
};

class FenetreScriptee : public Fenetre {
 public:
  explicit FenetreScriptee(std::vector<Reponse> script = {}, Fenetre* copie = nullptr);

  void ajouter(Reponse r) { script_.push_back(std::move(r)); }
  bool scriptEpuise() const { return prochaine_ == script_.size(); }
  std::size_t reponsesRestantes() const { return script_.size() - prochaine_; }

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

  // Forgets what was recorded (keeps the script and the pen state).
  void oublier();

  std::string titre;
  int largeur = 0, hauteur = 0, taille = 0;
  std::vector<std::string> invites;  // every prompt, in order
  std::vector<std::string> lignes;   // every text line of the run
  std::vector<Page> pages;           // pages[0] is before the first clearing
  std::size_t operations = 0;        // drawing and text operations made

 private:
  Page& page() { return pages.back(); }
  void finirTexte();

  std::vector<Reponse> script_;
  std::size_t prochaine_ = 0;
  Fenetre* copie_;
  Couleur couleur_ = Couleur::Palette(Noir);
  int crayon_ = 1;
  Point dernier_;
  bool polyligneOuverte_ = false;
  bool texteDepuisMarque_ = false;
  std::string ligne_;
};

}  // namespace kova::essai
