#include "numberboxguard.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QValidator>

#include <cmath>
#include <utility>

#include "typednumber.h"

namespace {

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

// What the rule needs of a box, whole or decimal.
struct BoxShape
{
    bool whole = true;
    int decimals = 0;
    double minimum = 0.0;
    double maximum = 0.0;
};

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

// What the box writes before and after its number ("$", " Hz").
struct Affixes
{
    QString prefix;
    QString suffix;
};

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

// A number with an exponent that the box reads by itself although the rule
// refuses it: a decimal box checks the decimals of what is written after the
// point only, so it took "1e-7" in a box of 6 decimals, where it refuses
// "0.0000001", and the page computed from a value the box then shows as 0.
bool boxReadsWhatRuleRefuses(const QAbstractSpinBox *box, const QString &text)
{
    if (!box->specialValueText().isEmpty() && text == box->specialValueText())
        return false;
    return typedPart(box, text).contains(QLatin1Char('e'), Qt::CaseInsensitive)
           && readBoxText(box, text).verdict != TypedNumber::Number;
}

// Whether the box holds a number that is what its text shows, by the rule.
bool holdsItsText(const QAbstractSpinBox *box, const QString &text)
{
    if (boxTookText(box, text))
        return !boxReadsWhatRuleRefuses(box, text);
    return readBoxText(box, text).verdict == TypedNumber::Number;
}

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

// The caption and the unit beside a box in its layout row.
struct Beside
{
    QString caption;
    QString unit;
};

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

// v as the box shows it, with its unit: "2.500000 km", "10 W".
QString shownValue(const QAbstractSpinBox *box, double v)
{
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

const QColor refusedColour(176, 0, 0);

// Shows text beside the box, where the user types.
void showNote(QAbstractSpinBox *box, const QString &text)
{
    if (!box->isVisible())
        return;
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), text, box);
}

// ---------------------------------------------------------------- the validator

// The box's own validator, with two changes: a "," is the decimal point, and a
// text is kept as typed, also one the box refuses (the box then keeps its
// earlier value, and the watch below says why), instead of being undone or
// trimmed without a word.
class KeepingValidator : public QValidator
{
public:
    // box: the spin box whose line edit this validates, if any (its
    // special-value text is no number).
    KeepingValidator(const QValidator *inner, QAbstractSpinBox *box, QObject *parent)
        : QValidator(parent), inner(inner), box(box)
    {
    }

    State validate(QString &input, int &position) const override
    {
        // An edit is validated before the box reads it: what the box holds
        // now is what it held before the edit.
        if (box)
            beforeEdit = boxValue(box);
        if (!inner)
            return Acceptable;
        // (A spin box itself would drop a "," as a thousands separator: "1,5"
        // would be 15, "2,5" in a whole-number box 25.)
        if (!box || box->specialValueText().isEmpty() || input != box->specialValueText())
            input.replace(QLatin1Char(','), QLatin1Char('.'));
        // The box would trim a blank after the digits, so that the next key
        // made "12 5" of 125: it judges a copy.
        QString judged = input;
        int at = position;
        const State state = inner->validate(judged, at);
        return state == Invalid ? Intermediate : state;
    }

    void fixup(QString &input) const override
    {
        if (inner)
            inner->fixup(input);
    }

    // What the wrapped validator makes of text, "," read as the point.
    State verdict(const QString &text) const
    {
        if (!inner)
            return Acceptable;
        QString copy = text;
        copy.replace(QLatin1Char(','), QLatin1Char('.'));
        int position = copy.size();
        return inner->validate(copy, position);
    }

    const QValidator *wrapped() const { return inner; }

    // The box's value before the edit being followed.
    double valueBeforeEdit() const { return beforeEdit; }

private:
    QPointer<const QValidator> inner;
    QPointer<QAbstractSpinBox> box;
    mutable double beforeEdit = 0.0;
};

// ---------------------------------------------------------------- the watch

const QString watchName = QStringLiteral("numberBoxWatch");

// Follows one box's text: takes what the box itself cannot read (an exponent),
// marks and tells a text it cannot take, puts back the value the box held
// before the edit when such a text is left, and tells so.
class BoxWatch : public QObject
{
public:
    explicit BoxWatch(QAbstractSpinBox *box) : QObject(box), box(box)
    {
        setObjectName(watchName);
        QLineEdit *edit = editOf(box);
        if (!edit)
            return;
        if (const QValidator *inner = edit->validator())
            edit->setValidator(new KeepingValidator(inner, box, edit));
        // textEdited comes only for the user's own edits, before the box
        // reads the text; textChanged after the box has read it (it connects
        // first).
        connect(edit, &QLineEdit::textEdited, this, &BoxWatch::userEdits);
        connect(edit, &QLineEdit::textChanged, this, &BoxWatch::followText);
        connect(box, &QAbstractSpinBox::editingFinished, this, &BoxWatch::finished);
        if (auto *decimal = qobject_cast<QDoubleSpinBox *>(box))
            connect(decimal, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &BoxWatch::valueMoved);
        else if (auto *whole = qobject_cast<QSpinBox *>(box))
            connect(whole, QOverload<int>::of(&QSpinBox::valueChanged), this, &BoxWatch::valueMoved);
    }

    // What leaving the box brings back while its text is refused: the value
    // it held before the user began to type. Every key reads the number typed
    // so far, and the page may follow it ("1" of "1e-7"), but that is no
    // number the user meant.
    double valueToBringBack() const
    {
        if (refused)
            return valueWhenRefused;
        return editing ? valueBeforeEdit : boxValue(box);
    }

    // The box is left, or Enter or Escape pressed in it: a text it cannot
    // take gives way to the value it held before the edit, and every figure
    // computed from the box follows that value.
    void putBack()
    {
        if (!isRefused() || box->isReadOnly())
            return;
        // Written rather than read again from its text: the box would read a
        // refused "1e-7" itself.
        setBoxValue(box, valueToBringBack());
    }

    // Whether the box shows a text it has not taken.
    bool isRefused()
    {
        recheck();
        return refused;
    }

    // The box's own tool tip, while a refusal stands in its place.
    QString ownToolTip() const { return refused ? savedToolTip : box->toolTip(); }

    // Enter or Escape in a box whose text is refused: the box puts its value
    // back, and the key does nothing else (no dialog closes on it).
    void keyPutsBack()
    {
        putBack();
        box->selectAll();
        emit box->editingFinished();
    }

    // A key comes to the box: typed over the whole of a number the box holds,
    // it begins another entry, and a refusal of that gives back this number.
    void keyComing()
    {
        const QLineEdit *edit = editOf(box);
        replacesAll = edit && edit->hasSelectedText()
                      && edit->selectedText().trimmed() == typedPart(box, edit->text());
    }

    // A click on `at` put the value back and did nothing else: the note goes
    // beside what was clicked, where the user looks, and says so.
    void putBackByClickOn(QWidget *at) { clickedAt = at; }

    // The box writes its text with its signals blocked when it puts its value
    // back (left, Enter, an arrow) or takes one from the program: whatever
    // may have done that asks here.
    void recheck()
    {
        // (While the user types, the box reports a value it takes before its
        // text is followed: that is no value put back.)
        if (!refused || takingValue || typing)
            return;
        if (!holdsItsText(box, box->text()))
            return;
        refused = false;
        unmark();
        sayPutBack();
    }

private:
    void userEdits()
    {
        typing = true;
        typedCursor = editOf(box)->cursorPosition();
        const bool anew = std::exchange(replacesAll, false) && !refused;
        if (!editing || anew) {
            editing = true;
            valueBeforeEdit = boxValue(box);
        }
    }

    // Enter on a text the box took, or the box left: the next key begins
    // another edit.
    void finished()
    {
        recheck();
        editing = false;
    }

    void valueMoved()
    {
        recheck();
        // Set otherwise than by the keys typed (an arrow key, the wheel, the
        // page, a value put back): that is the value the box holds now.
        if (!typing && !takingValue)
            editing = false;
    }

    void followText(const QString &text)
    {
        if (takingValue)
            return;
        const bool typed = std::exchange(typing, false);
        ++generation;
        noteWhenShown.clear();
        if (box->isReadOnly()) {
            refused = false;
            unmark();
            return;
        }
        if (!boxTookText(box, text)) {
            const TypedNumber reading = readBoxText(box, text);
            if (reading.verdict != TypedNumber::Number) {
                refuse(text, typed);
                return;
            }
            takeValue(reading.value, text);
        } else if (boxReadsWhatRuleRefuses(box, text)) {
            // The box has taken the number already (and its page computed
            // from it): it gets back the value it held before the edit.
            if (const auto *keeping = dynamic_cast<const KeepingValidator *>(editOf(box)->validator()))
                takeValue(keeping->valueBeforeEdit(), text);
            refuse(text, typed);
            return;
        } else if (typed) {
            keepAsTyped(text);
        }
        if (!refused)
            return;
        refused = false;
        if (QToolTip::isVisible() && QToolTip::text() == shownNote)
            QToolTip::hideText();
        unmark();
        // Typed: the user corrected the text. Else the program wrote it.
        if (!typed)
            sayPutBack();
    }

    void refuse(const QString &text, bool typed)
    {
        if (editing)
            valueWhenRefused = valueBeforeEdit;
        else if (!refused)
            valueWhenRefused = boxValue(box);   // a text the program wrote
        if (!refused) {
            savedToolTip = box->toolTip();
            if (QLineEdit *edit = editOf(box)) {
                QPalette red;
                red.setColor(QPalette::Text, refusedColour);
                edit->setPalette(red);
            }
        }
        refused = true;
        refusedText = text;
        const QString why = NumberBoxGuard::refusal(box);
        box->setToolTip(why);
        shownNote = why;
        if (typed || box->hasFocus())
            showNote(box, why);
    }

    void unmark()
    {
        if (QLineEdit *edit = editOf(box); edit && edit->testAttribute(Qt::WA_SetPalette))
            edit->setPalette(QPalette());
        if (!shownNote.isEmpty() && box->toolTip() == shownNote)
            box->setToolTip(savedToolTip);
        shownNote.clear();
    }

    // Says that the box shows its earlier value again, once the focus has
    // settled (a change of focus hides any tool tip).
    void sayPutBack()
    {
        const QString note = putBackText(box, refusedText, boxValue(box) == valueWhenRefused);
        const int now = generation;
        QTimer::singleShot(0, this, [this, note, now] { tellPutBack(note, now, 0); });
    }

    // A click that left the box hides any tool tip when its button comes up:
    // the note waits for that (a second at most).
    void tellPutBack(const QString &note, int now, int waited)
    {
        if (QGuiApplication::mouseButtons() != Qt::NoButton && waited < 50 && generation == now) {
            QTimer::singleShot(20, this, [this, note, now, waited] { tellPutBack(note, now, waited + 1); });
            return;
        }
        QWidget *at = std::exchange(clickedAt, nullptr);
        if (generation != now)
            return;
        if (at && at->isVisible())
            QToolTip::showText(at->mapToGlobal(QPoint(0, at->height())),
                               note + QStringLiteral(" The click did only that: click again to go on."), at);
        else if (box->isVisible())
            showNote(box, note);
        else
            noteWhenShown = note;   // its page went away: said when it is back
    }

public:
    // The box shows again (its page is back in front): a note that waited for
    // it is said now.
    void shown()
    {
        if (noteWhenShown.isEmpty())
            return;
        const int now = generation;
        QTimer::singleShot(0, this, [this, now] {
            const QString note = std::exchange(noteWhenShown, QString());
            if (generation == now)
                showNote(box, note);
        });
    }

private:

    // The box took a typed number but wrote it its own way: it drops the
    // blanks around a number ("12 " became "12.000000", and the next key went
    // into the middle of that, "12 5" making 125). The text stays as typed,
    // so that a blank inside a number shows and is refused.
    void keepAsTyped(const QString &text)
    {
        QLineEdit *edit = editOf(box);
        if (edit->text() == text)
            return;
        const TypedNumber reading = readBoxText(box, text);
        if (reading.verdict != TypedNumber::Number || reading.value != boxValue(box))
            return;
        const QSignalBlocker quiet(edit);
        edit->setText(text);
        edit->setCursorPosition(typedCursor);
    }

    // A number the box cannot read itself (an exponent): the box takes its
    // value and keeps showing what was typed, so that typing goes on.
    void takeValue(double v, const QString &text)
    {
        QLineEdit *edit = editOf(box);
        const int cursor = edit->cursorPosition();
        takingValue = true;
        setBoxValue(box, v);
        takingValue = false;
        // A page may have written the box meanwhile (a converter that routes
        // every change through one box); then what it wrote stands.
        if (boxValue(box) == v && edit->text() != text) {
            const QSignalBlocker quiet(edit);
            edit->setText(text);
            edit->setCursorPosition(cursor);
        }
    }

    QAbstractSpinBox *const box;
    bool typing = false;
    int typedCursor = 0;         // where the last key left the cursor
    bool takingValue = false;
    bool refused = false;
    bool editing = false;        // the user has typed since the box last took a value
    bool replacesAll = false;    // the key coming replaces the whole text
    double valueBeforeEdit = 0.0;
    int generation = 0;          // counts the texts followed
    double valueWhenRefused = 0.0;
    QString refusedText;
    QString savedToolTip;
    QString shownNote;
    QPointer<QWidget> clickedAt;
    QString noteWhenShown;
};

BoxWatch *watchOf(const QAbstractSpinBox *box)
{
    return box->findChild<BoxWatch *>(watchName, Qt::FindDirectChildrenOnly);
}

BoxWatch *watch(QAbstractSpinBox *box)
{
    if (BoxWatch *w = watchOf(box))
        return w;
    return new BoxWatch(box);
}

// ---------------------------------------------------------------- number fields

// A text field that takes a number (a line edit with a number validator, not
// the one inside a spin box). It keeps what was typed as it is; its page
// computes only from a text the field takes.
const QString fieldWatchName = QStringLiteral("numberFieldWatch");

QLineEdit *numberField(QObject *object)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (!edit || numberBox(edit->parent()))
        return nullptr;
    const QValidator *v = edit->validator();
    if (qobject_cast<const QDoubleValidator *>(v) || qobject_cast<const QIntValidator *>(v)
        || dynamic_cast<const KeepingValidator *>(v))
        return edit;
    return nullptr;
}

// "0 to 1e+15 with at most 8 decimals"
QString fieldRange(const QLineEdit *edit, const QValidator *v)
{
    const QString unit = unitSuffix(edit);
    if (auto *decimal = qobject_cast<const QDoubleValidator *>(v))
        return QStringLiteral("%1 to %2%3 %4")
            .arg(numberText(decimal->bottom()), numberText(decimal->top()), unit, decimalsText(decimal->decimals()));
    if (auto *whole = qobject_cast<const QIntValidator *>(v))
        return QStringLiteral("whole numbers from %1 to %2%3")
            .arg(numberText(whole->bottom()), numberText(whole->top()), unit);
    return QString();
}

class FieldWatch : public QObject
{
public:
    explicit FieldWatch(QLineEdit *edit) : QObject(edit), edit(edit)
    {
        setObjectName(fieldWatchName);
        validator = new KeepingValidator(edit->validator(), nullptr, edit);
        edit->setValidator(validator);
        connect(edit, &QLineEdit::textChanged, this, &FieldWatch::followText);
    }

private:
    void followText(const QString &text)
    {
        if (text.trimmed().isEmpty() || validator->verdict(text) == QValidator::Acceptable) {
            if (!shownNote.isEmpty()) {
                if (QToolTip::isVisible() && QToolTip::text() == shownNote)
                    QToolTip::hideText();
                if (edit->toolTip() == shownNote)
                    edit->setToolTip(savedToolTip);
                edit->setPalette(QPalette());
                shownNote.clear();
            }
            return;
        }
        if (shownNote.isEmpty()) {
            savedToolTip = edit->toolTip();
            QPalette red;
            red.setColor(QPalette::Text, refusedColour);
            edit->setPalette(red);
        }
        QString name = besideBox(edit).caption;
        if (name.isEmpty())
            name = QStringLiteral("The field");
        shownNote = QStringLiteral("%1 takes %2, not %3: no figure follows from it.")
                        .arg(name, fieldRange(edit, validator->wrapped()), elided(text.trimmed()));
        edit->setToolTip(shownNote);
        if (edit->hasFocus() && edit->isVisible())
            QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), shownNote, edit);
    }

    QLineEdit *const edit;
    KeepingValidator *validator = nullptr;
    QString savedToolTip;
    QString shownNote;
};

void watchField(QLineEdit *edit)
{
    if (!edit->findChild<FieldWatch *>(fieldWatchName, Qt::FindDirectChildrenOnly))
        new FieldWatch(edit);
}

// ---------------------------------------------------------------- the filter

class GuardFilter : public QObject
{
public:
    explicit GuardFilter(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("numberBoxGuard")); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::FocusIn:
            if (QAbstractSpinBox *box = numberBox(watched))
                watch(box);
            else if (QLineEdit *field = numberField(watched))
                watchField(field);
            else if (event->type() == QEvent::Polish && watched->isWidgetType())
                letClicksThrough(static_cast<QWidget *>(watched));
            break;
        case QEvent::KeyPress:
            if (QAbstractSpinBox *box = numberBox(watched)) {
                BoxWatch *w = watch(box);
                w->keyComing();
                const int key = static_cast<QKeyEvent *>(event)->key();
                const bool ends = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
                if (ends && w->isRefused() && !box->isReadOnly()) {
                    w->keyPutsBack();
                    event->accept();
                    return true;
                }
            }
            break;
        case QEvent::Show:
            if (QAbstractSpinBox *box = numberBox(watched))
                if (BoxWatch *w = watchOf(box))
                    w->shown();
            break;
        case QEvent::FocusOut:
            // Leaving the box: a text it cannot take gives way to the value it
            // held before the edit. A click elsewhere takes the focus before
            // the clicked widget sees the press.
            if (QAbstractSpinBox *box = numberBox(watched)) {
                BoxWatch *w = watch(box);
                if (w->isRefused()) {
                    if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
                        putBackByClick = w;
                    w->putBack();
                }
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (BoxWatch *w = std::exchange(putBackByClick, nullptr); w && actsOnClick(watched)) {
                w->putBackByClickOn(static_cast<QWidget *>(watched));
                swallowRelease = static_cast<QWidget *>(watched);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (swallowRelease && watched == swallowRelease) {
                swallowRelease = nullptr;
                return true;
            }
            break;
        case QEvent::Paint:
            // Any text the box writes shows: a refused text it has replaced
            // (an arrow key, the wheel, a value set by the page) is seen here.
            if (qobject_cast<QLineEdit *>(watched))
                if (QAbstractSpinBox *box = numberBox(watched->parent()))
                    if (BoxWatch *w = watchOf(box))
                        w->recheck();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A note shows under the box it is about, over whatever input lies below
    // (the next box of a column): it takes no click, which goes to that input
    // as if the note were not there. (A note of the program is a tool tip, and
    // so is nothing else that a click could be meant for.) Told before the
    // note's window is made (a tool tip is polished first), and with the
    // stay-on-top that the window system gives every tool tip: told later,
    // or without it, the window was made anew as it showed, took the clicks
    // again, and the mouse, leaving the input below for it, took the note away.
    static void letClicksThrough(QWidget *w)
    {
        if (w->windowType() == Qt::ToolTip && !w->testAttribute(Qt::WA_WState_Created))
            w->setWindowFlags(w->windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput);
    }

    // A button that acts when clicked (a dialog's OK, Evaluate, a tool button).
    static bool actsOnClick(QObject *object)
    {
        return qobject_cast<QPushButton *>(object) || qobject_cast<QToolButton *>(object);
    }

    QPointer<BoxWatch> putBackByClick;
    QPointer<QWidget> swallowRelease;
};

} // namespace

namespace NumberBoxGuard {

void install()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->findChild<QObject *>(QStringLiteral("numberBoxGuard"), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new GuardFilter(app));
    for (QWidget *w : QApplication::allWidgets()) {
        if (QAbstractSpinBox *box = numberBox(w))
            watch(box);
        else if (QLineEdit *field = numberField(w))
            watchField(field);
    }
}

QString boxName(const QAbstractSpinBox *box)
{
    if (!box->accessibleName().isEmpty())
        return box->accessibleName();
    const QString caption = besideBox(box).caption;
    if (!caption.isEmpty())
        return caption;
    const BoxWatch *watch = watchOf(box);
    const QString tip = plainCaption(watch ? watch->ownToolTip() : box->toolTip()).section(QLatin1Char('\n'), 0, 0);
    if (!tip.isEmpty() && tip.size() <= 60)
        return tip;
    // A box placed on a schematic, named by the picture beside it: its
    // object name without the page's prefix ("bjt1Vbe" is Vbe).
    QString name = box->objectName();
    name.remove(QRegularExpression(QStringLiteral("^[a-z]+[0-9]*")));
    return name.isEmpty() ? QStringLiteral("The box") : name;
}

QString boxRange(const QAbstractSpinBox *box)
{
    return rangeText(box, false);
}

QString refusal(const QAbstractSpinBox *box, const QString &name)
{
    const QString text = box->text();
    if (holdsItsText(box, text))
        return QString();
    const BoxWatch *watch = watchOf(box);
    return QStringLiteral("%1: leaving the box brings back %2.")
        .arg(takesText(box, name, text), shownValue(box, watch ? watch->valueToBringBack() : boxValue(box)));
}

QString refusal(const QAbstractSpinBox *box)
{
    return refusal(box, boxName(box));
}

QStringList refusals(const QWidget *page)
{
    QStringList lines;
    if (!page)
        return lines;
    for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>()) {
        if (!numberBox(box) || box->isReadOnly() || !box->isEnabled() || !box->isVisibleTo(page))
            continue;
        const QString text = box->text();
        if (holdsItsText(box, text))
            continue;
        lines << QStringLiteral("No report: %1.").arg(takesText(box, boxName(box), text));
    }
    return lines;
}

} // namespace NumberBoxGuard
