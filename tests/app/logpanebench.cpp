// logpanebench: how long the log pane takes to lay out and paint one long line,
// written through logPrint into the real window: the figures behind the pane's
// bound for one line (logLineLimit, 262,144 characters), and what a longer
// line costs once cut there.
//
//   logpanebench

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <cstdio>

#include "logtext.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Quarvel &w = QuarvelFixture::window();
    w.resize(925, 979);
    w.show();
    app.processEvents();

    const QByteArray pattern = "-1.2345678901234567 * 10^-300 + (x - 4321) * (";
    for (int length : {65536, logLineLimit, 1048576, 10000000}) {
        QByteArray line;
        line.reserve(length + pattern.size());
        while (line.size() < length)
            line += pattern;
        line.truncate(length);
        QuarvelFixture::clearLog();
        app.processEvents();

        QElapsedTimer timer;
        timer.start();
        w.logPrint("%s", line.constData());
        w.logPrint("a short line after it");
        w.ui.outputLog->repaint();
        app.processEvents();
        std::printf("a line of %9d characters: written and painted in %5.0f ms%s\n", length,
                    timer.nsecsElapsed() / 1e6, length > logLineLimit ? " (cut at the bound)" : "");
    }
    return 0;
}
