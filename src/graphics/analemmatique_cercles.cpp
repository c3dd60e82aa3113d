// The analemmatic dial transformed into circles (types 910 and 920): the
// style leans from the vertical towards the celestial pole by half the
// colatitude, psi'; the hour points of a date of declination De then lie on
// the circle of radius F = 1 / (1 + tan psi' tan De) centred at
// (0, -F tan psi' tan De), and those of the equinoxes on the unit circle.
#include <cmath>

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/analemmatiques.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami4_outils.h"

namespace {

using namespace fami4;

const std::string ObtenuParFormule = " Obtenu par la formule : ";
const std::string Formule = " (90 - Phi) / 2) ° ";

struct Cercles {
    Etat& e;
    double s;        // sign of the latitude
    double angle;    // (90 - |Phi|) / 2, the style's angle from the vertical
    double psi;      // the same towards the pole: s * angle
    double tanPsi;

    explicit Cercles(Etat& et)
        : e(et),
          s(Hemisphere(et.lieu.Phi)),
          angle((90 - std::fabs(et.lieu.Phi)) / 2),
          psi(s * angle),
          tanPsi(tanD(psi)) {}

    double AngleHoraire(double He) const { return (He - e.astre.TP) * 15 * s; }
    double Facteur(double De) const { return 1 / (1 + tanPsi * tanD(De)); }

    // The hour point of hour angle aH on the circle of factor F, shifted by
    // the date (unless it is the equinoctial circle itself).
    void Point(double F, double De, bool decale) {
        const double aH = e.astre.aH;
        e.point.Xk = F * sinD(aH);
        e.point.Yk = F * cosD(aH) - (decale ? F * tanPsi * tanD(De) : 0);
    }

    // The Sun at the hour: night below 2 degrees under the horizon, unless
    // the hour lines go on through the night.
    void Soleil() {
        Azimut_et_hauteur(e);
        if (e.astre.ha < -2) e.point.EtatJour = " Nuit'";
        e.point.EtatPoint.clear();
    }
    void NuitPermise() {
        if (e.noyau.HeuresAllongeesNuit == -1) e.point.EtatJour.clear();
    }

    // Point form (Yes) or line form (No) of the hours; timed.
    bool FormePoints() {
        return MsgBoxChronometree(e, "Voulez-vous un analematique normal, heures par des points  ? ", Boutons::OuiNon,
                                  " Heures par points ou par lignes ? ") == Reponse::Oui;
    }

    // The square mark with the comments of these dials; TexteCom is its first.
    void Marque(double x, double y, double F, int couleur, int largeur) {
        const EtatAstre& a = e.astre;
        const std::string style = SexaDm(psi);
        MarqueCarree(e, x, y, e.graphismes.DemiCroix, couleur, largeur,
                     {e.graphismes.TexteCom, Tab + " x= " + TexteNombre(x), Tab + " y= " + TexteNombre(y),
                      " Style incliné vers le pôle à " + style + "de la verticale", e.instant.Dat,
                      SexaMnS(a.Eq) + " " + SexaDms(a.De), " Lv = " + SexaDm(a.Lv),
                      " Rayon :  " + ArrondiTexteFichierXY(F * e.dimensions.Unite, 2),
                      " Angle style / verticale - vers le pôle - " + style + ObtenuParFormule + Formule});
        e.graphismes.TexteCom = " '";
    }

    void Ancre(double He, double x, double y) {
        const double k = s < 0 ? 0.9 : 1.1;
        AncreHeure(e, He, k * x, k * y);
    }

    void HeuresPoints();
    void HuitUT();
    void EchelleDates();
    void LignesDates();
    void StyleRabattu();
};

// Hour points (or hour lines) over nineteen dates from solstice to solstice;
// indication 4350: the equinoctial circle of true hours alone, in red.
void Cercles::HeuresPoints() {
    EtatAstre& a = e.astre;
    const double u = e.dimensions.Unite;
    const bool equinoxial = e.cadran.Numéro_Indication == 4350;
    const bool points = equinoxial || FormePoints();
    const std::string libelle = "Analemmatique transformé en cercle - style incliné côté pôle céleste point H.vr. ";
    const double premiere = equinoxial ? 0 : 90, derniere = equinoxial ? 0 : -90;
    e.instant.He = BouclePour(0.0, 24.0, 0.25, [&](double& He) {
        e.instant.He = He;
        const bool entiere = He == Int(He);
        int style = 5;
        a.Lv = BouclePour(premiere, derniere, -10.0, [&](double& Lv) {
            a.Lv = Lv;
            a.De = equinoxial ? 24 * s : AsinD(sinD(Lv) * sinD(a.Epsi));
            a.TP = 12;
            a.aH = AngleHoraire(He);
            Soleil();
            if (points && Int(Lv / 30) != Lv / 30 && !entiere) e.point.EtatPoint = "NN";
            NuitPermise();
            const double F = equinoxial ? 1 : Facteur(a.De);
            Point(F, a.De, !equinoxial);
            const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
            int couleur = 9, largeur = 1;
            double& d = e.graphismes.DemiCroix;
            d = (entiere ? 0.008 : 0.004) * u;
            if (He / 6 == ArrondiPair(He / 6) || Lv == 0 || Lv == 90) couleur = 12;
            if (a.ha < -2) d /= 2;
            if (equinoxial) {
                couleur = 12;
                a.ha = 2;
            }
            if (!PointValide(e)) return true;
            if (!points) {
                couleur = entiere ? 9 : 6;
                largeur = entiere ? 2 : 1;
                double xl = x;
                AjoutPointXY(e, xl, y, couleur, style, largeur, e.graphismes.TexteCom);
                style = entiere ? 0 : 2;
            } else {
                e.graphismes.TexteCom = libelle + " H. vr  = " + SexaHm(He);
                DatLV(e, Lv);
                Marque(x, y, F, couleur, largeur);
            }
            if (entiere) Ancre(He, x, y);
            return true;
        });
        return true;
    });
}

// The UT figure-eights of every hour 0 to 23, 37 dates each.
void Cercles::HuitUT() {
    EtatAstre& a = e.astre;
    const double u = e.dimensions.Unite;
    const bool points = FormePoints();
    const std::string libelle = "Analemmatique  en cercles - style incliné côté pôle céleste. ";
    e.instant.He = BouclePour(0.0, 23.0, 1.0, [&](double& He) {
        e.instant.He = He;
        int style = 5;
        a.Lv = BouclePour(-90.0, 270.0, 10.0, [&](double& Lv) {
            DatLV(e, Lv);
            a.Lv = Lv;
            a.TP = e.lieu.Lg / 15 + 12 + a.Eq;
            a.aH = AngleHoraire(He);
            Soleil();
            NuitPermise();
            const double F = Facteur(a.De);
            Point(F, a.De, true);
            const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
            e.graphismes.DemiCroix = (Int(Lv / 30) == Lv / 30 ? 0.008 : 0.004) * u;
            const int couleur = e.instant.MoInv == 2 ? 9 : (Int(e.instant.MoInv / 2) == e.instant.MoInv / 2 ? 12 : 10);
            if (!PointValide(e)) return true;
            e.graphismes.TexteCom = libelle + " H. Ut  = " + SexaHm(He) + e.instant.DateAlignee;
            if (points) {
                Marque(x, y, F, couleur, 1);
            } else {
                double xl = x;
                AjoutPointXY(e, xl, y, couleur, style, 1, e.graphismes.TexteCom);
                style = 0;
            }
            if (Lv >= 90) Ancre(He, x, y);
            return true;
        });
        return true;
    });
}

// The style's date scale: a tick at each sign entry, at (0, tan De tan psi').
void Cercles::EchelleDates() {
    EtatAstre& a = e.astre;
    const double u = e.dimensions.Unite;
    const int couleurHeure = ArrondiPair(e.instant.He) == 14 ? 12 : 9;
    a.Lv = BouclePour(-90.0, 270.0, 30.0, [&](double& Lv) {
        DatLV(e, Lv);
        a.Lv = Lv;
        e.point.Xk = 0;
        e.point.Yk = tanD(a.De) * tanPsi;
        const double y = Mm(e, e.point.Yk);
        int couleur = couleurHeure;
        double& d = e.graphismes.DemiCroix;
        d = u / 8;
        if (cosD(Lv) < 0) {
            d = -d;
            couleur = 10;
        }
        if (Lv == 90) couleur = 12;
        if (!PointValide(e)) return true;
        AjoutPointFixe(e, 0, y, couleur, 5, 1, " ");
        AjoutPointFixe(e, 0, y, couleur, 0, 1, LibelleEchelleDates + "Lv = " + SexaDm(Lv) + e.instant.Dat);
        e.graphismes.TexteCom = "  ";
        AjoutPointFixe(e, d, y, couleur, 0, 1, e.graphismes.TexteCom);
        if (Lv == 90) AjoutPointFixe(e, -d, y, couleur, 0, 1, e.graphismes.TexteCom);
        return true;
    });
}

// The date lines of the sign entries, with the signs' anchors at 1 h 30 from
// noon (before noon up to the summer solstice, after it beyond).
void Cercles::LignesDates() {
    EtatAstre& a = e.astre;
    const std::string libelle = "Date pour lecture. ";
    a.Lv = BouclePour(-90.0, 270.0, 30.0, [&](double& Lv) {
        a.Lv = Lv;
        int style = 5;
        e.instant.He = BouclePour(0.0, 24.0, 0.25, [&](double& He) {
            e.instant.He = He;
            a.De = AsinD(sinD(Lv) * sinD(a.Epsi));
            a.TP = 12;
            a.aH = AngleHoraire(He);
            Soleil();
            NuitPermise();
            const int couleur = Int(Lv / 90) == Lv / 90 ? 12 : 9;
            Point(Facteur(a.De), a.De, true);
            double x = Mm(e, e.point.Xk);
            const double y = Mm(e, e.point.Yk);
            if (!PointValide(e)) return true;
            e.graphismes.TexteCom = libelle + " Lv  = " + SexaDm(Lv);
            AjoutPointXY(e, x, y, couleur, style, 1, e.graphismes.TexteCom);
            style = 0;
            e.graphismes.JeuSignesZodiaque = 0;
            if ((Lv <= 90 && a.aH == -22.5) || (Lv > 90 && a.aH == 22.5)) {
                const double n = Int(Lv / 30);
                const double signe = n - 12 * Int(n / 12) + 1;
                StockerSigneZodiaque(e, signe, 0, 1.05 * x, 1.05 * y, 1);
            }
            return true;
        });
        return true;
    });
}

// The style laid down on the dial: a segment from the centre at the style's
// angle from the vertical.
void Cercles::StyleRabattu() {
    e.point.Xk = 2;
    e.point.Yk = 2 * tanD(angle);
    const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
    std::string& com = e.graphismes.TexteCom;
    com = " Angle style / verticale - vers le pôle - " + SexaDm(angle);
    AjoutPointFixe(e, 0, 0, 12, 5, 2, com);
    com = ObtenuParFormule + Formule;
    AjoutPointFixe(e, 0, 0, 12, 0, 2, com);
    com = " ";
    AjoutPointFixe(e, x, y, 12, 0, 2, com);
}

}  // namespace

void Analemmatique_Cercles(Etat& e) {
    Cercles c(e);
    std::string& com = e.graphismes.TexteCom;
    e.astre.ha = 0;
    com = e.cadran.Catalogue_Indications.Libelle(e.cadran.Numéro_Indication);
    AjoutPointFixe(e, 0, 0, 0, 5, 1, com);
    e.astre.ha = 0;
    com = "Analemmatique transformé en cercles - Style fixe éloigné de la verticale  de " + SexaDm(c.angle) +
          "côté pôle céleste -  Horizontal. ";
    AjoutPointFixe(e, 0, 0, 0, 5, 1, com);
    e.graphismes.NumGraphisme = e.cadran.Catalogue_Indications.Graphisme(e.cadran.Numéro_Indication);
    switch (e.graphismes.NumGraphisme) {
        case 5180: c.HeuresPoints(); break;
        case 5400: c.HuitUT(); break;
        case 5480: c.EchelleDates(); break;
        case 5620: c.LignesDates(); break;
        case 6590: c.StyleRabattu(); break;
        default: e.ui->MsgBox(MessageGraphismeCerclesInconnu, Boutons::OK, "");
    }
}
