#include "messagehandler.h"

#include <cstdlib>

#include "quarvel.h"

Quarvel *logWindow = nullptr;

namespace {
void abortProgram()
{
    std::abort();
}
FatalAction fatalAction = abortProgram;
} // namespace

void setFatalAction(FatalAction action)
{
    fatalAction = action ? action : abortProgram;
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!logWindow)
        return;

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
    const QByteArray text = message.toUtf8();
    const char *file = context.file ? context.file : "(null)";
    const char *function = context.function ? context.function : "(null)";
    logWindow->logPrint(format, text.constData(), file, static_cast<unsigned>(context.line), function);

    if (type == QtFatalMsg) {
        // The session's script is worth more than a clean shutdown.
        logWindow->emergencySave();
        fatalAction();
    }
}
