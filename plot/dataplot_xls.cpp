// The .xls export of one curve.

#include "dataplot.h"

bool DataPlot::exportWorkbook(const QString &path, const QVector<double> &, const QVector<double> &,
                              QString *why)
{
    if (why)
        *why = tr("Nothing was written to %1:\nthe workbook writer is not part of this build.").arg(path);
    return false;
}
