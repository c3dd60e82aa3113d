/*
 * Turns the 22 items of Parametres22 into the single line of the parameters file, and turns such a
 * file back into the items. Writing puts the five text items in quotes and writes every number
 * bare with TexteNombreExact. Reading splits the content into lines, and then splits the first
 * line into items. It then checks each item's kind against kEstTexte from left to right, so the
 * fault reported through LigneLue is always the first one found. Beyond the kinds, reading checks
 * only two values: the type must be a whole 16-bit number, and the vertical origin must fit a
 * float.
 */
#include "app/parametres.h"

#include <cmath>
#include <limits>
#include <vector>

#include "app/demarrage.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"

// The line of the parameters file, written and read without the shared state.
namespace {

// Kind of each of the 22 items: true for a text.
constexpr bool kEstTexte[22] = {true,  false, false, false, false, false, true,  false,
                                false, false, false, false, false, false, false, false,
                                false, false, false, true,  true,  true};

}  // namespace

// Only the location, type, position, plane angles, unit name, units, scale and vertical origin get
// a value here. The Va dimensions, the free values and the last three texts keep the zero or empty
// text of Parametres22's member initialisers.
Parametres22 ParametresParDefaut() {
    Parametres22 p;
    p.Lieu = kLieuParDefaut;
    p.Typca = 700;
    p.Phi = kPhiParDefaut;
    p.Lg = kLgParDefaut;
    p.Dg = -28;
    p.Z = 90;
    p.Nom_Unite = "Longueur du style droit.";
    p.Unite_Defaut = 30;
    p.Unite = 30;
    p.Echelle = 60;
    p.Decalage_Y = 30;
    return p;
}

// Checks the 16 floating items, with Decalage_Y widened to double. Typca is an int, so it cannot
// be other than finite and is left out.
bool ParametresFinis(const Parametres22& p) {
    for (double v : {p.Phi, p.Lg, p.Dg, p.Z, p.Unite_Defaut, p.Unite, p.Echelle, p.Va1, p.Va2, p.Va3, p.Va4,
                     p.VaLibre1, p.Va5, p.VaLibre2, p.Va6, static_cast<double>(p.Decalage_Y)}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// Writes the items in kEstTexte's order. The texts at positions 0, 6, 19, 20 and 21 go through
// TexteEntreGuillemets, and every other item is written bare, because LireParametres refuses a
// number item in quotes. The type is widened to double for TexteNombreExact.
std::string LigneParametres(const Parametres22& p) {
    auto n = [](double v) { return TexteNombreExact(v); };
    std::string l;
    l += TexteEntreGuillemets(p.Lieu);
    l += "," + TexteNombreExact(static_cast<double>(p.Typca));
    l += "," + n(p.Phi) + "," + n(p.Lg) + "," + n(p.Dg) + "," + n(p.Z);
    l += "," + TexteEntreGuillemets(p.Nom_Unite);
    l += "," + n(p.Unite_Defaut) + "," + n(p.Unite) + "," + n(p.Echelle);
    l += "," + n(p.Va1) + "," + n(p.Va2) + "," + n(p.Va3) + "," + n(p.Va4);
    l += "," + n(p.VaLibre1) + "," + n(p.Va5) + "," + n(p.VaLibre2) + "," + n(p.Va6);
    l += "," + TexteNombreExact(p.Decalage_Y);
    l += "," + TexteEntreGuillemets(p.Nombre_Colonnes_Panneau);
    l += "," + TexteEntreGuillemets(p.AuteurDessin);
    l += "," + TexteEntreGuillemets(p.Composition_Dessin);
    // The line ends with CR LF, and a read accepts nothing but blank lines after the first.
    l += "\r\n";
    return l;
}

// Gives the same result as the two-argument form; the line number, text and reason that it fills
// are dropped.
std::optional<Parametres22> LireParametres(std::string_view contenu) {
    LigneLue ligne;
    return LireParametres(contenu, ligne);
}

namespace {

constexpr const char* kNomsElements[22] = {
    "le lieu",
    "le type de cadran",
    "la latitude",
    "la longitude",
    "la déclinaison gnomonique",
    "l'inclinaison gnomonique",
    "le nom de l'unité",
    "l'unité par défaut",
    "l'unité",
    "l'échelle",
    "la dimension Va1",
    "la dimension Va2",
    "la dimension Va3",
    "la dimension Va4",
    "la valeur libre 1",
    "la dimension Va5",
    "la valeur libre 2",
    "la dimension Va6",
    "l'origine verticale",
    "le nombre de colonnes du panneau",
    "l'auteur du dessin",
    "la composition du dessin",
};

// Bytes below 0x20 and DEL (0x7F) count as control characters, except the tab (9). CR (13) and LF
// (10) count, while bytes of 0x80 and above do not.
bool CaractereDeControle(unsigned char u) { return (u < 0x20 && u != '\t') || u == 0x7F; }

// The first control character of a text (the tab aside), as its code.
std::optional<int> PremierCaractereDeControle(std::string_view t) {
    for (char c : t)
        if (CaractereDeControle(static_cast<unsigned char>(c))) return static_cast<unsigned char>(c);
    return std::nullopt;
}

// Why a number item's text does not read.
std::string RaisonNombre(std::string_view t) {
    // The control-character test comes first. A 1 followed by byte 1 is therefore reported as
    // holding control code 1, not as "n'est pas un nombre".
    if (const auto code = PremierCaractereDeControle(t))
        return "contient un caractère de contrôle (code " + TexteNombreSansBlanc(*code) + ") : un nombre est attendu";
    const auto tape = LireNombreTape(t);
    // A text that LireNombreTape reads, but to an infinite value, is called too large; anything
    // else is simply not a number.
    if (tape && !std::isfinite(*tape)) return "est un nombre trop grand";
    return "n'est pas un nombre";
}

}  // namespace

// Gives an empty name for any i of 22 or more.
std::string NomElementParametres(std::size_t i) { return i < 22 ? kNomsElements[i] : ""; }

// The bytes "a", 0, "b" become "a[code 0]b"; tabs and bytes from 0x80 up are kept unchanged.
std::string ControlesVisibles(std::string_view texte) {
    std::string v;
    for (char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        if (CaractereDeControle(u))
            v += "[code " + TexteNombreSansBlanc(u) + "]";
        else
            v += c;
    }
    return v;
}

// Items are numbered from 1 in the message, so i = 2 gives " Élément 3 (la latitude) : " followed
// by the value that CiteSaisie quotes.
std::string RefusElementParametres(std::size_t i, std::string_view valeur, const std::string& raison) {
    return " Élément " + TexteNombreSansBlanc(static_cast<double>(i + 1)) + " (" + NomElementParametres(i) +
           ") : " + CiteSaisie(ControlesVisibles(valeur)) + " " + raison + ".";
}

std::optional<Parametres22> LireParametres(std::string_view contenu, LigneLue& ligne) {
    const std::string texte = TexteDepuisOctets(contenu);
    const std::vector<std::string> lignes = DecouperLignes(SansMarqueUtf8(texte));
    // Resetting first leaves numero at 1 and both texts empty unless a later step sets them.
    ligne = {};
    if (lignes.empty()) {
        ligne.raison = " Le fichier est vide : une ligne de 22 éléments est attendue.";
        return std::nullopt;
    }
    // Only the lines after the first are scanned. A line holding anything but blanks and tabs is
    // reported with i + 1, because i counts from 0: stray text on the third line gives numero 3.
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        if (lignes[i].find_first_not_of(" \t") != std::string::npos) {
            ligne = {i + 1, lignes[i], " Le fichier tient une seule ligne : celle-ci est de trop."};
            return std::nullopt;
        }
    }
    // From here on, every refusal points at the first line.
    ligne.texte = lignes[0];
    // refus fills raison and returns nullopt, which converts to the function's empty optional.
    auto refus = [&](std::size_t i, std::string_view valeur, const std::string& raison) {
        ligne.raison = RefusElementParametres(i, valeur, raison);
        return std::nullopt;
    };
    FauteDecoupage faute;
    const auto elements = DecouperElements(lignes[0], &faute);
    if (!elements) {
        // A faute.element of 22 or more means an item past the 22nd was started. Otherwise the
        // quote fault is cited from that item's start, faute.debut, to the end of the line.
        if (faute.element >= 22) {
            ligne.raison = " La ligne compte plus de 22 éléments.";
            return std::nullopt;
        }
        return refus(faute.element, std::string_view(lignes[0]).substr(faute.debut),
                     "a un guillemet mal placé ou non refermé");
    }
    // For example, 21 items give " La ligne compte 21 éléments au lieu de 22.", and a lone item
    // takes the singular.
    if (elements->size() != 22) {
        const std::size_t n = elements->size();
        ligne.raison = " La ligne compte " + TexteNombreSansBlanc(static_cast<double>(n)) +
                       (n == 1 ? " élément" : " éléments") + " au lieu de 22.";
        return std::nullopt;
    }

    std::vector<std::string> textes;
    std::vector<double> nombres;
    for (std::size_t i = 0; i < 22; ++i) {
        const Element& el = (*elements)[i];
        // Text items may hold tabs but no other control character.
        if (kEstTexte[i]) {
            if (const auto code = PremierCaractereDeControle(el.texte))
                return refus(i, el.texte,
                             "contient un caractère de contrôle (code " + TexteNombreSansBlanc(*code) +
                                 "), refusé dans un texte du fichier");
            textes.push_back(el.texte);
        } else {
            // A quoted number is shown with its quotes put back, since el.texte holds it without
            // them.
            if (el.entreGuillemets)
                return refus(i, "\"" + el.texte + "\"", "est entre guillemets : un nombre est attendu");
            auto v = LireNombreStrict(el.texte);
            if (!v) return refus(i, el.texte, RaisonNombre(el.texte));
            nombres.push_back(*v);
        }
    }
    // textes: Lieu, Nom_Unite, panel, author, composition; nombres: items 2 to
    // 6 and 8 to 19 in order.
    Parametres22 p;
    // The loop pushes texts by rising index, so textes holds items 0, 6, 19, 20 and 21 in that
    // order.
    p.Lieu = textes[0];
    p.Nom_Unite = textes[1];
    p.Nombre_Colonnes_Panneau = textes[2];
    p.AuteurDessin = textes[3];
    p.Composition_Dessin = textes[4];

    // A type is a whole number: 700.5 is no type, not 700.
    if (nombres[0] != std::floor(nombres[0]))
        return refus(1, (*elements)[1].texte,
                     "n'est pas un nombre entier : un type de cadran est attendu, par exemple 700");
    // An empty result from VersEntier16 is refused with the catalogue message; no list of types is
    // consulted here.
    auto typca = VersEntier16(nombres[0]);
    if (!typca) return refus(1, (*elements)[1].texte, "n'est pas un type de cadran du catalogue");
    p.Typca = *typca;
    // The latitude, longitude and plane angles are taken as read, with no range check in this
    // function.
    p.Phi = nombres[1];
    p.Lg = nombres[2];
    p.Dg = nombres[3];
    p.Z = nombres[4];
    p.Unite_Defaut = nombres[5];
    p.Unite = nombres[6];
    p.Echelle = nombres[7];
    p.Va1 = nombres[8];
    p.Va2 = nombres[9];
    p.Va3 = nombres[10];
    p.Va4 = nombres[11];
    p.VaLibre1 = nombres[12];
    p.Va5 = nombres[13];
    p.VaLibre2 = nombres[14];
    p.Va6 = nombres[15];
    // nombres[16] is item 18. A value beyond the largest finite float, such as 1e39, is refused,
    // so the cast below always gets a value that a float can hold.
    const double dy = nombres[16];
    constexpr double simple = std::numeric_limits<float>::max();
    if (std::fabs(dy) > simple)
        return refus(18, (*elements)[18].texte,
                     "est un nombre trop grand : l'origine verticale va de -" + TexteBorne(simple) + " à " +
                         TexteBorne(simple));
    p.Decalage_Y = static_cast<float>(dy);
    return p;
}

// No blank is added between lieu and the type number, so any separator comes from TexteNombre's
// text alone.
std::string NomCopieParametres(const std::string& lieu, int typca) {
    return kNomParametres + " " + lieu + TexteNombre(typca) + ".tmp";
}

