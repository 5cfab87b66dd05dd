// The Calculator page driven through the real window: easy mode report lines,
// iterate and script runs with their points and plot windows, the error boxes,
// the mode switches and the help page.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <memory>

#include <qwt_plot.h>
#include <qwt_text.h>

#include "ExprParser/ExprParser.h"
#include "bringtofront.h"
#include "calc/math/calculator.h"
#include "modaltools.h"
#include "helper.h"
#include "plotrounds.h"
#include "plot/dataplot.h"
#include "qtmathparser.h"
#include "quarvelfixture.h"
#include "quarvelform.h"
#include "timebudget.h"
#include "typing.h"

using namespace QuarvelFixture;

namespace {

// The f(y) box in front and focused in the shown, active window, as when the
// user types into it (its completion and its refusals act on a focused box).
void focusCalculatorBox()
{
    Quarvel &w = window();
    QComboBox *box = w.ui.calculatorCB;
    bringToFront(box);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    box->setFocus();
    QTRY_VERIFY(box->lineEdit()->hasFocus());
}

} // namespace

class CalculatorPageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void easyMode_data();
    void easyMode();
    void easyModeError();
    void typedTextIsEvaluated_data();
    void typedTextIsEvaluated();
    void tooLongIsRefused_data();
    void tooLongIsRefused();
    void emptyExpression_data();
    void emptyExpression();
    void iterateDefaultPage();
    void iterateRange_data();
    void iterateRange();
    void iterateOverAPole_data();
    void iterateOverAPole();
    void plotStatisticsFollowTheCalibration_data();
    void plotStatisticsFollowTheCalibration();
    void iterateFailureLeavesNothing();
    void iterateAboveTheLimit();
    void longRunCanBeStopped();
    void workedScript();
    void scriptDefaultsAndComparisons();
    void scriptDefinitions();
    void suffixBeforeADefinitionOfItsName();
    void scriptRefused_data();
    void scriptRefused();
    void longRefusedTextQuotedAtOnce_data();
    void longRefusedTextQuotedAtOnce();
    void scriptLinesTypedAndRun_data();
    void scriptLinesTypedAndRun();
    void scriptComments();
    void plotButton();
    void closedPlotGivesBackItsMemory();
    void closedPlotLeavesNoWindow_data();
    void closedPlotLeavesNoWindow();
    void plotOpenAtQuitIsFreed();
    void lastPointsGoWithTheWindow();
    void plotWithNothingToPlot_data();
    void plotWithNothingToPlot();
    void suffixedNumbersAreTheirDecimals();
    void modes();
    void helpPage();
    void helpPageListsEverything();

private:
    void setMode(bool easy, bool iterate);
    void setIterate(int points, double start, double step);
};

void CalculatorPageTest::setMode(bool easy, bool iterate)
{
    Ui_QuarvelClass &ui = window().ui;
    ui.calculatorEasyGB->setChecked(easy);
    ui.calculatorExpertGB->setChecked(!easy);
    ui.calculatorIterGB->setChecked(iterate);
}

void CalculatorPageTest::setIterate(int points, double start, double step)
{
    Ui_QuarvelClass &ui = window().ui;
    ui.calculateIterations->setValue(points);
    ui.calculatorXvalue->setValue(start);
    ui.calculatorStep->setValue(step);
}

void CalculatorPageTest::init()
{
    Ui_QuarvelClass &ui = window().ui;
    ModalTools::closePlots();
    clearLog();
    setMode(true, false);
    setIterate(360, 0, 1);
    ui.calculatorDecimals->setValue(6);
    ui.calculatorCB->setCurrentIndex(0);
    ui.calculatorTitle->setText(QStringLiteral("PLOT"));
    ui.calculatorHor->setText(QStringLiteral("X"));
    ui.calculatorVer->setText(QStringLiteral("Y"));
}

void CalculatorPageTest::cleanupTestCase()
{
    ModalTools::closePlots();
}

void CalculatorPageTest::easyMode_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("line");
    QTest::newRow("2 pi") << "2*pi" << 6 << "> 6.28319";
    QTest::newRow("2 pi, no decimals") << "2*pi" << 0 << "> 6";
    QTest::newRow("half") << "1/2" << 6 << "> 0.5";
    QTest::newRow("speed of light") << "c" << 6 << "> 2.99792e+08";
    QTest::newRow("gravity") << "g" << 8 << "> 9.80665";
    // The exact SI values: h = 6.62607015e-34 J s, e = 1.602176634e-19 C, so
    // h/e = 4.135667696...e-15 V s (the 2006 figures gave 6.6260689633e-34
    // and 1.6021764874e-19).
    QTest::newRow("h") << "h" << 10 << "> 6.62607015e-34";
    QTest::newRow("ec") << "ec" << 12 << "> 1.602176634e-19";
    QTest::newRow("h over ec") << "h/ec" << 10 << "> 4.135667697e-15";
    QTest::newRow("eV is ec joules") << "1eV/ec" << 12 << "> 1";
    QTest::newRow("run variables are 0") << "x+y+i+oa+dT+len+ans" << 6 << "> 0";
    QTest::newRow("suffix divides") << "1/2k" << 6 << "> 0.0005";
    QTest::newRow("kilo volt") << "2kV" << 6 << "> 2000";
    QTest::newRow("keV") << "5keV" << 6 << "> 8.01088e-16";
    QTest::newRow("TeV") << "5TeV" << 6 << "> 8.01088e-07";
    QTest::newRow("RC time") << "10k * 10uF" << 6 << "> 0.1";
    QTest::newRow("isFinite reachable") << "isFinite(1/0) + isFinite(1)" << 6 << "> 1";
    QTest::newRow("hex digits") << "hex(1F) + bin(11)" << 6 << "> 34";
    // 2^57 + 17 is read whole and rounded once, to 2^57 + 32 (it gave 2^57).
    QTest::newRow("hex past 53 bits") << "hex(200000000000011)-144115188075855872" << 6 << "> 32";
    QTest::newRow("hex past the doubles") << "hex(1" + QString(256, '0') + ")" << 6 << "> inf";
    QTest::newRow("comparison") << "3 >= 2" << 6 << "> 1";
    // The rules the help page warns of, as this parser reads them.
    QTest::newRow("unary minus before power") << "-2^2" << 6 << "> 4";
    QTest::newRow("powers from the left") << "2^3^2" << 6 << "> 64";
    QTest::newRow("blanks removed") << "2 3" << 6 << "> 23";
    QTest::newRow("power of ten instead of exponent") << "10 ^ -3" << 6 << "> 0.001";
    QTest::newRow("suffix instead of exponent") << "1mA" << 6 << "> 0.001";
    // A unit apart from its number (before: "Undefined variable: '10kHz'").
    QTest::newRow("blank before kHz") << "10 kHz" << 6 << "> 10000";
    QTest::newRow("blank before uF") << "4.7 uF" << 6 << "> 4.7e-06";
    QTest::newRow("blanks around units") << "1 / (2 k * 100 nF)" << 6 << "> 5000";
    // A number with a suffix is the decimal it writes (before: 2.2 times
    // 10^-9 gave 2.2000000000000003e-09, and 76.3mF == 0.0763 gave 0). The
    // double nearest to 2.2e-9 prints 2.1999999999999998e-09 with 17 digits
    // (Python: '%.17g' % 2.2e-9).
    QTest::newRow("2.2nF to 17 digits") << "2.2nF" << 17 << "> 2.1999999999999998e-09";
    QTest::newRow("2.2nF is 0.0000000022") << "2.2nF == 0.0000000022" << 6 << "> 1";
    QTest::newRow("76.3mF is 0.0763") << "76.3mF == 0.0763" << 6 << "> 1";
    QTest::newRow("4.7 kilo over 4700") << "4.7k == 4700 & 0.1uF == 0.0000001" << 6 << "> 1";
    QTest::newRow("infinity") << "1/0" << 6 << "> inf";
    QTest::newRow("not a number") << "0/0" << 6 << "> NaN";
}

void CalculatorPageTest::easyMode()
{
    QFETCH(QString, expression);
    QFETCH(int, decimals);
    QFETCH(QString, line);
    window().ui.calculatorCB->setEditText(expression);
    window().ui.calculatorDecimals->setValue(decimals);
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
    QCOMPARE(logLines(), QStringList{line});
    QVERIFY(ModalTools::plotWindows().isEmpty());
}

void CalculatorPageTest::easyModeError()
{
    window().ui.calculatorCB->setEditText(QStringLiteral("2 * foo"));
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("PARSER ERROR"));
    QVERIFY2(boxes[0].text.contains(QLatin1String("foo")), qPrintable(boxes[0].text));
    QCOMPARE(window().ui.outputLog->toPlainText(), QString());

    // A number has no exponent part, as the help page says.
    for (const char *text : {"1e-3", "1.5e-3", "2e3"}) {
        window().ui.calculatorCB->setEditText(QLatin1String(text));
        const QList<ModalTools::Box> refused = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused[0].title, QStringLiteral("PARSER ERROR"));
        QCOMPARE(window().ui.outputLog->toPlainText(), QString());
    }
}

// Typed key by key and Enter, as a user does: the box evaluates the text typed,
// never an earlier entry it completed the text to (before: "2" after "2*pi"
// gave 6.28319, "sin(" gave 0 from "sin(x * pi / 180)").
void CalculatorPageTest::typedTextIsEvaluated_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");   // empty: a PARSER ERROR box naming `error`
    QTest::addColumn<QString>("error");
    QTest::newRow("2 after 2*pi") << "2*pi" << "2" << "> 2" << "";
    QTest::newRow("10 after 10k*2") << "10k*2" << "10" << "> 10" << "";
    QTest::newRow("sin( after the first item") << "" << "sin(" << "" << "bracket";
    QTest::newRow("2*p after 2*pi") << "2*pi" << "2*p" << "" << "'p'";
    // Names differ by case: PI is no earlier pi.
    QTest::newRow("2*PI after 2*pi") << "2*pi" << "2*PI" << "" << "'PI'";
}

void CalculatorPageTest::typedTextIsEvaluated()
{
    QFETCH(QString, earlier);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(QString, error);
    // In front and focused, as when the user types into it: the completion
    // that took the earlier entry worked on a focused box only.
    QComboBox *box = window().ui.calculatorCB;
    focusCalculatorBox();
    if (QTest::currentTestFailed())
        return;
    const auto typeAndEnter = [box](const QString &text) {
        return ModalTools::closingBoxes([box, &text] {
            box->clearEditText();
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        });
    };
    if (!earlier.isEmpty()) {
        QCOMPARE(typeAndEnter(earlier).size(), 0);
        QVERIFY(box->findText(earlier) >= 0);   // an earlier entry of the list
    }
    clearLog();
    const QList<ModalTools::Box> boxes = typeAndEnter(typed);
    if (!line.isEmpty()) {
        QCOMPARE(logLines(), QStringList{line});
        QCOMPARE(boxes.size(), 0);
    } else {
        QCOMPARE(window().ui.outputLog->toPlainText(), QString());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("PARSER ERROR"));
        QVERIFY2(boxes[0].text.contains(error), qPrintable(boxes[0].text));
    }
    QCOMPARE(box->currentText(), typed);
}

// An expression beyond what the f(y) box holds is refused with a message and
// the box keeps its text (before, a paste was cut at 32,767 characters and the
// cut text evaluated: 32,769 terms of 1+1+... gave 16384).
void CalculatorPageTest::tooLongIsRefused_data()
{
    const auto ones = [](int terms) {
        QStringList list;
        for (int i = 0; i < terms; ++i)
            list << QStringLiteral("1");
        return list.join(QLatin1Char('+'));
    };
    QTest::addColumn<QString>("before");   // put in the box first
    QTest::addColumn<bool>("selectAll");   // the paste replaces the box's text
    QTest::addColumn<QString>("pasted");   // empty: "+" typed at the end instead
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("line");     // evaluated afterwards
    QTest::newRow("32,769 terms over 2*pi") << "2*pi" << true << ones(32769) << true << "> 6.28319";
    // 16,384 terms take 32,767 characters: the box holds them.
    QTest::newRow("32,767 characters") << "2*pi" << true << ones(16384) << false << "> 16384";
    QTest::newRow("pasted to the limit") << ones(16383) << false << "+1" << false << "> 16384";
    QTest::newRow("pasted one beyond") << ones(16383) << false << "+10" << true << "> 16383";
    QTest::newRow("typed one beyond") << ones(16384) << false << "" << true << "> 16384";
}

void CalculatorPageTest::tooLongIsRefused()
{
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(QString, pasted);
    QFETCH(bool, refused);
    QFETCH(QString, line);
    // Typed into as a user does, into a focused box whose list holds the text
    // it keeps: the message must not make the box evaluate that entry.
    QComboBox *box = window().ui.calculatorCB;
    focusCalculatorBox();
    if (QTest::currentTestFailed())
        return;
    if (box->findText(before) < 0)
        box->addItem(before);
    box->setCurrentIndex(0);
    box->setEditText(before);
    box->lineEdit()->end(false);
    clearLog();
    QApplication::clipboard()->setText(pasted);
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([&] {
        if (selectAll)
            QTest::keySequence(box, QKeySequence::SelectAll);
        if (pasted.isEmpty())
            QTest::keyClick(box, Qt::Key_Plus);
        else
            QTest::keySequence(box, QKeySequence::Paste);
        QTest::qWait(20);   // the message comes once the edit is undone
    });
    if (refused) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("EXPRESSION TOO LONG"));
        QCOMPARE(boxes[0].text, QString::fromStdString(expressionTooLongMessage()));
        QCOMPARE(box->currentText(), before);
    } else {
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(box->currentText(), selectAll ? pasted : before + pasted);
    }
    QVERIFY(box->currentText().size() <= maxExpressionLength);
    QCOMPARE(window().ui.outputLog->toPlainText(), QString());
    const QList<ModalTools::Box> after = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QCOMPARE(after.size(), 0);
    QCOMPARE(logLines(), QStringList{line});
}

// Nothing to evaluate: said in every mode, no "> NaN" line, no plot.
void CalculatorPageTest::emptyExpression_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("script");   // empty: easy or iterate mode
    QTest::addColumn<bool>("iterate");
    QTest::newRow("easy, empty") << "" << "" << false;
    QTest::newRow("easy, blanks") << "   " << "" << false;
    QTest::newRow("iterate") << " " << "" << true;
    QTest::newRow("script without expr") << "" << "iterate 3\n" << false;
    QTest::newRow("script, empty expr") << "x" << "expr =   // nothing\n" << false;
}

void CalculatorPageTest::emptyExpression()
{
    QFETCH(QString, expression);
    QFETCH(QString, script);
    QFETCH(bool, iterate);
    setMode(true, true);
    setIterate(3, 0, 1);
    window().ui.calculatorCB->setEditText(QStringLiteral("x"));
    ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    ModalTools::closePlots();
    QCOMPARE(window().plotCount, 3);

    if (script.isEmpty()) {
        setMode(true, iterate);
    } else {
        setMode(false, false);
        window().ui.calculatorEditor->setPlainText(script);
    }
    window().ui.calculatorCB->setEditText(expression);
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("PARSER ERROR"));
    QCOMPARE(boxes[0].text, QStringLiteral("The expression is empty: there is nothing to evaluate."));
    QCOMPARE(window().ui.outputLog->toPlainText(), QString());
    QVERIFY(ModalTools::plotWindows().isEmpty());
    // A run that evaluates nothing leaves nothing to plot; easy mode keeps the points.
    QCOMPARE(window().plotCount, iterate || !script.isEmpty() ? 0 : 3);
}

void CalculatorPageTest::iterateDefaultPage()
{
    // The page as it starts, with only "Iterate and Plot" checked.
    setMode(true, true);
    QCOMPARE(window().ui.calculatorCB->currentText(), QStringLiteral("sin(x * pi / 180)"));
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QVERIFY(boxes.isEmpty());

    Quarvel &w = window();
    QCOMPARE(w.plotCount, 360);
    for (int k = 0; k < 360; k += 15) {
        QCOMPARE(w.plotX[k], double(k));
        QVERIFY(std::fabs(w.plotY[k] - std::sin(k * M_PI / 180)) < 1e-15);
    }
    QCOMPARE(w.plotY[90], 1.0);

    const QList<DataPlot *> plots = ModalTools::plotWindows();
    QCOMPARE(plots.size(), 1);
    QVERIFY(plots[0]->isVisible());
    QVERIFY(plots[0]->parent() == nullptr);
    const QwtPlot *plot = plots[0]->findChild<QwtPlot *>();
    QCOMPARE(plot->title().text(), QStringLiteral("PLOT"));
    QCOMPARE(plot->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("X"));
    QCOMPARE(plot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Y"));
    QVector<double> x(360), y(360);
    QCOMPARE(plots[0]->copySamples(0, x.data(), y.data()), 360u);
    QCOMPARE(y[30], w.plotY[30]);
}

void CalculatorPageTest::iterateRange_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("step");
    QTest::addColumn<QVector<double>>("xs");
    QTest::addColumn<QVector<double>>("ys");
    // x runs from the start by the step.
    QTest::newRow("from 2 by 0.5") << "x" << 4 << 2.0 << 0.5 << QVector<double>{2, 2.5, 3, 3.5}
                                   << QVector<double>{2, 2.5, 3, 3.5};
    QTest::newRow("index and fraction") << "i * 10 + oa" << 3 << 0.0 << 1.0
                                        << QVector<double>{0, 1, 2} << QVector<double>{0, 10.5, 21};
    // One point: its fraction is 0, not 0/0.
    QTest::newRow("one point") << "oa + 7" << 1 << 5.0 << 1.0 << QVector<double>{5}
                               << QVector<double>{7};
    // y and ans hold the previous result.
    QTest::newRow("y recurrence") << "y * 2 + 1" << 4 << 0.0 << 1.0 << QVector<double>{0, 1, 2, 3}
                                  << QVector<double>{1, 3, 7, 15};
    QTest::newRow("ans recurrence") << "ans + x" << 4 << 1.0 << 1.0
                                    << QVector<double>{1, 2, 3, 4} << QVector<double>{1, 3, 6, 10};
    // The RC charging example: y(k) = (y * RC / (x + RC)) + (x * 12) / (x + RC), RC = 0.1;
    // worked by hand for x = 0, 1, 2.
    QTest::newRow("combo example 3")
        << "(y * 10k * 10uF / (x + 10k * 10uF)) + (x * 12V) / (x + 10k * 10uF)" << 3 << 0.0
        << 1.0 << QVector<double>{0, 1, 2}
        << QVector<double>{0, 12.0 / 1.1, (12.0 / 1.1) * 0.1 / 2.1 + 24.0 / 2.1};
}

void CalculatorPageTest::iterateRange()
{
    QFETCH(QString, expression);
    QFETCH(int, points);
    QFETCH(double, start);
    QFETCH(double, step);
    QFETCH(QVector<double>, xs);
    QFETCH(QVector<double>, ys);
    setMode(true, true);
    setIterate(points, start, step);
    window().ui.calculatorCB->setEditText(expression);
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QVERIFY(boxes.isEmpty());
    Quarvel &w = window();
    QCOMPARE(w.plotCount, points);
    for (int k = 0; k < points; ++k) {
        QCOMPARE(w.plotX[k], xs[k]);
        QVERIFY2(std::fabs(w.plotY[k] - ys[k]) <= 1e-12 * std::fabs(ys[k]),
                 qPrintable(QStringLiteral("point %1: %2").arg(k).arg(w.plotY[k], 0, 'g', 17)));
    }
    QCOMPARE(ModalTools::plotWindows().size(), 1);
}

// Points without a finite value (a pole, a root of a negative number) are
// left out of the plot; the log says how many, and only when there are any.
void CalculatorPageTest::iterateOverAPole_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("script");   // empty: iterate mode
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("line");     // empty: none
    // x = 2, 2.5, 3: -2, 1/0, 2.
    QTest::newRow("pole at 2.5") << "1/(x-2.5)" << "" << 3 << 2.0 << 0.5
                                 << "1 of 3 points has no finite value (at x = 2.5) and is left out of the plot.";
    // x = 0, 1, 2, 3: sqrt of -2 and -1 are NaN.
    QTest::newRow("roots of negatives") << "sqrt(x-2)" << "" << 4 << 0.0 << 1.0
                                        << "2 of 4 points have no finite value (the first at x = 0) and "
                                           "are left out of the plot.";
    QTest::newRow("all finite") << "1/(x-2.4)" << "" << 3 << 2.0 << 0.5 << "";
    // x = 0, 0.5, 1 in a script.
    QTest::newRow("script") << "" << "iterate 3\nstep 0.5\nexpr = 1/(x-1)" << 0 << 0.0 << 0.0
                            << "1 of 3 points has no finite value (at x = 1) and is left out of the plot.";
    // x = 0, 1e308, then past the double range.
    QTest::newRow("x past the range") << "" << "iterate 6\nstep 1e308\nexpr = i" << 0 << 0.0 << 0.0
                                      << "4 of 6 points have no finite value (the first at x = inf) and "
                                         "are left out of the plot.";
}

void CalculatorPageTest::iterateOverAPole()
{
    QFETCH(QString, expression);
    QFETCH(QString, script);
    QFETCH(int, points);
    QFETCH(double, start);
    QFETCH(double, step);
    QFETCH(QString, line);
    if (script.isEmpty()) {
        setMode(true, true);
        setIterate(points, start, step);
        window().ui.calculatorCB->setEditText(expression);
    } else {
        setMode(false, false);
        window().ui.calculatorEditor->setPlainText(script);
    }
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(logLines(), line.isEmpty() ? QStringList{QString()} : QStringList{line});
    QCOMPARE(ModalTools::plotWindows().size(), 1);
}

// The plot of a run whose x goes past the double range draws 2 of its 6
// points; a calibration typed in the plot window brings all 6 onto it, and
// the statistics with them, whether Enter takes the number or the click on
// Stat. does. y = 0 .. 5: sigma sqrt(35/12), energy 55, power 55/6, norm
// sqrt(55), RMS sqrt(55/6) (tests/plot/statistics_expected.py). Before, the
// page kept those of the 2 points: 0, 1, 0.5, 0.5, 1, 0.5, 1, 0.707107.
void CalculatorPageTest::plotStatisticsFollowTheCalibration_data()
{
    QTest::addColumn<bool>("enter");
    QTest::newRow("Enter, then Stat.") << true;
    QTest::newRow("Stat. takes the number typed") << false;
}

void CalculatorPageTest::plotStatisticsFollowTheCalibration()
{
    QFETCH(bool, enter);
    Quarvel &w = window();
    setMode(false, false);
    w.ui.calculatorEditor->setPlainText(QStringLiteral("iterate 6\nstep 1e308\nexpr = i"));
    QVERIFY(ModalTools::closingBoxes([] { window().MathCalculatorEval(); }).isEmpty());
    w.ui.calculatorEditor->clear();
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    QCOMPARE(plots.size(), 1);
    DataPlot *plot = plots.first();
    plot->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(plot));

    retypeInto(plot->findChild<QAbstractSpinBox *>(QStringLiteral("horCalibrationSB")), QStringLiteral("100"));
    if (enter)
        pressKey(Qt::Key_Return);
    QTest::mouseClick(plot->findChild<QToolButton *>(QStringLiteral("plotStatTB")), Qt::LeftButton);
    QCOMPARE(plot->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
    QVector<double> x(6), y(6);
    QCOMPARE(plot->copySamples(0, x.data(), y.data()), 6u);
    QCOMPARE(x.last(), 500.0 / 6);
    const auto *table = plot->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QStringList cells;
    for (int column : {1, 3})
        for (int row = 0; row < 4; ++row)
            cells << table->item(row, column)->text();
    QCOMPARE(cells, (QStringList{"0", "5", "2.5", "1.70783", "55", "9.16667", "7.4162", "3.02765"}));
}

void CalculatorPageTest::iterateFailureLeavesNothing()
{
    setMode(true, true);
    setIterate(10, 0, 1);
    window().ui.calculatorCB->setEditText(QStringLiteral("x"));
    ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QCOMPARE(window().plotCount, 10);
    ModalTools::closePlots();

    window().ui.calculatorCB->setEditText(QStringLiteral("x + nothing"));
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("PARSER ERROR"));
    QVERIFY(ModalTools::plotWindows().isEmpty());
    // Nothing of the failed run (nor of the one before) is left to plot.
    QCOMPARE(window().plotCount, 0);
    window().MathCalculatorPlot();
    QVERIFY(ModalTools::plotWindows().isEmpty());
}

void CalculatorPageTest::iterateAboveTheLimit()
{
    // A script that asks for more points than a run holds is refused with its
    // line, however it writes the count; it was cut to the limit with a log
    // line, while 1e20 was told it is no whole number.
    setMode(false, false);
    for (const QString &count : {QStringLiteral("20000000"), QStringLiteral("1e20"),
                                 QStringLiteral("100000000000000000000")}) {
        window().ui.calculatorEditor->setPlainText("expr = 1\niterate " + count);
        const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QString("SCRIPT ERROR"));
        QCOMPARE(boxes[0].text, "Line 2: \"iterate\" asks for more points than a run can hold, at most "
                                "10000000 (found \"" + count + "\").");
        QCOMPARE(window().plotCount, 0);
        QCOMPARE(window().ui.outputLog->toPlainText(), QString());
        QVERIFY(ModalTools::plotWindows().isEmpty());
    }

    // The iterate box goes to 1000000000 points: the run keeps the limit and says so.
    setMode(true, true);
    setIterate(1000000000, 0, 1);
    window().ui.calculatorCB->setEditText(QStringLiteral("1"));
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(window().plotCount, int(maxCalculatorPoints));
    QCOMPARE(logLines(), QStringList{"Iterations limited to 10000000 points (1000000000 asked)."});
    QCOMPARE(window().plotY[maxCalculatorPoints - 1], 1.0);
    ModalTools::closePlots();
}

// A short script that asks for a long run (five definitions of eight terms
// each, ten million points: minutes of work) shows its progress and stops
// when the user cancels; the window is usable at once and the script is as it
// was. Before, the window froze for the whole run with no way to stop it.
void CalculatorPageTest::longRunCanBeStopped()
{
    Quarvel &w = window();
    w.show();
    setMode(false, false);
    const QString script = QStringLiteral("def a (x+x+x+x+x+x+x+x)\n"
                                          "def b (a+a+a+a+a+a+a+a)\n"
                                          "def c (b+b+b+b+b+b+b+b)\n"
                                          "def d (c+c+c+c+c+c+c+c)\n"
                                          "def e (d-d+d-d+1+2+3+4)\n"
                                          "iterate 10000000\n"
                                          "expr = e\n");
    w.ui.calculatorEditor->setPlainText(script);
    QString label;
    int cancelledAt = -1;   // the progress shown, in thousandths of the run
    const int answered = ModalTools::answeringModals({[&](QWidget *modal) {
        auto *progress = qobject_cast<QProgressDialog *>(modal);
        QVERIFY(progress);
        label = progress->labelText();
        cancelledAt = progress->value();
        progress->cancel();
    }}, [&w] { w.MathCalculatorEval(); });

    QCOMPARE(answered, 1);
    QCOMPARE(label, QStringLiteral("Evaluating 10000000 points"));
    QCOMPARE(w.plotCount, 0);
    QVERIFY(ModalTools::plotWindows().isEmpty());
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 1);
    const QRegularExpressionMatch stopped =
        QRegularExpression(QStringLiteral("^Calculator run stopped after (\\d+) of 10000000 points: "
                                          "nothing is plotted\\.$"))
            .match(lines[0]);
    QVERIFY2(stopped.hasMatch(), qPrintable(lines[0]));
    // Stopped at the point where Cancel was answered, not further on: the
    // progress shown then was that point's, in thousandths of the run.
    const qint64 points = stopped.captured(1).toLongLong();
    QCOMPARE(int(1000.0 * double(points - 1) / 10000000.0), cancelledAt);
    QCOMPARE(w.ui.calculatorEditor->toPlainText(), script);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(w.isEnabled());

    // The window works at once: a short run of the same page.
    clearLog();
    setMode(true, false);
    w.ui.calculatorCB->setEditText(QStringLiteral("2*pi"));
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([&w] { w.MathCalculatorEval(); });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(logLines(), QStringList{"> 6.28319"});
}

void CalculatorPageTest::workedScript()
{
    setMode(false, false);
    window().ui.calculatorEditor->setPlainText(QStringLiteral("// damped sine\n"
                                                              "def A 5V\n"
                                                              "def w 2*pi*50Hz\n"
                                                              "iterate 200\n"
                                                              "step 0.0005\n"
                                                              "expr = A * sin(w * x) * (1 - oa)\n"
                                                              "title \"Damped sine\"\n"));
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
    Quarvel &w = window();
    QCOMPARE(w.plotCount, 200);
    // 5 V at 50 Hz sampled every 0.5 ms (40 points a period), fading linearly to 0.
    for (int k = 0; k < 200; k += 7) {
        const double x = k * 0.0005;
        QCOMPARE(w.plotX[k], x);
        const double expected = 5 * std::sin(2 * M_PI * 50 * x) * (1 - k / 199.0);
        QVERIFY(std::fabs(w.plotY[k] - expected) < 1e-12);
    }
    QVERIFY(std::fabs(w.plotY[10] - 5 * (1 - 10 / 199.0)) < 1e-12);   // the first crest
    QCOMPARE(w.plotY[199], 0.0);

    const QList<DataPlot *> plots = ModalTools::plotWindows();
    QCOMPARE(plots.size(), 1);
    const QwtPlot *plot = plots[0]->findChild<QwtPlot *>();
    QCOMPARE(plot->title().text(), QStringLiteral("Damped sine"));
    QCOMPARE(plot->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("X"));
    // The script's title is the plot's own; the page keeps its text.
    QCOMPARE(w.ui.calculatorTitle->text(), QStringLiteral("PLOT"));
}

void CalculatorPageTest::scriptDefaultsAndComparisons()
{
    setMode(false, false);
    window().ui.calculatorStep->setValue(0.5);
    // No keyword: the expression box's text, 1000 points, the page's step.
    window().ui.calculatorEditor->setPlainText(QStringLiteral("nothing to see\n"));
    window().ui.calculatorCB->setEditText(QStringLiteral("2k + x"));
    ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QCOMPARE(window().plotCount, 1000);
    QCOMPARE(window().plotX[999], 499.5);
    QCOMPARE(window().plotY[999], 2499.5);
    ModalTools::closePlots();

    // A definition used in the expression box; comparisons after "expr =".
    window().ui.calculatorEditor->setPlainText(QStringLiteral("def Vin 3\niterate 4\nstep 1\n"));
    window().ui.calculatorCB->setEditText(QStringLiteral("Vin*x"));
    ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QCOMPARE(window().plotCount, 4);
    QCOMPARE(window().plotY[3], 9.0);
    ModalTools::closePlots();

    window().ui.calculatorEditor->setPlainText(
        QStringLiteral("iterate 4\nstep 1\nexpr = (x >= 2) + (x == 1) * 10 + (x != 3) * 100"));
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
    QCOMPARE(window().plotCount, 4);
    QCOMPARE(window().plotY[0], 100.0);
    QCOMPARE(window().plotY[1], 110.0);
    QCOMPARE(window().plotY[2], 101.0);
    QCOMPARE(window().plotY[3], 1.0);
}

// A definition's value is the rest of its line, and definitions may use ones
// written after them.
void CalculatorPageTest::scriptDefinitions()
{
    setMode(false, false);
    window().ui.calculatorEditor->setPlainText(QStringLiteral("def w 2 * pi * 50\n"
                                                              "def a b+1\n"
                                                              "def b 2\n"
                                                              "iterate 3\n"
                                                              "step 0.001\n"
                                                              "expr = a * sin(w * x)\n"));
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
    QCOMPARE(window().plotCount, 3);
    // 3 sin(100 pi x) at x = 0.001 and 0.002: 3 sin(0.1 pi) = 0.927051, 3 sin(0.2 pi)
    // = 1.763356 (w = 2 alone gave 3 sin(0.002) = 0.006).
    QCOMPARE(window().plotY[0], 0.0);
    QVERIFY(std::fabs(window().plotY[1] - 3 * std::sin(0.1 * M_PI)) < 1e-12);
    QVERIFY(std::fabs(window().plotY[2] - 3 * std::sin(0.2 * M_PI)) < 1e-12);
    ModalTools::closePlots();
}

// A unit suffix right after a number stays the suffix when a definition has
// its name: "def I 3.A" was refused as "Undefined function: '3.'".
void CalculatorPageTest::suffixBeforeADefinitionOfItsName()
{
    setMode(false, false);
    window().ui.calculatorEditor->setPlainText(QStringLiteral("def I 3.A\n"
                                                              "def A 2\n"
                                                              "iterate 3\n"
                                                              "expr = I*x + 3 A + A\n"));
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
    QCOMPARE(window().plotCount, 3);
    // 3x + 3 + 2 at x = 0, 1, 2.
    QCOMPARE(window().plotY[0], 5.0);
    QCOMPARE(window().plotY[1], 8.0);
    QCOMPARE(window().plotY[2], 11.0);
    ModalTools::closePlots();
}

void CalculatorPageTest::scriptRefused_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("iterate 0") << "iterate 0\nexpr = x" << "SCRIPT ERROR"
                               << "Line 1: \"iterate\" needs a whole number of points, at least 1 "
                                  "(found \"0\").";
    QTest::newRow("count not a number") << "expr = x\niterate ten" << "SCRIPT ERROR"
                                        << "Line 2: \"iterate\" needs a whole number of points, "
                                           "at least 1 (found \"ten\").";
    // What the parser refuses in a script is named by its line, as any other
    // refused line: before, its word came without one, and "def _k 3" was
    // taken without a word while "def 2k 3" was refused.
    QTest::newRow("unknown name") << "iterate 5\nexpr = 3T" << "SCRIPT ERROR"
                                  << "Line 2: Undefined variable: '3T'";
    QTest::newRow("def k 1e3") << "def k 1e3\nexpr = x*k" << "SCRIPT ERROR" << "Line 1: Undefined variable: '1e3'";
    QTest::newRow("def k (") << "iterate 3\ndef k (\nexpr = x*k" << "SCRIPT ERROR"
                             << "Line 2: Missing closing bracket to match opening bracket";
    QTest::newRow("def k 3;") << "def k 3;\nexpr = x*k" << "SCRIPT ERROR" << "Line 1: Undefined variable: '3;'";
    QTest::newRow("def _k 3") << "def _k 3\nexpr = x*_k" << "SCRIPT ERROR"
                              << "Line 1: \"def\" needs a name and a value: def NAME VALUE (found \"def _k 3\").";
    QTest::newRow("definitions in a cycle") << "def a b+1\ndef b a*2\nexpr = a" << "SCRIPT ERROR"
        << "The definitions form a cycle and have no value: a (line 1) -> b (line 2) -> a (line 1).";
    // Ran and plotted 1 before: a cycle has no value, used or not.
    QTest::newRow("a definition using itself, not used") << "def a a+1\niterate 1\nexpr = 1" << "SCRIPT ERROR"
        << "The definitions form a cycle and have no value: a (line 1) -> a (line 1).";
    QTest::newRow("definitions in a cycle, not used") << "def a b\ndef b a\nexpr = 1" << "SCRIPT ERROR"
        << "The definitions form a cycle and have no value: a (line 1) -> b (line 2) -> a (line 1).";
    QTest::newRow("def without a value") << "def w\nexpr = w" << "SCRIPT ERROR"
        << "Line 1: \"def\" needs a name and a value: def NAME VALUE (found \"def w\").";
    // Ran 1000 points without a word before.
    QTest::newRow("misspelt keyword") << "expr = x\niterations 50" << "SCRIPT ERROR"
        << "Line 2: unknown keyword \"iterations\": a script knows def, iterate, step, expr, title, "
           "xLegend and yLegend (found \"iterations 50\").";
    // Eight copies per level, nine levels: 8^9 copies without the limit.
    QTest::newRow("definitions that multiply")
        << "def b (x+x+x+x+x+x+x+x)\ndef c (b+b+b+b+b+b+b+b)\ndef d (c+c+c+c+c+c+c+c)\n"
           "def e (d+d+d+d+d+d+d+d)\ndef f (e+e+e+e+e+e+e+e)\ndef g (f+f+f+f+f+f+f+f)\n"
           "def h (g+g+g+g+g+g+g+g)\ndef i (h+h+h+h+h+h+h+h)\ndef j (i+i+i+i+i+i+i+i)\nexpr = j"
        << "SCRIPT ERROR"
        << "The definitions make the expression longer than 65536 characters (while replacing "
           "\"b\"): definitions that use one another multiply its length.";
}

void CalculatorPageTest::scriptRefused()
{
    QFETCH(QString, script);
    QFETCH(QString, title);
    QFETCH(QString, text);
    setMode(true, true);
    setIterate(3, 0, 1);
    window().ui.calculatorCB->setEditText(QStringLiteral("x"));
    ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QCOMPARE(window().plotCount, 3);
    ModalTools::closePlots();

    setMode(false, false);
    window().ui.calculatorEditor->setPlainText(script);
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, title);
    if (!text.isEmpty())
        QCOMPARE(boxes[0].text, text);
    // The failed run leaves nothing to plot, not even the run before it, and
    // writes nothing to the log; Plot then says there is nothing to plot.
    QVERIFY(ModalTools::plotWindows().isEmpty());
    QCOMPARE(window().plotCount, 0);
    QCOMPARE(window().ui.outputLog->toPlainText(), QString());
    window().MathCalculatorPlot();
    QVERIFY(ModalTools::plotWindows().isEmpty());
    QCOMPARE(logLines(), QStringList{QLatin1String(nothingToPlotLine)});
}

void CalculatorPageTest::longRefusedTextQuotedAtOnce_data()
{
    QTest::addColumn<bool>("easy");        // the text goes in the f(y) box; else in the script
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    const QString more(QChar(0x2026));
    const QString xPlus = QStringLiteral("x+").repeated(500000);
    QTest::newRow("an iterate line of a megabyte")
        << false << "expr = x*2\niterate = " + xPlus << "SCRIPT ERROR"
        << "Line 2: \"iterate\" needs a whole number of points, at least 1 (found \"=" + xPlus.left(38) + more
               + "\").";
    const QString name(1000000, 'v');
    QTest::newRow("a definition naming a megabyte") << false << "def k " + name + "\nexpr = x*k" << "SCRIPT ERROR"
                                                  << "Line 1: Undefined variable: '" + name.left(39) + more + "'";
    QTest::newRow("an expr line naming a megabyte") << false << "iterate 3\nexpr = x*" + name << "SCRIPT ERROR"
                                                  << "Line 2: Undefined variable: '" + name.left(39) + more + "'";
    const QString word(1000000, 'w');
    QTest::newRow("an unknown keyword of a megabyte")
        << false << word + " 5" << "SCRIPT ERROR"
        << "Line 1: unknown keyword \"" + word.left(39) + more + "\": a script knows def, iterate, step, expr, "
           "title, xLegend and yLegend (found \"" + word.left(39) + more + "\").";
    const QString boxName(32000, 'v');
    QTest::newRow("the f(y) box naming 32,000 characters")
        << true << "2*" + boxName << "PARSER ERROR" << "Undefined variable: '" + boxName.left(39) + more + "'";
}

// A refused line, word or name of a megabyte is quoted by its start, and the
// box shows at once. Before, the box laid out the whole text: the window did
// not answer for 7 s on this platform (21 s on a desktop's), and the box's
// text ran off the screen.
void CalculatorPageTest::longRefusedTextQuotedAtOnce()
{
    QFETCH(bool, easy);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, message);
    Quarvel &w = window();
    setMode(easy, false);
    if (easy)
        w.ui.calculatorCB->setEditText(text);
    else
        w.ui.calculatorEditor->setPlainText(text);
    const qint64 workBefore = processorMs();
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([&w] { w.MathCalculatorEval(); });
    const qint64 took = processorMs() - workBefore;
    w.ui.calculatorEditor->clear();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, title);
    QCOMPARE(boxes[0].text, message);
    QVERIFY2(took < timeBudgetMs(1000), qPrintable(QStringLiteral("%1 ms of processor time").arg(took)));
}

void CalculatorPageTest::scriptLinesTypedAndRun_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("refusal");   // the SCRIPT ERROR box; "": the script runs
    QTest::addColumn<QStringList>("log");
    // Each of these plotted 0, 7, 14 (the Easy box's x*7) under the script's
    // title, or ran 1000 points, without a word.
    QTest::newRow("expr without =") << "iterate 3\nexpr -123456 - x*0.25\ntitle \"neg\""
        << "Line 2: \"expr\" needs \"=\" and then the expression: expr = EXPRESSION (found "
           "\"expr -123456 - x*0.25\")." << QStringList{""};
    const QString unknown = QStringLiteral("Line %1: unknown keyword \"%2\": a script knows def, iterate, step, "
                                           "expr, title, xLegend and yLegend (found \"%3\").");
    QTest::newRow("Expr = x*5") << "iterate 3\nExpr = x*5" << unknown.arg(2).arg("Expr", "Expr = x*5")
                                << QStringList{""};
    QTest::newRow("exp = x*5") << "exp = x*5\niterate 3" << unknown.arg(1).arg("exp", "exp = x*5")
                               << QStringList{""};
    QTest::newRow("ietrate = 5") << "ietrate = 5\nexpr = x" << unknown.arg(1).arg("ietrate", "ietrate = 5")
                                 << QStringList{""};
    QTest::newRow("title without quotes")
        << "iterate 3\ntitle My plot"
        << "Line 2: \"title\" needs a text in double quotes: title \"TEXT\" (found \"title My plot\")."
        << QStringList{""};
    // "def k = 3" made k the text "=3", which the parser refused with no
    // line; "DEF k 3" was passed over and "deflection = 5" defined "=".
    QTest::newRow("def k = -7") << "iterate 3\ndef k = -7\nexpr = x*k\ntitle \"neg\"" << "" << QStringList{""};
    QTest::newRow("DEF k -7") << "iterate 3\nDEF k -7\nexpr = x*k\ntitle \"neg\""
                              << unknown.arg(2).arg("DEF", "DEF k -7") << QStringList{""};
    QTest::newRow("deflection = 5") << "iterate 3\ndeflection = 5\nexpr = -x*7"
                                    << unknown.arg(2).arg("deflection", "deflection = 5") << QStringList{""};
    // A script without an "expr" line runs the Easy box's expression, and says so.
    QTest::newRow("no expr line") << "iterate 3\ntitle \"neg\"" << ""
        << QStringList{"The script has no \"expr =\" line: it runs the Easy box's expression, f(y) = x*7."};
    QTest::newRow("expr line") << "iterate 3\nexpr = -x*7\ntitle \"neg\"" << "" << QStringList{""};
}

// The script typed into the editor and run with F5, after x*7 was typed into
// the Easy box.
void CalculatorPageTest::scriptLinesTypedAndRun()
{
    QFETCH(QString, script);
    QFETCH(QString, refusal);
    QFETCH(QStringList, log);
    Quarvel &w = window();
    focusCalculatorBox();
    QTest::keyClick(w.ui.calculatorCB->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.ui.calculatorCB->lineEdit(), QStringLiteral("x*7"));
    setMode(false, false);
    w.ui.calculatorEditor->clear();
    w.ui.calculatorEditor->setFocus();
    QTRY_VERIFY(w.ui.calculatorEditor->hasFocus());
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(w.ui.calculatorEditor, Qt::Key_Return);
        QTest::keyClicks(w.ui.calculatorEditor, lines[i]);
    }
    QCOMPARE(w.ui.calculatorEditor->toPlainText(), script);
    clearLog();
    const QList<ModalTools::Box> boxes =
        ModalTools::closingBoxes([&w] {
            // The shortcut presses Evaluate, which clicks a moment later.
            QTest::keyClick(w.windowHandle(), Qt::Key_F5);
            do
                QTest::qWait(50);
            while (w.ui.evaluatePB->isDown());
        });
    QCOMPARE(logLines(), log);
    if (!refusal.isEmpty()) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("SCRIPT ERROR"));
        QCOMPARE(boxes[0].text, refusal);
        QVERIFY(ModalTools::plotWindows().isEmpty());
        QCOMPARE(w.plotCount, 0);
        return;
    }
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    QCOMPARE(plots.size(), 1);
    QCOMPARE(plots[0]->findChild<QwtPlot *>()->title().text(), QStringLiteral("neg"));
    QVector<double> x(3), y(3);
    QCOMPARE(plots[0]->copySamples(0, x.data(), y.data()), 3u);
    const double sign = script.contains(QLatin1String("expr")) ? -1 : 1;
    QCOMPARE(y, (QVector<double>{0, sign * 7, sign * 14}));
    ModalTools::closePlots();
}

// Lines the editor shows as comment do not run.
void CalculatorPageTest::scriptComments()
{
    setMode(false, false);
    window().ui.calculatorEditor->setPlainText(
        QStringLiteral("iterate 3\n/*\niterate 5\n*/\nexpr = x * 2 // twice x\nstep 1"));
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
    QCOMPARE(window().plotCount, 3);
    QCOMPARE(window().plotY[2], 4.0);
    ModalTools::closePlots();
}

void CalculatorPageTest::plotButton()
{
    Quarvel &w = window();
    setMode(true, true);
    setIterate(5, 0, 1);
    w.ui.calculatorCB->setEditText(QStringLiteral("x * x"));
    ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    ModalTools::closePlots();
    // The button plots the kept points again, with the page's current texts.
    w.ui.calculatorTitle->setText(QStringLiteral("Squares"));
    QTest::mouseClick(w.ui.calculatorPlotPB, Qt::LeftButton);
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    QCOMPARE(plots.size(), 1);
    QCOMPARE(plots[0]->findChild<QwtPlot *>()->title().text(), QStringLiteral("Squares"));
    QVector<double> x(5), y(5);
    QCOMPARE(plots[0]->copySamples(0, x.data(), y.data()), 5u);
    QCOMPARE(y, (QVector<double>{0, 1, 4, 9, 16}));
    QVERIFY(!plots[0]->testAttribute(Qt::WA_QuitOnClose));
}

// A closed plot window is freed with its copy of the points: the program's
// memory after four plots of 5,000,000 points, each closed before the next,
// is that after the first (before: each closed plot kept its 80 MB).
void CalculatorPageTest::closedPlotGivesBackItsMemory()
{
    Quarvel &w = window();
    const int n = 5000000;
    delete[] w.plotX;
    delete[] w.plotY;
    w.plotX = new double[n];
    w.plotY = new double[n];
    for (int i = 0; i < n; ++i) {
        w.plotX[i] = i;
        w.plotY[i] = std::sin(i / 1000.0);
    }
    w.plotCount = n;
    const PlotRounds::Result rounds = PlotRounds::plotAndClose(
        4, [&w] { QTest::mouseClick(w.ui.calculatorPlotPB, Qt::LeftButton); });
    const qint64 onePlot = qint64(n) * 2 * sizeof(double);
    QVERIFY2(rounds.growth() < onePlot / 10,
             qPrintable(QStringLiteral("grew by %1 bytes").arg(rounds.growth())));
    QCOMPARE(rounds.plotsOpened, 4);
    QVERIFY(rounds.leftBehind.isEmpty());
    QCOMPARE(w.plotCount, n);   // the page keeps its points for the next Plot
}

// Every way the page opens a plot: once closed, the window and everything it
// made (its menus among them) are gone.
void CalculatorPageTest::closedPlotLeavesNoWindow_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("iterate run") << "iterate";
    QTest::newRow("script run") << "script";
    QTest::newRow("Plot button") << "button";
}

void CalculatorPageTest::closedPlotLeavesNoWindow()
{
    QFETCH(QString, route);
    Quarvel &w = window();
    if (route == QLatin1String("script")) {
        setMode(false, false);
        w.ui.calculatorEditor->setPlainText(QStringLiteral("iterate 1000\nstep 0.01\nexpr = sin(x)"));
    } else {
        setMode(true, true);
        setIterate(1000, 0, 0.01);
        w.ui.calculatorCB->setEditText(QStringLiteral("sin(x)"));
        if (route == QLatin1String("button"))
            ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    }
    ModalTools::closePlots();
    const PlotRounds::Result rounds = PlotRounds::plotAndClose(3, [&w, route] {
        const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([&w, route] {
            if (route == QLatin1String("button"))
                QTest::mouseClick(w.ui.calculatorPlotPB, Qt::LeftButton);
            else
                w.MathCalculatorEval();
        });
        QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
    });
    QCOMPARE(rounds.plotsOpened, 3);
    QVERIFY(rounds.leftBehind.isEmpty());
    w.ui.calculatorEditor->clear();
}

// A plot still open when the program ends is freed on the way out.
void CalculatorPageTest::plotOpenAtQuitIsFreed()
{
    Quarvel &w = window();
    setMode(true, true);
    setIterate(10, 0, 1);
    w.ui.calculatorCB->setEditText(QStringLiteral("x"));
    ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    QCOMPARE(plots.size(), 1);
    QVERIFY(plots[0]->isVisible());
    const QPointer<DataPlot> plot = plots[0];
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(plot.isNull());
}

// The points of the last run stay for the Plot button while the window
// lives, and go with it: 10^7 points are 160 MB, which a window that leaves
// them behind keeps to the end of the process.
void CalculatorPageTest::lastPointsGoWithTheWindow()
{
    const int n = 10000000;
    const qint64 pointBytes = qint64(n) * 2 * sizeof(double);
    auto fresh = std::make_unique<Quarvel>();
    delete[] fresh->plotX;
    delete[] fresh->plotY;
    fresh->plotX = new double[n];
    fresh->plotY = new double[n];
    for (int i = 0; i < n; ++i) {
        fresh->plotX[i] = i;
        fresh->plotY[i] = 0.5 * i;
    }
    fresh->plotCount = n;
    // An empty editor is not kept, so the kept script stays as it was.
    fresh->ui.calculatorEditor->clear();
    const qint64 withPoints = PlotRounds::residentBytes();
    fresh.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 after = PlotRounds::residentBytes();
    QVERIFY2(withPoints - after >= pointBytes * 9 / 10,
             qPrintable(QStringLiteral("%1 of the points' %2 bytes were given back")
                            .arg(withPoints - after)
                            .arg(pointBytes)));
}

// Plot with no points says why in the log, at start and after a run that
// failed, and keeps what the page and the log hold (before: nothing opened and
// nothing was said).
void CalculatorPageTest::plotWithNothingToPlot_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("at start") << "start";
    QTest::newRow("after a parser error") << "parser error";
    QTest::newRow("after a script error") << "script error";
}

void CalculatorPageTest::plotWithNothingToPlot()
{
    QFETCH(QString, state);
    std::unique_ptr<Quarvel> fresh;
    Quarvel *w = &window();
    if (state == QLatin1String("start")) {
        fresh.reset(new Quarvel);
        w = fresh.get();
    } else {
        setMode(true, true);
        setIterate(5, 0, 1);
        w->ui.calculatorCB->setEditText(QStringLiteral("x"));
        ModalTools::closingBoxes([] { window().MathCalculatorEval(); });
        QCOMPARE(w->plotCount, 5);
        ModalTools::closePlots();
        if (state == QLatin1String("parser error")) {
            w->ui.calculatorCB->setEditText(QStringLiteral("x + nothing"));
        } else {
            setMode(false, false);
            w->ui.calculatorEditor->setPlainText(QStringLiteral("iterate 1.5\nexpr = x"));
        }
        QCOMPARE(ModalTools::closingBoxes([] { window().MathCalculatorEval(); }).size(), 1);
    }
    QCOMPARE(w->plotCount, 0);
    w->ui.outputLog->setPlainText(QStringLiteral("an earlier report"));
    const QString expression = w->ui.calculatorCB->currentText();
    const QString script = w->ui.calculatorEditor->toPlainText();
    w->show();
    bringToFront(w->ui.calculatorPlotPB);
    QVERIFY(w->ui.calculatorPlotPB->isVisible());

    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes(
        [w] { QTest::mouseClick(w->ui.calculatorPlotPB, Qt::LeftButton); });
    QVERIFY(boxes.isEmpty());
    QVERIFY(ModalTools::plotWindows().isEmpty());
    QCOMPARE(w->ui.outputLog->toPlainText().split(QLatin1Char('\n')),
             (QStringList{"an earlier report",
                          "Nothing to plot: there are no points. Run Iterate and Plot or a script "
                          "first; a failed or stopped run keeps none."}));
    QVERIFY(w->ui.outputLog->isVisible());
    QCOMPARE(w->ui.calculatorCB->currentText(), expression);
    QCOMPARE(w->ui.calculatorEditor->toPlainText(), script);
    QCOMPARE(w->plotCount, 0);
    if (fresh) {
        // The kept script stays as it was: an empty editor is not saved.
        fresh->ui.calculatorEditor->clear();
        fresh.reset();
    }
}

// Every number with a power-of-ten suffix evaluates to the double nearest to
// the decimal it writes, which strtod gives for "<digits>e<power>"; the
// electron volts to the double nearest to the exact product with
// 1.602176634e-19, formed here in 64-bit integers. The factors are the help
// page's table. Before, a fifth of these pairs (62385 of 300000) were one or two
// units in the last place off.
void CalculatorPageTest::suffixedNumbersAreTheirDecimals()
{
    struct Factor { const char *suffix; unsigned long long digits; int power; };
    const unsigned long long ec = 1602176634ULL;   // 1.602176634e-19 = ec x 10^-28
    const Factor factors[] = {
        {"THz", 1, 12}, {"GHz", 1, 9}, {"MHz", 1, 6}, {"kHz", 1, 3}, {"Hz", 1, 0},
        {"nH", 1, -9}, {"uH", 1, -6}, {"mH", 1, -3}, {"H", 1, 0},
        {"pF", 1, -12}, {"nF", 1, -9}, {"uF", 1, -6}, {"mF", 1, -3}, {"F", 1, 0},
        {"GW", 1, 9}, {"MW", 1, 6}, {"kW", 1, 3}, {"mW", 1, -3}, {"uW", 1, -6}, {"nW", 1, -9}, {"W", 1, 0},
        {"TeV", ec, -16}, {"GeV", ec, -19}, {"MeV", ec, -22}, {"keV", ec, -25}, {"eV", ec, -28},
        {"pA", 1, -12}, {"nA", 1, -9}, {"uA", 1, -6}, {"mA", 1, -3}, {"A", 1, 0},
        {"pV", 1, -12}, {"nV", 1, -9}, {"uV", 1, -6}, {"mV", 1, -3}, {"V", 1, 0}, {"kV", 1, 3},
        {"G", 1, 9}, {"M", 1, 6}, {"k", 1, 3},
    };
    QCOMPARE(int(sizeof factors / sizeof factors[0]), int(unitSuffixes().size()));

    // Mantissas 1 to 1200 and a spread of larger ones up to 10^8, with 0 to 4
    // digits after the point.
    QVector<unsigned long long> mantissas;
    for (unsigned long long m = 1; m <= 1200; ++m)
        mantissas << m;
    unsigned long long lcg = 12345;
    for (int k = 0; k < 300; ++k) {
        lcg = (lcg * 6364136223846793005ULL + 1442695040888963407ULL);
        mantissas << 1 + (lcg >> 33) % 100000000ULL;
    }
    QtMathParser parser(false);
    int checked = 0, wrong = 0;
    QString first;
    for (const Factor &factor : factors) {
        for (const unsigned long long m : mantissas) {
            for (int point = 0; point <= 4; ++point) {
                QString number = QString::number(m);
                if (point > 0) {
                    number = number.rightJustified(point + 1, QLatin1Char('0'));
                    number.insert(number.size() - point, QLatin1Char('.'));
                }
                QString text = number + QLatin1String(factor.suffix);
                window().MathCalculatorPostfix(text);
                bool ok = false;
                const double value = parser.evaluate(text, &ok);
                const QByteArray decimal = QByteArray::number(m * factor.digits) + "e"
                                           + QByteArray::number(factor.power - point);
                const double expected = std::strtod(decimal.constData(), nullptr);
                ++checked;
                if (!ok || value != expected) {
                    if (wrong++ == 0)
                        first = QStringLiteral("%1%2 gave %3, %4 is %5")
                                    .arg(number, QLatin1String(factor.suffix))
                                    .arg(value, 0, 'g', 17)
                                    .arg(QString::fromLatin1(decimal))
                                    .arg(expected, 0, 'g', 17);
                }
            }
        }
    }
    QCOMPARE(checked, 300000);
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 of %2 differ; first: %3").arg(wrong).arg(checked).arg(first)));
}

void CalculatorPageTest::modes()
{
    Ui_QuarvelClass &ui = window().ui;
    setMode(true, false);
    ui.calculatorLoadPB->setEnabled(false);
    ui.calculatorSavePB->setEnabled(false);
    ui.calculatorExpertGB->setChecked(true);
    emit ui.calculatorExpertGB->clicked(true);   // as a click on its title does
    QVERIFY(!ui.calculatorEasyGB->isChecked());
    QVERIFY(ui.calculatorLoadPB->isEnabled());
    QVERIFY(ui.calculatorSavePB->isEnabled());
    QVERIFY(ui.calculatorEditor->isEnabled());
    QVERIFY(!ui.calculatorCB->isEnabled());

    // Unchecking changes nothing else: both boxes may end unchecked.
    ui.calculatorExpertGB->setChecked(false);
    window().MathCalculatoreMode(false);
    QVERIFY(!ui.calculatorEasyGB->isChecked());
    QVERIFY(ui.calculatorLoadPB->isEnabled());

    ui.calculatorExpertGB->setChecked(true);
    ui.calculatorEasyGB->setChecked(true);
    emit ui.calculatorEasyGB->clicked(true);   // through the connection
    QVERIFY(!ui.calculatorExpertGB->isChecked());
    QVERIFY(!ui.calculatorLoadPB->isEnabled());
    QVERIFY(!ui.calculatorSavePB->isEnabled());
    QVERIFY(!ui.calculatorEditor->isEnabled());
}

void CalculatorPageTest::helpPage()
{
    QString source, text;
    QTimer::singleShot(50, [&] {
        auto *helper = qobject_cast<Helper *>(QApplication::activeModalWidget());
        if (!helper)
            return;
        source = helper->ui.helper->source().toString();
        text = helper->ui.helper->toPlainText();
        helper->reject();
    });
    QTest::mouseClick(window().ui.calculatorHelpPB, Qt::LeftButton);
    QCOMPARE(source, QStringLiteral("qrc:/Quarvel/images/parser.htm"));
    QVERIFY(text.startsWith(QLatin1String("PARSER FORMULAS SYNTAX")));
}

// The page documents every name the calculator's parser knows and every suffix.
void CalculatorPageTest::helpPageListsEverything()
{
    QFile file(QStringLiteral(":/Quarvel/images/parser.htm"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    const QString page = document.toPlainText();
    // A name stands as a whole word (a function name right before its bracket).
    auto listed = [&page](const QString &name, const QString &after = QStringLiteral("($|[^A-Za-z0-9_])")) {
        return page.contains(QRegularExpression(QStringLiteral("(^|[^A-Za-z0-9_])")
                                                + QRegularExpression::escape(name) + after));
    };
    ExprParser parser;
    for (unsigned i = 0; i < parser.getFuncCount(); ++i) {
        const QString name = QString::fromLatin1(parser.getFunc(i)->getSymbol());
        QVERIFY2(listed(name, QStringLiteral("\\(")), qPrintable(name));
    }
    for (unsigned i = 0; i < parser.getOpCount(); ++i) {
        const QString symbol = QString::fromLatin1(parser.getOp(i)->getSymbol());
        QVERIFY2(page.contains(symbol), qPrintable(symbol));
    }
    const QStringList names = {"NaN", "pi", "e", "lg2", "sr2", "gamma", "aperys", "gr", "c",
                               "g", "h", "ec", "x", "y", "i", "oa", "dT", "len", "ans",
                               "def", "iterate", "step", "expr", "title", "xLegend", "yLegend"};
    for (const QString &name : names)
        QVERIFY2(listed(name), qPrintable(name));
    for (const UnitSuffix &unit : unitSuffixes())
        QVERIFY2(listed(QString::fromLatin1(unit.suffix)), unit.suffix);
}

QTEST_MAIN(CalculatorPageTest)
#include "tst_calculatorpage.moc"
