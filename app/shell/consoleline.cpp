#include "consoleline.h"

#if defined(Q_OS_UNIX)
#include <algorithm>
#include <cerrno>
#include <climits>
#include <poll.h>
#include <unistd.h>
#else
#include <cstdio>
#endif

bool consoleLine(ConsoleStream stream, const QByteArray &line)
{
    const QByteArray bytes = line + '\n';
#if defined(Q_OS_UNIX)
    const int fd = stream == ConsoleStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    for (int done = 0; done < bytes.size();) {
        // Ready for writing, a pipe takes PIPE_BUF bytes at least, at once.
        pollfd ready = {fd, POLLOUT, 0};
        const int polled = ::poll(&ready, 1, 0);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0 || !(ready.revents & POLLOUT))
            return false;
        const ssize_t n = ::write(fd, bytes.constData() + done, std::min<int>(bytes.size() - done, PIPE_BUF));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += int(n);
    }
    return true;
#else
    FILE *file = stream == ConsoleStream::Output ? stdout : stderr;
    return std::fputs(bytes.constData(), file) >= 0 && std::fflush(file) == 0;
#endif
}
