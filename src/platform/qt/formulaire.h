#pragma once
// Pages built from a table of their controls: kind, name, caption, place in
// twips (1/1440 inch; 15 twips make a pixel at 96 dpi), background colour
// &HBBGGRR, font and tool tip. One builder serves every page; a page then
// reaches its controls by their names and connects its handlers.
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/saisie_nombres.h"
#include "platform/services.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class Surface;
class SurfaceImage;

// Twips to pixels at 96 dpi.
inline int Twips(int t) { return (t + 7) / 15; }

// The frame a window manager adds around a page, as far as the program can
// know it before the page is on screen: a title bar and thin borders, on the
// generous side of the usual desktops. Where the window system tells a larger
// frame, that one is used.
inline const QMargins CadreSuppose{4, 32, 4, 6};

// The content rectangle of a window whose content wants `taille` and whose
// frame `cadre` wants its top-left corner at `coin`: no larger than `zone`
// less the frame, and moved as little as needed for the frame to lie inside
// `zone`.
QRect PlacerDansLaZone(const QRect& zone, const QMargins& cadre, QPoint coin, QSize taille);

enum class GenreControle {
    Bouton,      // push button, caption wrapped on several lines as needed
    Texte,       // one-line text box
    Etiquette,   // label (clickable)
    Option,      // option button; the options of one container exclude each other
    Case,        // check box
    Cadre,       // frame with a caption (clickable); holds the controls that name it
    Liste,       // list box
    ListeTriee,  // list box that keeps its names in alphabetical order
    Combo,       // drop-down combo box
    ComboOuvert, // combo box whose list is always open under its text
    TexteRiche,  // multi-line plain-text area
    Image,       // picture: a persistent image drawn in millimetres
};

// Colours: &HBBGGRR, or one of these.
inline constexpr long FondDefaut = -1;
inline constexpr long FondFenetre = -2;  // the system's window colour
// Light backgrounds of buttons.
inline constexpr long FondBleuClair = 0xFFC0C0;   // red 192, green 192, blue 255
inline constexpr long FondJauneClair = 0xC0FFFF;  // red 255, green 255, blue 192
inline constexpr long FondVertClair = 0xC0FFC0;   // red 192, green 255, blue 192
inline constexpr long FondSaumon = 0xC0E0FF;      // red 255, green 224, blue 192
inline constexpr long FondCyanClair = 0xFFFFC0;   // red 192, green 255, blue 255

struct Controle {
    GenreControle genre;
    std::string nom;
    std::string legende;                   // caption, or initial text
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;  // twips, in the container
    long fond = FondDefaut;
    std::string police;                    // "" for the page's font
    double taille = 0;
    bool gras = false;
    std::string bulle;                     // tool tip
    std::string conteneur;                 // name of the frame holding it, "" for the page
    bool visible = true;
    bool centre = false;                   // centred caption (labels)
    long encre = FondDefaut;               // text colour &HBBGGRR
    bool bordure = false;                  // bordered label
};

// What a one-line text box of a page takes, declared in one table per page
// beside its table of controls: a number (what the field expects: range,
// units, compass letters), a name (a text not read as a number), or a result
// that the page writes and no action reads back as typed. `lecteur` names the
// button whose click reads the field (the page's own reading; "" when only
// another page's action reads it); `videZero` when an empty field reads 0.
enum class GenreChamp { Nombre, Nom, Resultat };
struct ChampSaisi {
    std::string nom;
    GenreChamp genre = GenreChamp::Resultat;
    NombreAttendu attendu = {};
    std::string lecteur = {};
    bool videZero = false;
};
inline ChampSaisi ChampNombre(std::string nom, NombreAttendu attendu, std::string lecteur, bool videZero = false) {
    return {std::move(nom), GenreChamp::Nombre, std::move(attendu), std::move(lecteur), videZero};
}
inline ChampSaisi ChampNom(std::string nom) { return {std::move(nom), GenreChamp::Nom}; }
inline ChampSaisi ChampResultat(std::string nom) { return {std::move(nom), GenreChamp::Resultat}; }

// A value typed in parts, read whole by its reader (core/saisie_parties.h):
// its kind, the fields of its parts in the reader's order (day, month, year;
// hours, minutes and seconds; degrees, minutes and seconds), each declared as
// a number, and the button that reads it ("" when only another page's action
// reads it: Formulaire::LectureAilleurs). An angle names the field of its
// compass letter and the letters it takes.
enum class GenreValeur { Date, HeureDuJour, Angle };
struct ValeurEnParties {
    GenreValeur genre;
    std::vector<std::string> parties;
    std::string lecteur;
    std::string lettre = {};
    Lettres lettres = Lettres::Aucune;
};

// A menu of the bar or an item: level 0 on the bar, 1 inside the last menu of
// level 0. An entry of level 0 followed by entries of level 1 is a menu, else
// an item of the bar.
struct EntreeMenu {
    std::string nom;
    std::string legende;
    int niveau = 0;
};

// A push button that wraps its caption on several lines as the original buttons
// do; its text stays the exact caption (line breaks " \r\n " included).
class BoutonMultiligne : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ev) override;
};

// An option button that wraps its caption on several lines when it does not
// hold on one, as the original option buttons do; a click anywhere on it
// selects it.
class OptionMultiligne : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* ev) override;
    bool hitButton(const QPoint& pos) const override;
};

// Labels and frames signal a click, and, once they accept drops
// (setAcceptDrops), a dragged object dropped on them.
class EtiquetteCliquable : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clique();
    void depot();

protected:
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void dragEnterEvent(QDragEnterEvent* ev) override;
    void dropEvent(QDropEvent* ev) override;
};

class CadreCliquable : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
signals:
    void clique();
    void doubleClique();
    void depot();

protected:
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
    void dragEnterEvent(QDragEnterEvent* ev) override;
    void dropEvent(QDropEvent* ev) override;
};

// The tab stops of a text area beyond those of the text it was given (what
// the user types): every 720 twips (half an inch, 48 pixels).
inline constexpr double TabulationZoneTexte = 720 / 15.0;

// A text area that keeps the exact text it was given (line breaks " \r\n "
// included) until the user edits it; the screen shows plain lines, the fields
// of each line that holds tabs in the columns of its table (the tab stops of
// the report's layout, taken from the area's font), such a line never wrapped
// (the area scrolls sideways to a table wider than itself).
class ZoneTexte : public QTextEdit {
    Q_OBJECT
public:
    explicit ZoneTexte(QWidget* parent = nullptr);
    void Ecrire(const std::string& texte);
    std::string Lire() const;
    // The line that holds byte `octets` of the text brought to the top of the view.
    void DefilerJusqua(std::size_t octets);

protected:
    void changeEvent(QEvent* ev) override;

private:
    // Each line's tab stops for the area's font.
    void Tabuler();
    std::string texte_;
    bool modifie_ = false;
    bool ecriture_ = false;
};

// A combo box whose list stays open under its text; a click on a line puts it
// into the text and signals the pick.
class ComboOuvert : public QWidget {
    Q_OBJECT
public:
    explicit ComboOuvert(QWidget* parent = nullptr);
    QLineEdit* Edition() const { return edition_; }
    QListWidget* Liste() const { return liste_; }
    void Vider();
    void Ajouter(const std::string& ligne);
    std::string Texte() const;
    void EcrireTexte(const std::string& t);
    // Picks line `i`, as a click on it does.
    void Choisir(int i);
signals:
    void clique();

protected:
    void resizeEvent(QResizeEvent* ev) override;

private:
    QLineEdit* edition_;
    QListWidget* liste_;
};

// A picture box: what is drawn on its surface (in millimetres from its
// top-left corner, y downwards) stays in its image and is shown at every
// repaint. Mouse moves are reported with the buttons pressed, as 1 left,
// 2 right and 4 middle added, and the place in millimetres.
class ImagePersistante : public QWidget {
    Q_OBJECT
public:
    explicit ImagePersistante(QWidget* parent = nullptr);
    ~ImagePersistante() override;
    Surface& Dessin();
    QImage& Image();
    // The pointer over the picture becomes a cross, and stays so.
    void PointeurCroix();
signals:
    void mouvementSouris(int boutons, double xMm, double yMm);

protected:
    void paintEvent(QPaintEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;

private:
    void Signaler(QMouseEvent* ev);
    std::unique_ptr<SurfaceImage> surface_;
};

class Formulaire : public QMainWindow {
    Q_OBJECT
public:
    // Caption, and client width and height in twips.
    Formulaire(const std::string& titre, int largeur, int hauteur, QWidget* parent = nullptr);

    void Construire(const std::vector<Controle>& controles);
    void ConstruireMenus(const std::vector<EntreeMenu>& menus);
    // The page's table of what its text boxes take (each named once).
    void DeclarerChamps(const std::vector<ChampSaisi>& champs);
    const std::vector<ChampSaisi>& Champs() const { return champs_; }
    // The declaration of a text box; nullptr when it declares nothing.
    const ChampSaisi* Champ(const std::string& nom) const;
    // What a text box declared as a number expects (a logic error for any
    // other box: the page reads its numbers through its table).
    const NombreAttendu& Attendu(const std::string& nom) const;
    // The values typed in parts among those boxes (each part a declared
    // number: a logic error otherwise).
    void DeclarerValeurs(const std::vector<ValeurEnParties>& valeurs);
    const std::vector<ValeurEnParties>& Valeurs() const { return valeurs_; }
    // The reading of the page's boxes that another page's action makes (the
    // sky map's drawing reads page 10's), for the boxes that no button of
    // their own page reads; empty when there is none.
    void DefinirLectureAilleurs(std::function<void()> lecture) { lectureAilleurs_ = std::move(lecture); }
    const std::function<void()>& LectureAilleurs() const { return lectureAilleurs_; }

    QWidget* Widget(const std::string& nom) const;
    QPushButton* Bouton(const std::string& nom) const;
    QLineEdit* Texte(const std::string& nom) const;
    EtiquetteCliquable* Etiquette(const std::string& nom) const;
    QRadioButton* Option(const std::string& nom) const;
    QCheckBox* Case(const std::string& nom) const;
    CadreCliquable* Cadre(const std::string& nom) const;
    QListWidget* Liste(const std::string& nom) const;
    QComboBox* Combo(const std::string& nom) const;
    ComboOuvert* ComboO(const std::string& nom) const;
    ZoneTexte* Zone(const std::string& nom) const;
    ImagePersistante* Image(const std::string& nom) const;
    QAction* Menu(const std::string& nom) const;  // item or menu of the bar
    // Names of the menu entries in the order of the table.
    const std::vector<std::string>& NomsMenus() const { return ordreMenus_; }

    // Text of a text box as UTF-8, and writing it. A one-line box shows the
    // whole text written into it: where the text is wider than the box, the
    // box's font is made smaller (PolicePourLeTexte).
    std::string LireTexte(const std::string& nom) const;
    void EcrireTexte(const std::string& nom, const std::string& texte);
    // A value written into a text box, or across several (an hour in hours,
    // minutes and seconds; an angle in degrees, minutes and its letter), as
    // the page shows it (rounded, with a unit or a letter): as long as each
    // of its boxes holds the text written there, untouched, they give back
    // the value they were filled from (ValeurEcrite), not the number their
    // texts read. Any text written into one of them, or any edit of the user
    // (even one that gives back the same text), ends it.
    void EcrireValeur(const std::string& nom, const std::string& texte, double valeur);
    // `textes`: each box, in the order its value is read, with its text.
    void EcrireValeur(const std::vector<std::pair<std::string, std::string>>& textes, double valeur);
    // The value the box, or the boxes `noms` in the order they were written,
    // were filled from, while they all still show it; empty once a text of
    // theirs has changed.
    std::optional<double> ValeurEcrite(const std::string& nom) const;
    std::optional<double> ValeurEcrite(const std::vector<std::string>& noms) const;
    void EcrireLegende(const std::string& nom, const std::string& texte);
    void Fond(const std::string& nom, long bbggrr);
    // The window placed at the centre of its screen, now and again when it is
    // first shown (its size is then final).
    void CentrerSurEcran();
    // The window put back with its frame's top-left corner at `coin`, moved as
    // little as needed to lie inside its screen's available area (its top-left
    // corner on the screen when it is larger), now and when it is next shown.
    void Replacer(QPoint coin);
    // Shown in its normal window state, in front and active.
    void Montrer();
    // The window, frame and title included, made to fit the available area of
    // its screen: no larger than it (the page then scrolls) and moved inside it.
    // Done at each showing, and again once the window system tells the
    // window's frame, when it is not the one assumed.
    void TenirDansLEcran();
    // The margins the window is placed with: those of its frame as the window
    // system tells them, each at least CadreSuppose's (a frame told late, or
    // not at all, as offscreen).
    QMargins MargesDuCadre() const;
    // The window with its frame, where it stands.
    QRect CadreDeLaFenetre() const { return geometry().marginsAdded(MargesDuCadre()); }
    // The screen's size `ecran` (twips) as a page that takes its size from
    // the screen may use it: no larger than what its screen's available area
    // leaves to a window's content once its frame is counted (a panel, a
    // title bar), so that the page is seen whole without scrolling.
    TailleEcran PlaceSurLEcran(const TailleEcran& ecran) const;

    QWidget* Client() const { return client_; }

protected:
    void showEvent(QShowEvent* ev) override;
    bool event(QEvent* ev) override;

private:
    template <class T>
    T* Trouver(const std::string& nom) const;
    // The window's content put at `contenu`, placed with the frame `cadre`.
    void Placer(const QRect& contenu, const QMargins& cadre);
    bool centrer_ = false;  // centred at its first showing
    QMargins margesAppliquees_;  // the frame the window was last placed with
    bool montree_ = false;       // placed by its first showing
    std::optional<QPoint> place_;  // where it is put back when next shown
    QWidget* client_;
    std::map<std::string, QWidget*> controles_;
    std::map<std::string, QAction*> menus_;
    std::vector<std::string> ordreMenus_;
    std::vector<ChampSaisi> champs_;
    std::vector<ValeurEnParties> valeurs_;
    // The values the text boxes were filled from: the boxes, the texts
    // shown in them, the value.
    struct ValeurRemplie {
        std::vector<std::string> champs, textes;
        double valeur = 0;
    };
    std::vector<ValeurRemplie> valeursEcrites_;
    // The value a box shows ends with its text.
    void OublierValeur(const std::string& nom);
    std::function<void()> lectureAilleurs_;
};

// The smallest size, in points, to which a one-line box's font is made
// smaller for its text to hold whole.
inline constexpr double PlusPetitePolice = 6.75;

// The font in which a one-line box shows `texte` whole: `police` (the box's
// own font, given by its page), made smaller step by step, down to
// PlusPetitePolice, while the text is wider than `largeur` pixels.
QFont PolicePourLeTexte(const QFont& police, const QString& texte, int largeur);

// "#RRGGBB" of a colour &HBBGGRR.
QString CouleurHtml(long bbggrr);
QString QTexte(const std::string& s);
