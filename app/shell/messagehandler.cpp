#include "messagehandler.h"

#include <cstdlib>

#include "logtext.h"
#include "quarvel.h"

Quarvel *logWindow = nullptr;

namespace {
void abortProgram()
{
    std::abort();
}
FatalAction fatalAction = abortProgram;

// The handler in place before the log took the messages: the framework's own,
// which writes each message to the standard error.
QtMessageHandler framework = nullptr;
} // namespace

QtMessageHandler installLogMessageHandler()
{
    const QtMessageHandler before = qInstallMessageHandler(logMessageHandler);
    if (before != logMessageHandler)
        framework = before;
    return before;
}

void setFatalAction(FatalAction action)
{
    fatalAction = action ? action : abortProgram;
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // With no log to take it (a start that fails before the window is made,
    // as on a display that cannot be reached, or a word said after the window
    // is gone), the message goes to the standard error as the framework would
    // write it, so that the terminal names the reason. A fatal one then ends
    // the program as the framework does.
    if (!logWindow) {
        if (framework)
            framework(type, context, message);
        return;
    }

    const char *format = nullptr;
    switch (type) {
    case QtDebugMsg:
        format = "Debug: %s (%s:%u, %s)\n";
        break;
    case QtInfoMsg:
        format = "Info: %s (%s:%u, %s)\n";
        break;
    case QtWarningMsg:
        format = "Warning: %s (%s:%u, %s)\n";
        break;
    case QtCriticalMsg:
        format = "Critical: %s (%s:%u, %s)\n";
        break;
    case QtFatalMsg:
        format = "Fatal: %s (%s:%u, %s)\n";
        break;
    }
    if (!format)
        return;

    // Text is UTF-8 throughout; a missing file or function name reads "(null)".
    // The message text comes from outside: anything unprintable in it (a NUL
    // would even cut the line) is replaced before it is formatted.
    const QByteArray text = printableLogText(message).toUtf8();
    const char *file = context.file ? context.file : "(null)";
    const char *function = context.function ? context.function : "(null)";
    // Messages come from inside the framework's own work, the layout of the log
    // pane's newest line included (a font fallback warns while that line is
    // shaped); writing into the log there changes the text under that layout.
    // So the line waits for the event loop.
    logWindow->logPrintLater(format, text.constData(), file, static_cast<unsigned>(context.line), function);

    // The X server gone, the framework ends the program right after this
    // word (exit), with no close and no teardown: the script is saved here,
    // as for a fatal error.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))) {
        logWindow->emergencySave();
        return;
    }

    if (type == QtFatalMsg) {
        // The session's script is worth more than a clean shutdown, so it is
        // saved first; then the lines that wait are written, this one last,
        // unless the log is in the middle of a change.
        logWindow->emergencySave();
        logWindow->flushLogQueue();
        fatalAction();
    }
}
