#include "modaltools.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "plot/dataplot.h"

namespace ModalTools {

QList<Box> closingBoxes(const std::function<void()> &action)
{
    QList<Box> seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.append({box->windowTitle(), box->text()});
        box->done(QMessageBox::Ok);
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

int answeringModals(const QList<std::function<void(QWidget *)>> &answers,
                    const std::function<void()> &action)
{
    int used = 0;
    // Every dialog answered so far, until it is gone: a file dialog that asked
    // before replacing a file is the active modal widget again for a moment
    // after its question closes, and must not take the next answer.
    QList<QPointer<QWidget>> answered;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || answered.contains(modal) || used >= answers.size())
            return;
        answered.append(modal);
        // Answered from a timer of its own: an answer that opens another modal
        // dialog (a file dialog asking before it replaces a file) leaves this
        // one free to answer that, which Qt would not run again from inside
        // its own call.
        const int index = used++;
        QTimer::singleShot(0, modal, [&answers, index, modal] { answers[index](modal); });
    });
    timer.start();
    action();
    timer.stop();
    return used;
}

FileDialogSeen answeringFileDialog(const QString &path, const std::function<void()> &action)
{
    FileDialogSeen seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&seen, &path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || seen.shown)
            return;
        seen.shown = true;
        seen.title = dialog->windowTitle();
        seen.directory = dialog->directory().absolutePath();
        seen.filters = dialog->nameFilters();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

QList<DataPlot *> plotWindows()
{
    QList<DataPlot *> plots;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *plot = qobject_cast<DataPlot *>(widget))
            plots.append(plot);
    return plots;
}

void closePlots()
{
    qDeleteAll(plotWindows());
}

} // namespace ModalTools
