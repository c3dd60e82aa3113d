#pragma once
// Page 8: the drawing page. Its picture shows the point file replayed at the
// scale of its box, with the pending offsets set by a drag of the pointer,
// turned by its rotation menu, on the background of its colour buttons, with
// the label layers over it. It computes nothing itself.
//
// The page lives for the whole run once made; PagesDessin makes it, with its
// load step, at its first use (showing it, or drawing on or clearing its
// picture) and registers what other pages and the computing code reach.
#include <functional>
#include <memory>
#include <string>

#include "app/dispatch.h"
#include "platform/qt/formulaire.h"

struct Etat;
class Pages;
class Surface;
class Form8;

// What page 8 needs of pages 1 and 3 and of the program.
struct LiensPage8 {
    std::function<void()> MontrerPage1;                   // page 1 brought forward
    std::function<void(const std::string&)> ZoneRapport;  // page 1's report area := text
    std::function<std::string()> LireZoneRapport;         // page 1's report area's text
    std::function<void()> MontrerPage3;
    std::function<void(const std::string&)> LegendeCommande13;  // page 3's confirm button
    std::function<void()> Quitter;                        // ends the program at once
};

class PagesDessin {
public:
    PagesDessin(Etat& e, TableActions& actions, LiensPage8 liens);
    ~PagesDessin();

    // The page, made with its load step at its first use.
    Form8& Page8();
    bool Page8Chargee() const { return page8_ != nullptr; }
    void MontrerPage8();

    // Registers page 8, its complete drawing, the inscriptions of the express
    // run and its output menus, and plugs its picture into the state.
    void Enregistrer(TableActions& actions);

    bool Executer(const std::string& nom) { return actions.Executer(e, nom); }

    Etat& e;
    TableActions& actions;
    LiensPage8 liens;

private:
    std::unique_ptr<Form8> page8_;
};

// Makes page 8's holder for the program's pages and registers it.
std::unique_ptr<PagesDessin> EnregistrerPageDessin(Pages& pages, TableActions& actions);

class Form8 : public Formulaire {
public:
    explicit Form8(PagesDessin& pages);

    // Load step: the page's size from the screen, the pending offsets, the
    // texts of the scale, offset and orientation boxes.
    void Chargement();

    // The width of the row of controls along the top of the page (twips).
    static int LargeurRangee();

    Surface& Dessin();

    // As page 1's Cmd 8 and page 6's express buttons draw: white
    // background, light-background colours, cleared, replayed, labels.
    void DessinComplet();
    // After page 6's express run of every ticked indication: the time and
    // composition at the top left below 140 %, the scale and orientation boxes.
    void InscriptionsExpress();

    void Check1_Click();
    void Command1_Click();  // end of the program (Command10 too)
    void Command2_Click();  // reset of the scale and origin
    void Command3_Click();  // page 6
    void Command4_Click();  // isolate the last graphism
    void Command5_Click();  // backgrounds
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();  // construction help
    // Enter in the scale box: the view redrawn at the typed scale, as the
    // background buttons redraw it (the background kept), and saved.
    void Text1_Entree();
    void Picture1_MouseMove(int boutons, double x, double y);
    void MnuTextiso_Click();     // menu 10: label layers alone
    void MnuDessinEcran_Click(); // menu 11: redraw without labels
    void MnuRota_Click();        // menu 12: rotation
    void MnuRetourPage1_Click();
    void MnuLieuGéo_Click();
    void MnuChoixCadran_Click();
    void MnuAppelPage5_Click();
    void MnuChoixIndications_Click();
    void MnuCompoDessin_Click();
    // The output menus, each reached through its action ActionMenuPage8.
    void MnuCopierL_image_Click();          // 1: copy with its caption
    void MnuImprimerLécran_Click();         // 2: print on one page
    void MnuOrientationImprimante_Click();  // 3: printer set-up
    void MnuDessinPano_Click();             // 4: the panel of sheets drawn
    void MnuPageEtCadre_Click();            // 5: one sheet with its frame
    void Mnu_1_Page_Pano_Click();           // 6: one sheet, corner marks only
    void MnuMédailon_Click();               // 7: one sheet shown alone on the picture
    void MnuGénérerXYZ_Click();             // 8: export for drawing software
    void Mnu_texte_xy_Click();              // 9: listing of the point file
    void MnuNomUtilisateur_Click();         // 13: author's name
    void Mnu_Lire_xy_Click();               // listing, page 1 shown

    double Decalage_X_Prevu = 0, Decalage_Y_Prevu = 0;

private:
    // The pending offsets were set (taken at the load, chosen with the
    // pointer, reset, applied) against the set-up's origin as it stands now.
    void DecalagesPrevusPour();
    // The pending offsets put in force, unless they were set against the
    // origin of another set-up.
    void AppliquerDecalages();
    // The set-up's origin the pending offsets were set against.
    float decalageXPris_ = 0, decalageYPris_ = 0;
    void Traiter(const std::function<void()>& f);
    // The controls of the top row past the page's width `largeur` (pixels)
    // moved onto a second row under the first; returns how far the picture
    // moves down for it (pixels).
    int DeuxRangees(int largeur);
    // The redraw: the pending offsets applied, the scale taken from its box,
    // the picture cleared and the file replayed. False when no scale can be
    // used (nothing drawn).
    bool Redessiner();
    // Echelle from the scale box, saved with the set-up; an unusable text
    // puts the previous scale back (false when there is none).
    bool PrendreEchelle();
    void Fond(long couleur, int clair);
    // The redraw with the label layers, the set-up saved with the scale
    // (PrendreEchelle); nothing drawn nor saved when no scale can be used.
    void RedessinerEtEnregistrer();
    // The picture cleared and replayed, then the label layers.
    void RedessinerAvecEtiquettes();
    // One sheet of the panel printed (the panel drawn first when missing).
    void ImprimerFeuille();
    void Listing();

    PagesDessin& pages_;
    Etat& e;
};
