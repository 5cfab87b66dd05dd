// Heat sink, T.E.C. and step motor pages of the Elect-Related tab, and the
// component tables read at start-up (peltier.dat for the T.E.C. page,
// rectifier.dat for the unregulated power supply).

#include "quarvel.h"

#include <QFileInfo>
#include <QPixmap>
#include <algorithm>
#include <iterator>
#include <limits>
#include <sstream>

#include "calc/electronics/componenttable.h"
#include "calc/electronics/heatsink.h"
#include "calc/electronics/stepmotor.h"
#include "calc/electronics/thermoelectric.h"
#include "deferredcontent.h"
#include "dialogs/heatsinkselector.h"
#include "dialogs/packageselection.h"
#include "paths.h"
#include "fileio/regularfile.h"
#include "quarvelform.h"

namespace {

QString fromUtf8(const std::string &s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

// Reads the component table electronics/<fileName> beside the program into list
// and its names into box, and logs the skipped lines; false (list and box
// untouched) when the file cannot be read. A missing file is no news (the
// pages say what they lack); one that is there but cannot be read, such as a
// FIFO or a folder in its place, or a link that leads nowhere or round in a
// loop, is named with the reason.
bool loadTable(Quarvel &window, const char *fileName, componenttable::Table (*read)(std::istream &),
               QList<ComponentData> &list, QComboBox *box)
{
    const QString path = Paths::sysFile(QStringLiteral("electronics/") + QLatin1String(fileName));
    const FileBytes file = readRegularFile(path);
    if (!file.ok) {
        if (!file.absent)
            window.logPrint("%s", fileReadError(path, file).toUtf8().constData());
        return false;
    }
    std::istringstream in(file.bytes);
    const componenttable::Table table = read(in);
    box->clear();
    list.clear();
    for (const componenttable::Record &r : table.records) {
        ComponentData c;
        c.name = fromUtf8(r.name);
        std::copy(std::begin(r.values), std::end(r.values), c.values);
        list.append(c);
        box->addItem(c.name);
    }
    for (const std::string &line : componenttable::skippedLines(fileName, table))
        window.logPrint("%s", line.c_str());
    return true;
}

tec::Input tecInput(const Ui_QuarvelClass &ui)
{
    tec::Input in;
    in.qmax = ui.tecQmax->value();
    in.r = ui.tecResistance->value();
    in.i = ui.tecCurrent->value();
    in.imax = ui.tecMaxCurrent->value();
    in.qload = ui.tecLoad->value();
    in.g = ui.tecConduct->value();
    in.k = ui.tecThermal->value();
    in.rs = ui.tecHeatSinkRes->value();
    in.ambient = ui.tecAmbientTemp->value();
    return in;
}

} // namespace

// ------------------------------------------------------------ component tables

bool Quarvel::ElectronicsLoadPeltierData()
{
    return loadTable(*this, "peltier.dat", componenttable::readPeltier, peltierList, ui.tecArchive);
}

bool Quarvel::ElectronicsLoadRectifierData()
{
    return loadTable(*this, "rectifier.dat", componenttable::readRectifier, rectifierList, ui.upwrDiodeListCB);
}

// ------------------------------------------------------------------ heat sink

namespace {

heatsink::Input heatSinkInput(const Ui_QuarvelClass &ui)
{
    heatsink::Input in;
    in.power = ui.hsDevPower->value();
    in.ambient = ui.hsAmbientTemp->value();
    in.maxJunction = ui.hsMaxJuncTemp->value();
    in.rjc = ui.hsRpd->value();
    in.mounting = ui.hsCouplingTypeCB->currentIndex();
    in.rsa = ui.hsHeatSinkTermRes->value();
    in.fan = ui.heatSinkFanGB->isChecked();
    if (in.fan)
        in.fanFlow = ui.hsFanPower->value();
    return in;
}

// The sink chosen in the selector, kept on the resistance box it fills: its
// number, length and the figure put into the box.
const char *const sinkNumber = "heatSinkNumber";
const char *const sinkLength = "heatSinkLength";
const char *const sinkValue = "heatSinkValue";

// The chosen sink while the resistance box holds its figure; once a number is
// typed over it the page's figures are no longer that sink's (the same rule
// as the T.E.C. page's module). 0 when there is none.
int heldHeatSink(const Ui_QuarvelClass &ui)
{
    const QDoubleSpinBox *box = ui.hsHeatSinkTermRes;
    const QVariant put = box->property(sinkValue);
    if (!put.isValid() || put.toDouble() != box->value())
        return 0;
    return box->property(sinkNumber).toInt();
}

QString heatSinkTypeText(const Ui_QuarvelClass &ui)
{
    const int number = heldHeatSink(ui);
    return fromUtf8(number ? heatsink::typeLabel(number) : heatsink::noTypeLabel);
}

QString heatSinkLengthText(const Ui_QuarvelClass &ui)
{
    return fromUtf8(heldHeatSink(ui) ? heatsink::lengthLabel(ui.hsHeatSinkTermRes->property(sinkLength).toInt())
                                     : heatsink::noLengthLabel);
}

// The labels and the picture that name the chosen sink, while the page's
// figures are that sink's.
void showHeatSinkChoice(Ui_QuarvelClass &ui)
{
    const int number = heldHeatSink(ui);
    ui.heatSinkTypeLB->setText(heatSinkTypeText(ui));
    ui.heatSinkLengthLB->setText(heatSinkLengthText(ui));
    if (number)
        ui.heatSinkTypePreview->setPixmap(
            QPixmap(Paths::sysFile(QStringLiteral("electronics/heatsink/H%1.png").arg(number))));
    else
        ui.heatSinkTypePreview->clear();
}

} // namespace

QString Quarvel::heatSinkEval()
{
    const heatsink::Input in = heatSinkInput(ui);
    const heatsink::Result r = heatsink::solve(in);
    showHeatSinkChoice(ui);

    const QString junction = fromUtf8(heatsink::temperatureText(r.junctionTemp));
    ui.hsT1->setText(fromUtf8(heatsink::temperatureText(r.sinkTemp)));
    ui.hsT2->setText(junction);
    // (Decoded when the page is on screen: the start evaluates it hidden.)
    DeferredContent::setPicture(ui.heatSinkPixmap,
                                QStringLiteral(":/Quarvel/images/") + fromUtf8(heatsink::pictureName(in.fan, r.tooHot)));
    return junction;
}

void Quarvel::ElectronicsHeatSinkParam(int)
{
    heatSinkEval();
}

void Quarvel::ElectronicsHeatSinkParam(double)
{
    heatSinkEval();
}

void Quarvel::ElectronicsHeatSinkFan()
{
    heatSinkEval();
}

void Quarvel::ElectronicsHeatSinkCoupling(int)
{
    heatSinkEval();
}

// A cancelled dialog leaves the page as it was: the earlier choice stays valid.
void Quarvel::ElectronicsHeatSinkSet()
{
    HeatSinkSelector dialog(this);
    if (dialog.exec() != QDialog::Accepted || !heatsink::validHeatSink(dialog.selectedNumber))
        return;
    QDoubleSpinBox *box = ui.hsHeatSinkTermRes;
    box->setProperty(sinkNumber, dialog.selectedNumber);
    box->setProperty(sinkLength, dialog.selectedLength);
    box->setValue(dialog.selectedResistance);   // the page recomputes through the box's signal
    box->setProperty(sinkValue, box->value());
    // Names the sink, also where the box held its figure already.
    showHeatSinkChoice(ui);
}

void Quarvel::ElectronicsPackageSet()
{
    PackageSelection dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    int number = -1;
    double resistance = 0.0;
    dialog.getSelection(&number, &resistance);
    if (!heatsink::validPackage(number))
        return;
    ui.hsRpd->setValue(resistance);
}

void Quarvel::ElectronicsHeatSinkReport()
{
    heatsink::ReportInput in;
    in.power = ui.hsDevPower->value();
    in.maxJunction = ui.hsMaxJuncTemp->value();
    in.rjc = ui.hsRpd->value();
    in.rsa = ui.hsHeatSinkTermRes->value();
    in.ambient = ui.hsAmbientTemp->value();
    in.mounting = ui.hsCouplingTypeCB->currentText().toStdString();
    in.typeText = heatSinkTypeText(ui).toStdString();
    in.lengthText = heatSinkLengthText(ui).toStdString();
    in.fan = ui.heatSinkFanGB->isChecked();
    in.fanFlow = ui.hsFanPower->value();
    // One solve gives the temperatures and the verdict the report prints.
    const heatsink::Result r = heatsink::solve(heatSinkInput(ui));
    in.junctionText = heatsink::temperatureText(r.junctionTemp);
    in.sinkText = heatsink::temperatureText(r.sinkTemp);
    in.junctionTemp = r.junctionTemp;
    logPrintLines(heatsink::report(in));
}

// ------------------------------------------------------------------- T.E.C.

namespace {

// What a module box held when the archive's module was put into it.
const char *const tecModuleValue = "tecModuleValue";

// The module chosen from the archive while the four module boxes hold its
// data; once one of them is typed over, the figures are no longer that
// module's.
QString tecModelName(const Ui_QuarvelClass &ui, const QList<ComponentData> &modules)
{
    const int index = ui.tecArchive->currentIndex();
    if (index >= 0 && index < modules.size()) {
        const auto holds = [](const QDoubleSpinBox *box) {
            const QVariant put = box->property(tecModuleValue);
            return put.isValid() && put.toDouble() == box->value();
        };
        if (holds(ui.tecQmax) && holds(ui.tecResistance) && holds(ui.tecMaxCurrent) && holds(ui.tecThermal))
            return modules.at(index).name;
    }
    return QLatin1String(tec::handTypedText);
}

} // namespace

double Quarvel::ElectronicsTECeval()
{
    ui.tecModel->setText(tecModelName(ui, peltierList));
    const tec::Result r = tec::solve(tecInput(ui));
    if (!r.valid) {
        ui.tecOutput->setText(QLatin1String(tec::refusedText));
        ui.tecHeatSinkOutput->setText(QLatin1String(tec::refusedText));
        ui.tecDeltaT->setText(QLatin1String(tec::refusedText));
        return std::numeric_limits<double>::quiet_NaN();
    }
    ui.tecOutput->setText(fromUtf8(tec::labelText(r.cold)));
    ui.tecHeatSinkOutput->setText(fromUtf8(tec::labelText(r.hot)));
    ui.tecDeltaT->setText(fromUtf8(tec::labelText(r.delta)));
    return r.cold;
}

void Quarvel::ElectronicsTecParam(double)
{
    ElectronicsTECeval();
}

void Quarvel::ElectronicsPeltierChanged(int index)
{
    if (index < 0 || index >= peltierList.size())
        return;
    const ComponentData module = peltierList.at(index);
    // Each box that changes recomputes the page through its own signal.
    const auto put = [](QDoubleSpinBox *box, double v) {
        box->setValue(v);
        box->setProperty(tecModuleValue, box->value());
    };
    ui.tecCurrent->setValue(0.1);
    put(ui.tecQmax, module.values[3]);
    put(ui.tecResistance, module.values[0]);
    put(ui.tecMaxCurrent, module.values[1]);
    put(ui.tecThermal, tec::conductance(module.values[3], module.values[4]));
    // Names the module on the page (its data are in the boxes now), also where
    // the boxes already held them and nothing above changed.
    ElectronicsTECeval();
}

void Quarvel::ElectronicsTecReport()
{
    const tec::Input in = tecInput(ui);
    const tec::Result r = tec::solve(in);
    const std::vector<std::string> lines =
        tec::report(in, ui.tecModel->text().toStdString(), ui.tecOutput->text().toStdString(),
                    ui.tecHeatSinkOutput->text().toStdString(), ui.tecDeltaT->text().toStdString(), r.notes);
    logPrintLines(lines);
}

// --------------------------------------------------------------- step motor

void Quarvel::ElectronicsStepMotorEval()
{
    const StepMotorOutput out = stepmotor::solve(ui.stepMotSupply->value(), ui.stepMotCurr->value(),
                                                 ui.stepMotInd->value(), ui.stepMotStep->value());
    ui.stepMotOutSpeed->setText(fromUtf8(stepmotor::labelText(out.speed)));
    ui.stepMotOutSpeedRpm->setText(fromUtf8(stepmotor::labelText(out.rpm)));
    ui.stepMotOutTime->setText(fromUtf8(stepmotor::labelText(out.timePerStep)));
    ui.stepMotOutPower->setText(fromUtf8(stepmotor::labelText(out.power)));
    ui.stepMotOutTorque->setText(fromUtf8(stepmotor::labelText(out.torque)));
}

void Quarvel::ElectronicsStepMotorParam(double)
{
    ElectronicsStepMotorEval();
}

void Quarvel::ElectronicsStepMotorParam(int)
{
    ElectronicsStepMotorEval();
}

void Quarvel::ElectronicsStepMotorReport()
{
    const double supply = ui.stepMotSupply->value();
    const double current = ui.stepMotCurr->value();
    const double inductance = ui.stepMotInd->value();
    const int steps = ui.stepMotStep->value();
    const StepMotorOutput out = stepmotor::solve(supply, current, inductance, steps);
    logPrintLines(stepmotor::report(supply, current, inductance, steps, out));
}
