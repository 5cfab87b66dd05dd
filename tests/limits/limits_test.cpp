// The program under the limits of its process, each in a child process that
// sets the limit on itself: a file-size limit (ulimit -f) must not end the
// program, and a plot the memory cannot hold is refused with a message.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

namespace {

struct Child
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString output;
};

Child runChild(const QStringList &arguments)
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/limitchild"));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    Child child;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return child;
    }
    child.status = process.exitStatus();
    child.code = process.exitCode();
    child.output = QString::fromUtf8(process.readAllStandardOutput());
    return child;
}

} // namespace

class LimitsTest : public QObject
{
    Q_OBJECT

private slots:
    void fileSizeLimitEndsAPlainWriter();
    void fileSizeLimitIsAFailedWrite();
    void plotTooLargeForTheMemory();
    void plotButtonTooLargeForTheMemory();
};

// The fixture itself: under the limit, without the program's start-up, the
// write past it ends the process by its signal. This is what the program
// did with a kept script or an export.
void LimitsTest::fileSizeLimitEndsAPlainWriter()
{
    QTemporaryDir folder;
    const Child child = runChild({QStringLiteral("bare-write"), folder.path()});
    QCOMPARE(child.status, QProcess::CrashExit);
    QCOMPARE(child.code, int(SIGXFSZ));
    QVERIFY2(!child.output.contains(QLatin1String("alive")), qPrintable(child.output));
}

// Through the program's own start-up: the DIF export of 10,000 points and
// the exit save of a 20 KB script fail with the system's reason, the user is
// told and asked, and the program goes on to its normal end.
void LimitsTest::fileSizeLimitIsAFailedWrite()
{
    QTemporaryDir folder;
    const Child child = runChild({QStringLiteral("file-size"), folder.path()});
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    const QString target = folder.path() + QStringLiteral("/curve.dif");
    const QStringList expected = {
        QStringLiteral("export title: EXPORT ERROR"),
        QStringLiteral("export text: Cannot write %1:\nFile too large").arg(target),
        QStringLiteral("export done"),
        QStringLiteral("exit title: SCRIPT NOT SAVED"),
        QStringLiteral("alive, event loop result 0"),
    };
    for (const QString &line : expected)
        QVERIFY2(child.output.contains(line), qPrintable(child.output));
    const int exitText = child.output.indexOf(QLatin1String("exit text: "));
    QVERIFY2(exitText >= 0, qPrintable(child.output));
    const QString asked = child.output.mid(exitText);
    QVERIFY2(asked.contains(QLatin1String("_latestMathEditor.ms: File too large")), qPrintable(asked));
    QVERIFY2(asked.contains(QLatin1String("Save it to another file before the window closes?")), qPrintable(asked));
    // The export left nothing behind: no cut file, no temporary.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The window's copy of 20 million points does not fit: the curve is not
// added, the user reads why, and the window takes a curve that fits.
void LimitsTest::plotTooLargeForTheMemory()
{
    const Child child = runChild({QStringLiteral("memory")});
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    const QStringList expected = {
        QStringLiteral("plot title: MEMORY ERROR"),
        QStringLiteral("plot text: Not enough memory to plot 20000000 points."),
        QStringLiteral("big curve id -1, curves 0"),
        QStringLiteral("small curve id 0, curves 1"),
    };
    for (const QString &line : expected)
        QVERIFY2(child.output.contains(line), qPrintable(child.output));
}

void LimitsTest::plotButtonTooLargeForTheMemory()
{
    const Child child = runChild({QStringLiteral("memory-window")});
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    const QStringList expected = {
        QStringLiteral("plot title: MEMORY ERROR"),
        QStringLiteral("plot text: Not enough memory to plot 20000000 points."),
        QStringLiteral("plot windows 0"),
        QStringLiteral("alive, event loop result 0"),
    };
    for (const QString &line : expected)
        QVERIFY2(child.output.contains(line), qPrintable(child.output));
}

QTEST_GUILESS_MAIN(LimitsTest)
#include "limits_test.moc"
