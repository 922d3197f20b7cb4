// Where the substitute fonts are missing, the windows' families still resolve to a
// font that has every letter, and texts still draw.
#include "../Letters.h"

#include "toolkit/Controls.h"
#include "toolkit/Graphics.h"
#include "toolkit/platform/Platform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As on a machine without wine's fonts.
        platform::installFontSubstitutes({QStringLiteral("/nonexistent/tahoma.ttf"),
                                          QStringLiteral("/nonexistent/ms_sans_serif.ttf")});
    }

    void familiesFallBackWithEveryLetter_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::newRow("Tahoma") << "Tahoma" << russianLetters() + kazakhLetters();
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << russianLetters() + kazakhLetters();
        QTest::newRow("Times New Roman") << "Times New Roman" << russianLetters() + kazakhLetters();
    }
    void familiesFallBackWithEveryLetter()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        const std::u16string name = family.toStdU16String();
        const QFont font = TFont{name.c_str(), 19, fsBold, clBlack}.toQFont();
        const QString resolved = QFontInfo(font).family();
        QVERIFY2(QFontDatabase::hasFamily(resolved), qPrintable(resolved));
        const QFontMetrics fm(font);
        for (const QChar c : text)
            QVERIFY2(fm.inFontUcs4(c.unicode()),
                     qPrintable(QStringLiteral("%1 (%2) lacks %3").arg(family, resolved, c)));

        // A label in that family draws its text.
        QWidget window;
        window.resize(300, 60);
        TLabel label(&window);
        label.setControlFont(TFont{name.c_str(), 19, fsBold, clBlack});
        label.setColor(clWhite);
        label.setCaption(QStringLiteral("Жол ережелері"));
        const QImage picture = window.grab().toImage();
        int dark = 0;
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 100;
        QVERIFY2(dark > 50, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestFonts tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_fonts.moc"
