#pragma once
// Routes the framework's debug, info, warning, critical and fatal messages into
// the log pane, once the main window is finished and while the event loop runs;
// before and after that, to the handler that was in place when it was
// installed (the framework's own, which writes to the standard error).

#include <QtGlobal>
#include <QString>

class Quarvel;

// The window that receives framework messages; null while none may (during
// construction and after the event loop has ended). Only main() sets it.
extern Quarvel *logWindow;

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Installs logMessageHandler, keeping the handler it replaces for the messages
// that no log window takes; answers that handler.
QtMessageHandler installLogMessageHandler();

// What a fatal message does after it has been logged and the math script saved.
// The program aborts; tests replace it to observe the path without dying.
using FatalAction = void (*)();
void setFatalAction(FatalAction action);
