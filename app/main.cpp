// Quarvel: a toolbox of technical calculators for electronics design.

#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QSplashScreen>
#include <clocale>

#include "messagehandler.h"
#include "quarvel.h"

int main(int argc, char *argv[])
{
    qInstallMessageHandler(logMessageHandler);
    QApplication app(argc, argv);
    // The application object switches the C library to the user's locale; the
    // reports print numbers with "%lf", which must always show a ".".
    std::setlocale(LC_NUMERIC, "C");

    QPixmap splashPicture(QStringLiteral(":/Quarvel/images/splash.png"));
    QSplashScreen splash(splashPicture);
    splash.show();
    app.processEvents(QEventLoop::AllEvents);
    splash.showMessage(QStringLiteral("Loading ...."), Qt::AlignLeft, Qt::black);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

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
