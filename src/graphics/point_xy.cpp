#include "graphics/point_xy.h"

#include <cmath>

#include "core/fichiers_texte.h"
#include "core/nombres.h"

namespace {

std::size_t Caracteres(std::string_view t) {
    std::size_t n = 0;
    for (char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string TexteCoordonnee(double v) {
    if (std::isnan(v)) v = 0;
    if (std::isinf(v)) v = v > 0 ? 100000 : -100000;
    return ArrondiTexte(v, 5);
}

int Entier(const std::string& champ) {
    const auto v = VersEntier32(ArrondiPair(LireNombre(champ)));
    return v ? *v : 0;
}

}  // namespace

std::string CommentaireSur(std::string_view commentaire) {
    if (commentaire.empty()) return " ";
    std::string t(commentaire);
    for (char& c : t) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ',') c = ';';
        else if (u < 0x20 || u == 0x7F) c = ' ';
    }
    return t;
}

std::string TextePointXY(const PointXY& p) {
    std::string t = TexteCoordonnee(p.x);
    t += SeparateurChamps;
    t += TexteCoordonnee(p.y);
    t += SeparateurChamps;
    t += TexteNombre(p.Couleur);
    t += SeparateurChamps;
    t += TexteNombre(p.Pointilles);
    t += SeparateurChamps;
    t += TexteNombre(p.Gras);
    t += SeparateurChamps;
    t += CommentaireSur(p.Commentaire);
    return t;
}

std::optional<PointXY> LirePointXY(std::string_view octets) {
    const std::string ligne = TexteDepuisOctets(octets);
    if (Caracteres(ligne) < 4) return std::nullopt;
    std::string champs[5];
    std::size_t debut = 0;
    int n = 0;
    for (; n < 5; ++n) {
        const std::size_t virgule = ligne.find(',', debut);
        if (virgule == std::string::npos) {
            champs[n] = ligne.substr(debut);
            debut = ligne.size();
            ++n;
            break;
        }
        champs[n] = ligne.substr(debut, virgule - debut);
        debut = virgule + 1;
    }
    PointXY p;
    p.x = LireNombre(champs[0]);
    p.y = LireNombre(champs[1]);
    p.Couleur = Entier(champs[2]);
    p.Pointilles = Entier(champs[3]);
    p.Gras = Entier(champs[4]);
    if (n == 5 && debut <= ligne.size()) {
        std::string_view reste(ligne);
        reste.remove_prefix(debut);
        if (!reste.empty() && reste.front() == '\t') reste.remove_prefix(1);
        p.Commentaire = std::string(reste);
    }
    return p;
}
