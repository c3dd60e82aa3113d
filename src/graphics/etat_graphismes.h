#pragma once
// State owned by the graphics: filled by the generators as they land.
struct EtatGraphismes {
    double TempsDialogues = 0;     // seconds spent in the generators' questions
    int UniverselDejaDemande = 0;  // 0: the universal dial asks its questions again
};
