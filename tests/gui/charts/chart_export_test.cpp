// The command line's pictures of a loan, looked at pixel by pixel.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "tests/gui/support/qt_test_registry.h"
#include "tests/support/loan_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

// Runs the command line's "chart" command on a loan file written for the test, then checks the PNG
// and SVG pictures it writes by their size, the colours of their pixels and the texts they hold.
class ChartExportTest : public QObject {
    Q_OBJECT
private slots:
    void renderedPicturesShowTheSeriesColours();
    void summaryAxesNameNoPointAndEndNearTheTallestBar();
};

namespace {

// How many pixels are close to `colour`.
int pixelsNear(const QImage& image, const QColor& colour) {
    // A pixel counts when each of its red, green and blue channels differs from the target by less
    // than 40. Anti-aliased edges near a series colour still count: (30, 140, 20) is near (0, 128,
    // 0) because 30, 12 and 20 are all under 40.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    return n;
}

// Puts "chart" in front of the given arguments. Returns -1 when the program has not finished
// within 30 seconds or could not be started, so a hang fails the comparison with 0 instead of
// blocking the run.
int runChart(const QStringList& args) {
    QProcess cli;
    cli.start(QString::fromStdString(vh::test::cliProgram()), QStringList{"chart"} + args);
    if (!cli.waitForFinished(30000)) return -1;
    return cli.exitCode();
}

// The texts an SVG picture shows.
QStringList svgTexts(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty list, so every contains() check on it fails.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList texts;
    // The lazy capture between the trimming \s* runs keeps the surrounding whitespace out of each
    // text. A text element that holds a nested tag does not match at all.
    const QRegularExpression text(R"re(<text[^>]*>\s*([^<]*?)\s*</text>)re");
    for (auto m = text.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();) texts << m.next().captured(1);
    return texts;
}

}  // namespace

void ChartExportTest::renderedPicturesShowTheSeriesColours() {
    vh::test::TempFolder folder;
    const std::string loan = folder.file("loan.vdh");
    QVERIFY(vh::test::writeLoanFile(loan));
    // Extra payments in the last fifteen years part the two lines.
    QProcess extra;
    // Adds 400 to payments 180 through 360. The command must finish before the chart reads the
    // file, but its exit code is not checked here.
    extra.start(QString::fromStdString(vh::test::cliProgram()), {"extra", QString::fromStdString(loan), "--amount", "400", "--payments", "180-360"});
    QVERIFY(extra.waitForFinished(30000));

    const QString png = QString::fromStdString(folder.file("chart.png"));
    QCOMPARE(runChart({QString::fromStdString(loan), "-o", png}), 0);
    QImage image(png);
    QCOMPARE(image.size(), QSize(1200, 800));
    // Fewer than 1200 × 800 − 5000 near-white pixels means at least 5,000 pixels are drawn in some
    // other colour.
    QVERIFY(pixelsNear(image, Qt::white) < 1200 * 800 - 5000);  // not blank
    // Green is the actual balance line and red is the line without early payments; the counts need
    // only be large enough to rule out stray anti-aliased pixels.
    QVERIFY(pixelsNear(image, QColor(0, 128, 0)) > 500);        // as scheduled
    QVERIFY(pixelsNear(image, QColor(255, 0, 0)) > 300);        // without early payments

    const QString summary = QString::fromStdString(folder.file("summary.png"));
    QCOMPARE(runChart({QString::fromStdString(loan), "--summary", "-o", summary}), 0);
    image = QImage(summary);
    QCOMPARE(image.size(), QSize(1200, 800));
    // The six bar colours of the summary picture. Each needs more than 50 nearby pixels, and a
    // failure names the colour as "#rrggbb".
    for (const QColor& c : {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 255), QColor(255, 0, 255),
                            QColor(0, 255, 0), QColor(255, 255, 0)})
        QVERIFY2(pixelsNear(image, c) > 50, qPrintable(c.name()));
}

void ChartExportTest::summaryAxesNameNoPointAndEndNearTheTallestBar() {
    vh::test::TempFolder folder;
    const std::string loan = folder.file("loan.vdh");
    // The tallest bar is the total paid, $215,838.45 for this file's loan, which is also the
    // figure the bounds below use.
    QVERIFY(vh::test::writeLoanFile(loan));  // the tallest bar: $215,838.45 paid in all
    const QString svg = QString::fromStdString(folder.file("summary.svg"));
    QCOMPARE(runChart({QString::fromStdString(loan), "--summary", "-o", svg}), 0);
    const QStringList texts = svgTexts(svg);
    QVERIFY(texts.contains("Mortgage Summary"));
    // The bars are named by the legend alone: no numbers under them.
    for (const char* number : {"1", "2", "3", "4", "5", "6"}) QVERIFY2(!texts.contains(number), qPrintable(texts.join("|")));
    double top = 0;
    for (const QString& t : texts)
        if (t.startsWith('$') && !t.contains(':')) top = std::max(top, QString(t).remove('$').remove(',').toDouble());
    // The axis must reach the tallest bar but end no more than a quarter above it, so between
    // 215,838.45 and 269,798.06.
    QVERIFY2(top >= 215838.45 && top <= 1.25 * 215838.45, qPrintable(texts.join("|")));
}

VH_QT_TEST(ChartExportTest)
#include "chart_export_test.moc"
