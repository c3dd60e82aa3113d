// The moved dial. A dial shows the local hour angle at another place only if
// its equivalent horizontal dial keeps its latitude Psi and the hour angle
// Sigma of its sub-style: the plane of origin is horizontal at the point of
// latitude Psi lying Sigma west of the dial, and the moved plane is the one
// whose normal points there, that is the great-circle course from the new
// place to that point.
#include <cmath>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/textes.h"
#include "dial/saisie_commune.h"
#include "dial/saisie_parametres.h"

void Demenagement_Cadran(Etat& e, double nouveau) {
    EtatPlan& p = e.plan;
    EtatDimensions& d = e.dimensions;

    // The set-up in force (the one saved) is the dial before its move: it
    // gives the proposals.
    // An empty answer (Cancel) keeps the saved value proposed; a text that is
    // not a number is refused and the box asked again.
    auto demander = [&](const std::string& question, double actuel, const NombreAttendu& a) {
        return DemanderNombre(e, question, TitreDemenagement, TexteNombre(actuel), a);
    };
    const double latitudeOrigine =
        demander("Latitude du cadran avant son déménagement ? ", e.lieu.Phi, AttenduLatitude());
    if (std::fabs(latitudeOrigine) > 90) {
        e.lieu.Phi = nouveau;
        throw ActionAbandonnee(MessageLatitudeOrigineImpossible, Boutons::OK | Boutons::Exclamation, TitreDemenagement);
    }
    e.lieu.Phi = latitudeOrigine;
    p.Dg = demander("Déclinaison gnomonique du cadran avant son déménagement ? ", p.Dg,
                    AttenduAngle("la déclinaison gnomonique en degrés décimaux", "-28"));
    p.Z = demander("Inclinaison du cadran avant son déménagement ? ", p.Z,
                   AttenduAngle("l'inclinaison en degrés décimaux", "90"));
    const double DgOrigine = p.Dg, ZOrigine = p.Z;

    Coordonnées_CHE(e);
    const double RoOrigine = p.Ro;
    double lgNouveau = 0;
    Azimut_Orthodromique(e, nouveau, lgNouveau, p.Psi, p.Sigma, d.AzimutCHE, d.KmCHE);

    e.ui->MsgBox(" Bien vérifier expérimentalement " + CrLf + "Psi, Sigma, doivent être retrouvés" + CrLf +
                     " Ro change" + CrLf + " Le cadran doit procurer l'angle horaire",
                 Boutons::OK | Boutons::Information, "");

    auto valeur = [](double v) { return ArrondiTexte(v, 3); };
    e.rapport.TexteRapport = Tab + "Lieu origine : " + CrLf + " Latitude " + Tab + valeur(latitudeOrigine) + CrLf +
                             " Déclinaison gnomonique " + Tab + valeur(DgOrigine) + CrLf + " Inclinaison " + Tab +
                             valeur(ZOrigine) + CrLf + " Ro, rotation sous stylaire" + Tab + valeur(RoOrigine) + CrLf;

    e.lieu.Phi = nouveau;
    p.Dg = d.AzimutCHE;
    p.Z = e.astre.DistOrtho;
    Coordonnées_CHE(e);
}
