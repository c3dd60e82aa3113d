#pragma once
// What the generators of a chosen date reach of page 7: its four instant
// fields (hour UT, day, month, year, as the user typed them), the fill of the
// page from the current set-up, and the page's pointer. Page 7 plugs its
// functions in when it is built; tests plug in their own. Until then the
// fields read empty (0 as numbers) and the rest does nothing.
#include <functional>
#include <string>

struct ChampsInstantPage7 {
    std::string Heure;  // Text18, hour UT
    std::string Jour;   // Text19
    std::string Mois;   // Text20
    std::string Annee;  // Text21
};

struct LienPage7 {
    std::function<ChampsInstantPage7()> LireInstant;
    std::function<void(const ChampsInstantPage7&)> EcrireInstant;
    // Page 7's fill from the current set-up (its Command2 click).
    std::function<void()> Remplir;
    // Page 7's pointer: the hourglass (true) or the arrow.
    std::function<void(bool)> Sablier;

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
};
