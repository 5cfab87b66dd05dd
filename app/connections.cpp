// The main window's signal connections, numbered in the order the constructor
// makes them. Every receiver is the main window; sender and signal are matched by
// name at run time.

#include "quarvel.h"

#include <QDebug>

namespace {
struct Connection
{
    int number;
    const char *sender;
    const char *signal;
    const char *slot;
};

const Connection connections[] = {
    // Top bar, log pane and tab navigation.
    {1, "outputLog", SIGNAL(customContextMenuRequested(const QPoint &)), SLOT(LogContextMenu(const QPoint &))},
    {13, "logWindowTB", SIGNAL(clicked()), SLOT(showLog())},

    // Library tab.
    {14, "libraryList", SIGNAL(itemClicked(QTreeWidgetItem *, int)), SLOT(libraryItemClicked(QTreeWidgetItem *, int))},
    {15, "librarySearch", SIGNAL(itemClicked(QListWidgetItem *)), SLOT(librarySearchItemClicked(QListWidgetItem *))},
    {16, "libraryCollapseTB", SIGNAL(clicked()), SLOT(libraryCollapseAll())},
    {17, "libraryExpandTB", SIGNAL(clicked()), SLOT(libraryExandAll())},
    {18, "librarySearchTB", SIGNAL(clicked()), SLOT(librarySearch())},
    {19, "libraryCheckTB", SIGNAL(clicked()), SLOT(libraryCheck())},
    {20, "pdfInfoTB", SIGNAL(clicked()), SLOT(libraryPdfInfo())},
};
} // namespace

void Quarvel::makeConnections(int first, int last)
{
    for (const Connection &c : connections) {
        if (c.number < first || c.number > last)
            continue;
        QObject *sender = findChild<QObject *>(QLatin1String(c.sender));
        if (!sender || !connect(sender, c.signal, this, c.slot))
            qWarning("Connection %d (%s) could not be made", c.number, c.sender);
    }
}
