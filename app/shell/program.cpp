#include "program.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>

#include <csignal>

#include "appearance.h"
#include "closesignals.h"
#include "messagehandler.h"
#include "quarvel.h"
#include "screenfit.h"

int runProgram(int &argc, char **argv, const std::function<void(Quarvel &)> &beforeShow)
{
#ifdef SIGXFSZ
    // Under a file-size limit (ulimit -f) a write past it would end the
    // program with this signal, losing the script and every open plot without
    // a word. Ignored, the write fails instead (EFBIG, "File too large"), and
    // the saves and exports say so and ask as for any failed write.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    qInstallMessageHandler(logMessageHandler);
    QApplication app(argc, argv);
    setupApplication(app);

    QPixmap splashPicture(QStringLiteral(":/Quarvel/images/splash.png"));
    QSplashScreen splash(splashPicture);
    splash.show();
    app.processEvents(QEventLoop::AllEvents);
    splash.showMessage(QStringLiteral("Loading ...."), Qt::AlignLeft, Qt::black);

    int result = 0;
    {
        Quarvel window;
        logWindow = &window;
        ScreenFit::fitToScreen(&window);
        if (beforeShow)
            beforeShow(window);
        window.show();
        splash.close();
        // A log-out, `kill`, a closed terminal or Ctrl+C in it ends the
        // program through the window's close, which keeps the script.
        new CloseOnSignal(&window, [&window] { return window.closeIsAsking(); });
        result = app.exec();
        logWindow = nullptr;
    }
    return result;
}
