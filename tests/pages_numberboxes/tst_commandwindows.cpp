// A command that opens a window (a print preview, a file dialog, a page's
// dialog, a menu, help, a plot window) acts on the entry open in its window:
// the number typed is taken, and everything the page or plot draws from it has
// followed, before the new window shows or paints. Driven with real clicks
// and keys on the windows as main() builds them, in two states of the window
// typed in: the active window, and a window the window system has not made
// the active one while its box takes the keys (a display without a window
// manager gives keys to the window under the pointer, and a window is made
// active again only a while after a dialog over it closes).

#include <QtTest>

#include <QAbstractSpinBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

#include <utility>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot.h>

#include "boxvalues.h"
#include "bringtofront.h"
#include "modaltools.h"
#include "pagelook.h"
#include "plot/dataplot.h"
#include "quarvelfixture.h"
#include "quarvelform.h"
#include "sineplot.h"
#include "typing.h"

using QuarvelFixture::find;
using QuarvelFixture::window;

namespace {

// What the window typed in shows: its inputs and labels, and a plot's
// curves and axes.
QStringList looks(QWidget *window)
{
    return pageShows(window) + plotData(window);
}

// What the window of `typed` showed, and the number the box held, when the
// window a command opened first painted (a print preview draws its sheet as
// it opens) or showed; that window is closed again at once.
class OpenedWindow : public QObject
{
public:
    OpenedWindow(QAbstractSpinBox *typed) : typed(typed) { qApp->installEventFilter(this); }
    ~OpenedWindow() override { qApp->removeEventFilter(this); }

    QString kind;
    QStringList seen;
    double held = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Polish) {
            if (auto *preview = qobject_cast<QPrintPreviewDialog *>(w))
                connect(preview, &QPrintPreviewDialog::paintRequested, this, [this, preview] { look(preview); });
        } else if (event->type() == QEvent::Show && w->isWindow() && w->windowType() != Qt::ToolTip
                   && w != typed->window() && w != &window()) {
            look(w);
            QTimer::singleShot(0, w, [w] {
                if (auto *dialog = qobject_cast<QDialog *>(w))
                    dialog->reject();
                else
                    w->close();
            });
        }
        return false;
    }

private:
    void look(QWidget *opened)
    {
        if (!kind.isEmpty())
            return;
        kind = QString::fromLatin1(opened->metaObject()->className());
        seen = looks(typed->window());
        held = valueOf(typed);
    }

    QAbstractSpinBox *const typed;
};

// A window of the program's own that takes the activation away, as another
// program's window would.
QWidget &elsewhere()
{
    static QWidget other;
    other.resize(200, 100);
    return other;
}

} // namespace

class CommandWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void commandShowsTheEntry_data();
    void commandShowsTheEntry();
};

void CommandWindowsTest::initTestCase()
{
    QVERIFY(activeWindow(&window()));
}

void CommandWindowsTest::cleanup()
{
    ModalTools::closePlots();
    elsewhere().hide();
    QVERIFY(activeWindow(&window()));
}

// Each command that opens a window, with a number typed and not yet taken in a
// box of its window: the box holds that number, and the window shows what
// follows from it (the plot recalibrated, its axis at the bound typed; the
// page's figures), when the new window first paints or shows. With a text
// the box refuses, the box and its window are given back and the click does
// only that: no window opens. (The calibration is the one box that waits for
// its number to be taken; every other box follows the number as it is typed,
// so there the text refused is what a command could act on unseen.)
void CommandWindowsTest::commandShowsTheEntry_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("before");   // what the box holds before the keys
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("typed");    // what the keys give; NaN: a text the box refuses
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("active");     // the window typed in is the active one

    struct Box
    {
        const char *box;
        double before;
        const char *keys;
        double typed;
    };
    const Box calibration{"horCalibrationSB", 7, "9", 9}, yHigh{"leftHighSB", 1, "3", 3};
    const auto refusing = [](Box b) {
        b.keys = "1 5";
        b.typed = qQNaN();
        return b;
    };
    const auto add = [](const char *name, const Box &b, const char *command, bool active) {
        QTest::newRow(qPrintable(QStringLiteral("%1, %2 %3, %4")
                                     .arg(name, b.box, b.keys, active ? "active" : "not active")))
            << b.box << b.before << b.keys << b.typed << command << active;
    };
    // the plot window: Print, Save, the legend's menu
    for (const auto &[name, command] : {std::pair{"plot's Print", "plotPrintTB"}, std::pair{"plot's Save", "plotSaveTB"},
                                        std::pair{"plot's legend menu", "legend"}}) {
        add(name, calibration, command, true);
        add(name, calibration, command, false);
        add(name, refusing(calibration), command, false);
    }
    add("plot's Print", yHigh, "plotPrintTB", false);
    add("plot's Print", refusing(yHigh), "plotPrintTB", false);
    // the main window's PRINT and the pages' dialogs, help, files and plot
    const std::pair<const char *, std::pair<Box, const char *>> mainRows[] = {
        {"PRINT", {{"ohmVolt", 12, "7", 7}, "printTB"}},
        {"heat-sink selector", {{"hsDevPower", 10, "25", 25}, "hsHeatSinkSetPB"}},
        {"package selection", {{"hsDevPower", 10, "25", 25}, "hsPackagePB"}},
        {"op-amp's model data", {{"opampSupply", 15, "12", 12}, "opampShowSettingsTB"}},
        {"LM317 heat sink", {{"lm317Vin", 15, "20", 20}, "lm317HeatSintTypeTB"}},
        {"LM317 thermal figures", {{"lm317Vin", 15, "20", 20}, "lm317JuncTempTB"}},
        {"BJT help", {{"bjt1Vp", 12, "15", 15}, "relatedHelpTB"}},
        {"calculator's Load", {{"calculatorDecimals", 6, "4", 4}, "calculatorLoadPB"}},
        {"calculator's Save", {{"calculatorDecimals", 6, "4", 4}, "calculatorSavePB"}},
        {"calculator's Help", {{"calculatorDecimals", 6, "4", 4}, "calculatorHelpPB"}},
        {"calculator's Plot", {{"calculatorDecimals", 6, "4", 4}, "calculatorPlotPB"}},
        {"Evaluate, iterating and plotting", {{"calculatorDecimals", 6, "4", 4}, "evaluatePB"}},
    };
    for (const auto &[name, row] : mainRows) {
        add(name, row.first, row.second, false);
        add(name, refusing(row.first), row.second, false);
    }
}

void CommandWindowsTest::commandShowsTheEntry()
{
    QFETCH(QString, box);
    QFETCH(double, before);
    QFETCH(QString, keys);
    QFETCH(double, typed);
    QFETCH(QString, command);
    QFETCH(bool, active);

    const bool onPlot = box == QLatin1String("horCalibrationSB") || box == QLatin1String("leftHighSB");
    QTemporaryDir folder;
    QWidget *own = &window();
    QAbstractSpinBox *input = nullptr;
    QWidget *target = nullptr;
    if (onPlot) {
        DataPlot *plot = openSinePlot(folder.path());
        QVERIFY(plot);
        own = plot;
        input = plot->findChild<QAbstractSpinBox *>(box);
        target = command == QLatin1String("legend")
                     ? static_cast<QWidget *>(plot->findChild<QwtPlot *>()->legend()->findChild<QwtLegendLabel *>())
                     : plot->findChild<QToolButton *>(command);
    } else {
        input = find<QAbstractSpinBox>(qPrintable(box));
        target = find<QWidget>(qPrintable(command));
        bringToFront(input);
        Ui_QuarvelClass &ui = window().ui;
        if (command == QLatin1String("calculatorLoadPB") || command == QLatin1String("calculatorSavePB")) {
            // Load and Save are the expert's
            ui.calculatorExpertGB->setChecked(true);
            emit ui.calculatorExpertGB->clicked(true);
        }
        if (command == QLatin1String("evaluatePB"))
            ui.calculatorIterGB->setChecked(true);   // Evaluate opens the plot of its points
        if (command == QLatin1String("calculatorPlotPB")) {
            // a plot of the points an iteration gave
            ui.calculatorIterGB->setChecked(true);
            QTest::mouseClick(ui.evaluatePB, Qt::LeftButton);
            ModalTools::closePlots();
        }
        if (command.startsWith(QLatin1String("lm317")))
            ui.lm317UseHeatSink->setChecked(true);   // the heat sink's figures are asked for with it
    }
    QVERIFY(input && target && target->isEnabled());
    QVERIFY(activeWindow(own));
    // The number before, taken as a user takes it (typed, Enter).
    retypeInto(input, QString::number(before));
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(valueOf(input), before);
    const QStringList shownBefore = looks(own);
    if (!active) {
        QVERIFY(activeWindow(&elsewhere()));
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->window() != own);
    }

    retypeInto(input, keys);
    QCOMPARE(input->text(), keys);
    OpenedWindow opened(input);
    QTest::mouseClick(target, Qt::LeftButton);
    if (qIsNaN(typed)) {
        // given back, and nothing opened
        QTest::qWait(200);
        QVERIFY2(opened.kind.isEmpty(), qPrintable(opened.kind + " opened"));
        QCOMPARE(valueOf(input), before);
        const QStringList now = looks(own);
        QVERIFY2(now == shownBefore, qPrintable(differences(shownBefore, now)));
        return;
    }
    QTRY_VERIFY2(!opened.kind.isEmpty(), "no window opened");
    QTRY_VERIFY(!QApplication::activeModalWidget() && !QApplication::activePopupWidget());
    for (DataPlot *plot : ModalTools::plotWindows())
        if (plot != own)
            plot->close();

    QCOMPARE(opened.held, typed);
    QCOMPARE(valueOf(input), typed);
    // what the opened window saw is the window once the entry has ended
    const QStringList now = looks(own);
    QVERIFY2(opened.seen == now, qPrintable(opened.kind + ":\n" + differences(opened.seen, now)));
}

QTEST_MAIN(CommandWindowsTest)
#include "tst_commandwindows.moc"
