// The names of printed reports: a title from the report's first line, and a
// file name that stays one plain name.
#include <gtest/gtest.h>

#include "platform/services.h"

namespace {

TEST(Impression, TitreDuRapport) {
    struct Cas { std::string texte, titre; };
    const Cas cas[] = {
        {" \r\n \t Table de Lune \t Année :  2027 \r\n \t Lieu : Paris", "Table de Lune Année : 2027"},
        {"Ligne 1 \r\n Ligne 2", "Ligne 1"},
        {" \r\n  \r\n ----- \r\n Éphémérides", "Éphémérides"},
        {"", "Umbrafex"},
        {" \r\n \t \r\n --- ", "Umbrafex"},
        {std::string(70, 'a'), std::string(60, 'a')},
        {std::string(59, 'a') + "é", std::string(59, 'a')},  // never half a character
    };
    for (const Cas& c : cas) EXPECT_EQ(TitreDeRapport(c.texte), c.titre) << c.texte;
}

TEST(Impression, NomDeFichierSur) {
    struct Cas { std::string titre, nom; };
    const Cas cas[] = {
        {"Table de Lune Année : 2027", "Table de Lune Année 2027"},
        {"../../etc/passwd", "etc passwd"},
        {"a/b\\c*d?e\"f<g>h|i", "a b c d e f g h i"},
        {"Ligne\r\nsuivante", "Ligne suivante"},
        {"...", "Umbrafex"},
        {"  ", "Umbrafex"},
        {"Cadran n° 700", "Cadran n° 700"},
    };
    for (const Cas& c : cas) EXPECT_EQ(NomDeFichierSur(c.titre), c.nom) << c.titre;
}

}  // namespace
