/*
 * Runs a bench of the core's procedures and writes a report of their results into
 * `e.rapport.TexteRapport`. It first makes ten passes over the instant, the Sun, the dial plane,
 * the dates of the seasons and the dial catalogue. Each pass starts the report over, so the text
 * keeps the last pass, and the ten passes serve to time an average. The passes are followed by one
 * listing of the current type's indications, then by the Moon, the average time and the end
 * instant. While the bench runs, `Deroulement` puts `MessagesUneFois` in place of the user's
 * dialogues, so a core message is shown once and later answered from memory. The report's fixed
 * lines come from `kFixes`, indexed by the `Fixe` enum.
 */
#include "texts/banc_procedures.h"

#include <functional>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

#include "bodies/lune.h"
#include "catalogue/graphismes_noms.h"
#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "texts/bibliographie.h"

namespace {

// ---- The report's fixed lines -------------------------------------------------

enum Fixe : std::size_t {
    // The enumerators must stay in the same order as `kFixes`. The `static_assert` below checks
    // only their count, and `Lune` relies on LuneDe, LuneAdDeg and LuneAdH (and the three
    // corrected ones) following each other.
    Intro1, Intro2, Intro3, Intro4,
    AppelConstantes, Constantes_, CalculPi,
    AppelAdresse, AdresseDossier,
    AppelDateHeure, DateInstant,
    AppelJDA, NumeroJour,
    AppelJourJulien, Jj_, TempsSiecle, NomMois,
    Ephem, Ephem1, Ephem2, Ephem3, Ephem4, Ephem5, Ephem6,
    AppelObliquite, Obliquite,
    AppelEphemerides, Lm_, Mm_, Lv_, Mv_, Pe_, Rst, Km, AdDeg, AdHeure, Ts_, Ts1_, Rc_, Re_, Eq_, De_,
    LmZero, AppelLmZero, LmZero1, LmZero2, LmZero3,
    Horizontales, AppelAzimut, AngleHoraire, Hauteur, Azimut,
    SurCadran, AppelYgk, CadranPlan, CadranInclinaison, GksLigne, YgkLigne,
    Deduites, AppelAhDe, DeDeduite, AngleHoraireDeduit,
    ArcTitre, AppelArc, ArcLigne, DureeJour,
    CheTitre, AppelChe, Lieu_, Latitude_, Longitude_, DgLigne, ZLigne, PsiLigne, RoLigne, RoMesure, SigmaLigne,
    SigmaMesure,
    OmbreTitre, AppelYck, Yck1, Yck2, Yck3, Yck4, AnglePgpd,
    CheCadran, SoitChe, DiffLongitude, Placer, Depuis, Donnees1, Donnees2, Renvoye, DgOrtho, ZOrtho,
    Refraction, HauteurVraie, Refr1, Refr2, Refr3, Refr4, RefrVraie, HauteurObservee, Refr5, Refr6, RefrObservee,
    AmplitudeTitre, Amplitude,
    SaisonsTitre, Printemps, Ete, Automne, Hiver,
    DatesLv, DateDonnees, DateRestituee,
    SaisonsLvTitre, PrintempsLv, EteLv, AutomneLv, HiverLv,
    DoubleTitre, AppelDeuxDates, Equinoxe0, Equinoxes, Solstices, EteDe, HiverDe,
    ListeTitre, AppelTypo,
    FinListe, AppelTableau, TypeChoisi, Latitude2, Longitude2, Declinaison2, Inclinaison2,
    IndicationNo, AlgorithmeNo,
    LuneTitre, LuneDe, LuneAdDeg, LuneAdH, LuneDeCorr, LuneAdCorrDeg, LuneAdCorrH,
    Temps, Secondes, Fin_,
    NombreDeFixes
};

// Copied as they stand, blanks and double quotes included.
constexpr std::string_view kFixes[] = {
    " Tests  destinés  à  vérifier  les  procédures  et fonctions  écrites  dans  le  module.",
    " Elles sont destinées  à  être  utilisées  pour développer  des logiciels de calculs automatisés",
    " de cadrans solaires. ",
    " Les formulaires, dans la majorité des cas,  sont écrits à partir de  ",
    " Appel de la procédure \"Constantes\"  ",
    " Constantes  ",
    " Calcul de Pi : Pi = ",
    " Appel de la procédure \"AdresseSurDisqueDur\"  ",
    " Adresse du dossier d'écriture des fichiers : : ",
    " Appel de la procédure \"DateEtHeureParLOrdinateur\"  ",
    " Par la date de l'ordinateur ou saisie, date  de l'instant : ",
    " Appel de la procédure \"JDA\" ",
    " N° du jour dans l'année : JDA = ",
    " Appel de la procédure \"JourJulien\" ",
    "Jj = ",
    " Temps en siècle dans le siècle : T = ",
    " Nom du mois : ",
    " Ephemerides : ",
    "   Coordonnées cosmographiques du Soleil :  ",
    "   Ecliptiques,   ",
    "   Equatoriales et horaires,  ",
    "   Equation du temps,   ",
    "   Temps sidéral,   ",
    "   Déclinaison,   ",
    " Appel de la procédure \"ObliquitéDeLécliptique\"  ",
    " Obliquité de l'écliptique : ",
    "  Appel de la procédure \"Ephemerides\"  ",
    "  Longitude écliptique moyenne, Lm = ",
    "  Anomalie moyenne, Mm = ",
    "  Longitude écliptique vraie, Lv = ",
    "  Anomalie vraie, Mv = ",
    "  Longitude du périhélie, Pe = ",
    "  Rayon  Soleil / Terre en UA,  RST = ",
    " km.",
    "  Ascension  droite en degrés, Ad = ",
    "  Ascension  droite en heure, Ad = ",
    "  Temps sidéral  en heure, Ts = ",
    "  Temps sidéral   local  observable  à Paris, Ts1  = ",
    "  Réduction au centre en heure, Rc= ",
    "  Réduction à l'équateur en heure , Re= ",
    "  Equation du temps en heure , Eq= ",
    "  Déclinaison du Soleil en degrés décimaux, De= ",
    " Longitude écliptique moyenne le zéro janvier à midi : ",
    " Appel de la procédure \"LmSolZéroJanvier\"  ",
    "  Lm  le 0 janvier permet de calculer une date connaissant la longitude écliptique du Soleil",
    "  On calcule un jour julien, puis son inverse, une date.",
    "  Lm  le 0 janvier (= 31 / 12) à 12 h UT = ",
    " Coordonnées cosmographique horizontales du Soleil:  ",
    "Appel de la procédure \"Azimut_et_hauteur\"",
    " Angle horaire H :  ",
    " Au-dessus de l'horizon hauteur h :  ",
    " A partir du SUD, azimut A  vers l'OUEST  :  ",
    " Coordonnées cosmographique du Soleil au- dessus du cadran :  ",
    " Appel de la procédure \"Angles_YGK_Et_GKS\"  ",
    " Cadran plan, déclinaison : ",
    "  Inclinaison : ",
    " Au-dessus du plan du cadran, hauteur GKS :  ",
    " A partir de la PGPD, azimut YGK   :  ",
    " Coordonnées cosmographiques équatoriales et horaires déduites de la hauteur et de l'azimut  précédemment "
    "calculés  ",
    " Appel de la procédure \"AhDe_f_haAz\"  ",
    "  Déclinaison du Soleil en degrés décimaux, De= ",
    " Angle horaire H :  ",
    " Arc semi-diurne du jour, angle horaire centre du Soleil à l'horizon. ",
    " Appel de la procédure \"ArcSemiDiurne\"  ",
    " Angle horaire semi-diurne :  ",
    " Durée du jour vrai :  ",
    " Coordonnée du cadran horizontal (CHE) face vers ciel (Il y a deux cas)  ",
    " Appel de la procédure \"Coordonnées_CHE\"  ",
    " Lieu : ",
    " Latitude  ",
    " Longitude  ",
    " Déclinaison gnomonique   ",
    " Inclinaison  gnomonique   ",
    " Angle style / cadran, latitude du CHE, Psi:  ",
    " Angle rotation de la sous-stylaire, Az. orthodromique  du cadran depuis le CHE, Ro:  ",
    " Ro se mesure à partir de la PGPD en sens direct, à partir du style droit, vers le pied du style polaire.",
    " Angle horaire à  la sous-stylaire, ou différence de longitude Sigma :  ",
    " Sigma se mesure à partir de la direction du SUD sur l'équatorial auxiliaire, sur la face Nord, en sens "
    "direct.",
    " Coordonnée de l'ombre d'un style polaire   ",
    " Appel de la procédure \"Angle_YCK\" ",
    " Données: Ygk et GKS ",
    " Renvoyé   coordonnées du point d'ombre du sommet du style droit ",
    "  polaires et rectangulaires  avec  pour origine le pied du style polaire. ",
    " L' angle YCK, se mesure depuis la PGPD et est  positif  en sens anti horloge",
    " Angle PGPD / ombre   ",
    " Coordonnée d'un cadran connaissant le CHE   ",
    " Soit le CHE que nous avons,  latitude Psi ",
    "différence de longitude Sigma ",
    " Nous décidons de le placer à la latitude ",
    " Depuis le cadran l'azimut orthodromique du CHE  nous donne sa déclinaison gnomonique.",
    " Données : lieu géographique latitude du cadran   et zéro ",
    " Données : lieu géographique  du CHE  Psi   et Sigma",
    " Renvoyé: l'azimut orthodromique du lieu destinataire qui donne Dg et sa distance géodésique qui donne Z ",
    " Déclinaison gnomonique  ",
    " Inclinaison gnomonique  ",
    " Réfraction atmosphérique : ",
    " Hauteur  vraie  ",
    " Réfraction  pour hauteur vraie d'un astre  (calculée du centre de la Terre sans atmosphère)   ",
    " pour rehausser sa hauteur et obtenir sa hauteur mesurable au sextant ",
    " Pour plus de précision ajouter  éventuellement parallaxe, demi-diamètre, dépression. ",
    "  (à utiliser pour tracer les graphismes des cadrans portatifs de hauteur) ",
    " Réfraction  pour hauteur vraie  ",
    " Hauteur  observée  ",
    " Réfraction pour hauteur observée  au sextant, mesurée,  d'un astre pour déterminer",
    " en la soustrayant  de la hauteur observée,  sa  hauteur vraie et faire le point avec par exemple.",
    " Réfraction pour hauteur observée  ",
    " Amplitude : angle EST ou OUEST  au lever et au coucher ",
    " Amplitude  ",
    " Dates des entrées en saison par la procédure DaEquinoxesEtSolstices : ",
    " Printemps le   ",
    " Eté le   ",
    " Automne  le   ",
    " Hiver le   ",
    " Dates calculées par les longitudes écliptiques vraie  (Lv) du Soleil  ",
    " Date données : ",
    " Date de l'instant, restituée   ",
    " Dates des entrées en saison  par la procédure DatLv :",
    " Par procédure DatLV :  Printemps le   ",
    " Par procédure DatLV : Eté le   ",
    " Par procédure DatLV : Automne  le   ",
    " Par procédure DatLV : Hiver le   ",
    " Dates double calculées à partir de déclinaison  (De) du Soleil   ",
    " Appel de la procédure  DeuxDatesDelaDe  ",
    " La déclinaison 0° est rencontrée deux fois par an ",
    " Par procédure DeuxDatesDelaDe : équinoxes  les   ",
    "  Les déclinaisons de solstices ne sont rencontrées qu'une fois par an ",
    " Par la même procédure : été   ",
    " Par la même procédure : hiver  ",
    " Liste des cadrans  ",
    " Appel de la procédure Typo_Cadran_Noms",
    " Fin de la liste des cadrans  ",
    " Appel des procédures Tableau et  Typo_Indication_Nom",
    " Type du cadran choisi : ",
    "Latitude",
    "Longitude",
    "Déclinaison ",
    "Inclinaison ",
    "Indication n° ",
    "Algorithme de graphisme n° ",
    " Par procédure \"AdDeLune\", nous obtenons les coordonnées équatoriales de la Lune ",
    " Déclinaison de la Lune : ",
    " Ascension droite de la Lune en degrés : ",
    " Ascension droite de la Lune en heures : ",
    " Déclinaison  corrigée de la Lune : ",
    " Ascension droite corrigée  de la Lune en degrés : ",
    " Ascension droite corrigée de la Lune en heures : ",
    " Temps de calcul :  0",
    " secondes",
    " FIN ",
};
// Adding a line to one list without the other stops the build here, though two lines swapped would
// still pass.
static_assert(std::size(kFixes) == NombreDeFixes);

// Copies the fixed text into a `std::string` so that it can be joined with `+`.
std::string F(Fixe f) { return std::string(kFixes[f]); }

// ---- The run's message filter ------------------------------------------------

// While the bench runs, a message of the core that was already shown in the
// run is answered as the first time without showing it again: ten passes
// would otherwise show it ten times.
class MessagesUneFois final : public Dialogues {
public:
    // `ui` may be null; then every message is answered OK and input boxes give an empty text.
    explicit MessagesUneFois(Dialogues* ui) : ui_(ui) {}
    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override {
        // The key joins the title and the prompt, so the same prompt under two titles is shown
        // twice.
        const std::string cle = titre + '\n' + prompt;
        auto it = reponses_.find(cle);
        // A message seen before is not shown again; its first answer is returned.
        if (it != reponses_.end()) return it->second;
        const int r = ui_ ? ui_->MsgBox(prompt, boutons, titre) : Reponse::OK;
        reponses_.emplace(cle, r);
        return r;
    }
    // Input boxes are not remembered: each one is asked again.
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) override {
        return ui_ ? ui_->InputBox(prompt, titre, defaut) : std::string();
    }
    void Attente(const NombreAttendu* a) override {
        if (ui_) ui_->Attente(a);
    }

private:
    Dialogues* ui_;
    std::map<std::string, int> reponses_;
};

// Puts the filter in for the run and the user's dialogues back at its end; a
// run abandoned by a guard of the core also gives the arrow pointer back.
class Deroulement {
public:
    // `ui_` is declared before `filtre_`, so it holds the user's dialogues when the filter is
    // built from it. Swapping the two declarations would hand the filter an unset pointer.
    explicit Deroulement(Etat& e) : e_(e), ui_(e.plateforme.ui), filtre_(ui_) { e_.plateforme.ui = &filtre_; }
    ~Deroulement() {
        e_.plateforme.ui = ui_;
        // When `fini` is still false, the run was left early (by an exception from a guard), so
        // the hourglass set at the start is turned off here.
        if (!fini && e_.plateforme.systeme) e_.plateforme.systeme->Sablier(false);
    }
    // A copy would point the state at another filter and restore the dialogues twice, so copying
    // is forbidden.
    Deroulement(const Deroulement&) = delete;
    Deroulement& operator=(const Deroulement&) = delete;
    bool fini = false;

private:
    Etat& e_;
    Dialogues* ui_;
    MessagesUneFois filtre_;
};

// ---- The main window's procedures, through their links ---------------------

void Appeler(const std::function<void(Etat&)>& f, Etat& e) {
    // A link that is not set is skipped, and the report goes on without it.
    if (f) f(e);
}

void ZoneRapport(Etat& e, const std::string& texte) {
    if (e.textes.liens.ZoneRapport) e.textes.liens.ZoneRapport(texte);
}

void Sablier(Etat& e, bool actif) {
    if (e.plateforme.systeme) e.plateforme.systeme->Sablier(actif);
}

float SecondesHorloge(Etat& e) {
    // Without a clock, both ends of the run read 0, so the average time shown is 0.
    return e.plateforme.horloge ? static_cast<float>(e.plateforme.horloge->SecondesDepuisMinuit()) : 0.0f;
}

// ---- The report ----------------------------------------------------------------

// The report under construction: each line ends with CrLf.
struct Rapport {
    std::string& t;
    // Each line ends with CrLf; `Vide` adds a blank line.
    void Ligne(const std::string& l) { t += l + CrLf; }
    void Ligne(Fixe f) { Ligne(F(f)); }
    void Vide() { t += CrLf; }
};

// P1 to P8: constants, data folder, instant, day number, Julian day and the
// Sun's ephemeris.
void InstantEtSoleil(Etat& e, Rapport& r) {
    // `Constantes` runs before the report is started, so `Pi` is set for the line below.
    Appeler(e.textes.liens.Constantes, e);
    // Assigning, not appending, empties the report at the start of each pass, so only the last of
    // the ten passes stays.
    r.t = CrLf;
    for (Fixe f : {Intro1, Intro2, Intro3, Intro4}) r.Ligne(f);
    r.Ligne(std::string(ReferenceAlgorithmesAstronomiques));
    r.Ligne(AppelConstantes);
    r.Vide();
    r.Ligne(Constantes_);
    r.Ligne(F(CalculPi) + TexteNombre(Pi));

    r.Ligne(AppelAdresse);
    Appeler(e.textes.liens.AdresseSurDisqueDur, e);
    r.Ligne(F(AdresseDossier) + e.reglages.DossierFichiers);

    EtatInstant& i = e.instant;
    r.Ligne(AppelDateHeure);
    Appeler(e.textes.liens.DateEtHeureParLOrdinateur, e);
    r.Vide();
    r.Ligne(DateInstant);
    r.Ligne(TexteNombre(i.Jo) + TexteNombre(i.Mo) + " " + TexteNombre(i.An) + " " + SexaHms(e, i.He) + "UT");

    r.Ligne(AppelJDA);
    // The day number is computed from the instant that `DateEtHeureParLOrdinateur` just set.
    if (e.textes.liens.JDA) e.textes.liens.JDA(e, i.Jo, i.Mo, i.An);
    r.Ligne(F(NumeroJour) + TexteNombre(e.reglages.NumJour));

    r.Ligne(AppelJourJulien);
    JourJulien(e);
    r.Ligne(F(Jj_) + TexteNombre(i.Jj));
    r.Ligne(F(TempsSiecle) + TexteNombre(i.T1));
    // `JourJulien_Inverse` turns `Jj` back into a date line, which checks the forward computation;
    // the month name then comes from `i.MoInv`.
    r.Ligne(JourJulien_Inverse(e, i.Jj));
    r.Ligne(F(NomMois) + NomDuMois(e, i.MoInv));

    r.Vide();
    for (Fixe f : {Ephem, Ephem1, Ephem2, Ephem3, Ephem4, Ephem5, Ephem6}) r.Ligne(f);

    EtatAstre& s = e.astre;
    r.Ligne(AppelObliquite);
    // The obliquity `Epsi` is computed before `Ephemerides` and is later used by `Dates` for the
    // solstices.
    ObliquitéDeLécliptique(e);
    r.Ligne(LigneAngle(e, F(Obliquite), s.Epsi));

    Ephemerides(e);
    r.Ligne(AppelEphemerides);
    // Each pair is a fixed label and the angle written with it, in degrees and sexagesimal.
    for (auto [f, v] : {std::pair{Lm_, s.Lm}, {Mm_, s.Mm}, {Lv_, s.Lv}, {Mv_, s.Mv}, {Pe_, s.Pe}})
        r.Ligne(LigneAngle(e, F(f), v));
    // The distance is shown in AU, then in km using the factor 149589479; for example, 1.01 AU
    // gives 151085374 km.
    r.Ligne(F(Rst) + ArrondiTexte(s.RST, 5) + " = " + ArrondiTexte(s.RST * 149589479, 0) + F(Km));
    r.Ligne(LigneAngle(e, F(AdDeg), s.Ad));
    // Right ascension is divided by 15 to give hours: 180 degrees is 12 h.
    for (auto [f, v] : {std::pair{AdHeure, s.Ad / 15}, {Ts_, s.Ts}, {Ts1_, s.Ts1}, {Rc_, s.Rc}, {Re_, s.Re}})
        r.Ligne(LigneHeure(e, F(f), v));
    r.Ligne(F(Eq_) + SexaMnS(e, s.Eq) + " = " + ArrondiTexte(s.Eq, 5) + " h.");
    r.Ligne(LigneAngle(e, F(De_), s.De));
}

// P9 to P18: the Sun in the sky and in the dial plane, the plane's CHE, the
// refraction and the amplitude.
void SoleilEtPlan(Etat& e, Rapport& r) {
    EtatAstre& s = e.astre;
    EtatPlan& p = e.plan;
    r.Vide();
    r.Ligne(LmZero);
    r.Ligne(AppelLmZero);
    LmSolZéroJanvier(e);
    r.Ligne(LmZero1);
    r.Ligne(LmZero2);
    r.Ligne(LigneAngle(e, F(LmZero3), s.Lm0));

    r.Vide();
    r.Ligne(Horizontales);
    TP_et_AngleHoraire(e);
    r.Ligne(AppelAzimut);
    Azimut_et_hauteur(e);
    r.Ligne(LigneAngle(e, F(AngleHoraire), s.aH));
    r.Ligne(LigneAngle(e, F(Hauteur), s.ha));
    r.Ligne(LigneAngle(e, F(Azimut), s.Az));

    r.Vide();
    r.Ligne(SurCadran);
    r.Ligne(AppelYgk);
    Angles_YGK_Et_GKS(e);
    r.Ligne(F(CadranPlan) + SexaDms(e, p.Dg) + F(CadranInclinaison) + SexaDms(e, p.Z));
    r.Ligne(LigneAngle(e, F(GksLigne), s.GKS));
    r.Ligne(LigneAngle(e, F(YgkLigne), s.Ygk));

    r.Vide();
    r.Ligne(Deduites);
    r.Ligne(AppelAhDe);
    // `AhDe_f_haAz` overwrites `s.De` and `s.aH` from the height and azimuth, and the two lines
    // below print those recomputed values.
    AhDe_f_haAz(e);
    r.Ligne(LigneAngle(e, F(DeDeduite), s.De));
    r.Ligne(LigneAngle(e, F(AngleHoraireDeduit), s.aH));

    r.Vide();
    r.Ligne(ArcTitre);
    r.Ligne(AppelArc);
    // `ArcSemiDiurne` leaves the half arc in `s.aH`, in degrees.
    ArcSemiDiurne(e);
    r.Ligne(LigneAngle(e, F(ArcLigne), s.aH));
    // The whole day is twice the half arc, turned into hours: 2·aH/15 = aH/7.5, so a 90-degree
    // half arc gives 12 h.
    r.Ligne(LigneHeure(e, F(DureeJour), s.aH / 7.5));

    r.Vide();
    r.Ligne(CheTitre);
    r.Ligne(AppelChe);
    // `Coordonnées_CHE` fills `Psi`, `Ro` and `Sigma` in `e.plan`, which this block and the next
    // ones print.
    Coordonnées_CHE(e);
    r.Ligne(F(Lieu_) + e.lieu.Lieu);
    for (auto [f, v] : {std::pair{Latitude_, e.lieu.Phi}, {Longitude_, e.lieu.Lg}, {DgLigne, p.Dg}, {ZLigne, p.Z},
                        {PsiLigne, p.Psi}, {RoLigne, p.Ro}})
        r.Ligne(LigneAngle(e, F(f), v));
    r.Ligne(RoMesure);
    r.Ligne(LigneAngle(e, F(SigmaLigne), p.Sigma));
    r.Ligne(SigmaMesure);

    r.Vide();
    r.Ligne(OmbreTitre);
    r.Ligne(AppelYck);
    Angle_YCK(e);
    for (Fixe f : {Yck1, Yck2, Yck3, Yck4}) r.Ligne(f);
    r.Ligne(LigneAngle(e, F(AnglePgpd), s.Ygk));

    r.Vide();
    r.Ligne(CheCadran);
    r.Ligne(F(SoitChe) + SexaDm(e, p.Psi) + F(DiffLongitude) + SexaDm(e, p.Sigma));
    r.Ligne(F(Placer) + SexaDm(e, e.lieu.Phi));
    r.Ligne(Depuis);
    // Copies: the course writes its zero-latitude guard into the latitudes it
    // is given, and the place's latitude must not come back changed.
    double phi = e.lieu.Phi, zero = 0, psi = p.Psi, sigma = p.Sigma;
    Azimut_Orthodromique(e, phi, zero, psi, sigma, e.dimensions.AzimutCHE, e.dimensions.KmCHE);
    for (Fixe f : {Donnees1, Donnees2, Renvoye}) r.Ligne(f);
    r.Ligne(LigneAngle(e, F(DgOrtho), e.dimensions.AzimutCHE));
    r.Ligne(LigneAngle(e, F(ZOrtho), s.DistOrtho));

    r.Vide();
    r.Ligne(Refraction);
    // The Sun's height is set to 1 degree for this example only, and is put back after both
    // refractions are computed.
    const double hauteurGardee = s.ha;
    s.ha = 1;
    r.Ligne(LigneAngle(e, F(HauteurVraie), s.ha));
    for (Fixe f : {Refr1, Refr2, Refr3, Refr4}) r.Ligne(f);
    double R = Réfraction_pour_h_vraie(e, s.ha);
    r.Ligne(LigneAngle(e, F(RefrVraie), R));
    r.Ligne(LigneAngle(e, F(HauteurObservee), s.ha + R));
    r.Ligne(Refr5);
    r.Ligne(Refr6);
    // The observed height is the true height plus the refraction; its own refraction is computed
    // back from that sum.
    R = Réfraction_pour_h_observée(s.ha + R);
    r.Ligne(LigneAngle(e, F(RefrObservee), R));
    s.ha = hauteurGardee;

    r.Vide();
    r.Ligne(AmplitudeTitre);
    // The amplitude uses the Sun's state as the earlier steps left it.
    const double A = Amplitude_Ortive(e);
    r.Ligne(LigneAngle(e, F(Amplitude), A));
}

// P19 to P22: the dates of the seasons three ways, and the instant restored
// from the Sun's longitude.
void Dates(Etat& e, Rapport& r) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    r.Vide();
    r.Ligne(SaisonsTitre);
    // Each season starts at an ecliptic longitude of 0, 90, 180 or 270 degrees.
    // `DaEquinoxesEtSolstices` turns it into a Julian day, which is printed as a date.
    for (auto [lv, f] : {std::pair{0.0, Printemps}, {90.0, Ete}, {180.0, Automne}, {270.0, Hiver}}) {
        s.Lv = lv;
        DaEquinoxesEtSolstices(e);
        r.Ligne(F(f) + JourJulien_Inverse(e, i.Jj));
    }

    r.Vide();
    r.Ligne(DatesLv);
    // The loop left `s.Lv` at 270; this link recomputes the Sun for the current instant, so the
    // date restored from `Lv` can be compared with it.
    Appeler(e.textes.liens.Soleil_Maintenant, e);
    r.Ligne(F(DateDonnees) + i.Dat + "UT");
    DatLV(e, s.Lv);
    r.Ligne(F(DateRestituee) + i.Dat);

    r.Vide();
    r.Ligne(SaisonsLvTitre);
    for (auto [lv, f] : {std::pair{0.0, PrintempsLv}, {90.0, EteLv}, {180.0, AutomneLv}, {270.0, HiverLv}}) {
        s.Lv = lv;
        DatLV(e, s.Lv);
        r.Ligne(F(f) + JourJulien_Inverse(e, i.Jj));
    }

    r.Vide();
    r.Ligne(DoubleTitre);
    // A declination of 0 gives the two equinoxes. `Epsi` and `-Epsi` then give the summer and
    // winter solstices, whose single dates arrive through `e.noyau.DeuxDates`.
    s.De = 0;
    DeuxDatesDelaDe(e);
    r.Ligne(AppelDeuxDates);
    r.Ligne(Equinoxe0);
    r.Ligne(F(Equinoxes) + e.noyau.DeuxDates);
    s.De = s.Epsi;
    DeuxDatesDelaDe(e);
    r.Ligne(Solstices);
    r.Ligne(F(EteDe) + e.noyau.DeuxDates);
    s.De = -s.Epsi;
    DeuxDatesDelaDe(e);
    r.Ligne(F(HiverDe) + e.noyau.DeuxDates);
}

// P23: the dial-type catalogue family by family, as it stands.
void ListeDesCadrans(Etat& e, Rapport& r) {
    const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    r.Vide();
    r.Ligne(ListeTitre);
    r.Ligne(AppelTypo);
    // Families 1 to 15, each scanning types 1 to 2800. Types are printed under their family only
    // when the catalogue describes them, and each body returns true to go on.
    BouclePour(1, 15, 1, [&](int f) {
        r.Vide();
        r.Ligne(Tab + Nom_Famille(e, f));
        r.Vide();
        BouclePour(1, 2800, 1, [&](int k) {
            if (c.Famille(k) == f && c.Decrit(k)) {
                r.Ligne(TexteNombre(k) + " : " + c.Denomination(k));
                r.Ligne(Tab + c.NomVulgaire(k));
                r.Ligne(Tab + Nom_Classe_Ordre(e, c.Classe(k)));
                r.Vide();
            }
            return true;
        });
        return true;
    });
}

// The current type and the indications it offers, with their graphisms.
void IndicationsDuType(Etat& e, Rapport& r) {
    r.Vide();
    r.Ligne(FinListe);
    r.Vide();
    r.Ligne(AppelTableau);
    int& Typca = e.cadran.Typca;
    // A type of 0 is replaced by 700 in the state itself, so the choice stays after the bench.
    if (Typca == 0) Typca = 700;
    // `Tableau` runs for the chosen type before the type's lines and indications are read.
    Tableau(e);

    const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    r.Ligne(TypeChoisi);
    if (c.Decrit(Typca)) {
        r.Ligne(Tab + TexteNombre(Typca) + " : " + c.Denomination(Typca));
        r.Ligne(Tab + c.NomVulgaire(Typca));
        r.Ligne(Tab + Nom_Classe_Ordre(e, c.Classe(Typca)));
        r.Ligne(Tab + F(Latitude2) + " : " + SexaDms(e, e.lieu.Phi));
        r.Ligne(Tab + F(Longitude2) + " : " + SexaDms(e, e.lieu.Lg));
        r.Ligne(Tab + F(Declinaison2) + " : " + SexaDms(e, e.plan.Dg));
        r.Ligne(Tab + F(Inclinaison2) + " : " + SexaDms(e, e.plan.Z));
        r.Vide();
    }

    // Only the indications the type offers (a graphism), read without
    // emptying the others' names: page 6 still lists the catalogue whole.
    const TablesIndications& ind = e.cadran.Catalogue_Indications;
    // The indications are numbered 3000 to 4810.
    BouclePour(3000, 4810, 1, [&](int i) {
        int g = ind.Graphisme(i);
        // Indications with no graphism (0) or no name are skipped without being changed.
        if (g == 0 || ind.Nom(i).empty()) return true;
        r.Ligne(F(IndicationNo) + TexteNombre(i) + " : " + ind.Nom(i));
        r.Ligne(Tab + ind.Rarete(i));
        r.Ligne(Tab + Nom_Groupe_Indications(e, ind.Groupe(i)));
        const std::string numero = TexteNombre(g);
        // The graphism number is printed with its name from `Nom_Graphisme`.
        r.Ligne("  " + Tab + F(AlgorithmeNo) + numero + " : " + Nom_Graphisme(e, g));
        r.Vide();
        return true;
    });
}

// The Moon at the clock's instant, geocentric then seen from the place.
void Lune(Etat& e, Rapport& r) {
    // The clock is read again, because `Dates` moved the instant and the Julian day while
    // computing the seasons.
    Appeler(e.textes.liens.DateEtHeureParLOrdinateur, e);
    JourJulien(e);
    Ephemerides(e);
    AdDeLune(e);
    const PositionLune& l = e.astres.lune;
    // The declination, then the right ascension in degrees and in hours.
    auto position = [&](Fixe premier, double De, double Ad) {
        r.Ligne(Tab + F(premier) + SexaDms(e, De));
        // Depends on the order of `Fixe`: `premier` plus 1 and plus 2 are the degrees and hours
        // labels of the same position.
        r.Ligne(Tab + F(static_cast<Fixe>(premier + 1)) + SexaDms(e, Ad));
        r.Ligne(Tab + F(static_cast<Fixe>(premier + 2)) + SexaHms(e, Ad / 15));
    };
    r.Vide();
    r.Ligne(LuneTitre);
    r.Ligne(Tab + JourJulien_Inverse(e, e.instant.Jj));
    position(LuneDe, l.Lune_De, l.Lune_Ad);
    // The topocentric correction fills `Lune_DeCorr` and `Lune_AdCorr` from the geocentric
    // position just printed.
    AdDeLune_Topocentrique(e);
    position(LuneDeCorr, l.Lune_DeCorr, l.Lune_AdCorr);
}

}  // namespace

std::string LigneAngle(Etat& e, const std::string& libelle, double v) {
    // Gives the label, the sexagesimal angle, then the decimal value rounded to 5 places with a
    // degree sign; for example, 23.44 ends with "= 23.44°".
    return libelle + SexaDms(e, v) + " = " + ArrondiTexte(v, 5) + "°";
}

std::string LigneHeure(Etat& e, const std::string& libelle, double v) {
    // Same layout as `LigneAngle`, in hours and ending with " h.".
    return libelle + SexaHms(e, v) + " = " + ArrondiTexte(v, 5) + " h.";
}

// The average is rounded to 3 places between the fixed time label and " secondes".
std::string LigneTempsDeCalcul(double moyenne) { return F(Temps) + ArrondiTexte(moyenne, 3) + F(Secondes); }

void Tests_Procedures(Etat& e) {
    // The clock is read before any work, so the timing includes the ten passes and the final
    // steps.
    const float debut = SecondesHorloge(e);
    // The report zone is emptied at the start and filled only at the end, with the whole text.
    ZoneRapport(e, "");
    Sablier(e, true);
    // Built after the hourglass is turned on, so its destructor can turn it off if the run stops
    // early.
    Deroulement deroulement(e);
    Rapport r{e.rapport.TexteRapport};

    // Passes 0 to 9 make ten, which matches the division by 10 below.
    BouclePour(0, 9, 1, [&](int) {
        InstantEtSoleil(e, r);
        SoleilEtPlan(e, r);
        Dates(e, r);
        ListeDesCadrans(e, r);
        return true;
    });
    // These run once, after the timed passes.
    IndicationsDuType(e, r);
    Lune(e, r);

    Sablier(e, false);
    // Marks the normal end, so the destructor restores the dialogues without touching the
    // hourglass again.
    deroulement.fini = true;
    const float fin = SecondesHorloge(e);
    // A run across midnight keeps its length: the span gains a day.
    const float ecart = static_cast<float>(SecondesEcoulees(debut, fin));
    // The average pass time, for example a 12.5-second run gives 1.25 s.
    const float moyenne = ecart / 10.0f;
    r.Vide();
    r.Ligne(LigneTempsDeCalcul(moyenne));
    r.Vide();
    r.Ligne(Fin_);
    // The clock is read again so that the line after FIN gives the instant at the end of the run.
    Appeler(e.textes.liens.DateEtHeureParLOrdinateur, e);
    r.Ligne(JourJulien_Inverse(e, e.instant.Jj));
    r.Ligne(" ");
    ZoneRapport(e, e.rapport.TexteRapport);
}
