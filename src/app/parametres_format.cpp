#include "app/parametres.h"

#include <cmath>
#include <limits>
#include <vector>

#include "app/demarrage.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"

// The line of the parameters file, written and read without the shared state.
namespace {

// Kind of each of the 22 items: true for a text.
constexpr bool kEstTexte[22] = {true,  false, false, false, false, false, true,  false,
                                false, false, false, false, false, false, false, false,
                                false, false, false, true,  true,  true};

bool TexteAcceptable(const std::string& t) {
    for (char c : t) {
        auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t') || u == 0x7F) return false;
    }
    return true;
}

}  // namespace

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

bool ParametresFinis(const Parametres22& p) {
    for (double v : {p.Phi, p.Lg, p.Dg, p.Z, p.Unite_Defaut, p.Unite, p.Echelle, p.Va1, p.Va2, p.Va3, p.Va4,
                     p.VaLibre1, p.Va5, p.VaLibre2, p.Va6, static_cast<double>(p.Decalage_Y)}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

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
    l += "\r\n";
    return l;
}

std::optional<Parametres22> LireParametres(std::string_view contenu) {
    LigneLue ligne;
    return LireParametres(contenu, ligne);
}

std::optional<Parametres22> LireParametres(std::string_view contenu, LigneLue& ligne) {
    const std::string texte = TexteDepuisOctets(contenu);
    const std::vector<std::string> lignes = DecouperLignes(SansMarqueUtf8(texte));
    ligne = {};
    if (lignes.empty()) return std::nullopt;
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        if (lignes[i].find_first_not_of(" \t") != std::string::npos) {
            ligne = {i + 1, lignes[i]};
            return std::nullopt;
        }
    }
    ligne.texte = lignes[0];
    const auto elements = DecouperElements(lignes[0]);
    if (!elements || elements->size() != 22) return std::nullopt;

    std::vector<std::string> textes;
    std::vector<double> nombres;
    for (std::size_t i = 0; i < 22; ++i) {
        const Element& el = (*elements)[i];
        if (kEstTexte[i]) {
            if (!TexteAcceptable(el.texte)) return std::nullopt;
            textes.push_back(el.texte);
        } else {
            if (el.entreGuillemets) return std::nullopt;
            auto v = LireNombreStrict(el.texte);
            if (!v) return std::nullopt;
            nombres.push_back(*v);
        }
    }
    // textes: Lieu, Nom_Unite, panel, author, composition; nombres: items 2 to
    // 6 and 8 to 19 in order.
    Parametres22 p;
    p.Lieu = textes[0];
    p.Nom_Unite = textes[1];
    p.Nombre_Colonnes_Panneau = textes[2];
    p.AuteurDessin = textes[3];
    p.Composition_Dessin = textes[4];

    auto typca = VersEntier16(nombres[0]);
    if (!typca) return std::nullopt;
    p.Typca = *typca;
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
    const double dy = nombres[16];
    if (std::fabs(dy) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    p.Decalage_Y = static_cast<float>(dy);
    return p;
}

std::string NomCopieParametres(const std::string& lieu, int typca) {
    return kNomParametres + " " + lieu + TexteNombre(typca) + ".tmp";
}

