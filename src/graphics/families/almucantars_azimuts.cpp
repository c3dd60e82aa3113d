// Almucantars (lines of constant solar altitude) and azimuth lines of the
// point-style dials, worked backwards from the horizontal coordinates.
#include <cmath>

#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/arcs_et_lignes_cas.h"
#include "graphics/parties_sexa.h"

namespace {

const std::string Toutes = "Toutes";

// Declinations the Sun never reaches are marked out of reach.
void MarquerHorsDAtteinte(Etat& e) {
    if (std::fabs(e.astre.De) > 25) e.point.EtatJour = "Sortie";
}

std::string Commentaire(Etat& e) {
    if (e.cadran.Fami == 5) return ValeursAstrolabeHauteur(e);
    return e.graphismes.LibelleLigne + " Azimut  : " + SexaDm(e, e.astre.Az);
}

// One almucantar at altitude h: Az is the loop counter, and the nudge of an
// azimuth of exactly 0 carries on into the following azimuths.
void Almucantar(Etat& e, double h) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    LigneOmbre l;
    l.couleur = h == 0 ? 12 : 6;
    l.largeur = h == 0 ? 2 : 1;
    // The label of the altitude, the same along the line, made once. The
    // comment's own conversion follows it at every point but on the
    // astrolabes, where each point leaves the part texts of the label's.
    const bool astrolabe = e.cadran.Fami == 5;
    const std::string libelle = " " + std::string(" Hauteur  ") + SexaDm(e, h) + " ";
    PartiesSexa parties;
    if (astrolabe) parties.Garder(e.noyau);
    s.Az = BouclePour(-2.0, 360.0, 1.0, [&](double& az) {
        s.Az = az;
        s.ha = h;
        g.LibelleLigne = libelle;
        if (astrolabe) parties.Rendre(e.noyau);
        Angles_YGK_Et_GKS(e);
        AhDe_f_haAz(e);
        az = s.Az;
        if (s.ha > -18) MarquerHorsDAtteinte(e);
        Calculs_xy_Répartition(e);
        g.TexteCom = Commentaire(e);
        EcrirePointOmbre(e, l, g.TexteCom);
        return true;
    });
}

// One azimuth line: Al is the counter of the altitudes.
void LigneAzimut(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    LigneOmbre l;
    l.couleur = 3;
    g.LibelleLigne = " " + std::string(" Azimut: ") + SexaDm(e, s.Az) + " ";
    PourVariable(e.noyau.Al, -20, 88, 2, [&] {
        s.ha = e.noyau.Al;
        AhDe_f_haAz(e);
        MarquerHorsDAtteinte(e);
        Angles_YGK_Et_GKS(e);
        Calculs_xy_Répartition(e);
        const double a = ArrondiPair(s.Az);
        l.largeur = std::fmod(a, 90) == 0 ? 2 : 1;
        g.TexteCom = Commentaire(e);
        // Below the horizon the line goes on dotted.
        l.styleTrace = s.ha < 0 ? 2 : 0;
        EcrirePointOmbre(e, l, g.TexteCom);
        return true;
    });
}

}  // namespace

std::string ValeursAstrolabeHauteur(const Etat& e) {
    const EtatAstre& s = e.astre;
    return " Ha = " + V3(s.ha) + "  Az = " + V3(s.Az) + "  aH = " + V3(s.aH) + "  De = " + V3(s.De) +
           "  Ygk = " + V3(s.Ygk) + "  Gks= " + V3(s.GKS) + "  Om= " + V3(e.point.Rayon_Point * e.dimensions.Unite);
}

void Almucantars(Etat& e) {
    ChronometreQuestions chrono(e);
    e.plateforme.systeme->Bip();
    const ReponseNombre reponse = DemanderNombreGraphisme(
        e, " 0 (zéro)  pour l'horizon,  " + std::string("\r") + " Toutes les lignes de hauteur ou  une seule ? ",
        "CHOIX DE LA HAUTEUR ", Toutes, AttenduHauteurOuToutes(Toutes), {Toutes});
    chrono.Compter();
    e.dessin.Page7.Pointeur(true);
    if (reponse.texte == Toutes) {
        BouclePour(-20.0, 80.0, 10.0, [&](double& h) {
            Almucantar(e, h);
            return true;
        });
        return;
    }
    Almucantar(e, reponse.Ou(0));
}

void Lignes_Azimut(Etat& e) {
    ChronometreQuestions chrono(e);
    e.plateforme.systeme->Bip();
    const ReponseNombre reponse =
        DemanderNombreGraphisme(e,
                                " Toutes les lignes d'azimut ou  une seule ? " + std::string("\r") +
                                    " Pour une seule  choisir sa valeur, ex. 0  (zéro) pour le SUD :  ",
                                "CHOIX DE L'AZIMUT ", Toutes, AttenduAzimutOuToutes(Toutes), {Toutes});
    chrono.Compter();
    EtatAstre& s = e.astre;
    if (reponse.texte == Toutes) {
        // Az is the counter: the nudge of the first line moves the others.
        s.Az = BouclePour(0.0, 360.0, 10.0, [&](double& az) {
            s.Az = az;
            LigneAzimut(e);
            az = s.Az;
            return true;
        });
        return;
    }
    s.Az = reponse.Ou(0);
    LigneAzimut(e);
}
