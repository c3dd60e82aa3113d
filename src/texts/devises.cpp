/*
 * Assembles the report of sundial mottos from constant tables grouped by initial letter. Each
 * Devise holds a motto, a translation and a separator. LigneDevise joins them into one line.
 * TexteDevises writes a heading, then, for each block of kBlocs, its motto lines, its indented
 * lines (only block N has any) and a blank line. Texte_Devises stores the whole text in the
 * state's report, and BlocsDevises hands the same table to other code. Nothing is sorted or
 * filtered at run time, so the report follows the arrays' order exactly, repeated entries
 * included.
 */
#include "texts/devises.h"

#include "core/etat.h"
#include "texts/lignes_texte.h"

namespace {

// Where the motto's spelling slips (NTELLIGENTI, JORAS, EXELSITATE, SOLEO,
// HIIS), the spelling is kept and the word meant is translated.
constexpr Devise kA[] = {
    {" A CHAQUE JOUR SUFFIT SA PEINE"},
    {"AD MORTEM FESTINAMUS", "Nous nous hâtons vers la mort"},
    {"AMICIS QUALIBET HORA", "Pour les amis, toute heure est bonne"},
    {"AMICTUS LUMINE SICUT PALLIO DEUS", "Dieu, vêtu de lumière comme d'un manteau (d'après le Psaume 104 (103), 2)"},
    {"ARS LONGA. VITA BREVIS", "L'art est long, la vie est brève (d'après Hippocrate, Aphorismes, I, 1)"},
    {"AUTRES TEMPS, AUTRES MŒURS"},
};
constexpr Devise kB[] = {
    {"BENEDICAM DOMINUM IN OMNI TEMPORE", "Je bénirai le Seigneur en tout temps (Psaume 34 (33), 2)"},
};
// The CHACUN entry's third member ": :" is its separator, so the line reads "CHACUN VOIT MIDI A SA
// PORTE: :(car tous les jours ..." with nothing added around the separator.
constexpr Devise kC[] = {
    {"CARPE DIEM", "Cueille le jour"},
    {"CARPE HORAS DUM LUX CLARESCIT", "Cueille les heures tant que la lumière brille"},
    {"CHACUN VOIT MIDI A SA PORTE",
     "(car tous les jours l'azimut du Soleil à midi est le même) (ou : chacun vit à  l'heure de son cadran ; et "
     "chaque cadran son système d'heure… )",
     ": :"},
    {"CINERI GLORIA SERA VENIT"},
    {"COELI  ANNUNTIANT  JUSTITIAM  DEI", "Les cieux annoncent la justice de Dieu"},
    {"CRAS PETITO DABITUR. HODIE ABI", "Demande demain, il te sera donné. Aujourd'hui, va-t'en"},
    {"CUI DOMUS HUIC HORA", "À qui est la maison appartient l'heure"},
};
// Entries written with the motto alone, such as "DEMAIN IL FERA JOUR", come out as the bare motto
// whenever their translation is empty, because LigneDevise then adds neither separator nor
// translation.
constexpr Devise kD[] = {
    {"DE LA DISCUSSION JAILLIT LA LUMIERE"},
    {"DEMAIN IL FERA JOUR"},
    {"DEUS MEUS ILLUMINAS TENEBRAS MEAS", "Mon Dieu, tu éclaires mes ténèbres (d'après le Psaume 18 (17), 29)"},
    {"DI MELIORA DENT", "Que les dieux nous accordent mieux"},
    {"DIES IRAE", "Jour de colère"},
    {"DISCIPULUS EST PRIORIS POSTERIOR DIES", "Le jour qui suit est le disciple de celui qui précède"},
    {"DOCEO JORAS", "J'enseigne les heures"},
    {"DOMINUS LUX MEA ET SALUS MEA", "Le Seigneur est ma lumière et mon salut (d'après le Psaume 27 (26), 1)"},
    {"Donne moi ta main, et prends la mienne. "},
    {"DUBIA OMNIBUS ULTIMA MULTIS", "Incertaine pour tous, la dernière pour beaucoup"},
    {"DULCES DORMIENTIBUS HORAE", "Douces sont les heures pour ceux qui dorment"},
    {"DUM TEMPUS HABEMUS OPEREMUR BONUM", "Tant que nous avons le temps, faisons le bien (Galates 6, 10)"},
};
constexpr Devise kE[] = {
    {"EGO MORTUUS.HOC SUPEREST", "Moi mort, ceci demeure"},
    {"EO SUAVIOR QUO SIMPLICIOR", "D'autant plus agréable qu'il est plus simple"},
    {"EX ORIENTE LUX", "La lumière vient de l'Orient"},
    {"EXELSITATE OBSERVANTE  AGE", "Agis, la hauteur observant (littéralement)"},
};
// FINIS CORONAT OPUS is listed twice and both copies reach the report. The same holds for the
// repeated MEMENTO and MIEUX entries of kM, and for the two TARDE VENIENTIBUS OSSA entries of kT,
// which differ in translation and separator.
constexpr Devise kF[] = {
    {"FESTINA LENTE", "Hâte-toi lentement"},
    {"FIAT LUX", "Que la lumière soit (Genèse 1, 3)"},
    {"FIDEM LUX INVENIAT", "Que la lumière trouve la foi (littéralement)"},
    {"FINIS CORONAT OPUS", "La fin couronne l'œuvre"},
    {"FINIS CORONAT OPUS", "La fin couronne l'œuvre"},
    {"FRENO NON REMORANTE DIES", "Les jours, que nul frein ne retient (d'après Ovide, Fastes, VI)"},
    {"FRUERE HORA", "Jouis de l'heure"},
    {"FUGIT IRREPARABILE TEMPUS", "Le temps fuit sans retour (Virgile, Géorgiques, III, 284)"},
    {"FUI, SUM, ERO", "J'ai été, je suis, je serai"},
    {"FUI.SUPEREST", "J'ai été. Il reste (littéralement)"},
};
constexpr Devise kG[] = {
    {"GAUDIUM ET LUCTUM FERO", "J'apporte la joie et le deuil"},
};
constexpr Devise kH[] = {
    {"HAEC LUX SERENUM CONFERAT", "Que cette lumière apporte la sérénité"},
    {"HERI SPES. HODIE DOLOR. CRAS MORS.", "Hier l'espoir, aujourd'hui la douleur, demain la mort."},
    {"HOC FECI NE MORIETUR NOMEN", "J'ai fait ceci pour que mon nom ne meure pas"},
    {"HOC FECI UT SUPERSIT NOMEN", "J'ai fait ceci pour que mon nom survive"},
    {"HORA EST BENEFACIENDI", "C'est l'heure de bien faire"},
    {"HORA FUGIT. NE TARDES", "L'heure fuit, ne tarde pas"},
    {"HORA FUGIT. STAT JUS", "L'heure fuit, le droit demeure"},
    {"HORAM DO DUMMODO DIGITO PETATUR CELERE",
     "Je donne l'heure, pourvu qu'on la demande d'un doigt rapide (littéralement)"},
    {"HORA MISERO LONGA, FELICI BREVIS", "L'heure est longue au malheureux, brève à l'heureux"},
    {"HORA SIT OPTIMA OMNIBUS", "Que l'heure soit excellente pour tous"},
    {"HORA SIT OPTIMA CUNCTIS", "Que l'heure soit excellente pour tous ensemble"},
    {"Hora TRANSIT", "L'heure passe"},
    {"HORAS NON NUMERO NISI SERENAS", "Je ne compte que les heures claires"},
};
constexpr Devise kI[] = {
    {"IL Y A UN TEMPS POUR  TOUT"},
    {"IMMOBILE JE SUIS ET MOBILE EST MON OMBRE"},
    {"IN LUMINE TUO  VIDEMUS  LUMEN", "Dans ta lumière nous voyons la lumière (d'après le Psaume 36 (35), 10)"},
    {"IN MEDIO STAT VIRTUS", "La vertu se tient au milieu"},
    {"IN PRINCIPIO ERAT VERBUM", "Au commencement était le Verbe (Jean 1, 1)"},
    {"IN VINO VERITAS… ET DUBITAS !", "Dans le vin, la vérité… et tu doutes !"},
    {"NTELLIGENTI PAUCA", "À qui comprend, peu de mots suffisent"},
};
constexpr Devise kL[] = {
    {" La gloire vient trop tard à des cendres"},
    {"LA NUIT PORTE CONSEIL"},
    {"LA VERITE N'A PAS D'HEURE"},
    {"LA VIE EST COURTE. LE SAGE EN PROFITE"},
    {"LAUDATOR TEMPORIS ACTI", "Celui qui fait l'éloge du temps passé (Horace, Art poétique, 173)"},
    {"LE PASSE EST TOUJOURS PRESENT"},
    {" Les heures passent, profites en, lorsque brille le Soleil, elles sont si belles "},
    {"LE TEMPS T'ACCULE"},
    {"LENTE HORA, CELERITER ANNI", "L'heure passe lentement, les années vite"},
    {"l 'ESTELA  JORNANS  NON  A  PARIA", "L'étoile du jour n'a pas de pareille (littéralement)"},
    {"LEX DOMINI SINE UMBRA", "La loi du Seigneur est sans ombre"},
    {"LOU SOULEU ME FA CANTA", "Le Soleil me fait chanter"},
    {"LUCEM DEMONSTRAT UMBRA", "L'ombre montre la lumière"},
    {"LUCEM FIDES INVENIAT", "Que la foi trouve la lumière"},
    {"LUMEN REQUIRUNT LUMINE", "Par la lumière ils cherchent la lumière"},
    {"LUMINE LOQUOR", "Je parle par la lumière"},
    {"LUX ECCE SURGIT AUREA", "Voici que se lève la lumière dorée"},
    {"LUX INTRAT.ALBESCIT POLUS", "La lumière entre, le ciel blanchit"},
    {"LUX MEA LEX. SINE SOLEO", "La lumière est ma loi. Sans Soleil (littéralement)"},
};
constexpr Devise kM[] = {
    {"MATUTINE ORANDUM", "Il faut prier le matin"},
    {"MEAM VIDE UMBRAM. TUAM VIDEBIS VITAM", "Regarde mon ombre, tu verras ta vie"},
    {"MEMENTO QUAM BREVIS SIT VITA", "Souviens-toi combien la vie est brève"},
    {"MEMENTO QUAM BREVIS SIT VITA", "Souviens-toi combien la vie est brève"},
    {"MEMOR ESTO BREVIS AEVI", "Souviens-toi de la brièveté de la vie"},
    {"MIEUX VAUT TARD QUE JAMAIS"},
    {"MIEUX VAUT TARD QUE JAMAIS"},
    {"MORIAR SED HOC SUPERERIT", "Je mourrai, mais ceci survivra"},
    {"MORS ULTIMA RATIO", "La mort est le dernier argument"},
};
constexpr Devise kN[] = {
    {"NAM PROPE EST DIES INTERITUS", "Car le jour de la ruine est proche"},
    {"NEC PLURIBUS IMPAR", "Non inégal à plusieurs (littéralement)"},
    {"NIL NOVI SUB SOLE", "Rien de nouveau sous le Soleil (d'après l'Ecclésiaste 1, 9)"},
    {"NON NOVA SED NOVE", "Non des choses nouvelles, mais d'une manière nouvelle"},
    {"NON OMNIS MORIAR", "Je ne mourrai pas tout entier (Horace, Odes, III, 30)"},
    {"NONDUM OMNIUM DIERUM SOL OCCIDIT", "Le Soleil de tous les jours ne s'est pas encore couché"},
    {"NULLA HORA REDIBIT", "Aucune heure ne reviendra"},
};
// The long motto of block N is two Latin lines and two French lines, kept as plain strings rather
// than Devise entries. TexteDevises passes them to LigneIndentee, so they appear after NULLA HORA
// REDIBIT and before the block's blank line. The leading spaces of the French lines are part of
// the strings themselves.
constexpr std::string_view kDeviseLongue[] = {
    "NUNC LEGE,   NUNC ORA,  NUNC CUM FERVOR LABORA",
    "SIC ERIT HORA BREVIS,    SIC LABOR IPSE LEVIS",
    "   Tantôt lis, tantôt prie, tantôt travailles avec ferveur.",
    "   Ainsi l'heure sera brève et le labeur léger.",
};
constexpr Devise kO[] = {
    {"OBEDIT UMBRA SOLI", "L'ombre obéit au Soleil"},
};
// POST TENEBRAS sets "  " as its separator, so two spaces stand between the motto and its
// translation.
constexpr Devise kP[] = {
    {"PANEM  NOSTRUM  DA  NOBIS  HODIE", "Donne-nous aujourd'hui notre pain (d'après Matthieu 6, 11)"},
    {"POST LABOREM  REQUIES", "Après le travail, le repos"},
    {"POST TENEBRAS SPERO LUCEM", "Après les ténèbres, j'espère la lumière (Job 17, 12)", "  "},
    {"PRIMA TIBI. ULTIMA DEO", "La première pour toi, la dernière pour Dieu"},
    {"PRO PATRIA VINCERE AUT MORI", "Pour la patrie, vaincre ou mourir"},
};
// The two QUI HABITAT entries differ only in the double space before RIDET, so the report shows
// both lines.
constexpr Devise kQ[] = {
    {"QUI HABITAT IN COELIS  RIDET", "Celui qui habite dans les cieux rit (d'après le Psaume 2, 4)"},
    {"QUI HABITAT IN COELIS RIDET", "Celui qui habite dans les cieux rit (d'après le Psaume 2, 4)"},
};
// RESPICE FINEM's separator "  : " gives the line "RESPICE FINEM  : Vois ta fin. (et il faut ...".
constexpr Devise kR[] = {
    {"REGO ET REGOR", "Je règle et je suis réglé"},
    {"RESPICE FINEM", "Vois ta fin. (et il faut mettre une tête de mort en décor )", "  : "},
    {"RUIT Hora", "L'heure s'enfuit"},
};
constexpr Devise kS[] = {
    {"SERIUS EST QUAM COGITAS", "Il est plus tard que tu ne penses"},
    {"SERO SAPIUNT", "Ils deviennent sages trop tard"},
    {"SIC LABITUR AETAS", "Ainsi s'écoule la vie"},
    {"SIC TRANSIT GLORIA MUNDI", "Ainsi passe la gloire du monde"},
    {"SILENS  LOQUOR", "Silencieux, je parle"},
    {"SINE SOLE SILEO", "Sans Soleil je suis silencieux"},
    {"SIT FAUSTA QUAE LABITUR", "Qu'elle soit heureuse, celle qui s'écoule"},
    {"SIT SPLENDOR DOMINI SUPER NOS", "Que la splendeur du Seigneur soit sur nous (d'après le Psaume 90 (89), 17)"},
    {"SOL ERAT IN VOTIS", "Le Soleil était l'objet de nos vœux"},
    {"SOL IMMOBILIS TERRA VERSAT", "Le Soleil est immobile, la Terre tourne"},
    {"SOL LUCET OMNIBUS", "Le Soleil brille pour tous"},
    {"SOL ME PROBAT UNUS", "Seul le Soleil m'éprouve"},
    {"SOL REX REGUM", "Le Soleil, roi des rois"},
    {"SOL SOLUS  SOLES  SOLARI", "Soleil, toi seul as coutume de consoler (littéralement)"},
    {"SOLE ORIENTE FUGIUNT TENEBRAE", "Quand le Soleil se lève, les ténèbres s'enfuient"},
    {"SOLEM  QUIS  DICERE FALSUM  AUDEAT ?", "Qui oserait dire que le Soleil est trompeur ? (Virgile, Géorgiques, I, "
                                           "463)"},
    {"SOLI SOLI SOLI", "Au seul Soleil, seul, sur le sol (littéralement)"},
    {"SUM  QUIA  FUI.  QUIA  SUM  ERO", "Je suis parce que j'ai été ; parce que je suis, je serai"},
    {"SUM,  FUI, ERO", "Je suis, j'ai été, je serai"},
};
constexpr Devise kT[] = {
    {"TARDE VENIENTIBUS OSSA", "Aux retardataires, les os !  : (au sujet de l'heure d'été )", "  : "},
    {"TARDE VENIENTIBUS OSSA", "À ceux qui viennent tard, il ne reste que les os"},
    {"TARDIOR EGENTI", "Plus lente pour celui qui est dans le besoin"},
    {"TEMPUS  EDAX. HOMO  EDACIOR", "Le temps est vorace, l'homme plus vorace encore"},
    {"TEMPUS BREVE EST", "Le temps est court (1 Corinthiens 7, 29)"},
    {"TEMPUS ET OPUS OSTENDIT", "Il montre le temps et l'ouvrage (littéralement)"},
    {"TEMPUS FUGIT", "Le temps fuit"},
    {"TEMPUS OMNIA DABIT. TEMPUS  OMNIA  RAPIET", "Le temps donnera tout, le temps emportera tout"},
    {"TEMPUS VINCIT OMNIA", "Le temps vainc tout"},
    {"TEMPUS VOLAT. HORA FUGIT", "Le temps vole, l'heure fuit"},
};
constexpr Devise kU[] = {
    {"ULTIMA LATET UT OBSERVENTUR OMNES", "La dernière est cachée, pour que l'on prenne garde à toutes"},
    {"UMBRA SICUT HOMINIS VITA", "La vie de l'homme est comme une ombre"},
    {"UNA DABIT QUOD ALTERA NEGAT", "L'une donnera ce que l'autre refuse"},
    {"UNA EX HIIS ERIT TIBI ULTIMA", "L'une d'elles sera pour toi la dernière"},
    {"UTERE. NON  NUMERA", "Profite, ne compte pas"},
    {"UTERE. NON REDITURA", "Profite, elle ne reviendra pas"},
};
constexpr Devise kV[] = {
    {"VA, SOLEIL ! DEMAIN JE SERAI LA !"},
    {"VER NON SEMPER VIRET", "Le printemps ne verdoie pas toujours"},
    {"VERITAS TEMPORIS FILIA", "La vérité est fille du temps"},
    {"VIDI NIHIL PERMANERE SUB SOLE", "J'ai vu que rien ne demeure sous le Soleil"},
    {"VIRESCIT VULNERE  VIRTUS", "Le courage reprend vigueur par la blessure"},
    {"VITA FUGIT SICUT UMBRA", "La vie fuit comme l'ombre"},
    {"VITA IN MOTU", "La vie est dans le mouvement"},
    {"VITA SIMILIS UMBRAE", "La vie est semblable à l'ombre", " "},
    {"VIVERE MEMENTO", "Souviens-toi de vivre"},
    {"VULNERANT OMNES ULTIMA NECAT", "Toutes blessent, la dernière tue"},
};

// Each block pairs a letter with its mottos. Block N also names kDeviseLongue as its indented
// lines, and the other blocks leave that member out. There are no J or K blocks. TexteDevises
// walks the blocks in this order and never writes the letter, so moving a block here moves its
// lines in the report. Only callers of BlocsDevises can read the letter.
constexpr BlocDevises kBlocs[] = {
    {'A', kA}, {'B', kB}, {'C', kC}, {'D', kD}, {'E', kE}, {'F', kF}, {'G', kG},
    {'H', kH}, {'I', kI}, {'L', kL}, {'M', kM}, {'N', kN, kDeviseLongue},
    {'O', kO}, {'P', kP}, {'Q', kQ}, {'R', kR}, {'S', kS}, {'T', kT}, {'U', kU}, {'V', kV},
};

}  // namespace

// Returns a view over the static table, so the span stays valid for the whole run and never needs
// to be freed.
std::span<const BlocDevises> BlocsDevises() { return kBlocs; }

// Builds one report line from the motto alone or, when the translation is non-empty, from the
// motto, the separator and the translation back to back. The separator alone decides the spacing.
// For example, {"POST TENEBRAS SPERO LUCEM", "Après les ténèbres…", "  "} becomes the motto, two
// spaces, then the translation.
std::string LigneDevise(const Devise& d) {
    std::string l(d.devise);
    if (!d.traduction.empty()) {
        l += d.separateur;
        l += d.traduction;
    }
    return l;
}

// Rebuilds the full report from the tables on each call. The text starts with two spaces before
// the first heading line. The heading ends with the row of asterisks followed by a blank line.
std::string TexteDevises() {
    std::string r = "  ";
    LigneAuBord(r, "  DEVISES POUR CADRANS SOLAIRES.");
    LigneAuBord(r, "Classées selon l'ordre alphabétique ");
    LigneAuBord(r, "Devises souvent rencontrées sur les cadrans solaires et d'autres provenances convenant aux "
                   "cadrans.");
    LigneAuBord(r, "***********************.");
    LigneVide(r);
    // For each block, every motto line comes first, then any indented lines, then one blank line.
    // The last block is therefore followed by a blank line as well.
    for (const BlocDevises& b : kBlocs) {
        for (const Devise& d : b.devises) LigneAuBord(r, LigneDevise(d));
        for (std::string_view l : b.lignesIndentees) LigneIndentee(r, l);
        LigneVide(r);
    }
    return r;
}

// Assigns rather than appends, so whatever TexteRapport held before is replaced by the motto text.
void Texte_Devises(Etat& e) { e.rapport.TexteRapport = TexteDevises(); }
