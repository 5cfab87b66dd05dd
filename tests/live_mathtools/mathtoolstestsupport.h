#pragma once
// Helpers for the Math tools page tests: the modal boxes and file dialogs the
// slots open, the plot windows they leave and small data files.

#include <QList>
#include <QString>
#include <functional>

class DataPlot;

namespace MathToolsTest {

struct Box
{
    QString title;
    QString text;
};

// Runs action; every message box it opens is closed with OK, and what each said
// is answered in order.
QList<Box> closingBoxes(const std::function<void()> &action);

// What a file dialog showed.
struct FileDialogSeen
{
    bool shown = false;
    QString title;
    QString directory;
    QStringList filters;
};

// Runs action; the file dialog it opens chooses path (or is cancelled when
// path is empty).
FileDialogSeen answeringFileDialog(const QString &path, const std::function<void()> &action);

// The plot windows that exist now.
QList<DataPlot *> plotWindows();

// Deletes every plot window (they have no parent and would pile up).
void closePlots();

} // namespace MathToolsTest
