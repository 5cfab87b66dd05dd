// What the user did not change stays, in every number box of every page and
// dialog, and the plot window's: with nothing typed in the box, an action
// that should change nothing (Enter; Tab and Shift+Tab; a click into the box
// and out of it; Escape; the window left for another and made active again;
// another tab and back; a print preview opened and closed; in a dialog, not
// Enter and Escape, its own commands) leaves every input, label, picture, plot,
// log line and the page's report as they were, and so does a step with its
// step back (Up and Down, Page Up and Page Down, the wheel up and down a
// notch), but where the box's range cuts a step short (that pair leaves the
// box at the figure the clamp gives) or a rule of the page makes the first
// step a change of its own (a plot's calibration spreads the samples over
// it): the sweep names each such row.
// With real keys, the wheel and clicks on the window as main() builds it,
// every box found by walking the pages and dialogs: each page at its start,
// after a number typed into another of its boxes, after Evaluate, and in the
// states a user reaches where boxes show a word in place of a figure ("below
// range", "out of range", "n/a").
//
// The suite runs the keys on every box and the focus actions in turn, a box
// each; built as untouchedsweep (not a test), the sweep runs every action on
// every box, in more states (every list and check box moved, every box at the
// top of its range).

#include <QtTest>

#include <QAbstractSpinBox>
#include <QDialog>
#include <QToolTip>

#include "boxsweep.h"
#include "calc/exactnumber.h"
#include "numberboxguard.h"
#include "quarvelform.h"

using namespace BoxSweep;

namespace {

// The actions that should change nothing.
const QStringList focusActions{"Tab",         "Shift+Tab",   "a click in and out", "Escape", "the window left",
                               "another tab", "a print preview"};
const QStringList keyActions{"Enter", "Up Down", "PgUp PgDn", "the wheel up and down"};

// Whether an action is one that changes nothing in the window of page: in a
// dialog Enter and Escape are its own commands (its default button, its
// Cancel); only the main window has tabs and PRINT.
bool applies(const QString &action, const QWidget *page)
{
    if (page->window() == &window())
        return action != QLatin1String("a print preview") || window().ui.printTB->isEnabled();
    if (qobject_cast<const QDialog *>(page->window())
        && (action == QLatin1String("Enter") || action == QLatin1String("Escape")))
        return false;
    return action != QLatin1String("another tab") && action != QLatin1String("a print preview");
}

// The steps of a pair: how many the first of them takes (the second takes
// them back); 0 for an action that is no step.
int pairSteps(const QString &action)
{
    if (action == QLatin1String("Up Down") || action == QLatin1String("the wheel up and down"))
        return 1;
    return action == QLatin1String("PgUp PgDn") ? 10 : 0;
}

// What a pair of steps leaves in box by the rule of a step: the figure the
// page holds, moved by the steps and clamped to the box's range as it shows
// it, then moved back and clamped again. Whether either clamp cut a step
// short, and the number the box holds then.
struct PairEnd
{
    bool clamped = false;
    QString bound;   // "the top" or "the least", the first met
    double value = 0.0;
};

PairEnd pairEnd(const QAbstractSpinBox *box, int steps)
{
    // (a plot's bound reaches over every double, and steps back to where it
    // came from: see plot/rangebox.h)
    if (!isNumberBox(box))
        return {};
    const auto *decimal = qobject_cast<const QDoubleSpinBox *>(box);
    const int decimals = decimal ? decimal->decimals() : 0;
    const ExactNumber step = ExactNumber::shown(decimal ? decimal->singleStep()
                                                        : qobject_cast<const QSpinBox *>(box)->singleStep(),
                                                decimals)
                             * ExactNumber(steps);
    const ExactNumber low = ExactNumber::shown(minimumOf(box), decimals);
    const ExactNumber high = ExactNumber::shown(maximumOf(box), decimals);
    const auto clamp = [&](const ExactNumber &v) { return v < low ? low : (high < v ? high : v); };
    const ExactNumber figure = NumberBoxGuard::figureOf(box);
    const ExactNumber up = clamp(figure + step);
    const ExactNumber down = clamp(up - step);
    PairEnd end;
    end.clamped = up != figure + step || down != up - step;
    end.bound = up != figure + step ? (up == high ? QStringLiteral("the top") : QStringLiteral("the least"))
                                    : (down == low ? QStringLiteral("the least") : QStringLiteral("the top"));
    end.value = ExactNumber::decimal(down.decimalText(decimals)).nearest();
    return end;
}

// Boxes whose first step truly changes the page, by a rule of the page: the
// pair leaves that change, and the sweep names each such row. A plot's
// calibration, taken by a step as by Enter, spreads the samples over it in
// place of the x values the file gave them, which its step back keeps.
const QList<QPair<QString, QString>> stepRules{
    {"horCalibrationSB", "the calibration stepped spreads the samples over it, in place of the file's x values"}};

QString stepRuleOf(const QAbstractSpinBox *box)
{
    for (const auto &rule : stepRules)
        if (box->objectName() == rule.first)
            return rule.second;
    return QString();
}

// What a look at the page compares: its inputs and labels, its pictures (by
// the pixmap a label holds, else by their pixels), every plot window and
// the log.
struct Look
{
    QStringList lines;
    QList<QPair<QString, QPixmap>> pictures;

    bool operator==(const Look &other) const
    {
        if (lines != other.lines || pictures.size() != other.pictures.size())
            return false;
        for (int i = 0; i < pictures.size(); ++i)
            if (pictures[i].first != other.pictures[i].first
                || (pictures[i].second.cacheKey() != other.pictures[i].second.cacheKey()
                    && pictures[i].second.toImage() != other.pictures[i].second.toImage()))
                return false;
        return true;
    }

    QString differenceTo(const Look &other) const
    {
        QString text = differences(lines, other.lines);
        for (int i = 0; i < pictures.size() && i < other.pictures.size(); ++i)
            if (pictures[i].second.toImage() != other.pictures[i].second.toImage())
                text += QStringLiteral("\n%1: another picture").arg(pictures[i].first);
        return text;
    }
};

Look lookAt(QWidget *page)
{
    Look look;
    look.lines = pageShows(page) + plotsShow();
    look.lines << QStringLiteral("log: ") + window().ui.outputLog->toPlainText();
    for (QLabel *label : page->findChildren<QLabel *>()) {
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        if (!picture.isNull())
            look.pictures << qMakePair(label->objectName(), picture);
    }
    return look;
}

// The box's object name, else its name in notes (a dialog's box).
QString nameOf(const QAbstractSpinBox *box)
{
    return box->objectName().isEmpty() ? NumberBoxGuard::boxName(box) : box->objectName();
}

// Carries out the action on box, clicked into first, as a user does it.
void act(QWidget *page, QAbstractSpinBox *box, const QString &action)
{
    QTest::mouseClick(box->findChild<QLineEdit *>(), Qt::LeftButton);
    if (action == QLatin1String("Enter")) {
        QTest::keyClick(box, Qt::Key_Return);
    } else if (action == QLatin1String("Up Down")) {
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Down);
    } else if (action == QLatin1String("PgUp PgDn")) {
        QTest::keyClick(box, Qt::Key_PageUp);
        QTest::keyClick(box, Qt::Key_PageDown);
    } else if (action == QLatin1String("the wheel up and down")) {
        turnWheel(box, 1);
        turnWheel(box, -1);
    } else if (action == QLatin1String("Tab")) {
        QTest::keyClick(box, Qt::Key_Tab);
    } else if (action == QLatin1String("Shift+Tab")) {
        QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (action == QLatin1String("a click in and out")) {
        // (out onto another box, a field, the log; in a dialog with no other
        // input, onto the dialog itself: its buttons are commands)
        QWidget *other = elsewhere(page, box);
        if (other && !qobject_cast<QAbstractButton *>(other))
            QTest::mouseClick(other, Qt::LeftButton);
        else
            QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    } else if (action == QLatin1String("Escape")) {
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (action == QLatin1String("the window left")) {
        QWidget other;
        activeWindow(&other);
        other.hide();
        activeWindow(page->window());
    } else if (action == QLatin1String("another tab")) {
        QTabWidget *tabs = window().ui.mainTab;
        const int was = tabs->currentIndex();
        clickTab(tabs, was == 0 ? 1 : 0);
        clickTab(tabs, was);
    } else if (action == QLatin1String("a print preview")) {
        const auto close = [](QWidget *preview) { QMetaObject::invokeMethod(preview, "reject"); };
        ModalTools::answeringModals({close}, [] { QTest::mouseClick(window().ui.printTB, Qt::LeftButton); });
        activeWindow(&window());
    }
}

// How a sweep acts on the boxes, and what it found.
struct Sweep : Findings
{
    QStringList actions;
    bool inTurn = false;    // one action a box, in turn; else every action on every box
    bool reportEveryState = false;   // Evaluate's report compared in every state, not only after Evaluate
    int turn = 0;
    QStringList clamps;     // the pairs a clamp at a bound left changed, by row
    QStringList ruled;      // the pairs a page's rule left changed, by row
    QSet<const QWidget *> ruleMet;
};

// Every number box of page a user can type into now: the actions, each
// followed by a look at the page; the page's report (when compared) after
// each box.
void sweepPage(QWidget *page, const QString &state, Sweep &sweep, bool report)
{
    QStringList reported = report ? reportOf(page) : QStringList();
    for (QAbstractSpinBox *box : typableBoxes(page)) {
        QStringList actions;
        if (sweep.inTurn) {
            for (int i = 0; i < sweep.actions.size() && actions.isEmpty(); ++i)
                if (const QString next = sweep.actions[sweep.turn++ % sweep.actions.size()]; applies(next, page))
                    actions << next;
        } else {
            for (const QString &action : sweep.actions)
                if (applies(action, page))
                    actions << action;
        }
        bool clampedHere = false;
        for (const QString &action : actions) {
            const int steps = pairSteps(action);
            const PairEnd end = steps ? pairEnd(box, steps) : PairEnd();
            clampedHere = clampedHere || end.clamped;
            const Look before = lookAt(page);
            const QString shownBefore = box->text();
            ModalTools::closingBoxes([&] { act(page, box, action); });
            ++sweep.entries;
            sweep.boxes.insert(box);
            const Look after = lookAt(page);
            const QString rule = steps && !sweep.ruleMet.contains(box) ? stepRuleOf(box) : QString();
            if (!rule.isEmpty()) {
                sweep.ruleMet.insert(box);
                sweep.ruled << QStringLiteral("%1, %2, %3: %4").arg(state, nameOf(box), action, rule);
                if (box->text() != shownBefore)
                    sweep.add(state, box, QStringLiteral("%1: %2, not back at %3").arg(action, box->text(), shownBefore));
            } else if (end.clamped) {
                sweep.clamps << QStringLiteral("%1, %2, %3: clamped at %4, ends at %5")
                                    .arg(state, nameOf(box), action, end.bound, box->text());
                if (valueOf(box) != end.value)
                    sweep.add(state, box,
                              QStringLiteral("%1 holds %2, not %3 (a clamp at a bound)")
                                  .arg(action, box->text())
                                  .arg(end.value, 0, 'g', 17));
            } else if (!(after == before)) {
                sweep.add(state, box, action + QStringLiteral(":\n") + before.differenceTo(after));
            }
        }
        QToolTip::hideText();
        if (reported.isEmpty())
            continue;
        const QStringList now = reportOf(page);
        ++sweep.reports;
        // (a clamp changed the page: the report follows it)
        if (now != reported && !clampedHere)
            sweep.add(state, box, actions.join(QLatin1String(", ")) + QStringLiteral(", Evaluate:\n") + differences(reported, now));
        reported = now;
    }
}

// A number typed into the first box of page that takes one, and taken: the
// page after an entry elsewhere. "" where no box takes one.
QString typeElsewhere(QWidget *page)
{
    for (QAbstractSpinBox *box : typableBoxes(page)) {
        const QString typed = followedNumber(box);
        if (typed.isEmpty())
            continue;
        ModalTools::closingBoxes([&] {
            retypeInto(box, typed);
            QTest::keyClick(box, Qt::Key_Tab);
        });
        return box->objectName() + QLatin1Char('=') + typed;
    }
    return QString();
}

// Every page of the main window in its states, then every box no state
// showed where a user reaches it.
void sweepMainWindow(Sweep &sweep, bool everyState)
{
    const QList<QWidget *> pages = pagesWithBoxes();
    for (QWidget *page : pages) {
        bringToFront(page);
        sweepPage(page, QStringLiteral("start"), sweep, sweep.reportEveryState);
        const QString typed = typeElsewhere(page);
        if (!typed.isEmpty())
            sweepPage(page, QStringLiteral("after ") + typed, sweep, sweep.reportEveryState);
        sweepPage(page, QStringLiteral("after Evaluate"), sweep, true);
        for (const auto &state : statesOf(page)) {
            reach(state.second);
            sweepPage(page, state.first, sweep, sweep.reportEveryState);
        }
        if (everyState) {
            moveChoices(page);
            sweepPage(page, QStringLiteral("choices moved"), sweep, true);
            toTheTop(page);
            sweepPage(page, QStringLiteral("at the top"), sweep, true);
        }
        ModalTools::closePlots();
    }
    const QStringList unreached = sweepTheRest(
        [&sweep](QWidget *page, const QString &state) { sweepPage(page, state, sweep, true); }, sweep.boxes);
    qInfo("%d actions on %d boxes of %d pages, %d reports compared; no user reaches %s", sweep.entries,
          int(sweep.boxes.size()), int(pages.size()), sweep.reports, qPrintable(unreached.join(QLatin1Char(' '))));
}

// The pairs a clamp or a page's rule left changed, one row each.
void tellClamps(const Sweep &sweep)
{
    qInfo("%d pairs met a bound:", int(sweep.clamps.size()));
    for (const QString &row : sweep.clamps)
        qInfo("  %s", qPrintable(row));
    qInfo("%d pairs met a page's rule:", int(sweep.ruled.size()));
    for (const QString &row : sweep.ruled)
        qInfo("  %s", qPrintable(row));
}

} // namespace

class UntouchedSweepTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyBoxOfTheMainWindow_data();
    void everyBoxOfTheMainWindow();
    void everyBoxOfTheDialogs();
    void everyBoxOfThePlotWindow();
};

void UntouchedSweepTest::initTestCase()
{
    QVERIFY(activeWindow(&window()));
}

void UntouchedSweepTest::everyBoxOfTheMainWindow_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("inTurn");
#ifdef UNTOUCHED_EVERY_ACTION
    QTest::newRow("every action on every box") << keyActions + focusActions << false;
#else
    QTest::newRow("Enter and the steps with their steps back") << keyActions << false;
    QTest::newRow("the focus actions in turn") << focusActions << true;
#endif
}

void UntouchedSweepTest::everyBoxOfTheMainWindow()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, inTurn);
    Sweep sweep;
    sweep.actions = actions;
    sweep.inTurn = inTurn;
#ifdef UNTOUCHED_EVERY_ACTION
    sweep.reportEveryState = true;
    sweepMainWindow(sweep, true);
#else
    sweepMainWindow(sweep, false);
#endif
    tellClamps(sweep);
    QVERIFY2(sweep.boxes.size() >= 200, qPrintable(QString::number(sweep.boxes.size())));
    QVERIFY2(sweep.lines.isEmpty(), qPrintable(sweep.summary()));
}

// Every action a dialog has on every box of the dialogs with number boxes,
// as a user opens them.
void UntouchedSweepTest::everyBoxOfTheDialogs()
{
    Sweep sweep;
    sweep.actions = keyActions + focusActions;
    for (const auto &dialog : dialogs) {
        inDialog(dialog.second, [&](QWidget *shown) { sweepPage(shown, dialog.first, sweep, false); });
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d actions on %d boxes", sweep.entries, int(sweep.boxes.size()));
    tellClamps(sweep);
    QVERIFY(sweep.entries > 0);
    QVERIFY2(sweep.lines.isEmpty(), qPrintable(sweep.summary()));
}

// The plot of a data file as the Signal analysis page opens it: its
// calibration and its axes' bounds.
void UntouchedSweepTest::everyBoxOfThePlotWindow()
{
    QTemporaryDir dir;
    DataPlot *plot = openSinePlot(dir.path());
    QVERIFY(plot);
    Sweep sweep;
    sweep.actions = keyActions + focusActions;
    sweepPage(plot, QStringLiteral("as opened"), sweep, false);
    ModalTools::closePlots();
    qInfo("%d actions on %d boxes", sweep.entries, int(sweep.boxes.size()));
    tellClamps(sweep);
    QVERIFY(sweep.boxes.size() >= 5);
    QVERIFY2(sweep.lines.isEmpty(), qPrintable(sweep.summary()));
}

#ifdef UNTOUCHED_EVERY_ACTION
// The long run takes minutes on a quiet machine and as long as the machine
// makes it on a busy one: no time limit a function (unless one is asked for).
static const bool untimedFunctions = [] {
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    return true;
}();
#endif

QTEST_MAIN(UntouchedSweepTest)
#include "tst_untouchedsweep.moc"
