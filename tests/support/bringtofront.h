#pragma once

// Brings a widget of the main window to the front as a user would reach it:
// every tab widget, stacked widget and tool box above it is turned to it (a
// tool box beside a stacked widget names that stack's pages and follows it).

#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>

#include "quarvel.h"
#include "windowfit.h"

inline void bringToFront(QWidget *target)
{
    for (QWidget *w = target; w && w->parentWidget(); w = w->parentWidget()) {
        QWidget *parent = w->parentWidget();
        if (auto *stack = qobject_cast<QStackedWidget *>(parent)) {
            const int index = stack->indexOf(w);
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget())) {
                tabs->setCurrentWidget(w);
            } else {
                for (QToolBox *box : stack->parentWidget()->findChildren<QToolBox *>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (box->count() != stack->count())
                        continue;
                    box->setCurrentIndex(index);
                    // A side list may name the stack's pages in another order
                    // (the RLC tool box): its item for the page is the one
                    // whose switch turns the stack to it.
                    for (int i = 0; i < box->count() && stack->currentWidget() != w; ++i)
                        box->setCurrentIndex(i);
                }
                // Turned by its side list's switch, or here where no list
                // turns it. (Turned here first, the page would stay in front of
                // a list that names another page when that list's item did not
                // change.)
                stack->setCurrentWidget(w);
            }
        } else if (auto *box = qobject_cast<QToolBox *>(parent->parentWidget() ? parent->parentWidget()->parentWidget()
                                                                                : nullptr)) {
            box->setCurrentWidget(w);   // a page of the tool box itself
        }
    }
}

// The page that holds w: the widget a stacked widget (a tab widget's, a side
// list's) shows for it, or w's window.
inline QWidget *pageHolding(QWidget *w)
{
    while (w->parentWidget() && !qobject_cast<QStackedWidget *>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

// The pages of the window's tab and stacked widgets that hold no further pages
// (the log pane's two pages are the log, not pages); each is the page itself,
// inside the scroll area that the window may put around it.
inline QList<QWidget *> leafPages(Quarvel &window)
{
    QList<QWidget *> pages;
    for (QStackedWidget *stack : window.findChildren<QStackedWidget *>()) {
        if (stack->objectName() == QLatin1String("logStackedWidget"))
            continue;
        for (int i = 0; i < stack->count(); ++i) {
            QWidget *page = PageScrollArea::pageOf(stack->widget(i));
            if (page->findChildren<QStackedWidget *>().isEmpty())
                pages << page;
        }
    }
    return pages;
}
