#include "tools/point_deux_astres.h"

#include <cmath>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"

namespace {

// An hour angle brought into [0, 360) exactly, so that a huge typed value
// still gives a longitude within (-180, 180].
double Tour(double G) {
    G = std::fmod(G, 360);
    return G < 0 ? G + 360 : G;
}

// Sine of the arc between the two bodies, from the cross product of their
// unit vectors: exact near 0 and 180 degrees, where the arccosine of the
// arc's cosine is not.
double SinusArc(double d1, double G1, double d2, double G2) {
    const double x1 = cosD(d1) * cosD(G1), y1 = cosD(d1) * sinD(G1), z1 = sinD(d1);
    const double x2 = cosD(d2) * cosD(G2), y2 = cosD(d2) * sinD(G2), z2 = sinD(d2);
    return std::hypot(y1 * z2 - z1 * y2, z1 * x2 - x1 * z2, x1 * y2 - y1 * x2);
}

// Below this the two bodies are one point or two opposite points (an arc of
// about 0.0002 arc second): their altitude circles are the same circle or
// parallel ones, and give no point.
constexpr double SinusArcNul = 1e-9;

}  // namespace

ResultatPoint Point_Deux_Astres(Etat& e) {
    EtatOutils& o = e.outils;
    const double h1 = o.HauteurAstre1, d1 = o.DeAstre1, h2 = o.HauteurAstre2, d2 = o.DeAstre2;
    for (double v : {h1, d1, h2, d2}) {
        if (!(std::fabs(v) <= 90)) {
            e.ui->MsgBox(MessageHorsDomaine, Boutons::OK | Boutons::Exclamation, TitrePoint);
            return ResultatPoint::HorsDomaine;
        }
    }
    const double G1 = Tour(o.AhAstre1), G2 = Tour(o.AhAstre2);
    const double s = o.CoteAstre2;

    const double dG = G1 - G2;
    // Bearing of body 2 seen from body 1, from the north through the east.
    const double Z12 = Atan2D(sinD(dG) * cosD(d2), sinD(d2) * cosD(d1) - sinD(d1) * cosD(d2) * cosD(dG));
    double c = sinD(d1) * sinD(d2) + cosD(d1) * cosD(d2) * cosD(dG);
    if (SinusArc(d1, G1, d2, G2) < SinusArcNul) {
        e.ui->MsgBox(MessageAstresConfondus, Boutons::OK | Boutons::Exclamation, TitrePoint);
        return ResultatPoint::SansPoint;
    }
    if (std::fabs(c) > 1) {
        e.ui->MsgBox(MessageCosinusArc, Boutons::OK | Boutons::Critique, "ZidIrAdad");
        c = Sgn(c);
    }
    if (c == 0) {
        e.ui->MsgBox(MessageArcDroit, Boutons::OK | Boutons::Exclamation, TitrePoint);
        return ResultatPoint::SansPoint;
    }
    const double d = AcosD(c);
    // A cosine pushed to 1 by rounding: the arc is too small to tell the
    // bodies apart.
    if (sinD(d) < SinusArcNul) {
        e.ui->MsgBox(MessageAstresConfondus, Boutons::OK | Boutons::Exclamation, TitrePoint);
        return ResultatPoint::SansPoint;
    }

    // Cosine of the angle at body 1 between body 2 and the zenith; beyond 1
    // the circles do not meet and the nearest point lies on the great circle
    // through the two bodies.
    double k = (sinD(h2) - sinD(h1) * cosD(d)) / (cosD(h1) * sinD(d));
    bool approche = false;
    if (std::fabs(k) > 1) {
        approche = std::fabs(k) > 1 + 1e-9;
        k = Sgn(k);
    }
    const double A = std::fabs(AcosD(k)) * s;
    // Angle at body 1 from the direction of the pole to the zenith.
    const double P = Z12 + A;
    o.PhiTrouve = AsinD(sinD(d1) * sinD(h1) + cosD(d1) * cosD(h1) * cosD(P));
    // Local hour angle of body 1 at the place found.
    const double t = Atan2D(sinD(P) * cosD(h1), sinD(h1) * cosD(d1) - sinD(d1) * cosD(P) * cosD(h1));
    double L = G1 - t;
    L -= 360 * std::floor(L / 360);
    if (L > 180) L -= 360;
    o.LgTrouve = L;
    // Body 1 at the zenith: its circle is its sub-point, k is 0 / 0 and says
    // nothing; the point is approximate only when it misses body 2's altitude.
    if (approche && std::fabs(h1) == 90) {
        const double sinH2 = sinD(o.PhiTrouve) * sinD(d2) + cosD(o.PhiTrouve) * cosD(d2) * cosD(G2 - L);
        approche = std::fabs(sinH2 - sinD(h2)) > 1e-9;
    }
    if (approche) {
        e.ui->MsgBox(MessageCerclesDisjoints, Boutons::OK | Boutons::Exclamation, TitrePoint);
        return ResultatPoint::Approche;
    }
    return ResultatPoint::Trouve;
}

TextesPoint TextesDuPoint(Etat& e) {
    EtatOutils& o = e.outils;
    TextesPoint t;
    t.Latitude = SexaDm(e, o.PhiTrouve) + (Hemisphere(o.PhiTrouve) > 0 ? "  N" : "  S");
    t.Longitude = SexaDm(e, o.LgTrouve) + (o.LgTrouve >= 0 ? "  W" : "  E");
    double phi1 = e.lieu.Phi, lg1 = e.lieu.Lg, phi2 = o.PhiTrouve, lg2 = o.LgTrouve;
    Azimut_Orthodromique(e, phi1, lg1, phi2, lg2, o.AzOrtho, o.ArcKm);
    t.Azimut = SexaDm(e, o.AzOrtho);
    t.Distance = ArrondiTexte(o.ArcKm, 3) + "Km";
    return t;
}

std::string QuestionRefractionAstre(int astre, double r) {
    return " Astre " + TexteNombreSansBlanc(astre) + " : Voulons nous adopter la valeur" + SexaDms(r) +
           " ci-dessous ? " + CrLf + " Soleil et Lune 0.266° en plus";
}

namespace {

struct ExemplePoint {
    const char* source;
    const char* titre;
    double a, b, c, d;
    const char* lettresAB;  // after b
    const char* lettresC;   // after c
    const char* lettresD;   // after d
};

// The three worked examples: the source, the answers a, b (option 1) and c, d
// (option 2) as the message gives them.
const ExemplePoint Exemples[3] = {
    {" Exemple 1 : exemple publié dans un magazine en mai 2002, page 214.", "éponses correctes :", 45.87, 3.96, 39.95,
     30.58, "(W) ", " (N) et  Lg =", "(W)."},
    {" Exemple 2 : exemple publié dans un magazine en mai 2002, page 214.", " Réponses correctes :", 19.99, -34.28,
     -17.24, 65, "(E) ", " (S) et  Lg =", "(E)."},
    {" Exemple 3 : valeurs calculées pour Paris le 21 août 2002 à 21 h 45, vérifiées avec trois autres programmes.",
     "Réponses correctes :", 48.8334, 2.3371, 36.7157, -16.3929, "(E) ", " (N) et  Lg =", "(E)."},
};

const ExemplePoint& Exemple(int n) { return Exemples[n < 1 ? 0 : n > 3 ? 2 : n - 1]; }

}  // namespace

std::string MessageExemplePoint(int n) {
    const ExemplePoint& x = Exemple(n);
    return std::string(x.source) + CrLf + x.titre + CrLf + "  Phi =" + SexaDm(x.a) + "(N) et Lg = " + SexaDm(x.b) +
           x.lettresAB + CrLf + "  ou Phi = " + SexaDm(x.c) + x.lettresC + SexaDm(x.d) + x.lettresD;
}

std::array<std::string, 6> ChampsExemplePoint(int n) {
    switch (n) {
        case 2:
            return {"25", "34", "253", "60", "-10", "325"};
        case 3:
            return {TexteNombre(81.2534), TexteNombre(45.2898), TexteNombre(-14.0954),
                    TexteNombre(1.9441),  TexteNombre(-26.4376), TexteNombre(48.8928)};
        default:
            return {TexteNombre(75), TexteNombre(33), TexteNombre(14), TexteNombre(30), TexteNombre(71), TexteNombre(146)};
    }
}

NombreAttendu AttenduChampAstre(std::size_t champ) {
    switch (champ % 3) {
        case 0: return {"la hauteur vraie de l'astre en degrés", "30", -90, 90};
        case 1: return {"la déclinaison de l'astre en degrés", "33", -90, 90};
        default: return AttenduAngle("l'angle horaire à Greenwich de l'astre en degrés", "146");
    }
}

void LireChampsAstres(Etat& e, const std::array<std::string, 6>& textes) {
    std::array<double, 6> v{};
    for (std::size_t k = 0; k < textes.size(); ++k) v[k] = NombreSaisiOuAbandon(textes[k], AttenduChampAstre(k));
    EtatOutils& o = e.outils;
    o.HauteurAstre1 = v[0];
    o.DeAstre1 = v[1];
    o.AhAstre1 = v[2];
    o.HauteurAstre2 = v[3];
    o.DeAstre2 = v[4];
    o.AhAstre2 = v[5];
}

std::string CorrigerRefractionAstre(Etat& e, int astre, const std::string& champ) {
    const double h = NombreSaisiOuAbandon(champ, AttenduChampAstre(astre == 2 ? 3 : 0));
    e.astre.ha = h;
    const double r = Réfraction_pour_h_observée(h);
    const double a = DemanderNombre(*e.ui, QuestionRefractionAstre(astre, r), TitreRefractionAstre, ArrondiTexte(r, 4),
                                    AttenduAngle("la réfraction en degrés", "0.0166"))
                         .value_or(0);
    return ArrondiTexte(h - a, 4);
}
