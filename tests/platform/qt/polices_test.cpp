// The faces of the Qt surface: the installed faces that stand in for the
// original's (and that they hold the zodiac signs and the Arabic-Indic
// digits), the face in use and the font size it reports, the symbol and
// Arabic-script codes drawn as those Unicode characters, texts of several
// lines, and sizes or places far beyond any page.
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/plateforme_qt.h"

namespace {

// The dark pixels of an image (text drawn in black on white).
int Sombres(const QImage& i) {
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) n += qGray(i.pixel(x, y)) < 128;
    return n;
}

// One text written at (5, 5) mm in the face and size given, on a white image.
QImage Ecrit(const std::string& face, const std::string& texte, double taille = 24) {
    SurfaceImage s(200, 120);
    s.Peintre().setRenderHint(QPainter::Antialiasing, false);
    s.CouleurFond(0xFFFFFF);
    s.Police(face, taille, false);
    s.Position(5, 5);
    s.Texte(texte, 0);
    s.Fermer();
    return s.Image().copy();
}

std::string Utf8(char32_t c) { return QString::fromUcs4(&c, 1).toStdString(); }

TEST(Polices, FacesInstalleesEtLeursCaracteres) {
    for (const char* nom : {"Arial", "MS Sans Serif", "Times New Roman", "Arial Narrow", "Wingdings", "Akhbar MT"}) {
        const QFont f(PoliceInstallee(nom));
        EXPECT_EQ(QFontInfo(f).family(), PoliceInstallee(nom)) << nom << ": its stand-in face is not installed";
    }
    const QRawFont symboles = QRawFont::fromFont(QFont(PoliceInstallee("Wingdings")));
    ASSERT_TRUE(symboles.isValid());
    EXPECT_TRUE(symboles.supportsCharacter(char32_t(0x2638)));
    for (char32_t c = 0x2648; c <= 0x2653; ++c) EXPECT_TRUE(symboles.supportsCharacter(c)) << std::hex << static_cast<unsigned>(c);
    const QRawFont arabe = QRawFont::fromFont(QFont(PoliceInstallee("Akhbar MT")));
    ASSERT_TRUE(arabe.isValid());
    for (char32_t c = 0x0660; c <= 0x0669; ++c) EXPECT_TRUE(arabe.supportsCharacter(c)) << std::hex << static_cast<unsigned>(c);
}

TEST(Polices, PoliceEnUsageEtTaille) {
    SurfaceImage s(100, 100);
    // A new surface writes in "Arial" at 10 points.
    EXPECT_EQ(s.PoliceEnUsage(), "Arial");
    EXPECT_DOUBLE_EQ(s.TaillePolice(), 10);
    for (const char* nom : {"Arial", "MS Sans Serif", "Times New Roman", "Wingdings", "Akhbar MT"}) {
        s.Police(nom, 9.75, true);
        EXPECT_EQ(s.PoliceEnUsage(), nom);
        EXPECT_DOUBLE_EQ(s.TaillePolice(), 9.75);
    }
    // A face the machine does not have reports the face put in its place.
    s.Police("Police Absente De Cette Machine", 12, false);
    EXPECT_NE(s.PoliceEnUsage(), "Police Absente De Cette Machine");
    EXPECT_FALSE(s.PoliceEnUsage().empty());
    EXPECT_DOUBLE_EQ(s.TaillePolice(), 12);
}

TEST(Polices, CodesDesSymbolesEtDesChiffresArabes) {
    struct Cas {
        const char* face;
        std::string code;
        char32_t unicode;
    };
    const Cas cas[] = {{"Wingdings", "]", 0x2638}, {"Wingdings", "^", 0x2648}, {"Wingdings", "c", 0x264D},
                       {"Wingdings", "i", 0x2653}, {"Akhbar MT", "P", 0x0660}, {"Akhbar MT", "U", 0x0665},
                       {"Akhbar MT", "Y", 0x0669}};
    for (const Cas& c : cas) {
        EXPECT_EQ(TexteDeLaPolice(c.face, c.code), QString::fromUcs4(&c.unicode, 1)) << c.face << " " << c.code;
        // Drawn as the Unicode character in its stand-in face, not as the letter.
        const QImage code = Ecrit(c.face, c.code);
        EXPECT_GT(Sombres(code), 5) << c.face << " " << c.code;
        EXPECT_EQ(code, Ecrit("DejaVu Sans", Utf8(c.unicode))) << c.face << " " << c.code;
        EXPECT_NE(code, Ecrit("DejaVu Sans", c.code)) << c.face << " " << c.code;
    }
    // Other codes and other faces keep their characters.
    EXPECT_EQ(TexteDeLaPolice("Wingdings", "Aj"), QStringLiteral("Aj"));
    EXPECT_EQ(TexteDeLaPolice("Akhbar MT", "OZ5"), QStringLiteral("OZ5"));
    EXPECT_EQ(TexteDeLaPolice("Arial", "^P"), QStringLiteral("^P"));
}

TEST(Polices, TexteDePlusieursLignes) {
    // The second line starts below the first, at the same x; the tab and
    // the CR draw no mark of their own.
    const QImage deux = Ecrit("Arial", "I \r\n I", 20);
    const QImage un = Ecrit("Arial", "I", 20);
    int lignesAvecEncre = 0, colonneMin = 1000, colonneMax = 0;
    for (int y = 0; y < deux.height(); ++y) {
        bool encre = false;
        for (int x = 0; x < deux.width(); ++x)
            if (qGray(deux.pixel(x, y)) < 128) {
                encre = true;
                colonneMin = std::min(colonneMin, x);
                colonneMax = std::max(colonneMax, x);
            }
        lignesAvecEncre += encre;
    }
    int lignesUn = 0;
    for (int y = 0; y < un.height(); ++y) {
        bool encre = false;
        for (int x = 0; x < un.width(); ++x) encre = encre || qGray(un.pixel(x, y)) < 128;
        lignesUn += encre;
    }
    EXPECT_EQ(lignesAvecEncre, 2 * lignesUn);
    // " I" on the second line: one blank further right than the first "I".
    EXPECT_GT(colonneMax - colonneMin, 2);
    EXPECT_LT(colonneMax - colonneMin, 40);
    const QImage tab = Ecrit("Arial", "\tI", 20);
    EXPECT_EQ(Sombres(tab), Sombres(un));
}

TEST(Polices, TaillesEtPlacesDemesurees) {
    // A clock-face numeral at a scale of 10^6 % (160000 points), and texts
    // and discs placed beyond any page, are drawn (or clipped) quickly.
    QElapsedTimer t;
    t.start();
    SurfaceImage s(400, 300);
    s.CouleurFond(0xFFFFFF);
    s.Police("Arial", 160000, false);
    s.Position(10, 10);
    s.Texte("12", 0);
    s.Police("Wingdings", 8, false);
    for (double v : {1e300, -1e300, 1e7, -1e7}) {
        s.Position(v, 20);
        s.Texte("^", 0);
        s.Position(20, v);
        s.Texte("^", 0);
        s.Cercle(v, v, 2, 0x0000FF, true, 0x00FFFF);
    }
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_DOUBLE_EQ(s.TaillePolice(), 8);
}

}  // namespace
