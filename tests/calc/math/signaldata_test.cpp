// Data files of the signal-analysis page: the two layouts, every separator, the
// decimal comma, sorting and repeated x, the lines that are refused and why,
// the bounds, and a file read in pieces as it comes from the disk.
#include <QtTest>

#include "calc/math/signaldata.h"

Q_DECLARE_METATYPE(SignalFileFormat)

namespace {

SignalFileFormat values(bool decimalComma = false)
{
    SignalFileFormat f;
    f.layout = SignalFileFormat::Values;
    f.decimalComma = decimalComma;
    return f;
}

SignalFileFormat pairs(SignalFileFormat::Separator s, bool decimalComma = false)
{
    SignalFileFormat f;
    f.layout = SignalFileFormat::Pairs;
    f.separator = s;
    f.decimalComma = decimalComma;
    return f;
}

SignalData read(const QByteArray &text, const SignalFileFormat &f, const SignalBounds &bounds = SignalBounds())
{
    return readSignalData(std::string_view(text.constData(), std::size_t(text.size())), f, SignalProgress(), bounds);
}

// The text handed to a reader in pieces of the given size.
SignalData readInPieces(const QByteArray &text, const SignalFileFormat &f, int piece,
                        const SignalBounds &bounds = SignalBounds())
{
    SignalDataReader reader(f, bounds);
    for (int at = 0; at < text.size(); at += piece)
        if (!reader.take(std::string_view(text.constData() + at, std::size_t(std::min(piece, text.size() - at)))))
            break;
    return reader.finish();
}

// The text in UTF-16 with its byte-order mark, as another editor saves it.
QByteArray utf16(const QString &text, bool little)
{
    QByteArray out = little ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
    for (const QChar c : text) {
        const ushort unit = c.unicode();
        out += char(little ? unit & 0xFF : unit >> 8);
        out += char(little ? unit >> 8 : unit & 0xFF);
    }
    return out;
}

QString refusal(const SignalData &d)
{
    return QString::fromStdString(signalDataRefusal("data.txt", d));
}

} // namespace

class SignalDataTest : public QObject
{
    Q_OBJECT

private slots:
    void points_data();
    void points();
    void refused_data();
    void refused();
    void refusalSaysWhy_data();
    void refusalSaysWhy();
    void bounds_data();
    void bounds();
    void boundMessages();
    void encodingRead_data();
    void encodingRead();
    void noLayoutReadsNothing();
    void progressAndCancel();
    void nothingToPlot_data();
    void nothingToPlot();
};

void SignalDataTest::points_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<SignalFileFormat>("format");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    using F = SignalFileFormat;
    QTest::newRow("values") << QByteArray("5\n7\n9\n") << values()
                            << QVector<double>{0, 1, 2} << QVector<double>{5, 7, 9};
    QTest::newRow("values, CR LF, mark, no last line end")
        << QByteArray("\xEF\xBB\xBF-1.5\r\n 2e3 \r\n+.25") << values()
        << QVector<double>{0, 1, 2} << QVector<double>{-1.5, 2000, 0.25};
    QTest::newRow("values, decimal comma") << QByteArray("1,5\n-2,25\n") << values(true)
                                           << QVector<double>{0, 1} << QVector<double>{1.5, -2.25};
    QTest::newRow("values keep file order") << QByteArray("3\n1\n2\n") << values()
                                            << QVector<double>{0, 1, 2} << QVector<double>{3, 1, 2};
    QTest::newRow("comma pairs") << QByteArray("1,10\n2, 20\n 3 , 30 \n") << pairs(F::Comma)
                                 << QVector<double>{1, 2, 3} << QVector<double>{10, 20, 30};
    QTest::newRow("comma pairs ignore decimal comma") << QByteArray("1,5\n") << pairs(F::Comma, true)
                                                      << QVector<double>{1} << QVector<double>{5};
    QTest::newRow("colon pairs") << QByteArray("0.5:1\n1.5:-1\n") << pairs(F::Colon)
                                 << QVector<double>{0.5, 1.5} << QVector<double>{1, -1};
    QTest::newRow("semicolon, sorted, last y of a repeated x")
        << QByteArray("2;20\n1;10\n2;30\n") << pairs(F::Semicolon)
        << QVector<double>{1, 2} << QVector<double>{10, 30};
    QTest::newRow("semicolon with decimal comma") << QByteArray("1,5;2,5\n") << pairs(F::Semicolon, true)
                                                  << QVector<double>{1.5} << QVector<double>{2.5};
    QTest::newRow("tab pairs, blanks around fields") << QByteArray("1\t2\n3 \t  4\n") << pairs(F::Tab)
                                                     << QVector<double>{1, 3} << QVector<double>{2, 4};
    QTest::newRow("tab with decimal comma") << QByteArray("0,5\t1,25\n") << pairs(F::Tab, true)
                                            << QVector<double>{0.5} << QVector<double>{1.25};
    // Most editors end a file with a blank line or more: they are no data.
    QTest::newRow("blank lines at the end") << QByteArray("1,2\n3,4\n\n \t\r\n\n") << pairs(F::Comma)
                                            << QVector<double>{1, 3} << QVector<double>{2, 4};
    QTest::newRow("only blank lines") << QByteArray("\n\n") << values()
                                      << QVector<double>{} << QVector<double>{};
    QTest::newRow("further fields unused") << QByteArray("1,2,3\n4,5,x\n") << pairs(F::Comma)
                                           << QVector<double>{1, 4} << QVector<double>{2, 5};
    QTest::newRow("many repeats out of order")
        << QByteArray("3,1\n1,1\n3,2\n2,0\n-1,7\n3,3\n1,4\n") << pairs(F::Comma)
        << QVector<double>{-1, 1, 2, 3} << QVector<double>{7, 4, 0, 3};
    QTest::newRow("empty file") << QByteArray() << pairs(F::Comma) << QVector<double>{}
                                << QVector<double>{};
    QTest::newRow("empty file, values") << QByteArray() << values() << QVector<double>{}
                                        << QVector<double>{};
    // Written by other editors: the mark says how, and a character beyond
    // U+FFFF takes two UTF-16 units (in a field that is not used).
    QTest::newRow("UTF-16, little-endian") << utf16("1,2\r\n3,4", true) << pairs(F::Comma)
                                           << QVector<double>{1, 3} << QVector<double>{2, 4};
    QTest::newRow("UTF-16, pair of units unused") << utf16(QString::fromUtf8("1,2,\xf0\x9f\x98\x80\n5,6"), false)
                                                  << pairs(F::Comma) << QVector<double>{1, 5} << QVector<double>{2, 6};
    QTest::newRow("UTF-32, big-endian") << QByteArray("\0\0\xfe\xff\0\0\0" "7\0\0\0\n\0\0\0" "8", 16)
                                        << values() << QVector<double>{0, 1} << QVector<double>{7, 8};
}

void SignalDataTest::points()
{
    QFETCH(QByteArray, text);
    QFETCH(SignalFileFormat, format);
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    const SignalData d = read(text, format);
    QCOMPARE(d.errorLine, 0);
    QCOMPARE(QVector<double>(d.x.begin(), d.x.end()), x);
    QCOMPARE(QVector<double>(d.y.begin(), d.y.end()), y);
    // A line, a line end, a mark or a character cut by a piece's end
    // changes nothing.
    for (int piece : {1, 2, 3, 5}) {
        const SignalData p = readInPieces(text, format, piece);
        QCOMPARE(p.errorLine, 0);
        QCOMPARE(QVector<double>(p.x.begin(), p.x.end()), x);
        QCOMPARE(QVector<double>(p.y.begin(), p.y.end()), y);
        QCOMPARE(p.lines, d.lines);
    }
}

void SignalDataTest::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<SignalFileFormat>("format");
    QTest::addColumn<int>("line");
    using F = SignalFileFormat;
    QTest::newRow("blank line") << QByteArray("1\n\n3\n") << values() << 2;
    QTest::newRow("blank lines before a value") << QByteArray("1\n \n\r\n4") << values() << 2;
    QTest::newRow("two values on a line") << QByteArray("1\n2 3\n") << values() << 2;
    QTest::newRow("decimal comma not chosen") << QByteArray("1,5\n") << values() << 1;
    QTest::newRow("wrong separator") << QByteArray("1;2\n") << pairs(F::Comma) << 1;
    QTest::newRow("missing y") << QByteArray("1,2\n3,\n") << pairs(F::Comma) << 2;
    QTest::newRow("word") << QByteArray("1,2\n3,4\nx,5\n") << pairs(F::Comma) << 3;
    QTest::newRow("not finite") << QByteArray("1\nnan\n") << values() << 2;
    QTest::newRow("inf") << QByteArray("inf\n") << values() << 1;
    QTest::newRow("too large") << QByteArray("1e999\n") << values() << 1;
    QTest::newRow("blanks in a tab field") << QByteArray("1 2\t3\n") << pairs(F::Tab) << 1;
    QTest::newRow("hexadecimal") << QByteArray("0x10\n") << values() << 1;
    QTest::newRow("last line bad") << QByteArray("1:1\n2:2\n3:three") << pairs(F::Colon) << 3;
}

void SignalDataTest::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(SignalFileFormat, format);
    QFETCH(int, line);
    const SignalData d = read(text, format);
    QCOMPARE(d.errorLine, line);
    QVERIFY(d.x.empty());
    QVERIFY(d.y.empty());
}

// A refused line says why, where more can be said than a syntax error.
void SignalDataTest::refusalSaysWhy_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<SignalFileFormat>("format");
    QTest::addColumn<QString>("message");
    using F = SignalFileFormat;
    QTest::newRow("nan") << QByteArray("1\nnan\n") << values() << "Syntax error at line 2: nan is not a finite number";
    QTest::newRow("inf") << QByteArray("1\ninf\n") << values() << "Syntax error at line 2: inf is not a finite number";
    QTest::newRow("beyond the largest double") << QByteArray("1\n1e400\n") << values()
                                               << "Syntax error at line 2: 1e400 is not a finite number";
    QTest::newRow("401 digits") << QByteArray("1" + QByteArray(400, '0') + "\n") << values()
        << "Syntax error at line 1: 1000000000000000000000000000000000000... is not a finite number";
    QTest::newRow("y of a pair, in capitals") << QByteArray("1;2\n3; -Infinity \n") << pairs(F::Semicolon)
                                              << "Syntax error at line 2: -Infinity is not a finite number";
    QTest::newRow("x of a pair, decimal comma") << QByteArray("1,8e308;1\n") << pairs(F::Semicolon, true)
                                                << "Syntax error at line 1: 1,8e308 is not a finite number";
    QTest::newRow("below the smallest double") << QByteArray("1e-400\n") << values()
        << "Syntax error at line 1: 1e-400 is too close to 0 to be read as a number";
    // which end, from the power of ten of the first digit, however long the
    // exponent or the digits
    QTest::newRow("nine-digit exponent") << QByteArray("1\n-1e-99999999\n") << values()
        << "Syntax error at line 2: -1e-99999999 is too close to 0 to be read as a number";
    QTest::newRow("1e390 with a negative exponent") << QByteArray("1" + QByteArray(400, '0') + "e-10\n") << values()
        << "Syntax error at line 1: 1000000000000000000000000000000000000... is not a finite number";
    QTest::newRow("the smallest double is read") << QByteArray("4.9e-324\nx\n") << values() << "Syntax error at line 2";
    QTest::newRow("a word") << QByteArray("1,2\nn/a,3\n") << pairs(F::Comma) << "Syntax error at line 2";
    QTest::newRow("nan among other text") << QByteArray("nano\n") << values() << "Syntax error at line 1";
}

void SignalDataTest::refusalSaysWhy()
{
    QFETCH(QByteArray, text);
    QFETCH(SignalFileFormat, format);
    QTEST(refusal(read(text, format)), "message");
}

// No more points are kept than the page plots, and no line longer than the
// bound is held: past either, the reading stops, with nothing kept.
void SignalDataTest::bounds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<SignalFileFormat>("format");
    QTest::addColumn<int>("points");      // kept when the file is read
    QTest::addColumn<QString>("message"); // when it is refused
    using F = SignalFileFormat;
    // Bounds of 3 points and lines of 8 bytes.
    QTest::newRow("three points") << QByteArray("1\n2\n3\n\n") << values() << 3 << QString();
    QTest::newRow("four points") << QByteArray("1\n2\n3\n4\n") << values() << 0
        << "data.txt holds more than the 3 points the page plots (as many as the calculator keeps). "
           "Nothing was plotted; use a file of fewer points.";
    // Counted by lines, before a repeated x is folded.
    QTest::newRow("four lines of two x") << QByteArray("1,1\n1,2\n2,1\n2,2\n") << pairs(F::Comma) << 0
        << "data.txt holds more than the 3 points the page plots (as many as the calculator keeps). "
           "Nothing was plotted; use a file of fewer points.";
    QTest::newRow("line of eight bytes") << QByteArray("1\n 1.2345 \n") << values() << 2 << QString();
    QTest::newRow("line of nine bytes") << QByteArray("1\n 1.23456 \n") << values() << 0
                                        << "Syntax error at line 2: the line is longer than 8 bytes";
    QTest::newRow("no line end at all") << QByteArray(100, '\0') << values() << 0
                                        << "Syntax error at line 1: the line is longer than 8 bytes";
}

void SignalDataTest::bounds()
{
    QFETCH(QByteArray, text);
    QFETCH(SignalFileFormat, format);
    QFETCH(int, points);
    QFETCH(QString, message);
    SignalBounds small;
    small.points = 3;
    small.lineBytes = 8;
    for (int piece : {1, 4, 1000}) {
        const SignalData d = readInPieces(text, format, piece, small);
        QCOMPARE(int(d.x.size()), points);
        QCOMPARE(int(d.y.size()), points);
        QCOMPARE(refusal(d), message);
    }
}

void SignalDataTest::boundMessages()
{
    // 2 GiB = 2,147,483,648 bytes; 512 MiB = 536,870,912.
    QCOMPARE(QString::fromStdString(signalFileTooLargeMessage("zeros.dat", std::uint64_t(2) << 30)),
             QStringLiteral("zeros.dat holds 2,147,483,648 bytes, more than the 536,870,912 the page reads of a "
                            "data file (it plots at most 10,000,000 points). Nothing was plotted; use a file of "
                            "fewer points."));
    QCOMPARE(maxSignalPoints, std::size_t(10000000));
    QCOMPARE(maxSignalLineBytes, std::size_t(1) << 20);
}

// Where the log names how a file was read: by its mark, or, without one, as
// the whole file would be detected, though only its lines were looked at.
void SignalDataTest::encodingRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("encoding");
    QTest::newRow("ASCII") << QByteArray("1,2\n") << int(TextEncoding::Utf8);
    QTest::newRow("UTF-8 in an unused field") << QByteArray("1,2,\xc2\xb0" "C\n") << int(TextEncoding::Utf8);
    QTest::newRow("Latin-1 in an unused field") << QByteArray("1,2,\xb0" "C\n3,4\n") << int(TextEncoding::Windows1252);
    QTest::newRow("UTF-8, then a stray byte") << QByteArray("1,2,\xc2\xb0\n3,4,\xb0\n") << int(TextEncoding::Utf8Damaged);
    QTest::newRow("mark, then a stray byte") << QByteArray("\xef\xbb\xbf" "1,2,\xb0\n") << int(TextEncoding::Utf8Damaged);
    QTest::newRow("UTF-16 by its mark") << utf16("1,2", true) << int(TextEncoding::Utf16LE);
}

void SignalDataTest::encodingRead()
{
    QFETCH(QByteArray, text);
    SignalFileFormat f;   // comma pairs
    for (int piece : {1, 3, 1000}) {
        const SignalData d = readInPieces(text, f, piece);
        QCOMPARE(d.errorLine, 0);
        QTEST(int(d.encoding), "encoding");
    }
}

void SignalDataTest::noLayoutReadsNothing()
{
    SignalFileFormat f;
    f.layout = SignalFileFormat::NoLayout;
    const SignalData d = read("1,2\n", f);
    QCOMPARE(d.errorLine, 0);
    QVERIFY(d.x.empty());
}

void SignalDataTest::progressAndCancel()
{
    QByteArray text;
    for (int i = 0; i < 200000; ++i)
        text += QByteArray::number(i) + "\n";
    const std::string_view view(text.constData(), std::size_t(text.size()));

    std::vector<std::size_t> reports;
    const SignalData all = readSignalData(view, values(), [&reports](std::size_t done) {
        reports.push_back(done);
        return true;
    });
    QCOMPARE(all.x.size(), std::size_t(200000));
    QCOMPARE(all.y.back(), 199999.0);
    QVERIFY(reports.size() >= 3);
    QVERIFY(std::is_sorted(reports.begin(), reports.end()));
    QCOMPARE(reports.back(), view.size());

    const SignalData stopped = readSignalData(view, values(), [](std::size_t) { return false; });
    QVERIFY(stopped.cancelled);
    QVERIFY(stopped.x.empty());
    QCOMPARE(stopped.errorLine, 0);
}

// A file read without a fault but without a point says why nothing is plotted;
// a file with points, or one refused at a line, says nothing here.
void SignalDataTest::nothingToPlot_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<SignalFileFormat>("format");
    QTest::addColumn<QString>("message");
    using F = SignalFileFormat;
    const QString empty = "data.txt is empty: it holds no points to plot.";
    const QString blank = "data.txt holds only blank lines: it has no points to plot.";
    QTest::newRow("empty") << QByteArray() << pairs(F::Comma) << empty;
    QTest::newRow("empty, values") << QByteArray() << values() << empty;
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << values() << empty;
    QTest::newRow("blank lines") << QByteArray("\n\n") << values() << blank;
    QTest::newRow("blanks without a line end") << QByteArray(" \t ") << pairs(F::Tab) << blank;
    QTest::newRow("CR LF blank lines") << QByteArray("\r\n \r\n") << pairs(F::Semicolon) << blank;
    QTest::newRow("one point") << QByteArray("1\n") << values() << QString();
    QTest::newRow("refused at a line") << QByteArray("x\n") << values() << QString();
}

void SignalDataTest::nothingToPlot()
{
    QFETCH(QByteArray, text);
    QFETCH(SignalFileFormat, format);
    QFETCH(QString, message);
    QCOMPARE(QString::fromStdString(emptySignalDataText("data.txt", read(text, format))), message);
}

QTEST_APPLESS_MAIN(SignalDataTest)
#include "signaldata_test.moc"
