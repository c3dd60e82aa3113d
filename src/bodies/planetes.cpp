/*
 * Loads a planet's mean-element polynomials from a fixed table, then turns them into a position.
 * The steps are: elements at T; Kepler's equation for the eccentric anomaly; true anomaly and
 * radius vector; heliocentric ecliptic coordinates; a shift to the Earth using the Sun's longitude
 * and distance; equatorial coordinates; and a magnitude from the distances and the phase angle. A
 * setter must run before Planete_Calcul, which reads only e.astres.planete. PourChaquePlanete runs
 * the seven setters in turn and shares one warning flag among them.
 */
#include "bodies/planetes.h"

#include <cmath>

#include "bodies/lune_arguments.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/trigo.h"

namespace {

// One column of the table of mean elements: name, number, then L, a, e, i,
// node and perihelion as polynomials in T.
struct Colonne {
    const char* nom;
    // Selects the magnitude formula in Planete_Calcul.
    std::int16_t num;
    // a has a constant and a T term only; every other element is a cubic in T.
    double L0, L1, L2, L3, a0, a1, e0, e1, e2, e3, i0, i1, i2, i3, N0, N1, N2, N3, P0, P1, P2, P3;
};

// Rows are in the order of ElementsDesPlanetes. The numbers run 1, 2 and 4 to 8, so no row carries
// 3.
const Colonne Elements_Planetes[7] = {
    {"Mercure", 1, 252.250906, 149474.0722491, 0.00030397, 0.000000018, 0.38709831, 0, 0.20563175,
     0.000020406, -0.0000000184, -0.00000000017, 7.004986, 0.0018215, -0.00001809, 0.000000053,
     48.330893, 1.186189, 0.00017587, 0.000000211, 77.456119, 1.5564775, 0.00029589, 0.000000056},
    {"Vénus", 2, 181.979801, 58519.2130302, 0.0003106, 0.000000015, 0.72332982, 0, 0.00677188,
     -0.000047766, 0.0000000975, 0.00000000044, 3.394662, 0.0010037, -0.00000088, -0.000000007,
     76.67992, 0.901119, -0.00040665, -0.00000008, 131.563707, 1.4022188, -0.00107337, -0.000005315},
    {"Mars", 4, 355.433275, 19141.6964746, 0.000310097, 0.000000015, 1.523679342, 0, 0.09340062,
     0.000090483, -0.0000000806, -0.00000000035, 1.849726, -0.000601, 0.00001276, -0.000000006,
     49.558093, 0.7720923, 0.00001605, 0.000002325, 336.060234, 1.8410331, 0.00013515, -0.000000318},
    {"Jupiter", 5, 34.351484, 3036.3027889, 0.00022374, 0.000000025, 5.202603191, 0.0000001913,
     0.04849485, 0.000163244, -0.0000004719, -0.00000000197, 1.30327, -0.0054966, 0.00000465,
     -0.0000000004, 100.464441, 1.020955, 0.00040117, 0.000000569, 14.331309, 1.6126668, 0.00103127,
     -0.000004569},
    {"Saturne", 6, 50.077471, 1223.5110141, 0.00051952, -0.000000003, 9.554909596, 0.0000021389,
     0.05550862, -0.000346818, -0.0000006456, 0.00000000338, 2.488878, -0.0037363, -0.00001516,
     0.000000089, 113.665524, 0.8770979, -0.00012067, 0.00000238, 93.056787, 1.9637694, 0.00083757,
     0.000004899},
    {"Uranus", 7, 314.055005, 429.8640561, 0.00030434, 0.000000026, 19.218446062, -0.0000000372,
     0.0462959, -0.000027337, 0.000000079, 0.00000000025, 0.773196, 0.0007744, 0.00003749,
     -0.000000092, 74.005947, 0.5211258, 0.00133982, 0.000018516, 173.005159, 1.4863784, 0.0002145,
     0.000000433},
    {"Neptune", 8, 304.348665, 219.8833092, 0.00030926, 0.000000018, 30.110386869, -0.0000001663,
     0.00898809, 0.000006408, -0.0000000008, -0.00000000005, 1.769952, -0.0093082, -0.00000708,
     0.000000028, 131.784057, 1.1022057, 0.00026006, -0.000000636, 48.123691, 1.4262677, 0.00037918,
     -0.000000003},
};

// Copies every field, so nothing of the previously loaded planet remains in e.astres.planete.
void Charger(Etat& e, const Colonne& c) {
    ElementsPlanete& p = e.astres.planete;
    p.Planete_Nom = c.nom;
    p.Planete_Num = c.num;
    p.Pl_L0 = c.L0; p.Pl_L1 = c.L1; p.Pl_L2 = c.L2; p.Pl_L3 = c.L3;
    p.Pl_a0 = c.a0; p.Pl_a1 = c.a1;
    p.Pl_e0 = c.e0; p.Pl_e1 = c.e1; p.Pl_e2 = c.e2; p.Pl_e3 = c.e3;
    p.Pl_i0 = c.i0; p.Pl_i1 = c.i1; p.Pl_i2 = c.i2; p.Pl_i3 = c.i3;
    p.Pl_N0 = c.N0; p.Pl_N1 = c.N1; p.Pl_N2 = c.N2; p.Pl_N3 = c.N3;
    p.Pl_P0 = c.P0; p.Pl_P1 = c.P1; p.Pl_P2 = c.P2; p.Pl_P3 = c.P3;
}

}  // namespace

void Elements_Mercure(Etat& e) { Charger(e, Elements_Planetes[0]); }
void Elements_Venus(Etat& e) { Charger(e, Elements_Planetes[1]); }
void Elements_Mars(Etat& e) { Charger(e, Elements_Planetes[2]); }
void Elements_Jupiter(Etat& e) { Charger(e, Elements_Planetes[3]); }
void Elements_Saturne(Etat& e) { Charger(e, Elements_Planetes[4]); }
void Elements_Uranus(Etat& e) { Charger(e, Elements_Planetes[5]); }
void Elements_Neptune(Etat& e) { Charger(e, Elements_Planetes[6]); }

double Kepler(double M, double e, int& pas, bool& converge) {
    // e converted to degrees, so e·sin E can be added to angles in degrees.
    const double k = e * (180 / Pi);
    double E = M;
    pas = 0;
    converge = false;
    while (pas < KeplerPasMax) {
        // Newton step on f(E) = E - e sin E - M. With e = 0, the first step gives E2 = M, |E - E2|
        // = 0, and it stops after 1 step.
        const double E2 = E + (M + k * sinD(E) - E) / (1 - e * cosD(E));
        ++pas;
        // Tested before E takes the new value, so the returned E is the last step's result.
        const bool fini = std::fabs(E - E2) <= 0.000000001;
        E = E2;
        if (fini) {
            converge = true;
            break;
        }
    }
    return E;
}

PositionPlanete Planete_Calcul(Etat& e, const std::function<void()>& dateTropEloignee) {
    EtatInstant& t = e.instant;
    // Same truncation as the lunar series: the higher powers are dropped for dates beyond 17
    // centuries.
    if (std::fabs(t.T1) > 17) {
        t.T2 = 0;
        t.T3 = 0;
        t.T4 = 0;
    }
    const ElementsPlanete& p = e.astres.planete;
    const double T = t.T1, T2 = t.T2, T3 = t.T3;
    PositionPlanete q;
    // T2 and T3 are used as held, including after the zeroing above.
    q.L = p.Pl_L0 + p.Pl_L1 * T + p.Pl_L2 * T2 + p.Pl_L3 * T3;
    q.a = p.Pl_a0 + p.Pl_a1 * T;
    q.ex = p.Pl_e0 + p.Pl_e1 * T + p.Pl_e2 * T2 + p.Pl_e3 * T3;
    q.i = p.Pl_i0 + p.Pl_i1 * T + p.Pl_i2 * T2 + p.Pl_i3 * T3;
    q.Om = p.Pl_N0 + p.Pl_N1 * T + p.Pl_N2 * T2 + p.Pl_N3 * T3;
    q.Pe = p.Pl_P0 + p.Pl_P1 * T + p.Pl_P2 * T2 + p.Pl_P3 * T3;

    // M is taken from the unreduced L and Pe before either is reduced.
    q.M = q.L - q.Pe;
    q.L = Reduire360(q.L);
    q.M = Reduire360(q.M);

    int pas = 0;
    bool converge = false;
    q.E = Kepler(q.M, q.ex, pas, converge);
    // Elements that no longer describe an ellipse (a date too far from 2000)
    // give no true anomaly: the bounded iteration that did not converge is
    // taken as such a case too, so that nothing hangs.
    q.horsEllipse = !converge || (1 + q.ex) / (1 - q.ex) < 0;
    if (q.horsEllipse) {
        if (dateTropEloignee) dateTropEloignee();
        q.v = 0;
    } else {
        // tan(v/2) = sqrt((1+e)/(1-e))·tan(E/2); the halved angle is doubled back and then reduced
        // to [0, 360).
        q.v = Reduire360(2 * atnD(std::sqrt((1 + q.ex) / (1 - q.ex)) * tanD(q.E / 2)));
    }
    // Computed even when v was set to 0.
    q.r = q.a * (1 - q.ex * cosD(q.E));
    // L - M equals the perihelion modulo 360, so u = perihelion + v - node, the argument of
    // latitude.
    const double u = Reduire360(q.L + q.v - q.M - q.Om);

    q.l = Reduire360(Atan2D(cosD(q.i) * sinD(u), cosD(u)) + q.Om);
    q.b = AsinD(sinD(u) * sinD(q.i));

    // Lvs and RST come from the solar ephemeris of the same instant.
    const double soleil = e.astre.Lvs, R = e.astre.RST;
    const double r = q.r, l = q.l, b = q.b;
    // Rectangular ecliptic coordinates with x along longitude Lvs and R added to x. lambda is
    // their angle plus Lvs.
    const double x = r * cosD(b) * cosD(l - soleil) + R;
    const double y = r * cosD(b) * sinD(l - soleil);
    q.lambda = Reduire360(Atan2D(y, x) + soleil);
    // The same distance by the law of cosines, with r·cos b as the planet's distance in the
    // ecliptic plane.
    q.Delta = std::sqrt(R * R + r * r + 2 * r * R * cosD(b) * cosD(l - soleil));
    q.beta = AsinD(r * sinD(b) / q.Delta);

    const double eps = e.astre.Epsi;
    q.alpha = Reduire360(Atan2D(sinD(q.lambda) * cosD(eps) - tanD(q.beta) * sinD(eps), cosD(q.lambda)));
    q.delta = AsinD(sinD(q.beta) * cosD(eps) + cosD(q.beta) * sinD(eps) * sinD(q.lambda));

    // Phase angle by the law of cosines in the triangle of sides r, Delta and R.
    q.phi = AcosD((r * r + q.Delta * q.Delta - R * R) / (2 * r * q.Delta));
    const double phi = q.phi;
    // Distance term of the magnitude. For r = 1.5 and Delta = 1 it is 5·log10(1.5) ≈ 0.88.
    const double lg = 5 * std::log10(r * q.Delta);
    q.aMagnitude = true;
    // Planets 1, 2 and 4 also depend on the phase angle; 5 to 8 use a constant plus the distance
    // term. Any other number sets no magnitude.
    switch (p.Planete_Num) {
        case 1: q.m = 1.16 + lg + 0.02838 * (phi - 50) + 0.0001023 * (phi - 50) * (phi - 50); break;
        case 2: q.m = -4 + lg + 0.01322 * phi + 0.0000004247 * phi * phi * phi; break;
        case 4: q.m = -1.3 + lg + 0.01486 * phi; break;
        case 5: q.m = -8.93 + lg; break;
        case 6: q.m = -8.68 + lg; break;
        case 7: q.m = -6.85 + lg; break;
        case 8: q.m = -7.05 + lg; break;
        default: q.aMagnitude = false; break;
    }
    return q;
}

void Planete_Position(Etat& e) {
    const PositionPlanete q =
        Planete_Calcul(e, [&e] { e.ui->MsgBox(MessageDateEloignee, Boutons::OK, ""); });
    e.astres.Ad_Astre = q.alpha;
    e.astres.De_Astre = q.delta;
    // Astre_Mag keeps its previous value when there is no formula.
    if (!q.aMagnitude) return;
    // A magnitude that is not a number (elements past all meaning) keeps the
    // previous whole value rather than going through the integer conversion.
    if (const auto m = VersEntier16(ArrondiPair(q.m))) e.astres.Astre_Mag = *m;
}

// `signale` is captured by reference, so the message shows at most once across all seven planets.
// Ad_Astre and De_Astre end with Neptune's values.
void PourChaquePlanete(Etat& e, const std::function<void(const PositionPlanete&)>& f) {
    bool signale = false;
    const auto dateTropEloignee = [&] {
        if (signale) return;
        signale = true;
        e.ui->MsgBox(MessageDateEloignee, Boutons::OK, "");
    };
    for (auto elements : ElementsDesPlanetes) {
        // Loads this planet's elements before Planete_Calcul reads them.
        elements(e);
        const PositionPlanete q = Planete_Calcul(e, dateTropEloignee);
        e.astres.Ad_Astre = q.alpha;
        e.astres.De_Astre = q.delta;
        f(q);
    }
}
