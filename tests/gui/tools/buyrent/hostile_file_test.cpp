// Buy vs. Rent over a damaged or hostile buy-vs-rent file: it opens without a crash, as a new
// comparison when the file cannot be shown, and no control ever shows "nan", "inf" or an
// exponent, in any year or in the purchase dialog.

#include <QRegularExpression>
#include <QtTest>
#include <cstring>
#include <limits>

#include "core/common/file_ops.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/buyrent/buy_rent_fixture.h"

using namespace vh::test;
using vh::ui::frmRentVsBuy;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes records(int count, std::uint8_t fill) { return Bytes(static_cast<std::size_t>(count) * 100, fill); }

void putSingle(Bytes& b, std::size_t at, float v) { std::memcpy(&b[at], &v, 4); }
void putInt64(Bytes& b, std::size_t at, std::int64_t v) { std::memcpy(&b[at], &v, 8); }

// A saved comparison whose loan amount and rent are the largest the format holds, with month
// records of the same, a term of 32,767 years and tiny and huge rates.
Bytes extremes() {
    Bytes b = records(362, 0);
    putInt64(b, 0, std::numeric_limits<std::int64_t>::max());   // loan amount
    b[12] = 0xff;
    b[13] = 0x7f;                                               // 32,767 years
    putSingle(b, 8, 1e-30f);                                    // interest rate
    putSingle(b, 22, std::numeric_limits<float>::max());        // appreciation
    putInt64(b, 74, std::numeric_limits<std::int64_t>::max());  // rent
    putSingle(b, 82, 3e38f);                                    // rent increase
    putSingle(b, 100, 99.999f);                                 // discount points
    for (std::size_t m = 2; m < 362; ++m)
        for (std::size_t at = 20; at < 84; at += 8) putInt64(b, m * 100 + at, std::numeric_limits<std::int64_t>::min());
    return b;
}

Bytes nanRates() {
    Bytes b = records(3, 0);
    putInt64(b, 74, 12000000);  // a rent of $1,200
    putSingle(b, 82, std::numeric_limits<float>::quiet_NaN());
    return b;
}

Bytes infinitePoints() {
    Bytes b = records(2, 0);
    putInt64(b, 0, 1000000000);  // a loan of $100,000
    putSingle(b, 100, std::numeric_limits<float>::infinity());
    return b;
}

// Every text a control of the window shows that is a figure or an entry.
QStringList shownTexts(const QWidget* w) {
    QStringList texts;
    for (const QLineEdit* e : w->findChildren<QLineEdit*>()) texts << e->objectName() + "=" + e->text();
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->objectName().startsWith("lbl")) texts << l->objectName() + "=" + l->text();
    if (auto* c = control<QComboBox>(w, "comboFederalTax")) texts << "comboFederalTax=" + c->currentText();
    return texts;
}

bool plain(const QString& text) {
    static const QRegularExpression bad("nan|inf|\\d[eE][-+]?\\d", QRegularExpression::CaseInsensitiveOption);
    const QString value = text.section('=', 1);
    return !bad.match(value).hasMatch() && value.size() < 40;
}

}  // namespace

class HostileFileTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithoutACrashAndShowsNoNumberItCannot_data();
    void opensWithoutACrashAndShowsNoNumberItCannot();
};

void HostileFileTest::opensWithoutACrashAndShowsNoNumberItCannot_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("newComparison");
    auto row = [](const char* name, const Bytes& b, bool fresh) {
        QTest::newRow(name) << QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size())) << fresh;
    };
    row("all ones", records(500, 0xff), true);
    row("rates that are no numbers", nanRates(), true);
    row("infinite points", infinitePoints(), true);
    row("largest amounts and rates", extremes(), false);
    row("half a record", Bytes(50, 0x41), true);
    row("empty", Bytes(), true);
}

void HostileFileTest::opensWithoutACrashAndShowsNoNumberItCannot() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, newComparison);
    UiHarness h;
    const std::string path = vh::buyrent::buyRentPath(h.folder.path());
    QVERIFY(vh::writeFileAtomically(path, Bytes(bytes.begin(), bytes.end())));
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    if (newComparison) {
        QCOMPARE(textOf(w, "txtRent"), QString("$0.00"));
        QCOMPARE(storedInfo(h)->FederalTaxRate, 31.0f);
        QVERIFY(vh::fileSize(path).value_or(0) <= 36200u);
    }
    for (int y = 0; y < 30; ++y) {
        QTest::mouseClick(control<QPushButton>(w, QString("BRYearButton(%1)").arg(y)), Qt::LeftButton);
        for (const QString& t : shownTexts(w)) QVERIFY2(plain(t), qPrintable(QString("year %1: %2").arg(y + 1).arg(t)));
    }
    QTest::mouseClick(control<QPushButton>(w, "BRYearButton(0)"), Qt::LeftButton);
    typeAndLeave(w, "txtRent", "900");
    for (const QString& t : shownTexts(w)) QVERIFY2(plain(t), qPrintable(t));
    QTest::mouseClick(control<QPushButton>(w, "cmdNewLoanCal"), Qt::LeftButton);
    auto* d = purchaseDialog(w);
    QVERIFY(d);
    for (const QString& t : shownTexts(d)) QVERIFY2(plain(t), qPrintable(t));
    QTest::mouseClick(control<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    for (const QString& t : shownTexts(w)) QVERIFY2(plain(t), qPrintable(t));
    w->close();
}

VH_QT_TEST(HostileFileTest)
#include "hostile_file_test.moc"
