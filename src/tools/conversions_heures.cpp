#include "tools/conversions_heures.h"

#include <cmath>

#include "app/dispatch.h"
#include "app/horloge_legale.h"
#include "app/villes.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/lieu_de_l_outil.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/saisie_parties.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/trigo.h"
#include "skymap/carte_ciel.h"

namespace {

constexpr double SecondesParJour = 86400;

// The page's date and place fields as numbers.
struct DateLieuLue {
    DateSaisie date;
    double Phi, Lg;
};

// Every field is read before anything is changed: a text that is not a
// number in its field's range abandons with its refusal.
DateLieuLue LireDateLieu(const DateLieuHeures& d) {
    const DateSaisie date = ValeurOuAbandon(LireDate(d.Jour, d.Mois, d.An, AttenduDate{}));
    const double Phi = NombreSaisiOuAbandon(d.Latitude, AttenduLatitude());
    const double Lg = NombreSaisiOuAbandon(d.Longitude, AttenduLongitude());
    return {date, Phi, Lg};
}
// Centuries from 2000 within which the Sun is computed (years of about 1e13).
constexpr double SieclesCalculables = 1e11;

[[noreturn]] void Abandonner(const std::string& message) {
    throw ActionAbandonnee(message, Boutons::OK | Boutons::Exclamation, "");
}

// x brought into [0, p) as x - p Int(x / p); where that product has lost the
// remainder (x far beyond p), by the exact remainder instead.
double Ramener(double x, double p) {
    double r = x - p * Int(x / p);
    if (r >= 0 && r < p) return r;
    r = std::fmod(x, p);
    if (r < 0) r += p;
    return r < p ? r : 0;
}

// The origin of a system, in hours: the value its hour takes when the Sun
// is on the meridian (aH = 0). The sidereal origin of a conversion counts the
// given time as Greenwich's; the display shows the local sidereal time.
double Origine(const Etat& e, const EtatHeures& h, SystemeHeure s, bool conversion) {
    const double Lg = e.lieu.Lg;
    switch (s) {
        case SystemeHeure::Vraie: return 12;
        case SystemeHeure::Soleil: return 12 + Lg / 15;
        case SystemeHeure::Italique: return 24 - h.DureeJour / 2;
        case SystemeHeure::Babylonique: return h.DureeJour / 2;
        case SystemeHeure::Temporaire: return 6;
        case SystemeHeure::Sideral: return e.astre.Ad / 15 + (conversion ? Lg / 15 : 0);
        case SystemeHeure::Universel: return 12 + e.astre.Eq + Lg / 15;
    }
    return 12;
}

// The temporary hour's cell: the hour number while the Sun is up, the words
// of the twilight and the night below the horizon. On a day of length 0 no
// hour has a width: the night words, " Nuit " where an hour number would be.
std::string HeureTemporaire(Etat& e, EtatHeures& h) {
    const double aH = e.astre.aH;
    std::string texte = " Nuit ";
    if (h.LargeurHeure != 0) {
        const double n = Int(aH / h.LargeurHeure + 6 + 0.999);
        texte = TexteNombre(n) + (n == 1 ? "ère heure." : "ème heure.");
    }
    Azimut_et_hauteur(e);
    const double ha = e.astre.ha;
    if (ha < 0) {
        if (ha > -6)
            texte = aH > 0 ? " Crépuscule. " : (aH < 0 ? " Aube. " : " Nuit ");
        else
            texte = aH > 0 ? " Veillée." : " Nuit ";
    }
    return texte;
}

// The instant of the clock's turn: He from U, the Sun at that instant, then
// aH for U from the UT origin, and the display.
TextesChamps TourHorloge(Etat& e, EtatHeures& h, const DateLieuHeures& d) {
    // The turn's hour is counted from the page's meridian.
    const DateLieuLue lu = LireDateLieu(d);
    const LieuDeLOutil lieu(e, {e.lieu.Lieu, lu.Phi, lu.Lg});
    auto& a = e.astre;
    a.aH = (h.U - a.TP) * 15;
    e.instant.He = a.aH / 15 + 12 + a.Eq + e.lieu.Lg / 15;
    CooSoleilConv(e, h, d);
    a.TP = 12 + a.Eq + e.lieu.Lg / 15;
    a.aH = (h.U - a.TP) * 15;
    return Distributeur(e, h);
}

double LectureHorloge(Etat& e) { return e.plateforme.horloge->SecondesDepuisMinuit(); }

// Seconds before the next turn: the rest of the second begun at the last one.
double Attente(Etat& e, const EtatHeures& h) { return std::max(0.0, std::min(1.0, h.T + 1 - LectureHorloge(e))); }

}  // namespace

void CooSoleilConv(Etat& e, EtatHeures& h, const DateLieuHeures& d) {
    auto& i = e.instant;
    auto& a = e.astre;
    const auto [date, Phi, Lg] = LireDateLieu(d);
    // An instant so far that the ephemeris' powers of the time overflow is
    // refused before anything is changed.
    const double T1 = (JourJulienDeLaDate(date.An, date.Mo, date.Jo, i.He) - 2451545) / 36525;
    if (!(std::fabs(T1) <= SieclesCalculables)) Abandonner(MessageInstantHorsLimites);
    PoserDate(i, date);
    e.lieu.Phi = Phi;
    e.lieu.Lg = Lg;
    JourJulien(e);
    Ephemerides(e);
    double Co = tanD(-a.De) * tanD(e.lieu.Phi);
    if (std::fabs(Co) > 1) Co = Sgn(Co);
    e.noyau.Co = Co;
    h.DureeJour = AcosD(Co) / 7.5;
    h.LargeurHeure = 15;
}

TextesChamps Distributeur(Etat& e, EtatHeures& h) {
    auto& a = e.astre;
    TextesChamps t;
    a.aH = Ramener(a.aH, 360);
    if (a.aH > 180) a.aH -= 360;

    auto ligne = [&](SystemeHeure s, const char* champ) {
        a.TP = Origine(e, h, s, false);
        const double H = Ramener(a.aH / 15 + a.TP, 24);
        t[champ] = SexaHms(e, H, ChiffresSecondes::Zero);
        return H;
    };
    ligne(SystemeHeure::Vraie, "Text8");
    ligne(SystemeHeure::Soleil, "Text11");
    ligne(SystemeHeure::Italique, "Text14");
    ligne(SystemeHeure::Babylonique, "Text17");
    a.TP = 6;
    h.LargeurHeure = h.DureeJour / 12 * 15;
    t["Text20"] = HeureTemporaire(e, h);
    ligne(SystemeHeure::Sideral, "Text23");
    h.UTObtenu = ligne(SystemeHeure::Universel, "Text26");

    t["Text27"] = SexaMnS(e, a.Eq, ChiffresSecondes::Zero);
    Signes_Zodiaque_Tableau(e);
    t["Text28"] = SexaDm(e, a.De);
    const double Lv = Ramener(a.Lv, 360);
    const auto signe = static_cast<std::size_t>(std::min(Int(Lv / 30) + 1, 12.0));
    t["Text29"] = e.ciel.SignesZodiaque[signe];
    t["Text30"] = SexaDm(e, Lv - 30 * Int(Lv / 30));
    t["Text31"] = SexaDm(e, a.ha);
    if (a.Az > 180) a.Az -= 360;
    t["Text32"] = SexaDm(e, a.Az);
    if (h.HorlogeEnMarche)
        t["Text34"] = SexaHms(e, ArrondiPair(LectureHorloge(e)) / 3600, ChiffresSecondes::Zero);
    return t;
}

TextesChamps ConvertirHeure(Etat& e, EtatHeures& h, SystemeHeure s, const DateLieuHeures& d,
                            const std::string& heure, const std::string& minutes) {
    ArreterHorloge(h);
    auto& a = e.astre;
    // The hour and the minutes read as one time of day; an empty field
    // reads 0. The first guess of the instant is the hour's field.
    double parties[3];
    const double HM = ValeurOuAbandon(
        LireHeureDuJour(heure, minutes, "", {AttenduHeureDonnee(), AttenduMinutesDonnees(), {}}, parties));
    const double H = parties[0];
    const bool heureDonnee = s == SystemeHeure::Vraie || s == SystemeHeure::Soleil || s == SystemeHeure::Universel;
    const LieuDeLOutil lieu(e);
    e.instant.He = heureDonnee ? H : 12;
    for (int passe = 0; passe < 2; ++passe) {
        CooSoleilConv(e, h, d);
        a.TP = Origine(e, h, s, true);
        if (s == SystemeHeure::Temporaire) {
            h.LargeurHeure = h.DureeJour / 12 * 15;
            a.aH = (HM - 0.001) * h.LargeurHeure - 6 * h.LargeurHeure;
        } else {
            a.aH = HM * 15 - a.TP * 15;
        }
        e.instant.He = a.aH / 15 + 12 + a.Eq + e.lieu.Lg / 15;
    }
    return Distributeur(e, h);
}

void UT_Par_Ordinateur(Etat& e, EtatHeures& h) {
    auto& i = e.instant;
    const InstantHorloge u = e.plateforme.horloge->MaintenantUTC();
    i.An = u.an;
    i.Mo = u.mois;
    i.Jo = u.jour;
    h.MinutesOrdinateur = u.minute;
    h.SecondesOrdinateur = u.seconde;
    JDA(e, i.Jo, i.Mo, i.An);
    h.DecalageLegal = DecalageHeureLegale(i.An, i.Mo, i.Jo);
    i.He = u.heure;
    JourJulien(e);
}

TextesChamps ChampsUTOrdinateur(const Etat& e, const EtatHeures& h) {
    return {{"Text24", TexteNombre(e.instant.He)},
            {"Text25", TexteNombre(Arrondi(h.SecondesOrdinateur / 60 + h.MinutesOrdinateur, 2))}};
}

ChargementHeures Chargement_Heures(Etat& e, EtatHeures& h) {
    ChargementHeures c;
    c.villes = Liste_Villes(e);
    UT_Par_Ordinateur(e, h);
    TextesChamps& t = c.champs;
    t = ChampsUTOrdinateur(e, h);
    t["Text1"] = TexteNombre(e.instant.Jo);
    t["Text2"] = TexteNombre(e.instant.Mo);
    t["Text3"] = TexteNombre(e.instant.An);
    t["Text4"] = ArrondiTexte(e.lieu.Phi, 3);
    t["Text5"] = ArrondiTexte(e.lieu.Lg, 3);
    t["Text35"] = e.lieu.Lieu;
    t["Text33"] = TexteNombre(h.DecalageLegal);
    return c;
}

TextesChamps Ville_Heures(Etat& e, const std::string& ligne) {
    EtatLieu l = e.lieu;
    l.Lieu = ligne;
    if (auto c = Coordonnees_Ville(e, ligne)) {
        l.Phi = c->Phi;
        l.Lg = c->Lg;
    }
    return {{"Text4", ArrondiTexte(l.Phi, 2)}, {"Text5", ArrondiTexte(l.Lg, 2)}, {"Text35", l.Lieu}};
}

PasHorloge DemarrerHorloge(Etat& e, EtatHeures& h, const DateLieuHeures& d) {
    h.HorlogeEnMarche = true;
    h.T0 = h.T = LectureHorloge(e);
    h.U0 = h.U = h.UTObtenu;
    PasHorloge p;
    p.affichage = TourHorloge(e, h, d);
    if (LectureHorloge(e) < 2) {
        ArreterHorloge(h);
        return p;
    }
    p.attente = Attente(e, h);
    return p;
}

PasHorloge Pas_Horloge(Etat& e, EtatHeures& h, const DateLieuHeures& d) {
    PasHorloge p;
    if (!h.HorlogeEnMarche) return p;
    const double c = LectureHorloge(e);
    const bool minuit = c < h.T;
    if (!minuit && c < h.T + 1) {
        p.attente = Attente(e, h);
        return p;
    }
    const double ecoule = c - h.T0 + (minuit ? SecondesParJour : 0);
    h.U = (h.U0 * 3600 + ecoule) / 3600;
    h.T = c;
    p.affichage = TourHorloge(e, h, d);
    if (minuit || LectureHorloge(e) < 2) {
        ArreterHorloge(h);
        return p;
    }
    p.attente = Attente(e, h);
    return p;
}

void ArreterHorloge(EtatHeures& h) { h.HorlogeEnMarche = false; }

NombreAttendu AttenduHeureDonnee() { return {"l'heure", "14", 0, 24}; }
NombreAttendu AttenduMinutesDonnees() { return {"les minutes", "30", 0, 60}; }
