// The script kept between sessions, through the program as main() starts it:
// each session is a child process (keptscriptchild) run from a copy of the
// program in a folder of this test's own, where it keeps its script. What one
// session keeps, the next shows whole; copies that close at once lose no
// script without a word; a script read with loss, or left as it was read, is
// never written over; a lock file no copy holds is named, not waited for.
#include <QtTest>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "calc/math/calculator.h"
#include "filebytes.h"
#include "timebudget.h"
#include "xvfbdisplay.h"

class KeptScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keptWholeUpToTheBound_data();
    void keptWholeUpToTheBound();
    void untouchedScriptKeepsItsBytes();
    void copiesClosingAtOnce();
    void readWithLossStaysProtected_data();
    void readWithLossStaysProtected();
    void untouchedScriptIsNotRewritten_data();
    void untouchedScriptIsNotRewritten();
    void untouchedCopyClosingFirst_data();
    void untouchedCopyClosingFirst();
    void lockFileNoCopyHolds_data();
    void lockFileNoCopyHolds();
    void lockLeftBehindBlocker_data();
    void lockLeftBehindBlocker();
    void readOnlyKeptScript_data();
    void readOnlyKeptScript();
    void readOnlyFolderIsNamed();
    void newerCopyInTheDataFolder();
    void dataFolderThatCannotBeMade_data();
    void dataFolderThatCannotBeMade();
    void signalsOfPipeTerminalSessionAndLimits_data();
    void signalsOfPipeTerminalSessionAndLimits();
    void lostDisplayKeepsTheScript();
    void closedStandardStreams_data();
    void closedStandardStreams();
    void twoCopiesInTheLog_data();
    void twoCopiesInTheLog();
    void sameScriptWhateverNameStartsIt_data();
    void sameScriptWhateverNameStartsIt();

private:
    // What one session showed at start and said at its close.
    struct Session
    {
        QString shown;
        QStringList output;
        qint64 closeMs = -1;   // how long the close took
    };
    // ignored: a signal the session is started to ignore, as a shell starts a
    // program in the background (SIGINT, SIGQUIT) or nohup does (SIGHUP); 0
    // for none.
    QProcess *start(const QString &shown, const QString &put, const QStringList &options = {},
                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                    int ignored = 0);
    // endedBy: the signal that ends the child (killed by it), 0 for an exit
    // with status 0.
    void finish(QProcess *child, const QString &shown, Session *seen, int endedBy = 0);
    // A session left open (keptscriptchild's "wait") once it says it is ready.
    QProcess *startWaiting(const QString &shown, const QString &put, bool *ready,
                           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                           int ignored = 0);
    void session(const QString &put, Session *seen, const QStringList &options = {},
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // Writes keptBefore as the kept script and editedText into a file for a
    // session to put in the editor, and removes the shown file of the last
    // session; answers the edit's file.
    QString keptAndEdit();

    QTemporaryDir dir;
    QString kept;
    // The name the sessions are started under: empty for the file's own
    // (keptscriptchild), else a program name as `exec -a` gives it (argv[0]),
    // or "link:NAME" for a link of that name to the program.
    QString startedAs;
};

void KeptScriptTest::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/keptscriptchild"),
                        dir.filePath(QStringLiteral("keptscriptchild"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("sys/script"))));
    kept = dir.filePath(QStringLiteral("sys/script/_latestMathEditor.ms"));
}

namespace {

// The signals whose default ends or stops a program and that a pipe, a
// terminal, a shell, a session or a resource limit delivers.
const int endingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGXCPU, SIGPIPE, SIGTTOU, SIGTTIN, SIGXFSZ};

// A session whose signals are as its test says, whatever this test was started
// with (a background job of a script ignores SIGINT and SIGQUIT): each of
// those signals takes its default action, or is ignored. output, when given,
// is its standard output.
class SessionProcess : public QProcess
{
public:
    SessionProcess(int ignored, QObject *parent, int output = -1)
        : QProcess(parent), ignored(ignored), output(output)
    {
    }

    // The standard streams (0, 1, 2) the session starts with closed, as some
    // launchers start a program; its output pipe is then descriptor 9
    // (keptscriptchild's say-on-9).
    QList<int> closing;

protected:
    void setupChildProcess() override
    {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int number : endingSignals) {
            ::signal(number, number == ignored ? SIG_IGN : SIG_DFL);
            sigaddset(&ending, number);
        }
        ::sigprocmask(SIG_UNBLOCK, &ending, nullptr);
        if (output >= 0)
            ::dup2(output, STDOUT_FILENO);
        if (!closing.isEmpty()) {
            ::dup2(STDOUT_FILENO, 9);
            for (const int stream : closing)
                ::close(stream);
        }
    }

private:
    int ignored;
    int output;
};

// Whether the process ignores the signal, as the system says.
bool ignores(qint64 pid, int number)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1u;
    return false;
}

// Whether the process is stopped (by SIGTTOU, SIGTTIN, SIGTSTP or SIGSTOP).
bool isStopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');   // the name may hold anything
    return end > 0 && line.mid(end + 2, 1) == "T";
}

// Reads child's lines until one reads `until`, into *lines. False when the
// child ends or is stopped first (pid: the process to watch, the child's own
// when 0), or when the time runs out.
bool readUntil(QProcess *child, const QByteArray &until, QList<QByteArray> *lines, qint64 pid = 0)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        while (child->canReadLine()) {
            const QByteArray line = child->readLine().trimmed();
            *lines << line;
            if (line == until)
                return true;
        }
        if (isStopped(pid ? pid : child->processId()) || clock.elapsed() > timeBudgetMs(60000)
            || child->state() == QProcess::NotRunning)
            return false;
        child->waitForReadyRead(100);
    }
}

} // namespace

QProcess *KeptScriptTest::start(const QString &shown, const QString &put, const QStringList &options,
                                const QProcessEnvironment &environment, int ignored)
{
    auto *child = new SessionProcess(ignored, this);
    child->setProcessEnvironment(environment);
    const QString program = dir.filePath(QStringLiteral("keptscriptchild"));
    const QStringList arguments = QStringList{shown, put} + options;
    if (startedAs.isEmpty()) {
        child->setProgram(program);
        child->setArguments(arguments);
    } else if (startedAs.startsWith(QLatin1String("link:"))) {
        const QString link = dir.filePath(QStringLiteral("links/") + startedAs.mid(5));
        QDir().mkpath(QFileInfo(link).path());
        QFile::link(program, link);
        child->setProgram(link);
        child->setArguments(arguments);
    } else {
        child->setProgram(QStringLiteral("/bin/bash"));
        child->setArguments(QStringList{QStringLiteral("-c"), QStringLiteral("exec -a \"$0\" \"$@\""), startedAs,
                                        program} + arguments);
    }
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start();
    return child;
}

void KeptScriptTest::finish(QProcess *child, const QString &shown, Session *seen, int endedBy)
{
    child->deleteLater();
    const bool finished = child->waitForFinished(int(timeBudgetMs(60000)));
    const QString output = QString::fromUtf8(child->readAll());
    seen->output = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QRegularExpression took(QStringLiteral("^close took (\\d+) ms$"));
    for (int i = seen->output.size() - 1; i >= 0; --i) {
        const QRegularExpressionMatch match = took.match(seen->output[i]);
        if (match.hasMatch()) {
            seen->closeMs = match.captured(1).toLongLong();
            seen->output.removeAt(i);
        }
    }
    seen->shown = QString::fromUtf8(fileBytes(shown));
    if (!finished)
        child->kill();
    QVERIFY2(finished, qPrintable(output));
    // Ended by a signal, the process ends as the signal's default action
    // ends it: killed by it (a shell says 128 + its number).
    const QProcess::ExitStatus status = endedBy ? QProcess::CrashExit : QProcess::NormalExit;
    QVERIFY2(child->exitStatus() == status && child->exitCode() == endedBy,
             qPrintable(QStringLiteral("%1 status %2: %3")
                            .arg(child->exitStatus() == QProcess::CrashExit ? "killed" : "exit")
                            .arg(child->exitCode())
                            .arg(output)));
}

QProcess *KeptScriptTest::startWaiting(const QString &shown, const QString &put, bool *ready,
                                       const QProcessEnvironment &environment, int ignored)
{
    QProcess *child = start(shown, put, {QStringLiteral("wait")}, environment, ignored);
    while (!child->canReadLine() && child->waitForReadyRead(int(timeBudgetMs(60000)))) {
    }
    *ready = child->readLine() == "ready\n";
    return child;
}

void KeptScriptTest::session(const QString &put, Session *seen, const QStringList &options,
                             const QProcessEnvironment &environment)
{
    const QString shown = dir.filePath(QStringLiteral("shown.txt"));
    QFile::remove(shown);   // the child may run as another user
    finish(start(shown, put, options, environment), shown, seen);
}

namespace {
const QByteArray keptBefore = "expr = the script kept before\n";
const QByteArray editedText = "expr = edited since start\n";
} // namespace

QString KeptScriptTest::keptAndEdit()
{
    writeBytes(kept, keptBefore);
    const QString put = dir.filePath(QStringLiteral("edit.ms"));
    writeBytes(put, editedText);
    QFile::remove(dir.filePath(QStringLiteral("shown.txt")));
    return put;
}

// A script of exactly size bytes as UTF-8: comment lines of a kilobyte with
// characters of two bytes (µ), and last an expression, the line a cut start
// loses. (Lines of a few words each take the sanitizers minutes to lay out
// and colour.)
static QString scriptOfBytes(int size)
{
    const QString line = QStringLiteral("//") + QStringLiteral(" 4.7 \u00b5F").repeated(130) + QLatin1Char('\n');
    const int lineBytes = line.toUtf8().size();
    QString text;
    for (int bytes = 0; bytes + 2 * lineBytes < size; bytes += lineBytes)
        text += line;
    text += QStringLiteral("expr = x * 2 // ");
    text += QString(size - text.toUtf8().size(), QLatin1Char('x'));
    return text;
}

void KeptScriptTest::keptWholeUpToTheBound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("kept");
    QTest::newRow("1 MiB, the most a start reads") << int(scriptFileLimit) << true;
    QTest::newRow("one byte more") << int(scriptFileLimit) + 1 << false;
}

// A script put in the editor is kept whole at exit when the next start reads
// it whole, and shown whole there. A larger one is not kept, and the close
// says so; the kept script stays as it was. Before, 306,011 bytes were kept
// without a word and the next start showed 262,139 characters of them.
void KeptScriptTest::keptWholeUpToTheBound()
{
    QFETCH(int, size);
    QFETCH(bool, kept);
    const QByteArray before = "expr = the script kept before\n";
    writeBytes(this->kept, before);
    const QString text = scriptOfBytes(size);
    QCOMPARE(text.toUtf8().size(), size);
    const QString put = dir.filePath(QStringLiteral("put.ms"));
    writeBytes(put, text.toUtf8());

    Session first, next;
    session(put, &first);
    QCOMPARE(first.shown, QString::fromUtf8(before));
    session(QStringLiteral("-"), &next);
    if (QTest::currentTestFailed())
        return;

    if (kept) {
        QCOMPARE(first.output, (QStringList{"closed", "event loop result 0"}));
        QCOMPARE(fileBytes(this->kept), text.toUtf8());
        QVERIFY(next.shown == text);   // (not QCOMPARE: a megabyte in a failure message)
        return;
    }
    // No file is offered: none could give the script back whole (before,
    // "Save as..." wrote one that Load then refused).
    const QLocale locale;
    QCOMPARE(first.output,
             (QStringList{"box: SCRIPT NOT SAVED",
                          "text: The calculator's script cannot be kept for the next session: "
                              + QDir::toNativeSeparators(this->kept) + " is not written: the script holds "
                              + locale.toString(size) + " bytes, more than the " + locale.toString(int(scriptFileLimit))
                              + " the program reads at its next start, which would show only part of it.  "
                                "No other file can keep it either: the editor loads no script of more than "
                              + locale.toString(int(scriptFileLimit)) + " bytes. Keep the window open to shorten it?",
                          "buttons: Close without saving | Keep the window open",
                          "closed", "event loop result 0"}));
    QCOMPARE(fileBytes(this->kept), before);
    QCOMPARE(next.shown, QString::fromUtf8(before));
}

// A kept script of 1 MiB in Windows-1252, opened and closed untouched: read
// whole, and left with its own bytes. Before, it was written back as 1.3 MB of
// UTF-8, of which the next start read only a part.
void KeptScriptTest::untouchedScriptKeepsItsBytes()
{
    // Characters of Latin-1 without the range where Windows-1252 differs
    // from it, so the text is the bytes read as Latin-1.
    const QByteArray line =
        (QStringLiteral("//") + QStringLiteral(" Gr\u00f6\u00dfe 4.7 \u00b5F 25 \u00b0C caf\u00e9").repeated(40) + '\n')
            .toLatin1();
    QByteArray bytes;
    while (bytes.size() + line.size() < int(scriptFileLimit) - 1)
        bytes += line;
    bytes += QByteArray(int(scriptFileLimit) - bytes.size() - 1, '\xe9') + '\n';
    QCOMPARE(bytes.size(), int(scriptFileLimit));
    writeBytes(kept, bytes);
    const QString text = QString::fromLatin1(bytes);

    Session first, next;
    session(QStringLiteral("-"), &first);
    QVERIFY(first.shown == text);
    QCOMPARE(first.output, (QStringList{"closed", "event loop result 0"}));
    QVERIFY(fileBytes(kept) == bytes);
    session(QStringLiteral("-"), &next);
    QVERIFY(next.shown == text);
}

// Two copies, each with a script of its own, close at the same moment of the
// clock, as a log-out closes every window: one script is kept, and the other
// copy says at its close that it did not write over it. Before, both passed
// the check before either replaced the file, and one script was gone without
// a word, in 10 rounds of 10.
void KeptScriptTest::copiesClosingAtOnce()
{
    const QByteArray startText = "expr = the script both copies start with\n";
    for (int round = 0; round < 10; ++round) {
        writeBytes(kept, startText);
        QByteArray texts[2];
        QProcess *children[2];
        QString shown[2];
        for (int c = 0; c < 2; ++c) {
            texts[c] = QStringLiteral("expr = the work of copy %1, round %2\n").arg(c).arg(round).toUtf8();
            const QString put = dir.filePath(QStringLiteral("put%1.ms").arg(c));
            writeBytes(put, texts[c]);
            shown[c] = dir.filePath(QStringLiteral("shown%1.txt").arg(c));
            children[c] = start(shown[c], put, {QStringLiteral("race")});
        }
        for (QProcess *child : children) {
            while (!child->canReadLine())
                QVERIFY2(child->waitForReadyRead(int(timeBudgetMs(60000))), "no copy got ready");
            QCOMPARE(child->readLine(), QByteArray("ready\n"));
        }
        const QByteArray go = "go " + QByteArray::number(QDateTime::currentMSecsSinceEpoch() + 300) + "\n";
        for (QProcess *child : children) {
            child->write(go);
            QVERIFY(child->waitForBytesWritten(5000));   // now, not when the other copy is done
        }
        Session sessions[2];
        for (int c = 0; c < 2; ++c)
            finish(children[c], shown[c], &sessions[c]);
        if (QTest::currentTestFailed())
            return;
        const QByteArray now = fileBytes(kept);
        QVERIFY2(now == texts[0] || now == texts[1], now.constData());
        const int loser = now == texts[0] ? 1 : 0;
        const QString why = QDir::toNativeSeparators(kept)
                            + " has changed since this window read it (another running copy of the program "
                              "may have saved its script there), so it is not written over.";
        for (int c = 0; c < 2; ++c) {
            QCOMPARE(sessions[c].shown, QString::fromUtf8(startText));
            if (c != loser) {
                QCOMPARE(sessions[c].output, (QStringList{"closed", "event loop result 0"}));
                continue;
            }
            QCOMPARE(sessions[c].output.size(), 5);
            QCOMPARE(sessions[c].output[0], QStringLiteral("box: SCRIPT NOT SAVED"));
            QVERIFY2(sessions[c].output[1].contains(why), qPrintable(sessions[c].output[1]));
        }
    }
}

// What the close box says before its question when the kept script was read
// with loss.
static QString readWithLossWord(const QString &kept)
{
    return QDir::toNativeSeparators(kept)
           + " was read with loss (see the log), so saving the editor's text over it would lose what could "
             "not be read; it is left as it was.";
}

static const char *const saveElsewhere = "Save it to another file before the window closes?";
static const char *const savingButtons = "buttons: Close without saving | Keep the window open | Save as...";

void KeptScriptTest::readWithLossStaysProtected_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one byte past the bound") << scriptOfBytes(int(scriptFileLimit) + 1).toUtf8();
    QTest::newRow("a byte that is not UTF-8") << QByteArray("// R = 4.7 k\xCE\xA9 \xFF\nexpr = x * 2\n");
}

// A kept script read with loss at start, then another script loaded with the
// Load button, and the window closed: the kept file is not replaced unasked;
// the close asks as for an edit. Before, any Load lifted the protection and
// the 1 MiB script was gone for the 31-byte one without a word.
void KeptScriptTest::readWithLossStaysProtected()
{
    QFETCH(QByteArray, bytes);
    writeBytes(kept, bytes);
    const QString small = dir.filePath(QStringLiteral("small.ms"));
    writeBytes(small, "expr = x * 3 // a small script\n");
    Session seen;
    session(QStringLiteral("load:") + small, &seen);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(seen.output, (QStringList{"box: SCRIPT NOT SAVED",
                                       "text: The calculator's script cannot be kept for the next session: "
                                           + readWithLossWord(kept) + "  " + saveElsewhere,
                                       savingButtons, "closed", "event loop result 0"}));
    QVERIFY(fileBytes(kept) == bytes);   // (not QCOMPARE: a megabyte in a failure message)
}

// Kept scripts with characters that the editor's plain text does not give
// back as they are: a no-break space (a blank there), a line or paragraph
// separator (line ends there).
void KeptScriptTest::untouchedScriptIsNotRewritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8: no-break space, line and paragraph separators")
        << QStringLiteral("def R\u00a04.7k\n// one\u2028two\u2029three\nexpr = x * R\n").toUtf8();
    QTest::newRow("Windows-1252: no-break space") << QByteArray("def R\xa0" "4.7k // 25 \xb0" "C\nexpr = x * R\n");
}

// Opened and closed untouched, such a script keeps its bytes. Before, every
// no-break space became a blank and each separator a line end, and the
// Windows-1252 file was written as UTF-8.
void KeptScriptTest::untouchedScriptIsNotRewritten()
{
    QFETCH(QByteArray, bytes);
    writeBytes(kept, bytes);
    Session seen;
    session(QStringLiteral("-"), &seen);
    QCOMPARE(seen.output, (QStringList{"closed", "event loop result 0"}));
    QCOMPARE(fileBytes(kept), bytes);
}

void KeptScriptTest::untouchedCopyClosingFirst_data()
{
    untouchedScriptIsNotRewritten_data();
}

// Two copies start on such a script; the untouched one closes first, then the
// one holding the user's edit: the edit is kept. Before, the untouched copy
// rewrote the file, and the other then found it changed and kept nothing.
void KeptScriptTest::untouchedCopyClosingFirst()
{
    QFETCH(QByteArray, bytes);
    writeBytes(kept, bytes);
    const QByteArray edit = "expr = the edit of the other copy\n";
    const QString put = dir.filePath(QStringLiteral("edit.ms"));
    writeBytes(put, edit);
    const QString shown[2] = {dir.filePath(QStringLiteral("untouched.txt")), dir.filePath(QStringLiteral("edited.txt"))};
    QProcess *children[2] = {start(shown[0], QStringLiteral("-"), {QStringLiteral("race")}),
                             start(shown[1], put, {QStringLiteral("race")})};
    for (QProcess *child : children) {
        while (!child->canReadLine())
            QVERIFY2(child->waitForReadyRead(int(timeBudgetMs(60000))), "no copy got ready");
        QCOMPARE(child->readLine(), QByteArray("ready\n"));
    }
    Session sessions[2];
    for (int c = 0; c < 2; ++c) {
        children[c]->write("go 0\n");   // now
        QVERIFY(children[c]->waitForBytesWritten(5000));
        finish(children[c], shown[c], &sessions[c]);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(sessions[0].output, (QStringList{"closed", "event loop result 0"}));
    QCOMPARE(sessions[1].output, (QStringList{"closed", "event loop result 0"}));
    QCOMPARE(fileBytes(kept), edit);
}

// The lock file's folder, or the file itself, made ready for a session as the
// user nobody when the test runs as root (root reads and removes any file).
static bool forNobody(const QString &path)
{
    return ::geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
}

void KeptScriptTest::lockFileNoCopyHolds_data()
{
    QTest::addColumn<QString>("lockIs");
    QTest::addColumn<QString>("problem");   // "" : another running copy holds it
    // What to do, when this user cannot remove the file (%1: the script's folder).
    QTest::addColumn<QString>("remedy");
    QTest::newRow("a folder") << "folder" << "is a folder" << "";
    // Before, the box said to remove it, which rm -r could not.
    QTest::newRow("another user's folder holding a file")
        << "another user's folder, not empty" << "is a folder"
        << "removing it keeps the script again, but this user cannot: it is a folder that holds files, and it "
           "cannot be written (Permission denied)";
    // Opened to be read, a FIFO waits for a writer: the window hung for good.
    QTest::newRow("a FIFO") << "FIFO" << "is not a regular file" << "";
    QTest::newRow("a link to a FIFO") << "link to a FIFO" << "is not a regular file" << "";
    QTest::newRow("mode 000, left behind") << "mode 000"
                                           << "cannot be read (Permission denied), so which copy holds it "
                                              "cannot be told"
                                           << "";
    // This user cannot remove it: the box says who can. Before, it told the
    // user to remove it.
    QTest::newRow("another user's, left behind in a folder where only owners remove files")
        << "another user's"
        << "was left by a copy that no longer runs, and belongs to another user (root), so the program cannot "
           "take it over"
        << "removing it keeps the script again, but only its owner (root) or an administrator can: its folder %1 "
           "lets only a file's owner remove it";
    // The lock beside it, under which a lock left behind is taken over, is a
    // folder: it is named, and it is what to remove. Before, the lock was
    // said to be one that cannot be removed; removed, the next lock left
    // behind brought the question back.
    QTest::newRow("left behind, a folder beside it") << "folder beside"
                                                     << "cannot be taken over, since %1.rmlock beside it is a folder"
                                                     << "";
    // What the lock is for: a copy writing the script is waited for.
    QTest::newRow("held by a running copy") << "held" << "" << "";
}

// The script is edited and the window closed while a lock file that no copy
// holds stands beside the kept script. The close names the lock file and
// what is wrong with it, at once, and offers Save as; the lock and the kept
// script stay as they are. Before, the window did not answer for 5.1 s, then
// blamed "another running copy", every session until the lock was found; with
// a FIFO there (or a link to one) it never answered again.
void KeptScriptTest::lockFileNoCopyHolds()
{
    QFETCH(QString, lockIs);
    QFETCH(QString, problem);
    QFETCH(QString, remedy);
    const QString lock = kept + QStringLiteral(".lock");
    const QByteArray before = "expr = the script kept before\n";
    writeBytes(kept, before);
    const QString put = dir.filePath(QStringLiteral("edit.ms"));
    writeBytes(put, "expr = edited since start\n");
    const QString script = QFileInfo(kept).path();
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(QFile::setPermissions(script, QFileDevice::Permissions(0x7777)));
    std::unique_ptr<QLockFile> held;
    // The information a copy that no longer runs left in its lock.
    QProcess gone;
    gone.start(QStringLiteral("true"), QStringList());
    QVERIFY(gone.waitForStarted());
    const QByteArray leftBehind = QByteArray::number(gone.processId()) + "\nkeptscriptchild\n"
                                  + QSysInfo::machineHostName().toUtf8() + "\n";
    QVERIFY(gone.waitForFinished());
    QStringList options;
    // A FIFO is never opened here either: the test would hang as the window did.
    const bool fifo = lockIs.endsWith(QLatin1String("FIFO"));
    if (lockIs == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(lock));
    } else if (lockIs == QLatin1String("another user's folder, not empty")) {
        if (::geteuid() != 0)
            QSKIP("only root makes a folder of another user");
        QVERIFY(QDir().mkdir(lock));
        QVERIFY(::chmod(QFile::encodeName(lock).constData(), 0755) == 0);
        writeBytes(lock + QStringLiteral("/inside"), "a file of root's\n");
        QVERIFY(forNobody(kept));
        options << QStringLiteral("as-nobody");
    } else if (fifo) {
        const QString pipe = lockIs == QLatin1String("FIFO") ? lock : dir.filePath(QStringLiteral("pipe"));
        QFile::remove(pipe);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(pipe == lock || QFile::link(pipe, lock));
    } else if (lockIs == QLatin1String("mode 000")) {
        writeBytes(lock, leftBehind);
        QVERIFY(QFile::setPermissions(lock, QFileDevice::Permissions()));
        QVERIFY(forNobody(lock) && forNobody(kept));
        options << QStringLiteral("as-nobody");
    } else if (lockIs == QLatin1String("folder beside")) {
        writeBytes(lock, leftBehind);
        QVERIFY(QDir().mkdir(lock + QStringLiteral(".rmlock")));
    } else if (lockIs == QLatin1String("another user's")) {
        if (::geteuid() != 0)
            QSKIP("only root makes a file of another user");
        writeBytes(lock, leftBehind);
        QVERIFY(::chmod(QFile::encodeName(script).constData(), 01777) == 0);
        QVERIFY(forNobody(kept));
        options << QStringLiteral("as-nobody");
    } else {
        held = std::make_unique<QLockFile>(lock);
        QVERIFY(held->tryLock(0));
    }
    if (QTest::currentTestFailed())
        return;
    // (A user other than root cannot read the lock of mode 000.)
    const QByteArray lockBefore =
        fifo ? QByteArray() : lockIs == QLatin1String("mode 000") ? leftBehind : fileBytes(lock);

    Session seen;
    session(put, &seen, options);
    held.reset();
    QVERIFY(::chmod(QFile::encodeName(script).constData(), 0777) == 0);
    const bool lockWasFolder = QFileInfo(lock).isDir();
    struct stat lockKind = {};
    QVERIFY(::stat(QFile::encodeName(lock).constData(), &lockKind) == 0 || lockIs == QLatin1String("held"));
    QCOMPARE(S_ISFIFO(lockKind.st_mode), fifo);
    QCOMPARE(QFileInfo(lock).isSymLink(), lockIs == QLatin1String("link to a FIFO"));
    QVERIFY(fifo || QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            || !QFile::exists(lock));
    const QByteArray lockAfter = fifo ? QByteArray() : fileBytes(lock);
    const bool lockHeldAFile = QFile::remove(lock + QStringLiteral("/inside"));
    QVERIFY(QDir().rmdir(lock) || QFile::remove(lock) || lockIs == QLatin1String("held"));
    const QString takeover = lock + QStringLiteral(".rmlock");
    const bool takeoverWasFolder = QFileInfo(takeover).isDir();
    QVERIFY(!takeoverWasFolder || QDir().rmdir(takeover));
    if (QTest::currentTestFailed())
        return;

    const QString why = problem.isEmpty()
                            ? QDir::toNativeSeparators(kept)
                                  + " is being written by another running copy of the program, so it is not "
                                    "written over."
                            : QDir::toNativeSeparators(kept) + " is not written: its lock file "
                                  + QDir::toNativeSeparators(lock) + " "
                                  + (problem.contains(QLatin1String("%1")) ? problem.arg(QDir::toNativeSeparators(lock))
                                                                          : problem)
                                  + ". Copies of the program take that file in turn to write the script; "
                                  + (remedy.contains(QLatin1String("%1"))
                                         ? remedy.arg(QDir::toNativeSeparators(script))
                                     : !remedy.isEmpty()
                                         ? remedy
                                         : "remove "
                                               + (takeoverWasFolder ? QDir::toNativeSeparators(takeover)
                                                                    : QStringLiteral("it"))
                                               + " to keep the script again")
                                  + ".";
    QCOMPARE(seen.output, (QStringList{"box: SCRIPT NOT SAVED",
                                       "text: The calculator's script cannot be kept for the next session: " + why
                                           + "  " + saveElsewhere,
                                       savingButtons, "closed", "event loop result 0"}));
    QCOMPARE(fileBytes(kept), before);
    if (problem.isEmpty()) {
        QVERIFY2(seen.closeMs >= 4500, qPrintable(QStringLiteral("%1 ms").arg(seen.closeMs)));
        return;
    }
    QCOMPARE(lockWasFolder, lockIs.contains(QLatin1String("folder")) && lockIs != QLatin1String("folder beside"));
    QCOMPARE(lockHeldAFile, lockIs == QLatin1String("another user's folder, not empty"));
    QCOMPARE(takeoverWasFolder, lockIs == QLatin1String("folder beside"));
    QCOMPARE(lockAfter, lockBefore);
    // (That a lock no copy holds is not waited for, as one a copy holds is
    // for 5 s, tst_lockfile shows with a wait no busy machine comes near.)
}

void KeptScriptTest::lockLeftBehindBlocker_data()
{
    QTest::addColumn<bool>("besideIsInTheWay");   // the lock beside it blocks, not the lock itself
    QTest::addColumn<QString>("problem");          // %1: the lock beside it
    QTest::addColumn<QString>("remedy");           // %1: the lock beside it, %2: the script's folder
    // Before, the box blamed the lock, "cannot be removed ... remove it":
    // removed, the next lock left behind blocked again.
    QTest::newRow("another user's lock beside it, in a folder where only owners remove files")
        << true
        << "was left by a copy that no longer runs, and cannot be taken over while %1 stands beside it, which "
           "a copy holds only while it takes a lock over"
        << "removing %1 keeps the script again, but only its owner (root) or an administrator can: its folder "
           "%2 lets only a file's owner remove it";
    // Before, "cannot be removed", which rm does.
    QTest::newRow("another user's lock in the user's own folder")
        << false
        << "was left by a copy that no longer runs, and belongs to another user (root), so the program cannot "
           "take it over"
        << "remove it to keep the script again";
}

// A lock left behind that the user's copy cannot take over: the close names
// the file that stands in the way and says truly whether the user can
// remove it; once that file alone is gone, the next session keeps the
// script, taking the lock left behind over.
void KeptScriptTest::lockLeftBehindBlocker()
{
    QFETCH(bool, besideIsInTheWay);
    QFETCH(QString, problem);
    QFETCH(QString, remedy);
    if (::geteuid() != 0)
        QSKIP("only root makes a file of another user");
    const QString script = QFileInfo(kept).path();
    const QString lock = kept + QStringLiteral(".lock");
    const QString beside = lock + QStringLiteral(".rmlock");
    const QByteArray before = "expr = the script kept before\n";
    const QByteArray edit = "expr = edited since start\n";
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    writeBytes(kept, before);
    const QString put = dir.filePath(QStringLiteral("edit.ms"));
    writeBytes(put, edit);
    QProcess gone;
    gone.start(QStringLiteral("true"), QStringList());
    QVERIFY(gone.waitForStarted());
    const QByteArray leftBehind = QByteArray::number(gone.processId()) + "\nkeptscriptchild\n"
                                  + QSysInfo::machineHostName().toUtf8() + "\n";
    QVERIFY(gone.waitForFinished());
    const QByteArray folder = QFile::encodeName(script);
    writeBytes(lock, leftBehind);
    if (besideIsInTheWay) {
        // The session's own lock left behind, and root's beside it, which
        // the session can neither read nor remove.
        QVERIFY(::chmod(folder.constData(), 01777) == 0);
        QVERIFY(forNobody(lock));
        writeBytes(beside, leftBehind);
        QVERIFY(::chmod(QFile::encodeName(beside).constData(), 0600) == 0);
    } else {
        // The session's own folder, and root's lock in it, which the session
        // can remove but not open.
        QVERIFY(::chown(folder.constData(), 65534, 65534) == 0 && ::chmod(folder.constData(), 0755) == 0);
    }
    QVERIFY(forNobody(kept));
    if (QTest::currentTestFailed())
        return;

    Session blocked, after;
    session(put, &blocked, {QStringLiteral("as-nobody")});
    const QByteArray keptThen = fileBytes(kept);
    const QString inTheWay = besideIsInTheWay ? beside : lock;
    const bool wasThere = QFile::exists(inTheWay);
    QVERIFY(QFile::remove(inTheWay));
    session(put, &after, {QStringLiteral("as-nobody")});
    QFile::remove(lock);
    QFile::remove(beside);
    QVERIFY(::chown(folder.constData(), 0, 0) == 0 && ::chmod(folder.constData(), 0777) == 0);
    if (QTest::currentTestFailed())
        return;

    const QString native = QDir::toNativeSeparators(beside);
    const QString why = QDir::toNativeSeparators(kept) + " is not written: its lock file "
                        + QDir::toNativeSeparators(lock) + " "
                        + (problem.contains(QLatin1String("%1")) ? problem.arg(native) : problem)
                        + ". Copies of the program take that file in turn to write the script; "
                        + (remedy.contains(QLatin1String("%2")) ? remedy.arg(native, QDir::toNativeSeparators(script))
                                                                : remedy)
                        + ".";
    QCOMPARE(blocked.output, (QStringList{"box: SCRIPT NOT SAVED",
                                          "text: The calculator's script cannot be kept for the next session: "
                                              + why + "  " + saveElsewhere,
                                          savingButtons, "closed", "event loop result 0"}));
    QCOMPARE(keptThen, before);
    QVERIFY(wasThere);
    QCOMPARE(after.output, (QStringList{"closed", "event loop result 0"}));
    QCOMPARE(fileBytes(kept), edit);
}

void KeptScriptTest::readOnlyKeptScript_data()
{
    // What the user cannot write: "folder" (and the script, another user's),
    // "folder, script writable" or "script".
    QTest::addColumn<QString>("readOnly");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("lossy");   // read with loss at start
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool lossy;
    } scripts[] = {
        {"1,048,577 bytes", scriptOfBytes(int(scriptFileLimit) + 1).toUtf8(), true},
        {"a stray byte", QByteArray("// caf\xE9 \xCE\xA9\nexpr = x * 2\n"), true},
        {"a NUL byte", QByteArray("expr = x * 3\niter\0ate 2\n", 24), true},
        {"Windows-1252", QByteArray("// Gr\xF6\xDF" "e 25 \xB0" "C\nexpr = x * 2\n"), false},
    };
    for (const char *readOnly : {"folder", "folder, script writable", "script"})
        for (const auto &script : scripts)
            QTest::addRow("%s read-only, %s", readOnly, script.name) << readOnly << script.bytes << script.lossy;
}

// Every file below folder, by its path under folder.
static QStringList filesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << QDir(folder).relativeFilePath(files.next());
    return found;
}

// A user who cannot write the kept script (its folder mode 555, or the script
// mode 444) keeps a script of their own in their data folder. A session left
// untouched writes nothing there; an edit of a script read with loss is not
// written there either, where every later start would read it in place of
// the whole script; the close asks as for any script not kept. Before, the
// untouched exit copied the script there cut at 1,048,575 bytes, with U+FFFD
// for the stray byte, with only the 17 bytes before the NUL, or as UTF-8, and
// every later start read that copy without a word. A folder mode 555 beside
// a script the user may write is the same: every save there fails (before,
// each close asked, blaming the file).
void KeptScriptTest::readOnlyKeptScript()
{
    QFETCH(QString, readOnly);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, lossy);
    const QString script = QFileInfo(kept).path();
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(::chmod(QFile::encodeName(script).constData(), 0777) == 0);
    QFile::remove(kept);   // made anew, this user's (an earlier session may have left it to nobody)
    writeBytes(kept, bytes);
    // Root writes any file; the session then runs as the user nobody, for
    // whom the folder and the script are another user's. A user other than
    // root owns both, and cannot write them once their modes say so (the
    // script in another user's folder is that user's too).
    const bool folder = readOnly.startsWith(QLatin1String("folder"));
    const bool scriptWritable = readOnly == QLatin1String("folder, script writable");
    QVERIFY(!folder || ::chmod(QFile::encodeName(script).constData(), 0555) == 0);
    QVERIFY(::chmod(QFile::encodeName(kept).constData(), (folder && ::geteuid() == 0) || scriptWritable ? 0644 : 0444)
            == 0);
    QVERIFY(!scriptWritable || forNobody(kept));
    QTemporaryDir userData(dir.filePath(QStringLiteral("data-XXXXXX")));
    QVERIFY(QFile::setPermissions(userData.path(), QFileDevice::Permissions(0x7777)));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), userData.path());
    const QString put = dir.filePath(QStringLiteral("edit.ms"));
    writeBytes(put, "expr = edited since start\n");
    if (QTest::currentTestFailed())
        return;

    Session untouched, edited;
    session(QStringLiteral("-"), &untouched, {QStringLiteral("as-nobody")}, environment);
    const QStringList untouchedWrote = filesBelow(userData.path());
    session(put, &edited, {QStringLiteral("as-nobody")}, environment);
    const QStringList editWrote = filesBelow(userData.path());
    QVERIFY(::chmod(QFile::encodeName(script).constData(), 0777) == 0);
    QVERIFY(::chmod(QFile::encodeName(kept).constData(), 0644) == 0);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(untouched.output, (QStringList{"closed", "event loop result 0"}));
    QCOMPARE(untouchedWrote, QStringList());
    QVERIFY(fileBytes(kept) == bytes);   // (not QCOMPARE: a megabyte in a failure message)
    if (!lossy) {
        // Read whole: the edit is the user's own script from now on.
        QCOMPARE(edited.output, (QStringList{"closed", "event loop result 0"}));
        QCOMPARE(editWrote.size(), 1);
        QVERIFY2(editWrote[0].endsWith(QLatin1String("/sys/script/_latestMathEditor.ms")), qPrintable(editWrote[0]));
        QCOMPARE(fileBytes(userData.filePath(editWrote[0])), QByteArray("expr = edited since start\n"));
        return;
    }
    QCOMPARE(editWrote, QStringList());
    QCOMPARE(edited.output.size(), 5);
    QCOMPARE(edited.output[0], QStringLiteral("box: SCRIPT NOT SAVED"));
    const QString copy = QDir::toNativeSeparators(QDir(userData.path()).absolutePath());
    const QString why = " is not written: the kept script " + QDir::toNativeSeparators(kept)
                        + " was read with loss (see the log), and every later start would read this copy in "
                          "its place, without what could not be read.";
    QVERIFY2(edited.output[1].startsWith("text: The calculator's script cannot be kept for the next session: "
                                         + copy + "/")
                 && edited.output[1].endsWith(why + "  " + saveElsewhere),
             qPrintable(edited.output[1]));
    QCOMPARE(edited.output.mid(2), (QStringList{savingButtons, "closed", "event loop result 0"}));
}

// The script's folder made read-only while the window is open (the script
// itself stays writable): the close names the folder, which is what keeps the
// script from being written. Before, it named the script file.
void KeptScriptTest::readOnlyFolderIsNamed()
{
    const QString script = QFileInfo(kept).path();
    const QByteArray folder = QFile::encodeName(script);
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(::chmod(folder.constData(), 0777) == 0);
    const QByteArray before = "expr = the script kept before\n";
    writeBytes(kept, before);
    QVERIFY(forNobody(kept));
    const QString put = dir.filePath(QStringLiteral("edit.ms"));
    writeBytes(put, "expr = edited since start\n");
    const QString shown = dir.filePath(QStringLiteral("shown.txt"));
    QFile::remove(shown);
    QProcess *child = start(shown, put, {QStringLiteral("wait"), QStringLiteral("as-nobody")});
    QList<QByteArray> said;
    const bool ready = readUntil(child, "ready", &said);
    const bool madeReadOnly = ::chmod(folder.constData(), 0555) == 0;
    QVERIFY(!ready || ::kill(pid_t(child->processId()), SIGTERM) == 0);
    Session seen;
    finish(child, shown, &seen, SIGTERM);
    QVERIFY(::chmod(folder.constData(), 0777) == 0);
    QVERIFY(ready);
    QVERIFY(madeReadOnly);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(seen.output, (QStringList{"box: SCRIPT NOT SAVED",
                                       "text: The calculator's script cannot be kept for the next session: "
                                           + QDir::toNativeSeparators(kept) + ": its folder "
                                           + QDir::toNativeSeparators(script)
                                           + " cannot be written (Permission denied)  " + saveElsewhere,
                                       savingButtons}));
    QCOMPARE(fileBytes(kept), before);
}

// The script kept in the user's data folder while its own folder could not
// be written, then that folder writable again: the copy there, the newer of
// the two, is the script the next start shows and the next close writes; the
// older one beside the program is left as it is. Before, the start showed the
// older script without a word, and the close wrote over it, the newer copy
// left unseen.
void KeptScriptTest::newerCopyInTheDataFolder()
{
    const QString script = QFileInfo(kept).path();
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(::chmod(QFile::encodeName(script).constData(), 0777) == 0);
    QFile::remove(kept);
    const QByteArray older = "expr = the script before its folder was read-only\n";
    writeBytes(kept, older);
    {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QTemporaryDir home(dir.filePath(QStringLiteral("data-XXXXXX")));
    // (below the data folder under the program's name, then sys/)
    const QString copy = home.filePath(QStringLiteral("quarvel/sys/script/_latestMathEditor.ms"));
    QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
    const QByteArray newer = "expr = kept while the folder was read-only\n";
    writeBytes(copy, newer);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    const QString put = dir.filePath(QStringLiteral("edit.ms"));
    writeBytes(put, "expr = edited since start\n");
    if (QTest::currentTestFailed())
        return;

    Session untouched, edited;
    session(QStringLiteral("-"), &untouched, {}, environment);
    session(put, &edited, {}, environment);
    QCOMPARE(untouched.shown.trimmed(), QString::fromUtf8(newer).trimmed());
    QCOMPARE(edited.output, (QStringList{"closed", "event loop result 0"}));
    QCOMPARE(fileBytes(copy), QByteArray("expr = edited since start\n"));
    QCOMPARE(fileBytes(kept), older);
}

void KeptScriptTest::dataFolderThatCannotBeMade_data()
{
    // What stands where the user's data folder (XDG_DATA_HOME) would be made.
    QTest::addColumn<QString>("dataHome");   // "read-only folder above", "file"
    QTest::addColumn<QString>("why");        // %1: the blocker
    QTest::newRow("a folder above it that cannot be written")
        << "read-only folder above" << "%1 cannot be written (Permission denied)";
    QTest::newRow("a file in its place") << "file" << "%1 is not a folder";
}

// The script's folder read-only, so the script is kept in the user's data
// folder, which cannot be made: the close names that folder and what keeps it
// from being made. Before, it said "...: No such file or directory" of the
// script file, which no save was to find there.
void KeptScriptTest::dataFolderThatCannotBeMade()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, why);
    const QString script = QFileInfo(kept).path();
    const QByteArray folder = QFile::encodeName(script);
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(::chmod(folder.constData(), 0777) == 0);
    QFile::remove(kept);   // made anew, this user's (an earlier session may have left it to nobody)
    const QByteArray before = "expr = the script kept before\n";
    writeBytes(kept, before);
    const QString put = dir.filePath(QStringLiteral("edit.ms"));
    writeBytes(put, "expr = edited since start\n");
    QTemporaryDir above(dir.filePath(QStringLiteral("above-XXXXXX")));
    QString blocker = above.path();
    const QString home = above.filePath(QStringLiteral("data"));
    if (dataHome == QLatin1String("file")) {
        writeBytes(home, "a file where the data folder would be\n");
        blocker = home;
    }
    QVERIFY(::chmod(QFile::encodeName(above.path()).constData(), 0555) == 0);
    QVERIFY(::chmod(folder.constData(), 0555) == 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
    Session seen;
    session(put, &seen, {QStringLiteral("as-nobody")}, environment);
    QVERIFY(::chmod(folder.constData(), 0777) == 0);
    QVERIFY(::chmod(QFile::encodeName(above.path()).constData(), 0777) == 0);
    if (QTest::currentTestFailed())
        return;

    // The user's copy lives below the data folder under the program's own
    // names, then the kept script's path under sys/.
    const QString native = QRegularExpression::escape(QDir::toNativeSeparators(home));
    const QString copyFolder = native + QStringLiteral("/[^ ]+/sys/script");
    const QRegularExpression said(
        QStringLiteral("^text: The calculator's script cannot be kept for the next session: (%1)/_latestMathEditor\\.ms: "
                       "its folder (%1) does not exist and cannot be made: %2  %3$")
            .arg(copyFolder, QRegularExpression::escape(why.arg(QDir::toNativeSeparators(blocker))),
                 QRegularExpression::escape(QLatin1String(saveElsewhere))));
    QCOMPARE(seen.output.size(), 5);
    QCOMPARE(seen.output[0], QStringLiteral("box: SCRIPT NOT SAVED"));
    const QRegularExpressionMatch match = said.match(seen.output[1]);
    QVERIFY2(match.hasMatch(), qPrintable(seen.output[1]));
    QCOMPARE(match.captured(1), match.captured(2));
    QCOMPARE(seen.output.mid(2), (QStringList{savingButtons, "closed", "event loop result 0"}));
    QCOMPARE(fileBytes(kept), before);
}

void KeptScriptTest::signalsOfPipeTerminalSessionAndLimits_data()
{
    QTest::addColumn<int>("signal");
    // How it comes: "kill" from outside, "kill while it closes" (from
    // outside, while the user's own close asks), "closed pipe" (the Polynomials
    // page's trace written to a standard output whose reader has gone, as in
    // quarvel | head -1), "background terminal" (the trace written by a job a
    // shell runs in the background, to a terminal under stty tostop).
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("ignoredAtStart");
    QTest::addColumn<bool>("lockFolder");     // a folder in the lock's place: the close asks
    QTest::addColumn<bool>("keepOpenOnce");   // the first question answered "Keep the window open"
    QTest::addColumn<bool>("ends");           // the signal ends the program, through its close
    const QString kill = QStringLiteral("kill");
    // The user, a shell, a session or a limit asks the program to end.
    QTest::newRow("SIGTERM") << int(SIGTERM) << kill << false << false << false << true;
    QTest::newRow("SIGHUP (the terminal closed)") << int(SIGHUP) << kill << false << false << false << true;
    QTest::newRow("SIGINT (Ctrl+C in the terminal)") << int(SIGINT) << kill << false << false << false << true;
    QTest::newRow("SIGQUIT (Ctrl+\\ in the terminal)") << int(SIGQUIT) << kill << false << false << false << true;
    QTest::newRow("SIGXCPU (the CPU-time limit)") << int(SIGXCPU) << kill << false << false << false << true;
    QTest::newRow("SIGTERM, the script cannot be kept") << int(SIGTERM) << kill << false << true << false << true;
    QTest::newRow("SIGINT, the script cannot be kept") << int(SIGINT) << kill << false << true << false << true;
    QTest::newRow("SIGTERM, the window kept open once") << int(SIGTERM) << kill << false << true << true << true;
    // The user's answer decides; once it closes the window, the signal ends
    // the program.
    QTest::newRow("SIGINT while the user's own close asks")
        << int(SIGINT) << "kill while it closes" << false << true << false << true;
    // Started in the background by a script, or under nohup: the signal does
    // nothing, as the one who started the program asked.
    QTest::newRow("SIGINT ignored from the start") << int(SIGINT) << kill << true << false << false << false;
    QTest::newRow("SIGQUIT ignored from the start") << int(SIGQUIT) << kill << true << false << false << false;
    QTest::newRow("SIGHUP ignored from the start (nohup)") << int(SIGHUP) << kill << true << false << false << false;
    // A read or a write that fails or waits: the program goes on.
    QTest::newRow("SIGPIPE") << int(SIGPIPE) << kill << false << false << false << false;
    QTest::newRow("SIGTTOU") << int(SIGTTOU) << kill << false << false << false << false;
    QTest::newRow("SIGTTIN") << int(SIGTTIN) << kill << false << false << false << false;
    QTest::newRow("SIGXFSZ") << int(SIGXFSZ) << kill << false << false << false << false;
    QTest::newRow("SIGPIPE of a trace to a closed pipe")
        << int(SIGPIPE) << "closed pipe" << false << false << false << false;
    QTest::newRow("SIGTTOU of a trace from the background, stty tostop")
        << int(SIGTTOU) << "background terminal" << false << false << false << false;
    // No signal at all: a reader that reads nothing (a pager not scrolled
    // on) leaves the pipe full, and a trace would wait in its write, the
    // window with it, deaf to the signal that asks it to end.
    QTest::newRow("a trace to a pipe that is full") << int(SIGPIPE) << "full pipe" << false << false << false << false;
}

// The script edited, then a signal whose default action would end or stop the
// program. One that asks the program to end (a log-out, `kill`, a closed
// terminal, Ctrl+C in it, a CPU-time limit) ends it through its close, which
// keeps the script, or shows its box where the script cannot be kept; once
// closed, the program ends by that same signal, as a shell and timeout expect.
// "Keep the window open" keeps it running. Any other goes by: the program
// neither ends nor stops, and a SIGTERM ends it with the edit kept. Before,
// the program exited with status 0 after the close, and a SIGPIPE (the trace
// to a pipe whose reader had gone) ended it at once with the edit lost; a
// SIGTTOU stopped the whole window until `fg`.
void KeptScriptTest::signalsOfPipeTerminalSessionAndLimits()
{
    QFETCH(int, signal);
    QFETCH(QString, cause);
    QFETCH(bool, ignoredAtStart);
    QFETCH(bool, lockFolder);
    QFETCH(bool, keepOpenOnce);
    QFETCH(bool, ends);
    const QString lock = kept + QStringLiteral(".lock");
    const QByteArray &before = keptBefore, &edit = editedText;
    const QString put = keptAndEdit();
    const QString shown = dir.filePath(QStringLiteral("shown.txt"));
    QStringList options{QStringLiteral("wait")};
    if (keepOpenOnce)
        options << QStringLiteral("keep-open-once");
    const bool kill = cause.startsWith(QLatin1String("kill"));
    const bool ownClose = cause == QLatin1String("kill while it closes");
    if (!kill)
        options << QStringLiteral("trace") << QStringLiteral("say-on-stderr");
    if (ownClose)
        options << QStringLiteral("close-slowly");
    QVERIFY(!lockFolder || QDir().mkdir(lock));

    // What the child says comes on its standard output, or on its standard
    // error when the standard output is the one under test.
    QProcess *child = nullptr;
    int terminal = -1;
    const bool background = cause == QLatin1String("background terminal");
    int unread = -1;   // the end of a pipe that nobody reads
    if (cause == QLatin1String("closed pipe") || cause == QLatin1String("full pipe")) {
        int pipeEnds[2];
        QVERIFY(::pipe2(pipeEnds, O_CLOEXEC) == 0);
        if (cause == QLatin1String("full pipe")) {
            // Filled to the last byte, then a pipe that waits as a program's
            // standard output does.
            unread = pipeEnds[0];
            QVERIFY(::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK) == 0);
            const QByteArray block(4096, 'x');
            while (::write(pipeEnds[1], block.constData(), block.size()) > 0) {
            }
            QVERIFY(::write(pipeEnds[1], "x", 1) < 0 && errno == EAGAIN);
            QVERIFY(::fcntl(pipeEnds[1], F_SETFL, 0) == 0);
        } else {
            ::close(pipeEnds[0]);   // the reader has gone
        }
        child = new SessionProcess(0, this, pipeEnds[1]);
        child->setProcessChannelMode(QProcess::SeparateChannels);
        child->setReadChannel(QProcess::StandardError);
        child->setProgram(dir.filePath(QStringLiteral("keptscriptchild")));
        child->setArguments(QStringList{shown, put} + options);
        child->start();
        ::close(pipeEnds[1]);
    } else if (background) {
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0)
            QSKIP("no pseudo-terminal to run a shell's background job on");
        const QString side = QString::fromLocal8Bit(::ptsname(terminal));
        // A shell of a session of its own on the terminal, with job control:
        // its job runs in a process group of its own, in the background.
        const QString script = QStringLiteral(
            "stty tostop || exit 9; set -m; \"$0\" \"$@\" & echo \"job $!\" >&2; wait $!; echo \"status $?\" >&2");
        child = new SessionProcess(0, this);
        child->setStandardInputFile(side);
        child->setStandardOutputFile(side);
        child->setReadChannel(QProcess::StandardError);
        child->setProgram(QStringLiteral("setsid"));
        child->setArguments(QStringList{"--ctty", "bash", "-c", script, dir.filePath(QStringLiteral("keptscriptchild")),
                                        shown, put}
                            + options);
        child->start();
    } else {
        child = start(shown, put, options, QProcessEnvironment::systemEnvironment(), ignoredAtStart ? signal : 0);
    }
    QList<QByteArray> said;
    qint64 pid = child->processId();
    if (background) {
        // The shell names its job.
        while (said.isEmpty() || !said.last().startsWith("job ")) {
            if (!child->waitForReadyRead(int(timeBudgetMs(10000))))
                break;
            while (child->canReadLine())
                said << child->readLine().trimmed();
        }
        if (!said.isEmpty() && said.last().startsWith("job "))
            pid = said.last().mid(4).toLongLong();
    }
    const bool ready = readUntil(child, "ready", &said, pid);
    const bool stopped = isStopped(pid);
    bool stillIgnored = false, ranOn = false, keptOpen = false;
    if (ready && ignoredAtStart)
        stillIgnored = ignores(pid, signal);
    if (ready && !ends) {
        // Goes by: neither ended nor stopped.
        const bool sent = !kill || ::kill(pid_t(pid), signal) == 0;
        QThread::msleep(500);
        ranOn = sent && child->state() == QProcess::Running && !isStopped(pid);
    }
    if (ready && keepOpenOnce) {
        QVERIFY(::kill(pid_t(pid), signal) == 0);
        keptOpen = readUntil(child, savingButtons, &said) && !child->waitForFinished(500);
    }
    const bool asking = ownClose && ready && readUntil(child, savingButtons, &said);
    QVERIFY(!ready || ::kill(pid_t(pid), ends ? signal : SIGTERM) == 0);
    if (stopped) {
        ::kill(pid_t(pid), SIGKILL);
        ::kill(pid_t(pid), SIGCONT);
    }
    Session seen;
    finish(child, shown, &seen, background ? 0 : ends ? signal : SIGTERM);
    if (unread >= 0)
        ::close(unread);
    QByteArray onTerminal;
    if (terminal >= 0) {
        char bytes[4096];
        ::fcntl(terminal, F_SETFL, O_NONBLOCK);
        for (ssize_t n; (n = ::read(terminal, bytes, sizeof bytes)) > 0;)
            onTerminal.append(bytes, int(n));
        ::close(terminal);
    }
    QVERIFY(!lockFolder || QDir().rmdir(lock));
    QVERIFY2(!stopped, "the window was stopped");
    QVERIFY2(ready, qPrintable(said.join('\n')));
    QCOMPARE(stillIgnored, ignoredAtStart);
    QCOMPARE(ranOn, !ends);
    QCOMPARE(keptOpen, keepOpenOnce);
    QCOMPARE(asking, ownClose);
    if (QTest::currentTestFailed())
        return;
    if (background) {
        // A shell sees the job killed by the signal: 128 + its number.
        QCOMPARE(seen.output.last(), QStringLiteral("status %1").arg(128 + SIGTERM));
        // The trace reached the terminal.
        QVERIFY2(onTerminal.contains("Column of divided order differences 1"), onTerminal.constData());
    }
    if (!lockFolder) {
        QCOMPARE(fileBytes(kept), edit);
        return;
    }
    // (The question the user's own close asked was read above.)
    if (ownClose) {
        QCOMPARE(seen.output, QStringList());
        QCOMPARE(fileBytes(kept), before);
        return;
    }
    const QStringList box = seen.output.mid(seen.output.size() - 3);
    QCOMPARE(box.size(), 3);
    QCOMPARE(box[0], QStringLiteral("box: SCRIPT NOT SAVED"));
    QVERIFY2(box[1].contains(QDir::toNativeSeparators(lock) + " is a folder"), qPrintable(box[1]));
    QCOMPARE(box[2], QString::fromLatin1(savingButtons));
    QCOMPARE(fileBytes(kept), before);
}

// The script edited, then the X server gone (a closed remote session, a
// crashed display): the program cannot go on, and keeps the script as a
// fatal error does. Before, the edit was gone. Runs on a display of its own
// (Xvfb), which the test ends.
void KeptScriptTest::lostDisplayKeepsTheScript()
{
    XvfbDisplay server;
    const QString display = server.name();
    if (display.isEmpty())
        QSKIP(qPrintable(server.why()));

    const QString put = keptAndEdit();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    const QString shown = dir.filePath(QStringLiteral("shown.txt"));
    bool ready = false;
    QProcess *child = startWaiting(shown, put, &ready, environment);
    child->deleteLater();
    QVERIFY(server.end());
    const bool ended = child->waitForFinished(int(timeBudgetMs(30000)));
    if (!ended)
        child->kill();
    QVERIFY(ready);
    QVERIFY(ended);
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(fileBytes(kept), editedText);
}

void KeptScriptTest::closedStandardStreams_data()
{
    QTest::addColumn<QList<int>>("closed");
    QTest::addColumn<bool>("onDisplay");   // on an X display of its own (Xvfb), else off screen
    QTest::newRow("input") << QList<int>{0} << false;
    QTest::newRow("output") << QList<int>{1} << false;
    QTest::newRow("error output") << QList<int>{2} << false;
    QTest::newRow("output and error output") << QList<int>{1, 2} << false;
    QTest::newRow("all three") << QList<int>{0, 1, 2} << false;
    QTest::newRow("output, on an X display") << QList<int>{1} << true;
    QTest::newRow("all three, on an X display") << QList<int>{0, 1, 2} << true;
}

// Started with standard streams closed (`quarvel >&- 2>err.txt </dev/null`,
// as some launchers and scripts start a program), the program has each of
// them on the null device from its start, so that a trace (the Polynomials
// page's, written to the standard output) and any warning go nowhere: the
// window answers, and a SIGTERM ends it with the edit kept. Before, the
// first things the program opened took those descriptors (the display's
// connection, the signal pipe), and the trace went into them.
void KeptScriptTest::closedStandardStreams()
{
    QFETCH(QList<int>, closed);
    QFETCH(bool, onDisplay);
    std::unique_ptr<XvfbDisplay> server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (onDisplay) {
        server.reset(new XvfbDisplay);
        if (server->name().isEmpty())
            QSKIP(qPrintable(server->why()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), server->name());
    }
    const QString put = keptAndEdit();
    const QString shown = dir.filePath(QStringLiteral("shown.txt"));

    auto *child = new SessionProcess(0, this);
    child->closing = closed;
    child->setProcessEnvironment(environment);
    child->setProgram(dir.filePath(QStringLiteral("keptscriptchild")));
    child->setArguments({shown, put, QStringLiteral("wait"), QStringLiteral("trace"), QStringLiteral("descriptors"),
                         QStringLiteral("say-on-9")});
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start();
    QList<QByteArray> said;
    const bool ready = readUntil(child, "ready", &said);
    QVERIFY(!ready || ::kill(pid_t(child->processId()), SIGTERM) == 0);
    Session seen;
    finish(child, shown, &seen, SIGTERM);
    QVERIFY2(ready, said.join('\n').constData());
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(said.contains("traced"), said.join('\n').constData());
    for (const int stream : closed)
        QVERIFY2(said.contains("fd " + QByteArray::number(stream) + ": /dev/null"), said.join('\n').constData());
    QCOMPARE(fileBytes(kept), editedText);
}

void KeptScriptTest::twoCopiesInTheLog_data()
{
    // The folder the script is kept in beside the program: "writable",
    // "read-only" (to the user nobody, when the test runs as root), "a file"
    // (a plain file in its place) or "a folder for the script" (the folder
    // writable, with a folder where the script would be).
    QTest::addColumn<QString>("folder");
    // Which copies there are: "none", "beside the program", "in the data
    // folder", "both, equal", "both, the data folder's newer", "both, the
    // program's newer".
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QString>("shown");   // the copy the start shows: "S" (beside the program), "U", "" (none)
    // What the log says of the two (%S the copy beside the program, %U the
    // one in the data folder, %F the folder beside the program); empty: nothing.
    QTest::addColumn<QString>("said");

    const QString readKept = QStringLiteral("The calculator's script is read from and kept in %U, since ");
    const QString otherDiffers = QStringLiteral("; the other copy, %S, differs from it and is left as it is.");
    QTest::newRow("writable, none") << "writable" << "none" << "" << "";
    QTest::newRow("writable, beside the program") << "writable" << "beside the program" << "S" << "";
    QTest::newRow("writable, in the data folder")
        << "writable" << "in the data folder" << "U" << readKept + "there is none in %F.";
    QTest::newRow("writable, both equal") << "writable" << "both, equal" << "U" << readKept + "it is newer than %S.";
    QTest::newRow("writable, both, the data folder's newer")
        << "writable" << "both, the data folder's newer" << "U" << readKept + "it is newer than the other copy" + otherDiffers;
    QTest::newRow("writable, both, the program's newer")
        << "writable" << "both, the program's newer" << "S"
        << "The calculator's script is read from and kept in %S, since it is newer than the other copy; the other "
           "copy, %U, differs from it and is left as it is.";
    const QString cannot = QStringLiteral("its folder %F cannot be written (Permission denied)");
    QTest::newRow("read-only, none")
        << "read-only" << "none" << "" << "The calculator's script is kept in %U, since " + cannot + ".";
    QTest::newRow("read-only, beside the program")
        << "read-only" << "beside the program" << "S"
        << "The calculator's script is read from %S and kept in %U, since " + cannot + ".";
    QTest::newRow("read-only, in the data folder") << "read-only" << "in the data folder" << "U" << readKept + cannot + ".";
    QTest::newRow("read-only, both equal") << "read-only" << "both, equal" << "U" << readKept + cannot + ".";
    QTest::newRow("read-only, both, the data folder's newer")
        << "read-only" << "both, the data folder's newer" << "U" << readKept + cannot + otherDiffers;
    QTest::newRow("read-only, both, the program's newer")
        << "read-only" << "both, the program's newer" << "U" << readKept + cannot + otherDiffers;
    const QString noFolder = QStringLiteral("its folder %F is not a folder");
    QTest::newRow("a file in the folder's place, none")
        << "a file" << "none" << "" << "The calculator's script is kept in %U, since " + noFolder + ".";
    QTest::newRow("a file in the folder's place, in the data folder")
        << "a file" << "in the data folder" << "U" << readKept + noFolder + ".";
    // Nothing is read from a folder, and it is no copy of the script. Before,
    // the log said the script was read from it ("… is read from %S and kept
    // in %U"), and that "the other copy, %S" was left as it was.
    const QString isFolder = QStringLiteral("%S is a folder");
    QTest::newRow("a folder in the script's place, none")
        << "a folder for the script" << "none" << "" << "The calculator's script is kept in %U, since " + isFolder + ".";
    QTest::newRow("a folder in the script's place, in the data folder")
        << "a folder for the script" << "in the data folder" << "U" << readKept + isFolder + ".";
}

// Two kept copies of the script, the one beside the program and the one in
// the user's data folder (kept there while the program's folder could not be
// written): the start shows one, and the log says which one, why, and where
// the other is whenever the two differ; a reason names only files that are
// there. Before, a data folder's copy older than the one beside the program
// was passed over without a word, and with none beside the program the log
// gave as the reason "it is newer than" that file, which was not there.
void KeptScriptTest::twoCopiesInTheLog()
{
    QFETCH(QString, folder);
    QFETCH(QString, copies);
    QFETCH(QString, shown);
    QFETCH(QString, said);
    const QString script = QFileInfo(kept).path();
    const QByteArray scriptFolder = QFile::encodeName(script);
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(::chmod(scriptFolder.constData(), 0777) == 0);
    QFile::remove(kept);
    QTemporaryDir home(dir.filePath(QStringLiteral("data-XXXXXX")));
    QVERIFY(QFile::setPermissions(home.path(), QFileDevice::Permissions(0x7777)));
    const QString copy = home.filePath(QStringLiteral("quarvel/sys/script/_latestMathEditor.ms"));
    QVERIFY(QDir().mkpath(QFileInfo(copy).path()));

    const bool both = copies.startsWith(QLatin1String("both"));
    const QByteArray besideText = copies == QLatin1String("both, equal") ? "expr = the same in both\n"
                                                                         : "expr = beside the program\n";
    const QByteArray userText = copies == QLatin1String("both, equal") ? besideText : "expr = in the data folder\n";
    const QDateTime now = QDateTime::currentDateTime();
    auto put = [](const QString &path, const QByteArray &bytes, const QDateTime &time) {
        writeBytes(path, bytes);
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
    };
    const bool programsNewer = copies == QLatin1String("both, the program's newer");
    if (both || copies == QLatin1String("beside the program"))
        QVERIFY(put(kept, besideText, programsNewer ? now : now.addSecs(-3600)));
    if (both || copies == QLatin1String("in the data folder"))
        QVERIFY(put(copy, userText, programsNewer ? now.addSecs(-3600) : now));

    // The folder as the row says, and as it was once the session is over.
    struct Restore
    {
        QString script;
        ~Restore()
        {
            QDir(script + QStringLiteral("/_latestMathEditor.ms")).removeRecursively();
            if (QFileInfo(script).isFile())
                QFile::remove(script);
            QDir().mkpath(script);
            ::chmod(QFile::encodeName(script).constData(), 0777);
        }
    } restore{script};
    QStringList options{QStringLiteral("say-log")};
    if (folder == QLatin1String("read-only")) {
        // (the script, when there is one, is the user's own: the folder alone
        // keeps it from being written)
        QVERIFY(!QFileInfo::exists(kept) || forNobody(kept));
        QVERIFY(::chmod(scriptFolder.constData(), 0555) == 0);
        options << QStringLiteral("as-nobody");
    } else if (folder == QLatin1String("a file")) {
        QVERIFY(QDir(script).removeRecursively());
        writeBytes(script, "a file where the script's folder was\n");
    } else if (folder == QLatin1String("a folder for the script")) {
        QVERIFY(QDir().mkpath(kept));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    if (QTest::currentTestFailed())
        return;

    Session seen;
    session(QStringLiteral("-"), &seen, options, environment);
    if (QTest::currentTestFailed())
        return;
    const QString expectedShown = shown == QLatin1String("S")   ? QString::fromUtf8(besideText)
                                  : shown == QLatin1String("U") ? QString::fromUtf8(userText)
                                                                : QString();
    QCOMPARE(seen.shown.trimmed(), expectedShown.trimmed());
    QStringList logged;
    for (const QString &line : seen.output)
        if (line.startsWith(QLatin1String("log: The calculator's script")))
            logged << line.mid(5);
    const QStringList expected =
        said.isEmpty() ? QStringList()
                       : QStringList{QString(said)
                                         .replace(QLatin1String("%S"), QDir::toNativeSeparators(kept))
                                         .replace(QLatin1String("%U"), QDir::toNativeSeparators(copy))
                                         .replace(QLatin1String("%F"), QDir::toNativeSeparators(script))};
    QCOMPARE(logged, expected);
}

void KeptScriptTest::sameScriptWhateverNameStartsIt_data()
{
    QTest::addColumn<QString>("name");   // as startedAs
    QTest::newRow("a link named qv") << "link:qv";
    QTest::newRow("exec -a qv") << "qv";
    QTest::newRow("a launcher's name with a path and blanks") << "/opt/my tools/Quarvel Launcher";
    QTest::newRow("a link named quarvel-beta") << "link:quarvel-beta";
}

// The script kept in the user's data folder (here because a folder stands
// where the program keeps it: no user may write there) by a session started as
// "quarvel" is the one a session started under another name shows, and what
// that session keeps, the next one started as "quarvel" shows: one folder,
// below the data folder under the program's own name, whatever started it.
// Before, a link named qv read and wrote ~/.local/share/qv/…, the script kept
// before seemed gone, and the session's own work went where "quarvel" never
// looks.
void KeptScriptTest::sameScriptWhateverNameStartsIt()
{
    QFETCH(QString, name);
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(::chmod(QFile::encodeName(QFileInfo(kept).path()).constData(), 0777) == 0);
    QFile::remove(kept);
    QVERIFY(QDir().mkpath(kept));
    struct Restore
    {
        KeptScriptTest *test;
        QString kept;
        ~Restore()
        {
            test->startedAs.clear();
            QDir(kept).removeRecursively();
        }
    } restore{this, kept};
    QTemporaryDir home(dir.filePath(QStringLiteral("data-XXXXXX")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    const QString first = dir.filePath(QStringLiteral("first.ms"));
    writeBytes(first, "a=42\n");
    const QString then = dir.filePath(QStringLiteral("then.ms"));
    writeBytes(then, "a=42\nb=a/6\n");

    Session asQuarvel, asOther, backAsQuarvel;
    startedAs = QStringLiteral("quarvel");
    session(first, &asQuarvel, {}, environment);
    const QStringList keptBy = QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    startedAs = name;
    session(then, &asOther, {}, environment);
    startedAs = QStringLiteral("quarvel");
    session(QStringLiteral("-"), &backAsQuarvel, {}, environment);
    if (QTest::currentTestFailed())
        return;

    // The folder a start as "quarvel" has always had.
    QCOMPARE(keptBy, QStringList{"quarvel"});
    QCOMPARE(asOther.shown.trimmed(), QStringLiteral("a=42"));
    QCOMPARE(backAsQuarvel.shown.trimmed(), QStringLiteral("a=42\nb=a/6"));
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"quarvel"});
    QCOMPARE(fileBytes(home.filePath(QStringLiteral("quarvel/sys/script/_latestMathEditor.ms"))).trimmed(),
             QByteArray("a=42\nb=a/6"));
}

QTEST_MAIN(KeptScriptTest)
#include "tst_keptscript.moc"
