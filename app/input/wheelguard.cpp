#include "wheelguard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWheelEvent>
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
    // A popup takes the focus for as long as it is open and gives it back as
    // it closes: the box's own list (a combo box's list takes the focus the
    // first time it opens), a context menu. The box stays what it was.
    if (event->lostFocus() && QApplication::activePopupWidget())
        return;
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

// The box that the widget under the pointer belongs to: the widget itself or
// the box around it (the line edit of a spin box), within its window.
QWidget *boxAround(QObject *object)
{
    for (QWidget *w = object->isWidgetType() ? static_cast<QWidget *>(object) : nullptr; w; w = w->parentWidget()) {
        if (QWidget *box = wheelInput(w))
            return box;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// A turn of the wheel: notches that follow one another with the pointer
// standing still. Whatever takes a turn's first notch takes the rest of it, the
// page or a box: as a page scrolls, a box the user clicked into earlier may
// slide under the pointer, and it must not take over the notches meant for the
// page. A turn ends when the wheel rests (WheelGuard::turnPause), the pointer
// moves, a mouse button or a key is pressed; the next notch begins a new one,
// which a box that has the chosen focus takes when it stands under the pointer.
class WheelTurn
{
public:
    // The widget under the pointer gets a notch (the first of the widgets the
    // event travels through): decides who takes it.
    void notch(QObject *under, const QWheelEvent *wheel)
    {
        const QPoint at = wheel->globalPosition().toPoint();
        QWidget *box = boxAround(under);
        if (!goesOn(at)) {
            anchor = at;
            taker = box && takesTheWheel(box) ? box : nullptr;
            running = true;
        }
        clock.restart();
        current = wheel;
        currentBox = box && box == taker && takesTheWheel(box) ? box : nullptr;
    }

    // Whether a box the notch travels through takes it.
    bool takenBy(const QWidget *box, const QEvent *event) const
    {
        if (event == current)
            return box == currentBox;
        return takesTheWheel(box); // a wheel event the program sends itself
    }

    // The pointer is at `at`: a move away ends the turn.
    void pointerAt(const QPoint &at)
    {
        if (running && moved(at))
            end();
    }

    void end()
    {
        running = false;
        taker = nullptr;
    }

private:
    bool moved(const QPoint &at) const { return (at - anchor).manhattanLength() > QApplication::startDragDistance(); }
    bool goesOn(const QPoint &at) const
    {
        return running && !moved(at) && clock.isValid() && clock.elapsed() <= WheelGuard::turnPause;
    }

    bool running = false;
    QPoint anchor;
    QElapsedTimer clock;
    QPointer<QWidget> taker;
    const QEvent *current = nullptr; // the notch on its way, only compared
    QPointer<QWidget> currentBox;
};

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
            turn.end();
            if (QWidget *box = pressedBox(watched))
                box->setProperty(chosenProperty, true);
            break;
        case QEvent::MouseMove:
            turn.pointerAt(static_cast<QMouseEvent *>(event)->globalPos());
            break;
        case QEvent::KeyPress:
            turn.end();
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (QWidget *box = wheelInput(watched))
                followFocus(box, static_cast<QFocusEvent *>(event));
            break;
        case QEvent::Wheel:
            // The window system hands the notch to the window, which hands it
            // to the widget under the pointer, both marked as the system's
            // own; the parents it travels on to get it unmarked.
            if (event->spontaneous() && watched->isWidgetType())
                turn.notch(watched, static_cast<QWheelEvent *>(event));
            // Not taken here: the wheel goes on to the box's parents (an
            // ignored wheel event travels up), so the page scrolls.
            if (QWidget *box = wheelInput(watched); box && !turn.takenBy(box, event)) {
                event->ignore();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    WheelTurn turn;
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
