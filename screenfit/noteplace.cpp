#include "noteplace.h"

#include "besidebox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QVector>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

QRect onScreen(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The input the user types in: the spin box or list around the text field
// that has the focus.
const QWidget *inputHolding(const QWidget *focus)
{
    for (const QWidget *w = focus; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w))
            return w;
    return focus;
}

// The parts on the screen of the window's inputs shown now: a note over one
// hides what the user reads or is about to change there.
QVector<QRect> shownInputs(const QWidget *window)
{
    QVector<QRect> inputs;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!NotePlace::isInput(w) || !w->isVisible())
            continue;
        const QRect seen = w->visibleRegion().boundingRect();
        if (!seen.isEmpty())
            inputs << QRect(w->mapToGlobal(seen.topLeft()), seen.size());
    }
    return inputs;
}

// The tool tip on the screen now: the one window of the kind that shows text.
QWidget *shownTip(const QString &text)
{
    if (!QToolTip::isVisible() || QToolTip::text() != text)
        return nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible() && w->inherits("QTipLabel"))
            return w;
    return nullptr;
}

// Keeps the note on the screen readable wherever the pointer goes. A tool
// tip hides itself a moment after the pointer leaves any widget of the
// program, and gives way to the tool tip of any widget the pointer rests on:
// moving the pointer across a page took a true note away within a second.
// While a note shows, the tool tip's own watch of the application's events
// (it watches them all) is given every event but those two: what ends a tool
// tip otherwise ends the note as before (a click, the wheel, a key that
// moves the focus, another window active, its own time, at least ten
// seconds), and so does QToolTip::hideText() (its box or unit changed, its
// refusal corrected). No other tool tip shows over it meanwhile.
class NoteHold : public QObject
{
public:
    static NoteHold &instance()
    {
        static QPointer<NoteHold> one;
        if (!one)
            one = new NoteHold;
        return *one;
    }

    // The tool tip window tip shows note now: held.
    void hold(QWidget *label, const QString &text)
    {
        if (!watching) {
            // (the first note waits for the watch, installed from the next
            // turn of the event loop: see Settling)
            QTimer::singleShot(0, this, [this, label = QPointer<QWidget>(label), text] {
                if (!std::exchange(watching, true))
                    qApp->installEventFilter(this);
                if (label && label->isVisible() && QToolTip::text() == text)
                    hold(label, text);
            });
            return;
        }
        if (label != tip) {
            end();
            tip = label;
            qApp->removeEventFilter(tip);   // (its place in the list is emptied, safely, while the list is run)
        }
        note = text;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QPointer<QWidget> label = tip;
        if (!label)
            return false;
        if (watched == label
            && (event->type() == QEvent::Hide
                || (event->type() == QEvent::Paint && QToolTip::text() != note))) {
            end();   // gone, or showing another text: the tool tip's own again
        } else if (event->type() == QEvent::Leave) {
            return false;
        } else if (event->type() == QEvent::ToolTip) {
            return true;
        }
        return label->eventFilter(watched, event);
    }

private:
    NoteHold() : QObject(QCoreApplication::instance()) {}

    // The tool tip watches the application's events again (from the next
    // turn: the list of watches may be running now).
    void end()
    {
        if (const QPointer<QWidget> label = std::exchange(tip, nullptr))
            QTimer::singleShot(0, this, [this, label] {
                if (label && label != tip)
                    qApp->installEventFilter(label);
            });
        note.clear();
    }

    bool watching = false;
    QPointer<QWidget> tip;   // the tool tip window, its watch held back
    QString note;
};

// Waits until the windows of the program are quiet: each event of the window
// system that comes as a window is restored or raised starts the wait anew.
class Settling : public QObject
{
public:
    Settling(QObject *context, std::function<void()> action)
        : QObject(QCoreApplication::instance()), context(context), action(std::move(action))
    {
        quiet.setSingleShot(true);
        quiet.setInterval(quietMs);
        connect(&quiet, &QTimer::timeout, this, &Settling::done);
        since.start();
        quiet.start();
        // (watching from the next turn of the event loop: a filter installed
        // while the application's filters see an event, as when a window
        // comes back, would see that very event again, and again)
        QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::WindowStateChange:
        case QEvent::Expose:
        case QEvent::Enter:
        case QEvent::Leave:
            if (since.elapsed() < mostMs)
                quiet.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void done()
    {
        qApp->removeEventFilter(this);
        deleteLater();
        if (context)
            action();
    }

    static constexpr int quietMs = 250;
    static constexpr int mostMs = 1250;
    QPointer<QObject> context;
    std::function<void()> action;
    QTimer quiet;
    QElapsedTimer since;
};

} // namespace

namespace NotePlace {

bool isInput(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractButton *>(w)
           || (qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QAbstractSpinBox *>(parent)
               && !qobject_cast<const QComboBox *>(parent));
}

bool inFront(const QWidget *w)
{
    return w->isVisible() && !w->window()->isMinimized() && w->isActiveWindow();
}

void afterWindowsSettle(QObject *context, std::function<void()> action)
{
    new Settling(context, std::move(action));
}

QPoint placeBeside(const QSize &note, const QRect &widget, const QRect &screen, const QVector<QRect> &clear,
                   int unitWidth)
{
    const int gap = 2;
    const int middle = widget.top() + (widget.height() - note.height()) / 2;
    const int left = std::clamp(widget.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - note.width()));
    const QPoint above(left, widget.top() - gap - note.height());
    const QPoint candidates[] = {
        {widget.right() + 1 + unitWidth + gap, middle},
        {widget.left() - gap - note.width(), middle},
        above,
        {left, widget.bottom() + 1 + gap},
    };
    const auto covers = [&clear](const QRect &place) {
        return std::any_of(clear.begin(), clear.end(), [&place](const QRect &r) { return r.intersects(place); });
    };
    for (const QPoint &at : candidates) {
        const QRect place(at, note);
        if (screen.contains(place) && !covers(place))
            return at;
    }
    // Hemmed in: the nearest free place in the widget's column, going down
    // past what each place would cover, and going up.
    std::optional<QPoint> down, up;
    for (QRect place(QPoint(left, widget.bottom() + 1 + gap), note); screen.contains(place);) {
        int next = place.top();
        for (const QRect &r : clear)
            if (r.intersects(place))
                next = std::max(next, r.bottom() + 1 + gap);
        if (next == place.top()) {
            down = place.topLeft();
            break;
        }
        place.moveTop(next);
    }
    for (QRect place(above, note); screen.contains(place);) {
        int next = place.top();
        for (const QRect &r : clear)
            if (r.intersects(place))
                next = std::min(next, r.top() - gap - note.height());
        if (next == place.top()) {
            up = place.topLeft();
            break;
        }
        place.moveTop(next);
    }
    if (down && (!up || down->y() - widget.bottom() < widget.top() - (up->y() + note.height())))
        return *down;
    if (up)
        return *up;
    return QPoint(above.x(), std::max(above.y(), screen.top()));
}

void showBeside(QWidget *widget, const QString &note, const QWidget *alsoClear)
{
    const QRect own = onScreen(widget);
    // (shown where the tool tip puts it first: its size is known once it is
    // made, and the place follows from that)
    QToolTip::showText(own.bottomLeft(), note, widget);
    QWidget *tip = shownTip(note);
    if (!tip)
        return;
    QVector<QRect> clear = shownInputs(widget->window());
    clear << own;
    if (alsoClear && alsoClear->isVisible())
        clear << onScreen(alsoClear);
    if (const QWidget *focus = QApplication::focusWidget(); focus && focus->isVisible()) {
        const QWidget *input = inputHolding(focus);
        if (!input->isAncestorOf(widget))
            clear << onScreen(input);
    }
    const QWidget *unit = BesideBox::unitOf(widget);
    const int unitWidth = unit ? unit->mapToGlobal(QPoint(unit->width(), 0)).x() - (own.right() + 1) : 0;
    const QScreen *screen = widget->screen();
    tip->move(placeBeside(tip->size(), own, screen ? screen->geometry() : tip->screen()->geometry(), clear,
                          unitWidth));
    NoteHold::instance().hold(tip, note);
}

void showAt(const QPoint &at, const QString &note, QWidget *widget)
{
    QToolTip::showText(at, note, widget);
    if (QWidget *tip = shownTip(note))
        NoteHold::instance().hold(tip, note);
}

HeldNote::HeldNote(QWidget *input, std::function<double()> value) : input(input), value(std::move(value))
{
}

void HeldNote::say(std::function<QString(const QWidget *)> wording, bool steps)
{
    words = std::move(wording);
    named = value();
    stepping = steps;
    held.clear();
    stopAwaitingRelease();
    const int now = ++generation;
    QTimer::singleShot(0, this, [this, now] { tell(now); });
}

void HeldNote::beside(QWidget *widget)
{
    at = widget;
}

void HeldNote::drop()
{
    ++generation;
    stopAwaitingRelease();
    at = nullptr;
    held.clear();
}

bool HeldNote::holdsNamed() const
{
    return value() == named;
}

void HeldNote::tell(int now)
{
    if (generation != now)
        return;
    // A button held down (a click that goes on as a drag, a zoom) hides any
    // tool tip as it comes up, and may move the input before that.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        if (!buttonHeld.isValid())
            buttonHeld.start();
        if (buttonHeld.elapsed() < buttonWaitMs) {
            QTimer::singleShot(20, this, [this, now] { tell(now); });
            return;
        }
        // Held longer than a click or a zoom takes, or its release never
        // reported (it came up where no window of the program saw it): said
        // now, and told again when a button comes up, which hides it. (A
        // machine too busy to look in time says it early, never not at all.)
        awaitRelease(now);
    }
    buttonHeld.invalidate();
    QWidget *clicked = std::exchange(at, nullptr);
    // (a step of the user's from the value named is the note's to name)
    if (std::exchange(stepping, false))
        named = value();
    if (!holdsNamed())
        return;
    if (clicked && clicked != input && inFront(clicked))
        show(clicked, words(clicked));
    else if (inFront(input))
        show(nullptr, words(nullptr));
    else
        held = words(nullptr);   // its page or its window went away: said when it is back
}

void HeldNote::shown()
{
    if (held.isEmpty() || !inFront(input))
        return;
    const int now = generation;
    afterWindowsSettle(this, [this, now] {
        if (held.isEmpty() || !inFront(input))
            return;   // gone again: said when it is back
        const QString note = std::exchange(held, QString());
        // (the unit beside the input may have changed while it was away)
        if (generation == now && holdsNamed() && words(nullptr) == note)
            show(nullptr, note);
    });
}

void HeldNote::show(QWidget *clicked, const QString &text)
{
    stopWatching();
    showBeside(clicked ? clicked : input, text, clicked ? input : nullptr);
    if (!shownTip(text))
        return;
    shownText = text;
    shownAt = clicked;
    // Whatever changes the value shown or its unit repaints the input's text
    // or the unit beside it: the box writes its text with its signals
    // blocked, and a page may write the box or its unit list with theirs.
    QWidget *edit = input->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : {edit, BesideBox::unitOf(input)}) {
        if (!w)
            continue;
        w->installEventFilter(this);
        watchedWidgets << w;
    }
}

void HeldNote::awaitRelease(int now)
{
    if (releaseFor < 0)
        qApp->installEventFilter(this);
    releaseFor = now;
}

void HeldNote::stopAwaitingRelease()
{
    if (std::exchange(releaseFor, -1) >= 0)
        qApp->removeEventFilter(this);
    buttonHeld.invalidate();
}

bool HeldNote::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && releaseFor >= 0) {
        const int now = releaseFor;
        stopAwaitingRelease();
        QTimer::singleShot(0, this, [this, now] { tell(now); });
        return false;
    }
    const bool shownPart = std::any_of(watchedWidgets.begin(), watchedWidgets.end(),
                                       [watched](const QPointer<QWidget> &w) { return w == watched; });
    // (checked once the paint is over: the note's window is not hidden
    // from within another window's paint)
    if (shownPart && event->type() == QEvent::Paint && !checkPending) {
        checkPending = true;
        QTimer::singleShot(0, this, [this] {
            checkPending = false;
            checkShown();
        });
    }
    return false;
}

void HeldNote::checkShown()
{
    if (shownText.isEmpty())
        return;
    if (QToolTip::isVisible() && QToolTip::text() == shownText) {
        if (holdsNamed() && words(shownAt) == shownText)
            return;
        QToolTip::hideText();
    }
    stopWatching();
}

void HeldNote::stopWatching()
{
    for (const QPointer<QWidget> &w : std::exchange(watchedWidgets, {}))
        if (w)
            w->removeEventFilter(this);
    shownText.clear();
    shownAt = nullptr;
}

} // namespace NotePlace
