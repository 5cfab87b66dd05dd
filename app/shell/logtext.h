#pragma once
// Text made fit for the log pane: text from outside the program (framework
// messages, lines and names read from files, the output of external tools)
// holds only characters that can be shown, none of which can cut or garble a
// line, and no line is longer than the pane lays out in a moment.

#include <QString>

class QPlainTextEdit;

// The most characters one line of the log may hold. The pane lays out a line
// whole, however long, as one run of text: 256 Ki characters take a few tenths
// of a second, a line of millions takes many seconds, and one of about four
// million characters is wider than the text layout can measure (2^25 pixels),
// which brings the program down.
constexpr int logLineLimit = 262144;

// The text with each control character (C0 but tab and line feed, DEL, C1) and
// each unpaired surrogate replaced by U+FFFD, the mark that invalid UTF-8 bytes
// already get when a line is read; a CR LF pair becomes one line feed.
QString printableLogText(const QString &text);

// The text with each line (paragraph) longer than logLineLimit characters cut
// there and followed by a note of how much was left out:
// " … [1,234,567 more characters not shown]".
QString boundedLogText(const QString &text);

// Appends text to the pane as a new paragraph (bounded and printable, as
// above) and scrolls to it. While the pane follows the newest line (its text
// cursor stands at the end), the line shows from its start: after a long line,
// which scrolls the pane sideways to its end, a short one would otherwise show
// without its beginning.
void appendToLogPane(QPlainTextEdit *pane, const QString &text);

// Makes the pane a report view that the keyboard passes through and that keeps
// its newest line in view; call once, when the pane is built. Tab and
// Shift+Tab move the focus on instead of writing a tab into the report (the
// text stays editable otherwise). While the pane follows the newest line (its
// text cursor stands at the end) and that line is in view, it stays in view
// when the view gets lower: under the sideways bar that the first long line
// brings, or when the pane is made lower. Showing the pane never scrolls it
// sideways: it opens where it was, at first at the lines' start.
void setUpLogPane(QPlainTextEdit *pane);
