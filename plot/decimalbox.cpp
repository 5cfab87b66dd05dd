#include "decimalbox.h"

#include <QLineEdit>

#include "calc/exactnumber.h"
#include "calc/textformat.h"
#include "calc/typednumber.h"

DecimalBox::DecimalBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    // Connected after the box's own reading of its text: runs once the box
    // has taken what was typed.
    connect(lineEdit(), &QLineEdit::textChanged, this, &DecimalBox::followEdit);
}

namespace {

// v as the box rounds what it is given to its decimals.
double roundedAsTheBoxDoes(double v, int decimals)
{
    return QString::number(v, 'f', decimals).toDouble();
}

} // namespace

QString DecimalBox::textFromValue(double value) const
{
    // (-0 shows as 0, like any other zero)
    QString text = !held.text.isEmpty() && value == held.value
                       ? held.text
                       : QString::fromStdString(heldDigitsText(value == 0.0 ? 0.0 : value, decimals()));
    const QLocale here = locale();
    if (here.decimalPoint() != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), here.decimalPoint());
    if (here.negativeSign() != QLatin1Char('-'))
        text.replace(QLatin1Char('-'), here.negativeSign());
    return text;
}

// The number typed, without the box's prefix and suffix, with "." as its
// point and "-" as its sign.
QString DecimalBox::typedNumber(const QString &text) const
{
    QString typed = text;
    if (!prefix().isEmpty() && typed.startsWith(prefix()))
        typed.remove(0, prefix().size());
    if (!suffix().isEmpty() && typed.endsWith(suffix()))
        typed.chop(suffix().size());
    typed = typed.trimmed();
    const QLocale here = locale();
    typed.replace(here.decimalPoint(), QLatin1Char('.'));
    typed.replace(here.negativeSign(), QLatin1Char('-'));
    return typed;
}

TypedNumber DecimalBox::reading(const QString &typed) const
{
    return readTypedNumber(typed.toStdString(), decimals() == 0, decimals(), minimum(), maximum());
}

double DecimalBox::valueFromText(const QString &text) const
{
    const QString typed = typedNumber(text);
    // (the plain box makes its minimum of a number with an exponent that it
    // refuses itself, see validate)
    const TypedNumber number = reading(typed);
    const double v = number.verdict == TypedNumber::Number && typed.contains(QLatin1Char('e'), Qt::CaseInsensitive)
                         ? number.value
                         : QDoubleSpinBox::valueFromText(text);
    // The box takes what was typed: it holds those digits, not only the
    // double nearest them (text that is no decimal leaves it the digits of
    // the number it took).
    const std::string digits = typed.toStdString();
    held.text = QString::fromStdString(ExactNumber::isDecimal(digits)
                                           ? ExactNumber::decimal(digits).decimalText(decimals())
                                           : heldDigitsText(v == 0.0 ? 0.0 : v, decimals()));
    held.value = roundedAsTheBoxDoes(v, decimals());
    return v;
}

QValidator::State DecimalBox::validate(QString &text, int &position) const
{
    // An edit is validated before the box takes it: the value it holds now is
    // the one before the edit.
    valueBeforeEdit = value();
    decimalBeforeEdit = decimal();
    const QValidator::State own = QDoubleSpinBox::validate(text, position);
    if (!specialValueText().isEmpty() && text == specialValueText())
        return own;
    const QString typed = typedNumber(text);
    const TypedNumber number = reading(typed);
    // The plain box counts the decimals written after the point, before the
    // exponent moves it: it refused 12345678901234.56789e-1 in a box of six
    // decimals, which is 1234567890123.456789. The box takes it itself, so
    // that it holds every digit.
    if (number.verdict == TypedNumber::Number && typed.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return QValidator::Acceptable;
    // A number past a bound that its nearest double sits on is no number the
    // box takes (10000000000000.0000000001 where the box ends at 1e13).
    if (own == QValidator::Acceptable && number.verdict == TypedNumber::OutOfRange)
        return QValidator::Intermediate;
    return own;
}

QString DecimalBox::decimal() const
{
    const double v = value();
    if (!held.text.isEmpty() && v == held.value)
        return held.text;
    return QString::fromStdString(heldDigitsText(v == 0.0 ? 0.0 : v, decimals()));
}

void DecimalBox::setDecimal(double value, const QString &text)
{
    held.text = text;
    held.value = roundedAsTheBoxDoes(value, decimals());
    setValue(value);
}

void DecimalBox::followEdit()
{
    // The box keeps quiet about a change within 1e-12 of the value (it
    // compares them so), and about digits typed past those a double holds,
    // which leave its double as it was; the page still has to follow them.
    const double now = value();
    const bool closeBy = now != valueBeforeEdit && qFuzzyCompare(now, valueBeforeEdit);
    const bool otherDigits = now == valueBeforeEdit && decimal() != decimalBeforeEdit;
    if (closeBy || otherDigits) {
        valueBeforeEdit = now;
        decimalBeforeEdit = decimal();
        emit valueChanged(now);
        emit textChanged(text());
    }
}
