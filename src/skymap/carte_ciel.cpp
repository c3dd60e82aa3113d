#include "skymap/carte_ciel.h"

#include <algorithm>
#include <cmath>

#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/lieu_de_l_outil.h"
#include "core/modes_travail.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/saisie_parties.h"
#include "core/saisie_unites.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "skymap/outils_ciel.h"
#include "skymap/pages_ciel.h"

namespace {

int MontrerUneFois(Etat& e, Dialogues& ui, const std::string& prompt, int boutons, const std::string& titre) {
    if (!e.ciel.MessagesMontres.insert(titre + '\n' + prompt).second) return Reponse::OK;
    return ui.MsgBox(prompt, boutons, titre);
}

const std::string MessageHemisphere = "Il y a une ZidIrAdadde lettre pour l''hémisphère.";
const std::string MessageLongitude = "Il y a une ZidIrAdad de lettre pour la longitude";
const std::string MessageLatitude =
    "Il y a une ZidIrAdad de latitude : elle ne peut dépasser 90°. Carte non dessinée.";
const std::string TitreErreur = "ZidIrAdad";

// While a drawing runs, every box goes through the once-per-drawing filter,
// so that a message a layer's procedure shows for each body (a planet's
// remote date) is shown once. The boxes go back as they were on the way out.
class FiltreMessages final : public Dialogues {
public:
    explicit FiltreMessages(Etat& e) : e_(e), dessous_(e.ui) { e_.ui = this; }
    ~FiltreMessages() override { e_.ui = dessous_; }
    FiltreMessages(const FiltreMessages&) = delete;
    FiltreMessages& operator=(const FiltreMessages&) = delete;
    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override {
        return MontrerUneFois(e_, *dessous_, prompt, boutons, titre);
    }
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) override {
        return dessous_->InputBox(prompt, titre, defaut);
    }
    void Attente(const NombreAttendu* a) override { dessous_->Attente(a); }

private:
    Etat& e_;
    Dialogues* dessous_;
};

}  // namespace

void CommencerPassageCiel(Etat& e) { e.ciel.MessagesMontres.clear(); }

int MessageCiel(Etat& e, const std::string& prompt, int boutons, const std::string& titre) {
    if (dynamic_cast<FiltreMessages*>(e.ui)) return e.ui->MsgBox(prompt, boutons, titre);
    return MontrerUneFois(e, *e.ui, prompt, boutons, titre);
}

void VueDuCiel_Reglages(Etat& e, PagesCiel& pages) {
    VueCiel& v = e.ciel.vue;
    v.Ciel_Stop = 0;
    v.Ciel_Taille = LireNombre(pages.LigneTaille()) / 10 + 1;
    v.Ciel_HautVue = -10;
    if (pages.VueVersZenith()) v.Ciel_HautVue = -45;
    if (pages.VueSousHorizon()) v.Ciel_HautVue = 22;
    const double H = pages.Image().HauteurMm() - 7;
    v.Ciel_Rayon = 0.7 * H;
    v.Ciel_DecalY = 0.3 * v.Ciel_Rayon + 7;
    v.Ciel_HautMin = -45;
    if (v.Ciel_Vue == 10) {
        v.Ciel_Rayon = 0.45 * H;
        v.Ciel_DecalY = 0.9;
        v.Ciel_HautMin = -6;
    }
}

namespace {

// The date and the time of day of the settings page's fields, each read
// whole; the fields keep the forms the program writes in them (" 10h.UT ",
// " 30 mn "), and an empty hour or minutes field, or one holding only its
// unit, reads 0.
struct InstantCiel {
    DateSaisie date;
    double He = 0;
};
InstantCiel LireInstantCiel(const ChampsCiel& c) {
    const DateSaisie date = ValeurOuAbandon(LireDate(c.Jour, c.Mois, c.An, AttenduDate{}));
    const double He = ValeurOuAbandon(LireHeureDuJour(c.Heure, c.Minutes, "", AttenduHeureCiel()));
    return {date, c.HeureRemplie.value_or(He)};
}

}  // namespace

std::optional<Epoque> EpoqueDesChampsCiel(const ChampsCiel& c) {
    const ValeurLue<DateSaisie> date = LireDate(c.Jour, c.Mois, c.An, AttenduDate{});
    const ValeurLue<double> He = LireHeureDuJour(c.Heure, c.Minutes, "", AttenduHeureCiel());
    if (!date || !He) return std::nullopt;
    return EpoqueDe(date.valeur->An, date.valeur->Mo, date.valeur->Jo, c.HeureRemplie.value_or(*He.valeur));
}

namespace {

// A side's letter: 'N', 'S', 'O' (W too) or 'E'; 0 for any other text,
// which the map refuses with its own message.
char LettreCiel(const std::string& t, Lettres lettres) { return LettreDuChamp(t, lettres).lettre; }

}  // namespace

AttenduHeureDuJour AttenduHeureCiel() { return {AttenduHeureUT(), AttenduMinutes(), {}}; }
NombreAttendu AttenduMinutesLieuCiel() { return {"les minutes", "30", 0, 60, false, Lettres::Aucune, false, {"'"}}; }
NombreAttendu AttenduDegresLatitudeCiel() {
    NombreAttendu a{"les degrés de latitude", "48"};
    a.unites = {"°"};
    return a;
}
NombreAttendu AttenduDegresLongitudeCiel() {
    // Counted from a zone's meridian, page 3's longitude may pass 180.
    return {"les degrés de longitude", "2", -kLongitudeMax, kLongitudeMax, false, Lettres::Aucune, false, {"°"}};
}

void InstantDesChampsCiel(Etat& e, const ChampsCiel& c) {
    const InstantCiel lu = LireInstantCiel(c);
    PoserDate(e.instant, lu.date);
    e.instant.He = lu.He;
}

void VueDuCiel(Etat& e, PagesCiel& pages) {
    if (!e.ciel.MessagesParAnimation) CommencerPassageCiel(e);
    pages.ActiverVitessesMinutes();
    EtatLieu& lieu = e.ciel.Ciel_Lieu;
    pages.AfficherLieu(lieu.Lieu);
    const ChampsCiel c = pages.LireChamps();
    // Every number field is read before anything changes: a text that is not
    // a number in its field's range, a date the calendar lacks, a time past
    // 24 h or minutes past 60, or a degrees' sign against its letter, gets
    // its refusal, and the map is kept.
    double Phi = 0, Lg = 0;
    try {
        const InstantCiel instant = LireInstantCiel(c);
        Phi = ValeurOuAbandon(LireAngleParties(
            c.LatDegres, c.LatMinutes, "", c.LatLettre,
            {AttenduDegresLatitudeCiel(), AttenduMinutesLieuCiel(), {}, Lettres::NordSud}));
        // Counted from a zone's meridian, page 3's longitude may pass 180.
        Lg = ValeurOuAbandon(LireAngleParties(
            c.LgDegres, c.LgMinutes, "", c.LgLettre,
            {AttenduDegresLongitudeCiel(), AttenduMinutesLieuCiel(), {}, Lettres::OuestEst}));
        PoserDate(e.instant, instant.date);
        e.instant.He = instant.He;
    } catch (const ActionAbandonnee& a) {
        MessageCiel(e, a.Prompt(), a.Boutons(), a.Titre());
        e.plateforme.systeme->Bip();
        return;
    }

    if (!LettreCiel(c.LatLettre, Lettres::NordSud)) {
        MessageCiel(e, MessageHemisphere, Boutons::OK, TitreErreur);
        e.plateforme.systeme->Sablier(false);
        e.plateforme.systeme->Bip();
        return;
    }
    if (!LettreCiel(c.LgLettre, Lettres::OuestEst)) {
        MessageCiel(e, MessageLongitude, Boutons::OK, TitreErreur);
        e.plateforme.systeme->Bip();
        return;
    }
    // Beyond the pole the sky has no meaning: the message, and the map kept.
    if (!(std::fabs(Phi) <= 90)) {
        MessageCiel(e, MessageLatitude, Boutons::OK, TitreErreur);
        e.plateforme.systeme->Bip();
        return;
    }
    // The equator is drawn a hair north of it whatever its letter: the
    // north's convention, as everywhere (an S no longer makes it a map of
    // the south).
    if (Phi == 0) Phi = 0.00001;
    lieu.Phi = Phi;
    lieu.Lg = Lg;

    EpoqueChoisie(e, EpoqueDe(e.instant.An, e.instant.Mo, e.instant.Jo, e.instant.He));
    e.ciel.vue.Ciel_Constellation = Majuscules(SansBlancsAuxBouts(c.Constellation));

    pages.AfficherLieu(lieu.Lieu);
    if (lieu.Lieu.empty()) lieu.Lieu = "Phi = " + SexaDm(e, Phi) + " Lg = " + SexaDm(e, Lg);

    // A procedure that gives up (an impossible arcsine) ends this drawing
    // with its message; the program goes on.
    FiltreMessages filtre(e);
    const LieuDeLOutil outil(e, lieu);
    ExecuterAction(e, [&] {
        JourJulien(e);
        Ephemerides(e);
        VueDuCiel_Dessin(e, pages.Image(), pages.AspectNuitNoire());
    });
}

void VueDuCiel_Dessin(Etat& e, Surface& s, bool aspectNuitNoire) {
    // The map's altitudes include the refraction, whatever the reports and
    // drawings around it use.
    const ModesEtablis modes(e, ModesDuCiel());
    VueCiel& v = e.ciel.vue;
    JourJulien(e);
    const double largeur = s.LargeurMm(), hauteur = s.HauteurMm();
    s.Echelle(0, 0, largeur, hauteur);
    // A picture too small for the settings' radius (7 mm high or less)
    // takes the width rule; the radius is never negative.
    if (!(v.Ciel_Rayon > 0)) v.Ciel_Rayon = std::max(0.0, largeur * TwipsParMm / 200);
    const double R = v.Ciel_Rayon;
    const double cx = largeur / 2;
    const double cy = hauteur / 2 + v.Ciel_DecalY;
    s.EpaisseurTrait(1);
    EtatInstant& t = e.instant;
    if (std::fabs(t.T1) > 17) {
        t.T2 = 0;
        t.T3 = 0;
        t.T4 = 0;
    }
    e.ciel.TaillePolice = 8;
    s.Police("Arial", e.ciel.TaillePolice, false);
    if (v.Ciel_SuivreLune != 0) VueDuCiel_SuivreLune(e);
    if (v.Ciel_SuivreSoleil != 0) VueDuCiel_SuivreSoleil(e);

    VueDuCiel_Fond(e, s, R, cy, cx);
    VueDuCiel_Soleil(e, s, R, cy, cx);
    VueDuCiel_Constellations(e, s, R, cy, cx);
    e.ciel.Ciel_ConstEtoile = "";
    if (aspectNuitNoire) {
        VueDuCiel_Catalogue(e, s, R, cy, cx);
    } else {
        const double haut = e.ciel.Ciel_SoleilHaut;
        if (haut < -5) v.Ciel_Taille = 1.1;
        if (haut < -17) v.Ciel_Taille = 1.3;
        if (haut < -1) VueDuCiel_Catalogue(e, s, R, cy, cx);
    }
    e.ciel.Ciel_ConstEtoile = "";
    VueDuCiel_EtoilesPlanetes(e, s, R, cy, cx);
    VueDuCiel_Lune(e, s, R, cy, cx);
}

void VueDuCiel_Projection(Etat& e) {
    const VueCiel& v = e.ciel.vue;
    if (v.Ciel_Vue == 10) {
        VueDuCiel_ProjectionZenith(e);
        return;
    }
    const double h = e.astre.ha, dA = e.astre.Az - v.Ciel_AzVue, V = v.Ciel_HautVue;
    // Sine and cosine of each angle in one call (the same values).
    const SinusCosinus sch = SinCosD(h), scV = SinCosD(V), scdA = SinCosD(dA);
    const double sh = sch.s, ch = sch.c, sV = scV.s, cV = scV.c, cdA = scdA.c;
    const double p = sh * sV + ch * cdA * cV;
    if (p > 0.1) ++e.ciel.CompteurPoints;
    double& Xk = e.point.Xk;
    double& Yk = e.point.Yk;
    Xk = -ch * scdA.s;
    Yk = sh * cV - ch * cdA * sV;
    // A direction that is not a number is hidden, and no NaN goes further.
    if (!std::isfinite(Xk) || !std::isfinite(Yk) || std::isnan(p)) {
        ++e.ciel.CompteurPoints;
        Xk = 0;
        Yk = 0;
    }
}

void VueDuCiel_ProjectionZenith(Etat& e) {
    const double ha = e.astre.ha, Az = e.astre.Az;
    if (ha < e.ciel.vue.Ciel_HautMin) ++e.ciel.CompteurPoints;
    const double r = (90 - ha) / 90;
    double& Xk = e.point.Xk;
    double& Yk = e.point.Yk;
    const SinusCosinus scAz = SinCosD(Az);
    Xk = r * scAz.s;
    Yk = -r * scAz.c;
    if (!std::isfinite(Xk) || !std::isfinite(Yk)) {
        ++e.ciel.CompteurPoints;
        Xk = 0;
        Yk = 0;
    }
}

void Signes_Zodiaque_Tableau(Etat& e) {
    static const char* const noms[] = {"Bélier", "Taureau", "Gémeaux",   "Cancer",     "Lion",    "Vierge",
                                       "Balance", "Scorpion", "Sagittaire", "Capricorne", "Verseau", "Poissons"};
    for (int n = 1; n <= 12; ++n) e.ciel.SignesZodiaque[static_cast<std::size_t>(n)] = noms[n - 1];
}
