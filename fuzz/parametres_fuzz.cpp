// Fuzzing of the parameters-file reader: any content either reads as a whole
// set-up or is refused; a set-up that reads is written back to a line that
// reads to the very same set-up.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/parametres.h"

namespace {

bool Memes(const Parametres22& a, const Parametres22& b) {
    return a.Lieu == b.Lieu && a.Typca == b.Typca && a.Phi == b.Phi && a.Lg == b.Lg && a.Dg == b.Dg &&
           a.Z == b.Z && a.Nom_Unite == b.Nom_Unite && a.Unite_Defaut == b.Unite_Defaut && a.Unite == b.Unite &&
           a.Echelle == b.Echelle && a.Va1 == b.Va1 && a.Va2 == b.Va2 && a.Va3 == b.Va3 && a.Va4 == b.Va4 &&
           a.VaLibre1 == b.VaLibre1 && a.Va5 == b.Va5 && a.VaLibre2 == b.VaLibre2 && a.Va6 == b.Va6 &&
           a.Decalage_Y == b.Decalage_Y && a.Nombre_Colonnes_Panneau == b.Nombre_Colonnes_Panneau &&
           a.AuteurDessin == b.AuteurDessin && a.Composition_Dessin == b.Composition_Dessin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view contenu(reinterpret_cast<const char*>(donnees), taille);
    const auto p = LireParametres(contenu);
    if (!p) return 0;
    const auto relu = LireParametres(LigneParametres(*p));
    if (!relu || !Memes(*p, *relu)) std::abort();
    (void)NomCopieSur(NomCopieParametres(p->Lieu, p->Typca));
    return 0;
}
