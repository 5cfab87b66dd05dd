// The program itself (bin/quarvel) as a user's terminal starts it: under any
// name it keeps the user's script in one data folder, the one a start as
// "quarvel" has always had; and a start that cannot reach a display says why
// on the standard error, as the framework words it, and ends as a failed
// start ends (SIGABRT: "Aborted", status 134 in a shell).

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

#include "copytree.h"
#include "timebudget.h"

class ProgramStartTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneDataFolderWhateverName_data();
    void oneDataFolderWhateverName();
    void failedStartSaysWhy_data();
    void failedStartSaysWhy();

private:
    QTemporaryDir dir;
    QString program;   // the program in a folder of this test's own
};

void ProgramStartTest::initTestCase()
{
    QVERIFY(dir.isValid());
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/quarvel");
    QVERIFY2(QFileInfo::exists(built), qPrintable(built));
    // The program finds its data tree beside the file it runs from (the
    // system names it, whatever the name it was started by), so its folder
    // here is a copy with a tree of its own; a hard link saves copying the
    // program where the two folders share a file system.
    program = dir.filePath(QStringLiteral("quarvel"));
    QVERIFY(::link(QFile::encodeName(built).constData(), QFile::encodeName(program).constData()) == 0
            || QFile::copy(built, program));
    QVERIFY(copyTree(QCoreApplication::applicationDirPath() + QStringLiteral("/sys"), dir.filePath(QStringLiteral("sys"))));
    // A folder where the program keeps the calculator's script: no user may
    // write the script there, so the program keeps it in the user's data
    // folder, made at the start.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("sys/script/_latestMathEditor.ms"))));
}

void ProgramStartTest::oneDataFolderWhateverName_data()
{
    // How it is started: "as is", "link" (a link of that name to the
    // program) or "exec -a" (the name given as argv[0], as a launcher does).
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    QTest::newRow("as quarvel") << "as is" << "quarvel";
    QTest::newRow("a link named qv") << "link" << "qv";
    QTest::newRow("exec -a qv") << "exec -a" << "qv";
    QTest::newRow("exec -a a launcher's path") << "exec -a" << "/usr/share/my launcher/Quarvel Tool";
}

// The program made its data folder, and no other, below XDG_DATA_HOME under
// its own name, however it was started. Before, a link named qv made
// ~/.local/share/qv, and read and kept the script there.
void ProgramStartTest::oneDataFolderWhateverName()
{
    QFETCH(QString, how);
    QFETCH(QString, name);
    QTemporaryDir home(dir.filePath(QStringLiteral("data-XXXXXX")));
    const QString data = home.filePath(QStringLiteral("share"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess quarvel;
    quarvel.setProcessEnvironment(environment);
    quarvel.setProcessChannelMode(QProcess::ForwardedChannels);
    if (how == QLatin1String("link")) {
        const QString link = home.filePath(name);
        QVERIFY(QFile::link(program, link));
        quarvel.start(link, QStringList());
    } else if (how == QLatin1String("exec -a")) {
        quarvel.start(QStringLiteral("/bin/bash"),
                      {QStringLiteral("-c"), QStringLiteral("exec -a \"$0\" \"$1\""), name, program});
    } else {
        quarvel.start(program, QStringList());
    }
    QVERIFY(quarvel.waitForStarted());
    // The start makes the folder before the window shows; the program is
    // then ended as a user's `kill` ends it.
    QDeadlineTimer deadline(timeBudgetMs(60000));
    while (!QFileInfo::exists(data) && quarvel.state() == QProcess::Running && !deadline.hasExpired())
        quarvel.waitForFinished(50);
    const QStringList made = QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (quarvel.state() == QProcess::Running)
        ::kill(pid_t(quarvel.processId()), SIGTERM);
    QVERIFY(quarvel.state() == QProcess::NotRunning || quarvel.waitForFinished(int(timeBudgetMs(60000))));
    QCOMPARE(quarvel.exitStatus(), QProcess::CrashExit);
    QCOMPARE(quarvel.exitCode(), int(SIGTERM));   // ended by it, as its default would
    QCOMPARE(made, QStringList{"quarvel"});
    QVERIFY(QFileInfo(data + QStringLiteral("/quarvel/sys/script")).isDir());
    QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"quarvel"});
}

namespace {

// A display number no X server has taken on this machine: no socket and no
// lock file of that number.
int freeDisplay()
{
    for (int number = 600 + int(::getpid() % 300);; ++number)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return number;
}

} // namespace

void ProgramStartTest::failedStartSaysWhy_data()
{
    QTest::addColumn<QString>("display");   // the DISPLAY variable; "(unset)" for none
    QTest::newRow("a display no server answers") << QStringLiteral(":%1").arg(freeDisplay());
    QTest::newRow("DISPLAY unset") << "(unset)";
}

// Without a display to reach, the program cannot start: it says so on the
// standard error, in the framework's words (its category, then the message),
// and ends as the framework ends a failed start. Before, the shell said only
// "Aborted": every message was dropped while the program had no window.
void ProgramStartTest::failedStartSaysWhy()
{
    QFETCH(QString, display);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform a desktop's program takes: X11, through the display.
    for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "QT_LOGGING_RULES",
                                 "QT_MESSAGE_PATTERN"})
        environment.remove(QLatin1String(variable));
    if (display != QLatin1String("(unset)"))
        environment.insert(QStringLiteral("DISPLAY"), display);
    QTemporaryDir home(dir.filePath(QStringLiteral("data-XXXXXX")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    QProcess quarvel;
    quarvel.setProcessEnvironment(environment);
    quarvel.start(program, QStringList());
    QVERIFY(quarvel.waitForFinished(int(timeBudgetMs(60000))));
    const QString said = QString::fromLocal8Bit(quarvel.readAllStandardError());
    const QString wrote = QString::fromLocal8Bit(quarvel.readAllStandardOutput());
    QCOMPARE(quarvel.exitStatus(), QProcess::CrashExit);
    QCOMPARE(quarvel.exitCode(), int(SIGABRT));
    const QString reached = display == QLatin1String("(unset)") ? QString() : display;
    const QStringList lines = said.split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("qt.qpa.xcb: could not connect to display ") + reached), qPrintable(said));
    QVERIFY2(said.contains(QLatin1String("This application failed to start because no Qt platform plugin could be "
                                         "initialized.")),
             qPrintable(said));
    QCOMPARE(wrote, QString());
}

QTEST_MAIN(ProgramStartTest)
#include "tst_programstart.moc"
