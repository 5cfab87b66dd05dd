// signalplotbench: a data file of a million x,y lines plotted through the Signal
// analysis page, from the Plot button until the plot window has painted, with
// the time of the reading alone.
//
//   signalplotbench [lines]   (default 1000000)

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

#include "bringtofront.h"
#include "modaltools.h"
#include "plot/dataplot.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

namespace {

// Notes whether a progress dialog showed while the file was read.
class ProgressWatch : public QObject
{
public:
    bool seen = false;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog *>(object))
            seen = true;
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;

    QTemporaryDir dir;
    const QString path = dir.filePath("signal.txt");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray text;
        char buffer[64];
        for (long i = 0; i < lines; ++i) {
            const double x = i * 1e-4;
            const int n = std::snprintf(buffer, sizeof buffer, "%.6f,%.9f\n", x,
                                        std::sin(x * 50.0) * 1.234567);
            text.append(buffer, n);
        }
        file.write(text);
    }

    Quarvel &w = QuarvelFixture::window();
    w.show();
    bringToFront(w.ui.signalAnalysis);
    w.ui.saDat2->setChecked(true);
    w.ui.saFs1->setChecked(true);
    w.ui.saD1->setChecked(true);
    w.ui.saPath->setText(path);
    app.processEvents();

    ProgressWatch watch;
    app.installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    w.MathSignalAnalysisPlot();
    const double slotMs = timer.nsecsElapsed() / 1e6;
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    if (plots.isEmpty()) {
        std::printf("no plot window\n");
        return 1;
    }
    plots.first()->repaint();
    app.processEvents();
    const double paintedMs = timer.nsecsElapsed() / 1e6;
    std::printf("%ld lines (%.1f MB): read, sorted and handed to the plot in %.0f ms; "
                "plot window painted after %.0f ms; %d points; progress dialog %s\n",
                lines, QFileInfo(path).size() / 1e6, slotMs, paintedMs, w.plotCount,
                watch.seen ? "shown" : "not shown");
    ModalTools::closePlots();
    return 0;
}
