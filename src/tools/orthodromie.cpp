#include "tools/orthodromie.h"

#include <cmath>

#include "app/dispatch.h"
#include "app/mes_lieux.h"
#include "app/villes.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/lieu_de_l_outil.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/saisie_unites.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"

namespace {

[[noreturn]] void Abandonner(const std::string& message) {
    throw ActionAbandonnee(message, Boutons::OK | Boutons::Exclamation, "");
}

// The course and distance from the origin to the distant place of the
// report request, into AzOrtho and ArcKm.
void CoursVersLieuEloigne(Etat& e) {
    auto& r = e.rapport;
    Azimut_Orthodromique(e, r.PhiOrigine, r.LgOrigine, r.PhiEloigne, r.LgEloigne, e.outils.AzOrtho, e.outils.ArcKm);
}

// The origin is the current place again.
void RetourAOrigine(Etat& e) {
    e.lieu.Phi = e.rapport.PhiOrigine;
    e.lieu.Lg = e.rapport.LgOrigine;
    e.lieu.Lieu = e.rapport.LieuOrigine;
}

// A text padded with blanks up to `largeur` characters, the original left as it was.
std::string Cadre(std::string texte, int largeur) { return Cadrer_Droite(texte, largeur); }

}  // namespace

ChampsOrthodromie ChampsDuLieu(bool origine, double Phi, double Lg, const std::string& nom) {
    return {{origine ? "Text1" : "Text3", ArrondiTexte(Phi, 4)},
            {origine ? "Text2" : "Text4", ArrondiTexte(Lg, 4)},
            {origine ? "Text7" : "Text8", nom}};
}

ChampsOrthodromie Lieu_Depuis_Villes(Etat& e, const std::string& nom, bool origine) {
    const auto c = Coordonnees_Ville(e, nom);
    if (!c) Abandonner(MessageVilleAbsente);
    return ChampsDuLieu(origine, c->Phi, c->Lg, nom);
}

ChampsOrthodromie Lieu_Depuis_Mon_Fichier(Etat& e, const std::string& nom, bool origine) {
    if (nom.empty()) Abandonner(MessageAucunLieuChoisi);
    // The file's search fills the place it is given: the page's, not the
    // place in force.
    const LieuDeLOutil lieu(e, {nom, e.lieu.Phi, e.lieu.Lg});
    e.reglages.Mode_Mon_Fichier = 4;
    // A name missing from the file has had the file's own message.
    if (!Mon_Fichier_Lieux(e).trouve) return {};
    return ChampsDuLieu(origine, e.lieu.Phi, e.lieu.Lg, e.lieu.Lieu);
}

ChampsOrthodromie Calculs_Orthodromie(Etat& e, const std::string& latOrigine, const std::string& lgOrigine,
                                      const std::string& latDestination, const std::string& lgDestination) {
    // Every field is read before anything is computed, as every latitude and
    // longitude field reads (a compass letter gives the side): a text that is
    // not one in its range abandons with its refusal.
    double phi1 = NombreSaisiOuAbandon(latOrigine, AttenduLatitude());
    double lg1 = NombreSaisiOuAbandon(lgOrigine, AttenduLongitude());
    double phi2 = NombreSaisiOuAbandon(latDestination, AttenduLatitude());
    double lg2 = NombreSaisiOuAbandon(lgDestination, AttenduLongitude());
    // Longitudes of several turns are brought within one, so that their
    // difference stays a number.
    for (double* lg : {&lg1, &lg2})
        if (std::fabs(*lg) > 360) *lg = std::fmod(*lg, 360);
    auto& o = e.outils;
    Azimut_Orthodromique(e, phi1, lg1, phi2, lg2, o.AzOrtho, o.ArcKm);
    double Az = e.astre.Az;
    if (Az > 180) Az -= 360;
    return {
        {"Text5", ArrondiTexte(o.AzOrtho, 3) + "  (degrés décimaux)"},
        {"Text6", TexteNombre(o.ArcKm) + " km"},
        {"Text9", ArrondiTexte(o.ArcKm * FacteurRoute, 3) + " km."},
        {"Text15", ArrondiTexte(o.ArcKm * FacteurMontagne, 3) + " km."},
        {"Text14", SexaDms(e, Az) + "  (degrés sexagésimaux)"},
    };
}

NombreAttendu AttenduPartieDecimaliser(int k) {
    static const char* const quoi[] = {"les degrés", "les minutes", "les secondes"};
    static const char* const exemple[] = {"48", "51", "24"};
    return {quoi[k], exemple[k]};
}

NombreAttendu AttenduSexagesimaliser() { return {"la valeur en degrés ou en heures décimaux", "48.8566"}; }

std::string Decimaliser_Texte(const std::string& d, const std::string& m, const std::string& s) {
    // An empty field counts as 0 (48 degrees and nothing else is 48); a text
    // that is not a number abandons with its refusal.
    auto partie = [](const std::string& t, int k) {
        if (t.find_first_not_of(" \t") == std::string::npos) return 0.0;
        return NombreSaisiOuAbandon(t, AttenduPartieDecimaliser(k));
    };
    const double x = Decimaliser(partie(d, 0), partie(m, 1), partie(s, 2));
    if (!std::isfinite(x)) Abandonner(MessageValeurTropGrande);
    return ArrondiTexte(x, 5) + " °";
}

std::string Sexagesimaliser_Texte(const std::string& x) {
    const double v = NombreSaisiOuAbandon(x, AttenduSexagesimaliser());
    return SexaDms(v) + " ou " + SexaHms(v);
}

void Orthodromie_Deux_Lieux(Etat& e) {
    CoursVersLieuEloigne(e);
    const auto& r = e.rapport;
    const auto& l = e.lieu;
    const double Az = e.outils.AzOrtho, km = e.outils.ArcKm;
    const double R = km * FacteurRoute;
    const std::string S = Az > 0 ? "W" : "E";
    double N = Az + 180;
    N = N - 360 * Int(N / 360);
    if (N > 180) N -= 360;

    std::string B;
    B += CrLf + Tab + "Lieu origine : " + r.LieuOrigine + "Phi = " + SexaDms(e, r.PhiOrigine) + Tab + " Lg = " +
         SexaDm(e, r.LgOrigine);
    B += CrLf + Tab + "Lieu éloigné : " + l.Lieu + " Phi = " + SexaDms(e, l.Phi) + Tab + " Lg = " + SexaDm(e, l.Lg) +
         CrLf;
    B += Tab + "Ou bien en degrés décimaux : " + CrLf;
    B += Tab + "Lieu origine : " + r.LieuOrigine + "Phi = " + ArrondiTexte(r.PhiOrigine, 3) + Tab + " Lg = " +
         ArrondiTexte(r.LgOrigine, 3);
    B += CrLf + Tab + "Lieu éloigné : " + l.Lieu + " Phi = " + ArrondiTexte(l.Phi, 3) + Tab + " Lg = " +
         ArrondiTexte(l.Lg, 3) + CrLf;
    B += "Azimut orthodromique, origine SUD " + ArrondiTexte(Az, 3) + "° " + S + Tab +
         " Arc de grand cercle  terrestre en Km :" + ArrondiTexte(km, 3) + "km " + Tab + " Route environ : " +
         ArrondiTexte(R, 3) + " km   " + CrLf;
    B += "Azimut orthodromique, origine SUD " + SexaDm(e, Az) + S + CrLf;
    B += "Azimut orthodromique, origine NORD " + ArrondiTexte(N, 3) + "° " + S + CrLf;
    B += "Azimut orthodromique, origine NORD " + SexaDm(e, N) + S + CrLf + CrLf;

    e.rapport.TexteRapport += B;
    RetourAOrigine(e);
}

void Table_Orientation(Etat& e) {
    JourJulien(e);
    Ephemerides(e);

    // The report so far, or the header when it is empty; the report itself
    // is replaced only once the row is made, so an abandoned row loses nothing.
    std::string S0 = e.rapport.TexteRapport;
    if (S0.empty()) {
        S0 = Cadre("Lieu origine", 18) + Tab + Cadre(" Lieu éloigné", 18) + Tab + Cadre("Az.ortho.origine SUD ", 12) +
             Tab + Cadre("Arc en Km", 10) + Tab + Cadre(" Route  ", 27) + Tab + Cadre(" Les 2 dates L / C  ", 40) +
             Tab + Cadre("Amplitude , déclinaison", 20) + CrLf;
    }

    CoursVersLieuEloigne(e);
    const double R = e.outils.ArcKm * FacteurRoute;
    // The distant place's name; from here on the table is seen from the
    // origin, whose latitude gives the point's declination and the amplitude.
    const std::string lieuEloigne = e.lieu.Lieu;
    RetourAOrigine(e);

    auto& a = e.astre;
    a.Az = e.outils.AzOrtho;
    a.ha = 0;
    // The proposal writes the degree sign after the number; Cancel gives 0.
    a.ha = DemanderNombreUnite(*e.ui, " Almicantarat  du haut   de la montagne ? ", "Almicantarat", "0° ",
                               {"la hauteur du haut de la montagne en degrés", "2", -90, 90}, "°")
               .value_or(0);
    if (a.Az == 0) a.Az = 0.0001;
    const double Phi = e.lieu.Phi;
    e.noyau.Si = sinD(a.ha) * sinD(Phi) - cosD(a.ha) * cosD(Phi) * cosD(a.Az);
    a.De = AsinD(e.noyau.Si);
    // The search of the dates leaves the Sun of the last date found in De:
    // the amplitude and the column are the point's own declination.
    const double De = a.De;
    DeuxDatesDelaDe(e);
    a.De = De;
    const double A = Amplitude_Ortive(e);

    std::string ligne;
    ligne += Cadre(e.rapport.LieuOrigine, 18) + Tab;
    ligne += Cadre(lieuEloigne, 18) + Tab;
    ligne += "     " + Cadre(ArrondiTexte(e.outils.AzOrtho, 3) + "°", 15) + Tab;
    ligne += "          " + ArrondiTexte(e.outils.ArcKm, 3) + Cadre(" km   ", 10) + Tab;
    ligne += ArrondiTexte(R, 3) + Cadre(" km   ", 10) + Tab;
    ligne += Cadrer_Droite(e.noyau.DeuxDatesCourtes, 40) + Tab;
    ligne += ArrondiTexte(A, 3) + "° ,    " + SexaDms(e, a.De) + CrLf;

    e.rapport.TexteRapport = S0 + ligne;
}
