// The PCB, Wire and Power pages driven through the real window: inputs set by
// object name, the page's signals or the Evaluate dispatch run the slots, and
// the labels and log lines are read back.

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>

#include "bringtofront.h"
#include "quarvelfixture.h"
#include "typing.h"
#include "quarvelform.h"

using QuarvelFixture::clearLog;
using QuarvelFixture::logLines;
using QuarvelFixture::window;

namespace {

Ui_QuarvelClass &ui()
{
    return window().ui;
}

// Lines written since the log was last cleared.
QStringList written()
{
    const QStringList lines = logLines();
    return lines == QStringList{QString()} ? QStringList{} : lines;
}

// Brings a page to the front by its widgets, never by position (w is a side
// list's item, chosen as a click chooses it, or a box on the page) and
// presses Evaluate.
QStringList evaluate(QWidget *w)
{
    bringToFront(w);
    clearLog();
    window().exposedWidget(true);
    return written();
}

// One rectifier.dat record: 1000 V, 1 A, 1.0 V forward, 60 °C/W.
void oneDiode()
{
    ComponentData d;
    d.name = QStringLiteral("TEST x 4");
    d.values[0] = 1000;
    d.values[1] = 1;
    d.values[2] = 1.0;
    d.values[4] = 60;
    window().rectifierList = {d};
    const QSignalBlocker blocker(ui().upwrDiodeListCB);
    ui().upwrDiodeListCB->clear();
    ui().upwrDiodeListCB->addItem(d.name);
}

// The Power sub-tab with the page of the tool box's item in front.
void showPower(QWidget *item)
{
    bringToFront(item);
}

// A box's text typed as a user types it, then Enter.
void enter(QAbstractSpinBox *box, const QString &text)
{
    typeInto(box, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

} // namespace

class LivePcbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unregulatedFollowsItsInputs();
    void loadAboveTheNewMaximumSettles();
    void lockedRatioFollowsTheMains();
    void lockedRatioOutsideTheBox_data();
    void lockedRatioOutsideTheBox();
    void lockChangeComputesAtOnce();
    void unregulatedWithoutDiodeData();
    void unregulatedReport();
    void multiplierLiveAndReport();
    void zenerReport();
    void powerFiguresRoundedOnce();
    void pcbReports_data();
    void pcbReports();
    void traceTypeSwitch();
    void viaFiguresAsTyped();
    void striplinesAtTheSpeedOfLight();
    void wirePresets();
    void cableReports();
    void coaxBoxesDescribeOneLine();
    void wireBelowTheLinearLaw();
    void linearLawNoteAsPrinted_data();
    void linearLawNoteAsPrinted();
    void figuresToTheLastDigit();
    void embeddedInAirDecided();
    void coverNoteSaysWhatIsSo_data();
    void coverNoteSaysWhatIsSo();
    void permittivityBelowVacuum_data();
    void permittivityBelowVacuum();
};

void LivePcbTest::initTestCase()
{
    window();
    // the page as the form gives it
    ui().upwrLockTrafRatio->setChecked(false);
    ui().upwrAcIn->setValue(230);
    ui().upwrVa->setValue(60);
    ui().upwrVout->setValue(12);
    ui().upwrHz->setValue(50);
    ui().upwrC1Cap->setValue(2200);
    ui().upwrAmbientTemp->setValue(25);
    oneDiode();
    ui().upwrLoad->setValue(0.1);
}

void LivePcbTest::unregulatedFollowsItsInputs()
{
    ui().upwrLoad->setValue(0.2);
    ui().upwrLoad->setValue(0.1);   // a change runs the evaluation
    QCOMPARE(ui().upwrTrasfRatio->text(), QStringLiteral("19.167"));
    QCOMPARE(ui().upwrDiodeListPropLB->text(), QStringLiteral("1000 V : 1 A"));
    QCOMPARE(ui().upwrC1VoltLB->text(), QStringLiteral("Cf - VL : 22 V"));
    QCOMPARE(ui().upwrOutDc->text(), QStringLiteral("14.97 V"));
    QCOMPARE(ui().upwrRipple->text(), QStringLiteral("455 mV"));
    QCOMPARE(ui().upwrOutDcMin->text(), QStringLiteral("14.52 V"));
    QCOMPARE(ui().upwrDiodePwr->text(), QStringLiteral("0.050 W"));
    QCOMPARE(ui().upwrDiodeTemp->text(), QStringLiteral("28 °C"));
    QCOMPARE(ui().upwrStatusLB->text(), QString());
    QCOMPARE(ui().upwrLoad->maximum(), 5.0);   // 60 VA / 12 V

    // the capacitor's own box runs the evaluation too
    ui().upwrC1Cap->setValue(1000);
    QCOMPARE(ui().upwrRipple->text(), QStringLiteral("1.000 V"));

    // the ripple warning alone is the status's one line, with no empty one
    // above it: 0.5 A from 470 µF, 0.5 / (2·50·470 µF) = 10.638 V, diodes at 40 °C
    ui().upwrC1Cap->setValue(470);
    ui().upwrLoad->setValue(0.5);
    QCOMPARE(ui().upwrRipple->text(), QStringLiteral("10.638 V"));
    QCOMPARE(ui().upwrDiodeTemp->text(), QStringLiteral("40 °C"));
    QCOMPARE(ui().upwrStatusLB->text(), QStringLiteral("Ripple is very high! Increase C1 value."));
    ui().upwrLoad->setValue(0.1);
    ui().upwrC1Cap->setValue(2200);
    QCOMPARE(ui().upwrStatusLB->text(), QString());
}

void LivePcbTest::loadAboveTheNewMaximumSettles()
{
    ui().upwrLoad->setValue(4.0);
    QCOMPARE(ui().upwrLoad->value(), 4.0);
    // 30 VA at 12 V allow 2.5 A: the box clamps the load, which runs the
    // evaluation once more from inside the first one
    ui().upwrVa->setValue(30);
    QCOMPARE(ui().upwrLoad->maximum(), 2.5);
    QCOMPARE(ui().upwrLoad->value(), 2.5);
    // every label tells of 2.5 A: ripple 2.5 / (2·50·2200 µF) = 11.364 V, diodes 1.25 W
    QCOMPARE(ui().upwrRipple->text(), QStringLiteral("11.364 V"));
    QCOMPARE(ui().upwrOutDcMin->text(), QStringLiteral("3.61 V"));
    QCOMPARE(ui().upwrDiodePwr->text(), QStringLiteral("1.250 W"));
    QCOMPARE(ui().upwrDiodeTemp->text(), QStringLiteral("100 °C"));
    QCOMPARE(ui().upwrStatusLB->text(), QStringLiteral("The diodes are hot!\nRipple is very high! Increase C1 value.\n"
                                                       "Current to high for this diode!"));
    // typing more than the transformer gives stops at its maximum
    ui().upwrLoad->setValue(7.0);
    QCOMPARE(ui().upwrLoad->value(), 2.5);

    ui().upwrVa->setValue(60);
    ui().upwrLoad->setValue(0.1);
    QCOMPARE(ui().upwrLoad->maximum(), 5.0);
    QCOMPARE(ui().upwrRipple->text(), QStringLiteral("455 mV"));
}

void LivePcbTest::lockedRatioFollowsTheMains()
{
    ui().upwrLockTrafRatio->setChecked(true);
    ui().upwrAcIn->setValue(115);
    QCOMPARE(ui().upwrVout->value(), 6);
    QVERIFY(ui().upwrLockTrafRatio->isChecked());
    QCOMPARE(ui().upwrTrasfRatio->text(), QStringLiteral("19.167"));
    QCOMPARE(ui().upwrOutDc->text(), QStringLiteral("6.49 V"));   // 6·√2 − 2
    QCOMPARE(ui().upwrLoad->maximum(), 10.0);                     // 60 VA / 6 V
    // back at 230 V the locked transformer gives its 12 V again
    ui().upwrAcIn->setValue(230);
    QCOMPARE(ui().upwrVout->value(), 12);

    // a secondary set by hand is a new transformer
    ui().upwrVout->setValue(15);
    QVERIFY(!ui().upwrLockTrafRatio->isChecked());
    QCOMPARE(ui().upwrTrasfRatio->text(), QStringLiteral("15.333"));
    ui().upwrVout->setValue(12);
    QCOMPARE(ui().upwrTrasfRatio->text(), QStringLiteral("19.167"));
}

void LivePcbTest::lockedRatioOutsideTheBox_data()
{
    QTest::addColumn<QString>("vin");       // typed before the lock is ticked
    QTest::addColumn<QString>("vout");
    QTest::addColumn<QString>("newVin");    // typed with the lock ticked
    QTest::addColumn<QString>("shownVout"); // the secondary box afterwards: its volts, or the word
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("peak");      // (Vin / ratio)·√2 − 2 V (1 V diodes), "N.D." without figures
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("secondary"); // Vin / ratio, as the report echoes it
    // 90 / 45 = 2 V rms and 90 / 19.167 = 4.70 V rms lie below the box's 6 V, and
    // 270 / 0.9 = 300 V above its 100 V: the page says so instead of computing
    // the clamped 6 V (6.49 V) or 100 V (139.42 V), and so does the box rather
    // than keep the figure it showed
    QTest::newRow("270/6, then 90 V") << "270" << "6" << "90" << "out of range" << "45.000" << "N.D."
                                      << "The locked ratio 45.000 gives 2.00 V rms at 90 V,\nbelow the lowest "
                                         "secondary of 6 V: no figures.\nUnlock the ratio or raise Vin."
                                      << "2.00";
    QTest::newRow("230/12, then 90 V") << "230" << "12" << "90" << "out of range" << "19.167" << "N.D."
                                       << "The locked ratio 19.167 gives 4.70 V rms at 90 V,\nbelow the lowest "
                                          "secondary of 6 V: no figures.\nUnlock the ratio or raise Vin."
                                       << "4.70";
    QTest::newRow("90/100, then 270 V") << "90" << "100" << "270" << "out of range" << "0.900" << "N.D."
                                        << "The locked ratio 0.900 gives 300.00 V rms at 270 V,\nabove the highest "
                                           "secondary of 100 V: no figures.\nUnlock the ratio or lower Vin."
                                        << "300.00";
    // The secondary itself against the box's 6 V, not its nearest whole volt:
    // 5.63 V (108 V) passed as 6 while 5.48 V (105 V) was refused; 5.74 V
    // (110 V) and 5.91 V (266 V) passed as 6 (pcb_reference.py, "locked")
    const QString below = "The locked ratio %1 gives %2 V rms at %3 V,\nbelow the lowest secondary of 6 V: "
                          "no figures.\nUnlock the ratio or raise Vin.";
    QTest::newRow("230/12, then 108 V") << "230" << "12" << "108" << "out of range" << "19.167" << "N.D."
                                        << below.arg("19.167", "5.63", "108") << "5.63";
    QTest::newRow("230/12, then 105 V") << "230" << "12" << "105" << "out of range" << "19.167" << "N.D."
                                        << below.arg("19.167", "5.48", "105") << "5.48";
    QTest::newRow("230/12, then 110 V") << "230" << "12" << "110" << "out of range" << "19.167" << "N.D."
                                        << below.arg("19.167", "5.74", "110") << "5.74";
    QTest::newRow("270/6, then 266 V") << "270" << "6" << "266" << "out of range" << "45.000" << "N.D."
                                       << below.arg("45.000", "5.91", "266") << "5.91";
    // Within the box the secondary follows the mains: the box shows its nearest
    // whole volt, the figures use Vin / ratio (pcb_reference.py, "locked"). 200 /
    // 19.167 = 10.43 V in a box of 10 (was 12.14 V from the box's 10 V); 240 /
    // 19.167 = 12.52 V in a box of 13 (was 16.38 V from 13 V); 110 / 19.167 =
    // 5.74 V in a box of 6 (was 6.49 V from 6 V).
    QTest::newRow("230/12, then 200 V") << "230" << "12" << "200" << "10" << "19.167" << "12.76 V" << "" << "10.43";
    QTest::newRow("230/12, then 240 V") << "230" << "12" << "240" << "13" << "19.167" << "15.71 V" << "" << "12.52";
    // 5.9999 V: the lowest secondary, to the ratio's three decimals
    QTest::newRow("230/12, then 115 V") << "230" << "12" << "115" << "6" << "19.167" << "6.49 V" << "" << "6.00";
}

// The page as a user works it: values typed into the boxes, the lock ticked
// with a click.
void LivePcbTest::lockedRatioOutsideTheBox()
{
    QFETCH(QString, vin);
    QFETCH(QString, vout);
    QFETCH(QString, newVin);
    QFETCH(QString, shownVout);
    QFETCH(QString, ratio);
    QFETCH(QString, peak);
    QFETCH(QString, status);
    QFETCH(QString, secondary);
    showPower(ui().page_30);
    const auto type = [](QSpinBox *box, const QString &text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(box->text(), text);
    };
    QCOMPARE(ui().upwrLockTrafRatio->isChecked(), false);
    type(ui().upwrAcIn, vin);
    type(ui().upwrVout, vout);
    ui().upwrLockTrafRatio->click();
    QVERIFY(ui().upwrLockTrafRatio->isChecked());
    type(ui().upwrAcIn, newVin);

    QCOMPARE(ui().upwrVout->text(), shownVout);
    QCOMPARE(ui().upwrTrasfRatio->text(), ratio);
    QCOMPARE(ui().upwrOutDc->text(), peak);
    QCOMPARE(ui().upwrStatusLB->text(), status);
    QVERIFY(ui().upwrLockTrafRatio->isChecked());
    // Evaluate prints the secondary the lock gives, and either the note and no
    // figures or the figures of that secondary
    const QStringList lines = evaluate(ui().page_30);
    QCOMPARE(lines.at(3), QStringLiteral("2) AC Vout             : %1 Vrms").arg(secondary, 9));
    if (peak == QLatin1String("N.D.")) {
        for (QLabel *label : {ui().upwrOutDcMin, ui().upwrRipple, ui().upwrDiodePwr, ui().upwrDiodeTemp})
            QCOMPARE(label->text(), QStringLiteral("N.D."));
        QCOMPARE(ui().upwrC1VoltLB->text(), QStringLiteral("Cf - VL : N.D."));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.at(9), "\tNote: " + QString(status).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    } else {
        QCOMPARE(lines.at(9), QStringLiteral("\tMax output voltage   : %1").arg(peak, 9));
    }

    // back at the first mains voltage the locked transformer gives its secondary again
    type(ui().upwrAcIn, vin);
    QCOMPARE(ui().upwrVout->text(), vout);
    QCOMPARE(ui().upwrStatusLB->text(), QString());
    QVERIFY(ui().upwrOutDc->text() != QLatin1String("N.D."));
    ui().upwrLockTrafRatio->click();
    ui().upwrAcIn->setValue(230);
    ui().upwrVout->setValue(12);
    QCOMPARE(ui().upwrOutDc->text(), QStringLiteral("14.97 V"));
}

// Ticking or unticking the lock is an input of its own: the labels, the load's
// maximum and the report follow at once, not at the next edit of another box.
void LivePcbTest::lockChangeComputesAtOnce()
{
    showPower(ui().page_30);
    QVERIFY(!ui().upwrLockTrafRatio->isChecked());
    enter(ui().upwrAcIn, "230");
    enter(ui().upwrVout, "100");
    ui().upwrLockTrafRatio->click();
    enter(ui().upwrAcIn, "90");
    // 90 / 2.3 = 39.13 V in a box of 39 (pcb_reference.py, "locked" and "unlocked"; 1 V diodes)
    QCOMPARE(ui().upwrVout->value(), 39);
    QCOMPARE(ui().upwrTrasfRatio->text(), QStringLiteral("2.300"));
    QCOMPARE(ui().upwrOutDc->text(), QStringLiteral("53.34 V"));

    // unticked, the box's 39 V is the transformer: 90 / 39 = 2.308
    ui().upwrLockTrafRatio->click();
    QVERIFY(!ui().upwrLockTrafRatio->isChecked());
    QCOMPARE(ui().upwrTrasfRatio->text(), QStringLiteral("2.308"));
    QCOMPARE(ui().upwrOutDc->text(), QStringLiteral("53.15 V"));
    QCOMPARE(ui().upwrOutDcMin->text(), QStringLiteral("52.70 V"));
    QCOMPARE(ui().upwrLoad->maximum(), 1.538);   // 60 VA / 39 V, to the box's three decimals
    QStringList lines = evaluate(ui().page_30);
    QCOMPARE(lines.at(3), QStringLiteral("2) AC Vout             :        39 Vrms"));
    QCOMPARE(lines.at(9), QStringLiteral("\tMax output voltage   :   53.15 V"));
    QCOMPARE(lines.at(10), QStringLiteral("\tMin output voltage   :   52.70 V"));

    // ticked again, the ratio 2.308 gives 38.99 V: the labels are the report's at once
    ui().upwrLockTrafRatio->click();
    QCOMPARE(ui().upwrVout->value(), 39);
    QCOMPARE(ui().upwrOutDcMin->text(), QStringLiteral("52.69 V"));
    QCOMPARE(ui().upwrLoad->maximum(), 1.539);   // 60 VA / 38.99 V
    lines = evaluate(ui().page_30);
    QCOMPARE(lines.at(3), QStringLiteral("2) AC Vout             :     38.99 Vrms"));
    QCOMPARE(lines.at(10), QStringLiteral("\tMin output voltage   :   52.69 V"));

    ui().upwrLockTrafRatio->click();
    ui().upwrAcIn->setValue(230);
    ui().upwrVout->setValue(12);
    QCOMPARE(ui().upwrOutDc->text(), QStringLiteral("14.97 V"));
}

void LivePcbTest::unregulatedWithoutDiodeData()
{
    clearLog();
    window().rectifierList.clear();
    ui().upwrLoad->setValue(0.2);
    ui().upwrAmbientTemp->setValue(30);
    ui().upwrLoad->setValue(0.1);
    for (QLabel *label : {ui().upwrDiodeListPropLB, ui().upwrOutDc, ui().upwrOutDcMin, ui().upwrRipple,
                          ui().upwrDiodePwr, ui().upwrDiodeTemp})
        QCOMPARE(label->text(), QStringLiteral("N.D."));
    QCOMPARE(ui().upwrC1VoltLB->text(), QStringLiteral("Cf - VL : N.D."));
    QCOMPARE(ui().upwrTrasfRatio->text(), QStringLiteral("19.167"));
    // said once, not on each of the three changes
    QCOMPARE(written().filter(QStringLiteral("no data for the chosen diode")).size(), 1);

    // a combo box without any item (a table without usable lines) is no different
    ui().upwrDiodeListCB->blockSignals(true);
    ui().upwrDiodeListCB->clear();
    ui().upwrDiodeListCB->blockSignals(false);
    ui().upwrLoad->setValue(0.2);
    QCOMPARE(ui().upwrOutDc->text(), QStringLiteral("N.D."));

    ui().upwrAmbientTemp->setValue(25);
    oneDiode();
    ui().upwrLoad->setValue(0.1);
    QCOMPARE(ui().upwrOutDc->text(), QStringLiteral("14.97 V"));
}

void LivePcbTest::unregulatedReport()
{
    ui().upwrLoad->setValue(0.3);
    ui().upwrLoad->setValue(0.1);
    const QStringList lines = evaluate(ui().page_30);
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.at(0), QStringLiteral("Unregulated power"));
    QCOMPARE(lines.at(7), QStringLiteral("6) Bridge rectifier    :  TEST x 4"));
    QCOMPARE(lines.at(8), QStringLiteral("7) Supply current      :     0.100 A"));
    QCOMPARE(lines.at(9), QStringLiteral("\tMax output voltage   :   14.97 V"));
    QCOMPARE(lines.at(11), QStringLiteral("\tRipple on output     :    455 mV"));
    QCOMPARE(lines.at(13), QStringLiteral("\tDiode Junction Temp. :        28 °C"));
    QCOMPARE(lines.at(14), QStringLiteral("\tFilter capacitor  Cf :      2200 uF 22 V"));
}

void LivePcbTest::multiplierLiveAndReport()
{
    // 1 mA from 10 nF stages at 50 Hz is far too much for the ladder (the page
    // starts on 10 uF and 0.7 V diodes).
    ui().vMultCapUnitCB->setCurrentIndex(1);
    QStringList lines = evaluate(ui().voltMult);
    QCOMPARE(lines.at(lines.size() - 3), QStringLiteral("\tCannot deliver the load : Dec. Iload or Inc. C or f"));
    QCOMPARE(lines.last(), QStringLiteral("\tEdrop = 14002.8 V and Eripple = 6000.000 V take all of the 67.9 V of "
                                          "ideal diodes at no load"));
    QCOMPARE(ui().vMultOutputLB->text(), QStringLiteral("Cannot deliver the load : Dec. Iload or Inc. C or f"));

    // 10 µF: only the unit box changes; 4 diodes of 0.7 V (pcb_reference.py)
    ui().vMultCapUnitCB->setCurrentIndex(2);
    QCOMPARE(ui().vMultOutputLB->text(), QStringLiteral("Eout = 45.1 V : Edrop = 16.8 V : Eripple = 6.000 V"));
    ui().vMultLoad->setValue(0.01);
    QCOMPARE(ui().vMultOutputLB->text(), QStringLiteral("Cannot deliver the load : Dec. Iload or Inc. C or f"));
    // back to 10 nF with a thousandth of the current: the same ladder figures
    ui().vMultLoad->setValue(0.000001);
    ui().vMultCapUnitCB->setCurrentIndex(1);
    QCOMPARE(ui().vMultOutputLB->text(), QStringLiteral("Eout = 45.1 V : Edrop = 16.8 V : Eripple = 6.000 V"));
    // the diodes count: 4 · 1.1 V
    ui().vMultDiode->setValue(1.1);
    QCOMPARE(ui().vMultOutputLB->text(), QStringLiteral("Eout = 43.5 V : Edrop = 18.4 V : Eripple = 6.000 V"));
    lines = evaluate(ui().voltMult);
    QCOMPARE(lines.at(4), QStringLiteral("3) Capacitor    :    10.000 nF"));
    QCOMPARE(lines.at(6), QStringLiteral("5) Diode forward:     1.100 V"));
    QCOMPARE(lines.at(7), QStringLiteral("6) Current load :  0.000001 A"));
    QCOMPARE(lines.at(9), QStringLiteral("\tEdrop = 14.0 V of the capacitors under load + 4.4 V across the 4 diodes"));
    // above the 16.97 V peak of 12 V no diode conducts
    ui().vMultDiode->setValue(100);
    QCOMPARE(ui().vMultOutputLB->text(), QStringLiteral("No diode conducts : Vf reaches the input's peak of 16.97 V"));

    ui().vMultLoad->setValue(0.001);
    ui().vMultDiode->setValue(0.7);
}

void LivePcbTest::zenerReport()
{
    QStringList lines = evaluate(ui().zenerPs);
    QCOMPARE(lines.at(6), QStringLiteral("\tZener resistance  Rs :    44.545 Ω - 1.069 W"));
    // less than 0.8 V over the zener: the warning first, the design all the same
    ui().zenVinMin->setValue(5.5);
    lines = evaluate(ui().zenerPs);
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.at(0), QStringLiteral("Zener Calculator: Minimum Input Voltage is too low!"));
    QCOMPARE(lines.at(7), QStringLiteral("\tZener resistance  Rs :     3.636 Ω - 13.093 W"));
    // no voltage over the series resistor: the warning alone
    ui().zenVinMin->setValue(5.1);
    lines = evaluate(ui().zenerPs);
    QCOMPARE(lines, QStringList{QStringLiteral("Zener Calculator: Minimum Input Voltage is too low!")});
    ui().zenVinMin->setValue(10);

    // the output voltage typed to the box's two decimals is echoed with them,
    // as every figure uses it: Rs = (10 - 5.15) V / 110 mA (pcb_reference.py, zener)
    typeInto(ui().zenVout, QStringLiteral("5.15"));
    QTest::keyClick(ui().zenVout, Qt::Key_Enter);
    lines = evaluate(ui().zenerPs);
    QCOMPARE(lines.at(4), QStringLiteral("3) Output voltage Vout :    5.15 V"));
    QCOMPARE(lines.at(6), QStringLiteral("\tZener resistance  Rs :    44.091 Ω - 1.064 W"));
    QCOMPARE(lines.at(7), QStringLiteral("\tZener power          :     0.800 W"));
    ui().zenVout->setValue(5.1);
}

// Figures typed as a user types them, each rounded once from its exact value,
// halves away from zero (power_reference.py); binary rounding showed 0.923 W,
// 26 °C, 5.812, Edrop 3.1 V with 1.2 V across the diodes, and 0.937 Ω.
void LivePcbTest::powerFiguresRoundedOnce()
{
    showPower(ui().page_30);
    // 1 V diodes of 60 °C/W at 25 °C: each carries half the load current
    enter(ui().upwrLoad, "1.847");
    QCOMPARE(ui().upwrDiodePwr->text(), QStringLiteral("0.924 W"));   // 0.9235 W
    enter(ui().upwrLoad, "0.050");
    QCOMPARE(ui().upwrDiodeTemp->text(), QStringLiteral("27 °C"));    // 25 + 60 · 0.025 = 26.5
    enter(ui().upwrVout, "16");
    enter(ui().upwrAcIn, "93");
    QCOMPARE(ui().upwrTrasfRatio->text(), QStringLiteral("5.813"));   // 93 / 16 = 5.8125
    QStringList lines = evaluate(ui().page_30);
    QCOMPARE(lines.at(13), QStringLiteral("\tDiode Junction Temp. :        27 °C"));
    ui().upwrAcIn->setValue(230);
    ui().upwrVout->setValue(12);
    ui().upwrLoad->setValue(0.1);

    // 10 diodes of 0.125 V: 1.25 V; Edrop 1.9 + 1.25 = 3.15 V
    showPower(ui().voltMult);
    enter(ui().vMultStages, "5");
    enter(ui().vMultLoad, "0.00001");
    enter(ui().vMultCap, "10");
    ui().vMultCapUnitCB->setCurrentIndex(2);
    enter(ui().vMultDiode, "0.125");
    QCOMPARE(ui().vMultOutputLB->text(), QStringLiteral("Eout = 166.3 V : Edrop = 3.2 V : Eripple = 0.300 V"));
    lines = evaluate(ui().voltMult);
    QCOMPARE(lines.at(9), QStringLiteral("\tEdrop = 1.9 V of the capacitors under load + 1.3 V across the 10 diodes"));
    ui().vMultStages->setValue(2);
    ui().vMultLoad->setValue(0.001);
    ui().vMultDiode->setValue(0.7);

    // Rs = 0.84 V / 896 mA = 0.9375 Ω
    const QStringList zener{"21.3", "17.1", "16.26", "886"};
    QAbstractSpinBox *const boxes[4] = {ui().zenVinMax, ui().zenVinMin, ui().zenVout, ui().zenIout};
    for (int k = 0; k < 4; ++k)
        enter(boxes[k], zener.at(k));
    lines = evaluate(ui().zenerPs);
    QCOMPARE(lines.at(6), QStringLiteral("\tZener resistance  Rs :     0.938 Ω - 27.095 W"));
    QCOMPARE(lines.at(7), QStringLiteral("\tZener power          :    87.414 W"));
    ui().zenVinMax->setValue(12);
    ui().zenVinMin->setValue(10);
    ui().zenVout->setValue(5.1);
    ui().zenIout->setValue(100);
}

void LivePcbTest::pcbReports_data()
{
    QTest::addColumn<QString>("item");   // the side list's item, by its widget
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("probe");
    QTest::newRow("trace width") << "traceWidth" << 17 << "TRACE WIDTH for ->" << "\tWidth         :  0.300 mm, 11.8 mil";
    QTest::newRow("vias") << "viasCheck" << 7 << "Via Calculator:" << "\tAmpacity      : 3.48 A";
    QTest::newRow("delay") << "traceDelay" << 4 << "TRACE DELAY for a length of 100.0 mm or 3937.0 mil"
                           << "\tMicrostrip delay: 588.4 ps, speed = 0.169942 m/ns, 56.7%";
    // the form starts on the embedded microstrip
    QTest::newRow("impedance") << "traceImpedance" << 14 << "Embedded Microstrip calculator"
                               << "\tCharacteristic impedance    Z =    57.5378 Ω";
    // the delay per inch, K = 0.0564 (pcb_reference.py): -25.014 dB, 0.281 V
    QTest::newRow("crosstalk") << "traceCrossTalk" << 10 << "Trace crosstalk calculator" << "\tCoupled Voltage        =    0.281 V";
}

void LivePcbTest::pcbReports()
{
    QFETCH(QString, item);
    QFETCH(int, size);
    QFETCH(QString, first);
    QFETCH(QString, probe);
    QWidget *listItem = ui().pcbIndex->findChild<QWidget *>(item);
    QVERIFY(listItem);
    const QStringList lines = evaluate(listItem);
    QCOMPARE(ui().pcbIndex->currentWidget(), listItem);
    QCOMPARE(lines.size(), size);
    QCOMPARE(lines.first(), first);
    QVERIFY2(lines.contains(probe), qPrintable(lines.join(QLatin1Char('|'))));
}

void LivePcbTest::traceTypeSwitch()
{
    const QImage embedded = QuarvelFixture::painted(ui().traceZpixmap)->pixmap(Qt::ReturnByValue).toImage();
    for (int type : {0, 2, 3, 1}) {
        ui().ztraceTypeCB->setCurrentIndex(type);
        QCOMPARE(ui().ztraceHeight1->isEnabled(), type == 1 || type == 3);
        // the unit of H1 goes with its box (it stayed enabled beside a disabled box)
        QCOMPARE(ui().ztraceHeight1UnitCB->isEnabled(), type == 1 || type == 3);
        const QImage shown = ui().traceZpixmap->pixmap(Qt::ReturnByValue).toImage();
        const QImage expected(QStringLiteral(":/Quarvel/images/pcb_z%1.png").arg(type + 1));
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(ui().traceZpixmap->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
             embedded.convertToFormat(QImage::Format_ARGB32));

    // a geometry outside the formula's range is refused in words
    ui().ztraceTypeCB->setCurrentIndex(3);
    ui().ztraceHeight1->setValue(2.0);   // above the 1.6 mm between the planes
    const QStringList lines = evaluate(ui().traceImpedance);
    QVERIFY(lines.filter(QStringLiteral("Note: ")).size() == 1);
    QVERIFY(lines.filter(QStringLiteral("impedance    Z")).isEmpty());
    ui().ztraceHeight1->setValue(1.0);
    // at the start values the asymmetric stripline's trace is far too wide for
    // the formula's range (W over twice the gap above it, 1 / (2 x 0.565) =
    // 0.885, not below 0.35): the figures come with a note that says so
    const QStringList outside = evaluate(ui().traceImpedance);
    QCOMPARE(outside.filter(QStringLiteral("Note: ")).size(), 1);
    QVERIFY(outside.filter(QStringLiteral("Note: ")).first().contains(QStringLiteral("W/2(H - H1 - T) = 0.885 (below 0.35)")));
    QCOMPARE(outside.filter(QStringLiteral("impedance    Z")).size(), 1);
    ui().ztraceTypeCB->setCurrentIndex(1);
}

namespace {

// Types into a number box as a user does and takes the entry with Enter.
void type(QAbstractSpinBox *box, const char *keys)
{
    typeInto(box, QString::fromLatin1(keys));
    QTest::keyClick(box, Qt::Key_Enter);
}

} // namespace

// Every digit of the via's report is the typed figures' own (pcb_reference.py,
// via, in 60 digits): the loss of 18 digits read ...536990 W from its double.
void LivePcbTest::viaFiguresAsTyped()
{
    QDoubleSpinBox *const boxes[5] = {ui().viasFinishedHoleDiam, ui().viasPlatingThickness, ui().viasLength,
                                      ui().viasCurrent, ui().viasPlatingResistivity};
    QComboBox *const units[3] = {ui().viasFinishedHoleDiamUnitCB, ui().viasPlatingThicknessUnitCB,
                                 ui().viasLengthUnitCB};
    double before[5];
    for (int i = 0; i < 5; ++i)
        before[i] = boxes[i]->value();
    bringToFront(ui().viasCheck);
    units[0]->setCurrentIndex(0);   // mm
    units[1]->setCurrentIndex(1);   // mil
    units[2]->setCurrentIndex(0);   // mm
    const char *const typed[5] = {"1.222", "0.123", "5.449", "2461.01", "3242.014"};
    for (int i = 0; i < 5; ++i)
        type(boxes[i], typed[i]);
    const QStringList lines = evaluate(ui().viasCheck);
    QCOMPARE(lines.mid(1, 5), (QStringList{"\tResistance    : 14.6913895511 Ω", "\tVoltage drop  : 36155.6565991011 V",
                                           "\tPower loss    : 88979432.4469536948 W", "\tAmpacity      : 1.10 A",
                                           "\tThermal Res.  : 1128.00 °C/W"}));
    for (int i = 0; i < 5; ++i)
        boxes[i]->setValue(before[i]);
    for (QComboBox *unit : units)
        unit->setCurrentIndex(0);
}

// A stripline lies wholly in its dielectric: at the page's εr 4.6 the wave
// takes sqrt(4.6) x 0.0254 m / c = 181.7155 ps per inch, and C = Tpd / Z
// (pcb_reference.py, stripline_delay, ipc_symmetric, ipc_asymmetric); they
// read 181.7685 and 181.9529. A height typed in mil beside mm is 0.0254 mm
// a mil: 63 mil gives 55.8529 ohm (55.8530 at 1/39.37 mm).
void LivePcbTest::striplinesAtTheSpeedOfLight()
{
    const struct
    {
        int type;
        const char *capacitance;
    } lines[2] = {{2, "\tCapacitance per unit length C =     3.2537 pF/inch"},
                  {3, "\tCapacitance per unit length C =     5.8191 pF/inch"}};
    for (const auto &line : lines) {
        ui().ztraceTypeCB->setCurrentIndex(line.type);
        const QStringList report = evaluate(ui().traceImpedance);
        QVERIFY2(report.contains(QLatin1String(line.capacitance)), qPrintable(report.join(QLatin1Char('|'))));
        QVERIFY(report.contains(QStringLiteral("\tPropagation delay        Tpd  =   181.7155 ps/inch")));
    }
    ui().ztraceTypeCB->setCurrentIndex(2);
    ui().ztraceHeightUnitCB->setCurrentIndex(1);   // mil
    type(ui().ztraceHeight, "63");
    const QStringList mil = evaluate(ui().traceImpedance);
    QVERIFY2(mil.contains(QStringLiteral("\tCharacteristic impedance    Z =    55.8529 Ω")),
             qPrintable(mil.join(QLatin1Char('|'))));
    ui().ztraceHeightUnitCB->setCurrentIndex(0);
    ui().ztraceHeight->setValue(1.6);
    ui().ztraceTypeCB->setCurrentIndex(1);
}

void LivePcbTest::wirePresets()
{
    ui().wireParameterResistivityPresetCB->setCurrentIndex(22);   // Manganin
    QCOMPARE(ui().wireParameterResistivity->value(), 48.2);
    QCOMPARE(ui().wireParameterResistivityTemp->value(), 0.000002);
    ui().wireParameterResistivityPresetCB->setCurrentIndex(27);   // Nichrome
    QCOMPARE(ui().wireParameterResistivity->value(), 110.0);
    QCOMPARE(ui().wireParameterResistivityTemp->value(), 0.0004);
    ui().wireParameterResistivityPresetCB->setCurrentIndex(26);   // Manganese: no coefficient, the box's minimum
    QCOMPARE(ui().wireParameterResistivity->value(), 144.0);
    QCOMPARE(ui().wireParameterResistivityTemp->value(), 0.000001);

    // the presets reach the boxes with all their digits
    ui().dielectricTypeCB->setCurrentIndex(3);                    // PTFE
    QCOMPARE(ui().coaxDielectric->value(), 2.1);
    QCOMPARE(ui().coaxCableSpeed->value(), 69.01);
    ui().dielectricTypeCB->setCurrentIndex(5);                    // FEP
    QCOMPARE(ui().coaxDielectric->value(), 2.15);
    QCOMPARE(ui().coaxCableSpeed->value(), 68.2);
    ui().twistDielectricTypeCB->setCurrentIndex(5);
    QCOMPARE(ui().twistDielectric->value(), 2.15);
    ui().dielectricTypeCB->setCurrentIndex(0);
    ui().twistDielectricTypeCB->setCurrentIndex(0);
    QCOMPARE(ui().coaxDielectric->value(), 1.0);
    QCOMPARE(ui().coaxCableSpeed->value(), 100.0);
    ui().wireParameterResistivityPresetCB->setCurrentIndex(2);
}

void LivePcbTest::cableReports()
{
    // annealed copper's 1.72 from the preset, 1 mm diameter
    ui().wireParameterUnitCB->setCurrentIndex(1);
    ui().wireParameterSize->setValue(1.0);
    QStringList lines = evaluate(ui().page_9);
    QCOMPARE(PageScrollArea::pageOf(ui().wireStackedWidget->currentWidget()), ui().page_11);
    QCOMPARE(lines.at(1), QStringLiteral("1) Wire size   =    18.202 AWG"));
    QCOMPARE(lines.at(5), QStringLiteral("\tResistance           = 0.02190 Ω"));
    QCOMPARE(lines.at(10), QStringLiteral("\tConductor Weight     =   0.007 kg (Annealed copper, 8.89 g/cm^3)"));
    // nichrome carries what heats it per metre as much as copper (pcb_reference.py)
    ui().wireParameterResistivityPresetCB->setCurrentIndex(27);
    lines = evaluate(ui().page_9);
    QCOMPARE(lines.at(6), QStringLiteral("\tSingle Wire Ampacity =    1.04 A"));
    ui().wireParameterResistivityPresetCB->setCurrentIndex(2);
    ui().wireParameterUnitCB->setCurrentIndex(0);
    ui().wireParameterSize->setValue(20);
    // 4 cm of wire: the length line keeps its figure
    ui().wireParameterLengthCB->setCurrentIndex(1);
    ui().wireParameterLength->setValue(4);
    lines = evaluate(ui().page_9);
    QCOMPARE(lines.at(3), QStringLiteral("3) Length      =      0.04 m"));
    ui().wireParameterLengthCB->setCurrentIndex(0);
    ui().wireParameterLength->setValue(1);

    // the page as it opens, 1 mm in 5 mm of air: from the constants (pcb_reference.py, coax)
    lines = evaluate(ui().page_10);
    QCOMPARE(lines.at(4), QStringLiteral("\tDistributed Capacitance of the Coax Cable (C') =  34.56642 pF/m"));
    QCOMPARE(lines.at(6), QStringLiteral("\tCoax Impedance .......................... (Z0) =  96.49947 Ω"));
    QCOMPARE(lines.at(7), QStringLiteral("\tCutoff Frequency of the Coax Cable        (fc) =  31.80897 GHz"));
    QCOMPARE(lines.at(8), QStringLiteral("\tDelay for a length of 1 m                      =   3.33564 ns"));
    // solid PE on 1 / 3.5 mm: one line, its delay sqrt(2.3)/c (pcb_reference.py)
    ui().dielectricTypeCB->setCurrentIndex(2);
    ui().innerDiamCoax->setValue(3.5);
    lines = evaluate(ui().page_10);
    QCOMPARE(lines.at(3), QStringLiteral("3) Dielectric Constant = 2.300"));
    QCOMPARE(lines.at(8), QStringLiteral("\tDelay for a length of 1 m                      =   5.05875 ns"));
    ui().dielectricTypeCB->setCurrentIndex(0);
    ui().innerDiamCoax->setValue(5.0);
    ui().innerDiamCoax->setValue(0.5);   // inside the 1 mm conductor
    lines = evaluate(ui().page_10);
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines.at(4).startsWith(QLatin1String("Note: ")));
    ui().innerDiamCoax->setValue(5);

    ui().wireSepTwistUnitLB->setCurrentIndex(1);   // 5 cm apart
    lines = evaluate(ui().twistedPair);
    QCOMPARE(lines.at(2), QStringLiteral("2) Wire spacing        =  5.000 cm"));
    // the exact line: 119.917 x acosh(50) (pcb_reference.py, two_wire)
    QCOMPARE(lines.at(4), QStringLiteral("\tImpedance   = 552.226 Ω"));
    ui().wireSepTwistUnitLB->setCurrentIndex(0);
}

void LivePcbTest::coaxBoxesDescribeOneLine()
{
    ui().dielectricTypeCB->setCurrentIndex(0);   // air: 1.00 and 100 %
    // a permittivity typed on the Air preset carries the velocity factor with it
    ui().coaxDielectric->setValue(2.3);
    QCOMPARE(ui().coaxCableSpeed->value(), 65.94);   // 100/sqrt(2.3) = 65.938
    QStringList lines = evaluate(ui().page_10);
    // a PE line's impedance, 96.49947 / sqrt(2.3) = 63.62987 ohm (pcb_reference.py, coax),
    // beside a PE line's delay (it was an air line's 3.33564 ns)
    QCOMPARE(lines.at(6), QStringLiteral("\tCoax Impedance .......................... (Z0) =  63.62987 Ω"));
    QCOMPARE(lines.at(8), QStringLiteral("\tDelay for a length of 1 m                      =   5.05875 ns"));

    // a velocity factor typed sets the permittivity: 50 % is er 4
    ui().coaxCableSpeed->setValue(50);
    QCOMPARE(ui().coaxDielectric->value(), 4.0);
    lines = evaluate(ui().page_10);
    QCOMPARE(lines.at(3), QStringLiteral("3) Dielectric Constant = 4.000"));
    QCOMPARE(lines.at(8), QStringLiteral("\tDelay for a length of 1 m                      =   6.67128 ns"));

    // a preset sets both as its table gives them
    ui().dielectricTypeCB->setCurrentIndex(7);   // butyl rubber
    QCOMPARE(ui().coaxDielectric->value(), 3.1);
    QCOMPARE(ui().coaxCableSpeed->value(), 56.8);

    // below vacuum's 1 the velocity factor (141 %) is past its box: the box
    // says so, and the report refuses the line
    ui().coaxDielectric->setValue(0.5);
    QCOMPARE(ui().coaxCableSpeed->text(), QStringLiteral("out of range"));
    lines = evaluate(ui().page_10);
    QVERIFY(lines.at(4).startsWith(QLatin1String("Note: ")));

    ui().dielectricTypeCB->setCurrentIndex(0);
    QCOMPARE(ui().coaxDielectric->value(), 1.0);
    QCOMPARE(ui().coaxCableSpeed->value(), 100.0);
}

// The temperature box goes down to -273 °C; where the linear law would take
// the resistance below a fifth of its 20 °C value the report says so instead.
void LivePcbTest::wireBelowTheLinearLaw()
{
    ui().wireParameterUnitCB->setCurrentIndex(0);
    ui().wireParameterSize->setValue(20);
    ui().wireParameterResistivityPresetCB->setCurrentIndex(9);   // nickel, 0.006/K
    ui().wireParameterTemp->setValue(-150);
    QStringList lines = evaluate(ui().page_9);
    QCOMPARE(lines.size(), 12);
    QVERIFY2(lines.at(5).startsWith(QStringLiteral("Note: no resistance at -150 °C")), qPrintable(lines.at(5)));
    QVERIFY(lines.filter(QStringLiteral("Resistance")).isEmpty());
    // at -113 °C the factor is 1 - 0.006 x 133 = 0.202: 6.99e-8 x 1 m / 0.51759 mm²
    // x 0.202 = 0.02728 ohm (pcb_reference.py, wire_temperature)
    ui().wireParameterTemp->setValue(-113);
    lines = evaluate(ui().page_9);
    QCOMPARE(lines.at(5), QStringLiteral("\tResistance           = 0.02728 Ω"));
    ui().wireParameterResistivityPresetCB->setCurrentIndex(2);   // annealed copper
    ui().wireParameterTemp->setValue(ui().wireParameterTemp->minimum());
    lines = evaluate(ui().page_9);
    QVERIFY2(lines.at(5).startsWith(QStringLiteral("Note: no resistance at -273 °C")), qPrintable(lines.at(5)));
    // the box's top, 10000 °C, is far past copper's melting point (it gave 1.33652 ohm)
    ui().wireParameterTemp->setValue(ui().wireParameterTemp->maximum());
    lines = evaluate(ui().page_9);
    QVERIFY2(lines.at(5).startsWith(QStringLiteral("Note: no resistance at 10000 °C: Annealed copper melts at "
                                                   "1084.62 °C")),
             qPrintable(lines.at(5)));
    ui().wireParameterTemp->setValue(20);
    // the size box's top, AWG 100000, is no wire (it gave "inf AWG" and "inf Ω")
    ui().wireParameterSize->setValue(ui().wireParameterSize->maximum());
    lines = evaluate(ui().page_9);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(1), QStringLiteral("1) Wire size   = 100000.000 AWG"));
    QVERIFY2(lines.at(5).startsWith(QStringLiteral("Note: no figures for AWG 100000: below 1 µm (AWG 77.78)")),
             qPrintable(lines.at(5)));
    ui().wireParameterSize->setValue(20);
}

// The note on a factor below the linear law's floor prints the factor with
// the digits that keep it below 0.2 (by hand: 1 + 0.00442 x (-161 - 20) =
// 0.19998, which three decimals print as 0.200; nickel's 0.006 at -114 °C
// gives 0.196).
void LivePcbTest::linearLawNoteAsPrinted_data()
{
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("factor");
    QTest::newRow("0.19998, a hair below") << "0.00442" << "-161" << "0.19998";
    QTest::newRow("0.196, apart at three decimals") << "0.006" << "-114" << "0.196";
}

void LivePcbTest::linearLawNoteAsPrinted()
{
    QFETCH(QString, alpha);
    QFETCH(QString, temperature);
    QFETCH(QString, factor);
    bringToFront(ui().wireParameterTemp);
    type(ui().wireParameterResistivityTemp, qPrintable(alpha));
    type(ui().wireParameterTemp, qPrintable(temperature));
    const QStringList lines = evaluate(ui().page_9);
    QVERIFY2(lines.at(5).startsWith(QStringLiteral("Note: no resistance at %1 °C").arg(temperature)), qPrintable(lines.at(5)));
    QVERIFY2(lines.at(5).endsWith(QString::fromUtf8("gives %1 × R20, and below 0.2 × R20 it is far off for metals").arg(factor)),
             qPrintable(lines.at(5)));
    ui().wireParameterTemp->setValue(20);
    ui().wireParameterResistivityPresetCB->setCurrentIndex(1);
    ui().wireParameterResistivityPresetCB->setCurrentIndex(2);
}

// Two typed values close together keep every digit of what the logarithm of
// their ratio gives, and the wire's resistance is the typed decimals' own
// (last_digit_reference.py, at 60 digits): in doubles C' read 5563250218.36586
// and 278162518485554.30000 pF/m and the resistance 7198496007.43479 Ω; the
// stripline's C, 0.67 pi worked from pi, is 15007276.0866 pF/inch (the ratio
// a hair above 1 with 0.67 pi cut to 2.1048653 gave 12852366.9712).
void LivePcbTest::figuresToTheLastDigit()
{
    type(ui().innerDiamCable, "99999.999");
    type(ui().innerDiamCoax, "100000");
    QStringList lines = evaluate(ui().page_10);
    QCOMPARE(lines.at(4), QStringLiteral("\tDistributed Capacitance of the Coax Cable (C') = 5563250252.45184 pF/m"));
    type(ui().innerDiamCable, "50000");
    type(ui().innerDiamCoax, "50000.001");
    type(ui().coaxDielectric, "100000");
    lines = evaluate(ui().page_10);
    QCOMPARE(lines.at(4),
             QStringLiteral("\tDistributed Capacitance of the Coax Cable (C') = 278162516795029.73891 pF/m"));
    ui().dielectricTypeCB->setCurrentIndex(1);
    ui().dielectricTypeCB->setCurrentIndex(0);
    ui().innerDiamCable->setValue(1);
    ui().innerDiamCoax->setValue(5);

    ui().wireParameterUnitCB->setCurrentIndex(1);   // mm
    type(ui().wireParameterSize, "0.010");
    type(ui().wireParameterLength, "9999999.9");
    type(ui().wireParameterTemp, "600");
    type(ui().wireParameterResistivity, "1.724");   // as the page opens
    type(ui().wireParameterResistivityTemp, "0.00393");
    lines = evaluate(ui().page_9);
    QCOMPARE(lines.at(5), QStringLiteral("\tResistance           = 7198496007.43478 Ω"));
    ui().wireParameterTemp->setValue(20);
    ui().wireParameterLength->setValue(1);
    ui().wireParameterUnitCB->setCurrentIndex(0);
    ui().wireParameterSize->setValue(20);
    ui().wireParameterResistivityPresetCB->setCurrentIndex(1);
    ui().wireParameterResistivityPresetCB->setCurrentIndex(2);

    ui().ztraceTypeCB->setCurrentIndex(2);
    ui().ztraceHeight1UnitCB->setCurrentIndex(1);   // mil: not read by the symmetric stripline
    type(ui().ztraceThick, "1.055");
    type(ui().ztraceWidth, "186.419");
    type(ui().ztraceHeight, "38.989");
    type(ui().ztraceDielectric, "53.54");
    lines = evaluate(ui().traceImpedance);
    QVERIFY2(lines.contains(QStringLiteral("\tCapacitance per unit length C = 15007276.0866 pF/inch")),
             qPrintable(lines.join(QLatin1Char('|'))));
    ui().ztraceThick->setValue(0.035);
    ui().ztraceWidth->setValue(1);
    ui().ztraceHeight->setValue(1.6);
    ui().ztraceDielectric->setValue(4.6);
    ui().ztraceHeight1UnitCB->setCurrentIndex(0);
    ui().ztraceTypeCB->setCurrentIndex(1);
}

// An embedded trace in air under a cover 200 times its height: the bare
// trace's Eeff is 1 exactly and the cover fit 1 - e^-310 lies below it, so
// the note is given for every width (pcb_reference.py, embedded_in_vacuum).
// The figures were worked for seconds, to 4096 bits, and the note came for W
// 1 and 3 but not for 0.5.
void LivePcbTest::embeddedInAirDecided()
{
    ui().ztraceTypeCB->setCurrentIndex(1);
    type(ui().ztraceThick, "0.035");
    type(ui().ztraceHeight, "200");
    type(ui().ztraceHeight1, "1");
    type(ui().ztraceDielectric, "1.00");
    const char *const note = "Note: the cover fit gives an Eeff below the 1.0000 of the same trace uncovered, by less "
                             "than its last decimal; a cover can only slow the wave, so Eeff is taken as 1.0000";
    const struct
    {
        const char *width, *z;
    } traces[3] = {{"0.5", "157.2498"}, {"1", "118.1246"}, {"3", "53.9084"}};
    for (const auto &trace : traces) {
        type(ui().ztraceWidth, trace.width);
        const QStringList lines = evaluate(ui().traceImpedance);
        QVERIFY2(lines.contains(QLatin1String(note)), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(lines.contains(QStringLiteral("\tCharacteristic impedance    Z = %1 \u03a9").arg(QLatin1String(trace.z), 10)));
        QVERIFY(lines.contains(QStringLiteral("\tEffective dielectric     Eeff =     1.0000")));
    }
    ui().ztraceWidth->setValue(1);
    ui().ztraceHeight->setValue(1.6);
    ui().ztraceHeight1->setValue(1);
    ui().ztraceDielectric->setValue(4.6);
}

// The embedded microstrip's note on a cover fit below the bare trace says
// what the report's four decimals show: the two figures where they part
// there, else that the fit lies below by less than the last decimal (it said
// "Eeff = 1.0000, below the 1.0000" at a cover of 200 H1 in air, where the
// fit 1 - e^-310 lies 1e-135 below). Figures by hand: in air the bare trace's
// Eeff is 1; Z = 60 ln(5.98 H1 / (0.8 W + T)) / sqrt(Eeff), 162.2827 Ω for
// W 0.5, T 0 and 118.1246 Ω for W 1, T 0.035; the fit 1 - e^(-1.55 H/H1) is
// 0.916257 under a cover of 0.6 H1.
void LivePcbTest::coverNoteSaysWhatIsSo_data()
{
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");   // H, the dielectric over the plane; H1 is 1 mm
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("z");
    const QString slow = QStringLiteral("; a cover can only slow the wave, so Eeff is taken as 1.0000");
    QTest::newRow("T 0, W 0.5, H 200: alike to the last decimal")
        << "0" << "0.5" << "200"
        << "Note: the cover fit gives an Eeff below the 1.0000 of the same trace uncovered, by less than its last "
           "decimal" + slow
        << "162.2827";
    QTest::newRow("T 0.035, W 1, H 1.6: apart")
        << "0.035" << "1" << "1.6" << "Note: the cover fit gives Eeff = 0.9163, below the 1.0000 of the same trace uncovered" + slow
        << "118.1246";
}

void LivePcbTest::coverNoteSaysWhatIsSo()
{
    QFETCH(QString, thickness);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, note);
    QFETCH(QString, z);
    ui().ztraceTypeCB->setCurrentIndex(1);
    type(ui().ztraceThick, qPrintable(thickness));
    type(ui().ztraceWidth, qPrintable(width));
    type(ui().ztraceHeight, qPrintable(height));
    type(ui().ztraceHeight1, "1");
    type(ui().ztraceDielectric, "1.00");
    const QStringList lines = evaluate(ui().traceImpedance);
    QVERIFY2(lines.contains(note), qPrintable(lines.join(QLatin1Char('|'))));
    QCOMPARE(lines.filter(QStringLiteral("cover fit")).size(), 1);
    QVERIFY(lines.contains(QStringLiteral("\tCharacteristic impedance    Z = %1 \u03a9").arg(z, 10)));
    QVERIFY(lines.contains(QStringLiteral("\tEffective dielectric     Eeff =     1.0000")));
    ui().ztraceThick->setValue(0.035);
    ui().ztraceWidth->setValue(1);
    ui().ztraceHeight->setValue(1.6);
    ui().ztraceHeight1->setValue(1);
    ui().ztraceDielectric->setValue(4.6);
}

void LivePcbTest::permittivityBelowVacuum_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("type");   // the trace type box, -1 elsewhere
    QTest::newRow("trace delay") << "pcbTraceDelayDielectric" << -1;
    QTest::newRow("surface microstrip") << "ztraceDielectric" << 0;
    QTest::newRow("embedded microstrip") << "ztraceDielectric" << 1;
    QTest::newRow("symmetric stripline") << "ztraceDielectric" << 2;
    QTest::newRow("asymmetric stripline") << "ztraceDielectric" << 3;
    QTest::newRow("crosstalk") << "ctDielectric" << -1;
    QTest::newRow("coaxial cable") << "coaxDielectric" << -1;
    QTest::newRow("twisted pair") << "twistDielectric" << -1;
}

// Each page that takes a permittivity refuses the boxes' lowest, 0.1 and 0.5,
// with the one note and no figure (every result line is tab-indented).
void LivePcbTest::permittivityBelowVacuum()
{
    QFETCH(QString, box);
    QFETCH(int, type);
    QDoubleSpinBox *er = window().findChild<QDoubleSpinBox *>(box);
    QVERIFY(er);
    if (type >= 0)
        ui().ztraceTypeCB->setCurrentIndex(type);
    const double was = er->value();
    const QString note = QStringLiteral("Note: no dielectric has a relative permittivity below 1 (vacuum's)");
    for (double low : {er->minimum(), 0.5}) {
        er->setValue(low);
        QVERIFY(er->value() < 1.0);
        const QStringList lines = evaluate(er);
        QVERIFY2(lines.contains(note), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^\\t"))).isEmpty(), qPrintable(lines.join(QLatin1Char('|'))));
    }
    er->setValue(1.0);   // air computes
    const QStringList air = evaluate(er);
    QVERIFY(!air.contains(note));
    QVERIFY(!air.filter(QRegularExpression(QStringLiteral("^\\t"))).isEmpty());
    er->setValue(was);
    ui().ztraceTypeCB->setCurrentIndex(1);
    ui().dielectricTypeCB->setCurrentIndex(0);
}

QTEST_MAIN(LivePcbTest)
#include "tst_livepcb.moc"
