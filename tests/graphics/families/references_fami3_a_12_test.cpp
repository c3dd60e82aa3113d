// Golden point files of the stereographic plate, the feather hat, the
// latitude-independent dial and the navicula, header and fixed clock
// included, at Paris (the bifilar dials', astrolabe's, ruler's and
// cylinder's are beside their own tests).
#include <gtest/gtest.h>

#include <string>

#include "banc_fami3_a_12.h"
#include "support/fichier_reference.h"

using namespace banc_fami3a12;

TEST(ReferencesFami3a12, PlaquesChapeauCadranIndependant) {
    {
        Banc b;
        b.Type(1030);
        b.Dessiner(3720);
        ComparerAuFichierDeReference("graphics", "plaque_1030_6020.txt", b.Contenu());
    }
    {
        Banc b;
        b.Type(1200);
        b.Dessiner(4000);
        b.Dessiner(4090);
        ComparerAuFichierDeReference("graphics", "chapeau_1200_6340_6360.txt", b.Contenu());
    }
    {
        Banc b;
        b.Type(1300);
        for (int n : {3030, 3460, 3710, 4000}) b.Dessiner(n);
        ComparerAuFichierDeReference("graphics", "cadran_independant_1300.txt", b.Contenu());
    }
}

TEST(ReferencesFami3a12, Navicula) {
    for (const char* plus : {"0", "2.5"}) {
        Banc b;
        b.Type(1500);
        b.t.dialogues.Message(MessageExplicationsPage1);
        b.t.dialogues.Saisie(QuestionDegresEnPlus, plus);
        b.Dessiner(3480);
        ComparerAuFichierDeReference("graphics", std::string("navicula_1500_5720_") + plus + ".txt", b.Contenu());
    }
}
