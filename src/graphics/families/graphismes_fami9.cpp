// The portable altitude dials: the front of family 9, its dispatch, and the
// rules its cases share.
#include "graphics/families/graphismes_fami9.h"

#include <cmath>

#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy.h"
#include "graphics/analemmatiques.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/fami9_cas.h"
#include "graphics/lignes_dates.h"

// The message splices the dial type and the indication number into fixed text, for example type
// 1500 and indication 3 reading "… non programmée   1500 indication : 3".
std::string MessageFami9NonProgramme(int typca, int indication) {
    return " Procédure graphismes cadrans fami 9 non programmée   " + TexteNombre(typca) + " indication : " +
           TexteNombre(indication);
}

void Graphismes_Fami9(Etat& e) {
    OuvrirGraphisme(e);
    const int type = e.cadran.Typca;
    // The horse-shoe types are routed before the graphism number is read, so the numbers below
    // never reach them.
    if (type == 1430 || type == 1431 || type == 1420) return Graphismes_Hhafirs(e);
    const int n = e.graphismes.NumGraphisme;
    // The cases in the order the front tests them.
    if (n == 5240) return Points_Horaires_Disque(e);
    if (n == 5340) return Sinueuses_Temps_Vrai(e);
    // Every number from 5280 to 5300 inclusive goes to the same case.
    if (n >= 5280 && n <= 5300) return Heures_Depuis_Lever(e);
    if (n == 5305) return Gradins_Vasque(e);
    if (n == 5320) return Sinueuses_Temps_Moyen(e);
    if (n == 5680) return Dates_Zodiacales_Berger(e);
    if (n == 5690) return Dates_Zodiacales_Bague(e);
    if (n == 5900) return Ligne_Instant_Choisi(e);
    if (n == 5990) return Almicantarats_Hauteur(e);
    if (n == 6000) return Graduation_Quart_De_Cercle(e);
    if (n == 6420) return Echelle_Bague(e);
    if (n == 6440) return Echelle_Medaille(e);
    if (n == 6480) return Graphique_Levers_Couchers(e);
    // Reached only when no case above matched: the message has an OK button and an empty title.
    MsgBoxChronometree(e, MessageFami9NonProgramme(type, e.cadran.Numéro_Indication), Boutons::OK, "");
}

// Any answer but Oui gives the evening side. The raw answer code is kept, as text, in
// ReponseTexte.
Cote DemanderCote(Etat& e, const std::string& prompt, const std::string& titre) {
    const int r = MsgBoxChronometree(e, prompt, Boutons::OuiNon, titre);
    e.reglages.ReponseTexte = TexteNombreSansBlanc(r);
    return r == Reponse::Oui ? Cote::Matin : Cote::Soir;
}

// With Matin, an hour angle above 0.1 marks the point " Matin ". With Soir, one below -0.1 marks
// it " Soir ". Within ±0.1 the state is left as it was, or emptied when vider is set.
void FiltrerCote(Etat& e, Cote c, bool vider) {
    std::string& etat = e.point.EtatPoint;
    if (vider) etat.clear();
    const double aH = e.astre.aH;
    if (c == Cote::Matin && aH > 0.1) etat = " Matin ";
    if (c == Cote::Soir && aH < -0.1) etat = " Soir ";
}

// The plane's direction Dg takes the Sun's azimuth, so Azimut_et_hauteur must run first; the
// shadow point follows from that turned plane.
void SoleilFaceAuCadran(Etat& e) {
    Azimut_et_hauteur(e);
    e.plan.Dg = e.astre.Az;
    Angles_YGK_Et_GKS(e);
    Calculs_xy_Répartition(e);
}

// Both azimuth and direction are set to 0 instead of being computed from the Sun.
void HauteurFaceAuCadran(Etat& e) {
    e.astre.Az = 0;
    e.plan.Dg = 0;
    Angles_YGK_Et_GKS(e);
    Calculs_xy_Répartition(e);
}

bool JourMarque(double jour) { return jour == 1 || jour == 11 || jour == 21; }

// The date comes from the longitude, and the line takes the month's colour at width 1. With marks
// on, days 1, 11 and 21 take colour 15 and width 2, plus style 5 when Effaces is nonzero.
void DateDeLaLongitude(Etat& e, double lambda, LigneOmbre& l, bool marques) {
    EtatInstant& i = e.instant;
    e.astre.Lv = lambda;
    DatLV(e, lambda);
    l.largeur = 1;
    NomDuMois(e, i.MoInv);
    l.couleur = CouleurMois(i.MoInv);
    if (marques) {
        Soleil_Jour_Repere(e);
        if (JourMarque(i.JoInv)) {
            l.couleur = 15;
            l.largeur = 2;
            if (e.cadran.lignes.Effaces != 0) l.style = 5;
        }
    }
    // Lv is set back to lambda, whatever the calls above left in it.
    e.astre.Lv = lambda;
}

// A non-finite coordinate lifts the pen and writes nothing. After a record, the style becomes
// styleTrace, so the next point continues the line.
void EcrireFixe(Etat& e, LigneOmbre& l, double x, double y, const std::string& commentaire) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        l.Lever();
        return;
    }
    AjoutPointFixe(e, x, y, l.couleur, l.style, l.largeur, commentaire);
    l.style = l.styleTrace;
}

// Units to millimetres, to two decimals: v = 0.1234 with Unite 50 gives 6.17.
double EnMm(const Etat& e, double v) { return Arrondi(v * e.dimensions.Unite, 2); }

// Any answer that is not a number falls back to 0 through Ou(0). The dialogue time is counted
// once, after all four questions.
MoisChoisis DemanderInstant(Etat& e) {
    EtatInstant& i = e.instant;
    ChronometreQuestions chrono(e);
    i.He = DemanderNombreGraphisme(e, " Heure UT ? ", "  Ligne de DATE : HEURE UT ", " 0 ", AttenduHeurePage7())
               .Ou(0);
    ReponseNombre m;
    DemanderDateDeLigne(e, [&] {
        i.Jo = DemanderNombreGraphisme(e, " Jour dans le mois ? ", " Ligne de DATE : JOUR 1 à 28  ", " 1 ",
                                       AttenduJourPage7())
                   .Ou(0);
        NombreAttendu mois = AttenduMoisPage7();
        mois.quoi += ", ou « TOUS »";
        m = DemanderNombreGraphisme(e, " Mois ? ( pour un seul donner son N° ) ",
                                    " Ligne de DATE : Mois calendrier julien ou grégorien 1 à 12 ", "TOUS", mois,
                                    {"TOUS"});
        const std::string propose = TexteNombre(AnneeSuggeree(i.An));
        i.An = DemanderNombreGraphisme(e, CrLf + "  Préférer la prochaine année bissextile + 2  : " + propose,
                                       "Ligne de DATE : Année ", TexteNombre(i.An), AttenduAnneePage7())
                   .Ou(0);
        // "TOUS" yields no single month.
        return m.texte == "TOUS" ? std::nullopt : std::optional<double>(m.Ou(0));
    });
    chrono.Compter();
    // All months give 1 to 12; otherwise the chosen month is both first and last.
    if (m.texte == "TOUS") return {1, 12};
    return {m.Ou(0), m.Ou(0)};
}

Hauteurs DemanderHauteurs(Etat& e, double premiere) {
    const ReponseNombre r = DemanderNombreChronometre(
        e,
        " Toutes les lignes de hauteur ou  une seule ? " + CrLf +
            " Pour une seule  choisir sa valeur, ex. 0 (zéro)  pour l'horizon :  ",
        "CHOIX DE LA HAUTEUR ", ReponseToutesHeures, AttenduHauteurOuToutes(ReponseToutesHeures),
        {ReponseToutesHeures});
    // All heights run from premiere to 80; one value h gives {h, h}, for example 0 gives the
    // horizon alone.
    if (r.texte == ReponseToutesHeures) return {premiere, 80};
    const double h = r.Ou(0);
    return {h, h};
}
