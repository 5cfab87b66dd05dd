#pragma once
// The signals whose default action ends or stops the program and that a pipe,
// a terminal, a shell, a session or a resource limit delivers. None of them
// may lose the edit or stop the window:
//
//   signal   sent when                                   here
//   SIGPIPE  a write to a pipe whose reader has gone     let pass: the write fails (EPIPE)
//            (quarvel | head -1, a pager closed early)
//   SIGTTOU  a background program writes to its          ignored: the write goes through
//            terminal under stty tostop
//   SIGTTIN  a background program reads its terminal     ignored: the read fails (EIO)
//   SIGXFSZ  a write past the file-size limit (ulimit -f) let pass: the write fails (EFBIG),
//                                                        and the save says so and asks
//   SIGTERM  kill, a log-out, timeout                    the window's close, which keeps the
//   SIGHUP   the terminal or ssh session closed          script (or asks where it cannot);
//   SIGINT   Ctrl+C in the terminal                      once closed, the program ends by
//   SIGQUIT  Ctrl+\ in the terminal                      the same signal, as a shell expects
//   SIGXCPU  the soft CPU-time limit reached (ulimit -t) (status 128 + N)
//
// A signal the program was started to ignore (nohup; Ctrl+C and Ctrl+\ for a
// program a script started in the background) stays ignored. A signal handler
// may do next to nothing safely, so it only writes the signal's number into a
// pipe; the event loop reads it there and closes the window.

#include <QObject>

#include <functional>

class QSocketNotifier;
class QTimer;
class QWidget;

// Lets the signals that only tell of a failed or held-up read or write pass
// (SIGPIPE, SIGTTOU, SIGTTIN, SIGXFSZ): caught by a handler that does nothing
// (SIGPIPE, SIGXFSZ), or ignored (SIGTTOU, SIGTTIN). Called first thing,
// before any write.
void ignoreInputOutputSignals();

// Catches the signal by a handler that does nothing: the call it interrupts
// fails (a write with EPIPE, EFBIG) as if it were ignored, but an exec gives
// it back its default action, where an ignored signal would be handed on.
void catchWithoutAction(int number);

// Ends the program by the signal number, as its default action does (a core
// dump left out: the program has closed in order, and a core of it would tell
// nothing): the status a shell sees is 128 + number. Output still buffered is
// written first. Does not return.
[[noreturn]] void endBySignal(int number);

class CloseOnSignal : public QObject
{
public:
    // From now on each of the signals that ask the program to end closes
    // window and, once it has closed, ends the event loop. One at a time; it
    // goes with window, its parent. closeUnderWay tells when the window's own
    // close is already asking the user (its question open): a signal then
    // leaves the answer to the user. QWidget::close() called meanwhile returns
    // true at once, and ending the event loop would end the question's too, as
    // if "Close without saving" had been answered.
    explicit CloseOnSignal(QWidget *window, std::function<bool()> closeUnderWay = {});
    // The signals' former actions come back.
    ~CloseOnSignal() override;

    // The signal that asked for the close that closed the window; 0 while
    // none has.
    int endedBy() const;

private:
    void arrived();
    void askingEnded();

    QWidget *window;
    std::function<bool()> closeUnderWay;
    QSocketNotifier *notifier = nullptr;
    bool closing = false;
    int ending = 0;
    // A signal that came while the window's own close asked: it ends the
    // program by that signal if the user's answer closes the window.
    int pending = 0;
    QTimer *askingWatch = nullptr;
};
