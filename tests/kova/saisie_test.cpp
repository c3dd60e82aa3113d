// What the user types at each question of KOVA that takes a number: a text
// that is not a number, or out of the question's range, is refused on a line
// of the window that names it, the same question comes again at once, and the
// value in memory is untouched until a good answer comes.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kova/fenetre_scriptee.h"
#include "kova/kova.h"
#include "kova/nombres.h"

namespace kova {
namespace {

using essai::ErreurScript;
using essai::FenetreScriptee;
using essai::InviteMenu;
using essai::InviteType;
using essai::Page;
using essai::Reponse;

const std::string InviteD1 = "distance du fil 1 à la table =   ";
const std::string InviteD2 = "distance du fil 2 à la table =   ";

using Chemin = std::vector<std::pair<std::string, std::string>>;

Chemin operator+(Chemin a, const Chemin& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The place and the plane.
const Chemin Lieu = {{"longitude = ", "-2.3389"}, {"latitude = ", "48.83"},         {"fuseau horaire = ", "1"},
                     {InviteType, "3"},            {"déclinaison du cadran", "30"}, {"inclinaison du cadran", "60"}};
// Wire 1 parallel to the table, wire 2 rising from its anchor.
const Chemin FilsI = {{"Az1 = ", "90"}, {"Az2 = ", "180"}, {"i1 = ", "90"}, {InviteD1, "150"},
                      {"i2 = ", "45"},  {"x20 = ", "0"},   {"y20 = ", "200"}};
// Both wires parallel: no x20 nor y20.
const Chemin FilsP = {{"Az1 = ", "90"}, {"Az2 = ", "180"}, {"i1 = ", "90"},
                      {InviteD1, "150"}, {"i2 = ", "90"},  {InviteD2, "120"}};
// Both wires rising: no distance.
const Chemin FilsR = {{"Az1 = ", "90"}, {"Az2 = ", "180"}, {"i1 = ", "45"},
                      {"i2 = ", "45"},  {"x20 = ", "0"},   {"y20 = ", "200"}};

Chemin Menu(const std::string& choix, const Chemin& questions) { return Chemin{{InviteMenu, choix}} + questions; }

// A variable of KOVA: held in 32 bits, or as typed (double).
class Champ {
 public:
  Champ(float Kova::*f) : f_(f) {}
  Champ(double Kova::*d) : d_(d) {}
  double lire(const Kova& k) const { return f_ ? k.*f_ : k.*d_; }
  void ecrire(Kova& k, double v) const {
    if (f_)
      k.*f_ = static_cast<float>(v);
    else
      k.*d_ = v;
  }
  // A value as the variable holds it.
  double tenue(double v) const { return f_ ? static_cast<float>(v) : v; }

 private:
  float Kova::*f_ = nullptr;
  double Kova::*d_ = nullptr;
};

enum class Etape { Demarrage, NouveauCadran, Menu };
// What an empty answer does: refused like letters (the place and the plane,
// and a distance, which 0 is not), read as 0 (the wires), or keeps the value
// in memory (the plane, changed from the menu).
enum class Vide { Refuse, Zero, Garde };

struct Question {
  std::string nom;
  Etape etape;
  std::string invite;
  Chemin chemin;         // every answer of the run, the question's among them
  Champ champ;           // the variable the answer goes to
  Champ montre;          // where the typed value is found after the run
  Vide vide;
  std::string valide;    // a good answer, typed after a refusal
  double valeurValide;
};

std::vector<Question> Questions() {
  const Chemin Plan = {{"nouvelle valeur de la déclinaison", "30"}, {"nouvelle valeur de l'inclinaison", "60"}};
  auto menu = [&](std::string nom, std::string choix, std::string invite, Champ champ, Vide vide,
                  std::string valide, double valeur) {
    Chemin questions = choix == "0" ? Plan : Chemin{{invite, valide}};
    return Question{std::move(nom), Etape::Menu, invite, Lieu + FilsI + Menu(choix, questions), champ, champ, vide,
                    std::move(valide), valeur};
  };
  using K = Kova;
  const Etape D = Etape::Demarrage, N = Etape::NouveauCadran;
  return {
      {"longitude", D, "longitude = ", Lieu, &K::longitude, &K::longitudeTapee, Vide::Refuse, "-2.3389", -2.3389f},
      {"latitude", D, "latitude = ", Lieu, &K::lattitude, &K::lattitudeTapee, Vide::Refuse, "48.83", 48.83f},
      {"fuseau", D, "fuseau horaire = ", Lieu, &K::fuseau, &K::fuseau, Vide::Refuse, "1", 1},
      {"type", D, InviteType, Lieu, &K::typeCadran, &K::typeCadran, Vide::Refuse, "3", 3},
      {"déclinaison", D, "déclinaison du cadran", Lieu, &K::declinaisonCadran, &K::declinaisonTapee, Vide::Refuse,
       "30", 30},
      {"inclinaison", D, "inclinaison du cadran", Lieu, &K::inclnaisonCadran, &K::inclinaisonTapee, Vide::Refuse,
       "60", 60},
      {"Az1", N, "Az1 = ", Lieu + FilsI, &K::Az1, &K::Az1, Vide::Zero, "90", 90},
      {"Az2", N, "Az2 = ", Lieu + FilsI, &K::Az2, &K::Az2, Vide::Zero, "180", 180},
      {"i1", N, "i1 = ", Lieu + FilsR, &K::angli1, &K::angli1, Vide::Zero, "45", 45},
      {"d1", N, InviteD1, Lieu + FilsI, &K::distancefil1, &K::distancefil1, Vide::Refuse, "150", 150},
      {"i2", N, "i2 = ", Lieu + FilsI, &K::angli2, &K::angli2, Vide::Zero, "45", 45},
      {"d2", N, InviteD2, Lieu + FilsP, &K::distancefil2, &K::distancefil2, Vide::Refuse, "120", 120},
      {"x20", N, "x20 = ", Lieu + FilsI, &K::x20, &K::x20, Vide::Zero, "0", 0},
      {"y20", N, "y20 = ", Lieu + FilsI, &K::y20, &K::y20, Vide::Zero, "200", 200},
      menu("menu 0, déclinaison", "0", "nouvelle valeur de la déclinaison", &K::declinaisonTapee, Vide::Garde, "30",
           30),
      menu("menu 0, inclinaison", "0", "nouvelle valeur de l'inclinaison", &K::inclinaisonTapee, Vide::Garde, "60",
           60),
      menu("menu 1", "1", "nouvelle valeur de Az1", &K::Az1, Vide::Zero, "90", 90),
      menu("menu 2", "2", "nouvelle valeur de Az2", &K::Az2, Vide::Zero, "180", 180),
      menu("menu 3", "3", "nouvelle valeur de i1", &K::angli1, Vide::Zero, "90", 90),
      menu("menu 3b", "3b", "nouvelle valeur de la d1", &K::distancefil1, Vide::Refuse, "150", 150),
      menu("menu 4", "4", "nouvelle valeur de i2", &K::angli2, Vide::Zero, "45", 45),
      menu("menu 4b", "4b", "nouvelle valeur de la d2", &K::distancefil2, Vide::Refuse, "120", 120),
      menu("menu 5", "5", "nouvelle valeur de x20", &K::x20, Vide::Zero, "0", 0),
      menu("menu 6", "6", "nouvelle valeur de y20", &K::y20, Vide::Zero, "200", 200),
  };
}

// What a typed text must give: refused with a message that starts with
// `refus` (the whole message when `exact`), or accepted as `valeur`.
struct Attente {
  std::optional<std::string> refus;
  bool exact = false;
  double valeur = 0;
};

// Plays the question's run with `texte` typed at it (and, if it must be
// refused, the question's good answer after the refusal), up to the question
// only, and checks the refusal, that nothing else happens between it and the
// question asked again, that the variable is untouched until then, and the
// value the run ends with.
void Essayer(const Question& q, const std::string& texte, const Attente& attente) {
  SCOPED_TRACE(q.nom + ", \"" + texte + "\"");
  FenetreScriptee f;
  Kova k(f);
  const double sentinelle = 7.25;
  double precedent = sentinelle;
  std::size_t operations = 0;
  bool reposee = false;
  for (const auto& etape : q.chemin) {
    // Not a structured binding: the lambdas below capture the prompt (clang 14).
    const std::string& invite = etape.first;
    const std::string& reponse = etape.second;
    if (invite == InviteMenu) {
      // The value in memory when the menu is shown.
      f.ajouter({invite, reponse, [&] { precedent = q.champ.lire(k); }});
    } else if (invite != q.invite) {
      f.ajouter({invite, reponse});
    } else {
      f.ajouter({invite, texte, [&] { operations = f.operations; }});
      if (attente.refus) {
        f.ajouter({invite, q.valide, [&] {
                     reposee = true;
                     ASSERT_GE(f.lignes.size(), 2u);
                     EXPECT_EQ(f.lignes[f.lignes.size() - 2], invite + SeparationReponse(invite) + texte);
                     const std::string& message = f.lignes.back();
                     if (attente.exact) {
                       EXPECT_EQ(message, *attente.refus);
                     } else {
                       EXPECT_EQ(message.rfind(*attente.refus, 0), 0u) << message;
                       EXPECT_NE(message.find(", par exemple "), std::string::npos) << message;
                     }
                     // Only the refusal's line was written: nothing cleared,
                     // drawn or computed from the text.
                     EXPECT_EQ(f.operations - operations, 2u);
                     EXPECT_EQ(q.champ.lire(k), precedent);
                   }});
      }
    }
  }
  if (q.etape != Etape::Menu) q.champ.ecrire(k, sentinelle);
  try {
    k.demarrage();
    if (q.etape != Etape::Demarrage) k.nouveauCadran();
    if (q.etape == Etape::Menu) {
      EXPECT_TRUE(k.menu());
    }
  } catch (const ErreurScript& e) {
    ADD_FAILURE() << e.what();
    return;
  }
  EXPECT_TRUE(f.scriptEpuise());
  EXPECT_EQ(reposee, attente.refus.has_value());
  EXPECT_EQ(q.montre.lire(k), q.montre.tenue(attente.refus ? q.valeurValide : attente.valeur));
  if (!attente.refus) {
    for (const auto& l : f.lignes) {
      EXPECT_NE(l.rfind("« ", 0), 0u) << l;
    }
  }
}

TEST(SaisieKova, TextesTapesAChaqueQuestion) {
  const std::string pasUnNombre = " » n'est pas un nombre : tapez ";
  for (const Question& q : Questions()) {
    const double precedent = q.etape == Etape::Menu ? q.valeurValide : 0;
    for (const char* texte : {"abc", "12.5.3", "20x6", "-", "1, 2"})
      Essayer(q, texte, {"« " + std::string(texte) + pasUnNombre});
    // Degrees are written with their sign for the place only.
    if (q.nom == "longitude" || q.nom == "latitude")
      Essayer(q, "4 °", {std::nullopt, false, 4});
    else
      Essayer(q, "4 °", {"« 4 °" + pasUnNombre});
    Essayer(q, "1e400", {"« 1e400 » est hors des limites : tapez "});
    Essayer(q, " 12,5 ", {std::nullopt, false, 12.5f});
    Essayer(q, "+3", {std::nullopt, false, 3});
    switch (q.vide) {
      case Vide::Refuse:
        Essayer(q, "", {"« " + pasUnNombre});
        Essayer(q, "   ", {"«    " + pasUnNombre});
        break;
      case Vide::Zero:
        Essayer(q, "", {std::nullopt, false, 0});
        break;
      case Vide::Garde:
        Essayer(q, "", {std::nullopt, false, precedent});
        break;
    }
  }
}

TEST(SaisieKova, LimitesDesQuestions) {
  const auto questions = Questions();
  auto question = [&](const std::string& nom) {
    for (const auto& q : questions)
      if (q.nom == nom) return q;
    throw std::logic_error(nom);
  };
  auto refus = [](std::string message) { return Attente{std::move(message), true}; };
  auto accepte = [](double v) { return Attente{std::nullopt, false, v}; };
  auto refusAngle = [&](const std::string& texte, int fil) {
    const std::string i = std::to_string(fil);
    return refus("« " + texte + " » est hors des limites : tapez l'angle i" + i + " du fil " + i +
                 " avec la normale à la table en degrés (90 : parallèle) entre -360 et 360, sauf -270, -90 et 270 "
                 "qui couchent le fil sur la table, par exemple 45");
  };
  struct Cas {
    const char* question;
    const char* texte;
    Attente attente;
  };
  const Cas cas[] = {
      {"longitude", "abc",
       refus("« abc » n'est pas un nombre : tapez la longitude en degrés décimaux, comptée positive vers l'ouest, "
             "par exemple -2.35")},
      {"longitude", "180,5",
       refus("« 180,5 » est hors des limites : tapez la longitude en degrés décimaux, comptée positive vers "
             "l'ouest entre -180 et 180, par exemple -2.35")},
      {"longitude", "-180", accepte(-180)},
      {"latitude", "95",
       refus("« 95 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple "
             "48.85")},
      {"latitude", "-90.01",
       refus("« -90.01 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par "
             "exemple 48.85")},
      {"latitude", "-90", accepte(-90)},
      {"latitude", "", refus("«  » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85")},
      {"fuseau", "15",
       refus("« 15 » est hors des limites : tapez le fuseau horaire en heures (heure légale moins temps "
             "universel) entre -12 et 14, par exemple 1")},
      {"fuseau", "-12", accepte(-12)},
      {"fuseau", "14", accepte(14)},
      // Any type is kept: one that is not 1, 2 or 3 draws neither family.
      {"type", "7", accepte(7)},
      {"type", "",
       refus("«  » n'est pas un nombre : tapez le type de lignes horaires (1, 2 ou 3), par exemple 3")},
      {"déclinaison", "400",
       refus("« 400 » est hors des limites : tapez la déclinaison du cadran en degrés entre -360 et 360, par "
             "exemple 30")},
      {"inclinaison", "-360", accepte(-360)},
      {"menu 0, inclinaison", "361",
       refus("« 361 » est hors des limites : tapez l'inclinaison du cadran en degrés entre -360 et 360, par "
             "exemple 60")},
      {"Az1", "-361",
       refus("« -361 » est hors des limites : tapez l'azimut Az1 du fil 1 en degrés entre -360 et 360, par "
             "exemple 90")},
      {"menu 2", "abc",
       refus("« abc » n'est pas un nombre : tapez l'azimut Az2 du fil 2 en degrés, par exemple 90")},
      // Angles the plotter does not handle are kept: it draws the pillars only.
      {"i2", "120", accepte(120)},
      // A wire lying on the table is refused, as a distance of 0 is.
      {"i2", "-90", refusAngle("-90", 2)},
      {"i1", "-9e1", refusAngle("-9e1", 1)},
      {"menu 3", "270", refusAngle("270", 1)},
      {"menu 4", "-270", refusAngle("-270", 2)},
      {"i2", "400", refusAngle("400", 2)},
      {"i2", "-89.99", accepte(-89.99)},
      // Close to 90 is not 90: the wire rises from its anchor, nearly flat.
      {"i2", "89.9999999", accepte(89.9999999)},
      {"menu 4", "89.9999999", accepte(89.9999999)},
      {"i1", "-270.5", accepte(89.5)},
      // An angle beyond a half turn is taken as its equivalent: the same wire.
      {"i2", "320", accepte(-40)},
      {"menu 3", "300", accepte(-60)},
      {"i1", "-300", accepte(60)},
      {"i2", "360", accepte(0)},
      {"menu 4", "-180", accepte(180)},
      {"i1", "0", accepte(0)},
      {"menu 3", "90", accepte(90)},
      {"menu 3", "20x6",
       refus("« 20x6 » n'est pas un nombre : tapez l'angle i1 du fil 1 avec la normale à la table en degrés (90 : "
             "parallèle), par exemple 45")},
      {"d1", "0",
       refus("« 0 » est hors des limites : tapez la distance du fil 1 à la table en pixels, plus grande que 0 et "
             "d'au plus " + TexteNombre(LimiteSaisie, FormeNombre::Phrase) + ", par exemple 150")},
      {"d1", "1e16",
       refus("« 1e16 » est hors des limites : tapez la distance du fil 1 à la table en pixels, plus grande que 0 et "
             "d'au plus 1\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000, par exemple 150")},
      {"menu 3b", "1e15", accepte(1e15)},
      {"d1", "", refus("«  » n'est pas un nombre : tapez la distance du fil 1 à la table en pixels, par exemple 150")},
      {"menu 4b", "-120",
       refus("« -120 » est hors des limites : tapez la distance du fil 2 à la table en pixels, plus grande que 0 "
             "et d'au plus " + TexteNombre(LimiteSaisie, FormeNombre::Phrase) + ", par exemple 150")},
      {"d2", "0,5", accepte(0.5f)},
      {"x20", "1e15", accepte(1e15)},
      {"x20", "999999999999999", accepte(999999999999999)},
      {"menu 5", "-1.5e15",
       refus("« -1.5e15 » est hors des limites : tapez x20 en pixels entre -" + TexteNombre(LimiteSaisie, FormeNombre::Phrase) + " et " +
             TexteNombre(LimiteSaisie, FormeNombre::Phrase) + ", par exemple 200")},
      // The place with the main program's compass letters, degrees and minutes.
      {"longitude", "2.35E", accepte(-2.35)},
      {"longitude", "2°21'E", accepte(-(2 + 21 / 60.0))},
      {"longitude", "2.35 W", accepte(2.35)},
      {"latitude", "48.85N", accepte(48.85)},
      {"latitude", "33°52' S", accepte(-(33 + 52 / 60.0))},
      {"latitude", "2.35E",
       refus("« 2.35E » : la lettre E ne convient pas, la lettre est N ou S : tapez la latitude en degrés "
             "décimaux, par exemple 48.85")},
      {"longitude", "-2.35 O",
       refus("« -2.35 O » : la lettre O contredit le signe tapé : tapez la longitude en degrés décimaux, comptée "
             "positive vers l'ouest, par exemple -2.35")},
      {"déclinaison", "30E",
       refus("« 30E » n'est pas un nombre : tapez la déclinaison du cadran en degrés, par exemple 30")},
      {"menu 6", "-999999", accepte(-999999)},
  };
  for (const auto& c : cas) Essayer(question(c.question), c.texte, c.attente);
}

// ---------------------------------------------------------------------------
// The whole program: a refused text changes nothing of what is drawn.

std::vector<Reponse> Script(const Chemin& c) {
  std::vector<Reponse> r;
  for (const auto& [invite, texte] : c) r.push_back({invite, texte});
  return r;
}

bool MemeDessin(const Page& a, const Page& b) {
  if (a.polylignes.size() != b.polylignes.size() || a.cercles.size() != b.cercles.size()) return false;
  for (std::size_t i = 0; i < a.polylignes.size(); ++i) {
    const auto &p = a.polylignes[i], &q = b.polylignes[i];
    if (!(p.points == q.points) || !(p.couleur == q.couleur) || p.crayon != q.crayon || p.etiquette != q.etiquette)
      return false;
  }
  for (std::size_t i = 0; i < a.cercles.size(); ++i)
    if (a.cercles[i].x != b.cercles[i].x || a.cercles[i].y != b.cercles[i].y) return false;
  return true;
}

TEST(SaisieKova, UnTexteRefuseNeChangeRienAuDessin) {
  // The same dial typed cleanly, and with a longitude "abc", a latitude
  // "48,83" (decimal comma), an empty distance and a new Az1 "20x6" refused
  // before the good answers: the same drawings, as many drawing passes, and
  // the legend as typed.
  const Chemin suite = {{"", ""}};
  const Chemin propre = Lieu + FilsI + suite + Menu("1", {{"nouvelle valeur de Az1", "45"}}) + suite +
                        Chemin{{InviteMenu, "q"}};
  Chemin tape = propre;
  auto apres = [&](const std::string& invite, Chemin avant) {
    for (auto it = tape.begin(); it != tape.end(); ++it)
      if (it->first == invite) {
        tape.insert(it, avant.begin(), avant.end());
        return;
      }
    FAIL() << invite;
  };
  apres("longitude = ", {{"longitude = ", "abc"}});
  for (auto& [invite, texte] : tape)
    if (invite == "latitude = ") texte = "48,83";
  apres(InviteD1, {{InviteD1, ""}});
  apres("nouvelle valeur de Az1", {{"nouvelle valeur de Az1", "20x6"}});

  FenetreScriptee a(Script(propre)), b(Script(tape));
  Kova ka(a), kb(b);
  try {
    EXPECT_EQ(ka.main(), 0);
    EXPECT_EQ(kb.main(), 0);
  } catch (const ErreurScript& e) {
    FAIL() << e.what();
  }
  EXPECT_TRUE(a.scriptEpuise());
  EXPECT_TRUE(b.scriptEpuise());

  std::vector<std::string> refus;
  for (const auto& l : b.lignes)
    if (l.rfind("« ", 0) == 0) refus.push_back(l);
  EXPECT_EQ(refus, (std::vector<std::string>{
                       "« abc » n'est pas un nombre : tapez la longitude en degrés décimaux, comptée positive vers "
                       "l'ouest, par exemple -2.35",
                       "«  » n'est pas un nombre : tapez la distance du fil 1 à la table en pixels, par exemple 150",
                       "« 20x6 » n'est pas un nombre : tapez l'azimut Az1 du fil 1 en degrés, par exemple 90"}));

  ASSERT_EQ(a.pages.size(), b.pages.size());
  std::size_t dessins = 0;
  for (std::size_t i = 0; i < a.pages.size(); ++i) {
    EXPECT_TRUE(MemeDessin(a.pages[i], b.pages[i])) << "page " << i;
    dessins += a.pages[i].polylignes.size() > 10;
  }
  EXPECT_EQ(dessins, 2u);
  EXPECT_EQ(kb.longitudeTapee, -2.3389f);
  EXPECT_EQ(kb.lattitudeTapee, 48.83f);
  EXPECT_EQ(kb.distancefil1, 150);
  EXPECT_EQ(kb.Az1, 45);
}

}  // namespace
}  // namespace kova
