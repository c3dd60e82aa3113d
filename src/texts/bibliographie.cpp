/*
 * Builds the gnomonics bibliography text. A heading comes first. Then the references of
 * kReferences follow in order, cut into blocks whose sizes kBlocs gives, with an empty line after
 * each block. A compile-time check ties the two arrays together, so adding or removing a reference
 * needs a matching change to a block size. The same arrays are also exposed as spans, and
 * Texte_Bibliographie puts the built text in the report area.
 */
#include "texts/bibliographie.h"

#include <cstddef>

#include "core/etat.h"
#include "core/textes.h"
#include "texts/lignes_texte.h"

namespace {

// Block sizes in the order of the text; they add up to 57, the count of kReferences. The empty
// lines of the finished text come from these sizes alone, not from the layout of the array below,
// so moving a reference from one block to another means changing two of these numbers.
constexpr int kBlocs[] = {6, 5, 5, 7, 5, 5, 5, 5, 3, 2, 1, 4, 4};

// Sorted by the first author's surname (an institution's name where it is
// the author), case, accents and punctuation ignored; one author's works by
// year, the undated ones last. Each line holds only what its source shows.
// An empty line here closes a block of the text.
constexpr std::string_view kReferences[] = {
    "ARAGO (François). Astronomie populaire, Gide et J. Baudry, Paris, 1854-1857.",
    "ARQUIER (Bernard). Recherches sur les cadrans canoniaux dans l'Aude et les Pyrénées-Orientales "
    "(mémoire de Master 1), Université de Perpignan, 2006.",
    "ATELIER TOURNESOL. Inventaire des cadrans solaires des Hautes-Alpes, 1987-1991.",
    "ATELIER TOURNESOL. Inventaire des cadrans solaires anciens de l'Isère, 1996-1998.",
    "BEDOS DE CELLES (François). La Gnomonique pratique ou l'Art de tracer les cadrans solaires avec la plus "
    "grande précision, 1760.",
    "BIGOURDAN (Guillaume). Gnomonique, ou traité théorique et pratique de la construction des cadrans solaires, "
    "Gauthier-Villars, Paris, 1922.",

    "BLANCHARD (Raphaël). L'Art populaire dans le Briançonnais : les cadrans solaires, 1895 (2e éd. Paris, 1901).",
    "BOCQUERAZ (François). Cadrans solaires et méridiennes de Paris. Itinéraire d'un curieux, Ed. L'Infini.",
    "BOUCHÉ-LECLERCQ (Auguste). L'astrologie grecque, Ernest Leroux, Paris, 1899.",
    "BOUTEREAU (C.). Gnomonique élémentaire, Paris, 1845.",
    "COMMUNAUTÉ DE COMMUNES CAP SIZUN - POINTE DU RAZ. Les cadrans solaires du Cap-Sizun (dossier d'inventaire "
    "topographique), patrimoine.bzh, enquêtes 1978-1984 et 2018-2021.",

    "CORNEC (Jean-Paul) et LABAT-SÉGALEN (Pierre). Cadrans solaires de Bretagne, Ed. Skol Vreizh, 2010.",
    "COUDERC (Paul). Le calendrier, Presses universitaires de France, Paris, 1946.",
    "DANJON (André). Astronomie générale, J. et R. Sennac, Paris, 1952-1953.",
    "DELAMBRE (Jean-Baptiste Joseph). Histoire de l'astronomie ancienne, Veuve Courcier, Paris, 1817.",
    "DELEZENNE (Charles). Gnomonique élémentaire, Lille, 1806.",

    "D'HOLLANDER (Raymond). L'astrolabe : histoire, théorie et pratique, Institut océanographique, Paris, 1999.",
    "DUFFETT-SMITH (Peter). Practical Astronomy with your Calculator, Cambridge University Press, Cambridge, 1979.",
    "ESCUDER (Olivier). Paroles de Soleil. Devises des cadrans solaires de France, tome I, Ed. Le Manuscrit, "
    "Paris, 2005.",
    "ESPONDE (François-Xavier). Cadrans solaires en Pays basque et Béarn, Baskulture (article en ligne).",
    "FLAMMARION (Camille). Astronomie populaire, C. Marpon et E. Flammarion, Paris, 1880.",
    "GAGNAIRE (Paul). Cadrans solaires en Savoie, Ed. Société savoisienne d'Histoire et d'Archéologie "
    "(Mémoires et Documents, t. CI), 1999.",
    "GAGNAIRE (Paul). L'équerre et l'oiseau. L'art et la manière de Zarbula, Cadran Info n° 1, 2000.",

    "GARINO (Claude). Les cadrans solaires : leur calcul et leur construction, Bulletin de l'Union des Physiciens "
    "n° 710, 1989.",
    "GATTY (Mrs Alfred). The Book of Sun-Dials, Bell and Daldy, Londres, 1872.",
    "GIBBS (Sharon L.). Greek and Roman Sundials, Yale University Press, New Haven, 1976.",
    "GOTTELAND (Andrée) et CAMUS (Georges). Cadrans solaires de Paris, CNRS Éditions, Paris, 1993.",
    "GOTTELAND (Andrée). Les cadrans solaires et méridiennes disparus de Paris, 2002.",

    "GOTTELAND (Andrée). Les méridiennes du monde et leur histoire, 2 tomes, Ed. Le Manuscrit, Paris, 2008.",
    "GRIFFE (Michel). Le latin des cadrans solaires (article).",
    "HOMET (Jean-Marie) et ROZET (Franck). Cadrans solaires des Alpes-de-Haute-Provence "
    "(ISBN 978-2-7449-0309-0).",
    "LALANDE (Jérôme de). Astronomie, Desaint et Saillant, Paris, 1764.",
    "MEEUS (Jean). Astronomical Algorithms, Willmann-Bell, Richmond, 1991.",

    ReferenceAlgorithmesAstronomiques,
    "MICHEL (Henri). Traité de l'astrolabe, Gauthier-Villars, Paris, 1947.",
    "MOLLET (Joseph). Gnomonique analytique, 4e éd., Ed. Bachelier, Paris, 1837.",
    "MONTENBRUCK (Oliver) et PFLEGER (Thomas). Astronomy on the Personal Computer, Springer-Verlag, Berlin, 1991.",
    "MUSÉE DAUPHINOIS. Les cadrans solaires en Isère (Le journal des expositions n° 23), Ed. Musée dauphinois, "
    "Grenoble.",

    "POLGE (Michel). Cadrans solaires en Loir-et-Cher, Ed. Société des Sciences et Lettres de Loir-et-Cher, 1995.",
    "POLONCEAU (Nicolas-Jean). Petit traité de gnomonique ou l'art de tracer les cadrans solaires, 1788 "
    "(éd. revue 1789).",
    "PUTELAT (Gaëlle) et PUTELAT (Pierre). Cadrans solaires du Queyras.",
    "RICOU (Pierre) et HOMET (Jean-Marie). Cadrans du soleil.",
    "RIVARD (Dominique-François). La gnomonique ou l'art de faire des cadrans, 3e éd., Ed. Jean Desaint et "
    "Charles Saillant, Paris, 1757.",

    "RIVIÈRES (Marc Charles Edmond, baron de). Inscriptions et devises horaires, Bulletin Monumental, 1877.",
    "ROHR (René R. J.). Les cadrans solaires, Gauthier-Villars, Paris, 1965.",
    "ROHR (René R. J.). Sundials: History, Theory, and Practice, University of Toronto Press, Toronto, 1970.",

    "ROHR (René R. J.). Les cadrans solaires anciens d'Alsace.",
    "ROZET (Franck) et HOMET (Jean-Marie). Cadrans solaires du Luberon (ISBN 978-2-7449-0395-3).",

    "SAVOIE (Denis). La gnomonique, Les Belles Lettres, Paris, 2001.",

    "SAVOIE (Denis). Les cadrans solaires, Belin, Paris, 2003.",
    "SAVOIE (Denis). Une histoire des cadrans solaires en Occident, Ed. Les Belles Lettres, Paris.",
    "SEIDELMANN (P. Kenneth), éd. Explanatory Supplement to the Astronomical Almanac, University Science Books, "
    "Mill Valley, 1992.",
    "SMART (W. M.). Text-Book on Spherical Astronomy, Cambridge University Press, Cambridge, 1931.",

    "SOCIÉTÉ ASTRONOMIQUE DE FRANCE, COMMISSION DES CADRANS SOLAIRES. Cadrans solaires français catalogués.",
    "TARDY (Jean-Noël). Les cadrans solaires : les comprendre et les construire, 1995.",
    "VALLIER (Gustave). Anthologie gnomonique du département de l'Isère, Revue de Marseille et de Provence, 1876.",
    "WAUGH (Albert E.). Sundials: Their Theory and Construction, Dover Publications, New York, 1973.",
};

// Adds the block sizes one by one as size_t; being constexpr lets the static_assert below run it
// at compile time, e.g. the first three blocks give 6 + 5 + 5 = 16.
constexpr std::size_t Somme(std::span<const int> blocs) {
    std::size_t n = 0;
    for (int t : blocs) n += static_cast<std::size_t>(t);
    return n;
}
// Without this check, a total above 57 would make the loop in TexteBibliographie read past the end
// of kReferences, and a total below 57 would silently leave the last references out of the text.
static_assert(Somme(kBlocs) == std::size(kReferences), "one reference for each line of the blocks");

}  // namespace

// Both spans view the static arrays, so they stay valid for the whole run and give the caller
// read-only access to the same data the text is built from.
std::span<const int> BlocsBibliographie() { return kBlocs; }
std::span<const std::string_view> ReferencesBibliographie() { return kReferences; }

// The text opens with two spaces before the heading; the heading is three LigneAuBord lines
// followed by one LigneVide.
std::string TexteBibliographie() {
    std::string r = "  ";
    LigneAuBord(r, "  BIBLIOGRAPHIE  GNOMONIQUE");
    LigneAuBord(r, "Ouvrages classés selon l'ordre alphabétique du nom de l'auteur.");
    LigneAuBord(r, "***********************.");
    LigneVide(r);
    // i runs on across blocks rather than restarting: block 1 takes references 0 to 5, block 2
    // takes 6 to 10, and block 13 takes 53 to 56, so i ends at 57.
    std::size_t i = 0;
    for (int taille : kBlocs) {
        // Each reference of a block goes through LigneAuBord, with k counting within the block
        // while i counts over the whole array.
        for (int k = 0; k < taille; ++k, ++i) LigneAuBord(r, kReferences[i]);
        // Called after every block, the last one included, so the text ends with this empty line.
        LigneVide(r);
    }
    return r;
}

// The report text is replaced whole rather than appended to.
void Texte_Bibliographie(Etat& e) { e.rapport.TexteRapport = TexteBibliographie(); }
