#pragma once
// Checks shared by the form tests of the electronics pages. The form is built on
// a bare widget, exactly as the set-up step leaves it: the main window's start-up
// later changes some of these widgets (hidden fields, op-amp limits), which is
// not what these tables describe.

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QToolBox>
#include <QtTest>

#include "quarvelfixture.h"

namespace FormCheck {

inline QuarvelFixture::BareForm &form()
{
    return QuarvelFixture::bareForm();
}

template <typename T>
T *find(const QString &name)
{
    return form().host.findChild<T *>(name);
}

#define FIND_OR_FAIL(T, var, name)                                                   \
    T *var = FormCheck::find<T>(name);                                               \
    QVERIFY2(var, qPrintable(QStringLiteral("no %1 named %2").arg(QLatin1String(#T), name)))

// columns: name, minimum, maximum, decimals, step, value
inline void doubleSpinColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");
}

inline void dbl(const char *name, double lo, double hi, int decimals, double step, double value)
{
    QTest::newRow(name) << QString::fromLatin1(name) << lo << hi << decimals << step << value;
}

// columns: name, minimum, maximum, step, value
inline void intSpinColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("value");
}

inline void integer(const char *name, int lo, int hi, int step, int value)
{
    QTest::newRow(name) << QString::fromLatin1(name) << lo << hi << step << value;
}

// columns: name, items, index
inline void comboColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");
}

inline void cmb(const char *name, const QStringList &items, int index)
{
    QTest::newRow(name) << QString::fromLatin1(name) << items << index;
}

// columns: name, parent, geometry (width and height -1: the container sizes
// itself to its row, only its position is fixed)
inline void geometryColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
}

inline void geo(const char *name, const char *parent, int x, int y, int w = -1, int h = -1)
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << QRect(x, y, w, h);
}

// Shared unit lists; the calculators pick their factors by these positions.
inline QStringList picoVolt() { return {"pV", "nV", "uV", "mV", "V", "KV"}; }
inline QStringList milliVolt() { return {"mV", "V", "KV"}; }
inline QStringList femtoAmp() { return {"fA", "pA", "nA", "uA", "mA", "A"}; }
inline QStringList milliOhm() { return {QStringLiteral("m\u03a9"), QStringLiteral("\u03a9"), QStringLiteral("K\u03a9"), QStringLiteral("M\u03a9")}; }
inline QStringList mmInch() { return {"mm", "inch"}; }
inline QStringList mmInchAwg() { return {"mm", "inch", "AWG"}; }
inline QStringList hertz() { return {"Hz", "KHz", "MHz"}; }

inline QStringList comboItems(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

inline QStringList toolBoxPages(const QToolBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->widget(i)->objectName();
    return out;
}

inline QStringList toolBoxTitles(const QToolBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Every spin box under the page shows its number at the right.
inline void checkSpinAlignment(const char *page)
{
    QWidget *root = find<QWidget>(QString::fromLatin1(page));
    QVERIFY(root);
    const auto boxes = root->findChildren<QAbstractSpinBox *>();
    QVERIFY(!boxes.isEmpty());
    for (const QAbstractSpinBox *box : boxes)
        QVERIFY2(box->alignment() == (Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter),
                 qPrintable(box->objectName()));
}

inline bool hasPicture(const QLabel *label)
{
    return label && label->pixmap() && !label->pixmap()->isNull();
}

} // namespace FormCheck

// The bodies of the table tests; each runs inside a test function whose data
// function used the matching columns.
#define CHECK_DOUBLE_SPIN()                                                          \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(double, minimum);                                                     \
        QFETCH(double, maximum);                                                     \
        QFETCH(int, decimals);                                                       \
        QFETCH(double, step);                                                        \
        QFETCH(double, value);                                                       \
        FIND_OR_FAIL(QDoubleSpinBox, box, name);                                     \
        QCOMPARE(box->decimals(), decimals);                                         \
        QCOMPARE(box->minimum(), minimum);                                           \
        QCOMPARE(box->maximum(), maximum);                                           \
        QCOMPARE(box->singleStep(), step);                                           \
        QCOMPARE(box->value(), value);                                               \
    } while (0)

#define CHECK_INT_SPIN()                                                             \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(int, minimum);                                                        \
        QFETCH(int, maximum);                                                        \
        QFETCH(int, step);                                                           \
        QFETCH(int, value);                                                          \
        FIND_OR_FAIL(QSpinBox, box, name);                                           \
        QCOMPARE(box->minimum(), minimum);                                           \
        QCOMPARE(box->maximum(), maximum);                                           \
        QCOMPARE(box->singleStep(), step);                                           \
        QCOMPARE(box->value(), value);                                               \
    } while (0)

#define CHECK_COMBO()                                                                \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(QStringList, items);                                                  \
        QFETCH(int, index);                                                          \
        FIND_OR_FAIL(QComboBox, box, name);                                          \
        QCOMPARE(FormCheck::comboItems(box), items);                                 \
        QCOMPARE(box->currentIndex(), index);                                        \
    } while (0)

// A fixed-position container keeps its place on its canvas; one that sizes
// itself to its row (SetFixedSize) is checked for its position only.
#define CHECK_GEOMETRY()                                                             \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(QString, parent);                                                     \
        QFETCH(QRect, geometry);                                                     \
        FIND_OR_FAIL(QWidget, w, name);                                              \
        QVERIFY(w->parentWidget());                                                  \
        QCOMPARE(w->parentWidget()->objectName(), parent);                           \
        if (w->layout())                                                             \
            w->layout()->activate();                                                 \
        QCOMPARE(w->pos(), geometry.topLeft());                                      \
        if (geometry.width() >= 0)                                                   \
            QCOMPARE(w->size(), geometry.size());                                    \
    } while (0)
