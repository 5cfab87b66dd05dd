// startbench: starts like the program (or like a bare window) and quits as soon
// as the window has painted for the first time, so that the time from exec to
// exit measures start-up to the first painted window.
//
//   startbench full    the program's own start: splash, main window, show
//   startbench bare    a plain QWidget of the same size, shown the same way
//   startbench form    the main form alone on a plain widget (no start-up steps)

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>
#include <cstring>

#include "appearance.h"
#include "messagehandler.h"
#include "quarvel.h"

namespace {
// Quits the application after the watched widget's first paint has finished.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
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

    qInstallMessageHandler(logMessageHandler);
    QApplication app(argc, argv);
    setupApplication(app);
    QSplashScreen splash(QPixmap(QStringLiteral(":/Quarvel/images/splash.png")));
    splash.show();
    app.processEvents(QEventLoop::AllEvents);
    splash.showMessage(QStringLiteral("Loading ...."), Qt::AlignLeft, Qt::black);
    int result = 0;
    {
        Quarvel window;
        logWindow = &window;
        window.installEventFilter(&firstPaint);
        window.show();
        splash.close();
        result = app.exec();
        logWindow = nullptr;
    }
    return result;
}
