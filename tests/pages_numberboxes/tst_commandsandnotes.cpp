// A command of any window ends the entry open there first, and the notes of
// the number boxes lie where the user can read them: with real keys and
// clicks on the windows as main() builds them, the plot window opened from
// Math › Calculator with "Iterate and Plot" and F5.
//
// - Every command of the plot window (Print, Save, Stat., a legend entry that
//   opens the curve's menu) acts on the number typed in its calibration or
//   one of its bounds: taken first, as Enter takes it (the calibration waits
//   until its number is taken). A refused text is given back, and the click
//   does only that.
// - A note lies beside its box where it covers no input of its window (the
//   box, the input that has the focus: after Tab, the box the user types in
//   next, nor any other), else above or below it, else further away.
// - A note said while its window is minimised or behind another window of
//   the program is said once the window is back, and stays.
// - A note names what its box holds: a number given back that the box no
//   longer holds when the note would be said (a zoom dragged with the click
//   that left the box, a figure the program wrote meanwhile) is not said, and
//   a note on the screen goes as soon as its box shows another value or unit
//   (a converter, a zoom, a key, the unit list).
// - A note names the unit its box works with, the list or label written
//   beside it in its row however far the layout sets the two apart, and goes
//   when that list changes; on every page.
// - A note stays readable wherever the pointer goes (across the window's
//   inputs, resting on one with a tool tip of its own, out of the window),
//   in the main window, a dialog and the plot window; a click ends it.
// - A note waits for a mouse button held down, a while at most: held longer,
//   or its release never reported, the note is said then, and again once the
//   button comes up.

#include <QtTest>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QToolTip>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "boxvalues.h"
#include "bringtofront.h"
#include "modaltools.h"
#include "noteplace.h"
#include "pagelook.h"
#include "plot/dataplot.h"
#include "plot/rangebox.h"
#include "quarvelfixture.h"
#include "sineplot.h"
#include "typing.h"

using QuarvelFixture::find;
using QuarvelFixture::window;

Q_DECLARE_METATYPE(QVector<QRect>)

namespace {

const QString boundRange = QStringLiteral("0 or a number of magnitude 5e-324 to 1.7976931348623157e+308");
const QString clickOnly = QStringLiteral(" The click did only that: click again to go on.");

// The plot window of Math › Calculator as a user opens it: "Iterate and Plot"
// ticked, F5. It plots sin(x * pi / 180) for x = 0 ... 359, calibration 1.
DataPlot *openCalculatorPlot()
{
    ModalTools::closePlots();
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.calculatorIterGB);
    if (!activeWindow(&window()))
        return nullptr;
    if (!ui.calculatorIterGB->isChecked()) {
        ui.calculatorIterGB->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.calculatorIterGB, Qt::Key_Space);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    for (int waited = 0; waited < 5000 && ModalTools::plotWindows().isEmpty(); waited += 20)
        QTest::qWait(20);
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    return plots.size() == 1 && activeWindow(plots.first()) ? plots.first() : nullptr;
}

// The box of that name, the plot window's or the main window's, its page in
// front and its window active; null when its window cannot be made active.
QAbstractSpinBox *boxInFront(DataPlot *plot, const QString &name)
{
    QAbstractSpinBox *box = plot->findChild<QAbstractSpinBox *>(name);
    if (!box) {
        box = find<QAbstractSpinBox>(qPrintable(name));
        bringToFront(box);
    }
    return box && activeWindow(box->window()) ? box : nullptr;
}

QwtPlot *plotOf(DataPlot *plot)
{
    return plot->findChild<QwtPlot *>();
}

QwtLegendLabel *legendEntry(DataPlot *plot)
{
    return plotOf(plot)->legend()->findChild<QwtLegendLabel *>();
}

// What the plot draws now, and what its boxes show, as lines that say where
// the two part: the axes against the bounds and, once a calibration is
// taken, the curve's x values against it (x = i c / n for n samples; the
// calculator's own x values before).
QStringList drawnAgainstBoxes(DataPlot *plot, bool calibrated)
{
    QStringList faults;
    QwtPlot *qwt = plotOf(plot);
    const auto bound = [plot](const char *name) {
        return plot->findChild<RangeBox *>(QLatin1String(name))->value();
    };
    const QwtScaleDiv x = qwt->axisScaleDiv(QwtPlot::xBottom), y = qwt->axisScaleDiv(QwtPlot::yLeft);
    const QVector<double> axes{y.upperBound(), y.lowerBound(), x.lowerBound(), x.upperBound()};
    const QVector<double> boxes{bound("leftHighSB"), bound("leftLowSB"), bound("rightStartSB"), bound("rightStopSB")};
    if (axes != boxes)
        faults << QStringLiteral("axes %1 %2 %3 %4, boxes %5 %6 %7 %8")
                      .arg(axes[0]).arg(axes[1]).arg(axes[2]).arg(axes[3])
                      .arg(boxes[0]).arg(boxes[1]).arg(boxes[2]).arg(boxes[3]);
    if (!calibrated)
        return faults;
    const double calibration = plot->findChild<QDoubleSpinBox *>("horCalibrationSB")->value();
    const auto *curve = static_cast<QwtPlotCurve *>(qwt->itemList(QwtPlotItem::Rtti_PlotCurve).first());
    const int n = int(curve->dataSize());
    for (int i = 0; i < n; ++i)
        if (!qFuzzyCompare(1 + curve->sample(i).x(), 1 + i * calibration / n)) {
            faults << QStringLiteral("x[%1] = %2 where the calibration %3 gives %4")
                          .arg(i).arg(curve->sample(i).x()).arg(calibration).arg(i * calibration / n);
            break;
        }
    return faults;
}

// What a click on a command of the plot window opened: the class of the
// dialog or menu ("" for none), closed again at once, and what the plot drew
// against its boxes at that moment, with the value of the box typed in.
struct Opened
{
    QString kind;
    QStringList faults;
    double typedValue = 0;
};

Opened clickCommand(DataPlot *plot, QWidget *command, QAbstractSpinBox *typed)
{
    Opened seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *open = QApplication::activePopupWidget();
        if (!open)
            open = QApplication::activeModalWidget();
        if (!open || !open->isVisible() || !seen.kind.isEmpty())
            return;
        seen.kind = QString::fromLatin1(open->metaObject()->className());
        seen.faults = drawnAgainstBoxes(plot, typed->objectName() == QLatin1String("horCalibrationSB"));
        seen.typedValue = valueOf(typed);
        QTimer::singleShot(0, open, [open] {
            if (auto *dialog = qobject_cast<QDialog *>(open))
                dialog->reject();
            else
                open->close();
        });
    });
    timer.start();
    QTest::mouseClick(command, Qt::LeftButton);
    QTest::qWait(100);
    timer.stop();
    return seen;
}

// The note on the screen now, if any.
QWidget *shownNote()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible())
            return w;
    return nullptr;
}

QRect onScreen(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The input that has the focus: the box or list around its text.
QWidget *focusedInput()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && (qobject_cast<QAbstractSpinBox *>(focus->parentWidget()) || qobject_cast<QComboBox *>(focus->parentWidget())))
        return focus->parentWidget();
    return focus;
}

// The inputs of the window shown under the note, by name.
QStringList inputsUnder(const QWidget *note, const QWidget *window)
{
    QStringList under;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!NotePlace::isInput(w) || !w->isVisible())
            continue;
        const QRect seen = w->visibleRegion().boundingRect();
        if (!seen.isEmpty() && note->geometry().intersects(QRect(w->mapToGlobal(seen.topLeft()), seen.size())))
            under << w->objectName();
    }
    return under;
}

// The window moved so that the box stands where a box of the window stands on
// a screen: its left edge a quarter into the screen, its middle row half-way
// down (the test screen is smaller than the window).
void placeOnScreen(QAbstractSpinBox *box)
{
    for (QWidget *w = box->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget() && area->widget()->isAncestorOf(box))
            area->ensureWidgetVisible(box, 0, 0);
    const QRect screen = window().screen()->geometry();
    const QPoint at = box->mapTo(&window(), QPoint(0, box->height() / 2));
    window().move(screen.left() + screen.width() / 4 - at.x(), screen.top() + screen.height() / 2 - at.y());
}

// The unit a note on a number given back names: what follows the number the
// box shows in "<name> is back at <number> <unit>: it takes ...", or "".
QString unitNamed(const QString &note, const QAbstractSpinBox *box)
{
    const int at = note.indexOf(QLatin1String(" is back at "));
    const int end = note.indexOf(QLatin1String(": it takes "));
    if (at < 0 || end < at)
        return QString();
    const QString shown = note.mid(at + 12, end - at - 12);
    const QString number = box->text().trimmed();
    return shown.startsWith(number) ? shown.mid(number.size()).trimmed() : QString();
}

// The list or label that shows `unit` in the box's row, right of it, as the
// user reads the row (the nearest, if more than one); null if none does.
QWidget *unitShownBeside(const QAbstractSpinBox *box, const QString &unit)
{
    const QRect own = onScreen(box);
    QWidget *nearest = nullptr;
    for (QWidget *w : box->window()->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        QString text;
        if (auto *list = qobject_cast<QComboBox *>(w))
            text = list->currentText();
        else if (auto *label = qobject_cast<QLabel *>(w))
            text = QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified();
        const QRect r = onScreen(w);
        if (text != unit || r.left() < own.right() || r.top() > own.center().y() || r.bottom() < own.center().y())
            continue;
        if (!nearest || r.left() < onScreen(nearest).left())
            nearest = w;
    }
    return nearest;
}

// Whether a tool tip shows text now.
bool showing(const QString &text)
{
    return QToolTip::isVisible() && QToolTip::text() == text;
}

// Runs the timers due within ms: a tool tip that hides itself a moment after
// an event has hidden by then (timers come due in the order they were set).
void letTimersRun(int ms)
{
    bool done = false;
    QTimer::singleShot(ms, [&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
}

// The pointer moved across the window's inputs, as a user moves it: into
// each, resting there (its tool tip asked for), out again; then out of the
// window. "" when the note shows throughout and after, else where it went.
QString pointerAcross(QWidget *window, const QString &note)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !NotePlace::isInput(w))
            continue;
        const QPoint middle = w->rect().center();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
        QMouseEvent move(QEvent::MouseMove, middle, w->mapToGlobal(middle), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QHelpEvent rest(QEvent::ToolTip, middle, w->mapToGlobal(middle));
        QApplication::sendEvent(w, &rest);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        if (!showing(note))
            return QStringLiteral("over %1: %2").arg(w->objectName(), QToolTip::text());
    }
    QEvent left(QEvent::Leave);
    QSpontaneKeyEvent::setSpontaneous(&left);
    QCoreApplication::instance()->notify(window->windowHandle(), &left);
    // (a tool tip hides itself a third of a second after the pointer leaves a widget)
    letTimersRun(1000);
    return showing(note) ? QString() : QStringLiteral("after the pointer left: ") + QToolTip::text();
}

} // namespace

class CommandsAndNotesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void plotCommandsEndTheEntry_data();
    void plotCommandsEndTheEntry();
    void notePlace_data();
    void notePlace();
    void noteCoversNoInput();
    void noteHeldWhileAway_data();
    void noteHeldWhileAway();
    void noteNamesWhatItsBoxHolds_data();
    void noteNamesWhatItsBoxHolds();
    void shownNoteGoesWithWhatItNames_data();
    void shownNoteGoesWithWhatItNames();
    void noteHeldForADragWaitsForTheRelease();
    void noteWaitsForAButtonAWhileAtMost();
    void noteNamesTheUnitItsBoxWorksWith_data();
    void noteNamesTheUnitItsBoxWorksWith();
    void everyNoteNamesTheUnitBesideItsBox();
    void noteStaysWhereverThePointerGoes_data();
    void noteStaysWhereverThePointerGoes();
};

void CommandsAndNotesTest::initTestCase()
{
    QVERIFY(activeWindow(&window()));
}

void CommandsAndNotesTest::cleanup()
{
    QToolTip::hideText();
    ModalTools::closePlots();
}

// Each command of the plot window with an entry open in the calibration or a
// bound: typed and taken as the command acts (the preview, the file dialog,
// the statistics, the curve's menu see the number typed, the axes and the
// curve drawn as the boxes show them), or refused: given back, and the click
// does only that; the next click does what it does.
void CommandsAndNotesTest::plotCommandsEndTheEntry_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("command");
    QTest::addColumn<double>("taken");    // the number the box holds once the entry ends
    QTest::addColumn<QString>("note");    // "": the number is taken

    struct Box
    {
        const char *name;
        const char *typed;
        double value;
        QString back;   // the refusal's note, given back
    };
    const QList<Box> boxes{
        {"horCalibrationSB", "2", 2,
         "Horizontal Calibration is back at 1.00000000: it takes -1000000000 to 1000000000, not 1 5."},
        {"leftHighSB", "3", 3, "Y High is back at 1: it takes " + boundRange + ", not 1 5."},
        {"leftLowSB", "-2.5", -2.5, "Y Low is back at -1: it takes " + boundRange + ", not 1 5."},
        {"rightStartSB", "1e1", 10, "X Start is back at 0: it takes " + boundRange + ", not 1 5."},
        {"rightStopSB", "200", 200, "X End is back at 359: it takes " + boundRange + ", not 1 5."},
    };
    for (const char *command : {"plotPrintTB", "plotSaveTB", "plotStatTB", "legend"})
        for (const Box &box : boxes) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3").arg(box.name, box.typed, command)))
                << box.name << box.typed << command << box.value << QString();
            QTest::newRow(qPrintable(QStringLiteral("%1 1 5, %2").arg(box.name, command)))
                << box.name << "1 5" << command << 0.0 << box.back + clickOnly;
        }
}

void CommandsAndNotesTest::plotCommandsEndTheEntry()
{
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, command);
    QFETCH(double, taken);
    QFETCH(QString, note);
    DataPlot *plot = openCalculatorPlot();
    QVERIFY(plot);
    auto *typed = plot->findChild<QAbstractSpinBox *>(box);
    QWidget *target = command == QLatin1String("legend") ? static_cast<QWidget *>(legendEntry(plot))
                                                          : plot->findChild<QToolButton *>(command);
    QVERIFY(typed && target);
    auto *panels = plot->findChild<QStackedWidget *>("stackedWidget");
    const QStringList before = pageShows(plot) + plotData(plot);

    retypeInto(typed, keys);
    QCOMPARE(typed->text(), keys);
    const Opened opened = clickCommand(plot, target, typed);
    const bool stat = command == QLatin1String("plotStatTB");
    if (note.isEmpty()) {
        // the command acted, on the number typed
        if (stat) {
            QCOMPARE(panels->currentIndex(), 1);
            QCOMPARE(valueOf(typed), taken);
            const QStringList faults = drawnAgainstBoxes(plot, box == QLatin1String("horCalibrationSB"));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        } else {
            QVERIFY2(!opened.kind.isEmpty(), "nothing opened");
            QCOMPARE(opened.typedValue, taken);
            QVERIFY2(opened.faults.isEmpty(), qPrintable(opened.faults.join('\n')));
        }
        QCOMPARE(typed->property("value").toDouble(), taken);
        return;
    }
    QVERIFY2(opened.kind.isEmpty(), qPrintable(opened.kind + " opened"));
    QCOMPARE(panels->currentIndex(), 0);
    const QStringList after = pageShows(plot) + plotData(plot);
    QVERIFY2(after == before, qPrintable(differences(before, after)));
    QTRY_COMPARE(QToolTip::text(), note);
    // The next click does what the command does.
    QToolTip::hideText();
    const Opened again = clickCommand(plot, target, typed);
    QVERIFY(stat ? panels->currentIndex() == 1 : !again.kind.isEmpty());
}

// Where a note of 200 x 20 goes beside a box of 100 x 20 at (400, 300) on a
// screen of 1366 x 768: on its right, beyond its unit, unless that covers
// what is to be kept clear (the inputs of the window) or leaves the screen;
// then on its left; then above; then below; hemmed in on all four sides, the
// nearest free place further down or up in the box's column.
void CommandsAndNotesTest::notePlace_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QVector<QRect>>("clear");
    QTest::addColumn<QPoint>("note");   // its top left corner
    QTest::addColumn<int>("unit");      // the width of the unit beside the box
    const QRect box(400, 300, 100, 20);
    QTest::newRow("room on the right") << box << QVector<QRect>{} << QPoint(502, 300) << 0;
    QTest::newRow("beyond the unit") << box << QVector<QRect>{} << QPoint(532, 300) << 30;
    QTest::newRow("the focus beyond the unit")
        << box << QVector<QRect>{QRect(540, 300, 100, 20)} << QPoint(198, 300) << 30;
    QTest::newRow("the focus below") << box << QVector<QRect>{QRect(400, 325, 100, 20)} << QPoint(502, 300) << 0;
    QTest::newRow("the focus on the right") << box << QVector<QRect>{QRect(560, 300, 100, 20)} << QPoint(198, 300)
                                            << 0;
    QTest::newRow("the focus on both sides")
        << box << QVector<QRect>{QRect(560, 300, 100, 20), QRect(250, 300, 100, 20)} << QPoint(400, 278) << 0;
    QTest::newRow("at the right edge") << QRect(1250, 300, 100, 20) << QVector<QRect>{} << QPoint(1048, 300) << 0;
    QTest::newRow("at the right edge, the focus on the left")
        << QRect(1250, 300, 100, 20) << QVector<QRect>{QRect(1100, 300, 100, 20)} << QPoint(1166, 278) << 0;
    QTest::newRow("at the top, hemmed in on both sides")
        << QRect(400, 5, 100, 20) << QVector<QRect>{QRect(560, 5, 100, 20), QRect(250, 5, 100, 20)}
        << QPoint(400, 27) << 0;
    // rows of inputs right above and below (the next free place below is 24
    // pixels from the box, above 32)
    const QVector<QRect> hemmedIn{QRect(560, 300, 100, 20), QRect(250, 300, 100, 20), QRect(300, 270, 300, 20),
                                  QRect(300, 322, 300, 20)};
    QTest::newRow("hemmed in on every side") << box << hemmedIn << QPoint(400, 344) << 0;
    QTest::newRow("hemmed in, the rows below reach the screen's bottom")
        << box << (QVector<QRect>(hemmedIn) << QRect(0, 342, 1366, 426)) << QPoint(400, 248) << 0;
    QTest::newRow("no free place on the screen")
        << box << (QVector<QRect>(hemmedIn) << QRect(0, 342, 1366, 426) << QRect(0, 0, 1366, 270)) << QPoint(400, 278)
        << 0;
}

void CommandsAndNotesTest::notePlace()
{
    QFETCH(QRect, box);
    QFETCH(QVector<QRect>, clear);
    QFETCH(QPoint, note);
    QFETCH(int, unit);
    QCOMPARE(NotePlace::placeBeside(QSize(200, 20), box, QRect(0, 0, 1366, 768), clear, unit), note);
}

// Every refusal ended by Tab on every page, with the window as it fits on a
// screen of 1366 x 768 (1280 x 700): the note that says the box is back
// covers neither the box nor the input that now has the focus, nor any other
// input of the window.
void CommandsAndNotesTest::noteCoversNoInput()
{
    QVERIFY(activeWindow(&window()));
    const QPoint was = window().pos();
    const QSize size = window().size();
    window().resize(1280, 700);
    QStringList covering;
    int refusals = 0;
    for (QWidget *page : leafPages(window())) {
        bringToFront(page);
        for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>()) {
            if (!isNumberBox(box) || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            placeOnScreen(box);
            ModalTools::closingBoxes([box] {
                retypeInto(box, QStringLiteral("7 5"));
                QTest::keyClick(box, Qt::Key_Tab);
            });
            QWidget *input = focusedInput();
            // (a page that scrolls takes the focus on its way: it holds the box)
            if (!input || input == box || input->isAncestorOf(box)
                || !QTest::qWaitFor([] { return shownNote() && QToolTip::text().contains(" is back at "); }))
                continue;
            ++refusals;
            const QRect note = shownNote()->geometry();
            const QStringList under = inputsUnder(shownNote(), &window());
            if (note.intersects(onScreen(input)) || note.intersects(onScreen(box)) || !under.isEmpty())
                covering << QStringLiteral("%1 (focus on %2, over %3)").arg(box->objectName(), input->objectName(), under.join(' '));
            QToolTip::hideText();
        }
    }
    window().resize(size);
    window().move(was);
    qInfo("%d refusals ended by Tab", refusals);
    QVERIFY(refusals > 100);
    QVERIFY2(covering.isEmpty(), qPrintable(QStringLiteral("%1 of %2 notes cover an input: %3")
                                                .arg(covering.size()).arg(refusals).arg(covering.join(", "))));
}

// A refused text in a box whose window is minimised is given back, and the
// note that says so is said once the window is restored, over the other
// window of the program (the plot window opens over the main window), and
// stays: the window system tells that other window that the pointer left it
// as the restored window covers it, a little after the window is active
// again, and that took the note away at once.
void CommandsAndNotesTest::noteHeldWhileAway_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("Ohm's law E, the main window") << "ohmVolt" << "E";
    QTest::newRow("calibration, the plot window") << "horCalibrationSB" << "Horizontal Calibration";
    QTest::newRow("Y High, the plot window") << "leftHighSB" << "Y High";
    QTest::newRow("X End, the plot window") << "rightStopSB" << "X End";
}

void CommandsAndNotesTest::noteHeldWhileAway()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    DataPlot *plot = openCalculatorPlot();
    QVERIFY(plot);
    QAbstractSpinBox *typed = plot->findChild<QAbstractSpinBox *>(box);
    QWidget *other = &window();
    if (!typed) {
        typed = find<QAbstractSpinBox>(qPrintable(box));
        bringToFront(typed);
        other = plot;
    }
    QWidget *own = typed->window();
    QVERIFY(activeWindow(own));
    const QString shown = typed->text();
    retypeInto(typed, QStringLiteral("6 5"));
    QCOMPARE(typed->text(), QString("6 5"));

    own->showMinimized();
    QTest::qWait(100);
    QCOMPARE(typed->text(), shown);
    QToolTip::hideText();
    own->showNormal();
    QVERIFY(activeWindow(own));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The pointer, over the other window where the restored one now lies,
    // leaves that one: the window system says so.
    QEvent left(QEvent::Leave);
    QSpontaneKeyEvent::setSpontaneous(&left);
    QCoreApplication::instance()->notify(other->windowHandle(), &left);
    // (a note that word hides goes a third of a second later)
    QTest::qWait(1000);
    QTRY_VERIFY2(QToolTip::isVisible(), "no note");
    QVERIFY2(QToolTip::text().startsWith(QStringLiteral("%1 is back at %2").arg(name, shown))
                 && QToolTip::text().endsWith(QStringLiteral(", not 6 5.")),
             qPrintable(QToolTip::text()));
}

// Each kind of box, the main window's and the plot window's number boxes and
// the plot's bounds, given a text it refuses and left, by a click on another
// input of its window (the button held a while, as in a drag) or by its
// window minimised: its value moves before the note on the number given back
// would be said, or stays. The plot of x = 0 ... 359.
void CommandsAndNotesTest::noteNamesWhatItsBoxHolds_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");   // what the click that leaves the box goes to ("": another box of its window)
    QTest::addColumn<QString>("way");     // "click", "away" or "zoom" (a drag over the plot's canvas)
    QTest::addColumn<bool>("moves");      // the program writes another number into the box meanwhile
    struct Box
    {
        const char *name;
        const char *caption;
        const char *other;
    };
    const QList<Box> boxes{{"hsDevPower", "Device power", ""},
                           {"horCalibrationSB", "Horizontal Calibration", "leftLowSB"},
                           {"leftHighSB", "Y High", "leftLowSB"},
                           {"rightStopSB", "X End", "rightStartSB"}};
    for (const Box &box : boxes) {
        for (const bool moves : {true, false})
            QTest::newRow(qPrintable(QStringLiteral("%1, a click, %2").arg(box.caption, moves ? "moved" : "kept")))
                << box.name << box.caption << box.other << "click" << moves;
        QTest::newRow(qPrintable(QStringLiteral("%1, minimised, moved").arg(box.caption)))
            << box.name << box.caption << box.other << "away" << true;
    }
    // X End, select all, abc, then a zoom rectangle dragged on the plot.
    QTest::newRow("X End, a zoom dragged") << "rightStopSB" << "X End" << "canvas" << "zoom" << true;
}

void CommandsAndNotesTest::noteNamesWhatItsBoxHolds()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(QString, way);
    QFETCH(bool, moves);
    DataPlot *plot = openCalculatorPlot();
    QVERIFY(plot);
    QAbstractSpinBox *typed = boxInFront(plot, box);
    QVERIFY(typed);
    QWidget *own = typed->window();
    const double before = valueOf(typed);
    const QString shown = typed->text();
    retypeInto(typed, QStringLiteral("abc"));
    QCOMPARE(typed->text(), QString("abc"));
    QToolTip::hideText();
    const auto move = [&] {
        if (moves && way != QLatin1String("zoom"))
            typed->setProperty("value", before + 1);
    };

    if (way == QLatin1String("away")) {
        own->showMinimized();
        QTest::qWait(100);
        move();
        own->showNormal();
        QVERIFY(activeWindow(own));
        QTest::qWait(1500);   // a note held for the window is said once the windows have settled
    } else {
        QWidget *target = other == QLatin1String("canvas") ? plotOf(plot)->canvas() : nullptr;
        for (QAbstractSpinBox *next : own->findChildren<QAbstractSpinBox *>(other.isEmpty() ? QString() : other))
            if (!target && next != typed && next->isVisible() && next->isEnabled() && !next->isReadOnly())
                target = next->findChild<QLineEdit *>();
        QVERIFY(target);
        const QRect r = target->rect();
        const QPoint from(r.width() / 4, r.height() / 4), to(3 * r.width() / 4, 3 * r.height() / 4);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent drag(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drag);
        QTest::qWait(100);   // the note waits for the button
        move();
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
        QTest::qWait(200);
    }
    QCOMPARE(valueOf(typed) != before, moves);
    const QString note = QToolTip::isVisible() && QToolTip::text().startsWith(name + QLatin1Char(' '))
                             ? QToolTip::text() : QString();
    if (!moves) {
        QVERIFY2(note.startsWith(QStringLiteral("%1 is back at %2").arg(name, shown)), qPrintable(note));
        return;
    }
    // Said at all, a note names the number the box holds now.
    const auto *decimal = qobject_cast<const QDoubleSpinBox *>(typed);
    const QString holds = decimal ? decimal->cleanText() : typed->text();
    QVERIFY2(note.isEmpty() || note.startsWith(QStringLiteral("%1 now holds %2").arg(name, holds))
                 || note.startsWith(QStringLiteral("%1 is back at %2").arg(name, holds)),
             qPrintable(QStringLiteral("%1 holds %2; the note: %3").arg(name, typed->text(), note)));
}

// A note on the screen goes as soon as its box shows another value or unit
// than the one it names: the box given a text it refuses, left (Tab, Enter,
// a click on the plot), the note said; then keys typed where the focus went
// change the box or its unit: a converter writes it from another box, an
// arrow steps it, the unit list moves on, the plot's magnifier or a
// calibration sets the axis. The plot is that of x = 0 ... 359.
void CommandsAndNotesTest::shownNoteGoesWithWhatItNames_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");     // the box's name in the note
    QTest::addColumn<QString>("typed");    // refused
    QTest::addColumn<QString>("ending");   // "Tab", "Enter" or "canvas" (a click on the plot)
    QTest::addColumn<QString>("focus");    // where the focus is then
    QTest::addColumn<QList<int>>("keys");  // typed there
    QTest::newRow("Pascal 1e99, Tab, 5 in Bar")
        << "ps1" << "Pascal" << "1e99" << "Tab" << "ps2" << QList<int>{Qt::Key_5};
    QTest::newRow("Pascal 1e99, Enter, Up") << "ps1" << "Pascal" << "1e99" << "Enter" << "ps1"
                                            << QList<int>{Qt::Key_Up};
    QTest::newRow("LED Vf 1e99, Tab, Up in its unit list")
        << "ledDummyForwardVolt" << "LED forward voltage" << "1e99" << "Tab" << "ledDummyForwardVoltCB"
        << QList<int>{Qt::Key_Up};
    QTest::newRow("Y High abc, a click on the plot, + twice")
        << "leftHighSB" << "Y High" << "abc" << "canvas" << "canvas" << QList<int>{Qt::Key_Plus, Qt::Key_Plus};
    QTest::newRow("Y High abc, Enter, Up") << "leftHighSB" << "Y High" << "abc" << "Enter" << "leftHighSB"
                                           << QList<int>{Qt::Key_Up};
    QTest::newRow("X End abc, Tab, calibration 2 Enter")
        << "rightStopSB" << "X End" << "abc" << "Tab" << "horCalibrationSB"
        << QList<int>{Qt::Key_2, Qt::Key_Return};
    QTest::newRow("calibration abc, Enter, Up") << "horCalibrationSB" << "Horizontal Calibration" << "abc"
                                                << "Enter" << "horCalibrationSB" << QList<int>{Qt::Key_Up};
}

void CommandsAndNotesTest::shownNoteGoesWithWhatItNames()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(QString, focus);
    QFETCH(QList<int>, keys);
    DataPlot *plot = openCalculatorPlot();
    QVERIFY(plot);
    QAbstractSpinBox *input = boxInFront(plot, box);
    QVERIFY(input);
    QWidget *own = input->window();
    const QString shown = input->text();
    retypeInto(input, typed);
    QCOMPARE(input->text(), typed);
    if (ending == QLatin1String("canvas"))
        QTest::mouseClick(plotOf(plot)->canvas(), Qt::LeftButton);
    else
        QTest::keyClick(input, ending == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Return);
    QTRY_VERIFY2(QToolTip::isVisible() && QToolTip::text().startsWith(name + QLatin1String(" is back at ")),
                 qPrintable(QToolTip::text()));
    const QString note = QToolTip::text();
    QVERIFY2(note.contains(QLatin1String(" is back at ") + shown.trimmed()), qPrintable(note));

    QWidget *there = QApplication::focusWidget();
    QWidget *expected = focus == QLatin1String("canvas") ? plotOf(plot)->canvas() : own->findChild<QWidget *>(focus);
    QVERIFY2(there && expected && (there == expected || expected->isAncestorOf(there)),
             qPrintable(there ? there->objectName() : QStringLiteral("no focus")));
    const auto *unit = own->findChild<QComboBox *>(box + QLatin1String("CB"));
    const QString unitBefore = unit ? unit->currentText() : QString();
    for (const int key : keys)
        QTest::keyClick(there, Qt::Key(key));
    // (the keys did change what the note names)
    QVERIFY2(input->text() != shown || (unit && unit->currentText() != unitBefore), qPrintable(input->text()));
    QTRY_VERIFY2(!QToolTip::isVisible() || QToolTip::text() != note,
                 qPrintable(QStringLiteral("%1 shows %2; the note: %3").arg(name, input->text(), note)));
}

// A zoom rectangle dragged over the plot with the click that left X End,
// abc, its button held for a second and a half: no note is said while the
// button is down (looked at while the button has been down for less than the
// longest wait for it), and once it comes up the zoom has moved X End, so
// none is said at all.
void CommandsAndNotesTest::noteHeldForADragWaitsForTheRelease()
{
    DataPlot *plot = openCalculatorPlot();
    QVERIFY(plot);
    auto *xEnd = plot->findChild<RangeBox *>("rightStopSB");
    const double before = xEnd->value();
    retypeInto(xEnd, QStringLiteral("abc"));
    QWidget *canvas = plotOf(plot)->canvas();
    const QRect r = canvas->rect();
    const QPoint from(r.width() / 4, r.height() / 4), to(r.width() / 2, 3 * r.height() / 4);
    QElapsedTimer down;
    down.start();
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    QStringList said;
    for (int held = 0; held < 1500; held += 50) {
        QMouseEvent drag(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas, &drag);
        QTest::qWait(50);
        if (down.elapsed() < NotePlace::HeldNote::buttonWaitMs && QToolTip::isVisible()
            && QToolTip::text().startsWith(QLatin1String("X End ")))
            said << QToolTip::text();
    }
    QVERIFY2(said.isEmpty(), qPrintable(QStringLiteral("said while the button was down: ") + said.value(0)));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    QTest::qWait(300);
    QVERIFY(xEnd->value() != before);   // the zoom set the axis
    QVERIFY2(!QToolTip::isVisible() || !QToolTip::text().startsWith(QLatin1String("X End ")),
             qPrintable(QToolTip::text()));
}

// X End given abc, left by a press on Y Low whose release never reaches the
// program (it came up where no window of the program saw it): the note
// waited for the button, checking every 20 ms, for good. Now it waits while
// the button has been down for less than the longest wait, is said then,
// and once a button does come up (which hides any tool tip) is said again.
void CommandsAndNotesTest::noteWaitsForAButtonAWhileAtMost()
{
    DataPlot *plot = openCalculatorPlot();
    QVERIFY(plot);
    auto *xEnd = plot->findChild<RangeBox *>("rightStopSB");
    const QString shown = xEnd->text();
    retypeInto(xEnd, QStringLiteral("abc"));
    QToolTip::hideText();
    QWidget *yLow = plot->findChild<RangeBox *>("leftLowSB")->findChild<QLineEdit *>();
    QElapsedTimer down;
    down.start();
    QTest::mousePress(yLow, Qt::LeftButton);
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(Qt::LeftButton));
    const auto said = [] { return QToolTip::isVisible() && QToolTip::text().startsWith(QLatin1String("X End ")); };
    while (!said() && down.elapsed() < 20 * NotePlace::HeldNote::buttonWaitMs)
        QTest::qWait(20);
    QVERIFY2(said(), "never said while the button is reported down");
    // (the test's clock started before the press: never behind the note's)
    QVERIFY2(down.elapsed() >= NotePlace::HeldNote::buttonWaitMs, "said while the button was down");
    const QString note = QToolTip::text();
    QVERIFY2(note.startsWith(QStringLiteral("X End is back at %1").arg(shown)), qPrintable(note));
    // the release comes after all: the tool tip it hides is said again
    QTest::mouseRelease(yLow, Qt::LeftButton);
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(Qt::NoButton));
    QTRY_VERIFY2(showing(note), qPrintable(QToolTip::text()));
}

// A refused text in a box whose unit list the layout sets further from it
// than other rows (17 and 19 pixels on the differential page) or after
// another box that shares it: Tab, and the note names the unit the list
// shows; Down in the list (the page works with 3.0 MΩ now) takes the note
// away, and the box refused again names the new unit. The units are the
// form's.
void CommandsAndNotesTest::noteNamesTheUnitItsBoxWorksWith_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("next");   // the list's unit after Down
    QTest::newRow("BJT differential, RC") << "bjt2Rc" << "bjt2RcUnitCB" << "KΩ" << "MΩ";
    QTest::newRow("BJT differential, RE") << "bjt2Re" << "bjt2ReUnitCB" << "KΩ" << "MΩ";
    QTest::newRow("air flow, the rectangle's height (the unit after its width)")
        << "airRectH" << "airRectUnitCB" << "in" << "ft";
    QTest::newRow("BJT single, RC right beside its list") << "bjt1Rc" << "bjt1RcUnitCB" << "Ω" << "KΩ";
}

void CommandsAndNotesTest::noteNamesTheUnitItsBoxWorksWith()
{
    QFETCH(QString, box);
    QFETCH(QString, list);
    QFETCH(QString, unit);
    QFETCH(QString, next);
    auto *input = find<QAbstractSpinBox>(qPrintable(box));
    auto *units = find<QComboBox>(qPrintable(list));
    QVERIFY(input && units);
    bringToFront(input);
    QVERIFY(activeWindow(&window()));
    const int was = units->currentIndex();
    QCOMPARE(units->currentText(), unit);
    const auto refuse = [input] {
        retypeInto(input, QStringLiteral("abc"));
        QTest::keyClick(input, Qt::Key_Tab);
        QTRY_VERIFY2(QToolTip::isVisible() && QToolTip::text().contains(QLatin1String(" is back at ")),
                     qPrintable(QToolTip::text()));
    };
    refuse();
    const QString note = QToolTip::text();
    QCOMPARE(unitNamed(note, input), unit);

    units->setFocus(Qt::TabFocusReason);
    QTest::keyClick(units, Qt::Key_Down);
    QCOMPARE(units->currentText(), next);
    QTRY_VERIFY2(!showing(note), qPrintable(QStringLiteral("%1 shows %2; the note: %3").arg(list, next, note)));
    refuse();
    QCOMPARE(unitNamed(QToolTip::text(), input), next);
    QToolTip::hideText();
    units->setCurrentIndex(was);
}

// Every box of every page and of the LM317's dialogs given a text it refuses
// and left by Tab: the note names the unit written beside the box in its row
// (a list's unit or a label's, "°C/W" in a dialog), and where that is a list,
// another unit chosen in it takes the note away.
void CommandsAndNotesTest::everyNoteNamesTheUnitBesideItsBox()
{
    QVERIFY(activeWindow(&window()));
    QStringList faults;
    int lists = 0, labels = 0;
    const auto sweep = [&](QWidget *shownPart) {
        for (QAbstractSpinBox *box : shownPart->findChildren<QAbstractSpinBox *>()) {
            if (!isNumberBox(box) || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            ModalTools::closingBoxes([box] {
                retypeInto(box, QStringLiteral("abc"));
                QTest::keyClick(box, Qt::Key_Tab);
            });
            if (!QTest::qWaitFor([] { return QToolTip::isVisible() && QToolTip::text().contains(" is back at "); }))
                continue;
            const QString note = QToolTip::text();
            const QString unit = unitNamed(note, box);
            if (unit.isEmpty()) {
                QToolTip::hideText();
                continue;
            }
            QWidget *shown = unitShownBeside(box, unit);
            auto *list = qobject_cast<QComboBox *>(shown);
            if (!shown) {
                faults << QStringLiteral("%1 names %2, which its row does not show").arg(box->objectName(), unit);
            } else if (!list) {
                ++labels;
            } else {
                ++lists;
                const int was = list->currentIndex();
                list->setCurrentIndex(was == 0 ? 1 : 0);
                if (!QTest::qWaitFor([&note] { return !showing(note); }, 2000))
                    faults << QStringLiteral("%1: its note stays as %2 shows %3")
                                  .arg(box->objectName(), list->objectName(), list->currentText());
                list->setCurrentIndex(was);
            }
            QToolTip::hideText();
        }
    };
    for (QWidget *page : leafPages(window())) {
        bringToFront(page);
        sweep(page);
    }
    // the dialogs whose boxes have a unit beside them: the LM317's two
    for (const char *opener : {"lm317HeatSintTypeTB", "lm317JuncTempTB"}) {
        auto *button = find<QAbstractButton>(opener);
        QVERIFY(button);
        bringToFront(button);
        QVERIFY(activeWindow(&window()));
        // (the heat sink's button opens its dialog while the heat sink is chosen)
        QList<QGroupBox *> opened;
        for (QWidget *w = button->parentWidget(); w; w = w->parentWidget())
            if (auto *group = qobject_cast<QGroupBox *>(w); group && group->isCheckable() && !group->isChecked()) {
                group->setChecked(true);
                opened << group;
            }
        QVERIFY2(button->isVisible() && button->isEnabled(), opener);
        const int before = labels;
        QCOMPARE(ModalTools::answeringModals({[&sweep](QWidget *dialog) {
                                                 sweep(dialog);
                                                 QMetaObject::invokeMethod(dialog, "reject");
                                             }},
                                             [button] { QTest::mouseClick(button, Qt::LeftButton); }),
                 1);
        QVERIFY2(labels > before, opener);
        for (QGroupBox *group : opened)
            group->setChecked(false);
    }
    qInfo("%d notes name a unit list, %d a unit label", lists, labels);
    QVERIFY(lists > 50 && labels > 10);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// A refused text left by Tab, the note said; then the pointer moves across
// every input of the box's window, rests on each (which asks for its tool
// tip) and leaves the window: the note stays, with its text, however long
// the pointer takes. A click on another input ends it. The main window
// (Conversion › Pressure, Bar; the differential page's RC), the heat sink
// selector dialog and the plot window (Y High, the calibration).
void CommandsAndNotesTest::noteStaysWhereverThePointerGoes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("opener");   // "" the main window, "plot" the plot window, else the dialog's button
    QTest::newRow("Pressure, Bar") << "ps2" << "";
    QTest::newRow("BJT differential, RC") << "bjt2Rc" << "";
    QTest::newRow("heat sink selector, length") << "heatSinkLength" << "hsHeatSinkSetPB";
    QTest::newRow("plot window, Y High") << "leftHighSB" << "plot";
    QTest::newRow("plot window, calibration") << "horCalibrationSB" << "plot";
}

void CommandsAndNotesTest::noteStaysWhereverThePointerGoes()
{
    QFETCH(QString, box);
    QFETCH(QString, opener);
    // What the pointer did to the note, and whether a click ended it.
    QString fault = QStringLiteral("no note");
    bool clickEnded = false;
    const auto tryIn = [&box, &fault, &clickEnded](QWidget *window) {
        auto *input = window->findChild<QAbstractSpinBox *>(box);
        if (!input)
            return;
        retypeInto(input, QStringLiteral("abc"));
        QTest::keyClick(input, Qt::Key_Tab);
        if (!QTest::qWaitFor([] { return QToolTip::isVisible() && QToolTip::text().contains(" is back at "); }))
            return;
        const QString note = QToolTip::text();
        fault = pointerAcross(window, note);
        QAbstractSpinBox *other = nullptr;
        for (QAbstractSpinBox *b : window->findChildren<QAbstractSpinBox *>())
            if (b != input && b->isVisible() && b->isEnabled() && !b->isReadOnly())
                other = b;
        if (!other)
            other = input;
        QTest::mouseClick(other->findChild<QLineEdit *>(), Qt::LeftButton);
        clickEnded = QTest::qWaitFor([&note] { return !showing(note); });
    };
    if (opener == QLatin1String("plot")) {
        DataPlot *plot = openCalculatorPlot();
        QVERIFY(plot);
        tryIn(plot);
    } else if (!opener.isEmpty()) {
        auto *button = find<QAbstractButton>(qPrintable(opener));
        QVERIFY(button);
        bringToFront(button);
        QVERIFY(activeWindow(&window()));
        QCOMPARE(ModalTools::answeringModals({[&tryIn](QWidget *dialog) {
                                                 tryIn(dialog);
                                                 QMetaObject::invokeMethod(dialog, "reject");
                                             }},
                                             [button] { QTest::mouseClick(button, Qt::LeftButton); }),
                 1);
    } else {
        QWidget *input = find<QAbstractSpinBox>(qPrintable(box));
        QVERIFY(input);
        bringToFront(input);
        QVERIFY(activeWindow(&window()));
        tryIn(&window());
    }
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(clickEnded, "a click on another box left the note");
}

QTEST_MAIN(CommandsAndNotesTest)
#include "tst_commandsandnotes.moc"
