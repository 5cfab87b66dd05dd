// Every page opens with the results of the inputs it shows. The table holds one
// row per page that shows result figures at start: the page, the inputs it
// opens with, and what it must show for them, worked out by hand
// (startstate_expected.py beside this file). A result named "report" is a line
// of the page's Evaluate report. Pages that compute only on Evaluate and show no
// figure until then need no row; the second test makes sure that no page shows a
// figure in a label without a row for its page.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QtTest>
#include <vector>

#include "quarvelfixture.h"
#include "windowfit.h"
#include "bringtofront.h"

using QuarvelFixture::window;

namespace {

struct StartRow
{
    const char *title;
    const char *page;      // object name of the page
    QStringList inputs;    // "name=text" as the page shows them
    QStringList results;   // "name=text", or "report=line"
};

const std::vector<StartRow> &startRows()
{
    static const std::vector<StartRow> rows{
        {"Ohm's law", "ohm",
         {"ohmMeasCB=I = Current", "ohmKnowCB=V and R", "ohmVolt=1.000", "ohmVoltCB=V", "ohmOhm=1.000",
          "ohmOhmCB=\u03a9", "ohmResPackageCB=0805 : 1/10W"},
         {"ohmAmp=1.000", "ohmAmpCB=A", "ohmPower=1.000", "ohmWattCB=W", "ohmResPowLB=0.1W", "ohmRth=136.00"}},
        {"solenoid force", "page_24",
         {"solenoidTurns=100", "solenoidArea=0.785", "solenoidCurrent=1.000", "solenoidGap=0.500"},
         {"solenoidOutput_1=0.01972920", "solenoidOutput_2=0.00201182", "solenoidOutput_3=0.00443530"}},
        {"BJT single stage", "bjt1",
         {"bjt1Mode1CB=on", "bjt1Vp=12.000", "bjt1R1=120.0", "bjt1R1UnitCB=K\u03a9", "bjt1R2=20.0",
          "bjt1R2UnitCB=K\u03a9", "bjt1Rc=1000.0", "bjt1Re1=240.0", "bjt1Re2=10.0", "bjt1Vbe=0.600", "bjt1Hfe=100"},
         {"bjt1Saturated=off", "bjt1Cutoff=off"}},
        {"unregulated supply", "page_28",
         {"upwrAcIn=230", "upwrVout=12", "upwrHz=50", "upwrLoad=0.100", "upwrC1Cap=2200",
          "upwrDiodeListCB=1N4007 x 4", "upwrAmbientTemp=25.0"},
         {"upwrTrasfRatio=19.167", "upwrRipple=455 mV", "upwrOutDc=14.77 V", "upwrOutDcMin=14.32 V",
          "upwrDiodePwr=0.055 W", "upwrDiodeTemp=28 \u00b0C"}},
        {"voltage multiplier", "page_46",
         {"vMultStages=2", "vMultVin=12", "vMultFreq=50", "vMultLoad=0.001000", "vMultCap=10.000",
          "vMultCapUnitCB=uF", "vMultDiode=0.700"},
         {"vMultOutputLB=Eout = 45.1 V : Edrop = 16.8 V : Eripple = 6.000 V"}},
        {"LM317", "page_27",
         {"lm317Vin=9.0", "lm317voltageOutput=5.00", "lm317userCurrent=0.100", "lm317AmbientTemp=25.0",
          "lm317UseHeatSink=off"},
         {"lm317R2value=720", "lm317Power=0.400 W", "lm317temp=53.0 \u00b0C"}},
        {"heat sink", "heatsink",
         {"hsDevPower=10", "hsRpd=1.520", "hsHeatSinkTermRes=2.500", "hsAmbientTemp=25.0",
          "hsCouplingTypeCB=TO-3 Contact with MICA plus conductive paste", "heatSinkFanGB=off"},
         {"hsT1=50.0 \u00b0C", "hsT2=70.2 \u00b0C"}},
        // The cooler's temperatures from its energy balance, solved by Newton's
        // method (cooler() of tests/calc/electronics/electrelated_expected.py).
        {"T.E.C.", "tab_8",
         {"tecArchive=TEC1-03104", "tecQmax=8.20", "tecResistance=0.78", "tecCurrent=0.10", "tecMaxCurrent=4.00",
          "tecLoad=0.001", "tecConduct=0.000001", "tecThermal=0.122388", "tecHeatSinkRes=1.50", "tecAmbientTemp=25.0"},
         {"tecModel=TEC1-03104", "tecOutput=22.1", "tecHeatSinkOutput=25.0", "tecDeltaT=2.9"}},
        {"step motor", "stepMotor",
         {"stepMotSupply=12.00", "stepMotCurr=4.00", "stepMotInd=2.20", "stepMotStep=400"},
         {"stepMotOutSpeed=   1.705", "stepMotOutSpeedRpm= 102.273", "stepMotOutTime=   1.467",
          "stepMotOutPower=  48.000", "stepMotOutTorque=   4.482"}},
        {"trigonometry", "tab_3",
         {"trigFunctionCB=A by B & C", "trigB=100.000", "trigC=100.000"},
         {"trigOutput=141.421", "trigA=141.421", "trigAlpha=45.000", "trigBeta=45.000"}},
        {"numerical bases", "numericalBases",
         {"baseNumSrc=1024", "baseNumFrom=10", "baseNumTo=16"},
         {"baseNumOut=400", "baseNumRoman=MXXIV"}},
        {"power", "page_21", {"pc1=1"},
         {"pc2=0.001", "pc3=0.000001", "pc4=below range", "pc5=below range", "pc6=0.000000", "pc7=-30.000000",
          "pc8=0.000001", "pc9=0.000001", "pc10=0.003412"}},
        {"energy", "page_22", {"ec1=0.000"},
         {"ec2=0.000000", "ec3=0.000000", "ec4=0.000000", "ec5=0.000000", "ec6=0.000", "ec7=0.000000",
          "ec8=0.000000", "ec9=0.000000"}},
        {"air flow", "page_18",
         {"airFlowVal=1.000000", "airFlowUnitCB=m/s", "airFlowRectGB=on", "airRectH=1.000", "airRectW=1.000",
          "airRectUnitCB=in"},
         {"airOut_1=196.85", "airOut_2=1", "airOut_3=2.2", "airOut_4=1.37", "airOut_5=2.32", "airOut_6=0.65"}},
        {"frequency", "page_25",
         {"cnvFreq=1.000", "cnvFreqUnitCB=GHz", "cnvWaveUnitCB=m", "cnvEnergyUnitCB=J"},
         {"cnvWave=0.299792", "cnvEnergy=6.62607e-25", "cnvBody=0.00966593"}},
        {"photon", "page_32", {"photWave=450.000", "photPower=1"},
         {"photEnergy=2.75520441", "photFlux=2.26535246e+12"}},
        {"temperature", "page_33", {"tempKelvin=293.15"},
         {"tempCelsius=20.00", "tempFahr=68.00", "tempRank=527.67"}},
        {"length", "page_34", {"lengthCnvMks_2=1.000000"},
         {"lengthCnvMks_1=0.001000", "lengthCnvMks_3=100.0000", "lengthCnvMks_4=1000.000",
          "lengthCnvMks_5=1000000.0", "lengthCnvImp_1=0.000621", "lengthCnvImp_2=0.1988", "lengthCnvImp_3=1.094",
          "lengthCnvImp_4=3.176", "lengthCnvImp_5=3.281", "lengthCnvImp_6=39.37", "lengthCnvImp_7=39370.1"}},
        {"weight and mass", "page_35",
         {"wmInCB=Weight", "wmIn=0.000", "wmInUnitCB=kg - kilogram", "wmGvalue=9.806650", "wmOutCB=Weight",
          "wmOutUnitCB=lb - pound"},
         {"wmOutput=0.000"}},
        {"pressure", "page_36", {"ps1=0.0000000000"},
         {"ps2=0.0000000000", "ps5=0.0000000000", "ps9=0.0000000000"}},
        // Last: its report brings the Mechanics tab to the front.
        {"metal weight", "page_45",
         {"mechMwMaterialCB=Aluminum 1100", "mechMetalWeightCB=Round", "mechMwQtySB=1", "mechMwPar1=1.000",
          "mechMwParUnit1=cm", "mechMwPar3=1.000", "mechMwParUnit3=m"},
         {"report=\tWeight:    0.471 lb", "report=\tWeight:    0.213 Kg", "report=\tWeight:      213 g"}},
    };
    return rows;
}

// What a widget shows: the text of a box, label or line edit, the chosen item
// of a combo box, "on" or "off" for a check box, radio button or checkable group.
QString shown(QWidget *w)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        return spin->text();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return QLatin1String(button->isChecked() ? "on" : "off");
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return QLatin1String(group->isChecked() ? "on" : "off");
    return QStringLiteral("<%1 shows nothing readable>").arg(QLatin1String(w->metaObject()->className()));
}

// The page a widget stands on: its nearest ancestor that is a page of a stacked
// widget (the stack of a tab widget included).
QWidget *pageOf(QWidget *w)
{
    for (; w && w->parentWidget(); w = w->parentWidget())
        if (qobject_cast<QStackedWidget *>(w->parentWidget()))
            return PageScrollArea::pageOf(w);
    return nullptr;
}

void checkShown(const QString &page, const QStringList &pairs)
{
    for (const QString &pair : pairs) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        const QString text = pair.section(QLatin1Char('='), 1);
        if (name == QLatin1String("report"))
            continue;
        QWidget *w = window().findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name + " is missing"));
        QWidget *on = pageOf(w);
        QVERIFY2(on && on->objectName() == page,
                 qPrintable(QStringLiteral("%1 is not on page %2").arg(name, page)));
        QVERIFY2(shown(w) == text,
                 qPrintable(QStringLiteral("%1 shows \"%2\", expected \"%3\"").arg(name, shown(w), text)));
    }
}

} // namespace

class StartStateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void everyFigureHasItsPageInTheTable();
};

void StartStateTest::initTestCase()
{
    window();
}

void StartStateTest::pages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    for (const StartRow &row : startRows())
        QTest::newRow(row.title) << QString::fromLatin1(row.page) << row.inputs << row.results;
}

void StartStateTest::pages()
{
    QFETCH(QString, page);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);

    checkShown(page, inputs);
    if (QTest::currentTestFailed())
        return;
    checkShown(page, results);

    const QStringList reportLines = results.filter(QRegularExpression(QStringLiteral("^report=")));
    if (reportLines.isEmpty())
        return;
    auto *pageWidget = window().findChild<QWidget *>(page);
    QVERIFY(pageWidget);
    bringToFront(pageWidget);
    QuarvelFixture::clearLog();
    window().execReportSlot();
    const QStringList log = QuarvelFixture::logLines();
    for (const QString &pair : reportLines) {
        const QString line = pair.section(QLatin1Char('='), 1);
        QVERIFY2(log.contains(line), qPrintable(QStringLiteral("no line \"%1\" in:\n%2").arg(line, log.join('\n'))));
    }
}

// A label that shows a figure (its text begins with a number) stands on a page
// of the table, so no page can open on a placeholder figure unnoticed. Unit
// captions that begin with a digit ("1/K", "1E-6 ohm * cm") are not figures.
void StartStateTest::everyFigureHasItsPageInTheTable()
{
    QSet<QString> pages;
    for (const StartRow &row : startRows())
        pages.insert(QString::fromLatin1(row.page));

    const QRegularExpression figure(QStringLiteral("^\\s*[-+]?(\\d|\\.\\d)"));
    for (QLabel *label : window().findChildren<QLabel *>()) {
        if (!figure.match(label->text()).hasMatch() || label->objectName().endsWith(QLatin1String("UnitLB")))
            continue;
        QWidget *page = pageOf(label);
        if (!page || !label->isVisibleTo(page))
            continue;
        QVERIFY2(pages.contains(page->objectName()),
                 qPrintable(QStringLiteral("%1 shows \"%2\" on page %3, which has no row")
                                .arg(label->objectName(), label->text(), page->objectName())));
    }
}

QTEST_MAIN(StartStateTest)
#include "tst_startstate.moc"
