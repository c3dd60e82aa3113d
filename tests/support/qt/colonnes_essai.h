#pragma once
// The columns of a text whose fields are separated by tabs, as laid out on
// screen or for the print: each block of rows that hold as many tabs as their
// heading line has, in every row, each field's text starting where its
// heading's words start and ending before the next heading's words.
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace colonnes {

// Where a laid-out line puts the character at `position`, in pixels.
using Abscisse = std::function<double(int position)>;

// Each tab-separated field of a line: where its column starts (the tab stop,
// or the line's start), where its text starts (after its leading blanks) and
// ends (before its trailing ones).
struct Champs {
    std::vector<double> colonne, texte, finTexte;
};

inline Champs ChampsDeLaLigne(const QString& ligne, const Abscisse& x) {
    Champs c;
    for (int debut = 0; debut <= ligne.size();) {
        int fin = ligne.indexOf(QChar('\t'), debut);
        if (fin < 0) fin = static_cast<int>(ligne.size());
        int mot = debut, finMot = fin;
        while (mot < fin && ligne[mot] == QChar(' ')) ++mot;
        while (finMot > mot && ligne[finMot - 1] == QChar(' ')) --finMot;
        c.colonne.push_back(x(debut));
        c.texte.push_back(x(mot));
        c.finTexte.push_back(x(finMot));
        debut = fin + 1;
    }
    return c;
}

struct Bilan {
    int blocs = 0;   // headings followed by at least one row
    int rangees = 0;  // rows checked under a heading
    std::vector<std::string> fautes;  // the first rows off their columns
};

// Checks every block of `lignes`: a heading is a line with tabs whose previous
// line with tabs (lines without a tab are passed over) holds another number of
// them; its rows are the lines after it with as many tabs, up to the next line
// with another number. `x(i)` lays out line i.
inline Bilan VerifierColonnes(const QStringList& lignes, const std::function<Abscisse(int)>& x) {
    Bilan b;
    Champs titre;
    qsizetype tabsDuTitre = 0;
    bool rangeeVue = false;
    for (int i = 0; i < lignes.size(); ++i) {
        const QString& ligne = lignes[i];
        const qsizetype tabs = ligne.count(QChar('\t'));
        if (tabs == 0) continue;
        const Champs c = ChampsDeLaLigne(ligne, x(i));
        if (tabs != tabsDuTitre) {
            titre = c;
            tabsDuTitre = tabs;
            rangeeVue = false;
        } else {
            if (!rangeeVue) ++b.blocs;
            rangeeVue = true;
            ++b.rangees;
        }
        // The heading's own fields are held to its columns too. Past the
        // first field, a value's text (after its blanks) starts where its
        // heading's words start, as laid out in the font, and ends before the
        // next heading's words (to a pixel or two: the layout rounds the
        // blanks' advances, where a column off by its heading's blanks is off
        // by tens of pixels).
        for (std::size_t k = 0; k < c.colonne.size(); ++k) {
            const bool aSaPlace = k == 0 ? std::abs(c.colonne[k] - titre.colonne[k]) < 0.01
                                         : std::abs(c.texte[k] - titre.texte[k]) < 2;
            const bool avantLaSuivante = k + 1 == c.colonne.size() || c.finTexte[k] < titre.texte[k + 1];
            if (aSaPlace && avantLaSuivante) continue;
            if (b.fautes.size() < 5)
                b.fautes.push_back("line " + std::to_string(i + 1) + ", field " + std::to_string(k + 1) + " at " +
                                   std::to_string(c.texte[k]) + " px, its heading's at " +
                                   std::to_string(titre.texte[k]) + " px: " + ligne.toStdString());
            break;
        }
    }
    return b;
}

}  // namespace colonnes
