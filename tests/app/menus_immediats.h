/*
 * Gives tests one read-only table from action names to menu item names. Being a std::map, it
 * iterates in key order, not in the order the entries are written.
 */
#pragma once
// Page 1's menu items that run a report at once, by the action they run.
#include <map>
#include <string>

// Being inline, every file that includes this header shares one definition and so one table.
inline const std::map<std::string, std::string>& MenusImmediats() {
    // The table is built once, on the first call, and the reference stays valid for the rest of
    // the run.
    static const std::map<std::string, std::string> t = {
        {"Table_Declinaison_Soleil", "MnuDéclinaisonDuSoleil"},
        {"Table_De_Eq_DureeJour", "Mnu_De_et_EQ"},
        {"Table_EquationDuTemps", "Mnu_Equation_du_temps"},
        {"Table_Conversion_HeureVraie_Legale", "MnuConversion_Vraie_légale"},
        {"Table_De_Eq_PetitCalendrier", "MnuPourPetitCalend_DeEq"},
        {"Liste_PaquesPrecoces_AscensionsTardives", "MnuPaqPréco"},
        {"Vendredis_13", "MnuVend13"},
        {"Table_Refraction", "Mnu_Réfraction_Atmosphérique"},
        {"Table_Refraction_Air_Eau", "Mnu_Réfraction_air_eau"},
        {"Systeme_Classification", "Mnu_Liste_Cadrans"},
        {"Texte_Bibliographie", "MnuBibliographie"},
        {"Texte_Devises", "MnuDevises"},
    };
    return t;
}
