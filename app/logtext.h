#pragma once
// Text from outside the program (framework messages, lines and names read from
// files, the output of external tools) made fit for the log pane: every
// character it holds can be shown, and none of them can cut or garble a line.

#include <QString>

// The text with each control character (C0 but tab and line feed, DEL, C1) and
// each unpaired surrogate replaced by U+FFFD, the mark that invalid UTF-8 bytes
// already get when a line is read; a CR LF pair becomes one line feed.
QString printableLogText(const QString &text);
