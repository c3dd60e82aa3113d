#include "app/actions_enregistrees.h"

#include "app/demarrage.h"
#include "app/horloge_legale.h"
#include "app/dispatch.h"
#include "app/parametres.h"
#include "bodies/table_lune_annuelle.h"
#include "catalogue/actions_catalogue.h"
#include "catalogue/classification.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/modes_travail.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/plan_cadran.h"
#include "core/soleil.h"
#include "dial/saisie_parametres.h"
#include "reports/bedos_de_celles.h"
#include "reports/levers_couchers.h"
#include "reports/meme_declinaison.h"
#include "reports/rapport_instant.h"
#include "reports/rapports_lune.h"
#include "dial/saisies_familles.h"
#include "drawing/fichier_xy.h"
#include "graphics/analemmatiques.h"
#include "graphics/accessoires.h"
#include "graphics/contours.h"
#include "graphics/etude_angles_horaires.h"
#include "graphics/families/cadrans_azimut.h"
#include "graphics/families/graphes_annee.h"
#include "graphics/families/graphismes_fami2.h"
#include "graphics/families/graphismes_fami3_a_12.h"
#include "graphics/families/graphismes_fami9.h"
#include "graphics/graphismes.h"
#include "graphics/graphismes_fami1.h"
#include "reports/calendriers.h"
#include "reports/tables_soleil.h"
#include "texts/banc_procedures.h"
#include "texts/bibliographie.h"
#include "texts/demonstrations.h"
#include "texts/devises.h"
#include "texts/generalites.h"
#include "tools/dates_soleil.h"
#include "tools/horizon_terrestre.h"
#include "tools/orthodromie.h"
#include "tools/tables_etoiles.h"
#include "tools/tables_refraction.h"

void Exemples_Numeriques(Etat& e) {
    int r = e.ui->MsgBox(" Réfraction atmosphérique ?  ", Boutons::OuiNon, " Réfraction atmosphérique OUI  ou NON  ? ");
    e.noyau.AvecRefraction = r == Reponse::Oui ? -1 : 0;
    // The plane is saved: no answer (Cancel) keeps the plane in force; a text
    // that is not an angle is refused and the box asked again.
    e.plan.Dg = DemanderNombre(*e.ui, " 0° : SUD,  90° : OUEST,  déclinaison gnomonique  : ", " Orientation du plan ",
                               TexteNombre(e.plan.Dg),
                               AttenduAngle("la déclinaison gnomonique en degrés décimaux", "-28"))
                    .value_or(e.plan.Dg);
    e.plan.Z = DemanderNombre(*e.ui, " 0° :  Horizontal ;  90° : vertical, à partir du ZENITH : ",
                              " Inclinaison du plan ", TexteNombre(e.plan.Z),
                              AttenduAngle("l'inclinaison du plan en degrés décimaux", "90"))
                   .value_or(e.plan.Z);
    Coordonnées_CHE(e);
    Parametres_Ecrire(e);
    e.noyau.ModeExemples = 6;
    JourJulien(e);
    Ephemerides(e);
    e.astre.TP = 12 + e.astre.Eq + e.lieu.Lg / 15;
    e.astre.aH = (e.instant.He - e.astre.TP) * 15;
    Azimut_et_hauteur(e);
    Angles_YGK_Et_GKS(e);
    e.noyau.Al = -0.8;
    ArcSemiDiurne(e);
    Coordonnées_CHE(e);
    // The scaphe's angle is explained by the procedure itself; it is received
    // here, so that the drawing's rotation is left alone.
    double angle = 0;
    ArcdeScaphé(e, e.astre.GKS, 1.8, angle);
}

namespace {

// The procedure tests reach the main window's procedures through these links.
void BrancherTestsProcedures(Etat& e) {
    LiensTextes& l = e.textes.liens;
    l.Constantes = Constantes;
    l.AdresseSurDisqueDur = [](Etat& et) { AdresseSurDisqueDur(et); };
    l.DateEtHeureParLOrdinateur = DateEtHeureParLOrdinateur;
    l.JDA = [](Etat& et, double Jo, double Mo, double An) { JDA(et, Jo, Mo, An); };
    l.Soleil_Maintenant = Soleil_Maintenant;
}

}  // namespace

void EnregistrerActionsCalcul(TableActions& actions) {
    // Core: the instant of a solar longitude (page 3's zodiacal date).
    actions.Enregistrer(ActionDatLV, [](Etat& e) { DatLV(e, e.astre.Lv); });
    actions.Enregistrer(ActionPage::ExemplesNumeriques, Exemples_Numeriques);
    // Moon (request code 24).
    actions.Enregistrer("Table_Lune", Table_Lune);
    // Reports of one instant and of the Moon: page 3's codes 2, 3, 8 and 9.
    actions.Enregistrer("Rapport_Ephemerides_Instant", Rapport_Ephemerides_Instant);
    actions.Enregistrer("Rapport_Lune_Instant", Rapport_Lune_Instant);
    actions.Enregistrer("Rapport_PhasesLune", Rapport_PhasesLune);
    actions.Enregistrer("Table_CorrectionLune_SoleilMoyen", Table_CorrectionLune_SoleilMoyen);
    // Yearly Sun tables: page 1's menu, and page 3's codes 1, 28 and 29.
    actions.Enregistrer("Table_Declinaison_Soleil", Table_Declinaison_Soleil);
    actions.Enregistrer("Table_EquationDuTemps", Table_EquationDuTemps);
    actions.Enregistrer("Table_TempsDePassage_Soleil", Table_TempsDePassage_Soleil);
    actions.Enregistrer("Table_Passage_Azimut", Table_Passage_Azimut);
    actions.Enregistrer("Table_De_Eq_DureeJour", Table_De_Eq_DureeJour);
    actions.Enregistrer("Table_De_Eq_PetitCalendrier", Table_De_Eq_PetitCalendrier);
    actions.Enregistrer("Table_Astrolabe_Lv_Ad", Table_Astrolabe_Lv_Ad);
    actions.Enregistrer("Table_Conversion_HeureVraie_Legale", Table_Conversion_HeureVraie_Legale);
    // Rises and sets, the Bedos de Celles tables, the dates of one declination
    // and the standing stone: page 3's codes 19, 20, 6, 26, 27 and 14.
    actions.Enregistrer("Table_Levers_Couchers", Table_Levers_Couchers);
    actions.Enregistrer("Table_Levers_Couchers_Cadran", Table_Levers_Couchers_Cadran);
    actions.Enregistrer("Tables_BedosDeCelles", Tables_BedosDeCelles);
    actions.Enregistrer("Tables_BedosDeCelles_UT", Tables_BedosDeCelles_UT);
    actions.Enregistrer("Table_Dates_MemeDeclinaison", Table_Dates_MemeDeclinaison);
    actions.Enregistrer("Menhir_Dates", Menhir_Dates);
    // Calendars: page 3's codes 7, 21 and 22, and page 1's Divers menu.
    actions.Enregistrer("Calendrier_Zodiacal_TiersDeSaison", Calendrier_Zodiacal_TiersDeSaison);
    actions.Enregistrer("Calendrier_Ordinaire", Calendrier_Ordinaire);
    actions.Enregistrer("Horaires_Prieres", Horaires_Prieres);
    actions.Enregistrer("Vendredis_13", Vendredis_13);
    actions.Enregistrer("Liste_PaquesPrecoces_AscensionsTardives", Liste_PaquesPrecoces_AscensionsTardives);
    // Dial parameters: the entry of page 1's graph items.
    actions.Enregistrer(ActionPage::SaisieParametres, Saisie_Parametres_Repartition);
    // Measurement tools: page 3's codes 15, 16 and 25.
    actions.Enregistrer("Hauteur_Horizon_Terrestre", Hauteur_Horizon_Terrestre);
    actions.Enregistrer("Dates_Par_Azimut_Hauteur", Dates_Par_Azimut_Hauteur);
    actions.Enregistrer("Dates_Declinaison_Millenaire", Dates_Declinaison_Millenaire);
    // Star tables at an instant (page 3's codes 4 and 5) and the refraction
    // tables of page 1's menu.
    actions.Enregistrer("Table_Etoiles_Brillantes", Table_Etoiles_Brillantes);
    actions.Enregistrer("Table_Etoiles_Catalogue", Table_Etoiles_Catalogue);
    actions.Enregistrer("Table_Refraction", Table_Refraction);
    actions.Enregistrer("Table_Refraction_Air_Eau", Table_Refraction_Air_Eau);
    // Great-circle reports: page 3's code 13, after the origin of code 12.
    actions.Enregistrer("Orthodromie_Deux_Lieux", Orthodromie_Deux_Lieux);
    actions.Enregistrer("Table_Orientation", Table_Orientation);
    // Catalogues: the classification report of page 1's menu.
    actions.Enregistrer("Systeme_Classification", Systeme_Classification);
    // Help and reference texts of page 1.
    actions.Enregistrer("Texte_Generalites", Texte_Generalites);
    actions.Enregistrer("Texte_Bibliographie", Texte_Bibliographie);
    actions.Enregistrer("Texte_Devises", Texte_Devises);
    // The procedure tests: page 3's code 0.
    actions.Enregistrer("Tests_Procedures", [](Etat& e) {
        BrancherTestsProcedures(e);
        Tests_Procedures(e);
    });
}

namespace {

// A demonstration writes its own names into its type's row of the catalogue
// for its run; the catalogue is put back as it was when the run ends (or is
// abandoned), so that no later page, drawing or file takes them.
TableActions::Procedure AvecSonCatalogue(TableActions::Procedure demonstration) {
    return [demonstration = std::move(demonstration)](Etat& e) {
        struct Remise {
            Etat& e;
            CatalogueCadrans avant;
            ~Remise() { e.cadran.Catalogue_Cadrans = std::move(avant); }
        } remise{e, e.cadran.Catalogue_Cadrans};
        demonstration(e);
    };
}

}  // namespace

void EnregistrerDemonstrations(TableActions& actions, Etat& e) {
    e.textes.liens.Parametres_Ecrire = Parametres_Ecrire;
    const std::vector<std::string>& noms = CadransDemonstration();
    // The demonstration dials are drawings: the drawing choices' working modes.
    auto dessin = [](void (*demonstration)(Etat&)) {
        return AvecSonCatalogue([demonstration](Etat& et) {
            const ModesEtablis modes(et, ModesDesGraphismes(et));
            demonstration(et);
        });
    };
    actions.Enregistrer(noms[0], dessin(Cadran_Oeilleton_700_Huit_UT));
    actions.Enregistrer(noms[1], dessin(Cadran_Carré_250));
    actions.Enregistrer(noms[2], dessin(Cadran_Analemmatique_900));
    actions.Enregistrer(noms[3], dessin(Cadran_De_Berger_2050));
}

void EnregistrerGraphismes(Etat& e) {
    BrancherFichierXY(e);
    // The astrolabe's limit declination, asked before its first drawing.
    EnregistrerRoute(e, Route::SaisieFami5, Saisie_Fami5);
    // The accessory drawings of every type and the study of hour angles; the
    // panel of print sheets saves the set-up.
    EnregistrerRoute(e, Route::Accessoires, Graphisme_Quadrillage);
    EnregistrerRoute(e, Route::EtudeAnglesHoraires, Etudes_Angles_Horaires);
    e.dimensions.liens.Parametres_Ecrire = Parametres_Ecrire;
    // The contours and construction lines, before the generators of families 5, 7 and 9.
    EnregistrerRoute(e, Route::Contours, Contours_Et_Lignes_De_Realisation);
    // The generators of the families register here as they are built.
    EnregistrerGenerateurFamille(e, 2, Graphismes_Fami2);
    EnregistrerGenerateurFamille(e, 1, Graphismes_Fami1);
    EnregistrerGenerateurFamille(e, 4, Graphismes_Fami4);
    EnregistrerGenerateurFamille(e, 9, Graphismes_Fami9);
    EnregistrerGenerateurFamille(e, 11, Graphismes_Fami11);
    EnregistrerGenerateurFamille(e, 13, Graphismes_Fami13);
    EnregistrerGenerateurFamille(e, 15, Graphismes_Fami15);
    EnregistrerGenerateurFamille(e, 6, Graphismes_Fami6);
    EnregistrerGenerateurFamille(e, 7, Graphismes_Fami7);
    EnregistrerGenerateurFamille(e, 8, Graphismes_Fami8);
    EnregistrerGenerateurFamille(e, 3, Graphismes_Fami3);
    EnregistrerGenerateurFamille(e, 5, Graphismes_Fami5);
    EnregistrerGenerateurFamille(e, 10, Graphismes_Fami10);
    EnregistrerGenerateurFamille(e, 12, Graphismes_Fami12);
}

void EnregistrerActionsDessin(TableActions& actions, std::function<void(const std::string&)> zoneRapport) {
    actions.Enregistrer(ActionCatalogue::Graphismes, Graphismes_Répartition);
    actions.Enregistrer(ActionPage::EffacerFichierXY, Fichier_XY_Effacer_Demande);
    actions.Enregistrer(ActionListeFichierXY, [zone = std::move(zoneRapport)](Etat& e) {
        // The listing describes the set-up in force, the one last saved.
        EtablirReglageEnVigueur(e);
        Constantes(e);
        AdresseSurDisqueDur(e);
        Liste_Fichier_XY(e, zone);
    });
}
