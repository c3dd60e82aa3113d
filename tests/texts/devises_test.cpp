// The mottos: their head, the blocks and entries in the order given for them,
// the four-line entry, the translations given word for word, the mottos shown
// alone, the two without a colon, and the repeated ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "lignes_fixes.h"
#include "support/plateforme_scriptee.h"
#include "texts/bibliographie.h"
#include "texts/devises.h"

namespace {

// A null pointer used as a marker in a block's list, not a motto. Lire compares pointers, not
// text, so this slot stands for the four-line entry whose lines come from kLignesLongues, and the
// continue there keeps it from reaching the std::string built from each motto.
constexpr const char* DeviseLongue = nullptr;

// One letter's block: the mottos expected in order between the previous block's closing empty line
// and its own.
struct BlocAttendu {
    char lettre;
    std::vector<const char*> devises;  // DeviseLongue: the four-line entry
};

// The mottos as the Part lists them (for a translated one, the part before
// its translation).
const std::vector<BlocAttendu> kBlocs = {
    {'A',
     {" A CHAQUE JOUR SUFFIT SA PEINE",
      "AD MORTEM FESTINAMUS",
      "AMICIS QUALIBET HORA",
      "AMICTUS LUMINE SICUT PALLIO DEUS",
      "ARS LONGA. VITA BREVIS",
      "AUTRES TEMPS, AUTRES MŒURS"}},
    {'B',
     {"BENEDICAM DOMINUM IN OMNI TEMPORE"}},
    {'C',
     {"CARPE DIEM",
      "CARPE HORAS DUM LUX CLARESCIT",
      "CHACUN VOIT MIDI A SA PORTE",
      "CINERI GLORIA SERA VENIT",
      "COELI  ANNUNTIANT  JUSTITIAM  DEI",
      "CRAS PETITO DABITUR. HODIE ABI",
      "CUI DOMUS HUIC HORA"}},
    {'D',
     {"DE LA DISCUSSION JAILLIT LA LUMIERE",
      "DEMAIN IL FERA JOUR",
      "DEUS MEUS ILLUMINAS TENEBRAS MEAS",
      "DI MELIORA DENT",
      "DIES IRAE",
      "DISCIPULUS EST PRIORIS POSTERIOR DIES",
      "DOCEO JORAS",
      "DOMINUS LUX MEA ET SALUS MEA",
      "Donne moi ta main, et prends la mienne. ",
      "DUBIA OMNIBUS ULTIMA MULTIS",
      "DULCES DORMIENTIBUS HORAE",
      "DUM TEMPUS HABEMUS OPEREMUR BONUM"}},
    {'E',
     {"EGO MORTUUS.HOC SUPEREST",
      "EO SUAVIOR QUO SIMPLICIOR",
      "EX ORIENTE LUX",
      "EXELSITATE OBSERVANTE  AGE"}},
    {'F',
     {"FESTINA LENTE",
      "FIAT LUX",
      "FIDEM LUX INVENIAT",
      "FINIS CORONAT OPUS",
      "FINIS CORONAT OPUS",
      "FRENO NON REMORANTE DIES",
      "FRUERE HORA",
      "FUGIT IRREPARABILE TEMPUS",
      "FUI, SUM, ERO",
      "FUI.SUPEREST"}},
    {'G',
     {"GAUDIUM ET LUCTUM FERO"}},
    {'H',
     {"HAEC LUX SERENUM CONFERAT",
      "HERI SPES. HODIE DOLOR. CRAS MORS.",
      "HOC FECI NE MORIETUR NOMEN",
      "HOC FECI UT SUPERSIT NOMEN",
      "HORA EST BENEFACIENDI",
      "HORA FUGIT. NE TARDES",
      "HORA FUGIT. STAT JUS",
      "HORAM DO DUMMODO DIGITO PETATUR CELERE",
      "HORA MISERO LONGA, FELICI BREVIS",
      "HORA SIT OPTIMA OMNIBUS",
      "HORA SIT OPTIMA CUNCTIS",
      "Hora TRANSIT",
      "HORAS NON NUMERO NISI SERENAS"}},
    {'I',
     {"IL Y A UN TEMPS POUR  TOUT",
      "IMMOBILE JE SUIS ET MOBILE EST MON OMBRE",
      "IN LUMINE TUO  VIDEMUS  LUMEN",
      "IN MEDIO STAT VIRTUS",
      "IN PRINCIPIO ERAT VERBUM",
      "IN VINO VERITAS… ET DUBITAS !",
      "NTELLIGENTI PAUCA"}},
    {'L',
     {" La gloire vient trop tard à des cendres",
      "LA NUIT PORTE CONSEIL",
      "LA VERITE N'A PAS D'HEURE",
      "LA VIE EST COURTE. LE SAGE EN PROFITE",
      "LAUDATOR TEMPORIS ACTI",
      "LE PASSE EST TOUJOURS PRESENT",
      " Les heures passent, profites en, lorsque brille le Soleil, elles sont si belles ",
      "LE TEMPS T'ACCULE",
      "LENTE HORA, CELERITER ANNI",
      "l 'ESTELA  JORNANS  NON  A  PARIA",
      "LEX DOMINI SINE UMBRA",
      "LOU SOULEU ME FA CANTA",
      "LUCEM DEMONSTRAT UMBRA",
      "LUCEM FIDES INVENIAT",
      "LUMEN REQUIRUNT LUMINE",
      "LUMINE LOQUOR",
      "LUX ECCE SURGIT AUREA",
      "LUX INTRAT.ALBESCIT POLUS",
      "LUX MEA LEX. SINE SOLEO"}},
    {'M',
     {"MATUTINE ORANDUM",
      "MEAM VIDE UMBRAM. TUAM VIDEBIS VITAM",
      "MEMENTO QUAM BREVIS SIT VITA",
      "MEMENTO QUAM BREVIS SIT VITA",
      "MEMOR ESTO BREVIS AEVI",
      "MIEUX VAUT TARD QUE JAMAIS",
      "MIEUX VAUT TARD QUE JAMAIS",
      "MORIAR SED HOC SUPERERIT",
      "MORS ULTIMA RATIO"}},
    {'N',
     {"NAM PROPE EST DIES INTERITUS",
      "NEC PLURIBUS IMPAR",
      "NIL NOVI SUB SOLE",
      "NON NOVA SED NOVE",
      "NON OMNIS MORIAR",
      "NONDUM OMNIUM DIERUM SOL OCCIDIT",
      "NULLA HORA REDIBIT",
      DeviseLongue}},
    {'O',
     {"OBEDIT UMBRA SOLI"}},
    {'P',
     {"PANEM  NOSTRUM  DA  NOBIS  HODIE",
      "POST LABOREM  REQUIES",
      "POST TENEBRAS SPERO LUCEM",
      "PRIMA TIBI. ULTIMA DEO",
      "PRO PATRIA VINCERE AUT MORI"}},
    {'Q',
     {"QUI HABITAT IN COELIS  RIDET",
      "QUI HABITAT IN COELIS RIDET"}},
    {'R',
     {"REGO ET REGOR",
      "RESPICE FINEM",
      "RUIT Hora"}},
    {'S',
     {"SERIUS EST QUAM COGITAS",
      "SERO SAPIUNT",
      "SIC LABITUR AETAS",
      "SIC TRANSIT GLORIA MUNDI",
      "SILENS  LOQUOR",
      "SINE SOLE SILEO",
      "SIT FAUSTA QUAE LABITUR",
      "SIT SPLENDOR DOMINI SUPER NOS",
      "SOL ERAT IN VOTIS",
      "SOL IMMOBILIS TERRA VERSAT",
      "SOL LUCET OMNIBUS",
      "SOL ME PROBAT UNUS",
      "SOL REX REGUM",
      "SOL SOLUS  SOLES  SOLARI",
      "SOLE ORIENTE FUGIUNT TENEBRAE",
      "SOLEM  QUIS  DICERE FALSUM  AUDEAT ?",
      "SOLI SOLI SOLI",
      "SUM  QUIA  FUI.  QUIA  SUM  ERO",
      "SUM,  FUI, ERO"}},
    {'T',
     {"TARDE VENIENTIBUS OSSA",
      "TARDE VENIENTIBUS OSSA",
      "TARDIOR EGENTI",
      "TEMPUS  EDAX. HOMO  EDACIOR",
      "TEMPUS BREVE EST",
      "TEMPUS ET OPUS OSTENDIT",
      "TEMPUS FUGIT",
      "TEMPUS OMNIA DABIT. TEMPUS  OMNIA  RAPIET",
      "TEMPUS VINCIT OMNIA",
      "TEMPUS VOLAT. HORA FUGIT"}},
    {'U',
     {"ULTIMA LATET UT OBSERVENTUR OMNES",
      "UMBRA SICUT HOMINIS VITA",
      "UNA DABIT QUOD ALTERA NEGAT",
      "UNA EX HIIS ERIT TIBI ULTIMA",
      "UTERE. NON  NUMERA",
      "UTERE. NON REDITURA"}},
    {'V',
     {"VA, SOLEIL ! DEMAIN JE SERAI LA !",
      "VER NON SEMPER VIRET",
      "VERITAS TEMPORIS FILIA",
      "VIDI NIHIL PERMANERE SUB SOLE",
      "VIRESCIT VULNERE  VIRTUS",
      "VITA FUGIT SICUT UMBRA",
      "VITA IN MOTU",
      "VITA SIMILIS UMBRAE",
      "VIVERE MEMENTO",
      "VULNERANT OMNES ULTIMA NECAT"}},
};

const std::vector<std::string> kLignesLongues = {
    "NUNC LEGE,   NUNC ORA,  NUNC CUM FERVOR LABORA",
    "SIC ERIT HORA BREVIS,    SIC LABOR IPSE LEVIS",
    "   Tantôt lis, tantôt prie, tantôt travailles avec ferveur.",
    "   Ainsi l'heure sera brève et le labeur léger.",
};

// The mottos written in French, shown without a translation.
const std::vector<std::string> kFrancaises = {
    " A CHAQUE JOUR SUFFIT SA PEINE",
    "AUTRES TEMPS, AUTRES MŒURS",
    "CHACUN VOIT MIDI A SA PORTE",
    "DE LA DISCUSSION JAILLIT LA LUMIERE",
    "DEMAIN IL FERA JOUR",
    "Donne moi ta main, et prends la mienne. ",
    "IL Y A UN TEMPS POUR  TOUT",
    "IMMOBILE JE SUIS ET MOBILE EST MON OMBRE",
    " La gloire vient trop tard à des cendres",
    "LA NUIT PORTE CONSEIL",
    "LA VERITE N'A PAS D'HEURE",
    "LA VIE EST COURTE. LE SAGE EN PROFITE",
    "LE PASSE EST TOUJOURS PRESENT",
    " Les heures passent, profites en, lorsque brille le Soleil, elles sont si belles ",
    "LE TEMPS T'ACCULE",
    "MIEUX VAUT TARD QUE JAMAIS",
    "VA, SOLEIL ! DEMAIN JE SERAI LA !",
};

// The lines given whole (the first of the two TARDE VENIENTIBUS OSSA).
const std::vector<std::string> kLignesDonnees = {
    "AD MORTEM FESTINAMUS : Nous nous hâtons vers la mort",
    "CARPE DIEM : Cueille le jour",
    "CHACUN VOIT MIDI A SA PORTE: :(car tous les jours l'azimut du Soleil à midi est le même) (ou : chacun vit "
    "à  l'heure de son cadran ; et chaque cadran son système d'heure… )",
    "HORAS NON NUMERO NISI SERENAS : Je ne compte que les heures claires",
    "LOU SOULEU ME FA CANTA : Le Soleil me fait chanter",
    "RESPICE FINEM  : Vois ta fin. (et il faut mettre une tête de mort en décor )",
    "SINE SOLE SILEO : Sans Soleil je suis silencieux",
    "TARDE VENIENTIBUS OSSA  : Aux retardataires, les os !  : (au sujet de l'heure d'été )",
};

// One listed motto read back from the text; for "CARPE DIEM" the line "CARPE DIEM : Cueille le
// jour" gives devise "CARPE DIEM" and suite " : Cueille le jour".
struct Entree {
    std::string devise, suite;  // the motto as listed, and the rest of its line
};

// The entries read back against the list; the layout is checked on the way.
std::vector<Entree> Lire(const std::string& texte) {
    // A single running index i walks t.lignes, and each expected line consumes exactly one, so an
    // extra or missing line shifts every later check and is caught by the final count against
    // t.lignes.size().
    const TexteLu t = LireTexteFixe(texte);
    std::vector<Entree> r;
    // The text opens with a line of two blanks, read apart from the numbered lines.
    EXPECT_EQ(t.debut, "  ");
    const std::vector<std::string> tete = {
        "  DEVISES POUR CADRANS SOLAIRES.", "Classées selon l'ordre alphabétique ",
        "Devises souvent rencontrées sur les cadrans solaires et d'autres provenances convenant aux cadrans.",
        "***********************."};
    // The head is four B lines, then one empty V line before the first block.
    std::size_t i = 0;
    for (const std::string& l : tete) {
        EXPECT_EQ(t.lignes.at(i).forme, Forme::B);
        EXPECT_EQ(t.lignes.at(i++).texte, l);
    }
    EXPECT_EQ(t.lignes.at(i++).forme, Forme::V);
    for (const BlocAttendu& b : kBlocs) {
        for (const char* d : b.devises) {
            // Pointer comparison against the marker: the four-line entry is checked line by line,
            // then the loop moves on without pushing an Entree.
            if (d == DeviseLongue) {
                for (const std::string& l : kLignesLongues) {
                    EXPECT_EQ(t.lignes.at(i).forme, Forme::I) << l;
                    EXPECT_EQ(t.lignes.at(i++).texte, l);
                }
                continue;
            }
            const LigneLue& l = t.lignes.at(i++);
            EXPECT_EQ(l.forme, Forme::B) << l.texte;
            // Only a prefix is required, since the list holds a translated motto without its
            // translation; the message names the block letter so a shift is easy to locate.
            EXPECT_TRUE(l.texte.starts_with(d)) << "block " << b.lettre << ": [" << l.texte << "] for [" << d << "]";
            // std::min keeps substr from throwing std::out_of_range when the line is shorter than
            // the motto, so a mismatch is reported by the EXPECT above instead of aborting the
            // test.
            r.push_back({d, l.texte.substr(std::min(l.texte.size(), std::string(d).size()))});
        }
        // Every block, the last included, is closed by an empty line.
        EXPECT_EQ(t.lignes.at(i++).forme, Forme::V) << "block " << b.lettre << " closed by an empty line";
    }
    EXPECT_EQ(i, t.lignes.size()) << "the last block's empty line ends the text";
    return r;
}

// Linear search of kFrancaises; a motto listed twice in the blocks, such as MIEUX VAUT TARD QUE
// JAMAIS, matches on each of its entries.
bool Francaise(const std::string& d) {
    return std::find(kFrancaises.begin(), kFrancaises.end(), d) != kFrancaises.end();
}

}  // namespace

TEST(Devises, BlocsEtEntreesDansLOrdre) {
    std::size_t n = 0;
    // Slots are counted from the list itself, the DeviseLongue marker included, so a change to
    // kBlocs is caught here before the text is read.
    for (const BlocAttendu& b : kBlocs) n += b.devises.size();
    ASSERT_EQ(kBlocs.size(), 20u);
    ASSERT_EQ(n, 153u) << "the list held here";
    const std::string texte = TexteDevises();
    const std::vector<Entree> e = Lire(texte);
    // 153 slots minus the one DeviseLongue slot, which yields four lines but no Entree, gives 152.
    EXPECT_EQ(e.size(), 152u) << "and the four-line entry";
    // Its lines are the only indented ones.
    int indentees = 0;
    for (const LigneLue& l : LireTexteFixe(texte).lignes) indentees += l.forme == Forme::I || l.forme == Forme::IV;
    EXPECT_EQ(indentees, 4);
}

TEST(Devises, TraductionsEtMottosSeuls) {
    const std::vector<Entree> e = Lire(TexteDevises());
    std::vector<std::string> lignes;
    // Rebuilding motto plus suite gives back the whole line, so kLignesDonnees can be matched
    // exactly, spacing included.
    for (const Entree& x : e) lignes.push_back(x.devise + x.suite);
    for (const std::string& l : kLignesDonnees)
        EXPECT_NE(std::find(lignes.begin(), lignes.end(), l), lignes.end()) << l;
    // Optional blanks, one colon, at least one blank, then a non-blank character: the shape of " :
    // translation".
    const std::regex traduite(R"(^ *: +\S.*$)");
    int francaises = 0, traduites = 0;
    for (const Entree& x : e) {
        // kFrancaises has 17 mottos, but MIEUX VAUT TARD QUE JAMAIS appears twice in block M, so
        // 18 entries are counted.
        if (Francaise(x.devise)) {
            ++francaises;
            // This French motto is followed by a commentary, which kLignesDonnees checks, so it is
            // exempt from the empty suite.
            if (x.devise != "CHACUN VOIT MIDI A SA PORTE") {
                EXPECT_EQ(x.suite, "") << x.devise;
            }
        } else if (x.devise == "CINERI GLORIA SERA VENIT") {
            EXPECT_EQ(x.suite, "");
        } else if (x.devise == "POST TENEBRAS SPERO LUCEM") {
            EXPECT_TRUE(std::regex_match(x.suite, std::regex("^  [^ :].*"))) << x.suite;
        } else if (x.devise == "VITA SIMILIS UMBRAE") {
            EXPECT_TRUE(std::regex_match(x.suite, std::regex("^ [^ :].*"))) << x.suite;
        } else {
            ++traduites;
            EXPECT_TRUE(std::regex_match(x.suite, traduite)) << x.devise << " [" << x.suite << "]";
        }
    }
    EXPECT_EQ(francaises, 18);
    // 152 entries minus 18 French, 1 bare, 2 without a colon leaves 131; the expression starts
    // from the 153 slots and subtracts the four-line slot as the last 1.
    EXPECT_EQ(traduites, 153 - 18 - 1 - 2 - 1);
}

TEST(Devises, DevisesRepetees) {
    // Keyed by the motto's exact text, so repeated mottos gather their suites in the order of the
    // text, while mottos differing only in blanks stay apart.
    std::map<std::string, std::vector<std::string>> suites;
    for (const Entree& x : Lire(TexteDevises())) suites[x.devise].push_back(x.suite);
    // Each of these appears twice, with the same rest of line both times.
    for (const char* d : {"FINIS CORONAT OPUS", "MEMENTO QUAM BREVIS SIT VITA", "MIEUX VAUT TARD QUE JAMAIS"}) {
        ASSERT_EQ(suites[d].size(), 2u) << d;
        EXPECT_EQ(suites[d][0], suites[d][1]) << d;
    }
    // Other blanks in the motto, the same translation.
    ASSERT_EQ(suites["QUI HABITAT IN COELIS  RIDET"].size(), 1u);
    ASSERT_EQ(suites["QUI HABITAT IN COELIS RIDET"].size(), 1u);
    EXPECT_EQ(suites["QUI HABITAT IN COELIS  RIDET"][0], suites["QUI HABITAT IN COELIS RIDET"][0]);
    // Two translations of one motto.
    const auto& tarde = suites["TARDE VENIENTIBUS OSSA"];
    ASSERT_EQ(tarde.size(), 2u);
    EXPECT_EQ(tarde[0], "  : Aux retardataires, les os !  : (au sujet de l'heure d'été )");
    EXPECT_NE(tarde[1].find(':'), std::string::npos);
    EXPECT_EQ(tarde[1].find("retardataires"), std::string::npos) << "another wording";
}

// Both reference texts replace the report and begin and end with a line of blanks.
TEST(TextesDeReference, RemplacentLeRapportPremiereEtDerniereLignesBlanches) {
    // Both procedures share one signature, so the same checks run over each through a function
    // pointer.
    struct Cas {
        const char* nom;
        void (*procedure)(Etat&);
    };
    for (const Cas& c : {Cas{"Texte_Bibliographie", Texte_Bibliographie}, Cas{"Texte_Devises", Texte_Devises}}) {
        EtatDeTest t;
        // The report is seeded with earlier text, and the procedure runs twice: equal results
        // prove the second run replaced the report instead of appending to the first run's output.
        t.e.rapport.TexteRapport = "rapport précédent";
        c.procedure(t.e);
        const std::string premier = t.e.rapport.TexteRapport;
        c.procedure(t.e);
        EXPECT_EQ(t.e.rapport.TexteRapport, premier) << c.nom << ": replaced, not appended to";
        // The text begins with a line of blanks ended by CrLf.
        EXPECT_TRUE(premier.starts_with("  " + CrLf)) << c.nom << ": first line of three blanks";
        // The text ends with CrLf, so its last line is closed like the others.
        EXPECT_TRUE(premier.ends_with(CrLf)) << c.nom << ": last line of one blank";
    }
}
