/*
 * Builds a program's page as a Qt main window from declared lists of controls, menus and input
 * fields, then serves the page's code by name. Construire and ConstruireMenus create the widgets
 * and actions and record each under its name; Trouver and its typed wrappers look them up and
 * throw on an unknown name or on a widget of another kind. EcrireValeur, ValeurEcrite and
 * OublierValeur keep the number a set of boxes was filled from, for as long as the boxes still
 * show the text that was written. The placing methods keep the window, frame included, inside its
 * screen's available area: once when it is shown, and again when the window system reports its
 * real frame.
 */
#include "platform/qt/formulaire.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/qt/colonnes_texte.h"
#include "platform/qt/plateforme_qt.h"

QString QTexte(const std::string& s) { return QString::fromStdString(s); }

QString CouleurHtml(long c) { return CouleurQt(static_cast<Couleur>(c)).name(); }

namespace {

// What the screen shows of a text: the report line break " \r\n " as a plain line break.
QString Affichable(const QString& t) {
    QString r = t;
    // "\r\n" is replaced before any lone "\r" is removed, so "a\r\nb" gives "a\nb" and a stray
    // "\r" just vanishes; DefilerJusqua uses this same mapping to turn byte offsets into
    // positions.
    r.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    r.remove(QChar('\r'));
    return r;
}

QFont PoliceControle(const Controle& c, const QFont& defaut) {
    if (c.police.empty()) {
        // The page's font, bold or not as the page's: not the weight of a frame around it.
        QFont f = defaut;
        f.setBold(defaut.bold());
        return f;
    }
    // "MS Serif" is looked up as Times New Roman; a size of zero or less gives 8.25 points, and
    // boldness comes from the control itself.
    std::string nom = c.police == "MS Serif" ? "Times New Roman" : c.police;
    QFont f(PoliceInstallee(nom));
    f.setPointSizeF(c.taille > 0 ? c.taille : 8.25);
    f.setBold(c.gras);
    return f;
}

// The look of a button drawn in its own background colour &HBBGGRR.
QString FeuilleBouton(long bbggrr) {
    // %1 is filled with the button's colour as an HTML name; the pressed state insets a thicker
    // border.
    return QStringLiteral("QPushButton { background-color: %1; border: 1px solid #6e6e6e; "
                          "border-radius: 2px; } QPushButton:pressed { border: 2px inset #6e6e6e; }")
        .arg(CouleurHtml(bbggrr));
}

}  // namespace

// ---- Button ----------------------------------------------------------------

QSize BoutonMultiligne::sizeHint() const { return QPushButton::sizeHint(); }

void BoutonMultiligne::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The style draws the button without text, and the caption is then drawn here, wrapped and
    // centred 3 pixels in from the sides and 2 from the top and bottom, so a long caption takes
    // several lines instead of being cut.
    opt.text.clear();
    style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(font());
    p.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
               Affichable(text()));
}

// ---- Option button -----------------------------------------------------------

void OptionMultiligne::paintEvent(QPaintEvent* ev) {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect zone = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    // A caption that fits on one line keeps the standard painting; only a wider caption is drawn
    // as the indicator plus wrapped text in the contents area.
    if (fontMetrics().horizontalAdvance(text()) <= zone.width()) {
        QRadioButton::paintEvent(ev);
        return;
    }
    QPainter p(this);
    opt.text.clear();
    style()->drawControl(QStyle::CE_RadioButton, &opt, &p, this);
    style()->drawItemText(&p, zone, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, opt.palette, isEnabled(),
                          text(), QPalette::WindowText);
}

// The whole widget takes clicks, including the lines of a wrapped caption that lie outside the
// standard hit area.
bool OptionMultiligne::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// ---- Clickable label and frame -----------------------------------------------

void EtiquetteCliquable::mousePressEvent(QMouseEvent* ev) { ev->accept(); }

void EtiquetteCliquable::mouseReleaseEvent(QMouseEvent* ev) {
    // The click is the label's own: it does not go on to the frame around it.
    ev->accept();
    // A release outside the label emits nothing, so pressing and then dragging off cancels the
    // click.
    if (ev->button() == Qt::LeftButton && rect().contains(ev->position().toPoint())) emit clique();
}

void CadreCliquable::mouseReleaseEvent(QMouseEvent* ev) {
    QGroupBox::mouseReleaseEvent(ev);
    // The group box handles the release first; clique follows only for the left button released
    // inside the frame.
    if (ev->button() == Qt::LeftButton && rect().contains(ev->position().toPoint())) emit clique();
}

void CadreCliquable::mouseDoubleClickEvent(QMouseEvent* ev) {
    QGroupBox::mouseDoubleClickEvent(ev);
    // doubleClique comes in addition to the clique signals that the releases of the two clicks
    // emit.
    emit doubleClique();
}

namespace {
// Whatever is dragged over a control that accepts drops may be dropped there.
void AccepterGlisse(QDragEnterEvent* ev) { ev->acceptProposedAction(); }
void AccepterDepot(QDropEvent* ev) { ev->acceptProposedAction(); }
}  // namespace

void EtiquetteCliquable::dragEnterEvent(QDragEnterEvent* ev) { AccepterGlisse(ev); }
void EtiquetteCliquable::dropEvent(QDropEvent* ev) {
    // depot reports only that a drop happened; what was dropped is not passed on.
    AccepterDepot(ev);
    emit depot();
}
void CadreCliquable::dragEnterEvent(QDragEnterEvent* ev) { AccepterGlisse(ev); }
void CadreCliquable::dropEvent(QDropEvent* ev) {
    AccepterDepot(ev);
    emit depot();
}

// ---- Text area ---------------------------------------------------------------

ZoneTexte::ZoneTexte(QWidget* parent) : QTextEdit(parent) {
    // Plain text only: pasted rich text comes in as plain text.
    setAcceptRichText(false);
    setTabStopDistance(TabulationZoneTexte);
    connect(this, &QTextEdit::textChanged, this, [this] {
        // ecriture_ is true while the program writes, so only the user's edits set modifie_.
        if (!ecriture_) modifie_ = true;
    });
}

void ZoneTexte::Ecrire(const std::string& texte) {
    ecriture_ = true;
    // The exact text is kept aside, and Lire returns it, carriage returns included, as long as the
    // user has not edited the area.
    texte_ = texte;
    modifie_ = false;
    setPlainText(Affichable(QTexte(texte)));
    Tabuler();
    ecriture_ = false;
}

void ZoneTexte::Tabuler() {
    // The flag is saved and restored rather than cleared, since Ecrire calls this with the flag
    // already set; the block-format changes fire textChanged, which would otherwise mark the text
    // as edited.
    const bool ecriture = ecriture_;
    ecriture_ = true;
    QStringList lignes;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) lignes.append(b.text());
    // lignes holds one entry per block in document order, so tabulations[i] belongs to the i-th
    // block of the walk below.
    const std::vector<QList<QTextOption::Tab>> tabulations = TabulationsDesLignes(lignes, font());
    // The stops are no edit of the text: nothing to undo.
    document()->setUndoRedoEnabled(false);
    QTextCursor c(document());
    c.beginEditBlock();
    std::size_t i = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next(), ++i) {
        // A row of a table stays whole on its line, wider than the area if
        // need be (the area then scrolls sideways): wrapped, its last fields
        // would stand under the first columns. Prose still wraps.
        const bool rangee = !tabulations[i].isEmpty();
        // A block already formatted as wanted is left alone, so a font change that moves no stop
        // edits nothing.
        if (b.blockFormat().tabPositions() == tabulations[i] && b.blockFormat().nonBreakableLines() == rangee)
            continue;
        QTextBlockFormat f = b.blockFormat();
        f.setTabPositions(tabulations[i]);
        f.setNonBreakableLines(rangee);
        QTextCursor(b).setBlockFormat(f);
    }
    c.endEditBlock();
    document()->setUndoRedoEnabled(true);
    ecriture_ = ecriture;
}

void ZoneTexte::changeEvent(QEvent* ev) {
    QTextEdit::changeEvent(ev);
    if (ev->type() == QEvent::FontChange) Tabuler();
}

void ZoneTexte::DefilerJusqua(std::size_t octets) {
    // The byte offset becomes a document position by mapping the text up to it as Ecrire did: with
    // "ab\r\ncd" and 4 bytes, "ab\r\n" shows as "ab\n", so the position is 3, the start of "cd";
    // it is then clamped to the last valid position.
    const int position = static_cast<int>(Affichable(QTexte(texte_.substr(0, std::min(octets, texte_.size())))).size());
    QTextCursor c(document());
    c.setPosition(std::clamp(position, 0, std::max(document()->characterCount() - 1, 0)));
    c.movePosition(QTextCursor::StartOfBlock);
    setTextCursor(c);
    // To the end first: showing the cursor then brings its line to the top.
    QScrollBar* b = verticalScrollBar();
    b->setValue(b->maximum());
    ensureCursorVisible();
}

std::string ZoneTexte::Lire() const {
    // An unedited text comes back byte for byte; an edited one is rebuilt from the display with
    // every line break written as "\r\n".
    if (!modifie_) return texte_;
    QString t = toPlainText();
    t.replace(QChar('\n'), QStringLiteral("\r\n"));
    return t.toStdString();
}

// ---- Combo box with an open list --------------------------------------------

ComboOuvert::ComboOuvert(QWidget* parent)
    : QWidget(parent), edition_(new QLineEdit(this)), liste_(new QListWidget(this)) {
    // A click in the list goes through Choisir, the same path as a choice made by the program.
    connect(liste_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        Choisir(liste_->row(item));
    });
}

void ComboOuvert::resizeEvent(QResizeEvent*) {
    // The edit line takes its preferred height at the top, and the list fills the rest.
    int h = edition_->sizeHint().height();
    edition_->setGeometry(0, 0, width(), h);
    liste_->setGeometry(0, h, width(), height() - h);
}

void ComboOuvert::Vider() { liste_->clear(); }
void ComboOuvert::Ajouter(const std::string& ligne) { liste_->addItem(QTexte(ligne)); }
std::string ComboOuvert::Texte() const { return edition_->text().toStdString(); }
void ComboOuvert::EcrireTexte(const std::string& t) { edition_->setText(QTexte(t)); }

void ComboOuvert::Choisir(int i) {
    // A row out of range is ignored and sends no signal; a valid row is selected, copied into the
    // edit line and reported through clique.
    if (i < 0 || i >= liste_->count()) return;
    liste_->setCurrentRow(i);
    edition_->setText(liste_->item(i)->text());
    emit clique();
}

// ---- Picture -------------------------------------------------------------------

ImagePersistante::ImagePersistante(QWidget* parent)
    : QWidget(parent), surface_(std::make_unique<SurfaceImage>(1, 1)) {
    // Crisp lines, as a picture box draws them.
    surface_->Peintre().setRenderHint(QPainter::Antialiasing, false);
    // Every change to the surface asks for a repaint, which copies the surface's image as it
    // stands.
    surface_->Modifiee = [this] { update(); };
    // With mouse tracking on, moves with no button held are reported too, with a button set of 0.
    setMouseTracking(true);
    // paintEvent covers the widget with the image, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ImagePersistante::~ImagePersistante() = default;

// A picture placed on a page not shown yet has its size already (Qt resizes
// a hidden widget only when it is shown): what is drawn on it meanwhile stays.
Surface& ImagePersistante::Dessin() {
    surface_->Redimensionner(width(), height());
    return *surface_;
}
QImage& ImagePersistante::Image() {
    surface_->Redimensionner(width(), height());
    return surface_->Image();
}
void ImagePersistante::PointeurCroix() { setCursor(Qt::CrossCursor); }

void ImagePersistante::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_->Image());
}

void ImagePersistante::resizeEvent(QResizeEvent*) { surface_->Redimensionner(width(), height()); }

void ImagePersistante::Signaler(QMouseEvent* ev) {
    int boutons = 0;
    // The buttons held form a bit set of left 1, right 2 and middle 4, so left and right together
    // give 3.
    if (ev->buttons() & Qt::LeftButton) boutons |= 1;
    if (ev->buttons() & Qt::RightButton) boutons |= 2;
    if (ev->buttons() & Qt::MiddleButton) boutons |= 4;
    const QPointF p = ev->position();
    // The position is scaled from pixels to LargeurMm and HauteurMm: at x 100 in a widget 200
    // pixels wide whose LargeurMm is 50, x becomes 25. A size of zero counts as 1, so nothing
    // divides by zero.
    emit mouvementSouris(boutons, p.x() * surface_->LargeurMm() / std::max(width(), 1),
                         p.y() * surface_->HauteurMm() / std::max(height(), 1));
}

void ImagePersistante::mouseMoveEvent(QMouseEvent* ev) { Signaler(ev); }
void ImagePersistante::mousePressEvent(QMouseEvent* ev) { Signaler(ev); }

// ---- The page ----------------------------------------------------------------

namespace {

// The page's client area, in a scroll area that asks for the whole of it: the
// window is as large as its page where the screen has room, and scrolls the
// page where the screen is smaller than the page.
class DefilementPage : public QScrollArea {
public:
    explicit DefilementPage(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        // The page keeps its own fixed size instead of being stretched to the viewport, so on a
        // small screen it scrolls.
        setWidgetResizable(false);
    }
    QSize sizeHint() const override { return widget() ? widget()->size() : QScrollArea::sizeHint(); }
    // Run when the page's size changes (a page sized from the screen at its load).
    std::function<void()> tailleChangee;

protected:
    bool eventFilter(QObject* objet, QEvent* ev) override {
        // The base filter runs first and its result is returned; a resize of the page then makes
        // the layout read sizeHint again and runs tailleChangee.
        const bool r = QScrollArea::eventFilter(objet, ev);
        if (objet == widget() && ev->type() == QEvent::Resize) {
            updateGeometry();
            if (tailleChangee) tailleChangee();
        }
        return r;
    }
};

}  // namespace

Formulaire::Formulaire(const std::string& titre, int largeur, int hauteur, QWidget* parent)
    : QMainWindow(parent), client_(new QWidget) {
    setWindowTitle(QTexte(titre));
    // Every control without a font of its own inherits this page font through PoliceControle.
    QFont f(PoliceInstallee("MS Sans Serif"));
    f.setPointSizeF(8.25);
    setFont(f);
    // The page's size is converted by Twips and kept fixed; the window around it is sized from it
    // through DefilementPage's sizeHint.
    client_->setFixedSize(Twips(largeur), Twips(hauteur));
    auto* defilement = new DefilementPage(this);
    defilement->setWidget(client_);
    defilement->tailleChangee = [this] {
        // Only a window that is visible and fully opened is refitted here; showEvent does the
        // first fit.
        if (isVisible() && montree_) TenirDansLEcran();
    };
    setCentralWidget(defilement);
}

void Formulaire::DeclarerChamps(const std::vector<ChampSaisi>& champs) {
    for (const ChampSaisi& c : champs) {
        // A name declared twice throws, even when both are in the same list; the fields before it
        // in the list stay declared.
        if (Champ(c.nom)) throw std::logic_error("champ déclaré deux fois : " + c.nom);
        champs_.push_back(c);
    }
}

const ChampSaisi* Formulaire::Champ(const std::string& nom) const {
    for (const ChampSaisi& c : champs_)
        if (c.nom == nom) return &c;
    return nullptr;
}

const NombreAttendu& Formulaire::Attendu(const std::string& nom) const {
    const ChampSaisi* c = Champ(nom);
    // A name that is unknown, or declared as anything other than a number, throws.
    if (!c || c->genre != GenreChamp::Nombre) throw std::logic_error("champ sans nombre déclaré : " + nom);
    return c->attendu;
}

void Formulaire::DeclarerValeurs(const std::vector<ValeurEnParties>& valeurs) {
    for (const ValeurEnParties& v : valeurs) {
        // Each part is checked before the value is kept, so a value with an undeclared or
        // non-number part throws and is not added.
        for (const std::string& partie : v.parties) Attendu(partie);
        valeurs_.push_back(v);
    }
}

void Formulaire::Construire(const std::vector<Controle>& controles) {
    for (const Controle& c : controles) {
        QWidget* parent = client_;
        // A control with a container must come after that container in the list, since it is
        // looked up among the controls already built.
        if (!c.conteneur.empty()) {
            auto it = controles_.find(c.conteneur);
            if (it == controles_.end()) throw std::logic_error("conteneur inconnu : " + c.conteneur);
            parent = it->second;
        }
        QWidget* w = nullptr;
        const QString legende = QTexte(c.legende);
        QString feuille;  // style sheet of the control
        switch (c.genre) {
            case GenreControle::Bouton: {
                auto* b = new BoutonMultiligne(legende, parent);
                b->setAutoDefault(false);
                // A coloured button gets its colour through a style sheet; the palette step below
                // skips buttons.
                if (c.fond >= 0) feuille = FeuilleBouton(c.fond);
                w = b;
                break;
            }
            case GenreControle::Texte: {
                auto* t = new QLineEdit(legende, parent);
                t->setCursorPosition(0);
                // An edit by the user ends the value the box was filled from,
                // even one that gives back the same text.
                const std::string nom = c.nom;
                // textEdited fires only for the user's edits, not for setText, so the program's
                // own writes do not forget a value here.
                QObject::connect(t, &QLineEdit::textEdited, this, [this, nom] { OublierValeur(nom); });
                w = t;
                break;
            }
            case GenreControle::Etiquette: {
                auto* l = new EtiquetteCliquable(legende, parent);
                l->setWordWrap(true);
                l->setTextFormat(Qt::PlainText);
                l->setAlignment(c.centre ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
                if (c.bordure) l->setFrameStyle(QFrame::Box | QFrame::Plain);
                w = l;
                break;
            }
            case GenreControle::Option: w = new OptionMultiligne(legende, parent); break;
            case GenreControle::Case: w = new QCheckBox(legende, parent); break;
            case GenreControle::Cadre: w = new CadreCliquable(legende, parent); break;
            case GenreControle::Liste:
            case GenreControle::ListeTriee: {
                auto* l = new QListWidget(parent);
                l->setSortingEnabled(c.genre == GenreControle::ListeTriee);
                w = l;
                break;
            }
            case GenreControle::Combo: {
                auto* cb = new QComboBox(parent);
                cb->setEditable(true);
                cb->setEditText(legende);
                w = cb;
                break;
            }
            case GenreControle::ComboOuvert: {
                auto* cb = new ComboOuvert(parent);
                cb->EcrireTexte(c.legende);
                w = cb;
                break;
            }
            case GenreControle::Image: {
                auto* i = new ImagePersistante(parent);
                if (c.fond >= 0) i->Dessin().CouleurFond(static_cast<Couleur>(c.fond));
                w = i;
                break;
            }
            case GenreControle::TexteRiche: {
                auto* z = new ZoneTexte(parent);
                z->Ecrire(c.legende);
                w = z;
                break;
            }
        }
        w->setObjectName(QTexte(c.nom));
        w->setGeometry(Twips(c.gauche), Twips(c.haut), Twips(c.largeur), Twips(c.hauteur));
        w->setFont(PoliceControle(c, font()));
        if (!c.bulle.empty()) w->setToolTip(QTexte(c.bulle));
        // With FondFenetre and no fond of its own, the control's Base colour is used for Window,
        // Base and Button alike; an encre on its own changes only the text colours.
        if (c.genre != GenreControle::Bouton && (c.fond >= 0 || c.encre >= 0 || c.fond == FondFenetre)) {
            QPalette p = w->palette();
            QColor fond = c.fond >= 0 ? CouleurQt(static_cast<Couleur>(c.fond)) : p.color(QPalette::Base);
            if (c.fond >= 0 || c.fond == FondFenetre) {
                p.setColor(QPalette::Window, fond);
                p.setColor(QPalette::Base, fond);
                p.setColor(QPalette::Button, fond);
                w->setAutoFillBackground(true);
            }
            if (c.encre >= 0) {
                QColor encre = CouleurQt(static_cast<Couleur>(c.encre));
                p.setColor(QPalette::WindowText, encre);
                p.setColor(QPalette::Text, encre);
            }
            w->setPalette(p);
        }
        if (!feuille.isEmpty()) w->setStyleSheet(feuille);
        w->setVisible(c.visible);
        // Each name maps to the last widget built under it, so a repeated name replaces the
        // earlier entry.
        controles_[c.nom] = w;
    }
}

void Formulaire::ConstruireMenus(const std::vector<EntreeMenu>& menus) {
    QMenuBar* barre = menuBar();
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const EntreeMenu& m = menus[i];
        QAction* a = nullptr;
        if (m.niveau == 0) {
            // A top-level entry becomes a menu only when the next entry is of level 1; otherwise
            // it is an action placed directly on the menu bar.
            bool estMenu = i + 1 < menus.size() && menus[i + 1].niveau == 1;
            if (estMenu) {
                QMenu* menu = barre->addMenu(QTexte(m.legende));
                a = menu->menuAction();
            } else {
                a = barre->addAction(QTexte(m.legende));
            }
        } else {
            QMenu* dernier = nullptr;
            // Walks back to the nearest top-level entry, which is already in menus_; an entry with
            // no menu before it throws.
            for (std::size_t j = i; j-- > 0;) {
                if (menus[j].niveau == 0) {
                    dernier = menus_.at(menus[j].nom)->menu();
                    break;
                }
            }
            if (!dernier) throw std::logic_error("élément de menu sans menu : " + m.nom);
            a = dernier->addAction(QTexte(m.legende));
        }
        a->setObjectName(QTexte(m.nom));
        menus_[m.nom] = a;
        // ordreMenus_ keeps the declaration order, which the map does not.
        ordreMenus_.push_back(m.nom);
    }
}

template <class T>
T* Formulaire::Trouver(const std::string& nom) const {
    auto it = controles_.find(nom);
    if (it == controles_.end()) throw std::logic_error("contrôle inconnu : " + nom);
    // qobject_cast checks the widget's real class, so asking for a QRadioButton finds an
    // OptionMultiligne, while a widget of the wrong kind throws instead of giving nullptr.
    T* t = qobject_cast<T*>(it->second);
    if (!t) throw std::logic_error("contrôle d'un autre genre : " + nom);
    return t;
}

QWidget* Formulaire::Widget(const std::string& nom) const { return Trouver<QWidget>(nom); }
QPushButton* Formulaire::Bouton(const std::string& nom) const { return Trouver<QPushButton>(nom); }
QLineEdit* Formulaire::Texte(const std::string& nom) const { return Trouver<QLineEdit>(nom); }
EtiquetteCliquable* Formulaire::Etiquette(const std::string& nom) const { return Trouver<EtiquetteCliquable>(nom); }
QRadioButton* Formulaire::Option(const std::string& nom) const { return Trouver<QRadioButton>(nom); }
QCheckBox* Formulaire::Case(const std::string& nom) const { return Trouver<QCheckBox>(nom); }
CadreCliquable* Formulaire::Cadre(const std::string& nom) const { return Trouver<CadreCliquable>(nom); }
QListWidget* Formulaire::Liste(const std::string& nom) const { return Trouver<QListWidget>(nom); }
QComboBox* Formulaire::Combo(const std::string& nom) const { return Trouver<QComboBox>(nom); }
ComboOuvert* Formulaire::ComboO(const std::string& nom) const { return Trouver<ComboOuvert>(nom); }
ZoneTexte* Formulaire::Zone(const std::string& nom) const { return Trouver<ZoneTexte>(nom); }
ImagePersistante* Formulaire::Image(const std::string& nom) const { return Trouver<ImagePersistante>(nom); }

QAction* Formulaire::Menu(const std::string& nom) const {
    auto it = menus_.find(nom);
    if (it == menus_.end()) throw std::logic_error("menu inconnu : " + nom);
    return it->second;
}

std::string Formulaire::LireTexte(const std::string& nom) const {
    QWidget* w = Widget(nom);
    // Only the four text-holding kinds answer; every other control throws.
    if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text().toStdString();
    if (auto* z = qobject_cast<ZoneTexte*>(w)) return z->Lire();
    if (auto* c = qobject_cast<ComboOuvert*>(w)) return c->Texte();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
    throw std::logic_error("contrôle sans texte : " + nom);
}

void Formulaire::EcrireValeur(const std::string& nom, const std::string& texte, double valeur) {
    EcrireValeur({{nom, texte}}, valeur);
}

void Formulaire::EcrireValeur(const std::vector<std::pair<std::string, std::string>>& textes, double valeur) {
    ValeurRemplie v;
    v.valeur = valeur;
    // All the boxes are written first, because each EcrireTexte forgets every earlier value that
    // names its box.
    for (const auto& [nom, texte] : textes) EcrireTexte(nom, texte);
    // Noted once every box is written: each writing ends what its box showed.
    for (const auto& t : textes) {
        v.champs.push_back(t.first);
        // The texts are read back from the boxes rather than copied from the arguments, so
        // ValeurEcrite compares like with like.
        v.textes.push_back(LireTexte(t.first));
    }
    valeursEcrites_.push_back(std::move(v));
}

std::optional<double> Formulaire::ValeurEcrite(const std::string& nom) const {
    return ValeurEcrite(std::vector<std::string>{nom});
}

std::optional<double> Formulaire::ValeurEcrite(const std::vector<std::string>& noms) const {
    for (const ValeurRemplie& v : valeursEcrites_) {
        // Writing a box forgets every value that names it, so at most one record names a given
        // field; only a record with the same names in the same order matches.
        if (v.champs != noms) continue;
        for (std::size_t i = 0; i < noms.size(); ++i)
            if (LireTexte(noms[i]) != v.textes[i]) return std::nullopt;
        return v.valeur;
    }
    return std::nullopt;
}

void Formulaire::OublierValeur(const std::string& nom) {
    // A value spread over several boxes is dropped whole when any one of those boxes changes.
    std::erase_if(valeursEcrites_, [&](const ValeurRemplie& v) {
        return std::find(v.champs.begin(), v.champs.end(), nom) != v.champs.end();
    });
}

QFont PolicePourLeTexte(const QFont& police, const QString& texte, int largeur) {
    QFont f = police;
    // Shrinks the font by quarter points while the text is too wide, stopping before the size
    // would fall below PlusPetitePolice; a text that still does not fit keeps the smallest size
    // tried.
    while (QFontMetrics(f).horizontalAdvance(texte) > largeur && f.pointSizeF() - 0.25 >= PlusPetitePolice)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    return f;
}

namespace {

// The room for the text in a one-line box: its contents less the margin of
// two pixels the box keeps on each side of its text.
int PlaceDuTexte(const QLineEdit& t) {
    QStyleOptionFrame opt;
    opt.initFrom(&t);
    opt.lineWidth = t.hasFrame() ? t.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &t) : 0;
    const QRect zone = t.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &t);
    const QMargins m = t.textMargins();
    // The frame's contents area, less the text margins and the 2 pixels kept on each side.
    return zone.width() - m.left() - m.right() - 4;
}

// The font a page gave the box, kept aside the first time the box's font is
// fitted to a text.
const char* const PoliceDonnee = "umbrafex_police_donnee";

void AjusterPolice(QLineEdit& t) {
    QVariant donnee = t.property(PoliceDonnee);
    // The page's font is stored once, so every later fit starts from it and a shorter text gets
    // its full size back.
    if (!donnee.isValid()) {
        donnee = t.font();
        t.setProperty(PoliceDonnee, donnee);
    }
    const QFont f = PolicePourLeTexte(donnee.value<QFont>(), t.text(), PlaceDuTexte(t));
    // The font is set only when it changes, which spares a relayout.
    if (f != t.font()) t.setFont(f);
}

}  // namespace

void Formulaire::EcrireTexte(const std::string& nom, const std::string& texte) {
    // A direct write ends any value the box was filled from; EcrireValeur records the value again
    // afterwards.
    OublierValeur(nom);
    QWidget* w = Widget(nom);
    if (auto* t = qobject_cast<QLineEdit*>(w)) {
        t->setText(QTexte(texte));
        // The cursor goes to 0 so the start of a long text is what shows.
        t->setCursorPosition(0);
        AjusterPolice(*t);
    } else if (auto* z = qobject_cast<ZoneTexte*>(w)) {
        z->Ecrire(texte);
    } else if (auto* c = qobject_cast<ComboOuvert*>(w)) {
        c->EcrireTexte(texte);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setEditText(QTexte(texte));
    } else {
        throw std::logic_error("contrôle sans texte : " + nom);
    }
}

void Formulaire::EcrireLegende(const std::string& nom, const std::string& texte) {
    QWidget* w = Widget(nom);
    // QAbstractButton covers buttons, option buttons and check boxes; labels and frames come next,
    // and any other kind throws.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(QTexte(texte));
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(QTexte(texte));
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(QTexte(texte));
    else throw std::logic_error("contrôle sans légende : " + nom);
}

void Formulaire::Fond(const std::string& nom, long c) {
    QWidget* w = Widget(nom);
    // Buttons take their colour through the same style sheet as at construction; other controls
    // take it through the palette's Window colour, with the background filled.
    if (qobject_cast<QPushButton*>(w)) {
        w->setStyleSheet(FeuilleBouton(c));
    } else {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, CouleurQt(static_cast<Couleur>(c)));
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

void Formulaire::Montrer() {
    // showNormal brings a minimised or maximised window back to its normal state before it is
    // raised and given focus.
    showNormal();
    raise();
    activateWindow();
}

QRect PlacerDansLaZone(const QRect& zone, const QMargins& cadre, QPoint coin, QSize taille) {
    // The room is the zone less the frame, at least 1 by 1, and the size is cut to fit it so the
    // frame fits too.
    const QSize place = zone.size().shrunkBy(cadre).expandedTo(QSize(1, 1));
    taille = taille.boundedTo(place);
    const QSize exterieur = taille.grownBy(cadre);
    // Each coordinate is the wished corner, pulled back so the outer rectangle ends inside the
    // zone and never starts before it: zone 1920 by 1040 at 0,0, frame 8, 31, 8, 8, corner
    // 1800,100 and size 400 by 300 give an outer 416 by 339, so x = min(1800, 1504) = 1504, y =
    // 100, and the content sits at 1512,131.
    const int x = std::max(zone.left(), std::min(coin.x(), zone.left() + zone.width() - exterieur.width()));
    const int y = std::max(zone.top(), std::min(coin.y(), zone.top() + zone.height() - exterieur.height()));
    return QRect(QPoint(x + cadre.left(), y + cadre.top()), taille);
}

QMargins Formulaire::MargesDuCadre() const {
    const QRect cadre = frameGeometry(), g = geometry();
    const QMargins reelles(g.left() - cadre.left(), g.top() - cadre.top(), cadre.right() - g.right(),
                           cadre.bottom() - g.bottom());
    // Each side is at least CadreSuppose's, since a window not yet shown may report no frame at
    // all.
    return QMargins(std::max(reelles.left(), CadreSuppose.left()), std::max(reelles.top(), CadreSuppose.top()),
                    std::max(reelles.right(), CadreSuppose.right()), std::max(reelles.bottom(), CadreSuppose.bottom()));
}

TailleEcran Formulaire::PlaceSurLEcran(const TailleEcran& ecran) const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return ecran;
    const QSize place = s->availableGeometry().size().shrunkBy(MargesDuCadre()).expandedTo(QSize(1, 1));
    // The screen's available room less the frame, at 15 units a pixel, caps each side of the given
    // size.
    return {std::min(ecran.largeur, place.width() * 15.0), std::min(ecran.hauteur, place.height() * 15.0)};
}

void Formulaire::Placer(const QRect& contenu, const QMargins& cadre) {
    // The margins are kept so that event can tell when the real frame differs; the geometry is set
    // only when it changes, so an unchanged placement fires no Move or Resize.
    margesAppliquees_ = cadre;
    if (contenu != geometry()) setGeometry(contenu);
}

void Formulaire::CentrerSurEcran() {
    // A hidden window is marked to be centred again when it is shown, once its real frame is
    // known.
    centrer_ = !isVisible();
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    // A hidden window is first sized from its contents, so it is centred at the size it will have.
    if (!isVisible()) adjustSize();
    const QRect zone = ecran->availableGeometry();
    const QMargins cadre = MargesDuCadre();
    QRect exterieur = geometry().marginsAdded(cadre);
    exterieur.moveCenter(zone.center());
    Placer(PlacerDansLaZone(zone, cadre, exterieur.topLeft(), size()), cadre);
}

void Formulaire::Replacer(QPoint coin) {
    // The corner is kept so that showEvent can place the window again once its frame is known.
    place_ = coin;
    // The screen under the corner comes first, then the window's own screen, then the primary one.
    QScreen* ecran = QGuiApplication::screenAt(coin);
    if (!ecran) ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QMargins cadre = MargesDuCadre();
    Placer(PlacerDansLaZone(ecran->availableGeometry(), cadre, coin, size()), cadre);
}

void Formulaire::TenirDansLEcran() {
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect zone = ecran->availableGeometry();
    const QMargins cadre = MargesDuCadre();
    centralWidget()->updateGeometry();
    // The whole page where there is room; a side cut adds its scroll bar.
    const QSize place = zone.size().shrunkBy(cadre);
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize taille = QMainWindow::sizeHint();
    // A page too tall for the room gets a vertical scroll bar, which takes width; a page too wide
    // gets a horizontal bar, which takes height.
    if (taille.height() > place.height()) taille += QSize(barre, 0);
    if (taille.width() > place.width()) taille += QSize(0, barre);
    // The window stays where its outer frame is now, and moves only as far as it must to fit.
    const QPoint coin = geometry().topLeft() - QPoint(cadre.left(), cadre.top());
    Placer(PlacerDansLaZone(zone, cadre, coin, taille), cadre);
}

bool Formulaire::event(QEvent* ev) {
    const bool r = QMainWindow::event(ev);
    // The window system tells the frame once the window is on screen, where it
    // may be larger than the one assumed: the window is placed again with it.
    if ((ev->type() == QEvent::Move || ev->type() == QEvent::Resize) && isVisible() && montree_ &&
        MargesDuCadre() != margesAppliquees_)
        TenirDansLEcran();
    return r;
}

void Formulaire::showEvent(QShowEvent* ev) {
    QMainWindow::showEvent(ev);
    // A page that its program does not place opens in the middle of its screen.
    if (!testAttribute(Qt::WA_Moved) && !place_) centrer_ = true;
    // The window is fitted first, then centred, then placed at an asked corner, each step using
    // the frame as known at the time it is shown.
    TenirDansLEcran();
    if (centrer_) CentrerSurEcran();
    // Its frame is known once shown: the place is checked again with it.
    if (place_) {
        const QPoint coin = *place_;
        Replacer(coin);
        place_.reset();
    }
    // Set last, so that event and tailleChangee do not refit the window while showEvent is placing
    // it.
    montree_ = true;
}
