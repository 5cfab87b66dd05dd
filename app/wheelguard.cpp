#include "wheelguard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace {

// The inputs that the wheel steps: spin boxes (whole, decimal, date and time)
// and combo boxes.
QWidget *wheelInput(QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(object))
        return spin;
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return combo;
    return nullptr;
}

// A box the wheel would give the focus to takes it from a click or the Tab key
// only, so a wheel turned over it never makes it the box that takes the wheel.
void focusOnlyWhenChosen(QWidget *box)
{
    if (box->focusPolicy() == Qt::WheelFocus)
        box->setFocusPolicy(Qt::StrongFocus);
}

// Whether the user chose the box: clicked it (a click into a window that was
// not active gives the box its focus only when the window becomes active), or
// tabbed or jumped to it by a shortcut. The focus that a window hands its first
// box when it opens is no choice, nor one that the program sets; a box that
// gets its focus back when its window or a popup returns keeps what it had.
const char *const chosenProperty = "wheelChosen";

void followFocus(QWidget *box, const QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        return;
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        box->setProperty(chosenProperty, event->gotFocus());
        return;
    default:
        box->setProperty(chosenProperty, false);
        return;
    }
}

// The box that a mouse press lands on: the box itself, or the line edit inside
// a spin box or an editable combo box.
QWidget *pressedBox(QObject *object)
{
    if (QWidget *box = wheelInput(object))
        return box;
    return object->isWidgetType() && object->parent() ? wheelInput(object->parent()) : nullptr;
}

bool takesTheWheel(const QWidget *box)
{
    return box->hasFocus() && box->property(chosenProperty).toBool();
}

class WheelFilter : public QObject
{
public:
    explicit WheelFilter(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("wheelGuard")); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            // Every widget is polished before it first shows.
            if (QWidget *box = wheelInput(watched))
                focusOnlyWhenChosen(box);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (QWidget *box = pressedBox(watched))
                box->setProperty(chosenProperty, true);
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (QWidget *box = wheelInput(watched))
                followFocus(box, static_cast<QFocusEvent *>(event));
            break;
        case QEvent::Wheel:
            // Not taken here: the wheel goes on to the box's parents (an
            // ignored wheel event travels up), so the page scrolls.
            if (QWidget *box = wheelInput(watched); box && !takesTheWheel(box)) {
                event->ignore();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

namespace WheelGuard {

void install()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->findChild<QObject *>(QStringLiteral("wheelGuard"), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new WheelFilter(app));
    for (QWidget *w : QApplication::allWidgets())
        if (QWidget *box = wheelInput(w))
            focusOnlyWhenChosen(box);
}

} // namespace WheelGuard
