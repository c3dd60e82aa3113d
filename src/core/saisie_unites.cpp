#include "core/saisie_unites.h"

#include "core/erreurs.h"
#include "platform/dialogues.h"

namespace {

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
char Minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string SansUnite(std::string_view texte, std::string_view unite) {
    std::size_t n = texte.size();
    while (n > 0 && Blanc(texte[n - 1])) --n;
    std::size_t u = unite.size();
    while (u > 0 && Blanc(unite[u - 1])) --u;
    std::size_t debut = 0;
    while (debut < u && Blanc(unite[debut])) ++debut;
    const std::string_view mot = unite.substr(debut, u - debut);
    if (mot.empty() || n < mot.size()) return std::string(texte);
    for (std::size_t i = 0; i < mot.size(); ++i) {
        if (Minuscule(texte[n - mot.size() + i]) != Minuscule(mot[i])) return std::string(texte);
    }
    return std::string(texte.substr(0, n - mot.size()));
}

std::string RefusSaisieUnite(std::string_view texte, std::string_view unite, const NombreAttendu& a) {
    const std::string nombre = SansUnite(texte, unite);
    std::string refus = RefusSaisie(nombre, a);
    if (refus.empty() || nombre == texte) return refus;
    // The refusal names the text as it was typed, unit included.
    const std::string cite = "« " + nombre + " »";
    if (refus.compare(0, cite.size(), cite) == 0) refus = "« " + std::string(texte) + " »" + refus.substr(cite.size());
    return refus;
}

std::optional<double> DemanderNombreUnite(Dialogues& ui, const std::string& prompt, const std::string& titre,
                                          const std::string& defaut, const NombreAttendu& a,
                                          std::string_view unite) {
    std::string proposee = defaut;
    for (;;) {
        const std::string r = ui.InputBox(prompt, titre, proposee);
        if (r.empty()) return std::nullopt;
        const std::string refus = RefusSaisieUnite(r, unite, a);
        if (refus.empty()) return LireNombreTape(SansUnite(r, unite));
        ui.MsgBox(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
        proposee = r;
    }
}

double NombreSaisiUniteOuAbandon(std::string_view texte, std::string_view unite, const NombreAttendu& a) {
    const std::string refus = RefusSaisieUnite(texte, unite, a);
    if (!refus.empty()) throw ActionAbandonnee(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    return *LireNombreTape(SansUnite(texte, unite));
}
