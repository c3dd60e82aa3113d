#include "core/saisie_nombres.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "core/erreurs.h"
#include "platform/dialogues.h"

namespace {

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// A bound as the refusal writes it: "-90", "2026", "0.5".
std::string TexteBorne(double v) { return TexteNombreSansBlanc(v); }

}  // namespace

std::optional<double> LireNombreTape(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && Blanc(t[i])) ++i;
    while (n > i && Blanc(t[n - 1])) --n;
    std::string s;
    bool negatif = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';
    if (negatif) s += '-';
    std::size_t chiffres = 0;
    while (i < n && Chiffre(t[i])) { s += t[i++]; ++chiffres; }
    if (i < n && (t[i] == '.' || t[i] == ',')) {
        s += '.';
        ++i;
        while (i < n && Chiffre(t[i])) { s += t[i++]; ++chiffres; }
    }
    if (chiffres == 0) return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) s += t[i++];
        std::size_t exposant = 0;
        while (i < n && Chiffre(t[i])) { s += t[i++]; ++exposant; }
        if (exposant == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large: an infinity of its sign, which every range refuses; too
        // small to hold: zero.
        if (!TexteTropGrandPourUnDouble(s)) return negatif ? -0.0 : 0.0;
        return negatif ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

NombreAttendu AttenduLatitude() { return {"la latitude en degrés décimaux", "48.85", -90, 90, false}; }
NombreAttendu AttenduLongitude() {
    return {"la longitude en degrés décimaux, comptée positive vers l'ouest", "-2.35", -180, 180, false};
}
NombreAttendu AttenduAnnee() { return {"l'année", "2026", kAnneeSaisieMin, kAnneeSaisieMax, true}; }
NombreAttendu AttenduMois() { return {"le mois", "6", 1, 12, true}; }
NombreAttendu AttenduJour() { return {"le jour du mois", "21", 1, 31, true}; }
NombreAttendu AttenduHeure() { return {"l'heure en heures décimales", "12.5", 0, 24, false}; }
NombreAttendu AttenduAngle(std::string quoi, std::string exemple) {
    return {std::move(quoi), std::move(exemple), -360, 360, false};
}

std::string RefusSaisie(std::string_view texte, const NombreAttendu& a) {
    const std::string cite = "« " + std::string(texte) + " »";
    const auto v = LireNombreTape(texte);
    if (!v) return cite + " n'est pas un nombre : tapez " + a.quoi + ", par exemple " + a.exemple;
    if (!(*v >= a.min && *v <= a.max) || !NombreSaisiUtilisable(*v)) {
        std::string limites;
        if (a.min > -kNombreSaisiLimite && a.max < kNombreSaisiLimite)
            limites = " entre " + TexteBorne(a.min) + " et " + TexteBorne(a.max);
        else if (a.min > -kNombreSaisiLimite)
            limites = " d'au moins " + TexteBorne(a.min);
        else if (a.max < kNombreSaisiLimite)
            limites = " d'au plus " + TexteBorne(a.max);
        else
            limites = " entre -1E+15 et 1E+15";
        return cite + " est hors des limites : tapez " + a.quoi + limites + ", par exemple " + a.exemple;
    }
    if (a.entier && *v != std::floor(*v))
        return cite + " n'est pas un nombre entier : tapez " + a.quoi + ", par exemple " + a.exemple;
    return {};
}

std::optional<double> NombreSaisi(Dialogues& ui, std::string_view texte, const NombreAttendu& a) {
    const std::string refus = RefusSaisie(texte, a);
    if (refus.empty()) return LireNombreTape(texte);
    ui.MsgBox(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    return std::nullopt;
}

double NombreSaisiOuAbandon(std::string_view texte, const NombreAttendu& a) {
    const std::string refus = RefusSaisie(texte, a);
    if (!refus.empty()) throw ActionAbandonnee(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    return *LireNombreTape(texte);
}

std::optional<double> DemanderNombre(Dialogues& ui, const std::string& prompt, const std::string& titre,
                                     const std::string& defaut, const NombreAttendu& a) {
    std::string proposee = defaut;
    for (;;) {
        const std::string r = ui.InputBox(prompt, titre, proposee);
        // Blanks alone are an emptied field, as far as the user can see.
        if (r.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
        if (const auto v = NombreSaisi(ui, r, a)) return v;
        // Asked again with the refused text, so that the user can mend it.
        proposee = r;
    }
}
