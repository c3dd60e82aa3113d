#pragma once
// The drawing bench of the whole-program runs: every family's generator and
// the parameters file on the dial entry's road, and a place file of two
// places in its data folder.
#include <string>

#include "app/mes_lieux.h"
#include "app/parametres.h"
#include "graphics/families/banc_style_ponctuel.h"

namespace banc_entree {

inline const std::string kLieux = "Chez moi,45.5,-3.25\r\nAilleurs,-12,100\r\n";

struct Banc : banc_style::Banc {
    Banc() {
        EnregistrerGraphismes(e);
        e.dimensions.liens.Parametres_Ecrire = Parametres_Ecrire;
        EcrireTout(Fichier_Mes_Lieux(e), kLieux);
        Parametres_Ecrire(e);
    }
};

}  // namespace banc_entree
