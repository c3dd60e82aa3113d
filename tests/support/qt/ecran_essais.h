#pragma once
// The screen of the page tests. UMBRAFEX_ECRAN_ESSAIS gives its size,
// "1366x768", and may add a panel along its bottom edge, "1366x768-40": a
// panel of 40 pixels. The offscreen platform knows no panel (its screen's
// available area is the whole screen), so its screen is made as large as
// what the panel leaves, while the program is told the whole screen's size.
#include <QSize>

struct EcranEssais {
    QSize ecran;       // the whole screen; empty when the variable gives none
    int panneau = 0;   // height of the panel, pixels
};

EcranEssais LireEcranEssais();

// The whole screen's size, panel included: the variable's, else the primary
// screen's.
QSize TailleEcranEntier();
