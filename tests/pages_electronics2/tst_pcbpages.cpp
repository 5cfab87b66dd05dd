// The PCB sub-tab as the form builds it: trace width, vias, trace delay, trace
// impedance and crosstalk, each a report page read when "Evaluate" runs.

#include "pagecheck.h"

using namespace PageCheck;

class PcbPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void structure();
    void doubleSpins_data();
    void doubleSpins();
    void combos_data();
    void combos();
    void pictures_data();
    void pictures();
    void impedanceStartsOnEmbeddedMicrostrip();
    void alignment();
    void texts();
};

void PcbPagesTest::structure()
{
    FIND_OR_FAIL(QToolBox, index, "pcbIndex");
    FIND_OR_FAIL(QStackedWidget, stack, "pcbStackedWidget");
    const QString faults = sideListFaults(index, stack,
                                          {{"traceWidth", "TRACE WIDTH", "page_6"},
                                           {"viasCheck", "VIAS CHECK", "page_8"},
                                           {"traceDelay", "TRACE DELAY", "page_7"},
                                           {"traceImpedance", "TRACE IMPEDANCE", "page_26"},
                                           {"traceCrossTalk", "TRACE CROSSTALK", "page_37"}},
                                          "traceWidth");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(index->minimumWidth(), 150);
    QCOMPARE(index->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(stack->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(stack->frameShape(), QFrame::WinPanel);
    QCOMPARE(stack->frameShadow(), QFrame::Sunken);
    for (int i = 0; i < index->count(); ++i)
        QCOMPARE(index->widget(i)->geometry(), QRect(0, 0, 98, 28));
    // the tool box and the pages stand side by side in a splitter
    QCOMPARE(index->parentWidget(), stack->parentWidget());
    QVERIFY(qobject_cast<QSplitter *>(index->parentWidget()));
}

void PcbPagesTest::doubleSpins_data()
{
    doubleSpinColumns();
    dbl("traceThickness", 0, 99.99, 3, 1, 0.035);
    dbl("traceLength", 0, 100000, 2, 1, 10.0);
    dbl("traceCurrent", 0, 99.99, 2, 1, 0.5);
    dbl("traceAmbientTemp", 0, 1000, 0, 1, 25);
    dbl("traceTempRise", 0, 1000, 0, 1, 10);
    dbl("viasFinishedHoleDiam", 0.1, 10000, 3, 1, 0.5);
    dbl("viasPlatingThickness", 0.001, 10000, 3, 1, 0.035);
    dbl("viasLength", 0.1, 10000, 3, 1, 1.6);
    dbl("viasCurrent", 0.1, 10000, 3, 1, 0.5);
    dbl("viasPlatingResistivity", 0, 10000, 3, 1, 1.96);
    dbl("pcbTraceDelayLenth", 0.01, 10000000, 2, 1, 100.0);
    dbl("pcbTraceDelayDielectric", 0.1, 99.99, 2, 1, 4.3);
    dbl("ztraceThick", 0, 99.99, 3, 0.1, 0.035);
    dbl("ztraceWidth", 0.001, 10000, 3, 0.1, 1.0);
    dbl("ztraceHeight", 0.001, 10000, 3, 0.1, 1.6);
    dbl("ztraceHeight1", 0.001, 10000, 3, 0.1, 1.0);
    dbl("ztraceDielectric", 0.1, 99.99, 2, 0.1, 4.6);
    dbl("ctRiseTime", 0, 1000000000, 1, 1, 10.0);
    dbl("ctSourceVoltage", 0.1, 100000, 1, 0.1, 5.0);
    dbl("ctLenParallel", 0, 1000000, 1, 0.1, 50.0);
    dbl("ctSubHeight", 0, 10000, 1, 0.1, 1.6);
    dbl("ctTraceSpacing", 0.001, 10000, 3, 0.1, 0.1);
    dbl("ctDielectric", 0.1, 99.99, 2, 0.1, 4.6);
}

void PcbPagesTest::doubleSpins()
{
    CHECK_DOUBLE_SPIN();
}

void PcbPagesTest::combos_data()
{
    comboColumns();
    cmb("traceThicknessUnitCB", mmMil(), 0);
    cmb("traceLengthUnitCB", {"cm", "inch"}, 0);
    cmb("viasFinishedHoleDiamUnitCB", mmMil(), 0);
    cmb("viasPlatingThicknessUnitCB", mmMil(), 0);
    cmb("viasLengthUnitCB", mmMil(), 0);
    cmb("traceDelayUnitCB", mmMil(), 0);
    cmb("ztraceTypeCB", {"Surface Microstrip", "Embedded Microstrip", "Symmetric Stripline", "Asymmetric Stripline"}, 1);
    cmb("ztraceThickUnitCB", mmMil(), 0);
    cmb("ztraceWidthUnitCB", mmMil(), 0);
    cmb("ztraceHeightUnitCB", mmMil(), 0);
    cmb("ztraceHeight1UnitCB", mmMil(), 0);
    cmb("ctLenParallelUnitCB", mmMil(), 0);
    cmb("ctSubHeightUnitCB", mmMil(), 0);
    cmb("ctTraceSpacingUnitCB", mmMil(), 0);
}

void PcbPagesTest::combos()
{
    CHECK_COMBO();
}

void PcbPagesTest::pictures_data()
{
    pictureColumns();
    pic("tracAnalysesLB", "trace.png", 300, 123);
    pic("viasCheckIconLB", "via.png", 300, 320);
    pic("traceDelayIconLB", "microStripLine.png", 280, 350);
    pic("traceZpixmap", "pcb_z2.png", 350, 181);
    pic("crossTalkPixmap", "pcb_z5.png", 350, 202);
    // the other trace types' cross-sections, swapped in by the trace type
    pic("-surface", "pcb_z1.png", 350, 215);
    pic("-symmetric", "pcb_z3.png", 350, 205);
    pic("-asymmetric", "pcb_z4.png", 350, 205);
}

void PcbPagesTest::pictures()
{
    CHECK_PICTURE();
}

void PcbPagesTest::impedanceStartsOnEmbeddedMicrostrip()
{
    // The form starts in the state of trace type 1 without any slot having run:
    // its picture and the second height enabled.
    FIND_OR_FAIL(QComboBox, type, "ztraceTypeCB");
    FIND_OR_FAIL(QDoubleSpinBox, h1, "ztraceHeight1");
    QCOMPARE(type->currentText(), QStringLiteral("Embedded Microstrip"));
    QVERIFY(h1->isEnabled());
    const QStringList all{"page_6", "page_8", "page_7", "page_26", "page_37"};
    for (const QString &page : all) {
        FIND_OR_FAIL(QWidget, p, page);
        for (const QWidget *w : p->findChildren<QWidget *>())
            QVERIFY2(w->isEnabled() && !w->isHidden(), qPrintable(w->objectName()));
    }
}

void PcbPagesTest::alignment()
{
    for (const char *page : {"page_6", "page_8", "page_7", "page_26", "page_37"})
        checkSpinAlignment(QString::fromLatin1(page));
    for (const char *caption : {"traceThicknessLB", "traceLengthLB", "traceCurrentLB", "traceAmbientTempLB",
                                "traceTempRiseLB", "viasFinishedHoleDiamLB", "viasPlatingResistivityLB",
                                "pcbTraceDelayLenthLB", "pcbTraceDielectricLB", "ztraceTypeLB", "ztraceHeight1LB",
                                "ctRiseTimeLB", "ctDielectricLB"}) {
        FIND_OR_FAIL(QLabel, label, QString::fromLatin1(caption));
        QCOMPARE(label->alignment(), rightAligned);
    }
    FIND_OR_FAIL(QLabel, title, "pcbTitleLB");
    QCOMPARE(title->alignment(), Qt::Alignment(Qt::AlignCenter));
    FIND_OR_FAIL(QLabel, viaTitle, "viasTitleLB");
    QCOMPARE(viaTitle->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    FIND_OR_FAIL(QLabel, crossTalk, "crossTalkPixmap");
    QCOMPARE(crossTalk->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    FIND_OR_FAIL(QLabel, ns, "ctRiseTimeUnitLB");
    QCOMPARE(ns->alignment() & (Qt::AlignLeft | Qt::AlignVCenter), Qt::AlignLeft | Qt::AlignVCenter);
}

void PcbPagesTest::texts()
{
    const auto text = [](const char *name) {
        QLabel *label = find<QLabel>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    };
    QCOMPARE(text("traceWidthAmbTempLB"), QStringLiteral("\u00b0C"));
    QCOMPARE(text("traceWidthTempRiseLB"), QStringLiteral("\u00b0C"));
    QCOMPARE(text("traceWidthAmperLB"), QStringLiteral("A"));
    QCOMPARE(text("viasFinishedHoleDiamLB"), QStringLiteral("Finished hole diameter (d): "));
    // the via page reads the plating resistivity in units of 1e-6 ohm cm (1.96
    // for copper plating), so its caption says 1E-6, not 10E-6 (that is 1e-5)
    QCOMPARE(text("viasPlatingResistivityUnitLB"), QStringLiteral("1E-6 ohm * cm"));
    QCOMPARE(text("ctRiseTimeUnitLB"), QStringLiteral("ns"));

    // one note shared by the three permittivity boxes, one table by the two thickness boxes
    FIND_OR_FAIL(QDoubleSpinBox, er1, "pcbTraceDelayDielectric");
    FIND_OR_FAIL(QDoubleSpinBox, er2, "ztraceDielectric");
    FIND_OR_FAIL(QDoubleSpinBox, er3, "ctDielectric");
    QVERIFY(er1->toolTip().contains(QLatin1String("between 3.5 and 5.5")));
    QCOMPARE(er2->toolTip(), er1->toolTip());
    QCOMPARE(er3->toolTip(), er1->toolTip());
    FIND_OR_FAIL(QDoubleSpinBox, t1, "traceThickness");
    FIND_OR_FAIL(QDoubleSpinBox, t2, "ztraceThick");
    QVERIFY(t1->toolTip().contains(QLatin1String("1 oz\t0.035 mm")));
    QCOMPARE(t2->toolTip(), t1->toolTip());
    // the delay title and its picture carry the same note
    FIND_OR_FAIL(QLabel, delayTitle, "pcbTraceDelayTitleLB");
    FIND_OR_FAIL(QLabel, delayPicture, "traceDelayIconLB");
    QVERIFY(delayTitle->toolTip().contains(QLatin1String("The propagation delay on a PCB trace is the")));
    QCOMPARE(delayPicture->toolTip(), delayTitle->toolTip());
    QVERIFY(text("pcbTraceDelayTitleLB").contains(QLatin1String("Calculate propagation delay in PCB trace")));
}

QTEST_MAIN(PcbPagesTest)
#include "tst_pcbpages.moc"
