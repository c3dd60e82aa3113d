#pragma once
// State owned by the catalogues: the current dial type and indication.
#include <string>

struct EtatCadran {
    int Typca = 0;                // dial-type number (0 until the defaults or the parameters file set it)
    int Fami = 0;                 // its family, 1 to 16
    int Classe_Ordre = 0;         // class and order of the type
    std::string Genre;            // genus text
    int Numéro_Indication = 3030; // current indication
    std::string Composition_Dessin; // numbers of the indications that make up the drawing
};
