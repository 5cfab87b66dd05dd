// Start-up and shutdown steps of the pages. The main window's constructor runs
// the steps A..H at fixed points between its signal connections, because some of
// them rely on a connection made just before (see Quarvel::Quarvel).

#include "quarvel.h"

#include <QDoubleValidator>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QUrl>

#include "calc/conversion/radiation.h"
#include "deferredcontent.h"
#include "highlighter.h"
#include "paths.h"
#include "textlimit.h"
#include "quarvelform.h"

namespace {
// The kept math script, read from the user's copy when there is one.
const char *const latestScript = "script/_latestMathEditor.ms";
} // namespace

// A: the math editor's highlighter and the script of the last session, and
// the calculator's expression box.
void Quarvel::pageStartupA()
{
    setUpCalculatorBox();
    highlighter = new Highlighter(ui.calculatorEditor->document());
    const QString readable = Paths::readableSysFile(QLatin1String(latestScript));
    const QString writable = Paths::writableSysFile(QLatin1String(latestScript));
    MathCalculatorLoad(readable);
    // Kept in the user's own data folder, or two copies that differ: the
    // user is told which one is read (unless it could not be) and kept, why,
    // and where the other is.
    const QString where = Paths::keptCopyNote(QLatin1String(latestScript), QStringLiteral("The calculator's script"),
                                              unreadKeptScript.isEmpty());
    if (!where.isEmpty())
        logPrint("%s", where.toUtf8().constData());
    // An installed program reads the shipped script until the user has a copy
    // of its own, which is then written: that copy did not exist at start.
    lossyKeptCopy.clear();
    if (QFileInfo(readable).absoluteFilePath() != QFileInfo(writable).absoluteFilePath()) {
        keptScriptFile = {writable, false, QString()};
        if (!lossyKeptScript.isEmpty())
            lossyKeptCopy = writable;
    }
}

// B: hidden result labels, Encyclopedia pages, pictures read from files, hidden
// widgets, the metal-weight page's first shape.
void Quarvel::pageStartupB()
{
    ui.lm317AlertLB->hide();

    // The Encyclopedia pages are laid out when their tab is first shown
    // (loadEncyclopedia): their tables take a quarter of the start-up time.

    // Pictures that live beside the program, read when their page is first
    // shown; a missing file leaves its label empty.
    const struct
    {
        QLabel *label;
        const char *file;
    } pictures[] = {
        {ui.equationPixmapDc, "electronics/bjt/bjtDocDc1.png"},
        {ui.equationPixmapAc, "electronics/bjt/bjtDocAc1.png"},
        {ui.equationFetPixmapDc, "electronics/fet/fetDocDc1.png"},
        {ui.equationFetPixmapAc, "electronics/fet/fetDocAc2.png"},
        {ui.resCC1, "electronics/resistor/resistenceColorCode_1.png"},
        {ui.resCC3, "electronics/resistor/markingCode.png"},
        {ui.resCC4, "electronics/resistor/markingCode_1.png"},
    };
    for (const auto &p : pictures)
        DeferredContent::setPictureLater(p.label, Paths::sysFile(QLatin1String(p.file)));

    QWidget *const hidden[] = {ui.rlcCalcIndGB,    ui.rlcCalcFreqGB,      ui.bjt1RB,
                               ui.bjt1RBUnitCB,    ui.bjt1Vin,            ui.bjt1VinUnitCB,
                               ui.mechBeamThickLB, ui.mechBeamThick,      ui.mechBeamThickUnitCB,
                               ui.mechBeamDiaLB,   ui.mechBeamDia,        ui.mechBeamDiaUnitCB};
    for (QWidget *w : hidden)
        w->hide();

    // The Credits text can be edited on screen like the log; Tab moves on to
    // the next control instead of writing a tab into it, so a keyboard user
    // is not held there.
    ui.credits->setTabChangesFocus(true);

    MechanicsMetalWeightType(0);
}

// The four Encyclopedia pages, read once, the first time their tab is shown.
// A missing page leaves its tab empty. Built as local-file addresses, so a
// program folder whose name holds "#", "?" or "%" still names the right file.
void Quarvel::loadEncyclopedia()
{
    if (encyclopediaLoaded)
        return;
    encyclopediaLoaded = true;
    // The pages replace the placeholder texts the form holds for them.
    for (QWidget *page : {static_cast<QWidget *>(ui.encyclopediaMKSTB), static_cast<QWidget *>(ui.siPrefixesTB),
                          static_cast<QWidget *>(ui.physicalConstantsTB), static_cast<QWidget *>(ui.mechanicalTB)})
        DeferredContent::dropText(page);
    const QString help = Paths::appDir() + QStringLiteral("/sys/help/");
    ui.encyclopediaMKSTB->setSource(QUrl::fromLocalFile(help + QStringLiteral("mks.htm")));
    ui.siPrefixesTB->setSource(QUrl::fromLocalFile(help + QStringLiteral("siPrefixes.htm")));
    ui.physicalConstantsTB->setSource(QUrl::fromLocalFile(help + QStringLiteral("physicalConstant.htm")));
    ui.mechanicalTB->setSource(QUrl::fromLocalFile(help + QStringLiteral("mechanical.htm")));
}

// C: disabled trigonometry inputs, the thermoelectric cooler and rectifier
// tables, the datasheet library, the Photon page's validator.
void Quarvel::pageStartupC()
{
    ui.trigA->setEnabled(false);
    ui.trigAlpha->setEnabled(false);
    ui.trigBeta->setEnabled(false);

    ElectronicsLoadPeltierData();
    if (peltierList.isEmpty())
        logPrint("No thermoelectric modules (sys/electronics/peltier.dat missing or without usable lines): "
                 "the T.E.C. page computes from the values typed in.");
    ElectronicsLoadRectifierData();

    libraryLoad(Paths::sysFile(QStringLiteral("library.dat")));
    libraryKeys();
    // A pasted search text is searched whole or refused with a word, never cut.
    TextLimit::refuseBeyond(ui.libraryEditLE, 32767, [this] {
        QMessageBox::critical(this, QStringLiteral("TEXT TOO LONG"),
                              QStringLiteral("The search box holds at most 32,767 characters: the text would make "
                                             "it longer, so it is not put in and the box keeps its text."));
    });

    auto *validator =
        new QDoubleValidator(0.0, conversion::photonFieldTop, conversion::photonFieldDecimals, this);
    ui.photEnergy->setValidator(validator);
    ui.photFlux->setValidator(validator);
    ui.photPower->setValidator(validator);
}

// D: the op-amp table.
void Quarvel::pageStartupD()
{
    ElectronicsLoadOpAmpData();
}

// E: the op-amp page's first selection: the sixteenth model when the table has
// sixteen, otherwise the first. Without any model the page has nothing to
// design with, so its inputs are disabled.
void Quarvel::pageStartupE()
{
    if (opAmpList.isEmpty()) {
        ui.opampWidget->setEnabled(false);
        logPrint("No op-amp models (sys/electronics/opamp.dat): the OP.AMP page is disabled.");
    } else {
        const int first = opAmpList.size() >= 16 ? 15 : 0;
        if (ui.opampSelectCB->currentIndex() == first)
            ElectronicsOpAmpType(first);
        else
            ui.opampSelectCB->setCurrentIndex(first);
    }
    ui.opampInput2GB->hide();
}

// F: the first frequency conversion.
void Quarvel::pageStartupF()
{
    ConversionFrequencyEval();
}

// G: the first evaluation of the unregulated power supply, and of every other
// page that shows results, so that no page opens with figures its inputs
// contradict (a placeholder 0.0 beside real inputs). The converters start on one
// quantity, taken from one box, in all their units.
void Quarvel::pageStartupG()
{
    ElectronicsUnregulatedPowerEval();
    // the amplifier pages put their default Cbe (from gm, fT and Ccb) in its box
    ElectronicsBjt1ChangedSlot(0);
    ElectronicsBjt2ChangedSlot(0);
    ElectronicsBjt3ChangedSlot(0);
    if (!peltierList.isEmpty())
        ElectronicsPeltierChanged(ui.tecArchive->currentIndex() < 0 ? 0 : ui.tecArchive->currentIndex());
    else
        ElectronicsTECeval();
    ElectronicsLM317Eval();
    heatSinkEval();
    ElectronicsStepMotorEval();
    ElectronicsSolenoidForceEval();
    ElectronicsVoltMultEval();
    MathTrigonometryEval();
    MathNumericalBasesEval();

    conversionPower(0, ui.pc1->value());
    conversionEnergy(0, ui.ec1->value());
    conversionPressure(0, ui.ps1->value());
    conversionTemperature(0, ui.tempKelvin->value());
    conversionLength(1, ui.lengthCnvMks_2->value());
    ConversionAirFlowEval();
    ConversionPhotonWavelength(ui.photWave->value());
    ConversionWeightMassEval();
}

// H: the noise page's parameter panel.
void Quarvel::pageStartupH()
{
    ElectronicsNoiseThermal();
}

// Shutdown: the math editor's script is kept for the next session, in the file
// chosen at start.
void Quarvel::pageShutdown()
{
    MathCalculatorSave(keptScriptPath());
}
