#include "textlimit.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include <memory>

namespace TextLimit {

namespace {

// The box holds one character more than the limit, so that every edit that
// passes the limit reaches this validator instead of being cut; its Invalid
// makes the line edit undo that edit whole.
class LengthValidator : public QValidator
{
public:
    LengthValidator(int limit, const QValidator *inner, std::function<void()> refused, QObject *parent)
        : QValidator(parent), limit(limit), inner(inner), refused(std::move(refused))
    {
    }

    State validate(QString &text, int &position) const override
    {
        if (text.size() > limit) {
            refused();
            return Invalid;
        }
        return inner ? inner->validate(text, position) : Acceptable;
    }

    void fixup(QString &text) const override
    {
        if (inner)
            inner->fixup(text);
    }

private:
    const int limit;
    QPointer<const QValidator> inner;
    std::function<void()> refused;
};

} // namespace

void refuseBeyond(QLineEdit *edit, int limit, std::function<void()> refused)
{
    edit->setMaxLength(limit + 1);
    // One word for one refused edit, however often the line edit asks (it
    // validates an edit more than once); said only when the edit was undone,
    // not for a text set from code.
    auto pending = std::make_shared<bool>(false);
    QPointer<QLineEdit> box(edit);
    auto tell = [box, limit, pending, refused = std::move(refused)] {
        if (*pending)
            return;
        *pending = true;
        QTimer::singleShot(0, box, [box, limit, pending, refused] {
            *pending = false;
            if (box && box->text().size() <= limit)
                refused();
        });
    };
    edit->setValidator(new LengthValidator(limit, edit->validator(), tell, edit));
}

} // namespace TextLimit
