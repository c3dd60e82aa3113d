#include "dial/nombres_champs.h"

#include <array>
#include <limits>
#include <utility>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/saisie_unites.h"
#include "platform/dialogues.h"

namespace {

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view SansBlancs(std::string_view t) {
    while (!t.empty() && Blanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && Blanc(t.back())) t.remove_suffix(1);
    return t;
}

// Takes `fin` off the end of `t` when `t` ends with it.
bool Retirer(std::string_view& t, std::string_view fin) {
    if (t.size() < fin.size() || t.substr(t.size() - fin.size()) != fin) return false;
    t.remove_suffix(fin.size());
    t = SansBlancs(t);
    return true;
}

}  // namespace

std::string PartieNombre(std::string_view texte) {
    std::string_view t = SansBlancs(texte);
    static constexpr std::array<std::string_view, 6> reperes = {"(E)", "N", "S", "O", "E", "W"};
    static constexpr std::array<std::string_view, 10> unites = {"h. UT", "h.UT", "mm.", "mm", "mn",
                                                                 "s.",    "h.",   "°",   "h",  "s"};
    // A question mark after a proposal ("30 mm ? "), a marker after a unit ("48.85° N"), or a unit alone ("30 mm", "12 s."):
    // the marker first, then the unit.
    Retirer(t, "?");
    for (std::string_view r : reperes)
        if (Retirer(t, r)) break;
    for (std::string_view u : unites)
        if (Retirer(t, u)) break;
    return std::string(t);
}

std::optional<double> NombreDuChamp(std::string_view texte) { return LireNombreTape(PartieNombre(texte)); }

std::string RefusChamp(std::string_view texte, const NombreAttendu& a) {
    return RefusSaisieTape(SansBlancs(texte), PartieNombre(texte), a);
}

std::optional<double> NombreChampSaisi(Etat& e, std::string_view texte, const NombreAttendu& a) {
    const std::string refus = RefusChamp(texte, a);
    if (refus.empty()) return NombreDuChamp(texte);
    e.ui->MsgBox(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    return std::nullopt;
}

double NombreEcrit(std::string_view texte) {
    if (const auto v = NombreDuChamp(texte)) return *v;
    return LireNombre(std::string(texte));
}

NombreAttendu AttenduPositif(std::string quoi, std::string exemple) {
    NombreAttendu a{std::move(quoi), std::move(exemple)};
    a.min = 0;
    return a;
}

NombreAttendu AttenduNombre(std::string quoi, std::string exemple) {
    return NombreAttendu{std::move(quoi), std::move(exemple)};
}
