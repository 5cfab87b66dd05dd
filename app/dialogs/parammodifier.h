#pragma once
// A small modal dialog of up to 16 labelled numeric rows (caption, value box,
// unit label) above an "Apply" and a "Cancel" button. A slot builds it on its
// stack with the rows it needs, fills them, runs it and reads the values back
// when accepted ("Apply"); "Cancel", Escape or closing the window reject it.

#include <QDialog>

#include "ui_parammodifier.h"

class QDoubleSpinBox;
class QLabel;

class ParamModifier : public QDialog
{
    Q_OBJECT

public:
    // count: rows in use, 1 to 16 (others are hidden). The dialog is shown and
    // sized to its rows when this returns.
    explicit ParamModifier(unsigned count, QWidget *parent = nullptr);
    ~ParamModifier() override;

    // Fills row index: caption, unit, then the box's decimals, range, step and
    // tool tip, and last its value (rounded and clamped by them). False, and
    // nothing changed, for a row not in use.
    bool setParam(unsigned index, const QString &label, const QString &unit, double value, int decimals,
                  double minimum, double maximum, double singleStep, const QString &toolTip);
    // Enables or disables the row's value box only; false for a row not in use.
    bool setParamEnabled(unsigned index, bool enabled);
    // The row's value; 0.0 for a row not in use.
    double paramValue(unsigned index) const;

private:
    Ui_ParamModifier form;
    unsigned paramCount;
    QLabel *paramLabels[16];
    QLabel *paramUnits[16];
    QDoubleSpinBox *paramSpins[16];
};
