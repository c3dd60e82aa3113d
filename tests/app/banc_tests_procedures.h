#pragma once
// The bench of the procedure tests without pages: a working directory whose
// data folder exists, the scripted platform with a clock whose seconds since
// midnight are scripted (the first reading, then every later one), the
// registered action, page 1's report area recorded, and the instant and place
// that page 3 confirms.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/appels_voisins.h"
#include "app/dispatch.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "dossier_temporaire.h"
#include "support/plateforme_scriptee.h"

namespace banc_tp {

namespace fs = std::filesystem;

// The current directory moved into a fresh folder for the test's life.
class RepertoireCourant {
public:
    explicit RepertoireCourant(const fs::path& p) : ancien_(fs::current_path()) { fs::current_path(p); }
    ~RepertoireCourant() { fs::current_path(ancien_); }
    RepertoireCourant(const RepertoireCourant&) = delete;
    RepertoireCourant& operator=(const RepertoireCourant&) = delete;

private:
    fs::path ancien_;
};

class HorlogeDeuxLectures final : public Horloge {
public:
    InstantHorloge utc{2026, 12, 12, 10, 30, 0};
    double debut = 1000, fin = 1000;
    int lectures = 0;
    InstantHorloge MaintenantUTC() override { return utc; }
    InstantHorloge MaintenantLocal() override { return utc; }
    double SecondesDepuisMinuit() override { return lectures++ == 0 ? debut : fin; }
};

struct Instant {
    double An, Mo, Jo, He;
};

// What page 3 leaves before the action: the place and instant committed, the
// Julian day and the obliquity computed, the clock read already, a place in
// force, the catalogues filled as at start-up.
inline void PreparerCommePage3(Etat& e, const Instant& i, double Phi = 48.83, double Lg = -2.33) {
    RemplirCatalogues(e);
    e.reglages.LieuDejaSaisi = -1;
    e.reglages.DateDuJourPrise = -1;
    e.lieu.Lieu = "Paris";
    e.lieu.Phi = Phi;
    e.lieu.Lg = Lg;
    e.plan.Dg = -28;
    e.plan.Z = 90;
    e.cadran.Typca = 700;
    e.instant.An = i.An;
    e.instant.Mo = i.Mo;
    e.instant.Jo = i.Jo;
    e.instant.He = i.He;
    JourJulien(e);
    ObliquitéDeLécliptique(e);
}

struct Banc {
    DossierTemporaire dossier;
    RepertoireCourant rep{dossier.Chemin()};
    EtatDeTest t;
    Etat& e = t.e;
    HorlogeDeuxLectures horloge;
    TableActions actions;
    std::vector<std::string> zones;  // texts given to page 1's report area

    explicit Banc(const Instant& i = {1992, 10, 13, 0}) {
        fs::create_directories(dossier.Donnees());
        e.Brancher({&t.dialogues, &t.pressePapiers, &t.imprimante, &horloge, &t.systeme});
        EnregistrerActionsCalcul(actions);
        e.textes.liens.ZoneRapport = [this](const std::string& s) { zones.push_back(s); };
        PreparerCommePage3(e, i);
    }

    bool Lancer() { return actions.Executer(e, "Tests_Procedures"); }
    const std::string& Rapport() const { return e.rapport.TexteRapport; }
};

// The report's lines (the texts between CrLf).
inline std::vector<std::string> Lignes(const std::string& t) {
    std::vector<std::string> r;
    std::size_t p = 0;
    for (;;) {
        const std::size_t q = t.find(CrLf, p);
        if (q == std::string::npos) {
            r.push_back(t.substr(p));
            return r;
        }
        r.push_back(t.substr(p, q - p));
        p = q + CrLf.size();
    }
}

// The lines of a label followed by a sexagesimal text (its sign part is two
// blanks or " -", then a digit), so that a label is not taken for a longer
// one that starts with it.
inline std::vector<std::string> LignesDe(const std::string& rapport, const std::string& libelle) {
    std::vector<std::string> r;
    for (const std::string& l : Lignes(rapport)) {
        if (l.rfind(libelle, 0) != 0 || l.size() < libelle.size() + 3) continue;
        const std::string reste = l.substr(libelle.size());
        if ((reste.rfind("  ", 0) == 0 || reste.rfind(" -", 0) == 0) && std::isdigit(static_cast<unsigned char>(reste[2])))
            r.push_back(reste);
    }
    return r;
}

// The decimal value of an angle or hour line (after " = ").
inline double Decimal(const std::string& reste) {
    const std::size_t p = reste.find(" = ");
    return p == std::string::npos ? NAN : LireNombre(reste.substr(p + 3));
}

// The value of a sexagesimal text ("  13° 46' 5'' ", " -7h 3m 12s ").
inline double Sexagesimal(const std::string& s) {
    const bool negatif = s.rfind(" -", 0) == 0;
    double parts[3] = {0, 0, 0};
    std::size_t p = 2;
    for (double& v : parts) {
        while (p < s.size() && !std::isdigit(static_cast<unsigned char>(s[p]))) ++p;
        std::size_t q = p;
        while (q < s.size() && std::isdigit(static_cast<unsigned char>(s[q]))) ++q;
        v = q > p ? std::stod(s.substr(p, q - p)) : 0;
        p = q;
    }
    const double x = parts[0] + parts[1] / 60 + parts[2] / 3600;
    return negatif ? -x : x;
}

// The n-th (from 0) angle or hour line of a label, as its decimal value.
inline double Valeur(const std::string& rapport, const std::string& libelle, std::size_t n = 0) {
    const auto l = LignesDe(rapport, libelle);
    EXPECT_GT(l.size(), n) << libelle;
    return l.size() > n ? Decimal(l[n]) : NAN;
}

// The line that follows a fixed text in the report, "" when absent.
inline std::string Apres(const std::string& rapport, const std::string& debut, std::size_t n = 0) {
    for (const std::string& l : Lignes(rapport))
        if (l.rfind(debut, 0) == 0 && n-- == 0) return l.substr(debut.size());
    return "";
}

}  // namespace banc_tp
