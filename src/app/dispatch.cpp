/*
 * Runs named actions from a table of procedures, checks page 3's place and epoch fields, and maps
 * each request code to its procedure and report footer. A Cmd 13 click flows as follows: the
 * fields are read and checked by ChampsValides, then committed and saved. Confirmer checks them
 * again and asks Yes or No. LigneDuCode(Selecteur) then picks the row, TableActions::Executer runs
 * it, and Terminer appends the footer. The click's state lives in Etat: e.reglages.Selecteur,
 * ReponseTexte and e.rapport.TexteRapport. Nothing is committed before ChampsValides accepts the
 * fields.
 */
#include "app/dispatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/horloge_legale.h"
#include "app/parametres.h"
#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/modes_travail.h"
#include "core/nombres.h"
#include "core/saisie_unites.h"
#include "core/soleil.h"
#include "core/textes.h"

// ---- The table of actions ------------------------------------------------

bool TableActions::Executer(Etat& e, const std::string& nom) const {
    // A name that is registered with an empty procedure is treated like an unknown one: the
    // not-available box is shown and false is returned, so callers stop early.
    auto it = procedures_.find(nom);
    if (it == procedures_.end() || !it->second) {
        e.ui->MsgBox(MessageNonDisponible, Boutons::OK | Boutons::Information, "");
        return false;
    }
    // Every action starts from a fresh program's working modes and leaves
    // them as it found them: a report depends only on its own questions
    // (a drawing it reaches puts the drawing choices in force itself).
    const ModesEtablis modes(e, ModesDeDepart());
    // The result is what ExecuterAction reports for the run. Commande13 treats false as a stop
    // that skips its common ending.
    return ExecuterAction(e, [&] { it->second(e); });
}

// ---- Letters, epoch, confirmation ----------------------------------------

namespace {

// The compass letter at the end of a coordinate field (W read as O, either
// case), or "" when it ends with none.
std::string DerniereLettre(const std::string& champ) {
    // SeparerLettre gives 0 when the field ends with no letter, and that becomes an empty string.
    const char l = SeparerLettre(champ).lettre;
    return l ? std::string(1, l) : std::string();
}

// This is also true for an empty field, because all_of holds on an empty range. Only the space
// counts as a blank; a tab does not.
bool QueDesBlancs(const std::string& t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c == ' '; });
}

// The answer is turned into text without blanks. Commande13 later compares it with "7".
std::string TexteReponse(int r) { return TexteNombreSansBlanc(r); }

}  // namespace

// Only spaces are trimmed. For example, "  Lyon " becomes "Lyon", and an empty or all-space text
// gives "".
std::string SansBlancsAutour(const std::string& t) {
    std::size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    std::size_t b = t.find_last_not_of(' ');
    return t.substr(a, b - a + 1);
}

// A latitude of zero never warns. A nonzero latitude warns when its letter is missing or has the
// other sign. For example, 48.83 typed as "48.83 S" warns.
std::string AvertissementLatitude(double Phi, const std::string& champ) {
    std::string l = DerniereLettre(champ);
    if ((Phi > 0 && l != "N") || (Phi < 0 && l != "S"))
        return " Lettre et signe latitude discordants ou lettre absente";
    return "";
}

std::string AvertissementLongitude(double Lg, const std::string& champ) {
    std::string l = DerniereLettre(champ);
    if (Lg > 0 && l != "O") return " Lettre et signe longitude  discordants ou lettre absente";
    if (Lg < 0 && l != "E") return " Lettre et signe longitude discordants ou lettre absente";
    return "";
}

// The values are only warned about, never refused. Each coordinate is committed before its own
// check, so a warning box appears with the value already in force.
void TesterLettres(Etat& e, const ChampsEpoqueLieu& c, const EpoqueLieuLus& lus) {
    e.lieu.Phi = lus.Phi;
    std::string a = AvertissementLatitude(e.lieu.Phi, c.Latitude);
    if (!a.empty()) e.ui->MsgBox(a, Boutons::OK | Boutons::Exclamation, "");
    e.lieu.Lg = lus.Lg;
    a = AvertissementLongitude(e.lieu.Lg, c.Longitude);
    if (!a.empty()) e.ui->MsgBox(a, Boutons::OK | Boutons::Exclamation, "");
}

// The instant's date and time of day are taken from the epoch in force.
void InstantDesTextes(Etat& e) {
    PoserDate(e.instant, DateDeLEpoque(e));
    e.instant.He = HeureDeLEpoque(e);
}

// The read date and time become the chosen epoch. Every caller runs JourJulien right after, so the
// Julian day follows the new epoch.
void CopierEpoque(Etat& e, const EpoqueLieuLus& lus) {
    e.reglages.EpoqueProposee.reset();  // the user set the epoch: a proposal waits no more
    EpoqueChoisie(e, EpoqueDe(lus.date.An, lus.date.Mo, lus.date.Jo, lus.He));
}

NombreAttendu AttenduLatitudePage3() {
    // The letter gives the sign of a number typed without one; against a
    // typed sign it is only warned about, at the confirmation.
    NombreAttendu a = AttenduLatitude();
    a.lettreIndicative = true;
    return a;
}
NombreAttendu AttenduLongitudePage3() {
    NombreAttendu a = AttenduLongitude();
    a.lettreIndicative = true;
    return a;
}
// This is true when the year lies more than 2000 years from 2000. For example, -1 gives 2001 >
// 2000 and is far, while 0 and 4000 are not.
bool AnneeEloignee(double An) { return std::fabs(2000 - An) > 2000; }

namespace {

// The refusal text is shown with the refused-entry title and an exclamation icon.
void Refuser(Etat& e, const std::string& refus) {
    e.ui->MsgBox(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
}

}  // namespace

// The fields are checked without committing anything. A blank coordinate, or a place that reads
// "Txt14" once its spaces are trimmed, asks the user to fill the fields instead of quoting a
// refusal.
std::optional<EpoqueLieuLus> ChampsValides(Etat& e, const ChampsEpoqueLieu& c) {
    if (QueDesBlancs(c.Latitude) || QueDesBlancs(c.Longitude) || SansBlancsAutour(c.Lieu) == "Txt14") {
        e.ui->MsgBox(" Remplir les champs de coordonnées géographiques.", Boutons::OK, "");
        return std::nullopt;
    }
    // Each field as the page writes it or as typed, quoted without the
    // blanks around it; the first one refused is said and nothing is
    // committed. The date and the time of day are each read whole. What is
    // returned is what was checked.
    EpoqueLieuLus lus;
    // The pointers in each tuple let the loop write straight into lus. Latitude comes first, so
    // its refusal is the one shown when both fields are bad.
    for (const auto& [texte, attendu, valeur, ecrit] :
         {std::tuple{&c.Latitude, AttenduLatitudePage3(), &lus.Phi, c.PhiEcrit},
          std::tuple{&c.Longitude, AttenduLongitudePage3(), &lus.Lg, c.LgEcrit}}) {
        // A field untouched gives back the value it was filled from.
        if (ecrit) {
            *valeur = *ecrit;
            continue;
        }
        // A failed read carries its own refusal text. It is shown, and the partly filled lus is
        // dropped.
        const ValeurLue<double> v = LireChampNombre(*texte, attendu, false);
        if (!v) {
            Refuser(e, v.refus);
            return std::nullopt;
        }
        *valeur = *v.valeur;
    }
    // Day, month and year are read together as one date.
    const ValeurLue<DateSaisie> date = LireDate(c.Jour, c.Mois, c.An, AttenduDate{});
    if (!date) {
        Refuser(e, date.refus);
        return std::nullopt;
    }
    // The typed time of day is read and must be valid even when a filled-in hour replaces it
    // below.
    const ValeurLue<double> heure = LireHeureDuJour(c.Heure, c.Minutes, c.Secondes, AttenduHeureDuJourPage3());
    if (!heure) {
        Refuser(e, heure.refus);
        return std::nullopt;
    }
    lus.date = *date.valeur;
    // HeureRemplie, when present, wins over the typed time of day.
    lus.He = c.HeureRemplie.value_or(*heure.valeur);
    return lus;
}

// The fields are read and checked again, so a refusal returns Refusee before any question. On Yes,
// the epoch, Julian day, ephemerides, solar longitude text, letter warnings and place are
// committed in that order, and then saved.
Confirmation Confirmer(Etat& e, PagesCommande& pages) {
    ChampsEpoqueLieu c = pages.LireChamps();
    const std::optional<EpoqueLieuLus> lus = ChampsValides(e, c);
    if (!lus) return Confirmation::Refusee;
    int r = e.ui->MsgBox(" Les, latitude, longitude géographique, date, heure,   " + CrLf + " sont-elles correctes ? ",
                         Boutons::OuiNon, " Saisies");
    // The answer text is stored before the No test, so Commande13 sees it whichever button was
    // pressed.
    e.reglages.ReponseTexte = TexteReponse(r);
    if (r == Reponse::Non) return Confirmation::Non;
    CopierEpoque(e, *lus);
    JourJulien(e);
    Ephemerides(e);
    // The solar longitude is written back to page 3 from the ephemerides just computed, with a
    // degree sign.
    pages.EcrireLongitudeSolaire(ArrondiTexte(e.astre.Lv, 3) + "°");
    TesterLettres(e, c, *lus);
    e.lieu.Lieu = c.Lieu;
    Parametres_Ecrire(e);  // the place confirmed is the place in force, saved
    return Confirmation::Oui;
}

// This commits like Confirmer but asks no question, and it computes only the obliquity rather than
// the full ephemerides. Invalid fields leave everything as it was, with only ChampsValides's
// message shown.
void ValiderEtRetour(Etat& e, PagesCommande& pages) {
    ChampsEpoqueLieu c = pages.LireChamps();
    const std::optional<EpoqueLieuLus> lus = ChampsValides(e, c);
    if (!lus) return;
    CopierEpoque(e, *lus);
    JourJulien(e);
    ObliquitéDeLécliptique(e);
    e.lieu.Phi = lus->Phi;
    e.lieu.Lg = lus->Lg;
    e.lieu.Lieu = c.Lieu;
    e.reglages.LieuDejaSaisi = -1;  // the place saved here is in force
    if (AnneeEloignee(e.instant.An))
        e.ui->MsgBox(MessageAnneeEloignee, Boutons::OK, "");
    else
        e.ui->MsgBox(" Les  latitude, longitude  géographique, date, heure,  saisies. ", Boutons::OK, "");
    // The set-up is saved after the message, and only then is page 1 shown.
    Parametres_Ecrire(e);
    pages.MontrerPage1();
}

// ---- The table of the codes ----------------------------------------------

namespace {
// Entry i carries code i for every row, so LigneDuCode can index the table directly. Codes 12 and
// 13 have no procedure because Commande13 picks the great-circle report itself. Each Fin chooses
// the footer.
const std::array<LigneAction, 31> kActions = {{
    {0, "Tests_Procedures", Fin::E1},
    {1, "Table_TempsDePassage_Soleil", Fin::E1},
    {2, "Rapport_Ephemerides_Instant", Fin::E1},
    {3, "Rapport_Lune_Instant", Fin::E1},
    {4, "Table_Etoiles_Brillantes", Fin::E1},
    {5, "Table_Etoiles_Catalogue", Fin::E1},
    {6, "Tables_BedosDeCelles", Fin::E1},
    {7, "Calendrier_Zodiacal_TiersDeSaison", Fin::E1},
    {8, "Rapport_PhasesLune", Fin::E1},
    {9, "Table_CorrectionLune_SoleilMoyen", Fin::E1},
    {10, ActionPage::Page4, Fin::Aucune},
    {11, ActionPage::Planchette, Fin::Aucune},
    {12, "", Fin::Aucune},
    {13, "", Fin::E2},
    {14, "Menhir_Dates", Fin::E2},
    {15, "Hauteur_Horizon_Terrestre", Fin::E2},
    {16, "Dates_Par_Azimut_Hauteur", Fin::E2},
    {17, ActionPage::CarteDuCiel, Fin::Aucune},
    {18, ActionPage::Page11, Fin::Aucune},
    {19, "Table_Levers_Couchers", Fin::E2},
    {20, "Table_Levers_Couchers_Cadran", Fin::E2},
    {21, "Calendrier_Ordinaire", Fin::E2},
    {22, "Horaires_Prieres", Fin::E3},
    {23, ActionPage::Page12, Fin::Aucune},
    {24, "Table_Lune", Fin::E3},
    {25, "Dates_Declinaison_Millenaire", Fin::E2},
    {26, "Tables_BedosDeCelles_UT", Fin::E2},
    {27, "Table_Dates_MemeDeclinaison", Fin::E2},
    {28, "Table_Passage_Azimut", Fin::E4},
    {29, "Table_Astrolabe_Lv_Ad", Fin::E4},
    {30, "Exemples_Numeriques", Fin::E5},
}};

// The report of the great circle for the kind in force.
std::string ProcedureOrthodromie(const Etat& e) {
    // ModeOrthodromie -1 selects the orientation table. Any other value selects the two-place
    // report.
    return e.rapport.ModeOrthodromie == -1 ? "Table_Orientation" : "Orthodromie_Deux_Lieux";
}

// The colours are written as 0xBBGGRR, so the low byte is red.
constexpr long CouleurCyanClair = 0xFFFFC0;  // red 192, green 255, blue 255
constexpr long CouleurJaune = 0x80FFFF;      // red 255, green 255, blue 128
}  // namespace

// Codes outside 0 to 30 give nullptr. For example, Selecteur 31 ends in Commande13's "No table"
// box.
const LigneAction* LigneDuCode(int code) {
    if (code < 0 || code > 30) return nullptr;
    return &kActions[static_cast<std::size_t>(code)];
}

// E1 and E3 carry today's date, E3 after a leading line break. E4 carries the instant's Dat, and
// E5 carries no date. E2 and Aucune add nothing, and so does a value outside the enum, through the
// last return.
std::string PiedDePage(Fin fin, const std::string& aujourdhui, const std::string& Dat) {
    switch (fin) {
        case Fin::E1: return "Umbrafex :" + aujourdhui + CrLf;
        case Fin::E3: return CrLf + "Umbrafex :" + aujourdhui + CrLf;
        case Fin::E4: return CrLf + " Umbrafex : " + Dat + CrLf;
        case Fin::E5: return CrLf + " Umbrafex : " + CrLf;
        case Fin::E2:
        case Fin::Aucune: return "";
    }
    return "";
}

namespace {

// Appends the footer of `fin` to the report and shows it on page 1.
void Terminer(Etat& e, PagesCommande& pages, Fin fin) {
    // Today's short date and the instant's Dat are both passed in; PiedDePage picks which one the
    // footer uses.
    e.rapport.TexteRapport += PiedDePage(fin, DateCourte(e), e.instant.Dat);
    pages.MontrerRapport(e.rapport.TexteRapport);
}

}  // namespace

void Commande13(Etat& e, PagesCommande& pages, const TableActions& actions) {
    // The report is copied before it is cleared below, so codes 12 and 13 can put it back.
    const std::string copie = e.rapport.TexteRapport;
    ChampsEpoqueLieu c = pages.LireChamps();
    // Blank coordinates or an impossible latitude stop the click before
    // anything is committed or saved: a set-up is saved only when it is good,
    // and an older Yes must not run the action on fields never confirmed.
    const std::optional<EpoqueLieuLus> lus = ChampsValides(e, c);
    if (!lus) return;
    // The letters are warned about and the place is set before anything else, and the fields are
    // saved even if the user answers No later.
    TesterLettres(e, c, *lus);
    e.lieu.Lieu = c.Lieu;
    // The place typed and saved here is in force: the default place of the
    // constants no longer replaces it.
    e.reglages.LieuDejaSaisi = -1;
    // The old report is cleared and the area shows "*" while the click runs.
    e.rapport.TexteRapport.clear();
    pages.ZoneRapport("*");
    CopierEpoque(e, *lus);
    JourJulien(e);
    ObliquitéDeLécliptique(e);
    Parametres_Ecrire(e);
    if (AnneeEloignee(e.instant.An)) e.ui->MsgBox(MessageAnneeEloignee, Boutons::OK, "");

    // Confirmer checks and asks again. A refusal or an answer text of "7" stops here, before any
    // action and without the common ending.
    Confirmation conf = Confirmer(e, pages);
    if (conf == Confirmation::Refusee || e.reglages.ReponseTexte == "7") return;

    // sel is a reference, so every change made in this method is written back to Selecteur.
    int& sel = e.reglages.Selecteur;
    const LigneAction* ligne = LigneDuCode(sel);
    if (!ligne) {
        e.ui->MsgBox(" ZidIrAdad No table", Boutons::OK, "");
    } else {
        switch (sel) {
            // Code 10 saves before page 4's action. A failed action returns without the common
            // ending.
            case 10:
                Parametres_Ecrire(e);
                if (!actions.Executer(e, ligne->procedure)) return;
                break;
            case 11:
                // When the action is not registered, Executer is still called so that its
                // not-available box shows, and the click ends there. Codes 12 and 15 follow the
                // same pattern.
                if (!actions.Existe(ligne->procedure)) {
                    actions.Executer(e, ligne->procedure);
                    return;
                }
                // The flag is set before the save, so the saved file records that page 2 was
                // reached.
                e.reglages.Page2DejaAtteinte = -1;
                Parametres_Ecrire(e);
                if (!actions.Executer(e, ligne->procedure)) return;
                break;
            // Code 12 runs no report. It records the origin place, puts back the old report, and
            // marks the legend and cyan background for the far place. The common ending then turns
            // sel into 13.
            case 12: {
                std::string suite = ProcedureOrthodromie(e);
                if (!actions.Existe(suite)) {
                    actions.Executer(e, suite);
                    return;
                }
                pages.RappelPage3();
                pages.LegendeCommande13(
                    LegendeRequete("Pour azimut orthodromique : lieu éloigné. "));
                pages.FondCommande13(CouleurCyanClair);
                e.rapport.PhiOrigine = e.lieu.Phi;
                e.rapport.LgOrigine = e.lieu.Lg;
                e.rapport.LieuOrigine = e.lieu.Lieu;
                e.rapport.TexteRapport = copie;
                break;
            }
            // The far place is whatever place is now in force. The report text is restored before
            // the chosen great-circle report adds to it, and the yellow background marks the end
            // of the two-step request.
            case 13:
                e.rapport.PhiEloigne = e.lieu.Phi;
                e.rapport.LgEloigne = e.lieu.Lg;
                e.rapport.TexteRapport = copie;
                if (!actions.Executer(e, ProcedureOrthodromie(e))) return;
                Terminer(e, pages, Fin::E2);
                pages.FondCommande13(CouleurJaune);
                break;
            case 15: {
                if (!actions.Existe(ligne->procedure)) {
                    actions.Executer(e, ligne->procedure);
                    return;
                }
                sel = 15;
                // A No here leaves without running the action and without the common ending.
                int r = e.ui->MsgBox(
                    "Avons-nous bien saisi date et heure du passage du bord supérieur à l'horizon géographique ? ",
                    Boutons::OuiNon, " Observation");
                if (r == Reponse::Non) return;
                if (!actions.Executer(e, ligne->procedure)) return;
                Terminer(e, pages, Fin::E2);
                break;
            }
            case 14:
                e.plateforme.systeme->PomperEvenements();
                if (!actions.Executer(e, ligne->procedure)) return;
                Terminer(e, pages, Fin::E2);
                break;
            case 25: {
                // The hourglass is switched off on both paths, and the footer is added only when
                // the action succeeded.
                e.plateforme.systeme->Sablier(true);
                bool fait = actions.Executer(e, ligne->procedure);
                if (fait) Terminer(e, pages, Fin::E2);
                e.plateforme.systeme->Sablier(false);
                if (!fait) return;
                break;
            }
            // Exemples_Numeriques sets AvecRefraction and ModeExemples. Both are put back to 0
            // here, whether the run fails or succeeds.
            case 30:
                if (!actions.Executer(e, ligne->procedure)) {
                    e.noyau.ModeExemples = 0;
                    e.noyau.AvecRefraction = 0;
                    return;
                }
                e.plateforme.systeme->PomperEvenements();
                e.rapport.TexteRapport += PiedDePage(Fin::E5, "", "");
                e.noyau.AvecRefraction = 0;
                e.noyau.ModeExemples = 0;
                pages.MontrerRapport(e.rapport.TexteRapport);
                break;
            default:
                if (sel == 22 || sel == 23) sel = ligne->code;
                if (!actions.Executer(e, ligne->procedure)) return;
                // E1 footers are left to the common ending: the E1 rows are exactly codes 0 to 9,
                // which the sel < 10 test catches. Aucune rows get no footer at all.
                if (ligne->fin != Fin::E1 && ligne->fin != Fin::Aucune) Terminer(e, pages, ligne->fin);
                break;
        }
    }

    // The common ending.
    e.plateforme.systeme->Bip();
    // The set-up is saved again after the action, since the action may have changed it.
    Parametres_Ecrire(e);
    // Codes 10 and above get no footer here, because theirs came from their own case or they have
    // none.
    if (sel < 10) Terminer(e, pages, Fin::E1);
    e.plateforme.systeme->Sablier(false);
    // The next click on Cmd 13 therefore runs the far-place step of the great-circle request.
    if (sel == 12) sel = 13;
}

// ---- Requests --------------------------------------------------------------

std::string LegendeRequete(const std::string& objet, bool court) {
    // With court true, one CrLf comes before " OK "; otherwise two. For example, "X" gives "Cmd
    // 13", CrLf, CrLf, "X", CrLf, CrLf, " OK " when court is false.
    return "Cmd 13" + CrLf + CrLf + objet + (court ? CrLf : CrLf + CrLf) + " OK ";
}

// This maps a menu or control name to its request. The first number is the kActions code, and
// several names share one code (7, 12 and 15). The map is built once, on the first call.
const std::map<std::string, Requete>& TableRequetes() {
    static const std::map<std::string, Requete> table = {
        {"Command5", {0, "Pour tests des algoritmes de calculs astronomiques", false, false, false}},
        {"Mnu_TP_Soleil", {1, "Pour temps de passage du Soleil", true, true, true}},
        {"MnuPlanètes", {2, "Pour positions Soleil et planètes à un instant ", false, false, true}},
        {"MnuLune_Coo_à_Un_instant", {3, "Pour : Lune, coordonnées à un instant", false, false, true}},
        {"Mnu_126_étoiles", {4, "Pour positions de 126 étoiles  à un instant", true, true, true}},
        {"Mnu_Table_1628_étoiles", {5, "Pour positions de 1628 étoiles  à un instant", true, true, true}},
        {"Mnu_Bedos_H_vraie", {6, "Pour : Table Bedos de Celles Az et h aux heures vraies", true, true, true}},
        {"Mnu_Entrées_Tiers_de_saion",
         {7, "Pour Soleil : entrées en tiers de saison (signes du calendrier zodiacal)", true, true, true}},
        {"MnuSigne", {7, "Pour Soleil : entrées en tiers de saison (signes du calendrier zodiacal)", true, true, true}},
        {"MnuPhaseLune", {8, "Dates prochaines phases de la  Lune ", false, true, true}},
        {"Mnu_H_Vr_Lunaire_T_Moy_Solaire",
         {9, "Pour table de conversion  H. Vraie Lunaire /  Temps Solaire Moyen ", true, true, true}},
        {"Command6", {10, "Pour cadrans solaires", false, false, true}},
        {"Command4", {11, "Pour mesure de la déclinaison gnomonique.", false, true, true}},
        {"MnuAzOrto", {12, "Pour azimut orthodromique : lieu origine. ", false, false, true}},
        {"MnuTabOr", {12, "Pour azimut orthodromique : lieu origine. ", false, false, true}},
        {"MnuMenir", {14, "Pour dates lever ou coucher derière  un menhir vu au loin  ", false, false, true}},
        {"Mnu_Hauteur_Horizon",
         {15, "Pour hauteur  de l'horizon par instant  précis de lever ou coucher du Soleil ", false, false, true}},
        {"MnuDj",
         {15, " Pour durée du jour et sa variation quotidienne  (complément de  la hauteur de l'horizon)", false,
          false, true}},
        {"Mnu_Heure_Date",
         {16, "Pour heure vraie et dates par azimut et hauteur : latitude et année.", false, false, true}},
        {"MnuCarteDuCiel", {17, "Pour carte du ciel,  lieu et instant", false, true, true}},
        {"Mnu_Conversions", {18, "Pour horloge tous systèmes d'heures,  lieu et instant", false, true, true}},
        {"MNuSoleil_LeversCouchers", {19, "Pour levers et couchers du Soleil '", true, true, true}},
        {"MnuLevéCuuchéCadran", {20, "Pour levers et couchers du Soleil sur cadrans", true, true, true}},
        {"Mnu_Calendrier_Ordinaire", {21, "Pour calendrier ordinaire français '", true, true, true}},
        {"MnuPrièresIslamiques", {22, "Pour lheures de prières musulmanes", true, true, true}},
        {"MnuFaireLePoint", {23, "Pour point géographique par deux astres et UT ", false, false, true}},
        {"Mnu_Table_Lune_Annuelle", {24, "Pour table annuelle  de la Lune ", true, true, true}},
        {"MnuDateDouble_De_Soleil_Millénaire",
         {25, " Pour le millénaire précédant, l' instant sera saisi.", true, true, true}},
        {"MnuBedosUt", {26, "Pour :  Extension table Bedos de Celles aux heures UT", true, true, true}},
        {"Mnudatede2", {27, " Pour l'anneé choisie.", true, true, true}},
        {"MnuInstanPassageAzChoisi", {28, "Pour instant passage  du Soleil à un azimut choisi", true, true, true}},
        {"Mnu_tab_Astrolabe", {29, "Table pour astrolabe.", false, false, true}},
        {"Command16", {30, "Pour  un exemple chiffré de fonction et procédures  d'astronomie", false, false, false}},
    };
    return table;
}

// ---- Page 1's computing helpers --------------------------------------------

std::string TexteReaffichage(Etat& e) {
    // In counting mode (-1), the 21 counters 0 to 20 are listed one per line and each is cleared.
    // Otherwise the report is returned. Either way, counting mode ends and the counter text is
    // emptied after being copied.
    std::string texte;
    if (e.noyau.CompterAppels == -1) {
        e.rapport.TexteCompteurs = CrLf;
        for (int i = 0; i <= 20; ++i) {
            auto& slot = e.noyau.CompteursAppels[static_cast<std::size_t>(i)];
            e.rapport.TexteCompteurs += " N° " + TexteNombre(i) + "   " + Tab + slot + CrLf;
            slot.clear();
        }
        texte = e.rapport.TexteCompteurs;
    } else {
        texte = e.rapport.TexteRapport;
    }
    e.noyau.CompterAppels = 0;
    e.rapport.TexteCompteurs.clear();
    return texte;
}

// The order of the names matters: EnregistrerDemonstrations registers noms[0] to noms[3] by index,
// and TexteChoixDemonstration numbers them 1 to 4 in the same order.
const std::vector<std::string>& CadransDemonstration() {
    static const std::vector<std::string> noms = {"Cadran_Oeilleton_700_Huit_UT", "Cadran_Carré_250",
                                                  "Cadran_Analemmatique_900", "Cadran_De_Berger_2050"};
    return noms;
}

// Choice n names the dial at index n-1 of CadransDemonstration.
std::string TexteChoixDemonstration() {
    return "1 : Cadran_Oeilleton_700  (du Clos) " + CrLf + "2 : Cadran_Carré_250 " + CrLf +
           "3: Cadran_Analemmatique_900 " + CrLf + "4: Cadran de berger_2050";
}

std::string TexteAPropos() {
    static const char* const lignes[] = {
        " ",
        "Umbrafex",
        "Suite du programme linéaire de cadrans solaires, version de 1985",
        "Tracé automatique de cadrans solaires de toutes formes.",
        "Gnomonique générale, astronomie de position et cartes du ciel.",
        "Auteur : l'équipe d'Umbrafex.",
        "Adresse postale et téléphone : non publiés.",
        "Courriel : non publié.",
        "Téléchargement :",
        "aucun site n'est indiqué dans cette version.",
        "----------------------------------------------------------",
        "Merci à tous ceux qui ont essayé le programme",
        "et signalé ses défauts.",
        "----------------------------------------------------------",
        "Distinction du programme précédent : non mentionnée.",
        "----------------------------------------------------------",
        "Programme précédent créé en 1985.",
    };
    std::string t;
    // The lines are joined with CrLf, with no break before the first line or after the last.
    for (std::size_t i = 0; i < std::size(lignes); ++i) {
        if (i) t += CrLf;
        t += lignes[i];
    }
    return t;
}
