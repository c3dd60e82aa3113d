#include "app/parametres.h"

#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

#include "app/appels_voisins.h"
#include "app/demarrage.h"
#include "app/fichiers_texte.h"
#include "app/horloge_legale.h"
#include "core/etat.h"
#include "core/nombres.h"

namespace fs = std::filesystem;

namespace {

const std::string kNomFichier = "Paramètres";

// Kind of each of the 22 items: true for a text.
constexpr bool kEstTexte[22] = {true,  false, false, false, false, false, true,  false,
                                false, false, false, false, false, false, false, false,
                                false, false, false, true,  true,  true};

bool TexteAcceptable(const std::string& t) {
    for (char c : t) {
        auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t') || u == 0x7F) return false;
    }
    return true;
}

}  // namespace

Parametres22 ParametresParDefaut() {
    Parametres22 p;
    p.Lieu = "Paris (Observatoire) ";
    p.Typca = 700;
    p.Phi = 48.83;
    p.Lg = -2.33;
    p.Dg = -28;
    p.Z = 90;
    p.Nom_Unite = "Longueur du style droit.";
    p.Unite_Defaut = 30;
    p.Unite = 30;
    p.Echelle = 60;
    p.Decalage_Y = 30;
    return p;
}

Parametres22 ParametresDepuisEtat(const Etat& e) {
    const auto& d = e.dimensions;
    Parametres22 p;
    p.Lieu = e.lieu.Lieu;
    p.Typca = e.cadran.Typca;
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

std::string LigneParametres(const Parametres22& p) {
    auto n = [](double v) { return TexteNombreExact(v); };
    std::string l;
    l += TexteEntreGuillemets(p.Lieu);
    l += "," + TexteNombreExact(static_cast<double>(p.Typca));
    l += "," + n(p.Phi) + "," + n(p.Lg) + "," + n(p.Dg) + "," + n(p.Z);
    l += "," + TexteEntreGuillemets(p.Nom_Unite);
    l += "," + n(p.Unite_Defaut) + "," + n(p.Unite) + "," + n(p.Echelle);
    l += "," + n(p.Va1) + "," + n(p.Va2) + "," + n(p.Va3) + "," + n(p.Va4);
    l += "," + n(p.VaLibre1) + "," + n(p.Va5) + "," + n(p.VaLibre2) + "," + n(p.Va6);
    l += "," + TexteNombreExact(p.Decalage_Y);
    l += "," + TexteEntreGuillemets(p.Nombre_Colonnes_Panneau);
    l += "," + TexteEntreGuillemets(p.AuteurDessin);
    l += "," + TexteEntreGuillemets(p.Composition_Dessin);
    l += "\r\n";
    return l;
}

std::optional<Parametres22> LireParametres(std::string_view contenu) {
    std::string texte = TexteDepuisOctets(contenu);
    if (texte.rfind("\xEF\xBB\xBF", 0) == 0) texte.erase(0, 3);
    const std::vector<std::string> lignes = DecouperLignes(texte);
    if (lignes.empty()) return std::nullopt;
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        if (lignes[i].find_first_not_of(" \t") != std::string::npos) return std::nullopt;
    }
    const auto elements = DecouperElements(lignes[0]);
    if (!elements || elements->size() != 22) return std::nullopt;

    std::vector<std::string> textes;
    std::vector<double> nombres;
    for (std::size_t i = 0; i < 22; ++i) {
        const Element& el = (*elements)[i];
        if (kEstTexte[i]) {
            if (!TexteAcceptable(el.texte)) return std::nullopt;
            textes.push_back(el.texte);
        } else {
            if (el.entreGuillemets) return std::nullopt;
            auto v = LireNombreStrict(el.texte);
            if (!v) return std::nullopt;
            nombres.push_back(*v);
        }
    }
    // textes: Lieu, Nom_Unite, panel, author, composition; nombres: items 2 to
    // 6 and 8 to 19 in order.
    Parametres22 p;
    p.Lieu = textes[0];
    p.Nom_Unite = textes[1];
    p.Nombre_Colonnes_Panneau = textes[2];
    p.AuteurDessin = textes[3];
    p.Composition_Dessin = textes[4];

    auto typca = VersEntier16(nombres[0]);
    if (!typca) return std::nullopt;
    p.Typca = *typca;
    p.Phi = nombres[1];
    p.Lg = nombres[2];
    p.Dg = nombres[3];
    p.Z = nombres[4];
    p.Unite_Defaut = nombres[5];
    p.Unite = nombres[6];
    p.Echelle = nombres[7];
    p.Va1 = nombres[8];
    p.Va2 = nombres[9];
    p.Va3 = nombres[10];
    p.Va4 = nombres[11];
    p.VaLibre1 = nombres[12];
    p.Va5 = nombres[13];
    p.VaLibre2 = nombres[14];
    p.Va6 = nombres[15];
    const double dy = nombres[16];
    if (std::fabs(dy) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    p.Decalage_Y = static_cast<float>(dy);
    return p;
}

fs::path Fichier_Parametres(const Etat& e) { return CheminDansDossier(e, kNomFichier + ".txt"); }

std::string NomCopieParametres(const std::string& lieu, int typca) {
    return kNomFichier + " " + lieu + TexteNombre(typca) + ".tmp";
}

std::string NomCopieSur(const std::string& nom) {
    std::string s;
    for (char c : nom) {
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) s += '_';
        else s += c;
    }
    std::size_t i;
    while ((i = s.find("..")) != std::string::npos) s.replace(i, 2, "_");
    return s;
}

void Parametres_Ecrire(Etat& e) {
    if (e.reglages.DossierFichiers.empty()) {
        e.ui->MsgBox(" Absense adresse  disque dur,  pour écriture paramètres", Boutons::OK, "");
        return;
    }
    if (e.cadran.Typca > 2500) return;
    if (e.lieu.Lieu.empty()) e.lieu.Lieu = "?";
    const fs::path chemin = Fichier_Parametres(e);
    if (!EcrireFichierParRemplacement(chemin, LigneParametres(ParametresDepuisEtat(e)))) {
        e.ui->MsgBox(" ZidIrAdad : écriture impossible du fichier des paramètres " + chemin.string(),
                     Boutons::OK | Boutons::Exclamation, " Parametres_Ecrire");
    }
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

}  // namespace

void Parametres_Lire(Etat& e) {
    auto& r = e.reglages;
    if (r.DossierFichiers.empty()) {
        e.ui->MsgBox(" Absense adresse  disque dur pour lecture paramètres.", Boutons::OK, "");
        return;
    }
    if (e.cadran.Typca >= 2500) return;

    const fs::path chemin = Fichier_Parametres(e);
    std::error_code ec;
    if (!fs::exists(chemin, ec)) {
        e.ui->MsgBox(" Création fichier paramètres " + chemin.string(), Boutons::OK, "");
        AjouterAuFichier(chemin, "\r\n");
    }
    r.Suite_Parametres = "";
    const auto contenu = LireFichierOctets(chemin);
    if (!contenu || contenu->size() < 5) {
        r.Suite_Parametres = " Non suite";
        e.ui->MsgBox("Absence de paramètre précédemment enregistrés.", Boutons::OK | Boutons::Information, "");
        return;
    }

    if (auto p = LireParametres(*contenu)) {
        ParametresVersEtat(*p, e);
        CopieInstantanee(e, *contenu);
    } else {
        // A file that does not read to its end is not taken in part: the
        // set-up of a first start replaces it, and the user is told.
        ParametresVersEtat(ParametresParDefaut(), e);
        e.ui->MsgBox(" Fichier des paramètres illisible ou incomplet : " + chemin.string() +
                         "\r\n Les valeurs par défaut (lieu, cadran, dimensions) sont reprises.",
                     Boutons::OK | Boutons::Exclamation, " Paramètres");
    }

    r.LieuDejaSaisi = -1;
    DateEtHeureParLOrdinateur(e);
    CalculerPlanCadran(e);
    ConstruireTableauIndications(e);
}
