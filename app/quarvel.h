#pragma once
// Quarvel: the main window. It owns the whole form, holds every calculator slot
// and the little data several of them share, and writes every report line into
// the log pane below the tabs.
//
// The calculator slots are declared here page group by page group; each group's
// bodies live in app/pages/<group>_slots.cpp and its engineering in calc/. A
// group keeps the extra helpers it needs (non-slot member functions and data) in
// its own block at the end of the class.

#include <QHash>
#include <QMap>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/library/libraryentry.h"
#include "app/shell/componentdata.h"

class QLabel;
class QDoubleSpinBox;
class QListWidgetItem;
class QPrinter;
class QTreeWidgetItem;
class Highlighter;
class QtMathParser;
namespace ScriptFile {
struct Reading;
}
class QComboBox;
class QCloseEvent;
struct OpAmpOutput;
// The generated form's widgets are declared in quarvelform.h (its captions and
// layouts are set up in a source of their own): only the files that touch its
// widgets include it, and a changed label rebuilds none of them.
namespace Ui {
class QuarvelClass;
}

class Quarvel : public QWidget
{
    Q_OBJECT

public:
    explicit Quarvel(QWidget *parent = nullptr);
    ~Quarvel() override;

    // One report line, printf-style, read as UTF-8; a line longer than the
    // pane lays out quickly (logLineLimit) is cut with a note of what was left
    // out. Shows the log pane when it is hidden.
    void logPrint(const char *fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    // The same line, appended to the log only from the event loop: for the
    // message handler, whose messages come from inside the framework's own work
    // (the layout of the log pane among it), where the log must not change.
    void logPrintLater(const char *fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    // Appends the lines that wait (the event loop does this by itself); false,
    // and nothing appended, while the log is being changed.
    bool flushLogQueue();
    // Each line of a report built by the calculators (UTF-8), through logPrint.
    void logPrintLines(const std::vector<std::string> &lines);
    // A resistance with its unit prefix chosen from pΩ to TΩ; fmt takes a double
    // and a string, for example "\tR1 = %7.3lf %s".
    void logPrintOhm(const char *fmt, double ohms);
    // 0..4: how many times v must be multiplied by 1000 before its printed
    // integer part is no longer zero (4 at most).
    int subUnitPrefixIndex(const char *fmt, double v);

    // Prints the log on the given printer (the "Print" item prints on the
    // default printer through this); a long log shows its progress and can
    // be cancelled, and the log then says what went to the printer.
    void printLogOn(QPrinter *printer);

    // Opens the print preview of the remembered page (exposedPage).
    void printPreview();

    // Saves what must not be lost (the math script) when the program is about to
    // end abnormally, for example on a fatal framework message.
    void emergencySave();
    // True while the close asks the user what to do with a script it cannot
    // keep (its question, or the file dialog of its "Save as...", open).
    bool closeIsAsking() const { return closeAsking; }

    // Reads the datasheet library index at path into the tree and libraryIndex,
    // libraryRoot and libraryReader; false (and a log line) when it cannot be read.
    bool libraryLoad(const QString &path);

    // Signal connections the constructor made, and the numbers of those it
    // could not make (a renamed widget or slot shows up here).
    int connectionsMade() const { return madeConnections; }
    const QList<int> &connectionsFailed() const { return failedConnections; }

private:
    // Owns the form; declared before ui, which refers to it.
    std::unique_ptr<Ui::QuarvelClass> form;

public:
    // The form's widgets by object name (ui.outputLog); include "quarvelform.h"
    // to reach them.
    Ui::QuarvelClass &ui;

    // ---------------------------------------------------------------- shell
public slots:
    void paintRequested(QPrinter *printer);
    void LogContextMenu(const QPoint &);
    void execReportSlot();
    void realTimeView(bool checked);
    void relatedHelp();
    void electronicsTabEnable();
    void mathTabEnable();
    void libraryItemClicked(QTreeWidgetItem *, int);
    void librarySearchItemClicked(QListWidgetItem *);
    void libraryExandAll();
    void libraryCollapseAll();
    void librarySearch();
    void libraryCheck();
    void libraryPdfInfo();
    void MainTabSlot(int index);
    void ElectronicsTabSlot(int index);
    void ElectronicsResistorTabSlot(int index);
    void exposedWidget(bool run = false);
    void MathTabSlot(int index);
    void ElectronicsRlcTabSlot(int index);
    void ElectronicsBjtTabSlot(int index);
    void ElectronicsJfetTabSlot(int index);
    void printSlot();
    void printLog();
    void hideLog();
    void showLog();

    // ------------------------------------------- Resistor (resistor_slots.cpp)
public slots:
    void ElectronicsResistorSwitch(int index);
    void ElectronicsResistorDocSwitch(int index);
    void ElectronicsOhmMeasure(int index);
    void ElectronicsOhmVariables(int index);
    void ElectronicsOhmEval(int unitIndex);
    void ElectronicsOhmPackage(int index);
    void ElectronicsOhmVolt(double);
    void ElectronicsOhmAmpere(double);
    void ElectronicsOhmResistance(double);
    void ElectronicsOhmWatt(double);
    void ElectronicsAttenuatorType(int index);
    void ElectronicsOhmEval();
    void ElectronicsResEval();
    void ElectronicsVoltDividerEval();
    void ElectronicsAttenuatorEval();
    void ElectronicsResCalc(double value);
    // The Ohm's law boxes in SI units; factor (when given) receives the factor of
    // the box's unit.
    double ElectronicsOhmGetVolt(double *factor = nullptr);
    double ElectronicsOhmGetAmpere(double *factor = nullptr);
    double ElectronicsOhmGetOhm(double *factor = nullptr);
    double ElectronicsOhmGetWatt(double *factor = nullptr);

    // ------------------------------------ RLC and coils (rlc_slots.cpp)
public slots:
    void ElectronicsRlcSwitch(int index);
    void ElectronicsMultiLayerType(bool polygon);
    void ElectronicsMultiLayerPicture();
    void ElectronicsRlcCalcSwitch(int index);
    void ElectronicsSolenoidParam(int);
    void ElectronicsSolenoidParam(double);
    void ElectronicsInductorEval();
    void ElectronicsMultiLayerInductorEval();
    void ElectronicsRlcEval();
    void ElectronicsRlcEvalDump();
    double ElectronicsRlcGetRes();
    double ElectronicsRlcGetInd();
    double ElectronicsRlcGetCap();
    double ElectronicsRlcGetFrq();
    double ElectronicsRlcGetVolt();
    void ElectronicsSolenoidForceEval();

    // ------------------------------------------------ BJT (bjt_slots.cpp)
public slots:
    void ElectronicsBjt1ChangedSlot(double);
    void ElectronicsBjt1ComboSlot(int);
    void ElectronicsBjt1Model1(bool checked);
    void ElectronicsBjt1Model2(bool checked);
    void ElectronicsBjt1ReportSlot();
    void ElectronicsBjt1Show(bool on);
    void ElectronicsBjt1Help();
    void ElectronicsBjt2ChangedSlot(double);
    void ElectronicsBjt2ComboSlot(int);
    void ElectronicsBjt2ReportSlot();
    void ElectronicsBjt2Show(bool on);
    void ElectronicsBjt2Help();
    void ElectronicsBjt3ChangedSlot(double);
    void ElectronicsBjt3ComboSlot(int);
    void ElectronicsBjt3ReportSlot();
    void ElectronicsBjt3Show(bool on);
    void ElectronicsBjt3Help();
    void ElectronicsBjt4ChangedSlot(double);
    void ElectronicsBjt4ComboSlot(int);
    void ElectronicsBjt4ReportSlot();
    void ElectronicsBjt4Show(bool on);
    void ElectronicsBjt4Help();
    void ElectronicsBjtDocDcSlot(int index);
    void ElectronicsBjtDocAcSlot(int index);

    // ---------------------------------------------- JFET (jfet_slots.cpp)
public slots:
    void ElectronicsFetDocDcSlot(int index);
    void ElectronicsFetDocAcSlot(int index);
    void ElectronicsJfet1ChangedSlot(double);
    void ElectronicsJfet1ComboSlot(int);
    void ElectronicsJfet1ReportSlot();
    void ElectronicsJfet1Show(bool on);
    void ElectronicsJfet1Help();

    // ------------------------------------------- OP.AMP (opamp_slots.cpp)
public slots:
    bool ElectronicsLoadOpAmpData();
    void ElectronicsOpAmpSwitch(int index);
    void ElectronicsOpAmpShowData();
    void ElectronicsOpAmpType(int index);
    void ElectronicsOpAmpSupply(double supply);
    void ElectronicsOpAmpReport();
    // Reads the page and the selected model and designs the configuration in
    // front into out; leaves out as it is when no model is selected.
    void ElectronicsOpAmpEval(OpAmpOutput &out);

    // --------------------------------------------------- PCB (pcb_slots.cpp)
public slots:
    void ElectronicsPcbSwitch(int index);
    void ElectronicsZTraceType(int index);
    void ElectronicsTraceWidthEval();
    void ElectronicsViasEval();
    void ElectronicsTraceDelayEval();
    void ElectronicsZTraceEval();
    void ElectronicsTraceCrossTalkEval();

    // ------------------------------------------------- Wire (wire_slots.cpp)
public slots:
    void ElectronicsWireSwitch(int index);
    void ElectronicsWireMaterial(int index);
    void ElectronicsCoaxialCableType(int index);
    void ElectronicsCoaxialPermittivity(double permittivity);
    void ElectronicsCoaxialVelocity(double velocityFactor);
    void ElectronicsTwistedCableType(int index);
    void ElectronicsWireEval();
    void ElectronicsCoaxialCableEval();
    void ElectronicsTwistedCableEval();

    // ----------------------------------------------- Power (power_slots.cpp)
public slots:
    void ElectronicsPowerSwitch(int index);
    void ElectronicsUnregulatedPowerEval();
    void ElectronicsUnregulatedPowerParam(int);
    void ElectronicsUnregulatedPowerParam(double);
    void ElectronicsUnregulatedPowerParamOut(int);
    void ElectronicsUnregulatedPowerLock(bool);
    void ElectronicsVoltMultParam(int);
    void ElectronicsVoltMultParam(double);
    void ElectronicsVoltMultCapUnit(int);
    void ElectronicsUnregulatedPowerReport();
    void ElectronicsZenerPowerEval();
    void ElectronicsVoltMulReport();
    // The voltage multiplier's live evaluation into its result label.
    void ElectronicsVoltMultEval();

    // ----------------------------------------------- Noise (noise_slots.cpp)
public slots:
    void ElectronicsNoiseSwitch(int index);
    void ElectronicsNoiseThermal();
    void ElectronicsNoiseDark();
    void ElectronicsNoiseQuantization();
    void ElectronicsNoiseEval();
    void ElectronicsNoiseThermalEval();
    void ElectronicsNoiseDarkEval();
    void ElectronicsNoiseQuantizationEval();

    // ---------------------------------------- For Dummies (dummies_slots.cpp)
public slots:
    void ElectronicsDummiesSwitch(int index);
    void ElectronicsForDummiesLedPreset(int index);
    void ElectronicsForDummiesNE555mode(int index);
    void ElectronicsLM317Vin(double v);
    void ElectronicsLM317Vout(double);
    void ElectronicsLM317Iout(double);
    void ElectronicsLM317AmbTemp(double);
    void ElectronicsLM317UseHeatSink(bool);
    void ElectronicsLM317SetJuncTemp();
    void ElectronicsLM317SetHeatSinkType();
    void ElectronicsLM317Eval();
    void ElectronicsForDummiesLed();
    void ElectronicsForDummiesNE555eval();

    // ---------------- Heat sink, T.E.C., step motor (electrelated_slots.cpp)
public slots:
    bool ElectronicsLoadPeltierData();
    bool ElectronicsLoadRectifierData();
    void ElectronicsHeatSinkSet();
    void ElectronicsPackageSet();
    void ElectronicsHeatSinkParam(int);
    void ElectronicsHeatSinkParam(double);
    void ElectronicsHeatSinkFan();
    void ElectronicsHeatSinkCoupling(int);
    void ElectronicsTecParam(double);
    void ElectronicsPeltierChanged(int index);
    void ElectronicsStepMotorParam(double);
    void ElectronicsStepMotorParam(int);
    void ElectronicsHeatSinkReport();
    void ElectronicsTecReport();
    void ElectronicsStepMotorReport();
    // Recomputes the T.E.C. page's three temperature labels from its inputs and
    // returns the cold-side temperature (NaN when the inputs allow no figures).
    double ElectronicsTECeval();
    // Recomputes the step motor page's five result labels from its inputs.
    void ElectronicsStepMotorEval();

    // ---------------------------------------- Antennas (antenna_slots.cpp)
public slots:
    void ElectronicsAntennaSwitch(int index);
    void ElectronicsAntennaReport();
    void ElectronicsHelixReport();
    void ElectronicsYagiReport();

    // ------------------------------- Math calculator (mathcalc_slots.cpp)
public slots:
    void MathCalculatorLoad(const QString &path);
    void MathCalculatorSave(const QString &path);
    void MathCalculatorEval();
    void MathCalculatorEvalCB(int);
    void MathCalculatorHelp();
    void MathCalculatorPlot();
    void MathCalculatoreMode(bool checked);
    void MathCalculatoreModeEasy(bool checked);
    void MathCalculatorLoad();
    void MathCalculatorSave();
    void MathCalculatorPostfix(QString &text);
    void MathCalculatorAddConstants(QtMathParser &parser);

    // ---------------- Trigonometry, signals, polynomials, bases (mathtools_slots.cpp)
public slots:
    void MathTrigonometryEquation(int index);
    void MathTrigonometryParam(double);
    void MathSignalAnalysisBrowse();
    void MathSignalAnalysisPlot();
    void MathPolynomialsFile();
    void MathPolynomialsEval();
    void MathNumericalBasesFrom(int);
    void MathNumericalBasesTo(int);
    void MathNumericalBasesEval();
    void MathTrigonometryEval();
    QString MathArabicToRoman(int n);

    // ----------------------------------- Conversion (conversion_slots.cpp)
public slots:
    void ElectronicsConversionSwitch(int index);
    void ElectronicsPowerConversion1(double);
    void ElectronicsPowerConversion2(double);
    void ElectronicsPowerConversion3(double);
    void ElectronicsPowerConversion4(double);
    void ElectronicsPowerConversion5(double);
    void ElectronicsPowerConversion6(double);
    void ElectronicsPowerConversion7(double);
    void ElectronicsPowerConversion8(double);
    void ElectronicsPowerConversion9(double);
    void ElectronicsPowerConversion10(double);
    void ElectronicsEnergyConversion1(double);
    void ElectronicsEnergyConversion2(double);
    void ElectronicsEnergyConversion3(double);
    void ElectronicsEnergyConversion4(double);
    void ElectronicsEnergyConversion5(double);
    void ElectronicsEnergyConversion6(double);
    void ElectronicsEnergyConversion7(double);
    void ElectronicsEnergyConversion8(double);
    void ElectronicsEnergyConversion9(double);
    void ConversionAirRectGeometry();
    void ConversionAirCircleGeometry();
    void ConversionAirFlow(double);
    void ConversionAirFlowUnitChanged(int);
    void ConversionAirFlowEval();
    void ConversionFrequencyParam(double);
    void ConversionFrequencyParam(int);
    void ConversionFrequencyEval();
    void ConversionPhotonWavelength(double nm);
    void ConversionPhotonEnergy(const QString &text);
    void ConversionPhotonFlux(const QString &text);
    void ConversionPhotonPower(const QString &text);
    void ConversionTemperatureKelvin(double);
    void ConversionTemperatureCelsius(double);
    void ConversionTemperatureFahrenheit(double);
    void ConversionTemperatureRankine(double);
    void ConversionLengthKm(double);
    void ConversionLengthMeter(double);
    void ConversionLengthCMeter(double);
    void ConversionLengthMMeter(double);
    void ConversionLengthUMeter(double);
    void ConversionLengthMile(double);
    void ConversionLengthRod(double);
    void ConversionLengthYard(double);
    void ConversionLengthCapeFoot(double);
    void ConversionLengthFoot(double);
    void ConversionLengthInch(double);
    void ConversionLengthMil(double);
    void ConversionWeightMassParam(double);
    void ConversionWeightMassParam(int);
    void ConversionWeightMassEval();
    void ConversionWeightMassGravityEval(bool local);
    void ConversionWeightMassGravityEval(double);
    void ConversionWeightMassGravityEval(int);
    void ConversionWeightMassGravityEval();
    void ConversionPressure1(double);
    void ConversionPressure2(double);
    void ConversionPressure3(double);
    void ConversionPressure4(double);
    void ConversionPressure5(double);
    void ConversionPressure6(double);
    void ConversionPressure7(double);
    void ConversionPressure8(double);
    void ConversionPressure9(double);

    // -------------------------------------- Mechanics (mechanics_slots.cpp)
public slots:
    void MechanicsSwitch(int index);
    void MechanicsBeamType(int type);
    void MechanicsMetalWeightType(int shape);
    void MechanicalFalling();
    void MechanicalImpact();
    void MechanicalVibration();
    void MechanicsBeamEvaluate();
    void MechanicsMetalWeightEval();
    // A metal-weight dimension in inches (Par) or feet (Par2) from its value and
    // the unit box that goes with it.
    double MechanicsMetalWeightPar(double p, QComboBox *cb);
    double MechanicsMetalWeightPar2(double p, QComboBox *cb);

public:
    // Generic parameter panel of the Noise page (noise_slots.cpp): rows 0..15 of
    // caption, value box and unit label.
    void paramPanelSetup(const QString &title, unsigned count, const QString &toolTip);
    bool paramPanelRow(unsigned index, const QString &caption, const QString &unit, double value,
                       int decimals, double minimum, double maximum, double step,
                       const QString &toolTip);
    // The heat-sink page's evaluation; returns the junction temperature text.
    QString heatSinkEval();

private:
    // Start-up steps of the pages, run by the constructor at fixed points
    // between the signal connections (see quarvel.cpp).
    void pageStartupA();
    void pageStartupB();
    void pageStartupC();
    void pageStartupD();
    void pageStartupE();
    void pageStartupF();
    void pageStartupG();
    void pageStartupH();
    void pageShutdown();
    // What the Math tools' pages need beyond their form (mathtools_slots.cpp).
    void mathToolsSetup();
    // Makes the numbered signal connections first..last (connections.cpp).
    void makeConnections(int first, int last);

public:
    QWidget *exposedPage = nullptr;
    // The note that the page in the preview is drawn smaller to keep within
    // its sheets is in the log (once for each preview).
    bool smallerPrintNoted = false;
    Highlighter *highlighter = nullptr;
    QList<ComponentData> peltierList;
    QList<ComponentData> rectifierList;
    QList<OpAmpData> opAmpList;
    double lm317ThermalResJA = 70.0;
    double lm317ThermalResJC = 5.0;
    double lm317HeatSinkRes = 26.0;
    unsigned paramCount = 0;
    QLabel *paramLabels[16] = {};
    QLabel *paramUnits[16] = {};
    QDoubleSpinBox *paramSpins[16] = {};
    QMap<int, LibraryEntry> libraryIndex;
    QString libraryRoot;
    QString libraryReader;
    QString libraryIndexFile;    // the index libraryLoad last read
    QString libraryIndexProblem; // why it could not be read; empty when it was
    double *plotX = nullptr;
    double *plotY = nullptr;
    int plotCount = 0;

private:
    int madeConnections = 0;
    QList<int> failedConnections;

    // Each page group's own helpers and data, below its marker. Keep to your
    // group's block.

    // == Resistor helpers ==
    // Ohm's law: quantity 0..3 is current, power, resistance, voltage.
    QDoubleSpinBox *ohmValueBox(int quantity) const;
    QComboBox *ohmUnitBox(int quantity) const;
    double ohmValue(int quantity) const; // the box in SI units
    void ohmApplyEnabled(int measure, int known);
    void ohmRecompute(int edited);
    void ohmShowResult(int quantity, double si);
    // The unit last chosen by hand in each unit list (-1: the form's); a result
    // is shown in it unless it would read as 0.000 or overflow there.
    int ohmChosenUnit[4] = {-1, -1, -1, -1};

    // == RLC and coil helpers ==

    // == BJT helpers ==
    // The BJT and JFET pages share the live result table logSheet; the class that
    // lays it out, fills it and prints the pages' reports is in
    // pages/bjt_sheet.h.
public:
    class AmplifierSheet;

private:
    // The page whose rows logSheet holds (AmplifierSheet::Page), so that a page
    // refreshes the table only while its own rows are showing.
    int liveSheetPage = 0;
    // The notes the showing table last wrote into the log, so that each is
    // written once and not on every keystroke, and the log says when one of
    // them stops applying.
    QStringList liveSheetNotes;
    // Set from a key typed into a number box of the amplifier pages until the
    // box takes its number (Tab, Enter, a click elsewhere): the table follows
    // every keystroke, the log only the number the box took.
    bool liveSheetTyping = false;
    // The notes of the table's last fill while the typing went on, for the log
    // once the box has taken its number; none when no fill waits.
    std::optional<QStringList> liveSheetHeldNotes;

    // == JFET helpers ==

    // == OP.AMP helpers ==

    // == PCB helpers ==

    // == Wire helpers ==

    // == Power helpers ==
    // Set once the missing diode data has been logged, so that it is said once
    // and not on every input change; cleared when the data is there again.
    bool rectifierNoteLogged = false;

    // == Noise helpers ==

    // == For Dummies helpers ==

    // == Heat sink, T.E.C., step motor helpers ==

    // == Antenna helpers ==

    // == Math calculator helpers ==
    // The f(y) box: no inline completion, and a length limit that refuses.
    void setUpCalculatorBox();
    // A run of the calculator over points x = start + k * step.
    struct CalculatorRun
    {
        QString expression;            // after suffixes and definitions
        unsigned long long points = 0;
        double start = 0;
        double step = 1;
        QString title, xLegend, yLegend;
        std::size_t scriptLine = 0;    // the script's "expr" line that gave it; 0: none
    };
    // Evaluates the run into plotX/plotY and opens its plot. A run that fails
    // (error box shown) leaves no points, so nothing half-computed or older can
    // be plotted as its result.
    bool calculatorIterate(CalculatorRun run);
    // Files a save must not write over. The file the editor's text was last
    // loaded from, when it was read with loss (a NUL ended it, bytes were not
    // UTF-8, characters could not be read): written back, it would lose what
    // could not be read or change characters the user never touched. And the
    // kept script when it could not be read at start: nobody has seen what it
    // holds.
    QString lossyScriptFile;
    QString unreadKeptScript, unreadKeptWhy;
    // The kept script when it was read with loss: left alone for the whole
    // session, whatever the editor loads afterwards.
    QString lossyKeptScript;
    // The user's own copy that the exit would write when the kept script is
    // not theirs to write and was read with loss: every later start would read
    // it in place of the whole script, so it is not written either.
    QString lossyKeptCopy;
    // The kept script's text as read at start (or as last written there): when
    // the editor still holds it, nothing is lost if the exit save cannot write.
    QString keptScriptText;
    // The file this window keeps its script in (chosen at start) and what it
    // held when this window last read or wrote it. Another running copy may
    // write it meanwhile; what that copy wrote is not written over unasked.
    struct KeptScriptFile
    {
        QString path;
        bool exists = false;
        QString text;
        qint64 readLimit = -1;   // the bound text was read with (-1: whole), to read it again alike
        qint64 size = -1;        // the file's size when read with a bound: a head alike can hide a change
    };
    KeptScriptFile keptScriptFile;
    // Set when closing the window has settled the kept script (saved, or the
    // user chose what to do), with the editor's text at that moment: the
    // destructor then does not save that text again.
    bool keptScriptSettled = false;
    QString keptScriptSettledText;
    // True while the close asks what to do with a script it cannot keep.
    bool closeAsking = false;
    void logScriptReading(const QString &path, const ScriptFile::Reading &reading, bool kept);
    // Why saving the editor's text to path must not write over that file; empty
    // when it may.
    QString scriptSaveRefusal(const QString &path) const;
    // The exit save of the editor's text to the kept script at path. Empty when
    // it is saved or there is nothing to save (an empty editor never replaces a
    // kept script); otherwise why it is not saved (refused, or the write failed).
    QString saveKeptScript(const QString &path);
    // The file the exit save writes: the one chosen at start.
    QString keptScriptPath() const;
    // The exit save when the window closes: when it cannot be done and the
    // editor holds text that would be lost, asks the user, who may save it
    // elsewhere, close without it, or keep the window. False: keep the window.
    bool settleKeptScriptAtClose();
    // Saves the editor's text to path chosen by the user; a refusal or failure
    // is shown in a box. False when not saved.
    bool saveScriptTo(const QString &path);
    // When text would make a file larger than the editor loads, says so in a
    // box and answers true: it is not saved.
    bool refuseScriptPastTheBound(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;

private:

    // == Math tools helpers ==

    // Shared by every Math page (mathcalc_slots.cpp):
    // the critical message box ("PARSER ERROR", "READ ERROR" and the like);
    void mathMessage(const QString &title, const QString &text);
    // the point arrays plotX/plotY: dropped (plotCount 0), or replaced by copies
    // of n points (none when n is 0);
    void clearPlotPoints();
    void setPlotPoints(const double *x, const double *y, int n);
    // a new plot window of the points (no parent, freed when it is closed or
    // the program ends) with one curve; nothing when there are no points.
    void showPlotWindow(const QString &title, const QString &xLegend, const QString &yLegend);

    // == Conversion helpers ==
    // The column converters: every box of the page but `changed` written from
    // the value typed into box `changed` (0 = the page's first box).
    void conversionPower(int changed, double value);
    void conversionEnergy(int changed, double value);
    void conversionPressure(int changed, double value);
    void conversionLength(int changed, double value);
    void conversionTemperature(int changed, double value);
    // The photon page's wavelength in nm as last typed or computed, unrounded
    // (the wavelength box shows it to 0.001 nm only, 0.000 for hard X-rays);
    // none while the page has no wavelength. Flux and power follow from it.
    std::optional<double> photonWavelengthNm;

    // == Mechanics helpers ==

    // == Shell helpers ==
    // The log pane's text is changed by one line at a time: a line that arrives
    // while a change (and the layout it starts) is under way waits in logQueue
    // and is appended once the change is over.
    bool logChanging = false;
    bool logFlushPosted = false;
    QStringList logQueue;
    void appendLogLine(const QString &text);
    void writeLogLine(const QString &text);
    void postLogFlush();
    QHash<QString, QObject *> connectionSenders; // form objects by name, while connecting
    bool encyclopediaLoaded = false;
    void loadEncyclopedia();
    // Return and Enter on the library's tree and result list open the chosen
    // document (library_slots.cpp).
    void libraryKeys();
};

// Number of characters before the first "." of v printed with fmt (the whole
// text when it has none); a minus sign counts.
int integerDigits(const char *fmt, double v);
// 0..4: how many times v must be divided by 1000 before fewer than 4 characters
// stand before its decimal point (4 at most).
int multipleUnitPrefixIndex(const char *fmt, double v);
