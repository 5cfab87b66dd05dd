// The log pane: report lines, resistance values, the context menu and printing.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTextBlock>
#include <QtTest>

#include "bringtofront.h"
#include "logtext.h"
#include "printout.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

using QuarvelFixture::clearLog;
using QuarvelFixture::logLines;
using QuarvelFixture::window;

class LogPaneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startsHiddenWithCurrentPath();
    void paragraphs_data();
    void paragraphs();
    void showsHiddenPaneButKeepsTablePage();
    void longLineStaysWhole();
    void overlongLineCutWithNote_data();
    void overlongLineCutWithNote();
    void newLineShowsFromItsStart();
    void newestLineStaysAboveTheNewBar();
    void tabPassesThroughTheLog();
    void lineWrittenDuringChangeWaits();
    void showLogToggles();
    void ctrlLTogglesPane();

    void ohm_data();
    void ohm();
    void prefixIndexes();

    void contextMenu();
    void printLogToPdf();
    void printedLinesWrap_data();
    void printedLinesWrap();
    void printLogWithoutPrinter();
    void longLogPrintCancels();
};

void LogPaneTest::initTestCase()
{
    // The constructor's state must be seen before any test writes to the log.
    QVERIFY(window().ui.logStackedWidget->isHidden());
}

void LogPaneTest::init()
{
    window().ui.logStackedWidget->setCurrentIndex(0);
}

void LogPaneTest::startsHiddenWithCurrentPath()
{
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first(), QStringLiteral("Current path: ") + QCoreApplication::applicationDirPath());
}

void LogPaneTest::paragraphs_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one line") << QByteArray("plain") << QStringList{"plain"};
    QTest::newRow("inner line break") << QByteArray("first\nsecond") << QStringList{"first", "second"};
    QTest::newRow("trailing line break") << QByteArray("line\n") << QStringList{"line", ""};
    QTest::newRow("tab and omega") << QByteArray("\tR1 = 1.000 \xCE\xA9") << QStringList{QString::fromUtf8("\tR1 = 1.000 Ω")};
    // Outside text (titles, paths, tool output) may hold anything.
    const QString mark(QChar::ReplacementCharacter);
    QTest::newRow("CR LF line end") << QByteArray("dos\r\nline") << QStringList{"dos", "line"};
    QTest::newRow("control characters") << QByteArray("a\x07" "b\rc\x1B[31md\x7F")
                                        << QStringList{QStringLiteral("a%1b%1c%1[31md%1").arg(mark)};
    QTest::newRow("C1 control") << QByteArray("x\xC2\x85y") << QStringList{QStringLiteral("x%1y").arg(mark)};
    QTest::newRow("invalid UTF-8") << QByteArray("\xFFok\xC3") << QStringList{QStringLiteral("%1ok%1").arg(mark)};
}

void LogPaneTest::paragraphs()
{
    QFETCH(QByteArray, format);
    QFETCH(QStringList, expected);
    clearLog();
    window().logPrint("%s", format.constData());
    QCOMPARE(logLines(), expected);
}

void LogPaneTest::showsHiddenPaneButKeepsTablePage()
{
    Quarvel &w = window();
    w.ui.logStackedWidget->hide();
    w.ui.logStackedWidget->setCurrentIndex(1);
    w.logPrint("report %d", 1);
    QVERIFY(!w.ui.logStackedWidget->isHidden());
    QCOMPARE(w.ui.logStackedWidget->currentIndex(), 1);
}

void LogPaneTest::longLineStaysWhole()
{
    // 3000 two-byte characters: 6000 bytes, beyond the first formatting buffer
    // (4096 bytes), which used to cut the line at 4095 bytes.
    QByteArray omegas;
    for (int i = 0; i < 3000; ++i)
        omegas += "\xCE\xA9";
    clearLog();
    window().logPrint("%s", omegas.constData());
    QCOMPARE(logLines(), QStringList{QString(3000, QChar(0x3A9))});

    // Around the buffer's size, and a formatted line far beyond it.
    for (int size : {4095, 4096, 4097, 100000}) {
        clearLog();
        const QByteArray ascii(size, 'x');
        window().logPrint("%s|%d", ascii.constData(), size);
        QCOMPARE(logLines(), QStringList{QString(size, 'x') + '|' + QString::number(size)});
    }
}

// A line longer than the pane lays out in a moment (262,144 characters) is
// cut there with a note of what was left out; the lines around it stay whole.
// (A line of about four million characters used to bring the program down in
// the text layout, and one of millions took many seconds.)
void LogPaneTest::overlongLineCutWithNote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const int limit = 262144;
    QTest::newRow("at the limit") << QString(limit, 'x') << QStringList{QString(limit, 'x')};
    QTest::newRow("one past") << QString(limit + 1, 'x')
                              << QStringList{QString(limit, 'x') + QString::fromUtf8(" … [1 more character not shown]")};
    // 10,000,000 - 262,144 = 9,737,856
    QTest::newRow("ten million") << QString(10000000, 'x')
        << QStringList{QString(limit, 'x') + QString::fromUtf8(" … [9,737,856 more characters not shown]")};
    // 300,000 - 262,144 = 37,856
    QTest::newRow("between short lines") << "a\n" + QString(300000, 'y') + "\nb"
        << QStringList{"a", QString(limit, 'y') + QString::fromUtf8(" … [37,856 more characters not shown]"), "b"};
    // The pair of U+1F600 would be split by the cut: it goes whole, and
    // counts as one character with the "z" after it.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("no half character") << QString(limit - 1, 'x') + face + "z"
        << QStringList{QString(limit - 1, 'x') + QString::fromUtf8(" … [2 more characters not shown]")};
}

void LogPaneTest::overlongLineCutWithNote()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    clearLog();
    window().logPrint("%s", text.toUtf8().constData());
    QCOMPARE(logLines(), expected);
}

// After a long line, which scrolls the pane sideways to its end, each new line
// shows from its start (a short line used to show only its end:
// "l (the collector would fall below...").
void LogPaneTest::newLineShowsFromItsStart()
{
    Quarvel &w = window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clearLog();
    QScrollBar *sideways = w.ui.outputLog->horizontalScrollBar();
    const QString longLine = "Operating point: " + QString(3000, '-') + " end";
    w.logPrint("%s", longLine.toUtf8().constData());
    QVERIFY(sideways->maximum() > 0);   // the line is wider than the pane
    QCOMPARE(sideways->value(), sideways->minimum());
    w.logPrint("Note: the JFET is cut off");
    QCOMPARE(sideways->value(), sideways->minimum());
    // The user scrolls sideways to read the long line; the next line shows
    // from its start again.
    sideways->setValue(sideways->maximum());
    w.logPrint("Note: the collector would fall below the emitter");
    QCOMPARE(sideways->value(), sideways->minimum());
    const QRect cursor = w.ui.outputLog->cursorRect();
    QVERIFY(w.ui.outputLog->viewport()->rect().intersects(cursor));
}

// Where the newest line of the log ends, in the pane's view.
static int newestLineBottom(const QPlainTextEdit *log)
{
    return log->cursorRect(QTextCursor(log->document()->lastBlock())).bottom();
}

// The first line wider than the pane brings the sideways bar, a moment after
// it is written; the view gets lower, and the newest line stays whole above the
// bar (the bar covered its lower half). The same when the pane is made lower.
void LogPaneTest::newestLineStaysAboveTheNewBar()
{
    Quarvel &w = window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QPlainTextEdit *log = w.ui.outputLog;
    clearLog();
    for (int i = 1; i <= 60; ++i)
        w.logPrint("line %d", i);
    QTRY_VERIFY(!log->horizontalScrollBar()->isVisible());
    QVERIFY(newestLineBottom(log) < log->viewport()->height());
    QVERIFY(log->verticalScrollBar()->value() > 0); // the pane follows the newest line

    w.logPrint("%s", QByteArray(400, 'x').constData());
    QTRY_VERIFY(log->horizontalScrollBar()->isVisible());
    QTRY_VERIFY2(newestLineBottom(log) < log->viewport()->height(),
                 qPrintable(QStringLiteral("the newest line ends at %1 px, the view is %2 px high")
                                .arg(newestLineBottom(log)).arg(log->viewport()->height())));
    QCOMPARE(log->horizontalScrollBar()->value(), 0); // from its start

    // the pane made lower by three lines
    const int lower = log->height() - 3 * log->fontMetrics().lineSpacing();
    log->setMaximumHeight(lower);
    QTRY_COMPARE(log->height(), lower);
    QTRY_VERIFY(newestLineBottom(log) < log->viewport()->height());
    log->setMaximumHeight(QWIDGETSIZE_MAX);
}

// The page's boxes on the Tab walk through the window: every one the user can
// reach on Ohm's law.
static QList<QWidget *> tabStopsOf(QWidget *page)
{
    QList<QWidget *> stops;
    for (QWidget *box : page->findChildren<QWidget *>()) {
        if ((qobject_cast<QAbstractSpinBox *>(box) || qobject_cast<QComboBox *>(box)) && box->isVisible()
            && box->isEnabled() && (box->focusPolicy() & Qt::TabFocus))
            stops << box;
    }
    return stops;
}

// Tab in the log moves the focus on and writes nothing into the report (each
// press wrote a tab, and the focus never left the log); walking the window
// with Tab reaches the page's inputs before the log below them.
void LogPaneTest::tabPassesThroughTheLog()
{
    Quarvel &w = window();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    bringToFront(w.ui.ohm);
    QPlainTextEdit *log = w.ui.outputLog;
    clearLog();
    w.logPrint("I = 1.000 A");
    QCoreApplication::processEvents();
    const QString report = log->toPlainText();

    QTest::mouseClick(log->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    QVERIFY(log->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!log->hasFocus());
    QCOMPARE(log->toPlainText(), report);
    log->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!log->hasFocus());
    QCOMPARE(log->toPlainText(), report);

    const QList<QWidget *> stops = tabStopsOf(w.ui.ohm);
    QVERIFY(stops.contains(w.ui.ohmKnowCB));
    QSet<QWidget *> reached;
    w.ui.logWindowTB->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < 500 && !log->hasFocus(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QVERIFY(log->hasFocus());
    QStringList missed;
    for (QWidget *box : stops)
        if (!reached.contains(box))
            missed << box->objectName();
    QVERIFY2(missed.isEmpty(), qPrintable("not reached before the log: " + missed.join(QStringLiteral(", "))));
    QCOMPARE(log->toPlainText(), report);
    // and on from the log, round to the top bar
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!log->hasFocus());
}

void LogPaneTest::lineWrittenDuringChangeWaits()
{
    // A line written while another is being appended (from inside the log's own
    // change) is appended after it, not into the middle of it.
    Quarvel &w = window();
    clearLog();
    int changes = 0;
    const QMetaObject::Connection during = connect(w.ui.outputLog->document(), &QTextDocument::contentsChange, this, [&] {
        if (changes++ == 0)
            w.logPrint("nested");
    });
    w.logPrint("outer");
    disconnect(during);
    QCOMPARE(logLines(), QStringList{"outer"});
    QCoreApplication::sendPostedEvents();
    QCOMPARE(logLines(), (QStringList{"outer", "nested"}));
}

void LogPaneTest::showLogToggles()
{
    Quarvel &w = window();
    w.hideLog();
    w.showLog();
    QVERIFY(!w.ui.logStackedWidget->isHidden());
    w.showLog();
    QVERIFY(w.ui.logStackedWidget->isHidden());
}

void LogPaneTest::ctrlLTogglesPane()
{
    Quarvel &w = window();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.hideLog();
    // A shortcut presses its button, which clicks a moment later.
    QTest::keyClick(w.windowHandle(), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(!w.ui.logStackedWidget->isHidden());
    QTest::keyClick(w.windowHandle(), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(w.ui.logStackedWidget->isHidden());
}

void LogPaneTest::ohm_data()
{
    QTest::addColumn<double>("ohms");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << QString::fromUtf8("0.000 Ω");
    QTest::newRow("1500") << 1500.0 << QString::fromUtf8("1.500 KΩ");
    QTest::newRow("2.2M") << 2.2e6 << QString::fromUtf8("2.200 MΩ");
    QTest::newRow("4.7m") << 4.7e-3 << QString::fromUtf8("4.700 mΩ");
    QTest::newRow("999") << 999.0 << QString::fromUtf8("999.000 Ω");
    QTest::newRow("15T") << 1.5e13 << QString::fromUtf8("15.000 TΩ");
    QTest::newRow("beyond tera") << 2.5e16 << QString::fromUtf8("25000.000 TΩ");
    QTest::newRow("-999") << -999.0 << QString::fromUtf8("-0.999 KΩ");
    QTest::newRow("33u") << 33e-6 << QString::fromUtf8("33.000 uΩ");
    QTest::newRow("68n") << 68e-9 << QString::fromUtf8("68.000 nΩ");
    QTest::newRow("rounds up to 1") << 0.9996 << QString::fromUtf8("1.000 Ω");
    QTest::newRow("rounds up to 1000") << 999.9996 << QString::fromUtf8("1.000 KΩ");
    QTest::newRow("infinite") << qInf() << QString::fromUtf8("inf pΩ");
}

void LogPaneTest::ohm()
{
    QFETCH(double, ohms);
    QFETCH(QString, expected);
    clearLog();
    window().logPrintOhm("%.3lf %s", ohms);
    QCOMPARE(logLines().first(), expected);
}

void LogPaneTest::prefixIndexes()
{
    QCOMPARE(integerDigits("%.3lf", -999.0), 4);
    QCOMPARE(integerDigits("%.0lf", 12345.0), 5); // no "." at all: the whole text
    QCOMPARE(window().subUnitPrefixIndex("%.3lf", 0.004), 1);
    QCOMPARE(window().subUnitPrefixIndex("%.3lf", 0.0004), 2);
    QCOMPARE(window().subUnitPrefixIndex("%.3lf", 2e-13), 4);
    QCOMPARE(multipleUnitPrefixIndex("%.3lf", 1e12), 4);
    QCOMPARE(multipleUnitPrefixIndex("%.3lf", 999e9), 3);
}

void LogPaneTest::contextMenu()
{
    Quarvel &w = window();
    clearLog();
    w.logPrint("to be cleared");
    QStringList items;
    QString title;
    QTimer::singleShot(0, [&]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        title = menu->title();
        for (QAction *a : menu->actions())
            items << a->text();
        for (QAction *a : menu->actions())
            if (a->text() == QLatin1String("Clear"))
                menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    emit w.ui.outputLog->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(title, QStringLiteral("LOG MENU"));
    QCOMPARE(items, (QStringList{"Clear", "Copy", "Hide", "Print", "Select All"}));
    QCOMPARE(w.ui.outputLog->toPlainText(), QString());
}

void LogPaneTest::printLogToPdf()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("log.pdf");
    clearLog();
    window().logPrint("Printed report line");
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    window().printLogOn(&printer);
    QVERIFY(QFile::exists(pdf));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished());
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QLatin1String("(A4)")), qPrintable(text));

    QProcess toText;
    toText.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(toText.waitForFinished());
    QVERIFY(toText.readAllStandardOutput().contains("Printed report line"));
}

void LogPaneTest::printedLinesWrap_data()
{
    QTest::addColumn<QString>("x");   // polynomial points, or none
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("line"); // a report line, or none
    QStringList words;
    for (int i = 0; i < 400; ++i)
        words << QStringLiteral("w%1").arg(i);
    QTest::newRow("400-word line") << QString() << QString() << words.join(' ');
    // A polynomial line of some 290 characters and its note of some 200 (the
    // nodes of the polynomial page's own test of the note).
    QTest::newRow("polynomial and its note") << "5.3e-06, 2.7e-05, 0.00046, 0.92, 150000" << "3, -3, 6, -4, 2"
                                             << QString();
    // A word wider than the sheet goes on in the next row.
    QTest::newRow("one 300-character word") << QString() << QString() << "a" + QString(298, 'b') + "c";
}

// Paper does not scroll sideways as the pane does: a line wider than the
// sheet goes on in the rows below, so that every word of the log is printed
// (lines used to be cut at the sheet's right edge, about 105 characters in).
void LogPaneTest::printedLinesWrap()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, line);
    Quarvel &w = window();
    clearLog();
    if (!line.isEmpty())
        w.logPrint("%s", line.toUtf8().constData());
    if (!x.isEmpty()) {
        w.ui.poliXvalues->setText(x);
        w.ui.poliYvalues->setText(y);
        w.MathPolynomialsEval();
        QVERIFY(logLines().last().startsWith(QLatin1String("Note: P4(x) does not reproduce")));
    }
    const QString log = w.ui.outputLog->toPlainText();
    QVERIFY(log.split('\n').last().size() > 150);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("log.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    w.printLogOn(&printer);
    bool read = false;
    const QString printed = Printout::text(pdf, &read);
    QVERIFY2(read, "pdftotext could not read the printed log");
    QString missing = Printout::firstWordNotPrinted(Printout::words(log), printed);
    // A word wider than the sheet is broken inside it: its pieces, joined, are
    // the word.
    if (missing.size() > 150 && printed.simplified().remove(' ').contains(missing))
        missing.clear();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\"%1\" is not printed; the sheet reads:\n%2")
                                               .arg(missing, printed.left(2000))));
}

void LogPaneTest::printLogWithoutPrinter()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    clearLog();
    window().printLog();
    QCOMPARE(logLines().first(), QStringLiteral("No printer is available: the log was not printed."));
}

// Printing a long log (100,000 lines took 12 s with the window frozen) shows
// its progress and stops when Cancel is pressed: the window answers at points
// all along the print, Cancel stops it at the very point the window answered
// it, and the log says how much went to the printer, which is what the file
// holds. (Told by what was printed where, not by the clock, so that a busy
// machine gives the same answer.)
void LogPaneTest::longLogPrintCancels()
{
    Quarvel &w = window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int lines = 100000;
    QStringList log;
    for (int i = 1; i <= lines; ++i)
        log << QStringLiteral("\tline %1 of the log: R1 = %2 kOhm").arg(i).arg(i * 0.001, 7, 'f', 3);
    w.ui.outputLog->setPlainText(log.join('\n'));

    QTemporaryDir dir;
    const QString pdf = dir.filePath("log.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    // Events are handled while the print runs once its dialog shows: a timer
    // notes the lines printed each time the window answers it, and presses
    // Cancel once the window has answered at three points of the print.
    QList<int> answeredAt;   // the progress at each answer, while the dialog showed
    int cancelledAt = -1;
    QString label;
    QTimer tick;
    tick.setInterval(20);
    connect(&tick, &QTimer::timeout, this, [&] {
        auto *progress = w.findChild<QProgressDialog *>();
        if (!progress || !progress->isVisible() || cancelledAt >= 0)
            return;
        if (answeredAt.isEmpty()) {
            label = progress->labelText();
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(progress));
        }
        if (answeredAt.isEmpty() || answeredAt.last() != progress->value())
            answeredAt << progress->value();
        if (answeredAt.size() < 3)
            return;
        auto *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        cancelledAt = progress->value();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    tick.start();
    w.printLogOn(&printer);
    tick.stop();

    QVERIFY2(!answeredAt.isEmpty(), "no progress was shown");
    QCOMPARE(label, QStringLiteral("Printing 100000 lines of the log"));
    QVERIFY2(cancelledAt >= 0, qPrintable(QStringLiteral("the print ended before Cancel was pressed; the window "
                                                         "answered at %1 lines")
                                              .arg(answeredAt.size())));
    // Three points, each further on: the window answered while lines were
    // printed between them.
    QCOMPARE(answeredAt.size(), 3);
    QVERIFY(answeredAt[0] < answeredAt[1] && answeredAt[1] < answeredAt[2]);
    QVERIFY(!QApplication::activeModalWidget());

    const QRegularExpressionMatch said =
        QRegularExpression(QStringLiteral("^Print of the log cancelled after (\\d+) of 100000 lines: "
                                          "(?:sheet 1|sheets 1 to (\\d+)) went to the printer\\.$"))
            .match(logLines().last());
    QVERIFY2(said.hasMatch(), qPrintable(logLines().last()));
    // Stopped where Cancel was pressed, not a line further.
    QCOMPARE(said.captured(1).toInt(), cancelledAt);
    QVERIFY(said.captured(1).toInt() < lines);
    QCOMPARE(Printout::sheets(pdf), said.captured(2).isEmpty() ? 1 : said.captured(2).toInt());
    // The last line printed whole is the last line on the last sheet.
    bool read = false;
    const QStringList printed = Printout::text(pdf, &read).split('\n', Qt::SkipEmptyParts);
    QVERIFY(read);
    QString last;
    for (const QString &row : printed)
        if (row.contains(QLatin1String("of the log")))
            last = row.simplified();
    QCOMPARE(last, log.at(said.captured(1).toInt() - 1).simplified());
}

QTEST_MAIN(LogPaneTest)
#include "tst_logpane.moc"
