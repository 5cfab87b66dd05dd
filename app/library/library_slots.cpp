// The "Library" tab: the datasheet library's tree, its check, search, PDF
// information and the opening of documents. The work is done by the plain
// functions of libraryindex, librarysearch, librarytools and libraryopen; the
// slots read the widgets, call them and write the log.

#include "quarvel.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QSet>
#include <QTreeWidget>
#include <functional>

#include "libraryindex.h"
#include "libraryopen.h"
#include "logtext.h"
#include "librarysearch.h"
#include "librarytools.h"
#include "paths.h"
#include "quarvelform.h"

namespace {

// Titles, paths and tool output come from the index and the documents: made
// printable before they are formatted (a NUL would cut the line short).
QByteArray text8(const QString &text)
{
    return printableLogText(text).toUtf8();
}

QString fullPath(const Quarvel &w, const LibraryEntry &entry)
{
    return libraryFullPath(w.libraryRoot, entry.file, Paths::appDir());
}

PdfTools libraryTools()
{
    return findPdfTools(Paths::sysFile(QStringLiteral("bin")));
}

void openDocument(Quarvel &w, int number)
{
    if (!w.libraryIndex.contains(number))
        return;
    const QString path = fullPath(w, w.libraryIndex.value(number));
    QString error;
    const QPointer<Quarvel> window(&w);
    const auto failedLater = [window, path](const QString &reason) {
        if (window)
            window->logPrint("Cannot open %s: %s", text8(path).constData(), text8(reason).constData());
    };
    if (!openLibraryDocument(w.libraryReader, path, Paths::appDir(), &error, failedLater))
        w.logPrint("Cannot open %s: %s", text8(path).constData(), text8(error).constData());
}

// Return and Enter (the keypad's too) on a view: the chosen document opens, as
// a click opens it. The views' own activation is not used: it also comes with
// a double click, right after the click that has opened the document already.
// Space is left to the views, where it is part of a title typed to jump to it.
class EnterOpens : public QObject
{
public:
    EnterOpens(QAbstractItemView *view, std::function<void()> open)
        : QObject(view)
        , open(std::move(open))
    {
        view->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        open();
        return true;
    }

private:
    std::function<void()> open;
};

// A wait for a PDF tool with the window answering: it is painted and the
// dialog's button stops the tool. Until the dialog shows (and holds the
// window's input) clicks and keys wait, so that none of them starts a second
// run or changes the library under this one.
ToolWait answeringWait(QProgressDialog &progress)
{
    // Shown soon, so that a run held by a slow tool can be given up early
    // (the time counts from the value set to the minimum).
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setValue(0);
    return [&progress] {
        QApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents
                                                         : QEventLoop::ExcludeUserInputEvents);
        return !progress.wasCanceled();
    };
}

void addResult(QListWidget *list, const QString &title, int number, bool highlighted)
{
    auto *item = new QListWidgetItem(title, list);
    item->setData(Qt::UserRole, number);
    if (highlighted)
        item->setBackground(QBrush(QColor(255, 255, 224), Qt::SolidPattern));
}

} // namespace

bool Quarvel::libraryLoad(const QString &path)
{
    // Read as bytes, only from a regular file and only up to the bound: the
    // reader takes every kind of line end (text mode would drop lone CRs and
    // join the lines), a FIFO in the index's place would hold the start for
    // ever, and a huge index would hold it for minutes or end it.
    const LibraryIndexText file = readLibraryIndexFile(path);
    libraryIndexFile = path;
    if (!file.ok) {
        // Kept for the check, which would otherwise find only an empty library.
        libraryIndexProblem = file.error;
        logPrint("Library index cannot be read: %s (%s)", text8(path).constData(), text8(file.error).constData());
        return false;
    }
    libraryIndexProblem.clear();
    // Said as the Math tab says it of its text files.
    if (!file.note.isEmpty())
        logPrint("%s", text8(file.note).constData());
    LibraryIndexContents contents = readLibraryIndex(file.text, ui.libraryList, Paths::appDir());
    libraryIndex = contents.entries;
    libraryRoot = contents.root;
    libraryReader = contents.reader;
    QStringList notes = contents.problems + contents.leftOut;
    if (!file.leftOut.isEmpty())
        notes << file.leftOut;
    for (const QString &note : notes)
        logPrint("Library index %s, %s", text8(path).constData(), text8(note).constData());
    return true;
}

void Quarvel::libraryItemClicked(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    const int number = item->data(0, Qt::UserRole).toInt();
    if (number < 0)
        return; // a category or the "Root" container
    openDocument(*this, number);
}

void Quarvel::librarySearchItemClicked(QListWidgetItem *item)
{
    if (item)
        openDocument(*this, item->data(Qt::UserRole).toInt());
}

void Quarvel::libraryKeys()
{
    new EnterOpens(ui.libraryList, [this] { libraryItemClicked(ui.libraryList->currentItem(), 0); });
    new EnterOpens(ui.librarySearch, [this] { librarySearchItemClicked(ui.librarySearch->currentItem()); });
}

void Quarvel::libraryExandAll()
{
    ui.libraryList->expandAll();
}

void Quarvel::libraryCollapseAll()
{
    ui.libraryList->collapseAll();
}

void Quarvel::librarySearch()
{
    const QStringList words = librarySearchWords(ui.libraryEditLE->text());
    ui.librarySearch->clear();

    // Title and keyword hits, highlighted.
    QSet<int> listed;
    for (int number : libraryTitleHits(libraryIndex, words)) {
        addResult(ui.librarySearch, libraryIndex.value(number).title, number, true);
        listed.insert(number);
    }
    if (!ui.librarySearchInCB->isChecked())
        return;

    // Then the documents' texts, for those not listed already: PDFs through
    // the converter, text files as they are; pictures have no text.
    const PdfTools tools = libraryTools();
    if (tools.pdftotext.isEmpty())
        logPrint("Search in files: the PDF text converter pdftotext was not found in %s nor on the PATH; "
                 "PDF documents are not searched",
                 text8(Paths::sysFile(QStringLiteral("bin"))).constData());
    const int count = libraryIndex.size();
    QProgressDialog progress(QStringLiteral("Searching in files..."), QStringLiteral("Abort Search"),
                             0, count, this);
    // While a tool runs, "Abort Search" stops it.
    const ToolWait answering = answeringWait(progress);
    int searched = 0;
    for (auto it = libraryIndex.cbegin(); it != libraryIndex.cend(); ++it) {
        const QString path = fullPath(*this, it.value());
        const bool pdf = path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
        if (!listed.contains(it.key()) && !(pdf && tools.pdftotext.isEmpty())) {
            const PdfText text = libraryDocumentText(path, tools, LibraryToolTimeoutMs, answering);
            if (text.stopped)
                break;
            for (const QString &note : {text.infoTimeout, text.error, text.leftOut})
                if (!note.isEmpty())
                    logPrint("Search in files: %s: %s", text8(path).constData(), text8(note).constData());
            if (libraryTextMatches(text.text, words)) {
                addResult(ui.librarySearch, it.value().title, it.key(), false);
                listed.insert(it.key());
            }
        }
        ++searched;
        if (progress.wasCanceled())
            break;
        progress.setValue(it.key());
        if (!answering())
            break;
    }
    // The hits found so far stay listed.
    if (progress.wasCanceled())
        logPrint("Search in files aborted after %d of %d documents", searched, count);
    progress.setValue(count);
    progress.close();
}

void Quarvel::libraryCheck()
{
    if (libraryIndex.isEmpty()) {
        // Nothing was checked: "without errors" would claim too much. The
        // reason is the one the reading met, not a second look at the path.
        if (!libraryIndexProblem.isEmpty())
            logPrint("Library check: the library index %s cannot be read (%s)",
                     text8(libraryIndexFile).constData(), text8(libraryIndexProblem).constData());
        else
            logPrint("Library check: the library index lists no documents");
        return;
    }
    int missing = 0;
    for (auto it = libraryIndex.cbegin(); it != libraryIndex.cend(); ++it) {
        const QString path = fullPath(*this, it.value());
        if (QFile::exists(path))
            continue;
        ++missing;
        logPrint("%2d) Not found: %s %s", missing, text8(it.value().title).constData(), text8(path).constData());
        if (missing == 10)
            return;
    }
    if (missing == 0)
        logPrint("Library check done without errors");
}

void Quarvel::libraryPdfInfo()
{
    QTreeWidgetItem *item = ui.libraryList->currentItem();
    if (!item)
        return;
    const int number = item->data(0, Qt::UserRole).toInt();
    if (number < 0 || !libraryIndex.contains(number))
        return;
    const LibraryEntry entry = libraryIndex.value(number);
    const QString path = fullPath(*this, entry);
    logPrint("File: %s", text8(entry.title).constData());
    // The tool may take its whole time on a large or broken document; Cancel
    // stops it there.
    QProgressDialog progress(QStringLiteral("Reading the PDF information..."), QStringLiteral("Cancel"), 0, 0,
                             this);
    const PdfInfo info = pdfInfo(path, libraryTools(), LibraryToolTimeoutMs, answeringWait(progress));
    progress.close();
    for (const QString &line : info.lines)
        logPrint("%s", text8(line).constData());
    if (!info.ok)
        logPrint("No PDF information for %s: %s", text8(path).constData(), text8(info.error).constData());
    logPrint(" ");
}
