// Point files of the portable altitude dials at Paris with the fixed clock,
// header and contours included, against their reference files. The files
// were read against the rules of the graphisms; the geometry is checked
// against independent computations in geometrie_fami9_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "banc_fami9.h"
#include "core/textes.h"

using namespace banc_fami9;
using banc_style::ComparerAuFichierDeReference;

namespace {

const std::string QuestionCote = " Courbe pour avant midi ou après midi ? " + CrLf + " Oui, avant midi " + CrLf +
                                 "Non après midi  :  ";

}  // namespace

TEST(Fami9References, HeuresVraiesDuBerger) {
    BancFami9 b;
    b.Type(2050);
    b.t.dialogues.Message("", Reponse::Oui);
    b.Dessiner(3030);
    ComparerAuFichierDeReference(b.Contenu(), "fami9_2050_5340_3030.txt");
}

TEST(Fami9References, HeuresUTDuQuartDeCercle) {
    BancFami9 b;
    b.Type(1400);
    b.t.dialogues.Message(QuestionCote, Reponse::Oui)
        .Saisie(" HUIT pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ", "Toutes");
    b.Dessiner(3255);
    ComparerAuFichierDeReference(b.Contenu(), "fami9_1400_5320_3255.txt");
}

TEST(Fami9References, HeuresItaliquesDuSabotACycloide) {
    BancFami9 b;
    b.Type(1430);
    b.t.dialogues.Message(QuestionCote, Reponse::Oui);
    b.Dessiner(3110);
    ComparerAuFichierDeReference(b.Contenu(), "fami9_1430_5280_3110.txt");
}

TEST(Fami9References, DatesDeLaBague) {
    BancFami9 b;
    b.Type(2010);
    b.Dessiner(3340);
    ComparerAuFichierDeReference(b.Contenu(), "fami9_2010_5690.txt");
}

// The cone keeps its diameter in Va2 through the graph.
TEST(Fami9References, LeversEnTUDuBergerConique) {
    BancFami9 b;
    b.Type(2140);
    b.t.dialogues.Message(QuestionCote, Reponse::Oui);
    b.Dessiner(4210);
    ComparerAuFichierDeReference(b.Contenu(), "fami9_2140_6480_4210.txt");
    EXPECT_EQ(b.e.dimensions.Va2, 58);
}

TEST(Fami9References, DisqueDeHauteur) {
    BancFami9 b;
    b.Type(1460);
    b.t.dialogues.Saisie(" Pour quelle heure ? " + CrLf, "Toutes");
    b.Dessiner(3030);
    ComparerAuFichierDeReference(b.Contenu(), "fami9_1460_5240.txt");
}

// The straight-style horse-shoe's contour; its graduation is offered on the
// cycloid's.
TEST(Fami9References, ContourEtGraduationDesSabots) {
    BancFami9 b;
    b.Type(1420);
    b.Dessiner(4090);
    ComparerAuFichierDeReference(b.Contenu(), "fami9_1420_6360.txt");
    BancFami9 c;
    c.Type(1430);
    c.Dessiner(3730);
    ComparerAuFichierDeReference(c.Contenu(), "fami9_1430_6000.txt");
}
