#pragma once
// SIGTERM and SIGHUP (a log-out, `kill`, a closed terminal or ssh session)
// end the program through its main window's close, as the user's own close
// does: the script is kept, and the close asks where it cannot be. A signal
// handler may do next to nothing safely, so it only writes the signal's
// number into a pipe; the event loop reads it there and closes the window. A
// signal the program was started to ignore (nohup) stays ignored.

#include <QObject>

class QSocketNotifier;
class QWidget;

class CloseOnSignal : public QObject
{
public:
    // From now on a SIGTERM or SIGHUP closes window and, once it has closed,
    // ends the event loop. One at a time; it goes with window, its parent.
    explicit CloseOnSignal(QWidget *window);
    // The signals' former actions come back.
    ~CloseOnSignal() override;

private:
    void arrived();

    QWidget *window;
    QSocketNotifier *notifier = nullptr;
    bool closing = false;
};
