#pragma once
// State shared by the navigation and measurement tools: the last great-circle
// course, which the fix by two bodies, page 13 and the great-circle reports
// each read right after computing it.
struct EtatOutils {
    double AzOrtho = 0;  // azimuth at the origin, degrees from the south, + west, (-180, 180]
    double ArcKm = 0;    // distance, km
};
