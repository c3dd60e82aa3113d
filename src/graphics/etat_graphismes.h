#pragma once
// State owned by the graphics: filled by the generators as they land.
struct EtatGraphismes {
    double TempsDialogues = 0;     // seconds spent in the generators' questions
    int UniverselDejaDemande = 0;  // 0: the universal dial asks its questions again
    // Values the generators share with the shadow point.
    double GrosseurAraignee = 0;   // body size of the azimuth spider, 1..7
    int ModeAzimutFixe = 0;        // -1 while the line of one chosen azimuth is drawn
    double OrdonneeGraphe = 0;     // value plotted at the current point of a graph
    double JourGraphe = 0;         // its day of the year
    double CotePortable = 0;       // size of the portable altitude dial, mm; 0 when none
};
