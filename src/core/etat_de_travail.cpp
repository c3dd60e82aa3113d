#include "core/etat_de_travail.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/modes_travail.h"

namespace {

std::array<std::string, 7> TextesEpoque(const EtatReglages& r) {
    return {r.TxtJour, r.TxtMois, r.TxtAn, r.TxtHeure, r.TxtMinutes, r.TxtSecondes, r.TxtHeureDecimale};
}

void EcrireTextesEpoque(EtatReglages& r, const std::array<std::string, 7>& t) {
    r.TxtJour = t[0];
    r.TxtMois = t[1];
    r.TxtAn = t[2];
    r.TxtHeure = t[3];
    r.TxtMinutes = t[4];
    r.TxtSecondes = t[5];
    r.TxtHeureDecimale = t[6];
}

void MettreInstant(Etat& e, const InstantDeTravail& i) {
    e.instant.An = i.An;
    e.instant.Mo = i.Mo;
    e.instant.Jo = i.Jo;
    e.instant.He = i.He;
}

}  // namespace

struct EtatDeTravail {
    ModesTravail modes;
    std::optional<double> anObliquite;
    double epsi = 0;
    InstantDeTravail instant;
    double numJour = 0;
    std::array<std::string, 7> epoque;
    EtatPoint point;
    double cotePortable = 0;
    // The current type's indication table: its graphisms and names.
    long tableauxFaits = 0;
    std::vector<int> graphismes;
    std::vector<std::string> noms;
};

void Liberer(EtatDeTravail* t) { delete t; }

EtatDeTravail* TravailEnVigueur(const Etat& e) {
    auto t = std::make_unique<EtatDeTravail>();
    t->modes = ModesEnVigueur(e);
    t->anObliquite = e.noyau.AnObliquite;
    t->epsi = e.astre.Epsi;
    t->instant = {e.instant.An, e.instant.Mo, e.instant.Jo, e.instant.He};
    t->numJour = e.reglages.NumJour;
    t->epoque = TextesEpoque(e.reglages);
    t->point = e.point;
    t->cotePortable = e.graphismes.CotePortable;
    t->tableauxFaits = e.cadran.TableauxFaits;
    t->graphismes = e.cadran.Catalogue_Indications.Graphisme_Indication;
    t->noms = e.cadran.Catalogue_Indications.Nom_Indication;
    return t.release();
}

void RemettreTravail(Etat& e, const EtatDeTravail& t) {
    AppliquerModes(e, t.modes);
    e.noyau.AnObliquite = t.anObliquite;
    e.astre.Epsi = t.epsi;
    MettreInstant(e, t.instant);
    e.reglages.NumJour = t.numJour;
    EtatReglages& r = e.reglages;
    if (const auto& choisie = e.noyau.EpoqueDeLAction) {
        // The epoch the user set: its texts stay, and the working instant is
        // the one the action read from them.
        EcrireTextesEpoque(r, choisie->textes);
        if (choisie->instant) MettreInstant(e, *choisie->instant);
        e.noyau.EpoqueDeLAction.reset();
    } else {
        EcrireTextesEpoque(r, t.epoque);
    }
    e.point = t.point;
    e.graphismes.CotePortable = t.cotePortable;
    // The table stays as the action made it for the type in force (a type
    // chosen, a page that lists its indications); changed otherwise (a list
    // of every type's indications, another dial drawn for a while), it is
    // the current type's again.
    const EtatCadran& c = e.cadran;
    if (c.TableauxFaits == t.tableauxFaits || c.TypeDuTableau != c.Typca) {
        TablesIndications& ind = e.cadran.Catalogue_Indications;
        ind.Graphisme_Indication = t.graphismes;
        ind.Nom_Indication = t.noms;
    }
}

void EpoqueChoisie(Etat& e) {
    // Outside an action there is nothing to keep it from.
    if (e.reglages.affichage.actionsEnCours == 0) return;
    const EtatInstant& i = e.instant;
    e.noyau.EpoqueDeLAction = EtatNoyau::EpoqueChoisie{TextesEpoque(e.reglages), InstantDeTravail{i.An, i.Mo, i.Jo, i.He}};
}

void EpoqueProposee(Etat& e) {
    if (e.reglages.affichage.actionsEnCours == 0) return;
    e.noyau.EpoqueDeLAction = EtatNoyau::EpoqueChoisie{TextesEpoque(e.reglages), std::nullopt};
}
