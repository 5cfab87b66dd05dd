#pragma once
// printf-style formatting of one report line into a std::string, for the
// mechanics reports (the log writes each line as it is).

#include <string>

namespace mechanics {

std::string format(const char *fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace mechanics
