// The words of the notes the number box rule shows: a box's caption and unit
// from the widgets beside it, its range, what it takes and what it brought back.

#include "numberboxparts.h"
#include "besidebox.h"
#include "numberboxguard.h"
#include "noteplace.h"

#include <QAbstractSpinBox>

namespace NumberBoxParts {

// ---------------------------------------------------------------- names

QString plainCaption(const QString &text)
{
    return BesideBox::plainCaption(text);
}

// The caption and unit of the pairing every note keeps to (screenfit/besidebox.h):
// the note that names the unit watches that very widget.
Beside besideBox(const QWidget *box)
{
    const BesideBox::Found found = BesideBox::of(box);
    return {found.caption, BesideBox::textOf(found.unit)};
}

QString elided(const QString &typed)
{
    const int most = 40;
    return typed.size() <= most ? typed : typed.left(most - 1) + QChar(0x2026);
}

// ", not 2.5" or ", and is empty": what the box was given.
QString givenPart(const QString &typed, bool past)
{
    if (typed.isEmpty())
        return past ? QStringLiteral(", and was left empty") : QStringLiteral(", and is empty");
    return QStringLiteral(", not %1").arg(elided(typed));
}

// "with at most 2 decimals"
QString decimalsText(int decimals)
{
    return decimals == 1 ? QStringLiteral("with at most 1 decimal")
                         : QStringLiteral("with at most %1 decimals").arg(decimals);
}

// The unit a box's numbers are in: its suffix, or the unit beside it.
QString unitOf(const QWidget *box)
{
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(box))
        if (const QString suffix = affixesOf(spin).suffix.trimmed(); !suffix.isEmpty())
            return suffix;
    return besideBox(box).unit;
}

QString unitSuffix(const QWidget *box)
{
    const QString unit = unitOf(box);
    return unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
}

// v as the box shows it, with its unit: "2.500000 km", "10 W"; or the text
// it shows in place of a number, quoted: "below range".
QString shownValue(const QAbstractSpinBox *box, double v)
{
    return shownValue(box, v, box->specialValueText());
}

QString shownValue(const QAbstractSpinBox *box, double v, const QString &special)
{
    if (!special.isEmpty() && v == shapeOf(box).minimum)
        return QLatin1Char('"') + special + QLatin1Char('"');
    const Affixes affixes = affixesOf(box);
    const QString number = affixes.prefix + numberInBox(box, v);
    return affixes.suffix.isEmpty() ? number + unitSuffix(box) : number + affixes.suffix;
}

QString rangeText(const QAbstractSpinBox *box, bool withDecimals)
{
    const BoxShape shape = shapeOf(box);
    const QString span =
        QStringLiteral("%1 to %2%3").arg(numberText(shape.minimum), numberText(shape.maximum), unitSuffix(box));
    if (shape.whole)
        return QStringLiteral("whole numbers from %1").arg(span);
    if (withDecimals)
        return QStringLiteral("%1 %2").arg(span, decimalsText(shape.decimals));
    return span;
}

// "Device power takes whole numbers from 1 to 1000 W, not 2.5"
QString takesText(const QAbstractSpinBox *box, const QString &name, const QString &text)
{
    const TypedNumber reading = readBoxText(box, text);
    return QStringLiteral("%1 takes %2%3")
        .arg(name, rangeText(box, reading.verdict == TypedNumber::TooManyDecimals),
             givenPart(typedPart(box, text), false));
}

// "Device power is back at 10 W: it takes whole numbers from 1 to 1000 W, not
// 2.5." (or "now holds 7 W" when the box holds another value than the one it
// was to bring back: the page, an arrow key or the wheel set it meanwhile).
QString putBackText(const QAbstractSpinBox *box, const QString &refusedText, bool same)
{
    const TypedNumber reading = readBoxText(box, refusedText);
    return QStringLiteral("%1 %2 %3: it takes %4%5.")
        .arg(NumberBoxGuard::boxName(box), same ? QStringLiteral("is back at") : QStringLiteral("now holds"),
             shownValue(box, boxValue(box)), rangeText(box, reading.verdict == TypedNumber::TooManyDecimals),
             givenPart(typedPart(box, refusedText), true));
}

// ---------------------------------------------------------------- telling

extern const QColor refusedColour(176, 0, 0);

// Shows text beside the box, where the user types.
void showNote(QAbstractSpinBox *box, const QString &text)
{
    if (!box->isVisible())
        return;
    NotePlace::showBeside(box, text);
}

} // namespace NumberBoxParts
