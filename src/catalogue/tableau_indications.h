#pragma once
// The per-type table: for the current dial type, the graphism that draws each
// indication the type offers (0: not offered).
struct Etat;
struct TablesIndications;

// Rebuilds e.cadran.Catalogue_Indications for e.cadran.Typca: refills the
// catalogue, clears the graphisms 3000..4900, turns a type 0 into 250, applies
// the type's row (its name, label and rarity changes, then its pairs) and
// gives every type the seven accessory indications 4790..4850. A type without
// a row gets the " ANOMALIE " message and only the accessory indications.
// Counts its call in slot 12 under "Tableau".
void Tableau(Etat& e);
// The table of the dial in force, made again (Tableau) where the last one
// was made for another type or plane, whatever ran before. Every reader of an
// indication's graphism or name for the dial in force reads it here (the
// graphism driver once at the start of its run, for the generators it calls).
const TablesIndications& TableauDuCadranEnVigueur(Etat& e);

// The 31 pairs shared by the point-style dials; touches no other entry.
void Graphismes_Communs(Etat& e);
