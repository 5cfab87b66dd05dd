#include "rangebox.h"
#include "numbertext.h"
#include "noteplace.h"

#include "calc/exactnumber.h"
#include "calc/math/plaintext.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolTip>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A number as the box shows it or as one types it: 12, -0.5, .5, 5., 1e+12,
// 4E-10; a decimal comma is read as the point (1,5 is 1.5: the box shows no
// thousands separators, so a comma can mean nothing else). Read in one pass
// over the text: a pattern that tried each split of the digits took 50 ms
// to refuse 32,766 digits and a letter, at every key.
bool wholeNumber(const QString &text)
{
    WrittenNumber number;
    return readWrittenNumber(text.toStdString(), true, number);
}

const double Largest = std::numeric_limits<double>::max();

// The colour of a refused text, as the program's other number boxes show one.
const QColor RefusedColour(176, 0, 0);

// The double a number text stands for; false when no double holds it: beyond
// the largest, or nearer zero than half the smallest without being zero. The
// largest is the bound the box shows, 1.7976931348623157e+308, and a number
// past it is beyond it, also one that reads as that double
// (1.7976931348623158e308).
bool readNumber(const QString &text, double &value)
{
    QByteArray bytes = text.toLatin1();
    bytes.replace(',', '.');
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    if (begin != end && *begin == '+')
        ++begin;   // from_chars reads no plus sign
    const std::from_chars_result read = std::from_chars(begin, end, value);
    return read.ec == std::errc() && read.ptr == end
           && withinShownRange(bytes.toStdString(), value, -Largest, Largest, 0);
}

// The bound a typed text stands for: a number a double holds, with or
// without blanks around it ("12 " is 12, "12 5" is none).
bool readBound(const QString &text, double &value)
{
    const QString number = text.trimmed();
    return wholeNumber(number) && readNumber(number, value);
}

// A typed text as a note quotes it: a long one cut.
QString quoted(const QString &typed)
{
    const int most = 40;
    return typed.size() <= most ? typed : typed.left(most - 1) + QChar(0x2026);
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
    : QAbstractSpinBox(parent), note(this, [this] { return bound; })
{
    // Only the user's own edits: the box writes its text itself.
    connect(lineEdit(), &QLineEdit::textEdited, this, &RangeBox::followTypedText);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { finishEditing(); });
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
    // A refused text the program writes over (a zoom, a pan) is no longer
    // there: said, as the bound it shows now is not the one typed.
    const bool wasRefused = refused;
    editing = false;
    replacesAll = false;
    markRefused(false);
    showText(textFromValue(value));
    take(value);
    if (wasRefused)
        sayGivenBack();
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
    if (readBound(text, read))
        return read + 0.0;
    return bound;
}

QValidator::State RangeBox::validate(QString &text, int &) const
{
    // Every text stays as typed, so that the user sees what is refused: a
    // key dropped without a word would make another number of the next one
    // ("12 5" became 125).
    double read = 0;
    return readBound(text, read) ? QValidator::Acceptable : QValidator::Intermediate;
}

void RangeBox::fixup(QString &text) const
{
    // A text that is no bound, left as it is: the bound held before the edit.
    text = textFromValue(editing ? beforeEdit : bound);
}

QString RangeBox::caption() const
{
    // The label to the left of the box in its grid, without its colon.
    if (const QWidget *parent = parentWidget()) {
        if (auto *grid = qobject_cast<QGridLayout *>(parent->layout())) {
            const int index = grid->indexOf(const_cast<RangeBox *>(this));
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            if (index >= 0) {
                grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                if (QLayoutItem *item = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr)
                    if (auto *label = qobject_cast<QLabel *>(item->widget())) {
                        QString text = label->text().trimmed();
                        while (text.endsWith(QLatin1Char(':')))
                            text.chop(1);
                        if (!text.isEmpty())
                            return text;
                    }
            }
        }
    }
    return accessibleName().isEmpty() ? tr("The bound") : accessibleName();
}

QString RangeBox::rangeText() const
{
    return tr("0 or a number of magnitude %1 to %2")
        .arg(textFromValue(std::numeric_limits<double>::denorm_min()), textFromValue(Largest));
}

// ", not 12 5" or ", and is empty": what the box was given.
QString RangeBox::givenText(bool past) const
{
    if (refusedText.isEmpty())
        return past ? tr(", and was left empty") : tr(", and is empty");
    return tr(", not %1").arg(quoted(refusedText));
}

QString RangeBox::refusalNote() const
{
    return tr("%1 takes %2%3: leaving the box brings back %4.")
        .arg(caption(), rangeText(), givenText(false), textFromValue(editing ? beforeEdit : bound));
}

// The bound follows each typed text that is a number. Any other text gives
// back the bound held before the edit began (not the one of the text typed
// on the way to it: "1e30" on the way to "1e309", "12" of "12 5").
void RangeBox::followTypedText(const QString &text)
{
    note.drop();
    if (!editing || std::exchange(replacesAll, false)) {
        editing = true;
        beforeEdit = bound;
    }
    double read = 0;
    if (readBound(text, read)) {
        if (refused && QToolTip::isVisible() && QToolTip::text() == toolTip())
            QToolTip::hideText();
        markRefused(false);
        take(read);
        return;
    }
    refusedText = text.trimmed();
    markRefused(true);
    take(beforeEdit);
    sayRefusal();
}

// Enter, Tab, Escape or a click elsewhere: a bound that was typed is shown in
// the box's own notation; a text that is no bound gives way to the bound held
// before the edit, and that is said (the change of focus hid the note).
void RangeBox::finishEditing(const QString &addition, QWidget *at)
{
    if (!editing)
        return;
    editing = false;
    replacesAll = false;
    const bool wasRefused = refused;
    if (wasRefused)
        take(beforeEdit);
    markRefused(false);
    showText(textFromValue(bound));
    if (wasRefused)
        sayGivenBack(addition, at);
}

bool RangeBox::endEntry(const QString &addition, QWidget *at)
{
    const bool givesBack = editing && refused;
    finishEditing(addition, at);
    return givesBack;
}

void RangeBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && refused) {
        finishEditing();
        selectAll();
        event->accept();
        return;
    }
    // A key typed over the whole of a bound the box shows begins another edit.
    const QLineEdit *edit = lineEdit();
    replacesAll = !refused && edit->hasSelectedText() && edit->selectedText() == edit->text();
    QAbstractSpinBox::keyPressEvent(event);
    replacesAll = false;
}

void RangeBox::markRefused(bool refuse)
{
    if (refuse == refused) {
        if (refuse)
            setToolTip(refusalNote());
        return;
    }
    refused = refuse;
    if (refuse) {
        QPalette red = lineEdit()->palette();
        red.setColor(QPalette::Text, RefusedColour);
        lineEdit()->setPalette(red);
        savedToolTip = toolTip();
        setToolTip(refusalNote());
    } else {
        lineEdit()->setPalette(QPalette());
        setToolTip(savedToolTip);
    }
}

void RangeBox::sayRefusal()
{
    if (isVisible())
        NotePlace::showBeside(this, refusalNote());
}

// Said once the focus and the mouse have settled, while the box holds the
// bound it names (see NotePlace::HeldNote): a zoom dragged with the button
// whose click gave the bound back takes the box elsewhere, and the note goes.
void RangeBox::sayGivenBack(const QString &addition, QWidget *at)
{
    note.beside(at);
    note.say([this, addition](const QWidget *) {
        QString text = tr("%1 %2 %3: it takes %4%5.")
                           .arg(caption(), bound == beforeEdit ? tr("is back at") : tr("now holds"),
                                textFromValue(bound), rangeText(), givenText(true));
        if (!addition.isEmpty())
            text += QLatin1Char(' ') + addition;
        return text;
    });
}

bool RangeBox::event(QEvent *event)
{
    // Out of sight (its window minimised), the box gives a refused text back
    // at once, as leaving it does.
    if (event->type() == QEvent::Hide && editing && refused)
        finishEditing();
    const bool done = QAbstractSpinBox::event(event);
    // (a window restored shows its widgets again, and is activated then or
    // before)
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        note.shown();
    return done;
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
    // A typed bound is the one to step from. A refused text gives back the
    // bound held before the edit, which the arrow steps from, and that is
    // said.
    const bool givesBack = editing && refused;
    editing = false;
    replacesAll = false;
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
    if (givesBack)
        sayGivenBack();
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
