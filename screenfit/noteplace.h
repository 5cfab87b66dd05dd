#pragma once
// Where a note about an input goes on its screen: beside the input, on its
// right, else on its left, where it covers no input of its window (the input
// itself, the input that has the focus: after Tab, the box the user types in
// next, most often the one below; nor any other box, list or button shown);
// where neither side has room, above the input; below it; else the nearest
// free place further down or up. A note is a tool tip that takes no click (a
// click on an input it lies over goes to that input), but it hides what it
// covers: the number the user is about to type over, or the one the note
// speaks of. Used by the number boxes of every window (the main window's,
// its dialogs' and the plot windows' bounds) and the fields that show a
// figure they do not take.

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class QWidget;

namespace NotePlace {

// The top left corner of a note of the size beside the widget's rectangle
// on the screen: on its right (beyond the unit written beside it, unitWidth
// pixels wide), else its left (in the widget's row), else above it, else
// below it, the first place that lies on the screen and covers none of the
// rectangles to keep clear; when none does, the nearest such place in the
// widget's column further down or up; above it, moved onto the screen, when
// the screen has none.
QPoint placeBeside(const QSize &note, const QRect &widget, const QRect &screen, const QVector<QRect> &clear,
                   int unitWidth = 0);

// Shows note as the tool tip of widget, beside it (on its right beyond its
// unit: the label or list of units it is paired with, screenfit/besidebox.h),
// clear of widget, of every input of its window shown, of alsoClear (when
// given: the box a note about a click speaks of) and of the input that has
// the focus (unless that holds the widget: a page that scrolls).
// A note stays readable wherever the pointer goes: neither the pointer
// leaving a widget nor another widget's tool tip takes it away. What ends a
// tool tip otherwise ends it (a click, the wheel, the focus moved, another
// window active, its time: ten seconds and more for a long note), as does
// QToolTip::hideText(), which its caller says when the note no longer holds.
void showBeside(QWidget *widget, const QString &note, const QWidget *alsoClear = nullptr);

// Shows note as the tool tip of widget at the point `at` of the screen (a
// note on what a click or the wheel did there), held as showBeside holds it.
void showAt(const QPoint &at, const QString &note, QWidget *widget);

// Whether w is an input a note keeps clear of: a number box, a list, a text
// field (not the one inside a box or list) or a button (a tool box's item
// buttons among them).
bool isInput(const QWidget *w);

// Whether a note said beside w now is seen: w is shown, its window neither
// minimised (its widgets count as shown then) nor behind another window.
bool inFront(const QWidget *w);

// Runs action once the windows of the program have settled after a window
// came back (restored, raised, activated): when no window has been
// activated, exposed, entered or left for a moment (a second and a half at
// most), unless context is gone by then. A note that waited for its window
// is said then. Said at once, it would be lost: a window restored over
// another window of the program takes the pointer from that one, and the
// window system's word that the pointer left it, which comes a little after
// the window is active again, hides any tool tip.
void afterWindowsSettle(QObject *context, std::function<void()> action);

// A note about the value an input holds ("X End is back at 36: it takes ...,
// not abc"), said where the user sees it, and on the screen only while the
// input holds the value, in the unit, the note names. The one way every
// number box of the program (the main window's, its dialogs', a plot
// window's calibration and bounds) holds the note on a number it gave back:
// - A click that left the input hides any tool tip when its button comes up:
//   the note waits for that while the button is held (a drag), for
//   buttonWaitMs at most. A button held longer, or one whose release the
//   window system never reported to the program, has the note said then,
//   and said again once a button comes up, if it still holds.
// - A window minimised or behind another window holds it: said once the
//   window is back in front and the windows have settled (shown(), see
//   afterWindowsSettle).
// - It is dropped when the user types in the input again (drop()), when the
//   input says another note, and when the input has come to hold another
//   value, or its unit list another unit, than the note names by the time it
//   would be said (a zoom dragged with the button that left the input, a page
//   that wrote another figure into it): it would name what the input no
//   longer holds.
// - Once on the screen, it is taken back as soon as the input shows another
//   value or its unit another unit, however that came (a key, the page or a
//   converter writing the box, a zoom, the unit list): the input's text and
//   its unit are watched while the note shows, the very list or label whose
//   unit the note's words name (BesideBox, however far apart the layout
//   sets the two).
class HeldNote : public QObject
{
public:
    // The longest wait for a mouse button to come up, in milliseconds.
    static constexpr int buttonWaitMs = 3000;

    // input: the box the notes are about; value: the value it holds now.
    HeldNote(QWidget *input, std::function<double()> value);

    // Says a note about the value the input holds now, worded by `words`
    // as it is said, with the widget it is said beside when that is not the
    // input (see beside), else null. `stepping`: the user is stepping the
    // input from that value (an arrow key, the wheel, seen before the step
    // is taken): the note then names the value the step reaches.
    void say(std::function<QString(const QWidget *at)> words, bool stepping = false);

    // The note on its way goes beside `at` (the button whose click gave the
    // number back, where the user looks), clear of the input, if `at` is
    // shown when the note is said.
    void beside(QWidget *at);

    // The user typed in the input: no note on its way or held is said.
    void drop();

    // The input's page or window is in front again: a note held for it is
    // said, unless the input holds another value or unit by then.
    void shown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tell(int now);
    bool holdsNamed() const;
    // Shows the note beside `at` (the input when null) and watches what it names.
    void show(QWidget *at, const QString &text);
    // Takes the note on the screen back when the input no longer holds what it names.
    void checkShown();
    void stopWatching();
    // Tells the note of generation `now` again when a mouse button comes up.
    void awaitRelease(int now);
    void stopAwaitingRelease();

    QWidget *const input;
    const std::function<double()> value;
    std::function<QString(const QWidget *)> words;
    QPointer<QWidget> at;
    int generation = 0;      // counts the notes said and dropped: a late one is not said
    double named = 0;        // the value the note names
    bool stepping = false;   // ... or the one a step of the user's takes it to
    QString held;            // a note that waits for the window to be back in front
    QString shownText;       // the note on the screen, while it is watched
    QPointer<QWidget> shownAt;                // the widget it was said beside, if not the input
    QVector<QPointer<QWidget>> watchedWidgets;   // the input's text and its unit
    bool checkPending = false;
    QElapsedTimer buttonHeld;   // since the note first waited for a button
    int releaseFor = -1;        // the generation told again at a release, if any
};

} // namespace NotePlace
