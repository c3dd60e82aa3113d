// Offscreen pictures of page 4 and page 6, written as PNG files into the
// directory the tests run from (captures/), so that their layout can be looked at.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <algorithm>

#include "banc_catalogue.h"

using namespace banc_catalogue;

TEST(Captures, Page4EtPage6) {
    const std::filesystem::path sortie = std::filesystem::current_path() / "captures";
    std::filesystem::create_directories(sortie);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Banc b;
    Form4& p4 = b.p4();
    CliquerOption(p4, "Option1");
    CliquerLigne(p4.Liste("List1"), LigneDuNumero(p4.Lignes(), 710));
    // Page 6 lists the type in force, and says that 710 is not yet.
    b.t.dialogues.Message(MessageTypePrisPasEnVigueur(710, b.e.cadran.Catalogue_Cadrans.NomVulgaire(710), 700),
                          Reponse::OK);
    Form6& p6 = b.Ouvrir(700);
    CliquerLigne(p6.Liste("List1"), LigneDuNumero(p6.Lignes(), 3030));
    p6.Cocher(LigneDuNumero(p6.Lignes(), 3070), true);
    QApplication::processEvents();
    for (auto [page, nom] : {std::pair<QWidget*, const char*>{&p4, "page4.png"}, {&p6, "page6.png"}}) {
        QImage image = page->grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 1000);
        const std::filesystem::path fichier = sortie / nom;
        ASSERT_TRUE(image.save(QString::fromStdString(fichier.string())));
        EXPECT_GT(std::filesystem::file_size(fichier), 10000u);
    }
}

namespace {

// Rows of the picture of a widget that hold ink darker than mid grey.
bool EncreDansLesLignes(const QImage& image, int de, int a) {
    for (int y = std::max(de, 0); y < std::min(a, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

}  // namespace

// Every option caption holds in its place: on one line, or wrapped on as
// many lines as its height takes, in the page's font (a frame's bold caption
// does not make its options bold).
TEST(Captures, LegendesDesOptionsEntieres) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Banc b;
    Form4& p4 = b.p4();
    Form6& p6 = b.Ouvrir(700);
    for (Formulaire* page : {static_cast<Formulaire*>(&p4), static_cast<Formulaire*>(&p6)}) {
        for (QRadioButton* o : page->findChildren<QRadioButton*>()) {
            const std::string nom = page->windowTitle().toStdString() + " " + o->objectName().toStdString();
            EXPECT_FALSE(o->font().bold()) << nom;
            QStyleOptionButton opt;
            opt.initFrom(o);
            opt.text = o->text();
            const QRect zone = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, o);
            const QRect besoin =
                o->fontMetrics().boundingRect(zone, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, o->text());
            EXPECT_LE(besoin.width(), zone.width()) << nom;
            EXPECT_LE(besoin.height(), o->height()) << nom;
        }
    }
    // Page 4's fourth option does not hold on one line: it is drawn on two,
    // so ink shows near its top and near its bottom.
    QRadioButton* o4 = p4.Option("Option4");
    const QImage image = o4->grab().toImage();
    const int h = image.height();
    EXPECT_TRUE(EncreDansLesLignes(image, 0, h / 5)) << h;
    EXPECT_TRUE(EncreDansLesLignes(image, h - h / 5, h)) << h;
    // A one-line caption stays in the middle.
    const QImage une = p4.Option("Option1")->grab().toImage();
    EXPECT_FALSE(EncreDansLesLignes(une, 0, une.height() / 5));
}
