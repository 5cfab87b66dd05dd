// Mechanics: falling body, impact, vibration, beam deflection and metal
// weight. The pages compute nothing while the user types; Evaluate runs the
// report slot of the page in front, which reads the boxes and prints the
// report lines built by the calculators in calc/mechanics.

#include "quarvel.h"

#include <string>
#include <vector>

#include <QComboBox>
#include <QPixmap>

#include "calc/mechanics/beam.h"
#include "calc/mechanics/metalweight.h"
#include "calc/mechanics/motion.h"
#include "quarvelform.h"
#include "sidelists.h"

namespace {

void showRow(std::initializer_list<QWidget *> row, bool visible)
{
    for (QWidget *w : row)
        w->setVisible(visible);
}

mechanics::BeamEntry beamEntry(const QDoubleSpinBox *box, const QComboBox *unit)
{
    return {box->value(), unit->currentIndex(), unit->currentText().toStdString()};
}

mechanics::MetalEntry metalEntry(const QLabel *caption, const QDoubleSpinBox *box, const QComboBox *unit)
{
    return {caption->text().toStdString(), box->value(), unit->currentIndex(), unit->currentText().toStdString()};
}

} // namespace

void Quarvel::MechanicsSwitch(int index)
{
    SideLists::showItemPage(ui.mechanicsIndex, index, ui.mechanicsStackedWidget,
                            {{ui.Falling, ui.page_41},
                             {ui.Impact, ui.page_43},
                             {ui.Vibration, ui.page_44},
                             {ui.Beam, ui.page_42},
                             {ui.MetalWeight, ui.page_45}});
}

void Quarvel::MechanicalFalling()
{
    mechanics::FallingInput in;
    in.mass = ui.mecFallBody->value();
    in.height = ui.mecFallClear->value();
    in.stop = ui.mechFallStop->value();
    logPrintLines(mechanics::fallingReport(in, mechanics::solveFalling(in)));
}

void Quarvel::MechanicalImpact()
{
    mechanics::ImpactInput in;
    in.mass = ui.mecImpactBody->value();
    in.speed = ui.mecImpactSpeed->value();
    in.time = ui.mechImpactStop->value();
    logPrintLines(mechanics::impactReport(in, mechanics::solveImpact(in)));
}

void Quarvel::MechanicalVibration()
{
    mechanics::VibrationInput in;
    in.mass = ui.mecVibraBody->value();
    in.stiffness = ui.mecVibraEla->value();
    in.force = ui.mecVibraForce->value();
    in.frequency = ui.mecVibraFreq->value();
    logPrintLines(mechanics::vibrationReport(in, mechanics::solveVibration(in)));
}

void Quarvel::MechanicsBeamType(int type)
{
    if (type < mechanics::BeamSolidRectangle || type > mechanics::BeamRoundTube)
        return;
    const bool rectangle = type == mechanics::BeamSolidRectangle || type == mechanics::BeamHollowRectangle;
    const bool hollow = type == mechanics::BeamHollowRectangle || type == mechanics::BeamRoundTube;
    showRow({ui.mechBeamWidthLB, ui.mechBeamWidth, ui.mechBeamWidthUnitCB}, rectangle);
    showRow({ui.mechBeamHeightLB, ui.mechBeamHeight, ui.mechBeamHeightUnitCB}, rectangle);
    showRow({ui.mechBeamThickLB, ui.mechBeamThick, ui.mechBeamThickUnitCB}, hollow);
    showRow({ui.mechBeamDiaLB, ui.mechBeamDia, ui.mechBeamDiaUnitCB}, !rectangle);
}

void Quarvel::MechanicsBeamEvaluate()
{
    mechanics::BeamInput in;
    in.section = ui.mechBeamType->currentIndex();
    in.material = ui.mechBeamMat->currentIndex();
    in.materialName = ui.mechBeamMat->currentText().toStdString();
    in.length = beamEntry(ui.mechBeamLen, ui.mechBeamLenUnitCB);
    in.width = beamEntry(ui.mechBeamWidth, ui.mechBeamWidthUnitCB);
    in.height = beamEntry(ui.mechBeamHeight, ui.mechBeamHeightUnitCB);
    in.wall = beamEntry(ui.mechBeamThick, ui.mechBeamThickUnitCB);
    in.diameter = beamEntry(ui.mechBeamDia, ui.mechBeamDiaUnitCB);
    in.load = beamEntry(ui.mechBeamForce, ui.mechBeamForceUnitCB);
    logPrintLines(mechanics::beamReport(in, mechanics::solveBeam(in)));
}

void Quarvel::MechanicsMetalWeightType(int shape)
{
    const mechanics::MetalShapeLayout *layout = mechanics::metalShapeLayout(shape);
    if (!layout)
        return;
    ui.mechMwLbl1->setText(QString::fromUtf8(layout->first));
    if (layout->second)
        ui.mechMwLbl2->setText(QString::fromUtf8(layout->second));
    ui.mechMwLbl3->setText(QString::fromUtf8(layout->length));
    showRow({ui.mechMwLbl2, ui.mechMwPar2, ui.mechMwParUnit2}, layout->second != nullptr);
    ui.mechMetalWeightPixmap->setPixmap(
        QPixmap(QStringLiteral(":/Quarvel/images/%1.png").arg(QLatin1String(layout->picture))));
}

void Quarvel::MechanicsMetalWeightEval()
{
    mechanics::MetalWeightInput in;
    in.quantity = ui.mechMwQtySB->value();
    in.material = ui.mechMwMaterialCB->currentIndex();
    in.shape = ui.mechMetalWeightCB->currentIndex();
    in.shapeName = ui.mechMetalWeightCB->currentText().toStdString();
    in.first = metalEntry(ui.mechMwLbl1, ui.mechMwPar1, ui.mechMwParUnit1);
    in.second = metalEntry(ui.mechMwLbl2, ui.mechMwPar2, ui.mechMwParUnit2);
    in.length = metalEntry(ui.mechMwLbl3, ui.mechMwPar3, ui.mechMwParUnit3);
    logPrintLines(mechanics::metalWeightReport(in, mechanics::solveMetalWeight(in)));
}

double Quarvel::MechanicsMetalWeightPar(double p, QComboBox *cb)
{
    return cb ? mechanics::metalInches(p, cb->currentIndex()) : 0.0;
}

double Quarvel::MechanicsMetalWeightPar2(double p, QComboBox *cb)
{
    return cb ? mechanics::metalFeet(p, cb->currentIndex()) : 0.0;
}
