// Typed numbers as a new user types them, with real keys into the real boxes:
// every number box reads what was typed ("1,5" is 1.5 where the box has
// decimals, "1e3" is 1000) or keeps the text, refuses it beside the box and
// keeps its earlier value until the user corrects it; leaving the box puts the
// earlier value back and says so; a report never runs on a box that shows a
// text it has not taken. One rule for every box of every window.

#include <QtTest>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolTip>

#include <cmath>

#include "bringtofront.h"
#include "dialogs/parammodifier.h"
#include "modaltools.h"
#include "numberboxguard.h"
#include "otherwindows.h"
#include "quarvelfixture.h"
#include "typednumber.h"
#include "typing.h"

using QuarvelFixture::find;
using QuarvelFixture::window;

namespace {

bool isNumberBox(const QObject *o)
{
    return qobject_cast<const QSpinBox *>(o) || qobject_cast<const QDoubleSpinBox *>(o);
}

// The number boxes of a window that a user can type into (results are
// read-only).
QList<QAbstractSpinBox *> typableBoxes(QWidget *root)
{
    QList<QAbstractSpinBox *> boxes;
    for (QAbstractSpinBox *box : root->findChildren<QAbstractSpinBox *>())
        if (isNumberBox(box) && !box->isReadOnly())
            boxes << box;
    return boxes;
}

bool isWhole(const QAbstractSpinBox *box)
{
    auto *decimal = qobject_cast<const QDoubleSpinBox *>(box);
    return !decimal || decimal->decimals() == 0;
}

double valueOf(const QAbstractSpinBox *box)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->value();
    return qobject_cast<const QSpinBox *>(box)->value();
}

void setValueOf(QAbstractSpinBox *box, double v)
{
    if (auto *decimal = qobject_cast<QDoubleSpinBox *>(box))
        decimal->setValue(v);
    else
        qobject_cast<QSpinBox *>(box)->setValue(static_cast<int>(v));
}

double minimumOf(const QAbstractSpinBox *box)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->minimum();
    return qobject_cast<const QSpinBox *>(box)->minimum();
}

double maximumOf(const QAbstractSpinBox *box)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->maximum();
    return qobject_cast<const QSpinBox *>(box)->maximum();
}

// The window shown and active, so that keys move the focus as they do for a
// user.
bool activeWindow(QWidget *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// The box says beside it, and in its tool tip while the text lasts, that it
// cannot take what it shows.
bool refusesAtOnce(const QAbstractSpinBox *box)
{
    const QString why = NumberBoxGuard::refusal(box);
    return !why.isEmpty() && box->toolTip() == why;
}

// F5 as the user presses it (the Evaluate button clicks a moment later); the
// log lines it wrote.
QStringList pressF5()
{
    QuarvelFixture::clearLog();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window(), Qt::Key_F5);
    do
        QTest::qWait(50);
    while (window().ui.evaluatePB->isDown());
    QStringList lines = QuarvelFixture::logLines();
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    return lines;
}

QString number(double v)
{
    return QString::number(v, 'g', 12);
}

// What the walk found wrong, by kind of input.
struct Faults
{
    QMap<QString, QStringList> byKind;
    // One line per box and kind: the first thing the box got wrong.
    void add(const QString &kind, const QAbstractSpinBox *box, const QString &what)
    {
        const QString prefix = box->objectName() + QLatin1String(": ");
        QStringList &lines = byKind[kind];
        if (lines.isEmpty() || !lines.last().startsWith(prefix))
            lines << prefix + what;
    }
    int count() const
    {
        int n = 0;
        for (const QStringList &l : byKind)
            n += l.size();
        return n;
    }
    QString summary() const
    {
        QStringList lines;
        for (auto it = byKind.begin(); it != byKind.end(); ++it)
            lines << QStringLiteral("%1 (%2 boxes): %3").arg(it.key()).arg(it.value().size()).arg(it.value().join(QLatin1String("; ")));
        return lines.join(QLatin1Char('\n'));
    }
};

// Types into one box, as keys, the inputs that made other numbers or were
// lost without a word, and notes what the box made of each. b and c are whole numbers in the box's range, apart; each
// typed form is compared with its plain form typed the same way, so that a
// page that writes the box back (a converter routing every change through one
// box) gives the same answer to both.
void walkBox(QAbstractSpinBox *box, Faults &faults)
{
    const double start = valueOf(box);
    const double lo = minimumOf(box), hi = maximumOf(box);
    const bool whole = isWhole(box);
    QList<double> candidates;
    for (double v : {1.0, 2.0, 3.0, 4.0, 5.0})
        candidates << v;
    for (int k = 0; k < 6; ++k)
        candidates << std::ceil(lo) + k;
    double b = NAN, c = NAN;
    for (double v : candidates) {
        if (v < lo || v + (whole ? 0.0 : 0.5) > hi || v == start)
            continue;
        if (std::isnan(b))
            b = v;
        else if (std::isnan(c) && v != b)
            c = v;
    }
    // A narrow range (0.01 to 1.5 A): c between its minimum and b.
    if (!std::isnan(b) && std::isnan(c) && !whole && b / 2 >= lo)
        c = b / 2;
    if (std::isnan(b) || std::isnan(c)) {
        faults.add(QStringLiteral("no room to walk"), box, QString());
        return;
    }
    const auto plain = [box](const QString &text) {
        typeInto(box, text);
        return valueOf(box);
    };

    // An exponent: "10e-1" is 1.
    const double vb = plain(number(b));
    plain(number(c));
    const QString exponent = number(b) + QStringLiteral("0e-1");
    typeInto(box, exponent);
    if (valueOf(box) != vb)
        faults.add(QStringLiteral("exponent"), box,
                   QStringLiteral("\"%1\" gave %2, \"%3\" gives %4").arg(exponent).arg(valueOf(box)).arg(number(b)).arg(vb));

    // An exponent that asks for one decimal more than the box has: refused,
    // as the same number written out is, and not taken (a decimal box read
    // "1e-7" where it has 6 decimals). The box keeps what it took on the way.
    {
        const int decimals = whole ? 0 : qobject_cast<QDoubleSpinBox *>(box)->decimals();
        plain(number(c));
        const QString fine = QStringLiteral("1e-%1").arg(decimals + 1);
        typeInto(box, fine);
        if (valueOf(box) == std::pow(10.0, -(decimals + 1)) || box->text() != fine || !refusesAtOnce(box))
            faults.add(QStringLiteral("exponent past the decimals"), box,
                       QStringLiteral("\"%1\" shows \"%2\", holds %3").arg(fine, box->text()).arg(valueOf(box)));
    }

    // A decimal comma where the box has decimals; no decimal mark where it
    // has none.
    if (!whole) {
        const double half = plain(number(b) + QStringLiteral(".5"));
        plain(number(c));
        const QString comma = number(b) + QStringLiteral(",5");
        typeInto(box, comma);
        if (valueOf(box) != half)
            faults.add(QStringLiteral("comma"), box,
                       QStringLiteral("\"%1\" gave %2, not %3").arg(comma).arg(valueOf(box)).arg(half));
    } else {
        // b is typed on the way, and stands while the rest is refused.
        for (const QString &typed : {number(b) + QStringLiteral(".5"), number(b) + QStringLiteral(",5")}) {
            plain(number(c));
            typeInto(box, typed);
            if (valueOf(box) != vb || box->text() != number(b) + QStringLiteral(".5") || !refusesAtOnce(box))
                faults.add(QStringLiteral("decimal mark in a whole-number box"), box,
                           QStringLiteral("\"%1\" shows \"%2\", holds %3").arg(typed, box->text()).arg(valueOf(box)));
        }
    }

    // Past the maximum: the last key is not dropped without a word.
    plain(number(c));
    const QString above = number(std::floor(hi)) + QStringLiteral("9");
    typeInto(box, above);
    if (box->text() != above || !refusesAtOnce(box))
        faults.add(QStringLiteral("past the maximum"), box,
                   QStringLiteral("\"%1\" shows \"%2\"").arg(above, box->text()));

    // A minus sign where the box takes no negative number: not dropped, so
    // that the digits after it do not make a positive number.
    if (lo >= 0) {
        const double vc = plain(number(c));
        const QString negative = QStringLiteral("-") + number(b);
        typeInto(box, negative);
        if (valueOf(box) != vc || box->text() != negative || !refusesAtOnce(box))
            faults.add(QStringLiteral("minus sign"), box,
                       QStringLiteral("\"%1\" shows \"%2\", holds %3").arg(negative, box->text()).arg(valueOf(box)));
    }

    // Emptied, then left with Tab: the earlier value comes back, and the box
    // says so.
    const double vc = plain(number(c));
    typeInto(box, QString());
    if (valueOf(box) != vc || !box->text().isEmpty() || !refusesAtOnce(box))
        faults.add(QStringLiteral("emptied"), box,
                   QStringLiteral("shows \"%1\", holds %2").arg(box->text()).arg(valueOf(box)));
    if (box->hasFocus()) {
        QTest::keyClick(box, Qt::Key_Tab);
        QCoreApplication::processEvents();
        const bool told = QToolTip::isVisible() && QToolTip::text().contains(QLatin1String(" is back at "));
        if (box->text() == QString() || valueOf(box) != vc || !told)
            faults.add(QStringLiteral("left empty"), box,
                       QStringLiteral("shows \"%1\"%2").arg(box->text(), told ? QString() : QStringLiteral(" without a word")));
    }
    QToolTip::hideText();
    setValueOf(box, start);
}

// Walks the boxes, each brought to the front as a user reaches it; a box that
// waits for a choice (the triangle's equation, a checkable group) gets it,
// and any other disabled box is enabled for its walk.
Faults walkBoxes(const QList<QAbstractSpinBox *> &boxes)
{
    Faults faults;
    ModalTools::closingBoxes([&] {
        for (QAbstractSpinBox *box : boxes) {
            bringToFront(box);
            // A list beside the box that chooses which boxes are inputs (the
            // triangle's equation) is turned until the box is one.
            QList<QPair<QComboBox *, int>> turned;
            if (!box->isEnabled())
                for (QComboBox *list : box->parentWidget()->findChildren<QComboBox *>()) {
                    const int was = list->currentIndex();
                    for (int i = 0; i < list->count() && !box->isEnabled(); ++i)
                        list->setCurrentIndex(i);
                    if (box->isEnabled())
                        turned << qMakePair(list, was);
                    else
                        list->setCurrentIndex(was);
                }
            QList<QWidget *> disabled;
            QList<QGroupBox *> unchecked;
            for (QWidget *w = box; w && !w->isWindow(); w = w->parentWidget()) {
                if (auto *group = qobject_cast<QGroupBox *>(w); group && group->isCheckable() && !group->isChecked()) {
                    unchecked << group;
                    group->setChecked(true);
                }
                if (!w->isEnabledTo(w->parentWidget())) {
                    disabled << w;
                    w->setEnabled(true);
                }
            }
            walkBox(box, faults);
            for (QWidget *w : disabled)
                w->setEnabled(false);
            for (QGroupBox *group : unchecked)
                group->setChecked(false);
            for (const auto &list : turned)
                list.first->setCurrentIndex(list.second);
        }
    });
    return faults;
}

} // namespace

class NumberBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void readTypedNumber_data();
    void readTypedNumber();

    void everyBoxOfTheMainWindow();
    void everyBoxOfTheDialogsAndPlotWindows();
    void commaIsTheDecimalPoint();
    void exponentIsRead();
    void exponentKeepsToTheDecimals_data();
    void exponentKeepsToTheDecimals();
    void reportWaitsForATakenNumber_data();
    void reportWaitsForATakenNumber();
    void keyPastTheRangeIsTold_data();
    void keyPastTheRangeIsTold();
    void clickThatPutsBackDoesOnlyThat();
    void enterThatPutsBackKeepsTheDialog();
    void putBackWhileAwayIsToldOnReturn();
    void photonFields();
};

void NumberBoxesTest::initTestCase()
{
    QVERIFY(activeWindow(&window()));
}

void NumberBoxesTest::init()
{
    QVERIFY(activeWindow(&window()));
    QuarvelFixture::clearLog();
}

// The reading, worked out by hand.
void NumberBoxesTest::readTypedNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<double>("value");
    const int number = TypedNumber::Number;
    QTest::newRow("plain") << "12.25" << false << 2 << 0.0 << 100.0 << number << 12.25;
    QTest::newRow("decimal comma") << "1,5" << false << 2 << 0.0 << 100.0 << number << 1.5;
    QTest::newRow("blanks around") << "  7 " << true << 0 << 0.0 << 100.0 << number << 7.0;
    QTest::newRow("signs") << "-3.5" << false << 1 << -10.0 << 10.0 << number << -3.5;
    QTest::newRow("plus sign") << "+3" << true << 0 << -10.0 << 10.0 << number << 3.0;
    QTest::newRow("point alone before digits") << ".5" << false << 1 << 0.0 << 1.0 << number << 0.5;
    QTest::newRow("exponent") << "1e3" << true << 0 << 0.0 << 1000.0 << number << 1000.0;
    QTest::newRow("exponent, capital and signed") << "2.5E-3" << false << 4 << 0.0 << 1.0 << number << 0.0025;
    // 100e-2 is 1: a whole number
    QTest::newRow("exponent to a whole number") << "100e-2" << true << 0 << 0.0 << 10.0 << number << 1.0;
    // 1.50 needs one decimal, 15e-2 two
    QTest::newRow("trailing zero") << "1.50" << false << 1 << 0.0 << 10.0 << number << 1.5;
    QTest::newRow("exponent needs two decimals") << "15e-2" << false << 1 << 0.0 << 10.0
                                                 << int(TypedNumber::TooManyDecimals) << 0.0;
    QTest::newRow("three decimals in two") << "1.234" << false << 2 << 0.0 << 10.0
                                           << int(TypedNumber::TooManyDecimals) << 0.0;
    QTest::newRow("far below the resolution") << "1e-400" << false << 3 << 0.0 << 10.0
                                              << int(TypedNumber::TooManyDecimals) << 0.0;
    QTest::newRow("point in a whole box") << "2.5" << true << 0 << 0.0 << 100.0
                                          << int(TypedNumber::DecimalMark) << 0.0;
    QTest::newRow("1,000 in a whole box") << "1,000" << true << 0 << 0.0 << 10000.0
                                          << int(TypedNumber::DecimalMark) << 0.0;
    QTest::newRow("2.0 in a whole box") << "2.0" << true << 0 << 0.0 << 100.0
                                        << int(TypedNumber::DecimalMark) << 0.0;
    QTest::newRow("above") << "10009" << true << 0 << 0.0 << 1000.0 << int(TypedNumber::OutOfRange) << 0.0;
    QTest::newRow("below") << "-300" << false << 2 << -273.15 << 1e9 << int(TypedNumber::OutOfRange) << 0.0;
    QTest::newRow("beyond a double") << "1e999" << false << 2 << 0.0 << 1e18 << int(TypedNumber::OutOfRange) << 0.0;
    QTest::newRow("empty") << "" << false << 2 << 0.0 << 1.0 << int(TypedNumber::Empty) << 0.0;
    QTest::newRow("minus alone") << "-" << false << 2 << -1.0 << 1.0 << int(TypedNumber::NotANumber) << 0.0;
    QTest::newRow("exponent unfinished") << "1e" << false << 2 << 0.0 << 10.0 << int(TypedNumber::NotANumber) << 0.0;
    QTest::newRow("exponent sign unfinished") << "1e-" << false << 2 << 0.0 << 10.0
                                              << int(TypedNumber::NotANumber) << 0.0;
    QTest::newRow("letters") << "2x" << false << 2 << 0.0 << 10.0 << int(TypedNumber::NotANumber) << 0.0;
    QTest::newRow("two marks") << "1.2.3" << false << 2 << 0.0 << 10.0 << int(TypedNumber::NotANumber) << 0.0;
    QTest::newRow("grouped thousands") << "1,000,000" << false << 2 << 0.0 << 1e9
                                       << int(TypedNumber::NotANumber) << 0.0;
}

void NumberBoxesTest::readTypedNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QFETCH(int, decimals);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, verdict);
    QFETCH(double, value);
    const TypedNumber reading = ::readTypedNumber(text.toStdString(), whole, decimals, minimum, maximum);
    QCOMPARE(int(reading.verdict), verdict);
    if (verdict == TypedNumber::Number)
        QCOMPARE(reading.value, value);
}

// Every box of every page, with the inputs; and how many boxes of
// each kind there are, so that no box is left out of the rule.
void NumberBoxesTest::everyBoxOfTheMainWindow()
{
    const QList<QAbstractSpinBox *> boxes = typableBoxes(&window());
    int whole = 0;
    for (QAbstractSpinBox *box : boxes)
        whole += isWhole(box) ? 1 : 0;
    qInfo("%d number boxes, %d of them whole-number boxes", int(boxes.size()), whole);
    const Faults faults = walkBoxes(boxes);
    for (auto it = faults.byKind.begin(); it != faults.byKind.end(); ++it)
        qInfo("%s: %d boxes", qPrintable(it.key()), int(it.value().size()));
    QVERIFY2(faults.count() == 0, qPrintable(faults.summary()));
    window().ui.mainTab->setCurrentIndex(0);
}

void NumberBoxesTest::everyBoxOfTheDialogsAndPlotWindows()
{
    OtherWindows others(&window(), QStringLiteral("numbers"));
    int boxes = 0;
    for (QWidget *w : others.all()) {
        QVERIFY(activeWindow(w));
        const QList<QAbstractSpinBox *> found = typableBoxes(w);
        boxes += found.size();
        const Faults faults = walkBoxes(found);
        QVERIFY2(faults.count() == 0, qPrintable(w->objectName() + QLatin1String(": ") + faults.summary()));
        w->hide();
    }
    // the length box, the 16 parameters, the plot's windowing, range and
    // calibration boxes, the symbol size
    QVERIFY(boxes > 0);
    qInfo("%d number boxes in the dialogs and plot windows", boxes);
}

// The first walk: a decimal comma, on a live converter and on a page
// with a report. 1 bar is 100000 Pa.
void NumberBoxesTest::commaIsTheDecimalPoint()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.ps1);
    typeInto(ui.ps1, "1,5");
    QCOMPARE(ui.ps1->text(), QString("1.5"));
    QCOMPARE(ui.ps1->value(), 1.5);
    QCOMPARE(ui.ps2->value(), 1.5e-5);

    bringToFront(ui.mecFallBody);
    typeInto(ui.mecFallBody, "1,5");
    typeInto(ui.mecFallClear, "0,5");
    QCOMPARE(ui.mecFallClear->text(), QString("0.5"));
    const QStringList lines = pressF5();
    QVERIFY2(lines.contains("1) Body mass        =   1.500 Kg"), qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains("2) Ground clearance =   0.500 m"), qPrintable(lines.join('\n')));
}

// An exponent is read, in a live converter and in a whole-number box of a
// page with a report. The heat sink's junction rises 4.52 degC per watt above
// the 25 degC workplace (70.2 degC at 10 W): 25 + 100 * 4.52 = 477.0 degC.
void NumberBoxesTest::exponentIsRead()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.ps1);
    typeInto(ui.ps1, "1e5");
    QCOMPARE(ui.ps1->text(), QString("1e5"));
    QCOMPARE(ui.ps1->value(), 100000.0);
    QCOMPARE(ui.ps2->value(), 1.0);
    // typed on: 1e-2 Pa, shown as typed
    typeInto(ui.ps1, "1e-2");
    QCOMPARE(ui.ps1->text(), QString("1e-2"));
    QCOMPARE(ui.ps1->value(), 0.01);
    QVERIFY(NumberBoxGuard::refusal(ui.ps1).isEmpty());

    bringToFront(ui.hsDevPower);
    typeInto(ui.hsDevPower, "1e2");
    QCOMPARE(ui.hsDevPower->value(), 100);
    const QStringList lines = pressF5();
    QVERIFY2(lines.contains("1) Power dissipated by the device    :        100 W"), qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains(QString::fromUtf8("\tJunction  temperature : 477.0 °C")), qPrintable(lines.join('\n')));
    // and leaving the box shows the number as the box writes it
    QTest::keyClick(ui.hsDevPower, Qt::Key_Tab);
    QCOMPARE(ui.hsDevPower->text(), QString("100"));
    ui.hsDevPower->setValue(10);
}

// A number with an exponent takes no more decimals than the box shows, like
// the same number written out: "1e-7" in the metre box (6 decimals) was taken,
// so that the page showed 0.1 um beside a metre box that showed 0.000000 once
// left, while "0.0000001" was refused. Both spellings are refused now: the box
// keeps what it took on the way ("1", "1.5e-1"), its page follows that number,
// and leaving the box shows it.
void NumberBoxesTest::exponentKeepsToTheDecimals_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("texts");   // one number, spelled both ways
    QTest::addColumn<QList<double>>("held");  // what the box holds meanwhile
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("other");       // a box of the same page:
    QTest::addColumn<double>("scale");        // other = held * scale + offset
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("fits");        // a number the box shows, with an exponent
    QTest::addColumn<double>("fitsValue");
    QTest::newRow("1e-7 m") << "lengthCnvMks_2" << QStringList{"1e-7", "0.0000001"} << QList<double>{1, 0}
                            << "Meter takes 0 to 1e+18 m with at most 6 decimals, not %1"
                            << "lengthCnvMks_5" << 1e6 << 0.0 << "1e-6" << 0.000001;
    QTest::newRow("1.5e-11 Pa") << "ps1" << QStringList{"1.5e-11", "0.000000000015"} << QList<double>{0.15, 0}
                                << "Pascal takes 0 to 1e+13 Pa with at most 10 decimals, not %1"
                                << "ps2" << 1e-5 << 0.0 << "1.5e-9" << 0.0000000015;
    QTest::newRow("1e-3 K") << "tempKelvin" << QStringList{"1e-3", "0.001"} << QList<double>{1, 0}
                            << "Kelvin takes 0 to 1000000000 K with at most 2 decimals, not %1"
                            << "tempCelsius" << 1.0 << -273.15 << "1e-2" << 0.01;
}

void NumberBoxesTest::exponentKeepsToTheDecimals()
{
    QFETCH(QString, box);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, held);
    QFETCH(QString, refusal);
    QFETCH(QString, other);
    QFETCH(double, scale);
    QFETCH(double, offset);
    QFETCH(QString, fits);
    QFETCH(double, fitsValue);
    auto *typed = find<QDoubleSpinBox>(qPrintable(box));
    auto *page = find<QDoubleSpinBox>(qPrintable(other));
    bringToFront(typed);
    for (int i = 0; i < texts.size(); ++i) {
        typeInto(typed, "2");
        typeInto(typed, texts[i]);
        QCOMPARE(typed->text(), texts[i]);
        QVERIFY(refusesAtOnce(typed));
        QVERIFY2(typed->toolTip().startsWith(refusal.arg(texts[i]) + ": "), qPrintable(typed->toolTip()));
        QCOMPARE(typed->value(), held[i]);
        QCOMPARE(page->value() + 1, held[i] * scale + offset + 1);
        QTest::keyClick(typed, Qt::Key_Tab);
        QCOMPARE(typed->value(), held[i]);
        QCOMPARE(typed->text(), typed->textFromValue(held[i]));
        QCOMPARE(page->value() + 1, held[i] * scale + offset + 1);
    }
    // Enter puts the number back too, rather than reading the refused text.
    typeInto(typed, "2");
    typeInto(typed, texts.first());
    QTest::keyClick(typed, Qt::Key_Return);
    QCOMPARE(typed->value(), held.first());
    QCOMPARE(typed->text(), typed->textFromValue(held.first()));
    QCOMPARE(page->value() + 1, held.first() * scale + offset + 1);
    // A number the box shows, written with an exponent, is taken.
    typeInto(typed, fits);
    QCOMPARE(typed->value(), fitsValue);
    QVERIFY(NumberBoxGuard::refusal(typed).isEmpty());
    QCOMPARE(page->value() + 1, fitsValue * scale + offset + 1);
    typed->setValue(1);
}

// Texts a box shows but cannot take: the box keeps the number typed before
// them, says so beside it at once, and a report (F5) names the box instead of
// computing from a number the box does not show. Leaving the box puts that
// number back and says so.
void NumberBoxesTest::reportWaitsForATakenNumber_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");     // what the box shows
    QTest::addColumn<double>("holds");      // the value it keeps meanwhile
    QTest::addColumn<QString>("refusal");   // beside the box
    QTest::addColumn<QString>("line");      // the log line of F5
    QTest::addColumn<QString>("putBack");   // beside the box once left
    QTest::newRow("point in a whole-number box")
        << "hsDevPower" << "2.5" << "2.5" << 2.0
        << "Device power takes whole numbers from 1 to 1000 W, not 2.5: leaving the box brings back 2 W."
        << "No report: Device power takes whole numbers from 1 to 1000 W, not 2.5."
        << "Device power is back at 2 W: it takes whole numbers from 1 to 1000 W, not 2.5.";
    QTest::newRow("comma in a whole-number box")
        << "hsDevPower" << "2,5" << "2.5" << 2.0
        << "Device power takes whole numbers from 1 to 1000 W, not 2.5: leaving the box brings back 2 W."
        << "No report: Device power takes whole numbers from 1 to 1000 W, not 2.5."
        << "Device power is back at 2 W: it takes whole numbers from 1 to 1000 W, not 2.5.";
    QTest::newRow("emptied")
        << "hsDevPower" << "" << "" << 10.0
        << "Device power takes whole numbers from 1 to 1000 W, and is empty: leaving the box brings back 10 W."
        << "No report: Device power takes whole numbers from 1 to 1000 W, and is empty."
        << "Device power is back at 10 W: it takes whole numbers from 1 to 1000 W, and was left empty.";
    QTest::newRow("0 below the minimum")
        << "hsDevPower" << "0" << "0" << 10.0
        << "Device power takes whole numbers from 1 to 1000 W, not 0: leaving the box brings back 10 W."
        << "No report: Device power takes whole numbers from 1 to 1000 W, not 0."
        << "Device power is back at 10 W: it takes whole numbers from 1 to 1000 W, not 0.";
    QTest::newRow("negative ambient")
        << "hsAmbientTemp" << "-5" << "-5" << 25.0
        << QString::fromUtf8("Ambient T. takes 0 to 1000 °C, not -5: leaving the box brings back 25.0 °C.")
        << QString::fromUtf8("No report: Ambient T. takes 0 to 1000 °C, not -5.")
        << QString::fromUtf8("Ambient T. is back at 25.0 °C: it takes 0 to 1000 °C, not -5.");
    QTest::newRow("too many decimals")
        << "hsAmbientTemp" << "30.25" << "30.25" << 30.2
        << QString::fromUtf8("Ambient T. takes 0 to 1000 °C with at most 1 decimal, not 30.25: leaving the box "
                             "brings back 30.2 °C.")
        << QString::fromUtf8("No report: Ambient T. takes 0 to 1000 °C with at most 1 decimal, not 30.25.")
        << QString::fromUtf8("Ambient T. is back at 30.2 °C: it takes 0 to 1000 °C with at most 1 decimal, "
                             "not 30.25.");
}

void NumberBoxesTest::reportWaitsForATakenNumber()
{
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(double, holds);
    QFETCH(QString, refusal);
    QFETCH(QString, line);
    QFETCH(QString, putBack);
    auto *typed = find<QAbstractSpinBox>(qPrintable(box));
    QVERIFY(typed);
    bringToFront(typed);
    const double start = valueOf(typed);

    typeInto(typed, keys);
    QCOMPARE(typed->text(), shown);
    QCOMPARE(valueOf(typed), holds);
    QCOMPARE(typed->toolTip(), refusal);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), refusal);
    QCOMPARE(pressF5(), QStringList{line});

    QTest::keyClick(typed, Qt::Key_Tab);
    QCOMPARE(typed->text(), typed->locale().toString(holds, 'f', isWhole(typed) ? 0 : 1));
    QTRY_COMPARE(QToolTip::text(), putBack);
    QVERIFY(typed->toolTip() != refusal);
    QCOMPARE(pressF5().value(0), QString("Heat sink report"));
    setValueOf(typed, start);
}

// A key that takes a box past its range stays, and the box says its range at
// once; the other scales keep the conversion of what the box still holds,
// which the note names.
void NumberBoxesTest::keyPastTheRangeIsTold_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("holds");
    QTest::addColumn<QString>("other");
    QTest::addColumn<double>("otherValue");
    QTest::addColumn<QString>("refusal");
    // -30 degC is 243.15 K
    QTest::newRow("Celsius -300") << "tempCelsius" << "-300" << -30.0 << "tempKelvin" << 243.15
                                  << QString::fromUtf8("Celsius takes -273.15 to 1000000000 °C, not -300: leaving "
                                                       "the box brings back -30.00 °C.");
    // 200000000 K is 199999726.85 degC
    QTest::newRow("Kelvin 2000000000") << "tempKelvin" << "2000000000" << 2e8 << "tempCelsius" << 199999726.85
                                       << "Kelvin takes 0 to 1000000000 K, not 2000000000: leaving the box brings "
                                          "back 200000000.00 K.";
}

void NumberBoxesTest::keyPastTheRangeIsTold()
{
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(double, holds);
    QFETCH(QString, other);
    QFETCH(double, otherValue);
    QFETCH(QString, refusal);
    auto *typed = find<QDoubleSpinBox>(qPrintable(box));
    auto *converted = find<QDoubleSpinBox>(qPrintable(other));
    bringToFront(typed);
    typeInto(typed, keys);
    QCOMPARE(typed->text(), keys);
    QCOMPARE(typed->value(), holds);
    QCOMPARE(converted->value(), otherValue);
    QCOMPARE(QToolTip::text(), refusal);
    QCOMPARE(typed->toolTip(), refusal);
    QTest::keyClick(typed, Qt::Key_Tab);
    QCOMPARE(typed->value(), holds);
    typed->setValue(box == "tempCelsius" ? 20.0 : 293.15);
}

// A click that puts a box's earlier value back does only that: Evaluate runs
// no report on a value the user has not seen, and says why; the next click
// runs it.
void NumberBoxesTest::clickThatPutsBackDoesOnlyThat()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.hsDevPower);
    typeInto(ui.hsDevPower, "");
    QTest::mouseClick(ui.evaluatePB, Qt::LeftButton);
    QCOMPARE(ui.hsDevPower->text(), QString("10"));
    QCOMPARE(QuarvelFixture::logLines(), QStringList{QString()});
    QTRY_COMPARE(QToolTip::text(), QString("Device power is back at 10 W: it takes whole numbers from 1 to 1000 W, "
                                           "and was left empty. The click did only that: click again to go on."));
    QTest::mouseClick(ui.evaluatePB, Qt::LeftButton);
    QCOMPARE(QuarvelFixture::logLines().value(0), QString("Heat sink report"));
}

// In a dialog, Enter in a box that shows a text it cannot take puts the
// earlier value back and does not close the dialog; the next Enter does.
void NumberBoxesTest::enterThatPutsBackKeepsTheDialog()
{
    ParamModifier params(1, &window());
    params.setParam(0, QStringLiteral("Resistance"), QStringLiteral("KΩ"), 4.7, 2, 0.0, 100.0, 1.0, QString());
    QVERIFY(activeWindow(&params));
    auto *box = params.findChild<QDoubleSpinBox *>(QStringLiteral("param_0"));
    typeInto(box, "-1");
    QCOMPARE(box->text(), QString("-1"));
    QCOMPARE(box->toolTip(),
             QString::fromUtf8("Resistance takes 0 to 100 KΩ, not -1: leaving the box brings back 4.70 KΩ."));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(params.isVisible());
    QCOMPARE(box->text(), QString("4.70"));
    QTRY_COMPARE(QToolTip::text(),
                 QString::fromUtf8("Resistance is back at 4.70 KΩ: it takes 0 to 100 KΩ, not -1."));
    typeInto(box, "1,5e1");
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!params.isVisible());
    QCOMPARE(params.result(), int(QDialog::Accepted));
    QCOMPARE(params.paramValue(0), 15.0);
}

// A box whose page goes away while it shows a text it cannot take (another
// tab, chosen with the mouse: the focus goes on) puts its number back; the
// user is told when the page is back in front.
void NumberBoxesTest::putBackWhileAwayIsToldOnReturn()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.hsDevPower);
    typeInto(ui.hsDevPower, "");
    ui.mainTab->setCurrentIndex(0);
    QCOMPARE(ui.hsDevPower->text(), QString("10"));
    QTest::qWait(20);
    QVERIFY(!QToolTip::text().contains("Device power"));
    ui.mainTab->setCurrentIndex(1);
    QTRY_COMPARE(QToolTip::text(),
                 QString("Device power is back at 10 W: it takes whole numbers from 1 to 1000 W, and was left empty."));
}

// The photon page's text fields: the same rule, and no figure follows from a
// text the field does not take (-5 uW would give a negative flux).
void NumberBoxesTest::photonFields()
{
    Ui_QuarvelClass &ui = window().ui;
    bringToFront(ui.photPower);
    typeInto(ui.photWave, "450");
    const auto typeField = [](QLineEdit *field, const QString &keys) {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, keys);
    };
    typeField(ui.photPower, "1.5");
    const QString fluxOfOneAndAHalf = ui.photFlux->text();
    typeField(ui.photPower, "15");
    QVERIFY(ui.photFlux->text() != fluxOfOneAndAHalf);
    typeField(ui.photPower, "1,5");
    QCOMPARE(ui.photPower->text(), QString("1.5"));
    QCOMPARE(ui.photFlux->text(), fluxOfOneAndAHalf);

    typeField(ui.photPower, "-5");
    QCOMPARE(ui.photPower->text(), QString("-5"));
    QCOMPARE(ui.photFlux->text(), QString());
    const QString refusal =
        "Emission Power takes 0 to 1e+15 uW with at most 8 decimals, not -5: no figure follows from it.";
    QCOMPARE(ui.photPower->toolTip(), refusal);
    QCOMPARE(QToolTip::text(), refusal);

    typeField(ui.photPower, "1.123456789");
    QCOMPARE(ui.photPower->text(), QString("1.123456789"));
    QCOMPARE(ui.photFlux->text(), QString());

    typeField(ui.photPower, "1.5");
    QCOMPARE(ui.photFlux->text(), fluxOfOneAndAHalf);
    QVERIFY(ui.photPower->toolTip() != refusal);
    typeField(ui.photPower, "1");
}

QTEST_MAIN(NumberBoxesTest)
#include "tst_numberboxes.moc"
