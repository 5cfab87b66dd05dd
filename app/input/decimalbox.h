#pragma once
// A decimal spin box for figures of many digits, the Conversion tab's (its
// boxes run to 25 digits). Two things of the plain box go wrong there:
// - It writes its value with all its decimals from the double's binary
//   expansion, so a figure of more than 16 digits (59573945404.47 Pa in a box
//   of ten decimals) shows digits no one computed, 59573945404.4700012207.
//   This box writes the shortest decimal that reads back as its value, padded
//   with zeros to its decimals: 59573945404.4700000000.
// - It reports a typed value only when it differs from the one before by more
//   than a millionth of a millionth, so the 13th digit typed and those after
//   it changed the box but not its page (987654321.123456 km showed
//   987654321123.000000 m). This box reports every change the user types.
// What it reads and takes is the plain box's.

#include <QDoubleSpinBox>

class DecimalBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit DecimalBox(QWidget *parent = nullptr);

    QString textFromValue(double value) const override;
    QValidator::State validate(QString &text, int &position) const override;

private:
    void followEdit();

    mutable double valueBeforeEdit = 0.0;
};
