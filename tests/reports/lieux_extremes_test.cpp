// Every yearly Sun table at the poles, near them, on the equator and on the
// date line: each completes, its text holds no number that failed.
#include <gtest/gtest.h>

#include "banc_tables.h"

using namespace banc_tables;

TEST(TablesSoleil, LieuxExtremes) {
    struct Lieu {
        double phi, lg;
    };
    const Lieu lieux[] = {{90, 180}, {-90, -180}, {89.99, 0}, {-89.99, 45}, {0, 180}, {0, -180}};
    for (const Lieu& l : lieux) {
        for (const TableSoleil& table : Tables) {
            Banc b(l.phi, l.lg);
            const char* autre = table.questions == Questions::ArrondiAnneeAzimut ? "-60" : "12";
            const std::string texte = b.Lancer(table, "2026", table.questions == Questions::SystemeArrondiAnnee ? "1" : autre);
            EXPECT_EQ(b.t.systeme.bips, 1) << table.nom << " " << l.phi << " " << l.lg;
            EXPECT_NE(texte.find("          Fin"), std::string::npos) << table.nom;
            for (const char* mauvais : {"nan", "NaN", "inf", "INF"})
                EXPECT_EQ(texte.find(mauvais), std::string::npos) << table.nom << " " << l.phi << " " << mauvais;
        }
    }
}
