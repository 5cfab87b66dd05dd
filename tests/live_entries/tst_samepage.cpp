// The same entries give the same page and report, whatever keys led to them:
// each case enters its numbers in a window of its own, built as main() builds
// it, once typed digit by digit (every number on the way a valid one the page
// follows), once in an exponent form and once pasted, and compares the whole
// page (every box, label, picture, check box and list) and the report.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>
#include <memory>

#include "bringtofront.h"
#include "pagelook.h"
#include "quarvelfixture.h"
#include "quarvelform.h"
#include "typing.h"

namespace {

enum class Path { Digits, Exponent, Paste };

// An entry: the box and its text typed digit by digit (or pasted), and the
// same number in an exponent form; no box: Evaluate pressed; a check box:
// clicked.
struct Entry
{
    QString box;
    QString digits;
    QString exponent;
};

QAbstractSpinBox *boxNamed(Quarvel &w, const QString &name)
{
    auto *box = w.findChild<QAbstractSpinBox *>(name);
    if (!box)
        qWarning("no box %s", qPrintable(name));
    return box;
}

void enter(Quarvel &w, const Entry &e, Path path)
{
    QAbstractSpinBox *box = boxNamed(w, e.box);
    QVERIFY(box);
    bringToFront(box);
    QTest::mouseClick(box->findChild<QLineEdit *>(), Qt::LeftButton);
    selectAllKey(box);
    switch (path) {
    case Path::Digits: QTest::keyClicks(box, e.digits); break;
    case Path::Exponent: QTest::keyClicks(box, e.exponent); break;
    case Path::Paste:
        QApplication::clipboard()->setText(e.digits);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    QTest::keyClick(box, Qt::Key_Return);
}

void clickCheck(QCheckBox *check)
{
    bringToFront(check);
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(5, check->height() / 2));
}

// The whole page as lines: pageShows, and the pictures of its labels.
QStringList look(QWidget *page)
{
    QStringList shown = pageShows(page);
    for (QLabel *label : page->findChildren<QLabel *>()) {
        const QImage picture = label->pixmap(Qt::ReturnByValue).toImage();
        if (picture.isNull())
            continue;
        const QByteArray bits(reinterpret_cast<const char *>(picture.constBits()), static_cast<int>(picture.sizeInBytes()));
        shown << label->objectName() + QStringLiteral("= picture ")
                     + QString::fromLatin1(QCryptographicHash::hash(bits, QCryptographicHash::Md5).toHex());
    }
    return shown;
}

// The page after the entries by one path, and its report (Evaluate).
QStringList pageAfter(const QList<Entry> &entries, Path path)
{
    auto w = std::make_unique<Quarvel>();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return {QStringLiteral("window not shown")};
    w->activateWindow();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].box.isEmpty())
            QTest::mouseClick(w->ui.evaluatePB, Qt::LeftButton);
        else if (auto *check = w->findChild<QCheckBox *>(entries[i].box))
            clickCheck(check);
        else
            enter(*w, entries[i], i + 1 == entries.size() ? path : Path::Paste);
    }
    QWidget *page = pageHolding(boxNamed(*w, entries.last().box));
    w->ui.outputLog->clear();
    QTest::mouseClick(w->ui.evaluatePB, Qt::LeftButton);
    QStringList shown = look(page);
    for (const QString &line : w->ui.outputLog->toPlainText().split(QLatin1Char('\n')))
        shown << QStringLiteral("report: ") + line;
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(QList<Entry>)

class SamePageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameEntriesSamePage_data();
    void sameEntriesSamePage();
};

void SamePageTest::initTestCase()
{
    QuarvelFixture::prepareEnvironment();
}

void SamePageTest::sameEntriesSamePage_data()
{
    QTest::addColumn<QList<Entry>>("entries");   // the last one by each path, the others pasted
    QTest::addColumn<QStringList>("shows");      // lines of the page (and "report: " lines) it must show
    const QString noCbe = QString::fromUtf8(" =     n/a (gm/(2π·fT) - Ccb: no operating point in the active region)");

    // Cbe follows gm/(2π·fT) - Ccb. R1 of 1 TΩ leaves the base at microvolts,
    // far below Vbe: cut off, no gm, no default (it kept what "100" gave).
    QTest::newRow("BJT single, R1 1 TOhm: cut off")
        << QList<Entry>{{"bjt1R1", "1000000000", "1e9"}}
        << QStringList{"bjt1Cbe=n/a [1, 1000000000]", "bjt1Cutoff=checked", "report: 13) Cbe" + noCbe};
    QTest::newRow("BJT single, R2 0.5 KOhm") << QList<Entry>{{"bjt1R2", "0.5", "5e-1"}} << QStringList();
    QTest::newRow("BJT pair, R1 1 TOhm: cut off")
        << QList<Entry>{{"bjt2R1", "1000000000", "1e9"}}
        << QStringList{"bjt2Cbe=n/a [1, 1000000000]", "report: 12) Cbe" + noCbe};
    QTest::newRow("BJT pair, R2 10 Ohm") << QList<Entry>{{"bjt2R2", "0.01", "1e-2"}} << QStringList();
    QTest::newRow("BJT cascode, R1 1 TOhm: cut off")
        << QList<Entry>{{"bjt3R1", "1000000000", "1e9"}}
        << QStringList{"bjt3Cbe=n/a [1, 1000000000]", "report: 14) Cbe" + noCbe};
    QTest::newRow("BJT cascode, R2 1 TOhm: cut off")
        << QList<Entry>{{"bjt3R2", "1000000000", "1e9"}}
        << QStringList{"bjt3Cbe=n/a [1, 1000000000]", "report: 14) Cbe" + noCbe};
    QTest::newRow("BJT cascode, R3 10 Ohm") << QList<Entry>{{"bjt3R3", "0.01", "1e-2"}} << QStringList();
    QTest::newRow("BJT single, fT 300 MHz") << QList<Entry>{{"bjt1Ft", "300", "3e2"}} << QStringList();
    // Back in the active region the box follows the default again.
    QTest::newRow("BJT single, R1 1 TOhm, then 120 KOhm again")
        << QList<Entry>{{"bjt1R1", "1000000000", "1e9"}, {"bjt1R1", "120", "1.2e2"}}
        << QStringList{"bjt1Cbe=25 [1, 1000000000]",
                       QString::fromUtf8("report: 13) Cbe =  25.000 pF (gm/(2π·fT) - Ccb to the nearest pF)")};
    QTest::newRow("BJT single, Ccb 10 pF") << QList<Entry>{{"bjt1Ccb", "10", "1e1"}} << QStringList();

    // A maximum that follows another box clamps it; a number typed on the way
    // must not leave it clamped. LM317: the output at most Vin - 3 V, so
    // 29.5 V at 32.5 V in ("32" on the way allowed 29).
    QTest::newRow("LM317, Vin 32.5 V below an output of 30 V")
        << QList<Entry>{{"lm317Vin", "40", "4e1"}, {"lm317voltageOutput", "30", "3e1"}, {"lm317Vin", "32.5", "3.25e1"}}
        << QStringList{"lm317voltageOutput=29.50 [1.25, 29.5]", "lm317R2value=5424"};   // (29.5/1.25 - 1)·240
    // The supply's load at most VA / secondary: 60 VA / 12 V = 5 A ("6" on the way allowed 0.5 A).
    QTest::newRow("supply, 60 VA under a load of 5 A")
        << QList<Entry>{{"upwrLoad", "5", "5e0"}, {"upwrVa", "60", "6e1"}}
        << QStringList{"upwrLoad=5.000 [0, 5]", "report: 7) Supply current      :     5.000 A"};
    QTest::newRow("supply, mains 120 V") << QList<Entry>{{"upwrAcIn", "120", "1.2e2"}} << QStringList();
    // The ratio locked at 230 V / 12 V (19.167): at 90 V the secondary is
    // 90 / 19.167 = 4.70 V, below the box's 6 V, so the box says so and the page
    // shows no figures, whether the mains came to 90 V at once or by way of
    // 150 V (7.83 V, which the box shows as 8).
    const QStringList lockedBelow{"upwrVout=out of range [6, 100]", "upwrOutDc=N.D.",
                                  "report: 2) AC Vout             :      4.70 Vrms"};
    QTest::newRow("supply, ratio locked, mains 90 V")
        << QList<Entry>{{"upwrLockTrafRatio", "", ""}, {"upwrAcIn", "90", "9e1"}} << lockedBelow;
    QTest::newRow("supply, ratio locked, mains 150 V then 90 V")
        << QList<Entry>{{"upwrLockTrafRatio", "", ""}, {"upwrAcIn", "150", "1.5e2"}, {"upwrAcIn", "90", "9e1"}}
        << lockedBelow;
    // Released there, the ratio has no secondary to be worked from: no figures
    // until one is typed (the box does not take its least, 6 V, unasked).
    QTest::newRow("supply, ratio locked at 90 V, then released")
        << QList<Entry>{{"upwrLockTrafRatio", "", ""}, {"upwrAcIn", "90", "9e1"}, {"upwrLockTrafRatio", "", ""},
                        {"upwrHz", "60", "6e1"}}
        << QStringList{"upwrVout=out of range [6, 100]", "upwrTrasfRatio=N.D.", "upwrOutDc=N.D.",
                       "upwrLockTrafRatio=unchecked", "report: 2) AC Vout             :      N.D.",
                       "report: \tNote: Vout AC holds no secondary: no figures. Type one."};
    // The op-amp's output bound follows the supply: the first model swings to
    // 1.5 V below its rail, 8 V at 9.5 V ("9" on the way allowed 7.5 V).
    QTest::newRow("op-amp, supply 9.5 V under an output of 8.5 V")
        << QList<Entry>{{"opampVin1Max", "8.5", "8.5e0"}, {"opampOutMax", "8.5", "8.5e0"}, {"opampSupply", "9.5", "9.5e0"}}
        << QStringList{"opampOutMax=8.000 [0, 8]"};
    // Boxes written from another box: a converter, the coaxial pair, local
    // gravity, Ohm's law, a sink's and a module's names.
    QTest::newRow("pressure, 100000 Pa") << QList<Entry>{{"ps1", "100000", "1e5"}} << QStringList();
    QTest::newRow("coax, permittivity 2.25") << QList<Entry>{{"coaxDielectric", "2.25", "2.25e0"}} << QStringList();
    QTest::newRow("coax, velocity 66.5 %") << QList<Entry>{{"coaxCableSpeed", "66.5", "6.65e1"}} << QStringList();
    QTest::newRow("gravity, latitude 45.5") << QList<Entry>{{"wmLatValue", "45.5", "4.55e1"}} << QStringList();
    QTest::newRow("Ohm's law, 12.5 V") << QList<Entry>{{"ohmVolt", "12.5", "1.25e1"}} << QStringList();
    QTest::newRow("heat sink, 0.5 degC/W") << QList<Entry>{{"hsHeatSinkTermRes", "0.5", "5e-1"}} << QStringList();
    QTest::newRow("T.E.C., module resistance 1.5") << QList<Entry>{{"tecResistance", "1.5", "1.5e0"}} << QStringList();
    QTest::newRow("single coil, wire 2 mm") << QList<Entry>{{"indCalDw", "2", "2e0"}} << QStringList();
    // An Evaluate shows the figures it used in the boxes (the insulated
    // diameter raised to a 2 mm wire's, the pitch to it); with the form's
    // wire again the form's entries count (they stayed at 2 mm and 20.01 mm).
    QTest::newRow("single coil, wire 2, Evaluate, wire 0.3")
        << QList<Entry>{{"indCalDw", "2", "2e0"}, {}, {"indCalDw", "0.3", "3e-1"}}
        << QStringList{"indCalDi=0.40 [0.01, 1000000]", "indCalLength=8.00 [0.01, 100000]"};
    QTest::newRow("multi-layer coil, wire 2, Evaluate, wire 0.5")
        << QList<Entry>{{"mlCoilSizeD", "2", "2e0"}, {}, {"mlCoilSizeD", "0.5", "5e-1"}}
        << QStringList{"mlCoilSizeDi=0.60 [0.01, 1000000]"};
}

void SamePageTest::sameEntriesSamePage()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QStringList, shows);
    const QStringList digits = pageAfter(entries, Path::Digits);
    const QStringList exponent = pageAfter(entries, Path::Exponent);
    const QStringList paste = pageAfter(entries, Path::Paste);
    QVERIFY2(digits == paste, qPrintable("digit by digit / pasted:\n" + differences(digits, paste)));
    QVERIFY2(exponent == paste, qPrintable("exponent / pasted:\n" + differences(exponent, paste)));
    for (const QString &line : shows)
        QVERIFY2(paste.contains(line), qPrintable(line + " not in:\n" + paste.join('\n')));
}

QTEST_MAIN(SamePageTest)
#include "tst_samepage.moc"
