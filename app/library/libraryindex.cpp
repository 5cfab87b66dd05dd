#include "libraryindex.h"

#include "calc/math/textencoding.h"
#include "fileio/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int ContainerData = -1;

QString resolved(const QString &path, const QString &baseDir)
{
    // ":/..." names an embedded picture, which is never relative.
    if (path.startsWith(QLatin1Char(':')) || !QDir::isRelativePath(path))
        return path;
    return baseDir + QLatin1Char('/') + path;
}

void setCategoryLook(QTreeWidgetItem *item, const QString &name, const QString &icon,
                     Qt::GlobalColor colour, const QString &baseDir)
{
    item->setText(0, name);
    item->setData(0, Qt::UserRole, ContainerData);
    // Only a regular file is read as a picture: a FIFO named here would hold
    // the start as one in a table's place would.
    // (A name with a NUL in it names no file.)
    const QString iconPath = icon.isEmpty() ? QString() : resolved(icon, baseDir);
    if (!iconPath.isEmpty() && !iconPath.contains(QChar(0)) && QFileInfo(iconPath).isFile()) {
        const QPixmap picture(iconPath);
        if (!picture.isNull())
            item->setIcon(0, QIcon(picture));
    }
    QFont font = item->font(0);
    font.setWeight(QFont::Bold);
    item->setFont(0, font);
    item->setForeground(0, QBrush(colour));
}

// The level of a category: 1 for a top-level one.
int depth(const QTreeWidgetItem *item)
{
    int level = 1;
    for (; item->parent(); item = item->parent())
        ++level;
    return level;
}

// Where the line that starts at pos ends: at its LF, CR or the text's end.
int lineEnd(const QString &text, int pos)
{
    const int size = text.size();
    while (pos < size && text.at(pos) != QLatin1Char('\n') && text.at(pos) != QLatin1Char('\r'))
        ++pos;
    return pos;
}

// Where the next line starts after a line that ends at end: CR LF is one line end.
int nextLine(const QString &text, int end)
{
    if (end >= text.size())
        return end;
    return end + (text.at(end) == QLatin1Char('\r') && end + 1 < text.size() && text.at(end + 1) == QLatin1Char('\n') ? 2 : 1);
}

// The lines from pos to the end of text.
int linesFrom(const QString &text, int pos)
{
    int count = 0;
    for (; pos < text.size(); ++count)
        pos = nextLine(text, lineEnd(text, pos));
    return count;
}

// The reader's position in the tree while the lines go by.
struct ReadState
{
    QTreeWidgetItem *current = nullptr;  // where documents go
    QTreeWidgetItem *lastTop = nullptr;  // last "//" category
    bool afterDocument = false;          // the last line that built something was a document
    int next = 0;                        // running number of the next document
};

} // namespace

LibraryIndexContents readLibraryIndex(const QString &text, QTreeWidget *tree, const QString &baseDir,
                                      const LibraryIndexLimits &limits)
{
    LibraryIndexContents out;
    ReadState st;
    tree->clear();
    // The tree is built apart from the widget and handed over whole at the
    // end: an item added to a widget's tree costs time in proportion to the
    // items already there, so a large index would take minutes.
    QList<QTreeWidgetItem *> topItems;
    QHash<QString, QIcon> icons;
    const QLatin1Char semicolon(';');

    int lineNumber = 0;
    int moreProblems = 0;
    int items = 0;
    int pos = 0;
    const int size = text.size();
    // A byte-order mark written by some editors is not part of the first line.
    if (size > 0 && text.at(0) == QChar(0xFEFF))
        pos = 1;
    // Stops the reading at the line that starts at pos, telling why and which
    // lines are left.
    auto stop = [&](const QString &bound) {
        const int left = linesFrom(text, pos);
        out.leftOut << QStringLiteral("%1; lines %2 to %3 (%4 %5) were not read")
                           .arg(bound).arg(lineNumber + 1).arg(lineNumber + left).arg(left)
                           .arg(left == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
    };
    while (pos < size) {
        if (lineNumber == limits.lines) {
            stop(QStringLiteral("the start reads at most %1 lines").arg(limits.lines));
            break;
        }
        // A line ends at LF, CR LF or a lone CR: an index saved with CR-only
        // line ends reads line by line, not as one long line.
        const int end = lineEnd(text, pos);
        const int start = pos;
        ++lineNumber;
        auto skip = [&](const QString &why) {
            if (out.problems.size() < libraryListedProblems)
                out.problems << QStringLiteral("line %1: %2; skipped").arg(lineNumber).arg(why);
            else
                ++moreProblems;
        };
        // Whether the tree has room for more items; else the reading stops
        // at this line.
        auto room = [&](int more) {
            if (items + more <= limits.items)
                return true;
            --lineNumber;
            pos = start;
            stop(QStringLiteral("the start reads at most %1 documents and categories").arg(limits.items));
            return false;
        };
        pos = nextLine(text, end);
        if (end - start > limits.lineLength) {
            skip(QStringLiteral("longer than %1 characters").arg(limits.lineLength));
            continue;
        }
        const QString line = text.mid(start, end - start).simplified();

        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;

        const QStringList fields = line.split(semicolon);

        if (line.startsWith(QLatin1String("$root"))) {
            // A short line is skipped rather than ending the reading: the
            // documents after it still belong to the library.
            if (fields.size() < 2)
                skip(QStringLiteral("\"$root\" names no folder"));
            else
                out.root = fields.at(1).simplified();
        } else if (line.startsWith(QLatin1String("$reader"))) {
            if (fields.size() < 3)
                skip(QStringLiteral("\"$reader\" needs three fields"));
            else
                out.reader = fields.at(2).simplified();
        } else if (line.startsWith(QLatin1String("//"))) {
            const int end = line.indexOf(semicolon);
            const QString name = line.mid(2, end < 0 ? -1 : end - 2);
            const QString icon = fields.size() > 1 ? fields.at(1).simplified() : QString();
            if (!room(1))
                break;
            ++items;
            auto *item = new QTreeWidgetItem;
            topItems.append(item);
            setCategoryLook(item, name, icon, Qt::blue, baseDir);
            st.current = item;
            st.lastTop = item;
        } else if (line.startsWith(QLatin1String("$up"))) {
            if (!st.current || !st.current->parent()) {
                skip(QStringLiteral("\"$up\" has nothing to go up to"));
                continue;
            }
            st.current = st.current->parent()->parent();
            st.afterDocument = false;
        } else if (line.startsWith(QLatin1Char('/'))) {
            QTreeWidgetItem *current = st.current;
            if (st.afterDocument)
                current = current ? current->parent() : nullptr;
            QTreeWidgetItem *parent = current ? current : st.lastTop;
            if (!parent) {
                skip(QStringLiteral("sub-category outside any category"));
                continue;
            }
            if (depth(parent) >= libraryMaxDepth) {
                skip(QStringLiteral("sub-category nested deeper than %1 levels").arg(libraryMaxDepth));
                continue;
            }
            const QString name = fields.at(0).mid(1);
            const QString icon = fields.size() > 1 ? fields.at(1).simplified() : QString();
            if (!room(1))
                break;
            ++items;
            auto *item = new QTreeWidgetItem(parent);
            setCategoryLook(item, name, icon, Qt::darkGreen, baseDir);
            st.current = item;
            st.afterDocument = false;
        } else {
            if (fields.size() < 2) {
                skip(QStringLiteral("a document needs a title and a file"));
                continue;
            }
            LibraryEntry entry;
            entry.title = fields.at(0).simplified();
            entry.file = fields.at(1).simplified();
            if (entry.file.isEmpty()) {
                skip(QStringLiteral("a document needs a file"));
                continue;
            }
            if (fields.size() > 2) {
                const QStringList parts = fields.at(2).simplified().split(QLatin1Char(','));
                for (const QString &part : parts)
                    entry.keywords << part.simplified();
            }
            if (!room(st.current ? 1 : 2))
                break;
            st.afterDocument = true;
            if (!st.current) {
                ++items;
                st.current = new QTreeWidgetItem;
                topItems.append(st.current);
                st.current->setText(0, QStringLiteral("Root"));
                st.current->setData(0, Qt::UserRole, ContainerData);
            }
            ++items;
            auto *item = new QTreeWidgetItem(st.current);
            item->setText(0, entry.title);
            item->setData(0, Qt::UserRole, st.next);
            item->setForeground(0, QBrush(Qt::darkBlue));
            const QString icon = libraryIconFor(entry.file);
            if (!icon.isEmpty()) {
                // One icon of each kind, shared: making one per document
                // costs more than the rest of the document's reading.
                auto found = icons.find(icon);
                if (found == icons.end())
                    found = icons.insert(icon, QIcon(icon));
                item->setIcon(0, *found);
            }
            out.entries.insert(st.next, entry);
            ++st.next;
        }
    }

    if (moreProblems > 0)
        out.problems << QStringLiteral("%1 more %2 skipped, not listed one by one")
                            .arg(moreProblems)
                            .arg(moreProblems == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
    tree->addTopLevelItems(topItems);
    tree->expandAll();
    tree->adjustSize();
    return out;
}

LibraryIndexText readLibraryIndexFile(const QString &path, qint64 maxBytes)
{
    LibraryIndexText out;
    // The text is held in one QString, whose size is an int; decoded, a byte
    // takes up to three bytes of UTF-8.
    maxBytes = std::min<qint64>(maxBytes, std::numeric_limits<int>::max() / 3);
    const FileBytes file = readRegularFileHead(path, maxBytes);
    if (!file.ok) {
        out.error = file.error;
        return out;
    }
    std::string_view bytes = file.bytes;
    if (file.fileSize > static_cast<std::int64_t>(bytes.size())) {
        // Whole lines only: a line cut by the bound could read as a document
        // with half its file name. Cut before the decoding, so that a
        // character cut in two does not make a UTF-8 index look like another
        // encoding.
        bytes = bytes.substr(0, textLinesEnd(bytes, detectTextEncoding(bytes.substr(0, 4))));
        out.leftOut = QStringLiteral("the start reads at most %1 bytes; the last %2 of its %3 bytes were not read")
                          .arg(maxBytes)
                          .arg(file.fileSize - static_cast<std::int64_t>(bytes.size()))
                          .arg(file.fileSize);
    }
    const DecodedText decoded = decodeText(bytes);
    out.note = QString::fromStdString(textEncodingNote(QFileInfo(path).fileName().toStdString(), decoded.encoding));
    out.text = QString::fromUtf8(decoded.text.data(), static_cast<int>(decoded.text.size()));
    out.ok = true;
    return out;
}

QString libraryFullPath(const QString &root, const QString &file, const QString &baseDir)
{
    return resolved(root + file, baseDir);
}

QString libraryIconFor(const QString &file)
{
    const QString lower = file.toLower();
    if (lower.endsWith(QLatin1String(".pdf")))
        return QStringLiteral(":/Quarvel/images/pdf.png");
    if (lower.endsWith(QLatin1String(".png")) || lower.endsWith(QLatin1String(".jpg")))
        return QStringLiteral(":/Quarvel/images/img.png");
    if (lower.endsWith(QLatin1String(".txt")))
        return QStringLiteral(":/Quarvel/images/txt.png");
    return QString();
}
