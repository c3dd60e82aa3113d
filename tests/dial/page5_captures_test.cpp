// Offscreen picture of page 5 after the commit of a bifilar dial, written as
// captures/page5.png in the directory the tests run from, with a few pixels
// checked: the green step marker, the yellow commit button, the dark ink of
// the values shown.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>

#include <filesystem>

#include "banc_page5.h"

using namespace banc_page5;

namespace {

// A pixel near the middle of a control's left edge, in the page's picture
// (clear of the caption, which is centred).
QColor Fond(Form5& p, const QImage& image, const std::string& nom) {
    QWidget* w = p.Widget(nom);
    const QPoint c = w->mapTo(&p, QPoint(6, w->height() / 2));
    return image.pixelColor(c);
}

// Some dark ink inside a control.
bool Encre(Form5& p, const QImage& image, const std::string& nom) {
    QWidget* w = p.Widget(nom);
    const QPoint o = w->mapTo(&p, QPoint(0, 0));
    for (int y = o.y(); y < o.y() + w->height(); ++y)
        for (int x = o.x(); x < o.x() + w->width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) return true;
    return false;
}

}  // namespace

TEST(Captures, Page5ApresUnCommitDeBifilaire) {
    const std::filesystem::path sortie = std::filesystem::current_path() / "captures";
    std::filesystem::create_directories(sortie);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Banc b;
    Form5& p = b.Remplie(810, "48.83", "-28", "90");
    ASSERT_TRUE(b.actions.Executer(b.e, ActionPage::Page5Type));  // the type's line and constraint
    ASSERT_EQ(p.LireTexte("Text20"), " 810 : Bifilaire (Michnik) ");
    b.t.dialogues.Message(QuestionCommit, Reponse::Oui)
        .Message("La distance du fil vertical, supérieur, proposée, rend le cadran équiangulaire")
        .SaisieContenant("donner la distance du fil vertical", "1.7")
        .Saisie(BoiteUnite("Distance cadran  /  fil linférieur, horizontal "), "")
        .MessageContenant(" Autre fil à : ");
    p.Command3_Click();
    ASSERT_TRUE(b.t.dialogues.Epuise());
    ASSERT_EQ(p.CouleurBouton("Command5"), CouleurEtape::Suivante);
    EXPECT_EQ(p.LireTexte("Text16"), " 1.7");
    QApplication::processEvents();

    const QImage image = p.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 1000);
    const std::filesystem::path fichier = sortie / "page5.png";
    ASSERT_TRUE(image.save(QString::fromStdString(fichier.string())));
    EXPECT_GT(std::filesystem::file_size(fichier), 10000u);

    EXPECT_EQ(Fond(p, image, "Command5"), QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(Fond(p, image, "Command3"), QColor(0xFF, 0xFF, 0x00));
    for (const char* t : {"Text3", "Text11", "Text16", "Text20"}) EXPECT_TRUE(Encre(p, image, t)) << t;
}
