// startbench: starts like the program (or like a bare window) and, as soon as
// the window has painted for the first time, prints the wall-clock time in
// nanoseconds (CLOCK_REALTIME) and leaves at once, without tearing the window
// down. The caller subtracts the time it started the process.
//
//   startbench full    the program's own start: splash, main window, show
//   startbench bare    a plain QWidget of the same size, shown the same way
//   startbench form    the main form alone on a plain widget (no start-up steps)

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "appearance.h"
#include "program.h"
#include "quarvel.h"
#include "quarvelform.h"

namespace {
// Quits the application after the watched widget's first paint has finished.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // After this paint event has been handled: the window is on screen.
            QTimer::singleShot(0, [] {
                timespec now;
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                _exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }
    bool seen = false;
};
} // namespace

int main(int argc, char *argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    FirstPaint firstPaint;
    if (bare) {
        QApplication app(argc, argv);
        QWidget window;
        window.resize(1000, 760);
        window.installEventFilter(&firstPaint);
        window.show();
        return app.exec();
    }

    if (argc > 1 && std::strcmp(argv[1], "form") == 0) {
        QApplication app(argc, argv);
        setupApplication(app);
        QWidget window;
        Ui_QuarvelClass form;
        form.setupUi(&window);
        window.installEventFilter(&firstPaint);
        window.show();
        return app.exec();
    }

    return runProgram(argc, argv, [&firstPaint](Quarvel &window) { window.installEventFilter(&firstPaint); });
}
