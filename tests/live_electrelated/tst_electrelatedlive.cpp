// The Heat Sink, T.E.C. and Step Motor pages of the real window: start-up state,
// live results, the selection dialogs as the page runs them, and the reports.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <initializer_list>
#include <utility>

#include "bringtofront.h"
#include "dialogs/heatsinkselector.h"
#include "dialogs/packageselection.h"
#include "modal.h"
#include "quarvelfixture.h"
#include "tests/calc/electronics/heatsinkcases.h"
#include "typing.h"
#include "quarvelform.h"

using QuarvelFixture::window;

class ElectRelatedLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startUp();
    void heatSinkLive_data();
    void heatSinkLive();
    void heatSinkDialog();
    void packageDialog();
    void heatSinkReport();
    void tecModule();
    void tecDataSheetCorner_data();
    void tecDataSheetCorner();
    void tecUtf8Name();
    void tecRefusal();
    void tecHandTypedData();
    void tecSameModuleChosenAgain();
    void stepMotor();
    void stepMotorHalves_data();
    void stepMotorHalves();
    void antennaReports();
};

static bool samePicture(const QLabel *label, const QString &resource)
{
    return label->pixmap(Qt::ReturnByValue).toImage() == QPixmap(resource).toImage();
}

// The report lines written since the log was last cleared.
static QStringList report(void (Quarvel::*slot)())
{
    QuarvelFixture::clearLog();
    (window().*slot)();
    return QuarvelFixture::logLines();
}

void ElectRelatedLiveTest::initTestCase()
{
    window();
}

// No page of these shows a placeholder that disagrees with its inputs.
void ElectRelatedLiveTest::startUp()
{
    Ui_QuarvelClass &ui = window().ui;
    // the first module of peltier.dat is on the page
    QVERIFY(ui.tecArchive->count() >= 12);
    QCOMPARE(window().peltierList.size(), ui.tecArchive->count());
    QCOMPARE(ui.tecArchive->currentIndex(), 0);
    QCOMPARE(ui.tecModel->text(), QStringLiteral("TEC1-03104"));
    QCOMPARE(ui.tecCurrent->value(), 0.1);
    QCOMPARE(ui.tecResistance->value(), 0.78);
    QCOMPARE(ui.tecThermal->value(), 0.122388); // 8.2 / 67 to the box's six decimals
    QVERIFY(ui.tecOutput->text() != QLatin1String("10.0"));
    // the rectifiers replace the form's single item
    QVERIFY(ui.upwrDiodeListCB->count() >= 10);
    QCOMPARE(ui.upwrDiodeListCB->itemText(0), QStringLiteral("1N4007 x 4"));
    QCOMPARE(window().rectifierList.at(1).values[1], 3.0);
    // heat sink: 25 + 2.5 * 10 = 50.0; TO-3 with mica 0.5: 25 + (1.52 + 0.5 + 2.5) * 10 = 70.2
    QCOMPARE(ui.hsT1->text(), QStringLiteral("50.0 °C"));
    QCOMPARE(ui.hsT2->text(), QStringLiteral("70.2 °C"));
    // step motor at 12 V, 4 A, 2.2 mH, 400 steps
    QCOMPARE(ui.stepMotOutSpeed->text(), QStringLiteral("   1.705"));
    QCOMPARE(ui.stepMotOutTorque->text(), QStringLiteral("   4.482"));
}

void ElectRelatedLiveTest::heatSinkLive_data()
{
    heatSinkCases();
    // the flow is not read while the fan is off
    QTest::newRow("fan off, flow ignored") << 10 << 1.52 << 0 << 2.0 << false << 350 << 150.0 << "45.0 °C"
                                           << "60.2 °C" << "hsnf.png";
    // 0.79 * 1.6 = 1.264: 25 + 63.2 = 88.2 and 25 + (1.0 + 1.264) * 50 = 138.2
    QTest::newRow("fan 30, hot") << 50 << 1.0 << 0 << 1.6 << true << 30 << 130.0 << "88.2 °C" << "138.2 °C"
                                 << "hswfHot.png";
}

void ElectRelatedLiveTest::heatSinkLive()
{
    Ui_QuarvelClass &ui = window().ui;
    QFETCH(int, power);
    QFETCH(double, rjc);
    QFETCH(int, mounting);
    QFETCH(double, rsa);
    QFETCH(bool, fan);
    QFETCH(int, flow);
    QFETCH(double, maxJunction);
    QFETCH(QString, picture);
    ui.heatSinkFanGB->setChecked(fan); // only a click runs the page, below
    ui.hsDevPower->setValue(power);
    ui.hsRpd->setValue(rjc);
    ui.hsCouplingTypeCB->setCurrentIndex(mounting);
    ui.hsHeatSinkTermRes->setValue(rsa);
    ui.hsMaxJuncTemp->setValue(maxJunction);
    ui.hsAmbientTemp->setValue(25);
    ui.hsFanPower->setValue(flow);
    window().ElectronicsHeatSinkFan();
    QTEST(ui.hsT1->text(), "sink");
    QTEST(ui.hsT2->text(), "junction");
    QVERIFY(samePicture(QuarvelFixture::painted(ui.heatSinkPixmap), QStringLiteral(":/Quarvel/images/") + picture));
}

void ElectRelatedLiveTest::heatSinkDialog()
{
    Ui_QuarvelClass &ui = window().ui;
    ui.heatSinkFanGB->setChecked(false);
    ui.hsDevPower->setValue(10);
    ui.hsRpd->setValue(1.52);
    ui.hsCouplingTypeCB->setCurrentIndex(0);
    ui.hsHeatSinkTermRes->setValue(2.5);

    Modal::whenShown<HeatSinkSelector>([](HeatSinkSelector *d) {
        Modal::clickRow(d->findChild<QListWidget *>(QStringLiteral("heatSinkList")), 39);
        d->findChild<QSpinBox *>(QStringLiteral("heatSinkLength"))->setValue(100);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("useItPB")), Qt::LeftButton);
    });
    window().ElectronicsHeatSinkSet();
    QCOMPARE(ui.hsHeatSinkTermRes->value(), 1.9);
    QCOMPARE(ui.heatSinkTypeLB->text(), QStringLiteral("Heat sink type: 40"));
    QCOMPARE(ui.heatSinkLengthLB->text(), QStringLiteral("Heat sink length: 100 mm"));
    QVERIFY(!ui.heatSinkTypePreview->pixmap(Qt::ReturnByValue).isNull());
    const QImage preview = ui.heatSinkTypePreview->pixmap(Qt::ReturnByValue).toImage();
    // the new resistance reached the evaluation: 25 + 1.9 * 10
    QCOMPARE(ui.hsT1->text(), QStringLiteral("44.0 °C"));

    // a sink of one length is as long as its greyed gallery box shows, 25 mm,
    // though the box held the 100 mm of the extrusion before (it read 0 mm)
    int shown = 0;
    Modal::whenShown<HeatSinkSelector>([&shown](HeatSinkSelector *d) {
        auto *length = d->findChild<QSpinBox *>(QStringLiteral("heatSinkLength"));
        length->setValue(100);
        Modal::clickRow(d->findChild<QListWidget *>(QStringLiteral("heatSinkList")), 5);
        shown = length->isEnabled() ? -1 : length->value();
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("useItPB")), Qt::LeftButton);
    });
    window().ElectronicsHeatSinkSet();
    QCOMPARE(shown, 25);
    QCOMPARE(ui.hsHeatSinkTermRes->value(), 11.5);
    QCOMPARE(ui.heatSinkLengthLB->text(), QStringLiteral("Heat sink length: 25 mm"));
    QVERIFY(ui.heatSinkTypePreview->pixmap(Qt::ReturnByValue).toImage() != preview);

    // cancelling, even after a click, leaves the earlier choice on the page
    Modal::whenShown<HeatSinkSelector>([](HeatSinkSelector *d) {
        Modal::clickRow(d->findChild<QListWidget *>(QStringLiteral("heatSinkList")), 60);
        d->reject();
    });
    window().ElectronicsHeatSinkSet();
    QCOMPARE(ui.hsHeatSinkTermRes->value(), 11.5);
    QCOMPARE(ui.heatSinkTypeLB->text(), QStringLiteral("Heat sink type: 6"));
    QCOMPARE(ui.heatSinkLengthLB->text(), QStringLiteral("Heat sink length: 25 mm"));
    QVERIFY(!ui.heatSinkTypePreview->pixmap(Qt::ReturnByValue).isNull());
}

void ElectRelatedLiveTest::packageDialog()
{
    Ui_QuarvelClass &ui = window().ui;
    ui.hsRpd->setValue(1.52);
    Modal::whenShown<PackageSelection>([](PackageSelection *d) {
        Modal::clickRow(d->findChild<QListWidget *>(QStringLiteral("packageList")), 11);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("useItPB")), Qt::LeftButton);
    });
    window().ElectronicsPackageSet();
    QCOMPARE(ui.hsRpd->value(), 0.9);

    Modal::whenShown<PackageSelection>([](PackageSelection *d) {
        Modal::clickRow(d->findChild<QListWidget *>(QStringLiteral("packageList")), 0);
        d->reject();
    });
    window().ElectronicsPackageSet();
    QCOMPARE(ui.hsRpd->value(), 0.9);
}

void ElectRelatedLiveTest::heatSinkReport()
{
    Ui_QuarvelClass &ui = window().ui;
    ui.hsDevPower->setValue(10);
    ui.hsMaxJuncTemp->setValue(150);
    ui.hsRpd->setValue(1.52);
    ui.hsHeatSinkTermRes->setValue(2.5);
    ui.hsAmbientTemp->setValue(25);
    ui.hsCouplingTypeCB->setCurrentIndex(16); // TO-220 Sil-Pad, 1.5
    ui.heatSinkFanGB->setChecked(false);
    ui.hsFanPower->setValue(120);
    window().ElectronicsHeatSinkFan();
    const QStringList lines = report(&Quarvel::ElectronicsHeatSinkReport);
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines[2], QStringLiteral("1) Power dissipated by the device    :         10 W"));
    QCOMPARE(lines[7], QStringLiteral("6) Insulation method on the heat sink: TO-220 Sil-Pad"));
    QCOMPARE(lines[8], QStringLiteral("7) ") + ui.heatSinkTypeLB->text());
    QCOMPARE(lines[10], QStringLiteral("9) Fan not used"));
    // 25 + (1.52 + 1.5 + 2.5) * 10 = 80.2
    QCOMPARE(lines[11], QStringLiteral("\tJunction  temperature : 80.2 °C"));
    QCOMPARE(lines[12], QStringLiteral("\tHeat sink temperature : 50.0 °C"));
    QCOMPARE(lines[13], QStringLiteral(" "));
}

void ElectRelatedLiveTest::tecModule()
{
    Ui_QuarvelClass &ui = window().ui;
    const int index = ui.tecArchive->findText(QStringLiteral("TEC1-12706"));
    QVERIFY(index > 0);
    ui.tecCurrent->setValue(3.0);
    ui.tecArchive->setCurrentIndex(index);
    QCOMPARE(ui.tecModel->text(), QStringLiteral("TEC1-12706"));
    QCOMPARE(ui.tecCurrent->value(), 0.1); // choosing a module always starts at 0.1 A
    QCOMPARE(ui.tecQmax->value(), 50.7);
    QCOMPARE(ui.tecResistance->value(), 1.98);
    QCOMPARE(ui.tecMaxCurrent->value(), 6.1);
    QCOMPARE(ui.tecThermal->value(), 0.756716);
    ui.tecLoad->setValue(0.001);
    ui.tecConduct->setValue(0.000001);
    ui.tecHeatSinkRes->setValue(1.5);
    ui.tecAmbientTemp->setValue(25);
    ui.tecCurrent->setValue(3.0);
    // electrelated_expected.py, "TEC1-12706 boxes"
    QCOMPARE(ui.tecOutput->text(), QStringLiteral("15.3"));
    QCOMPARE(ui.tecHeatSinkOutput->text(), QStringLiteral("60.5"));
    QCOMPARE(ui.tecDeltaT->text(), QStringLiteral("45.1"));

    const QStringList lines = report(&Quarvel::ElectronicsTecReport);
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[2], QStringLiteral(" 1) Peltier model: TEC1-12706"));
    QCOMPARE(lines[9], QStringLiteral(" 8) TEC thermal conductivity                =  0.756716 W/°C"));
    QCOMPARE(lines[12], QStringLiteral("\tCold part temperature =   15.3 °C"));
    QCOMPARE(lines[13], QStringLiteral("\tHeat sink temperature =   60.5 °C"));
    QCOMPARE(lines[14], QStringLiteral("\tTemperature jump      =   45.1 °C"));
}

// A module of peltier.dat at its maximum current, without load, on an ideal
// heat sink (0 °C/W) at 25 °C: the page gives the data sheet's dTmax, which
// its K = Qmax / dTmax came from. With K shown to two decimals it did not
// (TEC1-03104: 8.2 / 0.12 = 68.3 °C, TEC1-07105: 23.2 / 0.35 = 66.3 °C).
void ElectRelatedLiveTest::tecDataSheetCorner_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<double>("imax");     // the data sheet's, as peltier.dat lists it
    QTest::addColumn<QString>("k");       // Qmax / dTmax to the box's decimals
    QTest::addColumn<QString>("cold");    // 25 − dTmax
    QTest::addColumn<QString>("delta");   // dTmax
    QTest::newRow("TEC1-03104") << "TEC1-03104" << 4.0 << "0.122388" << "-42.0" << "67.0";
    QTest::newRow("TEC1-07105") << "TEC1-07105" << 5.0 << "0.346269" << "-42.0" << "67.0";
    QTest::newRow("TEC1-12703") << "TEC1-12703" << 3.0 << "0.373134" << "-42.0" << "67.0";
    QTest::newRow("TEC1-12706") << "TEC1-12706" << 6.1 << "0.756716" << "-42.0" << "67.0";
    QTest::newRow("TEC1-12730") << "TEC1-12730" << 30.0 << "3.730303" << "-41.0" << "66.0";
}

void ElectRelatedLiveTest::tecDataSheetCorner()
{
    Ui_QuarvelClass &ui = window().ui;
    QFETCH(QString, module);
    QFETCH(double, imax);
    QFETCH(QString, k);
    QFETCH(QString, cold);
    QFETCH(QString, delta);
    ui.tecArchive->setCurrentIndex(ui.tecArchive->findText(module));
    QCOMPARE(ui.tecModel->text(), module);
    QCOMPARE(ui.tecThermal->text(), k);
    ui.tecCurrent->setValue(imax);
    ui.tecLoad->setValue(0);
    ui.tecConduct->setValue(0);
    ui.tecHeatSinkRes->setValue(0);
    ui.tecAmbientTemp->setValue(25);
    QCOMPARE(ui.tecOutput->text(), cold);
    QCOMPARE(ui.tecHeatSinkOutput->text(), QStringLiteral("25.0"));
    QCOMPARE(ui.tecDeltaT->text(), delta);
    // the report echoes the K the page used
    const QStringList lines = report(&Quarvel::ElectronicsTecReport);
    QCOMPARE(lines[9], " 8) TEC thermal conductivity                =  " + k + QStringLiteral(" W/°C"));
    ui.tecLoad->setValue(0.001);
    ui.tecConduct->setValue(0.000001);
    ui.tecHeatSinkRes->setValue(1.5);
}

// A module name outside ASCII reaches the label and the report unchanged.
void ElectRelatedLiveTest::tecUtf8Name()
{
    Ui_QuarvelClass &ui = window().ui;
    ComponentData module;
    module.name = QStringLiteral("Kühlmodul µ-127 Ω");
    const double values[5] = {2.0, 6.0, 15.0, 50.0, 67.0};
    std::copy(values, values + 5, module.values);
    window().peltierList.append(module);
    ui.tecArchive->addItem(module.name);
    ui.tecArchive->setCurrentIndex(ui.tecArchive->count() - 1);
    QCOMPARE(ui.tecModel->text(), module.name);
    const QStringList lines = report(&Quarvel::ElectronicsTecReport);
    QCOMPARE(lines[2], QStringLiteral(" 1) Peltier model: ") + module.name);
    ui.tecArchive->removeItem(ui.tecArchive->count() - 1);
    window().peltierList.removeLast();
}

void ElectRelatedLiveTest::tecRefusal()
{
    Ui_QuarvelClass &ui = window().ui;
    const double imax = ui.tecMaxCurrent->value();
    ui.tecMaxCurrent->setValue(0);
    QCOMPARE(ui.tecOutput->text(), QStringLiteral("---"));
    QCOMPARE(ui.tecDeltaT->text(), QStringLiteral("---"));
    const QStringList lines = report(&Quarvel::ElectronicsTecReport);
    QVERIFY(lines.contains(QStringLiteral("Note: the module's maximum current is zero, so its data give no figures")));
    QVERIFY(lines.contains(QStringLiteral("\tCold part temperature =    --- °C")));
    ui.tecMaxCurrent->setValue(imax);
    QVERIFY(ui.tecOutput->text() != QLatin1String("---"));

    // K 0 on the start page put the cold side at -356075.0 °C: no temperatures,
    // and the report says why
    const double k = ui.tecThermal->value();
    ui.tecThermal->setValue(0);
    QCOMPARE(ui.tecOutput->text(), QStringLiteral("---"));
    QCOMPARE(ui.tecHeatSinkOutput->text(), QStringLiteral("---"));
    const QStringList cold = report(&Quarvel::ElectronicsTecReport);
    QVERIFY(cold.filter(QStringLiteral("Note: with K = 0.00 W/°C the module's figures would cool its cold side")).size() == 1);
    QVERIFY(!cold.join(QLatin1Char('\n')).contains(QLatin1String("356")));
    ui.tecThermal->setValue(k);
    QVERIFY(ui.tecOutput->text() != QLatin1String("---"));
}

// Figures typed over a module's are no longer that module's: the page and the
// report say so (the report named "TEC1-03104" after every figure was typed).
// Data that no module can have, or that would beat Carnot, give a note and no
// temperatures (they gave -272.5 °C, and -240.5 °C with Imax 1000 alone).
void ElectRelatedLiveTest::tecHandTypedData()
{
    Ui_QuarvelClass &ui = window().ui;
    ui.tecArchive->setCurrentIndex(0);
    if (ui.tecArchive->currentIndex() == 0)
        window().ElectronicsPeltierChanged(0);
    QCOMPARE(ui.tecModel->text(), QStringLiteral("TEC1-03104"));
    ui.tecCurrent->setValue(1.5);   // not module data: the module stays named
    QCOMPARE(ui.tecModel->text(), QStringLiteral("TEC1-03104"));

    // TEC1-03104 with Imax typed as 1000 A (electrelated_expected.py, "TEC1-03104, Imax 1000")
    ui.tecCurrent->setValue(0.1);
    ui.tecMaxCurrent->setValue(1000);
    QCOMPARE(ui.tecModel->text(), QStringLiteral("typed by hand"));
    QCOMPARE(ui.tecOutput->text(), QStringLiteral("---"));
    QStringList lines = report(&Quarvel::ElectronicsTecReport);
    QCOMPARE(lines[2], QStringLiteral(" 1) Peltier model: typed by hand"));
    QCOMPARE(lines[12], QStringLiteral("Note: Qmax (8.20 W) is below Imax²·R / 2 (390000.00 W): a current below Imax "
                                       "would pump more than the module's maximum heat transfer, so these figures "
                                       "cannot belong to one module and no temperatures are shown"));

    // the boxes set in this order, each change recomputing the page
    const auto set = [](std::initializer_list<std::pair<QDoubleSpinBox *, double>> boxes) {
        for (const auto &b : boxes)
            b.first->setValue(b.second);
    };
    // the tester's figures, every one typed
    set({{ui.tecQmax, 1}, {ui.tecResistance, 10}, {ui.tecCurrent, 1}, {ui.tecMaxCurrent, 10}, {ui.tecLoad, 5},
         {ui.tecConduct, 0.01}, {ui.tecThermal, 0.122}, {ui.tecHeatSinkRes, 0.1}, {ui.tecAmbientTemp, 25}});
    QCOMPARE(ui.tecOutput->text(), QStringLiteral("---"));
    lines = report(&Quarvel::ElectronicsTecReport);
    QCOMPARE(lines[2], QStringLiteral(" 1) Peltier model: typed by hand"));
    QVERIFY(lines[12].startsWith(QStringLiteral("Note: Qmax (1.00 W) is below Imax²·R / 2 (500.00 W)")));
    // Qmax 5.00 W against 1.00² x 10.01 / 2 = 5.005 W, which two decimals
    // print as 5.00 too: the two with the digits that part them
    set({{ui.tecQmax, 5}, {ui.tecResistance, 10.01}, {ui.tecMaxCurrent, 1}});
    lines = report(&Quarvel::ElectronicsTecReport);
    QVERIFY2(lines[12].startsWith(QStringLiteral("Note: Qmax (5.000 W) is below Imax²·R / 2 (5.005 W)")),
             qPrintable(lines[12]));

    // consistent data driven far above Imax: above Carnot ("above Carnot")
    set({{ui.tecQmax, 50}, {ui.tecResistance, 0.05}, {ui.tecCurrent, 20}, {ui.tecMaxCurrent, 8},
         {ui.tecConduct, 0.1}, {ui.tecThermal, 0.2}, {ui.tecHeatSinkRes, 1.5}});
    QCOMPARE(ui.tecOutput->text(), QStringLiteral("---"));
    lines = report(&Quarvel::ElectronicsTecReport);
    QVERIFY(lines[13].startsWith(QStringLiteral("Note: these figures would lift 27.2 W from -197.1 °C to 261.8 °C")));

    // the module chosen again: its name and its temperatures come back
    ui.tecArchive->setCurrentIndex(1);
    ui.tecArchive->setCurrentIndex(0);
    ui.tecLoad->setValue(0.001);
    ui.tecConduct->setValue(0.000001);
    QCOMPARE(ui.tecModel->text(), QStringLiteral("TEC1-03104"));
    QVERIFY(ui.tecOutput->text() != QLatin1String("---"));
}

// The module in the list chosen again, as a user picks it from the open list,
// after its figures were typed over: its data come back into the boxes (the
// list only answered a change of module, so the typed figures stayed).
void ElectRelatedLiveTest::tecSameModuleChosenAgain()
{
    Quarvel &w = window();
    Ui_QuarvelClass &ui = w.ui;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    bringToFront(ui.tecArchive);
    ui.tecArchive->setCurrentIndex(ui.tecArchive->findText(QStringLiteral("TEC1-12706")));
    QCOMPARE(ui.tecQmax->value(), 50.7);
    typeInto(ui.tecQmax, QStringLiteral("60"));
    QTest::keyClick(ui.tecQmax, Qt::Key_Enter);
    typeInto(ui.tecMaxCurrent, QStringLiteral("7"));
    QTest::keyClick(ui.tecMaxCurrent, Qt::Key_Enter);
    ui.tecCurrent->setValue(2);
    QCOMPARE(ui.tecQmax->value(), 60.0);
    QCOMPARE(ui.tecModel->text(), QStringLiteral("typed by hand"));

    const int before = ui.tecArchive->currentIndex();
    ui.tecArchive->showPopup();
    QAbstractItemView *list = ui.tecArchive->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->currentIndex().row(), before);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(ui.tecArchive->currentIndex(), before);
    QCOMPARE(ui.tecQmax->value(), 50.7);
    QCOMPARE(ui.tecMaxCurrent->value(), 6.1);
    QCOMPARE(ui.tecCurrent->value(), 0.1); // as any choice of a module
    QCOMPARE(ui.tecModel->text(), QStringLiteral("TEC1-12706"));
}

void ElectRelatedLiveTest::stepMotor()
{
    Ui_QuarvelClass &ui = window().ui;
    ui.stepMotSupply->setValue(24);
    ui.stepMotCurr->setValue(2.8);
    ui.stepMotInd->setValue(3.6);
    ui.stepMotStep->setValue(200);
    // electrelated_expected.py: 5.952 rev/s, 357.143 rpm, 0.840 ms, 67.2 W, 1.797 Nm
    QCOMPARE(ui.stepMotOutSpeed->text(), QStringLiteral("   5.952"));
    QCOMPARE(ui.stepMotOutSpeedRpm->text(), QStringLiteral(" 357.143"));
    QCOMPARE(ui.stepMotOutTime->text(), QStringLiteral("   0.840"));
    QCOMPARE(ui.stepMotOutPower->text(), QStringLiteral("  67.200"));
    QCOMPARE(ui.stepMotOutTorque->text(), QStringLiteral("   1.797"));
    QStringList lines = report(&Quarvel::ElectronicsStepMotorReport);
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines[2], QStringLiteral("1) Supply voltage    :  24.00 V"));
    QCOMPARE(lines[5], QStringLiteral("4) Steps/revolutions :    200"));
    QCOMPARE(lines[6], QStringLiteral("\tSpeed    :  5.952 rev/s"));
    QCOMPARE(lines[9], QStringLiteral("\tPower    : 67.200 W"));
    QCOMPARE(lines[10], QStringLiteral("\tTorque   :  1.797 Nm"));

    // The report repeats the boxes as they show them and the power as its
    // label does: 0.25 A read 0.2 A, 0.05 mH 0.1 mH, and 5 x 0.25 = 1.25 W
    // (by hand) 1.2 W beside the label's 1.250.
    for (const auto &typed : {std::make_pair(ui.stepMotSupply, "5"), std::make_pair(ui.stepMotCurr, "0.25"),
                              std::make_pair(ui.stepMotInd, "0.05")}) {
        typeInto(typed.first, QString::fromLatin1(typed.second));
        QTest::keyClick(typed.first, Qt::Key_Enter);
    }
    QCOMPARE(ui.stepMotOutPower->text(), QStringLiteral("   1.250"));
    lines = report(&Quarvel::ElectronicsStepMotorReport);
    QCOMPARE(lines.mid(2, 3), (QStringList{"1) Supply voltage    :   " + ui.stepMotSupply->text() + " V",
                                           "2) Phase current     :   " + ui.stepMotCurr->text() + " A",
                                           "3) Phase inductance  :   " + ui.stepMotInd->text() + " mH"}));
    QCOMPARE(lines.mid(2, 3), (QStringList{"1) Supply voltage    :   5.00 V", "2) Phase current     :   0.25 A",
                                           "3) Phase inductance  :   0.05 mH"}));
    QCOMPARE(lines[9], QStringLiteral("\tPower    :  1.250 W"));
    QCOMPARE(lines[9].section(QLatin1Char(':'), 1).trimmed(), ui.stepMotOutPower->text().trimmed() + " W");

    // 24 V, 0.5 A, 5 mH, 200 steps: 12 W at 24 rev/s is 12 / (2 pi 24) =
    // 0.0796 Nm (by hand), the label's 0.080; the report read 0.1 Nm.
    for (const auto &typed : {std::make_pair(static_cast<QAbstractSpinBox *>(ui.stepMotSupply), "24"),
                              std::make_pair(static_cast<QAbstractSpinBox *>(ui.stepMotCurr), "0.5"),
                              std::make_pair(static_cast<QAbstractSpinBox *>(ui.stepMotInd), "5"),
                              std::make_pair(static_cast<QAbstractSpinBox *>(ui.stepMotStep), "200")}) {
        typeInto(typed.first, QString::fromLatin1(typed.second));
        QTest::keyClick(typed.first, Qt::Key_Enter);
    }
    QCOMPARE(ui.stepMotOutTorque->text(), QStringLiteral("   0.080"));
    lines = report(&Quarvel::ElectronicsStepMotorReport);
    const QLabel *const labels[5] = {ui.stepMotOutSpeed, ui.stepMotOutSpeedRpm, ui.stepMotOutTime,
                                     ui.stepMotOutPower, ui.stepMotOutTorque};
    for (int k = 0; k < 5; ++k)
        QCOMPARE(lines[6 + k].section(QLatin1Char(':'), 1).section(QLatin1Char(' '), 0, -2).trimmed(),
                 labels[k]->text().trimmed());
    QCOMPARE(lines[10], QStringLiteral("\tTorque   :  0.080 Nm"));
}

void ElectRelatedLiveTest::stepMotorHalves_data()
{
    QTest::addColumn<QStringList>("typed");     // supply, current, inductance, steps
    QTest::addColumn<QStringList>("figures");   // rev/s, rpm, ms, W, Nm
    // Exact halves at the third decimal, rounded once away from zero
    // (electrelated_expected.py, step exact); binary rounding showed 1288.204 W,
    // 19.971 ms, 39.062 rev/s and 195.312 rpm.
    QTest::newRow("38.65 V x 33.33 A = 1288.2045 W")
        << QStringList{"38.65", "33.33", "2.2", "400"}
        << QStringList{"0.659", "39.532", "3.794", "1288.205", "311.174"};
    QTest::newRow("2 x 13.54 A x 11.8 mH / 16 V = 19.9715 ms")
        << QStringList{"16", "13.54", "11.8", "400"} << QStringList{"0.125", "7.511", "19.972", "216.640", "275.442"};
    QTest::newRow("2500 / 64 = 39.0625 rev/s")
        << QStringList{"5", "1", "1", "64"} << QStringList{"39.063", "2343.750", "0.400", "5.000", "0.020"};
    QTest::newRow("150000 / 768 = 195.3125 rpm")
        << QStringList{"5", "1", "1", "768"} << QStringList{"3.255", "195.313", "0.400", "5.000", "0.244"};
    // Below the last decimal, three significant digits rounded the same way:
    // 2 x 0.03 mH x 0.01 A / 32 V = 1.875e-05 ms (binary rounding showed 1.87e-05).
    QTest::newRow("1.875e-05 ms, below the third decimal")
        << QStringList{"32", "0.01", "0.03", "400"}
        << QStringList{"133333.333", "8000000.000", "1.88e-05", "0.320", "3.82e-07"};
}

void ElectRelatedLiveTest::stepMotorHalves()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, figures);
    Ui_QuarvelClass &ui = window().ui;
    QAbstractSpinBox *const boxes[4] = {ui.stepMotSupply, ui.stepMotCurr, ui.stepMotInd, ui.stepMotStep};
    for (int k = 0; k < 4; ++k) {
        typeInto(boxes[k], typed.at(k));
        QTest::keyClick(boxes[k], Qt::Key_Enter);
    }
    const QLabel *const labels[5] = {ui.stepMotOutSpeed, ui.stepMotOutSpeedRpm, ui.stepMotOutTime,
                                     ui.stepMotOutPower, ui.stepMotOutTorque};
    const QStringList lines = report(&Quarvel::ElectronicsStepMotorReport);
    QCOMPARE(lines.size(), 11);
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(labels[k]->text().trimmed(), figures.at(k));
        QCOMPARE(lines[6 + k].section(QLatin1Char(':'), 1).section(QLatin1Char(' '), 0, -2).trimmed(), figures.at(k));
    }
}

// The antenna pages through the Evaluate dispatch.
void ElectRelatedLiveTest::antennaReports()
{
    Ui_QuarvelClass &ui = window().ui;
    // the page of the tool box's item, by its widget
    const auto evaluate = [&](QWidget *item) {
        bringToFront(item);
        QuarvelFixture::clearLog();
        window().exposedWidget(true);
        return QuarvelFixture::logLines();
    };

    // A Yagi for 24 GHz keeps its fractions of the 12.491 mm wavelength (c /
    // f, by hand): the dipole 0.482 x 12.491 = 6.021 mm at 0.2 x 12.491 =
    // 2.498 mm, the one director at 0.4 x 12.491 = 4.997 mm (whole millimetres
    // gave 6 mm at 3 mm).
    ui.yagiFreq->setValue(24000);
    ui.yagiDirectors->setValue(3);
    QStringList lines = evaluate(ui.Yagi);
    QVERIFY(lines.contains(QStringLiteral("\tDipole Length          =    6.021 mm")));
    QVERIFY(lines.contains(QStringLiteral("\tDipole Position        =    2.498 mm")));
    QCOMPARE(lines.last(), QStringLiteral("\tDirector [ 1] Position =    4.997 mm"));
    // The wavelength is c / f with c = 299792458 m/s, as on the patch page:
    // 692.361 mm at 433 MHz, where 3e8 m/s gave 692.841.
    ui.yagiFreq->setValue(433);
    QVERIFY(evaluate(ui.Yagi).contains(QStringLiteral("\tWavelength             =  692.361 mm")));
    ui.helixFrequency->setValue(433);
    QVERIFY(evaluate(ui.Helix).contains(QStringLiteral("\tWavelength                          =  692.4 mm")));

    // The patch refuses a permittivity below vacuum's as the box's 0.1 allows it.
    const double er = ui.msDielectric->value();
    for (double low : {ui.msDielectric->minimum(), 0.5}) {
        ui.msDielectric->setValue(low);
        lines = evaluate(ui.MPA);
        QCOMPARE(lines.last(), QStringLiteral("Note: no dielectric has a relative permittivity below 1 (vacuum's)"));
        QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^\\t[WL] ="))).isEmpty());
    }
    ui.msDielectric->setValue(er);
    QCOMPARE(evaluate(ui.MPA).filter(QRegularExpression(QStringLiteral("^\\t[WL] ="))).size(), 2);
}

QTEST_MAIN(ElectRelatedLiveTest)
#include "tst_electrelatedlive.moc"
