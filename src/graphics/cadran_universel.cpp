// The universal dial: one plane for a range of latitudes, its polar style set
// to the latitude where it stands, with a scale of latitude lines that tells
// where to read the hour. The user picks one of eight shapes for the lines
// and a size coefficient, so that several drawings nest in one composition.
#include <cmath>
#include <string>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "graphics/prisme_universel_huit.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami1_cas.h"
#include "graphics/styles_polaires.h"
#include "platform/dialogues.h"

using namespace fami1;

namespace {

// Below this a divisor would throw the point out of the drawing.
constexpr double DiviseurMinimal = 1e-12;

const std::string ListeFormes = " 0 : H. sinueuses contemporaines, lat cercles," + CrLf +
                                " 1 : H.droites verticales, lat sinusoïdes, " + CrLf +
                                " 2 : H. dr. verticales,  lat. dr. inclinées 45°, " + CrLf +
                                " 3 : H. dr. horizontales, lat. cuisses de grenouille)," + CrLf +
                                " 4 : H. dr. horizontales, latitudes elliptiques, " + CrLf +
                                " 5 : H. paraboliques, lat dr horiz.." + CrLf +
                                " 6 : H. hyperboliques, lat. dr horiz.." + CrLf +
                                " 7 : H. dr. verticales,  latitudes dr. paral. horiz.  ";

// The range of latitudes with the texts of its bounds.
struct Plage {
    std::string texteMini, texteMaxi;
};

// The questions of the shape, the size and the side of the numerals, asked
// once until an express drawing, an erase of the point file or another dial.
Plage Questions(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    EtatPrismeUniversel& u = ReponsesDuCadran(e);
    TraceUniversel& t = g.UniverselDuTrace;
    const double Psi = e.plan.Psi;
    if (u.TexteFormeUniverselle.empty()) u.TexteFormeUniverselle = "0 ";
    if (u.UniverselDejaDemande == 0) {
        u.TexteFormeUniverselle = DemanderNombreGraphisme(e, ListeFormes,
                                                          "Formes des lignes de Heures Vraie.et de latitudes",
                                                          u.TexteFormeUniverselle, {"le numéro de la forme", "4"})
                                      .TexteRelu();
        if (u.TexteFormeUniverselle.empty()) u.TexteFormeUniverselle = "0 ";
    }
    u.FormeUniverselle = LireNombre(u.TexteFormeUniverselle);
    if (u.UniverselDejaDemande == 0) {
        u.CoefTailleUniverselle =
            DemanderNombreGraphisme(e,
                                    "Coeficient de taille  (0.1 à 10) x et y  ? " + CrLf +
                                        " Pour emboiter  plusieurs graphismes.",
                                    "Coeficient pour compositions", "1  ", {"le coefficient de taille", "1"})
                .Ou(0);
        // A zero coefficient would put the whole drawing on one point.
        if (u.CoefTailleUniverselle == 0) {
            e.ui->MsgBox(MessageCoefficientNul, Boutons::OK | Boutons::Exclamation, "Coeficient pour compositions");
            u.CoefTailleUniverselle = 1;
        }
    }
    Plage p{"20", "70"};
    t.LatitudeMini = 20;
    t.LatitudeMaxi = 70;
    if (u.FormeUniverselle == 5) {
        t.LatitudeMini = 5;
        t.LatitudeMaxi = 85;
        p = {"5", " 85"};
    }
    if (e.cadran.lignes.Allege == -1) {
        t.LatitudeMini = 30;
        t.LatitudeMaxi = 60;
        p = {"30", "60"};
    }
    const std::string T =
        (Psi > 0 ? "Ligne latitude la plus grande extérieure " : "Ligne latitude la plus grande   intérieure") + CrLf;
    if (u.UniverselDejaDemande == 0) {
        u.SensLatitudes = Psi;
        g.ReponseOuiNon = e.ui->MsgBox(T + "Voulons-nous conserver  les chiffres d'heures  à l'extérieur ? ",
                                       Boutons::OuiNon, " Emplacements des chiffres horaires sur  un horizontal");
        const double f = u.FormeUniverselle;
        const bool oui = g.ReponseOuiNon == Reponse::Oui;
        if (f == 1 || f == 2 || f == 3 || f == 7) {
            if (!oui) u.SensLatitudes = -Psi;
        } else if (oui) {
            u.SensLatitudes = -Psi;
        }
        e.ui->MsgBox("Option 9 ou 10" + CrLf + "Latitudes de " + p.texteMini + " à " + p.texteMaxi + ",  " +
                         p.texteMaxi + "  couleur  magenta",
                     Boutons::OK | Boutons::Information, " Latitudes de 5° en 5° ");
    }
    u.UniverselDejaDemande = -1;
    return p;
}

// The order of the latitudes.
struct Sens {
    double debut, fin, signe;
};
Sens SensDesLatitudes(const EtatPrismeUniversel& u, const TraceUniversel& t) {
    if (u.SensLatitudes > 0) return {t.LatitudeMaxi, t.LatitudeMini, -1};
    return {t.LatitudeMini, t.LatitudeMaxi, 1};
}

// The direction of the hour line at the current latitude and hour angle: the
// first of three declinations that lights the plane (by day, unless hours
// are drawn at night) gives YCK.
void DirectionEclairee(Etat& e) {
    EtatAstre& s = e.astre;
    EtatPoint& p = e.point;
    BouclePour<double>(-24, 24, 24, [&](double de) {
        s.De = de;
        Azimut_et_hauteur(e);
        if (e.noyau.HeuresAllongeesNuit == 0 && s.ha < 0) p.EtatJour = "qq";
        Angles_YGK_Et_GKS(e);
        return !(p.EtatPoint.empty() && p.EtatJour.empty());
    });
    Angle_YCK(e);
    if (s.YCK == 0) s.YCK = 0.000000001;
}

// The point of ring k in the direction YCK, mapped to the shape and scaled;
// false when it cannot be placed.
bool PointUniversel(Etat& e, double k, double& r) {
    EtatPoint& p = e.point;
    r = k / e.graphismes.UniverselDuTrace.LatitudeMaxi;
    p.Xk = sinD(e.astre.YCK) * r;
    p.Yk = -cosD(e.astre.YCK) * r;
    if (!Universel_xy(e)) return false;
    p.Xk *= e.graphismes.PrismeUniversel.CoefTailleUniverselle;
    p.Yk *= e.graphismes.PrismeUniversel.CoefTailleUniverselle;
    return std::isfinite(p.Xk) && std::isfinite(p.Yk);
}

// A valid point of a line: a pen-up record and a line record at the same
// place when it opens the line, else a line record.
void EcrireUniversel(Etat& e, LigneOmbre& l, PointMm p) {
    std::string& c = e.graphismes.TexteCom;
    if (l.style == 5) EcrirePointMm(e, l, p.x, p.y, c);
    EcrirePointMm(e, l, p.x, p.y, c);
}

// Latitude lines and styles may be asked for one latitude only. Returns
// false for the whole set; otherwise v is the latitude, held within the range.
bool UneSeuleLatitude(Etat& e, const Plage& plage, const std::string& prompt, const std::string& titre, double& v) {
    const TraceUniversel& u = e.graphismes.UniverselDuTrace;
    std::string& t = e.graphismes.PrismeUniversel.TexteLatitudeChoisie;
    // A latitude as the program writes places is taken too ("45° 30'").
    NombreAttendu latitude{"la latitude en degrés décimaux", "45"};
    latitude.sexagesimal = true;
    t = DemanderNombreGraphisme(e, prompt, titre, ToutesLatitudes, latitude, {ToutesLatitudes}).TexteRelu();
    if (t.empty()) t = "45";
    if (t == ToutesLatitudes) return false;
    if (LireNombre(t) > u.LatitudeMaxi) t = plage.texteMaxi;
    if (LireNombre(t) < u.LatitudeMini) t = plage.texteMini;
    v = LireNombre(t);
    return true;
}

// The style of a latitude line: the last rule that holds wins.
void StyleLatitude(const TraceUniversel& u, double Phi, bool seule, int couleurDizaine, LigneOmbre& l) {
    l.couleur = 10;
    l.largeur = 1;
    if (Entier(Phi / 10)) l.couleur = couleurDizaine;
    if (ArrondiPair(Phi) == 45) {
        l.couleur = 12;
        l.largeur = 2;
    }
    if (Phi == u.LatitudeMaxi) {
        l.couleur = 13;
        l.largeur = 2;
    }
    if (seule) {
        l.couleur = 6;
        l.largeur = 3;
    }
}

// Hour lines: for each hour, a curve across the latitudes.
void Graphisme5320Universel(Etat& e, const Sens& sens) {
    EtatGraphismes& g = e.graphismes;
    EtatAstre& s = e.astre;
    const TraceUniversel& t = g.UniverselDuTrace;
    BouclePourHeure(e, 0, 23, 1, [&] {
        const double he = e.instant.He;
        double k = t.LatitudeMini - 1;
        LigneOmbre l;
        l.couleur = 9;
        l.largeur = he == 12 ? 2 : 1;
        BouclePour<double>(sens.debut, sens.fin, sens.signe, [&](double L) {
            k += 1;
            e.lieu.Phi = L;
            Coordonnées_CHE(e);
            s.TP = 12;
            s.aH = (he - 12) * 15;
            DirectionEclairee(e);
            double r = 0;
            const bool place = PointUniversel(e, k, r);
            if (e.noyau.HeuresAllongeesNuit == -1) e.point.EtatJour = "";
            if (!place || !PointValide(e)) {
                l.Lever();
                return true;
            }
            const PointMm p = PointOmbreMm(e);
            g.TexteCom = " H. vr . : " + SexaHm(e, he) + Tab + " Latitude : " + SexaDm(e, e.lieu.Phi) +
                         " YCK : " + SexaDm(e, s.YCK) + " Rayon " + ArrondiTexteFichierXY(r, 2);
            EcrireUniversel(e, l, p);
            g.TypeHeureChiffres = 0;
            StockerChiffreHoraire(e, he, 1.1 * p.x, 1.1 * p.y);
            return true;
        });
    });
}

// Latitude lines: for each latitude (or the one asked), a curve across the
// hours.
void Graphisme5720Universel(Etat& e, Sens sens, const Plage& plage) {
    EtatGraphismes& g = e.graphismes;
    EtatAstre& s = e.astre;
    const TraceUniversel& t = g.UniverselDuTrace;
    double k = t.LatitudeMini - 5;
    double v = 0;
    const bool seule = UneSeuleLatitude(
        e, plage, "Voulons-nous une ligne d'une seule latitude  ? " + CrLf + "Si OUI la donner avec point décimal SVP",
        "POUR  UNE  SEULE  LATITUDE", v);
    if (seule) {
        sens.debut = sens.fin = v;
        k = v - 5;
        if (g.PrismeUniversel.SensLatitudes > 0) k = 65 - (v - t.LatitudeMini);
    }
    BouclePour<double>(sens.debut, sens.fin, 5 * sens.signe, [&](double L) {
        k += 5;
        e.lieu.Phi = L;
        Coordonnées_CHE(e);
        LigneOmbre l;
        StyleLatitude(t, e.lieu.Phi, seule, 9, l);
        s.aH = BouclePour<double>(-180, 180, 1, [&](double aH) {
            s.aH = aH;
            s.TP = 12;
            e.instant.He = aH / 15 + 12;
            DirectionEclairee(e);
            double r = 0;
            if (!PointUniversel(e, k, r) || !PointValide(e)) {
                l.Lever();
                return true;
            }
            g.TexteCom = " Latitude : " + SexaDm(e, e.lieu.Phi) + "    H. vr . : " + SexaHm(e, e.instant.He) + Tab +
                         SexaDm(e, s.YCK) + ArrondiTexteFichierXY(r, 2);
            EcrireUniversel(e, l, PointOmbreMm(e));
            return true;
        });
        return true;
    });
}

// Styles: the polar style of each latitude (or of the one asked) folded
// onto the dial, with the straight style and the line of greatest slope.
void Graphisme6540Universel(Etat& e, Sens sens, const Plage& plage) {
    EtatGraphismes& g = e.graphismes;
    const TraceUniversel& t = g.UniverselDuTrace;
    const double U = e.dimensions.Unite;
    double v = 0;
    const bool seule = UneSeuleLatitude(e, plage,
                                        "Voulons-nous  un dessin du style" + CrLf + " pour une seule latitude  ? " +
                                            CrLf + "Si OUI la donner avec point décimal SVP",
                                        "STYLE  POUR  UNE  LATITUDE", v);
    if (seule) sens.debut = sens.fin = v;
    BouclePour<double>(sens.debut, sens.fin, 5 * sens.signe, [&](double L) {
        e.astre.ha = 1;
        e.lieu.Phi = L;
        Coordonnées_CHE(e);
        const StylesRabattus st = StylesRabattusSurLeCadran(e.plan.Ro, e.plan.Psi);
        LigneOmbre l;
        StyleLatitude(t, e.lieu.Phi, seule, 6, l);
        const double Ro = e.plan.Ro;
        const PointMm pied{Arrondi(st.R * sinD(Ro + 180) * U, 2), Arrondi(-st.R * cosD(Ro + 180) * U, 2)};
        AjoutPointCom(e, 0, 0, l.couleur, 5, l.largeur, " Style polaire " + std::string("Phi : ") + SexaDm(e, L));
        AjoutPointCom(e, 0, 0, l.couleur, 0, l.largeur, g.TexteCom);
        // A plane parallel to the equator at this latitude holds the polar
        // style upright: no tip on the dial, no letter S.
        if (Arrondi(std::fabs(e.plan.Psi), 6) != 90) {
            const PointMm pointe{Arrondi(st.F * sinD(st.A) * U, 2), -Arrondi(st.F * cosD(st.A) * U, 2)};
            AjoutPointCom(e, pointe.x, pointe.y, l.couleur, 0, l.largeur, g.TexteCom);
            StockerLettrePoint(e, 'S', 1.01 * pointe.x, -1.01 * pointe.y);
        }
        AjoutPointCom(e, pied.x, pied.y, l.couleur, 0, l.largeur, " Style droit ");
        AjoutPointCom(e, 0, 0, l.couleur, 0, l.largeur, " Style droit ");
        StockerLettrePoint(e, 'C', 0, 0);
        StockerLettrePoint(e, 'G', 1.01 * pied.x, -1.01 * pied.y);
        AjoutPointCom(e, 0, 0, 6, 5, 1, " PGPD ");
        AjoutPointCom(e, 0, 0, 6, 2, 1, " PGPD ");
        AjoutPointCom(e, 0, -2 * U, 6, 2, 1, " PGPD ");
        return true;
    });
}

}  // namespace

EtatPrismeUniversel& ReponsesDuCadran(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    const CadranDeLaReponse cadran = CadranEnVigueur(e);
    if (g.PrismeUniversel.Cadran != cadran) {
        g.PrismeUniversel = {};
        g.PrismeUniversel.Cadran = cadran;
    }
    return g.PrismeUniversel;
}

void Cadran_Universel_Latitudes(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    const double PhiEntree = e.lieu.Phi;
    // The run's own values: nothing from an earlier run.
    g.UniverselDuTrace = {};
    const Plage plage = Questions(e);
    const Sens sens = SensDesLatitudes(g.PrismeUniversel, g.UniverselDuTrace);
    g.NumGraphisme = e.cadran.Catalogue_Indications.Graphisme(e.cadran.Numéro_Indication);
    switch (g.NumGraphisme) {
        case 5320: Graphisme5320Universel(e, sens); break;
        case 5720: Graphisme5720Universel(e, sens, plage); break;
        case 6540: Graphisme6540Universel(e, sens, plage); break;
        default: e.ui->MsgBox(MessageErreurOzanam, Boutons::OK, ""); break;
    }
    e.lieu.Phi = PhiEntree;
    Coordonnées_CHE(e);
}

bool Universel_xy(Etat& e) {
    EtatPoint& p = e.point;
    const double f = e.graphismes.PrismeUniversel.FormeUniverselle;
    TraceUniversel& u = e.graphismes.UniverselDuTrace;
    if (f == 0) return true;
    const double YCK = e.astre.YCK, Psi = e.plan.Psi, He = e.instant.He, Phi = e.lieu.Phi;
    const int n = e.cadran.Numéro_Indication;
    const double A = AsinD(std::fabs(sinD(e.astre.aH)));
    const double sinY = std::fabs(sinD(YCK)), cosY = std::fabs(cosD(YCK));
    double x = p.Xk, y = p.Yk;
    double diviseur = 0;
    // A quotient whose divisor is almost nothing: the point is not placed.
    auto divise = [&](double a, double d) {
        diviseur = d;
        return std::fabs(d) < DiviseurMinimal ? 0.0 : a / d;
    };
    auto horsDuDessin = [&] { return std::fabs(diviseur) < DiviseurMinimal; };
    // x from y over the hour line's slope (shapes 3 to 6).
    auto xDepuisY = [&] { return std::fabs(sinD(YCK) * divise(y, cosY)); };
    // y from x, or the noon line (shapes 2 and 7).
    auto yMidi = [&] { return std::fabs(He == 12 ? divise(x - 1, sinD(Psi)) : cosD(YCK) * divise(x, sinY)); };
    double facteur = 3;
    diviseur = 1;
    if (f == 1) {
        x = A / 90;
        double w = 0;
        const bool midi = He == 12 && (n == 3030 || n == 3480);
        if (!midi) {
            w = divise(x, sinY);
            if (horsDuDessin()) return false;
        }
        if (n == 3030) {
            if (!midi) {
                if (Phi == u.LatitudeMini) u.RayonLatMini = w;
                if (Phi == u.LatitudeMaxi) u.RayonLatMaxi = w;
            } else {
                w = (u.RayonLatMini + u.RayonLatMaxi) / 2;
                if (Phi == u.LatitudeMini) w = u.RayonLatMini;
                if (Phi == u.LatitudeMaxi) w = u.RayonLatMaxi;
            }
        } else if (n == 3480) {
            if (!midi)
                u.RayonLatPrecedent = w;
            else
                w = u.RayonLatPrecedent;
        }
        y = Arrondi(std::fabs(cosD(YCK) * w), 5);
        p.EtatJour = "";
    } else if (f == 2 || f == 7) {
        const double t = tanD(A);
        x = f == 2 ? t / (1 + t) : t;
        y = yMidi();
        p.EtatJour = "";
    } else if (f == 3) {
        y = A / 90 + 0.8;
        x = xDepuisY();
        p.EtatJour = "";
    } else if (f == 4 || f == 5 || f == 6) {
        y = f == 4 ? cosD(A) : f == 5 ? sinD(Psi) : 1 / cosD(Psi);
        if (f == 4 && (He == 6 || He == 18))
            x = std::sqrt(std::fabs((y * y - 1) * sinD(Psi) * sinD(Psi)));
        else
            x = xDepuisY();
        if (n == 3030) p.EtatJour = "";
        facteur = f == 4 ? 1 : f == 5 ? 3 : 6;
    } else {
        facteur = 1;
    }
    if (horsDuDessin()) return false;
    x /= facteur;
    y /= facteur;
    // Back into the quadrant of the hour line.
    if (-180 <= YCK && YCK <= -90) {
        x = -x;
    } else if (-90 <= YCK && YCK <= 0) {
        x = -x;
        y = -y;
    } else if (0 <= YCK && YCK <= 90) {
        y = -y;
    }
    p.Xk = x;
    p.Yk = y;
    return true;
}
