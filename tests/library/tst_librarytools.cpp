// The PDF tools: the real information tool and converter on PDFs written here,
// and stand-in tools for the failures (no start, error exit, time-out, no output).

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <sys/stat.h>

#include "librarytestsupport.h"
#include "librarytools.h"

using namespace LibraryTest;

namespace {

// Stand-ins for the two tools in folder, to be written by the test.
PdfTools standInTools(const QTemporaryDir &folder)
{
    PdfTools tools;
    tools.pdfinfo = folder.filePath(QStringLiteral("info"));
    tools.pdftotext = folder.filePath(QStringLiteral("totext"));
    return tools;
}

} // namespace

class LibraryToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findTool();
    void parseInfo_data();
    void parseInfo();
    void realInfoAndText();
    void pathReachesToolUnchanged_data();
    void pathReachesToolUnchanged();
    void failures_data();
    void failures();
    void timeoutKills();
    void infoTimeoutTold();
    void noStaleText();
    void documentTextByKind_data();
    void documentTextByKind();
    void documentNotRegular_data();
    void documentNotRegular();
    void documentTextBound_data();
    void documentTextBound();
    void documentTextCutInCharacter_data();
    void documentTextCutInCharacter();

private:
    QTemporaryDir dir;
    QString folder;     // a folder whose name a shell would act on
    QString threePages; // a real three-page PDF in it
    PdfTools real;
};

void LibraryToolsTest::initTestCase()
{
    QVERIFY(dir.isValid());
    real = findPdfTools(dir.filePath(QStringLiteral("no-bin")));
    // The build installs them (poppler-utils, deps/debian-packages-test.txt):
    // without them these tests fail rather than pass untried.
    QVERIFY2(!real.pdfinfo.isEmpty() && !real.pdftotext.isEmpty(),
             "pdfinfo and pdftotext (Debian package poppler-utils) are not installed");
    folder = dir.filePath(hostileName());
    QVERIFY(QDir().mkpath(folder));
    threePages = folder + QStringLiteral("/three pages; & $x.pdf");
    QVERIFY(writePdf(threePages, QStringLiteral("Three page sample"),
                     {QStringLiteral("page one alpha"), QStringLiteral("page two bravo"),
                      QStringLiteral("page three charlie")}));
}

void LibraryToolsTest::findTool()
{
    // A tool in the program's own folder wins over the PATH.
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(writeScript(bin + QStringLiteral("/pdfinfo"), QStringLiteral("exit 0")));
    QCOMPARE(findLibraryTool(QStringLiteral("pdfinfo"), bin), bin + QStringLiteral("/pdfinfo"));
    QCOMPARE(findLibraryTool(QStringLiteral("pdftotext"), bin), real.pdftotext);
    QCOMPARE(findLibraryTool(QStringLiteral("no-such-tool-here"), bin), QString());
}

void LibraryToolsTest::parseInfo_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("pages line, blanks simplified")
        << "Title:    A  b\nPages:          12\n" << 12 << QStringList{"Title: A b", "Pages: 12"};
    QTest::newRow("no pages line") << "Title: x\n" << 0 << QStringList{"Title: x"};
    QTest::newRow("not a number") << "Pages: many\n" << 0 << QStringList{"Pages: many"};
    QTest::newRow("nothing after the colon") << "Pages:\n" << 0 << QStringList{"Pages:"};
    QTest::newRow("a later pages line wins") << "Pages: 3\nPages: 7" << 7 << QStringList{"Pages: 3", "Pages: 7"};
    QTest::newRow("leading blanks") << "   Pages:  5  \n" << 5 << QStringList{"Pages: 5"};
    QTest::newRow("empty line kept") << "A: 1\n\nB: 2\n" << 0 << QStringList{"A: 1", "", "B: 2"};
}

void LibraryToolsTest::parseInfo()
{
    QFETCH(QString, output);
    const PdfInfo info = parsePdfInfo(output);
    QTEST(info.pages, "pages");
    QTEST(info.lines, "lines");
}

void LibraryToolsTest::realInfoAndText()
{
    const PdfInfo info = pdfInfo(threePages, real);
    QVERIFY2(info.ok, qPrintable(info.error));
    QCOMPARE(info.pages, 3);
    QVERIFY(info.lines.contains(QStringLiteral("Title: Three page sample")));
    QVERIFY(info.lines.contains(QStringLiteral("Pages: 3")));

    // The converter reads every page up to the count the information tool gave.
    const PdfText text = pdfToText(threePages, real);
    QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
    QVERIFY2(text.text.contains(QStringLiteral("page one alpha")), qPrintable(text.text));
    QVERIFY(text.text.contains(QStringLiteral("page three charlie")));
}

void LibraryToolsTest::pathReachesToolUnchanged_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("passed");
    const QString hostile = folder + QStringLiteral("/a 'b' \"c\" & d; $e.pdf");
    QTest::newRow("shell characters") << hostile << hostile;
    QTest::newRow("a leading dash is no option") << "-opw.pdf" << "./-opw.pdf";
}

void LibraryToolsTest::pathReachesToolUnchanged()
{
    QFETCH(QString, document);
    const QString record = dir.filePath(QStringLiteral("args-info"));
    const QString recordText = dir.filePath(QStringLiteral("args-text"));
    QFile::remove(record);
    QFile::remove(recordText);
    PdfTools fake;
    fake.pdfinfo = dir.filePath(QStringLiteral("fake-info"));
    fake.pdftotext = dir.filePath(QStringLiteral("fake-text"));
    QVERIFY(writeRecorder(fake.pdfinfo, record));
    QVERIFY(writeRecorder(fake.pdftotext, recordText));

    // The tools are handed only documents that are there: the relative one
    // lies in the working folder.
    const QString working = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    pdfToText(document, fake);
    QVERIFY(QDir::setCurrent(working));
    QTEST(recordedArguments(record).value(0), "passed");
    QCOMPARE(recordedArguments(record).size(), 1);
    const QStringList converter = recordedArguments(recordText);
    QCOMPARE(converter.mid(0, 4), (QStringList{"-f", "1", "-l", "0"})); // the fake gave no page count
    QTEST(converter.value(4), "passed");
    QCOMPARE(converter.size(), 6);
}

void LibraryToolsTest::failures_data()
{
    QTest::addColumn<QString>("script");   // body of a stand-in converter; empty: no such program
    QTest::addColumn<QString>("error");    // part of the reported reason
    QTest::newRow("cannot start") << "" << "could not be started";
    QTest::newRow("error exit with its message") << "echo 'Syntax Error: broken' >&2; exit 3"
                                                 << "exit code 3: Syntax Error: broken";
    // What the converter writes for a file that is no PDF: the cause is the
    // error, not the warning before it.
    QTest::newRow("warning before the error")
        << "echo 'Syntax Warning: May not be a PDF file (continuing anyway)' >&2;"
           "echo \"Syntax Error: Couldn't find trailer dictionary\" >&2;"
           "echo \"Syntax Error: Couldn't read xref table\" >&2; exit 1"
        << "exit code 1: Syntax Error: Couldn't find trailer dictionary";
    QTest::newRow("only a warning") << "echo 'Syntax Warning: odd' >&2; exit 2" << "exit code 2: Syntax Warning: odd";
    QTest::newRow("no output file") << "exit 0" << "left no output";
}

void LibraryToolsTest::failures()
{
    QFETCH(QString, script);
    PdfTools tools = real;
    tools.pdftotext = dir.filePath(QStringLiteral("converter-%1").arg(QTest::currentDataTag()));
    if (!script.isEmpty())
        QVERIFY(writeScript(tools.pdftotext, script));
    const PdfText text = pdfToText(threePages, tools);
    QVERIFY(text.text.isEmpty());
    QFETCH(QString, error);
    QVERIFY2(text.error.contains(error), qPrintable(text.error));

    // The information tool on something that is no PDF fails with a reason.
    const QString notPdf = dir.filePath(QStringLiteral("no.pdf"));
    QFile file(notPdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a PDF\n");
    file.close();
    const PdfInfo info = pdfInfo(notPdf, real);
    QVERIFY(!info.ok);
    QVERIFY2(info.error.contains(QStringLiteral("Error")) && !info.error.contains(QStringLiteral("Warning")),
             qPrintable(info.error));
}

// A tool that does not end within its time is stopped, and nothing of it is
// left running: neither the script (stopped before it wrote its number) nor
// the program it became.
void LibraryToolsTest::timeoutKills()
{
    const QString slow = dir.filePath(QStringLiteral("slow"));
    const QString number = dir.filePath(QStringLiteral("slow-pid"));
    QFile::remove(number);
    QVERIFY(writeScript(slow, QStringLiteral("echo $$ > '%1'; exec sleep 30").arg(number)));
    const ToolRun run = runLibraryTool(slow, {}, 300);
    QVERIFY(!run.ok);
    QVERIFY2(run.error.contains(QStringLiteral("was stopped")), qPrintable(run.error));
    QFile pid(number);
    if (pid.open(QIODevice::ReadOnly)) {
        const int process = pid.readAll().trimmed().toInt();
        QVERIFY(process > 0);
        QVERIFY(::kill(process, 0) != 0 && errno == ESRCH);
    }
    for (const QString &other : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(other));
        QVERIFY2(!commandLine.open(QIODevice::ReadOnly) || !commandLine.readAll().contains(QFile::encodeName(slow)),
                 qPrintable(other));
    }
}

// The information tool's time-out cost its time as the converter's does, and
// the converter then reads every page: both are told.
void LibraryToolsTest::infoTimeoutTold()
{
    QTemporaryDir here;
    QVERIFY(here.isValid());
    const PdfTools tools = standInTools(here);
    const QString record = here.filePath(QStringLiteral("converter"));
    // (one time for both tools: the converter, a few milliseconds of work,
    // has it many times over, on a busy machine too)
    QVERIFY(writeScript(tools.pdfinfo, QStringLiteral("exec sleep 60")));
    QVERIFY(writeScript(tools.pdftotext, QStringLiteral("printf '%s\\n' \"$@\" > '%1'; echo needle > \"$6\"").arg(record)));
    const PdfText text = pdfToText(threePages, tools, 5000);
    QCOMPARE(text.infoTimeout, QStringLiteral("info did not finish within 5 s and was stopped"));
    QCOMPARE(text.error, QString());
    QCOMPARE(text.text, QStringLiteral("needle\n"));
    QCOMPARE(recordedArguments(record).mid(0, 4), (QStringList{"-f", "1", "-l", "0"}));
}

void LibraryToolsTest::noStaleText()
{
    // A document that yields no text after one that did gives no text: the
    // earlier run's output is never read again.
    QVERIFY(pdfToText(threePages, real).text.contains(QStringLiteral("alpha")));
    const QString notPdf = folder + QStringLiteral("/plain.pdf");
    QFile f(notPdf);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("this is not a PDF file\n");
    f.close();
    const PdfText text = pdfToText(notPdf, real);
    QVERIFY(text.text.isEmpty());
    QVERIFY(!text.error.isEmpty());
}

void LibraryToolsTest::documentTextByKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");   // empty: the three-page PDF
    QTest::addColumn<QString>("text");          // part of the text found; empty: none
    QTest::newRow("pdf") << "doc.pdf" << QByteArray() << "bravo";
    QTest::newRow("PDF in capitals") << "DOC2.PDF" << QByteArray() << "charlie";
    QTest::newRow("text file, read as it is") << "notes.txt" << QByteArray("ratings \xc2\xb0" "C\n") << "ratings \u00b0C";
    QTest::newRow("Latin-1 text file") << "latin.txt" << QByteArray("caf\xe9 ratings\n") << "caf\u00e9 ratings";
    QTest::newRow("UTF-16 text file") << "wide.txt" << QByteArray("\xff\xfeg\0a\0i\0n\0\n\0", 12) << "gain";
    QTest::newRow("TXT in capitals") << "NOTES.TXT" << QByteArray("gain\n") << "gain";
    QTest::newRow("picture: nothing") << "board.png" << QByteArray("\x89PNG\r\n") << "";
    QTest::newRow("no ending: nothing") << "README" << QByteArray("words\n") << "";
}

// A search in the documents converts PDFs only, reads text files directly
// and leaves other documents without text and without an error.
void LibraryToolsTest::documentTextByKind()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    const QString path = folder + QLatin1Char('/') + name;
    if (content.isEmpty()) {
        QVERIFY(QFile::copy(threePages, path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A converter that would turn anything into text, so that only the
    // ending decides what is converted.
    PdfTools tools = real;
    if (!name.endsWith(QLatin1String("pdf"), Qt::CaseInsensitive)) {
        tools.pdfinfo = dir.filePath(QStringLiteral("any-info"));
        tools.pdftotext = dir.filePath(QStringLiteral("any-text"));
        QVERIFY(writeScript(tools.pdfinfo, QStringLiteral("echo 'Pages: 1'")));
        QVERIFY(writeScript(tools.pdftotext, QStringLiteral("echo converted > \"$6\"")));
    }
    const PdfText found = libraryDocumentText(path, tools);
    QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
    if (text.isEmpty())
        QVERIFY2(found.text.isEmpty(), qPrintable(found.text));
    else
        QVERIFY2(found.text.contains(text), qPrintable(found.text));
}

void LibraryToolsTest::documentNotRegular_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    const QString fifo = QStringLiteral("cannot be read (it is not a regular file (a FIFO, a device or a socket))");
    QTest::newRow("FIFO text file") << "pipe.txt" << "fifo" << fifo;
    QTest::newRow("FIFO PDF") << "pipe.pdf" << "fifo" << fifo;
    QTest::newRow("folder PDF") << "folder.pdf" << "folder" << "cannot be read (it is a folder)";
    QTest::newRow("missing text file") << "gone.txt" << "missing" << "cannot be read (No such file or directory)";
    QTest::newRow("missing PDF") << "gone.pdf" << "missing" << "cannot be read (No such file or directory)";
    QTest::newRow("loop of links") << "loop.txt" << "loop" << "cannot be read (Too many levels of symbolic links)";
}

// A document that is no regular file is read no more than the other outside
// files: a FIFO would hold the open, and the window, for ever. No tool is run
// on it, whichever call hands it on; the reason is the system's.
void LibraryToolsTest::documentNotRegular()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QTemporaryDir here;
    QVERIFY(here.isValid());
    const QString path = here.filePath(name);
    QVERIFY(makeNotRegular(path, kind));

    const PdfTools tools = standInTools(here);
    const QString record = here.filePath(QStringLiteral("ran"));
    QVERIFY(writeRecorder(tools.pdfinfo, record));
    QVERIFY(writeRecorder(tools.pdftotext, record));
    const PdfText found = libraryDocumentText(path, tools);
    QTEST(found.error, "error");
    QVERIFY(found.text.isEmpty());

    // Every call that hands a document to a tool refuses it alike; pdfinfo
    // used to wait on a FIFO until its 30 s ran out.
    const PdfInfo info = pdfInfo(path, tools);
    QTEST(info.error, "error");
    QVERIFY(!info.ok);
    const PdfText converted = pdfToText(path, tools);
    QTEST(converted.error, "error");
    QVERIFY(converted.text.isEmpty());
    QCOMPARE(recordedArguments(record), QStringList());
}

void LibraryToolsTest::documentTextBound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");      // of the text file, or of the converter's text
    QTest::addColumn<QString>("leftOut");
    const qint64 bound = qint64(1) << 24;  // 16,777,216
    QTest::newRow("text file at the bound") << "at.txt" << bound << "";
    QTest::newRow("text file one byte over") << "over.txt" << bound + 1
        << "a search reads at most 16777216 bytes of a document's text; the last 1 of its 16777217 bytes were not searched";
    // 100 MiB - 16 MiB = 84 MiB = 88,080,384 bytes.
    QTest::newRow("converter's text of 100 MiB") << "big.pdf" << (qint64(100) << 20)
        << "a search reads at most 16777216 bytes of a document's text; the last 88080384 of its 104857600 bytes were not searched";
}

// A search reads at most 16 MiB of a document's text, whether a text file or
// what the converter made of a PDF, and says how much it left.
void LibraryToolsTest::documentTextBound()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QTemporaryDir here;
    QVERIFY(here.isValid());
    const QString path = here.filePath(name);
    const PdfTools tools = standInTools(here);
    QVERIFY(writeScript(tools.pdfinfo, QStringLiteral("echo 'Pages: 1'")));
    // The converter's text: a needle, then nothing up to its size (sparse).
    QVERIFY(writeScript(tools.pdftotext, QStringLiteral("echo needle > \"$6\" && truncate -s %1 \"$6\"").arg(size)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (name.endsWith(QLatin1String(".txt"))) {
        file.write("needle\n");
        QVERIFY(file.resize(size));
    }
    file.close();

    const PdfText found = libraryDocumentText(path, tools);
    QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
    QVERIFY(found.text.startsWith(QStringLiteral("needle\n")));
    QCOMPARE(found.text.size(), int(std::min(size, qint64(1) << 24)));
    QTEST(found.leftOut, "leftOut");
}

void LibraryToolsTest::documentTextCutInCharacter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("tail");     // after the mark and the 'a's, across the bound
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<int>("inside");          // bytes of the tail within the bound
    QTest::addColumn<int>("dropped");         // of them, the start of a cut character
    QTest::addColumn<QString>("last");        // the text's last character
    QTest::newRow("é, one of two bytes in") << "cut.txt" << QByteArray("\xc3\xa9") << QByteArray() << 1 << 1 << "a";
    QTest::newRow("€, two of three bytes in") << "euro.txt" << QByteArray("\xe2\x82\xac") << QByteArray() << 2 << 2
                                              << "a";
    QTest::newRow("€ whole before the bound") << "whole.txt" << QByteArray("\xe2\x82\xac!") << QByteArray() << 3 << 0
                                              << "\u20ac";
    // A character beyond U+FFFF in UTF-16: two units, cut between them.
    QTest::newRow("UTF-16 pair cut between its units") << "wide.txt" << QByteArray("\x3d\xd8\x00\xde", 4)
                                                       << QByteArray("\xff\xfe") << 2 << 2 << "a";
    QTest::newRow("converter's text") << "cut.pdf" << QByteArray("\xc3\xa9") << QByteArray() << 1 << 1 << "a";
}

// A document's text cut by the bound ended in U+FFFD where the bound fell
// inside a character. The character is left with the unsearched rest.
void LibraryToolsTest::documentTextCutInCharacter()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, tail);
    QFETCH(QByteArray, mark);
    QFETCH(int, inside);
    const qint64 bound = qint64(1) << 24;
    QTemporaryDir here;
    QVERIFY(here.isValid());
    // needle, then 'a's (in the text's encoding) up to the tail.
    QByteArray text = mark;
    const bool wide = !mark.isEmpty();
    const QByteArray needle = wide ? QByteArray("n\0e\0e\0d\0l\0e\0\n\0", 14) : QByteArray("needle\n");
    text += needle;
    const int fill = int(bound - inside - text.size());
    text += wide ? QByteArray("a\0", 2).repeated(fill / 2) : QByteArray(fill, 'a');
    text += tail;
    const QString textFile = here.filePath(name.endsWith(QLatin1String(".pdf")) ? QStringLiteral("made.txt") : name);
    QFile file(textFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
    file.close();
    const QString path = here.filePath(name);
    const PdfTools tools = standInTools(here);
    if (name.endsWith(QLatin1String(".pdf"))) {
        QVERIFY(QFile::copy(threePages, path));
        QVERIFY(writeScript(tools.pdfinfo, QStringLiteral("echo 'Pages: 1'")));
        QVERIFY(writeScript(tools.pdftotext, QStringLiteral("cp '%1' \"$6\"").arg(textFile)));
    }

    const PdfText found = libraryDocumentText(path, tools);
    QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
    QVERIFY(found.text.startsWith(QStringLiteral("needle\n")));
    QVERIFY(!found.text.contains(QChar(0xFFFD)));
    QTEST(found.text.right(1), "last");
    // What was left out is told with the character's bytes in it.
    QFETCH(int, dropped);
    const qint64 kept = bound - dropped;
    QCOMPARE(found.leftOut, QStringLiteral("a search reads at most 16777216 bytes of a document's text; "
                                           "the last %1 of its %2 bytes were not searched")
                                .arg(text.size() - kept).arg(text.size()));
}

QTEST_MAIN(LibraryToolsTest)
#include "tst_librarytools.moc"
