// The nine converter pages of the Conversion tab as the form builds them: every
// value box's precision, range and start value, the unit lists whose positions
// the converters index their factor tables by, the start state of the option
// group boxes, the reference tables and the pictures. The boxes and texts that
// the window computes at start from these values are checked by the start-state
// table (tests/live_shell/tst_startstate.cpp); here they are the form's own.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QToolBox>
#include <QtTest>

#include "formtables.h"
#include "quarvelfixture.h"
#include "windowfit.h"

using QuarvelFixture::find;

namespace {
// A widget of the bare form, as its set-up step leaves it.
template <typename T>
T *formWidget(const char *name)
{
    return QuarvelFixture::bareForm().host.findChild<T *>(QLatin1String(name));
}
} // namespace

class ConversionPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesFollowToolBox();
    void valueBoxes_data();
    void valueBoxes();
    void unitLists_data();
    void unitLists();
    void optionGroups();
    void startTexts_data();
    void startTexts();
    void meltingTable();
    void meltingTableIsFixedWidth();
    void gravityTable();
    void pictures();
    void spectrumNamedColours_data();
    void spectrumNamedColours();
    void spectrumFollowsTheWavelength();
};

void ConversionPagesTest::initTestCase()
{
    QuarvelFixture::window();
}

void ConversionPagesTest::pagesFollowToolBox()
{
    auto *index = find<QToolBox>("conversionIndex");
    auto *stack = find<QStackedWidget>("conversionStackedWidget");
    QVERIFY(index && stack);
    // The tab opens on one converter, Pressure, and shows its page.
    const QString faults = FormTables::sideListFaults(index, stack,
                                                      {{"powerConversion", "Power", "page_21"},
                                                       {"energyConversion", "Energy", "page_22"},
                                                       {"airFlow", "Air Flow", "page_18"},
                                                       {"frequency", "Frequency", "page_25"},
                                                       {"page_31", "Photon", "page_32"},
                                                       {"temperature", "Temperature", "page_33"},
                                                       {"length", "Length", "page_34"},
                                                       {"weightMass", "Weight Mass", "page_35"},
                                                       {"Pressure", "Pressure", "page_36"}},
                                                      "Pressure");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void ConversionPagesTest::valueBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");

    // power: milliwatt .. BTU per hour; the page starts on 1 mW
    QTest::newRow("pc1 mW") << "pc1" << 0 << 0.0 << 1e13 << 1.0 << 1.0;
    QTest::newRow("pc2 W") << "pc2" << 3 << 0.0 << 1e12 << 1.0 << 0.0;
    for (int i = 3; i <= 10; ++i) {
        const QByteArray n = "pc" + QByteArray::number(i);
        // dBm and dBW: a power below 1 mW (1 W) is a negative figure
        const double minimum = (i == 6 || i == 7) ? -1e9 : 0.0;
        QTest::newRow(n.constData()) << QString(n) << 6 << minimum << 1e9 << 1.0 << 0.0;
    }
    // energy: watt-hour .. gigajoule
    QTest::newRow("ec1 Wh") << "ec1" << 3 << 0.0 << 1e12 << 1.0 << 0.0;
    QTest::newRow("ec2 kWh") << "ec2" << 6 << 0.0 << 1e11 << 1.0 << 0.0;
    QTest::newRow("ec3 MWh") << "ec3" << 6 << 0.0 << 1e9 << 1.0 << 0.0;
    QTest::newRow("ec4 BTU") << "ec4" << 6 << 0.0 << 1e9 << 1.0 << 0.0;
    QTest::newRow("ec5 kBTU") << "ec5" << 6 << 0.0 << 1e9 << 1.0 << 0.0;
    QTest::newRow("ec6 J") << "ec6" << 3 << 0.0 << 1e9 << 1.0 << 0.0;
    QTest::newRow("ec7 kJ") << "ec7" << 6 << 0.0 << 1e9 << 1.0 << 0.0;
    QTest::newRow("ec8 MJ") << "ec8" << 6 << 0.0 << 1e9 << 1.0 << 0.0;
    QTest::newRow("ec9 GJ") << "ec9" << 6 << 0.0 << 1e9 << 1.0 << 0.0;
    // pressure: pascal .. standard atmosphere, all with 10 decimals
    QTest::newRow("ps1 Pa") << "ps1" << 10 << 0.0 << 1e13 << 1.0 << 0.0;
    QTest::newRow("ps2 bar") << "ps2" << 10 << 0.0 << 1e12 << 1.0 << 0.0;
    for (int i = 3; i <= 9; ++i) {
        const QByteArray n = "ps" + QByteArray::number(i);
        QTest::newRow(n.constData()) << QString(n) << 10 << 0.0 << 1e9 << 1.0 << 0.0;
    }
    // air flow
    QTest::newRow("airFlowVal") << "airFlowVal" << 6 << 0.0 << 1e9 << 1.0 << 1.0;
    QTest::newRow("airRectH") << "airRectH" << 3 << 0.0 << 1e6 << 1.0 << 1.0;
    QTest::newRow("airRectW") << "airRectW" << 3 << 0.0 << 1e6 << 1.0 << 1.0;
    QTest::newRow("airCircle") << "airCircle" << 3 << 0.0 << 1e6 << 1.0 << 1.0;
    // frequency never 0; photon wavelength in nm
    QTest::newRow("cnvFreq") << "cnvFreq" << 3 << 0.001 << 1e9 << 1.0 << 1.0;
    QTest::newRow("photWave") << "photWave" << 3 << 0.0 << 1e9 << 1.0 << 450.0;
    // temperature: each scale starts at absolute zero
    QTest::newRow("tempKelvin") << "tempKelvin" << 2 << 0.0 << 1e9 << 1.0 << 293.15;
    QTest::newRow("tempCelsius") << "tempCelsius" << 2 << -273.15 << 1e9 << 1.0 << 20.0;
    QTest::newRow("tempFahr") << "tempFahr" << 2 << -459.67 << 1e9 << 1.0 << 68.0;
    QTest::newRow("tempRank") << "tempRank" << 2 << 0.0 << 1e9 << 1.0 << 527.67;
    // length: the metre box starts at 1 (the window converts it into the others)
    QTest::newRow("km") << "lengthCnvMks_1" << 6 << 0.0 << 1e9 << 1.0 << 1.0;
    QTest::newRow("m") << "lengthCnvMks_2" << 6 << 0.0 << 1e18 << 1.0 << 1.0;
    QTest::newRow("cm") << "lengthCnvMks_3" << 4 << 0.0 << 1e18 << 1.0 << 1.0;
    QTest::newRow("mm") << "lengthCnvMks_4" << 3 << 0.0 << 1e18 << 1.0 << 1.0;
    QTest::newRow("um") << "lengthCnvMks_5" << 1 << 0.0 << 1e18 << 1.0 << 1.0;
    QTest::newRow("mile") << "lengthCnvImp_1" << 6 << 0.0 << 1e9 << 1.0 << 1.0;
    QTest::newRow("rod") << "lengthCnvImp_2" << 4 << 0.0 << 1e18 << 1.0 << 1.0;
    QTest::newRow("yard") << "lengthCnvImp_3" << 3 << 0.0 << 1e18 << 1.0 << 1.0;
    QTest::newRow("Cape foot") << "lengthCnvImp_4" << 3 << 0.0 << 1e18 << 1.0 << 1.0;
    QTest::newRow("foot") << "lengthCnvImp_5" << 3 << 0.0 << 1e18 << 1.0 << 1.0;
    QTest::newRow("inch") << "lengthCnvImp_6" << 2 << 0.0 << 1e18 << 1.0 << 1.0;
    QTest::newRow("mil") << "lengthCnvImp_7" << 1 << 0.0 << 1e18 << 1.0 << 1.0;
    // weight and mass; the result box does not move with its arrows
    QTest::newRow("wmIn") << "wmIn" << 3 << 0.0 << 1e9 << 1.0 << 0.0;
    QTest::newRow("wmGvalue") << "wmGvalue" << 6 << 0.0 << 1e10 << 0.01 << 9.80665;
    QTest::newRow("wmOutput") << "wmOutput" << 3 << 0.0 << 1e15 << 0.0 << 0.0;
    QTest::newRow("wmLatValue") << "wmLatValue" << 3 << -90.0 << 90.0 << 1.0 << 42.0;
}

void ConversionPagesTest::valueBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, decimals);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(double, value);
    auto *box = formWidget<QDoubleSpinBox>(qPrintable(name));
    QVERIFY2(box, qPrintable(name + " is missing"));
    QCOMPARE(box->decimals(), decimals);
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->singleStep(), step);
    QCOMPARE(box->value(), value);
    QCOMPARE(box->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
}

void ConversionPagesTest::unitLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");

    const QStringList duct{"in", "ft", "mm", "cm", "m"};
    const QStringList kinds{"Mass", "Weight"};
    const QStringList mass{"oz - ounce", "lb - pound", "ug - microgram", "mg - milligram", "g - gram", "kg - kilogram"};
    // 1 m/s through the 1 in x 1 in duct: every result shows a figure
    QTest::newRow("airFlowUnitCB") << "airFlowUnitCB" << QStringList{"LFM", "m/s", "MPH", "CFM", "m3/hr", "L/s"} << 1;
    QTest::newRow("airRectUnitCB") << "airRectUnitCB" << duct << 0;
    QTest::newRow("airCircleUnitCB") << "airCircleUnitCB" << duct << 0;
    QTest::newRow("cnvFreqUnitCB GHz") << "cnvFreqUnitCB" << QStringList{"Hz", "kHz", "MHz", "GHz", "THz"} << 3;
    QTest::newRow("cnvWaveUnitCB m") << "cnvWaveUnitCB" << QStringList{"pm", "nm", "um", "mm", "cm", "m", "km", "au"} << 5;
    QTest::newRow("cnvEnergyUnitCB J") << "cnvEnergyUnitCB" << QStringList{"pJ", "nJ", "uJ", "mJ", "J", "eV", "keV"} << 4;
    QTest::newRow("wmInCB weight") << "wmInCB" << kinds << 1;
    QTest::newRow("wmInUnitCB kg") << "wmInUnitCB" << mass << 5;
    QTest::newRow("wmOutCB weight") << "wmOutCB" << kinds << 1;
    QTest::newRow("wmOutUnitCB lb") << "wmOutUnitCB" << mass << 1;
    QTest::newRow("wmHeightUnitCB") << "wmHeightUnitCB" << QStringList{"m", "ft"} << 0;
}

void ConversionPagesTest::unitLists()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, index);
    auto *combo = formWidget<QComboBox>(qPrintable(name));
    QVERIFY2(combo, qPrintable(name + " is missing"));
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(combo->currentIndex(), index);
    QCOMPARE(combo->currentText(), items[index]);
}

void ConversionPagesTest::optionGroups()
{
    // Rectangular duct chosen at start: its inputs are live, the radius is not.
    auto *rect = find<QGroupBox>("airFlowRectGB");
    auto *circle = find<QGroupBox>("airFlowCircleGB");
    QVERIFY(rect && circle);
    QVERIFY(rect->isCheckable() && rect->isChecked());
    QVERIFY(circle->isCheckable() && !circle->isChecked());
    for (const char *n : {"airRectHLB", "airRectH", "airRectWLB", "airRectW", "airRectUnitCB"})
        QVERIFY2(find<QWidget>(n)->isEnabled(), n);
    for (const char *n : {"airCircleLB", "airCircle", "airCircleUnitCB"})
        QVERIFY2(!find<QWidget>(n)->isEnabled(), n);

    // Standard gravity at start: latitude and height cannot be edited.
    auto *local = find<QGroupBox>("wmLocalGB");
    QVERIFY(local && local->isCheckable() && !local->isChecked());
    for (const char *n : {"wmLatLB", "wmLatValue", "wmLatUnitLB", "wmHeightLB", "wmHeight", "wmHeightUnitCB"})
        QVERIFY2(!find<QWidget>(n)->isEnabled(), n);
    auto *height = find<QSpinBox>("wmHeight");
    QCOMPARE(height->minimum(), -10000);
    QCOMPARE(height->maximum(), 1000000000);
    QCOMPARE(height->value(), 0);
    QVERIFY(find<QWidget>("wmOutput")->isEnabled());
}

void ConversionPagesTest::startTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Placeholders of the form; the window replaces them at start.
    for (int i = 1; i <= 6; ++i)
        QTest::newRow(qPrintable(QStringLiteral("airOut_%1").arg(i))) << QStringLiteral("airOut_%1").arg(i) << "0.000";
    // The photon page's three fields agree with 450 nm and 1 uW from the start.
    QTest::newRow("photEnergy") << "photEnergy" << "2.75520440963";
    QTest::newRow("photFlux") << "photFlux" << "2.26535245539e+12";
    QTest::newRow("photPower") << "photPower" << "1";
    // Texts with special characters: lambda, degree sign, tab.
    QTest::newRow("lambda") << "cnvWaveLB" << QString::fromUtf8("Wavelength \u03bb:");
    QTest::newRow("Celsius") << "tempCelsiusUnitLB" << QString::fromUtf8("\u00b0C");
    QTest::newRow("Fahrenheit") << "tempFahrUnitLB" << QString::fromUtf8("\u00b0F");
    QTest::newRow("Rankine") << "tempRankUnitLB" << QString::fromUtf8("\u00b0R");
    QTest::newRow("latitude") << "wmLatUnitLB" << QString::fromUtf8("\u00b0");
    QTest::newRow("mm H2O") << "ps7LB" << QString::fromUtf8("Millimeters of Water Column at 4\u00b0C:");
    QTest::newRow("in H2O") << "ps8LB" << QString::fromUtf8("Inches of Water Column at 4\u00b0C):");
    QTest::newRow("micron") << "lengthCnvMksLB_5" << "Micron\t:";
    QTest::newRow("circle duct") << "airCircleLB" << "Ray";
}

void ConversionPagesTest::startTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *w = formWidget<QWidget>(qPrintable(name));
    QVERIFY2(w, qPrintable(name + " is missing"));
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    } else {
        QCOMPARE(qobject_cast<QLabel *>(w)->text(), text);
    }
}

void ConversionPagesTest::meltingTable()
{
    auto *list = QuarvelFixture::painted(find<QTextEdit>("tempmaterialList"));
    QVERIFY(list);
    QVERIFY(list->isReadOnly());
    QCOMPARE(list->lineWrapMode(), QTextEdit::NoWrap);
    QVERIFY(list->minimumWidth() >= 500);

    const QStringList lines = list->toPlainText().split(QLatin1Char('\n'));
    // two header lines, 91 materials, one empty line at the end
    QCOMPARE(lines.size(), 2 + 91 + 1);
    QCOMPARE(lines[0], QStringLiteral("Material\t      \t         Melting   Boiling"));
    QCOMPARE(lines[1], QString::fromUtf8("\t\t         point \u00b0C  point \u00b0C\t"));
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[2], QStringLiteral("Agate\t\t\t1600\t2600"));
    QCOMPARE(lines[92], QStringLiteral("Zinc\t\t\t419\t906"));

    // Every material line: name, 3/2/1 tabs by the name's length, melting point,
    // a tab, boiling point (possibly empty).
    for (int i = 2; i < 93; ++i) {
        const QString &line = lines[i];
        const int firstTab = line.indexOf(QLatin1Char('\t'));
        QVERIFY2(firstTab > 0, qPrintable(line));
        const int n = firstTab;
        const int tabs = n <= 9 ? 3 : n <= 17 ? 2 : 1;
        QVERIFY2(n <= 17 || n == 20, qPrintable(line));
        QCOMPARE(line.mid(firstTab, tabs), QString(tabs, QLatin1Char('\t')));
        const QStringList fields = line.mid(firstTab + tabs).split(QLatin1Char('\t'));
        QVERIFY2(fields.size() == 2 && !fields[0].isEmpty(), qPrintable(line));
    }

    const QStringList expected{
        "Alcohol (ethanol)\t\t-114\t78.4",
        "Amber\t\t\t300\t-",
        "Ammonia\t\t\t-78\t",
        "Ice - or snow, water\t0\t100",
        "Iodine\t\t\t113.5\t184",
        "Mercury\t\t\t-38.8\t356.7",
        "Sulphur\t\t\t106 - 119\t445",
        "Tungsten\t\t\t3410\t5900",
        "Water - or ice, snow\t0\t100",
        "Wax\t\t\t60 - 65\t",
        "White metal\t\t300 - 400\t2100",
    };
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line));
}

void ConversionPagesTest::meltingTableIsFixedWidth()
{
    // The columns line up only when every run resolves to a fixed-pitch font on
    // this system; a proportional fallback would scatter them.
    auto *list = QuarvelFixture::painted(find<QTextEdit>("tempmaterialList"));
    int checked = 0;
    for (QTextBlock b = list->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QFont f = it.fragment().charFormat().font();
            QVERIFY2(QFontInfo(f).fixedPitch(), qPrintable(b.text() + " / " + QFontInfo(f).family()));
            ++checked;
        }
    }
    QVERIFY(checked > 91);
}

void ConversionPagesTest::gravityTable()
{
    auto *label = find<QLabel>("wmListExample");
    QVERIFY(label);
    QTextDocument doc;
    doc.setHtml(label->text());
    QTextTable *table = nullptr;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable *>(f)))
            break;
    QVERIFY(table);
    QCOMPARE(table->rows(), 13);
    QCOMPARE(table->columns(), 2);
    auto cell = [table](int r, int c) {
        const QTextTableCell cell = table->cellAt(r, c);
        QTextCursor cur = cell.firstCursorPosition();
        cur.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cur.selectedText();
    };
    QCOMPARE(cell(0, 0), QStringLiteral("Space object"));
    QCOMPARE(cell(4, 0), QStringLiteral("Earth"));
    QCOMPARE(cell(4, 1), QStringLiteral("9.8"));
    QCOMPARE(cell(9, 0), QStringLiteral("Saturn"));
    QCOMPARE(cell(12, 0), QStringLiteral("Pluto (dwarf planet)"));
    // Surface gravities are published values, rounded (m/s²).
    QCOMPARE(cell(1, 1), QStringLiteral("274.0"));
    QCOMPARE(cell(12, 1), QStringLiteral("0.62"));
}

void ConversionPagesTest::pictures()
{
    auto *blackBody = find<QLabel>("cnvFreqPixmap");
    QVERIFY(blackBody && !blackBody->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(blackBody->pixmap(Qt::ReturnByValue).size(), QSize(450, 306));
    QVERIFY(!blackBody->hasScaledContents());

    auto *spectrum = find<QLabel>("photSpectrum");
    QVERIFY(spectrum && !spectrum->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(spectrum->pixmap(Qt::ReturnByValue).size(), QSize(732, 139));
    QVERIFY(spectrum->hasScaledContents());
}

// The visible band of the spectrum picture spans x 36 .. 696 for 380 .. 780 nm,
// its middle row is y 94.
static QColor spectrumColour(double nm)
{
    const QImage picture = QuarvelFixture::painted(find<QLabel>("photSpectrum"))->pixmap(Qt::ReturnByValue).toImage();
    const int x = qBound(37, qRound(36 + (nm - 380.0) / 400.0 * 660.0), 694);
    return picture.pixelColor(x, 94);
}

void ConversionPagesTest::spectrumNamedColours_data()
{
    // The middle of each colour's usual wavelength range and the hues (HSV,
    // degrees) that name it.
    QTest::addColumn<double>("nm");
    QTest::addColumn<int>("lowHue");
    QTest::addColumn<int>("highHue");
    QTest::newRow("violet 415") << 415.0 << 250 << 300;
    QTest::newRow("blue 465") << 465.0 << 200 << 245;
    QTest::newRow("cyan 492") << 492.0 << 165 << 200;
    QTest::newRow("green 530") << 530.0 << 85 << 150;
    QTest::newRow("yellow 578") << 578.0 << 50 << 70;
    QTest::newRow("orange 607") << 607.0 << 15 << 45;
    QTest::newRow("red 690") << 690.0 << 0 << 10;
}

void ConversionPagesTest::spectrumNamedColours()
{
    QFETCH(double, nm);
    QFETCH(int, lowHue);
    QFETCH(int, highHue);
    const QColor c = spectrumColour(nm);
    QVERIFY2(c.hsvSaturation() > 200, qPrintable(c.name()));
    const int hue = c.hsvHue() >= 350 ? c.hsvHue() - 360 : c.hsvHue(); // red on both sides of 0
    QVERIFY2(lowHue <= hue && hue <= highHue, qPrintable(QStringLiteral("%1: hue %2").arg(c.name()).arg(hue)));
}

// Every 10 nm has a colour of its own: the hue turns from violet to red up to
// 645 nm, and the red grows darker beyond it; no stretch of the band is one
// flat colour.
void ConversionPagesTest::spectrumFollowsTheWavelength()
{
    QColor previous;
    for (int nm = 380; nm <= 780; nm += 10) {
        const QColor c = spectrumColour(nm);
        const QString at = QStringLiteral("%1 nm: %2").arg(nm).arg(c.name());
        if (previous.isValid()) {
            QVERIFY2(c != previous, qPrintable(at + QStringLiteral(", as 10 nm shorter")));
            if (nm <= 640)
                QVERIFY2(c.hsvHue() <= previous.hsvHue(), qPrintable(at));
            if (nm >= 660)
                QVERIFY2(c.value() < previous.value(), qPrintable(at));
        }
        previous = c;
    }
}

QTEST_MAIN(ConversionPagesTest)
#include "tst_conversionpages.moc"
