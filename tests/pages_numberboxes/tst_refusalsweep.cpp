// A refused entry leaves no trace, in every number box of the main window and
// of the plot window: with real keys, a text whose first digits the page
// follows ("7" of "7 5") and then a blank and a digit, the entry ended (Tab,
// Enter, Escape in turn). Every input of the page (number boxes with their
// limits, check boxes, radio buttons, lists, text fields), every label and
// the plot's curve and axes are then as they were before the edit. Each page
// is swept from where the window starts it and from states a user reaches:
// every list and check box moved from its start, every box typed to the top
// of its range, boxes showing "below range" or "out of range", the photon
// page after a typed energy, the locked transformer ratio, a calibrated curve.
// And the other way round: every box of every window takes its minimum and
// its maximum typed as the box itself writes them, and refuses a number a
// hair past either, written with an exponent or without one.

#include <QtTest>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBox>
#include <QToolTip>

#include <cmath>
#include <limits>

#include "boxvalues.h"
#include "bringtofront.h"
#include "modaltools.h"
#include "numberboxguard.h"
#include "pagelook.h"
#include "plot/rangebox.h"
#include "quarvelfixture.h"
#include "sineplot.h"
#include "typing.h"

using QuarvelFixture::find;
using QuarvelFixture::window;

namespace {

QString number(double v)
{
    return QString::number(v, 'f', 0);
}

// A whole number the box takes that differs from what it holds: the page
// follows it while the rest of the text is typed.
QString followedNumber(const QAbstractSpinBox *box)
{
    const double lo = minimumOf(box), hi = maximumOf(box), now = valueOf(box);
    for (double v : {7.0, 3.0, 1.0, 2.0, std::ceil(lo) + 1, std::ceil(lo), std::floor(hi)})
        if (v >= lo && v <= hi && v != now)
            return number(v);
    return QString();
}

// What the sweep found wrong: one line per box and state.
struct Traces
{
    QStringList lines;
    int entries = 0;
    QSet<const QWidget *> boxes;
    void add(const QString &state, const QWidget *box, const QString &what)
    {
        lines << QStringLiteral("%1, %2").arg(state, box->objectName());
        qInfo("%s:\n%s", qPrintable(lines.last()), qPrintable(what));
    }
    QString summary() const
    {
        return QStringLiteral("%1 entries left a trace: %2").arg(lines.size()).arg(lines.join(QLatin1String("; ")));
    }
};

// Every number box of page that a user can type into now, refused once each.
void sweepPage(QWidget *page, const QString &state, Traces &traces)
{
    static const Qt::Key endings[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape};
    for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()
            || qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
            continue;
        const QString first = followedNumber(box);
        if (first.isEmpty())
            continue;
        const QStringList before = pageShows(page) + plotData(page->window());
        ModalTools::closingBoxes([&] {
            retypeInto(box, first + QStringLiteral(" 5"));
            QTest::keyClick(box, endings[traces.entries % 3]);
        });
        ++traces.entries;
        traces.boxes.insert(box);
        const QStringList after = pageShows(page) + plotData(page->window());
        if (after != before)
            traces.add(state, box, differences(before, after));
    }
    QToolTip::hideText();
}

// The page with every list turned to its next item and every check box,
// radio button and checkable group clicked once.
void moveChoices(QWidget *page)
{
    ModalTools::closingBoxes([page] {
        for (QComboBox *list : page->findChildren<QComboBox *>())
            if (list->isVisible() && list->isEnabled() && list->count() > 1)
                list->setCurrentIndex((list->currentIndex() + 1) % list->count());
        for (QAbstractButton *button : page->findChildren<QAbstractButton *>())
            if (button->isCheckable() && button->isVisible() && button->isEnabled()
                && (qobject_cast<QCheckBox *>(button) || (qobject_cast<QRadioButton *>(button) && !button->isChecked())))
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
        // (a group's check box answers the space bar when the group has the focus)
        for (QGroupBox *group : page->findChildren<QGroupBox *>())
            if (group->isCheckable() && group->isVisible() && group->isEnabled()) {
                group->setFocus(Qt::TabFocusReason);
                QTest::keyClick(group, Qt::Key_Space);
            }
    });
}

// Every box of the page typed to the top of its range and taken.
void toTheTop(QWidget *page)
{
    ModalTools::closingBoxes([page] {
        for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>()) {
            if (!isNumberBox(box) || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            const double top = maximumOf(box);
            auto *decimal = qobject_cast<QDoubleSpinBox *>(box);
            retypeInto(box, decimal ? QString::number(top, 'f', decimal->decimals()) : number(top));
            QTest::keyClick(box, Qt::Key_Tab);
        }
    });
}

// A box (or a button) none of the states showed a user: the side lists and
// lists of its page turned, its radio buttons clicked and the checkable
// groups that hold it ticked, until it can be typed into. False when nothing
// shows it (the noise panel's unused rows).
bool reachBox(QWidget *page, QWidget *box)
{
    const auto reachable = [box] { return box->isVisible() && box->isEnabled(); };
    ModalTools::closingBoxes([&] {
        for (QWidget *w = box->parentWidget(); w && w != page; w = w->parentWidget())
            if (auto *group = qobject_cast<QGroupBox *>(w); group && group->isCheckable() && !group->isChecked()) {
                group->setFocus(Qt::TabFocusReason);
                QTest::keyClick(group, Qt::Key_Space);
            }
        for (QToolBox *list : page->findChildren<QToolBox *>())
            for (int i = 0; i < list->count() && !reachable(); ++i)
                list->setCurrentIndex(i);
        for (QComboBox *list : page->findChildren<QComboBox *>())
            for (int i = 0; i < list->count() && !reachable() && list->isEnabled(); ++i)
                list->setCurrentIndex(i);
        for (QRadioButton *button : page->findChildren<QRadioButton *>())
            if (!reachable() && button->isVisible() && button->isEnabled() && !button->isChecked())
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    });
    return reachable();
}

// "name=typed" taken in a box or a text field, "name=checked" or
// "name=unchecked" for a check box.
void reach(const QStringList &steps)
{
    for (const QString &step : steps) {
        const QString name = step.section(QLatin1Char('='), 0, 0), typed = step.section(QLatin1Char('='), 1);
        QWidget *w = find<QWidget>(qPrintable(name));
        QVERIFY2(w, qPrintable(name));
        if (auto *check = qobject_cast<QAbstractButton *>(w)) {
            if (check->isChecked() != (typed == QLatin1String("checked")))
                QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check->height() / 2));
        } else if (auto *box = qobject_cast<QAbstractSpinBox *>(w)) {
            retypeInto(box, typed);
            QTest::keyClick(box, Qt::Key_Tab);
        } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
            QTest::mouseClick(field, Qt::LeftButton);
            field->selectAll();
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Tab);
        }
    }
}

// QSpinBox keeps textFromValue protected.
struct OpenSpinBox : QSpinBox
{
    using QSpinBox::textFromValue;
};

// v as the box writes it, without its prefix and suffix.
QString shownText(const QAbstractSpinBox *box, double v)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->textFromValue(v);
    if (auto *whole = qobject_cast<const QSpinBox *>(box))
        return static_cast<const OpenSpinBox *>(whole)->textFromValue(static_cast<int>(v));
    if (auto *range = qobject_cast<const RangeBox *>(box))
        return range->textFromValue(v);
    return QString();
}

// A box's range: a plot's range box reaches over every finite double.
QPair<double, double> boundsOf(const QAbstractSpinBox *box)
{
    if (qobject_cast<const RangeBox *>(box))
        return {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()};
    return {minimumOf(box), maximumOf(box)};
}

// The name a note about box begins with.
QString captionOf(const QAbstractSpinBox *box)
{
    if (auto *bound = qobject_cast<const RangeBox *>(box))
        return bound->caption();
    return NumberBoxGuard::boxName(box);
}

// digits, a whole number written out, one more or (when above 0) one less.
QString nextWhole(QString digits, int by)
{
    int i = digits.size() - 1;
    const QChar wraps = by > 0 ? QLatin1Char('9') : QLatin1Char('0');
    for (; i >= 0 && digits[i] == wraps; --i)
        digits[i] = by > 0 ? QLatin1Char('0') : QLatin1Char('9');
    if (i < 0)
        return QLatin1Char('1') + digits;
    digits[i] = QChar(digits[i].unicode() + by);
    return digits;
}

// The number one unit of the last digit of `shown` (a bound as its box writes
// it: "1000000000.00000000", "-273.15", "1.7976931348623157e+308") past it,
// above it or below it, written out without an exponent and with one:
// "1000000000.00000001" and "1.00000000000000001e9". Worked on the digits,
// so that the number past is exactly that, whatever double lies nearest it.
QStringList pastBound(const QString &shown, bool above)
{
    QString text = shown;
    bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    int exponent = 0;   // the number is digits x 10^exponent
    if (const int e = text.indexOf(QRegularExpression(QStringLiteral("[eE]"))); e >= 0) {
        exponent = text.mid(e + 1).toInt();
        text.truncate(e);
    }
    if (const int point = text.indexOf(QLatin1Char('.')); point >= 0) {
        exponent -= text.size() - point - 1;
        text.remove(point, 1);
    }
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("^0+")));
    if (above != negative) {   // away from zero
        digits = nextWhole(digits.isEmpty() ? QStringLiteral("0") : digits, 1);
    } else if (digits.isEmpty()) {   // through zero
        digits = QStringLiteral("1");
        negative = !negative;
    } else {
        digits = nextWhole(digits, -1).remove(QRegularExpression(QStringLiteral("^0+")));
    }
    if (digits.isEmpty()) {
        digits = QStringLiteral("0");
        negative = false;
    }
    const QString sign = negative ? QStringLiteral("-") : QString();
    QString plain = digits;
    if (exponent >= 0) {
        plain += QString(exponent, QLatin1Char('0'));
    } else {
        plain = QString(std::max(0, 1 - exponent - int(plain.size())), QLatin1Char('0')) + plain;
        plain.insert(plain.size() + exponent, QLatin1Char('.'));
    }
    const QString mantissa = digits.size() > 1 ? digits.left(1) + QLatin1Char('.') + digits.mid(1) : digits;
    return {sign + plain,
            sign + mantissa + QStringLiteral("e%1").arg(int(digits.size()) - 1 + exponent)};
}

// The number past a bound, typed and left with Tab: refused as typed (in
// red), and the box back at its bound, saying so, the plot as it was.
void enterPastBound(QAbstractSpinBox *box, double bound, const QString &past, QStringList &wrong)
{
    const QStringList drawn = plotData(box->window());
    QToolTip::hideText();
    bool red = false;
    ModalTools::closingBoxes([&] {
        retypeInto(box, past);
        red = box->findChild<QLineEdit *>()->palette().color(QPalette::Text) == QColor(176, 0, 0);
        QTest::keyClick(box, Qt::Key_Tab);
    });
    const QString back = captionOf(box) + QStringLiteral(" is back at ");
    for (int waited = 0; waited < 2000 && !(QToolTip::isVisible() && QToolTip::text().startsWith(back)); waited += 10)
        QTest::qWait(10);
    QStringList faults;
    if (!red)
        faults << QStringLiteral("not refused");
    if (valueOf(box) != bound)
        faults << QStringLiteral("holds %1").arg(valueOf(box), 0, 'g', 17);
    if (!QToolTip::isVisible() || !QToolTip::text().startsWith(back))
        faults << QStringLiteral("no note that it is back");
    if (plotData(box->window()) != drawn)
        faults << QStringLiteral("the plot moved");
    if (!faults.isEmpty())
        wrong << past + QStringLiteral(": ") + faults.join(QLatin1String(", "));
    QToolTip::hideText();
}

// Each bound of each box not entered before that a user can type into now,
// typed as the box shows it, then Tab: the box must hold that bound and show
// it (not a word in place of a number: "out of range" goes with the typing),
// with no refusal and no note. Then a number a hair past that bound, with an
// exponent and without: refused, and the bound given back.
void enterBounds(QWidget *root, const QString &where, Traces &traces)
{
    // (a note held for a box of this page while it was away, from an entry
    // refused before, is said now that it is back: not this sweep's)
    QTest::qWait(10);
    for (QAbstractSpinBox *box : root->findChildren<QAbstractSpinBox *>()) {
        if (traces.boxes.contains(box) || !box->isVisible() || !box->isEnabled() || box->isReadOnly()
            || qobject_cast<QAbstractSpinBox *>(box->parentWidget()) || shownText(box, 0).isNull())
            continue;
        const QPair<double, double> bounds = boundsOf(box);
        for (const double bound : {bounds.first, bounds.second}) {
            const QString typed = shownText(box, bound);
            QToolTip::hideText();
            ModalTools::closingBoxes([&] {
                retypeInto(box, typed);
                QTest::keyClick(box, Qt::Key_Tab);
            });
            QTest::qWait(10);   // a note given back comes once the focus has settled
            ++traces.entries;
            traces.boxes.insert(box);
            QStringList wrong;
            if (valueOf(box) != bound)
                wrong << QStringLiteral("holds %1").arg(valueOf(box), 0, 'g', 17);
            if (!box->text().contains(typed))   // (with its prefix and suffix)
                wrong << QStringLiteral("shows ") + box->text();
            if (isNumberBox(box) && !NumberBoxGuard::refusal(box).isEmpty())
                wrong << NumberBoxGuard::refusal(box);
            // (a note held for another box of the page, from an entry an
            // earlier sweep refused, is said once the page has settled after
            // it came back, which may fall in this entry: not this sweep's)
            if (QToolTip::isVisible() && QToolTip::text().startsWith(captionOf(box)))
                wrong << QStringLiteral("note: ") + QToolTip::text();
            if (wrong.isEmpty())
                for (const QString &past : pastBound(typed, bound == bounds.second)) {
                    enterPastBound(box, bound, past, wrong);
                    ++traces.entries;
                }
            if (!wrong.isEmpty())
                traces.add(where, box, typed + QStringLiteral(" (the box's ") + (bound == bounds.first ? "minimum" : "maximum")
                                           + QStringLiteral("): ") + wrong.join(QLatin1String("; ")));
        }
    }
    QToolTip::hideText();
}

// Every number box of the main window that no sweep has reached yet, swept
// where a user can reach it; the names of those no user reaches.
QStringList sweepTheRest(void (*sweep)(QWidget *, const QString &, Traces &), Traces &traces)
{
    QStringList unreached;
    for (QWidget *page : leafPages(window()))
        for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>()) {
            if (!isNumberBox(box) || box->isReadOnly() || traces.boxes.contains(box))
                continue;
            bringToFront(page);
            if (reachBox(page, box))
                sweep(page, QStringLiteral("reached for ") + box->objectName(), traces);
            else
                unreached << box->objectName();
        }
    return unreached;
}

} // namespace

class RefusalSweepTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyBoxOfTheMainWindow();
    void everyBoxOfThePlotWindow();
    void boundsTypedAsShown_data();
    void boundsTypedAsShown();
};

void RefusalSweepTest::initTestCase()
{
    QVERIFY(activeWindow(&window()));
}

void RefusalSweepTest::everyBoxOfTheMainWindow()
{
    // States beyond the generic ones, by page: a typed energy (2.5 eV) and
    // none (0 eV); the ratio locked; boxes at "below range" (0.000001 hp(E)
    // is 0.7457 mW) and "out of range" (1234567890123.456789 m in km).
    const QList<QPair<QString, QStringList>> states{
        {"photon, typed energy", {"photPower=1", "photEnergy=2.5"}},
        {"photon, energy 0", {"photEnergy=0"}},
        {"unregulated, ratio locked", {"upwrVout=12", "upwrLockTrafRatio=checked"}},
        {"power, below range", {"pc9=0.000001"}},
        {"length, out of range", {"lengthCnvMks_2=1234567890123.456789"}},
        {"energy, below range", {"ec9=0.000001", "ec1=0.000001"}},
        {"pressure, below range", {"ps9=0.000001"}},
    };
    Traces traces;
    int pages = 0;
    for (QWidget *page : leafPages(window())) {
        bool boxes = false;
        for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>())
            boxes = boxes || (isNumberBox(box) && !box->isReadOnly());
        if (!boxes)
            continue;
        ++pages;
        bringToFront(page);
        sweepPage(page, QStringLiteral("start"), traces);
        for (const auto &state : states) {
            QWidget *first = find<QWidget>(qPrintable(state.second.first().section('=', 0, 0)));
            if (!page->isAncestorOf(first))
                continue;
            reach(state.second);
            sweepPage(page, state.first, traces);
        }
        moveChoices(page);
        sweepPage(page, QStringLiteral("choices moved"), traces);
        toTheTop(page);
        sweepPage(page, QStringLiteral("at the top"), traces);
    }
    // Then every box no state showed, where a user can reach it.
    const QStringList unreached = sweepTheRest(sweepPage, traces);
    qInfo("%d refused entries in %d boxes on %d pages; no user reaches %s", traces.entries,
          int(traces.boxes.size()), pages, qPrintable(unreached.join(QLatin1Char(' '))));
    QVERIFY2(traces.lines.isEmpty(), qPrintable(traces.summary()));
}

// The plot of a data file as the Signal analysis page opens it, swept as it
// opens and with its curve calibrated and its axes typed.
void RefusalSweepTest::everyBoxOfThePlotWindow()
{
    QTemporaryDir dir;
    DataPlot *plot = openSinePlot(dir.path());
    QVERIFY(plot);
    Traces traces;
    sweepPage(plot, QStringLiteral("as opened"), traces);
    for (const auto &step : {QPair<QString, QString>{"horCalibrationSB", "2"}, {"leftHighSB", "3"},
                             {"rightStartSB", "-1"}}) {
        auto *box = plot->findChild<QAbstractSpinBox *>(step.first);
        retypeInto(box, step.second);
        QTest::keyClick(box, Qt::Key_Tab);
        sweepPage(plot, step.first + QLatin1Char('=') + step.second, traces);
    }
    ModalTools::closePlots();
    QVERIFY2(traces.lines.isEmpty(), qPrintable(traces.summary()));
}

// Every window with number boxes: the main window, its dialogs (by the
// buttons that open them; the package list has no number box), the plot
// window (as Signal analysis opens it) and its dialogs (by the slots of its
// menus).
void RefusalSweepTest::boundsTypedAsShown_data()
{
    QTest::addColumn<QString>("owner");    // the window that opens it, or itself
    QTest::addColumn<QString>("opener");   // a button of the main window, a slot of the plot window
    QTest::newRow("LM317 heat sink") << "main" << "lm317HeatSintTypeTB";
    QTest::newRow("LM317 thermal resistances") << "main" << "lm317JuncTempTB";
    QTest::newRow("heat sink selector") << "main" << "hsHeatSinkSetPB";
    QTest::newRow("plot window") << "plot" << "";
    QTest::newRow("plot line width") << "plot" << "widthSlot";
    QTest::newRow("plot curve colour") << "plot" << "colorSlot";
    QTest::newRow("plot symbol") << "plot" << "RectSymbolSlot";
    // (last: it moves the lists of the pages, the data file's separator too)
    QTest::newRow("main window") << "main" << "";
}

void RefusalSweepTest::boundsTypedAsShown()
{
    QFETCH(QString, owner);
    QFETCH(QString, opener);
    Traces traces;
    const auto inDialog = [&](QWidget *dialog) {
        enterBounds(dialog, dialog->windowTitle(), traces);
        QMetaObject::invokeMethod(dialog, "reject");
    };
    QTemporaryDir dir;
    // (keys go to an active window, as the user's do: its focus moves, and
    // hides the notes of what was typed on the way)
    QVERIFY(activeWindow(&window()));
    if (owner == QLatin1String("main") && opener.isEmpty()) {
        for (QWidget *page : leafPages(window())) {
            bringToFront(page);
            enterBounds(page, page->objectName(), traces);
            moveChoices(page);
            enterBounds(page, page->objectName() + QStringLiteral(", choices moved"), traces);
        }
        // Then every box those showed no user, where a user can reach it.
        const QStringList unreached = sweepTheRest(enterBounds, traces);
        qInfo("no user reaches %s", qPrintable(unreached.join(QLatin1Char(' '))));
    } else if (owner == QLatin1String("main")) {
        auto *button = find<QAbstractButton>(qPrintable(opener));
        QVERIFY(button);
        bringToFront(button);
        for (QWidget *page : leafPages(window()))
            if (page->isAncestorOf(button))
                QVERIFY(reachBox(page, button));
        QCOMPARE(ModalTools::answeringModals({inDialog}, [&] { QTest::mouseClick(button, Qt::LeftButton); }), 1);
    } else {
        DataPlot *plot = openSinePlot(dir.path());
        QVERIFY(plot);
        if (opener.isEmpty())
            enterBounds(plot, QStringLiteral("plot"), traces);
        else
            QCOMPARE(ModalTools::answeringModals({inDialog}, [&] { QMetaObject::invokeMethod(plot, qPrintable(opener)); }),
                     1);
        ModalTools::closePlots();
    }
    qInfo("%d bounds typed in %d boxes", traces.entries, int(traces.boxes.size()));
    QVERIFY(traces.entries > 0);
    QVERIFY2(traces.lines.isEmpty(), qPrintable(traces.summary()));
}

QTEST_MAIN(RefusalSweepTest)
#include "tst_refusalsweep.moc"
