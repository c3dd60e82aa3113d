#pragma once
// The six label writers: each walks its anchor table and writes every entry
// whose flag holds exactly 1 on page 8's picture and, while a printing runs
// its label pass, on the printer page (one page at the screen's scale, or one
// sheet of the panel at full size with a reduced preview on the picture).
//
// Rules they share:
// - s = Echelle / 100 places the anchors; the texts are sized by
//   sqrt(k / 100) with k = Echelle held to 100..1000, times the writer's factor
//   (labels keep their 100 % size below it and stop growing above 1000 %);
// - on the picture an anchor is mapped as the replay maps a point (y of the
//   upward tables negated, turned with the drawing, scaled, centred, offsets),
//   without the rounding to 3 decimals, then held or shifted by the writer;
// - on one printed page the same mapping with the page's whole millimetres; on
//   a panel sheet x - Feuille_X0 + margin, y - Feuille_Y0 + margin at scale 1;
//   a label too near the paper's edge is not written, and the position is
//   taken to one decimal;
// - bold follows page 8's "Ck1 Gras /Maigre" box (e.dessin.Check1);
// - an anchor that is not a number or is infinite is skipped.
#include <string>

struct Etat;

// Hour numerals, layers 0 to 4 of rows 0 to 23: "Arial" numerals in layers 0
// to 2 (the clock-face dial's layer 0 larger), Arabic-script numerals in
// layer 3 (the codes "P" to "Y" in "Akhbar MT", or Western digits in "Arial"
// when that face is missing), Roman numerals of the hour + 1 in layer 4.
void EcritureSurGraphismesChiffresHoraires(Etat& e);
// Index numbers 0 to 90 of sets 0 to 5 in "Arial" (set 1 shows n - 30; set 2
// is not handled and says so, once per call and per target).
void EcritureSurGraphismesChiffresGraphisme(Etat& e);
// Star names of the named-star table's rows 0 to NbEtoiles (at most 150), as
// the drawing stored them with their anchors, on the picture only.
void Ecriture_Noms_Etoiles(Etat& e);
// Star discs of the same rows: yellow, outlined in red, on the picture only.
void Dessin_Disques_Etoiles(Etat& e);
// Zodiac signs 0 to 12 of both sets: the character 93 + sign in "Wingdings".
void Ecriture_Signes_Zodiaque(Etat& e);
// Point letters: the character of each code 0 to 130.
void Ecriture_Lettres_Points(Etat& e);

// The message of an index number of set 2.
inline const std::string MessageJeuNonTraite = " ZidIrAdad procédure   EcritureSurGraphismesChiffresGraphisme()";

// Registers the six writers in page 8's label pass (Ecritures_Sur_Dessin).
void EnregistrerEcrituresEtiquettes(Etat& e);
