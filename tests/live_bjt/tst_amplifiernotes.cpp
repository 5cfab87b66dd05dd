// The notes of the amplifier pages' live tables and the log they go to, with
// real key events on a window of their own: the log pane must not have been
// shown before the first test, since it was its first show that scrolled it
// sideways.
//
// The notes expected, worked out by hand:
// - SINGLE, divider 120 KΩ / 20 KΩ, Vbe 0.6 V: the base bias is VCC·20/140,
//   0.143 V at 1 V (cut off) and 2.143 V at 15 V (conducting).
// - JFET, Vp -4 V, Vgs -3 V: RS = |Vgs|/Id puts the source at |Vgs| = 3 V, and
//   saturation needs the drain above Vs + Vgs - Vp = 4 V, so VDD 1 V is too low.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

#include "liveview.h"
#include "quarvelfixture.h"
#include "typing.h"
#include "quarvelform.h"

using namespace QuarvelFixture;

namespace {

const QString cutOff = QStringLiteral("Note: the transistor is cut off (the base bias does not exceed Vbe): no current "
                                      "flows and there are no small-signal figures");
const QString vddLow = QStringLiteral("Note: VDD is too low to keep the JFET in saturation at this bias: the drain "
                                      "needs more than 4.000 V");

// A click into the box, Ctrl+A and the keys, as a user replaces its number;
// the box keeps the focus until the caller presses Tab or Return.
void retype(QAbstractSpinBox *box, const QString &keys)
{
    box->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    pressKey(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

} // namespace

class AmplifierNotesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void logOpensAtItsLeftEdge();
    void notesFollowTheTakenNumber_data();
    void notesFollowTheTakenNumber();
};

void AmplifierNotesTest::initTestCase()
{
    Quarvel &w = window();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.ui.logStackedWidget->isHidden());
}

// The log's first show, with a note wider than the pane as its newest line,
// opened the pane scrolled to the end of that line, hiding the start of every
// line (65 px in the tester's window).
void AmplifierNotesTest::logOpensAtItsLeftEdge()
{
    Quarvel &w = window();
    QPlainTextEdit *log = w.ui.outputLog;
    bringToFront(w.ui.bjt1);
    setLiveView(true);
    QVERIFY(!log->isVisible());
    retype(w.ui.bjt1Vp, QStringLiteral("1"));
    pressKey(Qt::Key_Tab);
    QCOMPARE(logLines().last(), cutOff);

    setLiveView(false);
    QVERIFY(log->isVisible());
    QCoreApplication::processEvents();
    QScrollBar *sideways = log->horizontalScrollBar();
    QVERIFY2(sideways->maximum() > 0, "the note fits the pane: the test shows nothing");
    QCOMPARE(sideways->value(), sideways->minimum());
    // Shown again, it opens where it was.
    w.hideLog();
    w.showLog();
    QCoreApplication::processEvents();
    QCOMPARE(sideways->value(), sideways->minimum());

    retype(w.ui.bjt1Vp, QStringLiteral("12"));
    pressKey(Qt::Key_Tab);
}

// VCC Ctrl+A, "15", Tab with the live table shown: the 1 V passed on the way
// put a cut-off note into the log, although the box took 15 V. A note is
// logged for the number a box takes, and the log says when it stops applying.
void AmplifierNotesTest::notesFollowTheTakenNumber_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("noted");   // a number the note is for
    QTest::addColumn<QString>("clear");   // a number that passes the noted one
    QTest::addColumn<QString>("start");   // the page's own number
    QTest::addColumn<QString>("note");
    QTest::newRow("BJT single, VCC") << "bjt1Vp" << "1" << "15" << "12" << cutOff;
    QTest::newRow("JFET, VDD") << "jfet1Vdd" << "1" << "12" << "9" << vddLow;
}

void AmplifierNotesTest::notesFollowTheTakenNumber()
{
    QFETCH(QString, boxName);
    QFETCH(QString, noted);
    QFETCH(QString, clear);
    QFETCH(QString, start);
    QFETCH(QString, note);
    Quarvel &w = window();
    auto *box = w.findChild<QAbstractSpinBox *>(boxName);
    QVERIFY(box);
    bringToFront(box);
    setLiveView(true);
    clearLog();

    // Typed on through the noted number, and taken: no note.
    retype(box, clear);
    pressKey(Qt::Key_Tab);
    QCOMPARE(logLines().filter(note), QStringList{});

    // The noted number taken: the note, once the box has taken it.
    retype(box, noted);
    QCOMPARE(logLines().filter(note), QStringList{});
    pressKey(Qt::Key_Tab);
    QCOMPARE(logLines().filter(note), QStringList{note});

    // A number that clears it, taken with Return: the log says so.
    retype(box, clear);
    pressKey(Qt::Key_Return);
    QCOMPARE(logLines().last(), QStringLiteral("Note: no longer applies: ") + note.mid(6));
    QCOMPARE(logLines().filter(note), QStringList{note});

    retype(box, start);
    pressKey(Qt::Key_Tab);
    setLiveView(false);
}

QTEST_MAIN(AmplifierNotesTest)
#include "tst_amplifiernotes.moc"
