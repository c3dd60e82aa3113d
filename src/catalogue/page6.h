#pragma once
// Page 6: the indications that the current dial type offers, ticked by the
// user and drawn one at a time or all in one express run, and the line
// options of the drawing (forced colours, width, dotted lines, lengthened
// hour lines, date marks, light figure-eights).
#include <map>
#include <string>
#include <vector>

#include "catalogue/etat_catalogue.h"
#include "catalogue/page4.h"

// The express refused while the list holds the indications of another type
// (`liste`) than the one in force (`enVigueur`, called `nom`), put in force
// since the list was made (page 4's hand-over, a demonstration).
std::string MessageListeAutreType(int enVigueur, const std::string& nom, int liste);
// A type taken on page 4 and not handed over to page 5: the page lists the
// type in force and its express buttons wait for the hand-over.
std::string MessageTypePrisPasEnVigueur(int pris, const std::string& nom, int enVigueur);

class Form6 : public FormulaireCatalogue {
public:
    explicit Form6(PagesCatalogue& pages);

    // Load step: orientation and unit boxes, the per-type table.
    void Chargement();
    // Says that a type taken on page 4 is not in force yet (the page lists
    // the indications of the one in force); false when none is.
    bool TypePrisSignale();

    // The list emptied and filled with the ordinary indications, the place
    // box and the type box (`texteType`) written, as the pages that open
    // page 6 on the current case do.
    void RemplirOrdinaires(const std::string& texteType);
    // The orientation and unit boxes show the set-up in force, and so do the
    // place and type boxes while they show one.
    void AfficherReglage();

    void List1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Command1_Click();   // end of the program
    void Command2_Click();   // list by option
    void Command3_Click();   // list the groups
    void Command4_Click();   // take the first ticked indication
    void Command5_Click();   // detailed road through page 7
    void Command6_Click();   // page 5
    void Command7_Click();   // express drawing of one indication
    void Command8_Click();   // erase the point file
    void EtablirAction() override;
    void Command9_Click();   // express drawing of every ticked indication
    void Command10_Click();  // page 7
    void MnuRetourPage1_Click();
    void MNuCouleursNormales_Click();
    void MnuRouge_Click();
    void MnuVert_Click();
    void MnuNoir_Click();
    void MnuMagenta_Click();
    void MnuBleu_Click();
    void MnuJaune_Click();
    void MnuGrosseurLigne_Click();
    void MnuPointllé_Click();
    void Option5_Click();   // hour lines: no
    void Option6_Click();   // lengthened, drawn at night
    void Option11_Click();  // lengthened by day only
    void Option7_Click();   // date marks left as gaps
    void Option8_Click();   // date marks bold
    void Option9_Click();   // normal figure-eights
    void Option10_Click();  // light figure-eights

    // Highlights line i, which runs the list's click behaviour.
    void Surligner(int i);
    // The box of line i.
    bool Cochee(int i) const;
    void Cocher(int i, bool cochee);
    int NombreLignes() const;

protected:
    bool eventFilter(QObject* objet, QEvent* ev) override;

private:
    void RemplirListe(const std::vector<std::string>& lignes);
    std::string LigneSurlignee() const;
    void InstantPret();
    void DessinerPage8();
    void QuestionCouleur(const std::string& couleur, const std::string& titre, int OptionsLignes::*drapeau);
    // True when the list holds the indications of the type in force; otherwise
    // says which type is in force now and how to list its indications.
    bool ListeDuTypeEnVigueur();

    int typeDeLaListe_ = 0;           // the type in force when the list was filled

    bool surlignageInterne_ = false;  // the highlight moved by a handler, which runs the click itself
    bool pressionSouris_ = false;     // a mouse button held down on the list
    bool cochageInterne_ = false;     // a box ticked by a handler, not by the user
};
