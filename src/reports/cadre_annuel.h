#pragma once
// The frame that the yearly Sun and Moon tables share, step by step:
//
//   CadreAnnuel cadre(e, RemiseAn::Oui);        // saves An, empties the report
//   AnneeDeLaTable(e, VarianteAnnee::Courante);  // 1. year question -> An, Jo = Mo = 1
//   const double h = HeureDeLaTable(e, " Heure UT ", "12", Repli::Garder);  // 2.
//   r += CrLfSeul + Tab + " Titre." + CrLf;       // 3. title block (LigneTab helps)
//   cadre.Sablier();                              // 4. hourglass
//   PremierJanvier(e);                            //    the Sun of 1 January, unused
//   GrilleSemestrielle(e, reglages, cellule);     // 5. body: the half-year grid, a line a
//                                                 //    day (LignesDesJours) or the table's own
//   PiedCalculEffectue(e, false);                 // 6. footer
//   cadre.Terminer();                             // 7. An back (when asked), default pointer, beep
//
// Every exit, an abandoned run included, puts the pointer back, the precise
// mode off (for the table that raised it) and the year back (for the tables
// that restore it): the CadreAnnuel's destructor sees to it.
#include <functional>
#include <string>

struct Etat;

// ---- The run of a table ----------------------------------------------------

enum class RemiseAn { Oui, Non };

class CadreAnnuel {
public:
    // Keeps An, empties TexteRapport; with `precis`, raises ModePrecis (-1)
    // until the end of the run.
    CadreAnnuel(Etat& e, RemiseAn remise, bool precis = false);
    ~CadreAnnuel();
    CadreAnnuel(const CadreAnnuel&) = delete;
    CadreAnnuel& operator=(const CadreAnnuel&) = delete;

    // The year of the instant when the table started.
    double AnSauve() const { return anSauve_; }
    // Step 4: the hourglass pointer.
    void Sablier();
    // Step 7: the year back (RemiseAn::Oui), ModePrecis 0 (precise run), the
    // default pointer and a beep.
    void Terminer();

private:
    void Remettre();
    Etat& e_;
    double anSauve_;
    bool remise_;
    bool precis_;
    bool termine_ = false;
};

// ---- Step 1: the year --------------------------------------------------------

// The default answer: the year of the instant, or the one after it.
enum class VarianteAnnee { Courante, Suivante };

// Asks the year ("Année ", prompt QuestionAnnee of the year suggested from An)
// until the answer is a whole year within the models' range (AnneeTapee); an
// empty answer or Cancel abandons the action before anything is changed.
// Otherwise sets An to the year and Jo = Mo = 1, and returns the year.
double AnneeDeLaTable(Etat& e, VarianteAnnee variante);
// The same with a given suggested year and default answer.
double AnneeDeLaTable(Etat& e, double suggeree, double defaut);

// ---- Step 2: the hour --------------------------------------------------------

// What a table does with the hour typed: fold it into 0 to 24 h (-1 gives 23,
// 25 gives 1), or keep it as it is, the day of each date then moving with it.
enum class Repli { Replier, Garder };

inline const std::string QuestionHeureTable =
    " Heure U T  pour laquelle la table sera calculée  (en heure décimale) ";

// The largest hour, either way, that a table keeping its hour accepts.
inline constexpr double HeureLimite = 1e6;

// Asks the hour of Universal Time until the answer is a number (an empty
// answer or Cancel gives 0), writes it into He and returns it. Folded, any
// number gives an hour of the day; kept, an hour beyond HeureLimite is refused
// and asked again.
double HeureDeLaTable(Etat& e, const std::string& titre, const std::string& defaut, Repli repli,
                      const std::string& question = QuestionHeureTable);

// h - Int(h / 24) x 24, from 0 to 24; an hour so large that this formula
// loses it is folded exactly.
double ReplierHeure(double h);

// ---- Step 3: title lines -------------------------------------------------------

// The bare carriage return and line feed, and the bare line feed, that some
// title lines use in place of CrLf.
inline const std::string CrLfSeul = "\r\n";
inline const std::string Lf = "\n";

// Appends Tab, the text and CrLf: one explanation line of a title block.
void LigneTab(std::string& r, const std::string& texte);

// Within the French time zone's band of longitude (both bounds excluded), where
// the tables in UT add the note on French legal time.
bool PresDeGreenwich(const Etat& e);
inline const std::string NoteHeureLegale =
    " Pour convertir  en Temps Légal Français ajouter 1 heure en hiver, 2 en été ";

// ---- Step 4: the Sun of 1 January ----------------------------------------------

// JourJulien and Ephemerides for the instant as it stands (1 January of the
// table's year at the current He), computed once before the body.
void PremierJanvier(Etat& e);

// ---- Step 5: the half-year grid -----------------------------------------------

// How the month names head a block of the grid.
enum class FormeEntete {
    Simple,        // " " N1, six blanks, Tab, N2 ... N6
    Ajustee,       // " " and each name filled to 10, joined by Tab and " "
    AjusteeLarge,  // the same with two blanks first
    Espacee,       // two blanks, names followed by 10, 10, 10, 11, 11 blanks
};

struct ReglagesGrille {
    int crlfAvantEntete = 1;   // CrLf written before each block's header
    FormeEntete entete = FormeEntete::Simple;
    std::string remplissage;   // a cell past the month's end: blanks and Tab
    int crlfApresBloc = 1;     // CrLf written after day 31 of each block
};

// Computes the cell of the date in Jo, Mo (An the table's year) and returns
// its text, Tab first.
using CelluleGrille = std::function<std::string(Etat&)>;

// The year as two blocks, January to June and July to December, days in rows
// and months in columns: day labels, an empty line before days 11 and 21, a
// filler for dates past a month's end (which computes nothing). Leaves Jo = 31,
// Mo = 12 and NbJoursMois = 31.
void GrilleSemestrielle(Etat& e, const ReglagesGrille& reglages, const CelluleGrille& cellule);

// ---- Step 5: a line a day ------------------------------------------------------

// J0, the Julian day of 1 January of the table's year at 0 h (He set to 0 for
// JourJulien, then to h).
double JourJulienPremierJanvier(Etat& e, double h);

// The days of the year by the four-year rule: 365 dates from J0, 366 when An
// is divisible by 4 (so 1900 ends with 1 January 1901, 1582 ten days into
// 1583). For each Julian day J: T1 = (J - 2451545 + h / 24) / 36525 and its
// powers, Jj = J + h / 24, Ephemerides and JourJulien_Inverse; then appends the
// month's header when MoInv differs from the line before (the first line
// always opens a month), an empty line before a Monday, and the day's line.
void LignesDesJours(Etat& e, double J0, double h, const std::function<std::string(Etat&)>& enTeteMois,
                    const std::function<std::string(Etat&)>& ligne);

// ---- Step 6: footers -----------------------------------------------------------

// LigneCalculEffectue, then "          Fin" and CrLf (a Tab before it when
// `tabAvantFin`).
void PiedCalculEffectue(Etat& e, bool tabAvantFin);
// "          Fin" and CrLf alone, for a table whose caller writes the date.
void PiedFin(Etat& e);

// ---- Shared helpers ---------------------------------------------------------------

// A number of blanks.
std::string Blancs(int n);
// `blancs` blanks, then the text filled out with blanks at its end to
// `largeur` characters (Cadrer_Droite): one column of a line-a-day table.
std::string Colonne(int blancs, std::string texte, int largeur);
