// The OP.AMP sub-tab as the form builds it: the configuration index beside one
// shared panel of limits and defaults.

#include <QCheckBox>
#include <QGroupBox>
#include <QToolButton>

#include "formcheck.h"

using namespace FormCheck;

class OpAmpPageTest : public QObject
{
    Q_OBJECT

private slots:
    void index();
    void inputs_data();
    void inputs();
    void controls();
    void alignment();
    void texts();
    void pictures();
};

void OpAmpPageTest::index()
{
    FIND_OR_FAIL(QToolBox, index, "opAmpIndex");
    const QString faults = sideListFaults(index, nullptr,
                                          {{"inverting", "INVERTING", {}},
                                           {"notInverting", "NOT INVERTING", {}},
                                           {"invertingSummer", "INVERTING SUMMER", {}},
                                           {"difference", "DIFFERENCE", {}}},
                                          "inverting");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(index->minimumWidth(), 160); // "INVERTING SUMMER" reads whole
    QCOMPARE(index->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

void OpAmpPageTest::inputs_data()
{
    doubleSpinColumns();
    dbl("opampSupply", 5, 30, 1, 1, 15);
    dbl("opampVin1Min", -100, 0, 3, 1, -0.1);
    dbl("opampVin1Max", 0, 100, 3, 1, 0.1);
    dbl("opampVin2Min", -100, 0, 3, 1, -0.1);
    dbl("opampVin2Max", 0, 100, 3, 1, 0.1);
    dbl("opampOutMin", -100, 0, 3, 1, -1);
    dbl("opampOutMax", 0, 100, 3, 1, 1);
    dbl("opampFtMin", 0.001, 1000000, 3, 1, 10);
    dbl("opampFtMax", 0.001, 1000000, 3, 1, 100);
    dbl("opampR1", 0, 1000000, 3, 1, 10);
    dbl("opampAmbientTemp", 0, 1000, 1, 0.1, 25);
}

void OpAmpPageTest::inputs()
{
    CHECK_DOUBLE_SPIN();
}

void OpAmpPageTest::controls()
{
    FIND_OR_FAIL(QComboBox, select, "opampSelectCB");
    QCOMPARE(select->count(), 0);          // filled from the op-amp table at start-up
    QCOMPARE(select->maxVisibleItems(), 25);
    FIND_OR_FAIL(QComboBox, r1Unit, "opampR1UnitCB");
    QCOMPARE(comboItems(r1Unit), milliOhm());
    QCOMPARE(r1Unit->currentIndex(), 2);
    FIND_OR_FAIL(QCheckBox, print, "opampPrintDataCB");
    QVERIFY(!print->isChecked());
    for (const char *gb : {"opampInput1GB", "opampInput2GB", "opampOutputGB", "opampFtestGB", "opampDefaultsGB"}) {
        FIND_OR_FAIL(QGroupBox, box, QString::fromLatin1(gb));
        QVERIFY(!box->isCheckable());
        QVERIFY(!box->isHidden());         // the start-up hides input 2, not the form
    }
    QCOMPARE(find<QDoubleSpinBox>("opampAmbientTemp")->suffix(), QString());
    QCOMPARE(find<QWidget>("opampAmbientTemp")->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void OpAmpPageTest::alignment()
{
    checkSpinAlignment("opAmp");
}

void OpAmpPageTest::texts()
{
    QCOMPARE(find<QLabel>("opampSupplyUnitLB")->text(), QStringLiteral("\u00b1 V"));
    QCOMPARE(find<QLabel>("opampAmbientTempUnitLB")->text(), QStringLiteral("\u00b0C"));
    QCOMPARE(find<QLabel>("opampFtMinUnitLB")->text(), QStringLiteral("KHz"));
    QCOMPARE(find<QGroupBox>("opampFtestGB")->title(), QStringLiteral("Frequency Range"));
    QCOMPARE(find<QWidget>("opampShowSettingsTB")->toolTip(), QStringLiteral("Show Op-Amp data"));
}

void OpAmpPageTest::pictures()
{
    FIND_OR_FAIL(QLabel, schematic, "opampPixmap");
    QVERIFY(hasPicture(schematic));
    QCOMPARE(schematic->pixmap(Qt::ReturnByValue).size(), QSize(363, 210));
    QCOMPARE(schematic->alignment(), Qt::AlignCenter);
    const struct { const char *name; QSize size; } configs[] = {
        {"opAmpInv", QSize(363, 210)}, {"opAmpNotInv", QSize(363, 210)},
        {"opAmpInvSum", QSize(369, 198)}, {"opAmpDiff", QSize(369, 198)}, {"settings", QSize(32, 32)}};
    for (const auto &c : configs)
        QCOMPARE(QPixmap(QStringLiteral(":/Quarvel/images/%1.png").arg(QLatin1String(c.name))).size(), c.size);
    FIND_OR_FAIL(QToolButton, settings, "opampShowSettingsTB");
    QVERIFY(!settings->icon().isNull());
    QVERIFY(settings->text().isEmpty());
}

QTEST_MAIN(OpAmpPageTest)
#include "tst_opamppage.moc"
