// Printed reports stay inside the printer's margins: every word of a real PDF on Letter and on
// A4 paper, read back with pdftotext, lies left of the printable area's right edge with room to
// spare, whatever the loan's columns (monthly, biweekly, reverse mortgage, large amounts).

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/common/file_ops.h"
#include "core/engine/generation.h"
#include "gui/platform/page_writer.h"
#include "gui/printing/loan_report.h"
#include "tests/gui/support/qt_test_registry.h"

namespace {

// One word as pdftotext places it on the page: its text and its horizontal extent, in PDF points.
struct WordBox {
    QString text;
    double left = 0;
    double right = 0;
};

// Runs pdftotext with -bbox on the PDF and reads its output from stdout. Each <word> element
// yields xMin, xMax and its text in page order; yMin is matched but dropped. If pdftotext fails or
// prints nothing, the result is simply empty.
std::vector<WordBox> wordsOf(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    p.waitForFinished();
    std::vector<WordBox> words;
    // The coordinates must be plain non-negative decimals, and the text must not contain '<'.
    const QRegularExpression word(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)"[^>]*>([^<]+)</word>)re");
    for (auto m = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
        const auto match = m.next();
        words.push_back({match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    return words;
}

}  // namespace

class ReportMarginTest : public QObject {
    Q_OBJECT
private slots:
    void everyLineStaysInsideTheMargins_data();
    void everyLineStaysInsideTheMargins();
};

// Eight rows: four loan cases, each on Letter and on A4.
void ReportMarginTest::everyLineStaysInsideTheMargins_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    const struct {
        const char* name;
        QPageSize::PageSizeId paper;
    } papers[] = {{"Letter", QPageSize::Letter}, {"A4", QPageSize::A4}};
    for (const auto& paper : papers) {
        // Each row's tag joins paper and loan, as in "A4, large amounts". Enums travel as ints to
        // match the int columns.
        const auto row = [&](const char* loan, const char* amount, vh::LoanType type, vh::ReportKind kind) {
            QTest::addRow("%s, %s", paper.name, loan)
                << int(paper.paper) << amount << int(type) << int(kind);
        };
        row("monthly", "200000", vh::LoanType::FixedRate, vh::ReportKind::Financial);
        row("biweekly", "150000", vh::LoanType::Biweekly, vh::ReportKind::Calendar);
        row("reverse mortgage", "400000", vh::LoanType::ReverseMortgage, vh::ReportKind::Financial);
        row("large amounts", "4500000", vh::LoanType::FixedRate, vh::ReportKind::FinancialYear);
    }
}

// The loan file is written with generateLoan, then printed through PageWriter to a real PDF. The
// words read back are checked against the printable area, which is taken from the printer before
// printing.
void ReportMarginTest::everyLineStaysInsideTheMargins() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(int, paper);
    QFETCH(QString, amount);
    QFETCH(int, type);
    QFETCH(int, kind);
    QTemporaryDir dir;
    vh::LoanInputs in;
    in.amountText = amount.toStdString();
    in.rateText = "6";
    in.termText = "30";
    in.startText = "01/15/2004";
    in.description = "Maple Street";
    in.type = static_cast<vh::LoanType>(type);
    const vh::GenerationOutcome out = vh::generateLoan(in, 38000);
    QVERIFY(out.loan);
    const std::string loan = dir.filePath("loan.vdh").toStdString();
    QVERIFY(vh::writeFileAtomically(loan, out.loan->file.bytes()));

    const QString pdf = dir.filePath("report.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paper)));
    // In points, the unit pdftotext reports, so both edges compare directly.
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    {
        vh::ui::PageWriter sheets(&printer);
        vh::PrintChoices choices;
        choices.calendarYear = choices.statementYear = 2004;
        const vh::ReportRequest request{static_cast<vh::ReportKind>(kind), choices, false,
                                        vh::loanTypeText(static_cast<std::int16_t>(type))};
        QVERIFY(vh::ui::printLoanReport(sheets, loan, request, {}));
        QVERIFY(sheets.finish());
    }
    // When this variable names a folder, each PDF is copied there for inspection. "Letter, reverse
    // mortgage" becomes report_Letter_reverse_mortgage.pdf.
    const QString keep = qEnvironmentVariable("VARDENHOLT_SCREENSHOTS");
    if (!keep.isEmpty())
        QFile::copy(pdf, keep + "/report_" + QString(QTest::currentDataTag()).replace(", ", "_").replace(' ', '_') + ".pdf");
    const std::vector<WordBox> words = wordsOf(pdf);
    // Requiring more than 100 words proves a full report was read back, so the element searches
    // below have words to choose from.
    QVERIFY(words.size() > 100);
    // At least 3 mm inside the printable area on the right.
    const double limit = printable.right() - 3 / 25.4 * 72;
    const auto widest = std::max_element(words.begin(), words.end(),
                                         [](const WordBox& a, const WordBox& b) { return a.right < b.right; });
    QVERIFY2(widest->right <= limit, qPrintable(QString("'%1' ends at %2 pt, the printable area at %3 pt")
                                                    .arg(widest->text)
                                                    .arg(widest->right)
                                                    .arg(printable.right())));
    const auto leftmost = std::min_element(words.begin(), words.end(),
                                           [](const WordBox& a, const WordBox& b) { return a.left < b.left; });
    // On the left, a word may start up to half a point outside the printable area before the check
    // fails.
    QVERIFY(leftmost->left >= printable.left() - 0.5);
}

VH_QT_TEST(ReportMarginTest)
#include "report_margin_test.moc"
