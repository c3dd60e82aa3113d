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

std::string PartieNombre(std::string_view texte, const NombreAttendu& a) {
    std::string_view t = SansBlancs(texte);
    static constexpr std::array<std::string_view, 10> unites = {"h. UT", "h.UT", "mm.", "mm", "mn",
                                                                 "s.",    "h.",   "°",   "h",  "s"};
    // A question mark after a proposal ("30 mm ? "), a letter after a unit
    // ("48.85° N"), or a unit alone ("30 mm", "12 s."): the letter first, then
    // the unit; the letter stays after the number as typed (a W a W), where
    // the reader takes it and its refusal names it.
    Retirer(t, "?");
    char lettre = 0;
    if (a.lettres != Lettres::Aucune) {
        const LettreSaisie l = SeparerLettre(t);
        lettre = l.tapee;
        if (lettre) t = SansBlancs(l.nombre);
    }
    // A field that says what it is takes only the units it declares, which
    // the reader sets aside; a text read with no field (one the program
    // wrote) may end with any of them.
    if (a.quoi.empty())
        for (std::string_view u : unites)
            if (Retirer(t, u)) break;
    std::string r(t);
    if (lettre) r += std::string(" ") + lettre;
    return r;
}

std::optional<double> NombreDuChamp(std::string_view texte, const NombreAttendu& a) {
    return ValeurSaisie(PartieNombre(texte, a), a);
}

std::string RefusChamp(std::string_view texte, const NombreAttendu& a) {
    return RefusSaisieTape(SansBlancs(texte), PartieNombre(texte, a), a);
}

std::optional<double> NombreChampSaisi(Etat& e, std::string_view texte, const NombreAttendu& a) {
    const std::string refus = RefusChamp(texte, a);
    if (refus.empty()) return NombreDuChamp(texte, a);
    e.ui->MsgBox(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    return std::nullopt;
}

double NombreEcrit(std::string_view texte, const NombreAttendu& a) {
    if (const auto v = NombreDuChamp(texte, a)) return *v;
    return LireNombre(std::string(texte));
}

std::vector<std::string> UnitesDite(const std::string& quoi) {
    // The unit the refusal names is the one the field takes.
    if (quoi.find(" en mm") != std::string::npos) return {"mm.", "mm"};
    if (quoi.find(" en degrés") != std::string::npos) return {"°"};
    if (quoi.find(" en %") != std::string::npos) return {"%"};
    return {};
}

NombreAttendu AttenduPositif(std::string quoi, std::string exemple) {
    NombreAttendu a = AttenduNombre(std::move(quoi), std::move(exemple));
    a.min = 0;
    return a;
}

NombreAttendu AttenduNombre(std::string quoi, std::string exemple) {
    NombreAttendu a{std::move(quoi), std::move(exemple)};
    a.unites = UnitesDite(a.quoi);
    return a;
}
