#pragma once
// State owned by the drawing file and its pages: filled as they land.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/lien.h"
#include "core/reponse_retenue.h"
#include "drawing/empreinte_xy.h"
#include "drawing/lien_page7.h"
#include "drawing/tables_etiquettes.h"

struct Etat;
class Surface;

// A state of the point file: its path, size and time of last write.
struct EtatDuFichierXY {
    std::string chemin;
    std::uintmax_t taille = 0;
    std::int64_t ecrit = 0;
    bool operator==(const EtatDuFichierXY&) const = default;
};

// The printing state that the label writers read: set by the printings around
// their label pass, at rest (flags 0, no page) otherwise, when the writers
// write on page 8's picture only.
struct FeuillePanneau {
    int Impression_Page = 0;     // -1: the writers also write on the printer page
    int Impression_Panneau = 0;  // -1: that page is one sheet of the panel (sheet window, scale 1)
    int Apercu_Feuille = 0;      // -1: each label printed on a sheet is written again, reduced, on page 8
    // The sheet window: its left edge (drawing x) and top edge (measured
    // downwards), mm.
    double Feuille_X0 = 0, Feuille_Y0 = 0;
    std::int16_t Marge_Feuille = 0;             // the sheet's margin, mm
    std::int16_t Rapport_Imprimante_Ecran = 0;  // R, the reduction of the preview
    double Apercu_X = 0, Apercu_Y = 0;          // where the last preview text went
    int CadreTrace = 0;  // -1: the frame records of the point file print on a sheet
    // The orientation chosen in page 8's printer set-up: 1 portrait, 2
    // landscape, 0 until chosen.
    std::int16_t OrientationImprimante = 0;
    // Kept for the run by the printing of a sheet: the panel's size N, the
    // column counted from 1 at the left and the row from 1 at the top last
    // printed (0: the middle sheet is proposed).
    std::int16_t N_Panneau = 0, Colonne_Feuille = 0, Ligne_Feuille = 0;
    // The printer page while a printing runs its label pass.
    Surface* Page = nullptr;
    bool operator==(const FeuillePanneau&) const = default;
};

struct EtatDessin {
    int FondClair = 0;  // -1: page 8's background is light
    // Options of page 7 (-1 set, 0 clear) read by the shadow points.
    int InverserX = 0, InverserY = 0;  // the drawing mirrored left-right, up-down
    int AirEau = 0;                    // family 2: the Sun's ray refracted into water
    // The year typed on page 7 and brought back to page 6, which draws for it.
    std::optional<double> AnDeLaPage7;
    int SoleilSousPlan = 0;            // family 2: the Sun below the plane is drawn
    int CarreAllegeDemiHeures = 0;     // the square polar-style dial by half hours, not every 5 minutes
    // Page 7's "Réfraction atmosphérique": the refraction switch of the
    // drawings, which the graphism driver puts in force for its runs
    // (core/modes_travail.h).
    int AvecRefractionGraphismes = 0;
    // -1: page 8 shows the drawing turned by e.noyau.AngleRotation.
    int Rotation_Active = 0;
    // The angle last typed in page 8's rotation menu (only that menu writes it).
    double AngleRotationSaisi = 0;
    int Gras = 0;  // -1: bold lines on page 8 and on paper
    // Page 8's box "Ck1 Gras /Maigre" is ticked: the labels are written bold.
    bool Check1 = false;
    // The sheet margin of the panel (feuille.Marge_Feuille) is fixed by the
    // panel of print sheets, which also sets Marge_Demandee to 18: the
    // printing of a sheet asks its margin only while this is 0.
    FeuillePanneau feuille;
    std::int16_t Marge_Demandee = 0;
    // Name of the export for drawing software, without folder or extension.
    std::string NomFichierXYZ;
    // Page 8's picture, in millimetres: the Qt side makes page 8 (with its
    // load step) at the first use; tests plug in a surface of their own.
    // Reached through ImagePage8(e) of drawing/dessin_ecran.h.
    Lien<Surface&()> ImagePage8;
    // The label writers, by CoucheEtiquettes, as they land; an empty one
    // writes nothing.
    std::array<Lien<void(Etat&)>, 6> CouchesEtiquettes;
    // The label anchors of the drawing in the point file.
    TablesEtiquettes Tables_Etiquettes;
    // The point file as the program last wrote or read it, which its labels
    // name (drawing/fichier_etiquettes.h); empty until known.
    std::optional<FichierXYConnu> FichierXY;
    // The tables the label file holds, while the point file known began with
    // the part it names and has only grown since: a flush that stored no new
    // label leaves the label file as it is (it still names a leading part of
    // the point file, and the same labels).
    std::optional<TablesEtiquettes> EtiquettesEcrites;
    // Clears page 8's picture; page 8 registers it when it is built (the
    // erase of the point file calls it when set).
    Lien<void()> EffacerImagePage8;
    // Page 8's scale box := the text; page 8 registers it with its picture.
    Lien<void(const std::string&)> EchellePage8;
    // The last point of the eyelet demonstration's preview on page 8's
    // picture, mm, from which its next point is drawn: each run starts from
    // the picture's corner (0, 0).
    double Apercu_X_Precedent = 0, Apercu_Y_Precedent = 0;
    // Page 7's instant fields, fill and pointer, for the generators of a
    // chosen date.
    LienPage7 Page7;
    // The cut last line of the point file that a reader named, with the
    // file's state it was found in: the replays of that same file (scale,
    // rotation, background, printing) do not name it again.
    ReponseRetenue<EtatDuFichierXY, std::string> LigneCoupeeSignalee;
    bool operator==(const EtatDessin&) const = default;
};
