// Easter by the Gregorian and the Julian computus, and the feast block of a
// year with its writes into the calendar table and the running lists.
#include <cstdint>

#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/textes.h"
#include "reports/calendriers.h"
#include "reports/calendriers_communs.h"

DatePaques PaquesGregorien(double An) {
    // Whole numbers; / and % truncate towards zero, as the computus wants.
    const std::int64_t Y = static_cast<std::int64_t>(AnneeVerifiee(An));
    const std::int64_t a = Y % 19, b = Y / 100, c = Y - 100 * b;
    const std::int64_t d = b / 4, e = b - 4 * d, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const std::int64_t h = (19 * a + b - d - g + 15) % 30;
    const std::int64_t i = c / 4, k = c % 4;
    const std::int64_t l = (32 + 2 * e + 2 * i - h - k) % 7;
    const std::int64_t m = (a + 11 * h + 22 * l) / 451;
    const std::int64_t n = h + l - 7 * m + 114;
    return {static_cast<int>(n / 31), static_cast<int>(n % 31 + 1)};
}

DatePaques PaquesJulien(double An) {
    const std::int64_t Y = static_cast<std::int64_t>(AnneeVerifiee(An));
    const std::int64_t a = Y % 4, b = Y % 7, c = Y % 19;
    const std::int64_t d = (19 * c + 15) % 30;
    const std::int64_t e = (2 * a + 4 * b - d + 34) % 7;
    const std::int64_t n = d + e + 114;
    return {static_cast<int>(n / 31), static_cast<int>(n % 31 + 1)};
}

namespace {

struct FeteMobile {
    int decalage;            // days after Easter
    const char* libelle;     // in the feast block
    const char* dansTable;   // in the calendar table (Gregorian)
};
const FeteMobile FetesMobiles[] = {
    {0, "Pâques ", "Pâques "},
    {1, "Lundi de Pâques ", "Lundi de Pâques "},
    {39, "Ascension ", "Ascension"},
    {49, "Pentecôte", "Pentecôte"},
    {50, "Lundi de Pentecôte", "Lundi de Pentecôte"},
};

struct FeteFixe {
    int mois, jour;
    const char* libelle;
};
const FeteFixe FetesChretiennes[] = {
    {8, 15, "Assomption  "},
    {11, 1, "Toussaint"},
    {12, 25, " Noël "},
};

// The block of both routines: the movable feasts from Easter, then the fixed
// Christian ones. The Gregorian routine also fills the running lists.
void BlocChretien(Etat& e, std::string& texte, DatePaques p, bool gregorien) {
    EtatInstant& t = e.instant;
    EtatCalendriers& c = e.calendriers;
    t.Jo = p.jour;
    t.Mo = p.mois;
    t.He = 0;
    JourJulien(e);
    const double E = t.Jj;
    texte = CrLf + CrLf + " Fêtes chrétiennes : " + CrLf;
    for (const FeteMobile& f : FetesMobiles) {
        JourJulien_Inverse(e, E + f.decalage);
        texte += f.libelle + Tab + t.DateAlignee + CrLf;
        if (gregorien && f.decalage == 0 && t.MoInv == 3 && t.JoInv < 27)
            c.ListePaquesPrecoces += CrLf + t.DateAlignee;
        if (gregorien && f.decalage == 39 && t.MoInv == 6) c.ListeAscensionsTardives += CrLf + t.DateAlignee;
        CaseCalendrier(e, t.MoInv, t.JoInv, 1) = gregorien ? f.dansTable : f.libelle;
    }
    for (const FeteFixe& f : FetesChretiennes) {
        t.Jo = f.jour;
        t.Mo = f.mois;
        JourJulien(e);
        JourJulien_Inverse(e, t.Jj);
        texte += f.libelle + Tab + t.DateAlignee + CrLf;
    }
}

}  // namespace

void Fetes_Gregorien(Etat& e, std::string& texte) {
    const DatePaques p = PaquesGregorien(e.instant.An);
    BlocChretien(e, texte, p, true);
    EtatInstant& t = e.instant;
    texte += CrLf;
    texte += " Fêtes nationales  : " + CrLf;
    // Every national day is dated, listed or not.
    for (const FeteDatee& f : FetesDatees()) {
        if (!f.nationale) continue;
        t.Jo = f.jour;
        t.Mo = f.mois;
        JourJulien(e);
        JourJulien_Inverse(e, t.Jj);
        if (t.An > f.depuis) texte += f.libelle + Tab + t.DateAlignee + CrLf;
    }
}

void Fetes_Julien(Etat& e, std::string& texte) {
    if (e.instant.An < 40) return;
    BlocChretien(e, texte, PaquesJulien(e.instant.An), false);
}
