// Antenna sub-tab: microstrip patch, helix and Yagi designs, computed in
// calc/electronics/antennas on Evaluate.

#include "quarvel.h"

#include "calc/electronics/antennas.h"
#include "quarvelform.h"
#include "sidelists.h"

void Quarvel::ElectronicsAntennaSwitch(int index)
{
    SideLists::showItemPage(ui.antennaIndex, index, ui.antennaStackedWidget,
                            {{ui.MPA, ui.page_39}, {ui.Helix, ui.page_40}, {ui.Yagi, ui.page_38}});
}

void Quarvel::ElectronicsAntennaReport()
{
    const double h = patchHeightMm(ui.msSubHeight->value(), ui.msSubHeightUnitCB->currentIndex());
    const double f = ui.msFrequency->value();
    const double er = ui.msDielectric->value();
    logPrintLines(patchReport(h, er, f, solvePatch(h, er, f)));
}

void Quarvel::ElectronicsHelixReport()
{
    const double turns = ui.helixTurns->value();
    const double spacing = ui.helixSpacing->value();
    const double f = ui.helixFrequency->value();
    logPrintLines(helixReport(turns, spacing, f, solveHelix(turns, spacing, f)));
}

void Quarvel::ElectronicsYagiReport()
{
    const double f = ui.yagiFreq->value();
    const double elements = ui.yagiDirectors->value();
    logPrintLines(yagiReport(f, elements, solveYagi(f, elements)));
}
