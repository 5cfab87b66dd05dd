#include "rangebox.h"
#include "numbertext.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolTip>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A number as the box shows it or as one types it: 12, -0.5, .5, 5., 1e+12,
// 4E-10; a decimal comma is read as the point (1,5 is 1.5: the box shows no
// thousands separators, so a comma can mean nothing else).
const QRegularExpression &wholeNumber()
{
    static const QRegularExpression re(QStringLiteral("^[+-]?([0-9]+[.,]?[0-9]*|[.,][0-9]+)([eE][+-]?[0-9]+)?$"));
    return re;
}

// On the way to one: "", "-", ".", "1e", "1e-".
const QRegularExpression &partOfNumber()
{
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]*[.,]?[0-9]*([eE][+-]?[0-9]*)?$"));
    return re;
}

// The double a number text stands for; false when no double holds it: beyond
// the largest, or nearer zero than the smallest without being zero.
bool readNumber(const QString &text, double &value)
{
    QByteArray bytes = text.toLatin1();
    bytes.replace(',', '.');
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    if (begin != end && *begin == '+')
        ++begin;   // from_chars reads no plus sign
    const std::from_chars_result read = std::from_chars(begin, end, value);
    return read.ec == std::errc() && read.ptr == end;
}

// The value to 15 significant digits, the most that any decimal keeps through
// a double: what is left of a decimal step after binary rounding goes. Where
// the doubles themselves hold more digits (from 1e15 on), the rounding would
// drop more than that noise, and the value stays as it is.
double roundedTo15Digits(double value)
{
    char buffer[64];
    const std::to_chars_result written
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    double rounded = value;
    const std::from_chars_result read = std::from_chars(buffer, written.ptr, rounded);
    if (read.ec != std::errc())
        return value;
    const double noise = 2 * (std::nextafter(std::fabs(value), HUGE_VAL) - std::fabs(value));
    return std::fabs(rounded - value) <= noise ? rounded : value;
}

} // namespace

double boundStep(double bound, double other)
{
    double unit = std::fabs(bound - other);
    if (!(unit > 0) || !std::isfinite(unit))
        unit = std::fabs(bound);
    if (!(unit > 0) || !std::isfinite(unit))
        unit = 1;
    const double step = std::pow(10.0, std::floor(std::log10(unit)) - 1);
    return step > 0 ? step : std::numeric_limits<double>::denorm_min();
}

double steppedBound(double bound, double step, int steps, double *taken)
{
    const double largest = std::numeric_limits<double>::max();
    if (taken)
        *taken = step;
    if (steps == 0 || !std::isfinite(bound) || !(step > 0))
        return bound;
    const double end = steps > 0 ? largest : -largest;
    // A step too small to move the bound (lost to its rounding) grows tenfold
    // until it does.
    for (int i = 0; i < 700 && std::isfinite(step); ++i, step *= 10) {
        double next = bound + double(steps) * step;
        if (!(std::fabs(next) < largest))
            break;
        next = roundedTo15Digits(next);
        if (steps > 0 ? next > bound : next < bound) {
            if (taken)
                *taken = step;
            return next;
        }
    }
    return end;
}

RangeBox::RangeBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    // As many decimals as a spin box keeps (its values are rounded to them):
    // every double from 1e-300 up stays exactly as it is.
    setDecimals(std::numeric_limits<double>::max_exponent10 + std::numeric_limits<double>::digits10);
    setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    // Runs before anyone else hears of the change (connected first), and
    // after the spin box has read a typed text (its own connection came first).
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double value) { announced = value; });
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { announceChange(); });
}

void RangeBox::announceChange()
{
    if (value() == announced)
        return;
    announced = value();
    emit valueChanged(announced);
}

void RangeBox::setOtherBound(const QDoubleSpinBox *other)
{
    otherBound = other;
}

QString RangeBox::textFromValue(double value) const
{
    if (value == 0)
        return QStringLiteral("0");   // not "-0"
    return QString::fromStdString(exactNumberText(value));
}

double RangeBox::valueFromText(const QString &text) const
{
    // The box's own text stands for the bound it shows, to the last digit.
    if (text == textFromValue(value()))
        return value();
    double read = 0;
    if (wholeNumber().match(text).hasMatch() && readNumber(text, read))
        return read;
    return value();
}

QValidator::State RangeBox::validate(QString &text, int &) const
{
    if (wholeNumber().match(text).hasMatch()) {
        double read = 0;
        if (readNumber(text, read))
            return QValidator::Acceptable;
        // The key that made it is refused, and the user is told why.
        QToolTip::showText(mapToGlobal(QPoint(0, height())),
                           tr("A bound is 0 or a number of magnitude %1 to %2.")
                               .arg(textFromValue(std::numeric_limits<double>::denorm_min()),
                                    textFromValue(std::numeric_limits<double>::max())),
                           const_cast<RangeBox *>(this));
        return QValidator::Invalid;
    }
    return partOfNumber().match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void RangeBox::stepBy(int steps)
{
    // A text on its way to a number ("1e") is no bound to step from.
    QString text = lineEdit()->displayText();
    int pos = lineEdit()->cursorPosition();
    if (validate(text, pos) != QValidator::Acceptable)
        return;
    interpretText();
    const double bound = value();
    const double other = otherBound ? otherBound->value() : bound;
    // The step comes from the span before the first of a run of clicks: a
    // click that changes the span by a decade takes the next one no further
    // than it came.
    const bool sameRun = lastStep > 0 && bound == steppedTo && other == steppedOther;
    const double step = sameRun ? lastStep : boundStep(bound, other);
    const double next = steppedBound(bound, step, steps, &lastStep);
    steppedOther = other;
    setValue(next);
    announceChange();
    steppedTo = value();
    selectAll();
}

QSize RangeBox::sizeHint() const
{
    ensurePolished();
    // The longest texts: 17 digits, a sign and a three-digit exponent.
    const QFontMetrics metrics(fontMetrics());
    int width = 0;
    for (const QString &text : {textFromValue(-std::numeric_limits<double>::min()),
                                textFromValue(-std::numeric_limits<double>::max()),
                                QStringLiteral("-8.8888888888888888e-308")})
        width = qMax(width, metrics.horizontalAdvance(text + QLatin1Char(' ')));
    width += 2;   // room for the cursor
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize text(width, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this).expandedTo(QApplication::globalStrut());
}

QSize RangeBox::minimumSizeHint() const
{
    return sizeHint();
}
