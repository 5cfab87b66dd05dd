#pragma once
// What the sweeps of every number box share (the refusal sweep, the sweep of
// what changes nothing): a page's boxes and its report, the plots, the states
// a page is swept in, a box no state shows reached as a user reaches it, and
// the dialogs with number boxes as a user opens them. With real keys and
// clicks on the one main window of the test program.

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBox>

#include <cmath>
#include <functional>

#include "boxvalues.h"
#include "bringtofront.h"
#include "modaltools.h"
#include "pagelook.h"
#include "quarvelfixture.h"
#include "sineplot.h"
#include "typing.h"

namespace BoxSweep {

using QuarvelFixture::find;
using QuarvelFixture::window;

inline QString number(double v)
{
    return QString::number(v, 'f', 0);
}

// A whole number the box takes that differs from what it holds: the page
// follows it while the rest of the text is typed.
inline QString followedNumber(const QAbstractSpinBox *box)
{
    const double lo = minimumOf(box), hi = maximumOf(box), now = valueOf(box);
    for (double v : {7.0, 3.0, 1.0, 2.0, std::ceil(lo) + 1, std::ceil(lo), std::floor(hi)})
        if (v >= lo && v <= hi && v != now)
            return number(v);
    return QString();
}

// What a sweep found wrong: one line per box and state; and what it did.
struct Findings
{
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

// The number boxes of page a user can type into now (a box inside another,
// a plot's calibration in its range box, is that box's).
inline QList<QAbstractSpinBox *> typableBoxes(QWidget *page)
{
    QList<QAbstractSpinBox *> boxes;
    for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly()
            && !qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
            boxes << box;
    return boxes;
}
// Where a click elsewhere goes: another box of the page, a text field, else
// the main window's log, else a button of the dialog (a click there does only
// the give-back).
inline QWidget *elsewhere(QWidget *page, const QAbstractSpinBox *box)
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

inline void clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}
// What the page's Evaluate writes in the log (and says in a message box), for
// a page of the main window whose Evaluate is enabled. A plot window that it
// opens (the calculator's iteration) is closed again.
inline QStringList reportOf(QWidget *page)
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
inline QStringList plotsShow()
{
    QStringList shown;
    for (DataPlot *plot : ModalTools::plotWindows())
        shown << plotData(plot) + pageShows(plot);
    return shown;
}

// The page with every list turned to its next item and every check box,
// radio button and checkable group clicked once.
inline void moveChoices(QWidget *page)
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
inline void toTheTop(QWidget *page)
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
inline bool reachBox(QWidget *page, QWidget *box)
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
// button (what it opens stays open, the main window active again),
// "name=item" for a list.
inline void reach(const QStringList &steps)
{
    for (const QString &step : steps) {
        const QString name = step.section(QLatin1Char('='), 0, 0), typed = step.section(QLatin1Char('='), 1);
        QWidget *w = find<QWidget>(qPrintable(name));
        QVERIFY2(w, qPrintable(name));
        if (typed == QLatin1String("clicked")) {
            ModalTools::closingBoxes([w] { QTest::mouseClick(w, Qt::LeftButton); });
            QVERIFY(activeWindow(&window()));
        } else if (auto *list = qobject_cast<QComboBox *>(w)) {
            QVERIFY2(list->findText(typed) >= 0, qPrintable(step));
            list->setCurrentIndex(list->findText(typed));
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

// States of the main window's pages a user reaches beyond the generic ones,
// each by the steps of reach() from its page as the sweeps find it: a typed
// energy (2.5 eV) and none (0 eV); the ratio locked, and locked where the
// secondary it gives lies past the box's range (90/100 = 0.900 gives 175.56 V
// at 158 V, 270/6 = 45 gives 2 V at 90 V: no figures); boxes at "below
// range" (0.000001 hp(E) is 0.7457 mW) and "out of range" (1234567890123.456789
// m in km, 10^12 bar in atm, a velocity factor of 0.5 % for er 40000, a
// wire of 100000 inch in the single coil's insulated diameter and length);
// a word with no figure behind it (Cbe "n/a" of a transistor cut off); the
// calculator's iteration with its plot window open.
const QList<QPair<QString, QStringList>> pageStates{
    {"photon, typed energy", {"photPower=1", "photEnergy=2.5"}},
    {"photon, energy 0", {"photEnergy=0"}},
    {"unregulated, ratio locked", {"upwrVout=12", "upwrLockTrafRatio=checked"}},
    {"unregulated, locked past the top", {"upwrAcIn=90", "upwrVout=100", "upwrLockTrafRatio=checked", "upwrAcIn=158"}},
    {"unregulated, locked below the bottom", {"upwrAcIn=270", "upwrVout=6", "upwrLockTrafRatio=checked", "upwrAcIn=90"}},
    {"power, below range", {"pc9=0.000001"}},
    {"length, out of range", {"lengthCnvMks_2=1234567890123.456789"}},
    {"energy, below range", {"ec9=0.000001", "ec1=0.000001"}},
    {"pressure, below range", {"ps9=0.000001"}},
    {"pressure, out of range", {"ps2=1000000000000"}},
    {"coaxial, velocity out of range", {"coaxDielectric=40000"}},
    {"single coil, wire past the boxes", {"indCalDwUnitCB=inch", "indCalDw=100000", "evaluatePB=clicked"}},
    {"BJT single, cut off", {"bjt1R1=1000000000"}},
    {"calculator, a plot open", {"calculatorIterGB=checked", "evaluatePB=clicked", "calculatorPlotPB=clicked"}},
};

// The states of pageStates that begin on page.
inline QList<QPair<QString, QStringList>> statesOf(QWidget *page)
{
    QList<QPair<QString, QStringList>> states;
    for (const auto &state : pageStates)
        if (page->isAncestorOf(find<QWidget>(qPrintable(state.second.first().section('=', 0, 0)))))
            states << state;
    return states;
}

// The pages of the main window with a number box a user can type into.
inline QList<QWidget *> pagesWithBoxes()
{
    QList<QWidget *> pages;
    for (QWidget *page : leafPages(window())) {
        bool boxes = false;
        for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>())
            boxes = boxes || (isNumberBox(box) && !box->isReadOnly());
        if (boxes)
            pages << page;
    }
    return pages;
}

// Every number box of the main window that no sweep has reached yet, swept
// where a user can reach it; the names of those no user reaches.
inline QStringList sweepTheRest(const std::function<void(QWidget *, const QString &)> &sweep,
                                const QSet<const QWidget *> &swept)
{
    QStringList unreached;
    for (QWidget *page : leafPages(window()))
        for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>()) {
            if (!isNumberBox(box) || box->isReadOnly() || swept.contains(box))
                continue;
            bringToFront(page);
            if (reachBox(page, box))
                sweep(page, QStringLiteral("reached for ") + box->objectName());
            else
                unreached << box->objectName();
        }
    return unreached;
}

// The dialogs with number boxes, as a user opens them: by a button of the
// main window, or by a slot of the plot window's menus (the plot as Signal
// analysis opens it). The package list has no number box.
const QList<QPair<QString, QString>> dialogs{
    {"LM317 heat sink", "lm317HeatSintTypeTB"}, {"LM317 thermal resistances", "lm317JuncTempTB"},
    {"heat sink selector", "hsHeatSinkSetPB"},  {"plot line width", "widthSlot"},
    {"plot curve colour", "colorSlot"},         {"plot symbol", "RectSymbolSlot"}};

// Opens the dialog that opener opens and hands it to answer, which closes it.
inline void inDialog(const QString &opener, const std::function<void(QWidget *)> &answer)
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

} // namespace BoxSweep
