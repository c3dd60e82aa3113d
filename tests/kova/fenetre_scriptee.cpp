/*
 * Records the program's window calls for tests, and can pass each one on to a second window. Text
 * builds up in ligne_ until a line end, a prompt, or any drawing or clearing moves it into both
 * the run's list and the current page's list. The current page is pages.back(), so pages must
 * never be empty. A mark starts a polyline and later lines extend the open one. lireLigne takes
 * answers from the script strictly in order and throws ErreurScript on a mismatch or when no
 * answer is left.
 */
#include "kova/fenetre_scriptee.h"

namespace kova::essai {

FenetreScriptee::FenetreScriptee(std::vector<Reponse> script, Fenetre* copie)
    : script_(std::move(script)), copie_(copie) {
  // The first page exists before any clearing, because page() reads pages.back().
  pages.emplace_back();
}

void FenetreScriptee::ouvrir(const std::string& t, int l, int h) {
  titre = t;
  largeur = l;
  hauteur = h;
  if (copie_) copie_->ouvrir(t, l, h);
}

void FenetreScriptee::tailleTexte(int t) {
  taille = t;
  if (copie_) copie_->tailleTexte(t);
}

void FenetreScriptee::finirTexte() {
  // Unlike finLigne, empty pending text adds no line, so a drawing right after a line end records
  // no blank line.
  if (ligne_.empty()) return;
  lignes.push_back(ligne_);
  page().lignes.push_back(ligne_);
  ligne_.clear();
}

void FenetreScriptee::effacer() {
  ++operations;
  finirTexte();
  pages.emplace_back();
  polyligneOuverte_ = false;
  if (copie_) copie_->effacer();
}

void FenetreScriptee::ecrireTexte(const std::string& texte) {
  ++operations;
  ligne_ += texte;
  // Only text written right after a mark labels that single-point polyline: marquerPoint then
  // ecrireTexte("A") sets etiquette to "A", and a second write leaves it unchanged.
  if (polyligneOuverte_ && !page().polylignes.empty() && page().polylignes.back().points.size() == 1 &&
      !texteDepuisMarque_) {
    page().polylignes.back().etiquette = texte;
  }
  texteDepuisMarque_ = true;
  if (copie_) copie_->ecrireTexte(texte);
}

void FenetreScriptee::finLigne() {
  ++operations;
  lignes.push_back(ligne_);
  page().lignes.push_back(ligne_);
  ligne_.clear();
  texteDepuisMarque_ = true;
  if (copie_) copie_->finLigne();
}

void FenetreScriptee::couleur(const Couleur& c) {
  couleur_ = c;
  if (copie_) copie_->couleur(c);
}

void FenetreScriptee::crayon(int t) {
  crayon_ = t;
  if (copie_) copie_->crayon(t);
}

void FenetreScriptee::marquerPoint(int x, int y) {
  ++operations;
  finirTexte();
  Polyligne p;
  p.couleur = couleur_;
  p.crayon = crayon_;
  p.points.push_back({x, y});
  page().polylignes.push_back(std::move(p));
  polyligneOuverte_ = true;
  texteDepuisMarque_ = false;
  dernier_ = {x, y};
  if (copie_) copie_->marquerPoint(x, y);
}

void FenetreScriptee::tracerLigne(int x, int y) {
  ++operations;
  finirTexte();
  // After a clearing or a circle, the line starts a new polyline from dernier_, which is the
  // circle's centre in the second case.
  if (!polyligneOuverte_) {
    Polyligne p;
    p.couleur = couleur_;
    p.crayon = crayon_;
    p.points.push_back(dernier_);
    page().polylignes.push_back(std::move(p));
    polyligneOuverte_ = true;
  }
  page().polylignes.back().points.push_back({x, y});
  page().polylignes.back().couleursTraits.push_back(couleur_);
  dernier_ = {x, y};
  if (copie_) copie_->tracerLigne(x, y);
}

void FenetreScriptee::cercle(int x, int y, int rayon) {
  ++operations;
  finirTexte();
  page().cercles.push_back({x, y, rayon, couleur_, crayon_});
  polyligneOuverte_ = false;
  dernier_ = {x, y};
  if (copie_) copie_->cercle(x, y, rayon);
}

std::string FenetreScriptee::lireLigne(const std::string& invite) {
  invites.push_back(invite);
  // The prompt is recorded first, and prochaine_ advances only on a match, so a throw leaves that
  // answer unused.
  if (prochaine_ == script_.size()) throw ErreurScript("plus de réponse pour l'invite \"" + invite + "\"");
  const Reponse& attendue = script_[prochaine_];
  if (attendue.invite != invite)
    throw ErreurScript("invite \"" + invite + "\" au lieu de \"" + attendue.invite + "\" (réponse " +
                       std::to_string(prochaine_ + 1) + ")");
  ++prochaine_;
  const std::string inviteEcrite = invite + SeparationReponse(invite);
  // The copy shows the prompt before the action runs, while the program is waiting.
  if (copie_) copie_->ecrireTexte(inviteEcrite);
  if (attendue.action) attendue.action();
  ligne_ += inviteEcrite + attendue.texte;
  lignes.push_back(ligne_);
  page().lignes.push_back(ligne_);
  ligne_.clear();
  texteDepuisMarque_ = true;
  if (copie_) {
    copie_->ecrireTexte(attendue.texte);
    copie_->finLigne();
  }
  return attendue.texte;
}

void FenetreScriptee::oublier() {
  invites.clear();
  lignes.clear();
  pages.clear();
  // An empty current page is kept so that page() stays valid.
  pages.emplace_back();
  polyligneOuverte_ = false;
  operations = 0;
}

}  // namespace kova::essai
