#pragma once
// What passes from one action of the user to the next, and what does not.
//
// Between two actions only these pass: the set-up (what the parameters file
// holds), the epoch as the user last set it (page 3, page 7's instant, the
// sky map's instant, the clock when a page reads it), what the user typed or
// chose on a page, and the proposals a box remembers. Every other value a
// computation reads is working state: the working modes, the Sun's ephemeris
// and the obliquity kept for a year, the working instant and year of a table
// or a list, the current point and what the shadow point computations
// remember, the current type's indication table, another dial's size
// (CotePortable). The action that reads them establishes them from the
// set-up and the epoch.
//
// One owner keeps that rule: the door every action of the user goes through
// (ActionDeLUtilisateur, core/erreurs.h) takes the working state as it finds
// it when the outermost action begins, and puts it back when that action
// ends, however it ends. Where the action set the epoch as the user asked
// (EpoqueChoisie), the epoch's texts stay and the working instant is read
// from them.
struct Etat;

// The working state as it stands (opaque: only the door uses it).
struct EtatDeTravail;

// A new snapshot, which the caller frees with Liberer.
EtatDeTravail* TravailEnVigueur(const Etat& e);
// Puts back `t`, keeping the epoch the action set as the user asked.
void RemettreTravail(Etat& e, const EtatDeTravail& t);
// Deleter for the opaque snapshot.
void Liberer(EtatDeTravail* t);

// The action in progress sets the epoch as the user asked: the epoch's texts
// as they stand now are kept when it ends, and the working instant is read
// from them.
void EpoqueChoisie(Etat& e);
// The action wrote the epoch's texts as the next one to work on (the
// lunations' report, for page 3's recall): the texts stay as a proposal,
// the working instant stays as it was.
void EpoqueProposee(Etat& e);
