// What the page of a number box held when an edit of the box began, and giving
// it back when the text typed is refused (see numberboxparts.h).

#include "numberboxparts.h"

#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>

#include "decimalbox.h"

namespace NumberBoxParts {

namespace {

// The page that holds box: the widget a stacked widget (a tab widget's, a
// side list's) shows for it, or else its window (a dialog, a plot window).
QWidget *pageOf(QAbstractSpinBox *box)
{
    QWidget *w = box;
    while (!w->isWindow() && w->parentWidget() && !qobject_cast<QStackedWidget *>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

double minimumOf(const QAbstractSpinBox *box)
{
    return shapeOf(box).minimum;
}

double maximumOf(const QAbstractSpinBox *box)
{
    return shapeOf(box).maximum;
}

// The decimal a box of many digits holds ("" for any other box).
QString decimalOf(const QAbstractSpinBox *box)
{
    auto *decimal = qobject_cast<const DecimalBox *>(box);
    return decimal ? decimal->decimal() : QString();
}

} // namespace

HeldPage::HeldPage(QAbstractSpinBox *edited)
{
    for (QAbstractSpinBox *box : pageOf(edited)->findChildren<QAbstractSpinBox *>()) {
        if (!numberBox(box))
            continue;
        Held held;
        held.box = box;
        held.value = boxValue(box);
        held.minimum = minimumOf(box);
        held.maximum = maximumOf(box);
        held.special = box->specialValueText();
        held.decimal = decimalOf(box);
        boxes.push_back(held);
    }
}

bool HeldPage::holds(const QAbstractSpinBox *box) const
{
    for (const Held &held : boxes)
        if (held.box == box)
            return true;
    return false;
}

bool HeldPage::differs(const Held &held)
{
    const QAbstractSpinBox *box = held.box;
    return boxValue(box) != held.value || minimumOf(box) != held.minimum || maximumOf(box) != held.maximum
           || box->specialValueText() != held.special || decimalOf(box) != held.decimal;
}

void HeldPage::limitsBack(const Held &held)
{
    QAbstractSpinBox *box = held.box;
    if (minimumOf(box) == held.minimum && maximumOf(box) == held.maximum)
        return;
    if (auto *decimal = qobject_cast<QDoubleSpinBox *>(box))
        decimal->setRange(held.minimum, held.maximum);
    else if (auto *whole = qobject_cast<QSpinBox *>(box))
        whole->setRange(static_cast<int>(held.minimum), static_cast<int>(held.maximum));
}

void HeldPage::valueBack(const Held &held, double value)
{
    QAbstractSpinBox *box = held.box;
    if (box->specialValueText() != held.special)
        box->setSpecialValueText(held.special);
    if (auto *decimal = qobject_cast<DecimalBox *>(box))
        decimal->setDecimal(value, value == held.value ? held.decimal : QString());
    else
        setBoxValue(box, value);
}

void HeldPage::giveBack(QAbstractSpinBox *edited, double value)
{
    // Every other box first, quietly: its page computed from the number read
    // while the text was typed, which may have moved its value or its limits.
    bool othersMoved = false;
    const auto othersBack = [&] {
        for (const Held &held : boxes) {
            if (!held.box || held.box == edited || !differs(held))
                continue;
            othersMoved = true;
            const QSignalBlocker quiet(held.box);
            limitsBack(held);
            valueBack(held, held.value);
        }
    };
    othersBack();

    // Then the box itself, aloud, so that every figure computed from it (a
    // label, a table, a plot) follows the page as it was; the page computes
    // it from every box as it was.
    const Held *own = nullptr;
    for (const Held &held : boxes)
        if (held.box == edited)
            own = &held;
    Held back;
    back.box = edited;
    back.value = value;
    back.minimum = own ? own->minimum : minimumOf(edited);
    back.maximum = own ? own->maximum : maximumOf(edited);
    back.special = own && own->value == value ? own->special : QString();
    back.decimal = own && own->value == value ? own->decimal : QString();
    {
        const QSignalBlocker quiet(edited);
        limitsBack(back);
    }
    const double was = boxValue(edited);
    const QString wasDecimal = decimalOf(edited);
    valueBack(back, value);
    // The box already held that number (the text began with it): the page
    // follows it all the same, from the other boxes as they were.
    if (boxValue(edited) == was && (othersMoved || decimalOf(edited) != wasDecimal)) {
        if (auto *decimal = qobject_cast<QDoubleSpinBox *>(edited)) {
            emit decimal->valueChanged(decimal->value());
            emit decimal->textChanged(decimal->text());
        } else if (auto *whole = qobject_cast<QSpinBox *>(edited)) {
            emit whole->valueChanged(whole->value());
            emit whole->textChanged(whole->text());
        }
    }

    // A converter writes every other box from the one that changed, rounded
    // as that box shows it: each gets back its own figure.
    othersBack();
    if (own && own->value == value && differs(*own)) {
        const QSignalBlocker quiet(edited);
        valueBack(*own, value);
    }
}

} // namespace NumberBoxParts
