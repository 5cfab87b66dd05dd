#pragma once
// An X display of a test's own: a virtual X server (Xvfb) on a display number
// no other server has taken, ended with its owner. Header-only, for tests
// built on Qt Core alone.

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

class XvfbDisplay
{
public:
    XvfbDisplay()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            why_ = QStringLiteral("Xvfb is not installed");
            return;
        }
        for (int number = 70 + int(::getpid() % 400); name_.isEmpty() && number < 600; number += 7) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            server_.start(xvfb, {QStringLiteral(":%1").arg(number), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                 QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
            if (!server_.waitForStarted())
                break;
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
            for (int waited = 0; waited < 5000 && server_.state() == QProcess::Running && !QFileInfo::exists(socket);
                 waited += 50)
                QThread::msleep(50);
            if (server_.state() == QProcess::Running && QFileInfo::exists(socket))
                name_ = QStringLiteral(":%1").arg(number);
            else
                server_.waitForFinished();
        }
        if (name_.isEmpty())
            why_ = QStringLiteral("no Xvfb display could be started");
    }

    ~XvfbDisplay() { end(); }

    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    // The display's name (":93"); empty when none could be started, and why()
    // says why.
    QString name() const { return name_; }
    QString why() const { return why_; }

    // Ends the server (the display is gone for its clients); true once it has.
    bool end()
    {
        if (server_.state() == QProcess::NotRunning)
            return true;
        server_.terminate();
        return server_.waitForFinished(10000);
    }

private:
    QProcess server_;
    QString name_;
    QString why_;
};
