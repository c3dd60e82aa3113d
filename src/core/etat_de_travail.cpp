#include "core/etat_de_travail.h"

#include "core/etat.h"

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

InstantDeTravail InstantEnVigueur(const EtatInstant& i) { return {i.An, i.Mo, i.Jo, i.He}; }

void MettreInstant(Etat& e, const InstantDeTravail& i) {
    e.instant.An = i.An;
    e.instant.Mo = i.Mo;
    e.instant.Jo = i.Jo;
    e.instant.He = i.He;
}

// The epoch's texts as they stand kept for the end of the action in
// progress, with the working instant or without it.
void RetenirEpoque(Etat& e, std::optional<InstantDeTravail> instant) {
    // Outside an action there is nothing to keep it from.
    if (e.reglages.affichage.actionsEnCours == 0) return;
    e.noyau.EpoqueDeLAction = EtatNoyau::EpoqueRetenue{TextesEpoque(e.reglages), instant};
}

}  // namespace

EtatDeTravail TravailEnVigueur(Etat& e) {
    EtatCadran& c = e.cadran;
    const TablesIndications& ind = c.Catalogue_Indications;
    if (c.TableRetenue.graphismes != ind.Graphisme_Indication || c.TableRetenue.noms != ind.Nom_Indication)
        c.TableRetenue = {ind.Graphisme_Indication, ind.Nom_Indication};
    return {ModesEnVigueur(e), e.noyau.AnObliquite, e.astre.Epsi, InstantEnVigueur(e.instant), e.reglages.NumJour,
            TextesEpoque(e.reglages), e.point, e.graphismes.CotePortable, c.TableauxFaits};
}

void RemettreTravail(Etat& e, const EtatDeTravail& t) {
    AppliquerModes(e, t.modes);
    e.noyau.AnObliquite = t.anObliquite;
    e.astre.Epsi = t.epsi;
    MettreInstant(e, t.instant);
    e.reglages.NumJour = t.numJour;
    if (const auto& retenue = e.noyau.EpoqueDeLAction) {
        // The epoch the user set: its texts stay, and the working instant is
        // the one the action read from them.
        EcrireTextesEpoque(e.reglages, retenue->textes);
        if (retenue->instant) MettreInstant(e, *retenue->instant);
        e.noyau.EpoqueDeLAction.reset();
    } else {
        EcrireTextesEpoque(e.reglages, t.epoque);
    }
    e.point = t.point;
    e.graphismes.CotePortable = t.cotePortable;
    // The table stays as the action made it for the type in force (a type
    // chosen, a page that lists its indications); changed otherwise (a list
    // of every type's indications, another dial drawn for a while), it is
    // the current type's again.
    EtatCadran& c = e.cadran;
    if (c.TableauxFaits == t.tableauxFaits || c.TypeDuTableau != c.Typca) {
        TablesIndications& ind = c.Catalogue_Indications;
        if (ind.Graphisme_Indication != c.TableRetenue.graphismes) ind.Graphisme_Indication = c.TableRetenue.graphismes;
        if (ind.Nom_Indication != c.TableRetenue.noms) ind.Nom_Indication = c.TableRetenue.noms;
    }
}

void EpoqueChoisie(Etat& e) { RetenirEpoque(e, InstantEnVigueur(e.instant)); }

void EpoqueProposee(Etat& e) { RetenirEpoque(e, std::nullopt); }
