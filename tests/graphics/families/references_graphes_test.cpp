// Point files of the azimuth dials, the styleless dials and the graphs of
// family 15 through the driver, header included (Paris, clock of 12
// December 2026), against their reference files. The references were read
// against the rules of the graphisms; the geometry is checked by vectors in
// geometrie_azimut_test.cpp and horloge_test.cpp.
#include <gtest/gtest.h>

#include "banc_graphes.h"
#include "graphics/fichiers_reference.h"

using namespace banc_graphes;

TEST(ReferencesGraphes, AzimutEtSansStyle) {
    {
        Banc b(1600);
        b.d.Saisie(QuestionGrosseurAraignee, "1").Saisie(QuestionHeuresAzimut, ReponseToutes);
        b.Dessiner(3030);
        ComparerAuFichierDeReference("araignee_1600_5320_toutes.txt", b.fichier);
    }
    {
        Banc b(1610);
        b.d.Saisie(QuestionGrosseurAraignee, "2").Message(QuestionTiersSaisons, Reponse::Oui);
        b.Dessiner(3340);
        ComparerAuFichierDeReference("araignee_1610_5620_oui.txt", b.fichier);
    }
    {
        Banc b(1630, 48.83, 0, 90);
        b.d.Saisie(QuestionLignesAzimut, ReponseToutes);
        b.Dessiner(3710);
        ComparerAuFichierDeReference("monofilaire_1630_6100.txt", b.fichier);
    }
    {
        Banc b(2015);
        b.Dessiner(3030);
        b.Dessiner(3340);
        ComparerAuFichierDeReference("cavite_2015_5350.txt", b.fichier);
    }
    {
        Banc b(2080);
        b.d.Saisie(QuestionHeuresAzimut, ReponseToutes);
        b.Dessiner(3030);
        ComparerAuFichierDeReference("cylindre_2080_5320.txt", b.fichier);
    }
}

TEST(ReferencesGraphes, GraphesEtHorloge) {
    for (const double echelle : {100.0, 300.0}) {
        Banc b(2500, 48.83, 0, 0, 183);
        b.e.dimensions.Va1 = 0.7;
        b.e.dimensions.Echelle = echelle;
        b.d.Message(MessageVerticalesGraphe);
        b.Dessiner(4400);
        ComparerAuFichierDeReference("graphe_2500_6600_" + TexteNombreSansBlanc(echelle) + ".txt", b.fichier);
    }
    {
        Banc b(2500, 48.83, 0, 0, 183);
        b.e.dimensions.Va1 = 0.7;
        b.d.Saisie(QuestionAnneeGraphe + " 2026", "2026");
        b.Dessiner(4430);
        ComparerAuFichierDeReference("graphe_2500_6620_4430.txt", b.fichier);
    }
    {
        Banc b(2510, 48.83, 0, 0, 183);
        b.e.dimensions.Va1 = 0.7;
        b.Dessiner(4560);
        ComparerAuFichierDeReference("graphe_2510_6640_2026.txt", b.fichier);
    }
    {
        Banc b(2400, 48.83, 0, 0, 60);
        for (int indication : {3080, 3340, 4570, 3930, 4450}) b.Dessiner(indication);
        ComparerAuFichierDeReference("horloge_2400.txt", b.fichier);
    }
}
