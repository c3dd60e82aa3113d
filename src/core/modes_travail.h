#pragma once
// The working modes: the shared switches that the computing procedures read
// instead of taking them as arguments (the refraction of Azimut_et_hauteur,
// the precise ephemeris, the numeric examples, the altitude circle of
// ArcSemiDiurne, the hour lines drawn through the night, the vernal point in
// the named-star table). A procedure sets them as its own work needs; what it
// leaves must not reach the next piece of work. So each road into the
// computations establishes them for its run and puts back on every way out
// what it found (ModesEtablis):
//
// - a drawing (the graphism driver, the dial's entry dialogues and the
//   demonstration dials) takes them from the user's drawing choices, page 7's
//   refraction and page 6's night hours (ModesDesGraphismes): a dial drawn
//   after a report is drawn as in a fresh program;
// - every registered action (reports, tables and tools from page 1 and page
//   3's confirmation, the pages they open) starts from the values of a fresh
//   program (ModesDeDepart): a report depends only on its own questions,
//   whatever was drawn or computed before;
// - the sky map draws with the refraction on (ModesDuCiel).
//
// Outside these runs the modes hold the values of a fresh program. The
// user's choices live in their own fields (e.dessin.AvecRefractionGraphismes,
// e.cadran.lignes.HeuresAllongeesNuit), which nothing but their pages
// writes, so the pages show them as they are in force. The call counting of
// the programmer's help (CompterAppels) is no mode: it changes no result and
// lasts until page 1 shows the counters.
struct Etat;

struct ModesTravail {
    int AvecRefraction = 0;       // e.noyau.AvecRefraction
    int ModePrecis = 0;           // e.noyau.ModePrecis
    int ModeExemples = 0;         // e.noyau.ModeExemples
    double Al = 0;                // e.noyau.Al
    int HeuresAllongeesNuit = 0;  // e.noyau.HeuresAllongeesNuit
    double Avec_Point_Vernal = 0; // e.astres.Avec_Point_Vernal
};

// The modes as they stand, and put into the state.
ModesTravail ModesEnVigueur(const Etat& e);
void AppliquerModes(Etat& e, const ModesTravail& m);

// A fresh program's values.
inline ModesTravail ModesDeDepart() { return {}; }
// A drawing's: a fresh program's, with the refraction of page 7 and the
// night hours of page 6 as the user chose them.
ModesTravail ModesDesGraphismes(const Etat& e);
// The sky map's: a fresh program's, with the refraction on.
ModesTravail ModesDuCiel();

// Establishes `m` for the life of the object and puts back the modes it
// found when it ends, however the run ends.
class ModesEtablis {
public:
    ModesEtablis(Etat& e, const ModesTravail& m);
    ~ModesEtablis();
    ModesEtablis(const ModesEtablis&) = delete;
    ModesEtablis& operator=(const ModesEtablis&) = delete;

private:
    Etat& e_;
    ModesTravail avant_;
};
