#pragma once
// The Tab key walks a page's inputs as the page lays them out: left to right,
// top to bottom, a value box's unit combo box right after the box. Pages whose
// inputs stand over a drawing are made in no particular order (the order in
// which their widgets were created is not where they stand), so their order is
// worked out from where the inputs are:
//  - a container with a layout is read in the layout's order (a grid by rows,
//    then columns; a box layout in its direction; nested layouts in place);
//  - a container without a layout (a drawing with inputs placed on it) is read
//    by lines: blocks whose tops lie within half the smaller block's height
//    of the line's first block stand on one line, read left to right, and
//    lines top to bottom; a block (a row of a box and its unit, a grid of
//    parameters) is read whole before the next one;
//  - a checkable group box comes before the inputs it holds, and a side list
//    (a tool box) is read as its items in order.
// When an input is moved on such a page (a page that redraws its circuit for
// another mode), the order follows it.

#include <QList>

class QWidget;

namespace TabOrder {

// The Tab stops of `page` in reading order, hidden and disabled ones included
// (the Tab key passes those by until they show).
QList<QWidget *> readingOrder(QWidget *page);

// Sets the Tab order of `page` to its reading order, and keeps it so when an
// input on it moves.
void followReadingOrder(QWidget *page);

// Gives every page of the main form (every page of its tab and stacked widgets
// that holds no further pages) its reading order. Call once, after the pages
// have their final parents (the scroll areas of a low window).
void install(QWidget *form);

} // namespace TabOrder
