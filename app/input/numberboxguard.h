#pragma once
// A number box reads what the user typed, or says that it cannot take it; it
// never makes another number of it. Left to itself a spin box would: in the
// English locale the program runs in it takes "," as a thousands separator
// ("1,5" became 15), and it drops every key that would make its text invalid,
// without a word, so that the next key makes another number ("2.5" in a
// whole-number box became 25, "1e3" became 13, "-300" in a box that ends at
// -273.15 stayed -30).
//
// The rule, the same for every spin box of every window (the main window's
// pages, its dialogs, the plot windows):
// - A typed or pasted "," is the decimal point: it shows as "." and reads as
//   one (the program's numbers never group their thousands). A whole-number
//   box takes no decimal point in a number without an exponent: "2.5" is no
//   whole number, and "1,000" may mean one or a thousand.
// - A number with an exponent ("1e3", "2.5e-3") is read when the box can show
//   it: within the box's range and with no more decimals than the box has
//   once the exponent has moved the point ("4.9e1" is 49, a whole number).
//   Blanks around a number are harmless; the text stays as typed.
// - A box's range is what it shows: its minimum and maximum typed as the box
//   writes them are inside it ("-273.15", whose double lies a hair above),
//   and a number past that decimal is outside, with an exponent or without
//   one ("1000000000.00000001" where a box of 8 decimals ends at 1000000000,
//   though the double nearest it is 1e9).
// - Any other text stays as typed, in red, and is refused at once beside the
//   box with the box's range (its tool tip says it too while it lasts): an
//   empty box, "-", a number past the range ("-300" where the box ends at
//   -273.15), more decimals than the box shows, a blank inside a number
//   ("12 5"). Every key reads the number typed so far, and the box's page may
//   follow it while the user types ("1" of "1e-7", "123456" of "1234567"),
//   which may move other boxes too (a lower maximum clamps them, a converter
//   writes them all), a check box (a transformer's ratio unlocked), a text
//   field (the photon page's energy); each key's number is followed from
//   the page as the edit found it, what the number before it moved given
//   back first, so that "32.5" typed digit by digit gives the page that
//   "32.5" pasted gives, not one whose box a maximum clamped at "32" on the
//   way. But a refused text is no number the user meant: however the entry
//   ends (Tab, Enter, Escape, a click
//   elsewhere, another page or tab, the window minimised or left, a command)
//   the page is given back as it was when the edit began: every input, the
//   box at the number it held then (or the word it showed in place of one,
//   "below range"), every other box at its value with its limits and its
//   word, every check box, radio button, list and text field, every figure
//   the page keeps beside them (keepWithPage), and every figure computed from
//   them, never converted again from a rounded figure; the box says so beside
//   it with its unit, or the word it shows (when its page or window is in
//   front again, if it went away). What nothing could give back (a plot's
//   x values replaced by a calibration) waits until the number is taken: the
//   box takes no number while it is typed (no keyboard tracking), an
//   exponent included. An arrow key, a page key, the wheel or the box's
//   arrows step the box from that number. A note goes with its box: a page
//   that has written another number into the box since (a panel set up for
//   another calculator) shows no note about the text refused before. An edit
//   begins with the first key after the box took a number by Enter, by being
//   left, or from an arrow key, the wheel or its page, and with a key typed
//   over the whole of a number the box holds (select all, type anew: a
//   refusal gives back that number).
// - A number typed and taken is an entry: its page computes from it, also
//   when the box showed that figure already (rounded from another unit, or
//   raised by the page from the entry behind it).
// - What the user did not change stays. Enter with nothing typed takes
//   nothing: the box would read its own text again, a figure rounded to its
//   decimals or the least behind its word, and its page would work from that
//   (the key goes on to a dialog's default button). A step (an arrow key, a
//   page key, the wheel, a press on the box's arrows) moves the figure the
//   page holds behind the box (see pageWrote), not its rounded text nor the
//   least behind a word, by the box's step, clamped to its range, and the
//   word leaves the box with it; steps in a row that come back to where
//   they began, with nothing else moved on the page between them and none
//   cut short by the range, give the page back as it was before the first:
//   every input, label and figure held.
// - A command of any window (the main window, its dialogs, every plot window)
//   ends the entry open in that window first, as Enter does: a click on a
//   button (Evaluate, a dialog's OK, and the buttons that take no focus:
//   PRINT, the op-amp's gear, a plot's Print, Save and Stat., a plot's
//   legend entry, which opens its curve's menu) or a command's key (F5,
//   Ctrl+P); a menu takes the focus as it opens, which ends the entry too. A
//   number typed is taken then, also in a box that waits until its number is
//   taken (a plot's calibration), and the command acts on it: a window the
//   command opens (a print preview, a file dialog, a page's dialog) shows
//   and paints what follows from it. The entry is the window's own, whether
//   or not the window system has made that window the active one: keys
//   reach a box of a window that is not (on a display without a window
//   manager, the window under the pointer; a window made active again only a
//   while after a dialog over it closed), and a click on its button ends
//   that entry too, also a button that takes the focus, which it then takes
//   without a word to the box. With a text
//   the box cannot take, the page is given back and the command does only
//   that, and says so beside the button or the box, so that no dialog opens
//   or closes, nothing is printed, saved or exported and no report runs on a
//   number the user has not seen; Enter and Escape likewise. A plot's bounds
//   (plot/rangebox.h) keep their own rule for what they take, and a command
//   ends their entry in the same way.
// - A note lies beside its box, on its right, else on its left, where it
//   covers no input of the window (neither the box, nor the input that has
//   the focus: after Tab, the box the user types in next, nor any other);
//   where neither side has room, above or below the box, else at the nearest
//   free place further away (screenfit/noteplace.h). It takes no click: a
//   click on an input it lies over (where the screen leaves it no other
//   place) goes to that input.
// - A report (Evaluate) asks refusals() of its page too: a box that holds a
//   text it cannot take stops the report with a line that names it.
// - A text field with a number validator (the photon page's) reads "," as the
//   point too, and keeps a text it refuses as typed, in red and told; its
//   page computes nothing from such a text.
//
// Read-only boxes (results) are left alone, and so is a box's special-value
// text ("out of range") while it shows (boxtext.h takes it away).
//
// The rule is carried out in numberboxguard.cpp (the validator, the watch of
// each box, the application's event filter), with numberboxkinds.cpp (which
// widgets are number boxes, and what it reads of them), numberboxpage.cpp
// (what a box's page held when an edit or a step began), numberboxsteps.cpp
// (the figure a page holds behind a box, and a step from it) and
// numberboxnotes.cpp (the words of its notes: a box's caption, unit and
// range), which share numberboxparts.h.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class ExactNumber;
class QAbstractSpinBox;
class QWidget;

namespace NumberBoxGuard {

// Installs the rule for the whole application; call once the application
// object exists (again is harmless). Boxes that already exist get it too.
void install();

// The name of a box in messages: its accessible name when it has one, else its
// caption (the label beside it, without the colon), else its tool tip.
QString boxName(const QAbstractSpinBox *box);

// What the box takes, for messages: "1 to 1000 W", "whole numbers from 1 to
// 1000 W", "0 to 99.99 with at most 2 decimals".
QString boxRange(const QAbstractSpinBox *box);

// Why the text the box shows is not a number it can take, naming the box by
// `name`, and the number leaving the box brings back, the one it held before
// the edit ("C takes 0.001 to 1000000000, not 0: leaving the box brings back
// 6.000."); "" when the box holds what it shows.
QString refusal(const QAbstractSpinBox *box, const QString &name);
QString refusal(const QAbstractSpinBox *box);

// A filter of the box that takes its word away ("out of range", "n/a") and
// sends the key on tells the box's page the value that key left, where the
// key changed none (a "0" typed at the box's least): the page follows it as
// the number of that key, within the entry the key began, so that a text
// refused later in the entry gives back the word and the page as they were.
void tellKeyValue(QAbstractSpinBox *box);

// One line for each enabled, editable box shown on page that holds a text it
// cannot take: "No report: Device power takes whole numbers from 1 to 1000 W,
// not 2.5." Empty when every box holds what it shows.
QStringList refusals(const QWidget *page);

// A figure a page keeps beside its widgets and computes from its boxes (the
// photon page's wavelength, unrounded): held with the page of `widget` when an
// edit of one of its boxes begins, and given back with the page when the text
// typed is refused. `read` answers it; `write` puts it back.
void keepWithPage(QWidget *widget, std::function<QVariant()> read, std::function<void(const QVariant &)> write);

// A page wrote into box (after writing it) the figure it works with, which
// the box may show rounded to its decimals (a converter's 0.000621371… mile
// as 0.000621) or not at all (a word in its place: "below range" for 1e-9
// MW, "out of range" for a secondary of 4.70 V in a box that starts at 6), or
// a word with no figure behind it ("n/a"). The box holds it while it shows
// what the page wrote: a step moves that figure by the box's step, not the
// rounded text nor the least behind the word, and the step back gives it
// again. A number the user enters there is the user's, even the same number:
// typed and taken, or stepped.
void pageWrote(QAbstractSpinBox *box, const ExactNumber &figure);
void pageWroteWord(QAbstractSpinBox *box);

// Whether the box shows a word in place of a number ("out of range"): it
// holds its least with a word set as its special-value text.
bool showsWord(const QAbstractSpinBox *box);

// Whether the box still shows what its page wrote into it.
bool showsPageFigure(const QAbstractSpinBox *box);

// Whether the box shows a number a step of the user's left there (an arrow
// key, a page key, the wheel, its arrows), since its page last wrote it.
bool showsStep(const QAbstractSpinBox *box);

// The figure the page works with in box: what the page or a step wrote there
// while the box shows it, else the number the box holds (with every digit
// typed into a box of many digits).
ExactNumber figureOf(const QAbstractSpinBox *box);

} // namespace NumberBoxGuard
