// The Math tab as the form builds it: the triangle inputs placed over their
// picture, the equation list whose positions select the trigonometry formula,
// the calculator's two modes and its script editor, the signal analysis options,
// the polynomial lists and the base converter.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "codeeditor.h"
#include "formhost.h"

using FormHost::find;
using FormHost::text;

class MathPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void doubleInputs_data();
    void doubleInputs();
    void integerInputs_data();
    void integerInputs();
    void trianglePlacement_data();
    void trianglePlacement();
    void triangleEquations();
    void calculatorStartsInEasyMode();
    void calculatorExamples();
    void scriptEditor();
    void toolButtons_data();
    void toolButtons();
    void lineEdits_data();
    void lineEdits();
    void signalAnalysisOptions();
};

void MathPagesTest::initTestCase()
{
    FormHost::form();
}

void MathPagesTest::doubleInputs_data()
{
    FormHost::doubleColumns();
    using FormHost::dbl;
    // neither 0 nor a right angle can be entered for the acute angles
    dbl("trigA", 0.001, 1000000000, 3, 1, 100);
    dbl("trigB", 0.001, 1000000000, 3, 1, 100);
    dbl("trigC", 0.001, 1000000000, 3, 1, 100);
    dbl("trigAlpha", 0.001, 89.999, 3, 1, 45);
    dbl("trigBeta", 0.001, 89.999, 3, 1, 45);
    dbl("calculatorStep", 0, 1000000000, 6, 1, 1);
    dbl("calculatorXvalue", 0, 1000000000, 6, 1, 0);
}

void MathPagesTest::doubleInputs()
{
    CHECK_DOUBLE_SPIN();
}

void MathPagesTest::integerInputs_data()
{
    FormHost::intColumns();
    using FormHost::integer;
    integer("calculatorDecimals", 0, 20, 1, 6);
    integer("calculateIterations", 1, 1000000000, 1, 360);
    // bases 2 to 35, not 36
    integer("baseNumFrom", 2, 35, 1, 10);
    integer("baseNumTo", 2, 35, 1, 16);
}

void MathPagesTest::integerInputs()
{
    CHECK_INT_SPIN();
}

void MathPagesTest::trianglePlacement_data()
{
    FormHost::geometryColumns();
    using FormHost::geo;
    geo("trigonometryPixmap", "widgetTrigonometry", 0, 0, 541, 351);
    geo("trigAlpha", "widgetTrigonometry", 190, 250, 62, 22);
    geo("trigBeta", "widgetTrigonometry", 350, 130, 62, 22);
    geo("trigC", "widgetTrigonometry", 240, 320, 101, 22);
    geo("trigB", "widgetTrigonometry", 440, 170, 101, 22);
    geo("trigA", "widgetTrigonometry", 140, 150, 101, 22);
    geo("trigEquation", "widgetTrigonometry", 20, 70, 341, 31);
    geo("layoutWidget32", "widgetTrigonometry", 20, 20, 351, 41);
}

void MathPagesTest::trianglePlacement()
{
    CHECK_GEOMETRY();
}

void MathPagesTest::triangleEquations()
{
    FIND_OR_FAIL(QComboBox, box, "trigFunctionCB");
    const QStringList expected{
        text("A by B & C"), text("A by B & α"), text("A by B & β"), text("A by C & α"), text("A by C & β"),
        text("B by A & C"), text("B by A & α"), text("B by A & β"), text("B by C & α"), text("B by C & β"),
        text("C by A & B"), text("C by A & α"), text("C by A & β"), text("C by B & α"), text("C by B & β")};
    QCOMPARE(FormHost::comboItems(box), expected);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(find<QLabel>("trigEquation")->text(), QStringLiteral("A = sqrt(B * B + C * C)"));
    QCOMPARE(find<QLabel>("trigOutput")->text(), QStringLiteral("0.0"));
    QCOMPARE(FormHost::pictureSize(find<QLabel>("trigonometryPixmap")), QSize(337, 286));
    // the form leaves every side and angle enabled; the main window disables the unused ones
    QVERIFY(find<QDoubleSpinBox>("trigA")->isEnabled());
    QCOMPARE(find<QLabel>("trigOutput")->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
}

void MathPagesTest::calculatorStartsInEasyMode()
{
    FIND_OR_FAIL(QGroupBox, easy, "calculatorEasyGB");
    FIND_OR_FAIL(QGroupBox, iterate, "calculatorIterGB");
    FIND_OR_FAIL(QGroupBox, expert, "calculatorExpertGB");
    QVERIFY(easy->isCheckable() && easy->isChecked());
    QVERIFY(iterate->isCheckable() && !iterate->isChecked());
    QVERIFY(expert->isCheckable() && !expert->isChecked());
    QVERIFY(iterate->isEnabled());
    QVERIFY(!find<QSpinBox>("calculateIterations")->isEnabled());
    QVERIFY(!find<QDoubleSpinBox>("calculatorStep")->isEnabled());
    QVERIFY(!find<QLineEdit>("calculatorTitle")->isEnabled());
    QVERIFY(find<QComboBox>("calculatorCB")->isEnabled());
    QVERIFY(find<QSpinBox>("calculatorDecimals")->isEnabled());
    QVERIFY(!find<QToolButton>("calculatorLoadPB")->isEnabled());
    QVERIFY(!find<QToolButton>("calculatorSavePB")->isEnabled());
    QVERIFY(find<QToolButton>("calculatorPlotPB")->isEnabled());
    QVERIFY(find<QToolButton>("calculatorHelpPB")->isEnabled());
    QCOMPARE(iterate->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(iterate->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void MathPagesTest::calculatorExamples()
{
    FIND_OR_FAIL(QComboBox, box, "calculatorCB");
    QVERIFY(box->isEditable());
    QCOMPARE(box->maxVisibleItems(), 20);
    QCOMPARE(box->currentIndex(), 0);
    const QStringList expected{"sin(x * pi / 180)", "sin(x * pi / 180) * oa",
                               "(y * 10k * 10uF / (x + 10k * 10uF)) + (x * 12V) / (x + 10k * 10uF)"};
    QCOMPARE(FormHost::comboItems(box), expected);
    QCOMPARE(box->currentText(), expected.first());
}

void MathPagesTest::scriptEditor()
{
    auto *editor = find<CodeEditor>(QStringLiteral("calculatorEditor"));
    QVERIFY(editor);
    QCOMPARE(editor->parentWidget(), static_cast<QWidget *>(find<QGroupBox>("calculatorExpertGB")));
    QCOMPARE(editor->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(editor->font().pointSize(), 10);
    // off until expert mode is chosen
    QVERIFY(!editor->isEnabled());
    QVERIFY(editor->toPlainText().isEmpty());
}

void MathPagesTest::toolButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("calculatorLoadPB") << "calculatorLoadPB" << "Load";
    QTest::newRow("calculatorSavePB") << "calculatorSavePB" << "Save";
    QTest::newRow("calculatorPlotPB") << "calculatorPlotPB" << "Plot";
    QTest::newRow("calculatorHelpPB") << "calculatorHelpPB" << "Help";
    QTest::newRow("saPathBrowsePB") << "saPathBrowsePB" << "Browse";
    QTest::newRow("saPlotPB") << "saPlotPB" << "Plot";
    QTest::newRow("poliFilePB") << "poliFilePB" << "File";
}

void MathPagesTest::toolButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    FIND_OR_FAIL(QToolButton, button, name);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->iconSize(), QSize(32, 32));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(button->autoRaise());
    QVERIFY(!button->icon().pixmap(32, 32).isNull());
}

void MathPagesTest::lineEdits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    QTest::newRow("calculatorTitle") << "calculatorTitle" << "PLOT" << true;
    QTest::newRow("calculatorHor") << "calculatorHor" << "X" << true;
    QTest::newRow("calculatorVer") << "calculatorVer" << "Y" << true;
    QTest::newRow("saPath") << "saPath" << "" << false;
    QTest::newRow("saTitle") << "saTitle" << "DATA PLOT" << true;
    QTest::newRow("saHor") << "saHor" << "X" << true;
    QTest::newRow("saVer") << "saVer" << "Y" << true;
    QTest::newRow("poliXvalues") << "poliXvalues" << "" << false;
    QTest::newRow("poliYvalues") << "poliYvalues" << "" << false;
    QTest::newRow("baseNumSrc") << "baseNumSrc" << "1024" << true;
    QTest::newRow("baseNumOut") << "baseNumOut" << "400" << true;
    QTest::newRow("baseNumRoman") << "baseNumRoman" << "" << true;
}

void MathPagesTest::lineEdits()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, right);
    FIND_OR_FAIL(QLineEdit, edit, name);
    QCOMPARE(edit->text(), text);
    QCOMPARE(bool(edit->alignment() & Qt::AlignRight), right);
    QVERIFY(!edit->isReadOnly());
}

void MathPagesTest::signalAnalysisOptions()
{
    struct Choice { const char *name; const char *group; const char *text; bool checked; };
    const Choice choices[] = {
        {"saFs1", "saFieldGB", "Comma", true},    {"saFs2", "saFieldGB", "Colon", false},
        {"saFs3", "saFieldGB", "Semicolon", false}, {"saFs4", "saFieldGB", "Tab", false},
        {"saD1", "saDoubleGB", "Dot", true},      {"saD2", "saDoubleGB", "Comma", false},
        {"saDat1", "saFormatGB", "Each line of text has one data (Y)", false},
        {"saDat2", "saFormatGB", "Each line of text has a data pair (X/Y)", true},
    };
    for (const Choice &c : choices) {
        auto *button = find<QRadioButton>(QLatin1String(c.name));
        QVERIFY2(button, c.name);
        QCOMPARE(button->parentWidget()->objectName(), QLatin1String(c.group));
        QCOMPARE(button->text(), QLatin1String(c.text));
        QCOMPARE(button->isChecked(), c.checked);
    }
    // one choice per group: picking another separator drops the comma
    find<QRadioButton>("saFs4")->setChecked(true);
    QVERIFY(!find<QRadioButton>("saFs1")->isChecked());
    QVERIFY(find<QRadioButton>("saD1")->isChecked());
    find<QRadioButton>("saFs1")->setChecked(true);
    QVERIFY(!find<QCheckBox>("poliDebugCB")->isChecked());
}

QTEST_MAIN(MathPagesTest)
#include "tst_mathpages.moc"
