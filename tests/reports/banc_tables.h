#pragma once
// The bench of the yearly Sun tables: a fresh state at a place with a fixed
// clock, each table run with its questions answered, and the report cut into
// lines and cells.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/calendrier.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "reports/tables_soleil.h"
#include "support/plateforme_scriptee.h"

namespace banc_tables {

// The questions a table asks, in their order.
enum class Questions {
    AnneeHeure,          // year, hour
    SystemeArrondiAnnee, // hour system, rounding, year (transits)
    ArrondiAnneeAzimut,  // rounding, year, azimuth
};

struct TableSoleil {
    const char* nom;
    void (*f)(Etat&);
    Questions questions;
};

inline const TableSoleil Tables[] = {
    {"Table_Declinaison_Soleil", Table_Declinaison_Soleil, Questions::AnneeHeure},
    {"Table_EquationDuTemps", Table_EquationDuTemps, Questions::AnneeHeure},
    {"Table_TempsDePassage_Soleil", Table_TempsDePassage_Soleil, Questions::SystemeArrondiAnnee},
    {"Table_Passage_Azimut", Table_Passage_Azimut, Questions::ArrondiAnneeAzimut},
    {"Table_De_Eq_DureeJour", Table_De_Eq_DureeJour, Questions::AnneeHeure},
    {"Table_De_Eq_PetitCalendrier", Table_De_Eq_PetitCalendrier, Questions::AnneeHeure},
    {"Table_Astrolabe_Lv_Ad", Table_Astrolabe_Lv_Ad, Questions::AnneeHeure},
    {"Table_Conversion_HeureVraie_Legale", Table_Conversion_HeureVraie_Legale, Questions::AnneeHeure},
};

inline const TableSoleil& Table(const std::string& nom) {
    for (const TableSoleil& t : Tables)
        if (nom == t.nom) return t;
    ADD_FAILURE() << "pas de table " << nom;
    return Tables[0];
}

// The clock of the footer: 7 March 2026 at 14 h 5 min 30 s, local time.
inline constexpr double SecondesHorloge = 14 * 3600 + 5 * 60 + 30;
inline const std::string LigneCalcul =
    " Calcul effectué par le logiciel Umbrafex le : 07/03/2026 à   14h  6m " + CrLf;

// A fresh state at Paris, the current year 2024, and the fixed clock.
struct Banc {
    EtatDeTest t;
    Etat& e = t.e;
    explicit Banc(double phi = 48.8333, double lg = -2.3372, const std::string& lieu = "Paris") {
        e.instant.An = 2024;
        e.lieu.Lieu = lieu;
        e.lieu.Phi = phi;
        e.lieu.Lg = lg;
        t.horloge.local = {2026, 3, 7, 14, 5, 30};
        t.horloge.secondes = SecondesHorloge;
    }

    // Scripts the table's questions, as far as `jusqua` of them (a refused
    // answer ends the run), and runs it; returns its text. `autre` answers the
    // hour, the hour system (transits) or the azimuth; when `refus` is given,
    // that answer is refused with it and the box, asked again, is answered
    // with `ensuite`.
    std::string Lancer(const TableSoleil& table, const std::string& annee, const std::string& autre = "12",
                       bool secondes = true, int jusqua = 3, const std::string& refus = "",
                       const std::string& ensuite = "") {
        DialoguesScriptes& d = t.dialogues;
        const int arrondi = secondes ? Reponse::Oui : Reponse::Non;
        const auto Autre = [&](const std::string& question) {
            d.SaisieContenant(question, autre);
            if (!refus.empty()) d.Message(refus).SaisieContenant(question, ensuite);
        };
        switch (table.questions) {
            case Questions::AnneeHeure:
                if (jusqua >= 1) d.SaisieContenant("bissextile", annee);
                if (jusqua >= 2) Autre("Heure U T");
                break;
            case Questions::SystemeArrondiAnnee:
                Autre("0 : UT");
                d.MessageContenant("arrondis", arrondi);
                if (jusqua >= 1) d.SaisieContenant("bissextile", annee);
                break;
            case Questions::ArrondiAnneeAzimut:
                d.MessageContenant("arrondis", arrondi);
                if (jusqua >= 1) d.SaisieContenant("bissextile", annee);
                if (jusqua >= 2) Autre("Azimut");
                break;
        }
        table.f(e);
        EXPECT_TRUE(d.Epuise()) << table.nom;
        return e.rapport.TexteRapport;
    }
    std::string Lancer(const std::string& nom, const std::string& annee, const std::string& autre = "12",
                       bool secondes = true, const std::string& refus = "", const std::string& ensuite = "") {
        return Lancer(Table(nom), annee, autre, secondes, 3, refus, ensuite);
    }
};

// The half-year grid of a year with plain headers, written from its layout:
// two CrLf before each header, a row a day (an empty line before days 11 and
// 21), `largeur` blanks and a Tab for a date the month does not have, and
// `apres` CrLf after each block; `cellule(mois, jour)` gives a day's cell.
inline std::string GrilleSimpleAttendue(double an, int largeur, int apres,
                                        const std::function<std::string(int, int)>& cellule) {
    const bool bissextile = std::fmod(an, 4) == 0 && (an <= 1582 || std::fmod(an, 100) != 0 || std::fmod(an, 400) == 0);
    const int jours[13] = {0, 31, bissextile ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto B = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    std::string r;
    for (int h : {0, 6}) {
        r += CrLf + CrLf + B(6) + "Jour   " + Tab + " ";
        for (int k = 1; k <= 6; ++k) {
            double nb = 0;
            r += NomDuMois(h + k, an, nb) + (k < 6 ? B(6) + Tab : CrLf);
        }
        for (int j = 1; j <= 31; ++j) {
            if (j == 11 || j == 21) r += CrLf;
            r += B(6) + " " + std::to_string(j) + B(6);
            for (int k = 1; k <= 6; ++k) r += j > jours[h + k] ? B(largeur) + Tab : cellule(h + k, j);
            if (j <= jours[h + 6]) r += CrLf;
        }
        for (int i = 0; i < apres; ++i) r += CrLf;
    }
    return r;
}

// The text cut at each bare CR LF (the blanks of CrLf stay on the lines).
inline std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> l;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t p = texte.find("\r\n", debut);
        if (p == std::string::npos) break;
        l.push_back(texte.substr(debut, p - debut));
        debut = p + 2;
    }
    l.push_back(texte.substr(debut));
    return l;
}

inline std::vector<std::string> Champs(const std::string& ligne, char sep = '\t') {
    std::vector<std::string> c;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t p = ligne.find(sep, debut);
        c.push_back(ligne.substr(debut, p == std::string::npos ? std::string::npos : p - debut));
        if (p == std::string::npos) return c;
        debut = p + 1;
    }
}

// The cells of a half-year grid, trimmed, by month (1 to 12) and day (1 to
// 31); "" where the grid has a filler or no row.
struct Grille {
    std::string cellule[13][32];
    const std::string& operator()(int mois, int jour) const { return cellule[mois][jour]; }
};

inline Grille LireGrille(const std::string& texte) {
    Grille g;
    int bloc = -1;
    for (const std::string& l : Lignes(texte)) {
        const std::vector<std::string> c = Champs(l);
        if (c.size() != 7) continue;
        if (SansBlancsAuxBouts(c[0]) == "Jour") {
            ++bloc;
            continue;
        }
        const double jour = LireNombre(c[0]);
        if (bloc < 0 || jour < 1 || jour > 31) continue;
        for (int k = 1; k <= 6; ++k) g.cellule[6 * bloc + k][static_cast<int>(jour)] = SansBlancsAuxBouts(c[k]);
    }
    return g;
}

// Hours, minutes and seconds of a sexagesimal hour text ("  11h 54m 14s ",
// " -0h 5m  2s ", "  7h 44m "), as decimal hours; false when it is none.
inline bool HeureDuTexte(const std::string& texte, double& h) {
    const std::string t = SansBlancsAuxBouts(texte);
    const std::size_t ph = t.find('h');
    const std::size_t pm = t.find('m', ph == std::string::npos ? 0 : ph);
    if (ph == std::string::npos || pm == std::string::npos) return false;
    const double heures = LireNombre(t.substr(0, ph));
    const double minutes = LireNombre(t.substr(ph + 1));
    const std::size_t ps = t.find('s', pm);
    const double secondes = ps == std::string::npos ? 0 : LireNombre(t.substr(pm + 1));
    const double signe = t[0] == '-' ? -1 : 1;
    h = signe * (std::fabs(heures) + minutes / 60 + secondes / 3600);
    return true;
}

// A date as the tables write it, "Je.1.1.2026" (blanks around it allowed):
// its weekday and day, month, year; false when the text is none.
struct DateTexte {
    std::string js;
    int jo = 0, mo = 0, an = 0;
};
inline bool DateDuTexte(const std::string& texte, DateTexte& d) {
    const std::string t = SansBlancsAuxBouts(texte);
    const std::vector<std::string> p = Champs(t, '.');
    if (p.size() != 4 || p[0].size() != 2 || p[1].empty() || p[2].empty() || p[3].empty()) return false;
    for (std::size_t i = 1; i < 4; ++i)
        for (std::size_t k = 0; k < p[i].size(); ++k)
            if ((p[i][k] < '0' || p[i][k] > '9') && !(i == 3 && k == 0 && p[i][k] == '-')) return false;
    d.js = p[0] + ".";
    d.jo = static_cast<int>(LireNombre(p[1]));
    d.mo = static_cast<int>(LireNombre(p[2]));
    d.an = static_cast<int>(LireNombre(p[3]));
    return true;
}

// The lines of a table that begin with a date in their first Tab field: the
// date and every field.
struct LigneDatee {
    DateTexte date;
    std::vector<std::string> champs;
};
inline std::vector<LigneDatee> LignesDatees(const std::string& texte) {
    std::vector<LigneDatee> l;
    for (const std::string& ligne : Lignes(texte)) {
        LigneDatee d;
        d.champs = Champs(ligne);
        if (d.champs.size() >= 2 && DateDuTexte(d.champs[0], d.date)) l.push_back(d);
    }
    return l;
}

// A number that failed as a text writes "nan", "-nan", "inf": not inside a
// word such as "donnant".
inline bool NombreRate(const std::string& texte) {
    auto lettre = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (const char* mauvais : {"nan", "NaN", "inf", "INF"}) {
        for (std::size_t p = texte.find(mauvais); p != std::string::npos; p = texte.find(mauvais, p + 1)) {
            if (p > 0 && lettre(texte[p - 1])) continue;
            return true;
        }
    }
    return false;
}

}  // namespace banc_tables
