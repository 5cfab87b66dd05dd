// The mouse wheel on a laptop screen: many pages scroll there, and the wheel is
// how a user reaches their lower rows. A spin box or combo box that passes under
// the pointer keeps its value and the page scrolls; a box the user has clicked
// or tabbed into takes the wheel. Every window of the program follows the same
// rule: the main window's pages, its dialogs and the plot window with its
// symbol dialog.
//
// The wheel events are turned as the window system delivers them: to the window
// under the pointer, at the pointer, so that the application finds the widget
// there, gives focus by the widgets' focus rules and passes an event that a
// widget ignores on to its parents.

#include <QtTest>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QWheelEvent>

#include "bringtofront.h"
#include "dialogs/heatsinkselector.h"
#include "dialogs/packageselection.h"
#include "dialogs/parammodifier.h"
#include "otherwindows.h"
#include "plot/attribute.h"
#include "plot/dataplot.h"
#include "quarvelfixture.h"
#include "wheelguard.h"
#include "windowfit.h"
#include "quarvelform.h"

using QuarvelFixture::window;

namespace {

// 1366 x 768 less a 40 px panel and a title bar: the window at its own width.
const QSize laptopWindow(926, 700);

// One notch of a common mouse wheel.
constexpr int notch = 120;

// Turns the wheel by `notches` (positive: away from the user, up) with the
// pointer over `target` at `local`.
void turnWheel(QWidget *target, const QPoint &local, int notches)
{
    QWidget *top = target->window();
    const QPoint at = target->mapTo(top, local);
    QTest::mouseMove(top, at);
    QWheelEvent wheel(QPointF(at), QPointF(top->mapToGlobal(at)), QPoint(), QPoint(0, notches * notch),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(top->windowHandle(), &wheel);
    QCoreApplication::processEvents();
}

bool isWheelInput(const QWidget *w)
{
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w);
}

// What a box shows: its text, and for a combo box its item too.
QString shownBy(const QWidget *box)
{
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(box))
        return spin->text();
    auto *combo = qobject_cast<const QComboBox *>(box);
    return QStringLiteral("%1: %2").arg(combo->currentIndex()).arg(combo->currentText());
}

// The boxes of a window or page that a user can see now.
QList<QWidget *> visibleBoxes(QWidget *root)
{
    QList<QWidget *> boxes;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (isWheelInput(w) && w->isVisible() && !w->size().isEmpty())
            boxes << w;
    return boxes;
}

// Scrolls every scroll area around w (inner ones first) until w shows whole.
void bringIntoView(QWidget *w)
{
    for (QWidget *a = w->parentWidget(); a; a = a->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(a); area && area->widget())
            area->ensureWidgetVisible(w, 0, 0);
    QCoreApplication::processEvents();
}

// The scroll bar that a wheel turned over w scrolls: that of the nearest scroll
// area around w that can scroll down or up.
QScrollBar *scrollerAround(QWidget *w)
{
    for (QWidget *a = w->parentWidget(); a; a = a->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(a); area && area->verticalScrollBar()->maximum() > 0)
            return area->verticalScrollBar();
    return nullptr;
}

// The widget that the window finds under the centre of w: w itself or a part
// of it, unless something else covers it there.
bool underThePointer(QWidget *w)
{
    QWidget *top = w->window();
    QWidget *found = top->childAt(w->mapTo(top, w->rect().center()));
    return found && (found == w || w->isAncestorOf(found));
}

// Turns the wheel over every box of root in turn. Each box keeps what it shows
// and does not take the focus; where a scroll area around the box can scroll,
// it scrolls. Answers the faults, one line each; `scrolled` counts the boxes
// whose page scrolled.
QStringList wheelOverEveryBox(QWidget *root, int *scrolled = nullptr)
{
    QStringList faults;
    for (QWidget *box : visibleBoxes(root)) {
        bringIntoView(box);
        if (!underThePointer(box)) {
            faults << QStringLiteral("%1 is covered").arg(box->objectName());
            continue;
        }
        const QString before = shownBy(box);
        QScrollBar *bar = scrollerAround(box);
        // down while the page can go down, else up
        const bool down = bar && bar->value() < bar->maximum();
        const int barBefore = bar ? bar->value() : 0;
        const bool hadFocus = box->hasFocus();
        turnWheel(box, box->rect().center(), down ? -1 : 1);
        if (shownBy(box) != before)
            faults << QStringLiteral("%1 changed from \"%2\" to \"%3\"").arg(box->objectName(), before, shownBy(box));
        if (box->hasFocus() && !hadFocus)
            faults << QStringLiteral("%1 took the focus").arg(box->objectName());
        if (bar) {
            if (bar->value() == barBefore)
                faults << QStringLiteral("the page did not scroll under %1").arg(box->objectName());
            else if (scrolled)
                ++*scrolled;
        }
    }
    return faults;
}


void showPage(QWidget *page)
{
    bringToFront(page);
    QCoreApplication::processEvents();
}

// The main window in front, as the user's clicks and keys find it.
bool activateMainWindow()
{
    window().activateWindow();
    return QTest::qWaitForWindowActive(&window());
}

QScrollArea *pageArea(QWidget *page)
{
    return qobject_cast<PageScrollArea *>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
}

// The page in front of the active main window, and the scroll area it lies in
// (none when the window cannot be made active).
QScrollArea *pageInFront(QWidget *page)
{
    if (!activateMainWindow())
        return nullptr;
    showPage(page);
    return pageArea(page);
}

} // namespace

class WheelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ohmsLawKeepsItsValues();
    void everyBoxOfEveryPage_data();
    void everyBoxOfEveryPage();
    void focusedBoxTakesTheWheel();
    void clickIntoAnInactiveWindow();
    void dialogsAndPlotWindows();
    void focusFromOpeningIsNoChoice();
    void turnThatScrollsThePageKeepsScrolling_data();
    void turnThatScrollsThePageKeepsScrolling();
    void clickedComboBoxTakesTheWheel();
};

void WheelTest::initTestCase()
{
    Quarvel &w = window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.logPrint("a report line");
    w.resize(laptopWindow);
    QCoreApplication::processEvents();
    QCOMPARE(w.size(), laptopWindow);
}

// The walk: on Ohm's law, two notches over R and one over its unit.
void WheelTest::ohmsLawKeepsItsValues()
{
    Ui_QuarvelClass &ui = window().ui;
    showPage(ui.ohm);
    QScrollArea *area = pageArea(ui.ohm);
    QVERIFY(area && area->verticalScrollBar()->maximum() > 0);
    area->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    QCOMPARE(ui.ohmOhm->text(), QStringLiteral("1.000"));
    QCOMPARE(ui.ohmAmp->text(), QStringLiteral("1.000"));
    QCOMPARE(ui.ohmPower->text(), QStringLiteral("1.000"));

    turnWheel(ui.ohmOhm, ui.ohmOhm->rect().center(), -1);
    QCOMPARE(ui.ohmOhm->text(), QStringLiteral("1.000"));
    QVERIFY(area->verticalScrollBar()->value() > 0);
    bringIntoView(ui.ohmOhm);
    turnWheel(ui.ohmOhm, ui.ohmOhm->rect().center(), -1);
    QCOMPARE(ui.ohmOhm->text(), QStringLiteral("1.000"));
    QCOMPARE(ui.ohmAmp->text(), QStringLiteral("1.000"));
    QCOMPARE(ui.ohmPower->text(), QStringLiteral("1.000"));

    bringIntoView(ui.ohmOhmCB);
    turnWheel(ui.ohmOhmCB, ui.ohmOhmCB->rect().center(), -1);
    QCOMPARE(ui.ohmOhmCB->currentText(), QStringLiteral("\u03a9"));
    QCOMPARE(ui.ohmAmp->text(), QStringLiteral("1.000"));
}

void WheelTest::everyBoxOfEveryPage_data()
{
    QTest::addColumn<QString>("page");
    for (QWidget *page : leafPages(window()))
        QTest::newRow(qPrintable(page->objectName())) << page->objectName();
}

// Each item of a tool box that holds content of its own is a view of its own.
void WheelTest::everyBoxOfEveryPage()
{
    QFETCH(QString, page);
    auto *pageWidget = window().findChild<QWidget *>(page);
    QVERIFY(pageWidget);
    showPage(pageWidget);
    QVERIFY(pageWidget->isVisible());

    QList<QToolBox *> boxes;
    for (QToolBox *box : pageWidget->findChildren<QToolBox *>()) {
        bool content = false;
        for (int i = 0; i < box->count(); ++i)
            content = content || !visibleBoxes(box->widget(i)).isEmpty() || !box->widget(i)->findChildren<QAbstractSpinBox *>().isEmpty();
        if (content)
            boxes << box;
    }
    QStringList faults;
    if (boxes.isEmpty()) {
        faults << wheelOverEveryBox(pageWidget);
    } else {
        for (QToolBox *box : boxes) {
            for (int i = 0; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                QCoreApplication::processEvents();
                faults << wheelOverEveryBox(pageWidget);
            }
            box->setCurrentIndex(0);
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (QScrollArea *area = pageArea(pageWidget))
        area->verticalScrollBar()->setValue(0);
}

// Clicked into, a spin box takes the wheel and the page stays; tabbed into, a
// combo box too.
void WheelTest::focusedBoxTakesTheWheel()
{
    Ui_QuarvelClass &ui = window().ui;
    showPage(ui.ohm);
    QScrollArea *area = pageArea(ui.ohm);
    QVERIFY(area);
    bringIntoView(ui.ohmOhm);
    const int scrolledTo = area->verticalScrollBar()->value();

    QTest::mouseClick(ui.ohmOhm, Qt::LeftButton, Qt::NoModifier, ui.ohmOhm->rect().center() - QPoint(20, 0));
    QVERIFY(ui.ohmOhm->hasFocus());
    turnWheel(ui.ohmOhm, ui.ohmOhm->rect().center(), 1);
    QCOMPARE(ui.ohmOhm->text(), QStringLiteral("2.000"));
    // 1 V / 2 Ohm
    QCOMPARE(ui.ohmAmp->text(), QStringLiteral("0.500"));
    QCOMPARE(ui.ohmAmpCB->currentText(), QStringLiteral("A"));
    QCOMPARE(area->verticalScrollBar()->value(), scrolledTo);

    ui.ohmOhmCB->setFocus(Qt::TabFocusReason);
    QVERIFY(ui.ohmOhmCB->hasFocus());
    turnWheel(ui.ohmOhmCB, ui.ohmOhmCB->rect().center(), -1);
    QCOMPARE(ui.ohmOhmCB->currentText(), QStringLiteral("K\u03a9"));
    QCOMPARE(area->verticalScrollBar()->value(), scrolledTo);

    // back to the start values
    ui.ohmOhmCB->setCurrentIndex(1);
    ui.ohmOhm->setValue(1.0);
    QCOMPARE(ui.ohmAmp->text(), QStringLiteral("1.000"));
}

// A click into a box of a window that is not active gives the box its focus
// only once the window becomes active (and the window system activates it
// after the click): the box was chosen all the same.
void WheelTest::clickIntoAnInactiveWindow()
{
    Quarvel &w = window();
    Ui_QuarvelClass &ui = w.ui;
    showPage(ui.ohm);
    bringIntoView(ui.ohmOhm);
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    QVERIFY(!w.isActiveWindow());

    QTest::mouseClick(ui.ohmOhm, Qt::LeftButton, Qt::NoModifier, ui.ohmOhm->rect().center() - QPoint(20, 0));
    w.activateWindow();
    QTRY_VERIFY(ui.ohmOhm->hasFocus());
    turnWheel(ui.ohmOhm, ui.ohmOhm->rect().center(), 1);
    QCOMPARE(ui.ohmOhm->text(), QStringLiteral("2.000"));
    ui.ohmOhm->setValue(1.0);
}

// The dialogs of the main window and the plot window with its symbol dialog,
// each a window of its own.
void WheelTest::dialogsAndPlotWindows()
{
    OtherWindows others(&window(), QStringLiteral("wheel"));
    int boxes = 0;
    for (QWidget *w : others.all()) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        boxes += visibleBoxes(w).size();
        const QStringList faults = wheelOverEveryBox(w);
        QVERIFY2(faults.isEmpty(), qPrintable(w->objectName() + QLatin1String(": ") + faults.join(QLatin1Char('\n'))));
        w->hide();
    }
    // the length box, the 16 parameters, the plot's styles, windowing, range and
    // calibration, the symbol size
    QCOMPARE(boxes, 1 + 16 + 7 + 1);
}

// The heat-sink gallery opens with the focus in its length box: a wheel turned
// over it before a heat sink is chosen would bring up "Please select an heat
// sink!". The box takes the wheel once the user clicks into it.
void WheelTest::focusFromOpeningIsNoChoice()
{
    HeatSinkSelector dialog(&window());
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *length = dialog.findChild<QSpinBox *>(QStringLiteral("heatSinkLength"));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("heatSinkList"));
    QVERIFY(length && list);
    QTRY_VERIFY(length->hasFocus());
    // (a message box that comes up is noted and closed)
    QStringList messages;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&messages]() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->reject();
        }
    });
    closer.start(20);
    turnWheel(length, length->rect().center(), 1);
    QCOMPARE(length->value(), 25);
    QCOMPARE(messages, QStringList());
    QCOMPARE(dialog.selectedNumber, -1);

    // heat sink 20: 10 degC/W at 25 mm, 7 at 50 mm (the catalogue's table)
    list->scrollToItem(list->item(19));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(19)).center());
    QCOMPARE(dialog.selectedNumber, 20);
    QCOMPARE(dialog.selectedResistance, 10.0);
    QTest::mouseClick(length, Qt::LeftButton, Qt::NoModifier, length->rect().center() - QPoint(10, 0));
    QVERIFY(length->hasFocus());
    turnWheel(length, length->rect().center(), 1);
    QCOMPARE(length->value(), 50);
    QCOMPARE(dialog.selectedResistance, 7.0);
}

void WheelTest::turnThatScrollsThePageKeepsScrolling_data()
{
    QTest::addColumn<QString>("end"); // what ends the turn that scrolled the page
    QTest::newRow("a pause") << "pause";
    QTest::newRow("the pointer moves away and back") << "move";
    QTest::newRow("a click into the box") << "click";
}

// JFET N-BIAS with the log open: the user clicks into Idss, scrolls the page to
// its bottom, and turns the wheel up with the pointer where Idss will arrive.
// The whole turn scrolls the page; Idss keeps 0.010 A as it slides under the
// pointer. Once the turn has ended, the box takes the next turn, every notch
// of it.
void WheelTest::turnThatScrollsThePageKeepsScrolling()
{
    QFETCH(QString, end);
    Ui_QuarvelClass &ui = window().ui;
    QDoubleSpinBox *idss = ui.jfet1Idss;
    QScrollArea *area = pageInFront(ui.jfetAmplifier);
    QVERIFY(area);
    QScrollBar *bar = area->verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    // Where Idss stands in the view while the page is at its top.
    const QPoint whereIdssArrives = idss->mapTo(area->viewport(), idss->rect().center() - QPoint(20, 0));
    QCOMPARE(idss->text(), QStringLiteral("0.010"));

    QTest::mouseClick(idss, Qt::LeftButton, Qt::NoModifier, idss->rect().center() - QPoint(20, 0));
    QVERIFY(idss->hasFocus());
    bar->setValue(bar->maximum()); // dragged down by its scroll bar
    QCoreApplication::processEvents();
    // Idss has left the place under the pointer.
    QVERIFY(!QRect(idss->mapTo(area->viewport(), QPoint()), idss->size()).contains(whereIdssArrives));

    for (int notch = 0; notch < 5; ++notch)
        turnWheel(area->viewport(), whereIdssArrives, 1);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(idss->text(), QStringLiteral("0.010"));
    QVERIFY(idss->hasFocus());

    if (end == QLatin1String("pause")) {
        QTest::qWait(WheelGuard::turnPause + 200);
    } else if (end == QLatin1String("move")) {
        QTest::mouseMove(area->viewport(), whereIdssArrives + QPoint(0, 40));
        QTest::mouseMove(area->viewport(), whereIdssArrives);
    } else {
        QTest::mouseClick(idss, Qt::LeftButton, Qt::NoModifier, idss->rect().center() - QPoint(20, 0));
    }
    // a page that could scroll further down stays where it is
    bar->setValue(0);
    for (int notch = 0; notch < 2; ++notch)
        turnWheel(area->viewport(), whereIdssArrives, -1);
    QCOMPARE(bar->value(), 0);
    turnWheel(area->viewport(), whereIdssArrives, 1);
    turnWheel(area->viewport(), whereIdssArrives, 1);
    turnWheel(area->viewport(), whereIdssArrives, 1);
    // 0.010 - 2 stops at 0, + 3
    QCOMPARE(idss->text(), QStringLiteral("3.000"));

    idss->setValue(0.01);
    ui.outputLog->setFocus(); // the box is no longer chosen
}

// Ohm's law, "What we know": the first click opens the list, Escape closes it;
// the box was clicked into, so it takes the wheel, and the page stays.
void WheelTest::clickedComboBoxTakesTheWheel()
{
    Ui_QuarvelClass &ui = window().ui;
    QComboBox *known = ui.ohmKnowCB;
    QScrollArea *area = pageInFront(ui.ohm);
    QVERIFY(area);
    bringIntoView(known);
    const int scrolledTo = area->verticalScrollBar()->value();
    QVERIFY(scrolledTo < area->verticalScrollBar()->maximum()); // the page could scroll down
    QCOMPARE(known->currentIndex(), 0);

    QTest::mouseClick(known, Qt::LeftButton, Qt::NoModifier, known->rect().center());
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // (The offscreen platform hands the list's window the activation late,
    // after it has closed; a window system leaves it with the main window.)
    QTest::qWait(50);
    QVERIFY(activateMainWindow());
    QTRY_VERIFY(known->hasFocus());
    turnWheel(known, known->rect().center(), -1);
    QCOMPARE(known->currentIndex(), 1);
    QCOMPARE(area->verticalScrollBar()->value(), scrolledTo);

    known->setCurrentIndex(0);
    ui.outputLog->setFocus();
}

QTEST_MAIN(WheelTest)
#include "tst_wheel.moc"
