#pragma once
// The one road from the Sun's position to a dial coordinate: the shadow point
// of the current type for the current Sun, by the family of the type, then the
// two mirror options and the 20-unit range test that hold for every family.
//
// The family computations register in a table held in the state (keyed by the
// family number), so that the dial library builds and is tested family by
// family. The messages that a computation would show at every point of a
// generator's loop go through a memory of the current run: each is shown once.
#include <functional>
#include <string>

struct Etat;

// The range of a drawn point, in units of the dial on each axis: beyond it
// the dispatcher marks the point "x trop grand" or "y trop grand".
inline constexpr double LimitePointXY = 20;

// The shadow point Xk, Yk of e.cadran.Typca with EtatPoint and EtatJour, and
// the piece of the drawing it lies on (Morceau). Writes e.cadran.Fami on
// every call.
void Calculs_xy_Répartition(Etat& e);

struct MorceauDeveloppe;
// True when a line may go straight on from a point on piece `a` to a point on
// piece `b`: the same gore, or two gores whose gap there is below the point
// file's rounding (1e-4 unit; near the bottom, where the gores meet); about
// an axis cut along a seam, the shorter way round does not cross the seam; a
// surface in one piece joins anything.
bool Joignables(const MorceauDeveloppe& a, const MorceauDeveloppe& b);

using CalculFamille = std::function<void(Etat&)>;
// Puts the computation of family `fami` (1..15) into the table; any other
// number is ignored.
void EnregistrerCalculFamille(Etat& e, int fami, CalculFamille calcul);

// Puts the dispatcher into e.noyau.Calculs_xy_Répartition (the core's pole
// point reaches it there) and registers every family computation built.
// Called by main and by the tests that need the whole geometry.
void EnregistrerGeometrieCadran(Etat& e);

// The status of a point that no computation produced (a message path that
// leaves the point as it was): a generator skips it.
inline const std::string EtatNonProgramme = " Non programmé";
// The status of a point whose shadow has no direction (the Sun along the
// style, as the Sun at the zenith along a wire on a wall): left out.
inline const std::string EtatSansDirection = " Ombre sans direction";
// The status of a point beyond the limit circle of an astrolabe's plate
// (family 5): not on the plate.
inline const std::string EtatHorsPlaque = " n ";

// Starts a run of points (a graphism): the messages shown once per run are
// forgotten, so the next run shows them again.
void CommencerPassage(Etat& e);
// Shows the message unless the same prompt and title were already shown in
// this run; returns the answer, or `reponseSiDejaMontre` without showing.
int MessageUneFoisParPassage(Etat& e, const std::string& prompt, int boutons, const std::string& titre,
                             int reponseSiDejaMontre = 1);
