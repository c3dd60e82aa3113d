#include "drawing/impression_panneau.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "drawing/dessin_ecran.h"
#include "drawing/ecritures_etiquettes.h"
#include "drawing/impression_dessin.h"
#include "graphics/accessoires.h"
#include "graphics/contrat_generateur.h"
#include "graphics/point_xy.h"
#include "platform/palette.h"
#include "platform/surface.h"

namespace {

constexpr int PlumeLevee = 5;
// The widest record width printed before its factors, in dots.
constexpr int LargeurMaximale = 64;
// The panel of print sheets.
constexpr int IndicationPanneau = 4810;
constexpr int GraphismePanneau = 6790;

bool Entier16(double v) { return v >= -32768 && v <= 32767; }

// An answer read as the number at its start, taken to the nearest integer
// (halves to even); none beyond 16 bits.
std::optional<int> Reponse16(double lu) {
    const double v = ArrondiPair(lu);
    if (!Entier16(v)) return std::nullopt;
    return static_cast<int>(v);
}
std::optional<int> Reponse16(const std::string& reponse) { return Reponse16(LireNombre(reponse)); }

// A typed answer, asked again while it is not a number (the margin may keep
// its " mm"); empty or Cancel give 0.
std::optional<int> Demande16(Etat& e, const std::string& prompt, const std::string& titre, const std::string& defaut,
                             const NombreAttendu& a, std::string_view unite = {}) {
    return Reponse16(DemanderNombreGraphisme(e, prompt, titre, defaut, a, {}, unite).Ou(0));
}

bool MargeValide(int m, int W, int H) { return m >= 0 && 2 * m < W && 2 * m < H; }

// The scale of the screen, given back however the sheet ends.
class EchelleGardee {
public:
    explicit EchelleGardee(Etat& e) : e_(e), echelle_(e.dimensions.Echelle) {}
    ~EchelleGardee() { e_.dimensions.Echelle = echelle_; }
    EchelleGardee(const EchelleGardee&) = delete;
    EchelleGardee& operator=(const EchelleGardee&) = delete;
    double Valeur() const { return echelle_; }

private:
    Etat& e_;
    double echelle_;
};

// A segment whose two ends lie in the same margin band (both left of the
// window, both above it, both right of it or both below it).
bool DansUneBande(double x1, double y1, double x2, double y2, int M, int W, int H) {
    return (x1 < M && x2 < M) || (y1 < M && y2 < M) || (x1 > W - M && x2 > W - M) || (y1 > H - M && y2 > H - M);
}

// The page 8 picture's redraw after the panel was drawn into the file, on a
// light background, with its six label layers.
void RedessinerImage(Etat& e) {
    e.dessin.FondClair = -1;
    Surface* image = ImagePage8(e);
    if (!image) return;
    image->Effacer();
    Dessin_Fichier_XY_Ecran(e, *image);
    Ecritures_Sur_Dessin(e);
    e.plateforme.systeme->PomperEvenements();
}

}  // namespace

FenetreFeuille CalculerFenetre(int W, int H, int M, int N, int colonne, int ligne) {
    FenetreFeuille f;
    f.Lw = Arrondi(W - 2.0 * M, 1);
    f.Lh = Arrondi(H - 2.0 * M, 1);
    const double demi = N / 2.0;
    f.Feuille_X0 = Arrondi(((colonne - 1) - demi) * f.Lw, 3);
    f.Feuille_Y0 = Arrondi(((ligne - 1) - demi) * f.Lh, 3);
    f.oX = Arrondi(f.Feuille_X0, 1) - M;
    f.oY = Arrondi(f.Feuille_Y0, 1) - M;
    return f;
}

int RapportImprimanteEcran(double largeurPapierMm, double hauteurPapierMm, double largeurEcranTwips) {
    if (!(largeurEcranTwips > 0)) return 1;
    const double r = std::floor(2 * (largeurPapierMm + hauteurPapierMm) * TwipsParMm / largeurEcranTwips);
    return static_cast<int>(std::clamp(r, 1.0, 32767.0));
}

bool Impression_Page_Panneau(Etat& e, const std::function<void()>& dessinerPanneau) {
    Systeme& systeme = *e.plateforme.systeme;
    FeuillePanneau& f = e.dessin.feuille;
    EchelleGardee echelle(e);
    ImpressionEnCours impression(e);  // declared last: ends the document first
    auto refuser = [&](const std::string& message, const std::string& titre) {
        e.ui->MsgBox(message, Boutons::OK | Boutons::Exclamation, titre);
        return false;
    };

    const std::optional<PapierMm> papier = PapierImprimanteMm(e);
    if (!papier) return refuser(MessageFeuilleSansPapier, TitreMarge);
    const int W = papier->PW, H = papier->PH;
    const int R = RapportImprimanteEcran(W, H, systeme.Ecran().largeur);

    // The margin, asked once in the run (again after a Cancel or a 0).
    if (e.dessin.Marge_Demandee == 0) {
        const std::optional<int> m =
            Demande16(e, QuestionMarge, TitreMarge, DefautMarge, {"la marge en millimètres", "18"}, "mm");
        if (!m) return refuser(MessageMargeFeuilleRefusee, TitreMarge);
        f.Marge_Feuille = static_cast<std::int16_t>(*m);
        e.dessin.Marge_Demandee = f.Marge_Feuille;
    }
    if (!MargeValide(f.Marge_Feuille, W, H)) {
        e.dessin.Marge_Demandee = 0;  // asked again at the next sheet
        return refuser(MessageMargeFeuilleRefusee, TitreMarge);
    }

    systeme.Sablier(true);
    systeme.Bip();
    if (f.OrientationImprimante == 0) f.OrientationImprimante = 1;
    if (e.plateforme.imprimante->Orientation() != f.OrientationImprimante &&
        e.ui->MsgBox(QuestionOrientationFeuille, Boutons::OuiNon, TitreOrientationFeuille) == Reponse::Oui) {
        // The orientation is changed through page 8's printer set-up.
        systeme.Bip();
        return false;
    }

    std::string& colonnes = e.dimensions.Nombre_Colonnes_Panneau;
    if (colonnes.empty()) {
        e.cadran.Numéro_Indication = IndicationPanneau;
        e.graphismes.NumGraphisme = GraphismePanneau;
        if (dessinerPanneau) dessinerPanneau();
        RedessinerImage(e);
        if (colonnes.empty()) colonnes = "5";
        // The panel fixes its own margin.
        if (!MargeValide(f.Marge_Feuille, W, H)) return refuser(MessageMargeFeuilleRefusee, TitreMarge);
    }
    const std::optional<int> n = Reponse16(colonnes);
    if (!n || *n < 1) return refuser(MessageNombreColonnesHorsLimites, TitreColonne);
    f.N_Panneau = static_cast<std::int16_t>(*n);
    const int N = *n;

    // The middle sheet first, then the last sheet answered.
    const auto premiere = static_cast<std::int16_t>(ArrondiPair((N + 1) / 2.0));
    if (f.Colonne_Feuille == 0) f.Colonne_Feuille = premiere;
    if (f.Ligne_Feuille == 0) f.Ligne_Feuille = premiere;
    const std::optional<int> c = Demande16(e, QuestionColonne, TitreColonne, TexteNombre(f.Colonne_Feuille),
                                           {"le numéro de la colonne", "2"});
    if (!c) return refuser(MessageColonneHorsLimites, TitreColonne);
    f.Colonne_Feuille = static_cast<std::int16_t>(*c);
    const std::optional<int> r =
        Demande16(e, QuestionLigne, TitreLigne, TexteNombre(f.Ligne_Feuille), {"le numéro de la ligne", "2"});
    if (!r) return refuser(MessageLigneHorsLimites, TitreLigne);
    f.Ligne_Feuille = static_cast<std::int16_t>(*r);

    const int M = f.Marge_Feuille;
    const bool apercu = f.Apercu_Feuille == -1;
    Surface* image = apercu ? ImagePage8(e) : nullptr;
    if (image) {
        image->Echelle(0, 0, image->LargeurMm(), image->HauteurMm());
        image->Effacer();
    }
    const FenetreFeuille fen = CalculerFenetre(W, H, M, N, *c, *r);

    const std::string nom = SansBlancsAuxBouts(e.cadran.Catalogue_Cadrans.NomVulgaire(e.cadran.Typca));
    const std::string titre = (nom.empty() ? std::string("Umbrafex") : nom) + " colonne" + TexteNombre(*c) +
                              " ligne" + TexteNombre(*r);
    Surface* page = impression.Commencer(titre);
    if (!page) return false;

    const bool gras = e.dessin.Gras == -1;
    const bool cadre = f.CadreTrace == -1;
    double px = 0, py = 0;  // the pen, from the paper's corner
    bool leverPlume = false;
    ParcourirFichierXY(e, [&](const PointXY& p) {
        const double X = Arrondi(p.x - fen.oX, 3), Y = Arrondi(-p.y - fen.oY, 3);
        if (!std::isfinite(X) || !std::isfinite(Y)) {  // no place on the paper: the next point pen up
            leverPlume = true;
            return;
        }
        int style = p.Pointilles;
        if (style > 6) style = cadre ? style - 10 : PlumeLevee;
        if (style < 0 || style > 6) style = 0;
        if (leverPlume) style = PlumeLevee;
        leverPlume = false;
        int largeur = std::min(p.Gras, LargeurMaximale);
        if (gras && style != PlumeLevee) {
            style = 0;
            largeur *= 2;
        }
        // A width below 1 has no pen: it prints 1 dot wide.
        largeur = largeur < 1 ? 1 : largeur * 4;
        const int couleur = CouleurImprimee(p.Couleur);
        page->StyleTrait(style);
        page->EpaisseurTrait(largeur);
        page->Ligne(px, py, X, Y, CouleurPalette(couleur));

        if (image) {
            int s = style, l = largeur, k = couleur;
            if (style != PlumeLevee && DansUneBande(px, py, X, Y, M, W, H)) {
                s = 2;
                l = 2;
                k = 2;
            }
            image->EpaisseurTrait(static_cast<int>(ArrondiPair(l / 2.0)));
            image->StyleTrait(s);
            image->Ligne(px / R + 5, py / R + 5, X / R + 5, Y / R + 5, CouleurPalette(k));
        }
        px = X;
        py = Y;
        e.point.Xk = X;
        e.point.Yk = Y;
    });
    if (image) {
        image->Position(15, 15);
        image->Texte("Colonne :" + TexteNombre(*c) + ", ligne :" + TexteNombre(*r), CouleurPalette(0));
    }

    f.Impression_Panneau = -1;
    e.dimensions.Echelle = 100;
    // The window's corners, two strokes of 10 mm inwards along its edges.
    page->StyleTrait(0);
    page->EpaisseurTrait(8);
    const Couleur noir = CouleurPalette(0);
    const double g = M, d = W - M, h = M, b = H - M;
    page->Ligne(g, h, g + 10, h, noir);
    page->Ligne(g, h, g, h + 10, noir);
    page->Ligne(d, h, d - 10, h, noir);
    page->Ligne(d, h, d, h + 10, noir);
    page->Ligne(d, b, d - 10, b, noir);
    page->Ligne(d, b, d, b - 10, noir);
    page->Ligne(g, b, g + 10, b, noir);
    page->Ligne(g, b, g, b - 10, noir);

    // The printable labels at full size through the sheet window (the star
    // names and discs have no printed form).
    f.Feuille_X0 = fen.Feuille_X0;
    f.Feuille_Y0 = fen.Feuille_Y0;
    f.Rapport_Imprimante_Ecran = static_cast<std::int16_t>(R);
    f.Page = page;
    f.Impression_Page = -1;
    Ecriture_Lettres_Points(e);
    EcritureSurGraphismesChiffresHoraires(e);
    EcritureSurGraphismesChiffresGraphisme(e);
    Ecriture_Signes_Zodiaque(e);
    f.Impression_Page = 0;
    f.Page = nullptr;
    e.dimensions.Echelle = echelle.Valeur();
    return impression.Terminer();
}
