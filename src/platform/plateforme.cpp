#include "platform/plateforme.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace {

class DialoguesAbsents final : public Dialogues {
public:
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
    bool ImprimerTexte(const std::string&, const std::string&) override { return false; }
    Surface* Commencer(bool, const std::string&) override { return nullptr; }
    void NouvellePage() override {}
    bool Terminer() override { return false; }
};

InstantHorloge Decomposer(const std::tm& t) {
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
        double fraction = duration<double>(maintenant.time_since_epoch()).count();
        fraction -= static_cast<double>(t);
        return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + fraction;
    }
};

class SystemeMuet final : public Systeme {
public:
    TailleEcran Ecran() override { return {1920 * 15, 1080 * 15}; }
    void Sablier(bool) override {}
    void Bip() override {}
    void PomperEvenements() override {}
};

}  // namespace

Plateforme PlateformeParDefaut() {
    static DialoguesAbsents dialogues;
    static PressePapiersAbsent pressePapiers;
    static ImprimanteAbsente imprimante;
    static HorlogeSysteme horloge;
    static SystemeMuet systeme;
    return {&dialogues, &pressePapiers, &imprimante, &horloge, &systeme};
}
