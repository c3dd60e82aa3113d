#pragma once
// State owned by the graphics: the record buffers of the point writer, the
// flags of one drawing, the driver's run values and its table of generators.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/lien.h"
#include "core/reponse_retenue.h"
#include "graphics/etat_prisme_universel.h"

struct Etat;

// One level of the point writer's buffer: whole record lines (each with its
// CR LF), with their count of characters (not bytes: an accented letter is
// one), on which the moves between levels are decided.
struct TamponXY {
    std::string texte;
    std::size_t caracteres = 0;

    void Ajouter(std::string_view t) {
        texte.append(t);
        for (char c : t)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    }
    void Ajouter(const TamponXY& autre) {
        texte += autre.texte;
        caracteres += autre.caracteres;
    }
    void Vider() {
        texte.clear();
        caracteres = 0;
    }
    bool empty() const { return texte.empty(); }
    bool operator==(const TamponXY&) const = default;
};

// A generator, a contour or another road of the driver: works on the state.
using Generateur = Lien<void(Etat&)>;

struct EtatGraphismes {
    // The point writer's buffer: records go to BufXY1, move to BufXY2 and
    // BufXY3 by blocks; the file receives BufXY3, BufXY2, BufXY1 in that order.
    TamponXY BufXY1, BufXY2, BufXY3;
    // A point that could not be written (not a number): the next record
    // written opens a new polyline.
    bool PlumeLeveeAttendue = false;

    // Flags of the drawing in the point file (-1 done, 0 to do); the erase
    // of the file clears them.
    int EnteteEcrit = 0;   // header records and origin cross written
    int ContourTrace = 0;  // the type's contour written

    std::string TexteCom;          // comment of the record being written
    std::string LibelleLigne;      // kind of the line being drawn, joined into comments
    int NumGraphisme = 0;          // graphism of the current indication
    double DemiCroix = 2;          // half-arm of the construction crosses, mm
    double LgAutreLieu = 0;        // longitude of indication 3070's place, + west
    std::string TexteTempsCalcul;  // " Temps de calcul : ..." of the last run
    int TypeHeureChiffres = 0;     // layer of the hour numerals being stored
    int JeuSignesZodiaque = 0;     // set of the zodiac signs last stored

    double TimerDialogue = 0;      // clock just before a generator's question, s
    double TempsDialogues = 0;     // seconds spent in the generators' questions
    EtatPrismeUniversel PrismeUniversel;  // the prism's and the universal dial's answers, for their dial
    TraceUniversel UniverselDuTrace;      // the universal dial's values of the run in progress
    // Values the generators share with the shadow point.
    double GrosseurAraignee = 0;   // body size of the azimuth spider, 1..7
    int ModeAzimutFixe = 0;        // -1 while the line of one chosen azimuth is drawn
    double OrdonneeGraphe = 0;     // value plotted at the current point of a graph
    double JourGraphe = 0;         // its day of the year
    // The year of the equation-of-time graphs while it stands answered (no
    // other graph drawn, nor the point file erased, since), with the epoch's
    // year it was answered at.
    ReponseRetenue<double, double> AnneeDemandee;
    // The year the curves of one year are drawn for, where a graph of the
    // year set it in the run (its answer, then the instant's year on
    // leaving); else the epoch's year.
    std::optional<double> AnneeDesCourbes;
    double CotePortable = 0;       // size of the portable altitude dial, mm; 0 when none
    int ReponseOuiNon = 0;         // code of the last Yes/No answer of a generator (6 yes, 7 no)
    // Declination limit (1..3) of the hours counted from sunrise or sunset,
    // asked once per drawing: the screen replay sets it back to 0.
    int LimiteDeclinaisons = 0;
    // Half-year (1 or 2) last given for the lines of sidereal time, with the
    // dial it was given for; the next drawing of that dial proposes the other one.
    ReponseRetenue<CadranDeLaReponse, double> SemestreSideral;
    // Explanation left by the last construction drawing of an inclined
    // declining dial (page 8's help button shows it).
    std::string TexteEpure;
    // The hour proposed by the question of the spots of a disc or eyelet: the
    // last answer, for the dial it was given for.
    ReponseRetenue<CadranDeLaReponse, std::string> HeureToroide;
    // Inner radius of the graduated circle, mm: its last answer, proposed again
    // for the dial it was given for (elsewhere the default is computed).
    ReponseRetenue<CadranDeLaReponse, double> RayonRapporteur;

    // True while the driver runs, and while the erase of the point file runs:
    // a click that reaches them through the event pump meanwhile is ignored.
    bool EnCours = false;
    bool EffacementEnCours = false;

    // The roads of the driver, registered at start-up (and by each test) as
    // their subsystems are built; an empty road is not available.
    std::array<Generateur, 17> GenerateursFamilles;  // by family 1..16
    Generateur Contours;             // contours and construction lines (before families 5, 7, 9)
    Generateur Accessoires;          // the accessory graphisms (graphism 6700 and above)
    Generateur EtudeAnglesHoraires;  // indication 3094
    Generateur SaisieFami5;          // family 5's entry dialogue, while its limit declination is 0
    // The flush of the buffers into the point file, and its erase for the
    // drawings that stand alone in it (the drawing file's code).
    Generateur Fichier_XY_Ecrire;
    Generateur Fichier_XY_Effacer;
    bool operator==(const EtatGraphismes&) const = default;
};
