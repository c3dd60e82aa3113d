#include "drawing/fichier_etiquettes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

#include "core/etat.h"
#include "core/fichiers_texte.h"
#include "core/textes.h"
#include "drawing/fichier_xy.h"

namespace fs = std::filesystem;

fs::path Fichier_Etiquettes(const Etat& e) { return fs::path(e.reglages.DossierFichiers) / NomFichierEtiquettes; }

namespace {

const std::string EnteteEtiquettes = "Etiquettes";
// Version 1 named the point file by its 64-bit FNV-1a digest; it is still read.
constexpr int VersionEtiquettes = 2;
const std::string FinLigneEtiquettes = "\r\n";

std::string EntierEtiquettes(std::uint64_t v, int base = 10) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, base);
    return std::string(buf, r.ptr);
}

std::optional<std::uint64_t> LireEntierEtiquettes(std::string_view t, int base = 10) {
    std::uint64_t v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v, base);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

// A cell's value: the shortest text that reads back to the same double; the
// values that are no number keep their kind.
std::string ValeurCellule(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return TexteNombreExact(v);
}

std::optional<double> LireValeurCellule(std::string_view t) {
    if (t == "nan") return std::numeric_limits<double>::quiet_NaN();
    if (t == "inf") return std::numeric_limits<double>::infinity();
    if (t == "-inf") return -std::numeric_limits<double>::infinity();
    return LireNombreStrict(t);
}

// Each table with its name in the file.
template <class T, class F>
void PourChaqueTableEtiquettes(T& t, F&& f) {
    f("ChiffresHoraires", t.TabChiffresHoraires);
    f("NombresGraphisme", t.TabNombresGraphisme);
    f("SignesZodiaque", t.TabSignesZodiaque);
    f("LettresPoints", t.TabLettresPoints);
    f("NomsEtoiles", t.TabNomsEtoilesPos);
    f("DisquesEtoiles", t.TabDisquesEtoiles);
}

// One cell's line read into its table: the indexes in range, whole, and the
// value. False for anything else.
template <class Table>
bool LireCelluleEtiquettes(Table& table, const std::vector<Element>& el) {
    if (el.size() != Table::Rang + 2) return false;
    std::array<long long, Table::Rang> indices{};
    for (std::size_t d = 0; d < Table::Rang; ++d) {
        const auto i = LireEntierEtiquettes(el[d + 1].texte);
        if (!i || el[d + 1].entreGuillemets || *i > 100000) return false;
        indices[d] = static_cast<long long>(*i);
    }
    const auto v = LireValeurCellule(el.back().texte);
    double* cellule = table.CelluleAux(indices);
    if (!v || el.back().entreGuillemets || !cellule) return false;
    *cellule = *v;
    return true;
}

// Reads one line into `lu`; false when it is not a line the writer writes.
bool LireLigneEtiquettes(const std::vector<Element>& el, EtiquettesLues& lu) {
    if (el.empty() || el[0].entreGuillemets) return false;
    const std::string& quoi = el[0].texte;
    if (quoi == "Points") {
        if (el.size() != 3) return false;
        const auto taille = LireEntierEtiquettes(el[1].texte);
        const auto somme = LireEntierEtiquettes(el[2].texte, 16);
        if (!taille || !somme) return false;
        lu.xy = {*taille, *somme};
        return true;
    }
    if (quoi == "Etoiles") {
        const auto n = el.size() == 2 ? LireEntierEtiquettes(el[1].texte) : std::nullopt;
        if (!n || *n > 32767) return false;
        lu.tables.NbEtoiles = static_cast<int>(*n);
        return true;
    }
    if (quoi == "Nom") {
        const auto r = el.size() == 3 ? LireEntierEtiquettes(el[1].texte) : std::nullopt;
        if (!r || *r >= lu.tables.NomsEtoiles.size() || !el[2].entreGuillemets) return false;
        lu.tables.NomsEtoiles[static_cast<std::size_t>(*r)] = el[2].texte;
        return true;
    }
    bool lue = false;
    PourChaqueTableEtiquettes(lu.tables, [&](const char* nom, auto& table) {
        if (quoi == nom) lue = LireCelluleEtiquettes(table, el);
    });
    return lue;
}

}  // namespace

std::string TexteEtiquettes(const TablesEtiquettes& t, const EmpreinteXY& xy) {
    std::string texte;
    std::size_t lignes = 0;
    auto ligne = [&](const std::string& l) {
        texte += l + FinLigneEtiquettes;
        ++lignes;
    };
    ligne(EnteteEtiquettes + "," + EntierEtiquettes(VersionEtiquettes));
    ligne("Points," + EntierEtiquettes(xy.taille) + "," + EntierEtiquettes(xy.somme, 16));
    ligne("Etoiles," + EntierEtiquettes(static_cast<std::uint64_t>(std::max(t.NbEtoiles, 0))));
    PourChaqueTableEtiquettes(t, [&](const char* nom, const auto& table) {
        table.PourChaqueCellule([&](const auto& indices, double v) {
            if (v == 0) return;
            std::string l = nom;
            for (long long i : indices) l += "," + EntierEtiquettes(static_cast<std::uint64_t>(i));
            ligne(l + "," + ValeurCellule(v));
        });
    });
    for (std::size_t r = 0; r < t.NomsEtoiles.size(); ++r) {
        if (t.NomsEtoiles[r].empty()) continue;
        ligne("Nom," + EntierEtiquettes(r) + "," + TexteEntreGuillemets(t.NomsEtoiles[r]));
    }
    return texte + "Fin," + EntierEtiquettes(lignes) + FinLigneEtiquettes;
}

std::optional<EtiquettesLues> LireTexteEtiquettes(std::string_view texte, std::size_t& numero,
                                                  std::string& ligneFautive) {
    const std::vector<std::string> lignes = DecouperLignes(SansMarqueUtf8(texte));
    EtiquettesLues lu;
    bool points = false, fin = false;
    numero = 0;
    ligneFautive.clear();
    for (const std::string& ligne : lignes) {
        ++numero;
        ligneFautive = ligne;
        // Nothing after the closing line but empty ones.
        if (fin) {
            if (ligne.find_first_not_of(" \t") != std::string::npos) return std::nullopt;
            continue;
        }
        const auto el = DecouperElements(ligne);
        if (!el || el->empty()) return std::nullopt;
        if (numero == 1) {
            const std::uint64_t version =
                el->size() == 2 ? LireEntierEtiquettes((*el)[1].texte).value_or(0) : 0;
            if ((*el)[0].texte != EnteteEtiquettes || version < 1 || version > VersionEtiquettes)
                return std::nullopt;
            lu.version = static_cast<int>(version);
            continue;
        }
        if ((*el)[0].texte == "Fin" && !(*el)[0].entreGuillemets) {
            const auto n = el->size() == 2 ? LireEntierEtiquettes((*el)[1].texte) : std::nullopt;
            if (!n || *n != numero - 1 || !points) return std::nullopt;
            fin = true;
            continue;
        }
        if (!LireLigneEtiquettes(*el, lu)) return std::nullopt;
        points = points || (*el)[0].texte == "Points";
    }
    // A text cut before its closing line is not whole: its last line is named.
    if (!fin) {
        numero = std::max<std::size_t>(numero, 1);
        return std::nullopt;
    }
    numero = 0;
    ligneFautive.clear();
    return lu;
}

namespace {

// The point file read once, by pieces (a drawing may weigh megabytes): its
// digest as a whole, and the digest of its first `partie` bytes when it holds
// that many, as a label file of `version` names it. Nothing when it cannot be
// read; a missing file is the empty one.
struct LectureXY {
    FichierXYConnu tout;
    std::optional<EmpreinteXY> partie;
    bool absent = false;
};
std::optional<LectureXY> LireFichierXY(const Etat& e, std::uintmax_t partie, int version) {
    LectureXY lu;
    std::uint64_t fnv = SommeFnvVide;
    const auto noterPartie = [&] {
        if (lu.partie || lu.tout.Taille() != partie) return;
        lu.partie = version == 1 ? EmpreinteXY{partie, fnv} : lu.tout.Empreinte();
    };
    const auto prolonger = [&](std::string_view octets) {
        lu.tout.Prolonger(octets);
        if (version == 1 && !lu.partie) fnv = SommerFnv(fnv, octets);
        noterPartie();
    };
    noterPartie();
    const fs::path chemin = Fichier_XY(e);
    const EntreeFichier entree = Entree(chemin);
    lu.absent = entree == EntreeFichier::Absente;
    if (lu.absent) return lu;
    if (entree != EntreeFichier::Fichier) return std::nullopt;
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return std::nullopt;
    std::string morceau(1 << 16, '\0');
    while (f) {
        f.read(morceau.data(), static_cast<std::streamsize>(morceau.size()));
        std::string_view lus = std::string_view(morceau).substr(0, static_cast<std::size_t>(f.gcount()));
        // The part named ends inside this piece: its digest is taken there.
        const std::uintmax_t lu0 = lu.tout.Taille();
        if (!lu.partie && partie > lu0 && partie - lu0 < lus.size()) {
            prolonger(lus.substr(0, static_cast<std::size_t>(partie - lu0)));
            lus.remove_prefix(static_cast<std::size_t>(partie - lu0));
        }
        prolonger(lus);
    }
    if (f.bad()) return std::nullopt;
    return lu;
}

void SignalerEtiquettes(Etat& e, const std::string& message, const fs::path& chemin) {
    e.ui->MsgBox(message + CrLf + chemin.string(), Boutons::OK | Boutons::Exclamation, "");
}

// The label file written for the point file `xy`; false when it could not be.
bool EcrireEtiquettes(const Etat& e, const TablesEtiquettes& t, const EmpreinteXY& xy) {
    return EcrireFichierParRemplacement(Fichier_Etiquettes(e), TexteEtiquettes(t, xy));
}

}  // namespace

std::optional<FichierXYConnu> FichierXYEnVigueur(Etat& e) {
    std::optional<FichierXYConnu>& connu = e.dessin.FichierXY;
    const fs::path chemin = Fichier_XY(e);
    std::error_code ec;
    const bool existe = fs::exists(chemin, ec);
    if (ec) return std::nullopt;
    const std::uintmax_t taille = existe ? fs::file_size(chemin, ec) : 0;
    if (ec) return std::nullopt;
    if (!connu || connu->Taille() != taille) {
        const std::optional<LectureXY> lu = LireFichierXY(e, 0, VersionEtiquettes);
        ConnaitreFichierXY(e, lu ? std::optional(lu->tout) : std::nullopt);
    }
    return connu;
}

void ConnaitreFichierXY(Etat& e, const std::optional<FichierXYConnu>& connu) {
    e.dessin.FichierXY = connu;
    e.dessin.EtiquettesEcrites.reset();
}

void Etiquettes_Ecrire(Etat& e) {
    if (e.reglages.DossierFichiers.empty()) return;
    const std::optional<FichierXYConnu> xy = FichierXYEnVigueur(e);
    std::optional<TablesEtiquettes>& ecrites = e.dessin.EtiquettesEcrites;
    if (xy && ecrites == e.dessin.Tables_Etiquettes) return;
    ecrites.reset();
    if (!xy || !EcrireEtiquettes(e, e.dessin.Tables_Etiquettes, xy->Empreinte())) {
        SignalerEtiquettes(e, MessageEtiquettesNonEcrites, Fichier_Etiquettes(e));
        return;
    }
    ecrites = e.dessin.Tables_Etiquettes;
}

void Etiquettes_Lire(Etat& e) {
    if (e.reglages.DossierFichiers.empty()) return;
    const fs::path chemin = Fichier_Etiquettes(e);
    // No label file: nothing to take, and the point file is read by the
    // first drawing that needs it, if any (FichierXYEnVigueur).
    if (Entree(chemin) == EntreeFichier::Absente) {
        ConnaitreFichierXY(e, std::nullopt);
        return;
    }
    const FichierLu lu = LireFichierBorne(chemin, kLimiteEtiquettes);
    std::size_t numero = 0;
    std::string ligne;
    const std::optional<EtiquettesLues> t =
        lu.etat == Lecture::Lue ? LireTexteEtiquettes(lu.octets, numero, ligne) : std::nullopt;

    // The point file read once: the program knows it from now on.
    const std::optional<LectureXY> xy =
        t ? LireFichierXY(e, t->xy.taille, t->version) : LireFichierXY(e, 0, VersionEtiquettes);
    ConnaitreFichierXY(e, xy ? std::optional(xy->tout) : std::nullopt);
    if (!xy || xy->absent) return;

    std::string message;
    if (lu.etat != Lecture::Lue) {
        message = MessageLecture(lu.etat, chemin, kLimiteEtiquettes) + MessageEtiquettesSansElles;
    } else if (!t) {
        message = MessageFichierIllisible("des inscriptions du dessin", chemin) + LigneNonLue(numero, ligne) +
                  MessageEtiquettesSansElles;
    } else if (xy->partie != t->xy) {
        message = MessageEtiquettesAutreDessin + CrLf + chemin.string();
    } else {
        e.dessin.Tables_Etiquettes = t->tables;
        e.dessin.EtiquettesEcrites = t->tables;
        return;
    }
    e.ui->MsgBox(message, Boutons::OK | Boutons::Exclamation, "");
    // Said once: the drawing has no label from now on, and the label file
    // goes with the point file as it stands.
    e.dessin.Tables_Etiquettes = TablesEtiquettes{};
    if (lu.etat == Lecture::PasUnFichier) return;
    if (!EcrireEtiquettes(e, e.dessin.Tables_Etiquettes, xy->tout.Empreinte()))
        SignalerEtiquettes(e, MessageEtiquettesNonEcrites, chemin);
    else
        e.dessin.EtiquettesEcrites = e.dessin.Tables_Etiquettes;
}
