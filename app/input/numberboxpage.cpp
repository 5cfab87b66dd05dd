// What the page of a number box held when an edit of the box began, and giving
// it back when the text typed is refused (see numberboxparts.h).

#include "numberboxparts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>

#include <memory>

#include "plot/decimalbox.h"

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

KeptFigure::KeptFigure(QObject *parent, std::function<QVariant()> read, std::function<void(const QVariant &)> write)
    : QObject(parent), read(std::move(read)), write(std::move(write))
{
    setObjectName(name);
}

const QString KeptFigure::name = QStringLiteral("numberBoxKeptFigure");

namespace {

bool isChecked(const QWidget *w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->isChecked();
    return static_cast<const QGroupBox *>(w)->isChecked();
}

void setChecked(QWidget *w, bool checked)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setChecked(checked);
    else
        static_cast<QGroupBox *>(w)->setChecked(checked);
}

} // namespace

HeldPage::HeldPage(QAbstractSpinBox *edited)
{
    QWidget *page = pageOf(edited);
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (auto *box = numberBox(w)) {
            Held held;
            held.box = box;
            held.value = boxValue(box);
            held.minimum = minimumOf(box);
            held.maximum = maximumOf(box);
            held.special = box->specialValueText();
            held.decimal = decimalOf(box);
            held.figure = figureStateOf(box);
            boxes.push_back(held);
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // (a box's own text is the box's; a list's, the list's)
            if (!qobject_cast<QAbstractSpinBox *>(w->parentWidget()) && !qobject_cast<QComboBox *>(w->parentWidget()))
                fields.push_back({edit, edit->text()});
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->isCheckable())
                checks.push_back({button, button->isChecked()});
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            if (group->isCheckable())
                checks.push_back({group, group->isChecked()});
        } else if (auto *list = qobject_cast<QComboBox *>(w)) {
            choices.push_back({list, list->currentIndex(), list->currentText()});
        } else if (auto *label = qobject_cast<QLabel *>(w); label && label->window() == page->window()) {
            labels.push_back({label, label->text(), label->pixmap(Qt::ReturnByValue), label->isHidden()});
        }
    }
    for (QObject *object : page->findChildren<QObject *>(KeptFigure::name))
        if (auto *figure = dynamic_cast<KeptFigure *>(object))
            kept.push_back({figure, figure->read()});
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
           || box->specialValueText() != held.special || decimalOf(box) != held.decimal
           || figureStateOf(box) != held.figure;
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
    setFigureState(box, value == held.value ? held.figure : FigureState());
}

QString HeldPage::specialOf(const QAbstractSpinBox *box) const
{
    for (const Held &held : boxes)
        if (held.box == box)
            return held.special;
    return QString();
}

bool HeldPage::inputsBack(const QAbstractSpinBox *except)
{
    // Every input quiet while any is written back: a radio button put back
    // unchecks its neighbour, a lower maximum clamps a box.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    const auto silence = [&quiet](QObject *o) {
        if (o)
            quiet.push_back(std::make_unique<QSignalBlocker>(o));
    };
    for (const Held &held : boxes)
        if (held.box != except)
            silence(held.box);
    for (const Field &field : fields)
        silence(field.edit);
    for (const Check &check : checks)
        silence(check.button);
    for (const Choice &choice : choices)
        silence(choice.list);

    bool moved = false;
    for (const Held &held : boxes) {
        if (!held.box || held.box == except || !differs(held))
            continue;
        moved = true;
        limitsBack(held);
        valueBack(held, held.value);
    }
    for (const Field &field : fields) {
        if (field.edit && field.edit->text() != field.text) {
            moved = true;
            field.edit->setText(field.text);
        }
    }
    // The ticked first: one of a group of radio buttons unchecks the others.
    for (const bool checked : {true, false}) {
        for (const Check &check : checks) {
            if (check.button && check.checked == checked && isChecked(check.button) != checked) {
                moved = true;
                setChecked(check.button, checked);
            }
        }
    }
    for (const Choice &choice : choices) {
        if (!choice.list)
            continue;
        if (choice.list->currentIndex() != choice.index) {
            moved = true;
            choice.list->setCurrentIndex(choice.index);
        }
        if (choice.list->isEditable() && choice.list->currentText() != choice.text) {
            moved = true;
            choice.list->setEditText(choice.text);
        }
    }
    for (const Kept &figure : kept) {
        if (figure.figure && figure.figure->read() != figure.value) {
            moved = true;
            figure.figure->write(figure.value);
        }
    }
    return moved;
}

void HeldPage::labelsBack()
{
    for (const Shown &shown : labels) {
        QLabel *label = shown.label;
        if (!label)
            continue;
        // (a label shows a text or a picture: either replaces the other)
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        if (!shown.picture.isNull()) {
            if (picture.cacheKey() != shown.picture.cacheKey())
                label->setPixmap(shown.picture);
        } else if (label->text() != shown.text || !picture.isNull()) {
            label->setText(shown.text);
        }
        if (label->isHidden() != shown.hidden)
            label->setHidden(shown.hidden);
    }
}

bool HeldPage::standsAsHeld() const
{
    for (const Held &held : boxes)
        if (!held.box || differs(held))
            return false;
    for (const Field &field : fields)
        if (!field.edit || field.edit->text() != field.text)
            return false;
    for (const Check &check : checks)
        if (!check.button || isChecked(check.button) != check.checked)
            return false;
    for (const Choice &choice : choices)
        if (!choice.list || choice.list->currentIndex() != choice.index
            || (choice.list->isEditable() && choice.list->currentText() != choice.text))
            return false;
    for (const Kept &figure : kept)
        if (!figure.figure || figure.figure->read() != figure.value)
            return false;
    for (const Shown &shown : labels) {
        const QLabel *label = shown.label;
        if (!label || label->isHidden() != shown.hidden)
            return false;
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        if (!shown.picture.isNull() ? picture.cacheKey() != shown.picture.cacheKey()
                                    : (label->text() != shown.text || !picture.isNull()))
            return false;
    }
    return true;
}

void HeldPage::othersBack(const QAbstractSpinBox *edited)
{
    inputsBack(edited);
    labelsBack();
}

void HeldPage::giveBack(QAbstractSpinBox *edited, double value)
{
    // Every other input first, quietly: the page followed the number read
    // while the text was typed, which may have moved them.
    const bool othersMoved = inputsBack(edited);

    // Then the box itself, aloud, so that every figure computed from it (a
    // label, a table, a plot) follows the page as it was; the page computes
    // it from every input as it was.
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
    back.figure = own && own->value == value ? own->figure : FigureState();
    {
        const QSignalBlocker quiet(edited);
        limitsBack(back);
    }
    // Written quietly, with the figure behind it, then told: the page reads
    // that figure as it hears of the box. (The box that already held that
    // number, its text begun with it, is told all the same: the page follows
    // it from the other inputs as they were.)
    const double was = boxValue(edited);
    const QString wasDecimal = decimalOf(edited);
    const FigureState wasFigure = figureStateOf(edited);
    const QString wasSpecial = edited->specialValueText();
    {
        const QSignalBlocker quiet(edited);
        valueBack(back, value);
    }
    if (boxValue(edited) != was || othersMoved || decimalOf(edited) != wasDecimal
        || figureStateOf(edited) != wasFigure || edited->specialValueText() != wasSpecial)
        reportValue(edited);

    // The page may have written the other inputs from the edited box: each
    // gets back its own figure.
    inputsBack(edited);
    if (own && own->value == value && differs(*own)) {
        const QSignalBlocker quiet(edited);
        valueBack(*own, value);
    }
    // The labels computed on the way may belong to none of those inputs:
    // each shows again what the inputs given back gave when the edit began.
    if (own && own->value == value)
        labelsBack();
}

} // namespace NumberBoxParts
