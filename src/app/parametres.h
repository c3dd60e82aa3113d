#pragma once
// The parameters file "Paramètres.txt" of the data folder: the set-up in
// force, saved in the action that sets it and read back at start-up and where
// the user asks for the saved case. One line of 22 comma-separated items.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/fichiers_texte.h"

struct Etat;

// Base name of the parameters file and of its snapshot copies.
inline const std::string kNomParametres = "Paramètres";
// A parameters file is one line of about a hundred bytes: one larger than this
// is not read.
inline constexpr std::uintmax_t kLimiteParametres = 1 << 20;

// The 22 items, in the order of the file.
struct Parametres22 {
    std::string Lieu;
    int Typca = 0;
    double Phi = 0, Lg = 0, Dg = 0, Z = 0;
    std::string Nom_Unite;
    double Unite_Defaut = 0, Unite = 0, Echelle = 0;
    double Va1 = 0, Va2 = 0, Va3 = 0, Va4 = 0, VaLibre1 = 0, Va5 = 0, VaLibre2 = 0, Va6 = 0;
    float Decalage_Y = 0;
    std::string Nombre_Colonnes_Panneau;
    std::string AuteurDessin;
    std::string Composition_Dessin;
};

// The values of a first start.
Parametres22 ParametresParDefaut();
// Taken from / put into the shared state.
Parametres22 ParametresDepuisEtat(const Etat& e);
void ParametresVersEtat(const Parametres22& p, Etat& e);

// True when every number item is finite (a file never holds NaN or inf).
bool ParametresFinis(const Parametres22& p);
// The file's line, ended by CR LF.
std::string LigneParametres(const Parametres22& p);
// Reads the file's whole content: exactly 22 items of the right kinds on its
// first line, nothing but blank lines after it. Empty on any fault (too few or
// too many items, a number that does not read, a type outside 16 bits, a text
// where a number is due or the reverse).
std::optional<Parametres22> LireParametres(std::string_view contenu);
// The same, giving the line read last (its number from 1, and its text): the
// line at fault when the content does not read, the record's line when it does;
// and for a content that does not read, why: the item refused, named with its
// value as the file holds it, or what the line lacks.
struct LigneLue {
    std::size_t numero = 1;
    std::string texte;
    std::string raison;  // " Élément 3 (la latitude) : « abc » n'est pas un nombre."
};
std::optional<Parametres22> LireParametres(std::string_view contenu, LigneLue& ligne);

// The name of item i (0 to 21) as a refusal says it: "la latitude".
std::string NomElementParametres(std::size_t i);
// The refusal of item i whose text in the file is `valeur`:
//   " Élément 3 (la latitude) : « 95 » est hors des limites, entre -90 et 90."
// `raison` follows the quoted value (control characters shown by their code).
std::string RefusElementParametres(std::size_t i, std::string_view valeur, const std::string& raison);
// The text with each control character written as its code ("[code 0]"), so
// that a message shows it.
std::string ControlesVisibles(std::string_view texte);

// Every value must lie where the program takes it: the latitude, the
// longitude and the plane's two angles within the ranges of their entry fields,
// a catalogued type, a unit segment of no negative length (0: to be asked), a
// default unit and a scale above 0, as the drawing needs, the print panel's
// columns empty or a count the panel takes, and every number finite (the
// items no field bounds: the type's dimensions, the vertical origin). A file
// holding another value is damaged: its set-up is not taken. This gives why
// they do not: the first item out of its range, named with its value as
// `ligne` (the file's line that gave them) writes it (RefusElementParametres);
// empty when every value lies in its range.
std::string RefusDesLimites(const Parametres22& p, std::string_view ligne);

// Path of the file, and the name of the snapshot copy made at each good read:
// "Paramètres " & Lieu & the type number with its leading blank & ".tmp".
std::filesystem::path Fichier_Parametres(const Etat& e);
// (NomCopieSur of core/fichiers_texte.h makes it one file name of the data folder.)
std::string NomCopieParametres(const std::string& lieu, int typca);

// Saves the set-up in force: the set-up that passes to the next actions is
// the file's (core/etat_de_travail.h). The file is read only at start and
// where the user asks for the saved case (Parametres_Lire).
void Parametres_Ecrire(Etat& e);
void Parametres_Lire(Etat& e);
// What an action that starts from the set-up in force needs of it, without
// reading the file again (the file holds that set-up): the type in force
// rather than a listing's cursor, the clock read where the date is not taken
// yet, the plane's angles and the type's indication table; nothing of it
// while no set-up was ever saved, as after a read that finds none.
void EtablirReglageEnVigueur(Etat& e);
// The snapshot copy of the set-up in force (the one a good read makes), kept
// before an action replaces the user's set-up with its own (a demonstration);
// nothing while no set-up was ever saved.
void CopieDuReglageEnVigueur(Etat& e);
