#pragma once
// A tool's own place. The tools (the hour conversions, the sky map, the board
// methods, the fix by two stars, the great circle) compute at the place typed
// on their page and leave the place in force alone. While a LieuDeLOutil
// lives, the computations that read the place (e.lieu) read the tool's; when
// it ends, however the computation ends, the place in force is back as it
// was.
#include "core/etat_noyau.h"

struct Etat;

class LieuDeLOutil {
public:
    // The tool's place in force for the computation.
    LieuDeLOutil(Etat& e, const EtatLieu& outil);
    // The place in force kept: the computation sets the tool's place itself.
    explicit LieuDeLOutil(Etat& e);
    ~LieuDeLOutil();
    LieuDeLOutil(const LieuDeLOutil&) = delete;
    LieuDeLOutil& operator=(const LieuDeLOutil&) = delete;

private:
    Etat& e_;
    EtatLieu enVigueur_;
};
