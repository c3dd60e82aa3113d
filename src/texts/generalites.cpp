/*
 * Builds the "general points" help text shown in page 1's report area: a constant table of lines,
 * each tagged with a layout form, is appended in order to a fresh string after a short opening.
 * The table covers what the program is for, how it is used, the abbreviations and their
 * conventional symbols, the formulas, a recipe for a two-argument arctangent, the naming rule and
 * families of dials, and the hour systems with their conversions to hour angle. TexteGeneralites
 * produces the string on its own, and Texte_Generalites stores it in the state. The table and its
 * aliases are constant and local to this file, so the only state changed is the report text that
 * Texte_Generalites overwrites.
 */
#include "texts/generalites.h"

#include "core/etat.h"
#include "core/textes.h"
#include "texts/lignes_texte.h"

namespace {

constexpr FormeLigne I = FormeLigne::Indentee;
constexpr FormeLigne B = FormeLigne::AuBord;
// V rows are written as {V} with no text, so their text member keeps its default value. They
// separate groups inside a section, and the table's very last row is one.
constexpr FormeLigne V = FormeLigne::Vide;
// IV rows are also written alone, as {IV}, and appear mostly between the hour-system blocks and
// before the closing heading. An IV row is a distinct form from V, so replacing one with the other
// can change the spacing of the output.
constexpr FormeLigne IV = FormeLigne::IndenteeVide;

// The lines after the opening, in order, each in its form.
constexpr LigneTexte kLignes[] = {
    // What the program is for.
    {I, "               Généralités "},
    {I, "Umbrafex est un logiciel d'application de calculs d'astronomie  de position."},
    {I, "Il permet de calculer les coordonnées cosmographiques des astres visibles à l'œil nu."},
    {B, "Les principales applications sont :"},
    {I, "De tracer les graphismes  des cadrans solaires."},
    {I, "Eventuellement de dessiner le style rabattu  d'un cadran à style polaire sur le plan du cadran."},
    {I, "D'azimuter un mur  par la méthode de la planchette."},
    {I, "De dessiner des cartes du Ciel et de les animer."},
    {I, "De calculer des  tables  traditionnellement utilisées par les gnomonistes."},
    {I, "Etc. "},
    {I, " "},

    // How it is used.
    {I, "              Mode d'utilisation "},
    {V},
    {I, "Le logiciel convient au réalisateur qui construit un cadran après l'autre."},
    {I, "Un lieu une fois saisi reste en mémoire jusqu'à ce que l'utilisateur le change ; un type de cadran aussi."},
    {I, "Pour étudier plusieurs cadrans en même temps, il vaut mieux lancer le logiciel depuis plusieurs dossiers,"},
    {I, "avec un lanceur par dossier, nommé différemment : le dossier des données suit le dossier de départ."},
    {I, "Les choix géographiques et les autres partent de la page 1, dès l'ouverture du logiciel."},
    {IV},
    {I, "Quand la date, l'heure ou les coordonnées géographiques sont nécessaires, le logiciel passe"},
    {I, "automatiquement par la page 3, où elles sont saisies en partie ou en totalité."},
    {I, "Il y passe deux fois quand il en faut deux jeux, par exemple pour l'azimut orthodromique."},
    {I, "Le logiciel sert à plusieurs applications de l'astronomie de position."},
    {I, "Les textes affichés sur la page 1 sont destinés à être mis en tableaux, par copier et coller"},
    {I, "dans un traitement de texte ou un tableur."},

    // Abbreviations.
    {V},
    {B, "Abréviations."},
    {V},
    {I, "Chaque notion a deux symboles ou abréviations, à cause des conventions et des contraintes du code informatique."},
    {I, "Ceux employés ici sont ceux du code du logiciel."},
    {I, "Les symboles usuels des conventions sont donnés dans les entrées ci-dessous."},
    {I, "(Pour l'astronomie de position, voir les ouvrages de référence de la bibliographie : Divers, 15.)"},
    {IV},

    {B, "Pour les coordonnées primaires d'un cadran  les symboles  ou abréviations  sont: "},
    {I, "Phi : Latitude géographique, comptée positivement vers le NORD.  (Symbole conventionnel inutilisable)"},
    {I, "Lg : Longitude géographique, comptée négativement à l'EST du Méridien Origine. "},
    {I, "Dg   (ou D)  Déclinaison gnomonique du plan, 0° SUD,   45° SUD-OUEST, 90° OUEST etc. "},
    {I, "Z : Inclinaison gnomonique du plan  0° horizontal, 90° vertical, distance zénithale de la normale au plan. "},
    {I, " Z est un nombre toujours positif, de 0° à 180°."},
    {I, "Remarque: Dg est aussi l'azimut orthodromique du CHE,  Z  l'arc terrestre  cadran / CHE "},
    {I, "CHE est l'abréviation de Cadran Horizontal Equivalent (Cadran parallèle à lui même, obtenu  "},
    {I, "en faisant glisser le cadran origine sur un grand cercle de la Terre, face à lui. "},
    {V},

    {B, "Pour les coordonnées secondaires du cadran  les symboles  ou abréviations  sont :  "},
    {I, "Psi  (= f des conventions) : Angle style polaire / cadran  (Angle ECS), latitude du CHE    "},
    {V},
    {I, "Ro   (= S'+180°) : Angle rotation de la ligne sous-stylaire (Angle YGC), azimut orthodromique du cadran "
        "depuis le CHE origine N ou S. "},
    {I, "Ro se mesure à partir d'une PGPD ayant pour origine  le pied du style droit, en direction du pied du style "
        "polaire, "},
    {I, "Ro est positif en sens anti horloge. Ro n'est pas toujours continu."},
    {V},
    {I, "Sprim  (=S' des conventions)  égal à Ro -180°, utilisé dans les constructions de cadrans à style polaire, et "
        "dans les traités de gnomonique. "},
    {I, "S'  (noté Sprim)  est inutilisable si le centre du cadran est rejeté hors de l'épure, donc rarement utilisé "
        "dans le logiciel"},
    {IV},
    {I, "Sigma   (= S des conventions) : Angle horaire de la ligne sous-stylaire (angle MSE), différence de longitude "
        "entre le cadran et son CHE. "},
    {IV},

    {B, "Pour les  coordonnées d'époques  les symboles  ou abréviations sont :  "},
    {V},
    {I, "He : heure UT "},
    {I, "JJ : jour julien. "},
    {I, "T1 ; temps en siècles juliens, origine 2000, T1 = (Jj - 2451545) + He / 24, T1 = T1 / 36525 "},
    {I, "Ts : Temps sidéral à Greenwich."},
    {I, "Ts1 :Temps sidéral local"},
    {IV},

    {B, "Pour les  coordonnées du Soleil  les symboles  ou abréviations sont :  "},
    {V},
    {I, "Epsi : obliquité de l'écliptique."},
    {I, "e : Excentricité de l'orbite terrestre. "},
    {I, "Mm : angle anomalie moyenne."},
    {I, "Mv : angle anomalie vraie."},
    {I, "Pe : longitude du périhélie."},
    {I, "Nut : Nutation en longitude."},
    {I, "Abe : Aberration"},
    {I, "Lm ; la longitude écliptique moyenne  (= temps sidéral)  du Soleil, environ 1° par jour."},
    {I, "Lv ;  la longitude écliptique vraie du Soleil, environ  1° par jour  sur l'écliptique, à partir du "
        "printemps."},
    {I, "Ad  : Ascension droite d'un astre. (Symbole conventionnel inutilisable) "},
    {I, "Eq : (E des conventions) l'équation du temps solaire, temps ajouter à l'angle horaire pour obtenir le temps "
        "moyen."},
    {I, "Rc : Réduction au centre."},
    {I, "Re : Réduction à l'équateur."},
    {I, "De : Déclinaison du Soleil, comptée positivement vers le NORD. (Symbole conventionnel inutilisable)"},
    {I, "aH : (H des conventions) : Angle horaire du Soleil, à partir de midi. "},
    {I, "Az (A des conventions) : Angle azimut  du Soleil; compté à partir du SUD, positivement vers l'OUEST. "},
    {I, "Amplitude : Angle mesuré sur l'horizon à partir du point  EST aux levers,  OUEST aux couchers. "},
    {I, "positivement vers le NORD. Egale à l'azimut +/- 90 °  En usage dans la marine."},
    {I, "ha  (h des conventions) : Angle hauteur du Soleil, compté positivement à partir de l'horizon vers le zénith, "},
    {I, "négativement vers le nadir. "},
    {V},

    {B, "Pour les coordonnées polaires du point de lumière d'un œilleton sur le plan du cadran les symboles  ou "
        "abréviations  sont :  "},
    {I, "(Ces noms découlent des noms des points.)   "},
    {V},
    {I, "PGPD  abréviation de Plus Grande Pente Descendante."},
    {I, "YGK   : Angle PGPD / ombre du style droit. "},
    {I, "YCK   : Angle PGPD / ombre du style polaire. "},
    {I, "GKS   : Angle Pied du style droit /   point de lumière. / Œilleton. "},
    {I, "yCE   : Angle PGPD  /  sous-stylaire des cadrans à style polaire. "},
    {I, "Ces  angles sont comptés positivement, dans le sens anti-horloge à partir du 1er  segment composant le nom. "},
    {I, " "},

    // The formulary.
    {B, "Formulaire adopté ici : "},
    {B, "(Le logiciel permet de dessiner un CID par épure et de voir où sont  placées les lettres utilisées.)"},
    {B, "On obtient YGK  par la formule :"},
    {I, "Tan (YGK) = [ cos (ha)  * sin (Az- Dg) ] / [ sin (Z) * sin (ha) - cos (Z) * cos (ha  * cos(Az - Dg) "},
    {I, "La formule est écrite pour la fonction arc-tangente à deux arguments (voir plus bas),"},
    {I, "qui donne l'angle dans le bon quadrant."},
    {I, "YGK est compté positivement dans le sens anti-horloge à partir du segment GY."},
    {B, "On obtient l'angle GKS  par la formule :"},
    {I, "Sin (GKS) = Cos (Z) * Sin (ha) + Sin (Z) * Cos (ha) * Cos (Az - Dg)"},
    {I, "Gks se compte de -90° à +90°. S'il est négatif le cadran est non-ensoleillé."},
    {B, "Pour les cadrans sphériques scaphés  on utilise Z1 égal à (90° -GKS), puis on le transforme en Z2."},
    {I, "Z1 a son sommet au centre de la boule qui porte l'ombre, Z2 a le sien au centre de la sphère."},
    {I, "D'autres formules permettent de tracer les lignes comprimées en fuseaux."},
    {I, "Dans une cavité circulaire de rayon 1, dont le style intérieur est placé à la distance Lflé sur un diamètre,"},
    {I, "l'angle au centre de la sphère est donné par :"},
    {I, "Z2 = Z1 - Arc-sin((1 - LFlè) * Sin(Z1))"},
    {B, "l'angle Psi, style/cadran s'obtient par la formule :"},
    {I, "Sin (Psi) = sin (Phi) cos (Z) - cos(Phi) sin (Z) cos (Dg)"},
    {I, "Dans la construction des cadrans Psi ne s'utilise qu'en valeur absolue."},
    {B, "L'angle Ro  rotation de la ligne sous-stylaire peut être obtenu par la formule :"},
    {I, "Tan (Ro) = [cos (Phi) sin (Dg) ]  /  [ sin (Phi) sin (Z) + cos (Phi) cos (Z) cos (Dg) ] "},
    {I, "Si Psi est négatif, on inverse les signes du numérateur et du dénominateur avant d'employer la fraction."},
    {I, "La fonction arc-tangente à deux arguments donne l'angle dans le bon quadrant."},
    {I, "L'angle a le signe du numérateur ; il est compté positivement dans le sens anti-horloge à partir du "
        "segment GY."},
    {I, "Ro et Psi connus, on obtient les coordonnées du point C, G étant l'origine."},
    {B, "Nous calculons la valeur du segment CG,  ligne ''sous-stylaire'' :"},
    {I, "CG = |1 / tan(Psi)| "},
    {B, "Les  coordonnées du point C. centre du cadran (pied du style polaire) sont,"},
    {I, "En prenant G, le pied du style droit,  pour origine:"},
    {I, "Xc = Sin(Ro) * (CG) "},
    {I, "Yc = Cos(Ro) * (-CG) "},
    {V},

    // The two-argument arctangent.
    {B, "Création de la fonction  < arc-tangente à deux arguments > en degrés : "},
    {I, "Soient :"},
    {I, "Nf  la variable du numérateur de la fraction ;  "},
    {I, "Df  la variable du dénominateur de la fraction."},
    {I, "Nous créons la fonction que nous écrirons B = Atan2 (Nf, Df) "},
    {I, "Soit B la variable à laquelle la valeur de l'angle est affectée ;   "},
    {I, "Ligne 1 : Si Df = 0, Faire B = 90° : Sauter la ligne 2 et poursuivre ligne 3. "},
    {I, "Ligne 2 : Calculer la valeur de l'angle B : B = Arc-tan (Nf / DF)  "},
    {I, "Ligne 3 : si Df < 0 Faire B = 180° + B   "},
    {I, "Ligne 4 : si B < 0 Faire B = 360° + B "},
    {I, "Ligne 5 : affecter la valeur de B à la variable Atan2  "},
    {V},

    // The naming rule and the families.
    {B, "Règle de dénomination des cadrans utilisées ici:"},
    {IV},
    {I, "Nous utiliserons la classification  << Naturelle>> "},
    {I, "Elle porte ce nom parce qu'elle emploie, dans un sens analogue, le vocabulaire"},
    {I, "de la classification créée pour l'histoire naturelle."},
    {IV},
    {B, "Pour nommer un type de cadran  nous citons successivement :"},
    {I, "La classe : forme géométrique: plan, cylindre, cône, sphère. "},
    {I, "L'ordre : c'est à dire  la face de la surface utilisée. "},
    {I, "La << Famille>> groupe ayant  pour critères la forme des graphismes d'heure vraie  et celle du dispositif de "
        "capture des coordonnées du Soleil. "},
    {I, "Le << genre >>  une subdivision de la famille  en fonction des algorithmes des tracés des graphismes  "},
    {I, "Le << type >> : un groupe de cadrans solutionnés par un même formulaire. "},
    {I, "La position du cadran."},
    {V},
    {B, "Les familles  de cadrans seront les suivantes :"},
    {I, "1)  A styles polaires."},
    {I, "2)  A styles ponctuels,"},
    {I, "3)  Bifilaires."},
    {I, "4)  Analemmatiques, style rectiligne, mobile. Heure par points sur une ellipse. "},
    {I, "5)  Cadrans astrolabiques. Mesure de la hauteur par une alidade."},
    {I, "6)  Projection stéréographique, style rectiligne. "},
    {I, "7)  Chapeau filtrant, style à orienter vers le Soleil. "},
    {I, "8)  Indépendant de la latitude, style à orienter vers le Soleil. "},
    {I, "9)  Cadrans portables, d'almicantarats, à orienter vers le Soleil, style à placer sur une échelle de dates. "},
    {I, "10) Navicula : Indication de l'heure par un balancier, cadran à orienter, et à incliner. "},
    {I, "11) Araignée d'azimut, style fixe, lignes d'heures vraies sinueuses."},
    {I, "12) A plusieurs styles qui déterminent des parties de plans horaires. "},
    {I, "13) Cadrans à  lecture de l'heure à la limite ombre / lumière due à la courbure du cadran. "},
    {I, "14) Alignements de styles sur un plan horizontal, selon les amplitudes du Soleil aux levers et couchers. "},
    {I, "15)  Pseudo cadrans, abaques. Ils permettent, à partir de deux coordonnées du Soleil données, de jouer le rôle "
        "de cadran. "},
    {I, "16) Cadrans inconnus, absurdes, et erronés. "},
    {IV},

    // The hour systems.
    {B, "Définitions des types d'heures "},
    {IV},
    {I, "Ces définitions servent à convertir en angle horaire une valeur donnée dans tout système d'heures de la "
        "gnomonique."},
    {B, "L'angle horaire est :"},
    {I, "1°) L'angle horaire est compté positivement  dans le sens rétrograde pour un observateur couché sur un axe "
        "polaire, la tête vers le pôle céleste nord. "},
    {I, "2°) Il est compté à partir du méridien supérieur. On le mesure en < heure > : 1  < heure > = 15° ou en "
        "degrés."},
    {I, "Ces formules donnent l'angle horaire du Soleil pour toute heure de tout système d'heures."},
    {I, "Inversées, elles donnent l'heure de tout système à partir d'un angle horaire."},
    {I, "Seules les heures canoniales sont trop complexes pour que ces conversions soient données ici."},

    {B, "Heure vraie:"},
    {I, "C'est l'angle horaire du Soleil en heures de 15°, 12 h quand le Soleil passe au Sud."},
    {I, "Pour la convertir en heure légale à Paris, on ajoute (-9m 20s) pour la longitude,"},
    {I, "l'équation du temps (d'environ -16 min à environ +16 min au cours de l'année),"},
    {I, "1 h en hiver et 2 h en été."},
    {I, "L'heure vraie locale est l'angle horaire du centre du Soleil au lieu considéré."},
    {I, "Les longitudes sont comptées négativement à l'Est du méridien origine."},
    {I, "L'équation du temps est négative en novembre, positive en février."},
    {I, "En usage en France du 14e au 19e siècle."},
    {I, "TP = 12"},
    {I, "Dh = 15"},
    {I, "H= (heure - TP) * Dh"},
    {V},

    {B, "Heure du Soleil, vraie du Méridien Origine international  dite \"Heure du Soleil \"par les média :"},
    {I, "C'est l'heure vraie corrigée de la longitude, appelée heure du Soleil par les média :"},
    {I, "l'angle horaire du centre du Soleil à Greenwich, éventuellement augmenté ou diminué d'un nombre entier "
        "d'heures."},
    {I, "En usage sur les cadrans solaires en France depuis le 20e siècle."},
    {I, "Fu est le fuseau : 1 de 7.5 ° E à 22.5°) E, etc."},
    {I, "TP = 12 + Lg / 15 + Fu"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {V},

    {B, "Heure lunaire vraie locale "},
    {I, "C'est l'angle horaire de la Lune en heures de 15°."},
    {I, "Elle se convertit en temps solaire moyen local en lui ajoutant un temps total nommé TT :"},
    {I, "TT = ADLu - TS + 12"},
    {I, "Avec:"},
    {I, "ADLu : ascension droite de la Lune corrigée pour la parallaxe."},
    {I, "TS : temps sidéral."},
    {IV},

    {B, "Heure italique:"},
    {I, "Elle est comptée à partir du coucher du Soleil, de 0 à 24 ;"},
    {I, "chaque heure est la 24e partie du temps entre deux couchers."},
    {I, "En usage du 1er au 18e siècle, hors des pays issus de l'Empire romain."},
    {I, "TP = 24 - Dj / 2"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},

    {B, "Heure italienne:"},
    {I, "Elle est comptée à partir de la fin du crépuscule civil, de 0 à 24 ;"},
    {I, "chaque heure est la 24e partie du temps entre deux couchers."},
    {I, "En usage en Italie aux 18e et 19e siècles, très probablement."},
    {I, "TP = 24 - Dj / 2 - 0.5"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},

    {B, "Heure de l'ISHA :"},
    {I, "Elle est comptée à partir de la fin du crépuscule astronomique, de 0 à 24 ;"},
    {I, "chaque heure est la 24e partie du temps entre deux couchers."},
    {I, "En usage sur les cadrans islamiques du 8e au 15e siècle environ."},
    {I, "TP = 24 - DJ /2 -CR (-18°)"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},

    {B, "Heure babylonique:"},
    {I, "Elle est comptée à partir du lever du Soleil, de 0 à 24 ;"},
    {I, "chaque heure est la 24e partie du temps entre deux levers."},
    {I, "En usage du 1er au 18e siècle, hors de l'Empire romain."},
    {I, "TP = 0 + DJ /2 DH =15"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},

    {B, "Heure du FAJR :"},
    {I, "Elle est comptée à partir du début de l'aube astronomique, de 0 à 24 ;"},
    {I, "chaque heure est la 24e partie du temps entre deux levers."},
    {I, "En usage sur les cadrans islamiques du 8e au 15e siècle environ."},
    {I, "TP = 0 + DJ /2 DH =15 +CR (-18°)"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},

    {B, "Heure temporaire romaine (dite aussi  biblique) :"},
    {B, "Elle apparaît dans l'Empire romain environ un siècle avant notre ère, comme le montrent les cadrans solaires,"},
    {B, "et disparaît vers le 8e siècle ; on ne la trouve que sur les cadrans des pays issus de l'Empire romain."},
    {I, "Elle est plus ancienne que l'invention du zéro."},
    {I, "Le jour, du lever au coucher du Soleil, est divisé en douze heures, longues en été et courtes en hiver,"},
    {I, "comptées à partir du lever : la première heure est le premier douzième du jour."},
    {I, "TP = 6"},
    {I, "Dh = Dj / 12"},
    {I, "H = (heure - TP) * Dh"},
    {IV},

    {B, "Temporaires non romaine,  nous aurions : les heures planétaires (astrologie),  l'heure temporaire de "
        "Nuremberg."},
    {IV},

    {B, "Heures des cadrans canoniaux  ou   Heures des messes."},
    {I, "Un secteur est la zone comprise entre deux rayons écartés de 15°, qui coupent le demi-cercle du cadran."},
    {I, "Une heure canoniale est d'abord le temps pendant lequel l'ombre du style reste dans un même secteur ;"},
    {I, "elle est nommée et comptée comme les heures temporaires romaines, la première étant le premier secteur"},
    {I, "à partir du rayon horizontal ouest."},
    {I, "C'est ensuite une période de prière, fixée de façon assez lâche."},
    {I, "Sa durée varie au cours de la journée et de l'année."},
    {I, "Ces heures sont données par des cadrans verticaux, peu déclinants, à style perpendiculaire au cadran,"},
    {I, "inutilisables les matins et les soirs d'été, sauf si la face nord est gravée elle aussi."},
    {I, "Ils semblent adapter l'heure romaine des cadrans verticaux en calotte sphérique tournés vers le Sud, à style "
        "ponctuel."},
    {I, "Ce sont des périodes de prière plus que des mesures du temps, la journée allant du lever au coucher du "
        "Soleil."},
    {I, "Les prières nommées sont : COMPLIES au crépuscule du soir, MATINES vers 2 heures vraies du matin,"},
    {I, "LAUDES au crépuscule du matin, PRIME à la fin de l'aube, puis TIERCE, SEXTE, NONE et VEPRES"},
    {I, "à la fin de groupes de trois périodes de prière, vers les troisième, sixième et neuvième heures canoniales."},
    {I, "En usage en France du 8e au 15e siècle environ."},
    {I, "TP = 6"},
    {I, "Les lignes des secteurs sont écartées de 15°."},
    {I, "Ces pseudo-heures n'ont pas de relation régulière avec l'angle horaire du Soleil ;"},
    {I, "elles ne permettent donc aucune conversion vers les autres systèmes d'heures ni à partir d'eux."},
    {IV},

    {B, "Temps sidéral:"},
    {I, "Le jour sidéral est plus court que le jour solaire d'environ 4 minutes ; l'heure sidérale en est la 24e "
        "partie."},
    {I, "On la trouve facilement la nuit par le passage de chaque étoile au Sud."},
    {I, "Le temps sidéral local est l'angle horaire du point gamma au lieu considéré."},
    {I, "L'ascension droite du Soleil est égale au temps sidéral au passage supérieur du Soleil."},
    {I, "Il est utilisé par les astronomes pour pointer les lunettes."},
    {I, "TP = Ad / 15 + Lg / 15"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},

    {B, "Temps Universel:"},
    {I, "C'est l'heure des horloges sans l'heure ajoutée en hiver ni les deux heures ajoutées en été."},
    {I, "En usage depuis le début du 20e siècle."},
    {I, "C'est l'angle horaire du centre du Soleil augmenté de l'équation du temps, à Greenwich."},
    {I, "TP = 12 + Eq + Lg / 15"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},

    {B, "Temps moyen local:"},
    {I, "C'est l'heure vraie locale corrigée de l'équation du temps."},
    {I, "En usage du 17e au 19e siècle."},
    {I, "C'est l'angle horaire du centre du Soleil augmenté de l'équation du temps, à cet instant  au lieu "
        "considéré."},
    {I, "TP = 12 + Eq"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},

    {B, "Temps moyen du fuseau ou < heure moyenne standard du fuseau >"},
    {I, "C'est le temps moyen local corrigé de la longitude et du fuseau horaire."},
    {I, "En usage au 20e siècle."},
    {I, "TP = 12 + Eq + Lg / 15 + Fu"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},

    {B, "Les hypothétiques < heures  primitives>, dites aussi  < Repères des cadrans à marches >"},
    {I, "Une telle heure n'a jamais existé historiquement : les gnomonistes modernes l'ont imaginée pour programmer"},
    {I, "les ordinateurs, afin de retracer les repères horaires des cadrans à marches et d'autres modèles donnant"},
    {I, "les mêmes instants ; elle sert aussi à tenter d'expliquer des cadrans solaires très anciens."},
    {I, "Elle s'obtient à partir de la seule hauteur du Soleil et se compte par repères depuis le lever ou avant le "
        "coucher."},
    {I, "Elle pourrait expliquer les cadrans à marches et certains cadrans égyptiens,"},
    {I, "et provenir de graduations de bougies brûlant pendant une journée."},
    {I, "Les cadrans de la famille 9 (cadrans portables de hauteur) la donnent facilement."},
    {I, "Les heures babyloniques du matin et les heures italiques de l'après-midi en font partie."},

    // The closing.
    {IV},
    {B, "Fin"},
    {V},
};

}  // namespace

// Builds the text from scratch on each call and leaves no state behind, so it can be used wherever
// the text is needed without going through Etat. Rows of the table that are written as adjacent
// string literals, such as the long "Ro" and "Sprim" entries, are joined into a single literal by
// the language. Each of them therefore comes out as one line, not two.
std::string TexteGeneralites() {
    // Starting the string with CrLf, and not an empty string, makes this line the first half of
    // the opening that the table's comment calls "the opening".
    std::string r = CrLf;
    // The empty line completes the opening, so the table's first row, the indented "Généralités"
    // title, comes after CrLf and this blank line. Dropping either call would move the title up in
    // the report area.
    LigneVide(r);
    // The rows are added in the order they appear in kLignes, so moving a row moves its line in
    // the output. Traced from both ends, the text begins with the opening, then the "Généralités"
    // title and the line describing the program. It ends with an IV row, the B row "Fin" and a
    // final V row. New rows therefore belong before that closing group so that "Fin" stays last.
    AjouterLignes(r, kLignes);
    // The finished string is returned by value, so each caller gets its own copy of the text to
    // keep or change.
    return r;
}

// Assigns the whole report text, so whatever page 1 showed before is replaced and not appended to.
// The field of the state is written directly; the ZoneRapport link of LiensTextes is not called
// here.
void Texte_Generalites(Etat& e) { e.rapport.TexteRapport = TexteGeneralites(); }
