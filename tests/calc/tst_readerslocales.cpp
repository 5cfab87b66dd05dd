// The readers of what a user types or a file holds read their ASCII words
// (inf and nan, keywords, the letters of a base's digits, an exponent's E,
// blanks) alike in every locale the C library may be set to, as the program
// runs under the user's: the C locale, and Turkish, where "I" does not lower to
// "i" (tr_TR.UTF-8 keeps it "I", tr_TR.ISO-8859-9 makes it the dotless "ı").
// Each expected figure or text is the one the C locale gives, written by hand.
#include <QtTest>

#include "calc/math/bases.h"
#include "calc/math/calculator.h"
#include "calc/math/signaldata.h"
#include "calc/typednumber.h"
#include "testlocale.h"

class ReadersLocalesTest : public QObject
{
    Q_OBJECT

private slots:
    void sameInEveryLocale_data();
    void sameInEveryLocale();
};

namespace {

// What the reader makes of the text, as a text.
QString readWith(const QString &reader, const QString &text)
{
    const std::string bytes = text.toStdString();
    if (reader == QLatin1String("signal values")) {
        SignalFileFormat format;
        format.layout = SignalFileFormat::Values;
        return QString::fromStdString(
            signalDataRefusal("data.txt", readSignalData(bytes, format, SignalProgress(), SignalBounds())));
    }
    if (reader == QLatin1String("script")) {
        ScriptDefaults defaults;
        defaults.expression = "x";
        defaults.points = 10;
        defaults.step = 1.0;
        return QString::fromStdString(readScript(bytes, defaults).error);
    }
    if (reader == QLatin1String("base 20 to 10"))
        return QString::fromStdString(convertBase(20, 10, bytes));
    if (reader == QLatin1String("base 16 to 10"))
        return QString::fromStdString(convertBase(16, 10, bytes));
    if (reader == QLatin1String("typed number")) {
        const TypedNumber typed = readTypedNumber(bytes, false, 3, 0, 1e6);
        return typed.verdict == TypedNumber::Number ? QString::number(typed.value, 'g', 17)
                                                    : QStringLiteral("verdict %1").arg(int(typed.verdict));
    }
    return QStringLiteral("(no reader %1)").arg(reader);
}

} // namespace

void ReadersLocalesTest::sameInEveryLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString unknown = QStringLiteral("Line 1: unknown keyword \"%1\": a script knows def, iterate, step, expr, "
                                           "title, xLegend and yLegend (found \"%2\").");
    const struct
    {
        const char *name;
        const char *reader;
        QString text;
        QString expected;
    } cases[] = {
        // Before, under tr_TR each of these was "Syntax error at line 2" alone.
        {"Inf", "signal values", "1\nInf\n", "Syntax error at line 2: Inf is not a finite number"},
        {"INF", "signal values", "1\nINF\n", "Syntax error at line 2: INF is not a finite number"},
        {"INFINITY", "signal values", "1\nINFINITY\n", "Syntax error at line 2: INFINITY is not a finite number"},
        {"-Infinity", "signal values", "1\n -Infinity\t\n", "Syntax error at line 2: -Infinity is not a finite number"},
        {"NaN", "signal values", "NaN\n", "Syntax error at line 1: NaN is not a finite number"},
        {"NAN", "signal values", "NAN\n", "Syntax error at line 1: NAN is not a finite number"},
        {"INFO", "signal values", "1\nINFO\n", "Syntax error at line 2"},
        // A keyword in other letters is refused by the words it was written in.
        {"ITERATE", "script", "ITERATE 5\nexpr = x", unknown.arg("ITERATE", "ITERATE 5")},
        {"Iterate", "script", "Iterate 5\nexpr = x", unknown.arg("Iterate", "Iterate 5")},
        {"TITLE", "script", "TITLE \"Volts\"\nexpr = x", unknown.arg("TITLE", "TITLE \"Volts\"")},
        // J is 19 and I is 18 in base 20: 19 x 20 + 18.
        {"base 20, JI", "base 20 to 10", "JI", "398"},
        {"base 20, ji", "base 20 to 10", "ji", "398"},
        {"hexadecimal FI", "base 16 to 10", "FI", "No digit \"I\" in base 16 numbers."},
        {"hexadecimal fade", "base 16 to 10", "FADE", "64222"},
        {"an exponent E with blanks", "typed number", "\t1E3 ", "1000"},
        {"an exponent e", "typed number", "2.5e2", "250"},
    };
    for (const char *locale : {"C", "tr_TR.UTF-8", "tr_TR.ISO-8859-9"})
        for (const auto &c : cases)
            QTest::addRow("%s, %s", locale, c.name) << QByteArray(locale) << QString::fromLatin1(c.reader) << c.text
                                                    << c.expected;
}

void ReadersLocalesTest::sameInEveryLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, reader);
    QFETCH(QString, text);
    const TestLocale set(locale);
    if (!set.why().isEmpty())
        QSKIP(qPrintable(set.why()));
    QTEST(readWith(reader, text), "expected");
}

QTEST_MAIN(ReadersLocalesTest)
#include "tst_readerslocales.moc"
