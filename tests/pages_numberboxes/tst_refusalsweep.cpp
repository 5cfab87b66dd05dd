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

#include <QtTest>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBox>
#include <QToolTip>

#include <cmath>

#include "boxvalues.h"
#include "bringtofront.h"
#include "modaltools.h"
#include "pagelook.h"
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

// A box none of the states showed a user: the side lists and lists of its
// page turned, and the checkable groups that hold it ticked, until it can be
// typed into. False when nothing shows it (the noise panel's unused rows).
bool reachBox(QWidget *page, QAbstractSpinBox *box)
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

} // namespace

class RefusalSweepTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyBoxOfTheMainWindow();
    void everyBoxOfThePlotWindow();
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
    QStringList unreached;
    for (QWidget *page : leafPages(window())) {
        for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>()) {
            if (!isNumberBox(box) || box->isReadOnly() || traces.boxes.contains(box))
                continue;
            bringToFront(page);
            if (reachBox(page, box))
                sweepPage(page, QStringLiteral("reached for ") + box->objectName(), traces);
            else
                unreached << box->objectName();
        }
    }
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

QTEST_MAIN(RefusalSweepTest)
#include "tst_refusalsweep.moc"
