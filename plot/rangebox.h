#pragma once
// A bound of a plot axis. Axes reach from 1e-300 to 1e308 and anything
// between, so the box holds every finite double: it shows the shortest text
// that reads back as the very bound ("1e+12", "4e-10", "-2.5"), takes what is
// typed in the same notations (1e12, 1E+12, 1000000000000, .5, and 2,5 with a
// decimal comma), and an arrow
// click or a wheel step moves the bound by a round fraction of its axis's
// span, however large or small that is.

#include <QDoubleSpinBox>

class RangeBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit RangeBox(QWidget *parent = nullptr);

    // The box holding the other bound of the same axis: the step follows the
    // span between the two.
    void setOtherBound(const QDoubleSpinBox *other);

    QString textFromValue(double value) const override;
    double valueFromText(const QString &text) const override;
    QValidator::State validate(QString &text, int &pos) const override;
    void stepBy(int steps) override;

    // Wide enough for the longest text a bound can have.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The spin box takes values less than a millionth of a millionth apart
    // for equal and tells nobody of the change (1e15 to 1e15 + 10): the box
    // tells of every change itself.
    void announceChange();

    const QDoubleSpinBox *otherBound = nullptr;
    double announced = 0;   // the value last told
    // The last step: the bound it left and the other bound then. A click
    // from there takes the same step, so that up and then down comes back.
    double steppedTo = 0;
    double steppedOther = 0;
    double lastStep = 0;
};

// The step an arrow click takes from bound: a power of ten that is a tenth to
// a hundredth of the span between bound and other (of the bound's own size
// when the span is empty or too wide for a double).
double boundStep(double bound, double other);

// The bound one arrow click moves to: bound + steps times step, the step
// grown tenfold while it is too small to change the bound (*taken receives
// the one that did); rounded to 15 significant digits where that drops no
// more than the last digit's noise, so that steps of 0.1 give 1.2 and not
// 1.2000000000000002 while 1e15 + 1.25 keeps its quarter; kept within the
// finite doubles.
double steppedBound(double bound, double step, int steps, double *taken = nullptr);
