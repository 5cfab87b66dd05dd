#include "libraryindex.h"

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QTextStream>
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
    if (!icon.isEmpty()) {
        const QPixmap picture(resolved(icon, baseDir));
        if (!picture.isNull())
            item->setIcon(0, QIcon(picture));
    }
    QFont font = item->font(0);
    font.setWeight(QFont::Bold);
    item->setFont(0, font);
    item->setForeground(0, QBrush(colour));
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

LibraryIndexContents readLibraryIndex(QTextStream &in, QTreeWidget *tree, const QString &baseDir)
{
    LibraryIndexContents out;
    ReadState st;
    tree->clear();
    const QLatin1Char semicolon(';');

    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().simplified();
        ++lineNumber;
        auto skip = [&](const QString &why) {
            out.problems << QStringLiteral("line %1: %2; skipped").arg(lineNumber).arg(why);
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
            auto *item = new QTreeWidgetItem(tree);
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
                st.current = new QTreeWidgetItem(tree);
                st.current->setText(0, QStringLiteral("Root"));
                st.current->setData(0, Qt::UserRole, ContainerData);
            }
            auto *item = new QTreeWidgetItem(st.current);
            item->setText(0, entry.title);
            item->setData(0, Qt::UserRole, st.next);
            item->setForeground(0, QBrush(Qt::darkBlue));
            const QString icon = libraryIconFor(entry.file);
            if (!icon.isEmpty())
                item->setIcon(0, QIcon(icon));
            out.entries.insert(st.next, entry);
            ++st.next;
        }
    }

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
