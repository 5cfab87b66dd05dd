#include "boxtext.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSpinBox>

#include <cmath>

#include "calc/exactnumber.h"
#include "calc/typednumber.h"
#include "numberboxguard.h"

namespace {

const QString guardName = QStringLiteral("boxTextTypingGuard");

// What the rule reads of a box, whole or decimal.
struct Shape
{
    int decimals = 0;
    double minimum = 0.0;
    double maximum = 0.0;
};

Shape shapeOf(const QAbstractSpinBox *box)
{
    if (const auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return {decimal->decimals(), decimal->minimum(), decimal->maximum()};
    if (const auto *whole = qobject_cast<const QSpinBox *>(box))
        return {0, double(whole->minimum()), double(whole->maximum())};
    return {};
}

double valueOf(const QAbstractSpinBox *box)
{
    if (const auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->value();
    if (const auto *whole = qobject_cast<const QSpinBox *>(box))
        return whole->value();
    return 0.0;
}

// (a figure that fits the box, so a whole one fits an int)
void setValueOf(QAbstractSpinBox *box, double v)
{
    if (auto *decimal = qobject_cast<QDoubleSpinBox *>(box))
        decimal->setValue(v);
    else if (auto *whole = qobject_cast<QSpinBox *>(box))
        whole->setValue(static_cast<int>(std::lround(v)));
}

// When the user starts typing into a box that shows its word, the word goes
// and the whole content is selected, so that the first key replaces it. A key
// that leaves the value at the minimum (a typed 0, say) changes no value, so
// the box's guard tells it as that key's number: the page then follows what
// the box shows, and a text refused later in the entry gives back the word.
// Once the box holds another number (a step, the box's own arrows), the word
// is gone: a key goes where the cursor is, and the least, stepped back to, is
// a number like any other.
class TypingGuard : public QObject
{
public:
    explicit TypingGuard(QAbstractSpinBox *box) : QObject(box)
    {
        setObjectName(guardName);
        box->installEventFilter(this);
        const auto moved = [box] {
            if (!box->specialValueText().isEmpty() && valueOf(box) != shapeOf(box).minimum)
                box->setSpecialValueText(QString());
        };
        if (auto *decimal = qobject_cast<QDoubleSpinBox *>(box))
            connect(decimal, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, moved);
        else if (auto *whole = qobject_cast<QSpinBox *>(box))
            connect(whole, QOverload<int>::of(&QSpinBox::valueChanged), this, moved);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *box = static_cast<QAbstractSpinBox *>(watched);
        if (!NumberBoxGuard::showsWord(box))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool edits = (!key->text().isEmpty() && key->text().at(0).isPrint())
            || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete
            || key->matches(QKeySequence::Paste);
        if (!edits)
            return false;
        box->setSpecialValueText(QString());
        box->selectAll();
        const double before = valueOf(box);
        QCoreApplication::sendEvent(box, event);   // this filter now lets it pass
        if (valueOf(box) == before)
            NumberBoxGuard::tellKeyValue(box);
        return true;
    }
};

} // namespace

namespace boxtext {

namespace {

void showWord(QAbstractSpinBox *box, const QString &text)
{
    if (!box->findChild<QObject *>(guardName, Qt::FindDirectChildrenOnly))
        new TypingGuard(box);
    // The text first: a box whose signals are live then reports its new value
    // with the text already in place.
    box->setSpecialValueText(text);
    setValueOf(box, shapeOf(box).minimum);
}

} // namespace

void markBox(QAbstractSpinBox *box, const QString &text)
{
    showWord(box, text);
    NumberBoxGuard::pageWroteWord(box);
}

void markBox(QAbstractSpinBox *box, const QString &text, double figure)
{
    showWord(box, text);
    if (std::isfinite(figure))
        NumberBoxGuard::pageWrote(box, ExactNumber::typed(figure));
    else
        NumberBoxGuard::pageWroteWord(box);
}

bool holdsNumber(const QAbstractSpinBox *box)
{
    return !NumberBoxGuard::showsWord(box);
}

void forgetMark(QAbstractSpinBox *box)
{
    if (!box->specialValueText().isEmpty())
        box->setSpecialValueText(QString());
}

void showResult(QAbstractSpinBox *box, double value)
{
    const Shape shape = shapeOf(box);
    if (!boxHolds(value, shape.decimals, shape.minimum, shape.maximum)) {
        markBox(box, QStringLiteral("out of range"), value);
        return;
    }
    if (boxShowsAsZero(value, shape.decimals)) {
        markBox(box, QStringLiteral("below range"), value);
        return;
    }
    forgetMark(box);
    setValueOf(box, value);
    NumberBoxGuard::pageWrote(box, ExactNumber::typed(value));
}

} // namespace boxtext
