#pragma once
// A text typed in a number box of a graphism, as the scripted dialogue
// expects it: a text that is no number (or one beyond any quantity) is
// refused with the French message naming it, and the box, asked again with
// it, is then cancelled, so that the run goes on with the empty answer.
#include <string>

#include "core/saisie_nombres.h"
#include "graphics/contrat_generateur.h"
#include "support/plateforme_scriptee.h"

// `unite`: the unit the box takes after the number ("mm").
inline bool TexteRefuse(const std::string& texte, const NombreAttendu& a = NombreAttendu{},
                        const std::string& unite = "") {
    return !texte.empty() && !RefusSaisie(SansUniteDeLaListe(texte, unite), a).empty();
}

inline void Taper(DialoguesScriptes& d, const std::string& question, const std::string& texte,
                  const NombreAttendu& a = NombreAttendu{}, const std::string& unite = "") {
    d.Saisie(question, texte);
    if (TexteRefuse(texte, a, unite)) d.MessageContenant("« " + texte + " »").Saisie(question, "");
}
