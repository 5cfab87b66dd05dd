// The Library tab and the Encyclopedia pages in the main window: the sample
// library read at start, the tool buttons, search, PDF information, check and
// opening documents, and what the log says when something fails.

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <signal.h>
#include <sys/stat.h>

#include "bringtofront.h"
#include "librarytestsupport.h"
#include "librarytools.h"
#include "paths.h"
#include "quarvelfixture.h"
#include "typing.h"
#include "timebudget.h"

using namespace LibraryTest;
using namespace QuarvelFixture;

namespace {

// The log's lines since it was last cleared (none when it is empty).
QStringList written()
{
    const QStringList lines = logLines();
    return lines == QStringList{QString()} ? QStringList{} : lines;
}

QTreeWidget *tree() { return find<QTreeWidget>("libraryList"); }
QListWidget *results() { return find<QListWidget>("librarySearch"); }

QTreeWidgetItem *itemTitled(const QString &title)
{
    const QList<QTreeWidgetItem *> found = tree()->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

QStringList resultTitles()
{
    QStringList titles;
    for (int i = 0; i < results()->count(); ++i)
        titles << results()->item(i)->text();
    return titles;
}

void search(const QString &text, bool inFiles)
{
    find<QLineEdit>("libraryEditLE")->setText(text);
    find<QCheckBox>("librarySearchInCB")->setChecked(inFiles);
    find<QToolButton>("librarySearchTB")->click();
}

// Writes an index and reads it into the window in place of the sample library.
void loadIndex(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    QVERIFY(window().libraryLoad(path));
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when not found.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The build installs them (poppler-utils): without them the tests that need
// them fail rather than pass untried.
bool haveTools()
{
    const PdfTools tools = findPdfTools(Paths::sysFile(QStringLiteral("bin")));
    return !tools.pdfinfo.isEmpty() && !tools.pdftotext.isEmpty();
}
const char *const NoTools = "pdfinfo and pdftotext (Debian package poppler-utils) are not installed";

} // namespace

class LibraryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sampleLibraryAtStart();
    void encyclopediaPages();
    void mechanicalPageFitsItsPane();
    void expandAndCollapse();
    void checkSample();
    void checkMissing_data();
    void checkMissing();
    void checkIndexWithoutDocuments();
    void checkUnreadableIndex_data();
    void checkUnreadableIndex();
    void overSizeIndexWithinBudget_data();
    void overSizeIndexWithinBudget();
    void searchTitles();
    void searchInFiles();
    void abortSearch();
    void abortStopsSlowTool_data();
    void abortStopsSlowTool();
    void pdfInformation();
    void pdfInformationOnCategory();
    void pdfInformationRefusesFifo();
    void openWithViewer();
    void openWithDesktop();
    void keysOpenAndSearch_data();
    void keysOpenAndSearch();
    void viewerFailsInLog();
    void cannotOpenInLog();
    void indexProblemsInLog();
    void deepIndexShown();
    void searchInFilesPassesFifo();
    void latin1Index();

private:
    void reloadSample();
    QTemporaryDir dir;
    QStringList startLog;
    // A stand-in for the desktop's opener, first on the PATH: it records what
    // it was asked to open, or fails as one that finds no program would.
    QString openerBin;
    QString openerRecord;
    std::unique_ptr<ScopedPath> openerPath;
};

void LibraryWindowTest::initTestCase()
{
    window();
    startLog = logLines();
    QVERIFY(dir.isValid());
    openerBin = dir.filePath(QStringLiteral("opener-bin"));
    openerRecord = dir.filePath(QStringLiteral("opened"));
    QVERIFY(QDir().mkpath(openerBin));
    QVERIFY(writeRecorder(openerBin + QStringLiteral("/xdg-open"), openerRecord));
    openerPath = std::make_unique<ScopedPath>(ScopedPath::withFirst(openerBin));
}

void LibraryWindowTest::init()
{
    clearLog();
}

void LibraryWindowTest::cleanup()
{
    reloadSample();
}

void LibraryWindowTest::reloadSample()
{
    if (window().libraryRoot != QLatin1String("sys/library/") || window().libraryIndex.size() != 6)
        window().libraryLoad(Paths::sysFile(QStringLiteral("library.dat")));
}

void LibraryWindowTest::sampleLibraryAtStart()
{
    Quarvel &w = window();
    QCOMPARE(w.libraryRoot, QStringLiteral("sys/library/"));
    QCOMPARE(w.libraryReader, QString()); // the desktop's opener
    QCOMPARE(w.libraryIndex.size(), 6);
    QCOMPARE(tree()->topLevelItemCount(), 2);
    QCOMPARE(tree()->topLevelItem(0)->text(0), QStringLiteral("Integrated circuits"));
    QCOMPARE(tree()->topLevelItem(1)->text(0), QStringLiteral("Notes"));
    QTreeWidgetItem *opamp = itemTitled(QStringLiteral("uA741 operational amplifier"));
    QVERIFY(opamp);
    QCOMPARE(opamp->parent()->text(0), QStringLiteral("Operational amplifiers"));
    QCOMPARE(itemTitled(QStringLiteral("TO-220 package outline"))->parent()->parent()->text(0),
             QStringLiteral("Integrated circuits"));
    QVERIFY(opamp->parent()->isExpanded());
    QVERIFY(tree()->isHeaderHidden());
    // Reading the sample library wrote nothing into the log.
    QCOMPARE(startLog, QStringList{QStringLiteral("Current path: ") + Paths::appDir()});
}

void LibraryWindowTest::encyclopediaPages()
{
    // The pages are read when their tab is first shown.
    find<QTabWidget>("mainTab")->setCurrentWidget(find<QWidget>("encyclopedia_100"));
    const QString help = Paths::appDir() + QStringLiteral("/sys/help/");
    const QList<QPair<const char *, const char *>> pages = {
        {"encyclopediaMKSTB", "mks.htm"},
        {"siPrefixesTB", "siPrefixes.htm"},
        {"physicalConstantsTB", "physicalConstant.htm"},
        {"mechanicalTB", "mechanical.htm"},
    };
    for (const auto &page : pages) {
        QTextBrowser *browser = find<QTextBrowser>(page.first);
        QVERIFY2(browser, page.first);
        QCOMPARE(browser->source(), QUrl::fromLocalFile(help + QLatin1String(page.second)));
        if (QFile::exists(help + QLatin1String(page.second)))
            QVERIFY2(!browser->toPlainText().trimmed().isEmpty(), page.first);
    }
}

// The widest Encyclopedia page, its tables included, fits the pane of the
// window in its own size: nothing hides behind a horizontal scroll bar.
void LibraryWindowTest::mechanicalPageFitsItsPane()
{
    Quarvel &w = window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTextBrowser *browser = find<QTextBrowser>("mechanicalTB");
    find<QTabWidget>("mainTab")->setCurrentWidget(find<QWidget>("encyclopedia_100"));
    find<QTabWidget>("encyclopediaMainTab")->setCurrentWidget(find<QWidget>("Mechanical"));
    QApplication::processEvents();
    QVERIFY(browser->isVisible());
    QVERIFY2(browser->document()->idealWidth() <= browser->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(browser->document()->idealWidth()).arg(browser->viewport()->width())));
    QCOMPARE(browser->horizontalScrollBar()->maximum(), 0);
}

void LibraryWindowTest::expandAndCollapse()
{
    find<QToolButton>("libraryCollapseTB")->click();
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        QVERIFY(!tree()->topLevelItem(i)->isExpanded());
    find<QToolButton>("libraryExpandTB")->click();
    QTreeWidgetItemIterator it(tree());
    for (; *it; ++it)
        if ((*it)->childCount() > 0)
            QVERIFY((*it)->isExpanded());
}

void LibraryWindowTest::checkSample()
{
    find<QToolButton>("libraryCheckTB")->click();
    QCOMPARE(written(), QStringList{"Library check done without errors"});
}

void LibraryWindowTest::checkMissing_data()
{
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("closing");
    QTest::newRow("none") << 0 << 1 << true;
    QTest::newRow("three") << 3 << 3 << false;
    QTest::newRow("twelve, at most ten reported") << 12 << 10 << false;
}

void LibraryWindowTest::checkMissing()
{
    QFETCH(int, missing);
    const QString root = dir.filePath(QStringLiteral("check/"));
    QVERIFY(QDir().mkpath(root));
    QFile present(root + QStringLiteral("present.pdf"));
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.close();
    QString index = QStringLiteral("$root;%1\n//A\nhere;present.pdf\n").arg(root);
    for (int i = 1; i <= missing; ++i)
        index += QStringLiteral("Doc %1;gone %1.pdf\n").arg(i);
    loadIndex(dir.filePath(QStringLiteral("check.dat")), index);
    clearLog();

    window().libraryCheck();
    const QStringList lines = written();
    QTEST(lines.size(), "lines");
    QFETCH(bool, closing);
    if (closing)
        QCOMPARE(lines.last(), QStringLiteral("Library check done without errors"));
    else {
        QCOMPARE(lines.first(), QStringLiteral(" 1) Not found: Doc 1 %1gone 1.pdf").arg(root));
        QVERIFY(lines.last().startsWith(QStringLiteral("%1) Not found: Doc %2 ").arg(lines.size(), 2).arg(lines.size())));
    }
}

void LibraryWindowTest::checkIndexWithoutDocuments()
{
    // Nothing was checked: the log says so instead of "without errors".
    loadIndex(dir.filePath(QStringLiteral("nodocuments.dat")),
              QStringLiteral("$root;/lib/\n//A\n/B\n"));
    QVERIFY(window().libraryIndex.isEmpty());
    clearLog();
    find<QToolButton>("libraryCheckTB")->click();
    QCOMPARE(written(), QStringList{"Library check: the library index lists no documents"});
}

void LibraryWindowTest::checkUnreadableIndex_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo" << "it is not a regular file (a FIFO, a device or a socket)";
    // Its open fails, with "No such device or address".
    QTest::newRow("socket") << "socket" << "it is not a regular file (a FIFO, a device or a socket)";
    QTest::newRow("folder") << "folder" << "it is a folder";
    QTest::newRow("loop of links") << "loop" << "Too many levels of symbolic links";
    QTest::newRow("missing") << "missing" << "No such file or directory";
}

// Check said "the library index lists no documents" of an index that could
// not be read at all (a FIFO, a folder). It tells the reason the reading met.
void LibraryWindowTest::checkUnreadableIndex()
{
    QFETCH(QString, kind);
    const QString path = dir.filePath(QStringLiteral("unreadable-%1.dat").arg(kind));
    QVERIFY(makeNotRegular(path, kind));
    const QString empty = dir.filePath(QStringLiteral("empty.dat"));
    loadIndex(empty, QString()); // a failed reading keeps the library it had: none
    QVERIFY(!window().libraryLoad(path));
    clearLog();
    find<QToolButton>("libraryCheckTB")->click();
    QFETCH(QString, reason);
    QCOMPARE(written(), QStringList{QStringLiteral("Library check: the library index %1 cannot be read (%2)").arg(path, reason)});

    // An index read since, that lists nothing, is told as such.
    loadIndex(empty, QString());
    clearLog();
    find<QToolButton>("libraryCheckTB")->click();
    QCOMPARE(written(), QStringList{"Library check: the library index lists no documents"});
}

void LibraryWindowTest::overSizeIndexWithinBudget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("leftOut");
    // "$root;/nowhere/\n//Sheets\n" is 25 bytes, each "Sheet nnnnnn;nnnnnn.pdf\n" 24:
    // 24,000,025 bytes. Of them the first 4,194,304 hold (4194304 - 25) / 24 =
    // 174,761 whole document lines, so 25 + 174761 * 24 = 4,194,289 bytes and
    // 174,763 lines are read, and 24000025 - 4194289 = 19,805,736 bytes are
    // not. "//Sheets" and the documents of lines 3 to 20001 make the 20,000
    // items; lines 20002 to 174763 are 154,762.
    QTest::newRow("a million documents, 24 MB")
        << "million"
        << QStringList{"the start reads at most 20000 documents and categories; lines 20002 to 174763 (154762 lines) were not read",
                       "the start reads at most 4194304 bytes; the last 19805736 of its 24000025 bytes were not read"};
    // No line ends within the first 4 MB: nothing is read.
    QTest::newRow("two lines of 50 MB")
        << "twolines" << QStringList{"the start reads at most 4194304 bytes; the last 100000000 of its 100000000 bytes were not read"};
    QTest::newRow("1 GB of nothing")
        << "sparse" << QStringList{"the start reads at most 4194304 bytes; the last 1073741824 of its 1073741824 bytes were not read"};
}

// An index of a million documents held the start for seconds and took a
// gigabyte; one of a gigabyte ended it. Reading stops at the bounds, within a
// fraction of a second of processor time and some tens of MB, and the log
// says what was left.
void LibraryWindowTest::overSizeIndexWithinBudget()
{
    QFETCH(QString, kind);
    const QString path = dir.filePath(QStringLiteral("oversize-%1.dat").arg(kind));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (kind == QLatin1String("million")) {
            QByteArray text("$root;/nowhere/\n//Sheets\n");
            text.reserve(24000025);
            for (int i = 0; i < 1000000; ++i)
                text += QStringLiteral("Sheet %1;%1.pdf\n").arg(i, 6, 10, QLatin1Char('0')).toLatin1();
            file.write(text);
        } else if (kind == QLatin1String("twolines")) {
            // Sparse: the lines are NULs between their first and last bytes.
            file.write("//");
            QVERIFY(file.resize(49999999));
            QVERIFY(file.seek(49999999));
            file.write("\nT");
            QVERIFY(file.resize(99999993));
            QVERIFY(file.seek(99999993));
            file.write(";f.pdf\n");
        } else {
            QVERIFY(file.resize(qint64(1) << 30));
        }
    }
    clearLog();
    // The peak resident size starts again from here.
    QFile peak(QStringLiteral("/proc/self/clear_refs"));
    QVERIFY(peak.open(QIODevice::WriteOnly));
    peak.write("5");
    peak.close();
    const qint64 before = statusKb("VmRSS");
    const qint64 readBefore = bytesRead();
    const qint64 workBefore = processorMs();
    QVERIFY(window().libraryLoad(path));
    const qint64 worked = processorMs() - workBefore;
    const qint64 read = bytesRead() - readBefore;
    const qint64 grew = statusKb("VmHWM") - before;
    QFile::remove(path);

    QFETCH(QStringList, leftOut);
    QStringList expected;
    for (const QString &note : leftOut)
        expected << QStringLiteral("Library index %1, %2").arg(path, note);
    QCOMPARE(written(), expected);
    // Read up to the bound (4 MiB), not on through the file; worked in a
    // fraction of a second of processor time, a runaway in seconds.
    QVERIFY2(readBefore >= 0 && read <= 2 * 4194304, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
    QVERIFY2(worked < timeBudgetMs(3000), qPrintable(QStringLiteral("%1 ms of processor time").arg(worked)));
    QVERIFY2(before > 0 && grew < 200 * 1024, qPrintable(QStringLiteral("%1 kB more at the peak").arg(grew)));
}

void LibraryWindowTest::searchTitles()
{
    search(QStringLiteral("REGULATOR"), false);
    QCOMPARE(resultTitles(), (QStringList{"LM317 adjustable regulator", "7805 fixed regulator"}));
    QListWidgetItem *first = results()->item(0);
    QCOMPARE(first->background().color(), QColor(255, 255, 224));
    QCOMPARE(first->data(Qt::UserRole).toInt(), 0);

    // Keywords match as whole words only.
    search(QStringLiteral("555"), false);
    QCOMPARE(resultTitles(), QStringList{"NE555 precision timer"});
    search(QStringLiteral("ratings"), false);
    QCOMPARE(resultTitles(), QStringList{"Reading datasheets"});
    search(QStringLiteral("rating"), false);
    QCOMPARE(resultTitles(), QStringList{});

    // A click on a result opens that document.
    QFile::remove(openerRecord);
    search(QStringLiteral("ratings"), false);
    emit results()->itemClicked(results()->item(0));
    QTRY_COMPARE(recordedArguments(openerRecord),
                 QStringList{Paths::appDir() + QStringLiteral("/sys/library/notes/reading datasheets.txt")});
    QCOMPARE(written(), QStringList{}); // the search writes nothing
}

void LibraryWindowTest::searchInFiles()
{
    QVERIFY2(haveTools(), NoTools);
    // Only the LM317 datasheet's text holds "bandgap"; "astable" is on the
    // second page of the NE555 sheet.
    search(QStringLiteral("bandgap astable"), true);
    QCOMPARE(resultTitles(), (QStringList{"LM317 adjustable regulator", "NE555 precision timer"}));
    QCOMPARE(results()->item(0)->background().style(), Qt::NoBrush);

    // Found by title and by text: listed once, highlighted.
    search(QStringLiteral("regulator"), true);
    QCOMPARE(resultTitles(), (QStringList{"LM317 adjustable regulator", "7805 fixed regulator"}));
    QCOMPARE(results()->item(1)->background().color(), QColor(255, 255, 224));
    QVERIFY(!window().findChild<QProgressDialog *>()); // closed and gone

    // The text file is read as it is; the picture has no text, and that is
    // no error: nothing goes into the log.
    QCOMPARE(logLines().filter(QStringLiteral("Search in files: ")), QStringList{});
    search(QStringLiteral("operating"), true);   // in the text file only
    QCOMPARE(resultTitles(), QStringList{"Reading datasheets"});
    QCOMPARE(results()->item(0)->background().style(), Qt::NoBrush);
}

void LibraryWindowTest::abortSearch()
{
    QVERIFY2(haveTools(), NoTools);
    const QString root = dir.filePath(QStringLiteral("abort/"));
    QVERIFY(QDir().mkpath(root));
    QString index = QStringLiteral("$root;%1\n//A\n").arg(root);
    for (int i = 0; i < 6; ++i) {
        QVERIFY(writePdf(root + QStringLiteral("d%1.pdf").arg(i), QString(), {QStringLiteral("needle %1").arg(i)}));
        index += QStringLiteral("Doc %1;d%1.pdf\n").arg(i);
    }
    loadIndex(dir.filePath(QStringLiteral("abort.dat")), index);

    // Press "Abort Search" once the first hit is listed (events pass while
    // the tools run, so a press at once would stop the first document).
    QTimer presser;
    connect(&presser, &QTimer::timeout, [&presser] {
        auto *progress = window().findChild<QProgressDialog *>();
        if (progress && results()->count() > 0) {
            presser.stop();
            progress->cancel();
        }
    });
    presser.start(0);
    search(QStringLiteral("needle"), true);
    presser.stop();
    const int found = results()->count();
    QVERIFY2(found >= 1 && found < 6, qPrintable(QString::number(found)));
    QCOMPARE(results()->item(0)->text(), QStringLiteral("Doc 0"));
    QCOMPARE(written().filter(QStringLiteral("aborted")),
             QStringList{QStringLiteral("Search in files aborted after %1 of 6 documents").arg(found)});
}

// "Search in files" waited for each tool on the window's thread, up to 30 s a
// tool, and "Abort Search" did nothing meanwhile: over 22 documents a search
// took 140 s. With tools that hang, the window goes on answering, and a click
// on Abort stops the running tool and the search at once, and says so.
// Both waits for a PDF tool: the search's and the PDF information's.
void LibraryWindowTest::abortStopsSlowTool_data()
{
    QTest::addColumn<bool>("searching");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("log"); // "@" stands for the first document's path
    QTest::newRow("search in files") << true << QStringLiteral("Abort Search")
                                     << QStringList{"Search in files aborted after 0 of 3 documents"};
    QTest::newRow("pdf information")
        << false << QStringLiteral("Cancel")
        << QStringList{"File: Sheet 0", "No PDF information for @: pdfinfo was stopped", " "};
}

void LibraryWindowTest::abortStopsSlowTool()
{
    QFETCH(bool, searching);
    QFETCH(QString, button);
    QFETCH(QStringList, log);
    const QString bin = dir.filePath(QStringLiteral("slow-bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString started = dir.filePath(QStringLiteral("slow-started"));
    QFile::remove(started); // one row's tools only
    for (const char *tool : {"pdfinfo", "pdftotext"})
        QVERIFY(writeScript(bin + QLatin1Char('/') + QLatin1String(tool),
                            QStringLiteral("echo $$ >> '%1'; exec sleep 30").arg(started)));
    const ScopedPath slowTools(ScopedPath::withFirst(bin));
    const QString root = dir.filePath(QStringLiteral("slow/"));
    QVERIFY(QDir().mkpath(root));
    QString index = QStringLiteral("$root;%1\n//Sheets\n").arg(root);
    for (int i = 0; i < 3; ++i) {
        QFile pdf(root + QStringLiteral("s%1.pdf").arg(i));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        index += QStringLiteral("Sheet %1;s%1.pdf\n").arg(i);
    }
    loadIndex(dir.filePath(QStringLiteral("slow.dat")), index);
    clearLog();

    // Abort is clicked from a timer of the window's thread once the dialog
    // shows and the tool runs: the window answers while the tool runs.
    bool clicked = false, toolRanAtClick = false;
    QTimer presser;
    connect(&presser, &QTimer::timeout, [&] {
        auto *progress = window().findChild<QProgressDialog *>();
        QFile pids(started);
        if (!progress || !progress->isVisible() || !pids.open(QIODevice::ReadOnly))
            return;
        const QList<QByteArray> pid = pids.readAll().trimmed().split('\n');
        if (pid.first().isEmpty())
            return;   // (started, its number not written yet)
        presser.stop();
        for (QPushButton *shown : progress->findChildren<QPushButton *>()) {
            if (shown->text() == button) {
                toolRanAtClick = pid.size() == 1 && ::kill(pid.first().toInt(), 0) == 0;
                clicked = true;
                QTest::mouseClick(shown, Qt::LeftButton);
            }
        }
    });
    presser.start(10);
    if (searching) {
        search(QStringLiteral("needle"), true);
    } else {
        tree()->setCurrentItem(itemTitled(QStringLiteral("Sheet 0")));
        find<QToolButton>("pdfInfoTB")->click();
    }
    presser.stop();

    QVERIFY(clicked);
    QVERIFY(toolRanAtClick);
    // Stopped by the click, not by the wait's own bound of 30 s (which the
    // log would name), and not left to run.
    QCOMPARE(resultTitles(), QStringList());
    log.replaceInStrings(QStringLiteral("@"), root + QStringLiteral("s0.pdf"));
    QCOMPARE(written(), log);
    // The information tool of the first document was the one running; it
    // was stopped, not left to run out its time.
    QFile pids(started);
    QVERIFY(pids.open(QIODevice::ReadOnly));
    const QList<QByteArray> pid = pids.readAll().trimmed().split('\n');
    QCOMPARE(pid.size(), 1);
    QVERIFY(::kill(pid.first().toInt(), 0) != 0 && errno == ESRCH);
}

void LibraryWindowTest::pdfInformation()
{
    QVERIFY2(haveTools(), NoTools);
    tree()->setCurrentItem(itemTitled(QStringLiteral("NE555 precision timer")));
    find<QToolButton>("pdfInfoTB")->click();
    const QStringList lines = written();
    QCOMPARE(lines.first(), QStringLiteral("File: NE555 precision timer"));
    QVERIFY(lines.contains(QStringLiteral("Title: NE555 precision timer")));
    QVERIFY(lines.contains(QStringLiteral("Pages: 2")));
    QCOMPARE(lines.last(), QStringLiteral(" "));

    // Not a PDF: the failure is named between the title line and the closing line.
    clearLog();
    tree()->setCurrentItem(itemTitled(QStringLiteral("Reading datasheets")));
    window().libraryPdfInfo();
    const QStringList failed = written();
    QCOMPARE(failed.size(), 3);
    QVERIFY2(failed.at(1).startsWith(QStringLiteral("No PDF information for ")), qPrintable(failed.at(1)));
}

void LibraryWindowTest::pdfInformationOnCategory()
{
    tree()->setCurrentItem(itemTitled(QStringLiteral("Timers")));
    window().libraryPdfInfo();
    tree()->setCurrentItem(nullptr);
    window().libraryPdfInfo();
    QCOMPARE(written(), QStringList{});
}

// A FIFO in a PDF's place used to hold the whole window for 30 s while
// pdfinfo waited on it, until "pdfinfo did not finish within 30 s and was
// stopped". It is refused at once, in the words the open and the search use
// (a tool started on it would be stopped at that bound, and said so).
void LibraryWindowTest::pdfInformationRefusesFifo()
{
    QVERIFY2(haveTools(), NoTools);
    const QString root = dir.filePath(QStringLiteral("infopipe/"));
    QVERIFY(QDir().mkpath(root));
    QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("pipe.pdf")).constData(), 0600), 0);
    loadIndex(dir.filePath(QStringLiteral("infopipe.dat")),
              QStringLiteral("$root;%1\n//Pipes\nPipe sheet;pipe.pdf\n").arg(root));
    clearLog();
    tree()->setCurrentItem(itemTitled(QStringLiteral("Pipe sheet")));
    find<QToolButton>("pdfInfoTB")->click();
    QCOMPARE(written(), (QStringList{QStringLiteral("File: Pipe sheet"),
                                     QStringLiteral("No PDF information for %1pipe.pdf: cannot be read (it is not a "
                                                    "regular file (a FIFO, a device or a socket))").arg(root),
                                     QStringLiteral(" ")}));
}

void LibraryWindowTest::openWithViewer()
{
    // A library in a folder a shell would act on, opened by a viewer script that
    // records its arguments.
    // (";" separates the index's fields, so no library path can hold one.)
    const QString root = dir.filePath(hostileName().remove(QLatin1Char(';'))) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(root));
    const QString record = dir.filePath(QStringLiteral("viewer-args"));
    const QString viewer = dir.filePath(QStringLiteral("viewer"));
    QVERIFY(writeRecorder(viewer, record));
    const QString file = QStringLiteral("sheet 'one' \"two\" & three $HOME.pdf");
    QFile sheet(root + file);
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.close();
    loadIndex(dir.filePath(QStringLiteral("viewer.dat")),
              QStringLiteral("$root;%1\n$reader;viewer;%2\n//A\nSheet;%3\n").arg(root, viewer, file));

    emit tree()->itemClicked(itemTitled(QStringLiteral("A")), 0); // a category opens nothing
    emit tree()->itemClicked(itemTitled(QStringLiteral("Sheet")), 0);
    QTRY_COMPARE(recordedArguments(record), QStringList{root + file});
    QCOMPARE(written(), QStringList{});
}

void LibraryWindowTest::openWithDesktop()
{
    QFile::remove(openerRecord);
    window().libraryItemClicked(itemTitled(QStringLiteral("Integrated circuits")), 0);
    window().libraryItemClicked(itemTitled(QStringLiteral("NE555 precision timer")), 0);
    // The relative root is taken from the program's folder, not the working folder.
    QTRY_COMPARE(recordedArguments(openerRecord),
                 QStringList{Paths::appDir() + QStringLiteral("/sys/library/timers/NE555 precision timer.pdf")});
    QTest::qWait(100);
    QCOMPARE(written(), QStringList{});
}

// The library with the keyboard alone. The arrow keys choose in the tree, and
// the key opens the chosen document as a click does (a category opens
// nothing); in the search box it searches, and on a result it opens that
// document. Before, only a click opened and only the magnifier searched.
void LibraryWindowTest::keysOpenAndSearch_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void LibraryWindowTest::keysOpenAndSearch()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Quarvel &w = window();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    bringToFront(tree());
    const QString library = Paths::appDir() + QStringLiteral("/sys/library/");
    QFile::remove(openerRecord);

    tree()->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Home);
    QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("Integrated circuits"));
    pressKey(key, Qt::KeyboardModifiers(modifiers));
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Down);
    QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("LM317 adjustable regulator"));
    pressKey(key, Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(recordedArguments(openerRecord), QStringList{library + QStringLiteral("regulators/lm317.pdf")});

    QLineEdit *words = find<QLineEdit>("libraryEditLE");
    words->clear();
    words->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(words, QStringLiteral("ratings"));
    pressKey(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(resultTitles(), QStringList{"Reading datasheets"});

    QFile::remove(openerRecord);
    // A slow search shows its progress dialog; the offscreen platform, which
    // has no window manager, gives the activation back to no window when the
    // dialog closes, as a desktop does to the window under it.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    results()->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Home);
    QCOMPARE(results()->currentRow(), 0);
    pressKey(key, Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(recordedArguments(openerRecord), QStringList{library + QStringLiteral("notes/reading datasheets.txt")});
    QCOMPARE(written(), QStringList{});
}

void LibraryWindowTest::viewerFailsInLog()
{
    const QString root = dir.filePath(QStringLiteral("noviewer/"));
    QVERIFY(QDir().mkpath(root));
    QFile sheet(root + QStringLiteral("s.pdf"));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.close();
    loadIndex(dir.filePath(QStringLiteral("noviewer.dat")),
              QStringLiteral("$root;%1\n$reader;viewer;/no/such/viewer\n//A\nSheet;s.pdf\n").arg(root));
    clearLog();
    window().libraryItemClicked(itemTitled(QStringLiteral("Sheet")), 0);
    QCOMPARE(written(),
             QStringList{QStringLiteral("Cannot open %1s.pdf: the viewer /no/such/viewer could not be started").arg(root)});
}

// A click on a document that is not there, or that the desktop has no program
// for, used to do nothing and say nothing.
void LibraryWindowTest::cannotOpenInLog()
{
    const QString root = dir.filePath(QStringLiteral("cannotopen/"));
    QVERIFY(QDir().mkpath(root));
    QFile sheet(root + QStringLiteral("sheet.xyz"));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.close();
    loadIndex(dir.filePath(QStringLiteral("cannotopen.dat")),
              QStringLiteral("$root;%1\n//A\nGone;gone.pdf\nOdd;sheet.xyz\n").arg(root));

    // Missing: no opener is asked.
    clearLog();
    QFile::remove(openerRecord);
    window().libraryItemClicked(itemTitled(QStringLiteral("Gone")), 0);
    QCOMPARE(written(), QStringList{QStringLiteral("Cannot open %1gone.pdf: No such file or directory").arg(root)});
    QTest::qWait(100);
    QCOMPARE(recordedArguments(openerRecord), QStringList{});

    // The opener finds no program for it: its own words, once it has ended.
    const QString failing = dir.filePath(QStringLiteral("failing-bin"));
    QVERIFY(QDir().mkpath(failing));
    QVERIFY(writeScript(failing + QStringLiteral("/xdg-open"),
                        QStringLiteral("echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3")));
    const ScopedPath path(ScopedPath::withFirst(failing));
    clearLog();
    window().libraryItemClicked(itemTitled(QStringLiteral("Odd")), 0);
    QTRY_COMPARE(written(), QStringList{QStringLiteral("Cannot open %1sheet.xyz: xdg-open ended with exit code 3: "
                                                       "xdg-open: no method available for opening '%1sheet.xyz'")
                                           .arg(root)});
}

void LibraryWindowTest::indexProblemsInLog()
{
    const QString path = dir.filePath(QStringLiteral("broken.dat"));
    loadIndex(path, QStringLiteral("$up\n//A\nonly a title\na;a.pdf\n"));
    QCOMPARE(written(),
             (QStringList{QStringLiteral("Library index %1, line 1: \"$up\" has nothing to go up to; skipped").arg(path),
                          QStringLiteral("Library index %1, line 3: a document needs a title and a file; skipped").arg(path)}));
    QCOMPARE(window().libraryIndex.size(), 1);

    // An index that cannot be read leaves the library as it was and says so.
    clearLog();
    const QString missing = dir.filePath(QStringLiteral("missing.dat"));
    QVERIFY(!window().libraryLoad(missing));
    QCOMPARE(window().libraryIndex.size(), 1);
    QCOMPARE(written().size(), 1);
    QVERIFY(written().at(0).startsWith(QStringLiteral("Library index cannot be read: %1").arg(missing)));

    // A FIFO in the index's place is not waited on (the start would hang).
    clearLog();
    const QString fifo = dir.filePath(QStringLiteral("fifo.dat"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!window().libraryLoad(fifo));
    QCOMPARE(window().libraryIndex.size(), 1);
    QCOMPARE(written(), QStringList{QStringLiteral("Library index cannot be read: %1 (it is not a regular file "
                                                   "(a FIFO, a device or a socket))").arg(fifo)});
}

// An index nested 30,000 levels deep used to crash the start in the tree
// view's layout. Beyond the hundredth level its categories are refused, the log
// says so, and the rest of the library is shown.
void LibraryWindowTest::deepIndexShown()
{
    QString index = QStringLiteral("//Top\n");
    for (int i = 1; i <= 30000; ++i)
        index += QStringLiteral("/s%1\n").arg(i);
    index += QStringLiteral("Deep;deep.pdf\n//Next\nNext sheet;next.pdf\n");
    const QString path = dir.filePath(QStringLiteral("deep.dat"));
    loadIndex(path, index);
    const QStringList lines = written();
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.first(),
             QStringLiteral("Library index %1, line 101: sub-category nested deeper than 100 levels; skipped").arg(path));
    QCOMPARE(lines.last(),
             QStringLiteral("Library index %1, 29891 more lines skipped, not listed one by one").arg(path));

    Quarvel &w = window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    find<QTabWidget>("mainTab")->setCurrentWidget(find<QWidget>("Library"));
    QApplication::processEvents();
    QTreeWidgetItem *deep = itemTitled(QStringLiteral("Deep"));
    QVERIFY(deep);
    QCOMPARE(deep->parent()->text(0), QStringLiteral("s99"));
    tree()->scrollToItem(deep);
    QApplication::processEvents();
    QVERIFY(tree()->visualItemRect(deep).isValid());
    QVERIFY(itemTitled(QStringLiteral("Next sheet")));
    find<QToolButton>("libraryCollapseTB")->click();
    find<QToolButton>("libraryExpandTB")->click();
    QApplication::processEvents();
}

// "Search in files" reads documents as the other outside files: a FIFO among
// them used to hold the window for ever in its open, before the progress
// dialog showed. It is passed by with the system's reason in the log.
void LibraryWindowTest::searchInFilesPassesFifo()
{
    const QString root = dir.filePath(QStringLiteral("pipes/"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("notes")));
    QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("notes/pipe.txt")).constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("notes/pipe.pdf")).constData(), 0600), 0);
    QFile notes(root + QStringLiteral("notes/plain.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("a needle in the notes\n");
    notes.close();
    loadIndex(dir.filePath(QStringLiteral("pipes.dat")),
              QStringLiteral("$root;%1\n//Notes\nPipe notes ; notes/pipe.txt ; pipe\n"
                             "Pipe sheet ; notes/pipe.pdf\nPlain notes ; notes/plain.txt\n").arg(root));
    clearLog();
    search(QStringLiteral("needle"), true);
    QCOMPARE(resultTitles(), QStringList{"Plain notes"});
    const QString reason = QStringLiteral("cannot be read (it is not a regular file (a FIFO, a device or a socket))");
    QCOMPARE(written().filter(QStringLiteral("Search in files: ")),
             (QStringList{QStringLiteral("Search in files: %1notes/pipe.txt: %2").arg(root, reason),
                          QStringLiteral("Search in files: %1notes/pipe.pdf: %2").arg(root, reason)}));
}

// A Latin-1 index showed "Caf\ufffd notes", a click named "caf\ufffd.pdf", which
// is not there, and nothing said why. It reads as the Math tab's text files
// do, with their note, and its document opens.
void LibraryWindowTest::latin1Index()
{
    const QString root = dir.filePath(QStringLiteral("latin1/"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("notes")));
    const QString cafe = root + QString::fromUtf8("notes/caf\xc3\xa9.pdf");
    QFile document(cafe);
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.close();
    const QString path = dir.filePath(QStringLiteral("latin1.dat"));
    QFile index(path);
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("$root;" + QFile::encodeName(root) + "\n//Notes\nCaf\xe9 notes ; notes/caf\xe9.pdf\n");
    index.close();
    clearLog();
    QVERIFY(window().libraryLoad(path));
    QCOMPARE(written(), QStringList{"latin1.dat is not UTF-8: read as Windows-1252 (Latin-1)."});

    QTreeWidgetItem *item = itemTitled(QString::fromUtf8("Caf\xc3\xa9 notes"));
    QVERIFY(item);
    clearLog();
    QFile::remove(openerRecord);
    window().libraryItemClicked(item, 0);
    QTRY_COMPARE(recordedArguments(openerRecord), QStringList{cafe});
    QCOMPARE(written(), QStringList{});
}

QTEST_MAIN(LibraryWindowTest)
#include "tst_librarywindow.moc"
