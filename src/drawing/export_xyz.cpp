#include "drawing/export_xyz.h"

#include <filesystem>
#include <system_error>

#include "core/etat.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "drawing/fichier_xy.h"
#include "graphics/point_xy.h"

namespace fs = std::filesystem;

namespace {

// Bytes kept of a name: with ".XYZ" and the temporary file's suffix it stays
// well inside the 255 bytes of a file name.
constexpr std::size_t OctetsNomMax = 200;

std::size_t Caracteres(const std::string& t) {
    std::size_t n = 0;
    for (char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The record's text up to its second comma, not included: its x and y as
// written. Empty when the line holds no second comma.
std::string DebutJusquaSecondeVirgule(const std::string& ligne) {
    const std::size_t premiere = ligne.find(',');
    if (premiere == std::string::npos) return {};
    const std::size_t seconde = ligne.find(',', premiere + 1);
    if (seconde == std::string::npos) return {};
    return ligne.substr(0, seconde);
}

}  // namespace

std::string NomFichierXYZSur(const std::string& nom, int Typca) {
    if (nom.find_first_not_of(' ') == std::string::npos) return TexteNombre(Typca);
    std::string sur = NomCopieSur(nom);
    if (sur.size() > OctetsNomMax) {
        std::size_t n = OctetsNomMax;
        while (n > 0 && (static_cast<unsigned char>(sur[n]) & 0xC0) == 0x80) --n;  // not inside a letter
        sur.resize(n);
    }
    return sur;
}

void Fichier_XYZ_Ecrire(Etat& e, const std::function<void(const std::string&)>& montrerRapport) {
    std::string& rapport = e.rapport.TexteRapport;
    rapport.clear();
    std::string& nom = e.dessin.NomFichierXYZ;
    const std::string demande = nom;
    nom = NomFichierXYZSur(nom, e.cadran.Typca);
    // An empty (or blank) name is the export's own choice, not a change.
    if (nom != demande && demande.find_first_not_of(' ') != std::string::npos)
        e.ui->MsgBox(MessageNomXYZChange + nom, Boutons::OK | Boutons::Information, "");

    if (e.reglages.DossierFichiers.empty()) {
        e.ui->MsgBox(MessageXYZImpossible + nom + ".XYZ", Boutons::OK | Boutons::Exclamation, "");
        return;
    }
    const fs::path chemin = fs::path(e.reglages.DossierFichiers) / (nom + ".XYZ");
    const fs::path points = Fichier_XY(e);
    std::error_code ec;
    if (!fs::exists(points, ec) && !ec) AjouterAuFichier(points, std::string(FinDeLigne));

    rapport = "  Fichier XY pour Logiciel de dessin ";
    std::string contenu;
    const auto octets = LireFichierOctets(points);
    int n = 0;  // records of the run in progress
    std::string premier;
    for (const std::string& ligne : LignesDepuisOctets(octets ? *octets : std::string())) {
        if (Caracteres(ligne) < 3) {
            if (n > 0) {
                contenu += FinDeLigne;
                rapport += CrLf;
            }
            n = 0;
            continue;
        }
        const std::string t = DebutJusquaSecondeVirgule(ligne);
        if (t.empty()) continue;  // not a record
        ++n;
        if (n == 1) {
            premier = t;
            continue;
        }
        if (n == 2) {
            contenu += premier;
            contenu += FinDeLigne;
            rapport += premier + CrLf;
        }
        contenu += t;
        contenu += FinDeLigne;
        rapport += t + CrLf;
    }

    if (EcrireFichierParRemplacement(chemin, contenu))
        e.ui->MsgBox(MessageXYZEcrit + chemin.string(), Boutons::OK, "");
    else
        e.ui->MsgBox(MessageXYZImpossible + chemin.string(), Boutons::OK | Boutons::Exclamation, "");
    if (montrerRapport) montrerRapport(rapport);
}
