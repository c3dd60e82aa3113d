/*
 * Builds the indication listings of pages 4 and 6, with texts and numbers for pages 4 to 6 and 8.
 * Before each listing, Tableau rebuilds the current type's table and the names of indications
 * without a graphism are blanked. An indication therefore counts as offered when its name is not
 * empty, and the blanked names stay in the table afterwards. The lines are appended to List1; the
 * headed lists also rebuild the report text and pass it to montrer when one is given. Drawing time
 * accumulates across runs in DureePrecedente.
 */
#include "catalogue/listes_indications.h"

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"

namespace {

constexpr int PremiereIndication = 3000;

// Steps shared by every listing: the per-type table for the current type, and
// the names of the indications it does not offer emptied.
void PreparerListe(Etat& e) {
    // This must run before Offerte is used, which reads only names.
    Tableau(e);
    TablesIndications& c = e.cadran.Catalogue_Indications;
    for (int i = PremiereIndication; i <= 4900; ++i)
        if (c.Graphisme(i) == 0) c.FixerNom(i, "");
}

// Valid only after PreparerListe; before that a name may exist for an indication the type cannot
// draw.
bool Offerte(const Etat& e, int i) { return !e.cadran.Catalogue_Indications.Nom(i).empty(); }

std::string LigneIndication(const Etat& e, int i) {
    return TexteNombre(i) + " : " + e.cadran.Catalogue_Indications.Nom(i);
}

// The lists with a heading at each change of group, scanning upwards.
struct FormeListe {
    bool premiereLigneTab;  // a first line holding a tab
    int dernier;            // last number scanned
    bool rares;             // "Rare" listed with "Ordinaire"
    bool toutes;            // every offered indication, two tab lines before a heading
};

void ListeAvecTitres(Etat& e, ListeLignes& List1, const MontrerTexte& montrer, const FormeListe& f) {
    // The report is rebuilt from empty and holds only this list.
    e.rapport.TexteRapport.clear();
    PreparerListe(e);
    if (f.premiereLigneTab) List1.push_back(Tab);
    std::string dernierTitre;
    const TablesIndications& c = e.cadran.Catalogue_Indications;
    for (int i = PremiereIndication; i <= f.dernier; ++i) {
        if (!Offerte(e, i)) continue;
        const std::string rarete = c.Rarete(i);
        // Unless every indication is wanted, only "Ordinaire" passes, plus "Rare" when rares is
        // set. Any other rarity text, including an empty one, is skipped.
        if (!f.toutes && !(rarete == "Ordinaire" || (f.rares && rarete == "Rare"))) continue;
        const int groupe = c.Groupe(i);
        // This call also overwrites e.noyau.TexteProvisoire.
        const std::string titre = Nom_Groupe_Indications(e, groupe);
        // A heading is written whenever the group text differs from the previous one. A group that
        // comes back after another group therefore gets a second heading.
        if (titre != dernierTitre) {
            List1.push_back(Tab);
            if (f.toutes) List1.push_back(Tab);
            List1.push_back(Tab + titre);
            e.rapport.TexteRapport += CrLf + CrLf + (f.toutes ? "" : Tab) + titre;
            dernierTitre = titre;
        }
        // In the full list only, an extra spacer line comes before indication 4340.
        if (f.toutes && i == 4340) List1.push_back("  ");
        const std::string ligne = LigneIndication(e, i);
        List1.push_back(ligne);
        e.rapport.TexteRapport += CrLf + Tab + ligne;
    }
    // Every listing ends with a single space line.
    List1.push_back(" ");
    if (montrer) montrer(e.rapport.TexteRapport);
}

}  // namespace

void Liste_Indications_Ordinaires(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    // Ordinary indications only, up to 4840, with a tab line first.
    ListeAvecTitres(e, List1, montrer, {true, 4840, false, false});
}

void Liste_Indications_Ordinaires_Rares(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    // Ordinary and rare indications up to 4840, with no leading tab line.
    ListeAvecTitres(e, List1, montrer, {false, 4840, true, false});
}

void Liste_Toutes_Indications(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    // Every offered indication up to 4860, whatever its rarity.
    ListeAvecTitres(e, List1, montrer, {true, 4860, true, true});
}

void Liste_Groupes_Indications(Etat& e, ListeLignes& List1) {
    PreparerListe(e);
    List1.push_back(Tab);
    int dernierGroupe = 0;
    for (int i = PremiereIndication; i <= 4830; ++i) {
        if (!Offerte(e, i)) continue;
        const int groupe = e.cadran.Catalogue_Indications.Groupe(i);
        // A group is listed only when its number is larger than the last one listed. Each group
        // appears once when numbers rise with indications, and a smaller group met later is
        // skipped.
        if (groupe <= dernierGroupe) continue;
        List1.push_back(TexteNombre(groupe) + " : " + Nom_Groupe_Indications(e, groupe));
        dernierGroupe = groupe;
    }
    List1.push_back(" ");
}

void Liste_Indications_Du_Groupe(Etat& e, ListeLignes& List1) {
    PreparerListe(e);
    List1.push_back(Tab);
    List1.push_back(Tab + Nom_Groupe_Indications(e, e.cadran.Groupe_Choisi));
    // This scan stops at 4830 and keeps only the indications of Groupe_Choisi.
    for (int i = PremiereIndication; i <= 4830; ++i)
        if (Offerte(e, i) && e.cadran.Catalogue_Indications.Groupe(i) == e.cadran.Groupe_Choisi)
            List1.push_back(LigneIndication(e, i));
    List1.push_back(" ");
}

// ---- Page 4 ------------------------------------------------------------------

std::string TexteTypePris(Etat& e, int t) {
    const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    // Names and family come from type t, but the genus and class come from the current fields of
    // e.cadran. The genus line is left out when it is empty.
    std::string r = CrLf + LigneEntree(t, c.NomVulgaire(t)) + CrLf;
    r += Tab + c.Denomination(t) + CrLf;
    if (!e.cadran.Genre.empty()) r += Tab + e.cadran.Genre + CrLf;
    r += Tab + Nom_Famille(e, c.Famille(t)) + CrLf;
    r += Tab + "Forme géométrique : " + Nom_Classe_Ordre(e, e.cadran.Classe_Ordre);
    return r;
}

ChampsPage5 ChampsPourPage5(Etat& e) {
    ChampsPage5 c;
    // The page 5 fields show five decimals.
    c.Latitude = ArrondiTexte(e.lieu.Phi, 5);
    c.Longitude = ArrondiTexte(e.lieu.Lg, 5);
    c.Declinaison = ArrondiTexte(e.plan.Dg, 5);
    c.Inclinaison = ArrondiTexte(e.plan.Z, 5);
    c.Lieu = e.lieu.Lieu;
    c.Type = Ligne_Type(e, e.cadran.Typca);
    c.Contrainte = e.cadran.Catalogue_Cadrans.Position(e.cadran.Typca);
    return c;
}

// ---- Page 6 ------------------------------------------------------------------

std::string TexteOrientation(const Etat& e) {
    return " Dg = " + ArrondiTexte(e.plan.Dg, 2) + "°" + ",  Z = " + ArrondiTexte(e.plan.Z, 2) + "°" +
           ",  Phi  = " + ArrondiTexte(e.lieu.Phi, 2) + "°";
}

std::string TexteUnite(const Etat& e) {
    return "Unité : " + e.dimensions.Nom_Unite + "  " + TexteNombre(e.dimensions.Unite) + " mm.";
}

std::string TexteTypePage6(const Etat& e) { return TexteTypePage6(e, e.cadran.Typca); }

std::string TexteTypePage6(const Etat& e, int t) {
    const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    return TexteNombre(t) + " " + c.NomVulgaire(t) + "         Fami.:" + TexteNombre(c.Famille(t));
}

std::string TexteNumeroIndication(int n) { return "Indicaton n° " + TexteNombre(n); }

std::string TexteNumeroGraphisme(int g) { return " Graphisme n° " + TexteNombreSansBlanc(g); }

int CoefficientGrosseur(const std::string& reponse) { return CoefficientGrosseur(LireNombre(reponse)); }

NombreAttendu AttenduGrosseurLigne() { return {"le coefficient de grossissement", "2", 1, 5, true}; }

int CoefficientGrosseur(double v) {
    // The test is written negated, so a value that does not compare, such as NaN, also becomes 5.
    if (!(v <= 5)) v = 5;  // also a number too large to read
    if (v < 1) v = 1;
    // The value is clamped to 1..5 before ArrondiPair. For example, 7 gives 5 and 0.3 gives 1.
    return static_cast<int>(ArrondiPair(v));
}

std::string EnteteListeComposition() {
    return CrLf + Tab + " Liste des indications composant le dessin affiché, obtenu par  Cmd9, page 6 " + CrLf;
}

void CumulerTempsTrace(Etat& e, double t0, double t1) {
    double& dialogues = e.graphismes.TempsDialogues;
    // A negative dialog time counts as none.
    if (dialogues < 0) dialogues = 0;
    double ecoule = t1 - t0;
    if (ecoule < 0) ecoule += 86400;  // the clock passed midnight during the run
    // The total is the previous time plus the elapsed time minus the dialog time, to three
    // decimals. For example, a previous 1.2 s, t0 = 86399 and t1 = 1 give an elapsed 2 s; with 0.5
    // s of dialogs the total is 2.7 s.
    const double cumul = Arrondi(e.cadran.DureePrecedente + ecoule - dialogues, 3);
    dialogues = Arrondi(dialogues, 3);
    e.cadran.DureePrecedente = cumul;
    // A time that rounds to nothing reads "0", not the rounding's "-0".
    std::string t = ArrondiPair(cumul * 100) == 0 ? "0" : ArrondiTexte(cumul, 2);
    // Leading and trailing spaces are trimmed; a text of blanks becomes empty.
    const std::size_t a = t.find_first_not_of(' ');
    t = a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
    e.cadran.TempsTrace = " Temps pour tracer ces graphismes : " + t + " s.";
}

std::string TexteEchelle(double Echelle) {
    // One decimal where it says the scale exactly; else the whole number, so
    // that the box reads back the scale in force (0.04 is not "+0").
    const std::string court = ArrondiTexte(Echelle, 1);
    // The test reads the short text back and compares it with the scale exactly.
    if (LireNombreTape(court) == Echelle) return court;
    return TexteNombre(Echelle);
}

std::string TexteEchellePage8(const Etat& e) { return TexteEchelle(e.dimensions.Echelle) + "  " + " pour cent (%)"; }
