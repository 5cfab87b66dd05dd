// The five pages of the Mechanics tab as the form builds them: value boxes,
// the selector lists whose positions pick materials, shapes and unit factors,
// the keyboard order of the beam page and the pictures.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QtTest>

#include "quarvelfixture.h"

using QuarvelFixture::find;

class MechanicsPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valueBoxes_data();
    void valueBoxes();
    void quantity();
    void lists_data();
    void lists();
    void beamTypeIcons();
    void beamFocusOrder();
    void pictures_data();
    void pictures();
    void shapePictures_data();
    void shapePictures();
};

void MechanicsPagesTest::initTestCase()
{
    QuarvelFixture::window();
}

void MechanicsPagesTest::valueBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");

    QTest::newRow("fall mass") << "mecFallBody" << 1.0;
    QTest::newRow("fall height") << "mecFallClear" << 1.0;
    QTest::newRow("fall stop") << "mechFallStop" << 0.1;
    QTest::newRow("impact mass") << "mecImpactBody" << 1.0;
    QTest::newRow("impact speed") << "mecImpactSpeed" << 1.0;
    QTest::newRow("impact time") << "mechImpactStop" << 0.1;
    QTest::newRow("vibration mass") << "mecVibraBody" << 1.0;
    QTest::newRow("vibration k") << "mecVibraEla" << 10.0;
    QTest::newRow("vibration F") << "mecVibraForce" << 10.0;
    QTest::newRow("vibration f") << "mecVibraFreq" << 1.5;
    QTest::newRow("beam length") << "mechBeamLen" << 1.0;
    QTest::newRow("beam width") << "mechBeamWidth" << 1.0;
    QTest::newRow("beam height") << "mechBeamHeight" << 1.0;
    QTest::newRow("beam wall") << "mechBeamThick" << 0.005;
    QTest::newRow("beam diameter") << "mechBeamDia" << 1.0;
    QTest::newRow("beam force") << "mechBeamForce" << 1.0;
    QTest::newRow("metal 1") << "mechMwPar1" << 1.0;
    QTest::newRow("metal 2") << "mechMwPar2" << 1.0;
    QTest::newRow("metal 3") << "mechMwPar3" << 1.0;
}

void MechanicsPagesTest::valueBoxes()
{
    QFETCH(QString, name);
    QFETCH(double, value);
    auto *box = find<QDoubleSpinBox>(qPrintable(name));
    QVERIFY2(box, qPrintable(name + " is missing"));
    // 0 and negative sizes, masses and times cannot be entered
    QCOMPARE(box->decimals(), 3);
    QCOMPARE(box->minimum(), 0.001);
    QCOMPARE(box->maximum(), 1000000.0);
    QCOMPARE(box->singleStep(), 1.0);
    QCOMPARE(box->value(), value);
    QCOMPARE(box->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
}

void MechanicsPagesTest::quantity()
{
    auto *qty = find<QSpinBox>("mechMwQtySB");
    QVERIFY(qty);
    QCOMPARE(qty->minimum(), 1);
    QCOMPARE(qty->maximum(), 1000000);
    QCOMPARE(qty->value(), 1);
    QCOMPARE(qty->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
}

void MechanicsPagesTest::lists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");

    const QStringList beamSize{"m", "inch"};
    const QStringList metalSize{"in", "ft", "yd", "mm", "cm", "m"};
    QTest::newRow("beam type") << "mechBeamType"
        << QStringList{"Solid Rectangular", "Hollow Rectangular", "Solid Round", "Round Tube"} << 0;
    QTest::newRow("beam material") << "mechBeamMat"
        << QStringList{"Steel", "Titanium", "Brass", "Aluminium", "Carbon Fiber", "Garolite (G-10/FR-4)",
                       "Polycarbonate", "Nylon", "UHMW", "Wood"} << 0;
    for (const char *n : {"mechBeamLenUnitCB", "mechBeamWidthUnitCB", "mechBeamHeightUnitCB",
                          "mechBeamThickUnitCB", "mechBeamDiaUnitCB"})
        QTest::newRow(n) << n << beamSize << 0;
    QTest::newRow("beam force unit") << "mechBeamForceUnitCB" << QStringList{"Kg", "pounds"} << 0;
    QTest::newRow("metal") << "mechMwMaterialCB"
        << QStringList{"Aluminum 1100", "Aluminum 2011", "Aluminum 2014", "Aluminum 2017", "Aluminum 2024",
                       "Aluminum 3003", "Aluminum 5005", "Aluminum 5052", "Aluminum 5056", "Aluminum 5083",
                       "Aluminum 5086", "Aluminum 6061", "Aluminum 6063", "Aluminum 7050", "Aluminum 7075",
                       "Aluminum 7178", "Stainless 300 Series", "Stainless 400 Series", "Nickel 200",
                       "Nickel 400", "Nickel R-405", "Nickel K-500", "Nickel 600", "Nickel 625", "Nickel 800H",
                       "Nickel 800AT", "Nickel 825", "Nickel 330", "Nickel 20", "Nickel C-276", "Nickel 2545MD",
                       "Magnesium", "Beryllium", "Titanium", "Zirconium", "Cast Iron", "Zinc", "Brass",
                       "Columbium", "Copper", "Molybdenum", "Silver", "Lead", "Tantalum", "Tungsten", "Gold"} << 0;
    QTest::newRow("shape") << "mechMetalWeightCB"
        << QStringList{"Round", "Square", "Rectangle / Sheet / Flat", "Hexagonal", "Octagonal", "Tubular / Pipe"} << 0;
    // a round bar 1 cm across and 1 m long at start (a wall or width in mm)
    QTest::newRow("mechMwParUnit1") << "mechMwParUnit1" << metalSize << 4;   // cm
    QTest::newRow("mechMwParUnit2") << "mechMwParUnit2" << metalSize << 3;   // mm
    QTest::newRow("mechMwParUnit3") << "mechMwParUnit3" << metalSize << 5;   // m
}

void MechanicsPagesTest::lists()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, index);
    auto *combo = find<QComboBox>(qPrintable(name));
    QVERIFY2(combo, qPrintable(name + " is missing"));
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(combo->currentIndex(), index);
    if (name == QLatin1String("mechMwMaterialCB"))
        QCOMPARE(combo->maxVisibleItems(), 25);
}

void MechanicsPagesTest::beamTypeIcons()
{
    auto *type = find<QComboBox>("mechBeamType");
    QVERIFY(type);
    QCOMPARE(type->iconSize(), QSize(24, 24));
    for (int i = 0; i < type->count(); ++i)
        QVERIFY2(!type->itemIcon(i).pixmap(24, 24).isNull(), qPrintable(type->itemText(i)));
    for (const char *res : {"rectS", "rectE", "roundS", "roundE"})
        QCOMPARE(QPixmap(QStringLiteral(":/Quarvel/images/%1.png").arg(QLatin1String(res))).size(), QSize(48, 48));
}

void MechanicsPagesTest::beamFocusOrder()
{
    // The last three rows were built captions first, then unit boxes, then value
    // boxes; Tab visits them row by row all the same, each value box before its
    // unit box.
    const QStringList expected{"mechBeamLen", "mechBeamLenUnitCB", "mechBeamWidth", "mechBeamWidthUnitCB",
                               "mechBeamHeight", "mechBeamHeightUnitCB", "mechBeamThick",
                               "mechBeamThickUnitCB", "mechBeamDia", "mechBeamDiaUnitCB", "mechBeamForce",
                               "mechBeamForceUnitCB"};
    QStringList chain;
    QWidget *start = find<QWidget>("mechBeamLen");
    QVERIFY(start);
    QWidget *w = start;
    do {
        if (expected.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start && chain.size() < expected.size());
    QCOMPARE(chain, expected);
}

void MechanicsPagesTest::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("alignment");

    QTest::newRow("falling") << "mechFallIcon" << QSize(144, 237) << int(Qt::AlignCenter);
    QTest::newRow("vibration") << "mecVibraIcon" << QSize(232, 127) << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("metal weight") << "mechMetalWeightPixmap" << QSize(134, 137) << int(Qt::AlignCenter);
    // one load case for every section: the cantilever with its end load
    QTest::newRow("beam") << "mechBeamPixmap" << QSize(360, 150) << int(Qt::AlignCenter);
}

void MechanicsPagesTest::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, alignment);
    auto *label = find<QLabel>(qPrintable(name));
    QVERIFY2(label && !label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(name));
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), size);
    QVERIFY(!label->hasScaledContents());
    QCOMPARE(int(label->alignment()), alignment);
    QVERIFY(label->text().isEmpty());
}

void MechanicsPagesTest::shapePictures_data()
{
    QTest::addColumn<QString>("resource");
    for (const char *n : {"mwRound", "mwSqr", "mwRect", "mwHexagon", "mwOctagon", "mwTubular"})
        QTest::newRow(n) << QStringLiteral(":/Quarvel/images/%1.png").arg(QLatin1String(n));
}

void MechanicsPagesTest::shapePictures()
{
    // The shape selector swaps these into one label: all the same size, so the
    // page does not jump.
    QFETCH(QString, resource);
    QCOMPARE(QPixmap(resource).size(), QSize(134, 137));
}

QTEST_MAIN(MechanicsPagesTest)
#include "tst_mechanicspages.moc"
