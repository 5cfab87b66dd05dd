// The main window with the keyboard alone, as a user without a mouse drives
// it: every key goes to the widget that has the focus (QTest::keyClick on the
// focus widget), and the test follows wherever the focus really goes.

#include <QtTest>

#include <tuple>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBox>
#include <QTextCursor>

#include "bringtofront.h"
#include "quarvelfixture.h"
#include "sidelists.h"
#include "typing.h"
#include "windowfit.h"
#include "quarvelform.h"

using QuarvelFixture::window;

// A change to a page before its Tab walk (another mode, another equation).
using PageSetUp = std::function<void(Ui_QuarvelClass &)>;
Q_DECLARE_METATYPE(PageSetUp)

namespace {

QWidget *focus()
{
    return QApplication::focusWidget();
}

QString nameOf(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(nothing)");
    QString name = w->objectName();
    if (auto *button = qobject_cast<const QAbstractButton *>(w); button && name.startsWith(QLatin1String("qt_")))
        name = QStringLiteral("item \"%1\"").arg(button->text());
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

// Presses each key on the widget that has the focus and checks the side
// list's current item after it, with the focus on that item; the first
// difference, or nothing.
QString keysChoose(QToolBox *box, const QList<QPair<int, int>> &steps)
{
    const QList<QAbstractButton *> items = SideLists::itemButtons(box);
    for (const auto &[key, item] : steps) {
        QTest::keyClick(focus(), Qt::Key(key));
        if (box->currentIndex() != item || focus() != items.at(item))
            return QStringLiteral("after %1: item %2 with the focus on %3, not item %4")
                .arg(QKeySequence(key).toString())
                .arg(box->currentIndex())
                .arg(nameOf(focus()))
                .arg(item);
    }
    return QString();
}

// One choice on the way to a page: a tab widget's tab, or a side list's item.
struct Switch
{
    QWidget *switcher = nullptr; // the QTabWidget or the QToolBox
    QStackedWidget *stack = nullptr;
    QWidget *shown = nullptr;    // the widget of `stack` that leads to the page
};

// The tool box beside a stack that names its pages.
QToolBox *sideListOf(QStackedWidget *stack)
{
    for (QToolBox *box : stack->parentWidget()->findChildren<QToolBox *>(QString(), Qt::FindDirectChildrenOnly))
        if (box->count() == stack->count())
            return box;
    return nullptr;
}

// The choices that lead to page, the outermost first.
QList<Switch> wayTo(QWidget *page)
{
    QList<Switch> way;
    for (QWidget *w = page; w && w->parentWidget(); w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack || stack == window().ui.logStackedWidget)
            continue;
        QWidget *switcher = qobject_cast<QTabWidget *>(stack->parentWidget());
        if (!switcher)
            switcher = sideListOf(stack);
        if (switcher)
            way.prepend({switcher, stack, w});
    }
    return way;
}

// Whether the focus stands on the switcher: a tab widget's tab bar, or an item
// of a side list.
bool onSwitcher(const QWidget *w, QWidget *switcher)
{
    if (!w)
        return false;
    if (auto *tabs = qobject_cast<QTabWidget *>(switcher))
        return w == tabs->tabBar();
    return w->parentWidget() == switcher && qobject_cast<const QAbstractButton *>(w);
}

// Presses Tab until the focus stands on switcher. Fails when the focus goes
// round the window without getting there, or stays in one widget.
bool tabTo(QWidget *switcher, QString *trail)
{
    QList<QWidget *> seen;
    int stuck = 0;
    for (int presses = 0; presses < 1000; ++presses) {
        QWidget *w = focus();
        if (onSwitcher(w, switcher))
            return true;
        if (!seen.isEmpty() && seen.last() == w) {
            if (++stuck > 100) {
                *trail = QStringLiteral("Tab stays in %1").arg(nameOf(w));
                return false;
            }
        } else if (seen.contains(w)) {
            QStringList names;
            for (QWidget *s : seen)
                names << nameOf(s);
            *trail = QStringLiteral("Tab goes round without reaching %1: %2")
                         .arg(nameOf(switcher), names.join(QLatin1String(", ")));
            return false;
        } else {
            seen << w;
            stuck = 0;
        }
        QTest::keyClick(w, Qt::Key_Tab);
    }
    *trail = QStringLiteral("too many presses");
    return false;
}

// With the focus on the switcher, the arrow keys until it shows `shown`.
bool arrowTo(const Switch &way)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(way.switcher)) {
        const int wanted = tabs->indexOf(way.shown);
        for (int presses = 0; presses < 20 && tabs->currentIndex() != wanted; ++presses)
            QTest::keyClick(focus(), tabs->currentIndex() < wanted ? Qt::Key_Right : Qt::Key_Left);
        return tabs->currentIndex() == wanted;
    }
    // A side list may name its pages in another order than its stack holds
    // them: the user goes down the list until the page shows.
    auto *box = qobject_cast<QToolBox *>(way.switcher);
    QTest::keyClick(focus(), Qt::Key_Home);
    for (int presses = 0; presses < box->count() && way.stack->currentWidget() != way.shown; ++presses)
        QTest::keyClick(focus(), Qt::Key_Down);
    return way.stack->currentWidget() == way.shown;
}

// Tab from the stop before `first` (reached with Shift+Tab) and on through the
// page: the stops the focus visits inside the page, in order.
QStringList tabWalk(QWidget *page, QWidget *first)
{
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Tab, Qt::ShiftModifier);
    QStringList walk;
    if (page->isAncestorOf(focus())) {
        walk << QStringLiteral("(Shift+Tab stays in the page at %1)").arg(nameOf(focus()));
        return walk;
    }
    for (int presses = 0; presses < 100; ++presses) {
        QTest::keyClick(focus(), Qt::Key_Tab);
        QWidget *w = focus();
        if (!page->isAncestorOf(w) || walk.contains(nameOf(w)))
            break;
        walk << nameOf(w);
    }
    return walk;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPageByKeys_data();
    void everyPageByKeys();
    void everyChoiceOfTheListsOnPages();
    void sideListKeys();
    void sideListPassesDisabledItems();
    void scrollingPageIsAStop();
    void tabLeavesTheCredits();
    void keysLeaveTheScriptEditor();
    void tabWalksInReadingOrder_data();
    void tabWalksInReadingOrder();
};

void KeyboardTest::initTestCase()
{
    Quarvel &w = window();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

void KeyboardTest::everyPageByKeys_data()
{
    // The window on the screens it was tried on, less a panel and a title bar
    // (the first row starts from the window as it opens; on the low screens
    // the pages scroll, and a scrolling page is a Tab stop of its own).
    QTest::addColumn<QSize>("size");
    QTest::newRow("as it opens") << QSize();
    QTest::newRow("1024 x 600") << QSize(1024, 540);
    QTest::newRow("1280 x 700") << QSize(1280, 640);
    QTest::newRow("1366 x 768") << QSize(1366, 708);
    QTest::newRow("1920 x 1080") << QSize(1920, 1020);
}

// Every page is reached with Tab, the arrow keys on the tab bars and the arrow
// keys on the side lists, and shows.
void KeyboardTest::everyPageByKeys()
{
    QFETCH(QSize, size);
    if (size.isValid())
        window().resize(size);
    const QList<QWidget *> pages = leafPages(window());
    QCOMPARE(pages.size(), 69);
    QVERIFY(focus());
    for (QWidget *page : pages) {
        for (const Switch &way : wayTo(page)) {
            if (way.stack->currentWidget() == way.shown)
                continue;
            QString trail;
            QVERIFY2(tabTo(way.switcher, &trail),
                     qPrintable(QStringLiteral("%1: %2").arg(page->objectName(), trail)));
            QVERIFY2(arrowTo(way), qPrintable(QStringLiteral("%1: the arrows on %2 do not show it")
                                                  .arg(page->objectName(), way.switcher->objectName())));
        }
        QVERIFY2(page->isVisible(), qPrintable(page->objectName()));
    }
}

// The side lists inside pages (the op-amp configurations, the noise types and
// the equation lists) choose every item with the keys.
void KeyboardTest::everyChoiceOfTheListsOnPages()
{
    const char *const lists[] = {"opAmpIndex", "noiseIndex", "bjtEquationToolBoxDC", "bjtEquationToolBoxAC",
                                 "fetEquationToolBoxDC", "fetEquationToolBoxAC"};
    for (const char *name : lists) {
        auto *box = window().findChild<QToolBox *>(QLatin1String(name));
        QVERIFY2(box, name);
        bringToFront(box);
        QVERIFY(box->isVisible());
        window().ui.mainTab->tabBar()->setFocus(Qt::TabFocusReason);
        QString trail;
        QVERIFY2(tabTo(box, &trail), qPrintable(trail));
        QCOMPARE(focus(), SideLists::itemButtons(box).at(box->currentIndex()));
        QTest::keyClick(focus(), Qt::Key_Home);
        QList<int> chosen{box->currentIndex()};
        for (int i = 1; i < box->count(); ++i) {
            QTest::keyClick(focus(), Qt::Key_Down);
            chosen << box->currentIndex();
        }
        QList<int> all;
        for (int i = 0; i < box->count(); ++i)
            all << i;
        QCOMPARE(chosen, all);
        QTest::keyClick(focus(), Qt::Key_Home);
        QCOMPARE(box->currentIndex(), 0);
    }
    // what each choice shows: the noise panel is set up for the type chosen
    auto *noise = window().ui.noiseIndex;
    bringToFront(noise);
    SideLists::itemButtons(noise).at(noise->currentIndex())->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus(), Qt::Key_End);
    QCOMPARE(noise->currentIndex(), noise->count() - 1);
    const QString lastTitle = window().ui.paramTitle->text();
    QTest::keyClick(focus(), Qt::Key_Up);
    QVERIFY(window().ui.paramTitle->text() != lastTitle);
    QTest::keyClick(focus(), Qt::Key_Home);
}

// The keys of a side list, on the resistor list (five items).
void KeyboardTest::sideListKeys()
{
    Ui_QuarvelClass &ui = window().ui;
    QToolBox *box = ui.resistorIndex;
    bringToFront(ui.ohm);
    const int start = box->indexOf(ui.OHM);   // wherever the form puts the item
    QCOMPARE(box->currentIndex(), start);
    const QList<QAbstractButton *> items = SideLists::itemButtons(box);
    QCOMPARE(items.size(), 5);
    // Each item's page, and whether it has a report ("RESISTOR CODES" has none).
    const QList<std::tuple<QWidget *, QWidget *, bool>> pages{{ui.OHM, ui.ohm, true},
                                                              {ui.RESADJ, ui.page_2, true},
                                                              {ui.voltageDivider, ui.page_3, true},
                                                              {ui.Attenuator, ui.page_5, true},
                                                              {ui.page, ui.page_4, false}};
    const auto followsItem = [&] {
        for (const auto &[item, page, report] : pages)
            if (box->currentWidget() == item)
                return PageScrollArea::pageOf(ui.resistorStackedWidget->currentWidget()) == page
                       && ui.evaluatePB->isEnabled() == report;
        return false;
    };

    // Tab into the list lands on the current item and Tab goes on to its page;
    // Shift+Tab comes back to the item.
    ui.electronicsMainTab->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(nameOf(focus()), nameOf(items.at(start)));
    QTest::keyClick(focus(), Qt::Key_Tab);
    QVERIFY2(ui.ohm->isAncestorOf(focus()), qPrintable(nameOf(focus())));
    QTest::keyClick(focus(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focus(), items.at(start));

    // Up at the first item and Down at the last stay there; the focus follows
    // the item chosen.
    QString wrong = keysChoose(box, {{Qt::Key_Home, 0}, {Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Right, 2},
                                     {Qt::Key_Left, 1}, {Qt::Key_End, 4}, {Qt::Key_Down, 4}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // the page and the top bar follow
    QVERIFY(followsItem());
    wrong = keysChoose(box, {{Qt::Key_Home, 0}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(followsItem());

    // Only the current item is a Tab stop: from the page, Shift+Tab reaches
    // item 0 and not the four others.
    QTest::keyClick(focus(), Qt::Key_Tab);
    QTest::keyClick(focus(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focus(), items.at(0));
    QTest::keyClick(focus(), Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY2(!items.contains(qobject_cast<QAbstractButton *>(focus())), qPrintable(nameOf(focus())));

    // A click on an item chooses it and gives it the focus; Space and Return on
    // the focused item keep it.
    QTest::mouseClick(items.at(3), Qt::LeftButton);
    QCOMPARE(box->currentIndex(), 3);
    QCOMPARE(focus(), items.at(3));
    QTest::keyClick(focus(), Qt::Key_Space);
    QCOMPARE(box->currentIndex(), 3);
    QTest::keyClick(focus(), Qt::Key_Return);
    QCOMPARE(box->currentIndex(), 3);
    QCOMPARE(focus(), items.at(3));
    QTest::keyClick(focus(), Qt::Key_Home);
    QCOMPARE(box->currentIndex(), 0);
}

// A disabled item is passed by (the window has none; a list made here does).
void KeyboardTest::sideListPassesDisabledItems()
{
    QWidget host;
    auto *before = new QPushButton(QStringLiteral("before"), &host);
    auto *box = new QToolBox(&host);
    for (const char *title : {"one", "two", "three", "four"})
        box->addItem(new QWidget, QLatin1String(title));
    auto *after = new QPushButton(QStringLiteral("after"), &host);
    auto *layout = new QVBoxLayout(&host);
    layout->addWidget(before);
    layout->addWidget(box);
    layout->addWidget(after);
    box->setItemEnabled(1, false);
    box->setItemEnabled(3, false);
    SideLists::install(&host);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));

    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(focus(), SideLists::itemButtons(box).at(0));
    const QString wrong = keysChoose(box, {{Qt::Key_Down, 2}, {Qt::Key_Down, 2}, {Qt::Key_End, 2},
                                           {Qt::Key_Up, 0}, {Qt::Key_Home, 0}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(focus(), after);
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

// A page that scrolls in a low window is a Tab stop of its own, between its
// side list and its first input (the arrow and page keys scroll it); at the
// size it needs it is no stop, which would show and do nothing.
void KeyboardTest::scrollingPageIsAStop()
{
    Quarvel &w = window();
    const QSize size = w.size();
    bringToFront(w.ui.ohm);
    auto *area = qobject_cast<QScrollArea *>(w.ui.ohm->parentWidget()->parentWidget());
    QVERIFY(area);
    QTRY_COMPARE(area->verticalScrollBar()->maximum(), 0);
    QCOMPARE(area->focusPolicy(), Qt::NoFocus);

    w.resize(size.width(), 400);
    QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
    QVERIFY(area->focusPolicy() & Qt::TabFocus);
    SideLists::itemButtons(w.ui.resistorIndex).at(w.ui.resistorIndex->currentIndex())->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget *>(area));
    QTest::keyClick(focus(), Qt::Key_PageDown);
    QVERIFY(area->verticalScrollBar()->value() > 0);
    QTest::keyClick(focus(), Qt::Key_Tab);
    QVERIFY2(w.ui.ohm->isAncestorOf(focus()), qPrintable(nameOf(focus())));

    w.resize(size);
    QTRY_COMPARE(area->verticalScrollBar()->maximum(), 0);
    QCOMPARE(area->focusPolicy(), Qt::NoFocus);
}

// The Credits page is an editable text: Tab and Shift+Tab leave it as they
// leave any other control, and the text stays as it was.
void KeyboardTest::tabLeavesTheCredits()
{
    Quarvel &w = window();
    bringToFront(w.ui.credits);
    const QString text = w.ui.credits->toPlainText();
    for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
        w.ui.credits->setFocus(Qt::MouseFocusReason);
        QVERIFY(w.ui.credits->hasFocus());
        pressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY2(!w.ui.credits->hasFocus(), qPrintable(QKeySequence(key).toString()));
        QCOMPARE(w.ui.credits->toPlainText(), text);
    }
}

// The calculator's script editor takes Tab and Shift+Tab as text; F6 leaves it
// for the next control and Shift+F6 for the one before, and from there every
// control of the page is reached with Tab, the ticks of both modes among them.
// Before, the focus stayed in the editor for good once it was there: the
// Decimals box, Plot, Help and the Easy and Iterate ticks could not be
// reached.
void KeyboardTest::keysLeaveTheScriptEditor()
{
    Quarvel &w = window();
    Ui_QuarvelClass &ui = w.ui;
    bringToFront(ui.calculatorEditor);
    if (!ui.calculatorExpertGB->isChecked()) {   // ticked as the keyboard ticks it
        ui.calculatorExpertGB->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Space);
    }
    QVERIFY(ui.calculatorExpertGB->isChecked());
    QVERIFY(!ui.calculatorEasyGB->isChecked());
    const QString script = ui.calculatorEditor->toPlainText();
    ui.calculatorEditor->setFocus(Qt::MouseFocusReason);
    ui.calculatorEditor->moveCursor(QTextCursor::End);
    pressKey(Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget *>(ui.calculatorEditor));
    QCOMPARE(ui.calculatorEditor->toPlainText(), script + QLatin1Char('\t'));
    pressKey(Qt::Key_Backspace);

    // Shift+F6 goes back to the control before the editor, from which Tab
    // comes back to it.
    pressKey(Qt::Key_F6, Qt::ShiftModifier);
    QWidget *before = focus();
    QVERIFY2(before && before != ui.calculatorEditor, qPrintable(nameOf(before)));
    pressKey(Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget *>(ui.calculatorEditor));

    // Out with F6, then Tab round the window until the focus comes back:
    // the page's controls on the way.
    const QWidget *page = ui.calculatorExpertGB->parentWidget();
    const auto tabRound = [&](QWidget *until) {
        QStringList stops;
        for (int presses = 0; presses < 1000; ++presses) {
            pressKey(Qt::Key_Tab);
            if (!focus() || focus() == until)
                break;
            if (page->isAncestorOf(focus()) && !stops.contains(nameOf(focus())))
                stops << nameOf(focus());
        }
        return stops;
    };
    const auto reached = [](const QStringList &stops, const QStringList &names) {
        QStringList missed;
        for (const QString &name : names)
            if (!stops.contains(name))
                missed << name;
        return missed.isEmpty() ? QString() : missed.join(", ") + " not reached: " + stops.join(", ");
    };
    pressKey(Qt::Key_F6);
    QVERIFY(focus() != ui.calculatorEditor);
    const QStringList expert = tabRound(ui.calculatorEditor);
    QCOMPARE(focus(), static_cast<QWidget *>(ui.calculatorEditor));
    QString missed = reached(expert, {"calculatorDecimals", "calculatorLoadPB", "calculatorSavePB", "calculatorPlotPB",
                                      "calculatorHelpPB", "calculatorEasyGB", "calculatorExpertGB"});
    QVERIFY2(missed.isEmpty(), qPrintable(missed));

    // Easy mode ticked with Space, and its Iterate tick reached with Tab.
    pressKey(Qt::Key_F6);
    for (int presses = 0; presses < 100 && focus() != ui.calculatorEasyGB; ++presses)
        pressKey(Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget *>(ui.calculatorEasyGB));
    pressKey(Qt::Key_Space);
    QVERIFY(ui.calculatorEasyGB->isChecked());
    QVERIFY(!ui.calculatorExpertGB->isChecked());
    const QStringList easy = tabRound(ui.calculatorEasyGB);
    QCOMPARE(focus(), static_cast<QWidget *>(ui.calculatorEasyGB));
    missed = reached(easy, {"calculatorIterGB", "calculatorCB", "calculatorExpertGB", "calculatorDecimals"});
    QVERIFY2(missed.isEmpty(), qPrintable(missed));

    // Back to Expert with the keys: its tick, Space, and on into the editor.
    for (int presses = 0; presses < 100 && focus() != ui.calculatorExpertGB; ++presses)
        pressKey(Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget *>(ui.calculatorExpertGB));
    pressKey(Qt::Key_Space);
    QVERIFY(ui.calculatorExpertGB->isChecked());
    QVERIFY(!ui.calculatorEasyGB->isChecked());
    pressKey(Qt::Key_Tab);
    QCOMPARE(focus(), static_cast<QWidget *>(ui.calculatorEditor));
    QCOMPARE(ui.calculatorEditor->toPlainText(), script);
}

void KeyboardTest::tabWalksInReadingOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<PageSetUp>("setUp");
    QTest::addColumn<QStringList>("stops");

    const auto none = [](Ui_QuarvelClass &) {};
    // Each list is read off the page as it shows (tests/tools/pageshot): left to
    // right, top to bottom, a box's unit combo box right after the box, a
    // grid of parameters read whole where it stands.
    QTest::newRow("BJT single, divider bias")
        << "bjt1" << PageSetUp(none)
        << QStringList{"bjt1Mode1CB", "bjt1Vp",  "bjt1VpUnitCB",  "bjt1R1",  "bjt1R1UnitCB",  "bjt1Rc",
                       "bjt1RcUnitCB", "bjt1Rs", "bjt1RsUnitCB",  "bjt1Rl",  "bjt1RlUnitCB",  "bjt1Vbe",
                       "bjt1VbeUnitCB", "bjt1R2", "bjt1R2UnitCB", "bjt1Re1", "bjt1Re1UnitCB", "bjt1Hfe",
                       "bjt1Ft",       "bjt1Ccb", "bjt1Cbe",      "bjt1Re2", "bjt1Re2UnitCB"};
    // The series bias redraws the circuit: RS moves up beside VCC, RB and Vin
    // show.
    QTest::newRow("BJT single, series bias")
        << "bjt1" << PageSetUp([](Ui_QuarvelClass &ui) { ui.bjt1Mode2CB->click(); })
        << QStringList{"bjt1Mode2CB",   "bjt1Vp",  "bjt1VpUnitCB",  "bjt1Rs",  "bjt1RsUnitCB",  "bjt1Rc",
                       "bjt1RcUnitCB",  "bjt1RB",  "bjt1RBUnitCB",  "bjt1Rl",  "bjt1RlUnitCB",  "bjt1Vin",
                       "bjt1VinUnitCB", "bjt1Vbe", "bjt1VbeUnitCB", "bjt1Re1", "bjt1Re1UnitCB", "bjt1Hfe",
                       "bjt1Ft",        "bjt1Ccb", "bjt1Cbe",       "bjt1Re2", "bjt1Re2UnitCB"};
    QTest::newRow("BJT differential")
        << "bjtDiff" << PageSetUp(none)
        << QStringList{"bjt2Hfe", "bjt2Ft",       "bjt2Ccb", "bjt2Cbe",      "bjt2Vbe", "bjt2VbeUnitCB", "bjt2Vp",
                       "bjt2VpUnitCB", "bjt2R1",  "bjt2R1UnitCB", "bjt2Rc",  "bjt2RcUnitCB",  "bjt2Rl",
                       "bjt2RlUnitCB", "bjt2Rs",  "bjt2RsUnitCB", "bjt2Re",  "bjt2ReUnitCB",  "bjt2R2",
                       "bjt2R2UnitCB"};
    QTest::newRow("BJT cascode")
        << "cascode" << PageSetUp(none)
        << QStringList{"bjt3Vp",  "bjt3VpUnitCB",  "bjt3Rc",  "bjt3RcUnitCB", "bjt3R1",  "bjt3R1UnitCB",
                       "bjt3Rl",  "bjt3RlUnitCB",  "bjt3R2",  "bjt3R2UnitCB", "bjt3Rs",  "bjt3RsUnitCB",
                       "bjt3R3",  "bjt3R3UnitCB",  "bjt3Re1", "bjt3Re1UnitCB", "bjt3Hfe", "bjt3Ft",
                       "bjt3Ccb", "bjt3Cbe",       "bjt3Vbe", "bjt3VbeUnitCB", "bjt3Re2", "bjt3Re2UnitCB"};
    QTest::newRow("JFET")
        << "jfetAmplifier" << PageSetUp(none)
        << QStringList{"jfet1Vdd", "jfet1VddUnitCB", "jfet1Idss", "jfet1IdssUnitCB", "jfet1Vp", "jfet1VpUnitCB",
                       "jfet1Vgs", "jfet1VgsUnitCB", "jfet1Rd",   "jfet1RdUnitCB",   "jfet1RG", "jfet1RGUnitCB"};
    QTest::newRow("LED")
        << "page_19" << PageSetUp(none)
        << QStringList{"ledDummyAmp", "ledDummyAmpCB", "ledDummyForwardVolt", "ledDummyForwardVoltCB",
                       "ledDummyCB",  "ledDummyVolt",  "ledDummyVoltCB"};
    QTest::newRow("LM317")
        << "page_27" << PageSetUp(none)
        << QStringList{"lm317JuncTempTB",    "lm317userCurrent", "lm317Vin",
                       "lm317voltageOutput", "lm317AmbientTemp", "lm317UseHeatSink"};
    QTest::newRow("LM317 on a heat sink")
        << "page_27"
        << PageSetUp([](Ui_QuarvelClass &ui) { ui.lm317UseHeatSink->setChecked(true); })
        << QStringList{"lm317JuncTempTB",  "lm317userCurrent", "lm317Vin",           "lm317voltageOutput",
                       "lm317AmbientTemp", "lm317UseHeatSink", "lm317HeatSintTypeTB"};
    QTest::newRow("unregulated supply")
        << "page_28" << PageSetUp(none)
        << QStringList{"upwrAmbientTemp", "upwrDiodeListCB",   "upwrVa",   "upwrAcIn", "upwrHz",
                       "upwrC1Cap",       "upwrLockTrafRatio", "upwrVout", "upwrLoad"};
    QTest::newRow("heat sink")
        << "heatsink" << PageSetUp(none)
        << QStringList{"heatSinkFanGB",     "hsDevPower",      "hsMaxJuncTemp", "hsRpd",           "hsPackagePB",
                       "hsHeatSinkTermRes", "hsHeatSinkSetPB", "hsAmbientTemp", "hsCouplingTypeCB"};
    QTest::newRow("heat sink with a fan")
        << "heatsink"
        << PageSetUp([](Ui_QuarvelClass &ui) { ui.heatSinkFanGB->setChecked(true); })
        << QStringList{"heatSinkFanGB",   "hsFanPower",        "hsDevPower",      "hsMaxJuncTemp",
                       "hsRpd",           "hsPackagePB",       "hsHeatSinkTermRes", "hsHeatSinkSetPB",
                       "hsAmbientTemp",   "hsCouplingTypeCB"};
    // The equation chosen enables its two known quantities.
    const auto equation = [](int index) {
        return PageSetUp(
            [index](Ui_QuarvelClass &ui) { ui.trigFunctionCB->setCurrentIndex(index); });
    };
    QTest::newRow("trigonometry, A by B & C")
        << "tab_3" << equation(0) << QStringList{"trigFunctionCB", "trigB", "trigC"};
    QTest::newRow("trigonometry, A by B & beta")
        << "tab_3" << equation(2) << QStringList{"trigFunctionCB", "trigBeta", "trigB"};
    QTest::newRow("trigonometry, B by A & beta")
        << "tab_3" << equation(7) << QStringList{"trigFunctionCB", "trigBeta", "trigA"};
    QTest::newRow("trigonometry, C by A & alpha")
        << "tab_3" << equation(11) << QStringList{"trigFunctionCB", "trigA", "trigAlpha"};
    QTest::newRow("Ohm's law")
        << "ohm" << PageSetUp(none)
        << QStringList{"ohmMeasCB", "ohmKnowCB", "ohmRth",    "ohmResPackageCB", "ohmAmpCB",
                       "ohmOhm",    "ohmOhmCB",  "ohmVolt",   "ohmVoltCB",       "ohmWattCB"};
    QTest::newRow("beam deflection")
        << "page_42" << PageSetUp(none)
        << QStringList{"mechBeamType",   "mechBeamMat",          "mechBeamLen",   "mechBeamLenUnitCB",
                       "mechBeamWidth",  "mechBeamWidthUnitCB",  "mechBeamHeight", "mechBeamHeightUnitCB",
                       "mechBeamForce",  "mechBeamForceUnitCB"};
}

void KeyboardTest::tabWalksInReadingOrder()
{
    QFETCH(QString, page);
    QFETCH(PageSetUp, setUp);
    QFETCH(QStringList, stops);
    Quarvel &w = window();
    auto *pageWidget = w.findChild<QWidget *>(page);
    QVERIFY(pageWidget);
    bringToFront(pageWidget);
    setUp(w.ui);
    QCoreApplication::processEvents();
    auto *first = w.findChild<QWidget *>(stops.first());
    QVERIFY(first);
    const QStringList walk = tabWalk(pageWidget, first);
    // back to the page as it opens for the next rows
    w.ui.bjt1Mode1CB->click();
    w.ui.lm317UseHeatSink->setChecked(false);
    w.ui.heatSinkFanGB->setChecked(false);
    w.ui.trigFunctionCB->setCurrentIndex(0);
    if (walk != stops) qDebug() << walk;
    QCOMPARE(walk, stops);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
