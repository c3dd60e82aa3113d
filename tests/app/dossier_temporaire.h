/*
 * Gives each test its own empty directory under the system temp folder, deleted with everything
 * inside when the object goes away, plus helpers that read or write a whole file in binary mode.
 * Copying is forbidden so that only one object owns the directory.
 */
#pragma once
// A fresh empty directory for one test, removed afterwards.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "core/fichiers_texte.h"

class DossierTemporaire {
public:
    DossierTemporaire() {
        static std::atomic<int> compteur{0};
        const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
        // The process id, a clock tick and a per-process counter together keep two directories
        // made in the same tick apart.
        chemin_ = std::filesystem::temp_directory_path() /
                  ("umbrafex_app_" + std::to_string(::getpid()) + "_" + std::to_string(t) + "_" +
                   std::to_string(compteur++));
        std::filesystem::create_directories(chemin_);
    }
    ~DossierTemporaire() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing if removal fails.
        std::filesystem::remove_all(chemin_, ec);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;
    const std::filesystem::path& Chemin() const { return chemin_; }
    std::filesystem::path Donnees() const { return chemin_ / "Fichiers_Umbrafex"; }

private:
    std::filesystem::path chemin_;
};

// The whole file, or nothing when it cannot be read.
inline std::string LireTout(const std::filesystem::path& p) { return LireFichierOctets(p).value_or(std::string{}); }

inline void EcrireTout(const std::filesystem::path& p, const std::string& contenu) {
    // Truncation replaces any earlier contents.
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << contenu;
}
