// The kinds of box the number box rule applies to (whole and decimal spin
// boxes), and what it reads of them: shape, affixes, the typed text, the value.

#include "numberboxparts.h"
#include "numberboxguard.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>

#include <cmath>

namespace NumberBoxParts {

// ---------------------------------------------------------------- which boxes

// The number boxes: whole and decimal spin boxes (date and time boxes are not
// numbers).
QAbstractSpinBox *numberBox(QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto *whole = qobject_cast<QSpinBox *>(object))
        return whole;
    if (auto *decimal = qobject_cast<QDoubleSpinBox *>(object))
        return decimal;
    return nullptr;
}

QLineEdit *editOf(const QAbstractSpinBox *box)
{
    return box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

BoxShape shapeOf(const QAbstractSpinBox *box)
{
    BoxShape shape;
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box)) {
        shape.decimals = decimal->decimals();
        shape.whole = shape.decimals == 0;
        shape.minimum = decimal->minimum();
        shape.maximum = decimal->maximum();
    } else if (auto *whole = qobject_cast<const QSpinBox *>(box)) {
        shape.minimum = whole->minimum();
        shape.maximum = whole->maximum();
    }
    return shape;
}

QString numberText(double v)
{
    return QString::number(v, 'g', 12);
}

// v as the box writes it, without its prefix and suffix.
QString numberInBox(const QAbstractSpinBox *box, double v)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->textFromValue(v);
    return QString::number(std::lround(v));
}

void setBoxValue(QAbstractSpinBox *box, double v)
{
    if (auto *decimal = qobject_cast<QDoubleSpinBox *>(box))
        decimal->setValue(v);
    else if (auto *whole = qobject_cast<QSpinBox *>(box))
        whole->setValue(static_cast<int>(std::lround(v)));
}

double boxValue(const QAbstractSpinBox *box)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->value();
    if (auto *whole = qobject_cast<const QSpinBox *>(box))
        return whole->value();
    return 0.0;
}

void reportValue(QAbstractSpinBox *box)
{
    if (auto *decimal = qobject_cast<QDoubleSpinBox *>(box)) {
        emit decimal->valueChanged(decimal->value());
        emit decimal->textChanged(decimal->text());
    } else if (auto *whole = qobject_cast<QSpinBox *>(box)) {
        emit whole->valueChanged(whole->value());
        emit whole->textChanged(whole->text());
    }
}

Affixes affixesOf(const QAbstractSpinBox *box)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return {decimal->prefix(), decimal->suffix()};
    if (auto *whole = qobject_cast<const QSpinBox *>(box))
        return {whole->prefix(), whole->suffix()};
    return {};
}

// The text the user typed: without the box's prefix and suffix.
QString typedPart(const QAbstractSpinBox *box, const QString &text)
{
    QString t = text;
    const Affixes affixes = affixesOf(box);
    if (!affixes.prefix.isEmpty() && t.startsWith(affixes.prefix))
        t.remove(0, affixes.prefix.size());
    if (!affixes.suffix.isEmpty() && t.endsWith(affixes.suffix))
        t.chop(affixes.suffix.size());
    return t.trimmed();
}

// Whether the box holds what its text shows: the box took it itself, or it is
// the box's special-value text.
bool boxTookText(const QAbstractSpinBox *box, const QString &text)
{
    if (!box->specialValueText().isEmpty() && text == box->specialValueText())
        return true;
    QString copy = text;
    int position = copy.size();
    return box->validate(copy, position) == QValidator::Acceptable;
}

TypedNumber readBoxText(const QAbstractSpinBox *box, const QString &text)
{
    const BoxShape shape = shapeOf(box);
    return readTypedNumber(typedPart(box, text).toStdString(), shape.whole, shape.decimals, shape.minimum,
                           shape.maximum);
}

// A number that the box reads by itself although the rule refuses it. A
// decimal box checks the decimals of what is written after the point only,
// so it took "1e-7" in a box of 6 decimals, where it refuses "0.0000001", and
// the page computed from a value the box then shows as 0. And it weighs a
// number against its range by the double nearest it, with or without an
// exponent: a box of 8 decimals that ends at 1000000000 took
// 1000000000.00000001, whose double is 1e9, as its maximum.
bool boxReadsWhatRuleRefuses(const QAbstractSpinBox *box, const QString &text)
{
    if (!box->specialValueText().isEmpty() && text == box->specialValueText())
        return false;
    return readBoxText(box, text).verdict != TypedNumber::Number;
}

// Whether the box holds a number that is what its text shows, by the rule.
bool holdsItsText(const QAbstractSpinBox *box, const QString &text)
{
    if (boxTookText(box, text))
        return !boxReadsWhatRuleRefuses(box, text);
    return readBoxText(box, text).verdict == TypedNumber::Number;
}

} // namespace NumberBoxParts
