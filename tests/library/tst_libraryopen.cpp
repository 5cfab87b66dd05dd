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

#include "xvfbdisplay.h"

#include "closesignals.h"
#include "librarytestsupport.h"
#include "timebudget.h"
#include "libraryopen.h"
#include "librarytools.h"
#include "startedprogram.h"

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
    void noDesktopOpener();
    void openerChoice_data();
    void openerChoice();
    void openerFails();
    void openerOutlivesItsWatcher();
    void viewerCannotStart();
    void documentNotThere_data();
    void documentNotThere();
    void programsStartWithDefaultSignals_data();
    void programsStartWithDefaultSignals();
    void everyWayStartsClean_data();
    void everyWayStartsClean();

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
    QCOMPARE(::desktopOpener(QUrl::fromLocalFile(dir.path())).program, bin + QStringLiteral("/xdg-open"));

    const QString path1 = document(QStringLiteral("a #1 & b; $c.pdf"));
    QStringList failures;
    QString error;
    QVERIFY2(openWithOpener(path1, &failures, &error), qPrintable(error));
    QTRY_COMPARE(recordedArguments(record), QStringList{path1});
    QTest::qWait(100); // the opener's end has come through: nothing to tell
    QCOMPARE(failures, QStringList{});
}

// Where nothing on the system opens a document, the open says so and starts
// nothing; the framework's desktop services are not asked either (they would
// start the same programs, detached, with SIGPIPE ignored).
void LibraryOpenTest::noDesktopOpener()
{
    const QString empty = dir.filePath(QStringLiteral("empty-bin"));
    QVERIFY(QDir().mkpath(empty));
    const ScopedPath path(QFile::encodeName(empty));
    QCOMPARE(::desktopOpener(QUrl::fromLocalFile(dir.path())).program, QString());
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    QString error;
    const bool opened = openLibraryDocument(QString(), document(QStringLiteral("nothing.pdf")), QStringLiteral("/app"), &error);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY(!opened);
    QCOMPARE(error, QStringLiteral("the desktop has no program to open it"));
    QCOMPARE(recorder.urls.size(), 0);
}

// Sets the environment variables while it lives ("name=value", or "name" to
// unset one) and puts back what was there.
class ScopedEnvironment
{
public:
    explicit ScopedEnvironment(const QStringList &settings)
    {
        for (const char *name : {"XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "DESKTOP_SESSION", "DEFAULT_BROWSER", "BROWSER"}) {
            saved << qMakePair(QByteArray(name), qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
            wasSet << qEnvironmentVariableIsSet(name);
            qunsetenv(name);
        }
        for (const QString &setting : settings)
            qputenv(setting.section(QLatin1Char('='), 0, 0).toLatin1(), setting.section(QLatin1Char('='), 1).toLocal8Bit());
    }
    ~ScopedEnvironment()
    {
        for (int i = 0; i < saved.size(); ++i) {
            if (wasSet[i])
                qputenv(saved[i].first.constData(), saved[i].second);
            else
                qunsetenv(saved[i].first.constData());
        }
    }

private:
    QList<QPair<QByteArray, QByteArray>> saved;
    QList<bool> wasSet;
};

void LibraryOpenTest::openerChoice_data()
{
    // The stand-ins on the PATH, the environment, what is opened, and the
    // opener chosen with its own arguments ("" for none). The choices are
    // those the framework's desktop services make, as seen from a program
    // that asked them on an X display with the same stand-ins.
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("chosen");
    const QStringList all{"xdg-open", "kfmclient", "gnome-open", "google-chrome", "firefox", "mozilla", "opera",
                          "my-browser"};
    const QString file = QStringLiteral("file:///tmp/doc.pdf");
    const QString web = QStringLiteral("https://www.gnu.org/licenses/");
    QTest::newRow("the desktop's opener first") << all << QStringList{"BROWSER=my-browser"} << web << "xdg-open";
    QStringList noOpener = all;
    noOpener.removeOne(QStringLiteral("xdg-open"));
    QTest::newRow("a web page: the browser the user names")
        << noOpener << QStringList{"BROWSER=my-browser", "XDG_CURRENT_DESKTOP=GNOME"} << web << "my-browser";
    QTest::newRow("a web page: DEFAULT_BROWSER before BROWSER")
        << noOpener << QStringList{"DEFAULT_BROWSER=firefox", "BROWSER=my-browser"} << web << "firefox";
    QTest::newRow("a web page: a named browser that is not there")
        << noOpener << QStringList{"DEFAULT_BROWSER=no-such", "BROWSER=my-browser"} << web << "google-chrome";
    QTest::newRow("a document: not the browser the user names")
        << noOpener << QStringList{"BROWSER=my-browser"} << file << "google-chrome";
    QTest::newRow("a mail address: not the browser the user names")
        << noOpener << QStringList{"BROWSER=my-browser"} << "mailto:quarvel@example.org" << "google-chrome";
    QTest::newRow("KDE") << noOpener << QStringList{"XDG_CURRENT_DESKTOP=KDE"} << file << "kfmclient exec";
    QTest::newRow("KDE, by its session") << noOpener << QStringList{"KDE_FULL_SESSION=true"} << web << "kfmclient exec";
    QTest::newRow("KDE, by the session's path")
        << noOpener << QStringList{"DESKTOP_SESSION=/usr/share/xsessions/kde"} << file << "kfmclient exec";
    QTest::newRow("GNOME") << noOpener << QStringList{"XDG_CURRENT_DESKTOP=GNOME"} << file << "gnome-open";
    QTest::newRow("GNOME, by its session") << noOpener << QStringList{"DESKTOP_SESSION=gnome"} << file << "gnome-open";
    QTest::newRow("GNOME among others: not known as such")
        << noOpener << QStringList{"XDG_CURRENT_DESKTOP=ubuntu:GNOME"} << file << "google-chrome";
    QTest::newRow("firefox where the others are not there")
        << QStringList{"firefox", "mozilla", "opera"} << QStringList() << file << "firefox";
    QTest::newRow("nothing that opens it") << QStringList{"my-browser"} << QStringList{"XDG_CURRENT_DESKTOP=KDE"} << file
                                           << "";
}

void LibraryOpenTest::openerChoice()
{
    QFETCH(QStringList, programs);
    QFETCH(QStringList, environment);
    QFETCH(QString, address);
    QFETCH(QString, chosen);
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    for (const QString &program : programs)
        QVERIFY(writeScript(bin.filePath(program), QStringLiteral("exit 0")));
    const ScopedPath path(QFile::encodeName(bin.path()));
    const ScopedEnvironment settings(environment);
    const OpenerCommand opener = ::desktopOpener(QUrl(address));
    const QString said = opener.program.isEmpty()
                             ? QString()
                             : (QStringList{QFileInfo(opener.program).fileName()} + opener.arguments).join(QLatin1Char(' '));
    QCOMPARE(said, chosen);
    if (!opener.program.isEmpty())
        QCOMPARE(QFileInfo(opener.program).path(), bin.path());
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

    QList<StartedProgram *> running;
    for (StartedProgram *watcher :
         QCoreApplication::instance()->findChildren<StartedProgram *>(QString(), Qt::FindDirectChildrenOnly))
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

void LibraryOpenTest::everyWayStartsClean_data()
{
    // The ways, in the order the program takes them, in a session of its own
    // (startedchild): the first start by a class that sets up its child is
    // the one after which the framework leaves SIGPIPE ignored.
    QTest::addColumn<QStringList>("ways");
    QTest::newRow("a viewer the index names, then a link") << QStringList{"viewer", "link"};
    QTest::newRow("the desktop's opener, then a tool") << QStringList{"opener", "tool"};
    QTest::newRow("no desktop opener: a browser, then a viewer") << QStringList{"browser", "viewer"};
    QTest::newRow("a tool that reads a document, then a link") << QStringList{"tool", "link"};
    QTest::newRow("a link of the About page, then no desktop opener") << QStringList{"link", "browser"};
    // The one way's own starts, each the first start of its program:
    // attached or let go, without arguments and with them.
    QTest::newRow("attached, then let go with arguments") << QStringList{"attached", "let-go-arguments"};
    QTest::newRow("attached with arguments, then a viewer") << QStringList{"attached-arguments", "viewer"};
    QTest::newRow("let go, then attached with arguments") << QStringList{"let-go", "attached-arguments"};
    QTest::newRow("let go with arguments, then a tool") << QStringList{"let-go-arguments", "tool"};
}

// Whatever starts it, a program the program starts begins with every signal's
// default action and none blocked, and the program's own action for SIGPIPE
// stays its own (caught by a handler that does nothing). Through the program
// as main() starts it, on an X display of its own where there is one (there
// the framework's desktop services have programs to start). Before, after a
// first start by the Library the program ignored SIGPIPE itself, and a
// browser the desktop services started (a link, or a document with no
// xdg-open) began with SigIgn 0000000000001000, 0000000000301000 for a link.
void LibraryOpenTest::everyWayStartsClean()
{
    QFETCH(QStringList, ways);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/startedchild"),
                        folder.filePath(QStringLiteral("startedchild"))));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("sys/script"))));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("opener-bin"))));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("browser-bin"))));
    // (shell built-ins only: the PATH holds the stand-in alone)
    const QString standIn = QStringLiteral("{ echo \"Arguments: $*\"; while read -r line; do case \"$line\" in "
                                           "Sig*) echo \"$line\";; esac; done < /proc/$$/status; } > \"$STARTED_RECORD\"");
    for (const char *name : {"viewer", "tool", "opener-bin/xdg-open", "browser-bin/firefox"})
        QVERIFY(writeScript(folder.filePath(QLatin1String(name)), standIn));
    QVERIFY(writePdf(folder.filePath(QStringLiteral("doc.pdf")), QStringLiteral("doc"), {QStringLiteral("page")}));

    XvfbDisplay server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!server.name().isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), server.name());
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(folder.filePath(QStringLiteral("startedchild")), QStringList{folder.path()} + ways);
    const bool finished = child.waitForFinished(int(timeBudgetMs(120000)));
    if (!finished)
        child.kill();
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(finished, qPrintable(said.join(QLatin1Char('\n'))));
    QStringList wanted;
    for (const QString &way : ways)
        wanted << way + QStringLiteral(": SigBlk 0000000000000000 SigIgn 0000000000000000, own SIGPIPE caught");
    QCOMPARE(said, wanted);
}

QTEST_MAIN(LibraryOpenTest)
#include "tst_libraryopen.moc"
