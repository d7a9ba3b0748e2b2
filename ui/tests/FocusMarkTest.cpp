// The focus mark of the five buttons, New Game's wood included, at the screen's scale
// (QT_SCALE_FACTOR 1, 1.5 or 2): focused, a button is ringed all along every side by a
// mark two layout pixels thick that stands out from what it covers; nothing inside the
// ring changes; unfocused, the button is drawn exactly as the application's own style
// draws it. With FOCUS_SHOTS set, the button pictures are kept
// in that folder.
#include "WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace zellan;

namespace {

double Luminance(QRgb colour) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage Grab(QWidget* control) { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void Keep(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("FOCUS_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    image.save(QStringLiteral("%1/%2@%3x.png").arg(folder, name).arg(qApp->devicePixelRatio()));
}

}  // namespace

class FocusMarkTest : public QObject {
    Q_OBJECT

    std::optional<WindowFixture> fixture;

private slots:
    void init() {
        fixture.emplace();
        fixture->window->ShowCentred();
        QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
    }
    void cleanup() { fixture.reset(); }

    void focusIsClearlyMarked_data();
    void focusIsClearlyMarked();
};

void FocusMarkTest::focusIsClearlyMarked_data() {
    QTest::addColumn<QString>("other");  // a button to hold the focus meanwhile
    QTest::newRow("cmdNewGame") << "cmdHint";
    QTest::newRow("cmdUndo") << "cmdHint";
    QTest::newRow("cmdPass") << "cmdHint";
    QTest::newRow("cmdReplay") << "cmdHint";
    QTest::newRow("cmdHint") << "cmdNewGame";
}

void FocusMarkTest::focusIsClearlyMarked() {
    QFETCH(QString, other);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto* button = fixture->Find<QPushButton>(name);
    QVERIFY(button);
    fixture->Find<QPushButton>(other)->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(!button->hasFocus());
    const QImage unfocused = Grab(button);

    // The focus set by the program, as at the start, not by a key: it shows all the same.
    button->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(button->hasFocus());
    const QImage focused = Grab(button);
    Keep(unfocused, name + QStringLiteral("-unfocused"));
    Keep(focused, name + QStringLiteral("-focused"));

    const qreal ratio = qApp->devicePixelRatio();
    const int width = focused.width();
    const int height = focused.height();
    QCOMPARE(unfocused.size(), focused.size());
    // The mark lies within this many device pixels of the edge; inside, nothing changes.
    const int band = qCeil(4 * ratio);
    QStringList changedInside;
    for (int y = band; y < height - band; ++y)
        for (int x = band; x < width - band; ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y) && changedInside.size() < 5)
                changedInside << QStringLiteral("%1,%2").arg(x).arg(y);
    QCOMPARE(changedInside, QStringList());

    // All along every side, past the corners, each line across the band crosses a mark
    // at least two layout pixels thick that visibly changes what it covers (1.5:1) and
    // somewhere stands out from it by 3:1.
    const int thickness = qFloor(2 * ratio);
    auto clearAcross = [&](int along, bool horizontal, bool far) {
        int changed = 0;
        double strongest = 1;
        for (int depth = 0; depth < band; ++depth) {
            const int across = far ? (horizontal ? height : width) - 1 - depth : depth;
            const int x = horizontal ? along : across;
            const int y = horizontal ? across : along;
            const double contrast = Contrast(focused.pixel(x, y), unfocused.pixel(x, y));
            if (contrast >= 1.5) ++changed;
            strongest = std::max(strongest, contrast);
        }
        return changed >= thickness && strongest >= 3.0;
    };
    struct Side {
        const char* name;
        bool horizontal;
        bool far;
    };
    QStringList faint;
    for (const Side& side : {Side{"top", true, false}, Side{"bottom", true, true}, Side{"left", false, false},
                             Side{"right", false, true}}) {
        const int length = side.horizontal ? width : height;
        for (int along = band; along < length - band; ++along)
            if (!clearAcross(along, side.horizontal, side.far) && faint.size() < 5)
                faint << QStringLiteral("%1 at %2").arg(QLatin1String(side.name)).arg(along);
    }
    QCOMPARE(faint, QStringList());

    // Unfocused, the button is the application's style's own.
    button->clearFocus();
    QTRY_VERIFY(!button->hasFocus());
    QStyle* mark = button->style();
    button->setStyle(nullptr);
    QVERIFY(button->style() != mark);
    QVERIFY(Grab(button) == unfocused);
    button->setStyle(mark);
}

QTEST_MAIN(FocusMarkTest)
#include "FocusMarkTest.moc"
