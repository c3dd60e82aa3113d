#include "platform/plateforme.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string_view>

namespace {

class DialoguesAbsents final : public Dialogues {
public:
    // Throws with the prompt in its message, so the failure names the box that was reached without
    // a script; Attente keeps the base class's do-nothing body.
    int MsgBox(const std::string& prompt, int, const std::string&) override {
        throw std::logic_error("boîte de message sans plateforme : " + prompt);
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string&) override {
        throw std::logic_error("boîte de saisie sans plateforme : " + prompt);
    }
};

class PressePapiersAbsent final : public PressePapiers {
public:
    void EcrireTexte(const std::string&) override {}
    std::string LireTexte() override { return {}; }
    void EcrireImage(const ImageRGB&) override {}
};

class ImprimanteAbsente final : public Imprimante {
public:
    // Printing always reports failure and Commencer gives no surface, so a caller must check
    // before it draws.
    bool ImprimerTexte(const std::string&, const std::string&) override { return false; }
    Surface* Commencer(bool, const std::string&) override { return nullptr; }
    void NouvellePage() override {}
    bool Terminer() override { return false; }
};

InstantHorloge Decomposer(const std::tm& t) {
    // std::tm counts years from 1900 and months from 0, hence the two offsets.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

class HorlogeSysteme final : public Horloge {
public:
    InstantHorloge MaintenantUTC() override {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        gmtime_r(&t, &tm);
        return Decomposer(tm);
    }
    InstantHorloge MaintenantLocal() override {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        return Decomposer(tm);
    }
    double SecondesDepuisMinuit() override {
        using namespace std::chrono;
        auto maintenant = system_clock::now();
        std::time_t t = system_clock::to_time_t(maintenant);
        std::tm tm{};
        localtime_r(&t, &tm);
        // The whole seconds come from the local broken-down time, and this fraction is what the
        // clock holds beyond the second that to_time_t gives.
        double fraction = duration<double>(maintenant.time_since_epoch()).count();
        fraction -= static_cast<double>(t);
        return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + fraction;
    }
};

class SystemeMuet final : public Systeme {
public:
    // 1920 by 1080 pixels at fifteen units each, the same scale that PlaceSurLEcran uses.
    TailleEcran Ecran() override { return {1920 * 15, 1080 * 15}; }
    void Sablier(bool) override {}
    void Bip() override {}
    void PomperEvenements() override {}
};

}  // namespace

double SecondesEcoulees(double debut, double fin) {
    constexpr double jour = 86400;
    // Wraps the difference into the range from 0 to just under a day, so a span across midnight
    // stays positive: debut 86390 and fin 10 give x = -86380, the floor is -1, and the result is
    // 20.
    const double x = fin - debut;
    return x - jour * std::floor(x / jour);
}

Plateforme PlateformeParDefaut() {
    static DialoguesAbsents dialogues;
    static PressePapiersAbsent pressePapiers;
    static ImprimanteAbsente imprimante;
    static HorlogeSysteme horloge;
    static SystemeMuet systeme;
    return {&dialogues, &pressePapiers, &imprimante, &horloge, &systeme};
}

namespace {

bool Blanc(char c) { return c == ' ' || c == '\t'; }

// Blanks and tabs run together into one blank, none at the ends.
std::string BlancsReunis(const std::string& t) {
    std::string r;
    for (char c : t) {
        if (Blanc(c)) {
            // A blank is added only after some text and never twice in a row, so leading blanks
            // vanish and runs shrink to one blank: "\t a  b " gives "a b".
            if (!r.empty() && r.back() != ' ') r += ' ';
        } else {
            r += c;
        }
    }
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

// Cut to n bytes without splitting a UTF-8 character.
std::string Couper(std::string t, std::size_t n) {
    if (t.size() <= n) return t;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    t.resize(n);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

}  // namespace

std::string TitreDeRapport(const std::string& texte) {
    std::size_t debut = 0;
    // The test uses <= so the empty remainder after a final line break is visited too; the loop
    // ends once debut passes the size.
    while (debut <= texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        std::string ligne = texte.substr(debut, fin - debut);
        for (char& c : ligne)
            if (c == '\r') c = ' ';
        for (char c : ligne) {
            const auto u = static_cast<unsigned char>(c);
            // The first line holding a letter, a digit or a non-ASCII byte becomes the title, with
            // its blanks merged and cut to 60 bytes; lines of only punctuation or blanks are
            // skipped.
            if (std::isalnum(u) || u >= 0x80) return Couper(BlancsReunis(ligne), 60);
        }
        debut = fin + 1;
    }
    return "Umbrafex";
}

std::string NomDeFichierSur(const std::string& titre) {
    std::string r;
    for (std::size_t i = 0; i < titre.size(); ++i) {
        const char c = titre[i];
        const auto u = static_cast<unsigned char>(c);
        const bool refuse = u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        // Each pair of dots becomes one blank, and both dots are consumed: "a...b" gives "a .b",
        // where the third dot stands alone.
        if (c == '.' && i + 1 < titre.size() && titre[i + 1] == '.') {
            r += ' ';  // ".." never stays
            ++i;
        } else {
            r += refuse ? ' ' : c;
        }
    }
    r = BlancsReunis(r);
    while (!r.empty() && r.front() == '.') r.erase(0, 1);
    return r.empty() ? "Umbrafex" : r;
}
