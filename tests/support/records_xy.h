#pragma once
// The drawing-point records of a point file's text (or of the point writer's
// buffers), in order; separator lines and empty lines are skipped.
#include <sstream>
#include <string>
#include <vector>

#include "graphics/point_xy.h"

inline std::vector<PointXY> RecordsDuTexte(const std::string& texte) {
    std::vector<PointXY> r;
    std::istringstream flux(texte);
    std::string ligne;
    while (std::getline(flux, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (auto p = LirePointXY(ligne)) r.push_back(*p);
    }
    return r;
}
