// The columns of the reports in page 1's report area and on paper: the
// yearly rise and set table (Tables menu, item 13), of its three kinds, has
// each value of a day line in the column of its heading and under its words;
// and every registered report, table and tool, laid out with the report
// area's font and tab stops on screen and with the print's layout, has each
// field of a row at its heading's column, the texts unchanged.
#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "app/actions_enregistrees.h"
#include "banc_pages.h"
#include "banc_tests_procedures.h"
#include "dialogues_proposition.h"
#include "platform/qt/colonnes_texte.h"
#include "platform/qt/plateforme_qt.h"
#include "support/qt/colonnes_essai.h"

using namespace banc;
using colonnes::Abscisse;
using colonnes::Champs;

namespace {

// The lines as the area shows them, and where the area puts the characters of
// line i (each line laid out first: the area lays out a long text in steps).
QStringList LignesDeLaZone(const ZoneTexte& zone) {
    QStringList l;
    for (QTextBlock b = zone.document()->begin(); b.isValid(); b = b.next()) l.append(b.text());
    return l;
}
Abscisse AbscisseALEcran(const ZoneTexte& zone, int i) {
    const QTextBlock b = zone.document()->findBlockByNumber(i);
    zone.document()->documentLayout()->blockBoundingRect(b);
    return [b](int position) {
        const QTextLine t = b.layout()->lineForTextPosition(position);
        // A line wrapped on screen (or not laid out) stands in no column.
        return t.isValid() && t.lineNumber() == 0 ? t.cursorToX(position) : -1e6;
    };
}

// A day line under its headings, in its first n columns: the text of each
// value starts in its heading's column (from its start to the start of the
// next one), and lies partly under the heading's words.
bool SousLesTitres(const Champs& valeurs, const Champs& titres, std::size_t n) {
    if (valeurs.texte.size() != titres.colonne.size()) return false;
    for (std::size_t k = 0; k < n; ++k) {
        if (valeurs.texte[k] < titres.colonne[k]) return false;
        if (k + 1 < titres.colonne.size() && valeurs.texte[k] >= titres.colonne[k + 1]) return false;
        if (valeurs.finTexte[k] < titres.texte[k] || valeurs.texte[k] > titres.finTexte[k]) return false;
    }
    return true;
}

}  // namespace

TEST(Page1ColonnesRapport, LeversCouchersSousLeursTitres) {
    struct Cas {
        const char *genre, *question, *reponse;
        const char* titre;      // the last column's heading
        std::size_t colonnes;   // the columns under their headings
    };
    // The almucantar's kind writes its two wider headings of the chosen pair
    // as the table's layout gives them: the day length's heading then stands
    // one column right of its values.
    const Cas cas[] = {
        {"1", nullptr, nullptr, "   Durée du jour vrai", 6},
        {"2", "Altitude en Km", " 10 Km", "  Durée du jour vrai", 6},
        {"3", "Almicantarat auquel", "15", " Durée du jour vrai", 5},
    };
    for (const Cas& c : cas) {
        Banc b;
        Form1& p = RequeteParLaPage3(b, "MNuSoleil_LeversCouchers", 19, "Pour levers et couchers du Soleil '");
        b.t.dialogues.SaisieContenant("bissextile", "2027").SaisieContenant("Levers couchers", c.genre);
        if (c.question) b.t.dialogues.SaisieContenant(c.question, c.reponse);
        QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.genre;
        const ZoneTexte* zone = p.Zone("RichTextBox1");
        // The heading and the day lines of every month, as the area shows them.
        const QStringList lignes = LignesDeLaZone(*zone);
        Champs titres;
        int titresVus = 0, jours = 0, decales = 0;
        std::string premier;
        for (int i = 0; i < lignes.size(); ++i) {
            const QString& ligne = lignes[i];
            if (ligne.contains(QString::fromStdString(c.titre))) {
                titres = colonnes::ChampsDeLaLigne(ligne, AbscisseALEcran(*zone, i));
                ASSERT_EQ(titres.colonne.size(), 6u) << ligne.toStdString();
                ++titresVus;
            } else if (ligne.count(QChar('\t')) == 5 && titresVus > 0) {
                ++jours;
                const Champs valeurs = colonnes::ChampsDeLaLigne(ligne, AbscisseALEcran(*zone, i));
                if (SousLesTitres(valeurs, titres, c.colonnes)) continue;
                if (decales++ == 0) premier = ligne.toStdString();
            }
        }
        EXPECT_EQ(titresVus, 12) << c.genre;
        EXPECT_EQ(jours, 365) << c.genre;
        EXPECT_EQ(decales, 0) << "kind " << c.genre << ", first line off its headings:\n" << premier;
    }
}

TEST(Page1ColonnesRapport, ChaqueRapportEnColonnesALEcranEtALImpression) {
    Banc b;
    Form1& p = b.P1();
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    ZoneTexte* zone = p.Zone("RichTextBox1");
    // Every registered computing action, each box answered with its proposal,
    // at Amiens on 1 January 2027 (the year of the yearly tables).
    TableActions actions;
    EnregistrerActionsCalcul(actions);
    DialoguesProposition d;
    b.e.ui = &d;
    b.e.textes.liens.ZoneRapport = [](const std::string&) {};
    QFont police(PoliceInstallee("Arial"));
    police.setPixelSize(16);
    ASSERT_EQ(QFontInfo(zone->font()).pixelSize(), 16) << "the print lays out in the report area's font";
    int rapports = 0, blocs = 0, rangees = 0;
    for (const std::string& nom : actions.Noms()) {
        SCOPED_TRACE(nom);
        banc_tp::PreparerCommePage3(b.e, {2027, 1, 1, 0}, 49.9, -2.3);
        b.e.lieu.Lieu = "Amiens";
        b.e.rapport.TexteRapport.clear();
        d.boites = 0;
        actions.Executer(b.e, nom);
        const std::string texte = b.e.rapport.TexteRapport;
        if (texte.find('\t') == std::string::npos) continue;
        ++rapports;

        // On screen: the area keeps the text as it was written, tabs included.
        zone->Ecrire(texte);
        EXPECT_EQ(zone->Lire(), texte);
        const QStringList lignes = LignesDeLaZone(*zone);
        const colonnes::Bilan ecran =
            colonnes::VerifierColonnes(lignes, [zone](int i) { return AbscisseALEcran(*zone, i); });
        EXPECT_TRUE(ecran.fautes.empty()) << "on screen:\n" << ecran.fautes.front();

        // The print's layout of the same text.
        QStringList imprimees = QString::fromStdString(texte).split(QChar('\n'));
        for (QString& l : imprimees) l.remove(QChar('\r'));
        ASSERT_EQ(imprimees, lignes);
        const auto tabulations = TabulationsDesLignes(imprimees, police);
        std::vector<std::unique_ptr<QTextLayout>> disposees;
        for (int i = 0; i < imprimees.size(); ++i)
            disposees.push_back(LigneDisposee(imprimees[i], police, tabulations[static_cast<std::size_t>(i)]));
        const colonnes::Bilan papier = colonnes::VerifierColonnes(imprimees, [&](int i) -> Abscisse {
            const QTextLine t = disposees[static_cast<std::size_t>(i)]->lineAt(0);
            return [t](int position) { return t.cursorToX(position); };
        });
        EXPECT_TRUE(papier.fautes.empty()) << "printed:\n" << papier.fautes.front();
        EXPECT_EQ(papier.rangees, ecran.rangees);
        blocs += papier.blocs;
        rangees += papier.rangees;
    }
    b.e.ui = &b.t.dialogues;
    // The reports with columns, and their rows: the yearly tables have hundreds each.
    EXPECT_GT(rapports, 30);
    EXPECT_GT(blocs, 100);
    EXPECT_GT(rangees, 5000);
}

TEST(Page1ColonnesRapport, ColonnesSelonLaPolice) {
    // A field wider than the others moves its column for every line of its
    // table, whatever the font; a line with another number of tabs starts
    // another table, with its own stops, and so does a later line with the
    // first number (the blank line between them is passed over).
    const QStringList lignes = {"Date\tAd\tDe", "Sa.2.1.2027\t19° 20'\t24°  2'", " ", "x\t" + QString(40, 'W') + "\ty",
                                "un\tdeux", "a\tb\tc"};
    for (int pixels : {10, 16, 30}) {
        QFont police(PoliceInstallee("Arial"));
        police.setPixelSize(pixels);
        const QFontMetricsF m(police);
        const auto t = TabulationsDesLignes(lignes, police);
        ASSERT_EQ(t.size(), 6u);
        ASSERT_EQ(t[0].size(), 2);
        EXPECT_EQ(t[0], t[1]);
        EXPECT_TRUE(t[2].isEmpty());
        EXPECT_EQ(t[0], t[3]);
        EXPECT_GT(t[0][0].position, m.horizontalAdvance("Sa.2.1.2027"));
        EXPECT_GT(t[0][1].position - t[0][0].position, m.horizontalAdvance(QString(40, 'W')));
        ASSERT_EQ(t[4].size(), 1);
        EXPECT_LT(t[4][0].position, t[0][0].position);
        ASSERT_EQ(t[5].size(), 2);
        EXPECT_LT(t[5][1].position, t[0][1].position);
    }
}
