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
