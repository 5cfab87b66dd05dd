// Framework messages reach the log pane only while a finished main window exists.

#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QtTest>

#include "messagehandler.h"
#include "quarvelfixture.h"

using QuarvelFixture::clearLog;
using QuarvelFixture::logLines;
using QuarvelFixture::window;

namespace {
int fatalActions = 0;
void countFatal() { ++fatalActions; }
} // namespace

class MessageHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void droppedDuringConstruction();
    void droppedWithoutWindow();
    void formats_data();
    void formats();
    void missingContextReadsNull();
    void fatalIsLoggedThenEnds();

private:
    QtMessageHandler previous = nullptr;
};

void MessageHandlerTest::initTestCase()
{
    previous = qInstallMessageHandler(logMessageHandler);
    setFatalAction(countFatal);
}

void MessageHandlerTest::cleanupTestCase()
{
    setFatalAction(nullptr);
    qInstallMessageHandler(previous);
}

void MessageHandlerTest::cleanup()
{
    logWindow = nullptr;
}

void MessageHandlerTest::droppedDuringConstruction()
{
    // The constructor may raise framework messages; none of them is logged,
    // so the window's own "Current path" line stands alone.
    QVERIFY(!logWindow);
    Quarvel &w = window();
    QCOMPARE(w.ui.outputLog->toPlainText().count(QLatin1Char('\n')), 0);
    QVERIFY(logLines().first().startsWith(QLatin1String("Current path: ")));
}

void MessageHandlerTest::droppedWithoutWindow()
{
    clearLog();
    window().ui.logStackedWidget->hide();
    logWindow = nullptr;
    qWarning("after the event loop");
    qDebug("before the window");
    QCOMPARE(window().ui.outputLog->toPlainText(), QString());
    QVERIFY(window().ui.logStackedWidget->isHidden());
}

void MessageHandlerTest::formats_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("word");
    QTest::newRow("debug") << int(QtDebugMsg) << "Debug";
    QTest::newRow("info") << int(QtInfoMsg) << "Info";
    QTest::newRow("warning") << int(QtWarningMsg) << "Warning";
    QTest::newRow("critical") << int(QtCriticalMsg) << "Critical";
    QTest::newRow("fatal") << int(QtFatalMsg) << "Fatal";
}

void MessageHandlerTest::formats()
{
    QFETCH(int, type);
    QFETCH(QString, word);
    Quarvel &w = window();
    clearLog();
    w.ui.logStackedWidget->hide();
    logWindow = &w;
    const QMessageLogContext context("calc.cpp", 42, "void f()", "default");
    logMessageHandler(QtMsgType(type), context, QString::fromUtf8("über 5 Ω"));
    QCOMPARE(logLines(), (QStringList{word + QString::fromUtf8(": über 5 Ω (calc.cpp:42, void f())"), QString()}));
    QVERIFY(!w.ui.logStackedWidget->isHidden());
}

void MessageHandlerTest::missingContextReadsNull()
{
    clearLog();
    logWindow = &window();
    logMessageHandler(QtDebugMsg, QMessageLogContext(), QStringLiteral("bare"));
    QCOMPARE(logLines().first(), QStringLiteral("Debug: bare ((null):0, (null))"));
}

void MessageHandlerTest::fatalIsLoggedThenEnds()
{
    clearLog();
    logWindow = &window();
    fatalActions = 0;
    logMessageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("not fatal"));
    QCOMPARE(fatalActions, 0);
    logMessageHandler(QtFatalMsg, QMessageLogContext(), QStringLiteral("broken"));
    QCOMPARE(fatalActions, 1);
    QVERIFY(window().ui.outputLog->toPlainText().contains(QLatin1String("Fatal: broken")));
}

QTEST_MAIN(MessageHandlerTest)
#include "tst_messagehandler.moc"
