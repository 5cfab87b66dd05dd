// The Power sub-tab as the form builds it: the unregulated supply and the zener
// supply with their inputs placed over the schematics, and the voltage multiplier.

#include <QCheckBox>

#include "pagecheck.h"

using namespace PageCheck;

class PowerPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void structure();
    void doubleSpins_data();
    void doubleSpins();
    void intSpins_data();
    void intSpins();
    void combos_data();
    void combos();
    void geometry_data();
    void geometry();
    void pictures_data();
    void pictures();
    void placeholders_data();
    void placeholders();
    void unregulatedFocusFollowsCreation();
    void looks();
    void alignment();
};

void PowerPagesTest::structure()
{
    FIND_OR_FAIL(QToolBox, index, "powerIndex");
    FIND_OR_FAIL(QStackedWidget, stack, "powerStackedWidget");
    const QString faults = sideListFaults(index, stack,
                                          {{"page_30", "UNREGULATED P.S.", "page_28"},
                                           {"zenerPs", "ZENER POWER SUPPLY", "page_29"},
                                           {"voltMult", "VOLTAGE MULTIPLIER", "page_46"}},
                                          "page_30");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(index->minimumWidth(), 176); // "ZENER POWER SUPPLY" reads whole
    QCOMPARE(index->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    FIND_OR_FAIL(QCheckBox, lock, "upwrLockTrafRatio");
    QVERIFY(!lock->isChecked());
    QCOMPARE(lock->text(), QStringLiteral("Lock Trasformer ratio"));
    for (const char *page : {"page_28", "page_29", "page_46"}) {
        FIND_OR_FAIL(QWidget, p, QString::fromLatin1(page));
        for (const QWidget *w : p->findChildren<QWidget *>())
            QVERIFY2(w->isEnabled() && !w->isHidden(), qPrintable(w->objectName()));
    }
}

void PowerPagesTest::doubleSpins_data()
{
    doubleSpinColumns();
    dbl("upwrLoad", 0, 100, 3, 0.1, 0.1);
    dbl("upwrAmbientTemp", 0, 1000, 1, 0.1, 25);
    dbl("zenVinMax", 0, 1000000000, 1, 1, 12);
    dbl("zenVinMin", 0, 1000000000, 1, 1, 10);
    dbl("zenVout", 0, 1000000000, 2, 1, 5.1);
    dbl("zenIout", 0, 1000000000, 1, 1, 100);
    // six decimals keep the small load current and its step
    dbl("vMultLoad", 0, 100, 6, 0.001, 0.001);
    dbl("vMultCap", 0.001, 1000000, 3, 1, 10);
    dbl("vMultDiode", 0.001, 100, 3, 0.1, 0.7);
}

void PowerPagesTest::doubleSpins()
{
    CHECK_DOUBLE_SPIN();
}

void PowerPagesTest::intSpins_data()
{
    intSpinColumns();
    integer("upwrVa", 6, 3000, 1, 60);
    integer("upwrC1Cap", 1, 9000000, 100, 2200);
    integer("upwrAcIn", 90, 270, 1, 230);
    integer("upwrHz", 30, 100, 1, 50);
    integer("upwrVout", 6, 100, 1, 12);
    integer("vMultStages", 2, 10, 1, 2);
    integer("vMultVin", 1, 1000000, 1, 12);
    integer("vMultFreq", 10, 100000000, 1, 50);
}

void PowerPagesTest::intSpins()
{
    CHECK_INT_SPIN();
}

void PowerPagesTest::combos_data()
{
    comboColumns();
    cmb("upwrDiodeListCB", {"1N4007 x 4"}, 0);
    // 10 uF stages deliver the 1 mA load the page starts with
    cmb("vMultCapUnitCB", {"pF", "nF", "uF"}, 2);
}

void PowerPagesTest::combos()
{
    CHECK_COMBO();
}

void PowerPagesTest::geometry_data()
{
    geometryColumns();
    geo("unPwrWidget", 0, 0, 611, 561);
    geo("unPwrPixmap", 10, 40, 591, 401);
    geo("layoutWidget_29", 70, 170, 234, 27);
    geo("upwrStatusLB", 20, 460, 561, 71);
    geo("layoutWidget17", 440, 330, 161, 55);
    geo("layoutWidget18", 380, 420, 212, 27);
    geo("layoutWidget19", 160, 140, 291, 27);
    geo("layoutWidget20", 10, 10, 201, 27);
    geo("layoutWidget21", 10, 320, 120, 89);
    geo("layoutWidget22", 10, 420, 325, 27);
    geo("layoutWidget23", 440, 190, 163, 133);
    geo("zenerPixmap", 0, 0, 441, 311);
    geo("layoutWidget24", 250, 20, 187, 129);
}

void PowerPagesTest::geometry()
{
    CHECK_GEOMETRY();
}

void PowerPagesTest::pictures_data()
{
    pictureColumns();
    pic("unPwrPixmap", "pwr_1.png", 466, 400);
    pic("zenerPixmap", "zenerCircuit.png", 441, 311); // the whole label: the inputs lie on it
    pic("voltageMultiplierPixmap", "vMult.png", 280, 218);
}

void PowerPagesTest::pictures()
{
    CHECK_PICTURE();
}

// Result labels keep these texts until their calculator first runs.
void PowerPagesTest::placeholders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, const QString &text) { QTest::newRow(name) << QString::fromLatin1(name) << text; };
    row("upwrC1VoltLB", "Cf - VL: 25V");
    row("upwrDiodeListPropLB", "1000V : 1A");
    row("upwrTrasfRatio", "1.35");
    row("upwrOutDc", "17.28 V");
    row("upwrOutDcMin", "17.28 V");
    row("upwrRipple", "0.15 V");
    row("upwrDiodePwr", "1 W");
    row("upwrDiodeTemp", QStringLiteral("1 \u00b0C"));
    row("upwrStatusLB", QString());
    row("vMultOutputLB", "Eout = 0.0 V : Edrop = 0.0 V : Eripple = 0.0 V");
    row("upwrAmbientTempUnitLB", QStringLiteral("\u00b0C"));
    row("upwrVaLB", "Trasformer power VA:");
    row("zenIoutLB_2", "mA");
}

void PowerPagesTest::placeholders()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    FIND_OR_FAIL(QLabel, label, name);
    QCOMPARE(label->text(), text);
}

void PowerPagesTest::unregulatedFocusFollowsCreation()
{
    const QStringList inputs{"upwrVa", "upwrC1Cap", "upwrLoad", "upwrDiodeListCB", "upwrAmbientTemp",
                             "upwrAcIn", "upwrHz", "upwrLockTrafRatio", "upwrVout"};
    FIND_OR_FAIL(QWidget, page, "unPwrWidget");
    QCOMPARE(focusOrder(page, inputs), inputs);
}

void PowerPagesTest::looks()
{
    FIND_OR_FAIL(QLabel, status, "upwrStatusLB");
    QCOMPARE(status->font().pointSize(), 12);
    QVERIFY(status->font().bold());
    QCOMPARE(status->alignment(), Qt::Alignment(Qt::AlignCenter));

    FIND_OR_FAIL(QLabel, output, "vMultOutputLB");
    QCOMPARE(output->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(output->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
    QCOMPARE(output->font().pointSize(), 12);
    QCOMPARE(output->font().family(), QStringLiteral("Verdana"));

    // the zener boxes stay narrow whatever the page's width
    for (const char *name : {"zenVinMax", "zenVinMin", "zenVout", "zenIout"}) {
        FIND_OR_FAIL(QDoubleSpinBox, box, QString::fromLatin1(name));
        QCOMPARE(box->maximumWidth(), 80);
    }
    FIND_OR_FAIL(QComboBox, diodes, "upwrDiodeListCB");
    QCOMPARE(diodes->toolTip(), QStringLiteral("List of diodes in the archive.\nEdit the rectifier.dat file to add new ones."));
    FIND_OR_FAIL(QDoubleSpinBox, ambient, "upwrAmbientTemp");
    QVERIFY(ambient->suffix().isEmpty());
}

void PowerPagesTest::alignment()
{
    for (const char *page : {"page_28", "page_29", "page_46"})
        checkSpinAlignment(QString::fromLatin1(page));
    for (const char *name : {"upwrVaLB", "upwrLoadLB", "upwrDiodeListLB", "upwrAmbientTempLB", "upwrAcInLB",
                             "upwrTrasfRatioLB", "upwrVoutLB", "upwrOutDcLB", "upwrDiodeTempLB", "upwrTrasfRatio",
                             "upwrOutDc", "upwrDiodeTemp", "zenVinMaxLB", "zenIoutLB", "vMultStagesLB", "vMultDiodeLB"}) {
        FIND_OR_FAIL(QLabel, label, QString::fromLatin1(name));
        QVERIFY2(label->alignment() == rightAligned, qPrintable(label->objectName()));
    }
    for (const char *name : {"upwrC1VoltLB", "upwrDiodeListPropLB", "upwrC1CapUnitLB", "zenerPixmap", "voltageMultiplierPixmap"}) {
        FIND_OR_FAIL(QLabel, label, QString::fromLatin1(name));
        QVERIFY2(label->alignment() == (Qt::AlignLeft | Qt::AlignVCenter), qPrintable(label->objectName()));
    }
}

QTEST_MAIN(PowerPagesTest)
#include "tst_powerpages.moc"
