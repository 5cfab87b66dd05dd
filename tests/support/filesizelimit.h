#pragma once
// A full disk on demand, for tests of what a failed write leaves behind.
// Header-only, so that tests built on Qt Core alone can use it too.

#include <QtGlobal>

#include <signal.h>
#include <sys/resource.h>

// While it lives, no file of this process grows past the given size: a write
// beyond it fails as on a full disk (for every user, root included).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        // Without this the signal for a write past the limit ends the process.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        previous_ = qint64(limit.rlim_cur);
        limit.rlim_cur = rlim_t(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit()
    {
        rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(previous_);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    qint64 previous_;
};
