// Opening a document: the viewer named by the index gets the document as one
// argument, whatever its path holds; without a viewer the desktop's opener is
// asked; a document that cannot be read, a viewer that cannot start and an
// opener that fails are reported.

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

#include "closesignals.h"
#include "librarytestsupport.h"
#include "libraryopen.h"
#include "librarytools.h"

using namespace LibraryTest;

// Stands in for the desktop's opener of local files.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class LibraryOpenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void command_data();
    void command();
    void viewerGetsPathUnchanged();
    void desktopOpener();
    void frameworkOpener();
    void openerFails();
    void openerOutlivesItsWatcher();
    void viewerCannotStart();
    void documentNotThere_data();
    void documentNotThere();
    void programsStartWithDefaultSignals_data();
    void programsStartWithDefaultSignals();

private:
    QString document(const QString &name);
    QString openerFolder(const QString &name, const QString &script);
    QTemporaryDir dir;
};

// A folder holding a stand-in for the desktop's opener that runs script;
// empty when it could not be written.
QString LibraryOpenTest::openerFolder(const QString &name, const QString &script)
{
    const QString bin = dir.filePath(name);
    if (!QDir().mkpath(bin) || !writeScript(bin + QStringLiteral("/xdg-open"), script))
        return QString();
    return bin;
}

// Opens the document with the desktop's opener; what it tells later, when it
// fails, goes to failures.
static bool openWithOpener(const QString &document, QStringList *failures, QString *error)
{
    return openLibraryDocument(QString(), document, QStringLiteral("/app"), error,
                               [failures](const QString &why) { *failures << why; });
}

// An empty document file in the test's folder.
QString LibraryOpenTest::document(const QString &name)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

void LibraryOpenTest::command_data()
{
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString doc = QStringLiteral("/lib/a b; c.pdf");
    QTest::newRow("plain program") << "okular" << "okular" << QStringList{doc};
    QTest::newRow("program with an option") << "okular --unique" << "okular" << QStringList{"--unique", doc};
    QTest::newRow("quoted program with blanks") << "\"/opt/my viewer/view\" -x"
                                                << "/opt/my viewer/view" << QStringList{"-x", doc};
    QTest::newRow("program folder, backslash form") << ".\\bin\\view" << "/app/bin\\view" << QStringList{doc};
    QTest::newRow("program folder, slash form") << "./bin/view" << "/app/bin/view" << QStringList{doc};
    QTest::newRow("dot-backslash only at the start") << "x.\\view" << "x.\\view" << QStringList{doc};
    QTest::newRow("no viewer") << "" << "" << QStringList{};
    // A document path that would read as an option.
    QTest::newRow("leading dash") << "okular" << "okular" << QStringList{"./-x --exec.pdf"};
}

void LibraryOpenTest::command()
{
    QFETCH(QString, viewer);
    const QString document = QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("leading dash")
                                 ? QStringLiteral("-x --exec.pdf")
                                 : QStringLiteral("/lib/a b; c.pdf");
    const ViewerCommand c = libraryViewerCommand(viewer, document, QStringLiteral("/app"));
    QTEST(c.program, "program");
    QTEST(c.arguments, "arguments");
}

void LibraryOpenTest::viewerGetsPathUnchanged()
{
    const QString record = dir.filePath(QStringLiteral("args"));
    const QString viewer = dir.filePath(QStringLiteral("my viewer"));
    QVERIFY(writeRecorder(viewer, record));
    const QString path = document(hostileName() + QStringLiteral("/data 'sheet' \"x\" & y; $PATH.pdf"));

    // The viewer path has blanks too: the index quotes it.
    QString error;
    QVERIFY2(openLibraryDocument(QLatin1Char('"') + viewer + QLatin1Char('"'), path, QStringLiteral("/app"), &error),
             qPrintable(error));
    QTRY_COMPARE(recordedArguments(record), QStringList{path});
}

void LibraryOpenTest::desktopOpener()
{
    // A stand-in for the desktop's opener, first on the PATH.
    const QString bin = dir.filePath(QStringLiteral("opener-bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString record = dir.filePath(QStringLiteral("opener-args"));
    QVERIFY(writeRecorder(bin + QStringLiteral("/xdg-open"), record));
    const ScopedPath path(ScopedPath::withFirst(bin));
    QCOMPARE(libraryDesktopOpener(), bin + QStringLiteral("/xdg-open"));

    const QString path1 = document(QStringLiteral("a #1 & b; $c.pdf"));
    QStringList failures;
    QString error;
    QVERIFY2(openWithOpener(path1, &failures, &error), qPrintable(error));
    QTRY_COMPARE(recordedArguments(record), QStringList{path1});
    QTest::qWait(100); // the opener's end has come through: nothing to tell
    QCOMPARE(failures, QStringList{});
}

void LibraryOpenTest::frameworkOpener()
{
    // Where there is no opener to watch, the framework's own route.
    const QString empty = dir.filePath(QStringLiteral("empty-bin"));
    QVERIFY(QDir().mkpath(empty));
    const ScopedPath path(QFile::encodeName(empty));
    QCOMPARE(libraryDesktopOpener(), QString());
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const QString path1 = document(QStringLiteral("framework.pdf"));
    QString error;
    QVERIFY(openLibraryDocument(QString(), path1, QStringLiteral("/app"), &error));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls.first().toLocalFile(), path1);
}

// An opener that finds no program for the document's type says so only on
// its error output, after it has started: that reason is handed on.
void LibraryOpenTest::openerFails()
{
    const QString bin = openerFolder(QStringLiteral("failing-bin"),
                                     QStringLiteral("echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3"));
    QVERIFY(!bin.isEmpty());
    const ScopedPath path(ScopedPath::withFirst(bin));
    const QString path1 = document(QStringLiteral("sheet.xyz"));
    QStringList failures;
    QString error;
    QVERIFY2(openWithOpener(path1, &failures, &error), qPrintable(error));
    QTRY_COMPARE(failures,
                 QStringList{QStringLiteral("xdg-open ended with exit code 3: "
                                            "xdg-open: no method available for opening '%1'").arg(path1)});
}

namespace {
QStringList warnings;
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}
} // namespace

// The opener may still run when the program ends: by then it may be the
// viewer showing the document. Its watcher belongs to the application object,
// which frees it on the way out; the opener is let go then, not stopped.
void LibraryOpenTest::openerOutlivesItsWatcher()
{
    const QString shown = dir.filePath(QStringLiteral("slow-opener-shown"));
    const QString bin = openerFolder(QStringLiteral("slow-bin"),
                                     QStringLiteral("sleep 1\necho \"$1\" > '%1'").arg(shown));
    QVERIFY(!bin.isEmpty());
    const ScopedPath path(ScopedPath::withFirst(bin));
    const QString path1 = document(QStringLiteral("slow.pdf"));
    QStringList failures;
    QString error;
    QVERIFY2(openWithOpener(path1, &failures, &error), qPrintable(error));

    QList<QProcess *> running;
    for (QProcess *watcher : QCoreApplication::instance()->findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly))
        if (watcher->state() == QProcess::Running)
            running << watcher;
    QCOMPARE(running.size(), 1);
    warnings.clear();
    const QtMessageHandler was = qInstallMessageHandler(keepWarning);
    delete running.first(); // as the application object does when it goes
    qInstallMessageHandler(was);
    QCOMPARE(warnings, QStringList{}); // no "Destroyed while process ... is still running"
    QTRY_COMPARE(recordedArguments(shown), QStringList{path1});
    QCOMPARE(failures, QStringList{});
}

void LibraryOpenTest::viewerCannotStart()
{
    QString error;
    QVERIFY(!openLibraryDocument(QStringLiteral("/no/such/viewer"), document(QStringLiteral("a.pdf")),
                                 QStringLiteral("/app"), &error));
    QCOMPARE(error, QStringLiteral("the viewer /no/such/viewer could not be started"));
}

void LibraryOpenTest::documentNotThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("viewer"); // empty: the desktop's opener
    QTest::addColumn<QString>("error");
    QTest::newRow("missing, viewer") << "missing" << "viewer" << "No such file or directory";
    QTest::newRow("missing, desktop") << "missing" << "" << "No such file or directory";
    QTest::newRow("loop of links") << "loop" << "" << "Too many levels of symbolic links";
    QTest::newRow("folder") << "folder" << "viewer" << "it is a folder";
    QTest::newRow("FIFO") << "fifo" << "viewer" << "it is not a regular file (a FIFO, a device or a socket)";
}

// A document that is not there (or no file to read) is named with the
// system's reason, and nothing is started.
void LibraryOpenTest::documentNotThere()
{
    QFETCH(QString, kind);
    QFETCH(QString, viewer);
    QTemporaryDir here;
    QVERIFY(here.isValid());
    const QString path = here.filePath(QStringLiteral("doc.pdf"));
    QVERIFY(makeNotRegular(path, kind));

    const QString record = here.filePath(QStringLiteral("ran"));
    QVERIFY(writeRecorder(here.filePath(QStringLiteral("viewer")), record));
    QVERIFY(writeRecorder(here.filePath(QStringLiteral("xdg-open")), record));
    const ScopedPath path1(ScopedPath::withFirst(here.path()));
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    QString error;
    const bool opened = openLibraryDocument(viewer.isEmpty() ? QString() : here.filePath(viewer), path,
                                            QStringLiteral("/app"), &error);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY(!opened);
    QTEST(error, "error");
    QTest::qWait(100);
    QCOMPARE(recordedArguments(record), QStringList{});
    QCOMPARE(recorder.urls.size(), 0);
}

// The signals the program lets pass for itself (a closed pipe, a terminal
// held by the foreground job, a file-size limit) are not handed on: every
// program it starts, however, begins with each signal's default action, as a
// shell starts it. Before, a viewer began with SIGPIPE, SIGTTIN, SIGTTOU and
// SIGXFSZ ignored, and its own `yes | head -1` ran for ever.
void LibraryOpenTest::programsStartWithDefaultSignals_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("a viewer the index names") << "viewer";
    QTest::newRow("the desktop's opener") << "opener";
    QTest::newRow("a tool that reads a document") << "tool";
}

void LibraryOpenTest::programsStartWithDefaultSignals()
{
    QFETCH(QString, way);
    ignoreInputOutputSignals();   // as the program does first thing
    const QString record = dir.filePath(QStringLiteral("signals-") + way);
    QFile::remove(record);
    const QString body = QStringLiteral("grep '^SigIgn:' /proc/$$/status > %1.part\nmv %1.part %1")
                             .arg(QLatin1Char('\'') + record + QLatin1Char('\''));   // (the test's folder holds no quote)
    const QString bin = dir.filePath(QStringLiteral("signals-bin-") + way);
    QVERIFY(QDir().mkpath(bin));
    const QString program = bin + (way == QLatin1String("opener") ? QStringLiteral("/xdg-open")
                                                                    : QStringLiteral("/show-signals"));
    QVERIFY(writeScript(program, body));
    const QString path = document(QStringLiteral("signals.pdf"));
    QString error;
    if (way == QLatin1String("viewer")) {
        QVERIFY2(openLibraryDocument(program, path, QStringLiteral("/app"), &error), qPrintable(error));
    } else if (way == QLatin1String("opener")) {
        const ScopedPath first(ScopedPath::withFirst(bin));
        QVERIFY2(openLibraryDocument(QString(), path, QStringLiteral("/app"), &error, {}), qPrintable(error));
    } else {
        const ToolRun run = runLibraryTool(program, {path}, 10000);
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    }
    QTRY_VERIFY(QFileInfo::exists(record));
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray line = file.readAll().trimmed();
    QVERIFY2(line.startsWith("SigIgn:"), line.constData());
    const qulonglong ignored = line.mid(7).trimmed().toULongLong(nullptr, 16);
    for (const int number : {SIGPIPE, SIGTTIN, SIGTTOU, SIGXFSZ})
        QVERIFY2(!((ignored >> (number - 1)) & 1u), qPrintable(QStringLiteral("signal %1 ignored: %2")
                                                                 .arg(number)
                                                                 .arg(QString::fromLatin1(line))));
    // The program itself still lets them pass.
    struct sigaction now = {};
    QVERIFY(::sigaction(SIGTTOU, nullptr, &now) == 0 && now.sa_handler == SIG_IGN);
    QVERIFY(::sigaction(SIGPIPE, nullptr, &now) == 0 && now.sa_handler != SIG_DFL && now.sa_handler != SIG_IGN);
}

QTEST_MAIN(LibraryOpenTest)
#include "tst_libraryopen.moc"
