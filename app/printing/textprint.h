#pragma once
// Plain text (the log) printed over as many sheets as it takes, in the look of
// a printed text document: 2 cm around the text, each line wrapped to the
// sheet's width (a word wider than the sheet broken inside it), the sheet's
// number at its foot on the right. It goes line by line, so that a long text
// can show its progress and be stopped between two lines.

#include <functional>

class QFont;
class QPrinter;
class QString;

struct TextPrintout
{
    int lines = 0;        // of the text, printed whole
    int sheets = 0;       // that went to the printer
    bool stopped = false; // before the end, by the caller
};

// Prints text in font. keepGoing(lines done, lines in all) is asked every few
// lines; when it answers false, printing stops there: the printer is told to
// drop the job where it can, and sheets counts what went out all the same.
TextPrintout printPlainText(const QString &text, const QFont &font, QPrinter *printer,
                            const std::function<bool(int, int)> &keepGoing);
