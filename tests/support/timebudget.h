#pragma once
// What a test allows for work that must take time in proportion to what it
// reads, so that a return of a runaway (a quadratic layout, a whole-file read)
// fails the test instead of only slowing it.
//
// Work is measured in what a busy machine does not stretch: the processor
// time the process (or its children) used, and the bytes it read. The clock
// on the wall is for waits alone (how long to wait for a child before giving
// it up), never for a bound a test asserts.

#include <QtGlobal>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

#include "addresssanitizer.h"

// Under the address sanitizer (tools/sanitize.sh) every allocation walks its
// whole stack, through Qt's frames without frame pointers: text layout and
// colouring ran about 30 times slower there (a kept script's start 13 s for
// 0.4 s). The budget grows with it; a runaway still takes far longer.
#ifdef QUARVEL_ADDRESS_SANITIZER
constexpr qint64 timeBudgetSlowdown = 30;
#else
constexpr qint64 timeBudgetSlowdown = 1;
#endif

constexpr qint64 timeBudgetMs(qint64 ms)
{
    return ms * timeBudgetSlowdown;
}

// The processor time this process has used so far, every thread, in ms.
inline qint64 processorMs()
{
    timespec used = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

// The processor time this process's children that have ended (and been
// waited for) used, in ms.
inline qint64 childrenProcessorMs()
{
    struct rusage used = {};
    getrusage(RUSAGE_CHILDREN, &used);
    return (qint64(used.ru_utime.tv_sec) + used.ru_stime.tv_sec) * 1000
           + (qint64(used.ru_utime.tv_usec) + used.ru_stime.tv_usec) / 1000;
}

// The bytes this process has read so far through the system's read calls
// (from files, pipes and sockets alike); -1 when the system does not say.
inline qint64 bytesRead()
{
    FILE *io = std::fopen("/proc/self/io", "r");
    if (!io)
        return -1;
    char line[128];
    long long bytes = -1;
    while (std::fgets(line, sizeof line, io))
        if (std::sscanf(line, "rchar: %lld", &bytes) == 1)
            break;
    std::fclose(io);
    return bytes;
}
