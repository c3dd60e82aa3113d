#include "app/mes_lieux.h"

#include <system_error>

#include "app/demarrage.h"
#include "core/fichiers_texte.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "texts/cadre_demonstrations.h"

namespace fs = std::filesystem;

namespace {

// The program's own places, which neither the town table nor the place file
// names: a first start's and the demonstrations' (each saves its own).
bool LieuDuProgramme(const std::string& nom) { return nom == kLieuParDefaut || nom == demonstration::Lieu; }

// The places written into a new file, in this order.
const LieuEnregistre kExemples[] = {
    {"Arpajon (91) ", "48.583", "-2.25"},
    {"Maurecourt (78)", "48.983", "-2.067"},
    {"Vaugrigneuse (91)", "48.617", "-2.133"},
    {"Etampes (91)", "48.433", "-2.162"},
    {"Villemomble (93)", "48.883", "-2.428"},
};

void Signaler(Etat& e, const std::string& quoi, const fs::path& chemin) {
    e.ui->MsgBox(" ZidIrAdad : " + quoi + " " + chemin.string(), Boutons::OK | Boutons::Exclamation,
                 " Mon_Fichier_Lieux");
}

}  // namespace

fs::path Fichier_Mes_Lieux(const Etat& e) { return CheminDansDossier(e, "MonFichier.txt"); }

fs::path Fichier_Mes_Lieux_Temporaire(const Etat& e) { return CheminDansDossier(e, " MonFichierTemps.txt"); }

void RetirerTemporaireMesLieux(const Etat& e) {
    if (e.reglages.DossierFichiers.empty()) return;
    const fs::path temporaire = Fichier_Mes_Lieux_Temporaire(e);
    if (Entree(temporaire) != EntreeFichier::Fichier) return;
    std::error_code ec;
    // Left by a kill between its two renames, it holds the places as the
    // delete made them; the place file, when there, is whole as it was.
    if (Entree(Fichier_Mes_Lieux(e)) == EntreeFichier::Absente)
        fs::rename(temporaire, Fichier_Mes_Lieux(e), ec);
    else
        fs::remove(temporaire, ec);
}

ListeMesLieux Mon_Fichier_Lieux(Etat& e) {
    ListeMesLieux resultat;
    const LieuEnregistre courant{e.lieu.Lieu, TexteNombre(e.lieu.Phi), TexteNombre(e.lieu.Lg)};
    const fs::path fichier = Fichier_Mes_Lieux(e);

    if (Entree(fichier) == EntreeFichier::Absente) {
        std::string contenu;
        for (const auto& l : kExemples) contenu += LigneLieu(l);
        if (!EcrireFichierParRemplacement(fichier, contenu)) Signaler(e, "création impossible du fichier", fichier);
    }

    int& mode = e.reglages.Mode_Mon_Fichier;
    if (mode == 0) mode = 3;
    if (mode < 1 || mode > 4) return resultat;

    // Every code reads the file first; one that cannot be read is left as it
    // stands, and the user is told why.
    const FichierLu lu = LireFichierBorne(fichier, kLimiteMesLieux);
    if (lu.etat != Lecture::Lue) {
        e.ui->MsgBox(MessageLecture(lu.etat, fichier, kLimiteMesLieux), Boutons::OK | Boutons::Exclamation,
                     " Mon_Fichier_Lieux");
        if (mode == 3) resultat.pourPage13 = e.reglages.Liste_Page13 == -1;
        return resultat;
    }
    const std::string_view octets = SansMarqueUtf8(lu.octets);

    switch (mode) {
        case 1: {
            // A file whose last line has no line end (edited by hand) gets one
            // first, so that the new record does not run into the last one.
            if (!AjouterLignesAuFichier(fichier, LigneLieu(courant))) Signaler(e, "ajout impossible au fichier", fichier);
            break;
        }
        case 2: {
            // Every record of the name goes; the other lines are kept as they
            // stand. The new content is written whole to a temporary file,
            // which replaces the place file in one rename: a kill at any point
            // leaves the place file whole, as it was or as it becomes, and at
            // most the temporary file, which the next start removes.
            std::string garde;
            for (const std::string& ligne : LignesDepuisOctets(octets)) {
                if (ligne.find_first_not_of(" \t") == std::string::npos) continue;
                auto l = LireLigneLieu(ligne);
                if (l && l->nom == e.lieu.Lieu) continue;
                garde += ligne + "\r\n";
            }
            if (!EcrireFichierParRemplacement(fichier, garde))
                Signaler(e, "écriture impossible du fichier", FichierEnPreparation(fichier));
            break;
        }
        case 3: {
            resultat.pourPage13 = e.reglages.Liste_Page13 == -1;
            std::vector<LigneLieuNonLue> nonLues;
            for (auto& l : LireLieux(lu.octets, &nonLues)) resultat.noms.push_back(std::move(l.nom));
            if (!nonLues.empty())
                e.ui->MsgBox(MessageLignesNonLues(fichier, nonLues), Boutons::OK | Boutons::Exclamation,
                             " Mon fichier");
            break;
        }
        case 4: {
            // A record whose latitude or longitude does not read whole is not
            // taken, not even in part: its line is named, as a damaged
            // parameters file is reported.
            bool trouve = false, nonLu = false;
            std::size_t numero = 0;
            for (const std::string& ligne : LignesDepuisOctets(octets)) {
                ++numero;
                const auto l = LireLigneLieu(ligne);
                if (!l || l->nom != e.lieu.Lieu) continue;
                const auto Phi = CoordonneeDuLieu(l->latitude, AttenduLatitude());
                const auto Lg = CoordonneeDuLieu(l->longitude, AttenduLongitude());
                if (!Phi || !Lg) {
                    nonLu = true;
                    e.ui->MsgBox(MessageFichierIllisible("des lieux", fichier) + LigneNonLue(numero, ligne) +
                                     "\r\n Le lieu n'en est pas repris.",
                                 Boutons::OK | Boutons::Exclamation, " Mon fichier");
                    continue;
                }
                e.lieu.Phi = *Phi;
                e.lieu.Lg = *Lg;
                trouve = true;
            }
            resultat.trouve = trouve;
            resultat.nonLu = nonLu;
            // The program's own place is not the user's: its coordinates are
            // the ones in force, and there is nothing for him to check.
            if (!trouve && !nonLu && !LieuDuProgramme(e.lieu.Lieu)) {
                e.ui->MsgBox("Lieu précédent  introuvable, bien vérifier la longitude et la latitude ",
                             Boutons::OK | Boutons::Information, "");
            }
            break;
        }
        default:
            break;
    }
    return resultat;
}
