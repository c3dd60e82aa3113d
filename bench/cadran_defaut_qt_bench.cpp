// The default dial end to end: type 700 at Paris (Dg -28, Z 90, unit 30 mm),
// every indication the type offers run by the graphism driver into one point
// file under one header, every question answered with its proposal, as a user
// who presses Enter. Beside it, the compute floor of the same drawing: the
// shadow points alone (the Sun of each point and its projection on the dial,
// as the generators asked them), without records or file. And page 8's replay
// of that point file into an image of page 8's picture at 100 %.
//
// Then the same dial drawn by a user who keeps what the file holds (Non to
// the star's and the Moon's "voulez-vous effacer le fichier ?"), in turn onto
// an empty point file and onto a point file that already holds 50 MB of
// earlier drawings, as a program started on that file finds it. The drawing
// must cost the same whatever the file holds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rapports.h"

#include "app/actions_enregistrees.h"
#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/plan_cadran.h"
#include "core/soleil.h"
#include "dial/calculs_xy.h"
#include "drawing/dessin_ecran.h"
#include "drawing/fichier_etiquettes.h"
#include "drawing/fichier_xy.h"
#include "graphics/graphismes.h"
#include "platform/dialogues.h"
#include "platform/qt/plateforme_qt.h"

namespace {

namespace fs = std::filesystem;

// Every question takes its proposal; a message is acknowledged, a Yes/No
// question answered Yes, but the erase of the point file while
// `garderLeFichier` is set.
class Entree final : public Dialogues {
public:
    bool garderLeFichier = false;
    int MsgBox(const std::string& invite, int boutons, const std::string&) override {
        const int jeu = boutons & 7;
        if (jeu != Boutons::OuiNon && jeu != Boutons::OuiNonAnnuler) return Reponse::OK;
        if (garderLeFichier && invite.find("effacer le fichier") != std::string::npos) return Reponse::Non;
        return Reponse::Oui;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaut) override {
        return defaut;
    }
};

// What the dial geometry was asked for one shadow point: the instant and the
// Sun the generator had set.
struct Demande {
    double An, Mo, Jo, He;
    EtatAstre astre;
};

struct Cadran {
    fs::path dossier = fs::temp_directory_path() / ("umbrafex_bench_700_" + std::to_string(::getpid()));
    Entree entree;
    Etat e;
    std::vector<int> indications;
    std::vector<Demande> demandes;
    bool relever = false;

    Cadran() {
        fs::create_directories(dossier);
        Plateforme p = e.plateforme;
        p.ui = &entree;
        e.Brancher(p);
        e.reglages.DossierFichiers = dossier.string();
        Typo_Cadran_Noms(e);
        Typo_Indication_Nom(e);
        EnregistrerGeometrieCadran(e);
        EnregistrerGraphismes(e);
        e.lieu.Lieu = "Paris (Observatoire) ";
        e.lieu.Phi = 48.83;
        e.lieu.Lg = -2.33;
        e.plan.Dg = -28;
        e.plan.Z = 90;
        Coordonnées_CHE(e);
        e.cadran.Typca = 700;
        Tableau(e);
        e.cadran.Fami = e.cadran.Catalogue_Cadrans.Famille(700);
        e.dimensions.Nom_Unite = "Longueur du style droit.";
        e.dimensions.Unite = 30;
        e.dimensions.Unite_Defaut = 30;
        e.instant.An = 2026;
        e.instant.Mo = 6;
        e.instant.Jo = 21;
        e.instant.He = 10;
        for (int n = TablesIndications::Premier; n <= TablesIndications::Dernier; ++n)
            if (e.cadran.Catalogue_Indications.Graphisme(n) != 0) indications.push_back(n);
        // The shadow point of the type's family, noted while `relever` is set.
        auto& calcul = e.point.CalculsFamilles[static_cast<std::size_t>(e.cadran.Fami)];
        auto geometrie = calcul;
        calcul = [this, geometrie](Etat& et) {
            if (relever)
                demandes.push_back({et.instant.An, et.instant.Mo, et.instant.Jo, et.instant.He, et.astre});
            geometrie(et);
        };
    }
    ~Cadran() {
        std::error_code ec;
        fs::remove_all(dossier, ec);
    }

    // The point file emptied and the drawing's state with it.
    void Effacer() {
        std::error_code ec;
        fs::remove(Fichier_XY(e), ec);
        Fichier_XY_Effacer(e);
    }

    // Every indication into the point file; those abandoned are counted.
    int Dessiner() {
        int abandons = 0;
        for (int n : indications) {
            e.cadran.Numéro_Indication = n;
            try {
                Graphismes_Répartition(e);
            } catch (const ActionAbandonnee&) {
                // An indication whose generator is not in this build says so and stops.
                ++abandons;
            }
        }
        return abandons;
    }

    std::size_t TailleFichier() const {
        std::error_code ec;
        const auto t = fs::file_size(Fichier_XY(e), ec);
        return ec ? 0 : static_cast<std::size_t>(t);
    }
};

Cadran& LeCadran() {
    static Cadran c;
    return c;
}

// The CPU time of the process so far, seconds.
double TempsProcesseur() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void CadranParDefautFichierXY(benchmark::State& etat) {
    Cadran& c = LeCadran();
    int abandons = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        c.Effacer();
        etat.ResumeTiming();
        abandons = c.Dessiner();
    }
    etat.counters["indications"] = static_cast<double>(c.indications.size());
    etat.counters["abandons"] = abandons;
    etat.counters["octets"] = static_cast<double>(c.TailleFichier());
}
BENCHMARK(CadranParDefautFichierXY)->Unit(benchmark::kMillisecond);

// The point file holding `octets` of earlier drawings (the default dial's
// records over and over) and its label file, as a program started on them
// finds them; nothing for 0. Made once; before each drawing the point file
// is that file again, cut back to its first `octets` (a second name of it, so
// that its megabytes are not written again at each drawing).
class FichierDeDepart {
public:
    FichierDeDepart(Cadran& c, std::size_t octets) : c_(c) {
        if (octets == 0) return;
        c.Effacer();
        c.entree.garderLeFichier = true;
        c.Dessiner();
        std::ifstream f(Fichier_XY(c.e), std::ios::binary);
        const std::string dessin((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        {
            std::ofstream o(modele_, std::ios::binary | std::ios::trunc);
            for (taille_ = 0; taille_ < octets; taille_ += dessin.size()) o << dessin;
        }
        Remettre();
        // The start writes the label file again for that point file.
        Etiquettes_Lire(c.e);
        fs::copy_file(Fichier_Etiquettes(c.e), etiquettes_, fs::copy_options::overwrite_existing);
    }
    ~FichierDeDepart() {
        std::error_code ec;
        fs::remove(modele_, ec);
        fs::remove(etiquettes_, ec);
    }
    // A new drawing started on the file, after a program start on it.
    void Remettre() {
        c_.Effacer();
        if (taille_ == 0) return;
        fs::resize_file(modele_, taille_);
        fs::remove(Fichier_XY(c_.e));
        fs::create_hard_link(modele_, Fichier_XY(c_.e));
        if (fs::exists(etiquettes_))
            fs::copy_file(etiquettes_, Fichier_Etiquettes(c_.e), fs::copy_options::overwrite_existing);
        Etiquettes_Lire(c_.e);
    }

private:
    Cadran& c_;
    std::size_t taille_ = 0;
    fs::path modele_ = c_.dossier.parent_path() / (c_.dossier.filename().string() + "_modele.txt");
    fs::path etiquettes_ = c_.dossier.parent_path() / (c_.dossier.filename().string() + "_etiquettes.txt");
};

// The dial drawn, keeping what the file holds, onto an empty point file and
// onto one that holds 50 MB, in turn at each iteration so that both meet the
// same machine: their CPU times per drawing and their ratio.
void CadranSurFichierDe50MoContreVide(benchmark::State& etat) {
    Cadran& c = LeCadran();
    FichierDeDepart vide(c, 0), plein(c, 50u << 20);
    c.entree.garderLeFichier = true;
    double temps[2] = {0, 0};
    std::size_t octets = 0;
    for (auto _ : etat) {
        for (int k = 0; k < 2; ++k) {
            etat.PauseTiming();
            (k == 0 ? vide : plein).Remettre();
            etat.ResumeTiming();
            const double debut = TempsProcesseur();
            c.Dessiner();
            temps[k] += TempsProcesseur() - debut;
        }
        octets = c.TailleFichier();
    }
    c.entree.garderLeFichier = false;
    const auto n = static_cast<double>(etat.iterations());
    etat.counters["ms_vide"] = temps[0] / n * 1e3;
    etat.counters["ms_50Mo"] = temps[1] / n * 1e3;
    etat.counters["rapport"] = temps[0] > 0 ? temps[1] / temps[0] : 0;
    etat.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(CadranSurFichierDe50MoContreVide)->Unit(benchmark::kMillisecond)->MinTime(4);
const RapportAImprimer surFichierPlein("CadranSurFichierDe50MoContreVide", "", 1.2);

// The same shadow points, computed alone: for each, the Sun at its instant
// (Julian day, ephemeris, hour angle, horizontal coordinates), then the
// generator's Sun put back and projected by the dial geometry.
void CalculerLePlancher(Cadran& c) {
    if (c.demandes.empty()) {
        c.Effacer();
        c.relever = true;
        c.Dessiner();
        c.relever = false;
    }
    Etat& e = c.e;
    for (const Demande& d : c.demandes) {
        e.instant.An = d.An;
        e.instant.Mo = d.Mo;
        e.instant.Jo = d.Jo;
        e.instant.He = d.He;
        JourJulien(e);
        Ephemerides(e);
        TP_et_AngleHoraire(e);
        Azimut_et_hauteur(e);
        e.astre = d.astre;
        Calculs_xy_Répartition(e);
        benchmark::DoNotOptimize(e.point);
    }
}

void PlancherOmbresDuCadran(benchmark::State& etat) {
    Cadran& c = LeCadran();
    CalculerLePlancher(c);
    for (auto _ : etat) CalculerLePlancher(c);
    etat.counters["points"] = static_cast<double>(c.demandes.size());
}
BENCHMARK(PlancherOmbresDuCadran)->Unit(benchmark::kMillisecond);

// The default dial and its floor in turn at each iteration, so that both meet
// the same machine: their CPU times and their ratio.
void CadranParDefautContrePlancher(benchmark::State& etat) {
    Cadran& c = LeCadran();
    CalculerLePlancher(c);
    double cadran = 0, plancher = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        c.Effacer();
        etat.ResumeTiming();
        double debut = TempsProcesseur();
        c.Dessiner();
        cadran += TempsProcesseur() - debut;
        debut = TempsProcesseur();
        CalculerLePlancher(c);
        plancher += TempsProcesseur() - debut;
    }
    const auto n = static_cast<double>(etat.iterations());
    etat.counters["ms_cadran"] = cadran / n * 1e3;
    etat.counters["ms_plancher"] = plancher / n * 1e3;
    etat.counters["rapport"] = plancher > 0 ? cadran / plancher : 0;
}
BENCHMARK(CadranParDefautContrePlancher)->Unit(benchmark::kMillisecond)->MinTime(4);
const RapportAImprimer surPlancher("CadranParDefautContrePlancher", "", 3);

// Page 8's replay of the whole point file on an image of its picture
// (1000 x 600 dots), at the scale of 100 %.
void RejeuPage8Cent(benchmark::State& etat) {
    Cadran& c = LeCadran();
    c.Effacer();
    c.Dessiner();
    Etat& e = c.e;
    e.dimensions.Echelle = 100;
    e.dessin.FondClair = -1;
    SurfaceImage s(1000, 600);
    for (auto _ : etat) {
        s.Effacer();
        Dessin_Fichier_XY_Ecran(e, s);
        benchmark::DoNotOptimize(s.Image().constBits());
    }
    etat.counters["octets"] = static_cast<double>(c.TailleFichier());
}
BENCHMARK(RejeuPage8Cent)->Unit(benchmark::kMillisecond);

}  // namespace
