// Navigation: the top-bar button states that follow the page in front, the
// Evaluate dispatch to the visible page's report, the live view and help of the
// amplifier pages, and printing of the visible page.
//
// A page is known by its own widget, never by where it sits: the tabs and side
// lists may be reordered in the form, and each page keeps its report, its print
// and its help.

#include "quarvel.h"
#include "pageprint.h"
#include "previewfit.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QToolBox>
#include <vector>

#include "numberboxguard.h"
#include "quarvelform.h"

namespace {

using Report = void (Quarvel::*)();

// One page of the window: the widget that is in front exactly when the page is
// (a tab's page, or a side list's item, whose switch turns the stack beside it
// to the page), the widget that PRINT renders, and the page's report (none for
// a page without one).
struct PageRow
{
    QWidget *page;
    QWidget *remembered;
    Report report;
};

// Every page that Evaluate or PRINT knows; the Library has nothing to print.
std::vector<PageRow> pageMap(Ui_QuarvelClass &ui)
{
    return {
        // Electronics
        {ui.OHM, ui.resistorStackedWidget, &Quarvel::ElectronicsOhmEval},
        {ui.RESADJ, ui.resistorStackedWidget, &Quarvel::ElectronicsResEval},
        {ui.voltageDivider, ui.resistorStackedWidget, &Quarvel::ElectronicsVoltDividerEval},
        {ui.Attenuator, ui.resistorStackedWidget, &Quarvel::ElectronicsAttenuatorEval},
        {ui.page, ui.resistorStackedWidget, nullptr}, // resistor codes
        {ui.createInductance, ui.rlcStackedWidget, &Quarvel::ElectronicsInductorEval},
        {ui.multiLayerCoil, ui.rlcStackedWidget, &Quarvel::ElectronicsMultiLayerInductorEval},
        {ui.solenoidForce, ui.rlcStackedWidget, nullptr},
        {ui.rlcCalculator, ui.rlcStackedWidget, &Quarvel::ElectronicsRlcEval},
        {ui.bjt1, ui.bjt1, &Quarvel::ElectronicsBjt1ReportSlot},
        {ui.bjtDiff, ui.bjtDiff, &Quarvel::ElectronicsBjt2ReportSlot},
        {ui.cascode, ui.cascode, &Quarvel::ElectronicsBjt3ReportSlot},
        {ui.bjtSwitch, ui.bjtSwitch, &Quarvel::ElectronicsBjt4ReportSlot},
        {ui.equationPixmapDc, ui.equationPixmapDc, nullptr},
        {ui.equationPixmapAc, ui.equationPixmapAc, nullptr},
        {ui.jfetAmpWidget, ui.jfetAmpWidget, &Quarvel::ElectronicsJfet1ReportSlot},
        {ui.equationFetPixmapDc, ui.equationFetPixmapDc, nullptr},
        {ui.equationFetPixmapAc, ui.equationFetPixmapAc, nullptr},
        {ui.opampWidget, ui.opampWidget, &Quarvel::ElectronicsOpAmpReport},
        {ui.traceWidth, ui.pcbStackedWidget, &Quarvel::ElectronicsTraceWidthEval},
        {ui.viasCheck, ui.pcbStackedWidget, &Quarvel::ElectronicsViasEval},
        {ui.traceDelay, ui.pcbStackedWidget, &Quarvel::ElectronicsTraceDelayEval},
        {ui.traceImpedance, ui.pcbStackedWidget, &Quarvel::ElectronicsZTraceEval},
        {ui.traceCrossTalk, ui.pcbStackedWidget, &Quarvel::ElectronicsTraceCrossTalkEval},
        {ui.page_9, ui.wireStackedWidget, &Quarvel::ElectronicsWireEval},
        {ui.page_10, ui.wireStackedWidget, &Quarvel::ElectronicsCoaxialCableEval},
        {ui.twistedPair, ui.wireStackedWidget, &Quarvel::ElectronicsTwistedCableEval},
        {ui.page_30, ui.powerStackedWidget, &Quarvel::ElectronicsUnregulatedPowerReport},
        {ui.zenerPs, ui.powerStackedWidget, &Quarvel::ElectronicsZenerPowerEval},
        {ui.voltMult, ui.powerStackedWidget, &Quarvel::ElectronicsVoltMulReport},
        {ui.noiseWidget, ui.noiseWidget, &Quarvel::ElectronicsNoiseEval},
        {ui.ledCalculator, ui.dummiesStackedWidget, &Quarvel::ElectronicsForDummiesLed},
        {ui.ne555, ui.dummiesStackedWidget, &Quarvel::ElectronicsForDummiesNE555eval},
        {ui.lm317, ui.dummiesStackedWidget, nullptr},
        // Elect-Related
        {ui.heatsink, ui.heatsink, &Quarvel::ElectronicsHeatSinkReport},
        {ui.tecContainer, ui.tecContainer, &Quarvel::ElectronicsTecReport},
        {ui.stepMotorWidget, ui.stepMotorWidget, &Quarvel::ElectronicsStepMotorReport},
        {ui.MPA, ui.antennaStackedWidget, &Quarvel::ElectronicsAntennaReport},
        {ui.Helix, ui.antennaStackedWidget, &Quarvel::ElectronicsHelixReport},
        {ui.Yagi, ui.antennaStackedWidget, &Quarvel::ElectronicsYagiReport},
        // Math
        {ui.widgetTrigonometry, ui.widgetTrigonometry, nullptr},
        {ui.calculator, ui.calculator, &Quarvel::MathCalculatorEval},
        {ui.signalAnalysis, ui.signalAnalysis, nullptr},
        {ui.polynomials, ui.polynomials, &Quarvel::MathPolynomialsEval},
        {ui.numericalBases, ui.numericalBases, &Quarvel::MathNumericalBasesEval},
        // Conversion: live converters, the whole stack with the one it shows
        {ui.conversionStackedWidget, ui.conversionStackedWidget, nullptr},
        // Mechanics
        {ui.Falling, ui.mechanicsStackedWidget, &Quarvel::MechanicalFalling},
        {ui.Impact, ui.mechanicsStackedWidget, &Quarvel::MechanicalImpact},
        {ui.Vibration, ui.mechanicsStackedWidget, &Quarvel::MechanicalVibration},
        {ui.Beam, ui.mechanicsStackedWidget, &Quarvel::MechanicsBeamEvaluate},
        {ui.MetalWeight, ui.mechanicsStackedWidget, &Quarvel::MechanicsMetalWeightEval},
        // Encyclopedia, Credits, About: their browsers and texts
        {ui.encyclopediaMKSTB, ui.encyclopediaMKSTB, nullptr},
        {ui.siPrefixesTB, ui.siPrefixesTB, nullptr},
        {ui.physicalConstantsTB, ui.physicalConstantsTB, nullptr},
        {ui.mechanicalTB, ui.mechanicalTB, nullptr},
        {ui.credits, ui.credits, nullptr},
        {ui.license, ui.license, nullptr},
    };
}

// The amplifier pages, with their live view and their help.
struct AmplifierRow
{
    QWidget *page;
    void (Quarvel::*show)(bool);
    Report help;
};

std::vector<AmplifierRow> amplifierPages(Ui_QuarvelClass &ui)
{
    return {
        {ui.bjt1, &Quarvel::ElectronicsBjt1Show, &Quarvel::ElectronicsBjt1Help},
        {ui.bjtDiff, &Quarvel::ElectronicsBjt2Show, &Quarvel::ElectronicsBjt2Help},
        {ui.cascode, &Quarvel::ElectronicsBjt3Show, &Quarvel::ElectronicsBjt3Help},
        {ui.bjtSwitch, &Quarvel::ElectronicsBjt4Show, &Quarvel::ElectronicsBjt4Help},
        {ui.jfetAmpWidget, &Quarvel::ElectronicsJfet1Show, &Quarvel::ElectronicsJfet1Help},
    };
}

// True when each tab widget, stacked widget and tool box between w and top
// (exclusive; the whole window when top is null) has w's branch as its current
// page: w is in front as far as top's own page goes.
bool shownIn(QWidget *w, const QWidget *top = nullptr)
{
    for (QWidget *child = w; child && child != top; child = child->parentWidget()) {
        QWidget *parent = child->parentWidget();
        if (!parent)
            break;
        if (auto *stack = qobject_cast<QStackedWidget *>(parent)) { // a tab widget's pages too
            if (stack->currentWidget() != child)
                return false;
            continue;
        }
        // A tool box keeps each item's widget in a scroll area of its own.
        QWidget *area = parent->parentWidget();
        auto *box = area ? qobject_cast<QToolBox *>(area->parentWidget()) : nullptr;
        if (box && box->indexOf(child) >= 0 && box->currentWidget() != child)
            return false;
    }
    return true;
}

// The row of the page in front as far as top's own page goes (top null: in
// the window), or null when none of rows is.
template <typename Row>
const Row *shownRow(const std::vector<Row> &rows, const QWidget *top = nullptr)
{
    for (const Row &row : rows)
        if ((!top || top->isAncestorOf(row.page)) && shownIn(row.page, top))
            return &row;
    return nullptr;
}

} // namespace

// Unchecks the live view without running its slot and brings the log text back
// in front of the live table. Neither shows nor hides the pane.
static void leaveLiveView(Ui_QuarvelClass &ui)
{
    const bool blocked = ui.realTimeViewTB->blockSignals(true);
    ui.realTimeViewTB->setChecked(false);
    ui.realTimeViewTB->blockSignals(blocked);
    ui.logStackedWidget->setCurrentIndex(0); // the page of outputLog
}

// True while a BJT or JFET page is in front: the Electronics tab with its BJT or
// JFET tab. Only then do the live view and the help button have a page to act on.
static bool amplifierInFront(Ui_QuarvelClass &ui)
{
    return shownIn(ui.Ebjt_2) || shownIn(ui.jfet);
}

// The live-view and help buttons follow the page in front, whichever tab change
// brought it there or took it away.
static void followAmplifierPage(Ui_QuarvelClass &ui)
{
    const bool amplifier = amplifierInFront(ui);
    ui.realTimeViewTB->setEnabled(amplifier);
    ui.relatedHelpTB->setEnabled(amplifier);
}

// Evaluate is enabled where the page in front, as far as top's own page goes,
// has a report.
static void evaluateFollows(Quarvel &w, const QWidget *top)
{
    const std::vector<PageRow> map = pageMap(w.ui);
    const PageRow *row = shownRow(map, top);
    bool report = row && row->report;
    if (row && row->page == w.ui.opampWidget && w.opAmpList.isEmpty())
        report = false; // nothing to design with
    w.ui.evaluatePB->setEnabled(report);
}

void Quarvel::electronicsTabEnable()
{
    evaluateFollows(*this, ui.Electronics_0);
}

void Quarvel::mathTabEnable()
{
    evaluateFollows(*this, ui.math);
}

void Quarvel::MainTabSlot(int)
{
    leaveLiveView(ui);
    followAmplifierPage(ui);
    if (shownIn(ui.encyclopedia_100))
        loadEncyclopedia();
    // The Conversion tab's live converters have no report.
    evaluateFollows(*this, nullptr);
}

void Quarvel::ElectronicsTabSlot(int)
{
    electronicsTabEnable();
    leaveLiveView(ui);
    followAmplifierPage(ui);
}

void Quarvel::ElectronicsResistorTabSlot(int)
{
    evaluateFollows(*this, ui.resistor);
}

void Quarvel::ElectronicsRlcTabSlot(int)
{
    evaluateFollows(*this, ui.Erlc_1);
}

void Quarvel::ElectronicsBjtTabSlot(int)
{
    evaluateFollows(*this, ui.Ebjt_2);
    if (!shownRow(amplifierPages(ui), ui.Ebjt_2)) { // the equations
        leaveLiveView(ui);
    } else if (ui.realTimeViewTB->isChecked()) {
        // The live view follows the amplifier page in front, so that the table
        // never shows another page's rows.
        realTimeView(true);
    }
}

void Quarvel::ElectronicsJfetTabSlot(int)
{
    evaluateFollows(*this, ui.jfet);
    if (!shownRow(amplifierPages(ui), ui.jfet)) // the equations
        leaveLiveView(ui);
}

void Quarvel::MathTabSlot(int)
{
    mathTabEnable();
}

// Remembers the widget that stands for the visible page (what PRINT renders)
// and, when run is true, runs the page's report.
void Quarvel::exposedWidget(bool run)
{
    exposedPage = nullptr;
    Report report = nullptr;
    const std::vector<PageRow> map = pageMap(ui);
    if (const PageRow *row = shownRow(map)) {
        exposedPage = row->remembered;
        report = row->report;
    }

    if (run && report) {
        // A box that shows a text it has not taken would be computed from its
        // earlier value: the report waits until the box holds what it shows.
        const QStringList refused = NumberBoxGuard::refusals(exposedPage);
        for (const QString &line : refused)
            logPrint("%s", line.toUtf8().constData());
        if (refused.isEmpty())
            (this->*report)();
    }
}

void Quarvel::execReportSlot()
{
    exposedWidget(true);
}

void Quarvel::printSlot()
{
    exposedWidget(false);
    printPreview();
}

void Quarvel::printPreview()
{
    // Where no page is remembered (the Library) there is nothing to draw, so no
    // preview opens.
    if (!exposedPage)
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(600);
    smallerPrintNoted = false;
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &Quarvel::paintRequested);
    // exec() shows the dialog modally; a dialog already shown by show() stays
    // modeless, and the main window would take clicks (tab changes, Evaluate,
    // a second PRINT) while the preview draws its page.
    fitPrintPreview(&preview);
    preview.exec();
}

void Quarvel::paintRequested(QPrinter *printer)
{
    if (printWholePage(exposedPage, printer) == PagePrinting::Smaller && !smallerPrintNoted) {
        smallerPrintNoted = true;
        logPrint("Note: the page is longer than %d sheets take: it is printed smaller to fit them.", maxSheetsPerPage);
    }
}

void Quarvel::realTimeView(bool checked)
{
    if (checked && !amplifierInFront(ui))
        return;
    const std::vector<AmplifierRow> pages = amplifierPages(ui);
    if (const AmplifierRow *row = shownRow(pages, ui.Electronics_0))
        (this->*row->show)(checked);
}

void Quarvel::relatedHelp()
{
    // Another tab in front: the help of the Electronics tab's hidden page would
    // not be about what the user looks at.
    if (!amplifierInFront(ui))
        return;
    const std::vector<AmplifierRow> pages = amplifierPages(ui);
    if (const AmplifierRow *row = shownRow(pages, ui.Electronics_0))
        (this->*row->help)();
}
