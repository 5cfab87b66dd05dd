#pragma once
// Puts a side list's items in a new order, as a maintainer may move them in
// the form, each with its caption and widget.

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QStringList>
#include <QToolBox>

inline void reorder(QToolBox *list, const QList<QWidget *> &order)
{
    QStringList captions;
    for (QWidget *item : order)
        captions << list->itemText(list->indexOf(item));
    while (list->count() > 0)
        list->removeItem(0);
    // A removed item's scroll area goes later; until then it still sizes the
    // item, against the new one once the item is added again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < order.size(); ++i)
        list->addItem(order.at(i), captions.at(i));
}
