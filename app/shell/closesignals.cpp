#include "closesignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe between the handler and the event loop: [0] read, [1] written.
int pipeEnds[2] = {-1, -1};

struct Watched
{
    int number;
    bool replaced;
    struct sigaction before;
};
// Every signal by which a user or a terminal asks the program to end: `kill`
// and a log-out (SIGTERM), a closed terminal or ssh session (SIGHUP), Ctrl+C
// (SIGINT) and Ctrl+\ (SIGQUIT) in the terminal that started it. Their
// default action ends the program at once, with the edit. (A core dump that
// Ctrl+\ would leave is still to be had from SIGABRT, which is not watched:
// the program itself raises it when it can no longer go on.)
Watched watched[] = {{SIGTERM, false, {}}, {SIGHUP, false, {}}, {SIGINT, false, {}}, {SIGQUIT, false, {}}};

extern "C" void noteSignal(int number)
{
    // write() is safe in a handler; errno stays the interrupted code's.
    const int saved = errno;
    const char byte = char(number);
    const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    (void)written;   // a full pipe holds a signal to act on already
    errno = saved;
}

} // namespace

CloseOnSignal::CloseOnSignal(QWidget *window, std::function<bool()> closeUnderWay)
    : QObject(window), window(window), closeUnderWay(std::move(closeUnderWay))
{
    // Neither end blocks: the handler must never wait, and the reading
    // stops when the pipe is empty.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &CloseOnSignal::arrived);
    for (Watched &entry : watched) {
        entry.replaced = false;
        if (::sigaction(entry.number, nullptr, &entry.before) != 0 || entry.before.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = noteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        entry.replaced = ::sigaction(entry.number, &action, nullptr) == 0;
    }
}

CloseOnSignal::~CloseOnSignal()
{
    for (Watched &entry : watched)
        if (entry.replaced)
            ::sigaction(entry.number, &entry.before, nullptr);
    delete notifier;
    for (int &end : pipeEnds) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void CloseOnSignal::arrived()
{
    char bytes[64];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    // A signal that comes while the close asks its question asks for the
    // same close: the user's answer decides.
    if (closing || (closeUnderWay && closeUnderWay()))
        return;
    closing = true;
    const bool closed = window->close();
    closing = false;
    // The user may keep the window open at the close's question; once it has
    // closed, the program ends, whatever other windows are open.
    if (closed)
        QCoreApplication::quit();
}

#else

CloseOnSignal::CloseOnSignal(QWidget *window, std::function<bool()> closeUnderWay)
    : QObject(window), window(window), closeUnderWay(std::move(closeUnderWay))
{
}
CloseOnSignal::~CloseOnSignal() = default;
void CloseOnSignal::arrived() {}

#endif
