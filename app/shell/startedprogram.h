#pragma once
// The one way this program starts another. Every program it starts (the
// Library's viewers and PDF tools, the desktop's opener of documents and
// links: desktopopener.h) begins as a shell starts one: every signal with its
// default action and none blocked. This program lets some signals pass for
// itself (closesignals.h), and an ignored signal would be handed on (a
// viewer's own `yes | head -1` would never end). And this program's own
// action for SIGPIPE stays its own: the framework's first start of a process
// that sets up its child ignores SIGPIPE in this program, for good, and the
// start here puts the handler that does nothing back at once (as
// ignoreInputOutputSignals does), before anything else can start a program.
//
// A StartedProgram is no QProcess and hands none out: the framework's own
// starting calls, which would skip all of that, cannot be reached through it.

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class StartedProgram : public QObject
{
    Q_OBJECT

public:
    explicit StartedProgram(QObject *parent = nullptr);
    // A program that start() started and that still runs is stopped and
    // waited for; one that startLetGo() started is let go, neither stopped
    // nor waited for (it may be showing what the user asked for).
    ~StartedProgram() override;

    // Where the program's output and error output go: into pipes that this
    // program reads (readAllStandardOutput, readAllStandardError), unless a
    // file is named here before it starts. Its input is the null device.
    void setStandardOutputFile(const QString &path);
    void setStandardErrorFile(const QString &path);

    // Starts program with arguments (each handed on as one argument, no shell
    // between) as this program's child, in its session. Once per object;
    // waitForStarted says whether it started.
    void start(const QString &program, const QStringList &arguments = QStringList());
    // The same in a session of its own, as a detached program runs: Ctrl+C in
    // the terminal, or the terminal closed, which ends this program, leaves it
    // running. This object still hears when it finishes (finished), and lets
    // it go when it goes.
    void startLetGo(const QString &program, const QStringList &arguments = QStringList());

    bool waitForStarted(int ms = 30000);
    bool waitForFinished(int ms = 30000);
    QProcess::ProcessState state() const;
    void kill();
    QByteArray readAllStandardOutput();
    QByteArray readAllStandardError();
    QProcess::ExitStatus exitStatus() const;
    int exitCode() const;
    QString errorString() const;

signals:
    void finished(int exitCode, QProcess::ExitStatus status);

private:
    void launch(const QString &program, const QStringList &arguments, bool ownSession);

    class Child;
    Child *child;
    bool letGo = false;
};
