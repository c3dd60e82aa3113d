/*
 * Assembles the dial classification reference text in a local string and stores it as the report
 * only at the end. The sections are classes and orders 1 to 13, families 1 to 16, every described
 * type 1 to 2800 grouped by family, the drawable indications, and the legends. Fixed paragraphs go
 * through Lignes, which ends each line with CrLf. For the indications, it rebuilds the per-type
 * table, adds the common point-style graphisms, lists the named indications that have a graphism,
 * and then puts the table back as Tableau made it.
 */
#include "catalogue/classification.h"

#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"

namespace {

// Appends each text as its own line, in the order given.
void Lignes(std::string& r, std::initializer_list<const char*> lignes) {
    for (const char* l : lignes) r += std::string(l) + CrLf;
}

}  // namespace

void Systeme_Classification(Etat& e) {
    std::string r = CrLf;
    r += Tab + " Système de classification utilisé pour Umbrafex." + CrLf + CrLf;

    // Classes and orders.
    r += Tab + " Les classes " + CrLf + CrLf;
    Lignes(r, {
        " Critères  de classification  : la forme géométrique et la face concave ou convexe du volume (ordre).",
        " Les cadrans qui sont des objets de technique moderne ont aussi leur place dans cette classification.",
    });
    r += CrLf;
    // Each class and order is printed with its number, from 1 to 13.
    for (int k = 1; k <= 13; ++k) r += "   " + TexteNombre(k) + "   " + Nom_Classe_Ordre(e, k) + CrLf;

    // Families.
    r += CrLf + Tab + " Les familles de cadrans. " + CrLf + CrLf;
    Lignes(r, {
        " Critères  de classification : la forme du dispositif de capture des coordonnées cosmographiques du Soleil et.",
        " des formes géométriques des graphismes procurant le temps vrai (angle horaires) ",
        " Les cadrans d'un même genre, division de la famille, partagent l'algorithme qui trace leurs graphismes.",
        " Ce regroupement réduit beaucoup le code à écrire : un seul algorithme sert à plusieurs cadrans.",
        " Certains cas sont délicats : le cadran canonial est classé comme araignée d'azimut verticale plein Sud.",
    });
    r += CrLf;
    for (int f = 1; f <= 16; ++f) r += "   " + Nom_Famille(e, f) + CrLf;

    // Types, family by family.
    r += CrLf + Tab + " Les types de cadrans." + CrLf + CrLf;
    Lignes(r, {
        " Critères  de classification : Un même algorithme  de transformation  des coordonnées cosmographiques du Soleil.",
        " en coordonnées xy de point de ligne de graphisme procurant une indication. ",
        " Exemple : la déclinaison et l'angle horaire du Soleil, dont un oeilleton capte le rayon, sont transformés",
        " en coordonnées x y d'un point d'une ligne en HUIT de temps moyen tracée sur le cadran.",
    });
    const CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    for (int f = 1; f <= 16; ++f) {
        r += CrLf + Tab + "   " + Nom_Famille(e, f) + CrLf;
        // All type numbers are scanned once per family, sixteen passes in all. Each family
        // therefore lists its described types in number order, and a type with no description
        // never appears.
        for (int t = 1; t <= 2800; ++t) {
            if (!c.Decrit(t) || c.Famille(t) != f) continue;
            r += "   " + TexteNombre(t) + "   " + c.NomVulgaire(t) + "  : " + Tab + c.Denomination(t) + CrLf;
        }
    }

    // Indications.
    r += CrLf + Tab + " Les types d'indications figurant sur les cadrans. " + CrLf;
    Lignes(r, {
        " Chaque culture et chaque région a son système d'heures ou d'instants, et ses cadrans qui les donnent :",
        " heures égales, heures temporaires, heures italiques ou babyloniques, heures de prières.",
        " Les cadrans portent aussi les lignes des dates qui commencent les saisons",
        " et, le plus souvent, celles des tiers de saisons, appelés signes du calendrier zodiacal.",
        " Ces signes sont souvent confondus avec les constellations du zodiaque, qui ne coïncident plus avec eux.",
        " Les cadrans peuvent aussi porter les coordonnées du ciel local, hauteur et azimut,",
        " pour lire l'heure ou pour naviguer.",
        " On y trouve parfois des lignes utilisées par les astrologues, comme les maisons célestes.",
        " Les cadrans étant traditionnellement tracés à partir d'une épure,",
        " certains portent aussi des lignes de construction : sous-stylaire, équinoxiale, horizon.",
        " Chaque indication est tracée par un graphisme, choisi selon le type du cadran.",
    });
    r += " Voici la liste des indications ou autres tracés faisant l'objet de graphismes dans Umbrafex pour un CID  : " +
         CrLf + CrLf;
    // The indications of the type in force as its table is made: the table
    // in memory may be another type's (a demonstration put its own type in
    // force) or bear a listing's marks (page 6 empties the names of the
    // indications it does not offer). The table made here is kept as made,
    // without this list's additions, which would change the next drawings.
    Tableau(e);
    // This is a copy of the table as Tableau made it, taken before the common graphisms are added;
    // it is moved back below.
    TablesIndications fait = e.cadran.Catalogue_Indications;
    // Adds the graphisms that the point-style dials share, so the list also shows those
    // indications.
    Graphismes_Communs(e);
    TablesIndications& ind = e.cadran.Catalogue_Indications;
    // Names without a graphism are blanked, so the next loop lists only indications that can be
    // drawn. An indication left without a name by the catalogue is skipped as well.
    for (int n = 3000; n <= 4900; ++n) {
        if (ind.Graphisme(n) == 0) ind.FixerNom(n, "");
    }
    // The listing covers the same range, 3000 to 4900. Each line gives the name followed by its
    // number.
    for (int n = 3000; n <= 4900; ++n) {
        const std::string nom = ind.Nom(n);
        if (!nom.empty()) r += " " + nom + ". " + "N° : " + TexteNombre(n) + CrLf;
    }
    // Moving the copy back drops the common graphisms and the blanked names, so later drawings see
    // only Tableau's table.
    ind = std::move(fait);

    // Legends.
    r += CrLf + "Abréviations utilisées dans la classification :" + CrLf + CrLf;
    Lignes(r, {
        " De : déclinaison du Soleil.",
        " Ah ou H : angle horaire.",
        " Lv : longitude écliptique vraie du Soleil.",
        " Az : azimut, origine SUD.",
        " Ha ou h : Angle hauteur au dessus de l'horizon.",
        " GKS : hauteur su cadran.",
        " YGK : azimut sur cadran.",
        " YCK : angle PGPD / ombre du style polaire.",
        " DG : déclinaison gnomonique azimut de la normale de son plan. ",
        " Z : inclinaison du cadran, distance zénithale de la normale de son plan.",
        " Phi : latitude géographique.",
    });
    r += " Lg longitude géographique " + CrLf + CrLf;
    r += "Sur l'épure, dénomination des points ou segments   :" + CrLf + CrLf;
    Lignes(r, {
        "PGPD : Plus grande pente descendante.",
        "C  centre du cadran, intersection style polaire /cadran",
        ".  S : œilleton, style ponctuel, bille sur un style polaire, dans l'espace.",
        ".  S : œilleton, considéré dans le triangle sous-stylaire rabattu sur le cadran.",
        ". S  somment des  styles droit et polaire.",
        ". O  œilleton rabattu sur la PGPD, segment HS = segment HO, angle HOD = Dg",
        ".  F  œilleton considéré dans le triangle méridien rabattu, méridienne prise pour charnière, angle Phi.",
        "G  pied du segment de droite  cadran / œilleton.",
        "H  Point d'intersection de la ligne horizon et de la PGPD. Angle GSH = Z ",
        "D : point de contact d'une droite OD  horizontale partant de l'œilleton et du cadran.",
        "N : nadir, point de contact d'une droite ON verticale partant de l'œilleton et du cadran.",
        "Z : zénith, point de contact d'une droite OZ verticale partant de l'œilleton et du cadran.",
        "V point de rotation bas du triangle méridien.",
        "M : point \" midi \"  angle horaire zéro, déclinaison zéro",
        "E : intersection des lignes sous-stylaire et équatoriale, angle droit.",
        "Q : centre du cadran équatorial auxiliaire rabattu sur le cadran.",
        "K : point image du Soleil, ombre de l'œilleton.",
        "Segment CG et son prolongement : ligne sous-stylaire.",
        "Segment CS et son prolongement : style polaire.",
        "Segment CS style droit, droit dans le sens \" debout comme un homme \" ",
    });
    r += "Segment CM et son prolongement : méridienne du cadran." + CrLf + CrLf;
    r += Tab + " FIN " + CrLf;
    // The whole report is replaced in one step, after every section is built.
    e.rapport.TexteRapport = r;
}
