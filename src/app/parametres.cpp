#include "app/parametres.h"

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "app/appels_voisins.h"
#include "app/demarrage.h"
#include "core/fichiers_texte.h"
#include "app/horloge_legale.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"

namespace fs = std::filesystem;

Parametres22 ParametresDepuisEtat(const Etat& e) {
    const auto& d = e.dimensions;
    Parametres22 p;
    p.Lieu = e.lieu.Lieu;
    p.Typca = TypeEnVigueur(e);
    p.Phi = e.lieu.Phi;
    p.Lg = e.lieu.Lg;
    p.Dg = e.plan.Dg;
    p.Z = e.plan.Z;
    p.Nom_Unite = d.Nom_Unite;
    p.Unite_Defaut = d.Unite_Defaut;
    p.Unite = d.Unite;
    p.Echelle = d.Echelle;
    p.Va1 = d.Va1;
    p.Va2 = d.Va2;
    p.Va3 = d.Va3;
    p.Va4 = d.Va4;
    p.VaLibre1 = d.VaLibre1;
    p.Va5 = d.Va5;
    p.VaLibre2 = d.VaLibre2;
    p.Va6 = d.Va6;
    p.Decalage_Y = d.Decalage_Y;
    p.Nombre_Colonnes_Panneau = d.Nombre_Colonnes_Panneau;
    p.AuteurDessin = d.AuteurDessin;
    p.Composition_Dessin = e.cadran.Composition_Dessin;
    return p;
}

void ParametresVersEtat(const Parametres22& p, Etat& e) {
    auto& d = e.dimensions;
    e.lieu.Lieu = p.Lieu;
    e.cadran.Typca = p.Typca;
    e.lieu.Phi = p.Phi;
    e.lieu.Lg = p.Lg;
    e.plan.Dg = p.Dg;
    e.plan.Z = p.Z;
    d.Nom_Unite = p.Nom_Unite;
    d.Unite_Defaut = p.Unite_Defaut;
    d.Unite = p.Unite;
    d.Echelle = p.Echelle;
    // The saved dimensions are the saved type's.
    d.TypeDesVa = p.Typca;
    d.Va1 = p.Va1;
    d.Va2 = p.Va2;
    d.Va3 = p.Va3;
    d.Va4 = p.Va4;
    d.VaLibre1 = p.VaLibre1;
    d.Va5 = p.Va5;
    d.VaLibre2 = p.VaLibre2;
    d.Va6 = p.Va6;
    d.Decalage_Y = p.Decalage_Y;
    d.Nombre_Colonnes_Panneau = p.Nombre_Colonnes_Panneau;
    d.AuteurDessin = p.AuteurDessin;
    e.cadran.Composition_Dessin = p.Composition_Dessin;
}

fs::path Fichier_Parametres(const Etat& e) { return CheminDansDossier(e, kNomParametres + ".txt"); }

namespace {

// The print panel's columns: none yet (empty), or the count the panel's box
// and the printing take, a whole number of 1 or more held in 16 bits once
// rounded.
bool ColonnesDuPanneau(const std::string& t) {
    if (t.empty()) return true;
    const double n = ArrondiPair(LireNombre(t));
    return n >= 1 && n <= 32767;
}

}  // namespace

std::string RefusDesLimites(const Parametres22& p, std::string_view ligne) {
    // The value as the file writes it, where the line gives it.
    const auto elements = DecouperElements(ligne);
    auto texte = [&](std::size_t i, double v) {
        return elements && elements->size() == 22 ? (*elements)[i].texte : TexteNombreExact(v);
    };
    auto refus = [&](std::size_t i, double v, const std::string& raison) {
        return RefusElementParametres(i, texte(i, v), raison);
    };
    auto entre = [](const NombreAttendu& a) {
        return "est hors des limites, entre " + TexteBorne(a.min) + " et " + TexteBorne(a.max);
    };
    const std::string tropGrand = "est un nombre trop grand, moins de " + TexteBorne(kNombreSaisiLimite) + " attendu";
    const NombreAttendu angle = AttenduAngle("", "");
    // The unit boxes take 0 or more (0: the default), the dimension boxes
    // that give the unit any length, as large as a typed number goes; a
    // default unit of 0 or less gives no scale. The scale: page 8's box takes
    // 0.01 to 100000 %, the unit's scale any positive one (a unit of a
    // thousandth of a millimetre gives millions). The dimensions Va1 to Va6,
    // the two spare items and the vertical origin have no range of their own
    // (each type's boxes take theirs, computations give others): finite only.
    // The number items by their place in the line (the texts and the type aside).
    const std::pair<std::size_t, double> nombres[] = {
        {2, p.Phi},      {3, p.Lg},   {4, p.Dg},   {5, p.Z},    {7, p.Unite_Defaut}, {8, p.Unite},
        {9, p.Echelle},  {10, p.Va1}, {11, p.Va2}, {12, p.Va3}, {13, p.Va4},         {14, p.VaLibre1},
        {15, p.Va5},     {16, p.VaLibre2},         {17, p.Va6}, {18, p.Decalage_Y}};
    for (const auto& [i, v] : nombres)
        if (!std::isfinite(v)) return refus(i, v, "n'est pas un nombre fini");
    if (!TypeCatalogue(p.Typca)) return refus(1, p.Typca, "n'est pas un type de cadran du catalogue");
    auto dans = [](double v, const NombreAttendu& a) { return v >= a.min && v <= a.max; };
    if (!dans(p.Phi, AttenduLatitude())) return refus(2, p.Phi, entre(AttenduLatitude()));
    if (!dans(p.Lg, AttenduLongitude())) return refus(3, p.Lg, entre(AttenduLongitude()));
    if (!dans(p.Dg, angle)) return refus(4, p.Dg, entre(angle));
    if (!dans(p.Z, angle)) return refus(5, p.Z, entre(angle));
    if (!(p.Unite_Defaut > 0)) return refus(7, p.Unite_Defaut, "doit être plus grand que 0");
    if (!NombreSaisiUtilisable(p.Unite_Defaut)) return refus(7, p.Unite_Defaut, tropGrand);
    if (!(p.Unite >= 0)) return refus(8, p.Unite, "est hors des limites, d'au moins 0 (0 : à demander)");
    if (!NombreSaisiUtilisable(p.Unite)) return refus(8, p.Unite, tropGrand);
    if (!(p.Echelle > 0)) return refus(9, p.Echelle, "doit être plus grand que 0");
    if (!ColonnesDuPanneau(p.Nombre_Colonnes_Panneau))
        return RefusElementParametres(19, p.Nombre_Colonnes_Panneau,
                                      "n'est pas un nombre de colonnes : vide, ou un nombre de 1 à 32767");
    return {};
}

namespace {

// A parameters file that is there but cannot be read holds a set-up this run
// never saw: it is set aside under a free name before a new one is written.
// False, after a message, when it cannot be.
bool MettreDeCoteIllisible(Etat& e, const fs::path& chemin) {
    fs::path cote;
    for (int n = 1; n < 1000; ++n) {
        cote = chemin.parent_path() /
               (kNomParametres + " illisible" + (n == 1 ? std::string() : " " + TexteNombreSansBlanc(n)) + ".txt");
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(cote, ec))) break;
    }
    std::error_code ec;
    fs::rename(chemin, cote, ec);
    if (ec) {
        e.ui->MsgBox(" ZidIrAdad : le fichier des paramètres " + chemin.string() +
                         " ne peut être ni lu ni mis de côté ; paramètres non enregistrés.",
                     Boutons::OK | Boutons::Exclamation, " Parametres_Ecrire");
        return false;
    }
    e.ui->MsgBox(" ZidIrAdad : le fichier des paramètres " + chemin.string() +
                     " ne pouvait pas être lu ; il est gardé sous le nom " + cote.string() +
                     " et les paramètres en cours sont enregistrés.",
                 Boutons::OK | Boutons::Exclamation, " Parametres_Ecrire");
    return true;
}

}  // namespace

void Parametres_Ecrire(Etat& e) {
    // An empty place is saved, and so in force, as "?".
    if (e.lieu.Lieu.empty()) e.lieu.Lieu = "?";
    // The set-up handed over here is the user's: in force from now on (the
    // defaults of a first start no longer replace it, see Constantes) and
    // passing to the next actions (core/etat_de_travail.h), whether or not
    // the file takes it (a message then says why). A graph's pseudo type is
    // saved as a dial's type is: it is the set-up in force.
    e.reglages.LieuDejaSaisi = -1;
    ReglageEnregistre(e);
    if (e.reglages.DossierFichiers.empty()) {
        e.ui->MsgBox(" Absense adresse  disque dur,  pour écriture paramètres", Boutons::OK, "");
        return;
    }
    const fs::path chemin = Fichier_Parametres(e);
    const Parametres22 p = ParametresDepuisEtat(e);
    if (!ParametresFinis(p)) {
        // A value that is not a number would make the whole file unreadable:
        // the last good set-up stays on disk.
        e.ui->MsgBox(" ZidIrAdad : une valeur du réglage n'est pas un nombre ; fichier des paramètres non modifié.",
                     Boutons::OK | Boutons::Exclamation, " Parametres_Ecrire");
        return;
    }
    const EntreeFichier entree = Entree(chemin);
    if (entree == EntreeFichier::PasUnFichier) {
        // A folder, a pipe or a device of that name is left alone.
        e.ui->MsgBox(" ZidIrAdad : écriture impossible du fichier des paramètres " + chemin.string() +
                         " : ce n'est pas un fichier ordinaire.",
                     Boutons::OK | Boutons::Exclamation, " Parametres_Ecrire");
        return;
    }
    if (entree == EntreeFichier::Illisible && !MettreDeCoteIllisible(e, chemin)) return;
    if (!EcrireFichierParRemplacement(chemin, LigneParametres(p))) {
        e.ui->MsgBox(" ZidIrAdad : écriture impossible du fichier des paramètres " + chemin.string(),
                     Boutons::OK | Boutons::Exclamation, " Parametres_Ecrire");
        return;
    }
    // The file holds a set-up from now on.
    e.reglages.Suite_Parametres.clear();
}

namespace {

// The snapshot copy of a good read. Its name comes from the place: when that
// name cannot stay a plain file name of the data folder it is changed, and the
// user is told once per name. A copy that cannot be made is not reported.
void CopieInstantanee(Etat& e, const std::string& contenu) {
    const std::string nom = NomCopieParametres(e.lieu.Lieu, e.cadran.Typca);
    const std::string sur = NomCopieSur(nom);
    if (sur != nom && e.reglages.NomCopieSignale != nom) {
        e.reglages.NomCopieSignale = nom;
        e.ui->MsgBox(" Le nom du lieu contient des caractères interdits dans un nom de fichier ; copie des "
                     "paramètres enregistrée sous : " + sur,
                     Boutons::OK | Boutons::Information, "");
    }
    EcrireFichierParRemplacement(CheminDansDossier(e, sur), contenu);
}

// The type in force rather than a listing's cursor in Typca; false while a
// graph's pseudo type is in force: nothing is read or established for it.
bool TypeDeCadranEnVigueur(Etat& e) {
    RetablirTypeEnVigueur(e);
    return e.cadran.Typca < 2500;
}

// What the set-up in force brings to the action that starts from it: the
// clock read where the date is not taken yet, the plane's angles and the
// type's indication table.
void EtablirDepuisLeReglage(Etat& e) {
    DateEtHeureParLOrdinateur(e);
    CalculerPlanCadran(e);
    ConstruireTableauIndications(e);
}

// A line break before a text that is not empty.
std::string CrLfSiTexte(const std::string& t) { return t.empty() ? t : "\r\n" + t; }

// A file that does not read to its end, or holds a value out of its range, is
// not taken in part: the set-up of a first start replaces it, and the user is
// told which line is at fault. The set-up the file holds was never in force:
// it is kept under another name, and the one taken saved in its place, as a
// first start saves its own.
void ReglageParDefautSignale(Etat& e, const fs::path& chemin, const LigneLue& ligne) {
    ParametresVersEtat(ParametresParDefaut(), e);
    e.ui->MsgBox(MessageFichierIllisible("des paramètres", chemin) +
                     LigneNonLue(ligne.numero, ControlesVisibles(ligne.texte)) + CrLfSiTexte(ligne.raison) +
                     "\r\n Les valeurs par défaut (lieu, cadran, dimensions) sont reprises.",
                 Boutons::OK | Boutons::Exclamation, " Paramètres");
    if (MettreDeCoteIllisible(e, chemin)) Parametres_Ecrire(e);
}

}  // namespace

void Parametres_Lire(Etat& e) {
    auto& r = e.reglages;
    if (r.DossierFichiers.empty()) {
        e.ui->MsgBox(" Absense adresse  disque dur pour lecture paramètres.", Boutons::OK, "");
        return;
    }
    // A type that page 4's listings left as their cursor is not in force: the
    // saved set-up is read back over it.
    if (!TypeDeCadranEnVigueur(e)) return;

    const fs::path chemin = Fichier_Parametres(e);
    if (Entree(chemin) == EntreeFichier::Absente) {
        e.ui->MsgBox(" Création fichier paramètres " + chemin.string(), Boutons::OK, "");
        AjouterAuFichier(chemin, "\r\n");
    }
    r.Suite_Parametres = "";
    const FichierLu lu = LireFichierBorne(chemin, kLimiteParametres);
    if (lu.etat == Lecture::Absente || (lu.etat == Lecture::Lue && lu.octets.size() < 5)) {
        r.Suite_Parametres = " Non suite";
        e.ui->MsgBox("Absence de paramètre précédemment enregistrés.", Boutons::OK | Boutons::Information, "");
        // The set-up of a first start is the one in force: the file holds it
        // from now on (the start reads the clock next).
        Parametres_Ecrire(e);
        return;
    }

    if (lu.etat != Lecture::Lue) {
        // There, but not readable as a file: the set-up in memory goes on,
        // and the end of the reading runs as after a good read. A file too
        // large to be a set-up is kept under another name, as a refused one
        // is, and the set-up in force saved in its place.
        e.ui->MsgBox(MessageLecture(lu.etat, chemin, kLimiteParametres), Boutons::OK | Boutons::Exclamation,
                     " Parametres_Lire");
        if (lu.etat == Lecture::TropGrosse && MettreDeCoteIllisible(e, chemin)) Parametres_Ecrire(e);
    } else if (LigneLue ligne; const auto p = LireParametres(lu.octets, ligne)) {
        ligne.raison = RefusDesLimites(*p, ligne.texte);
        if (ligne.raison.empty()) {
            ParametresVersEtat(*p, e);
            CopieInstantanee(e, lu.octets);
        } else {
            ReglageParDefautSignale(e, chemin, ligne);
        }
    } else {
        ReglageParDefautSignale(e, chemin, ligne);
    }

    r.LieuDejaSaisi = -1;
    EtablirDepuisLeReglage(e);
    // The set-up read back is the one in force from now on, the place with it
    // (core/etat_de_travail.h): what the file holds passes.
    ReglageEnregistre(e);
}

void CopieDuReglageEnVigueur(Etat& e) {
    if (e.reglages.DossierFichiers.empty() || TypeEnVigueur(e) >= 2500 || !e.reglages.Suite_Parametres.empty())
        return;
    const Parametres22 p = ParametresDepuisEtat(e);
    if (ParametresFinis(p)) CopieInstantanee(e, LigneParametres(p));
}

void EtablirReglageEnVigueur(Etat& e) {
    if (!TypeDeCadranEnVigueur(e) || !e.reglages.Suite_Parametres.empty()) return;
    EtablirDepuisLeReglage(e);
}
