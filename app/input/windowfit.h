#pragma once
// The main window on a low screen. Many pages place their inputs at fixed
// positions over a drawing made for a tall window; on a laptop screen the window
// must be smaller than that. Such a page keeps its whole drawing and scrolls
// instead of losing its lower rows, the log pane keeps a few lines in view, and
// the window opens no larger than the screen.

#include "screenfit.h"

#include <QScrollArea>
#include <QSize>

// The scroll area that holds one page of a stacked or tab widget. At the size the
// page needs it looks and sizes exactly as the bare page did (no frame, the
// page's own background, the page's size hint and minimum width); only its height
// may shrink below the page's, and then it scrolls.
class PageScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit PageScrollArea(QWidget *page);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The page this area holds, or the widget itself when it is no such area.
    static QWidget *pageOf(QWidget *w);
};

class QLayoutItem;

namespace WindowFit {

// Clears the measures a layout and every layout nested in it keep (what a run
// of the layout does first), without placing anything.
void invalidateNested(QLayoutItem *item);

// Call once on the main form right after it is built, before any signal of
// its tab widgets is connected:
//  - every container that places its children at fixed positions (no layout)
//    gets a minimum size that holds them all, so no layout squeezes it smaller
//    and cuts them off;
//  - every page that holds no further pages (a leaf of the tab and stacked
//    widgets, the log pane's pages excepted) is put into a PageScrollArea,
//    unless it is one scrolling view already;
//  - the log pane may shrink to a few lines, never fewer.
void makePagesScrollable(QWidget *form, QWidget *logPane, QWidget *logText);

// Lines of report text the log pane keeps in view however small the window.
constexpr int logLinesKept = 4;

} // namespace WindowFit
