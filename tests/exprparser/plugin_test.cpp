// Plug-ins: loading by class identifier and through library info files,
// every failure with its chain, and the file search behind it.
#include "exprtestsupport.h"

#include "ExprParser/ExprParserTools.h"
#include "ExprParser/ExprPluginInterfaces.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

const char *const ExampleId = "{6E1B2C3D-4A5F-4B6C-8D7E-9F0A1B2C3D4E}";
const QString PluginDir = EXPR_TEST_PLUGIN_DIR;

QByteArray faultyId(int n)
{
    return "{0B0E0001-0000-4000-8000-00000000000" + QByteArray::number(n) + "}";
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray libraryInfo(const char *type, const QByteArray &data, const char *file = "")
{
    return QByteArray("<?xml version=\"1.0\"?>\n<exprLibrary name=\"lib\" type=\"") + type
           + "\" file=\"" + file + "\" data=\"" + data + "\"><locale name=\"en\"/></exprLibrary>\n";
}

} // namespace

class PluginTest : public QObject
{
    Q_OBJECT

private slots:
    void loadAllFromInfoFiles();
    void loadAllCollectsFailures();
    void loadAllWithoutInfoObject();
    void loadByClassId();
    void failures_data();
    void failures();
    void conflictKeepsEarlierItems();
    void fileSearch();
    void classIdText();
};

void PluginTest::loadAllFromInfoFiles()
{
    // A folder holding the example plug-in beside its info file, found below
    // the folder searched.
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("lib/example"));
    const QString folder = root.path() + "/lib/example/";
    QVERIFY(QFile::copy(PluginDir + "/libexprexampleplugin.so", folder + "libexprexampleplugin.so"));
    QVERIFY(QFile::copy(PluginDir + "/example-plugin.xml", folder + "example-plugin.xml"));

    ExprParser parser;
    parser.loadAllPlugins(root.path().toUtf8().constData(), "*.xml");
    QCOMPARE(parser.evaluate("cube(2) + answer + 3 # 4"), 55.0);
    QCOMPARE(QString(parser.getFunc(parser.getFuncCount() - 1)->getSymbol()), QString("cube"));

    // Copies keep the plug-in's items.
    ExprParser copy(parser);
    QCOMPARE(copy.evaluate("cube(3)"), 27.0);
}

void PluginTest::loadAllCollectsFailures()
{
    QTemporaryDir root;
    const QString path = root.path();
    QVERIFY(ExprParserTools::registerServerDll((PluginDir + "/libexprexampleplugin.so").toUtf8().constData()));
    writeFile(path + "/a-broken.xml", "<exprLibrary type=\"plugin\"");
    writeFile(path + "/b-good.xml", libraryInfo("plugin", ExampleId));
    writeFile(path + "/c-no-type.xml", "<exprLibrary name=\"x\"/>");
    writeFile(path + "/d-other-kind.xml", libraryInfo("Plugin", "{not read}"));
    writeFile(path + "/e-not-matching.txt", "<broken");
    writeFile(path + "/.hidden.xml", "<broken");
    QVERIFY(QDir(path).mkdir(".hiddenfolder"));
    writeFile(path + "/.hiddenfolder/f.xml", "<broken");

    ExprParser parser;
    const ExprError error = raisedBy(
        [&] { parser.loadAllPlugins(path.toUtf8().constData(), "*.xml"); });
    QCOMPARE(error.getCount(), 2u);
    QCOMPARE(idOf(error, 0), QString("EXPRLOCEXCEP_InfoFileOpenFailed"));
    QCOMPARE(paramOf(error.getRecord(0).getData(), "itemName"), path + "/c-no-type.xml");
    QCOMPARE(paramOf(error.getRecord(1).getData(), "itemName"), path + "/a-broken.xml");
    QCOMPARE(error.getRecord(0).getFile(), "ExprParser");
    QCOMPARE(QString(error.getRecord(1).getDescription()),
             "Unable to OPEN the library info file: '" + path
                 + "/a-broken.xml'. Make sure the file exists and that the schema and xml syntax "
                   "are valids.");
    // The good library was loaded all the same.
    QCOMPARE(parser.evaluate("cube(answer - 40)"), 8.0);

    // A plug-in's own failure is merged into the chain.
    QVERIFY(ExprParserTools::registerServerDll((PluginDir + "/libexprfaultyplugins.so").toUtf8().constData()));
    QTemporaryDir second;
    writeFile(second.path() + "/wrong.xml", libraryInfo("plugin", faultyId(1)));
    const ExprError merged = raisedBy(
        [&] { parser.loadAllPlugins(second.path().toUtf8().constData(), "*.xml"); });
    QCOMPARE(merged.getCount(), 1u);
    QCOMPARE(idOf(merged), QString("EXPRDEFEXCEP_PluginVersion"));

    // A folder without matching files loads nothing and raises nothing.
    QTemporaryDir empty;
    const unsigned before = parser.getFuncCount();
    parser.loadAllPlugins(empty.path().toUtf8().constData(), "*.xml");
    QCOMPARE(parser.getFuncCount(), before);
}

void PluginTest::loadAllWithoutInfoObject()
{
    QTemporaryDir empty;
    ExprParser parser;
    parser.loadAllPlugins(empty.path().toUtf8().constData(), "*.xml");
    ClassRegistry::instance().unregisterClass(CLSID_ExprParserInfo);
    const ExprError error = raisedBy(
        [&] { parser.loadAllPlugins(empty.path().toUtf8().constData(), "*.xml"); });
    registerExprParserInfoClass();
    QCOMPARE(error.getCount(), 1u);
    QCOMPARE(idOf(error), QString("EXPRLOCEXCEP_ExprParserInfoObjectNotFound"));
    QCOMPARE(error.getRecord(0).getData().getParamCount(), 0u);
}

void PluginTest::loadByClassId()
{
    QVERIFY(ExprParserTools::registerServerDll((PluginDir + "/libexprexampleplugin.so").toUtf8().constData()));
    QVERIFY(!ExprParserTools::registerServerDll("/nonexistent/library.so"));
    ExprParser parser;
    parser.loadPlugin(ExampleId);
    QCOMPARE(parser.evaluate("answer # 0"), 42.0);
    QCOMPARE(parser.getOpCount(), 18u);
    // Loading twice conflicts with the items of the first load.
    const ExprError again = raisedBy([&] { parser.loadPlugin(ExampleId); });
    QCOMPARE(idOf(again, 0), QString("EXPRDEFEXCEP_PluginDefConflict"));
    QCOMPARE(idOf(again, 1), QString("EXPRDEFEXCEP_ConstAlreadyDefined"));
}

void PluginTest::failures_data()
{
    QTest::addColumn<QByteArray>("classId");
    QTest::addColumn<QStringList>("ids");   // newest first
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("conflictItemName");
    QTest::addColumn<QString>("param1");

    QTest::newRow("not a class identifier")
        << QByteArray("not-a-class-id") << QStringList{"EXPRDEFEXCEP_PluginNotFound"}
        << "not-a-class-id" << "" << "<none>";
    QTest::newRow("not registered")
        << QByteArray("{00000000-0000-0000-0000-000000000000}")
        << QStringList{"EXPRDEFEXCEP_PluginNotFound"} << "{00000000-0000-0000-0000-000000000000}"
        << "" << "<none>";
    QTest::newRow("wrong version") << faultyId(1) << QStringList{"EXPRDEFEXCEP_PluginVersion"}
                                   << QString(faultyId(1)) << "14" << "14.0";
    QTest::newRow("definition conflict")
        << faultyId(2)
        << QStringList{"EXPRDEFEXCEP_PluginDefConflict", "EXPRDEFEXCEP_FuncAlreadyDefined"}
        << QString(faultyId(2)) << "<none>" << "<none>";
    QTest::newRow("missing interface")
        << faultyId(3) << QStringList{"EXPRDEFEXCEP_PluginTypeLibNotFound"}
        << "_ExprParserPlugin.tlb" << "" << "<none>";
    QTest::newRow("failing call") << faultyId(4) << QStringList{"EXPRDEFEXCEP_PluginVersion"}
                                  << QString(faultyId(4)) << "14" << "<none>";
}

void PluginTest::failures()
{
    QFETCH(QByteArray, classId);
    QFETCH(QStringList, ids);
    QFETCH(QString, itemName);
    QFETCH(QString, conflictItemName);
    QFETCH(QString, param1);

    QVERIFY(ExprParserTools::registerServerDll((PluginDir + "/libexprfaultyplugins.so").toUtf8().constData()));
    ExprParser parser;
    const ExprError error = raisedBy([&] { parser.loadPlugin(classId.constData()); });
    QCOMPARE(int(error.getCount()), ids.size());
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(idOf(error, unsigned(i)), ids[i]);
    const ExprExcepData newest = error.getRecord(0).getData();
    QCOMPARE(paramOf(newest, "itemName"), itemName);
    QCOMPARE(paramOf(newest, "conflictItemName"), conflictItemName);
    QCOMPARE(paramOf(newest, "param1"), param1);
    QCOMPARE(error.getRecord(0).getFile(), "ExprParserRegistrar");
}

void PluginTest::conflictKeepsEarlierItems()
{
    QVERIFY(ExprParserTools::registerServerDll((PluginDir + "/libexprfaultyplugins.so").toUtf8().constData()));
    ExprParser parser;
    raisedBy([&] { parser.loadPlugin(faultyId(2).constData()); });
    QCOMPARE(parser.evaluate("first(conflictk) @ 2"), 82.0);
    QCOMPARE(parser.evaluate("sin(0)"), 0.0);
}

void PluginTest::fileSearch()
{
    QTemporaryDir root;
    const QString path = root.path();
    QVERIFY(QDir(path).mkpath("b/inner"));
    QVERIFY(QDir(path).mkpath("a"));
    QVERIFY(QDir(path).mkpath(".hidden"));
    for (const char *name : {"z.xml", "m.xml", "a/2.xml", "a/1.xml", "b/inner/x.xml", "b/y.txt",
                             ".h.xml", ".hidden/q.xml"})
        writeFile(path + "/" + name, "x");
    // A link to a folder is not followed; a link to a file is listed.
    QVERIFY(QFile::link(path + "/a", path + "/link"));
    QVERIFY(QFile::link(path + "/m.xml", path + "/n.xml"));

    std::vector<std::string> found;
    ExprParserTools::findFilesInDirs({path.toStdString()}, {"*.xml"}, found);
    const std::vector<std::string> expected = {
        path.toStdString() + "/m.xml",   path.toStdString() + "/n.xml",
        path.toStdString() + "/z.xml",   path.toStdString() + "/a/1.xml",
        path.toStdString() + "/a/2.xml", path.toStdString() + "/b/inner/x.xml"};
    QCOMPARE(found, expected);

    // A folder ending in a separator keeps it; an empty folder is the current one.
    ExprParserTools::findFilesInDirs({(path + "/a/").toStdString()}, {"?.xml"}, found);
    QCOMPARE(found.size(), size_t(2));
    QCOMPARE(found[0], (path + "/a/1.xml").toStdString());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(path + "/b"));
    ExprParserTools::findFilesInDirs({""}, {"*"}, found);
    QDir::setCurrent(previous);
    QCOMPARE(found, (std::vector<std::string>{"./y.txt", "./inner/x.xml"}));

    QVERIFY(ExprParserTools::matchesPattern("abc.xml", "a*.x?l"));
    QVERIFY(!ExprParserTools::matchesPattern("abc.xml", "*.txt"));
    QVERIFY(ExprParserTools::matchesPattern("", "*"));
}

void PluginTest::classIdText()
{
    ClassId id;
    QVERIFY(ClassId::fromString(ExampleId, id));
    QCOMPARE(QString::fromStdString(id.toString()), QString(ExampleId));
    QVERIFY(ClassId::fromString("{6e1b2c3d-4a5f-4b6c-8d7e-9f0a1b2c3d4e}", id));
    QCOMPARE(QString::fromStdString(id.toString()), QString(ExampleId));
    QVERIFY(!ClassId::fromString("6E1B2C3D-4A5F-4B6C-8D7E-9F0A1B2C3D4E", id));
    QVERIFY(!ClassId::fromString("{6E1B2C3D-4A5F-4B6C-8D7E-9F0A1B2C3D4E}x", id));
    QVERIFY(!ClassId::fromString("{6E1B2C3D-4A5F-4B6C-8D7E-9F0A1B2C3D4}", id));
}

QTEST_GUILESS_MAIN(PluginTest)
#include "plugin_test.moc"
