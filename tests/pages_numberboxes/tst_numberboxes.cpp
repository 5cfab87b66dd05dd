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
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolTip>
#include <QWindow>

#include <cmath>

#include "boxvalues.h"
#include "bringtofront.h"
#include "dialogs/parammodifier.h"
#include "liveview.h"
#include "modaltools.h"
#include "numberboxguard.h"
#include "otherwindows.h"
#include "quarvelfixture.h"
#include "calc/typednumber.h"
#include "typing.h"
#include "quarvelform.h"

using QuarvelFixture::find;
using QuarvelFixture::window;

namespace {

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

// What a widget shows: a box's or a label's text, a table's cells.
QString shownText(const QWidget *w)
{
    if (auto *box = qobject_cast<const QAbstractSpinBox *>(w))
        return box->text();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *table = qobject_cast<const QTableWidget *>(w)) {
        QStringList cells;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        return cells.join(QLatin1Char('|'));
    }
    return QString();
}

// The window a click at the global point p goes to, as a window system picks
// it: the topmost window there, unless it is shown transparent for input (the
// offscreen platform picks it all the same), then the one under it.
QWindow *windowTakingClickAt(const QPoint &p)
{
    QWindow *top = QGuiApplication::topLevelAt(p);
    if (!top || !top->flags().testFlag(Qt::WindowTransparentForInput))
        return top;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w != top && w->isVisible() && w->geometry().contains(p)
            && !w->flags().testFlag(Qt::WindowTransparentForInput))
            return w;
    return nullptr;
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
    // A box that acts on a number only once it is taken (the plot's
    // calibration: no keyboard tracking) takes it with Enter.
    const auto settle = [box] {
        if (!box->keyboardTracking())
            QTest::keyClick(box, Qt::Key_Return);
    };
    const auto plain = [box, settle](const QString &text) {
        typeInto(box, text);
        settle();
        return valueOf(box);
    };

    // An exponent: "10e-1" is 1.
    const double vb = plain(number(b));
    plain(number(c));
    const QString exponent = number(b) + QStringLiteral("0e-1");
    typeInto(box, exponent);
    settle();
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
        settle();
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
        // A point that an exponent moves past every digit leaves a whole
        // number ("0.3e1" is 3): taken, as b itself is.
        const QString digits = number(std::fabs(b));
        const QString moved = (b < 0 ? QStringLiteral("-0.") : QStringLiteral("0.")) + digits + QLatin1Char('e')
                              + QString::number(digits.size());
        plain(number(c));
        typeInto(box, moved);
        settle();
        if (valueOf(box) != vb || !NumberBoxGuard::refusal(box).isEmpty())
            faults.add(QStringLiteral("point and exponent in a whole-number box"), box,
                       QStringLiteral("\"%1\" holds %2, \"%3\" %4").arg(moved).arg(valueOf(box)).arg(number(b)).arg(vb));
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

    // Left with a text it cannot take, after numbers it took on the way
    // (the "1000" of "10009"), or emptied: the value it held before the edit
    // comes back, and the box says so.
    for (const QString &refused : {above, QString()}) {
        const double vc = plain(number(c));
        box->clearFocus();   // c is taken: the box was left with it
        typeInto(box, refused);
        if (refused.isEmpty() && (valueOf(box) != vc || !box->text().isEmpty() || !refusesAtOnce(box)))
            faults.add(QStringLiteral("emptied"), box,
                       QStringLiteral("shows \"%1\", holds %2").arg(box->text()).arg(valueOf(box)));
        if (box->hasFocus()) {
            QTest::keyClick(box, Qt::Key_Tab);
            QCoreApplication::processEvents();
            const bool told = QToolTip::isVisible() && QToolTip::text().contains(QLatin1String(" is back at "));
            if (box->text() == refused || valueOf(box) != vc || !told)
                faults.add(refused.isEmpty() ? QStringLiteral("left empty") : QStringLiteral("left past the maximum"), box,
                           QStringLiteral("shows \"%1\"%2").arg(box->text(), told ? QString() : QStringLiteral(" without a word")));
        }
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
    void refusedEntryGivesBackTheHeldValue_data();
    void refusedEntryGivesBackTheHeldValue();
    void retypedEntryGivesBackTheNumberTypedOver();
    void anyNumberBoxGivesBackItsValue();
    void clickBelowANoteReachesTheBox();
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
    // The point moved by an exponent: whole where no decimals are left.
    QTest::newRow("point and exponent in a whole box") << "4.9E1" << true << 0 << 0.0 << 100.0 << number << 49.0;
    QTest::newRow("comma and exponent in a whole box") << "2,5e2" << true << 0 << 0.0 << 1000.0 << number << 250.0;
    QTest::newRow("a fraction with an exponent in a whole box") << "2.5e0" << true << 0 << 0.0 << 100.0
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
    // Past a bound that its nearest double sits on: weighed as typed.
    QTest::newRow("just past the top") << "10000000000000.0000000001" << false << 10 << 0.0 << 1e13
                                       << int(TypedNumber::OutOfRange) << 0.0;
    QTest::newRow("just past the bottom, with an exponent") << "-100000000000000.000000001e-1" << false << 10
                                                            << -1e13 << 0.0 << int(TypedNumber::OutOfRange) << 0.0;
    QTest::newRow("just below the top") << "9999999999999.9999999999" << false << 10 << 0.0 << 1e13 << number
                                        << 1e13;
    // A bound as the box shows it is inside, on whichever side of it its
    // double lies: the double of -273.15 is -273.149999999999977..., that of
    // 0.001 is 0.001000000000000000020..., that of 273.15 273.149999999999977...
    QTest::newRow("-273.15 at the bottom") << "-273.15" << false << 2 << -273.15 << 1e9 << number << -273.15;
    QTest::newRow("0.001 at the bottom") << "0.001" << false << 3 << 0.001 << 1e9 << number << 0.001;
    QTest::newRow("-273.15 at the bottom, with an exponent") << "-2.7315e2" << false << 2 << -273.15 << 1e9
                                                             << number << -273.15;
    QTest::newRow("273.15 at the top") << "273.15" << false << 2 << 0.0 << 273.15 << number << 273.15;
    // A hair past it, on the same double: outside.
    QTest::newRow("a hair below the bottom") << "-273.15000000000000001" << false << 2 << -273.15 << 1e9
                                             << int(TypedNumber::OutOfRange) << 0.0;
    QTest::newRow("a hair above the top") << "273.15000000000000001" << false << 2 << 0.0 << 273.15
                                          << int(TypedNumber::OutOfRange) << 0.0;
    // Read from the digits and the size of the exponent, whatever their
    // length: a zero with any exponent is 0 on a bound of 0, a number past a
    // double lies past a bound its double would sit on.
    const int tooMany = TypedNumber::TooManyDecimals, outside = TypedNumber::OutOfRange;
    QTest::newRow("0, seven-digit exponent, on the bottom") << "0e-9999999" << false << 4 << 0.0 << 1e13 << number
                                                            << 0.0;
    QTest::newRow("-0, nine-digit exponent, on the top") << "-0e999999999" << false << 4 << -1.0 << 0.0 << number
                                                         << 0.0;
    QTest::newRow("0 in 32,767 characters") << QString("0.") + QString(32765, '0') << false << 4 << 0.0 << 1e13
                                            << number << 0.0;
    QTest::newRow("above a bottom of 0 by 1e-99999999") << "1e-99999999" << false << 4 << 0.0 << 1e13 << tooMany
                                                        << 0.0;
    QTest::newRow("below a bottom of 0 by 1e-99999999") << "-1e-99999999" << false << 4 << 0.0 << 1e13 << outside
                                                        << 0.0;
    QTest::newRow("above a top of 0 by 1e-99999999") << "1e-99999999" << false << 4 << -1.0 << 0.0 << outside << 0.0;
    QTest::newRow("1e99999999") << "1e99999999" << false << 4 << 0.0 << 1e13 << outside << 0.0;
    QTest::newRow("32,767 digits") << QString(32767, '7') << true << 0 << 0.0 << 1e13 << outside << 0.0;
    // 1e390, written with a negative exponent: no 0
    QTest::newRow("1e390 as 1000...e-10") << "1" + QString(400, '0') + "e-10" << false << 4 << 0.0 << 1e13 << outside
                                          << 0.0;
    QTest::newRow("-1e390 as -1000...e-10") << "-1" + QString(400, '0') + "e-10" << false << 4 << -1e13 << 1e13
                                            << outside << 0.0;
    QTest::newRow("the top, 1 in 32,008 characters") << "1" + QString(32000, '0') + "e-32000" << true << 0 << 0.0
                                                     << 1.0 << number << 1.0;
    QTest::newRow("a hair above the top in 32,767 characters") << "273.15" + QString(32760, '0') + "1" << false
                                                               << 2 << 0.0 << 273.15 << outside << 0.0;
    QTest::newRow("empty") << "" << false << 2 << 0.0 << 1.0 << int(TypedNumber::Empty) << 0.0;
    QTest::newRow("minus alone") << "-" << false << 2 << -1.0 << 1.0 << int(TypedNumber::NotANumber) << 0.0;
    QTest::newRow("exponent unfinished") << "1e" << false << 2 << 0.0 << 10.0 << int(TypedNumber::NotANumber) << 0.0;
    QTest::newRow("exponent sign unfinished") << "1e-" << false << 2 << 0.0 << 10.0
                                              << int(TypedNumber::NotANumber) << 0.0;
    QTest::newRow("letters") << "2x" << false << 2 << 0.0 << 10.0 << int(TypedNumber::NotANumber) << 0.0;
    QTest::newRow("two marks") << "1.2.3" << false << 2 << 0.0 << 10.0 << int(TypedNumber::NotANumber) << 0.0;
    QTest::newRow("blank inside") << "12 5" << true << 0 << 0.0 << 1000.0 << int(TypedNumber::NotANumber) << 0.0;
    QTest::newRow("blank after the point") << "1.2 3" << false << 2 << 0.0 << 10.0
                                           << int(TypedNumber::NotANumber) << 0.0;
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
    window().ui.mainTab->setCurrentWidget(window().ui.Electronics_0);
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
// left, while "0.0000001" was refused. Both spellings are refused now: while
// they are typed the box holds what it took on the way ("1", "1.5e-1") and
// its page follows that number; leaving the box (Tab, Enter) gives back the
// number it held before the edit, and its page follows that again.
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
    // Enter puts the number back too, rather than reading the refused text.
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        for (int i = 0; i < texts.size(); ++i) {
            typeInto(typed, "2");
            QTest::keyClick(typed, Qt::Key_Tab);
            typeInto(typed, texts[i]);
            QCOMPARE(typed->text(), texts[i]);
            QVERIFY(refusesAtOnce(typed));
            QVERIFY2(typed->toolTip().startsWith(refusal.arg(texts[i]) + ": "), qPrintable(typed->toolTip()));
            QCOMPARE(typed->value(), held[i]);
            QCOMPARE(page->value() + 1, held[i] * scale + offset + 1);
            QTest::keyClick(typed, leave);
            QCOMPARE(typed->value(), 2.0);
            QCOMPARE(typed->text(), typed->textFromValue(2));
            QCOMPARE(page->value() + 1, 2 * scale + offset + 1);
        }
    }
    // A number the box shows, written with an exponent, is taken.
    typeInto(typed, fits);
    QCOMPARE(typed->value(), fitsValue);
    QVERIFY(NumberBoxGuard::refusal(typed).isEmpty());
    QCOMPARE(page->value() + 1, fitsValue * scale + offset + 1);
    typed->setValue(1);
}

// Texts a box shows but cannot take: the box keeps the number typed before
// them and says so beside it at once. A report (F5) computes from no number
// the box does not show: the key ends the entry, the box gives back the
// number it held before the edit and says so, and the key does only that;
// pressed again, it reports. Leaving the box does the same, without the key.
void NumberBoxesTest::reportWaitsForATakenNumber_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");     // what the box shows
    QTest::addColumn<double>("holds");      // the value it keeps meanwhile
    QTest::addColumn<QString>("refusal");   // beside the box
    QTest::addColumn<QString>("putBack");   // beside the box once left
    QTest::newRow("point in a whole-number box")
        << "hsDevPower" << "2.5" << "2.5" << 2.0
        << "Device power takes whole numbers from 1 to 1000 W, not 2.5: leaving the box brings back 10 W."
        << "Device power is back at 10 W: it takes whole numbers from 1 to 1000 W, not 2.5.";
    QTest::newRow("comma in a whole-number box")
        << "hsDevPower" << "2,5" << "2.5" << 2.0
        << "Device power takes whole numbers from 1 to 1000 W, not 2.5: leaving the box brings back 10 W."
        << "Device power is back at 10 W: it takes whole numbers from 1 to 1000 W, not 2.5.";
    QTest::newRow("emptied")
        << "hsDevPower" << "" << "" << 10.0
        << "Device power takes whole numbers from 1 to 1000 W, and is empty: leaving the box brings back 10 W."
        << "Device power is back at 10 W: it takes whole numbers from 1 to 1000 W, and was left empty.";
    QTest::newRow("0 below the minimum")
        << "hsDevPower" << "0" << "0" << 10.0
        << "Device power takes whole numbers from 1 to 1000 W, not 0: leaving the box brings back 10 W."
        << "Device power is back at 10 W: it takes whole numbers from 1 to 1000 W, not 0.";
    QTest::newRow("negative ambient")
        << "hsAmbientTemp" << "-5" << "-5" << 25.0
        << QString::fromUtf8("Ambient T. takes 0 to 1000 °C, not -5: leaving the box brings back 25.0 °C.")
        << QString::fromUtf8("Ambient T. is back at 25.0 °C: it takes 0 to 1000 °C, not -5.");
    QTest::newRow("too many decimals")
        << "hsAmbientTemp" << "30.25" << "30.25" << 30.2
        << QString::fromUtf8("Ambient T. takes 0 to 1000 °C with at most 1 decimal, not 30.25: leaving the box "
                             "brings back 25.0 °C.")
        << QString::fromUtf8("Ambient T. is back at 25.0 °C: it takes 0 to 1000 °C with at most 1 decimal, "
                             "not 30.25.");
}

void NumberBoxesTest::reportWaitsForATakenNumber()
{
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(double, holds);
    QFETCH(QString, refusal);
    QFETCH(QString, putBack);
    auto *typed = find<QAbstractSpinBox>(qPrintable(box));
    QVERIFY(typed);
    bringToFront(typed);
    const double start = valueOf(typed);
    const QString startText = typed->locale().toString(start, 'f', isWhole(typed) ? 0 : 1);

    for (const bool byKey : {true, false}) {
        typeInto(typed, keys);
        QCOMPARE(typed->text(), shown);
        QCOMPARE(valueOf(typed), holds);
        QCOMPARE(typed->toolTip(), refusal);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), refusal);
        if (byKey) {
            QCOMPARE(pressF5(), QStringList());
            QCOMPARE(typed->text(), startText);
            QTRY_COMPARE(QToolTip::text(), putBack + " The key did only that: press it again to go on.");
        } else {
            QTest::keyClick(typed, Qt::Key_Tab);
            QCOMPARE(typed->text(), startText);
            QTRY_COMPARE(QToolTip::text(), putBack);
        }
        QVERIFY(typed->toolTip() != refusal);
        QCOMPARE(pressF5().value(0), QString("Heat sink report"));
    }
    setValueOf(typed, start);
}

// A key that takes a box past its range stays, and the box says its range at
// once; the other scales keep the conversion of what the box still holds.
// The note names what leaving the box brings back: the number it held before
// the edit, which the other scales show again then.
void NumberBoxesTest::keyPastTheRangeIsTold_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("held");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("holds");
    QTest::addColumn<QString>("other");
    QTest::addColumn<double>("otherHeld");
    QTest::addColumn<double>("otherValue");
    QTest::addColumn<QString>("refusal");
    // 20 degC is 293.15 K, -30 degC 243.15 K
    QTest::newRow("Celsius -300") << "tempCelsius" << 20.0 << "-300" << -30.0 << "tempKelvin" << 293.15 << 243.15
                                  << QString::fromUtf8("Celsius takes -273.15 to 1000000000 °C, not -300: leaving "
                                                       "the box brings back 20.00 °C.");
    // 200000000 K is 199999726.85 degC
    QTest::newRow("Kelvin 2000000000") << "tempKelvin" << 293.15 << "2000000000" << 2e8 << "tempCelsius" << 20.0
                                       << 199999726.85
                                       << "Kelvin takes 0 to 1000000000 K, not 2000000000: leaving the box brings "
                                          "back 293.15 K.";
}

void NumberBoxesTest::keyPastTheRangeIsTold()
{
    QFETCH(QString, box);
    QFETCH(double, held);
    QFETCH(QString, keys);
    QFETCH(double, holds);
    QFETCH(QString, other);
    QFETCH(double, otherHeld);
    QFETCH(double, otherValue);
    QFETCH(QString, refusal);
    auto *typed = find<QDoubleSpinBox>(qPrintable(box));
    auto *converted = find<QDoubleSpinBox>(qPrintable(other));
    bringToFront(typed);
    typeInto(typed, number(held));
    QTest::keyClick(typed, Qt::Key_Tab);
    typeInto(typed, keys);
    QCOMPARE(typed->text(), keys);
    QCOMPARE(typed->value(), holds);
    QCOMPARE(converted->value(), otherValue);
    QCOMPARE(QToolTip::text(), refusal);
    QCOMPARE(typed->toolTip(), refusal);
    QTest::keyClick(typed, Qt::Key_Tab);
    QCOMPARE(typed->value(), held);
    QCOMPARE(converted->value(), otherHeld);
}

// Every key reads the number typed so far, and the page may follow it; a text
// the box refuses as a whole gives back, when the box is left (Tab, a click on
// another box), Enter or Escape, the value the box held before the edit, not
// the last number read on the way ("1" of "1e-7", "123456" of "1234567"), and
// every figure computed from the box follows. The note names that value with
// the box's unit. Blanks inside a number are no number ("12 5" was 125).
void NumberBoxesTest::refusedEntryGivesBackTheHeldValue_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("held");      // typed and left first
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("leave");     // Tab, Enter, Escape, or a box clicked
    QTest::addColumn<QString>("follower");  // a figure computed from the box
    QTest::addColumn<QString>("follows");   // what it shows for the held value
    QTest::addColumn<QString>("note");
    // 2.5 km is 2500 m; 5 cm is 0.05 m; 2 kW is 2000 W
    QTest::newRow("km 1e-7") << "lengthCnvMks_1" << "2.5" << "1e-7" << "Tab" << "lengthCnvMks_2" << "2500.000000"
                             << "Kilometer is back at 2.500000 km: it takes 0 to 1000000000 km with at most 6 "
                                "decimals, not 1e-7.";
    QTest::newRow("km 12 5") << "lengthCnvMks_1" << "2.5" << "12 5" << "Tab" << "lengthCnvMks_2" << "2500.000000"
                             << "Kilometer is back at 2.500000 km: it takes 0 to 1000000000 km, not 12 5.";
    QTest::newRow("cm 7e-5") << "lengthCnvMks_3" << "5" << "7e-5" << "Enter" << "lengthCnvMks_2" << "0.050000"
                             << "Centimeter is back at 5.0000 cm: it takes 0 to 1e+18 cm with at most 4 decimals, "
                                "not 7e-5.";
    QTest::newRow("kW 15e-7") << "pc3" << "2" << "15e-7" << "Tab" << "pc2" << "2000.000"
                              << "kilowatts is back at 2.000000 kW: it takes 0 to 1000000000 kW with at most 6 "
                                 "decimals, not 15e-7.";
    QTest::newRow("kW 1e-300") << "pc3" << "2" << "1e-300" << "Escape" << "pc2" << "2000.000"
                               << "kilowatts is back at 2.000000 kW: it takes 0 to 1000000000 kW with at most 6 "
                                  "decimals, not 1e-300.";
    // E = 5 V across R = 1 ohm: I = 5 A
    QTest::newRow("E 4e-4") << "ohmVolt" << "5" << "4e-4" << "Tab" << "ohmAmp" << "5.000"
                            << "E is back at 5.000 V: it takes 0 to 1000000 V with at most 3 decimals, not 4e-4.";
    QTest::newRow("E 2e7, R clicked") << "ohmVolt" << "5" << "2e7" << "ohmOhm" << "ohmAmp" << "5.000"
                                      << "E is back at 5.000 V: it takes 0 to 1000000 V, not 2e7.";
    QTest::newRow("E 1234567") << "ohmVolt" << "5" << "1234567" << "Enter" << "ohmAmp" << "5.000"
                               << "E is back at 5.000 V: it takes 0 to 1000000 V, not 1234567.";
    QTest::newRow("E 1.2 3") << "ohmVolt" << "5" << "1.2 3" << "Tab" << "ohmAmp" << "5.000"
                             << "E is back at 5.000 V: it takes 0 to 1000000 V, not 1.2 3.";
    QTest::newRow("Load 1e-7") << "bjt1Rl" << "500" << "1e-7" << "Tab" << "logSheet" << ""
                               << QString::fromUtf8("Load is back at 500.0 Ω: it takes 0 to 1000000000 Ω with at "
                                                    "most 1 decimal, not 1e-7.");
    QTest::newRow("Load 3e-2") << "bjt1Rl" << "500" << "3e-2" << "Escape" << "logSheet" << ""
                               << QString::fromUtf8("Load is back at 500.0 Ω: it takes 0 to 1000000000 Ω with at "
                                                    "most 1 decimal, not 3e-2.");
    // B = C = 100: A = sqrt(100^2 + 100^2) = 141.421
    QTest::newRow("B 1e400") << "trigB" << "100" << "1e400" << "Tab" << "trigOutput" << "141.421"
                             << "B is back at 100.000: it takes 0.001 to 1000000000, not 1e400.";
    QTest::newRow("Height 1e-4") << "airRectH" << "2" << "1e-4" << "Tab" << "airOut_4" << ""
                                 << "Height is back at 2.000 in: it takes 0 to 1000000 in with at most 3 decimals, "
                                    "not 1e-4.";
}

void NumberBoxesTest::refusedEntryGivesBackTheHeldValue()
{
    QFETCH(QString, box);
    QFETCH(QString, held);
    QFETCH(QString, keys);
    QFETCH(QString, leave);
    QFETCH(QString, follower);
    QFETCH(QString, follows);
    QFETCH(QString, note);
    auto *typed = find<QAbstractSpinBox>(qPrintable(box));
    auto *figure = find<QWidget>(qPrintable(follower));
    QVERIFY(typed && figure);
    bringToFront(typed);
    const double start = valueOf(typed);
    const bool sheet = follower == QLatin1String("logSheet");
    if (sheet)
        setLiveView(true);   // the sheet follows the page

    typeInto(typed, held);
    QTest::keyClick(typed, Qt::Key_Tab);
    const QString heldText = typed->text();
    const QString before = shownText(figure);
    if (!follows.isEmpty())
        QCOMPARE(before, follows);

    typeInto(typed, keys);
    QCOMPARE(typed->text(), keys);
    QVERIFY(refusesAtOnce(typed));
    const QString heldShown = note.section(QStringLiteral(" is back at "), 1).section(QStringLiteral(": it takes"), 0, 0);
    QVERIFY2(typed->toolTip().endsWith(QStringLiteral("leaving the box brings back %1.").arg(heldShown)),
             qPrintable(typed->toolTip()));
    // the page followed a number read on the way
    QVERIFY(shownText(figure) != before);

    if (leave == QLatin1String("Tab"))
        QTest::keyClick(typed, Qt::Key_Tab);
    else if (leave == QLatin1String("Enter"))
        QTest::keyClick(typed, Qt::Key_Return);
    else if (leave == QLatin1String("Escape"))
        QTest::keyClick(typed, Qt::Key_Escape);
    else
        QTest::mouseClick(find<QWidget>(qPrintable(leave)), Qt::LeftButton);
    QCOMPARE(valueOf(typed), held.toDouble());
    QCOMPARE(typed->text(), heldText);
    QCOMPARE(shownText(figure), before);
    QTRY_COMPARE(QToolTip::text(), note);
    QVERIFY(typed->toolTip() != note);

    QToolTip::hideText();
    setValueOf(typed, start);
    if (sheet)
        setLiveView(false);
}

// Typed over the whole of a number the box took (select all, type anew), a
// refused entry gives back that number; typed over a refused text, the number
// from before that text. 7 km is 7000 m, 2.5 km 2500 m.
void NumberBoxesTest::retypedEntryGivesBackTheNumberTypedOver()
{
    Ui_QuarvelClass &ui = window().ui;
    QDoubleSpinBox *km = ui.lengthCnvMks_1, *m = ui.lengthCnvMks_2;
    bringToFront(km);
    typeInto(km, "2.5");
    QTest::keyClick(km, Qt::Key_Tab);

    typeInto(km, "7");
    typeInto(km, "1e-7");
    QCOMPARE(km->value(), 1.0);
    QTest::keyClick(km, Qt::Key_Tab);
    QCOMPARE(km->value(), 7.0);
    QCOMPARE(m->value(), 7000.0);

    typeInto(km, "2.5");
    QTest::keyClick(km, Qt::Key_Tab);
    typeInto(km, "1e-7");
    typeInto(km, "3e-9");
    QCOMPARE(km->value(), 3.0);
    QTest::keyClick(km, Qt::Key_Return);
    QCOMPARE(km->value(), 2.5);
    QCOMPARE(m->value(), 2500.0);
    QToolTip::hideText();
    km->setValue(0.001);
}

// The rule holds for any number box, such as a plot's bound, which reaches to
// the largest double: "1e309" is past it, and leaving the box gives back 1,
// not the 1e30 read on the way. And for a whole-number box with a suffix.
void NumberBoxesTest::anyNumberBoxGivesBackItsValue()
{
    QWidget bounds;
    auto *high = new QDoubleSpinBox(&bounds);
    high->setObjectName(QStringLiteral("yHigh"));
    high->setAccessibleName(QStringLiteral("Y High"));
    high->setDecimals(3);
    high->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    high->setValue(1);
    auto *low = new QDoubleSpinBox(&bounds);
    low->move(0, 40);
    QVERIFY(activeWindow(&bounds));
    QSignalSpy follows(high, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    typeInto(high, "1e309");
    QCOMPARE(high->text(), QString("1e309"));
    QCOMPARE(high->value(), 1e30);
    QTest::keyClick(high, Qt::Key_Tab);
    QCOMPARE(high->value(), 1.0);
    QCOMPARE(follows.last().first().toDouble(), 1.0);
    QCOMPARE(high->text(), QString("1.000"));
    QTRY_VERIFY(QToolTip::text().startsWith("Y High is back at 1.000: "));
    QToolTip::hideText();

    // A whole-number box that writes its unit itself: the note names the
    // value with it.
    auto *delay = new QSpinBox(&bounds);
    delay->setAccessibleName(QStringLiteral("Delay"));
    delay->setRange(0, 1000);
    delay->setSuffix(QStringLiteral(" ms"));
    delay->setValue(40);
    delay->move(0, 80);
    delay->show();
    typeInto(delay, "12 5");
    QCOMPARE(delay->text(), QString("12 5 ms"));
    QCOMPARE(delay->value(), 12);
    QTest::keyClick(delay, Qt::Key_Tab);
    QCOMPARE(delay->value(), 40);
    QTRY_COMPARE(QToolTip::text(), QString("Delay is back at 40 ms: it takes whole numbers from 0 to 1000 ms, not 12 5."));
    QToolTip::hideText();
}

// A note shows beside its box, clear of the box next to it in its row (the
// kilometres' note and the miles); where the screen leaves it no other place
// it lies over an input, and a click there goes to that input, as if the
// note were not there.
void NumberBoxesTest::clickBelowANoteReachesTheBox()
{
    Ui_QuarvelClass &ui = window().ui;
    QDoubleSpinBox *typed = ui.lengthCnvMks_1, *beside = ui.lengthCnvImp_1;
    bringToFront(typed);
    // (the box near the screen's left edge: room for the note on its right)
    const QPoint was = window().pos();
    window().move(window().pos() - typed->mapToGlobal(QPoint(0, 0)) + QPoint(40, 200));
    typeInto(typed, "1e-");
    QVERIFY(QToolTip::isVisible());
    QWidget *note = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible())
            note = w;
    QVERIFY(note);
    const QRect besidePlace(beside->mapToGlobal(QPoint(0, 0)), beside->size());
    QVERIFY2(!note->geometry().intersects(besidePlace), "the note covers the box beside");
    // as the note lies where the screen leaves no other place
    note->move(besidePlace.topLeft() + QPoint(beside->width() / 4, 0));
    const QRect covered = note->geometry() & besidePlace;
    QVERIFY(!covered.isEmpty());
    QWindow *clicked = windowTakingClickAt(covered.center());
    QVERIFY(clicked);
    QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, clicked->mapFromGlobal(covered.center()));
    QVERIFY(beside->hasFocus());
    QTest::keyClicks(beside, "7");
    QVERIFY(beside->text().contains('7'));
    QToolTip::hideText();
    typed->setValue(0.001);
    window().move(was);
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
    ui.mainTab->setCurrentWidget(ui.Electronics_0);
    QCOMPARE(ui.hsDevPower->text(), QString("10"));
    QTest::qWait(20);
    QVERIFY(!QToolTip::text().contains("Device power"));
    ui.mainTab->setCurrentWidget(ui.electronicsRelated);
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
