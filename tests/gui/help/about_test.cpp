// frmInfo: opened by the Help menu and the toolbar inside the main window's area, one instance;
// its name, version line, captions and colours; OK and Escape close it; the disclaimer, the
// read-me, and the web page and e-mail opened through the platform (recorded by the test's).
// The Help menu's web item opens the same page. A build given no address opens none: its
// commands stay, disabled, and say why.

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "gui/base/maker_addresses.h"
#include "gui/help/about_window.h"
#include "gui/help/instruction_window.h"
#include "gui/help/readme_window.h"
#include "tests/gui/help/help_windows.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::openAboutWindows;
using vh::test::openWindows;
using vh::test::UiHarness;
using vh::ui::frmInfo;
using vh::ui::MakerAddresses;

namespace {

// Addresses under example.net given to some windows; kNone is default-constructed and holds none.
const MakerAddresses kGiven{"https://loans.example.net/", "help@loans.example.net"};
const MakerAddresses kNone{};

// The main window made anew for the maker's addresses given: its Help menu is made with it.
void rebuildWith(UiHarness& h, const MakerAddresses& maker) {
    h.state.maker = maker;
    h.window = std::make_unique<vh::ui::MDIForm1>(h.state, h.platform.platform());
    h.window->show();
    h.window->activateWindow();
    if (!QTest::qWaitForWindowActive(h.window.get())) qWarning("the main window did not become active");
}

// Returns the About window only when exactly one is open, so a duplicate or a missing one becomes
// nullptr and fails the caller's QVERIFY.
frmInfo* openAbout(UiHarness& h, const char* action = "MAbout") {
    h.window->action(action)->trigger();
    const auto found = openAboutWindows(*h.window);
    return found.size() == 1 ? found.front() : nullptr;
}

QPushButton* button(const QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnceInsideTheMainWindowsArea();
    void nameAndVersionInGreen();
    void designTextWhenTheDateCannotBeRead();
    void buttonCaptions_data();
    void buttonCaptions();
    void closedByOkAndEscape_data();
    void closedByOkAndEscape();
    void disclaimerAsTheHelpMenuShowsIt();
    void moreInfoOpensTheOneReadme();
    void webPageAndEmailThroughThePlatform();
    void helpMenuOpensTheSameWebPage();
    void withoutAddressesNothingIsOpened();
    void theProgramHasTheBuildsAddresses();
    void shownWebAddress_data();
    void shownWebAddress();
    void nothingCutOff();
    void mainWindowHasTheProgramIcon();
};

void AboutTest::opensOnceInsideTheMainWindowsArea() {
    UiHarness h;
    frmInfo* w = openAbout(h);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("About"));
    // Placed 1,100 twips from the left and 250 from the top of the area.
    QCOMPARE(w->pos(), QPoint(vh::ui::twips(1100), vh::ui::twips(250)));
    QCOMPARE(w->mdiArea(), h.window->mdiArea());
    // No control box.
    QVERIFY(!(w->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(w->focusWidget(), button(w, "Command1"));
    // The toolbar's "About" and the menu's "MAbout" both bring back the same window instead of
    // opening a second one.
    QCOMPARE(openAbout(h, "About"), w);  // the toolbar's button
    QCOMPARE(openAbout(h, "MAbout"), w);
    // Over the year table of a loaded loan.
    h.newLoan("100000", "6", "30", "01/15/2004");
    QCOMPARE(openAbout(h), w);
    // Opening About again over a loaded loan's year table makes the existing window the area's
    // active sub-window.
    QCOMPARE(h.window->mdiArea()->activeSubWindow(), w);
}

void AboutTest::nameAndVersionInGreen() {
    UiHarness h;
    frmInfo* w = openAbout(h);
    QVERIFY(w);
    // The expected date is the test executable's modification date, formatted in the C locale,
    // such as "January 15, 2004".
    const QDate built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QString("Vardenholt 2004"));
    QCOMPARE(w->findChild<QLabel*>("Label2")->text(),
             "Version 8.00, (" + QLocale::c().toString(built, "MMMM d, yyyy") + ")");
    for (const char* name : {"Label1", "Label2"}) {
        auto* l = w->findChild<QLabel*>(name);
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        // 18 points at 96 dots per inch is 18 × 96 / 72 = 24 pixels.
        QCOMPARE(l->font().pixelSize(), 24);  // 18 points
        QVERIFY(l->font().bold());
        QCOMPARE(l->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    QCOMPARE(w->widget()->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(w->widget()->autoFillBackground());
}

void AboutTest::designTextWhenTheDateCannotBeRead() {
    vh::ui::ScriptedPlatform platform;
    // A program path that does not exist leaves no date to read, so the version label keeps the
    // text "Version and Date".
    frmInfo w(platform.platform(), "/nonexistent/vardenholt", kGiven);
    QCOMPARE(w.findChild<QLabel*>("Label1")->text(), QString("Vardenholt 2004"));
    QCOMPARE(w.findChild<QLabel*>("Label2")->text(), QString("Version and Date"));
}

void AboutTest::buttonCaptions_data() {
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // An empty tooltip means the button is enabled and has no reason to give.
    QTest::addColumn<QString>("toolTip");  // empty: the button works
    // OK, Disclaimer and More Info read the same with and without addresses; only the web and
    // e-mail buttons differ.
    for (bool given : {true, false}) {
        const char* build = given ? "given addresses" : "no address";
        QTest::addRow("Command1, %s", build) << given << "Command1" << "&OK" << "";
        QTest::addRow("Command2, %s", build) << given << "Command2" << "&Disclaimer" << "";
        QTest::addRow("Command5, %s", build) << given << "Command5" << "More Info" << "";
    }
    // The web caption shows the address without its scheme and trailing slash, and the e-mail
    // caption shows the address as given.
    QTest::newRow("Command3, given") << true << "Command3" << "Visit Our Web Site: loans.example.net" << "";
    QTest::newRow("Command6, given") << true << "Command6" << "E-mail: help@loans.example.net" << "";
    QTest::newRow("Command3, none") << false << "Command3" << "Visit Our Web Site"
                                    << "No web address was given when this program was built.";
    QTest::newRow("Command6, none") << false << "Command6" << "E-mail"
                                    << "No e-mail address was given when this program was built.";
}

void AboutTest::buttonCaptions() {
    QFETCH(bool, given);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    vh::ui::ScriptedPlatform platform;
    frmInfo w(platform.platform(), QString(), given ? kGiven : kNone);
    QPushButton* b = w.findChild<QPushButton*>(name);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->isEnabled(), toolTip.isEmpty());
    QCOMPARE(b->toolTip(), toolTip);
}

void AboutTest::closedByOkAndEscape_data() {
    // Zero stands for a mouse click on OK; other values are keys pressed while OK has focus.
    QTest::addColumn<int>("key");  // 0: a click on OK
    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Enter on OK") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void AboutTest::closedByOkAndEscape() {
    QFETCH(int, key);
    UiHarness h;
    QPointer<frmInfo> w = openAbout(h);
    QVERIFY(w);
    if (key == 0)
        QTest::mouseClick(button(w, "Command1"), Qt::LeftButton);
    else
        QTest::keyClick(button(w, "Command1"), Qt::Key(key));
    // The QPointer becomes null once the window is deleted, and QTRY waits for that deferred
    // deletion. After it no message has been shown and About opens again.
    QTRY_VERIFY(!w);
    QVERIFY(openAboutWindows(*h.window).isEmpty());
    QVERIFY(h.platform.messages.shown.empty());
    QVERIFY(openAbout(h));
}

void AboutTest::disclaimerAsTheHelpMenuShowsIt() {
    UiHarness h;
    frmInfo* w = openAbout(h);
    QVERIFY(w);
    QTest::mouseClick(button(w, "Command2"), Qt::LeftButton);
    h.window->action("MDisclaimer")->trigger();
    // The About button and the Help menu's item each show the same message once, so two are
    // recorded.
    QCOMPARE(h.platform.messages.shown.size(), std::size_t(2));
    for (const auto& shown : h.platform.messages.shown) {
        QCOMPARE(shown.kind, QString("message"));
        QCOMPARE(shown.title, QString("Vardenholt 2004"));
        QCOMPARE(shown.text, QString("This program is distributed 'as is', without any warranty of any kind."));
    }
    QCOMPARE(openAboutWindows(*h.window), QList<frmInfo*>({w}));  // and stays open
}

void AboutTest::moreInfoOpensTheOneReadme() {
    UiHarness h;
    frmInfo* w = openAbout(h);
    QVERIFY(w);
    QTest::mouseClick(button(w, "Command5"), Qt::LeftButton);
    // Clicking More Info again and triggering the Readme action leave the same single readme
    // window open, and About stays open beside it.
    const auto readmes = openWindows<vh::ui::frmReadme>();
    QCOMPARE(readmes.size(), 1);
    h.window->action("Readme")->trigger();
    QTest::mouseClick(button(w, "Command5"), Qt::LeftButton);
    QCOMPARE(openWindows<vh::ui::frmReadme>(), readmes);
    QCOMPARE(openAboutWindows(*h.window), QList<frmInfo*>({w}));
}

void AboutTest::webPageAndEmailThroughThePlatform() {
    UiHarness h;
    // The addresses are set on the state before About is opened, and the window shows those.
    h.state.maker = kGiven;
    frmInfo* w = openAbout(h);
    QVERIFY(w);
    QTest::mouseClick(button(w, "Command3"), Qt::LeftButton);
    QTest::mouseClick(button(w, "Command6"), Qt::LeftButton);
    // The web address is opened as given, and the e-mail address is opened with a "mailto:"
    // prefix.
    QCOMPARE(h.platform.urls.opened, QStringList({"https://loans.example.net/", "mailto:help@loans.example.net"}));
}

void AboutTest::helpMenuOpensTheSameWebPage() {
    UiHarness h;
    rebuildWith(h, kGiven);
    QAction* web = h.window->action("VWWW");
    // The menu item shows the address as shownWebAddress renders it.
    QCOMPARE(web->text(), QString("loans.example.net"));
    QVERIFY(web->isEnabled());
    web->trigger();
    QCOMPARE(h.platform.urls.opened, QStringList({"https://loans.example.net/"}));
}

void AboutTest::withoutAddressesNothingIsOpened() {
    UiHarness h;
    rebuildWith(h, kNone);
    // The Help menu keeps the item, disabled, and its tooltip says why.
    QAction* web = h.window->action("VWWW");
    QCOMPARE(web->text(), QString("Visit Our Web Site"));
    QVERIFY(!web->isEnabled());
    QCOMPARE(web->toolTip(), QString("No web address was given when this program was built."));
    // The menu shows tooltips, so the reason for the disabled item can be seen.
    QVERIFY(h.window->findChild<QMenu*>("MHelp")->toolTipsVisible());
    QVERIFY(h.window->findChild<QMenu*>("MHelp")->actions().contains(web));
    // Triggering the disabled action and clicking the disabled buttons must record no opened
    // address.
    web->trigger();
    frmInfo* w = openAbout(h);
    QVERIFY(w);
    for (const char* name : {"Command3", "Command6"}) {
        QVERIFY2(!button(w, name)->isEnabled(), name);
        QTest::mouseClick(button(w, name), Qt::LeftButton);
    }
    QCOMPARE(h.platform.urls.opened, QStringList());
}

void AboutTest::theProgramHasTheBuildsAddresses() {
    // A build configured without the cache variables has none (the packaging tests check that
    // default); the application state starts with what the build has.
    const MakerAddresses built = vh::ui::builtMakerAddresses();
    const vh::ui::AppState state;
    QCOMPARE(state.maker.web, built.web);
    QCOMPARE(state.maker.email, built.email);
    // A build has either no web address or one QUrl accepts, and either no e-mail or one
    // containing "@".
    QVERIFY(built.web.isEmpty() || QUrl(built.web).isValid());
    QVERIFY(built.email.isEmpty() || built.email.contains('@'));
}

void AboutTest::shownWebAddress_data() {
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("shown");
    // The scheme and a trailing slash are dropped while a port and a path are kept; an empty
    // address stays empty.
    QTest::newRow("https, slash") << "https://vardenholt.example.org/" << "vardenholt.example.org";
    QTest::newRow("http, port, path") << "http://loans.example.net:8080/help/" << "loans.example.net:8080/help";
    QTest::newRow("none") << "" << "";
}

void AboutTest::shownWebAddress() {
    QFETCH(QString, web);
    QFETCH(QString, shown);
    QCOMPARE(vh::ui::shownWebAddress(web), shown);
}

void AboutTest::nothingCutOff() {
    UiHarness h;
    frmInfo* w = openAbout(h);
    QVERIFY(w);
    for (QWidget* c : w->widget()->findChildren<QWidget*>()) {
        // Every child is at least as wide as its size hint and lies wholly inside the content
        // widget.
        QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(c->objectName()));
        QVERIFY2(w->widget()->rect().contains(c->geometry()), qPrintable(c->objectName()));
    }
    // The content widget is held at its minimum size and fits inside the window's frame, and the
    // whole window fits inside the area's viewport.
    QCOMPARE(w->widget()->size(), w->widget()->minimumSize());
    QVERIFY(w->contentsRect().contains(w->widget()->geometry()));
    // Whole inside the main window's area.
    QVERIFY(h.window->mdiArea()->viewport()->rect().contains(w->geometry()));
}

void AboutTest::mainWindowHasTheProgramIcon() {
    UiHarness h;
    const QIcon icon = h.window->windowIcon();
    // Each of the four square sizes must be available in the icon, and a missing size is named in
    // the failure.
    for (int size : {16, 32, 48, 256}) QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    // Drawn, not blank: the house is white on blue.
    const QImage image = icon.pixmap(48, 48).toImage();
    QCOMPARE(image.size(), QSize(48, 48));
    // At 48 pixels, (24, 18) falls on the white house and (24, 4) on the opaque background, whose
    // blue must exceed its red.
    QCOMPARE(QColor(image.pixel(24, 18)), QColor(Qt::white));
    QVERIFY(qAlpha(image.pixel(24, 4)) == 255 && qBlue(image.pixel(24, 4)) > qRed(image.pixel(24, 4)));
}

VH_QT_TEST(AboutTest)

// Pictures of the help windows for scripts/screenshots.sh.
class HelpPictures : public QObject {
    Q_OBJECT
private slots:
    // Saves screenshots of About, Instruction and the read-me. Each 50 ms wait lets the window
    // paint before it is grabbed.
    void helpWindows();
};

void HelpPictures::helpWindows() {
    const QString dir = qEnvironmentVariable("VARDENHOLT_SCREENSHOTS");
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QVERIFY(openAbout(h));
    QTest::qWait(50);
    h.window->grab().save(dir + "/help_about.png");
    // F1 on the main window opens the Instruction window that is grabbed next.
    QTest::keyClick(h.window.get(), Qt::Key_F1);
    QTest::qWait(50);
    openWindows<vh::ui::Instruction>().front()->grab().save(dir + "/help_instruction.png");
    h.window->action("Readme")->trigger();
    QTest::qWait(50);
    openWindows<vh::ui::frmReadme>().front()->grab().save(dir + "/help_readme.png");
}

VH_QT_PICTURES(HelpPictures)
#include "about_test.moc"
