// What the user did not change stays: Enter with nothing typed takes nothing;
// a step moves the figure the page holds (not its rounded text, not the box's
// least behind a word) and the step back gives it again; a word the page wrote
// leaves its box with its value, and a key typed then goes where the cursor
// is; a number typed over the page's own figure is the user's entry. With
// real keys, the wheel and clicks on the window as main() builds it.
//
// Expected figures by hand: 1 mile is 1609.344 m and 1 inch 0.0254 m
// (1 m + 1 mile = 1610.344 m = 63399.37 in); 1 kgf/cm2 is 98066.5 Pa; the
// coaxial line's velocity factor is 100/sqrt(er) % (er 9000: 1.0541 %, shown
// as 1.05); 1 MW is 10^9 mW; a module's thermal conductance is Qmax / dTmax
// (TEC1-03104: 8.2 W / 67 degC = 0.1223881 W/degC); the unregulated supply's
// locked secondary is mains / ratio (90 V / (230 / 12) = 4.70 V, below the
// box's 6 V), and 6 V peaks at 6 sqrt(2) - 2 x 1.1 V = 6.29 V through the
// first bridge's two diodes (sys/electronics/rectifier.dat). The multi-layer coil's inductance of the entries typed is the
// reference the coil tests keep (tests/calc/electronics).

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include "boxvalues.h"
#include "bringtofront.h"
#include "pagelook.h"
#include "pagesteps.h"
#include "quarvelfixture.h"
#include "quarvelform.h"
#include "typing.h"

using QuarvelFixture::find;
using QuarvelFixture::window;

namespace {

QAbstractSpinBox *boxNamed(const QString &name)
{
    auto *box = find<QAbstractSpinBox>(qPrintable(name));
    if (!box)
        qFatal("no box %s", qPrintable(name));
    return box;
}

// The box named, in front with its page, once the steps are taken.
QAbstractSpinBox *reached(const QStringList &steps, const QString &name)
{
    QAbstractSpinBox *box = boxNamed(name);
    bringToFront(box);
    for (const QString &step : steps)
        takeStep(step);
    return box;
}

// Clicks into the box's text, then the keys, in turn: "Enter", "Up", "Down",
// "PgUp", "PgDn", "End", "Home", "Delete", "SelectAll" (Ctrl+A), "wheel+",
// "wheel-", "arrow+" and "arrow-" (a click on the box's arrows), "menu+" and
// "menu-" (the step chosen in the box's menu), or text typed.
void keysIn(QAbstractSpinBox *box, const QStringList &keys)
{
    QTest::mouseClick(box->findChild<QLineEdit *>(), Qt::LeftButton);
    static const QList<QPair<QString, Qt::Key>> named{
        {"Enter", Qt::Key_Return}, {"Up", Qt::Key_Up},   {"Down", Qt::Key_Down},     {"PgUp", Qt::Key_PageUp},
        {"PgDn", Qt::Key_PageDown}, {"End", Qt::Key_End}, {"Home", Qt::Key_Home}, {"Delete", Qt::Key_Delete}};
    for (const QString &key : keys) {
        bool done = false;
        if (key == QLatin1String("SelectAll")) {
            selectAllKey(box);
            done = true;
        }
        for (const auto &n : named)
            if (key == n.first) {
                QTest::keyClick(box, n.second);
                done = true;
            }
        if (key == QLatin1String("wheel+") || key == QLatin1String("wheel-")) {
            turnWheel(box, key.endsWith(QLatin1Char('+')) ? 1 : -1);
            done = true;
        }
        if (key == QLatin1String("arrow+") || key == QLatin1String("arrow-")) {
            // (a click on the arrow as the box's style lays it out)
            QStyleOptionSpinBox option;
            option.initFrom(box);
            option.buttonSymbols = box->buttonSymbols();
            option.frame = box->hasFrame();
            option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            const QRect arrow = box->style()->subControlRect(
                QStyle::CC_SpinBox, &option, key.endsWith(QLatin1Char('+')) ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown,
                box);
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, arrow.center());
            done = true;
        }
        if (key == QLatin1String("menu+") || key == QLatin1String("menu-")) {
            // (a right click in the box's text, then the menu's step chosen)
            const QString wanted =
                key.endsWith(QLatin1Char('+')) ? QAbstractSpinBox::tr("&Step up") : QAbstractSpinBox::tr("Step &down");
            bool chosen = false;
            QTimer::singleShot(0, [&wanted, &chosen] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (QAction *action : menu->actions())
                    if (action->text() == wanted && action->isEnabled()) {
                        menu->setActiveAction(action);
                        QTest::keyClick(menu, Qt::Key_Return);
                        chosen = true;
                        return;
                    }
                menu->close();
            });
            QLineEdit *edit = box->findChild<QLineEdit *>();
            const QPoint at = edit->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
            QApplication::sendEvent(edit, &event);
            QVERIFY2(chosen, qPrintable(key));
            // (the menu leaves the window as the window system leaves it)
            QVERIFY(activeWindow(box->window()));
            done = true;
        }
        if (!done)
            QTest::keyClicks(box, key);
    }
}

// The page, its report (Evaluate, where the page has one) and its log lines.
QStringList pageAndReport(QWidget *page, bool report)
{
    QStringList shown = pageShows(page);
    if (!report)
        return shown + QuarvelFixture::logLines();
    QuarvelFixture::clearLog();
    QTest::mouseClick(window().ui.evaluatePB, Qt::LeftButton);
    for (const QString &line : QuarvelFixture::logLines())
        shown << QStringLiteral("report: ") + line;
    return shown;
}

// Whether the page shows each "name=text" (a box's or a label's text) or
// "report: line" of `lines`; the first that it does not with what the page
// shows in its place (the same name, or the report), else "".
QString missing(const QStringList &shown, const QStringList &lines)
{
    for (const QString &line : lines) {
        const bool reportLine = line.startsWith(QLatin1String("report: "));
        const QString name = line.section(QLatin1Char('='), 0, 0);
        QStringList instead;
        bool found = false;
        for (const QString &s : shown) {
            // (a report line of the same name: the same words before its "=")
            const bool same = reportLine ? s.section(QLatin1Char('='), 0, 0).simplified() == name.simplified()
                                         : s.section(QLatin1Char('='), 0, 0) == name;
            if (!same)
                continue;
            instead << s;
            if (reportLine ? s.simplified() == line.simplified()
                           : s.mid(name.size() + 1).section(QLatin1String(" ["), 0, 0) == line.mid(name.size() + 1))
                found = true;
        }
        if (!found)
            return line + QStringLiteral(" not shown; instead:\n") + instead.join(QLatin1Char('\n'));
    }
    return QString();
}

} // namespace

class WhatStaysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void keysLeaveThePage_data();
    void keysLeaveThePage();
    void keysMoveThePagesFigure_data();
    void keysMoveThePagesFigure();
};

void WhatStaysTest::initTestCase()
{
    QVERIFY(activeWindow(&window()));
}

void WhatStaysTest::init()
{
    QuarvelFixture::clearLog();
}

// Keys that change nothing the user entered: Enter with nothing typed, and a
// step with its step back. The page (every box, label and list), its report
// and its log are as they were, and show the figures of the entries.
void WhatStaysTest::keysLeaveThePage_data()
{
    QTest::addColumn<QStringList>("steps");   // the page as the user left it
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("shows");   // "name=text" or "report: line"

    const QStringList length{"lengthCnvMks_2=1.000000", "lengthCnvMks_4=1000.000", "lengthCnvImp_1=0.000621",
                             "lengthCnvImp_6=39.37"};
    const QStringList lengthAtStart{"lengthCnvMks_2=1"};
    QTest::newRow("Length, Enter in Mile") << lengthAtStart << "lengthCnvImp_1" << QStringList{"Enter"} << length;
    QTest::newRow("Length, Up Down in Mile") << lengthAtStart << "lengthCnvImp_1" << QStringList{"Up", "Down"} << length;
    QTest::newRow("Length, PgUp PgDn in Mile")
        << lengthAtStart << "lengthCnvImp_1" << QStringList{"PgUp", "PgDn"} << length;
    QTest::newRow("Length, wheel up and down in Mile")
        << lengthAtStart << "lengthCnvImp_1" << QStringList{"wheel+", "wheel-"} << length;
    QTest::newRow("Length, Mile's menu, Step up and Step down")
        << lengthAtStart << "lengthCnvImp_1" << QStringList{"menu+", "menu-"} << length;
    QTest::newRow("Length, Mile's arrows up and down")
        << lengthAtStart << "lengthCnvImp_1" << QStringList{"arrow+", "arrow-"} << length;
    // 0.25 Pa is 0.25 / 98066.5 = 0.0000025493 kgf/cm2
    QTest::newRow("Pressure, Pa 0.25, Enter in kg/cm2")
        << QStringList{"ps1=0.25"} << "ps3" << QStringList{"Enter"}
        << QStringList{"ps1=0.2500000000", "ps3=0.0000025493"};
    const QStringList power{"pc1=4347826086957"};
    QTest::newRow("Power, mW 4347826086957, Enter in MW")
        << power << "pc4" << QStringList{"Enter"} << QStringList{"pc1=4347826086957", "pc4=4347.826087"};
    QTest::newRow("Power, mW 4347826086957, Enter in GW")
        << power << "pc5" << QStringList{"Enter"} << QStringList{"pc1=4347826086957", "pc5=4.347826"};
    // 1 mW at start: 10^-9 MW is below the MW box's decimals
    QTest::newRow("Power at start, Up Down in MW")
        << QStringList{"pc1=1"} << "pc4" << QStringList{"Up", "Down"} << QStringList{"pc1=1", "pc4=below range"};
    // 0.25 Wh is 900 J: 0.00000025 MWh, below the MWh box's decimals
    QTest::newRow("Energy, 0.25 Wh, Up Down in MWh")
        << QStringList{"ec1=0.25"} << "ec3" << QStringList{"Up", "Down"}
        << QStringList{"ec1=0.250", "ec6=900.000", "ec3=below range"};
    // 9000 er: 1.0541 % shown as 1.05, Z0 of 1 mm in 5 mm 60 ln(5) / sqrt(9000)
    const QStringList coax{"dielectricTypeCB=Air", "innerDiamCable=1", "innerDiamCoax=5", "coaxDielectric=9000"};
    QTest::newRow("Coaxial, er 9000, Enter in Velocity")
        << coax << "coaxCableSpeed" << QStringList{"Enter"} << QStringList{"coaxDielectric=9000.00", "coaxCableSpeed=1.05"};
    QTest::newRow("Coaxial, er 9000, Up Down in Velocity")
        << coax << "coaxCableSpeed" << QStringList{"Up", "Down"}
        << QStringList{"coaxDielectric=9000.00", "coaxCableSpeed=1.05"};
    const QStringList bases{"baseNumFrom=10", "baseNumTo=16"};
    QTest::newRow("Numerical bases at start, Enter in From")
        << bases << "baseNumFrom" << QStringList{"Enter"} << QStringList{"baseNumFrom=10", "baseNumTo=16"};
    QTest::newRow("Numerical bases at start, Up Down in From")
        << bases << "baseNumFrom" << QStringList{"Up", "Down"} << QStringList{"baseNumFrom=10", "baseNumTo=16"};
    QTest::newRow("Peltier TEC1-03104, PgUp PgDn in Thermal")
        << QStringList{"tecArchive=TEC1-03104"} << "tecThermal" << QStringList{"PgUp", "PgDn"}
        << QStringList{"tecThermal=0.122388", "tecModel=TEC1-03104"};
}

void WhatStaysTest::keysLeaveThePage()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, shows);
    QAbstractSpinBox *pressed = reached(steps, box);
    QWidget *page = pageHolding(pressed);
    const bool report = window().ui.evaluatePB->isEnabled();
    const QStringList before = pageAndReport(page, report);
    keysIn(pressed, keys);
    QTest::keyClick(pressed, Qt::Key_Tab);
    const QStringList after = pageAndReport(page, report);
    QVERIFY2(after == before, qPrintable(differences(before, after)));
    const QString line = missing(after, shows);
    QVERIFY2(line.isEmpty(), qPrintable(line));
}

// A step moves the figure the page holds, not its rounded text nor the box's
// least behind a word, and a word leaves its box with its value: what the
// page shows then.
void WhatStaysTest::keysMoveThePagesFigure_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("shows");

    // 1 m and a mile: 1610.344 m, 1610344 mm, 63399.37 in
    QTest::newRow("Length, Up in Mile")
        << QStringList{"lengthCnvMks_2=1"} << "lengthCnvImp_1" << QStringList{"Up"}
        << QStringList{"lengthCnvMks_2=1610.344000", "lengthCnvMks_4=1610344.000", "lengthCnvImp_1=1.000621",
                       "lengthCnvImp_6=63399.37"};
    // 1 mW and a MW: 1000000001 mW, 1000000.001 W
    QTest::newRow("Power, 1 mW, Up in MW") << QStringList{"pc1=1"} << "pc4" << QStringList{"Up"}
                                           << QStringList{"pc1=1000000001", "pc2=1000000.001", "pc4=1.000000"};
    // 1000000001 mW is 1.000000001 MW, shown 1.000000: a step down leaves
    // 1e-9 MW, 1 mW, which the box shows as it shows it at start
    QTest::newRow("Power, 1000000001 mW, Down in MW") << QStringList{"pc1=1000000001"} << "pc4" << QStringList{"Down"}
                                                      << QStringList{"pc1=1", "pc4=below range"};
    QTest::newRow("Power, 1 mW, MW's menu, Step up") << QStringList{"pc1=1"} << "pc4" << QStringList{"menu+"}
                                                     << QStringList{"pc1=1000000001", "pc4=1.000000"};
    QTest::newRow("Power, 1 mW, MW's up arrow") << QStringList{"pc1=1"} << "pc4" << QStringList{"arrow+"}
                                                << QStringList{"pc1=1000000001", "pc4=1.000000"};
    // 4347826086957 mW is 4.35 GW, 1.48e10 BTU/hr, past the box's 1e9: a
    // step down from there is the box's top, the step back stays there (a
    // clamp at a bound, the one change a pair may leave). 1e9 BTU/hr is
    // 1055.05585262 J / 3600 s x 10^9 = 293071070.172 W.
    QTest::newRow("Power, mW 4347826086957, Down Up in BTU/hr")
        << QStringList{"pc1=4347826086957"} << "pc10" << QStringList{"Down", "Up"}
        << QStringList{"pc10=1000000000.000000", "pc1=293071070172"};
    // The locked ratio gives 4.70 V, below the box's 6 V: a step up is 5.70 V,
    // which the box holds as its least, 6 V (the lock released by the number).
    const QStringList locked{"upwrLockTrafRatio=unchecked", "upwrAcIn=230", "upwrVout=12", "upwrLockTrafRatio=checked",
                             "upwrAcIn=90"};
    QTest::newRow("Unregulated, locked at 90 V, Up in Vout")
        << locked << "upwrVout" << QStringList{"Up"}
        << QStringList{"upwrVout=6", "upwrLockTrafRatio=unchecked", "upwrOutDc=6.29 V"};
    QTest::newRow("Unregulated, locked at 90 V, Up Down in Vout")
        << locked << "upwrVout" << QStringList{"Up", "Down"}
        << QStringList{"upwrVout=6", "upwrLockTrafRatio=unchecked", "upwrOutDc=6.29 V"};
    QTest::newRow("Unregulated, locked at 90 V, Up Up, End, 0 in Vout")
        << locked << "upwrVout" << QStringList{"Up", "Up", "End", "0"} << QStringList{"upwrVout=70"};
    // A wire of 100000 inch raises the insulated diameter and the length past
    // their boxes; a step down from there is the box's top, the next one below
    // it, and a key goes where the cursor is.
    const QStringList thick{"indCalDwUnitCB=inch", "indCalDw=100000", "evaluate"};
    QTest::newRow("Single coil, wire 100000 inch, Down Down, Home, Delete in Di")
        << thick << "indCalDi" << QStringList{"Down", "Down", "Home", "Delete"} << QStringList{"indCalDi=99999.00"};
    QTest::newRow("Single coil, wire 100000 inch, Down Down Up in length")
        << thick << "indCalLength" << QStringList{"Down", "Down", "Up"} << QStringList{"indCalLength=100000.00"};
    // Typed over the figure an Evaluate raised to the wire's (0.50 for 0.49),
    // 0.5 is the entry: the coil of 0.5 mm, 207.6664 uH, not that of the 0.49
    // typed before, 207.5183 uH (the tester's reference figures).
    QTest::newRow("Multi-layer coil, 0.5 typed over the 0.50 shown")
        << QStringList{"mlCoilSizeDUnitCB=mm", "mlCoilSizeDiUnitCB=mm", "mlCoilDiaUnitCB=mm",
                       "mlCoilAxialValueUnitCB=mm", "mlCoilRadialValueUnitCB=mm",
                       "mlCoilNt=10", "mlCoilNl=1", "mlCoilFormCB=Inside Winding Center to Center", "mlCoilDia=10",
                       "mlCoilAxialModeCB=Coil Length Center to Center", "mlCoilAxialValue=4.5",
                       "mlCoilRadialModeCB=Pitch", "mlCoilRadialValue=1", "mlCoilSizeD=0.5", "mlCoilSizeDi=0.49",
                       "evaluate", "mlCoilNt=20", "mlCoilNl=5", "mlCoilFormCB=Coil Form", "mlCoilDia=20",
                       "mlCoilAxialValue=10.45", "mlCoilRadialModeCB=Winding Depth Center to Center",
                       "mlCoilRadialValue=2", "mlCoilSizeD=0.45"}
        << "mlCoilSizeDi" << QStringList{"SelectAll", "0.5", "Enter"}
        << QStringList{"mlCoilSizeDi=0.50", "report: Base Inductance   LS           =   207.6664 uH"};
}

void WhatStaysTest::keysMoveThePagesFigure()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, shows);
    QAbstractSpinBox *pressed = reached(steps, box);
    keysIn(pressed, keys);
    QTest::keyClick(pressed, Qt::Key_Tab);
    bool report = false;
    for (const QString &line : shows)
        report = report || line.startsWith(QLatin1String("report: "));
    const QStringList after = pageAndReport(pageHolding(pressed), report);
    const QString line = missing(after, shows);
    QVERIFY2(line.isEmpty(), qPrintable(line));
}

QTEST_MAIN(WhatStaysTest)
#include "tst_whatstays.moc"
