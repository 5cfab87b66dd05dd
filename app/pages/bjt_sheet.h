#pragma once
// The live result table of the amplifier pages (the four BJT pages and the JFET
// page) and what else their slots share: printing a report, opening a help page
// and showing an equation picture. The table is logSheet, page 1 of the log pane; one page's rows are laid
// out in it at a time, and a page writes its values only while its own rows
// show, so that no figure ever stands under another page's captions.

#include <string>
#include <vector>

#include "calc/electronics/bjtsheet.h"
#include "quarvel.h"

class Quarvel::AmplifierSheet
{
public:
    enum Page { None = 0, Bjt1, Bjt2, Bjt3, Bjt4, Jfet1 };

    explicit AmplifierSheet(Quarvel &window) : w(window) {}

    // Live view on: shows the log pane if it is hidden, turns it to the table,
    // clears the table and lays out page's captions in column 0.
    void show(Page page, const std::vector<SheetCaption> &captions);
    // Live view off: the log text comes back; the table keeps its content.
    void hide();
    // Whether the table shows page's rows now.
    bool showing(Page page) const;
    // Writes the values into column 1 and logs the notes that are new since the
    // table's last fill, and says of each earlier one that no longer applies
    // ("n/a" cells carry the notes as their tool tip). While a number is being
    // typed the log waits for the number the box takes: a number passed
    // through on the way ("1" of "15") gets no note.
    void fill(const std::vector<SheetValue> &values, const std::vector<std::string> &notes);
    // Lets the log wait while a number is typed into a box under pages (the
    // amplifier pages); call once, when the window is built.
    void followTyping(QWidget *pages);

    // Prints a report into the log, resistance lines with their prefixed unit.
    void report(const std::vector<ReportLine> &lines);
    // Opens sys/electronics/help/<file> in the help dialog and waits for it.
    void help(const char *file);

private:
    // The box has taken its number: the notes that waited for it.
    void typingDone();
    void logNotes(const QStringList &notes);

    Quarvel &w;
};

class QLabel;

// Shows the equation picture sys/<pattern> in label, "%1" in pattern replaced by
// number; a missing file leaves the label empty.
void showEquation(QLabel *label, const char *pattern, int number);
