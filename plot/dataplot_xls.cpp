// The .xls export of one curve: x in column A and y in column B from the
// second row on, the first row left empty, on a sheet named "SHEET 1".

#include "dataplot.h"

#include <QFile>

#include "columncurve.h"
#include "fileio/filereplace.h"
#include "plot/xls/XlsDocument.h"

bool DataPlot::exportWorkbook(const QString &path, const QVector<double> &x, const QVector<double> &y,
                              QString *why)
{
    // A sheet has rows 0 to 65535, and the first one stays empty.
    const int rowsForSamples = int(XlsSheet::MaxRows) - 1;
    if (x.size() > rowsForSamples) {
        if (why)
            *why = tr("Nothing was written to %1:\nthe curve has %2 samples, and a sheet holds %3.")
                       .arg(path).arg(x.size()).arg(rowsForSamples);
        return false;
    }

    // The rules of the other exports: a write-protected file is refused, and a
    // link is written through, its target taking the new workbook.
    QString refused;
    const QString target = replaceTarget(path, &refused);
    if (target.isEmpty()) {
        if (why)
            *why = tr("Cannot write %1:\n%2").arg(path, refused);
        return false;
    }

    XlsDocument document;
    document.newWorkbook(1);
    document.renameSheet("Sheet1", "SHEET 1");
    XlsSheet *sheet = document.sheetByName("SHEET 1");
    if (sheet) {
        sheet->cell(0, 0)->setString("");
        // A point the plot leaves out (a NaN or an infinity in either
        // coordinate) is a gap in the curve: both its cells stay empty, and
        // the row keeps its place. (Touching a cell sizes the grid, whatever
        // it then holds.)
        for (int i = 0; i < x.size(); ++i) {
            const bool drawn = drawnSample(x[i], y[i]);
            for (uint32_t column : {0u, 1u}) {
                XlsCell *cell = sheet->cell(uint32_t(i + 1), column);
                if (drawn)
                    cell->setDouble(column == 0 ? x[i] : y[i]);
            }
        }
    }
    // Written beside the target and put in its place only when whole, so a
    // failed save leaves a file already there as it was.
    if (!sheet || !document.saveReplacing(QFile::encodeName(target).constData())) {
        // The system's reason, in the words the other exports use.
        const QString folder = folderRefusal(target);
        if (why)
            *why = !folder.isEmpty() ? tr("Cannot write %1:\n%2").arg(path, folder)
                   : document.error() != 0 ? tr("Cannot write %1:\n%2").arg(path, systemReason(document.error()))
                                           : tr("Cannot write %1.").arg(path);
        return false;
    }
    return true;
}
