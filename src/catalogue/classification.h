#pragma once
// The reference text on how dials are classified (classes and orders,
// families, every available type of each family) and which indications can
// be drawn on them, with the legends of the abbreviations and of the points
// of the construction drawing.
struct Etat;

// Replaces e.rapport.TexteRapport with the classification text. The list of
// indications is that of the per-type table left by the last Tableau, plus
// the common set of the point-style dials: Graphismes_Communs is run, and the
// name of every indication 3000..4900 without a graphism is emptied, until
// the next Tableau rebuilds both.
void Systeme_Classification(Etat& e);
