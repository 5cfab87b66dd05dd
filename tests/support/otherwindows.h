#pragma once
// The program's windows besides the main window, built as the program builds
// them: the main window's three dialogs (the parameter dialog with all sixteen
// rows in use) and a plot window with one curve, with its symbol dialog.

#include <QList>
#include <QString>
#include <QWidget>

#include "dialogs/heatsinkselector.h"
#include "dialogs/packageselection.h"
#include "dialogs/parammodifier.h"
#include "plot/attribute.h"
#include "plot/dataplot.h"

struct OtherWindows
{
    OtherWindows(QWidget *mainWindow, const QString &plotTitle)
        : heatSinks(mainWindow), packages(mainWindow), params(16, mainWindow),
          plot(plotTitle, QStringLiteral("x"), QStringLiteral("y"), QString())
    {
        for (unsigned row = 0; row < 16; ++row)
            params.setParam(row, QStringLiteral("row %1").arg(row), QStringLiteral("V"), 5.0, 2, 0.0, 10.0, 1.0,
                            QString());
        static const double x[] = {0.0, 1.0, 2.0};
        static const double y[] = {1.0, 3.0, 2.0};
        plot.addCurve(QStringLiteral("curve"), 3, x, y, 0, 0);
    }

    QList<QWidget *> all() { return {&heatSinks, &packages, &params, &plot, &symbols}; }

    HeatSinkSelector heatSinks;
    PackageSelection packages;
    ParamModifier params;
    DataPlot plot;
    Attribute symbols;
};
