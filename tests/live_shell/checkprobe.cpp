// checkprobe: starts the program exactly as main() does (message handler,
// application settings, splash, main window, event loop), then presses the
// Library tab's Check button once the window is up and lets the log pane lay
// itself out and paint before the loop ends. Prints the log on standard
// output. The library-check test runs it beside a data tree of its own.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "bringtofront.h"
#include "program.h"
#include "quarvel.h"
#include "quarvelform.h"

int main(int argc, char *argv[])
{
    QString log;
    const int result = runProgram(argc, argv, [&log](Quarvel &window) {
        QTimer::singleShot(0, &window, [&window, &log] {
            bringToFront(window.ui.libraryCheckTB);
            window.ui.libraryCheckTB->click();
            window.ui.outputLog->repaint();
            QApplication::processEvents();
            log = window.ui.outputLog->toPlainText();
            QApplication::quit();
        });
    });
    std::printf("%s\n", log.toUtf8().constData());
    return result;
}
