#pragma once
// Helpers for the plot window tests: answering the modal dialogs that the
// window's slots open, reading files back and running outside readers.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
struct QMetaObject;

namespace PlotTest {

// Runs handler on the next modal dialog (or popup menu) of the given class
// that opens; any modal dialog or popup when kind is null. The caller opens
// the dialog right after this call.
void onNextModal(std::function<void(QWidget *)> handler, const QMetaObject *kind = nullptr);

// The next file dialog is answered with path (an empty path cancels it);
// then, when given, runs (to wait for a dialog that the answer opens).
void answerFileDialog(const QString &path, std::function<void()> then = {});

// The next message box is closed; its title and text land in the given strings.
void captureMessageBox(QString *title, QString *text);

// The whole content of a file (empty when it cannot be read).
QByteArray readFile(const QString &path);

// Runs an outside program with an argument list; its standard output, or a
// null array when it could not be started or failed.
QByteArray runTool(const QString &program, const QStringList &arguments);

// Runs a Python script (the interpreter CMake found) with arguments; its
// standard output as runTool gives it.
QByteArray runPython(const QString &script, const QStringList &arguments);

} // namespace PlotTest
