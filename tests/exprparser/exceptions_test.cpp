// The exception chain, the English message table and the text tools.
#include "exprtestsupport.h"

#include "ExprParser/ExprMessages.h"
#include "ExprParser/ExprParserTools.h"

#include <QtTest>

using namespace ExprParserTools;

class ExceptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void textField();
    void dataParameters();
    void chainOrderAndLimit();
    void mergeKeepsFirstFourLinks();
    void copiesAreIndependent();
    void caughtAsBase();
    void outOfRangeIndexesReadEmpty();
    void messages_data();
    void messages();
    void templatesKeepTheirExactText();
    void tools();
    void isNumber_data();
    void isNumber();
};

static ExprExcepRecord link(int n)
{
    const QByteArray id = "ID" + QByteArray::number(n);
    return ExprExcepRecord(n, "file", 0, ExprExcepData(id.constData(), "itemName", "x"),
                           ("description " + QByteArray::number(n)).constData());
}

void ExceptionsTest::textField()
{
    ExprExcepString empty;
    QVERIFY(empty.c_str() != nullptr);
    QCOMPARE(empty.c_str(), "");
    empty.assign(nullptr);
    QCOMPARE(empty.c_str(), "");

    ExprExcepString source;
    source = "abc";
    ExprExcepString copy(source);
    copy.clear();
    QCOMPARE(source.c_str(), "abc");
    QCOMPARE(copy.c_str(), "");

    // Assigning a text to itself keeps it (the old block is freed last).
    source = source;
    QCOMPARE(source.c_str(), "abc");
    source.assign(source.c_str() + 1);
    QCOMPARE(source.c_str(), "bc");
}

void ExceptionsTest::dataParameters()
{
    ExprExcepData data("EXPRDEFEXCEP_VarAlreadyDefined", "itemName", "x");
    QCOMPARE(data.getParamCount(), 1u);
    QCOMPARE(data.getParamName(0), "itemName");
    QCOMPARE(data.getParamValue(0), "x");

    data.addParam("b", "2");
    data.addParam("c", "3");
    data.addParam("d", "4");
    data.addParam("e", "5");
    QCOMPARE(data.getParamCount(), 4u);
    QCOMPARE(data.getParamName(3), "d");
    QCOMPARE(data.getParamValue(3), "4");

    const ExprExcepData copy = data;
    QCOMPARE(copy.getId(), "EXPRDEFEXCEP_VarAlreadyDefined");
    QCOMPARE(copy.getParamValue(2), "3");
}

void ExceptionsTest::chainOrderAndLimit()
{
    ExprError chain(1, "file", 0, link(1).getData(), "description 1");
    QCOMPARE(chain.getCount(), 1u);
    QCOMPARE(chain.getRecord(0).getLine(), 1);
    QCOMPARE(chain.getRecord(0).getFile(), "file");
    QCOMPARE(chain.getRecord(0).getCode(), 0);
    QCOMPARE(chain.getRecord(0).getDescription(), "description 1");
    QCOMPARE(chain.getRecord(0).getData().getParamValue(0), "x");

    chain.add(link(2));
    chain.add(link(3));
    QCOMPARE(idOf(chain, 0), QString("ID3"));
    QCOMPARE(idOf(chain, 2), QString("ID1"));
    QCOMPARE(chain.getDescription(0).c_str(), "description 3");
    QCOMPARE(chain.line, 3);
    QCOMPARE(chain.description.c_str(), "description 3");

    chain.add(link(4));
    chain.add(link(5));
    QCOMPARE(chain.getCount(), 4u);
    QCOMPARE(idOf(chain, 0), QString("ID4"));
    QCOMPARE(chain.line, 4);
}

void ExceptionsTest::mergeKeepsFirstFourLinks()
{
    ExprError first;
    first.add(link(1));
    first.add(link(2));
    first.add(link(3));
    ExprError second;
    second.add(link(4));
    second.add(link(5));
    first.addAll(second);
    QCOMPARE(first.getCount(), 4u);
    QCOMPARE(idOf(first, 0), QString("ID4"));
    QCOMPARE(idOf(first, 3), QString("ID1"));

    // Merging a chain into itself appends a copy of its links.
    ExprError self;
    self.add(link(1));
    self.add(link(2));
    self.addAll(self);
    QCOMPARE(self.getCount(), 4u);
    QCOMPARE(idOf(self, 0), QString("ID2"));
    QCOMPARE(idOf(self, 1), QString("ID1"));
}

void ExceptionsTest::copiesAreIndependent()
{
    ExprError chain;
    chain.add(link(1));
    chain.add(link(2));
    chain.add(link(3));
    ExprError copy(chain);
    for (unsigned i = 0; i < 3; ++i)
        QCOMPARE(idOf(copy, i), idOf(chain, i));
    QCOMPARE(copy.line, chain.line);

    ExprError assigned;
    assigned = chain;
    assigned = assigned;
    QCOMPARE(assigned.getCount(), 3u);
    QCOMPARE(idOf(assigned, 0), QString("ID3"));
}

void ExceptionsTest::caughtAsBase()
{
    try {
        ExprError chain;
        chain.add(link(1));
        chain.add(link(7));
        throw chain;
    } catch (const ExprException &base) {
        QCOMPARE(base.count, 2u);
        QCOMPARE(base.line, 7);
        QCOMPARE(base.file.c_str(), "file");
        QCOMPARE(base.description.c_str(), "description 7");
        QCOMPARE(base.descriptions[0].c_str(), "description 1");
    }
}

void ExceptionsTest::outOfRangeIndexesReadEmpty()
{
    ExprError chain;
    QCOMPARE(chain.getRecord(0).getDescription(), "");
    QCOMPARE(chain.getDescription(5).c_str(), "");
    chain.add(link(1));
    QCOMPARE(chain.getRecord(1).getData().getId(), "");
    const ExprExcepData data("id", "itemName", "x");
    QCOMPARE(data.getParamName(1), "");
    QCOMPARE(data.getParamValue(7), "");
}

void ExceptionsTest::messages_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QStringList>("params");   // name, value, name, value...
    QTest::addColumn<QString>("text");

    QTest::newRow("item not found")
        << QByteArray("EXPRDEFEXCEP_ItemNotFound") << QStringList{"itemName", "pi"}
        << "Cannot find the specified item: id = pi";
    QTest::newRow("function and operator")
        << QByteArray("EXPRDEFEXCEP_FuncNameOpConflict")
        << QStringList{"itemName", "sin", "conflictItemName", "+"}
        << "Function name 'sin' conflicts with the operator '+'";
    QTest::newRow("position only in the data")
        << QByteArray("EXPRPARSINGEXCEP_UndefinedVar") << QStringList{"pos", "7", "itemName", "x"}
        << "Undefined variable: 'x'";
    QTest::newRow("no placeholder") << QByteArray("EXPRPARSINGEXCEP_InvalidSyntax")
                                    << QStringList{"pos", "3"} << "Invalid syntax";
    QTest::newRow("id without a message")
        << QByteArray("EXPRDEFEXCEP_SyntaxArgDecConflict")
        << QStringList{"itemName", "", "conflictItemName", ""}
        << "Unknown exception: EXPRDEFEXCEP_SyntaxArgDecConflict";
    QTest::newRow("empty id") << QByteArray("") << QStringList{} << "Unknown exception: ";
    QTest::newRow("missing parameter keeps placeholder")
        << QByteArray("EXPRDEFEXCEP_ItemNotFound") << QStringList{}
        << "Cannot find the specified item: id = %itemName";
    QTest::newRow("ids are case-sensitive")
        << QByteArray("exprdefexcep_itemnotfound") << QStringList{"itemName", "x"}
        << "Unknown exception: exprdefexcep_itemnotfound";
    QTest::newRow("inserted value holds a later placeholder")
        << QByteArray("EXPRDEFEXCEP_FuncNameOpConflict")
        << QStringList{"itemName", "%conflictItemName", "conflictItemName", "+"}
        << "Function name '+' conflicts with the operator '%conflictItemName'";
    QTest::newRow("plug-in version, three parameters")
        << QByteArray("EXPRDEFEXCEP_PluginVersion")
        << QStringList{"itemName", "{X}", "conflictItemName", "14", "param1", "14.0"}
        << "The plug-in version is incompatible with this library.  Plug-in CLSID = {X}.  "
           "Requested version: 14.  Plug-in version: 14.0";
}

void ExceptionsTest::messages()
{
    QFETCH(QByteArray, id);
    QFETCH(QStringList, params);
    QFETCH(QString, text);
    ExprExcepData data(id.constData());
    for (int i = 0; i + 1 < params.size(); i += 2)
        data.addParam(params[i].toUtf8().constData(), params[i + 1].toUtf8().constData());
    QCOMPARE(QString::fromStdString(getExcepMessage(data)), text);
}

void ExceptionsTest::templatesKeepTheirExactText()
{
    QCOMPARE(getExcepMessage(ExprExcepData("EXPRLOCEXCEP_ExprParserInfoObjectNotFound")),
             std::string("The ExprParserInfo COM object cannot be instanciated.\tMake sure it is "
                         "registered."));
    QCOMPARE(getExcepMessage(ExprExcepData("EXPRDEFEXCEP_VarNameSyntaxConflict", "itemName", "a",
                                           "conflictItemName", ",")),
             std::string("Variable name 'a'  conflicts with the syntax element character: ','"));
    QCOMPARE(getExcepMessage(ExprExcepData("EXPRPARSINGEXCEP_MissingOpenBracket")),
             std::string("Missing opening bracket to macth closing bracket"));
}

void ExceptionsTest::tools()
{
    std::string stripped;
    std::vector<int> map;
    stripSpaces(" a + b", stripped, map);
    QCOMPARE(stripped, std::string("a+b"));
    QCOMPARE(map, (std::vector<int>{1, 3, 5}));
    stripSpaces("\ta", stripped, map);
    QCOMPARE(stripped, std::string("\ta"));

    std::vector<std::string> pieces{"old"};
    splitText("", ';', pieces);
    QVERIFY(pieces.empty());
    splitText(";;", ';', pieces);
    QVERIFY(pieces.empty());
    splitText("x,,y", ',', pieces);
    QCOMPARE(pieces, (std::vector<std::string>{"x", "y"}));
    splitText("x, y", ',', pieces);
    QCOMPARE(pieces, (std::vector<std::string>{"x", " y"}));

    std::string text = "%a and %a";
    replaceFirst(text, "%a", "x");
    QCOMPARE(text, std::string("x and %a"));

    QCOMPARE(intToText(INT32_MIN), std::string("-2147483648"));
    QCOMPARE(intToText(-12), std::string("-12"));

    const double nan = nanValue();
    QVERIFY(nan != nan);
    QCOMPARE(bitsOf(nan), 0x7FFFFFFFFFFFFFFFull);
    volatile double stored = nan;
    QCOMPARE(bitsOf(stored), 0x7FFFFFFFFFFFFFFFull);

    unsigned pos = 99;
    QVERIFY(findSubstring("abc", "", pos));
    QCOMPARE(pos, 0u);
    QVERIFY(!findSubstring("ab", "abc", pos));
    QVERIFY(findSubstring("x-y", "-", pos));
    QCOMPARE(pos, 1u);

    QCOMPARE(formatFixed(3.25, ".", 3), std::string("3.250"));
    QCOMPARE(formatFixed(2.05, ",", 2), std::string("2,04"));   // digits are truncated
    // A value between -1 and 0 keeps its sign.
    QCOMPARE(formatFixed(-0.5, ".", 2), std::string("-0.50"));
    QCOMPARE(formatFixed(-12.5, ".", 1), std::string("-12.5"));

    QCOMPARE(bstrToString(nullptr), std::string());
    QCOMPARE(bstrToString(L"abc"), std::string("abc"));
    QCOMPARE(stringToWide("abc"), std::wstring(L"abc"));
}

void ExceptionsTest::isNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("point");
    QTest::addColumn<bool>("number");
    QTest::newRow("12") << QByteArray("12") << '.' << true;
    QTest::newRow("1.5") << QByteArray("1.5") << '.' << true;
    QTest::newRow(".5") << QByteArray(".5") << '.' << true;
    QTest::newRow("5.") << QByteArray("5.") << '.' << true;
    QTest::newRow("lone point") << QByteArray(".") << '.' << true;
    QTest::newRow("empty") << QByteArray("") << '.' << true;
    QTest::newRow("1.2.3") << QByteArray("1.2.3") << '.' << false;
    QTest::newRow("-1") << QByteArray("-1") << '.' << false;
    QTest::newRow("1e5") << QByteArray("1e5") << '.' << false;
    QTest::newRow("blank") << QByteArray("1 2") << '.' << false;
    QTest::newRow("1,5 with comma") << QByteArray("1,5") << ',' << true;
    QTest::newRow("1.5 with comma") << QByteArray("1.5") << ',' << false;
}

void ExceptionsTest::isNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(char, point);
    QFETCH(bool, number);
    QCOMPARE(ExprParserTools::isNumber(text.toStdString(), point), number);
}

QTEST_APPLESS_MAIN(ExceptionsTest)
#include "exceptions_test.moc"
