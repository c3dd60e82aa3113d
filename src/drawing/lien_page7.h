#pragma once
// What the generators of a chosen date reach of page 7: its four instant
// fields (hour UT, day, month, year, as the user typed them), the fill of the
// page from the current set-up, and the page's pointer. Page 7 plugs its
// functions in when it is built; tests plug in their own. Until then the
// fields read empty (0 as numbers) and the rest does nothing.
#include <functional>
#include <optional>
#include <utility>
#include <string>

#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/lien.h"
#include "core/saisie_nombres.h"
#include "platform/dialogues.h"

struct ChampsInstantPage7 {
    std::string Heure;  // Text18, hour UT
    std::string Jour;   // Text19
    std::string Mois;   // Text20
    std::string Annee;  // Text21
    bool operator==(const ChampsInstantPage7&) const = default;
};

struct LienPage7 {
    Lien<ChampsInstantPage7()> LireInstant;
    Lien<void(const ChampsInstantPage7&)> EcrireInstant;
    // Page 7's fill from the current set-up (its Command2 click).
    Lien<void()> Remplir;
    // Page 7's pointer: the hourglass (true) or the arrow.
    Lien<void(bool)> Sablier;

    ChampsInstantPage7 Lire() const { return LireInstant ? LireInstant() : ChampsInstantPage7{}; }
    void Ecrire(const ChampsInstantPage7& c) const {
        if (EcrireInstant) EcrireInstant(c);
    }
    void RemplirPage() const {
        if (Remplir) Remplir();
    }
    void Pointeur(bool sablier) const {
        if (Sablier) Sablier(sablier);
    }
    bool operator==(const LienPage7&) const = default;
};

// What page 7's instant fields take. The day 0 and the months 0 and 13 are
// let through to the calendar as typed (some dials draw from them); beyond,
// and for a year outside the years the models hold for, the field is refused.
inline NombreAttendu AttenduHeurePage7() { return {"l'heure UT en heures décimales", "12.5", 0, 24, false}; }
inline NombreAttendu AttenduJourPage7() {
    return {"le jour du mois (0 pour le dernier jour du mois d'avant)", "21", 0, 31, true};
}
inline NombreAttendu AttenduMoisPage7() {
    return {"le numéro du mois (0 pour décembre de l'année d'avant, 13 pour janvier de l'année d'après)", "6", 0, 13,
            true};
}
inline NombreAttendu AttenduAnneePage7() { return AttenduAnnee(); }

// The instant of page 7's fields as numbers.
struct InstantPage7 {
    double He = 0, Jo = 0, Mo = 0, An = 0;
    bool operator==(const InstantPage7&) const = default;
};

// One field: an empty field (blanks only) reads 0, as the page has always
// read it; otherwise empty when the text is refused, `refus` then holding
// the French message.
inline std::optional<double> ChampPage7(const std::string& texte, const NombreAttendu& a, std::string& refus) {
    if (texte.find_first_not_of(" \t") == std::string::npos) return 0.0;
    refus = RefusSaisie(texte, a);
    if (!refus.empty()) return std::nullopt;
    return ValeurSaisie(texte, a);
}

// A day 0 or a month 0 or 13 passes into the month or the year next to it,
// and may carry the calendar date out of the years a typed year takes (the
// month 13 of 8000 is January 8001). Then the field that carries it (the
// month, else the day) is refused, its range for that year named: `champ` 2
// for the month, 1 for the day, 0 when the date is within those years.
inline std::string RefusDateHorsAnnees(const InstantPage7& i, const std::string& jour, const std::string& mois,
                                       int& champ) {
    champ = 0;
    const double an = DateDuJourJulien(JourJulienDeLaDate(i.An, i.Mo, i.Jo, 12)).An;
    if (an >= kAnneeSaisieMin && an <= kAnneeSaisieMax) return {};
    const std::string annee = TexteBorne(i.An);
    if (i.Mo == 0 || i.Mo == 13) {
        champ = 2;
        const bool apres = i.Mo == 13;
        return CiteSaisie(mois) + " est hors des limites : en " + annee + ", tapez le numéro du mois entre " +
               (apres ? "0 et 12 (13 serait janvier " : "1 et 13 (0 serait décembre ") + TexteBorne(an) +
               "), par exemple 6";
    }
    champ = 1;
    return CiteSaisie(jour) + " est hors des limites : en janvier " + annee +
           ", tapez le jour du mois entre 1 et 31 (0 serait le 31 décembre " + TexteBorne(an) + "), par exemple 21";
}

// The four fields; a refused one abandons the action with its message, so
// that nothing is drawn from it.
inline InstantPage7 LireInstantPage7(const ChampsInstantPage7& c) {
    InstantPage7 i;
    const std::pair<const std::string*, NombreAttendu> champs[] = {
        {&c.Heure, AttenduHeurePage7()}, {&c.Jour, AttenduJourPage7()},
        {&c.Mois, AttenduMoisPage7()},   {&c.Annee, AttenduAnneePage7()}};
    double* valeurs[] = {&i.He, &i.Jo, &i.Mo, &i.An};
    for (int k = 0; k < 4; ++k) {
        std::string refus;
        const std::optional<double> v = ChampPage7(*champs[k].first, champs[k].second, refus);
        if (!v) throw ActionAbandonnee(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
        *valeurs[k] = *v;
    }
    int champ = 0;
    const std::string refus = RefusDateHorsAnnees(i, c.Jour, c.Mois, champ);
    if (champ) throw ActionAbandonnee(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    return i;
}
