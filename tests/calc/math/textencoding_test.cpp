// Text files of other encodings: which encoding a file is read in, that an
// 8-bit file reads every byte as a character of its own, and the log line.
#include <QtTest>

#include <QSet>
#include <QTextCodec>

#include "calc/math/textencoding.h"

namespace {

std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

class TextEncodingTest : public QObject
{
    Q_OBJECT

private slots:
    void detect_data();
    void detect();
    void windows1252EveryByte();
    void damagedUtf8_data();
    void damagedUtf8();
    void note_data();
    void note();
    void layoutNote_data();
    void layoutNote();
};

void TextEncodingTest::detect_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    using E = TextEncoding;
    QTest::newRow("empty") << QByteArray() << int(E::Utf8);
    QTest::newRow("ASCII") << QByteArray("1,2\n3,4\n") << int(E::Utf8);
    QTest::newRow("two, three and four bytes") << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")
                                               << int(E::Utf8);
    QTest::newRow("largest character") << QByteArray("\xF4\x8F\xBF\xBF") << int(E::Utf8);
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF" "1") << int(E::Utf8);
    QTest::newRow("Latin-1 e acute") << QByteArray("caf\xE9") << int(E::Windows1252);
    // A bad byte after the eight-byte ASCII runs, and one inside them.
    QTest::newRow("bad byte at the end of a long line") << QByteArray(100, 'x') + "\xB0"
                                                        << int(E::Windows1252);
    QTest::newRow("bad byte in the middle") << QByteArray(37, 'x') + "\x80" + QByteArray(40, 'y')
                                            << int(E::Windows1252);
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << int(E::Windows1252);
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << int(E::Windows1252);
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << int(E::Windows1252);
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << int(E::Windows1252);
    // UTF-8 with bytes that are not: its own characters must stay what they
    // are, where Windows-1252 would turn each into two or three wrong ones.
    QTest::newRow("cut at the end") << QByteArray("ok \xE2\x82") << int(E::Windows1252);
    QTest::newRow("UTF-8 cut at the end") << QByteArray("\xE2\x80\x93 ok \xE2\x82") << int(E::Utf8Damaged);
    QTest::newRow("UTF-8 with a stray Latin-1 byte")
        << QByteArray("4.7 k\xCE\xA9, 25 \xC2\xB0" "C, 10 \xB5" "F") << int(E::Utf8Damaged);
    QTest::newRow("UTF-8 mark, then Latin-1") << QByteArray("\xEF\xBB\xBF" "caf\xE9 ") << int(E::Utf8Damaged);
    QTest::newRow("Latin-1 with two bad bytes") << QByteArray("\xB0 caf\xE9") << int(E::Windows1252);
    QTest::newRow("lone continuation") << QByteArray("\xBF") << int(E::Windows1252);
    QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE" "1\0", 4) << int(E::Utf16LE);
    QTest::newRow("UTF-16 BE mark") << QByteArray("\xFE\xFF\0" "1", 4) << int(E::Utf16BE);
    QTest::newRow("UTF-32 LE mark") << QByteArray("\xFF\xFE\0\0" "1\0\0\0", 8) << int(E::Utf32LE);
    QTest::newRow("UTF-32 BE mark") << QByteArray("\0\0\xFE\xFF\0\0\0" "1", 8) << int(E::Utf32BE);
}

void TextEncodingTest::detect()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QCOMPARE(int(detectTextEncoding(view(bytes))), encoding);
    const DecodedText d = decodeText(view(bytes));
    QCOMPARE(int(d.encoding), encoding);
    // Whatever the encoding, the text comes out as UTF-8 that Qt reads whole.
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(d.text.data(), int(d.text.size()), &state);
    QCOMPARE(state.invalidChars, 0);
}

// Each of the 256 bytes is a character, each a different one: the page reads
// them as Qt's Windows-1252 codec does, and the five bytes that code page
// leaves unassigned keep the control character of their value.
void TextEncodingTest::windows1252EveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const DecodedText d = decodeText(view(all));
    QCOMPARE(d.encoding, TextEncoding::Windows1252);
    QCOMPARE(int(d.malformed), 0);
    const QString text = QString::fromUtf8(d.text.data(), int(d.text.size()));
    QCOMPARE(text.size(), 256);
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
    QTextCodec *codec = QTextCodec::codecForName("windows-1252");
    QVERIFY(codec);
    const QSet<int> unassigned = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int b = 0; b < 256; ++b) {
        const QChar expected = unassigned.contains(b) ? QChar(b) : codec->toUnicode(all.mid(b, 1)).at(0);
        QVERIFY2(text.at(b) == expected, qPrintable(QString("byte %1").arg(b, 2, 16)));
    }
}

// Damaged UTF-8 keeps every character that is UTF-8 and reads each piece that
// is not as one U+FFFD: a stray byte, or the beginning of a character that
// breaks off (its longest beginning: the Unicode standard's "maximal subpart"
// practice, chapter 3.9, table 3-8, from which the counts below are taken).
void TextEncodingTest::damagedUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("malformed");
    const QString bad(QChar(0xFFFD));
    QTest::newRow("stray byte") << QByteArray("k\xCE\xA9 \xB5" "F") << QString("k\u03a9 " + bad + "F") << 1;
    QTest::newRow("cut at the end") << QByteArray("\xE2\x80\x93 \xE2\x80") << QString("\u2013 " + bad) << 1;
    QTest::newRow("broken off before an ASCII byte") << QByteArray("\xC2\xB0\xE2\x80x")
                                                     << QString("\u00b0" + bad + "x") << 1;
    QTest::newRow("two stray bytes in a row") << QByteArray("\xC2\xB0\xFF\xFE") << QString("\u00b0" + bad + bad)
                                               << 2;
    QTest::newRow("surrogate: three pieces") << QByteArray("\xC2\xB0\xED\xA0\x80")
                                             << QString("\u00b0" + bad + bad + bad) << 3;
    QTest::newRow("mark dropped") << QByteArray("\xEF\xBB\xBF\xE9t\xC3\xA9") << QString(bad + "t\u00e9") << 1;
}

void TextEncodingTest::damagedUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, malformed);
    const DecodedText d = decodeText(view(bytes));
    QCOMPARE(d.encoding, TextEncoding::Utf8Damaged);
    QCOMPARE(QString::fromUtf8(d.text.data(), int(d.text.size())), text);
    QCOMPARE(int(d.malformed), malformed);
}

void TextEncodingTest::note_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("note");
    using E = TextEncoding;
    QTest::newRow("UTF-8") << int(E::Utf8) << QString();
    QTest::newRow("8-bit") << int(E::Windows1252)
                           << "data.txt is not UTF-8: read as Windows-1252 (Latin-1).";
    QTest::newRow("damaged UTF-8") << int(E::Utf8Damaged)
        << "data.txt is UTF-8 with bytes that are not UTF-8: read as UTF-8, with " + QString(QChar(0xFFFD))
               + " for each piece that is not.";
    QTest::newRow("UTF-16") << int(E::Utf16BE)
        << "data.txt is not UTF-8: read as UTF-16 (big-endian), as its byte-order mark says.";
}

void TextEncodingTest::note()
{
    QFETCH(int, encoding);
    QFETCH(QString, note);
    QCOMPARE(QString::fromStdString(textEncodingNote("data.txt", TextEncoding(encoding))), note);
}

void TextEncodingTest::layoutNote_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("note");
    const QString lineEnds = QStringLiteral("x.ms ends its lines with %1: saving writes LF line ends.");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QString();
    QTest::newRow("no line end") << QByteArray("a") << QString();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << lineEnds.arg("CR LF");
    QTest::newRow("CR alone") << QByteArray("a\rb\r") << lineEnds.arg("CR");
    QTest::newRow("CR LF and CR") << QByteArray("a\r\nb\rc\n") << lineEnds.arg("CR LF and CR");
    // A head of the file cut between a CR and its LF.
    QTest::newRow("CR LF, cut after a CR") << QByteArray("a\r\nb\r") << lineEnds.arg("CR LF");
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF" "a\n")
        << "x.ms begins with a UTF-8 byte-order mark: saving writes no byte-order mark.";
    QTest::newRow("UTF-8 mark and CR LF") << QByteArray("\xEF\xBB\xBF" "a\r\n")
        << "x.ms ends its lines with CR LF and begins with a UTF-8 byte-order mark: saving writes LF line ends "
           "and no byte-order mark.";
    QTest::newRow("Windows-1252, CR") << QByteArray("caf\xE9\r") << lineEnds.arg("CR");
    // Another encoding's mark is the encoding's note.
    QTest::newRow("UTF-16 LE, CR LF") << QByteArray("\xFF\xFE" "a\0\r\0\n\0", 8) << lineEnds.arg("CR LF");
    QTest::newRow("UTF-16 LE, LF") << QByteArray("\xFF\xFE" "a\0\n\0", 6) << QString();
    // U+0D0A (bytes 0D 0A in UTF-16 BE) is a character, not a line end.
    QTest::newRow("UTF-16 BE, U+0D0A") << QByteArray("\xFE\xFF\x0D\x0A\0\n", 6) << QString();
}

// What a save changes of a file it writes back with LF line ends and no
// mark, said once where the file is read.
void TextEncodingTest::layoutNote()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, note);
    const std::string_view text = view(bytes);
    QCOMPARE(QString::fromStdString(textLayoutNote("x.ms", text, detectTextEncoding(text))), note);
}

QTEST_APPLESS_MAIN(TextEncodingTest)
#include "textencoding_test.moc"
