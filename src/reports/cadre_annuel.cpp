/*
 * Holds the frame the yearly tables share. CadreAnnuel saves and restores the instant's year, the
 * precise mode and the pointer. The year and hour questions write their answers into e.instant
 * before the body runs. The body helpers then drive e.instant day by day: the half-year grid and
 * the line-a-day loop call the dating and ephemeris routines and append to e.rapport.TexteRapport.
 * The steps must run in order, because each step reads the instant fields the step before left.
 */
#include "reports/cadre_annuel.h"

#include <cmath>

#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/soleil.h"
#include "core/textes.h"

// ---- The run of a table ----------------------------------------------------

CadreAnnuel::CadreAnnuel(Etat& e, RemiseAn remise, bool precis)
    : e_(e), anSauve_(e.instant.An), remise_(remise == RemiseAn::Oui), precis_(precis) {
    // The report is emptied at construction, so each table appends to a blank text.
    e.rapport.TexteRapport.clear();
    if (precis_) e.noyau.ModePrecis = -1;
}

// If the run ends without Terminer, for example through an abandoned question, the pointer, year
// and precise mode are still put back, but there is no beep.
CadreAnnuel::~CadreAnnuel() {
    if (!termine_) Remettre();
}

void CadreAnnuel::Sablier() { e_.plateforme.systeme->Sablier(true); }

void CadreAnnuel::Remettre() {
    // The saved year is the one from construction, before AnneeDeLaTable overwrote An.
    if (remise_) e_.instant.An = anSauve_;
    if (precis_) e_.noyau.ModePrecis = 0;
    e_.plateforme.systeme->Sablier(false);
}

void CadreAnnuel::Terminer() {
    // Remettre runs first and termine_ is set after it, so the destructor does not restore a
    // second time. Only a completed run beeps.
    Remettre();
    termine_ = true;
    e_.plateforme.systeme->Bip();
}

// ---- Step 1: the year --------------------------------------------------------

double AnneeDeLaTable(Etat& e, double suggeree, double defaut) {
    const double an = AnneeTapee(*e.ui, QuestionAnnee(suggeree), TexteNombre(defaut));
    e.instant.An = an;
    // Jo = Mo = 1 puts the instant on 1 January, which JourJulienPremierJanvier and PremierJanvier
    // count on.
    e.instant.Jo = 1;
    e.instant.Mo = 1;
    return an;
}

double AnneeDeLaTable(Etat& e, VarianteAnnee variante) {
    const double an = e.instant.An;
    return AnneeDeLaTable(e, AnneeSuggeree(an), variante == VarianteAnnee::Courante ? an : AnneeSuivante(an));
}

// ---- Step 2: the hour --------------------------------------------------------

double ReplierHeure(double h) {
    // Int rounds down: -1 gives -1 + 24 = 23, and 25 gives 1. The fmod branch handles only results
    // pushed out of range by precision loss.
    double r = h - Int(h / 24) * 24;
    if (!(r >= 0 && r <= 24)) {
        r = std::fmod(h, 24);
        if (r < 0) r += 24;
    }
    return r;
}

double HeureDeLaTable(Etat& e, const std::string& titre, const std::string& defaut, Repli repli,
                      const std::string& question) {
    // A kept hour moves the day of each date with it, within HeureLimite: the
    // Sun of a farther instant overflows and the dates come back wrong.
    NombreAttendu attendu{"l'heure UT en heures décimales", "12"};
    // Bounds are set only for a kept hour; a folded hour accepts any number.
    if (repli == Repli::Garder) {
        attendu.min = -HeureLimite;
        attendu.max = HeureLimite;
    }
    double h = DemanderNombre(*e.ui, question, titre, defaut, attendu).value_or(0);
    if (repli == Repli::Replier) h = ReplierHeure(h);
    e.instant.He = h;
    return h;
}

// ---- Steps 3 and 4 -------------------------------------------------------------

void LigneTab(std::string& r, const std::string& texte) { r += Tab + texte + CrLf; }

// The band is 7.5 degrees either side of Greenwich, with both ends open.
bool PresDeGreenwich(const Etat& e) { return e.lieu.Lg > -7.5 && e.lieu.Lg < 7.5; }

void PremierJanvier(Etat& e) {
    JourJulien(e);
    Ephemerides(e);
}

// ---- Step 5: the half-year grid -----------------------------------------------

namespace {

std::string EnTeteBloc(Etat& e, const ReglagesGrille& g, int premier) {
    std::string t;
    for (int i = 0; i < g.crlfAvantEntete; ++i) t += CrLf;
    t += Blancs(6) + "Jour   " + Tab;
    for (int k = 0; k < 6; ++k) {
        std::string nom = NomDuMois(e, premier + k);
        switch (g.entete) {
            case FormeEntete::Simple:
                // The first name gets a leading blank; the last gets no trailing blanks or Tab.
                t += (k == 0 ? " " : "") + nom + (k < 5 ? Blancs(6) + Tab : "");
                break;
            case FormeEntete::Ajustee:
            case FormeEntete::AjusteeLarge:
                if (k == 0) t += g.entete == FormeEntete::AjusteeLarge ? "  " : " ";
                else t += Tab + " ";
                t += Cadrer_Droite(nom, 10);
                break;
            case FormeEntete::Espacee: {
                static const int apres[5] = {10, 10, 10, 11, 11};
                t += (k == 0 ? "  " : "") + nom + (k < 5 ? Blancs(apres[k]) + Tab : "");
                break;
            }
        }
    }
    return t + CrLf;
}

}  // namespace

void GrilleSemestrielle(Etat& e, const ReglagesGrille& g, const CelluleGrille& cellule) {
    EtatInstant& t = e.instant;
    std::string& r = e.rapport.TexteRapport;
    // h is the month offset: 0 covers January to June, 6 covers July to December.
    for (int h : {0, 6}) {
        for (int j = 0; j <= 31; ++j) {
            for (int k = 1; k <= 6; ++k) {
                // Day 0 is no row: it writes the block's header and goes on as day 1.
                if (j == 0) {
                    r += EnTeteBloc(e, g, h + 1);
                    j = 1;
                }
                t.Jo = j;
                t.Mo = h + k;
                // The name is discarded; the call is made so that NbJoursMois matches t.Mo for the
                // test that follows.
                NomDuMois(e, t.Mo);
                // Past the month's end, or a day the Gregorian reform left
                // out (5 to 14 October 1582): the filler.
                if (t.Jo > t.NbJoursMois || !JourDuCalendrier(t.An, t.Mo, t.Jo)) {
                    r += g.remplissage;
                    continue;
                }
                const std::string texte = cellule(e);
                // Only the first column adds these breaks, so the empty line comes once per row.
                if (k == 1 && (j == 11 || j == 21)) r += CrLf;
                if (k == 1) r += Blancs(6) + TexteNombre(j) + Blancs(6);
                r += texte;
                if (k == 6) r += CrLf;
            }
        }
        for (int i = 0; i < g.crlfApresBloc; ++i) r += CrLf;
    }
}

// ---- Step 5: a line a day ------------------------------------------------------

double JourJulienPremierJanvier(Etat& e, double h) {
    // J0 is the Julian day at 0 h. He is then set to h so later calls see the table's hour.
    e.instant.He = 0;
    JourJulien(e);
    const double J0 = e.instant.Jj;
    e.instant.He = h;
    return J0;
}

void LignesDesJours(Etat& e, double J0, double h, const std::function<std::string(Etat&)>& enTeteMois,
                    const std::function<std::string(Etat&)>& ligne) {
    EtatInstant& t = e.instant;
    std::string& r = e.rapport.TexteRapport;
    // A year divisible by 4 gets n = 365, and since both ends are inclusive it yields 366 dates;
    // 2024 / 4 = 506 is one such year.
    const double n = t.An / 4 == Int(t.An / 4) ? 365 : 364;
    bool premiere = true;
    double moisPrecedent = 0;
    BouclePour<double>(J0, J0 + n, 1, [&](double& J) {
        // T1 is Julian centuries from 2451545, the J2000.0 epoch, and includes the table's hour.
        t.T1 = (J - 2451545 + h / 24) / 36525;
        t.T2 = t.T1 * t.T1;
        t.T3 = t.T2 * t.T1;
        t.T4 = t.T3 * t.T1;
        t.Jj = J + h / 24;
        Ephemerides(e);
        JourJulien_Inverse(e, t.Jj);
        // premiere forces a header on the first line even though moisPrecedent starts at 0.
        if (premiere || t.MoInv != moisPrecedent) {
            r += enTeteMois(e);
            moisPrecedent = t.MoInv;
            premiere = false;
        }
        if (t.Js == "Lu.") r += CrLf;
        r += ligne(e);
        return true;
    });
}

// ---- Step 6: footers -----------------------------------------------------------

void PiedCalculEffectue(Etat& e, bool tabAvantFin) {
    e.rapport.TexteRapport += LigneCalculEffectue(e);
    // The Tab falls between the calculation line and "Fin".
    if (tabAvantFin) e.rapport.TexteRapport += Tab;
    PiedFin(e);
}

void PiedFin(Etat& e) { e.rapport.TexteRapport += "          Fin" + CrLf; }

// ---- Shared helpers ---------------------------------------------------------------


std::string Blancs(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

// Blancs turns a negative count into no blanks, so blancs ≤ 0 adds no indent.
std::string Colonne(int blancs, std::string texte, int largeur) { return Blancs(blancs) + Cadrer_Droite(texte, largeur); }
