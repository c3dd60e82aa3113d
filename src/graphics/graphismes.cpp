#include "graphics/graphismes.h"

#include <cmath>
#include <optional>

#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/compteurs.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/modes_travail.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "catalogue/tableau_indications.h"
#include "dial/calculs_xy.h"
#include "drawing/tables_etiquettes.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"

void EnregistrerGenerateurFamille(Etat& e, int fami, Generateur g) {
    auto& table = e.graphismes.GenerateursFamilles;
    if (fami < 1 || fami >= static_cast<int>(table.size())) return;
    table[static_cast<std::size_t>(fami)] = std::move(g);
}

void EnregistrerRoute(Etat& e, Route r, Generateur g) {
    EtatGraphismes& s = e.graphismes;
    switch (r) {
        case Route::Contours: s.Contours = std::move(g); break;
        case Route::Accessoires: s.Accessoires = std::move(g); break;
        case Route::EtudeAnglesHoraires: s.EtudeAnglesHoraires = std::move(g); break;
        case Route::SaisieFami5: s.SaisieFami5 = std::move(g); break;
        case Route::FichierXYEcrire: s.Fichier_XY_Ecrire = std::move(g); break;
        case Route::FichierXYEffacer: s.Fichier_XY_Effacer = std::move(g); break;
    }
}

std::string ResumeCadran(Etat& e) {
    const int t = e.cadran.Typca;
    return " " + TexteNombre(t) + " " + TexteNombre(e.lieu.Phi) + " " + TexteNombre(e.lieu.Lg) + " " +
           TexteNombre(e.plan.Dg) + " " + TexteNombre(e.plan.Z) + " " + TexteNombre(e.dimensions.Unite) + " " +
           e.cadran.Catalogue_Cadrans.NomVulgaire(t) + " " + DateCourte(e);
}

void DemanderLgAutreLieu(Etat& e) {
    double& lg = e.graphismes.LgAutreLieu;
    // Asked until it is a longitude; an empty answer or Cancel is 0.
    lg = DemanderNombreGraphisme(e, QuestionLgAutreLieu, TitreLgAutreLieu, TexteNombre(lg), AttenduLongitude())
             .Ou(0);
}

namespace {

int Famille(const Etat& e) { return e.cadran.Catalogue_Cadrans.Famille(e.cadran.Typca); }

bool FamilleAvecContour(int f) { return f == 5 || f == 7 || f == 9; }
bool FamilleDessinee(int f) { return f >= 1 && f <= 15 && f != 14; }

// True when every road that the run of the current indication takes is registered.
bool RoutesPresentes(const Etat& e) {
    const EtatGraphismes& g = e.graphismes;
    if (!g.Fichier_XY_Ecrire) return false;
    const int n = e.cadran.Numéro_Indication;
    if (n == 3094) return static_cast<bool>(g.EtudeAnglesHoraires);
    if (e.cadran.Catalogue_Indications.Graphisme(n) >= 6700) return static_cast<bool>(g.Accessoires);
    const int f = Famille(e);
    if (!FamilleDessinee(f)) return true;  // the driver answers these itself
    if (!g.GenerateursFamilles[static_cast<std::size_t>(f)]) return false;
    if (FamilleAvecContour(f) && !g.Contours) return false;
    if (f == 5 && e.dimensions.De_Limite == 0 && !g.SaisieFami5) return false;
    return true;
}

// The items of the saved set-up that generators and shadow points may leave
// changed, with the plane's derived angles.
struct Reglage {
    EtatLieu lieu;
    EtatPlan plan;
    std::string Nom_Unite;
    double Unite, Unite_Defaut, Echelle, Echelle_Brute;
    double Va1, Va2, Va3, Va4, Va5, Va6, VaLibre1, VaLibre2;
    float Decalage_Y;
};

Reglage Garder(const Etat& e) {
    const EtatDimensions& d = e.dimensions;
    return {e.lieu,     e.plan,  d.Nom_Unite, d.Unite,    d.Unite_Defaut, d.Echelle,    d.Echelle_Brute,
            d.Va1,      d.Va2,   d.Va3,       d.Va4,      d.Va5,          d.Va6,        d.VaLibre1,
            d.VaLibre2, d.Decalage_Y};
}

void Rendre(Etat& e, const Reglage& r) {
    EtatDimensions& d = e.dimensions;
    e.lieu = r.lieu;
    e.plan = r.plan;
    d.Nom_Unite = r.Nom_Unite;
    d.Unite = r.Unite;
    d.Unite_Defaut = r.Unite_Defaut;
    d.Echelle = r.Echelle;
    d.Echelle_Brute = r.Echelle_Brute;
    d.Va1 = r.Va1;
    d.Va2 = r.Va2;
    d.Va3 = r.Va3;
    d.Va4 = r.Va4;
    d.Va5 = r.Va5;
    d.Va6 = r.Va6;
    d.VaLibre1 = r.VaLibre1;
    d.VaLibre2 = r.VaLibre2;
    d.Decalage_Y = r.Decalage_Y;
}

// The obliquity of the ecliptic that the ephemeris keeps for a year
// (core/soleil.h): the run writes its own instant's, which a later report's
// ephemeris of the same year would take instead of the one it kept. When a
// year's obliquity is kept, the run puts it back with its year.
class ObliquiteGardee {
public:
    explicit ObliquiteGardee(Etat& e) : e_(e), Epsi_(e.astre.Epsi), an_(e.noyau.AnObliquite) {}
    ~ObliquiteGardee() {
        if (!an_) return;
        e_.astre.Epsi = Epsi_;
        e_.noyau.AnObliquite = an_;
    }
    ObliquiteGardee(const ObliquiteGardee&) = delete;
    ObliquiteGardee& operator=(const ObliquiteGardee&) = delete;

private:
    Etat& e_;
    double Epsi_;
    std::optional<double> an_;
};

// The run in progress: marks the driver busy, and at its end, however it
// ends, frees it and turns the hourglass off.
class Passage {
public:
    explicit Passage(Etat& e) : e_(e) { e_.graphismes.EnCours = true; }
    ~Passage() {
        e_.graphismes.EnCours = false;
        e_.plateforme.systeme->Sablier(false);
    }
    Passage(const Passage&) = delete;
    Passage& operator=(const Passage&) = delete;

private:
    Etat& e_;
};

void EcrireEntete(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    double x = 0;
    e.astre.ha = 0;
    g.TexteCom = ResumeCadran(e);
    AjoutPointXY(e, x, 0, 0, 5, 1, g.TexteCom);
    e.astre.ha = 0;
    g.TexteCom = TexteOrigine;
    x = 0;
    AjoutPointXY(e, x, 0, 0, 5, 1, g.TexteCom);

    int& coef = e.cadran.lignes.CoefGrosseur;
    const int coefGarde = coef;
    coef = 1;
    const double u = e.dimensions.Unite;
    struct Croix {
        double x, y;
        int style;
        const char* commentaire;
    };
    for (const Croix& c : {Croix{-u, 0, 5, " Abscisse"}, Croix{-u, 0, 1, " "}, Croix{u, 0, 1, " "},
                           Croix{0, -u, 5, "Ordonnées"}, Croix{0, -u, 1, " "}, Croix{0, u, 1, " "}}) {
        double cx = c.x;
        std::string com = c.commentaire;
        AjoutPointXY(e, cx, c.y, 13, c.style, 1, com);
    }
    g.EnteteEcrit = -1;
    coef = coefGarde;
}

void Repartir(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    const int f = e.cadran.Fami;
    if (FamilleDessinee(f)) {
        if (FamilleAvecContour(f)) g.Contours(e);
        g.GenerateursFamilles[static_cast<std::size_t>(f)](e);
    } else if (f == 14 || f == 16) {
        e.ui->MsgBox(MessageFamilleSansGraphisme, Boutons::OK, "");
    } else {
        e.ui->MsgBox(MessageGraphismesFamilleInconnue, Boutons::OK, "");
    }
}

}  // namespace

void Graphismes_Répartition(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    if (g.EnCours || g.EffacementEnCours) return;
    // The plane's derived angles, of the place and plane in force, and the
    // graphisms of the dial in force for the whole run (the generators read
    // them as the run found them), whatever an earlier action left.
    DeriverAnglesDuPlan(e);
    TableauDuCadranEnVigueur(e);
    if (!RoutesPresentes(e)) {
        e.ui->MsgBox(MessageNonDisponible, Boutons::OK | Boutons::Information, "");
        return;
    }
    Passage passage(e);
    // The run draws with the user's drawing choices, whatever a report, a
    // table or a tool left in the working modes, and leaves them as it
    // found them.
    const ModesEtablis modes(e, ModesDesGraphismes(e));
    const ObliquiteGardee obliquite(e);
    CommencerPassage(e);
    const double debut = Simple(e.plateforme.horloge->SecondesDepuisMinuit());
    auto ecoule = [&] { return SecondesEcoulees(debut, Simple(e.plateforme.horloge->SecondesDepuisMinuit())); };
    g.DemiCroix = 2;

    // What an abandoned run puts back: the buffers, the flags of the file and
    // the labels it stored, which would otherwise be written with the next
    // run beside a drawing that lacks their lines.
    const TamponXY buf1 = g.BufXY1, buf2 = g.BufXY2, buf3 = g.BufXY3;
    const TablesEtiquettes etiquettes = e.dessin.Tables_Etiquettes;
    const std::optional<FichierXYConnu> fichierXY = e.dessin.FichierXY;
    const bool plumeLevee = g.PlumeLeveeAttendue;
    const int entete = g.EnteteEcrit, contour = g.ContourTrace;
    std::optional<Reglage> reglage;
    // The point file erased by the run (a drawing that stands alone) empties
    // the drawing's composition, an item of the set-up: saved so, once the
    // run has given the set-up back, whether it ends or is abandoned.
    const std::string composition = e.cadran.Composition_Dessin;
    const auto compositionEnregistree = [&] {
        if (e.cadran.Composition_Dessin != composition && e.dimensions.liens.Parametres_Ecrire)
            e.dimensions.liens.Parametres_Ecrire(e);
    };

    const int n = e.cadran.Numéro_Indication;
    bool accessoire = false;
    try {
        if (n == 3094) {
            reglage = Garder(e);
            g.EtudeAnglesHoraires(e);
        } else {
            JourJulien(e);
            ObliquitéDeLécliptique(e);
            if (n == 3070) DemanderLgAutreLieu(e);
            if (e.cadran.Catalogue_Indications.Graphisme(n) >= 6700) {
                accessoire = true;
                reglage = Garder(e);
                g.Accessoires(e);
            } else {
                if (g.EnteteEcrit == 0) EcrireEntete(e);
                e.cadran.Fami = Famille(e);
                if (e.cadran.Fami == 5 && e.dimensions.De_Limite == 0) g.SaisieFami5(e);
                reglage = Garder(e);
                Repartir(e);
            }
        }
    } catch (const ActionAbandonnee&) {
        g.BufXY1 = buf1;
        g.BufXY2 = buf2;
        g.BufXY3 = buf3;
        g.PlumeLeveeAttendue = plumeLevee;
        // Flags this run set go back to 0; one an erase of the run cleared stays 0.
        if (entete == 0) g.EnteteEcrit = 0;
        if (contour == 0) g.ContourTrace = 0;
        e.dessin.Tables_Etiquettes = etiquettes;
        // The point file the run erased (the only write of a run before its
        // flush) keeps none of the labels of before.
        if (e.dessin.FichierXY != fichierXY) Tables_Etiquettes_Effacer(e);
        if (reglage) Rendre(e, *reglage);
        e.point.EtatPoint.clear();
        e.point.EtatJour.clear();
        compositionEnregistree();
        throw;
    }
    if (reglage) Rendre(e, *reglage);
    compositionEnregistree();

    g.Fichier_XY_Ecrire(e);
    e.point.EtatPoint.clear();
    e.point.EtatJour.clear();
    if (accessoire) {
        e.rapport.TexteRapport += " Temps de calcul :  0" + ArrondiTexte(ecoule(), 3) + "secondes";
        return;
    }
    g.TexteTempsCalcul = " Temps de calcul : " + ArrondiTexte(ecoule(), 2) + " secondes";
    CompterAppel(e, Compteur::Graphismes, " Algorithmes de graphismes  ");
}
