// The page writer on a real PDF printer: texts at equally spaced character columns, a sheet
// that runs full going on on the next one, a picture that does not fit starting a new sheet.

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/platform/page_writer.h"
#include "tests/gui/support/qt_test_registry.h"

using vh::ui::PageWriter;

namespace {

void toPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
}

// The left edge of each word pdftotext finds, by its text.
QMap<QString, double> wordLefts(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    p.waitForFinished();
    QMap<QString, double> lefts;
    const QRegularExpression word(R"re(<word xMin="([0-9.]+)"[^>]*>([^<]+)</word>)re");
    for (auto m = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
        const auto match = m.next();
        lefts[match.captured(2)] = match.captured(1).toDouble();
    }
    return lefts;
}

}  // namespace

class PageWriterTest : public QObject {
    Q_OBJECT
private slots:
    void columnsAreEquallySpacedFromTheMargin();
    void aFullSheetGoesOnOnTheNext();
    void aPictureThatDoesNotFitStartsANewSheet();
};

void PageWriterTest::columnsAreEquallySpacedFromTheMargin() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, dir.filePath("columns.pdf"));
    PageWriter sheets(&printer);
    sheets.setFontName("Arial");
    sheets.setFontSize(10);
    sheets.printAt(1, "A");
    sheets.printAt(41, "B");
    sheets.printAt(81, "C");
    sheets.endLine();
    // A text that would start inside the one before it keeps a space's distance.
    sheets.printAt(1, "WWWWWWWWWW");
    sheets.printAt(3, "D");
    sheets.endLine();
    QVERIFY(sheets.finish());
    const auto x = wordLefts(dir.filePath("columns.pdf"));
    QVERIFY2(x.contains("A") && x.contains("B") && x.contains("C") && x.contains("D"), qPrintable(QStringList(x.keys()).join(",")));
    QVERIFY(qAbs((x["C"] - x["B"]) - (x["B"] - x["A"])) < 0.5);
    // 40 columns of Arial 10 (an average character of 4.4 to 5 points).
    QVERIFY(x["B"] - x["A"] > 120 && x["B"] - x["A"] < 230);
    QVERIFY(x["D"] > x["A"] + 60);
}

void PageWriterTest::aFullSheetGoesOnOnTheNext() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, dir.filePath("long.pdf"));
    PageWriter sheets(&printer);
    sheets.setFontSize(10);
    for (int i = 1; i <= 150; ++i) {
        sheets.printAt(6, std::to_string(i));
        sheets.endLine();
    }
    // About 60 lines of 10 points fit a Letter sheet.
    QCOMPARE(sheets.pageNumber(), 3);
    sheets.newPage();
    QCOMPARE(sheets.pageNumber(), 4);
    QVERIFY(!sheets.failed());
    QVERIFY(sheets.finish());
    QVERIFY(QFileInfo(dir.filePath("long.pdf")).size() > 1000);
}

void PageWriterTest::aPictureThatDoesNotFitStartsANewSheet() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, dir.filePath("picture.pdf"));
    PageWriter sheets(&printer);
    QImage picture(400, 1000, QImage::Format_RGB32);  // as tall as a whole sheet
    picture.fill(Qt::gray);
    sheets.printAt(1, "above");
    sheets.endLine();
    sheets.printImage(picture);
    QCOMPARE(sheets.pageNumber(), 2);
    sheets.printImage(QImage());  // nothing to print is no failure
    QVERIFY(sheets.finish());
}

VH_QT_TEST(PageWriterTest)
#include "page_writer_test.moc"
