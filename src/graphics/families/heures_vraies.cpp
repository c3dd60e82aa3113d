// Hour lines of the point-style dials: true solar time of the place or of
// another place, the band of five-minute lines about noon, and sidereal time.
#include <cmath>
#include <utility>
#include <vector>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/families/style_ponctuel_cas.h"
#include "graphics/parties_sexa.h"

namespace {

bool Multiple(double v, double de) { return v / de == Int(v / de); }

// The Sun of e.astre.De and e.astre.aH to the shadow point, without writing it.
void PointDuSoleil(Etat& e) {
    Azimut_et_hauteur(e);
    Angles_YGK_Et_GKS(e);
    Calculs_xy_Répartition(e);
}

}  // namespace

void Lignes_Heures_Vraies(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const int type = e.cadran.Typca;
    const int classe = e.cadran.Catalogue_Cadrans.Classe(type);
    const bool astrolabe = e.cadran.Fami == 5;
    const int indication = e.cadran.Numéro_Indication;
    const double pasDe = classe == 2 ? 1 : 0.5;

    // The hours the Sun can see at the summer solstice, 6 degrees below the horizon.
    s.De = 24 * Hemisphere(e.lieu.Phi);
    e.noyau.Al = -6;
    ArcSemiDiurne(e);
    double premiere = Int(12 - s.aH / 15), derniere = Int(s.aH / 15 + 12);
    // The astrolabe's lines run all day and at every declination: lengthened
    // for its own drawing, page 6's option (the user's, for every dial)
    // left as he set it.
    bool allongees = e.cadran.lignes.HeuresAllongees == -1;
    if (astrolabe) {
        premiere = 0;
        derniere = 23;
        allongees = true;
    }

    LigneOmbre l;
    // Texts the comments share: the label and hour of the line, the comment's
    // last conversion (with its part texts), and the declinations, the same on
    // every line.
    std::string libelle, debut;
    double heureFaite = std::nan("");
    PartiesSexa parties;
    std::vector<std::pair<double, std::string>> declinaisons;
    PourVariable(e.instant.He, premiere, derniere, 1, [&] {
        const double He = e.instant.He;
        l.Lever();
        std::size_t indice = 0;
        double bas = -28, haut = 24;
        if (allongees) {
            if (e.plan.Psi >= 0) haut = 85;
            else bas = -85, haut = 28;
            g.LibelleLigne = "H. Vraies  entières  " + std::string(" ");
        } else {
            g.LibelleLigne = "H. Vraies  entre solstices  " + std::string(" ");
        }
        if (astrolabe) bas = -88, haut = 88;
        PourVariable(s.De, bas, haut, pasDe, [&] {
            const std::size_t k = indice++;
            const Transit t = TransitDuSysteme(e, indication);
            s.TP = t.TP;
            l.couleur = 9;
            if (indication == 3070) {
                g.LibelleLigne = "Heure du Soleil " + std::string(" ");
                l.couleur = 0;
            }
            s.aH = (He - s.TP) * 15;
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            const bool centre = type == 700 && Multiple(s.De, 10) && std::fabs(e.plan.Psi) > 1;
            if (centre) Angle_YCK(e);
            Calculs_xy_Répartition(e);
            l.largeur = He == 14 ? 2 : 1;
            if (astrolabe) {
                g.TexteCom = ValeursAstrolabe(e) + "  GKS = " + V3(s.GKS) + "  Ygk= " + V3(s.Ygk) +
                             "  Om= " + V3(e.point.Rayon_Point * e.dimensions.Unite);
            } else {
                const std::string aH = SexaDm(e, s.aH);
                if (k >= declinaisons.size()) declinaisons.resize(k + 1, {std::nan(""), {}});
                if (!(declinaisons[k].first == s.De)) declinaisons[k] = {s.De, SexaDm(e, s.De)};
                const std::string ha = SexaDm(e, s.ha);
                const std::string az = SexaDm(e, s.Az);
                if (!(heureFaite == He) || libelle != g.LibelleLigne) {
                    libelle = g.LibelleLigne;
                    debut = libelle + SexaHm(e, He);
                    heureFaite = He;
                    parties.Garder(e.noyau);
                }
                g.TexteCom = debut;
                g.TexteCom += "  Az :";
                g.TexteCom += az;
                g.TexteCom += "   h :";
                g.TexteCom += ha;
                g.TexteCom += "   De :";
                g.TexteCom += declinaisons[k].second;
                g.TexteCom += "   aH  :";
                g.TexteCom += aH;
                parties.Rendre(e.noyau);
                if (centre) {
                    g.TexteCom += " YCK = " + SexaDm(e, s.YCK) + "   (" + ArrondiTexteFichierXY(s.YCK, 2) + "°)" +
                                  "  CK = " + ArrondiTexteFichierXY(s.DistCK * e.dimensions.Unite, 1) + "mm";
                }
            }
            if (!EcrirePointOmbre(e, l, g.TexteCom)) return true;
            // The numeral beyond the last point of the line's drawn part.
            const bool numero = (classe != 5 || s.De <= 0) && (type != 2030 || std::fabs(s.De) == 24) &&
                                (!astrolabe || s.De <= -12);
            if (numero) {
                const PointMm p = EnMillimetres(e);
                g.TypeHeureChiffres = 0;
                StockerChiffreHoraire(e, He, p.x * 1.02 - 1, p.y * 1.02);
            }
            return true;
        });
        return true;
    });
}

void Bande_Meridienne(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    LigneOmbre l;
    PourVariable(e.instant.He, 11, 13, 1, [&] {
        const double h = e.instant.He;
        BouclePour(0.0, 55.0, 5.0, [&](double& m) {
            if (h == 13 && m > 0) return false;
            l.Lever();
            PourVariable(s.De, -23.5, 23.5, 47, [&] {
                s.TP = 12;
                l.couleur = 9;
                s.aH = (h + m / 60 - s.TP) * 15;
                PointDuSoleil(e);
                const PointMm p = EnMillimetres(e);
                l.largeur = Multiple(m, 15) ? 2 : 1;
                if (h == 12 && m == 0) {
                    l.largeur = 4;
                    l.couleur = 12;
                }
                // Only the plane's side is tested: points of the night are
                // written, and the point writer draws them as night.
                if (!e.point.EtatPoint.empty()) return true;
                g.TexteCom = "  Méridienne" + SexaHm(e, h + m / 60) + "   De :" + SexaDm(e, s.De) + "   aH  :" +
                             SexaDm(e, s.aH);
                EcrirePointCalcule(e, l, p, g.TexteCom);
                if (s.De == -23.5) EcrirePointMm(e, l, p.x, p.y, g.TexteCom);
                if (m == 0) {
                    g.TypeHeureChiffres = 0;
                    StockerChiffreHoraire(e, h, p.x, p.y * 1.1);
                }
                return true;
            });
            return true;
        });
        return true;
    });
}

void Lignes_Temps_Sideral(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    // The other half-year than the one last given for this dial; the first: 1.
    const CadranDeLaReponse cadran = CadranEnVigueur(e);
    double semestre = g.SemestreSideral.Pour(cadran).value_or(0);
    if (semestre == 0) semestre = 2;
    semestre = semestre == 2 ? 1 : 2;
    semestre = DemanderNombreChronometre(e, "Donner le N° du semestre", " Séparation des semestres ",
                                         TexteNombre(semestre), {"le numéro du semestre (1 ou 2)", "1"})
                   .Ou(0);
    g.SemestreSideral.Retenir(cadran, semestre);
    PlageHeures heures = DemanderHeures(
        e, " Ligne pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ", "CHOIX DE L'HEURE", 0, 23);
    if (!heures.toutes && heures.premiere > 24) heures.premiere = heures.derniere = 12;

    // The layer of the numerals follows the half-year; one that no whole
    // number holds gets no numeral.
    const auto couche = VersEntier32(ArrondiPair(semestre));
    const bool astrolabe = e.cadran.Fami == 5;
    LigneOmbre l;
    // The comment's texts: the right ascensions, the same for every hour, and
    // the hour's, the comment's last conversion, with its part texts.
    std::vector<std::pair<double, std::string>> ascensions;
    double heureFaite = std::nan("");
    std::string heure;
    PartiesSexa parties;
    PourVariable(e.instant.He, heures.premiere, heures.derniere, 1, [&] {
        const double He = e.instant.He;
        l.Lever();
        BouclePour(0, 120, 1, [&](int& k) {
            s.Ad = (semestre == 1 ? 18 : 6) + k / 10.0;
            s.TP = TransitDuSysteme(e, 3300).TP;
            s.aH = (He - s.TP) * 15;
            s.Lv = Atan2D(sinD(15 * s.Ad), cosD(15 * s.Ad) * cosD(s.Epsi));
            s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
            PointDuSoleil(e);
            const bool six = Multiple(He, 6);
            l.couleur = six ? 12 : 2;
            l.largeur = six ? 2 : 1;
            if (astrolabe) s.ha = 1;
            const auto i = static_cast<std::size_t>(k);
            if (i >= ascensions.size()) ascensions.resize(i + 1, {std::nan(""), {}});
            if (!(ascensions[i].first == s.Ad)) ascensions[i] = {s.Ad, SexaDm(e, 15 * s.Ad)};
            if (!(heureFaite == He)) {
                heure = SexaHm(e, He);
                heureFaite = He;
                parties.Garder(e.noyau);
            }
            g.TexteCom = " Temps sidéral  TS : ";
            g.TexteCom += heure;
            g.TexteCom += " Ascension droite AD  : ";
            g.TexteCom += ascensions[i].second;
            parties.Rendre(e.noyau);
            // An invalid point leaves the pen as it is: the line goes on from
            // the last valid point.
            if (!PointValide(e)) return true;
            const PointMm p = EnMillimetres(e);
            EcrirePointCalcule(e, l, p, g.TexteCom);
            if (couche && ArrondiPair(semestre * semestre * semestre + s.De) == 0) {
                g.TypeHeureChiffres = *couche;
                StockerChiffreHoraire(e, He, e.dimensions.Unite * e.point.Xk, e.dimensions.Unite * e.point.Yk);
            }
            return true;
        });
        l.Lever();
        return true;
    });
}
