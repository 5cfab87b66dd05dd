// The Noise sub-tab as the form builds it: a tool box that only selects the
// calculator, beside one generic panel of sixteen caption / value / unit rows.

#include "pagecheck.h"

using namespace PageCheck;

class NoisePageTest : public QObject
{
    Q_OBJECT

private slots:
    void structure();
    void rows_data();
    void rows();
    void gridRowFifteenStaysEmpty();
    void focusRunsThroughTheRowsInOrder();
    void title();
};

void NoisePageTest::structure()
{
    FIND_OR_FAIL(QToolBox, index, "noiseIndex");
    const QString faults = sideListFaults(index, nullptr,
                                          {{"thermalNoise", "THERMAL NOISE", {}},
                                           {"darkCurrent", "DARK CURRENT", {}},
                                           {"quantization", "QUANTIZATION", {}}},
                                          "thermalNoise");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(index->minimumWidth(), 150);
    QCOMPARE(index->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // no stacked widget: the panel stands beside the tool box
    FIND_OR_FAIL(QWidget, panel, "noiseWidget");
    FIND_OR_FAIL(QWidget, page, "noise");
    QCOMPARE(panel->parentWidget(), page);
    QCOMPARE(index->parentWidget(), page);
    QVERIFY(page->findChildren<QStackedWidget *>().isEmpty());
}

void NoisePageTest::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("gridRow");
    for (int k = 0; k < 16; ++k)
        QTest::newRow(qPrintable(QStringLiteral("row %1").arg(k))) << k << (k < 15 ? k : 16);
}

// Every row: caption at the right of column 0, value box over columns 1-2 with
// the framework's defaults, unit label in column 3; all shown, placeholders set.
void NoisePageTest::rows()
{
    QFETCH(int, row);
    QFETCH(int, gridRow);
    FIND_OR_FAIL(QGridLayout, grid, "gridLayout_31");
    FIND_OR_FAIL(QLabel, caption, QStringLiteral("paramLabel_%1").arg(row));
    FIND_OR_FAIL(QDoubleSpinBox, box, QStringLiteral("param_%1").arg(row));
    FIND_OR_FAIL(QLabel, unit, QStringLiteral("unitParam_%1").arg(row));
    QCOMPARE(gridCell(grid, caption), (QList<int>{gridRow, 0, 1, 1}));
    QCOMPARE(gridCell(grid, box), (QList<int>{gridRow, 1, 1, 2}));
    QCOMPARE(gridCell(grid, unit), (QList<int>{gridRow, 3, 1, 1}));
    QCOMPARE(caption->alignment(), rightAligned);
    QCOMPARE(box->alignment(), rightAligned);
    QCOMPARE(unit->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(box->minimum(), 0.0);
    QCOMPARE(box->maximum(), 99.99);
    QCOMPARE(box->decimals(), 2);
    QCOMPARE(box->singleStep(), 1.0);
    QCOMPARE(box->value(), 0.0);
    QCOMPARE(caption->text(), QStringLiteral("Param label number 00"));
    QCOMPARE(unit->text(), QStringLiteral("Unit param 00"));
    QVERIFY(!caption->isHidden() && !box->isHidden() && !unit->isHidden());
}

void NoisePageTest::gridRowFifteenStaysEmpty()
{
    FIND_OR_FAIL(QGridLayout, grid, "gridLayout_31");
    QCOMPARE(grid->rowCount(), 17);
    QCOMPARE(grid->count(), 48);
    for (int c = 0; c < grid->columnCount(); ++c)
        QVERIFY(!grid->itemAtPosition(15, c));
}

void NoisePageTest::focusRunsThroughTheRowsInOrder()
{
    QStringList boxes;
    for (int k = 0; k < 16; ++k)
        boxes << QStringLiteral("param_%1").arg(k);
    FIND_OR_FAIL(QWidget, panel, "noiseWidget");
    QCOMPARE(focusOrder(panel, boxes), boxes);
}

void NoisePageTest::title()
{
    FIND_OR_FAIL(QLabel, title, "paramTitle");
    QCOMPARE(title->text(), QStringLiteral("TextLabel"));
    QCOMPARE(title->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(title->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(title->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(title->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
    QCOMPARE(title->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(title->font().pointSize(), 12);
}

QTEST_MAIN(NoisePageTest)
#include "tst_noisepage.moc"
