// Conversion: the nine live unit converters. A change of any input recomputes
// the other fields of its page at once; there is no report. The engineering
// lives in calc/conversion; these slots read and write the boxes.
//
// The live pattern: the slot of the changed box computes every other box of the
// page from the new value alone, and writes them with their signals blocked, so
// that no write runs another slot and the box being typed in is left as typed.
// A result that does not fit its box's range is shown as "out of range", one
// that is not zero but too small for the box's decimals as "below range".

#include "quarvel.h"

#include <array>
#include <iterator>
#include <optional>
#include <type_traits>

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolTip>
#include <QValidator>

#include "boxtext.h"
#include "calc/fulllist.h"
#include "numberboxguard.h"
#include "plot/decimalbox.h"
#include "noteplace.h"
#include "calc/conversion/airflow.h"
#include "calc/conversion/radiation.h"
#include "calc/conversion/unitconverters.h"
#include "calc/conversion/weightmass.h"
#include "quarvelform.h"
#include "sidelists.h"

namespace {

// A result that has no number shows a text in its box (see boxtext.h).
using boxtext::forgetMark;
using boxtext::holdsNumber;
using boxtext::markBox;

const QString outOfRangeText = QStringLiteral("out of range");
const QString noValueText = QStringLiteral("\u2014");
// Writes v into the box, or "out of range" when v does not fit (the box would
// clamp it to a bound, showing a wrong number), or "below range" when the box
// would round it to 0: the rule of every box a page writes (boxtext.h).
void showValue(QDoubleSpinBox *box, double v)
{
    boxtext::showResult(box, v);
}

// The same for a figure written out with every digit (see BoxFigure): the box
// shows those digits, more than a double holds, and its range is checked on
// them. The box holds the figure unrounded behind them, or behind its word.
void showValue(DecimalBox *box, const conversion::BoxFigure &figure)
{
    if (figure.text.empty()) {
        showValue(box, figure.value);
    } else if (!conversion::fitsBox(figure, box->decimals(), box->minimum(), box->maximum())) {
        markBox(box, outOfRangeText);
    } else {
        forgetMark(box);
        box->setDecimal(figure.value, QString::fromStdString(figure.text));
    }
    if (figure.figure)
        NumberBoxGuard::pageWrote(box, *figure.figure);
}

// The live pattern: every box but boxes[changed] blocked, written from the row,
// and unblocked, in box order.
template <std::size_t N, typename Row>
void writeRow(const std::array<DecimalBox *, N> &boxes, int changed, const Row &row)
{
    forgetMark(boxes[changed]);
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<int>(i) != changed)
            boxes[i]->blockSignals(true);
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<int>(i) != changed)
            showValue(boxes[i], row[i]);
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<int>(i) != changed)
            boxes[i]->blockSignals(false);
    // A step that leaves the box a figure it would show as 0 (a step down
    // from the 1.000000001 MW of 1000000001 mW leaves 1e-9 MW, shown
    // 0.000000): the box says so, as it does where the page writes that figure.
    if constexpr (std::is_same_v<std::decay_t<decltype(row[0])>, conversion::BoxFigure>) {
        const conversion::BoxFigure &own = row[static_cast<std::size_t>(changed)];
        if (NumberBoxGuard::showsStep(boxes[changed]) && own.text.empty() && own.figure && !own.figure->isZero()) {
            const QSignalBlocker quiet(boxes[changed]);
            showValue(boxes[changed], own);
        }
    }
}

// The decimal typed into a box, with every digit typed.
std::string typedDecimal(const DecimalBox *box)
{
    return box->decimal().toStdString();
}

// The decimals each box shows: the converters round every figure once, to these.
template <std::size_t N>
std::array<int, N> decimalsOf(const std::array<DecimalBox *, N> &boxes)
{
    std::array<int, N> decimals{};
    for (std::size_t i = 0; i < N; ++i)
        decimals[i] = boxes[i]->decimals();
    return decimals;
}

std::array<DecimalBox *, conversion::powerUnitCount> powerBoxes(Ui_QuarvelClass &ui)
{
    return fullList<conversion::powerUnitCount>(
        {ui.pc1, ui.pc2, ui.pc3, ui.pc4, ui.pc5, ui.pc6, ui.pc7, ui.pc8, ui.pc9, ui.pc10});
}

std::array<DecimalBox *, conversion::energyUnitCount> energyBoxes(Ui_QuarvelClass &ui)
{
    return fullList<conversion::energyUnitCount>(
        {ui.ec1, ui.ec2, ui.ec3, ui.ec4, ui.ec5, ui.ec6, ui.ec7, ui.ec8, ui.ec9});
}

std::array<DecimalBox *, conversion::pressureUnitCount> pressureBoxes(Ui_QuarvelClass &ui)
{
    return fullList<conversion::pressureUnitCount>(
        {ui.ps1, ui.ps2, ui.ps3, ui.ps4, ui.ps5, ui.ps6, ui.ps7, ui.ps8, ui.ps9});
}

std::array<DecimalBox *, conversion::lengthUnitCount> lengthBoxes(Ui_QuarvelClass &ui)
{
    return fullList<conversion::lengthUnitCount>(
           {ui.lengthCnvMks_1, ui.lengthCnvMks_2, ui.lengthCnvMks_3, ui.lengthCnvMks_4,
            ui.lengthCnvMks_5, ui.lengthCnvImp_1, ui.lengthCnvImp_2, ui.lengthCnvImp_3,
            ui.lengthCnvImp_4, ui.lengthCnvImp_5, ui.lengthCnvImp_6, ui.lengthCnvImp_7});
}

std::array<DecimalBox *, conversion::temperatureUnitCount> temperatureBoxes(Ui_QuarvelClass &ui)
{
    return fullList<conversion::temperatureUnitCount>(
        {ui.tempKelvin, ui.tempCelsius, ui.tempFahr, ui.tempRank});
}

// A photon field's number: empty or unreadable text gives none, and so does a
// text the field shows but does not take (a minus sign, more decimals than it
// has: the field says so beside it), since the field keeps what was typed.
std::optional<double> fieldNumber(const QLineEdit *field)
{
    QString text = field->text();
    int position = 0;
    if (const QValidator *v = field->validator(); v && v->validate(text, position) != QValidator::Acceptable)
        return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// A photon field that shows a figure it does not take (a flux beyond its
// top) is marked: its text in the colour of a refused text, and the note that
// says so as its tool tip, also shown beside it. The mark goes when the field
// is written again or the user types in it. The property holds the field's
// own tool tip meanwhile.
const char *const photonMarkProperty = "photonFieldOwnToolTip";
// Set once the field's typing is watched for the mark.
const char *const photonMarkWatched = "photonMarkWatched";

void unmarkField(QLineEdit *edit)
{
    const QVariant own = edit->property(photonMarkProperty);
    if (!own.isValid())
        return;
    if (QToolTip::isVisible() && QToolTip::text() == edit->toolTip())
        QToolTip::hideText();
    edit->setToolTip(own.toString());
    edit->setPalette(QPalette());
    edit->setProperty(photonMarkProperty, QVariant());
}

void markField(QLineEdit *edit, const QString &note)
{
    if (!edit->property(photonMarkProperty).isValid()) {
        edit->setProperty(photonMarkProperty, edit->toolTip());
        // Typed in, the field is the user's again (before its own watch
        // judges the text: textEdited comes before textChanged).
        if (!edit->property(photonMarkWatched).toBool()) {
            edit->setProperty(photonMarkWatched, true);
            QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { unmarkField(edit); });
        }
    }
    QPalette red = edit->palette();
    red.setColor(QPalette::Text, QColor(176, 0, 0));
    edit->setPalette(red);
    edit->setToolTip(note);
    // (beside the field's row, right of its unit, where that covers no input:
    // below the field it would cover the one the user is typing in)
    if (edit->isVisible())
        NotePlace::showBeside(edit, note);
}

// Writes a photon field, or empties it where the figure does not exist. The
// figure keeps to the decimals the field takes; one beyond its range is shown
// and marked.
void setField(QLineEdit *edit, const std::optional<double> &v, const QLabel *caption, const QLabel *unit)
{
    const QString text =
        v ? QString::fromStdString(conversion::photonText(*v, conversion::photonFieldDecimals)) : QString();
    edit->setText(text);
    QString judged = text;
    int position = 0;
    const QValidator *validator = edit->validator();
    if (text.isEmpty() || !validator || validator->validate(judged, position) == QValidator::Acceptable) {
        unmarkField(edit);
        return;
    }
    QString name = caption->text().trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    markField(edit, QString::fromStdString(conversion::photonFieldNote(
                        name.toStdString(), text.toStdString(), unit->text().toStdString(), conversion::photonFieldTop)));
}

// The two duct shapes are a pair of options: a click on the chosen one keeps it
// chosen (the group box would uncheck it, leaving no shape).
void chooseDuct(Ui_QuarvelClass &ui, bool rectangular)
{
    const QSignalBlocker blockRect(ui.airFlowRectGB);
    const QSignalBlocker blockCircle(ui.airFlowCircleGB);
    ui.airFlowRectGB->setChecked(rectangular);
    ui.airFlowCircleGB->setChecked(!rectangular);
}

} // namespace

void Quarvel::ElectronicsConversionSwitch(int index)
{
    SideLists::showItemPage(ui.conversionIndex, index, ui.conversionStackedWidget,
                            {{ui.powerConversion, ui.page_21},
                             {ui.energyConversion, ui.page_22},
                             {ui.airFlow, ui.page_18},
                             {ui.frequency, ui.page_25},
                             {ui.page_31, ui.page_32},
                             {ui.temperature, ui.page_33},
                             {ui.length, ui.page_34},
                             {ui.weightMass, ui.page_35},
                             {ui.Pressure, ui.page_36}});
}

// ---------------------------------------------------------------- power

// Every figure is converted from the digits typed, which may be more than the
// box's double holds (or from the figure a step moved), and rounded once, to
// its own box's decimals.
void Quarvel::conversionPower(int changed, double)
{
    const auto boxes = powerBoxes(ui);
    writeRow(boxes, changed,
             conversion::powerFigures(changed, NumberBoxGuard::figureOf(boxes[changed]), decimalsOf(boxes)));
}

void Quarvel::ElectronicsPowerConversion1(double v) { conversionPower(0, v); }
void Quarvel::ElectronicsPowerConversion2(double v) { conversionPower(1, v); }
void Quarvel::ElectronicsPowerConversion3(double v) { conversionPower(2, v); }
void Quarvel::ElectronicsPowerConversion4(double v) { conversionPower(3, v); }
void Quarvel::ElectronicsPowerConversion5(double v) { conversionPower(4, v); }
void Quarvel::ElectronicsPowerConversion6(double v) { conversionPower(5, v); }
void Quarvel::ElectronicsPowerConversion7(double v) { conversionPower(6, v); }
void Quarvel::ElectronicsPowerConversion8(double v) { conversionPower(7, v); }
void Quarvel::ElectronicsPowerConversion9(double v) { conversionPower(8, v); }
void Quarvel::ElectronicsPowerConversion10(double v) { conversionPower(9, v); }

// ---------------------------------------------------------------- energy

void Quarvel::conversionEnergy(int changed, double)
{
    const auto boxes = energyBoxes(ui);
    writeRow(boxes, changed,
             conversion::energyFigures(changed, NumberBoxGuard::figureOf(boxes[changed]), decimalsOf(boxes)));
}

void Quarvel::ElectronicsEnergyConversion1(double v) { conversionEnergy(0, v); }
void Quarvel::ElectronicsEnergyConversion2(double v) { conversionEnergy(1, v); }
void Quarvel::ElectronicsEnergyConversion3(double v) { conversionEnergy(2, v); }
void Quarvel::ElectronicsEnergyConversion4(double v) { conversionEnergy(3, v); }
void Quarvel::ElectronicsEnergyConversion5(double v) { conversionEnergy(4, v); }
void Quarvel::ElectronicsEnergyConversion6(double v) { conversionEnergy(5, v); }
void Quarvel::ElectronicsEnergyConversion7(double v) { conversionEnergy(6, v); }
void Quarvel::ElectronicsEnergyConversion8(double v) { conversionEnergy(7, v); }
void Quarvel::ElectronicsEnergyConversion9(double v) { conversionEnergy(8, v); }

// ---------------------------------------------------------------- pressure

void Quarvel::conversionPressure(int changed, double)
{
    const auto boxes = pressureBoxes(ui);
    writeRow(boxes, changed,
             conversion::pressureFigures(changed, NumberBoxGuard::figureOf(boxes[changed]), decimalsOf(boxes)));
}

void Quarvel::ConversionPressure1(double v) { conversionPressure(0, v); }
void Quarvel::ConversionPressure2(double v) { conversionPressure(1, v); }
void Quarvel::ConversionPressure3(double v) { conversionPressure(2, v); }
void Quarvel::ConversionPressure4(double v) { conversionPressure(3, v); }
void Quarvel::ConversionPressure5(double v) { conversionPressure(4, v); }
void Quarvel::ConversionPressure6(double v) { conversionPressure(5, v); }
void Quarvel::ConversionPressure7(double v) { conversionPressure(6, v); }
void Quarvel::ConversionPressure8(double v) { conversionPressure(7, v); }
void Quarvel::ConversionPressure9(double v) { conversionPressure(8, v); }

// ---------------------------------------------------------------- length

// Every length is computed from the typed value itself, not through a rounded
// metre box, and rounded once, to its own box's decimals.
void Quarvel::conversionLength(int changed, double)
{
    const auto boxes = lengthBoxes(ui);
    writeRow(boxes, changed,
             conversion::lengthFigures(changed, NumberBoxGuard::figureOf(boxes[changed]), decimalsOf(boxes)));
}

void Quarvel::ConversionLengthKm(double v) { conversionLength(0, v); }
void Quarvel::ConversionLengthMeter(double v) { conversionLength(1, v); }
void Quarvel::ConversionLengthCMeter(double v) { conversionLength(2, v); }
void Quarvel::ConversionLengthMMeter(double v) { conversionLength(3, v); }
void Quarvel::ConversionLengthUMeter(double v) { conversionLength(4, v); }
void Quarvel::ConversionLengthMile(double v) { conversionLength(5, v); }
void Quarvel::ConversionLengthRod(double v) { conversionLength(6, v); }
void Quarvel::ConversionLengthYard(double v) { conversionLength(7, v); }
void Quarvel::ConversionLengthCapeFoot(double v) { conversionLength(8, v); }
void Quarvel::ConversionLengthFoot(double v) { conversionLength(9, v); }
void Quarvel::ConversionLengthInch(double v) { conversionLength(10, v); }
void Quarvel::ConversionLengthMil(double v) { conversionLength(11, v); }

// ---------------------------------------------------------------- temperature

void Quarvel::conversionTemperature(int changed, double value)
{
    writeRow(temperatureBoxes(ui), changed, conversion::temperatureRow(changed, value));
}

void Quarvel::ConversionTemperatureKelvin(double v) { conversionTemperature(0, v); }
void Quarvel::ConversionTemperatureCelsius(double v) { conversionTemperature(1, v); }
void Quarvel::ConversionTemperatureFahrenheit(double v) { conversionTemperature(2, v); }
void Quarvel::ConversionTemperatureRankine(double v) { conversionTemperature(3, v); }

// ---------------------------------------------------------------- air flow

void Quarvel::ConversionAirRectGeometry()
{
    chooseDuct(ui, true);
    ConversionAirFlowEval();
}

void Quarvel::ConversionAirCircleGeometry()
{
    chooseDuct(ui, false);
    ConversionAirFlowEval();
}

void Quarvel::ConversionAirFlow(double)
{
    ConversionAirFlowEval();
}

void Quarvel::ConversionAirFlowUnitChanged(int)
{
    ConversionAirFlowEval();
}

void Quarvel::ConversionAirFlowEval()
{
    conversion::AirFlowInput in;
    in.value = ui.airFlowVal->value();
    in.unit = ui.airFlowUnitCB->currentIndex();
    in.rectangular = ui.airFlowRectGB->isChecked();
    in.height = ui.airRectH->value();
    in.width = ui.airRectW->value();
    in.rectUnit = ui.airRectUnitCB->currentIndex();
    in.radius = ui.airCircle->value();
    in.circleUnit = ui.airCircleUnitCB->currentIndex();

    const std::array<std::string, 6> texts = conversion::airFlowTexts(conversion::solveAirFlow(in));
    QLabel *const labels[] = {ui.airOut_1, ui.airOut_2, ui.airOut_3, ui.airOut_4, ui.airOut_5, ui.airOut_6};
    static_assert(std::size(labels) == std::tuple_size_v<std::decay_t<decltype(texts)>>, "one label for each figure");
    for (std::size_t i = 0; i < texts.size(); ++i)
        labels[i]->setText(QString::fromStdString(texts[i]));
}

// ---------------------------------------------------------------- frequency

void Quarvel::ConversionFrequencyParam(double)
{
    ConversionFrequencyEval();
}

void Quarvel::ConversionFrequencyParam(int)
{
    ConversionFrequencyEval();
}

void Quarvel::ConversionFrequencyEval()
{
    const std::array<std::string, 3> texts = conversion::frequencyTexts(
        ui.cnvFreq->value(), ui.cnvFreqUnitCB->currentIndex(), ui.cnvWaveUnitCB->currentIndex(),
        ui.cnvEnergyUnitCB->currentIndex());
    ui.cnvWave->setText(QString::fromStdString(texts[0]));
    ui.cnvEnergy->setText(QString::fromStdString(texts[1]));
    ui.cnvBody->setText(QString::fromStdString(texts[2]));
}

// ---------------------------------------------------------------- photon
// Wavelength (nm), photon energy (eV), photon flux (ph/s) and power (uW). A
// figure that does not exist (no wavelength, an empty field, a zero energy)
// leaves its dependent fields empty. The flux and the power come from the
// wavelength the page holds unrounded, whether it was typed into the box or
// follows from a typed energy, never from the box's three decimals.

void Quarvel::ConversionPhotonWavelength(double nm)
{
    forgetMark(ui.photWave);
    photonWavelengthNm = nm;
    const QSignalBlocker blockEnergy(ui.photEnergy);
    const QSignalBlocker blockFlux(ui.photFlux);
    const std::optional<double> power = fieldNumber(ui.photPower);
    setField(ui.photEnergy, conversion::photonEnergyFromWavelength(nm), ui.photEnergyLB, ui.photEnergyUnitLB);
    setField(ui.photFlux, power ? conversion::photonFlux(*power, nm) : std::nullopt, ui.photFluxLB,
             ui.photFluxUnitLB);
}

void Quarvel::ConversionPhotonEnergy(const QString &)
{
    const QSignalBlocker blockWave(ui.photWave);
    const QSignalBlocker blockFlux(ui.photFlux);
    const std::optional<double> energy = fieldNumber(ui.photEnergy);
    const std::optional<double> nm = energy ? conversion::wavelengthFromPhotonEnergy(*energy) : std::nullopt;
    photonWavelengthNm = nm;
    const std::optional<double> power = fieldNumber(ui.photPower);
    setField(ui.photFlux, nm && power ? conversion::photonFlux(*power, *nm) : std::nullopt, ui.photFluxLB,
             ui.photFluxUnitLB);
    if (nm)
        showValue(ui.photWave, *nm);
    else
        markBox(ui.photWave, noValueText);
}

void Quarvel::ConversionPhotonFlux(const QString &)
{
    const QSignalBlocker blockPower(ui.photPower);
    const std::optional<double> flux = fieldNumber(ui.photFlux);
    const std::optional<double> &nm = photonWavelengthNm;
    setField(ui.photPower, flux && nm ? conversion::emittedPower(*flux, *nm) : std::nullopt, ui.photPowerLB,
             ui.photPowerUnitLB);
}

void Quarvel::ConversionPhotonPower(const QString &)
{
    const QSignalBlocker blockFlux(ui.photFlux);
    const std::optional<double> power = fieldNumber(ui.photPower);
    const std::optional<double> &nm = photonWavelengthNm;
    setField(ui.photFlux, power && nm ? conversion::photonFlux(*power, *nm) : std::nullopt, ui.photFluxLB,
             ui.photFluxUnitLB);
}

// ---------------------------------------------------------------- weight and mass

void Quarvel::ConversionWeightMassParam(double)
{
    ConversionWeightMassEval();
}

void Quarvel::ConversionWeightMassParam(int)
{
    ConversionWeightMassEval();
}

void Quarvel::ConversionWeightMassEval()
{
    // Converted from the digits the boxes hold and rounded once, as the
    // other converters are.
    conversion::TypedWeightMass in;
    in.value = typedDecimal(ui.wmIn);
    in.inputIsWeight = ui.wmInCB->currentIndex() != 0;
    in.inputUnit = ui.wmInUnitCB->currentIndex();
    in.gravity = typedDecimal(ui.wmGvalue);
    in.outputIsWeight = ui.wmOutCB->currentIndex() != 0;
    in.outputUnit = ui.wmOutUnitCB->currentIndex();

    const QSignalBlocker block(ui.wmOutput);
    // A gravity that could not be computed cannot turn a weight into a mass.
    if (in.inputIsWeight != in.outputIsWeight && !holdsNumber(ui.wmGvalue))
        markBox(ui.wmOutput, outOfRangeText);
    else
        showValue(ui.wmOutput, conversion::convertWeightMass(in, ui.wmOutput->decimals()));
}

void Quarvel::ConversionWeightMassGravityEval(bool local)
{
    if (local) {
        ConversionWeightMassGravityEval();
        return;
    }
    {
        const QSignalBlocker block(ui.wmGvalue);
        showValue(ui.wmGvalue, conversion::standardGravity);
    }
    ConversionWeightMassEval();
}

void Quarvel::ConversionWeightMassGravityEval(double)
{
    ConversionWeightMassGravityEval();
}

void Quarvel::ConversionWeightMassGravityEval(int)
{
    ConversionWeightMassGravityEval();
}

void Quarvel::ConversionWeightMassGravityEval()
{
    const double height =
        ui.wmHeight->value() * units::factor(conversion::gravityHeightUnits, ui.wmHeightUnitCB->currentIndex());
    {
        const QSignalBlocker block(ui.wmGvalue);
        showValue(ui.wmGvalue, conversion::localGravity(ui.wmLatValue->value(), height));
    }
    ConversionWeightMassEval();
}
