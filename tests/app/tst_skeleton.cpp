// The main window's frame: top bar, tabs and their titles and icons, the tool
// boxes of the Conversion and Mechanics tabs and the log pane.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

#include "formtables.h"
#include "quarvelfixture.h"
#include "windowfit.h"

using QuarvelFixture::find;
using QuarvelFixture::window;

class SkeletonTest : public QObject
{
    Q_OBJECT

private slots:
    void window_();
    void tabs_data();
    void tabs();
    void topBar();
    void toolBoxes();
    void logPane();
};

void SkeletonTest::window_()
{
    Quarvel &w = window();
    QCOMPARE(w.objectName(), QStringLiteral("QuarvelClass"));
    QCOMPARE(w.size(), QSize(925, 979));
    QVERIFY(w.windowTitle().startsWith(QLatin1String("Quarvel - ")));
    QVERIFY(!w.windowIcon().pixmap(32, 32).isNull());
}

void SkeletonTest::tabs_data()
{
    QTest::addColumn<QString>("tabWidget");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("main") << "mainTab"
        << QStringList{"Electronics_0", "electronicsRelated", "math", "tab_2", "Mechanics", "encyclopedia_100", "Library", "Credits", "About_1000"}
        << QStringList{"Electronics", "Elect-Related", "Math", "Conversion", "Mechanics", "Encyclopedia", "Library", "Credits", "About"};
    QTest::newRow("electronics") << "electronicsMainTab"
        << QStringList{"resistor", "Erlc_1", "Ebjt_2", "jfet", "opAmp", "Epcb_3", "Ewire_4", "Power", "noise", "Edummy_5"}
        << QStringList{"Resistor", "RLC", "BJT", "JFET", "OP.AMP", "PCB", "Wire", "Power", "Noise", "For Dummies"};
    QTest::newRow("related") << "electronicsRelatedWidget"
        << QStringList{"heatsink", "tab_8", "stepMotor", "Antenna"}
        << QStringList{"Heat Sink", "T.E.C.", "Step Motor", "Antenna"};
    QTest::newRow("math") << "mathTabWidget"
        << QStringList{"tab_3", "calculator", "signalAnalysis", "polynomials", "numericalBases"}
        << QStringList{"Trigonometry", "Calculator", "Signal analysis", "Polynomials", "Numerical Bases"};
}

void SkeletonTest::tabs()
{
    QFETCH(QString, tabWidget);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, titles);
    auto *tabs = find<QTabWidget>(qPrintable(tabWidget));
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), pages.size());
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->iconSize(), QSize(24, 24));
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(PageScrollArea::pageOf(tabs->widget(i))->objectName(), pages[i]);
        QCOMPARE(tabs->tabText(i), titles[i]);
        QVERIFY2(!tabs->tabIcon(i).pixmap(24, 24).isNull(), qPrintable(titles[i] + " has no icon"));
    }
}

void SkeletonTest::topBar()
{
    auto *log = find<QToolButton>("logWindowTB");
    auto *print = find<QToolButton>("printTB");
    auto *help = find<QToolButton>("relatedHelpTB");
    auto *live = find<QToolButton>("realTimeViewTB");
    auto *evaluate = find<QPushButton>("evaluatePB");
    QVERIFY(log && print && help && live && evaluate);
    QCOMPARE(log->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(evaluate->shortcut(), QKeySequence(QStringLiteral("F5")));
    QCOMPARE(evaluate->text(), QStringLiteral("Evaluate"));
    QCOMPARE(evaluate->toolTip(), QStringLiteral("Evalute or Report selected measure"));
    QVERIFY(evaluate->isEnabled());
    QVERIFY(!help->isEnabled());
    QVERIFY(!live->isEnabled());
    QVERIFY(live->isCheckable());
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(log), static_cast<QAbstractButton *>(print),
                               static_cast<QAbstractButton *>(help), static_cast<QAbstractButton *>(live),
                               static_cast<QAbstractButton *>(evaluate)})
        QVERIFY2(!b->icon().pixmap(32, 32).isNull(), qPrintable(b->objectName() + " has no icon"));
}

void SkeletonTest::toolBoxes()
{
    auto *conversion = find<QToolBox>("conversionIndex");
    auto *conversionPages = find<QStackedWidget>("conversionStackedWidget");
    QCOMPARE(conversion->count(), 9);
    QCOMPARE(conversionPages->count(), 9);
    // Items are known by their widgets: the form may place them anywhere.
    QCOMPARE(conversion->itemText(conversion->indexOf(find<QWidget>("powerConversion"))), QStringLiteral("Power"));
    QCOMPARE(conversion->itemText(conversion->indexOf(find<QWidget>("Pressure"))), QStringLiteral("Pressure"));
    // Tool box and page agree from the start: Pressure and its page.
    QCOMPARE(conversion->currentWidget(), find<QWidget>("Pressure"));
    QCOMPARE(PageScrollArea::pageOf(conversionPages->currentWidget())->objectName(), QStringLiteral("page_36"));

    auto *mechanics = find<QToolBox>("mechanicsIndex");
    const QString faults = FormTables::sideListFaults(mechanics, find<QStackedWidget>("mechanicsStackedWidget"),
                                                      {{"Falling", "Falling", "page_41"},
                                                       {"Impact", "Impact", "page_43"},
                                                       {"Vibration", "Vibration", "page_44"},
                                                       {"Beam", "Beam Deflection", "page_42"},
                                                       {"MetalWeight", "Metal Weight", "page_45"}},
                                                      "Falling");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    // wide enough for "Beam Deflection"; the minimum wins over the maximum
    QCOMPARE(mechanics->minimumWidth(), 130);
    QCOMPARE(mechanics->maximumWidth(), 100);
}

void SkeletonTest::logPane()
{
    auto *log = find<QPlainTextEdit>("outputLog");
    auto *sheet = find<QTableWidget>("logSheet");
    QCOMPARE(log->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(!log->isReadOnly());
    QCOMPARE(log->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(log->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(sheet->rowCount(), 32);
    QCOMPARE(sheet->columnCount(), 32);
    QCOMPARE(find<QStackedWidget>("logStackedWidget")->currentIndex(), 0);
}

QTEST_MAIN(SkeletonTest)
#include "tst_skeleton.moc"
