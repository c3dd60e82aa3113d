// The navicula (family 10, type 1500): an altitude dial shaped like a little
// ship, usable at several latitudes. Its network of latitude and date lines
// is where the plumb line hangs; the vertical hour lines stand above a half
// circle; the hull and masts are decoration. The usage explanation goes to
// page 1's report area.
#include <cmath>

#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "graphics/families/graphismes_fami3_a_12.h"
#include "graphics/families/graphismes_fami3_a_12_cas.h"

// Builds the usage text for the report: a leading CrLf, then the nine lines, each ended by CrLf.
std::string TexteUsageNavicula() {
    const char* lignes[] = {
        "   Navicula de l'an 2000  ",
        " Lignes de latitude et déclinaison des navicula",
        " Latitude de 5 en  5°, (45° en rouge gras)",
        "   Le point A  intersection cercle / axe central, sert à positionner la bille du balancier.",
        " Le point A est  le repère de 6 h, sur  la verticale yy', au milieu du demi cercle tracé sur la coque. ",
        "  Position de la bille sur le balancier, obtenue  en accrochant le balancier au point  d'intersection des  ",
        "  courbes latitudes /  dates et en plaçant la bille au  point A  (6 h )  sur le cercle, en  bas.",
        "  La coque est une ligne plus basse que le cercle. ",
        " Position de la bille sur le balancier :  distance entre le point ligne/latitude et le point A.",
    };
    std::string t = CrLf;
    // The bound 9 is the number of entries in lignes. Only the first two, the title and the
    // network line, are indented by a Tab.
    for (int i = 0; i < 9; ++i) t += (i < 2 ? Tab : std::string()) + lignes[i] + CrLf;
    return t;
}

namespace fami3a12 {

namespace {

// The network's point of latitude phi and declination de, unit segments:
// the bead's hanging point for that latitude and date.
struct PointReseau {
    double X, Y;
};
// For latitude phi and declination de, R = 1/(cos phi·cos de), X = R·sin phi·sin de and Y = √(R² −
// X²) − 1. For phi 45, de 0: R ≈ 1.4142, X = 0, Y ≈ 0.4142. For phi 45, de 23.44: R ≈ 1.5414, X ≈
// 0.4336, Y ≈ 0.4792. DegresEnPlus keeps phi away from ±90, so cos phi is not zero here.
PointReseau Reseau(double phi, double de) {
    const double R = 1 / (cosD(phi) * cosD(de));
    const double X = R * sinD(phi) * sinD(de);
    return {X, std::sqrt(R * R - X * X) - 1};
}

// The extra degrees, asked again while they would bring a latitude of the
// network (20 to 70 plus them) to a pole.
double DegresEnPlus(Etat& e) {
    // Asks until an answer passes the test below; the only way out is an accepted value.
    for (;;) {
        const double x =
            DemanderNombreChronometre(e, QuestionDegresEnPlus, TitreDegresEnPlus, "0", {"les degrés en plus", "2.5"})
                .Ou(0);
        // isfinite rejects NaN and infinities. The two bounds keep x between -110 and 20, both
        // excluded. With x = 2.5 the latitudes run from 22.5 to 72.5; x = 20 is refused because 70
        // + 20 reaches 90.
        if (std::isfinite(x) && 20 + x > -90 && 70 + x < 90) return x;
        e.ui->MsgBox(MessageDegresEnPlusHorsLimites, Boutons::OK | Boutons::Exclamation, TitreDegresEnPlus);
    }
}

// Order of drawing: usage text and message, then the latitude lines, the declination lines, the
// hour lines, the half circle, the hull with its two masts and the letter. e.lieu.Phi is changed
// during the latitude lines and restored afterwards.
void Graphisme_5720(Etat& e) {
    e.rapport.TexteRapport = TexteUsageNavicula();
    e.ui->MsgBox(MessageExplicationsPage1, Boutons::OK | Boutons::Information, "");
    // The report-zone link may be unset, so it is called only when present.
    if (e.textes.liens.ZoneRapport) e.textes.liens.ZoneRapport(e.rapport.TexteRapport);

    const double plus = DegresEnPlus(e);
    // Kept because the latitude loop overwrites e.lieu.Phi for each line.
    const double phiGarde = e.lieu.Phi;
    EtatAstre& s = e.astre;
    auto declinaison = [&](double lambda) { return AsinD(sinD(lambda) * sinD(s.Epsi)); };

    // Eleven latitude lines, from 20 to 70 every 5: colour 9 on multiples of 10 and 10 otherwise,
    // with 45 and 70 drawn bold in colours 12 and 13.
    BouclePour(20.0, 70.0, 5.0, [&](double& L) {
        e.lieu.Phi = L + plus;
        int couleur = Multiple(L, 10) ? 9 : 10, largeur = 1;
        if (L == 45) couleur = 12, largeur = 2;
        if (L == 70) couleur = 13, largeur = 2;
        // Style 5 on the first point of each line, then 0 on the following ones.
        int style = 5;
        // Nineteen dates, every 10° of longitude. The declination runs from -Epsi to +Epsi, which
        // gives the line's points.
        BouclePour(-90.0, 90.0, 10.0, [&](double& lambda) {
            s.Lv = lambda;
            s.De = declinaison(lambda);
            const PointReseau p = Reseau(e.lieu.Phi, s.De);
            PointUnite(e, p.X, p.Y, couleur, style, largeur, " Ligne latitude  ");
            style = 0;
            return true;
        });
        return true;
    });
    e.lieu.Phi = phiGarde;

    // Seven declination lines, at longitudes -90, -60 … 90. The two solstices and 0 are bold in
    // colour 12, and the others are in colour 2.
    BouclePour(-90.0, 90.0, 30.0, [&](double& lambda) {
        s.Lv = lambda;
        s.De = declinaison(lambda);
        const bool fort = lambda == -90 || lambda == 0 || lambda == 90;
        int style = 5;
        BouclePour(20.0, 70.0, 5.0, [&](double& L) {
            const PointReseau p = Reseau(L + plus, s.De);
            PointUnite(e, p.X, p.Y, fort ? 12 : 2, style, fort ? 2 : 1, " Ligne déclinaison  ");
            style = 0;
            return true;
        });
        return true;
    });

    const double U = e.dimensions.Unite;
    e.graphismes.TypeHeureChiffres = 0;
    // Thirteen hour lines, from 0 h to 12 h. Each is vertical at x = cos a·U and runs from y = 0
    // down to the hull curve −sin a/5 − 1.2. For example, a = 90 gives 6 h at x = 0, ending at y =
    // −1.4·U.
    BouclePour(0.0, 180.0, 15.0, [&](double& a) {
        e.instant.He = a / 15;
        const std::string com = SexaHm(e, e.instant.He);
        const double x = Arrondi(cosD(a) * U, 2), y = Arrondi((-sinD(a) / 5 - 1.2) * U, 2);
        AjoutPointCom(e, x, 0, 0, 5, 2, com);
        AjoutPointCom(e, x, 0, 0, 0, 2, com);
        AjoutPointCom(e, x, y, 0, 0, 2, com);
        // Numerals are stored only for 4 h to 8 h, slightly right of the line and at 0.8 of its
        // depth.
        if (e.instant.He >= 4 && e.instant.He <= 8) StockerChiffreHoraire(e, e.instant.He, x + 0.02 * U, 0.8 * y);
        return true;
    });

    // Runs from the centre out to (U, 0), then along the lower half circle every 5° and back to
    // the centre.
    const std::string demi = "Demi cercle";
    AjoutPointCom(e, 0, 0, 13, 5, 2, demi);
    AjoutPointCom(e, 0, 0, 13, 0, 2, demi);
    AjoutPointCom(e, U, 0, 13, 0, 2, demi);
    BouclePour(0.0, 180.0, 5.0, [&](double& a) {
        PointUnite(e, cosD(a), -sinD(a), 13, 0, 2, demi);
        return true;
    });
    AjoutPointCom(e, 0, 0, 13, 0, 2, demi);

    const std::string coque = "Coque = décors";
    const double base = Arrondi(0.2 * U, 2);
    // Each mast goes from the base up to 0.5·U and back down, with a width-8 point at 0.301·U.
    auto mat = [&](double X) {
        const double x = Arrondi(X * U, 2);
        AjoutPointCom(e, x, base, 9, 0, 2, coque);
        AjoutPointCom(e, x, base + 0.3 * U, 9, 0, 2, coque);
        AjoutPointCom(e, x, base + 0.301 * U, 9, 0, 8, coque);
        AjoutPointCom(e, x, base + 0.5 * U, 9, 0, 2, coque);
        AjoutPointCom(e, x, base, 9, 0, 2, coque);
    };
    PointUnite(e, -1, 0, 9, 5, 2, coque);
    PointUnite(e, -1, 0, 9, 0, 2, coque);
    mat(-1.8);
    // The same curve as the hour lines' lower ends, since −cos a and cos a give mirror x with
    // equal sin a. The hour lines therefore end on the hull.
    BouclePour(5.0, 175.0, 5.0, [&](double& a) {
        PointUnite(e, -cosD(a), -sinD(a) / 5 - 1.2, 9, 0, 2, coque);
        return true;
    });
    mat(1.8);
    PointUnite(e, 1, 0, 9, 0, 2, coque);

    // Code 65 is ASCII 'A', the point A of the usage text.
    StockerLettrePoint(e, 65, 0.01 * U, 1.01 * Arrondi(U, 2));
    e.lieu.Phi = phiGarde;
}

}  // namespace

}  // namespace fami3a12

// Only graphism 5720 draws anything; any other number leaves the family empty.
void Graphismes_Fami10(Etat& e) {
    if (OuvrirGraphisme(e) == 5720) fami3a12::Graphisme_5720(e);
}
