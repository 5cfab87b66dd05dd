#include "libraryindex.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>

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

// The reader's position in the tree while the lines go by.
struct ReadState
{
    QTreeWidgetItem *current = nullptr;  // where documents go
    QTreeWidgetItem *lastTop = nullptr;  // last "//" category
    bool afterDocument = false;          // the last line that built something was a document
    int next = 0;                        // running number of the next document
};

} // namespace

LibraryIndexContents readLibraryIndex(const QString &text, QTreeWidget *tree, const QString &baseDir)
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
    int pos = 0;
    const int size = text.size();
    // A byte-order mark written by some editors is not part of the first line.
    if (size > 0 && text.at(0) == QChar(0xFEFF))
        pos = 1;
    while (pos < size) {
        // A line ends at LF, CR LF or a lone CR: an index saved with CR-only
        // line ends reads line by line, not as one long line.
        int end = pos;
        while (end < size && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        const QString line = text.mid(pos, end - pos).simplified();
        pos = end;
        if (pos < size)
            pos += text.at(pos) == QLatin1Char('\r') && pos + 1 < size && text.at(pos + 1) == QLatin1Char('\n') ? 2 : 1;
        ++lineNumber;
        auto skip = [&](const QString &why) {
            if (out.problems.size() < libraryListedProblems)
                out.problems << QStringLiteral("line %1: %2; skipped").arg(lineNumber).arg(why);
            else
                ++moreProblems;
        };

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
            st.afterDocument = true;
            if (!st.current) {
                st.current = new QTreeWidgetItem;
                topItems.append(st.current);
                st.current->setText(0, QStringLiteral("Root"));
                st.current->setData(0, Qt::UserRole, ContainerData);
            }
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
