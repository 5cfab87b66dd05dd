#pragma once
// A result box that shows a text in place of a number ("out of range", "not
// computable") holds its minimum with that text as its special-value text, so
// that no wrong figure (a clamped bound, a rounded 0) reads as a result. When the
// user starts typing into such a box the text goes and the first key replaces
// it. Pages that read a box check holdsNumber() before they compute from it.

#include <QString>

class QDoubleSpinBox;

namespace boxtext {

// Shows `text` in the box in place of a number.
void markBox(QDoubleSpinBox *box, const QString &text);

// True when the box shows a number, not a text in place of one (the text shows
// only while the box holds its minimum).
bool holdsNumber(const QDoubleSpinBox *box);

// The box holds a number again (after a step of its arrows, say; a typed value
// has already taken the text away): the text goes.
void forgetMark(QDoubleSpinBox *box);

// Writes a result into the box, or marks the box "out of range" when the value,
// rounded to the box's decimals, lies outside its range (the box would clamp it
// to a bound and show a wrong figure). The caller blocks the box's signals.
void showResult(QDoubleSpinBox *box, double value);

} // namespace boxtext
