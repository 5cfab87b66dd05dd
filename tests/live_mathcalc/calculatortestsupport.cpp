#include "calculatortestsupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "plot/dataplot.h"

namespace CalcTest {

QList<Box> closingBoxes(const std::function<void()> &action)
{
    QList<Box> seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.append({box->windowTitle(), box->text()});
        box->done(QMessageBox::Ok);
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

QList<DataPlot *> plotWindows()
{
    QList<DataPlot *> plots;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *plot = qobject_cast<DataPlot *>(widget))
            plots.append(plot);
    return plots;
}

void closePlots()
{
    qDeleteAll(plotWindows());
}

} // namespace CalcTest
