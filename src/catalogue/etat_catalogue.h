#pragma once
// State owned by the catalogues: the current dial type and indication.
#include <string>

#include "catalogue/indications_tables.h"
#include "catalogue/types_cadrans_tables.h"

struct EtatCadran {
    int Typca = 0;                // dial-type number (0 until the defaults or the parameters file set it)
    int Fami = 0;                 // its family, 1 to 16
    int Classe_Ordre = 0;         // class and order of the type
    std::string Genre;            // genus text
    int Numéro_Indication = 3030; // current indication
    // Dial-type catalogue: description, common name, family, class, constraint.
    CatalogueCadrans Catalogue_Cadrans;
    // Indication catalogue and, for the current type, the graphism of each indication.
    TablesIndications Catalogue_Indications;
    int StyleAstroide = 0;        // -1 once type 1431 (astroid-quarter style) has been taken
    std::string Composition_Dessin; // numbers of the indications that make up the drawing
};
