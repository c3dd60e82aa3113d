// The quarter circles, the shepherd's cylinder and the conical vases drawn
// against an independent 3-D model (dial/geometrie_3d.h): every point that
// their hour lines write is where the instrument puts the Sun the generator
// asked for (the plumb line on the date's circle, the style's shadow on the
// cylinder, the ray from the ball or eyelet on the unrolled cone), within
// the point file's rounding; the days on both sides of the solstices and
// equinoxes and the ends of the lit day are in every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "banc_appels_fami9.h"
#include "core/calendrier.h"
#include "core/nombres.h"
#include "core/soleil.h"
#include "dial/calculs_xy.h"
#include "dial/calculs_xy_familles.h"
#include "dial/geometrie_3d.h"
#include "dial/saisie_parametres.h"
#include "graphics/families/fami9_cas.h"

using namespace banc_fami9;

namespace {

// The bench with the computations of families 2 and 9 watched, the
// contours left out.
struct Banc : BancAppels {
    Banc() {
        EnregistrerRoute(e, Route::Contours, [](Etat&) {});
        Surveiller(2, Calcul_xy_Fami2);
        Surveiller(9, Calcul_xy_Fami9);
    }
    // Type `type` at `phi` as its entry dialogue leaves it (the vase's
    // proposed half-angle, 3 to 88 degrees, the eyelet's 30), the epoch's obliquity
    // computed as the driver does before a run.
    void Preparer(int type, double phi, double unite = 0) {
        if (type == 2100 || type == 2110) {
            Cadran(type, phi, type == 2100 ? 90 * Hemisphere(phi) + 90 : DgVersEquateur(phi), 0);
            e.dimensions.Unite = type == 2100 ? 30 : 40;
            e.dimensions.Va1 = type == 2100 ? std::clamp(90 - std::floor(std::fabs(phi)), 3.0, 88.0) : 30;
        } else {
            Type(type, phi);
        }
        if (unite > 0) e.dimensions.Unite = unite;
        JourJulien(e);
        ObliquitéDeLécliptique(e);
    }
    // The hour lines (3030), the morning's or the afternoon's where asked.
    void HeuresVraies(int type, bool matin) {
        const int r = matin ? Reponse::Oui : Reponse::Non;
        if (type == 1400)
            t.dialogues.Message(QuestionMatinSoir, r)
                .Saisie(" HUIT pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ", "Toutes");
        else if (type != 2100 && type != 2110)
            t.dialogues.Message("", r);
        Dessiner(3030);
        EXPECT_TRUE(t.dialogues.Epuise());
    }
};

double Hauteur(double phi, const Appel& a) { return g3::Deg(std::asin(g3::SoleilHoraire(a.aH, a.De, phi).z)); }

// Where the instrument puts the Sun of a call, in millimetres; nothing where
// it casts no shadow. The plumb line and the cylinder's style are followed
// below the horizon too (the night rule draws that part dotted); a ray from
// the vase's ball or eyelet that does not meet the cone's inner face gives
// nothing.
std::optional<g3::P2> Ombre(int type, double phi, const EtatDimensions& d, double Lv, double De, double aH,
                            bool surLaCouture = false) {
    const g3::V3 s = g3::SoleilHoraire(aH, De, phi);
    const double U = d.Unite;
    switch (type) {
        case 1400:
        case 1410: {
            // The quadrant in the Sun's vertical plane, sighting along the
            // rays; the point is on the plumb line, on the circle of the
            // date: the winter solstice at m, the summer one at c, the days
            // spaced by the Sun's course (1400 runs the whole year outwards,
            // 1410 serves both halves of the year).
            const double c = type == 1400 ? 0.63 : 1, m = type == 1400 ? 0.63 * 0.4 : 1.0 / 3;
            double course = type == 1400 ? g3::CourseDepuisLeSolsticeDHiver(Lv) : g3::ArcDepuisLeSolsticeDHiver(Lv);
            // The whole-year scale closes on the solstice it opens with.
            if (type == 1400 && course < 1e-9 && Lv > 0) course = 360;
            const double r = m + (c - m) * course / 180;
            const g3::P2 f = g3::FilAPlomb(s);
            return g3::P2{r * f.x * U, r * f.y * U};
        }
        case 2050: {
            // A cylinder of radius 1 turned so that its unit style points to
            // the Sun's azimuth; the style's tip casts its shadow on the
            // cylinder (its arc from the style's generatrix, its height).
            // Across the graphisms (Va1 mm) the date: the winter solstice on
            // the left edge, the summer one on the right.
            const g3::V3 pied = g3::Unitaire(g3::V3{s.x, s.y, 0});
            const g3::V3 p = g3::SurLeCylindre(2 * pied, s);
            const double arc = std::atan2(g3::Vect(pied, p).z, g3::Scal(pied, p));
            const double x = (g3::ArcDepuisLeSolsticeDHiver(Lv) - 90) * d.Va1 / 180;
            return g3::P2{x + arc * U, p.z * U};
        }
        case 2100:
        case 2110: {
            // The ball at the centre of the top, or the eyelet on the rim on
            // the equator's side; the unrolled cone keeps the generatrix of
            // the noon shadow, on the pole's side, towards the pole.
            const double pole = phi >= 0 ? 90 : -90;
            const g3::V3 depart = type == 2100 ? g3::V3{0, 0, 0} : g3::V3{0, phi >= 0 ? -1.0 : 1.0, 0};
            const g3::PointDuCone q = g3::SurLeCone(d.Va1, depart, g3::Enu(s));
            if (!q.existe) return std::nullopt;
            g3::P2 p = g3::Deroule(q, d.Va1, pole);
            // A point on the seam (the noon Sun on the pole's side of the
            // zenith) belongs to both edges: the one of the line it continues.
            if (surLaCouture && std::fabs(std::fabs(std::remainder(q.theta - pole, 360)) - 180) < 1e-6) p.x = -p.x;
            return g3::P2{p.x * U, p.y * U};
        }
    }
    return std::nullopt;
}
std::optional<g3::P2> Ombre(int type, double phi, const EtatDimensions& d, const Appel& a, bool surLaCouture = false) {
    return Ombre(type, phi, d, a.Lv, a.De, a.aH, surLaCouture);
}

// The eyelet's search stops within 0.0001 degree of the ray's angle, which
// moves its point by up to 0.003 mm on these vases: allowed on top of the
// file's rounding for type 2110 only.
double Tolerance(int type) { return 0.005 + (type == 2110 ? 0.003 : 0) + 1e-6; }

// On the vases, a drawn segment from the record `depuis` (the call a) to
// the record p (the call c) follows the cone without crossing its seam (the
// generatrix opposite the noon shadow's, at `pole` + 180): c's point is
// a's generatrix turned the short way round to c's, drawn on the sheet from
// a's edge. The fault, or "".
std::string TraverseLaCouture(int type, double phi, const EtatDimensions& d, const PointXY& depuis, const Appel& a,
                              const PointXY& p, const Appel& c) {
    const double pole = phi >= 0 ? 90 : -90;
    const g3::V3 depart = type == 2100 ? g3::V3{0, 0, 0} : g3::V3{0, phi >= 0 ? -1.0 : 1.0, 0};
    const g3::PointDuCone qa = g3::SurLeCone(d.Va1, depart, g3::Enu(g3::SoleilHoraire(a.aH, a.De, phi)));
    const g3::PointDuCone qc = g3::SurLeCone(d.Va1, depart, g3::Enu(g3::SoleilHoraire(c.aH, c.De, phi)));
    const double U = d.Unite, k = std::sin(g3::Rad(d.Va1));
    // The apex is on every generatrix: a segment from it or to it crosses
    // nothing.
    if (!qa.existe || !qc.existe || qa.rho * U <= Tolerance(type) || qc.rho * U <= Tolerance(type)) return {};
    const auto place = [&](double rho, double u) {
        return g3::P2{rho * U * std::cos(g3::Rad(pole + u * k)), rho * U * std::sin(g3::Rad(pole + u * k))};
    };
    const auto proche = [&](const PointXY& r, g3::P2 m) {
        return std::fabs(r.x - m.x) <= Tolerance(type) && std::fabs(r.y - m.y) <= Tolerance(type);
    };
    // a's place from the noon generatrix; on the seam, the edge it is drawn
    // on (either, near the apex where the two are within the rounding).
    const double ua = std::remainder(qa.theta - pole, 360);
    std::vector<double> bords{ua};
    if (std::fabs(ua) > 180 - 1e-6) {
        bords.clear();
        for (double u : {180.0, -180.0})
            if (proche(depuis, place(qa.rho, u))) bords.push_back(u);
    }
    double uc = 0;
    g3::P2 m;
    for (double u : bords) {
        uc = u + std::remainder(qc.theta - qa.theta, 360);
        m = place(qc.rho, uc);
        if (std::fabs(uc) <= 180 + 1e-6 && proche(p, m)) return {};
    }
    char t[240];
    std::snprintf(t, sizeof t, "(%.2f, %.2f) to (%.2f, %.2f) drawn: De %.4f aH %.2f continues at (%.2f, %.2f)%s",
                  depuis.x, depuis.y, p.x, p.y, c.De, c.aH, m.x, m.y,
                  std::fabs(uc) > 180 + 1e-6 ? ", across the seam" : "");
    return t;
}

// A run of 3030 against the model.
Bilan Comparer(Banc& b, int type, double phi, bool matin) {
    Bilan r;
    const EtatDimensions d = b.e.dimensions;
    const double U = d.Unite;
    std::vector<bool> ecrit(b.appels.size(), false);
    std::size_t j = 0;
    char t[240];
    // The last record written and its call, for the segment to the next.
    std::optional<PointXY> dernier;
    const Appel* appelDernier = nullptr;
    for (const PointXY& p : b.Points(3030)) {
        const Appel* trouve = b.Apparier(r, ecrit, j, p, U);
        const bool suivi = dernier && appelDernier && trouve && p.Pointilles != 5;
        if ((type == 2100 || type == 2110) && suivi)
            if (std::string f = TraverseLaCouture(type, phi, d, *dernier, *appelDernier, p, *trouve); !f.empty())
                r.fautes.push_back(f);
        dernier = p;
        appelDernier = trouve;
        if (!trouve) continue;
        const Appel& a = *trouve;
        const std::optional<g3::P2> m = Ombre(type, phi, d, a);
        const double h = Hauteur(phi, a);
        if (!m) {
            std::snprintf(t, sizeof t, "De %.4f aH %.2f Lv %.2f h %.2f: (%.2f, %.2f) written, no shadow", a.De, a.aH,
                          a.Lv, h, p.x, p.y);
            r.fautes.push_back(t);
        } else if (const std::optional<g3::P2> autre = Ombre(type, phi, d, a, true);
                   (std::fabs(p.x - m->x) > Tolerance(type) || std::fabs(p.y - m->y) > Tolerance(type)) &&
                   (std::fabs(p.x - autre->x) > Tolerance(type) || std::fabs(p.y - autre->y) > Tolerance(type))) {
            std::snprintf(t, sizeof t, "De %.4f aH %.2f Lv %.2f h %.2f: (%.2f, %.2f) written, shadow at (%.4f, %.4f)",
                          a.De, a.aH, a.Lv, h, p.x, p.y, m->x, m->y);
            r.fautes.push_back(t);
        }
        if (std::string nuit = NuitMalTracee(p, a, h); !nuit.empty()) r.fautes.push_back(nuit);
    }
    for (std::size_t k = 0; k < b.appels.size(); ++k) {
        const Appel& a = b.appels[k];
        // 1400's hour lines keep the chosen half of the day.
        const bool cote = type != 1400 || (matin ? a.aH <= 0.1 : a.aH >= -0.1);
        // No point is drawn beyond LimitePointXY units (the Sun near the
        // zenith sends the cylinder's shadow far down).
        const std::optional<g3::P2> m = Ombre(type, phi, d, a);
        const bool dessinable = m && std::fabs(m->x) <= LimitePointXY * U && std::fabs(m->y) <= LimitePointXY * U;
        if (!ecrit[k] && cote && Hauteur(phi, a) > 0.02 && dessinable) r.omis.push_back(&a);
    }
    return r;
}

// Points were compared on each side of every date in `autour`, by the
// longitude (family 9, the whole turn of the year) or the declination (the
// vases), and at the ends of the lit day: within 3 degrees above the
// horizon, and for the instruments that draw it, in the night part down to
// 6 degrees below.
void VerifierCouverture(const Bilan& r, double phi, bool parLongitude, const std::vector<double>& autour,
                        bool partieDeNuit, const std::string& cas) {
    for (double x : autour) {
        bool avant = false, apres = false;
        for (const Appel* a : r.ecrits) {
            const double v = std::remainder((parLongitude ? a->Lv : a->De) - x, 360);
            avant = avant || (v < 0 && v > -3);
            apres = apres || (v > 0 && v < 3);
        }
        EXPECT_TRUE(avant && apres) << cas << " around " << x;
    }
    bool aube = false, nuit = false;
    for (const Appel* a : r.ecrits) {
        const double h = Hauteur(phi, *a);
        aube = aube || (h > 0 && h < 3);
        nuit = nuit || (h < 0 && h > -6);
    }
    EXPECT_TRUE(aube) << cas;
    // The lines run over the hours of the longest day: on the equator every
    // day is that long, none of them is night.
    EXPECT_EQ(nuit, partieDeNuit && phi != 0) << cas;
}

const double Latitudes[] = {48.85, -35, 0};

}  // namespace

// The quarter circles 1400 (a year outwards) and 1410 (the year folded) and
// the shepherd's cylinder 2050, at 48.85 N and 35 S, morning and afternoon.
// Their 3030 lines run the longitudes -91 to 91 (1410, 2050: the days before
// the winter solstice are at -91 and -90.1) or -90 to 270 (1400).
TEST(OmbresPortables, QuartsDeCercleEtCylindreDuBerger) {
    for (int type : {1400, 1410, 2050}) {
        for (double phi : Latitudes) {
            for (bool matin : {true, false}) {
                const std::string cas = std::to_string(type) + " Phi " + TexteNombre(phi) + (matin ? " matin" : " soir");
                Banc b;
                b.Preparer(type, phi);
                b.HeuresVraies(type, matin);
                const Bilan r = Comparer(b, type, phi, matin);
                EXPECT_GT(r.ecrits.size(), 1000u) << cas;
                EXPECT_TRUE(r.fautes.empty() && r.omis.empty())
                    << cas << ": " << r.fautes.size() << " off, " << r.omis.size() << " left out" << Liste(r);
                const std::vector<double> dates =
                    type == 1400 ? std::vector<double>{-90, 0, 90, 180} : std::vector<double>{-90, 0, 90};
                VerifierCouverture(r, phi, true, dates, true, cas);
            }
        }
    }
}

// The conical vases 2100 (ball at the centre of the top) and 2110 (eyelet on
// the rim) at 48.85 N, 35 S and on the equator: every point written is the
// unrolled shadow, turned so that the noon generatrix points to the pole,
// never mirrored (a point on the seam is on either edge); every lit point of
// the model is written (the first point of the line after noon, and the
// first noon point where the noon line starts on the seam, included), and
// none below the horizon.
TEST(OmbresPortables, VasesConiques) {
    for (int type : {2100, 2110}) {
        // The ball's vase in the tropics too, where the noon Sun passes near
        // the zenith: the noon line runs through the apex from the noon
        // generatrix to the seam.
        const std::vector<double> latitudes =
            type == 2100 ? std::vector<double>{48.85, -35, 0, -20, 10} : std::vector<double>{48.85, -35, 0};
        for (double phi : latitudes) {
            const std::string cas = std::to_string(type) + " Phi " + TexteNombre(phi);
            Banc b;
            b.Preparer(type, phi);
            b.HeuresVraies(type, true);
            const Bilan r = Comparer(b, type, phi, true);
            // On the equator the eyelet on the rim's south side sees the Sun
            // only while it runs south of the east-west line: half the year.
            EXPECT_GT(r.ecrits.size(), type == 2110 && phi == 0 ? 200u : 500u) << cas;
            EXPECT_TRUE(r.fautes.empty() && r.omis.empty())
                << cas << ": " << r.fautes.size() << " off, " << r.omis.size() << " left out" << Liste(r);
            // Around the summer solstice of the place the Sun is steeper than
            // the wall under the eyelet at every hour: its light leaves the
            // vase through the wall (the model finds no point either), so
            // the eyelet's vase has points around the winter solstice and
            // the equinox only.
            const double hiver = phi >= 0 ? -23.44 : 23.44;
            const std::vector<double> dates = type == 2100 ? std::vector<double>{-23.44, 0, 23.44}
                                              : phi == 0   ? std::vector<double>{hiver}
                                                           : std::vector<double>{hiver, 0};
            VerifierCouverture(r, phi, false, dates, false, cas);
        }
    }
}

// The shadow point itself, for dates written on either side of each solstice
// and equinox and beyond the generators' -90..270 (270.5 is the day after the
// winter solstice, 449 the day before the summer one), at hours that take in
// the ends of the lit day (half a degree of hour angle either side of sunrise
// and sunset) and the night part down to the twilight; but the Sun at the
// zenith (the equator's noon at the equinoxes), where the instrument has no
// vertical plane to be held in.
TEST(OmbresPortables, DatesAutourDesSolsticesEtEquinoxes) {
    const double dates[] = {-271, -91, -90.1, -90, -89, -0.5, 0, 0.5, 89, 90, 91, 179.5, 180, 180.5, 269, 270, 270.5, 271, 449};
    int compares = 0;
    for (int type : {1400, 1410, 2050}) {
        for (double phi : Latitudes) {
            Banc b;
            b.Preparer(type, phi, 100);
            for (double Lv : dates) {
                const double De = g3::Deg(std::asin(std::sin(g3::Rad(23.44)) * std::sin(g3::Rad(Lv))));
                const double lever = g3::Deg(std::acos(-std::tan(g3::Rad(phi)) * std::tan(g3::Rad(De))));
                for (double aH : {-lever - 0.5, -lever + 0.5, -60.0, 0.0, 45.0, lever - 0.5, lever + 0.5}) {
                    if (g3::SoleilHoraire(aH, De, phi).z > 1 - 1e-12) continue;
                    b.e.astre.Lv = Lv;
                    b.e.astre.De = De;
                    b.e.astre.aH = aH;
                    SoleilFaceAuCadran(b.e);
                    const std::optional<g3::P2> m = Ombre(type, phi, b.e.dimensions, Lv, De, aH);
                    ASSERT_TRUE(m);
                    const double U = b.e.dimensions.Unite;
                    EXPECT_NEAR(b.e.point.Xk * U, m->x, 1e-7) << type << " Phi " << phi << " Lv " << Lv << " aH " << aH;
                    EXPECT_NEAR(b.e.point.Yk * U, m->y, 1e-7) << type << " Phi " << phi << " Lv " << Lv << " aH " << aH;
                    ++compares;
                }
            }
        }
    }
    // Two Suns at the zenith of the equator for each type.
    EXPECT_EQ(compares, 3 * 3 * 19 * 7 - 3 * 2);
}

// The other date scales folded at the solstices (the Egyptian rules, the
// flame, the conical shepherd's dial): a day has one place whatever turn its
// longitude is written in, and the days at the same distance on either side
// of a solstice share it.
TEST(OmbresPortables, EchellesDeDatesRepliees) {
    for (int type : {1410, 1440, 1450, 1470, 2050, 2140}) {
        Banc b;
        b.Preparer(type, 48.85, 50);
        b.e.dimensions.Va1 = type == 2140 ? 1.5 : 80;
        const auto point = [&](double Lv) {
            b.e.astre.Lv = Lv;
            b.e.astre.De = 10;
            b.e.astre.aH = -40;
            SoleilFaceAuCadran(b.e);
            return g3::P2{b.e.point.Xk, b.e.point.Yk};
        };
        for (double Lv : {-91.0, -90.1, -89.0, -30.0, 0.5, 89.0, 91.0, 179.5, 269.0, 270.5}) {
            const g3::P2 p = point(Lv);
            for (double autre : {Lv + 360, Lv - 360}) {
                const g3::P2 q = point(autre);
                EXPECT_NEAR(p.x, q.x, 1e-9) << type << " Lv " << Lv << " and " << autre;
                EXPECT_NEAR(p.y, q.y, 1e-9) << type << " Lv " << Lv << " and " << autre;
            }
            for (double solstice : {-90.0, 90.0}) {
                const g3::P2 q = point(2 * solstice - Lv);
                EXPECT_NEAR(p.x, q.x, 1e-9) << type << " Lv " << Lv << " mirrored about " << solstice;
                EXPECT_NEAR(p.y, q.y, 1e-9) << type << " Lv " << Lv << " mirrored about " << solstice;
            }
        }
    }
}

// The worked points of the faults mended: the quarter circle and the
// shepherd's cylinder at Lv -91 (the day before the winter solstice), and
// the first point of the conical vase's line after noon; with the scales
// kept: the quarter circle's points between its inner and outer date
// circles, the cylinder's within its 60-mm template.
TEST(OmbresPortables, PointsDeReference) {
    const auto record = [](Banc& b, const std::string& fin) -> std::optional<PointXY> {
        for (const PointXY& p : b.Points(3030))
            if (p.Commentaire.size() >= fin.size() && p.Commentaire.compare(p.Commentaire.size() - fin.size(), fin.size(), fin) == 0)
                return p;
        return std::nullopt;
    };
    {
        // 48.85 N, 9 h, Lv -91: the Sun 7.31 degrees high, on the circle of
        // L = 1 (radius 0.33704), (4.299, -33.428) for a unit of 100 mm;
        // (4.20, -32.69) before, inside the inner circle.
        Banc b;
        b.Preparer(1410, 48.85, 100);
        b.HeuresVraies(1410, true);
        const std::optional<PointXY> p = record(b, " 9h  0m Lv : -91");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->x, 4.3);
        EXPECT_EQ(p->y, -33.43);
        for (const PointXY& q : b.Points(3030)) {
            const double r = std::hypot(q.x, q.y);
            EXPECT_TRUE(r >= 100.0 / 3 - 0.01 && r <= 100.01) << q.Commentaire;
        }
    }
    {
        // The cylinder's template, 60 mm wide: x = -29.67 at Lv -91 (-30.33
        // before, past the edge).
        Banc b;
        b.Preparer(2050, 48.85);
        b.HeuresVraies(2050, false);
        const std::optional<PointXY> p = record(b, " 12h  0m Lv : -91");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->x, -29.67);
        for (const PointXY& q : b.Points(3030)) EXPECT_LE(std::fabs(q.x), 30) << q.Commentaire;
    }
    {
        // The vase of 42 degrees at 48.85 N, unit 100 mm: at 13 h, De -28, the
        // Sun 11.99 degrees high, the ray meets the cone 125.46 mm from the
        // apex, at (19.71, 123.90); nothing was written before.
        Banc b;
        b.Preparer(2100, 48.85, 100);
        b.HeuresVraies(2100, true);
        const std::optional<PointXY> p = record(b, "De : -28°  0'    aH  :  15°  0' ");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->x, 19.71);
        EXPECT_EQ(p->y, 123.9);
        EXPECT_NEAR(std::hypot(p->x, p->y), 125.46, 0.005);
        // At 35 S (the vase of 55 degrees) the line after noon's is the 12 h
        // line: its first point, the Sun 83 degrees high, 9.665 mm from the
        // apex.
        Banc s;
        s.Preparer(2100, -35, 100);
        s.HeuresVraies(2100, true);
        const std::optional<PointXY> q = record(s, "De : -28°  0'    aH  :  0°  0' ");
        ASSERT_TRUE(q);
        const std::optional<g3::P2> m = Ombre(2100, -35, s.e.dimensions, 0, -28, 0);
        ASSERT_TRUE(m);
        EXPECT_NEAR(q->x, m->x, 0.005);
        EXPECT_NEAR(q->y, m->y, 0.005);
        EXPECT_NEAR(m->y, -9.665, 0.001);
    }
}
