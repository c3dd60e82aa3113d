#pragma once
// State owned by the Moon, planets and star tables: filled as they land.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The Moon's position left by AdDeLune and AdDeLune_Topocentrique. Angles in
// degrees, distance in km, hours of UT as offsets from 0 h of the date.
struct PositionLune {
    double Lune_Lp = 0;         // mean longitude L', [0, 360)
    double Lune_D = 0;          // mean elongation D, [0, 360)
    double Lune_Lambda = 0;     // ecliptic longitude, mean equinox of the date, not reduced
    double Lune_Beta = 0;       // ecliptic latitude
    double Lune_Ad = 0;         // geocentric right ascension, [0, 360)
    double Lune_De = 0;         // geocentric declination
    double Lune_Dist = 0;       // Earth-Moon distance between centres, km
    double Lune_Parallaxe = 0;  // equatorial horizontal parallax
    double Lune_DemiDiam = 0;   // geocentric semi-diameter
    double Lune_TP = 0;         // transit hour, [-12, 12)
    double Lune_AdCorr = 0;     // right ascension corrected for parallax at the place
    double Lune_DeCorr = 0;     // declination corrected for parallax at the place
    double RayonTerre = 0;      // Earth radius used, km
    bool operator==(const PositionLune&) const = default;
};

// The current planet: name, number and mean orbital elements, each a
// polynomial in the time T in Julian centuries from J2000.0.
struct ElementsPlanete {
    std::string Planete_Nom;
    std::int16_t Planete_Num = 0;
    double Pl_L0 = 0, Pl_L1 = 0, Pl_L2 = 0, Pl_L3 = 0;  // mean longitude
    double Pl_a0 = 0, Pl_a1 = 0;                        // semi-major axis, au
    double Pl_e0 = 0, Pl_e1 = 0, Pl_e2 = 0, Pl_e3 = 0;  // eccentricity
    double Pl_i0 = 0, Pl_i1 = 0, Pl_i2 = 0, Pl_i3 = 0;  // inclination
    double Pl_N0 = 0, Pl_N1 = 0, Pl_N2 = 0, Pl_N3 = 0;  // longitude of the ascending node
    double Pl_P0 = 0, Pl_P1 = 0, Pl_P2 = 0, Pl_P3 = 0;  // longitude of the perihelion
    bool operator==(const ElementsPlanete&) const = default;
};

// Sizes of the shared star arrays (rows 0 to 400, columns 0 to 4) and of the
// catalogue's text slots (0 to 1640).
inline constexpr int EtoilesLignes = 401;
inline constexpr int EtoilesColonnes = 5;
inline constexpr int CatalogueEmplacements = 1641;

struct EtatAstres {
    PositionLune lune;
    // Instants of the phases, element (i, j) at i + 5 j: column 0 holds the new
    // Moon, first quarter, full Moon, last quarter and next new Moon.
    std::array<double, 125> LunePhases{};
    ElementsPlanete planete;
    // Position and whole magnitude of the body being worked on (star or planet).
    double Ad_Astre = 0, De_Astre = 0;
    std::int16_t Astre_Mag = 0;

    // The shared star arrays: the named-star table and the sky map's
    // constellation figures write their rows into them (numbers, texts).
    std::vector<std::array<double, EtoilesColonnes>> TabEtoiles =
        std::vector<std::array<double, EtoilesColonnes>>(EtoilesLignes);
    std::vector<std::array<std::string, EtoilesColonnes>> TabEtoilesNoms =
        std::vector<std::array<std::string, EtoilesColonnes>>(EtoilesLignes);
    // Last row of the last star table built: 126 or 127 for the named stars,
    // 1628 after a catalogue fill, so it may exceed the rows of any table
    // sized for the named stars.
    std::int16_t NbEtoiles = 0;
    // Set to 1 by the star-positions report while it wants the vernal point
    // as the named-star table's first row.
    double Avec_Point_Vernal = 0;
    // The star catalogue: one record per slot, slots 1 to NbCatalogue.
    std::vector<std::string> Catalogue = std::vector<std::string>(CatalogueEmplacements);
    double NbCatalogue = 0;  // 0 until the first fill
    bool operator==(const EtatAstres&) const = default;
};
