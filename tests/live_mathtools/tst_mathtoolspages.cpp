// The Trigonometry, Signal analysis, Polynomials and Numerical Bases pages
// driven through the real window: inputs set by object name, slots run through
// their signals or the Evaluate button, results read from the boxes, the log,
// the message boxes and the plot windows.
#include <QLayout>
#include <QtTest>

#include <QAbstractItemView>
#include <QClipboard>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QToolTip>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>

#include <qwt_plot.h>
#include <qwt_text.h>

#include "bringtofront.h"
#include "modaltools.h"
#include "plot/dataplot.h"
#include "plotrounds.h"
#include "quarvelfixture.h"
#include "qtmathparser.h"
#include "testlocale.h"
#include "typing.h"
#include "calc/math/interpolation.h"
#include "calc/math/triangle.h"
#include "calc/textformat.h"
#include "quarvelform.h"

using namespace QuarvelFixture;
using ModalTools::closingBoxes;

namespace {

QVector<double> plotXs()
{
    Quarvel &w = window();
    return QVector<double>(w.plotX, w.plotX + w.plotCount);
}

QVector<double> plotYs()
{
    Quarvel &w = window();
    return QVector<double>(w.plotY, w.plotY + w.plotCount);
}

// The log's lines; none for an empty log.
QStringList reportLines()
{
    const QString text = window().ui.outputLog->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Two points in the shared arrays, left by an interpolation.
void fillPoints()
{
    Ui_QuarvelClass &ui = window().ui;
    ui.poliXvalues->setText("5,6");
    ui.poliYvalues->setText("7,8");
    window().MathPolynomialsEval();
    QuarvelFixture::clearLog();
}

// The window shown and active, so that keys move the focus as they do for a user.
bool activeWindow()
{
    Quarvel &w = window();
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// The text of the five triangle boxes, "A=5.000" and so on.
QStringList triangleShown()
{
    Ui_QuarvelClass &ui = window().ui;
    return {"A=" + ui.trigA->text(), "B=" + ui.trigB->text(), "C=" + ui.trigC->text(),
            QString::fromUtf8("α=") + ui.trigAlpha->text(), QString::fromUtf8("β=") + ui.trigBeta->text()};
}

// A paste as a user makes it: the text on the clipboard, Ctrl+A (when the
// paste is to replace the box's text, else the cursor at the end) and Ctrl+V
// into the focused box. A refusal is said once the edit is undone, after the
// key's handling.
void pasteInto(QLineEdit *box, const QString &text, bool replace = true)
{
    QApplication::clipboard()->setText(text);
    box->setFocus(Qt::MouseFocusReason);
    if (replace)
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    else
        box->end(false);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::qWait(20);
}

// The polynomial of the log's last line evaluated at x by the calculator's own
// parser.
double polynomialAt(const QString &line, double at, QString *error)
{
    QtMathParser parser(true);
    double x = at;
    parser.defineVar("x", &x);
    bool ok = false;
    const double p = parser.evaluate(line.section(QStringLiteral(" = "), 1), &ok);
    if (!ok)
        *error = parser.lastError();
    return p;
}

} // namespace

class MathToolsPagesTest : public QObject
{
    Q_OBJECT

    void checkLongResult(const QString &full);

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Trigonometry
    void trigStartState();
    void trigInputsFollowEquation();
    void trigSolves_data();
    void trigSolves();
    void trigWritesStartNoEvaluation();
    void trigClampedBoxUnclampedResult();
    void trigTypedValuesStay_data();
    void trigTypedValuesStay();
    void trigOutOfRangeIsNoInput();
    void trigNoTriangle();
    void trigTypedLikeAUser();
    void trigOneFigure_data();
    void trigOneFigure();
    void trigTypedTextRefused_data();
    void trigTypedTextRefused();
    void trigEquationListShowsWholeItems();

    // Numerical bases
    void basesEvaluateAtStart();
    void basesConvert_data();
    void basesConvert();
    void basesKeepOneSideDecimal();
    void basesMessagesShowWhole_data();
    void basesMessagesShowWhole();

    // Polynomials
    void polyReport_data();
    void polyReport();
    void polyConsoleTrace();
    void polyRefused_data();
    void polyRefused();
    void polyLongLineParsesBack();
    void polyLineReadsBackThroughPoints_data();
    void polyLineReadsBackThroughPoints();
    void polyFiveThousandPoints();
    void polyNumbersReadBackExactly();
    void polyLinesReadBackExactly();
    void polyMissNote();
    void polyFile();
    void polyFileOfOtherEditors();
    void polyFileRefused_data();
    void polyFileRefused();
    void polyPastedLists_data();
    void polyPastedLists();
    void polyListBound_data();
    void polyListBound();

    // The other text boxes of the Math tab
    void textBoxesRefuseBeyond_data();
    void textBoxesRefuseBeyond();

    // Signal analysis
    void signalPlot_data();
    void signalPlot();
    void signalRefused_data();
    void signalRefused();
    void signalRefusedInEveryLocale_data();
    void signalRefusedInEveryLocale();
    void signalFileOfOtherEditors_data();
    void signalFileOfOtherEditors();
    void signalMissingFile();
    void signalBrowse();
    void signalPlotClosedIsFreed();

private:
    QString writeFile(const QString &name, const QByteArray &content);
    QTemporaryDir dir;
};

namespace {

// A file kept beside the calculator's table tests.
QString fixture(const char *name)
{
    return QStringLiteral(QUARVEL_MATHTOOLS_FIXTURES "/") + QLatin1String(name);
}

} // namespace

QString MathToolsPagesTest::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    return path;
}

void MathToolsPagesTest::initTestCase()
{
    QVERIFY(dir.isValid());
    window();
}

void MathToolsPagesTest::init()
{
    ModalTools::closePlots();
    clearLog();
}

void MathToolsPagesTest::cleanupTestCase()
{
    ModalTools::closePlots();
}

// ------------------------------------------------------------ trigonometry

void MathToolsPagesTest::trigStartState()
{
    Ui_QuarvelClass &ui = window().ui;
    QCOMPARE(ui.trigFunctionCB->currentIndex(), 0);
    QVERIFY(!ui.trigA->isEnabled());
    QVERIFY(ui.trigB->isEnabled());
    QVERIFY(ui.trigC->isEnabled());
    QVERIFY(!ui.trigAlpha->isEnabled());
    QVERIFY(!ui.trigBeta->isEnabled());
    // The result of the shown legs from the start: sqrt(100^2 + 100^2).
    QCOMPARE(ui.trigOutput->text(), QString("141.421"));
    QCOMPARE(ui.trigEquation->text(), QString("A = sqrt(B * B + C * C)"));
}

void MathToolsPagesTest::trigInputsFollowEquation()
{
    // Each list entry "X by Y & Z" names the two inputs that stay enabled.
    Ui_QuarvelClass &ui = window().ui;
    QCOMPARE(ui.trigFunctionCB->count(), 15);
    for (int i = 14; i >= 0; --i) {
        ui.trigFunctionCB->setCurrentIndex(i);
        const QString item = ui.trigFunctionCB->itemText(i);
        const QString given = item.mid(5);
        QVERIFY2(given.size() == 5, qPrintable(item));
        QCOMPARE(ui.trigA->isEnabled(), given.contains('A'));
        QCOMPARE(ui.trigB->isEnabled(), given.contains('B'));
        QCOMPARE(ui.trigC->isEnabled(), given.contains('C'));
        QCOMPARE(ui.trigAlpha->isEnabled(), given.contains(QChar(0x3B1)));
        QCOMPARE(ui.trigBeta->isEnabled(), given.contains(QChar(0x3B2)));
        QVERIFY(ui.trigEquation->text().startsWith(item.at(0) + QString(" = ")));
    }
}

void MathToolsPagesTest::trigSolves_data()
{
    QTest::addColumn<int>("equation");
    QTest::addColumn<QVector<double>>("given");   // a, b, c, alpha, beta; 0 = not set
    QTest::addColumn<QVector<double>>("shown");   // the five boxes afterwards
    QTest::addColumn<QString>("output");
    // Worked by hand: 3-4-5 (atan(3/4) = 36.870 degrees) and 30-60-90 triangles
    // (sqrt(3) * 50 = 86.603).
    QTest::newRow("A by B & C") << 0 << QVector<double>{0, 3, 4, 0, 0}
                                << QVector<double>{5, 3, 4, 36.870, 53.130} << "5.000";
    QTest::newRow("A by B & alpha") << 1 << QVector<double>{0, 50, 0, 30, 0}
                                    << QVector<double>{100, 50, 86.603, 30, 60} << "100.000";
    QTest::newRow("B by A & beta") << 7 << QVector<double>{100, 0, 0, 0, 60}
                                   << QVector<double>{100, 50, 86.603, 30, 60} << "50.000";
    QTest::newRow("C by A & B") << 10 << QVector<double>{5, 3, 0, 0, 0}
                                << QVector<double>{5, 3, 4, 36.870, 53.130} << "4.000";
    QTest::newRow("C by A & beta") << 12 << QVector<double>{100, 0, 0, 0, 30}
                                   << QVector<double>{100, 86.603, 50, 60, 30} << "50.000";
    QTest::newRow("C by B & beta") << 14 << QVector<double>{0, 50, 0, 0, 60}
                                   << QVector<double>{100, 50, 86.603, 30, 60} << "86.603";
}

void MathToolsPagesTest::trigSolves()
{
    QFETCH(int, equation);
    QFETCH(QVector<double>, given);
    QFETCH(QVector<double>, shown);
    QFETCH(QString, output);
    Ui_QuarvelClass &ui = window().ui;
    QDoubleSpinBox *boxes[5] = {ui.trigA, ui.trigB, ui.trigC, ui.trigAlpha, ui.trigBeta};
    ui.trigFunctionCB->setCurrentIndex(equation);
    for (int i = 0; i < 5; ++i)
        if (given[i] > 0)
            boxes[i]->setValue(given[i]);   // each change solves again
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qAbs(boxes[i]->value() - shown[i]) < 1e-9,
                 qPrintable(QString("%1: %2").arg(boxes[i]->objectName()).arg(boxes[i]->value())));
    QCOMPARE(ui.trigOutput->text(), output);
}

void MathToolsPagesTest::trigWritesStartNoEvaluation()
{
    Ui_QuarvelClass &ui = window().ui;
    ui.trigFunctionCB->setCurrentIndex(0);
    ui.trigB->setValue(6);
    QList<QSignalSpy *> spies;
    for (QDoubleSpinBox *box : {ui.trigA, ui.trigB, ui.trigC, ui.trigAlpha, ui.trigBeta})
        spies << new QSignalSpy(box, SIGNAL(valueChanged(double)));
    ui.trigC->blockSignals(true);
    ui.trigC->setValue(8);
    ui.trigC->blockSignals(false);
    window().MathTrigonometryEval();
    QCOMPARE(ui.trigA->value(), 10.0);
    for (QSignalSpy *spy : spies)
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);
}

// A figure too long for the result line shows whole, with fewer digits, and
// its tool tip holds it in full.
void MathToolsPagesTest::checkLongResult(const QString &full)
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.widgetTrigonometry);
    QCOMPARE(ui.trigOutput->toolTip(), QStringLiteral("Result = ") + full);
    bool ok = false;
    const double shown = ui.trigOutput->text().toDouble(&ok);
    QVERIFY2(ok, qPrintable(ui.trigOutput->text()));
    // At least four significant digits fit the row.
    QVERIFY2(qAbs(shown / full.toDouble() - 1) < 5e-4, qPrintable(ui.trigOutput->text()));
    ui.trigOutput->parentWidget()->layout()->activate();
    const int needed = ui.trigOutput->fontMetrics().horizontalAdvance(ui.trigOutput->text());
    QVERIFY2(needed <= ui.trigOutput->contentsRect().width(),
             qPrintable(QStringLiteral("%1 needs %2 px, has %3").arg(ui.trigOutput->text())
                            .arg(needed).arg(ui.trigOutput->contentsRect().width())));
}

void MathToolsPagesTest::trigClampedBoxUnclampedResult()
{
    Ui_QuarvelClass &ui = window().ui;
    ui.trigFunctionCB->setCurrentIndex(1);
    ui.trigB->setValue(1e9);
    ui.trigAlpha->setValue(0.001);
    // 1e9 / sin(0.001 degrees) to 50 digits (tests/calc/math/
    // triangle_expected.py), rounded once to three decimals (a double
    // computation gave ...991.195); A and C (1e9 * tan(89.999 degrees), as
    // large) do not fit their boxes, which say so in place of their bound
    // 1000000000.000.
    checkLongResult(QStringLiteral("57295779515991.203"));
    QCOMPARE(ui.trigA->text(), QString("out of range"));
    QCOMPARE(ui.trigC->text(), QString("out of range"));
    QCOMPARE(ui.trigBeta->value(), 89.999);
    QCOMPARE(ui.trigBeta->text(), QString("89.999"));

    // A fitting result takes the mark away again: B = 1 and alpha = 30 degrees
    // give A = 2 and C = sqrt(3) = 1.732.
    ui.trigB->setValue(1);
    ui.trigAlpha->setValue(30);
    QCOMPARE(ui.trigA->text(), QString("2.000"));
    QCOMPARE(ui.trigA->toolTip(), QString());
    QCOMPARE(ui.trigC->text(), QString("1.732"));
    QCOMPARE(ui.trigOutput->text(), QString("2.000"));
}

void MathToolsPagesTest::trigTypedValuesStay_data()
{
    QTest::addColumn<int>("equation");
    QTest::addColumn<QString>("first");      // box typed into first, and what
    QTest::addColumn<QString>("firstKeys");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondKeys");
    QTest::addColumn<QStringList>("shown");  // "box=text" afterwards (typed boxes as typed)
    QTest::addColumn<QString>("output");
    // By hand: sqrt(2.5^2 + 12.75^2) = sqrt(168.8125) = 12.99279...,
    // asin(2.5 / 12.99279) = 11.094 degrees.
    QTest::newRow("A by B & C") << 0 << "trigB" << "2.5" << "trigC" << "12.75"
                                << QStringList{"trigB=2.5", "trigC=12.75", "trigA=12.993",
                                               "trigAlpha=11.094", "trigBeta=78.906"}
                                << "12.993";
    // By hand: 10 / sin(30.5 degrees) = 10 / 0.5075384 = 19.703, beta = 59.5,
    // C = 10 / tan(30.5 degrees) = 16.977.
    QTest::newRow("A by B & alpha") << 1 << "trigB" << "10" << "trigAlpha" << "30.5"
                                    << QStringList{"trigB=10", "trigAlpha=30.5",
                                                   "trigA=19.703", "trigC=16.977", "trigBeta=59.500"}
                                    << "19.703";
    // Thin triangles (triangle_expected.py: the other leg from the typed
    // decimals to 50 digits, 1414.2135624 and 444.4444444); the legs' squares
    // cancelled to 1414.259 and 444.443.
    QTest::newRow("thin: B by A & C") << 5 << "trigA" << "1000000000" << "trigC" << "999999999.999"
                                      << QStringList{"trigB=1414.214"} << "1414.214";
    QTest::newRow("thin: C by A & B") << 10 << "trigA" << "98765432.1" << "trigB" << "98765432.099"
                                      << QStringList{"trigC=444.444"} << "444.444";
}

// As a user types: the whole box selected, then one key at a time, each key
// solving the triangle again while the box is being typed in.
void MathToolsPagesTest::trigTypedValuesStay()
{
    QFETCH(int, equation);
    QFETCH(QString, first);
    QFETCH(QString, firstKeys);
    QFETCH(QString, second);
    QFETCH(QString, secondKeys);
    QFETCH(QStringList, shown);
    QFETCH(QString, output);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.widgetTrigonometry);
    ui.trigFunctionCB->setCurrentIndex(equation);
    for (const auto &typed : {qMakePair(first, firstKeys), qMakePair(second, secondKeys)}) {
        QDoubleSpinBox *box = find<QDoubleSpinBox>(qPrintable(typed.first));
        QVERIFY(box->isEnabled());
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed.second);
        QCOMPARE(box->text(), typed.second);
    }
    for (const QString &pair : shown) {
        const QString name = pair.section('=', 0, 0);
        QCOMPARE(find<QDoubleSpinBox>(qPrintable(name))->text(), pair.section('=', 1));
    }
    QCOMPARE(ui.trigOutput->text(), output);
}

void MathToolsPagesTest::trigOutOfRangeIsNoInput()
{
    Ui_QuarvelClass &ui = window().ui;
    ui.trigFunctionCB->setCurrentIndex(0);
    ui.trigB->setValue(1e9);
    ui.trigC->setValue(1e9);
    // sqrt(2) * 1e9 = 1414213562.373 is beyond A's box (at most 1e9).
    checkLongResult(QStringLiteral("1414213562.373"));
    QCOMPARE(ui.trigA->text(), QString("out of range"));
    QCOMPARE(ui.trigA->toolTip(), QString("Out of range of this box: 1414213562.37"));
    QCOMPARE(ui.trigAlpha->text(), QString("45.000"));
    QCOMPARE(ui.trigAlpha->toolTip(), QString());

    // Legs of 1e9 and 0.001 make angles of about 6e-11 and 90 - 6e-11
    // degrees, beyond the angle boxes' 0.001 to 89.999: too narrow for the
    // words, each shows a dash and says it in its tool tip, with the figure.
    ui.trigC->setValue(0.001);
    for (QDoubleSpinBox *angle : {ui.trigAlpha, ui.trigBeta}) {
        QCOMPARE(angle->text(), QString("\u2013"));
        QVERIFY2(angle->toolTip().startsWith("Out of range of this box: "), qPrintable(angle->toolTip()));
    }
    ui.trigC->setValue(1e9);
    QCOMPARE(ui.trigAlpha->text(), QString("45.000"));
    QCOMPARE(ui.trigAlpha->toolTip(), QString());

    // "B by A & alpha" takes A as given: the box holds no value, so nothing is
    // computed from it (not 1e9 * sin(45 degrees) from a clamped bound), and
    // the boxes it computes show no figure of the earlier triangle.
    ui.trigFunctionCB->setCurrentIndex(6);
    QCOMPARE(ui.trigOutput->text(), QString("no value"));
    QVERIFY(ui.trigOutput->toolTip().startsWith("A "));
    QCOMPARE(ui.trigB->text(), QString("no value"));
    QCOMPARE(ui.trigA->text(), QString("out of range"));

    // Typing into the box replaces the mark: 10 * sin(45 degrees) = 7.071.
    bringToFront(ui.widgetTrigonometry);
    ui.trigA->setFocus();
    QTest::keyClicks(ui.trigA, "10");
    QCOMPARE(ui.trigA->text(), QString("10"));
    QCOMPARE(ui.trigA->value(), 10.0);
    QCOMPARE(ui.trigA->toolTip(), QString());
    QCOMPARE(ui.trigB->text(), QString("7.071"));
    QCOMPARE(ui.trigOutput->text(), QString("7.071"));
    QVERIFY(ui.trigOutput->toolTip().isEmpty());
}

void MathToolsPagesTest::trigNoTriangle()
{
    Ui_QuarvelClass &ui = window().ui;
    ui.trigFunctionCB->setCurrentIndex(10);
    ui.trigA->setValue(13);
    ui.trigB->setValue(5);
    QCOMPARE(ui.trigC->value(), 12.0);
    QCOMPARE(ui.trigOutput->text(), QString("12.000"));
    const double alpha = ui.trigAlpha->value();

    QVERIFY(alpha > 0);

    // A leg longer than the hypotenuse: no triangle; the given boxes stay as
    // typed, the computed ones show no figure of the earlier triangle (the
    // narrow angle boxes a dash, "no value" in their tool tip).
    ui.trigB->setValue(20);
    QCOMPARE(ui.trigOutput->text(), QString("no triangle"));
    QVERIFY(!ui.trigOutput->toolTip().isEmpty());
    QCOMPARE(ui.trigA->value(), 13.0);
    QCOMPARE(ui.trigB->value(), 20.0);
    QCOMPARE(triangleShown(), (QStringList{"A=13.000", "B=20.000", "C=no value", QString::fromUtf8("α=–"),
                                           QString::fromUtf8("β=–")}));
    QCOMPARE(ui.trigAlpha->toolTip(), QString("no value"));

    // As long as the hypotenuse: still none (a leg of zero is no triangle).
    ui.trigB->setValue(13);
    QCOMPARE(ui.trigOutput->text(), QString("no triangle"));
    QCOMPARE(ui.trigC->text(), QString("no value"));

    // Mended, the triangle is back: 12-16-20 is 3-4-5 times four, so alpha
    // = asin(12 / 20) = 36.870 degrees.
    ui.trigA->setValue(20);
    ui.trigB->setValue(12);
    QCOMPARE(ui.trigC->value(), 16.0);
    QCOMPARE(ui.trigOutput->text(), QString("16.000"));
    QVERIFY(ui.trigOutput->toolTip().isEmpty());
    QCOMPARE(ui.trigAlpha->text(), QString("36.870"));
    QCOMPARE(ui.trigAlpha->toolTip(), QString());
}

// Each computed box and the result line show one figure, rounded once from
// the typed decimals (triangle_expected.py): 0.821 x sin 30 is 0.4105, which
// the box showed as 0.410 and the result as 0.411.
void MathToolsPagesTest::trigOneFigure_data()
{
    QTest::addColumn<int>("equation");
    QTest::addColumn<QStringList>("typed");   // box=text, typed in this order
    QTest::addColumn<QStringList>("shown");   // box=text of the computed boxes
    QTest::addColumn<QString>("result");      // the whole result figure
    QTest::newRow("B by A & alpha 30") << 6 << QStringList{"trigA=0.821", "trigAlpha=30"}
        << QStringList{"trigB=0.411", "trigC=0.711", "trigBeta=60.000"} << "0.411";
    QTest::newRow("C by A & alpha 60") << 11 << QStringList{"trigA=999999999.999", "trigAlpha=60"}
        << QStringList{"trigC=500000000.000", "trigB=866025403.784", "trigBeta=30.000"} << "500000000.000";
    QTest::newRow("B by A & beta 60, a true half") << 7 << QStringList{"trigA=0.003", "trigBeta=60"}
        << QStringList{"trigB=0.002", "trigC=0.003", "trigAlpha=30.000"} << "0.002";
}

void MathToolsPagesTest::trigOneFigure()
{
    QFETCH(int, equation);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, result);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.widgetTrigonometry);
    QVERIFY(activeWindow());
    ui.trigFunctionCB->setCurrentIndex(equation);
    for (const QString &pair : typed)
        typeInto(window().findChild<QDoubleSpinBox *>(pair.section('=', 0, 0)), pair.section('=', 1));
    for (const QString &pair : shown) {
        const auto *box = window().findChild<QDoubleSpinBox *>(pair.section('=', 0, 0));
        QCOMPARE(box->objectName() + "=" + box->text(), pair);
    }
    // The result row shows the whole figure, or fewer digits of it with the
    // whole figure in its tool tip where the row has no room for it.
    const QString tip = ui.trigOutput->toolTip();
    QCOMPARE(tip.isEmpty() ? ui.trigOutput->text() : tip, tip.isEmpty() ? result : "Result = " + result);
}

// The triangle of 5, 3 and 4 by the keyboard, as a user meets it: a leg too
// long, then a 0 that the box cannot take, then Tab.
void MathToolsPagesTest::trigTypedLikeAUser()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.widgetTrigonometry);
    QVERIFY(activeWindow());
    ui.trigFunctionCB->setCurrentIndex(5);   // B by A & C
    typeInto(ui.trigA, "5");
    typeInto(ui.trigC, "3");
    // A, left, shows its value as the box writes it; C is still being typed.
    // 3-4-5: alpha = asin(4 / 5) = 53.130 degrees, beta = 36.870.
    QCOMPARE(ui.trigOutput->text(), QString("4.000"));
    QCOMPARE(triangleShown(), (QStringList{"A=5.000", "B=4.000", "C=3", QString::fromUtf8("α=53.130"),
                                           QString::fromUtf8("β=36.870")}));

    // C 6: no triangle, and none of the figures of the 3-4-5 triangle stays.
    typeInto(ui.trigC, "6");
    QCOMPARE(ui.trigOutput->text(), QString("no triangle"));
    QCOMPARE(triangleShown(), (QStringList{"A=5.000", "B=no value", "C=6", QString::fromUtf8("α=–"),
                                           QString::fromUtf8("β=–")}));

    // C 0, below what the box takes: refused at once, beside the box and in
    // the result, and the result no longer that of C = 6.
    typeInto(ui.trigC, "0");
    QCOMPARE(ui.trigC->text(), QString("0"));
    const QString refusal = "C takes 0.001 to 1000000000, not 0: leaving the box brings back 6.000.";
    QCOMPARE(ui.trigOutput->text(), QString("no value"));
    QCOMPARE(ui.trigOutput->toolTip(), refusal);
    QCOMPARE(QToolTip::text(), refusal);

    // Tab: the box shows its value again, and the result follows the box.
    QTest::keyClick(ui.trigC, Qt::Key_Tab);
    QVERIFY(!ui.trigC->hasFocus());
    QCOMPARE(ui.trigC->text(), QString("6.000"));
    QCOMPARE(ui.trigOutput->text(), QString("no triangle"));
    QCOMPARE(ui.trigB->text(), QString("no value"));

    // 0 again, then the 6 it had: the value never changed, the result
    // follows the text all the same.
    typeInto(ui.trigC, "0");
    QCOMPARE(ui.trigOutput->text(), QString("no value"));
    typeInto(ui.trigC, "6");
    QCOMPARE(ui.trigOutput->text(), QString("no triangle"));

    // C 4: the 3-4-5 triangle turned over, B = 3, alpha = asin(3 / 5) = 36.870.
    typeInto(ui.trigC, "4");
    QCOMPARE(ui.trigOutput->text(), QString("3.000"));
    QCOMPARE(triangleShown(), (QStringList{"A=5.000", "B=3.000", "C=4", QString::fromUtf8("α=36.870"),
                                           QString::fromUtf8("β=53.130")}));
    // The refusal beside the box goes once the box holds a value again.
    QTRY_VERIFY(!QToolTip::isVisible());
}

// Texts a box shows but cannot take (below its minimum, or nothing): the
// result says so at once; leaving the box brings back its value, and the
// result follows it.
void MathToolsPagesTest::trigTypedTextRefused_data()
{
    QTest::addColumn<int>("equation");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("output");   // after leaving the box
    // B by A & C with A 5, C 3: B = 4.
    QTest::newRow("C 0") << 5 << "trigC" << "0"
                         << "C takes 0.001 to 1000000000, not 0: leaving the box brings back 3.000." << "4.000";
    QTest::newRow("C 0.000") << 5 << "trigC" << "0.000"
                             << "C takes 0.001 to 1000000000, not 0.000: leaving the box brings back 3.000."
                             << "4.000";
    QTest::newRow("C emptied") << 5 << "trigC" << ""
                               << "C takes 0.001 to 1000000000, and is empty: leaving the box brings back 3.000."
                               << "4.000";
    // A by B & alpha with B 50, alpha 30: A = 100.
    QTest::newRow("alpha 0") << 1 << "trigAlpha" << "0"
                             << QString::fromUtf8("α takes 0.001 to 89.999, not 0: leaving the box brings back 30.000.")
                             << "100.000";
}

void MathToolsPagesTest::trigTypedTextRefused()
{
    QFETCH(int, equation);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, refusal);
    QFETCH(QString, output);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.widgetTrigonometry);
    QVERIFY(activeWindow());
    ui.trigFunctionCB->setCurrentIndex(equation);
    if (equation == 5) {
        typeInto(ui.trigA, "5");
        typeInto(ui.trigC, "3");
    } else {
        typeInto(ui.trigB, "50");
        typeInto(ui.trigAlpha, "30");
    }
    QCOMPARE(ui.trigOutput->text(), output);
    const QStringList before = triangleShown();

    QDoubleSpinBox *typed = find<QDoubleSpinBox>(qPrintable(box));
    typeInto(typed, keys);
    QCOMPARE(typed->text(), keys);
    QCOMPARE(ui.trigOutput->text(), QString("no value"));
    QCOMPARE(ui.trigOutput->toolTip(), refusal);
    QCOMPARE(QToolTip::text(), refusal);
    const TriangleEquation &e = triangleEquation(equation);
    const bool given[5] = {e.givenA, e.givenB, e.givenC, e.givenAlpha, e.givenBeta};
    const QStringList refused = triangleShown();
    for (int i = 0; i < 5; ++i) {
        if (!given[i])
            QVERIFY2(refused[i].endsWith("=no value") || refused[i].endsWith(QString::fromUtf8("=–")),
                     qPrintable(refused[i]));
    }

    QTest::keyClick(typed, Qt::Key_Tab);
    QCOMPARE(ui.trigOutput->text(), output);
    QStringList after = triangleShown();
    QStringList expected = before;
    // The typed box shows its value as the box writes it.
    for (int i = 0; i < 5; ++i) {
        if (given[i])
            after[i] = expected[i] = QString();
    }
    QCOMPARE(after, expected);
    QCOMPARE(typed->text(), typed->textFromValue(typed->value()));
}

// Each entry of the equation list shows its whole text, "&" as the plain
// character ("A by B & C", not "A b…_C").
void MathToolsPagesTest::trigEquationListShowsWholeItems()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.widgetTrigonometry);
    QVERIFY(activeWindow());
    QComboBox *list = ui.trigFunctionCB;
    QVERIFY(!list->itemDelegate()->inherits("QComboMenuDelegate"));
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QFontMetrics metrics(view->font());
    for (int i = 0; i < list->count(); ++i) {
        const QModelIndex index = view->model()->index(i, 0);
        const QString text = list->itemText(i);
        QVERIFY(text.contains(QLatin1String(" & ")));
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        const int needed = list->itemDelegate()->sizeHint(option, index).width();
        QVERIFY2(needed >= metrics.horizontalAdvance(text),
                 qPrintable(QString("%1: %2 px").arg(text).arg(needed)));
        QVERIFY2(view->visualRect(index).width() >= needed,
                 qPrintable(QString("%1: %2 of %3 px").arg(text).arg(view->visualRect(index).width()).arg(needed)));
    }
    list->hidePopup();
}

// ------------------------------------------------------------ numerical bases

void MathToolsPagesTest::basesEvaluateAtStart()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.numericalBases);
    QVERIFY(ui.evaluatePB->isEnabled());
    QTest::mouseClick(ui.evaluatePB, Qt::LeftButton);
    QCOMPARE(ui.baseNumOut->text(), QString("400"));
    QCOMPARE(ui.baseNumRoman->text(), QString("MXXIV"));
    QVERIFY(reportLines().isEmpty());
}

void MathToolsPagesTest::basesConvert_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("roman");
    QTest::newRow("ff hex") << "ff" << 16 << 10 << "255" << "CCLV";
    QTest::newRow("12.5") << "12.5" << 10 << 16 << "C" << "XII";
    QTest::newRow("-12.7") << "-12.7" << 10 << 2 << "-1100" << "Out of range";
    QTest::newRow("letter in base 10") << "1A" << 10 << 16 << "No alpha-numerics in base 10 numbers."
                                       << "Out of range";
    QTest::newRow("2 in base 2") << "12" << 2 << 10 << "No digit \"2\" in base 2 numbers."
                                 << "Out of range";
    QTest::newRow("G in base 17") << "G" << 17 << 10 << "16" << "XVI";
    QTest::newRow("empty") << "" << 10 << 16 << "No number to convert." << "Out of range";
    QTest::newRow("second point") << "1.234.567" << 10 << 16 << "No second point in base 10 numbers."
                                  << "Out of range";
    QTest::newRow("sign alone in base 16") << "-" << 16 << 10 << "No digits in \"-\"." << "Out of range";
    QTest::newRow("3999") << "3999" << 10 << 16 << "F9F" << "MMMCMXCIX";
    QTest::newRow("4000") << "4000" << 10 << 16 << "FA0" << "Out of range";
    QTest::newRow("3999 in base 35") << "399" << 35 << 10 << "3999" << "MMMCMXCIX";
    QTest::newRow("smallest 64-bit") << "-9223372036854775808" << 10 << 16 << "-8000000000000000"
                                     << "Out of range";
    // Rounded to 12 decimals, then the fraction dropped, above a million too
    // (a fraction within 1e-6 of one carried there).
    QTest::newRow("six nines below a million") << "999999.999999" << 10 << 16 << "F423F" << "Out of range";
    QTest::newRow("six nines above a million") << "1234567.999999" << 10 << 16 << "12D687" << "Out of range";
    QTest::newRow("within 1e-6 of one") << "5000000.9999991" << 10 << 16 << "4C4B40" << "Out of range";
    QTest::newRow("base 10 to 10") << "1000001.999999" << 10 << 10 << "1000001" << "Out of range";
    QTest::newRow("13 nines carry") << "1000001.9999999999999" << 10 << 10 << "1000002" << "Out of range";
}

void MathToolsPagesTest::basesConvert()
{
    QFETCH(QString, source);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, output);
    QFETCH(QString, roman);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.numericalBases);
    // As a user would: the base that is changed sets the other to 10.
    if (from != 10)
        ui.baseNumFrom->setValue(from);
    else
        ui.baseNumTo->setValue(to);
    QCOMPARE(ui.baseNumFrom->value(), from);
    QCOMPARE(ui.baseNumTo->value(), to);
    ui.baseNumSrc->setText(source);
    window().execReportSlot();
    QCOMPARE(ui.baseNumOut->text(), output);
    QCOMPARE(ui.baseNumRoman->text(), roman);
}

void MathToolsPagesTest::basesKeepOneSideDecimal()
{
    Ui_QuarvelClass &ui = window().ui;
    ui.baseNumTo->setValue(16);
    QCOMPARE(ui.baseNumFrom->value(), 10);
    ui.baseNumSrc->setText("255");
    window().MathNumericalBasesEval();
    QCOMPARE(ui.baseNumOut->text(), QString("FF"));

    ui.baseNumFrom->setValue(8);
    QCOMPARE(ui.baseNumTo->value(), 10);
    QCOMPARE(ui.baseNumOut->text(), QString("FF"));   // no conversion until Evaluate
    ui.baseNumFrom->setValue(9);
    QCOMPARE(ui.baseNumTo->value(), 10);
    ui.baseNumTo->setValue(2);
    QCOMPARE(ui.baseNumFrom->value(), 10);
    QCOMPARE(window().MathArabicToRoman(1994), QString("MCMXCIV"));
}

// The messages of the output box show whole in it.
void MathToolsPagesTest::basesMessagesShowWhole_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("output");
    QTest::newRow("letter in base 10") << "1A" << 10 << "No alpha-numerics in base 10 numbers.";
    QTest::newRow("digit of no base") << "12" << 2 << "No digit \"2\" in base 2 numbers.";
    QTest::newRow("too large") << "99999999999999999999" << 10 << "Too large for 64-bit numbers.";
    QTest::newRow("wide character") << QString::fromUtf8("1\xE6\xBC\xA2\xE5\xAD\x97") << 10
                                    << QString::fromUtf8("No digit \"\xE6\xBC\xA2\" in base 10 numbers.");
}

void MathToolsPagesTest::basesMessagesShowWhole()
{
    QFETCH(QString, source);
    QFETCH(int, from);
    QFETCH(QString, output);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.numericalBases);
    QVERIFY(activeWindow());
    if (from != 10)
        ui.baseNumFrom->setValue(from);
    else
        ui.baseNumTo->setValue(16);
    ui.baseNumSrc->setText(source);
    QTest::mouseClick(ui.evaluatePB, Qt::LeftButton);
    QCOMPARE(ui.baseNumOut->text(), output);
    QTRY_VERIFY(ui.baseNumOut->width() >= ui.baseNumOut->minimumWidth());
    // The room the style gives the text, less the line edit's 2 pixels on
    // each side.
    QStyleOptionFrame option;
    option.initFrom(ui.baseNumOut);
    option.rect = ui.baseNumOut->rect();
    option.lineWidth = ui.baseNumOut->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, ui.baseNumOut);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const int room =
        ui.baseNumOut->style()->subElementRect(QStyle::SE_LineEditContents, &option, ui.baseNumOut).width() - 4;
    const int needed = ui.baseNumOut->fontMetrics().horizontalAdvance(output);
    QVERIFY2(needed <= room, qPrintable(QString("%1 px in %2 px").arg(needed).arg(room)));
}

// ------------------------------------------------------------ polynomials

void MathToolsPagesTest::polyReport_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QStringList>("lines");
    const QString poly = "P2(x) = 1 + 2 * (x - 0) + 1 * (x - 0) * (x - 1)";
    QTest::newRow("report") << false
        << QStringList{"The diagonal values are:", "\t  0) 1", "\t  1) 2", "\t  2) 1", poly};
    QTest::newRow("with debug") << true
        << QStringList{"0) Function values:", "\t  1) 2", "\t  2) 4", "1) Function values:",
                       "\t  2) 1", "2) Function values:", "The diagonal values are:", "\t  0) 1",
                       "\t  1) 2", "\t  2) 1", poly};
}

void MathToolsPagesTest::polyReport()
{
    QFETCH(bool, debug);
    QFETCH(QStringList, lines);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    ui.poliXvalues->setText("0,1,2");
    ui.poliYvalues->setText("1,3,7");
    ui.poliDebugCB->setChecked(debug);
    QTest::mouseClick(ui.evaluatePB, Qt::LeftButton);
    QCOMPARE(reportLines(), lines);
    QCOMPARE(plotXs(), QVector<double>({0, 1, 2}));
    QCOMPARE(plotYs(), QVector<double>({1, 3, 7}));
    ui.poliDebugCB->setChecked(false);
}

// The trace of the table's columns on the standard output (for whoever runs
// the program from a console) is a line a column, not one run-on line.
void MathToolsPagesTest::polyConsoleTrace()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    ui.poliXvalues->setText("0,1,2,3");
    ui.poliYvalues->setText("1,3,7,13");
    QTemporaryFile out;
    QVERIFY(out.open());
    std::fflush(stdout);
    const int console = dup(STDOUT_FILENO);
    QVERIFY(console >= 0);
    dup2(out.handle(), STDOUT_FILENO);
    QTest::mouseClick(ui.evaluatePB, Qt::LeftButton);
    std::fflush(stdout);
    dup2(console, STDOUT_FILENO);
    close(console);
    out.seek(0);
    QCOMPARE(QString::fromUtf8(out.readAll()),
             QStringLiteral("Column of divided order differences 1\n"
                            "Column of divided order differences 2\n"
                            "Column of divided order differences 3\n"));
}

// 28 points of sin x make a polynomial line of about 6000 bytes: it stays whole
// in the log, and the calculator's parser reads it back to the points.
void MathToolsPagesTest::polyLongLineParsesBack()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    QStringList xs, ys;
    for (int i = 0; i < 28; ++i) {
        xs << QString::number(0.25 * i);
        ys << QString::number(std::sin(0.25 * i), 'g', 17);
    }
    ui.poliXvalues->setText(xs.join(','));
    ui.poliYvalues->setText(ys.join(','));
    QTest::mouseClick(ui.evaluatePB, Qt::LeftButton);
    const QString line = reportLines().last();
    QVERIFY2(line.startsWith("P27(x) = "), qPrintable(line.left(40)));
    QVERIFY(line.size() > 4095);
    // Term k has k factors: 27 * 28 / 2 of them, the last one (x - 6.5).
    QCOMPARE(line.count(" * (x"), 378);
    QVERIFY(line.endsWith(" * (x - 6.5)"));

    QtMathParser parser(true);
    double x = 0;
    QVERIFY(parser.defineVar("x", &x));
    for (int i = 0; i < 28; ++i) {
        x = 0.25 * i;
        bool ok = false;
        const double p = parser.evaluate(line.mid(int(qstrlen("P27(x) = "))), &ok);
        QVERIFY2(ok, qPrintable(parser.lastError()));
        // Every coefficient reads back as the double it is; the terms reach
        // about 100 at the far end (the sum of C(27, k) 0.2487^k), so the
        // points come back within the rounding of such sums, some 1e-14.
        QVERIFY2(std::fabs(p - std::sin(x)) < 1e-10, qPrintable(QString("x = %1: %2").arg(x).arg(p, 0, 'g', 17)));
    }
}

// The printed line is what a user copies: read back by the calculator's own
// parser it passes through every point.
void MathToolsPagesTest::polyLineReadsBackThroughPoints_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("form");
    QTest::newRow("nodes near a million") << "1000000.25,1000000.5,1000000.75" << "1,2,4" << "expanded";
    QTest::newRow("nine digits of a value") << "0,1,2" << "123456.789,1,-7.25" << "expanded";
    QTest::newRow("thirds") << "0,3,6" << "1,2,4" << "expanded";
    // Differences 3e7 and 1e14: powers of ten both ways ("1 / 10^7", "1 * 10^14").
    QTest::newRow("powers of ten") << "1e-7,2e-7,3e-7" << "1,4,9" << "expanded";
    // 300 integer nodes out of order with y = x^3 - 2x: written term by term
    // the line would take about 700,000 characters, so it comes nested. The
    // differences of a cubic at integers are integers (the third is 1, the
    // later ones 0): the points come back exactly.
    QStringList xs, ys;
    for (int i = 0; i < 300; ++i) {
        const int v = (i * 7) % 300 - 150;   // 7 and 300 share no factor: each once
        xs << QString::number(v);
        ys << QString::number(double(v) * v * v - 2.0 * v, 'f', 0);
    }
    QTest::newRow("nested, 300 points") << xs.join(',') << ys.join(',') << "nested";
}

void MathToolsPagesTest::polyLineReadsBackThroughPoints()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, form);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    ui.poliXvalues->setText(x);
    ui.poliYvalues->setText(y);
    QTest::mouseClick(ui.evaluatePB, Qt::LeftButton);
    const QString line = reportLines().last();
    const QString head = QString("P%1(x) = ").arg(x.count(','));
    QVERIFY2(line.startsWith(head), qPrintable(line.left(60)));
    const bool nested = line.contains(QLatin1String(" + (x "));
    QCOMPARE(nested, form == "nested");
    const QStringList xs = x.split(','), ys = y.split(',');
    for (int i = 0; i < xs.size(); ++i) {
        QString error;
        const double p = polynomialAt(line, xs[i].toDouble(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const double expected = ys[i].toDouble();
        QVERIFY2(std::fabs(p - expected) <= 1e-12 * std::max(1.0, std::fabs(expected)),
                 qPrintable(QString("x = %1: %2, not %3").arg(xs[i]).arg(p, 0, 'g', 17).arg(expected)));
    }
}

// The 5,000 points i,i%7 of the kept file, from the File button: written term
// by term their polynomial would take about 160 MB and brought the program
// down in the log's text layout. Nested it takes 100,010 characters, and the
// log shows it whole (fixtures/points-5000.py builds the same line).
void MathToolsPagesTest::polyFiveThousandPoints()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    ModalTools::answeringFileDialog(fixture("points-5000.txt"), [] { window().MathPolynomialsFile(); });
    QCOMPARE(ui.poliXvalues->text().count(','), 4999);
    clearLog();
    QTest::mouseClick(ui.evaluatePB, Qt::LeftButton);
    const QStringList lines = reportLines();
    QCOMPARE(lines.size(), 5003);
    const QString line = lines[5001];
    QCOMPARE(line.size(), 100010);
    QCOMPARE(QCryptographicHash::hash(line.toUtf8(), QCryptographicHash::Sha256).toHex(),
             QByteArray("e14f4c898ae5feddb67b237f561717286360ecc3afc0dd2cfd8cc67cb9d86064"));
    QVERIFY(lines.last().startsWith("Note: P4999(x) does not reproduce its points to 8 digits"));
    QCOMPARE(plotXs().size(), 5000);

    // Read back at the first points: at x = k the factor (x - k) zeroes
    // everything nested inside it, and the differences up to order 7 of
    // 0, 1, ..., 6, 0 are 1, five zeros and -1/720, so the points 0 to 7 come
    // back (the later ones lose every digit to the rounding of a degree-200
    // tail, as any double evaluation of this polynomial does).
    for (int k = 0; k <= 7; ++k) {
        QString error;
        const double p = polynomialAt(line, k, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(std::fabs(p - k % 7) < 1e-12, qPrintable(QString("x = %1: %2").arg(k).arg(p, 0, 'g', 17)));
    }
}

void MathToolsPagesTest::polyRefused_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QVector<double>>("plotted");   // the x the calculator's Plot then shows
    const QVector<double> earlier{5, 6};
    QTest::newRow("one value") << "1" << "2"
        << "At least two values must be specified per axis.\nAnd the number of points X and Y must be the same!"
        << QStringList() << earlier;
    QTest::newRow("counts differ") << "1,2" << "5"
        << "At least two values must be specified per axis.\nAnd the number of points X and Y must be the same!"
        << QStringList() << earlier;
    // A list that failed gives Plot nothing, and the log says why: not the
    // points before it, nor a (0, 0) never entered.
    QTest::newRow("bad number") << "1,2,3" << "4,five,6"
        << "The number specified in position 1 is incorrect"
        << QStringList{"Nothing to plot from these lists: the number in position 1 is incorrect."}
        << QVector<double>();
    QTest::newRow("letter after the last number") << "1, 2, 3x" << "5, 6, 7"
        << "The number specified in position 2 is incorrect"
        << QStringList{"Nothing to plot from these lists: the number in position 2 is incorrect."}
        << QVector<double>();
    // Points that were all read stay for Plot, though they give no polynomial.
    QTest::newRow("repeated x, debug on") << "0,1,0" << "1,2,3"
        << "Data entry error:\nthe points entered do not belong to a continuous function."
        << QStringList{"0) Function values:", "\t  1) 1", "\t  2) -1"} << QVector<double>{0, 1, 0};
    QTest::newRow("differences overflow, debug on") << "0,1e-300,2e-300" << "0,1,0"
        << "Data entry error:\nthe divided differences of these points exceed the range of numbers "
           "(about 1.8e308)."
        << QStringList{"0) Function values:", "\t  1) 1e+300", "\t  2) -1e+300"}
        << QVector<double>{0, 1e-300, 2e-300};
}

void MathToolsPagesTest::polyRefused()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, message);
    QFETCH(QStringList, log);
    QFETCH(QVector<double>, plotted);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    fillPoints();

    ui.poliXvalues->setText(x);
    ui.poliYvalues->setText(y);
    ui.poliDebugCB->setChecked(log.size() > 1);
    const QList<ModalTools::Box> boxes = closingBoxes([] { window().execReportSlot(); });
    ui.poliDebugCB->setChecked(false);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("SYNTAX ERROR"));
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(reportLines(), log);
    QCOMPARE(plotXs(), plotted);

    // The calculator's Plot button draws what is left, or opens nothing.
    bringToFront(ui.calculator);
    QTest::mouseClick(ui.calculatorPlotPB, Qt::LeftButton);
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    QCOMPARE(plots.size(), plotted.isEmpty() ? 0 : 1);
    if (!plots.isEmpty()) {
        QVector<double> px(plotted.size()), py(plotted.size());
        QCOMPARE(int(plots.first()->copySamples(0, px.data(), py.data())), plotted.size());
        QCOMPARE(px, plotted);
    }
}

namespace {

bool sameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The printed polynomial as the calculator evaluates it, step by step in the
// order of its text, from the doubles the report holds: expanded, c0 + c1 *
// (x - x0) + ..., each term left to right; nested, c0 + (x - x0) * (c1 + ...).
double expandedAt(const std::vector<double> &x, const std::vector<double> &c, double t)
{
    double sum = c[0];
    for (std::size_t k = 1; k < c.size(); ++k) {
        double term = std::fabs(c[k]);
        for (std::size_t j = 0; j < k; ++j)
            term = term * (t - x[j]);
        sum = c[k] >= 0 ? sum + term : sum - term;
    }
    return sum;
}

double nestedAt(const std::vector<double> &x, const std::vector<double> &c, double t)
{
    double inner = c.back();
    for (std::size_t k = c.size() - 1; k-- > 0;)
        inner = c[k] + (t - x[k]) * inner;
    return inner;
}

} // namespace

// Every number the report writes for the calculator reads back as the same
// double through the calculator's own parser: random doubles over the whole
// range (subnormals included) and short decimals as users type them. The
// former " * 10^-06" form missed two in five of these.
void MathToolsPagesTest::polyNumbersReadBackExactly()
{
    QtMathParser parser(true);
    std::mt19937_64 random(20240611);
    int exponentForms = 0;
    for (int i = 0; i < 40000; ++i) {
        double v;
        if (i % 2 == 0) {
            // Any finite double: random significand, exponent field 0 to 2046.
            const std::uint64_t bits = (random() & 0x800FFFFFFFFFFFFFull)
                                       | (std::uint64_t(random() % 2047) << 52);
            std::memcpy(&v, &bits, sizeof v);
        } else {
            const std::string typed = std::to_string(random() % 1000000000 + 1) + "e"
                                      + std::to_string(int(random() % 61) - 30);
            v = std::strtod(typed.c_str(), nullptr);
        }
        const std::string text = calculatorNumber(v);
        QVERIFY2(text.find('e') == std::string::npos, text.c_str());
        exponentForms += text.find("10^") != std::string::npos;
        bool ok = false;
        const double back = parser.evaluate(QString::fromStdString(text), &ok);
        QVERIFY2(ok, qPrintable(parser.lastError()));
        QVERIFY2(sameDouble(back, v), qPrintable(QString("%1 reads %2 for %3")
                                                     .arg(QString::fromStdString(text))
                                                     .arg(back, 0, 'g', 17)
                                                     .arg(v, 0, 'g', 17)));
    }
    QVERIFY(exponentForms > 30000);   // the forms under test, not plain decimals
}

// Random point lists of nodes and values from 1e-8 to 1e8: the calculator
// evaluates each printed polynomial, expanded and nested, to exactly what its
// doubles give in the same order, at the nodes and between them.
void MathToolsPagesTest::polyLinesReadBackExactly()
{
    std::mt19937_64 random(7);
    const auto number = [&random] {
        const double mantissa = 1.0 + double(random() % 1000000) / 1000.0;
        const double v = mantissa * std::pow(10.0, int(random() % 17) - 8);
        return random() % 2 ? -v : v;
    };
    QtMathParser parser(true);
    double x = 0;
    QVERIFY(parser.defineVar("x", &x));
    for (int line = 0; line < 60; ++line) {
        const int n = 3 + int(random() % 6);
        std::string xl, yl;
        for (int i = 0; i < n; ++i) {
            xl += (i ? "," : "") + formatText("%.9g", number());
            yl += (i ? "," : "") + formatText("%.9g", number());
        }
        const NewtonReport r = newtonInterpolation(xl, yl, false);
        if (r.error != NewtonReport::None)
            continue;   // a repeated node, rarely
        const std::string expanded = newtonPolynomialText(r.x, r.diagonal);
        const std::string nested = newtonPolynomialText(r.x, r.diagonal, expanded.size() - 1);
        QVERIFY(nested.find(" + (x ") != std::string::npos);
        std::vector<double> at = r.x;
        for (int i = 0; i < 4; ++i)
            at.push_back(number());
        for (double t : at) {
            x = t;
            bool ok = false;
            const double e = parser.evaluate(QString::fromStdString(expanded.substr(expanded.find(" = ") + 3)), &ok);
            QVERIFY2(ok, qPrintable(parser.lastError()));
            QVERIFY2(sameDouble(e, expandedAt(r.x, r.diagonal, t)),
                     qPrintable(QString::fromStdString(expanded) + QString(" at x = %1").arg(t, 0, 'g', 17)));
            const double p = parser.evaluate(QString::fromStdString(nested.substr(nested.find(" = ") + 3)), &ok);
            QVERIFY2(ok, qPrintable(parser.lastError()));
            QVERIFY2(sameDouble(p, nestedAt(r.x, r.diagonal, t)),
                     qPrintable(QString::fromStdString(nested) + QString(" at x = %1").arg(t, 0, 'g', 17)));
        }
    }
}

// Nodes that span eleven decades: each number of the printed line is one the
// calculator reads back (27 / 10^6: "2.7 / 10^5" would come back one step
// off), and the note after it says that the polynomial misses a point by
// 3.6e+08 (both from fixtures/newton-miss.py, which evaluates it in fractions).
void MathToolsPagesTest::polyMissNote()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    ui.poliXvalues->setText("5.3e-06, 2.7e-05, 0.00046, 0.92, 150000");
    ui.poliYvalues->setText("3, -3, 6, -4, 2");
    QTest::mouseClick(ui.evaluatePB, Qt::LeftButton);
    const QStringList lines = reportLines();
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines[6], QString("P4(x) = 3 - 276497.69585253455 * (x - 5.3 / 10^6) + 653800121.5132453 * "
                               "(x - 5.3 / 10^6) * (x - 27 / 10^6) - 710680970.9089558 * (x - 5.3 / 10^6) * "
                               "(x - 27 / 10^6) * (x - 0.00046) + 4737.873140565116 * (x - 5.3 / 10^6) * "
                               "(x - 27 / 10^6) * (x - 0.00046) * (x - 0.92)"));
    QCOMPARE(lines[7], QString("Note: P4(x) does not reproduce its points to 8 digits: at position 4 "
                               "(x = 150000) it gives 3.6202317e+08 for y = 2, off by 3.6e+08. Rounding "
                               "in the divided differences of these points has taken those digits."));
}

void MathToolsPagesTest::polyFile()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    ui.poliXvalues->setText("9");
    ui.poliYvalues->setText("9");

    // Cancelled: nothing changes.
    ModalTools::FileDialogSeen seen =
        ModalTools::answeringFileDialog(QString(), [] { window().MathPolynomialsFile(); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QString("Polynomial"));
    QCOMPARE(seen.filters, QStringList("Text file (*.txt *.dat)"));
    QCOMPARE(seen.directory, QCoreApplication::applicationDirPath());
    QCOMPARE(ui.poliXvalues->text(), QString("9"));

    // A blank line is refused with its number; the lists stay.
    const QString bad = writeFile("bad.txt", "0,1\n\n2,7\n");
    QList<ModalTools::Box> boxes = closingBoxes([&bad] {
        ModalTools::answeringFileDialog(bad, [] { window().MathPolynomialsFile(); });
    });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("READ ERROR"));
    QCOMPARE(boxes[0].text, QString("Syntax error at line 2"));
    QCOMPARE(ui.poliXvalues->text(), QString("9"));

    // Read, then evaluated by the user.
    const QString good = writeFile("points.txt", "0,1\r\n1,3,extra\r\n2,7\r\n");
    ModalTools::answeringFileDialog(good, [] { window().MathPolynomialsFile(); });
    QCOMPARE(ui.poliXvalues->text(), QString("0,1,2"));
    QCOMPARE(ui.poliYvalues->text(), QString("1,3,7"));
    QVERIFY(reportLines().isEmpty());
    window().MathPolynomialsEval();
    QCOMPARE(reportLines().last(), QString("P2(x) = 1 + 2 * (x - 0) + 1 * (x - 0) * (x - 1)"));

}

// A file the page cannot take whole is refused with the reason, and the
// lists stay as they were: never a list cut at the 250,000 characters a box
// holds (the x and y lists then lose different numbers of items), never more
// points than the page computes, never a silent nothing for an empty file,
// and never more of a file read than the page can use (a file of gigabytes
// held the window for a minute or ended the program).
// (The dialog answers only with a file that exists: the reasons a file cannot
// be read, a folder and a FIFO among them, are tried on the Signal analysis
// page, which takes a typed path, and in the reader's own test.)
void MathToolsPagesTest::polyFileRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("points");   // loaded when there is no message
    const auto points = [this](const char *name, int n, int yDigits) {
        QByteArray lines;
        for (int i = 0; i < n; ++i)
            lines += QByteArray::number(i) + ","
                     + (yDigits == 1 ? QByteArray("1") : QByteArray::number(1000000 + i).rightJustified(yDigits, '1'))
                     + "\n";
        writeFile(name, lines);
    };
    // The y values 1000000 to 1009999: 10,000 * 7 digits and 9,999 commas
    // = 79,999 characters (a file the boxes refused while they held 32,767).
    points("many.txt", 10000, 7);
    points("fits.txt", 4000, 7);
    points("toomany.txt", 10001, 1);
    // y of 26 digits: 10,000 * 26 + 9,999 = 269,999 characters.
    points("long.txt", 10000, 26);
    writeFile("empty.txt", "");
    writeFile("blank.txt", "\n  \n\n");
    // Two points and a third column that fills the file to the page's bound
    // of 16 MiB (2^24 = 16,777,216 bytes), and one byte past it.
    const QByteArray two("0,1000000,\n1,1000001\n");
    const int bound = 1 << 24;
    writeFile("atbound.txt", QByteArray(two).insert(10, QByteArray(bound - two.size(), 'x')));
    writeFile("overbound.txt", QByteArray(two).insert(10, QByteArray(bound + 1 - two.size(), 'x')));

    QTest::newRow("10,000 points fit") << "many.txt" << QString() << 10000;
    QTest::newRow("4,000 points fit") << "fits.txt" << QString() << 4000;
    QTest::newRow("10,001 points") << "toomany.txt"
        << "toomany.txt holds 10,001 points, more than the 10,000 the page interpolates. Nothing was loaded; "
           "use a file of fewer points." << 0;
    QTest::newRow("269,999 characters") << "long.txt"
        << "long.txt holds 10,000 points: its y values take 269,999 characters, more than the 250,000 a point "
           "box holds. Nothing was loaded; use a file of fewer points." << 0;
    QTest::newRow("empty") << "empty.txt" << "empty.txt is empty: it holds no points." << 0;
    QTest::newRow("blank lines only") << "blank.txt" << "blank.txt holds only blank lines: it has no points." << 0;
    QTest::newRow("16 MiB, the most the page reads") << "atbound.txt" << QString() << 2;
    QTest::newRow("one byte more, refused unread") << "overbound.txt"
        << "overbound.txt holds 16,777,217 bytes, more than the 16,777,216 the page reads of a point file (it "
           "interpolates at most 10,000 points). Nothing was loaded; use a file of fewer points." << 0;
}

void MathToolsPagesTest::polyFileRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(int, points);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    ui.poliXvalues->setText("9");
    ui.poliYvalues->setText("8");
    const QString path = dir.filePath(name);
    const QList<ModalTools::Box> boxes = closingBoxes([&path] {
        ModalTools::answeringFileDialog(path, [] { window().MathPolynomialsFile(); });
    });
    if (message.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
        QCOMPARE(ui.poliXvalues->text().count(','), points - 1);   // all of it
        QCOMPARE(ui.poliYvalues->text().count(','), points - 1);
        QVERIFY(ui.poliYvalues->text().endsWith(QString(",%1").arg(1000000 + points - 1)));
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("READ ERROR"));
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(ui.poliXvalues->text(), QString("9"));
    QCOMPARE(ui.poliYvalues->text(), QString("8"));
}

// Lists pasted into the boxes are computed whole. Before, a box kept 32,767
// characters of a paste without a word: 1,725 points whose last y is
// 9.9999999999999999 gave a polynomial through 9.999999999, and 20,000 points
// were refused as lists of different lengths.
void MathToolsPagesTest::polyPastedLists_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("message");   // what Evaluate says in a box; empty: none
    QTest::addColumn<QStringList>("tail");  // the report's last lines
    QTest::addColumn<double>("lastY");      // the last point Plot then has

    QStringList xs, ys;
    for (int i = 0; i < 1725; ++i) {
        xs << QString::number(i);
        ys << (i < 1724 ? "1.0000000000000000" : "9.9999999999999999");
    }
    // y: 1,724 * 19 + 18 = 32,774 characters. The points are 1 but the last,
    // 10 (the double nearest 9.9999999999999999): the divided differences of
    // order k through it are 9 / k!, which leave the doubles (below 4.9e-324)
    // near k = 180, so the highest coefficient 9 / 1724! is 0 and the printed
    // polynomial gives 1 at x = 1724. The report says so.
    QTest::newRow("1,725 points, the last 9.9999999999999999")
        << xs.join(',') << ys.join(',') << QString()
        << QStringList{"Note: P1724(x) does not reproduce its points to 8 digits: at position 1724 (x = 1724) it "
                       "gives 1 for y = 10, off by 9. Rounding in the divided differences of these points has "
                       "taken those digits."}
        << 10.0;

    // x: 108,889 characters; y: 39,999.
    xs.clear();
    ys.clear();
    for (int i = 0; i < 20000; ++i) {
        xs << QString::number(i);
        ys << QStringLiteral("1");
    }
    QTest::newRow("20,000 points") << xs.join(',') << ys.join(',')
        << "TOO MANY POINTS\nThe page interpolates at most 10,000 points; these lists hold 20,000. Nothing was "
           "computed."
        << QStringList() << 8.0;   // the points of before stay
}

void MathToolsPagesTest::polyPastedLists()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, message);
    QFETCH(QStringList, tail);
    QFETCH(double, lastY);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    QVERIFY(activeWindow());
    fillPoints();
    const QList<ModalTools::Box> pasted = closingBoxes([&] {
        pasteInto(ui.poliXvalues, x);
        pasteInto(ui.poliYvalues, y);
    });
    QCOMPARE(pasted.size(), 0);
    QCOMPARE(ui.poliXvalues->text(), x);
    QCOMPARE(ui.poliYvalues->text(), y);

    const QList<ModalTools::Box> boxes =
        closingBoxes([&ui] { QTest::mouseClick(ui.evaluatePB, Qt::LeftButton); });
    QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(boxes[0].title + "\n" + boxes[0].text, message);
    const QStringList lines = reportLines();
    QCOMPARE(lines.mid(lines.size() - tail.size()), tail);
    QCOMPARE(plotYs().last(), lastY);
    if (message.isEmpty()) {
        QCOMPARE(plotXs().size(), x.count(',') + 1);
        QVERIFY(lines[lines.size() - 2].startsWith(QString("P%1(x) = 1 + (x - 0) * (0 + (x - 1) * (0 + ")
                                                       .arg(x.count(','))));
    }
}

// A box takes a list up to 250,000 characters and refuses, with a word, a
// paste or a key that would pass it; the box keeps its list then.
void MathToolsPagesTest::polyListBound_data()
{
    // 10,000 numbers 0 to 9999 written with 24 digits (the first with 25):
    // 250,000 characters with the commas.
    QStringList items;
    for (int i = 0; i < 10000; ++i)
        items << QString::number(i).rightJustified(i == 0 ? 25 : 24, '0');
    const QString full = items.join(',');
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("before");   // put in the box first
    QTest::addColumn<bool>("replace");     // the paste replaces the box's text, else adds to its end
    QTest::addColumn<QString>("pasted");   // empty: "1" typed at the end instead
    QTest::addColumn<bool>("refused");
    QTest::newRow("X: 250,000 characters pasted") << "X" << "5,6" << true << full << false;
    QTest::newRow("X: pasted to the limit") << "X" << full.chopped(1) << false << "9" << false;
    QTest::newRow("X: pasted one beyond") << "X" << full.chopped(1) << false << "90" << true;
    QTest::newRow("Y: 250,001 characters pasted") << "Y" << "7,8" << true << full + "0" << true;
    QTest::newRow("Y: typed one beyond") << "Y" << full << false << "" << true;
}

void MathToolsPagesTest::polyListBound()
{
    QFETCH(QString, axis);
    QFETCH(QString, before);
    QFETCH(bool, replace);
    QFETCH(QString, pasted);
    QFETCH(bool, refused);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    QVERIFY(activeWindow());
    QLineEdit *box = axis == "X" ? ui.poliXvalues : ui.poliYvalues;
    box->setText(before);
    const QList<ModalTools::Box> boxes = closingBoxes([&] {
        if (!pasted.isEmpty()) {
            pasteInto(box, pasted, replace);
            return;
        }
        box->setFocus(Qt::MouseFocusReason);
        box->end(false);
        QTest::keyClick(box, Qt::Key_1);
        QTest::qWait(20);
    });
    if (refused) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QString("LIST TOO LONG"));
        QCOMPARE(boxes[0].text, QString::fromStdString(pointListTooLongMessage(axis[0].toLatin1())));
        QCOMPARE(box->text(), before);
        return;
    }
    QCOMPARE(boxes.size(), 0);
    const QString list = replace ? pasted : before + pasted;
    QCOMPARE(box->text(), list);
    QCOMPARE(list.size(), pointListLimit);

    // All of it is computed: 10,000 points of y = x.
    ui.poliYvalues->setText(list);
    QVERIFY(closingBoxes([] { window().MathPolynomialsEval(); }).isEmpty());
    QCOMPARE(plotXs().size(), 10000);
    QCOMPARE(plotXs().last(), 9999.0);
    QVERIFY(reportLines().last().startsWith("P9999(x) = 0 + (x - 0) * (1 + (x - 1) * (0 + "));
}

// ------------------------------------------------------------ other text boxes

// The Math tab's other text boxes, and the Library's search box, hold the
// line edit's usual 32,767 characters, and say so for a paste that would pass
// them instead of cutting it.
void MathToolsPagesTest::textBoxesRefuseBeyond_data()
{
    QTest::addColumn<QString>("name");   // the box, which brings its page to the front
    QTest::addColumn<QString>("who");
    QTest::newRow("Input of the bases") << "baseNumSrc" << "The \"Input\" box";
    QTest::newRow("data file path") << "saPath" << "The \"File name and path\" box";
    QTest::newRow("data plot title") << "saTitle" << "The \"Title\" box";
    QTest::newRow("data plot horizontal legend") << "saHor" << "The \"Horizontal legend\" box";
    QTest::newRow("data plot vertical legend") << "saVer" << "The \"Vertical legend\" box";
    QTest::newRow("calculator plot title") << "calculatorTitle" << "The \"Title\" box";
    QTest::newRow("calculator horizontal legend") << "calculatorHor" << "The \"Horizontal legend\" box";
    QTest::newRow("calculator vertical legend") << "calculatorVer" << "The \"Vertical legend\" box";
    QTest::newRow("Library search") << "libraryEditLE" << "The search box";
}

void MathToolsPagesTest::textBoxesRefuseBeyond()
{
    QFETCH(QString, name);
    QFETCH(QString, who);
    Ui_QuarvelClass &ui = window().ui;
    QLineEdit *box = find<QLineEdit>(name.toLatin1().constData());
    QVERIFY(box);
    bringToFront(box);
    QVERIFY(activeWindow());
    // The plot settings of the calculator take keys in iterate mode only.
    const bool iterate = ui.calculatorIterGB->isChecked();
    ui.calculatorEasyGB->setChecked(true);
    ui.calculatorIterGB->setChecked(true);
    const QString before = box->text();
    box->setText("keep");

    // To the limit: taken whole.
    const QString fill(32767 - 4, QLatin1Char('8'));
    QCOMPARE(closingBoxes([&] { pasteInto(box, fill, false); }).size(), 0);
    QCOMPARE(box->text(), "keep" + fill);
    // One beyond: refused, said, and the box keeps its text.
    const QList<ModalTools::Box> boxes = closingBoxes([&] { pasteInto(box, "9", false); });
    const QString kept = box->text();
    box->setText(before);
    ui.calculatorIterGB->setChecked(iterate);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("TEXT TOO LONG"));
    QCOMPARE(boxes[0].text, who + " holds at most 32,767 characters: the text would make it longer, so it is not "
                                  "put in and the box keeps its text.");
    QCOMPARE(kept, "keep" + fill);
}

// Files as other editors leave them: blank lines at the end, another encoding
// (said in the log), and the fuzzer's points whose differences overflow.
void MathToolsPagesTest::polyFileOfOtherEditors()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.polynomials);
    ModalTools::answeringFileDialog(fixture("points-blank-tail.txt"),
                                    [] { window().MathPolynomialsFile(); });
    QCOMPARE(ui.poliXvalues->text(), QString("0,1,2"));
    QCOMPARE(ui.poliYvalues->text(), QString("1,3,7"));
    QVERIFY(reportLines().isEmpty());

    ModalTools::answeringFileDialog(fixture("points-latin1.txt"),
                                    [] { window().MathPolynomialsFile(); });
    QCOMPARE(reportLines(),
             QStringList{"points-latin1.txt is not UTF-8: read as Windows-1252 (Latin-1)."});
    QCOMPARE(ui.poliXvalues->text(), QString("0,1,2"));
    QCOMPARE(ui.poliYvalues->text(), QString("1,3,7"));

    clearLog();
    ModalTools::answeringFileDialog(fixture("fuzz-crash-newton-overflow.txt"),
                                    [] { window().MathPolynomialsFile(); });
    const QList<ModalTools::Box> boxes = closingBoxes([] { window().MathPolynomialsEval(); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("SYNTAX ERROR"));
    QVERIFY(reportLines().isEmpty());   // no "-inf" polynomial
}

// ------------------------------------------------------------ signal analysis

void MathToolsPagesTest::signalPlot_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("format");      // layout, separator, decimal mark
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::newRow("one value per line") << QByteArray("5\n7\n9\n") << "values , dot"
                                        << QVector<double>{0, 1, 2} << QVector<double>{5, 7, 9};
    QTest::newRow("semicolon, sorted, repeated x") << QByteArray("2;20\n1;10\n2;30\n")
        << "pairs ; dot" << QVector<double>{1, 2} << QVector<double>{10, 30};
    QTest::newRow("semicolon, decimal comma") << QByteArray("1,5;2,5\n") << "pairs ; comma"
                                              << QVector<double>{1.5} << QVector<double>{2.5};
    QTest::newRow("comma separator wins over the decimal comma") << QByteArray("1,5\n")
        << "pairs , comma" << QVector<double>{1} << QVector<double>{5};
    QTest::newRow("colon") << QByteArray("0:1\r\n0.5:-1\r\n") << "pairs : dot"
                           << QVector<double>{0, 0.5} << QVector<double>{1, -1};
    QTest::newRow("tab") << QByteArray("1\t2\n3\t4") << "pairs tab dot"
                         << QVector<double>{1, 3} << QVector<double>{2, 4};
}

namespace {

void chooseFormat(const QString &format)
{
    Ui_QuarvelClass &ui = window().ui;
    const QStringList f = format.split(' ');
    (f[0] == "values" ? ui.saDat1 : ui.saDat2)->setChecked(true);
    if (f[1] == ",")
        ui.saFs1->setChecked(true);
    else if (f[1] == ":")
        ui.saFs2->setChecked(true);
    else if (f[1] == ";")
        ui.saFs3->setChecked(true);
    else if (f[1] == "tab")
        ui.saFs4->setChecked(true);
    (f[2] == "comma" ? ui.saD2 : ui.saD1)->setChecked(true);
}

} // namespace

void MathToolsPagesTest::signalPlot()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, format);
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.signalAnalysis);
    QVERIFY(!ui.evaluatePB->isEnabled());
    chooseFormat(format);
    ui.saTitle->setText("Scope");
    ui.saHor->setText("t");
    ui.saVer->setText("U");
    ui.saPath->setText(writeFile("data.txt", content));
    QTest::mouseClick(ui.saPlotPB, Qt::LeftButton);

    QCOMPARE(plotXs(), x);
    QCOMPARE(plotYs(), y);
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    QCOMPARE(plots.size(), 1);
    DataPlot *plot = plots.first();
    QVERIFY(plot->isVisible());
    QVERIFY(!plot->parent());
    QVector<double> px(x.size()), py(y.size());
    QCOMPARE(int(plot->copySamples(0, px.data(), py.data())), x.size());
    QCOMPARE(px, x);
    QCOMPARE(py, y);
    auto *qwt = plot->findChild<QwtPlot *>();
    QVERIFY(qwt);
    QCOMPARE(qwt->title().text(), QString("Scope"));
    QCOMPARE(qwt->axisTitle(QwtPlot::xBottom).text(), QString("t"));
    QCOMPARE(qwt->axisTitle(QwtPlot::yLeft).text(), QString("U"));
    QVERIFY(!qwt->axisEnabled(QwtPlot::yRight));
    ui.saTitle->setText("DATA PLOT");
    ui.saHor->setText("X");
    ui.saVer->setText("Y");
}

void MathToolsPagesTest::signalRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad line") << QByteArray("1,2\n3;4\n5,6\n") << "pairs , dot"
                              << "Syntax error at line 2";
    QTest::newRow("blank line") << QByteArray("1\n2\n\n3\n") << "values , dot"
                                << "Syntax error at line 3";
    QTest::newRow("decimal comma not chosen") << QByteArray("1,5\n") << "values , dot"
                                              << "Syntax error at line 1";
    // A number the page cannot plot is told as such, not as a bare syntax error.
    QTest::newRow("not finite") << QByteArray("1;2\n3;nan\n") << "pairs ; dot"
                                << "Syntax error at line 2: nan is not a finite number";
    QTest::newRow("empty file") << QByteArray() << "pairs , dot"
                                << "refused.txt is empty: it holds no points to plot.";
    QTest::newRow("blank lines only") << QByteArray("\n  \r\n\n") << "values , dot"
                                      << "refused.txt holds only blank lines: it has no points to plot.";
}

void MathToolsPagesTest::signalRefusedInEveryLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("message");
    for (const char *locale : {"C", "tr_TR.UTF-8", "tr_TR.ISO-8859-9"}) {
        for (const char *word : {"Inf", "INF", "INFINITY", "NaN"})
            QTest::addRow("%s, %s", locale, word)
                << QByteArray(locale) << QByteArray("1\n") + word + "\n" << "values , dot"
                << QStringLiteral("Syntax error at line 2: %1 is not a finite number").arg(QLatin1String(word));
        QTest::addRow("%s, a pair's y", locale)
            << QByteArray(locale) << QByteArray("1;2\n3;-INFINITY\n") << "pairs ; dot"
            << "Syntax error at line 2: -INFINITY is not a finite number";
    }
}

// A file's infinity or NaN is told as such in every locale the program may run
// under, the Plot button pressed as a user does. Before, under a Turkish
// locale (where "I" does not lower to "i") "Inf", "INF" and "INFINITY" gave
// "Syntax error at line 2" without its reason.
void MathToolsPagesTest::signalRefusedInEveryLocale()
{
    QFETCH(QByteArray, locale);
    const TestLocale set(locale);
    if (!set.why().isEmpty())
        QSKIP(qPrintable(set.why()));
    signalRefused();
}

void MathToolsPagesTest::signalRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, format);
    QFETCH(QString, message);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.signalAnalysis);
    fillPoints();
    chooseFormat(format);
    ui.saPath->setText(writeFile("refused.txt", content));
    // Through the Plot button, as a user does.
    const QList<ModalTools::Box> boxes =
        closingBoxes([&ui] { QTest::mouseClick(ui.saPlotPB, Qt::LeftButton); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString("READ ERROR"));
    QCOMPARE(boxes[0].text, message);
    QVERIFY(ModalTools::plotWindows().isEmpty());
    // The points of before stay for the next plot.
    QCOMPARE(plotXs(), QVector<double>({5, 6}));
    QCOMPARE(plotYs(), QVector<double>({7, 8}));
}

void MathToolsPagesTest::signalFileOfOtherEditors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::newRow("blank lines at the end") << "signal-blank-tail.dat" << "pairs , dot" << QStringList()
                                            << QVector<double>{1, 2, 3} << QVector<double>{10, 20, 30};
    QTest::newRow("UTF-16 with its mark") << "signal-utf16le-bom.dat" << "pairs ; dot"
        << QStringList{"signal-utf16le-bom.dat is not UTF-8: read as UTF-16 (little-endian), as its "
                       "byte-order mark says."}
        << QVector<double>{1, 2, 3} << QVector<double>{10, 20, 15};
}

void MathToolsPagesTest::signalFileOfOtherEditors()
{
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(QStringList, log);
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    bringToFront(window().ui.signalAnalysis);
    chooseFormat(format);
    window().ui.saPath->setText(fixture(file.toLatin1().constData()));
    const QList<ModalTools::Box> boxes = closingBoxes([] { window().MathSignalAnalysisPlot(); });
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
    QCOMPARE(reportLines(), log);
    QCOMPARE(plotXs(), x);
    QCOMPARE(plotYs(), y);
    QCOMPARE(ModalTools::plotWindows().size(), 1);
}

void MathToolsPagesTest::signalMissingFile()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.signalAnalysis);
    fillPoints();

    // No path: nothing at all.
    ui.saPath->clear();
    QVERIFY(closingBoxes([] { window().MathSignalAnalysisPlot(); }).isEmpty());
    QCOMPARE(window().plotCount, 2);

    // Each says why; a FIFO is not waited on.
    QVERIFY(QDir(dir.path()).mkpath("a folder.txt"));
    const QString fifo = dir.filePath("fifo.txt");
    QVERIFY(QFileInfo::exists(fifo) || ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const struct { QString path; QString why; } cases[] = {
        {dir.filePath("missing.txt"), "No such file or directory"},
        {dir.filePath("a folder.txt"), "it is a folder"},
        {fifo, "it is not a regular file (a FIFO, a device or a socket)"},
    };
    for (const auto &c : cases) {
        ui.saPath->setText(c.path);
        const QList<ModalTools::Box> boxes = closingBoxes([] { window().MathSignalAnalysisPlot(); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QString("READ ERROR"));
        QCOMPARE(boxes[0].text, "Can't read file " + c.path + ": " + c.why);
        QVERIFY(ModalTools::plotWindows().isEmpty());
        QCOMPARE(window().plotCount, 2);   // the points of before stay
    }
}

void MathToolsPagesTest::signalBrowse()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.signalAnalysis);
    ui.saPath->setText("kept");
    ModalTools::FileDialogSeen seen =
        ModalTools::answeringFileDialog(QString(), [] { window().MathSignalAnalysisBrowse(); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QString("Data text"));
    QCOMPARE(seen.filters, QStringList("Math script (*.txt *.dat)"));
    QCOMPARE(ui.saPath->text(), QString("kept"));

    const QString path = writeFile("chosen.dat", "1\n");
    ModalTools::answeringFileDialog(path, [] { window().MathSignalAnalysisBrowse(); });
    QCOMPARE(ui.saPath->text(), path);
    QVERIFY(ModalTools::plotWindows().isEmpty());   // browsing does not plot
}

// A data file plotted again and again, each plot closed before the next: the
// plots and all they made are gone, and the program holds no more memory
// after the fourth than after the first (before: each closed plot kept its
// copy of the points, 16 MB here, and its five windows).
void MathToolsPagesTest::signalPlotClosedIsFreed()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.signalAnalysis);
    chooseFormat("values , dot");
    const int lines = 1000000;
    QByteArray content;
    for (int i = 0; i < lines; ++i)
        content += QByteArray::number(i % 1000) + '\n';
    ui.saPath->setText(writeFile("long.txt", content));
    content.clear();

    const PlotRounds::Result rounds = PlotRounds::plotAndClose(
        4, [&ui] { QTest::mouseClick(ui.saPlotPB, Qt::LeftButton); });
    const qint64 onePlot = qint64(lines) * 2 * sizeof(double);
    QVERIFY2(rounds.growth() < onePlot / 10,
             qPrintable(QStringLiteral("grew by %1 bytes").arg(rounds.growth())));
    QCOMPARE(rounds.plotsOpened, 4);
    QVERIFY(rounds.leftBehind.isEmpty());
    QCOMPARE(window().plotCount, lines);
}

QTEST_MAIN(MathToolsPagesTest)
#include "tst_mathtoolspages.moc"
