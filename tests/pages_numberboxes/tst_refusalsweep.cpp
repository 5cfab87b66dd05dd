// A refused entry leaves no trace, in every number box of every window (the
// main window, its dialogs, the plot window and its dialogs): with real keys,
// a text whose first digits the page follows, and then one it cannot take,
// the entry ended. Two kinds of text: a blank and a digit after the first
// digits ("7 5"), the entry ended by Tab, Enter and Escape in turn; and a
// number past the box's maximum typed digit by digit ("1", "10", "100" of
// "1000" where the box ends at 270), each way the user ends it: Enter, Tab, a
// click elsewhere, another tab (another window, where the window has no
// tabs). Every input of the page (number boxes with their limits, check
// boxes, radio buttons, lists, text fields), every label and status line, the
// curves and axes of every plot window and the page's Evaluate report are
// then as they were before the edit. Each page is swept from where the
// window starts it and from states a user reaches: every list and check box
// moved from its start (another model, another material), every box typed to
// the top of its range, boxes showing "below range" or "out of range", the
// photon page after a typed energy, the transformer ratio locked (and locked
// where it gives no secondary the box holds), the calculator with a plot
// window open from it, a calibrated curve.
// And the other way round: every box of every window takes its minimum and
// its maximum typed as the box itself writes them, and refuses a number a
// hair past either, written with an exponent or without one.

#include <QtTest>

#include <QAbstractSpinBox>
#include <QRegularExpression>
#include <QToolTip>

#include <cmath>
#include <limits>

#include "boxsweep.h"
#include "numberboxguard.h"
#include "plot/rangebox.h"

using namespace BoxSweep;

namespace {

// How the sweep types a text and ends the entry.
struct Way
{
    bool pastTheTop = false;   // else a blank and a digit after the first digits
    QString ending;            // "Enter", "Tab", "click", "tab"; "" for Tab, Enter, Escape in turn
};

// What the sweep found wrong, and the way it typed and ended the entries.
struct Traces : Findings
{
    Way way;
};

// A number past the box's maximum, typed digit by digit, whose first digits
// the box takes and its page follows where its range lets it: "1000" where
// the box takes 90 to 270 ("100" taken, "1" and "10" below it), "2000" where
// it takes 0 to 1000 and holds 1. Past 1e12 the number has an exponent
// ("1e309" where every double is taken: "1e30" is followed).
QString pastTheTop(const QAbstractSpinBox *box)
{
    const double hi = qobject_cast<const RangeBox *>(box) ? std::numeric_limits<double>::max() : maximumOf(box);
    const double lo = minimumOf(box), now = valueOf(box);
    if (hi >= 1e12)
        return QStringLiteral("1e%1").arg(int(std::floor(std::log10(hi))) + 1);
    QString best;
    int most = -1;
    for (char digit = '1'; digit <= '9'; ++digit) {
        QString text = QString(QLatin1Char(digit));
        int followed = 0;   // first digits taken, twice where they move the box
        for (; text.toDouble() <= hi; text += QLatin1Char('0'))
            if (text.toDouble() >= lo)
                followed += text.toDouble() != now ? 2 : 1;
        if (followed > most) {
            best = text;
            most = followed;
        }
    }
    return best;
}


// Ends the entry in box as traces.way says.
void endEntry(QWidget *page, QAbstractSpinBox *box, Traces &traces)
{
    static const char *const inTurn[] = {"Tab", "Enter", "Escape"};
    const QString ending = traces.way.ending.isEmpty() ? QString::fromLatin1(inTurn[traces.entries % 3]) : traces.way.ending;
    QWidget *target = ending == QLatin1String("click") ? elsewhere(page, box) : nullptr;
    if (ending == QLatin1String("Enter")) {
        QTest::keyClick(box, Qt::Key_Return);
    } else if (ending == QLatin1String("Escape")) {
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (target) {
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (ending == QLatin1String("tab") && page->window() == &window()) {
        QTabWidget *tabs = window().ui.mainTab;
        const int was = tabs->currentIndex();
        clickTab(tabs, was == 0 ? 1 : 0);
        clickTab(tabs, was);
    } else if (ending == QLatin1String("tab")) {
        // another window takes the keyboard, and this one comes back
        QWidget other;
        activeWindow(&other);
        other.hide();
        activeWindow(page->window());
    } else {
        QTest::keyClick(box, Qt::Key_Tab);
    }
}


// Every number box of page that a user can type into now, refused once each;
// the page then shows what it showed before, and its report says the same.
void sweepPage(QWidget *page, const QString &state, Traces &traces)
{
    QStringList report = reportOf(page);
    for (QAbstractSpinBox *box : typableBoxes(page)) {
        const QString first = followedNumber(box);
        const QString typed = traces.way.pastTheTop ? pastTheTop(box) : first + QStringLiteral(" 5");
        if (!traces.way.pastTheTop && first.isEmpty())
            continue;
        const QStringList before = pageShows(page) + plotsShow();
        bool refused = true;
        ModalTools::closingBoxes([&] {
            retypeInto(box, typed);
            refused = !isNumberBox(box) || !NumberBoxGuard::refusal(box).isEmpty();
            endEntry(page, box, traces);
        });
        ++traces.entries;
        traces.boxes.insert(box);
        if (!refused)
            traces.add(state, box, typed + QStringLiteral(" was taken"));
        const QStringList after = pageShows(page) + plotsShow();
        if (after != before)
            traces.add(state, box, typed + QStringLiteral(":\n") + differences(before, after));
        if (report.isEmpty())
            continue;
        const QStringList now = reportOf(page);
        ++traces.reports;
        if (now != report)
            traces.add(state, box, typed + QStringLiteral(", Evaluate:\n") + differences(report, now));
        report = now;
    }
    QToolTip::hideText();
}


// v as the box writes it, without its prefix and suffix. QSpinBox keeps
// textFromValue protected: a bare box set as this one writes its numbers (the
// program's whole boxes are plain QSpinBoxes) shows v, untouched by the page.
QString shownText(const QAbstractSpinBox *box, double v)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->textFromValue(v);
    if (auto *whole = qobject_cast<const QSpinBox *>(box)) {
        QSpinBox writes;
        writes.setLocale(whole->locale());
        writes.setDisplayIntegerBase(whole->displayIntegerBase());
        writes.setGroupSeparatorShown(whole->isGroupSeparatorShown());
        writes.setRange(whole->minimum(), whole->maximum());
        writes.setValue(static_cast<int>(v));
        return writes.cleanText();
    }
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


} // namespace

class RefusalSweepTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyBoxOfTheMainWindow_data();
    void everyBoxOfTheMainWindow();
    void everyBoxOfThePlotWindow_data();
    void everyBoxOfThePlotWindow();
    void everyBoxOfTheDialogs_data();
    void everyBoxOfTheDialogs();
    void boundsTypedAsShown_data();
    void boundsTypedAsShown();
    void aWordLeftByEnterChangesNothing();
};

void RefusalSweepTest::initTestCase()
{
    QVERIFY(activeWindow(&window()));
}

// The ways a sweep types and ends its entries, one row each.
void addWays()
{
    QTest::addColumn<bool>("pastTheTop");
    QTest::addColumn<QString>("ending");
    QTest::newRow("a blank after the first digits, then Tab, Enter, Escape in turn") << false << "";
    QTest::newRow("past the top digit by digit, Enter") << true << "Enter";
    QTest::newRow("past the top digit by digit, Tab") << true << "Tab";
    QTest::newRow("past the top digit by digit, a click elsewhere") << true << "click";
    QTest::newRow("past the top digit by digit, another tab") << true << "tab";
}

Way fetchWay()
{
    QFETCH(bool, pastTheTop);
    QFETCH(QString, ending);
    return {pastTheTop, ending};
}

void RefusalSweepTest::everyBoxOfTheMainWindow_data()
{
    addWays();
}

void RefusalSweepTest::everyBoxOfTheMainWindow()
{
    Traces traces;
    traces.way = fetchWay();
    const QList<QWidget *> pages = pagesWithBoxes();
    for (QWidget *page : pages) {
        bringToFront(page);
        sweepPage(page, QStringLiteral("start"), traces);
        for (const auto &state : statesOf(page)) {
            reach(state.second);
            sweepPage(page, state.first, traces);
        }
        moveChoices(page);
        sweepPage(page, QStringLiteral("choices moved"), traces);
        toTheTop(page);
        sweepPage(page, QStringLiteral("at the top"), traces);
        ModalTools::closePlots();
    }
    // Then every box no state showed, where a user can reach it.
    const QStringList unreached =
        sweepTheRest([&traces](QWidget *page, const QString &state) { sweepPage(page, state, traces); }, traces.boxes);
    qInfo("%d refused entries in %d boxes on %d pages, %d reports compared; no user reaches %s", traces.entries,
          int(traces.boxes.size()), int(pages.size()), traces.reports, qPrintable(unreached.join(QLatin1Char(' '))));
    QVERIFY2(traces.lines.isEmpty(), qPrintable(traces.summary()));
}

void RefusalSweepTest::everyBoxOfThePlotWindow_data()
{
    addWays();
}

// The plot of a data file as the Signal analysis page opens it, swept as it
// opens and with its curve calibrated and its axes typed.
void RefusalSweepTest::everyBoxOfThePlotWindow()
{
    QTemporaryDir dir;
    DataPlot *plot = openSinePlot(dir.path());
    QVERIFY(plot);
    Traces traces;
    traces.way = fetchWay();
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


void RefusalSweepTest::everyBoxOfTheDialogs_data()
{
    addWays();
}

void RefusalSweepTest::everyBoxOfTheDialogs()
{
    Traces traces;
    traces.way = fetchWay();
    for (const auto &dialog : dialogs) {
        inDialog(dialog.second, [&](QWidget *shown) { sweepPage(shown, dialog.first, traces); });
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d refused entries in %d boxes", traces.entries, int(traces.boxes.size()));
    QVERIFY(traces.entries > 0);
    QVERIFY2(traces.lines.isEmpty(), qPrintable(traces.summary()));
}

// Every window with number boxes: the main window, its dialogs, the plot
// window (as Signal analysis opens it) and its dialogs.
void RefusalSweepTest::boundsTypedAsShown_data()
{
    QTest::addColumn<QString>("opener");   // a button of the main window, a slot of the plot window; "plot", "main"
    for (const auto &dialog : dialogs)
        QTest::newRow(qPrintable(dialog.first)) << dialog.second;
    QTest::newRow("plot window") << "plot";
    // (last: it moves the lists of the pages, the data file's separator too)
    QTest::newRow("main window") << "main";
}

void RefusalSweepTest::boundsTypedAsShown()
{
    QFETCH(QString, opener);
    Traces traces;
    QTemporaryDir dir;
    // (keys go to an active window, as the user's do: its focus moves, and
    // hides the notes of what was typed on the way)
    QVERIFY(activeWindow(&window()));
    if (opener == QLatin1String("main")) {
        for (QWidget *page : leafPages(window())) {
            bringToFront(page);
            enterBounds(page, page->objectName(), traces);
            moveChoices(page);
            enterBounds(page, page->objectName() + QStringLiteral(", choices moved"), traces);
        }
        // Then every box those showed no user, where a user can reach it.
        const QStringList unreached = sweepTheRest(
            [&traces](QWidget *page, const QString &where) { enterBounds(page, where, traces); }, traces.boxes);
        qInfo("no user reaches %s", qPrintable(unreached.join(QLatin1Char(' '))));
    } else if (opener == QLatin1String("plot")) {
        DataPlot *plot = openSinePlot(dir.path());
        QVERIFY(plot);
        enterBounds(plot, QStringLiteral("plot"), traces);
        ModalTools::closePlots();
    } else {
        inDialog(opener, [&](QWidget *dialog) { enterBounds(dialog, dialog->windowTitle(), traces); });
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d bounds typed in %d boxes", traces.entries, int(traces.boxes.size()));
    QVERIFY(traces.entries > 0);
    QVERIFY2(traces.lines.isEmpty(), qPrintable(traces.summary()));
}

// A box that shows a word in place of a figure ("out of range", "below
// range") holds no number the user typed: Enter there, with nothing typed,
// takes none. Before, Enter took the minimum that stands behind the word,
// and a converter wrote every other box from it (the pressure page all 0,
// the typed 1e12 bar gone).
void RefusalSweepTest::aWordLeftByEnterChangesNothing()
{
    const QList<QPair<QString, QStringList>> states{
        {"power, below range", {"pc9=0.000001"}},
        {"length, out of range", {"lengthCnvMks_2=1234567890123.456789"}},
        {"energy, below range", {"ec9=0.000001", "ec1=0.000001"}},
        {"pressure, below range", {"ps9=0.000001"}},
        {"pressure, out of range", {"ps2=1000000000000"}},
    };
    QStringList wrong;
    int words = 0;
    for (const auto &state : states) {
        QWidget *first = find<QWidget>(qPrintable(state.second.first().section('=', 0, 0)));
        QWidget *page = nullptr;
        for (QWidget *leaf : leafPages(window()))
            if (leaf->isAncestorOf(first))
                page = leaf;
        QVERIFY(page);
        bringToFront(page);
        reach(state.second);
        for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>()) {
            if (!box->isVisible() || !box->isEnabled() || box->specialValueText().isEmpty()
                || box->text() != box->specialValueText())
                continue;
            ++words;
            const QStringList before = pageShows(page);
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
            const QStringList after = pageShows(page);
            if (after != before)
                wrong << state.first + QStringLiteral(", Enter in ") + box->objectName() + QStringLiteral(":\n")
                             + differences(before, after);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QVERIFY2(words >= 10, qPrintable(QString::number(words)));
}

QTEST_MAIN(RefusalSweepTest)
#include "tst_refusalsweep.moc"
