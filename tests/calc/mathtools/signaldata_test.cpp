// Data files of the signal-analysis page: the two layouts, every separator, the
// decimal comma, sorting and repeated x, and the lines that are refused.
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

SignalData read(const QByteArray &text, const SignalFileFormat &f)
{
    return readSignalData(std::string_view(text.constData(), std::size_t(text.size())), f);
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
