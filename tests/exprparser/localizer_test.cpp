// Localised texts of items and errors, with and without library info files.
#include "exprtestsupport.h"

#include "ExprParser/ExprParserLocalizer.h"
#include "ExprParser/ExprPluginInterfaces.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray ExampleFile = QByteArray(EXPR_TEST_DATA_DIR) + "/example-plugin.xml";

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class LocalizerTest : public QObject
{
    Q_OBJECT

private slots:
    void freshLocalizer();
    void textsOfALocale();
    void changingTheLocale();
    void registrationWithoutLocaleCannotFail();
    void failuresAreCollected();
    void unreadableRecordKeepsEarlierOnes();
    void deepNestingRefused();
    void listsAndPrototypes();
};

void LocalizerTest::freshLocalizer()
{
    for (ExprParserLocalizer *localizer :
         {&ExprParserLocalizer::getInstance(), new ExprParserLocalizer}) {
        QCOMPARE(localizer->getLocale(), std::string());
        QCOMPARE(localizer->getFuncCount() + localizer->getOpCount() + localizer->getConstCount()
                     + localizer->getVarCount(),
                 0u);
        const ExprError byIndex = raisedBy([&] { localizer->getFuncInfo(0u); });
        QCOMPARE(idOf(byIndex), QString("EXPRDEFEXCEP_ItemNotFound"));
        QCOMPARE(paramOf(byIndex.getRecord(0).getData(), "itemName"), QString("0"));
        QCOMPARE(byIndex.getRecord(0).getDescription(), "Cannot find the specified item: id = 0");
        QCOMPARE(byIndex.getRecord(0).getFile(), "ExprParserLocalizer");

        const ExprError text = raisedBy([&] {
            localizer->getExcepText(
                ExprExcepData("EXPRPARSINGEXCEP_UndefinedVar", "pos", "0", "itemName", "x"));
        });
        QCOMPARE(idOf(text), QString("EXPRDEFEXCEP_ItemNotFound"));
        QCOMPARE(paramOf(text.getRecord(0).getData(), "itemName"),
                 QString("EXPRPARSINGEXCEP_UndefinedVar"));
        if (localizer != &ExprParserLocalizer::getInstance())
            delete localizer;
    }
}

void LocalizerTest::textsOfALocale()
{
    ExprParserLocalizer localizer;
    localizer.registerInfoFile(ExampleFile.constData());
    localizer.registerInfoFile(ExampleFile.constData());   // once only
    QCOMPARE(localizer.getFuncCount(), 0u);
    localizer.setLocale("en");
    QCOMPARE(localizer.getFuncCount(), 1u);
    QCOMPARE(localizer.getOpCount(), 1u);
    QCOMPARE(localizer.getConstCount(), 1u);
    QCOMPARE(localizer.getVarCount(), 0u);

    const ExprFuncInfo cube = localizer.getFuncInfo("cube");
    QCOMPARE(cube.description, std::string("Cube of x"));
    QCOMPARE(cube.argNames, std::vector<std::string>{"x"});
    QCOMPARE(cube.argDescs, std::vector<std::string>{"the value to cube"});
    const ExprOpInfo hypot = localizer.getOpInfo("#");
    QCOMPARE(hypot.argNames, (std::vector<std::string>{"x", "y"}));
    QCOMPARE(localizer.getConstInfo("answer").text, std::string("The answer"));
    QCOMPARE(localizer.getConstInfo(0u).key, std::string("answer"));
    QCOMPARE(paramOf(raisedBy([&] { localizer.getConstInfo(1u); }).getRecord(0).getData(),
                     "itemName"),
             QString("1"));
    QCOMPARE(paramOf(raisedBy([&] { localizer.getOpInfo("%"); }).getRecord(0).getData(),
                     "itemName"),
             QString("%"));

    const ExprExcepData undefined("EXPRPARSINGEXCEP_UndefinedVar", "pos", "4", "itemName", "zz");
    QCOMPARE(localizer.getExcepText(undefined), std::string("Unknown name: 'zz'"));
    QCOMPARE(idOf(raisedBy([&] {
                 localizer.getExcepText(ExprExcepData("EXPRPARSINGEXCEP_InvalidSyntax"));
             })),
             QString("EXPRDEFEXCEP_ItemNotFound"));
}

void LocalizerTest::changingTheLocale()
{
    ExprParserLocalizer localizer;
    localizer.setLocale("en");
    localizer.registerInfoFile(ExampleFile.constData());   // loaded at once
    QCOMPARE(localizer.getFuncCount(), 1u);
    localizer.setLocale("en");                               // nothing changes
    QCOMPARE(localizer.getFuncCount(), 1u);

    localizer.setLocale("fr");
    QCOMPARE(localizer.getFuncCount(), 1u);
    QCOMPARE(localizer.getVarCount(), 1u);
    QCOMPARE(localizer.getVarInfo("t").text, std::string("Le temps"));
    QCOMPARE(localizer.getOpInfo(0u).description, std::string("Hypot\xC3\xA9nuse de x et y"));
    QCOMPARE(localizer.getExcepText(ExprExcepData("EXPRPARSINGEXCEP_UndefinedVar", "itemName", "q")),
             std::string("Variable inconnue : 'q'"));

    const ExprError missing = raisedBy([&] { localizer.setLocale("de"); });
    QCOMPARE(missing.getCount(), 1u);
    QCOMPARE(idOf(missing), QString("EXPRLOCEXCEP_InfoFileLocaleFailed"));
    QCOMPARE(paramOf(missing.getRecord(0).getData(), "itemName"), QString(ExampleFile));
    QCOMPARE(paramOf(missing.getRecord(0).getData(), "conflictItemName"), QString("de"));
    QCOMPARE(localizer.getLocale(), std::string("de"));
    QCOMPARE(localizer.getFuncCount(), 0u);
}

void LocalizerTest::registrationWithoutLocaleCannotFail()
{
    ExprParserLocalizer localizer;
    ClassRegistry::instance().unregisterClass(CLSID_ExprParserInfo);
    localizer.registerInfoFile("/nonexistent/one.xml");
    localizer.registerInfoFile("/nonexistent/ONE.xml");   // another name
    const ExprError error = raisedBy([&] { localizer.setLocale("en"); });
    registerExprParserInfoClass();
    QCOMPARE(error.getCount(), 2u);
    QCOMPARE(idOf(error, 0), QString("EXPRLOCEXCEP_ExprParserInfoObjectNotFound"));
    QCOMPARE(idOf(error, 1), QString("EXPRLOCEXCEP_ExprParserInfoObjectNotFound"));
    QCOMPARE(localizer.getLocale(), std::string("en"));
    QCOMPARE(localizer.getFuncCount(), 0u);

    // Setting a locale without any file throws nothing.
    ExprParserLocalizer empty;
    empty.setLocale("fr");
    QCOMPARE(empty.getLocale(), std::string("fr"));
}

void LocalizerTest::failuresAreCollected()
{
    QTemporaryDir folder;
    writeFile(folder.path() + "/a.xml", "<exprLibrary><locale name=\"en\">");
    QVERIFY(QFile::copy(ExampleFile, folder.path() + "/b.xml"));
    writeFile(folder.path() + "/c.xml", "<exprLibrary type=\"x\"><locale name=\"fr\"/></exprLibrary>");

    ExprParserLocalizer localizer;
    localizer.setLocale("en");
    const ExprError error = raisedBy(
        [&] { localizer.registerAllInfoFiles(folder.path().toUtf8().constData(), "*.xml"); });
    QCOMPARE(error.getCount(), 2u);
    QCOMPARE(idOf(error, 1), QString("EXPRLOCEXCEP_InfoFileOpenFailed"));
    QCOMPARE(paramOf(error.getRecord(1).getData(), "itemName"), folder.path() + "/a.xml");
    QCOMPARE(idOf(error, 0), QString("EXPRLOCEXCEP_InfoFileLocaleFailed"));
    QCOMPARE(localizer.getFuncCount(), 1u);   // the good file was read
}

void LocalizerTest::unreadableRecordKeepsEarlierOnes()
{
    QTemporaryDir folder;
    const QString path = folder.path() + "/partial.xml";
    writeFile(path, "<exprLibrary type=\"x\"><locale name=\"en\">"
                    "<function id=\"f\" symbol=\"f\" args=\"x,,y\" argDescs=\"\" description=\"F\"/>"
                    "<operator id=\"#\" symbol=\"#\" description=\"no operand names\"/>"
                    "</locale></exprLibrary>");
    ExprParserLocalizer localizer;
    localizer.setLocale("en");
    const ExprError error = raisedBy([&] { localizer.registerInfoFile(path.toUtf8().constData()); });
    QCOMPARE(idOf(error), QString("EXPRLOCEXCEP_InfoFileLoadFailed"));
    QCOMPARE(localizer.getFuncCount(), 1u);
    QCOMPARE(localizer.getOpCount(), 0u);
    const ExprFuncInfo f = localizer.getFuncInfo(0u);
    QCOMPARE(f.argNames, (std::vector<std::string>{"x", "y"}));
    QVERIFY(f.argDescs.empty());
}

// An info file nested without end is refused as unreadable, as deep as the
// reader goes (a tree that deep would use up the stack when it is freed);
// the usual three levels and more are read.
void LocalizerTest::deepNestingRefused()
{
    auto nested = [](int levels) {
        QByteArray text = "<exprLibrary type=\"x\"><locale name=\"en\">"
                          "<function id=\"f\" symbol=\"f\" args=\"x\" argDescs=\"\" description=\"F\"/>";
        for (int i = 2; i < levels; ++i)
            text += "<extra>";
        for (int i = 2; i < levels; ++i)
            text += "</extra>";
        return text + "</locale></exprLibrary>";
    };
    QTemporaryDir folder;
    for (const int levels : {3, 64, 65, 1000000}) {
        const QString path = folder.path() + QStringLiteral("/nested-%1.xml").arg(levels);
        writeFile(path, nested(levels));
        ExprParserLocalizer localizer;
        localizer.setLocale("en");
        const ExprError error = raisedBy([&] { localizer.registerInfoFile(path.toUtf8().constData()); });
        if (levels <= 64) {
            QCOMPARE(error.getCount(), 0u);
            QCOMPARE(localizer.getFuncCount(), 1u);
        } else {
            QCOMPARE(idOf(error), QString("EXPRLOCEXCEP_InfoFileOpenFailed"));
            QCOMPARE(localizer.getFuncCount(), 0u);
        }
    }
}

void LocalizerTest::listsAndPrototypes()
{
    ExprFuncInfo func;
    func.symbol = "f";
    func.argNames = {"x", "y"};
    QCOMPARE(ExprParserLocalizer::getFuncPrototype(func, ExprSyntax{'.', ','}),
             std::string("f(x, y)"));
    QCOMPARE(ExprParserLocalizer::getFuncPrototype(func, ExprSyntax{',', ';'}),
             std::string("f(x; y)"));
    ExprOpInfo op;
    op.symbol = "-";
    op.argNames = {"x"};
    QCOMPARE(ExprParserLocalizer::getOpPrototype(op), std::string("-x"));
    op.argNames = {"x", "y"};
    QCOMPARE(ExprParserLocalizer::getOpPrototype(op), std::string("x-y"));
}

QTEST_GUILESS_MAIN(LocalizerTest)
#include "localizer_test.moc"
