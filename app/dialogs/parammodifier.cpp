#include "parammodifier.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>

ParamModifier::ParamModifier(unsigned count, QWidget *parent)
    : QDialog(parent)
{
    form.setupUi(this);
    paramCount = count > 16 ? 16 : count;
    for (int i = 0; i < 16; ++i) {
        paramLabels[i] = findChild<QLabel *>(QStringLiteral("paramLabel_%1").arg(i));
        paramUnits[i] = findChild<QLabel *>(QStringLiteral("unitParam_%1").arg(i));
        paramSpins[i] = findChild<QDoubleSpinBox *>(QStringLiteral("param_%1").arg(i));
    }
    for (int i = 15; i >= static_cast<int>(paramCount); --i) {
        paramLabels[i]->hide();
        paramUnits[i]->hide();
        paramSpins[i]->hide();
    }
    connect(form.applyPB, &QPushButton::clicked, this, &QDialog::accept);
    // Cancel ends the run as Escape or the window's close button do: the
    // caller reads nothing and keeps its values.
    connect(form.cancelPB, &QPushButton::clicked, this, &QDialog::reject);
    // Modal before it is shown: exec() on a dialog that is already visible
    // would otherwise leave the main window usable while the caller waits.
    setModal(true);
    show();
    resize(minimumSizeHint());
}

ParamModifier::~ParamModifier() = default;

bool ParamModifier::setParam(unsigned index, const QString &label, const QString &unit, double value, int decimals,
                             double minimum, double maximum, double singleStep, const QString &toolTip)
{
    if (index >= paramCount)
        return false;
    paramLabels[index]->setText(label);
    paramUnits[index]->setText(unit);
    QDoubleSpinBox *box = paramSpins[index];
    box->setDecimals(decimals);
    box->setMinimum(minimum);
    box->setMaximum(maximum);
    box->setSingleStep(singleStep);
    box->setToolTip(toolTip);
    box->setValue(value);
    // The dialog was sized for the placeholder texts; let it grow at once to a
    // longer caption or unit so that none is cut.
    layout()->activate();
    return true;
}

bool ParamModifier::setParamEnabled(unsigned index, bool enabled)
{
    if (index >= paramCount)
        return false;
    paramSpins[index]->setEnabled(enabled);
    return true;
}

double ParamModifier::paramValue(unsigned index) const
{
    return index < paramCount ? paramSpins[index]->value() : 0.0;
}
