// Opening a document: the viewer named by the index gets the document as one
// argument, whatever its path holds; without a viewer the desktop's opener is
// asked; a viewer that cannot start is reported.

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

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
    void command_data();
    void command();
    void viewerGetsPathUnchanged();
    void desktopOpener();
    void viewerCannotStart();
};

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
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(hostileName());
    QVERIFY(QDir().mkpath(folder));
    const QString record = dir.filePath(QStringLiteral("args"));
    const QString viewer = dir.filePath(QStringLiteral("my viewer"));
    QVERIFY(writeRecorder(viewer, record));
    const QString document = folder + QStringLiteral("/data 'sheet' \"x\" & y; $PATH.pdf");

    // The viewer path has blanks too: the index quotes it.
    QString error;
    QVERIFY2(openLibraryDocument(QLatin1Char('"') + viewer + QLatin1Char('"'), document, QStringLiteral("/app"), &error),
             qPrintable(error));
    QTRY_COMPARE(recordedArguments(record), QStringList{document});
}

void LibraryOpenTest::desktopOpener()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const QString document = QStringLiteral("/lib/a #1 & b; $c.pdf");
    QString error;
    QVERIFY(openLibraryDocument(QString(), document, QStringLiteral("/app"), &error));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls.first().toLocalFile(), document);
}

void LibraryOpenTest::viewerCannotStart()
{
    QString error;
    QVERIFY(!openLibraryDocument(QStringLiteral("/no/such/viewer"), QStringLiteral("/lib/a.pdf"),
                                 QStringLiteral("/app"), &error));
    QVERIFY2(error.contains(QStringLiteral("/no/such/viewer")), qPrintable(error));
}

QTEST_MAIN(LibraryOpenTest)
#include "tst_libraryopen.moc"
