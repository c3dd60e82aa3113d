#pragma once
// What passes from one action of the user to the next, and what does not.
//
// Between two actions only these pass: the set-up (what the parameters file
// holds), the epoch as the user last set it (page 3, page 7's instant, the
// sky map's instant, the clock when a page reads it), what the user typed or
// chose on a page, and the proposals a box remembers. Every other value a
// computation reads is working state: the working modes, the obliquity kept
// for a year, the working instant and year of a table or a list, the current
// point and what the shadow point computations remember, the current type's
// indication table, another dial's size (CotePortable). The action that
// reads them establishes them from the set-up and the epoch.
//
// One owner keeps that rule: the door every action of the user goes through
// (ActionDeLUtilisateur, core/erreurs.h) takes the working state as it finds
// it when the outermost action begins, and puts it back when that action
// ends, however it ends. Where the action set the epoch as the user asked
// (EpoqueChoisie), the epoch's texts stay and the working instant is the one
// the action read from them.
#include <array>
#include <optional>
#include <string>

#include "core/etat_noyau.h"
#include "core/modes_travail.h"
#include "dial/etat_dial.h"

struct Etat;

// The working state as an action found it. The current type's indication
// table is kept in the state itself (EtatCadran::TableRetenue), copied only
// when it changed since the last action.
struct EtatDeTravail {
    ModesTravail modes;
    std::optional<double> anObliquite;
    double epsi = 0;
    InstantDeTravail instant;
    double numJour = 0;
    std::array<std::string, 7> epoque;
    EtatPoint point;
    double cotePortable = 0;
    long tableauxFaits = 0;
};

EtatDeTravail TravailEnVigueur(Etat& e);
// Puts back `t`, keeping the epoch the action set as the user asked.
void RemettreTravail(Etat& e, const EtatDeTravail& t);

// The action in progress sets the epoch as the user asked: the epoch's texts
// as they stand now are kept when it ends, and so is the working instant.
void EpoqueChoisie(Etat& e);
// The action wrote the epoch's texts as the next one to work on (the
// lunations' report, for page 3's recall): the texts stay as a proposal,
// the working instant stays as it was.
void EpoqueProposee(Etat& e);
