#include "dial/saisie_parametres.h"
#include "dial/saisie_commune.h"

#include <array>
#include <cmath>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/modes_travail.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "dial/reglage_sauve.h"
#include "dial/saisie_fami2.h"
#include "dial/saisie_fami9_15.h"
#include "dial/saisies_familles.h"

std::optional<EchelleCalculee> EchelleEcran(double Unite_Defaut, double Unite) {
    if (Unite == 0 || Unite_Defaut == 0) return std::nullopt;
    EchelleCalculee r;
    r.brute = 100 * Unite_Defaut / Unite;
    r.echelle = r.brute > 5 ? Arrondi(r.brute / 10, 0) * 10 : Arrondi(r.brute, 3);
    return r;
}

void ForcageHorizontal(Etat& e) {
    e.plan.Z = 0;
    e.plan.Dg = DgVersEquateur(e.lieu.Phi);
}

bool EauPossible(const Etat& e) {
    const double Z = e.plan.Z;
    switch (e.cadran.Typca) {
        case 300:
        case 310:
        case 320:
        case 330: return Z < 1;
        case 700: return Z < 5;
        case 1990: return Z == 90;            // the tile, observed through the water
        case 2150: return ArrondiPair(Z) < 2;  // the spherical cap
        case 1970:                             // the well
        case 2100:                             // the conical vase, its ball at the centre
        case 2148: return true;                // the vase of Qumran
        default: return false;
    }
}

void UniteParDefaut(Etat& e, double d) {
    e.dimensions.Unite_Defaut = d;
    if (e.dimensions.Unite == 0) e.dimensions.Unite = d;
}

double VaDuType(const Etat& e, double va) { return e.dimensions.TypeDesVa == e.cadran.Typca ? va : 0; }

double VaDuType(const Etat& e, double va, double defaut) {
    const double propre = VaDuType(e, va);
    return propre == 0 ? defaut : propre;
}

std::string QuestionUnite(const std::string& Nom_Unite) {
    return " Donner la valeur du segment pris\r\n  pour unité en millimètres : \r\n Pour ce type de cadrans : " +
           Nom_Unite;
}

std::string PropositionUnite(double Unite, double Unite_Defaut) {
    return TexteNombre(UniteProposee(Unite, Unite_Defaut)) + " mm";
}

std::string MessageUniteImpossible(double Unite_Defaut) {
    return " Unité impossible (négative, ou trop grande pour donner une échelle) : la valeur par défaut," +
           TexteNombre(Unite_Defaut) + " mm, est reprise.";
}

// The families that have a dialogue in this build; the others answer with
// the dispatcher's message for a family without one.
SaisieFamille SaisieDeLaFamille(int fami) {
    static const std::array<SaisieFamille, 17> table = {
        nullptr,        // 0: no family
        Saisie_Fami1,   // polar-style dials
        Saisie_Fami2,   // point-style dials
        Saisie_Fami3,   // bifilar dials
        Saisie_Fami4,   // analemmatic dials
        Saisie_Fami5,   // astrolabe dials
        Saisie_Fami6,   // stereographic and orthographic dials
        Saisie_Fami7,   // hat dials
        Saisie_Fami8,   // latitude-independent dial
        Saisie_Fami9,   // portable altitude dials
        Saisie_Fami10,  // navicula
        Saisie_Fami11,  // azimuth dials with a wire
        Saisie_Fami12,  // helical-style rule, rod styles on a cylinder
        Saisie_Fami13,  // styleless cylinders
        nullptr,        // 14: no dial developed
        Saisie_Fami15,  // clock face and graphs
        nullptr,        // 16
    };
    if (fami < 0 || fami >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<std::size_t>(fami)];
}

namespace {

// A typed unit can give a scale: positive, and not so long that the scale
// rounds to 0 (nor so short that it overflows).
bool UniteDonneUneEchelle(double Unite_Defaut, double Unite) {
    if (!(Unite > 0)) return false;
    const auto s = EchelleEcran(Unite_Defaut, Unite);
    return s && s->echelle != 0 && std::isfinite(s->brute);
}

void DemanderUnite(Etat& e) {
    EtatDimensions& d = e.dimensions;
    if (d.Unite_Deja_Saisie != -1) {
        d.Unite = ReponseUnite(e, PropositionUnite(d.Unite, d.Unite_Defaut));
    }
    if (d.Unite == 0) {
        d.Unite = d.Unite_Defaut;
    } else if (d.Unite_Defaut > 0 && !UniteDonneUneEchelle(d.Unite_Defaut, d.Unite)) {
        e.ui->MsgBox(MessageUniteImpossible(d.Unite_Defaut), Boutons::OK | Boutons::Exclamation, TitreUnite);
        d.Unite = d.Unite_Defaut;
    }
    d.Unite_Deja_Saisie = 0;
}

void Entree(Etat& e, const ReglageSauve& avant) {
    EtatDimensions& d = e.dimensions;
    const int fami = e.cadran.Catalogue_Cadrans.Famille(e.cadran.Typca);
    e.cadran.Fami = fami;
    if (std::fabs(e.lieu.Phi) > 60 && fami == 9) e.ui->MsgBox(MessageLatitudeFami9, Boutons::OK, "");
    if (d.Unite < 0) d.Unite = 0;
    d.Nombre_Colonnes_Panneau.clear();

    if (fami == 14) {
        e.ui->MsgBox(MessageFamille14, Boutons::OK, "");
    } else if (SaisieFamille saisie = SaisieDeLaFamille(fami)) {
        saisie(e);
    } else {
        e.ui->MsgBox(MessageFamilleInconnue, Boutons::OK, "");
    }

    DemanderUnite(e);

    for (int bifilaire : {800, 810}) {
        if (e.cadran.Typca != bifilaire) continue;
        e.ui->MsgBox(" Autre fil à : " + ArrondiTexte(d.Va1 * d.Unite, 3) + "mm ", Boutons::OK, TitreDeuxiemeFil);
    }

    const auto echelle = EchelleEcran(d.Unite_Defaut, d.Unite);
    if (!echelle || !(d.Unite_Defaut > 0) || !std::isfinite(echelle->brute)) {
        // Refused as an impossible plane is: the set-up stays as it was.
        e.ui->MsgBox(MessageEchelleImpossible, Boutons::OK | Boutons::Exclamation, TitreUnite);
        avant.Remettre(e);
        d.Cas_Impossible = -1;
        return;
    }
    d.Echelle = echelle->echelle;
    d.Echelle_Brute = echelle->brute;
}

}  // namespace

void Saisie_Parametres_Repartition(Etat& e) {
    // The type's dimensions computed from the Sun (the ring's eyelet...) are
    // the drawing's: its working modes.
    const ModesEtablis modes(e, ModesDesGraphismes(e));
    const ReglageSauve avant(e);
    try {
        Test_Position_Cadran(e);
        if (e.dimensions.Cas_Impossible == -1) return;
        Entree(e, ReglageSauve(e));
        e.dimensions.TypeDesVa = e.cadran.Typca;
    } catch (const ActionAbandonnee&) {
        // An entry abandoned on the way leaves nothing half changed.
        avant.Remettre(e);
        throw;
    }
}
