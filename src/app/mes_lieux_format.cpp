#include "core/fichiers_texte.h"
#include "app/mes_lieux.h"

// The records of the place file, written and read without the shared state.
std::string LigneLieu(const LieuEnregistre& l) {
    return TexteEntreGuillemets(l.nom) + "," + TexteEntreGuillemets(l.latitude) + "," +
           TexteEntreGuillemets(l.longitude) + "\r\n";
}

std::optional<LieuEnregistre> LireLigneLieu(std::string_view ligne) {
    auto el = DecouperElements(ligne);
    if (!el || el->size() != 3) return std::nullopt;
    return LieuEnregistre{(*el)[0].texte, (*el)[1].texte, (*el)[2].texte};
}

std::vector<LieuEnregistre> LireLieux(std::string_view contenu) {
    std::vector<LieuEnregistre> lieux;
    for (const std::string& ligne : LignesDepuisOctets(contenu)) {
        if (auto l = LireLigneLieu(ligne)) lieux.push_back(std::move(*l));
    }
    return lieux;
}

