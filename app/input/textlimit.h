#pragma once
// A text box that holds at most a given number of characters and refuses,
// with a word, an edit that would pass it. Left to itself a line edit cuts a
// paste, a drop or a typed key at its maximum length (32,767 characters by
// default) without a word, and the page then works with the cut text: a list
// of numbers whose last item lost its digits, a path that names another file.

#include <functional>

class QLineEdit;

namespace TextLimit {

// From now on an edit of the user's (a key, a paste, a drop, the context
// menu's Paste) that would make the text of edit longer than limit
// characters (UTF-16 code units, as the box counts them) is undone whole and
// `refused` is called once it has been undone, outside the box's key
// handling (a message box may be shown there). A text set from code is not
// refused: its setter must check it against the limit itself. The box's own
// validator, if it has one, still decides on every text within the limit.
void refuseBeyond(QLineEdit *edit, int limit, std::function<void()> refused);

} // namespace TextLimit
