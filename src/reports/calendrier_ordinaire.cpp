// The ordinary calendar of a year, the Friday the 13ths and the list of early
// Easters and late Ascensions.
#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "reports/cadre_annuel.h"
#include "reports/calendriers.h"
#include "reports/calendriers_communs.h"

void Calendrier_Ordinaire(Etat& e) {
    CadreAnnuel cadre(e, RemiseAn::Oui);
    EtatInstant& t = e.instant;
    std::string& r = e.rapport.TexteRapport;
    // The table is cleared first, the month and the day of the instant as the
    // loop's cursor.
    for (int m = 1; m <= 12; ++m) {
        for (int j = 1; j <= 31; ++j) {
            t.Mo = m;
            t.Jo = j;
            for (int k = 0; k <= 2; ++k) CaseCalendrier(e, m, j, k).clear();
        }
    }
    AnneeDeLaTable(e, VarianteAnnee::Courante);
    t.Jo = 1;
    t.Mo = 1;
    t.He = 12;
    JourJulien(e);
    const double J1 = t.Jj;

    r = CrLfSeul + Tab + " Calendrier ordinaire" + CrLf;
    r += "\r";
    r += Tab + " Année : " + ArrondiTexte(t.An, 0) + CrLf;
    r += CrLf;
    cadre.Sablier();
    Table_Saints(e);
    // Only the feasts written into the table serve here.
    std::string fetes;
    if (t.An > 1582) Fetes_Gregorien(e, fetes);
    else Fetes_Julien(e, fetes);

    // The days follow the dating services: Julian to 4 October 1582,
    // Gregorian from 15 October 1582.
    double moisPrecedent = 0;
    for (int i = 0; i <= 366; ++i) {
        JourJulien_Inverse(e, J1 + i);
        if (t.AnInv > t.An) break;
        if (i == 0 || t.MoInv != moisPrecedent) {
            r += CrLf + Tab + NomDuMois(e, t.MoInv) + "  " + TexteNombreSansBlanc(t.AnInv) + CrLf;
            moisPrecedent = t.MoInv;
        }
        if (t.Js == "Lu.") r += CrLf;
        std::string date = t.DateAlignee;
        std::string saint = CaseCalendrier(e, t.MoInv, t.JoInv, 0);
        r += Cadrer_Droite(date, 18) + Tab + Cadrer_Droite(saint, 28) + "  " + Tab +
             CaseCalendrier(e, t.MoInv, t.JoInv, 1) + Tab + CaseCalendrier(e, t.MoInv, t.JoInv, 2) + CrLf;
    }
    r += CrLf;
    PiedCalculEffectue(e, false);
    cadre.Terminer();
}

void Vendredis_13(Etat& e) {
    EtatInstant& t = e.instant;
    // A year far away would leave the week days meaningless, one too far for
    // a day to move the count would never end the years.
    const double an = AnneeVerifiee(t.An);
    const double premier = an - 1, dernier = an + 100;
    t.He = 12;
    std::string& r = e.rapport.TexteRapport;
    r = CrLf;
    int compte = 0;
    BouclePour<double>(premier, dernier, 1, [&](double& annee) {
        t.An = annee;
        r += CrLf + TexteNombre(annee) + " : ";
        t.Mo = BouclePour<double>(1, 12, 1, [&](double& mois) {
            t.Mo = mois;
            t.Jo = 13;
            JourJulien(e);
            if (t.Js == "Ve.") {
                ++compte;
                r += Tab + t.DateTexte;
            }
            return true;
        });
        // Tested after the whole year: the last year is listed whole.
        return compte < 100;
    });
    t.An = premier + 1;
    r = CrLf + "  Les" + TexteNombre(compte) + " vendredis 13 à partir de l'an " + TexteNombre(premier) + "." + r + CrLf;
}

void Liste_PaquesPrecoces_AscensionsTardives(Etat& e) {
    EtatCalendriers& c = e.calendriers;
    c.ListeAscensionsTardives = CrLf + " Ascensions tardives  (en juin) :";
    c.ListePaquesPrecoces = " De 1920 à 2120" + CrLf + "Pâques précoces (du 22 au 26 mars) : ";
    std::string fetes;
    for (int an = 1920; an <= 2120; ++an) {
        e.instant.An = an;
        Fetes_Gregorien(e, fetes);
    }
    e.rapport.TexteRapport = c.ListePaquesPrecoces + CrLf + c.ListeAscensionsTardives;
}
