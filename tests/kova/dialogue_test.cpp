// Whole dialogues through the scripted window: typed answers in, exact prompts
// and texts out, and the plotted curves checked against the shadows that two
// real wires would cast.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <cmath>
#include <limits>
#include <optional>

#include "kova/fenetre_scriptee.h"
#include "kova/kova.h"
#include "kova/lieu_essai.h"
#include "kova/maquette.h"

namespace kova {
namespace {

using essai::ErreurScript;
using essai::Fil;
using essai::Maquette;
using essai::FenetreScriptee;
using essai::InviteMenu;
using essai::InviteType;
using essai::Page;
using essai::Point;
using essai::Polyligne;
using essai::Reponse;

// Builds the answers of a dialogue, prompt by prompt.
struct Script {
  std::vector<Reponse> r;

  Script& lieu(const char* longitude, const char* latitude, const char* fuseau) {
    r.push_back({"longitude = ", longitude});
    r.push_back({"latitude = ", latitude});
    r.push_back({"fuseau horaire = ", fuseau});
    return *this;
  }
  Script& cadran(const char* type, const char* declinaison, const char* inclinaison) {
    r.push_back({InviteType, type});
    r.push_back({"déclinaison du cadran", declinaison});
    r.push_back({"inclinaison du cadran", inclinaison});
    return *this;
  }
  // One wire parallel to the table, the other rising from an anchor.
  Script& fils(const char* az1, const char* az2, const char* d1, const char* i2, const char* x20,
               const char* y20) {
    r.push_back({"Az1 = ", az1});
    r.push_back({"Az2 = ", az2});
    r.push_back({"i1 = ", "90"});
    r.push_back({"distance du fil 1 à la table =   ", d1});
    r.push_back({"i2 = ", i2});
    r.push_back({"x20 = ", x20});
    r.push_back({"y20 = ", y20});
    return *this;
  }
  // Both wires rising from their anchors.
  Script& ancres(const char* az1, const char* az2, const char* i1, const char* i2, const char* x20,
                 const char* y20) {
    for (const auto& [invite, texte] : {std::pair{"Az1 = ", az1}, std::pair{"Az2 = ", az2}, std::pair{"i1 = ", i1},
                                        std::pair{"i2 = ", i2}, std::pair{"x20 = ", x20}, std::pair{"y20 = ", y20}})
      r.push_back({invite, texte});
    return *this;
  }
  Script& demande(const std::string& invite, const char* texte) {
    r.push_back({invite, texte});
    return *this;
  }
  Script& suite(std::function<void()> action = {}) {
    r.push_back({"", "", std::move(action)});
    return *this;
  }
  Script& menu(const char* reponse) { return demande(InviteMenu, reponse); }
};

// The reference dial: Paris, a table declining 30 degrees west and inclined 60
// degrees, wire 1 parallel to the table 150 pixels above it, running across;
// wire 2 rising at 45 degrees from an anchor 200 pixels above pillar 1, downwards.
Script CadranDeReference() {
  Script s;
  s.lieu("-2.3389", "48.83", "1").cadran("3", "30", "60").fils("90", "180", "150", "45", "0", "200");
  return s;
}

struct Resultat {
  int statut = -1;
  std::string erreur;
};

Resultat Jouer(FenetreScriptee& f) {
  Resultat res;
  Kova k(f);
  try {
    res.statut = k.main();
  } catch (const ErreurScript& e) {
    res.erreur = e.what();
  }
  return res;
}

// The pages that show a finished drawing (the page cleared before each pass).
std::vector<const Page*> PagesDeDessin(const FenetreScriptee& f) {
  std::vector<const Page*> pages;
  for (const auto& p : f.pages)
    if (std::find(p.lignes.begin(), p.lignes.end(), "SUITE ?") != p.lignes.end()) pages.push_back(&p);
  return pages;
}

// The legend's four lines (wire 1, wire 2, place, plane), before "SUITE ?" and
// its empty answer.
std::vector<std::string> Legende(const Page& p) {
  const auto& l = p.lignes;
  if (l.size() < 6 || l[l.size() - 2] != "SUITE ?" || l.back() != "") return {};
  return std::vector<std::string>(l.end() - 6, l.end() - 2);
}

// A dialogue played to its first drawing, with "q" at the menu that follows.
struct PremierDessin {
  Resultat resultat;
  Page page;
};

PremierDessin Dessiner(Script s) {
  s.suite().menu("q");
  FenetreScriptee f(s.r);
  PremierDessin d;
  d.resultat = Jouer(f);
  if (d.resultat.erreur.empty()) d.page = *PagesDeDessin(f).at(0);
  return d;
}

const Polyligne* PolyligneEtiquetee(const Page& p, const std::string& etiquette, const Couleur& c) {
  for (const auto& pl : p.polylignes)
    if (pl.etiquette == etiquette && pl.couleur == c) return &pl;
  return nullptr;
}

std::vector<Polyligne> DeCouleur(const Page& p, const Couleur& c, int crayon) {
  std::vector<Polyligne> v;
  for (const auto& pl : p.polylignes)
    if (pl.couleur == c && pl.crayon == crayon && pl.points.size() > 1) v.push_back(pl);
  return v;
}

// ---------------------------------------------------------------------------
// The reference dial against the independent model of its wires.

// The reference dial's wires, placed by hand from its answers.
const Fil Fil1{650, 350, 150, 1450, 350, 150, true};
const Fil Fil2{650, 150, 0, 650, 950, 800, false};

// The point the reference dial should show at an instant, if any.
std::optional<Point> PointAttendu(Kova& soleil, Maquette& m, float jour, float mois, float heure) {
  essai::PlacerInstant(soleil, jour, mois, heure);
  if (!m.eclaire(soleil.hauteursoleil, soleil.azimut)) return std::nullopt;
  if (!(heure > soleil.DEB + 0.49 && heure < soleil.FIN - 0.49)) return std::nullopt;
  const auto c = m.croisement(Fil1, Fil2);
  if (!c) return std::nullopt;
  const Point p{static_cast<int>(c->first), static_cast<int>(c->second)};
  if (!(p.x > 50 && p.x < 1250 && p.y > 50 && p.y < 700)) return std::nullopt;
  return p;
}

// A Sun model set at the reference dial's place.
void PlacerSoleil(Kova& s) {
  s.constantesSoleil();
  essai::PlacerLieu(s, -2.3389, 48.83, 1);
}

bool Proche(const Point& a, const Point& b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// ---------------------------------------------------------------------------

class CadranDeReferenceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fenetre_ = new FenetreScriptee(CadranDeReference().suite().menu("q").r);
    resultat_ = Jouer(*fenetre_);
  }
  static void TearDownTestSuite() { delete fenetre_; }
  const Page& dessin() const { return *PagesDeDessin(*fenetre_).at(0); }

  static FenetreScriptee* fenetre_;
  static Resultat resultat_;
};
FenetreScriptee* CadranDeReferenceTest::fenetre_ = nullptr;
Resultat CadranDeReferenceTest::resultat_;

TEST_F(CadranDeReferenceTest, InvitesEtTextesExacts) {
  ASSERT_EQ(resultat_.erreur, "");
  EXPECT_EQ(resultat_.statut, 0);
  EXPECT_TRUE(fenetre_->scriptEpuise());
  EXPECT_EQ(fenetre_->titre, "KOVA: Cadran Bifilaire incliné déclinant à fils quelconques");
  EXPECT_EQ(fenetre_->largeur, 1300);
  EXPECT_EQ(fenetre_->hauteur, 800);
  EXPECT_EQ(fenetre_->taille, 14);

  // Banner, place and plane: the page before the first clearing.
  const auto& debut = fenetre_->pages.at(0).lignes;
  ASSERT_EQ(debut.size(), 22u);
  EXPECT_EQ(debut[1], "Programme de dessin de cadrans solaires bifilaires inclinés déclinants à fils quelconques");
  EXPECT_EQ(debut[2], "+++++++++++++++++++++++++KOVA-0.4+++++++++++++++++++++++++++++++");
  EXPECT_EQ(debut[4], "");
  EXPECT_EQ(debut[5], "Pour la signification des paramètres et les limites à ne pas franchir.....*");
  EXPECT_EQ(debut[7], "");
  EXPECT_EQ(debut[8], "");
  EXPECT_EQ(debut[9], "Programme expérimental sans aucune garantie !!");
  EXPECT_EQ(debut[10], "Merci de nous faire part de toute constatation originale...");
  EXPECT_EQ(debut[11], "");
  EXPECT_EQ(debut[12], "");
  EXPECT_EQ(std::vector<std::string>(debut.begin() + 13, debut.end()),
            (std::vector<std::string>{"CARACTERISTIQUES DU LIEU", "longitude = -2.3389", "latitude = 48.83",
                                      "fuseau horaire = 1", "CARACTERISTIQUES DU CADRAN", " type de lignes horaires: ",
                                      InviteType + " 3", "déclinaison du cadran 30", "inclinaison du cadran 60"}));
  // New dial: the window is cleared, then the wires.
  EXPECT_EQ(fenetre_->pages.at(1).lignes,
            (std::vector<std::string>{"Az1 = 90", "Az2 = 180", "Si un seul fil // à la table (=90°) alors c'est le fil 1",
                                      "i1 = 90", "distance du fil 1 à la table =   150", "i2 = 45", "x20 = 0",
                                      "y20 = 200"}));

  // The legend over the drawing, then the wait.
  EXPECT_EQ(Legende(dessin()), (std::vector<std::string>{"  Az1 = 90;   d1 = 150",
                                                         "  Az2 = 180;   i2 = 45;   x20 = 0;   y20 = 200",
                                                         "   longitude = -2.33;  latitude =  48.83;   fuseau =  1",
                                                         "   déclinaison=  30;   inclinaison =  60"}));
  // The menu.
  const auto& menu = fenetre_->pages.back().lignes;
  EXPECT_EQ(menu, (std::vector<std::string>{"q pour quitter", "n pour nouveau cadran au même lieu",
                                            "NUMERO d'ordre pour modifier un paramètre ", "", "Valeurs en mémoire: ",
                                            "  longitude = -2.33;  latitude =  48.83;   fuseau =  1",
                                            "   (0) déclinaison=  30   inclinaison =  60", "   (1) Az1 = 90",
                                            "   (2) Az2 = 180", "   (3) i1 = 90", "   (3b) d1 = 150", "   (4) i2 = 45",
                                            "   (5) x20 = 0", "   (6) y20 = 200", "", InviteMenu + " q"}));
}

TEST_F(CadranDeReferenceTest, LignesDeDateVraisCroisementsDesOmbres) {
  // Every date line, 21 June to 21 December, against the shadows of real wires.
  Maquette m(30, 60);
  FenetreScriptee muet;
  Kova soleil(muet);
  PlacerSoleil(soleil);
  const int couleurs[] = {Rouge, Magenta, Jaune, Vert, Cyan, Bleu, Noir};
  for (int mois = 6; mois <= 12; ++mois) {
    std::vector<Point> attendus;
    for (int i = 0; i < 1800; ++i)
      if (auto p = PointAttendu(soleil, m, 21, static_cast<float>(mois), static_cast<float>(4 + 0.01 * i)))
        attendus.push_back(*p);
    // Date lines carry no label; the wires' ground lines (red and blue) come last.
    auto lignes = DeCouleur(dessin(), Couleur::Palette(couleurs[mois - 6]), 1);
    if (mois == 6) lignes.resize(lignes.size() - 2);
    if (mois == 11) lignes.pop_back();
    std::vector<Point> traces;
    for (const auto& pl : lignes)
      if (pl.etiquette.empty()) traces.insert(traces.end(), pl.points.begin(), pl.points.end());
    SCOPED_TRACE("mois " + std::to_string(mois));
    ASSERT_GT(attendus.size(), 500u);
    EXPECT_LE(traces.size(), 1800u);
    EXPECT_NEAR(static_cast<double>(traces.size()), static_cast<double>(attendus.size()), 3);
    std::size_t loin = 0;
    if (traces.size() == attendus.size()) {
      for (std::size_t i = 0; i < traces.size(); ++i) loin += !Proche(traces[i], attendus[i]);
    } else {
      for (const auto& t : traces)
        if (std::none_of(attendus.begin(), attendus.end(), [&](const Point& a) { return Proche(a, t); })) ++loin;
    }
    EXPECT_EQ(loin, 0u);
  }
}

TEST_F(CadranDeReferenceTest, HuitDeMidiCentVingtEchantillons) {
  const Page& p = dessin();
  const Polyligne* huit = PolyligneEtiquetee(p, " 12", Couleur::Palette(Vert));
  ASSERT_NE(huit, nullptr);
  ASSERT_EQ(huit->points.size(), 120u);  // 1 January to 29 December by 0.1 month, in one polyline
  EXPECT_EQ(huit->crayon, 2);
  // Green while the month is below 7, blue grey from 7 on.
  const auto gris = Couleur::RVB(30000, 30000, 40000);
  const auto premierGris = std::find(huit->couleursTraits.begin(), huit->couleursTraits.end(), gris);
  ASSERT_NE(premierGris, huit->couleursTraits.end());
  const auto nVerts = premierGris - huit->couleursTraits.begin();
  EXPECT_GE(nVerts, 58);
  EXPECT_LE(nVerts, 60);
  EXPECT_TRUE(std::all_of(premierGris, huit->couleursTraits.end(), [&](const Couleur& c) { return c == gris; }));

  // Each sample against the real shadows.
  Maquette m(30, 60);
  FenetreScriptee muet;
  Kova soleil(muet);
  PlacerSoleil(soleil);
  float nm = 1;
  for (std::size_t i = 0; i < 120; ++i, nm = static_cast<float>(double(nm) + 0.1)) {
    const auto a = PointAttendu(soleil, m, 1, nm < 3 ? nm + 12 : nm, 12);
    ASSERT_TRUE(a.has_value()) << i;
    EXPECT_TRUE(Proche(*a, huit->points[i])) << i << ": " << a->x << "," << a->y << " / " << huit->points[i].x
                                             << "," << huit->points[i].y;
  }
}

TEST_F(CadranDeReferenceTest, EtiquettesDesHeuresEtFamilles) {
  const Page& p = dessin();
  // Figure-eights and true solar hour lines carry their hour at their first point.
  std::vector<std::string> huits, solaires;
  for (const auto& pl : p.polylignes) {
    if (pl.etiquette.empty() || pl.points.size() < 2) continue;
    if (pl.crayon == 2) huits.push_back(pl.etiquette);
    if (pl.crayon == 1 && pl.couleur == Couleur::Palette(Magenta)) solaires.push_back(pl.etiquette);
  }
  EXPECT_EQ(huits.front(), " 10");
  EXPECT_EQ(huits.back(), " 19");
  EXPECT_EQ(solaires.front(), " 9");
  EXPECT_EQ(solaires.back(), " 18");
  // A true solar hour line through the whole year: 12 months of 30 days.
  const Polyligne* midiVrai = PolyligneEtiquetee(p, " 12", Couleur::Palette(Magenta));
  ASSERT_NE(midiVrai, nullptr);
  EXPECT_EQ(midiVrai->points.size(), 360u);

  // The sunset curve (magenta, pen 2) and the absent sunrise curve: the table
  // faces away from the morning Sun.
  EXPECT_EQ(DeCouleur(p, Couleur::Palette(Bleu), 2).size(), 0u);
  const auto coucher = DeCouleur(p, Couleur::Palette(Magenta), 2);
  ASSERT_EQ(coucher.size(), 1u);
  EXPECT_LE(coucher[0].points.size(), 71u);

  // The wires' marks: two red circles on pillar 1, its parallel wire's ground
  // line 1600 pixels long centred on it, wire 2's ground line in blue.
  ASSERT_EQ(p.cercles.size(), 2u);
  EXPECT_EQ(p.cercles[0].x, 650);
  EXPECT_EQ(p.cercles[0].y, 350);
  EXPECT_EQ(p.cercles[0].rayon, 5);
  EXPECT_EQ(p.cercles[1].rayon, 3);
  EXPECT_EQ(p.cercles[0].crayon, 2);
  EXPECT_EQ(p.cercles[0].couleur, Couleur::Palette(Rouge));
  const auto rouges = DeCouleur(p, Couleur::Palette(Rouge), 1);
  ASSERT_GE(rouges.size(), 2u);
  const auto& sol1a = rouges[rouges.size() - 2];
  const auto& sol1b = rouges[rouges.size() - 1];
  EXPECT_EQ(sol1a.points, (std::vector<Point>{{650, 350}, {1450, 350}}));
  EXPECT_EQ(sol1b.points, (std::vector<Point>{{650, 350}, {-150, 350}}));
  const auto bleus = DeCouleur(p, Couleur::Palette(Bleu), 1);
  ASSERT_FALSE(bleus.empty());
  EXPECT_EQ(bleus.back().points, (std::vector<Point>{{650, 150}, {649, 950}}));  // Az2 180: x = 650 - 0.00...
}

// ---------------------------------------------------------------------------

TEST(Dialogue, LieuEtPlanReviennentTelsQueTapes) {
  // The place and the plane, shown again in degrees in the legend and the
  // menu, read as typed (75 stays 75, -2.33 stays -2.33), truncated to
  // hundredths when typed finer. The drawing pass is not needed for them.
  // The latitude, which stops at the poles, is typed at its own value where
  // the others go beyond.
  struct Cas { std::string tape, montre, latitude = tape, latitudeMontree = montre; };
  std::vector<Cas> cas = {{"-2.33", "-2.33"}, {"-151.2", "-151.2", "-61.2", "-61.2"}, {"2.3389", " 2.33"},
                          {"-33.8688", "-33.86"}, {"0.01", " 0.01"}, {"48.83", " 48.83"}, {"-0.5", "-0.5"}};
  for (int d = -90; d <= 90; ++d) cas.push_back({std::to_string(d), (d < 0 ? "" : " ") + std::to_string(d)});
  for (const Cas& c : cas) {
    const char* v = c.tape.c_str();
    Script s;
    s.lieu(v, c.latitude.c_str(), "1").cadran("1", v, v).menu("0").demande("nouvelle valeur de la déclinaison", v);
    s.demande("nouvelle valeur de l'inclinaison", v).menu("q");
    FenetreScriptee f(s.r);
    Kova k(f);
    try {
      k.demarrage();
      k.legende();
      const std::vector<std::string> legende(f.pages.back().lignes.end() - 2, f.pages.back().lignes.end());
      EXPECT_EQ(legende, (std::vector<std::string>{
                             "   longitude = " + c.montre + ";  latitude = " + c.latitudeMontree + ";   fuseau =  1",
                             "   déclinaison= " + c.montre + ";   inclinaison = " + c.montre}))
          << c.tape;
      // The menu, then its change of the plane: the same values again.
      for (int tour = 0; tour < 2; ++tour) {
        EXPECT_TRUE(k.menu() || tour == 1);
        const auto& l = f.pages.back().lignes;
        EXPECT_EQ(l.at(5), "  longitude = " + c.montre + ";  latitude = " + c.latitudeMontree + ";   fuseau =  1")
            << c.tape;
        EXPECT_EQ(l.at(6), "   (0) déclinaison= " + c.montre + "   inclinaison = " + c.montre) << c.tape;
      }
    } catch (const ErreurScript& e) {
      ADD_FAILURE() << c.tape << ": " << e.what();
    }
    EXPECT_TRUE(f.scriptEpuise()) << c.tape;
  }
}

// The lines of the first fenced block after the first line that holds `repere`.
std::vector<std::string> BlocApres(const std::vector<std::string>& lignes, const std::string& repere) {
  std::vector<std::string> bloc;
  bool vu = false, dedans = false;
  for (const auto& l : lignes) {
    if (!vu) {
      vu = l.find(repere) != std::string::npos;
    } else if (l.rfind("```", 0) == 0) {
      if (dedans) return bloc;
      dedans = true;
    } else if (dedans) {
      bloc.push_back(l);
    }
  }
  return {};
}

std::vector<std::string> LignesDuFichier(const std::string& chemin) {
  std::ifstream f(chemin);
  std::vector<std::string> lignes;
  for (std::string l; std::getline(f, l);) lignes.push_back(l);
  return lignes;
}

TEST(Dialogue, ArticleDePresentation) {
  // The banner names the article delivered with the program; the README links it.
  FenetreScriptee banniere(CadranDeReference().suite().menu("q").r);
  ASSERT_EQ(Jouer(banniere).erreur, "");
  const std::string ligne = banniere.pages.at(0).lignes.at(6);
  EXPECT_EQ(ligne, "*voir l'article de présentation de KOVA, livré avec le programme : docs/kova.md");
  const std::string racine = KOVA_SOURCES;
  const auto article = LignesDuFichier(racine + "/" + ArticleKova);
  ASSERT_FALSE(article.empty()) << racine + "/" + ArticleKova;
  bool lien = false;
  for (const auto& l : LignesDuFichier(racine + "/README.md")) lien = lien || l.find("docs/kova.md") != std::string::npos;
  EXPECT_TRUE(lien);

  // Its worked example: the answers typed as the article shows them after
  // their questions; the window then shows the article's two blocks, line for
  // line, and the legend the article quotes.
  const std::vector<std::string> invites = {"longitude = ", "latitude = ", "fuseau horaire = ", InviteType,
                                            "déclinaison du cadran", "inclinaison du cadran", "Az1 = ", "Az2 = ",
                                            "i1 = ", "distance du fil 1 à la table =   ", "i2 = ", "x20 = ", "y20 = "};
  const auto lieu = BlocApres(article, "Ce que montre la fenêtre");
  const auto fils = BlocApres(article, "demande les fils");
  ASSERT_FALSE(lieu.empty());
  ASSERT_FALSE(fils.empty());
  Script s;
  for (const auto* bloc : {&lieu, &fils})
    for (const auto& l : *bloc)
      for (const auto& invite : invites) {
        const std::string montree = invite + SeparationReponse(invite);
        if (l.size() > montree.size() && l.rfind(montree, 0) == 0) s.r.push_back({invite, l.substr(montree.size())});
      }
  ASSERT_EQ(s.r.size(), invites.size());
  s.suite().menu("q");
  FenetreScriptee f(s.r);
  ASSERT_EQ(Jouer(f).erreur, "");
  const auto& debut = f.pages.at(0).lignes;
  ASSERT_GE(debut.size(), lieu.size());
  EXPECT_EQ(std::vector<std::string>(debut.end() - static_cast<std::ptrdiff_t>(lieu.size()), debut.end()), lieu);
  EXPECT_EQ(f.pages.at(1).lignes, fils);
  EXPECT_EQ(Legende(*PagesDeDessin(f).at(0)),
            BlocApres(article, "![Cadran bifilaire de l'exemple](kova_exemple.png)"));
}

TEST(Dialogue, DeplacementsDuPilierEtNouveauCadran) {
  auto s = CadranDeReference();
  s.suite().menu("+0").suite().menu("+0").suite().menu("-0").suite().menu("n");
  s.fils("90", "180", "150", "45", "0", "200").suite().menu("q");
  FenetreScriptee f(s.r);
  const auto res = Jouer(f);
  ASSERT_EQ(res.erreur, "");
  const auto pages = PagesDeDessin(f);
  ASSERT_EQ(pages.size(), 5u);
  const int attendus[] = {350, 300, 250, 300, 350};
  for (int i = 0; i < 5; ++i) {
    ASSERT_FALSE(pages[i]->cercles.empty());
    EXPECT_EQ(pages[i]->cercles[0].x, 650);
    EXPECT_EQ(pages[i]->cercles[0].y, attendus[i]) << i;
  }
  // The whole drawing moves with pillar 1: the noon figure-eight 100 pixels up.
  const auto* huit0 = PolyligneEtiquetee(*pages[0], " 12", Couleur::Palette(Vert));
  const auto* huit2 = PolyligneEtiquetee(*pages[2], " 12", Couleur::Palette(Vert));
  ASSERT_TRUE(huit0 && huit2);
  EXPECT_NEAR(huit2->points[0].y, huit0->points[0].y - 100, 1);
  EXPECT_NEAR(huit2->points[0].x, huit0->points[0].x, 1);
}

TEST(Dialogue, ReponsesQuiTerminentLeProgramme) {
  for (const char* reponse : {"q", "", "Q", "N", "n ", "x", "7", "3 b"}) {
    auto s = CadranDeReference();
    s.suite().menu(reponse);
    FenetreScriptee f(s.r);
    const auto res = Jouer(f);
    EXPECT_EQ(res.erreur, "") << '"' << reponse << '"';
    EXPECT_EQ(res.statut, 0);
    EXPECT_TRUE(f.scriptEpuise());
  }
  // "n" after blanks is "n": a new dial follows.
  auto s = CadranDeReference();
  s.suite().menu("   n");
  FenetreScriptee f(s.r);
  const auto res = Jouer(f);
  EXPECT_EQ(res.erreur, "plus de réponse pour l'invite \"Az1 = \"");
}

TEST(Dialogue, LaSuiteAccepteToutEtUneInviteInattendueEstUneErreur) {
  auto s = CadranDeReference();
  s.r.push_back({"", "n'importe quoi, vraiment"});
  s.menu("q");
  FenetreScriptee f(s.r);
  EXPECT_EQ(Jouer(f).erreur, "");

  auto t = CadranDeReference();
  t.menu("q");  // the program asks the "SUITE ?" line first
  FenetreScriptee g(t.r);
  EXPECT_EQ(Jouer(g).erreur, "invite \"\" au lieu de \"" + InviteMenu + "\" (réponse 14)");
}

TEST(Dialogue, DeuxFilsParallelesPuisChangementsParLeMenu) {
  Script s;
  s.lieu("-2.3389", "48.83", "1").cadran("2", "0", "0");
  s.demande("Az1 = ", "90").demande("Az2 = ", "0");
  s.demande("i1 = ", "90").demande("distance du fil 1 à la table =   ", "100");
  s.demande("i2 = ", "90").demande("distance du fil 2 à la table =   ", "200");
  s.suite().menu("4").demande("nouvelle valeur de i2", "45");
  s.suite().menu("5").demande("nouvelle valeur de x20", "1, 2").demande("nouvelle valeur de x20", "1");
  s.suite().menu("3").demande("nouvelle valeur de i1", "30");
  s.suite().menu("3").demande("nouvelle valeur de i1", "90");
  s.suite().menu("6").demande("nouvelle valeur de y20", "-300");
  s.suite().menu("0").demande("nouvelle valeur de la déclinaison", "10").demande("nouvelle valeur de l'inclinaison", "20");
  s.suite().menu("1").demande("nouvelle valeur de Az1", "0");
  s.suite().menu("2").demande("nouvelle valeur de Az2", "45");
  s.suite().menu("3b").demande("nouvelle valeur de la d1", "80");
  s.suite().menu("4b").demande("nouvelle valeur de la d2", "60");
  s.suite().menu("q");
  FenetreScriptee f(s.r);
  const auto res = Jouer(f);
  ASSERT_EQ(res.erreur, "");
  const auto pages = PagesDeDessin(f);
  ASSERT_EQ(pages.size(), 11u);
  auto fil1 = [&](int i) { return Legende(*pages[i]).at(0); };
  auto fil2 = [&](int i) { return Legende(*pages[i]).at(1); };
  // Both parallel: x20 and y20 were not asked and are 0; both wires over pillar 1.
  EXPECT_EQ(fil1(0), "  Az1 = 90;   d1 = 100");
  EXPECT_EQ(fil2(0), "  Az2 = 0.01;   d2 = 200");
  EXPECT_EQ(Legende(*pages[0]).at(2), "   longitude = -2.33;  latitude =  48.83;   fuseau =  1");
  EXPECT_EQ(Legende(*pages[0]).at(3), "   déclinaison=  0;   inclinaison =  0");
  EXPECT_EQ(pages[0]->cercles.at(0).x, 650);
  EXPECT_FALSE(DeCouleur(*pages[0], Couleur::Palette(Vert), 2).empty());  // parallel wires: no filter
  // i2 made inclined: x20 and y20 stay 0 until changed.
  EXPECT_EQ(fil2(1), "  Az2 = 0.01;   i2 = 45;   x20 = 0;   y20 = 0");
  // "1, 2" is two numbers: refused, the question comes again, and 1 is taken.
  EXPECT_EQ(fil2(2), "  Az2 = 0.01;   i2 = 45;   x20 = 1;   y20 = 0");
  EXPECT_EQ(std::count(f.lignes.begin(), f.lignes.end(),
                       "« 1, 2 » n'est pas un nombre : tapez x20 en pixels, par exemple 200"),
            1);
  EXPECT_EQ(fil1(3), "  Az1 = 90;   i1 = 30");
  // Back to 90 with "3": nothing more is asked, d1 is kept.
  EXPECT_EQ(fil1(4), "  Az1 = 90;   d1 = 100");
  EXPECT_EQ(fil2(5), "  Az2 = 0.01;   i2 = 45;   x20 = 1;   y20 =-300");
  EXPECT_EQ(Legende(*pages[6]).at(3), "   déclinaison=  10;   inclinaison =  20");
  EXPECT_EQ(fil1(7), "  Az1 = 0.01;   d1 = 100");
  EXPECT_EQ(fil2(8), "  Az2 = 45;   i2 = 45;   x20 = 1;   y20 =-300");
  EXPECT_EQ(fil1(9), "  Az1 = 0.01;   d1 = 80");
  // "4b" is taken even though wire 2 is not parallel; the menu does not show it.
  const auto& menu = f.pages.back().lignes;
  EXPECT_EQ(std::count(menu.begin(), menu.end(), "   (4b) d2 = 60"), 0);
  EXPECT_EQ(std::count(menu.begin(), menu.end(), "   (3b) d1 = 80"), 1);
  EXPECT_EQ(std::count(menu.begin(), menu.end(), "   (5) x20 = 1"), 1);
  // Type 2: figure-eights only, no true solar hour lines (labelled, magenta, pen 1).
  for (const auto* p : pages) {
    for (const auto& pl : p->polylignes)
      EXPECT_FALSE(pl.couleur == Couleur::Palette(Magenta) && pl.crayon == 1 && !pl.etiquette.empty());
  }
}

TEST(Dialogue, ValeursMontreesTellesQueTapees) {
  // Not the digits of a 32-bit value (179.9900055, 999999986991104).
  Script s;
  s.lieu("-2.35", "48.85", "1").cadran("3", "30", "60").ancres("179.99", "90", "45", "-0.3", "999999999999999",
                                                                "200.1");
  s.suite().menu("q");
  FenetreScriptee f(s.r);
  ASSERT_EQ(Jouer(f).erreur, "");
  const auto pages = PagesDeDessin(f);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Legende(*pages[0]),
            (std::vector<std::string>{"  Az1 = 179.99;   i1 = 45",
                                      "  Az2 = 90;   i2 =-0.3;   x20 = 999999999999999;   y20 = 200.1",
                                      "   longitude = -2.35;  latitude =  48.85;   fuseau =  1",
                                      "   déclinaison=  30;   inclinaison =  60"}));
  const auto& menu = f.pages.back().lignes;
  for (const char* ligne : {"   (1) Az1 = 179.99", "   (4) i2 =-0.3", "   (5) x20 = 999999999999999",
                            "   (6) y20 = 200.1"})
    EXPECT_EQ(std::count(menu.begin(), menu.end(), ligne), 1) << ligne;
}

TEST(Dialogue, AngleProcheDe90NEstPasLeFilParallele) {
  // 89.9999999 is a wire rising from its anchor, nearly flat: no distance is
  // asked, x20 and y20 are.
  Script s;
  s.lieu("-2.3389", "48.83", "1").cadran("3", "30", "60").ancres("90", "180", "89.9999999", "45", "0", "200");
  const auto d = Dessiner(s);
  ASSERT_EQ(d.resultat.erreur, "");
  EXPECT_EQ(Legende(d.page).at(0), "  Az1 = 90;   i1 = 89.9999999");
}

TEST(Dialogue, FilRenduParalleleParLeMenuDemandeSaDistance) {
  // Wire 2 made parallel with "4": its distance was never typed (0, which the
  // question refuses), so it is asked; wire 1's, typed, is kept with "3".
  auto s = CadranDeReference();
  s.suite().menu("4").demande("nouvelle valeur de i2", "90").demande("nouvelle valeur de la d2", "0");
  s.demande("nouvelle valeur de la d2", "120");
  s.suite().menu("3").demande("nouvelle valeur de i1", "45");
  s.suite().menu("3").demande("nouvelle valeur de i1", "90");
  s.suite().menu("q");
  FenetreScriptee f(s.r);
  ASSERT_EQ(Jouer(f).erreur, "");
  const auto pages = PagesDeDessin(f);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(Legende(*pages[1]).at(1), "  Az2 = 180;   d2 = 120");
  EXPECT_EQ(Legende(*pages[3]).at(0), "  Az1 = 90;   d1 = 150");
  // Two wires parallel at 150 and 120 pixels: their crossings are drawn.
  EXPECT_FALSE(DeCouleur(*pages[1], Couleur::Palette(Vert), 2).empty());
}

TEST(Dialogue, AngleAuDelaDUnDemiTourTraceCommeSonEquivalent) {
  // 320 and -40 are the same wire, 300 and -60 too: the same drawing. Wire
  // 2 leans down the window from its anchor above pillar 1.
  auto dessin = [](const char* i2) {
    Script s;
    s.lieu("-2.3389", "48.83", "1").cadran("3", "30", "60").fils("90", "0", "150", i2, "0", "200");
    return Dessiner(s);
  };
  for (const auto& [tape, equivalent] : {std::pair{"320", "-40"}, std::pair{"300", "-60"}}) {
    const auto a = dessin(tape), b = dessin(equivalent);
    ASSERT_EQ(a.resultat.erreur, "");
    ASSERT_EQ(b.resultat.erreur, "");
    std::size_t points = 0;
    for (const auto& pl : b.page.polylignes) points += pl.points.size();
    EXPECT_GT(points, 500u) << equivalent;
    ASSERT_EQ(a.page.polylignes.size(), b.page.polylignes.size()) << tape;
    for (std::size_t i = 0; i < a.page.polylignes.size(); ++i)
      EXPECT_EQ(a.page.polylignes[i].points, b.page.polylignes[i].points) << tape << ", tracé " << i;
    EXPECT_EQ(Legende(a.page), Legende(b.page));
  }
}

TEST(Dialogue, FilUnInclineEtFilDeuxParalleleNeTracentQueLesPiliers) {
  Script s;
  s.lieu("0", "45", "0").cadran("3", "0", "0");
  s.demande("Az1 = ", "0").demande("Az2 = ", "90");
  s.demande("i1 = ", "45").demande("i2 = ", "90").demande("distance du fil 2 à la table =   ", "100");
  s.demande("x20 = ", "100").demande("y20 = ", "100");
  const auto d = Dessiner(s);
  ASSERT_EQ(d.resultat.erreur, "");
  const Page& p = d.page;
  // Two circles, wire 1's ground line, wire 2's two ground lines, and the
  // legend's marks (one a line) and the "SUITE ?" mark: no curve at all.
  EXPECT_EQ(p.cercles.size(), 2u);
  std::size_t lignes = 0;
  for (const auto& pl : p.polylignes)
    if (pl.points.size() > 1) ++lignes;
  EXPECT_EQ(lignes, 3u);
  EXPECT_EQ(p.lignes.size(), 6u);  // the legend's four lines, "SUITE ?" and its answer
}

TEST(Dialogue, ValeursDemesureesSansPointIndefini) {
  // An azimuth too large for 32 bits, held as infinite (a typed one is
  // refused, so it is put in memory while the last wire question waits):
  // wire 2's pillars and shadows are not numbers, every crossing is "no
  // point", its ground line is not drawn, and the program goes on.
  auto s = CadranDeReference();
  s.suite().menu("q");
  FenetreScriptee f;
  Kova k(f);
  for (auto r : s.r) {
    if (r.invite == "y20 = ") r.action = [&k] { k.Az2 = std::numeric_limits<float>::infinity(); };
    f.ajouter(r);
  }
  PremierDessin d;
  try {
    d.resultat.statut = k.main();
  } catch (const ErreurScript& e) {
    d.resultat.erreur = e.what();
  }
  ASSERT_EQ(d.resultat.erreur, "");
  EXPECT_EQ(d.resultat.statut, 0);
  const Page& p = *PagesDeDessin(f).at(0);
  EXPECT_EQ(Legende(p).at(1), "  Az2 = inf;   i2 = 45;   x20 = 0;   y20 = 200");
  std::size_t lignes = 0;
  for (const auto& pl : p.polylignes) lignes += pl.points.size() > 1;
  EXPECT_EQ(lignes, 2u);  // wire 1's ground line, both halves
  EXPECT_EQ(p.cercles.size(), 2u);
}

TEST(Dialogue, TypeDesLignesHoraires) {
  struct Cas {
    const char* type;
    bool huits, solaires;
  };
  for (const Cas c : {Cas{"1", false, true}, Cas{"2", true, false}, Cas{"3", true, true}, Cas{"4", false, false}}) {
    Script s;
    s.lieu("-2.3389", "48.83", "1").cadran(c.type, "30", "60").fils("90", "180", "150", "45", "0", "200");
    const auto d = Dessiner(s);
    ASSERT_EQ(d.resultat.erreur, "");
    const Page& p = d.page;
    EXPECT_EQ(PolyligneEtiquetee(p, " 12", Couleur::Palette(Vert)) != nullptr, c.huits) << c.type;
    EXPECT_EQ(PolyligneEtiquetee(p, " 12", Couleur::Palette(Magenta)) != nullptr, c.solaires) << c.type;
    // The date lines and the sunset curve are always drawn.
    EXPECT_FALSE(DeCouleur(p, Couleur::Palette(Rouge), 1).empty());
    EXPECT_EQ(DeCouleur(p, Couleur::Palette(Magenta), 2).size(), 1u);
  }
}

TEST(Dialogue, TableFaceAuNordEnEteDeuxMorceauxParJour) {
  // A vertical wall facing north (declination 180) sees the Sun in the
  // morning and again in the evening: the 21 June date line comes in two
  // separate pieces, not joined across the hours the wall is in its own shadow.
  Script s;
  s.lieu("-2.3389", "48.83", "1").cadran("4", "180", "90").fils("90", "180", "100", "45", "0", "200");
  const auto d = Dessiner(s);
  ASSERT_EQ(d.resultat.erreur, "");
  const Page& p = d.page;
  auto juin = DeCouleur(p, Couleur::Palette(Rouge), 1);
  juin.erase(std::remove_if(juin.begin(), juin.end(), [](const Polyligne& pl) { return pl.points.size() <= 2; }),
             juin.end());
  ASSERT_EQ(juin.size(), 2u);
  // One piece on each side of pillar 1.
  auto etendue = [](const Polyligne& pl) {
    const auto [gauche, droite] = std::minmax_element(pl.points.begin(), pl.points.end(),
                                                      [](const Point& a, const Point& b) { return a.x < b.x; });
    return std::make_pair(gauche->x, droite->x);
  };
  EXPECT_GT(etendue(juin[0]).first, 650);
  EXPECT_LT(etendue(juin[1]).second, 650);
}

TEST(Dialogue, LatitudePolaireMessagesDuModeleSolaire) {
  // 21 June at 80 N or at the pole: the Sun never sets; 21 November and
  // December: polar night. Each is said once in each drawing pass, and the
  // Sun up all day draws the June date line, beside the two ground lines.
  for (const char* latitude : {"80", "90"}) {
    Script s;
    s.lieu("0", latitude, "0").cadran("4", "0", "0").fils("90", "180", "150", "45", "0", "200");
    s.suite().menu("4").demande("nouvelle valeur de i2", "30").suite().menu("q");
    FenetreScriptee f(s.r);
    ASSERT_EQ(Jouer(f).erreur, "");
    const auto pages = PagesDeDessin(f);
    ASSERT_EQ(pages.size(), 2u);
    for (const Page* p : pages) {
      EXPECT_EQ(std::count(p->lignes.begin(), p->lignes.end(), "Le soleil ne se couche pas"), 1) << latitude;
      EXPECT_EQ(std::count(p->lignes.begin(), p->lignes.end(), "Le soleil ne se lève pas"), 1) << latitude;
      EXPECT_GT(DeCouleur(*p, Couleur::Palette(Rouge), 1).size(), 2u) << latitude;
      // Said side by side on the "SUITE ?" line (at y = 25), right of it:
      // above the line where the answer is typed and the accepted area of
      // the drawing (y > 50); neither covers the other.
      std::vector<Point> places;
      for (const auto& pl : p->polylignes)
        if (pl.etiquette.rfind("Le soleil ne se ", 0) == 0) places.push_back(pl.points.front());
      EXPECT_EQ(places, (std::vector<Point>{{100, 25}, {400, 25}})) << latitude;
    }
  }
}

}  // namespace
}  // namespace kova
