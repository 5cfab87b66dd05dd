// The curve exports: DIF, plain values, .xls workbook, comma-separated text
// and mono 24-bit WAV, and the curve menu's slots that ask for their files.

#include "dataplot.h"

#include <QBuffer>
#include <QFileDialog>
#include <QVector>
#include <cmath>

#include <qwt_plot_curve.h>
#include <sndfile.h>

#include "filereplace.h"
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

    const int n = int(entry->curve->dataSize());
    QVector<double> x(n), y(n);
    copySamples(id, x.data(), y.data());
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
        for (int i = 0; i < n; ++i)
            out += "BOT\n0," + numberText(values[i]) + "\nV\n-1,0\n";
        out += "EOD\n";
    } else {
        for (int i = 0; i < n; ++i)
            out += numberText(values[i]) + '\n';
        out += "EOD\n";
    }
    return replaceFileContent(path, out, QIODevice::Text, why);
}

bool DataPlot::exportCsv(const QString &path, QString *why)
{
    // Rows run to the longest curve. Each curve writes its own samples; a
    // curve that has no sample for a row leaves its field empty, and the
    // first field is the x of the first curve that reaches that row. Curves
    // of equal length give the plain table x,y0,y1,...
    QVector<QVector<QPointF>> samples;
    int rows = 0;
    for (int id = 0; id <= lastCurveId; ++id) {
        const PlotCurveEntry *entry = curves.value(id);
        const int n = entry ? int(entry->curve->dataSize()) : 0;
        QVector<double> x(n), y(n);
        copySamples(id, x.data(), y.data());
        QVector<QPointF> points(n);
        for (int i = 0; i < n; ++i)
            points[i] = QPointF(x[i], y[i]);
        samples.append(points);
        rows = qMax(rows, n);
    }

    QByteArray out;
    for (int i = 0; i < rows; ++i) {
        for (const QVector<QPointF> &points : samples) {
            if (i < points.size()) {
                out += numberText(points[i].x());
                break;
            }
        }
        for (const QVector<QPointF> &points : samples) {
            out += ',';
            if (i < points.size())
                out += numberText(points[i].y());
        }
        out += '\n';
    }
    return replaceFileContent(path, out, QIODevice::NotOpen, why);
}

bool DataPlot::exportWavFile(const QString &path, int id, QString *why)
{
    const PlotCurveEntry *entry = curves.value(id);
    if (!entry) {
        setWhy(why, tr("There is no curve to export."));
        return false;
    }
    const double calibration = ui.horCalibrationSB->value();
    const int sampleRate = int(calibration);  // truncated toward zero
    if (sampleRate < 1) {
        setWhy(why, tr("Nothing was written to %1:\nthe horizontal calibration %2 gives no sample rate; "
                       "a WAV file needs 1 Hz or more.").arg(path).arg(calibration));
        return false;
    }

    const int n = int(entry->curve->dataSize());
    QVector<double> x(n), y(n);
    copySamples(id, x.data(), y.data());
    // A NaN has no sample value; it is written as silence rather than
    // whatever the integer conversion makes of it.
    for (double &v : y)
        if (std::isnan(v))
            v = 0;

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
    return QFileDialog::getSaveFileName(this, tr("Save File"), folder, filter);
}

void DataPlot::exportYdata()
{
    const QString path = askExportPath(QStringLiteral("."), QStringLiteral("Excel (*.dif);; Text (*.txt)"));
    QString why;
    if (!path.isEmpty() && !exportData(path, currentCurveId, true, &why))
        tellFailure(tr("EXPORT ERROR"), why);
}

void DataPlot::exportXdata()
{
    const QString path = askExportPath(QStringLiteral("./libs/data/PLOT2D/"),
                                       QStringLiteral("Excel (*.dif);; Text (*.txt)"));
    QString why;
    if (!path.isEmpty() && !exportData(path, currentCurveId, false, &why))
        tellFailure(tr("EXPORT ERROR"), why);
}

void DataPlot::exportExcel()
{
    const QString path = askExportPath(QStringLiteral("./libs/data/PLOT2D/"), QStringLiteral("Excel (*.xls)"));
    QString why;
    if (!path.isEmpty() && !exportData(path, currentCurveId, false, &why))
        tellFailure(tr("EXPORT ERROR"), why);
}

void DataPlot::exportWav()
{
    const QString path = askExportPath(QStringLiteral("./"), QStringLiteral("Wave (*.wav)"));
    QString why;
    if (!path.isEmpty() && !exportWavFile(path, currentCurveId, &why))
        tellFailure(tr("EXPORT ERROR"), why);
}
