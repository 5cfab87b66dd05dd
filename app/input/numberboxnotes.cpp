// The words of the notes the number box rule shows: a box's caption and unit
// from the widgets beside it, its range, what it takes and what it brought back.

#include "numberboxparts.h"
#include "numberboxguard.h"
#include "noteplace.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace NumberBoxParts {

// ---------------------------------------------------------------- names

QString plainCaption(const QString &text)
{
    QString t = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    t.replace(QLatin1String("&&"), QLatin1String("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char('=')))
        t = t.left(t.size() - 1).trimmed();
    return t;
}

QString widgetText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap(Qt::ReturnByValue).isNull() ? plainCaption(label->text()) : QString();
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    return QString();
}

// The layout that holds target (a widget or a layout), searched through the
// nested layouts of top, and target's index in it.
QLayout *layoutHolding(QLayout *top, const QObject *target, int *index)
{
    QList<QLayout *> todo{top};
    while (!todo.isEmpty()) {
        QLayout *layout = todo.takeFirst();
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() == target || item->layout() == target) {
                *index = i;
                return layout;
            }
            if (item->layout())
                todo << item->layout();
        }
    }
    return nullptr;
}

// A label that ends in ":" names what follows it; beside a box it is the
// caption of the next input, not the box's unit.
bool isCaption(const QWidget *w)
{
    auto *label = qobject_cast<const QLabel *>(w);
    if (!label)
        return false;
    const QString text = Qt::mightBeRichText(label->text())
                             ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                             : label->text();
    return text.trimmed().endsWith(QLatin1Char(':'));
}

// Boxes that take the same numbers, and so may share one unit.
bool alike(const QWidget *a, const QWidget *b)
{
    const auto *first = qobject_cast<const QAbstractSpinBox *>(a);
    const auto *second = qobject_cast<const QAbstractSpinBox *>(b);
    if (!first || !second || first->metaObject() != second->metaObject())
        return false;
    const BoxShape one = shapeOf(first), other = shapeOf(second);
    return one.decimals == other.decimals && one.minimum == other.minimum && one.maximum == other.maximum;
}

// The unit of box from the widgets to its right in its row (right(k) is the
// k-th, nullptr past the last or at a gap): the one beside it, or the unit
// after boxes alike that share it ("Height: [1.000] Width: [2.000] [in]").
template <typename Right>
void unitRightOf(const QWidget *box, Right right, Beside &found)
{
    QWidget *w = right(0);
    if (!w || !found.unit.isEmpty())
        return;
    if (!numberBox(w) && !isCaption(w)) {
        found.unit = widgetText(w);
        return;
    }
    bool shared = false;
    for (int k = 0; (w = right(k)); ++k) {
        if (isCaption(w))
            continue;
        if (!numberBox(w)) {
            if (shared)
                found.unit = widgetText(w);
            return;
        }
        if (!alike(box, w))
            return;
        shared = true;
    }
}

// Looks beside the item at index of layout: a caption to its left, a unit to
// its right. box: the box itself when the item is the box, else nullptr.
void lookBeside(QLayout *layout, int index, const QWidget *box, Beside &found)
{
    const auto unitFrom = [&found](QWidget *w) {
        if (found.unit.isEmpty() && w && !numberBox(w) && !isCaption(w))
            found.unit = widgetText(w);
    };
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        for (int c = column - 1; c >= 0 && found.caption.isEmpty(); --c)
            if (QLayoutItem *item = grid->itemAtPosition(row, c); item && item->widget())
                found.caption = widgetText(item->widget());
        // A caption written above the box, in its column.
        if (found.caption.isEmpty() && row > 0)
            if (QLayoutItem *item = grid->itemAtPosition(row - 1, column);
                item && qobject_cast<QLabel *>(item->widget()))
                found.caption = widgetText(item->widget());
        const auto right = [&](int k) -> QWidget * {
            const int c = column + columnSpan + k;
            QLayoutItem *item = c < grid->columnCount() ? grid->itemAtPosition(row, c) : nullptr;
            return item ? item->widget() : nullptr;
        };
        if (box)
            unitRightOf(box, right, found);
        else
            unitFrom(right(0));
    } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        QWidget *field = form->itemAt(index)->widget();
        if (QWidget *label = field ? form->labelForField(field) : nullptr)
            found.caption = widgetText(label);
    } else if (auto *row = qobject_cast<QBoxLayout *>(layout);
               row && (row->direction() == QBoxLayout::LeftToRight || row->direction() == QBoxLayout::RightToLeft)) {
        for (int i = index - 1; i >= 0 && found.caption.isEmpty(); --i)
            if (QWidget *w = row->itemAt(i)->widget())
                found.caption = widgetText(w);
        const auto right = [&](int k) -> QWidget * {
            const int i = index + 1 + k;
            return i < row->count() ? row->itemAt(i)->widget() : nullptr;
        };
        if (box)
            unitRightOf(box, right, found);
        else
            unitFrom(right(0));
    }
}

Beside besideBox(const QWidget *box)
{
    Beside found;
    const QWidget *parent = box->parentWidget();
    if (!parent)
        return found;
    // The box, or the row of widgets that holds it, beside its caption.
    const QObject *target = box;
    for (int level = 0; level < 3 && found.caption.isEmpty() && parent->layout(); ++level) {
        int index = -1;
        QLayout *layout = layoutHolding(parent->layout(), target, &index);
        if (!layout)
            break;
        lookBeside(layout, index, target == box ? box : nullptr, found);
        target = layout;
    }
    // A group of its own: the group's title names the box.
    if (found.caption.isEmpty()) {
        if (auto *group = qobject_cast<const QGroupBox *>(parent)) {
            int boxes = 0;
            for (QAbstractSpinBox *b : group->findChildren<QAbstractSpinBox *>())
                boxes += numberBox(b) ? 1 : 0;
            if (boxes == 1)
                found.caption = plainCaption(group->title());
        }
    }
    return found;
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
