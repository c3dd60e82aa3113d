// The help text: its whole layout line by line, each line in its form, the
// quoted lines exact and the written prose where it stands, and the text
// replacing the report whatever the set-up.
#include <gtest/gtest.h>

#include "lignes_fixes.h"
#include "support/plateforme_scriptee.h"
#include "texts/generalites.h"

namespace {

constexpr Forme V = Forme::V, IV = Forme::IV, I = Forme::I, B = Forme::B;
// A null text is what makes Comparer treat an entry as a run of free lines rather than one exact
// line. The default text of Attendu is "", not null, so a bare {V} or {IV} still demands one exact
// empty line.
constexpr const char* Libre = nullptr;
// A count of zero switches Comparer into stop-at-the-next-entry mode. A free run of exactly zero
// lines therefore cannot be written, and Plusieurs demands at least one line.
constexpr int Plusieurs = 0;

// One expected line: its form and its exact text, or (Libre) `nombre` lines
// of that form with a text of their own, or one or more of them (Plusieurs).
struct Attendu {
    // The form every line of the entry must show, whether the entry is exact or free.
    Forme forme;
    // Compared byte for byte with the line's text after its leading Tab is stripped. Trailing and
    // doubled blanks in the table are therefore significant.
    const char* texte = "";
    // Read only when texte is Libre. With a positive value, the run must be exactly that many
    // lines, for example 5 for {I, Libre, 5}.
    int nombre = 1;
};

// The help text after its first CrLf, as laid out line by line.
const Attendu kAide[] = {
    {V},
    {V},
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
    {I, "              Mode d'utilisation "},
    {V},
    {I, Libre, 5},
    {IV},
    {I, Libre, 6},
    {V},
    {B, "Abréviations."},
    {V},
    {I, Libre, 4},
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
    {I, "Ro   (= S'+180°) : Angle rotation de la ligne sous-stylaire (Angle YGC), azimut orthodromique du cadran depuis le CHE origine N ou S. "},
    {I, "Ro se mesure à partir d'une PGPD ayant pour origine  le pied du style droit, en direction du pied du style polaire, "},
    {I, "Ro est positif en sens anti horloge. Ro n'est pas toujours continu."},
    {V},
    {I, "Sprim  (=S' des conventions)  égal à Ro -180°, utilisé dans les constructions de cadrans à style polaire, et dans les traités de gnomonique. "},
    {I, "S'  (noté Sprim)  est inutilisable si le centre du cadran est rejeté hors de l'épure, donc rarement utilisé dans le logiciel"},
    {IV},
    {I, "Sigma   (= S des conventions) : Angle horaire de la ligne sous-stylaire (angle MSE), différence de longitude entre le cadran et son CHE. "},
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
    {I, "Lv ;  la longitude écliptique vraie du Soleil, environ  1° par jour  sur l'écliptique, à partir du printemps."},
    {I, "Ad  : Ascension droite d'un astre. (Symbole conventionnel inutilisable) "},
    {I, "Eq : (E des conventions) l'équation du temps solaire, temps ajouter à l'angle horaire pour obtenir le temps moyen."},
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
    {B, "Pour les coordonnées polaires du point de lumière d'un œilleton sur le plan du cadran les symboles  ou abréviations  sont :  "},
    {I, "(Ces noms découlent des noms des points.)   "},
    {V},
    {I, "PGPD  abréviation de Plus Grande Pente Descendante."},
    {I, "YGK   : Angle PGPD / ombre du style droit. "},
    {I, "YCK   : Angle PGPD / ombre du style polaire. "},
    {I, "GKS   : Angle Pied du style droit /   point de lumière. / Œilleton. "},
    {I, "yCE   : Angle PGPD  /  sous-stylaire des cadrans à style polaire. "},
    {I, "Ces  angles sont comptés positivement, dans le sens anti-horloge à partir du 1er  segment composant le nom. "},
    {I, " "},
    {B, "Formulaire adopté ici : "},
    {B, "(Le logiciel permet de dessiner un CID par épure et de voir où sont  placées les lettres utilisées.)"},
    {B, "On obtient YGK  par la formule :"},
    {I, "Tan (YGK) = [ cos (ha)  * sin (Az- Dg) ] / [ sin (Z) * sin (ha) - cos (Z) * cos (ha  * cos(Az - Dg) "},
    {I, Libre, 3},
    {B, "On obtient l'angle GKS  par la formule :"},
    {I, "Sin (GKS) = Cos (Z) * Sin (ha) + Sin (Z) * Cos (ha) * Cos (Az - Dg)"},
    {I, "Gks se compte de -90° à +90°. S'il est négatif le cadran est non-ensoleillé."},
    {B, "Pour les cadrans sphériques scaphés  on utilise Z1 égal à (90° -GKS), puis on le transforme en Z2."},
    {I, Libre, 4},
    {I, "Z2 = Z1 - Arc-sin((1 - LFlè) * Sin(Z1))"},
    {B, "l'angle Psi, style/cadran s'obtient par la formule :"},
    {I, "Sin (Psi) = sin (Phi) cos (Z) - cos(Phi) sin (Z) cos (Dg)"},
    {I, "Dans la construction des cadrans Psi ne s'utilise qu'en valeur absolue."},
    {B, "L'angle Ro  rotation de la ligne sous-stylaire peut être obtenu par la formule :"},
    {I, "Tan (Ro) = [cos (Phi) sin (Dg) ]  /  [ sin (Phi) sin (Z) + cos (Phi) cos (Z) cos (Dg) ] "},
    {I, Libre, 4},
    {B, "Nous calculons la valeur du segment CG,  ligne ''sous-stylaire'' :"},
    {I, "CG = |1 / tan(Psi)| "},
    {B, "Les  coordonnées du point C. centre du cadran (pied du style polaire) sont,"},
    {I, "En prenant G, le pied du style droit,  pour origine:"},
    {I, "Xc = Sin(Ro) * (CG) "},
    {I, "Yc = Cos(Ro) * (-CG) "},
    {V},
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
    {B, "Règle de dénomination des cadrans utilisées ici:"},
    {IV},
    {I, "Nous utiliserons la classification  << Naturelle>> "},
    {I, Libre, 2},
    {IV},
    {B, "Pour nommer un type de cadran  nous citons successivement :"},
    {I, "La classe : forme géométrique: plan, cylindre, cône, sphère. "},
    {I, "L'ordre : c'est à dire  la face de la surface utilisée. "},
    {I, "La << Famille>> groupe ayant  pour critères la forme des graphismes d'heure vraie  et celle du dispositif de capture des coordonnées du Soleil. "},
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
    {I, "15)  Pseudo cadrans, abaques. Ils permettent, à partir de deux coordonnées du Soleil données, de jouer le rôle de cadran. "},
    {I, "16) Cadrans inconnus, absurdes, et erronés. "},
    {IV},
    {B, "Définitions des types d'heures "},
    {IV},
    {I, Libre, 1},
    {B, "L'angle horaire est :"},
    {I, "1°) L'angle horaire est compté positivement  dans le sens rétrograde pour un observateur couché sur un axe polaire, la tête vers le pôle céleste nord. "},
    {I, "2°) Il est compté à partir du méridien supérieur. On le mesure en < heure > : 1  < heure > = 15° ou en degrés."},
    {I, Libre, 3},
    {B, "Heure vraie:"},
    {I, Libre, Plusieurs},
    {I, "TP = 12"},
    {I, "Dh = 15"},
    {I, "H= (heure - TP) * Dh"},
    {V},
    {B, "Heure du Soleil, vraie du Méridien Origine international  dite \"Heure du Soleil \"par les média :"},
    {I, Libre, Plusieurs},
    {I, "Fu est le fuseau : 1 de 7.5 ° E à 22.5°) E, etc."},
    {I, "TP = 12 + Lg / 15 + Fu"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {V},
    {B, "Heure lunaire vraie locale "},
    {I, Libre, Plusieurs},
    {I, "TT = ADLu - TS + 12"},
    {I, "Avec:"},
    {I, "ADLu : ascension droite de la Lune corrigée pour la parallaxe."},
    {I, "TS : temps sidéral."},
    {IV},
    {B, "Heure italique:"},
    {I, Libre, Plusieurs},
    {I, "TP = 24 - Dj / 2"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},
    {B, "Heure italienne:"},
    {I, Libre, Plusieurs},
    {I, "TP = 24 - Dj / 2 - 0.5"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},
    {B, "Heure de l'ISHA :"},
    {I, Libre, Plusieurs},
    {I, "TP = 24 - DJ /2 -CR (-18°)"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},
    {B, "Heure babylonique:"},
    {I, Libre, Plusieurs},
    {I, "TP = 0 + DJ /2 DH =15"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},
    {B, "Heure du FAJR :"},
    {I, Libre, Plusieurs},
    {I, "TP = 0 + DJ /2 DH =15 +CR (-18°)"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},
    {B, "Heure temporaire romaine (dite aussi  biblique) :"},
    {B, Libre, 2},
    {I, Libre, Plusieurs},
    {I, "TP = 6"},
    {I, "Dh = Dj / 12"},
    {I, "H = (heure - TP) * Dh"},
    {IV},
    {B, "Temporaires non romaine,  nous aurions : les heures planétaires (astrologie),  l'heure temporaire de Nuremberg."},
    {IV},
    {B, "Heures des cadrans canoniaux  ou   Heures des messes."},
    {I, Libre, Plusieurs},
    {I, "TP = 6"},
    {I, Libre, Plusieurs},
    {IV},
    {B, "Temps sidéral:"},
    {I, Libre, Plusieurs},
    {I, "TP = Ad / 15 + Lg / 15"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},
    {B, "Temps Universel:"},
    {I, Libre, Plusieurs},
    {I, "TP = 12 + Eq + Lg / 15"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},
    {B, "Temps moyen local:"},
    {I, Libre, Plusieurs},
    {I, "TP = 12 + Eq"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},
    {B, "Temps moyen du fuseau ou < heure moyenne standard du fuseau >"},
    {I, Libre, Plusieurs},
    {I, "TP = 12 + Eq + Lg / 15 + Fu"},
    {I, "Dh = 15"},
    {I, "H = (heure - TP) * Dh"},
    {IV},
    {B, "Les hypothétiques < heures  primitives>, dites aussi  < Repères des cadrans à marches >"},
    {I, Libre, Plusieurs},
    {IV},
    {B, "Fin"},
    {V},
};

// Turns a form into a word so that a mismatch in Comparer prints a readable name on both sides.
// The final return only serves values outside the four enumerators.
std::string Nom(Forme f) {
    switch (f) {
        case Forme::V: return "vide";
        case Forme::IV: return "indentée vide";
        case Forme::I: return "indentée";
        case Forme::B: return "au bord";
    }
    return "";
}

// Walks the lines against the layout; a run of free lines stops at the line
// that the next entry names.
void Comparer(const std::vector<LigneLue>& l, const Attendu* debut, const Attendu* fin) {
    // Index into the lines read. It moves only when a line is consumed, so one free entry can
    // advance it by several lines while the entry pointer moves by one.
    std::size_t i = 0;
    for (const Attendu* a = debut; a != fin; ++a) {
        // The entry's position in the layout, used only to label failure messages.
        const std::size_t k = static_cast<std::size_t>(a - debut);
        // Exact entry: exactly one line is checked for form and text, then consumed.
        if (a->texte) {
            // ASSERT ends Comparer at once when the lines run out. Without it, l[i] would be read
            // past the end of the vector.
            ASSERT_LT(i, l.size()) << "entrée " << k << " : " << a->texte;
            EXPECT_EQ(Nom(l[i].forme), Nom(a->forme)) << "ligne " << i << " : " << l[i].texte;
            EXPECT_EQ(l[i].texte, a->texte) << "ligne " << i;
            ++i;
            continue;
        }
        // Number of lines this free entry has taken, checked against nombre after the loop.
        int n = 0;
        // True when the current line equals the next entry in both form and text. If the next
        // entry is free, or this entry is the last, it is always false, and a Plusieurs run then
        // swallows every remaining line.
        auto suivante = [&] {
            const Attendu* s = a + 1;
            // l[i] is only evaluated after the while condition has checked i < l.size(). The
            // short-circuit of && keeps the lambda inside the vector.
            return s != fin && s->texte && l[i].forme == s->forme && l[i].texte == s->texte;
        };
        // A Plusieurs run stops at the first line matching the next exact entry. A counted run
        // stops after nombre lines. In both cases it also stops when the lines end. Each line
        // taken must have the entry's form and a non-empty text.
        while (i < l.size() && (a->nombre == Plusieurs ? !suivante() : n < a->nombre)) {
            EXPECT_EQ(Nom(l[i].forme), Nom(a->forme)) << "ligne " << i << " : " << l[i].texte;
            EXPECT_FALSE(l[i].texte.empty()) << "ligne " << i;
            ++i;
            ++n;
        }
        // A counted run falls short only when the lines ran out. A run that ended early on a
        // matching line is not possible in counted mode, because suivante is not consulted there.
        if (a->nombre == Plusieurs) EXPECT_GE(n, 1) << "entrée " << k;
        else EXPECT_EQ(n, a->nombre) << "entrée " << k;
    }
    // Every line must be claimed by some entry. Lines left after the last entry fail here, not in
    // the loop.
    EXPECT_EQ(i, l.size()) << "lignes en trop";
}

}  // namespace

// Checks the whole help text against kAide, entry by entry, from the line after the first CrLf to
// the end.
TEST(Aide, ChaqueLigneDansSaFormeEtASaPlace) {
    // The text before the first CrLf goes to debut. Each CrLf then opens one LigneLue, including
    // an empty last line after the final CrLf.
    const TexteLu t = LireTexteFixe(TexteGeneralites());
    EXPECT_EQ(t.debut, "") << "the text starts with CrLf";
    Comparer(t.lignes, std::begin(kAide), std::end(kAide));
}

TEST(Aide, OuvertureFermetureEtTextesEcrits) {
    const std::string texte = TexteGeneralites();
    // Three empty lines on screen, then the title; "Fin" and a final CrLf.
    EXPECT_EQ(texte.substr(0, 3 * CrLf.size() + 1), CrLf + CrLf + CrLf + Tab);
    // The raw ending is a Tab-only line, a flush "Fin", and a trailing CrLf. LireTexteFixe reads
    // that CrLf as one final empty line, hence the closing {IV}, {B, "Fin"}, {V} of kAide.
    EXPECT_TRUE(texte.ends_with(CrLf + Tab + CrLf + "Fin" + CrLf));
    const TexteLu t = LireTexteFixe(texte);
    // Returns the first line whose text begins with the given prefix, or "" when there is none, so
    // an absent line shows up as an inequality rather than a crash.
    auto ligne = [&](const std::string& debut) -> std::string {
        for (const LigneLue& l : t.lignes)
            if (l.texte.starts_with(debut)) return l.texte;
        return "";
    };
    // The local mean time's definition takes the Universal Time's wording.
    const std::string tu = "C'est l'angle horaire du centre du Soleil augmenté de l'équation du temps, ";
    // The first line with the shared wording must be the Universal Time ending, "à Greenwich."
    EXPECT_EQ(ligne(tu), tu + "à Greenwich.");
    // Set when, inside the local mean time block, the same wording appears with the local ending.
    bool moyenLocal = false;
    for (std::size_t i = 0; i < t.lignes.size(); ++i) {
        if (t.lignes[i].texte != "Temps moyen local:") continue;
        // Scans from the "Temps moyen local:" heading up to its "TP = 12 + Eq" line. If that line
        // never comes, the scan runs to the end of the text.
        for (std::size_t j = i + 1; j < t.lignes.size() && t.lignes[j].texte != "TP = 12 + Eq"; ++j)
            moyenLocal = moyenLocal || t.lignes[j].texte == tu + "à cet instant  au lieu considéré.";
    }
    EXPECT_TRUE(moyenLocal);
    // The canonical hours: the prayers are named before "TP = 6", the lack of
    // any conversion is said after it.
    std::string avant, apres;
    // dansBloc is set by the heading. passe is set by "TP = 6" and routes later lines into apres
    // instead of avant. The heading and the TP line themselves are collected nowhere.
    bool dansBloc = false, passe = false;
    for (const LigneLue& l : t.lignes) {
        // The block ends at the first indented empty line after the heading, the {IV} that follows
        // it in kAide. Each collected line is joined with "\n" so that find works across lines.
        if (l.texte == "Heures des cadrans canoniaux  ou   Heures des messes.") dansBloc = true;
        else if (dansBloc && l.forme == Forme::IV) break;
        else if (dansBloc && l.texte == "TP = 6") passe = true;
        else if (dansBloc) (passe ? apres : avant) += l.texte + "\n";
    }
    // Each prayer name must appear somewhere in the lines before "TP = 6"; the order of the names
    // is not checked.
    for (const char* priere : {"COMPLIES", "MATINES", "LAUDES", "PRIME", "TIERCE", "SEXTE", "NONE", "VEPRES"})
        EXPECT_NE(avant.find(priere), std::string::npos) << priere;
    // The text after "TP = 6" must give the 15° figure and speak of conversion.
    EXPECT_NE(apres.find("15°"), std::string::npos);
    EXPECT_NE(apres.find("conversion"), std::string::npos);
    // "conversion" must not also appear before the TP line, so the statement stands only after it.
    EXPECT_EQ(avant.find("conversion"), std::string::npos);
    // Office products are not named; the copy goes to a word processor or a
    // spreadsheet, and the reference line points to the bibliography.
    EXPECT_EQ(texte.find("Word"), std::string::npos);
    EXPECT_EQ(texte.find("Excel"), std::string::npos);
    EXPECT_NE(texte.find("un traitement de texte ou un tableur"), std::string::npos);
    EXPECT_NE(texte.find("Divers, 15"), std::string::npos);
}

// Two states that differ in place, latitude, longitude, dial type and year. The help text must
// come out the same for both, and must replace what the report held before.
TEST(Aide, RemplaceLeRapportQuelsQueSoientLieuEtCadran) {
    // Only a carries an earlier report. b keeps its default report while its place and dial fields
    // are changed.
    EtatDeTest a, b;
    a.e.rapport.TexteRapport = "rapport précédent";
    b.e.lieu.Lieu = "Ailleurs";
    b.e.lieu.Phi = -33.9;
    b.e.lieu.Lg = -151.2;
    b.e.cadran.Typca = 250;
    b.e.instant.An = 1850;
    // Each call writes into the report of the state it is given, and into no other.
    Texte_Generalites(a.e);
    Texte_Generalites(b.e);
    // The earlier report of a is gone. The report is exactly the help text, with nothing kept
    // before it.
    EXPECT_EQ(a.e.rapport.TexteRapport, TexteGeneralites());
    // The report built from b's place, dial and year equals a's, so none of those fields enter the
    // text.
    EXPECT_EQ(b.e.rapport.TexteRapport, a.e.rapport.TexteRapport);
    // A second call on a state that already holds the help must leave it at one copy, not two.
    Texte_Generalites(a.e);
    EXPECT_EQ(a.e.rapport.TexteRapport, b.e.rapport.TexteRapport) << "replaced, not appended to";
}
