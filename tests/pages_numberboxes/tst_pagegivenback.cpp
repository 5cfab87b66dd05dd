// A refused entry gives back the whole page, however the entry ends: with real
// keys, clicks and the wheel in the main window as main() builds it. While a
// text is typed the page follows the number read so far ("5" of "5 5"), and
// that may move other boxes (a lower maximum clamps them) or convert every
// other box of a converter; when the text is refused, every box of the page
// is back at its value and its limits from before the edit, and every figure
// computed from them with it, never converted again from a rounded figure.
// An arrow key or the wheel on a refused text steps from the value before the
// edit. A note goes with its box: no page shows the note of another.

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBox>
#include <QToolTip>
#include <QWheelEvent>

#include "bringtofront.h"
#include "numberboxguard.h"
#include "quarvelfixture.h"
#include "sidelists.h"
#include "typing.h"

using QuarvelFixture::find;
using QuarvelFixture::window;

namespace {

bool activeWindow(QWidget *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

QAbstractSpinBox *boxNamed(const QString &name)
{
    auto *box = find<QAbstractSpinBox>(qPrintable(name));
    if (!box)
        qFatal("no box %s", qPrintable(name));
    return box;
}

// The page that holds w: the widget a stacked widget (a tab widget's, a side
// list's) shows for it.
QWidget *pageOf(QWidget *w)
{
    while (w->parentWidget() && !qobject_cast<QStackedWidget *>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

// Everything the page shows that a number can move: each number box's text
// and limits, each label's and field's text, each check box's state.
QStringList pageShows(QWidget *page)
{
    QStringList shown;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (w->window() != page->window())
            continue;   // a note shown beside a box
        const QString name = w->objectName() + QLatin1Char('=');
        if (auto *decimal = qobject_cast<QDoubleSpinBox *>(w))
            shown << name + QStringLiteral("%1 [%2, %3]").arg(decimal->text()).arg(decimal->minimum(), 0, 'g', 17).arg(decimal->maximum(), 0, 'g', 17);
        else if (auto *whole = qobject_cast<QSpinBox *>(w))
            shown << name + QStringLiteral("%1 [%2, %3]").arg(whole->text()).arg(whole->minimum()).arg(whole->maximum());
        else if (auto *label = qobject_cast<QLabel *>(w); label && label->pixmap(Qt::ReturnByValue).isNull())
            shown << name + label->text() + (label->isVisibleTo(page) ? QString() : QStringLiteral(" (hidden)"));
        else if (auto *field = qobject_cast<QLineEdit *>(w); field && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            shown << name + field->text();
        else if (auto *check = qobject_cast<QAbstractButton *>(w); check && check->isCheckable())
            shown << name + (check->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    }
    return shown;
}

// What differs between two looks at a page, for a failure message.
QString differences(const QStringList &before, const QStringList &after)
{
    QStringList lines;
    for (int i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i])
            lines << before[i] + QStringLiteral("  became  ") + after[i];
    if (before.size() != after.size())
        lines << QStringLiteral("%1 widgets became %2").arg(before.size()).arg(after.size());
    return lines.join(QLatin1Char('\n'));
}

// "name=typed" pairs typed with keys and left with Tab, in order.
void typeAndLeave(const QStringList &pairs)
{
    for (const QString &pair : pairs) {
        QAbstractSpinBox *box = boxNamed(pair.section(QLatin1Char('='), 0, 0));
        typeInto(box, pair.section(QLatin1Char('='), 1));
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(NumberBoxGuard::refusal(box).isEmpty(), qPrintable(pair));
    }
}

// The side list (tool box) whose items choose the page that holds box, and
// the item of that page.
QToolBox *sideListOf(QWidget *box, int *item)
{
    for (QWidget *w = box; w && w->parentWidget(); w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack || qobject_cast<QTabWidget *>(stack->parentWidget()))
            continue;
        for (QToolBox *list : stack->parentWidget()->findChildren<QToolBox *>(QString(), Qt::FindDirectChildrenOnly))
            if (list->count() == stack->count()) {
                *item = list->currentIndex();
                return list;
            }
    }
    return nullptr;
}

void clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// One notch of the wheel over w, as the window system hands it on.
void turnWheel(QWidget *w, int notches)
{
    QWidget *top = w->window();
    const QPoint at = w->mapTo(top, w->rect().center());
    QTest::mouseMove(top, at);
    QWheelEvent wheel(QPointF(at), QPointF(top->mapToGlobal(at)), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(top->windowHandle(), &wheel);
    QCoreApplication::processEvents();
}

// Ends the entry in box the way named: a key, a click elsewhere, another page
// or tab and back, the window left and back, an arrow key or the wheel.
void endEntry(QAbstractSpinBox *box, const QString &how)
{
    if (how == QLatin1String("Tab")) {
        pressKey(Qt::Key_Tab);
    } else if (how == QLatin1String("Enter")) {
        pressKey(Qt::Key_Return);
    } else if (how == QLatin1String("Escape")) {
        pressKey(Qt::Key_Escape);
    } else if (how == QLatin1String("Up")) {
        pressKey(Qt::Key_Up);
    } else if (how == QLatin1String("Down")) {
        pressKey(Qt::Key_Down);
    } else if (how == QLatin1String("PageUp")) {
        pressKey(Qt::Key_PageUp);
    } else if (how == QLatin1String("PageDown")) {
        pressKey(Qt::Key_PageDown);
    } else if (how == QLatin1String("wheel")) {
        turnWheel(box, 1);
    } else if (how.startsWith(QLatin1String("click "))) {
        QTest::mouseClick(boxNamed(how.mid(6)), Qt::LeftButton);
    } else if (how == QLatin1String("side list")) {
        int item = -1;
        QToolBox *list = sideListOf(box, &item);
        QVERIFY(list);
        const QList<QAbstractButton *> items = SideLists::itemButtons(list);
        QTest::mouseClick(items.at((item + 1) % items.size()), Qt::LeftButton);
        QVERIFY(!box->isVisible());
        QTest::mouseClick(items.at(item), Qt::LeftButton);
    } else if (how == QLatin1String("Ctrl+Tab")) {
        pressKey(Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(!box->isVisible());
        pressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (how == QLatin1String("main tab")) {
        QTabWidget *tabs = find<QTabWidget>("mainTab");
        const int was = tabs->currentIndex();
        clickTab(tabs, was == 0 ? 1 : 0);
        QVERIFY(!box->isVisible());
        clickTab(tabs, was);
    } else if (how == QLatin1String("window left")) {
        // another window takes the keyboard, as when this one is minimised
        QWidget other;
        QVERIFY(activeWindow(&other));
        other.hide();
        QVERIFY(activeWindow(&window()));
    } else {
        QFAIL(qPrintable(QStringLiteral("no way to end an entry: ") + how));
    }
    QVERIFY2(box->isVisible(), qPrintable(how + QStringLiteral(": the page is not back")));
}

} // namespace

class PageGivenBackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusalGivesBackThePage_data();
    void refusalGivesBackThePage();
    void stepFromTheValueBeforeTheEdit_data();
    void stepFromTheValueBeforeTheEdit();
    void noteStaysWithItsPage();
};

void PageGivenBackTest::initTestCase()
{
    QVERIFY(activeWindow(&window()));
}

void PageGivenBackTest::init()
{
    QVERIFY(activeWindow(&window()));
}

void PageGivenBackTest::cleanup()
{
    QToolTip::hideText();
}

// Every way an entry ends, on a page that follows the typed number with its
// figures (Ohm's law), on pages where the number typed moves another box's
// limits (LM317, the unregulated supply, the op-amp), and on converters whose
// boxes round what they show.
void PageGivenBackTest::refusalGivesBackThePage_data()
{
    QTest::addColumn<QStringList>("before");   // typed and left first
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("note");         // what the note begins with

    const QStringList ohm{"ohmOhm=1", "ohmVolt=5"};
    const QString backAt5 = "E is back at 5.000 V";
    for (const char *ending : {"Tab", "Enter", "Escape", "click ohmOhm", "side list", "Ctrl+Tab", "main tab",
                               "window left"})
        QTest::newRow(qPrintable(QStringLiteral("E 2e7, %1").arg(ending))) << ohm << "ohmVolt" << "2e7" << ending << backAt5;
    QTest::newRow("E 1234567, Ctrl+Tab") << ohm << "ohmVolt" << "1234567" << "Ctrl+Tab" << backAt5;
    QTest::newRow("E 12 5, main tab") << ohm << "ohmVolt" << "12 5" << "main tab" << backAt5;

    // "5" lowers Vout's maximum to 2 V and clamps Vout
    QTest::newRow("LM317 Vin 5 5") << QStringList{"lm317Vin=9", "lm317voltageOutput=5"} << "lm317Vin" << "5 5"
                                   << "Tab" << "Input voltage is back at 9.0 V";
    QTest::newRow("LM317 Vin 5 5, side list") << QStringList{"lm317Vin=9", "lm317voltageOutput=5"} << "lm317Vin"
                                              << "5 5" << "side list" << "Input voltage is back at 9.0 V";
    // "6" VA cannot feed 4 A: the load is clamped
    QTest::newRow("Unregulated VA 6 0") << QStringList{"upwrVa=60", "upwrLoad=4"} << "upwrVa" << "6 0" << "Tab"
                                        << "Trasformer power VA is back at 60";
    // a 5 V supply lowers the output's maximum to 3.5 V
    QTest::newRow("op-amp supply 5 5") << QStringList{"opampSupply=15", "opampOutMax=10"} << "opampSupply" << "5 5"
                                       << "Enter" << "Dual power supply is back at 15.0";

    // Converters: a refused text leaves every box at its figure of before.
    QTest::newRow("Energy GJ 1e-7") << QStringList{"ec1=1"} << "ec9" << "1e-7" << "Tab"
                                    << "Gigajoules is back at 0.000004 GJ";
    // (1 mW is 1e-9 MW: the box showed "below range" and shows it again)
    QTest::newRow("Power MW 1e-7") << QStringList{"pc1=1"} << "pc4" << "1e-7" << "Tab" << "megawatts is back at";
    QTest::newRow("Length mile 1e-7") << QStringList{"lengthCnvMks_2=1"} << "lengthCnvImp_1" << "1e-7" << "Tab"
                                      << "Mile is back at 0.000621";
    QTest::newRow("Temperature C 12 5") << QStringList{"tempFahr=1.5"} << "tempCelsius" << "12 5" << "Tab"
                                        << "Celsius is back at -16.94";
    QTest::newRow("Temperature C 12 5, Ctrl+Tab") << QStringList{"tempFahr=1.5"} << "tempCelsius" << "12 5"
                                                  << "Ctrl+Tab" << "Celsius is back at -16.94";
    QTest::newRow("Pressure atm 12 5") << QStringList{"ps1=100000"} << "ps9" << "12 5" << "Enter"
                                       << "Atmospheric Pressure is back at 0.9869232667 atm";
    QTest::newRow("Energy GJ 1e-7, side list") << QStringList{"ec1=1"} << "ec9" << "1e-7" << "side list"
                                              << "Gigajoules is back at 0.000004 GJ";
}

void PageGivenBackTest::refusalGivesBackThePage()
{
    QFETCH(QStringList, before);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, ending);
    QFETCH(QString, note);
    QAbstractSpinBox *typed = boxNamed(box);
    bringToFront(typed);
    typeAndLeave(before);
    QWidget *page = pageOf(typed);
    const QStringList held = pageShows(page);

    typeInto(typed, keys);
    QCOMPARE(typed->text(), keys);
    QVERIFY(!NumberBoxGuard::refusal(typed).isEmpty());
    endEntry(typed, ending);
    if (QTest::currentTestFailed())
        return;

    const QStringList after = pageShows(page);
    QVERIFY2(after == held, qPrintable(differences(held, after)));
    QTRY_VERIFY2(QToolTip::text().startsWith(note), qPrintable(QToolTip::text()));
}

// An arrow key, a page key or the wheel on a refused text steps from the value
// before the edit, and the page follows the stepped number as if it had been
// typed (the same figures in every box); leaving the box keeps it.
void PageGivenBackTest::stepFromTheValueBeforeTheEdit_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("stepped");   // the number the step gives, typed for the comparison
    QTest::addColumn<QString>("note");

    const QStringList ohm{"ohmOhm=1", "ohmVolt=5"};
    // E steps by 1 V, ten steps a page
    QTest::newRow("E 1234567, Up") << ohm << "ohmVolt" << "1234567" << "Up" << "6"
                                   << "E now holds 6.000 V: it takes 0 to 1000000 V, not 1234567.";
    QTest::newRow("E 99 9, Down") << ohm << "ohmVolt" << "99 9" << "Down" << "4"
                                  << "E now holds 4.000 V: it takes 0 to 1000000 V, not 99 9.";
    QTest::newRow("E 77 7, wheel") << ohm << "ohmVolt" << "77 7" << "wheel" << "6"
                                   << "E now holds 6.000 V: it takes 0 to 1000000 V, not 77 7.";
    QTest::newRow("E 2e7, PageUp") << ohm << "ohmVolt" << "2e7" << "PageUp" << "15"
                                   << "E now holds 15.000 V: it takes 0 to 1000000 V, not 2e7.";
    QTest::newRow("E 2e7, PageDown") << QStringList{"ohmOhm=1", "ohmVolt=50"} << "ohmVolt" << "2e7" << "PageDown"
                                     << "40" << "E now holds 40.000 V: it takes 0 to 1000000 V, not 2e7.";
    // Vin steps by 1 V: 10 V, and Vout keeps its 5 V
    QTest::newRow("LM317 Vin 5 5, Up") << QStringList{"lm317Vin=9", "lm317voltageOutput=5"} << "lm317Vin" << "5 5"
                                       << "Up" << "10" << "Input voltage now holds 10.0 V: it takes 4.3 to 40 V, not 5 5.";
    // GJ steps by 1 from 0.000004 (1 Wh): 1.000004 GJ
    QTest::newRow("Energy GJ 1e-7, Up") << QStringList{"ec1=1"} << "ec9" << "1e-7" << "Up" << "1.000004"
                                        << "Gigajoules now holds 1.000004 GJ: it takes 0 to 1000000000 GJ with at "
                                           "most 6 decimals, not 1e-7.";
}

void PageGivenBackTest::stepFromTheValueBeforeTheEdit()
{
    QFETCH(QStringList, before);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, step);
    QFETCH(QString, stepped);
    QFETCH(QString, note);
    QAbstractSpinBox *typed = boxNamed(box);
    bringToFront(typed);
    QWidget *page = pageOf(typed);

    // the page as the stepped number typed gives it
    typeAndLeave(before);
    typeAndLeave({box + QLatin1Char('=') + stepped});
    const QStringList expected = pageShows(page);

    typeAndLeave(before);
    typeInto(typed, keys);
    QVERIFY(!NumberBoxGuard::refusal(typed).isEmpty());
    endEntry(typed, step);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(NumberBoxGuard::refusal(typed).isEmpty(), qPrintable(typed->text()));
    QStringList after = pageShows(page);
    QVERIFY2(after == expected, qPrintable(differences(expected, after)));
    QTRY_COMPARE(QToolTip::text(), note);
    pressKey(Qt::Key_Tab);
    after = pageShows(page);
    QVERIFY2(after == expected, qPrintable(differences(expected, after)));
}

// The noise page's three calculators share one panel of boxes: a text refused
// on THERMAL and left by choosing DARK CURRENT gives THERMAL's box back, and
// the Dark page shows its own figures with no word about THERMAL's box.
void PageGivenBackTest::noteStaysWithItsPage()
{
    QToolBox *noiseIndex = find<QToolBox>("noiseIndex");
    QDoubleSpinBox *param_0 = find<QDoubleSpinBox>("param_0");
    bringToFront(noiseIndex);
    noiseIndex->setCurrentIndex(0);
    QCOMPARE(param_0->text(), QString("20.0"));
    typeInto(param_0, "12 5");
    QVERIFY(!NumberBoxGuard::refusal(param_0).isEmpty());

    const QList<QAbstractButton *> items = SideLists::itemButtons(noiseIndex);
    QTest::mouseClick(items.at(1), Qt::LeftButton);
    QCOMPARE(noiseIndex->currentIndex(), 1);
    QCOMPARE(param_0->text(), QString("-10.0"));
    QVERIFY(NumberBoxGuard::refusal(param_0).isEmpty());
    QTest::qWait(100);
    QVERIFY2(!QToolTip::isVisible() || !QToolTip::text().contains("20.0"), qPrintable(QToolTip::text()));
    QVERIFY(!param_0->toolTip().contains("20.0"));

    // and back on THERMAL: its own figure, and nothing said about DARK CURRENT
    QTest::mouseClick(items.at(0), Qt::LeftButton);
    QCOMPARE(param_0->text(), QString("20.0"));
    QTest::qWait(100);
    QVERIFY2(!QToolTip::isVisible() || !QToolTip::text().contains("Temperature"), qPrintable(QToolTip::text()));
}

QTEST_MAIN(PageGivenBackTest)
#include "tst_pagegivenback.moc"
