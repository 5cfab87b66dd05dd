// OP.AMP: the op-amp designer page. The model table is read once at start-up;
// the page's limits follow the chosen model and supply, and Evaluate prints the
// design of the configuration shown in the tool box.

#include "quarvel.h"

#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <QFileInfo>
#include <QPixmap>
#include <QSignalBlocker>

#include "app/dialogs/parammodifier.h"
#include "app/shell/paths.h"
#include "fileio/regularfile.h"
#include "calc/electronics/opampdesign.h"
#include "calc/electronics/opamptable.h"
#include "calc/units.h"
#include "quarvelform.h"
#include "sidelists.h"

namespace {

OpAmpData toData(const OpAmpModel &m)
{
    OpAmpData d;
    d.name = QString::fromStdString(m.name);
    d.description = QString::fromStdString(m.description);
    d.minSupply = m.minSupply;
    d.maxSupply = m.maxSupply;
    d.gbw = m.gbw;
    d.slewRate = m.slewRate;
    d.offsetVoltage = m.offsetVoltage;
    d.noiseDensity = m.noiseDensity;
    d.biasCurrent = m.biasCurrent;
    d.cmrr = m.cmrr;
    d.outputCurrent = m.outputCurrent;
    d.inputHeadroomNeg = m.inputHeadroomNeg;
    d.inputHeadroomPos = m.inputHeadroomPos;
    d.outputSwingNeg = m.outputSwingNeg;
    d.outputSwingPos = m.outputSwingPos;
    d.written = m.written;
    return d;
}

OpAmpModel toModel(const OpAmpData &d)
{
    OpAmpModel m;
    m.name = d.name.toStdString();
    m.description = d.description.toStdString();
    m.minSupply = d.minSupply;
    m.maxSupply = d.maxSupply;
    m.gbw = d.gbw;
    m.slewRate = d.slewRate;
    m.offsetVoltage = d.offsetVoltage;
    m.noiseDensity = d.noiseDensity;
    m.biasCurrent = d.biasCurrent;
    m.cmrr = d.cmrr;
    m.outputCurrent = d.outputCurrent;
    m.inputHeadroomNeg = d.inputHeadroomNeg;
    m.inputHeadroomPos = d.inputHeadroomPos;
    m.outputSwingNeg = d.outputSwingNeg;
    m.outputSwingPos = d.outputSwingPos;
    m.written = d.written;
    return m;
}

// The boxes whose bounds follow the model and the supply; their signals are
// blocked while the bounds move so that no slot runs from here.
std::vector<QDoubleSpinBox *> limitBoxes(Ui_QuarvelClass &ui)
{
    return {ui.opampSupply,  ui.opampVin1Min, ui.opampVin1Max, ui.opampVin2Min, ui.opampVin2Max,
            ui.opampOutMin,  ui.opampOutMax,  ui.opampFtMin,   ui.opampFtMax};
}

// Input and output bounds for rails at +rail and -rail. A box whose value falls
// outside its new range is moved into it.
void setSignalLimits(Ui_QuarvelClass &ui, const OpAmpData &m, double rail)
{
    ui.opampVin1Min->setMinimum(-(rail + m.inputHeadroomNeg));
    ui.opampVin1Max->setMaximum(rail - m.inputHeadroomPos);
    ui.opampVin2Min->setMinimum(-(rail + m.inputHeadroomNeg));
    ui.opampVin2Max->setMaximum(rail - m.inputHeadroomPos);
    ui.opampOutMin->setMinimum(-(rail + m.outputSwingNeg));
    ui.opampOutMax->setMaximum(rail - m.outputSwingPos);
}

// The configuration of the list's item at index, known by the item's widget
// (the items may be reordered in the form); -1 for an index without one.
int configurationOf(const Ui_QuarvelClass &ui, int index)
{
    // in the order of OpAmpConfiguration
    return SideLists::itemRow(ui.opAmpIndex, index,
                              {ui.inverting, ui.notInverting, ui.invertingSummer, ui.difference});
}

OpAmpInput readPage(const Ui_QuarvelClass &ui)
{
    OpAmpInput in;
    in.configuration = configurationOf(ui, ui.opAmpIndex->currentIndex());
    in.r1 = ui.opampR1->value() * units::factor(units::milliOhm, ui.opampR1UnitCB->currentIndex());
    in.ambient = ui.opampAmbientTemp->value();
    in.vin1Min = ui.opampVin1Min->value();
    in.vin1Max = ui.opampVin1Max->value();
    in.vin2Min = ui.opampVin2Min->value();
    in.vin2Max = ui.opampVin2Max->value();
    in.outMin = ui.opampOutMin->value();
    in.outMax = ui.opampOutMax->value();
    in.fMin = ui.opampFtMin->value();
    in.fMax = ui.opampFtMax->value();
    in.supply = ui.opampSupply->value();
    in.printData = ui.opampPrintDataCB->isChecked();
    return in;
}

} // namespace

bool Quarvel::ElectronicsLoadOpAmpData()
{
    // Read as bytes: the reader takes LF, CR LF and lone CR line ends alike
    // (text mode would drop every CR, joining the lines of a CR-only file).
    // Only a regular file is read: a FIFO in its place would hold the start.
    // A missing table is no news; one that is there as a name but cannot be
    // read (a FIFO, a link that leads nowhere or round in a loop) is named
    // with the reason.
    const QString path = Paths::sysFile(QStringLiteral("electronics/opamp.dat"));
    FileBytes file = readRegularFile(path);
    if (!file.ok) {
        if (!file.absent)
            logPrint("%s", fileReadError(path, file).toUtf8().constData());
        return false;
    }
    std::istringstream in(std::move(file.bytes));
    const OpAmpTable table = readOpAmpTable(in);

    ui.opampSelectCB->clear();
    opAmpList.clear();
    for (const OpAmpModel &model : table.models) {
        opAmpList.append(toData(model));
        ui.opampSelectCB->addItem(opAmpList.last().name);
    }
    for (const std::string &note : table.notes)
        logPrint("%s", note.c_str());
    return true;
}

void Quarvel::ElectronicsOpAmpSwitch(int index)
{
    static const char *const pictures[] = {":/Quarvel/images/opAmpInv.png", ":/Quarvel/images/opAmpNotInv.png",
                                           ":/Quarvel/images/opAmpInvSum.png", ":/Quarvel/images/opAmpDiff.png"};
    static_assert(std::size(pictures) == opAmpConfigurationCount, "one picture for each configuration");
    const int configuration = configurationOf(ui, index);
    if (configuration < 0)
        return;
    ui.opampPixmap->setPixmap(QPixmap(QString::fromLatin1(pictures[configuration])));
    ui.opampInput2GB->setVisible(configuration >= OpAmpInvertingSummer);
}

void Quarvel::ElectronicsOpAmpShowData()
{
    const int index = ui.opampSelectCB->currentIndex();
    if (index < 0 || index >= opAmpList.size())
        return;
    const OpAmpData m = opAmpList.at(index);

    // Supplies show whole volts unless that would round a rating: ±2.75 V
    // must not read as ±3 V. The other figures show one decimal, or as many
    // as the table gives them (up to 6): a precision part's 0.01 mV offset is
    // not 0.0 mV.
    const auto supplyDecimals = [](double v) { return v == std::round(v) ? 0 : 2; };
    const auto figureDecimals = [](double v) {
        int decimals = 1;
        while (decimals < 6 && QString::number(v, 'f', decimals).toDouble() != v)
            ++decimals;
        return decimals;
    };
    struct Row { const char *label; const char *unit; double value; };
    const Row rows[13] = {
        {"Min. supply voltage:", "±V", m.minSupply / 2},
        {"Max. supply voltage:", "±V", m.maxSupply / 2},
        {"GBW:", "MHz", m.gbw},
        {"Slew rate:", "V/us", m.slewRate},
        {"Vos:", "mV", m.offsetVoltage},
        {"Input bias current:", "pA", m.biasCurrent},
        {"Vn at 1 kHz:", "nV/rtHz", m.noiseDensity},
        {"CMRR:", "dB", m.cmrr},
        {"Output current:", "mA", m.outputCurrent},
        {"Input C.M.H. (to negative):", "V", m.inputHeadroomNeg},
        {"Input C.M.H. (to positive):", "V", m.inputHeadroomPos},
        {"Output swing (to negative):", "V", m.outputSwingNeg},
        {"Output swing (to positive):", "V", m.outputSwingPos},
    };
    ParamModifier dialog(13, this);
    for (unsigned row = 0; row < 13; ++row) {
        const double v = rows[row].value;
        dialog.setParam(row, QString::fromUtf8(rows[row].label), QString::fromUtf8(rows[row].unit), v,
                        row < 2 ? supplyDecimals(v) : figureDecimals(v), -1000000, 1000000, 1, QString());
        dialog.setParamEnabled(row, false);
    }
    dialog.setWindowTitle(m.name);
    dialog.exec();
}

void Quarvel::ElectronicsOpAmpType(int index)
{
    if (index < 0 || index >= opAmpList.size())
        return;
    const OpAmpData m = opAmpList.at(index);

    std::vector<QSignalBlocker> blockers;
    blockers.reserve(9);
    for (QDoubleSpinBox *box : limitBoxes(ui))
        blockers.emplace_back(box);

    ui.opampSelectCB->setToolTip(m.description);
    // The supply box offers the model's own range, half the total supply on
    // each rail, kept inside the rating at the box's decimals (±2.75 V shows
    // as ±2.7 V, not ±2.8 V); the limits follow the value the box shows.
    const double scale = std::pow(10.0, ui.opampSupply->decimals());
    const double lowest = std::ceil(m.minSupply / 2 * scale - 1e-6) / scale;
    const double highest = std::floor(m.maxSupply / 2 * scale + 1e-6) / scale;
    ui.opampSupply->setRange(lowest, highest);
    ui.opampSupply->setValue(highest);
    setSignalLimits(ui, m, ui.opampSupply->value());
    ui.opampFtMin->setMaximum(m.gbw * 1000);
    ui.opampFtMax->setMaximum(m.gbw * 1000);
}

void Quarvel::ElectronicsOpAmpSupply(double supply)
{
    const int index = ui.opampSelectCB->currentIndex();
    if (index < 0 || index >= opAmpList.size())
        return;
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(9);
    for (QDoubleSpinBox *box : limitBoxes(ui))
        blockers.emplace_back(box);
    setSignalLimits(ui, opAmpList.at(index), supply);
}

void Quarvel::ElectronicsOpAmpReport()
{
    const int index = ui.opampSelectCB->currentIndex();
    if (index < 0 || index >= opAmpList.size()) {
        logPrint("No op-amp model is selected: there is nothing to design with.");
        return;
    }
    const OpAmpModel model = toModel(opAmpList.at(index));
    const OpAmpInput in = readPage(ui);
    logPrintLines(opAmpReport(model, in, evaluateOpAmp(model, in)));
}

void Quarvel::ElectronicsOpAmpEval(OpAmpOutput &out)
{
    const int index = ui.opampSelectCB->currentIndex();
    if (index < 0 || index >= opAmpList.size())
        return;
    out = evaluateOpAmp(toModel(opAmpList.at(index)), readPage(ui));
}
