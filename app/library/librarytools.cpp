#include "librarytools.h"
#include "startedprogram.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include "calc/math/textencoding.h"
#include "fileio/regularfile.h"

namespace {

// A tool's own reason, from what it wrote on its error output: the first line
// that is not a warning. The converter warns "Syntax Warning: May not be a PDF
// file (continuing anyway)" before the error that made it give up. When it
// wrote only warnings, the first of them.
QString reasonLine(const QByteArray &bytes)
{
    QString first;
    for (const QString &text : QString::fromLocal8Bit(bytes).split(QLatin1Char('\n'))) {
        const QString line = text.simplified();
        if (line.isEmpty())
            continue;
        if (first.isEmpty())
            first = line;
        if (!line.section(QLatin1Char(':'), 0, 0).contains(QLatin1String("warning"), Qt::CaseInsensitive))
            return line;
    }
    return first;
}

void stopTool(StartedProgram &process)
{
    process.kill();
    process.waitForFinished(5000);
}

// Why a document cannot be handed to a tool, in the words the search and the
// open use; empty when it is a regular file that opens. The tools open what
// they are given and wait on it: a FIFO would hold the window until the
// tool's time ran out.
QString cannotBeRead(const QString &why)
{
    return QStringLiteral("cannot be read (%1)").arg(why);
}

QString documentProblem(const QString &document)
{
    const QString problem = regularFileProblem(document);
    return problem.isEmpty() ? QString() : cannotBeRead(problem);
}

// Reads the text at path for a search: in its encoding, up to librarySearchMaxBytes
// bytes, and in result.leftOut what lies beyond. False, with the reader's
// reason in *why, when it cannot be read.
bool readSearchText(const QString &path, PdfText &result, QString *why)
{
    const FileBytes file = readRegularFileHead(path, librarySearchMaxBytes);
    if (!file.ok) {
        *why = file.error;
        return false;
    }
    // In the encoding the text is written in, as the index and the Math
    // tab's files are read: a Latin-1 "café" is found as "café". A text cut
    // by the bound is judged by its whole lines, so that a character cut in
    // two at its end does not make UTF-8 look like another encoding.
    std::string_view bytes = file.bytes;
    const bool cut = file.fileSize > static_cast<qint64>(bytes.size());
    const TextEncoding encoding =
        cut ? detectTextEncoding(bytes.substr(0, textHeadLength(bytes, detectTextEncoding(bytes.substr(0, 4)))))
            : detectTextEncoding(bytes);
    // The bound may fall inside a character: its first bytes are left with
    // the rest, not read as a broken character at the end of the text.
    if (cut)
        bytes = bytes.substr(0, textWholeLength(bytes, encoding));
    const DecodedText decoded = decodeTextAs(bytes, encoding);
    result.text = QString::fromUtf8(decoded.text.data(), static_cast<int>(decoded.text.size()));
    const auto read = static_cast<qint64>(bytes.size());
    if (file.fileSize > read)
        result.leftOut = QStringLiteral("a search reads at most %1 bytes of a document's text; "
                                        "the last %2 of its %3 bytes were not searched")
                             .arg(librarySearchMaxBytes).arg(file.fileSize - read).arg(file.fileSize);
    return true;
}

} // namespace

QString libraryPathArgument(const QString &path)
{
    return path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path;
}

QString findLibraryTool(const QString &name, const QString &binDir)
{
    const QString shipped = QStandardPaths::findExecutable(name, {binDir});
    if (!shipped.isEmpty())
        return shipped;
    return QStandardPaths::findExecutable(name);
}

PdfTools findPdfTools(const QString &binDir)
{
    return {findLibraryTool(QStringLiteral("pdfinfo"), binDir),
            findLibraryTool(QStringLiteral("pdftotext"), binDir)};
}

ToolRun runLibraryTool(const QString &program, const QStringList &arguments, int timeoutMs,
                       const ToolWait &wait)
{
    ToolRun run;
    const QString name = QFileInfo(program).fileName();
    if (program.isEmpty()) {
        run.error = QStringLiteral("no program to run");
        return run;
    }
    StartedProgram process;
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        run.error = QStringLiteral("%1 could not be started (%2)").arg(name, process.errorString());
        return run;
    }
    // In steps when the caller waits with its window answering: a tool may
    // take its whole time on a large document, and the user may give up.
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left > 0 && process.waitForFinished(static_cast<int>(wait ? std::min<qint64>(left, ToolWaitStepMs) : left)))
            break;
        // It may have finished while the wait let events through.
        if (process.state() == QProcess::NotRunning)
            break;
        if (clock.elapsed() >= timeoutMs) {
            stopTool(process);
            run.timedOut = true;
            run.error = QStringLiteral("%1 did not finish within %2 s and was stopped")
                            .arg(name).arg(timeoutMs / 1000.0);
            return run;
        }
        if (wait && !wait()) {
            stopTool(process);
            run.stopped = true;
            run.error = QStringLiteral("%1 was stopped").arg(name);
            return run;
        }
    }
    run.output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit) {
        run.error = QStringLiteral("%1 crashed").arg(name);
        return run;
    }
    if (process.exitCode() != 0) {
        const QString detail = reasonLine(process.readAllStandardError());
        run.error = QStringLiteral("%1 ended with exit code %2").arg(name).arg(process.exitCode());
        if (!detail.isEmpty())
            run.error += QStringLiteral(": ") + detail;
        return run;
    }
    run.ok = true;
    return run;
}

PdfInfo parsePdfInfo(const QString &output)
{
    PdfInfo info;
    QStringList raw = output.split(QLatin1Char('\n'));
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast(); // the final line end starts no line
    for (const QString &text : raw) {
        const QString line = text.simplified();
        info.lines << line;
        if (line.startsWith(QLatin1String("Pages:"))) {
            const QStringList parts = line.split(QLatin1Char(':'));
            if (parts.size() >= 2)
                info.pages = parts.at(1).trimmed().toInt(); // 0 when not a number
        }
    }
    info.ok = true;
    return info;
}

PdfInfo pdfInfo(const QString &document, const PdfTools &tools, int timeoutMs, const ToolWait &wait)
{
    if (tools.pdfinfo.isEmpty()) {
        PdfInfo none;
        none.error = QStringLiteral("the PDF information tool pdfinfo was not found");
        return none;
    }
    const QString problem = documentProblem(document);
    if (!problem.isEmpty()) {
        PdfInfo refused;
        refused.error = problem;
        return refused;
    }
    const ToolRun run = runLibraryTool(tools.pdfinfo, {libraryPathArgument(document)}, timeoutMs, wait);
    if (!run.ok) {
        PdfInfo failed;
        failed.error = run.error;
        failed.timedOut = run.timedOut;
        failed.stopped = run.stopped;
        return failed;
    }
    PdfInfo info = parsePdfInfo(QString::fromUtf8(run.output));
    if (info.lines.isEmpty()) {
        info.ok = false;
        info.error = QStringLiteral("pdfinfo gave no information");
    }
    return info;
}

QStringList pdfToTextArguments(const QString &document, int pages, const QString &output)
{
    return {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages),
            libraryPathArgument(document), output};
}

PdfText pdfToText(const QString &document, const PdfTools &tools, int timeoutMs, const ToolWait &wait)
{
    PdfText result;
    if (tools.pdftotext.isEmpty()) {
        result.error = QStringLiteral("the PDF text converter pdftotext was not found");
        return result;
    }
    result.error = documentProblem(document);
    if (!result.error.isEmpty())
        return result;
    // Without a page count the converter is asked for pages 1 to 0, which it
    // reads as "to the last page". Other failures of the information tool
    // are the converter's too, which says why.
    const PdfInfo info = pdfInfo(document, tools, timeoutMs, wait);
    if (info.stopped) {
        result.stopped = true;
        return result;
    }
    if (info.timedOut)
        result.infoTimeout = info.error;

    QTemporaryDir folder;
    if (!folder.isValid()) {
        result.error = QStringLiteral("no temporary folder for the converter (%1)").arg(folder.errorString());
        return result;
    }
    const QString output = folder.filePath(QStringLiteral("text.txt"));
    const ToolRun run =
        runLibraryTool(tools.pdftotext, pdfToTextArguments(document, info.pages, output), timeoutMs, wait);
    if (run.stopped) {
        result.stopped = true;
        return result;
    }
    if (!run.ok) {
        result.error = run.error;
        return result;
    }
    QString why;
    if (!readSearchText(output, result, &why))
        result.error = QStringLiteral("pdftotext left no output");
    return result;
}

PdfText libraryDocumentText(const QString &document, const PdfTools &tools, int timeoutMs,
                            const ToolWait &wait)
{
    PdfText result;
    const bool pdf = document.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    if (!pdf && !document.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return result;
    // Documents are read as the program's other outside files: regular files
    // only. A FIFO would hold the open (and the window with it) for ever; the
    // converter refuses one as well.
    if (pdf)
        return pdfToText(document, tools, timeoutMs, wait);
    QString why;
    if (!readSearchText(document, result, &why))
        result.error = cannotBeRead(why);
    return result;
}
