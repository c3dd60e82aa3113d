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

std::vector<LieuEnregistre> LireLieux(std::string_view contenu) {
    std::vector<LieuEnregistre> lieux;
    for (const std::string& ligne : LignesDepuisOctets(contenu)) {
        if (auto l = LireLigneLieu(ligne)) lieux.push_back(std::move(*l));
    }
    return lieux;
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
