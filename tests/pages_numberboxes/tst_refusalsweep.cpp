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
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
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

// How the sweep types a text and ends the entry.
struct Way
{
    bool pastTheTop = false;   // else a blank and a digit after the first digits
    QString ending;            // "Enter", "Tab", "click", "tab"; "" for Tab, Enter, Escape in turn
};

// What the sweep found wrong: one line per box and state.
struct Traces
{
    Way way;
    QStringList lines;
    int entries = 0;
    int reports = 0;   // Evaluate's reports compared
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

// Where a click elsewhere goes: another box of the page, a text field, else
// the main window's log, else a button of the dialog (a click there does only
// the give-back).
QWidget *elsewhere(QWidget *page, const QAbstractSpinBox *box)
{
    const auto clickable = [](const QWidget *w) { return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus); };
    for (QAbstractSpinBox *other : page->findChildren<QAbstractSpinBox *>())
        if (other != box && clickable(other) && !qobject_cast<QAbstractSpinBox *>(other->parentWidget()))
            if (QLineEdit *edit = other->findChild<QLineEdit *>())
                return edit;
    for (QLineEdit *field : page->findChildren<QLineEdit *>())
        if (clickable(field) && !qobject_cast<QAbstractSpinBox *>(field->parentWidget())
            && !qobject_cast<QComboBox *>(field->parentWidget()))
            return field;
    if (page->window() == &window())
        return window().ui.outputLog->viewport();
    for (QPushButton *button : page->findChildren<QPushButton *>())
        if (clickable(button))
            return button;
    return nullptr;
}

void clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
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

// What the page's Evaluate writes in the log (and says in a message box), for
// a page of the main window whose Evaluate is enabled. A plot window that it
// opens (the calculator's iteration) is closed again.
QStringList reportOf(QWidget *page)
{
    QPushButton *evaluate = window().ui.evaluatePB;
    if (page->window() != &window() || !evaluate->isVisible() || !evaluate->isEnabled())
        return {};
    QuarvelFixture::clearLog();
    const QList<DataPlot *> open = ModalTools::plotWindows();
    QStringList report;
    for (const ModalTools::Box &box : ModalTools::closingBoxes([evaluate] { QTest::mouseClick(evaluate, Qt::LeftButton); }))
        report << box.title + QStringLiteral(": ") + box.text;
    QCoreApplication::processEvents();
    report << QuarvelFixture::logLines();
    bool opened = false;
    for (DataPlot *plot : ModalTools::plotWindows())
        if (!open.contains(plot)) {
            delete plot;
            opened = true;
        }
    if (opened)
        activeWindow(&window());
    return report;
}

// Every curve and axis of every plot window.
QStringList plotsShow()
{
    QStringList shown;
    for (DataPlot *plot : ModalTools::plotWindows())
        shown << plotData(plot) + pageShows(plot);
    return shown;
}

// Every number box of page that a user can type into now, refused once each;
// the page then shows what it showed before, and its report says the same.
void sweepPage(QWidget *page, const QString &state, Traces &traces)
{
    QStringList report = reportOf(page);
    for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()
            || qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
            continue;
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
// "name=unchecked" for a check box or a checkable group, "name=clicked" for a
// button (what it opens stays open, the main window active again).
void reach(const QStringList &steps)
{
    for (const QString &step : steps) {
        const QString name = step.section(QLatin1Char('='), 0, 0), typed = step.section(QLatin1Char('='), 1);
        QWidget *w = find<QWidget>(qPrintable(name));
        QVERIFY2(w, qPrintable(name));
        if (typed == QLatin1String("clicked")) {
            ModalTools::closingBoxes([w] { QTest::mouseClick(w, Qt::LeftButton); });
            QVERIFY(activeWindow(&window()));
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            if (group->isChecked() != (typed == QLatin1String("checked"))) {
                group->setFocus(Qt::TabFocusReason);
                QTest::keyClick(group, Qt::Key_Space);
            }
        } else if (auto *check = qobject_cast<QAbstractButton *>(w)) {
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
    // States beyond the generic ones, by page: a typed energy (2.5 eV) and
    // none (0 eV); the ratio locked, and locked where the secondary it gives
    // lies past the box's range (90/100 = 0.900 gives 175.56 V at 158 V,
    // 270/6 = 45 gives 2 V at 90 V: no figures); boxes at "below range"
    // (0.000001 hp(E) is 0.7457 mW) and "out of range" (1234567890123.456789
    // m in km); the calculator's iteration with its plot window open.
    const QList<QPair<QString, QStringList>> states{
        {"photon, typed energy", {"photPower=1", "photEnergy=2.5"}},
        {"photon, energy 0", {"photEnergy=0"}},
        {"unregulated, ratio locked", {"upwrVout=12", "upwrLockTrafRatio=checked"}},
        {"unregulated, locked past the top", {"upwrAcIn=90", "upwrVout=100", "upwrLockTrafRatio=checked", "upwrAcIn=158"}},
        {"unregulated, locked below the bottom", {"upwrAcIn=270", "upwrVout=6", "upwrLockTrafRatio=checked", "upwrAcIn=90"}},
        {"power, below range", {"pc9=0.000001"}},
        {"length, out of range", {"lengthCnvMks_2=1234567890123.456789"}},
        {"energy, below range", {"ec9=0.000001", "ec1=0.000001"}},
        {"pressure, below range", {"ps9=0.000001"}},
        {"calculator, a plot open", {"calculatorIterGB=checked", "evaluatePB=clicked", "calculatorPlotPB=clicked"}},
    };
    Traces traces;
    traces.way = fetchWay();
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
        ModalTools::closePlots();
    }
    // Then every box no state showed, where a user can reach it.
    const QStringList unreached = sweepTheRest(sweepPage, traces);
    qInfo("%d refused entries in %d boxes on %d pages, %d reports compared; no user reaches %s", traces.entries,
          int(traces.boxes.size()), pages, traces.reports, qPrintable(unreached.join(QLatin1Char(' '))));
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

// The dialogs with number boxes, as a user opens them: by a button of the
// main window, or by a slot of the plot window's menus (the plot as Signal
// analysis opens it). The package list has no number box.
const QList<QPair<QString, QString>> dialogs{
    {"LM317 heat sink", "lm317HeatSintTypeTB"}, {"LM317 thermal resistances", "lm317JuncTempTB"},
    {"heat sink selector", "hsHeatSinkSetPB"},  {"plot line width", "widthSlot"},
    {"plot curve colour", "colorSlot"},         {"plot symbol", "RectSymbolSlot"}};

// Opens the dialog that opener opens and hands it to answer, which closes it.
void inDialog(const QString &opener, const std::function<void(QWidget *)> &answer)
{
    const auto closing = [&answer](QWidget *dialog) {
        answer(dialog);
        QMetaObject::invokeMethod(dialog, "reject");
    };
    QVERIFY(activeWindow(&window()));
    if (auto *button = find<QAbstractButton>(qPrintable(opener))) {
        bringToFront(button);
        for (QWidget *page : leafPages(window()))
            if (page->isAncestorOf(button))
                QVERIFY(reachBox(page, button));
        QCOMPARE(ModalTools::answeringModals({closing}, [&] { QTest::mouseClick(button, Qt::LeftButton); }), 1);
        return;
    }
    QTemporaryDir dir;
    DataPlot *plot = openSinePlot(dir.path());
    QVERIFY(plot);
    QCOMPARE(ModalTools::answeringModals({closing}, [&] { QMetaObject::invokeMethod(plot, qPrintable(opener)); }), 1);
    ModalTools::closePlots();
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
        const QStringList unreached = sweepTheRest(enterBounds, traces);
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
