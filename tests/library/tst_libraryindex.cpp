// Reading the library index into a tree: every line kind, the tree's shape,
// and malformed lines, which are skipped and named with their line number.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "libraryindex.h"

#include <sys/stat.h>

namespace {

QString dumpItem(const QTreeWidgetItem *item)
{
    QString text = QLatin1Char('\'') + item->text(0) + QLatin1Char('\'');
    const int data = item->data(0, Qt::UserRole).toInt();
    if (data >= 0)
        text += QLatin1Char('#') + QString::number(data);
    if (item->childCount() > 0) {
        QStringList children;
        for (int i = 0; i < item->childCount(); ++i)
            children << dumpItem(item->child(i));
        text += QLatin1Char('{') + children.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return text;
}

// The tree as text: 'name'{children}, documents with #number.
QString dumpTree(const QTreeWidget &tree)
{
    QStringList top;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        top << dumpItem(tree.topLevelItem(i));
    return top.join(QLatin1Char(','));
}

QString dumpEntries(const QMap<int, LibraryEntry> &entries)
{
    QStringList out;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        out << QStringLiteral("%1:%2|%3|%4").arg(it.key()).arg(it->title, it->file, it->keywords.join(QLatin1Char(',')));
    return out.join(QLatin1Char(' '));
}

LibraryIndexContents read(const QString &text, QTreeWidget &tree, const QString &baseDir = QStringLiteral("/base"))
{
    return readLibraryIndex(text, &tree, baseDir);
}

QList<int> problemLines(const QStringList &problems)
{
    QList<int> lines;
    for (const QString &p : problems) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^line (\\d+): .+; skipped$")).match(p);
        lines << (m.hasMatch() ? m.captured(1).toInt() : -1);
    }
    return lines;
}

} // namespace

class LibraryIndexTest : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void itemLooks();
    void deepNesting_data();
    void deepNesting();
    void bounds_data();
    void bounds();
    void fileBound_data();
    void fileBound();
    void fullPath_data();
    void fullPath();
    void iconByExtension_data();
    void iconByExtension();
};

void LibraryIndexTest::lines_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QList<int>>("skipped");

    QTest::newRow("comments and blank lines")
        << "# a comment\n\n   \n\t\n   # indented comment\n  #\n" << "" << "" << "" << "" << QList<int>{};
    QTest::newRow("root and reader, simplified")
        << "$root ;   /data/lib/  \n$reader ; anything ;   okular   --unique  ; more\n"
        << "" << "" << "/data/lib/" << "okular --unique" << QList<int>{};
    QTest::newRow("reader with an empty third field")
        << "$reader;viewer;\n" << "" << "" << "" << "" << QList<int>{};
    QTest::newRow("categories, sub-categories after documents, next category")
        << "//A\n/B\nb1;b1.pdf\nb2;b2.pdf\n/C\nc1;c1.pdf\n//D\nd1;d1.pdf\n"
        << "'A'{'B'{'b1'#0,'b2'#1},'C'{'c1'#2}},'D'{'d1'#3}"
        << "0:b1|b1.pdf| 1:b2|b2.pdf| 2:c1|c1.pdf| 3:d1|d1.pdf|" << "" << "" << QList<int>{};
    QTest::newRow("sub-category right after a category nests; $up climbs two levels")
        << "//A\n/B\n/C\nc1;c1.pdf\n$up\n/E\ne1;e1.pdf\n"
        << "'A'{'B'{'C'{'c1'#0}},'E'{'e1'#1}}" << "0:c1|c1.pdf| 1:e1|e1.pdf|" << "" << "" << QList<int>{};
    QTest::newRow("sub-category after documents directly under a category")
        << "//A\na;a.pdf\n/B\nb;b.pdf\n"
        << "'A'{'a'#0,'B'{'b'#1}}" << "0:a|a.pdf| 1:b|b.pdf|" << "" << "" << QList<int>{};
    QTest::newRow("documents before any category go under Root")
        << "x;x.pdf\ny;y.txt\n//A\na;a.pdf\n"
        << "'Root'{'x'#0,'y'#1},'A'{'a'#2}" << "0:x|x.pdf| 1:y|y.txt| 2:a|a.pdf|" << "" << "" << QList<int>{};
    QTest::newRow("$up out of a first-level sub-category leaves all categories")
        << "//A\n/B\n$up\nx;x.pdf\n"
        << "'A'{'B'},'Root'{'x'#0}" << "0:x|x.pdf|" << "" << "" << QList<int>{};
    QTest::newRow("names keep one blank on each side, icons and fields lose theirs")
        << "//   Name   ;   \n/  Sub  ;\n   Title   with  blanks ;  dir/file  name.pdf ;  k1 ,  k two ,, K3 ; extra\n"
        << "' Name '{' Sub '{'Title with blanks'#0}}"
        << "0:Title with blanks|dir/file name.pdf|k1,k two,,K3" << "" << "" << QList<int>{};
    QTest::newRow("an empty keyword field is one empty keyword")
        << "//A\nt;f.pdf;\n" << "'A'{'t'#0}" << "0:t|f.pdf|" << "" << "" << QList<int>{};
    QTest::newRow("CR LF line ends")
        << "$root;/r/\r\n//A\r\na;a.pdf\r\n" << "'A'{'a'#0}" << "0:a|a.pdf|" << "/r/" << "" << QList<int>{};
    // An index saved with CR-only line ends used to read as one long line:
    // nothing in the tree at start.
    QTest::newRow("CR-only line ends")
        << "$root;/r/\r//A\r/B\ra;a.pdf\r\r//C\rc;c.txt" << "'A'{'B'{'a'#0}},'C'{'c'#1}"
        << "0:a|a.pdf| 1:c|c.txt|" << "/r/" << "" << QList<int>{};
    QTest::newRow("line ends mixed, byte-order mark")
        << QString(QChar(0xFEFF)) + "//A\r\na;a.pdf\rb;b.pdf\nc;c.pdf" << "'A'{'a'#0,'b'#1,'c'#2}"
        << "0:a|a.pdf| 1:b|b.pdf| 2:c|c.pdf|" << "" << "" << QList<int>{};

    // Malformed lines: each skipped, named, and the rest of the index still read.
    QTest::newRow("short $root does not end the reading")
        << "$root\n//A\na;a.pdf\n" << "'A'{'a'#0}" << "0:a|a.pdf|" << "" << "" << QList<int>{1};
    QTest::newRow("short $reader does not end the reading")
        << "$reader;viewer\n//A\na;a.pdf\n" << "'A'{'a'#0}" << "0:a|a.pdf|" << "" << "" << QList<int>{1};
    QTest::newRow("$up with no current node")
        << "$up\n//A\na;a.pdf\n" << "'A'{'a'#0}" << "0:a|a.pdf|" << "" << "" << QList<int>{1};
    QTest::newRow("$up on a top-level category")
        << "//A\n$up\na;a.pdf\n" << "'A'{'a'#0}" << "0:a|a.pdf|" << "" << "" << QList<int>{2};
    QTest::newRow("sub-category before any category")
        << "/B\nx;x.pdf\n" << "'Root'{'x'#0}" << "0:x|x.pdf|" << "" << "" << QList<int>{1};
    QTest::newRow("sub-category after documents under Root only")
        << "x;x.pdf\n/B\ny;y.pdf\n" << "'Root'{'x'#0,'y'#1}" << "0:x|x.pdf| 1:y|y.pdf|" << "" << "" << QList<int>{2};
    QTest::newRow("document lines without a file")
        << "//A\njust a title\nno file;\nblank file ;  ; kw\nok;ok.pdf\n"
        << "'A'{'ok'#0}" << "0:ok|ok.pdf|" << "" << "" << QList<int>{2, 3, 4};
    QTest::newRow("a lone malformed line creates no Root")
        << "just a title\n" << "" << "" << "" << "" << QList<int>{1};
    // A damaged index lists its first ten bad lines and counts the others
    // (the count is no "line N:" text, so it reads as -1 here).
    QTest::newRow("many bad lines: ten listed, the rest counted")
        << QString("just a title\n").repeated(5000) + "//A\na;a.pdf\n" << "'A'{'a'#0}" << "0:a|a.pdf|" << ""
        << "" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
}

void LibraryIndexTest::lines()
{
    QFETCH(QString, index);
    QTreeWidget tree;
    new QTreeWidgetItem(&tree, {QStringLiteral("left over")}); // the reader starts afresh
    const LibraryIndexContents got = read(index, tree);

    QTEST(dumpTree(tree), "tree");
    QTEST(dumpEntries(got.entries), "entries");
    QTEST(got.root, "root");
    QTEST(got.reader, "reader");
    QTEST(problemLines(got.problems), "skipped");
    if (got.problems.size() > libraryListedProblems)
        QCOMPARE(got.problems.last(), QStringLiteral("4990 more lines skipped, not listed one by one"));

    // The whole tree is open after reading.
    QTreeWidgetItemIterator it(&tree);
    for (; *it; ++it)
        if ((*it)->childCount() > 0)
            QVERIFY2((*it)->isExpanded(), qPrintable((*it)->text(0)));
}

void LibraryIndexTest::deepNesting_data()
{
    QTest::addColumn<int>("nested");   // "/" lines right after "//Top", each one deeper
    QTest::addColumn<int>("depth");    // levels of categories in the tree
    QTest::addColumn<QList<int>>("skipped");
    QTest::newRow("a hundred levels") << 99 << 100 << QList<int>{};
    QTest::newRow("one level too deep") << 100 << 100 << QList<int>{101};
    // 29,901 refused: ten listed, the rest counted.
    QTest::newRow("30,000 sub-categories deep")
        << 30000 << 100 << QList<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, -1};
}

// An index nested thousands of levels deep used to overflow the stack in the
// tree view's layout at every start. The categories beyond the hundredth
// level are refused; the rest of the index is read and shown.
void LibraryIndexTest::deepNesting()
{
    QFETCH(int, nested);
    QFETCH(QList<int>, skipped);
    QString index = QStringLiteral("//Top\n");
    for (int i = 1; i <= nested; ++i)
        index += QStringLiteral("/s%1\n").arg(i);
    index += QStringLiteral("deep;deep.pdf\n//Next\nnext;next.pdf\n");

    QTreeWidget tree;
    const LibraryIndexContents got = read(index, tree);
    QCOMPARE(problemLines(got.problems), skipped);
    if (!skipped.isEmpty())
        QCOMPARE(got.problems.first(),
                 QStringLiteral("line 101: sub-category nested deeper than 100 levels; skipped"));
    if (skipped.size() > libraryListedProblems)
        QCOMPARE(got.problems.last(), QStringLiteral("29891 more lines skipped, not listed one by one"));

    // Down the one line of categories to the document.
    QCOMPARE(tree.topLevelItemCount(), 2);
    QTreeWidgetItem *item = tree.topLevelItem(0);
    int depth = 1;
    while (item->childCount() == 1 && item->child(0)->data(0, Qt::UserRole).toInt() < 0) {
        item = item->child(0);
        ++depth;
    }
    QTEST(depth, "depth");
    QCOMPARE(item->text(0), depth == 1 ? QStringLiteral("Top") : QStringLiteral("s%1").arg(depth - 1));
    QCOMPARE(dumpItem(item), QStringLiteral("'%1'{'deep'#0}").arg(item->text(0)));
    QCOMPARE(dumpItem(tree.topLevelItem(1)), QStringLiteral("'Next'{'next'#1}"));

    // The view lays the open tree out and paints it.
    tree.resize(300, 400);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    tree.scrollToItem(item);
    QVERIFY(!tree.grab().isNull());
    QVERIFY(tree.visualItemRect(item->child(0)).isValid());
}

void LibraryIndexTest::bounds_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QList<int>>("skipped");
    QTest::addColumn<QStringList>("leftOut");

    const QString three = QStringLiteral("//A\na;a.pdf\n# note\nb;b.pdf\n"); // 4 lines, 3 items
    QTest::newRow("lines: under") << three << 5 << 100 << 10 << "'A'{'a'#0,'b'#1}" << QList<int>{} << QStringList{};
    QTest::newRow("lines: at") << three << 4 << 100 << 10 << "'A'{'a'#0,'b'#1}" << QList<int>{} << QStringList{};
    QTest::newRow("lines: one over") << three << 3 << 100 << 10 << "'A'{'a'#0}" << QList<int>{}
                                     << QStringList{"the start reads at most 3 lines; lines 4 to 4 (1 line) were not read"};
    // The lines left are counted as the reader splits them: CR LF is one line
    // end, a lone CR another, and blank lines count.
    QTest::newRow("lines: the rest counted across line ends")
        << "//A\r\na;a.pdf\r\rb;b.pdf\r\n\nc;c.pdf" << 2 << 100 << 10 << "'A'{'a'#0}" << QList<int>{}
        << QStringList{"the start reads at most 2 lines; lines 3 to 6 (4 lines) were not read"};

    QTest::newRow("items: under") << three << 10 << 100 << 4 << "'A'{'a'#0,'b'#1}" << QList<int>{} << QStringList{};
    QTest::newRow("items: at") << three << 10 << 100 << 3 << "'A'{'a'#0,'b'#1}" << QList<int>{} << QStringList{};
    QTest::newRow("items: one over") << three << 10 << 100 << 2 << "'A'{'a'#0}" << QList<int>{}
        << QStringList{"the start reads at most 2 documents and categories; lines 4 to 4 (1 line) were not read"};
    QTest::newRow("items: categories count")
        << "//A\n//B\n/C\n//D\n" << 10 << 100 << 2 << "'A','B'" << QList<int>{}
        << QStringList{"the start reads at most 2 documents and categories; lines 3 to 4 (2 lines) were not read"};
    // A first document outside any category needs the "Root" container too:
    // it is not read without room for both.
    QTest::newRow("items: Root and its document count two")
        << "x;x.pdf\ny;y.pdf\n" << 10 << 100 << 1 << "" << QList<int>{}
        << QStringList{"the start reads at most 1 documents and categories; lines 1 to 2 (2 lines) were not read"};
    QTest::newRow("items: a skipped line takes no room")
        << "//A\nno file\na;a.pdf\n" << 10 << 100 << 2 << "'A'{'a'#0}" << QList<int>{2} << QStringList{};

    // Length as written, blanks and all: "  b;bb.pdf" is 10 characters.
    const QString longLine = QStringLiteral("//A\n  b;bb.pdf\nc;c.pdf\n");
    QTest::newRow("line length: at") << longLine << 10 << 10 << 10 << "'A'{'b'#0,'c'#1}" << QList<int>{} << QStringList{};
    QTest::newRow("line length: one over") << longLine << 10 << 9 << 10 << "'A'{'c'#0}" << QList<int>{2} << QStringList{};
    QTest::newRow("line length and lines together")
        << longLine << 2 << 9 << 10 << "'A'" << QList<int>{2}
        << QStringList{"the start reads at most 2 lines; lines 3 to 3 (1 line) were not read"};
}

// An index of a million lines held the start for seconds and took a
// gigabyte. The reading stops at a bound of lines or items and says which
// lines it left; a line over the length bound is skipped like a malformed one.
void LibraryIndexTest::bounds()
{
    QFETCH(QString, index);
    LibraryIndexLimits limits;
    QFETCH(int, lines);
    QFETCH(int, lineLength);
    QFETCH(int, items);
    limits.lines = lines;
    limits.lineLength = lineLength;
    limits.items = items;
    QTreeWidget tree;
    const LibraryIndexContents got = readLibraryIndex(index, &tree, QStringLiteral("/base"), limits);
    QTEST(dumpTree(tree), "tree");
    QTEST(problemLines(got.problems), "skipped");
    if (!got.problems.isEmpty() && lineLength == 9)
        QCOMPARE(got.problems.first(), QStringLiteral("line 2: longer than 9 characters; skipped"));
    QTEST(got.leftOut, "leftOut");
    QCOMPARE(got.entries.size(), dumpTree(tree).count(QLatin1Char('#')));
}

void LibraryIndexTest::fileBound_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("leftOut");
    QTest::addColumn<QString>("note");   // of an index that is not UTF-8

    const QByteArray twelve("//A\na;a.pdf\n");
    QTest::newRow("under") << twelve << qint64(13) << QString(twelve) << "" << "";
    QTest::newRow("at") << twelve << qint64(12) << QString(twelve) << "" << "";
    // The line cut by the bound is not read: "a;a.pdf" cut to "a;a.p" would
    // name another file.
    QTest::newRow("one over: back to the last whole line")
        << twelve << qint64(11) << "//A\n" << "the start reads at most 11 bytes; the last 8 of its 12 bytes were not read" << "";
    QTest::newRow("the bound right after a line end")
        << twelve << qint64(4) << "//A\n" << "the start reads at most 4 bytes; the last 8 of its 12 bytes were not read" << "";
    QTest::newRow("lone CR line ends") << QByteArray("//A\ra;a.pdf\r") << qint64(6) << "//A\r"
                                       << "the start reads at most 6 bytes; the last 8 of its 12 bytes were not read" << "";
    QTest::newRow("no line end within the bound")
        << QByteArray("//") + QByteArray(20, 'x') + "\n" << qint64(10) << ""
        << "the start reads at most 10 bytes; the last 23 of its 23 bytes were not read" << "";
    // A two-byte character cut by the bound is never decoded in halves.
    QTest::newRow("UTF-8 across the bound") << QByteArray("//\xc3\x84\n\xc3\x84;x.pdf\n") << qint64(8)
                                            << QString::fromUtf8("//\xc3\x84\n")
                                            << "the start reads at most 8 bytes; the last 9 of its 14 bytes were not read" << "";

    // Decoded as the Math tab's text files are, with their note when it is
    // not UTF-8: a Latin-1 index showed "Caf\ufffd" and named a file that is
    // not there, without a word.
    const QString cafe = QString::fromUtf8("Caf\xc3\xa9 notes ; notes/caf\xc3\xa9.pdf\n");
    const QString latin1 = QStringLiteral("library.dat is not UTF-8: read as Windows-1252 (Latin-1).");
    QTest::newRow("UTF-8: no note") << cafe.toUtf8() << qint64(1000) << cafe << "" << "";
    QTest::newRow("Latin-1") << QByteArray("Caf\xe9 notes ; notes/caf\xe9.pdf\n") << qint64(1000) << cafe << ""
                             << latin1;
    // Cut at the bound before it is decoded: the UTF-8 line past the bound
    // makes no difference, the Latin-1 byte before it is read as such.
    QTest::newRow("Latin-1 cut by the bound") << QByteArray("Caf\xe9;a.pdf\n\xc3\xa9;b.pdf\n") << qint64(16)
                                              << QString::fromUtf8("Caf\xc3\xa9;a.pdf\n")
                                              << "the start reads at most 16 bytes; the last 9 of its 20 bytes were not read"
                                              << latin1;

    // UTF-16 LE with its mark: "//A\n", then U+010A, whose first byte is 0x0A
    // (an LF byte that ends no line), ";x.pdf\n": 2 + 8 + 16 = 26 bytes.
    QByteArray utf16("\xff\xfe", 2);
    for (const QChar c : QStringLiteral("//A\n\u010A;x.pdf\n"))
        utf16 += char(c.unicode() & 0xff), utf16 += char(c.unicode() >> 8);
    const QString utf16Note =
        QStringLiteral("library.dat is not UTF-8: read as UTF-16 (little-endian), as its byte-order mark says.");
    QTest::newRow("UTF-16") << utf16 << qint64(1000) << QStringLiteral("//A\n\u010A;x.pdf\n") << "" << utf16Note;
    // The first 14 bytes end in U+010A and the ";": the whole lines are the
    // mark and "//A\n", 10 bytes.
    QTest::newRow("UTF-16 cut by the bound")
        << utf16 << qint64(14) << QStringLiteral("//A\n")
        << "the start reads at most 14 bytes; the last 16 of its 26 bytes were not read" << utf16Note;
}

void LibraryIndexTest::fileBound()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, maxBytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("library.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const LibraryIndexText got = readLibraryIndexFile(path, maxBytes);
    QVERIFY(got.ok);
    QTEST(got.text, "text");
    QTEST(got.leftOut, "leftOut");
    QTEST(got.note, "note");

    // What is not a regular file is not read, with the system's reason.
    const QString fifo = dir.filePath(QStringLiteral("fifo.dat"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const LibraryIndexText refused = readLibraryIndexFile(fifo, maxBytes);
    QVERIFY(!refused.ok);
    QCOMPARE(refused.error, QStringLiteral("it is not a regular file (a FIFO, a device or a socket)"));
    QCOMPARE(readLibraryIndexFile(dir.path(), maxBytes).error, QStringLiteral("it is a folder"));
}

void LibraryIndexTest::itemLooks()
{
    // A relative icon path is taken from the program's folder.
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(QDir(base.path()).mkpath(QStringLiteral("icons")));
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    QVERIFY(picture.save(base.filePath(QStringLiteral("icons/top.png"))));

    QTreeWidget tree;
    read(QStringLiteral("x;x.dat\n//Top ; icons/top.png\n/Sub ; icons/missing.png\n"
                        "Doc;doc.PDF\n"),
         tree, base.path());
    QTreeWidgetItem *root = tree.topLevelItem(0);
    QTreeWidgetItem *top = tree.topLevelItem(1);
    QTreeWidgetItem *sub = top->child(0);
    QTreeWidgetItem *doc = sub->child(0);
    QTreeWidgetItem *rootDoc = root->child(0);

    QCOMPARE(root->text(0), QStringLiteral("Root"));
    QCOMPARE(root->data(0, Qt::UserRole).toInt(), -1);
    QVERIFY(!root->font(0).bold());

    QCOMPARE(top->data(0, Qt::UserRole).toInt(), -1);
    QCOMPARE(top->font(0).weight(), int(QFont::Bold));
    QCOMPARE(top->foreground(0).color(), QColor(Qt::blue));
    QVERIFY(!top->icon(0).isNull());

    QCOMPARE(sub->data(0, Qt::UserRole).toInt(), -1);
    QCOMPARE(sub->font(0).weight(), int(QFont::Bold));
    QCOMPARE(sub->foreground(0).color(), QColor(Qt::darkGreen));
    QVERIFY(sub->icon(0).isNull()); // an icon that cannot be read

    QCOMPARE(doc->data(0, Qt::UserRole).toInt(), 1);
    QCOMPARE(doc->foreground(0).color(), QColor(Qt::darkBlue));
    QVERIFY(!doc->font(0).bold());
    QVERIFY(rootDoc->icon(0).isNull()); // ".dat" has no icon
}

void LibraryIndexTest::fullPath_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("path");
    QTest::newRow("absolute root, joined as written") << "/data/lib/" << "a/b.pdf" << "/data/lib/a/b.pdf";
    QTest::newRow("no separator is added") << "/data/lib" << "b.pdf" << "/data/libb.pdf";
    QTest::newRow("relative root from the program folder") << "sys/library/" << "b.pdf" << "/base/sys/library/b.pdf";
    QTest::newRow("no root, relative file") << "" << "docs/b.pdf" << "/base/docs/b.pdf";
    QTest::newRow("no root, absolute file") << "" << "/abs/b.pdf" << "/abs/b.pdf";
}

void LibraryIndexTest::fullPath()
{
    QFETCH(QString, root);
    QFETCH(QString, file);
    QTEST(libraryFullPath(root, file, QStringLiteral("/base")), "path");
}

void LibraryIndexTest::iconByExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("icon");
    QTest::newRow("pdf") << "a.pdf" << ":/Quarvel/images/pdf.png";
    QTest::newRow("PDF in capitals") << "A.PDF" << ":/Quarvel/images/pdf.png";
    QTest::newRow("png") << "a.png" << ":/Quarvel/images/img.png";
    QTest::newRow("Jpg") << "a.Jpg" << ":/Quarvel/images/img.png";
    QTest::newRow("jpeg has none") << "a.jpeg" << "";
    QTest::newRow("txt") << "notes.TXT" << ":/Quarvel/images/txt.png";
    QTest::newRow("other") << "a.doc" << "";
    QTest::newRow("pdf inside the name only") << "a.pdf.zip" << "";
}

void LibraryIndexTest::iconByExtension()
{
    QFETCH(QString, file);
    QTEST(libraryIconFor(file), "icon");
}

QTEST_MAIN(LibraryIndexTest)
#include "tst_libraryindex.moc"
