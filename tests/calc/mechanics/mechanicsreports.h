#pragma once
// Report lines of the mechanics calculators for cases that both the calculator
// tests (tst_mechanics) and the page tests (tst_mechanicslive) run: the same
// inputs must give the same lines, whether built from a record or read from the
// page's boxes. Figures from mechanics_expected.py.

#include <QStringList>

namespace MechanicsReports {

// 750 kg stopped from 5 m/s within 0.2 s.
inline const QStringList impact750kg = {
    "Impact", "Parameters:",
    "1) Body mass         = 750.000 Kg",
    "2) Speed             =   5.000 m/s",
    "3) Deceleration time =   0.200 s",
    "\tSpeed            : 18.0000 Km/h",
    "\tImpact force     : 18750.0 N, 1911.968 Kg",
    "\tDeceleration as g:     2.5 g"};

// Steel round tube, 20 mm across with a 2 mm wall, 1 m long, 10 kg at its end.
inline const QStringList steelTubeBeam = {
    "Deflection for Round Tube Beams: cantilever with a point load at its free end",
    "Parameters:",
    "1) Material       = Steel",
    "2) Length         =   1.000 m",
    "3) Diameter       =   0.020 m",
    "4) Wall Thickness =   0.002 m",
    "5) Force          =  10.000 Kg",
    "\tDeflection     :     34.1 mm",
    "\tDeflection     :    1.342 inch",
    "\tBending stress : 211487.374 KPa",
    "\tBending stress : 2087.218 atm",
    "\tBending stress : 30673.650 PSI"};

// Steel bar 10 x 10 mm, 1 m long, 1 kg at its end: 6 F L / (b h^2) with the
// pound, the inch and g as defined (58839.836 KPa with 39.3701 in/m).
inline const QStringList steelBarBeam = {
    "Deflection for Solid Rectangular Beams: cantilever with a point load at its free end",
    "Parameters:",
    "1) Material= Steel",
    "2) Length  =   1.000 m",
    "3) Width   =   0.010 m",
    "4) Height  =   0.010 m",
    "5) Force   =   1.000 Kg",
    "\tDeflection     :     19.0 mm",
    "\tDeflection     :    0.747 inch",
    "\tBending stress : 58839.900 KPa",
    "\tBending stress :  580.705 atm",
    "\tBending stress : 8534.006 PSI"};

// Aluminium round bar 0.5 in across, 10 in long, 10 lb at its end.
inline const QStringList aluminiumBarBeam = {
    "Deflection for Solid Round Beams: cantilever with a point load at its free end",
    "Parameters:",
    "1) Material = Aluminium",
    "2) Length   =  10.000 inch",
    "3) Diameter =   0.500 inch",
    "4) Force    =  10.000 pounds",
    "\tDeflection     :      2.6 mm",
    "\tDeflection     :    0.103 inch",
    "\tBending stress : 56183.537 KPa",
    "\tBending stress :  554.488 atm",
    "\tBending stress : 8148.733 PSI"};

// One aluminium 6061 round bar, 1 in across and 1 ft long.
inline const QStringList aluminiumRoundStock = {
    "Weight for shape Round", "Parameters:",
    "1)   Quantity = 1",
    "2)   Diameter =    1.000 in",
    "3)     Length =    1.000 ft",
    "\tWeight:    0.925 lb",
    "\tWeight:    0.420 Kg",
    "\tWeight:      420 g"};

// A thousand square aluminium 1100 bars, 10 in across and 1000 ft long: the
// kilograms from the pounds at 0.45359237 kg/lb (53441657.872 with 0.453592).
inline const QStringList aluminiumSquareStock = {
    "Weight for shape Square", "Parameters:",
    "1)   Quantity = 1000",
    "2)      Width =   10.000 in",
    "3)     Length = 1000.000 ft",
    "\tWeight: 117818784.000 lb",
    "\tWeight: 53441701.465 Kg",
    "\tWeight: 53441701465 g"};

// Two stainless flats, 10 x 100 mm, 1 m long.
inline const QStringList stainlessFlatStock = {
    "Weight for shape Rectangle / Sheet / Flat", "Parameters:",
    "1)   Quantity = 2",
    "2)      Width =  100.000 mm",
    "3)  Thickness =   10.000 mm",
    "4)     Length =    1.000 m",
    "\tWeight:   35.651 lb",
    "\tWeight:   16.171 Kg",
    "\tWeight:    16171 g"};

// One copper pipe, 22 mm across with a 1.5 mm wall, 3 m long; the long
// caption is printed whole.
inline const QStringList copperPipeStock = {
    "Weight for shape Tubular / Pipe", "Parameters:",
    "1)   Quantity = 1",
    "2) Outer Diameter =   22.000 mm",
    "3)       Wall =    1.500 mm",
    "4)     Length =    3.000 m",
    "\tWeight:    5.732 lb",
    "\tWeight:    2.600 Kg",
    "\tWeight:     2600 g"};

} // namespace MechanicsReports
