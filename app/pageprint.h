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
void printWholePage(QWidget *page, QPrinter *printer);
