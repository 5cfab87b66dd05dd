// A number of any length, its exponent of any size, typed with real keys into
// every kind of number reader of the window as main() builds it and of a plot
// window (longnumbers.h): a zero with a seven- or nine-digit exponent, a
// number a hundred million places from the point either way, a zero and a
// number of 32,767 characters. Each key answers at once: a reader weighs a
// number on its digits and the size of its exponent, never by building a
// power of ten of that size (0e-999999 took 4 s a key, the next digit held
// the window for good). And each number is read as its rule says: a zero is
// 0 in a box whose range holds 0, and its page converts 0; any other is
// refused, and the box and its page keep what they held.

#include <QtTest>

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTemporaryDir>

#include "boxvalues.h"
#include "longnumbers.h"
#include "timebudget.h"

namespace {

// The most processor time a key may take: the keys of these numbers take a
// few milliseconds; a reader that builds the number took seconds, or for ever.
constexpr double keyBudgetMs = timeBudgetMs(400);

// A box the page writes from the reader, and what it shows once the reader
// took 0 (by the unit definitions: 0 K is -273.15 °C).
struct Follower
{
    const char *name;
    double atZero;
};

Follower followerOf(const QString &reader)
{
    if (reader == QLatin1String("ps1"))
        return {"ps2", 0.0};   // Pa -> bar
    if (reader == QLatin1String("tempKelvin"))
        return {"tempCelsius", -273.15};
    if (reader == QLatin1String("pc1"))
        return {"pc2", 0.0};   // mW -> W
    if (reader == QLatin1String("lengthCnvMks_1"))
        return {"lengthCnvMks_2", 0.0};   // km -> m
    if (reader == QLatin1String("wmIn"))
        return {"wmOutput", 0.0};
    return {nullptr, 0.0};
}

// The value a reader holds: a number box's, or a plot's range box's.
bool heldValue(const QWidget *w, double &v)
{
    auto *box = qobject_cast<const QAbstractSpinBox *>(w);
    if (!box)
        return false;
    v = valueOf(box);
    return true;
}

} // namespace

class LongNumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysAnswerAtOnce_data();
    void keysAnswerAtOnce();
    void everyConverterBox_data();
    void everyConverterBox();

private:
    QTemporaryDir folder;
};

void LongNumbersTest::initTestCase()
{
    QuarvelFixture::prepareEnvironment();
    QVERIFY(folder.isValid());
    QVERIFY(activeWindow(&QuarvelFixture::window()));
}

void LongNumbersTest::keysAnswerAtOnce_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("textName");
    QTest::addColumn<QString>("text");
    for (const QString &reader : LongNumbers::readers())
        for (const auto &[name, text] : LongNumbers::texts())
            QTest::newRow(qPrintable(reader + ", " + name)) << reader << name << text;
}

void LongNumbersTest::keysAnswerAtOnce()
{
    QFETCH(QString, reader);
    QFETCH(QString, textName);
    QFETCH(QString, text);
    QWidget *w = LongNumbers::reach(reader, folder.path());
    QVERIFY2(w, qPrintable(reader));

    // The reader holds 2, and its page what follows from it.
    LongNumbers::type(w, QStringLiteral("2"), true, keyBudgetMs);
    double before = 0;
    const bool box = heldValue(w, before);
    if (box)
        QCOMPARE(before, 2.0);
    const Follower follower = followerOf(reader);
    auto *followerBox = follower.name ? QuarvelFixture::find<QDoubleSpinBox>(follower.name) : nullptr;
    const double followerBefore = followerBox ? followerBox->value() : 0.0;

    const LongNumbers::KeyTimes times = LongNumbers::type(w, text, true, keyBudgetMs);
    QVERIFY2(!times.stopped, qPrintable(QStringLiteral("the key %1 took %2 ms of processor time (%3 ms on the clock)")
                                            .arg(times.key.left(40))
                                            .arg(times.processorMs)
                                            .arg(times.clockMs)));
    if (!box)
        return;
    double after = 0;
    heldValue(w, after);
    auto *spin = qobject_cast<QAbstractSpinBox *>(w);
    const bool holdsZero = minimumOf(spin) <= 0 && 0 <= maximumOf(spin);
    // (a whole-number box takes no decimal mark without an exponent: "0.000"
    // may be a grouped thousand)
    auto *decimal = qobject_cast<QDoubleSpinBox *>(w);
    const bool whole = qobject_cast<QSpinBox *>(w) || (decimal && decimal->decimals() == 0);
    const bool mark = text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'));
    const bool taken = LongNumbers::isZero(textName) && holdsZero && !(whole && mark);
    QCOMPARE(after, taken ? 0.0 : before);
    if (followerBox)
        QCOMPARE(followerBox->value(), taken ? follower.atZero : followerBefore);
}

// Every number box of the Conversion tab, with keys: a zero with a
// seven-digit exponent is taken at once where the range holds 0, and a number
// a hundred million places below the point is refused at once, the box
// holding what it held.
void LongNumbersTest::everyConverterBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("0e-9999999") << "0e-9999999";
    QTest::newRow("1e-99999999") << "1e-99999999";
}

void LongNumbersTest::everyConverterBox()
{
    QFETCH(QString, text);
    QVERIFY(activeWindow(&QuarvelFixture::window()));
    auto *converters = QuarvelFixture::find<QWidget>("conversionStackedWidget");
    QVERIFY(converters);
    int typed = 0;
    for (QDoubleSpinBox *box : converters->findChildren<QDoubleSpinBox *>()) {
        bringToFront(box);
        if (!box->isEnabled() || box->isReadOnly() || !box->isVisible())
            continue;
        ++typed;
        const double before = box->value();
        const LongNumbers::KeyTimes times = LongNumbers::type(box, text, true, keyBudgetMs);
        QVERIFY2(!times.stopped, qPrintable(QStringLiteral("%1: the key %2 took %3 ms of processor time")
                                                .arg(box->objectName(), times.key)
                                                .arg(times.processorMs)));
        const bool taken = text.startsWith(QLatin1Char('0')) && box->minimum() <= 0 && 0 <= box->maximum();
        QVERIFY2(box->value() == (taken ? 0.0 : before), qPrintable(box->objectName()));
    }
    // the boxes of the nine converters, but those a choice disables
    QVERIFY2(typed >= 50, qPrintable(QString::number(typed)));
}

QTEST_MAIN(LongNumbersTest)
#include "tst_longnumbers.moc"
