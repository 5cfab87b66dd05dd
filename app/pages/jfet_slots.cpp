// JFET: the self-biased amplifier page and the FET equation pictures. The page
// reads its inputs in SI units, solves them with calc/electronics/jfet.h and
// shows the result in the live table (while the table shows this page) or in
// the Evaluate report.

#include "quarvel.h"

#include "bjt_sheet.h"
#include "calc/electronics/jfet.h"
#include "calc/units.h"
#include "quarvelform.h"
#include "sidelists.h"

using Sheet = Quarvel::AmplifierSheet;

namespace {

void jfet1Params(const Ui_QuarvelClass &ui, Jfet1Input &in)
{
    const auto volts = [](const QDoubleSpinBox *box, const QComboBox *unit) {
        return box->value() * units::factor(units::milliVolt, unit->currentIndex());
    };
    const auto ohms = [](const QDoubleSpinBox *box, const QComboBox *unit) {
        return box->value() * units::factor(units::milliOhm, unit->currentIndex());
    };
    in.vdd = volts(ui.jfet1Vdd, ui.jfet1VddUnitCB);
    in.idss = ui.jfet1Idss->value() * units::factor(units::femtoAmp, ui.jfet1IdssUnitCB->currentIndex());
    in.vp = volts(ui.jfet1Vp, ui.jfet1VpUnitCB);
    in.vgs = volts(ui.jfet1Vgs, ui.jfet1VgsUnitCB);
    in.rg = ohms(ui.jfet1RG, ui.jfet1RGUnitCB);
    in.rds = ohms(ui.jfet1Rd, ui.jfet1RdUnitCB);
}

// Gathers, solves and fills the table while it shows this page.
void jfet1Update(Quarvel &w)
{
    if (!Sheet(w).showing(Sheet::Jfet1))
        return;
    Jfet1Input in;
    jfet1Params(w.ui, in);
    const Jfet1Output out = jfet1Solve(in);
    Sheet(w).fill(jfet1SheetValues(out), out.notes);
}

} // namespace

// Each list's items in the order of their pictures, known by their widgets.
void Quarvel::ElectronicsFetDocDcSlot(int index)
{
    const int row = SideLists::itemRow(ui.fetEquationToolBoxDC, index,
                                       {ui.equFetDc1, ui.equFetDc2, ui.equFetDc3, ui.equFetDc4, ui.equFetDc5});
    if (row >= 0)
        showEquation(ui.equationFetPixmapDc, "electronics/fet/fetDocDc%1.png", row + 1);
}

// The AC pictures are numbered from 2.
void Quarvel::ElectronicsFetDocAcSlot(int index)
{
    const int row = SideLists::itemRow(ui.fetEquationToolBoxAC, index,
                                       {ui.equFetAc1, ui.equFetAc2, ui.equFetAc3, ui.equFetAc4, ui.equFetAc5,
                                        ui.equFetAc6, ui.equFetAc7, ui.equFetAc8, ui.equFetAc9, ui.equFetAc10,
                                        ui.equFetAc11, ui.equFetAc12});
    if (row >= 0)
        showEquation(ui.equationFetPixmapAc, "electronics/fet/fetDocAc%1.png", row + 2);
}

void Quarvel::ElectronicsJfet1ChangedSlot(double)
{
    jfet1Update(*this);
}

void Quarvel::ElectronicsJfet1ComboSlot(int)
{
    jfet1Update(*this);
}

void Quarvel::ElectronicsJfet1ReportSlot()
{
    Jfet1Input in;
    jfet1Params(ui, in);
    // The first four parameter lines echo the boxes as typed, with their units.
    const Jfet1Typed typed{ui.jfet1Vdd->value(),
                           ui.jfet1Idss->value(),
                           ui.jfet1Vp->value(),
                           ui.jfet1Vgs->value(),
                           ui.jfet1VddUnitCB->currentText().toStdString(),
                           ui.jfet1IdssUnitCB->currentText().toStdString(),
                           ui.jfet1VpUnitCB->currentText().toStdString(),
                           ui.jfet1VgsUnitCB->currentText().toStdString()};
    Sheet(*this).report(jfet1Report(in, typed, jfet1Solve(in)));
}

void Quarvel::ElectronicsJfet1Show(bool on)
{
    if (!on) {
        Sheet(*this).hide();
        return;
    }
    Sheet(*this).show(Sheet::Jfet1, jfet1SheetCaptions());
    jfet1Update(*this);
}

void Quarvel::ElectronicsJfet1Help()
{
    Sheet(*this).help("jfet1.htm");
}
