#include "core/fichiers_texte.h"
#include "app/mes_lieux.h"

#include "core/nombres.h"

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

namespace {

constexpr const char* kTroisChamps = " (il en faut trois : le nom, la latitude, la longitude)";

// Why a line that is not blank is no record; empty for a record.
std::string RaisonNonLue(std::string_view ligne) {
    const auto el = DecouperElements(ligne);
    if (!el) return " : guillemet non fermé, ou texte collé à un guillemet";
    if (el->size() < 3) return std::string(" : il manque un champ") + kTroisChamps;
    if (el->size() == 3) return {};
    std::string r = std::string(" : champ en trop") + kTroisChamps;
    for (const Element& e : *el)
        if (!e.entreGuillemets) return r + " ; un nombre à virgule décimale s'écrit entre guillemets (\"48,83\")";
    return r;
}

}  // namespace

std::string RaisonLieuNonLu(const LieuEnregistre& l) {
    const auto raison = [](const std::string& quoi, const std::string& texte, const NombreAttendu& a,
                           const std::string& sens) {
        if (CoordonneeDuLieu(texte, a)) return std::string();
        return " : " + quoi + " " + CiteSaisie(texte) + " n'est pas lue (en degrés de " + TexteBorne(a.min) + " à " +
               TexteBorne(a.max) + sens + ")";
    };
    std::string r = raison("la latitude", l.latitude, AttenduLatitude(),
                           ", positive au nord, par exemple 48.85, 48° 51' N ou 33.87 S");
    if (r.empty())
        r = raison("la longitude", l.longitude, AttenduLongitude(),
                   ", positive à l'ouest, par exemple -2.35, 2° 21' E ou 4.5 O");
    return r;
}

std::vector<LieuEnregistre> LireLieux(std::string_view contenu, std::vector<LigneLieuNonLue>* nonLues) {
    std::vector<LieuEnregistre> lieux;
    std::size_t numero = 0;
    for (const std::string& ligne : LignesDepuisOctets(SansMarqueUtf8(contenu))) {
        ++numero;
        if (auto l = LireLigneLieu(ligne)) {
            // A record whose place does not read is not listed: a click on
            // its name could not take it.
            if (std::string raison = RaisonLieuNonLu(*l); !raison.empty()) {
                if (nonLues) nonLues->push_back({numero, ligne, std::move(raison)});
                continue;
            }
            lieux.push_back(std::move(*l));
        } else if (nonLues && ligne.find_first_not_of(" \t") != std::string::npos) {
            nonLues->push_back({numero, ligne, RaisonNonLue(ligne)});
        }
    }
    return lieux;
}

std::string MessageLignesNonLues(const std::filesystem::path& fichier, const std::vector<LigneLieuNonLue>& nonLues) {
    std::string m = MessageFichierIllisible("des lieux", fichier);
    for (std::size_t i = 0; i < nonLues.size() && i < kLignesNonLuesNommees; ++i)
        m += LigneNonLue(nonLues[i].numero, nonLues[i].texte) + nonLues[i].raison;
    if (nonLues.size() > kLignesNonLuesNommees)
        m += "\r\n … et " + TexteNombreSansBlanc(static_cast<double>(nonLues.size() - kLignesNonLuesNommees)) +
             " autres lignes non lues.";
    return m + "\r\n Les lieux de ces lignes ne sont pas listés.";
}


std::optional<double> CoordonneeDuLieu(std::string_view texte, const NombreAttendu& a) {
    // As a field takes it: the number, a letter, a decimal comma, the degree
    // sign, or degrees and minutes with their seconds or not.
    if (!RefusSaisie(texte, a).empty()) return std::nullopt;
    return ValeurSaisie(texte, a);
}
