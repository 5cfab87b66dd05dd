// The curve exports: DIF, plain values, .xls workbook, comma-separated text
// and mono 24-bit WAV, and the curve menu's slots that ask for their files.

#include "dataplot.h"

#include <QBuffer>
#include <QFileDialog>
#include <QVector>
#include <cmath>
#include <new>

#include <qwt_plot_curve.h>
#include <qwt_point_data.h>
#include <sndfile.h>

#include "columncurve.h"
#include "fileio/filereplace.h"
#include "numbertext.h"

namespace {

// The number as every export writes it: the shortest text that reads back
// as the same double.
QByteArray numberText(double value)
{
    return QByteArray::fromStdString(exactNumberText(value));
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return DataPlot::tr("Cannot write %1:\n%2").arg(path, reason);
}

void setWhy(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

// Runs one export; when the memory for its copy of the values or its text
// runs out, the export fails with that reason instead of ending the program.
template <typename Export>
bool withinMemory(const QString &path, QString *why, Export write)
{
    try {
        return write();
    } catch (const std::bad_alloc &) {
        setWhy(why, cannotWrite(path, DataPlot::tr("there is not enough memory for it")));
        return false;
    }
}

// A curve's x and y values, shared with the curve where it keeps them as
// arrays (no copy), else copied sample by sample.
void curveValues(const PlotCurveEntry *entry, QVector<double> &x, QVector<double> &y)
{
    const QwtSeriesData<QPointF> *data = entry->curve->data();
    if (const auto *arrays = dynamic_cast<const QwtPointArrayData *>(data)) {
        x = arrays->xData();
        y = arrays->yData();
        return;
    }
    const int n = int(entry->curve->dataSize());
    x.resize(n);
    y.resize(n);
    for (int i = 0; i < n; ++i) {
        const QPointF p = data->sample(size_t(i));
        x[i] = p.x();
        y[i] = p.y();
    }
}

// libsndfile writes the WAV file through these into memory; the whole file
// then replaces the target in one step.
sf_count_t deviceLength(void *device)
{
    return static_cast<QIODevice *>(device)->size();
}

sf_count_t deviceSeek(sf_count_t offset, int whence, void *device)
{
    auto *file = static_cast<QIODevice *>(device);
    qint64 to = offset;
    if (whence == SEEK_CUR)
        to += file->pos();
    else if (whence == SEEK_END)
        to += file->size();
    return file->seek(to) ? to : -1;
}

sf_count_t deviceRead(void *data, sf_count_t count, void *device)
{
    return static_cast<QIODevice *>(device)->read(static_cast<char *>(data), count);
}

sf_count_t deviceWrite(const void *data, sf_count_t count, void *device)
{
    return static_cast<QIODevice *>(device)->write(static_cast<const char *>(data), count);
}

sf_count_t deviceTell(void *device)
{
    return static_cast<QIODevice *>(device)->pos();
}

} // namespace

bool DataPlot::exportData(const QString &path, int id, bool yData, QString *why)
{
    return withinMemory(path, why, [&]() { return writeData(path, id, yData, why); });
}

bool DataPlot::writeData(const QString &path, int id, bool yData, QString *why)
{
    const PlotCurveEntry *entry = curves.value(id);
    if (!entry) {
        setWhy(why, tr("There is no curve to export."));
        return false;
    }
    const QString lower = path.toLower();
    const bool dif = lower.endsWith(QLatin1String(".dif"));
    const bool txt = lower.endsWith(QLatin1String(".txt"));
    const bool xls = lower.endsWith(QLatin1String(".xls"));
    if (!dif && !txt && !xls) {
        setWhy(why, tr("Nothing was written to %1:\nthe name must end in .dif, .txt or .xls.").arg(path));
        return false;
    }

    // A point the plot leaves out (a NaN or an infinity in either
    // coordinate) is a gap in every form, whichever coordinate it writes.
    QVector<double> x, y;
    curveValues(entry, x, y);
    const int n = x.size();
    const QVector<double> &values = yData ? y : x;

    if (xls)
        return exportWorkbook(path, x, y, why);

    QByteArray out;
    if (dif) {
        // A quote inside a DIF string is written twice, and the string must
        // stay on its one line.
        QString title = entry->curve->title().text();
        title.replace(QLatin1Char('"'), QLatin1String("\"\""));
        title.remove(QLatin1Char('\r'));
        title.remove(QLatin1Char('\n'));
        out += "TABLE\n0,1\n\"EXCEL\"\nVECTORS\n0," + QByteArray::number(n) + "\n\"\"\n"
               "TUPLES\n0,1\n\"\"\nDATA\n0,0\n\"\"\n-1,0\nBOT\n1,0\n\""
               + title.toLocal8Bit() + "\"\n-1,0\n";
        // A gap's tuple holds the value "not available" (0 with the
        // indicator NA), so the rows keep their places and every reader
        // takes the file.
        for (int i = 0; i < n; ++i) {
            if (drawnSample(x[i], y[i]))
                out += "BOT\n0," + numberText(values[i]) + "\nV\n-1,0\n";
            else
                out += "BOT\n0,0\nNA\n-1,0\n";
        }
        out += "EOD\n";
    } else {
        // A gap is a word in place of the number, on its line: "inf" or
        // "-inf" for an infinite value, else "nan" (not a number, or the
        // other coordinate is none).
        for (int i = 0; i < n; ++i) {
            const double v = values[i];
            out += drawnSample(x[i], y[i]) ? numberText(v)
                   : std::isinf(v)         ? QByteArray(v > 0 ? "inf" : "-inf")
                                           : QByteArray("nan");
            out += '\n';
        }
        out += "EOD\n";
    }
    return replaceFileContent(path, out, QIODevice::Text, why);
}

bool DataPlot::exportCsv(const QString &path, QString *why)
{
    return withinMemory(path, why, [&]() { return writeCsv(path, why); });
}

bool DataPlot::writeCsv(const QString &path, QString *why)
{
    // Rows run to the longest curve. Each curve writes its own samples; a
    // curve that has no sample for a row leaves its field empty, and the
    // first field is the x of the first curve that draws a point in that row
    // (empty when none does). Curves of equal length give the plain table
    // x,y0,y1,... A point the plot leaves out (a NaN or an infinity in
    // either coordinate) is a gap in its curve and leaves its field empty
    // as well, the way a spreadsheet shows a missing value.
    QVector<QVector<double>> xs, ys;
    int rows = 0;
    for (int id = 0; id <= lastCurveId; ++id) {
        QVector<double> x, y;
        if (const PlotCurveEntry *entry = curves.value(id))
            curveValues(entry, x, y);
        rows = qMax(rows, x.size());
        xs.append(x);
        ys.append(y);
    }
    const int count = xs.size();
    const auto drawn = [&](int curve, int i) {
        return i < xs[curve].size() && drawnSample(xs[curve][i], ys[curve][i]);
    };

    QByteArray out;
    for (int i = 0; i < rows; ++i) {
        for (int k = 0; k < count; ++k) {
            if (drawn(k, i)) {
                out += numberText(xs[k][i]);
                break;
            }
        }
        for (int k = 0; k < count; ++k) {
            out += ',';
            if (drawn(k, i))
                out += numberText(ys[k][i]);
        }
        out += '\n';
    }
    return replaceFileContent(path, out, QIODevice::NotOpen, why);
}

bool DataPlot::exportWavFile(const QString &path, int id, QString *why)
{
    return withinMemory(path, why, [&]() { return writeWav(path, id, why); });
}

bool DataPlot::writeWav(const QString &path, int id, QString *why)
{
    const PlotCurveEntry *entry = curves.value(id);
    if (!entry) {
        setWhy(why, tr("There is no curve to export."));
        return false;
    }
    // The whole hertz of the calibration as its box shows it, the fraction
    // cut off: 999999999.99999997 is 999999999 Hz, where the double nearest
    // it is 1e9.
    const QString calibration = ui.horCalibrationSB->decimal();
    const int sampleRate = calibration.section(QLatin1Char('.'), 0, 0).toInt();
    if (sampleRate < 1) {
        setWhy(why, tr("Nothing was written to %1:\nthe horizontal calibration %2 gives no sample rate; "
                       "a WAV file needs 1 Hz or more.").arg(path).arg(calibration));
        return false;
    }

    QVector<double> x, y;
    curveValues(entry, x, y);
    const int n = y.size();
    // A point the plot leaves out (a NaN or an infinity in either
    // coordinate) is a gap in the curve: a sound has no gaps, so it is
    // written as silence rather than whatever the integer conversion (or the
    // clipping) makes of its y.
    for (int i = 0; i < n; ++i)
        if (!drawnSample(x.at(i), y.at(i)))
            y[i] = 0;   // the first change copies the curve's values

    SF_INFO info = {};
    info.frames = n;
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    info.sections = 0;
    info.seekable = 0;
    QBuffer wave;
    wave.open(QIODevice::ReadWrite);
    SF_VIRTUAL_IO io = {deviceLength, deviceSeek, deviceRead, deviceWrite, deviceTell};
    SNDFILE *handle = sf_open_virtual(&io, SFM_WRITE, &info, &wave);
    if (!handle) {
        setWhy(why, cannotWrite(path, QString::fromLocal8Bit(sf_strerror(nullptr))));
        return false;
    }
    // Values past full scale (+-1.0) are held at full scale; without this the
    // integer conversion wraps them round into loud noise.
    sf_command(handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const sf_count_t written = sf_write_double(handle, y.constData(), n);
    const QString error = QString::fromLocal8Bit(sf_strerror(handle));
    // Closing writes the header's final sizes.
    const int closed = sf_close(handle);
    if (written != n || closed != 0) {
        setWhy(why, cannotWrite(path, error));
        return false;
    }
    return replaceFileContent(path, wave.data(), QIODevice::NotOpen, why);
}

QString DataPlot::askExportPath(const QString &folder, const QString &filter)
{
    const DialogScope scope(this);
    return QFileDialog::getSaveFileName(this, tr("Save File"), folder, filter);
}

void DataPlot::exportYdata()
{
    const DialogScope scope(this);
    const QString path = askExportPath(QStringLiteral("."), QStringLiteral("Excel (*.dif);; Text (*.txt)"));
    QString why;
    if (!path.isEmpty() && !exportData(path, currentCurveId, true, &why))
        tellFailure(tr("EXPORT ERROR"), why);
}

void DataPlot::exportXdata()
{
    const DialogScope scope(this);
    const QString path = askExportPath(QStringLiteral("./libs/data/PLOT2D/"),
                                       QStringLiteral("Excel (*.dif);; Text (*.txt)"));
    QString why;
    if (!path.isEmpty() && !exportData(path, currentCurveId, false, &why))
        tellFailure(tr("EXPORT ERROR"), why);
}

void DataPlot::exportExcel()
{
    const DialogScope scope(this);
    const QString path = askExportPath(QStringLiteral("./libs/data/PLOT2D/"), QStringLiteral("Excel (*.xls)"));
    QString why;
    if (!path.isEmpty() && !exportData(path, currentCurveId, false, &why))
        tellFailure(tr("EXPORT ERROR"), why);
}

void DataPlot::exportWav()
{
    const DialogScope scope(this);
    const QString path = askExportPath(QStringLiteral("./"), QStringLiteral("Wave (*.wav)"));
    QString why;
    if (!path.isEmpty() && !exportWavFile(path, currentCurveId, &why))
        tellFailure(tr("EXPORT ERROR"), why);
}
