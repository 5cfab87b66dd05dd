#pragma once
// A decimal spin box for figures of many digits: the Conversion tab's (its
// boxes run to 25 digits) and a plot window's horizontal calibration (10
// digits before the point, 8 after it). It lives with the plot window, which
// the main window builds on, so that both use the one box. Three things of
// the plain box go wrong there:
// - It writes its value with all its decimals from the double's binary
//   expansion, so a figure of more than 16 digits (59573945404.47 Pa in a box
//   of ten decimals) shows digits no one computed, 59573945404.4700012207.
//   This box writes the shortest decimal that reads back as its value, padded
//   with zeros to its decimals: 59573945404.4700000000.
// - It holds a double only, so a typed figure of more digits than a double
//   holds became another figure: 9209698497007.065 mm read back as …007.064
//   and its page converted that. This box holds the decimal typed (or written
//   into it, see setDecimal) with every digit, shows it, and hands it to its
//   page (decimal()), for as long as its value is the double nearest it.
// - It reports a typed value only when it differs from the one before by more
//   than a millionth of a millionth, so the 13th digit typed and those after
//   it changed the box but not its page (987654321.123456 km showed
//   987654321123.000000 m). This box reports every change the user types.
// What it reads and takes is the plain box's, but for a number with an
// exponent, which the plain box refuses where the decimals written after the
// point are more than it shows (12345678901234.56789e-1 in a box of six), and
// a number just past a bound, which the plain box weighs by its nearest
// double: this box reads both by the rule every number box follows (see
// calc/typednumber.h), taking the first with every digit and refusing the
// second.

#include <QDoubleSpinBox>

struct TypedNumber;

class DecimalBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit DecimalBox(QWidget *parent = nullptr);

    QString textFromValue(double value) const override;
    double valueFromText(const QString &text) const override;
    QValidator::State validate(QString &text, int &position) const override;

    // The decimal the box holds, with its decimals ("2.500000"): the one typed
    // or written into it while the box holds the double nearest it, else the
    // digits of its double.
    QString decimal() const;

    // Writes value, shown as text (a decimal of the box's decimals whose
    // nearest double is value); an empty text writes value alone.
    void setDecimal(double value, const QString &text);

private:
    void followEdit();
    QString typedNumber(const QString &text) const;
    TypedNumber reading(const QString &typed) const;

    // The decimal the box holds, and the double it stands for.
    struct Held
    {
        QString text;
        double value = 0.0;
    };

    mutable double valueBeforeEdit = 0.0;
    mutable QString decimalBeforeEdit;
    mutable Held held;
};
