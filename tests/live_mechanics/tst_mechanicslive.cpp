// The Mechanics tab of the real window: the tool box switches the pages, the
// beam section and the stock shape reshape their pages, and Evaluate prints the
// report of the page in front from what its boxes hold.

#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>

#include "../calc/mechanics/mechanicsreports.h"
#include "bringtofront.h"
#include "windowfit.h"
#include "quarvelfixture.h"
#include "typing.h"
#include "quarvelform.h"

using QuarvelFixture::window;

namespace {

Ui_QuarvelClass &ui()
{
    return window().ui;
}

// The side list's items, by their widgets' names: a test reaches a page by its
// item wherever the form places it.
const QString Falling = QStringLiteral("Falling");
const QString Impact = QStringLiteral("Impact");
const QString Vibration = QStringLiteral("Vibration");
const QString Beam = QStringLiteral("Beam");
const QString MetalWeight = QStringLiteral("MetalWeight");

// Brings the page of the list's item to the front, as a click on the item does.
void showCalculator(const QString &item)
{
    QWidget *listItem = ui().mechanicsIndex->findChild<QWidget *>(item);
    QVERIFY2(listItem && ui().mechanicsIndex->indexOf(listItem) >= 0, qPrintable(item + " is no item of the list"));
    bringToFront(listItem);
}

// Inputs by object name: a double for a value box, an int for a quantity box or
// a combo box's position. Applied in the order given, so that a section or
// shape can be chosen before its boxes are filled.
using Inputs = QList<QPair<QString, QVariant>>;

void apply(const Inputs &inputs)
{
    for (const auto &in : inputs) {
        QObject *o = window().findChild<QObject *>(in.first);
        QVERIFY2(o, qPrintable(in.first + " is missing"));
        if (auto *d = qobject_cast<QDoubleSpinBox *>(o))
            d->setValue(in.second.toDouble());
        else if (auto *s = qobject_cast<QSpinBox *>(o))
            s->setValue(in.second.toInt());
        else if (auto *c = qobject_cast<QComboBox *>(o))
            c->setCurrentIndex(in.second.toInt());
        else
            QFAIL(qPrintable(in.first + " is not an input"));
    }
}

QStringList evaluate()
{
    QuarvelFixture::clearLog();
    ui().evaluatePB->click();
    return QuarvelFixture::logLines();
}

bool hidden(std::initializer_list<QWidget *> row, bool expected)
{
    for (QWidget *w : row)
        if (w->isHidden() != expected)
            return false;
    return true;
}

QImage picture(const QLabel *label)
{
    return label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage resource(const QString &name)
{
    return QImage(QStringLiteral(":/Quarvel/images/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

Q_DECLARE_METATYPE(Inputs)

class MechanicsLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startState();
    void flatOpensWideAndThin();
    void toolBoxSwitchesPages_data();
    void toolBoxSwitchesPages();
    void beamSectionRows_data();
    void beamSectionRows();
    void stockShape_data();
    void stockShape();
    void reports_data();
    void reports();
    void motionFiguresRoundOnce_data();
    void motionFiguresRoundOnce();
};

void MechanicsLiveTest::initTestCase()
{
    window();
}

// Start-up leaves the beam page on the solid rectangle and the metal page on
// the round bar, both reshaped to match.
void MechanicsLiveTest::startState()
{
    Ui_QuarvelClass &u = ui();
    QVERIFY(hidden({u.mechBeamWidthLB, u.mechBeamWidth, u.mechBeamWidthUnitCB,
                    u.mechBeamHeightLB, u.mechBeamHeight, u.mechBeamHeightUnitCB}, false));
    QVERIFY(hidden({u.mechBeamThickLB, u.mechBeamThick, u.mechBeamThickUnitCB,
                    u.mechBeamDiaLB, u.mechBeamDia, u.mechBeamDiaUnitCB}, true));
    QCOMPARE(u.mechMwLbl1->text(), QStringLiteral("Diameter"));
    QCOMPARE(u.mechMwLbl3->text(), QStringLiteral("Length"));
    QVERIFY(hidden({u.mechMwLbl2, u.mechMwPar2, u.mechMwParUnit2}, true));
    QCOMPARE(picture(u.mechMetalWeightPixmap), resource("mwRound"));
}

// The flat chosen on the page as it opens reads a sheet 1 cm wide and 1 mm
// thick, as its drawing shows; its weight from the volume times the stock
// tables' density (mechanics_expected.py): 0.0599 lb, 27.2 g.
void MechanicsLiveTest::flatOpensWideAndThin()
{
    Ui_QuarvelClass &u = ui();
    showCalculator(MetalWeight);
    u.mechMetalWeightCB->setCurrentIndex(2);
    QCOMPARE(u.mechMwLbl1->text() + u.mechMwPar1->text() + u.mechMwParUnit1->currentText(),
             QStringLiteral("Width1.000cm"));
    QCOMPARE(u.mechMwLbl2->text() + u.mechMwPar2->text() + u.mechMwParUnit2->currentText(),
             QStringLiteral("Thickness1.000mm"));
    QCOMPARE(evaluate(), (QStringList{"Weight for shape Rectangle / Sheet / Flat", "Parameters:",
                                      "1)   Quantity = 1",
                                      "2)      Width =    1.000 cm",
                                      "3)  Thickness =    1.000 mm",
                                      "4)     Length =    1.000 m",
                                      "\tWeight:    0.060 lb",
                                      "\tWeight:    0.027 Kg",
                                      "\tWeight:       27 g"}));
    u.mechMetalWeightCB->setCurrentIndex(0);
}

void MechanicsLiveTest::toolBoxSwitchesPages_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("page");
    // the stacked pages' names do not follow their order
    QTest::newRow("impact") << Impact << "page_43";
    QTest::newRow("beam") << Beam << "page_42";
    QTest::newRow("metal weight") << MetalWeight << "page_45";
    QTest::newRow("vibration") << Vibration << "page_44";
    QTest::newRow("falling") << Falling << "page_41";
}

void MechanicsLiveTest::toolBoxSwitchesPages()
{
    QFETCH(QString, item);
    QFETCH(QString, page);
    QuarvelFixture::clearLog();
    showCalculator(item);
    QCOMPARE(PageScrollArea::pageOf(ui().mechanicsStackedWidget->currentWidget())->objectName(), page);
    // switching computes nothing
    QVERIFY(QuarvelFixture::logLines().join(QString()).trimmed().isEmpty());
}

void MechanicsLiveTest::beamSectionRows_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("rectangle");   // width and height rows
    QTest::addColumn<bool>("wall");
    QTest::addColumn<bool>("diameter");

    QTest::newRow("round tube") << 3 << false << true << true;
    QTest::newRow("solid rectangle") << 0 << true << false << false;
    QTest::newRow("solid round") << 2 << false << false << true;
    QTest::newRow("hollow rectangle") << 1 << true << true << false;
    QTest::newRow("back to solid rectangle") << 0 << true << false << false;
}

void MechanicsLiveTest::beamSectionRows()
{
    QFETCH(int, section);
    QFETCH(bool, rectangle);
    QFETCH(bool, wall);
    QFETCH(bool, diameter);
    Ui_QuarvelClass &u = ui();
    const double thick = u.mechBeamThick->value();
    u.mechBeamType->setCurrentIndex(section);
    QVERIFY(hidden({u.mechBeamWidthLB, u.mechBeamWidth, u.mechBeamWidthUnitCB}, !rectangle));
    QVERIFY(hidden({u.mechBeamHeightLB, u.mechBeamHeight, u.mechBeamHeightUnitCB}, !rectangle));
    QVERIFY(hidden({u.mechBeamThickLB, u.mechBeamThick, u.mechBeamThickUnitCB}, !wall));
    QVERIFY(hidden({u.mechBeamDiaLB, u.mechBeamDia, u.mechBeamDiaUnitCB}, !diameter));
    QVERIFY(hidden({u.mechBeamTypeLB, u.mechBeamType, u.mechBeamMatLB, u.mechBeamMat, u.mechBeamLenLB,
                    u.mechBeamLen, u.mechBeamForceLB, u.mechBeamForce}, false));
    QCOMPARE(u.mechBeamThick->value(), thick);
}

void MechanicsLiveTest::stockShape_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");   // empty: row hidden
    QTest::addColumn<QString>("picture");

    QTest::newRow("tube") << 5 << "Outer Diameter" << "Wall" << "mwTubular";
    QTest::newRow("square") << 1 << "Width" << "" << "mwSqr";
    QTest::newRow("flat") << 2 << "Width" << "Thickness" << "mwRect";
    QTest::newRow("hexagon") << 3 << "Diameter" << "" << "mwHexagon";
    QTest::newRow("octagon") << 4 << "Diameter" << "" << "mwOctagon";
    QTest::newRow("round") << 0 << "Diameter" << "" << "mwRound";
}

void MechanicsLiveTest::stockShape()
{
    QFETCH(int, shape);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, picture);
    Ui_QuarvelClass &u = ui();
    u.mechMetalWeightCB->setCurrentIndex(shape);
    QCOMPARE(u.mechMwLbl1->text(), first);
    QVERIFY(hidden({u.mechMwLbl2, u.mechMwPar2, u.mechMwParUnit2}, second.isEmpty()));
    if (!second.isEmpty())
        QCOMPARE(u.mechMwLbl2->text(), second);
    QCOMPARE(u.mechMwLbl3->text(), QStringLiteral("Length"));
    QCOMPARE(::picture(u.mechMetalWeightPixmap), resource(picture));
}

void MechanicsLiveTest::reports_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("falling") << Falling
        << Inputs{{"mecFallBody", 800.0}, {"mecFallClear", 2.0}, {"mechFallStop", 0.05}}
        << QStringList{"Mass falling", "Parameters:",
                       "1) Body mass        = 800.000 Kg",
                       "2) Ground clearance =   2.000 m",
                       "3) Stopping space   =   0.050 m",
                       "\tSpeed            : 6.26 m/s, 22.5472 Km/h",
                       "\tDeceleration time: 0.016 s",
                       "\tImpact force     : 313812.8 N, 32000.000 Kg",
                       "\tDeceleration as g: 40.0 g"};
    QTest::newRow("impact") << Impact
        << Inputs{{"mecImpactBody", 750.0}, {"mecImpactSpeed", 5.0}, {"mechImpactStop", 0.2}}
        << MechanicsReports::impact750kg;
    QTest::newRow("vibration") << Vibration
        << Inputs{{"mecVibraBody", 2.0}, {"mecVibraEla", 5000.0}, {"mecVibraForce", 50.0}, {"mecVibraFreq", 2.0}}
        << QStringList{"Vibration", "Parameters:",
                       "1) Body mass         =   2.000 Kg",
                       "2) Elastic constant  = 5000.000 N/m",
                       "3) Applied force     =  50.000 N",
                       "4) Applied frequency =   2.000 Hz",
                       "\tSystem frequency:   7.958 Hz",
                       "\tAmplitude       :   0.011 m"};
    QTest::newRow("beam: steel tube, metric") << Beam
        << Inputs{{"mechBeamType", 3}, {"mechBeamMat", 0}, {"mechBeamLen", 1.0}, {"mechBeamLenUnitCB", 0},
                  {"mechBeamDia", 0.02}, {"mechBeamDiaUnitCB", 0}, {"mechBeamThick", 0.002},
                  {"mechBeamThickUnitCB", 0}, {"mechBeamForce", 10.0}, {"mechBeamForceUnitCB", 0}}
        << MechanicsReports::steelTubeBeam;
    QTest::newRow("beam: steel bar, the inch and g as defined") << Beam
        << Inputs{{"mechBeamType", 0}, {"mechBeamMat", 0}, {"mechBeamLen", 1.0}, {"mechBeamLenUnitCB", 0},
                  {"mechBeamWidth", 0.01}, {"mechBeamWidthUnitCB", 0}, {"mechBeamHeight", 0.01},
                  {"mechBeamHeightUnitCB", 0}, {"mechBeamForce", 1.0}, {"mechBeamForceUnitCB", 0}}
        << MechanicsReports::steelBarBeam;
    QTest::newRow("beam: aluminium bar, inches and pounds") << Beam
        << Inputs{{"mechBeamType", 2}, {"mechBeamMat", 3}, {"mechBeamLen", 10.0}, {"mechBeamLenUnitCB", 1},
                  {"mechBeamDia", 0.5}, {"mechBeamDiaUnitCB", 1}, {"mechBeamForce", 10.0},
                  {"mechBeamForceUnitCB", 1}}
        << MechanicsReports::aluminiumBarBeam;
    QTest::newRow("beam: box wall beyond half the width") << Beam
        << Inputs{{"mechBeamType", 1}, {"mechBeamMat", 9}, {"mechBeamLen", 1.0}, {"mechBeamLenUnitCB", 0},
                  {"mechBeamWidth", 0.04}, {"mechBeamWidthUnitCB", 0}, {"mechBeamHeight", 0.05},
                  {"mechBeamHeightUnitCB", 0}, {"mechBeamThick", 0.025}, {"mechBeamThickUnitCB", 0},
                  {"mechBeamForce", 1.0}, {"mechBeamForceUnitCB", 0}}
        << QStringList{"Deflection for Hollow Rectangular Beams: cantilever with a point load at its free end",
                       "Parameters:",
                       "1) Material       = Wood",
                       "2) Length         =   1.000 m",
                       "3) Width          =   0.040 m",
                       "4) Height         =   0.050 m",
                       "5) Wall Thickness =   0.025 m",
                       "6) Force          =   1.000 Kg",
                       "Note: the wall is thicker than half the height or half the width; no result."};
    QTest::newRow("metal: a thousand square bars, pounds as defined") << MetalWeight
        << Inputs{{"mechMetalWeightCB", 1}, {"mechMwMaterialCB", 0}, {"mechMwQtySB", 1000},
                  {"mechMwPar1", 10.0}, {"mechMwParUnit1", 0}, {"mechMwPar3", 1000.0}, {"mechMwParUnit3", 1}}
        << MechanicsReports::aluminiumSquareStock;
    QTest::newRow("metal: copper pipe") << MetalWeight
        << Inputs{{"mechMetalWeightCB", 5}, {"mechMwMaterialCB", 39}, {"mechMwQtySB", 1},
                  {"mechMwPar1", 22.0}, {"mechMwParUnit1", 3}, {"mechMwPar2", 1.5}, {"mechMwParUnit2", 3},
                  {"mechMwPar3", 3.0}, {"mechMwParUnit3", 5}}
        << MechanicsReports::copperPipeStock;
    // the hidden wall box still holds 1.5 mm: read, but neither used nor printed
    QTest::newRow("metal: aluminium bar") << MetalWeight
        << Inputs{{"mechMetalWeightCB", 0}, {"mechMwMaterialCB", 11}, {"mechMwQtySB", 1},
                  {"mechMwPar1", 1.0}, {"mechMwParUnit1", 0}, {"mechMwPar3", 1.0}, {"mechMwParUnit3", 1}}
        << MechanicsReports::aluminiumRoundStock;
    QTest::newRow("metal: stainless flats") << MetalWeight
        << Inputs{{"mechMetalWeightCB", 2}, {"mechMwMaterialCB", 16}, {"mechMwQtySB", 2},
                  {"mechMwPar1", 100.0}, {"mechMwParUnit1", 3}, {"mechMwPar2", 10.0}, {"mechMwParUnit2", 3},
                  {"mechMwPar3", 1.0}, {"mechMwParUnit3", 5}}
        << MechanicsReports::stainlessFlatStock;
}

void MechanicsLiveTest::reports()
{
    QFETCH(QString, item);
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, expected);
    showCalculator(item);
    apply(inputs);
    QCOMPARE(evaluate(), expected);
}

// The falling body and impact reports round every figure once from its exact
// value, typed as a user types (mechanics_expected.py): 1000000 kg from 31314 m
// onto 0.001 m showed 307085438099999.9 N, the double's noise, a true half
// went to the even neighbour (0.25 N as 0.2), and a figure of more digits than
// a double holds showed the double's (435105725816375.440 Kg for ...375.42).
void MechanicsLiveTest::motionFiguresRoundOnce_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("typed");   // mass, then height and stop or speed and time
    QTest::addColumn<QStringList>("results");   // the report's last lines
    QTest::newRow("falling 1000000 kg, 31314 m onto 0.001 m") << Falling << QStringList{"1000000", "31314", "0.001"}
        << QStringList{"\tSpeed            : 783.69 m/s, 2821.2860 Km/h",
                       "\tDeceleration time: 2.55e-06 s",
                       "\tImpact force     : 307085438100000.0 N, 31314000000000.000 Kg",
                       "\tDeceleration as g: 31314000.0 g"};
    QTest::newRow("falling from 49033.25 m: 980.665 m/s, a true half") << Falling << QStringList{"1", "49033.25", "1"}
        << QStringList{"\tSpeed            : 980.67 m/s, 3530.3940 Km/h",
                       "\tDeceleration time: 0.002 s",
                       "\tImpact force     : 480851.9 N, 49033.250 Kg",
                       "\tDeceleration as g: 49033.3 g"};
    QTest::newRow("impact 0.5 kg at 0.5 m/s in 1 s: 0.25 N, a true half") << Impact << QStringList{"0.5", "0.5", "1"}
        << QStringList{"\tSpeed            :  1.8000 Km/h",
                       "\tImpact force     :     0.3 N, 0.025 Kg",
                       "\tDeceleration as g:     0.1 g"};
    // Figures of 18 digits show their own: the Kg figures read the digits of
    // their doubles, ...375.440 and ...447.600.
    QTest::newRow("falling 443300.705 kg, 981513.724 m onto 0.001 m") << Falling << QStringList{"443300.705", "981513.724", "0.001"}
        << QStringList{"\tSpeed            : 4387.56 m/s, 15795.2326 Km/h",
                       "\tDeceleration time: 4.56e-07 s",
                       "\tImpact force     : 4266929566077158.0 N, 435105725816375.420 Kg",
                       "\tDeceleration as g: 981513724.0 g"};
    QTest::newRow("falling 930671.005 kg, 634046.127 m onto 0.001 m") << Falling << QStringList{"930671.005", "634046.127", "0.001"}
        << QStringList{"\tSpeed            : 3526.43 m/s, 12695.1625 Km/h",
                       "\tDeceleration time: 5.67e-07 s",
                       "\tImpact force     : 5786789880570625.9 N, 590088346231447.635 Kg",
                       "\tDeceleration as g: 634046127.0 g"};
    QTest::newRow("impact 999999.999 kg at 999999.999 m/s in 0.001 s") << Impact << QStringList{"999999.999", "999999.999", "0.001"}
        << QStringList{"\tSpeed            : 3599999.9964 Km/h",
                       "\tImpact force     : 999999998000000.0 N, 101971621093849.582 Kg",
                       "\tDeceleration as g: 101971621.2 g"};
}

void MechanicsLiveTest::motionFiguresRoundOnce()
{
    QFETCH(QString, page);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, results);
    showCalculator(page);
    Ui_QuarvelClass &u = ui();
    const QList<QDoubleSpinBox *> boxes = page == Falling
        ? QList<QDoubleSpinBox *>{u.mecFallBody, u.mecFallClear, u.mechFallStop}
        : QList<QDoubleSpinBox *>{u.mecImpactBody, u.mecImpactSpeed, u.mechImpactStop};
    for (int i = 0; i < boxes.size(); ++i)
        typeInto(boxes[i], typed[i]);
    const QStringList lines = evaluate();
    QCOMPARE(lines.mid(lines.size() - results.size()), results);
}

QTEST_MAIN(MechanicsLiveTest)
#include "tst_mechanicslive.moc"
