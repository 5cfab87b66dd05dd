#pragma once
// Plot windows opened and closed again and again through a page's slot: what
// each round leaves behind, in windows and in resident memory.

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QWidget>
#include <functional>

#include <malloc.h>
#include <unistd.h>

#include "addresssanitizer.h"
#ifdef QUARVEL_ADDRESS_SANITIZER
// AddressSanitizer's allocator: hands back what waits in its quarantine of
// freed blocks and what it keeps free.
extern "C" void __sanitizer_purge_allocator();
#endif

#include "modaltools.h"
#include "plot/dataplot.h"

namespace PlotRounds {

// The resident memory of this process in bytes, after the allocator has
// handed its free memory back (so that what is counted is what is still in
// use, not what the allocator keeps for later).
inline qint64 residentBytes()
{
#ifdef QUARVEL_ADDRESS_SANITIZER
    __sanitizer_purge_allocator();
#else
    ::malloc_trim(0);
#endif
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long size = 0, resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? qint64(resident) * ::sysconf(_SC_PAGESIZE) : -1;
}

struct Result
{
    int rounds = 0;
    int plotsOpened = 0;           // plot windows that the rounds opened
    QList<QWidget *> leftBehind;   // top-level widgets that a closed plot left
    qint64 afterFirst = 0;         // resident bytes once the first plot was closed
    qint64 largestAfter = 0;       // the most resident bytes after a later round
    qint64 growth() const { return largestAfter - afterFirst; }
};

// Runs plotOnce (which opens one plot window through the program's own slot)
// the given number of times; after each, every plot window is closed as its
// close button closes it and the deferred deletes run.
inline Result plotAndClose(int rounds, const std::function<void()> &plotOnce)
{
    Result result;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    const QSet<QWidget *> baseline(before.begin(), before.end());
    for (int round = 0; round < rounds; ++round) {
        const QList<DataPlot *> earlier = ModalTools::plotWindows();
        plotOnce();
        QCoreApplication::processEvents();   // shown and painted, as a user sees it
        const QList<DataPlot *> plots = ModalTools::plotWindows();
        for (DataPlot *plot : plots) {
            result.plotsOpened += !earlier.contains(plot);
            plot->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (!baseline.contains(widget) && !result.leftBehind.contains(widget))
                result.leftBehind.append(widget);
        const qint64 resident = residentBytes();
        if (round == 0)
            result.afterFirst = resident;
        else
            result.largestAfter = qMax(result.largestAfter, resident);
        ++result.rounds;
    }
    return result;
}

} // namespace PlotRounds
