// The circular calendar (a ring of the days of a year, each at the Sun's
// longitude of its 0 h UT, with the spring mark and an outer circle) and the
// fixed figure on which points, segments and angles are lettered.
#include <cmath>

#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/soleil.h"
#include "core/trigo.h"
#include "graphics/accessoires.h"
#include "graphics/contrat_generateur.h"

void Calendrier_Circulaire(Etat& e) {
    EtatInstant& t = e.instant;
    double rc = 0.85 * e.dimensions.Unite;
    if (e.graphismes.CotePortable != 0) rc = e.graphismes.CotePortable;
    const double anGarde = t.An;
    // The year is asked until it lies within the years the calendar and the
    // Sun hold for; an empty answer is the year 0.
    t.An = DemanderNombreGraphisme(e, QuestionAnnee(AnneeSuggeree(t.An)), TitreQuestionAnnee, TexteNombre(t.An),
                                   AttenduAnnee())
               .Ou(0);

    t.Mo = BouclePour<double>(1, 12, 1, [&](double mo) {
        t.Mo = mo;
        NomDuMois(e, mo);
        t.Jo = BouclePour<double>(1, t.NbJoursMois, 1, [&](double jo) {
            t.Jo = jo;
            // No mark for a day the year lacks (5 to 14 October 1582): its
            // Julian day would be that of another day.
            if (!JourDuCalendrier(t.An, mo, jo)) return true;
            t.He = 0;
            JourJulien(e);
            Ephemerides(e);
            const double lv = e.astre.Lv;
            e.point.Xk = -rc * sinD(lv);
            e.point.Yk = rc * cosD(lv);
            const double f = jo == 1 ? 1.2 : (jo == 10 || jo == 20 || jo == 30) ? 1.1
                                         : (jo == 5 || jo == 15 || jo == 25)   ? 1.05
                                                                               : 1.025;
            int largeur = jo == 1 ? 2 : 1;
            int couleur = std::fmod(mo, 2) == 0 ? 10 : 12;
            if (t.Js == "Lu.") {
                couleur = 2;
                largeur = 2;
            }
            const std::string com = "Calendrier circulaire  " + t.Dat;
            const double px = Arrondi(e.point.Xk, 3), py = Arrondi(e.point.Yk, 3);
            AjoutPointCom(e, px, py, couleur, 5, largeur, com);
            AjoutPointCom(e, px, py, couleur, 0, largeur, com);
            AjoutPointCom(e, Arrondi(e.point.Xk * f, 3), Arrondi(e.point.Yk * f, 3), couleur, 0, largeur, com);

            const double l = ArrondiPair(lv);
            if (l == 0 || l == 360) {
                // The mark stands at longitude 0, dated by the instant of this day's longitude.
                DatLV(e, lv);
                const std::string printemps = "printemps " + t.Dat;
                AjoutPointCom(e, 0, Arrondi(0.9 * rc, 3), 12, 5, 1, printemps);
                AjoutPointCom(e, 0, Arrondi(0.9 * rc, 3), 12, 0, 1, printemps);
                AjoutPointCom(e, 0, Arrondi(1.1 * rc, 3), 12, 0, 1, printemps);
            }
            return true;
        });
        return true;
    });
    t.An = anGarde;

    BouclePour<double>(0, 360, 5, [&](double a) {
        AjoutPointCom(e, Arrondi(-1.28 * rc * sinD(a), 1), Arrondi(1.28 * rc * cosD(a), 1), 0, a == 0 ? 5 : 0, 1,
                         " cercle externe");
        return true;
    });
}

void Figure_Lettres(Etat& e) {
    struct Point {
        double x, y;
        int style;
    };
    static constexpr Point figure[] = {
        {-70, 70, 5},   {-70, 70, 0},  {-70, -110, 0}, {70, -75, 0},   {70, 95, 0},    {-70, 70, 0},
        {-50, 105, 5},  {-50, 105, 0}, {-32, 78, 0},   {0, 30, 2},     {63, -65, 0},   {-40, -75, 5},
        {-40, -75, 0},  {0, 30, 0},    {-40, -75, 5},  {-40, -75, 0},  {0, -33, 0},    {44.5, -37, 0},
        {-40, -75, 0},  {0, 30, 0},    {0, 70, 5},     {0, 70, 2},     {0, -80, 2},    {44.5, -37, 5},
        {44.5, -37, 0}, {105, -9, 0},  {-48, 20, 5},   {-48, 20, 2},   {48, 40, 2},    {-48, -43, 5},
        {-48, -43, 2},  {48, -23, 2},
    };
    for (const Point& p : figure) {
        e.point.Xk = p.x;
        e.point.Yk = p.y;
        AjoutPointCom(e, p.x, p.y, 0, p.style, 1, "Figure");
    }
}
