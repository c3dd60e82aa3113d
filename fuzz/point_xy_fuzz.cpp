// Fuzzing of the point-file record reader: any content, cut into lines, reads
// without fault; every record read is written back to one line of six fields
// that keeps its integers and its comment made safe; after that first
// writing (which takes x and y to 5 decimals, so +0 may come back as -0) the
// record and its text no longer change.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/fichiers_texte.h"
#include "graphics/point_xy.h"

namespace {

bool Memes(const PointXY& a, const PointXY& b) {
    return a.x == b.x && a.y == b.y && a.Couleur == b.Couleur && a.Pointilles == b.Pointilles && a.Gras == b.Gras &&
           a.Commentaire == b.Commentaire;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view contenu(reinterpret_cast<const char*>(donnees), taille);
    for (const std::string& ligne : DecouperLignes(contenu)) {
        const auto p = LirePointXY(ligne);
        if (!p) continue;
        const std::string texte = TextePointXY(*p);
        std::size_t virgules = 0;
        for (char c : texte) {
            if (c == '\r' || c == '\n') std::abort();
            virgules += c == ',';
        }
        if (virgules != 5) std::abort();
        const auto relu = LirePointXY(texte);
        if (!relu || relu->Couleur != p->Couleur || relu->Pointilles != p->Pointilles || relu->Gras != p->Gras ||
            relu->Commentaire != CommentaireSur(p->Commentaire))
            std::abort();
        const std::string texte2 = TextePointXY(*relu);
        const auto encore = LirePointXY(texte2);
        if (!encore || !Memes(*relu, *encore) || TextePointXY(*encore) != texte2) std::abort();
    }
    return 0;
}
