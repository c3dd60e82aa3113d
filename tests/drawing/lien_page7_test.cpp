// Page 7's instant fields read by the one reader that the page and the
// generators of a chosen date share.
#include <gtest/gtest.h>

#include <string>

#include "drawing/lien_page7.h"

// The hour, then the date read whole: the value, or the refusal with the
// field at fault among the four (0 the hour, 1 the day, 2 the month, 3 the
// year), the first one in the page's order.
TEST(LienPage7, InstantLuEntierOuRefuseAvecSonChamp) {
    const std::string jour7 = "tapez le jour du mois (0 pour le dernier jour du mois d'avant)";
    struct Cas {
        ChampsInstantPage7 champs;
        InstantPage7 instant;
        int partie;  // -1 when read
        std::string refus;
    };
    const Cas cas[] = {
        {{"12.5", "21", "6", "2026"}, {12.5, {21, 6, 2026}}, -1, ""},
        {{"  ", " 0", "13", "2026"}, {0, {0, 13, 2026}}, -1, ""},
        {{"10,25", "29", "2", "2024"}, {10.25, {29, 2, 2024}}, -1, ""},
        {{"25", "31", "4", "2026"}, {}, 0,
         "« 25 » est hors des limites : tapez l'heure UT en heures décimales entre 0 et 24, par exemple 12.5"},
        {{"12", "31", "4", "2026"}, {}, 1,
         "« 31 » est hors des limites : en avril 2026, " + jour7 + " entre 0 et 30, par exemple 21"},
        {{"12", "", "6", "2026"}, {}, 1, "«  » n'est pas un nombre : " + jour7 + ", par exemple 21"},
        {{"12", "21", "14", "2026"}, {}, 2,
         "« 14 » est hors des limites : tapez le numéro du mois (0 pour décembre de l'année d'avant, 13 pour janvier "
         "de l'année d'après), entre 0 et 13, par exemple 6"},
        {{"12", "15", "13", "8000"}, {}, 2,
         "« 13 » est hors des limites : en 8000, tapez le numéro du mois entre 0 et 12 (13 serait janvier 8001), "
         "par exemple 6"},
        {{"12", "21", "6", "20x6"}, {}, 3, "« 20x6 » n'est pas un nombre : tapez l'année, par exemple 2026"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champs.Heure + "|" + c.champs.Jour + "|" + c.champs.Mois + "|" + c.champs.Annee);
        const ValeurLue<InstantPage7> lu = LireInstantPage7(c.champs);
        EXPECT_EQ(lu.partie, c.partie);
        EXPECT_EQ(lu.refus, c.refus);
        if (c.partie < 0) {
            ASSERT_TRUE(lu);
            EXPECT_EQ(*lu.valeur, c.instant);
        } else {
            EXPECT_FALSE(lu);
        }
    }
}
