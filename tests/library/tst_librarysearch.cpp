// Matching documents by title, keywords and text.

#include <QtTest>

#include "librarysearch.h"

namespace {

QMap<int, LibraryEntry> fixture()
{
    QMap<int, LibraryEntry> entries;
    entries.insert(0, {QStringLiteral("LM317 regulator"), QStringLiteral("a.pdf"), {QStringLiteral("adj"), QStringLiteral("Power")}});
    entries.insert(1, {QStringLiteral("NE555 timer"), QStringLiteral("b.pdf"), {QStringLiteral("555"), QStringLiteral("oscillator")}});
    entries.insert(2, {QStringLiteral("Timer notes"), QStringLiteral("c.txt"), {}});
    entries.insert(3, {QStringLiteral("Timer notes"), QStringLiteral("d.txt"), {}});
    entries.insert(4, {QStringLiteral("uA741"), QStringLiteral("e.pdf"), {QString(), QStringLiteral("op amp")}});
    return entries;
}

} // namespace

class LibrarySearchTest : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void titleHits_data();
    void titleHits();
    void textMatches_data();
    void textMatches();
};

void LibrarySearchTest::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("two words, blanks simplified") << "  lm317 \t  timer " << QStringList{"lm317", "timer"};
    QTest::newRow("empty text is one empty word") << "" << QStringList{""};
    QTest::newRow("blanks only") << "   " << QStringList{""};
}

void LibrarySearchTest::words()
{
    QFETCH(QString, text);
    QTEST(librarySearchWords(text), "words");
}

void LibrarySearchTest::titleHits_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<int>>("hits");
    QTest::newRow("capitals find lower case, equal titles both listed") << "TIMER" << QList<int>{1, 2, 3};
    QTest::newRow("part of a title") << "regul" << QList<int>{0};
    QTest::newRow("whole keyword, any case") << "power" << QList<int>{0};
    QTest::newRow("part of a keyword is no hit") << "osc" << QList<int>{};
    QTest::newRow("keyword and title part") << "555" << QList<int>{1};
    QTest::newRow("two words matching one document list it once") << "555 oscillator" << QList<int>{1};
    QTest::newRow("either word") << "adj 741" << QList<int>{0, 4};
    QTest::newRow("empty search lists everything") << "" << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("no hit") << "zzz" << QList<int>{};
}

void LibrarySearchTest::titleHits()
{
    QFETCH(QString, search);
    QTEST(libraryTitleHits(fixture(), librarySearchWords(search)), "hits");
}

void LibrarySearchTest::textMatches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("match");
    QTest::newRow("any case") << "An internal Bandgap reference" << "BANDGAP" << true;
    QTest::newRow("second word") << "astable mode" << "xyz astable" << true;
    QTest::newRow("absent") << "astable mode" << "monostable" << false;
    QTest::newRow("empty text never matches") << "" << "" << false;
}

void LibrarySearchTest::textMatches()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QTEST(libraryTextMatches(text, librarySearchWords(search)), "match");
}

QTEST_MAIN(LibrarySearchTest)
#include "tst_librarysearch.moc"
