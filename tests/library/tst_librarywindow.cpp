// The Library tab and the Encyclopedia pages in the main window: the sample
// library read at start, the tool buttons, search, PDF information, check and
// opening documents, and what the log says when something fails.

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>

#include "librarytestsupport.h"
#include "librarytools.h"
#include "paths.h"
#include "quarvelfixture.h"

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

// The build installs them (poppler-utils): without them the tests that need
// them fail rather than pass untried.
bool haveTools()
{
    const PdfTools tools = findPdfTools(Paths::sysFile(QStringLiteral("bin")));
    return !tools.pdfinfo.isEmpty() && !tools.pdftotext.isEmpty();
}
const char *const NoTools = "pdfinfo and pdftotext (Debian package poppler-utils) are not installed";

} // namespace

class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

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
    void searchTitles();
    void searchInFiles();
    void abortSearch();
    void pdfInformation();
    void pdfInformationOnCategory();
    void openWithViewer();
    void openWithDesktop();
    void viewerFailsInLog();
    void indexProblemsInLog();

private:
    void reloadSample();
    QTemporaryDir dir;
    QStringList startLog;
};

void LibraryWindowTest::initTestCase()
{
    window();
    startLog = logLines();
    QVERIFY(dir.isValid());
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
    UrlRecorder opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    search(QStringLiteral("ratings"), false);
    emit results()->itemClicked(results()->item(0));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opener.urls.size(), 1);
    QCOMPARE(opener.urls.first().toLocalFile(),
             Paths::appDir() + QStringLiteral("/sys/library/notes/reading datasheets.txt"));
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

    // Press "Abort Search" as soon as the dialog lets events through.
    QTimer::singleShot(0, [] {
        if (auto *progress = window().findChild<QProgressDialog *>())
            progress->cancel();
    });
    search(QStringLiteral("needle"), true);
    const int found = results()->count();
    QVERIFY2(found >= 1 && found < 6, qPrintable(QString::number(found)));
    QCOMPARE(results()->item(0)->text(), QStringLiteral("Doc 0"));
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
    loadIndex(dir.filePath(QStringLiteral("viewer.dat")),
              QStringLiteral("$root;%1\n$reader;viewer;%2\n//A\nSheet;%3\n").arg(root, viewer, file));

    emit tree()->itemClicked(itemTitled(QStringLiteral("A")), 0); // a category opens nothing
    emit tree()->itemClicked(itemTitled(QStringLiteral("Sheet")), 0);
    QTRY_COMPARE(recordedArguments(record), QStringList{root + file});
    QCOMPARE(written(), QStringList{});
}

void LibraryWindowTest::openWithDesktop()
{
    UrlRecorder opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    window().libraryItemClicked(itemTitled(QStringLiteral("Integrated circuits")), 0);
    window().libraryItemClicked(itemTitled(QStringLiteral("NE555 precision timer")), 0);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The relative root is taken from the program's folder, not the working folder.
    QCOMPARE(opener.urls.size(), 1);
    QCOMPARE(opener.urls.first().toLocalFile(),
             Paths::appDir() + QStringLiteral("/sys/library/timers/NE555 precision timer.pdf"));
}

void LibraryWindowTest::viewerFailsInLog()
{
    loadIndex(dir.filePath(QStringLiteral("noviewer.dat")),
              QStringLiteral("$root;/lib/\n$reader;viewer;/no/such/viewer\n//A\nSheet;s.pdf\n"));
    clearLog();
    window().libraryItemClicked(itemTitled(QStringLiteral("Sheet")), 0);
    QCOMPARE(written(),
             QStringList{"Cannot open /lib/s.pdf: the viewer /no/such/viewer could not be started"});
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

QTEST_MAIN(LibraryWindowTest)
#include "tst_librarywindow.moc"
