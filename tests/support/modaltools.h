#pragma once
// Answering what a slot opens while a test runs it: message boxes, file dialogs,
// and the plot windows left behind.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class DataPlot;
class QWidget;

namespace ModalTools {

struct Box
{
    QString title;
    QString text;
};

// Runs action; every message box it opens is closed with OK, and what each said
// is answered in order.
QList<Box> closingBoxes(const std::function<void()> &action);

// Runs action; each modal dialog it opens, one after another, is handed to the
// next of answers, which must close it (or change what it waits for). Answers
// left over are not run; the result is how many were used.
int answeringModals(const QList<std::function<void(QWidget *)>> &answers,
                    const std::function<void()> &action);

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

} // namespace ModalTools
