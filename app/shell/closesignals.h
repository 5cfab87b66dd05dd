#pragma once
// SIGTERM, SIGHUP, SIGINT and SIGQUIT (a log-out, `kill`, a closed terminal
// or ssh session, Ctrl+C or Ctrl+\ in the terminal) end the program through
// its main window's close, as the user's own close does: the script is kept,
// and the close asks where it cannot be. A signal handler may do next to
// nothing safely, so it only writes the signal's number into a pipe; the
// event loop reads it there and closes the window. A signal the program was
// started to ignore (nohup; Ctrl+C and Ctrl+\ for a program a script started
// in the background) stays ignored.

#include <QObject>

#include <functional>

class QSocketNotifier;
class QWidget;

class CloseOnSignal : public QObject
{
public:
    // From now on each of those signals closes window and, once it has closed,
    // ends the event loop. One at a time; it goes with window, its parent.
    // closeUnderWay tells when the window's own close is already asking the
    // user (its question open): a signal then leaves the answer to the user.
    // QWidget::close() called meanwhile returns true at once, and ending the
    // event loop would end the question's too, as if "Close without saving"
    // had been answered.
    explicit CloseOnSignal(QWidget *window, std::function<bool()> closeUnderWay = {});
    // The signals' former actions come back.
    ~CloseOnSignal() override;

private:
    void arrived();

    QWidget *window;
    std::function<bool()> closeUnderWay;
    QSocketNotifier *notifier = nullptr;
    bool closing = false;
};
