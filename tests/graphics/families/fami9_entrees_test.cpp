// Bad answers, edited dimensions and extreme latitudes on the portable
// altitude dials: every run ends, writes only finite numbers, keeps its
// anchors inside their tables, and shows no message twice.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "banc_fami9.h"
#include "core/erreurs.h"
#include "core/saisie_nombres.h"

using namespace banc_fami9;
using banc_style::SansNonNombre;

namespace {

// Answers an input box with the answer given for a part of its prompt, or
// with its proposal; a Yes/No box with Yes, any other box with OK. A box that
// refused its answer is asked again and then cancelled (that second asking
// is not counted). Keeps how often each prompt was shown; a run that would
// ask without end is stopped.
class Repondeur final : public Dialogues {
public:
    std::map<std::string, std::string> reponses;  // part of the prompt -> answer
    std::map<std::string, int> vues;
    int refus = 0;
    bool refusee = false;
    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override {
        if (titre == TitreSaisieRefusee) {
            ++refus;
            refusee = true;
            return Reponse::OK;
        }
        Noter(prompt);
        const int jeu = boutons & 7;
        return jeu == Boutons::OuiNon || jeu == Boutons::OuiNonAnnuler ? Reponse::Oui : Reponse::OK;
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string& defaut) override {
        if (refusee) {
            refusee = false;
            return "";
        }
        Noter(prompt);
        for (const auto& [extrait, r] : reponses)
            if (prompt.find(extrait) != std::string::npos) return r;
        return defaut;
    }

private:
    void Noter(const std::string& prompt) {
        if (++vues[prompt] > 50) throw ActionAbandonnee("trop de boîtes", 0, "");
    }
};

bool AncresFinies(const Etat& e) {
    const auto& t = e.dessin.Tables_Etiquettes.TabChiffresHoraires;
    const auto& z = e.dessin.Tables_Etiquettes.TabSignesZodiaque;
    for (int h = 0; h < 26; ++h)
        for (int c = 0; c < 6; ++c)
            for (int k = 0; k < 2; ++k)
                if (!std::isfinite(t.Lire(h, k, 0, c))) return false;
    for (int s = 0; s < 14; ++s)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                if (!std::isfinite(z.Lire(s, k, 0, j))) return false;
    return true;
}

// Runs indication n on the bench with the answering machine; checks what
// every run must hold.
void Verifier(BancFami9& b, Repondeur& r, int n, const std::string& cas) {
    b.e.ui = &r;
    r.vues.clear();
    EcrireTout(b.Fichier(), "");  // each run read back alone
    b.Dessiner(n);
    const std::string contenu = b.Contenu();
    EXPECT_TRUE(SansNonNombre(contenu)) << cas;
    EXPECT_TRUE(AncresFinies(b.e)) << cas;
    EXPECT_FALSE(b.RecordsDe(n).empty()) << cas;  // the opening record at least
    for (const auto& [prompt, fois] : r.vues) EXPECT_EQ(fois, 1) << cas << " [" << prompt << "]";
}

}  // namespace

// Hours, months, days, years and altitudes as a user may type them.
TEST(Fami9Entrees, ReponsesDouteuses) {
    struct Cas {
        int type, indication;
        std::map<std::string, std::string> reponses;
    };
    std::vector<Cas> cas;
    for (const char* h : {"", "abc", "toutes", "-3", "26", "1e9"}) {
        cas.push_back({1400, 3030, {{"HUIT", h}}});
        cas.push_back({1460, 3030, {{"quelle heure", h}}});
    }
    for (const char* m : {"tous", "0", "13"}) cas.push_back({2050, 3350, {{"Mois ?", m}}});
    cas.push_back({2050, 3350, {{"Jour dans", "0"}}});
    for (const char* a : {"0", "1e9"}) {
        cas.push_back({2050, 3350, {{"bissextile", a}}});
        cas.push_back({1420, 3350, {{"bissextile", a}}});
    }
    for (const char* a : {"-5", "1e9"}) {
        cas.push_back({2050, 3600, {{"hauteur", a}}});
        cas.push_back({1420, 3600, {{"hauteur", a}}});
        cas.push_back({1430, 3600, {{"hauteur", a}}});
    }
    for (const Cas& c : cas) {
        BancFami9 b;
        b.Type(c.type);
        Repondeur r;
        r.reponses = c.reponses;
        const std::string tape = c.reponses.begin()->second;
        Verifier(b, r, c.indication, std::to_string(c.type) + " " + std::to_string(c.indication) + " " + tape);
        // Letters, an altitude beyond the poles and a year beyond the
        // models' are refused at the box.
        const std::string boite = c.reponses.begin()->first;
        const bool refuse = tape == "abc" || tape == "toutes" || tape == "tous" ||
                            ((boite == "hauteur" || boite == "bissextile") && tape == "1e9");
        EXPECT_EQ(r.refus, refuse ? 1 : 0) << boite << " " << tape;
    }
}

// An hour so large that the loop could not step past it is refused at its
// box, which is then cancelled: the hour 0 is drawn.
TEST(Fami9Entrees, HeureSansSuivante) {
    for (int type : {1460, 1400}) {
        BancFami9 b;
        b.Type(type);
        Repondeur r;
        r.reponses = {{"quelle heure", "1e308"}, {"HUIT", "1e308"}};
        b.e.ui = &r;
        b.Dessiner(3030);
        EXPECT_EQ(r.refus, 1) << type;
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << type;
    }
}

// The Qumran vase with a half-angle of 0 or 90, as an edited parameters file
// may give: its figure is left out where it has no size, never written as
// a number that is not one.
TEST(Fami9Entrees, VasqueDeQumranDegeneree) {
    for (double a : {0.0, 90.0}) {
        for (int eau : {0, -1}) {
            BancFami9 b;
            b.Type(2148);
            b.e.dimensions.Va1 = a;
            b.e.dessin.AirEau = eau;
            Repondeur r;
            Verifier(b, r, 3215, "Va1 " + std::to_string(a));
        }
    }
}

// At the equator, on the polar circles and at the poles, where the longest
// day is 0, 12 or 24 hours and the semi-diurnal arc takes its limits, every
// indication of every type runs (light drawing, for speed).
void ToutesLesIndications(double phi) {
    // One type of each shadow-point formula (1410 and 1450 share theirs with
    // 1400 and 1440; 2180 stands for the types without one).
    const int types[] = {1400, 1420, 1430, 1431, 1440, 1460, 1470, 2010, 2050, 2140, 2148, 2180};
    {
        for (int type : types) {
            BancFami9 b;
            b.Type(type, phi);
            b.e.cadran.lignes.Allege = -1;
            for (int n = 3000; n <= 4850; n += 5) {
                const int g = b.e.cadran.Catalogue_Indications.Graphisme(n);
                if (g == 0 || g >= 6700) continue;  // the accessory graphisms are not this generator's
                Repondeur r;
                Verifier(b, r, n, std::to_string(type) + " " + std::to_string(n) + " " + std::to_string(phi));
            }
        }
    }
}
TEST(Fami9Entrees, Equateur) { ToutesLesIndications(0); }
TEST(Fami9Entrees, CerclePolaireNord) { ToutesLesIndications(66.6); }
TEST(Fami9Entrees, CerclePolaireSud) { ToutesLesIndications(-66.6); }
TEST(Fami9Entrees, PoleNord) { ToutesLesIndications(90); }
TEST(Fami9Entrees, PoleSud) { ToutesLesIndications(-90); }
