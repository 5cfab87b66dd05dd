#pragma once
// A box that shows a text in place of a number ("out of range", "below range",
// "not computable") holds its minimum with that text as its special-value
// text, so that no wrong figure (a clamped bound, a rounded 0) reads as a
// result. The text leaves the box with that value: when the user starts
// typing into such a box the text goes and the first key replaces it, and a
// step moves the figure behind the word (see NumberBoxGuard::pageWrote) to a
// number the box shows; a box that holds a number never shows the word again
// for its least. Pages that read a box check holdsNumber() before they
// compute from it.
//
// Every figure a page computes and writes into a box goes through
// showResult(), whole-number boxes (QSpinBox) and decimal ones alike: the box
// shows the figure the page works with, or says that it cannot, and holds
// the figure behind what it shows.

#include <QString>

class QAbstractSpinBox;

namespace boxtext {

// Shows `text` in the box in place of a number: with no figure behind it
// ("n/a"), or in place of `figure` (a figure the box cannot show).
void markBox(QAbstractSpinBox *box, const QString &text);
void markBox(QAbstractSpinBox *box, const QString &text, double figure);

// True when the box shows a number, not a text in place of one (the text shows
// only while the box holds its minimum).
bool holdsNumber(const QAbstractSpinBox *box);

// The box holds a number again (after a step of its arrows, say; a typed value
// has already taken the text away): the text goes.
void forgetMark(QAbstractSpinBox *box);

// Writes a figure into the box, or, where the box cannot show it, says so:
// "out of range" when the figure, rounded to the box's decimals, lies outside
// its range (the box would clamp it to a bound), "below range" when it is not
// 0 but rounds to 0 there. Signals are the caller's to block.
void showResult(QAbstractSpinBox *box, double value);

} // namespace boxtext
