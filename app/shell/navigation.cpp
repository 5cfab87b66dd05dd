// Navigation: the top-bar button states that follow the page in front, the
// Evaluate dispatch to the visible page's report, the live view and help of the
// amplifier pages, and printing of the visible page.

#include "quarvel.h"
#include "pageprint.h"
#include "previewfit.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "numberboxguard.h"
#include "quarvelform.h"

namespace {
// Main tabs, in the order of mainTab.
enum MainTab { Electronics, ElectRelated, Math, Conversion, Mechanics, Encyclopedia, Library, Credits, About };
// Sub-tabs of electronicsMainTab.
enum ElectronicsTab { Resistor, Rlc, Bjt, Jfet, OpAmp, Pcb, Wire, Power, Noise, Dummies };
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
static bool amplifierInFront(const Ui_QuarvelClass &ui)
{
    const int tab = ui.electronicsMainTab->currentIndex();
    return ui.mainTab->currentIndex() == Electronics && (tab == Bjt || tab == Jfet);
}

// The live-view and help buttons follow the page in front, whichever tab change
// brought it there or took it away.
static void followAmplifierPage(Ui_QuarvelClass &ui)
{
    const bool amplifier = amplifierInFront(ui);
    ui.realTimeViewTB->setEnabled(amplifier);
    ui.relatedHelpTB->setEnabled(amplifier);
}

void Quarvel::electronicsTabEnable()
{
    ui.evaluatePB->setEnabled(true);
    bool noReport = false;
    switch (ui.electronicsMainTab->currentIndex()) {
    case Resistor: noReport = ui.resistorIndex->currentIndex() == 4; break;
    case Rlc: noReport = ui.rlcIndex->currentIndex() == 2; break;
    case Bjt: noReport = ui.bjtTabWidget->currentIndex() == 4; break;
    case Jfet: noReport = ui.jfetTabWidget->currentIndex() == 1; break;
    case OpAmp: noReport = opAmpList.isEmpty(); break; // nothing to design with
    case Dummies: noReport = ui.dummiesIndex->currentIndex() == 2; break;
    default: break;
    }
    if (noReport)
        ui.evaluatePB->setEnabled(false);
}

void Quarvel::mathTabEnable()
{
    ui.evaluatePB->setEnabled(true);
    const int tab = ui.mathTabWidget->currentIndex();
    if (tab == 0 || tab == 2)
        ui.evaluatePB->setEnabled(false);
}

void Quarvel::MainTabSlot(int index)
{
    leaveLiveView(ui);
    followAmplifierPage(ui);
    ui.evaluatePB->setEnabled(true);
    switch (index) {
    case Electronics: electronicsTabEnable(); break;
    case Math: mathTabEnable(); break;
    case ElectRelated:
    case Mechanics: break;
    case Conversion: // live converters: they have no report
        ui.evaluatePB->setEnabled(false);
        break;
    case Encyclopedia:
        loadEncyclopedia();
        ui.evaluatePB->setEnabled(false);
        break;
    default: ui.evaluatePB->setEnabled(false); break;
    }
}

void Quarvel::ElectronicsTabSlot(int)
{
    electronicsTabEnable();
    leaveLiveView(ui);
    followAmplifierPage(ui);
}

void Quarvel::ElectronicsResistorTabSlot(int index)
{
    ui.evaluatePB->setEnabled(index != 4);
}

void Quarvel::ElectronicsRlcTabSlot(int index)
{
    ui.evaluatePB->setEnabled(index != 2);
}

void Quarvel::ElectronicsBjtTabSlot(int index)
{
    ui.evaluatePB->setEnabled(true);
    if (index == 4) {
        ui.evaluatePB->setEnabled(false);
        leaveLiveView(ui);
    } else if (ui.realTimeViewTB->isChecked()) {
        // The live view follows the amplifier page in front, so that the table
        // never shows another page's rows.
        realTimeView(true);
    }
}

void Quarvel::ElectronicsJfetTabSlot(int index)
{
    ui.evaluatePB->setEnabled(true);
    if (index == 1) {
        ui.evaluatePB->setEnabled(false);
        leaveLiveView(ui);
    }
}

void Quarvel::MathTabSlot(int)
{
    mathTabEnable();
}

// The fixed page map: the widget that stands for the visible page (what PRINT
// renders) and, when run is true, the page's report.
void Quarvel::exposedWidget(bool run)
{
    exposedPage = nullptr;
    using Report = void (Quarvel::*)();
    Report report = nullptr;

    switch (ui.mainTab->currentIndex()) {
    case Electronics:
        switch (ui.electronicsMainTab->currentIndex()) {
        case Resistor: {
            static const Report reports[] = {&Quarvel::ElectronicsOhmEval, &Quarvel::ElectronicsResEval,
                                             &Quarvel::ElectronicsVoltDividerEval,
                                             &Quarvel::ElectronicsAttenuatorEval, nullptr};
            const int i = ui.resistorIndex->currentIndex();
            if (i >= 0 && i <= 4) {
                exposedPage = ui.resistorStackedWidget;
                report = reports[i];
            }
            break;
        }
        case Rlc: {
            static const Report reports[] = {&Quarvel::ElectronicsInductorEval,
                                             &Quarvel::ElectronicsMultiLayerInductorEval, nullptr,
                                             &Quarvel::ElectronicsRlcEval};
            const int i = ui.rlcIndex->currentIndex();
            if (i >= 0 && i <= 3) {
                exposedPage = ui.rlcStackedWidget;
                report = reports[i];
            }
            break;
        }
        case Bjt:
            switch (ui.bjtTabWidget->currentIndex()) {
            case 0: exposedPage = ui.bjt1; report = &Quarvel::ElectronicsBjt1ReportSlot; break;
            case 1: exposedPage = ui.bjtDiff; report = &Quarvel::ElectronicsBjt2ReportSlot; break;
            case 2: exposedPage = ui.cascode; report = &Quarvel::ElectronicsBjt3ReportSlot; break;
            case 3: exposedPage = ui.bjtSwitch; report = &Quarvel::ElectronicsBjt4ReportSlot; break;
            case 4:
                if (ui.bjtEquationTab->currentIndex() == 0)
                    exposedPage = ui.equationPixmapDc;
                else if (ui.bjtEquationTab->currentIndex() == 1)
                    exposedPage = ui.equationPixmapAc;
                break;
            default: break;
            }
            break;
        case Jfet:
            if (ui.jfetTabWidget->currentIndex() == 0) {
                exposedPage = ui.jfetAmpWidget;
                report = &Quarvel::ElectronicsJfet1ReportSlot;
            } else if (ui.jfetTabWidget->currentIndex() == 1) {
                if (ui.fetEquationTab->currentIndex() == 0)
                    exposedPage = ui.equationFetPixmapDc;
                else if (ui.fetEquationTab->currentIndex() == 1)
                    exposedPage = ui.equationFetPixmapAc;
            }
            break;
        case OpAmp:
            exposedPage = ui.opampWidget;
            report = &Quarvel::ElectronicsOpAmpReport;
            break;
        case Pcb: {
            static const Report reports[] = {&Quarvel::ElectronicsTraceWidthEval, &Quarvel::ElectronicsViasEval,
                                             &Quarvel::ElectronicsTraceDelayEval, &Quarvel::ElectronicsZTraceEval,
                                             &Quarvel::ElectronicsTraceCrossTalkEval};
            const int i = ui.pcbIndex->currentIndex();
            if (i >= 0 && i <= 4) {
                exposedPage = ui.pcbStackedWidget;
                report = reports[i];
            }
            break;
        }
        case Wire: {
            static const Report reports[] = {&Quarvel::ElectronicsWireEval, &Quarvel::ElectronicsCoaxialCableEval,
                                             &Quarvel::ElectronicsTwistedCableEval};
            const int i = ui.wireIndex->currentIndex();
            if (i >= 0 && i <= 2) {
                exposedPage = ui.wireStackedWidget;
                report = reports[i];
            }
            break;
        }
        case Power: {
            static const Report reports[] = {&Quarvel::ElectronicsUnregulatedPowerReport,
                                             &Quarvel::ElectronicsZenerPowerEval, &Quarvel::ElectronicsVoltMulReport};
            const int i = ui.powerIndex->currentIndex();
            if (i >= 0 && i <= 2) {
                exposedPage = ui.powerStackedWidget;
                report = reports[i];
            }
            break;
        }
        case Noise:
            exposedPage = ui.noiseWidget;
            report = &Quarvel::ElectronicsNoiseEval;
            break;
        case Dummies: {
            static const Report reports[] = {&Quarvel::ElectronicsForDummiesLed,
                                             &Quarvel::ElectronicsForDummiesNE555eval, nullptr};
            const int i = ui.dummiesIndex->currentIndex();
            if (i >= 0 && i <= 2) {
                exposedPage = ui.dummiesStackedWidget;
                report = reports[i];
            }
            break;
        }
        default: break;
        }
        break;

    case ElectRelated:
        switch (ui.electronicsRelatedWidget->currentIndex()) {
        case 0: exposedPage = ui.heatsink; report = &Quarvel::ElectronicsHeatSinkReport; break;
        case 1: exposedPage = ui.tecContainer; report = &Quarvel::ElectronicsTecReport; break;
        case 2: exposedPage = ui.stepMotorWidget; report = &Quarvel::ElectronicsStepMotorReport; break;
        case 3: {
            static const Report reports[] = {&Quarvel::ElectronicsAntennaReport, &Quarvel::ElectronicsHelixReport,
                                             &Quarvel::ElectronicsYagiReport};
            const int i = ui.antennaIndex->currentIndex();
            if (i >= 0 && i <= 2) {
                exposedPage = ui.antennaStackedWidget;
                report = reports[i];
            }
            break;
        }
        default: break;
        }
        break;

    case Math:
        switch (ui.mathTabWidget->currentIndex()) {
        case 0: exposedPage = ui.widgetTrigonometry; break;
        case 1: exposedPage = ui.calculator; report = &Quarvel::MathCalculatorEval; break;
        case 2: exposedPage = ui.signalAnalysis; break;
        case 3: exposedPage = ui.polynomials; report = &Quarvel::MathPolynomialsEval; break;
        case 4: exposedPage = ui.numericalBases; report = &Quarvel::MathNumericalBasesEval; break;
        default: break;
        }
        break;

    case Conversion:
        exposedPage = ui.conversionStackedWidget;
        break;

    case Mechanics: {
        static const Report reports[] = {&Quarvel::MechanicalFalling, &Quarvel::MechanicalImpact,
                                         &Quarvel::MechanicalVibration, &Quarvel::MechanicsBeamEvaluate,
                                         &Quarvel::MechanicsMetalWeightEval};
        const int i = ui.mechanicsIndex->currentIndex();
        if (i >= 0 && i <= 4) {
            exposedPage = ui.mechanicsStackedWidget;
            report = reports[i];
        }
        break;
    }

    case Encyclopedia:
        switch (ui.encyclopediaMainTab->currentIndex()) {
        case 0: exposedPage = ui.encyclopediaMKSTB; break;
        case 1: exposedPage = ui.siPrefixesTB; break;
        case 2: exposedPage = ui.physicalConstantsTB; break;
        case 3: exposedPage = ui.mechanicalTB; break;
        default: break;
        }
        break;

    case Credits: exposedPage = ui.credits; break;
    case About: exposedPage = ui.license; break;
    default: break; // the Library has nothing to print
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
    if (ui.electronicsMainTab->currentIndex() == Bjt) {
        switch (ui.bjtTabWidget->currentIndex()) {
        case 0: ElectronicsBjt1Show(checked); break;
        case 1: ElectronicsBjt2Show(checked); break;
        case 2: ElectronicsBjt3Show(checked); break;
        case 3: ElectronicsBjt4Show(checked); break;
        default: break;
        }
    }
    if (ui.electronicsMainTab->currentIndex() == Jfet && ui.jfetTabWidget->currentIndex() == 0)
        ElectronicsJfet1Show(checked);
}

void Quarvel::relatedHelp()
{
    // Another tab in front: the help of the Electronics tab's hidden page would
    // not be about what the user looks at.
    if (!amplifierInFront(ui))
        return;
    if (ui.electronicsMainTab->currentIndex() == Bjt) {
        switch (ui.bjtTabWidget->currentIndex()) {
        case 0: ElectronicsBjt1Help(); break;
        case 1: ElectronicsBjt2Help(); break;
        case 2: ElectronicsBjt3Help(); break;
        case 3: ElectronicsBjt4Help(); break;
        default: break;
        }
    }
    if (ui.electronicsMainTab->currentIndex() == Jfet && ui.jfetTabWidget->currentIndex() == 0)
        ElectronicsJfet1Help();
}
