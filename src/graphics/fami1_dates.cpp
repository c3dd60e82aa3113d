// Date lines of the circle, half-circle and polar dials: the entries into
// the seasons or their thirds with the zodiac signs, and the line of one
// chosen date.
#include <cmath>
#include <string>

#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/saisie_parties.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami1_cas.h"
#include "platform/dialogues.h"

using namespace fami1;

// The days the Sun enters a season (or a third of one: a zodiac sign), each
// drawn in true time every 6 minutes, and the twelve signs' anchors.
void Graphisme5620(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    g.ReponseOuiNon = MsgBoxChronometree(e,
                                         "Voulons-nous les entrées en tiers de saisons ? " + CrLf +
                                             " Si NON, nous aurons seulement les entrées en saison. ",
                                         Boutons::OuiNon, " SAISONS OU TIERS DE SAISONS ? ");
    // The records of a line carry three kinds of comment in turn, counted on
    // the sky map's counter, which the map may leave at any value.
    int& cycle = e.ciel.CompteurPoints;
    cycle = cycle < 0 ? 0 : cycle % 3;
    BouclePour<double>(0, 360, g.ReponseOuiNon == Reponse::Oui ? 30 : 90, [&](double l) {
        DatLV(e, l - 90);
        int style = 5;
        BouclePourHeure(e, 0, 24, 1.0 / 10, [&] {
            cycle = cycle + 1 == 3 ? 0 : cycle + 1;
            if (cycle == 0) g.LibelleLigne = Signe_Zodiaque(e, s.Lv) + " " + i.DateAlignee + " ";
            else if (cycle == 1) g.LibelleLigne = "Arc du calendrier zodiacal" + std::string(" ");
            else g.LibelleLigne = " De : " + SexaDm(e, s.De) + "  Lv : " + SexaDm(e, s.Lv) + " ";
            s.aH = (i.He - 12) * 15;
            PointDatéDuSoleil(e, l - 90);
            const PointMm p = PointOmbreMm(e);
            if (style == 5) g.LibelleLigne = Signe_Zodiaque(e, s.Lv) + " " + i.Dat;
            const int couleur = Entier(s.Lv / 90) ? 12 : 3;
            if (!PointValide(e)) {
                style = 5;
                return;
            }
            Ecrire(e, p, couleur, style, 1, g.LibelleLigne + " Heure vr. : " + SexaHm(e, i.He));
            style = 0;
        });
        return true;
    });
    // Each sign by its line at the hour angle of the sub-style, stored even
    // where that point is not lit.
    BouclePour<int>(0, 11, 1, [&](int l) {
        double lv = 30.0 * l;
        if (lv > 268) lv -= 360;
        s.Lv = lv;
        s.aH = AsinD(cosD(lv) * sinD(s.Epsi)) + e.plan.Sigma;
        s.De = AsinD(sinD(lv) * sinD(s.Epsi));
        PointDatéDuSoleil(e, lv);
        const PointMm p = PointOmbreMm(e);
        StockerSigneZodiaque(e, SigneDeLaLongitude(lv), 0, p.x, p.y);
        return true;
    });
}

namespace {

// An answer read as a number, asked again while it is not one that `a`
// accepts; empty or Cancel give 0.
double Nombre(Etat& e, const std::string& prompt, const std::string& titre, const std::string& defaut,
              const NombreAttendu& a) {
    return DemanderNombreGraphisme(e, prompt, titre, defaut, a).Ou(0);
}

// A longitude brought into -90..270, however large.
double LongitudeRamenee(double lv) {
    double r = std::fmod(lv, 360.0);
    if (r < 0) r += 360;
    if (r > 270) r -= 360;
    return r;
}

}  // namespace

// The line of the Sun's declination on a date and hour the user chooses (a
// birthday), taken by its ecliptic longitude.
void Graphisme5900(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    // The four questions of the instant, timed together.
    ChronometreQuestions chrono(e);
    i.He = Nombre(e, " Heure UT ? ", "  Ligne de DATE : HEURE UT ", " 0 ", AttenduHeurePage7());
    DemanderDateDeLigne(e, [&] {
        i.Jo = Nombre(e, " Jour dans le mois ? ", " Ligne de DATE : JOUR 1 à 28  ", " 1 ", AttenduJourPage7());
        i.Mo = Nombre(e, " Mois ? ( pour un seul donner son N° ) ",
                      " Ligne de DATE : Mois calendrier julien ou grégorien 1 à 12 ",
                      TexteNombre(DateDeLEpoque(e).Mo), AttenduMoisPage7());
        i.An = Nombre(e,
                      CrLf + "  Préférer la prochaine année bissextile + 2  : " + TexteNombre(AnneeSuggeree(i.An)),
                      "Ligne de DATE : Année ", TexteNombre(i.An), AttenduAnneePage7());
        return i.Mo;
    });
    chrono.Compter();
    JourJulien(e);
    Ephemerides(e);
    const double lv = DemanderNombreChronometre(e,
                                                " Lv été +/- :" + ArrondiTexte(90, 6) + "°" + CrLf +
                                                    " Lv du Jour : " + ArrondiTexte(s.Lv, 6) + "°" + CrLf,
                                                "Conique pour De choisie", ArrondiTexte(s.Lv, 6),
                                                {"la longitude du Soleil en degrés décimaux", "90"})
                          .Ou(0);
    s.Lv = Arrondi(lv, 6);
    s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
    s.Lv = LongitudeRamenee(s.Lv);
    e.ui->MsgBox(" Déclinaison  : " + ArrondiTexte(s.De, 2) + " Lv : " + ArrondiTexte(s.Lv, 2), Boutons::OK, "");
    e.dessin.Page7.Pointeur(true);
    s.TP = 12;
    g.LibelleLigne = "Date" + i.Dat + " ";
    int style = 5;
    BouclePourHeure(e, 0, 24, 0.25, [&] {
        s.aH = (i.He - 12) * 15;
        PointDatéDuSoleil(e, s.Lv);
        if (!PointValide(e)) {
            style = 5;
            return;
        }
        Ecrire(e, PointOmbreMm(e), 12, style, 2, g.LibelleLigne + "H. vr. : " + SexaHm(e, i.He));
        style = 0;
    });
}
