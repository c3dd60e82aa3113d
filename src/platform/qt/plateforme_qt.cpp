#include "platform/qt/plateforme_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>
#include <QTranslator>
#include <algorithm>
#include <QScreen>
#include <QTextDocument>
#include <cmath>
#include <vector>

#include "platform/qt/colonnes_texte.h"
#include "platform/qt/formulaire.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A box's caption, or the program's name when it has none.
QString TitreBoite(const std::string& titre) { return titre.empty() ? QStringLiteral("Umbrafex") : Q(titre); }

// A box's text as the screen shows it: its line breaks, CR LF or a lone CR
// (which the program's older texts use), as plain line breaks.
QString TexteDeBoite(const std::string& texte) {
    QString t = Q(texte);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t;
}

// The room a box has on the screen of `parent` (or the primary screen): the
// available area less the frame a window manager adds.
QSize PlaceDUneBoite(const QWidget* parent) {
    const QScreen* ecran = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (!ecran) return QSize(1920, 1080);
    return ecran->availableGeometry().size().shrunkBy(CadreSuppose).expandedTo(QSize(200, 100));
}

// The width a message box takes of its own for a long text, pixels.
constexpr int LargeurDUneBoite = 500;
}  // namespace

int LargeurPourLeTitre(const QString& titre) {
    // The title bar's font is the system's, at most a little larger than the
    // application's; its buttons and margins take about 150 pixels.
    QFont police = QApplication::font();
    police.setBold(true);
    return static_cast<int>(std::ceil(1.15 * QFontMetricsF(police).horizontalAdvance(titre))) + 150;
}

bool TraduireQtEnFrancais(QApplication& app) {
    const QLocale francais(QLocale::French, QLocale::France);
    QLocale::setDefault(francais);
    auto* traducteur = new QTranslator(&app);
    if (!traducteur->load(francais, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}

// ---- Dialogues -------------------------------------------------------------

int DialoguesQt::MsgBox(const std::string& prompt, int boutons, const std::string& titre) {
    QMessageBox boite(parent_);
    boite.setText(TexteDeBoite(prompt));
    boite.setWindowTitle(TitreBoite(titre));
    // The box is at least as wide as its title (the box sizes itself from its
    // text only: a blank row as wide as the title is added under it).
    if (auto* grille = qobject_cast<QGridLayout*>(boite.layout())) {
        auto* rangee = new QSpacerItem(LargeurPourLeTitre(boite.windowTitle()), 0, QSizePolicy::Minimum,
                                       QSizePolicy::Minimum);
        grille->addItem(rangee, grille->rowCount(), 0, 1, grille->columnCount());
        // A text that the box's own width would make taller than two thirds
        // of the screen's room: the box made wider, as little as needed for
        // that, up to the widest a message box takes on that screen (a tall
        // narrow box may not show its buttons, and is hard to read).
        const QSize place = PlaceDUneBoite(parent_);
        const int largeurEcran = place.width() + CadreSuppose.left() + CadreSuppose.right();
        const int plusLarge = largeurEcran <= 1024 ? largeurEcran : std::min(largeurEcran - 480, 1000);
        const int hauteur = place.height() * 2 / 3;
        auto* texte = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (texte && boite.fontMetrics()
                                 .boundingRect(QRect(0, 0, LargeurDUneBoite, 1 << 24), Qt::TextWordWrap, boite.text())
                                 .height() > hauteur) {
            texte->setWordWrap(true);
            const QMargins marges = grille->contentsMargins();
            for (int l = std::max(LargeurDUneBoite, rangee->sizeHint().width()); l < std::min(plusLarge, place.width());
                 l += 20) {
                rangee->changeSize(l - marges.left() - marges.right(), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
                grille->invalidate();
                if (grille->totalHeightForWidth(l) <= hauteur) break;
            }
        }
    }
    switch (boutons & 0xF0) {
        case Boutons::Critique: boite.setIcon(QMessageBox::Critical); break;
        case Boutons::Question: boite.setIcon(QMessageBox::Question); break;
        case Boutons::Exclamation: boite.setIcon(QMessageBox::Warning); break;
        case Boutons::Information: boite.setIcon(QMessageBox::Information); break;
        default: break;
    }
    struct B { QMessageBox::StandardButton b; int code; };
    std::vector<B> liste;
    switch (boutons & 0x0F) {
        case Boutons::OKAnnuler: liste = {{QMessageBox::Ok, 1}, {QMessageBox::Cancel, 2}}; break;
        case Boutons::AbandonReessayerIgnorer:
            liste = {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
            break;
        case Boutons::OuiNonAnnuler:
            liste = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}, {QMessageBox::Cancel, 2}};
            break;
        case Boutons::OuiNon: liste = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}}; break;
        case Boutons::ReessayerAnnuler: liste = {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, 2}}; break;
        default: liste = {{QMessageBox::Ok, 1}}; break;
    }
    QMessageBox::StandardButtons ensemble;
    for (const auto& b : liste) ensemble |= b.b;
    boite.setStandardButtons(ensemble);
    std::size_t defaut = (boutons & Boutons::DefautBouton3) ? 2 : (boutons & Boutons::DefautBouton2) ? 1 : 0;
    if (defaut < liste.size()) boite.setDefaultButton(liste[defaut].b);
    // Escape or the window's close box answer Cancel where offered, else No,
    // else the only button: never a Yes the user did not give.
    B fuite = liste.front();
    for (const auto& b : liste) if (b.code == Reponse::Non) fuite = b;
    for (const auto& b : liste) if (b.code == Reponse::Annuler) fuite = b;
    boite.setEscapeButton(fuite.b);
    boite.exec();
    auto clique = boite.standardButton(boite.clickedButton());
    for (const auto& b : liste) if (b.b == clique) return b.code;
    return fuite.code;
}

std::string DialoguesQt::InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) {
    QInputDialog boite(parent_);
    boite.setWindowTitle(TitreBoite(titre));
    boite.setLabelText(TexteDeBoite(prompt));
    boite.setInputMode(QInputDialog::TextInput);
    boite.setTextValue(Q(defaut));
    // The box's layout sets its size from its controls': the prompt is made
    // as wide as the title needs, and as its longest line, which wraps where
    // it is wider than the screen has room for.
    if (auto* texte = boite.findChild<QLabel*>()) {
        const QSize place = PlaceDUneBoite(parent_);
        const int lignes = texte->fontMetrics().boundingRect(QRect(0, 0, 1 << 24, 1 << 24), 0, boite.labelText()).width();
        texte->setWordWrap(true);
        texte->setMinimumWidth(std::max(LargeurPourLeTitre(boite.windowTitle()), std::min(lignes, place.width() - 40)));
    }
    return boite.exec() == QDialog::Accepted ? boite.textValue().toStdString() : std::string();
}

// ---- Surfaces --------------------------------------------------------------

QColor CouleurQt(Couleur c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QString PoliceInstallee(const std::string& nom) {
    if (nom == "Arial" || nom == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    if (nom == "Arial Narrow") return QStringLiteral("Liberation Sans Narrow");
    if (nom == "Times New Roman") return QStringLiteral("Liberation Serif");
    if (nom == "Courier New") return QStringLiteral("Liberation Mono");
    if (nom == "Wingdings" || nom == "Akhbar MT") return QStringLiteral("DejaVu Sans");
    return Q(nom);
}

QString TexteDeLaPolice(const std::string& nom, const std::string& texte) {
    QString t = Q(texte);
    if (nom == "Wingdings") {
        for (QChar& c : t) {
            if (c.unicode() == 93) c = QChar(0x2638);
            else if (c.unicode() >= 94 && c.unicode() <= 105) c = QChar(0x2648 + (c.unicode() - 94));
        }
    } else if (nom == "Akhbar MT") {
        for (QChar& c : t)
            if (c >= QChar('P') && c <= QChar('Y')) c = QChar(0x0660 + (c.unicode() - 'P'));
    }
    return t;
}

SurfaceQt::SurfaceQt(QPaintDevice* device) : device_(device) {
    peintre_.begin(device_);
    peintre_.setRenderHint(QPainter::Antialiasing, true);
    ux2_ = LargeurMm();
    uy2_ = HauteurMm();
    police_ = QFont(PoliceInstallee(nomPolice_), 10);
}

SurfaceQt::~SurfaceQt() { Fermer(); }

void SurfaceQt::Fermer() {
    if (peintre_.isActive()) peintre_.end();
}

double SurfaceQt::LargeurMm() const { return device_->width() * 25.4 / device_->logicalDpiX(); }
double SurfaceQt::HauteurMm() const { return device_->height() * 25.4 / device_->logicalDpiY(); }

void SurfaceQt::Echelle(double x1, double y1, double x2, double y2) {
    if (x1 == x2 || y1 == y2) return;
    ux1_ = x1; uy1_ = y1; ux2_ = x2; uy2_ = y2;
}

double SurfaceQt::EchelleX() const { return device_->width() / (ux2_ - ux1_); }
double SurfaceQt::EchelleY() const { return device_->height() / (uy2_ - uy1_); }

QPointF SurfaceQt::VersPixels(double x, double y) const {
    return {(x - ux1_) * EchelleX(), (y - uy1_) * EchelleY()};
}

const QPen& SurfaceQt::Stylo(Couleur c) {
    if (c == styloCouleur_ && epaisseur_ == styloEpaisseur_ && style_ == styloStyle_) return stylo_;
    styloCouleur_ = c;
    styloEpaisseur_ = epaisseur_;
    styloStyle_ = style_;
    QPen p(CouleurQt(c));
    p.setWidth(epaisseur_);
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine, Qt::NoPen};
    // A pen wider than one dot draws the broken styles solid; 6 (solid inside
    // the width) and any other code draw solid.
    int style = style_ >= 0 && style_ <= 5 ? style_ : 0;
    if (epaisseur_ > 1 && style >= 1 && style <= 4) style = 0;
    p.setStyle(styles[style]);
    stylo_ = p;
    return stylo_;
}

bool SurfaceQt::HorsDuCadre(QPointF a, QPointF b, double marge) const {
    // Only where user units map straight to the device's pixels.
    if (!peintre_.isActive() || peintre_.worldTransform().type() != QTransform::TxNone) return false;
    return std::max(a.x(), b.x()) + marge < 0 || std::min(a.x(), b.x()) - marge > device_->width() ||
           std::max(a.y(), b.y()) + marge < 0 || std::min(a.y(), b.y()) - marge > device_->height();
}

void SurfaceQt::Effacer() {
    peintre_.save();
    peintre_.resetTransform();
    peintre_.fillRect(QRect(0, 0, device_->width(), device_->height()), fond_);
    peintre_.restore();
    cx_ = ux1_;
    cy_ = uy1_;
    if (Modifiee) Modifiee();
}

void SurfaceQt::CouleurFond(Couleur c) {
    fond_ = CouleurQt(c);
    Effacer();
}

void SurfaceQt::EpaisseurTrait(int pixels) { epaisseur_ = pixels < 1 ? 1 : pixels; }
void SurfaceQt::StyleTrait(int style) { style_ = style; }

void SurfaceQt::Ligne(double x1, double y1, double x2, double y2, Couleur c) {
    // The transparent pen draws nothing, nor does a segment that stays on
    // one side of the device, beyond its width and the smoothing's pixel.
    if (style_ != 5) {
        const QPointF a = VersPixels(x1, y1), b = VersPixels(x2, y2);
        if (!HorsDuCadre(a, b, epaisseur_ + 2.0)) {
            peintre_.setPen(Stylo(c));
            peintre_.drawLine(a, b);
        }
    }
    cx_ = x2;
    cy_ = y2;
    if (Modifiee) Modifiee();
}

void SurfaceQt::Point(double x, double y, Couleur c) {
    peintre_.setPen(Stylo(c));
    peintre_.drawPoint(VersPixels(x, y));
    if (Modifiee) Modifiee();
}

void SurfaceQt::Rectangle(double x1, double y1, double x2, double y2, Couleur c) {
    peintre_.setPen(Stylo(c));
    peintre_.setBrush(Qt::NoBrush);
    peintre_.drawRect(QRectF(VersPixels(x1, y1), VersPixels(x2, y2)).normalized());
    cx_ = x2;
    cy_ = y2;
    if (Modifiee) Modifiee();
}

void SurfaceQt::Cercle(double x, double y, double r, Couleur c, bool remplir, Couleur remplissage) {
    const double rx = std::fabs(r * EchelleX());  // a circle stays round: its radius is in x units
    const QPointF centre = VersPixels(x, y);
    const QPointF coin(rx, rx);
    // A disc wholly beside the device leaves every pixel as it was.
    if (!HorsDuCadre(centre - coin, centre + coin, epaisseur_ + 2.0)) {
        peintre_.setPen(Stylo(c));
        // Each filled shape sets its own fill (the lines and texts use none).
        if (remplir) {
            if (pinceauCouleur_ != remplissage) {
                pinceau_ = QBrush(CouleurQt(remplissage));
                pinceauCouleur_ = remplissage;
            }
            peintre_.setBrush(pinceau_);
        } else {
            peintre_.setBrush(Qt::NoBrush);
        }
        peintre_.drawEllipse(centre, rx, rx);
    }
    if (Modifiee) Modifiee();
}

void SurfaceQt::Police(const std::string& nom, double taille, bool gras) {
    nomPolice_ = nom;
    const double t = taille > 0 && std::isfinite(taille) ? taille : 8;
    // The fonts already made are kept: a font keeps what it learnt of its
    // face (metrics, glyphs), which a new one would look up again.
    auto deja = std::find_if(polices_.begin(), polices_.end(), [&](const PoliceFaite& p) {
        return p.taille == t && p.gras == gras && p.nom == nom;
    });
    if (deja != polices_.end()) {
        police_ = deja->police;
    } else {
        police_ = QFont(PoliceInstallee(nom));
        police_.setPointSizeF(t);
        police_.setBold(gras);
        if (polices_.size() >= 8) polices_.erase(polices_.begin());
        polices_.push_back({nom, t, gras, police_});
    }
}

std::string SurfaceQt::PoliceEnUsage() const {
    const QString reelle = QFontInfo(police_).family();
    if (reelle.compare(PoliceInstallee(nomPolice_), Qt::CaseInsensitive) == 0) return nomPolice_;
    return reelle.toStdString();
}

double SurfaceQt::TaillePolice() const { return police_.pointSizeF(); }

void SurfaceQt::Position(double x, double y) {
    cx_ = x;
    cy_ = y;
}

void SurfaceQt::Texte(const std::string& texte, Couleur c) {
    // The painter keeps the font between texts until another is asked (a
    // label written larger then the size put back finds it still there).
    const double taille = police_.pointSizeF();
    const bool gras = police_.bold();
    if (taille != poseeTaille_ || gras != poseeGras_ || nomPolice_ != poseeNom_) {
        peintre_.setFont(police_);
        poseeNom_ = nomPolice_;
        poseeTaille_ = taille;
        poseeGras_ = gras;
    }
    if (plumeTexteCouleur_ != c) {
        plumeTexte_ = QPen(CouleurQt(c));
        plumeTexteCouleur_ = c;
    }
    peintre_.setPen(plumeTexte_);
    QFontMetricsF m(police_, device_);
    const QString tout = TexteDeLaPolice(nomPolice_, texte);
    if (!tout.contains(QChar('\n')) && !tout.contains(QChar('\r')) && !tout.contains(QChar('\t'))) {
        // One line without tabs, the usual case: nothing to split.
        const QPointF p = VersPixels(cx_, cy_);
        peintre_.drawText(QPointF(p.x(), p.y() + m.ascent()), tout);
        cy_ += m.height() / EchelleY();
    } else {
        // Tab stops every eight average characters from the text's x.
        const double tabulation = 8 * m.averageCharWidth();
        for (QString ligne : tout.split(QChar('\n'))) {
            ligne.remove(QChar('\r'));
            const QPointF p = VersPixels(cx_, cy_);
            double x = 0;
            const QStringList morceaux = ligne.split(QChar('\t'));
            for (qsizetype i = 0; i < morceaux.size(); ++i) {
                if (i > 0 && tabulation > 0) x = (std::floor(x / tabulation) + 1) * tabulation;
                peintre_.drawText(QPointF(p.x() + x, p.y() + m.ascent()), morceaux[i]);
                // The last piece's width serves nothing.
                if (i + 1 < morceaux.size()) x += m.horizontalAdvance(morceaux[i]);
            }
            cy_ += m.height() / EchelleY();
        }
    }
    if (Modifiee) Modifiee();
}

double SurfaceQt::LargeurTexte(const std::string& texte) {
    QFontMetricsF m(police_, device_);
    return m.horizontalAdvance(Q(texte)) / std::fabs(EchelleX());
}

double SurfaceQt::HauteurTexte(const std::string&) {
    QFontMetricsF m(police_, device_);
    return m.height() / std::fabs(EchelleY());
}

namespace {
std::unique_ptr<QImage> NouvelleImage(int l, int h, double dpi) {
    auto image = std::make_unique<QImage>(l, h, QImage::Format_ARGB32_Premultiplied);
    int parMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image->setDotsPerMeterX(parMetre);
    image->setDotsPerMeterY(parMetre);
    image->fill(Qt::white);
    return image;
}
}  // namespace

SurfaceImage::SurfaceImage(int largeurPx, int hauteurPx, double dpi)
    : SurfaceImage(NouvelleImage(largeurPx, hauteurPx, dpi)) {}

SurfaceImage::SurfaceImage(std::unique_ptr<QImage> image) : SurfaceQt(image.get()), image_(std::move(image)) {
    Echelle(0, 0, LargeurMm(), HauteurMm());
}

double SurfaceImage::LargeurMm() const { return image_->width() * 1000.0 / image_->dotsPerMeterX(); }
double SurfaceImage::HauteurMm() const { return image_->height() * 1000.0 / image_->dotsPerMeterY(); }

void SurfaceImage::Redimensionner(int largeurPx, int hauteurPx) {
    if (largeurPx < 1) largeurPx = 1;
    if (hauteurPx < 1) hauteurPx = 1;
    if (largeurPx == image_->width() && hauteurPx == image_->height()) return;
    auto nouvelle = std::make_unique<QImage>(largeurPx, hauteurPx, image_->format());
    nouvelle->setDotsPerMeterX(image_->dotsPerMeterX());
    nouvelle->setDotsPerMeterY(image_->dotsPerMeterY());
    nouvelle->fill(fond_);
    const QPainter::RenderHints rendu = peintre_.renderHints();
    Fermer();
    {
        QPainter p(nouvelle.get());
        p.drawImage(0, 0, *image_);
    }
    image_ = std::move(nouvelle);
    device_ = image_.get();
    peintre_.begin(device_);
    peintre_.setRenderHints(rendu);
    poseeTaille_ = -1;  // a new painter starts with the default font
    Echelle(0, 0, LargeurMm(), HauteurMm());
}

// ---- Clipboard -------------------------------------------------------------

ImageRGB VersImageRGB(const QImage& image) {
    const QImage i = image.convertToFormat(QImage::Format_ARGB32);
    ImageRGB r;
    r.largeur = i.width();
    r.hauteur = i.height();
    r.pixels.reserve(static_cast<std::size_t>(r.largeur) * static_cast<std::size_t>(r.hauteur));
    for (int y = 0; y < r.hauteur; ++y)
        for (int x = 0; x < r.largeur; ++x) r.pixels.push_back(i.pixel(x, y));
    return r;
}

void PressePapiersQt::EcrireTexte(const std::string& texte) { QApplication::clipboard()->setText(Q(texte)); }
std::string PressePapiersQt::LireTexte() { return QApplication::clipboard()->text().toStdString(); }
void PressePapiersQt::EcrireImage(const ImageRGB& image) {
    QImage i(image.largeur, image.hauteur, QImage::Format_ARGB32);
    for (int y = 0; y < image.hauteur; ++y)
        for (int x = 0; x < image.largeur; ++x)
            i.setPixel(x, y, image.pixels[static_cast<std::size_t>(y * image.largeur + x)]);
    QApplication::clipboard()->setImage(i);
}

// ---- Printer ---------------------------------------------------------------

ImprimanteQt::ImprimanteQt(QWidget* parent) : parent_(parent), repertoire_(QDir::currentPath()) {}
ImprimanteQt::~ImprimanteQt() = default;

namespace {
// The default printer, or the A4 of the PDF output where none is installed
// or a PDF file is imposed; then the paper and orientation of the printer
// set-up, when it was made.
void Preparer(QPrinter& p, bool pdfImpose, const std::optional<QPageLayout>& mise) {
    if (pdfImpose || !p.isValid() || p.printerName().isEmpty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageSize(QPageSize(QPageSize::A4));
    }
    if (mise) {
        p.setPageSize(mise->pageSize());
        p.setPageOrientation(mise->orientation());
    }
}

// The printer of a document; where none is installed, the print dialog lets
// the user choose a PDF file instead, proposed under the document's name in
// `repertoire`. With `pdf` named, that file without the dialog.
std::unique_ptr<QPrinter> ChoisirImprimante(QWidget* parent, bool paysage, const std::string& titre,
                                            const QString& repertoire, const QString& pdf,
                                            const std::optional<QPageLayout>& mise) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setDocName(Q(titre));
    const bool sansImprimante = !p->isValid() || p->printerName().isEmpty();
    Preparer(*p, !pdf.isEmpty(), mise);
    if (paysage) p->setPageOrientation(QPageLayout::Landscape);
    if (!pdf.isEmpty()) {
        p->setOutputFileName(pdf);
    } else if (sansImprimante) {
        p->setOutputFileName(QDir(repertoire).filePath(Q(NomDeFichierSur(titre)) + QStringLiteral(".pdf")));
        QPrintDialog d(p.get(), parent);
        if (d.exec() != QDialog::Accepted) return nullptr;
    }
    return p;
}

// The report area's look: "Arial" 12 points (16 pixels at 96 dpi), its
// columns as the text areas lay them out.
constexpr int kPixelsPoliceRapport = 16;
constexpr double kPixelsParPouce = 96;

// Width of the page's printable area in the report area's pixels.
double LargeurUtile(const QPrinter& p) {
    return p.pageLayout().paintRectPixels(p.resolution()).width() * kPixelsParPouce / p.resolution();
}
}  // namespace

bool ImprimerRapport(QPrinter& imprimante, const std::string& texte) {
    QFont police(PoliceInstallee("Arial"));
    police.setPixelSize(kPixelsPoliceRapport);

    // Each line of the text laid out once, in the report area's pixels, with
    // the tab stops of the report area.
    QStringList textes = Q(texte).split(QChar('\n'));
    for (QString& ligne : textes) ligne.remove(QChar('\r'));
    const std::vector<QList<QTextOption::Tab>> tabulations = TabulationsDesLignes(textes, police);
    std::vector<std::unique_ptr<QTextLayout>> lignes;
    double plusLarge = 0;
    for (qsizetype i = 0; i < textes.size(); ++i) {
        lignes.push_back(LigneDisposee(textes[i], police, tabulations[static_cast<std::size_t>(i)]));
        if (lignes.back()->lineCount() > 0)
            plusLarge = std::max(plusLarge, lignes.back()->lineAt(0).naturalTextWidth());
    }

    if (plusLarge > LargeurUtile(imprimante) && imprimante.pageLayout().orientation() == QPageLayout::Portrait)
        imprimante.setPageOrientation(QPageLayout::Landscape);
    const double reduction = plusLarge > 0 ? std::min(1.0, LargeurUtile(imprimante) / plusLarge) : 1.0;
    const double echelle = imprimante.resolution() / kPixelsParPouce * reduction;
    const double hauteurPage = imprimante.pageLayout().paintRectPixels(imprimante.resolution()).height() / echelle;
    const double interligne = QFontMetricsF(police).lineSpacing();

    QPainter peintre;
    if (!peintre.begin(&imprimante)) return false;
    peintre.scale(echelle, echelle);
    double y = 0;
    for (const auto& l : lignes) {
        if (y > 0 && y + interligne > hauteurPage) {
            imprimante.newPage();
            y = 0;
        }
        l->draw(&peintre, QPointF(0, y));
        y += interligne;
    }
    return peintre.end();
}

bool ImprimanteQt::ImprimerTexte(const std::string& texte, const std::string& titre) {
    auto p = ChoisirImprimante(parent_, false, titre, repertoire_, pdf_, mise_);
    if (!p) return false;
    return ImprimerRapport(*p, texte);
}

std::optional<FormatPapier> ImprimanteQt::PapierParDefaut() {
    // No dialog: the page the printing would use.
    QPrinter p(QPrinter::HighResolution);
    Preparer(p, !pdf_.isEmpty(), mise_);
    const QSizeF mm = p.pageLayout().fullRect(QPageLayout::Millimeter).size();
    if (!(mm.width() > 0 && mm.height() > 0)) return std::nullopt;
    return FormatPapier{mm.width(), mm.height()};
}

int ImprimanteQt::Orientation() {
    QPrinter p(QPrinter::HighResolution);
    Preparer(p, !pdf_.isEmpty(), mise_);
    return p.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

std::optional<int> ImprimanteQt::ConfigurerImpression() {
    QPrinter p(QPrinter::HighResolution);
    Preparer(p, !pdf_.isEmpty(), mise_);
    if (!p.isValid()) return std::nullopt;
    QPageSetupDialog d(&p, parent_);
    if (d.exec() == QDialog::Accepted) mise_ = p.pageLayout();
    return Orientation();
}

Surface* ImprimanteQt::Commencer(bool paysage, const std::string& titre) {
    surface_.reset();
    printer_ = ChoisirImprimante(parent_, paysage, titre, repertoire_, pdf_, mise_);
    if (!printer_) return nullptr;
    // The drawing is placed from the paper's corner, so the surface covers
    // the whole sheet; pen widths count dots of 1/600 inch on a PDF.
    printer_->setFullPage(true);
    if (printer_->outputFormat() == QPrinter::PdfFormat) printer_->setResolution(600);
    surface_ = std::make_unique<SurfaceQt>(printer_.get());
    if (!surface_->Peintre().isActive()) {
        surface_.reset();
        printer_.reset();
        return nullptr;
    }
    return surface_.get();
}

void ImprimanteQt::NouvellePage() {
    if (printer_) printer_->newPage();
}

bool ImprimanteQt::Terminer() {
    bool ok = surface_ != nullptr && surface_->Peintre().isActive();
    if (surface_) ok = surface_->Peintre().end() && ok;
    surface_.reset();
    printer_.reset();
    return ok;
}

// ---- Clock and system ------------------------------------------------------

namespace {
InstantHorloge Decomposer(const QDateTime& t) {
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()};
}
}  // namespace

InstantHorloge HorlogeQt::MaintenantUTC() { return Decomposer(QDateTime::currentDateTimeUtc()); }
InstantHorloge HorlogeQt::MaintenantLocal() { return Decomposer(QDateTime::currentDateTime()); }
double HorlogeQt::SecondesDepuisMinuit() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void SystemeQt::Sablier(bool actif) {
    if (actif && !sablier_) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!actif && sablier_) QApplication::restoreOverrideCursor();
    sablier_ = actif;
}
TailleEcran SystemeQt::Ecran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran) return {1920 * 15, 1080 * 15};
    const QRect g = ecran->geometry();
    return {g.width() * 15.0, g.height() * 15.0};
}

void SystemeQt::Bip() { QApplication::beep(); }
void SystemeQt::PomperEvenements() { QApplication::processEvents(); }
