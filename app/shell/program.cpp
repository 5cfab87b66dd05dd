#include "program.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QSplashScreen>

#include "appearance.h"
#include "closesignals.h"
#include "desktopopener.h"
#include "messagehandler.h"
#include "quarvel.h"
#include "screenfit.h"

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

// A program started with a standard stream closed (`quarvel >&-`, as some
// launchers and scripts start one) hands that descriptor to the first thing
// it opens: the display's connection, the signal pipe. Every write meant for
// the stream (a page's trace, a warning of the framework or of a library)
// would then go into that connection or pipe. Each one closed is opened on
// the null device before anything else is, so such writes go nowhere.
static void fillClosedStandardStreams()
{
#if defined(Q_OS_UNIX)
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // (the lowest free descriptor: the ones below are open by now)
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != stream) {
            ::dup2(opened, stream);
            ::close(opened);
        }
    }
#endif
}

// The program's own name. Every folder the framework makes for the user (the
// data folder that keeps the calculator's script when the program's own folder
// cannot be written: ~/.local/share/quarvel) is derived from the application's
// name and its organization's. Left unset, the name is that of the file the
// program was started as, so a link of another name, `exec -a` or a launcher's
// copy looked in another folder, and the user's script seemed gone. No
// organization is set: the folder stays the one a start as "quarvel" has
// always had.
static const char programName[] = "quarvel";

int runProgram(int &argc, char **argv, const std::function<void(Quarvel &)> &beforeShow)
{
    QCoreApplication::setApplicationName(QLatin1String(programName));
    fillClosedStandardStreams();
    // A closed pipe, a terminal held by the foreground job or a file-size
    // limit makes a write fail instead of ending or stopping the program.
    ignoreInputOutputSignals();
    installLogMessageHandler();
    int result = 0;
    int endedBy = 0;
    {
        QApplication app(argc, argv);
        setupApplication(app);

        QPixmap splashPicture(QStringLiteral(":/Quarvel/images/splash.png"));
        QSplashScreen splash(splashPicture);
        splash.show();
        app.processEvents(QEventLoop::AllEvents);
        splash.showMessage(QStringLiteral("Loading ...."), Qt::AlignLeft, Qt::black);

        Quarvel window;
        logWindow = &window;
        // A link of the About page or of a help page opens with the program
        // the desktop would take, started as a shell starts it.
        const QPointer<Quarvel> told(&window);
        const DesktopLinkOpener links([told](const QString &why) {
            if (told)
                told->logPrint("%s", why.toUtf8().constData());
        });
        ScreenFit::fitToScreen(&window);
        if (beforeShow)
            beforeShow(window);
        window.show();
        splash.close();
        // A log-out, `kill`, a closed terminal or Ctrl+C in it ends the
        // program through the window's close, which keeps the script.
        auto *onSignal = new CloseOnSignal(&window, [&window] { return window.closeIsAsking(); });
        result = app.exec();
        endedBy = onSignal->endedBy();
        logWindow = nullptr;
    }
    // Ended by a signal, the program says so as the signal's default would
    // have: a shell, make or timeout reads an interrupted run as interrupted.
    if (endedBy)
        endBySignal(endedBy);
    return result;
}
