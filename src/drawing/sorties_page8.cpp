/*
 * Builds the texts and dialogs that page 8's output menus use: the caption and confirmation
 * message of a copied picture, the refusals to print or draw the panel from a turned drawing, the
 * printer set-up, and the prompts for the export's file name and the author's name. Both refusals
 * go through one helper that clears the angle in force and the active flag before showing the
 * message. The two name prompts write straight into the state's strings, which later captions and
 * exports read.
 */
#include "drawing/sorties_page8.h"

#include "core/annee_des_tables.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"

// Every value is read from the state at call time, so the caption follows the current set-up; the
// author text already carries its " © " prefix or is empty.
std::string LegendeCopie(Etat& e) {
    const auto& dim = e.dimensions;
    const int typca = e.cadran.Typca;
    return "Phi " + ArrondiTexte(e.lieu.Phi, 2) + ",  Lg " + ArrondiTexte(e.lieu.Lg, 2) + ",  " + e.lieu.Lieu +
           ",  Dg " + ArrondiTexte(e.plan.Dg, 2) + ",  Z " + ArrondiTexte(e.plan.Z, 2) + ", Unité" +
           TexteNombre(dim.Unite) + "mm.,  Typ. " + " " + TexteNombre(typca) + ",  " +
           e.cadran.Catalogue_Cadrans.NomVulgaire(typca) + " Umbrafex" + dim.AuteurDessin + " le " + DateCourte(e) +
           " à " + HeureDuJour(e) + CrLf + Tab + e.cadran.Composition_Dessin + " Echl :" + TexteNombre(dim.Echelle);
}

std::string MessageDessinCopie() {
    return "L'image est copiée dans le presse-papier,  " + CrLf + " par Ctrl V  elle peut se coller dans MsPaint. " +
           CrLf + " Sauvegardée  au format.JPG elle peut s'expédier par e. mail";
}

namespace {
// Clearing both fields means that, after a refusal, a second call to RefusRotationPanneau returns
// false.
void RefuserRotation(Etat& e) {
    e.noyau.AngleRotation = 0;
    e.dessin.Rotation_Active = 0;
    e.ui->MsgBox(MessageSansRotation, Boutons::OK, "");
}
}  // namespace

bool RefusRotationFeuille(Etat& e) {
    // Only the typed angle is tested here, so an active flag with a typed angle of 0 lets the
    // sheet print.
    if (e.dessin.AngleRotationSaisi == 0) return false;
    RefuserRotation(e);
    return true;
}

bool RefusRotationPanneau(Etat& e) {
    // Page 8's rotation in force (what a shadow point leaves of its own
    // rotation is no drawing's).
    if (e.dessin.Rotation_Active == 0 || e.dessin.AngleRotationSaisi == 0) return false;
    RefuserRotation(e);
    return true;
}

bool Orientation_Imprimante(Etat& e) {
    const std::optional<int> o = e.plateforme.imprimante->ConfigurerImpression();
    // Only 1 and 2 are kept; no answer or any other value leaves OrientationImprimante unchanged.
    if (!o || (*o != 1 && *o != 2)) {
        e.ui->MsgBox(MessageConfigurationImprimante, Boutons::OK | Boutons::Exclamation, "");
        return false;
    }
    e.dessin.feuille.OrientationImprimante = static_cast<std::int16_t>(*o);
    return true;
}

void Nom_Fichier_XYZ(Etat& e) {
    std::string& nom = e.dessin.NomFichierXYZ;
    // The common name is stored before the question, so answering Yes needs no further step.
    nom = e.cadran.Catalogue_Cadrans.NomVulgaire(e.cadran.Typca);
    if (e.ui->MsgBox("Voullons nous ce nom pour le fichier ? " + CrLf + nom, Boutons::OuiNon, TitreNomXYZ) ==
        Reponse::Non) {
        e.ui->Attente(nullptr);  // a file name
        nom = e.ui->InputBox(QuestionNomXYZ, TitreNomXYZ + " ",
                             TexteNombre(e.cadran.Typca) + " " + e.lieu.Lieu + " " + SansBlancsAuxBouts(e.instant.Dat));
    }
}

void Auteur_Du_Dessin(Etat& e) {
    std::string& auteur = e.dimensions.AuteurDessin;
    // Cleared first so that an empty answer leaves no author rather than the previous one.
    auteur.clear();
    e.ui->Attente(nullptr);  // a name
    std::string nom = e.ui->InputBox(QuestionAuteur, TitreAuteur, "");
    for (char& c : nom)
        if (c == '\r' || c == '\n') c = ' ';
    if (!nom.empty()) auteur = " © " + nom;
}
