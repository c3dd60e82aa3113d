// The family-15 generator: its front (the year, the opening record, the
// dispatch, the year put back) and the year graphs in cartesian coordinates,
// days of the year across, the graph's value up.
#include "graphics/families/graphes_annee.h"

#include <cmath>
#include <functional>
#include <utility>

#include "bodies/lune.h"
#include "bodies/phases_lune.h"
#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/saisie_parties.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "dial/calculs_xy.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"

namespace {

double Mm(const Etat& e, double v) { return Arrondi(v * e.dimensions.Unite, 2); }

// The point of day `jour` and value `ordonnee`, in millimetres.
struct PointGraphe {
    double x, y;
};
PointGraphe Placer(Etat& e, double jour, double ordonnee) {
    e.graphismes.JourGraphe = jour;
    e.graphismes.OrdonneeGraphe = ordonnee;
    Calculs_xy_Répartition(e);
    return {Mm(e, e.point.Xk), Mm(e, e.point.Yk)};
}

// The year of the curves of one year: the one a graph set, else the epoch's.
double AnneeDuTexte(const Etat& e) { return e.graphismes.AnneeDesCourbes.value_or(DateDeLEpoque(e).An); }

// The Sun of the Julian day Jj (T1 to T4 with it), in ordinary precision.
void SoleilDuJour(Etat& e, double Jj) {
    EtatInstant& i = e.instant;
    i.Jj = Jj;
    i.T1 = (Jj - 2451545) / 36525;
    i.T2 = i.T1 * i.T1;
    i.T3 = i.T2 * i.T1;
    i.T4 = i.T3 * i.T1;
    Ephemerides(e);
    e.noyau.ModePrecis = 0;
}

// J0: the Julian day of 1 January of year An at hour `he`.
double DebutAnnee(Etat& e, double he) {
    EtatInstant& i = e.instant;
    i.He = he;
    i.Jo = 1;
    i.Mo = 1;
    JourJulien(e);
    return i.Jj;
}

// 6600: the graph sheet, a horizontal line per ordinate unit and vertical
// lines on the 1st, 11th and 21st (every day at 300 % and more).
void FeuilleGraphe(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    EtatInstant& i = e.instant;
    e.astre.ha = 0;
    AjoutPointFixe(e, 0, 0, 0, 5, 1,
                   e.cadran.Catalogue_Indications.Libelle(4400) + Tab + "an : " + TexteNombre(AnneeDuTexte(e)) +
                       " <=========");
    BouclePour(-30.0, 30.0, 1.0, [&](double& o) {
        int style = 5, couleur = 8, largeur = 1;
        for (const double jour : {0.0, 183.0, 366.0}) {
            const PointGraphe p = Placer(e, jour, o);
            g.LibelleLigne = " Abscisse  :" + TexteNombre(jour);
            AjoutPointCom(e, p.x, p.y, couleur, style, largeur, g.LibelleLigne + "  ");
            if (jour == 0) {
                style = std::fmod(o, 5) == 0 ? 0 : 2;
                if (o == 0 || o == 30 || o == -30) couleur = 0, largeur = 2;
                AjoutPointCom(e, p.x, p.y, couleur, style, largeur, g.LibelleLigne + "  ");
            }
        }
        return true;
    });
    e.ui->MsgBox(MessageVerticalesGraphe, Boutons::OK, "");
    const double J0 = DebutAnnee(e, 0);
    const bool parJour = e.dimensions.Echelle >= 300;
    double& N = e.reglages.NumJour;
    N = BouclePour(0.0, 366.0, 1.0, [&](double& n) {
        N = n;
        int style = 5;
        for (const double o : {-30.0, 30.0}) {
            i.Jj = J0 + n;
            i.Dat = JourJulien_Inverse(e, i.Jj);
            const PointGraphe p = Placer(e, n, o);
            const std::string com = " Ordonnée :   " + i.Dat + " N = " + TexteNombre(n);
            const double j = i.JoInv;
            int couleur = 8, largeur = 1, trait = 0;
            if (j == 1 || j == 11 || j == 21) {
                if (j == 1) couleur = 9, largeur = 2;
                if (parJour && j != 1) largeur = 2;
                if (n == 0 || n == 366) couleur = 0, largeur = 2;
            } else if (parJour) {
                couleur = 6;
                trait = (j == 6 || j == 16 || j == 26 || j == 31) ? 0 : 2;
            } else {
                continue;
            }
            if (style == 5) AjoutPointCom(e, p.x, p.y, couleur, 5, largeur, com);
            style = trait;
            AjoutPointCom(e, p.x, p.y, couleur, style, largeur, com);
        }
        return true;
    });
    BouclePour(0.0, 60.0, 10.0, [&](double& o) {
        const PointGraphe p = Placer(e, 0, o - 30);
        g.TypeHeureChiffres = 1;
        StockerNombreGraphisme(e, o, 1.05 * p.x - 1, 0.98 * p.y + 2);
        return true;
    });
    i.Mo = BouclePour(1.0, 12.0, 1.0, [&](double& mo) {
        const PointGraphe p = Placer(e, 28 * mo, -30);
        g.TypeHeureChiffres = 0;
        StockerNombreGraphisme(e, mo, 1.1 * p.x - 1, 1.02 * p.y);
        return true;
    });
}

// 6610: a vertical line at each entry of the Sun into a sign during the
// year, red at the equinoxes and solstices, with the sign's symbol.
void EntreesTiersSaisons(Etat& e) {
    EtatInstant& i = e.instant;
    EtatAstre& s = e.astre;
    const double J0 = DebutAnnee(e, 0);
    Ephemerides(e);
    const double L0 = ArrondiPair(s.Lv - 1);
    BouclePour(L0, L0 + 362, 1.0, [&](double& Lv) {
        if (std::fmod(Lv, 30) != 0) return true;
        DatLV(e, Lv);
        s.Lv = Lv;
        const double n = i.Jj - J0;
        e.reglages.NumJour = n;
        const int couleur = std::fmod(Lv, 90) == 0 ? 12 : 10;
        const PointGraphe p = Placer(e, n, 30);
        double copie = Lv;
        const std::string com = Signe_Zodiaque(e, copie) + i.Dat + " N= " + ArrondiTexteFichierXY(n, 3);
        AjoutPointCom(e, p.x, p.y, couleur, 5, 2, com);
        AjoutPointCom(e, p.x, p.y, couleur, 0, 2, com);
        AjoutPointCom(e, p.x, -p.y, couleur, 0, 2, com);
        Placer(e, n + 1, -15);
        const double signe = Lv / 30 - 12 * Int(Lv / 360) + 1;
        e.graphismes.TypeHeureChiffres = 0;
        StockerSigneZodiaque(e, signe, 0, e.point.Xk * e.dimensions.Unite, e.point.Yk * e.dimensions.Unite);
        return true;
    });
}

// A curve of one value a day over the year of the curves, from day -1 to `fin`
// at hour `heure` UT: `jour` sets the Sun (and what else the value needs)
// and gives the ordinate and its text. Day -1 is written twice (pen up,
// then drawn) with an empty comment.
struct CourbeAnnee {
    int couleur = 0, largeur = 1;
    std::string nom;
};
void TracerCourbeAnnee(Etat& e, const CourbeAnnee& c, double heure, double fin,
                       const std::function<std::pair<double, std::string>()>& jour) {
    EtatInstant& i = e.instant;
    i.An = AnneeDuTexte(e);
    const double J0 = DebutAnnee(e, heure);
    int style = 5;
    double& N = e.reglages.NumJour;
    N = BouclePour(-1.0, fin, 1.0, [&](double& n) {
        N = n;
        SoleilDuJour(e, J0 + n);
        const auto [valeur, texte] = jour();
        i.Dat = JourJulien_Inverse(e, i.Jj);
        e.graphismes.LibelleLigne = c.nom + Tab + texte + i.Dat + " ";
        const std::string com = n == -1 ? "" : e.graphismes.LibelleLigne;
        const PointGraphe p = Placer(e, n, valeur);
        if (n == -1) AjoutPointCom(e, p.x, p.y, c.couleur, style, c.largeur, com);
        style = 0;
        AjoutPointCom(e, p.x, p.y, c.couleur, style, c.largeur, com);
        return true;
    });
}

// 6620: the equation of time, or its reduction to the centre or to the
// equator, in minutes, day by day at noon UT.
void EquationDuTemps(Etat& e) {
    const EtatAstre& s = e.astre;
    const int indication = e.cadran.Numéro_Indication;
    CourbeAnnee c;
    c.largeur = 2;
    switch (indication) {
        case 4410: c.nom = " réduction au centre ", c.couleur = 9; break;
        case 4420: c.nom = " réduction à l'équateur ", c.couleur = 10; break;
        case 4430: c.nom = " Eq  du T ", c.couleur = 12; break;
        default: e.ui->MsgBox(MessageIndicationFami15, Boutons::OK, ""); return;
    }
    TracerCourbeAnnee(e, c, 12, 365, [&] {
        const double heures = indication == 4410 ? s.Rc : (indication == 4420 ? s.Re : s.Eq);
        return std::pair{heures * 60, SexaMnS(heures)};
    });
}

// 6630: the declination of the Sun or of the Moon, day by day at 0 h UT.
void Declinaisons(Etat& e) {
    const int indication = e.cadran.Numéro_Indication;
    CourbeAnnee c;
    c.largeur = 3;
    switch (indication) {
        case 4540: c.nom = " Déclinaison du Soleil ", c.couleur = 3; break;
        case 4550: c.nom = " Déclinaison de la Lune ", c.couleur = 13; break;
        default: e.ui->MsgBox(MessageIndicationFami15, Boutons::OK, ""); return;
    }
    TracerCourbeAnnee(e, c, 0, 366, [&] {
        AdDeLune(e);
        const double valeur = indication == 4540 ? e.astre.De : e.astres.lune.Lune_De;
        return std::pair{valeur, SexaDm(valeur)};
    });
}

// 6640: the age of the Moon at its phases, thirteen lunations from the one
// of 1 January; a saw-tooth that climbs from each new Moon to the next.
void AgeDeLaLune(Etat& e) {
    static const char* const phases[5] = {" : Nouvelle Lune; premier instant de la lunaison.", " : Premier quartier.",
                                          " : Pleine Lune.", " : Dernier quartier.",
                                          " : Dernier instant de la lunaison."};
    static const int couleurs[5] = {0, 0, 11, 12, 6};
    EtatInstant& i = e.instant;
    i.An = AnneeDuTexte(e);
    const double J0 = DebutAnnee(e, 0);
    if (e.cadran.Numéro_Indication != 4560) {
        e.ui->MsgBox(MessageCasNonProgrammes + TexteNombre(e.cadran.Numéro_Indication), Boutons::OK, "");
        return;
    }
    const auto& ph = e.astres.LunePhases;
    BouclePour(1, 13, 1, [&](int&) {
        int style = 5;
        LunePhase(e);
        for (std::size_t p = 0; p < 5; ++p) {
            const double n = ph[p] - J0;
            e.reglages.NumJour = n;
            const double age = ph[p] - ph[0];
            if (n < 0 || n > 370) style = 5;
            const PointGraphe q = Placer(e, n, age);
            AjoutPointCom(e, q.x, q.y, couleurs[p], style, 3, "Age = " + ArrondiTexteFichierXY(age, 2) + phases[p]);
            style = (n < -1 || n > 370) ? 5 : 0;
            AjoutPointCom(e, q.x, q.y, couleurs[p], style, 3, "Date  = " + JourJulien_Inverse(e, ph[p]));
        }
        i.Jj = ph[3] + 5;
        return true;
    });
}

// On leaving, however the case ends: the year of the instant back, which the
// curves of one year take from then on.
class AnneeRendue {
public:
    explicit AnneeRendue(Etat& e) : e_(e), an_(e.instant.An) {}
    ~AnneeRendue() {
        e_.instant.An = an_;
        e_.graphismes.AnneeDesCourbes = an_;
    }
    AnneeRendue(const AnneeRendue&) = delete;
    AnneeRendue& operator=(const AnneeRendue&) = delete;

private:
    Etat& e_;
    double an_;
};

// The year of the equation-of-time curves: asked unless it stands answered
// from the curve before; an answer beyond the graphs' range keeps the year
// of the instant, with a message. The year after the instant's is proposed,
// the last one the box takes at most.
void AnneeDesCourbes(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    const double An = e.instant.An;
    const double P = AnneeSuggeree(An);
    ChronometreQuestions chrono(e);
    // Asked unless answered at this epoch's year.
    std::optional<double> annee = g.AnneeDemandee.Pour(An);
    if (!annee) {
        // An empty answer is the year 0.
        annee = DemanderNombreGraphisme(e, QuestionAnneeGraphe + TexteNombre(P), TitreAnneeGraphe,
                                        TexteNombre(AnneeSuivante(An)), AttenduAnnee())
                    .Ou(0);
        g.AnneeDemandee.Retenir(An, *annee);
    }
    g.AnneeDesCourbes = *annee;
    chrono.Compter();
}

}  // namespace

void Graphismes_Fami15(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    e.noyau.ModePrecis = 0;
    AnneeRendue rendue(e);
    const int n = e.cadran.Numéro_Indication;
    g.NumGraphisme = e.cadran.Catalogue_Indications.Graphisme(n);
    if (g.NumGraphisme == 6620) {
        AnneeDesCourbes(e);
    } else {
        g.AnneeDemandee.Oublier();
    }
    // A year the calendar cannot hold (page 1 takes the year as typed): nothing drawn.
    if (!(AnneeDesGraphes(e.instant.An) && AnneeDesGraphes(AnneeDuTexte(e)))) {
        e.ui->MsgBox(MessageAnneeGrapheHorsLimites, Boutons::OK | Boutons::Exclamation, TitreAnneeGraphe);
        return;
    }
    e.astre.ha = 0;
    AjoutPointFixe(e, 0, 0, 0, 5, 1,
                   e.cadran.Catalogue_Indications.Libelle(n) + Tab + "an : " + TexteNombre(AnneeDuTexte(e)) +
                       " <==========");
    switch (g.NumGraphisme) {
        case 6600: FeuilleGraphe(e); break;
        case 6610: EntreesTiersSaisons(e); break;
        case 6620: EquationDuTemps(e); break;
        case 6630: Declinaisons(e); break;
        case 6640: AgeDeLaLune(e); break;
        case 5190: graphes::CadranHorloge(e); break;
        case 5620: graphes::CerclesDates(e); break;
        case 6160: graphes::PrieresIslam(e); break;
        case 6480: graphes::LeversCouchers(e); break;
        case 6490: graphes::Passages(e); break;
        default: e.ui->MsgBox(MessageCasNonProgrammes + TexteNombre(g.NumGraphisme), Boutons::OK, ""); break;
    }
}
