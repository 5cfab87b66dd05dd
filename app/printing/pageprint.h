#pragma once
// Printing a page of the main window: all of it, not only the part that its
// scrolling area has in view.

class QPrinter;
class QWidget;

// The widget that holds everything the page shows: a stacked widget's page in
// front, and a page that scrolls inside its area itself rather than the area
// (whose view is cut to what fits the window).
QWidget *wholePageOf(QWidget *page);

// A text page (a text browser or editor) flows its whole document over as many
// sheets as it takes, at the size the text is meant to be read; any other page
// is drawn whole once, scaled to the largest size that fits the sheet's
// printable area and centred on it. A list or picture that scrolls inside such
// a page is drawn whole with it, without scroll bars: the page is drawn grown
// to hold it for the moment of printing, and the window is left as it was.
// A page grown so long that one sheet would show it at less than half the
// size that fills the sheet's width goes on over further sheets at that
// width, over maxSheetsPerPage at most: a longer one is drawn smaller to fit
// them, and the answer is then Smaller.
enum class PagePrinting { Whole, Smaller };
constexpr int maxSheetsPerPage = 50;
PagePrinting printWholePage(QWidget *page, QPrinter *printer);
