#pragma once
// State shared by the navigation and measurement tools: the last great-circle
// course, which the fix by two bodies, page 13 and the great-circle reports
// each read right after computing it, and the fix by two bodies itself.
struct EtatOutils {
    double AzOrtho = 0;  // azimuth at the origin, degrees from the south, + west, (-180, 180]
    double ArcKm = 0;    // distance, km

    // The fix by two bodies: each body's true altitude, declination (+ north)
    // and Greenwich hour angle (+ west), degrees, as page 12 last read them.
    double HauteurAstre1 = 0, DeAstre1 = 0, AhAstre1 = 0;
    double HauteurAstre2 = 0, DeAstre2 = 0, AhAstre2 = 0;
    int CoteAstre2 = 1;  // +1: body 2 to the right of body 1, -1: to the left
    // The place found (latitude + north, longitude + west in (-180, 180]),
    // written only by a fix that finds one; 0 before the first.
    double PhiTrouve = 0, LgTrouve = 0;
    bool operator==(const EtatOutils&) const = default;
};
