#pragma once
// The epoch typed in its fields as a user types it, on page 3 and on page 7.
#include <string>

#include "app/page3.h"
#include "drawing/page7.h"

// Page 3's six epoch fields: year, month, day, hour, minutes, seconds.
inline void TaperEpoquePage3(Form3& f, const std::string& an, const std::string& mois, const std::string& jour,
                             const std::string& heure, const std::string& minutes, const std::string& secondes) {
    f.EcrireTexte("Text1", an);
    f.EcrireTexte("Text2", mois);
    f.EcrireTexte("Text3", jour);
    f.EcrireTexte("Text4", heure);
    f.EcrireTexte("Text5", minutes);
    f.EcrireTexte("Text6", secondes);
}

// Page 7's instant: its decimal hour, day, month and year.
inline void TaperInstantPage7(Form7& f, const std::string& heure, const std::string& jour, const std::string& mois,
                              const std::string& an) {
    f.EcrireTexte("Text18", heure);
    f.EcrireTexte("Text19", jour);
    f.EcrireTexte("Text20", mois);
    f.EcrireTexte("Text21", an);
}
