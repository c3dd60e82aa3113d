#include "drawing/ecritures_etiquettes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>

#include "core/etat.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "drawing/dessin_ecran.h"
#include "platform/palette.h"
#include "platform/surface.h"

namespace {

constexpr Couleur Encre = 0;  // labels are written in black
constexpr double LimiteEtiquette = 2000;  // mm, hour numerals and index numbers on the picture
constexpr int DernierRangEtoiles = 150;   // the star tables' last row
constexpr int TypeHorloge = 2400;         // the clock-face dial

// The font of one surface, changed piece by piece (face, size, bold) as the
// writers do; each change gives the surface its whole font.
class Plume {
public:
    Plume(Surface& s, bool gras) : s_(s), nom_(s.PoliceEnUsage()), taille_(s.TaillePolice()), gras_(gras) {}
    void Nom(const std::string& n) { Changer(n, taille_, gras_); }
    void Taille(double t) { Changer(nom_, t, gras_); }
    void Changer(const std::string& n, double t, bool g) {
        nom_ = n;
        taille_ = t;
        gras_ = g;
        s_.Police(nom_, taille_, gras_);
    }
    bool Gras() const { return gras_; }

private:
    Surface& s_;
    std::string nom_;
    double taille_;
    bool gras_;
};

// The scale of the anchors and the factor of the text sizes.
struct Echelles {
    double s = 1;       // Echelle / 100, unclamped
    double racine = 1;  // sqrt(k / 100), k = Echelle held to 100..1000
};

Echelles EchellesDe(const Etat& e) {
    const double ech = e.dimensions.Echelle;
    const double k = ech > 1000 ? 1000 : (ech >= 100 ? ech : 100);  // not a number gives 100
    return {ech / 100, std::sqrt(k / 100)};
}

// What a writer reads at its start: the scales, the bold of page 8's box,
// page 8's picture, and the printer page while a printing runs its label pass.
struct Cibles {
    const FeuillePanneau& f;
    Echelles ech;
    bool gras;
    Surface* image;
    Surface* papier;
};

Cibles CiblesDe(Etat& e) {
    const FeuillePanneau& f = e.dessin.feuille;
    return {f, EchellesDe(e), e.dessin.Check1, ImagePage8(e), f.Impression_Page == -1 ? f.Page : nullptr};
}

// An anchor placed on a target: X, Y on it, and the anchor itself after the
// rotation and before the scale (the writers' tests of side read it).
struct Place {
    double X = 0, Y = 0;
    double x = 0, y = 0;
};

// On page 8's picture: the replay's mapping without its rounding, each of X
// and Y held at its limit with its sign (0: no limit).
std::optional<Place> SurImage(Etat& e, const Surface& image, double x, double yBas, double limiteX,
                              double limiteY) {
    if (!std::isfinite(x) || !std::isfinite(yBas)) return std::nullopt;
    Vue v = VueEcran(e, image);
    v.arrondir = false;
    v.limiteX = limiteX;
    v.limiteY = limiteY;
    const PointPlace p = PlacerPoint(e, x, yBas, v);
    if (!p.fini) return std::nullopt;
    Place r{p.X, p.Y, x, yBas};
    if (v.tourner) {
        r.x = e.point.Xk;
        r.y = e.point.Yk;
    }
    return r;
}

// The page's size in whole millimetres, halves to the even number.
struct Page {
    double largeur = 0, hauteur = 0;
};

// Page 8's picture at the start of a writer's pass on it: in millimetres,
// with the face, size and bold given.
void OuvrirImage(Surface& image, Plume& p, const std::string& face, double taille, bool gras) {
    image.Echelle(0, 0, image.LargeurMm(), image.HauteurMm());
    p.Changer(face, taille, gras);
}

// The printer page at the start of a writer's pass on it: in millimetres,
// its face kept, the size and bold given.
Page OuvrirPage(Surface& page, Plume& p, double taille, bool gras) {
    page.Echelle(0, 0, page.LargeurMm(), page.HauteurMm());
    p.Changer(page.PoliceEnUsage(), taille, gras);
    return {ArrondiPair(page.LargeurMm()), ArrondiPair(page.HauteurMm())};
}

// On the printer page: one page as the screen with the page's size (turned
// with the drawing), or a panel sheet through its window at scale 1.
std::optional<Place> SurPage(Etat& e, const Page& page, double x, double yBas) {
    if (!std::isfinite(x) || !std::isfinite(yBas)) return std::nullopt;
    const FeuillePanneau& f = e.dessin.feuille;
    Place r{0, 0, x, yBas};
    if (f.Impression_Panneau == -1) {
        r.X = x - f.Feuille_X0 + f.Marge_Feuille;
        r.Y = yBas - f.Feuille_Y0 + f.Marge_Feuille;
    } else {
        Vue v;
        v.largeur = page.largeur;
        v.hauteur = page.hauteur;
        v.echelle = e.dimensions.Echelle;
        v.decalageX = e.dimensions.Decalage_X;
        v.decalageY = e.dimensions.Decalage_Y;
        v.tourner = e.dessin.Rotation_Active != 0;
        v.arrondir = false;
        const PointPlace p = PlacerPoint(e, x, yBas, v);
        if (!p.fini) return std::nullopt;
        r.X = p.X;
        r.Y = p.Y;
        if (v.tourner) {
            r.x = e.point.Xk;
            r.y = e.point.Yk;
        }
    }
    if (!std::isfinite(r.X) || !std::isfinite(r.Y)) return std::nullopt;
    return r;
}

// The edge band of the paper: m <= X <= W - m (large) or m < X < W - m.
bool DansLaPage(const Place& p, const Page& page, double m, bool strict) {
    if (strict) return p.X > m && p.X < page.largeur - m && p.Y > m && p.Y < page.hauteur - m;
    return p.X >= m && p.X <= page.largeur - m && p.Y >= m && p.Y <= page.hauteur - m;
}

void AUnDecimal(Place& p) {
    p.X = Arrondi(p.X, 1);
    p.Y = Arrondi(p.Y, 1);
}

void Ecrire(Surface& s, double X, double Y, const std::string& texte) {
    s.Position(X, Y);
    s.Texte(texte, Encre);
}

double Tenir(double v, double limite) { return std::fabs(v) > limite ? std::copysign(limite, v) : v; }

// A label printed on a panel sheet written again on the picture, reduced by
// R, at ((X + 5) / R, (Y + d) / R); nothing without a picture or with R = 0.
void Apercu(Etat& e, const Place& p, double d, const std::string& nom, double taille, const std::string& texte) {
    FeuillePanneau& f = e.dessin.feuille;
    Surface* image = ImagePage8(e);
    if (f.Apercu_Feuille != -1 || !image || f.Rapport_Imprimante_Ecran == 0) return;
    const double R = f.Rapport_Imprimante_Ecran;
    image->Police(nom, taille, e.dessin.Check1);
    f.Apercu_X = (p.X + 5) / R;
    f.Apercu_Y = (p.Y + d) / R;
    Ecrire(*image, f.Apercu_X, f.Apercu_Y, texte);
}

// A label written on the printer by the hour-numeral and index-number
// writers: a failure of the printer abandons that label only.
template <class F>
void Piege(F&& ecrire) {
    try {
        ecrire();
    } catch (const std::exception&) {
    }
}

std::string Chiffres(int n) { return TexteNombreSansBlanc(n); }

// Each character's code moved by `decalage` ("0" + 32 is "P").
std::string Decaler(std::string t, int decalage) {
    for (char& c : t) c = static_cast<char>(c + decalage);
    return t;
}

const std::array<const char*, 26> Romains = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX",
                                             "X", "XI", "XII", "",   "",  "", "",   "",    "",
                                             "",  "",   "",    "",   "",  "", "",   ""};

// The face and size of the Arabic-script numerals on a surface: "Akhbar MT"
// at 2 F0 + 2 with the codes moved by 32, or "Arial" at F0 with the Western
// digits when the surface reports another face.
int PoliceArabe(Surface& s, Plume& p, double F0) {
    p.Changer("Akhbar MT", 2 * F0 + 2, p.Gras());
    if (s.PoliceEnUsage() == "Akhbar MT") return 32;
    p.Changer("Arial", F0, p.Gras());
    return 0;
}

// The letter of a character code: the Windows character of that code;
// control codes write nothing.
std::string Lettre(int code) {
    if (code < 32) return {};
    return Windows1252VersUtf8(std::string(1, static_cast<char>(code)));
}

}  // namespace

// ---- Hour numerals -------------------------------------------------------------

void EcritureSurGraphismesChiffresHoraires(Etat& e) {
    const auto& T = e.dessin.Tables_Etiquettes.TabChiffresHoraires;
    const auto [f, ech, gras, image, papier] = CiblesDe(e);
    const double taille = ech.racine * 8;
    const bool horloge = e.cadran.Typca == TypeHorloge && e.dimensions.Echelle / 100 > 0.9;
    const double tailleHorloge = e.dimensions.Echelle / 100 * 16;
    // F0: the picture's size as the writer finds it, whole; the printer uses it too.
    const double F0 = ArrondiPair(image ? image->TaillePolice() : papier ? papier->TaillePolice() : 8);

    auto marque = [&](int h, int L) { return T.Lire(h, 0, 1, L) == 1.0; };

    if (image && f.Impression_Panneau != -1) {
        Surface& s = *image;
        const std::string faceAvant = s.PoliceEnUsage();
        Plume p(s, gras);
        OuvrirImage(s, p, faceAvant, taille, gras);
        const double W = s.LargeurMm(), H = s.HauteurMm();
        for (int L = 0; L <= 4; ++L) {
            for (int h = 0; h <= 23; ++h) {
                if (!marque(h, L)) continue;
                const double x = T.Lire(h, 0, 0, L), y = T.Lire(h, 1, 0, L);
                if (L == 3) {
                    const auto q = SurImage(e, s, x, -y, W, H);
                    if (!q) continue;
                    const double X = q->x < 0 ? q->X - 5 : q->X;
                    const int decalage = PoliceArabe(s, p, F0);
                    Ecrire(s, X, q->y > 0 ? q->Y * 1.05 - 8 : q->Y, Decaler(Chiffres(h), decalage));
                    continue;
                }
                const auto q = SurImage(e, s, x, -y, LimiteEtiquette, LimiteEtiquette);
                if (!q) continue;
                const double X = q->x < 0 && L != 4 ? q->X - 3 : q->X;
                if (L == 0) {
                    if (horloge) p.Taille(tailleHorloge);
                    p.Nom("Arial");
                    Ecrire(s, X, q->Y, Chiffres(h));
                    p.Taille(taille);
                } else if (L <= 2) {
                    p.Nom("Arial");
                    Ecrire(s, X, q->Y, Chiffres(h));
                } else {
                    p.Nom("Times New Roman");
                    s.Position(X, q->Y);
                    if (*Romains[static_cast<std::size_t>(h)]) s.Texte(Romains[static_cast<std::size_t>(h)], Encre);
                }
            }
        }
        p.Changer(faceAvant, F0, p.Gras());
    }

    if (papier) {
        Surface& s = *papier;
        Plume p(s, gras);
        const Page page = OuvrirPage(s, p, taille, gras);
        for (int L = 0; L <= 4; ++L) {
            for (int h = 0; h <= 23; ++h) {
                if (!marque(h, L)) continue;
                auto q = SurPage(e, page, T.Lire(h, 0, 0, L), -T.Lire(h, 1, 0, L));
                if (!q || !DansLaPage(*q, page, 30, false)) continue;
                AUnDecimal(*q);
                Piege([&] {
                    s.Position(q->X, q->Y);
                    std::string texte = Chiffres(h);
                    std::string face = "Arial";
                    double tailleApercu = 8;
                    if (L == 0) {
                        if (horloge) p.Taille(tailleHorloge);
                        p.Nom(face);
                        s.Texte(texte, Encre);
                        p.Taille(taille);
                    } else if (L <= 2) {
                        p.Nom(face);
                        s.Texte(texte, Encre);
                    } else if (L == 3) {
                        texte = Decaler(texte, PoliceArabe(s, p, F0));
                        face = "Akhbar MT";
                        tailleApercu = 16;
                        Ecrire(s, q->X, q->y > 0 ? q->Y * 1.05 - 8 : q->Y, texte);
                    } else {
                        face = "Times New Roman";
                        texte = Romains[static_cast<std::size_t>(h)];
                        p.Nom(face);
                        if (!texte.empty()) s.Texte(texte, Encre);
                    }
                    Apercu(e, *q, 3, face, tailleApercu, texte);
                });
            }
        }
    }
}

// ---- Index numbers ---------------------------------------------------------------

namespace {

std::string TexteNombreDuJeu(int jeu, int n) { return Chiffres(jeu == 1 ? n - 30 : n); }

}  // namespace

void EcritureSurGraphismesChiffresGraphisme(Etat& e) {
    const auto& T = e.dessin.Tables_Etiquettes.TabNombresGraphisme;
    const auto [f, ech, gras, image, papier] = CiblesDe(e);
    auto marque = [&](int n, int S) { return T.Lire(n, 0, 1, S) == 1.0; };
    // Set 2 is not handled: said once per call and per target.
    auto jeuNonTraite = [&](bool& dit) {
        if (!dit) e.ui->MsgBox(MessageJeuNonTraite, Boutons::OK, "");
        dit = true;
    };

    if (image && f.Apercu_Feuille == 0) {
        Surface& s = *image;
        const std::string faceAvant = s.PoliceEnUsage();
        const double tailleAvant = ArrondiPair(s.TaillePolice());
        Plume p(s, gras);
        OuvrirImage(s, p, faceAvant, ech.racine * 10, gras);
        bool dit = false;
        for (int S = 0; S <= 5; ++S) {
            for (int n = 0; n <= 90; ++n) {
                if (!marque(n, S)) continue;
                // The anchor pushed 2 % away from the dial origin.
                const auto q = SurImage(e, s, 1.02 * T.Lire(n, 0, 0, S), -(1.02 * T.Lire(n, 1, 0, S)),
                                        LimiteEtiquette, LimiteEtiquette);
                if (!q) continue;
                s.Position(q->X, q->Y);
                if (S == 2) {
                    jeuNonTraite(dit);
                    continue;
                }
                p.Nom("Arial");
                s.Texte(TexteNombreDuJeu(S, n), Encre);
            }
        }
        p.Changer(faceAvant, tailleAvant, p.Gras());
    }

    if (papier) {
        Surface& s = *papier;
        Plume p(s, gras);
        const Page page = OuvrirPage(s, p, ech.racine * 8, gras);
        bool dit = false;
        for (int S = 0; S <= 5; ++S) {
            for (int n = 0; n <= 90; ++n) {
                if (!marque(n, S)) continue;
                auto q = SurPage(e, page, T.Lire(n, 0, 0, S), -T.Lire(n, 1, 0, S));
                if (!q || !DansLaPage(*q, page, 30, false)) continue;
                AUnDecimal(*q);
                s.Position(q->X, q->Y);
                // The preview shows n whatever the set.
                Apercu(e, *q, 10, "Arial", 8, Chiffres(n));
                Piege([&] { p.Nom("Arial"); });
                if (S == 2) {
                    jeuNonTraite(dit);
                    continue;
                }
                Piege([&] { s.Texte(TexteNombreDuJeu(S, n), Encre); });
            }
        }
    }
}

// ---- Zodiac signs ------------------------------------------------------------------

void Ecriture_Signes_Zodiaque(Etat& e) {
    const auto& T = e.dessin.Tables_Etiquettes.TabSignesZodiaque;
    const auto [f, ech, gras, image, papier] = CiblesDe(e);
    auto marque = [&](int z, int S) { return T.Lire(z, 0, 1, S) == 1.0; };
    auto symbole = [](int z) { return std::string(1, static_cast<char>(93 + z)); };

    if (image) {
        Surface& s = *image;
        Plume p(s, gras);
        OuvrirImage(s, p, "Arial", ech.racine * 10, gras);
        if (f.Impression_Panneau != -1) {
            for (int z = 0; z <= 12; ++z) {
                for (int S = 0; S <= 1; ++S) {
                    if (!marque(z, S)) continue;
                    const auto q = SurImage(e, s, T.Lire(z, 0, 0, S), -T.Lire(z, 1, 0, S), 0, 0);
                    if (!q) continue;
                    s.Position(q->X, q->Y);
                    const std::string face = s.PoliceEnUsage();
                    const double taille = s.TaillePolice();
                    p.Nom("Wingdings");
                    s.Texte(symbole(z), Encre);
                    p.Changer(face, taille, p.Gras());
                }
            }
        }
    }

    if (papier) {
        Surface& s = *papier;
        Plume p(s, gras);
        const Page page = OuvrirPage(s, p, ech.racine * 8, gras);
        for (int z = 0; z <= 12; ++z) {
            for (int S = 0; S <= 1; ++S) {
                if (!marque(z, S)) continue;
                auto q = SurPage(e, page, T.Lire(z, 0, 0, S), -T.Lire(z, 1, 0, S));
                if (!q) continue;
                AUnDecimal(*q);
                const std::string face = s.PoliceEnUsage();
                const double taille = s.TaillePolice();
                p.Nom("Wingdings");
                if (DansLaPage(*q, page, 30, true)) {
                    Ecrire(s, q->X, q->Y, symbole(z));
                    Apercu(e, *q, 7, "Wingdings", 8, symbole(z));
                }
                p.Changer(face, taille, p.Gras());
            }
        }
    }
}

// ---- Point letters -------------------------------------------------------------------

void Ecriture_Lettres_Points(Etat& e) {
    const auto& T = e.dessin.Tables_Etiquettes.TabLettresPoints;
    const auto [f, ech, gras, image, papier] = CiblesDe(e);
    auto marque = [&](int c) { return T.Lire(c, 0, 0, 1) == 1.0; };

    if (image) {
        Surface& s = *image;
        Plume p(s, gras);
        OuvrirImage(s, p, "Arial", ech.racine * 10, gras);
        if (f.Impression_Panneau != -1) {
            for (int c = 0; c <= 130; ++c) {
                if (!marque(c)) continue;
                // y is stored pointing down.
                const auto q = SurImage(e, s, T.Lire(c, 0, 0, 0), T.Lire(c, 0, 1, 0), 0, 0);
                if (!q) continue;
                const std::string lettre = Lettre(c);
                if (!lettre.empty()) Ecrire(s, q->x < 0 ? q->X - 1 : q->X, q->Y, lettre);
            }
        }
    }

    if (papier) {
        Surface& s = *papier;
        Plume p(s, gras);
        const Page page = OuvrirPage(s, p, ech.racine * 8, gras);
        for (int c = 0; c <= 130; ++c) {
            if (!marque(c)) continue;
            auto q = SurPage(e, page, T.Lire(c, 0, 0, 0), T.Lire(c, 0, 1, 0));
            if (!q) continue;
            AUnDecimal(*q);
            const std::string lettre = Lettre(c);
            if (!DansLaPage(*q, page, 10, true) || lettre.empty()) continue;
            Ecrire(s, q->X, q->Y, lettre);
            Apercu(e, *q, 7, "Arial", 8, lettre);
        }
    }
}

// ---- Star names and discs ------------------------------------------------------------

namespace {

// Walks the rows 0 to NbEtoiles (the one stored with the anchors) of a star
// table, within its 150, on page 8's picture in millimetres with "Arial" at
// sqrt(k / 100) x 8 and the box's bold: `f` gets each row whose flag holds
// 1, its anchor (y pointing down) and the picture's pen.
template <class Table, class F>
void PourChaqueEtoile(Etat& e, const Table& T, F&& f) {
    const Cibles c = CiblesDe(e);
    if (!c.image) return;
    Surface& s = *c.image;
    Plume p(s, c.gras);
    OuvrirImage(s, p, "Arial", c.ech.racine * 8, c.gras);
    const int dernier = std::min<int>(e.dessin.Tables_Etiquettes.NbEtoiles, DernierRangEtoiles);
    for (int r = 0; r <= dernier; ++r)
        if (T.Lire(r, 0, 1) == 1.0) f(s, p, c.ech, r, T.Lire(r, 0, 0), T.Lire(r, 1, 0));
}

}  // namespace

void Ecriture_Noms_Etoiles(Etat& e) {
    PourChaqueEtoile(e, e.dessin.Tables_Etiquettes.TabNomsEtoilesPos,
                     [&](Surface& s, Plume& p, const Echelles& ech, int r, double x, double yBas) {
                         // The names turn with the drawing.
                         const auto q = SurImage(e, s, x, yBas, 0, 0);
                         if (!q) return;
                         s.Position(Tenir(q->x < 0 ? q->X - 1 : q->X, s.LargeurMm()), Tenir(q->Y, s.HauteurMm()));
                         const double taille = s.TaillePolice();
                         p.Taille(ech.racine * 7);
                         s.Texte(e.dessin.Tables_Etiquettes.NomsEtoiles[static_cast<std::size_t>(r)], Encre);
                         p.Taille(taille);
                     });
}

void Dessin_Disques_Etoiles(Etat& e) {
    const auto& T = e.dessin.Tables_Etiquettes.TabDisquesEtoiles;
    PourChaqueEtoile(e, T, [&](Surface& s, Plume&, const Echelles& ech, int r, double x, double yBas) {
        const double rayon = T.Lire(r, 2, 0) / 2 * ech.racine;
        if (!std::isfinite(rayon)) return;
        // The discs turn with the drawing.
        const auto q = SurImage(e, s, x, yBas, s.LargeurMm(), s.HauteurMm());
        if (!q) return;
        s.Position(q->X, q->Y);
        s.StyleTrait(0);
        s.EpaisseurTrait(1);
        s.Cercle(q->X, q->Y, rayon, CouleurPalette(12), true, CouleurPalette(14));
    });
}

// ---- Page 8's label pass ---------------------------------------------------------------

void EnregistrerEcrituresEtiquettes(Etat& e) {
    using C = CoucheEtiquettes;
    EnregistrerCouche(e, C::ChiffresHoraires, EcritureSurGraphismesChiffresHoraires);
    EnregistrerCouche(e, C::NombresGraphisme, EcritureSurGraphismesChiffresGraphisme);
    EnregistrerCouche(e, C::NomsEtoiles, Ecriture_Noms_Etoiles);
    EnregistrerCouche(e, C::DisquesEtoiles, Dessin_Disques_Etoiles);
    EnregistrerCouche(e, C::SignesZodiaque, Ecriture_Signes_Zodiaque);
    EnregistrerCouche(e, C::LettresPoints, Ecriture_Lettres_Points);
}
