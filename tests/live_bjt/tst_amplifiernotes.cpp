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
    void cbeRoundedToTheBoxsLeastIsSaid_data();
    void cbeRoundedToTheBoxsLeastIsSaid();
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

// The Cbe box holds whole pF from 1 pF and follows the page's default
// gm/(2π·fT) - Ccb to the nearest pF; where that is below 1 the box and the
// figures take its least, 1 pF, and the report says so with the figure
// rounded away (only a negative default did: 0.22 pF went without a word,
// beside a line that called 1 pF the default to the nearest pF). Figures by
// hand, Ic = hfe (Vth - Vbe) / (Rth + (hfe + 1) RE), gm = Ic / 25 mV:
// - SINGLE, divider 120 KΩ / 8.2 KΩ at 12 V, RE 1000 Ω, Vbe 0.7 V, hfe 50:
//   Vth 0.767551 V, Rth 7675.507 Ω, Ic 57.5629 µA, gm/(2π·300 MHz) 1.22152 pF;
//   less Ccb 1 pF, 0.22152 pF; less 2 pF, -0.77848 pF; at fT 200 MHz, 0.83229 pF.
// - DIFFERENTIAL at its own inputs, Ic 0.558264 mA: gm/(2π·430 MHz) 8.26517 pF,
//   less Ccb 8 pF, 0.26517 pF.
void AmplifierNotesTest::cbeRoundedToTheBoxsLeastIsSaid_data()
{
    QTest::addColumn<QString>("stage");        // the object names' prefix
    QTest::addColumn<QStringList>("typed");    // box=keys, in order
    QTest::addColumn<QString>("label");        // the report's Cbe line begins so
    QTest::addColumn<QString>("figure");       // the default in the note, "" for no note
    const QStringList single{"bjt1R2=8.2", "bjt1Rc=3300", "bjt1Re1=1000", "bjt1Re2=0", "bjt1Rs=1000",
                             "bjt1Rl=1000", "bjt1Vbe=0.7", "bjt1Hfe=50", "bjt1Ft=300"};
    QTest::newRow("single, 0.222 pF") << "bjt1" << single << "13) Cbe = " << "0.222 pF, 0 to the nearest pF";
    QTest::newRow("single, Ccb 2 pF: -0.778 pF")
        << "bjt1" << (QStringList(single) << "bjt1Ccb=2") << "13) Cbe = "
        << "-0.778 pF (fT and Ccb leave no room for Cbe)";
    QTest::newRow("single, fT 200 MHz: 0.832 pF, 1 to the nearest pF")
        << "bjt1" << (QStringList(single) << "bjt1Ft=200") << "13) Cbe = " << "";
    QTest::newRow("differential, Ccb 8 pF, fT 430 MHz: 0.265 pF")
        << "bjt2" << QStringList{"bjt2Ccb=8", "bjt2Ft=430"} << "12) Cbe = " << "0.265 pF, 0 to the nearest pF";
}

void AmplifierNotesTest::cbeRoundedToTheBoxsLeastIsSaid()
{
    QFETCH(QString, stage);
    QFETCH(QStringList, typed);
    QFETCH(QString, label);
    QFETCH(QString, figure);
    Quarvel &w = window();
    auto *cbe = w.findChild<QAbstractSpinBox *>(stage + QLatin1String("Cbe"));
    QVERIFY(cbe);
    bringToFront(cbe);
    setLiveView(false);
    QList<QPair<QAbstractSpinBox *, QString>> before;
    for (const QString &entry : typed) {
        auto *box = w.findChild<QAbstractSpinBox *>(entry.section(QLatin1Char('='), 0, 0));
        QVERIFY2(box, qPrintable(entry));
        before << qMakePair(box, box->text());
        retype(box, entry.section(QLatin1Char('='), 1));
        pressKey(Qt::Key_Tab);
    }
    clearLog();
    w.ui.evaluatePB->click();
    const QStringList lines = logLines();
    QCOMPARE(cbe->text(), QStringLiteral("1"));
    const QString note = figure.isEmpty() ? QString()
                                          : QString::fromUtf8("Note: at this collector current gm/(2π·fT) - Ccb is ")
                                                + figure + QStringLiteral(": Cbe is taken as 1 pF, the least the page holds");
    QCOMPARE(lines.filter(QStringLiteral("Cbe is taken as")), note.isEmpty() ? QStringList() : QStringList{note});
    const QString source = figure.isEmpty()
                               ? QString::fromUtf8("(gm/(2π·fT) - Ccb to the nearest pF)")
                               : QString::fromUtf8("(the least the page holds: gm/(2π·fT) - Ccb is less to the nearest pF)");
    QCOMPARE(lines.filter(label), QStringList{label + QStringLiteral("  1.000 pF ") + source});

    // the page's own inputs back, the last typed first
    for (auto it = before.crbegin(); it != before.crend(); ++it) {
        retype(it->first, it->second);
        pressKey(Qt::Key_Tab);
    }
}

QTEST_MAIN(AmplifierNotesTest)
#include "tst_amplifiernotes.moc"
