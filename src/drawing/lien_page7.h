#pragma once
// What the generators of a chosen date reach of page 7: its four instant
// fields (hour UT, day, month, year, as the user typed them), the fill of the
// page from the current set-up, and the page's pointer. Page 7 plugs its
// functions in when it is built; tests plug in their own. Until then the
// fields read 0 and the rest does nothing.
#include <functional>
#include <optional>
#include <utility>
#include <string>

#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/lien.h"
#include "core/saisie_nombres.h"
#include "core/saisie_parties.h"
#include "platform/dialogues.h"

struct ChampsInstantPage7 {
    std::string Heure;  // Text18, hour UT
    std::string Jour;   // Text19
    std::string Mois;   // Text20
    std::string Annee;  // Text21
    // The hour the page wrote into the hour field, while it holds what was
    // written: what it gives back, not its three decimals.
    std::optional<double> HeureRemplie = std::nullopt;
    bool operator==(const ChampsInstantPage7&) const = default;
};

struct LienPage7 {
    Lien<ChampsInstantPage7()> LireInstant;
    Lien<void(const ChampsInstantPage7&)> EcrireInstant;
    // Page 7's fill from the current set-up (its Command2 click).
    Lien<void()> Remplir;
    // Page 7's pointer: the hourglass (true) or the arrow.
    Lien<void(bool)> Sablier;

    ChampsInstantPage7 Lire() const { return LireInstant ? LireInstant() : ChampsInstantPage7{"0", "0", "0", "0"}; }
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
    double He = 0;
    DateSaisie date;
    bool operator==(const InstantPage7&) const = default;
};

// The date of the day, month and year fields, read whole
// (core/saisie_parties.h): a date the calendar has, or one that a day 0 or a
// month 0 or 13 carries into a month next to it, within the years a typed
// year takes. No part may be left empty.
inline AttenduDate AttenduDatePage7() { return {AttenduJourPage7(), AttenduMoisPage7(), AttenduAnneePage7()}; }

// The four fields, read whole: the hour, then the date; the hour field as
// the page filled it gives back the hour it was filled from. A refused field
// gives its refusal and its place among the four (`partie`: 0 the hour, 1 to
// 3 the day, the month and the year), so that nothing is drawn from it.
inline ValeurLue<InstantPage7> LireInstantPage7(const ChampsInstantPage7& c) {
    // An empty hour field (blanks only) reads 0, as the page has always read it.
    const ValeurLue<double> He = LireChampNombre(c.Heure, AttenduHeurePage7(), true);
    if (!He) return {std::nullopt, He.refus, 0};
    const ValeurLue<DateSaisie> d = LireDate(c.Jour, c.Mois, c.Annee, AttenduDatePage7());
    if (!d) return {std::nullopt, d.refus, 1 + d.partie};
    return {InstantPage7{c.HeureRemplie.value_or(*He.valeur), *d.valeur}, "", -1};
}
