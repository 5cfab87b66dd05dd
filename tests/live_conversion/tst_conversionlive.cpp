// The nine converters of the Conversion tab in the real window. Values are
// typed with keys into one box, as a user types them, and every other box of
// the page is read back as it shows. Expected figures: the unit definitions
// (tests/calc/conversion/expected_values.py).

#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QToolTip>
#include <QValidator>

#include "numberboxguard.h"
#include "quarvelfixture.h"
#include "bringtofront.h"
#include "windowfit.h"
#include "quarvelform.h"

using QuarvelFixture::find;
using QuarvelFixture::window;

namespace {

Ui_QuarvelClass &ui()
{
    return window().ui;
}

// Brings a converter to the front as a user reaches it, by its widgets, never
// by position: w is the tool box's item for the converter (chosen as a click
// chooses it), or a box on the converter's page (reached through the item that
// shows that page).
void showConverter(QWidget *w)
{
    bringToFront(w);
    QVERIFY(w->isVisibleTo(&window()));
}

// Types `text` into the box with keys, replacing what it held. The box first
// gets a value that the text cannot give, so the typing changes it.
void typeInto(QDoubleSpinBox *box, const QString &text)
{
    {
        const QSignalBlocker quiet(box);
        box->setValue(box->maximum() - 1);
    }
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

QDoubleSpinBox *box(const QString &name)
{
    auto *b = find<QDoubleSpinBox>(qPrintable(name));
    if (!b)
        qFatal("no box %s", qPrintable(name));
    return b;
}

// "name=text" pairs.
using Shown = QStringList;

void checkShown(const Shown &expected)
{
    for (const QString &pair : expected) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        const QString text = pair.section(QLatin1Char('='), 1);
        QWidget *w = find<QWidget>(qPrintable(name));
        QVERIFY2(w, qPrintable(name));
        QString got;
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            got = spin->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            got = edit->text();
        else
            got = qobject_cast<QLabel *>(w)->text();
        QVERIFY2(got == text, qPrintable(QString("%1 shows \"%2\", expected \"%3\"").arg(name, got, text)));
    }
}

// Presses the space bar on a checkable group box: the user's click on its check box.
void clickGroup(QGroupBox *group)
{
    group->setFocus();
    QTest::keyClick(group, Qt::Key_Space);
}

} // namespace

class ConversionLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startState();
    void toolBoxShowsItsPage();
    void typedValueFillsPage_data();
    void typedValueFillsPage();
    void figuresRoundOnce_data();
    void figuresRoundOnce();
    void typedBoxKeepsItsText();
    void longFigureKeptAsTyped_data();
    void longFigureKeptAsTyped();
    void figurePastTheBoxRefused_data();
    void figurePastTheBoxRefused();
    void editWritesOtherBoxesQuietly();
    void outOfRangeGivesWayToTyping();
    void frequencyPage();
    void photonPage();
    void photonKeepsExactWavelength_data();
    void photonKeepsExactWavelength();
    void photonFieldsShowWhatTheyTake_data();
    void photonFieldsShowWhatTheyTake();
    void photonNoteCoversNoInput_data();
    void photonNoteCoversNoInput();
    void ductShapesStayExclusive();
    void airFlowPage();
    void weightMassPage();
    void weightMassRoundsOnce_data();
    void weightMassRoundsOnce();
};

void ConversionLiveTest::initTestCase()
{
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

void ConversionLiveTest::startState()
{
    // The temperature page starts on one temperature in all four scales, the
    // frequency page with the results of its start inputs (1 GHz), and the
    // photon page with the figures of 450 nm and 1 uW.
    checkShown({"tempKelvin=293.15", "tempCelsius=20.00", "tempFahr=68.00", "tempRank=527.67",
                "cnvWave=0.299792", "cnvEnergy=6.62607e-25", "cnvBody=0.00966593",
                "photWave=450.000", "photEnergy=2.75520441", "photFlux=2.26535246e+12", "photPower=1"});
}

void ConversionLiveTest::toolBoxShowsItsPage()
{
    showConverter(ui().length);
    QCOMPARE(PageScrollArea::pageOf(ui().conversionStackedWidget->currentWidget())->objectName(), QString("page_34"));
    showConverter(ui().powerConversion);
    QCOMPARE(PageScrollArea::pageOf(ui().conversionStackedWidget->currentWidget())->objectName(), QString("page_21"));
}

void ConversionLiveTest::typedValueFillsPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Shown>("shown");

    const QString out = "out of range";
    // A figure that is not 0 but rounds to 0 at a box's decimals shows that it
    // is below the box's range (1 W is 1e-9 GW, the box shows 6 decimals).
    const QString below = "below range";
    QTest::newRow("1 W") << "pc2" << "1"
        << Shown{"pc1=1000", "pc3=0.001000", "pc4=0.000001", "pc5=" + below, "pc6=30.000000",
                 "pc7=0.000000", "pc8=0.001341", "pc9=0.001340", "pc10=3.412142"};
    // Below 1 mW the decibel figures are negative.
    QTest::newRow("0.000001 hp(E)") << "pc9" << "0.000001"
        << Shown{"pc1=1", "pc2=0.001", "pc6=-1.272612", "pc7=-31.272612"};
    QTest::newRow("-10 dBm") << "pc6" << "-10"
        << Shown{"pc1=" + below, "pc2=" + below, "pc7=-40.000000", "pc10=0.000341"};
    QTest::newRow("1 hp(I)") << "pc8" << "1"
        << Shown{"pc2=745.700", "pc9=0.999598", "pc7=28.725641", "pc6=58.725641"};
    // 0 W has no decibel figure at all; 1e9 GW is more milliwatts than the box holds.
    QTest::newRow("0 W") << "pc2" << "0"
        << Shown{"pc1=0", "pc3=0.000000", "pc6=" + out, "pc7=" + out};
    QTest::newRow("1e9 GW") << "pc5" << "1000000000"
        << Shown{"pc1=" + out, "pc2=" + out, "pc3=" + out, "pc6=210.000000", "pc7=180.000000"};

    QTest::newRow("1 kWh") << "ec2" << "1"
        << Shown{"ec1=1000.000", "ec3=0.001000", "ec4=3412.141633", "ec5=3.412142",
                 "ec6=3600000.000", "ec7=3600.000000", "ec8=3.600000", "ec9=0.003600"};
    QTest::newRow("1000 GJ") << "ec9" << "1000"
        << Shown{"ec6=" + out, "ec7=1000000000.000000", "ec1=277777777.778", "ec2=277777.777778"};

    QTest::newRow("1 atm") << "ps9" << "1"
        << Shown{"ps1=101325.0000000000", "ps2=1.0132500000", "ps3=1.0332274528",
                 "ps4=29.9212555797", "ps5=14.6959487755", "ps6=2116.2166236739",
                 "ps7=10332.2745279989", "ps8=406.7824617322"};
    // One pressure, one figure: 1 bar and 100000 Pa agree in every unit.
    QTest::newRow("1 bar") << "ps2" << "1" << Shown{"ps1=100000.0000000000", "ps3=1.0197162130"};
    QTest::newRow("100000 Pa") << "ps1" << "100000" << Shown{"ps2=1.0000000000", "ps3=1.0197162130"};

    QTest::newRow("-40 C") << "tempCelsius" << "-40"
        << Shown{"tempKelvin=233.15", "tempFahr=-40.00", "tempRank=419.67"};
    QTest::newRow("absolute zero in F") << "tempFahr" << "-459.67"
        << Shown{"tempKelvin=0.00", "tempCelsius=-273.15", "tempRank=0.00"};
    // The box's own bottom as it shows it (its double is a hair above).
    QTest::newRow("absolute zero in C") << "tempCelsius" << "-273.15"
        << Shown{"tempKelvin=0.00", "tempFahr=-459.67", "tempRank=0.00"};
    QTest::newRow("1e9 K") << "tempKelvin" << "1000000000"
        << Shown{"tempCelsius=999999726.85", "tempFahr=" + out, "tempRank=" + out};

    // Lengths come from the typed value, not through a rounded metre box.
    QTest::newRow("1 mil") << "lengthCnvImp_7" << "1"
        << Shown{"lengthCnvMks_2=0.000025", "lengthCnvMks_5=25.4", "lengthCnvImp_6=" + below};
    QTest::newRow("1 um") << "lengthCnvMks_5" << "1"
        << Shown{"lengthCnvMks_2=0.000001", "lengthCnvMks_4=0.001", "lengthCnvImp_7=" + below};
    // 0 °F from Rankine: the offsets' binary noise is 0, not a value below range.
    QTest::newRow("459.67 R") << "tempRank" << "459.67"
        << Shown{"tempFahr=0.00", "tempCelsius=-17.78", "tempKelvin=255.37"};
    QTest::newRow("7 um") << "lengthCnvMks_5" << "7"
        << Shown{"lengthCnvImp_7=0.3", "lengthCnvMks_4=0.007"};
    QTest::newRow("1 mile") << "lengthCnvImp_1" << "1"
        << Shown{"lengthCnvMks_1=1.609344", "lengthCnvMks_2=1609.344000", "lengthCnvImp_3=1760.000",
                 "lengthCnvImp_5=5280.000", "lengthCnvImp_2=320.0000", "lengthCnvImp_6=63360.00"};
    QTest::newRow("2e12 m") << "lengthCnvMks_2" << "2000000000000"
        << Shown{"lengthCnvMks_1=" + out, "lengthCnvImp_1=" + out, "lengthCnvMks_3=200000000000000.0000"};
}

void ConversionLiveTest::typedValueFillsPage()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(Shown, shown);
    showConverter(box(typed));
    typeInto(box(typed), text);
    checkShown(shown);
}

// Every figure of the power, energy, pressure and length pages is the exact
// conversion rounded once, to its own box's decimals, halves away from zero
// (expected_box_figures.py, in exact decimal arithmetic). Rounding first to 12
// (10) decimals and then to the box's gave 0.0008297479 bar for 82.9747849764
// Pa, rounding the binary figure of a half gave 0.007 Wh for 27 J (0.0075),
// and the length page, which rounded only in its boxes, 0.01 in for 0.381 mm
// (0.015). A figure longer than a double holds shows every digit of the exact
// figure (607485.18 kg/cm2 showed 59573945404.4700012207 Pa, then the digits
// its double holds followed by zeros, 239167393.7007874000 inH2O for
// 239167393.7007874016).
void ConversionLiveTest::figuresRoundOnce_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Shown>("shown");
    QTest::newRow("82.9747849764 Pa") << "ps1" << "82.9747849764"
        << Shown{"ps2=0.0008297478", "ps3=0.0008461073", "ps4=0.0245024401", "ps5=0.0120344751",
                 "ps6=1.7329644146", "ps7=8.4610733509", "ps8=0.3331131241", "ps9=0.0008188975"};
    QTest::newRow("33 Pa") << "ps1" << "33"
        << Shown{"ps2=0.0003300000", "ps3=0.0003365064", "ps4=0.0097448945", "ps5=0.0047862453",
                 "ps6=0.6892193297", "ps7=3.3650635028", "ps8=0.1324828151", "ps9=0.0003256847"};
    QTest::newRow("220 inHg") << "ps4" << "220"
        << Shown{"ps1=745005.5008750200", "ps2=7.4500550088", "ps3=7.5969418800", "ps5=108.0539124435",
                 "ps6=15559.7633918603", "ps7=75969.4188000000", "ps8=2990.9220000000", "ps9=7.3526326264"};
    QTest::newRow("0.3 mmH2O") << "ps7" << "0.3"
        << Shown{"ps1=2.9419950000", "ps2=0.0000294200", "ps3=0.0000300000", "ps4=0.0008687706",
                 "ps5=0.0004267003", "ps6=0.0614448431", "ps8=0.0118110236", "ps9=0.0000290352"};
    QTest::newRow("27 J") << "ec6" << "27"
        << Shown{"ec1=0.008", "ec2=0.000008", "ec3=below range", "ec4=0.025591", "ec5=0.000026", "ec7=0.027000",
                 "ec8=0.000027", "ec9=below range"};
    QTest::newRow("0.5 J") << "ec6" << "0.5"
        << Shown{"ec1=below range", "ec2=below range", "ec3=below range", "ec4=0.000474", "ec5=below range",
                 "ec7=0.000500", "ec8=0.000001", "ec9=below range"};
    QTest::newRow("412.5 Wh") << "ec1" << "412.5"
        << Shown{"ec2=0.412500", "ec3=0.000413", "ec4=1407.508424", "ec5=1.407508", "ec6=1485000.000",
                 "ec7=1485.000000", "ec8=1.485000", "ec9=0.001485"};
    QTest::newRow("0.534 kBTU") << "ec5" << "0.534"
        << Shown{"ec1=156.500", "ec2=0.156500", "ec3=0.000156", "ec4=534.000000", "ec6=563399.825",
                 "ec7=563.399825", "ec8=0.563400", "ec9=0.000563"};
    QTest::newRow("1.5775 kW") << "pc3" << "1.5775"
        << Shown{"pc1=1577500", "pc2=1577.500", "pc4=0.001578", "pc5=0.000002", "pc6=61.979694",
                 "pc7=31.979694", "pc8=2.115462", "pc9=2.114611", "pc10=5382.653426"};
    QTest::newRow("1250 hp(E)") << "pc9" << "1250"
        << Shown{"pc1=932500000", "pc2=932500.000", "pc3=932.500000", "pc4=0.932500", "pc5=0.000933",
                 "pc6=89.696488", "pc7=59.696488", "pc8=1250.503099", "pc10=3181822.072892"};
    QTest::newRow("0.5 W") << "pc2" << "0.5"
        << Shown{"pc1=500", "pc3=0.000500", "pc4=0.000001", "pc5=below range", "pc6=26.989700", "pc7=-3.010300",
                 "pc8=0.000671", "pc9=0.000670", "pc10=1.706071"};
    QTest::newRow("607485.18 kg/cm2") << "ps3" << "607485.18"
        << Shown{"ps1=59573945404.4700000000", "ps2=595739.4540447000", "ps4=17592176.1296928600",
                 "ps5=8640470.2691273224", "ps6=out of range", "ps7=out of range", "ps8=239167393.7007874016",
                 "ps9=587949.1280974093"};
    QTest::newRow("98765.4321 bar") << "ps2" << "98765.4321"
        << Shown{"ps1=9876543210.0000000000", "ps3=100712.7123941407", "ps4=2916541.5606300461",
                 "ps5=1432471.4837730586", "ps6=206275893.6633204436", "ps7=out of range",
                 "ps8=39650674.1709215396", "ps9=97473.9028867506"};
    QTest::newRow("987654321.123456 km") << "lengthCnvMks_1" << "987654321.123456"
        << Shown{"lengthCnvMks_2=987654321123.456000", "lengthCnvMks_3=98765432112345.6000",
                 "lengthCnvMks_4=987654321123456.000", "lengthCnvMks_5=987654321123456000.0",
                 "lengthCnvImp_1=613699943.034837", "lengthCnvImp_2=196383981771.1477",
                 "lengthCnvImp_3=1080111899741.312", "lengthCnvImp_4=3136820618803.424",
                 "lengthCnvImp_5=3240335699223.937", "lengthCnvImp_6=38884028390687.24",
                 "lengthCnvImp_7=38884028390687244.1"};
    QTest::newRow("123456789012.5 ft") << "lengthCnvImp_5" << "123456789012.5"
        << Shown{"lengthCnvMks_1=37629629.291010", "lengthCnvMks_2=37629629291.010000",
                 "lengthCnvMks_3=3762962929101.0000", "lengthCnvMks_4=37629629291010.000",
                 "lengthCnvMks_5=37629629291010000.0", "lengthCnvImp_1=23381967.616004",
                 "lengthCnvImp_2=7482229637.1212", "lengthCnvImp_3=41152263004.167",
                 "lengthCnvImp_4=119512864484.511", "lengthCnvImp_6=1481481468150.00",
                 "lengthCnvImp_7=1481481468150000.0"};
    QTest::newRow("98765432.123456 MWh") << "ec3" << "98765432.123456"
        << Shown{"ec1=out of range", "ec2=98765432123.456000", "ec4=out of range", "ec5=out of range",
                 "ec6=out of range", "ec7=out of range", "ec8=out of range", "ec9=355555555.644442"};
    // Typed figures of 16 and 17 digits, converted from the digits typed, not
    // from the double nearest them (…007.064 and …046250 before).
    QTest::newRow("9209698497007.065 mm") << "lengthCnvMks_4" << "9209698497007.065"
        << Shown{"lengthCnvMks_1=9209698.497007", "lengthCnvMks_2=9209698497.007065",
                 "lengthCnvMks_3=920969849700.7065", "lengthCnvMks_5=9209698497007065.0",
                 "lengthCnvImp_1=5722641.335232", "lengthCnvImp_2=1831245227.2741",
                 "lengthCnvImp_3=10071848750.008", "lengthCnvImp_4=29250286786.082",
                 "lengthCnvImp_5=30215546250.023", "lengthCnvImp_6=362586555000.28",
                 "lengthCnvImp_7=362586555000278.1"};
    QTest::newRow("16506010945.046249 kWh") << "ec2" << "16506010945.046249"
        << Shown{"ec1=out of range", "ec3=16506010.945046", "ec4=out of range", "ec5=out of range",
                 "ec6=out of range", "ec7=out of range", "ec8=out of range", "ec9=59421639.402166"};
    QTest::newRow("0.381 mm") << "lengthCnvMks_4" << "0.381"
        << Shown{"lengthCnvMks_1=below range", "lengthCnvMks_2=0.000381", "lengthCnvMks_3=0.0381",
                 "lengthCnvMks_5=381.0", "lengthCnvImp_1=below range", "lengthCnvImp_2=0.0001",
                 "lengthCnvImp_3=below range", "lengthCnvImp_4=0.001", "lengthCnvImp_5=0.001",
                 "lengthCnvImp_6=0.02", "lengthCnvImp_7=15.0"};
    QTest::newRow("799.973 mm") << "lengthCnvMks_4" << "799.973"
        << Shown{"lengthCnvMks_1=0.000800", "lengthCnvMks_2=0.799973", "lengthCnvMks_3=79.9973",
                 "lengthCnvMks_5=799973.0", "lengthCnvImp_1=0.000497", "lengthCnvImp_2=0.1591",
                 "lengthCnvImp_3=0.875", "lengthCnvImp_4=2.541", "lengthCnvImp_5=2.625", "lengthCnvImp_6=31.50",
                 "lengthCnvImp_7=31495.0"};
    QTest::newRow("457.2 um") << "lengthCnvMks_5" << "457.2"
        << Shown{"lengthCnvMks_1=below range", "lengthCnvMks_2=0.000457", "lengthCnvMks_3=0.0457",
                 "lengthCnvMks_4=0.457", "lengthCnvImp_1=below range", "lengthCnvImp_2=0.0001",
                 "lengthCnvImp_3=0.001", "lengthCnvImp_4=0.001", "lengthCnvImp_5=0.002", "lengthCnvImp_6=0.02",
                 "lengthCnvImp_7=18.0"};
    // A hair below a half-way point rounds down: 50000 inH2O is 260116.50240060254982
    // psf, which showed ...6026.
    QTest::newRow("50000 inH2O") << "ps8" << "50000"
        << Shown{"ps1=12454445.5000000000", "ps2=124.5444550000", "ps3=127.0000000000", "ps4=3677.7956763834",
                 "ps5=1806.3646000042", "ps6=260116.5024006025", "ps7=1270000.0000000000",
                 "ps9=122.9158203800"};
    QTest::newRow("916.452 atm") << "ps9" << "916.452"
        << Shown{"ps1=92859498.9000000000", "ps2=928.5949890000", "ps3=946.9033655734", "ps4=27421.3945185716",
                 "ps5=13468.1316472169", "ps6=1939410.9571992266", "ps7=9469033.6557336093",
                 "ps8=372796.6006194334"};
    QTest::newRow("7360 inHg") << "ps4" << "7360"
        << Shown{"ps1=24923820.3929097600", "ps2=249.2382039291", "ps3=254.1522374400", "ps5=3614.8945253817",
                 "ps6=520544.8116549627", "ps7=2541522.3744000000", "ps8=100059.9360000000",
                 "ps9=245.9789824121"};
    // 2^63 units of the last decimal and more are rounded too (…805980.000 yd before).
    QTest::newRow("45363002298692000 rd") << "lengthCnvImp_2" << "45363002298692000"
        << Shown{"lengthCnvMks_1=out of range", "lengthCnvMks_2=228139611160581806.400000",
                 "lengthCnvMks_3=out of range", "lengthCnvMks_4=out of range", "lengthCnvMks_5=out of range",
                 "lengthCnvImp_1=out of range", "lengthCnvImp_3=249496512642806000.000",
                 "lengthCnvImp_4=724578449107858664.085", "lengthCnvImp_5=748489537928418000.000",
                 "lengthCnvImp_6=out of range", "lengthCnvImp_7=out of range"};
    // Typed with an exponent, the figure keeps every digit (it was taken as
    // the double nearest it: 123456789012345.6800 cm).
    QTest::newRow("12345678901234.56789e-1 m") << "lengthCnvMks_2" << "12345678901234.56789e-1"
        << Shown{"lengthCnvMks_1=out of range", "lengthCnvMks_3=123456789012345.6789",
                 "lengthCnvMks_4=1234567890123456.789", "lengthCnvMks_5=out of range",
                 "lengthCnvImp_1=767124921.783942", "lengthCnvImp_2=245479974970.8615",
                 "lengthCnvImp_3=1350139862339.738", "lengthCnvImp_4=3921025737675.910",
                 "lengthCnvImp_5=4050419587019.215", "lengthCnvImp_6=48605035044230.58",
                 "lengthCnvImp_7=48605035044230582.2"};
    // 10000000000000.0000042160 Pa lies past the box's top, 1e13, which its
    // nearest double is: the range is checked on the figure (it showed it).
    QTest::newRow("4.9E1 mW") << "pc1" << "4.9E1"
        << Shown{"pc2=0.049", "pc3=0.000049", "pc4=below range", "pc5=below range", "pc6=16.901961",
                 "pc7=-13.098039", "pc8=0.000066", "pc9=0.000066", "pc10=0.167195"};
    QTest::newRow("2.5e2 mW") << "pc1" << "2.5e2"
        << Shown{"pc2=0.250", "pc3=0.000250", "pc4=below range", "pc5=below range", "pc6=23.979400",
                 "pc7=-6.020600", "pc8=0.000335", "pc9=0.000335", "pc10=0.853035"};
    QTest::newRow("101971621.2977928243 kg/cm2") << "ps3" << "101971621.2977928243"
        << Shown{"ps1=out of range", "ps2=100000000.0000000000", "ps4=out of range", "ps5=out of range",
                 "ps6=out of range", "ps7=out of range", "ps8=out of range", "ps9=98692326.6716012830"};
    // Decibels past a power of ten: 81.7032 dBW is 505064739.50082149897...
    // BTU/hr, …821 (the widest floating type gave …822); and the other way,
    // through a logarithm.
    QTest::newRow("81.7032 dBW") << "pc7" << "81.7032"
        << Shown{"pc1=148019863712", "pc2=148019863.712", "pc3=148019.863712", "pc4=148.019864", "pc5=0.148020",
                 "pc6=111.703200", "pc8=198497.906936", "pc9=198418.047871", "pc10=505064739.500821"};
    QTest::newRow("-20.123456 dBm") << "pc6" << "-20.123456"
        << Shown{"pc1=below range", "pc2=below range", "pc3=below range", "pc4=below range", "pc5=below range",
                 "pc7=-50.123456", "pc8=below range", "pc9=below range", "pc10=0.000033"};
    QTest::newRow("12345.678 BTU/hr") << "pc10" << "12345.678"
        << Shown{"pc1=3618161", "pc2=3618.161", "pc3=3.618161", "pc4=0.003618", "pc5=0.000004", "pc6=65.584879",
                 "pc7=35.584879", "pc8=4.852034", "pc9=4.850082"};
    // A power far below every box in decibels is below range, not 0 (W showed
    // 0.000 from -3233 dBm down); far above, out of range.
    QTest::newRow("-3300 dBm") << "pc6" << "-3300"
        << Shown{"pc1=below range", "pc2=below range", "pc3=below range", "pc4=below range", "pc5=below range",
                 "pc7=-3330.000000", "pc8=below range", "pc9=below range", "pc10=below range"};
    QTest::newRow("-3301.5 dBW") << "pc7" << "-3301.5"
        << Shown{"pc1=below range", "pc2=below range", "pc3=below range", "pc4=below range", "pc5=below range",
                 "pc6=-3271.500000", "pc8=below range", "pc9=below range", "pc10=below range"};
    QTest::newRow("3300 dBm") << "pc6" << "3300"
        << Shown{"pc1=out of range", "pc2=out of range", "pc3=out of range", "pc4=out of range",
                 "pc5=out of range", "pc7=3270.000000", "pc8=out of range", "pc9=out of range",
                 "pc10=out of range"};
}

void ConversionLiveTest::figuresRoundOnce()
{
    typedValueFillsPage();
}

void ConversionLiveTest::typedBoxKeepsItsText()
{
    // The box being typed in keeps the text as typed (no rewrite to its
    // decimals, no value read back from another box).
    showConverter(ui().length);
    typeInto(box("lengthCnvMks_1"), "0.5");
    checkShown({"lengthCnvMks_1=0.5", "lengthCnvMks_2=500.000000"});
    typeInto(box("lengthCnvMks_5"), "1.4");
    checkShown({"lengthCnvMks_5=1.4", "lengthCnvMks_2=0.000001"});
    QTest::keyClick(box("lengthCnvMks_5"), Qt::Key_Backspace);
    QTest::keyClicks(box("lengthCnvMks_5"), "6");
    checkShown({"lengthCnvMks_5=1.6", "lengthCnvMks_2=0.000002", "lengthCnvMks_4=0.002"});
}

// A figure the box takes keeps every digit typed, also once the box is left
// (it read back as the double nearest it: 9209698497007.065 mm became
// …007.064 and its centimetres …700.7064), and its page converts those digits.
// By hand: 9209698497007.065 mm / 10 = 920969849700.7065 cm;
// 16506010945.046249 kWh x 3.6e6 J / 1e9 = 59421639.4021664964 GJ.
void ConversionLiveTest::longFigureKeptAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Shown>("shown");   // once the box is left
    QTest::newRow("16 digits in mm") << "lengthCnvMks_4" << "9209698497007.065"
        << Shown{"lengthCnvMks_4=9209698497007.065", "lengthCnvMks_3=920969849700.7065"};
    QTest::newRow("17 digits in kWh") << "ec2" << "16506010945.046249"
        << Shown{"ec2=16506010945.046249", "ec9=59421639.402166"};
    QTest::newRow("fewer decimals than the box") << "lengthCnvMks_1" << "1.5"
        << Shown{"lengthCnvMks_1=1.500000", "lengthCnvMks_2=1500.000000"};
    // The exponent moves the point: six decimals, as the box shows (the box
    // showed the double's 1234567890123.456800).
    QTest::newRow("exponent in m") << "lengthCnvMks_2" << "12345678901234.56789e-1"
        << Shown{"lengthCnvMks_2=1234567890123.456789", "lengthCnvMks_3=123456789012345.6789"};
    // Its nearest double is the box's top, 1e13, and the figure lies within
    // it (expected_box_figures.figures(8, "ps1", the text)).
    QTest::newRow("capital exponent just below the top") << "ps1" << "99999999999999.999999999E-1"
        << Shown{"ps1=9999999999999.9999999999", "ps2=100000000.0000000000", "ps3=101971621.2977928243"};
    // A whole number of milliwatts written with a point (the box has no
    // decimals), shown as the box writes it once left.
    QTest::newRow("point and exponent in mW") << "pc1" << "4.9E1"
        << Shown{"pc1=49", "pc2=0.049", "pc6=16.901961"};
}

void ConversionLiveTest::longFigureKeptAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(Shown, shown);
    showConverter(box(typed));
    typeInto(box(typed), text);
    QTest::keyClick(box(typed), Qt::Key_Tab);
    checkShown(shown);
}

// A figure the box cannot show is refused however it is written, and the page
// stays as it was: more decimals than the box shows once the exponent has
// moved the point (2.5e0 mW in a box without decimals), a point in that box
// without an exponent, or a figure past the top whose nearest double is the
// top (10000000000000.0000000001 Pa was taken, above the box's 1e13).
void ConversionLiveTest::figurePastTheBoxRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Shown>("shown");   // 5 typed first, and after the refusal
    QTest::newRow("seven decimals in m") << "lengthCnvMks_2" << "12345678901234.567891e-1"
        << Shown{"lengthCnvMks_2=5.000000", "lengthCnvMks_1=0.005000", "lengthCnvMks_3=500.0000"};
    QTest::newRow("a fraction with an exponent in mW") << "pc1" << "2.5e0"
        << Shown{"pc1=5", "pc2=0.005", "pc6=6.989700"};
    QTest::newRow("a point in mW") << "pc1" << "2.5" << Shown{"pc1=5", "pc2=0.005", "pc6=6.989700"};
    QTest::newRow("past the top in Pa") << "ps1" << "10000000000000.0000000001"
        << Shown{"ps1=5.0000000000", "ps2=0.0000500000", "ps9=0.0000493462"};
    QTest::newRow("past the top in Pa, with an exponent") << "ps1" << "100000000000000.000000001e-1"
        << Shown{"ps1=5.0000000000", "ps2=0.0000500000", "ps9=0.0000493462"};
}

void ConversionLiveTest::figurePastTheBoxRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(Shown, shown);
    showConverter(box(typed));
    QDoubleSpinBox *b = box(typed);
    typeInto(b, "5");
    QTest::keyClick(b, Qt::Key_Tab);
    checkShown(shown);
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, text);
    QVERIFY(!NumberBoxGuard::refusal(b).isEmpty());
    QTest::keyClick(b, Qt::Key_Tab);
    checkShown(shown);
    QVERIFY(NumberBoxGuard::refusal(b).isEmpty());
}

void ConversionLiveTest::editWritesOtherBoxesQuietly()
{
    // One edit writes the other boxes with their signals blocked: none of them
    // reports a change, so no other slot runs and nothing recurses.
    showConverter(ui().powerConversion);
    QList<QSignalSpy *> spies;
    for (int i = 1; i <= 10; ++i)
        spies << new QSignalSpy(box(QString("pc%1").arg(i)), SIGNAL(valueChanged(double)));
    typeInto(box("pc3"), "2");
    for (int i = 0; i < 10; ++i)
        QCOMPARE(spies[i]->count(), i == 2 ? 1 : 0);
    checkShown({"pc2=2000.000", "pc6=63.010300"});
    qDeleteAll(spies);
}

void ConversionLiveTest::outOfRangeGivesWayToTyping()
{
    showConverter(ui().powerConversion);
    typeInto(box("pc5"), "1000000000");
    checkShown({"pc1=out of range"});
    // Typing into the box replaces the mark with what is typed.
    QDoubleSpinBox *mw = box("pc1");
    mw->setFocus();
    QTest::keyClicks(mw, "5");
    checkShown({"pc1=5", "pc2=0.005", "pc6=6.989700"});

    typeInto(box("pc5"), "1000000000");
    checkShown({"pc1=out of range", "pc2=out of range"});
    // A typed 0, the value the marked box holds, still recomputes the page and
    // stays 0 once the box loses the focus.
    mw->setFocus();
    QTest::keyClicks(mw, "0");
    checkShown({"pc2=0.000", "pc5=0.000000", "pc6=out of range"});
    box("pc2")->setFocus();
    checkShown({"pc1=0"});
}

void ConversionLiveTest::frequencyPage()
{
    showConverter(ui().frequency);
    // Changing only a unit rewrites the results in the new unit.
    ui().cnvWaveUnitCB->setCurrentIndex(1);   // nm
    ui().cnvEnergyUnitCB->setCurrentIndex(5); // eV
    checkShown({"cnvWave=2.99792e+08", "cnvEnergy=4.13567e-06", "cnvBody=0.00966593"});
    // keV: a thousand electronvolts.
    ui().cnvEnergyUnitCB->setCurrentIndex(6);
    checkShown({"cnvEnergy=4.13567e-09"});
    ui().cnvFreqUnitCB->setCurrentIndex(4);   // THz
    typeInto(ui().cnvFreq, "500");
    checkShown({"cnvWave=599.585", "cnvEnergy=0.00206783", "cnvBody=4832.96"});
    ui().cnvEnergyUnitCB->setCurrentIndex(5);
    checkShown({"cnvEnergy=2.06783"});
    // 299792458 / 262831.744 is exactly 1140.625 m: a true half goes up, as
    // each figure is rounded once from its exact value (expected_values.py);
    // "%g" of the double read 1140.62 and 1.14062e+06.
    ui().cnvFreqUnitCB->setCurrentIndex(0);   // Hz
    ui().cnvWaveUnitCB->setCurrentIndex(5);   // m
    ui().cnvEnergyUnitCB->setCurrentIndex(4); // J
    typeInto(ui().cnvFreq, "262831.744");
    checkShown({"cnvWave=1140.63", "cnvEnergy=1.74154e-28", "cnvBody=2.54051e-06"});
    ui().cnvWaveUnitCB->setCurrentIndex(3);   // mm
    checkShown({"cnvWave=1.14063e+06"});
}

void ConversionLiveTest::photonPage()
{
    showConverter(ui().page_31);
    typeInto(ui().photEnergy, "2");
    checkShown({"photWave=619.921", "photFlux=3.12075454e+12", "photPower=1"});
    // No energy, no wavelength and no flux: nothing is divided by zero.
    typeInto(ui().photEnergy, "");
    checkShown({"photWave=\u2014", "photFlux=", "photPower=1"});
    // The flux and the power need a wavelength.
    typeInto(ui().photPower, "3");
    checkShown({"photFlux="});

    typeInto(ui().photWave, "450");
    checkShown({"photEnergy=2.75520441", "photFlux=6.79605737e+12", "photPower=3"});
    typeInto(ui().photFlux, "1e12");
    checkShown({"photPower=0.44143241", "photWave=450.000", "photEnergy=2.75520441"});
    typeInto(ui().photPower, "1");
    checkShown({"photFlux=2.26535246e+12", "photWave=450.000"});
    typeInto(ui().photPower, "");
    checkShown({"photFlux="});
    typeInto(ui().photPower, "1");

    typeInto(ui().photWave, "0");
    checkShown({"photEnergy=", "photFlux="});
    typeInto(ui().photWave, "1000");
    checkShown({"photEnergy=1.23984198", "photFlux=5.03411657e+12"});
}

// Hard X-rays have wavelengths the box shows as 0.012 nm or as below its range
// (0.000248 nm at 5 MeV, finer than its three decimals); the flux and
// the power still follow from the wavelength of the typed energy, whichever of
// them is typed afterwards.
void ConversionLiveTest::photonKeepsExactWavelength_data()
{
    QTest::addColumn<QString>("energy");     // typed into photEnergy, with 1 uW
    QTest::addColumn<QString>("fluxAt1uW");  // photFlux right after
    QTest::addColumn<QString>("field");      // typed next
    QTest::addColumn<QString>("text");
    QTest::addColumn<Shown>("shown");

    QTest::newRow("100 keV, power typed again") << "100000" << "62415090.7446" << "photPower" << "1"
        << Shown{"photWave=0.012", "photFlux=62415090.7446"};
    QTest::newRow("100 keV, flux typed") << "100000" << "62415090.7446" << "photFlux" << "1000000"
        << Shown{"photPower=0.01602177", "photEnergy=100000"};
    QTest::newRow("5 MeV, power typed") << "5000000" << "1248301.81489" << "photPower" << "2"
        << Shown{"photWave=below range", "photFlux=2496603.62978"};
    QTest::newRow("5 MeV, flux typed") << "5000000" << "1248301.81489" << "photFlux" << "1000000"
        << Shown{"photPower=0.80108832", "photWave=below range"};
}

void ConversionLiveTest::photonKeepsExactWavelength()
{
    QFETCH(QString, energy);
    QFETCH(QString, fluxAt1uW);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(Shown, shown);
    showConverter(ui().page_31);
    typeInto(ui().photPower, "1");
    typeInto(ui().photEnergy, energy);
    checkShown({"photFlux=" + fluxAt1uW, "photPower=1"});
    typeInto(find<QLineEdit>(qPrintable(field)), text);
    checkShown(shown);

    // a typed wavelength takes over again
    typeInto(ui().photWave, "450");
    typeInto(ui().photPower, "1");
    checkShown({"photEnergy=2.75520441", "photFlux=2.26535246e+12"});
}

void ConversionLiveTest::photonFieldsShowWhatTheyTake_data()
{
    QTest::addColumn<QString>("wave");    // typed, nm
    QTest::addColumn<QString>("power");   // typed, uW
    QTest::addColumn<QString>("energy");  // shown, eV
    QTest::addColumn<QString>("flux");    // shown, ph/s
    QTest::addColumn<QString>("note");    // of the flux field; "": it takes its figure
    // Figures from tests/calc/conversion/expected_values.py. Twelve digits
    // were written before (2.33053004574, 2.67815001393e+15), which the fields
    // refuse when typed: 0 to 1e15 with at most 8 decimals.
    QTest::newRow("450 nm, 1 uW") << "450" << "1" << "2.75520441" << "2.26535246e+12" << "";
    QTest::newRow("1 mm, 0.1 uW") << "1000000" << "0.1" << "0.00123984" << "5.03411657e+14" << "";
    QTest::newRow("532 nm, 1000 uW") << "532" << "1000" << "2.33053005" << "2.67815001e+15"
        << "Photon Flux is 2.67815001e+15 ph/s, more than the field takes (0 to 1e+15 ph/s): typed in, it "
           "would be refused.";
}

// Every figure the page writes into a field is one the field takes back when
// typed; a flux beyond the field's top is shown, marked, and says so, until
// the field is written again or typed in.
void ConversionLiveTest::photonFieldsShowWhatTheyTake()
{
    QFETCH(QString, wave);
    QFETCH(QString, power);
    QFETCH(QString, energy);
    QFETCH(QString, flux);
    QFETCH(QString, note);
    showConverter(ui().page_31);
    typeInto(ui().photWave, wave);
    typeInto(ui().photPower, power);
    checkShown({"photEnergy=" + energy, "photFlux=" + flux});
    const auto takes = [](QLineEdit *field) {
        QString text = field->text();
        int position = 0;
        return field->validator()->validate(text, position) == QValidator::Acceptable;
    };
    const QColor refused(176, 0, 0);
    QVERIFY(takes(ui().photEnergy));
    QVERIFY(ui().photEnergy->palette().color(QPalette::Text) != refused);
    if (note.isEmpty()) {
        QVERIFY(takes(ui().photFlux));
        QVERIFY(ui().photFlux->palette().color(QPalette::Text) != refused);
        QCOMPARE(ui().photFlux->toolTip(), QString());
    } else {
        QVERIFY(!takes(ui().photFlux));
        QCOMPARE(ui().photFlux->palette().color(QPalette::Text), refused);
        QCOMPARE(ui().photFlux->toolTip(), note);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), note);
        // Typed in, the field is the user's: a flux it takes, and the power
        // follows (1e15 ph/s at 532 nm carry 373.39207841 uW).
        typeInto(ui().photFlux, "1e15");
        QVERIFY(ui().photFlux->palette().color(QPalette::Text) != refused);
        QCOMPARE(ui().photFlux->toolTip(), QString());
        checkShown({"photPower=373.39207841"});
        QVERIFY(takes(ui().photPower));
        // Written again within its range, the mark goes too.
        typeInto(ui().photPower, "1000");
        QCOMPARE(ui().photFlux->toolTip(), note);
        typeInto(ui().photPower, "1");
        QCOMPARE(ui().photFlux->toolTip(), QString());
        QVERIFY(ui().photFlux->palette().color(QPalette::Text) != refused);
    }
    typeInto(ui().photWave, "450");
    typeInto(ui().photPower, "1");
}

// The flux field's note covers no input, wherever the window stands on the
// screen: moved right, the screen leaves no room for it beside the field's row
// (the tool tip went left, over the flux field and the power's caption).
void ConversionLiveTest::photonNoteCoversNoInput_data()
{
    QTest::addColumn<int>("right");   // how far right of the screen's left edge the window stands
    QTest::newRow("at the left edge") << 0;
    QTest::newRow("moved right") << 300;
    QTest::newRow("moved far right") << 600;
}

void ConversionLiveTest::photonNoteCoversNoInput()
{
    QFETCH(int, right);
    const QPoint was = window().pos();
    const QRect screen = window().screen()->geometry();
    window().move(screen.left() + right, screen.top());
    showConverter(ui().page_31);
    typeInto(ui().photWave, "532");
    typeInto(ui().photPower, "1000");
    QVERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().startsWith("Photon Flux is 2.67815001e+15 ph/s"));
    QWidget *note = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible())
            note = w;
    QVERIFY(note);
    for (QWidget *w : window().findChildren<QWidget *>()) {
        const bool input = qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractButton *>(w)
                           || qobject_cast<QComboBox *>(w)
                           || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()));
        if (!input || !w->isVisible() || w->visibleRegion().isEmpty())
            continue;
        const QRect place(w->mapToGlobal(QPoint(0, 0)), w->size());
        QVERIFY2(!note->geometry().intersects(place),
                 qPrintable(QString("the note at %1,%2 %3x%4 covers %5").arg(note->x()).arg(note->y())
                                .arg(note->width()).arg(note->height()).arg(w->objectName())));
    }
    QToolTip::hideText();
    typeInto(ui().photWave, "450");
    typeInto(ui().photPower, "1");
    window().move(was);
}

void ConversionLiveTest::ductShapesStayExclusive()
{
    showConverter(ui().airFlow);
    QGroupBox *rect = ui().airFlowRectGB;
    QGroupBox *circle = ui().airFlowCircleGB;
    QVERIFY(rect->isChecked() && !circle->isChecked());
    // A click on the chosen shape keeps it chosen.
    clickGroup(rect);
    QVERIFY(rect->isChecked());
    QVERIFY(!circle->isChecked());
    QVERIFY(ui().airRectH->isEnabled());
    // A click on the other shape moves the choice.
    clickGroup(circle);
    QVERIFY(circle->isChecked());
    QVERIFY(!rect->isChecked());
    QVERIFY(ui().airCircle->isEnabled() && !ui().airRectH->isEnabled());
    clickGroup(circle);
    QVERIFY(circle->isChecked() && !rect->isChecked());
    clickGroup(rect);
    QVERIFY(rect->isChecked() && !circle->isChecked());
}

void ConversionLiveTest::airFlowPage()
{
    showConverter(ui().airFlow);
    Ui_QuarvelClass &u = ui();
    clickGroup(u.airFlowRectGB);
    u.airFlowUnitCB->setCurrentIndex(3);    // CFM
    u.airRectUnitCB->setCurrentIndex(0);    // in
    u.airRectH->setValue(12);
    u.airRectW->setValue(12);
    typeInto(u.airFlowVal, "1000");
    checkShown({"airOut_1=1000", "airOut_2=5.08", "airOut_3=11.4", "airOut_4=1000", "airOut_5=1699.01",
                "airOut_6=471.95"});

    // The circular duct: 1 m/s through a radius of 10 cm.
    clickGroup(u.airFlowCircleGB);
    u.airFlowUnitCB->setCurrentIndex(1);    // m/s
    u.airCircleUnitCB->setCurrentIndex(3);  // cm
    u.airCircle->setValue(10);
    typeInto(u.airFlowVal, "1");
    checkShown({"airOut_1=196.85", "airOut_2=1", "airOut_3=2.2", "airOut_4=66.57", "airOut_5=113.1",
                "airOut_6=31.42"});

    // A volume flow through a duct of no area has no speed.
    u.airFlowUnitCB->setCurrentIndex(5);    // L/s
    typeInto(u.airCircle, "0");
    checkShown({"airOut_1=\u2014", "airOut_2=\u2014", "airOut_3=\u2014", "airOut_6=1"});

    // Each figure rounded once from its exact value (expected_values.py):
    // 0.266065 m/s is exactly 52.375 LFM (shown 52.37), and 10049.251 m/s
    // went to 10049.25, then to 10049.2 by ties to even.
    clickGroup(u.airFlowRectGB);
    u.airFlowUnitCB->setCurrentIndex(1);    // m/s
    u.airRectUnitCB->setCurrentIndex(0);    // in
    u.airRectH->setValue(1);
    u.airRectW->setValue(1);
    typeInto(u.airFlowVal, "0.266065");
    checkShown({"airOut_1=52.38", "airOut_2=0.27", "airOut_3=0.6", "airOut_4=0.36", "airOut_5=0.62",
                "airOut_6=0.17"});
    typeInto(u.airFlowVal, "10049.251");
    checkShown({"airOut_1=1.9782e+06", "airOut_2=10049.3", "airOut_3=22479.5", "airOut_4=13737.5",
                "airOut_5=23340.1", "airOut_6=6483.37"});
}

void ConversionLiveTest::weightMassPage()
{
    showConverter(ui().weightMass);
    Ui_QuarvelClass &u = ui();
    u.wmInCB->setCurrentIndex(0);       // mass
    u.wmInUnitCB->setCurrentIndex(5);   // kg
    u.wmOutCB->setCurrentIndex(0);      // mass
    u.wmOutUnitCB->setCurrentIndex(1);  // lb
    typeInto(u.wmIn, "1");
    checkShown({"wmOutput=2.205"});
    u.wmOutCB->setCurrentIndex(1);      // weight
    u.wmOutUnitCB->setCurrentIndex(5);  // kg
    checkShown({"wmOutput=9.807"});

    // Local gravity from latitude and height; unchecked, standard gravity again.
    clickGroup(u.wmLocalGB);
    QVERIFY(u.wmLocalGB->isChecked());
    checkShown({"wmGvalue=9.803490", "wmOutput=9.803"});
    u.wmHeight->setValue(1000);
    checkShown({"wmGvalue=9.800413"});
    u.wmHeightUnitCB->setCurrentIndex(1);   // ft
    checkShown({"wmGvalue=9.802552"});
    u.wmLatValue->setValue(0);
    u.wmHeight->setValue(0);
    checkShown({"wmGvalue=9.780327", "wmOutput=9.780"});
    // 100 000 km up gravity is weak but still there (the inverse-square law;
    // the linear free-air term would give none): a weight of 1 kg there is the
    // weight of a 28.502 kg mass.
    u.wmHeightUnitCB->setCurrentIndex(0);   // m
    u.wmHeight->setValue(100000000);
    u.wmInCB->setCurrentIndex(1);       // weight
    u.wmOutCB->setCurrentIndex(0);      // mass
    checkShown({"wmGvalue=0.035085", "wmOutput=28.502"});
    clickGroup(u.wmLocalGB);
    QVERIFY(!u.wmLocalGB->isChecked());
    checkShown({"wmGvalue=9.806650", "wmOutput=0.102"});

    // No gravity typed: a weight has no mass to show.
    typeInto(u.wmGvalue, "0");
    checkShown({"wmOutput=out of range"});
    typeInto(u.wmGvalue, "9.80665");
    checkShown({"wmOutput=0.102"});

    // 1 ug is 1e-9 kg: below what the box's three decimals show, not 0.
    u.wmInCB->setCurrentIndex(0);       // mass
    u.wmInUnitCB->setCurrentIndex(2);   // ug
    u.wmOutCB->setCurrentIndex(0);      // mass
    u.wmOutUnitCB->setCurrentIndex(5);  // kg
    typeInto(u.wmIn, "1");
    checkShown({"wmOutput=below range"});
    u.wmOutUnitCB->setCurrentIndex(3);  // mg
    checkShown({"wmOutput=0.001"});
}

// The weight and mass figure is the exact conversion of the typed value under
// the gravity the page shows, rounded once and shown with every digit
// (expected_box_figures.py): 16763.624 kg showed 16763623999999.998 ug,
// 72041.704 oz 4502.606 lb (a true half, 4502.6065).
void ConversionLiveTest::weightMassRoundsOnce_data()
{
    QTest::addColumn<bool>("inWeight");
    QTest::addColumn<int>("inUnit");
    QTest::addColumn<bool>("outWeight");
    QTest::addColumn<int>("outUnit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gravity");
    QTest::addColumn<QString>("shown");
    QTest::newRow("16763.624 kg in ug") << false << 5 << false << 2 << "16763.624" << "9.80665" << "16763624000000.000";
    QTest::newRow("8229.029 lb weighs in mg") << false << 1 << true << 3 << "8229.029" << "9.80665" << "36604544670.405";
    QTest::newRow("72041.704 oz in lb") << false << 0 << false << 1 << "72041.704" << "9.80665" << "4502.607";
    QTest::newRow("1 kg weighs 9.80665 kg") << false << 5 << true << 5 << "1" << "9.80665" << "9.807";
    QTest::newRow("2.5 kg weight under 3.7") << true << 5 << false << 0 << "2.5" << "3.7" << "23.834";
    // More digits than a double holds (…546.440 and …333.332 before).
    QTest::newRow("999999999.999 lb in mg") << false << 1 << false << 3 << "999999999.999" << "9.80665" << "453592369999546.408";
    QTest::newRow("100000000 g weight under 3 in ug") << true << 4 << false << 2 << "100000000" << "3" << "33333333333333.333";
}

void ConversionLiveTest::weightMassRoundsOnce()
{
    QFETCH(bool, inWeight);
    QFETCH(int, inUnit);
    QFETCH(bool, outWeight);
    QFETCH(int, outUnit);
    QFETCH(QString, text);
    QFETCH(QString, gravity);
    QFETCH(QString, shown);
    showConverter(ui().weightMass);
    Ui_QuarvelClass &u = ui();
    if (u.wmLocalGB->isChecked())
        clickGroup(u.wmLocalGB);
    typeInto(u.wmGvalue, gravity);
    u.wmInCB->setCurrentIndex(inWeight ? 1 : 0);
    u.wmInUnitCB->setCurrentIndex(inUnit);
    u.wmOutCB->setCurrentIndex(outWeight ? 1 : 0);
    u.wmOutUnitCB->setCurrentIndex(outUnit);
    typeInto(u.wmIn, text);
    checkShown({"wmOutput=" + shown});
}

QTEST_MAIN(ConversionLiveTest)
#include "tst_conversionlive.moc"
