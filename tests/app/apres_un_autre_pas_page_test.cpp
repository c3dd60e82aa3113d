// What an action shows after another, against the same action first thing in
// a fresh program started on what the other left in the data folder (the
// parameters file, the point file) and given the same epoch: the earlier
// action may change the set-up, never what the next one draws or writes
// beyond it.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>

#include "app/parametres.h"
#include "app/programme_frais.h"
#include "support/records_xy.h"
#include "support/qt/pixels_compares.h"

namespace {

using namespace programme_frais;

struct DeuxFois {
    Resultat obtenu, frais;
    Dossier dossier;
};

// `apres` after `avant` in one program, and first thing in a fresh program
// given the data folder `avant` left; both programs start on the same set-up
// and the clock's epoch, confirmed on page 3.
DeuxFois ApresEtFrais(const std::function<void(Programme&)>& avant,
                      const std::function<Resultat(Programme&)>& apres) {
    DeuxFois r;
    const Dossier depart = DossierDeDepart();
    const EpoqueTapee horloge = EpoqueHorloge();
    {
        Programme p(&depart, &horloge);
        avant(p);
        r.dossier = p.DossierLaisse();
        r.obtenu = apres(p);
    }
    Programme frais(&r.dossier, &horloge);
    r.frais = apres(frais);
    return r;
}


// The pixels of a colour.
long PixelsDeCouleur(const QImage& im, QRgb couleur) {
    long n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) n += (im.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
    return n;
}

}  // namespace

TEST(ApresUnAutrePas, LesHeuresVraiesDUnAstrolabeNeRestentPasAuCadranSuivant) {
    // The astrolabe's true-hour lines run at every declination; page 6's
    // option of lengthened hour lines, which the user did not tick, stays
    // off: dial 700 on the same plane draws its lines between the solstices.
    const DeuxFois r = ApresEtFrais([](Programme& p) { Cadran(p, 1000, "0", "0", 3030); },
                                    [](Programme& p) { return Cadran(p, 700, "0", "0", 3030); });
    ASSERT_GT(RecordsDuTexte(r.frais.texte).size(), 150u);
    EXPECT_NE(r.frais.texte.find("H. Vraies  entre solstices"), std::string::npos);
    EXPECT_EQ(r.obtenu.texte.find("H. Vraies  entières"), std::string::npos);
    EXPECT_EQ(EcartDesTextes(r.obtenu.texte, r.frais.texte), "");
}

TEST(ApresUnAutrePas, LaPage8DejaOuverteDessineLaDemonstrationASonOrigine) {
    // Demonstration 1 puts its own set-up in force, its origin 27 mm up;
    // drawn from its point file on page 8 already open for an earlier dial,
    // it stands where a fresh program draws it, and its origin stays saved.
    const DeuxFois r = ApresEtFrais([](Programme& p) { Cadran(p, 250, "0", "0", 3030); },
                                    [](Programme& p) {
                                        Resultat d = Demonstration(p, 1);
                                        d.texte += "\n#\n" + p.Parametres();
                                        return d;
                                    });
    ASSERT_FALSE(r.frais.image.isNull());
    // The figure-eights drawn in red, on the white background.
    ASSERT_GT(PixelsDeCouleur(r.frais.image, qRgb(255, 0, 0)), 2000);
    EXPECT_EQ(PixelsDifferents(r.obtenu.image, r.frais.image), 0);
    for (const Resultat* d : {&r.obtenu, &r.frais}) {
        const auto lu = LireParametres(d->texte.substr(d->texte.find("\n#\n") + 3));
        ASSERT_TRUE(lu);
        EXPECT_EQ(lu->Decalage_Y, 27);
    }
    EXPECT_EQ(EcartDesTextes(r.obtenu.texte, r.frais.texte), "");
}

TEST(ApresUnAutrePas, LaClassificationDonneLesIndicationsDuTypeEnVigueur) {
    // Page 1's list of the dials names the indications of the type in force
    // with the common ones, as a fresh program's does: after a demonstration
    // that puts its own type in force without listing its indications, and
    // after page 6 listed those of the dial drawn.
    const std::pair<const char*, std::function<void(Programme&)>> avant[] = {
        {"cadran 1400 puis démonstration 2",
         [](Programme& p) {
             Cadran(p, 1400, "0", "0", 3030);
             Demonstration(p, 2);
         }},
        {"cadran 1400 puis démonstration 3",
         [](Programme& p) {
             Cadran(p, 1400, "0", "0", 3030);
             Demonstration(p, 3);
         }},
        {"cadran 250", [](Programme& p) { Cadran(p, 250, "0", "0", 3030); }},
    };
    for (const auto& [nom, faire] : avant) {
        const DeuxFois r = ApresEtFrais(faire, [](Programme& p) {
            p.Menu("Mnu_Liste_Cadrans");
            return Resultat{p.Rapport(), {}};
        });
        ASSERT_NE(r.frais.texte.find(" N° :  3030"), std::string::npos) << nom;
        EXPECT_EQ(EcartDesTextes(r.obtenu.texte, r.frais.texte), "") << nom;
    }
}

TEST(ApresUnAutrePas, LeGrandCercleGardeLEpoqueEnVigueur) {
    // The phases of the Moon propose their next epoch to page 3's recall
    // button; the great circle's requests show the place and epoch in force
    // on page 3, whose confirmation then keeps the epoch: the Moon's report
    // at the instant is the fresh program's.
    for (const char* requete : {"MnuTabOr", "MnuAzOrto"}) {
        const DeuxFois r = ApresEtFrais([](Programme& p) { p.Requete("MnuPhaseLune"); },
                                        [requete](Programme& p) {
                                            p.Requete(requete);
                                            p.Requete("MnuLune_Coo_à_Un_instant");
                                            return Resultat{p.Rapport(), {}};
                                        });
        ASSERT_NE(r.frais.texte.find("12.12.2026"), std::string::npos) << requete;
        EXPECT_EQ(EcartDesTextes(r.obtenu.texte, r.frais.texte), "") << requete;
    }
}

TEST(ApresUnAutrePas, LaCarteDuCielApresLaDemonstrationNeFaitPasVerifierSonLieu) {
    // Demonstration 4 saves its own place, Ussel, which neither the town
    // table nor the user's place file names. The sky map asked next, page 3
    // shown for the first time in the run, shows the boxes and the map that
    // a fresh program shows, given that folder and the epoch typed on page
    // 3: none asks the user to check a place he never typed.
    auto carte = [](Programme& p) {
        p.d.vues.clear();
        p.Requete("MnuCarteDuCiel");
        Resultat r{"", CarteAuSudPuisFermee(p)};
        for (const std::string& b : p.d.vues) r.texte += "boîte : " + b + "\n";
        return r;
    };
    const Dossier depart = DossierDeDepart();
    DeuxFois r;
    {
        // Started as the user starts it: page 3 not shown yet.
        Programme p(&depart);
        Demonstration(p, 4);
        ASSERT_EQ(p.e.lieu.Lieu.substr(0, 5), "Ussel");
        r.dossier = p.DossierLaisse();
        r.obtenu = carte(p);
    }
    const EpoqueTapee horloge = EpoqueHorloge();
    Programme frais(&r.dossier, &horloge);
    for (const std::string& b : frais.d.vues) EXPECT_EQ(b.find("introuvable"), std::string::npos) << b;
    r.frais = carte(frais);
    ASSERT_GT(PixelsDessines(r.frais.image), 1000);
    EXPECT_EQ(EcartDesTextes(r.obtenu.texte, r.frais.texte), "");
    EXPECT_EQ(PixelsDifferents(r.obtenu.image, r.frais.image), 0);
}
