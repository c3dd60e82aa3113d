/*
 * Reads a number typed with a unit after it, and with a compass letter when the field takes one.
 * The unit is taken off, what is left is checked against the NombreAttendu, and any refusal quotes
 * the text as it was typed. UniteDe picks which of several units the text ends with,
 * SansUniteLettre takes it off and ValeurSaisie gives the value. DemanderNombreUnite asks again
 * until the answer is accepted or left empty, while NombreSaisiUniteOuAbandon throws
 * ActionAbandonnee on the first refusal.
 */
#include "core/saisie_unites.h"

#include "core/erreurs.h"
#include "platform/dialogues.h"

std::string SansUniteLettre(std::string_view texte, std::string_view unite, const NombreAttendu& a) {
    // The letter is split off only for a field that takes one; otherwise, or when no letter is
    // found, the unit comes off the whole text.
    if (a.lettres != Lettres::Aucune) {
        const LettreSaisie l = SeparerLettre(texte);
        if (l.lettre) return SansUnite(l.nombre, unite) + " " + l.tapee;
    }
    return SansUnite(texte, unite);
}

std::string RefusSaisieTape(std::string_view tape, std::string_view nombre, const NombreAttendu& a) {
    std::string refus = RefusSaisie(nombre, a);
    // The refusal is taken to start with the quoted number; that quote is swapped for the quoted
    // typed text, so the user reads what they typed, unit included.
    if (refus.empty() || nombre == tape) return refus;
    return CiteSaisie(tape) + refus.substr(CiteSaisie(nombre).size());
}

std::string RefusSaisieUnite(std::string_view texte, std::string_view unite, const NombreAttendu& a) {
    return RefusSaisieTape(texte, SansUniteLettre(texte, unite, a), a);
}

namespace {

// The first of `unites` the text ends with (before a letter the field takes);
// none when it ends with none.
std::string_view UniteDe(std::string_view texte, std::initializer_list<std::string_view> unites,
                         const NombreAttendu& a) {
    std::string_view avant = texte;
    if (a.lettres != Lettres::Aucune) {
        const LettreSaisie l = SeparerLettre(texte);
        if (l.lettre) avant = l.nombre;
    }
    // A unit counts as found when taking it off changes the text; an empty view is returned when
    // none does.
    for (std::string_view u : unites)
        if (SansUnite(avant, u) != avant) return u;
    return {};
}

}  // namespace

std::optional<double> DemanderNombreUnite(Dialogues& ui, const std::string& prompt, const std::string& titre,
                                          const std::string& defaut, const NombreAttendu& a,
                                          std::string_view unite) {
    return DemanderNombreUnite(ui, prompt, titre, defaut, a, {unite});
}

std::optional<double> DemanderNombreUnite(Dialogues& ui, const std::string& prompt, const std::string& titre,
                                          const std::string& defaut, const NombreAttendu& a,
                                          std::initializer_list<std::string_view> unites) {
    // What the box takes: its number with the units its answers may end with.
    NombreAttendu declare = a;
    for (std::string_view u : unites) declare.unites.emplace_back(u);
    std::string proposee = defaut;
    for (;;) {
        ui.Attente(&declare);
        const std::string r = ui.InputBox(prompt, titre, proposee);
        // An empty answer ends the loop with no value.
        if (r.empty()) return std::nullopt;
        const std::string_view unite = UniteDe(r, unites, a);
        const std::string refus = RefusSaisieUnite(r, unite, a);
        if (refus.empty()) return ValeurSaisie(SansUniteLettre(r, unite, a), a);
        ui.MsgBox(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
        // After a refusal the box proposes the rejected text again, so the user can correct it
        // rather than retype it.
        proposee = r;
    }
}

double NombreSaisiUniteOuAbandon(std::string_view texte, std::string_view unite, const NombreAttendu& a) {
    const std::string refus = RefusSaisieUnite(texte, unite, a);
    if (!refus.empty()) throw ActionAbandonnee(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    return *ValeurSaisie(SansUniteLettre(texte, unite, a), a);
}

double NombreSaisiUniteOuAbandon(std::string_view texte, std::initializer_list<std::string_view> unites,
                                 const NombreAttendu& a) {
    return NombreSaisiUniteOuAbandon(texte, UniteDe(texte, unites, a), a);
}
