// The shell's wiring on the real window: every numbered connection is made, the
// top-bar buttons follow the page in front, and Evaluate/PRINT find the page.

#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

#include "bringtofront.h"
#include "helper.h"
#include "quarvelfixture.h"
#include "quarvelform.h"
#include "reorder.h"
#include "sidelists.h"

using namespace QuarvelFixture;

namespace {
// Brings the named page to the front by its own widget, as a user reaches it:
// another main tab first, then every tab widget, stacked widget and tool box
// above the page turned to it, so that the slots on the way run. Answers the
// page, or null when the window has no such widget or cannot show it.
QWidget *front(const QString &name)
{
    QWidget *page = window().findChild<QWidget *>(name);
    if (!page)
        return nullptr;
    QTabWidget *tabs = window().ui.mainTab;
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->widget(i)->isAncestorOf(page)) {
            tabs->setCurrentIndex(i);
            break;
        }
    }
    bringToFront(page);
    return page->isVisibleTo(&window()) ? page : nullptr;
}

// The position of the tab that holds page (its own, or the scroll area the
// window put around it), -1 when none does.
int tabOf(QTabWidget *tabs, QWidget *page)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i) == page || tabs->widget(i)->isAncestorOf(page))
            return i;
    return -1;
}

// Turns tabs, and nothing above it, to the tab that holds page.
void turnTo(QTabWidget *tabs, QWidget *page)
{
    QVERIFY(tabOf(tabs, page) >= 0);
    tabs->setCurrentIndex(tabOf(tabs, page));
}

// Moves the tab that holds page to position to, as a drag on the tab bar does.
void moveTab(QTabWidget *tabs, QWidget *page, int to)
{
    QVERIFY(tabOf(tabs, page) >= 0);
    tabs->tabBar()->moveTab(tabOf(tabs, page), to);
}

// Puts the tabs of the tab widgets back in the order they had when it was made.
struct TabOrderKept
{
    QList<QPair<QTabWidget *, QList<QWidget *>>> kept;
    explicit TabOrderKept(const QList<QTabWidget *> &tabWidgets)
    {
        for (QTabWidget *tabs : tabWidgets) {
            QList<QWidget *> order;
            for (int i = 0; i < tabs->count(); ++i)
                order << tabs->widget(i);
            kept.append({tabs, order});
        }
    }
    ~TabOrderKept()
    {
        for (const auto &k : kept)
            for (int i = 0; i < k.second.size(); ++i)
                k.first->tabBar()->moveTab(k.first->indexOf(k.second[i]), i);
    }
};
} // namespace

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
    void movedPagesKeepTheirOwn();
    void sideListItemsShowTheirPages_data();
    void sideListItemsShowTheirPages();
    void sideListItemsKeepTheirPagesReordered_data();
    void sideListItemsKeepTheirPagesReordered();
};

namespace {
// Each item of a side list and the page it shows, by their widgets: an item
// that showed the page at its own position in the stack showed another
// calculator under its title once the form moved it. The op-amp list shows its
// configuration's picture on one page.
using ItemPages = QList<QPair<QString, QString>>;   // item, page (or picture)
const QList<QPair<QString, ItemPages>> &sideListPages()
{
    static const QList<QPair<QString, ItemPages>> lists{
        {"resistorIndex",
         {{"OHM", "ohm"}, {"RESADJ", "page_2"}, {"voltageDivider", "page_3"}, {"Attenuator", "page_5"}, {"page", "page_4"}}},
        {"rlcIndex",
         {{"createInductance", "page_15"}, {"multiLayerCoil", "page_23"}, {"solenoidForce", "page_24"},
          {"rlcCalculator", "page_16"}}},
        {"pcbIndex",
         {{"traceWidth", "page_6"}, {"viasCheck", "page_8"}, {"traceDelay", "page_7"}, {"traceImpedance", "page_26"},
          {"traceCrossTalk", "page_37"}}},
        {"wireIndex", {{"page_9", "page_11"}, {"page_10", "page_12"}, {"twistedPair", "page_17"}}},
        {"powerIndex", {{"page_30", "page_28"}, {"zenerPs", "page_29"}, {"voltMult", "page_46"}}},
        {"dummiesIndex", {{"ledCalculator", "page_19"}, {"ne555", "page_20"}, {"lm317", "page_27"}}},
        {"antennaIndex", {{"MPA", "page_39"}, {"Helix", "page_40"}, {"Yagi", "page_38"}}},
        {"conversionIndex",
         {{"powerConversion", "page_21"}, {"energyConversion", "page_22"}, {"airFlow", "page_18"},
          {"frequency", "page_25"}, {"page_31", "page_32"}, {"temperature", "page_33"}, {"length", "page_34"},
          {"weightMass", "page_35"}, {"Pressure", "page_36"}}},
        {"mechanicsIndex",
         {{"Falling", "page_41"}, {"Impact", "page_43"}, {"Vibration", "page_44"}, {"Beam", "page_42"},
          {"MetalWeight", "page_45"}}},
        {"opAmpIndex",
         {{"inverting", ":/Quarvel/images/opAmpInv.png"}, {"notInverting", ":/Quarvel/images/opAmpNotInv.png"},
          {"invertingSummer", ":/Quarvel/images/opAmpInvSum.png"}, {"difference", ":/Quarvel/images/opAmpDiff.png"}}},
    };
    return lists;
}

// Empty when the list's current item, item, shows page (a page of the stack
// beside the list, or the op-amp list's picture); otherwise what it shows.
QString showsItsPage(const QToolBox *box, const QString &item, const QString &page, const ItemPages &pages)
{
    const QString title = box->itemText(box->currentIndex());
    if (page.startsWith(QLatin1Char(':'))) {
        const QImage shown = window().ui.opampPixmap->pixmap(Qt::ReturnByValue).toImage();
        return shown == QPixmap(page).toImage()
                   ? QString()
                   : QStringLiteral("the item %1 (%2) shows another picture than %3").arg(item, title, page);
    }
    auto *stack = window().findChild<QStackedWidget *>(box->objectName().chopped(5) + QStringLiteral("StackedWidget"));
    if (!stack)
        return QStringLiteral("no stack beside %1").arg(box->objectName());
    QWidget *current = stack->currentWidget();
    QString shown = current->objectName();
    for (const auto &p : pages)
        if (QWidget *w = window().findChild<QWidget *>(p.second); w && (w == current || current->isAncestorOf(w)))
            shown = p.second;
    return shown == page ? QString()
                         : QStringLiteral("the item %1 (%2) shows %3, not its page %4").arg(item, title, shown, page);
}

} // namespace

void NavigationTest::sideListItemsShowTheirPages_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("page");
    QTest::addColumn<ItemPages>("pages");   // every item of the list with its page
    for (const auto &list : sideListPages())
        for (const auto &item : list.second)
            QTest::addRow("%s %s", qPrintable(list.first), qPrintable(item.first))
                << list.first << item.first << item.second << list.second;
}

void NavigationTest::sideListItemsShowTheirPages()
{
    QFETCH(QString, list);
    QFETCH(QString, item);
    QFETCH(QString, page);
    QFETCH(ItemPages, pages);
    auto *box = window().findChild<QToolBox *>(list);
    QVERIFY(box);
    QVERIFY(front(box->objectName()));
    // Every item of the list is paired here: one added to the form is too.
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->widget(i)->objectName();
    QStringList paired;
    for (const auto &p : pages)
        paired << p.first;
    std::sort(items.begin(), items.end());
    std::sort(paired.begin(), paired.end());
    QCOMPARE(items, paired);

    const int position = box->indexOf(window().findChild<QWidget *>(item));
    // Another item first, so that the click changes the list.
    box->setCurrentIndex(position == 0 ? box->count() - 1 : 0);
    QAbstractButton *button = SideLists::itemButtons(box).value(position);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(box->currentIndex(), position);
    const QString fault = showsItsPage(box, item, page, pages);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The lists' items in another order, as a maintainer may move them in the form
// (the list reversed): each item still shows its own page.
void NavigationTest::sideListItemsKeepTheirPagesReordered_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<ItemPages>("pages");
    for (const auto &list : sideListPages())
        QTest::newRow(qPrintable(list.first)) << list.first << list.second;
}

void NavigationTest::sideListItemsKeepTheirPagesReordered()
{
    QFETCH(QString, list);
    QFETCH(ItemPages, pages);
    auto *box = window().findChild<QToolBox *>(list);
    QVERIFY(box);
    QVERIFY(front(box->objectName()));
    QList<QWidget *> order;
    for (int i = 0; i < box->count(); ++i)
        order.prepend(box->widget(i));
    const QList<QWidget *> formOrder(order.crbegin(), order.crend());
    reorder(box, order);
    for (const auto &p : pages) {
        QWidget *item = window().findChild<QWidget *>(p.first);
        QVERIFY(item);
        box->setCurrentIndex(box->indexOf(item) == 0 ? 1 : 0);
        box->setCurrentWidget(item);
        const QString fault = showsItsPage(box, p.first, p.second, pages);
        if (!fault.isEmpty())
            reorder(box, formOrder);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    reorder(box, formOrder);
    box->setCurrentIndex(0);
}

void NavigationTest::everyConnectionIsMade()
{
    QCOMPARE(window().connectionsFailed(), QList<int>());
    QCOMPARE(window().connectionsMade(), 298); // 294 numbered, and four that go with them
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
    QTest::addColumn<QString>("page"); // the page's own widget
    QTest::addColumn<bool>("evaluate");
    QTest::addColumn<bool>("live"); // the live-view and help buttons

    QTest::newRow("ohm's law") << "ohm" << true << false;
    QTest::newRow("attenuator") << "page_5" << true << false;
    QTest::newRow("resistor codes") << "page_4" << false << false;
    QTest::newRow("single-layer coil") << "page_15" << true << false;
    QTest::newRow("solenoid force") << "page_24" << false << false;
    QTest::newRow("rlc calculator") << "page_16" << true << false;
    QTest::newRow("bjt single") << "bjt1" << true << true;
    QTest::newRow("bjt switch") << "bjtSwitch" << true << true;
    QTest::newRow("bjt equations") << "equationPixmapDc" << false << true;
    QTest::newRow("jfet amplifier") << "jfetAmpWidget" << true << true;
    QTest::newRow("jfet equations") << "equationFetPixmapDc" << false << true;
    QTest::newRow("op-amp") << "opampWidget" << true << false;
    QTest::newRow("pcb crosstalk") << "page_37" << true << false;
    QTest::newRow("coax") << "page_12" << true << false;
    QTest::newRow("zener") << "page_29" << true << false;
    QTest::newRow("noise") << "noiseWidget" << true << false;
    QTest::newRow("led") << "page_19" << true << false;
    QTest::newRow("ne555") << "page_20" << true << false;
    QTest::newRow("lm317") << "page_27" << false << false;
    QTest::newRow("heat sink") << "heatsink" << true << false;
    QTest::newRow("trigonometry") << "widgetTrigonometry" << false << false;
    QTest::newRow("calculator") << "calculator" << true << false;
    QTest::newRow("signal analysis") << "signalAnalysis" << false << false;
    QTest::newRow("polynomials") << "polynomials" << true << false;
    QTest::newRow("bases") << "numericalBases" << true << false;
    QTest::newRow("conversion") << "page_21" << false << false; // live converters, no report
    QTest::newRow("mechanics") << "page_41" << true << false;
    QTest::newRow("encyclopedia") << "encyclopediaMKSTB" << false << false;
    QTest::newRow("library") << "Library" << false << false;
    QTest::newRow("credits") << "credits" << false << false;
    QTest::newRow("about") << "license" << false << false;
}

void NavigationTest::topBarFollowsThePage()
{
    QFETCH(QString, page);
    QFETCH(bool, evaluate);
    QFETCH(bool, live);
    QVERIFY(front(QStringLiteral("bjt1"))); // an amplifier page was in front before
    QVERIFY2(front(page), qPrintable(page));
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
    turnTo(ui.jfetTabWidget, ui.jfetAmpWidget); // the JFET tab shows its amplifier
    QVERIFY(front(QStringLiteral("bjt1")));
    QVERIFY(enabled());
    QCOMPARE(helpOpenedBy([&]() { window().relatedHelp(); }), QStringLiteral("bjt1.htm"));

    turnTo(ui.mainTab, ui.math);
    turnTo(ui.mathTabWidget, ui.calculator);
    QVERIFY(disabled());
    // Even reached some other way, "?" opens nothing here and the live view
    // shows no amplifier table.
    QCOMPARE(helpOpenedBy([&]() { window().relatedHelp(); }), QString());
    window().realTimeView(true);
    QCOMPARE(ui.logStackedWidget->currentIndex(), 0);

    turnTo(ui.mainTab, ui.Electronics_0); // back: the BJT page is in front again
    QVERIFY(enabled());
    turnTo(ui.electronicsMainTab, ui.jfet);
    QVERIFY(enabled());
    turnTo(ui.mainTab, ui.Library);
    QVERIFY(disabled());
    turnTo(ui.electronicsMainTab, ui.Ebjt_2); // behind the Library
    QVERIFY(disabled());
    turnTo(ui.electronicsMainTab, ui.Epcb_3); // behind the Library
    turnTo(ui.mainTab, ui.Electronics_0);
    QVERIFY(disabled());
    turnTo(ui.electronicsMainTab, ui.jfet);
    QVERIFY(enabled());
    QCOMPARE(helpOpenedBy([&]() { window().relatedHelp(); }), QStringLiteral("jfet1.htm"));
    turnTo(ui.mainTab, ui.About_1000);
    QVERIFY(disabled());
}

// The live view is unchecked (without running its slot) on every tab change,
// and the log text comes back in front of the live table.
void NavigationTest::leavingTheAmplifierTabsLeavesLiveView()
{
    Ui_QuarvelClass &ui = window().ui;
    QVERIFY(front(QStringLiteral("bjtDiff")));
    ui.realTimeViewTB->setChecked(true);
    ui.logStackedWidget->setCurrentIndex(1); // the live table
    QSignalSpy clicks(ui.realTimeViewTB, &QToolButton::clicked);

    turnTo(ui.mainTab, ui.math);
    QVERIFY(!ui.realTimeViewTB->isChecked());
    QCOMPARE(ui.logStackedWidget->currentIndex(), 0);
    QVERIFY(!ui.realTimeViewTB->isEnabled()); // no amplifier page in front
    QCOMPARE(clicks.count(), 0);

    QVERIFY(front(QStringLiteral("bjt1")));
    ui.realTimeViewTB->setChecked(true);
    ui.logStackedWidget->setCurrentIndex(1); // the live table
    turnTo(ui.electronicsMainTab, ui.Epcb_3);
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
    for (const char *page : {"bjt1", "bjtDiff", "cascode", "bjtSwitch"}) {
        QVERIFY(front(QLatin1String(page)));
        ui.realTimeViewTB->click(); // on
        QVERIFY(ui.realTimeViewTB->isChecked());
        QCOMPARE(ui.logStackedWidget->currentIndex(), 1);
        firstTitles << rowTitles(ui.logSheet);
        ui.realTimeViewTB->click(); // off
    }
    firstTitles.removeDuplicates();
    QCOMPARE(firstTitles.size(), 4); // four different tables

    QVERIFY(front(QStringLiteral("bjt1")));
    ui.realTimeViewTB->click();
    const QString single = rowTitles(ui.logSheet);
    turnTo(ui.bjtTabWidget, ui.bjtDiff);
    QVERIFY(ui.realTimeViewTB->isChecked());
    QCOMPARE(ui.logStackedWidget->currentIndex(), 1);
    QVERIFY(rowTitles(ui.logSheet) != single);
    ui.realTimeViewTB->click();
    QCOMPARE(ui.logStackedWidget->currentIndex(), 0);
}

void NavigationTest::evaluateFindsThePage_data()
{
    QTest::addColumn<QString>("page"); // the page's own widget
    QTest::addColumn<QString>("remembered");

    QTest::newRow("ohm's law") << "ohm" << "resistorStackedWidget";
    QTest::newRow("resistor codes") << "page_4" << "resistorStackedWidget";
    QTest::newRow("multi-layer coil") << "page_23" << "rlcStackedWidget";
    QTest::newRow("bjt single") << "bjt1" << "bjt1";
    QTest::newRow("bjt differential") << "bjtDiff" << "bjtDiff";
    QTest::newRow("bjt cascode") << "cascode" << "cascode";
    QTest::newRow("bjt switch") << "bjtSwitch" << "bjtSwitch";
    QTest::newRow("bjt dc equations") << "equationPixmapDc" << "equationPixmapDc";
    QTest::newRow("bjt ac equations") << "equationPixmapAc" << "equationPixmapAc";
    QTest::newRow("jfet") << "jfetAmpWidget" << "jfetAmpWidget";
    QTest::newRow("fet dc equations") << "equationFetPixmapDc" << "equationFetPixmapDc";
    QTest::newRow("fet ac equations") << "equationFetPixmapAc" << "equationFetPixmapAc";
    QTest::newRow("op-amp") << "opampWidget" << "opampWidget";
    QTest::newRow("pcb") << "page_7" << "pcbStackedWidget";
    QTest::newRow("wire") << "page_17" << "wireStackedWidget";
    QTest::newRow("power") << "page_46" << "powerStackedWidget";
    QTest::newRow("noise") << "noiseWidget" << "noiseWidget";
    QTest::newRow("dummies") << "page_20" << "dummiesStackedWidget";
    QTest::newRow("heat sink") << "heatsink" << "heatsink";
    QTest::newRow("tec") << "tecContainer" << "tecContainer";
    QTest::newRow("step motor") << "stepMotorWidget" << "stepMotorWidget";
    QTest::newRow("yagi") << "page_38" << "antennaStackedWidget";
    QTest::newRow("trigonometry") << "widgetTrigonometry" << "widgetTrigonometry";
    QTest::newRow("calculator") << "calculator" << "calculator";
    QTest::newRow("signal analysis") << "signalAnalysis" << "signalAnalysis";
    QTest::newRow("polynomials") << "polynomials" << "polynomials";
    QTest::newRow("bases") << "numericalBases" << "numericalBases";
    QTest::newRow("conversion") << "page_21" << "conversionStackedWidget";
    QTest::newRow("beam") << "page_42" << "mechanicsStackedWidget";
    QTest::newRow("si units") << "encyclopediaMKSTB" << "encyclopediaMKSTB";
    QTest::newRow("constants") << "physicalConstantsTB" << "physicalConstantsTB";
    QTest::newRow("library") << "Library" << "";
    QTest::newRow("credits") << "credits" << "credits";
    QTest::newRow("about") << "license" << "license";
}

void NavigationTest::evaluateFindsThePage()
{
    QFETCH(QString, page);
    QFETCH(QString, remembered);
    QVERIFY2(front(page), qPrintable(page));
    window().exposedWidget(false);
    QCOMPARE(window().exposedPage ? window().exposedPage->objectName() : QString(), remembered);
}

// On the Library nothing is remembered, so PRINT opens no preview (a modal
// preview would block this test).
void NavigationTest::printWithoutAPageOpensNothing()
{
    QVERIFY(front(QStringLiteral("Library")));
    window().ui.printTB->click();
    QVERIFY(!window().exposedPage);
    QVERIFY(!QApplication::activeModalWidget());
}

void NavigationTest::evaluateRunsTheReport_data()
{
    QTest::addColumn<QString>("page"); // the page's own widget
    QTest::addColumn<QString>("first"); // the report's first line starts so

    QTest::newRow("ohm's law") << "ohm" << "I = ";
    QTest::newRow("resistor finder") << "page_2" << "Results for requested resistance";
    QTest::newRow("divider") << "page_3" << "Voltage divider results";
    QTest::newRow("attenuator") << "page_5" << "Attenuator (Tee)";
    QTest::newRow("single-layer coil") << "page_15" << "Round Coil Inductance Calculator";
    QTest::newRow("multi-layer coil") << "page_23" << "Multi-Layer Coil - Inductance Calculator";
    QTest::newRow("rlc") << "page_16" << "R-C Serial in DC";
    QTest::newRow("bjt single") << "bjt1" << "BJT calculator - Biased with voltage divider";
    QTest::newRow("bjt differential") << "bjtDiff" << "BJT calculator - Differential Amplifier";
    QTest::newRow("bjt cascode") << "cascode" << "BJT calculator - Cascode Amplifier";
    QTest::newRow("bjt switch") << "bjtSwitch" << "BJT calculator - Switch";
    QTest::newRow("jfet") << "jfetAmpWidget" << "FET calculator - Amplifier";
    QTest::newRow("op-amp") << "opampWidget" << "Inverting Amplifier calculator with ";
    QTest::newRow("trace width") << "page_6" << "TRACE WIDTH for";
    QTest::newRow("vias") << "page_8" << "Via Calculator:";
    QTest::newRow("trace delay") << "page_7" << "TRACE DELAY for";
    QTest::newRow("impedance") << "page_26" << "Embedded Microstrip calculator";
    QTest::newRow("crosstalk") << "page_37" << "Trace crosstalk calculator";
    QTest::newRow("wire") << "page_11" << "Wire characterization parameters:";
    QTest::newRow("coax") << "page_12" << "Coaxial cable characterization parameters:";
    QTest::newRow("twisted pair") << "page_17" << "Twisted-Wire parameters:";
    QTest::newRow("unregulated supply") << "page_28" << "Unregulated power";
    QTest::newRow("zener") << "page_29" << "Zener Calculator";
    QTest::newRow("multiplier") << "page_46" << "Voltage Multiplier";
    QTest::newRow("noise") << "noiseWidget" << "Thermal Noise Calculator";
    QTest::newRow("led") << "page_19" << "R = ";
    QTest::newRow("ne555") << "page_20" << "555 Pulse width";
    QTest::newRow("heat sink") << "heatsink" << "Heat sink report";
    QTest::newRow("tec") << "tecContainer" << "TEC calculator";
    QTest::newRow("step motor") << "stepMotorWidget" << "Step Motor Calculator";
    QTest::newRow("patch antenna") << "page_39" << "Microstrip Patch Antenna Calculator";
    QTest::newRow("helix") << "page_40" << "Note: Circumference";
    QTest::newRow("yagi") << "page_38" << "Yagi antenna design";
    QTest::newRow("calculator") << "calculator" << "> ";
    QTest::newRow("polynomials") << "polynomials" << "The diagonal values are:";
    QTest::newRow("bases") << "numericalBases" << "";
    QTest::newRow("falling") << "page_41" << "Mass falling";
    QTest::newRow("impact") << "page_43" << "Impact";
    QTest::newRow("vibration") << "page_44" << "Vibration";
    QTest::newRow("beam") << "page_42" << "Deflection for Solid Rectangular Beams: cantilever with a point load at its free end";
    QTest::newRow("metal weight") << "page_45" << "Weight for shape Round";
}

// F5 runs the report of the page in front, and only that one: the first line
// written is that page's title.
void NavigationTest::evaluateRunsTheReport()
{
    QFETCH(QString, page);
    QFETCH(QString, first);
    QVERIFY2(front(page), qPrintable(page));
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
    QTest::addColumn<QString>("page"); // the page's own widget
    QTest::addColumn<QString>("first"); // the report's first line starts so; none: nothing is written

    QTest::newRow("conversion: power") << "page_21" << "";
    QTest::newRow("trigonometry") << "widgetTrigonometry" << "";
    QTest::newRow("falling") << "page_41" << "Mass falling";
}

// F5, as the user presses it in the window: it does what the Evaluate button
// does, and where the button is disabled (a page without a report) nothing
// happens and the log stays as it was.
void NavigationTest::f5FollowsEvaluate()
{
    QFETCH(QString, page);
    QFETCH(QString, first);
    Quarvel &w = window();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY2(front(page), qPrintable(page));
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

namespace {
// The widget that PRINT drew: the button's preview is closed as it opens.
QWidget *printedBy(QAbstractButton *print)
{
    QTimer::singleShot(0, []() {
        if (auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()))
            preview->reject();
    });
    print->click();
    QCoreApplication::processEvents();
    return window().exposedPage;
}
} // namespace

// Pages moved to other places among their tabs, as a changed form or a drag
// on a tab bar moves them, keep their own report, print, help and live table:
// Wire before PCB, the BJT tab last with its SWITCH tab first, the JFET
// equations before the amplifier, and Mechanics first of the main tabs.
void NavigationTest::movedPagesKeepTheirOwn()
{
    Ui_QuarvelClass &ui = window().ui;
    auto liveTitles = [&ui](const char *page) {
        if (!front(QLatin1String(page)))
            return QString();
        ui.realTimeViewTB->click(); // on
        const QString titles = ui.logStackedWidget->currentIndex() == 1 ? rowTitles(ui.logSheet) : QString();
        ui.realTimeViewTB->click(); // off
        return titles;
    };
    const QString switchTable = liveTitles("bjtSwitch");
    const QString singleTable = liveTitles("bjt1");
    QVERIFY(!switchTable.isEmpty() && switchTable != singleTable);

    const TabOrderKept kept({ui.mainTab, ui.electronicsMainTab, ui.bjtTabWidget, ui.jfetTabWidget});
    moveTab(ui.electronicsMainTab, ui.Ewire_4, tabOf(ui.electronicsMainTab, ui.Epcb_3));
    moveTab(ui.electronicsMainTab, ui.Ebjt_2, ui.electronicsMainTab->count() - 1);
    moveTab(ui.bjtTabWidget, ui.bjtSwitch, 0);
    moveTab(ui.jfetTabWidget, ui.jfetEquations, 0);
    moveTab(ui.mainTab, ui.Mechanics, 0);

    struct Case
    {
        const char *page;
        const char *first; // the report's first line starts so; null: Evaluate is disabled
        QWidget *printed;
        const char *help;  // the help page "?" opens; null: none
    };
    const Case cases[] = {
        {"page_11", "Wire characterization parameters:", ui.wireStackedWidget, nullptr},
        {"page_6", "TRACE WIDTH for", ui.pcbStackedWidget, nullptr},
        {"noiseWidget", "Thermal Noise Calculator", ui.noiseWidget, nullptr},
        {"bjtSwitch", "BJT calculator - Switch", ui.bjtSwitch, "bjt4.htm"},
        {"bjt1", "BJT calculator - Biased with voltage divider", ui.bjt1, "bjt1.htm"},
        {"equationPixmapDc", nullptr, ui.equationPixmapDc, nullptr},
        {"jfetAmpWidget", "FET calculator - Amplifier", ui.jfetAmpWidget, "jfet1.htm"},
        {"equationFetPixmapAc", nullptr, ui.equationFetPixmapAc, nullptr},
        {"page_42", "Deflection for Solid Rectangular Beams", ui.mechanicsStackedWidget, nullptr},
        {"page_21", nullptr, ui.conversionStackedWidget, nullptr},
    };
    for (const Case &c : cases) {
        const QString page = QLatin1String(c.page);
        QVERIFY2(front(page), c.page);
        QVERIFY2(ui.evaluatePB->isEnabled() == (c.first != nullptr), c.page);
        if (c.first) {
            clearLog();
            ui.evaluatePB->click();
            QVERIFY2(logLines().first().startsWith(QLatin1String(c.first)),
                     qPrintable(page + QStringLiteral(": ") + logLines().first()));
        }
        QVERIFY2(printedBy(ui.printTB) == c.printed, c.page);
        QCOMPARE(helpOpenedBy([&]() { window().relatedHelp(); }), QString::fromLatin1(c.help));
    }
    QCOMPARE(liveTitles("bjtSwitch"), switchTable);
    QCOMPARE(liveTitles("bjt1"), singleTable);
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
