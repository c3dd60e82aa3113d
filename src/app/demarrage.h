#pragma once
// Start-up of the program: the data folder, the constants and the defaults of
// a first start, and the load step of the main window.
#include <filesystem>
#include <string>

struct Etat;

// Name of the data folder, under the working directory.
inline constexpr const char* kNomDossierFichiers = "Fichiers_Umbrafex";

// Sets DossierFichiers to <current directory>/Fichiers_Umbrafex and creates the
// folder when missing, with an information message. The second form takes the
// directory instead of the current one.
void AdresseSurDisqueDur(Etat& e);
void AdresseSurDisqueDur(Etat& e, const std::filesystem::path& repertoire);

// A file of the data folder: DossierFichiers / nom.
std::filesystem::path CheminDansDossier(const Etat& e, const std::string& nom);

// The place of a first start: the program's own, which neither the town table
// nor the place file names (its coordinates are those the program sets).
inline constexpr const char* kLieuParDefaut = "Paris (Observatoire) ";
inline constexpr double kPhiParDefaut = 48.83;
inline constexpr double kLgParDefaut = -2.33;

// Sets the constants and, while no place is in force, the catalogues and the
// defaults of a first start (place, plane, and the dial while no type is set).
void Constantes(Etat& e);

// The load step of the main window: data folder (without the half-written
// files a kill left there), constants, parameters file.
// Returns the text of the small box: the place, CrLf, and the year.
std::string Chargement_Form1(Etat& e);
std::string Chargement_Form1(Etat& e, const std::filesystem::path& repertoire);
// The small box's text for the current place and the epoch's year.
std::string TextePetiteBoite(const Etat& e);
