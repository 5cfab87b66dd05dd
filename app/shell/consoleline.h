#pragma once
// Lines for whoever runs the program from a console: a trace of a page's
// work, a last word when the window is already gone. Such a line never holds
// the window: it goes out only as far as the output takes it at once. A pipe
// whose reader has stopped reading (a pager not scrolled on, a program that
// reads nothing) or a terminal stopped by Ctrl+S would otherwise keep the
// window in the write until the reader goes on, unanswering, and unable to
// answer a signal that asks it to end. A line the output cannot take now is
// left out, as the output is only ever a courtesy.

#include <QByteArray>

enum class ConsoleStream
{
    Output,   // standard output
    Error,    // standard error
};

// Writes line and a line end to the stream, without waiting; true when all
// of it went out.
bool consoleLine(ConsoleStream stream, const QByteArray &line);
