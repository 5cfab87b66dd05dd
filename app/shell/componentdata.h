#pragma once
// Records of the component tables read at start-up (peltier.dat, rectifier.dat,
// opamp.dat); the main window keeps one list of each.

#include <QString>

#include <array>
#include <string>

// One line of peltier.dat or rectifier.dat: a name and five numbers whose
// meaning depends on the table.
struct ComponentData
{
    QString name;
    double values[5] = {0, 0, 0, 0, 0};
};

// One line of opamp.dat, in the units the op-amp page shows.
struct OpAmpData
{
    QString name;
    QString description;
    double minSupply = 0;        // V, total
    double maxSupply = 0;        // V, total
    double gbw = 0;              // MHz
    double slewRate = 0;         // V/us
    double offsetVoltage = 0;    // mV
    double noiseDensity = 0;     // nV/sqrt(Hz)
    double biasCurrent = 0;      // pA
    double cmrr = 0;             // dB
    double outputCurrent = 0;    // mA
    double inputHeadroomNeg = 0; // V below the negative rail
    double inputHeadroomPos = 0; // V below the positive rail
    double outputSwingNeg = 0;   // V below the negative rail
    double outputSwingPos = 0;   // V below the positive rail
    // The number fields as the file writes them (OpAmpModel::written), for
    // the report's data lines.
    std::array<std::string, 13> written;
};
