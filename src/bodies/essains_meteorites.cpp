/*
 * Builds the fixed meteor-shower text, the same on every call: it does not depend on the state or
 * the date. Each shower text keeps its own spacing and trailing blanks as written, so the date and
 * name columns do not line up.
 */
#include "bodies/essains_meteorites.h"

#include "core/textes.h"

std::string Essains_Meteorites() {
    std::string r = CrLf + CrLf + " Essains de météorites : " + CrLf;
    for (const char* essaim : {"  2 - 3  janvier              Bootides. ", "  19 - 22 Avril               Lyrides. ",
                               "  1 - 13 mai                  Aquarides. ", "  25 - 30 juillet             Aquarides.  ",
                               "  8 - 14 Août     ( maxi du 10 au 12)           Perseïdes. ",
                               " 16 - 22 octobre         Orionides. ", " 14 -18 Novembre     Léonides. ",
                               " 17 - 23 Novembre    Andromédides. ", " 9 - 12 Décembre      Géminides. "})
        r += essaim + CrLf;
    return r + CrLf;
}
