#include "plottestsupport.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace PlotTest {

void onNextModal(std::function<void(QWidget *)> handler, const QMetaObject *kind)
{
    // Polls until the dialog is up; gives up after a few seconds so that a
    // test that opened nothing fails instead of hanging.
    auto *timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, handler, waited, kind]() {
        QWidget *widget = QApplication::activePopupWidget();
        if (!widget || (kind && !kind->cast(widget)))
            widget = QApplication::activeModalWidget();
        if (widget && (!kind || kind->cast(widget))) {
            timer->stop();
            timer->deleteLater();
            handler(widget);
        } else if (++*waited > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

void answerFileDialog(const QString &path, std::function<void()> then)
{
    onNextModal([path, then](QWidget *widget) {
        if (then)
            then();
        auto *dialog = static_cast<QFileDialog *>(widget);
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // The name is typed in full: the dialog may still be reading its
        // start folder, and then ignores a selection in another one.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (edit)
            edit->setText(path);
        else
            dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    }, &QFileDialog::staticMetaObject);
}

void captureMessageBox(QString *title, QString *text)
{
    onNextModal([title, text](QWidget *widget) {
        auto *box = static_cast<QMessageBox *>(widget);
        *title = box->windowTitle();
        *text = box->text();
        box->close();
    }, &QMessageBox::staticMetaObject);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

QByteArray runPython(const QString &script, const QStringList &arguments)
{
    return runTool(QStringLiteral(PLOT_TEST_PYTHON), QStringList{QStringLiteral("-c"), script} + arguments);
}

} // namespace PlotTest
