#pragma once
// A plot window as a user opens one from a data file: Math › Signal analysis,
// a file of 101 pairs (x = 0, 0.1 … 10; y = sin x), "Pairs", Plot. And what a
// plot window shows of its data, to compare before and after.

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <cmath>

#include "bringtofront.h"
#include "modaltools.h"
#include "plot/dataplot.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

// The window the Plot button opens for the file sine.dat written in folder;
// null when none opens. Plot windows opened before are closed first.
inline DataPlot *openSinePlot(const QString &folder)
{
    const QString path = folder + QStringLiteral("/sine.dat");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return nullptr;
    for (int i = 0; i <= 100; ++i)
        file.write(QStringLiteral("%1,%2\n").arg(i / 10.0).arg(std::sin(i / 10.0), 0, 'g', 17).toLatin1());
    file.close();
    Ui_QuarvelClass &ui = QuarvelFixture::window().ui;
    bringToFront(ui.saPath);
    ui.saPath->setText(path);
    QTest::mouseClick(ui.saDat2, Qt::LeftButton);
    ModalTools::closePlots();
    if (!ModalTools::closingBoxes([&ui] { QTest::mouseClick(ui.saPlotPB, Qt::LeftButton); }).isEmpty())
        return nullptr;
    const QList<DataPlot *> plots = ModalTools::plotWindows();
    if (plots.size() != 1)
        return nullptr;
    DataPlot *plot = plots.first();
    plot->show();
    plot->activateWindow();
    return QTest::qWaitForWindowActive(plot) ? plot : nullptr;
}

// Every curve of the window sample by sample, and its axes' bounds.
inline QStringList plotData(QWidget *window)
{
    QStringList data;
    for (QwtPlot *plot : window->findChildren<QwtPlot *>()) {
        for (QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
            const auto *curve = static_cast<QwtPlotCurve *>(item);
            QStringList points;
            for (size_t i = 0; i < curve->dataSize(); ++i)
                points << QStringLiteral("%1;%2")
                              .arg(curve->sample(int(i)).x(), 0, 'g', 17)
                              .arg(curve->sample(int(i)).y(), 0, 'g', 17);
            data << curve->title().text() + QLatin1Char('=') + points.join(QLatin1Char(' '));
        }
        for (int axis : {QwtPlot::yLeft, QwtPlot::xBottom}) {
            const QwtScaleDiv div = plot->axisScaleDiv(axis);
            data << QStringLiteral("axis %1=%2 to %3")
                        .arg(axis)
                        .arg(div.lowerBound(), 0, 'g', 17)
                        .arg(div.upperBound(), 0, 'g', 17);
        }
    }
    return data;
}
