// The shell's wiring on the real window: every numbered connection is made, the
// top-bar buttons follow the page in front, and Evaluate/PRINT find the page.

#include <QFileInfo>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

#include "helper.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

using namespace QuarvelFixture;

namespace {
// A place in the window: the main tab, then (on the Electronics tab) the
// sub-tab, then the selector inside it. -1 leaves a level as it is.
struct Path
{
    int main = 0;
    int electronics = -1;
    int sub = -1;
    int inner = -1; // equations tab of the BJT/JFET equation pages, antenna index
};

// Every switcher is first moved away and back, so the slot of each level runs
// even when the index does not change.
void setIndex(QTabWidget *tabs, int index)
{
    tabs->setCurrentIndex(index == 0 ? 1 : 0);
    tabs->setCurrentIndex(index);
}

void setIndex(QToolBox *box, int index)
{
    box->setCurrentIndex(index == 0 ? 1 : 0);
    box->setCurrentIndex(index);
}

void go(const Path &p)
{
    Ui_QuarvelClass &ui = window().ui;
    ui.mainTab->setCurrentIndex(p.main == 0 ? 1 : 0);
    if (p.main == 0 && p.electronics >= 0) {
        switch (p.electronics) {
        case 0: setIndex(ui.resistorIndex, p.sub); break;
        case 1: setIndex(ui.rlcIndex, p.sub); break;
        case 2:
            if (p.inner >= 0)
                ui.bjtEquationTab->setCurrentIndex(p.inner);
            setIndex(ui.bjtTabWidget, p.sub);
            break;
        case 3:
            if (p.inner >= 0)
                ui.fetEquationTab->setCurrentIndex(p.inner);
            setIndex(ui.jfetTabWidget, p.sub);
            break;
        case 5: setIndex(ui.pcbIndex, p.sub); break;
        case 6: setIndex(ui.wireIndex, p.sub); break;
        case 7: setIndex(ui.powerIndex, p.sub); break;
        case 9: setIndex(ui.dummiesIndex, p.sub); break;
        default: break;
        }
        setIndex(ui.electronicsMainTab, p.electronics);
    }
    if (p.main == 1) {
        if (p.inner >= 0)
            setIndex(ui.antennaIndex, p.inner);
        ui.electronicsRelatedWidget->setCurrentIndex(p.sub);
    }
    if (p.main == 2)
        setIndex(ui.mathTabWidget, p.sub);
    if (p.main == 4)
        setIndex(ui.mechanicsIndex, p.sub);
    if (p.main == 5)
        ui.encyclopediaMainTab->setCurrentIndex(p.sub);
    ui.mainTab->setCurrentIndex(p.main);
}

Path electronics(int tab, int sub = -1, int inner = -1)
{
    return Path{0, tab, sub, inner};
}
Path other(int main, int sub = -1, int inner = -1)
{
    return Path{main, -1, sub, inner};
}
} // namespace

Q_DECLARE_METATYPE(Path)

class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void everyConnectionIsMade();
    void startStateAgreesWithTheInputs();
    void topBarFollowsThePage_data();
    void topBarFollowsThePage();
    void amplifierButtonsFollowEveryTabChange();
    void leavingTheAmplifierTabsLeavesLiveView();
    void liveViewFollowsTheAmplifierPage();
    void evaluateFindsThePage_data();
    void evaluateFindsThePage();
    void printWithoutAPageOpensNothing();
    void evaluateRunsTheReport_data();
    void evaluateRunsTheReport();
    void f5FollowsEvaluate_data();
    void f5FollowsEvaluate();
};

void NavigationTest::everyConnectionIsMade()
{
    QCOMPARE(window().connectionsFailed(), QList<int>());
    QCOMPARE(window().connectionsMade(), 297); // 294 numbered, and three that go with them
}

// Pages whose labels are computed live show, from the start, what their inputs
// give: the first thermoelectric module is applied, and the LM317 and heat-sink
// pages are evaluated once (values worked out by hand from the form's defaults).
void NavigationTest::startStateAgreesWithTheInputs()
{
    Ui_QuarvelClass &ui = window().ui;
    QVERIFY(window().peltierList.size() > 0);
    QCOMPARE(ui.tecArchive->currentIndex(), 0);
    QCOMPARE(ui.tecModel->text(), ui.tecArchive->currentText());
    QCOMPARE(ui.tecResistance->value(), window().peltierList.first().values[0]);
    QCOMPARE(ui.tecQmax->value(), window().peltierList.first().values[3]);

    // Vout 5 V: R2 = (5 / 1.25 - 1) x 240 = 720 ohm; (9 - 5) V x 0.1 A = 0.4 W;
    // 25 + 0.4 x 70 = 53 degrees.
    QCOMPARE(ui.lm317R2value->text(), QStringLiteral("720"));
    QVERIFY2(ui.lm317Power->text().startsWith(QStringLiteral("0.400")), qPrintable(ui.lm317Power->text()));
    QVERIFY2(ui.lm317temp->text().startsWith(QStringLiteral("53.0")), qPrintable(ui.lm317temp->text()));

    // 10 W: sink 2.5 x 10 + 25 = 50 degrees; junction (1.52 + 0.5 + 2.5) x 10 + 25 = 70.2.
    QVERIFY2(ui.hsT1->text().startsWith(QStringLiteral("50.0")), qPrintable(ui.hsT1->text()));
    QVERIFY2(ui.hsT2->text().startsWith(QStringLiteral("70.2")), qPrintable(ui.hsT2->text()));
}

void NavigationTest::topBarFollowsThePage_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<bool>("evaluate");
    QTest::addColumn<bool>("live"); // the live-view and help buttons

    QTest::newRow("ohm's law") << electronics(0, 0) << true << false;
    QTest::newRow("attenuator") << electronics(0, 3) << true << false;
    QTest::newRow("resistor codes") << electronics(0, 4) << false << false;
    QTest::newRow("single-layer coil") << electronics(1, 0) << true << false;
    QTest::newRow("solenoid force") << electronics(1, 2) << false << false;
    QTest::newRow("rlc calculator") << electronics(1, 3) << true << false;
    QTest::newRow("bjt single") << electronics(2, 0) << true << true;
    QTest::newRow("bjt switch") << electronics(2, 3) << true << true;
    QTest::newRow("bjt equations") << electronics(2, 4) << false << true;
    QTest::newRow("jfet amplifier") << electronics(3, 0) << true << true;
    QTest::newRow("jfet equations") << electronics(3, 1) << false << true;
    QTest::newRow("op-amp") << electronics(4) << true << false;
    QTest::newRow("pcb crosstalk") << electronics(5, 4) << true << false;
    QTest::newRow("coax") << electronics(6, 1) << true << false;
    QTest::newRow("zener") << electronics(7, 1) << true << false;
    QTest::newRow("noise") << electronics(8) << true << false;
    QTest::newRow("led") << electronics(9, 0) << true << false;
    QTest::newRow("ne555") << electronics(9, 1) << true << false;
    QTest::newRow("lm317") << electronics(9, 2) << false << false;
    QTest::newRow("heat sink") << other(1, 0) << true << false;
    QTest::newRow("trigonometry") << other(2, 0) << false << false;
    QTest::newRow("calculator") << other(2, 1) << true << false;
    QTest::newRow("signal analysis") << other(2, 2) << false << false;
    QTest::newRow("polynomials") << other(2, 3) << true << false;
    QTest::newRow("bases") << other(2, 4) << true << false;
    QTest::newRow("conversion") << other(3) << false << false; // live converters, no report
    QTest::newRow("mechanics") << other(4, 0) << true << false;
    QTest::newRow("encyclopedia") << other(5, 0) << false << false;
    QTest::newRow("library") << other(6) << false << false;
    QTest::newRow("credits") << other(7) << false << false;
    QTest::newRow("about") << other(8) << false << false;
}

void NavigationTest::topBarFollowsThePage()
{
    QFETCH(Path, path);
    QFETCH(bool, evaluate);
    QFETCH(bool, live);
    go(electronics(2, 0)); // an amplifier page was in front before
    go(path);
    Ui_QuarvelClass &ui = window().ui;
    QCOMPARE(ui.evaluatePB->isEnabled(), evaluate);
    QCOMPARE(ui.realTimeViewTB->isEnabled(), live);
    QCOMPARE(ui.relatedHelpTB->isEnabled(), live);
}

namespace {
// The help page that running action opened (closed at once), or an empty name
// when it opened none.
QString helpOpenedBy(const std::function<void()> &action)
{
    QString page;
    QTimer::singleShot(0, [&]() {
        if (auto *helper = qobject_cast<Helper *>(QApplication::activeModalWidget())) {
            page = QFileInfo(helper->ui.helper->source().toLocalFile()).fileName();
            helper->reject();
        }
    });
    action();
    QCoreApplication::processEvents();
    return page;
}
} // namespace

// The live-view and help buttons are enabled while a BJT or JFET page is in
// front, whichever tab change brings it there or takes it away: the main tab,
// the Electronics tab (also while another main tab hides it) or both.
void NavigationTest::amplifierButtonsFollowEveryTabChange()
{
    Ui_QuarvelClass &ui = window().ui;
    auto enabled = [&ui]() { return ui.realTimeViewTB->isEnabled() && ui.relatedHelpTB->isEnabled(); };
    auto disabled = [&ui]() { return !ui.realTimeViewTB->isEnabled() && !ui.relatedHelpTB->isEnabled(); };
    ui.jfetTabWidget->setCurrentIndex(0); // the JFET tab shows its amplifier
    go(electronics(2, 0));                // BJT single stage
    QVERIFY(enabled());
    QCOMPARE(helpOpenedBy([&]() { window().relatedHelp(); }), QStringLiteral("bjt1.htm"));

    ui.mainTab->setCurrentIndex(2); // Math
    ui.mathTabWidget->setCurrentIndex(1); // Calculator
    QVERIFY(disabled());
    // Even reached some other way, "?" opens nothing here and the live view
    // shows no amplifier table.
    QCOMPARE(helpOpenedBy([&]() { window().relatedHelp(); }), QString());
    window().realTimeView(true);
    QCOMPARE(ui.logStackedWidget->currentIndex(), 0);

    ui.mainTab->setCurrentIndex(0); // back: the BJT page is in front again
    QVERIFY(enabled());
    ui.electronicsMainTab->setCurrentIndex(3); // JFET
    QVERIFY(enabled());
    ui.mainTab->setCurrentIndex(6); // Library
    QVERIFY(disabled());
    ui.electronicsMainTab->setCurrentIndex(2); // BJT, behind the Library
    QVERIFY(disabled());
    ui.electronicsMainTab->setCurrentIndex(5); // PCB, behind the Library
    ui.mainTab->setCurrentIndex(0);
    QVERIFY(disabled());
    ui.electronicsMainTab->setCurrentIndex(3); // JFET
    QVERIFY(enabled());
    QCOMPARE(helpOpenedBy([&]() { window().relatedHelp(); }), QStringLiteral("jfet1.htm"));
    ui.mainTab->setCurrentIndex(8); // About
    QVERIFY(disabled());
}

// The live view is unchecked (without running its slot) on every tab change,
// and the log text comes back in front of the live table.
void NavigationTest::leavingTheAmplifierTabsLeavesLiveView()
{
    Ui_QuarvelClass &ui = window().ui;
    go(electronics(2, 1));
    ui.realTimeViewTB->setChecked(true);
    ui.logStackedWidget->setCurrentIndex(1); // the live table
    QSignalSpy clicks(ui.realTimeViewTB, &QToolButton::clicked);

    ui.mainTab->setCurrentIndex(2); // Math
    QVERIFY(!ui.realTimeViewTB->isChecked());
    QCOMPARE(ui.logStackedWidget->currentIndex(), 0);
    QVERIFY(!ui.realTimeViewTB->isEnabled()); // no amplifier page in front
    QCOMPARE(clicks.count(), 0);

    go(electronics(2, 0));
    ui.realTimeViewTB->setChecked(true);
    ui.logStackedWidget->setCurrentIndex(1); // the live table
    ui.electronicsMainTab->setCurrentIndex(5); // PCB
    QVERIFY(!ui.realTimeViewTB->isChecked());
    QVERIFY(!ui.realTimeViewTB->isEnabled());
    QVERIFY(!ui.relatedHelpTB->isEnabled());
    QCOMPARE(ui.logStackedWidget->currentIndex(), 0);
}

// The row titles of the live table, top to bottom.
static QString rowTitles(QTableWidget *sheet)
{
    QStringList titles;
    for (int r = 0; r < sheet->rowCount(); ++r)
        titles << (sheet->item(r, 0) ? sheet->item(r, 0)->text() : QString());
    return titles.join(QLatin1Char('|'));
}

// With the live view on, turning to another amplifier page lays out that page's
// table: its own row titles, never the previous page's.
void NavigationTest::liveViewFollowsTheAmplifierPage()
{
    Ui_QuarvelClass &ui = window().ui;
    QStringList firstTitles;
    for (int page = 0; page < 4; ++page) {
        go(electronics(2, page));
        ui.realTimeViewTB->click(); // on
        QVERIFY(ui.realTimeViewTB->isChecked());
        QCOMPARE(ui.logStackedWidget->currentIndex(), 1);
        firstTitles << rowTitles(ui.logSheet);
        ui.realTimeViewTB->click(); // off
    }
    firstTitles.removeDuplicates();
    QCOMPARE(firstTitles.size(), 4); // four different tables

    go(electronics(2, 0));
    ui.realTimeViewTB->click();
    const QString single = rowTitles(ui.logSheet);
    ui.bjtTabWidget->setCurrentIndex(1);
    QVERIFY(ui.realTimeViewTB->isChecked());
    QCOMPARE(ui.logStackedWidget->currentIndex(), 1);
    QVERIFY(rowTitles(ui.logSheet) != single);
    ui.realTimeViewTB->click();
    QCOMPARE(ui.logStackedWidget->currentIndex(), 0);
}

void NavigationTest::evaluateFindsThePage_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<QString>("remembered");

    QTest::newRow("ohm's law") << electronics(0, 0) << "resistorStackedWidget";
    QTest::newRow("resistor codes") << electronics(0, 4) << "resistorStackedWidget";
    QTest::newRow("multi-layer coil") << electronics(1, 1) << "rlcStackedWidget";
    QTest::newRow("bjt single") << electronics(2, 0) << "bjt1";
    QTest::newRow("bjt differential") << electronics(2, 1) << "bjtDiff";
    QTest::newRow("bjt cascode") << electronics(2, 2) << "cascode";
    QTest::newRow("bjt switch") << electronics(2, 3) << "bjtSwitch";
    QTest::newRow("bjt dc equations") << electronics(2, 4, 0) << "equationPixmapDc";
    QTest::newRow("bjt ac equations") << electronics(2, 4, 1) << "equationPixmapAc";
    QTest::newRow("jfet") << electronics(3, 0) << "jfetAmpWidget";
    QTest::newRow("fet dc equations") << electronics(3, 1, 0) << "equationFetPixmapDc";
    QTest::newRow("fet ac equations") << electronics(3, 1, 1) << "equationFetPixmapAc";
    QTest::newRow("op-amp") << electronics(4) << "opampWidget";
    QTest::newRow("pcb") << electronics(5, 2) << "pcbStackedWidget";
    QTest::newRow("wire") << electronics(6, 2) << "wireStackedWidget";
    QTest::newRow("power") << electronics(7, 2) << "powerStackedWidget";
    QTest::newRow("noise") << electronics(8) << "noiseWidget";
    QTest::newRow("dummies") << electronics(9, 1) << "dummiesStackedWidget";
    QTest::newRow("heat sink") << other(1, 0) << "heatsink";
    QTest::newRow("tec") << other(1, 1) << "tecContainer";
    QTest::newRow("step motor") << other(1, 2) << "stepMotorWidget";
    QTest::newRow("yagi") << other(1, 3, 2) << "antennaStackedWidget";
    QTest::newRow("trigonometry") << other(2, 0) << "widgetTrigonometry";
    QTest::newRow("calculator") << other(2, 1) << "calculator";
    QTest::newRow("signal analysis") << other(2, 2) << "signalAnalysis";
    QTest::newRow("polynomials") << other(2, 3) << "polynomials";
    QTest::newRow("bases") << other(2, 4) << "numericalBases";
    QTest::newRow("conversion") << other(3) << "conversionStackedWidget";
    QTest::newRow("beam") << other(4, 3) << "mechanicsStackedWidget";
    QTest::newRow("si units") << other(5, 0) << "encyclopediaMKSTB";
    QTest::newRow("constants") << other(5, 2) << "physicalConstantsTB";
    QTest::newRow("library") << other(6) << "";
    QTest::newRow("credits") << other(7) << "credits";
    QTest::newRow("about") << other(8) << "license";
}

void NavigationTest::evaluateFindsThePage()
{
    QFETCH(Path, path);
    QFETCH(QString, remembered);
    go(path);
    window().exposedWidget(false);
    QCOMPARE(window().exposedPage ? window().exposedPage->objectName() : QString(), remembered);
}

// On the Library nothing is remembered, so PRINT opens no preview (a modal
// preview would block this test).
void NavigationTest::printWithoutAPageOpensNothing()
{
    go(other(6));
    window().ui.printTB->click();
    QVERIFY(!window().exposedPage);
    QVERIFY(!QApplication::activeModalWidget());
}

void NavigationTest::evaluateRunsTheReport_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<QString>("first"); // the report's first line starts so

    QTest::newRow("ohm's law") << electronics(0, 0) << "I = ";
    QTest::newRow("resistor finder") << electronics(0, 1) << "Results for requested resistance";
    QTest::newRow("divider") << electronics(0, 2) << "Voltage divider results";
    QTest::newRow("attenuator") << electronics(0, 3) << "Attenuator (Tee)";
    QTest::newRow("single-layer coil") << electronics(1, 0) << "Round Coil Inductance Calculator";
    QTest::newRow("multi-layer coil") << electronics(1, 1) << "Multi-Layer Coil - Inductance Calculator";
    QTest::newRow("rlc") << electronics(1, 3) << "R-C Serial in DC";
    QTest::newRow("bjt single") << electronics(2, 0) << "BJT calculator - Biased with voltage divider";
    QTest::newRow("bjt differential") << electronics(2, 1) << "BJT calculator - Differential Amplifier";
    QTest::newRow("bjt cascode") << electronics(2, 2) << "BJT calculator - Cascode Amplifier";
    QTest::newRow("bjt switch") << electronics(2, 3) << "BJT calculator - Switch";
    QTest::newRow("jfet") << electronics(3, 0) << "FET calculator - Amplifier";
    QTest::newRow("op-amp") << electronics(4) << "Inverting Amplifier calculator with ";
    QTest::newRow("trace width") << electronics(5, 0) << "TRACE WIDTH for";
    QTest::newRow("vias") << electronics(5, 1) << "Via Calculator:";
    QTest::newRow("trace delay") << electronics(5, 2) << "TRACE DELAY for";
    QTest::newRow("impedance") << electronics(5, 3) << "Embedded Microstrip calculator";
    QTest::newRow("crosstalk") << electronics(5, 4) << "Trace crosstalk calculator";
    QTest::newRow("wire") << electronics(6, 0) << "Wire characterization parameters:";
    QTest::newRow("coax") << electronics(6, 1) << "Coaxial cable characterization parameters:";
    QTest::newRow("twisted pair") << electronics(6, 2) << "Twisted-Wire parameters:";
    QTest::newRow("unregulated supply") << electronics(7, 0) << "Unregulated power";
    QTest::newRow("zener") << electronics(7, 1) << "Zener Calculator";
    QTest::newRow("multiplier") << electronics(7, 2) << "Voltage Multiplier";
    QTest::newRow("noise") << electronics(8) << "Thermal Noise Calculator";
    QTest::newRow("led") << electronics(9, 0) << "R = ";
    QTest::newRow("ne555") << electronics(9, 1) << "555 Pulse width";
    QTest::newRow("heat sink") << other(1, 0) << "Heat sink report";
    QTest::newRow("tec") << other(1, 1) << "TEC calculator";
    QTest::newRow("step motor") << other(1, 2) << "Step Motor Calculator";
    QTest::newRow("patch antenna") << other(1, 3, 0) << "Microstrip Patch Antenna Calculator";
    QTest::newRow("helix") << other(1, 3, 1) << "Note: Circumference";
    QTest::newRow("yagi") << other(1, 3, 2) << "Yagi antenna design";
    QTest::newRow("calculator") << other(2, 1) << "> ";
    QTest::newRow("polynomials") << other(2, 3) << "The diagonal values are:";
    QTest::newRow("bases") << other(2, 4) << "";
    QTest::newRow("falling") << other(4, 0) << "Mass falling";
    QTest::newRow("impact") << other(4, 1) << "Impact";
    QTest::newRow("vibration") << other(4, 2) << "Vibration";
    QTest::newRow("beam") << other(4, 3) << "Deflection for Solid Rectangular Beams: cantilever with a point load at its free end";
    QTest::newRow("metal weight") << other(4, 4) << "Weight for shape Round";
}

// F5 runs the report of the page in front, and only that one: the first line
// written is that page's title.
void NavigationTest::evaluateRunsTheReport()
{
    QFETCH(Path, path);
    QFETCH(QString, first);
    go(path);
    // Pages whose reports need data typed in first.
    window().ui.poliXvalues->setText(QStringLiteral("0, 1, 2"));
    window().ui.poliYvalues->setText(QStringLiteral("1, 3, 7"));
    window().ui.baseNumOut->clear();
    clearLog();
    QCOMPARE(window().ui.evaluatePB->shortcut(), QKeySequence(Qt::Key_F5));
    window().ui.evaluatePB->click();
    const QStringList lines = logLines();
    if (first.isEmpty()) { // the Numerical Bases page answers in its own boxes
        QVERIFY(!window().ui.baseNumOut->text().isEmpty());
        QCOMPARE(lines, QStringList{QString()});
        return;
    }
    QVERIFY2(lines.first().startsWith(first), qPrintable(lines.join(QLatin1Char('\n'))));
}

void NavigationTest::f5FollowsEvaluate_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<QString>("first"); // the report's first line starts so; none: nothing is written

    QTest::newRow("conversion: power") << other(3) << "";
    QTest::newRow("trigonometry") << other(2, 0) << "";
    QTest::newRow("falling") << other(4, 0) << "Mass falling";
}

// F5, as the user presses it in the window: it does what the Evaluate button
// does, and where the button is disabled (a page without a report) nothing
// happens and the log stays as it was.
void NavigationTest::f5FollowsEvaluate()
{
    QFETCH(Path, path);
    QFETCH(QString, first);
    Quarvel &w = window();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    go(path);
    QCOMPARE(w.ui.evaluatePB->isEnabled(), !first.isEmpty());
    clearLog();
    QTest::keyClick(w.windowHandle(), Qt::Key_F5);
    // (a shortcut presses its button, which clicks a moment later)
    if (first.isEmpty()) {
        QTest::qWait(200);
        QCOMPARE(logLines(), QStringList{QString()});
    } else {
        QTRY_VERIFY(logLines().first().startsWith(first));
    }
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
