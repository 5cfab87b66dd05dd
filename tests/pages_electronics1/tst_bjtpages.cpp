// The BJT sub-tab as the form builds it: four amplifier canvases with their
// inputs over the schematics, and the equation pages.

#include <QCheckBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

#include "formcheck.h"
#include "windowfit.h"

using namespace FormCheck;

class BjtPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void tabs();
    void resistances_data();
    void resistances();
    void voltages_data();
    void voltages();
    void transistorParameters_data();
    void transistorParameters();
    void units_data();
    void units();
    void geometry_data();
    void geometry();
    void states();
    void alignment();
    void toolTips();
    void equationPages();
    void pictures();
};

void BjtPagesTest::tabs()
{
    FIND_OR_FAIL(QTabWidget, tabs, "bjtTabWidget");
    const QStringList pages{"bjt1", "bjtDiff", "cascode", "bjtSwitch", "equations"};
    const QStringList titles{"SINGLE", "DIFFERENTIAL", "CASCODE", "SWITCH", "EQUATIONS"};
    QCOMPARE(tabs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(PageScrollArea::pageOf(tabs->widget(i))->objectName(), pages.at(i));
        QCOMPARE(tabs->tabText(i), titles.at(i));
        QVERIFY(tabs->tabIcon(i).isNull());
    }
    QCOMPARE(tabs->currentIndex(), 0);
}

// Resistances: 1 decimal, 0 to 1e9, step 1, at most 80 wide.
void BjtPagesTest::resistances_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    const struct { const char *name; double value; } rows[] = {
        {"bjt1Re1", 240}, {"bjt1Re2", 10}, {"bjt1Rl", 500}, {"bjt1R1", 120}, {"bjt1R2", 20}, {"bjt1Rc", 1000},
        {"bjt1Rs", 50}, {"bjt1RB", 50},
        {"bjt2Rs", 50}, {"bjt2R1", 18}, {"bjt2R2", 3.9}, {"bjt2Rl", 470}, {"bjt2Re", 3.4}, {"bjt2Rc", 3.0},
        {"bjt3Rc", 2000}, {"bjt3Rl", 50}, {"bjt3Rs", 50}, {"bjt3R1", 18}, {"bjt3R2", 4}, {"bjt3R3", 8},
        {"bjt3Re1", 1000}, {"bjt3Re2", 1000},
        {"bjt4Rc", 470}};
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.value;
}

void BjtPagesTest::resistances()
{
    QFETCH(QString, name);
    QFETCH(double, value);
    FIND_OR_FAIL(QDoubleSpinBox, box, name);
    QCOMPARE(box->decimals(), 1);
    QCOMPARE(box->minimum(), 0.0);
    QCOMPARE(box->maximum(), 1e9);
    QCOMPARE(box->singleStep(), 1.0);
    QCOMPARE(box->value(), value);
    QCOMPARE(box->maximumWidth(), 80);
}

// Voltages: 3 decimals, 0.001 to 1e9; the supply steps by 1, VBE and Vin by 0.1.
void BjtPagesTest::voltages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("maxWidth");
    QTest::newRow("bjt1Vbe") << "bjt1Vbe" << 0.1 << 0.6 << 80;
    QTest::newRow("bjt1Vp") << "bjt1Vp" << 1.0 << 12.0 << 80;
    QTest::newRow("bjt1Vin") << "bjt1Vin" << 0.1 << 1.0 << 80;
    QTest::newRow("bjt2Vp") << "bjt2Vp" << 1.0 << 25.0 << 80;
    QTest::newRow("bjt2Vbe") << "bjt2Vbe" << 0.1 << 0.6 << QWIDGETSIZE_MAX;
    QTest::newRow("bjt3Vp") << "bjt3Vp" << 1.0 << 24.0 << 80;
    QTest::newRow("bjt3Vbe") << "bjt3Vbe" << 0.1 << 0.6 << QWIDGETSIZE_MAX;
    QTest::newRow("bjt4Vp") << "bjt4Vp" << 1.0 << 5.0 << 80;
    QTest::newRow("bjt4Vbe") << "bjt4Vbe" << 0.1 << 0.6 << QWIDGETSIZE_MAX;
}

void BjtPagesTest::voltages()
{
    QFETCH(QString, name);
    QFETCH(double, step);
    QFETCH(double, value);
    QFETCH(int, maxWidth);
    FIND_OR_FAIL(QDoubleSpinBox, box, name);
    QCOMPARE(box->decimals(), 3);
    QCOMPARE(box->minimum(), 0.001);
    QCOMPARE(box->maximum(), 1e9);
    QCOMPARE(box->singleStep(), step);
    QCOMPARE(box->value(), value);
    QCOMPARE(box->maximumWidth(), maxWidth);
}

void BjtPagesTest::transistorParameters_data()
{
    intSpinColumns();
    integer("bjt1Hfe", 1, 100000, 1, 100);
    integer("bjt1Ft", 1, 10000, 1, 650);
    integer("bjt1Ccb", 1, 1000000000, 1, 1);
    integer("bjt1Cbe", 1, 1000000000, 1, 25);
    integer("bjt2Hfe", 1, 100000, 1, 100);
    integer("bjt2Ft", 1, 10000, 1, 400);
    integer("bjt2Ccb", 1, 1000000000, 1, 2);
    integer("bjt2Cbe", 1, 1000000000, 1, 15);
    integer("bjt3Hfe", 1, 100000, 1, 100);
    integer("bjt3Ft", 1, 10000, 1, 600);
    integer("bjt3Ccb", 1, 1000000000, 1, 1);
    integer("bjt3Cbe", 1, 1000000000, 1, 25);
    integer("bjt4Hfe", 1, 100000, 1, 100);
}

void BjtPagesTest::transistorParameters()
{
    CHECK_INT_SPIN();
}

// Unit boxes: resistance (mΩ, Ω, KΩ, MΩ) or voltage (mV, V, KV), initial index
// and maximum width.
void BjtPagesTest::units_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("resistance");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("maxWidth");
    const int none = QWIDGETSIZE_MAX;
    const struct { const char *name; bool res; int index; int width; } rows[] = {
        {"bjt1Re1UnitCB", true, 1, 40}, {"bjt1Re2UnitCB", true, 1, 40}, {"bjt1VbeUnitCB", false, 1, 40},
        {"bjt1RlUnitCB", true, 1, 40}, {"bjt1R1UnitCB", true, 2, 53}, {"bjt1R2UnitCB", true, 2, 55},
        {"bjt1RcUnitCB", true, 1, 40}, {"bjt1VpUnitCB", false, 1, 40}, {"bjt1RsUnitCB", true, 1, 80},
        {"bjt1VinUnitCB", false, 1, 40}, {"bjt1RBUnitCB", true, 1, 40},
        {"bjt2VpUnitCB", false, 1, 40}, {"bjt2RsUnitCB", true, 1, 40}, {"bjt2R1UnitCB", true, 2, 49},
        {"bjt2R2UnitCB", true, 2, 50}, {"bjt2RlUnitCB", true, 1, 40}, {"bjt2ReUnitCB", true, 2, 50},
        {"bjt2RcUnitCB", true, 2, 50}, {"bjt2VbeUnitCB", false, 1, none},
        {"bjt3VpUnitCB", false, 1, 40}, {"bjt3RcUnitCB", true, 1, 40}, {"bjt3RlUnitCB", true, 1, 40},
        {"bjt3RsUnitCB", true, 1, 50}, {"bjt3R1UnitCB", true, 2, 50}, {"bjt3R2UnitCB", true, 2, 50},
        {"bjt3R3UnitCB", true, 2, 50}, {"bjt3Re1UnitCB", true, 1, 40}, {"bjt3Re2UnitCB", true, 1, 40},
        {"bjt3VbeUnitCB", false, 1, none},
        {"bjt4VpUnitCB", false, 1, 40}, {"bjt4RcUnitCB", true, 1, 40}, {"bjt4VbeUnitCB", false, 1, none}};
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.res << r.index << r.width;
}

void BjtPagesTest::units()
{
    QFETCH(QString, name);
    QFETCH(bool, resistance);
    QFETCH(int, index);
    QFETCH(int, maxWidth);
    FIND_OR_FAIL(QComboBox, box, name);
    QCOMPARE(comboItems(box), resistance ? milliOhm() : milliVolt());
    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(box->maximumWidth(), maxWidth);
}

void BjtPagesTest::geometry_data()
{
    geometryColumns();
    geo("bjt1Pixmap", "bjt3", 0, 0, 581, 571);
    geo("layoutWidget_2", "bjt3", 300, 350);
    geo("layoutWidget_3", "bjt3", 300, 450);
    geo("layoutWidget_4", "bjt3", 270, 240);
    geo("layoutWidget_5", "bjt3", 480, 220);
    geo("layoutWidget6", "bjt3", 100, 100);
    geo("layoutWidget7", "bjt3", 90, 350);
    geo("layoutWidget8", "bjt3", 440, 100);
    geo("layoutWidget9", "bjt3", 450, 30);
    geo("layoutWidget10", "bjt3", 20, 400, 201, 129);
    geo("layoutWidget11", "bjt3", 20, 180);
    geo("bjt1Saturated", "bjt3", 580, 300, 81, 17);
    geo("bjt1Cutoff", "bjt3", 580, 320, 91, 21);
    geo("layoutWidget_6", "bjt3", 0, 250);
    geo("layoutWidget_7", "bjt3", 150, 180);
    geo("layoutWidget12", "bjt3", 10, 20, 85, 57);
    geo("bjt2Pixmap", "bjt2_2", 0, 0, 731, 421);
    geo("layoutWidget_8", "bjt2_2", 390, 20);
    geo("layoutWidget_9", "bjt2_2", 50, 250);
    geo("layoutWidget_10", "bjt2_2", 60, 90);
    geo("layoutWidget_11", "bjt2_2", 60, 342); // under R1's box, clear of R2 and vs
    geo("layoutWidget_12", "bjt2_2", 670, 230);
    geo("layoutWidget_13", "bjt2_2", 280, 330);
    geo("layoutWidget_14", "bjt2_2", 310, 80);
    geo("layoutWidget13", "bjt2_2", 590, 0, 254, 163); // the page fits its room to the pixel
    geo("bjt3Pixmap", "bjt31", 0, 0, 701, 551);
    geo("layoutWidget_15", "bjt31", 330, 10);
    geo("layoutWidget_16", "bjt31", 400, 80);
    geo("layoutWidget_17", "bjt31", 580, 170);
    geo("layoutWidget_18", "bjt31", 20, 240);
    geo("layoutWidget_19", "bjt31", 100, 130);
    geo("layoutWidget_20", "bjt31", 130, 210);
    geo("layoutWidget_21", "bjt31", 120, 300);
    geo("layoutWidget_22", "bjt31", 370, 320);
    geo("layoutWidget_23", "bjt31", 370, 420);
    geo("layoutWidget14", "bjt31", 0, 340, 255, 163);
    geo("bjt4Pixmap", "bjt4", 40, 30, 481, 371);
    geo("layoutWidget_24", "bjt4", 320, 60);
    geo("layoutWidget_25", "bjt4", 320, 140);
    geo("layoutWidget15", "bjt4", 20, 170, 255, 61);
}

void BjtPagesTest::geometry()
{
    CHECK_GEOMETRY();
}

void BjtPagesTest::states()
{
    for (const char *box : {"bjt1Saturated", "bjt1Cutoff"}) {
        FIND_OR_FAIL(QCheckBox, check, QString::fromLatin1(box));
        QVERIFY(!check->isEnabled());
        QVERIFY(!check->isChecked());
    }
    FIND_OR_FAIL(QRadioButton, divider, "bjt1Mode1CB");
    FIND_OR_FAIL(QRadioButton, series, "bjt1Mode2CB");
    QVERIFY(divider->isChecked());
    QVERIFY(!series->isChecked());
    series->setChecked(true);           // the two bias choices exclude each other
    QVERIFY(!divider->isChecked());
    divider->setChecked(true);
    QVERIFY(!series->isChecked());
    // Every input of the four canvases is created visible and enabled.
    for (const char *canvas : {"bjt3", "bjt2_2", "bjt31", "bjt4"})
        for (const QAbstractSpinBox *box : find<QWidget>(canvas)->findChildren<QAbstractSpinBox *>())
            QVERIFY2(box->isEnabled() && !box->isHidden(), qPrintable(box->objectName()));
    // The picture lies beneath the inputs.
    QCOMPARE(find<QWidget>("bjt3")->children().first(), static_cast<QObject *>(find<QWidget>("bjt1Pixmap")));
    QCOMPARE(find<QLabel>("bjt1LoadLB")->maximumWidth(), 40);
}

void BjtPagesTest::alignment()
{
    checkSpinAlignment("Ebjt_2");
}

void BjtPagesTest::toolTips()
{
    for (const char *n : {"1", "2", "3"}) {
        auto tip = [n](const char *kind) {
            return find<QWidget>(QStringLiteral("bjt%1%2").arg(QLatin1String(n), QLatin1String(kind)))->toolTip();
        };
        QVERIFY(tip("Hfe").startsWith(QLatin1String("<!DOCTYPE HTML PUBLIC")));
        QVERIFY(tip("Hfe").contains(QLatin1String("Hybrid parameter forward current gain, common emitter")));
        QVERIFY(tip("Ccb").contains(QStringLiteral("C\u03bc")));
        QVERIFY(tip("Ccb").contains(QStringLiteral("C\u03c0")));
        QVERIFY(tip("Ccb").contains(QLatin1String(":/Quarvel/images/bjtCap.png")));
        QVERIFY(tip("Cbe").startsWith(QLatin1String("<!DOCTYPE HTML PUBLIC")));
        QVERIFY(tip("Cbe").contains(QLatin1String("Base-Emitter Capacitance")));
        QVERIFY(tip("Cbe").contains(QLatin1String(":/Quarvel/images/bjtCap.png")));
        QVERIFY(tip("Ft").contains(QLatin1String("(hFE=1)")));
    }
    QCOMPARE(find<QWidget>("bjt3R3")->toolTip(), QStringLiteral("R2 value"));
    QCOMPARE(find<QWidget>("bjt2Re")->toolTip(), QStringLiteral("RE1 value"));
    QVERIFY(find<QWidget>("bjt1Vbe")->toolTip().isEmpty());
    QVERIFY(!QPixmap(":/Quarvel/images/bjtCap.png").isNull());
}

void BjtPagesTest::equationPages()
{
    FIND_OR_FAIL(QTabWidget, tab, "bjtEquationTab");
    QCOMPARE(tab->count(), 2);
    QCOMPARE(tab->tabText(0), QStringLiteral("DC"));
    QCOMPARE(tab->tabText(1), QStringLiteral("AC"));
    QVERIFY(!tab->tabBarAutoHide());
    FIND_OR_FAIL(QToolBox, dc, "bjtEquationToolBoxDC");
    FIND_OR_FAIL(QToolBox, ac, "bjtEquationToolBoxAC");
    // Each item equBjtDcN (equBjtAcN) shows the picture numbered N: the titles in that order.
    QString faults = sideListFaults(dc, nullptr,
                                    numberedItems("equBjtDc", {"Bipolar Junction Transistor ", "Fixed-Bias", "Emitter-Bias",
                                                               "Voltage-Divider", "Collector Feedback", "Emitter Follower",
                                                               "Common-Base", "Darlington", "Cascode", "Feedback Pair",
                                                               "Direct Coupled"}),
                                    "equBjtDc1");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    faults = sideListFaults(ac, nullptr,
                            numberedItems("equBjtAc", {"Fixed-Bias", "Voltage-Divider", "Unbypassed Emitter",
                                                       "Emitter Follower", "Common-Base", "Collector Feedback",
                                                       "Fixed-Bias", "Voltage-Divider", "Common-Base"}),
                            "equBjtAc1");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(dc->minimumWidth(), 176); // "Bipolar Junction Transistor" reads whole
    QCOMPARE(dc->maximumWidth(), 176);
    QCOMPARE(ac->maximumWidth(), 150);
    QCOMPARE(dc->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    for (const char *area : {"equationDcScrollArea", "equationAcScrollArea"})
        QVERIFY(find<QScrollArea>(area)->widgetResizable());
    for (const char *label : {"equationPixmapDc", "equationPixmapAc"}) {
        QCOMPARE(find<QLabel>(label)->alignment(), Qt::AlignCenter);
        QVERIFY(!hasPicture(find<QLabel>(label)));
    }
}

void BjtPagesTest::pictures()
{
    const struct { const char *label; QSize size; } shown[] = {
        {"bjt1Pixmap", QSize(581, 571)}, {"bjt2Pixmap", QSize(731, 421)},
        {"bjt3Pixmap", QSize(701, 551)}, {"bjt4Pixmap", QSize(481, 371)}};
    for (const auto &p : shown) {
        FIND_OR_FAIL(QLabel, label, QString::fromLatin1(p.label));
        QVERIFY2(hasPicture(label), p.label);
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), p.size);
    }
    // The series-bias drawing replaces the divider drawing in place.
    QCOMPARE(QPixmap(":/Quarvel/images/bjt_1a.png").size(), QSize(581, 571));

    // The equation sheets beside the program, one per tool-box item.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/sys/electronics/bjt/");
    for (int i = 1; i <= 11; ++i)
        QVERIFY2(!QPixmap(dir + QStringLiteral("bjtDocDc%1.png").arg(i)).isNull(), qPrintable(QString::number(i)));
    for (int i = 1; i <= 9; ++i)
        QVERIFY2(!QPixmap(dir + QStringLiteral("bjtDocAc%1.png").arg(i)).isNull(), qPrintable(QString::number(i)));
}

QTEST_MAIN(BjtPagesTest)
#include "tst_bjtpages.moc"
