// The date scales of the mobile style: the zodiac scale (its ticks, the
// winter solstice's black tick), the circular or ovoid scale (point counts,
// marked days, the date factors of types 930 to 950 checked against the
// factors computed here, the decorative circle and its timing), the mark of
// one typed date with its questions and bad answers, and the figure-eight
// scale checked against the shadow of the style at the chosen time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_fami4.h"
#include "core/dates_solaires.h"
#include "core/erreurs.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "dial/calculs_xy.h"
#include "graphics/fami4_outils.h"

using namespace banc_fami4;

namespace {

// A clock that moves on by `pas` seconds at each reading, so that the time
// spent in a question shows.
class HorlogeQuiAvance final : public Horloge {
public:
    double t = 41400, pas = 1.5;
    InstantHorloge MaintenantUTC() override { return {2026, 12, 12, 10, 30, 0}; }
    InstantHorloge MaintenantLocal() override { return {2026, 12, 12, 11, 30, 0}; }
    double SecondesDepuisMinuit() override { return t += pas; }
};

const std::string QuestionCercle = "Voulez-vous le cercle d'azimut, décoratif ? ";

// The Sun of solar longitude Lv in the bench's year, as the year loop finds
// it (without the noon recomputation of the marked days).
struct DateSoleil {
    double De, Eq;
};
DateSoleil SoleilDeLongitude(double Lv) {
    Banc b;
    DatLV(b.e, Lv);
    return {b.e.astre.De, b.e.astre.Eq};
}

}  // namespace

// The zodiac date scale: 37 ticks of three records; long (1/8 unit) and wide
// at the sign entries, short (1/20) between; the rising half of the year
// towards +x, the falling half towards -x in black, the winter solstice
// among the falling half because cos 270 computes to -1.8e-16; the summer
// solstice red.
TEST(EchellesDates, EchelleZodiacale) {
    Banc b(900, 48.83, 80);
    const std::vector<PointXY> r = b.Dessiner(3360);
    ASSERT_EQ(r.size(), 1u + 37 * 3);
    for (std::size_t k = 0; k < 37; ++k) {
        const PointXY &debut = r[1 + 3 * k], &milieu = r[2 + 3 * k], &bout = r[3 + 3 * k];
        const double Lv = 10.0 * static_cast<double>(k) - 90;
        const bool signe = std::fmod(Lv + 360, 30) == 0;
        const double c = std::cos(Rad(Lv));
        const bool descendante = c < 0 || Lv == -90 || Lv == 270;
        SCOPED_TRACE("Lv " + std::to_string(Lv));
        EXPECT_EQ(debut.Pointilles, 5);
        EXPECT_EQ(milieu.Pointilles, 0);
        EXPECT_EQ(bout.Commentaire, "  ");
        EXPECT_TRUE(Contient(milieu.Commentaire, "Analemmatique : échelle de dates  Lv = ")) << milieu.Commentaire;
        EXPECT_DOUBLE_EQ(bout.x - milieu.x, (descendante ? -1 : 1) * (signe ? 10 : 4));
        EXPECT_EQ(bout.Gras, signe ? 2 : 1);
        EXPECT_EQ(bout.Couleur, Lv == 90 ? 12 : (descendante ? 0 : 9));
    }
    EXPECT_TRUE(Contient(r[2].Commentaire, "Lv = " + SexaDm(-90)));
    EXPECT_TRUE(Contient(r[3 * 36 + 2].Commentaire, "Lv = " + SexaDm(270)));
    EXPECT_TRUE(Contient(r[2 + 3 * 15].Commentaire, "Lv = " + SexaDm(60) + "  Je.21.5.2026 à 0h 30m et   Me.22.7.2026"))
        << r[2 + 3 * 15].Commentaire;  // the two dates of the declination
}

// The ovoid scale: the Part's point counts at both steps, the sign ticks,
// the marked days, and the date factors of the types whose ellipse follows
// the date.
TEST(EchellesDates, EchelleOvoideComptesEtMarques) {
    struct Cas {
        bool allege, effaces;
        std::size_t points;
    } cas[] = {{false, false, 399}, {true, false, 72}, {false, true, 399}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.allege ? "allégé" : "normal") + (c.effaces ? " effacés" : ""));
        Banc b(900, 48.83, 50);
        b.e.cadran.lignes.Allege = c.allege ? -1 : 0;
        b.e.cadran.lignes.Effaces = c.effaces ? -1 : 0;
        b.t.dialogues.Message(QuestionCercle, Reponse::Non);
        const std::vector<PointXY> r = b.Dessiner(3380);
        // Each point, twelve ticks of two records, and the first tick's point twice.
        ASSERT_EQ(r.size(), 1 + c.points + 12 * 2 + 1);
        int blancs = 0, leves = 0;
        for (std::size_t i = 2; i < r.size(); ++i) {
            blancs += r[i].Couleur == 15;
            // The pen is lifted on a marked day only; the next day draws again.
            if (r[i].Pointilles == 5) {
                ++leves;
                EXPECT_EQ(r[i].Couleur, 15);
                EXPECT_EQ(r[i].Gras, 2);
            } else if (r[i].Couleur != 15) {
                EXPECT_EQ(r[i].Pointilles, 0);
            }
        }
        if (c.allege) {
            EXPECT_EQ(blancs, 0);
        } else {
            EXPECT_GE(blancs, 36);  // the 1st, 11th and 21st of twelve months
        }
        EXPECT_EQ(leves > 0, c.effaces);
        // The sign anchors of set 1, ten degrees into each sign.
        const auto& t = b.e.dessin.Tables_Etiquettes.TabSignesZodiaque;
        for (int s = 1; s <= 12; ++s) EXPECT_EQ(t.Lire(s, 0, 1, 1), 1) << s;
        EXPECT_EQ(b.e.graphismes.JeuSignesZodiaque, 1);
    }
}

// The ovoid scale of types 930, 940 and 950: each date's ordinate is that of
// type 900 times the type's date factor, computed here from the date's
// longitude and declination; type 950 breaks the scale at Lv 271.
TEST(EchellesDates, FacteursDeDate) {
    const double U = 5000;
    Banc base(900, 48.83, U);
    base.e.cadran.lignes.Allege = -1;
    base.t.dialogues.Message(QuestionCercle, Reponse::Non);
    const std::vector<PointXY> r900 = base.Dessiner(3380);
    const double eps = ObliquiteDuBanc(base);
    for (int type : {930, 940, 950}) {
        SCOPED_TRACE(type);
        Banc b(type, 48.83, U);
        b.e.cadran.lignes.Allege = -1;
        b.t.dialogues.Message(QuestionCercle, Reponse::Non);
        const std::vector<PointXY> r = b.Dessiner(3380);
        ASSERT_EQ(r.size(), r900.size());
        int comparees = 0;
        for (std::size_t i = 2; i + 1 < r.size(); ++i) {
            // The curve's points alone: a tick's records share their
            // ordinate with a neighbour.
            if (r900[i].y == r900[i - 1].y || r900[i].y == r900[i + 1].y) continue;
            // The date read back from the type-900 point: r cos Lv and
            // tan De cos Phi, with r = tan Epsi cos Phi.
            const double cp = std::cos(Rad(48.83));
            const double de = Deg(std::atan(r900[i].y / (U * cp)));
            const double sinL = std::sin(Rad(de)) / std::sin(Rad(eps));
            const double cosL = r900[i].x / (U * std::tan(Rad(eps)) * cp);
            const double L = std::fmod(Deg(std::atan2(sinL, cosL)) + 360, 360);
            if (type == 950 && std::fabs(L - 270) < 1) continue;  // the factor's jump
            const double A0 = std::fmod(L + 90, 360), A = A0 > 180 ? 360 - A0 : A0;
            const double B = L + 90 > 360 ? L + 90 - 360 : L + 90;
            const double F = type == 930 ? 1 + A / 270 : type == 940 ? 1 + (de + eps) / 70 : 1 + B / 500;
            EXPECT_NEAR(r[i].y, r900[i].y * F, 0.02) << "Lv " << L;
            EXPECT_DOUBLE_EQ(r[i].x, r900[i].x);
            ++comparees;
        }
        EXPECT_GT(comparees, 50);
    }
    // Type 950 at step 0.9: the pen lifted at Lv 271, a white point at 270.
    Banc b(950, 48.83, 50);
    b.t.dialogues.Message(QuestionCercle, Reponse::Non);
    const std::vector<PointXY> r = b.Dessiner(3380);
    bool saut = false, blanc270 = false;
    for (const PointXY& p : r) {
        if (Contient(p.Commentaire, "Lv = " + SexaDm(270.9)) && p.Pointilles == 5) saut = true;
        if (Contient(p.Commentaire, "Lv = " + SexaDm(270)) && p.Couleur == 15) blanc270 = true;
    }
    EXPECT_TRUE(saut);
    EXPECT_TRUE(blanc270);
}

// The decorative circle of azimuths: asked after the scale; its time is
// counted only when the answer is Yes; 181 points and the first twice, its
// radius twice the scale's, notched to 90 % every ten degrees. A box closed
// without a button counts as No.
TEST(EchellesDates, CercleDecoratif) {
    for (int reponse : {Reponse::Oui, Reponse::Non, Reponse::Annuler}) {
        SCOPED_TRACE(reponse);
        Banc b(900, 48.83, 50);
        HorlogeQuiAvance horloge;
        b.e.plateforme.horloge = &horloge;
        b.e.cadran.lignes.Allege = -1;
        b.t.dialogues.Message(QuestionCercle, reponse);
        const std::vector<PointXY> r = b.Dessiner(3380);
        const std::size_t echelle = 1 + 72 + 12 * 2 + 1;
        if (reponse != Reponse::Oui) {
            EXPECT_EQ(r.size(), echelle);
            EXPECT_EQ(b.e.graphismes.TempsDialogues, 0);
            continue;
        }
        EXPECT_DOUBLE_EQ(b.e.graphismes.TempsDialogues, 1.5);
        ASSERT_EQ(r.size(), echelle + 182);
        const double rayon = 2 * std::tan(Rad(b.e.astre.Epsi)) * std::cos(Rad(48.83)) * 50;
        for (std::size_t k = 0; k < 182; ++k) {
            const PointXY& p = r[echelle + k];
            const double t = 2.0 * static_cast<double>(k == 0 ? 0 : k - 1);
            const double attendu = std::fmod(t, 10) == 0 ? 0.9 * rayon : rayon;
            EXPECT_NEAR(std::hypot(p.x, p.y), attendu, 0.01) << t;
            EXPECT_EQ(p.Couleur, 9);
            EXPECT_EQ(p.Pointilles, k == 0 ? 5 : 0);
        }
    }
}

// A type whose ellipse has no date factor: the message once in the run, and
// the plain scale.
TEST(EchellesDates, TypeSansFacteurDeDate) {
    Banc b(900, 48.83, 50);
    b.e.cadran.Typca = 960;
    b.e.cadran.Numéro_Indication = 3380;
    b.e.cadran.lignes.Allege = -1;
    CommencerPassage(b.e);
    b.t.dialogues.Message(MessageIndicationSansFacteur + " 3380");
    b.t.dialogues.Message(QuestionCercle, Reponse::Non);
    fami4::EchelleOvoide(b.e);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    const std::vector<PointXY> r = Banc::Records(b.e.graphismes.BufXY3.texte + b.e.graphismes.BufXY2.texte +
                                                 b.e.graphismes.BufXY1.texte);
    EXPECT_EQ(r.size(), 72u + 12 * 2 + 1);
}

// The mark of one date: its questions with their defaults, the bar of 0.4
// units across the meridian at the style's place of the accepted
// declination, and the bad answers.
TEST(EchellesDates, RepereDUneDate) {
    struct Cas {
        std::string heure, jour, mois, an, declinaison;
        std::string moisPropose;  // the epoch's month ("": no epoch set)
        double yAttendu;          // in units, from the accepted declination (NaN: the day's)
        bool refusee;
    } cas[] = {
        {"10", "21", "6", "2026", "", "6", NAN, false},        // the day's declination (empty answer: 0)
        {"10", "21", "6", "2026", "12.5", "", std::tan(Rad(12.5)) * std::cos(Rad(48.83)), false},
        {"", "", "", "", "0", "12", 0, false},                 // empty answers: 0 everywhere
        {"", "", "", "", "12.5", "3", std::tan(Rad(12.5)) * std::cos(Rad(48.83)), true},  // 95, refused, then 12.5
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.declinaison + " mois " + c.moisPropose);
        Banc b(900, 48.83, 100);
        b.e.reglages.EpoqueEnVigueur = {};
        if (!c.moisPropose.empty()) b.e.reglages.EpoqueEnVigueur = EpoqueDe(2026, std::stod(c.moisPropose), 11, 10);
        b.e.instant.Mo = 0;
        auto& d = b.t.dialogues;
        d.Saisie(" Heure UT ? ", c.heure);
        d.Saisie(" Jour dans le mois ? ", c.jour);
        d.Saisie(" Mois ? ( pour un seul donner son N° ) ", c.mois);
        d.SaisieContenant("  Préférer la prochaine année bissextile + 2  : ", c.an);
        d.SaisieContenant(" Du Jour : ", c.refusee ? "95" : c.declinaison);
        if (c.refusee) {
            // Beyond the pole: refused with the range, asked again.
            d.MessageContenant("« 95 » est hors des limites").SaisieContenant(" Du Jour : ", c.declinaison);
        }
        d.MessageContenant(" Date double : ");
        const std::vector<PointXY> r = b.Dessiner(3370);
        ASSERT_EQ(r.size(), 4u);
        const auto& j = d.Journal();
        EXPECT_EQ(j[0].titre, "  Ligne de DATE : HEURE UT ");
        EXPECT_EQ(j[0].defaut, " 0 ");
        EXPECT_EQ(j[1].defaut, " 1 ");
        // The month proposed: page 3's, or the instant's (1 when it is 0).
        EXPECT_EQ(j[2].defaut, c.moisPropose.empty() ? " 1" : TexteNombre(LireNombre(c.moisPropose)));
        EXPECT_EQ(j[3].prompt, CrLf + "  Préférer la prochaine année bissextile + 2  :  2026");
        EXPECT_EQ(j[3].defaut, " 2026");
        EXPECT_EQ(j[4].titre, "La position du style sera pour la  déclinaison :  ");
        const double duJour = LireNombre(j[4].defaut);
        // The obliquity and the day's declination, to 6 decimals; the latter proposed.
        EXPECT_EQ(j[4].prompt.rfind(" Eté +/- :", 0), 0u);
        EXPECT_TRUE(Contient(j[4].prompt, "°" + CrLf + " Du Jour : " + j[4].defaut + "°" + CrLf)) << j[4].prompt;
        if (LireNombre(c.an) == 2026) {
            EXPECT_NEAR(LireNombre(j[4].prompt.substr(std::string(" Eté +/- :").size())), 23.4358, 1e-4);
        }
        // The bar: +-Unite / 5 at the date's ordinate, red and width 2 by
        // day; at 0 h UT the writer draws it at night (black, dotted).
        const bool nuit = c.heure.empty() || LireNombre(c.heure) == 0;
        EXPECT_DOUBLE_EQ(r[1].x, 20);
        EXPECT_DOUBLE_EQ(r[3].x, -20);
        EXPECT_EQ(r[1].Pointilles, 5);
        EXPECT_EQ(r[2].Pointilles, nuit ? 2 : 0);
        EXPECT_EQ(r[3].y, r[1].y);
        EXPECT_EQ(r[2].Gras, nuit ? 1 : 2);
        EXPECT_EQ(r[2].Couleur, nuit ? 0 : 12);
        const double de = c.declinaison.empty() ? 0 : (c.refusee ? duJour : LireNombre(c.declinaison));
        const double y = std::isnan(c.yAttendu) ? std::tan(Rad(de)) * std::cos(Rad(48.83)) : c.yAttendu;
        EXPECT_NEAR(r[1].y, 100 * y, 0.02);
        EXPECT_TRUE(Contient(r[1].Commentaire, " Dates de la déclinaison :  "));
        EXPECT_TRUE(SansNaN(b.fichier));
    }
}

// The figure-eight scale: for 3440 nothing is asked; 401 points and the
// first twice at step 0.9, 73 and all blue at step 5. From each point the
// style's shadow at local mean noon (3440) or at the chosen UT hour (3400)
// falls on the noon hour point: checked with the Sun computed here.
TEST(EchellesDates, HuitDuTempsMoyen) {
    {
        Banc b(900, 48.83, 50);
        EXPECT_EQ(b.Dessiner(3440).size(), 1u + 401 + 1);
        EXPECT_TRUE(b.t.dialogues.Journal().empty());
    }
    {
        // An hour so large that adding 1 would leave it unchanged, or no
        // number: refused at the box with the French message naming it, and
        // asked again; what is then typed is drawn.
        for (const std::string tape : {"1e20", "abc", "12.5.3", "20x6", "-", "1e400"}) {
            Banc b(900, 48.83, 50);
            b.t.dialogues.Saisie(" choisir une heure, de 9 à 15 ", tape)
                .MessageContenant("« " + tape + " »")
                .Saisie(" choisir une heure, de 9 à 15 ", "10")
                .Message("10heure UT sera à lire sur le point  horaire 12 H. VR L  ");
            Banc t(900, 48.83, 50);
            t.t.dialogues.Saisie(" choisir une heure, de 9 à 15 ", "10")
                .Message("10heure UT sera à lire sur le point  horaire 12 H. VR L  ");
            EXPECT_EQ(b.Dessiner(3400).size(), 1u + 401 + 1) << tape;
            t.Dessiner(3400);
            EXPECT_TRUE(b.t.dialogues.Epuise()) << tape;
            EXPECT_EQ(b.fichier, t.fichier) << tape;
        }
    }
    struct Cas {
        int indication;
        std::string heure;
    } cas[] = {{3440, ""}, {3400, "10"}, {3400, ""}, {3400, "-40"}, {3400, " 10,0 "}, {3400, "+10"}};
    const double U = 2000, phi = 48.83, Lg = -2.33;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.indication);
        Banc b(900, phi, U);
        b.e.cadran.lignes.Allege = -1;
        if (c.indication == 3400) {
            b.t.dialogues.Saisie(" choisir une heure, de 9 à 15 ", c.heure);
            b.t.dialogues.Message(c.heure + "heure UT sera à lire sur le point  horaire 12 H. VR L  ");
        }
        const std::vector<PointXY> r = b.Dessiner(c.indication);
        ASSERT_EQ(r.size(), 1u + 73 + 1);
        const double midiY = U * std::sin(Rad(phi));
        for (std::size_t k = 0; k < 73; k += 6) {
            const PointXY& p = r[k == 0 ? 1 : k + 2];
            EXPECT_EQ(p.Couleur, 9);
            const double Lv = 5.0 * static_cast<double>(k) - 90;
            const DateSoleil s = SoleilDeLongitude(Lv);
            const double UT = LireNombre(c.heure);
            const double ah = c.indication == 3440 ? -15 * s.Eq : (UT - (Lg / 15 + 12 + s.Eq)) * 15;
            const V3 soleil = Soleil(s.De, ah, phi);
            if (soleil.u <= 0) continue;
            // From the style (p) the shadow runs away from the Sun: the noon
            // point must lie on that ray.
            const double ve = 0 - p.x, vn = midiY - p.y;
            const double n = std::hypot(soleil.e, soleil.n);
            EXPECT_NEAR((ve * -soleil.n + vn * soleil.e) / n, 0, 0.0125) << "Lv " << Lv;
            EXPECT_GT(-(ve * soleil.e + vn * soleil.n), 0);
        }
    }
}
