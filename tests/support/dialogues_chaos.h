#pragma once
// What the chaos runs share: their seed and number of rounds from the
// environment, the hostile answers, and a dialogue that answers every box by
// a draw of one seeded generator.
//
// UMBRAFEX_CHAOS_GRAINE=<seed> UMBRAFEX_CHAOS_TOURS=<rounds> select a longer
// run; without them each chaos test runs its short fixed-seed slice.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/erreurs.h"
#include "platform/dialogues.h"

namespace chaos {

struct Reglage {
    unsigned graine = 20261212;
    int tours = 0;  // 0: the short slice
};

inline Reglage LireReglage() {
    Reglage r;
    if (const char* g = std::getenv("UMBRAFEX_CHAOS_GRAINE")) r.graine = static_cast<unsigned>(std::strtoul(g, nullptr, 10));
    if (const char* t = std::getenv("UMBRAFEX_CHAOS_TOURS")) r.tours = std::max(0, std::atoi(t));
    return r;
}

inline const std::vector<std::string>& Hostiles() {
    static const std::vector<std::string> h = {
        "",
        "abc",
        "1e400",
        "-1e400",
        "0",
        "-7.5",
        "-90",
        "90",
        "90.000001",
        std::string(4000, '9'),
        std::string(4000, 'x') + ",1",
        "1,5",
        "\"12\"",
        "4\r\n5",
        "Paris, \"Nord\"\r\nSud",
        ",,\"\r\n\n",
    };
    return h;
}

// True when a text shows a number that is not one: the program's own forms
// ("NaN", "1.#INF") or a library's ("nan", "inf", "-inf", "infinity") as a
// word of its own (so "infini" or "information" do not count).
inline bool MontreUnNonNombre(const std::string& t) {
    if (t.find("NaN") != std::string::npos || t.find("#INF") != std::string::npos) return true;
    auto lettre = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80; };
    std::size_t i = 0;
    while (i < t.size()) {
        if (!lettre(static_cast<unsigned char>(t[i]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < t.size() && lettre(static_cast<unsigned char>(t[j]))) ++j;
        std::string mot = t.substr(i, j - i);
        for (char& c : mot) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (mot == "nan" || mot == "inf" || mot == "infinity") return true;
        i = j;
    }
    return false;
}

// Answers every box by a draw: an input box with its proposal one time in
// three (so that the dialogues go deep), else with a hostile text; a message
// box with any button of its set. Past `borne` boxes it calls `depassement`,
// which by default abandons the action (a handler that shows the abandon asks
// one more box, which abandons again).
class DialoguesChaos final : public Dialogues {
public:
    DialoguesChaos(std::mt19937& g, int borne) : g_(g), borne_(borne) {}
    int boites = 0;
    bool borneAtteinte = false;
    std::vector<std::string> derniers;    // the last prompts, for the report
    std::vector<std::string> nonNombres;  // boxes that showed NaN or inf
    std::function<void()> depassement = [] { throw ActionAbandonnee("trop de boîtes", 0, ""); };

    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override {
        Compter(prompt + titre, "");
        static const std::vector<int> jeux[] = {
            {Reponse::OK},
            {Reponse::OK, Reponse::Annuler},
            {Reponse::Abandon, Reponse::Reessayer, Reponse::Ignorer},
            {Reponse::Oui, Reponse::Non, Reponse::Annuler},
            {Reponse::Oui, Reponse::Non},
            {Reponse::Reessayer, Reponse::Annuler},
        };
        const int jeu = boutons & 7;
        const std::vector<int>& j = jeux[jeu <= 5 ? jeu : 0];
        return j[Tirer(j.size())];
    }
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) override {
        Compter(prompt + titre, defaut);
        if (Tirer(3) == 0) return defaut;
        return Hostiles()[Tirer(Hostiles().size())];
    }

    // The last prompts, one a line, for a failure's report.
    std::string Derniers() const {
        std::string r;
        for (const auto& p : derniers) r += "\n    [" + p + "]";
        return r;
    }

private:
    std::mt19937& g_;
    int borne_;
    std::size_t Tirer(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(g_); }
    void Compter(const std::string& prompt, const std::string& defaut) {
        if (MontreUnNonNombre(prompt) || MontreUnNonNombre(defaut)) nonNombres.push_back(prompt + " [" + defaut + "]");
        derniers.push_back(prompt.substr(0, 120));
        if (derniers.size() > 6) derniers.erase(derniers.begin());
        if (++boites > borne_) {
            borneAtteinte = true;
            depassement();
        }
    }
};

}  // namespace chaos
