// The figure a page holds behind a number box, and a step of the box from it
// (see numberboxparts.h and NumberBoxGuard::pageWrote).

#include "numberboxparts.h"
#include "numberboxguard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>

#include <cstdlib>

#include "plot/decimalbox.h"

namespace NumberBoxParts {

namespace {

const QString figureName = QStringLiteral("numberBoxFigure");

// The figure held with one box.
class HeldFigure : public QObject
{
public:
    explicit HeldFigure(QObject *box) : QObject(box) { setObjectName(figureName); }
    FigureState state;
};

HeldFigure *heldFigureOf(const QAbstractSpinBox *box)
{
    return box->findChild<HeldFigure *>(figureName, Qt::FindDirectChildrenOnly);
}

// The box as it shows its numbers: its decimals (0 for a whole-number box).
int decimalsOf(const QAbstractSpinBox *box)
{
    return shapeOf(box).decimals;
}

// A number of the box (a bound, its step) as the box writes it: -273.15,
// where the bound's double holds -273.149999999999977…
ExactNumber asShown(const QAbstractSpinBox *box, double v)
{
    return ExactNumber::shown(v, decimalsOf(box));
}

double singleStepOf(const QAbstractSpinBox *box)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->singleStep();
    if (auto *whole = qobject_cast<const QSpinBox *>(box))
        return whole->singleStep();
    return 0.0;
}

// The modifier that makes a step ten steps (Ctrl, as the style says).
Qt::KeyboardModifiers stepModifier(const QAbstractSpinBox *box)
{
    return static_cast<Qt::KeyboardModifiers>(box->style()->styleHint(QStyle::SH_SpinBox_StepModifier, nullptr, box));
}

// The arrow of the box at `at`, as the box's style lays it out.
QStyle::SubControl arrowAt(const QAbstractSpinBox *box, const QPoint &at)
{
    if (box->buttonSymbols() == QAbstractSpinBox::NoButtons)
        return QStyle::SC_None;
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp
                         | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QStyle::SubControl hit = box->style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, at, box);
    return hit == QStyle::SC_SpinBoxUp || hit == QStyle::SC_SpinBoxDown ? hit : QStyle::SC_None;
}

} // namespace

bool FigureState::operator==(const FigureState &other) const
{
    if (held != other.held)
        return false;
    if (!held)
        return true;
    return byPage == other.byPage && figure.has_value() == other.figure.has_value()
           && (!figure || *figure == *other.figure) && value == other.value && special == other.special;
}

FigureState figureStateOf(const QAbstractSpinBox *box)
{
    const HeldFigure *held = heldFigureOf(box);
    if (!held || !held->state.held || held->state.value != boxValue(box)
        || held->state.special != box->specialValueText())
        return {};
    return held->state;
}

void setFigureState(QAbstractSpinBox *box, const FigureState &state)
{
    HeldFigure *held = heldFigureOf(box);
    if (!held) {
        if (!state.held)
            return;
        held = new HeldFigure(box);
    }
    held->state = state;
}

void dropFigure(QAbstractSpinBox *box)
{
    setFigureState(box, {});
}

int stepsAsked(const QAbstractSpinBox *box, const QEvent *event, int &wheelRest)
{
    if (box->isReadOnly())
        return 0;
    const Qt::KeyboardModifiers tenfold = stepModifier(box);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int steps = key->key() == Qt::Key_Up ? 1 : -1;
            return key->modifiers() & tenfold ? 10 * steps : steps;
        }
        case Qt::Key_PageUp:
            return 10;
        case Qt::Key_PageDown:
            return -10;
        default:
            return 0;
        }
    }
    case QEvent::Wheel: {
        const auto *wheel = static_cast<const QWheelEvent *>(event);
        wheelRest += wheel->angleDelta().y();
        const int steps = wheelRest / 120;
        wheelRest -= steps * 120;
        return wheel->modifiers() & tenfold ? 10 * steps : steps;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return 0;
        const QStyle::SubControl arrow = arrowAt(box, mouse->pos());
        if (arrow == QStyle::SC_None)
            return 0;
        const int steps = arrow == QStyle::SC_SpinBoxUp ? 1 : -1;
        return QApplication::keyboardModifiers() & tenfold ? 10 * steps : steps;
    }
    default:
        return 0;
    }
}

bool pressOnArrow(const QAbstractSpinBox *box, const QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    return mouse->button() == Qt::LeftButton && onArrow(box, mouse->pos());
}

bool onArrow(const QAbstractSpinBox *box, const QPoint &at)
{
    return arrowAt(box, at) != QStyle::SC_None;
}

StepDone stepFigure(QAbstractSpinBox *box, int steps)
{
    StepDone done;
    const int decimals = decimalsOf(box);
    const bool word = NumberBoxGuard::showsWord(box);
    const ExactNumber from = NumberBoxGuard::figureOf(box);
    ExactNumber to = from + asShown(box, singleStepOf(box)) * ExactNumber(steps);
    const BoxShape shape = shapeOf(box);
    const ExactNumber lowest = asShown(box, shape.minimum), highest = asShown(box, shape.maximum);
    if (to < lowest) {
        to = lowest;
        done.clamped = true;
    } else if (highest < to) {
        to = highest;
        done.clamped = true;
    }
    // (a step at a bound, from a figure the box shows whole)
    if (to == from && !word) {
        box->selectAll();
        return done;
    }
    done.moved = true;
    // Written quietly, the figure held with it, then told: the page reads
    // the figure as it hears of the step.
    const QString text = QString::fromStdString(to.decimalText(decimals));
    const double value = ExactNumber::decimal(text.toStdString()).nearest();
    {
        const QSignalBlocker quiet(box);
        if (word)
            box->setSpecialValueText(QString());
        if (auto *decimal = qobject_cast<DecimalBox *>(box))
            decimal->setDecimal(value, text);
        else
            setBoxValue(box, value);
    }
    FigureState stepped;
    stepped.held = true;
    stepped.figure = to;
    stepped.value = boxValue(box);
    setFigureState(box, stepped);
    reportValue(box);
    box->selectAll();
    return done;
}

} // namespace NumberBoxParts

namespace NumberBoxGuard {

using namespace NumberBoxParts;

void pageWrote(QAbstractSpinBox *box, const ExactNumber &figure)
{
    FigureState state;
    state.held = true;
    state.byPage = true;
    state.figure = figure;
    state.value = boxValue(box);
    state.special = box->specialValueText();
    setFigureState(box, state);
}

void pageWroteWord(QAbstractSpinBox *box)
{
    FigureState state;
    state.held = true;
    state.byPage = true;
    state.value = boxValue(box);
    state.special = box->specialValueText();
    setFigureState(box, state);
}

bool showsWord(const QAbstractSpinBox *box)
{
    return !box->specialValueText().isEmpty() && boxValue(box) == shapeOf(box).minimum;
}

bool showsPageFigure(const QAbstractSpinBox *box)
{
    const FigureState state = figureStateOf(box);
    return state.held && state.byPage;
}

bool showsStep(const QAbstractSpinBox *box)
{
    const FigureState state = figureStateOf(box);
    return state.held && !state.byPage;
}

ExactNumber figureOf(const QAbstractSpinBox *box)
{
    const FigureState state = figureStateOf(box);
    if (state.held && state.figure)
        return *state.figure;
    if (auto *decimal = qobject_cast<const DecimalBox *>(box))
        return ExactNumber::decimal(decimal->decimal().toStdString());
    return ExactNumber::shown(boxValue(box), shapeOf(box).decimals);
}

} // namespace NumberBoxGuard
