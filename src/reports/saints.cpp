// The saints of the ordinary calendar, one text a date of a leap year, and the
// dated feasts; Table_Saints writes them into the calendar table.
#include <array>

#include "core/erreurs.h"
#include "core/etat.h"
#include "reports/calendriers.h"
#include "reports/calendriers_communs.h"

namespace {

using Mois = std::array<const char*, 31>;

// The traditional French calendar of saints' days: the short customary form,
// a further first name to wish after " ; " on a few days.
const std::array<Mois, 12> Saints = {{
    {"Ste Marie, Mère de Dieu ", "St Basile ", "Ste Geneviève ", "St Odilon ", "St Édouard ", "St Mélaine ",
     "St Raymond ; Virginie ", "St Lucien ", "Ste Alix ", "St Guillaume ", "St Paulin ", "Ste Tatiana ",
     "St Hilaire ; Yvette ", "Ste Nina ", "St Rémi ", "St Marcel ", "Ste Roseline ", "Ste Prisca ", "St Marius ",
     "St Sébastien ; Bastien ", "Ste Agnès ", "St Vincent ", "St Barnard ", "St François de Sales ",
     "Conversion de St Paul ", "Ste Paule ", "Ste Angèle ", "St Thomas d'Aquin ", "St Gildas ", "Ste Martine ",
     "Ste Marcelle "},
    {"Ste Ella ", "Présentation du Seigneur ", "St Blaise ", "Ste Véronique ; Jeanne ", "Ste Agathe ", "St Gaston ",
     "Ste Eugénie ", "Ste Jacqueline ", "Ste Apolline ", "St Arnaud ", "Notre-Dame de Lourdes ", "St Félix ",
     "Ste Béatrice ", "St Valentin ", "St Claude ", "Ste Julienne ", "St Alexis ", "Ste Bernadette ; Nadine ",
     "St Gabin ", "Ste Aimée ", "St Pierre Damien ", "Ste Isabelle ", "St Lazare ", "St Modeste ", "St Roméo ",
     "St Nestor ", "Ste Honorine ", "St Romain ", "St Auguste ", "", ""},
    {"St Aubin ", "St Charles le Bon ", "St Guénolé ", "St Casimir ", "Ste Olive ", "Ste Colette ; Nicole ",
     "Stes Félicité et Perpétue ", "St Jean de Dieu ", "Ste Françoise ", "St Vivien ", "Ste Rosine ",
     "Ste Justine ", "St Rodrigue ", "Ste Mathilde ", "Ste Louise ", "Ste Bénédicte ", "St Patrice ",
     "St Cyrille ", "St Joseph ", "St Herbert ", "Ste Clémence ", "Ste Léa ", "St Victorien ",
     "Ste Catherine de Suède ; Karine ", "Annonciation ", "Ste Larissa ", "St Habib ", "St Gontran ",
     "Ste Gwladys ", "St Amédée ", "St Benjamin "},
    {"St Hugues ", "Ste Sandrine ", "St Richard ", "St Isidore ", "Ste Irène ", "St Marcellin ",
     "St Jean-Baptiste de la Salle ", "Ste Julie ", "St Gautier ", "St Fulbert ", "St Stanislas ", "St Jules ",
     "Ste Ida ", "St Maxime ", "St Paterne ", "St Benoît-Joseph Labre ", "St Anicet ", "St Parfait ",
     "Ste Emma ", "Ste Odette ", "St Anselme ", "St Alexandre ", "St Georges ", "St Fidèle ", "St Marc ",
     "Ste Alida ", "Ste Zita ", "Ste Valérie ", "Ste Catherine de Sienne ", "St Robert ", ""},
    {"St Joseph artisan ", "St Boris ", "Sts Philippe et Jacques ", "St Sylvain ", "Ste Judith ", "Ste Prudence ",
     "Ste Gisèle ", "St Désiré ", "St Pacôme ", "Ste Solange ", "Ste Estelle ", "St Achille ", "Ste Rolande ",
     "St Matthias ", "Ste Denise ", "St Honoré ", "St Pascal ", "St Éric ", "St Yves ; Yvonne ", "St Bernardin ",
     "St Constantin ", "St Émile ", "St Didier ", "St Donatien ", "Ste Sophie ", "St Bérenger ",
     "St Augustin de Cantorbéry ", "St Germain ", "St Aymar ", "St Ferdinand ", "Visitation de la Vierge "},
    {"St Justin ", "Ste Blandine ", "St Kévin ", "Ste Clotilde ", "St Igor ", "St Norbert ", "St Gilbert ",
     "St Médard ", "Ste Diane ", "St Landry ", "St Barnabé ; Yolande ", "St Guy ", "St Antoine de Padoue ",
     "St Élisée ", "Ste Germaine ", "St Jean-François Régis ", "St Hervé ", "St Léonce ", "St Romuald ",
     "St Silvère ", "St Rodolphe ", "St Alban ", "Ste Audrey ", "St Jean-Baptiste ", "St Prosper ",
     "St Anthelme ", "St Fernand ", "St Irénée ", "Sts Pierre et Paul ", "St Martial ", ""},
    {"St Thierry ", "St Martinien ", "St Thomas ", "St Florent ", "St Antoine-Marie Zaccaria ", "Ste Mariette ",
     "St Raoul ", "St Thibaut ", "Ste Amandine ", "St Ulrich ", "St Benoît ", "St Olivier ",
     "Sts Henri et Joël ", "St Camille de Lellis ", "St Donald ", "Notre-Dame du Mont-Carmel ",
     "Ste Charlotte ; Caroline ", "St Frédéric ", "St Arsène ", "Ste Marina ", "St Victor ",
     "Ste Marie-Madeleine ", "Ste Brigitte ", "Ste Christine ", "St Jacques le Majeur ",
     "Sts Anne et Joachim ", "Ste Nathalie ", "St Samson ", "Ste Marthe ", "Ste Juliette ",
     "St Ignace de Loyola "},
    {"St Alphonse ", "St Julien Eymard ", "Ste Lydie ", "St Jean-Marie Vianney ", "St Abel ", "Transfiguration ",
     "St Gaëtan ", "St Dominique ", "St Amour ", "St Laurent ", "Ste Claire ", "Ste Clarisse ", "St Hippolyte ",
     "St Évrard ", "Ste Marie ", "St Armel ; Roch ", "St Hyacinthe ", "Ste Hélène ", "St Jean Eudes ",
     "St Bernard ", "St Christophe ", "St Fabrice ", "Ste Rose de Lima ", "St Barthélemy ", "St Louis ",
     "Ste Natacha ", "Ste Monique ", "St Augustin ", "Ste Sabine ", "St Fiacre ", "St Aristide "},
    {"St Gilles ", "Ste Ingrid ", "St Grégoire le Grand ", "Ste Rosalie ", "Ste Raïssa ", "St Bertrand ",
     "Ste Reine ", "Nativité de la Vierge ", "St Alain ", "Ste Inès ", "St Adelphe ", "St Apollinaire ",
     "St Aimé ", "La Croix Glorieuse ", "St Roland ", "Ste Édith ", "St Renaud ", "Ste Nadège ", "Ste Émilie ",
     "St Davy ", "St Matthieu ", "St Maurice ", "St Constant ", "Ste Thècle ", "St Hermann ",
     "Sts Côme et Damien ", "St Vincent de Paul ", "St Venceslas ", "Sts Michel, Gabriel et Raphaël ",
     "St Jérôme ", ""},
    {"Ste Thérèse de l'Enfant-Jésus ", "St Léger ", "St Gérard ", "St François d'Assise ", "Ste Fleur ",
     "St Bruno ", "St Serge ", "Ste Pélagie ", "St Denis ", "St Ghislain ", "St Firmin ", "St Wilfried ",
     "St Géraud ", "St Juste ", "Ste Thérèse d'Avila ", "Ste Edwige ", "St Baudouin ", "St Luc ", "St René ",
     "Ste Adeline ; Aline ", "Ste Céline ", "Ste Élodie ; Salomé ", "St Jean de Capistran ", "St Florentin ",
     "St Crépin ", "St Dimitri ", "Ste Émeline ", "Sts Simon et Jude ", "St Narcisse ", "Ste Bienvenue ",
     "St Quentin "},
    {"Tous les Saints ", "Commémoration des Défunts ", "St Hubert ", "St Charles Borromée ",
     "Ste Sylvie ; Sylviane ", "Ste Bertille ", "Ste Carine ", "St Geoffroy ", "St Théodore ", "St Léon ",
     "St Martin ", "St Christian ", "St Brice ", "St Sidoine ", "St Albert ", "Ste Marguerite ",
     "Ste Élisabeth de Hongrie ; Élise ", "Ste Aude ", "St Tanguy ", "St Edmond ", "Présentation de Marie ",
     "Ste Cécile ", "St Clément ", "Ste Flora ", "Ste Catherine ", "Ste Delphine ", "St Séverin ",
     "St Jacques de la Marche ", "St Saturnin ", "St André ", ""},
    {"Ste Florence ", "Ste Viviane ", "St François-Xavier ", "Ste Barbara ", "St Gérald ", "St Nicolas ",
     "St Ambroise ", "Immaculée Conception ", "St Pierre Fourier ", "St Romaric ", "St Daniel ",
     "Ste Jeanne-Françoise de Chantal ", "Ste Lucie ", "Ste Odile ", "Ste Ninon ", "Ste Alice ", "St Gaël ",
     "St Gatien ", "St Urbain ", "St Théophile ", "St Pierre Canisius ", "Ste Françoise-Xavière ", "St Armand ",
     "Ste Adèle ", "Nativité du Seigneur ; Emmanuel ", "St Étienne ", "St Jean l'Évangéliste ",
     "Sts Innocents ", "St David ", "St Roger ", "St Sylvestre "},
}};

const std::string Vide;

}  // namespace

const std::vector<FeteDatee>& FetesDatees() {
    static const std::vector<FeteDatee> t = {
        {1, 1, " Jour de l'an ", 800, true},
        {5, 1, " Fête du Travail ", 1936, true},
        {5, 8, " Fin de la Guerre Mondiale 1939/ 1945 en Europe ", 1945, true},
        {7, 14, " Fête Nationale", 1789, true},
        {8, 15, "Assomption  ", 50, false},
        {11, 1, "Toussaint", 600, false},
        {11, 11, " Armistice de 1918", 1918, true},
        {12, 25, " Noël ", 0, false},
    };
    return t;
}

std::string& CaseCalendrier(Etat& e, double mois, double jour, int colonne) {
    if (!(mois >= 0 && mois <= 12 && jour >= 0 && jour <= 31 && colonne >= 0 && colonne <= 2)) {
        throw ActionAbandonnee(" ZidIrAdad : date hors du calendrier ", Boutons::OK, "TabCalendrier");
    }
    return e.calendriers.TabCalendrier[static_cast<std::size_t>(mois)][static_cast<std::size_t>(jour)]
                                      [static_cast<std::size_t>(colonne)];
}

const std::string& SaintDuJour(int mois, int jour) {
    if (mois < 1 || mois > 12 || jour < 1 || jour > 31) return Vide;
    static const std::array<std::array<std::string, 31>, 12> textes = [] {
        std::array<std::array<std::string, 31>, 12> t;
        for (std::size_t m = 0; m < 12; ++m)
            for (std::size_t j = 0; j < 31; ++j) t[m][j] = Saints[m][j];
        return t;
    }();
    return textes[static_cast<std::size_t>(mois - 1)][static_cast<std::size_t>(jour - 1)];
}

void Table_Saints(Etat& e) {
    EtatInstant& t = e.instant;
    for (int m = 1; m <= 12; ++m) {
        for (int j = 1; j <= 31; ++j) {
            t.Mo = m;
            t.Jo = j;
            CaseCalendrier(e, m, j, 0) = SaintDuJour(m, j);
            for (const FeteDatee& f : FetesDatees())
                if (f.mois == m && f.jour == j && t.An > f.depuis) CaseCalendrier(e, m, j, 1) = f.libelle;
        }
    }
}
