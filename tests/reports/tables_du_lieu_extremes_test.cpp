// The rise and set tables, the Bedos de Celles tables, the table of equal
// declinations and the standing-stone tool at the poles, near them and on the
// equator: each completes, its text holds no number that failed.
#include <gtest/gtest.h>

#include "banc_tables.h"
#include "reports/bedos_de_celles.h"
#include "reports/levers_couchers.h"
#include "reports/meme_declinaison.h"

using namespace banc_tables;

// Runs each table at five latitudes: both poles, a hundredth of a degree from each pole, and the
// equator. A new Banc is built for every latitude and table pair, so nothing one table leaves in
// the state reaches the next.
TEST(TablesDuLieu, PolesEtEquateur) {
    struct Table {
        const char* nom;
        void (*f)(Etat&);
    };
    const Table tables[] = {{"Table_Levers_Couchers", Table_Levers_Couchers},
                            {"Table_Levers_Couchers_Cadran", Table_Levers_Couchers_Cadran},
                            {"Tables_BedosDeCelles", Tables_BedosDeCelles},
                            {"Tables_BedosDeCelles_UT", Tables_BedosDeCelles_UT},
                            {"Table_Dates_MemeDeclinaison", Table_Dates_MemeDeclinaison},
                            {"Menhir_Dates", Menhir_Dates}};
    for (double phi : {90.0, -90.0, 89.99, -89.99, 0.0}) {
        for (const Table& t : tables) {
            // The second argument is -140 for northern latitudes and 120 otherwise, so the equator
            // gets the southern value.
            Banc b(phi, phi > 0 ? -140 : 120);
            b.e.instant.An = 2026;
            b.e.plan.Dg = 35;
            b.e.plan.Z = 60;
            // Each table is scripted only with the answers it asks for. Epuise is then checked, so
            // a table that leaves a scripted answer unasked fails.
            DialoguesScriptes& d = b.t.dialogues;
            const std::string nom = t.nom;
            if (nom == "Table_Levers_Couchers") {
                d.SaisieContenant("bissextile", "2026").SaisieContenant("Levers couchers", "2").SaisieContenant(
                    "Altitude", "10");
            } else if (nom == "Table_Levers_Couchers_Cadran") {
                d.MessageContenant("dimanches", Reponse::Non).MessageContenant("exacts", Reponse::Oui);
            } else if (nom == "Table_Dates_MemeDeclinaison") {
                d.SaisieContenant("bissextile", "2026").SaisieContenant("Heure U T", "12");
            } else if (nom == "Menhir_Dates") {
                d.SaisieContenant("Azimut", "-120").SaisieContenant("Hauteur", "2").SaisieContenant("réfraction", "0");
            } else {
                d.SaisieContenant("bissextile", "2026");
            }
            t.f(b.e);
            EXPECT_TRUE(d.Epuise()) << t.nom << " " << phi;
            const std::string& texte = b.e.rapport.TexteRapport;
            // Menhir_Dates is checked for its amplitude line instead of a single bip and the
            // closing Fin.
            if (nom != "Menhir_Dates") {
                EXPECT_EQ(b.t.systeme.bips, 1) << t.nom << " " << phi;
                EXPECT_NE(texte.find("          Fin"), std::string::npos) << t.nom << " " << phi;
            } else {
                EXPECT_NE(texte.find(" Amplitude : "), std::string::npos) << phi;
            }
            // Every table, Menhir_Dates included, must pass NombreRate on its whole text.
            EXPECT_FALSE(NombreRate(texte)) << t.nom << " " << phi;
        }
    }
}
