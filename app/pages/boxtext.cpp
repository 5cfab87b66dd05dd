#include "boxtext.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "calc/conversion/unitconverters.h"

namespace {

const QString guardName = QStringLiteral("boxTextTypingGuard");

// When the user starts typing into a marked box, the text goes and the whole
// content is selected, so that the first key replaces it; Enter before any
// typing takes nothing. A key that leaves the
// value at the minimum (a typed 0, say) changes no value, so the box reports it
// itself: the page then follows what the box shows.
class TypingGuard : public QObject
{
public:
    explicit TypingGuard(QDoubleSpinBox *box) : QObject(box)
    {
        setObjectName(guardName);
        box->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *box = static_cast<QDoubleSpinBox *>(watched);
        if (box->specialValueText().isEmpty())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter over the word, nothing typed: the box holds no number of the
        // user's to take. (The box would take the minimum that stands behind
        // the word, and a converter would write every other box from it.)
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && box->value() == box->minimum()
            && box->text() == box->specialValueText())
            return true;
        const bool edits = (!key->text().isEmpty() && key->text().at(0).isPrint())
            || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete
            || key->matches(QKeySequence::Paste);
        if (!edits)
            return false;
        box->setSpecialValueText(QString());
        box->selectAll();
        const double before = box->value();
        QCoreApplication::sendEvent(box, event);   // this filter now lets it pass
        if (box->value() == before)
            emit box->valueChanged(before);
        return true;
    }
};

} // namespace

namespace boxtext {

void markBox(QDoubleSpinBox *box, const QString &text)
{
    if (!box->findChild<QObject *>(guardName, Qt::FindDirectChildrenOnly))
        new TypingGuard(box);
    // The text first: a box whose signals are live then reports its new value
    // with the text already in place.
    box->setSpecialValueText(text);
    box->setValue(box->minimum());
}

bool holdsNumber(const QDoubleSpinBox *box)
{
    return box->specialValueText().isEmpty() || box->value() != box->minimum();
}

void forgetMark(QDoubleSpinBox *box)
{
    if (!box->specialValueText().isEmpty())
        box->setSpecialValueText(QString());
}

void showResult(QDoubleSpinBox *box, double value)
{
    if (!conversion::fitsBox(value, box->decimals(), box->minimum(), box->maximum())) {
        markBox(box, QStringLiteral("out of range"));
        return;
    }
    forgetMark(box);
    box->setValue(value);
}

} // namespace boxtext
