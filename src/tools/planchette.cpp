/*
 * Computes a wall's gnomonic declination Dg from one board reading, then draws the board's figure
 * and writes the report texts. The circle-board and millimetre-sheet methods take the Sun at the
 * typed instant: ephemeris, true-noon transit, hour angle, then azimuth. Each subtracts or adds
 * the wall/shadow angle to that azimuth. The Bedos method works backwards, from the shadow's
 * altitude to the hour angle and so to the instant, which it refines before taking the azimuth.
 * DemiTour folds every Dg into (-180, 180].
 */
#include "tools/planchette.h"

#include <cmath>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "platform/palette.h"
#include "platform/surface.h"

// 1800/Pi is about 572.96 mm: the circumference is then 3600 mm, 10 mm per degree.
double RayonParDefaut() { return Arrondi(1800 / Pi, 2); }

// For example, 270 stays 270 after the floor step and becomes -90; -180 becomes 180, so -180
// itself is never returned.
double DemiTour(double a) {
    a -= 360 * std::floor(a / 360);
    return a > 180 ? a - 360 : a;
}

namespace {

// True noon in hours: 12 plus the equation of time plus the longitude in hours, with positive
// longitudes west as the report's (O) shows.
void Transit(Etat& e) { e.astre.TP = 12 + e.astre.Eq + e.lieu.Lg / 15; }

}  // namespace

void SoleilDeLaLecture(Etat& e) {
    Ephemerides(e);
    Transit(e);
    // 15 degrees per hour, negative before transit.
    e.astre.aH = (e.instant.He - e.astre.TP) * 15;
    Azimut_et_hauteur(e);
}

bool Dg_Par_Corde(Etat& e, ValeursPlanchette& v) {
    const double R = v.RayonPlanchette, c = v.Corde;
    // Any side other than -1 counts as the right.
    const double g = v.CoteGauche == -1 ? -1 : 1;
    // A chord of either sign reaches at most the diameter; without a positive
    // diameter no chord fits.
    if (!(R > 0) || std::fabs(c) > 2 * R) {
        e.ui->MsgBox("Erreur : La corde  est de longueur  plus grande que le diamètre " + CrLf + " " +
                         TexteNombre(c) + " mm",
                     Boutons::OK | Boutons::Critique, "Corde");
        return false;
    }
    // The chord from the other end of the diameter to the same point; the
    // product form stays finite for the largest typed values.
    v.AutreCorde = Arrondi(std::sqrt((2 * R - c) * (2 * R + c)), 2);
    SoleilDeLaLecture(e);
    // The chord's central angle: with c equal to R, asin(0.5) is 30, so A is 60 and 30 degrees go
    // with side g onto the azimuth.
    const double A = 2 * AsinD(c / (2 * R));
    v.TexteAngleMurOmbre = ArrondiTexte(A, 2) + " ° ";
    e.plan.Dg = DemiTour(g * (90 - std::fabs(A)) + e.astre.Az);
    v.DgResultat = Arrondi(e.plan.Dg, 5);
    return true;
}

void Dg_Par_Papier_Millimetre(Etat& e, ValeursPlanchette& v, double x, double y) {
    SoleilDeLaLecture(e);
    if (x == 0) x = 1e-8;
    const double A = Atan2D(x, y);
    e.plan.Dg = DemiTour(e.astre.Az - A);
    v.AutreCorde = std::hypot(x, y);
    // Unlike the chord method, no degree sign is appended here.
    v.TexteAngleMurOmbre = ArrondiTexte(DemiTour(90 - A), 2);
    v.DgResultat = Arrondi(e.plan.Dg, 5);
}

bool Dg_Par_Planchette_Bedos(Etat& e, ValeursPlanchette& v) {
    EtatAstre& s = e.astre;
    const double Phi = e.lieu.Phi;
    const double x = v.OmbreX, y = v.OmbreY, st = v.StyleDroit;
    const std::string procheMidi = " Méthode inutilisable aux heures proches de midi vrai";

    Ephemerides(e);
    Transit(e);
    const double H0 = (e.instant.He - s.TP) * 15;
    // Under 7 degrees is under 28 minutes from true noon, where the altitude hardly changes with
    // the hour.
    if (std::fabs(H0) < 7) {
        e.ui->MsgBox("  Donner une heure approximative plus éloignée de  midi vrai", Boutons::OK | Boutons::Critique,
                     "");
        return false;
    }
    // The Sun's true altitude from the shadow tip; the side of noon is that of
    // the approximate hour.
    const double L = std::sqrt(y * y + x * x + st * st);
    // A tip below the pin (y negative) gives a positive altitude; the refraction is then removed
    // to get the true altitude.
    const double h0 = -AsinD(y / L);
    s.ha = h0 - Réfraction_pour_h_observée(h0);
    const double ha = s.ha;
    auto AngleHoraire = [&] {
        double Co = (sinD(ha) - sinD(Phi) * sinD(s.De)) / (cosD(Phi) * cosD(s.De));
        // Clamped so the arccosine stays defined; the sign of the approximate hour angle picks
        // morning or afternoon.
        if (std::fabs(Co) > 1) Co = Sgn(Co);
        e.noyau.Co = Co;
        s.aH = std::fabs(AcosD(Co)) * Sgn(H0);
    };
    AngleHoraire();
    if (std::fabs(s.aH) < 7) {
        e.ui->MsgBox(procheMidi, Boutons::OK | Boutons::Critique, "");
        return false;
    }
    // Between 7 and 15 degrees (within an hour of noon) the warning is shown but the computation
    // goes on.
    if (std::fabs(s.aH) < 15) e.ui->MsgBox(procheMidi, Boutons::OK | Boutons::Critique, "");

    // The instant of that hour angle, refined with the Sun of each new instant.
    for (int i = 0; i < 4; ++i) {
        e.instant.He = s.aH / 15 + s.TP;
        JourJulien(e);
        Ephemerides(e);
        Transit(e);
        AngleHoraire();
    }
    e.instant.He = s.aH / 15 + s.TP;
    JourJulien(e);
    Ephemerides(e);
    Azimut_et_hauteur(e);
    // Dg here is not rounded, unlike the other two methods.
    e.plan.Dg = DemiTour(s.Az - atnD(x / st));
    v.DgResultat = e.plan.Dg;
    return true;
}

void Figure_Planchette(Surface& s) {
    struct Trait {
        double x1, y1, x2, y2;
        int largeur;
        int couleur;  // palette index, -1 the picture's black
    };
    // The wall, the board's rim in perspective, the diameter, the pin and its
    // shadow, the two chords, and the plumb line on a white halo.
    static const Trait traits[] = {
        {20, 40, 20, 10, 2, 8},         {20, 10, 80, 5, 2, 8},          {80, 5, 80, 20, 1, -1},
        {80, 30, 80, 35, 1, -1},        {20, 30, 21, 31, 2, 8},         {21, 31, 25, 34, 2, 8},
        {25, 34, 32, 37, 2, 8},         {32, 37, 38, 38, 2, 8},         {38, 38, 50, 38, 2, 8},
        {50, 38, 60, 37, 2, 8},         {60, 37, 70, 35, 2, 8},         {70, 35, 76, 33, 2, 8},
        {76, 33, 80, 30, 2, 8},         {80, 30, 81, 25, 2, 8},         {81, 25, 80, 20, 2, 8},
        {20, 30, 80, 20, 1, -1},        {50, 8, 50, 25, 3, 9},          {34.5, 37.8, 50, 25, 2, 9},
        {35, 37.8, 20, 30, 1, -1},      {35, 37.8, 80, 20, 1, -1},      {35, 4, 35, 42, 5, 15},
        {35, 4, 35, 42, 2, 12},
    };
    // The scale is the surface's size in millimetres, which the table's coordinates use.
    s.Echelle(0, 0, s.LargeurMm(), s.HauteurMm());
    s.EpaisseurTrait(1);
    s.Effacer();
    // Index -1 is colour 0.
    auto Teinte = [](int i) { return i < 0 ? Couleur{0} : CouleurPalette(i); };
    for (const Trait& t : traits) {
        s.EpaisseurTrait(t.largeur);
        s.StyleTrait(0);
        s.Ligne(t.x1, t.y1, t.x2, t.y2, Teinte(t.couleur));
    }
    // The bob.
    s.EpaisseurTrait(2);
    s.StyleTrait(0);
    s.Rectangle(34, 40.8, 36, 43.2, 0);
}

void Stocker_Resultat(Etat& e, ValeursPlanchette& v, const TextesReleve& t) {
    const EtatLieu& l = e.lieu;
    // Longitude letters follow the positive-west rule: negative is (E).
    std::string b = l.Lieu + ",  " + "Latitude : " + ArrondiTexte(l.Phi, 4) + "° " + " ou  " + SexaDms(e, l.Phi) +
                    (Hemisphere(l.Phi) < 0 ? "(S)" : "(N) ") + ",  " + "Longitude: " + ArrondiTexte(l.Lg, 4) + "° " +
                    " ou  " + SexaDms(e, l.Lg) + (l.Lg < 0 ? "(E)" : "(O) ") + CrLf;
    b += e.instant.Dat + CrLf;
    b += " Heure   " + SexaHms(e, e.instant.He) + CrLf;
    b += " Rayon de la planchette " + t.Rayon + " mm " + CrLf;
    b += " Corde  " + v.CoteCorde + t.Corde + " mm " + CrLf;
    b += Tab + " Détection d'erreur probable de relevé : " + CrLf;
    // The line number is read and written back as a number.
    b += Tab + " N° ligne du relevé: " + TexteNombre(LireNombre(t.NumeroLigne)) + CrLf;
    b += Tab + " Autre corde, calculée : " + ArrondiTexte(v.AutreCorde, 2) + "mm " + CrLf;
    b += Tab + " Angle mur / ombre, calculé : " + t.AngleMurOmbre + CrLf;
    // The Bedos block appears only when the X text reads non-zero.
    if (LireNombre(t.X) != 0) {
        b += "  Par planchette Bedos de Celles" + CrLf;
        b += " x    = " + t.X + CrLf;
        b += " y   = " + t.Y + CrLf;
        b += "Style  droit = " + t.Style + CrLf;
    }
    b += " Dg = " + ArrondiTexte(v.DgResultat, 3) + "°" + " ou  " + SexaDms(e, v.DgResultat) +
         (e.plan.Dg < 0 ? "(E)" : "(O) ") + CrLf;
    // Each storing appends one block: the report becomes every stored block so far, and
    // TexteStocke keeps that whole text for the next one.
    e.rapport.TexteRapport = v.TexteStocke + CrLf + b;
    v.TexteStocke = e.rapport.TexteRapport;
}

void Resume_Planchette(Etat& e, const ValeursPlanchette& v, const std::string& lieu, double He,
                       const std::string& Dat) {
    // Appends straight to the report without touching TexteStocke, so a later storing starts again
    // from the stored blocks.
    std::string& r = e.rapport.TexteRapport;
    r += CrLf;
    r += lieu + CrLf;
    r += " Heure   " + SexaHms(e, He) + CrLf;
    r += Dat + CrLf;
    r += " Corde  " + ArrondiTexte(v.Corde, 1) + " mm " + v.CoteCorde + CrLf;
    r += " Dg = " + ArrondiTexte(v.DgResultat, 3) + "°" + CrLf;
}
