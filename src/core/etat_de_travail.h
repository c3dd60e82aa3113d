#pragma once
// What passes from one action of the user to the next, and what does not.
//
// The door every action of the user goes through (ActionDeLUtilisateur,
// core/erreurs.h) keeps the whole state (every group of EtatGroupes) as the
// outermost action finds it, and when that action ends, however it ends, puts
// it all back except what passes: the list of CeQuiPasse below, each entry
// with its reason. A value that nobody lists is put back, so that a value
// added later cannot leak from one action into the next. Every other value a
// computation reads (working modes, caches, a table's working year, the
// current type's indication table, a style's flag, another dial's size, the
// plane's derived angles) is established by the action that reads it.
//
// Each entry below says which action of the user sets it. Some values pass
// only where the action says the user set them:
// - ReglageEnregistre: the set-up the action saved in the parameters file
//   (page 3's confirmation, page 5's commit, a town or a place of the user's
//   file, a demonstration, page 4's hand-over, page 2's reading, page 8's
//   scale and origin, page 1's graphs...), or read from it (the start, page
//   4's saved case), or the first start's default one, which the start saves:
//   what the file then holds passes, the place in force with it. What passes
//   as the set-up is so written in the same action, and no action reads the
//   file back over it. Only the set-up's own values pass: the plane's derived
//   angles, the raw scale and the like are derived again where read;
// - EpoqueChoisie: the epoch as the user set it (page 3, page 7's instant, the
//   sky map's instant once read, the clock reading, page 1's graph year);
// - IndicationChoisie: the indication page 6 drew, for page 7's composition.
//
// The large tables of the groups (the catalogues of types and indications,
// the star tables, the saints) are not copied at each action: the state keeps
// them as the last action found them (Etat::tablesRetenues), copied only where
// they changed, and puts them back only where the action changed them.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/etat_app.h"
#include "bodies/etat_astres.h"
#include "catalogue/etat_catalogue.h"
#include "core/erreurs.h"
#include "core/etat_noyau.h"
#include "dial/etat_dial.h"
#include "reports/etat_calendriers.h"

struct Etat;
struct EtatGroupes;

// The set-up as the action saved it: what the parameters file holds, with
// what the type in force brings with it (its family, class and genus).
struct ReglageDeLAction {
    EtatLieu lieu;
    EtatPlan plan;
    EtatDimensions dimensions;
    struct {
        int Typca = 0, Fami = 0, Classe_Ordre = 0;
        std::string Genre, Composition_Dessin;
    } cadran;
    struct {
        int LieuDejaSaisi = 0;
    } reglages;
};

// Each value of the set-up, in `a` and in `b`, given to `f(a's, b's)`.
template <class A, class B, class F>
void ChampsDuReglage(A& a, B& b, F&& f) {
    f(a.lieu, b.lieu);
    // The plane's own two angles; the angles derived from them and the
    // latitude are derived again where read (core/plan_cadran.h).
    f(a.plan.Dg, b.plan.Dg);
    f(a.plan.Z, b.plan.Z);
    f(a.cadran.Typca, b.cadran.Typca);
    f(a.cadran.Fami, b.cadran.Fami);
    f(a.cadran.Classe_Ordre, b.cadran.Classe_Ordre);
    f(a.cadran.Genre, b.cadran.Genre);
    f(a.cadran.Composition_Dessin, b.cadran.Composition_Dessin);
    f(a.reglages.LieuDejaSaisi, b.reglages.LieuDejaSaisi);
    auto& da = a.dimensions;
    auto& db = b.dimensions;
    f(da.Nom_Unite, db.Nom_Unite);
    f(da.Unite_Defaut, db.Unite_Defaut);
    f(da.Unite, db.Unite);
    f(da.Echelle, db.Echelle);
    f(da.Va1, db.Va1);
    f(da.Va2, db.Va2);
    f(da.Va3, db.Va3);
    f(da.Va4, db.Va4);
    f(da.Va5, db.Va5);
    f(da.Va6, db.Va6);
    f(da.VaLibre1, db.VaLibre1);
    f(da.VaLibre2, db.VaLibre2);
    f(da.Decalage_Y, db.Decalage_Y);
    f(da.Nombre_Colonnes_Panneau, db.Nombre_Colonnes_Panneau);
    f(da.AuteurDessin, db.AuteurDessin);
}

// What the actions of the user said the user set.
struct ChoixDeLAction {
    std::optional<ReglageDeLAction> reglage;
    std::optional<Epoque> epoque;
    bool indicationChoisie = false;
    bool typeChoisi = false;
    // The current type's indication table was made anew for the type in
    // force (a type chosen, a page listing its indications).
    bool tableDuType = false;
};

// What passes: carried from `fin` (the state as the outermost action leaves
// it) into `remis` (the state as that action found it), which then becomes
// the state. Everything else is put back.
template <class Groupes>
void CeQuiPasse(Groupes& remis, Groupes& fin, const ChoixDeLAction& choix) {
    const auto passe = [](auto& vers, auto& de) { vers = std::move(de); };

    // The program's roads, registered by its parts and pages as they are
    // made, and the door's own count of the actions: no value of a
    // computation.
    passe(remis.reglages.affichage, fin.reglages.affichage);
    passe(remis.noyau.Calculs_xy_Répartition, fin.noyau.Calculs_xy_Répartition);
    passe(remis.point.CalculsFamilles, fin.point.CalculsFamilles);
    passe(remis.dimensions.liens, fin.dimensions.liens);
    passe(remis.textes.liens, fin.textes.liens);
    {
        auto &r = remis.graphismes, &f = fin.graphismes;
        passe(r.GenerateursFamilles, f.GenerateursFamilles);
        passe(r.Contours, f.Contours);
        passe(r.Accessoires, f.Accessoires);
        passe(r.EtudeAnglesHoraires, f.EtudeAnglesHoraires);
        passe(r.SaisieFami5, f.SaisieFami5);
        passe(r.Fichier_XY_Ecrire, f.Fichier_XY_Ecrire);
        passe(r.Fichier_XY_Effacer, f.Fichier_XY_Effacer);
    }
    {
        auto &r = remis.dessin, &f = fin.dessin;
        passe(r.ImagePage8, f.ImagePage8);
        passe(r.CouchesEtiquettes, f.CouchesEtiquettes);
        passe(r.EffacerImagePage8, f.EffacerImagePage8);
        passe(r.EchellePage8, f.EchellePage8);
        passe(r.Page7, f.Page7);
    }
    // The data folder, found once (page 1's load), and the program's own
    // catalogues of towns and stars, the same whichever action reads them in
    // (page 3's towns, a star report); the sky map's grid, which its next
    // drawing takes back only at the same place and modes. Whether the
    // parameters file holds a set-up: the start's read, a save since.
    passe(remis.reglages.DossierFichiers, fin.reglages.DossierFichiers);
    passe(remis.reglages.Suite_Parametres, fin.reglages.Suite_Parametres);
    passe(remis.reglages.Table_Villes, fin.reglages.Table_Villes);
    passe(remis.reglages.Nombre_Villes, fin.reglages.Nombre_Villes);
    passe(remis.astres.Catalogue, fin.astres.Catalogue);
    passe(remis.astres.NbCatalogue, fin.astres.NbCatalogue);
    passe(remis.ciel.Grille, fin.ciel.Grille);

    // The set-up, as the action saved it in the parameters file: the place
    // in force with it (page 3, page 5, a town, a place of the user's file,
    // a demonstration), page 8's scale and origin (its box, page 1's "Cmd 7").
    if (choix.reglage) ChampsDuReglage(remis, *choix.reglage, [](auto& vers, const auto& de) { vers = de; });

    // The epoch as the user set it, and the working instant at it.
    if (const auto& ep = choix.epoque) {
        remis.reglages.EpoqueEnVigueur = *ep;
        remis.instant.An = ep->An;
        remis.instant.Mo = ep->Mo;
        remis.instant.Jo = ep->Jo;
        remis.instant.He = ep->He;
        passe(remis.reglages.DateDuJourPrise, fin.reglages.DateDuJourPrise);
    }

    // The pages' own fields and choices.
    {
        auto &r = remis.reglages, &f = fin.reglages;
        passe(r.Selecteur, f.Selecteur);                  // page 1's request, that page 3 confirms
        passe(r.Page2DejaAtteinte, f.Page2DejaAtteinte);  // page 2 requested once
        passe(r.ChampsPage2Remplis, f.ChampsPage2Remplis);  // page 2's fields
        passe(r.Mode_Mon_Fichier, f.Mode_Mon_Fichier);    // page 3's buttons of the user's places
        passe(r.Liste_Page13, f.Liste_Page13);            // page 13's list of places
        passe(r.NomCopieSignale, f.NomCopieSignale);      // the copy's message, shown once
    }
    // Page 4's listings' cursor, and the type taken there (a type line, a
    // typed number), page 4's until its hand-over to page 5 puts it in force
    // (and saves it, above); a type put in force by ChoisirType (page 1's
    // graph, a demonstration) with its family, class and genus. A listing's
    // or a pick's value in Typca does not pass.
    passe(remis.cadran.CurseurType, fin.cadran.CurseurType);
    passe(remis.cadran.TypePris, fin.cadran.TypePris);
    if (choix.typeChoisi) {
        auto &r = remis.cadran, &f = fin.cadran;
        passe(r.Typca, f.Typca);
        passe(r.Fami, f.Fami);
        passe(r.Classe_Ordre, f.Classe_Ordre);
        passe(r.Genre, f.Genre);
    }
    // The type taken is page 4's no more once a set-up saved holds it.
    if (choix.reglage && remis.cadran.TypePris == choix.reglage->cadran.Typca) remis.cadran.TypePris = 0;
    passe(remis.cadran.Groupe_Choisi, fin.cadran.Groupe_Choisi);  // page 6's list of a group
    passe(remis.cadran.lignes, fin.cadran.lignes);                // page 6's line options
    {
        auto &r = remis.dessin, &f = fin.dessin;
        // Page 7's options.
        passe(r.InverserX, f.InverserX);
        passe(r.InverserY, f.InverserY);
        passe(r.AirEau, f.AirEau);
        passe(r.SoleilSousPlan, f.SoleilSousPlan);
        passe(r.CarreAllegeDemiHeures, f.CarreAllegeDemiHeures);
        passe(r.AvecRefractionGraphismes, f.AvecRefractionGraphismes);
        // Page 8's.
        passe(r.FondClair, f.FondClair);
        passe(r.Rotation_Active, f.Rotation_Active);
        passe(r.AngleRotationSaisi, f.AngleRotationSaisi);
        passe(r.Gras, f.Gras);
        passe(r.Check1, f.Check1);
        passe(r.Marge_Demandee, f.Marge_Demandee);
        passe(r.NomFichierXYZ, f.NomFichierXYZ);
        passe(r.feuille.OrientationImprimante, f.feuille.OrientationImprimante);
        passe(r.feuille.Marge_Feuille, f.feuille.Marge_Feuille);
        passe(r.feuille.N_Panneau, f.feuille.N_Panneau);
        passe(r.feuille.Colonne_Feuille, f.feuille.Colonne_Feuille);
        passe(r.feuille.Ligne_Feuille, f.feuille.Ligne_Feuille);
    }
    passe(remis.dimensions.Decalage_X, fin.dimensions.Decalage_X);  // page 8
    // The sky map's view (pages 9 and 10), and its animation, whose steps are
    // actions.
    passe(remis.ciel.vue, fin.ciel.vue);
    // The sky map's own place, taken from its page's fields (the place in
    // force stays as it was).
    passe(remis.ciel.Ciel_Lieu, fin.ciel.Ciel_Lieu);
    passe(remis.ciel.animation, fin.ciel.animation);
    passe(remis.ciel.MessagesMontres, fin.ciel.MessagesMontres);
    passe(remis.ciel.MessagesParAnimation, fin.ciel.MessagesParAnimation);
    // Page 12's bodies and the place its fix found.
    {
        auto &r = remis.outils, &f = fin.outils;
        passe(r.HauteurAstre1, f.HauteurAstre1);
        passe(r.DeAstre1, f.DeAstre1);
        passe(r.AhAstre1, f.AhAstre1);
        passe(r.HauteurAstre2, f.HauteurAstre2);
        passe(r.DeAstre2, f.DeAstre2);
        passe(r.AhAstre2, f.AhAstre2);
        passe(r.CoteAstre2, f.CoteAstre2);
        passe(r.PhiTrouve, f.PhiTrouve);
        passe(r.LgTrouve, f.LgTrouve);
    }
    // Page 1's graph items, counted in the run, and the programmer's help's
    // call counting, which lasts until page 1 shows the counters.
    passe(remis.rapport.UsagesEquationDuTemps, fin.rapport.UsagesEquationDuTemps);
    passe(remis.rapport.UsagesLunistices, fin.rapport.UsagesLunistices);
    passe(remis.noyau.CompterAppels, fin.noyau.CompterAppels);
    passe(remis.noyau.CompteursAppels, fin.noyau.CompteursAppels);

    // The proposals a box remembers, kept apart from what they propose, each
    // with the dial, type or epoch it was given for (core/reponse_retenue.h):
    // proposed only there. The lunations' next epoch, for page 3's recall.
    passe(remis.reglages.EpoqueProposee, fin.reglages.EpoqueProposee);
    // The point file's cut last line, named once for the file's state it was
    // found in.
    passe(remis.dessin.LigneCoupeeSignalee, fin.dessin.LigneCoupeeSignalee);
    {
        // The great circle's places, page 1's two requests of it in turn.
        auto &r = remis.rapport, &f = fin.rapport;
        passe(r.ModeOrthodromie, f.ModeOrthodromie);
        passe(r.PhiOrigine, f.PhiOrigine);
        passe(r.LgOrigine, f.LgOrigine);
        passe(r.LieuOrigine, f.LieuOrigine);
        passe(r.PhiEloigne, f.PhiEloigne);
        passe(r.LgEloigne, f.LgEloigne);
    }
    {
        // The drawings' boxes: the universal dial's and the prism's answers
        // with the flag that they were asked (for their dial; an erase or
        // page 6's express asks them again; the values of a run of the
        // universal dial do not pass), the graphs' year (for its epoch's
        // year; an erase or another graph asks it again), the sidereal
        // lines' half-year, the spots' hour and the graduated circle's
        // radius (for their dial).
        auto &r = remis.graphismes, &f = fin.graphismes;
        passe(r.PrismeUniversel, f.PrismeUniversel);
        passe(r.AnneeDemandee, f.AnneeDemandee);
        passe(r.SemestreSideral, f.SemestreSideral);
        passe(r.HeureToroide, f.HeureToroide);
        passe(r.RayonRapporteur, f.RayonRapporteur);
    }
    // Page 5's commit: the unit entered, with the dial it was entered for,
    // which the next express entry of that dial takes without its box.
    passe(remis.dimensions.UniteEntree, fin.dimensions.UniteEntree);
    // Not here: the astrolabe plate's limit De_Limite, derived from the
    // set-up, is found again by the drawing that finds it 0.

    // The results the user sees, as the action that made them left them: the
    // report, the point file with its labels (which keep the star names their
    // rows index) and the digest they name it by, page 6's account of it, the
    // counters' text, the calendars' lists.
    passe(remis.rapport.TexteRapport, fin.rapport.TexteRapport);
    passe(remis.rapport.TexteCompteurs, fin.rapport.TexteCompteurs);
    {
        auto &r = remis.graphismes, &f = fin.graphismes;
        passe(r.BufXY1, f.BufXY1);
        passe(r.BufXY2, f.BufXY2);
        passe(r.BufXY3, f.BufXY3);
        passe(r.PlumeLeveeAttendue, f.PlumeLeveeAttendue);
        passe(r.EnteteEcrit, f.EnteteEcrit);
        passe(r.ContourTrace, f.ContourTrace);
        passe(r.TexteTempsCalcul, f.TexteTempsCalcul);
        passe(r.TexteEpure, f.TexteEpure);
    }
    passe(remis.dessin.Tables_Etiquettes, fin.dessin.Tables_Etiquettes);
    passe(remis.dessin.FichierXY, fin.dessin.FichierXY);
    passe(remis.dessin.EtiquettesEcrites, fin.dessin.EtiquettesEcrites);
    passe(remis.cadran.Liste_Composition, fin.cadran.Liste_Composition);
    // Not here: the drawing's composition (page 8's heading and printing show
    // it) is an item of the set-up. Whatever changes it (page 6's indications
    // taken or drawn, the point file's erase) saves it in the same action, and
    // it passes with the set-up saved.
    passe(remis.cadran.DureePrecedente, fin.cadran.DureePrecedente);
    passe(remis.cadran.TempsTrace, fin.cadran.TempsTrace);
    passe(remis.calendriers.ListePaquesPrecoces, fin.calendriers.ListePaquesPrecoces);
    passe(remis.calendriers.ListeAscensionsTardives, fin.calendriers.ListeAscensionsTardives);

    // The choices one page leaves for another: page 6's indication for page
    // 7's composition, page 7's year for page 6 until another epoch is set
    // (EpoqueChoisie drops it).
    if (choix.indicationChoisie) passe(remis.cadran.Numéro_Indication, fin.cadran.Numéro_Indication);
    passe(remis.dessin.AnDeLaPage7, fin.dessin.AnDeLaPage7);

    // The current type's indication table, where the action made it for the
    // type in force, with its count and the type and plane it was made for
    // (the door keeps the table itself apart).
    if (choix.tableDuType) {
        passe(remis.cadran.TableauxFaits, fin.cadran.TableauxFaits);
        passe(remis.cadran.TypeDuTableau, fin.cadran.TypeDuTableau);
        passe(remis.cadran.PlanDuTableau, fin.cadran.PlanDuTableau);
        passe(remis.cadran.Catalogue_Indications, fin.cadran.Catalogue_Indications);
    }
}

// The large tables, kept apart from the copy of their groups.
struct TablesDeTravail {
    CatalogueCadrans cadrans;
    TablesIndications indications;
    std::vector<std::array<double, EtoilesColonnes>> etoiles;
    std::vector<std::array<std::string, EtoilesColonnes>> nomsEtoiles;
    decltype(EtatCalendriers::TabCalendrier) calendrier;
};

// The door's record: the state as the outermost action found it, its large
// tables apart.
using TravailGarde = std::unique_ptr<EtatDeTravail, SupprimerTravail>;
// `tablesAJour`: the large tables are known to be as the last action left
// them (the door has just put them back).
TravailGarde TravailEnVigueur(Etat& e, bool tablesAJour = false);
// Puts back `t`, except what passes.
void RemettreTravail(Etat& e, EtatDeTravail& t);

// The action in progress saved the set-up (Parametres_Ecrire): the set-up as
// saved passes.
void ReglageEnregistre(Etat& e);
// A type was put in force (ChoisirType: page 1's graph, a demonstration): the
// type (with its family, class and genus) as the action leaves it passes.
void TypeChoisi(Etat& e);
// The action in progress sets the epoch as the user asked: `ep`, at the date
// the calendar has for it (EpoqueDe, core/epoque.h), is the epoch in force
// from now on, the working instant is put at it, and both are
// kept when the action ends; a year page 7 brought to page 6 before is
// dropped (the last epoch set is in force).
void EpoqueChoisie(Etat& e, const Epoque& ep);
// Page 6 drew the indication in force as the user chose it.
void IndicationChoisie(Etat& e);

// What the actions of the user said the user set since the last call, the
// last of each (the whole-state check of a sequence of actions reads it).
ChoixDeLAction ChoixDepuis(Etat& e);
