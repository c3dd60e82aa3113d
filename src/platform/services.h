#pragma once
// The other services of the platform: clipboard, printer, clock, and the small
// calls for the pointer, the beep and the event pump.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Surface;

struct ImageRGB {
    int largeur = 0;
    int hauteur = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row
};

class PressePapiers {
public:
    virtual ~PressePapiers() = default;
    virtual void EcrireTexte(const std::string& texte) = 0;
    virtual std::string LireTexte() = 0;
    virtual void EcrireImage(const ImageRGB& image) = 0;
};

// A document's title made from a report: its first line that holds a letter
// or a digit, its blanks and tabs run together, cut to 60 characters;
// "Umbrafex" when there is none.
std::string TitreDeRapport(const std::string& texte);
// A title made safe as one file name: path separators, control characters and
// the characters that some file systems refuse are dropped, blanks run
// together; "Umbrafex" when nothing is left.
std::string NomDeFichierSur(const std::string& titre);

// A sheet of paper, in millimetres.
struct FormatPapier {
    double largeur = 0;
    double hauteur = 0;
};

class Imprimante {
public:
    virtual ~Imprimante() = default;
    // The paper of the default printer, as it stands (portrait unless set
    // otherwise); where no printer is installed, the page of the PDF output.
    // None when no page can be read.
    virtual std::optional<FormatPapier> PapierParDefaut() { return std::nullopt; }
    // The orientation the printer stands in: 1 portrait, 2 landscape.
    virtual int Orientation() { return 1; }
    // The printer set-up dialog (paper and orientation): the orientation the
    // printer then stands in, 1 or 2 (the one it had when the dialog is
    // cancelled); none when there is no printer to set up or the dialog fails.
    virtual std::optional<int> ConfigurerImpression() { return std::nullopt; }
    // Prints a plain text (a report) on the default printer, the document
    // named `titre`; false when cancelled or when nothing could be printed.
    virtual bool ImprimerTexte(const std::string& texte, const std::string& titre) = 0;
    // Starts a drawn document; the surface is the first page, in millimetres,
    // in the printer's orientation (landscape whatever it is when `paysage`).
    // Returns nullptr when cancelled.
    virtual Surface* Commencer(bool paysage, const std::string& titre) = 0;
    virtual void NouvellePage() = 0;
    virtual bool Terminer() = 0;
};

// A calendar instant read off the clock.
struct InstantHorloge {
    int an = 2000, mois = 1, jour = 1;
    int heure = 0, minute = 0, seconde = 0;
};

class Horloge {
public:
    virtual ~Horloge() = default;
    // Universal Time now.
    virtual InstantHorloge MaintenantUTC() = 0;
    // Local civil time now (for the system's short date of the footers).
    virtual InstantHorloge MaintenantLocal() = 0;
    // Seconds since local midnight, with fractions.
    virtual double SecondesDepuisMinuit() = 0;
};

// Seconds from `debut` to `fin`, two readings of SecondesDepuisMinuit: a span
// across midnight gains a day (a run or a wait across it keeps its length).
double SecondesEcoulees(double debut, double fin);

// The screen's size in twips (1/1440 inch; 15 twips make a pixel at 96 dpi).
struct TailleEcran {
    double largeur = 0;
    double hauteur = 0;
};

class Systeme {
public:
    virtual ~Systeme() = default;
    // The size of the screen the pages are shown on.
    virtual TailleEcran Ecran() = 0;
    virtual void Sablier(bool actif) = 0;
    virtual void Bip() = 0;
    // Lets pending window events run during a long loop.
    virtual void PomperEvenements() = 0;
};
