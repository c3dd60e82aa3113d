// Every indication of the bifilar dials, astrolabes, plates, hats, the
// latitude-independent dial, the navicula and the several-style dials, at
// Paris, at the equator and at the poles, and on planes the Sun sees edge-on:
// every run ends, writes only finite numbers, keeps its anchors finite, and
// no graphism of these families is answered "not programmed".
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "banc_fami3_a_12.h"
#include "core/erreurs.h"
#include "core/textes.h"
#include "graphics/families/graphismes_fami2.h"

using namespace banc_fami3a12;
using banc_style::SansNonNombre;

namespace {

// Answers an input box with its proposal, a Yes/No box with Yes, any other
// with OK; keeps the prompts; a run that would ask without end is stopped.
class Repondeur final : public Dialogues {
public:
    std::map<std::string, int> vues;
    int MsgBox(const std::string& prompt, int boutons, const std::string&) override {
        Noter(prompt);
        const int jeu = boutons & 7;
        return jeu == Boutons::OuiNon || jeu == Boutons::OuiNonAnnuler ? Reponse::Oui : Reponse::OK;
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string& defaut) override {
        Noter(prompt);
        return defaut;
    }

private:
    void Noter(const std::string& prompt) {
        if (++vues[prompt] > 50) throw ActionAbandonnee("trop de boîtes", 0, "");
    }
};

bool AncresFinies(const Etat& e) {
    const auto& t = e.dessin.Tables_Etiquettes;
    for (int h = 0; h < 26; ++h)
        for (int c = 0; c < 6; ++c)
            for (int k = 0; k < 2; ++k)
                if (!std::isfinite(t.TabChiffresHoraires.Lire(h, k, 0, c))) return false;
    for (int s = 0; s < 14; ++s)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                if (!std::isfinite(t.TabSignesZodiaque.Lire(s, k, 0, j))) return false;
    for (int r = 0; r <= 150; ++r)
        for (int k = 0; k < 3; ++k)
            if (!std::isfinite(t.TabDisquesEtoiles.Lire(r, k, 0))) return false;
    return true;
}

// The graphisms each family draws itself.
const std::map<int, std::set<int>> Propres = {
    {3, {5600, 6220, 6580}}, {5, {5020, 5560}}, {6, {6020}}, {7, {6340, 6360}}, {8, {5040, 5680, 6140, 6320}},
    {10, {5720}},            {12, {5060, 5120, 5740, 6260, 6510, 6580}}};

// The shared generator's graphisms that answered "not in this version" or
// "not programmed" (not these families' own), for the report.
std::set<int> PartagesAbsents;

void ToutesLesIndications(int type, double phi, double dg, double z, bool planImpose) {
    Banc b;
    if (planImpose) {
        b.Type(type, phi);
        b.Cadran(type, phi, dg, z);
    } else {
        b.Type(type, phi, dg, z);
    }
    if (type == 1000 || type == 1010) b.e.dimensions.De_Limite = phi > 0 ? -26 : 26;
    const std::string cas0 = std::to_string(type) + " φ " + std::to_string(phi) + " Dg " + std::to_string(dg);
    int lancees = 0;
    const int fami = b.e.cadran.Catalogue_Cadrans.Famille(type);
    const std::set<int>& propres = Propres.at(fami);
    for (int n = 3000; n <= 4850; n += 5) {
        const int g = b.e.cadran.Catalogue_Indications.Graphisme(n);
        if (g == 0 || g >= 6700) continue;
        const std::string cas = cas0 + " " + std::to_string(n) + " (" + std::to_string(g) + ")";
        Repondeur r;
        b.e.ui = &r;
        EcrireTout(b.Fichier(), "");
        b.e.graphismes.EnteteEcrit = 0;
        b.e.graphismes.ContourTrace = 0;
        const bool propre = propres.count(g) != 0;
        try {
            b.Dessiner(n);
        } catch (const ActionAbandonnee& a) {
            // Only the shared generator's graphisms not in this version.
            EXPECT_FALSE(propre) << cas;
            EXPECT_EQ(a.what(), MessageNonDisponible) << cas;
            PartagesAbsents.insert(g);
        }
        ++lancees;
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << cas;
        EXPECT_TRUE(AncresFinies(b.e)) << cas;
        for (const auto& [prompt, fois] : r.vues) {
            // The point writer's warning about the comma of a star's name
            // ("Agena, Hadar"), once a run of the rete, is the writer's own.
            if (fami == 5 && prompt.find("virgule dans les commentaires") != std::string::npos) {
                EXPECT_EQ(fois, 1) << cas;
                continue;
            }
            const bool refus = prompt.find("non programm") != std::string::npos ||
                               prompt.find("ZidIrAdad") != std::string::npos;
            if (propre) {
                EXPECT_FALSE(refus) << cas << " [" << prompt << "]";
            } else if (refus) {
                // A graphism not of the family: its front's own answer
                // (families 8 and 12) or the shared generator's (3, 5, 6, 7).
                if (fami == 8) {
                    EXPECT_EQ(prompt, " Graphismes Fami 8 ZidIrAdad") << cas;
                } else if (fami == 12) {
                    EXPECT_EQ(prompt, " Graphisme non programmé, fami12  N° :  " + TexteNombre(g)) << cas;
                } else {
                    EXPECT_EQ(prompt, MessageGraphismeNonProgramme(g)) << cas;
                    PartagesAbsents.insert(g);
                }
            }
        }
        EXPECT_EQ(b.e.lieu.Phi, phi) << cas;
    }
    EXPECT_GT(lancees, 0) << cas0;
}

const int Types[] = {800, 810, 820, 830, 1000, 1010, 1020, 1030, 1040, 1200,
                     2000, 2040, 2145, 1300, 1500, 1750, 2060};

}  // namespace

TEST(Fami3a12Entrees, Paris) {
    for (int type : Types) ToutesLesIndications(type, 48.83, 0, 90, false);
}
TEST(Fami3a12Entrees, Equateur) {
    for (int type : Types) ToutesLesIndications(type, 0, 0, 90, false);
}
TEST(Fami3a12Entrees, Poles) {
    for (int type : Types) {
        ToutesLesIndications(type, 90, 0, 90, false);
        ToutesLesIndications(type, -90, 180, 90, false);
    }
}
// Planes the Sun sees edge-on: the east face of a wall for the bifilar
// dial (the equinox noon Sun in its plane), a horizontal plate at the
// equator for the stereographic one (the Sun at the nadir at midnight).
TEST(Fami3a12Entrees, PlansRasants) {
    ToutesLesIndications(800, 48.83, -90, 90, true);
    ToutesLesIndications(830, 48.83, -90, 90, true);
    ToutesLesIndications(1030, 0, 0, 0, true);
    ToutesLesIndications(1030, 48.83, -90, 90, true);
    std::string absents;
    for (int g : PartagesAbsents) absents += " " + std::to_string(g);
    std::printf("  graphismes du générateur partagé non disponibles :%s\n", absents.c_str());
}
