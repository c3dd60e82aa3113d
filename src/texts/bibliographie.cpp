#include "texts/bibliographie.h"

#include <cstddef>

#include "core/etat.h"
#include "core/textes.h"
#include "texts/lignes_texte.h"

namespace {

constexpr int kBlocs[] = {6, 5, 5, 7, 5, 5, 5, 5, 3, 2, 1, 4, 4};

// Sorted by the first author's surname, case, accents and punctuation ignored;
// one author's works by year.
constexpr std::string_view kReferences[] = {
    "ARAGO (François). Astronomie populaire, Gide et J. Baudry, Paris, 1854-1857.",
    "BIGOURDAN (Guillaume). Gnomonique, ou traité théorique et pratique de la construction des cadrans solaires, "
    "Gauthier-Villars, Paris, 1922.",
    "BOUCHÉ-LECLERCQ (Auguste). L'astrologie grecque, Ernest Leroux, Paris, 1899.",
    "COUDERC (Paul). Le calendrier, Presses universitaires de France, Paris, 1946.",
    "DANJON (André). Astronomie générale, J. et R. Sennac, Paris, 1952-1953.",
    "DELAMBRE (Jean-Baptiste Joseph). Histoire de l'astronomie ancienne, Veuve Courcier, Paris, 1817.",
    "D'HOLLANDER (Raymond). L'astrolabe : histoire, théorie et pratique, Institut océanographique, Paris, 1999.",
    "DUFFETT-SMITH (Peter). Practical Astronomy with your Calculator, Cambridge University Press, Cambridge, 1979.",
    "FLAMMARION (Camille). Astronomie populaire, C. Marpon et E. Flammarion, Paris, 1880.",
    "GATTY (Mrs Alfred). The Book of Sun-Dials, Bell and Daldy, Londres, 1872.",
    "GIBBS (Sharon L.). Greek and Roman Sundials, Yale University Press, New Haven, 1976.",
    "GOTTELAND (Andrée) et CAMUS (Georges). Cadrans solaires de Paris, CNRS Éditions, Paris, 1993.",
    "LALANDE (Jérôme de). Astronomie, Desaint et Saillant, Paris, 1764.",
    "MEEUS (Jean). Astronomical Algorithms, Willmann-Bell, Richmond, 1991.",
    ReferenceAlgorithmesAstronomiques,
    "MICHEL (Henri). Traité de l'astrolabe, Gauthier-Villars, Paris, 1947.",
    "MONTENBRUCK (Oliver) et PFLEGER (Thomas). Astronomy on the Personal Computer, Springer-Verlag, Berlin, 1991.",
    "ROHR (René R.-J.). Les cadrans solaires, Gauthier-Villars, Paris, 1965.",
    "ROHR (René R. J.). Sundials: History, Theory, and Practice, University of Toronto Press, Toronto, 1970.",
    "SAVOIE (Denis). La gnomonique, Les Belles Lettres, Paris, 2001.",
    "SAVOIE (Denis). Les cadrans solaires, Belin, Paris, 2003.",
    "SEIDELMANN (P. Kenneth), éd. Explanatory Supplement to the Astronomical Almanac, University Science Books, "
    "Mill Valley, 1992.",
    "SMART (W. M.). Text-Book on Spherical Astronomy, Cambridge University Press, Cambridge, 1931.",
    "WAUGH (Albert E.). Sundials: Their Theory and Construction, Dover Publications, New York, 1973.",
};

}  // namespace

std::span<const int> BlocsBibliographie() { return kBlocs; }
std::span<const std::string_view> ReferencesBibliographie() { return kReferences; }

std::string TexteBibliographie() {
    std::string r = "  ";
    LigneAuBord(r, "  BIBLIOGRAPHIE  GNOMONIQUE");
    LigneAuBord(r, "Ouvrages classés selon l'ordre alphabétique du nom de l'auteur.");
    LigneAuBord(r, "***********************.");
    LigneVide(r);
    std::size_t i = 0;
    for (int taille : kBlocs) {
        for (int k = 0; k < taille; ++k, ++i)
            LigneAuBord(r, i < std::size(kReferences) ? kReferences[i] : ReferenceNonReprise);
        LigneVide(r);
    }
    return r;
}

void Texte_Bibliographie(Etat& e) { e.rapport.TexteRapport = TexteBibliographie(); }
