// Printing a wide report for real: the yearly Moon table through Qt's PDF
// output, read back with pdftotext. A day row keeps its eight values on one
// printed line, in the order of the headings; where no printer is installed,
// the print dialog proposes a PDF named after the report in the directory the
// program started in.
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/dossier_temporaire.h"
#include "bodies/table_lune_annuelle.h"
#include "platform/qt/plateforme_qt.h"
#include "support/plateforme_scriptee.h"

namespace fs = std::filesystem;

namespace {

// The yearly Moon table of 2027 at Paris, as page 3's confirmation builds it.
std::string TableDeLune() {
    EtatDeTest t;
    t.e.instant.An = 2026;
    t.e.lieu.Lieu = "Paris (Observatoire) ";
    t.e.lieu.Phi = 48.83;
    t.e.lieu.Lg = -2.33;
    t.horloge.local = {2026, 3, 7, 14, 5, 0};
    t.dialogues.Saisie("   Préférer la prochaine année bissextile + 2  :  2026", "2027");
    Table_Lune(t.e);
    return t.e.rapport.TexteRapport;
}

std::vector<std::string> Mots(const std::string& ligne) {
    std::istringstream s(ligne);
    std::vector<std::string> m;
    for (std::string w; s >> w;) m.push_back(w);
    return m;
}

// The text of a PDF, laid out as on the page (one text line a printed line).
std::vector<std::string> LignesDuPdf(const fs::path& pdf) {
    const fs::path txt = fs::path(pdf).replace_extension(".txt");
    const std::string commande = "pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'";
    EXPECT_EQ(std::system(commande.c_str()), 0) << "pdftotext (poppler-utils) is installed by the scripts";
    std::ifstream f(txt);
    std::vector<std::string> lignes;
    for (std::string l; std::getline(f, l);) lignes.push_back(l);
    return lignes;
}

// The first printed line whose words are exactly `mots`, -1 when none is.
int LigneDeMots(const std::vector<std::string>& lignes, const std::vector<std::string>& mots) {
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (Mots(lignes[i]) == mots) return static_cast<int>(i);
    return -1;
}

TEST(ImpressionDuRapport, TableAnnuelleDeLaLuneUneLigneParJour) {
    const std::string table = TableDeLune();
    // A day of the table with its eight values: the 10th of January.
    std::string jour;
    std::istringstream s(table);
    for (std::string l; std::getline(s, l);)
        if (l.rfind("Di.10.1.2027", 1) == 1) jour = l;
    ASSERT_FALSE(jour.empty());
    std::vector<std::string> cellules;
    for (std::size_t debut = 0;;) {
        const std::size_t tab = jour.find('\t', debut);
        cellules.push_back(jour.substr(debut, tab - debut));
        if (tab == std::string::npos) break;
        debut = tab + 1;
    }
    ASSERT_EQ(cellules.size(), 8u) << jour;
    for (const auto& c : cellules) ASSERT_EQ(c.find("= = ="), std::string::npos) << jour;

    fs::create_directories("impression");
    const fs::path pdf = fs::absolute("impression/table_lune_2027.pdf");
    fs::remove(pdf);
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(ImprimerRapport(imprimante, table));
    ASSERT_TRUE(fs::exists(pdf));

    const std::vector<std::string> lignes = LignesDuPdf(pdf);
    // The headings on one line, in their order.
    EXPECT_GE(LigneDeMots(lignes, {"Date", "Ad", "De", "h", "Az", "Levers", "Tp", "Coucher"}), 0);
    // The day's eight values on one printed line, in the order of the headings.
    std::vector<std::string> attendus;
    for (const auto& c : cellules)
        for (const auto& m : Mots(c)) attendus.push_back(m);
    const int i = LigneDeMots(lignes, attendus);
    EXPECT_GE(i, 0) << jour;
    // Every day of the year is on a line of its own.
    int jours = 0;
    for (const auto& l : lignes) {
        const auto m = Mots(l);
        jours += !m.empty() && m[0].size() > 8 && m[0].substr(m[0].size() - 5) == ".2027" && m.size() >= 8;
    }
    EXPECT_EQ(jours, 365);
}

TEST(ImpressionDuRapport, PdfProposeSousLeNomDuRapportDansLeRepertoireDeDepart) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        GTEST_SKIP() << "a printer is installed: the report would go to it, not to the proposed PDF";
    }
    DossierTemporaire depart;
    const fs::path avant = fs::current_path();
    fs::current_path(depart.Chemin());
    ImprimanteQt imprimante;  // made at the start of the program, in its working directory
    fs::current_path(avant);

    const std::string table = TableDeLune();
    const fs::path attendu = depart.Chemin() / "Table de Lune Année 2027.pdf";
    std::string propose;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        propose = d->printer()->outputFileName().toStdString();
        d->accept();
    });
    EXPECT_TRUE(imprimante.ImprimerTexte(table, TitreDeRapport(table)));
    EXPECT_EQ(propose, attendu.string());
    EXPECT_TRUE(fs::exists(attendu));
}

}  // namespace
