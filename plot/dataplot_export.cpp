// The curve exports: DIF, plain values, .xls workbook, comma-separated text
// and mono 24-bit WAV, and the curve menu's slots that ask for their files.

#include "dataplot.h"

#include <QFile>
#include <QFileDialog>
#include <QVector>
#include <cmath>

#include <qwt_plot_curve.h>
#include <sndfile.h>

namespace {

// The number as the DIF and plain exports write it: six significant digits,
// the shorter of fixed and exponent notation, always with a '.'.
QByteArray gText(double value)
{
    return QString::fromLatin1("%1").arg(value).toLatin1();
}

// Writes the text into a new file; false with the reason when that fails.
bool writeFile(const QString &path, const QByteArray &content, QIODevice::OpenMode mode, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | mode)) {
        if (why)
            *why = DataPlot::tr("Cannot write %1:\n%2").arg(path, file.errorString());
        return false;
    }
    file.write(content);
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (why)
            *why = DataPlot::tr("Cannot write %1:\n%2").arg(path, file.errorString());
        return false;
    }
    return true;
}

void setWhy(QString *why, const QString &text)
{
    if (why)
        *why = text;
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
            out += "BOT\n0," + gText(values[i]) + "\nV\n-1,0\n";
        out += "EOD\n";
    } else {
        for (int i = 0; i < n; ++i)
            out += gText(values[i]) + '\n';
        out += "EOD\n";
    }
    return writeFile(path, out, QIODevice::Text, why);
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
                out += QString::asprintf("%g", points[i].x()).toLatin1();
                break;
            }
        }
        for (const QVector<QPointF> &points : samples) {
            out += ',';
            if (i < points.size())
                out += QString::asprintf("%lf", points[i].y()).toLatin1();
        }
        out += '\n';
    }
    return writeFile(path, out, QIODevice::NotOpen, why);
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
    SNDFILE *handle = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!handle) {
        setWhy(why, tr("Cannot write %1:\n%2").arg(path, QString::fromLocal8Bit(sf_strerror(nullptr))));
        return false;
    }
    // Values past full scale (+-1.0) are held at full scale; without this the
    // integer conversion wraps them round into loud noise.
    sf_command(handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const sf_count_t written = sf_write_double(handle, y.constData(), n);
    const QString error = QString::fromLocal8Bit(sf_strerror(handle));
    const int closed = sf_close(handle);
    if (written != n || closed != 0) {
        setWhy(why, tr("Cannot write %1:\n%2").arg(path, error));
        return false;
    }
    return true;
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
