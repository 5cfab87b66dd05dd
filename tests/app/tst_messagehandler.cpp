// Framework messages reach the log pane only while a finished main window
// exists, from the event loop (never in the middle of a change of the log), and
// with every character printable; with no window to take them, they go to the
// handler that was there before (the framework's own writes them to the
// standard error, as tst_failedstart sees).

#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QtTest>

#include "messagehandler.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

using QuarvelFixture::clearLog;
using QuarvelFixture::logLines;
using QuarvelFixture::window;

namespace {
int fatalActions = 0;
void countFatal() { ++fatalActions; }

// Lets the event loop append the lines that wait.
void deliver()
{
    QCoreApplication::sendPostedEvents();
}

// The place a log line names for a message raised at file, line, function: the
// framework hands the handler its source position only in a debug build.
QString place(const char *file, int line, const char *function)
{
#if defined(QT_MESSAGELOGCONTEXT)
    return QStringLiteral("(%1:%2, %3)").arg(QString::fromUtf8(file)).arg(line).arg(QString::fromUtf8(function));
#else
    Q_UNUSED(file)
    Q_UNUSED(line)
    Q_UNUSED(function)
    return QStringLiteral("((null):0, (null))");
#endif
}
} // namespace

// Raises a warning with qWarning and gives the place its log line names.
#define WARN(text) (qWarning(text), place(__FILE__, __LINE__, Q_FUNC_INFO))

class MessageHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void notLoggedDuringConstruction();
    void withoutWindowToTheHandlerBefore();
    void formats_data();
    void formats();
    void missingContextReadsNull();
    void fatalIsLoggedThenEnds();
    void unprintableMessage();
    void messageDuringLogChangeWaits();

private:
    QtMessageHandler previous = nullptr;
};

void MessageHandlerTest::initTestCase()
{
    previous = installLogMessageHandler();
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

void MessageHandlerTest::notLoggedDuringConstruction()
{
    // The constructor may raise framework messages; none of them is logged,
    // so the window's own "Current path" line stands alone.
    QVERIFY(!logWindow);
    Quarvel &w = window();
    QCOMPARE(w.ui.outputLog->toPlainText().count(QLatin1Char('\n')), 0);
    QVERIFY(logLines().first().startsWith(QLatin1String("Current path: ")));
}

// Before the window and after it, a message goes to the handler that was in
// place before (here the test's own, which fails the test for a message it was
// told of and did not get); the log is left as it was. Before, it was dropped.
void MessageHandlerTest::withoutWindowToTheHandlerBefore()
{
    clearLog();
    window().ui.logStackedWidget->hide();
    logWindow = nullptr;
    QTest::ignoreMessage(QtWarningMsg, "after the event loop");
    QTest::ignoreMessage(QtDebugMsg, "before the window");
    QTest::ignoreMessage(QtCriticalMsg, "no window");
    qWarning("after the event loop");
    qDebug("before the window");
    logMessageHandler(QtCriticalMsg, QMessageLogContext(), QStringLiteral("no window"));
    deliver();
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
    deliver();
    QCOMPARE(logLines(), (QStringList{word + QString::fromUtf8(": über 5 Ω (calc.cpp:42, void f())"), QString()}));
    QVERIFY(!w.ui.logStackedWidget->isHidden());
}

void MessageHandlerTest::missingContextReadsNull()
{
    clearLog();
    logWindow = &window();
    logMessageHandler(QtDebugMsg, QMessageLogContext(), QStringLiteral("bare"));
    deliver();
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

void MessageHandlerTest::unprintableMessage()
{
    // Framework messages quote outside text (file names, font names): a NUL
    // must not cut the line, escapes and broken UTF-16 must not reach the pane.
    clearLog();
    logWindow = &window();
    const QChar text[] = {QLatin1Char('a'), QChar(0), QLatin1Char('b'), QChar(0x1B), QLatin1Char('c'),
                          QChar(0xD800), QLatin1Char('d'), QChar(0x85), QLatin1Char('e')};
    logMessageHandler(QtWarningMsg, QMessageLogContext(), QString(text, 9));
    deliver();
    const QString mark(QChar::ReplacementCharacter);
    QCOMPARE(logLines().first(),
             QStringLiteral("Warning: a%1b%1c%1d%1e ((null):0, (null))").arg(mark));
}

void MessageHandlerTest::messageDuringLogChangeWaits()
{
    // A font fallback warns while a new line of the log is being laid out; the
    // message must not change the log under that layout. It is appended once
    // the line is in, and report lines written later keep the order.
    Quarvel &w = window();
    clearLog();
    logWindow = &w;
    int raised = 0;
    QString where;
    const QMetaObject::Connection during = connect(w.ui.outputLog->document(), &QTextDocument::contentsChange, this, [&] {
        if (raised++ == 0)
            where = WARN("while laying out");
    });
    w.logPrint("first line");
    disconnect(during);
    QCOMPARE(raised, 1);
    QCOMPARE(logLines(), QStringList{"first line"});
    w.logPrint("second line");
    deliver();
    QCOMPARE(logLines(), (QStringList{"first line", "Warning: while laying out " + where, "", "second line"}));

    // Delivered by the event loop when no report line follows.
    clearLog();
    w.ui.logStackedWidget->hide();
    where = WARN("alone");
    QVERIFY(w.ui.logStackedWidget->isHidden());
    deliver();
    QCOMPARE(logLines().first(), "Warning: alone " + where);
    QVERIFY(!w.ui.logStackedWidget->isHidden());
}

QTEST_MAIN(MessageHandlerTest)
#include "tst_messagehandler.moc"
