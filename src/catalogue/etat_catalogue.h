#pragma once
// State owned by the catalogues: the current dial type and indication.
#include <string>
#include <vector>

#include "catalogue/indications_tables.h"
#include "catalogue/types_cadrans_tables.h"

// Line options chosen on page 6 (-1 set, 0 clear), read by the point writer
// and the generators. The forced colours, the width and the dotted lines hold
// for the next drawing run only; the others last until changed.
struct OptionsLignes {
    int ToutRouge = 0, ToutVert = 0, ToutNoir = 0, ToutBleu = 0, ToutMagenta = 0, ToutJaune = 0;
    int GrosseurForcee = 0;
    int CoefGrosseur = 0;  // width factor 1..5 while GrosseurForcee is set
    int Pointilles = 0;
    int HeuresAllongees = 0;  // hour lines lengthened
    // -1: the hour lines also drawn at night; the graphism driver puts it in
    // force as e.noyau.HeuresAllongeesNuit for its runs (core/modes_travail.h).
    int HeuresAllongeesNuit = 0;
    int Effaces = 0;          // date marks of the figure-eights left as gaps
    int Allege = 0;           // light figure-eights
    bool operator==(const OptionsLignes&) const = default;
};

// Page 4's listings run over the catalogue with Typca as their cursor. While
// Typca still holds the value a listing left, the type in force is the one
// from before the listing (types_cadrans.h, TypeEnVigueur).
struct CurseurDeListes {
    bool actif = false;
    int avant = 0;   // the type in force before the listings
    int laisse = 0;  // the value the last one left in Typca
    bool operator==(const CurseurDeListes&) const = default;
};

struct EtatCadran {
    int Typca = 0;                // dial-type number (0 until the defaults or the parameters file set it)
    CurseurDeListes CurseurType;
    // The type taken on page 4 (a type line, a typed number) and not yet
    // handed over to page 5, which puts it in force and saves it; 0: none.
    int TypePris = 0;
    int Fami = 0;                 // its family, 1 to 16
    int Classe_Ordre = 0;         // class and order of the type
    std::string Genre;            // genus text
    int Numéro_Indication = 3030; // current indication
    // Tables made for a type by Tableau in the run, and the type of the last
    // with the plane it was made on (its rows read the plane too).
    long TableauxFaits = 0;
    int TypeDuTableau = 0;
    struct PlanDUnTableau {
        double Phi = 0, Dg = 0, Z = 0;
        bool operator==(const PlanDUnTableau&) const = default;
    } PlanDuTableau;
    // Dial-type catalogue: description, common name, family, class, constraint.
    CatalogueCadrans Catalogue_Cadrans;
    // Indication catalogue and, for the current type, the graphism of each indication.
    TablesIndications Catalogue_Indications;
    std::string Composition_Dessin; // numbers of the indications that make up the drawing
    // Page 6: the group picked for listing, the options, and what its express
    // runs drew since the last erase of the point file.
    int Groupe_Choisi = 0;
    OptionsLignes lignes;
    std::string Liste_Composition;
    double DureePrecedente = 0;     // cumulated drawing time, seconds
    std::string TempsTrace;
    bool operator==(const EtatCadran&) const = default;
};

// The horseshoe dial's style: a quarter of an astroid for type 1431, a half
// cycloid otherwise, whichever type was taken before.
inline bool StyleQuartDAstroide(const EtatCadran& c) { return c.Typca == 1431; }
