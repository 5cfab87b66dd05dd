// Conversion: slots of the main window (bodies to come).

#include "quarvel.h"

void Quarvel::ElectronicsConversionSwitch(int) {}
void Quarvel::ElectronicsPowerConversion1(double) {}
void Quarvel::ElectronicsPowerConversion2(double) {}
void Quarvel::ElectronicsPowerConversion3(double) {}
void Quarvel::ElectronicsPowerConversion4(double) {}
void Quarvel::ElectronicsPowerConversion5(double) {}
void Quarvel::ElectronicsPowerConversion6(double) {}
void Quarvel::ElectronicsPowerConversion7(double) {}
void Quarvel::ElectronicsPowerConversion8(double) {}
void Quarvel::ElectronicsPowerConversion9(double) {}
void Quarvel::ElectronicsPowerConversion10(double) {}
void Quarvel::ElectronicsEnergyConversion1(double) {}
void Quarvel::ElectronicsEnergyConversion2(double) {}
void Quarvel::ElectronicsEnergyConversion3(double) {}
void Quarvel::ElectronicsEnergyConversion4(double) {}
void Quarvel::ElectronicsEnergyConversion5(double) {}
void Quarvel::ElectronicsEnergyConversion6(double) {}
void Quarvel::ElectronicsEnergyConversion7(double) {}
void Quarvel::ElectronicsEnergyConversion8(double) {}
void Quarvel::ElectronicsEnergyConversion9(double) {}
void Quarvel::ConversionAirRectGeometry() {}
void Quarvel::ConversionAirCircleGeometry() {}
void Quarvel::ConversionAirFlow(double) {}
void Quarvel::ConversionAirFlowUnitChanged(int) {}
void Quarvel::ConversionAirFlowEval() {}
void Quarvel::ConversionFrequencyParam(double) {}
void Quarvel::ConversionFrequencyParam(int) {}
void Quarvel::ConversionFrequencyEval() {}
void Quarvel::ConversionPhotonWavelength(double) {}
void Quarvel::ConversionPhotonEnergy(const QString &) {}
void Quarvel::ConversionPhotonFlux(const QString &) {}
void Quarvel::ConversionPhotonPower(const QString &) {}
void Quarvel::ConversionTemperatureKelvin(double) {}
void Quarvel::ConversionTemperatureCelsius(double) {}
void Quarvel::ConversionTemperatureFahrenheit(double) {}
void Quarvel::ConversionTemperatureRankine(double) {}
void Quarvel::ConversionLengthKm(double) {}
void Quarvel::ConversionLengthMeter(double) {}
void Quarvel::ConversionLengthCMeter(double) {}
void Quarvel::ConversionLengthMMeter(double) {}
void Quarvel::ConversionLengthUMeter(double) {}
void Quarvel::ConversionLengthMile(double) {}
void Quarvel::ConversionLengthRod(double) {}
void Quarvel::ConversionLengthYard(double) {}
void Quarvel::ConversionLengthCapeFoot(double) {}
void Quarvel::ConversionLengthFoot(double) {}
void Quarvel::ConversionLengthInch(double) {}
void Quarvel::ConversionLengthMil(double) {}
void Quarvel::ConversionWeightMassParam(double) {}
void Quarvel::ConversionWeightMassParam(int) {}
void Quarvel::ConversionWeightMassEval() {}
void Quarvel::ConversionWeightMassGravityEval(bool) {}
void Quarvel::ConversionWeightMassGravityEval(double) {}
void Quarvel::ConversionWeightMassGravityEval(int) {}
void Quarvel::ConversionPressure1(double) {}
void Quarvel::ConversionPressure2(double) {}
void Quarvel::ConversionPressure3(double) {}
void Quarvel::ConversionPressure4(double) {}
void Quarvel::ConversionPressure5(double) {}
void Quarvel::ConversionPressure6(double) {}
void Quarvel::ConversionPressure7(double) {}
void Quarvel::ConversionPressure8(double) {}
void Quarvel::ConversionPressure9(double) {}
