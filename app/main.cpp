// Quarvel: a toolbox of technical calculators for electronics design.

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>

#include "appearance.h"
#include "messagehandler.h"
#include "quarvel.h"

int main(int argc, char *argv[])
{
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
        window.show();
        splash.close();
        result = app.exec();
        logWindow = nullptr;
    }
    return result;
}
