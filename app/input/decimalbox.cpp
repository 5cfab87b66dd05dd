#include "decimalbox.h"

#include <QLineEdit>

#include "calc/textformat.h"

DecimalBox::DecimalBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    // Connected after the box's own reading of its text: runs once the box
    // has taken what was typed.
    connect(lineEdit(), &QLineEdit::textChanged, this, &DecimalBox::followEdit);
}

QString DecimalBox::textFromValue(double value) const
{
    // (-0 shows as 0, like any other zero)
    QString text = QString::fromStdString(heldDigitsText(value == 0.0 ? 0.0 : value, decimals()));
    const QLocale here = locale();
    if (here.decimalPoint() != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), here.decimalPoint());
    if (here.negativeSign() != QLatin1Char('-'))
        text.replace(QLatin1Char('-'), here.negativeSign());
    return text;
}

QValidator::State DecimalBox::validate(QString &text, int &position) const
{
    // An edit is validated before the box takes it: the value it holds now is
    // the one before the edit.
    valueBeforeEdit = value();
    return QDoubleSpinBox::validate(text, position);
}

void DecimalBox::followEdit()
{
    // The box keeps quiet about a change within 1e-12 of the value (it
    // compares them so); the page still has to follow it.
    const double now = value();
    if (now != valueBeforeEdit && qFuzzyCompare(now, valueBeforeEdit)) {
        valueBeforeEdit = now;
        emit valueChanged(now);
        emit textChanged(text());
    }
}
