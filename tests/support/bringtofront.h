#pragma once

// Brings a widget of the main window to the front as a user would reach it:
// every tab widget, stacked widget and tool box above it is turned to it (a
// tool box beside a stacked widget names that stack's pages and follows it).

#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>

inline void bringToFront(QWidget *target)
{
    for (QWidget *w = target; w && w->parentWidget(); w = w->parentWidget()) {
        QWidget *parent = w->parentWidget();
        if (auto *stack = qobject_cast<QStackedWidget *>(parent)) {
            const int index = stack->indexOf(w);
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget())) {
                tabs->setCurrentWidget(w);
            } else {
                stack->setCurrentWidget(w);
                for (QToolBox *box : stack->parentWidget()->findChildren<QToolBox *>(QString(), Qt::FindDirectChildrenOnly))
                    if (box->count() == stack->count())
                        box->setCurrentIndex(index);
            }
        } else if (auto *box = qobject_cast<QToolBox *>(parent->parentWidget() ? parent->parentWidget()->parentWidget()
                                                                                : nullptr)) {
            box->setCurrentWidget(w);   // a page of the tool box itself
        }
    }
}
