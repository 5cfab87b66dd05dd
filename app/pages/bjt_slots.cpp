// BJT: the single stage, differential, cascode and switch pages, and the
// equation pictures. Each page reads its inputs in SI units, solves them with
// calc/electronics/bjt.h and shows the result in the live table (while the table
// shows that page) or in the Evaluate report.

#include "quarvel.h"

#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "bjt_sheet.h"
#include "boxtext.h"
#include "calc/electronics/bjt.h"
#include "numberboxguard.h"
#include "calc/units.h"
#include "quarvelform.h"
#include "sidelists.h"

using Sheet = Quarvel::AmplifierSheet;

namespace {

double ohms(const QDoubleSpinBox *box, const QComboBox *unit)
{
    return box->value() * units::factor(units::milliOhm, unit->currentIndex());
}

double volts(const QDoubleSpinBox *box, const QComboBox *unit)
{
    return box->value() * units::factor(units::milliVolt, unit->currentIndex());
}

// Cbe: the page fills its box with the default gm/(2π·fT) - Ccb at the bias
// point (to the box's whole pF, which the figures use too) and keeps it
// in step as the other inputs move the default, for as long as the box follows
// it. A number the user enters in its place counts instead, from the first key
// typed (or the first step of an arrow key, the wheel or the box's arrows),
// and is never overwritten. Whether the box follows the default again is
// decided when the entry ends (Enter, the box left), never while the user
// types: it does when the box then holds the page's number at the inputs as
// they stand ("25" on the way to "250" is no such entry).
// What a box that follows shows depends on the entries alone, never on a
// number the page worked on the way there: outside the active region (cut off,
// saturated, no bias) the default has no value and the box says so ("n/a"),
// as the report does; no figure uses a Cbe there. (Ccb and fT boxes begin at
// 1, so the page always has the default's formula.)
const QString cbeEntryName = QStringLiteral("cbeEntry");
const QString noDefaultText = QStringLiteral("n/a");

// The number a box that follows the default shows after a solve: the
// default to the whole pF, or NaN (the word) where it has no value.
template <typename Output> double followedCbe(const Output &out)
{
    return std::round(out.cbe);   // pF
}

// Who the Cbe box belongs to: the page's default or the user.
class CbeEntry : public QObject
{
public:
    // refresh: the page's computation, run when the box follows the default
    // again; followed: the number the box would show following it now.
    CbeEntry(QSpinBox *box, std::function<void()> refresh, std::function<double()> followed)
        : QObject(box), box(box), refresh(std::move(refresh)), followed(std::move(followed))
    {
        setObjectName(cbeEntryName);
        // textEdited: the user's own keys, before the box reads the text (a
        // key typed over the word is the box's typing guard's: the word
        // goes, the key replaces it, and textEdited says so here)
        if (auto *edit = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
            connect(edit, &QLineEdit::textEdited, this, [this] { entering = true; });
        connect(box, &QAbstractSpinBox::editingFinished, this, &CbeEntry::ended);
    }

    // (A step is the user's entry too: the number box rule steps the box and
    // takes its word away, and says so until the page writes it again.)
    bool followsDefault() const { return follows && !entering && !NumberBoxGuard::showsStep(box); }

private:
    void ended()
    {
        if (!std::exchange(entering, false) && !NumberBoxGuard::showsStep(box))
            return;
        // (a text refused and given back leaves the word the page showed)
        follows = NumberBoxGuard::showsWord(box) || box->value() == followed();
        if (follows)
            refresh();
    }

    QSpinBox *const box;
    const std::function<void()> refresh;
    const std::function<double()> followed;
    bool entering = false;
    bool follows = true;
};

const CbeEntry *cbeEntryOf(const QSpinBox *box)
{
    return box->findChild<CbeEntry *>(cbeEntryName, Qt::FindDirectChildrenOnly);
}

// (Every box follows the default before the page's first computation.)
template <typename Input> void readCbe(const QSpinBox *box, Input &in)
{
    const CbeEntry *entry = cbeEntryOf(box);
    in.cbe = box->value() * 1e-12;
    in.cbeFromFt = !entry || entry->followsDefault();
}

// After the solve: a box that follows the default shows the one the solve used
// (whole pF), "out of range" past the box's largest, or the word where the
// default has no value.
template <typename Output> void holdCbe(QSpinBox *box, const Output &out)
{
    if (!out.cbeFromFt)
        return;
    const QSignalBlocker blocker(box);
    const double shown = followedCbe(out);
    if (std::isfinite(shown))
        boxtext::showResult(box, shown);
    else
        boxtext::markBox(box, noDefaultText);
}

// Where the source resistance's input sits on the single-stage picture: beside
// RS of the divider-biased drawing, or of the series-biased one, whose signal
// source comes in from above because RB takes its place.
const QPoint dividerRsPlace(20, 180);
const QPoint seriesRsPlace(150, 68);

// ------------------------------------------------------------------ SINGLE

void bjt1Params(const Ui_QuarvelClass &ui, Bjt1Input &in)
{
    in.r1 = ohms(ui.bjt1R1, ui.bjt1R1UnitCB);
    in.r2 = ohms(ui.bjt1R2, ui.bjt1R2UnitCB);
    in.rb = ohms(ui.bjt1RB, ui.bjt1RBUnitCB);
    in.rc = ohms(ui.bjt1Rc, ui.bjt1RcUnitCB);
    in.re1 = ohms(ui.bjt1Re1, ui.bjt1Re1UnitCB);
    in.re2 = ohms(ui.bjt1Re2, ui.bjt1Re2UnitCB);
    in.rs = ohms(ui.bjt1Rs, ui.bjt1RsUnitCB);
    in.rl = ohms(ui.bjt1Rl, ui.bjt1RlUnitCB);
    in.vin = volts(ui.bjt1Vin, ui.bjt1VinUnitCB);
    in.vp = volts(ui.bjt1Vp, ui.bjt1VpUnitCB);
    in.vbe = volts(ui.bjt1Vbe, ui.bjt1VbeUnitCB);
    in.hfe = ui.bjt1Hfe->value();
    in.ft = ui.bjt1Ft->value() * 1e6;
    in.ccb = ui.bjt1Ccb->value() * 1e-12;
    readCbe(ui.bjt1Cbe, in);
}

// Solves the page and sets its two region indicators.
Bjt1Output bjt1Run(Ui_QuarvelClass &ui, Bjt1Input &in)
{
    bjt1Params(ui, in);
    const Bjt1Output out = bjt1Solve(in, ui.bjt1Mode1CB->isChecked());
    holdCbe(ui.bjt1Cbe, out);
    ui.bjt1Saturated->setChecked(out.region == BjtRegion::Saturated);
    ui.bjt1Cutoff->setChecked(out.region == BjtRegion::CutOff);
    return out;
}

void followCbeEntries(Quarvel &w);

// Every input change: the indicators always, the table while it shows this page.
void bjt1Refresh(Quarvel &w)
{
    followCbeEntries(w);
    Bjt1Input in;
    const Bjt1Output out = bjt1Run(w.ui, in);
    if (Sheet(w).showing(Sheet::Bjt1))
        Sheet(w).fill(bjt1SheetValues(out), out.notes);
}

// ------------------------------------------------------------ DIFFERENTIAL

void bjt2Params(const Ui_QuarvelClass &ui, Bjt2Input &in)
{
    in.r1 = ohms(ui.bjt2R1, ui.bjt2R1UnitCB);
    in.r2 = ohms(ui.bjt2R2, ui.bjt2R2UnitCB);
    in.rc = ohms(ui.bjt2Rc, ui.bjt2RcUnitCB);
    in.re = ohms(ui.bjt2Re, ui.bjt2ReUnitCB);
    in.rs = ohms(ui.bjt2Rs, ui.bjt2RsUnitCB);
    in.rl = ohms(ui.bjt2Rl, ui.bjt2RlUnitCB);
    in.vp = volts(ui.bjt2Vp, ui.bjt2VpUnitCB);
    in.vbe = volts(ui.bjt2Vbe, ui.bjt2VbeUnitCB);
    in.hfe = ui.bjt2Hfe->value();
    in.ft = ui.bjt2Ft->value() * 1e6;
    in.ccb = ui.bjt2Ccb->value() * 1e-12;
    readCbe(ui.bjt2Cbe, in);
}

void bjt2Refresh(Quarvel &w)
{
    followCbeEntries(w);
    Bjt2Input in;
    bjt2Params(w.ui, in);
    const Bjt2Output out = bjt2Solve(in);
    holdCbe(w.ui.bjt2Cbe, out);   // also while the table is off: the box follows its default
    if (Sheet(w).showing(Sheet::Bjt2))
        Sheet(w).fill(bjt2SheetValues(out), out.notes);
}

// ----------------------------------------------------------------- CASCODE

void bjt3Params(const Ui_QuarvelClass &ui, Bjt3Input &in)
{
    in.r1 = ohms(ui.bjt3R1, ui.bjt3R1UnitCB);
    in.r2 = ohms(ui.bjt3R2, ui.bjt3R2UnitCB);
    in.r3 = ohms(ui.bjt3R3, ui.bjt3R3UnitCB);
    in.rc = ohms(ui.bjt3Rc, ui.bjt3RcUnitCB);
    in.re1 = ohms(ui.bjt3Re1, ui.bjt3Re1UnitCB);
    in.re2 = ohms(ui.bjt3Re2, ui.bjt3Re2UnitCB);
    in.rs = ohms(ui.bjt3Rs, ui.bjt3RsUnitCB);
    in.rl = ohms(ui.bjt3Rl, ui.bjt3RlUnitCB);
    in.vp = volts(ui.bjt3Vp, ui.bjt3VpUnitCB);
    in.vbe = volts(ui.bjt3Vbe, ui.bjt3VbeUnitCB);
    in.hfe = ui.bjt3Hfe->value();
    in.ft = ui.bjt3Ft->value() * 1e6;
    in.ccb = ui.bjt3Ccb->value() * 1e-12;
    readCbe(ui.bjt3Cbe, in);
}

void bjt3Refresh(Quarvel &w)
{
    followCbeEntries(w);
    Bjt3Input in;
    bjt3Params(w.ui, in);
    const Bjt3Output out = bjt3Solve(in);
    holdCbe(w.ui.bjt3Cbe, out);   // also while the table is off: the box follows its default
    if (Sheet(w).showing(Sheet::Bjt3))
        Sheet(w).fill(bjt3SheetValues(out), out.notes);
}

// The Cbe boxes of the three pages that have one, watched from the first
// computation on.
void followCbeEntries(Quarvel &w)
{
    if (cbeEntryOf(w.ui.bjt1Cbe))
        return;
    Quarvel *window = &w;
    Ui_QuarvelClass *ui = &w.ui;
    new CbeEntry(ui->bjt1Cbe, [window] { bjt1Refresh(*window); }, [ui] {
        Bjt1Input in;
        bjt1Params(*ui, in);
        in.cbeFromFt = true;
        return followedCbe(bjt1Solve(in, ui->bjt1Mode1CB->isChecked()));
    });
    new CbeEntry(ui->bjt2Cbe, [window] { bjt2Refresh(*window); }, [ui] {
        Bjt2Input in;
        bjt2Params(*ui, in);
        in.cbeFromFt = true;
        return followedCbe(bjt2Solve(in));
    });
    new CbeEntry(ui->bjt3Cbe, [window] { bjt3Refresh(*window); }, [ui] {
        Bjt3Input in;
        bjt3Params(*ui, in);
        in.cbeFromFt = true;
        return followedCbe(bjt3Solve(in));
    });
}

// ------------------------------------------------------------------ SWITCH

void bjt4Params(const Ui_QuarvelClass &ui, Bjt4Input &in)
{
    in.rc = ohms(ui.bjt4Rc, ui.bjt4RcUnitCB);
    in.vp = volts(ui.bjt4Vp, ui.bjt4VpUnitCB);
    in.vbe = volts(ui.bjt4Vbe, ui.bjt4VbeUnitCB);
    in.hfe = ui.bjt4Hfe->value();
}

void bjt4Refresh(Quarvel &w)
{
    if (!Sheet(w).showing(Sheet::Bjt4))
        return;
    Bjt4Input in;
    bjt4Params(w.ui, in);
    const Bjt4Output out = bjt4Solve(in);
    Sheet(w).fill(bjt4SheetValues(out), out.notes);
}

} // namespace

// ------------------------------------------------------------------ SINGLE

void Quarvel::ElectronicsBjt1ChangedSlot(double)
{
    bjt1Refresh(*this);
}

void Quarvel::ElectronicsBjt1ComboSlot(int)
{
    bjt1Refresh(*this);
}

void Quarvel::ElectronicsBjt1Model1(bool checked)
{
    if (!checked)
        return;
    ui.bjt1Pixmap->setPixmap(QPixmap(QStringLiteral(":/Quarvel/images/bjt_1.png")));
    for (QWidget *shown : {static_cast<QWidget *>(ui.bjt1R1), static_cast<QWidget *>(ui.bjt1R1UnitCB),
                           static_cast<QWidget *>(ui.bjt1R2), static_cast<QWidget *>(ui.bjt1R2UnitCB),
                           static_cast<QWidget *>(ui.bjt1Rs), static_cast<QWidget *>(ui.bjt1RsUnitCB)})
        shown->show();
    for (QWidget *hidden : {static_cast<QWidget *>(ui.bjt1RB), static_cast<QWidget *>(ui.bjt1RBUnitCB),
                            static_cast<QWidget *>(ui.bjt1Vin), static_cast<QWidget *>(ui.bjt1VinUnitCB)})
        hidden->hide();
    ui.layoutWidget11->move(dividerRsPlace);
    bjt1Refresh(*this);
}

// Series bias: RB and Vin replace the divider; the source resistance still
// enters the gains and the bandwidths, so it stays on the page.
void Quarvel::ElectronicsBjt1Model2(bool checked)
{
    if (!checked)
        return;
    ui.bjt1Pixmap->setPixmap(QPixmap(QStringLiteral(":/Quarvel/images/bjt_1a.png")));
    for (QWidget *hidden : {static_cast<QWidget *>(ui.bjt1R1), static_cast<QWidget *>(ui.bjt1R1UnitCB),
                            static_cast<QWidget *>(ui.bjt1R2), static_cast<QWidget *>(ui.bjt1R2UnitCB)})
        hidden->hide();
    for (QWidget *shown : {static_cast<QWidget *>(ui.bjt1RB), static_cast<QWidget *>(ui.bjt1RBUnitCB),
                           static_cast<QWidget *>(ui.bjt1Vin), static_cast<QWidget *>(ui.bjt1VinUnitCB),
                           static_cast<QWidget *>(ui.bjt1Rs), static_cast<QWidget *>(ui.bjt1RsUnitCB)})
        shown->show();
    ui.layoutWidget11->move(seriesRsPlace);
    bjt1Refresh(*this);
}

void Quarvel::ElectronicsBjt1ReportSlot()
{
    Bjt1Input in;
    const Bjt1Output out = bjt1Run(ui, in);
    Sheet(*this).report(bjt1Report(in, out, ui.bjt1Mode1CB->isChecked()));
}

void Quarvel::ElectronicsBjt1Show(bool on)
{
    if (!on) {
        Sheet(*this).hide();
        return;
    }
    Sheet(*this).show(Sheet::Bjt1, bjt1SheetCaptions());
    bjt1Refresh(*this);
}

void Quarvel::ElectronicsBjt1Help()
{
    Sheet(*this).help("bjt1.htm");
}

// ------------------------------------------------------------ DIFFERENTIAL

void Quarvel::ElectronicsBjt2ChangedSlot(double)
{
    bjt2Refresh(*this);
}

void Quarvel::ElectronicsBjt2ComboSlot(int)
{
    bjt2Refresh(*this);
}

void Quarvel::ElectronicsBjt2ReportSlot()
{
    Bjt2Input in;
    bjt2Params(ui, in);
    const Bjt2Output out = bjt2Solve(in);
    holdCbe(ui.bjt2Cbe, out);
    Sheet(*this).report(bjt2Report(in, out));
}

void Quarvel::ElectronicsBjt2Show(bool on)
{
    if (!on) {
        Sheet(*this).hide();
        return;
    }
    Sheet(*this).show(Sheet::Bjt2, bjt2SheetCaptions());
    bjt2Refresh(*this);
}

void Quarvel::ElectronicsBjt2Help()
{
    Sheet(*this).help("bjt2.htm");
}

// ----------------------------------------------------------------- CASCODE

void Quarvel::ElectronicsBjt3ChangedSlot(double)
{
    bjt3Refresh(*this);
}

void Quarvel::ElectronicsBjt3ComboSlot(int)
{
    bjt3Refresh(*this);
}

void Quarvel::ElectronicsBjt3ReportSlot()
{
    Bjt3Input in;
    bjt3Params(ui, in);
    const Bjt3Output out = bjt3Solve(in);
    holdCbe(ui.bjt3Cbe, out);
    Sheet(*this).report(bjt3Report(in, out));
}

void Quarvel::ElectronicsBjt3Show(bool on)
{
    if (!on) {
        Sheet(*this).hide();
        return;
    }
    Sheet(*this).show(Sheet::Bjt3, bjt3SheetCaptions());
    bjt3Refresh(*this);
}

void Quarvel::ElectronicsBjt3Help()
{
    Sheet(*this).help("bjt3.htm");
}

// ------------------------------------------------------------------ SWITCH

void Quarvel::ElectronicsBjt4ChangedSlot(double)
{
    bjt4Refresh(*this);
}

void Quarvel::ElectronicsBjt4ComboSlot(int)
{
    bjt4Refresh(*this);
}

void Quarvel::ElectronicsBjt4ReportSlot()
{
    Bjt4Input in;
    bjt4Params(ui, in);
    Sheet(*this).report(bjt4Report(in, bjt4Solve(in)));
}

void Quarvel::ElectronicsBjt4Show(bool on)
{
    if (!on) {
        Sheet(*this).hide();
        return;
    }
    Sheet(*this).show(Sheet::Bjt4, bjt4SheetCaptions());
    bjt4Refresh(*this);
}

void Quarvel::ElectronicsBjt4Help()
{
    Sheet(*this).help("bjt4.htm");
}

// --------------------------------------------------------------- EQUATIONS

// Each list's items in the order of their pictures, known by their widgets.
void Quarvel::ElectronicsBjtDocDcSlot(int index)
{
    const int row = SideLists::itemRow(ui.bjtEquationToolBoxDC, index,
                                       {ui.equBjtDc1, ui.equBjtDc2, ui.equBjtDc3, ui.equBjtDc4, ui.equBjtDc5,
                                        ui.equBjtDc6, ui.equBjtDc7, ui.equBjtDc8, ui.equBjtDc9, ui.equBjtDc10,
                                        ui.equBjtDc11});
    if (row >= 0)
        showEquation(ui.equationPixmapDc, "electronics/bjt/bjtDocDc%1.png", row + 1);
}

void Quarvel::ElectronicsBjtDocAcSlot(int index)
{
    const int row = SideLists::itemRow(ui.bjtEquationToolBoxAC, index,
                                       {ui.equBjtAc1, ui.equBjtAc2, ui.equBjtAc3, ui.equBjtAc4, ui.equBjtAc5,
                                        ui.equBjtAc6, ui.equBjtAc7, ui.equBjtAc8, ui.equBjtAc9});
    if (row >= 0)
        showEquation(ui.equationPixmapAc, "electronics/bjt/bjtDocAc%1.png", row + 1);
}
