// The arc of the declination of a chosen date and hour, and the arc that the
// Sun traces during one chosen day, both taking and giving back page 7's
// instant.
#include <cmath>

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/nombres.h"
#include "core/saisie_parties.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/arcs_et_lignes_cas.h"

namespace {

// Page 7's instant fields, the page filled first when it has no month yet.
ChampsInstantPage7 ChampsDeLaPage7(Etat& e) {
    const LienPage7& p7 = e.dessin.Page7;
    // A month field that reads 0 means the page is still blank. The page is filled first, so that
    // the Lire below returns usable fields.
    if (LireNombre(p7.Lire().Mois) == 0) p7.RemplirPage();
    return p7.Lire();
}

// An input box proposing the value's text, asked again until its answer is
// a number that `a` accepts (the page-7 field it goes back to takes it);
// an empty answer gives 0.
double Demander(Etat& e, const std::string& prompt, const std::string& titre, double valeur,
                const NombreAttendu& a) {
    // The current value is proposed as text, so confirming the box keeps it unchanged.
    return DemanderNombreGraphisme(e, prompt, titre, TexteNombre(valeur), a).Ou(0);
}

}  // namespace

void Arc_Declinaison_Choisie(Etat& e) {
    EtatInstant& i = e.instant;
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    ChampsInstantPage7 champs = ChampsDeLaPage7(e);
    const InstantPage7 lu = ValeurOuAbandon(LireInstantPage7(champs));
    i.He = lu.He;
    PoserDate(i, lu.date);

    {
        // The chronometer lives only in this block, so that Compter covers just the time spent on
        // the questions.
        ChronometreQuestions chrono(e);
        const std::string titre = " Ligne d'une déclinaison  ";
        i.He = Demander(e, " Heure UT  ? ", titre, i.He, AttenduHeurePage7());
        DemanderDateDeLigne(e, [&] {
            i.Jo = Demander(e, " Jour dans le mois ? ", " Ligne de DATE : JOUR 1 à 28  ", i.Jo, AttenduJourPage7());
            i.Mo = Demander(e, " Mois ?  ", titre, i.Mo, AttenduMoisPage7());
            i.An = Demander(e, CrLf + "  An  ? ", titre, i.An, AttenduAnneePage7());
            return i.Mo;
        });
        chrono.Compter();
    }
    // The answers are written back to page 7, so the page and the instant agree for the later
    // cases.
    champs = {TexteNombre(i.He), TexteNombre(i.Jo), TexteNombre(i.Mo), TexteNombre(i.An)};
    e.dessin.Page7.Ecrire(champs);

    // With neither a day nor a month given, the epoch's date stands in for the instant's date.
    if (i.Jo == 0 && i.Mo == 0) {
        PoserDate(i, DateDeLEpoque(e));
        const std::string Q = "\"";
        MsgBoxChronometree(e, "  On peut  passer par la page 7 " + Q + " Suite détaillée" + Q,
                           Boutons::OK | Boutons::Information, "Saisie date et heure");
    }

    JourJulien(e);
    Ephemerides(e);
    // The proposed declination is clamped to the obliquity with the sign of De. For example, De
    // -25 with Epsi 23.44 proposes -23.44, written to 5 decimals; otherwise De is proposed to 6
    // decimals.
    const std::string d =
        std::fabs(s.De) > s.Epsi ? ArrondiTexte(s.Epsi * Sgn(s.De), 5) : ArrondiTexte(s.De, 6);
    const double Psi = e.plan.Psi;
    // The parabola value is 90 - |Psi| carrying the sign of Psi. For example, Psi -40 gives -50.
    const std::string prompt = " Parabole : " + ArrondiTexte((90 - std::fabs(Psi)) * Sgn(Psi), 3) + "°" + CrLf +
                               " Eté +/- :" + ArrondiTexte(s.Epsi, 6) + "°" + CrLf + " Du Jour : " + d + "°" + CrLf +
                               " Zénith : " + TexteNombre(e.lieu.Phi) + "°" + CrLf;
    {
        ChronometreQuestions chrono(e);
        const double De = DemanderNombreGraphisme(e, prompt, " Déclinaison choisie", d,
                                                  AttenduDeclinaison())
                              .Ou(0);
        s.De = Arrondi(De, 6);
        chrono.Compter();
    }
    DeuxDatesDelaDe(e);
    MsgBoxChronometree(e, " Date double : " + e.noyau.DeuxDates, Boutons::OK, "");

    e.dessin.Page7.Pointeur(true);
    s.TP = 12;
    g.LibelleLigne = "Anniversaire" + e.noyau.DeuxDates + " ";
    LigneOmbre l;
    // When the rounded latitude equals the rounded declination, the line is drawn in colour 9 at
    // width 2; otherwise it is drawn in colour 12 at width 1.
    const bool zenith = Arrondi(e.lieu.Phi, 0) == Arrondi(s.De, 0);
    l.couleur = zenith ? 9 : 12;
    l.largeur = zenith ? 2 : 1;
    BalayageHoraire(e, 0.1, 24, [&] {
        g.TexteCom = g.LibelleLigne + "H. vr. : " + SexaHm(e, i.He);
        EcrirePointOmbre(e, l, g.TexteCom);
    });
}

void Arc_D_Une_Journee(Etat& e) {
    EtatInstant& i = e.instant;
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    ChampsInstantPage7 champs = ChampsDeLaPage7(e);
    const InstantPage7 lu = ValeurOuAbandon(LireInstantPage7(champs));
    // The day's arc starts at hour 0, and the loop below moves He forward from there.
    i.He = 0;
    PoserDate(i, lu.date);

    {
        ChronometreQuestions chrono(e);
        e.ui->MsgBox(" Les déclinaisons sont calculées de  15 en  15 minutes de 0 à 24 heure", Boutons::OK,
                     " Déclinaisons de la journée  ");
        DemanderDateDeLigne(e, [&] {
            i.Jo = Demander(e, " Jour dans le mois ? ", " Déclinaisons de la journée   ", i.Jo, AttenduJourPage7());
            i.Mo = Demander(e, " Mois ?  ", " Déclinaisons de la journée  ", i.Mo, AttenduMoisPage7());
            i.An = Demander(e, CrLf + "  An : ", "Déclinaisons de la journée  ", i.An, AttenduAnneePage7());
            return i.Mo;
        });
        chrono.Compter();
    }
    // Only the date fields are replaced, so the hour already on page 7 stays as it was.
    champs.Jour = TexteNombre(i.Jo);
    champs.Mois = TexteNombre(i.Mo);
    champs.Annee = TexteNombre(i.An);
    e.dessin.Page7.Ecrire(champs);

    // Dat is emptied before JourJulien, so the label takes the date text as that call leaves it.
    i.Dat = "";
    JourJulien(e);
    g.LibelleLigne = " date :" + i.Dat + " ";
    MsgBoxChronometree(e, g.LibelleLigne, Boutons::OK | Boutons::Information, "");

    LigneOmbre l;
    l.couleur = 1;
    // One point every 15 minutes from 0 to 24 h. He changes at each step, which is why the date
    // and the ephemerides are recomputed inside the loop.
    PourVariable(i.He, 0, 24, 0.25, [&] {
        JourJulien(e);
        Ephemerides(e);
        // Example: Eq 0.1 and Lg 30 give TP 14.1. At He 15 that makes aH (15 - 14.1) × 15 = 13.5
        // degrees.
        s.TP = 12 + s.Eq + e.lieu.Lg / 15;
        s.aH = (i.He - s.TP) * 15;
        g.TexteCom = g.LibelleLigne + "H.Ut." + SexaHm(e, i.He) + "De : " + SexaDms(e, s.De);
        PointOmbreDuSoleil(e, l, g.TexteCom);
        return true;
    });
}
