#pragma once
// What every generator of dial graphics shares (those of the polar-style and
// analemmatic dials, the contours, the accessory graphisms, the study of hour
// angles and the other families alike).
//
// On entry (from Graphismes_Répartition): the instant with its Julian day and
// obliquity freshly computed; the place, the plane Dg, Z and its angles; Typca,
// Fami, Numéro_Indication; the unit segment and the type's dimensions;
// DemiCroix = 2; for indication 3070 LgAutreLieu; the line options of pages 6
// and 7. A generator takes no arguments; its output is the records it writes
// and the label anchors it stores. It may leave the instant, the Sun's
// values, Xk, Yk, TexteCom and AngleRotation changed. Where the original
// ended the program, it throws ActionAbandonnee: the driver then drops the
// run's records. A message that would come at every point of a loop goes
// through MessageUneFoisParPassage (dial/calculs_xy.h).
//
// The steps, in order:
// 1. OuvrirGraphisme: the opening pen-up record named after the indication's
//    label, and the graphism number that picks the case.
// 2. Records that do not depend on the Sun: AjoutPointFixe (the night rule off).
// 3. Sun-dependent lines: for each line a LigneOmbre; for each point set the
//    Sun (De, aH), then PointOmbreDuSoleil (or, when the generator computes
//    the shadow point itself, EcrirePointOmbre): a point of the night or of a
//    Sun behind the plane is not written and lifts the pen. Lever() after
//    the line.
// 4. Label anchors: the Stocker... functions (an index outside its table
//    stores nothing).
// 5. Questions to the user: MsgBoxChronometree / InputBoxChronometree add the
//    time spent answering to TempsDialogues.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/saisie_nombres.h"
#include "dial/etat_dial.h"
#include "drawing/lien_page7.h"
#include "platform/services.h"  // SecondesEcoulees, for the timings

struct Etat;

// Step 1: ha = 0, TexteCom = the label of the indication, a pen-up record at
// (0, 0), colour 0, width 1 with that comment; NumGraphisme = the graphism of
// the indication for the current type, which it returns.
int OuvrirGraphisme(Etat& e);

// A record that does not depend on the Sun: written with the night rule off
// (ha brought to 0 when it is below -0.01).
void AjoutPointFixe(Etat& e, double x, double y, int couleur, int style, int largeur, std::string commentaire);
// A record written with its comment put in TexteCom (which then holds the
// last comment written), the night rule as ha stands.
void AjoutPointCom(Etat& e, double x, double y, int couleur, int style, int largeur, const std::string& commentaire);

// A line that follows the shadow of the Sun: its colour, width and the style
// of its drawn segments; `style` is the style of the next record, 5 (pen up)
// until a point has been written.
struct LigneOmbre {
    int couleur = 0;
    int largeur = 1;
    int styleTrace = 0;
    int style = 5;
    // The piece of the drawing of the last shadow point written.
    MorceauDeveloppe morceau;
    void Lever() { style = 5; }
    // Before a shadow point on piece `m`: the pen lifted when the line cannot
    // go straight on to it from its last point (across a cut of the
    // drawing), so that the point starts a new line.
    void VersLeMorceau(const MorceauDeveloppe& m);
};

// A point of a line, already in millimetres: the record written with the
// line's colour, width and style, and the line's drawn style taken for the
// next point.
void EcrirePointMm(Etat& e, LigneOmbre& l, double x, double y, std::string& commentaire);
// The shadow point that Calculs_xy_Répartition left (Xk, Yk in unit segments,
// EtatPoint, EtatJour, Morceau) to the record: not written when either
// status is set (the pen is lifted); otherwise x = Arrondi(Xk * Unite,
// decimales), y likewise, written by EcrirePointMm, a new line started when
// the point lies across a cut of the drawing from the line's last one.
// True when written.
bool EcrirePointOmbre(Etat& e, LigneOmbre& l, std::string& commentaire, int decimales = 2);
// The Sun of e.astre.De and e.astre.aH: Azimut_et_hauteur, Angles_YGK_Et_GKS,
// Calculs_xy_Répartition, then EcrirePointOmbre.
bool PointOmbreDuSoleil(Etat& e, LigneOmbre& l, std::string& commentaire);

// Label anchors, x and y in millimetres at full size. The whole-number index
// is taken to the nearest integer (halves to even); an index outside its
// table, or a coordinate that is not finite, stores nothing and gives false.
// The flag is 1 to have the label written (0 to leave it out).
// Hour numerals (hour 0..25) and index numbers (0..90), in the layer
// e.graphismes.TypeHeureChiffres (0..5), y upwards.
bool StockerChiffreHoraire(Etat& e, double heure, double x, double y, double drapeau = 1);
bool StockerNombreGraphisme(Etat& e, double n, double x, double y, double drapeau = 1);
// Zodiac signs 1..12 (0..13 held) of set 0 or 1, y upwards; the set is kept
// in JeuSignesZodiaque.
bool StockerSigneZodiaque(Etat& e, double signe, double jeu, double x, double y, double drapeau = 1);
// Point letters by character code 0..130, star names and star discs by row of
// the named-star table 0..150; y downwards (the file's y negated).
bool StockerLettrePoint(Etat& e, double code, double x, double yBas, double drapeau = 1);
// A star's anchor keeps its name's text and the named-star table's last row
// with it (TablesEtiquettes::NomsEtoiles, NbEtoiles).
bool StockerNomEtoile(Etat& e, double rang, double x, double yBas, double drapeau = 1);
bool StockerDisqueEtoile(Etat& e, double rang, double x, double yBas, double diametre, double drapeau = 1);
// The text of star row r of the named-star table: its designation when its
// name is blank, else two blanks and its name for labels.
std::string TexteNomEtoile(const Etat& e, int r);

// Questions timed as the generators time theirs: the clock in TimerDialogue
// at the start; at the end the seconds spent since, to 3 decimals, added to
// TempsDialogues (several questions may be timed together, or only those
// whose answers count).
void DemarrerChronoDialogues(Etat& e);
void CompterChronoDialogues(Etat& e);
// The same as an object: started when made.
class ChronometreQuestions {
public:
    explicit ChronometreQuestions(Etat& e);
    void Compter();

private:
    Etat& e_;
};

// One question timed so.
int MsgBoxChronometree(Etat& e, const std::string& prompt, int boutons, const std::string& titre);
std::string InputBoxChronometree(Etat& e, const std::string& prompt, const std::string& titre,
                                 const std::string& defaut);

// The date boxes of the graphisms take what page 7's instant fields take
// (AttenduHeurePage7, AttenduJourPage7...): an empty answer is 0 there.
// A box that draws every line on its word `toutes` ("Toutes") or the one
// line of the number typed: an hour (the hour boxes take "14 h" too), an
// azimuth (any number), an altitude (-90 to 90).
// A declination typed for a date line, -90 to 90.
NombreAttendu AttenduDeclinaison();
NombreAttendu AttenduHeureOuToutes(const std::string& toutes);
NombreAttendu AttenduAzimutOuToutes(const std::string& toutes);
NombreAttendu AttenduHauteurOuToutes(const std::string& toutes);

// The answer to a graphism's input box that takes a number: a number that the
// box accepts, one of the words it offers as they are typed (the "Toutes" of a
// choice), or empty (Cancel or an emptied field), whose meaning is the
// caller's.
struct ReponseNombre {
    std::string texte;             // as typed
    std::optional<double> valeur;  // when it is a number
    bool Vide() const { return texte.empty(); }
    bool Mot() const { return !texte.empty() && !valeur; }
    // The value; `sinon` for an empty answer or a word.
    double Ou(double sinon) const { return valeur ? *valeur : sinon; }
    // The text kept for later readings with LireNombre: as typed when that
    // reading gives the same value, else the number's own text (a decimal
    // comma, "+3"); a word or an empty answer as it is.
    std::string TexteRelu() const;
};
// Asks until the answer is a number `a` accepts, one of `mots` or empty; each
// refusal is shown (French, with what to type) and the box asked again with
// the refused text. A box whose proposal carries its unit (" 18 mm ") takes
// the number followed by that unit as well. The timed form adds the time of
// all the askings to TempsDialogues.
ReponseNombre DemanderNombreGraphisme(Etat& e, const std::string& prompt, const std::string& titre,
                                      const std::string& defaut, const NombreAttendu& a,
                                      std::initializer_list<std::string_view> mots = {},
                                      std::string_view unite = {});
ReponseNombre DemanderNombreChronometre(Etat& e, const std::string& prompt, const std::string& titre,
                                        const std::string& defaut, const NombreAttendu& a,
                                        std::initializer_list<std::string_view> mots = {},
                                        std::string_view unite = {});
// The day, month and year of a date line, asked in their boxes by `demander`
// (which sets e.instant.Jo and An, and gives the month answered, none for
// every month) until they make a date that page 7's fields take: the refusal
// shown, then the boxes asked again. For every month, the day must exist in
// each of them.
void DemanderDateDeLigne(Etat& e, const std::function<std::optional<double>()>& demander);
// The text of a number followed by its unit (blanks around allowed), without
// the unit; the text itself when it does not end with one. `unites` may name
// several, separated by '|', the longer first ("colonnes|colonne").
std::string SansUniteDeLaListe(const std::string& texte, std::string_view unites);
