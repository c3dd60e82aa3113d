#include "app/demarrage.h"

#include <system_error>

#include "app/appels_voisins.h"
#include "app/mes_lieux.h"
#include "app/horloge_legale.h"
#include "app/parametres.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "drawing/fichier_etiquettes.h"

namespace fs = std::filesystem;

void AdresseSurDisqueDur(Etat& e) {
    std::error_code ec;
    fs::path d = fs::current_path(ec);
    if (ec) d = fs::path(".");
    AdresseSurDisqueDur(e, d);
}

void AdresseSurDisqueDur(Etat& e, const fs::path& repertoire) {
    const fs::path dossier = repertoire / kNomDossierFichiers;
    std::error_code ec;
    const fs::file_status s = fs::status(dossier, ec);
    if (fs::exists(s) && !fs::is_directory(s)) {
        // A file (or anything else) of the folder's name: nothing can be kept
        // in it; the address stays empty, so reading and saving say it too.
        e.ui->MsgBox(" ZidIrAdad : " + dossier.string() +
                         " existe mais n'est pas un dossier ; les réglages ne peuvent être ni lus ni enregistrés.",
                     Boutons::OK | Boutons::Exclamation, " Nouvelle adresse");
        e.reglages.DossierFichiers.clear();
        return;
    }
    if (!fs::exists(s)) {
        fs::create_directories(dossier, ec);
        if (ec) {
            // Nothing can be kept without the folder: say so, and leave the
            // address empty so that reading and saving say it too.
            e.ui->MsgBox(" ZidIrAdad : impossible de créer le dossier " + dossier.string() + " (" +
                             ec.message() + ")",
                         Boutons::OK | Boutons::Exclamation, " Nouvelle adresse");
            e.reglages.DossierFichiers.clear();
            return;
        }
        e.ui->MsgBox(" Adresse du fichier Fichiers_Umbrafex : " + dossier.string() + "\r\n" +
                         " Eventuellement  copier   le contenu de l'ancien dossier \"Fichiers_Umbrafex\"" +
                         " et le coller dans celui-ci.",
                     Boutons::OK | Boutons::Information, " Nouvelle adresse");
    }
    e.reglages.DossierFichiers = dossier.string();
}

fs::path CheminDansDossier(const Etat& e, const std::string& nom) {
    return fs::path(e.reglages.DossierFichiers) / nom;
}

void Constantes(Etat& e) {
    // Pi, DegRad, CrLf and Tab are constants of the core (core/trigo.h,
    // core/textes.h): nothing to set for them here.
    if (e.reglages.LieuDejaSaisi == -1) return;

    RemplirCatalogues(e);

    e.lieu.Lieu = kLieuParDefaut;
    e.lieu.Phi = kPhiParDefaut;
    e.lieu.Lg = kLgParDefaut;
    e.plan.Dg = -28;
    e.plan.Z = 90;

    if (e.cadran.Typca == 0) {
        e.cadran.Typca = 700;
        ConstruireTableauIndications(e);
        auto& d = e.dimensions;
        d.Nom_Unite = "Longueur du style droit.";
        d.Unite_Defaut = 30;
        if (d.Unite == 0) d.Unite = d.Unite_Defaut;
        d.Decalage_Y = 30;
        d.Echelle = 60;
        CalculerPlanCadran(e);
        RemplirCatalogueIndications(e);
        e.cadran.Numéro_Indication = 3030;
    }
    // No set-up read yet (a first start): the default one is the set-up in
    // force, as if saved (core/etat_de_travail.h).
    ReglageEnregistre(e);
}

std::string TextePetiteBoite(const Etat& e) {
    return e.lieu.Lieu + CrLf + TexteNombreSansBlanc(e.reglages.EpoqueEnVigueur.An);
}

namespace {

// The load step once the data folder is known. A file that a kill left
// half written beside the one it was to replace is removed first. The
// drawing's labels are read with the point file they go with.
std::string ConstantesEtParametres(Etat& e) {
    if (!e.reglages.DossierFichiers.empty()) RetirerEcrituresInterrompues(e.reglages.DossierFichiers);
    RetirerTemporaireMesLieux(e);
    Constantes(e);
    Parametres_Lire(e);
    Etiquettes_Lire(e);
    // The epoch in force from the start, a first start's too: the clock's
    // (read once in the run; a set-up read has read it already).
    DateEtHeureParLOrdinateur(e);
    return TextePetiteBoite(e);
}

}  // namespace

std::string Chargement_Form1(Etat& e, const fs::path& repertoire) {
    AdresseSurDisqueDur(e, repertoire);
    return ConstantesEtParametres(e);
}

std::string Chargement_Form1(Etat& e) {
    AdresseSurDisqueDur(e);
    return ConstantesEtParametres(e);
}
