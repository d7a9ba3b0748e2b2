// The windows on a screen of the density named by EXPECTED_DENSITY (1, 1.5 or 2, set
// with QT_SCALE_FACTOR): every picture shown is the generator's file for that density,
// carried at its size in layout pixels and painted pixel for pixel, never rescaled; the
// window icon holds the plain picture and, on a dense screen, the dense one beside it.
#include "ImageControl.h"
#include "Pictures.h"
#include "WindowFixture.h"
#include "frmAbout.h"
#include "frmHTP.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

#include <memory>

using namespace zellan;

namespace {

qreal ExpectedDensity() { return qEnvironmentVariable("EXPECTED_DENSITY", QStringLiteral("1")).toDouble(); }

// The generator's file `name` for `density`, as drawn.
QImage DrawnFile(const QString& name, qreal density) {
    QString file = QStringLiteral(":/pictures/") + name;
    if (density > 1.0) file.insert(file.lastIndexOf(QLatin1Char('.')), density == 2.0 ? "@2x" : "@1.5x");
    QImage image = QImage(file).convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(density);
    return image;
}

// Where `drawn` is opaque, the pixels of `shown` that differ from it, as "x,y" up to
// a few; empty when every opaque pixel was painted as drawn.
QStringList Differences(const QImage& shown, const QImage& drawn) {
    QStringList differences;
    const QImage painted = shown.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < drawn.height() && differences.size() < 5; ++y)
        for (int x = 0; x < drawn.width() && differences.size() < 5; ++x)
            if (qAlpha(drawn.pixel(x, y)) == 255 &&
                (x >= painted.width() || y >= painted.height() || painted.pixel(x, y) != drawn.pixel(x, y)))
                differences << QStringLiteral("%1,%2").arg(x).arg(y);
    return differences;
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

    std::optional<WindowFixture> fixture;
    std::unique_ptr<frmHTP> htp;
    std::unique_ptr<frmAbout> about;

    ImageControl* Control(const QString& window, const QString& name) const {
        if (window == QLatin1String("frmHTP")) return htp->findChild<ImageControl*>(name);
        if (window == QLatin1String("frmAbout")) return about->findChild<ImageControl*>(name);
        return fixture->Find<ImageControl>(name);
    }

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), ExpectedDensity()); }
    void init() {
        fixture.emplace();
        fixture->window->Load();
        htp = std::make_unique<frmHTP>();
        about = std::make_unique<frmAbout>();
    }
    void cleanup() {
        about.reset();
        htp.reset();
        fixture.reset();
    }

    void picturesAreDrawnForTheDensity_data();
    void picturesAreDrawnForTheDensity();
    void windowIconCarriesTheDenseVariant();
};

void HiDpiTest::picturesAreDrawnForTheDensity_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("layoutSize");
    auto row = [](const char* window, const char* control, const char* file, QSize size) {
        QTest::addRow("%s %s", window, control) << QString::fromLatin1(window) << QString::fromLatin1(file) << size;
    };
    row("frmMain", "imgChessboard", "board.jpg", {700, 450});
    row("frmMain", "imgChess27", "black.gif", {45, 45});  // d4
    row("frmMain", "imgChess28", "white.gif", {45, 45});  // e4
    row("frmMain", "imgPlayer", "black.gif", {45, 45});
    row("frmMain", "imgHint", "hint.gif", {45, 45});
    row("frmHTP", "imgBG", "wood.jpg", {700, 450});
    row("frmAbout", "imgBG", "wood.jpg", {700, 450});
}

// The picture a control shows is the file drawn for the screen's density, takes the
// control's size in layout pixels, and reaches the screen pixel for pixel.
void HiDpiTest::picturesAreDrawnForTheDensity() {
    QFETCH(QString, window);
    QFETCH(QString, file);
    QFETCH(QSize, layoutSize);
    const QString control = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 1);
    ImageControl* image = Control(window, control);
    QVERIFY(image);
    const qreal density = ExpectedDensity();
    const QImage drawn = DrawnFile(file, density);

    const QPixmap shown = image->pixmap();
    QCOMPARE(shown.devicePixelRatio(), density);
    QCOMPARE(shown.size(), drawn.size());
    QCOMPARE(Differences(shown.toImage(), drawn), QStringList());
    QCOMPARE(image->size(), layoutSize);

    const QPixmap painted = image->grab();
    QCOMPARE(painted.devicePixelRatio(), density);
    QCOMPARE(Differences(painted.toImage(), drawn), QStringList());
}

// The window icon: the plain 47 x 47 picture, and on a dense screen the one drawn for
// it too, handed out unscaled when the title bar asks for that density.
void HiDpiTest::windowIconCarriesTheDenseVariant() {
    const qreal density = ExpectedDensity();
    const QIcon icon = fixture->window->windowIcon();
    QList<QSize> sizes{QSize(47, 47)};
    if (density > 1.0) sizes << QSize(qRound(47 * density), qRound(47 * density));
    QCOMPARE(icon.availableSizes(), sizes);
    const QPixmap titleBar = icon.pixmap(QSize(47, 47), density);
    QCOMPARE(titleBar.toImage().convertToFormat(QImage::Format_ARGB32), DrawnFile(QStringLiteral("icon.png"), density));
}

QTEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
