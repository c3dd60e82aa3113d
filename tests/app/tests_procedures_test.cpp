// The procedure tests of page 1's Cmd 5: the whole report against a text built
// here from the report's rules with values computed by the core procedures
// in the same order, values against published worked examples, the bench's own
// cross-checks, and the odd cases of its inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "app/demarrage.h"
#include "app/horloge_legale.h"
#include "banc_tests_procedures.h"
#include "bodies/lune.h"
#include "catalogue/graphismes_noms.h"
#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/dates_solaires.h"
#include "core/horizon.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "support/fichier_reference.h"
#include "core/erreurs.h"
#include "texts/banc_procedures.h"
#include "texts/bibliographie.h"

using namespace banc_tp;

namespace {

// The fixed lines of one pass and of the sections after it, in the order
// they stand in the report (labels of value lines included).
const std::vector<std::string> kFixes = {
    " Tests  destinés  à  vérifier  les  procédures  et fonctions  écrites  dans  le  module.",
    " Elles sont destinées  à  être  utilisées  pour développer  des logiciels de calculs automatisés",
    " de cadrans solaires. ",
    " Les formulaires, dans la majorité des cas,  sont écrits à partir de  ",
    " Appel de la procédure \"Constantes\"  ",
    " Constantes  ",
    " Calcul de Pi : Pi = ",
    " Appel de la procédure \"AdresseSurDisqueDur\"  ",
    " Adresse du dossier d'écriture des fichiers : : ",
    " Appel de la procédure \"DateEtHeureParLOrdinateur\"  ",
    " Par la date de l'ordinateur ou saisie, date  de l'instant : ",
    " Appel de la procédure \"JDA\" ",
    " N° du jour dans l'année : JDA = ",
    " Appel de la procédure \"JourJulien\" ",
    "Jj = ",
    " Temps en siècle dans le siècle : T = ",
    " Nom du mois : ",
    " Ephemerides : ",
    "   Coordonnées cosmographiques du Soleil :  ",
    "   Ecliptiques,   ",
    "   Equatoriales et horaires,  ",
    "   Equation du temps,   ",
    "   Temps sidéral,   ",
    "   Déclinaison,   ",
    " Appel de la procédure \"ObliquitéDeLécliptique\"  ",
    " Obliquité de l'écliptique : ",
    "  Appel de la procédure \"Ephemerides\"  ",
    "  Longitude écliptique moyenne, Lm = ",
    "  Anomalie moyenne, Mm = ",
    "  Longitude écliptique vraie, Lv = ",
    "  Anomalie vraie, Mv = ",
    "  Longitude du périhélie, Pe = ",
    "  Rayon  Soleil / Terre en UA,  RST = ",
    "  Ascension  droite en degrés, Ad = ",
    "  Ascension  droite en heure, Ad = ",
    "  Temps sidéral  en heure, Ts = ",
    "  Temps sidéral   local  observable  à Paris, Ts1  = ",
    "  Réduction au centre en heure, Rc= ",
    "  Réduction à l'équateur en heure , Re= ",
    "  Equation du temps en heure , Eq= ",
    "  Déclinaison du Soleil en degrés décimaux, De= ",
    " Longitude écliptique moyenne le zéro janvier à midi : ",
    " Appel de la procédure \"LmSolZéroJanvier\"  ",
    "  Lm  le 0 janvier permet de calculer une date connaissant la longitude écliptique du Soleil",
    "  On calcule un jour julien, puis son inverse, une date.",
    "  Lm  le 0 janvier (= 31 / 12) à 12 h UT = ",
    " Coordonnées cosmographique horizontales du Soleil:  ",
    "Appel de la procédure \"Azimut_et_hauteur\"",
    " Angle horaire H :  ",
    " Au-dessus de l'horizon hauteur h :  ",
    " A partir du SUD, azimut A  vers l'OUEST  :  ",
    " Coordonnées cosmographique du Soleil au- dessus du cadran :  ",
    " Appel de la procédure \"Angles_YGK_Et_GKS\"  ",
    " Cadran plan, déclinaison : ",
    " Au-dessus du plan du cadran, hauteur GKS :  ",
    " A partir de la PGPD, azimut YGK   :  ",
    " Coordonnées cosmographiques équatoriales et horaires déduites de la hauteur et de l'azimut  précédemment "
    "calculés  ",
    " Appel de la procédure \"AhDe_f_haAz\"  ",
    "  Déclinaison du Soleil en degrés décimaux, De= ",
    " Angle horaire H :  ",
    " Arc semi-diurne du jour, angle horaire centre du Soleil à l'horizon. ",
    " Appel de la procédure \"ArcSemiDiurne\"  ",
    " Angle horaire semi-diurne :  ",
    " Durée du jour vrai :  ",
    " Coordonnée du cadran horizontal (CHE) face vers ciel (Il y a deux cas)  ",
    " Appel de la procédure \"Coordonnées_CHE\"  ",
    " Lieu : ",
    " Latitude  ",
    " Longitude  ",
    " Déclinaison gnomonique   ",
    " Inclinaison  gnomonique   ",
    " Angle style / cadran, latitude du CHE, Psi:  ",
    " Angle rotation de la sous-stylaire, Az. orthodromique  du cadran depuis le CHE, Ro:  ",
    " Ro se mesure à partir de la PGPD en sens direct, à partir du style droit, vers le pied du style polaire.",
    " Angle horaire à  la sous-stylaire, ou différence de longitude Sigma :  ",
    " Sigma se mesure à partir de la direction du SUD sur l'équatorial auxiliaire, sur la face Nord, en sens "
    "direct.",
    " Coordonnée de l'ombre d'un style polaire   ",
    " Appel de la procédure \"Angle_YCK\" ",
    " Données: Ygk et GKS ",
    " Renvoyé   coordonnées du point d'ombre du sommet du style droit ",
    "  polaires et rectangulaires  avec  pour origine le pied du style polaire. ",
    " L' angle YCK, se mesure depuis la PGPD et est  positif  en sens anti horloge",
    " Angle PGPD / ombre   ",
    " Coordonnée d'un cadran connaissant le CHE   ",
    " Soit le CHE que nous avons,  latitude Psi ",
    " Nous décidons de le placer à la latitude ",
    " Depuis le cadran l'azimut orthodromique du CHE  nous donne sa déclinaison gnomonique.",
    " Données : lieu géographique latitude du cadran   et zéro ",
    " Données : lieu géographique  du CHE  Psi   et Sigma",
    " Renvoyé: l'azimut orthodromique du lieu destinataire qui donne Dg et sa distance géodésique qui donne Z ",
    " Déclinaison gnomonique  ",
    " Inclinaison gnomonique  ",
    " Réfraction atmosphérique : ",
    " Hauteur  vraie  ",
    " Réfraction  pour hauteur vraie d'un astre  (calculée du centre de la Terre sans atmosphère)   ",
    " pour rehausser sa hauteur et obtenir sa hauteur mesurable au sextant ",
    " Pour plus de précision ajouter  éventuellement parallaxe, demi-diamètre, dépression. ",
    "  (à utiliser pour tracer les graphismes des cadrans portatifs de hauteur) ",
    " Réfraction  pour hauteur vraie  ",
    " Hauteur  observée  ",
    " Réfraction pour hauteur observée  au sextant, mesurée,  d'un astre pour déterminer",
    " en la soustrayant  de la hauteur observée,  sa  hauteur vraie et faire le point avec par exemple.",
    " Réfraction pour hauteur observée  ",
    " Amplitude : angle EST ou OUEST  au lever et au coucher ",
    " Amplitude  ",
    " Dates des entrées en saison par la procédure DaEquinoxesEtSolstices : ",
    " Printemps le   ",
    " Eté le   ",
    " Automne  le   ",
    " Hiver le   ",
    " Dates calculées par les longitudes écliptiques vraie  (Lv) du Soleil  ",
    " Date données : ",
    " Date de l'instant, restituée   ",
    " Dates des entrées en saison  par la procédure DatLv :",
    " Par procédure DatLV :  Printemps le   ",
    " Par procédure DatLV : Eté le   ",
    " Par procédure DatLV : Automne  le   ",
    " Par procédure DatLV : Hiver le   ",
    " Dates double calculées à partir de déclinaison  (De) du Soleil   ",
    " Appel de la procédure  DeuxDatesDelaDe  ",
    " La déclinaison 0° est rencontrée deux fois par an ",
    " Par procédure DeuxDatesDelaDe : équinoxes  les   ",
    "  Les déclinaisons de solstices ne sont rencontrées qu'une fois par an ",
    " Par la même procédure : été   ",
    " Par la même procédure : hiver  ",
    " Liste des cadrans  ",
    " Appel de la procédure Typo_Cadran_Noms",
    " Fin de la liste des cadrans  ",
    " Appel des procédures Tableau et  Typo_Indication_Nom",
    " Type du cadran choisi : ",
    " Par procédure \"AdDeLune\", nous obtenons les coordonnées équatoriales de la Lune ",
    " FIN ",
};

// The report of one run, rebuilt from its rules: the core procedures called
// in the same order on a twin state, and the fixed lines taken from kFixes in
// turn. `debut` and `fin` are the clock's two readings.
class RapportAttendu {
public:
    RapportAttendu(Etat& e, float debut, float fin) : e_(e) {
        for (int passe = 0; passe < 10; ++passe) {
            i_ = 0;
            Passe();
        }
        Catalogue();
        Lune();
        const float moyenne = (fin - debut < 0 ? fin - debut + 86400.0f : fin - debut) / 10.0f;
        Vide();
        L(" Temps de calcul :  0" + ArrondiTexte(moyenne, 3) + " secondes");
        Vide();
        L(F());
        DateEtHeureParLOrdinateur(e_);
        L(JourJulien_Inverse(e_, e_.instant.Jj));
        L(" ");
        EXPECT_EQ(i_, kFixes.size()) << "lignes fixes non toutes employées";
    }
    const std::string& Texte() const { return t_; }

private:
    Etat& e_;
    std::string t_;
    std::size_t i_ = 0;

    std::string F() { return i_ < kFixes.size() ? kFixes[i_++] : std::string("<trop de lignes fixes>"); }
    void L(const std::string& l) { t_ += l + CrLf; }
    void Vide() { t_ += CrLf; }
    void Fixe(int n = 1) {
        while (n-- > 0) L(F());
    }
    void Angle(double v) { L(F() + SexaDms(v) + " = " + ArrondiTexte(v, 5) + "°"); }
    void Heure(double v) { L(F() + SexaHms(v) + " = " + ArrondiTexte(v, 5) + " h."); }

    void Passe() {
        Etat& e = e_;
        EtatAstre& s = e.astre;
        EtatInstant& in = e.instant;
        Constantes(e);
        t_ = CrLf;
        Fixe(4);
        L(std::string(ReferenceAlgorithmesAstronomiques));
        Fixe();
        Vide();
        Fixe();
        L(F() + TexteNombre(4 * std::atan(1.0)));
        Fixe();
        AdresseSurDisqueDur(e);
        L(F() + e.reglages.DossierFichiers);
        Fixe();
        DateEtHeureParLOrdinateur(e);
        Vide();
        Fixe();
        L(TexteNombre(in.Jo) + TexteNombre(in.Mo) + " " + TexteNombre(in.An) + " " + SexaHms(in.He) + "UT");
        Fixe();
        JDA(e, in.Jo, in.Mo, in.An);
        L(F() + TexteNombre(e.reglages.NumJour));
        Fixe();
        JourJulien(e);
        L(F() + TexteNombre(in.Jj));
        L(F() + TexteNombre(in.T1));
        L(JourJulien_Inverse(e, in.Jj));
        L(F() + NomDuMois(e, in.MoInv));
        Vide();
        Fixe(7);
        Fixe();
        ObliquitéDeLécliptique(e);
        Angle(s.Epsi);
        Ephemerides(e);
        Fixe();
        for (double v : {s.Lm, s.Mm, s.Lv, s.Mv, s.Pe}) Angle(v);
        L(F() + ArrondiTexte(s.RST, 5) + " = " + ArrondiTexte(s.RST * 149589479, 0) + " km.");
        Angle(s.Ad);
        for (double v : {s.Ad / 15, s.Ts, s.Ts1, s.Rc, s.Re}) Heure(v);
        L(F() + SexaMnS(s.Eq) + " = " + ArrondiTexte(s.Eq, 5) + " h.");
        Angle(s.De);

        Vide();
        Fixe(2);
        LmSolZéroJanvier(e);
        Fixe(2);
        Angle(s.Lm0);
        Vide();
        Fixe();
        TP_et_AngleHoraire(e);
        Fixe();
        Azimut_et_hauteur(e);
        for (double v : {s.aH, s.ha, s.Az}) Angle(v);
        Vide();
        Fixe(2);
        Angles_YGK_Et_GKS(e);
        L(F() + SexaDms(e.plan.Dg) + "  Inclinaison : " + SexaDms(e.plan.Z));
        Angle(s.GKS);
        Angle(s.Ygk);
        Vide();
        Fixe(2);
        AhDe_f_haAz(e);
        Angle(s.De);
        Angle(s.aH);
        Vide();
        Fixe(2);
        ArcSemiDiurne(e);
        Angle(s.aH);
        Heure(s.aH / 7.5);
        Vide();
        Fixe(2);
        Coordonnées_CHE(e);
        L(F() + e.lieu.Lieu);
        for (double v : {e.lieu.Phi, e.lieu.Lg, e.plan.Dg, e.plan.Z, e.plan.Psi, e.plan.Ro}) Angle(v);
        Fixe();
        Angle(e.plan.Sigma);
        Fixe();
        Vide();
        Fixe(2);
        Angle_YCK(e);
        Fixe(4);
        Angle(s.Ygk);
        Vide();
        Fixe();
        L(F() + SexaDm(e.plan.Psi) + "différence de longitude Sigma " + SexaDm(e.plan.Sigma));
        L(F() + SexaDm(e.lieu.Phi));
        Fixe();
        double a = e.lieu.Phi, b = 0, c = e.plan.Psi, d = e.plan.Sigma, az = 0, km = 0;
        Azimut_Orthodromique(e, a, b, c, d, az, km);
        Fixe(3);
        Angle(az);
        Angle(s.DistOrtho);
        Vide();
        Fixe();
        const double garde = s.ha;
        Angle(1);
        Fixe(4);
        const double R = Réfraction_pour_h_vraie(1);
        Angle(R);
        Angle(1 + R);
        Fixe(2);
        Angle(Réfraction_pour_h_observée(1 + R));
        s.ha = garde;
        Vide();
        Fixe();
        Angle(Amplitude_Ortive(e));

        Vide();
        Fixe();
        for (double lv : {0, 90, 180, 270}) {
            s.Lv = lv;
            DaEquinoxesEtSolstices(e);
            L(F() + JourJulien_Inverse(e, in.Jj));
        }
        Vide();
        Fixe();
        Soleil_Maintenant(e);
        L(F() + in.Dat + "UT");
        DatLV(e, s.Lv);
        L(F() + in.Dat);
        Vide();
        Fixe();
        for (double lv : {0, 90, 180, 270}) {
            s.Lv = lv;
            DatLV(e, lv);
            L(F() + JourJulien_Inverse(e, in.Jj));
        }
        Vide();
        Fixe();
        for (double de : {0.0, 1.0, -1.0}) {
            s.De = de == 0 ? 0 : de * s.Epsi;
            DeuxDatesDelaDe(e);
            if (de == 0) Fixe(2);
            if (de == 1) Fixe();
            L(F() + e.noyau.DeuxDates);
        }

        Vide();
        Fixe(2);
        const CatalogueCadrans& cat = e.cadran.Catalogue_Cadrans;
        for (int f = 1; f <= 15; ++f) {
            Vide();
            L(Tab + Nom_Famille(e, f));
            Vide();
            for (int k = 1; k <= 2800; ++k) {
                if (cat.Famille_Type[k] != f || cat.Denomination_Type[k].empty()) continue;
                L(TexteNombre(k) + " : " + cat.Denomination_Type[k]);
                L(Tab + cat.Nom_Vulgaire[k]);
                L(Tab + Nom_Classe_Ordre(e, cat.Classe_Type[k]));
                Vide();
            }
        }
    }

    void Catalogue() {
        Etat& e = e_;
        Vide();
        Fixe();
        Vide();
        Fixe();
        if (e.cadran.Typca == 0) e.cadran.Typca = 700;
        Tableau(e);
        const int t = e.cadran.Typca;
        const CatalogueCadrans& cat = e.cadran.Catalogue_Cadrans;
        Fixe();
        if (!cat.Denomination(t).empty()) {
            L(Tab + TexteNombre(t) + " : " + cat.Denomination(t));
            L(Tab + cat.NomVulgaire(t));
            L(Tab + Nom_Classe_Ordre(e, cat.Classe(t)));
            L(Tab + "Latitude : " + SexaDms(e.lieu.Phi));
            L(Tab + "Longitude : " + SexaDms(e.lieu.Lg));
            L(Tab + "Déclinaison  : " + SexaDms(e.plan.Dg));
            L(Tab + "Inclinaison  : " + SexaDms(e.plan.Z));
            Vide();
        }
        const TablesIndications& ind = e.cadran.Catalogue_Indications;
        for (int i = 3000; i <= 4810; ++i) {
            int g = ind.Graphisme_Indication[i];
            if (g == 0 || ind.Nom_Indication[i].empty()) continue;
            L("Indication n° " + TexteNombre(i) + " : " + ind.Nom_Indication[i]);
            L(Tab + ind.Rarete_Indication[i]);
            L(Tab + Nom_Groupe_Indications(e, ind.Groupe_Indication[i]));
            L("  " + Tab + "Algorithme de graphisme n° " + TexteNombre(g) + " : " + TexteNomGraphisme(g));
            Vide();
        }
    }

    void Lune() {
        Etat& e = e_;
        DateEtHeureParLOrdinateur(e);
        JourJulien(e);
        Ephemerides(e);
        AdDeLune(e);
        const PositionLune& l = e.astres.lune;
        Vide();
        Fixe();
        L(Tab + JourJulien_Inverse(e, e.instant.Jj));
        L(Tab + " Déclinaison de la Lune : " + SexaDms(l.Lune_De));
        L(Tab + " Ascension droite de la Lune en degrés : " + SexaDms(l.Lune_Ad));
        L(Tab + " Ascension droite de la Lune en heures : " + SexaHms(l.Lune_Ad / 15));
        AdDeLune_Topocentrique(e);
        L(Tab + " Déclinaison  corrigée de la Lune : " + SexaDms(l.Lune_DeCorr));
        L(Tab + " Ascension droite corrigée  de la Lune en degrés : " + SexaDms(l.Lune_AdCorr));
        L(Tab + " Ascension droite corrigée de la Lune en heures : " + SexaHms(l.Lune_AdCorr / 15));
    }
};

// A twin of the bench's state before its run, in the same data folder.
struct Jumeau {
    EtatDeTest t;
    HorlogeDeuxLectures horloge;
    explicit Jumeau(const Instant& i, const std::function<void(Etat&)>& reglage = {}) {
        t.e.Brancher({&t.dialogues, &t.pressePapiers, &t.imprimante, &horloge, &t.systeme});
        AdresseSurDisqueDur(t.e);
        PreparerCommePage3(t.e, i);
        if (reglage) reglage(t.e);
    }
};

// The report with its data folder's path made neutral, for the golden file.
std::string SansDossier(std::string t, const std::string& dossier) {
    for (std::size_t p; (p = t.find(dossier)) != std::string::npos;) t.replace(p, dossier.size(), "<dossier>");
    return t;
}

}  // namespace

TEST(TestsProcedures, RapportCompletSelonSesRegles) {
    // 13 October 1992 at 0 h UT at Paris, wall declining -28, type 700; the
    // clock reads 1000 s then 1001.234 s.
    const Instant i{1992, 10, 13, 0};
    Banc b(i);
    b.horloge.debut = 1000;
    b.horloge.fin = 1001.234f;
    ASSERT_TRUE(b.Lancer());
    EXPECT_TRUE(b.t.dialogues.Journal().empty());

    Jumeau j(i);
    const RapportAttendu attendu(j.t.e, 1000, 1001.234f);
    const auto obtenu = Lignes(b.Rapport());
    const auto voulu = Lignes(attendu.Texte());
    for (std::size_t n = 0; n < std::min(obtenu.size(), voulu.size()); ++n)
        if (obtenu[n] != voulu[n]) {
            ADD_FAILURE() << "ligne " << n << "\n obtenu : " << obtenu[n] << "\n voulu  : " << voulu[n];
            break;
        }
    EXPECT_EQ(obtenu.size(), voulu.size());
    EXPECT_EQ(b.Rapport(), attendu.Texte());

    // Page 1's report area: emptied first, then the report.
    ASSERT_EQ(b.zones.size(), 2u);
    EXPECT_EQ(b.zones[0], "");
    EXPECT_EQ(b.zones[1], b.Rapport());
    EXPECT_FALSE(b.t.systeme.sablier);
    EXPECT_EQ(b.horloge.lectures, 2);
    EXPECT_NE(b.Rapport().find(" Temps de calcul :  0+0.123 secondes"), std::string::npos);

    ComparerAuFichierDeReference("app", "tests_procedures_1992.txt",
                                 SansDossier(b.Rapport(), b.e.reglages.DossierFichiers));
}

TEST(TestsProcedures, ExemplesPublies) {
    // Published worked examples, at their instants (given in dynamical time;
    // the program counts in UT, some 60 s apart in 1992, which the tolerances
    // cover).
    {
        Banc b({1957, 10, 4, 19 + 26.0 / 60 + 24.0 / 3600});
        ASSERT_TRUE(b.Lancer());
        EXPECT_NEAR(LireNombre(Apres(b.Rapport(), "Jj = ")), 2436116.31, 0.005);
    }
    {
        Banc b({333, 1, 27, 12});  // Julian calendar
        ASSERT_TRUE(b.Lancer());
        EXPECT_NEAR(LireNombre(Apres(b.Rapport(), "Jj = ")), 1842713.0, 1e-6);
    }
    {
        Banc b({1992, 10, 13, 0});
        ASSERT_TRUE(b.Lancer());
        const std::string& r = b.Rapport();
        EXPECT_NEAR(Valeur(r, "  Déclinaison du Soleil en degrés décimaux, De= "), -7.785, 0.005);
        EXPECT_NEAR(Valeur(r, "  Ascension  droite en degrés, Ad = "), 198.381, 0.005);
        EXPECT_NEAR(LireNombre(Apres(r, "  Rayon  Soleil / Terre en UA,  RST = ")), 0.99766, 0.00002);
        // 13 min 42.6 s, with this program's sign, in whole seconds.
        EXPECT_EQ(Apres(r, "  Equation du temps en heure , Eq= ").substr(0, 10), " -13mn 42s");
        EXPECT_NEAR(Decimal(Apres(r, "  Equation du temps en heure , Eq= ")) * 3600, -(13 * 60 + 42.6), 1.5);
    }
    {
        // Greenwich sidereal time at 0 h UT, from the Sun's mean longitude.
        Banc b({1987, 4, 10, 0});
        ASSERT_TRUE(b.Lancer());
        EXPECT_NEAR(Valeur(b.Rapport(), "  Temps sidéral  en heure, Ts = ") * 3600, 13 * 3600 + 10 * 60 + 46.0, 2);
    }
    {
        // The June solstice of 1962: 21 June at 21 h 25 m.
        Banc b({1962, 3, 1, 0});
        ASSERT_TRUE(b.Lancer());
        const std::string l = Apres(b.Rapport(), " Eté le   ");
        ASSERT_NE(l.find("21.6.1962 à "), std::string::npos) << l;
        const double minutes = Sexagesimal("  " + l.substr(l.find(" à ") + 3)) * 60;
        EXPECT_NEAR(minutes, 21 * 60 + 25, 2) << l;
    }
    {
        // The Moon, geocentric, on 1992 April 12 at 0 h.
        Banc b({1992, 4, 12, 0});
        ASSERT_TRUE(b.Lancer());
        const std::string& r = b.Rapport();
        EXPECT_NEAR(Sexagesimal(Apres(r, Tab + " Ascension droite de la Lune en degrés : ")), 134.688, 0.01);
        EXPECT_NEAR(Sexagesimal(Apres(r, Tab + " Déclinaison de la Lune : ")), 13.768, 0.01);
    }
}

TEST(TestsProcedures, ContreEpreuvesDuRapport) {
    // The inverse horizontal coordinates give back the declination and the
    // hour angle (refraction off, the Sun well away from the meridian).
    for (double he : {7.0, 9.5, 15.0, 16.5}) {
        Banc b({2026, 6, 10, he});
        ASSERT_TRUE(b.Lancer());
        const std::string& r = b.Rapport();
        const double H = Valeur(r, " Angle horaire H :  ", 0);
        ASSERT_GT(std::fabs(H), 20) << he;
        ASSERT_LT(std::fabs(H), 160) << he;
        EXPECT_NEAR(Valeur(r, " Angle horaire H :  ", 1), H, 1e-4) << he;
        EXPECT_NEAR(Valeur(r, "  Déclinaison du Soleil en degrés décimaux, De= ", 1),
                    Valeur(r, "  Déclinaison du Soleil en degrés décimaux, De= ", 0), 1e-4)
            << he;
    }
    // The great circle from the dial's place to its CHE gives back the plane.
    const double plans[][2] = {{0, 90}, {-28, 90}, {45, 60}, {-120, 30}, {170, 120}};
    for (double Phi : {48.83, -33.9, 0.5})
        for (const auto& p : plans) {
            Banc b({2026, 6, 10, 9});
            b.e.lieu.Phi = Phi;
            b.e.plan.Dg = p[0];
            b.e.plan.Z = p[1];
            ASSERT_TRUE(b.Lancer());
            const std::string& r = b.Rapport();
            EXPECT_NEAR(Valeur(r, " Déclinaison gnomonique  "), Valeur(r, " Déclinaison gnomonique   "), 1e-4)
                << Phi << " " << p[0] << "/" << p[1];
            EXPECT_NEAR(Valeur(r, " Inclinaison gnomonique  "), Valeur(r, " Inclinaison  gnomonique   "), 1e-4)
                << Phi << " " << p[0] << "/" << p[1];
        }
    // The rest, at two instants of a year.
    for (const Instant& i : {Instant{2026, 3, 14, 21.5}, Instant{1992, 10, 13, 0}}) {
        Banc b(i);
        ASSERT_TRUE(b.Lancer());
        const std::string& r = b.Rapport();
        // The instant restored from the Sun's true longitude follows the given
        // one by (Lv - Lvs) over the Sun's daily motion: the search is on the
        // apparent longitude.
        Jumeau j(i);
        JourJulien(j.t.e);
        Ephemerides(j.t.e);
        const double decalage = (j.t.e.astre.Lv - j.t.e.astre.Lvs) / (360 / 365.2422) * 1440;  // minutes
        auto minutesDe = [](const std::string& texte) {
            // "Sa.14.3.2026 à 21h 30m": the day and the hour, as minutes.
            const std::size_t a = texte.find('.') + 1;
            const double jour = std::stoi(texte.substr(a));
            const std::size_t h = texte.find(" à ");
            return jour * 1440 + Sexagesimal("  " + texte.substr(h + 3)) * 60;
        };
        const std::string donnee = Apres(r, " Date données : ");
        const std::string restituee = Apres(r, " Date de l'instant, restituée   ");
        const double he = i.He * 60 + i.Jo * 1440;
        EXPECT_NEAR(minutesDe(restituee.substr(2)) - he, decalage, 2) << donnee << " / " << restituee;
        // The seasons by the periodic terms (dynamical time) and by the
        // search on the Sun's longitude agree within 12 minutes: the core's
        // solar series has no planetary terms and holds the longitude to about
        // 0.01 degree, a quarter of an hour of the Sun's motion (6 to 9
        // minutes apart at these dates). The equinoxes of the declination 0
        // are the search's.
        const char* saisons[][2] = {{" Printemps le   ", " Par procédure DatLV :  Printemps le   "},
                                    {" Eté le   ", " Par procédure DatLV : Eté le   "},
                                    {" Automne  le   ", " Par procédure DatLV : Automne  le   "},
                                    {" Hiver le   ", " Par procédure DatLV : Hiver le   "}};
        for (const auto& sa : saisons) {
            const std::string a = Apres(r, sa[0]), c = Apres(r, sa[1]);
            EXPECT_NEAR(minutesDe(a), minutesDe(c), 12) << a << " / " << c;
        }
        const std::string eq = Apres(r, " Par procédure DeuxDatesDelaDe : équinoxes  les   ");
        EXPECT_EQ(eq, "  " + Apres(r, saisons[0][1]) + " et   " + Apres(r, saisons[2][1])) << eq;
        // The refraction computed back from the observed altitude.
        const double R = Valeur(r, " Réfraction  pour hauteur vraie  ");
        EXPECT_NEAR(Valeur(r, " Hauteur  observée  "), 1 + R, 1e-5);
        EXPECT_NEAR(Valeur(r, " Réfraction pour hauteur observée  ") * 60, R * 60, 0.01);
    }
}

namespace {

// Every box answered with OK (or the empty text) and kept, for the runs whose
// messages are not known beforehand.
class DialoguesTolerants final : public Dialogues {
public:
    std::vector<std::pair<std::string, std::string>> boites;  // title, prompt
    int MsgBox(const std::string& prompt, int, const std::string& titre) override {
        boites.emplace_back(titre, prompt);
        return Reponse::OK;
    }
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string&) override {
        boites.emplace_back(titre, prompt);
        return "";
    }
};

// A number text that is not a number, such as a NaN or an infinity would give.
bool NombreInvalide(const std::string& t) {
    static const std::regex r("(^|[^A-Za-zÀ-ÿ])-?(nan|NaN|NAN|inf|Inf|INF)([^A-Za-z]|$)");
    return std::regex_search(t, r);
}

// The indication numbers listed in the report.
std::vector<int> IndicationsListees(const std::string& r) {
    std::vector<int> n;
    for (const std::string& l : Lignes(r))
        if (l.rfind("Indication n° ", 0) == 0) n.push_back(static_cast<int>(LireNombre(l.substr(15))));
    return n;
}

}  // namespace

TEST(TestsProcedures, EnTetesUneFoisEtLignesDeNombres) {
    Banc b({2026, 12, 12, 10.5});
    // Held over the run: the Sun's distance it computed is read below.
    ActionDeLUtilisateur tenue(b.e);
    ASSERT_TRUE(b.Lancer());
    const std::string& r = b.Rapport();
    EXPECT_EQ(r.substr(0, CrLf.size()), CrLf);
    // Each heading once although ten passes ran: every line is tallied under
    // the fixed text it starts with (the label that a sexagesimal value
    // follows, else the longest), which stands as often as in one pass (two
    // labels serve twice).
    std::map<std::string, int> vues;
    for (const std::string& l : Lignes(r)) {
        const std::string* meilleur = nullptr;
        for (const std::string& f : kFixes) {
            if (l.rfind(f, 0) != 0) continue;
            if (!LignesDe(l, f).empty()) {
                meilleur = &f;
                break;
            }
            if (!meilleur || f.size() > meilleur->size()) meilleur = &f;
        }
        if (meilleur) ++vues[*meilleur];
    }
    for (const std::string& f : kFixes)
        EXPECT_EQ(vues[f], std::count(kFixes.begin(), kFixes.end(), f)) << f;
    // T1 in 2026: a blank and a point, no zero; the astronomical unit in km.
    EXPECT_EQ(Apres(r, " Temps en siècle dans le siècle : T = ").substr(0, 2), " .");
    const std::string ua = Apres(r, "  Rayon  Soleil / Terre en UA,  RST = ");
    const double rst = LireNombre(ua);
    EXPECT_NEAR(rst, 0.9845, 0.0005);
    EXPECT_EQ(ua, ArrondiTexte(rst, 5) + " = " + ArrondiTexte(b.e.astre.RST * 149589479, 0) + " km.");
    // The equinoxes are two dates, each solstice one.
    EXPECT_NE(Apres(r, " Par procédure DeuxDatesDelaDe : équinoxes  les   ").find(" et "), std::string::npos);
    EXPECT_EQ(Apres(r, " Par la même procédure : été   ").find(" et "), std::string::npos);
    EXPECT_EQ(Apres(r, " Par la même procédure : hiver  ").find(" et "), std::string::npos);
    EXPECT_NE(Apres(r, " Par la même procédure : été   ").find(".6.2026"), std::string::npos);
    EXPECT_NE(Apres(r, " Par la même procédure : hiver  ").find(".12.2026"), std::string::npos);
    // Family 14 has its heading alone, family 16 none; the listing of the
    // indications stops at 4810.
    Etat autre;
    const std::string f14 = Tab + Nom_Famille(autre, 14), f15 = Tab + Nom_Famille(autre, 15);
    EXPECT_NE(r.find(CrLf + f14 + CrLf + CrLf + CrLf + f15 + CrLf), std::string::npos);
    EXPECT_EQ(r.find(Nom_Famille(autre, 16)), std::string::npos);
    const auto listees = IndicationsListees(r);
    ASSERT_FALSE(listees.empty());
    EXPECT_EQ(listees.back(), 4810);
    EXPECT_TRUE(std::is_sorted(listees.begin(), listees.end()));
}

TEST(TestsProcedures, TempsMoyenDeCalcul) {
    struct Cas {
        double debut, fin;
        std::string fin_de_ligne;
    };
    const Cas cas[] = {
        {0, 1.234, "0+0.123 secondes"},
        {0, 15, "0 1.5 secondes"},
        {1000, 1000, "0 0 secondes"},  // a zero shown without a sign
        // Across midnight: the span gains a day (2 s, not -86 398 s).
        {86399, 1, "0+0.2 secondes"},
    };
    for (const Cas& c : cas) {
        Banc b({2026, 12, 12, 10.5});
        b.horloge.debut = c.debut;
        b.horloge.fin = c.fin;
        ASSERT_TRUE(b.Lancer());
        EXPECT_EQ(Apres(b.Rapport(), " Temps de calcul :  "), c.fin_de_ligne) << c.debut << " " << c.fin;
    }
}

TEST(TestsProcedures, LieuParDefautEtInstantDeLHorloge) {
    // No place in force yet: the default place of the constants, whatever
    // page 3 held; the clock not read yet: its instant replaces page 3's, and
    // stays.
    Banc b({1992, 10, 13, 0});
    b.e.reglages.LieuDejaSaisi = 0;
    b.e.reglages.DateDuJourPrise = 0;
    b.e.lieu.Lieu = "Ailleurs";
    b.e.lieu.Phi = 10;
    ASSERT_TRUE(b.Lancer());
    const std::string& r = b.Rapport();
    EXPECT_EQ(Apres(r, " Lieu : "), "Paris (Observatoire) ");
    EXPECT_NEAR(Valeur(r, " Latitude  "), 48.83, 1e-9);
    EXPECT_NEAR(Valeur(r, " Longitude  "), -2.33, 1e-9);
    EXPECT_EQ(Apres(r, " Par la date de l'ordinateur ou saisie, date  de l'instant : ", 0), "");
    const auto l = Lignes(r);
    const auto it = std::find(l.begin(), l.end(), " Par la date de l'ordinateur ou saisie, date  de l'instant : ");
    ASSERT_NE(it, l.end());
    EXPECT_EQ(*(it + 1), " 12 12  2026 " + SexaHms(10.5) + "UT");
    EXPECT_EQ(b.e.instant.An, 2026);
    EXPECT_EQ(b.e.instant.He, 10.5);
    EXPECT_EQ(b.e.lieu.Lieu, "Paris (Observatoire) ");
}

TEST(TestsProcedures, TypeDuCadranChoisi) {
    // Type 0: the report describes type 700, and leaves the set-up as it was.
    {
        Banc b;
        b.e.cadran.Typca = 0;
        ASSERT_TRUE(b.Lancer());
        EXPECT_EQ(b.e.cadran.Typca, 0);
        EXPECT_EQ(Apres(b.Rapport(), Tab + " 700 : ").empty(), false);
    }
    // An empty description: the heading without its block, the indications
    // still listed.
    {
        Banc b;
        b.e.cadran.Catalogue_Cadrans.FixerDenomination(700, "");
        ASSERT_TRUE(b.Lancer());
        const auto l = Lignes(b.Rapport());
        const auto it = std::find(l.begin(), l.end(), " Type du cadran choisi : ");
        ASSERT_NE(it, l.end());
        EXPECT_EQ((it + 1)->rfind("Indication n° ", 0), 0u) << *(it + 1);
    }
    // A type with no row of its own: the anomaly once, then only the
    // indications every type has, up to 4810.
    {
        Banc b;
        b.e.cadran.Typca = 5;
        b.t.dialogues.Message("Type de cadran ne figurant pas dans le tableau. ");
        ASSERT_TRUE(b.Lancer());
        EXPECT_EQ(IndicationsListees(b.Rapport()), (std::vector<int>{4790, 4800, 4810}));
        EXPECT_EQ(b.e.cadran.Typca, 5);
    }
}

TEST(TestsProcedures, CercleDeHauteurDUnProgrammeFrais) {
    // The semi-diurnal arc for the altitude circle of a fresh program (the
    // horizon, 0), whatever circle and refraction earlier work left, against
    // the arc computed here from the declination of the report; what was
    // left is put back.
    for (double Al : {0.0, -0.833, 5.0}) {
        Banc b({2026, 6, 10, 9});
        b.e.noyau.Al = Al;
        b.e.noyau.AvecRefraction = -1;
        ASSERT_TRUE(b.Lancer());
        const std::string& r = b.Rapport();
        const double De = Valeur(r, "  Déclinaison du Soleil en degrés décimaux, De= ", 1);
        const double rad = std::acos(-1.0) / 180, Phi = 48.83;
        const double H = std::acos(-std::sin(Phi * rad) * std::sin(De * rad) / (std::cos(Phi * rad) * std::cos(De * rad))) / rad;
        EXPECT_NEAR(Valeur(r, " Angle horaire semi-diurne :  "), H, 2e-5) << Al;
        EXPECT_NEAR(Valeur(r, " Durée du jour vrai :  "), 2 * H / 15, 2e-5) << Al;
        EXPECT_EQ(b.e.noyau.Al, Al);
        EXPECT_EQ(b.e.noyau.AvecRefraction, -1);
    }
}

TEST(TestsProcedures, MessagesDuNoyauUneFoisParExecution) {
    // A plane whose two sub-style rotations disagree: the core says so once,
    // not once per pass.
    Banc b({2026, 6, 10, 9});
    b.e.lieu.Phi = -43.5;
    b.e.plan.Dg = -180;
    b.e.plan.Z = 138;
    b.t.dialogues.Message(" Rotation sous-stylaire : 2e solution divergente,  ");
    ASSERT_TRUE(b.Lancer());
    EXPECT_EQ(b.t.dialogues.Journal().size(), 1u);
    // The user's dialogues are back once the run is over.
    EXPECT_EQ(b.e.ui, &b.t.dialogues);
}

TEST(TestsProcedures, EtatLaisse) {
    // The indication catalogue keeps every name (page 6 lists it whole); the
    // place's latitude 0 is not turned into the course's zero guard.
    Banc b({2026, 6, 10, 9});
    b.e.lieu.Phi = 0;
    ASSERT_TRUE(b.Lancer());
    EXPECT_EQ(b.e.lieu.Phi, 0.0);
    Etat temoin;
    RemplirCatalogues(temoin);
    temoin.cadran.Typca = 700;
    temoin.plan.Z = 90;
    Tableau(temoin);
    EXPECT_EQ(b.e.cadran.Catalogue_Indications.Nom_Indication, temoin.cadran.Catalogue_Indications.Nom_Indication);
    int nonOfferte = 0;
    for (int i = 3000; i <= 4810; ++i)
        if (temoin.cadran.Catalogue_Indications.Graphisme(i) == 0 && !temoin.cadran.Catalogue_Indications.Nom(i).empty())
            ++nonOfferte;
    EXPECT_GT(nonOfferte, 0);
    EXPECT_EQ(b.e.cadran.Typca, 700);
    EXPECT_EQ(b.e.lieu.Lieu, "Paris");
}

TEST(TestsProcedures, EntreesExtremes) {
    // Far years (the Moon's series beyond 17 centuries included), the poles
    // and the equator, the date line, and types read from an edited
    // parameters file: the run ends or is abandoned with the pointer back,
    // each message of the core at most once, and no number text that is not
    // a number.
    struct Cas {
        double An, Phi, Lg;
        int Typca;
    };
    const Cas cas[] = {
        {0, 48.83, -2.33, 700},     {-4712, 48.83, -2.33, 700}, {1e6, 48.83, -2.33, 700},
        {1e15, 48.83, -2.33, 700},  {2026, 90, -2.33, 700},     {2026, -90, -2.33, 700},
        {2026, 0, -2.33, 700},      {2026, 48.83, 180, 700},    {2026, 48.83, -180, 700},
        {2026, 48.83, -2.33, 0},    {2026, 48.83, -2.33, 2500}, {2026, 48.83, -2.33, 5000},
        {2026, 48.83, -2.33, -1},   {2026, 48.83, -2.33, 32767},
    };
    for (const Cas& c : cas) {
        Banc b({c.An, 6, 10, 9});
        DialoguesTolerants d;
        b.e.Brancher({&d, &b.t.pressePapiers, &b.t.imprimante, &b.horloge, &b.t.systeme});
        b.e.lieu.Phi = c.Phi;
        b.e.lieu.Lg = c.Lg;
        b.e.cadran.Typca = c.Typca;
        const bool fait = b.Lancer();
        const std::string quoi = TexteNombre(c.An) + " " + TexteNombre(c.Phi) + " " + TexteNombre(c.Lg) + " " +
                                 TexteNombre(c.Typca);
        EXPECT_FALSE(b.t.systeme.sablier) << quoi;
        std::set<std::pair<std::string, std::string>> vues;
        for (const auto& boite : d.boites) EXPECT_TRUE(vues.insert(boite).second) << quoi << " : " << boite.second;
        if (!fait) {
            // Abandoned: its message is the last box.
            ASSERT_FALSE(d.boites.empty()) << quoi;
            continue;
        }
        const std::string& r = b.Rapport();
        EXPECT_NE(r.find(CrLf + " FIN " + CrLf), std::string::npos) << quoi;
        EXPECT_FALSE(NombreInvalide(r)) << quoi;
        if (c.Phi == 0) {
            EXPECT_EQ(b.e.lieu.Phi, 0.0);
        }
    }
}

TEST(TestsProcedures, AbandonParUneGardeDuNoyau) {
    // A guard of the core that abandons the run halfway (as the arcsine's
    // does): its message is shown, the arrow pointer and the user's
    // dialogues are back.
    Banc b({2026, 6, 10, 9});
    b.e.textes.liens.Soleil_Maintenant = [](Etat&) {
        throw ActionAbandonnee(" Abs (Si) > 1 ", Boutons::OKAnnuler, "Fonction Asind");
    };
    b.t.dialogues.Message(" Abs (Si) > 1 ");
    EXPECT_FALSE(ExecuterAction(*b.e.ui, [&] { Tests_Procedures(b.e); }));
    EXPECT_FALSE(b.t.systeme.sablier);
    EXPECT_EQ(b.e.ui, &b.t.dialogues);
    ASSERT_EQ(b.zones.size(), 1u);
}
