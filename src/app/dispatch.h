#pragma once
// The road of the reports: a request of page 1 stores its code in Selecteur
// and the purpose in the caption of page 3's confirm button; the confirm button
// commits the epoch and place, has them confirmed, runs the action of the code
// and shows its report with its footer in page 1's report area.
//
// The actions are reached by name through a table that each subsystem fills
// with explicit registration calls; an action not registered answers that it
// is not available in this version.
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <string>

#include "core/annee_des_tables.h"
#include "core/saisie_nombres.h"
#include "core/saisie_parties.h"
#include "core/textes.h"
#include "dial/saisie_parametres.h"  // EchelleEcran

struct Etat;

// ---- The table of actions ------------------------------------------------

// The search of the instant of a solar longitude (Lv in e.astre.Lv, the year in
// e.instant.An; the found instant left in AnInv, MoInv, JoInv, HeInv), used by
// page 3's zodiacal date.
inline const std::string ActionDatLV = "DatLV";

class TableActions {
public:
    using Procedure = std::function<void(Etat&)>;
    void Enregistrer(const std::string& nom, Procedure p) { procedures_[nom] = std::move(p); }
    bool Existe(const std::string& nom) const { return procedures_.count(nom) != 0; }
    // The names registered, in alphabetical order.
    std::vector<std::string> Noms() const {
        std::vector<std::string> r;
        for (const auto& [nom, p] : procedures_) r.push_back(nom);
        return r;
    }
    // Runs the named action, from a fresh program's working modes, which it
    // puts back as it found them (core/modes_travail.h). Not registered: says
    // it is not available and returns false. Abandoned (ActionAbandonnee):
    // shows its message, false.
    bool Executer(Etat& e, const std::string& nom) const;

private:
    std::map<std::string, Procedure> procedures_;
};

// Names of the page actions registered by the Qt side as the pages land.
namespace ActionPage {
inline const std::string Page2 = "Form2";                 // board method page, with its figure
inline const std::string Planchette = "Methode_Planchette";  // code 11: page 2 with its default data
inline const std::string Page4 = "Form4";
inline const std::string Page5 = "Form5";
inline const std::string Page6 = "Form6";
inline const std::string Page7 = "Form7";
inline const std::string Page8 = "Form8";
inline const std::string Page11 = "Form11";
inline const std::string Page12 = "Form12";
inline const std::string Page13 = "Form13";
inline const std::string CarteDuCiel = "Carte_Du_Ciel";  // code 17
// Page 5 shown with the current type's number, name and constraint.
inline const std::string Page5Type = "Form5_Type";
// Page 5 shown and its stored set-up read back and shown (its Command1).
inline const std::string Page5Valeurs = "Form5_Valeurs";
// Page 6 shown, its list filled with the type's indications, its place and
// type fields written (type number, two blanks, common name).
inline const std::string Page6Liste = "Form6_Liste";
// The same after a graph item (type number, one blank, common name).
inline const std::string Page6Graphique = "Form6_Liste_Graphique";
// Page 6 loaded and filled (ordinary list, place, type) without being shown.
inline const std::string Page6Remplie = "Form6_Remplie";
// Page 8 shown, its picture white, persistent and cleared, the whole point file
// replayed and the label layers drawn.
inline const std::string DessinPage8 = "Form8_Dessin_Complet";
inline const std::string EffacerFichierXY = "Fichier_XY_Effacer";
inline const std::string SaisieParametres = "Saisie_Parametres_Repartition";
// Code 30: the questions and the explained run of the core procedures.
inline const std::string ExemplesNumeriques = "Exemples_Numeriques";
}  // namespace ActionPage

// ---- What the confirmation needs of the pages ----------------------------

// The fields of page 3 that the confirmation reads; with the latitude and
// the longitude that the coordinate fields were filled from, while they show
// them untouched (the value, not its rounded display).
struct ChampsEpoqueLieu {
    std::string An, Mois, Jour, Heure, Minutes, Secondes;
    std::string Latitude, Longitude, Lieu;
    std::optional<double> PhiEcrit = {}, LgEcrit = {};
    // The hour the page wrote into the hour, minutes and seconds fields,
    // while the three hold what it wrote: what they give back, not the
    // seconds as rounded for the eye.
    std::optional<double> HeureRemplie = std::nullopt;
};

class PagesCommande {
public:
    virtual ~PagesCommande() = default;
    virtual ChampsEpoqueLieu LireChamps() = 0;
    // Page 3's field of the Sun's ecliptic longitude.
    virtual void EcrireLongitudeSolaire(const std::string& texte) = 0;
    // Page 1's report area, page 1 not brought forward.
    virtual void ZoneRapport(const std::string& texte) = 0;
    // Pending events run, page 1 shown (normal window state, in front).
    virtual void MontrerPage1() = 0;
    // The same, then its report area := texte.
    void MontrerRapport(const std::string& texte) {
        MontrerPage1();
        ZoneRapport(texte);
    }
    // Page 3's recall of the place and epoch in force into its fields.
    virtual void RappelPage3() = 0;
    // Page 3's confirm button: caption and background &HBBGGRR.
    virtual void LegendeCommande13(const std::string& legende) = 0;
    virtual void FondCommande13(long bbggrr) = 0;
};

// ---- The confirmation and the dispatcher ---------------------------------

// A field's text without the blanks around it (to compare a field with its
// initial text, such as "Txt14").
std::string SansBlancsAutour(const std::string& t);

// Letter and sign of a coordinate field: the warning text, or "" when they
// agree. The letter is the compass letter the field ends with, either case,
// W standing for O.
std::string AvertissementLatitude(double Phi, const std::string& champ);
std::string AvertissementLongitude(double Lg, const std::string& champ);

// The epoch and the place of page 3's fields, as they were checked: the
// date, the decimal hour, the latitude and the longitude (positive west).
struct EpoqueLieuLus {
    DateSaisie date;
    double He = 0;
    double Phi = 0, Lg = 0;
};

// Puts the latitude and the longitude checked into the place and tests the
// letters of the two coordinate fields, with their warnings.
void TesterLettres(Etat& e, const ChampsEpoqueLieu& c, const EpoqueLieuLus& lus);

// The working instant put at the epoch in force.
void InstantDesTextes(Etat& e);

// |2000 - An| > 2000.
bool AnneeEloignee(double An);
inline const std::string MessageAnneeEloignee =
    " Date éloignée, (+ de 20 siècles) résultats \r\n  pouvant être erronés ";

// The coordinate fields can be committed: neither blank (nor the name field
// its initial text "Txt14"), and every number field a number its range
// accepts (the degree sign, the letter and the hour's units the page writes
// set aside): the latitude within -90 to 90, the year within the models'
// years, a date that the calendar has, a time of day no later than 24 h.
// Returns the values checked, which the commit uses as they are; otherwise
// says what is wrong and returns nothing.
std::optional<EpoqueLieuLus> ChampsValides(Etat& e, const ChampsEpoqueLieu& c);
// The epoch read by the check is the epoch in force (and the working
// instant's); a proposal waiting for page 3 is dropped.
void CopierEpoque(Etat& e, const EpoqueLieuLus& lus);
// What page 3's number fields expect.
NombreAttendu AttenduLatitudePage3();
NombreAttendu AttenduLongitudePage3();
enum class Confirmation { Refusee, Oui, Non };
// Page 3's confirmation: refuses blank coordinates, asks the Yes/No question
// (answer in ReponseTexte), and after a Yes commits the epoch, the Julian day,
// the ephemeris, the place with its letter tests and the name.
Confirmation Confirmer(Etat& e, PagesCommande& pages);

// Page 3's "commit and back to page 1": no question, no letter test.
void ValiderEtRetour(Etat& e, PagesCommande& pages);

// The endings of the actions.
enum class Fin { Aucune, E1, E2, E3, E4, E5 };
struct LigneAction {
    int code;
    std::string procedure;  // name in the table of actions ("" for the dispatcher's own)
    Fin fin;
};
// The row of a code 0..30, nullptr outside.
const LigneAction* LigneDuCode(int code);

// The footer of an ending, for the short date of today (DateCourte).
std::string PiedDePage(Fin fin, const std::string& aujourdhui, const std::string& Dat);

// The click of page 3's confirm button, run within the click's action
// (ActionDeLUtilisateur): its ending reads what its procedure left.
void Commande13(Etat& e, PagesCommande& pages, const TableActions& actions);

// ---- The requests of page 1 ------------------------------------------------

// "Cmd 13" CrLf CrLf purpose CrLf CrLf " OK " (one CrLf before " OK " when `court`).
std::string LegendeRequete(const std::string& objet, bool court = false);

struct Requete {
    int code;
    std::string objet;  // purpose text
    bool vider;         // report area emptied first
    bool horloge;       // clock read
    bool constantes;    // Constantes run
};
// The requests made by page 1's menu items and buttons, by control name.
const std::map<std::string, Requete>& TableRequetes();

// ---- Page 1's computing helpers --------------------------------------------

// Page 1's re-show: the call counters' display when counting is on (the slots
// are emptied), else the report text. Counting stops; TexteCompteurs ends empty.
std::string TexteReaffichage(Etat& e);

// The demonstration dials of page 1: their procedures in the order of the
// choice, and the text of the choice.
const std::vector<std::string>& CadransDemonstration();
std::string TexteChoixDemonstration();

// The about text: seventeen lines joined by CrLf.
std::string TexteAPropos();
