/*
 * Shared plumbing for the dial-graphics generators: the opening pen-up record, point writers with
 * or without the Sun, label-anchor stores and timed questions to the user. A generator calls
 * OuvrirGraphisme first. It writes fixed records through AjoutPointFixe, and writes shadow lines
 * through PointOmbreDuSoleil, which fills Xk, Yk, the point statuses and Morceau before
 * EcrirePointOmbre turns them into millimetres. A LigneOmbre carries the pen between points: each
 * written record switches it to styleTrace, while a refused point or a cut between pieces sets it
 * back to 5, so the next point starts a new polyline. Questions go through Chronometrer, which
 * adds the time spent answering to TempsDialogues.
 */
#include "graphics/contrat_generateur.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/dialogues.h"

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/saisie_unites.h"
#include "core/textes.h"
#include "dial/calculs_xy.h"
#include "graphics/ajout_point_xy.h"

int OuvrirGraphisme(Etat& e) {
    const int n = e.cadran.Numéro_Indication;
    // ha is set to 0 so that the night rule does not apply to the opening record.
    e.astre.ha = 0;
    e.graphismes.TexteCom = e.cadran.Catalogue_Indications.Libelle(n);
    double x = 0;
    AjoutPointXY(e, x, 0, 0, 5, 1, e.graphismes.TexteCom);
    e.graphismes.NumGraphisme = e.cadran.Catalogue_Indications.Graphisme(n);
    return e.graphismes.NumGraphisme;
}

void AjoutPointFixe(Etat& e, double x, double y, int couleur, int style, int largeur, std::string commentaire) {
    // The -0.01 margin leaves a slightly negative ha from rounding, such as -0.005, as it is.
    if (e.astre.ha < -0.01) e.astre.ha = 0;
    AjoutPointXY(e, x, y, couleur, style, largeur, commentaire);
}

void AjoutPointCom(Etat& e, double x, double y, int couleur, int style, int largeur, const std::string& commentaire) {
    std::string& com = e.graphismes.TexteCom;
    com = commentaire;
    AjoutPointXY(e, x, y, couleur, style, largeur, com);
}

void LigneOmbre::VersLeMorceau(const MorceauDeveloppe& m) {
    // The new piece is compared with the stored one before it replaces it; storing it first would
    // make every point look joinable.
    if (!Joignables(morceau, m)) Lever();
    morceau = m;
}

void EcrirePointMm(Etat& e, LigneOmbre& l, double x, double y, std::string& commentaire) {
    AjoutPointXY(e, x, y, l.couleur, l.style, l.largeur, commentaire);
    // The first record of a line goes out with style 5 (pen up); every later record uses
    // styleTrace until Lever or a refused point resets it.
    l.style = l.styleTrace;
}

bool EcrirePointOmbre(Etat& e, LigneOmbre& l, std::string& commentaire, int decimales) {
    // A point of the night or behind the plane is not written, and the pen is lifted so the line
    // breaks at the gap.
    if (!e.point.EtatPoint.empty() || !e.point.EtatJour.empty()) {
        l.style = 5;
        return false;
    }
    const double x = Arrondi(e.point.Xk * e.dimensions.Unite, decimales);
    const double y = Arrondi(e.point.Yk * e.dimensions.Unite, decimales);
    // The cut test comes before the write, so a lift caused by a change of piece applies to this
    // point's own record.
    l.VersLeMorceau(e.point.Morceau);
    EcrirePointMm(e, l, x, y, commentaire);
    return true;
}

bool PointOmbreDuSoleil(Etat& e, LigneOmbre& l, std::string& commentaire) {
    // The order matters: the Sun's azimuth and height feed the YGK/GKS angles, which
    // Calculs_xy_Répartition needs for Xk and Yk.
    Azimut_et_hauteur(e);
    Angles_YGK_Et_GKS(e);
    Calculs_xy_Répartition(e);
    return EcrirePointOmbre(e, l, commentaire);
}

namespace {

// The whole-number index of a table, empty when it is not a finite number.
std::optional<long long> Indice(double v) {
    // The 1e9 bound keeps the cast to long long in range. Halves round to even, so 2.5 gives 2 and
    // 3.5 gives 4.
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return std::nullopt;
    return static_cast<long long>(ArrondiPair(v));
}

// Writes one entry's anchor and flag when its three cells exist and the
// values are finite numbers.
bool Poser(double* cx, double* cy, double* cd, double x, double y, double drapeau) {
    // All the checks come before any write, so a refused entry leaves no partial cells. A null
    // cell stands for an index outside the table.
    if (!cx || !cy || !cd || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(drapeau)) return false;
    *cx = x;
    *cy = y;
    *cd = drapeau;
    return true;
}

// An entry of a layered table: (entry, coordinate, value or flag, layer).
template <class Table>
bool StockerCouche(Table& t, double entree, double couche, double x, double y, double drapeau) {
    const auto i = Indice(entree), c = Indice(couche);
    if (!i || !c) return false;
    // In layer c, cells (i,0,0), (i,1,0) and (i,0,1) hold x, y and the flag.
    return Poser(t.Cellule(*i, 0, 0, *c), t.Cellule(*i, 1, 0, *c), t.Cellule(*i, 0, 1, *c), x, y, drapeau);
}

// An entry of a star table: (row, column, value or flag).
template <class Table>
bool StockerRang(Table& t, double rang, double x, double y, double drapeau) {
    const auto r = Indice(rang);
    if (!r) return false;
    return Poser(t.Cellule(*r, 0, 0), t.Cellule(*r, 1, 0), t.Cellule(*r, 0, 1), x, y, drapeau);
}

}  // namespace

bool StockerChiffreHoraire(Etat& e, double heure, double x, double y, double drapeau) {
    return StockerCouche(e.dessin.Tables_Etiquettes.TabChiffresHoraires, heure, e.graphismes.TypeHeureChiffres, x,
                         y, drapeau);
}

bool StockerNombreGraphisme(Etat& e, double n, double x, double y, double drapeau) {
    return StockerCouche(e.dessin.Tables_Etiquettes.TabNombresGraphisme, n, e.graphismes.TypeHeureChiffres, x, y,
                         drapeau);
}

bool StockerSigneZodiaque(Etat& e, double signe, double jeu, double x, double y, double drapeau) {
    if (!StockerCouche(e.dessin.Tables_Etiquettes.TabSignesZodiaque, signe, jeu, x, y, drapeau)) return false;
    // Indice(jeu) is known to hold a value here because StockerCouche already accepted it.
    e.graphismes.JeuSignesZodiaque = static_cast<int>(*Indice(jeu));
    return true;
}

bool StockerLettrePoint(Etat& e, double code, double x, double yBas, double drapeau) {
    const auto c = Indice(code);
    if (!c) return false;
    auto& t = e.dessin.Tables_Etiquettes.TabLettresPoints;
    // The letter table uses its own layout: y is at (c,0,1,0) and the flag in layer 1.
    return Poser(t.Cellule(*c, 0, 0, 0), t.Cellule(*c, 0, 1, 0), t.Cellule(*c, 0, 0, 1), x, yBas, drapeau);
}

std::string TexteNomEtoile(const Etat& e, int r) {
    const auto& noms = e.astres.TabEtoilesNoms;
    // A row outside the name table gives an empty text.
    if (r < 0 || static_cast<std::size_t>(r) >= noms.size()) return {};
    const auto& ligne = noms[static_cast<std::size_t>(r)];
    // When column 3 is blank, the text is column 2 as it stands. Otherwise it is two blanks and
    // the trimmed column 4.
    if (SansBlancsAuxBouts(ligne[3]).empty()) return ligne[2];
    return "  " + SansBlancsAuxBouts(ligne[4]);
}

bool StockerNomEtoile(Etat& e, double rang, double x, double yBas, double drapeau) {
    TablesEtiquettes& t = e.dessin.Tables_Etiquettes;
    if (!StockerRang(t.TabNomsEtoilesPos, rang, x, yBas, drapeau)) return false;
    const auto r = static_cast<int>(*Indice(rang));  // a row of the table: StockerRang took it
    t.NomsEtoiles[static_cast<std::size_t>(r)] = TexteNomEtoile(e, r);
    t.NbEtoiles = e.astres.NbEtoiles;
    return true;
}

bool StockerDisqueEtoile(Etat& e, double rang, double x, double yBas, double diametre, double drapeau) {
    TablesEtiquettes& tables = e.dessin.Tables_Etiquettes;
    auto& t = tables.TabDisquesEtoiles;
    const auto r = Indice(rang);
    // The diameter cell is checked before StockerRang runs, so a refusal writes nothing, and the
    // diameter is written only once the anchor is stored.
    double* cellule = r ? t.Cellule(*r, 2, 0) : nullptr;
    if (!cellule || !std::isfinite(diametre) || !StockerRang(t, rang, x, yBas, drapeau)) return false;
    *cellule = diametre;
    tables.NbEtoiles = e.astres.NbEtoiles;
    return true;
}

void DemarrerChronoDialogues(Etat& e) {
    e.graphismes.TimerDialogue = e.plateforme.horloge->SecondesDepuisMinuit();
}

void CompterChronoDialogues(Etat& e) {
    const double t = SecondesEcoulees(e.graphismes.TimerDialogue, e.plateforme.horloge->SecondesDepuisMinuit());
    e.graphismes.TempsDialogues += Arrondi(t, 3);
}

ChronometreQuestions::ChronometreQuestions(Etat& e) : e_(e) { DemarrerChronoDialogues(e_); }

void ChronometreQuestions::Compter() { CompterChronoDialogues(e_); }

namespace {

template <class Question>
auto Chronometrer(Etat& e, Question&& q) {
    ChronometreQuestions chrono(e);
    // If the question throws, Compter is never reached and the time is not added.
    auto reponse = q();
    chrono.Compter();
    return reponse;
}

}  // namespace

int MsgBoxChronometree(Etat& e, const std::string& prompt, int boutons, const std::string& titre) {
    return Chronometrer(e, [&] { return e.ui->MsgBox(prompt, boutons, titre); });
}

std::string InputBoxChronometree(Etat& e, const std::string& prompt, const std::string& titre,
                                 const std::string& defaut) {
    return Chronometrer(e, [&] { return e.ui->InputBox(prompt, titre, defaut); });
}

void DemanderDateDeLigne(Etat& e, const std::function<std::optional<double>()>& demander) {
    for (;;) {
        const std::optional<double> mois = demander();
        const EtatInstant& i = e.instant;
        std::string refus;
        int partie = -1;
        // With no month, mo runs from 1 to 12 and stops at the first refusal; with month m, the
        // loop runs once, for m. For example, day 31 with no month stops at mo = 2.
        for (double mo = mois.value_or(1); refus.empty() && mo <= mois.value_or(12); ++mo)
            refus = RefusDate({i.Jo, mo, i.An}, AttenduDatePage7(), TexteBorne(i.Jo), TexteBorne(mo), partie);
        if (refus.empty()) return;
        e.ui->MsgBox(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    }
}

std::string SansUniteDeLaListe(const std::string& texte, std::string_view unites) {
    // fin becomes the length up to the last non-blank character; an all-blank text is returned
    // unchanged.
    std::size_t fin = texte.find_last_not_of(" \t");
    if (fin == std::string::npos) return texte;
    ++fin;
    while (!unites.empty()) {
        const std::size_t barre = unites.find('|');
        const std::string_view unite = unites.substr(0, barre);
        unites = barre == std::string_view::npos ? std::string_view{} : unites.substr(barre + 1);
        // The first unit that matches wins, hence the longer spelling first. For example, "18 mm "
        // with "mm" gives fin = 5, and the match at position 3 returns "18 ".
        if (unite.empty() || fin < unite.size()) continue;
        if (texte.compare(fin - unite.size(), unite.size(), unite) == 0) return texte.substr(0, fin - unite.size());
    }
    return texte;
}

std::string ReponseNombre::TexteRelu() const {
    // The typed text is kept only when LireNombre reads it back to the same value; otherwise the
    // number is rewritten by TexteNombre.
    if (!valeur || LireNombre(texte) == *valeur) return texte;
    return TexteNombre(*valeur);
}

ReponseNombre DemanderNombreGraphisme(Etat& e, const std::string& prompt, const std::string& titre,
                                      const std::string& defaut, const NombreAttendu& a,
                                      std::initializer_list<std::string_view> mots, std::string_view unite) {
    std::string propose = defaut;
    for (;;) {
        e.ui->Attente(&a);
        ReponseNombre r{e.ui->InputBox(prompt, titre, propose), std::nullopt};
        // An empty answer and an exact word both return with no value, before any attempt to read
        // a number.
        if (r.texte.empty()) return r;
        for (std::string_view m : mots)
            if (r.texte == m) return r;
        const std::string nombre = SansUniteDeLaListe(r.texte, unite);
        // The refusal quotes the answer as typed.
        const std::string refus = RefusSaisieTape(r.texte, nombre, a);
        if (refus.empty()) {
            r.valeur = ValeurSaisie(nombre, a);
            return r;
        }
        e.ui->MsgBox(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
        // The refused text is proposed again so the user can correct it.
        propose = r.texte;
    }
}

ReponseNombre DemanderNombreChronometre(Etat& e, const std::string& prompt, const std::string& titre,
                                        const std::string& defaut, const NombreAttendu& a,
                                        std::initializer_list<std::string_view> mots, std::string_view unite) {
    // The timing covers every asking of the loop, refusal messages included.
    return Chronometrer(e, [&] { return DemanderNombreGraphisme(e, prompt, titre, defaut, a, mots, unite); });
}

NombreAttendu AttenduHeureOuToutes(const std::string& toutes) {
    return {"une heure, ou « " + toutes + " »", "10"};
}
NombreAttendu AttenduAzimutOuToutes(const std::string& toutes) {
    return {"un azimut en degrés, ou « " + toutes + " »", "45"};
}
NombreAttendu AttenduHauteurOuToutes(const std::string& toutes) {
    // Only the altitude and declination expectations carry the bounds -90 and 90; the hour and
    // azimuth ones give none.
    return {"une hauteur en degrés, ou « " + toutes + " »", "20", -90, 90};
}
NombreAttendu AttenduDeclinaison() { return {"la déclinaison en degrés décimaux", "23.44", -90, 90}; }
