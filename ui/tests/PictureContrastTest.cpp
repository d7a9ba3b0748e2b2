// What a player must tell apart on the board stands apart by at least 3:1 (WCAG 2.1,
// 1.4.11), for normal vision and for simulated protanopia and deuteranopia, on the
// pictures the program loads at each of its densities: the Hint cross and each disc
// against what touches them on every square, and the grid lines against the felt
// beside them. The faces are laid on the board picture where the window puts its
// squares; where a square falls between device pixels (at 1.5x) both neighbours count.
// Each row prints the ratio it measured.
#include "Contrast.h"
#include "WindowFixture.h"

#include <QImage>
#include <QtTest>

#include <optional>
#include <vector>

using namespace zellan;

namespace {

const double Scales[] = {1.0, 1.5, 2.0};
// The outermost grid lines lie within this many pixels outside the outermost squares.
constexpr int OuterStrip = 3;

// The file the program loads for `name` at `density`, as drawn.
QImage Loaded(const QString& name, double density) {
    QString file = QStringLiteral(":/pictures/") + name;
    if (density > 1.0) file.insert(file.lastIndexOf(QLatin1Char('.')), density == 2.0 ? "@2x" : "@1.5x");
    return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

// The device pixels a logical position may land on at `scale`.
std::vector<int> DevicePositions(int logical, double scale) {
    const double device = logical * scale;
    const int low = static_cast<int>(std::floor(device));
    const int high = static_cast<int>(std::ceil(device));
    return low == high ? std::vector<int>{low} : std::vector<int>{low, high};
}

// The least ratio between an opaque pixel of `face` and a pixel next to it (left,
// right, above, below) where the board shows: around each square at (left, top) in
// logical pixels of the board picture.
double LeastAroundFace(const QImage& board, const QImage& face, const QList<QPoint>& squares, double scale,
                       Vision vision) {
    auto opaque = [&face](int x, int y) {
        return x >= 0 && y >= 0 && x < face.width() && y < face.height() && qAlpha(face.pixel(x, y)) == 255;
    };
    double least = 21;
    for (const QPoint& square : squares)
        for (const int left : DevicePositions(square.x(), scale))
            for (const int top : DevicePositions(square.y(), scale))
                for (int y = 0; y < face.height(); ++y)
                    for (int x = 0; x < face.width(); ++x) {
                        if (!opaque(x, y)) continue;
                        const double inside = Luminance(face.pixel(x, y), vision);
                        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                            const QPoint next(x + step.x(), y + step.y());
                            if (opaque(next.x(), next.y())) continue;
                            const QRgb shown = board.pixel(left + next.x(), top + next.y());
                            least = std::min(least, RatioOf(inside, Luminance(shown, vision)));
                        }
                    }
    return least;
}

// The grid lines: across each gap between two squares in a row or column (and the
// strips outside the outermost ones), at every device pixel along the squares, the
// lightest pixel of the gap against the lighter of the two felt pixels beside it.
double LeastAcrossLines(const QImage& board, const QList<int>& starts, const QList<int>& along, int size,
                        int outerGap, double scale, bool columns, Vision vision) {
    auto pixel = [&](int across, int at) { return columns ? board.pixel(across, at) : board.pixel(at, across); };
    double least = 21;
    for (int i = 0; i <= starts.size(); ++i) {
        const int before = i == 0 ? starts.first() - outerGap : starts[i - 1] + size;
        const int after = i == starts.size() ? starts.last() + size + outerGap : starts[i];
        const int first = static_cast<int>(std::ceil(before * scale));
        const int end = static_cast<int>(std::floor(after * scale));
        for (const int start : along) {
            const int from = static_cast<int>(std::ceil(start * scale));
            const int to = static_cast<int>(std::floor((start + size) * scale));
            for (int at = from; at < to; ++at) {
                double line = 0;
                for (int across = first; across < end; ++across)
                    line = std::max(line, Luminance(pixel(across, at), vision));
                const double felt = std::max(Luminance(pixel(first - 1, at), vision), Luminance(pixel(end, at), vision));
                least = std::min(least, line > felt ? RatioOf(line, felt) : 1.0);
            }
        }
    }
    return least;
}

}  // namespace

class PictureContrastTest : public QObject {
    Q_OBJECT

    // Where the window puts the squares, in logical pixels of the board picture.
    QList<QPoint> squares;
    QList<int> columns;
    QList<int> rows;
    int size = 0;

private slots:
    void initTestCase() {
        WindowFixture fixture;
        const QPoint board = fixture.Find<QWidget>(QStringLiteral("imgChessboard"))->pos();
        for (int index = 0; index < 64; ++index) {
            const QWidget* square = fixture.Find<QWidget>(QStringLiteral("imgChess%1").arg(index));
            const QPoint at = square->pos() - board;
            size = square->width();
            squares << at;
            if (index < 8) columns << at.x();
            if (index % 8 == 0) rows << at.y();
        }
    }

    void partsStandApart_data();
    void partsStandApart();
};

void PictureContrastTest::partsStandApart_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("vision");
    for (const double scale : Scales)
        for (const char* part : {"Hint cross", "Black disc", "White disc", "Grid lines"})
            for (const Vision vision : Visions)
                QTest::addRow("%gx %s %s", scale, part, VisionName(vision))
                    << scale << QString::fromLatin1(part) << static_cast<int>(vision);
}

// Each row: the least ratio met anywhere between the part and the felt or lines
// touching it, at that density and for that eye.
void PictureContrastTest::partsStandApart() {
    QFETCH(double, scale);
    QFETCH(QString, part);
    QFETCH(int, vision);
    const Vision eye = static_cast<Vision>(vision);
    const QImage board = Loaded(QStringLiteral("board.jpg"), scale);
    QVERIFY(!board.isNull());

    double least = 0;
    if (part == QLatin1String("Grid lines")) {
        least = std::min(LeastAcrossLines(board, columns, rows, size, OuterStrip, scale, true, eye),
                         LeastAcrossLines(board, rows, columns, size, OuterStrip, scale, false, eye));
    } else {
        const char* file = part.startsWith(QLatin1String("Hint")) ? "hint.gif"
                           : part.startsWith(QLatin1String("Black")) ? "black.gif"
                                                                     : "white.gif";
        const QImage face = Loaded(QLatin1String(file), scale);
        QVERIFY(!face.isNull());
        least = LeastAroundFace(board, face, squares, scale, eye);
    }
    qInfo("%gx  %-10s  %-12s  %5.2f:1", scale, qPrintable(part), VisionName(eye), least);
    QVERIFY2(least >= 3.0, qPrintable(QStringLiteral("only %1:1").arg(least, 0, 'f', 2)));
}

QTEST_MAIN(PictureContrastTest)
#include "PictureContrastTest.moc"
