/*
 * Builds the presentations of the dial-type catalogue from CatalogueCadrans and the class and
 * family names. Each public listing writes picking lines into List1 and a reading version into
 * e.rapport.TexteRapport, then passes that text to montrer when one is given. The scanning
 * listings walk type numbers 1 to 2800, skip the ones the catalogue does not describe, and move
 * Typca, Fami and Classe_Ordre as cursors while a CurseurDeType is held. A type's block is built
 * in a fixed order: PrendreLeType (or Genre_Cadran alone) runs first, then LignesDuType,
 * CinqLignes or ListerTypeDuGroupe read what it set.
 */
#include "catalogue/listes_types.h"

#include <array>

#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "platform/dialogues.h"

namespace {

// The legend of the five lines of a type.
const std::array<std::string, 5> LignesLegende = {
    " Ligne 1 : Numéro du type et type et nom vulgaire.   (Ligne à sélectionner) ",
    " Ligne 2 : Dénomination rigoureuse du type de cadran, le critère de type étant l'algorithme  du cadran.",
    " Ligne 3 : Genre, si la subdivision existe. ",
    " Ligne 4 : Famille, même graphisme de temps vrai  et même dispositif capteur de coordonnées du Soleil. ",
    " Ligne 5 : Classe et ordre, même forme géométrique (plan, cylindre, cône, sphère)  et face utilisée. ",
};
// The abbreviation lines. LegendeRapport and the list legends of Cadran_En_Cours and
// Liste_Cadrans_Ordinaires all write these four, and the last adds two of its own.
const std::array<std::string, 4> Abreviations = {
    "TM temps moyen, angle horaire en heure  + équation du temps  ",
    "TU ou UT : Temps Universel, angle horaire en heure  + équation du temps + longitude. ",
    "HUIT : graphismes de TM ou UT en forme de HUIT ",
    "Sinueuse : graphismes de TM ou UT   en forme de ligne sinueuse.",
};
// Liste_Cadrans_Ordinaires writes its own classification line into the list, but its report still
// gets this one through LegendeRapport.
const std::string Classification = "  Classification : Classe et ordre / famille / genre / type /  nom vulgaire.";

// An empty std::function, which is what the headers' default {} gives, shows nothing; the report
// text is built in any case and stays in e.rapport.
void Montrer(Etat& e, const MontrerTexte& montrer) {
    if (montrer) montrer(e.rapport.TexteRapport);
}

// The first lines of the type in Typca, its Genre already worked out: the
// entry line with its common name, Tab + its description and, when the genus
// is not empty, Tab + the genus.
std::vector<std::string> LignesDuType(const Etat& e) {
    // Always gives at least the entry line and the description, so ListerTypeDuGroupe can read
    // l[0] and l[1]; with a genus there are three lines.
    const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    const int t = e.cadran.Typca;
    std::vector<std::string> l = {LigneEntree(t, c.NomVulgaire(t)), Tab + c.Denomination(t)};
    if (!e.cadran.Genre.empty()) l.push_back(Tab + e.cadran.Genre);
    return l;
}

// The five lines of the type in Typca (the genus line only when there is a
// genus), with Genre, Fami and Classe_Ordre already set for it.
std::vector<std::string> CinqLignes(Etat& e) {
    // Four lines when the type has no genus. Fami and Classe_Ordre are read here, not worked out,
    // so PrendreLeType must run first.
    std::vector<std::string> l = LignesDuType(e);
    l.push_back(Tab + Nom_Famille(e, e.cadran.Fami));
    l.push_back(Tab + Nom_Classe_Ordre(e, e.cadran.Classe_Ordre));
    return l;
}

// A type of a class or family listing (Typca and Genre set for it):
// `separateur` and its first lines go to the list, its entry line and
// description to the report text.
void ListerTypeDuGroupe(Etat& e, ListeLignes& List1, const std::string& separateur) {
    const std::vector<std::string> l = LignesDuType(e);
    List1.push_back(separateur);
    List1.insert(List1.end(), l.begin(), l.end());
    // Only the entry line and the description reach the report. The genus line goes to the list
    // alone, and Liste_Cadrans_De_Classe adds it to the report itself.
    e.rapport.TexteRapport += CrLf + l[0] + CrLf + l[1];
}

// Genre, Fami and Classe_Ordre become those of the type in Typca.
void PrendreLeType(Etat& e) {
    // Genre_Cadran works from Typca, so the caller sets Typca before this call.
    Genre_Cadran(e);
    e.cadran.Fami = e.cadran.Catalogue_Cadrans.Famille(e.cadran.Typca);
    e.cadran.Classe_Ordre = e.cadran.Catalogue_Cadrans.Classe(e.cadran.Typca);
}

// The five lines of the type in Typca to the list and, each followed by a
// line end, to the report text.
void EcrireCinqLignes(Etat& e, ListeLignes& List1) {
    // Here each line is followed by CrLf, whereas the other listings put CrLf before their lines.
    for (const auto& l : CinqLignes(e)) {
        List1.push_back(l);
        e.rapport.TexteRapport += l + CrLf;
    }
}

// The legend as the report text shows it, without a final line end.
void LegendeRapport(Etat& e) {
    // Appends to whatever the report text already holds; Cadran_En_Cours relies on that to follow
    // the type's lines with the legend.
    std::string& r = e.rapport.TexteRapport;
    r += CrLf + Tab + "Dénomination du cadran";
    for (const auto& l : LignesLegende) r += CrLf + Tab + l;
    r += CrLf + Tab + " ";
    r += CrLf + Tab + Classification;
    r += CrLf + Tab + " ";
    r += CrLf + Tab + " Abréviations : ";
    for (const auto& l : Abreviations) r += CrLf + Tab + l;
}

}  // namespace

// Classes 1 to 13 between two blank lines, 15 list lines in all; the report text starts with a
// line end.
void Liste_Classes_Ordres(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    e.rapport.TexteRapport.clear();
    List1.clear();
    List1.push_back(" ");
    for (int n = 1; n <= 13; ++n) {
        const std::string ligne = LigneEntree(n, Nom_Classe_Ordre(e, n));
        List1.push_back(ligne);
        e.rapport.TexteRapport += CrLf + ligne;
    }
    List1.push_back(" ");
    Montrer(e, montrer);
}

void Liste_Familles(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    e.rapport.TexteRapport.clear();
    List1.clear();
    List1.push_back(" ");
    // Families 1 to 16. The list line carries the number for Numero_De_Ligne, while the report
    // line holds the name alone.
    for (int n = 1; n <= 16; ++n) {
        const std::string texte = Nom_Famille(e, n);
        List1.push_back(LigneEntree(n, texte));
        e.rapport.TexteRapport += CrLf + texte;
    }
    List1.push_back(" ");
    Montrer(e, montrer);
}

// The report text is not cleared here: the type's lines and the legend follow what it already
// holds.
void Cadran_En_Cours(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    List1.clear();
    List1.push_back(Tab + " Cadran en cours. ");
    PrendreLeType(e);
    // Type lines only for a described type; the separator and the legend are written either way.
    if (e.cadran.Catalogue_Cadrans.Decrit(e.cadran.Typca)) {
        List1.push_back(" ");
        EcrireCinqLignes(e, List1);
    }
    List1.push_back(Tab + " ");
    List1.push_back(std::string(75, '=') + " ");
    List1.push_back(Tab + " ");
    List1.push_back(Tab + "Dénomination utilisée : ");
    for (const auto& l : LignesLegende) List1.push_back(Tab + l);
    List1.push_back(Tab + Classification);
    List1.push_back(Tab + " ");
    List1.push_back(Tab + " Abréviations : ");
    for (const auto& l : Abreviations) List1.push_back(Tab + l);
    LegendeRapport(e);
    Montrer(e, montrer);
}

// The report text is replaced by the title, not appended to. The 18 types are written in the
// array's order with no Decrit check, each after PrendreLeType so that its Genre, Fami and
// Classe_Ordre are its own.
void Liste_Cadrans_Ordinaires(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    const CurseurDeType curseur(e);  // Typca is this listing's cursor
    static constexpr std::array<int, 18> Ordinaires = {250, 700, 710, 200, 510, 900, 950, 320, 330,
                                                      1600, 1610, 2050, 1920, 1970, 2040, 2150, 2160, 2500};
    List1.clear();
    e.rapport.TexteRapport = CrLf + Tab + " Liste des cadrans les plus ordinaires ( option 1)  " + CrLf + CrLf;
    List1.push_back(" ");
    List1.push_back(std::string(16, ' ') + "Liste des cadrans les plus ordinaires ( option 1) ");
    List1.push_back(std::string(16, ' ') + "Sélectionner un numéro.");
    List1.push_back(" ");
    for (int t : Ordinaires) {
        e.cadran.Typca = t;
        PrendreLeType(e);
        EcrireCinqLignes(e, List1);
    }
    // The list legend differs from Cadran_En_Cours's: it has its own classification line and the
    // extra CID and PGPD abbreviations, while the report gets the common legend.
    List1.push_back(Tab + " ");
    List1.push_back(Tab + "Dénomination du cadran");
    for (const auto& l : LignesLegende) List1.push_back(Tab + l);
    List1.push_back(Tab + "  Classification :  ordre du  plus connus au moins connus. ");
    List1.push_back(Tab + " ");
    List1.push_back(Tab + " Abréviations : ");
    List1.push_back(Tab + "CID : Cadran incliné et déclinant ou pouvant l'être. ");
    for (const auto& l : Abreviations) List1.push_back(Tab + l);
    List1.push_back(Tab + "PGPD : Plus Grande Pente Descendante (Ligne verticale)");
    LegendeRapport(e);
    List1.push_back(" ");
    Montrer(e, montrer);
}

// The class comes from Classe_Ordre, which the caller sets; page 4 takes it from the picked line.
void Liste_Cadrans_De_Classe(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    const CurseurDeType curseur(e);  // Typca is this listing's cursor
    const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    std::string& r = e.rapport.TexteRapport;
    const std::string texteClasse = Nom_Classe_Ordre(e, e.cadran.Classe_Ordre);
    List1.clear();
    List1.push_back(" ");
    List1.push_back(std::string(10, ' ') + texteClasse);
    r = Tab + texteClasse;
    // Fami starts at 0, so the first described type with a non-zero family gets a heading. A
    // heading is written at each change between consecutive listed types, so families 3, 3, 5, 3
    // give three headings: 3, 5, and 3 again. Family 0 gets no heading and leaves the last heading
    // in force.
    e.cadran.Fami = 0;
    for (int i = 1; i <= 2800; ++i) {
        e.cadran.Typca = i;
        // Genre_Cadran runs for every number before the filter, so Typca and Genre end at type
        // 2800's values.
        Genre_Cadran(e);
        if (c.Classe(i) != e.cadran.Classe_Ordre || !c.Decrit(i)) continue;
        const int f = c.Famille(i);
        if (f != 0 && f != e.cadran.Fami) {
            List1.push_back("  ");
            List1.push_back("  ");
            List1.push_back("  " + Nom_Famille(e, f));
            e.cadran.Fami = f;
        }
        ListerTypeDuGroupe(e, List1, "  ");
        // The genus reaches the report as its own paragraph after the type's description.
        if (!e.cadran.Genre.empty()) r += CrLf + Tab + e.cadran.Genre + CrLf;
    }
    List1.push_back("  ");
    Montrer(e, montrer);
}

void Liste_Cadrans_De_Famille(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    const CurseurDeType curseur(e);  // Typca is this listing's cursor
    const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    std::string& r = e.rapport.TexteRapport;
    const std::string texteFamille = Nom_Famille(e, e.cadran.Fami);
    const std::string tirets = std::string(84, '-') + std::string(5, ' ');
    const std::string cinq(5, ' ');
    List1.clear();
    List1.push_back(" ");
    List1.push_back(cinq + Tab + texteFamille);
    r = Tab + texteFamille;
    // As in the class listing, Classe_Ordre starts at 0, and each change of class between
    // consecutive listed types writes a heading between two dash lines.
    e.cadran.Classe_Ordre = 0;
    bool trouve = false;
    for (int i = 1; i <= 2800; ++i) {
        // The family is tested before Typca moves, so Typca ends on the family's last type, not on
        // 2800.
        if (c.Famille(i) != e.cadran.Fami) continue;
        e.cadran.Typca = i;
        Genre_Cadran(e);
        if (!c.Decrit(i)) continue;
        const int k = c.Classe(i);
        if (k != 0 && k != e.cadran.Classe_Ordre) {
            List1.push_back(cinq);
            List1.push_back(tirets);
            List1.push_back(cinq + Nom_Classe_Ordre(e, k));
            List1.push_back(tirets);
            List1.push_back(cinq);
            e.cadran.Classe_Ordre = k;
        }
        ListerTypeDuGroupe(e, List1, " ");
        trouve = true;
    }
    // The report is shown before the message, and the closing blank line is appended after it.
    Montrer(e, montrer);
    if (!trouve) e.ui->MsgBox(MessageFamilleSansType, Boutons::OK | Boutons::Information, "");
    List1.push_back(cinq);
}

// One full pass of 1 to 2800 for each class, 13 passes in all. Fami and Classe_Ordre are set for
// every number before the filter, so they end at type 2800's values.
void Liste_Complete_Cadrans(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    const CurseurDeType curseur(e);  // Typca is this listing's cursor
    const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    std::string& r = e.rapport.TexteRapport;
    r.clear();
    for (int k = 1; k <= 13; ++k) {
        bool enTete = false;
        for (int j = 1; j <= 2800; ++j) {
            e.cadran.Fami = c.Famille(j);
            e.cadran.Classe_Ordre = c.Classe(j);
            if (e.cadran.Classe_Ordre != k || !c.Decrit(j)) continue;
            e.cadran.Typca = j;
            Genre_Cadran(e);
            // A class gets its heading only when it has at least one described type.
            if (!enTete) {
                List1.push_back("  ");
                List1.push_back(Nom_Classe_Ordre(e, k) + "  (Classe  et ordre n° " + TexteNombre(k) + ")");
                List1.push_back(std::string(89, '*') + "  ");
                List1.push_back("  ");
                enTete = true;
            }
            const std::string texteFamille = Nom_Famille(e, e.cadran.Fami);
            List1.push_back(" ");
            for (const auto& l : LignesDuType(e)) List1.push_back(l);
            List1.push_back(Tab + texteFamille);
            // The report always writes the genus line, a bare tab when the type has none; the
            // list, built by LignesDuType, leaves that line out.
            r += CrLf + "Type :" + TexteNombre(j) + " ' " + c.NomVulgaire(j);
            r += CrLf + Tab + c.Denomination(j);
            r += CrLf + Tab + e.cadran.Genre;
            r += CrLf + Tab + texteFamille + CrLf;
            List1.push_back("  ");
        }
    }
    Montrer(e, montrer);
}

// Families 1 to 15, each with a full pass of 1 to 2800. derniere makes the heading appear once,
// before the family's first described type, and a family with none gets no heading.
void Liste_Noms_Par_Familles(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    const CurseurDeType curseur(e);  // Typca is this listing's cursor
    const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    std::string& r = e.rapport.TexteRapport;
    r.clear();
    int derniere = 0;
    for (int f = 1; f <= 15; ++f) {
        for (int j = 1; j <= 2800; ++j) {
            e.cadran.Typca = j;
            if (c.Famille(j) != f || !c.Decrit(j)) continue;
            if (f != derniere) {
                const std::string texteFamille = Nom_Famille(e, f);
                r += CrLf;
                List1.push_back(" ");
                List1.push_back(std::string(18, ' ') + texteFamille);
                r += CrLf + CrLf + "  " + texteFamille;
                derniere = f;
            }
            const std::string entree = LigneEntree(j, c.NomVulgaire(j));
            List1.push_back(entree);
            r += CrLf + std::string(18, ' ') + entree;
        }
    }
    Montrer(e, montrer);
}

// One pass in numeric order, with a class heading at each change between consecutive described
// types: classes 2, 2, 5, 2 give headings 2, 5, and 2 again. derniere starts at 0, so the first
// type gets a heading unless its class is 0.
void Liste_Numerique_Cadrans(Etat& e, ListeLignes& List1, const MontrerTexte& montrer) {
    const CurseurDeType curseur(e);  // Typca is this listing's cursor
    const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    std::string& r = e.rapport.TexteRapport;
    r.clear();
    int derniere = 0;
    for (int j = 1; j <= 2800; ++j) {
        e.cadran.Typca = j;
        e.cadran.Classe_Ordre = c.Classe(j);
        if (!c.Decrit(j)) continue;
        const std::string entree = LigneEntree(j, c.NomVulgaire(j));
        if (e.cadran.Classe_Ordre == derniere) {
            List1.push_back(entree);
            r += CrLf + "  " + entree;
        } else {
            const std::string texteClasse = Nom_Classe_Ordre(e, e.cadran.Classe_Ordre);
            // The line before the heading is empty, not a blank as in the other listings.
            List1.push_back("");
            List1.push_back(Tab + texteClasse);
            List1.push_back(entree);
            r += CrLf + CrLf + Tab + texteClasse + CrLf + "  " + entree;
            derniere = e.cadran.Classe_Ordre;
        }
    }
    Montrer(e, montrer);
}
