/*
 * Builds, for the current dial type, the table that pairs each indication number with the graphism
 * that draws it, and sets some per-type names and rarity labels. Tableau first sets every graphism
 * from 3000 to 4900 to 0. It then applies the type's row through LigneDuType, which may add the
 * shared set from Graphismes_Communs and tests the plane's Z, Dg and Psi. Last, it adds the
 * accessory pairs and records the type and plane the table was built for. TableauDuCadranEnVigueur
 * compares those records with the state and rebuilds only when the type, Phi, Dg or Z has changed
 * since the last build.
 */
#include "catalogue/tableau_indications.h"

#include <initializer_list>

#include "catalogue/indications.h"
#include "core/compteurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "platform/dialogues.h"

namespace {

// Gives every indication in the list the same graphism number, and an empty list does nothing. The
// rows call it through P, so one line of a row stands for several pairs.
void Paires(TablesIndications& t, std::initializer_list<int> indications, int graphisme) {
    for (int n : indications) t.FixerGraphisme(n, graphisme);
}

// Applies the row of `type`; false when the table has no row for it.
bool LigneDuType(Etat& e, int type) {
    // Works on the catalogue's table in place, so every call below changes the table that
    // TableauDuCadranEnVigueur hands out.
    TablesIndications& t = e.cadran.Catalogue_Indications;
    auto P = [&t](std::initializer_list<int> indications, int graphisme) { Paires(t, indications, graphisme); };
    // Inclusive at both ends: entre(300, 330) holds for 300, 315 and 330, so a row catches every
    // type number in its range.
    auto entre = [type](int a, int b) { return type >= a && type <= b; };
    // Psi derived from the place and the plane that key the table.
    const double Z = e.plan.Z, Dg = e.plan.Dg, Psi = AnglesDerivesDuPlan(e).Psi;
    // Plane nearly vertical (85 < Z < 95), and facing south within 5 degrees.
    const bool vertical = ArrondiPair(Z / 10) == 9;
    const bool vertical_sud = vertical && ArrondiPair(Dg / 10) == 0;
    // Horizontal when Z rounds below 1, e.g. Z = 0.3 rounds to 0; a negative Z passes too.
    const bool horizontal = ArrondiPair(Z) < 1;

    // Rows are tried in order and the first match wins. Each row only sets nonzero graphisms and
    // relies on Tableau having set the rest to 0 beforehand.
    if (type == 200) {
        P({3030}, 5040);
    } else if (type == 250) {
        P({3030, 3050, 3060, 3070}, 5100);
        P({4340}, 6540);
    } else if (type == 260) {
        // Some rows also rewrite an indication's name or rarity label before pairing it.
        t.FixerNom(3280, " HUIT de midi moyen local, par style ponctuel porté par un  style polaire, points jour par "
                         "jour à midi. de dates julienne / grégorienne");
        P({3030}, 5100);
        P({3280}, 5430);
        P({3740}, 5590);
        P({4340}, 6540);
    } else if (type == 270) {
        P({3030}, 5100);
        P({4340}, 6540);
    } else if (entre(300, 330)) {
        P({3030, 3070, 3250, 3290}, 5320);
        P({3340}, 5620);
        P({3350}, 5900);
        P({4340}, 6540);
    } else if (type == 380) {
        t.FixerNom(3480, "Echelle de latitudes pour savoir où lire l'heure.");
        P({3030}, 5320);
        P({3480}, 5720);
        P({4340}, 6540);
    } else if (entre(500, 510)) {
        P({3030, 3070, 3250, 3290}, 5320);
        P({3340}, 5620);
        P({3350}, 5900);
        P({4340}, 6550);
        // The row pairs 3080 with a graphism only when the plane is nearly vertical. On any other
        // plane it keeps the 0 that Tableau set.
        if (vertical) P({3080}, 5140);
        // Psi must lie beyond 10 either way. With Psi = 7 this row leaves 4240 at 0, while the
        // 700–710 row, whose threshold is 5, would pair it.
        if (Psi > 10 || Psi < -10) P({4240}, 6520);
    } else if (type == 580) {
        P({3030}, 5120);
        P({3250}, 5400);
        P({3490}, 5740);
        P({4020}, 6230);
    } else if (type == 600) {
        // The shared set comes first, so the row's own pairs are applied after it.
        Graphismes_Communs(e);
        P({4040}, 6240);
        P({4060}, 6580);
    } else if (entre(700, 710)) {
        Graphismes_Communs(e);
        P({3090}, 5160);
        P({3092}, 5162);
        P({3094}, 5164);
        P({3085}, 5165);
        // Fifteen indications, 4250 to 4390 in steps of 10, share graphism 6590.
        P({4250, 4260, 4270, 4280, 4290, 4300, 4310, 4320, 4330, 4340, 4350, 4360, 4370, 4380, 4390}, 6590);
        if (Psi > 5 || Psi < -5) P({4240}, 6590);
    } else if (type == 800) {
        Graphismes_Communs(e);
        P({3240}, 5600);
        P({4260}, 5680);
    } else if (type == 810 || type == 830) {
        Graphismes_Communs(e);
        P({4260}, 5630);
    } else if (type == 820) {
        Graphismes_Communs(e);
        P({4030}, 6220);
        P({4060}, 6580);
    } else if (type == 900) {
        t.FixerRarete(3230, "Rare");
        P({3030, 3070}, 5180);
        P({3230}, 5220);
        P({3370}, 5460);
        P({3360}, 5480);
        P({3380}, 5500);
        P({3400, 3440}, 5540);
        P({3700}, 6120);
    } else if (type == 910) {
        t.FixerNom(4340, " Schéma du  style rabattu sur le cadran.");
        t.FixerNom(3360, " Echelle de dates zodiacales pour placer le style mobile - pour  le cercle des équinoxes -.");
        t.FixerNom(4350, "  Ligne équatoriale par points horaires. (Cadran Foster Lambert)");
        P({3030, 4350}, 5180);
        P({3250}, 5400);
        P({3360}, 5480);
        P({3340}, 5620);
        P({4340}, 6590);
    } else if (type == 920) {
        t.FixerNom(4340, " Schéma du  style rabattu sur le cadran.");
        t.FixerNom(3360, " Echelle de dates zodiacales pour placer le style mobile - pour  le cercle des équinoxes -.");
        t.FixerNom(4350, "  Cercle   des heures vraie par points horaires. (Cadran Foster Lambert)");
        P({4350}, 5180);
        P({3360}, 5480);
        P({4340}, 6590);
    } else if (entre(930, 950)) {
        P({3030, 3070, 3250, 3290}, 5320);
        P({3370}, 5460);
        P({3360}, 5480);
        P({3380}, 5500);
        P({3340}, 5620);
        P({3350}, 5640);
    } else if (type == 960) {
        P({3030, 3060, 3070}, 5120);
        P({3250, 3290}, 5400);
        P({3350}, 5640);
        P({3490}, 5740);
    } else if (type == 970) {
        P({3030}, 5180);
        P({3360}, 5480);
        P({3380}, 5500);
        P({4000}, 6320);
    } else if (type == 980) {
        t.FixerRarete(4790, "Ordinaire");
        P({3030}, 5180);
        P({3230}, 5220);
        P({3360}, 5480);
        P({3380}, 5500);
    } else if (type == 1000 || type == 1010) {
        Graphismes_Communs(e);
        P({3020}, 5020);
        P({3185}, 5260);
        P({3450}, 5560);
    } else if (type == 1020 || type == 1030 || type == 1040) {
        Graphismes_Communs(e);
        P({3720}, 6020);
    } else if (type == 1200) {
        Graphismes_Communs(e);
        P({4000}, 6340);
        P({4090}, 6360);
    } else if (type == 1300) {
        P({3030}, 5040);
        P({3460}, 5680);
        P({3710}, 6140);
        P({4000}, 6320);
    } else if (type == 1400) {
        P({3180, 3210}, 5280);
        P({3030, 3255, 3290}, 5320);
        P({3340}, 5680);
        P({3350}, 5900);
        P({3730}, 6000);
    } else if (type == 1410) {
        P({3180, 3210}, 5280);
        P({3255, 3290}, 5320);
        P({3030}, 5340);
        P({3340}, 5680);
        P({3350}, 5900);
        P({3730}, 6000);
    } else if (type == 1420) {
        t.FixerRarete(3210, "Ordinaire");
        t.FixerRarete(4840, "Ordinaire");
        P({3110, 3160, 3180, 3210}, 5280);
        P({3030, 3250}, 5340);
        P({3340}, 5680);
        P({3350}, 5900);
        P({3600}, 5990);
        P({4090}, 6360);
    } else if (entre(1430, 1431)) {
        t.FixerNom(3730, " Instument dit :  \"quart de cercle\"  permettant de mesurer l'angle hauteur d'un astre au "
                         "dessus de l'horizon.");
        t.FixerRarete(3210, "Ordinaire");
        t.FixerRarete(4840, "Ordinaire");
        P({3110, 3160, 3180, 3210}, 5280);
        P({3030, 3250}, 5340);
        P({3340}, 5680);
        P({3350}, 5900);
        P({3600}, 5990);
        P({4020}, 6340);
        P({4090}, 6360);
        // Types 1430 and 1431 share the whole row except 3730, which only 1430 draws.
        if (type == 1430) P({3730}, 6000);
    } else if (entre(1440, 1450)) {
        t.FixerRarete(3210, "Ordinaire");
        P({3180, 3210}, 5280);
        P({3030}, 5340);
        P({3340}, 5680);
        P({3600}, 5990);
        P({4200, 4210, 4220}, 6480);
    } else if (type == 1460) {
        P({3030}, 5240);
    } else if (type == 1470) {
        P({3180, 3210}, 5280);
        P({3255, 3290}, 5320);
        P({3030}, 5340);
        P({3340}, 5680);
        P({3600}, 5980);
        P({3470}, 6440);
    } else if (type == 1500) {
        P({3480}, 5720);
    } else if (entre(1600, 1620)) {
        P({3030, 3070, 3110, 3160, 3180, 3250, 3290}, 5320);
        P({3340}, 5620);
        P({3350}, 5900);
        P({3720}, 6020);
        // Within 1600–1620, 3200 is drawn only on a south-facing vertical plane and 3710 only on a
        // horizontal one. A plane can be neither, and then both stay at 0.
        if (vertical_sud) P({3200}, 6060);
        if (horizontal) P({3710}, 6100);
    } else if (type == 1630) {
        P({3030, 3070, 3250}, 5320);
        P({3340}, 5620);
        P({3350}, 5900);
        P({3710}, 6100);
    } else if (type == 1700) {
        P({3030, 3110, 3160, 3180, 3250, 3290}, 5320);
        P({3340}, 5620);
        P({3350}, 5900);
        if (vertical_sud) P({3200}, 6060);
    } else if (type == 1750) {
        P({3030}, 5060);
        P({4040}, 6260);
        P({3980}, 6510);
        P({4060}, 6580);
    } else if (type == 1800) {
        P({4010}, 6200);
    } else if (type == 1900) {
        P({3030}, 5120);
        P({3250}, 5400);
        P({3490}, 5740);
        P({4050}, 6400);
        P({4060}, 6580);
    } else if (type == 1910 || entre(1940, 1990) || type == 2000 || type == 2040 || type == 2145) {
        Graphismes_Communs(e);
    } else if (type == 1915) {
        Graphismes_Communs(e);
        P({4080}, 6460);
    } else if (entre(1920, 1930)) {
        Graphismes_Communs(e);
        // The graphs of type 1930 alone: declination lines and the two graduations.
        if (type == 1930) {
            P({3580}, 5940);
            P({3720}, 6020);
            P({3730}, 6040);
        }
    } else if (type == 2010) {
        P({3180, 3210}, 5280);
        P({3255, 3290}, 5320);
        P({3030}, 5340);
        P({3340}, 5690);
        P({4070}, 6420);
    } else if (type == 2015) {
        t.FixerNom(3340, "  Hiver- équinoxes - été ");
        P({3030, 3340}, 5350);
    } else if (type == 2020) {
        P({3030, 3070}, 5360);
        P({4270}, 6540);
    } else if (type == 2030) {
        t.FixerNom(4340, " Epure du style droit rabattu horizontalement sur  le plan tangent au cadran.");
        // The name and the label of 4340 are set separately, and the two strings differ in
        // spacing.
        t.FixerLibelle(4340, " Epure du style droit rabattu horizontalement sur le plan tangent au cadran. ");
        Graphismes_Communs(e);
        P({4340}, 6545);
    } else if (type == 2050 || type == 2140) {
        P({3210}, 5280);
        P({3110, 3160, 3180}, 5300);
        P({3255}, 5320);
        P({3030, 3250}, 5340);
        P({3340}, 5680);
        P({3350}, 5900);
        P({3600}, 5990);
        P({4200, 4210, 4220}, 6480);
    } else if (type == 2060) {
        P({3030}, 5120);
        P({3490}, 5740);
    } else if (type == 2070) {
        P({3030, 3070, 3250, 3290}, 5320);
        P({3340}, 5620);
        P({3560}, 5900);
        P({3710}, 6100);
    } else if (type == 2080) {
        P({3210}, 5220);
        P({3030, 3110, 3160, 3180, 3250, 3290}, 5320);
        P({3340}, 5620);
        P({3560}, 5900);
        P({3600}, 5990);
    } else if (entre(2100, 2130)) {
        Graphismes_Communs(e);
        // Of the types 2100 to 2130, only 2110 adds 3715.
        if (type == 2110) P({3715}, 6115);
    } else if (type == 2148) {
        P({3215}, 5305);
    } else if (entre(2150, 2160) || type == 2170) {
        Graphismes_Communs(e);
        P({3800}, 6280);
    } else if (type == 2180) {
        P({3180, 3210}, 5280);
        P({3255, 3290}, 5320);
        P({3030}, 5340);
        P({3340}, 5680);
        P({3600}, 5990);
        P({3610}, 6090);
        P({3800}, 6280);
    } else if (type == 2190) {
        P({3180, 3210}, 5280);
        P({3030}, 5320);
        P({3340}, 5680);
        P({3600}, 5990);
        P({3810}, 6300);
    } else if (type == 2400) {
        t.FixerNom(3340, "Courbes donnant  les emplacements de dates d'entrée en tiers de saison (signes) ");
        t.FixerNom(3390, "  Echelle de dates moyennes à une époque  du calendrier julien / grégorien.");
        P({3080}, 5190);
        P({3340, 3390}, 5620);
        P({3900, 3930, 3950}, 6160);
        P({4570, 4580, 4590, 4600}, 6480);
        P({4440, 4450}, 6490);
    } else if (type == 2500) {
        t.FixerNom(3340, "Ligne verticales donnant - les entrées en tiers de saison (Signes) -leurs dates - les "
                         "déclinaisons correspondantes");
        P({4400}, 6600);
        P({3340}, 6610);
        P({4410, 4420, 4430}, 6620);
        P({4540}, 6630);
    } else if (type == 2510) {
        P({4400}, 6600);
        P({4540, 4550}, 6630);
        P({4560}, 6640);
    } else if (type == 2141 || type == 2520) {
        // Listed, with nothing of their own.
    } else {
        // An unlisted type returns false without touching the table. Tableau then reports it but
        // still finishes the build.
        return false;
    }
    return true;
}

}  // namespace

// The set of pairs shared by several rows. Only the rows that call it get these pairs; types such
// as 300 or 1400 do not.
void Graphismes_Communs(Etat& e) {
    TablesIndications& t = e.cadran.Catalogue_Indications;
    Paires(t, {3030, 3070}, 5120);
    Paires(t, {3100, 3110, 3160, 3180}, 5260);
    Paires(t, {3190}, 5270);
    Paires(t, {3300}, 5380);
    Paires(t, {3250, 3290}, 5400);
    Paires(t, {3260, 3280}, 5420);
    Paires(t, {3270}, 5440);
    Paires(t, {3490}, 5740);
    Paires(t, {3500}, 5760);
    Paires(t, {3510}, 5780);
    Paires(t, {3520}, 5800);
    Paires(t, {3530}, 5820);
    Paires(t, {3550}, 5860);
    Paires(t, {3560}, 5900);
    Paires(t, {3570}, 5920);
    Paires(t, {3600}, 5960);
    Paires(t, {3710}, 6100);
    Paires(t, {3900, 3910, 3920, 3930, 3940, 3950}, 6160);
    Paires(t, {3960, 3970}, 6180);
}

// Rebuilds before returning when the table was built for another type or for another Phi, Dg or Z.
// A rebuild is needed there because the row depends on the plane through the tilt tests and Psi.
// The plane is compared by exact values, so a change in any one of the three triggers a rebuild.
const TablesIndications& TableauDuCadranEnVigueur(Etat& e) {
    const EtatCadran& c = e.cadran;
    // None made yet: the catalogue's table as it stands is the one in force.
    if (c.TableauxFaits != 0 &&
        (c.TypeDuTableau != c.Typca ||
         !(c.PlanDuTableau == EtatCadran::PlanDUnTableau{e.lieu.Phi, e.plan.Dg, e.plan.Z})))
        Tableau(e);
    // The reference is to the live table, so a later Tableau call changes what a caller already
    // holds.
    return c.Catalogue_Indications;
}

void Tableau(Etat& e) {
    TablesIndications& t = e.cadran.Catalogue_Indications;
    // Called before the row, so the row's own names and rarity labels are written after it.
    Typo_Indication_Nom(e);
    // Every indication from 3000 to 4900 drops to graphism 0 first. Without this, pairs from the
    // type built before would survive, since rows only add pairs.
    for (int n = 3000; n <= 4900; ++n) t.FixerGraphisme(n, 0);
    // A type of 0 is replaced by 250 in the state itself, so the dial becomes type 250, and 250 is
    // the type recorded below.
    if (e.cadran.Typca == 0) e.cadran.Typca = 250;
    // On an unknown type the message shows, yet the build goes on: the table keeps only the
    // accessory pairs and the type is still recorded. So TableauDuCadranEnVigueur does not rebuild
    // and warn again until the type or the plane changes.
    if (!LigneDuType(e, e.cadran.Typca)) {
        e.ui->MsgBox("Type de cadran ne figurant pas dans le tableau. ", Boutons::OK, " ANOMALIE ");
    }
    // The accessory graphisms, for every type.
    Paires(t, {4790}, 6770);
    Paires(t, {4800}, 6780);
    Paires(t, {4810}, 6790);
    Paires(t, {4820}, 6800);
    Paires(t, {4830}, 6810);
    Paires(t, {4840}, 6820);
    Paires(t, {4850}, 6830);
    // A nonzero count tells TableauDuCadranEnVigueur that a table exists. While it is 0, that
    // function never rebuilds.
    ++e.cadran.TableauxFaits;
    e.cadran.TypeDuTableau = e.cadran.Typca;
    // Recorded after the row has been applied, for the comparison in TableauDuCadranEnVigueur.
    e.cadran.PlanDuTableau = {e.lieu.Phi, e.plan.Dg, e.plan.Z};
    // Counted in the slot of ArcSemiDiurne: the two counts add up there.
    CompterAppel(e, Compteur::ArcSemiDiurne, "Tableau");
}
