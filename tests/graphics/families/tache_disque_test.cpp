// The spot of a disc or eyelet (graphism 5160) through the driver: the
// sizes of the spot against the shadows of the eyelet cast by the Sun's
// limbs in a 3-D model, the toroid points on their small ellipses, the
// records of each part, the answers of its questions, bad answers, and a
// golden point file.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/dates_solaires.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "dial/calculs_xy.h"
#include "dial/geometrie_3d.h"
#include "graphics/families/tache_disque.h"
#include "graphics/saisie_tapee.h"

using namespace banc_style;
using banc_style::ComparerAuFichierDeReference;

namespace {

constexpr double Unite = 100;
std::string MessageRayon(double mm) {
    return "Rayon du  disque ou de l'oeilleton  " + ArrondiTexte(mm, 8) + "  mm ";
}
const std::string QuestionParties = "  Que voulons-nous  ?  " + CrLf + " OUI  Ocelles et  toroïdes repères, ? " + CrLf +
                                    " NON  Ocelles seules  ? " + CrLf + "Annulé l ;toroïde seule";

void Preparer(Banc& b) {
    b.Cadran(700, 48.83, -28, 60);
    b.e.dimensions.Unite = Unite;
}

// The five questions answered.
// A radius or an hour that is no number is refused, its box asked again and
// cancelled (0).
void Repondre(Banc& b, const std::string& r, int refraction, const std::string& h, int parties) {
    Taper(b.t.dialogues, QuestionRayonTache, r);
    b.t.dialogues.Message(MessageRayon(LireNombreTape(r).value_or(0) * Unite))
        .Message(QuestionRefractionTache, refraction);
    Taper(b.t.dialogues, QuestionHeureToroide, h, NombreAttendu{}, "H. vraie.");
    b.t.dialogues.Message(QuestionParties, parties);
}

// The tab between the parts of a comment, as the file holds it (the point
// writer writes control characters as blanks).
const std::string T = " ";

// The records of the run, opening excluded, grouped by their label.
std::map<std::string, std::vector<PointXY>> ParLibelle(const std::vector<PointXY>& r) {
    std::map<std::string, std::vector<PointXY>> m;
    for (std::size_t i = 1; i < r.size(); ++i)
        for (const char* l : {"Ombre style droit", "  Ellipse  pénombre externe", "  Projection cercle ",
                              "  Ellipse  interne", "  Petites ellipses centrées sur cercle ", "@ Toroïde externe ",
                              "@ @Toroïde interne "})
            if (Commence(r[i].Commentaire, l)) {
                m[l].push_back(r[i]);
                break;
            }
    return m;
}

// The Sun turned by `angle` degrees towards the unit vector `vers` (square to it).
g3::V3 Tourne(g3::V3 s, g3::V3 vers, double angle) {
    return std::cos(g3::Rad(angle)) * s + std::sin(g3::Rad(angle)) * vers;
}

}  // namespace

// The spot against the model: for each date lit at 9 h, the outer penumbra
// ellipse of a disc of radius 0 reaches the shadows of S cast by the Sun's
// lower limb (a1) and upper limb (a2), and its width is that of the side
// limb's shadow (Tp/2 each side). Every toroid point lies on the small
// ellipse centred on its rim point, its normal along the rim direction.
TEST(TacheDisque, GeometrieDesLimbes) {
    for (const char* rayon : {"0", "0.05"}) {
        Banc b;
        Preparer(b);
        Repondre(b, rayon, Reponse::Non, "9", Reponse::Oui);
        b.Dessiner(3090);
        const double r = LireNombre(rayon);
        const std::vector<PointXY> recs = b.RecordsDe(3090);
        const g3::Plan plan = g3::PlanDuCadran(-28, 60);
        int dates = 0;
        for (double Lv = -90; Lv <= 90; Lv += 30) {
            DatLV(b.e, Lv);
            const double De = b.e.astre.De, sd = b.e.astre.SemidiametersD;
            const g3::V3 s = g3::SoleilHoraire(-45, De, 48.83);
            const double sinGKS = g3::Scal(s, plan.n);
            if (s.z < 0 || sinGKS < std::sin(g3::Rad(1)) || sinGKS > std::sin(g3::Rad(88))) continue;
            ++dates;
            // The limbs: towards the normal (upper), away (lower), sideways.
            const g3::V3 haut = g3::Unitaire(plan.n - sinGKS * s), cote = g3::Unitaire(g3::Vect(plan.n, s));
            const g3::P2 o = g3::OmbreDuStyle(plan, s);
            const double L = g3::Norme2(o);
            const g3::P2 dir{o.x / L, o.y / L};
            const double a1 = g3::Norme2(g3::OmbreDuStyle(plan, Tourne(s, haut, -sd)));
            const double a2 = g3::Norme2(g3::OmbreDuStyle(plan, Tourne(s, haut, sd)));
            const g3::P2 lat = g3::OmbreDuStyle(plan, Tourne(s, cote, sd));
            const double demiTp = g3::DistanceALaDroite(lat, {0, 0}, dir);
            const std::string fin = T + SexaHm(9.0) + T + SexaDm(De) + T + " Angle : ";
            std::map<std::string, g3::P2> pts;
            for (const PointXY& p : recs)
                for (const char* a : {" 0", " 90", " 270"})
                    if (p.Commentaire == "  Ellipse  pénombre externe" + fin + ArrondiTexteFichierXY(LireNombre(a), 0))
                        pts[a] = {p.x, p.y};
            ASSERT_EQ(pts.size(), 3u) << Lv;
            const double d = (a1 + a2) / 2 * Unite;
            // Along the shadow, from the foot.
            EXPECT_NEAR(pts[" 90"].x * dir.x + pts[" 90"].y * dir.y, a1 * Unite + r * Unite, 0.01) << Lv;
            EXPECT_NEAR(pts[" 270"].x * dir.x + pts[" 270"].y * dir.y, a2 * Unite - r * Unite, 0.01) << Lv;
            EXPECT_NEAR(g3::DistanceALaDroite(pts[" 90"], {0, 0}, dir), 0, 0.01) << Lv;
            // Across, at the centre of the spot.
            EXPECT_NEAR(g3::DistanceALaDroite(pts[" 0"], {0, 0}, dir), demiTp * Unite + r * Unite, 0.01) << Lv;
            EXPECT_NEAR(pts[" 0"].x * dir.x + pts[" 0"].y * dir.y, d, 0.01) << Lv;

            // The toroids in the spot's local frame (u across, v along).
            const double au = demiTp * Unite, av = (a1 - a2) / 2 * Unite;
            const g3::P2 c{d * dir.x, d * dir.y};
            const g3::P2 across{-dir.y, dir.x};  // u: the along axis turned a quarter counter-clockwise
            int toroides = 0;
            const std::string cle = T + SexaHm(9.0) + T;
            for (const PointXY& p : recs) {
                const bool externe = Commence(p.Commentaire, "@ Toroïde externe " + cle);
                const bool interne = Commence(p.Commentaire, "@ @Toroïde interne " + cle);
                if (!externe && !interne) continue;
                if (p.Commentaire.find(T + ArrondiTexteFichierXY(De, 3) + T) == std::string::npos) continue;
                const std::size_t i = p.Commentaire.find(" i_cercle ");
                const double t = LireNombre(p.Commentaire.substr(i + 10));
                const g3::P2 rel{p.x - c.x, p.y - c.y};
                const double u = rel.x * across.x + rel.y * across.y, v = rel.x * dir.x + rel.y * dir.y;
                const double bord = externe ? t : t + 180;
                const double pu = u - r * Unite * std::cos(g3::Rad(bord)), pv = v - r * Unite * std::sin(g3::Rad(bord));
                ASSERT_NEAR(pu * pu / (au * au) + pv * pv / (av * av), 1, 0.01) << Lv << " " << t;
                // The outward normal of the small ellipse there points along t.
                const double nu = pu / (au * au), nv = pv / (av * av);
                const double ecart = std::fabs(std::remainder(g3::Deg(std::atan2(nv, nu)) - t, 360));
                ASSERT_LT(ecart, 0.5) << Lv << " " << t;
                ++toroides;
            }
            EXPECT_EQ(toroides, 2 * 122) << Lv;
        }
        EXPECT_GE(dates, 3);
    }
}

// The records of one date and hour, the parts chosen, the hours, r = 0, the
// refraction put back.
TEST(TacheDisque, PartiesHeuresEtReponses) {
    struct Cas {
        const char* nom;
        const char* rayon;
        int refraction;
        const char* heure;
        int parties;
        std::size_t parBloc;  // records per date and hour
    };
    const Cas cas[] = {
        {"tout", "0.05", Reponse::Non, "9", Reponse::Oui, 3 + 3 * 74 + 13 * 74 + 2 * 122},
        {"ellipses seules", "0.05", Reponse::Non, "9", Reponse::Non, 3 + 3 * 74},
        {"toroïdes seuls", "0.05", Reponse::Oui, "9", Reponse::Annuler, 3 + 13 * 74 + 2 * 122},
        {"toutes les heures", "0.05", Reponse::Non, "0", Reponse::Non, 3 + 3 * 74},
        {"heure vide", "0.05", Reponse::Non, "", Reponse::Non, 3 + 3 * 74},
        {"rayon nul", "0", Reponse::Non, "10", Reponse::Oui, 3 + 3 * 74 + 13 * 74 + 2 * 122},
    };
    for (const Cas& c : cas) {
        Banc b;
        Preparer(b);
        b.e.noyau.AvecRefraction = 0;
        b.e.graphismes.HeureToroide.Oublier();
        Repondre(b, c.rayon, c.refraction, c.heure, c.parties);
        b.Dessiner(3090);
        EXPECT_EQ(b.e.noyau.AvecRefraction, 0) << c.nom;
        EXPECT_EQ(b.t.dialogues.Journal()[3].defaut, " 9 H. vraie.") << c.nom;
        EXPECT_EQ(b.e.graphismes.HeureToroide.Pour(CadranEnVigueur(b.e)),
                  TexteNombre(LireNombre(c.heure)) + "  H. vraie.")
            << c.nom;
        const std::vector<PointXY> r = b.RecordsDe(3090);
        const auto m = ParLibelle(r);
        const std::size_t blocs = m.at("Ombre style droit").size() / 3;
        ASSERT_GT(blocs, 0u) << c.nom;
        EXPECT_EQ(r.size() - 1, blocs * c.parBloc) << c.nom;
        if (LireNombre(c.heure) == 0) {
            // Hours 3 h to 21 h: more than one hour a date.
            EXPECT_GT(blocs, 7u) << c.nom;
            EXPECT_LE(blocs, 7u * 19) << c.nom;
        } else {
            EXPECT_LE(blocs, 7u) << c.nom;
        }
        if (std::string(c.rayon) == "0" && c.parties == Reponse::Oui) {
            // The inner ellipse of 0.1 by 0.1 mm about the centre, the projection a point.
            const auto& proj = m.at("  Projection cercle ");
            EXPECT_EQ(proj.front().x, proj[40].x);
            const auto& in = m.at("  Ellipse  interne");
            double maxi = 0;
            for (std::size_t i = 0; i < 74; ++i) maxi = std::max(maxi, std::hypot(in[i].x - proj[0].x, in[i].y - proj[0].y));
            EXPECT_NEAR(maxi, 0.05, 0.002);
            // Directions 0, 90, 180, 270 and 360 take m = t (360 as 0).
            for (const PointXY& p : m.at("@ Toroïde externe ")) {
                for (const char* t : {" 90", " 180", " 270"})
                    if (p.Commentaire.find(" i_cercle " + std::string(t) + ".00 ") != std::string::npos) {
                        EXPECT_NE(p.Commentaire.find(" tB " + std::string(t) + ".00"), std::string::npos) << p.Commentaire;
                    }
                if (p.Commentaire.find(" i_cercle  360.00 ") != std::string::npos) {
                    EXPECT_NE(p.Commentaire.find(" tB  0.00"), std::string::npos) << p.Commentaire;
                }
            }
        }
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << c.nom;
    }
    // The next default is the last hour answered.
    Banc b;
    Preparer(b);
    Repondre(b, "0.05", Reponse::Non, "", Reponse::Non);
    b.Dessiner(3090);
    Repondre(b, "0.05", Reponse::Non, "10", Reponse::Non);
    b.Dessiner(3090);
    EXPECT_EQ(b.t.dialogues.Journal()[8].defaut, " 0  H. vraie.");
}

// The bisection against the closed form, as a table of directions and
// shapes: m found where the normal points in direction t, no divergence.
TEST(TacheDisque, ParametreDeLaNormale) {
    for (double q : {0.2, 0.5, 0.9, 3.0}) {
        for (double t = 0; t <= 360; t += 3) {
            const NormaleToroide n = NormaleDePetiteEllipse(t, q);
            EXPECT_FALSE(n.erreur) << q << " " << t;
            EXPECT_FALSE(n.divergence) << q << " " << t << " " << n.m << " " << n.mFormule;
            // The normal of (q cos m, sin m) is (cos m, q sin m).
            const double dir = g3::Deg(std::atan2(q * std::sin(g3::Rad(n.m)), std::cos(g3::Rad(n.m))));
            EXPECT_LT(std::fabs(std::remainder(dir - t, 360)), 0.05) << q << " " << t;
            EXPECT_GE(n.m, 0);
            EXPECT_LT(n.m, 360);
        }
    }
}

// On a round small ellipse (q = 1) the bisection meets the direction 45
// exactly on its third pass and keeps the next midpoint: the closed form
// flags that point as a divergence.
TEST(TacheDisque, DivergenceSignalee) {
    const NormaleToroide n = NormaleDePetiteEllipse(45, 1);
    EXPECT_TRUE(n.divergence);
    EXPECT_NEAR(n.mFormule, 45, 1e-3);
    EXPECT_EQ(n.m, 67.5);
    EXPECT_FALSE(NormaleDePetiteEllipse(44, 1).divergence);
}

// Bad answers: radii and hours. No crash, no NaN, the refraction put back.
TEST(TacheDisque, MauvaisesReponses) {
    struct Cas {
        const char* rayon;
        const char* heure;
    };
    const Cas cas[] = {{"", "9"},       {"abc", "9"},    {"0", "9"},        {"-0.05", "9"},    {"1e9", "9"},
                       {"0.05", "abc"}, {"0.05", "-1"},  {"0.05", "24.5"},  {"0.05", "26"},   {"0.05", "1e9"},
                       {"20x6", "9"},   {" 0,05 ", "9"}, {"0.05", "9 H. vraie."}, {"0.05", "12.5.3"}};
    for (const Cas& c : cas) {
        Banc b;
        Preparer(b);
        b.e.noyau.AvecRefraction = -1;
        Repondre(b, c.rayon, Reponse::Oui, c.heure, Reponse::Oui);
        b.Dessiner(3090);
        EXPECT_EQ(b.e.noyau.AvecRefraction, -1) << c.rayon << " " << c.heure;
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << c.rayon << " " << c.heure;
    }
}

// A radius that overflows ("1e400", "-1e400") is refused at its box, asked
// again; the radius then typed, 0.01 of the unit, shows 1 mm and the file
// only numbers.
TEST(TacheDisque, RayonDebordant) {
    for (const char* r : {"1e400", "-1e400"}) {
        Banc b;
        Preparer(b);
        b.t.dialogues.Saisie(QuestionRayonTache, r)
            .MessageContenant(std::string("« ") + r + " » est ")
            .Saisie(QuestionRayonTache, "0.01")
            .Message(MessageRayon(1))
            .Message(QuestionRefractionTache, Reponse::Non)
            .Saisie(QuestionHeureToroide, "9")
            .Message(QuestionParties, Reponse::Oui);
        b.Dessiner(3090);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << r;
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << r;
    }
}

// The golden point file of 5160 at 9 h with every part (Paris, Dg -28, Z 60,
// unit 100 mm).
TEST(TacheDisque, FichierDeReference) {
    Banc b;
    Preparer(b);
    Repondre(b, "0.05", Reponse::Non, "9", Reponse::Oui);
    b.Dessiner(3090);
    ComparerAuFichierDeReference(b.Contenu(), "tache_disque_5160_9h.txt");
}

// The bisection's error and the divergence are shown once per run of
// points, however many directions meet them; a bisection that can no longer
// shrink its interval stops at once, flagged.
TEST(TacheDisque, MessagesUneFoisEtBissectionBornee) {
    Banc b;
    CommencerPassage(b.e);
    NormaleToroide n;
    n.erreur = n.divergence = true;
    n.passes = 10001;
    n.m = 12.34;
    n.mFormule = 56.78;
    b.t.dialogues.Message(" Erreur  10001").Message(" I_moyen =  12.3" + Tab + " tB=  56.8");
    for (int i = 0; i < 5; ++i) MessagesToroide(b.e, n);
    EXPECT_EQ(b.t.dialogues.Journal().size(), 2u);
    EXPECT_EQ(b.t.dialogues.Journal()[1].titre, "Divergences");
    for (double q : {0.0, std::nan(""), 1e300}) {
        const NormaleToroide s = NormaleDePetiteEllipse(37, q);
        EXPECT_TRUE(s.erreur) << q;
        EXPECT_LE(s.passes, 10001) << q;
        EXPECT_TRUE(s.m >= 0 && s.m < 360) << q << " " << s.m;
    }
}
