// Time of each yearly Sun table, whole, once per iteration: a year of cells
// at Paris, the questions answered by a dialogue that gives the year 2026, the
// hour 12, Universal Time, -60 degrees of azimuth, seconds, the true rises and
// sets, every day (not Sundays only) and the set-up's plane. The ordinary
// calendar and the prayer table (default norms) are measured the same way,
// and so are the Moon's correction table and the reports of one instant
// (page 3's epoch 14 March 2026, 21 h 30 UT, or 14 January for the phases'
// 14 lunations).
#include <benchmark/benchmark.h>

#include <string>

#include "core/etat.h"
#include "core/nombres.h"
#include "platform/dialogues.h"
#include "reports/bedos_de_celles.h"
#include "reports/levers_couchers.h"
#include "reports/meme_declinaison.h"
#include "reports/rapport_instant.h"
#include "reports/rapports_lune.h"
#include "reports/calendriers.h"
#include "reports/tables_soleil.h"

namespace {

class Reponses final : public Dialogues {
public:
    int MsgBox(const std::string& prompt, int, const std::string&) override {
        return prompt.find("dimanches") != std::string::npos ? Reponse::Non : Reponse::Oui;
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string&) override {
        if (prompt.find("bissextile") != std::string::npos) return "2026";
        if (prompt.find("l'an  prochain") != std::string::npos) return "2026";
        if (prompt.find("Azimut") != std::string::npos) return "-60";
        if (prompt.find("0 : UT") != std::string::npos) return "0";
        if (prompt.find("Levers couchers") != std::string::npos) return "1";
        return "12";
    }
};

// `mois`: the month of page 3's epoch for the reports of one instant (0: the
// tables, which ask their year).
void MesurerTable(benchmark::State& state, void (*table)(Etat&), double mois = 0) {
    Etat e;
    Reponses dialogues;
    Plateforme p = e.plateforme;
    p.ui = &dialogues;
    e.Brancher(p);
    e.lieu.Lieu = "Paris";
    e.lieu.Phi = 48.8333;
    e.lieu.Lg = -2.3372;
    e.plan.Dg = -28;
    e.plan.Z = 90;
    e.astre.Epsi = 23.4362;
    for (auto _ : state) {
        e.instant.An = 2026;
        if (mois != 0) {
            e.instant.Mo = mois;
            e.instant.Jo = 14;
            e.instant.He = 21.5;
            e.reglages.EpoqueEnVigueur = EpoqueDe(2026, mois, 14, 21.5);
        }
        table(e);
        benchmark::DoNotOptimize(e.rapport.TexteRapport.size());
    }
}

BENCHMARK_CAPTURE(MesurerTable, Declinaison, Table_Declinaison_Soleil)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, EquationDuTemps, Table_EquationDuTemps)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, TempsDePassage, Table_TempsDePassage_Soleil)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, PassageAzimut, Table_Passage_Azimut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, DeEqDureeJour, Table_De_Eq_DureeJour)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, PetitCalendrier, Table_De_Eq_PetitCalendrier)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, Astrolabe, Table_Astrolabe_Lv_Ad)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, ConversionHeureVraieLegale, Table_Conversion_HeureVraie_Legale)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, LeversCouchers, Table_Levers_Couchers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, LeversCouchersCadran, Table_Levers_Couchers_Cadran)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, BedosDeCelles, Tables_BedosDeCelles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, BedosDeCellesUT, Tables_BedosDeCelles_UT)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, DatesMemeDeclinaison, Table_Dates_MemeDeclinaison)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, CalendrierOrdinaire, Calendrier_Ordinaire)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, HorairesPrieres, Horaires_Prieres)->Unit(benchmark::kMillisecond);
// The Moon's lag behind the mean Sun: a Moon corrected for the place each day.
BENCHMARK_CAPTURE(MesurerTable, CorrectionLuneSoleilMoyen, Table_CorrectionLune_SoleilMoyen)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, EphemeridesInstant, Rapport_Ephemerides_Instant, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, LuneInstant, Rapport_Lune_Instant, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerTable, PhasesLuneJanvier, Rapport_PhasesLune, 1)->Unit(benchmark::kMillisecond);

}  // namespace
