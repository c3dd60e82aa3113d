#include "core/etat_de_travail.h"

#include "core/etat.h"

#include <algorithm>
#include <optional>
#include <utility>

struct EtatDeTravail {
    EtatGroupes groupes;
};

void SupprimerTravail::operator()(EtatDeTravail* t) const { delete t; }

namespace {

// The tables taken out of the state for a while, without making empty ones.
struct TablesSorties {
    std::optional<CatalogueCadrans> cadrans;
    std::optional<TablesIndications> indications;
    std::optional<std::vector<std::array<double, EtoilesColonnes>>> etoiles;
    std::optional<std::vector<std::array<std::string, EtoilesColonnes>>> nomsEtoiles;
    std::optional<decltype(EtatCalendriers::TabCalendrier)> calendrier;
};

// Each large table of the state, with its place in `t`.
template <class Tables, class F>
void PourLesTables(EtatGroupes& g, Tables& t, F&& f) {
    f(g.cadran.Catalogue_Cadrans, t.cadrans);
    f(g.cadran.Catalogue_Indications, t.indications);
    f(g.astres.TabEtoiles, t.etoiles);
    f(g.astres.TabEtoilesNoms, t.nomsEtoiles);
    f(g.calendriers.TabCalendrier, t.calendrier);
}

// The catalogues of towns and stars and the sky map's grid: they pass (see
// CeQuiPasse), so they are left out of the copy too.
struct Caches {
    std::vector<std::array<std::string, 8>> villes;
    std::vector<std::string> etoiles;
    std::vector<PointGrilleCiel> grille;
};

template <class F>
void PourLesCaches(EtatGroupes& g, Caches& c, F&& f) {
    f(g.reglages.Table_Villes, c.villes);
    f(g.astres.Catalogue, c.etoiles);
    f(g.ciel.Grille, c.grille);
}

// A catalogue not read in yet: no type has a family, no indication a name.
bool SansType(const CatalogueCadrans& c) {
    return std::all_of(c.Famille_Type.begin(), c.Famille_Type.end(), [](int f) { return f == 0; });
}
bool SansNom(const TablesIndications& t) {
    return std::all_of(t.Nom_Indication.begin(), t.Nom_Indication.end(), [](const std::string& n) { return n.empty(); });
}

template <class T>
void Sortir(T& dans, T& dehors) { dehors = std::move(dans); }
template <class T>
void Sortir(T& dans, std::optional<T>& dehors) { dehors.emplace(std::move(dans)); }
template <class T>
void Rentrer(T& dans, T& dehors) { dans = std::move(dehors); }
template <class T>
void Rentrer(T& dans, std::optional<T>& dehors) { dans = std::move(*dehors); }
const auto Sortie = [](auto& dans, auto& dehors) { Sortir(dans, dehors); };
const auto Rentree = [](auto& dans, auto& dehors) { Rentrer(dans, dehors); };

// The actions in progress say what the user set: kept for the end of the
// outermost one, and for ChoixDepuis.
template <class F>
void Dire(Etat& e, F&& f) {
    // Outside an action there is nothing to keep it from.
    if (e.reglages.affichage.actionsEnCours == 0) return;
    f(e.choix);
    f(e.choixVus);
}

}  // namespace

TravailGarde TravailEnVigueur(Etat& e, bool tablesAJour) {
    e.choix = {};
    // The tables as found, copied only where they changed since the last action.
    if (!tablesAJour) {
        PourLesTables(e, e.tablesRetenues, [](auto& table, auto& retenue) {
            if (!(retenue == table)) retenue = table;
        });
    }
    TablesSorties tables;
    Caches caches;
    PourLesTables(e, tables, Sortie);
    PourLesCaches(e, caches, Sortie);
    TravailGarde t(new EtatDeTravail{e});
    PourLesTables(e, tables, Rentree);
    PourLesCaches(e, caches, Rentree);
    return t;
}

void RemettreTravail(Etat& e, EtatDeTravail& t) {
    ChoixDeLAction choix = std::move(e.choix);
    e.choix = {};
    // The type in force once the action ends: the one page 4 shows, the one
    // saved, or the one found.
    const int typca = choix.typeChoisi ? e.cadran.Typca
                      : choix.reglage  ? choix.reglage->cadran.Typca
                                       : t.groupes.cadran.Typca;
    choix.tableDuType = e.cadran.TableauxFaits != t.groupes.cadran.TableauxFaits && e.cadran.TypeDuTableau == typca;
    if (choix.tableDuType) e.choixVus.tableDuType = true;
    TablesSorties tables;
    Caches caches;
    PourLesTables(e, tables, Sortie);
    PourLesCaches(e, caches, Sortie);
    CeQuiPasse(t.groupes, static_cast<EtatGroupes&>(e), choix);
    static_cast<EtatGroupes&>(e) = std::move(t.groupes);
    PourLesTables(e, tables, Rentree);
    PourLesCaches(e, caches, Rentree);
    // The tables the action changed go back as it found them, except the
    // program's catalogues read in where they were empty (the start-up's
    // load) and the indication table made for the type in force, which are
    // kept from now on.
    TablesDeTravail& r = e.tablesRetenues;
    if (SansType(r.cadrans)) r.cadrans = e.cadran.Catalogue_Cadrans;
    if (choix.tableDuType || SansNom(r.indications)) r.indications = e.cadran.Catalogue_Indications;
    PourLesTables(e, e.tablesRetenues, [](auto& table, const auto& retenue) {
        if (!(table == retenue)) table = retenue;
    });
}

void ReglageEnregistre(Etat& e) {
    ReglageDeLAction r;
    ChampsDuReglage(r, static_cast<EtatGroupes&>(e), [](auto& vers, const auto& de) { vers = de; });
    Dire(e, [&](ChoixDeLAction& c) { c.reglage = r; });
}

void EpoqueChoisie(Etat& e, const Epoque& choisie) {
    // The epoch set last is in force: a year page 7 brought to page 6 before
    // no longer is. Its date is one the calendar has, whoever built it.
    e.dessin.AnDeLaPage7.reset();
    const Epoque ep = EpoqueDe(choisie.An, choisie.Mo, choisie.Jo, choisie.He);
    e.reglages.EpoqueEnVigueur = ep;
    e.reglages.EpoqueEnVigueur.Posee = true;
    e.instant.An = ep.An;
    e.instant.Mo = ep.Mo;
    e.instant.Jo = ep.Jo;
    e.instant.He = ep.He;
    const Epoque retenue = e.reglages.EpoqueEnVigueur;
    Dire(e, [&](ChoixDeLAction& c) { c.epoque = retenue; });
}

void TypeChoisi(Etat& e) {
    Dire(e, [](ChoixDeLAction& c) { c.typeChoisi = true; });
}

void IndicationChoisie(Etat& e) {
    Dire(e, [](ChoixDeLAction& c) { c.indicationChoisie = true; });
}

ChoixDeLAction ChoixDepuis(Etat& e) { return std::exchange(e.choixVus, {}); }
