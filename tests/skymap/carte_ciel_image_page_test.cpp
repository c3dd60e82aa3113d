#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/plateforme_scriptee.h"
#include "platform/qt/plateforme_qt.h"
#include "skymap/carte_ciel.h"
#include "skymap/pages_ciel.h"

TEST(CarteCielImage, Essai) {
    EtatDeTest t;
    Etat& e = t.e;
    e.noyau.AvecRefraction = -1;
    e.lieu.Lieu = "Paris";
    VueCiel& v = e.ciel.vue;
    v.Ciel_Vue = 4;
    v.Ciel_NomVue = " SUD";
    v.Ciel_AzVue = 180;
    v.Ciel_NomsEtoiles = -1;
    SurfaceImage image(1093, 388);
    PagesCielSimples pages(image);
    pages.champs = {"1", "1", "2000", "22", "0", "48", "50", "N", "2", "20", "E", "ORI"};
    VueDuCiel_Reglages(e, pages);
    VueDuCiel(e, pages);
    image.Fermer();
    std::filesystem::create_directories("captures");
    image.Image().save("captures/carte_ciel.png");
}
