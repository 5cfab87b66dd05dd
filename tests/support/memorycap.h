#pragma once
// A cap on the memory a test process may take, so that a runaway allocation
// ends the process (or fails the allocation) instead of taking the machine.

#include <cstdio>
#include <sys/resource.h>

#include "addresssanitizer.h"

// What AddressSanitizer holds beyond what the program holds: the blocks the
// program freed, kept mapped in its quarantine (256 MiB unless ASAN_OPTIONS
// sets quarantine_size_mb; tools/sanitize.sh leaves it) so that a use after
// the free is caught. A vector grown to its bound leaves every smaller copy
// there, as many bytes again as it holds. A bound on what the program may
// take, in address space or resident memory, allows for it.
#ifdef QUARVEL_ADDRESS_SANITIZER
constexpr rlim_t sanitizerQuarantine = rlim_t(256) << 20;
#else
constexpr rlim_t sanitizerQuarantine = 0;
#endif

// The process's address space now, in bytes (0 when it cannot be read).
inline rlim_t addressSpaceInUse()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    unsigned long kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmSize: %lu kB", &kib) == 1)
            break;
    std::fclose(status);
    return rlim_t(kib) * 1024;
}

// Caps the address space at what is in use now and room more; counted from
// what is in use, as the address sanitizer's reserved shadow alone is
// terabytes. A lower cap already set stays.
inline bool capAddressSpace(rlim_t room)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    const rlim_t cap = addressSpaceInUse() + room;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= cap)
        return true;
    limit.rlim_cur = cap;
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}
