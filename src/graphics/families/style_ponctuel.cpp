// The shared point-style generator: its opening, its dispatch by graphism
// number, and what its cases share.
#include <cmath>

#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "graphics/analemmatiques.h"
#include "graphics/families/arcs_et_lignes_cas.h"
#include "graphics/families/graphismes_fami2.h"
#include "graphics/families/style_ponctuel_cas.h"
#include "graphics/families/tache_disque.h"

std::string MessageGraphismeNonProgramme(int numero) {
    return "  Procédure  graphismes cadrans famille 2, 3, 5, 6, 7 " + TexteNombre(numero) + " non programmée. ";
}

// Opens the graphism and runs the Julian day and the obliquity of the ecliptic before the switch,
// so every case below starts after these three calls have worked on the state.
void Graphismes_Fami2_3_5_6_7(Etat& e) {
    OuvrirGraphisme(e);
    JourJulien(e);
    ObliquitéDeLécliptique(e);
    const int n = e.graphismes.NumGraphisme;
    switch (n) {
        case 5120: Lignes_Heures_Vraies(e); break;
        case 5165: Bande_Meridienne(e); break;
        case 5260: Heures_Duree_Du_Jour(e); break;
        case 5270: Heures_Nuremberg(e); break;
        case 5380: Lignes_Temps_Sideral(e); break;
        case 5400: Huits_Par_Longitude(e); break;
        case 5420: Huits_Par_Date(e); break;
        case 5440: Huit_Autour_D_Une_Date(e); break;
        case 5740: Arcs_Signes_Ou_Saisons(e); break;
        case 5760: Arcs_Ascensions_Droites(e); break;
        case 5780: Courbe_Longitude_Ecliptique(e); break;
        case 5800: Arcs_Durees_Du_Jour(e); break;
        case 5820: Arcs_Remise_Nuremberg(e); break;
        case 5860: Arcs_Extremes_Lune(e); break;
        case 5900: Arc_Declinaison_Choisie(e); break;
        case 5920: Arc_D_Une_Journee(e); break;
        case 5960: Almucantars(e); break;
        case 6100: Lignes_Azimut(e); break;
        case 6160: Lignes_Prieres(e); break;
        case 6180: Lignes_Maisons(e); break;
        case 6230: Section_Cycloide(e); break;
        case 6240: Styles_Quart_De_Cercle(e); break;
        case 6280: Lignes_Fuseaux(e); break;
        case 6400: Sections_Cardioide(e); break;
        case 5160: Tache_Disque(e); break;
        case 5162: Taches_Oeilleton_Toroides(e); break;
        // A number with no case only shows a timed message box with an OK button, and nothing is
        // drawn.
        default:
            MsgBoxChronometree(e, MessageGraphismeNonProgramme(n), Boutons::OK, "");
            break;
    }
}

// Proposes ReponseToutesHeures as the answer and accepts it as the only text. That exact text
// gives the whole range with toutes true. Any other answer gives the integer part of its number,
// or of 0 when none is read, as both ends. For example, "9.7" gives {9, 9, false}.
PlageHeures DemanderHeures(Etat& e, const std::string& prompt, const std::string& titre, double premiere,
                           double derniere) {
    const ReponseNombre r =
        DemanderNombreChronometre(e, prompt, titre, ReponseToutesHeures, AttenduHeureOuToutes(ReponseToutesHeures),
                                  {ReponseToutesHeures}, "h");
    if (r.texte == ReponseToutesHeures) return {premiere, derniere, true};
    const double h = Int(r.Ou(0));
    return {h, h, false};
}

// Picks the transit hour TP and the degrees per hour f for each hour system; any other indication
// falls to 12 h and 15. Example for 3070 with Lg = 30 and LgAutreLieu = 15: TP = 12 + 2 - 1 = 13.
// Example for 3180 with d = 10: f = 10 * 15 / 12 = 12.5.
Transit TransitDuSysteme(const Etat& e, int indication, double d, double secondes) {
    const double Lg = e.lieu.Lg, Eq = e.astre.Eq;
    switch (indication) {
        case 3070: return {Arrondi(12 + Lg / 15 - e.graphismes.LgAutreLieu / 15, 4), 15};
        case 3110: return {24 - d / 2, 15};
        case 3160: return {d / 2, 15};
        case 3180: return {6, d * 15 / 12};
        case 3185: return {6, (24 - d) * 15 / 12};
        case 3190: return {Int(d + 0.5) / 2, 15};
        case 3300: return {e.astre.Ad, 15};
        case 3250: case 3260: case 3270: return {12 + Lg / 15 + Eq + secondes / 3600, 15};
        case 3280: case 3290: return {12 + Eq, 15};
        default: return {12, 15};  // true local time: 3030, 3085, 3100
    }
}

bool PointValide(const Etat& e) { return e.point.EtatPoint.empty() && e.point.EtatJour.empty(); }

// Xk and Yk are in units of the straight style; multiplying by Unite gives millimetres. For
// example, Xk = 0.5 with Unite = 80 gives x = 40.
PointMm EnMillimetres(const Etat& e, int decimales) {
    const double u = e.dimensions.Unite;
    return {Arrondi(e.point.Xk * u, decimales), Arrondi(e.point.Yk * u, decimales)};
}

// The line is moved to the piece of the last computed point before writing, so a point on the far
// side of a cut starts a new line.
void EcrirePointCalcule(Etat& e, LigneOmbre& l, const PointMm& p, std::string& commentaire) {
    l.VersLeMorceau(e.point.Morceau);
    EcrirePointMm(e, l, p.x, p.y, commentaire);
}

// trace is read before the first write, because style 0 is forced for the repeated point and
// styleTrace is put back afterwards. A point whose style is not 5 is written only once.
void EcrireEtReprendre(Etat& e, LigneOmbre& l, const PointMm& p, std::string& commentaire) {
    l.VersLeMorceau(e.point.Morceau);
    const bool debut = l.style == 5;
    const int trace = l.styleTrace;
    EcrirePointMm(e, l, p.x, p.y, commentaire);
    if (!debut) return;
    l.style = 0;
    EcrirePointMm(e, l, p.x, p.y, commentaire);
    l.style = trace;
}

// Each value goes through V3, which rounds its text to 3 decimals.
std::string ValeursAstrolabe(const Etat& e) {
    const EtatAstre& s = e.astre;
    return "  aH = " + V3(s.aH) + "  De = " + V3(s.De) + " Ha = " + V3(s.ha) + "  Az = " + V3(s.Az);
}
