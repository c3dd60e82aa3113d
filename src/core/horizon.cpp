/*
 * Computes where a body stands in the observer's sky and the quantities around it: altitude and
 * azimuth from declination and hour angle, the inverse, the hour angle at which a body crosses an
 * altitude circle, the rising amplitude, a great-circle course, and the refraction. The functions
 * take their inputs from e.astre and e.lieu and write their results back into e.astre. They also
 * leave the last sine and cosine in e.noyau.Si and e.noyau.Co. The modes in e.noyau
 * (AvecRefraction, HeuresAllongeesNuit, ModeExemples) steer them, and under numeric examples two
 * of them append their working to e.rapport.TexteRapport.
 */
#include "core/horizon.h"

#include <cmath>

#include "core/compteurs.h"
#include "core/etat.h"
#include "core/explications.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"

namespace {

// Gives -1, 0 or 1. It is used to clamp a sine or cosine that rounding pushed just beyond ±1 back
// to exactly ±1, so the arc functions stay in their domain: a Co of 1.0000000002 becomes 1.
double Signe(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

}  // namespace

void Azimut_et_hauteur(Etat& e) {
    EtatAstre& s = e.astre;
    const double Phi = e.lieu.Phi;
    // Cleared first so that a point above -6 degrees keeps no mark left by a previous point.
    e.point.EtatJour.clear();
    // Each sine and cosine once (the same values, the same operations).
    const SinusCosinus De = SinCosD(s.De), aH = SinCosD(s.aH), phi = e.noyau.TrigoLatitude(Phi);
    // The numerator is the body's westward component and the denominator its component towards the
    // south, so the angle is counted from the south, positive to the west; any result above 180 is
    // folded into (-180, 180].
    double Az = Atan2D(De.c * aH.s, phi.s * De.c * aH.c - phi.c * De.s);
    if (Az > 180) Az -= 360;
    s.Az = Az;
    e.noyau.Si = phi.s * De.s + phi.c * De.c * aH.c;
    s.ha = AsinD(e.noyau.Si);
    // The true altitude, kept before refraction is added: the explanation shows it and the
    // refraction example is computed from it.
    const double h0 = s.ha;
    // Any nonzero AvecRefraction adds the refraction, and it is computed for the true altitude.
    if (e.noyau.AvecRefraction != 0) s.ha = s.ha + Réfraction_pour_h_vraie(e, s.ha);
    if (s.ha < -6) e.point.EtatJour = " Nuit ";
    // Runs after the night test, so HeuresAllongeesNuit = -1 removes the mark even below -6
    // degrees.
    if (e.noyau.HeuresAllongeesNuit == -1) e.point.EtatJour = "";

    if (ExemplesChiffres(e)) {
        std::string& r = e.rapport.TexteRapport;
        r += CrLf + CrLf;
        LigneExplication(r, " Procédure  Azimut_et_hauteur ");
        LigneExplication(r, " Lieu : " + e.lieu.Lieu);
        LigneExplication(r, " Longitude : " + SexaDms(e, e.lieu.Lg));
        LigneExplication(r, " De " + ArrondiTexte(s.De, 3) + Tab + " Phi " + TexteNombre(Phi) + Tab + " aH, anle horaire " +
                     TexteNombre(s.aH));
        LigneExplication(r, " De " + SexaDms(e, s.De) + Tab + " Phi " + SexaDms(e, Phi) + Tab + " aH, anle horaire " +
                     SexaDms(e, s.aH));
        LigneExplication(r, " Azimut Az   degrés décimaux          " + ArrondiTexte(s.Az, 3));
        LigneExplication(r, " Azimut Az   degrés sexagésimaux  " + SexaDms(e, s.Az));
        LigneExplication(r, " Booléen de réfraction : " + TexteBooleen(e.noyau.AvecRefraction != 0));
        LigneExplication(r, " Hauteur vraie " + ArrondiTexte(h0, 3));
        LigneExplication(r, " Hauteur vraie " + SexaDms(e, h0));
        r += CrLf + CrLf;
        // Mode 7 makes the refraction call write its own explanation; its value is discarded, and
        // the mode is then set to 6.
        e.noyau.ModeExemples = 7;
        Réfraction_pour_h_vraie(e, h0);
        e.noyau.ModeExemples = 6;
    }
    CompterAppel(e, Compteur::Azimut_et_hauteur, "Azimut_et_hauteur ");
}

void AhDe_f_haAz(Etat& e) {
    EtatAstre& s = e.astre;
    const double Phi = e.lieu.Phi;
    e.point.EtatJour = "";
    const double h = s.ha;
    // Only the value -1 turns the observed altitude into a true one here, whereas
    // Azimut_et_hauteur adds refraction for any nonzero value; the observed altitude is put back
    // at the end.
    if (e.noyau.AvecRefraction == -1) s.ha = h - Réfraction_pour_h_observée(h);
    // With an Az of exactly 0, sinD(Az) is 0, so the sign step at the end would multiply the hour
    // angle by 0; the nudge keeps its size and gives it the + sign.
    if (s.Az == 0) s.Az = 0.0001;
    e.noyau.Si = sinD(Phi) * sinD(s.ha) - cosD(s.ha) * cosD(Phi) * cosD(s.Az);
    s.De = Arrondi(AsinD(e.noyau.Si), 5);
    double Co = (sinD(s.ha) - sinD(Phi) * sinD(s.De)) / (cosD(Phi) * cosD(s.De));
    if (std::fabs(Co) > 1) Co = Signe(Co);
    e.noyau.Co = Co;
    // The hour angle's size from the Sun's direction itself (its components
    // to the west and towards the meridian, in the plane of the equator): the
    // arc cosine of Co loses half its digits near the meridian, where Co is
    // near 1 or -1, and the rounding of De then moved the hour angle by up to
    // a tenth of a degree, so that a point on the meridian left it or crossed
    // it depending on the latitude's last digits.
    const double versOuest = std::fabs(sinD(s.Az)) * cosD(s.ha);
    const double versMidi = cosD(s.Az) * cosD(s.ha) * sinD(Phi) + sinD(s.ha) * cosD(Phi);
    // (The arc cosine still guards against a cosine that is not a number.)
    const double parCo = AcosD(Co);
    // Both components are zero only for a body at a celestial pole, where atan2 has no direction,
    // so the arc cosine is used instead.
    const double taille = versOuest == 0 && versMidi == 0 ? parCo : Atan2D(versOuest, versMidi);
    s.aH = Arrondi(taille, 5);
    // The size is always taken positive, then given the sign of the azimuth: a body to the west
    // (Az > 0) has a positive hour angle.
    s.aH = std::fabs(s.aH) * Signe(sinD(s.Az));
    s.ha = h;
}

void ArcSemiDiurne(Etat& e) {
    EtatAstre& s = e.astre;
    const double Phi = e.lieu.Phi, Al = e.noyau.Al;
    const double NF = sinD(Al) - sinD(Phi) * sinD(s.De);
    double DF = cosD(Phi) * cosD(s.De);
    // DF is 0 when Phi or De is ±90; 1e-9 turns the division into a huge Co, which the clamp below
    // brings to ±1.
    if (DF == 0) DF = 1e-9;
    double Co = NF / DF;
    // A Co above 1 gives aH = 0 (the circle is never reached), and one below -1 gives 180 (the
    // body stays above). Example: Phi 45, De 0, Al 0 gives NF 0, Co 0 and aH 90, i.e. 6 hours on
    // each side of the passage.
    if (std::fabs(Co) > 1) Co = Signe(Co);
    e.noyau.Co = Co;
    s.aH = AcosD(Co);

    if (ExemplesChiffres(e)) {
        std::string& r = e.rapport.TexteRapport;
        r += CrLf;
        LigneExplication(r, " Procédure  ArcSemiDiurne ");
        LigneExplication(r, " Lieu : " + e.lieu.Lieu);
        LigneExplication(r, " Longitude : " + SexaDms(e, e.lieu.Lg));
        LigneExplication(r, " Almicantarat,  cercle de hauteur  choisi : " + ArrondiTexte(Al, 5));
        LigneExplication(r, " Almicantarat,  cercle de hauteur  choisi : " + SexaDms(e, Al));
        LigneExplication(r, " De  : " + TexteNombre(s.De) + Tab + " Phi  : " + TexteNombre(Phi));
        LigneExplication(r, " De " + SexaDms(e, s.De) + Tab + " Phi " + SexaDms(e, Phi));
        LigneExplication(r, " NF, numérateur de la fraction,  NF = sinD(Al) - sinD(Phi) * sinD(De)  : " + ArrondiTexte(NF, 5));
        LigneExplication(r, " DF, dénominateurateur de la fraction,  DF = cosD(Phi) * cosD(De))  :  " + ArrondiTexte(DF, 5));
        LigneExplication(r, " CO, cosinus de l'arc  semi diurne : Co = NF / DF : " + ArrondiTexte(Co, 5));
        LigneExplication(r, "  DF  ne doit pas être nul,   CO  compris antre -1 et +1");
        LigneExplication(r, " Arc  semi diurne : AcosD(Co) : " + ArrondiTexte(s.aH, 5));
        LigneExplication(r, " Arc  semi diurne : AcosD(Co) : " + SexaDms(e, s.aH));
        // Rising and setting are the passage time minus and plus aH / 15 hours.
        LigneExplication(r, " Levé local  : " + SexaHms(e, s.TP - s.aH / 15));
        LigneExplication(r, " Passage local , TP = 12 + Eq+  Lg /15 : " + SexaHms(e, s.TP));
        LigneExplication(r, " Couché local  : " + SexaHms(e, s.aH / 15 + s.TP));
        r += CrLf;
    }
    CompterAppel(e, Compteur::ArcSemiDiurne, "Arc Semi Diurne");
}

double Amplitude_Ortive(Etat& e) {
    // sin A = sin De / cos Phi. At Phi 45 and De 23.44 this is 0.3978 / 0.7071 = 0.5626, so A is
    // about 34.2. At Phi 70 it is 1.163, which is clamped to 1 and gives 90.
    double Si = sinD(e.astre.De) / cosD(e.lieu.Phi);
    if (std::fabs(Si) > 1) Si = Signe(Si);
    e.noyau.Si = Si;
    return AsinD(Si);
}

void Azimut_Orthodromique(Etat& e, double& phi1, double& lg1, double& phi2, double& lg2, double& azimut,
                          double& distance) {
    if (phi1 == 0) phi1 = 1e-8;
    if (phi2 == 0) phi2 = 1e-8;
    double Si = sinD(lg2 - lg1);
    // Δlg = lg2 - lg1 with longitudes positive west, so a destination further west gives a
    // positive sine; the denominator is the southward component, which makes the course count from
    // the south.
    double Co = sinD(phi1) * cosD(lg2 - lg1) - cosD(phi1) * tanD(phi2);
    double Az = Atan2D(Si, Co);
    // First brought into [0, 360), then folded into (-180, 180].
    Az = Az - std::floor(Az / 360) * 360;
    if (Az > 180) Az -= 360;
    e.astre.Az = Az;
    azimut = Arrondi(Az, 5);
    // Cosine of the central angle by the spherical law of cosines.
    Co = sinD(phi2) * sinD(phi1) + cosD(phi1) * cosD(phi2) * cosD(lg1 - lg2);
    e.noyau.Si = Si;
    e.noyau.Co = Co;
    const double d = AcosD(Co);
    // The distance is scaled so that 180 degrees are 20000 km: an arc of 90 gives 10000 km.
    distance = Arrondi(d * 20000 / 180, 3);
    e.astre.DistOrtho = d;
}

double Réfraction_pour_h_observée(double h) {
    const double mmHg = 760, T_Celcius = 10;
    // An altitude below -1.74 becomes |h| - 2 (so -3 becomes 1). The formula is therefore never
    // evaluated there, nor near its pole at h = -4.41.
    if (h < -1.74) h = std::fabs(h) - 2;
    double R = 1 / tanD(h + 7.31 / (h + 4.41));
    // At 760 mm Hg and 10 Celsius both factors are exactly 1, so this step leaves R unchanged.
    R = R * mmHg / 760 * 283 / (273 + T_Celcius);
    if (R < 0) R = 0;
    // R is in arc minutes; passing it as minutes to Decimaliser gives degrees. At h = 0, the
    // argument is 1.6576, 1/tan is 34.55', so R is 0.576 degrees.
    return Decimaliser(0, R, 0);
}

double Réfraction_pour_h_vraie(double h) {
    double R = Réfraction_pour_h_observée(h);
    // A fixed-point iteration: the observed altitude is h + R, so R is recomputed from it. With
    // the first call, the function is called 7 times in all.
    for (int i = 0; i <= 5; ++i) R = Réfraction_pour_h_observée(h + R);
    return Arrondi(R, 8);
}

// Returns the same value as the plain overload; only in mode 7 does it append the formulas to the
// report.
double Réfraction_pour_h_vraie(Etat& e, double h) {
    const double R = Réfraction_pour_h_vraie(h);
    if (e.noyau.ModeExemples == 7) {
        std::string& r = e.rapport.TexteRapport;
        r += CrLf;
        LigneExplication(r, " Function Réfraction_pour_h_vraie(h)");
        LigneExplication(r, Tab + " Données :" + " h = " + TexteNombre(h) + Tab + " mm Hg = 760 " + Tab + " T.  Celcius = 10");
        LigneExplication(r, " Formule 1 :  Rf2 = Réfraction_pour_h_observée( " + SexaDms(e, h) + ")");
        LigneExplication(r, Tab + " Formule 2 :  For i = 0 To 5");
        LigneExplication(r, " Formule 3 : Rf2 = Réfraction_pour_h_observée(Hauteur + Rf2)");
        LigneExplication(r, " Formule 4 : Next i ");
        LigneExplication(r, " Pour hauteur vraie  Rf = " + SexaDms(e, R));
        r += CrLf;
        LigneExplication(r, "  Code de la Function Réfraction_pour_h_observée(h), appelée 5 fois !");
        LigneExplication(r, " Formule 1 :  If h < -1.74 Then Let h = Abs(h) - 2 ");
        LigneExplication(r, " Formule 2  :  Rf = 1 / tanD(h + 7.31 / (h + 4.41))");
        LigneExplication(r, " Formule 3  :  Rf = Rf * mmHg / 760 * 283 / (273 + T_Celcius)");
        LigneExplication(r, " Formule 4  :  If Rf < 0 Then Rf = 0");
        r += CrLf;
    }
    return R;
}
