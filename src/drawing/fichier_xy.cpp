#include "drawing/fichier_xy.h"

#include <cmath>
#include <optional>
#include <system_error>

#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "drawing/fichier_etiquettes.h"
#include "drawing/tables_etiquettes.h"
#include "graphics/graphismes.h"
#include "graphics/point_xy.h"

namespace fs = std::filesystem;

fs::path Fichier_XY(const Etat& e) { return fs::path(e.reglages.DossierFichiers) / NomFichierXY; }
fs::path Fichier_XY_Efface(const Etat& e) { return fs::path(e.reglages.DossierFichiers) / NomFichierXYEfface; }

void BrancherFichierXY(Etat& e) {
    EnregistrerRoute(e, Route::FichierXYEcrire, Fichier_XY_Ecrire);
    EnregistrerRoute(e, Route::FichierXYEffacer, Fichier_XY_Effacer);
}

namespace {

const std::string LigneVide(FinDeLigne);

void Signaler(Etat& e, const std::string& message, const fs::path& chemin) {
    e.ui->MsgBox(message + CrLf + chemin.string(), Boutons::OK | Boutons::Exclamation, "");
}

bool CopierOctets(const fs::path& de, const fs::path& vers) {
    const auto octets = LireFichierOctets(de);
    return octets && EcrireFichierParRemplacement(vers, *octets);
}

// The erased copy of the point file, made through a temporary name. Where the
// disc allows it, it is a second name of the file as it stands, which costs
// no reading nor writing of a drawing of megabytes: the file itself is then
// replaced by a new one, never rewritten in place, and the copy keeps what it
// held. Elsewhere, a copy of its bytes. Gives whether it is a second name, or
// nothing when no copy could be made.
std::optional<bool> GarderCopie(const fs::path& chemin, const fs::path& copie) {
    const fs::path temporaire = FichierEnPreparation(copie);
    std::error_code ec;
    fs::remove(temporaire, ec);
    fs::create_hard_link(chemin, temporaire, ec);
    if (!ec) {
        fs::rename(temporaire, copie, ec);
        if (!ec) return true;
        fs::remove(temporaire, ec);
    }
    if (!CopierOctets(chemin, copie)) return std::nullopt;
    return false;
}

// Appends whole lines to the point file (created when missing) and carries
// the digest its labels name it by over them: nothing of the file is read
// when it is as the program left it. A last line that a kill cut is ended
// first, so the new records do not run into it. False, the file as it was,
// when it cannot take them.
bool AjouterAuFichierXY(Etat& e, const std::string& lignes) {
    const fs::path chemin = Fichier_XY(e);
    std::optional<FichierXYConnu> connu = FichierXYEnVigueur(e);
    if (!connu) {
        // A file that cannot be read: its labels cannot name it either.
        ConnaitreFichierXY(e, std::nullopt);
        return AjouterLignesAuFichier(chemin, lignes);
    }
    const std::string texte = std::string(FinDeDerniereLigne(connu->dernier)) + lignes;
    if (!AjouterAuFichier(chemin, texte)) return false;
    connu->Prolonger(texte);
    e.dessin.FichierXY = connu;
    return true;
}

}  // namespace

void Fichier_XY_Ecrire(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    g.BufXY2.Ajouter(g.BufXY1);
    g.BufXY1.Vider();
    g.BufXY3.Ajouter(g.BufXY2);
    g.BufXY2.Vider();

    const fs::path chemin = Fichier_XY(e);
    std::error_code ec;
    bool ecrit = !e.reglages.DossierFichiers.empty();
    if (ecrit && !fs::exists(chemin, ec)) ecrit = !ec && AjouterAuFichierXY(e, LigneVide);
    g.BufXY3.Ajouter(LigneVide + LigneVide);
    if (ecrit) ecrit = AjouterAuFichierXY(e, g.BufXY3.texte);
    if (!ecrit) {
        // Kept with its end of block: the next flush writes it as this one would have.
        Signaler(e, MessageEcritureXYImpossible, chemin);
        return;
    }
    g.BufXY3.Vider();
    // The labels the run stored go with the points it wrote.
    Etiquettes_Ecrire(e);
}

void Fichier_XY_Effacer(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    if (g.EffacementEnCours) return;
    g.EffacementEnCours = true;
    struct Liberer {
        EtatGraphismes& g;
        ~Liberer() { g.EffacementEnCours = false; }
    } liberer{g};

    const fs::path chemin = Fichier_XY(e);
    std::error_code ec;
    if (!fs::exists(chemin, ec)) {
        e.ui->MsgBox(" Adresse du fichier xy      " + chemin.string(), Boutons::OK, "");
        if (e.reglages.DossierFichiers.empty() || !AjouterAuFichierXY(e, LigneVide))
            Signaler(e, MessageVidageXYImpossible, chemin);
        else
            Etiquettes_Ecrire(e);
        return;  // a new file holds fewer than 10 bytes
    }
    const std::uintmax_t taille = fs::file_size(chemin, ec);
    if (ec || taille < 10) return;

    const fs::path copie = Fichier_XY_Efface(e);
    const std::optional<bool> lien = GarderCopie(chemin, copie);
    if (!lien) {
        Signaler(e, MessageCopieXYImpossible, copie);
        return;
    }
    if (!EcrireFichierParRemplacement(chemin, LigneVide)) {
        // The file stays: the copy must not be a second name of it.
        if (*lien && !CopierOctets(chemin, copie)) fs::remove(copie, ec);
        Signaler(e, MessageVidageXYImpossible, chemin);
        return;
    }
    FichierXYConnu vide;
    vide.Prolonger(LigneVide);
    ConnaitreFichierXY(e, vide);

    Tables_Etiquettes_Effacer(e);
    e.cadran.Composition_Dessin.clear();
    g.TempsDialogues = 0;
    e.cadran.DureePrecedente = 0;
    e.cadran.TempsTrace.clear();
    e.cadran.Liste_Composition.clear();
    e.dessin.Rotation_Active = 0;
    e.noyau.AngleRotation = 0;
    g.EnteteEcrit = 0;
    g.ContourTrace = 0;
    g.PrismeUniversel.UniverselDejaDemande = 0;
    // A new drawing asks the year of its graphs again.
    g.AnneeDemandee.Oublier();
    // The emptied point file with its labels cleared.
    Etiquettes_Ecrire(e);
    if (e.dessin.EffacerImagePage8) e.dessin.EffacerImagePage8();
}

void Fichier_XY_Effacer_Demande(Etat& e) {
    if (e.graphismes.EnCours) return;
    const bool composee = !e.cadran.Composition_Dessin.empty();
    Fichier_XY_Effacer(e);
    // The drawing's composition, emptied with the file, is an item of the
    // set-up: saved so in the same action.
    if (composee && e.cadran.Composition_Dessin.empty() && e.dimensions.liens.Parametres_Ecrire)
        e.dimensions.liens.Parametres_Ecrire(e);
}

namespace {

std::string R3(double v) { return ArrondiTexte(v, 3); }

// One line of an angle: the label, degrees and minutes, and the decimal value.
std::string LigneAngle(Etat& e, const std::string& label, double v) {
    return CrLf + label + SexaDm(e, v) + Tab + "(" + R3(v) + "°)";
}

std::string LigneUnite1(const Etat& e) {
    return CrLf + " Unité : " + e.dimensions.Nom_Unite + Tab + TexteNombre(e.dimensions.Unite);
}
std::string LigneUnite2(const Etat& e) { return CrLf + e.dimensions.Nom_Unite + " " + TexteNombre(e.dimensions.Unite); }

const std::string LabelDg = " D ou Dg, Déclinaison gnomonique";
const std::string LabelZ = " Z, inclinaison gnomonique";

// The angles of the sub-style and of the polar style; Psi's degrees and
// minutes keep its sign, as its decimal value does (a south latitude's
// horizontal dial reads -33° 52', not 33° 52' beside -33.87°).
std::string LignesSousStylaire(Etat& e) {
    const EtatPlan& p = e.plan;
    std::string t = LigneAngle(e, " Ro, Rotation ligne sous-stylaire depuis  le pied du style droit : ", p.Ro);
    t += LigneAngle(e, " S' ou Sprim, Rotation ligne sous-stylaire  depuis  le pied du style polaire : ", p.Sprim);
    t += LigneAngle(e, " f ou Psi,  Angle  style polaire / cadran ", p.Psi);
    t += LigneAngle(e, " S ou Sigma, angle horaire à la sous stylaire : ", p.Sigma);
    return t;
}

std::string BlocOrientation(Etat& e) {
    return LigneAngle(e, LabelDg, e.plan.Dg) + LigneAngle(e, LabelZ, e.plan.Z) + LigneUnite1(e) +
           LignesSousStylaire(e) + CrLf;
}

std::string LignesFamille(Etat& e) {
    const int t = e.cadran.Typca;
    std::string s;
    switch (e.cadran.Fami) {
        case 1:
        case 2:
            s = CrLf + " cadrans à style polaire et oeilletons ";
            if (t == 700) s += CrLf + " Origine des axes x y : G pied du style droit (a)";
            if (t == 250) s += CrLf + " Origine des axes x y : G pied du style polaire ";
            return s + BlocOrientation(e);
        case 3:
            s = CrLf + " Cadrans bifilaires" + LigneAngle(e, LabelDg, e.plan.Dg) + LigneAngle(e, LabelZ, e.plan.Z);
            s += LigneUnite2(e) + ",  2ème fil orthogonal, supérieur" + " " +
                 ArrondiTexte(e.dimensions.Va1 * e.dimensions.Unite, 2);
            s += LigneAngle(e, " Rotation du fil 1, inférieur, depuis la PGPG, Va2  ", e.dimensions.Va2);
            s += LigneAngle(e, " Rotation du fil 2, supérieur, depuis la PGPG, Va3  ", e.dimensions.Va3);
            return s + CrLf + LignesSousStylaire(e) + CrLf;
        case 4:
            s = CrLf + " Cadrans analemmatiques ";
            if (t == 910) {
                // The fixed style leans by (90 - |Phi|) / 2, south of the equator too.
                s += CrLf + Tab + "Pour la latitude de " + e.lieu.Lieu + " : " + CrLf + Tab +
                     "Style fixe éloigné de la verticale  de: " + SexaDm(e, (90 - std::fabs(e.lieu.Phi)) / 2) +
                     " côté pôle céleste, plan du cadran horizontal." + CrLf;
            }
            return s;
        case 8: return CrLf + " Cadrans de Freeman " + LigneAngle(e, LabelZ, e.plan.Z) + LigneUnite2(e);
        case 9: return CrLf + " Cadrans de hauteur  " + LigneUnite2(e);
        case 10: return CrLf + " Cadrans de hauteur  " + LigneUnite1(e) + CrLf + e.rapport.TexteCompteurs;
        case 15: return LigneUnite1(e);
        default: return BlocOrientation(e);
    }
}

const std::string EnteteColonnes = "x," + Tab + "y," + Tab + "Couleur," + Tab + "Pointillés," + Tab +
                                   "Gras/maigre," + Tab + "Commentaires." + CrLf;

}  // namespace

std::string TexteListeFichierXY(Etat& e) {
    const int t = e.cadran.Typca;
    e.cadran.Fami = e.cadran.Catalogue_Cadrans.Famille(t);
    Coordonnées_CHE(e);
    const fs::path chemin = Fichier_XY(e);

    std::string s = CrLf + Tab + " Listing du fichier de points des graphismes en mémoire." + CrLf;
    s += CrLf + Tab + " Adresse du fichier utilisé pour dessiner : " + chemin.string() + CrLf;
    s += CrLf + Tab + " Type du cadran : " + TexteNombre(t) + ", " + e.cadran.Catalogue_Cadrans.NomVulgaire(t);
    s += CrLf + Tab + " Type du cadran, nom complet : " + e.cadran.Catalogue_Cadrans.Denomination(t);
    s += CrLf + Tab + " Famille du cadran : " + Nom_Famille(e, e.cadran.Fami);
    s += CrLf + Tab + " Lieu de réalisation : " + e.lieu.Lieu;
    s += CrLf + Tab + " Latitude : " + SexaDm(e, e.lieu.Phi) + Tab + "  (" + R3(e.lieu.Phi) + "°)";
    s += CrLf + Tab + " Longitude : " + SexaDm(e, e.lieu.Lg) + Tab + "(" + R3(e.lieu.Lg) + "°)";
    s += CrLf + Tab + " Epoque  pour laquelle le calcul est valide: " + TexteNombre(e.instant.An) + CrLf;
    s += LignesFamille(e);
    s += CrLf + std::string(74, '_') + " " + CrLf;

    std::error_code ec;
    const auto octets = fs::exists(chemin, ec) ? LireFichierOctets(chemin) : std::nullopt;
    if (!octets) return s + MessageFichierXYAbsent + CrLf;
    std::string precedente;
    for (const std::string& ligne : LignesDepuisOctets(*octets)) {
        if (precedente == " " && ligne != " ") s += EnteteColonnes;
        s += ligne + CrLf;
        precedente = ligne;
    }
    return s;
}

void Liste_Fichier_XY(Etat& e, const std::function<void(const std::string&)>& zoneRapport) {
    if (zoneRapport) zoneRapport(" ");
    const std::string texte = TexteListeFichierXY(e);
    e.plateforme.systeme->Sablier(false);
    e.rapport.TexteRapport = texte;
    e.plateforme.systeme->Bip();
    if (zoneRapport) zoneRapport(e.rapport.TexteRapport);
    e.ui->MsgBox(MessageConseilTableau, Boutons::OK | Boutons::Information, "");
}
