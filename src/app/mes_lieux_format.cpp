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

std::vector<LieuEnregistre> LireLieux(std::string_view contenu, std::vector<LigneLieuNonLue>* nonLues) {
    std::vector<LieuEnregistre> lieux;
    std::size_t numero = 0;
    for (const std::string& ligne : LignesDepuisOctets(SansMarqueUtf8(contenu))) {
        ++numero;
        if (auto l = LireLigneLieu(ligne)) {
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


namespace {

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// A whole number of digits at the start of `t`, taken off it.
std::optional<double> Entier(std::string_view& t) {
    std::size_t i = 0;
    while (i < t.size() && Chiffre(t[i])) ++i;
    if (i == 0) return std::nullopt;
    const double v = LireNombre(std::string(t.substr(0, i)));
    t.remove_prefix(i);
    return v;
}

void SansBlancs(std::string_view& t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
}

bool Retirer(std::string_view& t, std::string_view debut) {
    if (t.substr(0, debut.size()) != debut) return false;
    t.remove_prefix(debut.size());
    SansBlancs(t);
    return true;
}

// Degrees, minutes and seconds ("-2°21'", "48° 51' 24''"), as a decimal
// number with its typed sign; empty when the text is not of that form or a
// minute or a second is 60 or more.
std::optional<std::string> DegresMinutes(std::string_view t) {
    SansBlancs(t);
    std::string signe;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        signe = t.front();
        t.remove_prefix(1);
    }
    const auto d = Entier(t);
    SansBlancs(t);
    if (!d || !Retirer(t, "°")) return std::nullopt;
    double m = 0, s = 0;
    if (!t.empty()) {
        std::string_view reste = t;
        const auto lu = LireNombreTape(std::string(reste.substr(0, reste.find('\''))));
        if (!lu || reste.find('\'') == std::string_view::npos) return std::nullopt;
        m = *lu;
        t.remove_prefix(reste.find('\'') + 1);
        SansBlancs(t);
    }
    if (!t.empty()) {
        const std::size_t fin = t.find_first_of("\"'");
        if (fin == std::string_view::npos) return std::nullopt;
        const auto lu = LireNombreTape(std::string(t.substr(0, fin)));
        if (!lu) return std::nullopt;
        s = *lu;
        t.remove_prefix(fin);
        if (!Retirer(t, "\"") && !Retirer(t, "''")) return std::nullopt;
    }
    if (!t.empty() || !(m >= 0 && m < 60) || !(s >= 0 && s < 60)) return std::nullopt;
    return signe + TexteNombreSansBlanc(*d + m / 60 + s / 3600);
}

}  // namespace

std::optional<double> CoordonneeDuLieu(std::string_view texte, const NombreAttendu& a) {
    // As a field takes it: the number, a letter, a comma, the degree sign.
    if (RefusSaisie(texte, a).empty()) return ValeurSaisie(texte, a);
    // Degrees and minutes, the letter after them.
    const LettreSaisie l = SeparerLettre(texte);
    const auto decimal = DegresMinutes(l.lettre ? l.nombre : texte);
    if (!decimal) return std::nullopt;
    const std::string lu = *decimal + (l.lettre ? std::string(" ") + l.lettre : std::string());
    if (!RefusSaisie(lu, a).empty()) return std::nullopt;
    return ValeurSaisie(lu, a);
}
