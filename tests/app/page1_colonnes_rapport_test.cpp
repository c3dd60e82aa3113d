// The columns of a table in page 1's report area: the yearly rise and set
// table (Tables menu, item 13), of its three kinds, laid out with the report
// area's own font and tab stops, has each value of a day line in the column of
// its heading and under its words.
#include <QPlainTextEdit>
#include <QTest>
#include <QTextLayout>

#include "banc_pages.h"

using namespace banc;

namespace {

// Each tab-separated field of a line, in the area's pixels: where its column
// starts (the tab stop), where its text starts (after its leading blanks) and
// ends (before its trailing ones).
struct Champs {
    std::vector<double> colonne, texte, finTexte;
};
Champs ChampsDeLaLigne(const QPlainTextEdit& zone, const QString& ligne) {
    QTextOption option;
    option.setTabStopDistance(zone.tabStopDistance());
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout l(ligne, zone.font());
    l.setTextOption(option);
    l.beginLayout();
    QTextLine t = l.createLine();
    t.setLineWidth(1e6);
    l.endLayout();
    Champs c;
    for (int debut = 0; debut <= ligne.size();) {
        int fin = ligne.indexOf(QChar('\t'), debut);
        if (fin < 0) fin = static_cast<int>(ligne.size());
        int mot = debut, finMot = fin;
        while (mot < fin && ligne[mot] == QChar(' ')) ++mot;
        while (finMot > mot && ligne[finMot - 1] == QChar(' ')) --finMot;
        c.colonne.push_back(t.cursorToX(debut));
        c.texte.push_back(t.cursorToX(mot));
        c.finTexte.push_back(t.cursorToX(finMot));
        debut = fin + 1;
    }
    return c;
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
    // one tab stop right of its values.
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
        const auto* zone = p.findChild<QPlainTextEdit*>("RichTextBox1");
        ASSERT_NE(zone, nullptr);
        // The heading and the day lines of every month, as the area shows them.
        const QStringList lignes = zone->toPlainText().split(QChar('\n'));
        Champs titres;
        int titresVus = 0, jours = 0, decales = 0;
        std::string premier;
        for (const QString& ligne : lignes) {
            if (ligne.contains(QString::fromStdString(c.titre))) {
                titres = ChampsDeLaLigne(*zone, ligne);
                ASSERT_EQ(titres.colonne.size(), 6u) << ligne.toStdString();
                ++titresVus;
            } else if (ligne.count(QChar('\t')) == 5 && titresVus > 0) {
                ++jours;
                const Champs valeurs = ChampsDeLaLigne(*zone, ligne);
                if (SousLesTitres(valeurs, titres, c.colonnes)) continue;
                if (decales++ == 0) premier = ligne.toStdString();
            }
        }
        EXPECT_EQ(titresVus, 12) << c.genre;
        EXPECT_EQ(jours, 365) << c.genre;
        EXPECT_EQ(decales, 0) << "kind " << c.genre << ", first line off its headings:\n" << premier;
    }
}
