#pragma once
// The Qt implementations of the platform layer.
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/plateforme.h"

class QApplication;
class QPrinter;

// Qt's own French translations (the standard buttons of the message and input
// boxes, the print dialog), installed in the application, and French as the
// default locale (millimetres in the print dialog). False when the
// translations are not installed on this machine: Qt's English then stays.
bool TraduireQtEnFrancais(QApplication& app);

// The least width, in pixels, of a box whose window title is `titre`: the
// title whole in its bar, with the bar's buttons.
int LargeurPourLeTitre(const QString& titre);

// Message and input boxes; the parent is the page that asks (may be null).
// Each box is at least as wide as its title needs.
class DialoguesQt final : public Dialogues {
public:
    explicit DialoguesQt(QWidget* parent = nullptr) : parent_(parent) {}
    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override;
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) override;

private:
    QPointer<QWidget> parent_;
};

// A surface painting on any Qt paint device, in millimetres or in a user scale.
class SurfaceQt : public Surface {
public:
    // The device must outlive the surface; the painter is opened on it.
    explicit SurfaceQt(QPaintDevice* device);
    ~SurfaceQt() override;
    double LargeurMm() const override;
    double HauteurMm() const override;
    void Echelle(double x1, double y1, double x2, double y2) override;
    void Effacer() override;
    void CouleurFond(Couleur c) override;
    void EpaisseurTrait(int pixels) override;
    void StyleTrait(int style) override;
    void Ligne(double x1, double y1, double x2, double y2, Couleur c) override;
    void Point(double x, double y, Couleur c) override;
    void Rectangle(double x1, double y1, double x2, double y2, Couleur c) override;
    void Cercle(double x, double y, double r, Couleur c, bool remplir, Couleur remplissage) override;
    void Police(const std::string& nom, double taille, bool gras) override;
    std::string PoliceEnUsage() const override;
    double TaillePolice() const override;
    void Position(double x, double y) override;
    // A text of several lines (ended by LF, a CR before it ignored) writes
    // each below the previous one, from the same x; tabs go to tab stops.
    void Texte(const std::string& texte, Couleur c) override;
    double LargeurTexte(const std::string& texte) override;
    double HauteurTexte(const std::string& texte) override;

    QPainter& Peintre() { return peintre_; }
    void Fermer();
    // Called after each drawing call (a picture shown on a page repaints).
    std::function<void()> Modifiee;

protected:
    QPointF VersPixels(double x, double y) const;
    double EchelleX() const;  // pixels per user unit
    double EchelleY() const;
    // The pen of the current width and style in colour c; the same object
    // while they do not change, so the painter sees the pen it already has.
    const QPen& Stylo(Couleur c);
    // True when a drawing within `marge` pixels of the box from a to b could
    // not touch the device: nothing need be sent to the painter then.
    bool HorsDuCadre(QPointF a, QPointF b, double marge) const;

    QPaintDevice* device_;
    QPainter peintre_;
    double ux1_ = 0, uy1_ = 0, ux2_ = 0, uy2_ = 0;  // user scale corners
    QColor fond_ = Qt::white;
    int epaisseur_ = 1;
    int style_ = 0;
    std::string nomPolice_ = "Arial";  // the face last asked
    QFont police_;
    double cx_ = 0, cy_ = 0;  // current text position
    // The last pen and fill built, and what they were built from.
    QPen stylo_;
    Couleur styloCouleur_ = -1;
    int styloEpaisseur_ = -1, styloStyle_ = -1;
    QBrush pinceau_;
    std::optional<Couleur> pinceauCouleur_;  // none before the first fill
    QPen plumeTexte_;
    std::optional<Couleur> plumeTexteCouleur_;  // none before the first text
    struct PoliceFaite {
        std::string nom;
        double taille;
        bool gras;
        QFont police;
    };
    std::vector<PoliceFaite> polices_;  // the last fonts asked, oldest first
    // The face, size and weight of the font the painter was last given (size
    // -1: none since the painter began).
    std::string poseeNom_;
    double poseeTaille_ = -1;
    bool poseeGras_ = false;
};

// An image surface for the screen (shown by a page) or for a capture. Its
// millimetres follow the image's dots per metre exactly (at 96 dpi one pixel
// is 15 twips, and 56.7 twips make a millimetre).
class SurfaceImage final : public SurfaceQt {
public:
    SurfaceImage(int largeurPx, int hauteurPx, double dpi = 96);
    // The painter ends before the image it paints on goes.
    ~SurfaceImage() override { Fermer(); }
    QImage& Image() { return *image_; }
    double LargeurMm() const override;
    double HauteurMm() const override;
    // A new size in pixels: what was drawn stays at the top-left corner, the
    // rest takes the background colour; the scale goes back to millimetres.
    void Redimensionner(int largeurPx, int hauteurPx);

private:
    std::unique_ptr<QImage> image_;
    SurfaceImage(std::unique_ptr<QImage> image);
};

// Converts a page colour 0xBBGGRR.
QColor CouleurQt(Couleur c);
// Font names of the original mapped to the installed metric-compatible faces;
// the symbol face of the zodiac signs and the Arabic-script face of the hour
// numerals to a face that holds their Unicode characters.
QString PoliceInstallee(const std::string& nom);
// A text as the face `nom` shows it: in the symbol face "Wingdings" the codes
// 93 to 105 are the wheel and the twelve zodiac signs (U+2638, U+2648 to
// U+2653); in the Arabic-script face "Akhbar MT" the letters "P" to "Y" are
// the Arabic-Indic digits U+0660 to U+0669. Other characters stay as they are.
QString TexteDeLaPolice(const std::string& nom, const std::string& texte);

// The pixels of an image, as the clipboard takes them (0xAARRGGBB).
ImageRGB VersImageRGB(const QImage& image);

class PressePapiersQt final : public PressePapiers {
public:
    void EcrireTexte(const std::string& texte) override;
    std::string LireTexte() override;
    void EcrireImage(const ImageRGB& image) override;
};

// Prints a report text as the report area shows it: its font (Arial 12
// points) and its tab stops (80 pixels), each line of the text on one printed
// line. When the widest line does not hold in the page's width the page is
// turned, and when it still does not, the whole is made smaller until it
// does; pages follow one another as the lines need. False when the printer
// cannot be opened.
bool ImprimerRapport(QPrinter& imprimante, const std::string& texte);

// The default printer; where none is installed, the print dialog offers a PDF
// file (A4) named after the document, in the directory the program started in.
// A drawn document's surface covers the whole sheet, its origin at the
// paper's corner; on the PDF output one dot is 1/600 inch.
class ImprimanteQt final : public Imprimante {
public:
    explicit ImprimanteQt(QWidget* parent = nullptr);
    ~ImprimanteQt() override;
    bool ImprimerTexte(const std::string& texte, const std::string& titre) override;
    std::optional<FormatPapier> PapierParDefaut() override;
    int Orientation() override;
    // The page set-up dialog on the default printer (or the PDF output): its
    // paper and orientation serve every later document of the run.
    std::optional<int> ConfigurerImpression() override;
    Surface* Commencer(bool paysage, const std::string& titre) override;
    void NouvellePage() override;
    bool Terminer() override;
    // Every later document goes to this PDF file (A4), without the print
    // dialog; an empty name gives the printer back.
    void SortiePdf(const std::string& chemin) { pdf_ = QString::fromStdString(chemin); }

private:
    QPointer<QWidget> parent_;
    QString repertoire_;  // the working directory when the program started
    QString pdf_;         // the PDF file imposed, empty for the printer
    std::optional<QPageLayout> mise_;  // paper and orientation of the set-up, once made
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<SurfaceQt> surface_;
};

class HorlogeQt final : public Horloge {
public:
    InstantHorloge MaintenantUTC() override;
    InstantHorloge MaintenantLocal() override;
    double SecondesDepuisMinuit() override;
};

class SystemeQt final : public Systeme {
public:
    TailleEcran Ecran() override;
    void Sablier(bool actif) override;
    void Bip() override;
    void PomperEvenements() override;

private:
    bool sablier_ = false;
};

// Owns one of each; plateforme() hands them to Etat.
struct PlateformeQt {
    DialoguesQt dialogues;
    PressePapiersQt pressePapiers;
    ImprimanteQt imprimante;
    HorlogeQt horloge;
    SystemeQt systeme;
    Plateforme plateforme() { return {&dialogues, &pressePapiers, &imprimante, &horloge, &systeme}; }
};
