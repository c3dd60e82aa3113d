#pragma once
// State of the calendars: the table of saints and feasts by date, the two
// running lists of early Easters and late Ascensions, and the year's entries
// into the Islamic months.
#include <array>
#include <string>

struct EtatCalendriers {
    // TabCalendrier(month 0 to 12, day 0 to 31, column 0 to 2): column 0 the
    // saint of the day, 1 the feast of the day, 2 never filled. Month 0 and
    // day 0 are never used.
    std::array<std::array<std::array<std::string, 3>, 32>, 13> TabCalendrier;
    // Easters from 22 to 26 March and Ascensions in June, appended to by the
    // Gregorian feasts and started afresh by the list report.
    std::string ListePaquesPrecoces;
    std::string ListeAscensionsTardives;
    // The entries into the Islamic months of the year being tabulated, begun
    // on each 1 January.
    std::string TexteMoisMusulmans;
    bool operator==(const EtatCalendriers&) const = default;
};
