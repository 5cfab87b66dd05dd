#pragma once
// Where a note about an input goes on its screen: beside the input, on its
// right, else on its left, where it covers neither the input itself nor the
// input that has the focus (after Tab, the box the user types in next, most
// often the one below); where neither side has room, above the input; below
// it only when nothing else is free. A note is a tool tip that takes no click
// (a click on an input it lies over goes to that input), but it hides what it
// covers: the number the user is about to type over, or the one the note
// speaks of. Used by the number boxes of every window: the main window's,
// its dialogs' and the plot windows' bounds.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

#include <functional>

class QObject;
class QString;
class QWidget;

namespace NotePlace {

// The top left corner of a note of the size beside the widget's rectangle
// on the screen: on its right (beyond the unit written beside it, unitWidth
// pixels wide), else its left (in the widget's row), else above it, else
// below it, the first place that lies on the screen and covers none of the
// rectangles to keep clear; above it, moved onto the screen, when none does.
QPoint placeBeside(const QSize &note, const QRect &widget, const QRect &screen, const QVector<QRect> &clear,
                   int unitWidth = 0);

// Shows note as the tool tip of widget, beside it (on its right beyond its
// unit: a short label or a list of units right beside it), clear of widget,
// of alsoClear (when given: the box a note about a click speaks of) and of
// the input that has the focus (unless that holds the widget: a page that
// scrolls).
void showBeside(QWidget *widget, const QString &note, const QWidget *alsoClear = nullptr);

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

} // namespace NotePlace
