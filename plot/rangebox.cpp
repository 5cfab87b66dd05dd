#include "rangebox.h"
#include "numbertext.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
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

const double Largest = std::numeric_limits<double>::max();

// The colour of a refused text, as the program's other number boxes show one.
const QColor RefusedColour(176, 0, 0);

// The double a number text stands for; false when no double holds it: beyond
// the largest, or nearer zero than half the smallest without being zero.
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
    if (taken)
        *taken = step;
    if (steps == 0 || !std::isfinite(bound) || !(step > 0))
        return bound;
    const double end = steps > 0 ? Largest : -Largest;
    // A step too small to move the bound (lost to its rounding) grows tenfold
    // until it does.
    for (int i = 0; i < 700 && std::isfinite(step); ++i, step *= 10) {
        double next = bound + double(steps) * step;
        if (!(std::fabs(next) < Largest))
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
    : QAbstractSpinBox(parent)
{
    // Only the user's own edits: the box writes its text itself.
    connect(lineEdit(), &QLineEdit::textEdited, this, &RangeBox::followTypedText);
    connect(this, &QAbstractSpinBox::editingFinished, this, &RangeBox::finishEditing);
    showText(textFromValue(bound));
}

void RangeBox::setOtherBound(const RangeBox *other)
{
    otherBound = other;
}

void RangeBox::setValue(double value)
{
    if (std::isnan(value))
        return;
    value = std::clamp(value, -Largest, Largest);
    editing = false;
    markRefused(false);
    showText(textFromValue(value));
    take(value);
}

void RangeBox::take(double value)
{
    value += 0.0;   // no "-0"
    if (value == bound)
        return;
    bound = value;
    emit valueChanged(bound);
}

void RangeBox::showText(const QString &text)
{
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

QString RangeBox::textFromValue(double value) const
{
    if (value == 0)
        return QStringLiteral("0");   // not "-0"
    return QString::fromStdString(exactNumberText(value));
}

double RangeBox::valueFromText(const QString &text) const
{
    double read = 0;
    if (wholeNumber().match(text).hasMatch() && readNumber(text, read))
        return read + 0.0;
    return bound;
}

QValidator::State RangeBox::validate(QString &text, int &) const
{
    // A number no double holds stays as typed, so that the user sees what
    // is refused; a key that makes no number at all is not taken.
    if (wholeNumber().match(text).hasMatch()) {
        double read = 0;
        return readNumber(text, read) ? QValidator::Acceptable : QValidator::Intermediate;
    }
    return partOfNumber().match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void RangeBox::fixup(QString &text) const
{
    // A text that is no bound, left as it is: the bound held before the edit.
    text = textFromValue(editing ? beforeEdit : bound);
}

QString RangeBox::refusalNote() const
{
    return tr("A bound is 0 or a number of magnitude %1 to %2: the box keeps %3.")
        .arg(textFromValue(std::numeric_limits<double>::denorm_min()), textFromValue(Largest),
             textFromValue(editing ? beforeEdit : bound));
}

// The bound follows each typed text that is a number. A number no double
// holds gives back the bound held before the edit began (not the one of the
// text typed on the way to it: "1e30" on the way to "1e309").
void RangeBox::followTypedText(const QString &text)
{
    if (!editing) {
        editing = true;
        beforeEdit = bound;
    }
    double read = 0;
    const bool number = wholeNumber().match(text).hasMatch();
    if (number && readNumber(text, read)) {
        markRefused(false);
        take(read);
    } else if (number) {
        markRefused(true);
        take(beforeEdit);
        sayRefusal();
    } else {
        markRefused(false);
    }
}

// Enter, Tab or a click elsewhere: a bound that was typed is shown in the
// box's own notation; a text that is no bound gives way to the bound held
// before the edit, and a refused one is told again (the change of focus hid
// the note).
void RangeBox::finishEditing()
{
    if (!editing)
        return;
    editing = false;
    const bool wasRefused = refused;
    QString text = lineEdit()->text();
    int pos = 0;
    if (validate(text, pos) != QValidator::Acceptable)
        take(beforeEdit);
    markRefused(false);
    showText(textFromValue(bound));
    if (wasRefused)
        QTimer::singleShot(0, this, [this] { sayRefusal(); });
}

void RangeBox::markRefused(bool refuse)
{
    if (refuse == refused)
        return;
    refused = refuse;
    if (refuse) {
        QPalette red = lineEdit()->palette();
        red.setColor(QPalette::Text, RefusedColour);
        lineEdit()->setPalette(red);
    } else {
        lineEdit()->setPalette(QPalette());
    }
}

void RangeBox::sayRefusal()
{
    if (isVisible())
        QToolTip::showText(mapToGlobal(QPoint(0, height())), refusalNote(), this);
}

QAbstractSpinBox::StepEnabled RangeBox::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (bound < Largest)
        enabled |= StepUpEnabled;
    if (bound > -Largest)
        enabled |= StepDownEnabled;
    return enabled;
}

void RangeBox::stepBy(int steps)
{
    if (steps == 0)
        return;
    // A text on its way to a number ("1e"), or a refused one, is no bound to
    // step from; a typed bound is.
    if (editing) {
        QString text = lineEdit()->text();
        int pos = 0;
        if (validate(text, pos) != QValidator::Acceptable)
            return;
        editing = false;
    }
    const double other = otherBound ? otherBound->value() : bound;
    // A run of clicks goes on while the box stands where the last one left it
    // and the other bound stays. Its step comes from the span before the
    // first click: a click that changes the span by a decade takes the next
    // one no further than it came.
    if (trail.isEmpty() || bound != trailTo || other != trailOther) {
        trail.clear();
        runStep = boundStep(bound, other);
        trailOther = other;
    }
    // Clicks back the way the run came return to the very bounds it left.
    double next = bound;
    int remaining = steps;
    while (remaining != 0 && !trail.isEmpty() && (trail.last().steps > 0) != (remaining > 0)
           && std::abs(trail.last().steps) <= std::abs(remaining)) {
        remaining += trail.last().steps;
        next = trail.takeLast().from;
    }
    if (remaining != 0) {
        const double from = next;
        next = steppedBound(from, runStep, remaining, &runStep);
        trail.append({from, remaining});
    }
    markRefused(false);
    showText(textFromValue(next));
    take(next);
    trailTo = bound;
    selectAll();
}

QSize RangeBox::sizeHint() const
{
    ensurePolished();
    // The longest texts: 17 digits, a sign and a three-digit exponent.
    const QFontMetrics metrics(fontMetrics());
    int width = 0;
    for (const QString &text : {textFromValue(-std::numeric_limits<double>::min()), textFromValue(-Largest),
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
