/*
 * Qt Test cases that drive the loan entry panel through UiHarness, whose clock gives 06/20/2006 as
 * today. Each slot builds a fresh harness and types into or clicks named widgets. It then checks
 * the shown text, the enabled and read-only states, the session and the working and undo files
 * written under the harness folder. Data-driven slots pair a _data method that adds rows with the
 * test of the same name that fetches them.
 */
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "core/common/file_ops.h"
#include "core/engine/generation.h"
#include "core/formats/loan_file.h"
#include "core/formats/working_files.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;

// Each private slot is one test case that Qt Test runs in declaration order; a slot ending in
// _data supplies the rows for the slot named without it.
class LoanPanelTest : public QObject {
    Q_OBJECT
private slots:
    void letterInTheAmountIsTakenBack();
    void singleLetterEmptiesTheTerm();
    void loanTypeRenamesTheCaptions();
    void startDateOnLeave_data();
    void startDateOnLeave();
    void doubleClickOnTheStartDate();
    void incompleteInputsDoNothing();
    void biweeksAndYearsMakeTheSameLoan();
    void newLoanCalculationLocksThePanel();
    void closingTheLoanUnlocksThePanel();
    void descriptionOfALoadedLoanIsWrittenAtOnce();
    void keyboardOnlyEntry();
    void showLoanTermsOfALoadedFile();
    void unwritableFolderIsReported();
    void programFolderFromTheEnvironment();
};

// The letter O typed in the middle of the amount is dropped at once, leaving only the digits. The
// currency form, with dollar sign, thousands comma and two decimals, appears only once Tab moves
// the focus away.
void LoanPanelTest::letterInTheAmountIsTakenBack() {
    UiHarness h;
    h.type("p", "150O000");
    QCOMPARE(h.field("p")->text(), QString("150000"));
    QTest::keyClick(h.field("p"), Qt::Key_Tab);
    QCOMPARE(h.field("p")->text(), QString("$150,000.00"));
}

// A term made only of a letter ends up empty, not zero; the rate field likewise keeps the digits
// and point of 6.5 and drops the percent sign.
void LoanPanelTest::singleLetterEmptiesTheTerm() {
    UiHarness h;
    h.type("ym", "x");
    QCOMPARE(h.field("ym")->text(), QString(""));
    h.type("r", "6.5%");
    QCOMPARE(h.field("r")->text(), QString("6.5"));
}

// Biweekly turns the Months option's caption into Biweeks, and Reverse Mortgage turns the amount
// label into Amount of Equity. Each caption comes back when another type is chosen, while the
// checked Years option is left alone.
void LoanPanelTest::loanTypeRenamesTheCaptions() {
    UiHarness h;
    auto* option = h.find<QRadioButton>("OptionMonth");
    auto* label = h.find<QLabel>("Label1");
    QCOMPARE(option->text(), QString("Months"));
    h.chooseLoanType("Biweekly");
    QCOMPARE(option->text(), QString("Biweeks"));
    QCOMPARE(label->text(), QString("Amount of Loan"));
    h.chooseLoanType("Reverse Mortgage");
    QCOMPARE(option->text(), QString("Months"));
    QCOMPARE(label->text(), QString("Amount of Equity"));
    h.chooseLoanType("Adjustable Rate");
    QCOMPARE(label->text(), QString("Amount of Loan"));
    // The selected unit stays as it was.
    QVERIFY(h.find<QRadioButton>("OptionYear")->isChecked());
}

// A blank date or one that cannot exist, since February has no 30th, falls back to today,
// 06/20/2006. The two-digit year 04 is read as 2004, with month and day padded to two digits.
void LoanPanelTest::startDateOnLeave_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty means today") << "" << "06/20/2006";
    QTest::newRow("no such day means today") << "2/30/2004" << "06/20/2006";
    QTest::newRow("short year") << "1/5/04" << "01/05/2004";
}

void LoanPanelTest::startDateOnLeave() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    UiHarness h;
    h.type("d", typed);
    // Typing an empty string sends no key, so Delete gives the blank row an edit of its own before
    // Tab leaves the field.
    if (typed.isEmpty()) QTest::keyClick(h.field("d"), Qt::Key_Delete);
    QTest::keyClick(h.field("d"), Qt::Key_Tab);
    QCOMPARE(h.field("d")->text(), shown);
}

// With no loan, a double click fills in today; once a loan is calculated it restores that loan's
// start date, 01/15/2004, instead.
void LoanPanelTest::doubleClickOnTheStartDate() {
    UiHarness h;
    QTest::mouseDClick(h.field("d"), Qt::LeftButton);
    QCOMPARE(h.field("d")->text(), QString("06/20/2006"));
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTest::mouseDClick(h.field("d"), Qt::LeftButton);
    QCOMPARE(h.field("d")->text(), QString("01/15/2004"));
}

// A missing amount or a term of 0 stops the calculation before anything is made: no year table, no
// enabled year button and no working file.
void LoanPanelTest::incompleteInputsDoNothing() {
    UiHarness h;
    h.newLoan("", "6", "30", "01/15/2004");
    QVERIFY(!h.table());
    QVERIFY(!h.yearButton(0)->isEnabled());
    QVERIFY(!vh::fileExists(vh::workingFilePath(h.folder.path())));
    h.newLoan("100000", "6", "0", "01/15/2004");
    QVERIFY(!h.table());
    // A rate of 0 is a loan.
    h.newLoan("100000", "0", "30", "01/15/2004");
    QVERIFY(h.table());
}

// Builds the same biweekly loan twice: once as 390 entries under the Months option, captioned
// Biweeks, and once as 15 years. 15 years at 26 payments a year is also 390, so both files hold
// 390 payments and differ in the stored term unit, 3 against 1.
void LoanPanelTest::biweeksAndYearsMakeTheSameLoan() {
    // Raw bytes of each run's working file, kept after that run's harness is gone so the two can
    // be compared below.
    std::vector<std::uint8_t> files[2];
    for (int i = 0; i < 2; ++i) {
        UiHarness h;
        h.chooseLoanType("Biweekly");
        if (i == 0) QTest::mouseClick(h.find<QRadioButton>("OptionMonth"), Qt::LeftButton);
        h.newLoan("150000", "5.5", i == 0 ? "390" : "15", "01/15/2004", "Biweekly");
        QVERIFY(h.table());
        const auto bytes = vh::readWholeFile(vh::workingFilePath(h.folder.path()));
        QVERIFY(bytes);
        files[i] = *bytes;
        const auto loan = vh::readLoanFile(vh::workingFilePath(h.folder.path()));
        QVERIFY(loan.contents);
        QCOMPARE(int(loan.contents->summary.PaymentCount), 390);
        QCOMPARE(int(loan.contents->header.TermUnit), i == 0 ? 3 : 1);
    }
    // Apart from the term as entered, the schedules are the same.
    QCOMPARE(files[0].size(), files[1].size());
    // Both files have the same length and match byte for byte from offset 600 on, so every
    // difference, the term unit among them, lies in the first 600 bytes.
    QVERIFY(std::equal(files[0].begin() + 600, files[0].end(), files[1].begin() + 600));
}

// A calculated loan freezes its terms. The four input fields turn read-only, and the type box,
// Frame1, the calculate button and both New Loan actions are disabled, while the description stays
// editable. The short date 1/15/04 is expanded to 01/15/2004.
void LoanPanelTest::newLoanCalculationLocksThePanel() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "1/15/04");
    QCOMPARE(h.field("d")->text(), QString("01/15/2004"));
    QCOMPARE(h.field("p")->text(), QString("$100,000.00"));
    for (const char* name : {"p", "r", "ym", "d"}) QVERIFY2(h.field(name)->isReadOnly(), name);
    QVERIFY(!h.field("txtLoanDescription")->isReadOnly());
    QVERIFY(!h.find<QComboBox>("LoanType")->isEnabled());
    QVERIFY(!h.find<QWidget>("Frame1")->isEnabled());
    QVERIFY(!h.find<QPushButton>("cmdNewLoanCalculation")->isEnabled());
    QVERIFY(!h.window->action("MNewLoan")->isEnabled());
    QVERIFY(!h.window->action("NewLoan")->isEnabled());
    // A 30-year loan enables the first 30 year buttons, and the working file and its undo copy are
    // already written.
    for (int i = 0; i < 30; ++i) QVERIFY(h.yearButton(i)->isEnabled());
    QVERIFY(vh::fileExists(vh::workingFilePath(h.folder.path())));
    QVERIFY(vh::fileExists(vh::undoCopyPath(h.folder.path())));
    // Typing into a locked field is refused.
    h.field("p")->setFocus();
    QTest::keyClicks(h.field("p"), "9");
    QCOMPARE(h.field("p")->text(), QString("$100,000.00"));
}

// Closing a calculated loan lifts the lock and deletes the working and undo files and the
// session's working path. It keeps the entered amount, so a second calculation can run at once
// from the same panel.
void LoanPanelTest::closingTheLoanUnlocksThePanel() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    // A loan never saved asks to be saved; No closes it all the same.
    h.platform.messages.answers.push_back(vh::ui::Answer::No);
    QTest::mouseClick(h.find<QPushButton>("cmdCloseFile"), Qt::LeftButton);
    QVERIFY(!h.table());
    QVERIFY(!h.field("p")->isReadOnly());
    QVERIFY(h.find<QPushButton>("cmdNewLoanCalculation")->isEnabled());
    QVERIFY(!h.yearButton(0)->isEnabled());
    QVERIFY(!vh::fileExists(vh::workingFilePath(h.folder.path())));
    QVERIFY(!vh::fileExists(vh::undoCopyPath(h.folder.path())));
    QVERIFY(h.state.session.workingFilePath().empty());
    // The terms stay for the next calculation.
    QCOMPARE(h.field("p")->text(), QString("$100,000.00"));
    h.newLoan("200000", "7.25", "30", "01/15/2004");
    QVERIFY(h.table());
    // 200,000 at 7.25% over 30 years gives a monthly payment of $1,364.35.
    QCOMPARE(h.text("txtMonthPay"), QString("$1,364.35"));
    QCOMPARE(h.text("lblInterestPayment"), QString("$291,169.80"));
}

// A description typed before the calculation goes into the file header, which holds it padded,
// hence the trim. One typed afterwards is written to the working file's description at once and
// enables Save.
void LoanPanelTest::descriptionOfALoadedLoanIsWrittenAtOnce() {
    UiHarness h;
    h.type("txtLoanDescription", "Old");
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.type("txtLoanDescription", "Home");
    const auto loan = vh::readLoanFile(vh::workingFilePath(h.folder.path()));
    QVERIFY(loan.contents);
    QCOMPARE(QString::fromStdString(loan.contents->description), QString("Home"));
    QCOMPARE(QString::fromStdString(loan.contents->header.Description).trimmed(), QString("Old"));
    QVERIFY(h.find<QPushButton>("cmdSave")->isEnabled());
}

// Enters a whole loan with keys only: Enter moves the focus on, and Ctrl+N on the window runs the
// calculation. The loan starts 01/15/2004, so today, 06/20/2006, lies in financial year 3, which
// began 01/15/2006.
void LoanPanelTest::keyboardOnlyEntry() {
    UiHarness h;
    QWidget* first = h.field("txtLoanDescription");
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(first, "Home");
    // Enter moves on through the fields in tab order: term, years, months, amount, rate, type, date.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), h.field("ym"));
    QTest::keyClicks(QApplication::focusWidget(), "30");
    // Two Tabs take the focus from the term past the unit options to the amount.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.field("p"));
    QTest::keyClicks(QApplication::focusWidget(), "100000");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "6");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), h.find<QComboBox>("LoanType"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), h.field("d"));
    QTest::keyClicks(QApplication::focusWidget(), "01/15/2004");
    QTest::keyClick(h.window.get(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(h.table());
    QCOMPARE(h.field("p")->text(), QString("$100,000.00"));
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 3"));
}

// Makes a 390-biweek loan with the core engine, using 2006-06-20 as today, and writes it to a
// file. It opens that file through Open1, with the file dialog's answer queued in the scripted
// platform. The panel must show the stored terms, the Biweeks caption and 26 payments a year.
void LoanPanelTest::showLoanTermsOfALoadedFile() {
    UiHarness h;
    vh::LoanInputs in;
    in.amountText = "150000";
    in.rateText = "5.5";
    in.termText = "390";
    in.startText = "01/15/2004";
    in.unit = vh::TermUnit::Biweeks;
    in.type = vh::LoanType::Biweekly;
    const auto out = vh::generateLoan(in, *vh::serialFromCivil({2006, 6, 20}));
    QVERIFY(out.loan);
    const std::string path = h.folder.file("biweekly.vdh");
    QVERIFY(vh::writeFileAtomically(path, out.loan->file.bytes()));
    h.platform.files.names.push_back(QString::fromStdString(path));
    h.window->Open1();
    QCOMPARE(h.field("p")->text(), QString("$150,000.00"));
    QCOMPARE(h.field("r")->text(), QString("5.5"));
    QCOMPARE(h.field("ym")->text(), QString("390"));
    QCOMPARE(h.field("d")->text(), QString("01/15/2004"));
    QCOMPARE(h.find<QComboBox>("LoanType")->currentText(), QString("Biweekly"));
    QVERIFY(h.find<QRadioButton>("OptionMonth")->isChecked());
    QCOMPARE(h.find<QRadioButton>("OptionMonth")->text(), QString("Biweeks"));
    QCOMPARE(h.state.session.paymentsPerYear(), 26);
    QCOMPARE(h.state.session.loanAmount(), vh::Currency::fromWhole(150000));
    QCOMPARE(h.state.session.startDate(), *vh::serialFromCivil({2004, 1, 15}));
    // 390 payments at 26 a year last 15 years, so only buttons 0 to 14 of the 30 are enabled.
    for (int i = 0; i < 30; ++i) QCOMPARE(h.yearButton(i)->isEnabled(), i < 15);
    QVERIFY(h.find<QWidget>("ImgBack")->isEnabled());
    // The year buttons open the loan that was shown.
    QTest::mouseClick(h.yearButton(14), Qt::LeftButton);
    // Button 14 opens year 15, whose first payment is number 14 × 26 + 1 = 365.
    QCOMPARE(h.cell("MPN", 0), QString("365"));
}

// With the program folder pointed at a subfolder that was never created, the calculation produces
// one warning and no table or enabled year button. The calculate button stays enabled for another
// try.
void LoanPanelTest::unwritableFolderIsReported() {
    UiHarness h;
    h.state.session.setProgramFolder(h.folder.file("gone"));
    h.newLoan("100000", "6", "30", "01/15/2004");
    QVERIFY(!h.table());
    QVERIFY(!h.yearButton(0)->isEnabled());
    QVERIFY(h.state.session.workingFilePath().empty());
    QCOMPARE(h.platform.messages.shown.size(), std::size_t(1));
    QCOMPARE(h.platform.messages.shown[0].kind, QString("warning"));
    QVERIFY(h.find<QPushButton>("cmdNewLoanCalculation")->isEnabled());
}

// resolveProgramFolder takes its folder from VARDENHOLT_HOME and creates it, here two levels deep
// inside a temporary root.
void LoanPanelTest::programFolderFromTheEnvironment() {
    vh::test::TempFolder root;
    const QString wanted = QString::fromStdString(root.file("deep/home"));
    const QByteArray old = qgetenv("VARDENHOLT_HOME");
    qputenv("VARDENHOLT_HOME", wanted.toUtf8());
    const QString folder = vh::ui::resolveProgramFolder();
    // The old value is restored, or the variable removed if it was unset, before the checks. A
    // failing QCOMPARE returns from the test and would otherwise leave the variable set for later
    // tests.
    if (old.isNull()) qunsetenv("VARDENHOLT_HOME"); else qputenv("VARDENHOLT_HOME", old);
    QCOMPARE(folder, wanted);
    QVERIFY(QFileInfo(wanted).isDir());
}

// Registers the class with the shared test runner; the moc include below supplies the meta-object
// code its Q_OBJECT slots need.
VH_QT_TEST(LoanPanelTest)
#include "loan_panel_test.moc"
