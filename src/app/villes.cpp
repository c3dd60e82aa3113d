/*
 * Holds a fixed list of towns and landmarks whose coordinates are kept as text, and copies it into
 * the shared table e.reglages.Table_Villes. Each reader, Liste_Villes and Coordonnees_Ville,
 * refills the table first, so it always works from this list, whatever the table held before.
 * Lieu_Depuis_Table reaches the list through Coordonnees_Ville. Coordinates become numbers only
 * when a name is looked up: degrees plus minutes over 60, with east longitudes and south latitudes
 * made negative. When the location's name is not in the list, Lieu_Depuis_Table hands over to
 * Mon_Fichier_Lieux with Mode_Mon_Fichier set to 4.
 */
#include "app/villes.h"

#include "app/mes_lieux.h"
#include "core/etat.h"
#include "core/nombres.h"

namespace {

// One row of the list, with every column kept as text so that the table receives the exact
// strings. Degrees and minutes are read as numbers only in Coordonnees_Ville, which compares eo
// with "E" and ns with "S".
struct Ville {
    const char* nom;
    // Longitude degrees may carry blanks, as in " 17", or decimals, as in "1.7261 ".
    const char* lonDegres;
    // Minutes may carry decimals, such as "20.23" for Paris; they are divided by 60 when read.
    const char* lonMinutes;
    const char* eo;  // "E" east of Greenwich, "O" west
    const char* latDegres;
    const char* latMinutes;
    // Only "S" makes the latitude negative; any other text leaves it positive.
    const char* ns;
};

// The towns and landmarks, in list order (rows 1 to 195). Names keep their
// final blanks; the coordinate columns keep their own text forms (blanks,
// decimals, and decimal degrees with blank minutes in one row).
constexpr Ville kVilles[] = {
    {" ", " ", " ", "E", " ", " ", "N"},  // 1
    {"Paris", "2", "20.23", "E", "48", "50", "N"},  // 2
    {"Abbaye de Sénanque (84)", "5", "11", "E", "43", "56", "N"},  // 3
    {"Abbeville ", "1", "50", "E", "50", "6", "N"},  // 4
    {"Abidjan (côte d' I.) ", "4", "2 ", "O", "5", "21 ", "N"},  // 5
    {"Agen ", "0", "37", "E", "44", "12", "N"},  // 6
    {"Aix en Provence ", "5", "27", "E", "43", "32", "N"},  // 7
    {"Aix-les-Bains", "5", "55", "E", "45", "41", "N"},  // 8
    {"Ajaccio ", "8", "44", "E", "41", "55", "N"},  // 9
    {"Albertville (Savoie) ", "6", "24", "E", "45", "41", "N"},  // 10
    {"Albi ", "2", "9", "E", "43", "56", "N"},  // 11
    {"Alençon", "0", "5", "E", "48", "26", "N"},  // 12
    {"Alès(Gard) ", "4", "5", "E", "44", "8", "N"},  // 13
    {"Alger (Algérie) ", "3", "4", "E", "36", "45", "N"},  // 14
    {"Amiens", "2", "18", "E", "49", "54", "N"},  // 15
    {"Amsterdam", "4", "54", "E", "52", "22", "N"},  // 16
    {"Andorre", "1", "31", "E", "42", "30", "N"},  // 17
    {"Angers", "0", "33", "O", "47", "28", "N"},  // 18
    {"Annecy", "6", "8", "E", "45", "54", "N"},  // 19
    {"Antananarivo (Madagascar) ", "47", "30", "E", "18", "54", "S"},  // 20
    {"Apt (Vaucluse) ", "5", "24", "E", "43", "53", "N"},  // 21
    {"Arles (Provence)", "4", "38", "E", "43", "41", "N"},  // 22
    {"Athène (Grèce)", "23", "44", "E", "37", "59", "N"},  // 23
    {"Auch", "0", "35", "E", "43", "39", "N"},  // 24
    {"Aurillac", "2", "26", "E", "44", "56", "N"},  // 25
    {"Autun (S. et L.) ", "4", "18", "E", "46", "57", "N"},  // 26
    {"Avignon", "4", "48", "E", "43", "57", "N"},  // 27
    {"Bâle", "7", "35", "E", "47", "34", "N"},  // 28
    {"Banne d'Ordanche (63)", "2 ", "46.316 ", "E", "45", "36.6 ", "N"},  // 29
    {"Barcelonnette ", "6", "39", "E", "44", "23", "N"},  // 30
    {"Barre des Ecrins (Sommet)", "6", "22", "E", "44", "55", "N"},  // 31
    {"Bayonne", "1", "29", "O", "43", "29", "N"},  // 32
    {"Beaulieu /mer 06", "7", "20", "E", "43", "42", "N"},  // 33
    {"Belfort ", "6", "52", "E", "47", "38", "N"},  // 34
    {"Bergen (Norvège) ", "5", "20", "E", "60", "23", "N"},  // 35
    {"Besançon", "6", "1", "E", "47", "14", "N"},  // 36
    {"Biarritz", "1", "34", "O", "43", "29", "N"},  // 37
    {"Bordeaux", "0", "35", "O", "44", "50", "N"},  // 38
    {"Bourg en Bresse ", "5", "14", "E", "46", "12", "N"},  // 39
    {"Bourges", "2", "24", "E", "47", "5", "N"},  // 40
    {"Bourg-Lastic(63, Préchonet)", "2", "34", "E", "45", "39", "N"},  // 41
    {"Bourgoin (Rhône -Alpes) ", "5", "16", "E", "45", "35", "N"},  // 42
    {"Bourg-Saint-Maurice ", "6", "46", "E", "45", "37", "N"},  // 43
    {"Brasilia (Brésil) ", "47", "53", "O", "15", "48", "S"},  // 44
    {"Brest", "4", "29", "O", "48", "23", "N"},  // 45
    {"Briançon", "6", "39", "E", "44", "54", "N"},  // 46
    {"Brive la G.", "1", "32", "E", "45", "10", "N"},  // 47
    {"Bruxelles ", "4", "21", "E", "50", "51", "N"},  // 48
    {"Bruz (p.Rennes)", "1", "45", "O", "48", "1", "N"},  // 49
    {"Buenos Aires (Argentine) ", "58", "22", "O", "34", "36", "S"},  // 50
    {"Caen", "0", "22", "O", "49", "11", "N"},  // 51
    {"Cahors ", "1", "26", "E", "44", "27", "N"},  // 52
    {"Calais", "1", "51", "E", "50", "57", "N"},  // 53
    {"Cap Nord (Norvège)", "25", "48", "E", "71", "10", "N"},  // 54
    {"Carmaux", "2", "9", "E", "44", "3", "N"},  // 55
    {"Carthage  ", "10", "19", "E", "36", "51", "N"},  // 56
    {"Chalon / Saône ", "4", "51", "E", "46", "47", "N"},  // 57
    {"Chambéry ", "5", "55", "E", "45", "34", "N"},  // 58
    {"Chaumont ", "5", "8", "E", "48", "7", "N"},  // 59
    {"Cherbourg", "1", "37", "O", "49", "38", "N"},  // 60
    {"Clermont-Ferrand", "3", "5", "E", "45", "47", "N"},  // 61
    {"Cotonou (Bénin)", "2", "25", "E", "6", "22", "N"},  // 62
    {"Courmangoux", "5", "22", "E", "46", "20", "N"},  // 63
    {"Die (Drome)", "5", "22", "E", "44", "45", "N"},  // 64
    {"Digne-les-Bains", "6", "14", "E", "44", "6", "N"},  // 65
    {"Dijon", "5", "2", "E", "47", "19", "N"},  // 66
    {"Douala (Cameroun)", "9", "42", "E", "4", "3", "N"},  // 67
    {"Dôle", "5", "29", "E", "47", "6", "N"},  // 68
    {"Draguignan (Provence)", "6", "28", "E", "43", "32", "N"},  // 69
    {"Dubaï (Emirats A.U.) ", "55", "18", "E", "25", "16", "N"},  // 70
    {"Epinal ", "6", "27", "E", "48", "10", "N"},  // 71
    {"Figeac ", "2", "2", "E", "44", "37", "N"},  // 72
    {"Forcalquier (Provence)  ", "5", "47", "E", "43", "58", "N"},  // 73
    {"Fort-de-France (Martinique)", "61", "4", "O", "14", "36", "N"},  // 74
    {"Fréjus ", "6", "44", "E", "43", "26", "N"},  // 75
    {"Gap (Alpes Hte Pr.)", "6", "5", "E", "44", "34", "N"},  // 76
    {"Genève ", "6", "9", "E", "46", "12", "N"},  // 77
    {"Gimont (Gers) ", "0", "53", "E", "43", "38", "N"},  // 78
    {"Grasse ", "6", "55", "E", "43", "40", "N"},  // 79
    {"Greenwich ", "0", "0", "O", "51", "29", "N"},  // 80
    {"Grenoble ", "5", "43", "E", "45", "11", "N"},  // 81
    {"Istambul ", "28", "57", "E", "41", "1", "N"},  // 82
    {"Jaipur (Inde)", "75", "47", "E", "26", "55", "N"},  // 83
    {"Jérusalem ", "35", "13", "E", "31", "47", "N"},  // 84
    {"Juvisy ", "2", "23", "E", "48", "41", "N"},  // 85
    {"Kaysersberg (68)", "7", "16", "E", "48", "8", "N"},  // 86
    {"La Mecque (Arabie)", "39", "49", "E", "21", "25", "N"},  // 87
    {"La Palma (Canaries)  ", " 17", "52 ", "O", "28", "45 ", "N"},  // 88
    {"La Palmas (Canaries)  ", "15", "26", "O", "28", "7", "N"},  // 89
    {"La Provostée ", "5", "45", "E", "45", "26", "N"},  // 90
    {"La Reculaz  ", "7", "5", "E", "45", "23", "N"},  // 91
    {"Le Lignon ", "6", "6", "E", "46", "12", "N"},  // 92
    {"La Rochelle", "1", "9", "O", "46", "10", "N"},  // 93
    {"Le Caire (Egypte) ", "31", "14", "E", "30", "3", "N"},  // 94
    {"Le Cap (Af.Sud) ", "18", "25", "E", "33", "55", "S"},  // 95
    {"Le Capucin ", "2", "48", "E", "45", "34", "N"},  // 96
    {"Le Mans", "0", "12", "E", "48", "0", "N"},  // 97
    {"Les Echelles (Savoie) ", "5", "45", "E", "45", "26", "N"},  // 98
    {"Lhassa (Tibet) ", "91", "7", "E", "29", "39", "N"},  // 99
    {"Lille", "3", "3", "E", "50", "38", "N"},  // 100
    {"Limoges", "1", "16", "E", "45", "50", "N"},  // 101
    {"Lons-le-Saunier", "5", "33", "E", "46", "40", "N"},  // 102
    {"Lourdes", "0", "3", "O", "43", "6", "N"},  // 103
    {"Louxor (Egypte)", "32", "39", "E", "25", "41", "N"},  // 104
    {"Lubumbashi (Congo) ", "27", "28", "E", "11", "40", "S"},  // 105
    {"Ludiver ", "1.7261 ", " ", "O", "49.6316 ", " ", "N"},  // 106
    {"Lyon ", "4", "50", "E", "45", "46", "N"},  // 107
    {"Magny-les-Hameaux 78", "2", "4", "E", "48", "45", "N"},  // 108
    {"Manille (Philippines)", "120", "59", "E", "14", "35", "N"},  // 109
    {"Manosque  ", "5", "47", "E", "43", "50", "N"},  // 110
    {"Marseille", "5", "22", "E", "43", "18", "N"},  // 111
    {"Melbourne (Australie) ", "144", "58", "E", "37", "49", "S"},  // 112
    {"Menton (Alpes M.) ", "7", "30", "E", "43", "46", "N"},  // 113
    {"Metz", "6", "11", "E", "49", "7", "N"},  // 114
    {"Mexico", "99", "8", "O", "19", "26", "N"},  // 115
    {"Mont Bessous ", "2", "6", "E", "45", "34", "N"},  // 116
    {"Mont Blanc (Sommet) ", "6", "52", "E", "45", "50", "N"},  // 117
    {"Mont Pelvoux (Sommet)", "6", "25", "E", "44", "54", "N"},  // 118
    {"Mont-Dauphin (Hautes-Al.)", "6", "37", "E", "44", "40", "N"},  // 119
    {"Montélimar ", "4", "45", "E", "44", "33", "N"},  // 120
    {"Montluçon", "2", "36", "E", "46", "20", "N"},  // 121
    {"Montpellier", "3", "53", "E", "43", "37", "N"},  // 122
    {"Montréal (Québec)", "73", "33", "O", "45", "30", "N"},  // 123
    {"Mourmansk (Russie) ", "33", "5", "E", "68", "58", "N"},  // 124
    {"Mulhouse", "7", "20", "E", "47", "45", "N"},  // 125
    {"Munich", "11", "35", "E", "48", "8", "N"},  // 126
    {"Muret", "1", "20", "E", "43", "28", "N"},  // 127
    {"Nancy", "6", "11", "E", "48", "42", "N"},  // 128
    {"Nantes", "1", "33", "O", "47", "13", "N"},  // 129
    {"Nantua ", "5", "37", "E", "46", "9", "N"},  // 130
    {"Narbonne ", "3", "0", "E", "43", "11", "N"},  // 131
    {"Niamé (Niger)", "2", "7", "E", "13", "31", "N"},  // 132
    {"Nice", "7", "16", "E", "43", "42", "N"},  // 133
    {"Nîmes", "4", "22", "E", "43", "50", "N"},  // 134
    {"Nouméa", "166", "27", "E", "22", "16", "S"},  // 135
    {"Nuremberg (Allemagne) ", "11", "5", "E", "49", "27", "N"},  // 136
    {"Nyons", "5", "8", "E", "44", "22", "N"},  // 137
    {"Orange ", "4", "48", "E", "44", "8", "N"},  // 138
    {"Orléans", "1", "55", "E", "47", "54", "N"},  // 139
    {"Palma (El Arenal) Baléares", "2", "45", "E", "39", "30", "N"},  // 140
    {"Panama", "79", "31", "O", "8", "59", "N"},  // 141
    {"Papeete, Tahiti ", "149", "34", "O", "17", "32", "S"},  // 142
    {"Paris", "2", "20.23", "E", "48", "50", "N"},  // 143
    {"Pau", "0", "22", "O", "43", "18", "N"},  // 144
    {"Périgueux", "0", "43", "E", "45", "11", "N"},  // 145
    {"Perpignan", "2", "54", "E", "42", "41", "N"},  // 146
    {"Picherande  ", "2", "47", "E", "45", "28", "N"},  // 147
    {"Plomb du Cantal (15.) ", "2", "46", "E", "45", "4", "N"},  // 148
    {"Poitiers", "0", "20", "E", "46", "35", "N"},  // 149
    {"Pontarlier ", "6", "21", "E", "46", "54", "N"},  // 150
    {"Pontcharra", "6", "1", "E", "45", "26", "N"},  // 151
    {"Pontivy", "2", "58", "O", "48", "4", "N"},  // 152
    {"Privas ", "4", "36", "E", "44", "44", "N"},  // 153
    {"Punta Arenas (Chili) ", "70", "55", "O", "53", "10", "S"},  // 154
    {"Puy Chavaroche  (15)", "2", "39", "E", "45", "7", "N"},  // 155
    {"Puy Cliergue (63)  ", "2", "50", "E", "45", "33", "N"},  // 156
    {"Puy de Dôme (63) ", "2", "58", "E", "45", "46", "N"},  // 157
    {"Puy de l'Angle(63) ", "2", "51", "E", "45", "34", "N"},  // 158
    {"Puy de Paillaret (63)   ", "2", "49", "E", "45", "31", "N"},  // 159
    {"Puy de Sancy (63) ", "2", "49", "E", "45", "32", "N"},  // 160
    {"Puy Gros (63 Mt Dore)", "2", "47", "E", "45", "34", "N"},  // 161
    {"Puy Gros (63, Chastreix)", "2", "45", "E", "45", "30", "N"},  // 162
    {"Puy Mary (15)  ", "2", "41", "E", "45", "7", "N"},  // 163
    {"Puy Redon (M.D  63)  ", "2", "48", "E", "45", "33", "N"},  // 164
    {"Reims", "4", "2", "E", "49", "15", "N"},  // 165
    {"Rennes", "1", "41", "O", "48", "7", "N"},  // 166
    {"Reykjavik (Islande)", "21", "56", "O", "64", "9", "N"},  // 167
    {"Riyad (Arabie S.) ", "46", "43", "E", "24", "38", "N"},  // 168
    {"Roc de Cuzeau (63) ", "2", "52", "E", "45", "34", "N"},  // 169
    {"Rodez", "2", "35", "E", "44", "21", "N"},  // 170
    {"Rome", "12", "29", "E", "41", "54", "N"},  // 171
    {"Rouen", "1", "6", "E", "49", "27", "N"},  // 172
    {"Saint Véran ", "6", "52", "E", "44", "42", "N"},  // 173
    {"Saint-Etienne ", "4", "23", "E", "45", "26", "N"},  // 174
    {"Saint-Jean de Maurienne", "6", "21", "E", "45", "17", "N"},  // 175
    {"Sallanches ", "6", "38", "E", "45", "56", "N"},  // 176
    {"Seattle (Etats-Unis) ", "122", "20", "O", "47", "36", "N"},  // 177
    {"Sedan ", "4", "56", "E", "49", "42", "N"},  // 178
    {"Sens ", "3", "17", "E", "48", "12", "N"},  // 179
    {"Strasbourg ", "7", "45", "E", "48", "34", "N"},  // 180
    {"Tarbes", "0", "5", "E", "43", "14", "N"},  // 181
    {"Tokyo (Japon) ", "139", "41", "E", "35", "41", "N"},  // 182
    {"Toulon ", "5", "56", "E", "43", "7", "N"},  // 183
    {"Toulouse", "1", "27", "E", "43", "36", "N"},  // 184
    {"Tours", "0", "41", "E", "47", "24", "N"},  // 185
    {"Tulle ", "1", "46", "E", "45", "16", "N"},  // 186
    {"Tunis  ", "10", "11", "E", "36", "48", "N"},  // 187
    {"Turin (Italie) ", "7", "41", "E", "45", "4", "N"},  // 188
    {"Uzès ", "4", "25", "E", "44", "1", "N"},  // 189
    {"Valence", "4", "54", "E", "44", "56", "N"},  // 190
    {"Vallouise ", "6", "29", "E", "44", "51", "N"},  // 191
    {"Vannes ", "2", "46", "O", "47", "40", "N"},  // 192
    {"Venise (Italie) ", "12", "20", "E", "45", "26", "N"},  // 193
    {"Vésuve (Sommet) ", "14", "26", "E", "40", "49", "N"},  // 194
    {"Vichy ", "3", "25 ", "E", "46 ", "7", "N"},  // 195
};

// The row count comes from the array itself, so adding a row needs no other change here, as long
// as the total stays within the 800 usable rows the table is given.
constexpr int kNombreVilles = static_cast<int>(sizeof kVilles / sizeof kVilles[0]);

}  // namespace

// Rebuilds the table from the list. List row i goes to table row i + 1, and row 0 stays empty. In
// each row, column 0 is empty and columns 1 to 7 hold the name, longitude degrees and minutes,
// E/O, latitude degrees and minutes, and N/S.
void Remplir_Table_Villes(Etat& e) {
    auto& t = e.reglages.Table_Villes;
    // assign drops whatever the table held, so after each call the rows past the list are empty.
    t.assign(801, {});
    int ligne = 1;
    for (int i = 0; i < kNombreVilles; ++i) {
        const Ville& v = kVilles[i];
        // Each char pointer becomes a string, so names keep their final blanks, like "Abbeville ",
        // and coordinate texts keep theirs, like "2 ".
        t[static_cast<std::size_t>(ligne)] = {"", v.nom, v.lonDegres, v.lonMinutes, v.eo, v.latDegres, v.latMinutes, v.ns};
        // ligne stops on the last row instead of passing it. With N rows it starts at 1 and rises
        // N − 1 times, so Nombre_Villes ends at N, the index of the last filled row.
        if (i + 1 < kNombreVilles) ++ligne;
    }
    e.reglages.Nombre_Villes = ligne;
}

// Returns the names in table order, rows 1 to Nombre_Villes, with trailing blanks and duplicates
// as stored. The first name is the " " of the blank row 1, and "Paris" appears twice, at rows 2
// and 143.
std::vector<std::string> Liste_Villes(Etat& e) {
    // Refilling first makes Nombre_Villes and the table match the list for the loop below.
    Remplir_Table_Villes(e);
    std::vector<std::string> noms;
    const int n = static_cast<int>(e.reglages.Nombre_Villes);
    for (int i = 1; i <= n; ++i) noms.push_back(e.reglages.Table_Villes[static_cast<std::size_t>(i)][1]);
    return noms;
}

// Names are compared exactly, trailing blanks included: "Lyon" finds nothing, because the row
// holds "Lyon ". The loop does not stop at a match, so the last matching row wins; for "Paris"
// that is row 143, which holds the same texts as row 2. The result is empty when no row matches.
std::optional<CoordonneesVille> Coordonnees_Ville(Etat& e, const std::string& nom) {
    Remplir_Table_Villes(e);
    std::optional<CoordonneesVille> c;
    const int n = static_cast<int>(e.reglages.Nombre_Villes);
    // Rows 1 to Nombre_Villes are scanned; row 0 and the empty rows past the list are never
    // visited.
    for (int i = 1; i <= n; ++i) {
        const auto& r = e.reglages.Table_Villes[static_cast<std::size_t>(i)];
        if (r[1] != nom) continue;
        // Lyon gives 4 + 50/60 = 4.83333, and its "E" turns that into −4.83333, so east is
        // negative and west positive. Any text other than "E", such as "O", leaves the value
        // positive.
        double lg = LireNombre(r[2]) + LireNombre(r[3]) / 60;
        if (r[4] == "E") lg = -lg;
        // Paris gives 48 + 50/60 = 48.83333, kept positive for "N". Le Cap gives 33 + 55/60 =
        // 33.91667, made −33.91667 for "S".
        double phi = LireNombre(r[5]) + LireNombre(r[6]) / 60;
        if (r[7] == "S") phi = -phi;
        c = CoordonneesVille{phi, lg};
    }
    return c;
}

// Looks up the current location's name, e.lieu.Lieu. On a hit, the list's longitude and latitude
// replace those held in e.lieu.
std::string Lieu_Depuis_Table(Etat& e) {
    if (auto c = Coordonnees_Ville(e, e.lieu.Lieu)) {
        e.lieu.Lg = c->Lg;
        e.lieu.Phi = c->Phi;
    } else {
        // With no matching row, the mode is set to 4 before Mon_Fichier_Lieux is called, and that
        // call receives the whole state.
        e.reglages.Mode_Mon_Fichier = 4;
        Mon_Fichier_Lieux(e);
    }
    // Returns e.lieu.Lg passed through ArrondiTexte with 5. After a failed lookup, that is
    // whatever Lg holds once Mon_Fichier_Lieux returns.
    return ArrondiTexte(e.lieu.Lg, 5);
}
