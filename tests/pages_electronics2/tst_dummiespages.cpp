// The For Dummies sub-tab as the form builds it: the LED resistor and LM317
// pages with their inputs placed over the schematics, and the NE555 timer.

#include <QGroupBox>
#include <QToolButton>

#include "pagecheck.h"

using namespace PageCheck;

class DummiesPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void structure();
    void doubleSpins_data();
    void doubleSpins();
    void combos_data();
    void combos();
    void ledColoursCarryTheirIcons();
    void geometry_data();
    void geometry();
    void ledInputsKeepTheirPlace_data();
    void ledInputsKeepTheirPlace();
    void pictures_data();
    void pictures();
    void ne555StartsMonostable();
    void lm317Controls();
    void texts();
    void alignment();
};

void DummiesPagesTest::structure()
{
    FIND_OR_FAIL(QToolBox, index, "dummiesIndex");
    FIND_OR_FAIL(QStackedWidget, stack, "dummiesStackedWidget");
    const QString faults = sideListFaults(index, stack,
                                          {{"ledCalculator", "LED Calculator", "page_19"},
                                           {"ne555", "NE555", "page_20"},
                                           {"lm317", "LM317", "page_27"}},
                                          "ledCalculator");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(index->minimumWidth(), 150);
    QCOMPARE(index->maximumWidth(), 200);
    QCOMPARE(index->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(stack->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(find<QWidget>("lm317")->geometry(), QRect(0, 0, 98, 28));
    QVERIFY(qobject_cast<QSplitter *>(index->parentWidget()));
}

void DummiesPagesTest::doubleSpins_data()
{
    doubleSpinColumns();
    dbl("ledDummyVolt", 0, 1000000, 3, 1, 5.0);
    dbl("ledDummyForwardVolt", 0, 1000000, 3, 1, 1.8);
    dbl("ledDummyAmp", 0, 1000000, 3, 1, 10.0);
    dbl("R1_555", 0, 1000000, 3, 1, 1.0);
    dbl("R2_555", 0, 1000000, 3, 1, 10.0);
    dbl("C1_555", 0, 1000000, 3, 1, 10.0);
    dbl("C2_555", 0, 1000000, 3, 1, 100.0);
    dbl("lm317Vin", 4.3, 40, 1, 1, 9.0);
    dbl("lm317voltageOutput", 1.25, 40, 2, 0.1, 5.0);
    dbl("lm317userCurrent", 0.01, 1.5, 3, 0.1, 0.1);
    dbl("lm317AmbientTemp", -100, 100, 1, 1, 25.0);
}

void DummiesPagesTest::doubleSpins()
{
    CHECK_DOUBLE_SPIN();
}

void DummiesPagesTest::combos_data()
{
    comboColumns();
    cmb("ledDummyVoltCB", picoVolt(), 4);
    cmb("ledDummyForwardVoltCB", picoVolt(), 4);
    cmb("ledDummyAmpCB", femtoAmp(), 4);
    cmb("ledDummyCB", {"RED", "AMBER", "ORANGE", "YELLOW", "GREEN", "BLUE", "WHITE"}, 0);
    cmb("R1_555CB", milliOhm(), 2);
    cmb("R2_555CB", milliOhm(), 2);
    cmb("C1_555CB", picoFarad(), 2);
    cmb("C2_555CB", picoFarad(), 1);
    cmb("ne555ModeCB", {"MONOSTABLE", "ASTABLE"}, 0);
}

void DummiesPagesTest::combos()
{
    CHECK_COMBO();
}

void DummiesPagesTest::ledColoursCarryTheirIcons()
{
    FIND_OR_FAIL(QComboBox, colours, "ledDummyCB");
    const QStringList icons{"ledRed", "ledAmber", "ledOrange", "ledYellow", "ledGreen", "ledBlue", "ledWhite"};
    QCOMPARE(colours->count(), icons.size());
    for (int i = 0; i < icons.size(); ++i) {
        const QPixmap source(QStringLiteral(":/Quarvel/images/%1.png").arg(icons.at(i)));
        QVERIFY2(!source.isNull(), qPrintable(icons.at(i)));
        QCOMPARE(source.width(), 40);
        QVERIFY2(source.height() == 64 || source.height() == 65, qPrintable(icons.at(i)));
        const QImage shown = colours->itemIcon(i).pixmap(source.size()).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), source.toImage().convertToFormat(QImage::Format_ARGB32));
    }
    // the colours differ from one another
    for (int i = 1; i < icons.size(); ++i)
        QVERIFY(colours->itemIcon(i).pixmap(40, 64).toImage() != colours->itemIcon(i - 1).pixmap(40, 64).toImage());
}

void DummiesPagesTest::geometry_data()
{
    geometryColumns();
    geo("ledDummyPixmap", 0, 0, 611, 541);
    geo("ledDummyCB", 250, 220, 141, 22);
    geo("lm317widget", 0, 0, 591, 521);
    geo("lm317pixmap", 0, 0, 541, 331);
    geo("layoutWidget26", 40, 60, 80, 27);
    geo("layoutWidget25", 460, 110, 89, 27);
    geo("layoutWidget28", 380, 20, 104, 27);
    geo("layoutWidget29", 270, 280, 274, 27);
    geo("layoutWidget27", 140, 210, 58, 21);
    geo("lm317Power", 130, 30, 71, 20);
    geo("lm317temp", 220, 20, 51, 16);
    geo("lm317AlertLB", 10, 340, 571, 41);
    geo("lm317UseHeatSink", 10, 310, 571, 181); // inside its 591 px page
    geo("lm317JuncTempTB", 190, 10, 41, 41);
}

void DummiesPagesTest::geometry()
{
    CHECK_GEOMETRY();
}

// These containers take the size of their contents; their place is fixed.
void DummiesPagesTest::ledInputsKeepTheirPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QStringList>("contents");
    QTest::newRow("supply") << QStringLiteral("layoutWidget2_2") << QPoint(10, 340) << QStringList{"ledDummyVolt", "ledDummyVoltCB"};
    QTest::newRow("forward") << QStringLiteral("layoutWidget2_3") << QPoint(250, 190) << QStringList{"ledDummyForwardVolt", "ledDummyForwardVoltCB"};
    QTest::newRow("current") << QStringLiteral("layoutWidget4_2") << QPoint(110, 90) << QStringList{"ledDummyAmp", "ledDummyAmpCB"};
}

void DummiesPagesTest::ledInputsKeepTheirPlace()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QStringList, contents);
    FIND_OR_FAIL(QWidget, box, name);
    QCOMPARE(box->pos(), position);
    QVERIFY(box->layout());
    QCOMPARE(box->layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(box->layout()->count(), contents.size());
    for (int i = 0; i < contents.size(); ++i)
        QCOMPARE(box->layout()->itemAt(i)->widget()->objectName(), contents.at(i));
}

void DummiesPagesTest::pictures_data()
{
    pictureColumns();
    pic("ledDummyPixmap", "ledCircuit.png", 620, 571);
    pic("pixmap555_1", "ne555_1.png", 573, 361);
    pic("-astable", "ne555_2.png", 638, 378);
    pic("lm317pixmap", "lm317.png", 500, 300);
    pic("-heat sink", "to220hs.png", 46, 70);
    pic("-thermometer", "temp.png", 64, 64);
}

void DummiesPagesTest::pictures()
{
    CHECK_PICTURE();
}

void DummiesPagesTest::ne555StartsMonostable()
{
    // R2 waits for the astable mode; C2 is never used
    for (const char *name : {"R2_555", "R2_555CB", "C2_555", "C2_555CB"}) {
        FIND_OR_FAIL(QWidget, w, QString::fromLatin1(name));
        QVERIFY2(!w->isEnabled(), name);
    }
    for (const char *name : {"R1_555", "R1_555CB", "C1_555", "C1_555CB", "ne555ModeCB", "R2_555LB", "C2_555LB"}) {
        FIND_OR_FAIL(QWidget, w, QString::fromLatin1(name));
        QVERIFY2(w->isEnabled(), name);
    }
    FIND_OR_FAIL(QGridLayout, grid, "gridLayout_16");
    QCOMPARE(gridCell(grid, find<QWidget>("ne555ModeCB")), (QList<int>{0, 3, 1, 1}));
    QCOMPARE(gridCell(grid, find<QWidget>("C2_555CB")), (QList<int>{3, 2, 1, 1}));
}

void DummiesPagesTest::lm317Controls()
{
    FIND_OR_FAIL(QGroupBox, heatSink, "lm317UseHeatSink");
    QVERIFY(heatSink->isFlat());
    QVERIFY(heatSink->isCheckable());
    QVERIFY(!heatSink->isChecked());
    QCOMPARE(heatSink->title(), QStringLiteral("Use an heat sink"));
    FIND_OR_FAIL(QToolButton, sinkType, "lm317HeatSintTypeTB");
    QVERIFY(!sinkType->isEnabled());   // inside the unchecked group box
    QCOMPARE(sinkType->iconSize(), QSize(64, 64));
    QVERIFY(sinkType->autoRaise());
    QCOMPARE(sinkType->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(!sinkType->icon().isNull());
    QVERIFY(sinkType->text().isEmpty());
    FIND_OR_FAIL(QToolButton, junction, "lm317JuncTempTB");
    QVERIFY(junction->isEnabled());
    QCOMPARE(junction->iconSize(), QSize(32, 32));
    QVERIFY(!junction->isCheckable());
    QVERIFY(junction->autoRaise());
    QVERIFY(!junction->icon().isNull());
    // the set-up leaves the warning in place; the main window hides it
    FIND_OR_FAIL(QLabel, alert, "lm317AlertLB");
    QVERIFY(!alert->isHidden());
    QVERIFY(alert->text().contains(QLatin1String("LM317 Will be damaged for over temperature!")));
    for (const char *name : {"lm317VinUnitLB", "lm317voltageOutputUnitLB", "lm317userCurrentUnitLB", "lm317R2unitLB"}) {
        FIND_OR_FAIL(QLabel, label, QString::fromLatin1(name));
        QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }
}

void DummiesPagesTest::texts()
{
    const auto text = [](const char *name) {
        QLabel *label = find<QLabel>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing>");
    };
    QCOMPARE(text("lm317Power"), QStringLiteral("0.4 W"));
    QCOMPARE(text("lm317temp"), QStringLiteral("25 \u00b0C"));
    QCOMPARE(text("lm317R2value"), QStringLiteral("1500"));
    QCOMPARE(text("lm317R2unitLB"), QStringLiteral("\u03a9"));
    QCOMPARE(text("lm317AmbientTempUnitLB"), QStringLiteral("\u00b0C"));
    QCOMPARE(text("lm317AmbientTempLB"), QStringLiteral("Ambient Temperature:"));
    FIND_OR_FAIL(QToolButton, sinkType, "lm317HeatSintTypeTB");
    QCOMPARE(sinkType->toolTip(), QStringLiteral("Change the default heat sink  (like: AAVID 577102B00000G)"));
    FIND_OR_FAIL(QToolButton, junction, "lm317JuncTempTB");
    QVERIFY(junction->toolTip().contains(QStringLiteral("70\u00b0C/W and 5\u00b0C/W respectively")));
    // the capacitor rows carry the resistor tool tips
    FIND_OR_FAIL(QDoubleSpinBox, c1, "C1_555");
    QCOMPARE(c1->toolTip(), QStringLiteral("Resistor value"));
    FIND_OR_FAIL(QComboBox, c2unit, "C2_555CB");
    QCOMPARE(c2unit->toolTip(), QStringLiteral("Resistor unit"));
    FIND_OR_FAIL(QComboBox, voltUnit, "ledDummyVoltCB");
    QCOMPARE(voltUnit->toolTip(), QStringLiteral("Volatage unit"));
    FIND_OR_FAIL(QDoubleSpinBox, ambient, "lm317AmbientTemp");
    QVERIFY(ambient->suffix().isEmpty());
}

void DummiesPagesTest::alignment()
{
    for (const char *page : {"page_19", "page_20", "page_27"})
        checkSpinAlignment(QString::fromLatin1(page));
    for (const char *name : {"R1_555LB", "R2_555LB", "C1_555LB", "C2_555LB", "lm317AmbientTempLB", "lm317R2value", "lm317R2unitLB"}) {
        FIND_OR_FAIL(QLabel, label, QString::fromLatin1(name));
        QVERIFY2(label->alignment() & Qt::AlignRight, name);
    }
    for (const char *name : {"lm317pixmap", "lm317Power", "lm317temp", "pixmap555_1"}) {
        FIND_OR_FAIL(QLabel, label, QString::fromLatin1(name));
        QVERIFY2(label->alignment() == Qt::AlignCenter, name);
    }
    FIND_OR_FAIL(QLabel, led, "ledDummyPixmap");
    QCOMPARE(led->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

QTEST_MAIN(DummiesPagesTest)
#include "tst_dummiespages.moc"
