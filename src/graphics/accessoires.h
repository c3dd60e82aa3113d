#pragma once
// The accessory drawings that every dial type offers beside its own
// indications (graphisms 6770 to 6830): a graduated circle, a grid, the panel
// of print sheets, a decorative star and Moon, a circular calendar and a
// figure for lettering. They are drawn straight in millimetres at full size,
// with neither the Sun's shadow nor the dial plane, and store no label. The
// driver runs Graphisme_Quadrillage for every graphism from 6700 on, then
// flushes the records and adds the computing time to the report text.
#include <optional>
#include <string>

struct Etat;

// The frame of every case: the point's statuses emptied, ha at 0, the
// pen-up record at the origin named after the indication's label; then the
// case of the indication's graphism. A graphism without a case shows its
// message and draws nothing more.
void Graphisme_Quadrillage(Etat& e);

// The cases, as the frame runs them.
void Rapporteur_Circulaire(Etat& e);  // 6770: graduated circle
void Quadrillage(Etat& e);            // 6780: grid of 25 mm
void Panneau_Pages(Etat& e);          // 6790: panel of print sheets
void Etoile_Decorative(Etat& e);      // 6800: star (erases the drawing first)
void Lune_Decorative(Etat& e);        // 6810: Moon of an age (erases the drawing first)
void Calendrier_Circulaire(Etat& e);  // 6820: ring of the days of a year
void Figure_Lettres(Etat& e);         // 6830: figure for lettering

// The paper of the default printer in whole millimetres, as the panel and
// the printing of its sheets measure it: the size in twips divided by 56.7,
// rounded to the nearest whole number (halves to even). None when the
// printer gives no paper.
struct PapierMm {
    int PW = 0;  // width
    int PH = 0;  // height
};
std::optional<PapierMm> PapierImprimanteMm(Etat& e);

// The default margin of the panel's sheets, mm.
inline constexpr int MargeFeuilleDefaut = 18;

inline const std::string MessageGraphismeQuadrillageInconnu = " ZidIrAdad procédure graphisme quadrillage ";

// Graduated circle.
inline const std::string QuestionRayonRapporteur = " Rayon intérieur du contour circulaire gradués en 360 degrés : ";
inline const std::string TitreRayonRapporteur = "Dimension";
// A radius of 0 (empty, Cancel, letters), followed by the radius kept and " mm. ".
inline const std::string MessageRayonNul =
    " Un rayon nul mettrait tout le rapporteur au centre : le rayon proposé est gardé,";

// Panel of print sheets.
inline const std::string QuestionPanneau = "  Voulons-nous dessiner le panneau de pages à imprimer ? ";
inline const std::string TitrePanneau = " Imprimante échelle 100 %";
inline const std::string QuestionMarge = "Marge,   préférer 18 mm";
inline const std::string TitreMarge = "MARGE DES FEUILLES à 100%";
inline const std::string DefautMarge = " 18 mm ";
inline const std::string TitreInformationPanneau = "Panneau";
inline const std::string TitreColonnes = "Nombre de colonnes ( = nbre lignes)  du panneau ? ";
std::string QuestionColonnes();
inline const std::string MessageSansPapier =
    " Aucune imprimante ne donne la taille de son papier : le panneau de pages ne peut pas être dessiné. ";
inline const std::string MessageMargeRefusee =
    " Marge refusée : elle doit être positive et laisser une partie imprimable sur la feuille. Marge gardée : ";
// Followed by the number of columns kept.
inline const std::string MessageColonnesRefusees =
    " Nombre de colonnes hors des limites (1 à 32767) : nombre gardé,";

// Star and Moon: the erase of the drawing first.
inline const std::string TitreEffacementDessinSeul = "Effacement du fichier graphismes du cadran ";
inline const std::string QuestionEffacementEtoile =
    "Attention, pour dessiner l'étoile le fichier s'efface, voulez-vous effacer le fichier ? ";
inline const std::string QuestionEffacementLune =
    "Attention, pour dessiner la Lune le fichier s'efface, voulez-vous effacer le fichier ? ";
inline const std::string QuestionBranches = "Combien de branches ? ";
inline const std::string TitreBranches = "ETOILE";
inline const std::string QuestionAgeLune = " Age de la Lune (0 à 29.5 )";
inline const std::string TitreAgeLune = "Phase";
