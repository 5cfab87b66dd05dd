// A box a page writes a figure into shows that figure, or says that it cannot
// ("out of range" past either end of its range, "below range" for a figure
// its decimals would show as 0), never its bound or 0 in its place; the page's
// other figures (its report) stay those of the true value. With real keys and
// clicks on the window as main() builds it, for every box a page computes a
// figure for, at inputs that carry the figure past the box's ends.
//
// Expected figures: the coaxial line's velocity factor 100/sqrt(er) % and
// delay sqrt(er)/c (c = 299792458 m/s) by hand; the op-amp figures are those of
// sys/electronics/opamp.dat.

#include <QtTest>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QToolButton>

#include "boxvalues.h"
#include "bringtofront.h"
#include "pagesteps.h"
#include "quarvelfixture.h"
#include "quarvelform.h"
#include "typing.h"

using QuarvelFixture::find;
using QuarvelFixture::window;

namespace {

// One step as a user takes it (pagesteps.h); Evaluate clears the log first,
// so that the report read is the one it writes.
void act(const QString &step)
{
    if (step == QLatin1String("evaluate"))
        QuarvelFixture::clearLog();
    takeStep(step);
}

// The report line that begins with `start`, without its leading blanks.
QString reportLine(const QString &start)
{
    for (const QString &line : QuarvelFixture::logLines())
        if (line.trimmed().startsWith(start))
            return line.trimmed();
    return QString();
}

// The figure after the last "=" or ":" of a report line.
double figureOf(const QString &line)
{
    const int at = qMax(line.lastIndexOf(QLatin1Char('=')), line.lastIndexOf(QLatin1Char(':')));
    return line.mid(at + 1).trimmed().section(QLatin1Char(' '), 0, 0).toDouble();
}

} // namespace

class WrittenBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void figureBeyondTheBox_data();
    void figureBeyondTheBox();
    void modelDataShowsItsFigures_data();
    void modelDataShowsItsFigures();
};

void WrittenBoxesTest::initTestCase()
{
    QVERIFY(activeWindow(&window()));
}

// Each box a page writes, at inputs that carry its figure past either end of
// its range (and at the figure just inside): what the box shows, and the
// report line that carries the true figure (its start; a figure too, or the
// least it exceeds when the figure is written with more digits than can be
// worked out by hand).
void WrittenBoxesTest::figureBeyondTheBox_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("line");    // "" when the row reads no report
    QTest::addColumn<double>("figure");   // the line's figure
    QTest::addColumn<bool>("exact");      // else the least the line's figure exceeds

    const QString delay = QStringLiteral("Delay for a length of 1 m");
    // Electronics › Wire › Coaxial: VF = 100/sqrt(er) % in a box of 1.00 to
    // 100.00; the report works from er.
    const QStringList coax{"dielectricTypeCB=Air", "innerDiamCable=1", "innerDiamCoax=5"};
    QTest::newRow("coax, er 40000: VF 0.5 %") << coax + QStringList{"coaxDielectric=40000", "evaluate"}
                                              << "coaxCableSpeed" << "out of range" << delay << 667.12819 << true;
    QTest::newRow("coax, er 10101: VF 0.99499 %") << coax + QStringList{"coaxDielectric=10101", "evaluate"}
                                                  << "coaxCableSpeed" << "out of range" << delay << 335.24436 << true;
    QTest::newRow("coax, er 10100: VF 0.99504 %, shown as 1.00")
        << coax + QStringList{"coaxDielectric=10100", "evaluate"} << "coaxCableSpeed" << "1.00" << delay << 335.22777
        << true;
    QTest::newRow("coax, er 0.99: VF 100.504 %") << coax + QStringList{"coaxDielectric=0.99"} << "coaxCableSpeed"
                                                 << "out of range" << QString() << 0.0 << true;
    QTest::newRow("coax, er 0: no finite VF") << coax + QStringList{"coaxDielectric=0"} << "coaxCableSpeed"
                                              << "out of range" << QString() << 0.0 << true;
    QTest::newRow("coax, VF typed over the word") << coax + QStringList{"coaxDielectric=40000", "coaxCableSpeed=50"}
                                                  << "coaxDielectric" << "4.00" << QString() << 0.0 << true;

    // Electronics › RLC › single-layer coil: the insulated diameter is never
    // below the bare one, and a pitch below the close-wound one is raised to
    // it; both are written back in mm, in boxes that end at 1000000 and 100000.
    const QStringList coil{"indCalDwUnitCB=mm", "indCalDiUnitCB=mm", "indCalDiamUnitCB=mm", "indCalLengthUnitCB=mm",
                           "indCalDiam=20", "indCalTurn=10"};
    QTest::newRow("single coil, a bare wire of 50000 inch")
        << coil + QStringList{"indCalDi=1", "indCalDwUnitCB=inch", "indCalDw=50000", "evaluate"} << "indCalDi"
        << "out of range" << "Conductor Diameter" << 1270000.0 << true;
    QTest::newRow("single coil, 100000 close-wound turns of 2 mm")
        << coil + QStringList{"indCalDw=1", "indCalDi=2", "indCalTurn=100000", "indCalModeCB=Coil Length - l",
                              "indCalLength=8", "evaluate"}
        << "indCalLength" << "out of range" << "Coil Length" << 200000.0 << false;
    QTest::newRow("single coil, the pitch of a 200000 mm wire")
        << coil + QStringList{"indCalDw=1", "indCalDi=200000", "indCalModeCB=Pitch - p", "indCalLength=1", "evaluate"}
        << "indCalLength" << "out of range" << "Winding Pitch" << 200000.0 << false;

    // Electronics › RLC › multi-layer coil: the insulated diameter likewise.
    QTest::newRow("multi-layer coil, a bare wire of 50000 inch")
        << QStringList{"mlCoilSizeDiUnitCB=mm", "mlCoilSizeDi=1", "mlCoilSizeDUnitCB=inch", "mlCoilSizeD=50000",
                       "evaluate"}
        << "mlCoilSizeDi" << "out of range" << QString() << 0.0 << true;

    // Electronics › BJT, single stage: Cbe = gm/(2 pi fT) - Ccb in whole pF, in
    // a box that ends at 1000000000 pF. Some 800 A through 1 ohm at fT 1 MHz
    // take it past 1e9 pF.
    QTest::newRow("BJT, Cbe of some 800 A at 1 MHz")
        << QStringList{"bjt1VpUnitCB=V", "bjt1R1UnitCB=Ω", "bjt1R2UnitCB=Ω", "bjt1RcUnitCB=Ω", "bjt1Re1UnitCB=Ω",
                       "bjt1Re2UnitCB=Ω", "bjt1Vp=10000", "bjt1R1=1000", "bjt1R2=1000", "bjt1Rc=0", "bjt1Re1=0.5",
                       "bjt1Re2=0.5", "bjt1Ft=1", "evaluate"}
        << "bjt1Cbe" << "out of range" << "13) Cbe" << 1e9 << false;

    // Electronics › Resistor › Ohm's law: a result in the unit that suits
    // it, "below range" under 0.0005 of the smallest (1 fA), "out of range"
    // past 1000000 of the largest (1 A).
    QTest::newRow("Ohm's law, 0.001 pV across 1000000 MOhm")
        << QStringList{"ohmMeasCB=I = Current", "ohmKnowCB=V and R", "ohmVoltCB=pV", "ohmOhmCB=MΩ", "ohmOhm=1000000", "ohmVolt=0.001"}
        << "ohmAmp" << "below range" << QString() << 0.0 << true;
    QTest::newRow("Ohm's law, 1000000 KV across 0.001 mOhm")
        << QStringList{"ohmMeasCB=I = Current", "ohmKnowCB=V and R", "ohmVoltCB=KV", "ohmOhmCB=mΩ", "ohmOhm=0.001", "ohmVolt=1000000"}
        << "ohmAmp" << "out of range" << QString() << 0.0 << true;
}

void WrittenBoxesTest::figureBeyondTheBox()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QString, shows);
    QFETCH(QString, line);
    QFETCH(double, figure);
    QFETCH(bool, exact);
    auto *written = find<QAbstractSpinBox>(qPrintable(box));
    QVERIFY(written);
    bringToFront(written);
    for (const QString &step : steps) {
        act(step);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(written->text(), shows);
    if (line.isEmpty())
        return;
    const QString reported = reportLine(line);
    QVERIFY2(!reported.isEmpty(), qPrintable(QuarvelFixture::logLines().join('\n')));
    if (exact)
        QCOMPARE(figureOf(reported), figure);
    else
        QVERIFY2(figureOf(reported) > figure, qPrintable(reported));
}

// The op-amp's model data (the gear beside the list) show each figure of
// opamp.dat as the table gives it: a precision part's offset of 0.01 mV is
// not 0.0 mV.
void WrittenBoxesTest::modelDataShowsItsFigures_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");   // the dialog's row: 4 Vos, 5 bias current, 11 and 12 the output swing
    QTest::addColumn<QString>("shows");
    QTest::newRow("OP27 Vos") << "OP27" << 4 << "0.01";
    QTest::newRow("OPA2333 Vos") << "OPA2333" << 4 << "0.002";
    QTest::newRow("LMC6482 bias current") << "LMC6482" << 5 << "0.02";
    QTest::newRow("LM358 output swing to negative") << "LM358" << 11 << "-0.005";
    QTest::newRow("uA741 GBW") << "uA741" << 2 << "1.0";
}

void WrittenBoxesTest::modelDataShowsItsFigures()
{
    QFETCH(QString, model);
    QFETCH(int, row);
    QFETCH(QString, shows);
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.opampSelectCB);
    const int index = ui.opampSelectCB->findText(model);
    QVERIFY(index >= 0);
    ui.opampSelectCB->setCurrentIndex(index);
    QString seen;
    QTimer::singleShot(0, [&seen, row] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto *box = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("param_%1").arg(row)))
            seen = box->cleanText();
        dialog->reject();
    });
    QTest::mouseClick(ui.opampShowSettingsTB, Qt::LeftButton);
    QCOMPARE(seen, shows);
}

QTEST_MAIN(WrittenBoxesTest)
#include "tst_writtenboxes.moc"
