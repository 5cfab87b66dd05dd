// The plot window as the program opens it, through main()'s window: a script
// typed into Math › Calculator (Expert, "Iterate and Plot"), F5.
//
// - A file holds what the plot draws: a point the plot leaves out, for a NaN
//   or an infinity in its x or in its y, is a gap in every file the window
//   writes of the curve (DIF "not available", a word in the plain list,
//   empty comma fields and cells, silence), and every point it draws is
//   written whole: the curve menu's Export entries and the Save button,
//   clicked, the file names typed.
// - The statistics page shows the exact figures of the points drawn, each
//   rounded once, at any number of points and any offset.
// - The calibration box reads as every number box does: it keeps the digits
//   typed, more than a double holds among them, and the curve takes the
//   double nearest them; what it cannot hold it refuses, and says so.

#include <QtTest>

#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "bringtofront.h"
#include "modaltools.h"
#include "plot/dataplot.h"
#include "plottestsupport.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

using QuarvelFixture::window;

namespace {

// x = 0, 1e308, then 2e308 and on, past the largest double: infinite, with y
// finite. Two points are drawn.
const QString pastTheDoubles = QStringLiteral("iterate 5\nstep 1e308\nexpr = 0.9");
// x = 0 ... 4, finite: y = NaN (the root of -1), 0, 1, infinite (a division
// by 0), -sqrt(3). Three points are drawn.
const QString holesInY = QStringLiteral("iterate 5\nstep 1\nexpr = sqrt(x - 1) / (3 - x)");

bool activeWindow(QWidget *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// A check box of a group box ticked as a user ticks it: focused, Space.
void tick(QGroupBox *group)
{
    if (group->isChecked())
        return;
    group->setFocus(Qt::TabFocusReason);
    QTest::keyClick(group, Qt::Key_Space);
}

// The script typed into the calculator's editor in Expert mode with "Iterate
// and Plot" ticked, and F5: the plot window it opens (null when none does).
DataPlot *plotScript(const QString &script)
{
    ModalTools::closePlots();
    Quarvel &w = window();
    Ui_QuarvelClass &ui = w.ui;
    bringToFront(ui.calculatorEditor);
    if (!activeWindow(&w))
        return nullptr;
    tick(ui.calculatorExpertGB);
    tick(ui.calculatorIterGB);
    QPlainTextEdit *editor = ui.calculatorEditor;
    editor->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, lines[i]);
    }
    if (editor->toPlainText() != script)
        return nullptr;
    ModalTools::closingBoxes([editor] {
        QTest::keyClick(editor, Qt::Key_F5);
        (void)QTest::qWaitFor([] { return !ModalTools::plotWindows().isEmpty(); }, 5000);
    });
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    return plots.size() == 1 && activeWindow(plots.first()) ? plots.first() : nullptr;
}

// Clicks the entry of the menu on the screen now whose text is `text`, once
// that menu is up; false when none comes.
bool clickMenuEntry(const QString &text)
{
    QAction *entry = nullptr;
    QMenu *menu = nullptr;
    (void)QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu)
            for (QAction *action : menu->actions())
                if (action->text() == text)
                    entry = action;
        return entry != nullptr;
    }, 3000);
    if (!entry)
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    return true;
}

// The next file dialog is given the name, typed, and Enter.
void typeIntoFileDialog(const QString &path)
{
    PlotTest::onNextModal([path](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name) {
            static_cast<QFileDialog *>(dialog)->reject();
            return;
        }
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    }, &QFileDialog::staticMetaObject);
}

// Writes the curve to path by its route: "Save" (the Save button) or the
// curve menu's Export entry of that name, reached by a click on the curve's
// legend entry.
void writeFile(DataPlot *plot, const QString &route, const QString &path)
{
    typeIntoFileDialog(path);
    if (route == QLatin1String("Save")) {
        QTest::mouseClick(plot->findChild<QToolButton *>(QStringLiteral("plotSaveTB")), Qt::LeftButton);
        return;
    }
    PlotTest::onNextModal([route](QWidget *) {
        if (clickMenuEntry(QStringLiteral("Export")))
            clickMenuEntry(route);
    }, &QMenu::staticMetaObject);
    auto *legend = plot->findChild<QwtPlot *>()->legend()->findChild<QwtLegendLabel *>();
    QTest::mouseClick(legend, Qt::LeftButton);
}

// Every point's text in the file, in order: what the file holds for it. A
// DIF tuple gives its number or "NA"; a plain list or comma text its line; a
// workbook row its two cells ("-" for an empty one, numbers as Python writes
// them; the rows after the last cell written are empty); a WAV frame its
// sample over full scale, to six places.
QStringList pointsIn(const QString &path, int count)
{
    const QByteArray bytes = PlotTest::readFile(path);
    QStringList points;
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".dif"))) {
        const QList<QByteArray> lines = bytes.split('\n');
        const int data = int(lines.indexOf("DATA"));
        // after the title's tuple: BOT, 0,value, V or NA, -1,0
        for (int i = data + 8; i + 3 < lines.size() && lines[i] == "BOT"; i += 4)
            points << (lines[i + 2] == "NA" ? QStringLiteral("NA") : QString::fromLatin1(lines[i + 1].mid(2)));
    } else if (lower.endsWith(QLatin1String(".xls"))) {
        const QByteArray out = PlotTest::runPython(
            QStringLiteral("import sys, xlrd\n"
                           "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                           "for r in range(1, int(sys.argv[2]) + 1):\n"
                           "    print(' '.join('-' if r >= s.nrows or c >= s.ncols\n"
                           "                   or s.cell_type(r, c) in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK)\n"
                           "                   else repr(s.cell_value(r, c)) for c in range(2)))\n"),
            {path, QString::number(count)});
        points = QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    } else if (lower.endsWith(QLatin1String(".wav"))) {
        const QByteArray out = PlotTest::runPython(
            QStringLiteral("import sys, wave\n"
                           "w = wave.open(sys.argv[1], 'rb')\n"
                           "data = w.readframes(w.getnframes())\n"
                           "for i in range(0, len(data), 3):\n"
                           "    print('%g' % round(int.from_bytes(data[i:i + 3], 'little', signed=True) / 2**23, 6))\n"),
            {path});
        points = QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    } else {
        points = QString::fromLatin1(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        points.removeAll(QStringLiteral("EOD"));
    }
    return points;
}

} // namespace

class PlotLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fileHoldsWhatThePlotDraws_data();
    void fileHoldsWhatThePlotDraws();
    void calibrationKeepsTheDigitsTyped_data();
    void calibrationKeepsTheDigitsTyped();
    void statisticsOfTheCalculatorsPlot_data();
    void statisticsOfTheCalculatorsPlot();

private:
    QTemporaryDir dir;
};

void PlotLiveTest::initTestCase()
{
    QVERIFY(dir.isValid());
}

void PlotLiveTest::cleanup()
{
    ModalTools::closePlots();
}

void PlotLiveTest::fileHoldsWhatThePlotDraws_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("route");   // "Save", or the entry of the curve menu's Export
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("points");

    // x: 0, 1e308, inf, inf, inf; y: 0.9 throughout
    const QString a = pastTheDoubles;
    QTest::newRow("x past the doubles, Left Data DIF")
        << a << "Left Data" << "y.dif" << QStringList{"0.9", "0.9", "NA", "NA", "NA"};
    QTest::newRow("x past the doubles, Left Data text")
        << a << "Left Data" << "y.txt" << QStringList{"0.9", "0.9", "nan", "nan", "nan"};
    QTest::newRow("x past the doubles, Bottom Data DIF")
        << a << "Bottom Data" << "x.dif" << QStringList{"0", "1e+308", "NA", "NA", "NA"};
    QTest::newRow("x past the doubles, Bottom Data text")
        << a << "Bottom Data" << "x.txt" << QStringList{"0", "1e+308", "inf", "inf", "inf"};
    QTest::newRow("x past the doubles, Excel")
        << a << "Excel" << "xy.xls" << QStringList{"0.0 0.9", "1e+308 0.9", "- -", "- -", "- -"};
    QTest::newRow("x past the doubles, Wav")
        << a << "Wav" << "y.wav" << QStringList{"0.9", "0.9", "0", "0", "0"};
    QTest::newRow("x past the doubles, Save as comma text")
        << a << "Save" << "raw.txt" << QStringList{"0,0.9", "1e+308,0.9", ",", ",", ","};
    QTest::newRow("x past the doubles, Save as WAV")
        << a << "Save" << "saved.wav" << QStringList{"0.9", "0.9", "0", "0", "0"};

    // x: 0 ... 4; y: NaN, 0, 1, inf, -1.7320508075688772 (Python's repr of
    // -sqrt(3)); full scale is 1 in a WAV file
    const QString b = holesInY;
    QTest::newRow("holes in y, Left Data DIF")
        << b << "Left Data" << "y.dif" << QStringList{"NA", "0", "1", "NA", "-1.7320508075688772"};
    QTest::newRow("holes in y, Left Data text")
        << b << "Left Data" << "y.txt" << QStringList{"nan", "0", "1", "inf", "-1.7320508075688772"};
    QTest::newRow("holes in y, Bottom Data DIF")
        << b << "Bottom Data" << "x.dif" << QStringList{"NA", "1", "2", "NA", "4"};
    QTest::newRow("holes in y, Bottom Data text")
        << b << "Bottom Data" << "x.txt" << QStringList{"nan", "1", "2", "nan", "4"};
    QTest::newRow("holes in y, Excel")
        << b << "Excel" << "xy.xls" << QStringList{"- -", "1.0 0.0", "2.0 1.0", "- -", "4.0 -1.7320508075688772"};
    QTest::newRow("holes in y, Wav") << b << "Wav" << "y.wav" << QStringList{"0", "0", "1", "0", "-1"};
    QTest::newRow("holes in y, Save as comma text")
        << b << "Save" << "raw.txt" << QStringList{",", "1,0", "2,1", ",", "4,-1.7320508075688772"};
}

void PlotLiveTest::fileHoldsWhatThePlotDraws()
{
    QFETCH(QString, script);
    QFETCH(QString, route);
    QFETCH(QString, name);
    QFETCH(QStringList, points);
    DataPlot *plot = plotScript(script);
    QVERIFY(plot);
    // (a calibration of 1 is a sample rate of 1 Hz: the sound is written)
    const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(',')
                                      + QLatin1Char('-') + name);
    writeFile(plot, route, path);
    QTRY_VERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(pointsIn(path, points.size()), points);
}

// The calibration typed and Enter: the box shows the digits typed, and the
// curve's x values (x = i c / n for n samples) are worked from the double
// nearest them; or the box refuses the text and says so, and shows the
// calibration it holds.
void PlotLiveTest::calibrationKeepsTheDigitsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("rate");       // of the curve's WAV file: the whole hertz shown (0: none)
    QTest::addColumn<QString>("note");   // "" for a number taken
    QTest::newRow("more digits than a double holds")
        << "987654321.87654321" << "987654321.87654321" << 987654321 << "";
    QTest::newRow("a hair below the maximum") << "999999999.99999997" << "999999999.99999997" << 999999999 << "";
    QTest::newRow("with an exponent") << "9.8765432187654321e8" << "987654321.87654321" << 987654321 << "";
    QTest::newRow("with a decimal comma") << "-0,00000001" << "-0.00000001" << 0 << "";
    QTest::newRow("a few digits") << "2.5" << "2.50000000" << 2 << "";
    QTest::newRow("past the maximum by its last digit")
        << "1000000000.00000001" << "1.00000000" << 0
        << "Horizontal Calibration is back at 1.00000000: it takes -1000000000 to 1000000000, not "
           "1000000000.00000001.";
    QTest::newRow("a decimal more than it shows")
        << "0.123456789" << "1.00000000" << 0
        << "Horizontal Calibration is back at 1.00000000: it takes -1000000000 to 1000000000 with at most "
           "8 decimals, not 0.123456789.";
}

void PlotLiveTest::calibrationKeepsTheDigitsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, rate);
    QFETCH(QString, note);
    DataPlot *plot = plotScript(QStringLiteral("iterate 4\nstep 1\nexpr = x"));
    QVERIFY(plot);
    auto *box = plot->findChild<QDoubleSpinBox *>(QStringLiteral("horCalibrationSB"));
    QToolTip::hideText();
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), shown);
    const auto *curve = static_cast<QwtPlotCurve *>(
        plot->findChild<QwtPlot *>()->itemList(QwtPlotItem::Rtti_PlotCurve).first());
    if (!note.isEmpty()) {
        QTRY_COMPARE(QToolTip::text(), note);
        QCOMPARE(curve->sample(3).x(), 3.0);   // as the calculator gave it
        return;
    }
    // the double nearest the figure typed, read here with a point
    const double c = QString(typed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    QCOMPARE(box->value(), c);
    QCOMPARE(curve->sample(3).x(), 3 * (c / 4));
    // taken again as it shows, it is the same number
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, shown);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), shown);
    if (rate == 0)
        return;
    const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + ".wav");
    writeFile(plot, QStringLiteral("Wav"), path);
    QTRY_VERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(PlotTest::runPython(QStringLiteral("import sys, wave\nprint(wave.open(sys.argv[1], 'rb').getframerate())\n"),
                                 {path}).trimmed().toInt(),
             rate);
}

// The calculator's plot, its statistics page opened with the Stat. button:
// minimum, maximum, mean, sigma; energy, power, norm, RMS. The figures of
// 10^6 points are those of tests/calc/math/statistics_reference.py, which
// works them exactly from the same doubles (numpy's std of the first gives
// the same 7.07107e-07); a sum taken in doubles gave a sigma of 1.29463e-06
// and 1.16903e-06 (for 0). The norm of 1.5e308 twice lies past the largest
// double, and is written as the energy and power are, not as "inf".
void PlotLiveTest::statisticsOfTheCalculatorsPlot_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("10^6 points of 123456.789 + 1e-6 sin(x)")
        << "iterate 1000000\nstep 1\nexpr = 123456.789+0.000001*sin(x)"
        << QStringList{"123457", "123457", "123457", "7.07107e-07", "1.52416e+16", "1.52416e+10", "1.23457e+08",
                       "123457"};
    QTest::newRow("10^6 points of 100000.1")
        << "iterate 1000000\nstep 1\nexpr = 100000.1"
        << QStringList{"100000", "100000", "100000", "0", "1e+16", "1e+10", "1e+08", "100000"};
    QTest::newRow("1.5e308 twice")
        << "iterate 2\nstep 1\nexpr = 1.5*10^308"
        << QStringList{"1.5e+308", "1.5e+308", "1.5e+308", "0", "4.5e+616", "2.25e+616", "2.12132e+308", "1.5e+308"};
}

void PlotLiveTest::statisticsOfTheCalculatorsPlot()
{
    QFETCH(QString, script);
    QFETCH(QStringList, cells);
    DataPlot *plot = plotScript(script);
    QVERIFY(plot);
    QTest::mouseClick(plot->findChild<QToolButton *>(QStringLiteral("plotStatTB")), Qt::LeftButton);
    auto *table = plot->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QVERIFY(table->isVisible());
    QStringList shown;
    for (int column : {1, 3})
        for (int row = 0; row < 4; ++row)
            shown << table->item(row, column)->text();
    QCOMPARE(shown, cells);
}

QTEST_MAIN(PlotLiveTest)
#include "plotlive_test.moc"
