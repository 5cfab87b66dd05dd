// Opening a document: the viewer named by the index gets the document as one
// argument, whatever its path holds; without a viewer the desktop's opener is
// asked; a document that cannot be read, a viewer that cannot start and an
// opener that fails are reported.

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "librarytestsupport.h"
#include "libraryopen.h"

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
    void viewerCannotStart();
    void documentNotThere_data();
    void documentNotThere();

private:
    QString document(const QString &name);
    QTemporaryDir dir;
};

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
    QVERIFY2(openLibraryDocument(QString(), path1, QStringLiteral("/app"), &error,
                                 [&failures](const QString &why) { failures << why; }),
             qPrintable(error));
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
    const QString bin = dir.filePath(QStringLiteral("failing-bin"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(writeScript(bin + QStringLiteral("/xdg-open"),
                        QStringLiteral("echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3")));
    const ScopedPath path(ScopedPath::withFirst(bin));
    const QString path1 = document(QStringLiteral("sheet.xyz"));
    QStringList failures;
    QString error;
    QVERIFY2(openLibraryDocument(QString(), path1, QStringLiteral("/app"), &error,
                                 [&failures](const QString &why) { failures << why; }),
             qPrintable(error));
    QTRY_COMPARE(failures,
                 QStringList{QStringLiteral("xdg-open ended with exit code 3: "
                                            "xdg-open: no method available for opening '%1'").arg(path1)});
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

QTEST_MAIN(LibraryOpenTest)
#include "tst_libraryopen.moc"
