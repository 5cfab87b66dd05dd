#include "besidebox.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// A box that takes a number: a whole or a decimal spin box.
bool isNumberBox(const QWidget *w)
{
    return qobject_cast<const QSpinBox *>(w) || qobject_cast<const QDoubleSpinBox *>(w);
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
    if (!isNumberBox(a) || !isNumberBox(b) || a->metaObject() != b->metaObject())
        return false;
    if (auto *first = qobject_cast<const QDoubleSpinBox *>(a)) {
        auto *second = qobject_cast<const QDoubleSpinBox *>(b);
        return first->decimals() == second->decimals() && first->minimum() == second->minimum()
               && first->maximum() == second->maximum();
    }
    auto *first = qobject_cast<const QSpinBox *>(a);
    auto *second = qobject_cast<const QSpinBox *>(b);
    return first->minimum() == second->minimum() && first->maximum() == second->maximum();
}

// A widget that can show a unit: a label with text or a list; nullptr else.
QWidget *unitWidget(QWidget *w)
{
    return w && !BesideBox::textOf(w).isEmpty() ? w : nullptr;
}

// The unit of box from the widgets to its right in its row (right(k) is the
// k-th, nullptr past the last or at a gap): the one beside it, or the unit
// after boxes alike that share it.
template <typename Right>
QWidget *unitRightOf(const QWidget *box, Right right)
{
    QWidget *w = right(0);
    if (!w)
        return nullptr;
    if (!isNumberBox(w) && !isCaption(w))
        return unitWidget(w);
    bool shared = false;
    for (int k = 0; (w = right(k)); ++k) {
        if (isCaption(w))
            continue;
        if (!isNumberBox(w))
            return shared ? unitWidget(w) : nullptr;
        if (!alike(box, w))
            return nullptr;
        shared = true;
    }
    return nullptr;
}

// Looks beside the item at index of layout: a caption to its left, a unit to
// its right. box: the box itself when the item is the box, else nullptr (a
// row that holds the box: the unit is the widget right beside that row).
void lookBeside(QLayout *layout, int index, const QWidget *box, BesideBox::Found &found)
{
    const auto unitFrom = [box, &found](auto right) {
        if (found.unit)
            return;
        if (box) {
            found.unit = unitRightOf(box, right);
        } else if (QWidget *w = right(0); w && !isNumberBox(w) && !isCaption(w)) {
            found.unit = unitWidget(w);
        }
    };
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        for (int c = column - 1; c >= 0 && found.caption.isEmpty(); --c)
            if (QLayoutItem *item = grid->itemAtPosition(row, c); item && item->widget())
                found.caption = BesideBox::textOf(item->widget());
        // A caption written above the box, in its column.
        if (found.caption.isEmpty() && row > 0)
            if (QLayoutItem *item = grid->itemAtPosition(row - 1, column);
                item && qobject_cast<QLabel *>(item->widget()))
                found.caption = BesideBox::textOf(item->widget());
        unitFrom([&](int k) -> QWidget * {
            const int c = column + columnSpan + k;
            QLayoutItem *item = c < grid->columnCount() ? grid->itemAtPosition(row, c) : nullptr;
            return item ? item->widget() : nullptr;
        });
    } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        QWidget *field = form->itemAt(index)->widget();
        if (QWidget *label = field ? form->labelForField(field) : nullptr)
            found.caption = BesideBox::textOf(label);
    } else if (auto *row = qobject_cast<QBoxLayout *>(layout);
               row && (row->direction() == QBoxLayout::LeftToRight || row->direction() == QBoxLayout::RightToLeft)) {
        for (int i = index - 1; i >= 0 && found.caption.isEmpty(); --i)
            if (QWidget *w = row->itemAt(i)->widget())
                found.caption = BesideBox::textOf(w);
        unitFrom([&](int k) -> QWidget * {
            const int i = index + 1 + k;
            return i < row->count() ? row->itemAt(i)->widget() : nullptr;
        });
    }
}

} // namespace

namespace BesideBox {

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

QString textOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap(Qt::ReturnByValue).isNull() ? plainCaption(label->text()) : QString();
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    return QString();
}

Found of(const QWidget *input)
{
    Found found;
    const QWidget *parent = input->parentWidget();
    if (!parent)
        return found;
    // The input, or the row of widgets that holds it, beside its caption.
    const QObject *target = input;
    for (int level = 0; level < 3 && found.caption.isEmpty() && parent->layout(); ++level) {
        int index = -1;
        QLayout *layout = layoutHolding(parent->layout(), target, &index);
        if (!layout)
            break;
        lookBeside(layout, index, target == input ? input : nullptr, found);
        target = layout;
    }
    // A group of its own: the group's title names the input.
    if (found.caption.isEmpty()) {
        if (auto *group = qobject_cast<const QGroupBox *>(parent)) {
            int boxes = 0;
            for (const QWidget *b : group->findChildren<QWidget *>())
                boxes += isNumberBox(b) ? 1 : 0;
            if (boxes == 1)
                found.caption = plainCaption(group->title());
        }
    }
    return found;
}

QWidget *unitOf(const QWidget *input)
{
    return of(input).unit;
}

} // namespace BesideBox
