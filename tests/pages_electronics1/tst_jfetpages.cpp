// The JFET sub-tab as the form builds it: the N-channel amplifier canvas and the
// FET equation pages.

#include <QScrollArea>
#include <QTabWidget>

#include "formcheck.h"
#include "windowfit.h"

using namespace FormCheck;

class JfetPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void tabs();
    void inputs_data();
    void inputs();
    void units_data();
    void units();
    void geometry_data();
    void geometry();
    void creationOrder();
    void alignment();
    void equationPages();
    void pictures();
};

void JfetPagesTest::tabs()
{
    FIND_OR_FAIL(QTabWidget, tabs, "jfetTabWidget");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(PageScrollArea::pageOf(tabs->widget(0))->objectName(), QStringLiteral("jfetAmplifier"));
    QCOMPARE(PageScrollArea::pageOf(tabs->widget(1))->objectName(), QStringLiteral("jfetEquations"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("N-BIAS"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("EQUATIONS"));
    QCOMPARE(tabs->currentIndex(), 0);
}

void JfetPagesTest::inputs_data()
{
    doubleSpinColumns();
    dbl("jfet1Vdd", 0.001, 1e9, 3, 1, 9);
    dbl("jfet1RG", 0, 1e9, 1, 1, 1000);
    dbl("jfet1Idss", 0, 1e6, 3, 1, 0.01);
    dbl("jfet1Vp", -1e9, 1e9, 3, 1, -4);
    dbl("jfet1Vgs", -1e9, 1e9, 3, 1, -3);
    dbl("jfet1Rd", 0, 1e9, 1, 1, 50);
}

void JfetPagesTest::inputs()
{
    CHECK_DOUBLE_SPIN();
}

void JfetPagesTest::units_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("maxWidth");
    const int none = QWIDGETSIZE_MAX;
    QTest::newRow("jfet1VddUnitCB") << "jfet1VddUnitCB" << milliVolt() << 1 << 40;
    QTest::newRow("jfet1RGUnitCB") << "jfet1RGUnitCB" << milliOhm() << 2 << 50;
    QTest::newRow("jfet1IdssUnitCB") << "jfet1IdssUnitCB" << femtoAmp() << 5 << none;
    QTest::newRow("jfet1VpUnitCB") << "jfet1VpUnitCB" << milliVolt() << 1 << 40;
    QTest::newRow("jfet1VgsUnitCB") << "jfet1VgsUnitCB" << milliVolt() << 1 << 40;
    QTest::newRow("jfet1RdUnitCB") << "jfet1RdUnitCB" << milliOhm() << 2 << none;
}

void JfetPagesTest::units()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, index);
    QFETCH(int, maxWidth);
    FIND_OR_FAIL(QComboBox, box, name);
    QCOMPARE(comboItems(box), items);
    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(box->maximumWidth(), maxWidth);
}

void JfetPagesTest::geometry_data()
{
    geometryColumns();
    geo("pixmapJfet_1", "jfetAmpWidget", 0, 0, 541, 431);
    geo("layoutWidget9_2", "jfetAmpWidget", 220, 10);
    geo("layoutWidget8_2", "jfetAmpWidget", 90, 340);
    geo("layoutWidget16", "jfetAmpWidget", 80, 50, 270, 129);
}

void JfetPagesTest::geometry()
{
    CHECK_GEOMETRY();
}

// Focus follows creation: the Idss box comes last although it stands in row 0.
void JfetPagesTest::creationOrder()
{
    const QStringList expected{"jfet1IdssLB", "jfet1IdssUnitCB", "jfet1VpLB", "jfet1Vp", "jfet1VpUnitCB",
                               "jfet1VgsLB", "jfet1Vgs", "jfet1VgsUnitCB", "jfet1RdLB", "jfet1RdUnitCB",
                               "jfet1Rd", "jfet1Idss"};
    QStringList actual;
    for (QObject *child : find<QWidget>("layoutWidget16")->children())
        if (child->isWidgetType())
            actual << child->objectName();
    QCOMPARE(actual, expected);
    QCOMPARE(find<QWidget>("jfet1Vp")->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(find<QWidget>("jfet1Vgs")->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(find<QWidget>("jfet1Vdd")->maximumWidth(), 80);
    QCOMPARE(find<QWidget>("jfet1RG")->maximumWidth(), 80);
    QCOMPARE(find<QWidget>("jfet1IdssUnitCB")->toolTip(), QStringLiteral("Current unit"));
    QVERIFY(find<QWidget>("jfet1Idss")->toolTip().contains(QLatin1String("Zero-Gate Voltage Drain Current")));
}

void JfetPagesTest::alignment()
{
    checkSpinAlignment("jfet");
}

void JfetPagesTest::equationPages()
{
    FIND_OR_FAIL(QTabWidget, tab, "fetEquationTab");
    QCOMPARE(tab->count(), 2);
    QCOMPARE(PageScrollArea::pageOf(tab->widget(0))->objectName(), QStringLiteral("fetDC"));
    QCOMPARE(tab->tabText(0), QStringLiteral("DC"));
    QCOMPARE(tab->tabText(1), QStringLiteral("AC"));
    QCOMPARE(tab->currentIndex(), 0);
    FIND_OR_FAIL(QToolBox, dc, "fetEquationToolBoxDC");
    FIND_OR_FAIL(QToolBox, ac, "fetEquationToolBoxAC");
    // Each item equFetDcN (equFetAcN) shows its own picture: the titles in the items' numbers.
    QString faults = sideListFaults(
        dc, nullptr, numberedItems("equFetDc", {"FET basics", "Fixed-Bias", "Self-Bias", "Voltage-Divider", "Common-Gate"}),
        "equFetDc1");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    faults = sideListFaults(
        ac, nullptr,
        numberedItems("equFetAc",
                      {"JFET or D-MOSFET Fixed-Bias", "JFET or D-MOSFET Self-Bias Bypassed RS",
                       "JFET or D-MOSFET Self-Bias Unbypassed RS", "JFET or D-MOSFET Voltage-Divider",
                       "JFET or D-MOSFET Common-Gate", "JFET or D-MOSFET Source Follower", "E-MOSFET Drain-Feedback",
                       "E-MOSFET Voltage-Divider", "JFET Self-Bias Bypassed RS", "JFET Self-Bias Unbypassed RS",
                       "JFET Voltage-Divider", "JFET Common-Gate"}),
        "equFetAc1");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(dc->maximumWidth(), 150);
    QCOMPARE(ac->minimumWidth(), 272); // every "JFET or D-MOSFET ..." title reads whole
    QCOMPARE(ac->maximumWidth(), 272);
    QVERIFY(find<QScrollArea>("equationDcFetScrollArea")->widgetResizable());
    QVERIFY(find<QScrollArea>("equationAcFetScrollArea")->widgetResizable());
    // A DC sheet stands at the left, an AC sheet in the middle; both start empty.
    QCOMPARE(find<QLabel>("equationFetPixmapDc")->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(find<QLabel>("equationFetPixmapAc")->alignment(), Qt::AlignCenter);
    QVERIFY(!hasPicture(find<QLabel>("equationFetPixmapDc")));
    QVERIFY(!hasPicture(find<QLabel>("equationFetPixmapAc")));
}

void JfetPagesTest::pictures()
{
    FIND_OR_FAIL(QLabel, schematic, "pixmapJfet_1");
    QVERIFY(hasPicture(schematic));
    QCOMPARE(schematic->pixmap(Qt::ReturnByValue).size(), QSize(566, 468));
    QVERIFY(!schematic->hasScaledContents());
    // The sheets beside the program: DC from 1, AC from 2 (there is no sheet 1).
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/sys/electronics/fet/");
    for (int i = 1; i <= 5; ++i)
        QVERIFY2(!QPixmap(dir + QStringLiteral("fetDocDc%1.png").arg(i)).isNull(), qPrintable(QString::number(i)));
    for (int i = 2; i <= 13; ++i)
        QVERIFY2(!QPixmap(dir + QStringLiteral("fetDocAc%1.png").arg(i)).isNull(), qPrintable(QString::number(i)));
}

QTEST_MAIN(JfetPagesTest)
#include "tst_jfetpages.moc"
