// A refused entry gives back the whole page, however the entry ends: with real
// keys, clicks and the wheel in the main window as main() builds it, and in a
// plot window it opens. While a text is typed the page follows the number
// read so far ("5" of "5 5"), and that may move other boxes (a lower maximum
// clamps them), convert every other box of a converter, write a text field
// or release a check box; when the text is refused, every input of the page
// is as it was before the edit (a box at its value, its limits and the word
// it showed in place of a number), and every figure computed from them with
// it, never converted again from a rounded figure; a plot's curve keeps its
// x values. A command (PRINT, a dialog's button, their keys) ends the entry
// first. An arrow key or the wheel on a refused text steps from the value
// before the edit. A note goes with its box: no page shows the note of
// another, and a window minimised says it once restored. A figure typed and
// taken is converted, even where its box showed it already.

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
#include <QTemporaryDir>
#include <QToolBox>
#include <QToolTip>
#include <QWheelEvent>

#include "boxvalues.h"
#include "bringtofront.h"
#include "modaltools.h"
#include "numberboxguard.h"
#include "pagelook.h"
#include "quarvelfixture.h"
#include "sidelists.h"
#include "sineplot.h"
#include "typing.h"

using QuarvelFixture::find;
using QuarvelFixture::window;

namespace {

QAbstractSpinBox *numberBoxOf(QWidget *field)
{
    return qobject_cast<QAbstractSpinBox *>(field->parentWidget());
}

QAbstractSpinBox *boxNamed(const QString &name)
{
    auto *box = find<QAbstractSpinBox>(qPrintable(name));
    if (!box)
        qFatal("no box %s", qPrintable(name));
    return box;
}

// "name=typed" pairs typed with keys and left with Tab, in order: into a
// number box or a text field; a check box named with "=checked" or
// "=unchecked" is clicked when it is not so.
void typeAndLeave(const QStringList &pairs)
{
    for (const QString &pair : pairs) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        const QString typed = pair.section(QLatin1Char('='), 1);
        if (auto *check = find<QAbstractButton>(qPrintable(name)); check && check->isCheckable()) {
            if (check->isChecked() != (typed == QLatin1String("checked")))
                QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(8, check->height() / 2));
            QVERIFY2(check->isChecked() == (typed == QLatin1String("checked")), qPrintable(pair));
            continue;
        }
        if (auto *field = find<QLineEdit>(qPrintable(name)); field && !numberBoxOf(field)) {
            QTest::mouseClick(field, Qt::LeftButton);
            field->selectAll();
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Tab);
            continue;
        }
        QAbstractSpinBox *box = boxNamed(name);
        typeInto(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY2(NumberBoxGuard::refusal(box).isEmpty(), qPrintable(pair));
    }
}

// The box named, in front with its page, once the "name=typed" steps of
// before are taken.
QAbstractSpinBox *reached(const QStringList &before, const QString &name)
{
    QAbstractSpinBox *box = boxNamed(name);
    bringToFront(box);
    typeAndLeave(before);
    return box;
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

// Ends the entry in box the way named: a key, a click elsewhere, another page
// or tab and back, the window left and back, an arrow key or the wheel, a
// command (its key, its button).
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
    } else if (how == QLatin1String("Ctrl+P")) {
        pressKey(Qt::Key_P, Qt::ControlModifier);
        QTest::qWait(200);   // the key clicks its button a moment later
    } else if (how.startsWith(QLatin1String("button "))) {
        QTest::mouseClick(find<QWidget>(qPrintable(how.mid(7))), Qt::LeftButton);
        QTest::qWait(200);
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
    void takenFigureIsConverted_data();
    void takenFigureIsConverted();
    void calibrationWaitsUntilTaken_data();
    void calibrationWaitsUntilTaken();
    void noteAfterMinimised();
    void noteNamesWhatTheBoxShows_data();
    void noteNamesWhatTheBoxShows();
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

    // What the page changes beyond its number boxes while the text is typed:
    // a field the user typed (2.5 eV is 495.937 nm), a check box the user set,
    // a box that showed a word in place of its number.
    QTest::newRow("Photon wavelength 5 5 after a typed energy")
        << QStringList{"photPower=1", "photEnergy=2.5"} << "photWave" << "5 5" << "Tab"
        << "Wavelength is back at 495.937 nm";
    QTest::newRow("Photon wavelength 5 5 after energy 0")
        << QStringList{"photPower=1", "photEnergy=0"} << "photWave" << "5 5" << "Tab" << "Wavelength is back at";
    QTest::newRow("Unregulated Vout 20 5, the ratio locked")
        << QStringList{"upwrVout=12", "upwrLockTrafRatio=checked"} << "upwrVout" << "20 5" << "Tab"
        << "Vout AC is back at 12";
    // The same where a label shows the locked secondary's own digits: the ripple
    // of 1 uF reaches the peak, 11.9998 V x sqrt(2) - 2.2 = 14.770 V where the
    // box's 12 V gives 14.771 V. The ratio "20" showed went back with the page,
    // so the secondary given back keeps the lock and its figures.
    QTest::newRow("Unregulated Vout 20 5, the ratio locked, ripple at the peak")
        << QStringList{"upwrVout=12", "upwrC1Cap=1", "upwrLockTrafRatio=checked"} << "upwrVout" << "20 5" << "Tab"
        << "Vout AC is back at 12";
    // A locked ratio whose secondary the box cannot hold: 90/100 = 0.900 gives
    // 158 / 0.9 = 175.56 V at 158 V, 270/6 = 45 gives 2 V at 90 V, the box says
    // so and the page shows no figures. The first digits typed ("10" of "101")
    // unlock the ratio and give a secondary's figures; the box given back keeps
    // the lock, its word and none of those figures.
    const QStringList lockedAbove{"upwrAcIn=90", "upwrVout=100", "upwrLockTrafRatio=checked", "upwrAcIn=158"};
    const QStringList lockedBelow{"upwrAcIn=270", "upwrVout=6", "upwrLockTrafRatio=checked", "upwrAcIn=90"};
    QTest::newRow("Unregulated Vout 101, the lock past the top") << lockedAbove << "upwrVout" << "101" << "Enter"
                                                                 << "Vout AC is back at \"out of range\"";
    QTest::newRow("Unregulated Vout 101, the lock below the bottom") << lockedBelow << "upwrVout" << "101" << "Tab"
                                                                     << "Vout AC is back at \"out of range\"";
    QTest::newRow("Unregulated Vout 200, the lock below the bottom, main tab")
        << lockedBelow << "upwrVout" << "200" << "main tab" << "Vout AC is back at \"out of range\"";
    // 0.000001 hp(E) is 0.746 mW: 1 mW shown, "below range" in MW
    QTest::newRow("Power MW below range, 1.000000 5")
        << QStringList{"pc9=0.000001"} << "pc4" << "1.000000 5" << "Tab" << "megawatts is back at";
    // 1234567890123.456789 m is past the kilometre box's top
    QTest::newRow("Length km out of range, 1.000000 5")
        << QStringList{"lengthCnvMks_2=1234567890123.456789"} << "lengthCnvMks_1" << "1.000000 5" << "Tab"
        << "Kilometer is back at";
    // A first key over a box's word that leaves its value at the box's least
    // ("0" in Pascal, "1" in Cbe) begins the entry as any key does: the word
    // and the page come back with the refusal, not a page of that least.
    QTest::newRow("Pressure Pa out of range, 0x")
        << QStringList{"ps2=1000000000000"} << "ps1" << "0x" << "Enter" << "Pascal is back at \"out of range\"";
    // R1 of 1 TOhm: cut off, no default Cbe
    QTest::newRow("BJT Cbe n/a, past the top from its least")
        << QStringList{"bjt1R1=1000000000"} << "bjt1Cbe" << "10000000000" << "Enter" << "Cbe is back at \"n/a\"";
    QTest::newRow("BJT Cbe n/a, 1x")
        << QStringList{"bjt1R1=1000000000"} << "bjt1Cbe" << "1x" << "Tab" << "Cbe is back at \"n/a\"";

    // A command that uses the page ends the entry first, and does only that:
    // the page followed "20" of "20 5" (115.4 and 75.0 degC where 10 W gives
    // 70.2 and 50.0), and PRINT put that on paper beside the red text.
    const QStringList heatSink{"hsDevPower=10"};
    const QString power = "Device power is back at 10 W: it takes whole numbers from 1 to 1000 W, not 20 5.";
    const QString key = " The key did only that: press it again to go on.";
    const QString click = " The click did only that: click again to go on.";
    QTest::newRow("Heat sink, Ctrl+P") << heatSink << "hsDevPower" << "20 5" << "Ctrl+P" << power + key;
    QTest::newRow("Heat sink, printer button") << heatSink << "hsDevPower" << "20 5" << "button printTB"
                                               << power + click;
    QTest::newRow("Heat sink, gallery") << heatSink << "hsDevPower" << "20 5" << "button hsHeatSinkSetPB"
                                        << power + click;
    QTest::newRow("Coaxial cable, Ctrl+P")
        << QStringList{"coaxDielectric=1"} << "coaxDielectric" << "4.00 5" << "Ctrl+P"
        << "Relative Permittivity of the Dielectric (Er) is back at 1.00: it takes 0 to 100000, not 4.00 5." + key;
    QTest::newRow("OP.AMP supply, gear")
        << QStringList{"opampSupply=15"} << "opampSupply" << "5 5" << "button opampShowSettingsTB"
        << QString::fromUtf8("Dual power supply is back at 15.0 ± V: it takes 5 to 18 ± V, not 5 5.") + click;
}

void PageGivenBackTest::refusalGivesBackThePage()
{
    QFETCH(QStringList, before);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, ending);
    QFETCH(QString, note);
    QAbstractSpinBox *typed = reached(before, box);
    QWidget *page = pageHolding(typed);
    const QStringList held = pageShows(page);
    const auto close = [](QWidget *dialog) { dialog->close(); };

    retypeInto(typed, keys);
    QCOMPARE(typed->text(), keys);
    QVERIFY(!NumberBoxGuard::refusal(typed).isEmpty());
    // (no dialog opens, no preview)
    QCOMPARE(ModalTools::answeringModals({close}, [&] { endEntry(typed, ending); }), 0);
    if (QTest::currentTestFailed())
        return;

    const QStringList after = pageShows(page);
    QVERIFY2(after == held, qPrintable(differences(held, after)));
    QTRY_VERIFY2(QToolTip::text().startsWith(note), qPrintable(QToolTip::text()));
    // A command given again does what it does.
    if (ending == QLatin1String("Ctrl+P") || ending.startsWith(QLatin1String("button "))) {
        QToolTip::hideText();
        QCOMPARE(ModalTools::answeringModals({close}, [&] { endEntry(typed, ending); }), 1);
    }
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
    QTest::addColumn<QString>("stepped");   // the number the step gives, typed for the comparison (or
                                            // "name=typed": the same figure in another box)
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
    // GJ steps by 1 from the figure the page holds, 0.0000036 GJ (1 Wh, 3600
    // J; shown as 0.000004): 1.0000036 GJ, 1000003.6 kJ
    QTest::newRow("Energy GJ 1e-7, Up") << QStringList{"ec1=1"} << "ec9" << "1e-7" << "Up" << "ec7=1000003.6"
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
    QWidget *page = pageHolding(typed);

    // the page as the stepped number typed gives it
    typeAndLeave(before);
    typeAndLeave({stepped.contains(QLatin1Char('=')) ? stepped : box + QLatin1Char('=') + stepped});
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
    QWidget *thermal = find<QWidget>("thermalNoise");
    QWidget *dark = find<QWidget>("darkCurrent");
    QDoubleSpinBox *param_0 = find<QDoubleSpinBox>("param_0");
    bringToFront(thermal);
    QCOMPARE(param_0->text(), QString("20.0"));
    typeInto(param_0, "12 5");
    QVERIFY(!NumberBoxGuard::refusal(param_0).isEmpty());

    const QList<QAbstractButton *> items = SideLists::itemButtons(noiseIndex);
    QTest::mouseClick(items.at(noiseIndex->indexOf(dark)), Qt::LeftButton);
    QCOMPARE(noiseIndex->currentWidget(), dark);
    QCOMPARE(param_0->text(), QString("-10.0"));
    QVERIFY(NumberBoxGuard::refusal(param_0).isEmpty());
    QTest::qWait(100);
    QVERIFY2(!QToolTip::isVisible() || !QToolTip::text().contains("20.0"), qPrintable(QToolTip::text()));
    QVERIFY(!param_0->toolTip().contains("20.0"));

    // and back on THERMAL: its own figure, and nothing said about DARK CURRENT
    QTest::mouseClick(items.at(noiseIndex->indexOf(thermal)), Qt::LeftButton);
    QCOMPARE(param_0->text(), QString("20.0"));
    QTest::qWait(100);
    QVERIFY2(!QToolTip::isVisible() || !QToolTip::text().contains("Temperature"), qPrintable(QToolTip::text()));
}

// A figure typed and taken is an entry, even where its box already showed it
// (rounded from another unit): the page converts from the figure typed.
// 10 log10(1) = 0 dBm, -30 dBW; 1 W is 30 dBm; 10 log10(4) = 6.020600 dBm.
void PageGivenBackTest::takenFigureIsConverted_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("after");   // "name=text" the page shows then

    // 0.000001 hp(E) is 0.7457 mW, shown as 1 mW
    QTest::newRow("mW 1 over 0.7457 mW") << QStringList{"pc9=0.000001"} << "pc1" << "1"
                                         << QStringList{"pc6=0.000000", "pc7=-30.000000"};
    // 29.999999 dBm is 0.99999977 W, shown as 1.000 W
    QTest::newRow("W 1.000 over 0.99999977 W") << QStringList{"pc6=29.999999"} << "pc2" << "1.000"
                                               << QStringList{"pc6=30.000000", "pc7=0.000000"};
    // 5.535 dBm is 3.5759 mW, shown as 4 mW
    QTest::newRow("mW 4 over 3.5759 mW") << QStringList{"pc6=5.535"} << "pc1" << "4"
                                         << QStringList{"pc6=6.020600"};
}

void PageGivenBackTest::takenFigureIsConverted()
{
    QFETCH(QStringList, before);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QStringList, after);
    QAbstractSpinBox *typed = reached(before, box);
    QCOMPARE(typed->text(), keys);   // the box shows the figure already
    typeAndLeave({box + QLatin1Char('=') + keys});
    for (const QString &pair : after)
        QCOMPARE(boxNamed(pair.section(QLatin1Char('='), 0, 0))->text(), pair.section(QLatin1Char('='), 1));
}

// A refused calibration leaves the plot as it was: the curve's x values from
// the file and its ranges. The first digits of the text ("5" of "5 5", "1"
// of "1e-9") replaced them (x = i / 101 from a calibration of 1 given back),
// and no give-back brings back a file's x values: a calibration waits until
// its number is taken. A calibration taken spreads the samples over it,
// x = i * c / n (n = 101), and the ranges follow the curve, typed as a plain
// number or with an exponent.
void PageGivenBackTest::calibrationWaitsUntilTaken_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("note");   // "": taken
    const QString back = "Horizontal Calibration is back at 1.00000000: it takes -1000000000 to 1000000000";
    QTest::newRow("5 5, Tab") << "5 5" << "Tab" << back + ", not 5 5.";
    QTest::newRow("1e-9, Tab") << "1e-9" << "Tab" << back + " with at most 8 decimals, not 1e-9.";
    QTest::newRow("5 5, Enter") << "5 5" << "Enter" << back + ", not 5 5.";
    QTest::newRow("1e-9, Escape") << "1e-9" << "Escape" << back + " with at most 8 decimals, not 1e-9.";
    QTest::newRow("5 5, X Start clicked") << "5 5" << "click" << back + ", not 5 5.";
    QTest::newRow("2, Tab") << "2" << "Tab" << "";
    QTest::newRow("2, Enter") << "2" << "Enter" << "";
    QTest::newRow("2e0, Tab") << "2e0" << "Tab" << "";
    QTest::newRow("20e-1, Enter") << "20e-1" << "Enter" << "";
}

void PageGivenBackTest::calibrationWaitsUntilTaken()
{
    QFETCH(QString, keys);
    QFETCH(QString, ending);
    QFETCH(QString, note);
    QTemporaryDir dir;
    DataPlot *plot = openSinePlot(dir.path());
    QVERIFY(plot);
    auto *calibration = plot->findChild<QDoubleSpinBox *>("horCalibrationSB");
    const QStringList data = plotData(plot);
    const QStringList shown = pageShows(plot);
    QVERIFY(data.first().contains(" 0.10000000000000001;0.099833416646828"));   // x from the file

    retypeInto(calibration, keys);
    QCOMPARE(calibration->text(), keys);
    QCOMPARE(plotData(plot), data);
    if (ending == QLatin1String("click"))
        QTest::mouseClick(plot->findChild<QAbstractSpinBox *>("rightStartSB")->findChild<QLineEdit *>(), Qt::LeftButton);
    else
        endEntry(calibration, ending);
    if (!note.isEmpty()) {
        QCOMPARE(plotData(plot), data);
        const QStringList after = pageShows(plot);
        QVERIFY2(after == shown, qPrintable(differences(shown, after)));
        QTRY_COMPARE(QToolTip::text(), note);
    } else {
        QCOMPARE(calibration->value(), 2.0);
        const auto *curve = static_cast<QwtPlotCurve *>(plot->findChild<QwtPlot *>()->itemList(QwtPlotItem::Rtti_PlotCurve).first());
        QCOMPARE(int(curve->dataSize()), 101);
        for (int i = 0; i <= 100; ++i) {
            QCOMPARE(curve->sample(i).x(), i * 2.0 / 101.0);
            QCOMPARE(curve->sample(i).y(), std::sin(i / 10.0));
        }
        QCOMPARE(plot->findChild<QAbstractSpinBox *>("rightStopSB")->property("value").toDouble(), 200.0 / 101.0);
    }
    ModalTools::closePlots();
}

// Minimised while a text is refused, the window gives the box back, and says
// so once it is restored (said while it was minimised, the note was lost).
void PageGivenBackTest::noteAfterMinimised()
{
    QAbstractSpinBox *current = boxNamed("stepMotCurr");
    bringToFront(current);
    retypeInto(current, "3 5");
    window().showMinimized();
    QTest::qWait(50);
    QCOMPARE(current->text(), QString("4.00"));
    QVERIFY2(!QToolTip::isVisible() || !QToolTip::text().contains(" is back at "), qPrintable(QToolTip::text()));
    window().showNormal();
    QVERIFY(activeWindow(&window()));
    QTRY_COMPARE(QToolTip::text(), QString("Phase current is back at 4.00 A: it takes 0.01 to 99.99 A, not 3 5."));
}

// A box that showed a word in place of its number ("below range") is given
// back to that word, and its notes name it, not the number behind it (0).
void PageGivenBackTest::noteNamesWhatTheBoxShows_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("note");
    // 0.000001 hp(E) is 7.457e-10 MW; 1234567890123.456789 m is past 1e9 km
    QTest::newRow("megawatts below range") << QStringList{"pc9=0.000001"} << "pc4" << "1.000000 5" << "below range"
        << "megawatts is back at \"below range\": it takes 0 to 1000000000 MW, not 1.000000 5.";
    QTest::newRow("kilometres out of range") << QStringList{"lengthCnvMks_2=1234567890123.456789"}
        << "lengthCnvMks_1" << "1.000000 5" << "out of range"
        << "Kilometer is back at \"out of range\": it takes 0 to 1000000000 km, not 1.000000 5.";
    QTest::newRow("no wavelength for no energy") << QStringList{"photEnergy=0"} << "photWave" << "5 5"
        << QString::fromUtf8("\u2014")
        << QString::fromUtf8("Wavelength is back at \"\u2014\": it takes 0 to 1000000000 nm, not 5 5.");
}

void PageGivenBackTest::noteNamesWhatTheBoxShows()
{
    QFETCH(QStringList, before);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, note);
    QAbstractSpinBox *typed = reached(before, box);
    QCOMPARE(typed->text(), shown);
    retypeInto(typed, keys);
    QVERIFY2(NumberBoxGuard::refusal(typed).endsWith(QStringLiteral(": leaving the box brings back \"%1\".").arg(shown)),
             qPrintable(NumberBoxGuard::refusal(typed)));
    pressKey(Qt::Key_Tab);
    QCOMPARE(typed->text(), shown);
    QTRY_COMPARE(QToolTip::text(), note);
}

QTEST_MAIN(PageGivenBackTest)
#include "tst_pagegivenback.moc"
